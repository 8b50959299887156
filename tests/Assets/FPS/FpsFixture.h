#pragma once
// A level-like world for the player and weapon tests: the canvas with its script, the player rig
// that the level scenes use, and a floor, stepped at a fixed frame time. Static handles of the
// game are cleared around every test, since they outlive worlds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Scenes/Rig/PlayerRig.h"

namespace fpstest {

class FpsTest : public ::testing::Test {
protected:
    FpsTest();
    ~FpsTest() override;

    // Builds the canvas, the rig and the floor, and (unless told not to, so a test can change
    // scene values first) runs the frame that brings them to life.
    void buildLevel(bool bringToLife = true);
    void frames(int n) { world->stepFrames(n, dt); }
    void frame(float seconds) { world->stepFrame(seconds); }
    void seconds(float s) { world->stepSeconds(s, dt); }

    // Pointer input as the window driver gives it, delivered at the next frame's input step.
    void press(int id, engine::Vec2 at);
    void drag(int id, engine::Vec2 to);
    void lift(int id, engine::Vec2 at);
    // Holds fire as the fire control does.
    void holdFire(bool on) { canvas->Dispara = on; }
    // How often the world has played a clip so far.
    int plays(std::string_view clip) const;

    engine::GameObject& box(const char* name, engine::Vec3 at, engine::Vec3 size,
                            const char* tag = "Untagged");

    float dt = 1.f / 60.f;
    std::filesystem::path dataDir;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    engine::GameObject* canvasObject = nullptr;
    CanvasScript* canvas = nullptr;
    scenes::rig::PlayerRig rig;
};

void resetFpsStatics();

} // namespace fpstest
