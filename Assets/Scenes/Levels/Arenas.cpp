/*
 * Builds a level's arena out of plain data. A layout function returns a Layout that lists
 * materials, scenery and places; build() picks it by level number and hands it to an ArenaBuilder,
 * which turns the entries into world objects. The builder makes the materials first, because the
 * pieces look them up by name. Breakable pieces get their broken form from the templates. What the
 * rest of the scene needs, such as spawn points and player poses, goes back in the returned Arena.
 */
#include "Scenes/Levels/Arenas.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "FPS/DestructibleObject.h"
#include "Templates/Destructibles.h"

namespace scenes::levels::arenas {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Vec2;
using engine::Vec3;

// ---- the layouts

struct Material {
    // The key by which pieces find this colour. Every layout has to define "Suelo" and "Muro",
    // since floor() and outerWalls() ask for them by name.
    const char* name = "";
    Color color{};
};

// A piece of scenery standing on `base` (the centre of its foot), turned `yaw` degrees about
// the vertical. Decoration (solid false) has no collider: floor markings, water, awnings.
struct Block {
    std::string name{};
    // Height counts from the floor's face at 0, so a stacked piece starts at the top of the one
    // below: Caja2 has y 2 because Caja1 is 2 high.
    Vec3 base{};
    // Full extents before the turn, not half extents; a sphere's diameter is taken from x.
    Vec3 size{};
    float yaw = 0;
    // Must match a Material name in the same layout. Otherwise an error is logged and the piece
    // gets a default material.
    const char* material = "";
    MeshShape shape = MeshShape::Box;
    bool solid = true;
};

// A wooden wall that a blast breaks into boards.
struct BreakableWall {
    Vec3 base{};
    Vec3 size{};
    float yaw = 0;
};

// Places are world coordinates around the arena's centre, so x and z run from minus half to plus
// half of floorSize. Entries are built as given, with no check for overlap, so a new piece has to
// be placed with its neighbours in mind.
struct Layout {
    const char* name = "";
    Vec2 floorSize{};     // floor inside the outer walls, x by z
    float wallHeight = 0; // how high the outer walls look; they stop the player higher up
    std::vector<Material> materials{};
    std::vector<Block> blocks{};
    std::vector<BreakableWall> breakableWalls{}; // ParedRompible1..
    std::vector<Vec2> barrels{};                 // Barril1.., x and z
    std::vector<Vec3> spawns{};                  // PuntoDeSpawn1..
    Vec3 client{};
    // Rotations are Euler angles in degrees. Yaw 0 looks along +z and yaw 90 along +x: level 3
    // starts at x -28 with yaw 90, facing down the length of the quay.
    std::vector<Pose> poses{};
    // Index into poses. The level scene reads it with at(), so a value past the end throws.
    int startPose = 0;
};

// Used both for the standing breakable wall and for its shattered form, so the two match in
// colour.
constexpr Color kWood{0.63f, 0.45f, 0.26f, 1};
constexpr Color kBarrelColor{0.76f, 0.18f, 0.12f, 1};
constexpr Color kStripe{0.96f, 0.78f, 0.16f, 1};
// The walls stand wholly outside floorSize: for a floor 40 wide their centres lie at 20.5 and
// their inner faces at 20.
constexpr float kWallThickness = 1;
// The outer walls stop the player well above any jump, also where they look low.
constexpr float kWallStopHeight = 6;

// Nivel1: a warehouse. Crates and steel racks; a row of barrels runs up the middle aisle, straight
// ahead of the start, close enough together that one blast carries down the whole row.
Layout warehouse() {
    Layout d{"Almacen", {40, 40}, 5};
    d.materials = {{"Suelo", {0.56f, 0.57f, 0.58f, 1}}, {"Muro", {0.66f, 0.42f, 0.33f, 1}},
                   {"Caja", {0.76f, 0.58f, 0.34f, 1}},  {"Estanteria", {0.28f, 0.42f, 0.62f, 1}},
                   {"Palet", {0.55f, 0.42f, 0.25f, 1}}, {"Linea", {0.94f, 0.80f, 0.22f, 1}}};
    d.blocks = {
        {"Caja1", {-6, 0, -8}, {2, 2, 2}, 0, "Caja"},
        {"Caja2", {-6, 2, -8}, {1.4f, 1.4f, 1.4f}, 20, "Caja"},
        {"Caja3", {6, 0, -7}, {2, 2, 2}, 15, "Caja"},
        {"Caja4", {-10, 0, 4}, {3, 1.2f, 2}, 0, "Caja"},
        {"Caja5", {10, 0, 6}, {2, 2, 2}, 0, "Caja"},
        {"Caja6", {11.9f, 0, 6.2f}, {1.4f, 1.4f, 1.4f}, 10, "Caja"},
        {"Caja7", {-2.5f, 0, 12}, {3, 1.2f, 1.5f}, 0, "Caja"},
        {"Caja8", {14, 0, -14}, {2, 2, 2}, 30, "Caja"},
        {"Estanteria1", {-15, 0, -4}, {1.2f, 3.5f, 10}, 0, "Estanteria"},
        {"Estanteria2", {15, 0, -1}, {1.2f, 3.5f, 10}, 0, "Estanteria"},
        {"Estanteria3", {4, 0, 17.5f}, {12, 3.5f, 1.2f}, 0, "Estanteria"},
        {"Palet1", {-15, 0, 12}, {1.2f, 0.3f, 1.2f}, 0, "Palet"},
        {"Palet2", {-13.4f, 0, 12}, {1.2f, 0.3f, 1.2f}, 0, "Palet"},
        {"LineaPasillo1", {-3.5f, 0, 0}, {0.15f, 0.02f, 36}, 0, "Linea", MeshShape::Box, false},
        {"LineaPasillo2", {3.5f, 0, 0}, {0.15f, 0.02f, 36}, 0, "Linea", MeshShape::Box, false},
    };
    // Yaw 90 turns the length from x to z, so the second wall, 4 long at z 13, covers z 11 to 15.
    d.breakableWalls = {{{-6, 0, 1}, {4, 2.5f, 0.3f}, 0}, {{7, 0, 13}, {4, 2.5f, 0.3f}, 90}};
    d.barrels = {{0, -11}, {0, -8}, {0, -5}, {0, -2}, {-16.5f, -16}, {-15.3f, -17}};
    // The third point lies behind Estanteria1: the rack's far face is at x -15.6 and the outer
    // wall's inner face at -20, which leaves a lane for the spawn at -17.5.
    d.spawns = {{-17, 0, 17}, {17, 0, 17}, {-17.5f, 0, -2}, {17.5f, 0, 10}};
    d.client = {1, 0, 9};
    d.poses = {{{0, 0, -16}, {0, 0, 0}}, {{-17, 0, -17}, {0, 45, 0}}, {{17, 0, -10}, {0, -60, 0}}};
    return d;
}

// Nivel2: a rooftop. Low parapets, air-conditioning units, water tanks and a stairwell hut;
// barrels stand in pairs and threes.
Layout rooftop() {
    // The parapet looks 1.2 high, but its collider still reaches kWallStopHeight, so the player
    // cannot leave the roof over it.
    Layout d{"Azotea", {34, 46}, 1.2f};
    d.materials = {{"Suelo", {0.31f, 0.32f, 0.35f, 1}},    {"Muro", {0.76f, 0.74f, 0.70f, 1}},
                   {"Caseta", {0.80f, 0.67f, 0.52f, 1}},   {"Maquina", {0.82f, 0.85f, 0.88f, 1}},
                   {"Deposito", {0.42f, 0.56f, 0.68f, 1}}, {"Cristal", {0.56f, 0.82f, 0.94f, 1}},
                   {"Conducto", {0.62f, 0.64f, 0.66f, 1}}, {"Linea", {0.95f, 0.95f, 0.95f, 1}}};
    d.blocks = {
        {"Caseta", {-10, 0, -15}, {5, 3.2f, 4}, 0, "Caseta"},
        {"Climatizador1", {8, 0, -11}, {2.5f, 1.5f, 2}, 0, "Maquina"},
        {"Climatizador2", {8, 0, -7.5f}, {2.5f, 1.5f, 2}, 0, "Maquina"},
        {"Climatizador3", {-7, 0, 6}, {2.5f, 1.5f, 2}, 90, "Maquina"},
        {"Deposito1", {10, 0, 12}, {3.5f, 3.2f, 3.5f}, 0, "Deposito", MeshShape::Cylinder},
        {"Deposito2", {-11, 0, 15}, {3, 3, 3}, 0, "Deposito", MeshShape::Cylinder},
        // Flush enough to walk over: a step, not a wall in the middle of the roof.
        {"Claraboya", {0, 0, 0}, {4, 0.25f, 4}, 0, "Cristal"},
        {"Conducto", {-3, 0, -8}, {6, 1, 1}, 0, "Conducto"},
        {"Antena", {-14.5f, 0, -20.5f}, {0.3f, 6, 0.3f}, 0, "Conducto", MeshShape::Cylinder},
        {"MarcaHelipuerto", {-2, 0, 16}, {6, 0.02f, 6}, 0, "Linea", MeshShape::Cylinder, false},
    };
    d.breakableWalls = {{{-4, 0, -2}, {3.5f, 2.4f, 0.25f}, 0},
                        {{6, 0, 3}, {3.5f, 2.4f, 0.25f}, 90},
                        {{12, 0, -17}, {3, 2.4f, 0.25f}, 45}};
    d.barrels = {{3, -14}, {5.5f, -14.5f}, {-3, 10}, {-1, 12.5f}, {-4.5f, 13}};
    d.spawns = {{-14, 0, 20}, {14, 0, 20}, {-14, 0, -3}, {14, 0, -1}};
    d.client = {0, 0, 4.5f};
    d.poses = {{{0, 0, -19}, {0, 0, 0}}, {{13, 0, 19}, {0, 200, 0}}, {{-14, 0, 8}, {0, 120, 0}}};
    return d;
}

// Nivel3: the docks. A long quay with stacked shipping containers, bollards along the water and
// a cluster of barrels in the open.
Layout docks() {
    Layout d{"Muelle", {64, 26}, 1};
    d.materials = {{"Suelo", {0.53f, 0.53f, 0.51f, 1}},   {"Muro", {0.30f, 0.30f, 0.33f, 1}},
                   {"Rojo", {0.74f, 0.22f, 0.18f, 1}},    {"Azul", {0.20f, 0.39f, 0.66f, 1}},
                   {"Verde", {0.26f, 0.54f, 0.33f, 1}},   {"Naranja", {0.90f, 0.53f, 0.16f, 1}},
                   {"Caja", {0.76f, 0.58f, 0.34f, 1}},    {"Palet", {0.55f, 0.42f, 0.25f, 1}},
                   {"Bolardo", {0.18f, 0.18f, 0.20f, 1}}, {"Linea", {0.96f, 0.80f, 0.15f, 1}}};
    // One size for all the containers. Its height, 2.6, is also the base height of the stacked
    // ones, Contenedor2 and Contenedor6, so a change here has to be repeated there.
    const Vec3 container{6, 2.6f, 2.5f};
    d.blocks = {
        {"Contenedor1", {-18, 0, -8}, container, 0, "Rojo"},
        {"Contenedor2", {-18, 2.6f, -8}, container, 0, "Azul"},
        {"Contenedor3", {-8, 0, 6}, container, 90, "Verde"},
        {"Contenedor4", {4, 0, -6}, container, 0, "Naranja"},
        {"Contenedor5", {14, 0, 7}, container, 0, "Azul"},
        {"Contenedor6", {14, 2.6f, 7}, container, 0, "Rojo"},
        {"Contenedor7", {24, 0, -6}, container, 90, "Verde"},
        {"Contenedor8", {-26, 0, 7}, container, 90, "Naranja"},
        {"Palet1", {-2, 0, -10}, {1.2f, 0.3f, 1.2f}, 0, "Palet"},
        {"CajaPalet1", {-2, 0.3f, -10}, {1.1f, 1, 1.1f}, 0, "Caja"},
        {"Palet2", {26, 0, 8}, {1.2f, 0.3f, 1.2f}, 15, "Palet"},
        {"CajaPalet2", {26, 0.3f, 8}, {1.1f, 1, 1.1f}, 15, "Caja"},
        {"LineaMuelle", {0, 0, -12.4f}, {64, 0.02f, 0.3f}, 0, "Linea", MeshShape::Box, false},
    };
    // Puts bollards 14 apart at x -20, -6, 8 and 22, just inside the painted line at z -12.4.
    for (int i = 0; i < 4; ++i)
        d.blocks.push_back({"Bolardo" + std::to_string(i + 1),
                            {-20.f + 14.f * static_cast<float>(i), 0, -11.8f},
                            {0.5f, 0.8f, 0.5f},
                            0,
                            "Bolardo",
                            MeshShape::Cylinder});
    d.breakableWalls = {{{-2, 0, 3}, {4, 2, 0.2f}, 90}, {{18, 0, -2}, {4, 2, 0.2f}, 0}};
    d.barrels = {{-10, -3}, {-9, -1.6f}, {-11.2f, -1.4f}, {9, 1}, {11, 0.2f}, {21, 3.5f}};
    d.spawns = {{29, 0, -1}, {29, 0, 10}, {2, 0, 11}, {10, 0, -11}};
    d.client = {-14, 0, 1};
    d.poses = {{{-28, 0, 0}, {0, 90, 0}}, {{-28, 0, -10}, {0, 60, 0}}, {{28, 0, 0}, {0, -90, 0}}};
    return d;
}

// Nivel4: an underground car park. A grid of pillars, parked cars, painted bays, and plaster
// partitions that a grenade knocks through.
Layout carPark() {
    Layout d{"Parking", {44, 36}, 4};
    d.materials = {{"Suelo", {0.25f, 0.26f, 0.28f, 1}},       {"Muro", {0.62f, 0.62f, 0.60f, 1}},
                   {"Pilar", {0.74f, 0.74f, 0.70f, 1}},       {"Linea", {0.93f, 0.93f, 0.87f, 1}},
                   {"CocheRojo", {0.80f, 0.16f, 0.14f, 1}},   {"CocheAzul", {0.22f, 0.35f, 0.60f, 1}},
                   {"CocheBlanco", {0.92f, 0.92f, 0.90f, 1}}, {"CocheAmarillo", {0.96f, 0.77f, 0.15f, 1}},
                   {"CocheVerde", {0.20f, 0.50f, 0.35f, 1}},  {"CocheNegro", {0.13f, 0.13f, 0.15f, 1}},
                   {"Cristal", {0.36f, 0.47f, 0.55f, 1}}};
    // Running number for the names, counted up before use so that they start at 1. It is set back
    // to 0 before the cars and again before the bay lines.
    int n = 0;
    // Numbers the pillars row by row: 1 to 4 at z -9, 5 to 8 at z 0 and 9 to 12 at z 9. They are 4
    // high, the same as the outer walls.
    for (float z : {-9.f, 0.f, 9.f})
        for (float x : {-12.f, -4.f, 4.f, 12.f})
            d.blocks.push_back({"Pilar" + std::to_string(++n), {x, 0, z}, {1, 4, 1}, 0, "Pilar"});
    struct Car {
        Vec3 base;
        float yaw;
        const char* material;
    };
    const Car cars[] = {{{-8, 0, -14}, 0, "CocheRojo"},     {{0, 0, -14}, 0, "CocheAzul"},
                        {{8, 0, 13.5f}, 0, "CocheBlanco"},  {{-17, 0, 4.5f}, 90, "CocheAmarillo"},
                        {{17, 0, -4.5f}, 90, "CocheVerde"}, {{-8, 0, 13.5f}, 0, "CocheNegro"}};
    n = 0;
    for (const Car& c : cars) {
        const std::string name = "Coche" + std::to_string(++n);
        d.blocks.push_back({name, c.base, {2, 1, 4.2f}, c.yaw, c.material});
        // The cabin's base is raised by 1, the height of the body, so the two values change
        // together. It takes the car's yaw and shares its centre, which keeps it aligned when the
        // car is turned.
        d.blocks.push_back({name + "Cabina", c.base + Vec3{0, 1, 0}, {1.8f, 0.6f, 2.2f}, c.yaw, "Cristal"});
    }
    // Painted bays on both rows of parked cars.
    n = 0;
    for (float z : {-14.f, 13.5f})
        for (float x : {-10.f, -6.f, -2.f, 2.f, 6.f, 10.f})
            d.blocks.push_back({"LineaPlaza" + std::to_string(++n),
                                {x, 0, z},
                                {0.12f, 0.02f, 4.6f},
                                0,
                                "Linea",
                                MeshShape::Box,
                                false});
    d.breakableWalls = {
        {{0, 0, 4.5f}, {5, 3, 0.3f}, 0}, {{-12, 0, -4.5f}, {5, 3, 0.3f}, 0}, {{19, 0, 12}, {4, 3, 0.3f}, 90}};
    // Three pairs, each beside a pillar and 1.3 from its centre. The pillar's half width is 0.5,
    // so (-5.3, -9) and (-2.7, -9) stand clear on either side of the one at (-4, -9).
    d.barrels = {{-5.3f, -9}, {-2.7f, -9}, {4, -1.3f}, {5.3f, 0}, {12, 10.3f}, {13.3f, 9}};
    d.spawns = {{-20, 0, 16}, {20, 0, 16}, {20, 0, -16}, {-20, 0, -2}};
    d.client = {0, 0, -1};
    d.poses = {{{-18, 0, -15}, {0, 45, 0}}, {{18, 0, 15}, {0, 225, 0}}, {{-20, 0, 10}, {0, 135, 0}}};
    return d;
}

// Nivel5: a town square. A fountain in the middle, benches, kiosks, trees and lamp posts, and a
// market stall with barrels stacked beside it.
Layout townSquare() {
    Layout d{"Plaza", {48, 48}, 6};
    d.materials = {{"Suelo", {0.75f, 0.69f, 0.59f, 1}},       {"Muro", {0.87f, 0.75f, 0.59f, 1}},
                   {"Piedra", {0.63f, 0.64f, 0.67f, 1}},      {"Agua", {0.36f, 0.63f, 0.88f, 1}},
                   {"Madera", {0.56f, 0.39f, 0.22f, 1}},      {"KioscoAmarillo", {0.96f, 0.79f, 0.31f, 1}},
                   {"KioscoVerde", {0.36f, 0.63f, 0.41f, 1}}, {"Tronco", {0.46f, 0.32f, 0.20f, 1}},
                   {"Copa", {0.31f, 0.59f, 0.29f, 1}},        {"Farola", {0.21f, 0.23f, 0.26f, 1}},
                   {"Toldo", {0.87f, 0.31f, 0.30f, 1}},       {"Baldosa", {0.67f, 0.61f, 0.51f, 1}}};
    // The water and the centre column start at 0.9, the height of the basin. The basin's collider
    // is a box of 7 by 7, so it reaches beyond the round shape at the corners; keep places such as
    // the client's, at z 5, outside z 3.5.
    d.blocks = {
        {"AnilloPlaza", {0, 0, 0}, {12, 0.02f, 12}, 0, "Baldosa", MeshShape::Cylinder, false},
        {"Fuente", {0, 0, 0}, {7, 0.9f, 7}, 0, "Piedra", MeshShape::Cylinder},
        {"FuenteAgua", {0, 0.9f, 0}, {6.2f, 0.05f, 6.2f}, 0, "Agua", MeshShape::Cylinder, false},
        {"FuenteCentro", {0, 0.9f, 0}, {1.2f, 2, 1.2f}, 0, "Piedra", MeshShape::Cylinder},
        {"Banco1", {-7, 0, -7}, {2.6f, 0.5f, 0.7f}, 45, "Madera"},
        {"Banco2", {7, 0, -7}, {2.6f, 0.5f, 0.7f}, -45, "Madera"},
        {"Banco3", {-7, 0, 7}, {2.6f, 0.5f, 0.7f}, -45, "Madera"},
        {"Banco4", {7, 0, 7}, {2.6f, 0.5f, 0.7f}, 45, "Madera"},
        {"Kiosco1", {-15, 0, -14}, {3, 3, 3}, 0, "KioscoAmarillo"},
        {"Kiosco2", {15, 0, 14}, {3, 3, 3}, 0, "KioscoVerde"},
        {"Puesto", {10, 0, -16.5f}, {3, 1, 1.5f}, 0, "Madera"},
        {"Toldo", {10, 2.4f, -16.5f}, {3.4f, 0.1f, 2}, 0, "Toldo", MeshShape::Box, false},
    };
    const Vec2 trees[] = {{-14, 6}, {14, -6}, {-6, 16}, {6, -16}};
    int n = 0;
    // The Vec2 holds x and z, so a.y goes into the z coordinate.
    for (Vec2 a : trees) {
        const std::string i = std::to_string(++n);
        d.blocks.push_back({"Tronco" + i, {a.x, 0, a.y}, {0.6f, 3, 0.6f}, 0, "Tronco", MeshShape::Cylinder});
        // The crown starts at 2.2 while the trunk is 3 high, so they overlap by 0.8 and no gap
        // shows. With a diameter of 3 the crown reaches up to 5.2.
        d.blocks.push_back({"Copa" + i, {a.x, 2.2f, a.y}, {3, 3, 3}, 0, "Copa", MeshShape::Sphere});
    }
    n = 0;
    for (Vec2 f : {Vec2{-10, -10}, Vec2{10, -10}, Vec2{-10, 10}, Vec2{10, 10}})
        d.blocks.push_back({"Farola" + std::to_string(++n),
                            {f.x, 0, f.y},
                            {0.2f, 4.5f, 0.2f},
                            0,
                            "Farola",
                            MeshShape::Cylinder});
    // The first wall stands just behind the stall, whose back is at z -17.25 while the wall's
    // front face is at -17.5. The third stands between the start at z -21 and the fountain.
    d.breakableWalls = {{{10, 0, -17.6f}, {3, 2, 0.2f}, 0},
                        {{-19, 0, 16}, {4, 2.2f, 0.25f}, 90},
                        {{0, 0, -12}, {4, 2.2f, 0.25f}, 0}};
    d.barrels = {{12.8f, -15.5f}, {13.8f, -13}, {-2, 17.5f}, {1.4f, 17.5f}, {-20, -20}};
    d.spawns = {{-21, 0, 21}, {21, 0, 21}, {-21, 0, -2}, {21, 0, 1}};
    d.client = {0, 0, 5};
    d.poses = {{{0, 0, -21}, {0, 0, 0}}, {{-21, 0, -21}, {0, 45, 0}}, {{21, 0, -21}, {0, -45, 0}}};
    return d;
}

// Nivel6: a factory floor. Inner walls split it into halls joined by breakable doors; heavy
// machines, a conveyor, and long rows of barrels that go up one after another.
Layout factory() {
    Layout d{"Fabrica", {50, 40}, 6};
    d.materials = {{"Suelo", {0.45f, 0.43f, 0.40f, 1}},         {"Muro", {0.57f, 0.54f, 0.50f, 1}},
                   {"MuroInterior", {0.68f, 0.62f, 0.53f, 1}},  {"Maquina", {0.30f, 0.45f, 0.39f, 1}},
                   {"MaquinaAcento", {0.92f, 0.63f, 0.14f, 1}}, {"Cinta", {0.22f, 0.22f, 0.25f, 1}},
                   {"Tuberia", {0.62f, 0.36f, 0.22f, 1}},       {"Linea", {0.96f, 0.80f, 0.15f, 1}}};
    // Muro1 covers z -14 to 2 and Muro2 z -2 to 14. The breakable doors continue them, so moving
    // or resizing an inner wall means moving its door too.
    d.blocks = {
        {"Muro1", {-10, 0, -6}, {1, 4, 16}, 0, "MuroInterior"},
        {"Muro2", {10, 0, 6}, {1, 4, 16}, 0, "MuroInterior"},
        {"Muro3", {0, 0, -10}, {10, 4, 1}, 0, "MuroInterior"},
        {"Maquina1", {-18, 0, 10}, {5, 3, 4}, 0, "Maquina"},
        {"Maquina1Panel", {-18, 3, 10}, {2, 0.8f, 1}, 0, "MaquinaAcento"},
        {"Maquina2", {18, 0, -10}, {5, 3, 4}, 0, "Maquina"},
        {"Maquina2Panel", {18, 3, -10}, {2, 0.8f, 1}, 0, "MaquinaAcento"},
        {"Maquina3", {0, 0, 8}, {4, 2.5f, 3}, 0, "Maquina"},
        {"Cinta", {0, 0, -4}, {14, 1, 1.6f}, 0, "Cinta"},
        {"Tuberia1", {-20, 0, -2}, {1, 5, 1}, 0, "Tuberia", MeshShape::Cylinder},
        {"Tuberia2", {20, 0, 3}, {1, 5, 1}, 0, "Tuberia", MeshShape::Cylinder},
        {"LineaSeguridad1", {0, 0, -6}, {14, 0.02f, 0.2f}, 0, "Linea", MeshShape::Box, false},
        {"LineaSeguridad2", {0, 0, -2}, {14, 0.02f, 0.2f}, 0, "Linea", MeshShape::Box, false},
    };
    // The doors close the gaps at the ends of the inner walls: the one at (-10, 4), turned by 90,
    // covers z 2 to 6 and meets Muro1 at 2; the one at (10, -4) covers -6 to -2 and meets Muro2 at
    // -2.
    d.breakableWalls = {
        {{-10, 0, 4}, {4, 3, 0.3f}, 90}, {{10, 0, -4}, {4, 3, 0.3f}, 90}, {{0, 0, 15}, {5, 3, 0.3f}, 0}};
    // Two rows with barrels 3 apart, four along z -17 and three along z 16, then a single barrel
    // near the start.
    d.barrels = {{-22, -17}, {-19, -17}, {-16, -17}, {-13, -17}, {12, 16}, {15, 16}, {18, 16}, {4, -14}};
    d.spawns = {{-22, 0, 17}, {22, 0, 17}, {22, 0, -17}, {-22, 0, 0}};
    d.client = {0, 0, 12};
    d.poses = {{{0, 0, -17}, {0, 0, 0}}, {{-22, 0, -12}, {0, 60, 0}}, {{22, 0, -2}, {0, -90, 0}}};
    return d;
}

// A new level needs a case here as well as a layout function. Any number without a case, such as 0
// or 7, is logged and gets the warehouse, so the caller receives a complete layout either way.
Layout layoutOf(int level) {
    switch (level) {
    case 1:
        return warehouse();
    case 2:
        return rooftop();
    case 3:
        return docks();
    case 4:
        return carPark();
    case 5:
        return townSquare();
    case 6:
        return factory();
    default:
        engine::Log::error("Arena: there is no arena for level " + std::to_string(level) +
                           "; level 1's stands in");
        return warehouse();
    }
}

// ---- building

class ArenaBuilder {
public:
    // Reads just the materials from the layout; the other entries come later through the building
    // methods. Pieces with the same material name share one material object, so a change to that
    // object shows on them all.
    ArenaBuilder(engine::World& world, const Layout& d) : world_(world), root_(world.createObject("Arena")) {
        for (const Material& m : d.materials)
            materials_[m.name] = std::make_shared<engine::Material>(engine::Material{m.name, m.color});
        // Kept as members, outside the name table, so they cannot clash with a layout's own names:
        // level 5 has a "Madera" of another colour.
        wood_ = std::make_shared<engine::Material>(engine::Material{"Madera", kWood});
        barrel_ = std::make_shared<engine::Material>(engine::Material{"Barril", kBarrelColor});
        stripe_ = std::make_shared<engine::Material>(engine::Material{"Franja", kStripe});
    }

    GameObject& root() { return root_; }

    // Common step for the visible parts: takes the centre, not the foot, in world coordinates, and
    // falls back to the arena root when no parent is given. The size goes to the renderer and not
    // to the transform, so a collider must be given its own size. None is added here; the callers
    // decide.
    GameObject& piece(const std::string& name, Vec3 centre, Vec3 size, float yaw,
                      const std::shared_ptr<engine::Material>& look, MeshShape shape,
                      GameObject* parent = nullptr) {
        GameObject& o = world_.createObject(name, parent ? parent : &root_);
        o.transform().setPosition(centre);
        o.transform().setRotation(engine::Quat::euler(0, yaw, 0));
        auto& renderer = o.addComponent<engine::MeshRenderer>();
        renderer.shape = shape;
        renderer.size = size;
        renderer.setSharedMaterial(look);
        return o;
    }

    // On a missing name it stores a default material under that name, so the error is logged once
    // per name and not for every piece. The returned reference stays valid when more names are
    // added, because a std::map does not move its elements.
    const std::shared_ptr<engine::Material>& material(const char* name) {
        auto it = materials_.find(name);
        if (it != materials_.end()) return it->second;
        engine::Log::error(std::string("Arena: the material ") + name + " is missing");
        return materials_.emplace(name, std::make_shared<engine::Material>()).first->second;
    }

    void floor(Vec2 floorSize) {
        // The slab reaches under the outer walls, its top face at height 0.
        GameObject& slab = piece("Suelo", {0, -0.5f, 0},
                                 {floorSize.x + 2 * kWallThickness, 1, floorSize.y + 2 * kWallThickness}, 0,
                                 material("Suelo"), MeshShape::Box);
        slab.setTag("Ground");
        // Matches the drawn slab: a floor of 40 by 40 gets 42 by 42, which carries the ground to
        // the outer edge of the walls.
        slab.addComponent<engine::BoxCollider>().setSize(
            {floorSize.x + 2 * kWallThickness, 1, floorSize.y + 2 * kWallThickness});
        // A thin volume on the floor's face: touching it again after a jump gives the landing
        // sound. Out of the rays' way, so shots land on the floor itself.
        GameObject& contact = world_.createObject("ContactoSuelo", &slab);
        contact.setTag("Ground");
        contact.setLayer(engine::layers::kIgnoreRaycast);
        contact.transform().setPosition({0, 0.15f, 0});
        auto& volume = contact.addComponent<engine::BoxCollider>();
        // Centred at 0.15 and 0.3 high, the volume spans heights 0 to 0.3 and covers just the
        // floor between the walls.
        volume.setSize({floorSize.x, 0.3f, floorSize.y});
        // A trigger reports contact without blocking, so the slab below it still carries what
        // stands on the floor.
        volume.setTrigger(true);
    }

    // Draws each wall at the layout's height but gives it a collider at least kWallStopHeight
    // tall, both with their foot at height 0.
    void outerWalls(Vec2 floorSize, float height) {
        const float hx = floorSize.x / 2 + kWallThickness / 2, hz = floorSize.y / 2 + kWallThickness / 2;
        const float stopHeight = std::max(height, kWallStopHeight);
        struct Side {
            const char* name;
            Vec3 centre;
            Vec3 size;
        };
        // The north and south walls are longer by two thicknesses and close the corners; the east
        // and west walls fit between them. The height is left at 0 here and filled in below, since
        // the mesh and the collider use different ones.
        const Side sides[] = {
            {"ParedNorte", {0, 0, hz}, {floorSize.x + 2 * kWallThickness, 0, kWallThickness}},
            {"ParedSur", {0, 0, -hz}, {floorSize.x + 2 * kWallThickness, 0, kWallThickness}},
            {"ParedEste", {hx, 0, 0}, {kWallThickness, 0, floorSize.y}},
            {"ParedOeste", {-hx, 0, 0}, {kWallThickness, 0, floorSize.y}},
        };
        for (const Side& l : sides) {
            GameObject& wall = piece(l.name, l.centre + Vec3{0, height / 2, 0}, {l.size.x, height, l.size.z},
                                     0, material("Muro"), MeshShape::Box);
            auto& collider = wall.addComponent<engine::BoxCollider>();
            collider.setSize({l.size.x, stopHeight, l.size.z});
            // Lifts the collider so that its foot meets the mesh's. With a height of 1.2 the mesh
            // centre is at 0.6; the offset of (6 - 1.2) / 2 = 2.4 puts the collider's centre at 3,
            // so it spans 0 to 6.
            collider.setCenter({0, (stopHeight - height) / 2, 0});
        }
    }

    // Lifts the foot by half the height to get the centre that piece() expects: Caja2, with base 2
    // and height 1.4, is centred at 2.7.
    void block(const Block& b) {
        GameObject& o =
            piece(b.name, b.base + Vec3{0, b.size.y / 2, 0}, b.size, b.yaw, material(b.material), b.shape);
        if (!b.solid) return;
        // The radius comes from x alone, so a sphere needs equal sizes on its axes. Cylinders fall
        // through to the box, which is wider than the round shape at its corners.
        if (b.shape == MeshShape::Sphere)
            o.addComponent<engine::SphereCollider>().setRadius(b.size.x / 2);
        else
            o.addComponent<engine::BoxCollider>().setSize(b.size);
    }

    void breakableWall(const std::string& name, const BreakableWall& p) {
        GameObject& o = piece(name, p.base + Vec3{0, p.size.y / 2, 0}, p.size, p.yaw, wood_, MeshShape::Box);
        o.setTag("Destructible");
        o.addComponent<engine::BoxCollider>().setSize(p.size);
        // The shattered form is made from the same name, size and colour as the wall, so a resized
        // wall needs no change elsewhere.
        o.addComponent<DestructibleObject>().shatteredObject = templates::shatteredWall(name, p.size, kWood);
    }

    // `at` holds x and z; the height comes from the template's barrel size, which stands the
    // barrel on the floor. The band is 3 percent wider than the barrel so that it shows outside
    // the surface. It is the barrel's child and has no collider of its own.
    void barrel(const std::string& name, Vec2 at) {
        const Vec3 size = templates::kBarrelSize;
        GameObject& o = piece(name, {at.x, size.y / 2, at.y}, size, 0, barrel_, MeshShape::Cylinder);
        o.setTag("Barrel");
        o.addComponent<engine::BoxCollider>().setSize(size);
        o.addComponent<DestructibleObject>().shatteredObject = templates::shatteredBarrel(name);
        // The hazard band that tells a barrel from the scenery.
        piece(name + "Franja", o.transform().position() + Vec3{0, size.y * 0.2f, 0},
              {size.x * 1.03f, 0.12f, size.z * 1.03f}, 0, stripe_, MeshShape::Cylinder, &o);
    }

    // An empty object that marks a place: it has no mesh and no collider, so it neither shows nor
    // blocks.
    GameObject& marker(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
        GameObject& o = world_.createObject(name, parent ? parent : &root_);
        o.transform().setPosition(at);
        return o;
    }

private:
    engine::World& world_;
    GameObject& root_;
    // std::less<> lets find() compare a const char* directly, without building a std::string for
    // each lookup.
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> materials_;
    std::shared_ptr<engine::Material> wood_, barrel_, stripe_;
};

} // namespace

// The layout and the builder last just for this call, while the objects live on in the world. The
// returned Arena holds its own copy of the poses, but plain pointers to the spawn points and the
// client object, which are valid as long as those objects exist.
Arena build(engine::World& world, int level) {
    const Layout d = layoutOf(level);
    ArenaBuilder c(world, d);
    c.floor(d.floorSize);
    c.outerWalls(d.floorSize, d.wallHeight);
    for (const Block& b : d.blocks)
        c.block(b);
    for (std::size_t i = 0; i < d.breakableWalls.size(); ++i)
        c.breakableWall("ParedRompible" + std::to_string(i + 1), d.breakableWalls[i]);
    for (std::size_t i = 0; i < d.barrels.size(); ++i)
        c.barrel("Barril" + std::to_string(i + 1), d.barrels[i]);

    Arena arena;
    arena.playerPoses = d.poses;
    arena.startPose = d.startPose;
    // Parent of the spawn points, placed at the origin. The points enter arena.spawnPoints in
    // layout order, so PuntoDeSpawn1 is element 0.
    GameObject& spawns = c.marker("PuntosDeSpawn", {});
    for (std::size_t i = 0; i < d.spawns.size(); ++i)
        arena.spawnPoints.push_back(&c.marker("PuntoDeSpawn" + std::to_string(i + 1), d.spawns[i], &spawns));
    // Only the place for now: the client's figures and zones stand here once the jobs come in.
    arena.clients = &world.createObject("Clientes");
    // This object is created without the arena root as its parent, so its position is set directly
    // in world coordinates.
    arena.clients->transform().setPosition(d.client);
    return arena;
}

} // namespace scenes::levels::arenas
