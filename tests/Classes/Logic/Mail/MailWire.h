#pragma once
// What the mail tests share: a value as compact text with map keys in order,
// so requests and answers compare as plain strings (texts quoted, numbers
// bare); the mail data the answer tests start from; and the text of its
// battle pages and search results.

#include <algorithm>
#include <string>
#include <vector>

#include "Data/Mail/MailDataManager.h"
#include "base/Value.h"

namespace mail_wire {

inline std::string text(const engine::Value& value) {
    switch (value.getType()) {
        case engine::Value::Type::MAP: {
            const engine::ValueMap& map = value.asValueMap();
            std::vector<std::string> keys;
            for (const auto& entry : map) keys.push_back(entry.first);
            std::sort(keys.begin(), keys.end());
            std::string out = "{";
            for (const std::string& key : keys) out += (out.size() > 1 ? "," : "") + key + ":" + text(map.at(key));
            return out + "}";
        }
        case engine::Value::Type::VECTOR: {
            std::string out = "[";
            for (const engine::Value& element : value.asValueVector()) out += (out.size() > 1 ? "," : "") + text(element);
            return out + "]";
        }
        case engine::Value::Type::STRING:
            return "\"" + value.asString() + "\"";
        case engine::Value::Type::NONE:
            return "null";
        default:
            return value.asString();
    }
}

inline std::string text(const engine::ValueMap& map) { return text(engine::Value(map)); }

// The inbox holds 10 (unread), 11 (read, saved) and the folder 12 of thread
// 40, with the thread's page when asked; the system box 20 with a reward not
// yet collected.
inline void seedStore(bool withThread) {
    using engine::Value;
    using engine::ValueMap;
    using engine::ValueVector;
    MailDataManager& store = *MailDataManager::getInstance();
    store.addMailListData(
        kMailTypeInbox,
        ValueVector{Value(ValueMap{{"id", 10}, {"datatime", 300}, {"reply_id", 10}, {"viewed", 0}, {"archived", 0}}),
                    Value(ValueMap{{"id", 11}, {"datatime", 200}, {"reply_id", 11}, {"viewed", 1}, {"archived", 1}}),
                    Value(ValueMap{{"id", 12}, {"datatime", 100}, {"reply_id", 40}, {"group_size", 2}, {"viewed", 0},
                                   {"archived", 0}})},
        3);
    if (withThread) {
        store.addMailListData(kMailTypeInbox, 40,
                              ValueVector{Value(ValueMap{{"id", 12}, {"datatime", 100}, {"reply_id", 40}}),
                                          Value(ValueMap{{"id", 40}, {"datatime", 50}, {"reply_id", 40}})},
                              2);
    }
    store.addMailListData(kMailTypeSystem,
                          ValueVector{Value(ValueMap{{"id", 20}, {"datatime", 90}, {"reply_id", 20},
                                                     {"attachment", R"({"gold":5})"}, {"attached", 0}})},
                          1);
}

// "details <mail id>/<details on page 0>; found <search results>".
inline std::string pagesText() {
    const MailDataManager& store = *MailDataManager::getInstance();
    const auto details = store.getBattleReportDetailPageData();
    return "details " + std::to_string(details->getMailId()) + "/" + std::to_string(details->getPage(0).size()) +
           "; found " + std::to_string(store.getUserSearchResults().size());
}

}  // namespace mail_wire
