#pragma once
// Small builders the scenes share for their interface objects, so every canvas is put together
// the same way: rectangles on the "UI" layer, white labels, buttons with a caption child.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Binding.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

class CanvasScript;

namespace engine {
class World;
}

namespace scenes::ui {

// The anchor points of a parent rectangle, for `placed` and `label`.
namespace anchors {
inline constexpr engine::Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr engine::Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
} // namespace anchors

// A rectangle stretched between two anchors of its parent, with offsets from them.
engine::GameObject& stretched(engine::World& world, engine::GameObject& parent, const std::string& name,
                              engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 offsetMin,
                              engine::Vec2 offsetMax);
// A rectangle of `size` whose centre stands `centre` canvas units from one anchor point.
engine::GameObject& placed(engine::World& world, engine::GameObject& parent, const std::string& name,
                           engine::Vec2 anchor, engine::Vec2 centre, engine::Vec2 size);
// A white label, placed like `placed`.
engine::Text& label(engine::World& world, engine::GameObject& parent, const std::string& name,
                    const std::string& text, engine::Vec2 anchor, engine::Vec2 centre, engine::Vec2 size,
                    int fontSize);
// Puts a coin at the left end of a coin-count label; returns the label.
engine::Text& withCoin(engine::Text& label);
// Makes `o` a button with a face of colour `face` and, given a caption, a white label child named
// `captionName` that fills it.
engine::Button& button(engine::GameObject& o, engine::Color face, const char* caption, int fontSize = 22,
                       const std::string& captionName = "Texto");
engine::Binding call(engine::GameObject& target, const char* operation, engine::OpArg arg = {});
// The scene's canvas, the object "Canvas": the whole screen, laid out for 1920 x 1080 and scaled
// to the real one, carrying the scene's CanvasScript.
CanvasScript& canvas(engine::World& world, bool isMenu);

} // namespace scenes::ui
