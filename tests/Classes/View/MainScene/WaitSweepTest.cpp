// Every screen and window of the shared table that asks the server for
// something on opening, over the sample account, with its requests refused
// or never answered instead of answered: each wait it shows ends within a
// frame on the refusal of its own request and sends nothing more, stands on
// the refusal of another request, and ends at its time-out on the client's
// clock when no answer comes. One case per row of the table (EveryScreen.h).
// Every class of the system that holds a wait is in a table of its own here:
// reached by a row of the sweep, or by the suite that drives its screen's taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../Main/VillageStage.h"
#include "2d/SpriteFrameCache.h"
#include "Config/LanguageConfig.h"
#include "EveryScreen.h"
#include "Plugin/ExtensionHandler.h"
#include "View/RequestWait.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {

using every_screen::Row;
using every_screen::SampleAnswers;

const std::vector<Row>& rows() { return every_screen::everyRowOnce(); }

// Rows whose wait stands on a refusal, as their own rule says: it ends only
// on its answer or its time-out.
const std::map<std::string, std::string>& refusalStands() {
    static const std::map<std::string, std::string> rows = {
        {"VipLayer", "the VIP screen ends its wait only on its answer or its time-out"},
        {"WorldKingdomCityLayer", "\"gki\" has no answer of its own (the kingdom's push ends the wait): no "
                                  "handler takes its refusal"},
    };
    return rows;
}

// Refusals of requests no screen of the table sends on opening, one of which
// stands for "another request" of each row.
const char* const kOtherRequests[] = {"casn", "can"};

// The server's refusal of the request, as it comes over the wire.
void refuse(const std::string& command) {
    engine::ValueMap params{{"response_status", engine::Value(400)}};
    engine::ValueMap message{{"cmd", engine::Value("e" + command)}, {"params", engine::Value(params)}};
    ExtensionHandler::getInstance()->handle(message);
}

std::vector<std::string> commandsFrom(const RecordingPlatformClient& transport, std::size_t mark) {
    std::vector<std::string> commands;
    const std::vector<SFSExtensionRequest> sent = transport.sent();
    for (std::size_t i = mark; i < sent.size(); ++i) {
        if (std::find(commands.begin(), commands.end(), sent[i].getCommand()) == commands.end()) {
            commands.push_back(sent[i].getCommand());
        }
    }
    return commands;
}

std::string joined(const std::vector<std::string>& commands) {
    std::string text;
    for (const std::string& command : commands) text += (text.empty() ? "" : " ") + command;
    return text;
}

class WaitSweepTest : public village_test::VillageStage, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        VillageStage::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        ASSERT_TRUE(every_screen::loadSample(village_test::assetsFolder(), sample, error)) << error;
    }

    struct Opened {
        std::set<int> tags;
        std::size_t waitsBefore = 0;
        std::vector<std::string> sent;
        std::size_t waits = 0;
    };

    // Opens the row and lets its requests go without an answer.
    Opened open(const Row& row) {
        Opened opened;
        SampleAnswers::stillFrames(every_screen::kSettleFrames);
        opened.tags = every_screen::sceneTags(*scene);
        opened.waitsBefore = every_screen::waitsRunning(*scene);
        const std::size_t mark = transport.sent().size();
        row.open(*scene, sample);
        SampleAnswers::stillFrames(2);
        opened.sent = commandsFrom(transport, mark);
        opened.waits = every_screen::waitsRunning(*scene);
        return opened;
    }

    void close(const Row& row, const Opened& opened) {
        if (row.close) row.close(*scene);
        every_screen::closeAll(*scene, opened.tags);
    }

    SampleAnswers sample;
};

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info) {
    return every_screen::caseNameOf(rows()[info.param].name);
}

TEST_P(WaitSweepTest, EndsOnItsOwnRefusalStandsOnAnothersAndTimesOut) {
    const Row& row = rows()[GetParam()];
    if (!row.skip.empty()) GTEST_SKIP() << row.name << ": " << row.skip;
    // The first opening, answered, makes what is made once.
    every_screen::sweepOne(*scene, row, sample, transport);

    const Opened refused = open(row);
    if (refused.sent.empty()) {
        close(row, refused);
        GTEST_SKIP() << row.name << " asks nothing on opening";
    }
    const bool waits = refused.waits > refused.waitsBefore;
    std::cout << "waits: " << row.name << " sends " << joined(refused.sent) << (waits ? ", waits" : ", shows no wait")
              << "\n";

    // Another request's refusal: the wait stands.
    for (const char* other : kOtherRequests) {
        if (std::find(refused.sent.begin(), refused.sent.end(), other) != refused.sent.end()) continue;
        refuse(other);
        SampleAnswers::stillFrames(1);
        break;
    }
    EXPECT_EQ(every_screen::waitsRunning(*scene), refused.waits) << row.name << ": another request's refusal";

    // Its own refusals: ended within a frame, nothing more sent.
    const std::size_t mark = transport.sent().size();
    for (const std::string& command : refused.sent) refuse(command);
    SampleAnswers::stillFrames(1);
    const auto stands = refusalStands().find(row.name);
    if (stands == refusalStands().end()) {
        EXPECT_LE(every_screen::waitsRunning(*scene), refused.waitsBefore) << row.name << ": its own refusal";
    } else {
        EXPECT_EQ(every_screen::waitsRunning(*scene), refused.waits) << row.name << ": " << stands->second;
    }
    EXPECT_EQ(commandsFrom(transport, mark), std::vector<std::string>{}) << row.name << ": sent after the refusal";
    close(row, refused);

    // Silence: the time-out on the client's clock, with no frame time between.
    const Opened silent = open(row);
    engine::Clock::advance(RequestWait::kTimeoutMs);
    SampleAnswers::stillFrames(1);
    EXPECT_LE(every_screen::waitsRunning(*scene), silent.waitsBefore) << row.name << ": its time-out";
    close(row, silent);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, WaitSweepTest, ::testing::Range<std::size_t>(0, rows().size()), caseName);

// ---- Every wait of the system is in the table.

// How the sweep reaches a class's wait: the row of the table that opens it
// (its wait runs on opening and the sweep above drives it), or, for a wait a
// tap starts, the suite that drives its ends through the screen's taps.
struct Reach {
    const char* row;    // a row of the shared table, or null
    const char* suite;  // a test suite of this program, or null
};

const std::map<std::string, Reach>& everyWait() {
    static const std::map<std::string, Reach> waits = {
        {"AllianceBlacklistLayer", {"AllianceBlacklistLayer", "AllianceBlacklistTest"}},
        {"AllianceBlacklistSearchLayer", {nullptr, "AllianceBlacklistSearchTest"}},
        {"AllianceHallFrame", {nullptr, "TradeHallScreenTest"}},
        {"AllianceManageDismissLayer", {nullptr, "AllianceManageLeaveTest"}},
        {"AllianceManageInfoScrollLayer", {nullptr, "AllianceManageInfoLayerTest"}},
        {"AllianceManageLanguageLayer", {nullptr, "AllianceManageSettingsTest"}},
        {"AllianceManageMemberLayer", {nullptr, "AllianceManageMemberLayerTest"}},
        {"AllianceManageProfileLayer", {nullptr, "AllianceProfileTest"}},
        {"AllianceManageRecruitLayer", {nullptr, "AllianceManageSettingsTest"}},
        {"AllianceManageTextEditorLayer", {nullptr, "AllianceManageTextEditorTest"}},
        {"AllianceManageTransferLayer", {nullptr, "AllianceManageTransferLayerTest"}},
        {"AllianceWarDetailTableViewLayer", {nullptr, "WarDetailScreenTest"}},
        {"BoostLayer", {nullptr, "BoostLayerTest"}},
        {"BuildingAcademyLayer", {nullptr, "AcademyTest"}},
        {"BuildingHeadquartersDetailLayer", {nullptr, "HeadquartersScreensTest"}},
        {"BuildingIronSmithLayer", {nullptr, "BuildingIronSmithLayerTest"}},
        {"ChangeNameLayer", {nullptr, "ChangeNameLayerTest"}},
        {"ChatLayer", {nullptr, "ChatLayerTest"}},
        {"CityBuffItemListLayer", {nullptr, "CityBuffScreensTest"}},
        {"HeroScreenLayer", {nullptr, "HeroScreensTest"}},
        {"ItemLayer", {"ItemLayer", "ItemLayerTest"}},
        {"ItemListWaitLayer", {nullptr, "ItemResourceLayerTest"}},
        {"ItemPurchaseLayer", {nullptr, "ItemPurchaseLayerTest"}},
        {"ItemResourceLayer", {nullptr, "ItemResourceLayerTest"}},
        {"ItemTableViewLayer", {nullptr, "ItemTableTest"}},
        {"LordSkillLayer", {nullptr, "LordSkillLayerTest"}},
        {"MailAddLordTableViewLayer", {nullptr, "MailAddLordLayerTest"}},
        {"MailAllianceInvitationLayer", {nullptr, "MailAllianceInvitationLayerTest"}},
        {"MailClaimScrollLayer", {nullptr, "MailSystemRewardLayerTest"}},
        {"MailOverviewBaseLayer", {nullptr, "MailOverviewLayerTest"}},
        {"MailOverviewTableViewBaseLayer", {nullptr, "MailOverviewLayerTest"}},
        {"MailReportBattleDetailWindow", {nullptr, "NewMailReportLayerTest"}},
        {"MailReportResourceGatherLayer", {nullptr, "MailReportResourceGatherLayerTest"}},
        {"MailWriteLayer", {nullptr, "MailWriteLayerTest"}},
        {"NewAllianceCaravanLayer", {"NewAllianceCaravanLayer", "CaravanScreenTest"}},
        {"NewAllianceCommentLayer", {"NewAllianceCommentLayer", "NewAllianceCommentLayerTest"}},
        {"NewAllianceCommentWriteLayer", {nullptr, "NewAllianceCommentWriteLayerTest"}},
        {"NewAllianceGiftLayer", {"NewAllianceGiftLayer", "NewAllianceGiftLayerTest"}},
        {"NewAllianceGiftTableViewLayer", {nullptr, "NewAllianceGiftLayerTest"}},
        {"NewAllianceHelpLayer", {"NewAllianceHelpLayer", "NewAllianceHelpLayerTest"}},
        {"NewAllianceHelpTableViewLayer", {nullptr, "NewAllianceHelpTableViewLayerTest"}},
        {"NewAllianceInvitationTableViewLayer", {"NewAllianceInvitationLayer", "InvitationListTest"}},
        {"NewAllianceLayer", {"NewAllianceLayer", "NewAllianceLayerTest"}},
        {"NewAllianceListBaseLayer", {nullptr, "AllianceListRows"}},
        {"NewAllianceMemberLayer", {nullptr, "NewAllianceMemberLayerTest"}},
        {"NewAllianceRackLayer", {"NewAllianceRackLayer", "RackLayerTest"}},
        {"NewAllianceSearchLayer", {"NewAllianceSearchLayer", "AllianceListRows"}},
        {"NewAllianceShopHistoryTableViewLayer", {nullptr, "NewAllianceShopHistoryLayerTest"}},
        {"NewAllianceSummaryLayer", {"NewAllianceSummaryLayer", "NewAllianceSummaryLayerTest"}},
        {"NewAllianceWarDetailLayer", {"NewAllianceWarDetailLayer", "WarHallScreenTest"}},
        {"NewAllianceWarLayer", {"NewAllianceWarLayer", "NewAllianceWarLayerTest"}},
        {"NewBuildingEmbassyLayer", {nullptr, "EmbassyScreenTest"}},
        {"NewBuildingGraveLayer", {nullptr, "GraveScreensTest"}},
        {"NewBuildingLayer", {"NewBuildingLayer", "NewBuildingLayerTest"}},
        {"NewBuildingPrisonInfoLayer", {nullptr, "PrisonInfoTest"}},
        {"NewBuildingPrisonLayer", {nullptr, "PrisonTest"}},
        {"NewBuildingTowerLayer", {nullptr, "TowerTest"}},
        {"NewBuildingUpgradeLayer", {nullptr, "NewBuildingLayerTest"}},
        {"NewCreateAllianceScrollLayer", {nullptr, "CreateAllianceForm"}},
        {"NewEventHistoryLayer", {nullptr, "NewEventHistoryLayerTest"}},
        {"NewJoinInvitationListLayer", {nullptr, "ApplicationsTab"}},
        {"NewLordInfoLayer", {nullptr, "NewLordInfoLayerTest"}},
        {"NewTutorialLayer", {nullptr, "NewTutorialLayerTest"}},
        {"OnlinePrizeGiftWidget", {nullptr, "OnlinePrizeGiftWidgetTest"}},
        {"PageScrollLayer", {nullptr, "PageScrollLayerTest"}},
        {"QueuePanelWidget", {nullptr, "QueuePanelTapsTest"}},
        {"RankCategoryLayer", {nullptr, "RankScreensTest"}},
        {"RankLayer", {nullptr, "RankScreensTest"}},
        {"RechargeLayer", {"RechargeLayer", nullptr}},
        {"RemoveGemItemsLayer", {nullptr, "RemoveGemScreenTest"}},
        {"RequestingSprite", {nullptr, "SpinnerTest"}},
        {"SettingBlacklistLayer", {nullptr, "SettingBlacklistTest"}},
        {"SettingBlacklistTableViewLayer", {nullptr, "SettingBlacklistTest"}},
        {"SoldierDismissLayer", {nullptr, "SoldierDismissLayerTest"}},
        {"TaskDetailLayer", {nullptr, "TaskDetailTest"}},
        {"TaskLayer", {nullptr, "TaskLayerTest"}},
        {"TaskTableWidget", {nullptr, "TaskLayerTest"}},
        {"TickTaskLayer", {nullptr, "TickTaskLayerTest"}},
        {"TrainingSelectLayer", {nullptr, "TrainingSelectLayerTest"}},
        {"TroopQueueBar", {nullptr, "TroopQueueBarTest"}},
        {"UIManager", {nullptr, "UIManagerTest"}},
        {"UpgradeBuildingShopItemsLayer", {"UpgradeBuildingShopLayer", "ItemPurchaseLayerTest"}},
        {"UserCommentLayer", {nullptr, "UserCommentLayerTest"}},
        {"VipItemLayer", {nullptr, "VipLayerTest"}},
        {"WorldCaptruedHeroWindowScrollLayer", {"common: captives", "CapturedHeroListTest"}},
        {"WorldWindowLayer", {nullptr, "WorldWindowLayerTest"}},
        {"WriteUserCommentLayer", {nullptr, "WriteUserCommentLayerTest"}},
    };
    return waits;
}

// The classes whose header declares a wait member, found by reading the
// system's headers (one class to a header, named after it).
std::set<std::string> classesThatWait() {
    namespace fs = std::filesystem;
    static const std::regex member(R"(\bRequestWait\s+\w+\s*(\{|;|=|\[)|<RequestWait>)");
    std::set<std::string> found;
    const fs::path classes = fs::path(KC_TEST_FIXTURES) / ".." / ".." / ".." / "Classes";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(classes)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        if (std::regex_search(text.str(), member)) found.insert(entry.path().stem().string());
    }
    return found;
}

bool hasSuite(const std::string& name) {
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        if (name == tests.GetTestSuite(i)->name()) return true;
    }
    return false;
}

TEST(WaitTableTest, EveryWaitOfTheSystemIsReachedByTheSweepOrItsScreensSuite) {
    const std::set<std::string> waiting = classesThatWait();
    ASSERT_FALSE(waiting.empty());
    for (const std::string& name : waiting) {
        SCOPED_TRACE(name);
        const auto reach = everyWait().find(name);
        ASSERT_NE(reach, everyWait().end()) << name << " waits and is not in the table";
        if (reach->second.row != nullptr) {
            const bool listed = std::any_of(rows().begin(), rows().end(),
                                            [&reach](const Row& row) { return row.name == reach->second.row; });
            EXPECT_TRUE(listed) << reach->second.row << " is no row of the shared table";
        }
        if (reach->second.suite != nullptr) { EXPECT_TRUE(hasSuite(reach->second.suite)) << reach->second.suite; }
        EXPECT_TRUE(reach->second.row != nullptr || reach->second.suite != nullptr);
    }
    // The table names no class that no longer waits.
    for (const auto& entry : everyWait()) EXPECT_EQ(waiting.count(entry.first), 1u) << entry.first;
}

}  // namespace
