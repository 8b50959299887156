#pragma once
// A push control. While it is interactable (its enabled-for-touch flag) and the behaviour is
// enabled, a press runs onPress, the lift of that press runs onRelease, and a lift over the same
// button (a tap) runs onClick after onRelease. A button that is not interactable still takes the
// touch (nothing below it gets it) but runs nothing. A disabled button behaviour does not take
// touches at all: they pass on to a handler above it, if any. The button's face is its image,
// whose raycastTarget decides whether the button can be touched at all.
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/Binding.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandler.h"

namespace engine {

class Button : public Behaviour, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // The image the button is drawn and touched through: the one on its own object (null when
    // there is none).
    Image* image() const;

    std::vector<Binding> onClick;
    std::vector<Binding> onPress;
    std::vector<Binding> onRelease;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;

private:
    bool interactable_ = true;
    bool pressed_ = false; // this press was taken while interactable
};

} // namespace engine
