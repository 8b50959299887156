/*
 * Fills a scene with the objects that do not depend on its level. Level scenes call it before they
 * build their arena, so these objects are created ahead of the scenery and the player.
 */
#include "Scenes/CoreObjects.h"

#include "Ads/InterstitialAdvert.h"
#include "Ads/RewardedAdvert.h"
#include "CargarYGuardar/CargarYGuardar.h"
#include "CargarYGuardar/MigradorDeDatos.h"
#include "Enemy/EnemySpawner.h"
#include "Engine/Core/World.h"
#include "GameManager.h"
#include "Scenes/Ui/Overlays.h"
#include "Sounds/SoundManager.h"
#include "Templates/Sounds.h"

namespace scenes {

void createCoreObjects(engine::World& world) {
    world.createObject("GameManager").addComponent<GameManager>();

    auto& saveObject = world.createObject("CargarYGuardar");
    // The converter is added first because the save component, added next to the same object, is
    // handed a pointer to it.
    auto& migrator = saveObject.addComponent<MigradorDeDatos>();
    saveObject.addComponent<CargarYGuardar>().migrador = &migrator;

    templates::setSoundTemplates(world.createObject("SoundManager").addComponent<SoundManager>());
    world.createObject("EnemySpawner").addComponent<EnemySpawner>();
    // Only the first scene's pair serves the run; later ones remove themselves.
    world.createObject("InterstitialAdvert").addComponent<InterstitialAdvert>();
    world.createObject("RewardedAdvert").addComponent<RewardedAdvert>();
    ui::overlays::addFadeOverlay(world);
}

} // namespace scenes
