// A grenade's blast as the player sees it at 1280 x 720: a white flash as wide as the blast, then
// fire that spreads to the edge of its radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "FPS/Grenade.h"
#include "Templates/WeaponEffects.h"
#include "WindowRun.h"

namespace {

using windowtest::Picture;
using windowtest::Rgb;
using windowtest::SceneRun;

constexpr int kSettled = 50;

bool isWhiteHot(Rgb c) {
    return c.brightness() > 200 && c.b > 150;
}
bool isFire(Rgb c) {
    return c.r > 150 && c.r > c.b + 60;
}

TEST(ExplosionView, TheBlastFlashesWhiteAndItsFireReachesTheEdgeOfItsRadius) {
    // Eight metres ahead at eye height, over the props of the aisle.
    const engine::Vec3 centre{0, 1.6f, -8};
    const float radius = Grenade{}.radius;
    Picture before;
    double flashShare = 0; // of the blast's middle, white in its first frame
    int widest = 0;        // pixels across of the fire, at its widest
    engine::Vec2 at{};
    float radiusPixels = 0;
    SceneRun level;
    level.width = 1280;
    level.height = 720;
    // The view alone: the interface would cover parts of the blast.
    level.at[kSettled - 2] = [](const app::window::WindowFrame& f) {
        f.world.find("Canvas")->setActive(false);
    };
    level.at[kSettled] = [&](const app::window::WindowFrame& f) {
        f.world.instantiate(explosionEffectTemplate(), centre, engine::Quat::euler(-90, 0, 0));
    };
    level.after = [&](const app::window::WindowFrame& f) {
        if (f.frame == kSettled - 1) {
            before = Picture::read(f);
            const engine::Camera& camera = *f.world.find("mainCamera")->getComponent<engine::Camera>();
            at = windowtest::project(camera, centre, f.width, f.height);
            const float depth = engine::Vec3::distance(camera.transform().position(), centre);
            radiusPixels = radius * 0.5f * float(f.height) /
                           std::tan(camera.fieldOfView * engine::kDeg2Rad * 0.5f) / depth;
        }
        if (f.frame < kSettled) return;
        const Picture p = Picture::read(f);
        if (f.frame == kSettled) {
            // The middle half of the blast's width, above its centre: below it the floor in front
            // of the blast hides the flash, as it should.
            const int half = int(radiusPixels * 0.5f);
            int white = 0, all = 0;
            for (int y = int(at.y) - half; y < int(at.y); ++y)
                for (int x = int(at.x) - half; x <= int(at.x) + half; ++x, ++all)
                    white += isWhiteHot(p.at(x, y)) && !isWhiteHot(before.at(x, y));
            flashShare = double(white) / all;
            p.save("window-blast-flash.png");
        }
        // Within half as far again as the blast's edge: what moves elsewhere (the client) stays out.
        const int reach = int(1.5f * radiusPixels);
        int left = p.width, right = -1;
        for (int y = std::max(0, int(at.y) - reach); y < std::min(p.height, int(at.y) + reach); ++y)
            for (int x = std::max(0, int(at.x) - reach); x < std::min(p.width, int(at.x) + reach); ++x)
                if (isFire(p.at(x, y)) && !isFire(before.at(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        if (right - left > widest) {
            widest = right - left;
            if (f.frame > kSettled + 20) p.save("window-blast-fire.png");
        }
    };
    level.run(kSettled + 60, "bodyguard-window-blast-test");
    ASSERT_GT(radiusPixels, 100.f);
    EXPECT_GT(flashShare, 0.8);
    // Sparks thrown towards the eye look farther out than the radius: some slack above.
    EXPECT_GT(widest, 1.6f * radiusPixels) << "the fire stops short of the blast's edge";
    EXPECT_LT(widest, 2.6f * radiusPixels) << "the fire spreads past the blast";
}

} // namespace
