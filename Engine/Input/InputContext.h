#pragma once
// What an action delivers to its bound callbacks.
//
// Move is a 2D value: leaving (0, 0) gives started then performed, each later change performed,
// and returning to (0, 0) canceled with (0, 0). Jump, Sprint and Melee are buttons: a press gives
// started then performed (pressed, value (1, 0)), the release canceled (not pressed, value 0).
#include "Engine/Core/Math.h"

namespace engine {

enum class InputAction { Move, Jump, Sprint, Melee };
enum class InputPhase { Started, Performed, Canceled };

struct InputContext {
    InputAction action = InputAction::Move;
    InputPhase phase = InputPhase::Started;
    Vec2 value;
    bool pressed = false;

    bool started() const { return phase == InputPhase::Started; }
    bool performed() const { return phase == InputPhase::Performed; }
    bool canceled() const { return phase == InputPhase::Canceled; }
    Vec2 readValue() const { return value; }
    bool readValueAsButton() const { return pressed; }
};

const char* actionName(InputAction a);

} // namespace engine
