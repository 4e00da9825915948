#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "Controller/AudioController.h"
#include "Data/LocalDataManager.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"

namespace {

const char* const kSounds = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="sound_des">
    <row id="501" key="loud" res="build_complete" priority="5" duration="1000"/>
    <row id="502" key="quiet" res="all_button" priority="1" duration="0"/>
    <row id="503" key="equal" res="gem_install" priority="5" duration="0"/>
  </table>
</database>)";

class AudioControllerEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(4'000'000'000'000);
        ASSERT_TRUE(database.write(kSounds));
        ConfigManager::getInstance()->loadConfig();
        LocalDataManager::getInstance()->setUserMusicEffectOn(true);
        audio = AudioController::getInstance();
        // Whatever played before lies far in the past.
        engine::Clock::advance(3'600'000);
    }

    static std::vector<std::string> played() {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : engine::AudioEngine::getInstance().getCalls()) {
            if (call.action == "playEffect") files.push_back(call.file);
        }
        return files;
    }
    static void wait(int64_t ms) { engine::Clock::advance(ms); }

    TableDatabaseFile database;
    AudioController* audio = nullptr;
};

TEST_F(AudioControllerEffectTest, RunningEffectBlocksLowerPrioritiesForItsDuration) {
    audio->triggerClientAudioEffect(501);
    wait(500);
    audio->triggerClientAudioEffect(502);  // lower, still running: ignored
    audio->triggerClientAudioEffect(503);  // equal priority interrupts
    EXPECT_EQ(played(), (std::vector<std::string>{"audio/sound/build_complete.ogg", "audio/sound/gem_install.ogg"}));
    EXPECT_EQ(audio->getLastEffectId(), 503);

    engine::AudioEngine::getInstance().clearCalls();
    audio->triggerClientAudioEffect(501);
    wait(1000);
    audio->triggerClientAudioEffect(502);  // the loud one's time is over
    EXPECT_EQ(played(), (std::vector<std::string>{"audio/sound/build_complete.ogg", "audio/sound/all_button.ogg"}));
}

TEST_F(AudioControllerEffectTest, MutedEffectStillBlocksAndUnknownIdsPlayNothing) {
    LocalDataManager::getInstance()->setUserMusicEffectOn(false);
    audio->triggerClientAudioEffect(501);
    LocalDataManager::getInstance()->setUserMusicEffectOn(true);
    audio->triggerClientAudioEffect(502);
    audio->triggerClientAudioEffect(777);
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(audio->getLastEffectId(), 501);
}

}  // namespace
