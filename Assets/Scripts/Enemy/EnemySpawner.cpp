#include "Enemy/EnemySpawner.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Canvas/SumaMonedasPopUp.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "GameManager.h"
#include "Requerido.h"
#include "Sounds/SoundManager.h"

namespace {

constexpr std::string_view Quien = "EnemySpawner";

// The counters are written in every scene and every difficulty, also where no label shows them,
// so a label the scene leaves out is simply not written.
void escribir(const engine::Ref<engine::Text>& label, std::string texto) {
    if (engine::Text* t = label.get()) t->setText(std::move(texto));
}

void activar(engine::GameObject* o, bool activo) {
    if (o) o->setActive(activo);
}

} // namespace

void EnemySpawner::awake() {
    enemySpawner = this;
    switch (NumeroDeDificultad) {
    case 1:
        DificultadNormal = true;
        break;
    case 2:
        DificultadDificil = true;
        break;
    case 3:
        DificultadMuyDificil = true;
        break;
    case 4:
        DificultadExtremo = true;
        break;
    case 5:
        DificultadInfinita = true;
        break;
    default:
        break; // no choice made: the scene's pay and size stand
    }
    // A flag the scene set stays set; the last one set decides.
    struct Fila {
        bool EnemySpawner::*bandera;
        int dinero;
        int cantidad;
    };
    static constexpr Fila tabla[] = {{&EnemySpawner::DificultadNormal, 200, 20},
                                     {&EnemySpawner::DificultadDificil, 250, 25},
                                     {&EnemySpawner::DificultadMuyDificil, 300, 30},
                                     {&EnemySpawner::DificultadExtremo, 350, 35},
                                     {&EnemySpawner::DificultadInfinita, 0, 5000}};
    for (const Fila& f : tabla)
        if (this->*f.bandera) {
            DineroParaGanarPorCompletarTrabajo = f.dinero;
            Cantidad = f.cantidad;
        }
}

void EnemySpawner::start() {
    EnemigosRestantes = Cantidad;
    EnemigosTotales = Cantidad;
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, Quien, "el Canvas");
    if (canvas)
        escribir(canvas->EnemigosRestantesText, "Enemigos Restantes: " + std::to_string(EnemigosRestantes));

    if (!canvas || !canvas->EsElMenu) {
        // From 3 down to 1, so each level start takes one row and moves the rotation one step.
        if (TipoDeEnemigo == 3) {
            Enemigo1 = Zombie1;
            Enemigo2 = Zombie2;
            Enemigo3 = Zombie3;
            Enemigo4 = Zombie1; // the zombies are three: one body fills two slots
            TipoDeEnemigo = 4;
        }
        if (TipoDeEnemigo == 2) {
            Enemigo1 = PoliHombre1;
            Enemigo2 = PoliMujer2;
            Enemigo3 = PoliHombre3;
            Enemigo4 = PoliMujer4;
            TipoDeEnemigo = 3;
        }
        if (TipoDeEnemigo == 1) {
            Enemigo1 = Orco1;
            Enemigo2 = Orco2;
            Enemigo3 = Orco3;
            Enemigo4 = Orco4;
            TipoDeEnemigo = 2;
        }
        if (TipoDeEnemigo >= 4) TipoDeEnemigo = 1;
    }

    if (DificultadInfinita && canvas) {
        if (engine::Text* t = Requerido(canvas->HordaActualText, Quien, "HordaActualText")) {
            t->gameObject().setActive(true);
            t->setText("Puntos: " + std::to_string(NumeroDeMuertes));
        }
        if (engine::Text* t = Requerido(canvas->HordaRecordText, Quien, "HordaRecordText")) {
            t->gameObject().setActive(true);
            t->setText("Record: " + std::to_string(NumeroDeMuertesRecord));
        }
        activar(Requerido(canvas->BotonTablaRecords, Quien, "BotonTablaRecords"), true);
        if (engine::Text* t = canvas->EnemigosRestantesText.get()) t->setColor(engine::Color::clear());
    }
}

void EnemySpawner::DefinidorDeDificultad(int NumeroRecibido) {
    NumeroDeDificultad = NumeroRecibido;
}

void EnemySpawner::SpawnEnemy() {
    if (EnemigosTotales <= 0) {
        // The placement is over, for every chain; a job-completed wait is left alone.
        for (const auto& [paso, id] : pasosDeAparicion)
            stopRoutine(id);
        pasosDeAparicion.clear();
        return;
    }
    bool hayPunto = false;
    for (const auto& p : PuntoDeSpawn)
        hayPunto = hayPunto || p;
    if (!hayPunto) {
        // Nowhere to put them: the job cannot be played, but the scene goes on.
        if (!sinPuntosAvisado) engine::Log::error("EnemySpawner: no hay ningún PuntoDeSpawn en la escena");
        sinPuntosAvisado = true;
        return;
    }
    const int paso = ultimoPaso + 1;
    const engine::RoutineId id = startRoutine(TiempoDeAparicion());
    if (id != 0) pasosDeAparicion[paso] = id;
}

engine::Routine EnemySpawner::TiempoDeAparicion() {
    const int paso = ++ultimoPaso;
    co_await engine::WaitSeconds{engine::Random::range(1.5f, 2.5f)};
    for (engine::GameObject* enemigo : {Enemigo1.get(), Enemigo2.get(), Enemigo3.get(), Enemigo4.get()}) {
        if (!enemigo || enemigo->activeInHierarchy() || EnemigosTotales < 1) continue;
        const int n = static_cast<int>(PuntoDeSpawn.size());
        engine::Transform* punto = PuntoDeSpawn[static_cast<std::size_t>(engine::Random::range(0, n))].get();
        if (!punto) continue; // a point gone from the scene: this slot waits for the next step
        enemigo->transform().setPosition(punto->position());
        enemigo->setActive(true);
        --EnemigosTotales;
    }
    co_await engine::WaitSeconds{engine::Random::range(0.5f, 1.1f)};
    pasosDeAparicion.erase(paso);
    SpawnEnemy();
}

void EnemySpawner::ActualizarEnemigosEliminados() {
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, Quien, "el Canvas");
    --EnemigosRestantes;
    if (canvas)
        escribir(canvas->EnemigosRestantesText, "Enemigos Restantes: " + std::to_string(EnemigosRestantes));
    ++NumeroDeMuertes;
    if (NumeroDeMuertes >= NumeroDeMuertesRecord) {
        NumeroDeMuertesRecord = NumeroDeMuertes;
        if (GameManager* gm = Requerido(GameManager::gameManager, Quien, "el GameManager"))
            gm->ActualizarRecord(NumeroDeMuertes);
    }
    if (canvas) {
        escribir(canvas->HordaActualText, "Puntos: " + std::to_string(NumeroDeMuertes));
        escribir(canvas->HordaRecordText, "Record: " + std::to_string(NumeroDeMuertesRecord));
    }
    if (EnemigosRestantes <= 0) startRoutine(TiempoPantallaTrabajoCompletado());
}

engine::Routine EnemySpawner::TiempoPantallaTrabajoCompletado() {
    co_await engine::WaitSeconds{1.5};
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, Quien, "el Canvas");
    if (canvas) {
        activar(Requerido(canvas->PanelDialogo, Quien, "PanelDialogo"), true);
        activar(Requerido(canvas->Dialogo, Quien, "Dialogo"), false);
    }
    SoundManager::Reproducir(&SoundManager::Aplausos);
    if (!DificultadInfinita) {
        if (canvas)
            activar(Requerido(canvas->DialogoTrabajoCompletado, Quien, "DialogoTrabajoCompletado"), true);
        if (GameManager* gm = Requerido(GameManager::gameManager, Quien, "el GameManager"))
            gm->SumaMonedas(DineroParaGanarPorCompletarTrabajo);
        mostrarSumaMonedas(Quien, "         +" + std::to_string(DineroParaGanarPorCompletarTrabajo));
    } else if (canvas) {
        activar(Requerido(canvas->DialogoTrabajoCompletoInfinito, Quien, "DialogoTrabajoCompletoInfinito"),
                true);
    }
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
