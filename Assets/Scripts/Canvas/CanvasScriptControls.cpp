// The canvas's play controls: fire, aim, reload, grenade, weapon choice, the two look-sensitivity
// sliders, pause and resume, and the start that applies the stored sensitivity.
#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Settings.h"
#include "FPS/FPSController.h"
#include "FPS/WeaponManager.h"

namespace {

constexpr const char* kSensitivityKey = "Sensibilidad";

WeaponManager* weaponSet(const char* what) {
    WeaponManager* wm = WeaponManager::weaponManager.get();
    if (!wm)
        engine::Log::error(std::string("CanvasScript: no weapon set in this scene; ") + what + " ignored");
    return wm;
}

// The sensitivity reaches the player controller on the player object set in the scene.
void applySensitivity(const engine::Ref<engine::GameObject>& playerObject,
                      const engine::Ref<engine::Slider>& slider) {
    engine::GameObject* player = playerObject.get();
    ::FPSController* controller = player ? player->getComponent<::FPSController>() : nullptr;
    if (!controller) {
        engine::Log::info(
            "CanvasScript: no player controller in this scene; the look sensitivity is not applied");
        return;
    }
    if (engine::Slider* s = slider.get()) controller->CambiarVelicidadMauseDesdeSlider(s->value());
}

// Sets a sensitivity slider as a finger would, so its own change handler runs as well.
void setSlider(const engine::Ref<engine::Slider>& slider, float valor, const char* name) {
    if (engine::Slider* s = slider.get())
        s->setValue(valor);
    else
        engine::Log::info(std::string("CanvasScript: no ") + name + " in this scene");
}

// A sensitivity slider moved: the value is kept and stored, and the controller takes what that
// slider now shows. The other slider shows it from the next scene start on.
void changeSensitivity(CanvasScript& canvas, float valor, const engine::Ref<engine::Slider>& slider) {
    canvas.SliderValue = valor;
    engine::Settings::current().setFloat(kSensitivityKey, valor);
    applySensitivity(canvas.FPSController, slider);
}

} // namespace

void CanvasScript::start() {
    showTalkNotice();
    engine::Settings& settings = engine::Settings::current();
    setSlider(sliderPausa, settings.getFloat(kSensitivityKey, SliderValue), "sliderPausa");
    applySensitivity(FPSController, sliderPausa);
    // SliderValue may have moved with the first slider's own handler.
    setSlider(sliderOpciones, settings.getFloat(kSensitivityKey, SliderValue), "sliderOpciones");
    applySensitivity(FPSController, sliderOpciones);
}

void CanvasScript::DisparaGatilloArma() {
    Dispara = true;
}

void CanvasScript::SueltaGatilloArma() {
    Dispara = false;
}

void CanvasScript::ApuntaArma() {
    Apunta = !Apunta;
}

void CanvasScript::DesapuntaArmamanual() {
    Apunta = false;
}

void CanvasScript::DisparaApuntando() {
    if (!Apunta) Apunta = true;
}

// A firearm reloads only while not aiming: a press while aiming first lowers the sights, then
// asks for the reload once the weapon is down.
void CanvasScript::PresionaRecargaArma() {
    if (Apunta)
        startRoutine(TiempoDesapuntarParaRecargar());
    else
        Recarga = true;
}

void CanvasScript::SueltaRecargaArma() {
    Recarga = false;
}

engine::Routine CanvasScript::TiempoDesapuntarParaRecargar() {
    Apunta = false;
    co_await engine::WaitSeconds{0.5};
    Apunta = false;
    Recarga = true;
    co_await engine::WaitSeconds{0.1};
    Recarga = false;
}

void CanvasScript::LanzaGranada() {
    if (WeaponManager* wm = weaponSet("grenade")) wm->LanzarGranada();
}

void CanvasScript::WMEquipaArma(int Numero) {
    if (WeaponManager* wm = weaponSet("weapon choice")) wm->EquiparArma(Numero);
}

void CanvasScript::ChangeSliderPausa(float valor) {
    changeSensitivity(*this, valor, sliderPausa);
}

void CanvasScript::ChangeSliderOpciones(float valor) {
    changeSensitivity(*this, valor, sliderOpciones);
}

void CanvasScript::JuegoPausado() {
    engine::Time::setTimeScale(0);
}

void CanvasScript::JuegoContinuar() {
    engine::Time::setTimeScale(1);
}

void CanvasScript::registerControls(engine::Operations<CanvasScript>& ops) {
    ops.add("DisparaGatilloArma", &CanvasScript::DisparaGatilloArma);
    ops.add("SueltaGatilloArma", &CanvasScript::SueltaGatilloArma);
    ops.add("ApuntaArma", &CanvasScript::ApuntaArma);
    ops.add("DesapuntaArmamanual", &CanvasScript::DesapuntaArmamanual);
    ops.add("DisparaApuntando", &CanvasScript::DisparaApuntando);
    ops.add("PresionaRecargaArma", &CanvasScript::PresionaRecargaArma);
    ops.add("SueltaRecargaArma", &CanvasScript::SueltaRecargaArma);
    ops.add("TiempoDesapuntarParaRecargar", &CanvasScript::TiempoDesapuntarParaRecargar);
    ops.add("LanzaGranada", &CanvasScript::LanzaGranada);
    ops.add("WMEquipaArma", &CanvasScript::WMEquipaArma);
    ops.add("ChangeSliderPausa", &CanvasScript::ChangeSliderPausa);
    ops.add("ChangeSliderOpciones", &CanvasScript::ChangeSliderOpciones);
    ops.add("JuegoPausado", &CanvasScript::JuegoPausado);
    ops.add("JuegoContinuar", &CanvasScript::JuegoContinuar);
}
