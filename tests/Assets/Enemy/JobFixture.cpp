/*
 * Builds the small scene in which the enemy tests run and gives them helpers to find, count and
 * kill bodies. loadJob() stores the settings, registers a scene made from them, loads it and runs
 * one frame, so a test gets objects that have already started. Spawner and bodies come from the
 * game's own level builder, while the labels, the floor and the client are made here in plain
 * form. The other helpers look into the loaded world, so loadJob() has to come first.
 */
#include "tests/Assets/Enemy/JobFixture.h"

#include <algorithm>

#include "Engine/Audio/AudioService.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Text.h"
#include "Scenes/CoreObjects.h"
#include "Scenes/Levels/Enemies.h"
#include "Scenes/Ui/SceneUi.h"

namespace jobtest {

// Registers both methods by name, so a caller needs the strings and not the type HitBoxProbe.
void HitBoxProbe::registerOperations(engine::Operations<HitBoxProbe>& ops) {
    ops.add("QuitaSalud", &HitBoxProbe::QuitaSalud);
    ops.add("DetenerTodo", &HitBoxProbe::DetenerTodo);
}

namespace {

engine::Text& label(engine::World& w, engine::GameObject& parent, const char* name, bool active) {
    engine::Text& t = scenes::ui::label(w, parent, name, "", {0.5f, 0.5f}, {0, 0}, {300, 60}, 30);
    t.gameObject().setActive(active);
    return t;
}

engine::GameObject& panel(engine::World& w, engine::GameObject& parent, const char* name, bool active) {
    engine::GameObject& o = scenes::ui::placed(w, parent, name, {0.5f, 0.5f}, {0, 0}, {600, 400});
    o.setActive(active);
    return o;
}

} // namespace

void JobTest::loadJob(const JobScene& js) {
    // Stored first, because the builder runs later, inside loadScene(), and reads the member.
    // Tests also read the spawn points from it afterwards.
    scene = js;
    world().registerScene("Prueba", 7, [this](engine::World& w) {
        scenes::createCoreObjects(w);
        CanvasScript& c = scenes::ui::canvas(w, scene.menu);
        engine::GameObject& co = c.gameObject();
        c.MonedasText = &label(w, co, "MonedasText", true);
        c.EnemigosRestantesText = &label(w, co, "EnemigosRestantesText", true);
        // What a job shows only later starts switched off, so that finding it on proves that the
        // game code did it. Dialogo starts on for the opposite reason: the end of a job has to
        // switch it off.
        c.HordaActualText = &label(w, co, "HordaActualText", false);
        c.HordaRecordText = &label(w, co, "HordaRecordText", false);
        c.SumaMonedasText = &label(w, co, "SumaMonedasText", false);
        c.BotonTablaRecords = &panel(w, co, "BotonTablaRecords", false);
        engine::GameObject& dialogos = panel(w, co, "PanelDialogo", false);
        c.PanelDialogo = &dialogos;
        c.Dialogo = &panel(w, dialogos, "Dialogo", true);
        c.DialogoTrabajoCompletado = &panel(w, dialogos, "DialogoTrabajoCompletado", false);
        c.DialogoTrabajoCompletoInfinito = &panel(w, dialogos, "DialogoTrabajoCompletoInfinito", false);

        engine::GameObject& floor = w.createObject("Suelo");
        // Centred at -0.5 with a height of 1, the box has its top at y = 0, where the bodies
        // stand.
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>().setSize({40, 1, 40});

        // hitBox is set in this branch alone, so a test that loads without the client must not use
        // it.
        if (scene.clientes) {
            engine::GameObject& clientes = w.createObject("Clientes");
            clientes.transform().setPosition(scene.client);
            engine::GameObject& box = w.createObject("HitBox", &clientes);
            box.setTag("Persona");
            auto& capsule = box.addComponent<engine::CapsuleCollider>();
            capsule.setTrigger(true);
            capsule.setHeight(1.8f);
            capsule.setCenter({0, 0.9f, 0});
            hitBox = &box.addComponent<HitBoxProbe>();
        }
        std::vector<engine::GameObject*> points;
        for (std::size_t i = 0; i < scene.spawnPoints.size(); ++i) {
            engine::GameObject& p = w.createObject("PuntoDeSpawn" + std::to_string(i + 1));
            p.transform().setPosition(scene.spawnPoints[i]);
            points.push_back(&p);
        }
        scenes::levels::enemies::build(w, points);
        EnemySpawner& s = *w.findIncludingInactive("EnemySpawner")->getComponent<EnemySpawner>();
        // 0 keeps the scene's own size. `tune` comes last and can override anything set before it.
        if (scene.cantidad > 0) s.Cantidad = scene.cantidad;
        if (scene.tune) scene.tune(s);
    });
    world().loadScene("Prueba");
    stepFrame();
}

engine::GameObject& JobTest::object(std::string_view name) {
    engine::GameObject* o = world().findIncludingInactive(name);
    EXPECT_TRUE(o) << name;
    return *o;
}

int JobTest::plays(std::string_view clip) {
    // Goes through the history, so a sound counts even after it has ended.
    const auto& h = world().service<engine::AudioService>().history();
    return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const auto& p) { return p.clip == clip; }));
}

int JobTest::bodiesOut() {
    int n = 0;
    // Asks for all eleven bodies by name, whatever kind the level uses, so a stray body of another
    // kind is counted too.
    for (const char* name : {"Orco1", "Orco2", "Orco3", "Orco4", "PoliHombre1", "PoliMujer2", "PoliHombre3",
                             "PoliMujer4", "Zombie1", "Zombie2", "Zombie3"})
        n += object(name).activeInHierarchy() ? 1 : 0;
    return n;
}

void JobTest::kill(engine::GameObject& body) {
    // Refuses a body that is already dying, whose tag is gone. A failure leaves only this
    // function, and the calling test goes on.
    ASSERT_TRUE(body.compareTag("Enemy"));
    body.getComponent<EnemyControllerScript>()->QuitaSalud(1000);
}

} // namespace jobtest
