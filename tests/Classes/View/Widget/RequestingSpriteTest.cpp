#include "View/Widget/RequestingSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PoolStage.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Data/GlobalData.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

const char* const kOk = "f18a_request_ok";
const char* const kFail = "f18a_request_error";
const char* const kOkRepost = "f18a_caller_ok";
const char* const kFailRepost = "f18a_caller_error";
const char* const kTimeout = "f18a_caller_timeout";

struct Seen {
    std::string name;
    const void* object;
};

class SpinnerTest : public PoolStage {
protected:
    void SetUp() override {
        PoolStage::SetUp();
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        for (const char* name : {kOkRepost, kFailRepost, kTimeout}) {
            centre().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    seen.push_back({name, object.address()});
                },
                name);
        }
        button = engine::Button::create();
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(engine::Size(200, 80));
        button->setScale(2);
        scene_->addChild(button);
        wait = engine::Node::create();
        wait->setVisible(false);
        scene_->addChild(wait);
    }
    void TearDown() override {
        centre().removeAllObservers(this);
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName("33567.png");
    }

    static engine::NotificationCenter& centre() { return engine::NotificationCenter::getInstance(); }
    void add(engine::Node* host) {
        RequestingSprite::addRequestingSprite(host, kOk, kOkRepost, kFail, kFailRepost, kTimeout, wait);
    }
    // Seconds on the client clock, one frame of a second each.
    static void wait_seconds(int seconds) { frames(seconds, 1.0f); }

    engine::Button* button = nullptr;
    engine::Node* wait = nullptr;
    std::vector<Seen> seen;
};

// The whole life of one request: shown on the dimmed button, then ended by the
// answer, the error or the time-out, the button bright again and the caller's
// name posted once.
TEST_F(SpinnerTest, EachEndRestoresTheControlAndRepostsForTheCaller) {
    int answer = 42;
    struct Case {
        const char* post;  // null: no answer, the clock runs out
        int secondsBefore;
        const char* expected;
        const void* object;
    };
    const Case cases[] = {
        {kOk, 29, kOkRepost, &answer},
        {kFail, 3, kFailRepost, &answer},
        {nullptr, 30, kTimeout, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        seen.clear();
        add(button);
        ASSERT_TRUE(RequestingSprite::hasRequestingSprite(button));
        engine::Node* spinner = button->getChildByTag(RequestingSprite::kTag);
        EXPECT_EQ(spinner->getPosition(), engine::Vec2(100, 40));
        EXPECT_EQ(spinner->getScaleX(), 2);
        EXPECT_EQ(spinner->getLocalZOrder(), 2147473647);
        EXPECT_FALSE(button->isBright());
        EXPECT_TRUE(wait->isVisible());

        wait_seconds(c.post != nullptr ? c.secondsBefore : c.secondsBefore - 1);
        EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button));
        if (c.post != nullptr) {
            centre().postNotification(c.post, &answer);
        } else {
            wait_seconds(1);
        }
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
        EXPECT_TRUE(button->isBright());
        EXPECT_FALSE(wait->isVisible());
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].name, c.expected);
        EXPECT_EQ(seen[0].object, c.object);

        // Ended once: later answers and seconds post nothing more.
        centre().postNotification(kOk, &answer);
        centre().postNotification(kFail, &answer);
        wait_seconds(31);
        EXPECT_EQ(seen.size(), 1u);
    }
}

TEST_F(SpinnerTest, ASecondTapKeepsTheFirstSpinnerAndAnEmptySuccessNamePutsNone) {
    add(button);
    engine::Node* first = button->getChildByTag(RequestingSprite::kTag);
    add(button);
    EXPECT_EQ(button->getChildByTag(RequestingSprite::kTag), first);
    EXPECT_EQ(button->getChildrenCount(), 1u);
    RequestingSprite::removeRequestingSprite(button, wait);

    engine::Node* plain = engine::Node::create();
    scene_->addChild(plain);
    RequestingSprite::addRequestingSprite(plain, "", kOkRepost, kFail, kFailRepost, kTimeout, wait);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(plain));
    RequestingSprite::addRequestingSprite(nullptr, kOk, kOkRepost, kFail, kFailRepost, kTimeout, wait);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(nullptr));
}

TEST_F(SpinnerTest, ClosingTheScreenWhileWaitingPostsNothing) {
    engine::Node* screen = engine::Node::create();
    scene_->addChild(screen);
    engine::Button* inside = engine::Button::create();
    screen->addChild(inside);
    add(inside);
    screen->removeFromParent();
    frames(1);
    int answer = 1;
    centre().postNotification(kOk, &answer);
    centre().postNotification(kFail, &answer);
    wait_seconds(31);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SpinnerTest, RemovingByHandPostsNothingAndLeavesAHostWithoutSpinnerAlone) {
    wait->setVisible(true);
    RequestingSprite::removeRequestingSprite(button, wait);
    EXPECT_TRUE(wait->isVisible());

    add(button);
    RequestingSprite::hideRequestingSprite(button);
    EXPECT_FALSE(button->getChildByTag(RequestingSprite::kTag)->isVisible());
    RequestingSprite::showRequestingSprite(button);
    EXPECT_TRUE(button->getChildByTag(RequestingSprite::kTag)->isVisible());
    RequestingSprite::removeRequestingSprite(button, wait);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    EXPECT_TRUE(button->isBright());
    EXPECT_FALSE(wait->isVisible());
    centre().postNotification(kOk);
    wait_seconds(31);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SpinnerTest, ItTurnsBySettingDegreesEveryStep) {
    GlobalData::purge();  // read again from the fixture's settings
    add(button);
    GlobalData::purge();
    engine::Node* spinner = button->getChildByTag(RequestingSprite::kTag);
    frames(4, 0.03f);
    EXPECT_NEAR(spinner->getRotation(), 48, 0.01);
}

TEST_F(SpinnerTest, WithoutItsPictureNoSpinnerIsPutAndTheButtonStaysBright) {
    engine::SpriteFrameCache::getInstance().removeSpriteFrameByName("33567.png");
    add(button);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    EXPECT_TRUE(button->isBright());
    centre().postNotification(kOk);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
