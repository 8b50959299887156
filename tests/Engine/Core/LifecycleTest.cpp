// The order of a behaviour's callbacks: creation, enable, start, the frame steps, disable and
// destruction, at scene loads, activations, instantiation and removal.
#include "CoreFixture.h"

namespace coretest {
namespace {
using engine::GameObject;
using engine::Ref;
using engine::World;

// Has the same type as Probe::mute, transparent comparison included, so it can be assigned to it
// directly. Muted callbacks still run their `then` actions.
const std::set<std::string, std::less<>> kFrameSteps = {"fixed", "update", "late"};

TEST_F(CoreTest, SceneLoadRunsEveryCreationBeforeAnyStartWithTheLoadedNotificationBetween) {
    bool aSawLaterObjects = false;
    load([&](World& w) {
        // The action runs from Probe::note, right after "A.awake" is logged and before any other
        // object has been created in the callback sense.
        probe(w.createObject("A"), "A").then["awake"] = [&](Probe&) {
            // The whole scene is built before the first creation callback.
            aSawLaterObjects = GameObject::find("C") && GameObject::find("B");
        };
        GameObject& b = w.createObject("B");
        probe(b, "B");
        probe(w.createObject("C", &b), "C");
        GameObject& d = w.createObject("D");
        probe(d, "D");
        // D is switched off while the scene is being built, so none of its callbacks appear in the
        // expected sequence.
        d.setActive(false);
    });
    EXPECT_TRUE(aSawLaterObjects);
    // Creation and enable of all, then the notification, then the starts, then the frame steps.
    EXPECT_EQ(
        drain(),
        (Seq{"A.awake",       "A.enable",      "B.awake",  "B.enable", "C.awake", "C.enable", "A.loaded Test",
             "B.loaded Test", "C.loaded Test", "A.start",  "B.start",  "C.start", "A.fixed",  "B.fixed",
             "C.fixed",       "A.update",      "B.update", "C.update", "A.late",  "B.late",   "C.late"}));
}

// What one behaviour does to another, or to the scene, while the scene is loading.
TEST_F(CoreTest, CallbacksThatChangeTheSceneWhileItLoads) {
    // Each case acts once from A's callback `when`; loadFrame is the trace of the frame that loads
    // the scene and nextFrame that of the one after, both without the muted frame steps.
    struct Case {
        const char* name;
        const char* when; // A's callback that acts
        std::function<void(World&)> act;
        Seq loadFrame, nextFrame;
    };
    // S wakes inside A's awake, so its lines fall between A.awake and A.enable. It is therefore
    // enabled before A and starts first, although the loaded notification reaches it last.
    engine::Template spawn{"S", [&](GameObject& root) { probe(root, "S").mute = kFrameSteps; }};
    const Case cases[] = {
        {"B deactivated before its creation",
         "awake",
         [](World& w) { w.find("B")->setActive(false); },
         {"A.awake", "A.enable", "A.loaded Test", "A.start"},
         {}},
        {"B deactivated before its start",
         "start",
         [](World& w) { w.find("B")->setActive(false); },
         {"A.awake", "A.enable", "B.awake", "B.enable", "A.loaded Test", "B.loaded Test", "A.start",
          "B.disable"},
         {}},
        {"B destroyed before its creation: it never comes to life",
         "awake",
         [](World& w) { engine::destroy(*w.find("B")); },
         {"A.awake", "A.enable", "A.loaded Test", "A.start"},
         {}},
        {"S instantiated in A's creation",
         "awake",
         [&](World& w) { w.instantiate(spawn, {}, {}); },
         {"A.awake", "S.awake", "S.enable", "A.enable", "B.awake", "B.enable", "A.loaded Test",
          "B.loaded Test", "S.loaded Test", "S.start", "A.start", "B.start"},
         {}},
        {"the scene loaded again from A's creation",
         "awake",
         [](World& w) { w.loadScene("Test"); },
         {"A.awake", "A.enable", "B.awake", "B.enable", "A.loaded Test", "B.loaded Test", "A.start",
          "B.start"},
         {"A.disable", "A.destroy", "B.disable", "B.destroy", "A.awake", "A.enable", "B.awake", "B.enable",
          "A.loaded Test", "B.loaded Test", "A.start", "B.start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool acted = false;
        load([&](World& w) {
            Probe& a = probe(w.createObject("A"), "A");
            a.mute = kFrameSteps;
            a.then[c.when] = [&](Probe&) {
                // `acted` lives outside the builder because the reload case builds the scene
                // twice: without it, the second A would ask for another load from its own awake,
                // and so on at each load.
                if (!std::exchange(acted, true)) c.act(world);
            };
            probe(w.createObject("B"), "B").mute = kFrameSteps;
        });
        EXPECT_EQ(drain(), c.loadFrame);
        stepFrame();
        EXPECT_EQ(drain(), c.nextFrame);
        // The actions capture `acted` and `c` by reference, which end with this iteration, so they
        // are dropped before the old scene is torn down.
        for (const auto& o : world.objects())
            if (auto* p = o->getComponent<Probe>()) p->then.clear();
        // An empty scene takes A and B away now, and the drain discards their disable and destroy
        // lines, which would otherwise open the next case's trace.
        load([](World&) {});
        drain();
    }
}

TEST_F(CoreTest, InactiveObjectIsCreatedAndStartedAtItsFirstActivationAndEnabledAtEvery) {
    load([&](World& w) {
        GameObject& p = w.createObject("P");
        probe(p, "P");
        probe(w.createObject("Q", &p), "Q");
        GameObject& r = w.createObject("R", &p); // off on its own: stays asleep with P
        probe(r, "R");
        r.setActive(false);
        p.setActive(false);
    });
    stepFrames(3);
    EXPECT_EQ(drain(), Seq{});

    GameObject& p = *world.findIncludingInactive("P");
    p.setActive(true); // creation and enable happen inside the call
    EXPECT_EQ(drain(), (Seq{"P.awake", "P.enable", "Q.awake", "Q.enable"}));
    // Activation only wakes and enables; the starts wait for the next frame, where they come ahead
    // of its physics step.
    stepFrame();
    EXPECT_EQ(drain(),
              (Seq{"P.start", "Q.start", "P.fixed", "Q.fixed", "P.update", "Q.update", "P.late", "Q.late"}));

    p.setActive(false);
    EXPECT_EQ(drain(), (Seq{"P.disable", "Q.disable"}));
    stepFrame();
    EXPECT_EQ(drain(), Seq{});

    // The second activation gives enable alone: awake and start happen once in a behaviour's life.
    p.setActive(true);
    EXPECT_EQ(drain(), (Seq{"P.enable", "Q.enable"}));
    stepFrame();
    EXPECT_EQ(drain(), (Seq{"P.fixed", "Q.fixed", "P.update", "Q.update", "P.late", "Q.late"}));

    // P is active by now, so R's own switch was the last thing keeping it asleep, and its awake
    // comes here for the first time.
    world.findIncludingInactive("R")->setActive(true);
    EXPECT_EQ(drain(), (Seq{"R.awake", "R.enable"}));
}

TEST_F(CoreTest, DisabledBehaviourIsCreatedButStartsOnlyOnceEnabled) {
    // Awake depends on the object being active, not on the behaviour being enabled, so A.awake is
    // logged while enable and start are held back.
    load([&](World& w) { probe(w.createObject("A"), "A").setEnabled(false); });
    stepFrame();
    EXPECT_EQ(drain(), (Seq{"A.awake"}));

    Probe& a = probeOf("A");
    a.setEnabled(true);
    EXPECT_EQ(drain(), (Seq{"A.enable"}));
    stepFrame();
    EXPECT_EQ(drain(), (Seq{"A.start", "A.fixed", "A.update", "A.late"}));

    a.setEnabled(false);
    // Repeating the current state does nothing: the trace below has a single disable and a single
    // enable, and no second start.
    a.setEnabled(false);
    stepFrame();
    a.setEnabled(true);
    a.setEnabled(true);
    stepFrame();
    EXPECT_EQ(drain(), (Seq{"A.disable", "A.enable", "A.fixed", "A.update", "A.late"}));
}

// A behaviour that comes to life in one step of a frame: where its start and first steps fall.
TEST_F(CoreTest, StartComesBeforeTheFirstPhysicsStepAndFrameStep) {
    struct Case {
        const char* step;   // the callback of A during which S comes to life
        bool instantiate;   // or else S, built inactive, is activated
        Seq frame2, frame3; // what the trace holds after frames 2 and 3
    };
    // When S comes to life in update or late, the frame's starts are already past, so it starts at
    // the head of the next frame and takes part in all of its steps.
    const Seq later = {"S.start", "A.fixed", "S.fixed", "A.update", "S.update", "A.late", "S.late"};
    // When S comes to life in the physics step, it starts before this frame's update. It misses
    // only the physics step under way and gets its first one in the next frame.
    const Seq sameFrame = {"A.fixed",  "S.awake",  "S.enable", "S.start",
                           "A.update", "S.update", "A.late",   "S.late"};
    const Seq both = {"A.fixed", "S.fixed", "A.update", "S.update", "A.late", "S.late"};
    const Case cases[] = {
        {"fixed", true, sameFrame, both},
        {"fixed", false, sameFrame, both},
        {"update", true, {"A.fixed", "A.update", "S.awake", "S.enable", "A.late"}, later},
        {"update", false, {"A.fixed", "A.update", "S.awake", "S.enable", "A.late"}, later},
        {"late", true, {"A.fixed", "A.update", "A.late", "S.awake", "S.enable"}, later},
        {"late", false, {"A.fixed", "A.update", "A.late", "S.awake", "S.enable"}, later},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.instantiate ? " instantiate" : " activate"));
        engine::Template spawn{"S", [&](GameObject& root) { probe(root, "S"); }};
        load([&](World& w) {
            probe(w.createObject("A"), "A");
            if (!c.instantiate) {
                GameObject& s = w.createObject("S");
                probe(s, "S");
                s.setActive(false);
            }
        });
        Probe& a = probeOf("A");
        a.then[c.step] = [&](Probe& self) {
            // Makes the action fire once. Erasing it while it runs is fine because Probe::note
            // calls a copy. The erase comes first so that the case acts in frame 2 only and frame
            // 3 shows the plain sequence.
            self.then.erase(c.step);
            if (c.instantiate)
                world.instantiate(spawn, engine::Vec3{}, engine::Quat{});
            else
                world.findIncludingInactive("S")->setActive(true);
        };
        // Discards the load frame, along with the disable and destroy lines of the previous case's
        // scene.
        drain();
        stepFrame();
        EXPECT_EQ(drain(), c.frame2);
        stepFrame();
        EXPECT_EQ(drain(), c.frame3);
        a.then.clear();
    }
}

TEST_F(CoreTest, InstantiatePlacesTheCopyBeforeItsCreationCallbacks) {
    load([](World&) {});
    GameObject& parent = object("Parent");
    stepFrame();
    // The parent stands away from the origin so that the two readings of the position differ:
    // taken as an offset from the parent, {1, 2, 3} would put the copy at x = 11 instead of 1.
    parent.transform().setPosition({10, 0, 0});
    engine::Vec3 seenAtAwake{};
    engine::Template t{"Crate", [&](GameObject& root) {
                           probe(root, "Crate").then["awake"] = [&](Probe& p) {
                               seenAtAwake = p.transform().position();
                           };
                           // The child is created under the root while the template is being
                           // built, so it is part of the copy and wakes after its parent's awake
                           // and enable.
                           probe(object("Lid", &root), "Lid");
                       }};
    GameObject* copy = world.instantiate(t, {1, 2, 3}, engine::Quat::euler(0, 90, 0), &parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(drain(), (Seq{"Crate.awake", "Crate.enable", "Lid.awake", "Lid.enable"}));
    EXPECT_EQ(seenAtAwake, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(copy->name(), "Crate");
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_NE(copy->findChild("Lid"), nullptr);

    // A template without a build function gives a null result and an error line naming it, rather
    // than an empty object.
    EXPECT_EQ(world.instantiate(engine::Template{"Nothing", {}}, {}, {}), nullptr);
    EXPECT_EQ(errors(), Seq{"instantiate: empty template Nothing"});
}

TEST_F(CoreTest, DestructionTakesEffectAtTheEndOfTheFrameWithDisableFirst) {
    load([&](World& w) {
        probe(w.createObject("A"), "A");
        GameObject& b = w.createObject("B");
        probe(b, "B");
        probe(w.createObject("C", &b), "C");
    });
    for (const char* name : {"A", "B", "C"})
        probeOf(name).mute = kFrameSteps;
    GameObject& b = *GameObject::find("B");
    GameObject& c = *GameObject::find("C");
    // Refs become empty when their object is removed, while `b` and `c` would dangle; after the
    // frame the test looks only through the Refs and by name.
    Ref<GameObject> refB(b), refC(c);
    Ref<Probe> refProbeC(c.getComponent<Probe>());
    bool stayedUntilLate = false;

    probeOf("A").then["update"] = [&](Probe& self) {
        self.then.erase("update");
        engine::destroy(b);
        engine::destroy(c); // already going with its parent: its callbacks still run once
        engine::destroy(b);
    };
    // Late update comes after the update that asked for the destruction: C already reports itself
    // destroyed, but it still gets its callback, still hangs under B and can still be reached
    // through its Ref.
    probeOf("C").then["late"] = [&](Probe& self) {
        stayedUntilLate =
            refB && refC && self.gameObject().isDestroyed() && self.transform().parent() == &b.transform();
    };
    drain();
    stepFrame();
    EXPECT_TRUE(stayedUntilLate);
    // All disables come before any destroy, parent before child in both rounds, so every onDestroy
    // runs when the whole group is already disabled.
    EXPECT_EQ(drain(), (Seq{"B.disable", "C.disable", "B.destroy", "C.destroy"}));
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refC);
    EXPECT_FALSE(refProbeC);
    EXPECT_EQ(world.findIncludingInactive("C"), nullptr);
    EXPECT_EQ(world.objects().size(), 1u);
    stepFrame();
    EXPECT_EQ(drain(), Seq{});
}

TEST_F(CoreTest, DestroyRunsOnlyTheCallbacksOfWhatCameToLife) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> before; // done to the object, then it is destroyed
        Seq expected;
    };
    const Case cases[] = {
        {"active", [](GameObject&) {}, {"X.disable", "X.destroy"}},
        {"never active", [](GameObject& o) { o.setActive(false); }, {}},
        {"deactivated", [](GameObject& o) { o.setActive(false); }, {"X.destroy"}},
        {"behaviour disabled",
         [](GameObject& o) { o.getComponent<Probe>()->setEnabled(false); },
         {"X.destroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This case shares its action with "deactivated", and only the moment differs: applied
        // during the build, X never wakes and so gets no destroy; applied after the load frame, X
        // has lived and gets it.
        bool neverActive = std::string(c.name) == "never active";
        load([&](World& w) {
            GameObject& x = w.createObject("X");
            probe(x, "X").mute = kFrameSteps;
            if (neverActive) c.before(x);
        });
        GameObject& x = *world.findIncludingInactive("X");
        if (!neverActive) c.before(x);
        drain();
        engine::destroy(x);
        stepFrame();
        EXPECT_EQ(drain(), c.expected);
    }
}

TEST_F(CoreTest, DelayedDestructionCountsGameTime) {
    load([&](World& w) { probe(w.createObject("X"), "X").mute = kFrameSteps; });
    Ref<GameObject> x(GameObject::find("X"));
    drain();
    engine::destroy(*x, 0.5f); // now: 0.02 s; due at 0.52 s
    // 24 frames of 0.02 s bring the clock to 0.50 s, still short of 0.52 s; the 25th reaches it
    // and the object goes in that same frame.
    stepFrames(24);
    EXPECT_TRUE(x);
    EXPECT_FALSE(x->isDestroyed());
    stepFrame();
    EXPECT_FALSE(x);
    EXPECT_EQ(drain(), (Seq{"X.disable", "X.destroy"}));

    // At half speed the same delay takes twice the frames.
    load([&](World& w) { w.createObject("Y"); });
    Ref<GameObject> y(GameObject::find("Y"));
    // Each frame now adds 0.01 s of game time, so a delay of 0.5 s takes 50 frames: after 49 the
    // object is still there.
    engine::Time::setTimeScale(0.5f);
    engine::destroy(*y, 0.5f);
    stepFrames(49);
    EXPECT_TRUE(y);
    stepFrame();
    EXPECT_FALSE(y);
}

TEST_F(CoreTest, FrameStepsGoOnlyToActiveEnabledStartedBehaviours) {
    load([&](World& w) {
        for (const char* name : {"A", "B", "C"})
            probe(w.createObject(name), name).mute = {"fixed", "late"};
    });
    Probe& a = probeOf("A");
    Probe& b = probeOf("B");
    Probe& c = probeOf("C");
    drain();

    // Switching off and on between frames leaves exactly one frame step each.
    for (int i = 0; i < 3; ++i) {
        b.setEnabled(false);
        b.setEnabled(true);
        c.gameObject().setActive(false);
        c.gameObject().setActive(true);
    }
    stepFrame();
    Seq toggled = drain();
    // Counts instead of comparing whole sequences, since what matters is that repeated switching
    // neither lists a behaviour twice nor drops it; the order among the three is left open here.
    EXPECT_EQ(std::count(toggled.begin(), toggled.end(), "B.update"), 1);
    EXPECT_EQ(std::count(toggled.begin(), toggled.end(), "C.update"), 1);

    // During the pass: B, switched off by A, misses it; C, switched on by A, waits for the next frame.
    c.setEnabled(false);
    EXPECT_EQ(drain(), Seq{"C.disable"});
    a.then["update"] = [&](Probe& self) {
        self.then.erase("update");
        b.setEnabled(false);
        c.setEnabled(true);
    };
    stepFrame();
    EXPECT_EQ(drain(), (Seq{"A.update", "B.disable", "C.enable"}));
    // C has been started since the load frame, so it goes straight to update without another
    // start.
    stepFrame();
    EXPECT_EQ(drain(), (Seq{"A.update", "C.update"}));
}

TEST_F(CoreTest, ReparentingActivatesAndDeactivatesAsTheNewPlaceSays) {
    load([&](World& w) {
        GameObject& off = w.createObject("Off");
        off.setActive(false);
        probe(w.createObject("Sleeper", &off), "Sleeper").mute = kFrameSteps;
        probe(w.createObject("Mover"), "Mover").mute = kFrameSteps;
    });
    drain();
    GameObject& mover = *GameObject::find("Mover");
    // The routine runs up to its first wait inside this call, which is why "m 1" is in the trace
    // before any frame is stepped.
    probeOf("Mover").startRoutine(everyFrame("m"));
    engine::Transform& off = world.findIncludingInactive("Off")->transform();

    mover.transform().setParent(&off);
    EXPECT_FALSE(mover.activeInHierarchy());
    // Moving under an inactive parent deactivates the object within the call: the behaviour hears
    // disable first, then its routine is destroyed and the guard writes "m gone".
    EXPECT_EQ(drain(), (Seq{"m 1", "Mover.disable", "m gone"}));
    mover.transform().setParent(nullptr);
    // Coming back only enables the behaviour. The routine ended with the deactivation and is not
    // resumed, so no "m 2" follows.
    EXPECT_EQ(drain(), (Seq{"Mover.enable"}));

    // Sleeper had never been active, so leaving the inactive parent wakes and enables it on the
    // spot, and its start follows in the next frame.
    world.findIncludingInactive("Sleeper")->transform().setParent(nullptr);
    EXPECT_EQ(drain(), (Seq{"Sleeper.awake", "Sleeper.enable"}));
    stepFrame();
    EXPECT_EQ(drain(), (Seq{"Sleeper.start"}));
}

// What engine-side components (colliders, agents, renderers) hear of their object's life.
class Watcher : public engine::Component {
public:
    explicit Watcher(std::string label) : label_(std::move(label)) {}

protected:
    void onActivated() override { trace().push_back(label_ + " activated"); }
    void onDeactivated() override { trace().push_back(label_ + " deactivated"); }
    void onRemoved() override { trace().push_back(label_ + " removed"); }

private:
    std::string label_;
};

TEST_F(CoreTest, EngineComponentsHearActivationDeactivationAndRemoval) {
    load([](World& w) {
        w.createObject("On").addComponent<Watcher>("on");
        GameObject& off = w.createObject("Off");
        off.addComponent<Watcher>("off");
        off.setActive(false);
    });
    // "off" was switched off during the build and hears nothing at the load.
    EXPECT_EQ(drain(), (Seq{"on activated"}));
    GameObject& on = *GameObject::find("On");
    on.setActive(false);
    on.setActive(true);
    // The object is already active, so this second call brings no further "on activated".
    on.setActive(true);
    EXPECT_EQ(drain(), (Seq{"on deactivated", "on activated"}));
    on.addComponent<Watcher>("late"); // added to a live, active object: at once
    EXPECT_EQ(drain(), (Seq{"late activated"}));

    engine::destroy(on);
    engine::destroy(*world.findIncludingInactive("Off"));
    EXPECT_EQ(drain(), Seq{});
    stepFrame();
    // Every deactivation comes before the first removal. "off" was never activated, so it hears
    // only its removal, unlike a behaviour that never woke, which hears nothing when destroyed.
    EXPECT_EQ(drain(),
              (Seq{"on deactivated", "late deactivated", "on removed", "late removed", "off removed"}));
}

struct Idle : engine::Behaviour {};
struct Updates : engine::Behaviour {
    void update() override {}
};
// Overrides awake but takes update from its base, so the check must look at what the class ends up
// with and not only at what it declares itself.
struct UpdatesByInheritance : Updates {
    void awake() override {}
};
struct Everything : engine::Behaviour {
    void update() override {}
    void lateUpdate() override {}
    void fixedUpdate() override {}
    void onSceneLoaded(const engine::SceneInfo&) override {}
};

TEST(Dispatch, BehavioursJoinOnlyTheListsOfTheCallbacksTheyOverride) {
    using engine::Callback;
    using engine::overriddenCallbacks;
    // Joins the flags into one mask, so the comparisons below fail on an extra callback as well as
    // on a missing one.
    auto bits = [](std::initializer_list<Callback> cs) {
        std::uint32_t m = 0;
        for (Callback c : cs)
            m |= static_cast<std::uint32_t>(c);
        return m;
    };
    EXPECT_EQ(overriddenCallbacks<Idle>(), 0u);
    EXPECT_EQ(overriddenCallbacks<Updates>(), bits({Callback::Update}));
    EXPECT_EQ(overriddenCallbacks<UpdatesByInheritance>(), bits({Callback::Update}));
    EXPECT_EQ(overriddenCallbacks<Everything>(),
              bits({Callback::Update, Callback::LateUpdate, Callback::FixedUpdate, Callback::SceneLoaded}));

    engine::World world;
    GameObject& o = world.createObject("O");
    // The answer must also be right when asked of a component in a world, where the reference or
    // pointer came from addComponent or getComponent.
    EXPECT_FALSE(o.addComponent<Idle>().overrides(Callback::Update));
    EXPECT_TRUE(o.addComponent<UpdatesByInheritance>().overrides(Callback::Update));
    EXPECT_FALSE(o.getComponent<UpdatesByInheritance>()->overrides(Callback::LateUpdate));
}

} // namespace
} // namespace coretest
