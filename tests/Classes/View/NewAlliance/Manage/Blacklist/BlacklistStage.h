/*
 * Sets up a joined player with the blacklist's portraits, mail store and alert recorder, and
 * supplies the pieces of a scenario. Builders make the server's rows and pages, answer passes them
 * to a handler and runs the frames, and the queries then read rows, spinners, texts and alerts.
 * Requests are read through takeSent, which hands each out once, so a test must collect them in
 * the order it wants to check them.
 */
#pragma once
// The blacklist screens in a running main scene, the player leading "a42":
// the server's page, removal, search and block answers fed through their
// handlers, the live rows of a list, and the alerts the screens show.

#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../../Join/AllianceJoinStage.h"
#include "BlacklistRows.h"
#include "Logic/Alliance/Handler/AddAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/AddAllianceBlackListByUserHandler.h"
#include "Logic/Alliance/Handler/GetAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/GetAllianceBlackListByUserHandler.h"
#include "Logic/Alliance/Handler/GetAllianceListHandler.h"
#include "Logic/Alliance/Handler/RemoveAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/RemoveAllianceBlackListByUserHandler.h"
#include "Logic/Mail/Handler/SearchUserByNickNameHandler.h"
#include "Controller/WindowController.h"
#include "Data/Mail/MailDataManager.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistItemWidget.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistLayer.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistSearchLayer.h"
#include "2d/Sprite.h"
#include "ui/Button.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Text.h"

class BlacklistStage : public AllianceJoinStage {
protected:
    using Value = engine::Value;
    using ValueMap = engine::ValueMap;
    using ValueVector = engine::ValueVector;
    using Q = stagefixture::WidgetQueries;

    void SetUp() override {
        AllianceJoinStage::SetUp();
        joinAlliance(5, 1, 1, 1);
        // The portraits as sprite frames, so that each image shows its own name.
        for (int head = 1; head <= 5; ++head) {
            // Gives "player_1.png" to "player_5.png", each a blank 64 by 64 texture under its own
            // name. The builders' heads, 2 and 3, fall within this range.
            const std::string name = "player_" + std::to_string(head);
            engine::Texture* texture = engine::Texture::createWithSize(name, 64, 64);
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 64)), name + ".png");
        }
        // The mail store is a singleton and outlives a test; search results left in it would
        // appear as rows when the search layer opens.
        MailDataManager::getInstance()->resetAllData();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        // Undone in reverse: the recorder is detached and the store emptied while the base stage
        // still stands.
        alerts.detach();
        MailDataManager::getInstance()->resetAllData();
        AllianceJoinStage::TearDown();
    }

    // The id is derived from the entry number: entry 7 gives id 7 and user_id "u7". Alliances use
    // the prefix "b", so the two kinds cannot be confused in a request.
    static ValueMap blockedPlayer(int entry, const std::string& nickname, const std::string& shortName) {
        return {{"id", Value(entry)},          {"user_id", Value("u" + std::to_string(entry))},
                {"nickname", Value(nickname)}, {"alliance_shortname", Value(shortName)},
                {"head", Value(2)},            {"power", Value(1234567)}};
    }
    static ValueMap blockedAlliance(int entry, const std::string& name, const std::string& shortName) {
        return {{"id", Value(entry)},       {"alliance_id", Value("b" + std::to_string(entry))},
                {"name", Value(name)},      {"short_name", Value(shortName)},
                {"leader_nickname", Value("Ragna")}, {"banner1", Value(2)},
                {"banner2", Value(3)},      {"banner3", Value(4)}};
    }
    // Search results carry black_id, which the blacklist's own rows lack: 0 leaves the block
    // button bright, another value dims it.
    static ValueMap foundPlayer(const std::string& id, const std::string& nickname, int blackId) {
        return {{"user_id", Value(id)}, {"nickname", Value(nickname)}, {"alliance_shortname", Value("")},
                {"head", Value(3)},     {"power", Value(5000)},        {"black_id", Value(blackId)}};
    }
    // The short name is fixed, so a row named "Wolves" reads "(ZZ)Wolves".
    static ValueMap foundAlliance(const std::string& id, const std::string& name, int blackId) {
        return {{"id", Value(id)}, {"name", Value(name)}, {"short_name", Value("ZZ")},
                {"leader_nickname", Value("Bjorn")}, {"black_id", Value(blackId)}};
    }
    // One page 0 answer of a blacklist.
    static ValueMap page(std::vector<ValueMap> rows) {
        // item_count equals the number of rows given, so up to 20 rows make a complete single page
        // with nothing left to load.
        ValueVector list;
        for (ValueMap& row : rows) list.push_back(Value(row));
        return {{"page", Value(0)},
                {"item_count", Value(static_cast<int>(list.size()))},
                {"per_page_limit", Value(20)},
                {"list", Value(list)}};
    }
    static void answer(ResponseHandler& handler, const ValueMap& params) {
        // The handler is called directly, then frames run so that the screen can take up the
        // result before the test looks at it.
        handler.handle(params);
        frames();
    }

    static std::vector<AllianceBlacklistItemWidget*> rowsOf(TableViewLayer* list) { return blacklist_rows::rowsOf(list); }
    static std::vector<std::string> namesOf(TableViewLayer* list) { return blacklist_rows::namesOf(list); }
    static engine::Sprite* spinnerOn(engine::Node* host) {
        if (host == nullptr) return nullptr;
        for (engine::Node* child : host->getChildren()) {
            // The spinner is recognised by its z order alone. Null means that no child has this
            // order or that the first one found is not a sprite.
            if (child->getLocalZOrder() == 2147473647) return dynamic_cast<engine::Sprite*>(child);
        }
        return nullptr;
    }
    // The last alert asked for is the title with the message; raw when asked.
    bool lastAlertIs(const std::string& title, const std::string& message, bool raw) const {
        // The empty check comes first because back() on an empty list is undefined. An alert with
        // the right texts but another button key does not match either.
        return !alerts.empty() && alerts.back().titleKey == title && alerts.back().message == message &&
               alerts.back().raw == raw && alerts.back().buttonKey == "B100033";
    }

    AlertList alerts;
    // Any visible text of the node's tree that shows exactly this string.
    static bool shows(engine::Node* node, const std::string& string) {
        // A hidden node rules out its whole subtree, since children of a hidden parent are not
        // drawn even when their own flag says visible.
        if (node == nullptr || !node->isVisible()) return false;
        if (auto* label = dynamic_cast<engine::Text*>(node)) {
            if (label->getString() == string) return true;
        }
        for (engine::Node* child : node->getChildren()) {
            if (shows(child, string)) return true;
        }
        return false;
    }
    std::vector<std::string> sentCodes() {
        // Taking the requests discards their parameters. A test that needs those calls takeSent
        // itself, and a second call returns just what was sent since.
        std::vector<std::string> codes;
        for (const auto& entry : takeSent()) codes.push_back(entry.first);
        return codes;
    }
    // Runs the clock and the frames past the wait of 30 seconds, in two steps:
    // still waiting at 29 s (checked by the caller's predicate), ended at 31 s.
    template <typename Waiting>
    static void runOut(Waiting waiting) {
        // The clock is in milliseconds: 29000 and then 2000 more make 31 s. The first check
        // catches a wait that ends too early; the caller checks that it has ended after the second
        // step.
        engine::Clock::advance(29000);
        frames();
        EXPECT_TRUE(waiting());
        engine::Clock::advance(2000);
        frames();
    }
};
