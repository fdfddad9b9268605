#include "engine/render/UniformCache.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>

namespace Engine {

bool UniformCache::Changed(GLint location, const float* values, std::size_t count)
{
    if (location < 0) {
        return false;
    }
    const std::size_t bytes = count * sizeof(float);
    auto known = std::find_if(entries.begin(), entries.end(), [location](const Entry& entry) {
        return entry.location == location;
    });
    if (known == entries.end()) {
        entries.push_back(Entry{location, {}});
        known = entries.end() - 1;
    } else if (std::memcmp(known->values.data(), values, bytes) == 0) {
        return false;
    }
    std::memcpy(known->values.data(), values, bytes);
    return true;
}

void UniformCache::SetFloat(GLint location, float value)
{
    if (Changed(location, &value, 1)) {
        glUniform1f(location, value);
    }
}

void UniformCache::SetVec3(GLint location, const glm::vec3& value)
{
    if (Changed(location, glm::value_ptr(value), 3)) {
        glUniform3fv(location, 1, glm::value_ptr(value));
    }
}

void UniformCache::SetVec4(GLint location, const glm::vec4& value)
{
    if (Changed(location, glm::value_ptr(value), 4)) {
        glUniform4fv(location, 1, glm::value_ptr(value));
    }
}

void UniformCache::SetMat3(GLint location, const glm::mat3& value)
{
    if (Changed(location, glm::value_ptr(value), 9)) {
        glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
    }
}

void UniformCache::SetMat4(GLint location, const glm::mat4& value)
{
    if (Changed(location, glm::value_ptr(value), 16)) {
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
    }
}

} // namespace Engine
