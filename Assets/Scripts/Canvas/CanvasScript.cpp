#include "Canvas/CanvasScript.h"

#include "GameManager.h"
#include "Requerido.h"

void CanvasScript::registerOperations(engine::Operations<CanvasScript>& ops) {
    ops.add("GMIrAlMenu", &CanvasScript::GMIrAlMenu);
    ops.add("GMSilenciarJuego", &CanvasScript::GMSilenciarJuego);
    ops.add("GMBorrarPartida", &CanvasScript::GMBorrarPartida);
    ops.add("GMAbrirLink", &CanvasScript::GMAbrirLink);
    ops.add("GMComprarQuitarAnuncios", &CanvasScript::GMComprarQuitarAnuncios);
    ops.add("CambiarLosGraficos", &CanvasScript::CambiarLosGraficos);
    registerControls(ops); // the play controls, CanvasScriptControls.cpp
    registerFlow(ops);     // the flow, CanvasScriptFlow.cpp
}

// ---- engine callbacks

void CanvasScript::awake() {
    canvasScript = this;
    ApplySafeAreaToPanels();
    startRoutine(CheckSafeAreaRoutine());
}

// ---- forwarding to the game manager: one call each, nothing else

namespace {
GameManager* Gestor() {
    return Requerido(GameManager::gameManager, "CanvasScript", "GameManager");
}
} // namespace

void CanvasScript::GMIrAlMenu() {
    if (GameManager* gm = Gestor()) gm->IrAlMenu();
}

void CanvasScript::GMSilenciarJuego() {
    if (GameManager* gm = Gestor()) gm->SilenciarJuego();
}

void CanvasScript::GMBorrarPartida() {
    if (GameManager* gm = Gestor()) gm->BorrarPartida();
}

void CanvasScript::GMAbrirLink() {
    if (GameManager* gm = Gestor()) gm->AbrirURL();
}

void CanvasScript::GMComprarQuitarAnuncios() {
    if (GameManager* gm = Gestor()) gm->ComprarQuitarAnuncios();
}

void CanvasScript::CambiarLosGraficos(int CalidadSeleccionada) {
    if (GameManager* gm = Gestor()) gm->CalidadDeGraficos(CalidadSeleccionada);
}
