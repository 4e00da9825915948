/*
 * Stores the alliance data of the session: server answers come in as value maps, become shared
 * records, and leave through the getters. The state falls in two groups: holders such as
 * memberInfo_, the page lists, wars, gifts and shop data, which destroyData drops and initData
 * creates, and keyed caches, which clearCaches empties. The player's alliance id in memberInfo_
 * joins the two, being the key for own-alliance lookups in alliances_ and members_. Most holders
 * are used without a null test, so initData has to follow destroyData before the next access.
 */
#include "Data/Alliance/AllianceDataManager.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Data/Chat/ChatDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Notices.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

namespace {
// Starting bucket count for the hash maps, not a limit; they grow past it by themselves.
constexpr std::size_t kBucketHint = 10;

// Function ids of the member actions in the rank table.
constexpr int32_t kPrivilegePromote = 1602;
constexpr int32_t kPrivilegeDemote = 1603;
constexpr int32_t kPrivilegeKick = 1604;

// Runs a writer's step under the data lock; a failure is logged, the lock
// released and the changes made before it stay.
template <typename Step>
void locked(std::recursive_mutex& mutex, Step step) {
    // The mutex is recursive, so a step may call another method that takes the same lock on the
    // same thread.
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // std::logic_error derives from std::exception, so its handler has to come first to be
    // reached. The caller is not told of a failure: code after locked() runs either way.
    try {
        step();
    } catch (const std::logic_error& e) {
        ENGINE_LOG("AllianceDataManager logic error %s", e.what());
    } catch (const std::exception& e) {
        ENGINE_LOG("AllianceDataManager error %s", e.what());
    }
}

// Each value-map element of the list, in order; other elements are skipped.
template <typename Each>
void forEachMap(const engine::ValueVector& list, Each each) {
    for (const engine::Value& element : list) {
        if (element.getType() == engine::Value::Type::MAP) each(element.asValueMap());
    }
}

// A missing list reads as an empty one, so callers can loop without a test. The empty list is
// static because a reference to it may be returned, and a local one would be gone before the
// caller loops.
const engine::ValueVector& listUnder(const engine::ValueMap& map, const char* key) {
    static const engine::ValueVector empty;
    return try_get_value_vector(map, key, empty);
}

// Keyed update: the record under the key re-reads the map in place, or a new
// record reads it and is added.
template <typename Map>
void readInto(Map& records, typename Map::key_type key, const engine::ValueMap& map) {
    // operator[] adds a null entry for a new key. The new record is stored after its read has
    // succeeded, so a read that throws leaves the null entry behind; loops over these maps have to
    // test for it.
    auto& record = records[key];
    if (record == nullptr) {
        auto fresh = std::make_shared<typename Map::mapped_type::element_type>();
        fresh->fromValueMap(map);
        record = std::move(fresh);
        return;
    }
    // Reading in place keeps the object's identity: whoever already holds this shared pointer sees
    // the new values.
    record->fromValueMap(map);
}

}  // namespace

// The first call just constructs the store, and filling the holders is left to init. The reset
// path does both itself, through resetAllData and observeLeave.
AllianceDataManager* AllianceDataManager::getInstance() {
    // An engine reset drops every observer: forget the session and observe again.
    return engine::process_instance::once<AllianceDataManager>([] { return new AllianceDataManager(); },
                                                               [](AllianceDataManager& held) {
                                                                   held.resetAllData();
                                                                   held.observeLeave();
                                                               });
}

// Sizes the keyed caches; the shared holders are created in initData.
AllianceDataManager::AllianceDataManager()
    : alliances_(kBucketHint), myApplicants_(kBucketHint), members_(kBucketHint), statistics_(kBucketHint),
      news_(kBucketHint) {}

// The observers capture this, so they have to be removed before the object is gone. At shutdown
// the notification center may have been destroyed first, and then it must not be asked for again.
AllianceDataManager::~AllianceDataManager() {
    destroyData();
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, notice::kUiQuitAllianceOk);
        engine::NotificationCenter::getInstance().removeObserver(this, notice::kUiDismissAllianceOk);
    }
}

// The holders are created before observing starts, so a leave notice finds them in place.
void AllianceDataManager::init() {
    initData();
    observeLeave();
}

// Quitting and dissolving end in the same handler. The destructor removes exactly these two
// notices, so one added here needs its removal there.
void AllianceDataManager::observeLeave() {
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onLeaveLeagueUpdated(object); }, notice::kUiQuitAllianceOk);
    // A dissolved alliance is gone at once, not when the server next pushes it.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onLeaveLeagueUpdated(object); }, notice::kUiDismissAllianceOk);
}

// Gives each holder a new empty object. Code that kept a shared pointer to an old holder still has
// the old data and must fetch the new one through the store. A holder added to the class belongs
// both here and in destroyData.
void AllianceDataManager::initData() {
    pageData_ = std::make_shared<AlliancePageData>();
    searchPageData_ = std::make_shared<AllianceSearchPageData>();
    memberInfo_ = std::make_shared<AllianceMemberInfo>();
    applicantPageData_ = std::make_shared<AllianceApplicantPageData>();
    invitedPageData_ = std::make_shared<AllianceInvitedPageData>();
    messagePageData_ = std::make_shared<AllianceMessagePageData>();
    guidePageData_ = std::make_shared<AllianceGuidePageData>();
    warDetailPageData_ = std::make_shared<AllianceWarDetailPageData>();
    reinforcePageData_ = std::make_shared<AllianceReinforcePageData>();
    helpPageData_ = std::make_shared<AllianceHelpPageData>();
    commentPageData_ = std::make_shared<AllianceCommentPageData>();
    gifts_ = std::make_shared<GiftList>();
    wars_ = std::make_shared<WarMap>();
    inventories_ = std::make_shared<InventoryMap>();
    contributions_ = std::make_shared<ContributionList>();
    purchases_ = std::make_shared<PurchaseList>();
    favorites_ = std::make_shared<FavoriteMap>();
    allianceBlackListPageData_ = std::make_shared<AllianceBlackListPageData>();
    userBlackListPageData_ = std::make_shared<AllianceUserBlackListPageData>();
    myApplicationPageData_ = std::make_shared<AllianceMyApplicationPageData>();
    myInvitationPageData_ = std::make_shared<AllianceMyInvitationPageData>();
    reinforce_ = std::make_shared<AllianceReinforceData>();
    embassy_ = std::make_shared<AllianceEmbassyData>();
}

// Leaves the holders null, which even getMyAllianceId does not test for. Both resets therefore
// call initData right after it, under the same lock. An object still shared elsewhere lives on
// until its last owner lets go.
void AllianceDataManager::destroyData() {
    pageData_.reset();
    searchPageData_.reset();
    memberInfo_.reset();
    applicantPageData_.reset();
    invitedPageData_.reset();
    messagePageData_.reset();
    guidePageData_.reset();
    warDetailPageData_.reset();
    reinforcePageData_.reset();
    helpPageData_.reset();
    commentPageData_.reset();
    gifts_.reset();
    wars_.reset();
    inventories_.reset();
    contributions_.reset();
    purchases_.reset();
    favorites_.reset();
    allianceBlackListPageData_.reset();
    userBlackListPageData_.reset();
    myApplicationPageData_.reset();
    myInvitationPageData_.reset();
    reinforce_.reset();
    embassy_.reset();
}

// Covers the state that is held by value and that destroyData does not touch. A new cache or
// counter that must not outlive a session belongs here.
void AllianceDataManager::clearCaches() {
    alliances_.clear();
    myApplicants_.clear();
    members_.clear();
    statistics_.clear();
    joinedAlliance_ = false;
    giftLevel_ = 0;
    giftExp_ = 0;
    giftExpMax_ = 0;
    recommendList_.clear();
    news_.clear();
}

// The partial reset, used when the player leaves an alliance: membership, page lists, wars, gifts
// and shop data start anew, while what clearCaches covers, such as the records of other alliances,
// stays.
void AllianceDataManager::resertAllData() {
    locked(dataMutex_, [this] {
        destroyData();
        initData();
    });
}

// The full reset: holders and keyed caches both go, in one locked step.
void AllianceDataManager::resetAllData() {
    locked(dataMutex_, [this] {
        destroyData();
        initData();
        clearCaches();
    });
}

void AllianceDataManager::onLeaveLeagueUpdated(const engine::Notice& object) {
    // A refusal keeps the player a member: nothing to forget.
    const auto* answer = object.map();
    // A notice without a map, or a map without "flag", counts as a refusal too.
    if (answer == nullptr || !try_get_bool_value(*answer, "flag", false)) return;
    // The membership record goes with the other holders, so the player's alliance id has to be
    // read before this point if it is still needed.
    resertAllData();
    ChatDataManager::getInstance()->clearAllianceMessageDatas();
}

// Own membership.

void AllianceDataManager::addMemberInfo(const engine::ValueMap& map) {
    locked(dataMutex_, [&] {
        // Set before the read, so it stays true even when the read throws and locked() logs the
        // failure.
        joinedAlliance_ = true;
        memberInfo_->fromValueMap(map);
    });
}

std::string AllianceDataManager::getMyAllianceId() const { return memberInfo_->getAllianceId(); }

int32_t AllianceDataManager::getMyAlliancePrivilege() const { return memberInfo_->getAlliancePrivilege(); }

// Membership is judged by the id alone: an empty alliance id means no alliance.
bool AllianceDataManager::hasAlliance() const { return !memberInfo_->getAllianceId().empty(); }

// Static shortcut for callers without the store at hand; a null store counts as no membership.
bool AllianceDataManager::isMember() {
    const AllianceDataManager* store = getInstance();
    return store != nullptr && store->hasAlliance();
}

// Changes just the id; the privilege in memberInfo_ is not adjusted. An empty id makes hasAlliance
// false.
void AllianceDataManager::setAllianceId(const std::string& id) { memberInfo_->setAllianceId(id); }

// Looks in the keyed cache alone and does not return null. The blank record given for an uncached
// alliance is not stored, so changes made to it are lost. The overload that takes an id can return
// null.
std::shared_ptr<AllianceData> AllianceDataManager::getAllianceData() const {
    const auto found = alliances_.find(getMyAllianceId());
    if (found != alliances_.end() && found->second != nullptr) return found->second;
    return std::make_shared<AllianceData>();
}

// Alliance cache.

void AllianceDataManager::addAlianceData(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "id")) return;
    locked(dataMutex_, [&] {
        // A known alliance is read again in place, so screens holding its record see the update; a
        // new id gets a new record.
        std::shared_ptr<AllianceData>& record = alliances_[try_get_string_value(map, "id", "")];
        if (record == nullptr) record = std::make_shared<AllianceData>();
        record->fromValueMap(map);
    });
}

// The alliance list is asked first, then the search results, then the keyed cache, and the first
// match wins. These can be separate records for one alliance, so an update to the cached one does
// not show here while a list still holds its own.
std::shared_ptr<AllianceData> AllianceDataManager::getAllianceData(const std::string& allianceId) const {
    const auto sameId = [&allianceId](const AllianceData& alliance) { return alliance.getId() == allianceId; };
    if (auto listed = pageData_->findFirst(sameId)) return listed;
    if (auto searched = searchPageData_->findFirst(sameId)) return searched;
    const auto found = alliances_.find(allianceId);
    return found != alliances_.end() ? found->second : nullptr;
}

// Applications the player has sent.

void AllianceDataManager::addMyApplicants(const engine::ValueVector& list) {
    locked(dataMutex_, [&] {
        // The answer replaces the whole set, so applications absent from it are forgotten.
        myApplicants_.clear();
        forEachMap(list, [this](const engine::ValueMap& element) {
            MyAllianceApplicant applicant;
            applicant.id = try_get_int_value(element, "id", 0);
            applicant.uid = try_get_string_value(element, "uid", "");
            applicant.allianceId = try_get_string_value(element, "alliance_id", "");
            // The key is a copy of its own, because the applicant that holds the id is moved in
            // the same call. If an alliance occurs twice, emplace keeps the first application.
            std::string key = applicant.allianceId;
            myApplicants_.emplace(std::move(key), std::move(applicant));
        });
    });
}

void AllianceDataManager::addMyApplicant(const std::string& allianceId, int32_t applicationId) {
    locked(dataMutex_, [&] {
        // An application already recorded keeps its id: with 7 stored for an alliance, a call with
        // 9 changes nothing.
        if (myApplicants_.count(allianceId) != 0) return;
        MyAllianceApplicant applicant;
        applicant.id = applicationId;
        applicant.uid = GameUser::getInstance()->getId();
        applicant.allianceId = allianceId;
        myApplicants_.emplace(allianceId, std::move(applicant));
    });
}

// The application is held twice, in the page list and in the keyed map, and has to leave both, or
// one would still report it.
void AllianceDataManager::removeAllianceMyApplication(const std::string& allianceId) {
    myApplicationPageData_->removeAlliance(allianceId);
    myApplicants_.erase(allianceId);
}

// Members and the privilege tests.

void AllianceDataManager::addMembers(const std::string& allianceId, const engine::ValueVector& list) {
    locked(dataMutex_, [&] {
        std::shared_ptr<MemberMap>& members = members_[allianceId];
        if (members == nullptr) members = std::make_shared<MemberMap>(kBucketHint);
        // The map is emptied and refilled in place, so a caller that holds it from getMembers sees
        // the new list. The member objects are new, however, and a member pointer kept from before
        // shows the old values.
        members->clear();
        forEachMap(list, [&members](const engine::ValueMap& element) {
            auto member = std::make_shared<AllianceMember>();
            member->fromValueMap(element);
            members->emplace(member->getId(), member);
        });
    });
}

// Does not return null: an alliance without a cached list gives an empty map that is not stored,
// so additions to it are lost.
std::shared_ptr<AllianceDataManager::MemberMap> AllianceDataManager::getMembers(const std::string& allianceId) const {
    const auto found = members_.find(allianceId);
    if (found != members_.end() && found->second != nullptr) return found->second;
    return std::make_shared<MemberMap>();
}

// Null means not cached, either because the alliance's list has not been read or because the user
// is not in it.
std::shared_ptr<AllianceMember> AllianceDataManager::getMember(const std::string& allianceId,
                                                               const std::string& userId) const {
    const auto list = members_.find(allianceId);
    if (list == members_.end() || list->second == nullptr) return nullptr;
    const auto found = list->second->find(userId);
    return found != list->second->end() ? found->second : nullptr;
}

void AllianceDataManager::deleteMember(const std::string& allianceId, const std::string& userId) {
    const auto list = members_.find(allianceId);
    if (list == members_.end() || list->second == nullptr) return;
    MemberMap& members = *list->second;
    // Compares the record's own id rather than the map key, which takes a walk through the map. An
    // unknown member changes nothing.
    const auto match = std::find_if(members.begin(), members.end(), [&userId](const MemberMap::value_type& entry) {
        return entry.second != nullptr && entry.second->getId() == userId;
    });
    if (match != members.end()) members.erase(match);
}

// Needs the kick privilege, a target other than the player, and a cached member of the player's
// alliance with a strictly lower privilege: 4 may remove 3, but not another 4. Without a loaded
// member list the answer is false.
bool AllianceDataManager::isCanKickOutMember(const std::string& userId) const {
    if (!memberInfo_->hasPrivilege(kPrivilegeKick)) return false;
    if (userId == GameUser::getInstance()->getId()) return false;
    const auto member = getMember(getMyAllianceId(), userId);
    if (member == nullptr) return false;
    return getMyAlliancePrivilege() - member->getPrivilege() > 0;
}

bool AllianceDataManager::isCanGreaterPrivilege(const std::string& userId) const {
    if (!memberInfo_->hasPrivilege(kPrivilegePromote)) return false;
    const auto member = getMember(getMyAllianceId(), userId);
    if (member == nullptr) return false;
    // The gap has to be at least two, so a member raised by one still ranks below the player: 5
    // over 3 gives 2 and passes, 5 over 4 gives 1 and fails.
    return getMyAlliancePrivilege() - member->getPrivilege() > 1;
}

bool AllianceDataManager::isCanFewerPrivilege(const std::string& userId) const {
    if (!memberInfo_->hasPrivilege(kPrivilegeDemote)) return false;
    const auto member = getMember(getMyAllianceId(), userId);
    // Privilege 1 is the floor: a member there cannot be lowered, whatever the player's own
    // privilege.
    if (member == nullptr || member->getPrivilege() <= 1) return false;
    // A gap of one is enough here, as lowering the member widens it: 4 over 3 passes, 4 over 4
    // does not.
    return getMyAlliancePrivilege() - member->getPrivilege() > 0;
}

// Statistics.

void AllianceDataManager::addAllianceStatistics(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "alliance_id")) return;
    const std::string allianceId = try_get_string_value(map, "alliance_id", "");
    // Carries the record out of the locked step, which covers just finding or creating it. It
    // stays null if that step failed, hence the test before the read.
    std::shared_ptr<AllianceStatistics> record;
    locked(dataMutex_, [&] {
        std::shared_ptr<AllianceStatistics>& cached = statistics_[allianceId];
        if (cached == nullptr) cached = std::make_shared<AllianceStatistics>();
        record = cached;
    });
    if (record != nullptr) record->fromValueMap(map);
}

bool AllianceDataManager::hasStatistics(const std::string& allianceId) const {
    return statistics_.count(allianceId) != 0;
}

// Does not return null; an unknown alliance gives a blank record that is not stored. Ask
// hasStatistics first to tell blank from loaded.
std::shared_ptr<AllianceStatistics> AllianceDataManager::getStatistics(const std::string& allianceId) const {
    const auto found = statistics_.find(allianceId);
    if (found != statistics_.end() && found->second != nullptr) return found->second;
    return std::make_shared<AllianceStatistics>();
}

// A screen that still holds the old search list keeps its results; the next getter call sees the
// empty one.
void AllianceDataManager::resetSearchPageData() { searchPageData_ = std::make_shared<AllianceSearchPageData>(); }

// Wars and rallies.

void AllianceDataManager::addAllianceWarDatas(const engine::ValueVector& list) {
    locked(dataMutex_, [this] { wars_ = std::make_shared<WarMap>(); });
    // Each element takes the lock by itself, so one that fails to read is logged and the rest
    // still get in.
    forEachMap(list, [this](const engine::ValueMap& element) { addAllianceWarData(element); });
}

void AllianceDataManager::addAllianceWarData(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "id")) return;
    const int32_t id = try_get_int_value(map, "id", 0);
    locked(dataMutex_, [&] { readInto(*wars_, id, map); });
}

// Updates known wars and ignores an unknown id, where addAllianceWarData would create a record.
void AllianceDataManager::updateAllianceWarData(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "id")) return;
    const int32_t id = try_get_int_value(map, "id", 0);
    locked(dataMutex_, [&] {
        const auto found = wars_->find(id);
        if (found != wars_->end() && found->second != nullptr) found->second->fromValueMap(map);
    });
}

void AllianceDataManager::removeAllianceWarData(int32_t warId) {
    locked(dataMutex_, [&] { wars_->erase(warId); });
}

// Returns a new map of the matching wars. Adding or erasing there leaves the store alone, but the
// records are shared, so a change to one is seen everywhere.
AllianceDataManager::WarMap AllianceDataManager::getAllianceWarDatas(WarTag tag) const {
    WarMap found(kBucketHint);
    for (const auto& entry : *wars_) {
        if (entry.second != nullptr && entry.second->getWarTag() == tag) found.insert(entry);
    }
    return found;
}

std::shared_ptr<AllianceWarData> AllianceDataManager::getAllianceWarData(int32_t warId) const {
    const auto found = wars_->find(warId);
    return found != wars_->end() ? found->second : nullptr;
}

// The raw pointer owns nothing: it is good while the page list, or another owner, keeps the
// record, so it should not be stored. Null when no march has the id.
AllianceWarDetail* AllianceDataManager::getWarDetailData(int32_t id) const {
    return warDetailPageData_->findFirst([id](const AllianceWarDetail& march) { return march.getId() == id; }).get();
}

// Alliance shop.

void AllianceDataManager::addInventories(const engine::ValueMap& map) {
    locked(dataMutex_, [&] {
        // Leaves just this step: an answer without points still goes on to the inventory below.
        if (!valuemap_contains_key(map, "points")) return;
        // Only a cached record of the player's alliance takes the points: a
        // fresh default would lose them and must never be shared.
        const auto found = alliances_.find(getMyAllianceId());
        if (found != alliances_.end() && found->second != nullptr) {
            found->second->setLoyaltyPoints(try_get_int_value(map, "points", 0));
        }
    });
    // Without an "inventory" key the old stock stays; with the key and an empty list, the stock
    // becomes empty.
    if (!valuemap_contains_key(map, "inventory")) return;
    locked(dataMutex_, [&] {
        inventories_ = std::make_shared<InventoryMap>();
        forEachMap(listUnder(map, "inventory"), [this](const engine::ValueMap& element) { addInventory(element); });
    });
}

// Takes no lock, as the caller above already holds it. A repeated id reads the same record again.
void AllianceDataManager::addInventory(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "id")) return;
    readInto(*inventories_, try_get_int_value(map, "id", 0), map);
}

std::shared_ptr<AllianceInventory> AllianceDataManager::getInventory(int32_t id) const {
    const auto found = inventories_->find(id);
    return found != inventories_->end() ? found->second : nullptr;
}

// Searches by item rather than by the inventory id that keys the map, so it walks all entries and
// returns the first match.
std::shared_ptr<AllianceInventory> AllianceDataManager::getInventoryByItemId(int32_t itemId) const {
    for (const auto& entry : *inventories_) {
        if (entry.second != nullptr && entry.second->getItemId() == itemId) return entry.second;
    }
    return nullptr;
}

void AllianceDataManager::addMemberContributions(const engine::ValueVector& list) {
    locked(dataMutex_, [&] {
        contributions_ = std::make_shared<ContributionList>();
        forEachMap(list, [this](const engine::ValueMap& element) { addMemberContribution(element); });
        // Highest contribution first, equal ones by name: 500, then 300 "A", then 300 "B".
        // compareNames has to answer false for equal names, as std::sort requires a strict order.
        std::sort(contributions_->begin(), contributions_->end(),
                  [](const std::shared_ptr<AllianceMemberContribution>& a,
                     const std::shared_ptr<AllianceMemberContribution>& b) {
                      if (a->getContribution() != b->getContribution()) return a->getContribution() > b->getContribution();
                      return game::ui::compareNames(a->getNickname(), b->getNickname());
                  });
    });
}

// Appends without sorting; the order comes from the sort after the whole list is read.
void AllianceDataManager::addMemberContribution(const engine::ValueMap& map) {
    auto contribution = std::make_shared<AllianceMemberContribution>();
    contribution->fromValueMap(map);
    contributions_->push_back(std::move(contribution));
}

// Keeps the order of the answer and has no key, so equal purchases remain separate entries.
void AllianceDataManager::addPurchaseHistories(const engine::ValueVector& list) {
    locked(dataMutex_, [&] {
        purchases_ = std::make_shared<PurchaseList>();
        forEachMap(list, [this](const engine::ValueMap& element) { addPurchaseHistory(element); });
    });
}

void AllianceDataManager::addPurchaseHistory(const engine::ValueMap& map) {
    auto purchase = std::make_shared<AllianceShopPurchaseHistory>();
    purchase->fromValueMap(map);
    purchases_->push_back(std::move(purchase));
}

void AllianceDataManager::addFavoriteItems(const engine::ValueVector& list) {
    locked(dataMutex_, [&] {
        favorites_ = std::make_shared<FavoriteMap>();
        forEachMap(list, [this](const engine::ValueMap& element) { addFavoriteItem(element); });
    });
}

// Favourites are keyed by "item_id", not "id", so an item has at most one record.
void AllianceDataManager::addFavoriteItem(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "item_id")) return;
    readInto(*favorites_, try_get_int_value(map, "item_id", 0), map);
}

std::shared_ptr<FavoriteAllianceItem> AllianceDataManager::getFavoriteItem(int32_t itemId) const {
    const auto found = favorites_->find(itemId);
    return found != favorites_->end() ? found->second : nullptr;
}

// Gifts.

void AllianceDataManager::addAllianceGiftDatas(const engine::ValueVector& list) {
    // The new list is filled inside one locked step, so an element that throws ends the loop and
    // leaves the gifts read before it.
    locked(dataMutex_, [&] {
        gifts_ = std::make_shared<GiftList>();
        forEachMap(list, [this](const engine::ValueMap& element) { addAllianceGiftData(element); });
    });
}

void AllianceDataManager::addAllianceGiftData(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "id")) return;
    const int32_t id = try_get_int_value(map, "id", 0);
    // A listed gift is read again in place and keeps its position; an unknown one goes to the end,
    // so the list follows the order of arrival.
    if (const auto listed = getAllianceGiftData(id)) {
        listed->fromValueMap(map);
        return;
    }
    auto gift = std::make_shared<AllianceGiftData>();
    gift->fromValueMap(map);
    gifts_->emplace_back(id, std::move(gift));
}

// A gift that is not listed is ignored, not added.
void AllianceDataManager::updateAllianceGiftData(const engine::ValueMap& map) {
    if (!valuemap_contains_key(map, "id")) return;
    if (const auto listed = getAllianceGiftData(try_get_int_value(map, "id", 0))) listed->fromValueMap(map);
}

// A linear search that compares the record's own id, not the number stored beside it in the pair.
std::shared_ptr<AllianceGiftData> AllianceDataManager::getAllianceGiftData(int32_t giftId) const {
    for (const auto& entry : *gifts_) {
        if (entry.second != nullptr && entry.second->getId() == giftId) return entry.second;
    }
    return nullptr;
}

// Embassy, reinforcements, recommended alliances and news.

void AllianceDataManager::addEmbassyData(const engine::ValueMap& map) {
    // Reads into the existing record, so screens that hold it see the update; a new one is made
    // just when there is none.
    if (embassy_ == nullptr) embassy_ = std::make_shared<AllianceEmbassyData>();
    embassy_->fromValueMap(map);
}

void AllianceDataManager::addReinforceData(const engine::ValueMap& map) {
    if (reinforce_ == nullptr) reinforce_ = std::make_shared<AllianceReinforceData>();
    reinforce_->fromValueMap(map);
}

void AllianceDataManager::addRecommendList(const engine::ValueMap& map) {
    // Cleared before the key is looked up, so an answer without "alliance_list" leaves the list
    // empty. Each entry is a record of its own, apart from the one alliances_ may hold for the
    // same alliance.
    recommendList_.clear();
    forEachMap(listUnder(map, "alliance_list"), [this](const engine::ValueMap& element) {
        auto alliance = std::make_shared<AllianceData>();
        alliance->fromValueMap(element);
        recommendList_.push_back(std::move(alliance));
    });
}

void AllianceDataManager::addNews(const engine::ValueMap& map) {
    news_.clear();
    forEachMap(listUnder(map, "news_list"), [this](const engine::ValueMap& element) {
        auto news = std::make_shared<AllianceNewsData>();
        news->fromValueMap(element);
        const int32_t id = news->getId();
        // Assignment replaces: of two news items with one id, the later one stays, unlike the
        // emplace in addMembers, which keeps the first.
        news_[id] = std::move(news);
    });
}
