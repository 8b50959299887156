#include "Scenes/LevelScenes.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Text.h"
#include "PosicionesJugador/PosicionesJugadorScript.h"
#include "Scenes/CoreObjects.h"
#include "Scenes/Levels/Arenas.h"
#include "Scenes/Levels/Client.h"
#include "Scenes/Levels/Enemies.h"
#include "Scenes/Levels/LevelAttractions.h"
#include "Scenes/Rig/PlayerRig.h"
#include "Scenes/Ui/AdvertUi.h"
#include "Scenes/Ui/JobUi.h"
#include "Scenes/Ui/SceneUi.h"
#include "Scenes/Ui/ShopUi.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

using ui::label;
using ui::placed;

// The parts of the level's canvas that are not the player's controls: the coin labels, the coin
// pop-up, the notification panel, and the shop and the way back to the menu in the pause panel.
void completeLevelCanvas(engine::World& world, GameObject& canvasObject, GameObject& safe,
                         CanvasScript& canvas, const rig::PlayerRig& rig) {
    using namespace scenes::ui::anchors;
    // The coins sit with the controls, inside the screen's safe area.
    canvas.MonedasText =
        &ui::withCoin(label(world, safe, "MonedasText", ": 0", kTopLeft, {330, -90}, {260, 60}, 36));

    engine::Text& coinGain = label(world, safe, "SumaMonedasText", "", kTopLeft, {330, -150}, {260, 50}, 30);
    coinGain.setColor({1.f, 0.85f, 0.2f, 1.f});
    coinGain.gameObject().setActive(false);
    canvas.SumaMonedasText = &coinGain;

    // In the middle, below the enemy count and the client's health.
    ui::jobui::buildNotificationPanel(world, safe, canvas, 290);

    if (GameObject* pause = rig.pauseArea) {
        GameObject& menu = placed(world, *pause, "BotonMenu", kMiddle, {0, -300}, {300, 90});
        ui::button(menu, {0.5f, 0.2f, 0.2f, 0.9f}, "Menú", 26, "TextoMenu")
            .onClick.push_back(ui::call(canvasObject, "GMIrAlMenu"));
        // In the row of the restart and the way back, below the notification the pause dims.
        ui::buildShop(world, canvas, *pause, {350, -300}, &rig);
    }
}

} // namespace

void buildLevelScene(engine::World& world, int level) {
    createCoreObjects(world);
    const levels::arenas::Arena arena = levels::arenas::build(world, level);
    levels::enemies::build(world, arena.spawnPoints);

    CanvasScript& canvas = ui::canvas(world, false);
    GameObject& canvasObject = canvas.gameObject();

    const levels::arenas::Pose& start = arena.playerPoses.at(static_cast<std::size_t>(arena.startPose));
    const rig::PlayerRig rig = rig::buildPlayerRig(world, canvasObject, start.position);
    // The controls and labels a finger or an eye needs sit inside the screen's safe area.
    GameObject& safeArea = rig.safeArea ? *rig.safeArea : canvasObject;
    completeLevelCanvas(world, canvasObject, safeArea, canvas, rig);
    ui::jobui::buildJobUi(world, canvasObject, safeArea, canvas, rig.pauseArea);
    if (arena.clients) levels::client::buildClient(world, *arena.clients);

    auto& poses = world.createObject("PosicionesJugador").addComponent<PosicionesJugadorScript>();
    poses.Jugador = rig.player;
    for (const levels::arenas::Pose& p : arena.playerPoses) {
        poses.posiciones.push_back(p.position);
        poses.rotaciones.push_back(p.rotation);
    }
    poses.indiceSeleccionado = arena.startPose;
    ui::buildAdvertControls(world, canvas, safeArea, {0, 0.5f}, {230, 120});
    levels::attractions::build(world, level, arena, canvas, safeArea);
}

void registerLevelScenes(engine::World& world) {
    for (int level = 1; level <= levels::arenas::kArenaCount; ++level)
        world.registerScene("Nivel" + std::to_string(level), level,
                            [level](engine::World& w) { buildLevelScene(w, level); });
}

} // namespace scenes
