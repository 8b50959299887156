#pragma once
// A tiny headless world for the engine tests, stepped frame by frame with a fixed frame time, and
// a probe behaviour that logs every callback it receives so tests can assert exact sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace coretest {

using Seq = std::vector<std::string>;

// The error lines among what `log` caught, in order.
std::vector<std::string> errorLines(const engine::LogCapture& log);

// A fresh folder under the system's temporary one, removed with all it holds.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path path;
};

// Every line the probes, routines and guards of a test wrote, in order.
Seq& trace();

class Probe : public engine::Behaviour {
public:
    explicit Probe(std::string label) : label(std::move(label)) {}

    std::string label;
    // Callbacks that run but are left out of the trace ("fixed", "update", "late", ...).
    std::set<std::string, std::less<>> mute;
    // Run after the callback of that name is logged; a test's way to act at an exact point.
    std::map<std::string, std::function<void(Probe&)>, std::less<>> then;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onSceneLoaded(const engine::SceneInfo& scene) override { note("loaded", " " + scene.name); }
    void onDestroy() override { note("destroy"); }

    // Adds a line of the probe's own ("A says ...") to the trace.
    void say(const std::string& text) { trace().push_back(label + " " + text); }

private:
    void note(const std::string& callback, const std::string& detail = "");
};

// Writes "NAME gone" when the routine frame that holds it is destroyed.
struct Guard {
    std::string name;
    ~Guard() { trace().push_back(name + " gone"); }
};

// Logs "NAME 1", "NAME 2", ... with a wait of one frame between steps, for ever; holds a Guard.
engine::Routine everyFrame(std::string name);

class CoreTest : public ::testing::Test {
protected:
    CoreTest() { trace().clear(); }
    // Actions may capture the test's locals, which are gone by the time the world tears down.
    void TearDown() override;

    // Registers `build` as the scene "Test" (build index 0) and runs the frame that loads it.
    void load(engine::World::SceneBuilder build);
    void stepFrame() { world.stepFrame(dt); }
    void stepFrames(int n) { world.stepFrames(n, dt); }
    void stepSeconds(float s) { world.stepSeconds(s, dt); }
    // The trace so far; the trace starts again empty.
    Seq drain();
    Seq errors() const { return errorLines(log); }

    engine::GameObject& object(const std::string& name, engine::GameObject* parent = nullptr) {
        return world.createObject(name, parent);
    }
    Probe& probe(engine::GameObject& o, const std::string& label) { return o.addComponent<Probe>(label); }
    Probe& probeOf(const std::string& name);

    // 0.02 s: exactly one physics step per frame, which keeps sequences short and exact.
    float dt = 0.02f;
    engine::LogCapture log;
    engine::World world{engine::WorldOptions{{}, 7}};
};

} // namespace coretest
