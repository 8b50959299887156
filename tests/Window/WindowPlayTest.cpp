// A level played in the window as a person would, and what the person sees.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Camera.h"
#include "FPS/WeaponRanged.h"
#include "WindowRun.h"

namespace {

using windowtest::Picture;
using windowtest::Rgb;
using windowtest::SceneRun;

// The level has faded in from black by then.
constexpr int kSettled = 50;

WeaponRanged* weapon(const app::window::WindowFrame& f, const char* name) {
    engine::GameObject* o = f.world.find(name);
    return o ? o->getComponent<WeaponRanged>() : nullptr;
}

// A click that goes down and up between two frames still reaches the reload control as a press.
TEST(WindowPlay, AQuickTapOnTheReloadControlStartsAReload) {
    SceneRun level;
    bool reloading = false;
    level.at[kSettled] = [](const app::window::WindowFrame& f) {
        ASSERT_NE(weapon(f, "Pistola"), nullptr);
        weapon(f, "Pistola")->currentBullets = 3;
        windowtest::tapOn(f, "BotonRecargar");
    };
    level.after = [&](const app::window::WindowFrame& f) {
        if (f.frame > kSettled && weapon(f, "Pistola"))
            reloading = reloading || weapon(f, "Pistola")->isReloading;
    };
    level.run(kSettled + 10, "bodyguard-window-tap-test");
    EXPECT_TRUE(reloading);
}

bool isFlash(Rgb c) {
    return c.r > 200 && c.g > 140 && c.b < 120;
}
bool isBright(Rgb c) {
    return c.brightness() > 200;
}

// A glow where a shot lands: bright and warm.
bool isSpark(Rgb c) {
    return c.r > 200 && c.g > 150 && c.brightness() > 160;
}

// Firing at 1280 x 720 shows a flash at the muzzle that is plain to see (hundreds of pixels of its
// colour) and a spark where the shot lands; the crosshair is a thin cross with an open middle,
// not a filled square.
TEST(WindowPlay, FiringShowsTheMuzzleFlashAndTheCrosshairIsACross) {
    SceneRun level;
    level.width = 1280;
    level.height = 720;
    int flash = 0, spark = 0;
    Picture before, firing;
    level.at[kSettled] = [](const app::window::WindowFrame& f) {
        windowtest::mouseOn(f, "BotonDisparar", true);
    };
    // Pixels near where `camera` sees `object` that pass `test` now and did not before the shot
    // (the floor's yellow lines would pass it too).
    auto appeared = [&](const app::window::WindowFrame& f, const Picture& p, const char* object,
                        const char* camera, int radius, bool (*test)(Rgb)) {
        engine::GameObject* o = f.world.find(object);
        engine::GameObject* c = f.world.find(camera);
        if (!o || !c) return 0;
        const engine::Vec2 at = windowtest::project(*c->getComponent<engine::Camera>(),
                                                    o->transform().position(), f.width, f.height);
        int n = 0;
        for (int y = std::max(0, int(at.y) - radius); y <= std::min(p.height - 1, int(at.y) + radius); ++y)
            for (int x = std::max(0, int(at.x) - radius); x <= std::min(p.width - 1, int(at.x) + radius); ++x)
                n += test(p.at(x, y)) && !test(before.at(x, y));
        return n;
    };
    level.after = [&](const app::window::WindowFrame& f) {
        if (f.frame == kSettled - 1) before = Picture::read(f);
        if (f.frame <= kSettled || f.frame > kSettled + 10) return;
        Picture p = Picture::read(f);
        if (const int n = appeared(f, p, "muzzleFlash", "weaponCamera", 80, isFlash); n > flash) {
            flash = n;
            firing = p;
        }
        spark = std::max(spark, appeared(f, p, "ImpactoBala", "mainCamera", 30, isSpark));
    };
    level.run(kSettled + 11, "bodyguard-window-fire-test");
    EXPECT_GT(flash, 400);
    EXPECT_GT(spark, 40);
    ASSERT_GT(firing.width, 0);
    firing.save("window-firing.png");

    // The crosshair is 36 of the canvas's 1080 rows high: its arms are bright, the corners of its
    // square and its very middle are not.
    const int cx = firing.width / 2, cy = firing.height / 2, arm = firing.height * 12 / 1080;
    for (auto [dx, dy] : {std::pair{arm, 0}, {-arm, 0}, {0, arm}, {0, -arm}})
        EXPECT_TRUE(isBright(firing.at(cx + dx, cy + dy))) << dx << "," << dy;
    for (auto [dx, dy] : {std::pair{arm, arm}, {-arm, arm}, {arm, -arm}, {-arm, -arm}})
        EXPECT_FALSE(isBright(firing.at(cx + dx, cy + dy))) << dx << "," << dy;
    EXPECT_FALSE(isBright(firing.at(cx, cy)));
}

// Through the sniper rifle's scope the view is a round window with a reticle in a dark surround.
TEST(WindowPlay, TheSniperScopeIsARoundWindowInADarkSurround) {
    SceneRun level;
    Picture scope;
    level.at[kSettled - 5] = [](const app::window::WindowFrame& f) {
        ASSERT_TRUE(f.world.find("GameManager") && f.world.find("TiendaScript"));
        f.world.find("GameManager")->sendMessage("SumaMonedas", 9000);
        f.world.find("TiendaScript")->sendMessage("ComprarRifleFrancotirador");
    };
    level.at[kSettled] = [](const app::window::WindowFrame& f) { windowtest::tapOn(f, "BotonArma2"); };
    level.at[kSettled + 45] = [](const app::window::WindowFrame& f) { windowtest::tapOn(f, "BotonApuntar"); };
    level.after = [&](const app::window::WindowFrame& f) {
        if (f.frame == kSettled + 80) scope = Picture::read(f);
    };
    level.run(kSettled + 81, "bodyguard-window-scope-test");
    ASSERT_GT(scope.width, 0);
    scope.save("window-scope.png");
    auto dark = [](Rgb c) { return c.brightness() < 40; };
    const int w = scope.width, h = scope.height, cx = w / 2, cy = h / 2;
    for (auto [x, y] : {std::pair{4, 4}, {w - 5, 4}, {4, h - 5}, {w - 5, h - 5}, {cx, 4}, {4, cy}})
        EXPECT_TRUE(dark(scope.at(x, y))) << "surround at " << x << "," << y;
    // Off the reticle's lines, all round the middle.
    const int off = h / 8;
    for (auto [x, y] :
         {std::pair{cx + off, cy + off}, {cx - off, cy + off}, {cx + off, cy - off}, {cx - off, cy - off}})
        EXPECT_FALSE(dark(scope.at(x, y))) << "window at " << x << "," << y;
    // The reticle: a dark line through the window, on both axes.
    EXPECT_GT(scope.count(cx + h / 4, cy, 2, dark), 0);
    EXPECT_GT(scope.count(cx, cy - h / 4, 2, dark), 0);
}

} // namespace

#include "App/Sound/AudioDevice.h"

namespace {

// Shots are heard through the mixer; the game's mute silences them, shots go on being fired, and
// lifting it lets them be heard again.
TEST(WindowPlay, ShotsAreHeardAndTheMuteSilencesThem) {
    SceneRun level;
    float heard = 0, whileMuted = 0, afterMute = 0;
    bool open = false;
    const int mute = kSettled + 25, unmute = kSettled + 50, end = kSettled + 75;
    level.at[kSettled] = [](const app::window::WindowFrame& f) {
        windowtest::mouseOn(f, "BotonDisparar", true);
    };
    auto silence = [](const app::window::WindowFrame& f) {
        f.world.find("GameManager")->sendMessage("SilenciarJuego");
    };
    level.at[mute] = silence;
    level.at[unmute] = silence;
    level.after = [&](const app::window::WindowFrame& f) {
        open = f.audio.isOpen();
        if (f.frame < kSettled) return;
        SDL_Delay(8); // the device's thread mixes a buffer every 23 ms
        const float peak = f.audio.mixer().takePeak();
        if (f.frame < mute) heard = std::max(heard, peak);
        // The buffer being mixed as the mute came may still sound; from the next one on, silence.
        else if (f.frame > mute + 2 && f.frame < unmute)
            whileMuted = std::max(whileMuted, peak);
        else if (f.frame > unmute)
            afterMute = std::max(afterMute, peak);
    };
    level.run(end, "bodyguard-window-sound-test");
    ASSERT_TRUE(open) << "the dummy audio driver gives a device";
    EXPECT_GT(heard, 0.05f);
    EXPECT_EQ(whileMuted, 0.f);
    EXPECT_GT(afterMute, 0.05f);
}

} // namespace

namespace {

// The menu's mute control reaches the mixer: a sound heard before it is silent after it.
TEST(WindowPlay, TheMenusMuteControlSilencesTheMixer) {
    SceneRun menu;
    menu.scene = "Menu";
    float before = 0, after = 0;
    // The run's intro takes the menu's touches for its first 3.7 s or so.
    const int tap = 240, end = tap + 20;
    menu.at[kSettled] = [](const app::window::WindowFrame& f) {
        f.audio.start({"SonidoKaching", 1.2f}, 1.f, true);
    };
    menu.at[tap] = [](const app::window::WindowFrame& f) { windowtest::tapOn(f, "BotonSilenciar"); };
    menu.after = [&](const app::window::WindowFrame& f) {
        if (f.frame < kSettled) return;
        SDL_Delay(8);
        const float peak = f.audio.mixer().takePeak();
        if (f.frame < tap)
            before = std::max(before, peak);
        else if (f.frame > tap + 3)
            after = std::max(after, peak);
    };
    menu.run(end, "bodyguard-window-mute-test");
    EXPECT_GT(before, 0.05f);
    EXPECT_EQ(after, 0.f);
}

} // namespace
