/*
 * Drives the shared AudioEngine through its public calls and checks two things: the state its
 * getters report and the log of calls it records. Music has one current track with a stopped,
 * playing or paused state, while effects are told apart by numeric ids. The tests share one engine
 * instance and expect exact ids and log positions, so each relies on starting from a reset engine.
 * Adding, removing or reordering an audio call inside a test shifts the indices checked at its
 * end.
 */
#include "audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"

using engine::AudioCall;
using engine::AudioEngine;
using engine::MusicState;

namespace {

// Keeps just the action names, in order, so a slice of the log can be compared without spelling
// out file, loop flag and id.
std::vector<std::string> actions(const std::vector<AudioCall>& calls) {
    std::vector<std::string> out;
    for (const AudioCall& c : calls) out.push_back(c.action);
    return out;
}

}  // namespace

TEST(AudioEngine, MusicFollowsPlayPauseResumeAndStop) {
    AudioEngine& audio = AudioEngine::getInstance();
    for (const char* file : {"audio/loading.mp3", "audio/city.mp3", "audio/world.mp3", "audio/city.mp3"}) {
        audio.preloadBackgroundMusic(file);
    }
    // The second preload of city.mp3 adds no entry and does not move the first one, though the log
    // still records all four preloads.
    EXPECT_EQ(audio.getPreloadedMusic(),
              (std::vector<std::string>{"audio/loading.mp3", "audio/city.mp3", "audio/world.mp3"}));
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // Pause and resume do nothing to a stopped music.
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    EXPECT_EQ(audio.getMusicState(), MusicState::Stopped);

    audio.playBackgroundMusic("audio/loading.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getCurrentMusic(), "audio/loading.mp3");
    EXPECT_TRUE(audio.isMusicLooping());

    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getMusicState(), MusicState::Paused);
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // Another music replaces it.
    audio.playBackgroundMusic("audio/city.mp3");
    // Played without a stop in between: the new file takes over, and the omitted loop argument
    // clears the looping left by loading.mp3.
    EXPECT_EQ(audio.getCurrentMusic(), "audio/city.mp3");
    EXPECT_FALSE(audio.isMusicLooping());

    audio.stopBackgroundMusic();
    EXPECT_EQ(audio.getMusicState(), MusicState::Stopped);
    EXPECT_EQ(audio.getCurrentMusic(), "");
    EXPECT_EQ(audio.getPreloadedMusic().size(), 3u);  // stop keeps the data

    audio.playBackgroundMusic("audio/world.mp3", true);
    // With true, the stopped track's preloaded data goes as well: world.mp3 leaves the list and
    // the other two stay.
    audio.stopBackgroundMusic(true);
    EXPECT_EQ(audio.getPreloadedMusic(), (std::vector<std::string>{"audio/loading.mp3", "audio/city.mp3"}));

    // An empty name plays nothing.
    audio.playBackgroundMusic("", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    const std::vector<AudioCall> calls = audio.getCalls();
    // Four preloads, pause, resume, play, pause, resume, play, stop, play, stop, play make 14.
    // Calls without effect count too, getters do not.
    ASSERT_EQ(calls.size(), 14u);
    EXPECT_EQ(calls[6], (AudioCall{"playBackgroundMusic", "audio/loading.mp3", true, 0}));
    // Entries 4 and 5, the pause and resume made while nothing was playing.
    EXPECT_EQ(actions({calls.begin() + 4, calls.begin() + 6}),
              (std::vector<std::string>{"pauseBackgroundMusic", "resumeBackgroundMusic"}));
    EXPECT_EQ(calls.back(), (AudioCall{"playBackgroundMusic", "", true, 0}));
}

TEST(AudioEngine, EffectsGetIdsAndOnlyLoopedOnesKeepPlaying) {
    AudioEngine& audio = AudioEngine::getInstance();
    audio.preloadEffect("audio/sound/click.ogg");
    audio.preloadEffect("audio/sound/click.ogg");
    EXPECT_EQ(audio.getPreloadedEffects(), std::vector<std::string>{"audio/sound/click.ogg"});

    const unsigned once = audio.playEffect("audio/sound/click.ogg");
    const unsigned loop = audio.playEffect("audio/sound/rain.ogg", true, 1.5f, -0.5f, 0.25f);
    EXPECT_EQ(once, 1u);
    EXPECT_EQ(loop, 2u);
    // Id 0 means nothing was started. No id is used up: the next real effect below gets 3.
    EXPECT_EQ(audio.playEffect(""), 0u);

    auto playing = audio.getPlayingEffects();
    // The click played without looping, so it is not listed even right after its start; only the
    // looped rain is.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].id, loop);
    EXPECT_EQ(playing[0].file, "audio/sound/rain.ogg");
    EXPECT_FLOAT_EQ(playing[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(playing[0].pan, -0.5f);
    EXPECT_FLOAT_EQ(playing[0].gain, 0.25f);

    audio.pauseAllEffects();
    EXPECT_TRUE(audio.getPlayingEffects()[0].paused);
    audio.resumeAllEffects();
    EXPECT_FALSE(audio.getPlayingEffects()[0].paused);

    audio.stopEffect(once);  // already over: nothing to stop
    audio.stopEffect(12345);
    EXPECT_EQ(audio.getPlayingEffects().size(), 1u);
    audio.stopEffect(loop);
    EXPECT_TRUE(audio.getPlayingEffects().empty());

    const unsigned third = audio.playEffect("audio/sound/rain.ogg", true);
    audio.playEffect("audio/sound/wind.ogg", true);
    EXPECT_EQ(third, 3u);
    audio.stopAllEffects();
    EXPECT_TRUE(audio.getPlayingEffects().empty());

    const std::vector<AudioCall> calls = audio.getCalls();
    EXPECT_EQ(calls[3], (AudioCall{"playEffect", "audio/sound/rain.ogg", true, 2}));
    // Entry 9 is the stop of the rain. Entries 7 and 8 are the two stops that found nothing,
    // logged all the same.
    EXPECT_EQ(calls[9], (AudioCall{"stopEffect", "", false, 2}));
    EXPECT_EQ(calls.back().action, "stopAllEffects");
}

TEST(AudioEngine, TheCallLogStaysBoundedAndResetSilencesEverything) {
    AudioEngine& audio = AudioEngine::getInstance();
    for (std::size_t i = 0; i < AudioEngine::kMaxRecordedCalls + 10; ++i) audio.playEffect("audio/sound/tick.ogg");
    const std::vector<AudioCall> calls = audio.getCalls();
    ASSERT_EQ(calls.size(), AudioEngine::kMaxRecordedCalls);
    // Ids start at 1 and the log drops from the front, so after ten entries too many the first one
    // left is 11.
    EXPECT_EQ(calls.front().id, 11u);  // the oldest ten went
    EXPECT_EQ(calls.back().id, AudioEngine::kMaxRecordedCalls + 10);

    audio.playBackgroundMusic("audio/loading.mp3", true);
    audio.playEffect("audio/sound/rain.ogg", true);
    engine::Engine::reset();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.getCalls().empty());
    EXPECT_TRUE(audio.getPreloadedMusic().empty());
    EXPECT_TRUE(audio.getPreloadedEffects().empty());
    EXPECT_TRUE(audio.getPlayingEffects().empty());
    // The reset restarts the id count too, and the reference taken before it still works.
    EXPECT_EQ(audio.playEffect("audio/sound/tick.ogg"), 1u);
}
