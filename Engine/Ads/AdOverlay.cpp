/*
 * Builds the screen shown over the game while an advert is on, and turns its buttons into calls on
 * the advert service. open() lays out the canvas, panel, title and controls, then adds the
 * component that remembers the advert. The buttons reach that component by operation name, and its
 * methods ask the service to reward or close. The screen never removes itself on a click: update()
 * notices that the service has moved on and destroys the root.
 */
#include "Engine/Ads/AdOverlay.h"

#include <string>

#include "Engine/Ads/AdService.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Panel.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace engine::ads {

namespace {

// Both anchors sit at the parent's middle, so `centre` is an offset from there: centre (0, 220)
// with size (1400, 120) gives the corners (-700, 160) and (700, 280).
GameObject& rect(World& world, GameObject& parent, const char* name, Vec2 centre, Vec2 size) {
    GameObject& o = world.createObject(name, &parent);
    o.setLayer(layers::kUi);
    o.addComponent<RectTransform>().set({0.5f, 0.5f}, {0.5f, 0.5f}, centre - size * 0.5f,
                                        centre + size * 0.5f);
    return o;
}

Text& label(World& world, GameObject& parent, const char* name, const char* text, Vec2 centre, Vec2 size,
            int fontSize) {
    auto& t = rect(world, parent, name, centre, size).addComponent<Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setColor(Color::white());
    return t;
}

void control(World& world, GameObject& panel, GameObject& overlay, const char* name, const char* caption,
             Vec2 centre, Color face, const char* operation) {
    GameObject& o = rect(world, panel, name, centre, {480, 120});
    o.addComponent<Image>().setColor(face);
    // The click names its operation as text, so `operation` must match a name added in
    // registerOperations. The target is the root, which gets its AdOverlay only later in open().
    o.addComponent<Button>().onClick.push_back({Ref<GameObject>(&overlay), operation, {}});
    label(world, o, (std::string("Texto") + name).c_str(), caption, {0, 0}, {460, 110}, 34);
}

} // namespace

AdOverlay& AdOverlay::open(World& world, const std::shared_ptr<Advert>& advert) {
    GameObject& root = world.createObject("CanvasAnuncio");
    root.setLayer(layers::kUi);
    world.keepAcrossLoads(root);
    root.addComponent<RectTransform>();
    auto& canvas = root.addComponent<Canvas>();
    canvas.setReferenceResolution({1920, 1080});
    canvas.setExpand(true);
    canvas.setSortOrder(kSortOrder);

    GameObject& panel = world.createObject("PanelAnuncio", &root);
    panel.setLayer(layers::kUi);
    panel.addComponent<RectTransform>().set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel.addComponent<Image>().setColor({0.06f, 0.06f, 0.09f, 1.f});
    panel.addComponent<Panel>();

    const bool rewarded = advert->kind() == AdKind::Rewarded;
    label(world, panel, "TituloAnuncio", rewarded ? "Anuncio con recompensa" : "Anuncio", {0, 220},
          {1400, 120}, 48);
    if (rewarded)
        control(world, panel, root, "BotonVerHastaElFinal", "Ver hasta el final", {0, 20},
                {0.15f, 0.45f, 0.2f, 1.f}, "watchToEnd");
    // Without the reward button, the close button takes its place at 20. With it, close moves to
    // -160, which leaves a gap of 60 between the two 120-high buttons.
    control(world, panel, root, "BotonCerrarAnuncio", "Cerrar", {0, rewarded ? -160.f : 20.f},
            {0.35f, 0.35f, 0.4f, 1.f}, "close");

    auto& overlay = root.addComponent<AdOverlay>();
    // Held weakly, so the overlay does not keep an advert alive that everyone else has let go.
    overlay.advert_ = advert;
    // On screen, and in the way of touches, from this moment, not from the next frame.
    world.awakePending();
    return overlay;
}

void AdOverlay::registerOperations(Operations<AdOverlay>& ops) {
    ops.add("watchToEnd", &AdOverlay::watchToEnd);
    ops.add("close", &AdOverlay::close);
}

void AdOverlay::watchToEnd() {
    AdService& ads = AdService::current();
    // A click that comes after this advert has left the screen must not reward or close another
    // one.
    if (ads.onShow() != advert_.lock()) return;
    // The reward has to come before the close: once closed, no advert is on show and rewardShown
    // would refuse. The callbacks are queued in the same order.
    ads.rewardShown(ads.config().rewardType, ads.config().rewardAmount);
    ads.closeShown();
}

void AdOverlay::close() {
    AdService& ads = AdService::current();
    if (ads.onShow() == advert_.lock()) ads.closeShown();
}

// Polling the service covers each way a show can end, whether by button, command, timer or
// failure, and also an advert that no longer exists.
void AdOverlay::update() {
    const std::shared_ptr<Advert> mine = advert_.lock();
    if (!mine || AdService::current().onShow() != mine) gameObject().world().destroy(gameObject());
}

} // namespace engine::ads
