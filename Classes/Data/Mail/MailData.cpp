/*
 * Reads a server record into a mail, names its type and report icon, shortens its text to one line
 * and copies it. fromValueMap can run again on a mail already filled, and three rules then apply.
 * A scalar field stays as it was when its key is absent, null or a container; the params and
 * attachment maps are parsed anew or emptied; the buffs are replaced only when the record carries
 * a list of them.
 */
#include "Data/Mail/MailData.h"

#include <functional>
#include <unordered_map>

#include "2d/TextMetrics.h"
#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Effect/CityBuffData.h"
#include "Plugin/RapidJSONUtil.h"
#include "ui/Text.h"

namespace {

// A scalar under the key; an absent, null or container value is skipped.
const engine::Value* scalarAt(const engine::ValueMap& map, const char* key) {
    const auto it = map.find(key);
    // The end check comes first because the other two read through the iterator. The pointer
    // returned leads into the caller's map and lasts only as long as that entry.
    if (it == map.end() || it->second.isNull() || it->second.isContainer()) return nullptr;
    return &it->second;
}

// Calls the setter only when a scalar is there, which is what lets a partial record leave the
// other fields alone. An explicit 0 is still a value and is set.
void readInt(const engine::ValueMap& map, const char* key, const std::function<void(int)>& set) {
    if (const engine::Value* value = scalarAt(map, key)) set(value->asInt());
}

void readText(const engine::ValueMap& map, const char* key, const std::function<void(std::string)>& set) {
    if (const engine::Value* value = scalarAt(map, key)) set(value->asString());
}

// The JSON object of a text; an empty map for anything else.
engine::ValueMap jsonObject(const engine::Value& value) {
    // Only text is parsed; a value that already is a map also gives an empty one.
    if (value.getType() != engine::Value::Type::STRING) return {};
    const std::string text = value.asString();
    if (text.empty()) return {};
    engine::Value parsed = RapidJSONUtil::getValueFromJsonString(text);
    // JSON that parses to a list or a plain number ends here, so callers can rely on getting a
    // map.
    if (parsed.getType() != engine::Value::Type::MAP) return {};
    return std::move(parsed.asValueMap());
}

const std::unordered_map<int, std::string>& reportIcons() {
    // A table, because the icon numbers do not follow the subtypes: 4 gives icon_report1, but 5
    // gives icon_report7. Built on the first call and kept.
    static const std::unordered_map<int, std::string> icons = {
        {4, "icon_report1"}, {5, "icon_report7"},  {6, "icon_report9"}, {7, "icon_report5"},
        {8, "icon_report10"}, {9, "icon_report2"}, {10, "icon_report3"}, {11, "icon_report4"},
        {12, "icon_report6"}, {16, "icon_report8"},
    };
    return icons;
}

}  // namespace

// Returns string literals, so the pointer stays valid and needs no freeing; an unlisted type gives
// an empty text, not null.
const char* mailTypeName(int type) {
    switch (type) {
        case kMailTypeInbox: return "inbox";
        case kMailTypeBattleReport: return "battle_report";
        case kMailTypeAlliance: return "alliance";
        case kMailTypeSystem: return "system";
        case kMailTypeOfficial: return "official";
        case kMailTypeSaved: return "saved";
        case kMailTypeGatherReport: return "gather_report";
        default: return "";
    }
}

void MailData::fromValueMap(const engine::ValueMap& map) {
    readInt(map, "id", [this](int v) { setId(v); });
    readText(map, "target", [this](std::string v) { setTargetId(std::move(v)); });
    readInt(map, "target_sid", [this](int v) { setTargetServerId(v); });
    readText(map, "owner", [this](std::string v) { setOwnerId(std::move(v)); });
    readInt(map, "owner_sid", [this](int v) { setOwnerServerId(v); });
    readInt(map, "subtype", [this](int v) { setSubType(v); });
    readInt(map, "datatime", [this](int v) { setDateTime(v); });
    readInt(map, "archived", [this](int v) { setArchived(v); });
    readInt(map, "viewed", [this](int v) { setViewed(v); });
    readInt(map, "attached", [this](int v) { setAttached(v); });
    readText(map, "topic", [this](std::string v) { setTopic(std::move(v)); });
    readText(map, "translate_topic", [this](std::string v) { setTranslatedTopic(std::move(v)); });
    readText(map, "message", [this](std::string v) { setMessage(std::move(v)); });
    readText(map, "translate_message", [this](std::string v) { setTranslatedMessage(std::move(v)); });
    // Must follow the reads of both translated texts. It asks the getters, not the record, so a
    // translation kept from an earlier read turns the flag on again even when this record has
    // none.
    setTranslateShowing(!getTranslatedTopic().empty() || !getTranslatedMessage().empty());
    readText(map, "language", [this](std::string v) { setLanguage(std::move(v)); });
    readText(map, "translate_language", [this](std::string v) { setTranslatedLanguage(std::move(v)); });
    readText(map, "ownername", [this](std::string v) { setOwnerName(std::move(v)); });
    readInt(map, "ownerhead", [this](int v) { setOwnerHead(v); });
    readText(map, "owner_aid", [this](std::string v) { setOwnerAllianceId(std::move(v)); });
    readText(map, "owner_a_name", [this](std::string v) { setOwnerAllianceName(std::move(v)); });
    readText(map, "owner_a_shortname", [this](std::string v) { setOwnerAllianceShortName(std::move(v)); });
    readInt(map, "x", [this](int v) { setX(v); });
    readInt(map, "y", [this](int v) { setY(v); });
    readInt(map, "group_size", [this](int v) { setMessageSize(v); });
    readInt(map, "reply_id", [this](int v) { setReplyId(v); });
    readInt(map, "archived_reply", [this](int v) { setArchivedReply(v); });
    // Set on every read, whatever the record holds.
    setFolderShowing(false);
    readInt(map, "type", [this](int v) { type_ = static_cast<MailType>(v); });

    const auto params = map.find("params");
    if (params != map.end()) {
        // Text that is no JSON object empties the map just as a missing key does, so no params of
        // an earlier read remain.
        param_ = jsonObject(params->second);
    } else {
        game::map::clear(param_);
    }
    const auto attachment = map.find("attachment");
    if (attachment != map.end()) {
        attachment_ = jsonObject(attachment->second);
    } else {
        game::map::clear(attachment_);
    }

    // A "buff" that is no list leaves the buffs as they were, like a missing one.
    if (!isValueVector(map, "buff")) return;
    // Emptied first because emplace does not replace an existing key: an old buff would otherwise
    // win over a new one of the same type. Within one list, the first buff of a type stays for the
    // same reason.
    game::map::clear(buffs_);
    forEachValueMapVector(map, "buff", [this](const engine::ValueMap& element) {
        auto buff = std::make_shared<CityBuffData>();
        buff->fromValueMap(element);
        buffs_.emplace(buff->getType(), buff);
    });
}

// Subtypes outside the table, such as 13, give an empty name, which callers must expect.
std::string MailData::getReportIcon() const {
    const auto& icons = reportIcons();
    const auto it = icons.find(getSubType());
    return it == icons.end() ? std::string() : it->second;
}

const std::string& MailData::getFirstLineWithEllipsis(engine::Text* widget, const std::string& text,
                                                      float lineHeightBound, const std::string& ellipsis,
                                                      float ellipsisFontSize) {
    // With nothing to measure, the line of the last successful call is returned, or an empty one
    // if there was none.
    if (widget == nullptr || text.empty()) return firstLine_;
    // The text alone decides whether to measure again: the same text with another widget, height
    // bound or ellipsis returns the line already held. An empty result is not taken as cached and
    // is worked out anew.
    if (firstLine_.empty() || text != firstLineText_) {
        firstLine_ = engine::TextMetrics::firstLineWithEllipsis(text, widget->getTextStyle(), lineHeightBound,
                                                               ellipsis, ellipsisFontSize);
        firstLineText_ = text;
    }
    return firstLine_;
}

// Copies field by field through the setters, so a field added to the class must be added here too.
// The cached first line is not carried over; the copy works out its own when asked.
std::shared_ptr<MailData> MailData::clone() const {
    auto copy = std::make_shared<MailData>();
    copy->setId(getId());
    copy->setTargetId(getTargetId());
    copy->setTargetServerId(getTargetServerId());
    copy->setOwnerId(getOwnerId());
    copy->setOwnerServerId(getOwnerServerId());
    copy->setType(getType());
    copy->setSubType(getSubType());
    copy->setDateTime(getDateTime());
    copy->setArchived(getArchived());
    copy->setViewed(getViewed());
    copy->setAttached(getAttached());
    copy->setTopic(getTopic());
    copy->setTranslatedTopic(getTranslatedTopic());
    copy->setMessage(getMessage());
    copy->setTranslatedMessage(getTranslatedMessage());
    copy->setTranslateShowing(isTranslateShowing());
    copy->setLanguage(getLanguage());
    copy->setTranslatedLanguage(getTranslatedLanguage());
    copy->setOwnerName(getOwnerName());
    copy->setOwnerHead(getOwnerHead());
    copy->setOwnerAllianceId(getOwnerAllianceId());
    copy->setOwnerAllianceName(getOwnerAllianceName());
    copy->setOwnerAllianceShortName(getOwnerAllianceShortName());
    copy->setX(getX());
    copy->setY(getY());
    copy->setParam(getParam());
    copy->setAttachment(getAttachment());
    copy->setPageNo(getPageNo());
    copy->setNo(getNo());
    copy->setMessageSize(getMessageSize());
    copy->setReplyId(getReplyId());
    copy->setArchivedReply(getArchivedReply());
    return copy;
}
