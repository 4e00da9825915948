/*
 * Reads the fields of the game's own mails from their params on each call. Two views go further:
 * the invitation takes its alliance from the mail object and can write its answered state back
 * into it, and the compensation notice keeps its version string. The reward and tax getters sit in
 * base classes, so one body here serves each mail type derived from them.
 */
#include "Data/Mail/View/SystemMails.h"

#include "Constants/ValueMapUtils.h"

// GuideMailData

int GuideMailData::getGuideMailId() const { return intParam("mailid", -1); }
// Falls back to -1 through getGuideMailId, whereas the other template getters here fall back to 0;
// a check for a missing template must allow for both.
int GuideMailData::getMailDescId() const { return getGuideMailId(); }

// InviteAllianceMail

std::string InviteAllianceMail::getAllianceId() const {
    // The alliance comes from the mail itself, not from params, so the pointer is checked here;
    // without a mail the result is an empty string.
    return mailData != nullptr ? mailData->getOwnerAllianceId() : std::string();
}
std::string InviteAllianceMail::getAllianceName() const {
    return mailData != nullptr ? mailData->getOwnerAllianceName() : std::string();
}
bool InviteAllianceMail::isDealWith() const {
    // Status 0 is the only open state: 0 gives false, 1 or 2 gives true.
    return !valuemap_contains_key(params(), "status") || intParam("status", 0) != 0;
}

void InviteAllianceMail::setDealWith(bool dealt) {
    // The key must already exist. Adding it to an invitation that has none would turn one that
    // counts as answered into an open one when dealt is false.
    if (mailData == nullptr || !valuemap_contains_key(params(), "status")) return;
    // Works on a full copy and hands it back whole, so the other params survive the change of
    // "status".
    engine::ValueMap changed = params();
    changed["status"] = engine::Value(dealt ? 1 : 0);
    mailData->setParam(changed);
}

std::string InviteAllianceMail::getAllianceLeaderName() const { return stringParam("leader_name"); }
int64_t InviteAllianceMail::getAlliancePower() const { return longParam("power", 0); }
int InviteAllianceMail::getAllianceCurMember() const { return intParam("member", 0); }
int InviteAllianceMail::getAlliacneMaxMember() const { return intParam("member_max", 0); }
std::string InviteAllianceMail::getAllianceLanguage() const { return stringParam("language"); }
int InviteAllianceMail::getFlagShape() const { return intParam("banner1", 0); }
int InviteAllianceMail::getFlagColor() const { return intParam("banner2", 0); }
int InviteAllianceMail::getFlagIcon() const { return intParam("banner3", 0); }

// SystemUpdateMail

int SystemUpdateMail::getReply() const { return intParam("reply", 0); }
int SystemUpdateMail::getAppBuild() const { return intParam("app_build", 0); }
std::string SystemUpdateMail::getURLAndroid() const { return stringParam("upgrade_url_0"); }
std::string SystemUpdateMail::getURLiOS() const { return stringParam("upgrade_url_1"); }

// SystemCompensateMail

std::string SystemCompensateMail::getVersion() {
    // An empty result is not remembered, so the key is looked up again on the next call.
    if (version.empty()) version = stringParam("app_version");
    return version;
}

// SystemRewardMail

int SystemRewardMail::getMailDescId() const { return intParam("mailid", 0); }
int SystemRewardMail::getRank() const { return intParam("rank", 0); }
bool SystemRewardMail::isRank() const { return boolParam("is_rank", false); }
engine::ValueMap SystemRewardMail::getRewardContent() const { return mapParam("reward_content"); }

int SystemAllianceRewardMail::getAllianceGiftId() const { return intParam("alliance_gift_id", 0); }

// KingdomTaxMail, AllianceTransferLeadershipMail, GiftModeMail

int KingdomTaxMail::getMailDescId() const { return intParam("mailid", 0); }
int KingdomTaxMail::getTaxes() const { return intParam("taxes", 0); }


int AllianceTransferLeadershipMail::getMailDescId() const { return intParam("mailid", 0); }

int GiftModeMail::getMailDescId() const { return intParam("mailid", 0); }
std::string GiftModeMail::getNickname() const { return stringParam("nickname"); }
int GiftModeMail::getItemId() const { return intParam("item_id", 0); }
