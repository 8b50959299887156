#include "Scenes/MenuScene.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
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

// A button under `parent` with its caption as a child label, calling `operation` on the canvas
// when tapped.
engine::Button& button(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const char* caption, const std::string& captionName, Vec2 anchor, Vec2 position,
                       const char* operation, engine::OpArg arg = {}) {
    auto& o = ui::placed(world, parent, name, anchor, position, {420, 90});
    auto& b = ui::button(o, {0.15f, 0.15f, 0.15f, 0.9f}, caption, 30, captionName);
    engine::GameObject& canvas = parent.getComponentInParent<CanvasScript>()->gameObject();
    b.onClick.push_back(ui::call(canvas, operation, std::move(arg)));
    return b;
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

    using namespace scenes::ui::anchors;
    canvas.MonedasText =
        &ui::withCoin(ui::label(world, menu, "MonedasText", ": 0", kTopLeft, {220, -60}, {360, 70}, 40));

    auto& removeAds = button(world, menu, "BotonComprarQuitarAnuncios", "Eliminar Anuncios",
                             "TextoEliminarAnuncios", kMiddle, {0, 300}, "GMComprarQuitarAnuncios");
    canvas.BotonComprarQuitarAnuncios = &removeAds;
    canvas.TextoEliminarAnuncios =
        removeAds.gameObject().findChild("TextoEliminarAnuncios")->getComponent<engine::Text>();

    button(world, menu, "BotonCalidad0", "Calidad Baja", "TextoCalidad0", kMiddle, {-460, 150},
           "CambiarLosGraficos", 0);
    button(world, menu, "BotonCalidad2", "Calidad Media", "TextoCalidad2", kMiddle, {0, 150},
           "CambiarLosGraficos", 2);
    button(world, menu, "BotonCalidad4", "Calidad Alta", "TextoCalidad4", kMiddle, {460, 150},
           "CambiarLosGraficos", 4);
    button(world, menu, "BotonSilenciar", "Silenciar", "TextoSilenciar", kMiddle, {0, 0}, "GMSilenciarJuego");
    button(world, menu, "BotonBorrarPartida", "Borrar Partida", "TextoBorrarPartida", kMiddle, {0, -150},
           "GMBorrarPartida");
    button(world, menu, "BotonPoliticas", "Políticas de Privacidad", "TextoPoliticas", kMiddle, {0, -300},
           "GMAbrirLink");

    menuplay::buildMenuChoices(world, menu, canvas, rig);

    // Last, so its panel is drawn over every other control of the menu.
    ui::buildShop(world, canvas, menu, {0, -430}, &rig);
    // The reward panel comes after a watched advert, so it goes over the shop's too.
    ui::buildAdvertControls(world, canvas, menu, kMiddle, {460, -150});
}

} // namespace scenes
