/*
 * Binds the canvas's controls to its methods, publishes the canvas when it wakes and passes menu
 * requests on to the game manager. Registration joins the operations listed here with those of the
 * play controls and the flow. Each forwarder looks the manager up afresh at every call, so without
 * one the request is dropped.
 */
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
    // Other scripts reach the canvas through this static reference; the latest canvas to wake
    // replaces the one before.
    canvasScript = this;
    ApplySafeAreaToPanels();
    // The fit above does not record the area in lastSafeArea, so the first check, half a second
    // later, compares with the field's initial value.
    startRoutine(CheckSafeAreaRoutine());
}

// ---- forwarding to the game manager: one call each, nothing else

namespace {
GameManager* gameManager() {
    return Requerido(GameManager::gameManager, "CanvasScript", "GameManager");
}
} // namespace

void CanvasScript::GMIrAlMenu() {
    if (GameManager* gm = gameManager()) gm->IrAlMenu();
}

void CanvasScript::GMSilenciarJuego() {
    if (GameManager* gm = gameManager()) gm->SilenciarJuego();
}

void CanvasScript::GMBorrarPartida() {
    if (GameManager* gm = gameManager()) gm->BorrarPartida();
}

void CanvasScript::GMAbrirLink() {
    if (GameManager* gm = gameManager()) gm->AbrirURL();
}

void CanvasScript::GMComprarQuitarAnuncios() {
    if (GameManager* gm = gameManager()) gm->ComprarQuitarAnuncios();
}

void CanvasScript::CambiarLosGraficos(int CalidadSeleccionada) {
    if (GameManager* gm = gameManager()) gm->CalidadDeGraficos(CalidadSeleccionada);
}
