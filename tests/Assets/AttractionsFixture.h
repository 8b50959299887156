#pragma once
// The job test level with the side attractions' objects added to it: the canvas's coin pop-up,
// the game manager and the sound service are there, and enemy bodies can be stood in.
#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "tests/Assets/Enemy/JobFixture.h"

namespace attractionstest {

class AttractionsTest : public jobtest::JobTest {
protected:
    // Loads the level with what `extra` builds into it, and runs the frame that starts it.
    void loadWith(const std::function<void(engine::World&)>& extra);
    // Active objects of that name, in creation order.
    std::vector<engine::GameObject*> active(std::string_view name);
    // An enemy as the donkey meets it: tagged "Enemy", one solid capsule, `salud` health.
    EnemyControllerScript& standInEnemy(engine::Vec3 at, float salud);
    // A shot prize's end, right after its hit: 2.4 s later it, its particles and the coin pop-up
    // still show, at 2.6 s all three are off; `atEach` adds checks of its own at both moments.
    void expectGoneTwoAndAHalfSecondsLater(engine::GameObject& prize, std::string_view particles,
                                           const std::function<void()>& atEach = {});
    // Error lines of the log that name `who`.
    int errorsOf(std::string_view who) const;
};

} // namespace attractionstest
