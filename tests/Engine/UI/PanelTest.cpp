// The touch rule of open panels: an open panel owns the touches of its rectangle and is drawn,
// and touched, over the rest of its canvas, in the order the panels were opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/DrawOrder.h"
#include "Engine/UI/Panel.h"
#include "UiTestScene.h"

using namespace engine;
using uitest::PointerProbe;
using uitest::UiScene;
using Events = std::vector<std::string>;

namespace {

const Events kTapped{"down", "up", "click"};

GameObject& panel(UiScene& s, const std::string& name, Rect r, GameObject* parent = nullptr,
                  bool withImage = true) {
    GameObject& o = s.rect(name, r, parent, withImage);
    o.addComponent<Panel>();
    s.world.awakePending();
    return o;
}

PointerProbe& control(UiScene& s, const std::string& name, Rect r, GameObject* parent = nullptr) {
    return s.rect(name, r, parent).addComponent<PointerProbe>();
}

TEST(Panel, AControlAddedAfterAnOpenPanelDoesNotCoverItsControls) {
    // A pause panel holding a shop, and a restart control added to the pause panel after it.
    UiScene s;
    GameObject& pause = panel(s, "Pausa", {0, 0, 1280, 720});
    GameObject& shop = panel(s, "Tienda", {0, 0, 1280, 720}, &pause);
    auto& skin = control(s, "Skin", {100, 100, 200, 100}, &shop);
    auto& restart = control(s, "Reiniciar", {150, 120, 200, 100}, &pause);

    s.tap({200, 150});
    EXPECT_EQ(skin.events, kTapped);
    EXPECT_TRUE(restart.events.empty());
    // Once the shop is closed the restart control is in reach again.
    shop.setActive(false);
    s.tap({200, 150});
    EXPECT_EQ(restart.events, kTapped);
}

TEST(Panel, ItsRectangleTakesTouchesFromWhatLiesBeneathEvenWithoutAFace) {
    UiScene s;
    auto& below = control(s, "Abajo", {0, 0, 1280, 720});
    auto& above = s.rect("Encima", {0, 0, 1280, 720}).addComponent<PointerProbe>();
    GameObject& open = panel(s, "Dialogo", {400, 200, 400, 300}, nullptr, false);
    s.world.createObject("ZZ", s.canvas);                   // later in the tree, and still beneath the panel
    auto& yes = control(s, "Si", {50, 50, 100, 60}, &open); // from the panel's corner

    s.tap({700, 450}); // on the panel, off its control
    s.tap({470, 270}); // on its control
    s.tap({100, 100}); // beside the panel
    EXPECT_EQ(yes.events, kTapped);
    EXPECT_TRUE(below.events.empty());
    EXPECT_EQ(above.events, kTapped);
}

TEST(Panel, ATouchOnItsFaceFindsNoHandlerAboveIt) {
    UiScene s;
    GameObject& area = s.rect("Area", {0, 0, 1280, 720});
    auto& look = area.addComponent<PointerProbe>();
    panel(s, "Panel", {100, 100, 300, 300}, &area);
    s.tap({200, 200});
    s.tap({600, 600});
    EXPECT_EQ(look.events, kTapped); // only the touch beside the panel
}

TEST(Panel, TheLaterOpenedIsOnTopAndAPanelInsideAnotherStaysOverIt) {
    UiScene s;
    GameObject& a = panel(s, "A", {0, 0, 600, 600});
    GameObject& inner = panel(s, "Dentro", {0, 0, 100, 100}, &a);
    GameObject& b = panel(s, "B", {0, 0, 600, 600});
    auto names = [&] {
        std::string out;
        for (const DrawnRect& d : drawOrder(s.world))
            out += d.object->name() + " ";
        return out;
    };
    EXPECT_EQ(names(), "Canvas A Dentro B ");
    a.setActive(false);
    a.setActive(true); // opened again: over B, and what it holds with it
    EXPECT_EQ(names(), "Canvas B A Dentro ");
    inner.setActive(false);
    inner.setActive(true);
    b.setActive(false);
    b.setActive(true);
    EXPECT_EQ(names(), "Canvas A Dentro B ");
}

} // namespace
