// The one wait of a screen for its answer: what it sends, how it ends and
// what it shows meanwhile.
#include "View/RequestWait.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Constants/NetworkConstants.h"
#include "Constants/ResponseConstants.h"
#include "../Plugin/RecordingPlatformClient.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "PoolStage.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Logic/ErrorAnswer.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "TransportStandIn.h"

namespace {

using End = RequestWait::End;

engine::ValueMap refusalOf(const char* answer) {
    return {{"response_status", engine::Value(400)}, {error_answer::kAnswerCodeKey, engine::Value(answer)}};
}

class RequestWaitTest : public PoolStage {
protected:
    void SetUp() override {
        PoolStage::SetUp();
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), RequestWait::kFrame);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        button = engine::Button::create();
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(engine::Size(200, 80));
        button->setScale(2);
        scene_->addChild(button);
    }
    void TearDown() override {
        transportStandIn_.end();
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(RequestWait::kFrame);
    }

    static void send(const char* command) { SFSClient::getInstance()->send(SFSExtensionRequest(command, {}, false)); }
    static engine::NotificationCenter& centre() { return engine::NotificationCenter::getInstance(); }
    std::size_t sentCount() { return transport.sent().size(); }

    RecordingPlatformClient transport;
    engine::Button* button = nullptr;
    TransportStandIn transportStandIn_;
};

// Each way a wait ends: the spinner goes, onEnd runs once with the reason,
// and a new start sends again.
TEST_F(RequestWaitTest, EndsOnItsAnswerItsOwnRefusalOrItsTimeOut) {
    struct Case {
        const char* label;
        int secondsBefore;
        std::function<void(RequestWait&)> end;  // null: the time-out
        End expected;
    };
    const engine::ValueMap own = refusalOf("egai");
    const std::vector<Case> cases = {
        {"answer", 29, [](RequestWait& w) { w.answered(); }, End::Answered},
        {"refusal", 10, [&own](RequestWait& w) { EXPECT_TRUE(w.refusedBy(&own)); }, End::Refused},
        {"time-out", 30, nullptr, End::TimedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A connection of its own: the last case's requests await no answer on it.
        SFSClient::getInstance()->disconnect();
        RequestWait wait(RequestWait::Spinner::Centred);
        std::vector<End> ends;
        wait.setOnEnd([&ends](End end) { ends.push_back(end); });
        const std::size_t before = sentCount();
        ASSERT_TRUE(wait.start(button, [] { send("gai"); }));
        EXPECT_EQ(sentCount(), before + 1);
        ASSERT_NE(wait.getSpinner(), nullptr);
        EXPECT_EQ(wait.getSpinner()->getParent(), button);
        EXPECT_EQ(wait.getSpinner()->getScaleX(), 2);

        // One request at a time: a start while waiting sends nothing.
        EXPECT_FALSE(wait.start(button, [] { send("gai"); }));
        EXPECT_EQ(sentCount(), before + 1);

        // Another request's refusal leaves it standing.
        const engine::ValueMap other = refusalOf("egaml");
        EXPECT_FALSE(wait.refusedBy(&other));
        frames(c.end ? c.secondsBefore : c.secondsBefore - 1, 1.0f);
        EXPECT_TRUE(wait.isWaiting());
        if (c.end) {
            c.end(wait);
        } else {
            frames(1, 1.0f);
        }
        EXPECT_FALSE(wait.isWaiting());
        EXPECT_EQ(wait.getSpinner(), nullptr);
        EXPECT_EQ(button->getChildrenCount(), 0u);
        EXPECT_EQ(ends, std::vector<End>{c.expected});
        frames(40, 1.0f);
        EXPECT_EQ(ends.size(), 1u);
        EXPECT_TRUE(wait.start(button, [] { send("gai"); }));
        EXPECT_EQ(sentCount(), before + 2);
    }
}

// The time-out is on the client's steady clock: a pause of the frames (one
// long frame after the clock moved) ends it on the next frame, and a change of
// the device's time of day neither stretches nor cuts it.
TEST_F(RequestWaitTest, TimesOutOnTheSteadyClockNotOnFrameSumsNorTheTimeOfDay) {
    constexpr int64_t kHourMs = 3600 * 1000;
    struct Case {
        const char* label;
        std::function<void()> meanwhile;
        int secondsLeft;  // one-second frames until it ends; 0: the next frame
    };
    const std::vector<Case> cases = {
        {"a pause of the frames", [] { engine::Clock::advance(RequestWait::kTimeoutMs); }, 0},
        {"the device's clock set back an hour",
         [] { engine::Clock::setMillis(engine::Clock::nowMillis() - kHourMs); }, 30},
        {"the device's clock set forward an hour",
         [] { engine::Clock::setMillis(engine::Clock::nowMillis() + kHourMs); }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RequestWait wait;
        ASSERT_TRUE(wait.start(nullptr, [] { send("gai"); }));
        c.meanwhile();
        if (c.secondsLeft > 0) {
            frames(c.secondsLeft - 1, 1.0f);
            EXPECT_TRUE(wait.isWaiting());
        }
        frames(1, c.secondsLeft > 0 ? 1.0f : 0.0f);
        EXPECT_FALSE(wait.isWaiting());
    }
}

TEST_F(RequestWaitTest, ARequestRefusedBeforeItWentEndsAtOnceUnlessTheWaitKeepsItsSpinner) {
    RequestWait wait(RequestWait::Spinner::Centred);
    std::vector<End> ends;
    wait.setOnEnd([&ends](End end) { ends.push_back(end); });
    EXPECT_FALSE(wait.start(button, [] {}));
    EXPECT_FALSE(wait.isWaiting());
    EXPECT_EQ(button->getChildrenCount(), 0u);
    EXPECT_EQ(ends, std::vector<End>{End::NotSent});

    // Without a connection the request is dropped, not sent.
    transport.connected = false;
    EXPECT_FALSE(wait.start(button, [] { send("gai"); }));

    RequestWait kept(RequestWait::Spinner::Centred);
    kept.keepWhenNothingSent(true);
    EXPECT_TRUE(kept.start(button, [] {}));
    EXPECT_NE(kept.getSpinner(), nullptr);
    frames(RequestWait::kTimeoutMs / 1000, 1.0f);
    EXPECT_FALSE(kept.isWaiting());
}

// A wait ends with the connection its request went on, whether the transport
// reports the loss or only a new connection, and takes a start again; one
// whose request is still queued for the next connection stands, and so does a
// wait that is over when the connection ends.
TEST_F(RequestWaitTest, AWaitEndsWithTheConnectionItsRequestWentOn) {
    struct Case {
        const char* label;
        bool queued;  // the request waits in the batch, not sent yet
        const char* event;
        End expected;  // Cancelled: it stands
    };
    const std::vector<Case> cases = {
        {"the loss", false, SFS_INTERNAL_CONNECT_LOST, End::ConnectionEnded},
        {"a new connection", false, SFS_INTERNAL_CONNECT_SUCCESS, End::ConnectionEnded},
        {"still queued", true, SFS_INTERNAL_CONNECT_LOST, End::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        transport.connected = true;
        transport.user = true;
        RequestWait wait(RequestWait::Spinner::Centred);
        std::vector<End> ends;
        wait.setOnEnd([&ends](End end) { ends.push_back(end); });
        const bool queued = c.queued;
        const auto send = [queued] { SFSClient::getInstance()->send(SFSExtensionRequest("gai", {}, queued)); };
        ASSERT_TRUE(wait.start(button, send));
        frames(1);
        transport.report(c.event, std::string(c.event) == SFS_INTERNAL_CONNECT_SUCCESS);
        frames(1);
        if (c.expected == End::Cancelled) {
            EXPECT_TRUE(wait.isWaiting());
            EXPECT_NE(wait.getSpinner(), nullptr);
            wait.cancel();
        } else {
            EXPECT_FALSE(wait.isWaiting());
            EXPECT_EQ(wait.getSpinner(), nullptr);
        }
        EXPECT_EQ(ends, std::vector<End>{c.expected});
        // What is still queued goes on the next connection.
        transport.connected = true;
        transport.user = true;
        SFSClient::getInstance()->batchSend(true);
        // The next connection: the wait starts again, and the end of that
        // connection after its answer changes nothing.
        ASSERT_TRUE(wait.start(button, send));
        EXPECT_TRUE(wait.isWaiting());
        wait.answered();
        transport.report(SFS_INTERNAL_CONNECT_LOST, false);
        frames(1);
        EXPECT_EQ(ends, (std::vector<End>{c.expected, End::Answered}));
    }
}

// Names the wait observes itself: an answer name, a refusal name of its own,
// and the response errors only for its own request.
TEST_F(RequestWaitTest, ObservedNamesEndItOnlyWhileItWaits) {
    RequestWait wait;
    std::vector<End> ends;
    wait.setOnEnd([&ends](End end) { ends.push_back(end); });
    wait.endOn({"f18a_list_ok"}, {"f18a_list_error", LOGIC_ERROR_MESSAGE});

    centre().postNotification("f18a_list_ok");
    EXPECT_TRUE(ends.empty());

    ASSERT_TRUE(wait.start(nullptr, [] { send("gal"); }));
    engine::ValueMap other = refusalOf("egai");
    centre().postNotification(LOGIC_ERROR_MESSAGE, &other);
    EXPECT_TRUE(wait.isWaiting());
    engine::ValueMap own = refusalOf("egal");
    centre().postNotification(LOGIC_ERROR_MESSAGE, &own);
    EXPECT_EQ(ends, std::vector<End>{End::Refused});

    ASSERT_TRUE(wait.start(nullptr, [] { send("gal"); }));
    centre().postNotification("f18a_list_error");
    ASSERT_TRUE(wait.start(nullptr, [] { send("gal"); }));
    centre().postNotification("f18a_list_ok");
    EXPECT_EQ(ends, (std::vector<End>{End::Refused, End::Refused, End::Answered}));
}

TEST_F(RequestWaitTest, AFrameSpinnerTurnsThirtyDegreesAFrameUnlessItStandsStill) {
    RequestWait turning(RequestWait::Spinner::Halved);
    RequestWait still(RequestWait::Spinner::Centred);
    still.setTurning(false);
    ASSERT_TRUE(turning.start(button, [] { send("glbnt"); }));
    ASSERT_TRUE(still.start(button, [] { send("gai"); }));
    EXPECT_EQ(turning.getSpinner()->getScaleX(), 1);
    frames(13);
    EXPECT_EQ(turning.getSpinner()->getRotation(), 30);  // 390 kept within 360
    EXPECT_EQ(still.getSpinner()->getRotation(), 0);
}

TEST_F(RequestWaitTest, TheRequestingStyleDimsAButtonUntilTheEnd) {
    RequestWait wait(RequestWait::Spinner::Requesting);
    ASSERT_TRUE(wait.start(button, [] { send("gai"); }));
    EXPECT_FALSE(button->isBright());
    EXPECT_EQ(button->getChildByTag(-10001), wait.getSpinner());
    EXPECT_EQ(wait.getSpinner()->getLocalZOrder(), RequestWait::kSpinnerZOrder);
    wait.cancel();
    EXPECT_TRUE(button->isBright());
    EXPECT_EQ(button->getChildByTag(-10001), nullptr);
}

// A wait that outlives its host, or whose owner goes while it waits, reaches
// nothing that is gone (the AddressSanitizer build checks the reads).
TEST_F(RequestWaitTest, NothingIsReachedAfterTheHostOrTheOwnerIsGone) {
    auto wait = std::make_unique<RequestWait>(RequestWait::Spinner::Requesting);
    bool ended = false;
    wait->setOnEnd([&ended](End) { ended = true; });
    ASSERT_TRUE(wait->start(button, [] { send("gai"); }));
    button->removeFromParent();
    button = nullptr;
    frames(2);
    wait->answered();
    EXPECT_TRUE(ended);

    // The owner closes itself from onEnd at its time-out.
    ASSERT_TRUE(wait->start(nullptr, [] { send("gai"); }));
    RequestWait* raw = wait.get();
    raw->setOnEnd([&wait](End) { wait.reset(); });
    frames(RequestWait::kTimeoutMs / 1000 + 1, 1.0f);
    EXPECT_EQ(wait, nullptr);

    // Gone while it waits: its frame check goes with it.
    auto gone = std::make_unique<RequestWait>();
    ASSERT_TRUE(gone->start(nullptr, [] { send("gai"); }));
    gone.reset();
    frames(RequestWait::kTimeoutMs / 1000 + 1, 1.0f);
}

}  // namespace
