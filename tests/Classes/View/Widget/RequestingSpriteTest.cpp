#include "View/Widget/RequestingSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "../PoolStage.h"
#include "Constants/ResponseConstants.h"
#include "Logic/ErrorAnswer.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "TransportStandIn.h"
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
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }
    void TearDown() override {
        transportStandIn_.end();
        centre().removeAllObservers(this);
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName("33567.png");
    }

    static engine::NotificationCenter& centre() { return engine::NotificationCenter::getInstance(); }
    static void send(const char* command) { SFSClient::getInstance()->send(SFSExtensionRequest(command, {}, false)); }
    // A spinner over a request of its own; true when it stands.
    bool add(engine::Node* host, const char* command = "f18a") {
        return RequestingSprite::addRequestingSprite(host, kOk, kOkRepost, kFail, kFailRepost, kTimeout, wait,
                                                     [command] { send(command); });
    }
    // Seconds on the client clock, one frame of a second each.
    static void wait_seconds(int seconds) { frames(seconds, 1.0f); }

    engine::Button* button = nullptr;
    engine::Node* wait = nullptr;
    std::vector<Seen> seen;
    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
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

// One request a wait: a second tap sends nothing and keeps the first
// spinner. Without a spinner to show (no host, no success name) the request
// still goes.
TEST_F(SpinnerTest, ASecondTapSendsNothingAndAnEmptySuccessNamePutsNone) {
    EXPECT_TRUE(add(button, "f18a_first"));
    engine::Node* first = button->getChildByTag(RequestingSprite::kTag);
    EXPECT_FALSE(add(button, "f18a_second"));
    EXPECT_EQ(button->getChildByTag(RequestingSprite::kTag), first);
    EXPECT_EQ(button->getChildrenCount(), 1u);
    EXPECT_EQ(transport.sentCommands(), std::vector<std::string>{"f18a_first"});
    RequestingSprite::removeRequestingSprite(button, wait);

    engine::Node* plain = engine::Node::create();
    scene_->addChild(plain);
    const auto sendPlain = [] { send("f18a_plain"); };
    EXPECT_FALSE(
        RequestingSprite::addRequestingSprite(plain, "", kOkRepost, kFail, kFailRepost, kTimeout, wait, sendPlain));
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(plain));
    EXPECT_FALSE(
        RequestingSprite::addRequestingSprite(nullptr, kOk, kOkRepost, kFail, kFailRepost, kTimeout, wait, sendPlain));
    EXPECT_EQ(transport.sentCommands(), (std::vector<std::string>{"f18a_first", "f18a_plain", "f18a_plain"}));
}

// A send that sent nothing (no connection, a check that said no) ends the
// wait at once as its time-out would; only a wait kept for a request that
// goes later stands to its time-out.
TEST_F(SpinnerTest, ASendThatSentNothingEndsTheWaitAtOnceUnlessKept) {
    transport.connected = false;
    EXPECT_FALSE(add(button));
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    EXPECT_TRUE(button->isBright());
    EXPECT_FALSE(wait->isVisible());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, kTimeout);
    EXPECT_TRUE(transport.sent().empty());

    seen.clear();
    EXPECT_TRUE(RequestingSprite::addRequestingSprite(button, kOk, kOkRepost, kFail, kFailRepost, kTimeout, wait,
                                                      nullptr, true));
    wait_seconds(29);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button));
    wait_seconds(1);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, kTimeout);
}

// A response error names its request: only the refusal of what the spinner's
// send sent ends it.
TEST_F(SpinnerTest, OnlyTheRefusalOfItsOwnRequestEndsAResponseErrorWait) {
    const auto refusal = [](const char* answer) {
        return engine::ValueMap{{"response_status", engine::Value(400)},
                                {error_answer::kAnswerCodeKey, engine::Value(answer)}};
    };
    ASSERT_TRUE(RequestingSprite::addRequestingSprite(button, kOk, kOkRepost, LOGIC_ERROR_MESSAGE, kFailRepost,
                                                      kTimeout, wait, [] { send("f18a"); }));
    const engine::ValueMap other = refusal("eother");
    centre().postNotification(LOGIC_ERROR_MESSAGE, &other);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button));
    const engine::ValueMap own = refusal("ef18a");
    centre().postNotification(LOGIC_ERROR_MESSAGE, &own);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, kFailRepost);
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

// A host that leaves the scene while it waits (a table row recycled, a panel
// taken out and put back) comes back bright and without a spinner, so it
// takes a new request at once; the old wait posts nothing.
TEST_F(SpinnerTest, AHostThatLeavesTheSceneComesBackBrightWithoutItsSpinner) {
    ASSERT_TRUE(add(button, "f18a_first"));
    button->retain();
    button->removeFromParent();
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    EXPECT_TRUE(button->isBright());
    EXPECT_FALSE(wait->isVisible());
    scene_->addChild(button);
    button->release();
    frames(1);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    EXPECT_TRUE(add(button, "f18a_again"));
    EXPECT_EQ(transport.sentCommands(), (std::vector<std::string>{"f18a_first", "f18a_again"}));
    centre().postNotification(kOk);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, kOkRepost);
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
