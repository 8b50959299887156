#pragma once
// A flat-coloured image filling its rectangle (panels, button faces, touch areas, overlays).
// It receives touches by default; an invisible touch area is an image with alpha 0.
#include "Engine/UI/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    Image() : Graphic(Color::white(), true) {}
};

} // namespace engine
