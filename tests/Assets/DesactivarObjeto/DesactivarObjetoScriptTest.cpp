/*
 * Checks that an object removes itself once Tiempo seconds of game time have passed since its
 * start, by stepping a World by hand and looking the object up by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "DesactivarObjeto/DesactivarObjetoScript.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/World.h"

namespace {

void buildSpark(engine::GameObject& root) {
    root.addComponent<DesactivarObjetoScript>().Tiempo = 1.f;
}

TEST(DesactivarObjetoScriptTest, TiempoZeroRemovesTheObjectAtTheEndOfTheFrameOfItsStart) {
    engine::World world;
    world.createObject("Chispa").addComponent<DesactivarObjetoScript>();
    world.awakePending();
    world.stepFrame();
    EXPECT_EQ(world.find("Chispa"), nullptr);
}

TEST(DesactivarObjetoScriptTest, EachCopyGoesOnItsOwnClockCountedInGameTime) {
    engine::World world;
    const engine::Template spark{"Chispa", buildSpark};
    engine::GameObject* first = world.instantiate(spark);
    first->setName("Primera");
    world.stepSeconds(0.5f);
    engine::GameObject* second = world.instantiate(spark);
    second->setName("Segunda");
    second->getComponent<DesactivarObjetoScript>()->Tiempo = 5.f; // set before its start: it counts
    world.stepFrame();
    second->getComponent<DesactivarObjetoScript>()->Tiempo = 0.f; // after its start: it does not
    // The first copy is now one frame past 0.95 s, just short of its 1 s; the next 0.1 s takes it
    // over.
    world.stepSeconds(0.45f);
    EXPECT_NE(world.find("Primera"), nullptr);
    world.stepSeconds(0.1f);
    EXPECT_EQ(world.find("Primera"), nullptr);
    EXPECT_NE(world.find("Segunda"), nullptr);

    world.clock().timeScale = 0; // paused: the removal waits
    world.stepSeconds(10);
    EXPECT_NE(world.find("Segunda"), nullptr);
    world.clock().timeScale = 1;
    // The ten paused seconds count for nothing: the second copy is one frame past 4.55 s here, and
    // 0.6 s more takes it over the 5 s read at its start.
    world.stepSeconds(4.f);
    EXPECT_NE(world.find("Segunda"), nullptr);
    world.stepSeconds(0.6f);
    EXPECT_EQ(world.find("Segunda"), nullptr);
}

} // namespace
