// The alliance home on the whole road: a member taps the alliance tab of the
// bottom bar, the home fetches its alliance's record ("gai") from the
// scripted game server under a spinner and a dim mask, and the wait ends on
// the answer, on a refusal or after 30 s, with the function menu usable in
// every case; the cards and the menu's badges follow the record and the
// counters the server pushes; the leader changes the slogan in place ("as")
// and a lower rank is told it may not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "Constants/ui/text.h"
#include "Data/Alliance/AllianceData.h"
#include "HostControl.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Home/NewAllianceListLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/Widget/EditBoxInputRows.h"
#include "core/GlView.h"
#include "ui/EditBox.h"

#include "AllianceScreenRoadStage.h"

namespace {

using road::Answer;

// The record of a42, then the counters changed: no gift left, two
// applicants, many comments, no help asked.
constexpr const char* kRecord = R"({"reply": [{"cmd": "egai", "params": {"response_status": 200, "alliance": {
 "id": "a42", "name": "Dawn Wardens", "short_name": "DWN", "leader": "1000042", "leader_nickname": "Lord1000042",
 "banner1": 2, "banner2": 3, "banner3": 4, "member": 6, "member_max": 50, "gift_level": 2, "kills": 5400,
 "slogan": "We hold the line.", "language": "en", "power": 182000, "is_open": 0}}},
 {"cmd": "pmui", "params": {"tips": {"alliance_gift_nums": 0, "alliance_applicant_nums": 2,
  "alliance_comment_nums": 1234, "alliance_help_times": 0}}}]})";
constexpr const char* kRecordRefused = R"({"reply": [{"cmd": "egai", "params": {"response_status": 400, "response_c": 7}}]})";
constexpr const char* kSloganTaken = R"({"reply": [{"cmd": "eas", "params": {"response_status": 200, "flag": true}}]})";
constexpr const char* kSloganRefused = R"({"reply": [{"cmd": "eas", "params": {"response_status": 400, "response_c": 7}}]})";
constexpr int kLeader = 5;
constexpr int kKnight = 3;

class AllianceHomeRoad : public road::AllianceScreenRoadStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startAllianceRoad("road-alliance-home-1", "alliance-home-road")); }

    // Logs in as a member of a42 at the rank with the server's two answers.
    void enterAs(int rank, const char* record, const char* slogan) {
        std::string scenario = road::fixture("alliance_home/session.json");
        scenario = road::replaced(scenario, "\"@RANK@\"", std::to_string(rank));
        scenario = road::replaced(scenario, "\"@GAI@\"", record);
        scenario = road::replaced(scenario, "\"@AS@\"", slogan);
        ASSERT_NO_FATAL_FAILURE(enterGame(scenario));
        ASSERT_TRUE(pumpUntil([] { return GameUser::getInstance()->getAllianceHelpTimes() == 5; }))
            << HostControl::posted();
    }
    // The home opened from the bottom bar, its fetch out.
    NewAllianceLayer* openHome() {
        tapAllianceTab();
        auto* home = screenAt<NewAllianceLayer>(screen_tag::kNewAllianceLayer);
        EXPECT_NE(home, nullptr);
        if (home == nullptr) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return received("gai").size() == fetches + 1; })) << HostControl::posted();
        ++fetches;
        return home;
    }
    // The home opened and its record answered.
    NewAllianceLayer* openAnsweredHome() {
        NewAllianceLayer* home = openHome();
        if (home != nullptr) {
            EXPECT_TRUE(pumpUntil([&] { return !home->isInfoPending(); })) << HostControl::posted();
        }
        return home;
    }
    // The menu row of the title; null when the menu has none.
    static engine::Widget* menuRow(NewAllianceLayer* home, const std::string& titleKey) {
        NewAllianceListLayer* menu = home->getMenu();
        if (menu == nullptr) return nullptr;
        for (size_t i = 0; i < menu->getItems().size(); ++i) {
            if (menu->getItems()[i].titleKey == titleKey) return menu->getRowWidget(i);
        }
        return nullptr;
    }
    // The row's badge count, or "" while it is hidden.
    static std::string badgeOf(NewAllianceLayer* home, const std::string& titleKey) {
        engine::Widget* row = menuRow(home, titleKey);
        if (row == nullptr) return "<no row>";
        return shown(row, "Image_5") && shown(row, "Label_6") ? textOf(row, "Label_6") : std::string();
    }
    // The slogan typed into the opened input and confirmed.
    void typeSlogan(NewAllianceLayer* home, const std::string& slogan) {
        ASSERT_NO_FATAL_FAILURE(tapOn(home->getNameCard(), "Panel_13"));
        engine::EditBox* box = home->getSloganInput()->getEditBox();
        ASSERT_TRUE(box->isEditing());
        box->setText("");
        ASSERT_TRUE(view->typeText(slogan));
        // No frame after it: the answer may come with the next one.
        ASSERT_TRUE(view->pressReturn());
    }

    size_t fetches = 0;
};

class AllianceHomeRoadTest : public AllianceHomeRoad, public ::testing::WithParamInterface<Answer> {};

TEST_P(AllianceHomeRoadTest, TheHomeFetchesItsCardAndTheWaitEndsWithTheMenuUsable) {
    // The record comes a little after its request: an answer at once could end
    // the wait within the frames of the tap, before the wait is looked at.
    const std::string late = road::replaced(scripted(GetParam(), kRecord, kRecordRefused), R"({"cmd": "egai")",
                                            R"({"delay_ms": 400, "cmd": "egai")");
    ASSERT_NO_FATAL_FAILURE(enterAs(kLeader, late.c_str(), kNoAnswer));
    ASSERT_NO_FATAL_FAILURE(tapAllianceTab());
    auto* home = screenAt<NewAllianceLayer>(screen_tag::kNewAllianceLayer);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isInfoPending());
    EXPECT_NE(home->getInfoSpinner(), nullptr);
    EXPECT_TRUE(home->getDimmer()->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return received("gai").size() == 1u; })) << HostControl::posted();
    ++fetches;
    EXPECT_EQ(received("gai")[0].at("alliance_id").asString(), "a42");

    ASSERT_NO_FATAL_FAILURE(
        endOfWait(GetParam(), [&] { return !home->isInfoPending(); }, [] { passSeconds(30); }));
    EXPECT_EQ(home->getInfoSpinner(), nullptr);
    EXPECT_FALSE(home->getDimmer()->isVisible());
    // The menu is there whatever the answer: the leader has no leave row.
    ASSERT_NE(home->getMenu(), nullptr);
    EXPECT_TRUE(home->getMenu()->isVisible());
    EXPECT_EQ(home->getMenu()->getItems().size(), 10u);
    EXPECT_EQ(menuRow(home, "135016"), nullptr);

    if (GetParam() == Answer::Accepted) {
        // The counters pushed after the record reach the badges without a second fetch.
        ASSERT_TRUE(pumpUntil([&] { return badgeOf(home, "135008") == "1,234"; })) << HostControl::posted();
        EXPECT_EQ(badgeOf(home, "135011"), "");
        const struct {
            engine::Widget* card;
            const char* name;
            std::string shows;
        } texts[] = {{home->getLeaderCard(), "Label_10", "Lord1000042"},
                     {home->getLeaderCard(), "Label_11", "182,000"},
                     {home->getLeaderCard(), "Label_12", "6"},
                     {home->getNameCard(), "Label_10", "(DWN)Dawn Wardens"},
                     {home->getNameCard(), "Label_11", game::ui::getText("115000")},
                     {home->getButtonRow(), "Label_10", "2"}};
        for (const auto& t : texts) EXPECT_EQ(textOf(t.card, t.name), t.shows) << t.name;
        EXPECT_EQ(home->getSloganHeadline()->getText(), "We hold the line.");
        EXPECT_FALSE(shown(home->getNameCard(), "Image_7"));
        EXPECT_TRUE(shown(home->getButtonRow(), "Image_9"));
        EXPECT_TRUE(bright(home->getButtonRow(), "Button_3"));
        EXPECT_TRUE(home->getLeaderCard()->isVisible());
    } else {
        // The counters of the login still show on the menu.
        EXPECT_EQ(badgeOf(home, "135011"), "5");
        EXPECT_EQ(badgeOf(home, "135008"), "");
    }
    EXPECT_EQ(received("gai").size(), 1u);

    // The fetch works again: a refresh asks once more.
    engine::NotificationCenter::getInstance().postNotification("ui_alliance_info_refresh");
    ASSERT_TRUE(pumpUntil([&] { return received("gai").size() == 2; })) << HostControl::posted();
}

TEST_P(AllianceHomeRoadTest, TheLeaderChangesTheSloganInPlace) {
    ASSERT_NO_FATAL_FAILURE(enterAs(kLeader, kRecord, scripted(GetParam(), kSloganTaken, kSloganRefused)));
    NewAllianceLayer* home = openAnsweredHome();
    ASSERT_NE(home, nullptr);
    ASSERT_NO_FATAL_FAILURE(typeSlogan(home, "Hold the ford"));
    // Before the pump brings any answer in.
    EXPECT_TRUE(home->isSloganPending());
    EXPECT_NE(home->getSloganSpinner(), nullptr);
    EXPECT_TRUE(home->getDimmer()->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return received("as").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("as")[0].at("slogan").asString(), "Hold the ford");

    ASSERT_NO_FATAL_FAILURE(
        endOfWait(GetParam(), [&] { return !home->isSloganPending(); }, [] { passSeconds(30); }));
    EXPECT_EQ(home->getSloganSpinner(), nullptr);
    EXPECT_FALSE(home->getDimmer()->isVisible());
    const std::string slogan = GetParam() == Answer::Accepted ? "Hold the ford" : "We hold the line.";
    EXPECT_EQ(home->getSloganHeadline()->getText(), slogan);
    EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceData()->getSlogan(), slogan);

    // The slogan can be changed again.
    ASSERT_NO_FATAL_FAILURE(typeSlogan(home, "Hold the hill"));
    ASSERT_TRUE(pumpUntil([&] { return received("as").size() == 2; })) << HostControl::posted();
    EXPECT_EQ(received("as")[1].at("slogan").asString(), "Hold the hill");
}

INSTANTIATE_TEST_SUITE_P(Answers, AllianceHomeRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

// A knight (rank 3) may not change the slogan nor write to all members, may
// see the applicants, and has the leave row last.
TEST_F(AllianceHomeRoad, AKnightIsToldTheRankIsTooLowAndMayLeave) {
    ASSERT_NO_FATAL_FAILURE(enterAs(kKnight, kRecord, kSloganTaken));
    NewAllianceLayer* home = openAnsweredHome();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->getMenu(), nullptr);
    ASSERT_EQ(home->getMenu()->getItems().size(), 11u);
    EXPECT_EQ(home->getMenu()->getItems().back().titleKey, "135016");
    EXPECT_FALSE(bright(home->getButtonRow(), "Button_2"));
    // The applicants pushed after the record light the applicants button.
    EXPECT_TRUE(pumpUntil([&] { return bright(home->getButtonRow(), "Button_3"); })) << HostControl::posted();

    ASSERT_NO_FATAL_FAILURE(tapOn(home->getNameCard(), "Panel_13"));
    EXPECT_FALSE(home->getSloganInput()->isVisible());
    CommonAlertWindowWidget* alert = alertWindow();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(showsText(alert, game::ui::getText("W300019")));
    ASSERT_NO_FATAL_FAILURE(alertOk());
    EXPECT_EQ(alertWindow(), nullptr);
    EXPECT_FALSE(pumpUntil([&] { return !received("as").empty(); }, kQuietWait));
}

}  // namespace
