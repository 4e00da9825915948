/*
 * Keeps a duplicate-free list of positions per mail id and carries it to and from one JSON text in
 * the user store. Loading empties the caller's map, parses the text into engine values and builds
 * one heap record per mail id; saving walks the map into a rapidjson document and stores the whole
 * text at once. The map owns its records through raw pointers, so they are freed by clearing it
 * here. A changed record reaches the store only with the next save.
 */
#include "Config/Mail/MailAttachmentFavorites.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Constants/ValueMapUtils.h"
#include "Plugin/RapidJSONUtil.h"
#include "platform/UserStore.h"

int MailAttachmentFavorites::getMailId() const { return _mailId; }
void MailAttachmentFavorites::setMailId(int mailId) { _mailId = mailId; }

void MailAttachmentFavorites::addPos(int x, int y) {
    if (isHavePos(x, y)) return;
    _positions.emplace_back(static_cast<float>(x), static_cast<float>(y));
}

// The arguments take the same int to float conversion as in addPos, so the exact comparison finds
// a stored position. Whole numbers up to 16777216 convert without rounding.
bool MailAttachmentFavorites::isHavePos(int x, int y) const {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    for (const auto& pos : _positions) {
        if (pos.x == fx && pos.y == fy) return true;
    }
    return false;
}

const std::vector<engine::Vec2>& MailAttachmentFavorites::getPositions() const { return _positions; }

void MailAttachmentFavorites::loadMailAttachmentFavorites(MailAttachmentFavoritesMap* map) {
    if (map == nullptr) return;
    // Emptying comes before the store is read, so an empty text or one without "favorites" leaves
    // an empty map, not the former records.
    clearMailAttachmentFavorites(map);
    const std::string text = engine::UserStore::getInstance().getStringForKey(STORE_KEY, "");
    if (text.empty()) return;
    const engine::Value root = RapidJSONUtil::getValueFromJsonString(text);
    const engine::ValueMap& rootMap = root.asValueMap();
    if (!valuemap_contains_key(rootMap, "favorites")) return;
    loadMailAttachmentFavoritesVector(map, rootMap.at("favorites").asValueVector());
}

void MailAttachmentFavorites::loadMailAttachmentFavoritesVector(MailAttachmentFavoritesMap* map,
                                                                const engine::ValueVector& favorites) {
    if (map == nullptr) return;
    for (const auto& element : favorites) {
        const engine::ValueMap& entry = element.asValueMap();
        if (!valuemap_contains_key(entry, "mailId") || !valuemap_contains_key(entry, "v")) continue;
        const int mailId = entry.at("mailId").asInt();
        // 0 is the id of a record that was never given one, so it names no mail.
        if (mailId == 0) continue;
        // The lookup inserts a null pointer for a new id, and the reference lets the next line
        // fill that slot. An id met before keeps its record: two entries for mail 7, both holding
        // (1, 2), end as one record with one position.
        MailAttachmentFavorites*& record = (*map)[mailId];
        if (record == nullptr) record = new MailAttachmentFavorites();
        record->setMailId(mailId);
        for (const auto& posValue : entry.at("v").asValueVector()) {
            const engine::ValueMap& pos = posValue.asValueMap();
            if (!valuemap_contains_key(pos, "x") || !valuemap_contains_key(pos, "y")) continue;
            record->addPos(pos.at("x").asInt(), pos.at("y").asInt());
        }
    }
}

void MailAttachmentFavorites::saveMailAttachmentFavorites(MailAttachmentFavoritesMap* map) {
    rapidjson::Document document;
    document.SetObject();
    rapidjson::Value favorites(rapidjson::kArrayType);
    // Filled before it is added, because AddMember moves the array into the document and leaves
    // the local value null. With a null map the array stays empty and the stored text is
    // {"favorites":[]}.
    saveMailAttachmentFavorites(map, favorites, document.GetAllocator());
    document.AddMember("favorites", favorites, document.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    engine::UserStore& store = engine::UserStore::getInstance();
    store.setStringForKey(STORE_KEY, buffer.GetString());
    store.flush();
}

void MailAttachmentFavorites::saveMailAttachmentFavorites(MailAttachmentFavoritesMap* map, rapidjson::Value& array,
                                                          rapidjson::Document::AllocatorType& allocator) {
    if (map == nullptr) return;
    if (!array.IsArray()) array.SetArray();
    for (const auto& entry : *map) {
        if (entry.second == nullptr) continue;
        rapidjson::Value record(rapidjson::kObjectType);
        record.AddMember("mailId", entry.second->getMailId(), allocator);
        rapidjson::Value positions(rapidjson::kArrayType);
        for (const auto& pos : entry.second->getPositions()) {
            rapidjson::Value point(rapidjson::kObjectType);
            // Cast back to int so that the JSON holds whole numbers, 12 and not 12.0.
            point.AddMember("x", static_cast<int>(pos.x), allocator);
            point.AddMember("y", static_cast<int>(pos.y), allocator);
            positions.PushBack(point, allocator);
        }
        record.AddMember("v", positions, allocator);
        array.PushBack(record, allocator);
    }
}

void MailAttachmentFavorites::clearMailAttachmentFavorites(MailAttachmentFavoritesMap* map) {
    if (map == nullptr) return;
    // The map holds plain pointers, so emptying it alone would leak the records.
    for (auto& entry : *map) delete entry.second;
    map->clear();
}
