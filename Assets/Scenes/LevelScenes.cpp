#include "Scenes/LevelScenes.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "PosicionesJugador/PosicionesJugadorScript.h"
#include "Scenes/Arenas.h"
#include "Scenes/CoreObjects.h"
#include "Scenes/PlayerRig.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr int kCapaUI = 5;

GameObject& rectangulo(engine::World& world, GameObject& parent, const std::string& name, Vec2 anchor,
                       Vec2 centre, Vec2 size) {
    GameObject& o = world.createObject(name, &parent);
    o.setLayer(kCapaUI);
    o.addComponent<engine::RectTransform>().set(anchor, anchor, centre - size * 0.5f, centre + size * 0.5f);
    return o;
}

engine::Text& etiqueta(engine::World& world, GameObject& parent, const std::string& name,
                       const std::string& text, Vec2 anchor, Vec2 centre, Vec2 size, int fontSize) {
    auto& t = rectangulo(world, parent, name, anchor, centre, size).addComponent<engine::Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setColor(Color::white());
    return t;
}

// The parts of the level's canvas that are not the player's controls: the coin labels, the coin
// pop-up, the notification panel, and the way back to the menu from the pause panel.
void completarCanvas(engine::World& world, GameObject& canvasObject, CanvasScript& canvas,
                     const PlayerRig& rig) {
    const Vec2 topLeft{0, 1}, top{0.5f, 1}, middle{0.5f, 0.5f};
    canvas.MonedasText =
        &etiqueta(world, canvasObject, "MonedasText", ": 0", topLeft, {330, -90}, {260, 60}, 36);

    engine::Text& suma =
        etiqueta(world, canvasObject, "SumaMonedasText", "", topLeft, {330, -150}, {260, 50}, 30);
    suma.setColor({1.f, 0.85f, 0.2f, 1.f});
    suma.gameObject().setActive(false);
    canvas.SumaMonedasText = &suma;

    // Drawn over the controls but never in a finger's way.
    GameObject& aviso = rectangulo(world, canvasObject, "PanelNotificacion", top, {0, -200}, {900, 90});
    auto& fondo = aviso.addComponent<engine::Image>();
    fondo.setColor({0.1f, 0.1f, 0.1f, 0.7f});
    fondo.setRaycastTarget(false);
    canvas.PanelNotificacion = &aviso;
    canvas.NotificacionText = &etiqueta(world, aviso, "NotificacionText", "", middle, {0, 0}, {880, 80}, 30);
    aviso.setActive(false);

    if (GameObject* pausa = rig.pausePanel) {
        canvas.MonedasTiendaText =
            &etiqueta(world, *pausa, "MonedasTiendaText", ": 0", middle, {0, 200}, {300, 60}, 36);
        GameObject& menu = rectangulo(world, *pausa, "BotonMenu", middle, {0, -300}, {300, 90});
        menu.addComponent<engine::Image>().setColor({0.5f, 0.2f, 0.2f, 0.9f});
        auto& boton = menu.addComponent<engine::Button>();
        boton.onClick.push_back({&canvasObject, "GMIrAlMenu", {}});
        etiqueta(world, menu, "TextoMenu", "Menú", middle, {0, 0}, {280, 80}, 26);
    }
}

} // namespace

void buildLevelScene(engine::World& world, int nivel) {
    crearObjetosBase(world);
    const arenas::Arena arena = arenas::construir(world, nivel);

    GameObject& canvasObject = world.createObject("Canvas");
    canvasObject.setLayer(kCapaUI);
    canvasObject.addComponent<engine::RectTransform>();
    canvasObject.addComponent<engine::Canvas>().setReferenceResolution({1920, 1080});
    auto& canvas = canvasObject.addComponent<CanvasScript>();
    canvas.EsElMenu = false;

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
