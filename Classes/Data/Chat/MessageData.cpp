/*
 * Turns one chat-list item into a message record and decides which text a list shows for it.
 * fromValueMap copies the raw fields first and then works from them: the sender's id decides the
 * translation flag, and the type decides whether the text as sent gives way to one built from the
 * local id and its params. That building goes through the virtual getSystemMessage, so a kingdom
 * title record puts in its own wording. getRealMessage picks between the stored texts on each
 * call, so a change of the show-translated flag takes effect at once.
 */
#include "Data/Chat/MessageData.h"

#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/GameUser.h"
#include "Plugin/RapidJSONUtil.h"

namespace {
// Points into the caller's map, so the result holds only while that entry lives. Null means the
// key is absent, which keeps it apart from a key sent with an empty value.
const engine::Value* find(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

// An absent key leaves its field as it was. The uid, type, local id and params have to be read
// before the steps at the end, which depend on them.
void MessageData::fromValueMap(const engine::ValueMap& map) {
    if (const auto* v = find(map, "id")) id_ = string_to_timestamp(v->asString());
    if (const auto* v = find(map, "uid")) uid_ = v->asString();
    if (const auto* v = find(map, "nickname")) nickname_ = v->asString();
    if (const auto* v = find(map, "a_id")) allianceId_ = v->asString();
    if (const auto* v = find(map, "a_shortname")) allianceShortName_ = v->asString();
    if (const auto* v = find(map, "head")) head_ = v->asInt();
    if (const auto* v = find(map, "message")) message_ = v->asString();
    if (const auto* v = find(map, "translated_message")) translatedMessage_ = v->asString();
    if (const auto* v = find(map, "language")) language_ = v->asString();
    if (const auto* v = find(map, "translated_language")) translatedLanguage_ = v->asString();
    if (const auto* v = find(map, "timestamp")) time_ = string_to_timestamp(v->asString());
    if (const auto* v = find(map, "vip")) vip_ = v->asInt();
    if (const auto* v = find(map, "vip_status")) vipStatus_ = v->asInt();
    if (const auto* v = find(map, "title")) title_ = v->asInt();
    if (const auto* v = find(map, "type")) type_ = v->asInt();
    if (const auto* v = find(map, "local_id")) localId_ = v->asString();
    if (const auto* v = find(map, "local_params")) localParams_ = v->asString();
    // Another player's message starts with its translation shown.
    showTranslated_ = !isSelf() && isAutoTranslateAllowed();
    if (type_ == kSystem) {
        // Replaces the "message" read above, even by an empty string when the local id or the
        // params are empty.
        message_ = getSystemMessage(localId_, localParams_);
        nickname_ = game::ui::getText("901100");
    } else if (type_ == kUserSystem) {
        message_ = getSystemMessage(localId_, localParams_);
    }
    // Without the key the buffs stay untouched; with it they are replaced, and a value that is no
    // list leaves none.
    if (const auto* v = find(map, "buff")) {
        buffs_.clear();
        if (v->getType() == engine::Value::Type::VECTOR) {
            for (const engine::Value& item : v->asValueVector()) {
                if (item.getType() != engine::Value::Type::MAP) continue;
                auto buff = std::make_shared<CityBuffData>();
                buff->fromValueMap(item.asValueMap());
                buffs_.emplace(buff->getType(), buff);  // the first of a type stays
            }
        }
    }
}

// False while there is no user, so a message read then starts with its translation flag on.
bool MessageData::isSelf() const {
    const GameUser* user = GameUser::getInstance();
    return user != nullptr && uid_ == user->getId();
}

std::string MessageData::getRealMessage() const {
    if (type_ == kSystem) return game::ui::getText("202207");
    return canShowTranslatedMessage() ? translatedMessage_ : message_;
}

// Writes to out only on success; on false the caller's vector is as it was.
bool MessageData::parseParams(const std::string& localId, const std::string& localParams, engine::ValueVector& out) {
    if (localId.empty() || localParams.empty()) return false;
    engine::Value parsed = RapidJSONUtil::getValueFromJsonString(localParams);
    if (parsed.getType() != engine::Value::Type::VECTOR) return false;
    out = parsed.asValueVector();
    return true;
}

std::string MessageData::getSystemMessage(const std::string& localId, const std::string& localParams) {
    engine::ValueVector params;
    if (!parseParams(localId, localParams, params)) return std::string();
    return game::ui::getText(localId, params);
}

std::string KingdomTitleMessageData::getSystemMessage(const std::string& localId, const std::string& localParams) {
    engine::ValueVector params;
    if (!parseParams(localId, localParams, params)) return std::string();
    if (params.size() == 2) {
        const WorldConfigManager* world = WorldConfigManager::getInstance();
        // With a name and 3 as params, the name of title 3 takes the place of the 3; an id without
        // a title stays in the text as sent.
        if (auto title = world != nullptr ? world->getKingdomWarTitleDesc(params[1].asInt()) : nullptr) {
            params[1] = engine::Value(game::ui::getText(title->getName()));
        }
    }
    return game::ui::getText(localId, params);
}
