// A level played in the window as a person would, with SDL events pushed into its queue.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "App/WindowDriver.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/RectTransform.h"
#include "FPS/WeaponRanged.h"

namespace {

// Pushes a left-button press or release at the middle of an interface object, as the mouse would.
void mouseOn(const app::WindowFrame& f, const char* object, bool down) {
    engine::GameObject* o = f.world.find(object);
    ASSERT_NE(o, nullptr) << object;
    engine::Rect r = o->getComponent<engine::RectTransform>()->worldRect();
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(r.x + r.width * 0.5f);
    e.button.y = f.height - static_cast<int>(r.y + r.height * 0.5f);
    SDL_PushEvent(&e);
}

// Runs Nivel1 in a small offscreen window for `frames` frames, calling `at[frame]` before that
// frame's events are read and `after` once each frame is drawn.
struct LevelRun {
    std::map<int, std::function<void(const app::WindowFrame&)>> at;
    std::function<void(const app::WindowFrame&)> after;

    void run(int frames, const char* dataName) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        app::Options o;
        std::filesystem::path data = std::filesystem::temp_directory_path() / dataName;
        std::filesystem::remove_all(data);
        o.dataDir = data.string();
        o.scene = "Nivel1";
        o.screenWidth = 640;
        o.screenHeight = 360;
        app::WindowRunLimits limits;
        limits.maxFrames = frames;
        limits.beforeFrame = [this](const app::WindowFrame& f) {
            if (auto it = at.find(f.frame); it != at.end()) it->second(f);
        };
        limits.afterFrame = [this](const app::WindowFrame& f) {
            if (after) after(f);
        };
        ASSERT_EQ(app::runWindow(o, limits), 0);
    }
};

WeaponRanged* pistol(const app::WindowFrame& f) {
    engine::GameObject* o = f.world.find("Pistola");
    return o ? o->getComponent<WeaponRanged>() : nullptr;
}

// A click that goes down and up between two frames still reaches the reload control as a press.
TEST(WindowPlay, AQuickTapOnTheReloadControlStartsAReload) {
    LevelRun level;
    bool reloading = false;
    level.at[10] = [](const app::WindowFrame& f) {
        ASSERT_NE(pistol(f), nullptr);
        pistol(f)->currentBullets = 3;
        mouseOn(f, "BotonRecargar", true);
        mouseOn(f, "BotonRecargar", false);
    };
    level.after = [&](const app::WindowFrame& f) {
        if (f.frame > 10 && pistol(f)) reloading = reloading || pistol(f)->isReloading;
    };
    level.run(20, "bodyguard-window-tap-test");
    EXPECT_TRUE(reloading);
}

} // namespace
