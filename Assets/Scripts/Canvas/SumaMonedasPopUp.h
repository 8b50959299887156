#pragma once
// The canvas's coin pop-up, one label shared by every payer (enemies, the job, rats, cookies):
// the latest payment's text shows, and each payer hides it when its own time is up, whatever it
// shows by then. `quien` names the caller in the log line when the canvas or the label is missing.
#include <string_view>

void mostrarSumaMonedas(std::string_view quien, std::string_view texto);
void ocultarSumaMonedas(std::string_view quien);
