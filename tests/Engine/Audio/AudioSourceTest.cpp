/*
 * Steps a headless world by chosen amounts of time and compares what an audio source reports as
 * playing with the play records it leaves. The fixture supplies one active source, and the tests
 * time their steps to land just before or just after a clip's end. Records are read from the
 * source while its object lives and from the world's audio service once it is gone. The last test
 * attaches an output that turns each request into a line of text, so the exact order of calls can
 * be compared.
 */
#include "Engine/Audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioService.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

using namespace engine;

namespace {

// Lengths are in seconds, and the step sizes in the tests are chosen around them.
const AudioClip kShot{"disparo", 0.5f};
const AudioClip kClick{"click", 0.1f};
const AudioClip kMusic{"musica", 4.f};

class AudioSourceTest : public ::testing::Test {
protected:
    // Declaration order matters: arma is created in world and source is added to arma, so each
    // initializer needs the member before it.
    World world;
    GameObject& arma = world.createObject("Arma");
    AudioSource& source = arma.addComponent<AudioSource>();

    void SetUp() override {
        world.awakePending();
        world.stepSeconds(1.f); // clocks away from 0, so the recorded times mean something
    }
};

TEST_F(AudioSourceTest, OneShotRecordsItsPlay) {
    // A frame at half scale adds half as much game time as real time, so the clocks differ and a
    // record that mixed them up would fail.
    world.clock().timeScale = 0.5f;
    world.stepFrame();
    source.playOneShot(kShot);
    ASSERT_EQ(source.history().size(), 1u);
    const PlayRecord& r = source.history().back();
    EXPECT_EQ(r.clip, "disparo");
    EXPECT_FLOAT_EQ(r.length, 0.5f);
    EXPECT_TRUE(r.oneShot);
    EXPECT_DOUBLE_EQ(r.gameTime, world.clock().gameTime);
    EXPECT_DOUBLE_EQ(r.realTime, world.clock().realTime);
    EXPECT_NE(r.gameTime, r.realTime);
    EXPECT_EQ(r.source, "Arma");
    EXPECT_FALSE(r.listenerPaused);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEachPlaysToItsEnd) {
    source.playOneShot(kShot);
    world.stepSeconds(0.25f);
    source.playOneShot(kClick);
    source.playOneShot(kShot);
    EXPECT_EQ(source.history().size(), 3u);
    // Time is now 0.55 s: the first shot ended at 0.5 and the click at 0.35, while the second shot
    // runs from 0.25 to 0.75.
    world.stepSeconds(0.3f); // the first shot and the click are over, the second shot is not
    EXPECT_TRUE(source.isPlaying());
    world.stepSeconds(0.3f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, SoundsRunInRealTimeAndTheListenerPauseHoldsThem) {
    source.clip = kMusic;
    source.play();
    world.clock().timeScale = 0; // a game pause does not hold sounds
    world.stepSeconds(2.f);
    EXPECT_TRUE(source.isPlaying());
    AudioListener::setPause(true);
    EXPECT_TRUE(AudioListener::paused());
    world.stepSeconds(10.f);
    EXPECT_TRUE(source.isPlaying()); // held, not over
    source.playOneShot(kClick);
    EXPECT_TRUE(source.history().back().listenerPaused);
    AudioListener::setPause(false);
    // The 10 s under pause do not count: 2 s before it plus 1.9 s now make 3.9 of the clip's 4 s,
    // and the next 0.2 s pass its end.
    world.stepSeconds(1.9f);
    EXPECT_TRUE(source.isPlaying());
    world.stepSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndLoopsUntilStopped) {
    source.clip = kShot;
    source.play();
    world.stepSeconds(0.4f);
    source.play(); // from the start again
    // 0.8 s after the first play, which alone would have ended at 0.5 s; the restart at 0.4 s
    // moves the end to 0.9 s.
    world.stepSeconds(0.4f);
    EXPECT_TRUE(source.isPlaying());
    world.stepSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    source.playOneShot(kClick);
    world.stepSeconds(5.f);
    EXPECT_TRUE(source.isPlaying());
    // Two plain plays, the looping play and the click. Ten rounds of the 0.5 s loop add no
    // records, because a record stands for a call and not for a pass through the clip.
    ASSERT_EQ(source.history().size(), 4u);
    EXPECT_TRUE(source.history()[2].loop);
    EXPECT_TRUE(source.history()[3].oneShot);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileInactive) {
    LogCapture log;
    source.playOneShot(AudioClip{});
    EXPECT_TRUE(log.contains("Arma", LogLevel::Error));
    // A missing clip is logged as an error, but playing on an inactive object only as information;
    // neither leaves a record.
    arma.setActive(false);
    source.playOneShot(kShot);
    EXPECT_TRUE(log.contains("disparo not played", LogLevel::Info));
    EXPECT_TRUE(source.history().empty());
    EXPECT_FALSE(source.isPlaying());
}

// The sound objects of the game: a template whose copy plays its clip at creation.
TEST(SoundObjectTest, PlaysOnCreationStopsWhenDeactivatedAndIsRecordedAfterRemoval) {
    World world;
    Template music{"MusicaElectroBurro", [](GameObject& root) {
                       auto& s = root.addComponent<AudioSource>();
                       s.clip = kMusic;
                       s.loop = true;
                   }};
    GameObject* copy = world.instantiate(music, Vec3{}, Quat{});
    ASSERT_NE(copy, nullptr);
    AudioSource* s = copy->getComponent<AudioSource>();
    ASSERT_EQ(s->history().size(), 1u);
    EXPECT_TRUE(s->isPlaying());
    copy->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    copy->setActive(true); // playOnAwake plays again at every activation
    EXPECT_EQ(s->history().size(), 2u);

    Template quiet{"Callado", [](GameObject& root) {
                       auto& q = root.addComponent<AudioSource>();
                       q.clip = kClick;
                       q.playOnAwake = false;
                   }};
    world.instantiate(quiet, Vec3{}, Quat{});

    destroy(*copy);
    world.stepFrame();
    // The copy and its source are gone after this frame, so the service's history is read instead
    // of `s`. It holds the two activations of the music; the quiet template would have added a
    // third record had it played.
    const auto& all = world.service<AudioService>().history();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].source, "MusicaElectroBurro");
    EXPECT_EQ(all[0].clip, "musica");
}

TEST(AudioListenerTest, PauseBelongsToItsWorld) {
    {
        World first;
        AudioListener::setPause(true);
        EXPECT_TRUE(AudioListener::paused());
    }
    // The pause is set through a static call, yet it ends with the world it was set in, so a new
    // world starts unpaused.
    World second;
    EXPECT_FALSE(AudioListener::paused());
}

} // namespace

namespace {

// An output that writes down what it is asked, one word a call.
class TranscriptOutput : public AudioOutput {
public:
    std::vector<std::string> calls;
    Voice start(const AudioClip& clip, float volume, bool loop) override {
        calls.push_back("start " + clip.name + " " + std::to_string(int(volume * 100)) +
                        (loop ? " loop" : ""));
        // Voices count up from 1, so the numbers in the transcript follow the order of the starts.
        return ++last_;
    }
    void stop(Voice v) override { calls.push_back("stop " + std::to_string(v)); }
    void setVolume(Voice v, float volume) override {
        calls.push_back("volume " + std::to_string(v) + " " + std::to_string(int(volume * 100)));
    }
    void setPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }

private:
    Voice last_ = 0;
};

TEST_F(AudioSourceTest, AnOutputHearsEveryPlayStopVolumeChangeAndPause) {
    TranscriptOutput out;
    // Attaching an output tells it the current pause state at once, which is the "resume" that
    // opens the expected list.
    world.service<AudioService>().setOutput(&out);
    source.clip = kMusic;
    source.loop = true;
    source.volume = 0.5f;
    source.play();
    source.playOneShot(kShot);
    source.volume = 0.25f;
    world.stepFrame(); // the change reaches both voices by the end of the frame
    world.stepFrame(); // and only once
    source.play();     // cuts the loop short and starts it again
    AudioListener::setPause(true);
    AudioListener::setPause(false);
    // The clip's voice 3 stops before the one-shot's voice 2, which outlived the restart because
    // play() cuts only the clip's own voice.
    source.stop();
    arma.setActive(false); // stopping again: nothing left to stop
    // `out` is a local and is destroyed before the fixture's world, so it is detached first.
    world.service<AudioService>().setOutput(nullptr);
    const std::vector<std::string> expected = {"resume",
                                               "start musica 50 loop",
                                               "start disparo 50",
                                               "volume 1 25",
                                               "volume 2 25",
                                               "stop 1",
                                               "start musica 25 loop",
                                               "pause",
                                               "resume",
                                               "stop 3",
                                               "stop 2"};
    EXPECT_EQ(out.calls, expected);
    EXPECT_EQ(source.history().size(), 3u); // the play record is kept as without an output
}

} // namespace
