#pragma once
// The parts of every canvas that the rewarded advert writes: the watch-advert control with its
// caption, and the reward panel (an open panel, over the rest of the canvas) with the control that
// closes it. The control goes under `parent` (the screen's safe area),
// `centre` canvas units from its `anchor`, wherever the scene has room.
#include "Engine/Core/Math.h"

class CanvasScript;

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace scenes::ui {

void buildAdvertControls(engine::World& world, CanvasScript& canvas, engine::GameObject& parent,
                         engine::Vec2 anchor, engine::Vec2 centre);

} // namespace scenes::ui
