// The title and picture of a battle report by its outcome codes.

#include "Controller/MailController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/Mail/MailData.h"
#include "Data/Mail/View/BattleReport.h"

namespace {

// The outcome codes go in as JSON text in the mail's params field, so the test also covers their
// way from the mail into the report.
std::shared_ptr<BattleReport> report(const std::string& params) {
    auto mail = std::make_shared<MailData>();
    mail->fromValueMap({{"id", 1}, {"subtype", 12}, {"params", params}});
    return BattleReport::newInstance(mail);
}

TEST(MailControllerTest, TheNewStatusWinsThenTheStatusThenTheDefault) {
    struct Case {
        const char* params;
        const char* title;
        const char* image;
    };
    // With new status 5 and status 1 the new one decides: 131026. Status 4 alone gives 131025, but
    // new status 3 beside it gives 131024. New status 0 is a code of its own with title 131042,
    // not an absent one. Codes 8 and -3 both match nothing and end at the default, the same pair
    // as for {}.
    const Case cases[] = {
        {R"({"battle_new_status": 5, "battle_status": 1})", "131026", "image_mail_14"},
        {R"({"battle_status": 2})", "131003", "image_mail_3"},
        {R"({"battle_new_status": 9, "battle_status": 7})", "131028", "image_mail_12"},
        {R"({"battle_new_status": 0})", "131042", "image_mail_2"},
        {R"({"battle_new_status": 6})", "131027", "image_mail_13"},
        {R"({"battle_new_status": 3, "battle_status": 4})", "131024", "image_mail_2"},
        {R"({"battle_status": 4})", "131025", "image_mail_3"},
        {R"({"battle_new_status": 8, "battle_status": -3})", "131002", "image_mail_2"},
        {"{}", "131002", "image_mail_2"},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<BattleReport> battle = report(c.params);
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(MailController::getBattleReportTitle(battle), c.title) << c.params;
        EXPECT_EQ(MailController::getBattleReportImage(battle), c.image) << c.params;
    }
    // A null report is allowed and gets the default title and picture.
    EXPECT_EQ(MailController::getBattleReportTitle(nullptr), "131002");
    EXPECT_EQ(MailController::getBattleReportImage(nullptr), "image_mail_2");
    EXPECT_NE(MailController::getInstance(), nullptr);
}

}  // namespace
