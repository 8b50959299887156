// The graphics quality levels as the window applies them: low draws the scene at half the
// window's resolution, high smooths it with several samples per pixel and costs more to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "App/Window/GlWindow.h"
#include "App/Window/SceneView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/QualitySettings.h"
#include "RunStatics.h"
#include "Scenes/GameScenes.h"
#include "WindowRun.h"

namespace {

using windowtest::Picture;
using windowtest::Rgb;
using windowtest::SceneRun;

constexpr int kSettled = 50;

// Of the aligned 2 x 2 blocks of the view's middle (clear of the interface at the edges), the
// share whose four pixels are the same: all of them, where the view is drawn at half size.
double uniformBlocks(const Picture& p) {
    int same = 0, all = 0;
    for (int y = p.height / 4; y + 1 < p.height * 3 / 4; y += 2)
        for (int x = p.width / 4; x + 1 < p.width * 3 / 4; x += 2, ++all) {
            auto eq = [&](int dx, int dy) {
                const Rgb a = p.at(x, y), b = p.at(x + dx, y + dy);
                return a.r == b.r && a.g == b.g && a.b == b.b;
            };
            same += eq(1, 0) && eq(0, 1) && eq(1, 1);
        }
    return double(same) / all;
}

// The game manager's quality control takes effect in the very next frame: low and high give
// different pictures, low's the coarse one.
TEST(Quality, TheChosenLevelChangesThePictureAtOnce) {
    Picture low, high;
    SceneRun level;
    level.width = 1280;
    level.height = 720;
    level.at[kSettled] = [](const app::window::WindowFrame& f) {
        f.world.find("GameManager")->sendMessage("CalidadDeGraficos", 0);
    };
    level.at[kSettled + 1] = [](const app::window::WindowFrame& f) {
        f.world.find("GameManager")->sendMessage("CalidadDeGraficos", 4);
    };
    level.after = [&](const app::window::WindowFrame& f) {
        if (f.frame == kSettled) low = Picture::read(f);
        if (f.frame == kSettled + 1) high = Picture::read(f);
    };
    level.run(kSettled + 2, "bodyguard-window-quality-test");
    ASSERT_GT(low.width, 0);
    low.save("window-quality-low.png");
    high.save("window-quality-high.png");
    int differing = 0;
    for (int y = 0; y < low.height; ++y)
        for (int x = 0; x < low.width; ++x) {
            const Rgb a = low.at(x, y), b = high.at(x, y);
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
        }
    EXPECT_GT(differing, low.width * low.height / 100);
    EXPECT_GT(uniformBlocks(low), 0.97);
    EXPECT_LT(uniformBlocks(high), uniformBlocks(low) - 0.05);
}

// Drawn side by side, frame about, the low level costs less than the high one.
TEST(Quality, TheLowLevelCostsLessToDrawThanTheHighOne) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    app::window::GlWindow window("Bodyguard quality test", 1280, 720, false);
    ASSERT_TRUE(window.ok());
    app::window::SceneView view;
    RunStatics::resetAll();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / "bodyguard-window-quality-cost";
    std::filesystem::remove_all(data);
    {
        engine::World world(engine::WorldOptions{data, 7});
        scenes::registerGameScenes(world);
        world.loadScene("Nivel1");
        world.stepFrames(2);
        auto& quality = world.service<engine::QualitySettings>();
        auto drawAt = [&](int level) {
            quality.setLevel(level);
            const auto t0 = std::chrono::steady_clock::now();
            view.draw(world, 1280, 720);
            app::window::GlWindow::finish();
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        };
        drawAt(0); // the first frame at each level makes its buffers
        drawAt(4);
        std::vector<double> low, high;
        for (int i = 0; i < 9; ++i) {
            low.push_back(drawAt(0));
            high.push_back(drawAt(4));
        }
        std::sort(low.begin(), low.end());
        std::sort(high.begin(), high.end());
        EXPECT_LT(low[4], high[4]) << "medians, seconds";
    }
    RunStatics::resetAll();
    std::filesystem::remove_all(data);
}

} // namespace
