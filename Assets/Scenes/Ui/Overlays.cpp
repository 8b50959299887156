/*
 * Builds the layers that lie over a scene's own interface and the panels that follow the safe
 * area. The fade and the intro each get a root canvas with its own sort order, filled by one
 * stretched object that carries the script handed back to the caller. The fade is driven by a
 * small animator controller built in code, which two triggers steer. A safe-area panel instead
 * joins an existing canvas, so the CanvasScript must already stand above its parent.
 */
#include "Scenes/Ui/Overlays.h"

#include <memory>

#include "Canvas/CanvasScript.h"
#include "Canvas/FadeIntroScript.h"
#include "Canvas/FadeScript.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scenes/Ui/SceneUi.h"

namespace scenes::ui::overlays {

namespace {

using engine::GameObject;

// Over the scene's canvas (order 0), the fade over the intro.
constexpr int kIntroOrder = 10;
constexpr int kFadeOrder = 20;
// Shared by both fade states, so opening and closing last equally long.
constexpr float kFadeSeconds = 0.6f;

// Has no parent, so it stands beside the scene's canvas, with the same reference resolution.
GameObject& overlayCanvas(engine::World& world, const char* name, int order) {
    GameObject& o = world.createObject(name);
    o.setLayer(engine::layers::kUi);
    o.addComponent<engine::RectTransform>();
    auto& c = o.addComponent<engine::Canvas>();
    c.setReferenceResolution({1920, 1080});
    c.setSortOrder(order);
    return o;
}

// The fade needs this most: even when clear, its image covers the whole screen and would otherwise
// take every touch.
engine::Image& passThroughImage(GameObject& o, engine::Color colour) {
    auto& image = o.addComponent<engine::Image>();
    image.setColor(colour);
    image.setRaycastTarget(false);
    return image;
}

// Clear until told otherwise, so a scene that loads while paused (when machines stand still) is
// not left black; "FadeSale" opens it from black, "FadeEntra" closes it to black and holds.
std::shared_ptr<const engine::AnimatorController> fadeController() {
    using engine::AnimatorCondition;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Fundido";
    c->parameters = {{"FadeSale"}, {"FadeEntra"}};
    engine::AnimatorLayer base;
    base.name = "Base";
    base.startState = "Abierto";
    // The last two numbers are the opacity at the start and the end: "Sale" runs from 1 to 0,
    // "Entra" from 0 to 1.
    base.states = {{"Abierto", 1.f, true},
                   {"Sale", kFadeSeconds, false, {}, true, 1.f, 0.f},
                   {"Entra", kFadeSeconds, false, {}, true, 0.f, 1.f}};
    // "Sale" passes to "Abierto" by itself when it ends. "Entra" has no such exit, which is what
    // holds the black.
    base.transitions = {
        {.from = "", .to = "Sale", .conditions = {AnimatorCondition::trigger("FadeSale")}},
        {.from = "", .to = "Entra", .conditions = {AnimatorCondition::trigger("FadeEntra")}},
        {.from = "Sale", .to = "Abierto", .hasExitTime = true},
    };
    c->layers = {base};
    return c;
}

} // namespace

// With no CanvasScript above `parent`, the error is logged and the panel is still returned, but no
// script has it in its list.
GameObject& safeAreaPanel(engine::World& world, GameObject& parent, const std::string& name) {
    GameObject& panel = ui::stretched(world, parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    if (auto* script = parent.getComponentInParent<CanvasScript>())
        script->safeAreaPanels.push_back(panel.getComponent<engine::RectTransform>());
    else
        engine::Log::error("safeAreaPanel: " + parent.name() + " is under no CanvasScript");
    return panel;
}

FadeScript& addFadeOverlay(engine::World& world) {
    GameObject& root = overlayCanvas(world, "CanvasFundido", kFadeOrder);
    GameObject& fade = ui::stretched(world, root, "Fundido", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    passThroughImage(fade, engine::Color::clear());
    fade.addComponent<engine::Animator>().setController(fadeController());
    return fade.addComponent<FadeScript>();
}

FadeIntroScript& addIntro(engine::World& world) {
    GameObject& root = overlayCanvas(world, "CanvasIntro", kIntroOrder);
    GameObject& intro = ui::stretched(world, root, "Intro", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // While it plays it takes the touches: nothing of the menu below can be hit unseen.
    intro.addComponent<engine::Image>().setColor(engine::Color::black()); // coloured at start
    GameObject& logo = ui::placed(world, intro, "ImagenLogo", {0.5f, 0.5f}, {0, 80}, {260, 260});
    auto& logoImage = passThroughImage(logo, {0.95f, 0.75f, 0.2f, 1.f});
    // Stands below the logo: that one reaches down to 50 units under the middle, this text begins
    // at 70.
    engine::Text& text =
        ui::label(world, intro, "TextoLogo", "Bodyguard", {0.5f, 0.5f}, {0, -120}, {900, 100}, 56);
    auto& script = intro.addComponent<FadeIntroScript>();
    script.ImagenLogo = &logoImage;
    script.TextoLogo = &text;
    return script;
}

} // namespace scenes::ui::overlays
