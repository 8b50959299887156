/*
 * Turns an object's label text, colour and button state into the pieces that `show` prints, each
 * with its own leading blank so that they join without separators.
 */
#include "App/InputCommands.h"

#include <cmath>
#include <cstdio>

#include "App/Harness.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace app {

namespace {

// The fixed three decimals put a point before the zeros, so stripping stops there: 100 goes from
// "100.000" to "100." to "100", not to "1". A tiny negative such as -0.0004 strips down to "-0"
// and comes out as "0".
std::string formatNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", double(v));
    std::string s(buf);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\', out += ch;
        else if (ch == '\n') out += "\\n";
        else out += ch;
    }
    return out + "\"";
}

} // namespace

std::string formatColor(engine::Color c) {
    return formatNumber(c.r) + "," + formatNumber(c.g) + "," + formatNumber(c.b) + "," + formatNumber(c.a);
}

std::string describeUi(engine::GameObject& object) {
    std::string out;
    const auto* text = object.getComponent<engine::Text>();
    if (text) out += " text=" + quoted(text->text());
    // One source gives the colour, in the order label, image, renderer: an object with both a
    // label and an image reports the label's alone.
    if (text) out += " color=" + formatColor(text->color());
    else if (const auto* image = object.getComponent<engine::Image>()) out += " color=" + formatColor(image->color());
    else if (const auto* renderer = object.getComponent<engine::Renderer>())
        out += " color=" + formatColor(renderer->color());
    if (const auto* button = object.getComponent<engine::Button>())
        out += " interactable=" + std::string(button->interactable() ? "1" : "0");
    return out;
}

void registerInputCommands(Harness&) {}

} // namespace app
