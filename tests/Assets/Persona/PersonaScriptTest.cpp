// The client's health: the hit box's gate, the hit cadence with one or several attackers, a
// walk-out that drops a waiting hit, the death, and the request text across level starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Detector/DetectorSaludPersona.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/NumberFormat.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Text.h"
#include "tests/Assets/Persona/ClientFixture.h"

namespace {

using clienttest::ClientTest;
using engine::Color;

class PersonaTest : public ClientTest {
protected:
    DetectorSaludPersona& gate() { return *hitBox().getComponent<DetectorSaludPersona>(); }
    std::string healthLabel() { return canvas().SaludClienteText->text(); }
    std::string request() { return canvas().DescripcionSolicitudClienteText->text(); }

    // Runs `seconds` frame by frame, noting the game time of every change of the health and
    // the time the gate first closed.
    std::vector<float> hitsDuring(float seconds) {
        std::vector<float> hits;
        float last = persona().Salud;
        const float end = time() + seconds;
        while (time() < end) {
            stepFrame();
            if (gateClosedAt < 0 && gate().SufriendoDano) gateClosedAt = time();
            if (persona().Salud != last) {
                hits.push_back(time());
                last = persona().Salud;
            }
        }
        return hits;
    }
    float gateClosedAt = -1;
};

// A hit lands on the frame after its time is up, and the gate's message comes on a physics step.
constexpr float kSlack = 0.02f + 1.f / 60.f + 0.005f;

TEST_F(PersonaTest, OneHitPerOnePointTwoSecondsWithOneAttackerOrThree) {
    for (int attackers : {1, 3}) {
        SCOPED_TRACE(std::to_string(attackers) + " attackers");
        gateClosedAt = -1;
        loadClientScene();
        const int punchesBefore = plays("Punch");
        for (int i = 0; i < attackers; ++i)
            walker(("Atacante" + std::to_string(i)).c_str(), "Enemy", clientAt(0.2f * float(i)), true);
        const std::vector<float> hits = hitsDuring(5.f);
        ASSERT_GE(gateClosedAt, 0.f);
        ASSERT_EQ(hits.size(), 4u); // at 0.5, 1.7, 2.9 and 4.1 s after the first message
        EXPECT_NEAR(hits[0] - gateClosedAt, 0.5f, kSlack);
        for (std::size_t i = 1; i < hits.size(); ++i) {
            EXPECT_GE(hits[i] - hits[i - 1], 1.2f - 0.005f);
            EXPECT_LE(hits[i] - hits[i - 1], 1.2f + kSlack);
        }
        EXPECT_FLOAT_EQ(persona().Salud, 96.f);
        EXPECT_EQ(plays("Punch") - punchesBefore, 4);
        EXPECT_EQ(healthLabel(), "Salud Cliente: 96%");
    }
}

TEST_F(PersonaTest, TheHealthIsWrittenWithTheDecimalSeparatorOfTheDevicesCulture) {
    hard = true; // 1.5 a hit
    loadClientScene();
    engine::NumberFormat::of(world()) = engine::NumberFormat::forLocale("es_ES.UTF-8");
    walker("Atacante", "Enemy", clientAt(), true);
    ASSERT_EQ(hitsDuring(0.6f).size(), 1u);
    EXPECT_EQ(healthLabel(), "Salud Cliente: 98,5%");
}

TEST_F(PersonaTest, EachHitFlashesTheClientAndTheLabelRedForAFifthOfASecond) {
    hard = true; // 1.5 a hit
    loadClientScene();
    walker("Atacante", "Enemy", clientAt(), true);
    ASSERT_EQ(hitsDuring(0.6f).size(), 1u);
    engine::Renderer& body = *figure().getComponent<engine::Renderer>();
    EXPECT_EQ(healthLabel(), "Salud Cliente: 98.5%");
    EXPECT_EQ(canvas().SaludClienteText->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(body.color(), Color(1, 0, 0, 1));
    stepSeconds(0.25f);
    EXPECT_EQ(canvas().SaludClienteText->color(), Color::white());
    EXPECT_EQ(body.color(), Color::white());
}

TEST_F(PersonaTest, AWalkOutDropsTheWaitingHitAndTheNextComesAfterTheCountdown) {
    loadClientScene();
    walker("Atacante", "Enemy", clientAt(), true);
    engine::GameObject& leaver = walker("Otro", "Enemy", clientAt(0.3f), true);
    hitsDuring(0.25f);
    ASSERT_GE(gateClosedAt, 0.f); // a hit is waiting
    leaver.transform().setPosition(clientAt(30));
    const float walkOut = time();
    const std::vector<float> hits = hitsDuring(2.f);
    ASSERT_FALSE(hits.empty());
    // Not the waiting hit (due 0.5 s after the gate closed), but one 0.7 + 0.5 s after the walk-out.
    EXPECT_GT(hits[0] - gateClosedAt, 1.f);
    EXPECT_NEAR(hits[0] - walkOut, 1.2f, kSlack + 0.02f);
}

TEST_F(PersonaTest, DeathShowsZeroInRedTurnsTheHitBoxSolidAndCallsGameOverOnce) {
    hard = true;
    loadClientScene();
    persona().Salud = 2.5f;                                    // survives one hit at 1, the second kills
    const int canvasRoutines = canvas().runningRoutineCount(); // its own, such as the safe-area check
    walker("Atacante", "Enemy", clientAt(), true);
    walker("Otro", "Enemy", clientAt(0.3f), true);
    std::vector<float> hits = hitsDuring(2.f);
    ASSERT_EQ(hits.size(), 2u);
    const float death = hits[1];

    EXPECT_EQ(persona().Salud, 0.f);
    EXPECT_EQ(healthLabel(), "Salud Cliente: 0%");
    EXPECT_EQ(canvas().SaludClienteText->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(figure().getComponent<engine::Renderer>()->color(), Color::white());
    EXPECT_TRUE(gate().SufriendoDano);
    EXPECT_FALSE(hitBox().getComponent<engine::CapsuleCollider>()->isTrigger());
    EXPECT_EQ(plays("Punch"), 1);
    EXPECT_EQ(plays("PlayerDeath"), 1);
    EXPECT_EQ(canvas().runningRoutineCount(), canvasRoutines + 1); // one game over under way

    stepSeconds(death + 2.4f - time());
    EXPECT_FALSE(canvas().DialogoGameOver->activeSelf());
    stepSeconds(0.2f);
    EXPECT_TRUE(canvas().PanelDialogo->activeSelf());
    EXPECT_TRUE(canvas().DialogoGameOver->activeSelf());
    EXPECT_EQ(canvas().DescripcionGameOverText->text(), "Tu cliente ha muerto, el trabajo ha fallado.");
    EXPECT_TRUE(figure().getComponent<engine::Animator>()->isInState(0, "Death"));

    // The attackers stay where they are; the solid box no longer reports them.
    hits = hitsDuring(3.f);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(healthLabel(), "Salud Cliente: 0%");
    EXPECT_EQ(canvas().SaludClienteText->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(plays("PlayerDeath"), 1);
    EXPECT_EQ(canvas().runningRoutineCount(), canvasRoutines);
}

TEST_F(PersonaTest, TheRequestCyclesOverEightLevelStartsWithThePay) {
    loadClientScene();
    const std::string sceneText = request();
    const std::string pay = "200 monedas";
    const std::vector<std::string> expected = {
        sceneText, PersonaScript::kRequestText2 + pay, sceneText, PersonaScript::kRequestText4 + pay,
        sceneText, PersonaScript::kRequestText6 + pay, sceneText, PersonaScript::kRequestText8 + pay,
        sceneText, PersonaScript::kRequestText2 + pay};
    EXPECT_EQ(request(), expected[0]);
    for (std::size_t start = 1; start < expected.size(); ++start) {
        loadClientScene();
        EXPECT_EQ(request(), expected[start]) << "level start " << start + 1;
    }
}

TEST_F(PersonaTest, TheEndlessModeGreetsAtEveryStartWhileTheCycleGoesOn) {
    endless = true;
    for (int start = 0; start < 3; ++start) {
        loadClientScene();
        EXPECT_EQ(request(), PersonaScript::kRequestTextEndless);
    }
    endless = false;
    loadClientScene(); // the fourth start of the run
    EXPECT_EQ(request(), PersonaScript::kRequestText4 + std::string("200 monedas"));
}

} // namespace
