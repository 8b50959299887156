#include "Galleta/ObjetoRompibleScript.h"

#include "Engine/Core/GameObject.h"

void ObjetoRompibleScript::QuitaSalud(float) {
    gameObject().setTag("Untagged");
}

void ObjetoRompibleScript::registerOperations(engine::Operations<ObjetoRompibleScript>& ops) {
    ops.add("QuitaSalud", &ObjetoRompibleScript::QuitaSalud);
}
