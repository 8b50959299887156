// The engine's asserts stop the program with their message where they are on (debug and
// sanitizer builds); in a release build they cost nothing and these tests are skipped.
#include <gtest/gtest.h>

#include "Engine/Core/Assert.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"

namespace {

using engine::GameObject;
using engine::Ref;

class AssertDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ENGINE_ASSERTS_ON) GTEST_SKIP() << "asserts are off in this build";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(AssertDeathTest, AFailedAssertStopsWithItsMessage) {
    EXPECT_DEATH(ENGINE_ASSERT(1 + 1 == 3, "arithmetic is broken"),
                 "assertion failed: arithmetic is broken \\(1 \\+ 1 == 3, .*AssertTest.cpp:[0-9]+\\)");
}

TEST_F(AssertDeathTest, DereferencingAnEmptyRefStops) {
    struct Case {
        const char* name;
        void (*use)(const Ref<GameObject>&);
    };
    const Case cases[] = {
        {"arrow", [](const Ref<GameObject>& r) { (void)r->name(); }},
        {"star", [](const Ref<GameObject>& r) { (void)(*r).name(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<GameObject> never;
        EXPECT_DEATH(c.use(never), "dereferencing an empty Ref");
        // A Ref whose object has been removed is empty too.
        EXPECT_DEATH(
            {
                engine::World world;
                Ref<GameObject> gone = world.createObject("Gone");
                world.destroy(*gone);
                world.stepFrame();
                c.use(gone);
            },
            "dereferencing an empty Ref");
    }
}

} // namespace
