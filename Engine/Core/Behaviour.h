#pragma once
// Behaviours: components with an enabled flag and the game's callbacks.
//
// Lifecycle, in the order the engine guarantees:
// - awake(): once, when the object is first active in the scene — at scene load (after the whole
//   scene is built), inside the instantiate call, or inside the call that first activates it.
//   Runs even when the behaviour itself is disabled.
// - onEnable(): at every activation while enabled (the first one right after awake, before start);
//   onDisable(): at every deactivation or disabling, and before destruction.
// - start(): once, later: after every awake of the same load, before the first fixedUpdate() or
//   update(). Only while active and enabled; a behaviour disabled before its start gets it at its
//   next enable.
// - fixedUpdate() every 0.02 s of game time (none while paused), update() every frame,
//   lateUpdate() after every frame; only while active and enabled, and only after start.
// - onTriggerEnter/Stay/Exit(): contacts of trigger volumes, after each physics step.
// - onSceneLoaded(): after a scene load's awake and enable callbacks, before its starts; kept
//   objects receive it too.
// - onDestroy(): once, when the object is removed at the end of the frame (only if awoken).
//
// A behaviour joins the per-frame dispatch lists only for the callbacks it overrides, so an idle
// component costs nothing per frame. Override the callbacks in the public section.
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace engine {

class Collider;
struct SceneInfo;

enum class Callback : std::uint32_t {
    Update = 1u << 0,
    LateUpdate = 1u << 1,
    FixedUpdate = 1u << 2,
    TriggerEnter = 1u << 3,
    TriggerStay = 1u << 4,
    TriggerExit = 1u << 5,
    SceneLoaded = 1u << 6,
};

class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onSceneLoaded(const SceneInfo&) {}
    virtual void onDestroy() {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, awoken and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool overrides(Callback c) const { return (overrides_ & static_cast<std::uint32_t>(c)) != 0; }

    // Runs the routine's first step at once. On an inactive object it logs an error and starts
    // nothing (returns 0).
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    int runningRoutineCount() const;

    // Destroys `object` at the end of this frame, or after `delay` seconds of game time.
    static void destroy(GameObject& object, float delay = 0.f);

private:
    friend class GameObject;
    friend class World;
    std::uint32_t overrides_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    int listIndex_[4] = {-1, -1, -1, -1};
};

// Which callbacks T overrides, worked out when the component is added.
template <class T>
constexpr std::uint32_t overriddenCallbacks() {
    std::uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Behaviour::*)()>)
        m |= std::uint32_t(Callback::Update);
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>)
        m |= std::uint32_t(Callback::LateUpdate);
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>)
        m |= std::uint32_t(Callback::FixedUpdate);
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), void (Behaviour::*)(Collider&)>)
        m |= std::uint32_t(Callback::TriggerEnter);
    if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), void (Behaviour::*)(Collider&)>)
        m |= std::uint32_t(Callback::TriggerStay);
    if constexpr (!std::is_same_v<decltype(&T::onTriggerExit), void (Behaviour::*)(Collider&)>)
        m |= std::uint32_t(Callback::TriggerExit);
    if constexpr (!std::is_same_v<decltype(&T::onSceneLoaded), void (Behaviour::*)(const SceneInfo&)>)
        m |= std::uint32_t(Callback::SceneLoaded);
    return m;
}

} // namespace engine
