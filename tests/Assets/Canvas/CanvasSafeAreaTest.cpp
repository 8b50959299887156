#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"

namespace {

using engine::Rect;
using engine::Vec2;

// A canvas over two panels that the scene set to fill their parent with some offsets, brought to
// life on a screen of the given size and safe area. Listed, the panels come with an empty entry
// between them.
class CanvasSafeAreaTest : public ::testing::Test {
protected:
    ~CanvasSafeAreaTest() override { CanvasScript::canvasScript.reset(); }

    void build(int w, int h, std::optional<Rect> area, bool listPanels = true) {
        world.reset();
        world = std::make_unique<engine::World>();
        panels.clear();
        engine::Screen::setSize(w, h);
        if (area) engine::Screen::setSafeArea(*area);
        engine::GameObject& o = world->createObject("Canvas");
        o.addComponent<engine::RectTransform>();
        o.addComponent<engine::Canvas>();
        canvas = &o.addComponent<CanvasScript>();
        for (const char* name : {"Controles", "Paneles"}) {
            auto& rt = world->createObject(name, &o).addComponent<engine::RectTransform>();
            rt.set({0, 0}, {1, 1}, {10, 20}, {-30, -40});
            panels.push_back(&rt);
        }
        if (listPanels) canvas->safeAreaPanels = {panels[0], nullptr, panels[1]};
        world->awakePending();
    }
    void expectAnchors(Vec2 min, Vec2 max) const {
        for (engine::RectTransform* p : panels) {
            SCOPED_TRACE(p->gameObject().name());
            EXPECT_FLOAT_EQ(p->anchorMin().x, min.x);
            EXPECT_FLOAT_EQ(p->anchorMin().y, min.y);
            EXPECT_FLOAT_EQ(p->anchorMax().x, max.x);
            EXPECT_FLOAT_EQ(p->anchorMax().y, max.y);
        }
    }
    // Anchors that no fitting gives, to see whether a check fitted again.
    void scribble() {
        for (engine::RectTransform* p : panels) {
            p->setAnchorMin({0.3f, 0.3f});
            p->setAnchorMax({0.4f, 0.4f});
        }
    }
    void expectScribbled() const { expectAnchors({0.3f, 0.3f}, {0.4f, 0.4f}); }
    void realSeconds(float s) { world->stepSeconds(s, 1.f / 60.f); }

    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    CanvasScript* canvas = nullptr;
    std::vector<engine::RectTransform*> panels;
};

TEST_F(CanvasSafeAreaTest, CreationFitsTheListedPanelsAndKeepsTheirOffsets) {
    struct Case {
        int w, h;
        std::optional<Rect> area;
        Vec2 min, max;
    } cases[] = {
        {1280, 576, Rect{80, 0, 1200, 576}, {0.0625f, 0}, {1, 1}}, // an inset on the left
        {1280, 720, std::nullopt, {0, 0}, {1, 1}},                 // the whole screen
        {1000, 500, Rect{50, 25, 900, 400}, {0.05f, 0.05f}, {0.95f, 0.85f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        build(c.w, c.h, c.area);
        expectAnchors(c.min, c.max);
        for (engine::RectTransform* p : panels) {
            EXPECT_EQ(p->offsetMin(), Vec2(10, 20));
            EXPECT_EQ(p->offsetMax(), Vec2(-30, -40));
        }
    }
}

TEST_F(CanvasSafeAreaTest, AnEmptyListFitsNothingAndTheCheckStillRuns) {
    build(1280, 576, Rect{80, 0, 1200, 576}, false);
    expectAnchors({0, 0}, {1, 1});
    EXPECT_EQ(canvas->runningRoutineCount(), 1);
    realSeconds(2);
    expectAnchors({0, 0}, {1, 1});
    // A list the scene fills later is fitted at the next change.
    canvas->safeAreaPanels = {panels[0], panels[1]};
    engine::Screen::setSafeArea({0, 0, 1200, 576});
    realSeconds(0.55f);
    expectAnchors({0, 0}, {0.9375f, 1});
}

TEST_F(CanvasSafeAreaTest, TheFirstCheckFitsAgainThenOnlyChangesAreApplied) {
    build(1280, 720, Rect{0, 0, 1280, 680});
    scribble();
    realSeconds(0.45f);
    expectScribbled();
    realSeconds(0.1f); // the first check: the creation's fitting recorded nothing
    expectAnchors({0, 0}, {1, 680.f / 720.f});
    scribble();
    realSeconds(2);
    expectScribbled(); // the same safe area is left alone
}

TEST_F(CanvasSafeAreaTest, AChangeWhilePausedIsAppliedWithinHalfASecondOfRealTime) {
    build(1280, 720, std::nullopt);
    realSeconds(0.55f); // past the first check
    world->clock().timeScale = 0;
    engine::Screen::setSafeArea({0, 40, 1280, 640});
    realSeconds(0.5f);
    expectAnchors({0, 40.f / 720.f}, {1, 680.f / 720.f});
}

TEST_F(CanvasSafeAreaTest, AChangeUndoneBetweenTwoChecksIsNotApplied) {
    build(1280, 720, Rect{80, 0, 1200, 720});
    realSeconds(0.55f);
    scribble();
    engine::Screen::setSafeArea({0, 0, 1280, 720});
    realSeconds(0.2f);
    engine::Screen::setSafeArea({80, 0, 1200, 720});
    realSeconds(1);
    expectScribbled();
}

TEST_F(CanvasSafeAreaTest, ADestroyedPanelIsSkippedAndTheOthersAreFitted) {
    build(1280, 720, std::nullopt);
    engine::GameObject& gone = panels[0]->gameObject();
    panels.erase(panels.begin());
    world->destroy(gone);
    realSeconds(0.55f);
    engine::Screen::setSafeArea({0, 0, 640, 720});
    realSeconds(0.5f);
    expectAnchors({0, 0}, {0.5f, 1});
}

TEST_F(CanvasSafeAreaTest, ASafeAreaWithoutSizeLeavesThePanelsAsTheyWere) {
    for (Rect empty : {Rect{100, 0, 0, 720}, Rect{0, 100, 1280, 0}}) {
        build(1280, 720, empty);
        expectAnchors({0, 0}, {1, 1}); // as the scene set them, never NaN
        EXPECT_TRUE(log.contains("the safe area has no size"));
        engine::Screen::setSafeArea({0, 0, 1280, 360}); // a usable one is taken up again
        realSeconds(0.55f);
        expectAnchors({0, 0}, {1, 0.5f});
    }
}

} // namespace
