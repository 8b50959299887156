// The scenario script reader: any text runs to an exit status of 0, 1 or 2 without a fault,
// with the real command table, on a small world of two scenes. A script may ask for up to a
// million frames; a watcher in the world ends the run after a few hundred, so an input stays fast.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "App/Headless/Harness.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace {
app::headless::Harness* running = nullptr;

class FrameBudget : public engine::Behaviour {
public:
    void update() override {
        if (++frames_ > 300 && running) running->requestQuit();
    }

private:
    int frames_ = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::setSink([](const engine::LogLine&) {});
        return true;
    }();
    (void)quiet;
    engine::World world;
    world.registerScene("Menu", 0, [](engine::World& w) {
        w.createObject("Visible").addComponent<FrameBudget>();
        w.createObject("Hidden").setActive(false);
    });
    world.registerScene("Nivel1", 1,
                        [](engine::World& w) { w.createObject("Floor").addComponent<FrameBudget>(); });
    world.loadScene("Menu");
    std::ostringstream out, err;
    app::headless::Harness h(world, 1.f / 60.f, out);
    running = &h;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const int status = h.run(in, err);
    running = nullptr;
    if (status < 0 || status > 2) std::abort();
    // Every failure says why.
    if (status != 0 && err.str().empty()) std::abort();
    return 0;
}
