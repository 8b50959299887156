/*
 * Moves Jugador at start to the position and rotation stored under indiceSeleccionado, or logs an
 * error and leaves it where it is.
 */
#include "PosicionesJugador/PosicionesJugadorScript.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

void PosicionesJugadorScript::start() {
    engine::GameObject* player = Jugador.get();
    if (!player) {
        engine::Log::error("PosicionesJugadorScript: no player set; the player keeps its place");
        return;
    }
    const int i = indiceSeleccionado;
    // The lists are read in parallel, so the index must fit both: index 2 with three positions and
    // two rotations is refused.
    if (i < 0 || i >= static_cast<int>(posiciones.size()) || i >= static_cast<int>(rotaciones.size())) {
        engine::Log::error("PosicionesJugadorScript: no start pose " + std::to_string(i) +
                           "; the player keeps its place");
        return;
    }
    const auto at = static_cast<std::size_t>(i);
    player->transform().setPosition(posiciones[at]);
    player->transform().setRotation(engine::Quat::euler(rotaciones[at]));
}
