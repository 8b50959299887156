#pragma once
// Engine services (physics, navigation, animation, input, ...) hook into the frame here. Each is
// created on first use through World::service<T>() and lives as long as the world.
namespace engine {

class World;

class Service {
public:
    explicit Service(World& world) : world_(world) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    // Before the old scene's objects are removed at a switch.
    virtual void sceneUnloading() {}
    // After a new scene is built, before its creation callbacks run.
    virtual void sceneBuilt() {}
    // After every physics-step callback of one step (the simulation and trigger contacts).
    virtual void physicsStep(float /*dt*/) {}
    // The frame's input: pointer, joystick and action events.
    virtual void inputStep() {}
    // Before the frame callbacks (agents move here).
    virtual void beforeUpdate(float /*dt*/) {}
    // After the frame callbacks, before timed routines resume (animation advances here).
    virtual void afterUpdate(float /*dt*/) {}
    // After the after-frame callbacks (drawing, in the window driver).
    virtual void afterLateUpdate() {}
    // Last in the frame, after removals.
    virtual void endFrame() {}

protected:
    World& world() const { return world_; }

private:
    World& world_;
};

} // namespace engine
