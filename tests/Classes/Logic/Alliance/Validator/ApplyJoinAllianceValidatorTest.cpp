// The application limit: the pending applications may number at most the
// "k3" of the constants row "max_num"; above it the refusal shows the limit
// with thousand separators; a row with too few values, or none, refuses
// every application with a fixed text.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../../../Config/TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Config/LanguageConfig.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "LogCapture.h"
#include "Logic/Alliance/Validator/ApplyJoinAllianceValidator.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

namespace {

class ApplyJoinAllianceValidatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data manager is a singleton that outlives each test, so applications left by an
        // earlier one would count against this test's limit.
        AllianceDataManager::getInstance()->resetAllData();
        // The limit's text, as the language tables give it.
        const std::string path = engine::FileUtils::getInstance().getWritablePath() + "apply-limit.properties";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before loadPath reads it.
        std::ofstream(path) << "W100014=At most {0} applications may wait.\n";
        LanguageConfig::getInstance()->loadPath(path);
    }
    void TearDown() override { AllianceDataManager::getInstance()->resetAllData(); }

    // The table store with the row "max_num" of these columns, or without it.
    static void loadLimitRow(const std::string& columns) {
        TableDatabaseFile file;
        // Without columns the table still exists and holds a row, but under another id, so the
        // lookup of "max_num" is what fails, not the table.
        const std::string row = columns.empty() ? "<row id=\"other\" k1=\"1\"/>" : "<row id=\"max_num\" " + columns + "/>";
        // A failed ASSERT leaves just this helper, not the test; that is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><database><table name=\"data_config\">" + row +
                               "</table></database>"));
        ConfigController::getInstance()->loadConfig();
    }
    static void pendingApplications(int count) {
        engine::ValueVector list;
        for (int i = 0; i < count; ++i) {
            list.push_back(engine::Value(engine::ValueMap{
                {"id", i + 1}, {"uid", "lord-1"}, {"alliance_id", "a" + std::to_string(i + 1)}}));
        }
        AllianceDataManager::getInstance()->addMyApplicants(list);
        // Guards the count the tests rest on: adding a list must replace the one before. Going
        // from 2 pending to 3 has to leave 3, not 5.
        ASSERT_EQ(AllianceDataManager::getInstance()->getMyApplicants().size(), static_cast<size_t>(count));
    }
    // Expects a refusal for whatever limit row and applications the test has loaded; both must be
    // in place before the call.
    static void expectRefusal(const std::string& text) {
        ApplyJoinAllianceValidator validator;
        validator.setIcon("before");
        LogCapture log;
        EXPECT_FALSE(validator.validate());
        EXPECT_EQ(validator.getText(), text);
        EXPECT_EQ(validator.getIcon(), "");
        EXPECT_TRUE(log.contains("error: icon  text " + text));
    }
};

}  // namespace

// With k3 at 3, pending counts of 0, 2 and 3 pass and 4 is refused, so the limit itself is still
// allowed. k1 and k2 hold smaller numbers, so reading the wrong column would refuse too early.
TEST_F(ApplyJoinAllianceValidatorTest, AsManyApplicationsAsTheLimitPassAndOneMoreIsRefused) {
    ASSERT_NO_FATAL_FAILURE(loadLimitRow("k1=\"1\" k2=\"2\" k3=\"3\""));
    for (int pending : {0, 2, 3}) {
        SCOPED_TRACE(pending);
        ASSERT_NO_FATAL_FAILURE(pendingApplications(pending));
        ApplyJoinAllianceValidator validator;
        validator.setAllianceId("a9");
        EXPECT_TRUE(validator.validate());
        EXPECT_EQ(validator.getText(), "");
        EXPECT_EQ(validator.getAllianceId(), "a9");
    }
    ASSERT_NO_FATAL_FAILURE(pendingApplications(4));
    expectRefusal("At most 3 applications may wait.");
}

TEST_F(ApplyJoinAllianceValidatorTest, TheLimitIsShownWithThousandSeparators) {
    ASSERT_NO_FATAL_FAILURE(loadLimitRow("k1=\"0\" k2=\"0\" k3=\"1000\""));
    // 1001 is the smallest count above 1000, and 1000 the smallest limit that needs a separator.
    ASSERT_NO_FATAL_FAILURE(pendingApplications(1001));
    expectRefusal("At most 1,000 applications may wait.");
}

// No application is added here, so the count is within any limit and the refusal can come from the
// missing k3 alone.
TEST_F(ApplyJoinAllianceValidatorTest, ARowOfTwoValuesRefusesEveryApplication) {
    ASSERT_NO_FATAL_FAILURE(loadLimitRow("k1=\"5\" k2=\"5\""));
    expectRefusal("max_num config error");
}

TEST_F(ApplyJoinAllianceValidatorTest, NoRowRefusesEveryApplication) {
    ASSERT_NO_FATAL_FAILURE(loadLimitRow(""));
    expectRefusal("max_num config error");
}
