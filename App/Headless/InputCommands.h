#pragma once
// The harness's input commands (registerInputCommands, declared in Harness.h) and the interface
// part of `show`.
#include <string>

#include "Engine/Core/Math.h"

namespace engine {
class GameObject;
}

namespace app::headless {

// The interface parts of `show OBJECT`, each with a leading blank, for what the object carries:
//     text="..."     its label's text (quotes, backslashes and line breaks escaped)
//     color=R,G,B,A  its label's colour, else its image's, else its renderer's material colour
//     interactable=0/1  its button's enabled-for-touch flag
//     rect=X,Y,W,H   an active interface element's rectangle (describeRect)
// Empty when it carries none of them.
std::string describeUi(engine::GameObject& object);

// " rect=X,Y,W,H" for an active object under a canvas: its rectangle on the screen in whole
// pixels, from the top-left corner, after the canvas's scaling and the safe-area fitting; else "".
std::string describeRect(const engine::GameObject& object);

// " bounds=minX,minY,minZ,maxX,maxY,maxZ" for an object that draws: the world box of the visible
// renderers on it and below it, with up to three decimals; else "".
std::string describeBounds(const engine::GameObject& object);

// A colour as R,G,B,A with up to three decimals, trailing zeros dropped ("1,0.5,0,0.784").
std::string formatColor(engine::Color c);

} // namespace app::headless
