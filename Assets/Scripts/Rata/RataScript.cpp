#include "Rata/RataScript.h"

#include "Engine/Core/GameObject.h"

void RataScript::QuitaSalud(float) {
    gameObject().setTag("Untagged");
}

void RataScript::registerOperations(engine::Operations<RataScript>& ops) {
    ops.add("QuitaSalud", &RataScript::QuitaSalud);
}
