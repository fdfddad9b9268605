#include "engine/core/Ref.h"

namespace Engine {

void RefOwner::Watch(const Object* target)
{
    if (target != nullptr) {
        owner = target->weak_from_this();
    } else {
        owner.reset();
    }
}

} // namespace Engine
