/*
 * Turns a battle's two outcome codes into a title key and a picture name by table lookup. The
 * overloads that take a report handle null and unpack its codes, and those that take codes pass a
 * table and its default to byOutcome().
 */
#include "Controller/MailController.h"

#include <map>
#include <new>

#include "core/ProcessInstance.h"
#include "Data/Mail/View/BattleReport.h"

namespace {

// Both tables cover the codes 0 to 7. A code added to one alone could pair a title from subStatus
// with a picture from status.
const std::map<int, std::string> kTitles{{0, "131042"}, {1, "131002"}, {2, "131003"}, {3, "131024"},
                                         {4, "131025"}, {5, "131026"}, {6, "131027"}, {7, "131028"}};
const std::map<int, std::string> kImages{{0, "image_mail_2"},  {1, "image_mail_2"},  {2, "image_mail_3"},
                                         {3, "image_mail_2"},  {4, "image_mail_3"},  {5, "image_mail_14"},
                                         {6, "image_mail_13"}, {7, "image_mail_12"}};

std::string byOutcome(const std::map<int, std::string>& table, const std::string& fallback, int subStatus,
                      int status) {
    // The first code found wins. For subStatus -1 and status 4, -1 is in neither table, so 4 gives
    // "131025" and "image_mail_3". A subStatus of 0 is a real entry and hides status.
    for (const int code : {subStatus, status}) {
        const auto found = table.find(code);
        if (found != table.end()) return found->second;
    }
    return fallback;
}
}  // namespace

MailController* MailController::getInstance() {
    return engine::process_instance::once<MailController>([] { return new (std::nothrow) MailController(); });
}

std::string MailController::getBattleReportTitle(int subStatus, int status) {
    return byOutcome(kTitles, "131002", subStatus, status);
}

std::string MailController::getBattleReportImage(int subStatus, int status) {
    return byOutcome(kImages, "image_mail_2", subStatus, status);
}

std::string MailController::getBattleReportTitle(const std::shared_ptr<BattleReport>& report) {
    if (report == nullptr) return "131002";
    return getBattleReportTitle(report->getSubStatus(), report->getStatus());
}

std::string MailController::getBattleReportImage(const std::shared_ptr<BattleReport>& report) {
    if (report == nullptr) return "image_mail_2";
    return getBattleReportImage(report->getSubStatus(), report->getStatus());
}
