/*
 * Checks the mixer's sums and voice lifetimes against hand-worked samples, then that the sound
 * bank makes an audible clip for the listed names. The mixer tests start voices on very short
 * clips, pull a few frames at a time and compare the left channel with the limited sum of the
 * voices. Positions carry over from one pull to the next, so the order of the calls decides which
 * samples are expected. The bank test needs no mixer: it asks for clips by name and length and
 * watches the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "App/Sound/AudioMixer.h"
#include "App/Sound/SoundBank.h"
#include "Engine/Core/Log.h"

namespace {

using app::sound::AudioMixer;
using app::sound::Samples;

std::shared_ptr<const Samples> clipOf(std::vector<float> s) {
    return std::make_shared<const Samples>(std::move(s));
}

// Mixes `frames` stereo frames and returns the left channel, checking the right one matches.
std::vector<float> mixed(AudioMixer& m, int frames) {
    // Filled with 99, which no limited sum can reach, so a frame the mixer leaves unwritten or
    // merely adds to shows up.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.f);
    m.mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
        left.push_back(out[2 * i]);
    }
    return left;
}

// The value expected for a sum of voices: tanh keeps it between -1 and 1 however many add up. A
// sum of 0.55 gives tanh(0.33), about 0.319.
float limited(float v) {
    return std::tanh(v * 0.6f);
}

TEST(AudioMixer, VoicesAddAtTheirVolumeEndOrLoopAndStop) {
    AudioMixer m;
    m.start(clipOf({0.5f, 0.5f}), 1.f, false);
    const AudioMixer::Voice looped = m.start(clipOf({0.1f, 0.2f, 0.3f}), 0.5f, true);
    EXPECT_EQ(m.voices(), 2);
    std::vector<float> out = mixed(m, 4);
    // Volume comes before the sum: the loop adds 0.1 * 0.5 = 0.05 to the first frame. The third
    // frame is the loop alone, and the fourth is its first sample again.
    const float expected[] = {limited(0.5f + 0.05f), limited(0.5f + 0.1f), limited(0.15f), limited(0.05f)};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(m.voices(), 1); // the first ended after its two samples; the loop goes on

    m.setVolume(looped, 1.f);
    // Four frames of a three-sample loop leave it at its second sample, 0.2, now at full volume.
    EXPECT_FLOAT_EQ(mixed(m, 1)[0], limited(0.2f));
    m.stop(looped);
    m.stop(looped); // twice, or an ended voice: nothing happens
    EXPECT_EQ(m.voices(), 0);
    EXPECT_EQ(mixed(m, 3), std::vector<float>(3, 0.f));
    // The silent mix just before does not lower the peak kept from the earlier frames.
    EXPECT_GT(m.takePeak(), 0.f);
    EXPECT_EQ(m.takePeak(), 0.f); // taken: silence since
}

TEST(AudioMixer, APauseIsSilenceAndEveryVoiceGoesOnWhereItStood) {
    AudioMixer m;
    m.start(clipOf({0.1f, 0.2f, 0.3f}), 1.f, false);
    EXPECT_FLOAT_EQ(mixed(m, 1)[0], limited(0.1f));
    m.setPaused(true);
    m.start(clipOf({0.4f}), 1.f, false); // started while paused: waits too
    // Drops the peak of the frame mixed before the pause, so the next reading covers the paused
    // frames alone.
    m.takePeak();
    EXPECT_EQ(mixed(m, 8), std::vector<float>(8, 0.f));
    EXPECT_EQ(m.takePeak(), 0.f);
    EXPECT_EQ(m.voices(), 2);
    m.setPaused(false);
    std::vector<float> out = mixed(m, 3);
    // The first voice goes on at its second sample while the waiting one begins at its first.
    EXPECT_FLOAT_EQ(out[0], limited(0.2f + 0.4f));
    EXPECT_FLOAT_EQ(out[1], limited(0.3f));
    EXPECT_FLOAT_EQ(out[2], 0.f);
}

// Every clip the scenes name has a sound of its own, as long as the clip says, and not silent.
TEST(SoundBank, EveryClipOfTheGameSoundsForItsLength) {
    const char* names[] = {"SonidoKaching",
                           "SonidoError",
                           "SonidoBoton",
                           "SonidoRecompensa",
                           "SonidoCambiaArma",
                           "SonidoDeathEnemy",
                           "SonidoPuntos",
                           "SonidoPuntos2",
                           "SonidoExplosion",
                           "PlayerDeath",
                           "Punch",
                           "Aplausos",
                           "SonidoEquiparSkin",
                           "MusicaElectroBurro",
                           "DisparoPistola",
                           "DisparoFusilAsalto",
                           "DisparoRifleFrancotirador",
                           "SinBalas",
                           "SacarArma",
                           "GuardarArma",
                           "SoltarCargador",
                           "MeterCargador",
                           "AsegurarCargador",
                           "Apuntar",
                           "Casquillo1",
                           "Casquillo3",
                           "GolpeMelee",
                           "QuitarAnilla",
                           "LanzarGranada",
                           "ExplosionGranada1",
                           "ExplosionBarril2",
                           "MaderaRota1",
                           "Paso1",
                           "Paso4",
                           "Salto",
                           "Aterrizaje"};
    app::sound::SoundBank bank(8000);
    engine::LogCapture log;
    for (const char* name : names) {
        EXPECT_TRUE(app::sound::SoundBank::hasRecipe(name)) << name;
        // Half a second at 8000 samples a second makes the 4000 expected below.
        auto s = bank.samples({name, 0.5f});
        ASSERT_EQ(s->size(), 4000u) << name;
        float peak = 0;
        for (float v : *s)
            peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f) << name;
        // Compares the handles, not the sample values: a second request must give back the same
        // clip.
        EXPECT_EQ(bank.samples({name, 0.5f}), s) << name << " is made once";
    }
    EXPECT_TRUE(log.lines().empty());
    // A name without a recipe still gets a sound, with an Info line naming it, so a missing recipe
    // shows in the log and not as silence.
    EXPECT_FALSE(bank.samples({"SonidoDesconocido", 0.2f})->empty());
    EXPECT_TRUE(log.contains("SonidoDesconocido", engine::LogLevel::Info));
}

} // namespace
