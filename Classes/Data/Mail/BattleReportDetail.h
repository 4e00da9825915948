#pragma once
// The paged details of a battle report: one participant's side, names, troop
// and trap entries and kills (BattleReportDetail), and the pages received so
// far with the counts of the last answer (BattleReportDetailPageData), kept
// within five pages of the current one. The mail data shares the page data
// through a shared pointer, so a window that holds it keeps reading valid
// pages after a reset of the mail data.
//
// GL thread only; no lock.

#include <memory>
#include <string>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class BattleReportDetail {
public:
    virtual ~BattleReportDetail() = default;

    // One element of "detail_list". Each "t" entry is a list whose first
    // element is a unit of the troop table: soldier units go to the troops,
    // the others to the traps, unknown units and entries that are no list
    // or are empty are skipped; entries already held stay.
    void fromValueMap(const engine::ValueMap& map);

    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(std::string id) { userId_ = std::move(id); }
    virtual std::string getNickname() const { return nickname_; }
    virtual void setNickname(std::string name) { nickname_ = std::move(name); }
    virtual std::string getAllianceShortName() const { return allianceShortName_; }
    virtual void setAllianceShortName(std::string name) { allianceShortName_ = std::move(name); }
    virtual const engine::ValueVector& getTroops() const { return troops_; }
    virtual const engine::ValueVector& getTraps() const { return traps_; }
    virtual int getKillSoldier() const { return killSoldier_; }
    virtual void setKillSoldier(int kills) { killSoldier_ = kills; }
    virtual int getKillTrap() const { return killTrap_; }
    virtual void setKillTrap(int kills) { killTrap_ = kills; }

private:
    int type_ = 0;
    std::string userId_;
    std::string nickname_;
    std::string allianceShortName_;
    engine::ValueVector troops_;
    engine::ValueVector traps_;
    int killSoldier_ = 0;
    int killTrap_ = 0;
};

class BattleReportDetailPageData : public PageScrollData<BattleReportDetail> {
public:
    BattleReportDetailPageData() : PageScrollData<BattleReportDetail>("detail_list") {}

    // "mail_id" (0 when absent), then the counts and the page as every paged
    // list reads them.
    void fromValueMap(const engine::ValueMap& answer) override;
    virtual int getMailId() const { return mailId_; }
    virtual void setMailId(int id) { mailId_ = id; }
    // A new empty map the caller owns.
    engine::ValueMap* toValueMap() const { return new engine::ValueMap(); }

private:
    int mailId_ = 0;
};
