/*
 * Reads a board comment from a server map, decides whether its translation shows first, and finds
 * a cached comment by id.
 */
#include "Data/Alliance/AllianceComment.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/GameUser.h"

AllianceComment::AllianceComment() = default;
AllianceComment::~AllianceComment() = default;

void AllianceComment::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setAllianceId(try_get_string_value(map, "alliance_id", ""));
    setUserId(try_get_string_value(map, "uid", ""));
    setHead(try_get_int_value(map, "head", 0));
    setFlagShape(try_get_int_value(map, "banner1", 0));
    setFlagColor(try_get_int_value(map, "banner2", 0));
    setFlagIcon(try_get_int_value(map, "banner3", 0));
    setNickname(try_get_string_value(map, "nickname", ""));
    setAllianceShortName(try_get_string_value(map, "short_name", ""));
    setAllianceName(try_get_string_value(map, "name", ""));
    setMessage(try_get_string_value(map, "content", ""));
    setTranslatedMessage(try_get_string_value(map, "translated_message", ""));
    setLanguage(try_get_string_value(map, "language", ""));
    setTranslatedLanguage(try_get_string_value(map, "translated_language", ""));
    setCreateTime(try_get_int_value(map, "createtime", 0));
    // Must follow the setters above, as it reads back the user id and the translation. A
    // translated comment by another user gives true; the player's own, or one without a
    // translation, gives false.
    translateShowing_ = !getTranslatedMessage().empty() && !isSelf();
    // A "buff" that is no list leaves the buffs as they were, like a missing one.
    if (!isValueVector(map, "buff")) return;
    buffs_.clear();
    forEachValueMapVector(map, "buff", [this](const engine::ValueMap& element) {
        auto buff = std::make_shared<CityBuffData>();
        buff->fromValueMap(element);
        // emplace ignores a type already present: with two buffs of type 3, the first is kept.
        buffs_.emplace(buff->getType(), buff);
    });
}

bool AllianceComment::isSelf() const {
    const GameUser* user = GameUser::getInstance();
    // Without a game user the comment counts as someone else's, so its translation may show.
    return user != nullptr && getUserId() == user->getId();
}

// Walks the cached pages without loading any, so null means not cached, not that the comment does
// not exist.
std::shared_ptr<AllianceComment> AllianceCommentPageData::getAllianceComment(int32_t id) const {
    for (const auto& page : getPages()) {
        for (const auto& comment : page.second) {
            if (comment != nullptr && comment->getId() == id) return comment;
        }
    }
    return nullptr;
}
