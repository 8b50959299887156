#include "Scenes/LevelScenes.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "PosicionesJugador/PosicionesJugadorScript.h"
#include "Scenes/Arenas.h"
#include "Scenes/CoreObjects.h"
#include "Scenes/PlayerRig.h"
#include "Scenes/SceneUi.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

using sceneui::label;
using sceneui::placed;

// The parts of the level's canvas that are not the player's controls: the coin labels, the coin
// pop-up, the notification panel, and the way back to the menu from the pause panel.
void completarCanvas(engine::World& world, GameObject& canvasObject, CanvasScript& canvas,
                     const PlayerRig& rig) {
    const Vec2 topLeft{0, 1}, top{0.5f, 1}, middle{0.5f, 0.5f};
    canvas.MonedasText =
        &label(world, canvasObject, "MonedasText", ": 0", topLeft, {330, -90}, {260, 60}, 36);

    engine::Text& suma =
        label(world, canvasObject, "SumaMonedasText", "", topLeft, {330, -150}, {260, 50}, 30);
    suma.setColor({1.f, 0.85f, 0.2f, 1.f});
    suma.gameObject().setActive(false);
    canvas.SumaMonedasText = &suma;

    // Drawn over the controls but never in a finger's way.
    GameObject& aviso = placed(world, canvasObject, "PanelNotificacion", top, {0, -200}, {900, 90});
    auto& fondo = aviso.addComponent<engine::Image>();
    fondo.setColor({0.1f, 0.1f, 0.1f, 0.7f});
    fondo.setRaycastTarget(false);
    canvas.PanelNotificacion = &aviso;
    canvas.NotificacionText = &label(world, aviso, "NotificacionText", "", middle, {0, 0}, {880, 80}, 30);
    aviso.setActive(false);

    if (GameObject* pausa = rig.pausePanel) {
        canvas.MonedasTiendaText =
            &label(world, *pausa, "MonedasTiendaText", ": 0", middle, {0, 200}, {300, 60}, 36);
        GameObject& menu = placed(world, *pausa, "BotonMenu", middle, {0, -300}, {300, 90});
        sceneui::button(menu, {0.5f, 0.2f, 0.2f, 0.9f}, "Menú", 26, "TextoMenu")
            .onClick.push_back(sceneui::call(canvasObject, "GMIrAlMenu"));
    }
}

} // namespace

void buildLevelScene(engine::World& world, int nivel) {
    crearObjetosBase(world);
    const arenas::Arena arena = arenas::construir(world, nivel);

    CanvasScript& canvas = sceneui::canvas(world, false);
    GameObject& canvasObject = canvas.gameObject();

    const arenas::Pose& inicio = arena.posesJugador.at(static_cast<std::size_t>(arena.poseInicial));
    const PlayerRig rig = buildPlayerRig(world, canvasObject, inicio.posicion);
    completarCanvas(world, canvasObject, canvas, rig);

    auto& poses = world.createObject("PosicionesJugador").addComponent<PosicionesJugadorScript>();
    poses.Jugador = rig.player;
    for (const arenas::Pose& p : arena.posesJugador) {
        poses.posiciones.push_back(p.posicion);
        poses.rotaciones.push_back(p.rotacion);
    }
    poses.indiceSeleccionado = arena.poseInicial;
}

void registerLevelScenes(engine::World& world) {
    for (int nivel = 1; nivel <= arenas::kNumeroDeArenas; ++nivel)
        world.registerScene("Nivel" + std::to_string(nivel), nivel,
                            [nivel](engine::World& w) { buildLevelScene(w, nivel); });
}
