/*
 * Relays a hit upwards by message after closing its own flag, which nothing in here opens again.
 */
#include "Detector/DetectorSaludPersona.h"

#include "Engine/Core/GameObject.h"

void DetectorSaludPersona::QuitaSalud() {
    if (SufriendoDano) return;
    SufriendoDano = true;
    gameObject().sendMessageUpwards("TiempoQuitaSalud");
}

void DetectorSaludPersona::registerOperations(engine::Operations<DetectorSaludPersona>& ops) {
    ops.add("QuitaSalud", &DetectorSaludPersona::QuitaSalud);
}
