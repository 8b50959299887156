/*
 * Builds the room that the player rig stands in behind the menu, and the menu controls that lead
 * into play. buildMenuRoom() must come first: the rig it returns carries the options panel that
 * buildMenuChoices() gives an open and a close control. Each choice calls an operation by name on
 * the canvas object, while the options controls switch the panel itself on and off.
 */
#include "Scenes/MenuPlay.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Image.h"
#include "Scenes/Ui/JobUi.h"
#include "Scenes/Ui/SceneUi.h"
#include "Templates/Shapes.h"

namespace scenes::menuplay {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kRoomHalf = 3;
constexpr float kWallHeight = 3;
constexpr Color kRoomColour{0.45f, 0.45f, 0.5f, 1};

// The shape and the collider take the same size, so what is drawn is also what stops the player.
void slab(engine::World& world, GameObject& room, const char* name, Vec3 centre, Vec3 size) {
    GameObject& o = world.createObject(name, &room);
    o.transform().setPosition(centre);
    addShape(o, engine::MeshShape::Box, size, kRoomColour);
    o.addComponent<engine::BoxCollider>().setSize(size);
}

engine::Button& menuButton(engine::World& world, GameObject& parent, const std::string& name,
                           const char* caption, Vec2 anchor, Vec2 centre, Vec2 size) {
    // The caption object's name swaps the first five letters for "Texto": "BotonOpciones" becomes
    // "TextoOpciones". A name shorter than five characters makes substr throw.
    GameObject& o = ui::placed(world, parent, name, anchor, centre, size);
    return ui::button(o, {0.15f, 0.15f, 0.15f, 0.9f}, caption, 30, "Texto" + name.substr(5));
}

} // namespace

rig::PlayerRig buildMenuRoom(engine::World& world, GameObject& canvasObject) {
    GameObject& room = world.createObject("SalaMenu");
    const float t = 0.2f;
    // Centred half a thickness below zero, at y -0.1, the floor has its top at exactly y 0, where
    // the rig is placed.
    slab(world, room, "Suelo", {0, -t / 2, 0}, {2 * kRoomHalf, t, 2 * kRoomHalf});
    slab(world, room, "Techo", {0, kWallHeight + t / 2, 0}, {2 * kRoomHalf, t, 2 * kRoomHalf});
    slab(world, room, "ParedNorte", {0, kWallHeight / 2, kRoomHalf}, {2 * kRoomHalf, kWallHeight, t});
    slab(world, room, "ParedSur", {0, kWallHeight / 2, -kRoomHalf}, {2 * kRoomHalf, kWallHeight, t});
    slab(world, room, "ParedEste", {kRoomHalf, kWallHeight / 2, 0}, {t, kWallHeight, 2 * kRoomHalf});
    slab(world, room, "ParedOeste", {-kRoomHalf, kWallHeight / 2, 0}, {t, kWallHeight, 2 * kRoomHalf});

    rig::PlayerRig rig = rig::buildPlayerRig(world, canvasObject, {0, 0, 0});
    // Nobody walks in the menu: it has no stick.
    if (rig.joystick) rig.joystick->gameObject().setActive(false);
    // Made after the rig, so that it comes later under the canvas and covers the HUD the rig put
    // there.
    GameObject& backdrop = ui::stretched(world, canvasObject, "FondoMenu", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop.addComponent<engine::Image>().setColor({0.08f, 0.09f, 0.12f, 1});
    return rig;
}

void buildMenuChoices(engine::World& world, GameObject& parent, CanvasScript& canvas,
                      const rig::PlayerRig& rig) {
    ui::jobui::buildNotificationPanel(world, parent, canvas, 60);

    // A column left of the game-wide settings, the hardest at the bottom.
    using namespace scenes::ui::anchors;
    // Centres run 540, 425, 310, 195 and 80 up from the bottom, so controls 90 high stay 25 apart.
    // The operation receives 1 to 5, one more than the caption's index.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "BotonDificultad" + std::to_string(i + 1);
        menuButton(world, parent, name, kDifficultyCaptions[i], kBottomLeft, {400, 540.f - 115.f * float(i)},
                   {340, 90})
            .onClick.push_back(ui::call(canvas.gameObject(), "DefineDificultad", i + 1));
    }
    // The tap-counting control hides in a corner, drawn as nothing.
    GameObject& trick = ui::placed(world, parent, "BotonTruco", kBottomRight, {-90, 60}, {120, 80});
    ui::button(trick, Color::clear(), nullptr)
        .onClick.push_back(ui::call(canvas.gameObject(), "TrucoPoliticas"));

    // The endless mode's labels; the remaining-enemies label the spawner writes stays hidden here.
    // Top right, clear of the settings and the coins.
    ui::jobui::buildEndlessLabels(world, parent, canvas, kTopRight, {-250, -60});
    engine::Text& remaining =
        ui::label(world, parent, "EnemigosRestantesText", "", {0.5f, 1}, {0, -160}, {700, 60}, 36);
    remaining.gameObject().setActive(false);
    canvas.EnemigosRestantesText = &remaining;

    // A rig without an options panel gets neither control. The close control is made inside the
    // panel, so it moves along when the panel changes parent below and is hidden with it.
    if (GameObject* options = rig.optionsPanel) {
        menuButton(world, parent, "BotonOpciones", "Opciones", kBottomLeft, {110, 60}, {180, 80})
            .onClick.push_back(ui::call(*options, "SetActive", true));
        menuButton(world, *options, "BotonCerrarOpciones", "Cerrar", {0.5f, 0.5f}, {0, -200}, {300, 90})
            .onClick.push_back(ui::call(*options, "SetActive", false));
        // Over everything else of the menu.
        options->transform().setParent(&canvas.gameObject().transform(), false);
    }
}

} // namespace scenes::menuplay
