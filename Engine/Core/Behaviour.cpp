/*
 * Hands enabling, routines and destruction over to the world that owns the behaviour's object, so
 * the behaviour itself keeps little more than flags. The member calls go through gameObject(),
 * whose pointer is set when the component is attached, so a constructor must not use them.
 */
#include "Engine/Core/Behaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {

void Behaviour::setEnabled(bool on) {
    gameObject().world().setBehaviourEnabled(*this, on);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && awoken_ && gameObject().activeInHierarchy();
}

RoutineId Behaviour::startRoutine(Routine routine) {
    return gameObject().world().startRoutine(*this, std::move(routine));
}
void Behaviour::stopRoutine(RoutineId id) {
    gameObject().world().stopRoutine(*this, id);
}
void Behaviour::stopAllRoutines() {
    gameObject().world().stopAllRoutines(*this);
}
int Behaviour::runningRoutineCount() const {
    return gameObject().world().routineCount(*this);
}

void Behaviour::destroy(GameObject& object, float delay) {
    object.world().destroy(object, delay);
}

void startRoutineOn(Component& c, Routine routine) {
    if (auto* b = dynamic_cast<Behaviour*>(&c))
        b->startRoutine(std::move(routine));
    else
        Log::error("a routine can only run on a behaviour");
}

// Rethrows the exception in flight to learn its type. Both handlers end here, so a failing routine
// costs one log line and nothing reaches the code that resumed it.
void Routine::promise_type::unhandled_exception() noexcept {
    finished = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("a timed routine failed: ") + e.what());
    } catch (...) {
        Log::error("a timed routine failed");
    }
}

} // namespace engine
