// What the real scenes lay over their interface: the fade overlay every scene opens with, the
// intro of the run in the menu, and the controls kept inside the screen's safe area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "FPS/WeaponManager.h"
#include "Scenes/LevelScenes.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

using engine::Rect;

class OverlaysTest : public gamecore::GameCoreTest {
protected:
    OverlaysTest() { WeaponManager::weaponManager.reset(); }
    ~OverlaysTest() override { WeaponManager::weaponManager.reset(); }

    void load(const std::string& scene) {
        scenes::registerLevelScenes(world()); // the real levels, not the fixture's stand-in
        world().loadScene(scene);
        stepFrame();
    }
    bool there(const char* name) { return world().find(name) != nullptr; }
    // Where the object lies on the screen, and whether that is inside `area`.
    void expectInside(const char* name, Rect area) {
        engine::GameObject* o = world().find(name);
        ASSERT_NE(o, nullptr) << name;
        const Rect r = o->getComponent<engine::RectTransform>()->worldRect();
        EXPECT_GE(r.x, area.x - 0.01f) << name;
        EXPECT_GE(r.y, area.y - 0.01f) << name;
        EXPECT_LE(r.xMax(), area.xMax() + 0.01f) << name;
        EXPECT_LE(r.yMax(), area.yMax() + 0.01f) << name;
    }
};

TEST_F(OverlaysTest, EverySceneStartOpensTheFadeOverlay) {
    for (const char* scene : {"Menu", "Nivel1", "Nivel2", "Nivel3", "Nivel4", "Nivel5", "Nivel6", "Menu"}) {
        SCOPED_TRACE(scene);
        load(scene);
        engine::GameObject* fade = world().find("Fundido");
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->getComponent<engine::Animator>()->currentStateName(0), "Sale");
    }
}

TEST_F(OverlaysTest, TheMenuPlaysTheIntroOncePerRun) {
    load("Menu");
    EXPECT_TRUE(there("Intro"));
    stepSeconds(3);
    EXPECT_TRUE(there("Intro"));
    stepSeconds(1.5f);
    EXPECT_FALSE(there("Intro"));
    for (const char* scene : {"Nivel1", "Menu"}) {
        load(scene);
        EXPECT_FALSE(there("Intro")) << scene; // gone at the end of its first frame
    }
    newRun();
    load("Menu");
    EXPECT_TRUE(there("Intro"));
}

TEST_F(OverlaysTest, TheControlsStayInsideTheSafeAreaAndFollowItsChanges) {
    const std::vector<const char*> level = {"BotonPausa",   "MonedasText",   "PanelArmas",
                                            "Joystick",     "ammoText",      "BotonDisparar",
                                            "BotonApuntar", "BotonRecargar", "BotonGranada"};
    const std::vector<const char*> menu = {"MonedasText",   "BotonTienda",       "BotonDificultad5",
                                           "BotonOpciones", "BotonCalidad0",     "BotonCalidad4",
                                           "BotonPoliticas"};
    for (auto [scene, names] : {std::pair{"Nivel1", level}, std::pair{"Menu", menu}}) {
        SCOPED_TRACE(scene);
        newRun();
        engine::Screen::setSize(1280, 576);
        const Rect leftInset{80, 0, 1200, 576}, rightInset{0, 0, 1200, 576};
        engine::Screen::setSafeArea(leftInset);
        load(scene);
        for (const char* name : names)
            expectInside(name, leftInset);
        world().clock().timeScale = 0; // a turn of the device while paused
        engine::Screen::setSafeArea(rightInset);
        stepSeconds(0.5f);
        for (const char* name : names)
            expectInside(name, rightInset);
    }
}

} // namespace
