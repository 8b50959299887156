/*
 * Builds the touch HUD of a player rig as objects under one canvas and wires its buttons and
 * sliders to handlers. Creation order matters, because later siblings are drawn and touched over
 * earlier ones: look areas first, then aim marks, the safe area with its controls, and last the
 * full-screen panels. Pointers to the new parts leave by two routes: some go straight into the
 * `PlayerRig`, while the rest collect in a `CanvasControls` that is copied into the canvas's
 * `CanvasScript` at the end. Handlers are bound by name, so renaming one in its target means
 * changing the string here too.
 */
#include "Scenes/Rig/PlayerHud.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Joystick.h"
#include "Engine/UI/Binding.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Scenes/Rig/PlayerRig.h"
#include "Scenes/Ui/Overlays.h"
#include "Scenes/Ui/SceneUi.h"
#include "TouchField/FixedTouchField.h"

namespace scenes::rig {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::button;
using ui::call;
using ui::placed;
using ui::stretched;

// The look sensitivity both sliders set.
constexpr float kSensitivityMin = 0.05f;
constexpr float kSensitivityMax = 1.f;
// Shared by both sliders and the script's `SliderValue`, so the three agree at the start. Keep it
// between the minimum and maximum above.
constexpr float kSensitivityStart = 0.25f;

// Anchors on the canvas.
using namespace scenes::ui::anchors;

// The controls the canvas's script is handed.
struct CanvasControls {
    engine::Button* reloadButton = nullptr;
    GameObject* weaponPanel = nullptr;
    engine::Slider* sliderPausa = nullptr;
    engine::Slider* sliderOpciones = nullptr;
};

// Builds a 600 by 60 slider centred in `panel`. The events go to `handler` on `canvas`, not on the
// panel that holds the slider.
engine::Slider& sensitivitySlider(engine::World& world, GameObject& panel, const char* name,
                                  GameObject& canvas, const char* handler) {
    GameObject& o = stretched(world, panel, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, -30}, {300, 30});
    o.addComponent<engine::Image>().setColor({0.8f, 0.8f, 0.8f});
    auto& s = o.addComponent<engine::Slider>();
    s.setMinValue(kSensitivityMin);
    s.setMaxValue(kSensitivityMax);
    // The start value is set silently and before the handler is attached, so building the HUD
    // doesn't report a sensitivity change.
    s.setValueWithoutNotify(kSensitivityStart);
    s.onValueChanged.push_back(call(canvas, handler));
    return s;
}

// The look areas come first, so every control is drawn, and touched, over them.
void addLookAreas(engine::World& world, GameObject& canvas, PlayerRig& r) {
    GameObject& look = stretched(world, canvas, "TouchFieldCam", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
    look.addComponent<engine::Image>().setColor(Color::clear());
    r.touchFieldCam = &look.addComponent<FixedTouchField>();
    // Covers the same right half of the canvas as the first area. It starts inactive, so only one
    // of the two takes touches at first.
    GameObject& lookFire = stretched(world, canvas, "TouchFieldFire", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
    lookFire.addComponent<engine::Image>().setColor(Color::clear());
    r.touchFieldFire = &lookFire.addComponent<FixedTouchField>();
    lookFire.setActive(false);
}

// The crosshair and the sniper scope: drawn, never touched.
void addAimMarks(engine::World& world, GameObject& canvas, PlayerRig& r) {
    GameObject& cross = placed(world, canvas, "crossHair", kMiddle, {0, 0}, {36, 36});
    auto& crossImage = cross.addComponent<engine::Image>();
    crossImage.setColor({1, 1, 1, 0.8f});
    crossImage.setSprite(engine::Sprite::Cross);
    // The mark sits on the canvas's centre, where the look area begins, so as a touch target its
    // right half would block drags that start there.
    crossImage.setRaycastTarget(false);
    r.crossHair = &cross;

    GameObject& scope = stretched(world, canvas, "scopeOverlay", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& scopeImage = scope.addComponent<engine::Image>();
    scopeImage.setColor({0, 0, 0, 0.85f});
    scopeImage.setSprite(engine::Sprite::Scope);
    // The scope spans the whole canvas above the look areas; if it took touches, looking around
    // would stop whenever it is shown.
    scopeImage.setRaycastTarget(false);
    scope.setActive(false);
    r.scopeOverlay = &scope;
}

// The stick, the ammunition label and the fire, aim, reload and grenade controls, under `safe`.
void addCombatControls(engine::World& world, GameObject& canvas, GameObject& safe, PlayerRig& r,
                       CanvasControls& out) {
    GameObject& stick = placed(world, safe, "Joystick", kBottomLeft, {260, 260}, {320, 320});
    stick.addComponent<engine::Image>().setColor({1, 1, 1, 0.25f});
    stick.getComponent<engine::Image>()->setSprite(engine::Sprite::Knob);
    r.joystick = &stick.addComponent<engine::Joystick>();

    GameObject& ammo = placed(world, safe, "ammoText", kBottomRight, {-220, 70}, {260, 60});
    r.ammoText = &ammo.addComponent<engine::Text>();
    r.ammoText->setColor(Color::white());
    r.ammoText->setFontSize(34);

    GameObject& fire = placed(world, safe, "BotonDisparar", kBottomRight, {-220, 280}, {220, 220});
    auto& fireButton = button(fire, {0.8f, 0.15f, 0.1f, 0.7f}, nullptr);
    // Press and release are bound separately so that the script learns how long the trigger is
    // held; a click would give it a single event.
    fireButton.onPress.push_back(call(canvas, "DisparaGatilloArma"));
    fireButton.onRelease.push_back(call(canvas, "SueltaGatilloArma"));

    GameObject& aim = placed(world, safe, "BotonApuntar", kBottomRight, {-220, 520}, {150, 150});
    button(aim, {0.2f, 0.2f, 0.2f, 0.6f}, "Apuntar").onClick.push_back(call(canvas, "ApuntaArma"));

    GameObject& reload = placed(world, safe, "BotonRecargar", kBottomRight, {-450, 170}, {140, 140});
    auto& reloadButton = button(reload, {0.2f, 0.2f, 0.2f, 0.6f}, "Recargar");
    // Like the trigger, reloading reports both ends of the press. The button itself is also passed
    // on to the script through `out`.
    reloadButton.onPress.push_back(call(canvas, "PresionaRecargaArma"));
    reloadButton.onRelease.push_back(call(canvas, "SueltaRecargaArma"));
    out.reloadButton = &reloadButton;

    GameObject& grenadeControl = placed(world, safe, "BotonGranada", kBottomRight, {-450, 380}, {140, 140});
    button(grenadeControl, {0.2f, 0.3f, 0.15f, 0.6f}, "Granada")
        .onClick.push_back(call(canvas, "LanzaGranada"));
}

// One button a weapon, in the weapon set's order, under `safe`.
void addWeaponPanel(engine::World& world, GameObject& canvas, GameObject& safe, CanvasControls& out) {
    GameObject& weapons =
        stretched(world, safe, "PanelArmas", kTopRight, kTopRight, {-700, -130}, {-30, -30});
    const char* captions[] = {"Pistola", "Fusil", "Francotirador", "Puños"};
    // The index is both the caption's place and the argument to `WMEquipaArma`, so button 2,
    // "Francotirador", equips weapon 2. A new weapon needs a caption, a higher loop bound and a
    // wider panel.
    for (int i = 0; i < 4; ++i) {
        std::string name = "BotonArma" + std::to_string(i);
        // Buttons are 155 wide with gaps of 10. The last one runs from 10 + 165 * 3 = 505 to 660,
        // which leaves a margin of 10 in the 670 wide panel.
        const float left = 10.f + 165.f * float(i);
        GameObject& b =
            stretched(world, weapons, name.c_str(), {0, 0}, {0, 1}, {left, 10}, {left + 155, -10});
        button(b, {0.2f, 0.2f, 0.2f, 0.6f}, captions[i], 18)
            .onClick.push_back(call(canvas, "WMEquipaArma", i));
    }
    out.weaponPanel = &weapons;
}

// The pause control (under `safe`) with its panel, and the options panel; both panels hold a
// sensitivity slider.
void addPausePanels(engine::World& world, GameObject& canvas, GameObject& safe, PlayerRig& r,
                    CanvasControls& out) {
    // Parented to the canvas rather than to `safe`, and created after it, so the open panel dims
    // the whole screen and lies over the combat controls and the pause button.
    GameObject& pausePanel = stretched(world, canvas, "PanelPausa", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    pausePanel.addComponent<engine::Image>().setColor({0, 0, 0, 0.6f});
    pausePanel.addComponent<engine::Panel>();
    // Dimming the whole screen, holding its controls inside the safe area.
    GameObject& pauseArea = ui::overlays::safeAreaPanel(world, pausePanel, "AreaSeguraPausa");
    GameObject& pause = placed(world, safe, "BotonPausa", kTopLeft, {90, -90}, {110, 110});
    auto& pauseButton = button(pause, {0.2f, 0.2f, 0.2f, 0.6f}, "||");
    pauseButton.onClick.push_back(call(canvas, "JuegoPausado"));
    // A pause takes two calls: one tells the canvas, the other shows the panel. The resume button
    // mirrors the pair, so a change to one side needs the same change on the other.
    pauseButton.onClick.push_back(call(pausePanel, "SetActive", true));
    out.sliderPausa = &sensitivitySlider(world, pauseArea, "sliderPausa", canvas, "ChangeSliderPausa");
    GameObject& resume =
        stretched(world, pauseArea, "BotonContinuar", kMiddle, kMiddle, {-150, -220}, {150, -130});
    auto& resumeButton = button(resume, {0.2f, 0.5f, 0.2f, 0.9f}, "Continuar");
    resumeButton.onClick.push_back(call(canvas, "JuegoContinuar"));
    resumeButton.onClick.push_back(call(pausePanel, "SetActive", false));
    // Hidden only until the pause button activates it; its children are already built and wired.
    pausePanel.setActive(false);
    r.pausePanel = &pausePanel;
    r.pauseArea = &pauseArea;

    GameObject& optionsPanel = stretched(world, canvas, "PanelOpciones", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    optionsPanel.addComponent<engine::Image>().setColor({0, 0, 0, 0.6f});
    optionsPanel.addComponent<engine::Panel>();
    out.sliderOpciones =
        &sensitivitySlider(world, optionsPanel, "sliderOpciones", canvas, "ChangeSliderOpciones");
    optionsPanel.setActive(false);
    r.optionsPanel = &optionsPanel;
}

// Copies the collected controls into the canvas's script, which must already be attached. Without
// it an error is logged and the HUD stays built, but none of these fields is set.
void handToCanvasScript(GameObject& canvas, const PlayerRig& r, const CanvasControls& controls) {
    auto* script = canvas.getComponent<CanvasScript>();
    if (!script) {
        engine::Log::error("buildPlayerRig: the canvas " + canvas.name() + " has no CanvasScript");
        return;
    }
    script->BotonRecargar = controls.reloadButton;
    script->PanelArmas = controls.weaponPanel;
    script->sliderPausa = controls.sliderPausa;
    script->sliderOpciones = controls.sliderOpciones;
    script->SliderValue = kSensitivityStart;
    // Read from the rig at this moment and not set anywhere in the HUD code, so `r.player` has to
    // be filled in before `buildHud` is called.
    script->FPSController = r.player;
}

} // namespace

// Call once per canvas: each call adds a complete new set of objects and overwrites the rig's
// pointers to the previous one.
void buildHud(engine::World& world, GameObject& canvas, PlayerRig& r) {
    CanvasControls controls;
    addLookAreas(world, canvas, r);
    addAimMarks(world, canvas, r);
    // Created after the look areas and aim marks so that its controls win touches over them, and
    // before the three calls that place controls under it.
    GameObject& safe = ui::overlays::safeAreaPanel(world, canvas, "AreaSegura");
    r.safeArea = &safe;
    addCombatControls(world, canvas, safe, r, controls);
    addWeaponPanel(world, canvas, safe, controls);
    addPausePanels(world, canvas, safe, r, controls);
    handToCanvasScript(canvas, r, controls);
}

} // namespace scenes::rig
