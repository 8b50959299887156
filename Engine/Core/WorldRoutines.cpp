#include "Engine/Core/World.h"

#include <algorithm>

#include "Engine/Core/Assert.h"
#include "Engine/Core/Log.h"

// Timed routines: each runs until its first wait when started, then resumes once a frame when its
// wait is over.
namespace engine {

void beginWait(WaitState& wait, WaitKind kind, double seconds) {
    const Clock& c = World::current().clock();
    wait.kind = kind;
    wait.frame = c.frameCount;
    wait.until = (kind == WaitKind::RealSeconds ? c.realTime : c.gameTime) + seconds;
}

RoutineId World::startRoutine(Behaviour& owner, Routine routine) {
    GameObject& o = owner.gameObject();
    if (!o.live_ || !o.activeInHierarchy() || o.destroyed_) {
        Log::error("cannot start a routine on " + o.name() + ": the object is inactive");
        return 0;
    }
    Routine::Handle h = routine.release();
    if (!h) return 0;
    RoutineId id = nextRoutineId_++;
    routines_.push_back({&owner, h, id, false, false});
    ++routineDepth_;
    runRoutine(routines_.size() - 1);
    --routineDepth_;
    return id;
}

void World::runRoutine(std::size_t i) {
    ENGINE_ASSERT(i < routines_.size() && routines_[i].handle, "resuming a routine slot that holds none");
    routines_[i].running = true;
    Routine::Handle h = routines_[i].handle;
    h.resume();
    RoutineSlot& slot = routines_[i]; // the vector may have grown during the step
    slot.running = false;
    if (slot.cancelled || h.done() || h.promise().finished) freeRoutineSlot(slot);
}

void World::freeRoutineSlot(RoutineSlot& slot) {
    Routine::Handle h = slot.handle;
    slot = RoutineSlot{};
    routineHoles_ = true;
    h.destroy(); // may run destructors that start routines and so move the slots: free it first
}

void World::endRoutine(RoutineSlot& slot) {
    if (slot.running)
        slot.cancelled = true; // it ends when its step returns
    else
        freeRoutineSlot(slot);
}

void World::stopRoutine(Behaviour& owner, RoutineId id) {
    for (auto& slot : routines_) {
        if (slot.owner != &owner || slot.id != id || !slot.handle) continue;
        endRoutine(slot);
        return; // ids are unique, and destroying the frame may have moved the slots
    }
}

void World::stopAllRoutines(Behaviour& owner) {
    // Only the routines running now: one that a clean-up starts while they end is a new one.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineSlot& slot = routines_[i];
        if (slot.owner != &owner || !slot.handle) continue;
        endRoutine(slot);
    }
}

int World::routineCount(const Behaviour& owner) const {
    int n = 0;
    for (const auto& slot : routines_)
        if (slot.owner == &owner && slot.handle && !slot.cancelled) ++n;
    return n;
}

void World::resumeRoutines() {
    ++routineDepth_;
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineSlot& slot = routines_[i];
        if (!slot.handle || slot.running || slot.cancelled) continue;
        const WaitState& w = slot.handle.promise().wait;
        if (clock_.frameCount <= w.frame) continue;
        bool due = false;
        switch (w.kind) {
        case WaitKind::Frame:
            due = true;
            break;
        case WaitKind::GameSeconds:
            due = clock_.gameTime + kClockEpsilon >= w.until;
            break;
        case WaitKind::RealSeconds:
            due = clock_.realTime + kClockEpsilon >= w.until;
            break;
        case WaitKind::None:
            due = true;
            break;
        }
        if (due) runRoutine(i);
    }
    if (--routineDepth_ == 0 && routineHoles_) {
        std::erase_if(routines_, [](const RoutineSlot& s) { return !s.handle; });
        routineHoles_ = false;
    }
}

} // namespace engine
