#include <gtest/gtest.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <cstdlib>
#include <filesystem>

#include "App/WindowDriver.h"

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
    app::WindowRunLimits limits;
    limits.maxFrames = 3;
    limits.afterFrame = [&](int, int w, int h) {
        ++frames;
        EXPECT_EQ(w, 320);
        EXPECT_EQ(h, 200);
        glReadPixels(2, h - 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, sky);
    };
    ASSERT_EQ(app::runWindow(o, limits), 0);
    EXPECT_EQ(frames, 3);
    // Something was drawn: the top-left corner is not left black.
    EXPECT_GT(int(sky[0]) + int(sky[1]) + int(sky[2]), 0);
}

} // namespace
