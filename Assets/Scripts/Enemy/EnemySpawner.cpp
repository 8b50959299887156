/*
 * Runs a job from difficulty to payout. Awake turns the chosen number into a flag and the flag
 * into pay and size; start, which needs both done, copies the size into the two counters and fills
 * the slots. SpawnEnemy and TiempoDeAparicion then call each other, putting inactive bodies on
 * random points until EnemigosTotales is used up. Deaths lower EnemigosRestantes, and at zero the
 * completion routine shows its dialogue and, outside the endless mode, pays.
 */
#include "Enemy/EnemySpawner.h"

#include <string>

#include "Canvas/CanvasScript.h"
#include "Canvas/CoinPopUp.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "GameManager.h"
#include "Requerido.h"
#include "Sounds/SoundManager.h"

namespace {

constexpr std::string_view kWho = "EnemySpawner";

// The counters are written in every scene and every difficulty, also where no label shows them,
// so a label the scene leaves out is simply not written.
void writeLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->setText(std::move(text));
}

void setShown(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

// The slots a level start fills, by enemy kind (1 orcs, 2 police, 3 zombies).
using Body = engine::Ref<engine::GameObject> EnemySpawner::*;
// Holds pointers to members rather than objects, so one constexpr table serves any spawner,
// whatever bodies its scene holds.
struct Roster {
    Body slots[4];
};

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
    struct Difficulty {
        bool EnemySpawner::*flag;
        int pay;
        int size;
    };
    static constexpr Difficulty kDifficulties[] = {{&EnemySpawner::DificultadNormal, 200, 20},
                                                   {&EnemySpawner::DificultadDificil, 250, 25},
                                                   {&EnemySpawner::DificultadMuyDificil, 300, 30},
                                                   {&EnemySpawner::DificultadExtremo, 350, 35},
                                                   {&EnemySpawner::DificultadInfinita, 0, 5000}};
    // No break, so later rows overwrite earlier ones: a scene flag for normal plus the menu's
    // number 3 ends with 300 and 30, not 200 and 20.
    for (const Difficulty& d : kDifficulties)
        if (this->*d.flag) {
            DineroParaGanarPorCompletarTrabajo = d.pay;
            Cantidad = d.size;
        }
}

void EnemySpawner::start() {
    EnemigosRestantes = Cantidad;
    EnemigosTotales = Cantidad;
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, kWho, "CanvasScript");
    if (canvas)
        writeLabel(canvas->EnemigosRestantesText, "Enemigos Restantes: " + std::to_string(EnemigosRestantes));

    // A scene without a canvas counts as a level and still gets its slots filled.
    if (!canvas || !canvas->EsElMenu) {
        // Each level start takes one row and moves the rotation one step; a kind out of the
        // table fills nothing, and one past it starts the rotation again.
        static constexpr Roster kRosters[] = {
            {&EnemySpawner::Orco1, &EnemySpawner::Orco2, &EnemySpawner::Orco3, &EnemySpawner::Orco4},
            {&EnemySpawner::PoliHombre1, &EnemySpawner::PoliMujer2, &EnemySpawner::PoliHombre3,
             &EnemySpawner::PoliMujer4},
            // The zombies are three: one body fills two slots.
            {&EnemySpawner::Zombie1, &EnemySpawner::Zombie2, &EnemySpawner::Zombie3, &EnemySpawner::Zombie1}};
        if (TipoDeEnemigo >= 1 && TipoDeEnemigo <= 3) {
            const Roster& row = kRosters[TipoDeEnemigo - 1];
            Body slots[] = {&EnemySpawner::Enemigo1, &EnemySpawner::Enemigo2, &EnemySpawner::Enemigo3,
                            &EnemySpawner::Enemigo4};
            for (int i = 0; i < 4; ++i)
                this->*slots[i] = this->*row.slots[i];
            ++TipoDeEnemigo;
        }
        // Kind 3 reads the last row, becomes 4 and wraps to 1 here; a kind of 0 stays 0.
        if (TipoDeEnemigo >= 4) TipoDeEnemigo = 1;
    }

    if (DificultadInfinita && canvas) {
        if (engine::Text* t = Requerido(canvas->HordaActualText, kWho, "HordaActualText")) {
            t->gameObject().setActive(true);
            t->setText("Puntos: " + std::to_string(NumeroDeMuertes));
        }
        if (engine::Text* t = Requerido(canvas->HordaRecordText, kWho, "HordaRecordText")) {
            t->gameObject().setActive(true);
            t->setText("Record: " + std::to_string(NumeroDeMuertesRecord));
        }
        setShown(Requerido(canvas->BotonTablaRecords, kWho, "BotonTablaRecords"), true);
        // Made clear rather than deactivated, so the label stays in place and each kill still
        // writes to it.
        if (engine::Text* t = canvas->EnemigosRestantesText.get()) t->setColor(engine::Color::clear());
    }
}

void EnemySpawner::DefinidorDeDificultad(int NumeroRecibido) {
    NumeroDeDificultad = NumeroRecibido;
}

void EnemySpawner::SpawnEnemy() {
    if (EnemigosTotales <= 0) {
        // The placement is over, for every chain; a job-completed wait is left alone.
        for (const auto& [step, id] : placementSteps_)
            stopRoutine(id);
        placementSteps_.clear();
        return;
    }
    bool anyPoint = false;
    for (const auto& p : PuntoDeSpawn)
        anyPoint = anyPoint || p;
    if (!anyPoint) {
        // Nowhere to put them: the job cannot be played, but the scene goes on.
        noSpawnPoints_.error(std::string(kWho) + ": PuntoDeSpawn is missing");
        return;
    }
    // Works out the serial the routine will take with its own ++lastStep_: at 4, both get 5. The
    // two agree only if the routine begins before the next SpawnEnemy call, so keep both
    // increments in step.
    const int step = lastStep_ + 1;
    const engine::RoutineId id = startRoutine(TiempoDeAparicion());
    if (id != 0) placementSteps_[step] = id;
}

engine::Routine EnemySpawner::TiempoDeAparicion() {
    const int step = ++lastStep_;
    co_await engine::WaitSeconds{engine::Random::range(1.5f, 2.5f)};
    for (engine::GameObject* enemy : {Enemigo1.get(), Enemigo2.get(), Enemigo3.get(), Enemigo4.get()}) {
        // The count is tested for each slot, so the last step cannot overshoot: with 2 left and
        // four parked bodies, two go out and two are skipped. The zombies' repeated body is
        // already active at the fourth slot if the first one placed it.
        if (!enemy || enemy->activeInHierarchy() || EnemigosTotales < 1) continue;
        // SpawnEnemy starts a step only when some point exists, so n is at least 1 unless the list
        // changes during the wait.
        const int n = static_cast<int>(PuntoDeSpawn.size());
        engine::Transform* point = PuntoDeSpawn[static_cast<std::size_t>(engine::Random::range(0, n))].get();
        if (!point) continue; // a point gone from the scene: this slot waits for the next step
        // Moved before it is activated, so it does not come back to life where it last died.
        enemy->transform().setPosition(point->position());
        enemy->setActive(true);
        --EnemigosTotales;
    }
    // With the first wait, a step lasts 2.0 to 3.6 s and places at most four, so one chain needs
    // at least five steps for 20 enemies.
    co_await engine::WaitSeconds{engine::Random::range(0.5f, 1.1f)};
    // Drops its own entry first; otherwise the closing SpawnEnemy could stop the very routine that
    // is calling it.
    placementSteps_.erase(step);
    SpawnEnemy();
}

void EnemySpawner::ActualizarEnemigosEliminados() {
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, kWho, "CanvasScript");
    --EnemigosRestantes;
    if (canvas)
        writeLabel(canvas->EnemigosRestantesText, "Enemigos Restantes: " + std::to_string(EnemigosRestantes));
    ++NumeroDeMuertes;
    // A tie counts too, so the kill that equals the record already hands it to the game manager.
    if (NumeroDeMuertes >= NumeroDeMuertesRecord) {
        NumeroDeMuertesRecord = NumeroDeMuertes;
        if (GameManager* gm = Requerido(GameManager::gameManager, kWho, "GameManager"))
            gm->ActualizarRecord(NumeroDeMuertes);
    }
    if (canvas) {
        writeLabel(canvas->HordaActualText, "Puntos: " + std::to_string(NumeroDeMuertes));
        writeLabel(canvas->HordaRecordText, "Record: " + std::to_string(NumeroDeMuertesRecord));
    }
    if (EnemigosRestantes <= 0) startRoutine(TiempoPantallaTrabajoCompletado());
}

engine::Routine EnemySpawner::TiempoPantallaTrabajoCompletado() {
    co_await engine::WaitSeconds{1.5};
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, kWho, "CanvasScript");
    if (canvas) {
        setShown(Requerido(canvas->PanelDialogo, kWho, "PanelDialogo"), true);
        setShown(Requerido(canvas->Dialogo, kWho, "Dialogo"), false);
    }
    SoundManager::play(&SoundManager::Aplausos);
    // The endless mode gets here only after its 5000 kills; it skips the payment and the coin
    // pop-up and has its own dialogue.
    if (!DificultadInfinita) {
        if (canvas)
            setShown(Requerido(canvas->DialogoTrabajoCompletado, kWho, "DialogoTrabajoCompletado"), true);
        if (GameManager* gm = Requerido(GameManager::gameManager, kWho, "GameManager"))
            gm->SumaMonedas(DineroParaGanarPorCompletarTrabajo);
        showCoinPopUp(kWho, "         +" + std::to_string(DineroParaGanarPorCompletarTrabajo));
    } else if (canvas) {
        setShown(Requerido(canvas->DialogoTrabajoCompletoInfinito, kWho, "DialogoTrabajoCompletoInfinito"),
                 true);
    }
}

// Overwrites without comparing, so a lower number replaces a higher record.
void EnemySpawner::CargarRecord(int RecordCargado) {
    NumeroDeMuertesRecord = RecordCargado;
}

// Leaves the record alone; the next kill after this makes the count 2.
void EnemySpawner::ResetHordasActuales() {
    NumeroDeMuertes = 1;
}

// An index outside 0 to 3 gives null, the same answer as an empty slot.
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
