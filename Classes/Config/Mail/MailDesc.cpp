/*
 * Turns the rows of the mail table into heap objects, keyed by id in a map the caller passes in.
 * loadMailDesc fetches the table; loadMailDescFromTable then checks each row, reads it through
 * fromValueMap and hands the object to the map. Loading adds to what the map already holds and
 * does not empty it first.
 */
#include "Config/Mail/MailDesc.h"

#include "Config/ConfigController.h"
#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"

int MailDesc::getId() const { return _id; }
void MailDesc::setId(int id) { _id = id; }
int MailDesc::getTab() const { return _tab; }
void MailDesc::setTab(int tab) { _tab = tab; }
int MailDesc::getType() const { return _type; }
void MailDesc::setType(int type) { _type = type; }
std::string MailDesc::getTitle() const { return _title; }
void MailDesc::setTitle(std::string title) { _title = std::move(title); }
std::string MailDesc::getSender() const { return _sender; }
void MailDesc::setSender(std::string sender) { _sender = std::move(sender); }
std::string MailDesc::getContent() const { return _content; }
void MailDesc::setContent(std::string content) { _content = std::move(content); }
std::string MailDesc::getReward() const { return _reward; }
void MailDesc::setReward(std::string reward) { _reward = std::move(reward); }

// A missing column writes its default over the field, so nothing of an earlier row survives when
// an object is filled again.
void MailDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setTab(try_get_int_value(row, "tab", 0));
    setType(try_get_int_value(row, "type", 0));
    setTitle(try_get_string_value(row, "title", ""));
    setSender(try_get_string_value(row, "sender", ""));
    setContent(try_get_string_value(row, "content", ""));
    setReward(try_get_string_value(row, "reward", ""));
}

void MailDesc::loadMailDesc(MailDescMap* map) {
    const ConfigController::ConfigDataPtr table = ConfigController::getInstance()->getConfigDataMap(TABLE_NAME);
    if (table) loadMailDescFromTable(map, *table);
}

void MailDesc::loadMailDescFromTable(MailDescMap* map, const ConfigController::ConfigData& table) {
    if (map == nullptr) return;
    // A template without its id, tab or type cannot be shown; only that one is lost.
    static constexpr const char* kRequired[] = {"id", "tab", "type"};
    for (const auto& entry : table) {
        const auto row = game::config::requiredRow("MailDesc", entry.first, entry.second, kRequired);
        if (!row) continue;
        auto* desc = new MailDesc();
        desc->fromValueMap(*row);
        // The key is the id read from the row, not the table's record id. If two rows carry id 5,
        // emplace refuses the second, which then has no owner and is freed here.
        if (!map->emplace(desc->getId(), desc).second) delete desc;
    }
}
