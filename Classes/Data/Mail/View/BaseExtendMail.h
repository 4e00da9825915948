#pragma once
// The typed views of a mail: one class per mail subtype with named getters
// over the mail's parameter map. A view shares ownership of its mail, keeps no
// copy of the map and reads it when a getter is called (the few results a view
// keeps are said where they are kept). A key of another kind than a getter
// expects is converted by the value's own conversion; a nested value of the
// wrong kind (a list where a map belongs, or the reverse) reads as absent.
//
// GL thread only; views take no lock.

#include <cstdint>
#include <map>
#include <memory>

#include "Data/Mail/MailData.h"
#include "base/Value.h"

// The kind of a mail (`MailData::getSubType`).
enum MailSubType : int {
    kMailSubTypeLetter = 1,
    kMailSubTypeGuide = 2,
    kMailSubTypeInviteAlliance = 3,
    kMailSubTypeResGather = 4,
    kMailSubTypeResourceHelp = 5,
    kMailSubTypeAssist = 6,
    kMailSubTypeScout = 7,
    kMailSubTypeReport8 = 8,
    kMailSubTypeBeScout = 9,
    kMailSubTypeOccupiedCamp = 10,
    kMailSubTypeMarchError = 11,
    kMailSubTypeBattle = 12,
    kMailSubTypeSystemUpdate = 13,
    kMailSubTypeSystemCompensate = 14,
    kMailSubTypeGameMaster = 15,
    kMailSubTypeInjured = 16,
    kMailSubTypeLetterByName = 17,
    kMailSubTypeNotice = 18,
    kMailSubTypeEventReward = 19,
    kMailSubTypeEventRankReward = 20,
    kMailSubTypeAllianceEventReward = 21,
    kMailSubTypeAllianceEventRankReward = 22,
    kMailSubTypeAllianceLetter = 23,
    kMailSubTypeAttackMonster = 24,
    kMailSubTypeChallengeEventReward = 25,
    kMailSubTypeChallengeEventRankReward = 26,
    kMailSubTypeKingdomTaxes = 27,
    kMailSubTypeKingdomBeTaxes = 28,
    kMailSubTypeAllianceTransferLeadership = 29,
    kMailSubTypeGiftMode = 30,
    kMailSubTypeKingdomEventUserReward = 31,
    kMailSubTypeKingdomEventUserRankReward = 32,
    kMailSubTypeKingdomEventAllianceReward = 33,
    kMailSubTypeKingdomEventAllianceRankReward = 34,
};

// Resource amounts of a help, scout, loot or monster reward; only the amounts
// whose keys are present are set.
struct ResourceInfo {
    int64_t wood = 0;
    int64_t gold = 0;
    int64_t iron = 0;
    int64_t food = 0;
    int64_t stone = 0;
    // Item id (a decimal text) to count.
    engine::ValueMap items;
};

// Decimal id to integer, ascending by id.
using MailIdMap = std::map<int, int>;

class BaseExtendMail {
public:
    BaseExtendMail() = default;
    virtual ~BaseExtendMail() = default;
    BaseExtendMail(const BaseExtendMail&) = delete;
    BaseExtendMail& operator=(const BaseExtendMail&) = delete;

    // A mail is there and is of that subtype.
    static bool verify(const std::shared_ptr<MailData>& mail, int subType);
    void setMailData(const std::shared_ptr<MailData>& mail) { mailData = mail; }
    // "battle_locale_sid": the server of the coordinates a report shows.
    int getBattleLocaleServerId(int defaultServerId) const;

protected:
    // The wrapped mail's parameters (an empty map without a mail).
    const engine::ValueMap& params() const;
    int intParam(const char* key, int defaultValue) const;
    int64_t longParam(const char* key, int64_t defaultValue) const;
    double doubleParam(const char* key, double defaultValue) const;
    bool boolParam(const char* key, bool defaultValue) const;
    std::string stringParam(const char* key) const;
    // The map or the list under the key; empty when absent or of another kind.
    const engine::ValueMap& mapParam(const char* key) const;
    const engine::ValueVector& listParam(const char* key) const;

    // Every entry of the map as (decimal key, integer value); a key that is
    // no number gives id 0, and of two keys with one id only one is kept.
    static void readIdMap(const engine::ValueMap& map, MailIdMap& out);
    // The five amounts of the map's "wood", "gold", ... keys, or of
    // "wood" + suffix ... when a suffix is given; with items, "item" too.
    static ResourceInfo readResources(const engine::ValueMap& map, const char* suffix, bool withItems);

    std::shared_ptr<MailData> mailData;
};

// A view with the factory of its subtype: newInstance gives a new view over
// the mail when the mail is of that subtype, else an empty pointer. Every
// call makes a new view.
template <typename Self, int SubType, typename Base = BaseExtendMail>
class TypedMailView : public Base {
public:
    static constexpr int kSubType = SubType;
    static std::shared_ptr<Self> newInstance(const std::shared_ptr<MailData>& mail) {
        if (!BaseExtendMail::verify(mail, SubType)) return nullptr;
        auto view = std::make_shared<Self>();
        view->setMailData(mail);
        return view;
    }
};
