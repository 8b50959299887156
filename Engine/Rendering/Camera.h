#pragma once
// A view into the scene. The window driver draws the enabled cameras on active objects in order
// of depth (lowest first), each showing the objects whose layer is in its culling mask; a camera
// with clearDepthOnly draws over the ones before it (the weapon camera over the main one).
#include <cstdint>

#include "Engine/Core/Behaviour.h"

namespace engine {

class Camera : public Behaviour {
public:
    float fieldOfView = 60; // vertical, degrees
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0;
    bool clearDepthOnly = false;

    // The first enabled camera on an active object tagged "MainCamera" in the current world, in
    // the order the objects were created; null when there is none.
    static Camera* main();
};

} // namespace engine
