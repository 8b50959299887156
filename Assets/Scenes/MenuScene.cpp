#include "Scenes/MenuScene.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/Text.h"
#include "Scenes/CoreObjects.h"
#include "Scenes/MenuPlay.h"
#include "Scenes/Ui/AdvertUi.h"
#include "Scenes/Ui/Overlays.h"
#include "Scenes/Ui/SceneUi.h"
#include "Scenes/Ui/ShopUi.h"

namespace scenes {

namespace {

using engine::Vec2;

using engine::GameObject;
using namespace scenes::ui::anchors;

// The side columns of the game-wide settings, from the middle.
constexpr float kColumn = 480;

// A button under `parent` with its caption as a child label, calling `operation` (if any) on the
// canvas when tapped.
engine::Button& button(engine::World& world, GameObject& parent, const std::string& name, const char* caption,
                       const std::string& captionName, Vec2 anchor, Vec2 position, const char* operation,
                       engine::OpArg arg = {}) {
    auto& o = ui::placed(world, parent, name, anchor, position, {420, 90});
    auto& b = ui::button(o, {0.15f, 0.15f, 0.15f, 0.9f}, caption, 30, captionName);
    GameObject& canvas = parent.getComponentInParent<CanvasScript>()->gameObject();
    if (operation) b.onClick.push_back(ui::call(canvas, operation, std::move(arg)));
    return b;
}

// "PanelBorrarPartida": the question before the progress is erased, over the whole screen. "Sí"
// erases through the canvas as the erase control did; "No" only closes.
GameObject& eraseConfirmation(engine::World& world, CanvasScript& canvas) {
    GameObject& canvasObject = canvas.gameObject();
    GameObject& panel =
        ui::stretched(world, canvasObject, "PanelBorrarPartida", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel.addComponent<engine::Image>().setColor({0, 0, 0, 0.6f});
    panel.addComponent<engine::Panel>();
    GameObject& box = ui::placed(world, panel, "CuadroBorrarPartida", kMiddle, {0, 0}, {900, 420});
    box.addComponent<engine::Image>().setColor({0.12f, 0.12f, 0.16f, 1.f});
    ui::label(world, box, "TextoBorrarPartidaPregunta", "¿Borrar la partida?", kMiddle, {0, 80}, {860, 100},
              44);
    GameObject& yes = ui::placed(world, box, "BotonBorrarSi", kMiddle, {-200, -110}, {300, 100});
    auto& yesButton = ui::button(yes, {0.55f, 0.15f, 0.15f, 0.95f}, "Sí", 32, "TextoBorrarSi");
    yesButton.onClick.push_back(ui::call(panel, "SetActive", false));
    yesButton.onClick.push_back(ui::call(canvasObject, "GMBorrarPartida"));
    GameObject& no = ui::placed(world, box, "BotonBorrarNo", kMiddle, {200, -110}, {300, 100});
    ui::button(no, {0.25f, 0.25f, 0.3f, 0.95f}, "No", 32, "TextoBorrarNo")
        .onClick.push_back(ui::call(panel, "SetActive", false));
    panel.setActive(false);
    return panel;
}

} // namespace

void buildMenuScene(engine::World& world) {
    createCoreObjects(world);
    ui::overlays::addIntro(world);

    CanvasScript& canvas = ui::canvas(world, true);
    engine::GameObject& canvasObject = canvas.gameObject();
    const rig::PlayerRig rig = menuplay::buildMenuRoom(world, canvasObject); // brings the camera
    // Over the room's backdrop, the whole menu lies inside the screen's safe area.
    engine::GameObject& menu = ui::overlays::safeAreaPanel(world, canvasObject, "AreaSeguraMenu");

    canvas.MonedasText =
        &ui::withCoin(ui::label(world, menu, "MonedasText", ": 0", kTopLeft, {220, -60}, {360, 70}, 40));

    auto& removeAds = button(world, menu, "BotonComprarQuitarAnuncios", "Eliminar Anuncios",
                             "TextoEliminarAnuncios", kMiddle, {0, 300}, "GMComprarQuitarAnuncios");
    canvas.BotonComprarQuitarAnuncios = &removeAds;
    canvas.TextoEliminarAnuncios =
        removeAds.gameObject().findChild("TextoEliminarAnuncios")->getComponent<engine::Text>();

    button(world, menu, "BotonCalidad0", "Calidad Baja", "TextoCalidad0", kMiddle, {-kColumn, 150},
           "CambiarLosGraficos", 0);
    button(world, menu, "BotonCalidad2", "Calidad Media", "TextoCalidad2", kMiddle, {0, 150},
           "CambiarLosGraficos", 2);
    button(world, menu, "BotonCalidad4", "Calidad Alta", "TextoCalidad4", kMiddle, {kColumn, 150},
           "CambiarLosGraficos", 4);
    button(world, menu, "BotonSilenciar", "Silenciar", "TextoSilenciar", kMiddle, {0, 0}, "GMSilenciarJuego");
    // Off the middle of the screen, where the panels and the advert have their close controls: a
    // second tap after closing one of them never lands here. It only asks; "Sí" erases.
    GameObject& confirm = eraseConfirmation(world, canvas);
    auto& erase = button(world, menu, "BotonBorrarPartida", "Borrar Partida", "TextoBorrarPartida", kMiddle,
                         {kColumn, 0}, nullptr);
    erase.onClick.push_back(ui::call(confirm, "SetActive", true));
    button(world, menu, "BotonPoliticas", "Políticas de Privacidad", "TextoPoliticas", kMiddle, {0, -300},
           "GMAbrirLink");

    menuplay::buildMenuChoices(world, menu, canvas, rig);

    ui::buildShop(world, canvas, menu, {0, -430}, &rig);
    ui::buildAdvertControls(world, canvas, menu, kMiddle, {kColumn, -150});
}

} // namespace scenes
