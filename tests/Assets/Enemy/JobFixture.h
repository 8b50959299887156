#pragma once
// A small level for the spawner and enemy tests: the core objects, a canvas with the labels and
// dialogues of a job, a floor, the client's place "Clientes" with a hit box that records the
// enemies' messages, a few spawn points and the level's real enemy bodies.
#include <functional>
#include <string_view>
#include <vector>

#include "Canvas/CanvasScript.h"
#include "Enemy/EnemyControllerScript.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Operation.h"
#include "tests/Assets/GameCoreFixture.h"

namespace jobtest {

// Stands in for the client's hit box: counts what the enemies send it.
class HitBoxProbe : public engine::Behaviour {
public:
    int hits = 0;
    int stops = 0;
    void QuitaSalud() { ++hits; }
    void DetenerTodo() { ++stops; }
    static void registerOperations(engine::Operations<HitBoxProbe>& ops);
};

struct JobScene {
    bool menu = false;
    bool clientes = true;
    std::vector<engine::Vec3> spawnPoints{{0, 0, 12}, {-10, 0, -8}};
    engine::Vec3 client{0, 0, 0};
    int cantidad = 4;                          // 0 keeps what the scene builder gives
    std::function<void(EnemySpawner&)> tune{}; // scene values of the spawner, set last
};

class JobTest : public gamecore::GameCoreTest {
protected:
    // Builds `scene` as the scene "Prueba" and runs the frame that brings it to life.
    void loadJob(const JobScene& scene = {});
    EnemySpawner& spawner() const { return *EnemySpawner::enemySpawner; }
    CanvasScript& canvas() const { return *CanvasScript::canvasScript; }
    engine::GameObject& object(std::string_view name);
    EnemyControllerScript& enemy(std::string_view name) {
        return *object(name).getComponent<EnemyControllerScript>();
    }
    std::string text(const engine::Ref<engine::Text>& label) const { return label->text(); }
    int plays(std::string_view clip);
    // Active enemy bodies right now.
    int bodiesOut();
    // The player's way of killing: a hit while the body is tagged "Enemy".
    void kill(engine::GameObject& body);

    JobScene scene;
    HitBoxProbe* hitBox = nullptr;
};

} // namespace jobtest
