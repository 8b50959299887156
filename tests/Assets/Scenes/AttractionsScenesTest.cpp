// The side attractions as every level holds them: cheese points inside the rats' corners, five
// cookie points, a whole donkey, the purchase control, and rats and cookies that shots reach.
#include <gtest/gtest.h>

#include <string>

#include "Burro/BurroManager.h"
#include "Burro/BurroScript.h"
#include "Canvas/CanvasScript.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"
#include "FPS/WeaponManager.h"
#include "Galleta/GalletaSpawner.h"
#include "Rata/RataManagerScript.h"
#include "Scenes/GameLayers.h"
#include "Scenes/LevelScenes.h"
#include "Scenes/Rig/PlayerRig.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The weapon manager reference is static, so it outlives a test's world. It is cleared on both
// sides of each test so that a reference left by one world is not met by the next. The derived
// destructor runs before the fixture's own teardown.
class AttractionsScenesTest : public gamecore::GameCoreTest {
protected:
    AttractionsScenesTest() { WeaponManager::weaponManager.reset(); }
    ~AttractionsScenesTest() override { WeaponManager::weaponManager.reset(); }

    void load(int nivel) {
        scenes::registerLevelScenes(world());
        world().loadScene("Nivel" + std::to_string(nivel));
        stepFrame();
    }
    // Objects that are inactive, or under an inactive parent, are left out, so the sizes checked
    // below count what is in play. The pointers belong to the world: ask again after a load.
    std::vector<GameObject*> named(const std::string& name) {
        std::vector<GameObject*> out;
        for (const auto& o : world().objects())
            if (o->name() == name && o->activeInHierarchy()) out.push_back(o.get());
        return out;
    }
    // What a shot from 3 m straight above the target's middle strikes.
    GameObject* shotAt(const GameObject& target, Vec3 middle) {
        const Vec3 at = target.transform().transformPoint(middle);
        engine::RaycastHit hit;
        // The ray starts 3 m over the point and runs 10 m down, so it ends 7 m below it. Anything
        // else in the shot mask on the way is returned in the target's place, so equality with the
        // target also proves that nothing covers it.
        if (!engine::Physics::raycast(at + Vec3{0, 3, 0}, {0, -1, 0}, hit, 10, scenes::kShotMask))
            return nullptr;
        return hit.object;
    }
};

TEST_F(AttractionsScenesTest, EveryLevelHasItsRatsCookiesAndDonkey) {
    for (int nivel = 1; nivel <= 6; ++nivel) {
        SCOPED_TRACE("Nivel" + std::to_string(nivel));
        load(nivel);
        RataManagerScript* rats = RataManagerScript::rataManagerScript.get();
        ASSERT_NE(rats, nullptr);
        // An empty list would let the loop below pass without checking a single point.
        ASSERT_FALSE(rats->QuesoSpawnPoints.empty());
        for (const auto& p : rats->QuesoSpawnPoints) {
            // Inside the corners, so every run from one to the cheese does too.
            const Vec3 at = p->position();
            EXPECT_TRUE(at.x > -1.41f && at.x < 10.71f && at.z > -7.29f && at.z < 6.25f)
                << at.x << " " << at.z;
        }
        ASSERT_EQ(named("Queso").size(), 1u);

        GalletaSpawner* cookies = world().find("GalletaSpawner")->getComponent<GalletaSpawner>();
        EXPECT_EQ(cookies->GalletasSpawnPoints.size(), 5u);
        const auto placed = named("Galleta");
        ASSERT_EQ(placed.size(), 3u);
        for (GameObject* k : placed) {
            // An empty middle means the cookie's own origin; the rat further down is aimed at 0.17
            // above its origin.
            EXPECT_EQ(shotAt(*k, {}), k);
            EXPECT_TRUE(k->compareTag("Enemy"));
        }

        BurroManager* donkeys = BurroManager::burroManager.get();
        ASSERT_NE(donkeys, nullptr);
        ASSERT_TRUE(donkeys->BurroPrefab);
        CanvasScript& canvas = *CanvasScript::canvasScript;
        ASSERT_TRUE(canvas.ComprarBurro);
        EXPECT_TRUE(canvas.ComprarBurro->activeInHierarchy());

        // The count needs exactly one active rat after this wait.
        stepSeconds(10.2f);
        const auto rat = named("Rata");
        ASSERT_EQ(rat.size(), 1u);
        EXPECT_EQ(shotAt(*rat[0], {0, 0.17f, 0}), rat[0]);

        // Clearing here leaves out what the load and the wait logged, so the lines counted belong
        // to the donkey's creation and the one frame after it.
        log.clear();
        donkeys->InstanciarBurro();
        stepFrame();
        ASSERT_EQ(named("Burro").size(), 1u);
        EXPECT_TRUE(log.lines().empty()); // a whole donkey
    }
}

} // namespace
