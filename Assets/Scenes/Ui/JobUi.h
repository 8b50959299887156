#pragma once
// The job's part of a level's canvas: the remaining-enemies label, the client's health, the coin
// pop-up, the talk and accept controls, and the dialogue panel with the client's request, the
// two job-completed dialogues and the game-over dialogue, each with its own controls; the
// endless mode's points, record and records-table control; and the pause panel's restart.
//
// The talk control opens the request; accepting it closes the dialogue and starts the job.
#include "Engine/Core/Math.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

class CanvasScript;

namespace scenes::ui::jobui {

// The notification panel "PanelNotificacion" with its text, hidden, under `parent` (a safe area),
// centred `fromTop` canvas units below its top edge: drawn over the controls but never in a
// finger's way.
void buildNotificationPanel(engine::World& world, engine::GameObject& parent, CanvasScript& canvas,
                            float fromTop);

// The endless mode's labels and records-table control, hidden: the spawner shows them. The menu
// has them too, for the endless mode chosen last, beside a hidden remaining-enemies label. They
// stand in a column under `parent`, the points centred `first` canvas units from `anchor`. The
// records-table control opens "PanelRecords" (an open panel over the canvas) with the record and
// its close control "BotonCerrarRecords".
void buildEndlessLabels(engine::World& world, engine::GameObject& parent, CanvasScript& canvas,
                        engine::Vec2 anchor, engine::Vec2 first);

// Everything above but the notification panel; the endless labels too. The labels and the talk
// control go under `hud` (the screen's safe area), the dialogues over the whole canvas, the
// restart under `pausePanel` (the safe area of the pause panel), which may be null.
void buildJobUi(engine::World& world, engine::GameObject& canvasObject, engine::GameObject& hud,
                CanvasScript& canvas, engine::GameObject* pausePanel);

} // namespace scenes::ui::jobui
