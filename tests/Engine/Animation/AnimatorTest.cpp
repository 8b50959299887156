/*
 * Steps small worlds by known frame times and checks an animator's state machine: which
 * transitions fire, when triggers are used up, when events reach a component on the same object,
 * and how states drive an image's alpha or a figure's pose. The AnimatorTest cases share a fixture
 * that sets the weapon-like controller beside a probe recording event calls; a test sets
 * parameters, steps the world and reads the state back. The pose tests have a fixture of their
 * own, with a figure, clips and a controller. A parameter takes effect in a later step, while a
 * cross-fade switches the state at once.
 */
#include "Engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/MultiPartRenderer.h"
#include "Engine/UI/Image.h"

using namespace engine;

namespace {

// Receives the animation events and notes the game time of each call.
class EventProbe : public Behaviour {
public:
    std::vector<std::pair<std::string, float>> calls;
    Animator* switchTo = nullptr; // Reload cross-fades this animator to "Idle" when set
    bool deactivateOnReload = false;

    // The call is recorded before the optional reactions, so it is counted even when it switches
    // the machine or turns its own object off in the middle of the animator's step.
    void reload() {
        calls.emplace_back("Reload", Time::time());
        if (switchTo) switchTo->crossFadeInFixedTime("Idle", 0.f);
        if (deactivateOnReload) gameObject().setActive(false);
    }
    void footstep() { calls.emplace_back("Footstep", Time::time()); }
    void lockMag() { calls.emplace_back("LockMag", Time::time()); }
    int count(const std::string& op) const {
        // Each comparison adds 0 or 1, so the sum is the number of calls with that name.
        int n = 0;
        for (auto& c : calls)
            n += c.first == op;
        return n;
    }
    // Events name their receiver by text, and these entries tie the text to the methods. The names
    // have to match those in the controller's event lists.
    static void registerOperations(Operations<EventProbe>& ops) {
        ops.add("Reload", &EventProbe::reload);
        ops.add("Footstep", &EventProbe::footstep);
        ops.add("LockMag", &EventProbe::lockMag);
    }
};

// A firearm-like machine: idle, a fire state, a reload with its events, and a second layer.
AnimatorController weaponController() {
    AnimatorController c;
    c.name = "Arma";
    // A third value is the starting value: bullets begins at 30, which keeps the second layer out
    // of Hold until a test sets it to 0.
    c.parameters = {{"reload", AnimatorParameterType::Trigger},
                    {"jump", AnimatorParameterType::Trigger},
                    {"ads", AnimatorParameterType::Bool},
                    {"bullets", AnimatorParameterType::Int, 30},
                    {"speed", AnimatorParameterType::Float}};
    AnimatorLayer base;
    base.name = "Base";
    base.startState = "Idle";
    // A state gives its name, its length in seconds, whether it loops, and its events by seconds
    // within the state. Reload lasts 1.5 s and calls out at 1.0 and 1.2.
    base.states = {{"Idle", 2.f, true}, {"Fire", 0.4f},
                   {"ADS Fire", 0.3f},  {"Reload", 1.5f, false, {{1.0f, "Reload"}, {1.2f, "LockMag"}}},
                   {"Jump", 0.8f},      {"Walk", 1.f, true, {{0.5f, "Footstep"}}},
                   {"Aim", 1.f, true}};
    // The fields are source, target, conditions, whether an exit time counts, that time as a share
    // of the state's length, the fade, and whether the target may be entered again from itself.
    // Fire with an exit time of 1 therefore leaves after its 0.4 s. An empty source means any
    // state.
    base.transitions = {
        {"Idle", "Reload", {AnimatorCondition::trigger("reload")}},
        // Would fire straight back if the trigger were not consumed.
        {"Reload", "Idle", {AnimatorCondition::trigger("reload")}},
        {"Reload", "Idle", {}, true, 1.f, 0.1f},
        {"Fire", "Idle", {}, true, 1.f},
        {"Jump", "Idle", {}, true, 1.f},
        {"Idle", "Jump", {AnimatorCondition::trigger("jump")}},
        {"", "Aim", {AnimatorCondition::isTrue("ads")}, false, 1.f, 0.f, false},
        {"Aim", "Idle", {AnimatorCondition::isFalse("ads")}},
        {"Idle", "Walk", {AnimatorCondition::greater("speed", 0.1f)}},
        {"Walk", "Idle", {AnimatorCondition::less("speed", 0.1f)}},
    };
    AnimatorLayer empty;
    empty.name = "Vacio";
    empty.weight = 0;
    // The start state is the second in the list, so starting by name can be told from starting in
    // the first state.
    empty.startState = "Empty Idle";
    empty.states = {{"Hold", 0.6f, true}, {"Empty Idle", 2.5f, true}};
    empty.transitions = {{"Empty Idle", "Hold", {AnimatorCondition::equals("bullets", 0)}},
                         {"Hold", "Empty Idle", {AnimatorCondition::notEqual("bullets", 0)}}};
    c.layers = {base, empty};
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Declared first because the references below belong to objects of this world, which therefore
    // has to be destroyed last.
    World world;
    GameObject& arma = world.createObject("Arma");
    EventProbe& probe = arma.addComponent<EventProbe>();
    Animator& anim = arma.addComponent<Animator>();

    void SetUp() override {
        anim.setController(std::make_shared<AnimatorController>(weaponController()));
        // Wakes the components without stepping a frame, so tests begin in the start states with
        // no time passed.
        world.awakePending();
    }
};

TEST_F(AnimatorTest, StartsInTheStartStateOfEachLayer) {
    EXPECT_EQ(anim.layerCount(), 2);
    EXPECT_EQ(anim.currentStateName(0), "Idle");
    EXPECT_EQ(anim.currentStateName(1), "Empty Idle");
    EXPECT_EQ(anim.getInteger("bullets"), 30);
    // Layer numbers outside the range, too high or negative, are answered with an empty name or
    // false.
    EXPECT_EQ(anim.currentStateName(7), "");
    EXPECT_FALSE(anim.isInState(-1, "Idle"));
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
    anim.setTrigger("reload");
    anim.setTrigger("reload"); // setting it twice is still one trigger
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Reload"));
    // Reload -> Idle on the same trigger would fire now if the trigger had survived.
    world.stepFrames(30);
    EXPECT_TRUE(anim.isInState(0, "Reload"));
    // A fresh trigger does fire it.
    anim.setTrigger("reload");
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Idle"));
}

TEST_F(AnimatorTest, TriggerThatNoTransitionUsesWaitsForOne) {
    anim.play("Fire", 0);
    anim.setTrigger("jump"); // Fire has no jump transition
    world.stepFrames(5);
    EXPECT_TRUE(anim.isInState(0, "Fire"));
    world.stepSeconds(0.4f); // Fire ends into Idle, where the waiting trigger fires
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Jump"));

    anim.play("Fire", 0);
    anim.setTrigger("jump");
    // The reset withdraws the waiting trigger. Otherwise Fire's end at 0.4 s would lead to Jump,
    // whose 0.8 s would still be running when the 0.6 s are over.
    anim.resetTrigger("jump");
    world.stepSeconds(0.6f);
    EXPECT_TRUE(anim.isInState(0, "Idle"));
}

TEST_F(AnimatorTest, MachineAdvancesAfterTheFrameCallbacksOfTheSameFrame) {
    // A trigger set in a frame callback has fired by that frame's after-frame callbacks.
    struct Driver : Behaviour {
        Animator* anim = nullptr;
        std::string seenLate;
        void update() override { anim->setTrigger("reload"); }
        void lateUpdate() override { seenLate = anim->currentStateName(0); }
    };
    // The driver is added after the animator, so the result does not rest on it coming earlier in
    // the component order.
    Driver& d = arma.addComponent<Driver>();
    d.anim = &anim;
    world.stepFrame();
    EXPECT_EQ(d.seenLate, "Reload");
}

// An event at 1.0 s of a 1.5 s state is called once, in the frame its time is reached, at
// any frame rate.
class AnimatorEventTest : public AnimatorTest, public ::testing::WithParamInterface<float> {};

TEST_P(AnimatorEventTest, EventAtOneSecondOfAOneAndAHalfSecondStateIsCalledOnce) {
    const float dt = GetParam();
    world.stepFrame(dt); // the trigger below fires at the start of a frame's step
    anim.setTrigger("reload");
    // Taken before the step that fires the trigger, because that step already counts towards the
    // time in the state.
    const float entered = Time::time();
    world.stepFrame(dt);
    ASSERT_TRUE(anim.isInState(0, "Reload"));
    // Three seconds are twice the length of Reload, so a second call of its events would be seen.
    world.stepSeconds(3.f, dt);
    ASSERT_EQ(probe.count("Reload"), 1);
    EXPECT_EQ(probe.count("LockMag"), 1);
    float at = probe.calls.front().second - entered; // time within the state
    // The lower bound leaves a little room for float rounding; the upper one is strict, so the
    // event may not come a whole frame late.
    EXPECT_GE(at, 1.0f - 1e-4f);
    EXPECT_LT(at, 1.0f + dt);
    EXPECT_TRUE(anim.isInState(0, "Idle")); // left by its exit time
}

// The coarse values cover two cases: steps of 0.25 land on 1.0 exactly, while steps of 0.3 go from
// 0.9 to 1.2 and pass it without touching it.
INSTANTIATE_TEST_SUITE_P(FrameTimes, AnimatorEventTest, ::testing::Values(1.f / 60, 1.f / 30, 0.25f, 0.3f));

TEST_F(AnimatorTest, LoopingStateCallsItsEventOnEveryLoop) {
    anim.setFloat("speed", 1.f);
    world.stepFrame();
    ASSERT_TRUE(anim.isInState(0, "Walk"));
    // Walk loops once a second with its event at 0.5, so 3.2 s pass 0.5, 1.5 and 2.5 but not 3.5:
    // three calls.
    world.stepSeconds(3.2f);
    EXPECT_EQ(probe.count("Footstep"), 3);
}

TEST_F(AnimatorTest, CurrentStateLengthIsTheStatesOwn) {
    anim.crossFadeInFixedTime("Fire", 0.01f);
    EXPECT_TRUE(anim.isInState(0, "Fire")); // the fade switches at once
    EXPECT_FLOAT_EQ(anim.currentStateLength(0), 0.4f);
    // The length is asked per layer: the second layer is still in Empty Idle, untouched by the
    // fade on the first.
    EXPECT_FLOAT_EQ(anim.currentStateLength(1), 2.5f);
    world.stepFrame();
    EXPECT_FLOAT_EQ(anim.currentStateLength(0), 0.4f);
    anim.crossFadeInFixedTime("ADS Fire", 0.01f, 0);
    EXPECT_FLOAT_EQ(anim.currentStateLength(0), 0.3f);
}

TEST_F(AnimatorTest, CrossFadeRestartsTheStateAndHoldsOffTransitions) {
    anim.play("Fire", 0);
    world.stepFrames(10);
    // Fading to the state already playing starts it over, so the time of the ten frames before is
    // gone.
    anim.crossFadeInFixedTime("Fire", 0.01f);
    EXPECT_FLOAT_EQ(anim.currentStateTime(0), 0.f);

    anim.crossFadeInFixedTime("Idle", 0.5f);
    anim.setTrigger("reload");
    // The fade lasts 0.5 s. After 0.4 s it still holds the trigger back; after 0.4 + 0.2 = 0.6 s
    // it is over and the trigger, still set, has fired.
    world.stepSeconds(0.4f);
    EXPECT_TRUE(anim.isInTransition(0));
    EXPECT_TRUE(anim.isInState(0, "Idle")); // the trigger waits for the fade
    world.stepSeconds(0.2f);
    EXPECT_FALSE(anim.isInTransition(0));
    EXPECT_TRUE(anim.isInState(0, "Reload"));
}

TEST_F(AnimatorTest, ConditionsOnBoolsIntsAndFloats) {
    anim.setBool("ads", true);
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Aim"));
    world.stepFrames(3); // the any-state transition does not restart the state it leads to
    // Had the any-state transition restarted Aim in each frame, its time would have stayed near a
    // single frame.
    EXPECT_GT(anim.currentStateTime(0), 2.5f / 60);
    anim.setBool("ads", false);
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Idle"));

    // The second layer has weight 0 here and still changes state: the weight does not stop its
    // machine.
    anim.setInteger("bullets", 0);
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(1, "Hold"));
    anim.setInteger("bullets", 5);
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(1, "Empty Idle"));
}

TEST_F(AnimatorTest, LayerWeightIsReadBackAndClamped) {
    EXPECT_FLOAT_EQ(anim.getLayerWeight(1), 0.f); // as the controller gives it
    anim.setLayerWeight(1, 1.f);
    EXPECT_FLOAT_EQ(anim.getLayerWeight(1), 1.f);
    anim.setLayerWeight(1, 0.25f);
    EXPECT_FLOAT_EQ(anim.getLayerWeight(1), 0.25f);
    anim.setLayerWeight(1, 3.f);
    EXPECT_FLOAT_EQ(anim.getLayerWeight(1), 1.f);
    LogCapture log;
    anim.setLayerWeight(2, 1.f);
    EXPECT_FLOAT_EQ(anim.getLayerWeight(2), 0.f);
    // Both the write and the read of the missing layer are logged, hence two lines.
    EXPECT_EQ(log.count("layer 2"), 2);
}

TEST_F(AnimatorTest, EventsFireOnlyOnLayersWithWeight) {
    anim.setLayerWeight(0, 0.f);
    anim.setTrigger("reload");
    // Two seconds take the machine through the 1.5 s of Reload, past both event times, and back to
    // Idle; at weight 0 no event is called.
    world.stepSeconds(2.f);
    EXPECT_EQ(probe.count("Reload"), 0);
    EXPECT_TRUE(anim.isInState(0, "Idle")); // the machine itself ran
}

TEST_F(AnimatorTest, PauseHoldsTheMachine) {
    anim.setTrigger("reload");
    world.stepFrame();
    // This stops short of the event at 1.0 s, so the count of zero below shows that no event time
    // was reached during the pause.
    world.stepSeconds(0.5f);
    const float time = anim.currentStateTime(0);
    world.clock().timeScale = 0;
    // In Reload this trigger leads to Idle in the next ordinary step. With no game time passing,
    // transitions are not taken either.
    anim.setTrigger("reload");
    world.stepSeconds(5.f);
    EXPECT_TRUE(anim.isInState(0, "Reload"));
    EXPECT_FLOAT_EQ(anim.currentStateTime(0), time);
    EXPECT_EQ(probe.count("Reload"), 0);
    world.clock().timeScale = 1;
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Idle")); // the trigger set while paused fires on resuming
}

TEST_F(AnimatorTest, DeactivationPutsTheMachineBackToItsStart) {
    // The any-state transition to Aim goes first and leaves this trigger unused, so the reset has
    // a waiting trigger to clear as well.
    anim.setTrigger("reload");
    anim.setBool("ads", true);
    anim.setLayerWeight(1, 1.f);
    world.stepFrame();
    ASSERT_TRUE(anim.isInState(0, "Aim"));
    arma.setActive(false);
    // The reset happens inside the deactivation, before any further step, and brings parameters
    // and layer weights back to the controller's values.
    EXPECT_TRUE(anim.isInState(0, "Idle"));
    EXPECT_FALSE(anim.getBool("ads"));
    EXPECT_FLOAT_EQ(anim.getLayerWeight(1), 0.f);
    world.stepSeconds(1.f);
    arma.setActive(true);
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Idle")); // the trigger went with the reset

    // Disabling the component only halts the machine; unlike deactivating the object, it does not
    // clear what is set meanwhile.
    anim.setEnabled(false);
    anim.setTrigger("reload");
    world.stepSeconds(1.f);
    EXPECT_TRUE(anim.isInState(0, "Idle")); // a disabled machine does not run
    EXPECT_EQ(probe.count("Reload"), 0);
    anim.setEnabled(true);
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Reload")); // what was set while off is kept
}

TEST_F(AnimatorTest, ParameterSetByAnEarlierComponentOnActivationIsKept) {
    // The weapon's own behaviour sits before the animator and sets a trigger when shown.
    struct Shower : Behaviour {
        Animator* anim = nullptr;
        void onEnable() override {
            // The pointer is assigned only after the component has been added, so the callback has
            // to allow for null.
            if (anim) anim->setTrigger("jump");
        }
    };
    GameObject& hands = world.createObject("Manos");
    Shower& shower = hands.addComponent<Shower>();
    Animator& a = hands.addComponent<Animator>();
    a.setController(std::make_shared<AnimatorController>(weaponController()));
    shower.anim = &a;
    world.awakePending();
    // The animator resets when it is switched off. Clearing parameters on activation instead would
    // lose the trigger that the component ahead of it has just set.
    hands.setActive(false);
    hands.setActive(true);
    world.stepFrame();
    EXPECT_TRUE(a.isInState(0, "Jump"));
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndOnlyTheFiredOneConsumes) {
    anim.setTrigger("reload");
    anim.setBool("ads", true); // the any-state transition to Aim holds as well
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Aim"));
    anim.setBool("ads", false);
    // One transition is taken per step here: Idle to Aim, Aim to Idle, then Idle to Reload.
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Idle"));
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Reload")); // the trigger waited
}

TEST_F(AnimatorTest, MissingParameterIsIgnoredWithOneLinePerName) {
    LogCapture log;
    anim.setTrigger("weaponSwitchTrigger");
    anim.setTrigger("weaponSwitchTrigger");
    anim.setBool("isMoving", true);
    EXPECT_FALSE(anim.getBool("isMoving"));
    // A parameter of another type counts as missing: the value stays as it was and the name gets
    // its line.
    anim.setInteger("ads", 1); // a bool, not an int
    EXPECT_TRUE(anim.getBool("ads") == false);
    EXPECT_EQ(log.count("weaponSwitchTrigger"), 1);
    // This name was written once and read once, yet there is one line, since the notice is kept
    // per name and not per call.
    EXPECT_EQ(log.count("isMoving"), 1);
    EXPECT_EQ(log.count("'ads'"), 1);
    EXPECT_TRUE(log.contains("animator on Arma (Arma) has no trigger parameter 'weaponSwitchTrigger'",
                             LogLevel::Info));
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "Idle"));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsAnErrorLine) {
    AnimatorController c;
    c.parameters = {{"go", AnimatorParameterType::Trigger}};
    // The layer gives its name, its weight and its states. Idle does not loop and has an event at
    // time 0 that no component on the object takes.
    c.layers = {{"Base", 1.f, {{"Idle", 1.f, false, {{0.f, "Nadie"}}}}}};
    GameObject& other = world.createObject("Otro");
    Animator& a = other.addComponent<Animator>();
    a.setController(std::make_shared<AnimatorController>(c));
    LogCapture log;
    world.stepFrame();
    EXPECT_TRUE(log.contains("Nadie", LogLevel::Error));
    // These two seconds go beyond the end of the 1 s state, so a repeated event would show.
    world.stepSeconds(2.f);
    EXPECT_EQ(log.count("Nadie"), 1); // an event at time 0 fires once, on entry
}

TEST_F(AnimatorTest, EventThatSwitchesTheMachineEndsThatStep) {
    probe.switchTo = &anim;
    anim.play("Reload", 0);
    // Frames of 1.3 / 4 = 0.325 s bring the state to 0.325, 0.65, 0.975 and 1.3. The Reload
    // handler switches to Idle in the last one, and LockMag, an event of the state just left, must
    // then be dropped.
    world.stepSeconds(1.3f, 1.3f / 4); // one frame passes both 1.0 (Reload) and 1.2 (LockMag)
    EXPECT_EQ(probe.count("Reload"), 1);
    EXPECT_EQ(probe.count("LockMag"), 0);
    EXPECT_TRUE(anim.isInState(0, "Idle"));

    probe.switchTo = nullptr;
    // Turning the object off from inside the event has to end the step in the same way as
    // switching the state.
    probe.deactivateOnReload = true;
    anim.play("Reload", 0);
    world.stepSeconds(1.3f);
    EXPECT_FALSE(arma.activeSelf());
    // The probe is not cleared between the halves, so 2 means one call from each.
    EXPECT_EQ(probe.count("Reload"), 2);
    EXPECT_EQ(probe.count("LockMag"), 0);
}

TEST_F(AnimatorTest, UnknownStatesAreErrorLinesAndChangeNothing) {
    LogCapture log;
    anim.crossFadeInFixedTime("Disparo", 0.1f);
    // Fire exists only in layer 0, and layer 5 does not exist, so each of the three calls gives
    // one error line.
    anim.play("Fire", 1);
    anim.play("Fire", 5);
    EXPECT_TRUE(anim.isInState(0, "Idle"));
    EXPECT_TRUE(anim.isInState(1, "Empty Idle"));
    EXPECT_EQ(log.lines().size(), 3u);
    for (const LogLine& l : log.lines())
        EXPECT_EQ(l.level, LogLevel::Error);
}

TEST_F(AnimatorTest, FaultyControllerDataIsReportedAndLeftOut) {
    AnimatorController c;
    c.parameters = {{"go", AnimatorParameterType::Trigger}, {"n", AnimatorParameterType::Int}};
    // The last field names a start state that is not among A and B.
    AnimatorLayer l{"Base", 1.f, {{"A", 1.f}, {"B", 1.f}}, {}, "Z"};
    l.transitions = {{"A", "Nowhere", {AnimatorCondition::trigger("go")}},
                     {"A", "B", {}}, // neither a condition nor an exit time
                     {"A", "B", {AnimatorCondition::trigger("missing")}},
                     {"A", "B", {AnimatorCondition::isTrue("n")}}, // an int is not a bool
                     {"A", "B", {AnimatorCondition::trigger("go")}}};
    c.layers = {l, AnimatorLayer{"Empty"}};
    LogCapture log;
    anim.setController(std::make_shared<AnimatorController>(c));
    // The five lines are the unknown start state, the unknown target, the transition with nothing
    // to fire it, the missing parameter and the bool test of an int.
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_TRUE(anim.isInState(0, "A")); // the unknown start state falls back to the first
    // A layer without states is allowed: it adds no line and answers with an empty name and length
    // 0.
    EXPECT_EQ(anim.currentStateName(1), "");
    EXPECT_FLOAT_EQ(anim.currentStateLength(1), 0.f);
    // The dropped transition to Nowhere used this trigger too. Being left out, it cannot take the
    // trigger from the valid one to B.
    anim.setTrigger("go");
    world.stepFrame();
    EXPECT_TRUE(anim.isInState(0, "B")); // the sound transition still works
}

TEST_F(AnimatorTest, SharedControllerKeepsEachMachineApart) {
    auto shared = std::make_shared<AnimatorController>(weaponController());
    GameObject& a = world.createObject("Enemigo1");
    GameObject& b = world.createObject("Enemigo2");
    Animator& animA = a.addComponent<Animator>();
    Animator& animB = b.addComponent<Animator>();
    animA.setController(shared);
    // Both animators hold the same controller object, while current states and parameter values
    // belong to each animator.
    animB.setController(shared);
    world.awakePending();
    animA.setTrigger("reload");
    world.stepFrame();
    EXPECT_TRUE(animA.isInState(0, "Reload"));
    EXPECT_TRUE(animB.isInState(0, "Idle"));
    LogCapture log;
    animA.setBool("Attack", true);
    animB.setBool("Attack", true);
    EXPECT_EQ(log.count("Attack"), 1); // one line per controller and name
}

} // namespace

TEST(AnimatorAlphaTest, AFadingStateMovesTheImagesAlphaOverItsLengthAndKeepsItsColour) {
    World world;
    GameObject& o = world.createObject("Fundido");
    auto& image = o.addComponent<Image>();
    image.setColor({0.2f, 0.4f, 0.6f, 1.f});
    auto& anim = o.addComponent<Animator>();
    AnimatorController c;
    c.parameters = {{"Sale", AnimatorParameterType::Trigger}};
    AnimatorLayer base;
    // After the empty event list come the switch for the fade and the alpha at the state's start
    // and end, here from 1 to 0 over 0.5 s.
    base.states = {{"Opaco", 1.f, true}, {"Saliendo", 0.5f, false, {}, true, 1.f, 0.f}};
    base.transitions = {{"Opaco", "Saliendo", {AnimatorCondition::trigger("Sale")}}};
    c.layers = {base};
    anim.setController(std::make_shared<AnimatorController>(c));
    world.awakePending();
    world.stepFrames(3, 0.05f);
    EXPECT_FLOAT_EQ(image.color().a, 1.f); // a state without a fade leaves the colour alone
    anim.setTrigger("Sale");
    // The step that fires the trigger counts too: 5 * 0.05 = 0.25 s of 0.5 s gives an alpha of 1 -
    // 0.5 = 0.5.
    world.stepFrames(5, 0.05f); // half of the state's length
    EXPECT_NEAR(image.color().a, 0.5f, 1e-5f);
    world.stepFrames(20, 0.05f); // past its end: it holds
    EXPECT_FLOAT_EQ(image.color().a, 0.f);
    EXPECT_FLOAT_EQ(image.color().r, 0.2f);
    EXPECT_FLOAT_EQ(image.color().g, 0.4f);
    EXPECT_FLOAT_EQ(image.color().b, 0.6f);
}

namespace {

// A figure of two parts and a machine whose states pose it: a rise that holds its end, a
// stride played with the ground covered, and a fall entered with a fade.
class AnimatorPoseTest : public ::testing::Test {
protected:
    // Declared before the world, so it already listens during set-up and while the world is taken
    // down.
    LogCapture log;
    World world;
    GameObject& cuerpo = world.createObject("Cuerpo");
    MultiPartRenderer& figure = cuerpo.addComponent<MultiPartRenderer>();
    Animator& anim = cuerpo.addComponent<Animator>();

    // Wraps tracks into the shared constant clip that a state holds. A track names a part and
    // lists keys of time and shift, with an optional turn.
    static std::shared_ptr<const AnimationClip> clip(std::vector<PartTrack> tracks) {
        return std::make_shared<const AnimationClip>(AnimationClip{std::move(tracks)});
    }

    void SetUp() override {
        figure.setParts({{"Brazo", -1, {0, 1, 0}, {0, 0.7f, 0}, MeshShape::Capsule, {0.1f, 0.6f, 0.1f}},
                         {"Pierna", -1, {0, 0.5f, 0}, {0, 0.25f, 0}, MeshShape::Box, {0.2f, 0.5f, 0.2f}}});
        AnimatorState rise{"Sube", 1.f};
        // The arm rises from 0 to 2 within one second. The state does not loop, so the last key is
        // held afterwards.
        rise.clip = clip({{"Brazo", {{0, {0, 0, 0}}, {1, {0, 2, 0}}}}});
        AnimatorState stride{"Paso", 1.f, true};
        // With a stride length the state's time follows the distance moved: 2 units of ground make
        // one full cycle of 1 s.
        stride.strideLength = 2;
        stride.clip = clip({{"Pierna", {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1, {0, 0, 0}}}}});
        AnimatorState fall{"Cae", 1.f};
        // A single key gives the same pose at any time. Cola is not among the figure's parts,
        // which one test relies on for its log line.
        fall.clip = clip({{"Brazo", {{0, {0, -1, 0}, Quat::euler(90, 0, 0)}}}, {"Cola", {{0, {5, 5, 5}}}}});
        AnimatorController c;
        c.name = "Cuerpo";
        c.parameters = {{"cae", AnimatorParameterType::Trigger}, {"anda", AnimatorParameterType::Trigger}};
        AnimatorLayer base{"Base", 1.f, {rise, stride, fall}};
        base.transitions = {{"", "Cae", {AnimatorCondition::trigger("cae")}, false, 1, 0.2f, false},
                            {"", "Paso", {AnimatorCondition::trigger("anda")}, false, 1, 0, false}};
        c.layers = {base};
        anim.setController(std::make_shared<const AnimatorController>(c));
        world.awakePending();
    }
    // The indices follow the order in setParts: Brazo is 0 and Pierna is 1. They no longer fit
    // once a test reorders the parts.
    float arm() const { return figure.pose()[0].move.y; }
    float leg() const { return figure.pose()[1].move.x; }
};

TEST_F(AnimatorPoseTest, AClipPosesTheFigureAlongTheStatesTimeAndHoldsItsEnd) {
    world.stepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(arm(), 1, 1e-3f);
    EXPECT_EQ(leg(), 0); // no track: at rest
    // 0.5 + 1.5 = 2 s is twice the state's length, so the arm has to rest on its last key.
    world.stepSeconds(1.5f, 0.05f);
    EXPECT_FLOAT_EQ(arm(), 2);
    world.clock().timeScale = 0; // a pause holds the pose
    world.stepSeconds(1, 0.05f);
    EXPECT_FLOAT_EQ(arm(), 2);
}

TEST_F(AnimatorPoseTest, ANewStateBlendsFromThePoseOfTheMomentOverItsFade) {
    world.stepSeconds(0.5f, 0.05f); // the arm halfway up, at 1
    anim.setTrigger("cae");
    // The switching step does not move the blend on, so the fade of 0.2 s runs over the next
    // steps: half after 0.1 s, complete after 0.2 s.
    world.stepFrame(0.05f); // switched: still the pose it had
    EXPECT_TRUE(anim.isInState(0, "Cae"));
    EXPECT_NEAR(arm(), 1, 1e-3f);
    world.stepSeconds(0.1f, 0.05f); // half the fade: halfway to -1
    EXPECT_NEAR(arm(), 0, 1e-3f);
    // Turns are blended along with shifts: halfway from no turn to 90 degrees is 45.
    EXPECT_NEAR(Quat::angle(figure.pose()[0].turn, Quat::identity()), 45, 0.5f);
    world.stepSeconds(0.1f, 0.05f);
    EXPECT_FLOAT_EQ(arm(), -1);
    // A part the figure lacks is said once and left out.
    EXPECT_EQ(log.count("moves part 'Cola', which the figure does not have"), 1);

    // Shown again, it starts afresh in its start state's pose.
    cuerpo.setActive(false);
    // Read while the object is still off: deactivation alone has put back the start state's pose
    // at time 0.
    EXPECT_FLOAT_EQ(arm(), 0);
    EXPECT_EQ(Quat::angle(figure.pose()[0].turn, Quat::identity()), 0);
}

TEST_F(AnimatorPoseTest, AFigureGivenNewPartsHasThemFoundByNameAgain) {
    world.stepFrame(0.05f);
    // The order is swapped, so an index remembered from before would now move the leg. The track
    // has to find Brazo at index 1.
    figure.setParts({{"Pierna", -1, {0, 0.5f, 0}, {0, 0.25f, 0}, MeshShape::Box, {0.2f, 0.5f, 0.2f}},
                     {"Brazo", -1, {0, 1, 0}, {0, 0.7f, 0}, MeshShape::Capsule, {0.1f, 0.6f, 0.1f}}});
    world.stepSeconds(0.45f, 0.05f);
    EXPECT_NEAR(figure.pose()[1].move.y, 1, 1e-3f);
    EXPECT_EQ(figure.pose()[0].move, Vec3::zero());
}

TEST_F(AnimatorPoseTest, AStrideStatePlaysWithTheGroundCoveredNotTheClock) {
    anim.setTrigger("anda");
    world.stepFrame(0.05f);
    world.stepSeconds(1, 0.05f); // standing still
    EXPECT_EQ(leg(), 0);
    EXPECT_EQ(anim.currentStateTime(0), 0);
    for (int i = 0; i < 10; ++i) { // half a stride: 1 unit over half a second
        // The ground step is the root of 0.06² + 0.08², which is 0.1; the climb of 0.5 does not
        // count. Ten such steps make 1 unit, half of the stride length 2, so the state reaches 0.5
        // s and the leg its middle key at 1.
        cuerpo.transform().translate({0.06f, 0.5f, 0.08f});
        world.stepFrame(0.05f);
    }
    EXPECT_NEAR(anim.currentStateTime(0), 0.5f, 1e-3f);
    EXPECT_NEAR(leg(), 1, 1e-3f);
    // Taken as walking, this jump of nearly 40 units would add almost twenty strides; a move that
    // large in one frame leaves the state's time alone.
    cuerpo.transform().setPosition({40, 0, 0}); // placed elsewhere: no step
    world.stepFrame(0.05f);
    EXPECT_NEAR(anim.currentStateTime(0), 0.5f, 1e-3f);
}

TEST(AnimatorPoseFreeTest, AMachineWithoutClipsLeavesTheFigureAlone) {
    World world;
    GameObject& o = world.createObject("Burro");
    auto& figure = o.addComponent<MultiPartRenderer>();
    figure.setParts({{"Cabeza", -1, {0, 1, 0}, {0, 1, 0}, MeshShape::Sphere, {0.3f, 0.3f, 0.3f}}});
    auto& anim = o.addComponent<Animator>();
    AnimatorController c;
    c.layers = {{"Base", 1.f, {{"Baila", 1.f, true}}}};
    anim.setController(std::make_shared<const AnimatorController>(c));
    world.awakePending();
    // This shift is written by hand and has to survive a second of stepping, since the only state
    // has no clip and nothing to pose.
    figure.pose()[0].move = {0, 0.3f, 0};
    world.stepSeconds(1, 0.05f);
    EXPECT_FLOAT_EQ(figure.pose()[0].move.y, 0.3f);
}

} // namespace
