#pragma once
// The title text key and the picture of a battle report mail, chosen by the
// battle's outcome code: the report's new status first, then its status,
// else the defaults ("131002", "image_mail_2"). Stateless; GL thread.
//
// Use: MailController::getInstance()->getBattleReportTitle(report)

#include <memory>
#include <string>

#include "base/RefCounted.h"

class BattleReport;

class MailController : public engine::RefCounted {
public:
    // Made once on first call (then init); null only when it could not be
    // allocated.
    static MailController* getInstance();

    MailController(const MailController&) = delete;
    MailController& operator=(const MailController&) = delete;

    bool init() { return true; }
    static std::string getBattleReportTitle(const std::shared_ptr<BattleReport>& report);
    static std::string getBattleReportImage(const std::shared_ptr<BattleReport>& report);
    // The same by the two codes (-1 for an absent one).
    static std::string getBattleReportTitle(int subStatus, int status);
    static std::string getBattleReportImage(int subStatus, int status);

private:
    MailController() = default;
};
