#pragma once
// The touch-chain stage with the click sound in the sound table, touches made
// by hand for the phases a gesture cannot reach, and a plain row widget.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Config/TableDatabaseFile.h"
#include "AudioPreload.h"
#include "Config/ConfigManager.h"
#include "Data/LocalDataManager.h"
#include "TouchChainStage.h"
#include "audio/AudioEngine.h"
#include "core/Touch.h"
#include "ui/Widget.h"

namespace scroll_test {

const char* const kSounds = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="sound_des">
    <row id="35074" key="click" res="all_button" priority="1" duration="0"/>
  </table>
</database>)";

class ScrollStage : public chain_test::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        ASSERT_TRUE(database.write(kSounds));
        ConfigManager::getInstance()->loadConfig();
        preloadAllAudio();
        LocalDataManager::getInstance()->setUserMusicEffectOn(true);
        engine::AudioEngine::getInstance().clearCalls();
    }
    void TearDown() override {
        for (engine::Touch* touch : touches_) touch->release();
        Stage::TearDown();
    }

    static int clickSounds() {
        int count = 0;
        for (const engine::AudioCall& call : engine::AudioEngine::getInstance().getCalls()) {
            if (call.action == "playEffect" && call.file == "audio/sound/all_button.ogg") ++count;
        }
        return count;
    }

    // One touch at a design point, for direct calls of a phase.
    TouchChainNode::Touches touchAt(float x, float y) {
        auto* touch = new engine::Touch();
        touch->setTouchInfo(0, engine::Vec2(x, y), engine::Vec2(x, chain_test::kViewHeight - y));
        touches_.push_back(touch);
        return {touch};
    }

    void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) director().step(dt);
    }

    TableDatabaseFile database;

private:
    std::vector<engine::Touch*> touches_;
};

// What a list answers the tutorial: whether the running step concerns it,
// whether it is the step's own screen, whether a touch is on the step's
// button; and whether its onClick handles a tap.
struct GuideAnswers {
    bool inGuide = false;
    bool guide = false;
    bool onButton = false;
    bool handles = true;
};

// The tutorial's outcome of one release on a list.
struct TutorialTapCase {
    GuideAnswers answers;
    bool result;       // the list keeps the release
    int clicks;        // onClick calls
    int forceUpdates;  // the tutorial moved on
    int goToEnds;      // the step's go-to ended
};

// Outside a guide step a tap is the screen's; on the step's button the tap
// is the screen's and a handled one moves the tutorial on; elsewhere no tap,
// and a screen that is not the step's own ends the go-to.
inline const std::vector<TutorialTapCase>& tutorialTapCases() {
    static const std::vector<TutorialTapCase> cases = {
        {{false, false, false, true}, true, 1, 0, 0},  {{false, false, false, false}, false, 1, 0, 0},
        {{true, false, true, true}, true, 1, 1, 0},    {{true, false, true, false}, true, 1, 0, 0},
        {{true, false, false, true}, false, 0, 0, 1},  {{true, true, false, true}, false, 0, 0, 0},
    };
    return cases;
}

// A plain widget of the given height, anchored at its lower-left corner.
inline engine::Widget* row(float width, float height) {
    engine::Widget* widget = engine::Widget::create();
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setContentSize(engine::Size(width, height));
    return widget;
}

}  // namespace scroll_test
