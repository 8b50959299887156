#include "Enemy/EnemySpawner.h"

void EnemySpawner::awake() {
    enemySpawner = this;
}

void EnemySpawner::CargarRecord(int RecordCargado) {
    NumeroDeMuertesRecord = RecordCargado;
}

void EnemySpawner::ResetHordasActuales() {
    NumeroDeMuertes = 1;
}
