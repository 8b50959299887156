#include "Canvas/FadeIntroScript.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace {

constexpr engine::Color kBackground{0.09411765f, 0, 0.16862746f, 1};
constexpr float kFadeInDelay = 0.15f;
constexpr float kFadeInStepSeconds = 0.02f;
constexpr float kFadeInStep = 0.05f;
constexpr float kLogoFadeOutDelay = 2.2f;
constexpr float kBackgroundFadeOutDelay = 3.1f;
constexpr float kFadeOutStepSeconds = 0.025f;
constexpr float kFadeOutStep = 0.05f;
constexpr float kLastAlpha = -0.05f;

void setAlpha(engine::Graphic* g, engine::Color c, float alpha) {
    if (!g) return;
    c.a = alpha;
    g->setColor(c);
}

// Fades the target in from transparent, keeping its own red, green and blue.
engine::Routine fadeIn(engine::Ref<engine::Graphic> target) {
    const engine::Color original = target ? target->color() : engine::Color{};
    setAlpha(target.get(), original, 0);
    co_await engine::WaitSeconds{kFadeInDelay};
    float value = 0;
    do {
        setAlpha(target.get(), original, value);
        co_await engine::WaitSeconds{kFadeInStepSeconds};
        value += kFadeInStep;
    } while (value < 1);
    setAlpha(target.get(), original, 1);
}

// Fades the target out after `delay`; with `thenRemove`, the object goes when the fade is done.
engine::Routine fadeOut(engine::Ref<engine::Graphic> target, float delay,
                        engine::Ref<engine::GameObject> thenRemove) {
    co_await engine::WaitSeconds{delay};
    float value = 1;
    do {
        if (engine::Graphic* g = target.get()) setAlpha(g, g->color(), value);
        co_await engine::WaitSeconds{kFadeOutStepSeconds};
        value -= kFadeOutStep;
    } while (value >= kLastAlpha);
    if (engine::GameObject* o = thenRemove.get()) engine::Behaviour::destroy(*o);
}

} // namespace

void FadeIntroScript::awake() {
    _image = gameObject().getComponent<engine::Image>();
}

void FadeIntroScript::start() {
    // Without its three pieces the intro would show half of itself over the menu: it goes.
    if (!_image || !ImagenLogo || !TextoLogo) {
        engine::Log::error("FadeIntroScript: " + gameObject().name() +
                           " lacks its background image, logo or text; the intro is removed");
        destroy(gameObject());
        return;
    }
    _image->setColor(kBackground);
    const bool alreadySeen = IntroVista;
    IntroVista = true;
    // Started before a removal too (a destroyed object takes no routines): their first steps
    // hide the logo and text at once, and they end with the object at the end of the frame.
    startRoutine(TiempoParaAparecerLogo());
    startRoutine(TiempoParaAparecerTexto());
    startRoutine(TiempoParaDesapareceFondo());
    startRoutine(TiempoParaDesapareceLogo());
    startRoutine(TiempoParaDesapareceText());
    if (alreadySeen) destroy(gameObject());
}

engine::Routine FadeIntroScript::TiempoParaAparecerLogo() {
    return fadeIn(ImagenLogo);
}

engine::Routine FadeIntroScript::TiempoParaAparecerTexto() {
    return fadeIn(TextoLogo);
}

engine::Routine FadeIntroScript::TiempoParaDesapareceFondo() {
    return fadeOut(_image, kBackgroundFadeOutDelay, &gameObject());
}

engine::Routine FadeIntroScript::TiempoParaDesapareceLogo() {
    return fadeOut(ImagenLogo, kLogoFadeOutDelay, nullptr);
}

engine::Routine FadeIntroScript::TiempoParaDesapareceText() {
    return fadeOut(TextoLogo, kLogoFadeOutDelay, nullptr);
}
