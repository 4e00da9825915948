// The alliance management menu: exactly the entries the member's rank
// holds, in their fixed order from the top of the list, each opening its
// screen; the privilege is tested again at every tap, the rows are built
// once per opening; a king may not reach the dismissal. Its picture is
// written (to KC_ALLIANCE_MANAGE_PICTURE when set, which is how the picture
// under docs/pictures is made).

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "2d/ScenePicture.h"
#include "Data/World/WorldDataManager.h"
#include "ManageStage.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"
#include "View/NewAlliance/Manage/NewAllianceManageLayer.h"
#include "View/NewAlliance/Manage/NewAllianceManageListLayer.h"
#include "ui/ScrollView.h"
#include "PictureFile.h"

namespace {

class NewAllianceManageLayerTest : public ManageStage {
protected:
    void TearDown() override {
        WorldDataManager::getInstance()->resetAllData();
        ManageStage::TearDown();
    }
    NewAllianceManageLayer* openMenu() {
        scene->showNewAllianceManageLayer();
        frames();
        return menu();
    }
    NewAllianceManageLayer* menu() const {
        return dynamic_cast<NewAllianceManageLayer*>(screenAt(screen_tag::kNewAllianceManageLayer));
    }
    void closeMenu() {
        scene->closeNewAllianceManageLayer();
        frames();
    }
    // The captions of the built rows, top to bottom.
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (engine::Widget* row : menu()->getListLayer()->getRowWidgets()) out.push_back(textOf(row, "Label_5"));
        return out;
    }
    engine::Widget* rowOf(const std::string& key) const {
        for (const auto& entry : menu()->getListLayer()->getEntries()) {
            if (entry.textKey == key) return *entry.rowSlot;
        }
        return nullptr;
    }
    static std::vector<std::string> texts(const std::vector<std::string>& keys) {
        std::vector<std::string> out;
        for (const std::string& key : keys) out.push_back(text(key));
        return out;
    }
};

TEST_F(NewAllianceManageLayerTest, EachRankSeesExactlyTheEntriesItsPrivilegesAllow) {
    const struct {
        int rank;
        bool news;
        std::vector<std::string> keys;
    } cases[] = {
        // The rank and profile entries (function 0) and the flag (no record) for everyone.
        {1, true, {"135081", "135082", "135087"}},
        {2, false, {"135081", "135082", "135087"}},
        {3, true, {"135081", "135082", "135085", "137200", "135087"}},
        // With the switch off the news announcement is gone and recruitment follows the announcement.
        {3, false, {"135081", "135082", "135085", "135087"}},
        {4,
         true,
         {"135078", "135079", "135080", "135081", "135082", "135083", "135085", "137200", "135086", "135087"}},
        {5,
         true,
         {"135078", "135079", "135080", "135081", "135082", "135083", "135084", "135085", "137200", "135086",
          "135087", "135088", "135089"}},
        {5,
         false,
         {"135078", "135079", "135080", "135081", "135082", "135083", "135084", "135085", "135086", "135087",
          "135088", "135089"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + (c.news ? " news" : ""));
        useSwitches(c.news);
        AllianceDataManager::getInstance()->resetAllData();
        member(c.rank);
        ASSERT_NE(openMenu(), nullptr);
        EXPECT_EQ(captions(), texts(c.keys));
        // From the top of the list's view down, 75 apart, without gaps.
        const float top = kHeight - getUIResourceMenuHeight() - NewAllianceManageListLayer::kBottomBorder;
        const auto& rows = menu()->getListLayer()->getRowWidgets();
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FLOAT_EQ(rows[i]->getPosition().y, top - 75.0f * static_cast<float>(i + 1)) << i;
        }
        // Rows that fit leave the list still; more rows scroll and bounce.
        const float content = getUIResourceMenuHeight() + NewAllianceManageListLayer::kBottomBorder +
                              75.0f * static_cast<float>(rows.size());
        EXPECT_EQ(menu()->getListLayer()->getScrollView()->isBounceEnabled(), content > kHeight);
        closeMenu();
        EXPECT_EQ(menu(), nullptr);
    }
}

TEST_F(NewAllianceManageLayerTest, ARowTapOpensItsScreen) {
    useSwitches(true);
    member(5);
    const struct {
        const char* key;
        int tag;
    } cases[] = {{"135078", screen_tag::kNewAllianceInvitationLayer},
                 {"135079", screen_tag::kAllianceBlacklistSearchLayer},
                 {"135080", screen_tag::kAllianceBlacklistLayer},
                 {"135081", screen_tag::kNewAllianceRankLayer},
                 {"135082", screen_tag::kAllianceManageProfileLayer},
                 {"135083", screen_tag::kAllianceManageLanguageLayer},
                 {"135084", screen_tag::kAllianceManageInfoLayer},
                 {"135085", screen_tag::kAllianceManageDescLayer},
                 {"137200", screen_tag::kAllianceManageNewsAnnouncementLayer},
                 {"135086", screen_tag::kAllianceManageRecruitLayer},
                 {"135087", screen_tag::kAllianceManageFlagLayer},
                 {"135088", screen_tag::kAllianceManageTransferLayer},
                 {"135089", screen_tag::kAllianceManageDismissLayer}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(openMenu(), nullptr);
        engine::Widget* row = rowOf(c.key);
        ASSERT_NE(row, nullptr);
        // The last rows lie below the view until the list is scrolled.
        if (std::string(c.key) >= "135088") menu()->getListLayer()->jumpToBottom();
        tapNode(row);
        engine::Node* opened = screenAt(c.tag);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        if (c.tag == screen_tag::kAllianceManageProfileLayer) {
            // The profile of the member's own alliance.
            EXPECT_EQ(dynamic_cast<AllianceManageProfileLayer*>(opened)->getProfileAllianceId(), "a42");
        }
        if (c.tag == screen_tag::kAllianceManageTransferLayer) {
            // The members of the member's own alliance.
            EXPECT_EQ(dynamic_cast<AllianceManageTransferLayer*>(opened)->getAllianceId(), "a42");
        }
        scene->closeTopUILayer();
        frames();
        EXPECT_EQ(screenAt(c.tag), nullptr);
        // The menu is shown again beneath.
        ASSERT_NE(menu(), nullptr);
        EXPECT_TRUE(menu()->isVisible());
    }
}

TEST_F(NewAllianceManageLayerTest, AKingIsToldHeMayNotDismissAndNothingOpens) {
    useSwitches(false);
    member(5);
    GameUser::getInstance()->setWorldServerId(7);
    WorldDataManager::getInstance()->addKingdomWarData({{"server_id", 7}, {"status", 2}, {"kingdom_uid", "lord-1"}});
    ASSERT_NE(openMenu(), nullptr);
    tapNode(rowOf("135089"));
    EXPECT_EQ(screenAt(screen_tag::kAllianceManageDismissLayer), nullptr);
    EXPECT_EQ(alerts, (std::vector<std::string>{"W500030/W500031/B100033"}));
}

TEST_F(NewAllianceManageLayerTest, RowsStayAsBuiltWhileThePrivilegeIsTestedAtEveryTap) {
    useSwitches(false);
    member(4);
    ASSERT_NE(openMenu(), nullptr);
    const std::vector<std::string> before = captions();
    // Demoted: the row stays, its tap does nothing and is not taken.
    AllianceDataManager::getInstance()->getMemberInfo()->setAlliancePrivilege(1);
    tapNode(rowOf("135086"));
    EXPECT_EQ(screenAt(screen_tag::kAllianceManageRecruitLayer), nullptr);
    EXPECT_EQ(captions(), before);
    // Promoted: no new rows until the menu opens again.
    AllianceDataManager::getInstance()->getMemberInfo()->setAlliancePrivilege(5);
    EXPECT_EQ(rowOf("135084"), nullptr);
    menu()->getListLayer()->initItems();
    EXPECT_NE(rowOf("135084"), nullptr);
    closeMenu();
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(captions().size(), 12u);
}

TEST_F(NewAllianceManageLayerTest, TheLeadersMenuIsDumpedAndDrawn) {
    useSwitches(true);
    member(5);
    ASSERT_NE(openMenu(), nullptr);
    const std::string dump = scene->dump();
    for (const std::string& part : {std::string("league_main_09_administrate01_1"), text("135015"), text("135089"),
                                    text("137200")}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
    const engine::ScenePictureResult result = picture_file::write(scene, "KC_ALLIANCE_MANAGE_PICTURE", "alliance_manage");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
}

}  // namespace
