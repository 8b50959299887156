#pragma once
// A drawn primitive on an object, in a colour of its own (the renderer's own material).
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/MeshRenderer.h"

inline engine::MeshRenderer& addShape(engine::GameObject& o, engine::MeshShape shape, engine::Vec3 size,
                                      engine::Color color) {
    auto& r = o.addComponent<engine::MeshRenderer>();
    r.shape = shape;
    r.size = size;
    r.material().color = color;
    return r;
}
