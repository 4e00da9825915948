// The portraits, city images and names of other players with the invader
// disguise, the march kinds' texts and icons, the coordinates of a chat
// text, the shield confirmation and the small windows of the march setup.
#include <algorithm>
#include <climits>
#include <vector>

#include "2d/Call.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/shown_name.h"
#include "Controller/BuildingController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceComment.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Chat/MessageData.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventInfoData.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Mail/MailData.h"
#include "Data/User/UserComment.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/Battle/GatherGoldTipWindow.h"
#include "View/World/Battle/TakeHeroWindow.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/WorldMapLayer.h"
#include "core/Director.h"

// Decides whether another player appears under the invader disguise and picks the matching
// portrait, city image or nickname; the same code also names march kinds, reads map coordinates
// out of chat text and opens a few windows. The icon, image and nickname getters pass id, buffs,
// kingdom and alliance to isShownAsInvader, whose answer selects one of two callbacks. An alliance
// match is one of its early exits, and an empty alliance id matches nobody. Coordinates take
// another path: a small pattern matcher finds the text range, integersIn reads its numbers, and
// getCoordinate checks their ranges. State comes from shared managers, which are null-checked
// before use.
bool isSameAlliance(const std::string& allianceId) {
    if (allianceId.empty()) return false;
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    if (alliance == nullptr) return false;
    const std::shared_ptr<AllianceMemberInfo> member = alliance->getMemberInfo();
    return member && !member->getAllianceId().empty() && member->getAllianceId() == allianceId;
}

namespace {

int64_t serverNow() {
    return GameUser::correctedNow();
}

// The home kingdom of the map's running invader buff; 0 when there is none.
int invaderHomeKingdom(const WorldController::BuffMap& buffs) {
    // The status check comes first, so a buff entry that hasStatus does not accept yields 0 even
    // when it is present in the map.
    EffectDataManager* effects = EffectDataManager::getInstance();
    if (effects == nullptr || !effects->hasStatus(buffs, WorldController::kInvaderStatus)) return 0;
    const auto found = buffs.find(WorldController::kInvaderStatus);
    if (found == buffs.end() || !found->second) return 0;
    // A negative id is clamped to 0, so callers need one test, home > 0, before they fall back to
    // the server id they were given.
    return std::max(found->second->getOriginalWorldServerId(), 0);
}

// The player's own kingdom in the cross-kingdom event: his home kingdom while
// he carries the invader status himself.
int ownEventKingdom() {
    GameUser* user = GameUser::getInstance();
    // Without a user the kingdom starts at 0, and the invader buff below can still replace it.
    int mine = user != nullptr ? user->getWorldServerId() : 0;
    EffectDataManager* effects = EffectDataManager::getInstance();
    if (effects != nullptr && effects->hasStatus(WorldController::kInvaderStatus)) {
        const std::shared_ptr<CityBuffData> buff = effects->getCityBuffDataByType(WorldController::kInvaderStatus);
        // Only a positive home id replaces the current kingdom. A player standing on kingdom 3
        // whose buff says 7 counts as 7; with a buff that says 0 he stays 3.
        if (buff && buff->getOriginalWorldServerId() > 0) mine = buff->getOriginalWorldServerId();
    }
    return mine;
}

std::string lordIcon(int head) { return LordInfo::getLordIcon(head); }
// The unused parameter gives this the same signature as lordIcon, so both fit ImageFunc and
// doGetInvaderImage can choose between them. The disguise therefore looks the same for any head
// number.
std::string invaderPortrait(int) { return WorldController::kInvaderPortrait; }
std::string invaderCity(int) { return WorldController::kInvaderCityImage; }

// Common end of the getPlayerIcon overloads. They differ only in where they take the five values
// from and in their null check, so a change to the portrait rule belongs here or in
// isShownAsInvader.
std::string portrait(const std::string& userId, const WorldController::BuffMap& buffs, int serverId,
                     const std::string& allianceId, int head) {
    return WorldController::doGetInvaderImage(userId, buffs, serverId, allianceId, head, lordIcon, invaderPortrait);
}

int ownWorldServerId() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getWorldServerId() : 0;
}

// Falls back to the key itself when there is no language configuration, so a caller gets visible
// text instead of an empty string.
std::string languageText(const std::string& key) {
    LanguageConfig* language = LanguageConfig::getInstance();
    return language != nullptr ? language->getString(key) : key;
}

}  // namespace

// The exits are ordered by strength: the player himself and his alliance are never disguised, then
// a running event compares kingdoms, and only when that gives no answer does the invader status in
// the buffs decide.
bool WorldController::isShownAsInvader(const std::string& userId, const BuffMap& buffs, int serverId,
                                       const std::string& allianceId) {
    GameUser* user = GameUser::getInstance();
    if (user != nullptr && userId == user->getId()) return false;
    if (isSameAlliance(allianceId)) return false;
    EventDataManager* events = EventDataManager::getInstance();
    const std::shared_ptr<EventInfoData> event =
        events != nullptr ? events->getEventInfoDataByType(kCrossKingdomEvent) : nullptr;
    // Status 3 with a non-empty kingdom list is required for the kingdom comparison; in any other
    // state the event is ignored and the buffs alone decide.
    if (event && event->getStatus() == 3 && !event->getKingdoms().empty()) {
        const int mine = ownEventKingdom();
        const int home = invaderHomeKingdom(buffs);
        // The home kingdom from the buff outranks the place where the player is met. With kingdoms
        // 3 and 7 in the event, a viewer of 3 who meets a city on server 3 with home 7 gets theirs
        // = 7 and sees the disguise.
        const int theirs = home > 0 ? home : serverId;
        // This returns instead of falling through, because a countryman abroad carries the invader
        // status too and the buff test at the end would disguise him.
        if (mine == theirs) return false;
        const std::vector<int>& kingdoms = event->getKingdoms();
        const auto listed = [&kingdoms](int kingdom) {
            return std::find(kingdoms.begin(), kingdoms.end(), kingdom) != kingdoms.end();
        };
        // Both sides must take part. If either kingdom is not listed, the result is still open and
        // falls to the buff test.
        if (listed(mine) && listed(theirs)) return true;
    }
    EffectDataManager* effects = EffectDataManager::getInstance();
    return effects != nullptr && effects->hasStatus(buffs, kInvaderStatus);
}

// The number goes unchanged to whichever callback is chosen, so its meaning belongs to the caller:
// a head for portraits, a level for cities.
std::string WorldController::doGetInvaderImage(const std::string& userId, const BuffMap& buffs, int serverId,
                                               const std::string& allianceId, int number, const ImageFunc& normal,
                                               const ImageFunc& invader) {
    const ImageFunc& chosen = isShownAsInvader(userId, buffs, serverId, allianceId) ? invader : normal;
    // Calling an empty std::function throws, so a missing callback gives an empty string here.
    return chosen ? chosen(number) : std::string();
}

// The same choice for callers that run an action instead of asking for a text. Exactly one of the
// two callbacks is considered; if that one is empty nothing happens, and the other is not used in
// its place.
void WorldController::doInvaderFunc(TileData& tile, const std::function<void()>& normal,
                                    const std::function<void()>& invader) {
    const bool disguised =
        isShownAsInvader(tile.getOccupied(), tile.getBuffs(), tile.getServerId(), tile.getOccupiedAlliance());
    const std::function<void()>& chosen = disguised ? invader : normal;
    if (chosen) chosen();
}

// Hands the tile itself to the chosen callback, so the callback can read names and buffs from it
// without capturing the tile.
std::string WorldController::doGetInvaderNickname(TileData& tile, const TileTextFunc& normal,
                                                  const TileTextFunc& invader) {
    const bool disguised =
        isShownAsInvader(tile.getOccupied(), tile.getBuffs(), tile.getServerId(), tile.getOccupiedAlliance());
    const TileTextFunc& chosen = disguised ? invader : normal;
    return chosen ? chosen(tile) : std::string();
}

std::string WorldController::getStrongholdImage(int level) {
    return BuildingController::getStrongholdImage(level) + ".png";
}

std::string WorldController::getStrongholdImage(const TileData& tile) {
    return doGetInvaderImage(
        tile.getOccupied(), tile.getBuffs(), tile.getServerId(), tile.getOccupiedAlliance(), tile.getLevel(),
        [](int level) { return getStrongholdImage(level); }, invaderCity);
}

std::string WorldController::getPlayerIcon(TileData& tile) {
    return portrait(tile.getOccupied(), tile.getBuffs(), tile.getServerId(), tile.getOccupiedAlliance(),
                    tile.getHead());
}

std::string WorldController::getPlayerIcon(const std::shared_ptr<MailData>& mail) {
    // A null pointer has no owner to judge, so the default portrait is returned before the invader
    // test is reached.
    if (!mail) return kDefaultPortrait;
    return portrait(mail->getOwnerId(), mail->getBuffs(), mail->getOwnerServerId(), mail->getOwnerAllianceId(),
                    mail->getOwnerHead());
}

std::string WorldController::getPlayerIcon(const std::shared_ptr<MessageData>& message) {
    if (!message) return kDefaultPortrait;
    // The viewer's current server stands in for the sender's. Without an invader buff on the
    // message, theirs is that server: a viewer at home compares equal and sees the normal
    // portrait, while one with home 7 visiting 3 compares 7 with 3.
    return portrait(message->getUID(), message->getBuffs(), ownWorldServerId(), message->getAllianceId(),
                    message->getHead());
}

std::string WorldController::getPlayerIcon(const std::shared_ptr<UserComment>& comment) {
    if (!comment) return kDefaultPortrait;
    // Only adds the null check; the reference overload holds the choice of fields, so both stay in
    // step.
    return getPlayerIcon(*comment);
}

std::string WorldController::getPlayerIcon(UserComment& comment) {
    return portrait(comment.getSenderId(), comment.getBuffs(), comment.getSenderServerId(),
                    comment.getSenderAllianceId(), comment.getSenderHead());
}

std::string WorldController::getPlayerIcon(const std::shared_ptr<LordInfo>& lord) {
    if (!lord) return kDefaultPortrait;
    return portrait(lord->getTargetId(), lord->getBuffs(), lord->getWorldServerId(), lord->getAllianceId(),
                    lord->getHead());
}

std::string WorldController::getPlayerIcon(AllianceComment& comment) {
    // Takes the viewer's own server as the kingdom, as the chat message overload does, so a home
    // kingdom in the buffs is what can tell the author apart.
    return portrait(comment.getUserId(), comment.getBuffs(), ownWorldServerId(), comment.getAllianceId(),
                    comment.getHead());
}

std::string WorldController::getNickname(TileData& tile) {
    const auto normal = [](TileData& shown) -> std::string {
        // A monster has a type name instead of an owner, and that name is a language key to be
        // looked up.
        if (shown.isMonster()) return languageText(shown.getTypeName());
        return withShortName(shown.getOccupiedAllianceName(), shown.getOccupiedName());
    };
    // Builds on the normal text, captured by value, so the disguise adds only the kingdom in
    // front. Monsters are passed through without a prefix.
    const auto invader = [normal](TileData& shown) -> std::string {
        if (shown.isMonster()) return normal(shown);
        const int home = invaderHomeKingdom(shown.getBuffs());
        // The home kingdom is preferred over the tile's server: home 7 on server 3 gives "#7 "
        // before the name, and without a known home it gives "#3 ".
        return "#" + std::to_string(home > 0 ? home : shown.getServerId()) + " " + normal(shown);
    };
    return doGetInvaderNickname(tile, normal, invader);
}

std::string WorldController::getOccupiedAllianceFullName(TileData& tile) {
    const std::string fullName = tile.getOccupiedAllianceFullName();
    // The full name decides whether an alliance is shown at all; a short name without a full one
    // still gives the placeholder text.
    if (fullName.empty()) return languageText("143012");
    const std::string shortName = tile.getOccupiedAllianceName();
    return withShortName(shortName, fullName);
}

namespace {

struct MarchKind {
    // A pointer to a const member function, so a new march kind needs only a new table row and no
    // further branch in the two getters.
    bool (MarchQueue::*is)() const;
    const char* desc;
    const char* icon;
};

// Tested in this order; the first that holds decides.
constexpr MarchKind kMarchKinds[] = {
    {&MarchQueue::isScouting, "143002", "wt_scout_icon"},
    {&MarchQueue::isPersonalAttack, "143003", "wt_attack_icon"},
    {&MarchQueue::isTeamAttack, "143004", "wt_war_icon"},
    {&MarchQueue::isHelping, "143005", "wt_reinforce_icon"},
    {&MarchQueue::isResourceHelping, "143006", "wt_trade_icon"},
    {&MarchQueue::isTeamRallyByMember, "143007", "wt_reinforce_rally_icon"},
};

// The result points into the constant table, so it stays valid for the whole run and nobody has to
// free it. Null means no march or no kind that holds.
const MarchKind* marchKindOf(const std::shared_ptr<MarchQueue>& march) {
    if (!march) return nullptr;
    for (const MarchKind& kind : kMarchKinds) {
        // The parentheses around the member access are required, since the call operator binds
        // tighter than the .* operator.
        if (((*march).*(kind.is))()) return &kind;
    }
    return nullptr;
}

}  // namespace

std::string WorldController::getMarchTypeDesc(const std::shared_ptr<MarchQueue>& march) {
    const MarchKind* kind = marchKindOf(march);
    // An unknown kind has no description, while getMarchTypeIcon still answers with the attack
    // icon. An empty text therefore reveals an unknown kind and the icon does not.
    return kind != nullptr ? kind->desc : "";
}

std::string WorldController::getMarchTypeIcon(const std::shared_ptr<MarchQueue>& march) {
    const MarchKind* kind = marchKindOf(march);
    return kind != nullptr ? kind->icon : "wt_attack_icon";
}

// Answers for two opposite cases with one flag: a member may recruit an owner without an alliance,
// and a player without an alliance may join the owner's. Two players who both have alliances, or
// both have none, give false.
bool WorldController::canRecruitOrJoin(TileData& tile) {
    if (!tile.isCity() || tile.isSelf() || tile.isFriend()) return false;
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceMemberInfo> member = alliance != nullptr ? alliance->getMemberInfo() : nullptr;
    // A member record with an empty alliance id counts as having no alliance.
    const bool inAlliance = member && !member->getAllianceId().empty();
    const bool ownerInAlliance = !tile.getOccupiedAlliance().empty();
    // inAlliance already implies a non-null member, which is what allows the dereference here.
    if (inAlliance) return member->hasPrivilege(kRecruitPrivilege) && !ownerInAlliance;
    return ownerInAlliance;
}

// ---------------------------------------------------------------------------
// Coordinates in a chat text.
//
// The two patterns are \d+ \D* S \D* \d+ (\D* S \D* \d+)?, S being the set
// ':' '|' ',' '.' '+', white space and word characters. They are matched by a
// thread list over the text (one pass, a handful of states), which takes the
// same match as a backtracking search would: the leftmost start, then the
// greedy choices first. A backtracking engine exhausts its stack on a long
// message; this never does.
namespace {

// The classes overlap: a digit is a word character and so also a Separator, and ':' is both
// NonDigit and Separator. The matcher must therefore follow several readings of one character at
// once.
enum class CharClass { Digit, NonDigit, Separator };

// Takes an unsigned char so that bytes from 128 up, as in UTF-8 text, compare as large values
// instead of negative ones; they are not digits.
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isWordChar(unsigned char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool isSpaceChar(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool inClass(CharClass cls, unsigned char c) {
    switch (cls) {
        case CharClass::Digit: return isDigit(c);
        case CharClass::NonDigit: return !isDigit(c);
        case CharClass::Separator:
            // Because digits pass as word characters, "1234" satisfies the two-number pattern: a
            // digit run, one digit as separator, a digit run. firstMatch has to count the integers
            // afterwards for that reason.
            return c == ':' || c == '|' || c == ',' || c == '.' || c == '+' || isSpaceChar(c) || isWordChar(c);
    }
    return false;
}

enum class Quantity { One, OneOrMore, Any };

// One step of a compiled pattern. Only Char looks at cls; for the other operations it is filler.
// Jump targets are absolute indexes into the program.
struct Instruction {
    enum Op { Char, Split, Jump, Match } op;
    CharClass cls;
    // Split: x is preferred over y; Jump: to x.
    int x;
    int y;
};

class SequenceMatcher {
public:
    // Translates each item into one to three instructions. A OneOrMore item at index 0 becomes
    // Char at 0 and Split at 1, which goes back to 0 or on to 2.
    SequenceMatcher(std::initializer_list<std::pair<CharClass, Quantity>> items) {
        for (const auto& item : items) {
            const int at = static_cast<int>(program_.size());
            switch (item.second) {
                case Quantity::One: program_.push_back({Instruction::Char, item.first, 0, 0}); break;
                case Quantity::OneOrMore:
                    program_.push_back({Instruction::Char, item.first, 0, 0});
                    // Going back is the preferred branch, which makes the repetition greedy.
                    // Swapping the two targets would make it take as few characters as possible.
                    program_.push_back({Instruction::Split, item.first, at, at + 2});
                    break;
                case Quantity::Any:
                    // The test stands before the Char, so zero characters are allowed; at + 3 is
                    // the first instruction behind the Jump.
                    program_.push_back({Instruction::Split, item.first, at + 1, at + 3});
                    program_.push_back({Instruction::Char, item.first, 0, 0});
                    program_.push_back({Instruction::Jump, item.first, at, 0});
                    break;
            }
        }
        // Must come last: the exit of the final repetition points one past that item's own code,
        // and this instruction is what it lands on.
        program_.push_back({Instruction::Match, CharClass::Digit, 0, 0});
    }

    // The first match as [begin, end); false when there is none.
    bool search(const std::string& text, size_t& begin, size_t& end) const {
        // Both lists are kept in order of preference, highest first. Marks admit each instruction
        // once per position, so a list never grows longer than the program, whatever the length of
        // the text.
        std::vector<Thread> current;
        std::vector<Thread> next;
        std::vector<size_t> mark(program_.size(), 0);
        // Starts at 1 because the marks start at 0; with equal values every state would look
        // already listed and nothing would be added.
        size_t generation = 1;
        bool matched = false;
        // The loop has no bound here because it must also run at i == text.size(): a match ending
        // with the last character is seen only in that extra round.
        for (size_t i = 0;; ++i) {
            // A thread that starts here ranks below every earlier one.
            if (!matched) add(current, mark, generation, 0, i);
            // Reached only after a match, once the threads that outranked it have died; before a
            // match the line above keeps the list filled.
            if (current.empty()) break;
            next.clear();
            // Raising the number invalidates all marks at once without clearing the vector.
            ++generation;
            for (const Thread& thread : current) {
                const Instruction& instruction = program_[thread.pc];
                // Threads ranked above this one are already in next and may still match later,
                // replacing this result with a longer one. In "5:12" the end is first 3, after
                // "5:1", and then becomes 4.
                if (instruction.op == Instruction::Match) {
                    matched = true;
                    begin = thread.start;
                    end = i;
                    // The threads below this one would give a later choice.
                    break;
                }
                // The bound check keeps the extra round from reading a character. Only Char and
                // Match threads reach the list, so cls is meaningful here.
                if (i < text.size() && inClass(instruction.cls, static_cast<unsigned char>(text[i])))
                    add(next, mark, generation, thread.pc + 1, thread.start);
            }
            current.swap(next);
            if (i >= text.size()) break;
        }
        return matched;
    }

private:
    struct Thread {
        // The instruction this thread waits at; start is carried along unchanged, so the beginning
        // of the match is known when Match is reached.
        int pc;
        size_t start;
    };

    // Follows splits and jumps, the preferred branch first; a state already
    // on the list is held by a thread of higher rank.
    void add(std::vector<Thread>& list, std::vector<size_t>& mark, size_t generation, int pc, size_t start) const {
        if (mark[pc] == generation) return;
        // Marked before the branches are followed, so the first thread to arrive, the preferred
        // one, owns the state.
        mark[pc] = generation;
        const Instruction& instruction = program_[pc];
        switch (instruction.op) {
            case Instruction::Jump: add(list, mark, generation, instruction.x, start); return;
            case Instruction::Split:
                add(list, mark, generation, instruction.x, start);
                add(list, mark, generation, instruction.y, start);
                return;
            // Char and Match are the only operations left, and they wait in the list for the next
            // round of search.
            default: list.push_back({pc, start});
        }
    }

    // Filled by the constructor and only read afterwards; search keeps its working lists local, so
    // one matcher can serve repeated searches.
    std::vector<Instruction> program_;
};

// The pattern is compiled on the first call and reused, since the static lives until the program
// ends.
const SequenceMatcher& threeNumbers() {
    static const SequenceMatcher matcher{
        {CharClass::Digit, Quantity::OneOrMore}, {CharClass::NonDigit, Quantity::Any},
        {CharClass::Separator, Quantity::One},   {CharClass::NonDigit, Quantity::Any},
        {CharClass::Digit, Quantity::OneOrMore}, {CharClass::NonDigit, Quantity::Any},
        {CharClass::Separator, Quantity::One},   {CharClass::NonDigit, Quantity::Any},
        {CharClass::Digit, Quantity::OneOrMore},
    };
    return matcher;
}

const SequenceMatcher& twoNumbers() {
    static const SequenceMatcher matcher{
        {CharClass::Digit, Quantity::OneOrMore}, {CharClass::NonDigit, Quantity::Any},
        {CharClass::Separator, Quantity::One},   {CharClass::NonDigit, Quantity::Any},
        {CharClass::Digit, Quantity::OneOrMore},
    };
    return matcher;
}

// The integers of the text ("-" and digits) in order, at most `count`; false
// when one of them does not fit in 32 bits.
bool integersIn(const std::string& text, size_t count, std::vector<int>& out) {
    // Clears what an earlier attempt left, so getCoordinate can pass one vector to both patterns.
    out.clear();
    size_t i = 0;
    while (i < text.size() && out.size() < count) {
        // A minus counts only directly before a digit: "5-3" gives 5 and -3, while "5 - 3" gives 5
        // and 3.
        const bool negative = text[i] == '-' && i + 1 < text.size() && isDigit(text[i + 1]);
        if (!negative && !isDigit(text[i])) {
            ++i;
            continue;
        }
        if (negative) ++i;
        long long value = 0;
        bool fits = true;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            if (fits) value = value * 10 + (text[i] - '0');
            // Accumulation stops as soon as the value passes INT_MAX + 1, so a very long digit run
            // cannot overflow the 64-bit value. The extra 1 leaves room for -2147483648; a
            // positive 2147483648 is refused by the range test below.
            if (value > static_cast<long long>(INT_MAX) + 1) fits = false;
        }
        if (negative) value = -value;
        if (!fits || value > INT_MAX || value < INT_MIN) return false;
        out.push_back(static_cast<int>(value));
    }
    return true;
}

bool firstMatch(const SequenceMatcher& matcher, const std::string& text, size_t count, std::vector<int>& numbers) {
    size_t begin = 0;
    size_t end = 0;
    if (!matcher.search(text, begin, end)) return false;
    // A match may hold fewer integers than the pattern suggests. "12:345" matches three numbers by
    // using the 4 as separator, yet it holds only 12 and 345, so the count check rejects it.
    return integersIn(text.substr(begin, end - begin), count, numbers) && numbers.size() >= count;
}

// The map is 512 tiles wide and 1024 high, counted from 0.
bool isTileX(int x) { return x >= 0 && x <= 511; }
bool isTileY(int y) { return y >= 0 && y <= 1023; }

}  // namespace

WorldPoint WorldController::getCoordinate(const std::string& text) {
    std::vector<int> numbers;
    // The longer pattern goes first, since the shorter one would also match "3:120:900" and take 3
    // and 120. Read as three numbers, it gives x 120, y 900 and kingdom 3, which must be at least
    // 1.
    if (firstMatch(threeNumbers(), text, 3, numbers) && numbers[0] >= 1 && isTileX(numbers[1]) &&
        isTileY(numbers[2]))
        return WorldPoint{static_cast<float>(numbers[1]), static_cast<float>(numbers[2]),
                          static_cast<float>(numbers[0])};
    // Two numbers name no kingdom, so the player's current one is filled in. "12:345" arrives here
    // after the three-number attempt fails.
    if (firstMatch(twoNumbers(), text, 2, numbers) && isTileX(numbers[0]) && isTileY(numbers[1]))
        return WorldPoint{static_cast<float>(numbers[0]), static_cast<float>(numbers[1]),
                          static_cast<float>(ownWorldServerId())};
    return WorldPoint{};
}

// ---------------------------------------------------------------------------

void WorldController::checkSelfMagicShield(const std::function<void()>& action, bool moveCity) {
    // Either runs the action at once or hands it to a confirmation window, never both. A caller
    // must not assume that the action has run when this returns.
    if (!action) return;
    const std::shared_ptr<CityBuffDesc> shield = CityBuffDesc::getCityBuffDesc(kShieldDescription);
    if (!shield) return;
    const std::vector<int>& shieldTypes = shield->getStatusIds();
    EffectDataManager* effects = EffectDataManager::getInstance();
    if (effects != nullptr) {
        const EffectDataManager::CityBuffDataMap buffs = effects->getCityBuffDatas();
        const int64_t now = serverNow();
        for (const auto& entry : buffs) {
            const std::shared_ptr<CityBuffData>& buff = entry.second;
            // Keeps only buffs that have started and still run. A buff whose end equals the
            // current corrected time already counts as over.
            if (!buff || buff->getStartTime() <= 0 || buff->getEndTime() <= now) continue;
            if (std::find(shieldTypes.begin(), shieldTypes.end(), buff->getType()) == shieldTypes.end()) continue;
            WindowController* windows = WindowController::getInstance();
            if (windows == nullptr) return;
            // The first running shield is enough to ask. moveCity changes only the two text keys;
            // the action travels in the callback, and the return below keeps it from running
            // without an answer.
            windows->showConfirmWindow(moveCity ? "A500006" : "A500008", moveCity ? "A500007" : "A500009",
                                       engine::Call::create(action), nullptr, "B100033", "B100034", nullptr);
            return;
        }
    }
    // Reached when no running buff is of a shield type, or when there is no effect manager to ask.
    action();
}

void WorldController::showTakeHeroWindow() {
    TakeHeroWindow* window = TakeHeroWindow::create();
    if (window == nullptr) return;
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
}

void WorldController::showGatherGoldTipWindow(int64_t tileId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(tileId) : nullptr;
    // The tile must be loaded and of the diamond type; for others the stored tip setting is not
    // even consulted.
    if (!tile || tile->getType() != kDiamondTile) return;
    LocalDataManager* local = LocalDataManager::getInstance();
    if (local == nullptr || !local->userShouldShowGatherGoldTips()) return;
    GatherGoldTipWindow* window = GatherGoldTipWindow::create();
    if (window == nullptr) return;
    window->setMaskOpacity(200);
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
    // The anchor is the window's top left corner, so the position below sets its top edge 254
    // under the top of the visible area: a height of 1136 gives y = 882.
    window->setAnchorPoint(engine::Vec2(0, 1));
    const float visibleHeight = engine::Director::getInstance().getVisibleSize().height;
    window->setPosition(engine::Vec2(0, visibleHeight - 254));
}

float WorldController::getWorldMapScale() const {
    MainScene* scene = mainScene();
    WorldMapLayer* map = scene != nullptr ? scene->getWorldMapLayer() : nullptr;
    // A scale of 1 means unscaled, so callers can multiply or divide by the result even when the
    // map is not built. A missing window layer counts as not built too.
    if (map == nullptr || map->getWindowLayer() == nullptr || map->getBackgroundLayer() == nullptr) return 1.0f;
    return map->getBackgroundLayer()->getRealScale();
}
