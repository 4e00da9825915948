// The title of a mail for the list rows and the report title bar.

#include "Data/Mail/MailData.h"

#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Config/Mail/MailDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/MailController.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/View/BattleReport.h"
#include "Data/Mail/View/MarchReports.h"
#include "Data/Mail/View/SystemMails.h"

namespace {
// An empty text comes back while no language configuration exists. The cases of getTitle that
// return this result then give an empty title; they do not fall back to the topic.
std::string languageText(const std::string& key) {
    const LanguageConfig* language = LanguageConfig::getInstance();
    return language != nullptr ? language->getString(key) : std::string();
}

// The reports are titled from the record the mail data holds under the id.
std::shared_ptr<MailData> storedMail(int id) {
    // A missing manager gives null, which the newInstance factories accept: verify rejects a null
    // mail and the view pointer stays empty.
    const MailDataManager* mails = MailDataManager::getInstance();
    return mails != nullptr ? mails->getMailData_(id) : nullptr;
}
}  // namespace

// A case that can build its title returns at once; one that lacks its record, configuration or
// controller breaks out and shares the topic after the switch. Subtype, owner name and coordinates
// come from this object, the report parameters from the held record, so the two may differ if this
// object is not that record.
std::string MailData::getTitle() const {
    switch (getSubType()) {
        case kMailSubTypeLetter:
        case kMailSubTypeLetterByName:
            return getOwnerName();
        case kMailSubTypeGuide: {
            const auto guide = GuideMailData::newInstance(storedMail(getId()));
            const ConfigManager* config = ConfigManager::getInstance();
            // Both pointers are tested before either is used, so a null desc stands for a failure
            // at any of the three steps.
            const MailDesc* desc = guide != nullptr && config != nullptr ? config->getMailDesc(guide->getGuideMailId())
                                                                         : nullptr;
            if (desc != nullptr) return languageText(desc->getSender());
            break;
        }
        case kMailSubTypeResGather:
            if (const auto report = ResGaterReport::newInstance(storedMail(getId()))) {
                return ui_get_string_with_arg_4("110012", toThousandSeparatorString(report->getResLevel()),
                                                ui_get_tile_type_name(report->getResType()),
                                                toThousandSeparatorString(getX()), toThousandSeparatorString(getY()));
            }
            break;
        case kMailSubTypeScout:
            // The view serves only as a check that the held record exists and has the scout
            // subtype; both arguments are constants.
            if (ScoutReport::newInstance(storedMail(getId())) != nullptr) {
                return ui_get_string_with_arg_2("110049", "0", "0");
            }
            break;
        case kMailSubTypeBeScout:
            return languageText("110027");
        case kMailSubTypeOccupiedCamp:
            return languageText("130700");
        case kMailSubTypeMarchError:
            return languageText("110033");
        case kMailSubTypeBattle:
            // The subtype is checked a second time here, on the held record, by newInstance.
            if (const auto report = BattleReport::newInstance(storedMail(getId()))) {
                if (MailController* controller = MailController::getInstance()) {
                    return languageText(controller->getBattleReportTitle(report));
                }
            }
            break;
        default:
            break;
    }
    return getTopic();
}
