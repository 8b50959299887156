// What the player holds, as seen at 1280 x 720: every weapon in the lower view, none covering a
// fifth of the screen.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Scenes/GameLayers.h"
#include "WindowRun.h"

namespace {

using windowtest::Picture;
using windowtest::Rgb;
using windowtest::SceneRun;

constexpr int kSettled = 50;
// From the tap to a weapon drawn and at rest: the put-away, then the draw.
constexpr int kSwitchFrames = 70;
// Each weapon's turn: its tap, its frames, one frame without the weapon camera, one to restore it.
constexpr int kTurn = kSwitchFrames + 3;

// The weapon camera drawing nothing, or its layer again (the sniper rifle switches the camera
// itself on every frame out of the scope, so its mask is what is changed).
void showWeaponLayer(const app::window::WindowFrame& f, bool on) {
    f.world.find("weaponCamera")->getComponent<engine::Camera>()->cullingMask =
        on ? engine::LayerMask::of(scenes::kWeaponLayer) : 0u;
}

// The pixels the weapon camera adds: what differs between a frame with it and the next without.
struct Held {
    double share = 0;      // of the screen
    double lowerShare = 0; // of those pixels, below the middle of the screen
};

Held heldPixels(const Picture& with, const Picture& without) {
    auto differs = [](Rgb a, Rgb b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    };
    int n = 0, lower = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (differs(with.at(x, y), without.at(x, y))) {
                ++n;
                lower += y > with.height / 2;
            }
    return {double(n) / (double(with.width) * with.height), n ? double(lower) / n : 0};
}

TEST(WeaponView, EveryWeaponSitsInTheLowerViewAndCoversLessThanAFifth) {
    struct Weapon {
        const char* button;
        const char* name;
        Picture with, without;
    };
    Weapon weapons[] = {{"BotonArma0", "pistol", {}, {}},
                        {"BotonArma1", "assault-rifle", {}, {}},
                        {"BotonArma2", "sniper-rifle", {}, {}},
                        {"BotonArma3", "fists", {}, {}}};
    SceneRun level;
    level.width = 1280;
    level.height = 720;
    level.at[kSettled - 5] = [](const app::window::WindowFrame& f) {
        f.world.find("GameManager")->sendMessage("SumaMonedas", 10000);
        f.world.find("TiendaScript")->sendMessage("ComprarFusilAsalto");
        f.world.find("TiendaScript")->sendMessage("ComprarRifleFrancotirador");
    };
    for (int i = 0; i < 4; ++i) {
        const int tap = kSettled + i * kTurn;
        level.at[tap] = [&weapons, i](const app::window::WindowFrame& f) {
            windowtest::tapOn(f, weapons[i].button);
        };
        level.at[tap + kSwitchFrames + 1] = [](const app::window::WindowFrame& f) {
            showWeaponLayer(f, false);
        };
        level.at[tap + kSwitchFrames + 2] = [](const app::window::WindowFrame& f) {
            showWeaponLayer(f, true);
        };
    }
    level.after = [&](const app::window::WindowFrame& f) {
        for (int i = 0; i < 4; ++i) {
            const int shown = kSettled + i * kTurn + kSwitchFrames;
            if (f.frame == shown) weapons[i].with = Picture::read(f);
            if (f.frame == shown + 1) weapons[i].without = Picture::read(f);
        }
    };
    level.run(kSettled + 4 * kTurn, "bodyguard-window-weapons-test");
    for (Weapon& w : weapons) {
        ASSERT_GT(w.with.width, 0) << w.name;
        w.with.save(std::string("window-held-") + w.name + ".png");
        const Held held = heldPixels(w.with, w.without);
        EXPECT_GT(held.share, 0.01) << w.name << " is hardly seen";
        EXPECT_LT(held.share, 0.2) << w.name << " covers a fifth of the screen";
        EXPECT_GT(held.lowerShare, 0.9) << w.name << " is not in the lower view";
    }
}

} // namespace
