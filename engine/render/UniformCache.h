#pragma once

#include "engine/render/Gl.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <vector>

namespace Engine {

// The values last sent to one shader program's uniforms, so that a value
// the program already holds is not sent again: most meshes share their
// material and the frame's camera and light stay put, and on the web every
// GL call crosses from the page's code into the browser. Valid for the life
// of the program; the calls need it in use.
class UniformCache {
public:
    void SetFloat(GLint location, float value);
    void SetVec3(GLint location, const glm::vec3& value);
    void SetVec4(GLint location, const glm::vec4& value);
    void SetMat3(GLint location, const glm::mat3& value);
    void SetMat4(GLint location, const glm::mat4& value);

private:
    // True when `count` floats differ from what the location holds (or it
    // holds nothing known yet); then they are remembered. A location the
    // program does not have (-1) never needs a call.
    bool Changed(GLint location, const float* values, std::size_t count);

    struct Entry {
        GLint location;
        std::array<float, 16> values;
    };
    std::vector<Entry> entries;
};

} // namespace Engine
