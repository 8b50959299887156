/*
 * Builds the client scene in code each time it is loaded, in an order where later steps use
 * earlier objects: core objects, spawner settings, canvas with the job's panels, then the client.
 * The builder reads the fixture's fields when it runs, so a test sets them before loading the
 * scene. The remaining helpers place moving colliders relative to the client and look up objects
 * and sounds.
 */
#include "tests/Assets/Persona/ClientFixture.h"

#include <algorithm>

#include "Burro/BurroManager.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Audio/AudioService.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scenes/CoreObjects.h"
#include "Scenes/Levels/Client.h"
#include "Scenes/Ui/JobUi.h"
#include "Scenes/Ui/SceneUi.h"

namespace clienttest {

namespace {
constexpr engine::Vec3 kClientAt{4, 0, 6};
}

void Attacker::onTriggerStay(engine::Collider& other) {
    // Only colliders tagged "Persona" are hit; other triggers an attacker passes through are
    // ignored.
    if (other.gameObject().compareTag("Persona")) other.gameObject().sendMessage("QuitaSalud");
}

void Attacker::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Persona")) other.gameObject().sendMessageUpwards("DetenerTodo");
}

ClientTest::ClientTest() {
    // Registered with the world that this call creates. After newRun the fresh world does not know
    // "Prueba", so the scene would have to be registered again before loading it.
    world().registerScene("Prueba", 7, [this](engine::World& w) {
        scenes::createCoreObjects(w);
        EnemySpawner& spawner = *w.findIncludingInactive("EnemySpawner")->getComponent<EnemySpawner>();
        spawner.DificultadInfinita = endless;
        spawner.DificultadDificil = hard;
        // Derived, so a test sets at most one flag: with neither set the level is normal, and
        // setting either one turns normal off.
        spawner.DificultadNormal = !endless && !hard;
        spawner.DineroParaGanarPorCompletarTrabajo = pay;
        // A bare donkey: the canvas only needs one to make.
        w.createObject("BurroManager").addComponent<BurroManager>().BurroPrefab =
            engine::Template{"Burro", [](engine::GameObject&) {}};

        CanvasScript& c = scenes::ui::canvas(w, false);
        engine::GameObject& canvasObject = c.gameObject();
        c.MonedasText =
            &scenes::ui::label(w, canvasObject, "MonedasText", ": 0", {0, 1}, {200, -60}, {300, 60}, 30);
        c.MonedasTiendaText = &scenes::ui::label(w, canvasObject, "MonedasTiendaText", ": 0", {1, 1},
                                                 {-200, -60}, {300, 60}, 30);
        scenes::ui::jobui::buildNotificationPanel(w, canvasObject, c, 200);
        scenes::ui::jobui::buildJobUi(w, canvasObject, canvasObject, c, nullptr);
        c.PanelArmas = &scenes::ui::placed(w, canvasObject, "PanelArmas", {1, 1}, {-300, -80}, {600, 100});
        c.ComprarBurro = &scenes::ui::placed(w, canvasObject, "ComprarBurro", {1, 0}, {-300, 80}, {300, 100});

        engine::GameObject& clientes = w.createObject("Clientes");
        clientes.transform().setPosition(kClientAt);
        scenes::levels::client::buildClient(w, clientes);
    });
}

void ClientTest::loadClientScene() {
    world().loadScene("Prueba");
    stepFrame();
}

engine::GameObject& ClientTest::find(std::string_view name) {
    engine::GameObject* o = world().findIncludingInactive(name);
    if (!o) {
        // A reference cannot be null, so a missing name fails the test and hands back a new empty
        // object, letting the test run on.
        ADD_FAILURE() << "no " << name;
        return world().createObject("missing");
    }
    return *o;
}

engine::GameObject& ClientTest::walker(const char* name, const char* tag, engine::Vec3 at, bool attacks) {
    engine::GameObject& o = world().createObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    auto& capsule = o.addComponent<engine::CapsuleCollider>();
    capsule.setRadius(0.4f);
    capsule.setHeight(1.8f);
    // Half the height of 1.8, which puts the capsule's lower end at the object's position, so `at`
    // is where the feet stand.
    capsule.setCenter({0, 0.9f, 0});
    // Kinematic, so the walker stays where a test puts it and is not moved by gravity or contacts.
    o.addComponent<engine::Rigidbody>().setKinematic(true);
    if (attacks) o.addComponent<Attacker>();
    world().awakePending();
    return o;
}

engine::Vec3 ClientTest::clientAt(float d) const {
    // The offset runs along z: 10 gives (4, 0, 16), and a negative `d` lies behind the client.
    return kClientAt + engine::Vec3{0, 0, d};
}

int ClientTest::plays(std::string_view clip) {
    const auto& h = world().service<engine::AudioService>().history();
    return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const auto& p) { return p.clip == clip; }));
}

} // namespace clienttest
