#pragma once
// What a scene lays over its interface: the panels its canvas keeps inside the screen's safe
// area, the fade overlay every scene opens with, and the intro of the run. The fade and the intro
// sit on canvases of their own, drawn over the scene's canvas whatever that one holds; the fade
// lets every touch through to the controls below, the intro takes them while it plays.
#include <string>

class FadeIntroScript;
class FadeScript;

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace scenes::ui::overlays {

// A panel over the whole of `parent` (the canvas, or a panel covering the whole screen), listed in
// the safe-area panels of the CanvasScript above it: what is built under it stays clear of
// notches, rounded corners and system bars.
engine::GameObject& safeAreaPanel(engine::World& world, engine::GameObject& parent, const std::string& name);

// "Fundido": black, clearing at every scene start ("FadeSale") and closing again on "FadeEntra".
FadeScript& addFadeOverlay(engine::World& world);

// "Intro": the dark background with the logo "ImagenLogo" and its text "TextoLogo".
FadeIntroScript& addIntro(engine::World& world);

} // namespace scenes::ui::overlays
