#include "View/Menu/RateWindowWidget.h"

#include <string>

#include <memory>
#include <vector>

#include "../../Plugin/Kivo/FakePlatformSDK.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "../../Plugin/RecordingSupportPlatform.h"
#include "../CommonPopup/HostedStage.h"
#include "Data/GameUser.h"
#include "LogCapture.h"
#include "Plugin/HelpshiftSDK.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/SFSClient.h"
#include "View/Menu/Side/SideSources.h"
#include "TransportStandIn.h"
#include "PlatformStandIn.h"

namespace {

class RateWindowWidgetTest : public HostedStage {
protected:
    void SetUp() override {
        HostedStage::SetUp();
        supportStandIn_.put(support.get());
        platformStandIn_.put(platform.get());
        // A connected transport with a user is the state in which the rating request is expected
        // to go out.
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }
    void TearDown() override {
        transportStandIn_.end();
        supportStandIn_.end();
        platformStandIn_.end();
        // The link is kept in the user singleton and would reach the next test.
        GameUser::getInstance()->setRatingURL("");
        HostedStage::TearDown();
    }
    // What the send did, in order: the store page, the conversation, the
    // rating request and the owner's callback.
    std::vector<std::string> sendWith(int stars, const std::string& url) {
        GameUser::getInstance()->setRatingURL(url);
        auto* window = add<RateWindowWidget>();
        std::vector<std::string> steps;
        if (window == nullptr) return steps;
        // Zero stars means sending without having tapped any.
        if (stars > 0) window->onClick(tapOn(window->getRootWidget(), "Panel_" + std::to_string(stars)));
        // The platform's record is not cleared, so its length is remembered and only later calls
        // are read; the other two records are simply emptied. What happened up to the star tap is
        // thereby left out.
        const size_t before = platform->calls().size();
        support->conversations.clear();
        transport.clear();
        // The records are read inside the callback, so a step is listed only if it happened before
        // the owner was told.
        window->onOkClicked = [&] {
            const std::vector<std::string> calls = platform->calls();
            for (size_t i = before; i < calls.size(); ++i)
                if (calls[i].rfind("openUrl(", 0) == 0) steps.push_back(calls[i]);
            // The support desk adds its own tags after the window's.
            for (const auto& tags : support->conversations)
                steps.push_back("conversation " + (tags.empty() ? std::string() : tags[0]));
            for (const std::string& code : transport.sentCommands()) steps.push_back("sent " + code);
            steps.push_back("done");
        };
        EXPECT_TRUE(window->onClick(tapOn(window->getRootWidget(), "Button_bt")));
        // Each call leaves the stage without a window, so the next case starts with a fresh one.
        window->removeFromParent();
        return steps;
    }

    std::shared_ptr<RecordingSupportPlatform> support = std::make_shared<RecordingSupportPlatform>();
    std::shared_ptr<FakePlatformSDK> platform = std::make_shared<FakePlatformSDK>();
    RecordingPlatformClient transport;
    PlatformStandIn<HelpshiftPlatformSDK> supportStandIn_;
    PlatformStandIn<ZUBPlatformSDK> platformStandIn_;

    // Counts the lit stars without telling which they are.
    static int lit(RateWindowWidget* window) {
        int count = 0;
        for (int i = 1; i <= 5; ++i) {
            engine::Widget* panel = ui_get_child_widget(window->getRootWidget(), "Panel_" + std::to_string(i));
            if (ui_get_child_widget(panel, "Image_b")->isVisible()) ++count;
        }
        return count;
    }
    TransportStandIn transportStandIn_;
};

TEST_F(RateWindowWidgetTest, StartsWithNoStarAndAHarmlessCallback) {
    auto* window = add<RateWindowWidget>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getStarsChosen(), 0);
    EXPECT_EQ(lit(window), 0);
    // No owner has set a callback yet; calling it must still be possible and do nothing.
    window->onOkClicked();
}

TEST_F(RateWindowWidgetTest, AStarLightsThatManyAndSendRunsTheCallback) {
    auto* window = add<RateWindowWidget>();
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    // Going from 4 to 2 shows that a lower choice puts stars out, and going on to 5 that they
    // light again.
    for (int star : {4, 2, 5}) {
        EXPECT_TRUE(window->onClick(tapOn(root, "Panel_" + std::to_string(star))));
        EXPECT_EQ(window->getStarsChosen(), star);
        EXPECT_EQ(lit(window), star);
    }
    // There are five panels, so a count beyond them lights all five and must not reach for a
    // sixth.
    window->lightStars(6);
    EXPECT_EQ(lit(window), 5);
    int done = 0;
    window->onOkClicked = [&done] { ++done; };
    // A tap on the send button must not count as closing the window, or the send would be lost.
    EXPECT_FALSE(window->canBeClosed(tapOn(root, "Button_bt")));
    EXPECT_TRUE(window->onClick(tapOn(root, "Button_bt")));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(window->canBeClosed(tapOn(root, "Button_close")));
    EXPECT_FALSE(window->onClick(tapNowhere()));
}

TEST_F(RateWindowWidgetTest, SendLeadsToTheStoreOrToSupportThenTellsTheServerThenCloses) {
    struct Case {
        int stars;
        const char* url;
        std::vector<std::string> steps;
    };
    const std::string store = "https://store.test/app?id=kc";
    // Anything below five stars, none included, opens a support conversation; five stars open the
    // link if it may be opened. The rating request goes out in each case.
    const std::vector<Case> cases = {
        {0, "https://store.test/app?id=kc", {"conversation star", "sent ra", "done"}},
        {4, "https://store.test/app?id=kc", {"conversation star", "sent ra", "done"}},
        {5, "https://store.test/app?id=kc", {"openUrl(https://store.test/app?id=kc)", "sent ra", "done"}},
        {5, "market://details?id=kc", {"openUrl(market://details?id=kc)", "sent ra", "done"}},
        // A link that is neither https nor the store's is refused; the rating still counts.
        {5, "http://store.test/app", {"sent ra", "done"}},
        {5, "javascript:alert(1)", {"sent ra", "done"}},
        {5, "", {"sent ra", "done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " " + c.url);
        // A new capture for each case, so a message logged by an earlier one does not count.
        LogCapture log;
        EXPECT_EQ(sendWith(c.stars, c.url), c.steps);
        // Five stars with only two steps means that no link was opened. This covers the empty
        // link, which is logged as refused too.
        const bool refused = c.stars == 5 && c.steps.size() == 2;
        EXPECT_EQ(log.contains("refused rating link"), refused);
    }
}

TEST(ServerUrlRule, OnlyHttpsOrTheStoresSchemeIsOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    for (const Case& c : {Case{"https://a.test/x", true}, Case{"HTTPS://a.test/x", true},
                          Case{"market://details?id=kc", true}, Case{"https://", false},
                          Case{"http://a.test/x", false}, Case{"file:///data/x", false},
                          Case{"intent://x#Intent;end", false}, Case{"fb://page/1", false},
                          Case{"https://a.test/x y", false}, Case{" https://a.test/x", false},
                          Case{"", false}}) {
        EXPECT_EQ(side::isOpenableServerUrl(c.url), c.openable) << c.url;
    }
}

}  // namespace
