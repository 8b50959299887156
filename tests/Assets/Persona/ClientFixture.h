#pragma once
// A small level for the client and the canvas's job flow: the core objects, a canvas with the
// job's labels and dialogues, the client built as the levels build it, and stand-ins for what
// walks into its zones. The scene is "Prueba"; each load of it is a level start.
#include <string_view>

#include "Canvas/CanvasScript.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Operation.h"
#include "Persona/ClientesManager.h"
#include "Persona/PersonaScript.h"
#include "tests/Assets/GameCoreFixture.h"

namespace clienttest {

// An enemy's attack as the client sees it: "QuitaSalud" to a touched hit box on every physics
// step, "DetenerTodo" upwards when the contact ends.
class Attacker : public engine::Behaviour {
public:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

class ClientTest : public gamecore::GameCoreTest {
protected:
    ClientTest();

    // Loads "Prueba" and runs the frame that builds and starts it.
    void loadClientScene();

    // Game-side values the scene is built with (the flags as a scene would set them).
    bool endless = false;
    bool hard = false;
    int pay = 200;

    CanvasScript& canvas() const { return *CanvasScript::canvasScript; }
    ClientesManager& manager() const { return *ClientesManager::clientesManager; }
    engine::GameObject& figure() const { return *manager().chosenFigure(); }
    PersonaScript& persona() const { return *figure().getComponent<PersonaScript>(); }
    engine::GameObject& hitBox() const { return *persona().DetectorSaludPersona; }
    engine::GameObject& find(std::string_view name);

    // A moving collider tagged `tag` at `at`; an Attacker when `attacks`.
    engine::GameObject& walker(const char* name, const char* tag, engine::Vec3 at, bool attacks = false);
    // Where the client stands, and a point `d` units in front of it.
    engine::Vec3 clientAt(float d = 0) const;
    int plays(std::string_view clip);
    float time() { return static_cast<float>(world().clock().gameTime); }
};

} // namespace clienttest
