#pragma once
// The parts of every canvas that the rewarded advert writes: the watch-advert control with its
// caption, and the reward panel with the control that closes it. Built last, so the panel is
// drawn over the rest of the canvas. The control's place (`centre` canvas units from `anchor`)
// is wherever the scene has room.
#include "Engine/Core/Math.h"

class CanvasScript;

namespace engine {
class World;
}

void buildAdvertControls(engine::World& world, CanvasScript& canvas, engine::Vec2 anchor,
                         engine::Vec2 centre);
