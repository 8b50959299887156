#pragma once
// The ear of the scene, on the main camera. Its global pause silences every sound of the world
// at once (the game's mute): sources keep their place and carry on when the pause ends, and new
// plays start paused. The pause belongs to the current world and starts off.
#include "Engine/Core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static void setPause(bool paused);
    static bool paused();
};

} // namespace engine
