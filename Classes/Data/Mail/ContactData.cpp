/*
 * Fills a mail contact from one of three sources, a server record, an alliance member or a lord's
 * profile, and reads the server's pages of contacts. The two static getters wrap the member and
 * lord readers around a reused record.
 */
#include "Data/Mail/ContactData.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"

void ContactData::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setMailId(try_get_int_value(map, "mail_id", 0));
    setOwnerId(try_get_name_value(map, "target_uid", ""));
    setOwnerServerId(try_get_int_value(map, "target_sid", 0));
    setOwnerName(try_get_string_value(map, "nickname", ""));
    setOwnerHead(try_get_int_value(map, "head", 0));
    setOwnerAllianceId(try_get_name_value(map, "alliance_id", ""));
    setOwnerAllianceName(try_get_string_value(map, "alliance_name", ""));
    setOwnerAllianceShortName(try_get_string_value(map, "alliance_shortname", ""));
    setKills(try_get_longlong_value(map, "kills", 0));
    setPower(try_get_longlong_value(map, "power", 0));
}

void ContactData::fromAllianceMember(const AllianceData& alliance, const AllianceMember& member) {
    setOwnerId(member.getId());
    const GameUser* user = GameUser::getInstance();
    // Members carry no server of their own here, so the user's is taken, or 0 while there is no
    // user.
    setOwnerServerId(user != nullptr ? user->getServerId() : 0);
    setOwnerHead(member.getHead());
    setOwnerName(member.getNickname());
    setOwnerAllianceId(alliance.getId());
    setOwnerAllianceName(alliance.getName());
    setOwnerAllianceShortName(alliance.getShortName());
    setKills(member.getKills());
    setPower(member.getPower());
}

void ContactData::fromLordInfo(const LordInfo& lord) {
    setOwnerId(lord.getTargetId());
    setOwnerServerId(lord.getServerId());
    setOwnerHead(lord.getHead());
    setOwnerName(lord.getNickname());
    setOwnerAllianceId(lord.getAllianceId());
    setOwnerAllianceName(lord.getAllianceName());
    setOwnerAllianceShortName(lord.getAllianceShortName());
    // Kills come from the profile's statistics, so a lord read without "statistics" gives 0 or the
    // count of an earlier read.
    setKills(lord.getBattleData().kills);
    setPower(lord.getPower());
}

ContactData& ContactData::getContactFromAllianceMember(const AllianceData& alliance, const AllianceMember& member) {
    // A caller that needs two members at once must copy the first: both calls return the same
    // object, so the references would show the second member twice.
    static ContactData contact;
    contact.fromAllianceMember(alliance, member);
    return contact;
}

ContactData& ContactData::getContactFromLordInfo(const LordInfo& lord) {
    static ContactData contact;
    contact.fromLordInfo(lord);
    return contact;
}

void ContactPageData::fromValueMap(const engine::ValueMap& answer) {
    setType(try_get_int_value(answer, "type", 0));
    PageScrollData<ContactData>::fromValueMap(answer);
    const int type = getType();
    // Runs after the base read, which brings in the contacts to be stamped; their own records
    // carry no type.
    for (const auto& contact : getPage(getCurrentPage())) {
        if (contact != nullptr) contact->setType(type);
    }
}
