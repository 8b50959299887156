#include "Scenes/CoreObjects.h"

#include "CargarYGuardar/CargarYGuardar.h"
#include "CargarYGuardar/MigradorDeDatos.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Core/World.h"
#include "GameManager.h"
#include "Sounds/SoundManager.h"
#include "Templates/Sounds.h"

void crearObjetosBase(engine::World& world) {
    world.createObject("GameManager").addComponent<GameManager>();

    auto& guardado = world.createObject("CargarYGuardar");
    auto& migrador = guardado.addComponent<MigradorDeDatos>();
    guardado.addComponent<CargarYGuardar>().migrador = &migrador;

    templates::setSoundTemplates(world.createObject("SoundManager").addComponent<SoundManager>());
    world.createObject("EnemySpawner").addComponent<EnemySpawner>();
}
