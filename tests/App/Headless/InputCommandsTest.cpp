/*
 * Drives the script commands that stand in for a player's input, such as tap, drag, stick, aim and
 * walk-to, against a small playable scene, and checks what its components saw. The scene wires its
 * buttons, slider and input actions to one recorder, whose list shows both what arrived and in
 * which order. A walker turns stick and view into movement, which closes the loop for walk-to: the
 * command steers, the walker moves the player and the distance shrinks. Script errors are checked
 * by exit status 2, in many cases with a part of the message.
 */
#include "App/Headless/InputCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "App/Headless/Harness.h"
#include "Engine/Ads/AdService.h"
#include "Engine/Ads/RewardedAd.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Input/ViewControl.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

using namespace engine;
using Seen = std::vector<std::string>;

namespace {

// Notes the operations that controls and actions call, and what a look area saw in each frame.
class Recorder : public Behaviour, public PointerHandler {
public:
    Seen seen;
    // onDrag fills lookThisFrame, update copies it and lateUpdate clears it, so lookSeenInUpdate
    // holds the drag of the last frame alone, and zero once a frame passes without one.
    Vec2 lookThisFrame, lookSeenInUpdate;
    void hit() { seen.push_back("Hit"); }
    void pick(int n) { seen.push_back("Pick " + std::to_string(n)); }
    void take(float v) { seen.push_back("Take " + describe(OpArg(v))); }
    void onAction(const InputContext& c) {
        // Indexed by the phase's enumeration value, so the words must stand in that enumeration's
        // order.
        static const char* phases[] = {"started", "performed", "canceled"};
        seen.push_back(std::string(actionName(c.action)) + " " + phases[int(c.phase)]);
    }
    void onDrag(const PointerEvent& e) override { lookThisFrame = e.delta; }
    void update() override { lookSeenInUpdate = lookThisFrame; }
    void lateUpdate() override { lookThisFrame = {}; }
    static void registerOperations(Operations<Recorder>& ops) {
        ops.add("Hit", &Recorder::hit);
        ops.add("Pick", &Recorder::pick);
        ops.add("Take", &Recorder::take);
    }
};

// Walks like the player controller: stick plus move action, along the view's level axes.
class Walker : public Behaviour {
public:
    Ref<Joystick> stick;
    Ref<GameObject> view;
    // Adds the stick to the move action, lays the view's axes flat so that looking up or down does
    // not change the speed, and cuts the step to length 1 so that stick and action together are no
    // faster than one alone. At 6 units a second a frame of 1/60 s moves the player 0.1.
    void update() override {
        Vec2 in = world().move();
        if (stick) in += stick->direction();
        Vec3 fwd = view->transform().forward(), right = view->transform().right();
        fwd.y = right.y = 0;
        Vec3 step = fwd.normalized() * in.y + right.normalized() * in.x;
        if (step.sqrLength() > 1) step = step.normalized();
        transform().translate(step * 6.f * Time::deltaTime(), Space::World);
    }

private:
    static InputActions& world() { return World::current().service<InputActions>(); }
};

// Takes scripted aiming the way the player controller is to.
class Aimable : public Behaviour, public ViewControl {
public:
    Ref<GameObject> view;
    float yaw = 0, pitch = 0;
    Transform* viewTransform() override { return view ? &view->transform() : nullptr; }
    // Notes the angles and leaves the camera as it is, so a test can tell that the command handed
    // the view over instead of turning the camera itself.
    void setView(float yawDeg, float pitchDeg) override {
        yaw = yawDeg;
        pitch = pitchDeg;
    }
};

// r is in canvas units from the lower left corner: both anchors are (0, 0), and the two offsets
// are r's lower left and upper right corners. The rects that show prints count from the top
// instead.
GameObject& uiRect(World& w, const char* name, GameObject& parent, Rect r) {
    GameObject& o = w.createObject(name, &parent);
    o.addComponent<RectTransform>().set({0, 0}, {0, 0}, {r.x, r.y}, {r.xMax(), r.yMax()});
    o.addComponent<Image>();
    return o;
}

// The world, its harness and handles to the objects the tests touch. The builder captures this and
// fills rec, player and camera, so a Scene must not move after construction.
struct Scene {
    World world;
    std::ostringstream out, err;
    app::headless::Harness harness{world, 1.f / 60.f, out};
    Recorder* rec = nullptr;
    GameObject* player = nullptr;
    GameObject* camera = nullptr;

    explicit Scene(bool aimable = false) {
        world.registerScene("Nivel1", 1, [this, aimable](World& w) {
            GameObject& canvas = w.createObject("Canvas");
            canvas.addComponent<RectTransform>();
            canvas.addComponent<Canvas>();
            GameObject& look = uiRect(w, "TouchFieldCam", canvas, {640, 0, 640, 720});
            rec = &look.addComponent<Recorder>();
            auto& fire = uiRect(w, "BotonDisparar", canvas, {1100, 100, 120, 120}).addComponent<Button>();
            // Press and release pass different numbers, so the record tells them apart: a tap
            // reads Pick 1, Pick 2, Hit.
            fire.onPress.push_back({&look, "Pick", 1});
            fire.onRelease.push_back({&look, "Pick", 2});
            fire.onClick.push_back({&look, "Hit", {}});
            auto& locked = uiRect(w, "BotonBloqueado", canvas, {900, 100, 120, 120}).addComponent<Button>();
            locked.setInteractable(false);
            locked.onClick.push_back({&look, "Hit", {}});
            GameObject& hidden = uiRect(w, "BotonOculto", canvas, {700, 300, 100, 100});
            hidden.addComponent<Button>().onClick.push_back({&look, "Hit", {}});
            hidden.setActive(false);
            auto& slider = uiRect(w, "Sensibilidad", canvas, {100, 600, 400, 40}).addComponent<Slider>();
            slider.setMaxValue(2);
            slider.onValueChanged.push_back({&look, "Take", {}});
            auto& stick = uiRect(w, "Joystick", canvas, {100, 100, 200, 200}).addComponent<Joystick>();
            auto& label = w.createObject("Etiqueta", &canvas).addComponent<Text>();
            label.setText("Hola \"mundo\"");
            label.setColor({1, 0.5f, 0, 1});
            uiRect(w, "PanelNotificacion", canvas, {0, 650, 600, 70})
                .getComponent<Image>()
                ->setColor({0.6784314f, 0.078431375f, 0, 0.78431374f});

            player = &w.createObject("Player");
            player->setTag("Player");
            camera = &w.createObject("Camara", player);
            camera->setTag("MainCamera");
            camera->transform().setLocalPosition({0, 1.5f, 0});
            auto& walker = player->addComponent<Walker>();
            walker.stick = &stick;
            walker.view = camera;
            if (aimable) player->addComponent<Aimable>().view = camera;

            // Seen from the camera at (0, 1.5, 0), Enemigo is level, at yaw 45 and 14.1 away;
            // Lejano is 30 away and so the second choice of aim.
            for (auto [name, pos] :
                 {std::pair{"Enemigo", Vec3{10, 1.5f, 10}}, std::pair{"Lejano", Vec3{-30, 0, 0}}}) {
                GameObject& e = w.createObject(name);
                e.setTag("Enemy");
                e.transform().setPosition(pos);
            }
            w.createObject("Persona0").transform().setPosition({-8, 0, 6});

            auto& actions = w.service<InputActions>();
            for (InputAction a :
                 {InputAction::Move, InputAction::Jump, InputAction::Sprint, InputAction::Melee})
                actions.bind(a, *rec, &Recorder::onAction);
        });
        world.loadScene("Nivel1");
        harness.stepFrames(1);
    }

    int run(const std::string& script) {
        std::istringstream in(script);
        return harness.run(in, err);
    }
    template <class T>
    T& get(const char* name) {
        return *world.find(name)->getComponent<T>();
    }
};

// A press stays down across frames and across separate runs on the same scene, until its release.
// Taps on the locked and on the inactive button record nothing and still exit with 0.
TEST(InputCommands, TapPressAndReleaseActThroughThePointerRouting) {
    Scene s;
    EXPECT_EQ(s.run("tap BotonDisparar\n"), 0) << s.err.str();
    EXPECT_EQ(s.rec->seen, (Seen{"Pick 1", "Pick 2", "Hit"}));

    s.rec->seen.clear();
    EXPECT_EQ(s.run("press BotonDisparar\nframes 10\n"), 0);
    EXPECT_EQ(s.rec->seen, (Seen{"Pick 1"}));
    EXPECT_EQ(s.run("release BotonDisparar\n"), 0);
    EXPECT_EQ(s.rec->seen, (Seen{"Pick 1", "Pick 2", "Hit"})) << "lifted over the button: a tap";

    s.rec->seen.clear();
    LogCapture log;
    EXPECT_EQ(s.run("tap BotonBloqueado\ntap BotonOculto\n"), 0);
    EXPECT_TRUE(s.rec->seen.empty());
    EXPECT_TRUE(log.contains("BotonOculto: the object is not active"));

    struct Case {
        const char* script;
        const char* err;
    } errors[] = {
        {"release BotonDisparar\n", "BotonDisparar is not pressed"},
        {"press BotonDisparar\npress BotonDisparar\n", "BotonDisparar is already pressed"},
        {"tap Player\n", "Player is not an interface object"},
        {"tap Nadie\n", "no object named Nadie"},
        {"drag TouchFieldCam 1\n", "takes 3 arguments"},
    };
    for (const Case& c : errors) {
        // A fresh scene for each row, since a script that fails halfway can leave a button pressed
        // for the next one.
        Scene fresh;
        EXPECT_EQ(fresh.run(c.script), 2) << c.script;
        EXPECT_NE(fresh.err.str().find(c.err), std::string::npos) << fresh.err.str();
    }
}

// The drag command runs a frame itself: the delta is seen with no frames line in the script. The
// frame after it sees zero, so a drag is not repeated.
TEST(InputCommands, ADragIsSeenByTheLookAreaInItsFrameOnly) {
    Scene s;
    EXPECT_EQ(s.run("drag TouchFieldCam 12 -3\n"), 0);
    EXPECT_EQ(s.rec->lookSeenInUpdate, Vec2(12, -3));
    EXPECT_EQ(s.run("frames 1\n"), 0);
    EXPECT_EQ(s.rec->lookSeenInUpdate, Vec2(0, 0));
}

// A value past the end is no error: 9 stops at the slider's maximum of 2. An object that is not a
// slider gives status 2.
TEST(InputCommands, SliderAndStickAreMovedAsAFingerWould) {
    Scene s;
    EXPECT_EQ(s.run("slider Sensibilidad 1.5\n"), 0);
    EXPECT_NEAR(s.get<Slider>("Sensibilidad").value(), 1.5f, 1e-5f);
    EXPECT_EQ(s.rec->seen.size(), 1u);
    EXPECT_EQ(s.run("slider Sensibilidad 9\n"), 0);
    EXPECT_FLOAT_EQ(s.get<Slider>("Sensibilidad").value(), 2.f);
    EXPECT_EQ(s.run("slider Etiqueta 1\n"), 2);

    Scene t;
    auto& stick = t.get<Joystick>("Joystick");
    EXPECT_EQ(t.run("stick 1 0\n"), 0);
    EXPECT_NEAR(stick.horizontal(), 1, 1e-5f);
    EXPECT_EQ(t.run("stick -0.5 0.5\n"), 0);
    EXPECT_NEAR(stick.horizontal(), -0.5f, 1e-5f);
    EXPECT_NEAR(stick.vertical(), 0.5f, 1e-5f);
    EXPECT_EQ(t.run("stick 0 0\n"), 0);
    EXPECT_EQ(stick.direction(), Vec2(0, 0));
}

// Jump and melee go through started, performed and canceled in one command. Move and sprint stay
// held until their own ending command, so melee falls between sprint's start and its cancel, and
// the cancel from move 0 0 comes last.
TEST(InputCommands, ActionCommandsDeliverTheirPhases) {
    Scene s;
    EXPECT_EQ(s.run("move 0 1\njump\nsprint on\nmelee\nsprint off\nmove 0 0\n"), 0) << s.err.str();
    EXPECT_EQ(s.rec->seen, (Seen{"Move started", "Move performed", "Jump started", "Jump performed",
                                 "Jump canceled", "Sprint started", "Sprint performed", "Melee started",
                                 "Melee performed", "Melee canceled", "Sprint canceled", "Move canceled"}));
    EXPECT_EQ(s.run("sprint maybe\n"), 2);
}

TEST(InputCommands, AimTurnsTheViewToTheNearestActiveObjectWithTheTag) {
    Scene s;
    EXPECT_EQ(s.run("aim Enemy\n"), 0) << s.err.str();
    const Vec3 toEnemy = (Vec3{10, 1.5f, 10} - s.camera->transform().position()).normalized();
    EXPECT_NEAR(Vec3::angle(s.camera->transform().forward(), toEnemy), 0, 0.01f);

    const Quat before = s.camera->transform().localRotation();
    EXPECT_EQ(s.run("aim Nadie\n"), 0);
    EXPECT_EQ(s.camera->transform().localRotation(), before);

    s.world.find("Enemigo")->setActive(false); // the far one is the only one left
    // Raises the camera to 11.5, so the aim has to pitch down as well as turn.
    s.player->transform().setPosition({0, 10, 0});
    EXPECT_EQ(s.run("aim Enemy\n"), 0);
    const Vec3 down = (Vec3{-30, 0, 0} - s.camera->transform().position()).normalized();
    EXPECT_NEAR(Vec3::angle(s.camera->transform().forward(), down), 0, 0.01f);

    // A body with a collider is aimed at the collider's middle, not at its feet.
    s.player->transform().setPosition({0, 0, 0});
    // Puts the middle at (-30, 1.5, 0), level with the camera, so the view must point straight
    // left. Aiming at the feet would pitch it down by atan(1.5 / 30), about 2.9 degrees, far
    // outside the tolerance.
    s.world.find("Lejano")->addComponent<CapsuleCollider>().setCenter({0, 1.5f, 0});
    EXPECT_EQ(s.run("aim Enemy\n"), 0);
    EXPECT_NEAR(Vec3::angle(s.camera->transform().forward(), Vec3::left()), 0, 0.01f);

    Scene a(true); // a controller that takes the view itself
    EXPECT_EQ(a.run("aim Enemy\n"), 0);
    auto& aim = *a.player->getComponent<Aimable>();
    // Enemigo is 10 to the right and 10 ahead, hence 45 degrees, and level with the camera, hence
    // no pitch. The camera keeps its identity rotation because setView stores the angles without
    // applying them.
    EXPECT_NEAR(aim.yaw, 45, 0.01f);
    EXPECT_NEAR(aim.pitch, 0, 0.01f);
    EXPECT_EQ(a.camera->transform().localRotation(), Quat::identity());
}

// The player starts 10 from Persona0 and moves at most 0.1 a frame. Within 1.5 counts as beside
// it, and the lower bound of 1.2 leaves three frames' steps to stop in.
TEST(InputCommands, WalkToSteersTheStickUntilThePlayerIsBeside) {
    Scene s;
    EXPECT_EQ(s.run("walk-to Persona0\n"), 0) << s.err.str();
    Vec3 gap = Vec3{-8, 0, 6} - s.player->transform().position();
    gap.y = 0;
    EXPECT_LE(gap.length(), 1.5f);
    EXPECT_GT(gap.length(), 1.2f) << "it stops on arrival";
    EXPECT_EQ(s.get<Joystick>("Joystick").direction(), Vec2(0, 0)) << "the stick is let go";

    // Out of reach (the stick is gone and nothing moves the player) it gives up with an error line.
    Scene t;
    t.world.find("Joystick")->setActive(false);
    t.player->getComponent<Walker>()->setEnabled(false);
    LogCapture log;
    // Giving up is logged as an error, yet the exit status is 0.
    EXPECT_EQ(t.run("walk-to Persona0\n"), 0);
    EXPECT_TRUE(log.contains("walk-to Persona0: the player did not get beside it", LogLevel::Error));
    EXPECT_EQ(t.run("walk-to Camara\n"), 2);
}

TEST(InputCommands, AdCommandsActOnTheAdvertOnShow) {
    Scene s;
    std::shared_ptr<ads::RewardedAd> ad;
    ads::RewardedAd::load("unit", {},
                          [&](std::shared_ptr<ads::RewardedAd> a, std::optional<ads::AdError>) { ad = a; });
    s.world.stepSeconds(1);
    ASSERT_TRUE(ad);
    Seen seen;
    ad->addClosedHandler([&] { seen.push_back("closed"); });
    ad->show([&](const ads::Reward& r) {
        seen.push_back("reward " + r.type + " " + describe(OpArg(float(r.amount))));
    });

    // This closes the advert, and the first error row below depends on it: a further ad close must
    // find none on show.
    EXPECT_EQ(s.run("ad reward monedas 2.5\nad close\n"), 0) << s.err.str();
    EXPECT_EQ(seen, (Seen{"reward monedas 2.5", "closed"}));
    struct Case {
        const char* script;
        const char* err;
    } errors[] = {{"ad close\n", "ad close: no advert is on show"},
                  {"ad dance\n", "not dance"},
                  {"ad\n", "ad takes close"},
                  {"ad reward coins\n", "takes 3 arguments"}};
    for (const Case& c : errors) {
        // Clears the text of the row before, so a match must come from this run.
        s.err.str("");
        EXPECT_EQ(s.run(c.script), 2) << c.script;
        EXPECT_NE(s.err.str().find(c.err), std::string::npos) << s.err.str();
    }
}

// A text that differs is a failed expectation, status 1; an object without a text is a script
// error, status 2. The script writes a quote inside the text as a backslash and a quote, and
// messages escape it the same way.
TEST(InputCommands, ExpectTextAndTheInterfacePartsOfShow) {
    Scene s;
    EXPECT_EQ(s.run("expect-text Etiqueta \"Hola \\\"mundo\\\"\"\n"), 0) << s.err.str();
    EXPECT_EQ(s.run("expect-text Etiqueta \"Adios\"\n"), 1);
    EXPECT_NE(s.err.str().find("Etiqueta text=\"Hola \\\"mundo\\\"\", expected \"Adios\""), std::string::npos)
        << s.err.str();
    EXPECT_EQ(s.run("expect-text Player \"x\"\n"), 2);

    EXPECT_EQ(app::headless::describeUi(*s.world.find("Etiqueta")),
              " text=\"Hola \\\"mundo\\\"\" color=1,0.5,0,1");
    // The panel's top edge is at 650 + 70 = 720, the top of the screen, so its rect starts at 0.
    // BotonBloqueado's top edge is at 220, and 720 - 220 = 500.
    EXPECT_EQ(app::headless::describeUi(*s.world.find("PanelNotificacion")),
              " color=0.678,0.078,0,0.784 rect=0,0,600,70");
    EXPECT_EQ(app::headless::describeUi(*s.world.find("BotonBloqueado")),
              " color=1,1,1,1 interactable=0 rect=900,500,120,120");
    EXPECT_EQ(app::headless::describeUi(*s.player), "");
}

// At half scale BotonBloqueado's 900 becomes 450, its size of 120 becomes 60, and its top edge
// lies (1440 - 220) / 2 = 610 below the top of the screen.
TEST(InputCommands, ShowsRectIsInScreenPixelsFromTheTopLeftAndSafeAreaMovesTheScreens) {
    Scene s;
    // A canvas laid out for twice the screen: a unit is half a pixel.
    s.world.find("Canvas")->getComponent<Canvas>()->setReferenceResolution({2560, 1440});
    EXPECT_EQ(app::headless::describeRect(*s.world.find("BotonBloqueado")), " rect=450,610,60,60");
    EXPECT_EQ(app::headless::describeRect(*s.world.findIncludingInactive("BotonOculto")), ""); // off screen
    EXPECT_EQ(app::headless::describeRect(*s.player), "");

    EXPECT_EQ(s.run("safe-area 80,0,1200,700\n"), 0) << s.err.str();
    EXPECT_EQ(Screen::safeArea(), (Rect{80, 0, 1200, 700}));
    // Three numbers are refused, and the area set before stays in force.
    EXPECT_EQ(s.run("safe-area 80,0,1200\n"), 2);
    EXPECT_EQ(Screen::safeArea(), (Rect{80, 0, 1200, 700}));
}

// Values are rounded and written without trailing zeros or a signed zero: 0.9996 gives 1, and
// -0.0001 gives 0, not -0.
TEST(InputCommands, ColoursAreWrittenWithAtMostThreeDecimals) {
    EXPECT_EQ(app::headless::formatColor({0.09411765f, 0, 0.16862746f, 1}), "0.094,0,0.169,1");
    EXPECT_EQ(app::headless::formatColor({0.9996f, -0.0001f, 0.5f, 0.25f}), "1,0,0.5,0.25");
}

} // namespace
