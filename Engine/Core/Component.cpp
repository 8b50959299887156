/*
 * Reaches the transform through the owning object, and lends one shared empty table to components
 * without operations.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Operation.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}

const OperationTable& Component::operations() const {
    static const OperationTable empty;
    return operations_ ? *operations_ : empty;
}

} // namespace engine
