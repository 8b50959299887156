/*
 * Shows and hides the canvas's coin label for a named caller, looking it up at each call, so no
 * reference outlives a scene change.
 */
#include "Canvas/SumaMonedasPopUp.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Requerido.h"

namespace {

engine::Text* popUp(std::string_view quien) {
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, quien, "CanvasScript");
    // A missing canvas ends the search here, before its label field is read.
    return canvas ? Requerido(canvas->SumaMonedasText, quien, "SumaMonedasText") : nullptr;
}

} // namespace

void mostrarSumaMonedas(std::string_view quien, std::string_view texto) {
    if (engine::Text* t = popUp(quien)) {
        t->gameObject().setActive(true);
        t->setText(std::string(texto));
    }
}

void ocultarSumaMonedas(std::string_view quien) {
    if (engine::Text* t = popUp(quien)) t->gameObject().setActive(false);
}
