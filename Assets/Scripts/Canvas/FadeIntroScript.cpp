#include "Canvas/FadeIntroScript.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace {

constexpr engine::Color kFondo{0.09411765f, 0, 0.16862746f, 1};
constexpr float kEsperaAparecer = 0.15f;
constexpr float kPasoAparecer = 0.02f;
constexpr float kSubida = 0.05f;
constexpr float kEsperaDesaparecerLogo = 2.2f;
constexpr float kEsperaDesaparecerFondo = 3.1f;
constexpr float kPasoDesaparecer = 0.025f;
constexpr float kBajada = 0.05f;
constexpr float kUltimoAlfa = -0.05f;

void ponerAlfa(engine::Graphic* g, engine::Color c, float alfa) {
    if (!g) return;
    c.a = alfa;
    g->setColor(c);
}

// Fades the target in from transparent, keeping its own red, green and blue.
engine::Routine aparecer(engine::Ref<engine::Graphic> objetivo) {
    const engine::Color original = objetivo ? objetivo->color() : engine::Color{};
    ponerAlfa(objetivo.get(), original, 0);
    co_await engine::WaitSeconds{kEsperaAparecer};
    float contador = 0;
    do {
        ponerAlfa(objetivo.get(), original, contador);
        co_await engine::WaitSeconds{kPasoAparecer};
        contador += kSubida;
    } while (contador < 1);
    ponerAlfa(objetivo.get(), original, 1);
}

// Fades the target out after `espera`; with `alFinal`, the object goes when the fade is done.
engine::Routine desaparecer(engine::Ref<engine::Graphic> objetivo, float espera,
                            engine::Ref<engine::GameObject> alFinal) {
    co_await engine::WaitSeconds{espera};
    float contador = 1;
    do {
        if (engine::Graphic* g = objetivo.get()) ponerAlfa(g, g->color(), contador);
        co_await engine::WaitSeconds{kPasoDesaparecer};
        contador -= kBajada;
    } while (contador >= kUltimoAlfa);
    if (engine::GameObject* o = alFinal.get()) engine::Behaviour::destroy(*o);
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
    _image->setColor(kFondo);
    const bool yaVista = IntroVista;
    IntroVista = true;
    // Started before a removal too (a destroyed object takes no routines): their first steps
    // hide the logo and text at once, and they end with the object at the end of the frame.
    startRoutine(TiempoParaAparecerLogo());
    startRoutine(TiempoParaAparecerTexto());
    startRoutine(TiempoParaDesapareceFondo());
    startRoutine(TiempoParaDesapareceLogo());
    startRoutine(TiempoParaDesapareceText());
    if (yaVista) destroy(gameObject());
}

engine::Routine FadeIntroScript::TiempoParaAparecerLogo() {
    return aparecer(ImagenLogo);
}

engine::Routine FadeIntroScript::TiempoParaAparecerTexto() {
    return aparecer(TextoLogo);
}

engine::Routine FadeIntroScript::TiempoParaDesapareceFondo() {
    return desaparecer(_image, kEsperaDesaparecerFondo, &gameObject());
}

engine::Routine FadeIntroScript::TiempoParaDesapareceLogo() {
    return desaparecer(ImagenLogo, kEsperaDesaparecerLogo, nullptr);
}

engine::Routine FadeIntroScript::TiempoParaDesapareceText() {
    return desaparecer(TextoLogo, kEsperaDesaparecerLogo, nullptr);
}
