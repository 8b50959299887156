/*
 * Carries objects and behaviours from creation to removal and runs the callbacks along the way.
 * bringToLife marks objects live and wakes the active ones; an enabled behaviour then waits in
 * startQueue_, and runStarts lets it into the dispatch lists once its start has run. Disabling
 * leaves null holes in those lists, which compactList closes when no pass is running. Callbacks
 * may change objects in mid-walk, so flags are read again after them and Refs stand in for raw
 * pointers.
 */
#include "Engine/Core/World.h"

#include <algorithm>

#include "Engine/Core/Assert.h"
#include "Engine/Core/Log.h"

// The life of objects and their components: coming to life, activation and deactivation of
// trees, enabling behaviours, the dispatch lists of the frame callbacks, starts, and removal.
namespace engine {

void World::bringToLife(const std::vector<GameObject*>& created) {
    std::vector<Ref<GameObject>> refs(created.begin(), created.end());
    // All are marked before any callback runs, so an awake can find the other objects made with
    // it.
    for (GameObject* o : created)
        o->live_ = true;
    for (auto& r : refs)
        if (GameObject* o = r.get(); o && !o->destroyed_) activateComponents(*o);
}

void World::bringToLifeSince(std::size_t first) {
    std::vector<GameObject*> created(pendingLife_.begin() + static_cast<std::ptrdiff_t>(first),
                                     pendingLife_.end());
    // Cut back before the callbacks, which may instantiate and so append to this list themselves.
    pendingLife_.resize(first);
    bringToLife(created);
}

void World::awakePending() {
    if (constructionDepth_ > 0 || pendingLife_.empty()) return;
    std::vector<GameObject*> created;
    created.swap(pendingLife_);
    bringToLife(created);
}

void World::componentAdded(GameObject& o, Component& c) {
    if (o.live_ && constructionDepth_ == 0 && o.activeInHierarchy()) activateComponent(o, c);
}

void World::activateComponent(GameObject& o, Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (!b->awoken_) {
            // Set before the call: awake runs once in a behaviour's life, even if the behaviour is
            // disabled.
            b->awoken_ = true;
            b->awake();
        }
        // Checked afresh because awake may have disabled, deactivated or destroyed things, or
        // already enabled this behaviour through setBehaviourEnabled.
        if (b->enabled_ && !b->enableCalled_ && o.activeInHierarchy() && !o.destroyed_) enableBehaviour(*b);
    } else if (!c.activated_) {
        c.activated_ = true;
        c.onActivated();
    }
}

void World::enableBehaviour(Behaviour& b) {
    // Set first, so that an onEnable which disables its own behaviour goes through
    // disableBehaviour and clears it again.
    b.enableCalled_ = true;
    b.onEnable();
    if (!b.enableCalled_) return; // it turned itself off again
    // A behaviour joins the lists only after its start has been called, so no frame callback
    // precedes it; one enabled again later joins at once.
    if (b.started_) {
        joinLists(b);
    } else if (!b.startQueued_) {
        b.startQueued_ = true;
        startQueue_.push_back(&b);
    }
}

void World::disableBehaviour(Behaviour& b) {
    b.enableCalled_ = false;
    leaveLists(b);
    b.onDisable();
}

// Disabling this way does not stop the behaviour's routines, as deactivateComponents does.
void World::setBehaviourEnabled(Behaviour& b, bool on) {
    if (b.enabled_ == on) return;
    b.enabled_ = on;
    GameObject& o = b.gameObject();
    if (!o.live_ || !b.awoken_ || !o.activeInHierarchy()) return;
    if (on && !b.enableCalled_)
        enableBehaviour(b);
    else if (!on && b.enableCalled_)
        disableBehaviour(b);
}

void World::setObjectActive(GameObject& o, bool active) {
    if (o.activeSelf_ == active) return;
    // Read before the flag changes: below an inactive parent both readings are false and no
    // callback runs.
    bool was = o.activeInHierarchy();
    o.activeSelf_ = active;
    hierarchyChanged(o, was);
}

void World::hierarchyChanged(GameObject& o, bool wasActive) {
    bool now = o.activeInHierarchy();
    if (!o.live_ || wasActive == now) return;
    if (now)
        activateTree(o);
    else
        deactivateTree(o);
}

void World::activateTree(GameObject& root) {
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto& r : refs)
        if (GameObject* o = r.get(); o && o->live_) activateComponents(*o);
}

// Stops early when a callback deactivates the object.
void World::activateComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size() && o.activeInHierarchy(); ++i)
        activateComponent(o, *o.components_[i]);
}

void World::deactivateTree(GameObject& root) {
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto& r : refs)
        if (GameObject* o = r.get(); o && !o->activeInHierarchy()) deactivateComponents(*o, true);
}

void World::deactivateComponents(GameObject& o, bool plainComponents) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (auto* b = dynamic_cast<Behaviour*>(&c)) {
            if (b->enableCalled_) disableBehaviour(*b);
            stopAllRoutines(*b);
        } else if (plainComponents && c.activated_) {
            c.activated_ = false;
            c.onDeactivated();
        }
    }
}

void World::joinLists(Behaviour& b) {
    // The order must match the List enum, whose values index it.
    static constexpr Callback kinds[ListCount] = {Callback::Update, Callback::LateUpdate,
                                                  Callback::FixedUpdate};
    for (int l = 0; l < ListCount; ++l) {
        if (!b.overrides(kinds[l]) || b.listIndex_[l] >= 0) continue;
        b.listIndex_[l] = static_cast<int>(lists_[l].size());
        lists_[l].push_back(&b);
    }
}

void World::leaveLists(Behaviour& b) {
    for (int l = 0; l < ListCount; ++l) {
        int& idx = b.listIndex_[l];
        if (idx < 0) continue;
        ENGINE_ASSERT(static_cast<std::size_t>(idx) < lists_[l].size() &&
                          lists_[l][static_cast<std::size_t>(idx)] == &b,
                      "a behaviour's dispatch-list index does not point at it");
        // Erasing would shift the entries a running pass still has to visit and spoil the other
        // behaviours' indexes.
        lists_[l][static_cast<std::size_t>(idx)] = nullptr;
        listHoles_[l] = true;
        idx = -1;
    }
}

void World::dispatch(List l, void (Behaviour::*fn)()) {
    ++iterating_[l];
    // A behaviour that joins during the pass lies beyond n and is first called in the next one.
    std::size_t n = lists_[l].size();
    for (std::size_t i = 0; i < n; ++i) {
        // Lists only grow during a pass; holes are compacted after it.
        ENGINE_ASSERT(i < lists_[l].size(), "a dispatch list shrank during its pass");
        if (Behaviour* b = lists_[l][i]) (b->*fn)();
    }
    --iterating_[l];
    compactList(l);
}

void World::compactList(List l) {
    if (iterating_[l] != 0 || !listHoles_[l]) return;
    auto& list = lists_[l];
    // Survivors keep their order: [A, null, B, C] becomes [A, B, C], and the indexes of B and C go
    // from 2 and 3 to 1 and 2.
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.size(); ++r)
        if (Behaviour* b = list[r]) {
            ENGINE_ASSERT(b->listIndex_[l] == static_cast<int>(r),
                          "a behaviour's dispatch-list index is stale");
            b->listIndex_[l] = static_cast<int>(w);
            list[w++] = b;
        }
    list.resize(w);
    listHoles_[l] = false;
}

void World::runStarts() {
    // Starts may create objects whose starts are due in the same pass.
    for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
        std::vector<Behaviour*> due;
        // Taken out whole, so starts queued by these callbacks form the next round; after 64
        // rounds the rest stay for the next call.
        due.swap(startQueue_);
        // Cleared for all, so a behaviour skipped below for being disabled can be queued again by
        // enableBehaviour.
        for (Behaviour* b : due)
            b->startQueued_ = false;
        std::vector<Ref<Behaviour>> refs(due.begin(), due.end());
        for (auto& r : refs) {
            Behaviour* b = r.get();
            if (!b || b->started_ || !b->isActiveAndEnabled() || b->gameObject().destroyed_) continue;
            b->started_ = true;
            b->start();
            // start may have disabled the behaviour; it then joins when enabled again.
            if (b->enableCalled_) joinLists(*b);
        }
    }
}

void World::flushDestroyed() {
    for (auto& d : delayed_)
        if (GameObject* o = d.object.get(); o && clock_.gameTime + kClockEpsilon >= d.at) destroy(*o);
    std::erase_if(delayed_, [&](const DelayedDestroy& d) { return !d.object || d.object->destroyed_; });
    bool removedAny = false;
    // Removal callbacks may queue more objects, hence the rounds. removeQueued stands first in the
    // or, since otherwise it would be skipped once removedAny is true.
    for (int guard = 0; guard < 64 && !destroyQueue_.empty(); ++guard)
        removedAny = removeQueued() || removedAny;
    if (removedAny) {
        // Freed objects leave the vector; their tokens expire, which empties every Ref to them.
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
    }
}

bool World::removeQueued() {
    std::vector<GameObject*> queue;
    queue.swap(destroyQueue_);
    // Objects stay allocated until the caller erases them from objects_, so one already removed
    // with its parent is still reachable here, and removeObject returns at once for it.
    std::vector<Ref<GameObject>> roots(queue.begin(), queue.end());
    bool removedAny = false;
    for (auto& r : roots)
        if (GameObject* o = r.get()) {
            removeObject(*o);
            removedAny = true;
        }
    return removedAny;
}

void World::removeObject(GameObject& root) {
    if (root.removed_) return;
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    // The whole tree is disabled before the first onDestroy runs in any of it.
    for (GameObject* o : tree) {
        o->destroyed_ = true;
        deactivateComponents(*o, o->live_ && o->activeInHierarchy());
    }
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (auto* b = dynamic_cast<Behaviour*>(&c)) {
                if (b->awoken_) b->onDestroy();
                // Repeated because onDisable or onDestroy may have started routines or enabled the
                // behaviour again.
                stopAllRoutines(*b);
                leaveLists(*b);
                if (b->startQueued_) {
                    // startQueue_ holds raw pointers, so the entry must go before the object is
                    // freed.
                    std::erase(startQueue_, b);
                    b->startQueued_ = false;
                }
            }
            c.onRemoved();
        }
        o->removed_ = true;
        std::erase(pendingLife_, o);
        std::erase(destroyQueue_, o);
    }
    // Only the root is unlinked; the links inside the tree go with it.
    if (GameObject* p = root.parent_) std::erase(p->children_, &root);
    root.parent_ = nullptr;
    // Lists may hold holes now; compact them if no pass is running.
    for (int l = 0; l < ListCount; ++l)
        compactList(static_cast<List>(l));
}

} // namespace engine
