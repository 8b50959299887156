// What the menu and the levels hold for the job: the difficulty controls and the rest of the
// menu's canvas, the client in every level with its zones and figures, and the controls of the
// job's dialogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Canvas/CanvasScript.h"
#include "Detector/DetectorEnemyScript.h"
#include "Detector/DetectorSaludPersona.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Binding.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "GameManager.h"
#include "Persona/ClientesManager.h"
#include "Persona/PersonaScript.h"
#include "Scenes/LevelScenes.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using engine::GameObject;

// Helpers that find the scene's objects by name and press its buttons without a pointer, shared by
// the menu tests here and the level tests further down.
class JobScenesTest : public gamecore::GameCoreTest {
protected:
    void load(const std::string& scene) {
        scenes::registerLevelScenes(world()); // the real levels, not the fixture's stand-in
        world().loadScene(scene);
        stepFrame();
    }
    // Inactive objects are found too, since most panels start closed. A missing name is recorded
    // as a failure and answered with a new empty object, so the test goes on instead of following
    // a null pointer. That object is called "missing " plus the name, so asking again fails again.
    GameObject& get(const std::string& name) {
        GameObject* o = world().findIncludingInactive(name);
        if (!o) ADD_FAILURE() << "no " << name;
        return o ? *o : world().createObject("missing " + name);
    }
    // It works like get(): an object without a button is given an empty one, whose tap does
    // nothing. If the object itself is missing, three failures are recorded: one for each of the
    // two lookups and one for the button.
    engine::Button& button(const std::string& name) {
        auto* b = get(name).getComponent<engine::Button>();
        if (!b) ADD_FAILURE() << name << " is no button";
        return b ? *b : get(name).addComponent<engine::Button>();
    }
    // This runs the click's listeners directly and does not ask whether the button is active or
    // covered, so a test can press one that the player could not reach yet.
    void tap(const std::string& name) { engine::invokeAll(button(name).onClick); }
    std::string caption(const std::string& name) {
        // Only direct children are looked at, and the first with a text wins; with none the
        // caption is empty.
        for (GameObject* c : get(name).children())
            if (auto* t = c->getComponent<engine::Text>()) return t->text();
        return "";
    }
    // Errors count from any source, other levels only when the line mentions CanvasScript.
    // Comparing the result with an empty vector prints the offending lines when a check fails.
    std::vector<std::string> canvasLines() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            if (l.level == engine::LogLevel::Error || l.text.find("CanvasScript") != std::string::npos)
                out.push_back(l.text);
        return out;
    }
};

TEST_F(JobScenesTest, TheMenuStartsWithEverythingItsCanvasReachesAndOffersTheFiveDifficulties) {
    loadMenu();
    EXPECT_EQ(canvasLines(), std::vector<std::string>{});
    CanvasScript& canvas = *CanvasScript::canvasScript;
    EXPECT_TRUE(canvas.EsElMenu);
    EXPECT_TRUE(canvas.PanelNotificacion->activeSelf());
    EXPECT_EQ(canvas.NotificacionText->text(), "Habla con la persona para iniciar el trabajo");
    EXPECT_FALSE(canvas.HordaActualText->gameObject().activeSelf());
    EXPECT_FALSE(canvas.HordaRecordText->gameObject().activeSelf());
    EXPECT_FALSE(canvas.BotonTablaRecords->activeSelf());
    EXPECT_TRUE(canvas.EnemigosRestantesText);

    // The options panel, out of reach until now, opens over the rest and closes again.
    EXPECT_FALSE(get("PanelOpciones").activeSelf());
    tap("BotonOpciones");
    EXPECT_TRUE(canvas.sliderOpciones->gameObject().activeInHierarchy());
    EXPECT_EQ(get("PanelOpciones").parent(), &canvas.gameObject());
    const auto& order = canvas.gameObject().children();
    // Where the object, or the panel of the canvas that holds it, comes among the canvas's children.
    auto place = [&](const char* name) {
        engine::GameObject* o = &get(name);
        // The climb stops at the canvas's direct child, because only siblings can be compared by
        // index. A later child lies over an earlier one, so the options panel needs the greater
        // index.
        while (o->parent() && o->parent() != &canvas.gameObject())
            o = o->parent();
        return std::find(order.begin(), order.end(), o) - order.begin();
    };
    for (const char* below : {"FondoMenu", "BotonPoliticas", "BotonDificultad5", "BotonTruco"})
        EXPECT_GT(place("PanelOpciones"), place(below)) << below;
    tap("BotonCerrarOpciones");
    EXPECT_FALSE(get("PanelOpciones").activeSelf());

    const char* captions[] = {"Normal", "Difícil", "Muy Difícil", "Extremo", "Infinito"};
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "BotonDificultad" + std::to_string(i);
        SCOPED_TRACE(name);
        // The last round's tap left for a level, so each round needs the menu again.
        loadMenu();
        EXPECT_EQ(caption(name), captions[i - 1]);
        tap(name);
        EXPECT_EQ(EnemySpawner::NumeroDeDificultad, i);
        // The difficulty is set by the tap itself, but the scene change needs time.
        // FirstJobRunTest taps Normal on every start and expects Nivel1, then Nivel2 and so on, so
        // the level follows the number of starts and not the difficulty. The two numbers agree
        // here because the loop counts up from 1: the third start is Muy Difícil, number 3, in
        // Nivel3.
        stepSeconds(0.6f);
        EXPECT_EQ(world().activeScene().name, "Nivel" + std::to_string(i));
    }
}

TEST_F(JobScenesTest, TheMenusHiddenCornerPaysOnTheFifteenthTap) {
    loadMenu();
    const int before = GameManager::Monedas;
    // The loop's counter hides the method of the same name, hence the explicit this.
    for (int tap = 0; tap < 15; ++tap)
        this->tap("BotonTruco");
    // The coins are static, so the gain is measured from the amount before. A second payment
    // within the fifteen taps would give 20000 and fail.
    EXPECT_EQ(GameManager::Monedas, before + 10000);
}

// The parameter is the level's number, which the tests append to "Nivel" to get the scene's name.
class EveryLevelsClient : public JobScenesTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevelsClient, StandsWithItsZonesAndSevenFiguresOneOfThemShown) {
    load("Nivel" + std::to_string(GetParam()));
    EXPECT_EQ(canvasLines(), std::vector<std::string>{});
    GameObject& clientes = get("Clientes");
    ClientesManager* manager = clientes.getComponent<ClientesManager>();
    ASSERT_TRUE(manager);
    // The static reference must point to this scene's manager, since other scripts reach the
    // client through it.
    EXPECT_EQ(ClientesManager::clientesManager.get(), manager);
    auto* talk = clientes.getComponent<engine::BoxCollider>();
    ASSERT_TRUE(talk);
    // As triggers, the talking zone and the ducking zone notice who enters without blocking the
    // way, and their layer is the one that rays are meant to ignore.
    EXPECT_TRUE(talk->isTrigger());
    EXPECT_EQ(clientes.layer(), engine::layers::kIgnoreRaycast);
    GameObject& duck = get("DetectorEnemigos");
    EXPECT_TRUE(duck.getComponent<DetectorEnemyScript>());
    EXPECT_TRUE(duck.getComponent<engine::Collider>()->isTrigger());
    EXPECT_EQ(duck.layer(), engine::layers::kIgnoreRaycast);

    int shown = 0;
    for (int i = 0; i < 7; ++i) {
        GameObject& f = get("Persona" + std::to_string(i));
        SCOPED_TRACE(f.name());
        EXPECT_EQ(f.parent(), &clientes);
        if (f.activeSelf()) ++shown;
        auto* persona = f.getComponent<PersonaScript>();
        ASSERT_TRUE(persona);
        EXPECT_FLOAT_EQ(persona->Salud, 100.f);
        GameObject* box = persona->DetectorSaludPersona.get();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->parent(), &f);
        // The tag sits on the hit box, a child of the figure, and not on the figure itself.
        EXPECT_EQ(box->tag(), "Persona");
        EXPECT_TRUE(box->getComponent<DetectorSaludPersona>());
        auto* capsule = box->getComponent<engine::CapsuleCollider>();
        ASSERT_TRUE(capsule);
        EXPECT_TRUE(capsule->isTrigger());
        auto* animator = f.getComponent<engine::Animator>();
        ASSERT_TRUE(animator);
        // Animator parameters are addressed by name, so each figure's controller has to declare
        // all three for the client to duck, stand up and fall.
        for (const char* p : {"Agachado", "Levantarse", "Death"}) {
            const auto& params = animator->controller()->parameters;
            EXPECT_TRUE(std::any_of(params.begin(), params.end(), [&](const auto& q) { return q.name == p; }))
                << p;
        }
    }
    // One figure is shown, and the next check makes it the manager's choice, so the other six are
    // hidden.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(manager->chosenFigure()->activeSelf());
}

TEST_P(EveryLevelsClient, TalkingOpensTheRequestAndAcceptingItStartsTheJob) {
    load("Nivel" + std::to_string(GetParam()));
    CanvasScript& canvas = *CanvasScript::canvasScript;
    // These fields share one type and fit in one list; the texts have another type and are checked
    // together below.
    for (const auto* field :
         {&canvas.BotonHablarCliente, &canvas.SaludCliente, &canvas.PanelDialogo, &canvas.Dialogo,
          &canvas.DialogoTrabajoCompletado, &canvas.DialogoTrabajoCompletoInfinito, &canvas.DialogoGameOver,
          &canvas.BotonTablaRecords})
        EXPECT_TRUE(*field);
    EXPECT_TRUE(canvas.EnemigosRestantesText && canvas.SaludClienteText &&
                canvas.DescripcionSolicitudClienteText && canvas.DescripcionGameOverText &&
                canvas.HordaActualText && canvas.HordaRecordText && canvas.SumaMonedasText);
    // The button is hidden because the player has not walked up to the client; the tap works all
    // the same, as it calls the listeners directly.
    EXPECT_FALSE(canvas.BotonHablarCliente->activeSelf());
    tap("BotonHablarCliente");
    EXPECT_TRUE(canvas.PanelDialogo->activeSelf());
    EXPECT_TRUE(canvas.Dialogo->activeSelf());
    tap("BotonAceptarTrabajo");
    EXPECT_FALSE(canvas.PanelDialogo->activeSelf());
    EXPECT_TRUE(canvas.SaludCliente->activeSelf());
    // With the talking zone off, walking up to the client during the job cannot offer the
    // conversation again.
    EXPECT_FALSE(get("Clientes").getComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(canvas.NotificacionText->text(), "Los enemigos ya vienen, prepárate");

    // Each dialogue's own controls close it or leave the level.
    for (const char* close : {"BotonCerrarTrabajoCompletado", "BotonCerrarTrabajoCompletoInfinito"}) {
        // The panel and the dialogue, which is the button's parent, are opened by hand, so no job
        // has to be finished first. Each round opens the panel again because the tap before closed
        // it.
        canvas.PanelDialogo->setActive(true);
        get(close).parent()->setActive(true);
        tap(close);
        EXPECT_FALSE(canvas.PanelDialogo->activeSelf()) << close;
        EXPECT_FALSE(get(close).parent()->activeSelf()) << close;
    }
}

TEST_P(EveryLevelsClient, ThePausePanelsRestartAlsoResumesTheGame) {
    load("Nivel" + std::to_string(GetParam()));
    tap("BotonPausa");
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // The scene's name is the same before and after a restart, so it cannot show that one took
    // place. This extra object can: it is gone only if the scene was really loaded anew.
    world().createObject("Marca");
    tap("BotonReiniciar");
    stepFrame();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(world().findIncludingInactive("Marca"), nullptr);
    EXPECT_EQ(world().activeScene().name, "Nivel" + std::to_string(GetParam()));
}

// The range leaves out its end, so the levels are 1 to 6; the lambda names each case after its
// scene, such as Nivel3.
INSTANTIATE_TEST_SUITE_P(Niveles, EveryLevelsClient, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "Nivel" + std::to_string(p.param);
                         });

} // namespace
