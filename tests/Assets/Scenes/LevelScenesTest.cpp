// The six level scenes as the game loads them: what each holds, where the player starts, room
// for whoever stands in the arena, and the breakable props going off one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Canvas/CanvasScript.h"
#include "CargarYGuardar/MigradorDeDatos.h"
#include "Engine/Audio/AudioService.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputActions.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Renderer.h"
#include "FPS/DestructibleObject.h"
#include "FPS/Grenade.h"
#include "FPS/WeaponManager.h"
#include "PosicionesJugador/PosicionesJugadorScript.h"
#include "Scenes/GameLayers.h"
#include "Scenes/GameScenes.h"
#include "Scenes/LevelScenes.h"
#include "Scenes/Rig/PlayerRig.h"
#include "Templates/Destructibles.h"
#include "Templates/WeaponEffects.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

class LevelTest : public gamecore::GameCoreTest {
protected:
    LevelTest() { WeaponManager::weaponManager.reset(); }
    ~LevelTest() override { WeaponManager::weaponManager.reset(); }

    void load(int nivel) {
        // The game-core fixture stands the menu in for Nivel1; these tests want the real levels.
        scenes::registerLevelScenes(world());
        world().loadScene("Nivel" + std::to_string(nivel));
        stepFrame();
    }
    GameObject* find(const std::string& name) { return world().find(name); }
    GameObject& get(const std::string& name) {
        GameObject* o = find(name);
        if (!o) ADD_FAILURE() << "no " << name;
        return o ? *o : world().createObject("missing " + name);
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            if (l.level == engine::LogLevel::Error) out.push_back(l.text);
        return out;
    }
    // Drops a live grenade at `at`, as if it had rolled there.
    GameObject& grenadeAt(Vec3 at) {
        GameObject* g = world().instantiate(grenadeTemplate(), at, engine::Quat::identity());
        g->getComponent<engine::Rigidbody>()->setKinematic(true);
        return *g;
    }
    static float grenadeRadius(GameObject& g) { return g.getComponent<Grenade>()->radius; }
    static bool isUnder(const GameObject& o, const GameObject& ancestor) {
        for (const GameObject* p = &o; p; p = p->parent())
            if (p == &ancestor) return true;
        return false;
    }
};

class EveryLevel : public LevelTest, public ::testing::WithParamInterface<int> {};

TEST(LevelRegistration, TheSixLevelsHaveTheBuildIndexesOneToSix) {
    engine::World world;
    scenes::registerGameScenes(world);
    EXPECT_EQ(world.sceneNameOf(0), "Menu");
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(world.sceneNameOf(i), "Nivel" + std::to_string(i));
    EXPECT_FALSE(world.sceneNameOf(7));
}

TEST_P(EveryLevel, HoldsTheManagersThePlayerAndTheArenaAndStartsThePlayerOnItsPose) {
    const int nivel = GetParam();
    load(nivel);
    stepSeconds(1);
    EXPECT_EQ(world().activeScene().name, "Nivel" + std::to_string(nivel));
    for (const char* name :
         {"GameManager", "SoundManager", "EnemySpawner", "Canvas", "Player", "mainCamera", "WeaponManager",
          "Arena", "Suelo", "Clientes", "PuntoDeSpawn1", "Barril1", "ParedRompible1"})
        EXPECT_TRUE(find(name)) << name;
    EXPECT_TRUE(get("CargarYGuardar").getComponent<MigradorDeDatos>());
    EXPECT_EQ(CanvasScript::canvasScript.get(), get("Canvas").getComponent<CanvasScript>());
    EXPECT_FALSE(CanvasScript::canvasScript->EsElMenu);
    EXPECT_EQ(WeaponManager::weaponManager.get(), get("WeaponManager").getComponent<WeaponManager>());

    // Standing on the floor at the level's start pose, facing its way, after a second of gravity.
    const auto* poses = get("PosicionesJugador").getComponent<PosicionesJugadorScript>();
    ASSERT_TRUE(poses);
    const auto i = static_cast<std::size_t>(poses->indiceSeleccionado);
    ASSERT_LT(i, poses->posiciones.size());
    GameObject& player = get("Player");
    const Vec3 at = player.transform().position(), want = poses->posiciones[i];
    EXPECT_NEAR(at.x, want.x, 0.05f);
    EXPECT_NEAR(at.z, want.z, 0.05f);
    EXPECT_NEAR(at.y, 0.f, 0.1f);
    EXPECT_TRUE(player.getComponent<engine::CharacterController>()->isGrounded());
    EXPECT_LT(engine::Quat::angle(player.transform().rotation(), engine::Quat::euler(poses->rotaciones[i])),
              0.5f);

    EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_P(EveryLevel, LeavesRoomWhereThePlayerTheClientAndTheEnemiesStand) {
    load(GetParam());
    GameObject& player = get("Player");
    std::vector<std::pair<std::string, Vec3>> spots;
    const auto* poses = get("PosicionesJugador").getComponent<PosicionesJugadorScript>();
    for (std::size_t i = 0; i < poses->posiciones.size(); ++i)
        spots.emplace_back("start pose " + std::to_string(i), poses->posiciones[i]);
    spots.emplace_back("Clientes", get("Clientes").transform().position());
    for (int i = 1; GameObject* p = find("PuntoDeSpawn" + std::to_string(i)); ++i)
        spots.emplace_back(p->name(), p->transform().position());
    ASSERT_GE(spots.size(), 4u + 1u + 3u);

    // The enemies walk from every spawn point to the client over the navigation mesh.
    const Vec3 client = get("Clientes").transform().position();
    // Nothing walks yet in these levels, so the mesh is built here as the first agent would.
    auto& nav = world().service<engine::NavMesh>();
    ASSERT_TRUE(nav.isBuilt() || nav.build());
    for (int i = 1; GameObject* p = find("PuntoDeSpawn" + std::to_string(i)); ++i) {
        const auto path = nav.calculatePath(p->transform().position(), client);
        ASSERT_FALSE(path.empty()) << p->name();
        EXPECT_LT(Vec3::distance(path.back(), client), 0.5f) << p->name();
    }

    for (const auto& [what, at] : spots) {
        // A standing body's room: nothing solid but the player itself, or at the client's spot the
        // client's own body, within reach of its middle.
        const GameObject& stands = what == "Clientes" ? get("Clientes") : player;
        for (engine::Collider* c : engine::Physics::overlapSphere(
                 at + Vec3{0, 1, 0}, 0.6f, engine::LayerMask::all, engine::QueryTriggerInteraction::Ignore))
            EXPECT_TRUE(isUnder(c->gameObject(), player) || isUnder(c->gameObject(), stands))
                << what << " overlaps " << c->gameObject().name();
        engine::RaycastHit floor;
        ASSERT_TRUE(engine::Physics::raycast(at + Vec3{0, 0.5f, 0}, Vec3::down(), floor, 2.f)) << what;
        EXPECT_EQ(floor.collider->gameObject().name(), "Suelo") << what;
    }
}

TEST_P(EveryLevel, DrawsEverythingThatStopsThePlayerOrAShot) {
    load(GetParam());
    GameObject& player = get("Player");
    for (const auto& owned : world().objects()) {
        GameObject& o = *owned;
        if (!o.activeInHierarchy() || isUnder(o, player)) continue;
        const auto* collider = o.getComponent<engine::Collider>();
        const auto* renderer = o.getComponent<engine::Renderer>();
        if (collider && !collider->isTrigger()) {
            EXPECT_TRUE(renderer) << o.name() << " is solid but not drawn";
        }
        if (renderer) {
            EXPECT_TRUE(renderer->sharedMaterial()) << o.name() << " has no colour of its own";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Niveles, EveryLevel, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "Nivel" + std::to_string(p.param);
                         });

TEST_F(LevelTest, TheFloorGivesTheLandingSoundEachTimeThePlayerComesDownOnItAndStopsNoShot) {
    load(1);
    auto landings = [&] {
        const auto& h = world().service<engine::AudioService>().history();
        return std::count_if(h.begin(), h.end(), [](const auto& p) { return p.clip == "Aterrizaje"; });
    };
    stepSeconds(1);
    const auto before = landings();
    auto& input = world().service<engine::InputActions>();
    for (int jump = 0; jump < 2; ++jump) {
        input.press(engine::InputAction::Jump);
        input.release(engine::InputAction::Jump);
        stepSeconds(1.5f);
    }
    EXPECT_EQ(landings(), before + 2);

    // Straight down from the eye, a shot's ray meets the floor itself, not its landing volume.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::raycast(get("mainCamera").transform().position(), Vec3::down(), hit, 5.f,
                                         scenes::kShotMask));
    EXPECT_EQ(hit.collider->gameObject().name(), "Suelo");
    EXPECT_NEAR(hit.point.y, 0.f, 0.01f);
}

TEST_F(LevelTest, AGrenadeByTheFirstBarrelOfTheAisleSetsOffTheWholeRowOneAfterAnother) {
    load(1);
    const Vec3 first = get("Barril1").transform().position();
    GameObject& grenade = grenadeAt(first - Vec3{0, 0.3f, 1});
    const Vec3 blast = grenade.transform().position();
    // The last barrel of the row is out of the grenade's own reach: only the chain gets there.
    ASSERT_GT(Vec3::distance(get("Barril4").transform().position(), blast),
              grenadeRadius(grenade) + templates::kBarrelSize.x);

    std::vector<int> brokeAt(5, -1);
    for (int frame = 0; frame < 60 * 4; ++frame) {
        stepFrame();
        for (int b = 1; b <= 4; ++b)
            if (brokeAt[b] < 0 && find("Barril" + std::to_string(b) + "Roto")) brokeAt[b] = frame;
    }
    for (int b = 1; b <= 4; ++b)
        ASSERT_GE(brokeAt[b], 0) << "Barril" << b << " never broke";
    EXPECT_LT(brokeAt[1], brokeAt[4]);
    EXPECT_LE(brokeAt[3], brokeAt[4]);
    for (int b = 1; b <= 4; ++b)
        EXPECT_FALSE(find("Barril" + std::to_string(b))) << b;
    EXPECT_TRUE(find("Barril5"));
    EXPECT_TRUE(find("Barril6"));

    // The staves of the last barrel fly out of its place.
    stepSeconds(0.3f);
    GameObject& copy = get("Barril4Roto");
    ASSERT_FALSE(copy.children().empty());
    for (GameObject* stave : copy.children())
        EXPECT_GT(Vec3::distance(stave->transform().position(), copy.transform().position()), 0.5f)
            << stave->name();
}

TEST_F(LevelTest, AGrenadeBreaksAWoodenWallIntoBoardsThatClearAwayAndSetsOffNothingElse) {
    load(1);
    GameObject& wall = get("ParedRompible1");
    const Vec3 centre = wall.transform().position();
    grenadeAt(centre - Vec3{0, 0.8f, 1.2f});
    for (int frame = 0; frame < 60 * 4 && !find("ParedRompible1Rota"); ++frame)
        stepFrame();
    EXPECT_FALSE(find("ParedRompible1"));
    GameObject& broken = get("ParedRompible1Rota");
    // A 4 by 2.5 wall: two rows of four boards, each a body of its own, thrown apart.
    ASSERT_EQ(broken.children().size(), 8u);
    std::vector<Vec3> before;
    for (GameObject* board : broken.children())
        before.push_back(board->transform().position());
    stepSeconds(0.3f);
    for (std::size_t i = 0; i < before.size(); ++i) {
        GameObject& board = *broken.children()[i];
        EXPECT_TRUE(board.getComponent<engine::Rigidbody>()) << board.name();
        EXPECT_TRUE(board.compareTag("Destructible")) << board.name();
        EXPECT_GT(Vec3::distance(board.transform().position(), before[i]), 0.2f) << board.name();
    }
    for (int b = 1; b <= 6; ++b)
        EXPECT_TRUE(find("Barril" + std::to_string(b))) << b;
    EXPECT_TRUE(find("ParedRompible2"));
    // The boards go a while after they settle, so a long fight does not fill the arena.
    stepSeconds(9);
    EXPECT_FALSE(find("ParedRompible1Rota"));
}

} // namespace
