// What the screens show of a march: its names, texts, icon, whose it is, what
// of it the map draws and in which colour, and the ids of its map sprites.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <memory>

#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"

namespace {

// Without a GameUser nobody counts as the player.
bool isPlayer(const std::string& uid) {
    GameUser* user = GameUser::getInstance();
    return user != nullptr && user->getId() == uid;
}

// The player's alliance id; empty when the player has none.
std::string playersAllianceId() {
    AllianceDataManager* alliances = AllianceDataManager::getInstance();
    if (!AllianceDataManager::isMember()) return std::string();
    const std::shared_ptr<AllianceMemberInfo> member = alliances->getMemberInfo();
    return member ? member->getAllianceId() : std::string();
}

// Two empty ids do not match; otherwise each march without an alliance would seem friendly to a
// player without one.
bool isPlayersAlliance(const std::string& aid) {
    const std::string own = playersAllianceId();
    return !aid.empty() && !own.empty() && aid == own;
}

// The attribute lets the compiler check the arguments against the pattern. It sits on a separate
// declaration because GCC does not accept it on a function definition.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// Prints twice, first to measure and then to write, so no length limit applies. A pattern that
// fails to print gives an empty text.
std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    // Printing uses up an argument list, so the measuring pass gets its own copy and the writing
    // pass the original.
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    // The extra byte is the terminator, which lands on the one a std::string already keeps behind
    // its last character.
    if (size > 0) std::vsnprintf(text.data(), text.size() + 1, pattern, args);
    va_end(args);
    return text;
}

}  // namespace

std::string MarchQueue::getViewName() const {
    Lock lock(mutex_);
    if (allianceShortName_.empty()) return nickname_;
    return "[" + allianceShortName_ + "] " + nickname_;
}

std::string MarchQueue::getViewNameAndCoordinate() const {
    Lock lock(mutex_);
    // getViewName takes the same lock again, so the lock has to be recursive. Holding it across
    // both keeps name and coordinates from one state, as in "[ABC] Name (12, 34)".
    return getViewName() + " (" + std::to_string(startX_) + ", " + std::to_string(startY_) + ")";
}

std::string MarchQueue::getViewDesc() const {
    if (!isMarching()) return "";
    const std::string name = getViewNameAndCoordinate();
    return ui_get_string_with_arg_1(isScouting() ? "100018" : "100019", name);
}

int64_t MarchQueue::getTroopsCount() const {
    Lock lock(mutex_);
    int64_t total = 0;
    for (const auto& entry : marchContent_) total += entry.second.asInt64();
    return total;
}

// The checks run from weak to strong and a later match replaces an earlier one. Their order is
// therefore the priority, and a new case must be placed with that in mind.
std::pair<std::string, bool> MarchQueue::getMarchIcon() const {
    Lock lock(mutex_);
    std::pair<std::string, bool> icon("icon_ui_queue4", true);
    if (isHelped()) icon = {"icon_3080100", false};
    if (isCollecting()) {
        switch (targetMapType_) {
            case 4: icon = {"icon_2000700", false}; break;
            case 5: icon = {"icon_2000800", false}; break;
            case 6: icon = {"icon_2000900", false}; break;
            case 7: icon = {"icon_2001200", false}; break;
            case 8: icon = {"icon_2001100", false}; break;
            case 9: icon = {"icon_2001200", false}; break;
            // Only the name changes here, and so it is for camping below; the flag keeps the value
            // set by the checks before it.
            default: icon.first = "icon_ui_queue4c"; break;
        }
    }
    if (isCamping()) icon.first = "icon_ui_queue4e";
    if (isReturning()) icon = {"icon_tip3", false};
    if (isMarching() || isHelping() || isTeamAttack()) {
        // This name stays only if none of the cases below fits. Among those the first match wins,
        // so scouting goes before the attacks.
        icon.first = "icon_ui_queue4a";
        if (isScouting()) {
            icon = {"icon_2020000", false};
        } else if (isPersonalAttack()) {
            icon = {"icon_3080000", false};
        } else if (isTeamAttack()) {
            icon = {"icon_2020400", false};
        } else if (isHelping()) {
            icon = {"icon_2020300", false};
        } else if (isGathering()) {
            icon = {"icon_4007", false};
        }
    }
    // Stands last so that a rally overrides whatever was chosen above.
    if (isTeamRally()) icon = {isTeamRallyByMember() ? "icon_1000060" : "icon_autoquest_5", false};
    return icon;
}

// The uid is fetched before GameUser is asked, and no lock on the record is taken here across that
// question.
bool MarchQueue::isSelf() const { return isPlayer(getUID()); }

bool MarchQueue::isFriend() const { return isPlayersAlliance(getAID()); }

bool MarchQueue::canUserComplete() const {
    Lock lock(mutex_);
    const bool moving = isMarching() || isHelping() || isTeamAttack() || isTeamRally() || isCollecting() ||
                        isReturning() || isResourceHelping();
    return moving && !typeIs({19, 36});
}

// Type 14 is let through and types 19 and 36 are turned away before the general tests, so those
// tests cannot change the answer for these three. The lock spans all the tests so that they judge
// one and the same type.
bool MarchQueue::canShowFootprint() const {
    Lock lock(mutex_);
    if (typeIs({14})) return true;
    if (typeIs({19, 36})) return false;
    return isAttacking() || isAttackReturning() || isGathering() || isGatherReturning() || isHelping() ||
           isHelpReturning() || isResourceHelping() || isResourceHelpReturning() || isHeroReleaseReturning() ||
           isTeamRallyByMember();
}

// Narrower than canShowFootprint: the gathering and resource-helping marches and their returns are
// left out, so these can have a footprint without being shown as a march.
bool MarchQueue::canShowMarch() const {
    Lock lock(mutex_);
    return typeIs({14}) || isAttacking() || isAttackReturning() || isHelping() || isHelpReturning() ||
           isHeroReleaseReturning() || isTeamRallyByMember();
}

bool MarchQueue::canShowProgress() const {
    Lock lock(mutex_);
    return typeIs({14}) || isMarching() || isHelping() || isTeamRallyByMember() || isCollecting() || isReturning() ||
           isResourceHelping();
}

// Copies what it needs under the lock and lets go before asking for the player and the alliance,
// which belong to other owners with locks of their own.
MarchQueue::Color MarchQueue::getFootprintColor() const {
    std::string uid;
    std::string aid;
    std::string target;
    bool attacking = false;
    {
        Lock lock(mutex_);
        uid = uid_;
        aid = aid_;
        target = targetUserId_;
        attacking = isAttacking();
    }
    // The first match decides: the player's own march is light blue, one of the alliance green,
    // and only then does an attack on the player turn red. All others are orange.
    if (isPlayer(uid)) return {100, 220, 255};
    if (isPlayersAlliance(aid)) return {120, 250, 170};
    if (attacking && isPlayer(target)) return {255, 0, 0};
    return {250, 160, 100};
}

// The parity of the head number decides: 7 is male, 8 is female, and so is 0.
bool MarchQueue::isGeneralMale() const { return getHead() % 2 == 1; }

bool MarchQueue::isGeneralFemale() const { return !isGeneralMale(); }

// Tells whether the stored sprite id still fits the march. Each value written into that id has to
// be compared here, or a change to it would leave an old id in use. The numbers go first, so the
// texts are compared only when those agree.
bool MarchQueue::SpriteIdInputs::matches(const MarchQueue& q, bool isSelf, bool isFriend) const {
    // The order must be the one in which refreshSpriteIds fills ends.
    const int now[6] = {q.startServerId_, q.startX_, q.startY_, q.endServerId_, q.endX_, q.endY_};
    return id == q.id_ && type == q.marchType_ && self == isSelf && friendly == isFriend &&
           std::equal(std::begin(ends), std::end(ends), std::begin(now)) && uid == q.uid_ && aid == q.aid_ &&
           allianceShortName == q.allianceShortName_ && nickname == q.nickname_;
}

// Rebuilds the ids only when something in them has changed, so repeated questions cost comparisons
// and no formatting. The caller holds the lock and passes in the two answers that come from other
// owners.
void MarchQueue::refreshSpriteIds(bool self, bool friendly) const {
    const float rate = velocityLocked(static_cast<int>(boostInfo_.getContent().size()));
    if (!spriteIdMade_ || !spriteIdInputs_.matches(*this, self, friendly)) {
        SpriteIdInputs& in = spriteIdInputs_;
        in.uid = uid_;
        in.aid = aid_;
        in.allianceShortName = allianceShortName_;
        in.nickname = nickname_;
        in.id = id_;
        in.type = marchType_;
        const int ends[6] = {startServerId_, startX_, startY_, endServerId_, endX_, endY_};
        std::copy(std::begin(ends), std::end(ends), std::begin(in.ends));
        in.self = self;
        in.friendly = friendly;
        // For uid u1, id 7, type 3, own march, from server 1 at 10, 20 to server 1 at 30, 40, the
        // text is "u1_7_3_1_0_1_10_20_1_30_40_ABC_Name".
        spriteId_ = format("%s_%d_%d_%d_%d", uid_.c_str(), id_, marchType_, self ? 1 : 0, friendly ? 1 : 0) +
                    format("_%d_%d_%d_%d_%d_%d_%s_%s", ends[0], ends[1], ends[2], ends[3], ends[4], ends[5],
                           allianceShortName_.c_str(), nickname_.c_str());
        spriteIdMade_ = true;
        // The footprint id begins with the sprite id, so it has to be made anew even if the rate
        // is the same.
        footprintIdMade_ = false;
    }
    // NaN never equals itself: such a rate is written each time.
    if (footprintIdMade_ && rate == footprintRate_) return;
    // A speed of 2 adds "_2.000". Rates that differ only beyond the third decimal give the same
    // text.
    footprintId_ = spriteId_ + format("_%.3f", rate);
    footprintRate_ = rate;
    footprintIdMade_ = true;
}

// Brings the ids up to date and runs read in the same hold of the lock, so no other thread can
// change them in between. The plain auto return type hands back a value and never a reference into
// the record.
template <typename Read>
auto MarchQueue::readSpriteIds(Read read) const {
    // The player and the player's alliance are read before the record's lock:
    // those are other owners' locks. Then one hold of it compares and reads.
    GameUser* user = GameUser::getInstance();
    const std::string player = user != nullptr ? user->getId() : std::string();
    const std::string alliance = playersAllianceId();
    Lock lock(mutex_);
    const bool self = user != nullptr && uid_ == player;
    const bool friendly = !aid_.empty() && !alliance.empty() && aid_ == alliance;
    refreshSpriteIds(self, friendly);
    return read();
}

std::string MarchQueue::getAnimationSpriteId() const {
    return readSpriteIds([this] { return spriteId_; });
}

std::string MarchQueue::getFootprintSpriteId() const {
    return readSpriteIds([this] { return footprintId_; });
}

// Compares in place under the lock, which spares the copy that getAnimationSpriteId makes.
bool MarchQueue::hasAnimationSpriteId(const std::string& id) const {
    return readSpriteIds([this, &id] { return spriteId_ == id; });
}

bool MarchQueue::hasFootprintSpriteId(const std::string& id) const {
    return readSpriteIds([this, &id] { return footprintId_ == id; });
}
