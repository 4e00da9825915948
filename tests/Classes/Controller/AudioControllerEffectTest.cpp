// The audio controller: the preload during loading, the priority rule, the
// sounds of server results and buildings, and the music of the main scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Config/TableDatabaseFile.h"
#include "../View/MainScene/MainSceneStage.h"
#include "AudioPreload.h"
#include "Config/ConfigManager.h"
#include "Controller/AudioController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Director.h"

namespace {

// Supplies the sound table of the effect cases. Sound 501 has priority 5 and runs 2000 ms; 502
// ranks below it and 503 equals it, and each has its own file, so a recorded call tells which one
// played. Row 35008 is the sound that unlisted result names fall back to, which lets the sound
// event case play something. An id without a row, such as 777, is unknown.
const char* const kSounds = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="sound_des">
    <row id="501" key="loud" res="build_complete" priority="5" duration="2000"/>
    <row id="502" key="quiet" res="all_button" priority="3" duration="0"/>
    <row id="503" key="equal" res="gem_install" priority="5" duration="0"/>
    <row id="35008" key="result" res="report_normal" priority="1" duration="0"/>
  </table>
</database>)";

// Picks the files of one kind of call out of the engine's record, in call order and with repeats
// kept. The record grows until clearCalls, so a case that cares about one step clears it just
// before.
std::vector<std::string> callsOf(const std::string& action) {
    std::vector<std::string> files;
    for (const engine::AudioCall& call : engine::AudioEngine::getInstance().getCalls()) {
        if (call.action == action) files.push_back(call.file);
    }
    return files;
}

// Gives each case a written sound table, a clock that moves only on request and a count of the
// finished notices. Preloading advances through pass(), running effects through wait(), and the
// outcome is read from the engine's recorded calls and the controller's last effect id.
class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Durations are compared to the millisecond below, so real time must not run during a
        // case.
        engine::Clock::useManualClock(4'000'000'000'000);
        // The table has to be written before loadConfig reads the configuration.
        ASSERT_TRUE(database.write(kSounds));
        ConfigManager::getInstance()->loadConfig();
        // The setting is kept in a singleton, so it is set outright rather than assumed.
        LocalDataManager::getInstance()->setUserMusicEffectOn(true);
        audio = AudioController::getInstance();
        // The fixture itself is the observer key, which is what TearDown removes by.
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice&) { ++finished; }, "ui_audio_loading_finished");
    }
    // The observer's lambda holds this fixture; left registered, it would be called after the
    // fixture is gone.
    void TearDown() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }

    static std::vector<std::string> played() { return callsOf("playEffect"); }
    static void wait(int64_t ms) { engine::Clock::advance(ms); }
    // One pass of the GL thread's queue and the UI notification queue.
    static void pass() {
        // The scheduler runs first, so a notice queued by the preload step is delivered in the
        // same pass. With the order turned round, the finish would arrive one pass late.
        engine::Director::getInstance().getScheduler().update(0);
        MTNotificationQueue::getInstance()->postUINotifications(0);
    }

    TableDatabaseFile database;
    AudioController* audio = nullptr;
    // A count, not a flag, so that a second announcement can be told from the first.
    int finished = 0;
};

// The start notice only arranges the preload; the files are then loaded in passes, and effects are
// refused until the last one is through.
TEST_F(AudioControllerTest, EffectsArePreloadedFivePerPassWhileLoadingWaits) {
    EXPECT_EQ(audio->getAudioTotal(), 52);
    EXPECT_EQ(audio->getAudioCount(), 0);
    engine::NotificationCenter::getInstance().postNotification("ui_loading_init_started");
    EXPECT_EQ(audio->getAudioCount(), 0) << "the preload waits for the GL thread's queue";
    std::vector<int> counts;
    // Eleven passes are needed; the bound of 12 ends the loop if the finish never comes.
    for (int i = 0; i < 12 && finished == 0; ++i) {
        // Asks for an effect before each pass; the checks after the loop show that none was played
        // or remembered.
        audio->triggerClientAudioEffect(502);
        pass();
        counts.push_back(audio->getAudioCount());
    }
    // 52 files at five a pass make ten full passes up to 50 and a last one of two. The finish
    // arrives in that same pass, or the loop would have added another 52.
    EXPECT_EQ(counts, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 52}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(audio->getLastEffectId(), 0) << "no effect while preloading";
    EXPECT_TRUE(played().empty());
    const std::vector<std::string> files = callsOf("preloadEffect");
    // The size is asserted first because the checks below index into the list.
    ASSERT_EQ(files.size(), 52u);
    EXPECT_EQ(files.front(), "audio/sound/all_button.ogg");
    EXPECT_EQ(files[26], "audio/sound/destroy_start.ogg");
    EXPECT_EQ(files.back(), "audio/sound/trap_start.ogg");

    // The same request now plays, so it was the preload that held it back and not the sound table.
    audio->triggerClientAudioEffect(502);
    EXPECT_EQ(played(), (std::vector<std::string>{"audio/sound/all_button.ogg"}));
}

// What a second start does depends on how far the first came: an unfinished preload begins again
// from 0, a finished one keeps its count and is only announced again.
TEST_F(AudioControllerTest, ALoadingStartRestartsAnUnfinishedPreloadAndOnlyAnnouncesAFinishedOne) {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification("ui_loading_init_started");
    for (int i = 0; i < 6; ++i) pass();
    ASSERT_EQ(audio->getAudioCount(), 30);
    // Clears the first run's calls, so that the front of the list below is the first file of the
    // restart.
    engine::AudioEngine::getInstance().clearCalls();
    centre.postNotification("ui_loading_init_started");
    EXPECT_EQ(audio->getAudioCount(), 0);
    pass();
    // If the first run went on beside the second, this pass would load ten.
    EXPECT_EQ(audio->getAudioCount(), 5) << "still one pass of five at a time";
    EXPECT_EQ(callsOf("preloadEffect").front(), "audio/sound/all_button.ogg");
    // 47 files remain, which takes ten passes; the bound of 20 only keeps a failure from looping
    // on.
    for (int i = 0; i < 20 && finished == 0; ++i) pass();
    ASSERT_EQ(finished, 1);

    engine::AudioEngine::getInstance().clearCalls();
    centre.postNotification("ui_loading_init_started");
    EXPECT_EQ(audio->getAudioCount(), 52);
    pass();
    EXPECT_EQ(finished, 2) << "announced through the UI queue";
    EXPECT_TRUE(callsOf("preloadEffect").empty());
}

// An effect is refused only while the last one is within its duration and has a higher priority.
// Equal priority cuts in at once, and from the exact end of the duration a lower one plays too.
TEST_F(AudioControllerTest, ARunningEffectBlocksLowerPrioritiesUntilItsDurationEnds) {
    // Effects are refused until the preload is over, so it is run through first.
    preloadAllAudio();
    struct Case {
        int64_t after;
        int sound;
        bool plays;
    };
    const Case cases[] = {
        {1500, 502, false},  // lower, still running
        {1500, 503, true},   // equal priority interrupts
        {1999, 502, false},  // one millisecond before the end
        {2000, 502, true},   // the duration is over
    };
    for (const Case& c : cases) {
        // An hour is far beyond the 2000 ms duration, so nothing from the row before is still
        // running when 501 starts.
        wait(3'600'000);
        audio->triggerClientAudioEffect(501);
        wait(c.after);
        // Cleared after 501 has played, so that only the second request can fill the list.
        engine::AudioEngine::getInstance().clearCalls();
        audio->triggerClientAudioEffect(c.sound);
        EXPECT_EQ(!played().empty(), c.plays) << c.after << " ms, sound " << c.sound;
        // A refused sound must not replace the remembered one, or it would take over the blocking
        // with its own priority and duration.
        EXPECT_EQ(audio->getLastEffectId(), c.plays ? c.sound : 501);
    }
}

// A running effect is timed apart from the game's estimate of server time, so moving that estimate
// while it plays must change nothing.
TEST_F(AudioControllerTest, AMoveOfTheGamesClockNeitherEndsNorStretchesARunningEffect) {
    preloadAllAudio();
    GameUser* user = GameUser::getInstance();
    // Kept so that the shared user gets its own offset back at the end.
    const int64_t diff = user->getTimeDiff();
    struct Case {
        int64_t moved;  // the estimate moved by a stamp while the effect runs
        int64_t after;
        bool plays;
    };
    // Were the moved time used, 1500 ms plus a day would look long over, and 2000 ms less 3000
    // would come to -1000 and look still running. The expected values are the opposite in both
    // cases.
    const Case cases[] = {
        {86'400'000, 1500, false},   // a day ahead: still running
        {-86'400'000, 2000, true},   // a day behind: its duration is over all the same
        {-3'000, 2000, true},
    };
    for (const Case& c : cases) {
        wait(3'600'000);
        // Each row starts its effect from the same offset, and the move comes only after that
        // start.
        user->setTimeDiff(diff);
        audio->triggerClientAudioEffect(501);
        user->setTimeDiff(diff + c.moved);
        wait(c.after);
        engine::AudioEngine::getInstance().clearCalls();
        audio->triggerClientAudioEffect(502);
        EXPECT_EQ(!played().empty(), c.plays) << c.moved << " ms moved, " << c.after << " ms after";
    }
    user->setTimeDiff(diff);
}

TEST_F(AudioControllerTest, AMutedEffectStillBlocksAndUnknownIdsPlayNothing) {
    preloadAllAudio();
    LocalDataManager::getInstance()->setUserMusicEffectOn(false);
    // Muted, 501 makes no call to the engine but still becomes the last effect. The clock stands
    // still here, so it goes on blocking 502 after the setting is back on.
    audio->triggerClientAudioEffect(501);
    LocalDataManager::getInstance()->setUserMusicEffectOn(true);
    audio->triggerClientAudioEffect(502);
    // 777 has no row in the table, so it neither plays nor replaces the remembered 501.
    audio->triggerClientAudioEffect(777);
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(audio->getLastEffectId(), 501);
}

// The lookup is static and only returns an id, so neither a preload nor rows for these sounds are
// needed. A result of 0 means no sound.
TEST_F(AudioControllerTest, ResultNamesGiveTheirSounds) {
    // The march and battle rows compare their uid with this id. The number 88 must match as well
    // as the text, while 89 and 5 must not.
    GameUser::getInstance()->setId("88");
    // The two buildings share type and level and differ in status: 90007 with status 1 gives a
    // sound, 90008 with status 0 gives none.
    BuildingDataManager::getInstance()->addBuilding(
        engine::ValueMap{{"id", 90007}, {"itemid", 100400}, {"level", 2}, {"status", 1}});
    BuildingDataManager::getInstance()->addBuilding(
        engine::ValueMap{{"id", 90008}, {"itemid", 100400}, {"level", 2}, {"status", 0}});
    using engine::Value;
    using engine::ValueMap;
    // A null value, for the names whose sound does not depend on the data.
    const Value none;
    struct Case {
        const char* name;
        Value data;
        int sound;
    };
    // Where the data matters, data of the wrong shape gives 0 and not the fallback: a plain 3 in
    // place of a map, a march_type that is a list, a forge result without its queue. A forge queue
    // holding boost_info is silent too. Only a name that is not listed falls back to 35008.
    const Case cases[] = {
        {"building_ui_upgrade_ok", Value(ValueMap{{"id", 90007}}), 35012},
        {"building_ui_construction_ok", Value(ValueMap{{"id", 90008}}), 0},  // status 0
        {"building_ui_construction_ok", Value(ValueMap{{"id", 90099}}), 0},
        {"building_ui_upgrade_ok", Value(3), 0},
        {"building_ui_free_ok_info", none, 35013},
        {"ui_research_ok", none, 35016},
        {"ui_research_complete_ok", none, 35017},
        {"ui_recover_ok", none, 35018},
        {"ui_recover_immediate_ok", none, 35019},
        {"ui_trap_ok", none, 35020},
        {"ui_trap_immediate_ok", none, 35021},
        {"building_ui_remove_ok", none, 35014},
        {"building_ui_burn_up_ok", none, 35015},
        {"ui_mail_delete", none, 35022},
        {"ui_write_alliance_comment_ok", none, 35023},
        {"ui_message_sent", none, 35024},
        {"ui_march_ok", Value(ValueMap{{"march_type", 3}}), 35026},
        {"ui_march_ok", Value(ValueMap{{"march_type", 1}}), 35025},
        {"ui_march_ok", Value(ValueMap{{"march_type", Value(engine::ValueVector{Value(3)})}}), 0},
        {"ui_march_ok", Value(ValueMap{}), 0},
        {"ui_scount_ok", none, 35028},
        {"ui_march_queues_updated", Value(ValueMap{{"uid", "88"}, {"march_type", 0}}), 35008},
        {"ui_march_queues_updated", Value(ValueMap{{"uid", 88}, {"march_type", 0}}), 35008},
        {"ui_march_queues_updated", Value(ValueMap{{"uid", "88"}, {"march_type", 1}}), 0},
        {"ui_march_queues_updated", Value(ValueMap{{"uid", "89"}, {"march_type", 0}}), 0},
        {"world_push_battle_animation", Value(ValueMap{{"uid", "88"}}), 35027},
        {"world_push_battle_animation", Value(ValueMap{{"uid", "5"}}), 0},
        {"world_move_city_ok", none, 35029},
        {"ui_equipment_put_off_ok", none, 35033},
        {"ui_equipment_gem_composed_ok", none, 35036},
        {"ui_equipment_forge_ok", Value(ValueMap{{"equipment_forge_queue", Value(ValueMap{{"id", 1}})}}), 35034},
        {"ui_equipment_forge_ok",
         Value(ValueMap{{"equipment_forge_queue", Value(ValueMap{{"boost_info", Value(ValueMap{})}})}}), 0},
        {"ui_equipment_forge_ok", Value(ValueMap{}), 0},
        {"ui_equipment_forge_immediate_ok", none, 35035},
        {"ui_exchange_sound", none, 35038},
        {"ui_new_mail_pushed", none, 35037},
        {"ui_learn_skill_point_ok", none, 35039},
        {"ui_do_alliance_help_ok", none, 35040},
        {"building_ui_capture_released", none, 35043},
        {"ui_tick_task_refreshed", none, 35045},
        {"ui_use_item_ok", none, 35046},
        {"ui_alliance_create_succeeded", none, 35049},
        {"ui_mail_attachment_reward_update", none, 35010},
        {"ui_alliance_gift_reward_ok", none, 35009},
        {"anything_else", none, 35008},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AudioController::soundOfResult(c.name, c.data), c.sound) << c.name;
    }
}

// The event is dropped, not stored, when it comes before the end of the preload or lacks its data.
TEST_F(AudioControllerTest, TheSoundEventPlaysOnlyOnceThePreloadIsOverAndOnlyWithNameAndData) {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    engine::ValueMap event{{"name", "anything_else"}, {"data", engine::ValueMap{}}};
    centre.postNotification("ui_sound_event", &event);
    EXPECT_EQ(audio->getLastEffectId(), 0);
    preloadAllAudio();
    engine::ValueMap noData{{"name", "anything_else"}};
    // The name alone would give a sound, yet without the data key nothing plays; the empty map in
    // the first event is enough.
    centre.postNotification("ui_sound_event", &noData);
    EXPECT_EQ(audio->getLastEffectId(), 0);
    centre.postNotification("ui_sound_event", &event);
    // Exactly one entry shows that neither earlier event was played late. The unlisted name leads
    // to 35008, whose row names report_normal.
    EXPECT_EQ(played(), (std::vector<std::string>{"audio/sound/report_normal.ogg"}));
}

TEST_F(AudioControllerTest, BuildingTypesGiveTheirSounds) {
    // The last three types have no sound of their own and give 0.
    const std::vector<std::pair<int, int>> cases{{100000, 35055}, {100400, 35059}, {100800, 35060},
                                                 {101700, 35069}, {102000, 35072}, {102500, 35073},
                                                 {102800, 0},     {102900, 0},     {100500, 0}};
    for (const auto& [type, sound] : cases) EXPECT_EQ(AudioController::soundOfBuilding(type), sound) << type;
}

}  // namespace

namespace scene_test {
namespace {

// Runs the music cases on a real main scene. The controller picks the track from the scene's mode
// on a timer, and the cases step that timer and read the engine's current track and state.
class AudioMusicTest : public SceneStage {
protected:
    void SetUp() override {
        LocalDataManager::getInstance()->setUserMusicOn(true);
        // Called only to make the controller, before the base setup brings up the scene it
        // follows.
        AudioController::getInstance();
        SceneStage::SetUp();
    }
    // Ten ticks of the music timer: one working tick.
    static void second() { step(0.1f, 10); }
    static std::string track() { return engine::AudioEngine::getInstance().getCurrentMusic(); }
    static engine::MusicState state() { return engine::AudioEngine::getInstance().getMusicState(); }
};

TEST_F(AudioMusicTest, TheMusicFollowsTheSceneAndTheSetting) {
    AudioController* audio = AudioController::getInstance();
    // A single tick is enough at the start, since the first one already works.
    step(0.1f);
    EXPECT_EQ(track(), "audio/city.mp3");
    EXPECT_TRUE(engine::AudioEngine::getInstance().isMusicLooping());

    scene->setSceneMode(MainScene::World);
    step(0.1f, 5);
    EXPECT_EQ(track(), "audio/city.mp3") << "only every tenth tick works";
    // Ten ticks in a row hold one working tick wherever the count stands.
    second();
    EXPECT_EQ(track(), "audio/world.mp3");
    EXPECT_EQ(audio->getCurrentTrack(), "audio/world.mp3");
    scene->setSceneMode(MainScene::KingdomMap);
    engine::AudioEngine::getInstance().clearCalls();
    // The kingdom map shares the world's track, so a working tick must leave the music alone and
    // not start it over.
    second();
    EXPECT_TRUE(callsOf("playBackgroundMusic").empty()) << "the same track plays on";

    LocalDataManager::getInstance()->setUserMusicOn(false);
    second();
    EXPECT_EQ(state(), engine::MusicState::Paused);
    // A reset while the setting is off must not bring the music back.
    audio->resetMusic();
    EXPECT_EQ(state(), engine::MusicState::Paused);

    LocalDataManager::getInstance()->setUserMusicOn(true);
    scene->setSceneMode(MainScene::City);
    // The reset acts at once, without waiting for a working tick.
    audio->resetMusic();
    EXPECT_EQ(track(), "audio/city.mp3");
    EXPECT_EQ(state(), engine::MusicState::Playing);
    EXPECT_EQ(audio->getCurrentTrack(), "audio/world.mp3") << "the reset keeps the remembered track";
}

// Leaving the main scene clears the remembered track and ends the following, but leaves the
// engine's music playing.
TEST_F(AudioMusicTest, TheMusicTickStopsWhenTheMainSceneGoes) {
    step(0.1f);
    ASSERT_EQ(track(), "audio/city.mp3");
    engine::NotificationCenter::getInstance().postNotification("app_did_exit_main_scene");
    EXPECT_TRUE(AudioController::getInstance()->getCurrentTrack().empty());
    scene->setSceneMode(MainScene::World);
    // Ten ticks in world mode would otherwise switch to the world track, as the case above shows.
    second();
    EXPECT_EQ(track(), "audio/city.mp3") << "the music is not stopped, only no longer followed";
}

}  // namespace
}  // namespace scene_test
