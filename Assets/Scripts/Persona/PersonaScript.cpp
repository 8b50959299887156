/*
 * Applies hits to the client's health and writes the client's request into the dialogue. A hit
 * runs as a routine: it waits, lowers Salud, then either ends the game or holds the gate's
 * SufriendoDano flag until CountDownSalud clears it. All routines belong to one object, so
 * stopAllRoutines drops pending hits, colour flashes and gate countdowns together. The request
 * depends on a static counter that outlives the figure.
 */
#include "Persona/PersonaScript.h"

#include "Canvas/CanvasScript.h"
#include "Detector/DetectorSaludPersona.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/NumberFormat.h"
#include "Requerido.h"
#include "Sounds/SoundManager.h"

namespace {

engine::Text* healthLabel() {
    CanvasScript* canvas = CanvasScript::canvasScript.get();
    return canvas ? canvas->SaludClienteText.get() : nullptr;
}

} // namespace

void PersonaScript::awake() {
    _animator = gameObject().getComponent<engine::Animator>();
    _renderer = gameObject().getComponentInChildren<engine::Renderer>();
}

void PersonaScript::start() {
    if (EnemySpawner* spawner = Requerido(EnemySpawner::enemySpawner, "PersonaScript", "el EnemySpawner")) {
        // A later flag wins; with none the scene's value stays.
        if (spawner->DificultadNormal) PorcentajeDeSaludQueSeResta = 1;
        if (spawner->DificultadDificil) PorcentajeDeSaludQueSeResta = 1.5f;
        if (spawner->DificultadMuyDificil) PorcentajeDeSaludQueSeResta = 2;
        if (spawner->DificultadExtremo) PorcentajeDeSaludQueSeResta = 2.5f;
        if (spawner->DificultadInfinita) PorcentajeDeSaludQueSeResta = 1.5f;
    }
    DefinirDialogos();
}

void PersonaScript::DefinirDialogos() {
    // The counter is static, so it goes on from one figure to the next. Counts 1, 3, 5 and 7 leave
    // the label alone; 2, 4, 6 and 8 pick a text.
    NumeroDialogoRandom += 1;
    EnemySpawner* spawner = Requerido(EnemySpawner::enemySpawner, "PersonaScript", "el EnemySpawner");
    DineroParaElDialogo = spawner ? spawner->DineroParaGanarPorCompletarTrabajo : 0;
    CanvasScript* canvas = Requerido(CanvasScript::canvasScript, "PersonaScript", "el CanvasScript");
    engine::Text* label = canvas ? Requerido(canvas->DescripcionSolicitudClienteText, "PersonaScript",
                                             "DescripcionSolicitudClienteText")
                                 : nullptr;

    const char* request = nullptr;
    switch (NumeroDialogoRandom) {
    case 2:
        request = kRequestText2;
        break;
    case 4:
        request = kRequestText4;
        break;
    case 6:
        request = kRequestText6;
        break;
    case 8:
        request = kRequestText8;
        break;
    default:
        break; // the scene's text stays
    }
    if (request && label) label->setText(request + std::to_string(DineroParaElDialogo) + " monedas");
    // The eighth call closes the cycle, so the next one counts 1 again.
    if (NumeroDialogoRandom == 8) NumeroDialogoRandom = 0;
    // Comes last so that the endless text replaces a request written above; the counter has moved
    // on all the same.
    if (spawner && spawner->DificultadInfinita && label) label->setText(kRequestTextEndless);
}

::DetectorSaludPersona* PersonaScript::gate() const {
    // The member DetectorSaludPersona hides the class of the same name, hence the leading ::
    // wherever the type is meant.
    engine::GameObject* box = DetectorSaludPersona.get();
    return box ? box->getComponent<::DetectorSaludPersona>() : nullptr;
}

void PersonaScript::setColour(engine::Color c) {
    if (engine::Renderer* r = _renderer.get()) r->material().color = c;
}

engine::Routine PersonaScript::TiempoQuitaSalud() {
    co_await engine::WaitSeconds{0.5};
    Salud -= PorcentajeDeSaludQueSeResta;
    startRoutine(VisualFeedback());
    // With Salud at 10 and a loss of 1.5, six hits leave 1, which still counts as alive, and the
    // seventh gives -0.5 and ends here.
    if (Salud <= 0) {
        // Stopping every routine ends this one too, once it reaches its next wait.
        stopAllRoutines();
        // The stop also ended VisualFeedback, which would have taken the red off after its 0.2 s.
        setColour(engine::Color::white());
        // This routine starts no countdown after a death, so the flag stays set unless DetenerTodo
        // starts one.
        if (::DetectorSaludPersona* g = gate()) g->SufriendoDano = true;
        // Solid, it ends the enemies' contacts with it.
        if (engine::GameObject* box = DetectorSaludPersona.get())
            if (auto* capsule = box->getComponent<engine::CapsuleCollider>()) capsule->setTrigger(false);
        if (engine::Animator* a = _animator.get()) a->setTrigger("Death");
        // Takes off the overshoot before the label is written; -0.5 would otherwise show as a
        // negative percentage.
        Salud = 0;
        SoundManager::play(&SoundManager::PlayerDeath);
        if (CanvasScript* canvas = Requerido(CanvasScript::canvasScript, "PersonaScript", "el CanvasScript"))
            canvas->GameOver();
    }
    if (Salud >= 1) {
        if (::DetectorSaludPersona* g = gate()) g->SufriendoDano = true;
        SoundManager::play(&SoundManager::Punch);
        startRoutine(CountDownSalud());
    }
    engine::Text* label = healthLabel();
    if (label) {
        label->setText("Salud Cliente: " + engine::NumberFormat::current().general(Salud) + "%");
        label->setColor({1, 0, 0, 1});
    }
    co_await engine::WaitSeconds{0.2};
    // The label is looked up again because the canvas may be gone after the wait. A dead client's
    // routine does not get this far, so its label stays red.
    if (engine::Text* l = healthLabel()) l->setColor(engine::Color::white());
}

engine::Routine PersonaScript::CountDownSalud() {
    co_await engine::WaitSeconds{0.7};
    if (::DetectorSaludPersona* g = gate()) g->SufriendoDano = false;
}

engine::Routine PersonaScript::VisualFeedback() {
    setColour({1, 0, 0, 1});
    co_await engine::WaitSeconds{0.2};
    setColour(engine::Color::white());
}

void PersonaScript::DetenerTodo() {
    stopAllRoutines();
    // Must follow the stop, or the countdown would be stopped with the rest and the gate would
    // stay shut.
    startRoutine(CountDownSalud());
}

void PersonaScript::QuitaSaludPersona() {
    startRoutine(TiempoQuitaSalud());
}

void PersonaScript::registerOperations(engine::Operations<PersonaScript>& ops) {
    // The gate starts a hit by this text, so it must change together with the sender.
    ops.add("TiempoQuitaSalud", &PersonaScript::TiempoQuitaSalud);
    ops.add("DetenerTodo", &PersonaScript::DetenerTodo);
    ops.add("QuitaSaludPersona", &PersonaScript::QuitaSaludPersona);
    ops.add("DefinirDialogos", &PersonaScript::DefinirDialogos);
    ops.add("CountDownSalud", &PersonaScript::CountDownSalud);
    ops.add("VisualFeedback", &PersonaScript::VisualFeedback);
}
