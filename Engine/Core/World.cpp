/*
 * Owns the objects, scenes and services of a world and steps them through frames. A template or
 * scene build raises constructionDepth_, so creation callbacks wait in pendingLife_ until the
 * outermost build is complete. destroy() and loadScene() only record a request, which stepFrame
 * carries out at set points: scene switches near the start, removals near the end. Callbacks can
 * therefore ask for either without freeing an object that is still being walked.
 */
#include "Engine/Core/World.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

namespace engine {
namespace {
World* g_current = nullptr;
// A frame counts at most 1/3 s of game time at normal speed: all of its 16.7 steps run. Only a
// faster game-time speed makes a backlog, and that is dropped.
constexpr int kMaxPhysicsStepsPerFrame = 17;

// Destroyed, or below an object that is: either way it goes at the end of the frame.
bool goingAway(const GameObject& o) {
    // destroy() marks just the object it is given, so a child is recognised by walking up to its
    // marked ancestor.
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->isDestroyed()) return true;
    return false;
}
} // namespace

// Worlds nest like a stack: previous_ brings the outer world back when this one ends, so they must
// be destroyed in the reverse order of their making.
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
    // The callbacks run here, while the services and g_current are still in place for them to use.
    flushDestroyed();
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    // Last made goes first, so a service is still there while the ones created after it are torn
    // down.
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

// The hook is a template argument, so each phase's walk is a plain virtual call in a loop.
template <auto Hook, class... A>
void World::callServices(A... args) {
    for (std::size_t i = 0; i < services_.size(); ++i)
        (services_[i].get()->*Hook)(args...);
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
    // Marks where this build's objects begin. With 2 objects already pending, first is 2 and only
    // entries from index 2 on come to life below; the earlier 2 wait for awakePending.
    std::size_t first = pendingLife_.size();
    ++constructionDepth_;
    GameObject& root = createObject(t.name, parent);
    t.build(root);
    --constructionDepth_;
    // A nested instantiate leaves its objects pending, so the outermost build wakes them all
    // together.
    if (constructionDepth_ == 0) bringToLifeSince(first);
    return &root;
}

GameObject* World::instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
    if (!t) return instantiate(t, parent);
    // Place the root before its creation callbacks run.
    Template placed{t.name, [&t, position, rotation](GameObject& root) {
                        // The template's own build comes first, so the pose given here overrides
                        // the one it set on the root.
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
        // The object stays unmarked until the request is due. Asked at 10 s of game time with a
        // delay of 2.5, it falls due at 12.5; while timeScale is 0 the wait stands still.
        delayed_.push_back({Ref<GameObject>(o), clock_.gameTime + delay});
        return;
    }
    if (o.destroyed_) return;
    o.destroyed_ = true;
    destroyQueue_.push_back(&o);
}

void World::keepAcrossLoads(GameObject& o) {
    GameObject* root = &o;
    // switchScene reads the flag on roots alone, so marking a child would have no effect.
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

// Lifecycle, lists and removal are in WorldLifecycle.cpp, timed routines in WorldRoutines.cpp.

// ---------------------------------------------------------------- scenes

void World::registerScene(std::string name, int buildIndex, SceneBuilder builder) {
    for (auto& s : scenes_)
        if (s.name == name || s.buildIndex == buildIndex) {
            // Replaced in place: entries never move or leave, so an index held in pendingScene_
            // remains valid.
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
    // Cleared before any callback runs, so a loadScene() made during the switch is kept for the
    // next frame.
    pendingScene_.reset();
    callServices<&Service::sceneUnloading>();
    for (GameObject* root : rootObjects())
        if (!root->keptAcrossLoads_) destroy(*root);
    removeQueued();
    // What the removal callbacks destroyed outside the old scene stays queued for the frame's end.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
    // Must follow the erase above, since a Ref empties when its object is freed.
    std::erase_if(delayed_, [](const DelayedDestroy& d) { return !d.object; });

    // Set before the build so that the builder and the creation callbacks already read the new
    // scene from activeScene().
    active_ = {scenes_[index].name, scenes_[index].buildIndex};
    std::size_t first = pendingLife_.size();
    ++constructionDepth_;
    SceneBuilder builder = scenes_[index].builder; // the builder may register scenes
    builder(*this);
    --constructionDepth_;
    callServices<&Service::sceneBuilt>();
    bringToLifeSince(first);

    // Listeners are gathered first because a callback may create objects and so reallocate
    // objects_. Kept objects are told too; a behaviour added by a callback is not.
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
    // The tolerance keeps rounding from delaying a step. With 1/60 s frames and 0.02 s steps, the
    // first frame runs none and the next five run one each; the sixth has gathered just 0.02,
    // which may sum to a hair less.
    while (fixedAccumulator_ + kClockEpsilon >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        // At timeScale 3 a 1/3 s frame adds 1 s, or 50 steps: 17 run and 33 are subtracted unrun,
        // without advancing fixedTime.
        if (++steps > kMaxPhysicsStepsPerFrame) continue; // a long hitch: drop the backlog
        clock_.fixedTime += Time::fixedDeltaTime;
        clock_.inFixedStep = true;
        dispatch(FixedList, &Behaviour::fixedUpdate);
        callServices<&Service::physicsStep>(Time::fixedDeltaTime);
        clock_.inFixedStep = false;
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void World::stepFrame(float realDt) {
    if (realDt < 0.f) realDt = 0.f;
    clock_.frameCount++;
    clock_.realDeltaTime = realDt;
    clock_.realTime += realDt;
    // The cap applies before the speed: a 0.5 s hitch at timeScale 2 gives 0.667 s of game time,
    // while realTime gains the full 0.5.
    clock_.deltaTime = std::min(realDt, 1.f / 3.f) * clock_.timeScale;
    clock_.gameTime += clock_.deltaTime;

    awakePending();
    switchScene();
    runStarts();
    fixedSteps();
    callServices<&Service::inputStep>();
    // Behaviours enabled by the physics step or input get their start before their first update.
    runStarts();
    callServices<&Service::beforeUpdate>(clock_.deltaTime);
    dispatch(UpdateList, &Behaviour::update);
    callServices<&Service::afterUpdate>(clock_.deltaTime);
    resumeRoutines();
    dispatch(LateList, &Behaviour::lateUpdate);
    callServices<&Service::afterLateUpdate>();
    flushDestroyed();
    callServices<&Service::endFrame>();
}

void World::stepFrames(int n, float realDt) {
    for (int i = 0; i < n; ++i)
        stepFrame(realDt);
}

void World::stepSeconds(float seconds, float realDt) {
    // Rounds up to whole frames: 0.05 s at 0.02 is 2.5, so 3 run. The small subtraction stops a
    // quotient such as 60.00001 from costing a 61st frame. realDt must be above zero.
    int n = static_cast<int>(std::ceil(seconds / realDt - 1e-4));
    stepFrames(n, realDt);
}

} // namespace engine
