/*
 * Checks explosions from the fuse to the effects around them: which objects shatter, which bodies
 * are pushed, when barrels set each other off and when the camera shakes. A breakable object
 * carries a template for its shattered copy; when a grenade breaks it, the copy appears with an
 * Explosion of its own, which acts in a later frame. Tests that follow such a chain therefore step
 * single frames after the grenade has gone off.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "Enemy/EnemyControllerScript.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "FPS/CameraShake.h"
#include "FPS/DestructibleObject.h"
#include "FPS/Explosion.h"
#include "FPS/Grenade.h"
#include "Templates/WeaponEffects.h"
#include "tests/Assets/FPS/FpsFixture.h"

namespace {

using engine::Vec3;

// A shattered copy: four loose pieces around its centre and the explosion of its kind.
engine::Template shattered(const char* name, Explosion::objType type, float radius) {
    // The builder copies type and radius, because it runs at each instantiation, after this
    // function has returned.
    return engine::Template{name, [type, radius](engine::GameObject& root) {
                                auto& e = root.addComponent<Explosion>();
                                e.objectType = type;
                                e.radius = radius;
                                // Equal limits leave a single possible force, so the push is the
                                // same in each run.
                                e.minForce = 300;
                                e.maxForce = 300;
                                e.cameraShakeDuration = 0.5f;
                                const Vec3 at[] = {{0.3f, 0, 0}, {-0.3f, 0, 0}, {0, 0, 0.3f}, {0, 0, -0.3f}};
                                for (const Vec3& p : at) {
                                    engine::GameObject& piece = root.world().createObject("Pedazo", &root);
                                    piece.transform().setLocalPosition(p);
                                    piece.addComponent<engine::BoxCollider>().setSize({0.2f, 0.2f, 0.2f});
                                    // Without gravity, only the explosion can move a piece.
                                    piece.addComponent<engine::Rigidbody>().setUseGravity(false);
                                }
                            }};
}

class GrenadeTest : public fpstest::FpsTest {
protected:
    GrenadeTest() {
        buildLevel();
        frames(2);
    }
    Grenade& grenadeAt(Vec3 at, float delay = 3) {
        engine::GameObject* g = engine::instantiate(grenadeTemplate(), at, engine::Quat::identity());
        g->getComponent<engine::Rigidbody>()->setKinematic(true); // lies still where put
        auto* grenade = g->getComponent<Grenade>();
        grenade->delay = delay;
        return *grenade;
    }
    engine::GameObject& breakable(const char* name, Vec3 at, const char* tag, engine::Template copy) {
        engine::GameObject& o = box(name, at, {1, 1, 1}, tag);
        o.addComponent<engine::Rigidbody>().setKinematic(true);
        o.addComponent<DestructibleObject>().shatteredObject = std::move(copy);
        return o;
    }
    int count(std::string_view name) const {
        int n = 0;
        // Destroyed objects can still be in the world's list, so they are left out.
        for (const auto& o : world->objects())
            if (o->name() == name && !o->isDestroyed()) ++n;
        return n;
    }
};

TEST_F(GrenadeTest, FuseRunsInGameTimeAndTheGrenadeExplodesOnce) {
    Grenade& g = grenadeAt({20, 0.1f, 0});
    g.cameraShakeDuration = 0.5f;
    // g must not be used once the object is gone; this handle turns false then and can still be
    // asked.
    engine::Ref<engine::GameObject> grenade = &g.gameObject();
    seconds(1.f);
    world->clock().timeScale = 0; // a pause holds the fuse
    seconds(5.f);
    world->clock().timeScale = 1;
    EXPECT_FALSE(g.hasExploded);
    // 1 s before the pause and 1.9 s after it make 2.9 s of a 3 s fuse; the next 0.15 s take it
    // past the end.
    seconds(1.9f);
    EXPECT_FALSE(g.hasExploded);
    seconds(0.15f);
    EXPECT_TRUE(g.hasExploded);
    EXPECT_FALSE(g.grenadeMesh->enabled());
    EXPECT_EQ(count("EfectoExplosion"), 1);
    EXPECT_TRUE(rig.cameraShake->isShaking);
    seconds(1.f);
    EXPECT_EQ(count("EfectoExplosion"), 1); // exploded once
    // About 1.05 s have passed since the explosion, so this brings it to 2.65 s, past the 2.5 s.
    seconds(1.6f);
    EXPECT_FALSE(grenade); // gone 2.5 s after the explosion
}

TEST_F(GrenadeTest, TwoGrenadesInOneFrameBreakAnObjectOnce) {
    breakable("Pared", {20, 0.5f, 2}, "Destructible", shattered("ParedRota", Explosion::objType::wall, 2));
    frames(1);
    // Both grenades lie about 2.3 units from the wall with the same fuse, so they go off together,
    // and a second copy would show that the wall was broken twice.
    grenadeAt({19, 0.1f, 0}, 0.5f);
    grenadeAt({21, 0.1f, 0}, 0.5f);
    seconds(0.6f);
    EXPECT_EQ(count("Pared"), 0);
    EXPECT_EQ(count("ParedRota"), 1);
}

TEST_F(GrenadeTest, BarrelsSetEachOtherOffOneLinkPerStart) {
    // The first barrel is 3 units from the grenade and 6 from the second barrel. A copy's radius
    // of 7 spans that gap, so the far barrel can go only through the first one's copy.
    breakable("Barril1", {23, 0.5f, 0}, "Barrel", shattered("BarrilRoto", Explosion::objType::barrel, 7));
    engine::Ref<engine::GameObject> far = &breakable("Barril2", {29, 0.5f, 0}, "Barrel",
                                                     shattered("BarrilRoto", Explosion::objType::barrel, 7));
    engine::GameObject& enemy = box("Enemigo", {21, 0.5f, 1}, {0.5f, 1, 0.5f}, "Enemy");
    auto& health = enemy.addComponent<EnemyControllerScript>();
    health.Salud = 5;
    frames(1);

    Grenade& g = grenadeAt({20, 0.1f, 0}, 0.1f); // 9 units from the far barrel: out of its radius 5
    while (!g.hasExploded)
        frames(1);
    EXPECT_EQ(count("Barril1"), 0);
    EXPECT_TRUE(far);
    frames(1); // the first copy starts and explodes
    frames(1);
    EXPECT_FALSE(far);
    frames(2);
    EXPECT_EQ(count("BarrilRoto"), 2);
    for (const auto& o : world->objects()) { // each barrel's copy shakes the camera on its own
        if (o->name() != "BarrilRoto") continue;
        EXPECT_EQ(o->getComponent<Explosion>()->runningRoutineCount(), 1);
    }
    EXPECT_FLOAT_EQ(health.Salud, 5.f); // and nobody is hurt
}

TEST_F(GrenadeTest, PushReleasesKinematicBodiesWithAPushTagOnly) {
    // Both boxes are kinematic and 2 units from the grenade on opposite sides; only the tag
    // differs.
    engine::GameObject& loose = box("Caja", {22, 0.6f, 0}, {0.5f, 0.5f, 0.5f}, "Destructible");
    auto& body = loose.addComponent<engine::Rigidbody>();
    body.setKinematic(true);
    engine::GameObject& other = box("Otra", {18, 0.6f, 0}, {0.5f, 0.5f, 0.5f});
    auto& otherBody = other.addComponent<engine::Rigidbody>();
    otherBody.setKinematic(true);
    frames(1);
    Grenade& g = grenadeAt({20, 0.1f, 0}, 0.1f);
    while (!g.hasExploded)
        frames(1);
    frames(3);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_GT(loose.transform().position().x, 22.f); // pushed away from the centre
    EXPECT_TRUE(otherBody.isKinematic());
    EXPECT_FLOAT_EQ(other.transform().position().x, 18.f);
}

TEST_F(GrenadeTest, AWallCopyOnlyPushesItsOwnPieces) {
    // About 1 unit from the wall copy and inside its radius of 3, so distance is not what spares
    // the barrel.
    engine::Ref<engine::GameObject> neighbour =
        &breakable("Barril", {21, 0.5f, 0}, "Barrel", shattered("BarrilRoto", Explosion::objType::barrel, 3));
    frames(1);
    engine::GameObject* wall = engine::instantiate(shattered("ParedRota", Explosion::objType::wall, 3),
                                                   {20, 1, 0}, engine::Quat::identity());
    frames(3);
    EXPECT_TRUE(neighbour);
    EXPECT_FALSE(rig.cameraShake->isShaking);
    for (engine::GameObject* piece : wall->children()) {
        const Vec3 out = piece->transform().position() - Vec3{20, 1, 0};
        // The pieces start 0.3 from the centre, so more than 0.31 means each has moved outward.
        EXPECT_GT(out.length(), 0.31f); // every piece flew apart
    }
    seconds(6.f); // no removal was asked for: the copy stays
    EXPECT_EQ(count("ParedRota"), 1);
}

} // namespace
