/*
 * Drives an enemy body through a reusable cycle. The agent is aimed at the target on each update,
 * contact with a "Persona" object stops it and sends damage, and QuitaSalud takes health off until
 * the fatal hit starts the death routine. That routine restores health, speed, tag and collider
 * and deactivates the object, so the body can be placed again. SaludBackUp and SpeedBackUp carry
 * the growing values from one life to the next.
 */
#include "Enemy/EnemyControllerScript.h"

#include "Canvas/CoinPopUp.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "GameManager.h"
#include "Requerido.h"
#include "Sounds/SoundManager.h"

namespace {

constexpr std::string_view kWho = "EnemyControllerScript";
// Reused bodies come back faster, but never faster than this.
constexpr float kMaxSpeed = 2.7f;

} // namespace

void EnemyControllerScript::awake() {
    engine::GameObject& o = gameObject();
    _animator = o.getComponent<engine::Animator>();
    _capsuleCollider = o.getComponent<engine::CapsuleCollider>();
    _renderer = o.getComponentInChildren<engine::Renderer>(true);
    Enemy = o.getComponent<engine::NavMeshAgent>();
    // Looked up by name at awake, so the object has to exist by then; without a target, update
    // sets no destination.
    if (engine::GameObject* clientes = engine::GameObject::find("Clientes")) {
        Target = &clientes->transform();
    } else {
        noClientes_.error(std::string(kWho) +
                              ": no object \"Clientes\" in the scene; the enemies have no target",
                          EnemySpawner::enemySpawner.get());
    }
}

void EnemyControllerScript::start() {
    if (EnemySpawner* spawner = Requerido(EnemySpawner::enemySpawner, kWho, "EnemySpawner")) {
        // Separate tests, not a chain: with several flags set the last match wins, so endless
        // gives 2 even beside extreme's 3. With none set the scene's value stands.
        if (spawner->DificultadNormal) SaludMultiplicadorDeDificultad = 1.5f;
        if (spawner->DificultadDificil) SaludMultiplicadorDeDificultad = 2;
        if (spawner->DificultadMuyDificil) SaludMultiplicadorDeDificultad = 2.5f;
        if (spawner->DificultadExtremo) SaludMultiplicadorDeDificultad = 3;
        if (spawner->DificultadInfinita) SaludMultiplicadorDeDificultad = 2;
    }
    if (Enemy) SpeedBackUp = Enemy->speed();
    SaludBackUp = Salud;
}

void EnemyControllerScript::update() {
    // Also while attacking or dying: the speed is 0 then, so it only keeps its aim.
    if (Enemy && Target) Enemy->setDestination(Target->position());
}

void EnemyControllerScript::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("Persona")) return;
    if (_animator) _animator->setBool("Attack", true);
    if (Enemy) Enemy->setSpeed(0);
    // The client's damage gate turns this stream into one hit at a time.
    other.gameObject().sendMessage("QuitaSalud");
}

void EnemyControllerScript::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Persona")) return;
    if (_animator) _animator->setBool("Attack", false);
    if (Enemy) Enemy->setSpeed(SpeedBackUp);
    other.gameObject().sendMessageUpwards("DetenerTodo");
}

// Health may end below 0: 1.5 under hits of 0.7 goes 0.8, 0.1, -0.6, and only the third hit gets
// past the return to pay and count the kill.
void EnemyControllerScript::QuitaSalud(float SaludARestar) {
    Salud -= SaludARestar;
    startRoutine(VisualFeedback());
    if (Salud > 0) return;

    if (GameManager* gm = Requerido(GameManager::gameManager, kWho, "GameManager")) gm->SumaMonedas(10);
    showCoinPopUp(kWho, "+ 10");
    if (EnemySpawner* spawner = Requerido(EnemySpawner::enemySpawner, kWho, "EnemySpawner"))
        spawner->ActualizarEnemigosEliminados();
    // The detector zone tells a dying body from a living one by this tag alone.
    gameObject().setTag("Untagged");
    if (_animator) _animator->setTrigger("Death");
    if (Enemy) Enemy->setSpeed(0);
    startRoutine(TiempoMuerteReaparicion());
}

engine::Routine EnemyControllerScript::VisualFeedback() {
    if (_renderer) _renderer->material().color = engine::Color::red();
    co_await engine::WaitSeconds{0.1};
    if (_renderer) _renderer->material().color = engine::Color::white();
}

engine::Routine EnemyControllerScript::TiempoMuerteReaparicion() {
    co_await engine::WaitSeconds{0.1};
    SoundManager::play(&SoundManager::SonidoDeathEnemy);
    if (_capsuleCollider) _capsuleCollider->setEnabled(false);
    co_await engine::WaitSeconds{2.3};
    if (_renderer) _renderer->setEnabled(false);
    co_await engine::WaitSeconds{0.1};

    // Parked, and stronger and faster for its next placement.
    if (_animator) _animator->setTrigger("Idle");
    // Growth goes into the backups first, so it adds up over lives and leftover negative health is
    // dropped: 3 health at 1.5 per reuse returns as 4.5, then 6. Speed 2.6 would become 2.8 and is
    // held at 2.7.
    SaludBackUp += SaludMultiplicadorDeDificultad;
    Salud = SaludBackUp;
    SpeedBackUp += 0.2f;
    if (SpeedBackUp >= kMaxSpeed) SpeedBackUp = kMaxSpeed;
    if (Enemy) Enemy->setSpeed(SpeedBackUp);
    if (_renderer) _renderer->setEnabled(true);
    // Whatever it shows by now, another enemy's pop-up or the job's pay included.
    hideCoinPopUp(kWho);
    // An inactive body is a free slot to the spawner. No wait follows, so tag and collider are
    // back before a later placement.
    gameObject().setActive(false);
    gameObject().setTag("Enemy");
    if (_capsuleCollider) _capsuleCollider->setEnabled(true);
    stopAllRoutines();
}

void EnemyControllerScript::registerOperations(engine::Operations<EnemyControllerScript>& ops) {
    ops.add("QuitaSalud", &EnemyControllerScript::QuitaSalud);
    ops.add("VisualFeedback", &EnemyControllerScript::VisualFeedback);
    ops.add("TiempoMuerteReaparicion", &EnemyControllerScript::TiempoMuerteReaparicion);
}
