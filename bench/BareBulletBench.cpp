// The bare library's share of the asleep step: the scene of PhysicsBench.cpp built straight in
// Bullet (the floor, 20 static boxes, 30 bodies, 6 zones as objects without contact response and
// the player as an always-awake capsule), stepped once its bodies sleep. Run beside
// BM_PhysicsServiceStepAsleep, it shows what the engine's step adds.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 0.02f;

struct BareLevel {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btDefaultMotionState>> states;

    btCollisionShape* shape(btCollisionShape* s) {
        shapes.emplace_back(s);
        return s;
    }
    void fixed(btCollisionShape* s, btVector3 at, float yawDeg = 0, bool trigger = false) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(s);
        btTransform t(btQuaternion(btVector3(0, 1, 0), yawDeg * SIMD_PI / 180), at);
        o->setWorldTransform(t);
        // As the engine files them: static things meet no static thing, zones meet nothing in the
        // pair cache (their contacts are a test of their own, which this baseline leaves out).
        const int group = trigger ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
        const int mask = trigger ? 0 : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(o.get(), group, mask);
        o->forceActivationState(ISLAND_SLEEPING); // still things never keep a sleeping body's pairs awake
        objects.push_back(std::move(o));
    }

    BareLevel() {
        world.setGravity({0, -9.81f, 0});
        world.setForceUpdateAllAabbs(false); // the engine's setting: still things keep their bounds
        std::uint32_t seed = 12345;
        auto range = [&](float a, float b) {
            seed = seed * 1664525u + 1013904223u;
            return a + (b - a) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        fixed(shape(new btBoxShape({20, 0.5f, 20})), {0, -0.5f, 0});
        btCollisionShape* cover = shape(new btBoxShape({1, 0.75f, 0.5f}));
        for (int i = 0; i < 20; ++i)
            fixed(cover,
                  {-16 + 8.f * static_cast<float>(i % 5), 0.75f, -15 + 10.f * static_cast<float>(i / 5)},
                  30.f * static_cast<float>(i));
        btCollisionShape* capsule = shape(new btCapsuleShape(0.5f, 0.2f));
        btCollisionShape* crate = shape(new btBoxShape({0.4f, 0.4f, 0.4f}));
        for (int i = 0; i < 30; ++i) {
            btCollisionShape* s = i % 3 == 0 ? capsule : crate;
            btVector3 inertia;
            s->calculateLocalInertia(1, inertia);
            const btVector3 at(range(-18, 18), 0.5f + 0.3f * static_cast<float>(i % 4), range(-18, 18));
            states.push_back(
                std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
            auto body = std::make_unique<btRigidBody>(1.f, states.back().get(), s, inertia);
            world.addRigidBody(body.get());
            objects.push_back(std::move(body));
        }
        btCollisionShape* zone = shape(new btBoxShape({1.5f, 1, 1.5f}));
        for (int i = 0; i < 6; ++i)
            fixed(zone, {-15 + 6.f * static_cast<float>(i), 1, 3}, 0, true);
        fixed(shape(new btCapsuleShape(0.5f, 1.f)), {0, 1.05f, 0});
        objects.back()->forceActivationState(DISABLE_DEACTIVATION); // the player is always awake
    }
    ~BareLevel() {
        for (auto& o : objects)
            world.removeCollisionObject(o.get());
    }
};

void BM_BareBulletStepAsleep(benchmark::State& state) {
    BareLevel level;
    for (int i = 0; i < 400; ++i)
        level.world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state)
        level.world.stepSimulation(kStep, 0, kStep);
    int awake = 0;
    for (auto& o : level.objects)
        if (btRigidBody::upcast(o.get()) && o->isActive()) ++awake;
    state.counters["awake"] = awake;
}
BENCHMARK(BM_BareBulletStepAsleep)->Unit(benchmark::kMicrosecond);

} // namespace
