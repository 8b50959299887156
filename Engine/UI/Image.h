#pragma once
// An image filling its rectangle (panels, button faces, touch areas, overlays), in its colour.
// It receives touches by default; an invisible touch area is an image with alpha 0.
//
// Its sprite is the shape drawn: a flat rectangle unless the scene picks one of the built-in
// shapes, each fitted to the rectangle and drawn in the image's colour.
#include "Engine/UI/Graphic.h"

namespace engine {

enum class Sprite {
    Rectangle, // the whole rectangle, with rounded corners
    Cross,     // a thin cross with an open middle: the crosshair
    Scope,     // everything but a round window in the middle, and a reticle across the window
    Coin,      // a round coin with a rim and a mark, beside a coin count
    Knob,      // a disc: a stick's pad or knob
};

class Image : public Graphic {
public:
    Image() : Graphic(Color::white(), true) {}

    Sprite sprite() const { return sprite_; }
    void setSprite(Sprite s) { sprite_ = s; }

private:
    Sprite sprite_ = Sprite::Rectangle;
};

} // namespace engine
