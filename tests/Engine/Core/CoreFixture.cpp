/*
 * Gathers the lines of probes, guards and routines in one static trace, which a test fills by
 * loading and stepping a scene and empties with drain(). Since the trace outlives each test, the
 * fixture's constructor clears it.
 */
#include "CoreFixture.h"

#include <cstdlib>

namespace coretest {

std::vector<std::string> errorLines(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bodyguard-test-XXXXXX").string();
    // mkdtemp writes the final name into the pattern itself, so it needs a writable buffer; on
    // failure `path` stays empty and the destructor removes nothing.
    if (::mkdtemp(pattern.data())) path = pattern;
    EXPECT_FALSE(path.empty()) << "no temporary folder";
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

Seq& trace() {
    static Seq lines;
    return lines;
}

void Probe::note(const std::string& callback, const std::string& detail) {
    if (!mute.contains(callback)) trace().push_back(label + "." + callback + detail);
    if (auto it = then.find(callback); it != then.end()) {
        auto action = it->second; // the action may replace itself
        action(*this);
    }
}

engine::Routine everyFrame(std::string name) {
    // Lives in the coroutine frame, so "gone" is written when the routine is destroyed, as the
    // loop never ends.
    Guard guard{name};
    for (int i = 1;; ++i) {
        trace().push_back(name + " " + std::to_string(i));
        co_await engine::NextFrame{};
    }
}

void CoreTest::TearDown() {
    for (const auto& o : world.objects())
        for (auto* p : o->getComponents<Probe>())
            p->then.clear();
}

void CoreTest::load(engine::World::SceneBuilder build) {
    world.registerScene("Test", 0, std::move(build));
    world.loadScene("Test");
    stepFrame();
}

Seq CoreTest::drain() {
    Seq out;
    out.swap(trace());
    return out;
}

Probe& CoreTest::probeOf(const std::string& name) {
    engine::GameObject* o = world.findIncludingInactive(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->getComponent<Probe>();
}

} // namespace coretest
