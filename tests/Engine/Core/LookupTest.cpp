// Finding objects by name and tag, and components on an object, below it and above it.
#include "CoreFixture.h"

namespace coretest {
namespace {
using engine::GameObject;
using engine::World;

// The id tells which of several components of the same type a lookup returned.
struct Marker : engine::Component {
    explicit Marker(int id_) : id(id_) {}
    int id;
};

// Turns the pointers into ids in the order given, so that a comparison checks the order of the
// search too and a failure prints numbers instead of addresses.
std::vector<int> ids(const std::vector<Marker*>& ms) {
    std::vector<int> out;
    for (const Marker* m : ms)
        out.push_back(m->id);
    return out;
}

// Each test starts from a freshly loaded tree. Root, Off and Hand share the tag Player, so a
// search by tag has an inactive object to pass over between two active ones.
class LookupTest : public CoreTest {
protected:
    // Root
    //   Off (inactive)   Marker 1
    //   Arm              Marker 2, Marker 3
    //     Hand           Marker 4
    //   Leg              Marker 5
    void SetUp() override {
        load([](World& w) {
            GameObject& root = w.createObject("Root");
            root.setTag("Player");
            GameObject& off = w.createObject("Off", &root);
            off.addComponent<Marker>(1);
            off.setActive(false);
            off.setTag("Player");
            GameObject& arm = w.createObject("Arm", &root);
            arm.addComponent<Marker>(2);
            arm.addComponent<Marker>(3);
            GameObject& hand = w.createObject("Hand", &arm);
            hand.addComponent<Marker>(4);
            hand.setTag("Player");
            w.createObject("Leg", &root).addComponent<Marker>(5);
            w.createObject("Camera").setTag("MainCamera");
        });
    }
    // Finds inactive objects too, so a test can still reach Off, or Arm after switching it off.
    // The result is dereferenced unchecked: the name must exist.
    GameObject& named(const char* name) { return *world.findIncludingInactive(name); }
};

TEST_F(LookupTest, ObjectsByNameAndTagAreActiveOnes) {
    EXPECT_EQ(GameObject::find("Hand"), &named("Hand"));
    EXPECT_EQ(GameObject::find("Off"), nullptr);
    EXPECT_EQ(world.findIncludingInactive("Off")->name(), "Off");
    EXPECT_EQ(GameObject::find("Nobody"), nullptr);

    // Of several objects with the tag, the single lookup gives Root, which is also the first in
    // the list; Off has the tag but is inactive.
    EXPECT_EQ(GameObject::findWithTag("Player"), &named("Root"));
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Player"),
              (std::vector<GameObject*>{&named("Root"), &named("Hand")}));
    EXPECT_EQ(GameObject::findWithTag("MainCamera"), &named("Camera"));
    EXPECT_EQ(named("Leg").tag(), "Untagged");
    EXPECT_TRUE(named("Hand").compareTag("Player"));

    // Hand's own active flag is not touched here. It drops out of both searches because an object
    // above it is inactive.
    named("Arm").setActive(false);
    EXPECT_EQ(GameObject::find("Hand"), nullptr);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Player"), std::vector<GameObject*>{&named("Root")});

    // An object on its way out is no longer found.
    engine::destroy(named("Root"));
    // No frame has been stepped since the destroy call, yet the lookups already pass over Root
    // and, with it, the objects below it.
    EXPECT_EQ(GameObject::findWithTag("Player"), nullptr);
    EXPECT_EQ(GameObject::find("Leg"), nullptr);
}

// Depth first means that Hand, below Arm, comes before Arm's sibling Leg: 2, 3, 4, 5. Passing true
// takes in inactive objects, which puts Off's marker 1 in front.
TEST_F(LookupTest, ComponentsInChildrenAreFoundDepthFirstOnActiveObjects) {
    GameObject& root = named("Root");
    ASSERT_NE(root.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>()->id, 2); // the first active one: Off is skipped
    EXPECT_EQ(root.getComponentInChildren<Marker>(true)->id, 1);
    EXPECT_EQ(ids(root.getComponentsInChildren<Marker>()), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(ids(root.getComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(named("Hand").getComponentInChildren<Marker>()->id, 4); // itself first
    EXPECT_EQ(ids(named("Arm").getComponents<Marker>()), (std::vector<int>{2, 3}));
    EXPECT_EQ(named("Root").getComponent<Marker>(), nullptr);

    // This takes markers 2, 3 and 4 out of the search at once, so the first one left below Root is
    // Leg's 5.
    named("Arm").setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Marker>()->id, 5);
    // The object the search starts from must be active as well, unless inactive ones are asked
    // for.
    EXPECT_EQ(named("Arm").getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(named("Arm").getComponentInChildren<Marker>(true)->id, 2);
}

TEST_F(LookupTest, ComponentInParentIsTheNearestOnTheWayUp) {
    GameObject& nail = world.createObject("Nail", &named("Leg"));
    GameObject& tip = world.createObject("Tip", &nail);
    EXPECT_EQ(tip.getComponentInParent<Marker>()->id, 5);
    EXPECT_EQ(named("Hand").getComponentInParent<Marker>()->id, 4); // itself first
    EXPECT_EQ(named("Root").getComponentInParent<Marker>(), nullptr);
    // The search follows the current parents: from Tip it went through Nail to Leg's 5, and under
    // Hand it finds 4.
    tip.transform().setParent(&named("Hand").transform());
    EXPECT_EQ(tip.getComponentInParent<Marker>()->id, 4);
    // A null parent puts Tip at the top level, with no marker on itself and nothing above it to
    // search.
    tip.transform().setParent(nullptr);
    EXPECT_EQ(tip.getComponentInParent<Marker>(), nullptr);
}

TEST_F(LookupTest, ChildrenByPath) {
    GameObject& root = named("Root");
    EXPECT_EQ(root.findChild("Arm/Hand"), &named("Hand"));
    EXPECT_EQ(root.findChild("Off"), &named("Off")); // inactive children too
    EXPECT_EQ(root.findChild("Hand"), nullptr);      // only direct paths
    EXPECT_EQ(root.findChild("Arm/Nope"), nullptr);
    // An empty path gives null, not the object itself.
    EXPECT_EQ(root.findChild(""), nullptr);
    EXPECT_EQ(root.transform().find("Arm/Hand"), &named("Hand").transform());
}

} // namespace
} // namespace coretest
