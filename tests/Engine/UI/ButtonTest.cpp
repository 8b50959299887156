/*
 * Drives a button with simulated pointers, then invokes bindings directly, and checks what reaches
 * a recording probe and in what order. The scene binds press, release and click to calls that can
 * be told apart, so the recorded list shows which of them ran. Pointer calls take effect only at
 * the next frame step, so a test that sends them itself steps the world before it checks. The
 * binding tests need no control: they cover arguments, SetActive and error lines.
 */
#include "Engine/UI/Button.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "UiTestScene.h"

using namespace engine;
using uitest::OpProbe;
using uitest::PointerProbe;
using uitest::UiScene;
using Calls = std::vector<std::string>;

namespace {

// A button over a touch area, with its press, release and click bound to a probe.
struct ButtonScene : UiScene {
    // Members are made in declaration order and a later sibling is drawn over an earlier one, so
    // the area has to come before the face. The other way round it would lie on top and take the
    // button's touches.
    GameObject& area = rect("Area", {0, 0, 1280, 720});
    PointerProbe& areaProbe = area.addComponent<PointerProbe>();
    GameObject& target = world.createObject("Target");
    OpProbe& probe = target.addComponent<OpProbe>();
    GameObject& face = rect("Boton", {100, 100, 200, 80});
    Button& button = face.addComponent<Button>();
    Vec2 centre{200, 140};

    ButtonScene() {
        // Press and release share an operation and differ only in the argument, which is how the
        // recorded list tells "Pick 1" from "Pick 2".
        button.onPress.push_back({&target, "Pick", 1});
        button.onRelease.push_back({&target, "Pick", 2});
        button.onClick.push_back({&target, "Hit", {}});
        world.awakePending();
    }
};

TEST(Button, ATapRunsPressReleaseAndClickInThatOrder) {
    ButtonScene s;
    s.tap(s.centre);
    EXPECT_EQ(s.probe.calls, (Calls{"Pick 1", "Pick 2", "Hit"}));
    EXPECT_TRUE(s.areaProbe.events.empty()) << "the button's touch goes no further";
}

TEST(Button, HeldAndLetGoElsewhereItReleasesWithoutAClick) {
    ButtonScene s;
    s.pointers().pointerDown(1, s.centre);
    // Three frames of holding still give a single press; it does not repeat.
    s.world.stepFrames(3);
    EXPECT_EQ(s.probe.calls, (Calls{"Pick 1"}));
    // The face spans x 100 to 300 and y 100 to 180, so this point is off it. The button that took
    // the press still gets the release, but not a click.
    s.pointers().pointerMove(1, {900, 600});
    s.pointers().pointerUp(1, {900, 600});
    s.world.stepFrame();
    EXPECT_EQ(s.probe.calls, (Calls{"Pick 1", "Pick 2"}));
}

TEST(Button, NotInteractableItIgnoresATapButStillCoversWhatIsBelow) {
    ButtonScene s;
    s.button.setInteractable(false);
    s.tap(s.centre);
    EXPECT_TRUE(s.probe.calls.empty());
    EXPECT_TRUE(s.areaProbe.events.empty());
}

TEST(Button, WithItsBehaviourOffOrItsImageNotTouchableItDoesNothing) {
    ButtonScene s;
    s.button.setEnabled(false); // the control stays on screen and interactable
    s.tap(s.centre);
    EXPECT_TRUE(s.probe.calls.empty());
    EXPECT_TRUE(s.button.interactable());
    EXPECT_TRUE(s.areaProbe.events.empty()) << "its image still covers what lies below";

    s.button.setEnabled(true);
    // Stops the test unless the button uses the face's own image, which the next lines switch.
    ASSERT_EQ(s.button.image(), s.face.getComponent<Image>());
    s.button.image()->setRaycastTarget(false);
    s.tap(s.centre);
    EXPECT_TRUE(s.probe.calls.empty());
    s.button.image()->setRaycastTarget(true);
    s.tap(s.centre);
    EXPECT_EQ(s.probe.calls.size(), 3u);
}

TEST(Button, APressTakenWhileInteractableIsAlwaysReleased) {
    // A fire control made non-interactable while held must not stay held.
    ButtonScene s;
    s.pointers().pointerDown(1, s.centre);
    // Delivers the press while the button is still interactable. Without this step the press would
    // arrive after the switch and there would be nothing to release.
    s.world.stepFrame();
    s.button.setInteractable(false);
    s.pointers().pointerUp(1, s.centre);
    s.world.stepFrame();
    // The finger was lifted over the button, yet there is no "Hit": only the release is owed to a
    // control that has been switched off.
    EXPECT_EQ(s.probe.calls, (Calls{"Pick 1", "Pick 2"}));
}

// A receiver and a second object, for bindings to aim at.
struct BindingScene {
    World world;
    GameObject& target = world.createObject("Target");
    OpProbe& probe = target.addComponent<OpProbe>();
    GameObject& other = world.createObject("Panel");
    BindingScene() { world.awakePending(); }
};

TEST(Binding, DeliversItsOperationOrSetsTheTargetActive) {
    BindingScene s;
    GameObject& target = s.target;
    GameObject& panel = s.other;
    auto& probe = s.probe;

    Binding{&target, "Take", 0.25f}.invoke();
    Binding{&target, "Take", {}}.invoke(OpArg(0.75f)); // no argument of its own: the control's value
    Binding{&target, "Take", 2}.invoke(OpArg(9.f));    // its own argument wins
    EXPECT_EQ(probe.calls, (Calls{"Take 0.25", "Take 0.75", "Take 2"}));

    // The panel was given no component to receive an operation, so SetActive has to act on the
    // object itself.
    Binding{&panel, "SetActive", false}.invoke();
    EXPECT_FALSE(panel.activeSelf());
    Binding{&panel, "SetActive", true}.invoke();
    EXPECT_TRUE(panel.activeSelf());
}

TEST(Binding, ProblemsAreErrorLinesAndTheRestOfTheListStillRuns) {
    BindingScene s;
    GameObject& target = s.target;
    GameObject& gone = s.other;
    auto& probe = s.probe;
    // Five entries that fail, each in its own way, come before one that works, so "Hit" is
    // recorded only if the list runs to its end.
    std::vector<Binding> list{{&gone, "Hit", {}},
                              {&target, "Nadie", {}},
                              {&target, "SetActive", std::string("quizas")},
                              {&target, "Pick", std::string("x")},
                              {nullptr, "Hit", {}},
                              {&target, "Hit", {}}};
    s.world.destroy(gone);
    // Lets the destruction take effect, leaving the first binding aimed at an object that is gone.
    s.world.stepFrame();

    LogCapture log;
    invokeAll(list);
    EXPECT_EQ(probe.calls, (Calls{"Hit"}));
    // The destroyed target and the null one are reported with the same words.
    EXPECT_EQ(log.count("target object is missing"), 2);
    EXPECT_TRUE(log.contains("Nadie", LogLevel::Error));
    EXPECT_TRUE(log.contains("SetActive on Target cannot take", LogLevel::Error));
    EXPECT_TRUE(log.contains("Pick cannot take", LogLevel::Error));
    // An argument SetActive cannot read leaves the object as it was.
    EXPECT_TRUE(target.activeSelf());
}

} // namespace
