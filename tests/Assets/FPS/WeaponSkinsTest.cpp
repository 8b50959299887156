/*
 * Checks that a skin number chosen for gloves or a weapon ends up as the material on the right
 * meshes. The fixture gives the skins component named materials and the rig's meshes, and the
 * tests read the material name back from the mesh. Gaps in that setup must cost a log line and
 * nothing more, so the log is counted too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "FPS/WeaponSkins.h"
#include "tests/Assets/FPS/FpsFixture.h"

namespace {

// The sniper rifle's own mesh and materials are left unset on purpose of the last test, which
// needs an incomplete weapon.
class WeaponSkinsTest : public fpstest::FpsTest {
protected:
    WeaponSkinsTest() {
        buildLevel();
        auto& o = world->createObject("WeaponSkins");
        skins = &o.addComponent<WeaponSkins>();
        skins->Color1Guantes = material("Guantes1");
        skins->Color2Guantes = material("Guantes2");
        skins->Color3Guantes = material("Guantes3");
        skins->Color1Pistola = material("Pistola1");
        skins->Color2Pistola = material("Pistola2");
        skins->Color3Pistola = material("Pistola3");
        skins->GuantesCuchillo = rig.glovesKnife;
        skins->GuantesPistola = rig.glovesPistol;
        skins->GuantesRifleAsalto = rig.glovesAssaultRifle;
        skins->GuantesRifleFrancotirador = rig.glovesSniperRifle;
        skins->Pistola = rig.pistolModel;
        skins->RifleAsalto = rig.assaultRifleModel;
        frames(1);
    }
    static std::shared_ptr<engine::Material> material(const std::string& name) {
        return std::make_shared<engine::Material>(engine::Material{name, {}});
    }
    // Gives an empty string for a mesh without a material. The mesh itself must have a
    // SkinnedMeshRenderer, as the result of the lookup is used unchecked.
    static std::string on(engine::GameObject* mesh) {
        const auto& m = mesh->getComponent<engine::SkinnedMeshRenderer>()->sharedMaterial();
        return m ? m->name : "";
    }
    WeaponSkins* skins = nullptr;
};

TEST_F(WeaponSkinsTest, GloveSkinsGoOnAllFourPairsHiddenOnesIncludedAndNumbersOutsideOneToThreeDoNothing) {
    // Confirms that one pair really is hidden, or the loop would say nothing about hidden meshes.
    ASSERT_FALSE(rig.glovesAssaultRifle->activeInHierarchy());
    skins->CambiarColorGuantes(2);
    for (auto* g : {rig.glovesKnife, rig.glovesPistol, rig.glovesAssaultRifle, rig.glovesSniperRifle})
        EXPECT_EQ(on(g), "Guantes2") << g->name();
    EXPECT_NE(on(rig.pistolModel), "Pistola2");
    // 0 and 4 lie just outside the valid range on either side; they change no material and write
    // no log line.
    for (int n : {0, 4}) {
        skins->CambiarColorGuantes(n);
        skins->CambiarColorPistola(n);
    }
    EXPECT_EQ(on(rig.glovesSniperRifle), "Guantes2");
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(WeaponSkinsTest, AMissingMeshOrMaterialIsALogLineAndTheRestStillTakeTheSkin) {
    skins->GuantesPistola = nullptr;
    skins->CambiarColorGuantes(3);
    EXPECT_EQ(on(rig.glovesKnife), "Guantes3");
    EXPECT_EQ(on(rig.glovesSniperRifle), "Guantes3");
    skins->Color2Pistola = nullptr;
    skins->CambiarColorPistola(2);
    // The missing material must not be put on the mesh, which would leave it with none.
    EXPECT_NE(on(rig.pistolModel), "");
    skins->CambiarColorRifleFrancotirador(1); // neither mesh nor materials set
    // Three incomplete calls give three lines, though the last one lacks both mesh and materials.
    EXPECT_EQ(log.lines().size(), 3u);
}

} // namespace
