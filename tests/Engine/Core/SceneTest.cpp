// Scenes by name and build index: when a load takes effect, what it removes and what it keeps.
#include "CoreFixture.h"

namespace coretest {
namespace {
using engine::GameObject;
using engine::Ref;
using engine::World;

// Events the probes keep out of the log, so the expected sequences hold lifecycle lines and not a
// stream of per-frame ones. Muting drops the line only: a hook set under then["update"] still
// runs.
const std::set<std::string, std::less<>> kQuiet = {"fixed", "update", "late"};

class SceneTest : public CoreTest {
protected:
    // Starts every test with One active and an empty log. loadScene only asks for the load, so the
    // frame after it is needed to build the scene, and the drain drops the lines that building it
    // logged.
    void SetUp() override {
        world.registerScene("One", 0, [&](World& w) {
            GameObject& keeper = w.createObject("Keeper");
            probe(keeper, "K").mute = kQuiet;
            probe(w.createObject("KeptChild", &keeper), "KC").mute = kQuiet;
            // Only the parent is marked; KeptChild survives because it hangs below it.
            w.keepAcrossLoads(keeper);
            probe(w.createObject("Old"), "O").mute = kQuiet;
        });
        world.registerScene("Two", 1, [&](World& w) { probe(w.createObject("New"), "N").mute = kQuiet; });
        world.loadScene("One");
        stepFrame();
        drain();
    }
};

TEST_F(SceneTest, LoadTakesEffectAtTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void()> ask;
    } cases[] = {
        {"by name", [&] { world.loadScene("Two"); }},
        {"by build index", [&] { world.loadScene(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes back to One, since the case before left Two active and its Old destroyed.
        world.loadScene("One");
        stepFrame();
        Ref<GameObject> old(GameObject::find("Old"));
        std::string sceneAfterAsking;
        // Asks from inside a running frame, before the late step. The hook removes itself first,
        // so the load is asked for once.
        probeOf("Old").then["update"] = [&](Probe& self) {
            self.then.erase("update");
            c.ask();
        };
        // Late comes after update in the same frame, so a load carried out on the spot would show
        // here as Two.
        probeOf("Old").then["late"] = [&](Probe&) { sceneAfterAsking = world.activeScene().name; };
        stepFrame();
        EXPECT_EQ(sceneAfterAsking, "One");
        EXPECT_TRUE(old);
        stepFrame();
        EXPECT_EQ(world.activeScene().name, "Two");
        EXPECT_EQ(world.activeScene().buildIndex, 1);
        EXPECT_FALSE(old);
        EXPECT_NE(GameObject::find("New"), nullptr);
    }
    EXPECT_EQ(errors(), Seq{});
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndNothingChanges) {
    world.loadScene("Nivel9");
    world.loadScene(7);
    stepFrame();
    EXPECT_EQ(errors(), (Seq{"scene Nivel9 is not registered", "no scene has build index 7"}));
    EXPECT_EQ(world.activeScene().name, "One");
    EXPECT_EQ(world.activeScene().buildIndex, 0);
    EXPECT_NE(GameObject::find("Old"), nullptr);
    EXPECT_EQ(world.sceneNameOf(1), "Two");
    EXPECT_EQ(world.sceneNameOf(5), std::nullopt);
}

TEST_F(SceneTest, KeptObjectsSurviveALoadAndHearItsNotification) {
    Ref<GameObject> keeper(GameObject::find("Keeper"));
    probeOf("Keeper").startRoutine(everyFrame("k"));
    world.loadScene("Two");
    // Drops what the routine logged when it was started, so its next line is k 2.
    drain();
    stepFrame();
    EXPECT_EQ(drain(), (Seq{"O.disable", "O.destroy",                        // the old scene goes first
                            "N.awake", "N.enable",                           // the new one comes to life
                            "K.loaded Two", "KC.loaded Two", "N.loaded Two", // everyone hears of it
                            "N.start", "k 2"}));
    EXPECT_TRUE(keeper);
    EXPECT_NE(keeper->findChild("KeptChild"), nullptr);

    // Loading the first scene again builds it afresh beside the kept objects.
    world.loadScene("One");
    stepFrame();
    Seq seen = drain();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "K.awake"), 1); // the new scene's own keeper
    // New went with Two, which is why the count is 5 and not 6.
    EXPECT_EQ(world.findAllWithTag("Untagged").size(), 5u);        // two keepers, two children, Old
}

TEST_F(SceneTest, WhatTheOldScenesRemovalDestroysGoesTooAtTheEndOfTheFrame) {
    Ref<GameObject> keeper(GameObject::find("Keeper"));
    // The keeper is condemned while the old scene is being removed, yet it still hears of the load
    // and goes only after N.start.
    probeOf("Old").then["destroy"] = [&](Probe&) { engine::destroy(*keeper); };
    world.loadScene("Two");
    stepFrame();
    EXPECT_EQ(drain(),
              (Seq{"O.disable", "O.destroy", "N.awake", "N.enable", "K.loaded Two", "KC.loaded Two",
                   "N.loaded Two", "N.start", "K.disable", "KC.disable", "K.destroy", "KC.destroy"}));
    EXPECT_FALSE(keeper);
    EXPECT_EQ(world.objects().size(), 1u);
}

} // namespace
} // namespace coretest
