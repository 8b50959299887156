#pragma once
// A surface look shared between renderers: a name and a colour. Renderers hold materials through
// shared pointers, so a change to a shared material shows on every renderer that uses it; a
// renderer's own copy comes from Renderer::material().
#include <string>

#include "Engine/Core/Math.h"

namespace engine {

struct Material {
    std::string name = "Default";
    Color color = Color::white();
};

} // namespace engine
