#pragma once
// The mail stage with the sample tables read, and the helpers the report
// screens' tests share: a report mail as the server sends it (its params a
// JSON text), stored in the battle-report box, and frames until a condition
// holds, with a bound.

#include <functional>
#include <string>
#include <vector>

#include "../../../Config/TableDatabaseFile.h"
#include "../MailStage.h"
#include "Config/ConfigManager.h"

class ReportStage : public MailStage {
protected:
    void SetUp() override {
        MailStage::SetUp();
        ASSERT_TRUE(database.loadSample());
        ConfigManager::getInstance()->loadConfig();
    }

    static engine::ValueMap reportMail(int id, int subtype, const std::string& params, int type = kMailTypeBattleReport,
                                       engine::ValueMap extra = {}) {
        engine::ValueMap mail{{"id", id},        {"type", type}, {"subtype", subtype}, {"reply_id", id},
                              {"datatime", 1000}, {"owner", "0"}, {"owner_sid", 1},    {"topic", ""},
                              {"viewed", 0},      {"x", 260},     {"y", 502},          {"params", params}};
        for (auto& entry : extra) mail[entry.first] = entry.second;
        return mail;
    }
    static void store(MailType type, const std::vector<engine::ValueMap>& mails) {
        engine::ValueVector list;
        for (const engine::ValueMap& mail : mails) list.emplace_back(mail);
        MailDataManager::getInstance()->addMailListData(type, list, static_cast<int>(mails.size()));
    }
    // The requests of that code sent since the last look, each "code params".
    std::vector<std::string> sentOf(const std::string& code) {
        std::vector<std::string> out;
        for (const std::string& request : takeSent()) {
            if (request.compare(0, code.size() + 1, code + " ") == 0) out.push_back(request);
        }
        return out;
    }
    static std::shared_ptr<MailData> mailOf(int id) { return MailDataManager::getInstance()->getMailData_(id); }
    static bool until(const std::function<bool()>& holds, int bound = 600) {
        for (int i = 0; i < bound; ++i) {
            if (holds()) return true;
            frames(1);
        }
        return holds();
    }
    // The texts shown below the node, in scene order.
    static void shownTexts(engine::Node* node, std::vector<std::string>& out) {
        if (node == nullptr || !node->isVisible()) return;
        if (auto* label = dynamic_cast<engine::Text*>(node)) {
            if (!label->getString().empty()) out.push_back(label->getString());
        }
        for (engine::Node* child : node->getChildren()) shownTexts(child, out);
    }

    TableDatabaseFile database;
};
