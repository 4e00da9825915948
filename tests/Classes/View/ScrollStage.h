#pragma once
// The touch-chain stage with the click sound in the sound table, touches made
// by hand for the phases a gesture cannot reach, and a plain row widget.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Config/TableDatabaseFile.h"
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

// A plain widget of the given height, anchored at its lower-left corner.
inline engine::Widget* row(float width, float height) {
    engine::Widget* widget = engine::Widget::create();
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setContentSize(engine::Size(width, height));
    return widget;
}

}  // namespace scroll_test
