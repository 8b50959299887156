#pragma once
// The world: the objects of the loaded scene, the frame loop, the clocks, scenes and templates,
// timed routines and the engine services. One world is current at a time (World::current()),
// which is what the static lookups of GameObject, Time and the services use.
//
// One frame (stepFrame), in this order:
//  1. A pending scene switch: the old scene's objects are removed (except those kept across
//     loads); the new scene is built; creation and enable callbacks run for every active
//     object; then the scene-loaded notification.
//  2. Start callbacks that are due.
//  3. Physics steps: one per 0.02 s of accumulated game time (none while the speed is 0); each
//     runs the physics-step callbacks, then the services' physicsStep (simulation, contacts).
//  4. Input (services' inputStep).
//  5. Start callbacks that became due since step 2.
//  6. Frame callbacks (after the services' beforeUpdate; afterUpdate follows them).
//  7. Timed routines that are due resume.
//  8. After-frame callbacks, then the services' afterLateUpdate (drawing).
//  9. Objects destroyed during the frame are removed; due delayed destructions happen.
// Objects created outside any scene build or instantiation come to life at the next frame's start.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Service.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Time.h"

namespace engine {

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

struct WorldOptions {
    // The private data folder; empty means a fresh folder is not used and files go nowhere.
    std::filesystem::path dataDir;
    std::uint64_t seed = 0;
};

class World {
public:
    explicit World(WorldOptions options = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& current();
    static World* currentOrNull();

    // ---- objects
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Builds a copy of `t` at `position` and `rotation` (world space), under `parent` when given;
    // its creation callbacks run before this returns. An empty template logs an error.
    GameObject* instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    GameObject* instantiate(const Template& t, GameObject* parent = nullptr);
    // Removed at the end of the frame, or once `delay` seconds of game time have passed.
    void destroy(GameObject& object, float delay = 0.f);
    // The object (a root) and its children stay when another scene loads.
    void keepAcrossLoads(GameObject& object);
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    std::vector<GameObject*> rootObjects() const;
    // Every object of the world, inactive ones included, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // ---- scenes
    using SceneBuilder = std::function<void(World&)>;
    void registerScene(std::string name, int buildIndex, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // Takes effect at the next frame's switch. Unknown names or indexes are an error line.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    const SceneInfo& activeScene() const { return active_; }
    std::optional<std::string> sceneNameOf(int buildIndex) const;

    // ---- frames and time
    void stepFrame(float realDt = 1.f / 60.f);
    void stepFrames(int n, float realDt = 1.f / 60.f);
    void stepSeconds(float seconds, float realDt = 1.f / 60.f);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // ---- services
    template <class S>
    S& service();
    template <class S>
    S* findService() const;

    // ---- platform
    const std::filesystem::path& dataDir() const { return options_.dataDir; }

    // Like find(), but also finds inactive objects (active ones first).
    GameObject* findIncludingInactive(std::string_view name) const;
    // Brings to life the objects created outside a build (normally done at the frame's start).
    void awakePending();

private:
    // The engine-internal members below are for the object classes alone; game code goes through
    // Behaviour, GameObject and Transform.
    friend class Behaviour;
    friend class GameObject;
    friend class Transform;

    RoutineId startRoutine(Behaviour& owner, Routine routine);
    void stopRoutine(Behaviour& owner, RoutineId id);
    void stopAllRoutines(Behaviour& owner);
    int routineCount(const Behaviour& owner) const;
    void setBehaviourEnabled(Behaviour& b, bool on);
    void setObjectActive(GameObject& o, bool active);
    // After a re-parenting that may have changed whether `o` is active in the hierarchy.
    void hierarchyChanged(GameObject& o, bool wasActive);
    void componentAdded(GameObject& o, Component& c);

    struct RoutineSlot {
        Behaviour* owner = nullptr;
        Routine::Handle handle;
        RoutineId id = 0;
        bool running = false;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at = 0;
    };
    enum List { UpdateList, LateList, FixedList, ListCount };
    // Clock comparisons allow this much for rounding in the summed frame times.
    static constexpr double kClockEpsilon = 1e-6;

    void switchScene();
    void runStarts();
    void fixedSteps();
    void resumeRoutines();
    void flushDestroyed();
    void bringToLife(const std::vector<GameObject*>& created);
    // Brings to life what was created since pendingLife_ held `first` objects.
    void bringToLifeSince(std::size_t first);
    void activateTree(GameObject& root);
    void activateComponents(GameObject& o);
    void activateComponent(GameObject& o, Component& c);
    void deactivateTree(GameObject& root);
    // Disables o's behaviours and ends their routines; with `plainComponents`, the other
    // components' deactivation callbacks run too.
    void deactivateComponents(GameObject& o, bool plainComponents);
    void enableBehaviour(Behaviour& b);
    void disableBehaviour(Behaviour& b);
    void joinLists(Behaviour& b);
    void leaveLists(Behaviour& b);
    void dispatch(List list, void (Behaviour::*fn)());
    void compactList(List list);
    void runRoutine(std::size_t slotIndex);
    // A routine that is mid-step is marked to end when the step returns; any other is freed now.
    void endRoutine(RoutineSlot& slot);
    void freeRoutineSlot(RoutineSlot& slot);
    void removeObject(GameObject& o);
    // Removes the objects queued for destruction now; true if there were any.
    bool removeQueued();
    void collectTree(GameObject& root, std::vector<GameObject*>& out) const;
    Service* registerService(std::type_index type, std::unique_ptr<Service> s);
    // Calls `hook` on every service in creation order, also on one created during the walk.
    template <auto Hook, class... A>
    void callServices(A... args);

    WorldOptions options_;
    Clock clock_;
    double fixedAccumulator_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingLife_;
    int constructionDepth_ = 0;
    std::vector<Behaviour*> startQueue_;
    std::vector<Behaviour*> lists_[ListCount];
    int iterating_[ListCount] = {0, 0, 0};
    bool listHoles_[ListCount] = {false, false, false};
    std::vector<RoutineSlot> routines_;
    RoutineId nextRoutineId_ = 1;
    bool routineHoles_ = false;
    int routineDepth_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::vector<DelayedDestroy> delayed_;

    struct SceneEntry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    std::vector<SceneEntry> scenes_;
    std::optional<std::size_t> pendingScene_;
    SceneInfo active_;

    std::vector<std::unique_ptr<Service>> services_;
    std::unordered_map<std::type_index, Service*> serviceIndex_;
    World* previous_ = nullptr;
};

template <class S>
S& World::service() {
    if (S* s = findService<S>()) return *s;
    return static_cast<S&>(*registerService(typeid(S), std::make_unique<S>(*this)));
}

template <class S>
S* World::findService() const {
    auto it = serviceIndex_.find(typeid(S));
    return it == serviceIndex_.end() ? nullptr : static_cast<S*>(it->second);
}

// Shorthands on the current world.
GameObject* instantiate(const Template& t, Vec3 position, Quat rotation, GameObject* parent = nullptr);
void destroy(GameObject& object, float delay = 0.f);

} // namespace engine
