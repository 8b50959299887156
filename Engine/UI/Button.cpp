#include "Engine/UI/Button.h"

#include "Engine/Core/GameObject.h"

namespace engine {

Image* Button::image() const {
    return gameObject().getComponent<Image>();
}

void Button::onPointerDown(const PointerEvent&) {
    pressed_ = interactable_;
    if (pressed_) invokeAll(onPress);
}

void Button::onPointerUp(const PointerEvent&) {
    // The release belongs to an accepted press, so a control held while it was made
    // non-interactable still lets go (a fire button must not stay held).
    if (!pressed_) return;
    pressed_ = false;
    invokeAll(onRelease);
}

void Button::onPointerClick(const PointerEvent&) {
    if (interactable_) invokeAll(onClick);
}

} // namespace engine
