/*
 * Schedules one delayed destroy of its object in start.
 */
#include "DesactivarObjeto/DesactivarObjetoScript.h"

#include "Engine/Core/GameObject.h"

void DesactivarObjetoScript::start() {
    destroy(gameObject(), Tiempo);
}
