#pragma once
// A text label. Unlike an image it does not receive touches unless told to, so a label never
// blocks a control below it; a label on a button passes the touch up to the button anyway.
#include <string>
#include <utility>

#include "Engine/UI/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() : Graphic(Color(0.196f, 0.196f, 0.196f, 1.f), false) {}

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }

private:
    std::string text_;
    int fontSize_ = 14;
};

} // namespace engine
