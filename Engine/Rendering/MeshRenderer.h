#pragma once
// A renderer of a rigid mesh (a grenade, a cookie, a wall).
#include "Engine/Rendering/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

} // namespace engine
