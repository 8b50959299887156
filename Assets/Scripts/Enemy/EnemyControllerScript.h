#pragma once
// One enemy body. Placed by the spawner, it walks to the client, hits it while touching its hit
// box, dies at 0 health and parks itself 2.5 s later, stronger and faster for its next placement.
// The tag is part of its state: "Enemy" while parked or alive, "Untagged" while dying.
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Operation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Renderer.h"
#include "RunStatics.h"

class EnemySpawner;

class EnemyControllerScript : public engine::Behaviour {
private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;
    engine::Ref<engine::Renderer> _renderer;

public:
    // ---- set in the scene
    float Salud = 0;
    float SaludBackUp = 0;
    float SaludMultiplicadorDeDificultad = 0; // health added at every reuse
    float SpeedBackUp = 0;

private:
    engine::Ref<engine::NavMeshAgent> Enemy;

public:
    engine::Ref<engine::Transform> Target; // the client's "Clientes" object

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // The callers hit only while the body is tagged "Enemy"; the fatal hit takes the tag off,
    // which is what keeps a dying body from being hit, paid and counted again.
    void QuitaSalud(float SaludARestar);
    engine::Routine VisualFeedback();
    engine::Routine TiempoMuerteReaparicion();

    static void registerOperations(engine::Operations<EnemyControllerScript>& ops);

private:
    // A scene without "Clientes" says so once, not once per body: the scene's spawner stands for
    // the scene in which it was said.
    static inline engine::LogOncePer<EnemySpawner> noClientes_;
    static inline const RunStatics runStatics{noClientes_};
};
