#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Throw.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Glimmet {

// A part that one scene builder takes from what an earlier one made. A
// missing part (an empty reference: never built, or already gone) is an
// error in the order of the build, so it throws std::logic_error naming
// the builder and the part instead of building a scene that silently lacks
// something.
template <class T>
T& RequiredPart(const Engine::Ref<T>& part, std::string_view builder, std::string_view name)
{
    T* target = part.Get();
    if (target == nullptr) {
        Engine::Throw(std::logic_error(std::string(builder) + " needs " + std::string(name) + ", which is missing"));
    }
    return *target;
}

} // namespace Glimmet
