/*
 * Builds the control that starts a rewarded advert and the panel that announces the reward, and
 * stores both in the CanvasScript. The control goes under the caller's parent, the panel straight
 * under the canvas object. Touches travel as bindings that name an operation on a target object,
 * and closing the panel only switches it off, so the same object can be shown again.
 */
#include "Scenes/Ui/AdvertUi.h"

#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Panel.h"
#include "Scenes/Ui/SceneUi.h"

namespace scenes::ui {

void buildAdvertControls(engine::World& world, CanvasScript& canvas, engine::GameObject& parent,
                         engine::Vec2 anchor, engine::Vec2 centre) {
    engine::GameObject& canvasObject = canvas.gameObject();
    using namespace scenes::ui::anchors;

    engine::GameObject& watch = ui::placed(world, parent, "VerAnuncio", anchor, centre, {380, 90});
    engine::Button& watchButton =
        ui::button(watch, {0.1f, 0.35f, 0.15f, 0.9f}, "Ver Anuncio +500", 28, "VerAnuncioText");
    watchButton.onClick.push_back(ui::call(canvasObject, "RewardedAdvertShowRewardedAd"));
    canvas.VerAnuncio = &watchButton;
    // Finds the caption child that button() made just above, so the two name strings must stay
    // equal.
    canvas.VerAnuncioText = watch.findChild("VerAnuncioText")->getComponent<engine::Text>();

    engine::GameObject& panel =
        ui::placed(world, canvasObject, "PanelRecompensa", kMiddle, {0, 0}, {900, 420});
    panel.addComponent<engine::Image>().setColor({0.08f, 0.08f, 0.08f, 1.f}); // nothing beneath reads through
    panel.addComponent<engine::Panel>();
    ui::label(world, panel, "TextoRecompensa", "¡Recompensa! +500 monedas", kMiddle, {0, 80}, {860, 100}, 44);
    engine::GameObject& close =
        ui::placed(world, panel, "BotonCerrarRecompensa", kMiddle, {0, -110}, {320, 100});
    ui::button(close, {0.5f, 0.2f, 0.2f, 0.9f}, "Cerrar", 30, "TextoCerrarRecompensa")
        .onClick.push_back(ui::call(panel, "SetActive", false));
    canvas.PanelRecompensa = &panel;
    panel.setActive(false);
}

} // namespace scenes::ui
