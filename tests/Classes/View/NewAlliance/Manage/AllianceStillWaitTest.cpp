// The wait of the alliance screens whose frame stands still: the frame on its
// host from the start, never turned, gone at every end before onEnd runs.
#include "View/NewAlliance/Manage/AllianceStillWait.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "../../../Plugin/RecordingPlatformClient.h"
#include "../../PoolStage.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

using End = RequestWait::End;

class AllianceStillWaitTest : public PoolStage {
protected:
    // The wait builds its picture from a named sprite frame and its request goes through the
    // client, so both are supplied here before any test starts a wait.
    void SetUp() override {
        PoolStage::SetUp();
        engine::Texture* texture = engine::Texture::createWithSize("still", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), RequestWait::kFrame);
        transport.connected = true;
        transport.user = true;
        SFSClient::getInstance()->setPlatformClient(&transport);
        button = engine::Button::create();
        // Without this the button would take its size from its own content and not keep the 200 by
        // 80 set next, on which the expected position rests.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(engine::Size(200, 80));
        button->setScale(2);
        scene_->addChild(button);
    }
    // The client must let go of the transport, because the transport is a member of this fixture
    // and dies with it. The frame leaves the shared cache so that other tests do not find it.
    void TearDown() override {
        SFSClient::getInstance()->setPlatformClient(nullptr);
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(RequestWait::kFrame);
    }
    static void send() { SFSClient::getInstance()->send(SFSExtensionRequest("as", {}, false)); }

    RecordingPlatformClient transport;
    // Owned by the scene once added. A test that removes it has to clear this pointer.
    engine::Button* button = nullptr;
};

TEST_F(AllianceStillWaitTest, TheFrameStandsStillOnItsHostUntilEachEnd) {
    struct Case {
        const char* label;
        // Size of the frame relative to its host's scale.
        float share;
        std::function<void(AllianceStillWait&)> end;  // null: the time-out
        End expected;
    };
    const std::vector<Case> cases = {
        {"answer", 1.0f, [](AllianceStillWait& w) { w.answered(); }, End::Answered},
        {"own refusal", 0.5f, [](AllianceStillWait&) {
             engine::NotificationCenter::getInstance().postNotification("ui_change_alliance_setting_error");
         },
         End::Refused},
        {"time-out", 1.0f, nullptr, End::TimedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AllianceStillWait wait(c.share);
        // The first list is empty, so no notification counts as an answer and a test must call
        // answered() itself. The second names the notification that ends the wait as Refused.
        wait.endOn({}, {"ui_change_alliance_setting_error"});
        std::vector<End> ends;
        bool frameGoneAtEnd = false;
        wait.setOnEnd([&](End end) {
            ends.push_back(end);
            // Taken inside the callback on purpose: a check after the end could not tell whether
            // the frame went before or after onEnd ran.
            frameGoneAtEnd = wait.getSpinner() == nullptr && button->getChildrenCount() == 0;
        });
        ASSERT_TRUE(wait.start(button, send));
        // A start during a wait is turned down and its send is not run, so the transport still
        // holds one request.
        EXPECT_FALSE(wait.start(button, send));
        EXPECT_EQ(transport.sent().size(), 1u);
        engine::Sprite* frame = wait.getSpinner();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getParent(), button);
        // The button's scale is 2, so a share of 0.5 gives 1 and a share of 1 gives 2.
        EXPECT_EQ(frame->getScaleX(), 2 * c.share);
        EXPECT_EQ(frame->getLocalZOrder(), RequestWait::kSpinnerZOrder);
        // Half of the button's width of 200, in the button's own unscaled coordinates.
        EXPECT_EQ(frame->getPosition().x, 100);
        // Stops one second short of the time-out, in steps of a second. The wait must still be
        // open here, and the single further step below ends it.
        frames(RequestWait::kTimeoutMs / 1000 - 1, 1.0f);
        EXPECT_TRUE(wait.isWaiting());
        EXPECT_EQ(frame->getRotation(), 0);
        if (c.end) {
            c.end(wait);
        } else {
            frames(1, 1.0f);
        }
        EXPECT_EQ(ends, std::vector<End>{c.expected});
        EXPECT_TRUE(frameGoneAtEnd);
        // Emptied so that the next round counts its own request from zero.
        transport.clear();
    }
}

// Nothing sent: the frame goes at once; a host freed first or an owner gone
// while waiting leaves nothing to reach.
TEST_F(AllianceStillWaitTest, NothingSentOrSomethingGoneLeavesNoFrameBehind) {
    AllianceStillWait wait;
    std::vector<End> ends;
    wait.setOnEnd([&ends](End end) { ends.push_back(end); });
    // The callback sends nothing, so start reports false and the wait ends at once as NotSent.
    EXPECT_FALSE(wait.start(button, [] {}));
    EXPECT_EQ(ends, std::vector<End>{End::NotSent});
    EXPECT_EQ(button->getChildrenCount(), 0u);

    // The same object can be started again after an end.
    ASSERT_TRUE(wait.start(button, send));
    // Takes the host away together with the frame it carries. The later cancel must then not reach
    // for a frame that no longer exists.
    button->removeFromParent();
    button = nullptr;
    frames(2);
    wait.cancel();
    EXPECT_EQ(wait.getSpinner(), nullptr);

    auto gone = std::make_unique<AllianceStillWait>();
    // A wait without a host is allowed: it runs, but has nothing to put a frame on.
    ASSERT_TRUE(gone->start(nullptr, send));
    gone.reset();
    // Runs past the time-out after the owner was destroyed; a timer left behind would call into
    // freed memory here.
    frames(RequestWait::kTimeoutMs / 1000 + 1, 1.0f);
}

}  // namespace
