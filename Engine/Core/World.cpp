#include "Engine/Core/World.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Assert.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

namespace engine {
namespace {
World* g_current = nullptr;
constexpr double kClockEpsilon = 1e-6;
// A frame counts at most 1/3 s of game time at normal speed: all of its 16.7 steps run. Only a
// faster game-time speed makes a backlog, and that is dropped.
constexpr int kMaxPhysicsStepsPerFrame = 17;

// Destroyed, or below an object that is: either way it goes at the end of the frame.
bool goingAway(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->isDestroyed()) return true;
    return false;
}
} // namespace

World::World(WorldOptions options) : options_(std::move(options)), previous_(g_current) {
    g_current = this;
    Random::seed(options_.seed);
}

World::~World() {
    // Everything leaves as it would at a scene switch: disable and destroy callbacks run first.
    std::vector<GameObject*> all;
    for (auto& o : objects_)
        if (!o->parent_) all.push_back(o.get());
    for (GameObject* o : all)
        destroy(*o);
    flushDestroyed();
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    for (auto it = services_.rbegin(); it != services_.rend(); ++it)
        it->reset();
    g_current = previous_;
}

World& World::current() {
    if (!g_current) {
        Log::error("no world is running");
        std::abort();
    }
    return *g_current;
}
World* World::currentOrNull() {
    return g_current;
}

Service* World::registerService(std::type_index type, std::unique_ptr<Service> s) {
    Service* raw = s.get();
    services_.push_back(std::move(s));
    serviceIndex_[type] = raw;
    return raw;
}

template <class... P, class... A>
void World::callServices(void (Service::*hook)(P...), A... args) {
    for (std::size_t i = 0; i < services_.size(); ++i)
        (services_[i].get()->*hook)(args...);
}

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    pendingLife_.push_back(&o);
    return o;
}

GameObject* World::instantiate(const Template& t, GameObject* parent) {
    if (!t) {
        Log::error("instantiate: empty template" + (t.name.empty() ? std::string() : " " + t.name));
        return nullptr;
    }
    std::size_t first = pendingLife_.size();
    ++constructionDepth_;
    GameObject& root = createObject(t.name, parent);
    t.build(root);
    --constructionDepth_;
    if (constructionDepth_ == 0) bringToLifeSince(first);
    return &root;
}

GameObject* World::instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
    if (!t) return instantiate(t, parent);
    // Place the root before its creation callbacks run.
    Template placed{t.name, [&t, position, rotation](GameObject& root) {
                        t.build(root);
                        root.transform().setPositionAndRotation(position, rotation);
                    }};
    return instantiate(placed, parent);
}

GameObject* instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
    return World::current().instantiate(t, position, rotation, parent);
}
void destroy(GameObject& object, float delay) {
    World::current().destroy(object, delay);
}

void World::destroy(GameObject& o, float delay) {
    if (delay > 0.f) {
        delayed_.push_back({Ref<GameObject>(o), clock_.gameTime + delay});
        return;
    }
    if (o.destroyed_) return;
    o.destroyed_ = true;
    destroyQueue_.push_back(&o);
}

void World::keepAcrossLoads(GameObject& o) {
    GameObject* root = &o;
    while (root->parent_)
        root = root->parent_;
    root->keptAcrossLoads_ = true;
}

GameObject* World::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->live_ && o->name_ == name && o->activeInHierarchy() && !goingAway(*o)) return o.get();
    return nullptr;
}

GameObject* World::findIncludingInactive(std::string_view name) const {
    if (GameObject* o = find(name)) return o;
    for (const auto& o : objects_)
        if (o->name_ == name && !goingAway(*o)) return o.get();
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->live_ && o->tag_ == tag && o->activeInHierarchy() && !goingAway(*o)) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->live_ && o->tag_ == tag && o->activeInHierarchy() && !goingAway(*o)) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) out.push_back(o.get());
    return out;
}

void World::collectTree(GameObject& root, std::vector<GameObject*>& out) const {
    out.push_back(&root);
    for (GameObject* c : root.children_)
        collectTree(*c, out);
}

// ---------------------------------------------------------------- lifecycle

void World::bringToLife(const std::vector<GameObject*>& created) {
    std::vector<Ref<GameObject>> refs(created.begin(), created.end());
    for (GameObject* o : created)
        o->live_ = true;
    for (auto& r : refs)
        if (GameObject* o = r.get(); o && !o->destroyed_) activateComponents(*o);
}

void World::bringToLifeSince(std::size_t first) {
    std::vector<GameObject*> created(pendingLife_.begin() + static_cast<std::ptrdiff_t>(first),
                                     pendingLife_.end());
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
            b->awoken_ = true;
            b->awake();
        }
        if (b->enabled_ && !b->enableCalled_ && o.activeInHierarchy() && !o.destroyed_) enableBehaviour(*b);
    } else if (!c.activated_) {
        c.activated_ = true;
        c.onActivated();
    }
}

void World::enableBehaviour(Behaviour& b) {
    b.enableCalled_ = true;
    b.onEnable();
    if (!b.enableCalled_) return; // it turned itself off again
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
        lists_[l][static_cast<std::size_t>(idx)] = nullptr;
        listHoles_[l] = true;
        idx = -1;
    }
}

void World::dispatch(List l, void (Behaviour::*fn)()) {
    ++iterating_[l];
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
        due.swap(startQueue_);
        for (Behaviour* b : due)
            b->startQueued_ = false;
        std::vector<Ref<Behaviour>> refs(due.begin(), due.end());
        for (auto& r : refs) {
            Behaviour* b = r.get();
            if (!b || b->started_ || !b->isActiveAndEnabled() || b->gameObject().destroyed_) continue;
            b->started_ = true;
            b->start();
            if (b->enableCalled_) joinLists(*b);
        }
    }
}

// ---------------------------------------------------------------- routines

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
    if (slot.cancelled || h.done() || h.promise().finished) {
        slot = RoutineSlot{};
        routineHoles_ = true;
        h.destroy(); // may run destructors that start routines and so move the slots: free it first
    }
}

void World::stopRoutine(Behaviour& owner, RoutineId id) {
    for (auto& slot : routines_) {
        if (slot.owner != &owner || slot.id != id || !slot.handle) continue;
        if (slot.running) {
            slot.cancelled = true;
        } else {
            Routine::Handle h = slot.handle;
            slot = RoutineSlot{};
            routineHoles_ = true;
            h.destroy(); // may run destructors that touch routines_: the slot is already free
        }
        return; // ids are unique, and destroying the frame may have moved the slots
    }
}

void World::stopAllRoutines(Behaviour& owner) {
    // Only the routines running now: one that a clean-up starts while they end is a new one.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineSlot& slot = routines_[i];
        if (slot.owner != &owner || !slot.handle) continue;
        if (slot.running) {
            slot.cancelled = true;
        } else {
            Routine::Handle h = slot.handle;
            slot = RoutineSlot{};
            routineHoles_ = true;
            h.destroy();
        }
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

// ---------------------------------------------------------------- removal

void World::flushDestroyed() {
    for (auto& d : delayed_)
        if (GameObject* o = d.object.get(); o && clock_.gameTime + kClockEpsilon >= d.at) destroy(*o);
    std::erase_if(delayed_, [&](const DelayedDestroy& d) { return !d.object || d.object->destroyed_; });
    bool removedAny = false;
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
    for (GameObject* o : tree) {
        o->destroyed_ = true;
        deactivateComponents(*o, o->live_ && o->activeInHierarchy());
    }
    for (GameObject* o : tree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (auto* b = dynamic_cast<Behaviour*>(&c)) {
                if (b->awoken_) b->onDestroy();
                stopAllRoutines(*b);
                leaveLists(*b);
                if (b->startQueued_) {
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
    if (GameObject* p = root.parent_) std::erase(p->children_, &root);
    root.parent_ = nullptr;
    // Lists may hold holes now; compact them if no pass is running.
    for (int l = 0; l < ListCount; ++l)
        compactList(static_cast<List>(l));
}

// ---------------------------------------------------------------- scenes

void World::registerScene(std::string name, int buildIndex, SceneBuilder builder) {
    for (auto& s : scenes_)
        if (s.name == name || s.buildIndex == buildIndex) {
            s = {std::move(name), buildIndex, std::move(builder)};
            return;
        }
    scenes_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool World::hasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const SceneEntry& s) { return s.name == name; });
}

std::optional<std::string> World::sceneNameOf(int buildIndex) const {
    for (const auto& s : scenes_)
        if (s.buildIndex == buildIndex) return s.name;
    return std::nullopt;
}

void World::loadScene(std::string_view name) {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) {
            pendingScene_ = i;
            return;
        }
    Log::error("scene " + std::string(name) + " is not registered");
}

void World::loadScene(int buildIndex) {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].buildIndex == buildIndex) {
            pendingScene_ = i;
            return;
        }
    Log::error("no scene has build index " + std::to_string(buildIndex));
}

void World::switchScene() {
    if (!pendingScene_) return;
    std::size_t index = *pendingScene_;
    pendingScene_.reset();
    callServices(&Service::sceneUnloading);
    for (GameObject* root : rootObjects())
        if (!root->keptAcrossLoads_) destroy(*root);
    removeQueued();
    // What the removal callbacks destroyed outside the old scene stays queued for the frame's end.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
    std::erase_if(delayed_, [](const DelayedDestroy& d) { return !d.object; });

    active_ = {scenes_[index].name, scenes_[index].buildIndex};
    std::size_t first = pendingLife_.size();
    ++constructionDepth_;
    SceneBuilder builder = scenes_[index].builder; // the builder may register scenes
    builder(*this);
    --constructionDepth_;
    callServices(&Service::sceneBuilt);
    bringToLifeSince(first);

    std::vector<Ref<Behaviour>> listeners;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->overrides(Callback::SceneLoaded))
                listeners.emplace_back(b);
    for (auto& r : listeners)
        if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) b->onSceneLoaded(active_);
}

// ---------------------------------------------------------------- frames

void World::fixedSteps() {
    fixedAccumulator_ += clock_.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + kClockEpsilon >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        if (++steps > kMaxPhysicsStepsPerFrame) continue; // a long hitch: drop the backlog
        clock_.fixedTime += Time::fixedDeltaTime;
        clock_.inFixedStep = true;
        dispatch(FixedList, &Behaviour::fixedUpdate);
        callServices(&Service::physicsStep, Time::fixedDeltaTime);
        clock_.inFixedStep = false;
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void World::stepFrame(float realDt) {
    if (realDt < 0.f) realDt = 0.f;
    clock_.frameCount++;
    clock_.realDeltaTime = realDt;
    clock_.realTime += realDt;
    clock_.deltaTime = std::min(realDt, 1.f / 3.f) * clock_.timeScale;
    clock_.gameTime += clock_.deltaTime;

    awakePending();
    switchScene();
    runStarts();
    fixedSteps();
    callServices(&Service::inputStep);
    runStarts();
    callServices(&Service::beforeUpdate, clock_.deltaTime);
    dispatch(UpdateList, &Behaviour::update);
    callServices(&Service::afterUpdate, clock_.deltaTime);
    resumeRoutines();
    dispatch(LateList, &Behaviour::lateUpdate);
    callServices(&Service::afterLateUpdate);
    flushDestroyed();
    callServices(&Service::endFrame);
}

void World::stepFrames(int n, float realDt) {
    for (int i = 0; i < n; ++i)
        stepFrame(realDt);
}

void World::stepSeconds(float seconds, float realDt) {
    int n = static_cast<int>(std::ceil(seconds / realDt - 1e-4));
    stepFrames(n, realDt);
}

} // namespace engine
