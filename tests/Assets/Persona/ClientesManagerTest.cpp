// The client's figure draw, its talk zone and the ducking zone.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Binding.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "tests/Assets/Persona/ClientFixture.h"

namespace {

using clienttest::ClientTest;
using engine::GameObject;

class ClientesTest : public ClientTest {
protected:
    bool ducked() { return figure().getComponent<engine::Animator>()->getBool("Agachado"); }
    bool standingUp() { return figure().getComponent<engine::Animator>()->getBool("Levantarse"); }
    bool talkShown() { return canvas().BotonHablarCliente->activeSelf(); }
    void tap(const char* name) {
        auto* b = find(name).getComponent<engine::Button>();
        engine::invokeAll(b->onClick);
    }
    // A living enemy at the client's side that dies as a killed one does: untagged at once, its
    // collider off 0.1 s later.
    void kill(GameObject& enemy) {
        // Two separate steps, so for 0.1 s an untagged body still stands in the zone, and code
        // that looks at tags and code that looks at contacts notice the death at different times.
        enemy.setTag("Untagged");
        stepSeconds(0.1f);
        enemy.getComponent<engine::CapsuleCollider>()->setEnabled(false);
    }
    int errorLines() const {
        // Counts since the last log.clear, so a test that wants the errors of a single start has
        // to clear before it.
        int n = 0;
        for (const auto& l : log.lines())
            if (l.level == engine::LogLevel::Error) ++n;
        return n;
    }
};

TEST_F(ClientesTest, EachLevelStartShowsOneOfTheSevenFiguresEachAsLikely) {
    std::array<int, 7> drawn{};
    for (int start = 0; start < 140; ++start) {
        loadClientScene();
        int shown = 0;
        for (int i = 0; i < 7; ++i)
            if (find("Persona" + std::to_string(i)).activeSelf()) ++shown;
        ASSERT_EQ(shown, 1);
        ASSERT_TRUE(figure().activeSelf());
        // at() throws for an index outside 0 to 6, so a bad draw stops the test instead of writing
        // past the array.
        ++drawn.at(static_cast<std::size_t>(manager().NumeroCliente));
    }
    // 140 starts over seven figures average 20 each. Asking only for more than 7 leaves room for
    // chance but still catches a figure that is rarely or never drawn.
    for (int n : drawn)
        EXPECT_GT(n, 7); // 20 expected each
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(ClientesTest, AScenewithFewerFiguresShowsOneItHasAndSaysSo) {
    loadClientScene();
    // An empty list leaves nothing to fall back on, while two figures make the manager replace a
    // draw that is too high.
    for (std::size_t given : {std::size_t{0}, std::size_t{2}}) {
        SCOPED_TRACE(std::to_string(given) + " figures");
        std::vector<engine::Ref<GameObject>> figures;
        for (std::size_t i = 0; i < given; ++i) {
            GameObject& f = world().createObject("Figura" + std::to_string(i));
            f.setActive(false);
            figures.emplace_back(&f);
        }
        // Enough starts that some draw lands past the figures given.
        int past = 0;
        for (int start = 0; start < 30; ++start) {
            log.clear();
            GameObject& o = world().createObject("OtroCliente");
            auto& m = o.addComponent<ClientesManager>();
            // The figures are handed over before awakePending, so they are in place when the
            // manager wakes.
            m.setFigures(figures);
            world().awakePending();
            stepFrame();
            // An error marks a start whose draw had no figure; such a start may report it only
            // once.
            if (errorLines() > 0) ++past;
            EXPECT_LE(errorLines(), 1);
            if (given == 0) {
                EXPECT_EQ(m.chosenFigure(), nullptr);
                m.SeAgacha(); // no figure to duck: nothing happens
            } else {
                ASSERT_NE(m.chosenFigure(), nullptr);
                EXPECT_TRUE(m.chosenFigure()->activeSelf());
            }
            // Removed after each start, so that managers from earlier rounds do not pile up in the
            // scene.
            engine::Behaviour::destroy(o);
        }
        // Guards the test itself: if no draw had gone past the list, the fallback would not have
        // been tried.
        EXPECT_GT(past, 0);
    }
}

TEST_F(ClientesTest, TheTalkControlShowsWhileThePlayerIsInTheZoneUntilTheJobStarts) {
    loadClientScene();
    GameObject& player = walker("Player", "Player", clientAt(10));
    stepSeconds(0.1f);
    EXPECT_FALSE(talkShown());
    struct Step {
        float at; // distance from the client
        bool shown;
    };
    // In, out and in again, so the control has to return after it was hidden, not just appear
    // once.
    for (const Step s : {Step{1, true}, Step{10, false}, Step{1.5f, true}}) {
        player.transform().setPosition(clientAt(s.at));
        // Gives physics about six frames to notice that the player has jumped to a new place.
        stepSeconds(0.1f);
        EXPECT_EQ(talkShown(), s.shown) << "at " << s.at;
    }

    tap("BotonHablarCliente");
    EXPECT_TRUE(canvas().PanelDialogo->activeSelf());
    EXPECT_TRUE(canvas().Dialogo->activeSelf());
    tap("BotonAceptarTrabajo");
    EXPECT_FALSE(canvas().PanelDialogo->activeSelf());
    EXPECT_FALSE(canvas().Dialogo->activeSelf());
    EXPECT_FALSE(talkShown());
    EXPECT_TRUE(canvas().SaludCliente->activeSelf());
    EXPECT_EQ(canvas().NotificacionText->text(), "Los enemigos ya vienen, prepárate");

    // The same walk as before the job; entering the zone must no longer bring the control back.
    for (float at : {1.f, 10.f, 1.f}) {
        player.transform().setPosition(clientAt(at));
        stepSeconds(0.1f);
        EXPECT_FALSE(talkShown()) << "at " << at;
    }
}

TEST_F(ClientesTest, ALivingEnemyDucksTheClientAndItStandsUpHalfASecondAfterTheLastDeath) {
    loadClientScene();
    EXPECT_FALSE(ducked());
    GameObject& enemy = walker("Enemigo", "Enemy", clientAt(2));
    stepSeconds(0.05f);
    EXPECT_TRUE(ducked());
    EXPECT_FALSE(standingUp());
    EXPECT_TRUE(figure().getComponent<engine::Animator>()->isInState(0, "Agachado"));

    kill(enemy);
    // With the 0.1 s spent in kill, this is 0.45 s after the enemy lost its tag and 0.35 s after
    // its collider went off. The next step makes those 0.75 s and 0.65 s, so half a second lies
    // between the two checks whichever moment starts the wait.
    stepSeconds(0.35f);
    EXPECT_TRUE(ducked()); // still within the half second
    stepSeconds(0.3f);
    EXPECT_FALSE(ducked());
    EXPECT_TRUE(standingUp());
}

TEST_F(ClientesTest, ALivingEnemyKeepsTheClientDuckedWhenAnotherDiesOrWhenItWalksOut) {
    loadClientScene();
    GameObject& first = walker("Enemigo1", "Enemy", clientAt(2));
    GameObject& second = walker("Enemigo2", "Enemy", clientAt(-2));
    stepSeconds(0.05f);
    kill(first);
    // Twice the usual delay, so a stand-up set off by the first death would have happened by now.
    stepSeconds(1.f);
    EXPECT_TRUE(ducked()); // the living one cancels every stand-up

    // The enemy leaves with its tag and collider intact. Leaving the zone does not count as a
    // death, so the client stays down.
    second.transform().setPosition(clientAt(20)); // walks out alive
    stepSeconds(1.f);
    EXPECT_TRUE(ducked());
    EXPECT_FALSE(standingUp());
}

TEST_F(ClientesTest, TheJobStartTurnsTheNoticeRedAndHidesItFiveSecondsLater) {
    loadClientScene();
    GameObject& notice = *canvas().PanelNotificacion;
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(canvas().NotificacionText->text(), "Habla con la persona para iniciar el trabajo");
    // Taken before the job starts, so the later comparison shows the colour really changed and was
    // not red from the beginning.
    const engine::Color sceneColour = notice.getComponent<engine::Image>()->color();

    // Called directly, without the dialogue, so the five seconds count from this line.
    canvas().IniciaHorda();
    EXPECT_EQ(notice.getComponent<engine::Image>()->color(),
              engine::Color(0.6784314f, 0.078431375f, 0.f, 0.78431374f));
    EXPECT_NE(sceneColour, notice.getComponent<engine::Image>()->color());
    // With the manager's box collider off, walking up to the client can no longer offer the talk
    // control.
    EXPECT_FALSE(manager().gameObject().getComponent<engine::BoxCollider>()->enabled());
    stepSeconds(2.f);
    canvas().IniciaHorda(); // not refused: a second timer, the first still hides the panel on time
    // Now 4.9 s after the first call, and 5.1 s after the next step. Had the second call restarted
    // the wait, the panel would stay until 7 s.
    stepSeconds(2.9f);
    EXPECT_TRUE(notice.activeSelf());
    stepSeconds(0.2f);
    EXPECT_FALSE(notice.activeSelf());
}

} // namespace
