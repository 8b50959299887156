/*
 * Shows and hides the shared coin label, finding it through the current canvas at each call; if
 * either is missing, the call changes nothing.
 */
#include "Canvas/CoinPopUp.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Requerido.h"

namespace {

engine::Text* popUp(std::string_view who) {
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, who, "CanvasScript");
    // The label is looked up only once the canvas is found, since it is the canvas's own field.
    return canvas ? Requerido(canvas->SumaMonedasText, who, "SumaMonedasText") : nullptr;
}

} // namespace

void showCoinPopUp(std::string_view who, std::string_view text) {
    if (engine::Text* t = popUp(who)) {
        t->gameObject().setActive(true);
        t->setText(std::string(text));
    }
}

void hideCoinPopUp(std::string_view who) {
    if (engine::Text* t = popUp(who)) t->gameObject().setActive(false);
}
