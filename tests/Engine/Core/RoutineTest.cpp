// Timed routines: when their steps run, what ends them, and that ending one destroys its frame.
#include <stdexcept>

#include "CoreFixture.h"

namespace coretest {
namespace {
using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using engine::World;

// Reads the frame counter at the moment of the call, so the begin and end lines of a routine can
// carry different numbers.
std::string frameNo() {
    return "#" + std::to_string(engine::Time::frameCount());
}

// The name is taken by value because the routine outlives the call that made it: its frame keeps a
// copy across the wait. The guard adds "gone" whenever the frame is destroyed, so "gone" without
// "ends" means the routine was cut off during its wait.
Routine waitGame(std::string name, double seconds) {
    Guard guard{name};
    trace().push_back(name + " begins " + frameNo());
    co_await WaitSeconds{seconds};
    trace().push_back(name + " ends " + frameNo());
}

// It has no guard, so its end leaves one line in the trace and no "gone".
Routine waitReal(std::string name, double seconds) {
    trace().push_back(name + " begins");
    co_await WaitRealSeconds{seconds};
    trace().push_back(name + " ends");
}

// Three objects at the top level, A, B and P, with C below P, each with a probe. The callbacks
// that come every frame are muted, so that the traces hold little beyond routine steps and changes
// of state.
class RoutineTest : public CoreTest {
protected:
    void SetUp() override {
        load([&](World& w) {
            for (const char* name : {"A", "B"})
                probe(w.createObject(name), name).mute = {"fixed", "update", "late"};
            GameObject& p = w.createObject("P");
            probe(p, "P").mute = {"fixed", "update", "late"};
            probe(w.createObject("C", &p), "C").mute = {"fixed", "update", "late"};
        });
        // Throws away the lines from loading. Some tests call SetUp again for each case, and rely
        // on this to begin with both a new scene and an empty trace.
        drain();
    }
};

// "r 1" is in the trace before any frame is stepped, and each frame after that adds one step. An
// id of 0 is what a refused start returns, so a real routine must have another.
TEST_F(RoutineTest, FirstStepRunsBeforeStartRoutineReturns) {
    Probe& a = probeOf("A");
    engine::RoutineId id = a.startRoutine(everyFrame("r"));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(drain(), Seq{"r 1"});
    EXPECT_EQ(a.runningRoutineCount(), 1);
    stepFrame();
    stepFrame();
    EXPECT_EQ(drain(), (Seq{"r 2", "r 3"}));
}

// The wait ends in the first frame in which the time has been reached. With frames of 0.3 s, one
// frame gives 0.3, which is short of 0.5, and the second gives 0.6: two frames. With frames of
// 1/60 s it must be 30, so rounding may not cost an extra frame. Within the frame, routines resume
// after the update of every object and before the first late update.
TEST_F(RoutineTest, WaitResumesInTheFirstFrameItIsUpAfterEveryFrameStep) {
    struct Case {
        float dt;
        unsigned long long framesLater; // than the frame whose start callbacks began the wait
    } cases[] = {{0.1f, 5}, {1.f / 60.f, 30}, {0.02f, 25}, {0.125f, 4}, {0.3f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        dt = c.dt;
        load([&](World& w) {
            probe(w.createObject("A"), "A").then["start"] = [](Probe& p) {
                p.startRoutine(waitGame("r", 0.5));
            };
            probe(w.createObject("B"), "B");
        });
        // How many fixed steps fall in a frame depends on its length, so their lines would differ
        // from case to case. Update and late stay audible here, since the expected order is built
        // from them.
        probeOf("A").mute = probeOf("B").mute = {"fixed"};
        // Worked out before any stepping, while the counter still shows the frame in which the
        // wait began.
        std::string ends = "r ends #" + std::to_string(engine::Time::frameCount() + c.framesLater);
        Seq frame;
        // Keeps the lines of the one frame in which the routine ended. The limit leaves room for
        // the longest case, 30 frames, and stops the loop if the routine does not end; frame is
        // then empty and the comparison fails.
        for (int f = 2; f <= 40 && frame.empty(); ++f) {
            drain();
            stepFrame();
            Seq seen = drain();
            if (std::find(seen.begin(), seen.end(), "r gone") != seen.end()) frame = seen;
        }
        EXPECT_EQ(frame, (Seq{"A.update", "B.update", ends, "r gone", "A.late", "B.late"}));
    }
}

// Game waits, delayed destruction and fixed steps all follow game time, so two seconds at speed
// zero move none of them, and the full 0.5 s is still to wait afterwards. The real wait runs out
// in the meantime.
TEST_F(RoutineTest, GameTimeStandsStillAtSpeedZeroWhileRealTimeGoesOn) {
    Probe& a = probeOf("A");
    // Makes the fixed steps of A visible again: none may appear at speed zero, and 25 must appear
    // in the half second after it, one per 0.02 s.
    a.mute.erase("fixed");
    // A Ref can still be asked after its object is destroyed, and is then false; a plain reference
    // would dangle.
    engine::Ref<GameObject> doomed(GameObject::find("B"));
    a.startRoutine(waitGame("game", 0.5));
    a.startRoutine(waitReal("real", 0.5));
    engine::destroy(*doomed, 0.5f);
    engine::Time::setTimeScale(0.f);
    double gameTime = world.clock().gameTime;
    drain();

    stepSeconds(2.f);
    EXPECT_EQ(drain(), (Seq{"real ends"}));
    EXPECT_TRUE(doomed);
    EXPECT_EQ(world.clock().gameTime, gameTime);
    EXPECT_EQ(engine::Time::deltaTime(), 0.f);
    EXPECT_EQ(engine::Time::unscaledDeltaTime(), dt);

    engine::Time::setTimeScale(1.f);
    stepSeconds(0.5f);
    Seq after = drain();
    EXPECT_EQ(std::count(after.begin(), after.end(), "A.fixed"), 25);
    // Frame 126 is the first frame from loading, 100 frames of 0.02 s at speed zero and 25 more at
    // normal speed.
    EXPECT_EQ(std::count(after.begin(), after.end(), "game ends #126"), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "B.destroy"), 1);
    EXPECT_FALSE(doomed);
}

// Deactivating an object, or one above it, destroys the routine frames within the call. Destroying
// the object waits for the end of the frame, so its routine gets one more step, "c 2", before
// disable, "gone" and destroy follow in that order. Disabling the behaviour alone leaves its
// routine running.
TEST_F(RoutineTest, DeactivationEndsTheRoutinesBelowTheObjectAndDestroysTheirFrames) {
    struct Case {
        const char* name;
        std::function<void(World&)> act;
        Seq atOnce, nextFrame;
    };
    const Case cases[] = {
        {"parent deactivated",
         [](World& w) { w.findIncludingInactive("P")->setActive(false); },
         {"P.disable", "C.disable", "c gone"},
         {"a 2"}},
        {"object deactivated",
         [](World& w) { w.findIncludingInactive("C")->setActive(false); },
         {"C.disable", "c gone"},
         {"a 2"}},
        {"object destroyed",
         [](World& w) { engine::destroy(*w.findIncludingInactive("C")); },
         {},
         {"a 2", "c 2", "C.disable", "c gone", "C.destroy"}},
        {"behaviour disabled: the routine goes on",
         [](World& w) { w.findIncludingInactive("C")->getComponent<Probe>()->setEnabled(false); },
         {"C.disable"},
         {"a 2", "c 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes the scene for good, so each begins with a new one.
        SetUp();
        probeOf("A").startRoutine(everyFrame("a"));
        Probe& child = probeOf("C");
        child.startRoutine(everyFrame("c"));
        drain();
        c.act(world);
        EXPECT_EQ(drain(), c.atOnce);
        stepFrame();
        EXPECT_EQ(drain(), c.nextFrame);
        // Coming back does not bring an ended routine back.
        world.findIncludingInactive("P")->setActive(true);
        // In the case that destroys C it is no longer there, hence the check.
        if (GameObject* o = world.findIncludingInactive("C")) o->setActive(true);
        drain();
        stepFrame();
        Seq later = drain();
        // Only the disabled behaviour has "c 2" as the last line of its next frame, and only there
        // may the routine get as far as "c 3". In the other cases it has ended, and activating the
        // objects again must not revive it.
        EXPECT_EQ(std::count(later.begin(), later.end(), "c 3"), c.nextFrame.back() == "c 2" ? 1 : 0);
    }
}

// The frame cannot be destroyed while its own code is running, so setActive returns into the
// routine, which goes on to its next co_await and ends there. The last line must therefore not
// appear in a trace.
Routine deactivateOwnObject(Probe& owner, bool atFirstStep) {
    Guard guard{"r"};
    if (!atFirstStep) co_await NextFrame{};
    trace().push_back("r deactivates");
    owner.gameObject().setActive(false);
    trace().push_back("r runs to its next wait");
    co_await NextFrame{};
    trace().push_back("r resumed after its object went");
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    // The first step runs inside startRoutine, the later ones while the frame resumes its
    // routines. Both ways must cope with a routine whose object goes inactive under it.
    for (bool atFirstStep : {true, false}) {
        SCOPED_TRACE(atFirstStep ? "in its first step" : "after a wait");
        SetUp();
        Probe& a = probeOf("A");
        a.startRoutine(deactivateOwnObject(a, atFirstStep));
        if (!atFirstStep) stepFrame();
        // The disable callback runs within setActive, between the two lines of the routine, while
        // "r gone" has to wait for the co_await.
        EXPECT_EQ(drain(), (Seq{"r deactivates", "A.disable", "r runs to its next wait", "r gone"}));
        EXPECT_EQ(a.runningRoutineCount(), 0);
        a.gameObject().setActive(true);
        stepFrames(2);
        EXPECT_EQ(drain(), Seq{"A.enable"});
    }
}

// Stops a set of routines that it belongs to itself. Its last line would show that it had been
// resumed after that.
Routine stopsAll(Probe& owner) {
    Guard guard{"s"};
    co_await NextFrame{};
    trace().push_back("s stops all");
    owner.stopAllRoutines();
    trace().push_back("s runs to its next wait");
    co_await NextFrame{};
    trace().push_back("s resumed after stop-all");
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheBehaviourOnly) {
    Probe& a = probeOf("A");
    Probe& b = probeOf("B");
    engine::RoutineId first = a.startRoutine(everyFrame("a1"));
    a.startRoutine(everyFrame("a2"));
    b.startRoutine(everyFrame("b"));
    a.stopRoutine(first);
    // Stopping by id destroys that one frame at once and leaves a2 alone.
    EXPECT_EQ(drain(), (Seq{"a1 1", "a2 1", "b 1", "a1 gone"}));
    EXPECT_EQ(a.runningRoutineCount(), 1);

    a.stopAllRoutines();
    EXPECT_EQ(drain(), Seq{"a2 gone"});
    EXPECT_EQ(a.runningRoutineCount(), 0);
    EXPECT_EQ(b.runningRoutineCount(), 1);

    // From inside one of them: the others go at once, the caller at its next wait.
    a.startRoutine(stopsAll(a));
    a.startRoutine(everyFrame("a3"));
    stepFrame();
    // Routines resume in the order they were started: b, then s, then a3. So b takes its step
    // first, and a3 is destroyed by s before its second step comes up. "a3 1" stands in front
    // because it was written at the start, before the frame.
    EXPECT_EQ(drain(), (Seq{"a3 1", "b 2", "s stops all", "a3 gone", "s runs to its next wait", "s gone"}));
    stepFrame();
    EXPECT_EQ(drain(), Seq{"b 3"});
}

Routine inner(std::string name) {
    trace().push_back(name + " 1");
    co_await NextFrame{};
    trace().push_back(name + " 2");
}

// Starts one routine in its first step, inside startRoutine, and another while the frame is
// resuming routines, which adds to the running ones in the middle of that pass.
Routine outer(Probe& owner) {
    trace().push_back("outer 1");
    owner.startRoutine(inner("inner"));
    trace().push_back("outer 1 again");
    co_await NextFrame{};
    trace().push_back("outer 2");
    owner.startRoutine(inner("late inner"));
    co_await NextFrame{};
    trace().push_back("outer 3");
}

TEST_F(RoutineTest, RoutineMayStartAnother) {
    Probe& a = probeOf("A");
    a.startRoutine(outer(a));
    // The inner first step runs to its wait before outer goes on, as with a plain function call.
    EXPECT_EQ(drain(), (Seq{"outer 1", "inner 1", "outer 1 again"}));
    EXPECT_EQ(a.runningRoutineCount(), 2);
    stepFrame();
    // One started while routines resume waits for the next frame like any other.
    EXPECT_EQ(drain(), (Seq{"outer 2", "late inner 1", "inner 2"}));
    stepFrame();
    EXPECT_EQ(drain(), (Seq{"outer 3", "late inner 2"}));
    EXPECT_EQ(a.runningRoutineCount(), 0);
}

// An object counts as inactive here if it was switched off itself, if one above it is, or if it
// has been marked for destruction, even though it still exists. Each time the start returns 0 and
// no step of the routine runs.
TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAnErrorAndStartsNothing) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> make; // what makes B unfit
    } cases[] = {
        {"deactivated", [](GameObject& o) { o.setActive(false); }},
        {"below an inactive parent",
         [](GameObject& o) {
             // Looked up before it is switched off, because find passes over inactive objects.
             GameObject& parent = *GameObject::find("P");
             o.transform().setParent(&parent.transform());
             parent.setActive(false);
         }},
        {"destroyed this frame", [](GameObject& o) { engine::destroy(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        GameObject& b = *GameObject::find("B");
        c.make(b);
        drain();
        // What made B unfit may have left lines of its own; only those from the start below are to
        // be compared.
        log.clear();
        Probe& p = *b.getComponent<Probe>();
        EXPECT_EQ(p.startRoutine(everyFrame("r")), 0u);
        EXPECT_EQ(p.runningRoutineCount(), 0);
        EXPECT_EQ(errors(), Seq{"cannot start a routine on B: the object is inactive"});
        // In the last case this frame destroys B together with its probe, so p is not used from
        // here on.
        stepFrame();
        Seq seen = drain();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "r 1"), 0);
    }

    // Never brought to life: built inactive in the scene.
    load([&](World& w) {
        GameObject& o = w.createObject("Asleep");
        probe(o, "Asleep");
        o.setActive(false);
    });
    log.clear();
    EXPECT_EQ(probeOf("Asleep").startRoutine(everyFrame("r")), 0u);
    EXPECT_EQ(errors(), Seq{"cannot start a routine on Asleep: the object is inactive"});
}

// The guard shows that the exception unwinds the routine's own locals as well.
Routine throwsAtSecondStep() {
    Guard guard{"t"};
    co_await NextFrame{};
    throw std::runtime_error("out of cheese");
}

// The exception goes no further than the routine: stepFrame returns normally, its text ends up in
// an error line, and the routine no longer counts as running.
TEST_F(RoutineTest, RoutineThatThrowsIsLoggedAndEnds) {
    Probe& a = probeOf("A");
    a.startRoutine(throwsAtSecondStep());
    stepFrame();
    EXPECT_EQ(drain(), Seq{"t gone"});
    EXPECT_EQ(errors(), Seq{"a timed routine failed: out of cheese"});
    EXPECT_EQ(a.runningRoutineCount(), 0);
}

// The world goes at the end of the inner block, long before the wait of 10 s is up. The probe is
// disabled first, then the routine's frame is destroyed, then the probe, so locals in the frame
// can still use their owner while they are cleaned up.
TEST_F(RoutineTest, DestroyingTheWorldEndsRunningRoutines) {
    {
        World inner;
        inner.registerScene("S", 0,
                            [](World& w) { w.createObject("O").addComponent<Probe>("O").mute = {"update"}; });
        inner.loadScene("S");
        inner.stepFrame();
        inner.find("O")->getComponent<Probe>()->startRoutine(waitGame("w", 10));
        drain();
    }
    EXPECT_EQ(drain(), (Seq{"O.disable", "w gone", "O.destroy"}));
}

// Its guard starts a follow-up routine on the owner when the frame goes, however it goes.
struct FollowUp {
    Probe* owner;
    // Runs whenever the frame is destroyed: at the end of the routine, by a stop or with the
    // object. On an inactive owner a start would be refused with an error line, hence the check.
    // The owner has to outlive the frame.
    ~FollowUp() {
        if (owner->gameObject().activeInHierarchy()) owner->startRoutine(inner("follow-up"));
    }
};

// One frame after its start it stands at the second wait. Stepped from there, it either stops all,
// itself included, and ends at the third wait, or it needs one more frame to run to its end.
Routine withFollowUp(Probe& owner, bool stopsAllItself) {
    FollowUp followUp{&owner};
    co_await NextFrame{};
    co_await NextFrame{};
    if (stopsAllItself) owner.stopAllRoutines();
    co_await NextFrame{};
}

// The follow-up starts while the list of routines is being changed by the ending of another. It
// must survive even a stop-all that is still under way, since that covers only the routines there
// when it was called.
TEST(RoutineClearUp, MayStartARoutineWhileItsOwnIsEnding) {
    struct Case {
        const char* name;
        std::function<void(World&, Probe&, engine::RoutineId)> end;
    } cases[] = {
        {"stopped by id", [](World&, Probe& p, engine::RoutineId id) { p.stopRoutine(id); }},
        {"stop-all from outside", [](World&, Probe& p, engine::RoutineId) { p.stopAllRoutines(); }},
        {"stop-all from inside", [](World& w, Probe&, engine::RoutineId) { w.stepFrame(); }},
        {"run to its end", [](World& w, Probe&, engine::RoutineId) { w.stepFrames(2); }},
    };
    for (const Case& c : cases) {
        // A fresh world each time, so that one of these counts makes the follow-up grow the list.
        for (int running = 0; running <= 17; ++running) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(running) + " running");
            World world;
            world.registerScene("S", 0, [](World& w) {
                w.createObject("A").addComponent<Probe>("A").mute = {"fixed", "update", "late"};
                w.createObject("B").addComponent<Probe>("B").mute = {"fixed", "update", "late"};
            });
            world.loadScene("S");
            world.stepFrame();
            Probe& a = *world.find("A")->getComponent<Probe>();
            Probe& b = *world.find("B")->getComponent<Probe>();
            // Half of them before and half after, so that the ending one stands amid the others.
            for (int i = 0; i < running / 2; ++i)
                b.startRoutine(everyFrame("filler"));
            // The flag is set for one case only, the one where the routine has to make the call
            // itself; the others end it through their own function.
            engine::RoutineId id =
                a.startRoutine(withFollowUp(a, std::string(c.name) == "stop-all from inside"));
            for (int i = running / 2; i < running; ++i)
                b.startRoutine(everyFrame("filler"));
            // Brings the routine to its second wait, the point from which the numbers of frames in
            // the cases are counted.
            world.stepFrame();
            trace().clear();
            c.end(world, a, id);
            EXPECT_EQ(std::count(trace().begin(), trace().end(), "follow-up 1"), 1);
            // The fillers belong to b, so the one routine left on a is the follow-up.
            EXPECT_EQ(a.runningRoutineCount(), 1);
            world.stepFrame();
            // It was not only started but kept properly: it resumes in the next frame, and just
            // once.
            EXPECT_EQ(std::count(trace().begin(), trace().end(), "follow-up 2"), 1);
        }
    }
}

} // namespace
} // namespace coretest
