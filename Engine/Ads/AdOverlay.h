#pragma once
// What the stand-in shows while an advert is on: a canvas of its own over everything else
// ("CanvasAnuncio"), one open panel ("PanelAnuncio") that owns every touch of the screen, the
// advert's title, and its controls: "BotonVerHastaElFinal" (a rewarded advert only: the reward,
// then the close, as a player who watched it to the end) and "BotonCerrarAnuncio". The harness's
// `ad` commands act on the same advert without it. It removes itself once its advert is no
// longer on show, and stays across scene loads until then.
#include <memory>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"

namespace engine {
class World;
}

namespace engine::ads {

class Advert;

class AdOverlay : public Behaviour {
public:
    // Draws over the fade and the intro.
    static constexpr int kSortOrder = 30;

    static AdOverlay& open(World& world, const std::shared_ptr<Advert>& advert);

    void watchToEnd();
    void close();
    void update() override;

    static void registerOperations(Operations<AdOverlay>& ops);

private:
    std::weak_ptr<Advert> advert_;
};

} // namespace engine::ads
