#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "App/Window/WindowDriver.h"

namespace {

// The window driver renders in SDL's offscreen video driver, so it runs without a display.
TEST(WindowDriver, DrawsFramesOffscreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    app::Options o;
    o.dataDir = (std::filesystem::temp_directory_path() / "bodyguard-window-test").string();
    o.screenWidth = 320;
    o.screenHeight = 200;
    int frames = 0;
    unsigned char sky[4] = {0, 0, 0, 0};
    app::window::WindowRunLimits limits;
    limits.maxFrames = 3;
    limits.afterFrame = [&](const app::window::WindowFrame& f) {
        ++frames;
        EXPECT_EQ(f.width, 320);
        EXPECT_EQ(f.height, 200);
        glReadPixels(2, f.height - 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, sky);
    };
    ASSERT_EQ(app::window::runWindow(o, limits), 0);
    EXPECT_EQ(frames, 3);
    // Something was drawn: the top-left corner is not left black.
    EXPECT_GT(int(sky[0]) + int(sky[1]) + int(sky[2]), 0);
}

} // namespace

namespace {

// A level draws its arena through the view camera and its HUD on top: the middle of the screen
// (the floor and props ahead of the player) is not the clear colour of the sky.
TEST(WindowDriver, DrawsALevelThroughItsCameras) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    app::Options o;
    o.dataDir = (std::filesystem::temp_directory_path() / "bodyguard-window-level-test").string();
    o.scene = "Nivel1";
    o.screenWidth = 320;
    o.screenHeight = 200;
    unsigned char sky[4] = {0, 0, 0, 0}, ground[4] = {0, 0, 0, 0};
    app::window::WindowRunLimits limits;
    limits.maxFrames = 45; // past the scene's opening fade from black
    limits.afterFrame = [&](const app::window::WindowFrame& f) {
        glReadPixels(f.width / 2, f.height - 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, sky);
        glReadPixels(f.width / 2, f.height / 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, ground);
    };
    ASSERT_EQ(app::window::runWindow(o, limits), 0);
    auto differs = [](const unsigned char* a, const unsigned char* b) {
        return std::abs(int(a[0]) - int(b[0])) + std::abs(int(a[1]) - int(b[1])) +
                   std::abs(int(a[2]) - int(b[2])) >
               30;
    };
    EXPECT_TRUE(differs(sky, ground));
}

} // namespace

namespace {

// --seconds ends a window run after that much of the frame clock, as it ends a headless one.
TEST(WindowDriver, StopsWhenItsSecondsAreUp) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    app::Options o;
    o.dataDir = (std::filesystem::temp_directory_path() / "bodyguard-window-seconds-test").string();
    o.screenWidth = 160;
    o.screenHeight = 100;
    o.seconds = 0.5f;
    int frames = 0;
    app::window::WindowRunLimits limits;
    limits.maxFrames = 1000;
    limits.afterFrame = [&](const app::window::WindowFrame&) { ++frames; };
    ASSERT_EQ(app::window::runWindow(o, limits), 0);
    EXPECT_EQ(frames, 30); // at the nominal 60 frames a second
}

} // namespace
