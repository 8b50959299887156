#include "Scenes/Levels/LevelAttractions.h"

#include <cmath>
#include <string>
#include <vector>

#include "Burro/BurroManager.h"
#include "Canvas/CanvasScript.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Galleta/GalletaSpawner.h"
#include "Rata/RataManagerScript.h"
#include "Scenes/Levels/Arenas.h"
#include "Scenes/Ui/SceneUi.h"
#include "Templates/Attractions.h"

namespace scenes::levels {

namespace {

using engine::GameObject;
using engine::Vec3;

struct Spots {
    // Inside the rats' corners (x -1.41..10.71, z -7.29..6.25), so every run from a corner to the
    // cheese stays on the floor, and clear of the scenery there.
    std::vector<Vec3> cheese;
    // Cookies sit on crates, machines and benches, a disc's radius above the top.
    std::vector<Vec3> cookies;
};

Spots spotsOf(int level) {
    switch (level) {
    case 2: // rooftop
        return {{{4, 0, -3}, {8, 0, 0}, {3, 0, 4}},
                {{8, 1.75f, -11}, {-7, 1.75f, 6}, {-3, 1.25f, -8}, {0, 0.5f, 0}, {8, 1.75f, -7.5f}}};
    case 3: // docks
        return {{{5, 0, 0}, {2, 0, 3}, {7, 0, 4}},
                {{-2, 1.55f, -10}, {26, 1.55f, 8}, {4, 2.85f, -6}, {-8, 2.85f, 6}, {-6, 1.05f, -11.8f}}};
    case 4: // car park
        return {
            {{8, 0, -4}, {8, 0, 4}, {1, 0, -4}},
            {{-8, 1.85f, -14}, {0, 1.85f, -14}, {8, 1.85f, 13.5f}, {-17, 1.85f, 4.5f}, {17, 1.85f, -4.5f}}};
    case 5: // town square
        return {{{6, 0, 0}, {5, 0, -4}, {8, 0, 3}},
                {{-7, 0.75f, -7}, {7, 0.75f, -7}, {7, 0.75f, 7}, {10, 1.25f, -16.5f}, {0, 1.15f, -3.3f}}};
    case 6: // factory
        return {{{4, 0, 0}, {6, 0, -1.5f}, {3, 0, 3}},
                {{0, 2.75f, 8}, {4, 1.25f, -4}, {-16, 3.25f, 10}, {16, 3.25f, -10}, {-4, 1.25f, -4}}};
    default: // warehouse
        return {{{5, 0, 0}, {7, 0, -2}, {4, 0, 3}},
                {{6, 2.25f, -7}, {-10, 1.45f, 4}, {10, 2.25f, 6}, {-2.5f, 1.45f, 12}, {14, 2.25f, -14}}};
    }
}

GameObject& marker(engine::World& world, GameObject& parent, const std::string& name, Vec3 at,
                   Vec3 angles = {}) {
    GameObject& o = world.createObject(name, &parent);
    o.transform().setPosition(at);
    o.transform().setEulerAngles(angles);
    return o;
}

void buildRats(engine::World& world, const Spots& spots) {
    GameObject& o = world.createObject("RataManagerScript");
    auto& manager = o.addComponent<RataManagerScript>();
    manager.RataPrefab = templates::rat();
    manager.QuesoPrefab = templates::cheese();
    for (std::size_t i = 0; i < spots.cheese.size(); ++i)
        manager.QuesoSpawnPoints.push_back(
            &marker(world, o, "PuntoQueso" + std::to_string(i + 1), spots.cheese[i]).transform());
}

void buildCookies(engine::World& world, const Spots& spots) {
    GameObject& o = world.createObject("GalletaSpawner");
    auto& spawner = o.addComponent<GalletaSpawner>();
    spawner.GalletaPrefab = templates::cookie();
    // Stood on edge, facing down the levels' length, where the start poses mostly look.
    for (std::size_t i = 0; i < spots.cookies.size(); ++i)
        spawner.GalletasSpawnPoints.push_back(
            &marker(world, o, "PuntoGalleta" + std::to_string(i + 1), spots.cookies[i], {90, 0, 0}));
}

// The donkey starts beside the client, where the enemies end up attacking, and then dances a few
// steps out towards each spawn point in turn, facing the enemies that come from there.
void buildDonkey(engine::World& world, const arenas::Arena& arena) {
    auto& manager = world.createObject("BurroManager").addComponent<BurroManager>();
    if (!arena.clients || arena.spawnPoints.size() < 4) {
        engine::Log::error(
            "Attractions: without the client or four spawn points there is no place for the donkey");
        return;
    }
    const Vec3 client = arena.clients->transform().position();
    std::vector<Vec3> poses, angles;
    for (std::size_t i = 0; i < 4; ++i) {
        Vec3 towards = arena.spawnPoints[i]->transform().position() - client;
        towards.y = 0;
        towards = towards.normalized();
        poses.push_back(client + towards * 3.f);
        angles.push_back({0, std::atan2(towards.x, towards.z) * engine::kRad2Deg, 0});
    }
    manager.BurroPrefab = templates::donkey(client, poses, angles);
}

void buildPurchaseControl(engine::World& world, CanvasScript& canvas, GameObject& hud) {
    GameObject& control = ui::placed(world, hud, "ComprarBurro", {0, 0.5f}, {230, 0}, {380, 90});
    ui::button(control, {0.45f, 0.2f, 0.5f, 0.9f}, "Burro Bailarín 70", 28, "ComprarBurroText")
        .onClick.push_back(ui::call(canvas.gameObject(), "ComprarBurroBailarin"));
    canvas.ComprarBurro = &control;
}

} // namespace

namespace attractions {

void build(engine::World& world, int level, const arenas::Arena& arena, CanvasScript& canvas,
           GameObject& hud) {
    const Spots spots = spotsOf(level);
    buildRats(world, spots);
    buildCookies(world, spots);
    buildDonkey(world, arena);
    buildPurchaseControl(world, canvas, hud);
}

} // namespace attractions

} // namespace scenes::levels
