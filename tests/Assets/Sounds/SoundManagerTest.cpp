/*
 * Runs the sound service in a scene of its own and checks when it becomes reachable, how long the
 * copies of its sound objects live, and what a call gives without it. Sounds are started through
 * the static play, which takes a pointer to one of the service's template members, or through the
 * service's instance methods; the tests then step the clock and look at the copies left in the
 * world. Tests that use the service's pointer need loadSounds first, because the pointer is still
 * empty until a frame has run.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/World.h"
#include "Sounds/SoundManager.h"
#include "Templates/Sounds.h"
#include "tests/Assets/GameCoreFixture.h"

namespace {

class SoundManagerTest : public gamecore::GameCoreTest {
protected:
    // A scene with nothing but the sound service and its fourteen sound objects.
    SoundManager& loadSounds() {
        world().registerScene("Sonidos", 3, [](engine::World& w) {
            templates::setSoundTemplates(w.createObject("SoundManager").addComponent<SoundManager>());
        });
        world().loadScene("Sonidos");
        // The service fills its static pointer at its start, which happens in this frame; without
        // the step the next line would dereference an empty pointer.
        stepFrame();
        return *SoundManager::soundManager;
    }
    // Objects already marked destroyed may still be in the world's list, so they are left out and
    // a finished copy stops counting at once.
    int copies(std::string_view name) {
        int n = 0;
        for (const auto& o : world().objects())
            if (o->name() == name && !o->isDestroyed()) ++n;
        return n;
    }
};

TEST_F(SoundManagerTest, TheServiceRegistersAtItsStartNotAtCreation) {
    auto& o = world().createObject("SoundManager");
    o.addComponent<SoundManager>();
    world().awakePending();
    EXPECT_FALSE(SoundManager::soundManager);
    stepFrame();
    EXPECT_TRUE(SoundManager::soundManager);
}

TEST_F(SoundManagerTest, EveryEffectPlaysAtCreationAndGoesWhenItHasPlayed) {
    SoundManager& sounds = loadSounds();
    engine::Template SoundManager::*const effects[] = {&SoundManager::SonidoKaching,
                                                       &SoundManager::SonidoError,
                                                       &SoundManager::SonidoBoton,
                                                       &SoundManager::SonidoRecompensa,
                                                       &SoundManager::SonidoCambiaArma,
                                                       &SoundManager::SonidoDeathEnemy,
                                                       &SoundManager::SonidoPuntos,
                                                       &SoundManager::SonidoPuntos2,
                                                       &SoundManager::SonidoExplosion,
                                                       &SoundManager::PlayerDeath,
                                                       &SoundManager::Punch,
                                                       &SoundManager::Aplausos,
                                                       &SoundManager::SonidoEquiparSkin};
    for (auto effect : effects) {
        engine::GameObject* copy = SoundManager::play(effect);
        ASSERT_TRUE(copy);
        SCOPED_TRACE(copy->name());
        EXPECT_EQ(copy->name(), (sounds.*effect).name);
        auto* source = copy->getComponent<engine::AudioSource>();
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->isPlaying());
        const float length = source->clip.length;
        // The Ref turns false once the object is destroyed, while the raw pointer would dangle.
        // The clip's length is read beforehand for the same reason: the source goes with its copy.
        engine::Ref<engine::GameObject> held = copy;
        // A clip of 1 s must still have its copy at 0.5 s and have lost it by 1.1 s; the extra
        // tenth leaves room for the frame that removes it.
        stepSeconds(length * 0.5f);
        EXPECT_TRUE(held);
        stepSeconds(length * 0.5f + 0.1f);
        EXPECT_FALSE(held);
    }
}

TEST_F(SoundManagerTest, TheDonkeysMusicLoopsUntilDeactivated) {
    loadSounds();
    engine::GameObject* music = SoundManager::play(&SoundManager::MusicaElectroBurro);
    ASSERT_TRUE(music);
    engine::Ref<engine::GameObject> held = music;
    stepSeconds(30);
    ASSERT_TRUE(held);
    EXPECT_TRUE(music->getComponent<engine::AudioSource>()->isPlaying());
    music->setActive(false);
    EXPECT_FALSE(music->getComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(SoundManagerTest, OverlappingSoundsAreSeveralCopies) {
    loadSounds();
    SoundManager::play(&SoundManager::SonidoKaching);
    stepFrame();
    SoundManager::play(&SoundManager::SonidoKaching);
    EXPECT_EQ(copies("SonidoKaching"), 2);
    for (int i = 0; i < 3; ++i)
        SoundManager::soundManager->InstaciarSonidoBoton();
    SoundManager::soundManager->InstanciarSonidoArma();
    EXPECT_EQ(copies("SonidoBoton"), 3);
    EXPECT_EQ(copies("SonidoCambiaArma"), 1);
    // Two seconds outlast all three clips, so the sum of the counts must fall to zero.
    stepSeconds(2);
    EXPECT_EQ(copies("SonidoKaching") + copies("SonidoBoton") + copies("SonidoCambiaArma"), 0);
}

TEST_F(SoundManagerTest, MutedCopiesGoOnceTheirClipsLengthHasPassed) {
    loadSounds();
    // The pause is set through a static call and not on this test's world, so the last line takes
    // it back.
    engine::AudioListener::setPause(true);
    engine::GameObject* first = SoundManager::play(&SoundManager::SonidoBoton);
    ASSERT_TRUE(first);
    const float length = first->getComponent<engine::AudioSource>()->clip.length;
    // Counting starts at 1 because the first copy was made above: 1 + 49 gives the 50 expected
    // below.
    for (int i = 1; i < 50; ++i)
        SoundManager::soundManager->InstaciarSonidoBoton();
    stepSeconds(length * 0.5f);
    EXPECT_EQ(copies("SonidoBoton"), 50);
    stepSeconds(length * 0.5f + 0.05f);
    EXPECT_EQ(copies("SonidoBoton"), 0);
    engine::AudioListener::setPause(false);
}

TEST_F(SoundManagerTest, NoServiceMeansNoSoundAndALogLine) {
    (void)world();
    // Without a service the call returns null and logs an error, so a caller has to check the
    // result before using the copy.
    EXPECT_EQ(SoundManager::play(&SoundManager::SonidoKaching), nullptr);
    EXPECT_TRUE(log.contains("SoundManager is missing", engine::LogLevel::Error));
}

} // namespace
