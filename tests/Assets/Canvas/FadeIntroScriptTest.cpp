/*
 * Plays the menu's intro in a bare world and records how the alpha of its logo, text and
 * background changes with game time until the intro removes itself. A static flag remembers that
 * it has been shown, so a later start skips it; the fixture resets the statics around each test to
 * keep them apart. The remaining tests stop game time and leave out one required piece at a time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Canvas/FadeIntroScript.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/UI/RectTransform.h"
#include "RunStatics.h"
#include "Scenes/Ui/Overlays.h"

namespace {

using engine::Color;

// The background's expected colour, compared exactly at the start and used as the reference whose
// red, green and blue must not drift during the fade.
constexpr Color kBackground{0.09411765f, 0, 0.16862746f, 1};

class FadeIntroScriptTest : public ::testing::Test {
protected:
    FadeIntroScriptTest() { RunStatics::resetAll(); }
    ~FadeIntroScriptTest() override {
        // The world goes first, so that nothing its objects do while being destroyed can touch the
        // statics after they are reset.
        world.reset();
        RunStatics::resetAll();
    }

    // The menu's intro, brought to life and started.
    void startIntro() {
        intro = &scenes::ui::overlays::addIntro(*world);
        logo = intro->ImagenLogo.get();
        text = intro->TextoLogo.get();
        background = intro->gameObject().getComponent<engine::Image>();
        // Taken before the intro wakes, because by the end of its first frame the logo and text
        // are already at alpha 0 and the original colours could no longer be compared.
        logoColour = logo->color();
        textColour = text->color();
        world->awakePending();
        frame();
    }
    void frame() { world->stepFrame(dt); }
    bool introThere() const { return world->find("Intro") != nullptr; }

    // Every alpha a graphic takes, one entry per change, with the game time of the change; its
    // red, green and blue must stay as they were.
    struct Track {
        Color original;
        std::vector<float> alphas{};
        std::vector<double> times{};
        void note(const engine::Graphic& g, double t) {
            EXPECT_EQ(g.color().r, original.r);
            EXPECT_EQ(g.color().g, original.g);
            EXPECT_EQ(g.color().b, original.b);
            // The first call always records, as the list is empty. Later ones record only a
            // change, so frames spent waiting add nothing and entry i is the i-th step of the
            // fade.
            if (alphas.empty() || alphas.back() != g.color().a) {
                alphas.push_back(g.color().a);
                times.push_back(t);
            }
        }
    };

    float dt = 1.f / 60.f;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    FadeIntroScript* intro = nullptr;
    engine::Image* logo = nullptr;
    engine::Text* text = nullptr;
    engine::Image* background = nullptr;
    Color logoColour, textColour;
};

// 0, 0.05, ..., 0.95, then 1; then 0.95 down to 0.05 and a last step a hair below 0.
std::vector<float> fadeInThenOut() {
    // Gives 41 values: indices 0 to 20 climb from 0 to 1 and 21 to 40 descend. Each is multiplied
    // out, so rounding does not build up, and the graphics' slight overshoot below 0 stays inside
    // the 1e-5 tolerance.
    std::vector<float> v;
    for (int i = 0; i < 20; ++i)
        v.push_back(0.05f * float(i));
    v.push_back(1);
    for (int i = 1; i <= 20; ++i)
        v.push_back(1 - 0.05f * float(i));
    return v;
}

TEST_F(FadeIntroScriptTest, FirstShowingFadesTheLogoAndTextInAndOutThenTheBackgroundAndGoes) {
    startIntro();
    const double start = world->clock().gameTime;
    EXPECT_TRUE(FadeIntroScript::IntroVista);
    EXPECT_EQ(background->color(), kBackground);
    EXPECT_EQ(logo->color().a, 0.f);
    EXPECT_EQ(text->color().a, 0.f);

    Track logoTrack{logoColour, {}, {}}, textTrack{textColour, {}, {}}, backgroundTrack{kBackground, {}, {}};
    double goneAt = -1;
    // The limit of 5 s keeps an intro that never leaves from looping forever; goneAt then stays at
    // -1 and fails the checks at the end.
    while (world->clock().gameTime - start < 5 && goneAt < 0) {
        const double t = world->clock().gameTime - start;
        // Noted before the frame is stepped, because the frame that removes the intro also takes
        // the graphics these pointers refer to.
        logoTrack.note(*logo, t);
        textTrack.note(*text, t);
        backgroundTrack.note(*background, t);
        frame();
        if (!introThere()) goneAt = world->clock().gameTime - start;
    }

    for (const Track* track : {&logoTrack, &textTrack}) {
        const std::vector<float> want = fadeInThenOut();
        ASSERT_EQ(track->alphas.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(track->alphas[i], want[i], 1e-5f) << "step " << i;
        EXPECT_LT(track->alphas.back(), 0.f);
        EXPECT_GE(track->times[1], 0.15); // the first visible step after the wait
        EXPECT_LT(track->times[1], 0.2);
        // Index 21 is the first value below 1, 0.95, so its time marks the start of the fade-out.
        EXPECT_GE(track->times[21], 2.2); // the fade-out after its own wait
        EXPECT_LT(track->times[21], 2.3);
    }
    // The background starts opaque and only fades out: the initial 1 and twenty steps down.
    ASSERT_EQ(backgroundTrack.alphas.size(), 21u);
    EXPECT_GE(backgroundTrack.times[1], 3.1);
    EXPECT_LT(backgroundTrack.times[1], 3.2);
    EXPECT_GT(goneAt, 3.6);
    EXPECT_LT(goneAt, 4.0);
}

TEST_F(FadeIntroScriptTest, ALaterStartInTheRunRemovesTheIntroAtTheEndOfItsFirstFrame) {
    // Stands for a showing earlier in the same run.
    FadeIntroScript::IntroVista = true;
    intro = &scenes::ui::overlays::addIntro(*world);
    world->awakePending();
    frame();
    EXPECT_FALSE(introThere());
    // Another second of frames, to catch an intro that returns or a routine that logs after the
    // removal.
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_FALSE(introThere());
    EXPECT_TRUE(FadeIntroScript::IntroVista);
    for (const auto& line : log.lines())
        ADD_FAILURE() << line.text;
}

TEST_F(FadeIntroScriptTest, StandsStillWhileGameTimeDoes) {
    startIntro();
    world->clock().timeScale = 0;
    // Longer than the whole show, which ends before 4 s, so any progress on real time would have
    // removed the intro by now.
    world->stepSeconds(6, dt);
    EXPECT_TRUE(introThere());
    EXPECT_EQ(logo->color().a, 0.f);
    EXPECT_EQ(background->color(), kBackground);
    world->clock().timeScale = 1;
    // One second of game time falls between the two fades: the logo is fully visible and its
    // fade-out is still more than a second away.
    world->stepSeconds(1, dt);
    EXPECT_EQ(logo->color().a, 1.f);
    world->stepSeconds(3, dt);
    EXPECT_FALSE(introThere());
}

TEST_F(FadeIntroScriptTest, AnIntroMissingAPieceRemovesItselfWithOneLine) {
    // Each case lacks exactly one piece, so every requirement is checked on its own.
    struct Case {
        const char* what;
        bool image, logo, text;
    } cases[] = {
        {"no background", false, true, true}, {"no logo", true, false, true}, {"no text", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.reset();
        world = std::make_unique<engine::World>();
        // Cleared for each case, since the count below expects one line per intro and not a
        // running total.
        log.clear();
        engine::GameObject& o = world->createObject("Intro");
        o.addComponent<engine::RectTransform>();
        if (c.image) o.addComponent<engine::Image>();
        auto& script = o.addComponent<FadeIntroScript>();
        if (c.logo) script.ImagenLogo = &world->createObject("ImagenLogo", &o).addComponent<engine::Image>();
        if (c.text) script.TextoLogo = &world->createObject("TextoLogo", &o).addComponent<engine::Text>();
        world->awakePending();
        frame();
        EXPECT_FALSE(introThere());
        EXPECT_EQ(log.count("FadeIntroScript"), 1);
        // The flag must stay false for the next case as well; once set, the intro would leave as
        // already seen and the missing piece would go untested.
        EXPECT_FALSE(FadeIntroScript::IntroVista); // nothing was shown
    }
}

} // namespace
