#pragma once
// A surface look shared between renderers: a name, the surface's own colour and a tint. Renderers
// hold materials through shared pointers, so a change to a shared material shows on every
// renderer that uses it; a renderer's own copy comes from Renderer::material().
//
// `baseColor` stands in for a painted texture: what the surface looks like. `color` tints it, as
// code does for a hit flash, so a white tint shows the surface as it is. The window draws the two
// multiplied.
#include <string>

#include "Engine/Core/Math.h"

namespace engine {

struct Material {
    std::string name = "Default";
    Color color = Color::white();
    Color baseColor = Color::white();
};

} // namespace engine
