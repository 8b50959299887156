#include "Scenes/GameScenes.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace {
// Stand-in until the game's menu is built: one object that reports its start and each second.
class Heartbeat : public engine::Behaviour {
public:
    void start() override { engine::Log::info("menu started"); }
    void update() override {
        elapsed_ += engine::Time::deltaTime();
        if (elapsed_ >= 1.f) {
            elapsed_ -= 1.f;
            engine::Log::info("tick " + std::to_string(++ticks_));
        }
    }

private:
    float elapsed_ = 0;
    int ticks_ = 0;
};
} // namespace

void registerGameScenes(engine::World& world) {
    world.registerScene("Menu", 0, [](engine::World& w) { w.createObject("Heartbeat").addComponent<Heartbeat>(); });
}
