#include "Enemy/EnemySpawner.h"

void EnemySpawner::awake() {
    enemySpawner = this;
}

void EnemySpawner::start() {}

void EnemySpawner::DefinidorDeDificultad(int NumeroRecibido) {
    NumeroDeDificultad = NumeroRecibido;
}

void EnemySpawner::SpawnEnemy() {}

engine::Routine EnemySpawner::TiempoDeAparicion() {
    co_return;
}

void EnemySpawner::ActualizarEnemigosEliminados() {}

engine::Routine EnemySpawner::TiempoPantallaTrabajoCompletado() {
    co_return;
}

void EnemySpawner::CargarRecord(int RecordCargado) {
    NumeroDeMuertesRecord = RecordCargado;
}

void EnemySpawner::ResetHordasActuales() {
    NumeroDeMuertes = 1;
}

engine::GameObject* EnemySpawner::slot(int i) const {
    const engine::Ref<engine::GameObject>* slots[] = {&Enemigo1, &Enemigo2, &Enemigo3, &Enemigo4};
    return i >= 0 && i < 4 ? slots[i]->get() : nullptr;
}

void EnemySpawner::registerOperations(engine::Operations<EnemySpawner>& ops) {
    ops.add("DefinidorDeDificultad", &EnemySpawner::DefinidorDeDificultad);
    ops.add("SpawnEnemy", &EnemySpawner::SpawnEnemy);
    ops.add("ActualizarEnemigosEliminados", &EnemySpawner::ActualizarEnemigosEliminados);
    ops.add("TiempoPantallaTrabajoCompletado", &EnemySpawner::TiempoPantallaTrabajoCompletado);
    ops.add("CargarRecord", &EnemySpawner::CargarRecord);
    ops.add("ResetHordasActuales", &EnemySpawner::ResetHordasActuales);
}
