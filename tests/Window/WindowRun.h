#pragma once
// Plays a scene in a small offscreen window, as a person would, with SDL events pushed into its
// queue, and reads back what it drew.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "App/Window/Mat4.h"
#include "App/Window/WindowDriver.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "RunStatics.h"

namespace windowtest {

// Pushes a left-button press or release at the middle of an interface object, as the mouse would.
inline void mouseOn(const app::window::WindowFrame& f, const char* object, bool down) {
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

inline void tapOn(const app::window::WindowFrame& f, const char* object) {
    mouseOn(f, object, true);
    mouseOn(f, object, false);
}

// Runs a scene for `frames` frames, calling `at[frame]` before that frame's events are read and
// `after` once each frame is drawn.
struct SceneRun {
    std::string scene = "Nivel1";
    int width = 960, height = 540;
    std::map<int, std::function<void(const app::window::WindowFrame&)>> at;
    std::function<void(const app::window::WindowFrame&)> after;

    // Each run starts as a new run of the program would, whatever ran before it in this process.
    void run(int frames, const char* dataName) {
        RunStatics::resetAll();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        app::Options o;
        std::filesystem::path data = std::filesystem::temp_directory_path() / dataName;
        std::filesystem::remove_all(data);
        o.dataDir = data.string();
        o.scene = scene;
        o.screenWidth = width;
        o.screenHeight = height;
        app::window::WindowRunLimits limits;
        limits.maxFrames = frames;
        limits.beforeFrame = [this](const app::window::WindowFrame& f) {
            if (auto it = at.find(f.frame); it != at.end()) it->second(f);
        };
        limits.afterFrame = [this](const app::window::WindowFrame& f) {
            if (after) after(f);
        };
        ASSERT_EQ(app::window::runWindow(o, limits), 0);
    }
};

struct Rgb {
    int r = 0, g = 0, b = 0;
    int brightness() const { return (r + g + b) / 3; }
};

// The drawn picture, rows from the top, so (x, y) are window coordinates.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    static Picture read(const app::window::WindowFrame& f) {
        Picture p;
        p.width = f.width;
        p.height = f.height;
        std::vector<unsigned char> up(static_cast<std::size_t>(f.width) * f.height * 4);
        glReadPixels(0, 0, f.width, f.height, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
        p.rgba.resize(up.size());
        const std::size_t row = static_cast<std::size_t>(f.width) * 4;
        for (int y = 0; y < f.height; ++y)
            std::copy_n(up.begin() + static_cast<std::ptrdiff_t>(row * (f.height - 1 - y)), row,
                        p.rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
        return p;
    }
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // Pixels within `radius` of (x, y) for which `test` holds.
    template <class Test>
    int count(int x, int y, int radius, Test test) const {
        int n = 0;
        for (int yy = std::max(0, y - radius); yy <= std::min(height - 1, y + radius); ++yy)
            for (int xx = std::max(0, x - radius); xx <= std::min(width - 1, x + radius); ++xx)
                n += test(at(xx, yy)) ? 1 : 0;
        return n;
    }
    // Kept in window-shots/ beside the test program, in the build folder, for a person to look at.
    void save(const std::string& name) const;
};

// Where a point of the scene lands in the window, as `camera` draws it.
inline engine::Vec2 project(const engine::Camera& camera, engine::Vec3 point, int width, int height) {
    const engine::Transform& t = camera.transform();
    const app::window::Mat4 vp =
        app::window::Mat4::perspective(camera.fieldOfView, float(width) / float(height), 0.05f, 500.f) *
        app::window::Mat4::view(t.position(), t.rotation());
    float clip[4];
    for (int r = 0; r < 4; ++r)
        clip[r] = vp.at(r, 0) * point.x + vp.at(r, 1) * point.y + vp.at(r, 2) * point.z + vp.at(r, 3);
    return {(clip[0] / clip[3] * 0.5f + 0.5f) * float(width),
            (0.5f - clip[1] / clip[3] * 0.5f) * float(height)};
}

} // namespace windowtest
