#pragma once
// The menu's way into play. The menu's canvas does what every canvas does at its start (the talk
// notification, both sensitivity sliders, the player controller), so the menu holds the player
// rig too, standing in a small closed room behind an opaque backdrop that keeps its HUD out of
// sight and out of reach. Over the backdrop: the notification, the five difficulty controls, the
// tap-counting control, the endless mode's labels and the control that opens the options panel.
//
// A menu builds its canvas, then
//     rig::PlayerRig rig = menuplay::buildMenuRoom(world, canvasObject);
// then its own controls, and last menuplay::buildMenuChoices(world, parent, canvas, rig), which
// places the choices under `parent` (the canvas, or a panel of it) and binds them to the canvas.
#include "Scenes/Rig/PlayerRig.h"

class CanvasScript;

namespace scenes::menuplay {

inline constexpr const char* kDifficultyCaptions[5] = {"Normal", "Difícil", "Muy Difícil", "Extremo",
                                                       "Infinito"};

rig::PlayerRig buildMenuRoom(engine::World& world, engine::GameObject& canvasObject);
void buildMenuChoices(engine::World& world, engine::GameObject& parent, CanvasScript& canvas,
                      const rig::PlayerRig& rig);

} // namespace scenes::menuplay
