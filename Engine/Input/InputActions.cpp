/*
 * Collects input changes in a queue and hands them to bound component callbacks once per input
 * step. setMove, press and release only append; inputStep replays the queue in order and updates
 * move_ or pressed_ before calling deliver, so a callback that reads the state already sees the
 * new value. Until that step runs, move and isPressed keep reporting the previous one.
 */
#include "Engine/Input/InputActions.h"

#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace engine {

void InputActions::setMove(Vec2 value) {
    queue_.push_back({InputAction::Move, value, false});
}

void InputActions::press(InputAction button) {
    if (button == InputAction::Move) {
        Log::error("the Move action is a value, not a button: nothing pressed");
        return;
    }
    queue_.push_back({button, {1, 0}, true});
}

void InputActions::release(InputAction button) {
    if (button == InputAction::Move) {
        Log::error("the Move action is a value, not a button: nothing released");
        return;
    }
    queue_.push_back({button, {}, false});
}

bool InputActions::isPressed(InputAction button) const {
    return pressed_[static_cast<int>(button)];
}

void InputActions::deliver(const InputContext& ctx) {
    // Index loop over the bindings present now: a callback may bind more, which wait for the next change.
    const std::size_t n = bindings_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (bindings_[i].action != ctx.action) continue;
        Component* c = bindings_[i].target.get();
        if (!c || !c->gameObject().activeInHierarchy()) continue;
        // Copied out first: a callback that binds another action can grow bindings_ and move the
        // function being run.
        auto call = bindings_[i].call;
        call(*c, ctx);
    }
}

void InputActions::inputStep() {
    std::vector<Change> changes;
    // The queue is emptied before delivery, so a change queued by a callback waits for the next
    // input step.
    changes.swap(queue_);
    for (const Change& ch : changes) {
        if (ch.action == InputAction::Move) {
            const Vec2 before = move_;
            if (ch.value == before) continue;
            move_ = ch.value;
            if (ch.value == Vec2{}) {
                deliver({ch.action, InputPhase::Canceled, {}, false});
            } else {
                if (before == Vec2{}) deliver({ch.action, InputPhase::Started, ch.value, true});
                deliver({ch.action, InputPhase::Performed, ch.value, true});
            }
            continue;
        }
        bool& held = pressed_[static_cast<int>(ch.action)];
        // A press and a release queued in the same step both deliver, because held changes between
        // them.
        if (held == ch.pressed) continue;
        held = ch.pressed;
        if (ch.pressed) {
            deliver({ch.action, InputPhase::Started, ch.value, true});
            deliver({ch.action, InputPhase::Performed, ch.value, true});
        } else {
            deliver({ch.action, InputPhase::Canceled, {}, false});
        }
    }
    std::erase_if(bindings_, [](const Bound& b) { return !b.target; });
}

} // namespace engine
