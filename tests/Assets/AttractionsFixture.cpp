/*
 * Holds the steps shared by tests of the side attractions in the job level. Objects are built into
 * the level through the scene's tune hook, enemy bodies are added afterwards, and the checks find
 * objects by name, follow a shot prize to its end or count error lines.
 */
#include "tests/Assets/AttractionsFixture.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"

namespace attractionstest {

void AttractionsTest::loadWith(const std::function<void(engine::World&)>& extra) {
    jobtest::JobScene s;
    // The hook hands over the spawner, which serves here only as a way to the world. `extra` is
    // captured by copy, so the hook does not depend on the caller's reference.
    s.tune = [extra](EnemySpawner& spawner) { extra(spawner.gameObject().world()); };
    loadJob(s);
}

std::vector<engine::GameObject*> AttractionsTest::active(std::string_view name) {
    std::vector<engine::GameObject*> out;
    for (const auto& o : world().objects())
        if (o->name() == name && o->activeInHierarchy() && !o->isDestroyed()) out.push_back(o.get());
    return out;
}

EnemyControllerScript& AttractionsTest::standInEnemy(engine::Vec3 at, float salud) {
    engine::GameObject& o = world().createObject("EnemigoDePrueba");
    o.setTag("Enemy");
    o.transform().setPosition(at);
    auto& capsule = o.addComponent<engine::CapsuleCollider>();
    capsule.setRadius(0.4f);
    capsule.setHeight(1.8f);
    // Half of the 1.8 height, so the capsule's lower end rests at `at`.
    capsule.setCenter({0, 0.9f, 0});
    auto& e = o.addComponent<EnemyControllerScript>();
    e.Salud = salud;
    return e;
}

void AttractionsTest::expectGoneTwoAndAHalfSecondsLater(engine::GameObject& prize, std::string_view particles,
                                                        const std::function<void()>& atEach) {
    engine::GameObject& fx = object(particles);
    float now = 0;
    for (const float at : {2.4f, 2.6f}) {
        SCOPED_TRACE(at);
        // Steps only the difference: 2.4 s first, then 0.2 s more to reach 2.6.
        stepSeconds(at - now);
        now = at;
        const bool shows = at < 2.5f;
        EXPECT_EQ(prize.activeSelf(), shows);
        EXPECT_EQ(fx.activeSelf(), shows);
        EXPECT_EQ(canvas().SumaMonedasText->gameObject().activeSelf(), shows);
        // The default is an empty function, and calling that would throw.
        if (atEach) atEach();
    }
}

int AttractionsTest::errorsOf(std::string_view who) const {
    const auto& l = log.lines();
    return static_cast<int>(std::count_if(l.begin(), l.end(), [who](const auto& x) {
        return x.level == engine::LogLevel::Error && x.text.find(who) != std::string::npos;
    }));
}

} // namespace attractionstest
