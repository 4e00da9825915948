// The way into an alliance on the whole road: a player without one taps the
// alliance tab of the bottom bar; the join screen's find tab asks the
// scripted game server for the first page of alliances ("gal"), pages with
// the pager, searches by keyword, and is offered the recommended alliances
// ("gral", then "gralbf" with the filter the player stored). From each of the
// three the player joins ("ja") or applies ("aja"); the wait ends on the
// answer, the refusal or 30 s, and the control works again. A join that is
// taken ends on the alliance home, the join screen closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/text.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceFilterData.h"
#include "Data/LocalDataManager.h"
#include "HostControl.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/NewAllianceDownPageWidget.h"
#include "View/NewAlliance/Join/NewAllianceJoinListLayer.h"
#include "View/NewAlliance/Join/NewAllianceJoinSearchListLayer.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindow.h"
#include "View/Widget/RequestingSprite.h"
#include "core/GlView.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

#include "AllianceListRows.h"
#include "AllianceScreenRoadStage.h"

namespace {

using road::Answer;

// The join taken: the alliance's record and the player's membership.
constexpr const char* kJoined = R"({"reply": [{"cmd": "eja", "params": {"response_status": 200,
 "alliance_info": {"id": "${param.alliance_id}", "name": "Joined", "short_name": "JND", "leader_nickname": "Ava",
  "member": 13, "member_max": 50, "language": "en", "is_open": 1},
 "alliance_member_info": {"id": "lord-8", "alliance_id": "${param.alliance_id}", "privilege": 1}}}]})";
constexpr const char* kJoinRefused = R"({"reply": [{"cmd": "eja", "params": {"response_status": 400, "response_c": 7}}]})";
// The application taken: it is the player's pending one.
constexpr const char* kApplied = R"({"reply": [{"cmd": "eaja", "params": {"response_status": 200,
 "alliance_applicant": [{"id": 31, "uid": "lord-8", "alliance_id": "${param.alliance_id}"}]}}]})";
constexpr const char* kApplyRefused = R"({"reply": [{"cmd": "eaja", "params": {"response_status": 400, "response_c": 7}}]})";
class AllianceJoinListRoadTest : public road::AllianceScreenRoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startAllianceRoad("road-alliance-join-1", "alliance-join-road"));
        LocalDataManager::getInstance()->setAllianceFilterData(std::make_shared<AllianceFilterData>());
    }

    void enterWith(const char* join, const char* apply) {
        std::string scenario = road::fixture("alliance_join/session.json");
        scenario = road::replaced(scenario, "\"@JA@\"", join);
        scenario = road::replaced(scenario, "\"@AJA@\"", apply);
        ASSERT_NO_FATAL_FAILURE(enterGame(scenario));
    }
    // The join screen opened from the bottom bar on its find tab, its first
    // page in, and the recommended alliances offered over it.
    void openJoinScreen() {
        ASSERT_NO_FATAL_FAILURE(tapAllianceTab());
        join = screenAt<NewJoinAllianceLayer>(screen_tag::kNewJoinAllianceLayer);
        ASSERT_NE(join, nullptr);
        search = join->getSearchLayer();
        ASSERT_NE(search, nullptr);
        ASSERT_NE(search->getAllianceList(), nullptr);
        ASSERT_TRUE(pumpUntil([&] { return rowOf(search->getAllianceList(), "a0-open") != nullptr; }))
            << HostControl::posted();
        ASSERT_EQ(received("gal").size(), 1u);
        EXPECT_EQ(received("gal")[0].at("page").asInt(), 0);
        EXPECT_EQ(received("gal")[0].count("keywords"), 0u);
        ASSERT_TRUE(pumpUntil([&] { return recommendations() != nullptr; })) << HostControl::posted();
        EXPECT_EQ(received("gral").size(), 1u);
        sheetLoaded();
        ASSERT_TRUE(recommendations()->isBuilt());
    }
    // Every join window on the popup layer, the list first; the one on top
    // shows, those beneath are hidden.
    std::vector<NewJoinAllianceWindow*> joinWindows() const {
        std::vector<NewJoinAllianceWindow*> found;
        for (AbstractWindowWidget* open : popup->getWindows()) {
            if (auto* w = dynamic_cast<NewJoinAllianceWindow*>(open)) found.push_back(w);
        }
        return found;
    }
    NewJoinAllianceWindow* recommendations() const {
        for (NewJoinAllianceWindow* w : joinWindows()) {
            if (w->getMode() == NewJoinAllianceWindow::kListMode) return w;
        }
        return nullptr;
    }
    void closeRecommendations() {
        ASSERT_NE(recommendations(), nullptr);
        // The native search box does not float above the window.
        EXPECT_FALSE(search->getEditBox()->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapOn(recommendations()->getLayout(), "Button_close"));
        ASSERT_TRUE(pumpUntil([&] { return recommendations() == nullptr; }));
        ASSERT_TRUE(pumpUntil([&] { return search->getEditBox()->isVisible(); }));
    }
    static std::vector<std::string> recommendedIds(NewJoinAllianceWindow* window) {
        std::vector<std::string> ids;
        for (NewJoinAllianceWidget* row : window->getRows()) ids.push_back(row->getAllianceId());
        return ids;
    }
    static NewAllianceListItemWidget* rowOf(NewAllianceListBaseLayer* list, const std::string& id) {
        return alliance_list::rowOf(list, id);
    }
    static engine::Button* joinButtonOf(NewAllianceListBaseLayer* list, const std::string& id) {
        NewAllianceListItemWidget* row = rowOf(list, id);
        return row != nullptr ? ui_get_child_button(row->getLayout(), "Button_4") : nullptr;
    }
    // A join taken: the message names the new alliance, and its button leads home.
    void expectJoinEndsHome(const std::string& allianceId) {
        ASSERT_TRUE(pumpUntil([&] { return alertWindow() != nullptr; })) << HostControl::posted();
        EXPECT_TRUE(showsText(alertWindow(), game::ui::getText("T203001", std::vector<std::string>{"(JND)Joined"})));
        ASSERT_TRUE(AllianceDataManager::getInstance()->hasAlliance());
        ASSERT_NO_FATAL_FAILURE(alertOk());
        ASSERT_TRUE(pumpUntil([&] {
            return screenAt<NewAllianceLayer>(screen_tag::kNewAllianceLayer) != nullptr &&
                   screenAt<NewJoinAllianceLayer>(screen_tag::kNewJoinAllianceLayer) == nullptr;
        })) << HostControl::posted();
        sheetLoaded();
        ASSERT_TRUE(pumpUntil([&] { return !received("gai").empty(); })) << HostControl::posted();
        EXPECT_EQ(received("gai")[0].at("alliance_id").asString(), allianceId);
    }
    // A tap through the view a few points below the node's top edge.
    void tapNearTop(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height - 6));
        view->tap(engine::ViewPoint{p.x, kHeight - p.y});
        engine::Director::getInstance().step(0.02f);
    }
    static void typeInto(engine::GlView* view, const std::string& text) {
        ASSERT_TRUE(view->typeText(text));
        ASSERT_TRUE(view->pressReturn());
        engine::Director::getInstance().step(0.02f);
    }

    NewJoinAllianceLayer* join = nullptr;
    NewAllianceSearchLayer* search = nullptr;
};

TEST_P(AllianceJoinListRoadTest, JoinFromThePagedList) {
    ASSERT_NO_FATAL_FAILURE(enterWith(scripted(GetParam(), kJoined, kJoinRefused), kNoAnswer));
    ASSERT_NO_FATAL_FAILURE(openJoinScreen());
    ASSERT_NO_FATAL_FAILURE(closeRecommendations());
    NewAllianceJoinListLayer* list = search->getAllianceList();
    NewAllianceDownPageWidget* pager = search->getDownBarPageWidget();
    EXPECT_EQ(pager->getCurrentPage(), 1);
    EXPECT_EQ(pager->getTotalPages(), 4);

    // Next, then first: the first page is asked again. The bottom bar's chat
    // strip covers the lower half of the pager: the player taps above it.
    ASSERT_NO_FATAL_FAILURE(tapNearTop(ui_get_child_widget(pager->getLayout(), "Button_6")));
    ASSERT_TRUE(pumpUntil([&] { return rowOf(list, "a1-open") != nullptr; })) << HostControl::posted();
    EXPECT_EQ(received("gal").back().at("page").asInt(), 1);
    EXPECT_EQ(pager->getCurrentPage(), 2);
    ASSERT_NO_FATAL_FAILURE(tapNearTop(ui_get_child_widget(pager->getLayout(), "Button_3")));
    ASSERT_TRUE(pumpUntil([&] { return rowOf(list, "a0-open") != nullptr && !list->isPageLoading(); }))
        << HostControl::posted();
    ASSERT_EQ(received("gal").size(), 3u);
    EXPECT_EQ(received("gal")[2].at("page").asInt(), 0);

    // The open alliance's button joins, once at a time.
    engine::Button* button = joinButtonOf(list, "a0-open");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), game::ui::getText("B100061"));
    ASSERT_NO_FATAL_FAILURE(tapOnly(button));
    ASSERT_NO_FATAL_FAILURE(tapOnly(button));
    // Before the pump brings any answer in.
    EXPECT_TRUE(list->isRequestPending());
    EXPECT_TRUE(rowOf(list, "a0-open")->hasRequestingSprite());
    ASSERT_TRUE(pumpUntil([&] { return received("ja").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("ja")[0].at("alliance_id").asString(), "a0-open");
    EXPECT_EQ(received("ja")[0].at("from_invited_letter_id").asInt(), 0);

    if (GetParam() == Answer::Accepted) {
        ASSERT_NO_FATAL_FAILURE(expectJoinEndsHome("a0-open"));
        EXPECT_EQ(received("ja").size(), 1u);
        return;
    }
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !list->isRequestPending(); }, [] { passSeconds(30); }));
    engine::Director::getInstance().step(0.02f);
    EXPECT_FALSE(rowOf(list, "a0-open")->hasRequestingSprite());
    EXPECT_FALSE(AllianceDataManager::getInstance()->hasAlliance());
    // The button works again.
    ASSERT_NO_FATAL_FAILURE(tapOn(joinButtonOf(list, "a0-open")));
    ASSERT_TRUE(pumpUntil([&] { return received("ja").size() == 2; })) << HostControl::posted();
}

TEST_P(AllianceJoinListRoadTest, ApplyFromTheKeywordSearch) {
    ASSERT_NO_FATAL_FAILURE(enterWith(kNoAnswer, scripted(GetParam(), kApplied, kApplyRefused)));
    ASSERT_NO_FATAL_FAILURE(openJoinScreen());
    ASSERT_NO_FATAL_FAILURE(closeRecommendations());
    ASSERT_NO_FATAL_FAILURE(tapOn(search->getEditBox()));
    ASSERT_TRUE(search->getEditBox()->isEditing());
    ASSERT_NO_FATAL_FAILURE(typeInto(view, "Wol"));
    ASSERT_TRUE(pumpUntil([&] { return received("gal").size() == 2; })) << HostControl::posted();
    EXPECT_EQ(received("gal")[1].at("keywords").asString(), "Wol");
    EXPECT_EQ(received("gal")[1].at("page").asInt(), 0);
    NewAllianceJoinSearchListLayer* found = search->getKeywordList();
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !search->isSearching() && rowOf(found, "Wola0-closed") != nullptr; }))
        << HostControl::posted();
    EXPECT_TRUE(found->isVisible());
    EXPECT_FALSE(search->getAllianceList()->isVisible());
    EXPECT_EQ(search->getSearchWaitingSprite(), nullptr);

    // The closed alliance's button applies, once at a time.
    engine::Button* button = joinButtonOf(found, "Wola0-closed");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), game::ui::getText("B100062"));
    ASSERT_NO_FATAL_FAILURE(tapOnly(button));
    ASSERT_NO_FATAL_FAILURE(tapOnly(button));
    ASSERT_TRUE(pumpUntil([&] { return received("aja").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("aja")[0].at("alliance_id").asString(), "Wola0-closed");
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !found->isRequestPending(); }, [] { passSeconds(30); }));
    engine::Director::getInstance().step(0.02f);
    EXPECT_FALSE(rowOf(found, "Wola0-closed")->hasRequestingSprite());

    if (GetParam() == Answer::Accepted) {
        // The message names the alliance as sent; the row offers to withdraw.
        ASSERT_NE(alertWindow(), nullptr);
        EXPECT_TRUE(showsText(alertWindow(), game::ui::getText("W400003", std::vector<std::string>{"Closed Wol0"})));
        button = joinButtonOf(found, "Wola0-closed");
        EXPECT_EQ(button->getTitleText(), game::ui::getText("B100188"));
        EXPECT_FALSE(button->isBright());
        ASSERT_TRUE(pumpUntil([&] { return received("gaabs").size() == 1; })) << HostControl::posted();
        ASSERT_NO_FATAL_FAILURE(alertOk());
        // A tap on it withdraws the application.
        ASSERT_NO_FATAL_FAILURE(tapOn(button));
        ASSERT_TRUE(pumpUntil([&] { return received("caja").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(received("caja")[0].at("applicant_id").asInt(), 31);
        return;
    }
    // The button works again.
    ASSERT_NO_FATAL_FAILURE(tapOn(joinButtonOf(found, "Wola0-closed")));
    ASSERT_TRUE(pumpUntil([&] { return received("aja").size() == 2; })) << HostControl::posted();
}

TEST_P(AllianceJoinListRoadTest, JoinFromTheRecommendationsWithTheStoredFilter) {
    ASSERT_NO_FATAL_FAILURE(enterWith(scripted(GetParam(), kJoined, kJoinRefused), kNoAnswer));
    ASSERT_NO_FATAL_FAILURE(openJoinScreen());
    NewJoinAllianceWindow* window = recommendations();
    EXPECT_EQ(recommendedIds(window), (std::vector<std::string>{"r-open", "r-closed"}));
    ASSERT_TRUE(shown(window->getLayout(), "Button_sx"));

    // The filter: all languages, ranked by kills, stored and sent.
    ASSERT_NO_FATAL_FAILURE(tapOn(window->getLayout(), "Button_sx"));
    ASSERT_EQ(joinWindows().size(), 2u);
    sheetLoaded();
    NewJoinAllianceWindow* filter = joinWindows().back();
    ASSERT_EQ(filter->getMode(), NewJoinAllianceWindow::kFilterMode);
    ASSERT_NE(filter->getFilterWidget(), nullptr);
    engine::Widget* choices = filter->getFilterWidget()->getLayout();
    ASSERT_NO_FATAL_FAILURE(tapOn(choices, "Image_all1"));
    ASSERT_NO_FATAL_FAILURE(tapOn(choices, "Image_kills1"));
    const std::shared_ptr<AllianceFilterData> stored = LocalDataManager::getInstance()->getAllianceFilterData();
    EXPECT_EQ(static_cast<int>(stored->getLanuageFilter()), 1);
    EXPECT_EQ(static_cast<int>(stored->getPreferenceFilter()), 1);
    EXPECT_TRUE(shown(choices, "Image_all"));
    EXPECT_TRUE(shown(choices, "Image_kills"));
    ASSERT_NO_FATAL_FAILURE(tapOn(choices, "Button_ok"));
    ASSERT_TRUE(pumpUntil([&] { return joinWindows().size() == 1; }));
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(pumpUntil([&] { return recommendedIds(window) == std::vector<std::string>{"f-open"}; }))
        << HostControl::posted();
    ASSERT_EQ(received("gralbf").size(), 1u);
    const engine::ValueMap sent = received("gralbf")[0].at("filter").asValueMap();
    EXPECT_EQ(sent.at("language").asString(), "");
    EXPECT_EQ(sent.at("order_param").asInt(), 1);

    // The row's button joins, once at a time.
    const auto rowButton = [&] {
        return window->getRows().size() == 1 ? ui_get_child_widget(window->getRows()[0]->getLayout(), "Button_ok")
                                             : nullptr;
    };
    engine::Widget* button = rowButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOnly(button));
    ASSERT_NO_FATAL_FAILURE(tapOnly(button));
    ASSERT_TRUE(pumpUntil([&] { return received("ja").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("ja")[0].at("alliance_id").asString(), "f-open");

    if (GetParam() == Answer::Accepted) {
        ASSERT_TRUE(pumpUntil([&] { return joinWindows().empty(); })) << HostControl::posted();
        ASSERT_NO_FATAL_FAILURE(expectJoinEndsHome("f-open"));
        return;
    }
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !RequestingSprite::hasRequestingSprite(button); },
                                      [] { passSeconds(31); }));
    EXPECT_TRUE(button->isBright());
    EXPECT_EQ(recommendations(), window);
    // The button works again.
    ASSERT_NO_FATAL_FAILURE(tapOn(rowButton()));
    ASSERT_TRUE(pumpUntil([&] { return received("ja").size() == 2; })) << HostControl::posted();
}

INSTANTIATE_TEST_SUITE_P(Answers, AllianceJoinListRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
