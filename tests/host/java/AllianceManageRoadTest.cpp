// The alliance management screens on the whole road, over the scripted game
// server: the leader of a42 opens the management menu and the screens it
// leads to; quitting ("qa"), dismissing by the typed name ("ad"), renaming
// with the server's live checks ("can", "casn") paid by item or gold, the
// language, the recruitment setting and both announcements ("as") each reach
// the server once, and each wait ends on the server's answer, on its refusal
// or after 30 s without one, with the control working again. Every tap goes
// through the view. The test thread plays both the worker pump and the GL
// thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "Config/Item/ItemConfig.h"
#include "Constants/ui/text.h"
#include "Config/Item/ItemDesc.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/NewAllianceFlagConfirmLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Manage/AllianceManageFlagLayer.h"
#include "View/NewAlliance/Manage/AllianceManageDescLayer.h"
#include "View/NewAlliance/Manage/AllianceManageDismissLayer.h"
#include "View/NewAlliance/Manage/AllianceManageInfoLayer.h"
#include "View/NewAlliance/Manage/AllianceManageInfoScrollLayer.h"
#include "View/NewAlliance/Manage/AllianceManageLanguageLayer.h"
#include "View/NewAlliance/Manage/AllianceManageNewsAnnouncementLayer.h"
#include "View/NewAlliance/Manage/AllianceManageQuitLayer.h"
#include "View/NewAlliance/Manage/AllianceManageRecruitLayer.h"
#include "View/RequestWait.h"
#include "View/NewAlliance/Manage/NewAllianceManageLayer.h"
#include "View/NewAlliance/Manage/NewAllianceManageListLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "core/Clock.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// One command's answer as the scenario sends it: accepted (with the given
// params), refused (status 400) or none. An answer comes a little after its
// request, so a test sees the wait before it ends, also on a busy machine.
std::string reply(Answer answer, const std::string& code, const std::string& params) {
    // An accepted answer for "eqa" with `"flag": true` becomes one reply object whose params hold
    // response_status 200 and then the flag. The params text is pasted in after a comma, so it
    // must be non-empty and without braces of its own, or the scenario stops being valid JSON.
    switch (answer) {
        case Answer::Accepted:
            return R"({"reply": [{"cmd": ")" + code + R"(", "params": {"response_status": 200, )" + params + R"(}, "delay_ms": 250}]})";
        case Answer::Refused:
            return R"({"reply": [{"cmd": ")" + code + R"(", "params": {"response_status": 400, "response_c": 7}, "delay_ms": 250}]})";
        // An object without a "reply" entry keeps the scenario well-formed where the marker stood.
        // The request is still received and counted; only the answer is absent.
        case Answer::Unanswered: return "{}";
    }
    // Reached only by a value outside the three enumerators; it gives every path a return value.
    return "{}";
}

// Every test here runs once for each answer, and that one answer is scripted for all five commands
// together. A refused run therefore refuses the live name checks as well as the saves, which is
// why the rename test never gets as far as a save unless the answers are accepted.
class AllianceManageRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    static constexpr int kRenameItem = AllianceManageInfoScrollLayer::kRenameItem;

    // The order matters: old alliance data is cleared before the login, the scenario is complete
    // before it is handed over, and the clock is taken over only after login, main scene and
    // alliance record are done. From then on time-outs move only when a test advances the clock.
    void SetUp() override {
        startAccount("road-alliance-manage-1");
        openView("alliance-manage-road");
        // The manager is a singleton and may still hold an alliance from an earlier test. After
        // this reset, the hasAlliance() check below can be met only by what the login brought.
        AllianceDataManager::getInstance()->resetAllData();
        std::string scenario = road::fixture("alliance_manage/session.json");
        const Answer answer = GetParam();
        // The searched text includes the quotation marks, so a whole JSON string in the fixture
        // gives way to an object. Without them the object would land inside a string. Each request
        // is answered under its own code with a leading "e": "qa" by "eqa", "ad" by "ead".
        scenario = road::replaced(scenario, "\"@QA@\"", reply(answer, "eqa", R"("flag": true)"));
        scenario = road::replaced(scenario, "\"@AD@\"", reply(answer, "ead", R"("flag": true)"));
        scenario = road::replaced(scenario, "\"@AS@\"", reply(answer, "eas", R"("flag": true)"));
        // The ${param...} text is passed on as it stands; this code does not expand it. It refers
        // to the name in the request, so one scripted answer serves whatever name a test types.
        scenario = road::replaced(scenario, "\"@CAN@\"",
                                  reply(answer, "ecan", R"("legal": true, "alliance_name": "${param.alliance_name}")"));
        scenario = road::replaced(
            scenario, "\"@CASN@\"",
            reply(answer, "ecasn", R"("legal": true, "alliance_short_name": "${param.alliance_short_name}")"));
        // A fatal assertion inside a helper ends only that helper. The macro makes SetUp stop too,
        // instead of going on without a session.
        ASSERT_NO_FATAL_FAILURE(logInOn(scenario));
        ASSERT_TRUE(AllianceDataManager::getInstance()->hasAlliance());
        useShippedLayouts();
        ASSERT_NO_FATAL_FAILURE(openMainScene());
        // The alliance's record from the server.
        road::GlPosts info({"ui_get_alliance_info_ok"});
        // The recorder for the post is created before this request goes out, so the wait below
        // cannot miss the announcement that the record has arrived.
        AllianceManager::getInstance()->doGetAllianceInfo("a42");
        ASSERT_TRUE(pumpUntil([&] { return info.has("ui_get_alliance_info_ok"); })) << HostControl::posted();
        ASSERT_EQ(alliance()->getName(), "Iron Wolves");
        // A clock the test moves, for the waits' time-outs.
        engine::Clock::useManualClock(client_timestamp());
        ItemConfig::addItemConfig({{"id", kRenameItem}, {"price", 12000}});
        ItemDesc::addItemDesc({{"id", kRenameItem}, {"name", "Rename"}, {"icon", "item_card"}});
    }
    // GoogleTest calls this even when SetUp stopped early, so each step must cope with a
    // half-built stage. The singletons and the clock outlive the test object, and anything left in
    // them would reach the next test. An override does not run the base version by itself, hence
    // the explicit call.
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        engine::Clock::useSystemClock();
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Asks the manager afresh on each call, so a check made after an answer reads the record held
    // at that moment and not one remembered from before the request.
    static std::shared_ptr<AllianceData> alliance() { return AllianceDataManager::getInstance()->getAllianceData(); }
    engine::Node* screenAt(int tag) const { return scene->getChildByTag(tag); }
    // Shows a screen, runs one frame and looks it up by its tag. The result is null both when
    // nothing has that tag and when the node there is of another type, so callers check it before
    // use. The parameter is a plain function pointer, so the lambdas passed in cannot capture
    // anything.
    template <typename Screen>
    Screen* open(void (*show)(MainScene&), int tag) {
        show(*scene);
        engine::Director::getInstance().step(0.02f);
        return dynamic_cast<Screen*>(screenAt(tag));
    }
    // Both confirmations of a leaving screen, each a frame after the last.
    void confirmTwice() {
        ASSERT_NO_FATAL_FAILURE(confirmYes());
        engine::Director::getInstance().step(0.02f);
        ASSERT_NO_FATAL_FAILURE(confirmYes());
        engine::Director::getInstance().step(0.02f);
    }
    // A tap through the view on a window of the alliance popup layer.
    void popupTap(engine::Node* node) {
        ASSERT_NE(popupLayer(), nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOn(node));
    }
    // Null when no popup layer is open. It is looked up again on each call, because the layer
    // comes and goes with the windows it carries.
    NewAlliancePopupLayer* popupLayer() const {
        return dynamic_cast<NewAlliancePopupLayer*>(screenAt(screen_tag::kNewAlliancePopupLayer));
    }
    // The end of a wait as the server took the request; with no answer the
    // clock moves past the 30 s.
    static void endOfWait(const std::function<bool()>& ended) {
        // This one-argument version hides the base's function of the same name, so the base must
        // be named to be reached. The lambda runs the clock one second beyond the limit; as the
        // clock is manual, an unanswered wait would otherwise not time out.
        RoadStage::endOfWait(GetParam(), ended, [] {
            engine::Clock::advance(RequestWait::kTimeoutMs + 1000);
        });
    }
    static bool accepted() { return GetParam() == Answer::Accepted; }
    // The success alert a closed screen leaves on the popup layer, answered.
    void answerAlert() {
        ASSERT_TRUE(pumpUntil([&] { return shownOnPopup<CommonAlertWindowWidget>() != nullptr; }))
            << HostControl::posted();
        ASSERT_NO_FATAL_FAILURE(tapOn(shownOnPopup<CommonAlertWindowWidget>()->getOkButton()));
        engine::Director::getInstance().step(0.02f);
    }
    // A field's whole text replaced, with the change its edit box reports.
    static void paste(AllianceManageInfoScrollLayer* list, engine::EditBox* box, const std::string& text) {
        // The text goes in first and the handler is then called by hand with the same text, so the
        // box and the reported change agree. The rename test counts on one paste causing exactly
        // one check.
        box->setText(text);
        list->editBoxTextChanged(box, text);
    }
};

TEST_P(AllianceManageRoadTest, TheLeadersMenuShowsEveryEntryAndARowOpensItsScreen) {
    auto* menu = open<NewAllianceManageLayer>([](MainScene& s) { s.showNewAllianceManageLayer(); },
                                              screen_tag::kNewAllianceManageLayer);
    ASSERT_NE(menu, nullptr);
    // Without a rank table every function is open to the leader.
    std::vector<std::string> keys;
    // An entry's rowSlot points to the place where its row is kept, and that place is null when no
    // row was built. Only entries with a row are collected, so equal sizes below mean that no
    // entry is without one.
    for (const auto& entry : menu->getListLayer()->getEntries()) {
        if (*entry.rowSlot != nullptr) keys.push_back(entry.textKey);
    }
    EXPECT_EQ(keys.size(), menu->getListLayer()->getEntries().size());
    // Picked by position: index 3 must be the entry that opens the rank screen. An entry inserted
    // before it would make this tap open something else. The test sends none of the scripted
    // commands, so its three runs do the same.
    engine::Widget* rankRow = *menu->getListLayer()->getEntries()[3].rowSlot;
    ASSERT_NO_FATAL_FAILURE(tapOn(rankRow));
    engine::Director::getInstance().step(0.02f);
    EXPECT_NE(screenAt(screen_tag::kNewAllianceRankLayer), nullptr);
}

TEST_P(AllianceManageRoadTest, AQuitReachesTheServerOnceAndItsWaitEnds) {
    auto* quit = open<AllianceManageQuitLayer>([](MainScene& s) { s.showAllianceManageQuitLayer(); },
                                               screen_tag::kAllianceManageQuitLayer);
    ASSERT_NE(quit, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(quit->getConfirmButton()));
    ASSERT_NO_FATAL_FAILURE(confirmTwice());
    // Two frames have passed since the first confirmation, yet the wait is still visible, because
    // the scripted answers are held back by 250 ms and an unanswered request has none.
    ASSERT_TRUE(RequestingSprite::hasRequestingSprite(quit->getConfirmButton()));
    // While it waits the button asks nothing.
    ASSERT_NO_FATAL_FAILURE(tapOn(quit->getConfirmButton()));
    EXPECT_EQ(confirmWindow(), nullptr);
    // A quit that is taken closes the screen, so this branch waits for the tag to disappear and
    // then reads only the manager, not the quit pointer. In the other two runs the screen stays
    // open and its button can be tried again.
    if (accepted()) {
        ASSERT_TRUE(pumpUntil([&] { return screenAt(screen_tag::kAllianceManageQuitLayer) == nullptr; }))
            << HostControl::posted();
        EXPECT_FALSE(AllianceDataManager::getInstance()->hasAlliance());
    } else {
        ASSERT_NO_FATAL_FAILURE(endOfWait([&] { return !RequestingSprite::hasRequestingSprite(quit->getConfirmButton()); }));
        EXPECT_TRUE(AllianceDataManager::getInstance()->hasAlliance());
        // The button asks again.
        ASSERT_NO_FATAL_FAILURE(tapOn(quit->getConfirmButton()));
        EXPECT_NE(confirmWindow(), nullptr);
    }
    // Still one in the failing runs, although the button was tapped again: that tap only opens the
    // first confirmation, and nothing is sent before both are answered.
    EXPECT_EQ(received("qa").size(), 1u);
}

TEST_P(AllianceManageRoadTest, ADismissalByTheTypedNameReachesTheServerOnceAndItsWaitEnds) {
    // The menu is opened first so that it lies beneath the dismissal screen. An accepted dismissal
    // must close both, and the check on the menu below would prove nothing if it had never been
    // open.
    scene->showNewAllianceManageLayer();
    auto* dismiss = open<AllianceManageDismissLayer>([](MainScene& s) { s.showAllianceManageDismissLayer(); },
                                                     screen_tag::kAllianceManageDismissLayer);
    ASSERT_NE(dismiss, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(dismiss->getConfirmButton()));
    ASSERT_NO_FATAL_FAILURE(confirmTwice());
    NewAlliancePopupLayer* typed = popupLayer();
    ASSERT_NE(typed, nullptr);
    ASSERT_NE(typed->getTextField(), nullptr);
    // The same name that SetUp checked in the alliance's record. It is set directly on the field;
    // the confirmation after it goes through the view.
    typed->getTextField()->setString("Iron Wolves");
    // The tap alone, before a frame can take the answer: the wait is on.
    ASSERT_NO_FATAL_FAILURE(tapOnly(typed->getTypedConfirmButton()));
    EXPECT_TRUE(dismiss->isDismissPending());
    engine::Director::getInstance().step(0.02f);
    if (accepted()) {
        ASSERT_TRUE(pumpUntil([&] { return screenAt(screen_tag::kAllianceManageDismissLayer) == nullptr; }))
            << HostControl::posted();
        EXPECT_EQ(screenAt(screen_tag::kNewAllianceManageLayer), nullptr);
    } else {
        ASSERT_NO_FATAL_FAILURE(endOfWait([&] { return !dismiss->isDismissPending(); }));
        EXPECT_EQ(dismiss->getWaitingSprite(), nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOn(dismiss->getConfirmButton()));
        EXPECT_NE(confirmWindow(), nullptr);
    }
    EXPECT_EQ(received("ad").size(), 1u);
}

// Each step opens the screen anew, pastes a name, waits for its check and, if the name is legal,
// saves it through the use-item window. With accepted answers that makes two saves; otherwise each
// step ends after the check and no save is sent.
TEST_P(AllianceManageRoadTest, ARenameIsCheckedLiveAndPaidByItemOrGold) {
    // First the short name paid with the item, then the name paid with gold.
    const struct {
        const char* trace;
        bool shortName;
        const char* typed;
        // How many rename items the player holds. With 1 the use button saves at once; with 0 it
        // first asks for the gold price.
        int owned;
    } steps[] = {{"short name by item", true, "WLF", 1}, {"name by gold", false, "Wolf Pack", 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.trace);
        // Both steps use the same id and uid, so the second entry is meant to stand in for the
        // first and leave the player with none, whatever the first rename used up.
        GameUser::getInstance()->addItem({{"id", 9}, {"uid", "u"}, {"item_id", kRenameItem}, {"item_nums", step.owned}});
        auto* screen =
            open<AllianceManageInfoLayer>([](MainScene& s) { s.showAllianceManageInfoLayer(); }, screen_tag::kAllianceManageInfoLayer);
        ASSERT_NE(screen, nullptr);
        AllianceManageInfoScrollLayer* list = screen->getListLayer();
        // This must refer to the field inside the list, not to a copy, since the wait below polls
        // it until the check ends. It belongs to the screen, so nothing reads it once the screen
        // has closed.
        const auto& field = step.shortName ? list->getShortNameField() : list->getNameField();
        const std::string check = step.shortName ? "casn" : "can";
        // received() covers the whole test, not one step, so the step compares with the count
        // before its own paste.
        const std::size_t checksBefore = received(check).size();
        paste(list, field.box, step.typed);
        ASSERT_NO_FATAL_FAILURE(endOfWait([&] { return !field.check.isWaiting(); }));
        ASSERT_EQ(received(check).size(), checksBefore + 1);
        EXPECT_EQ(received(check).back().at(step.shortName ? "alliance_short_name" : "alliance_name").asString(),
                  step.typed);
        EXPECT_EQ(field.legal, accepted());
        EXPECT_EQ(list->getCompleteButton()->isBright(), accepted());
        if (!accepted()) {
            scene->closeAllianceManageInfoLayer();
            engine::Director::getInstance().step(0.02f);
            continue;
        }
        const std::size_t savesBefore = received("as").size();
        // Taps go through the view and must hit the button where it is drawn, so the list is
        // scrolled until its lower end shows.
        list->jumpToBottom();
        ASSERT_NO_FATAL_FAILURE(tapOn(list->getCompleteButton()));
        NewAlliancePopupLayer* window = popupLayer();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->getWindowKind(), NewAlliancePopupLayer::kKindUseItem);
        ASSERT_NO_FATAL_FAILURE(popupTap(window->getUseItemButton()));
        if (step.owned == 0) {
            // The gold price is asked first.
            EXPECT_EQ(received("as").size(), savesBefore);
            // The price question is a window of the general popup layer, not of the alliance popup
            // layer that holds the use-item window.
            engine::Widget* confirm = popup->getConfirmWindow();
            ASSERT_NE(confirm, nullptr);
            ASSERT_NO_FATAL_FAILURE(tapOn(ui_get_child_widget(confirm, "Panel_cost"), PopupLayer::kConfirmButton));
        }
        ASSERT_TRUE(pumpUntil([&] { return screenAt(screen_tag::kAllianceManageInfoLayer) == nullptr; }))
            << HostControl::posted();
        const engine::ValueMap sent = received("as").back();
        // Comparing the whole map also proves that nothing else was sent. The first step must send
        // only short_name "WLF", the second only name "Wolf Pack".
        EXPECT_EQ(sent, (engine::ValueMap{{step.shortName ? "short_name" : "name", step.typed}}));
        EXPECT_EQ(step.shortName ? alliance()->getShortName() : alliance()->getName(), step.typed);
        // The alert has to go before the next step, whose taps on a new screen would otherwise
        // meet it.
        ASSERT_NO_FATAL_FAILURE(answerAlert());
    }
    EXPECT_EQ(received("as").size(), accepted() ? 2u : 0u);
}

TEST_P(AllianceManageRoadTest, LanguageAndRecruitmentChangeOnlyWhatTheServerAccepts) {
    auto* language = open<AllianceManageLanguageLayer>([](MainScene& s) { s.showAllianceManageLanguageLayer(); },
                                                       screen_tag::kAllianceManageLanguageLayer);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->getLanguageList()->getSelectLanguageCode().second, "en");
    language->getLanguageList()->setCurSelectLanguageCode("fr");
    // A second tap before any answer can come sends nothing more.
    ASSERT_NO_FATAL_FAILURE(tapOnly(language->getConfirmButton()));
    ASSERT_NO_FATAL_FAILURE(tapOn(language->getConfirmButton()));
    if (accepted()) {
        ASSERT_TRUE(pumpUntil([&] { return screenAt(screen_tag::kAllianceManageLanguageLayer) == nullptr; }))
            << HostControl::posted();
    } else {
        ASSERT_NO_FATAL_FAILURE(endOfWait([&] { return !language->isWaiting(); }));
        // A refused or unanswered change leaves the screen open, so it is closed by hand before
        // the recruitment screen is shown. An accepted one has closed itself.
        scene->closeAllianceManageLanguageLayer();
        engine::Director::getInstance().step(0.02f);
    }
    ASSERT_EQ(received("as").size(), 1u);
    EXPECT_EQ(received("as")[0], (engine::ValueMap{{"language", "fr"}}));
    EXPECT_EQ(alliance()->getLanguage(), accepted() ? "fr" : "en");

    auto* recruit = open<AllianceManageRecruitLayer>([](MainScene& s) { s.showAllianceManageRecruitLayer(); },
                                                     screen_tag::kAllianceManageRecruitLayer);
    ASSERT_NE(recruit, nullptr);
    EXPECT_FALSE(recruit->isOpen());
    ASSERT_NO_FATAL_FAILURE(tapOnly(recruit->getCheckBox()));
    ASSERT_NO_FATAL_FAILURE(tapOn(recruit->getCheckBox()));
    ASSERT_NO_FATAL_FAILURE(endOfWait([&] { return !recruit->isWaiting(); }));
    ASSERT_EQ(received("as").size(), 2u);
    // One entry, and it is is_open: the setting travels alone. The total is 2 because the language
    // request of this same test is the first.
    EXPECT_EQ(received("as")[1].size(), 1u);
    EXPECT_EQ(received("as")[1].at("is_open").asInt(), 1);
    EXPECT_EQ(recruit->isOpen(), accepted());
    EXPECT_EQ(ui_get_child_widget(recruit->getRecruitPanel(), "Image_4")->isVisible(), accepted());
    EXPECT_EQ(alliance()->getIsOpen(), accepted() ? 1 : 0);
    // The box works again.
    ASSERT_NO_FATAL_FAILURE(tapOnly(recruit->getCheckBox()));
    // Checked before a frame runs, so no answer can have ended the new wait. The test stops here
    // and leaves this last request open.
    EXPECT_TRUE(recruit->isWaiting());
}

TEST_P(AllianceManageRoadTest, TheFlagScreenOpensTheEditorAndDrawsTheFlagTheServerAccepted) {
    // The change's cost, "k4" of the general setting "alliance_cost".
    TableDatabaseFile tables;
    // The four costs differ, so a screen reading the wrong column would show 500, 200 or 0 instead
    // of the 300 expected in its label.
    ASSERT_TRUE(tables.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="data_config">
    <row id="alliance_cost" k1="500" k2="200" k3="0" k4="300"/>
  </table>
</database>
)"));
    // The table must be written before this call and loaded before the screen opens, because the
    // label with the cost is checked right after opening.
    ConfigManager::getInstance()->loadConfig();
    // The flag pictures as sprite frames, so that each image shows its own name.
    for (const char* name : {"flag_bg2_0", "flag_bg2_1", "flag_icon4", "flag_icon5"}) {
        engine::Texture* texture = engine::Texture::createWithSize(name, 64, 64);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 64)), std::string(name) + ".png");
    }
    auto* flag = open<AllianceManageFlagLayer>([](MainScene& s) { s.showAllianceManageFlagLayer(); },
                                               screen_tag::kAllianceManageFlagLayer);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(ui_get_child_text(flag->getContentWidget(), "Label_1")->getString(),
              game::ui::getText("135107", std::vector<std::string>{"300"}));
    ASSERT_NO_FATAL_FAILURE(tapOn(flag->getChangeButton()));
    auto* editor = dynamic_cast<NewAllianceFlagLayer*>(screenAt(screen_tag::kNewAllianceFlagLayer));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isOwnAllianceMode());
    // The icon one step on, then the paid change.
    ASSERT_NO_FATAL_FAILURE(
        tapOn(ui_get_child_widget(ui_get_child_widget(editor->getList()->getDesign(), "Panel_element_3"), "right")));
    // Only leads to the confirm page; the request goes out from that page's own button.
    ASSERT_NO_FATAL_FAILURE(tapOn(editor->getActionButton()));
    auto* page = dynamic_cast<NewAllianceFlagConfirmLayer*>(screenAt(screen_tag::kNewAllianceFlagConfirmLayer));
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(ui_get_child_widget(page->getNewFlagPanel(), "Button_1")));
    engine::Widget* priced = popup->getConfirmWindow();
    // The price may or may not be asked at this point. The test confirms it if the window shows
    // and goes on if not; either way exactly one request must follow.
    if (priced != nullptr && priced->isVisible()) {
        ASSERT_NO_FATAL_FAILURE(tapOn(ui_get_child_widget(priced, "Panel_cost"), PopupLayer::kConfirmButton));
    }
    ASSERT_TRUE(pumpUntil([&] { return received("as").size() == 1; })) << HostControl::posted();
    // The record's icon is 4 and one step to the right makes it 5, sent as banner3. banner1 goes
    // along although the test did not touch it, so this request, unlike a rename, carries more
    // than the changed value.
    EXPECT_EQ(received("as")[0].at("banner1").asInt(), 2);
    EXPECT_EQ(received("as")[0].at("banner3").asInt(), 5);
    const std::string icon = "flag_icon" + std::to_string(accepted() ? 5 : 4);
    if (accepted()) {
        ASSERT_TRUE(pumpUntil([&] { return screenAt(screen_tag::kNewAllianceFlagLayer) == nullptr; }))
            << HostControl::posted();
    } else {
        ASSERT_NO_FATAL_FAILURE(RoadStage::endOfWait(
            GetParam(), [&] { return !RequestingSprite::hasRequestingSprite(page->getChangeButton()); },
            [] { engine::Clock::advance(31000); }));
    }
    EXPECT_EQ(alliance()->getFlagIcon(), accepted() ? 5 : 4);
    // The flag screen beneath draws what the record holds.
    ASSERT_NE(screenAt(screen_tag::kAllianceManageFlagLayer), nullptr);
    auto* shownIcon = dynamic_cast<engine::ImageView*>(ui_get_child_widget(flag->getFlagPanel(), "Image_33"));
    ASSERT_NE(shownIcon, nullptr);
    // The image is identified by the name in its description, which works because the frames were
    // registered above under their own names. After a refusal or a time-out it must still be
    // flag_icon4.
    EXPECT_NE(shownIcon->getImage().describe().find(icon), std::string::npos) << shownIcon->getImage().describe();
}

TEST_P(AllianceManageRoadTest, BothAnnouncementsAreSavedOnlyWhenTheServerAccepts) {
    // What differs between the two editors: how to open it, its tag, the one key it sends, how to
    // read the saved text back, and the text it starts with. The function pointers keep the
    // lambdas free of captures.
    const struct {
        const char* trace;
        void (*show)(MainScene&);
        int tag;
        const char* key;
        std::string (*read)(const AllianceData&);
        const char* before;
    } editors[] = {
        {"announcement", [](MainScene& s) { s.showAllianceManageDescLayer(); }, screen_tag::kAllianceManageDescLayer,
         "announcement", [](const AllianceData& a) { return a.getAnnouncement(); }, "Old words"},
        {"news announcement", [](MainScene& s) { s.showAllianceManageNewsAnnouncementLayer(); },
         screen_tag::kAllianceManageNewsAnnouncementLayer, "news_announcement",
         [](const AllianceData& a) { return a.getNewsAnnouncement(); }, "Old news"},
    };
    std::size_t saves = 0;
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.trace);
        // Both screens are reached through their common editor type, so one loop body serves the
        // two.
        auto* layer = open<AllianceManageTextEditorLayer>(editor.show, editor.tag);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getEditBox()->getText(), editor.before);
        layer->getEditBox()->setText("Gather at dawn");
        ASSERT_NO_FATAL_FAILURE(tapOnly(layer->getSaveButton()));
        ASSERT_NO_FATAL_FAILURE(tapOn(layer->getSaveButton()));
        // Counted in all three runs, since the server receives the request whether or not it
        // accepts it. The expected total is 1 after the first editor and 2 after the second,
        // despite two taps each time.
        ++saves;
        if (accepted()) {
            ASSERT_TRUE(pumpUntil([&] { return screenAt(editor.tag) == nullptr; })) << HostControl::posted();
            ASSERT_NO_FATAL_FAILURE(answerAlert());
        } else {
            ASSERT_NO_FATAL_FAILURE(endOfWait([&] { return !layer->isWaiting(); }));
            EXPECT_EQ(layer->getWaitingMark(), nullptr);
            // After a failed save the editor is still open with the new text in it. Cancel closes
            // it without another request, which the count below confirms.
            ASSERT_NO_FATAL_FAILURE(tapOn(layer->getCancelButton()));
            engine::Director::getInstance().step(0.02f);
        }
        ASSERT_EQ(received("as").size(), saves);
        EXPECT_EQ(received("as").back(), (engine::ValueMap{{editor.key, "Gather at dawn"}}));
        // The shared pointer returned here lives only for this statement. The reference stays
        // valid as long as the manager keeps its own share of the record, so nothing between here
        // and its use may reset the data.
        const AllianceData& record = *alliance();
        EXPECT_EQ(editor.read(record), accepted() ? "Gather at dawn" : editor.before);
    }
}

// Seven tests with three answers make 21 runs. GoogleTest needs each generated name to be unique
// and made of letters, digits or underscores, which binds what answerName may return.
INSTANTIATE_TEST_SUITE_P(Answers, AllianceManageRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
