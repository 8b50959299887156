// fire-at: the scripted perfect aim. It holds the fire control only while a target with the tag
// is within reach and nothing stands in or beside the line of fire, and turns the view onto it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "App/Headless/Harness.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

using namespace engine;

namespace {

// Notes the fire control going down and up.
class Trigger : public Behaviour {
public:
    std::vector<std::string> seen;
    void down() { seen.push_back("down"); }
    void up() { seen.push_back("up"); }
    // The button's press and release entries name these operations by text, so the names here and
    // in Range must agree.
    static void registerOperations(Operations<Trigger>& ops) {
        ops.add("Down", &Trigger::down);
        ops.add("Up", &Trigger::up);
    }
};

// From the eye at (0, 1, 0) the target is level and sqrt(4*4 + 10*10) = 10.77 away, between the
// reaches of 10 and 12 that the table tries.
const Vec3 kTarget{4, 1, 10};

// A range with the fire button wired to a Trigger, the camera at height 1 and a target tagged
// Enemy. The scene's builder fills trigger and camera through the captured this, so a Range must
// stay where it was built.
struct Range {
    World world;
    std::ostringstream out, err;
    // Built from world and out, so it must be declared after them.
    app::headless::Harness harness{world, 1.f / 60.f, out};
    Trigger* trigger = nullptr;
    GameObject* camera = nullptr;

    // `obstacle`: where a post stands, if anywhere.
    explicit Range(const Vec3* obstacle = nullptr) {
        world.registerScene("Nivel1", 1, [this, obstacle](World& w) {
            GameObject& canvas = w.createObject("Canvas");
            canvas.addComponent<RectTransform>();
            canvas.addComponent<Canvas>();
            GameObject& fire = w.createObject("BotonDisparar", &canvas);
            fire.addComponent<RectTransform>().set({0, 0}, {0, 0}, {1100, 100}, {1220, 220});
            fire.addComponent<Image>();
            trigger = &fire.addComponent<Trigger>();
            auto& button = fire.addComponent<Button>();
            button.onPress.push_back({&fire, "Down", {}});
            button.onRelease.push_back({&fire, "Up", {}});

            GameObject& player = w.createObject("Player");
            player.setTag("Player");
            camera = &w.createObject("Camara", &player);
            camera->setTag("MainCamera");
            camera->transform().setLocalPosition({0, 1, 0});

            GameObject& target = w.createObject("Blanco");
            target.setTag("Enemy");
            target.transform().setPosition(kTarget);
            target.addComponent<BoxCollider>().setSize({0.8f, 1.8f, 0.8f});
            if (obstacle) {
                GameObject& post = w.createObject("Poste");
                post.transform().setPosition(*obstacle);
                post.addComponent<BoxCollider>().setSize({0.2f, 3, 0.2f});
            }
        });
        world.loadScene("Nivel1");
        harness.stepFrames(2);
    }

    int run(const std::string& script) {
        std::istringstream in(script);
        return harness.run(in, err);
    }
};

TEST(FireAt, HoldsFireOnlyAtATargetInReachWithTheLineOfFireClear) {
    const Vec3 eye{0, 1, 0};
    const Vec3 along = (kTarget - eye).normalized();
    // Level and square to the line of fire, so the side offsets below are true distances from that
    // line. A post is 0.2 wide: at 0.3 to the side it leaves the line itself free, yet must still
    // keep the fire control up, while 1.5 is far enough.
    const Vec3 across = Vec3::cross(Vec3::up(), along).normalized();
    // Shots stray by an angle, so the way is wanted clear by a hand's width at the target.
    const Vec3 inTheWay = eye + along * 5, besideTheLine = eye + along * 9 + across * 0.3f,
               wellClear = eye + along * 9 + across * 1.5f;
    struct Case {
        const char* what;
        const Vec3* obstacle;
        const char* script;
        bool fires;
    } cases[] = {
        {"open range", nullptr, "fire-at Enemy 0.5\n", true},
        {"within reach", nullptr, "fire-at Enemy 0.5 12\n", true},
        {"out of reach", nullptr, "fire-at Enemy 0.5 10\n", false},
        {"no such tag", nullptr, "fire-at Nadie 0.5\n", false},
        {"a post in the line", &inTheWay, "fire-at Enemy 0.5\n", false},
        {"a post a stray shot would strike", &besideTheLine, "fire-at Enemy 0.5\n", false},
        {"a post well clear", &wellClear, "fire-at Enemy 0.5\n", true},
    };
    for (const Case& c : cases) {
        Range r(c.obstacle);
        ASSERT_EQ(r.run(c.script), 0) << c.what << ": " << r.err.str();
        // One down and one up, in that order: the command presses once and lets go before the
        // script ends. The rows that must not fire still exit with 0, so a target out of reach or
        // an unknown tag is no script error.
        EXPECT_EQ(r.trigger->seen,
                  c.fires ? (std::vector<std::string>{"down", "up"}) : std::vector<std::string>{})
            << c.what;
        if (c.fires) {
            const Vec3 toTarget = (kTarget - r.camera->transform().position()).normalized();
            EXPECT_NEAR(Vec3::angle(r.camera->transform().forward(), toTarget), 0, 0.01f) << c.what;
        }
    }
}

// No time, a negative time, a reach of 0 and a word for a number each give status 2. One range
// serves all four scripts, and the empty record shows that none of them pressed the button before
// it was refused.
TEST(FireAt, BadTimesAndDistancesAreScriptErrors) {
    Range r;
    for (const char* script :
         {"fire-at Enemy\n", "fire-at Enemy -1\n", "fire-at Enemy 1 0\n", "fire-at Enemy x\n"})
        EXPECT_EQ(r.run(script), 2) << script;
    EXPECT_TRUE(r.trigger->seen.empty());
}

} // namespace
