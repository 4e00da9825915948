// The push settings: one row per listed notification kind, its text, and
// the levels stored and sent by a tap on a stop or 500 ms after a drag.

#include <string>
#include "TableReset.h"
#include <vector>

#include "../Recharge/ShopStage.h"
#include "Config/Notification/NotificationDesc.h"
#include "Data/User/UserDataManager.h"
#include "View/Setting/SettingPushLayer.h"
#include "View/Setting/SettingPushListLayer.h"
#include "ui/Slider.h"

namespace setting_test {
namespace {

// Fixture with a small notification table and the push list built over it. Kind 1 has no stored
// level and kind 3 has level 0, so both starting states of a slider are covered.
class SettingPushTest : public recharge_test::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        UserDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        // Kind 1: ids 11 and 12 listed, 13 hidden; kind 3: id 31; kind 5: only inactive.
        desc(12, 1, "202501");
        // Added after 12 on purpose: the row must still name 11 first, so the order comes from the
        // ids and not from the order of adding.
        desc(11, 1, "202502");
        desc(13, 1, "202505", 1, 0);
        desc(31, 3, "202506");
        desc(51, 5, "202507", 0, 1);
        // The level is stored before the screen is created, as the sliders take their first
        // position from it.
        UserDataManager::getInstance()->setNotificationSetting(3, 0);
        auto* screen = SettingPushLayer::create();
        ASSERT_NE(screen, nullptr);
        scene_->addChild(screen);
        list = screen->getListLayer();
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        UserDataManager::getInstance()->resetAllData();
        ShopStage::TearDown();
    }
    // The two flags default to listed. Either one at 0 keeps a notification off the screen: 13 has
    // show 0, and 51 has active 0.
    static void desc(int id, int kind, const char* name, int active = 1, int show = 1) {
        NotificationDesc::addNotificationDesc({{"id", id},
                                               {"type1", kind},
                                               {"type1_name", "202500"},
                                               {"type1_des", "202504"},
                                               {"name", name},
                                               {"active", active},
                                               {"show", show}});
    }
    // Turns each "setting" request into a string of its levels, so levels 2 and 0 read "20".
    // Requests with another command are skipped, and so the size is the number of pushes sent.
    std::vector<std::string> pushes() const {
        std::vector<std::string> out;
        for (const SFSExtensionRequest& request : transport_.sent()) {
            if (request.getCommand() != "setting") continue;
            std::string levels;
            for (const engine::Value& level : request.getParams().at("push").asValueVector()) {
                levels += std::to_string(level.asInt());
            }
            out.push_back(levels);
        }
        return out;
    }
    static int level(int kind) { return UserDataManager::getInstance()->getNotificationSetting(kind); }
    SettingPushListLayer* list = nullptr;
};

TEST_F(SettingPushTest, ListedKindsEachGetARowWithTheirNotifications) {
    const auto& rows = list->getRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, 1);
    EXPECT_EQ(rows[0].descId, 11);
    EXPECT_EQ(rows[1].kind, 3);
    // The text is the kind's description, a space, then the names of its listed notifications
    // joined by commas in id order. Notification 13 is missing because it is hidden.
    EXPECT_EQ(textOf(rows[0].widget, "Label_txt"), text("202504") + " " + text("202502") + ", " + text("202501"));
    // No stored level shows the top stop; a stored 0 the bottom one.
    EXPECT_EQ(rows[0].slider->getPercent(), 100);
    EXPECT_EQ(rows[1].slider->getPercent(), 0);
    EXPECT_EQ(textOf(rows[0].widget, "Label_2"), text("202713"));
}

TEST_F(SettingPushTest, AStopTapStoresAndSendsAtOnce) {
    // No clock is moved and no frame run: a tap on a stop does not go through the delay of a drag.
    EXPECT_TRUE(list->onClick(tapOn(list->getRows()[0].widget, "Image_50")));
    EXPECT_EQ(list->getRows()[0].slider->getPercent(), 50);
    EXPECT_EQ(level(1), 1);
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_FALSE(list->onClick(tapOn(list->getRows()[0].widget, "Label_top")));
}

TEST_F(SettingPushTest, ADragSnapsToItsStopHalfASecondAfterItsLastMove) {
    struct Case {
        int percent;
        int stop;
        int level;
    };
    // The values sit on both sides of each limit: up to 24 snaps to 0, 25 to 75 snaps to 50, and
    // from 76 it snaps to 100. The stops 0, 50 and 100 store the levels 0, 1 and 2.
    const Case cases[] = {{24, 0, 0}, {25, 50, 1}, {75, 50, 1}, {76, 100, 2}};
    std::size_t sent = 0;
    for (const Case& c : cases) {
        engine::Slider* slider = list->getRows()[0].slider;
        slider->setPercent(c.percent);
        list->onSliderPercentChanged(slider);
        // At 400 ms nothing may have been sent; the further 100 ms reach the 500 ms exactly, and
        // the store has to happen then.
        engine::Clock::advance(400);
        frames(1);
        EXPECT_EQ(pushes().size(), sent) << c.percent;
        engine::Clock::advance(100);
        frames(1);
        EXPECT_EQ(slider->getPercent(), c.stop) << c.percent;
        EXPECT_EQ(level(1), c.level) << c.percent;
        EXPECT_EQ(pushes().size(), ++sent) << c.percent;
    }
}

TEST_F(SettingPushTest, AChangeOfTheDevicesClockDuringADragNeitherHoldsNorHastensTheStore) {
    std::size_t sent = 0;
    // The clock is set one hour back, then one day ahead. A delay measured on the device's time
    // would wait an extra hour in the first round and end at once in the second.
    for (const int64_t shift : {int64_t{-3600} * 1000, int64_t{86400} * 1000}) {
        SCOPED_TRACE(shift);
        engine::Slider* slider = list->getRows()[0].slider;
        slider->setPercent(20);
        list->onSliderPercentChanged(slider);
        engine::Clock::advance(200);
        engine::Clock::setMillis(engine::Clock::nowMillis() + shift);
        frames(1);
        EXPECT_EQ(pushes().size(), sent);
        // 200 ms before the shift and 300 ms after it make up the 500 ms, whatever the device's
        // clock shows.
        engine::Clock::advance(300);
        frames(1);
        EXPECT_EQ(level(1), 0);
        EXPECT_EQ(pushes().size(), ++sent);
        // Puts the level back to 2, so that the 0 expected in the next round can only come from a
        // new store.
        UserDataManager::getInstance()->setNotificationSetting(1, 2);
    }
}

TEST_F(SettingPushTest, ASecondSliderMovedSoonAfterTakesThePendingStore) {
    engine::Slider* first = list->getRows()[0].slider;
    engine::Slider* second = list->getRows()[1].slider;
    first->setPercent(30);
    // This starts a wait that the second slider takes over 200 ms later. The first slider is then
    // never snapped: it stays at 30 and its level still reads 2, the top one, as nothing was
    // stored for it.
    list->onSliderPercentChanged(first);
    engine::Clock::advance(200);
    second->setPercent(80);
    list->onSliderPercentChanged(second);
    engine::Clock::advance(500);
    frames(1);
    EXPECT_EQ(first->getPercent(), 30);
    EXPECT_EQ(level(1), 2);
    EXPECT_EQ(second->getPercent(), 100);
    EXPECT_EQ(level(3), 2);
    // One request covers the whole exchange, as only the second slider's move was stored.
    EXPECT_EQ(pushes().size(), 1u);
}

}  // namespace
}  // namespace setting_test
