/*
 * Checks the coloured glow along the screen edges that warns of marches: which alarm it starts
 * with, where its four strips lie, how notifications switch it and how it pulses. The starting
 * type comes from the tower entry in the user's tips; later changes come through the notification
 * centre. Type 0 is hidden, 1 is red and 2 is blue. The pulse is checked once by calling update by
 * hand and once through the stage's clock.
 */
#include "View/Widget/Village/SentryTowerAlarmSprite.h"

#include <gtest/gtest.h>

#include <string>

#include "2d/GradientLayer.h"
#include "Data/GameUser.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;

class SentryTowerAlarmSpriteTest : public StageTest {
protected:
    // The tips hang on a shared user object that outlives the test, so a report left there would
    // colour the next alarm.
    void TearDown() override { GameUser::getInstance()->getTips().clear(); }

    // Call it before make, as the tests expect a new alarm to show the report at once.
    static void setTower(const ValueMap& tower) { GameUser::getInstance()->getTips()["tower"] = Value(tower); }
    SentryTowerAlarmSprite* make() {
        SentryTowerAlarmSprite* alarm = SentryTowerAlarmSprite::create();
        scene->addChild(alarm);
        return alarm;
    }
    static void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
    static engine::Color3B colourOf(SentryTowerAlarmSprite* alarm) {
        return alarm->getStrips().front()->getStartColor();
    }
};

TEST_F(SentryTowerAlarmSpriteTest, TheWatchtowerReportInTheTipsChoosesTheStartingGlow) {
    struct Case {
        const char* label;
        bool withTower;
        ValueMap tower;
        int type;
    };
    // Hostile or clashing marches give type 1 whatever the friendly count, as with 1 hostile and 3
    // friendly. Friendly ones count only when the others are zero or absent. A hostile entry
    // holding a map is taken as no marches.
    const Case cases[] = {
        {"no report", false, {}, 0},
        {"clashing marches", true, {{"hostile", Value(0)}, {"clash", Value(2)}}, 1},
        {"hostile marches", true, {{"hostile", Value(1)}, {"friendly", Value(3)}}, 1},
        {"friendly marches only", true, {{"hostile", Value(0)}, {"clash", Value(0)}, {"friendly", Value(1)}}, 2},
        {"a hostile entry that is no plain value", true, {{"hostile", Value(ValueMap{{"n", Value(4)}})}}, 0},
        {"nothing reported", true, {{"hostile", Value(0)}, {"friendly", Value(0)}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the report of the row before, so that a row without a tower really has none.
        GameUser::getInstance()->getTips().clear();
        if (c.withTower) setTower(c.tower);
        SentryTowerAlarmSprite* alarm = make();
        EXPECT_EQ(alarm->getAlarmType(), c.type);
        EXPECT_EQ(alarm->isVisible(), c.type != 0);
        if (c.type == 1) { EXPECT_EQ(colourOf(alarm), engine::Color3B(255, 0, 0)); }
        if (c.type == 2) { EXPECT_EQ(colourOf(alarm), engine::Color3B(0, 0, 255)); }
        alarm->removeFromParent();
    }
}

TEST_F(SentryTowerAlarmSpriteTest, FourStripsFadeFromTheScreenEdgesInward) {
    SentryTowerAlarmSprite* alarm = make();
    EXPECT_EQ(alarm->getContentSize(), engine::Size(640, 1136));
    EXPECT_EQ(alarm->getAnchorPoint(), engine::Vec2(0, 0));
    struct Strip {
        const char* label;
        engine::Vec2 direction;
        engine::Vec2 position;
        engine::Size size;
    };
    // The order matters, as strips are compared by index. Each is 20 thick, so the right one
    // starts at 640 - 20 = 620 and the top one at 1136 - 20 = 1116. The directions point inward,
    // which puts the opaque start at the screen's edge.
    const Strip expected[] = {
        {"left", engine::Vec2(1, 0), engine::Vec2(0, 0), engine::Size(20, 1136)},
        {"right", engine::Vec2(-1, 0), engine::Vec2(620, 0), engine::Size(20, 1136)},
        {"top", engine::Vec2(0, -1), engine::Vec2(0, 1116), engine::Size(640, 20)},
        {"bottom", engine::Vec2(0, 1), engine::Vec2(0, 0), engine::Size(640, 20)},
    };
    ASSERT_EQ(alarm->getStrips().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].label);
        engine::GradientLayer* strip = alarm->getStrips()[i];
        EXPECT_EQ(strip->getParent(), alarm);
        EXPECT_EQ(strip->getVector(), expected[i].direction);
        EXPECT_EQ(strip->getPosition(), expected[i].position);
        EXPECT_EQ(strip->getContentSize(), expected[i].size);
        EXPECT_EQ(strip->getStartOpacity(), 255);
        EXPECT_EQ(strip->getEndOpacity(), 0);
    }
}

TEST_F(SentryTowerAlarmSpriteTest, AnEnemyAlarmKeepsPriorityOverAFriendlyOne) {
    SentryTowerAlarmSprite* alarm = make();
    struct Step {
        const char* notification;
        int type;
        bool visible;
    };
    // The steps run on one alarm and build on each other. A friendly start turns a hidden alarm
    // blue but leaves a running enemy alarm red, and a friendly finish does not end an enemy
    // alarm.
    const Step steps[] = {
        {"ui_new_alarm_friend_started", 2, true},  {"ui_new_alarm_enemy_started", 1, true},
        {"ui_new_alarm_friend_started", 1, true},  {"ui_new_alarm_friend_finished", 1, true},
        {"ui_new_alarm_enemy_finished", 0, false}, {"ui_new_alarm_friend_started", 2, true},
        {"ui_new_alarm_friend_finished", 0, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.notification);
        post(s.notification);
        EXPECT_EQ(alarm->getAlarmType(), s.type);
        EXPECT_EQ(alarm->isVisible(), s.visible);
    }
}

TEST_F(SentryTowerAlarmSpriteTest, TheGlowRisesAndFallsOverThirtyOneTicks) {
    struct Case {
        int phase;
        int opacity;
    };
    // The curve mirrors around its middle: phases 1 and 30 both give 38, and 15 and 16 share the
    // peak of 225.
    for (const Case c : {Case{0, 25}, Case{1, 38}, Case{15, 225}, Case{16, 225}, Case{30, 38}}) {
        EXPECT_EQ(SentryTowerAlarmSprite::pulseOpacity(c.phase), c.opacity) << "phase " << c.phase;
    }

    SentryTowerAlarmSprite* alarm = make();
    // With the scheduled callbacks gone, only the calls to update below move the pulse.
    alarm->unscheduleAllCallbacks();
    // Hidden, nothing pulses.
    alarm->update(0);
    EXPECT_EQ(alarm->getStrips()[0]->getOpacity(), 255);
    post("ui_new_alarm_friend_started");
    // 47 ticks cover one full round of 31 and then climb to phase 15 again, so the wrap is checked
    // too. Tick 0 must show phase 0, which means that the update made while hidden did not count.
    for (int tick = 0; tick < 31 + 16; ++tick) {
        alarm->update(0);
        for (engine::GradientLayer* strip : alarm->getStrips()) {
            ASSERT_EQ(strip->getOpacity(), SentryTowerAlarmSprite::pulseOpacity(tick % 31)) << "tick " << tick;
            ASSERT_EQ(strip->getStartColor(), engine::Color3B(0, 0, 255));
        }
    }
}

TEST_F(SentryTowerAlarmSpriteTest, TheClockDrivesThePulseAndALeavingSpriteStopsListening) {
    SentryTowerAlarmSprite* alarm = make();
    post("ui_new_alarm_enemy_started");
    // Slightly over a thirtieth of a second, so rounding cannot leave the step short of a tick.
    // Two such steps show phases 0 and 1.
    step(1.0f / 30 + 0.001f);
    EXPECT_EQ(alarm->getStrips()[1]->getOpacity(), 25);
    step(1.0f / 30 + 0.001f);
    EXPECT_EQ(alarm->getStrips()[1]->getOpacity(), 38);

    // No EXPECT follows, as the check is that the posts below return without running into a sprite
    // that is gone. Do not use the pointer after this.
    alarm->removeFromParent();
    step(1.0f / 60);
    // Gone with its observers: these reach nothing.
    post("ui_new_alarm_enemy_started");
    post("ui_new_alarm_friend_finished");
}

}  // namespace
