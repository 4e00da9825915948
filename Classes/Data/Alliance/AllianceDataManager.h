#pragma once
// The process-wide store of what the client knows about alliances: the
// player's own membership, cached alliance records, the player's applications,
// member lists, statistics, wars, the alliance shop, gifts and the gift level,
// the embassy and reinforcement records, the recommended alliances, the news
// and one paged list per server-paged alliance list. Response handlers write
// it and screens read it, all on the GL thread; it sends nothing and posts
// nothing.
//
// Two resets: a granted leave or dismissal ("ui_quit_alliance_ok",
// "ui_dismiss_alliance_ok" with "flag" true) renews the paged lists, the
// membership and the alliance's running records but keeps the caches
// (resertAllData); a new session (logout, account or server change) forgets
// everything (resetAllData).
//
// Getters take no lock; the writers that change containers take the data lock
// and log a failure ("AllianceDataManager logic error %s" / "AllianceDataManager
// error %s") instead of passing it on; what they changed before it stays.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Data/Alliance/AllianceApplicant.h"
#include "Data/Alliance/AllianceBlackList.h"
#include "Data/Alliance/AllianceComment.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceEmbassyData.h"
#include "Data/Alliance/AllianceGiftData.h"
#include "Data/Alliance/AllianceGuide.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/Alliance/AllianceInventory.h"
#include "Data/Alliance/AllianceInvited.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Alliance/AllianceMessage.h"
#include "Data/Alliance/AllianceMyApplicationData.h"
#include "Data/Alliance/AllianceMyInvitationData.h"
#include "Data/Alliance/AllianceNewsData.h"
#include "Data/Alliance/AlliancePageData.h"
#include "Data/Alliance/AllianceReinforceData.h"
#include "Data/Alliance/AllianceShopPurchaseHistory.h"
#include "Data/Alliance/AllianceStatistics.h"
#include "Data/Alliance/AllianceUserBlackList.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Alliance/AllianceWarDetail.h"
#include "Data/Alliance/FavoriteAllianceItem.h"
#include "base/Value.h"
#include "core/Notice.h"
#include "core/ProcessInstance.h"

// One application the player has sent, held under its alliance id.
struct MyAllianceApplicant {
    int32_t id = 0;
    std::string uid;
    std::string allianceId;
};

class AllianceDataManager {
public:
    using AllianceMap = std::unordered_map<std::string, std::shared_ptr<AllianceData>>;
    using ApplicantMap = std::unordered_map<std::string, MyAllianceApplicant>;
    using MemberMap = std::unordered_map<std::string, std::shared_ptr<AllianceMember>>;
    using MemberCache = std::unordered_map<std::string, std::shared_ptr<MemberMap>>;
    using StatisticsMap = std::unordered_map<std::string, std::shared_ptr<AllianceStatistics>>;
    using GiftList = std::vector<std::pair<int32_t, std::shared_ptr<AllianceGiftData>>>;
    using WarMap = std::unordered_map<int32_t, std::shared_ptr<AllianceWarData>>;
    using InventoryMap = std::unordered_map<int32_t, std::shared_ptr<AllianceInventory>>;
    using ContributionList = std::vector<std::shared_ptr<AllianceMemberContribution>>;
    using PurchaseList = std::vector<std::shared_ptr<AllianceShopPurchaseHistory>>;
    using FavoriteMap = std::unordered_map<int32_t, std::shared_ptr<FavoriteAllianceItem>>;
    using AllianceList = std::vector<std::shared_ptr<AllianceData>>;
    using NewsMap = std::unordered_map<int32_t, std::shared_ptr<AllianceNewsData>>;

    // Made once on the first call; never null.
    static AllianceDataManager* getInstance();

    AllianceDataManager(const AllianceDataManager&) = delete;
    AllianceDataManager& operator=(const AllianceDataManager&) = delete;
    virtual ~AllianceDataManager();

    // Leaving the alliance: under the lock, new paged lists, membership,
    // reinforcement and embassy records and new gift, war, shop, contribution,
    // purchase and favourite containers; the alliance, member and statistics
    // caches, the applications, the joined flag, the gift values, the
    // recommended alliances and the news stay.
    void resertAllData();
    // A new session: everything resertAllData renews, and the caches and values
    // it keeps emptied as well.
    void resetAllData();
    // A granted leave or dismissal ("flag" true): resertAllData, then the
    // alliance chat is cleared. A refusal changes nothing.
    void onLeaveLeagueUpdated(const engine::Notice& object);

    // Own membership.
    void addMemberInfo(const engine::ValueMap& map);
    const std::shared_ptr<AllianceMemberInfo>& getMemberInfo() const { return memberInfo_; }
    std::string getMyAllianceId() const;
    int32_t getMyAlliancePrivilege() const;
    bool hasAlliance() const;
    // The player's membership as the store holds it; false without the store.
    static bool isMember();
    bool wasJoinedAlliance() const { return joinedAlliance_; }
    // Sets the membership's alliance id in place ("" outside any alliance).
    void setAllianceId(const std::string& id);
    std::string getAllianceId() const { return getMyAllianceId(); }
    // The cached record of the player's alliance; a fresh empty record (owned
    // by the caller alone) when it is not cached. Never null.
    std::shared_ptr<AllianceData> getAllianceData() const;

    // Alliance cache.
    void addAlianceData(const engine::ValueMap& map);
    // From the alliance list pages, then the search pages, then the cache; null when none has it.
    std::shared_ptr<AllianceData> getAllianceData(const std::string& allianceId) const;

    // Applications the player has sent.
    void addMyApplicants(const engine::ValueVector& list);
    void addMyApplicant(const std::string& allianceId, int32_t applicationId);
    void removeAllianceMyApplication(const std::string& allianceId);
    const ApplicantMap& getMyApplicants() const { return myApplicants_; }

    // Members and the privilege tests.
    void addMembers(const std::string& allianceId, const engine::ValueVector& list);
    const MemberCache& getMembers() const { return members_; }
    // The alliance's stored member map; a fresh empty map when not cached. Never null.
    std::shared_ptr<MemberMap> getMembers(const std::string& allianceId) const;
    std::shared_ptr<AllianceMember> getMember(const std::string& allianceId, const std::string& userId) const;
    void deleteMember(const std::string& allianceId, const std::string& userId);
    bool isCanKickOutMember(const std::string& userId) const;
    bool isCanGreaterPrivilege(const std::string& userId) const;
    bool isCanFewerPrivilege(const std::string& userId) const;

    // Statistics.
    void addAllianceStatistics(const engine::ValueMap& map);
    const StatisticsMap& getStatisticsMap() const { return statistics_; }
    bool hasStatistics(const std::string& allianceId) const;
    // The cached record; a fresh empty record when not cached. Never null.
    std::shared_ptr<AllianceStatistics> getStatistics(const std::string& allianceId) const;

    // Paged lists: the current object of each, fetched again after a reset.
    AlliancePageData& getPageData() const { return *pageData_; }
    AllianceSearchPageData& getSearchPageData() const { return *searchPageData_; }
    void resetSearchPageData();
    AllianceApplicantPageData& getApplicantPageData() const { return *applicantPageData_; }
    AllianceInvitedPageData& getInvitedPageData() const { return *invitedPageData_; }
    AllianceMessagePageData& getMessagePageData() const { return *messagePageData_; }
    AllianceGuidePageData& getAllianceGuidePageData() const { return *guidePageData_; }
    AllianceWarDetailPageData& getWarDetailPageData() const { return *warDetailPageData_; }
    AllianceReinforcePageData& getReinforcePageData() const { return *reinforcePageData_; }
    std::shared_ptr<AllianceHelpPageData> getHelpPageData() const { return helpPageData_; }
    AllianceCommentPageData& getCommentPageData() const { return *commentPageData_; }
    AllianceBlackListPageData& getAllianceBlackListPageData() const { return *allianceBlackListPageData_; }
    AllianceUserBlackListPageData& getUserBlackListPageData() const { return *userBlackListPageData_; }
    AllianceMyApplicationPageData& getAllianceMyApplicationPageData() const { return *myApplicationPageData_; }
    AllianceMyInvitationPageData& getAllianceMyInvitationPageData() const { return *myInvitationPageData_; }

    // Wars and rallies.
    void addAllianceWarDatas(const engine::ValueVector& list);
    void addAllianceWarData(const engine::ValueMap& map);
    void updateAllianceWarData(const engine::ValueMap& map);
    void removeAllianceWarData(int32_t warId);
    std::shared_ptr<WarMap> getAllianceWarDatas() const { return wars_; }
    // The wars of that side, sharing the stored records.
    WarMap getAllianceWarDatas(WarTag tag) const;
    std::shared_ptr<AllianceWarData> getAllianceWarData(int32_t warId) const;
    // The first cached member march with that id, in page order; used at once, not kept.
    AllianceWarDetail* getWarDetailData(int32_t id) const;

    // Alliance shop.
    void addInventories(const engine::ValueMap& map);
    void addInventory(const engine::ValueMap& map);
    std::shared_ptr<InventoryMap> getInventories() const { return inventories_; }
    std::shared_ptr<AllianceInventory> getInventory(int32_t id) const;
    std::shared_ptr<AllianceInventory> getInventoryByItemId(int32_t itemId) const;
    void addMemberContributions(const engine::ValueVector& list);
    void addMemberContribution(const engine::ValueMap& map);
    std::shared_ptr<ContributionList> getMemberContributions() const { return contributions_; }
    void addPurchaseHistories(const engine::ValueVector& list);
    void addPurchaseHistory(const engine::ValueMap& map);
    std::shared_ptr<PurchaseList> getPurchaseHistories() const { return purchases_; }
    void addFavoriteItems(const engine::ValueVector& list);
    void addFavoriteItem(const engine::ValueMap& map);
    std::shared_ptr<FavoriteMap> getFavoriteItems() const { return favorites_; }
    std::shared_ptr<FavoriteAllianceItem> getFavoriteItem(int32_t itemId) const;

    // Gifts.
    void addAllianceGiftDatas(const engine::ValueVector& list);
    void addAllianceGiftData(const engine::ValueMap& map);
    void updateAllianceGiftData(const engine::ValueMap& map);
    const std::shared_ptr<GiftList>& getAllianceGiftDatas() const { return gifts_; }
    std::shared_ptr<AllianceGiftData> getAllianceGiftData(int32_t giftId) const;
    int32_t getGiftLevel() const { return giftLevel_; }
    int32_t getGiftExp() const { return giftExp_; }
    int32_t getGiftExpMax() const { return giftExpMax_; }
    void setGiftLevel(int32_t level) { giftLevel_ = level; }
    void setGiftExp(int32_t exp) { giftExp_ = exp; }
    void setGiftExpMax(int32_t exp) { giftExpMax_ = exp; }

    // Embassy, reinforcements, recommended alliances and news.
    void addEmbassyData(const engine::ValueMap& map);
    const std::shared_ptr<AllianceEmbassyData>& getEmbassyData() const { return embassy_; }
    void addReinforceData(const engine::ValueMap& map);
    const std::shared_ptr<AllianceReinforceData>& getReinforceData() const { return reinforce_; }
    void addRecommendList(const engine::ValueMap& map);
    const AllianceList& getRecommendList() const { return recommendList_; }
    void addNews(const engine::ValueMap& map);
    const NewsMap& getNews() const { return news_; }

private:
    AllianceDataManager();
    friend class engine::process_instance::Steps;  // runs the private init
    void init();
    void observeLeave();
    void initData();
    void destroyData();
    // Empties the containers a leave keeps (a new session's clear).
    void clearCaches();

    AllianceMap alliances_;
    std::shared_ptr<AlliancePageData> pageData_;
    std::shared_ptr<AllianceSearchPageData> searchPageData_;
    std::shared_ptr<AllianceMemberInfo> memberInfo_;
    ApplicantMap myApplicants_;
    MemberCache members_;
    std::shared_ptr<AllianceApplicantPageData> applicantPageData_;
    std::shared_ptr<AllianceInvitedPageData> invitedPageData_;
    std::shared_ptr<AllianceMessagePageData> messagePageData_;
    std::shared_ptr<AllianceGuidePageData> guidePageData_;
    StatisticsMap statistics_;
    std::shared_ptr<AllianceWarDetailPageData> warDetailPageData_;
    std::shared_ptr<AllianceReinforcePageData> reinforcePageData_;
    std::shared_ptr<AllianceHelpPageData> helpPageData_;
    std::shared_ptr<AllianceCommentPageData> commentPageData_;
    std::shared_ptr<GiftList> gifts_;
    std::shared_ptr<WarMap> wars_;
    std::shared_ptr<InventoryMap> inventories_;
    std::shared_ptr<ContributionList> contributions_;
    std::shared_ptr<PurchaseList> purchases_;
    std::shared_ptr<FavoriteMap> favorites_;
    std::shared_ptr<AllianceBlackListPageData> allianceBlackListPageData_;
    std::shared_ptr<AllianceUserBlackListPageData> userBlackListPageData_;
    bool joinedAlliance_ = false;
    int32_t giftLevel_ = 0;
    int32_t giftExp_ = 0;
    int32_t giftExpMax_ = 0;
    std::shared_ptr<AllianceMyApplicationPageData> myApplicationPageData_;
    std::shared_ptr<AllianceMyInvitationPageData> myInvitationPageData_;
    std::shared_ptr<AllianceReinforceData> reinforce_;
    std::shared_ptr<AllianceEmbassyData> embassy_;
    AllianceList recommendList_;
    NewsMap news_;
    mutable std::recursive_mutex dataMutex_;
};
