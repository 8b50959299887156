// Walking the arenas as a player would: from a level's start pose, over the navigation mesh's
// path, onto and across each piece lying on the floor. A piece that holds the player back (too
// high to step onto, or solid where it looks flat) leaves the walk short of where it was going.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "PosicionesJugador/PosicionesJugadorScript.h"
#include "Scenes/LevelScenes.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

struct FloorPiece {
    int nivel;
    const char* name;
    Vec3 spot{}; // where on it to walk, from its middle (a ring around a fountain)
};

// Every piece that lies flat on a floor and is meant to be walked over: markings, pallets, the
// rooftop's skylight and helipad. A pallet under a crate is not one.
const FloorPiece kFloorPieces[] = {
    {1, "LineaPasillo1"},   {1, "LineaPasillo2"},   {1, "Palet1"},       {1, "Palet2"},
    {2, "Claraboya"},       {2, "MarcaHelipuerto"}, {3, "LineaMuelle"},  {4, "LineaPlaza2"},
    {4, "LineaPlaza5"},     {4, "LineaPlaza9"},     {4, "LineaPlaza11"}, {5, "AnilloPlaza", {0, 0, -4.75f}},
    {6, "LineaSeguridad1"}, {6, "LineaSeguridad2"},
};

void PrintTo(const FloorPiece& p, std::ostream* os) {
    *os << "Nivel" << p.nivel << " " << p.name;
}

float horizontalDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class ArenaWalk : public gamecore::GameCoreTest, public ::testing::WithParamInterface<FloorPiece> {
protected:
    void load(int nivel) {
        scenes::registerLevelScenes(world());
        world().loadScene("Nivel" + std::to_string(nivel));
        stepFrame();
        stepSeconds(0.5f);
    }

    // Steers the player along `corners` with the move input, turning the body towards the next
    // one, as a finger on the stick would. Returns how far it ended from the last one; `on` tells
    // whether it passed over the piece.
    template <class OnPiece>
    float walk(GameObject& player, const std::vector<Vec3>& corners, OnPiece onPiece, bool& on) {
        auto& input = world().service<engine::InputActions>();
        float length = 0;
        for (std::size_t i = 1; i < corners.size(); ++i)
            length += horizontalDistance(corners[i - 1], corners[i]);
        // At walking speed (5 m/s), with time to spare for the turns.
        const int frames = static_cast<int>((length / 5.f + 2.f) * 60.f);
        std::size_t next = 1;
        input.setMove({0, 1});
        for (int f = 0; f < frames; ++f) {
            const Vec3 at = player.transform().position();
            on = on || onPiece(at);
            while (next < corners.size() && horizontalDistance(at, corners[next]) < 0.1f)
                ++next;
            if (next == corners.size()) break;
            const Vec3 to = corners[next] - at;
            player.transform().setRotation(
                engine::Quat::angleAxis(std::atan2(to.x, to.z) * engine::kRad2Deg, Vec3::up()));
            stepFrame();
        }
        input.setMove({0, 0});
        stepFrame();
        return horizontalDistance(player.transform().position(), corners.back());
    }
};

TEST_P(ArenaWalk, FromTheStartPoseAcrossTheFloorPiece) {
    const FloorPiece row = GetParam();
    load(row.nivel);
    GameObject* piece = world().find(row.name);
    ASSERT_TRUE(piece) << row.name;
    auto* look = piece->getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(look);
    GameObject& player = *world().find("Player");
    const auto* poses = world().find("PosicionesJugador")->getComponent<PosicionesJugadorScript>();
    const Vec3 start = poses->posiciones.at(static_cast<std::size_t>(poses->indiceSeleccionado));
    auto& nav = world().service<engine::NavMesh>();
    ASSERT_TRUE(nav.isBuilt() || nav.build());

    // Onto the piece, then off it over its nearer edge along its narrow side, on past the edge by
    // a body's width: to the side away from the start where there is room, else back.
    const engine::Transform& t = piece->transform();
    const Vec3 onto = t.position() + t.rotation() * row.spot;
    const bool narrowX = look->size.x <= look->size.z;
    const Vec3 axis = t.rotation() * (narrowX ? Vec3::right() : Vec3::forward());
    const float half = (narrowX ? look->size.x : look->size.z) / 2;
    Vec3 away = axis * (Vec3::dot(axis, onto - start) >= 0 ? 1.f : -1.f);
    away.y = 0;
    Vec3 off = onto + away * (half + 0.45f), room;
    if (!nav.samplePosition(off, room, 0.05f)) off = onto - away * (half + 0.45f);

    std::vector<Vec3> corners = nav.calculatePath(start, onto);
    ASSERT_GE(corners.size(), 2u) << "no path to " << row.name;
    corners.push_back(off);
    const Vec3 local = t.inverseTransformPoint(onto);
    bool stoodOn = false;
    const float shortBy = walk(
        player, corners,
        [&](Vec3 at) {
            // On its footprint, near the spot walked to.
            const Vec3 p = t.inverseTransformPoint({at.x, t.position().y, at.z});
            return std::fabs(p.x - local.x) < 0.25f && std::fabs(p.z - local.z) < 0.25f;
        },
        stoodOn);
    EXPECT_TRUE(stoodOn) << "never stood on " << row.name;
    EXPECT_LT(shortBy, 0.2f) << "held " << shortBy << " m short of the far side of " << row.name;
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaWalk, ::testing::ValuesIn(kFloorPieces),
                         [](const ::testing::TestParamInfo<FloorPiece>& p) {
                             return "Nivel" + std::to_string(p.param.nivel) + "_" + p.param.name;
                         });

} // namespace
