#pragma once

#include "engine/core/Ref.h"

namespace Glimmet {

// Throws std::logic_error naming the builder and the missing part. Out of
// line, so each builder's checks are a test and a call.
[[noreturn]] void ThrowMissingPart(const char* builder, const char* name);

// A part that one scene builder takes from what an earlier one made. A
// missing part (an empty reference: never built, or already gone) is an
// error in the order of the build, so it throws std::logic_error naming
// the builder and the part instead of building a scene that silently lacks
// something.
template <class T>
T& RequiredPart(const Engine::Ref<T>& part, const char* builder, const char* name)
{
    T* target = part.Get();
    if (target == nullptr) {
        ThrowMissingPart(builder, name);
    }
    return *target;
}

} // namespace Glimmet
