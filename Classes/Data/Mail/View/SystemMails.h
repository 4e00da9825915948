#pragma once
// The views of the mails the game itself sends: guide mails, alliance
// invitations, update and compensation notices, the reward mails of events,
// challenges and kingdom events, kingdom taxes, the leadership transfer and
// gifts. Most name a mail template ("mailid") whose texts they fill.
// GL thread: built from a mail for the mail screens; no lock.

#include <cstdint>
#include <memory>
#include <string>

#include "Data/Mail/View/BaseExtendMail.h"

class GuideMailData : public TypedMailView<GuideMailData, kMailSubTypeGuide> {
public:
    // Both read "mailid"; -1 without it.
    int getGuideMailId() const;
    int getMailDescId() const;
};

class InviteAllianceMail : public TypedMailView<InviteAllianceMail, kMailSubTypeInviteAlliance> {
public:
    // The sender's alliance.
    std::string getAllianceId() const;
    std::string getAllianceName() const;
    // Answered: "status" not 0; an invitation without "status" counts as answered.
    bool isDealWith() const;
    // Marks the mail itself (its "status" becomes 1 or 0); a mail without
    // "status" is left as it is.
    void setDealWith(bool dealt);
    std::string getAllianceLeaderName() const;
    int64_t getAlliancePower() const;
    int getAllianceCurMember() const;
    int getAlliacneMaxMember() const;
    std::string getAllianceLanguage() const;
    int getFlagShape() const;
    int getFlagColor() const;
    int getFlagIcon() const;
};

class SystemUpdateMail : public TypedMailView<SystemUpdateMail, kMailSubTypeSystemUpdate> {
public:
    int getReply() const;
    int getAppBuild() const;
    std::string getURLAndroid() const;
    std::string getURLiOS() const;
};

// Made by its callers (no factory), who hand it the mail.
class SystemCompensateMail : public BaseExtendMail {
public:
    static constexpr int kSubType = kMailSubTypeSystemCompensate;

    // Kept once it is not empty.
    std::string getVersion();

private:
    std::string version;
};

// The base of the reward mails (no factory of its own).
class SystemRewardMail : public BaseExtendMail {
public:
    int getMailDescId() const;
    int getRank() const;
    bool isRank() const;
    // A copy of "reward_content"; empty when it is absent or no map.
    engine::ValueMap getRewardContent() const;
};

// The base of the alliance reward mails (no factory of its own).
class SystemAllianceRewardMail : public SystemRewardMail {
public:
    int getAllianceGiftId() const;
};

// The reward mails differ only in their subtype.
class SystemEventRewardMail
    : public TypedMailView<SystemEventRewardMail, kMailSubTypeEventReward, SystemRewardMail> {};
class SystemEventRankRewardMail
    : public TypedMailView<SystemEventRankRewardMail, kMailSubTypeEventRankReward, SystemRewardMail> {};
class ChallengeEventReward
    : public TypedMailView<ChallengeEventReward, kMailSubTypeChallengeEventReward, SystemRewardMail> {};
class ChallengeEventRankReward
    : public TypedMailView<ChallengeEventRankReward, kMailSubTypeChallengeEventRankReward, SystemRewardMail> {};
class KingdomEventUserReward
    : public TypedMailView<KingdomEventUserReward, kMailSubTypeKingdomEventUserReward, SystemRewardMail> {};
class KingdomEventUserRankReward
    : public TypedMailView<KingdomEventUserRankReward, kMailSubTypeKingdomEventUserRankReward, SystemRewardMail> {};
class SystemAllianceEventRewardMail
    : public TypedMailView<SystemAllianceEventRewardMail, kMailSubTypeAllianceEventReward, SystemAllianceRewardMail> {
};
class SystemAllianceEventRankRewardMail
    : public TypedMailView<SystemAllianceEventRankRewardMail, kMailSubTypeAllianceEventRankReward,
                           SystemAllianceRewardMail> {};
class KingdomEventAllianceReward
    : public TypedMailView<KingdomEventAllianceReward, kMailSubTypeKingdomEventAllianceReward,
                           SystemAllianceRewardMail> {};
class KingdomEventAllianceRankReward
    : public TypedMailView<KingdomEventAllianceRankReward, kMailSubTypeKingdomEventAllianceRankReward,
                           SystemAllianceRewardMail> {};

// Kingdom taxes collected (27) and paid (28): the template and the amount.
class KingdomTaxMail : public BaseExtendMail {
public:
    int getMailDescId() const;
    int getTaxes() const;
};

class KingdomTaxesMail : public TypedMailView<KingdomTaxesMail, kMailSubTypeKingdomTaxes, KingdomTaxMail> {};
class KingdomBeTaxesMail : public TypedMailView<KingdomBeTaxesMail, kMailSubTypeKingdomBeTaxes, KingdomTaxMail> {};

class AllianceTransferLeadershipMail : public TypedMailView<AllianceTransferLeadershipMail, kMailSubTypeAllianceTransferLeadership> {
public:
    int getMailDescId() const;
};

class GiftModeMail : public TypedMailView<GiftModeMail, kMailSubTypeGiftMode> {
public:
    int getMailDescId() const;
    // The giver.
    std::string getNickname() const;
    int getItemId() const;
};
