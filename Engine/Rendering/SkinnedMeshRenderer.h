#pragma once
// A renderer of a mesh deformed by a skeleton (gloves, weapon models, figures). Headless and in
// the window driver it draws like a mesh renderer; it is its own type so that the skins find it.
#include "Engine/Rendering/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {};

} // namespace engine
