// The way into an alliance on the whole road: a player without an alliance
// opens the alliance entry of the main scene and gets the join-alliance
// screen with its three tabs; on the create tab the name and short name are
// typed on the keyboard and checked by the scripted game server while they
// are typed (an answer about a text the field no longer holds is dropped and
// the text now there is asked about), the flag and the language are picked
// in their screens, and the creation ends on the welcome and the alliance
// home. Every wait ends on its answer, its refusal or 30 s. The test thread
// plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/Join/NewCreateAllianceScrollLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Join/NewJoinInvitationLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Text.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// Creating takes headquarters level 2.
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="data_config"><row id="max_num_2" k1="2"/></table>
</database>
)";

std::string checkAnswer(const char* code, Answer answer) {
    switch (answer) {
        case Answer::Accepted:
            return std::string(R"({"reply": [{"cmd": "e)") + code + R"(", "params": {"response_status": 200, "legal": true}}]})";
        case Answer::Refused:
            return std::string(R"({"reply": [{"cmd": "e)") + code + R"(", "params": {"response_status": 400, "response_c": 7}}]})";
        case Answer::Unanswered: return "{}";
    }
    return "{}";
}

std::string createAnswer(Answer answer) {
    switch (answer) {
        case Answer::Accepted:
            return R"({"reply": [{"cmd": "eca", "params": {"response_status": 200,
 "alliance_info": {"id": "a9", "name": "${param.alliance_name}", "short_name": "${param.alliance_shortname}",
  "banner1": "${param.banner1}", "banner2": "${param.banner2}", "banner3": "${param.banner3}",
  "language": "${param.language}"},
 "alliance_member_info": {"id": "lord-5", "alliance_id": "a9", "privilege": 5}}, "delay_ms": 250}]})";
        case Answer::Refused:
            return R"({"reply": [{"cmd": "eca", "params": {"response_status": 400, "response_c": 9}, "delay_ms": 250}]})";
        case Answer::Unanswered: return "{}";
    }
    return "{}";
}

class AllianceWayInRoad : public road::CityRoadStage {
protected:
    void SetUp() override { startCity("road-alliance-way-in-1", kDatabase, "alliance-way-in-road"); }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logs in with the answers of the three requests and opens the main scene
    // for a player without an alliance.
    void enter(Answer checks, Answer creation) {
        std::string scenario = road::fixture("alliance_way_in/session.json");
        scenario = road::replaced(scenario, "\"@CAN@\"", checkAnswer("can", checks));
        scenario = road::replaced(scenario, "\"@CASN@\"", checkAnswer("casn", checks));
        scenario = road::replaced(scenario, "\"@CA@\"", createAnswer(creation));
        ASSERT_NO_FATAL_FAILURE(enterCity(scenario, 1, true));
        AllianceDataManager::getInstance()->resetAllData();
        ASSERT_FALSE(AllianceDataManager::getInstance()->hasAlliance());
    }

    // The alliance entry of a player without an alliance: the join screen,
    // its tabs once the sprite sheet is in, on the find tab.
    NewJoinAllianceLayer* openJoinScreen() {
        scene->showAllianceLayerFromBottom(false);
        engine::Director::getInstance().step(0.02f);
        auto* join = dynamic_cast<NewJoinAllianceLayer*>(scene->getChildByTag(screen_tag::kNewJoinAllianceLayer));
        EXPECT_NE(join, nullptr);
        if (join == nullptr) return nullptr;
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        EXPECT_TRUE(pumpUntil([&] { return join->getSearchLayer() != nullptr && !received("gal").empty(); }))
            << HostControl::posted();
        return join;
    }
    // The create tab, reached through the other two.
    NewCreateAllianceScrollLayer* openCreateTab(NewJoinAllianceLayer* join) {
        for (const char* button : {"Button_5", "Button_4", "Button_3"}) {
            tapOn(join->getTabBar(), button);
            if (::testing::Test::HasFatalFailure()) return nullptr;
        }
        EXPECT_NE(join->getInvitationLayer(), nullptr);
        EXPECT_FALSE(join->getInvitationLayer()->isVisible());
        EXPECT_FALSE(join->getSearchLayer()->isVisible());
        NewCreateAllianceScrollLayer* form = join->getCreateLayer();
        EXPECT_NE(form, nullptr);
        if (form != nullptr) { EXPECT_TRUE(form->isVisible()); }
        return form;
    }
    // Typed on the keyboard of the box, piece by piece, with no frame between.
    void typeOn(engine::EditBox* box, const std::vector<std::string>& pieces) {
        ASSERT_NO_FATAL_FAILURE(tapOn(box));
        ASSERT_TRUE(box->isEditing());
        for (const std::string& piece : pieces) ASSERT_TRUE(view->typeText(piece));
    }
    // The check's wait ends as the server takes it; unanswered, each check
    // outstanding in turn times out.
    void endOfChecks(Answer answer, const std::function<bool()>& checking, const std::string& code,
                     std::size_t checks) {
        for (std::size_t sent = 1; sent <= checks; ++sent) {
            ASSERT_TRUE(pumpUntil([&] { return received(code).size() >= sent; })) << HostControl::posted();
            if (answer == Answer::Unanswered) {
                EXPECT_FALSE(pumpUntil([&] { return !checking(); }, kQuietWait));
                passTime(std::chrono::seconds(30));
            }
        }
        ASSERT_TRUE(pumpUntil([&] { return !checking(); })) << HostControl::posted();
        EXPECT_EQ(received(code).size(), checks);
    }
    static std::string marks(engine::Widget* section) {
        engine::Widget* panel = ui_get_child_widget(section, "Panel_text3");
        const bool yes = ui_get_child_widget(panel, "Image_19")->isVisible();
        const bool no = ui_get_child_widget(panel, "Image_20")->isVisible();
        return yes && no ? "both" : yes ? "accepted" : no ? "refused" : "none";
    }
    void tapLower(NewCreateAllianceScrollLayer* form, engine::Node* node) {
        form->jumpToBottom();
        engine::Director::getInstance().step(0.02f);
        tapOn(node);
    }
};

class AllianceWayInChecks : public AllianceWayInRoad, public ::testing::WithParamInterface<Answer> {};

TEST_P(AllianceWayInChecks, TheNameChecksEndOnTheirAnswersAndDropAnOlderVerdict) {
    ASSERT_NO_FATAL_FAILURE(enter(GetParam(), Answer::Accepted));
    NewJoinAllianceLayer* join = openJoinScreen();
    ASSERT_NE(join, nullptr);
    NewCreateAllianceScrollLayer* form = openCreateTab(join);
    ASSERT_NE(form, nullptr);

    // "Iro" goes out; the "n" typed before its answer waits for it, and the
    // answer about "Iro" only sends "Iron" in its turn.
    ASSERT_NO_FATAL_FAILURE(typeOn(form->getNameBox(), {"Iro", "n"}));
    ASSERT_NO_FATAL_FAILURE(endOfChecks(GetParam(), [form] { return form->isNameChecking(); }, "can", 2));
    EXPECT_EQ(received("can")[0].at("alliance_name").asString(), "Iro");
    EXPECT_EQ(received("can")[1].at("alliance_name").asString(), "Iron");
    EXPECT_EQ(form->getNameWaitingSprite(), nullptr);
    EXPECT_EQ(form->isNameAccepted(), GetParam() == Answer::Accepted);
    EXPECT_EQ(marks(form->getNameSection()), GetParam() == Answer::Accepted ? "accepted" : "none");

    ASSERT_NO_FATAL_FAILURE(typeOn(form->getShortNameBox(), {"IRN"}));
    ASSERT_NO_FATAL_FAILURE(endOfChecks(GetParam(), [form] { return form->isShortNameChecking(); }, "casn", 1));
    EXPECT_EQ(received("casn")[0].at("alliance_short_name").asString(), "IRN");
    EXPECT_EQ(form->isShortNameAccepted(), GetParam() == Answer::Accepted);
    EXPECT_EQ(form->getCreateButton()->isBright(), GetParam() == Answer::Accepted);

    // The field works again: return asks once more.
    ASSERT_NO_FATAL_FAILURE(tapOn(form->getShortNameBox()));
    ASSERT_TRUE(view->pressReturn());
    ASSERT_TRUE(pumpUntil([&] { return received("casn").size() == 2; })) << HostControl::posted();
}

INSTANTIATE_TEST_SUITE_P(Answers, AllianceWayInChecks,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

class AllianceWayInCreation : public AllianceWayInRoad, public ::testing::WithParamInterface<Answer> {};

TEST_P(AllianceWayInCreation, APlayerWithoutAnAllianceFoundsOneAndLandsOnItsHome) {
    ASSERT_NO_FATAL_FAILURE(enter(Answer::Accepted, GetParam()));
    NewJoinAllianceLayer* join = openJoinScreen();
    ASSERT_NE(join, nullptr);
    for (const char* button : {"Button_3", "Button_4", "Button_5"}) {
        ASSERT_NE(ui_get_child_widget(join->getTabBar(), button), nullptr) << button;
        EXPECT_TRUE(ui_get_child_widget(join->getTabBar(), button)->isVisible()) << button;
    }
    NewCreateAllianceScrollLayer* form = openCreateTab(join);
    ASSERT_NE(form, nullptr);

    ASSERT_NO_FATAL_FAILURE(typeOn(form->getNameBox(), {" Iron Wolves "}));
    ASSERT_TRUE(pumpUntil([&] { return form->isNameAccepted(); })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(typeOn(form->getShortNameBox(), {"IRW"}));
    ASSERT_TRUE(pumpUntil([&] { return form->isShortNameAccepted(); })) << HostControl::posted();

    // The flag: shape 2 and icon 2 in the editor.
    ASSERT_NO_FATAL_FAILURE(tapLower(form, form->getFlagButton()));
    auto* editor = dynamic_cast<NewAllianceFlagLayer*>(scene->getChildByTag(screen_tag::kNewAllianceFlagLayer));
    ASSERT_NE(editor, nullptr);
    engine::Widget* design = editor->getList()->getDesign();
    ASSERT_NO_FATAL_FAILURE(tapOn(ui_get_child_widget(design, "Panel_element_1"), "right"));
    ASSERT_NO_FATAL_FAILURE(tapOn(ui_get_child_widget(design, "Panel_element_3"), "right"));
    ASSERT_NO_FATAL_FAILURE(tapOn(editor->getActionButton()));
    ASSERT_TRUE(pumpUntil([&] { return scene->getChildByTag(screen_tag::kNewAllianceFlagLayer) == nullptr; }));
    EXPECT_EQ(form->getBannerShape(), 2);
    EXPECT_EQ(form->getBannerIcon(), 2);

    // The language: German in the picker.
    ASSERT_NO_FATAL_FAILURE(tapLower(form, form->getLanguageButton()));
    auto* picker =
        dynamic_cast<NewAllianceLanguageLayer*>(scene->getChildByTag(screen_tag::kNewAllianceLanguageLayer));
    ASSERT_NE(picker, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(picker->getLanguageList()->getRow("115006")));
    ASSERT_NO_FATAL_FAILURE(tapOn(picker->getConfirmButton()));
    ASSERT_TRUE(pumpUntil([&] { return scene->getChildByTag(screen_tag::kNewAllianceLanguageLayer) == nullptr; }));
    EXPECT_EQ(form->getLanguageCode(), "de");
    ASSERT_TRUE(form->getCreateButton()->isBright());

    // The creation: the names as typed, the flag and the language; one at a time.
    ASSERT_NO_FATAL_FAILURE(tapLower(form, form->getCreateButton()));
    ASSERT_TRUE(pumpUntil([&] { return received("ca").size() == 1; })) << HostControl::posted();
    const engine::ValueMap sent = received("ca")[0];
    EXPECT_EQ(sent.at("alliance_name").asString(), " Iron Wolves ");
    EXPECT_EQ(sent.at("alliance_shortname").asString(), "IRW");
    EXPECT_EQ(sent.at("banner1").asInt(), 2);
    EXPECT_EQ(sent.at("banner2").asInt(), 1);
    EXPECT_EQ(sent.at("banner3").asInt(), 2);
    EXPECT_EQ(sent.at("language").asString(), "de");

    if (GetParam() == Answer::Accepted) {
        ASSERT_TRUE(pumpUntil([&] { return shownOnPopup<CommonAlertWindowWidget>() != nullptr; }))
            << HostControl::posted();
        EXPECT_FALSE(form->isCreating());
        EXPECT_EQ(form->getCreateWaitingSprite(), nullptr);
        ASSERT_TRUE(AllianceDataManager::getInstance()->hasAlliance());
        CommonAlertWindowWidget* welcome = shownOnPopup<CommonAlertWindowWidget>();
        EXPECT_EQ(ui_get_child_text(welcome->getRootWidget(), "Label_text")->getString(),
                  ui_get_string_with_arg_1("W400001", "(IRW) Iron Wolves "));
        ASSERT_NO_FATAL_FAILURE(tapOn(welcome->getOkButton()));
        ASSERT_TRUE(pumpUntil([&] {
            return scene->getChildByTag(screen_tag::kNewJoinAllianceLayer) == nullptr &&
                   dynamic_cast<NewAllianceLayer*>(scene->getChildByTag(screen_tag::kNewAllianceLayer)) != nullptr;
        })) << HostControl::posted();
        EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceData()->getId(), "a9");
        EXPECT_EQ(received("ca").size(), 1u);
        return;
    }
    EXPECT_TRUE(form->isCreating());
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [form] { return !form->isCreating(); },
                                      [] { passTime(std::chrono::seconds(30)); }));
    EXPECT_EQ(form->getCreateWaitingSprite(), nullptr);
    EXPECT_FALSE(AllianceDataManager::getInstance()->hasAlliance());
    EXPECT_EQ(scene->getChildByTag(screen_tag::kNewJoinAllianceLayer), join);
    // The button works again.
    ASSERT_NO_FATAL_FAILURE(tapLower(form, form->getCreateButton()));
    ASSERT_TRUE(pumpUntil([&] { return received("ca").size() == 2; })) << HostControl::posted();
}

INSTANTIATE_TEST_SUITE_P(Answers, AllianceWayInCreation,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
