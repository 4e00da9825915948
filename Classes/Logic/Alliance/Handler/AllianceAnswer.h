#pragma once
// What the alliance answers' handlers share: posting on the engine's centre
// (bare or with a copy of a map as object) and the queued info and sound
// events, as the building answers do them; storing the alliance record and
// the player's membership that joining and creating bring; the player's own
// alliance record for an in-place re-read; and the comment and guide pages
// several answers carry. GL thread.

#include <memory>

#include "Logic/Building/Handler/BuildingAnswer.h"
#include "base/Value.h"

class AllianceData;
class AllianceDataManager;

namespace alliance_answer {

using building_answer::post;
using building_answer::queueEvents;

// The leader's rank, and the lowest rank of a member.
constexpr int kLeaderRank = 5;
constexpr int kLowestRank = 1;

// "alliance_info" into the alliance records, then "alliance_member_info"
// into the player's membership, each when it is a map.
void storeMembership(const engine::ValueMap& answer);
// The player's own alliance record after it re-read the map in place. When
// the store holds none (its shared empty record stands in), the map is
// stored as a record of its own instead, so the shared record stays empty;
// null when the map gives no id either.
std::shared_ptr<AllianceData> ownAllianceRecord(AllianceDataManager& data, const engine::ValueMap& alliance);
// The shape a membership answer (help, leadership, leave, search, join and
// founding) must have before anything of it is stored or posted. Each key it
// carries holds its kind: "alliance_info" and "alliance_member_info" maps,
// the first naming its alliance ("id"), the second the player's ("alliance_id");
// "list", "alliance_list" and "alliance_applicant" lists; counts, ranks and
// times numbers (a text holding a whole number counts, null counts as absent);
// ids and names plain values; "legal" true or false (or a number); a
// "flag" counts by its presence alone, and "keywords" of another kind than
// text only makes a search answer a list answer. Otherwise logs "<handler>: malformed answer, ..." and is
// false, so the answer is dropped whole.
bool wellFormedMembership(const engine::ValueMap& answer, const char* handler);
// Logs "<handler>: malformed answer, no \"<key>\"" when the key is absent and
// is false; true when it is there.
bool requireKey(const engine::ValueMap& answer, const char* key, const char* handler);
// With "list", the answer read as one comment page; false without it.
bool readCommentPage(const engine::ValueMap& answer);
// With "alliance_guide_list", the answer read as one guide page.
void readGuidePage(const engine::ValueMap& answer);

}  // namespace alliance_answer
