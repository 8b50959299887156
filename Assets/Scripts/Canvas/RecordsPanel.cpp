/*
 * Rewrites the label from the spawner's static record at each enabling, so a newer record shows at
 * the next opening.
 */
#include "Canvas/RecordsPanel.h"

#include <string>

#include "Enemy/EnemySpawner.h"
#include "Requerido.h"

void RecordsPanel::onEnable() {
    if (engine::Text* label = Requerido(recordText, "RecordsPanel", "el texto del récord"))
        label->setText("Record: " + std::to_string(EnemySpawner::NumeroDeMuertesRecord));
}
