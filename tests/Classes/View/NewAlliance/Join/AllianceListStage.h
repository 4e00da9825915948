#pragma once
// The find tab in a running main scene for a player without an alliance:
// the search screen opened, the server's list and search answers, and the
// join, application and withdrawal answers fed through their handlers.

#include <string>
#include <vector>

#include "AllianceJoinStage.h"
#include "AllianceListRows.h"
#include "../../../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "Logic/Alliance/Handler/ApplyJoinAllianceHandler.h"
#include "Logic/Alliance/Handler/CancelApplyJoinAllianceHandler.h"
#include "Logic/Alliance/Handler/GetAllianceListHandler.h"
#include "Logic/Alliance/Handler/JoinAllianceHandler.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/NewAllianceDownPageWidget.h"
#include "View/NewAlliance/Join/NewAllianceJoinListLayer.h"
#include "View/NewAlliance/Join/NewAllianceJoinSearchListLayer.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "ui/Text.h"
#include "ui/TableView.h"
#include "ui/TableCell.h"

class AllianceListStage : public AllianceJoinStage {
protected:
    using Value = engine::Value;
    using ValueMap = engine::ValueMap;
    using ValueVector = engine::ValueVector;

    void SetUp() override {
        AllianceJoinStage::SetUp();
        // At most "k3" = 5 pending applications before the warning.
        ASSERT_TRUE(tables.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="data_config">
    <row id="max_num" k1="0" k2="0" k3="5"/>
  </table>
</database>
)"));
        ConfigManager::getInstance()->loadConfig();
    }

    static ValueMap alliance(const std::string& id, int open, const std::string& shortName = "IR") {
        return {{"id", Value(id)},           {"name", Value("Name " + id)}, {"short_name", Value(shortName)},
                {"leader_nickname", Value("lord_" + id)}, {"member", Value(12)}, {"member_max", Value(50)},
                {"gift_level", Value(3)},     {"kills", Value(1234567)},     {"power", Value(9876543)},
                {"slogan", Value("come in")}, {"language", Value("en")},     {"is_open", Value(open)}};
    }
    // A page answer of the list ("keywords" makes it a search answer).
    static ValueMap page(int index, int total, int perPage, std::vector<ValueMap> rows,
                         const std::string& keywords = "") {
        ValueVector list;
        for (ValueMap& row : rows) list.push_back(Value(row));
        ValueMap answer{{"page", Value(index)}, {"item_count", Value(total)}, {"per_page_limit", Value(perPage)},
                        {"alliance_list", Value(list)}};
        if (!keywords.empty()) answer["keywords"] = Value(keywords);
        return answer;
    }
    void answerList(const ValueMap& answer) {
        GetAllianceListHandler::getInstance()->handle(answer);
        frames();
    }
    static ValueMap applicants(const std::vector<std::pair<int, std::string>>& pending) {
        ValueVector list;
        for (const auto& entry : pending) {
            list.push_back(Value(ValueMap{{"id", Value(entry.first)}, {"uid", Value("lord-1")},
                                          {"alliance_id", Value(entry.second)}}));
        }
        return {{"alliance_applicant", Value(list)}};
    }

    NewAllianceSearchLayer* openSearch() {
        search = scene->getNewAllianceSearchLayer();
        EXPECT_NE(search, nullptr);
        if (search == nullptr) return nullptr;
        search->setShowJoinAllianceWindow(false);
        scene->showNewAllianceSearchLayer();
        frames();
        return search;
    }
    // The row showing the alliance among the live cells of the list, or null.
    static NewAllianceListItemWidget* rowOf(NewAllianceListBaseLayer* list, const std::string& id) {
        return alliance_list::rowOf(list, id);
    }
    // Any text of the scene that shows exactly this string.
    static bool sceneShows(engine::Node* node, const std::string& string) {
        if (node == nullptr) return false;
        if (auto* text = dynamic_cast<engine::Text*>(node)) {
            // A scrolling headline's copy shows its text padded with spaces.
            const std::string& shown = text->getString();
            const bool padded = shown.size() >= string.size() && shown.compare(0, string.size(), string) == 0 &&
                                shown.find_first_not_of(' ', string.size()) == std::string::npos;
            if (padded && text->isVisible()) return true;
        }
        for (engine::Node* child : node->getChildren()) {
            if (sceneShows(child, string)) return true;
        }
        return false;
    }
    std::vector<std::string> sentCodes() {
        std::vector<std::string> codes;
        for (const auto& entry : takeSent()) codes.push_back(entry.first);
        return codes;
    }

    TableDatabaseFile tables;
    NewAllianceSearchLayer* search = nullptr;
};
