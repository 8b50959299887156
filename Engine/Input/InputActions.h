#pragma once
// Action input: move, jump, sprint and melee, whatever device drives them (keys in the window,
// the harness's move/jump/sprint/melee commands). Changes are queued and delivered at the frame's
// input step, in the order made; each change delivers its phases (see InputContext.h) to every
// callback bound to the action, in the order bound.
//
// The scene builders bind the player's components:
//     world.service<engine::InputActions>().bind(engine::InputAction::Jump, fps, &FPSController::OnJump);
// A binding lasts as long as its component; it is passed over while the component's object is
// inactive. Bindings to the objects of an unloaded scene simply lapse.
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"
#include "Engine/Input/InputContext.h"

namespace engine {

class InputActions : public Service {
public:
    explicit InputActions(World& world) : Service(world) {}

    template <class T>
    void bind(InputAction action, T& target, void (T::*fn)(const InputContext&)) {
        static_assert(std::is_base_of_v<Component, T>, "actions are bound to components");
        bindings_.push_back({action, Ref<Component>(&target),
                             [fn](Component& c, const InputContext& ctx) { (static_cast<T&>(c).*fn)(ctx); }});
    }

    // Queued changes. Pressing a pressed button or releasing a released one delivers nothing;
    // Move is not a button (pressing or releasing it is an error line).
    void setMove(Vec2 value);
    void press(InputAction button);
    void release(InputAction button);

    // The state after the last input step.
    Vec2 move() const { return move_; }
    bool isPressed(InputAction button) const;

    void inputStep() override;

private:
    struct Bound {
        InputAction action;
        Ref<Component> target;
        std::function<void(Component&, const InputContext&)> call;
    };
    struct Change {
        InputAction action;
        Vec2 value;
        bool pressed;
    };
    void deliver(const InputContext& ctx);

    std::vector<Bound> bindings_;
    std::vector<Change> queue_;
    Vec2 move_;
    bool pressed_[4] = {false, false, false, false};
};

} // namespace engine
