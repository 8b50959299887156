/*
 * Maps each input action to a fixed name, with "?" for a value outside the enumeration.
 */
#include "Engine/Input/InputContext.h"

namespace engine {

const char* actionName(InputAction a) {
    switch (a) {
    case InputAction::Move:
        return "Move";
    case InputAction::Jump:
        return "Jump";
    case InputAction::Sprint:
        return "Sprint";
    case InputAction::Melee:
        return "Melee";
    }
    return "?";
}

} // namespace engine
