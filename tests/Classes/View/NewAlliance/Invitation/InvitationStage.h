/*
 * Prepares the invitation screen for tests and gives them a way to play both the server and the
 * player. A test calls open, builds a reply with the record and page helpers, and passes it to
 * answer, which runs the real handler and then some frames. The result is read back through rows
 * and the widget readers, while codes tells which requests went out. Search results and GlobalData
 * outlive a single test, so they are cleared on the way in and on the way out.
 */
#pragma once
// The alliance invitation screen in a running main scene: the player leads
// alliance "a42", the proposed-player switch can be turned off, the answers
// of the screen's requests go through their handlers, alerts are recorded,
// and the rows on screen can be read and tapped.

#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Join/AllianceJoinStage.h"
#include "Controller/WindowController.h"
#include "Data/GlobalData.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Alliance/Handler/DelAllianceInviteHandler.h"
#include "Logic/Alliance/Handler/GetAllianceApplicantListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceInvitedListHandler.h"
#include "Logic/Alliance/Handler/GetPossibleInvitePlayersListHandler.h"
#include "Logic/Alliance/Handler/InviteAllianceMemberHandler.h"
#include "Logic/Alliance/Handler/ManageAllianceApplicantHandler.h"
#include "Logic/Mail/Handler/SearchUserByNickNameHandler.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationItemWidget.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationLayer.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationTableViewLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

class InvitationStage : public AllianceJoinStage {
protected:
    using Value = engine::Value;
    using ValueMap = engine::ValueMap;
    using ValueVector = engine::ValueVector;
    using Row = NewAllianceInvitationItemWidget;
    using List = NewAllianceInvitationTableViewLayer;

    void SetUp() override {
        AllianceJoinStage::SetUp();
        // Kept because switchProposedPlayersOff adds a directory to these paths, and TearDown has
        // to undo that for the tests that follow.
        searchPaths = engine::FileUtils::getInstance().getSearchPaths();
        GlobalData::purge();
        joinAlliance(5, 1, 1, 1);
        MailDataManager::getInstance()->resetUserSearchResults();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        alerts.detach();
        // The screens go first and get their frames while the search results and settings are
        // still in place; only then is the data under them reset.
        scene->removeAllChildren();
        frames();
        MailDataManager::getInstance()->resetUserSearchResults();
        // Restored before the purge, so that settings loaded after it come from the normal
        // directories again.
        engine::FileUtils::getInstance().setSearchPaths(searchPaths);
        GlobalData::purge();
        AllianceJoinStage::TearDown();
    }

    // The proposed-player list and new-style rows off (the shipped settings have them on).
    void switchProposedPlayersOff() {
        // The true asks for this directory to be searched ahead of the others, so its settings
        // win. The purge has to come after it, or values already loaded would stay in use. Call
        // this before filling the rows that should see the switches off.
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/config/switches_off/", true);
        GlobalData::purge();
    }

    NewAllianceInvitationLayer* open() {
        scene->showNewAllianceInvitationLayer();
        frames();
        screen = scene->getNewAllianceInvitationlayer();
        // An ASSERT cannot be used in a function that returns a value, so a null screen is
        // reported here but still handed to the caller.
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    // Records as the server lists them.
    static ValueMap player(const std::string& uid, const std::string& nickname, const std::string& shortName = "",
                           const std::string& allianceId = "", int invitedId = 0) {
        // With the defaults the player is free to be invited. A non-empty alliance or an
        // invited_id other than 0, such as 12, makes the row's invite button dim.
        return {{"user_id", Value(uid)},          {"nickname", Value(nickname)},
                {"alliance_shortname", Value(shortName)}, {"alliance_id", Value(allianceId)},
                {"invited_id", Value(invitedId)}, {"head", Value(3)},
                {"stronghold_lv", Value(12)},     {"power", Value(1234567)},
                {"kills", Value(89)},             {"headlines", Value("")}};
    }
    static ValueMap applicant(int id, const std::string& nickname, int power = 1234567) {
        // The row keeps the numeric id, while uid names the player: id 7 belongs to "lord-7".
        return {{"id", Value(id)},         {"uid", Value("lord-" + std::to_string(id))},
                {"head", Value(0)},        {"nickname", Value(nickname)},
                {"headlines", Value("")},  {"power", Value(power)},
                {"kills", Value(45)}};
    }
    static ValueMap invited(int id, const std::string& nickname) {
        return {{"id", Value(id)},        {"head", Value(2)},     {"nickname", Value(nickname)},
                {"headlines", Value("")}, {"power", Value(5000)}, {"kills", Value(6)}};
    }
    static ValueVector listOf(const std::vector<ValueMap>& maps) {
        ValueVector list;
        for (const ValueMap& map : maps) list.push_back(Value(map));
        return list;
    }
    static ValueMap players(int count) {
        std::vector<ValueMap> list;
        // players(3) lists lord-100 to lord-102 with the nicknames P0 to P2; a count of 0 gives an
        // empty list.
        for (int i = 0; i < count; ++i) list.push_back(player("lord-" + std::to_string(100 + i), "P" + std::to_string(i)));
        return {{"list", Value(listOf(list))}};
    }
    static ValueMap applicantPage(const std::vector<ValueMap>& rows) {
        // The item count is the number of rows given, so up to 20 rows describe a complete single
        // page. Applicants travel under their own key, unlike the invited players, who use "list".
        return {{"page", Value(0)},
                {"per_page_limit", Value(20)},
                {"item_count", Value(static_cast<int>(rows.size()))},
                {"alliance_applicant", Value(listOf(rows))}};
    }
    static ValueMap invitedPage(const std::vector<ValueMap>& rows) {
        return {{"page", Value(0)},
                {"per_page_limit", Value(20)},
                {"item_count", Value(static_cast<int>(rows.size()))},
                {"list", Value(listOf(rows))}};
    }
    static ValueMap refusal() { return {{"response_status", Value(400)}, {"response_c", Value(7)}}; }

    // The handler type cannot be deduced from the argument, so it is named at the call, as in
    // answer<InviteAllianceMemberHandler>(refusal()). The frames afterwards let the screen take in
    // the change before it is read.
    template <typename Handler>
    void answer(const ValueMap& params) {
        Handler::getInstance()->handle(params);
        frames();
    }

    // The visible rows of the list in their order, from the table's live cells.
    static std::vector<Row*> rows(List* list) {
        std::vector<Row*> out;
        engine::TableView* table = list != nullptr ? list->getTableView() : nullptr;
        if (table == nullptr) return out;
        // A cell that is not live comes back null and is skipped, as is a hidden row. A position
        // in the result is therefore not always the cell index: with cell 0 scrolled away, the
        // first entry can be cell 1.
        for (ssize_t i = 0; i < table->getCellCount(); ++i) {
            engine::TableCell* cell = table->cellAtIndex(i);
            auto* row = cell != nullptr ? dynamic_cast<Row*>(cell->getChildByTag(100)) : nullptr;
            if (row != nullptr && row->isVisible()) out.push_back(row);
        }
        return out;
    }
    static std::string textOf(engine::Widget* root, const std::string& name) {
        auto* text = dynamic_cast<engine::Text*>(ui_get_child_widget(root, name));
        // The marker keeps a label that is absent, or is not a text, apart from one that is empty.
        return text != nullptr ? text->getString() : std::string("<missing>");
    }
    static std::string titleOf(engine::Widget* root, const std::string& name) {
        auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(root, name));
        return button != nullptr ? button->getTitleText() : std::string("<missing>");
    }
    static bool shown(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        // A missing widget counts as hidden, so a false result does not prove that the widget
        // exists. Only the widget's own flag is read, not that of its parents.
        return widget != nullptr && widget->isVisible();
    }
    static bool bright(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isBright();
    }
    static std::vector<std::string> nicknames(List* list) {
        std::vector<std::string> out;
        // Label_9 holds the name as displayed, so a found player with an alliance reads "(ABC)Kim"
        // and not "Kim".
        for (Row* row : rows(list)) out.push_back(textOf(row->getLayout(), "Label_9"));
        return out;
    }
    // The codes of the requests sent since the last call.
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        // takeSent hands over the recorded requests and starts afresh, so keep the result if it is
        // needed twice. The second part of each entry is dropped.
        for (const auto& entry : takeSent()) out.push_back(entry.first);
        return out;
    }
    // Frames of a second each on the client clock.
    static void seconds(int count) { stagefixture::step(1.0f, count); }
    void typeKeyword(const std::string& keyword) {
        // Needs open to have set the screen. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        ASSERT_NE(screen->getSearchField(), nullptr);
        screen->getSearchField()->setString(keyword);
    }

    std::vector<std::string> searchPaths;
    AlertTexts alerts{AlertWindows::Form::TitleMessageButton};
    // Not owned: the scene holds the layer, and the pointer must not be used once TearDown has
    // emptied the scene.
    NewAllianceInvitationLayer* screen = nullptr;
};
