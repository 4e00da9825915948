// Every screen and window of the shared table that asks the server for
// something on opening, over the sample account, with its requests refused
// or never answered instead of answered: each wait it shows ends within a
// frame on the refusal of its own request and sends nothing more, stands on
// the refusal of another command (and, where it tells requests apart, of
// another request of its own command), stands on the refusals of an earlier
// request of its commands whose wait is gone, ends at its time-out on the
// client's clock when no answer comes, and with its connection when that ends
// before the answer, the screen asking again after. One case per row of the table
// (EveryScreen.h). The waits a tap starts go the same ways from the tap that
// starts them, each row carrying how its screen opens and the tap; a wait its
// screen starts on opening takes the opening again as its tap.
//
// Every wait of the system has a row of its own in the wait table here, found
// by reading the sources: each wait member ("<class>::<member>") and each
// kind of host of the shared spinner ("RequestingSprite on <source>"). A row
// names the shared table's row or the tap that reaches the wait, the suite
// that drives its screen, or why no recipe reaches it. A new wait gets its
// row in firstWaits(), otherWaits() or spinnerHosts(); a wait without one
// fails WaitTableTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <utility>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../Main/SampleCityStage.h"
#include "2d/SpriteFrameCache.h"
#include "Config/LanguageConfig.h"
#include "EveryScreen.h"
#include "Touches.h"
#include "Constants/DeviceConstants.h"
#include "Constants/NetworkConstants.h"
#include "Constants/ResourceType.h"
#include "Controller/WorldController.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Mail/MailCommands.h"
#include "core/NotificationCenter.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Event/EventManager.h"
#include "Logic/Mail/MailManager.h"
#include "Logic/Rank/RankManager.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/VipManager.h"
#include "Plugin/ExtensionHandler.h"
#include "View/NewAlliance/Gift/NewAllianceGiftTableViewLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpTableViewLayer.h"
#include "View/Building/Research/BuildingAcademyLayer.h"
#include "View/Building/NewIronSmith/BuildingIronSmithLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpWidget.h"
#include "View/NewAlliance/Manage/AllianceManageInfoScrollLayer.h"
#include "View/NewAlliance/Manage/AllianceManageMemberLayer.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/Mail/Inbox/MailAddLordLayer.h"
#include "View/Mail/Inbox/MailAddLordTableViewLayer.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailOverviewTableViewBaseLayer.h"
#include "View/Widget/Mail/MailOverviewItemWidget.h"
#include "View/Mail/Report/MailReportResourceGatherLayer.h"
#include "View/Rank/RankLayer.h"
#include "View/Event/NewEventLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/Widget/Task/TaskTableWidget.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Setting/SettingBlacklistTableViewLayer.h"
#include "View/RequestWait.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "base/Value.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "core/Clock.h"
// The rows from the paged lists to the world's windows.
#include "Config/ConfigManager.h"
#include "Config/Equipment/GemConfig.h"
#include "Controller/BuildingController.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/PrisonDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "View/Building/Barrack/NewBuildingBarrackLayer.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/Building/Barrack/TrainingSelectLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Widget/Building/BuildingCommandWidget.h"
#include "View/Building/Prison/NewBuildingPrisonInfoLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemItemsLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Queue/QueueInfo.h"
#include "View/Menu/Queue/QueuePanelWidget.h"

// The screens the taps of the speed-up chooser, the city buff's items, the
// hero and skill screens, the battle details and the creation form reach.
#include "Config/Effect/CityBuffDesc.h"
#include "Controller/HeroController.h"
#include "Controller/ItemController.h"
#include "Data/GameUser.h"
#include "View/Common/BoostLayer.h"
#include "View/Item/Buff/CityBuffItemListLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Lord/Hero/LordSkillLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Mail/Report/NewMailReportLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Join/NewCreateAllianceScrollLayer.h"
#include "View/Widget/Mail/MailReportBattleDetailWindow.h"

namespace {

using every_screen::Row;
using every_screen::SampleAnswers;

const std::vector<Row>& rows() { return every_screen::everyRowOnce(); }

// Rows whose wait stands on a refusal, as their own rule says: it ends only
// on its answer or its time-out.
const std::map<std::string, std::string>& refusalStands() {
    static const std::map<std::string, std::string> rows = {
        {"VipLayer", "the VIP screen ends its wait only on its answer or its time-out"},
        {"WorldBattleLayer", "\"gsi\" posts nothing on its refusal: the march setup's troop spinner ends on its "
                             "answer or its time-out"},
        {"WorldKingdomCityLayer", "\"gki\" has no answer of its own (the kingdom's push ends the wait): no "
                                  "handler takes its refusal"},
    };
    return rows;
}

// Rows that send on their own refusal what a deadline calls for, as their
// own rule says, with why.
const std::map<std::string, std::pair<std::vector<std::string>, std::string>>& sentOnItsRefusal() {
    static const std::map<std::string, std::pair<std::vector<std::string>, std::string>> rows = {
        {"TaskEntranceLayer",
         {{"dqc"},
          "the entrance builds its list on the refusal as on the answer, and the list reports the sample's daily "
          "task, whose end the earlier openings' time-outs passed"}},
    };
    return rows;
}

// Refusals of requests no screen of the table sends on opening, one of which
// stands for "another request" of each row.
const char* const kOtherRequests[] = {"casn", "can"};

// The waits that tell their request from another of the same command by
// what the refusal names (a tile, a page, an alliance, a mail), by their name
// in the table below or, for a wait a row of the shared table drives, by the
// row: the refusal of the same command for another request leaves them
// standing. A wait not named here has nothing to tell its request apart by
// (a request without values, or a refusal it reads by its name alone): the
// refusal of its command ends it, as its own refusal does. The sweep prints
// "tells apart" for each wait that stood.
const std::set<std::string>& toldApart() {
    static const std::set<std::string> waits = {
        "AllianceHallFrame::wait",
        "AllianceManageLanguageLayer::change",
        "AllianceManageMemberLayer::listWait",
        "AllianceManageProfileLayer::infoWait",
        "AllianceManageRecruitLayer::change",
        "AllianceManageTextEditorLayer::save",
        "AllianceManageTransferLayer::listWait",
        "AllianceManageTransferMemberList::transferWait",
        "AllianceNewsLayer",
        "AllianceWarDetailTableViewLayer::detailWait",
        "BoostLayer::itemsWait",
        "BuildingIronSmithLayer::cancelWait",
        "ChangeNameLayer::wait",
        "CityBuffItemListLayer::replyWait",
        "HeroScreenLayer::heroWait",
        "ItemLayer",
        "ItemListWaitLayer::wait",
        "ItemPurchaseLayer::wait",
        "ItemResourceLayer::wait",
        "ItemTableViewLayer::replyWait",
        "LordSkillTreeLayer::learnWait",
        "MailAddLordTableViewLayer::contactsWait",
        "MailAddLordTableViewLayer::membersWait",
        "MailClaimScrollLayer::claimWait",
        "MailOverviewBaseLayer::listWait",
        "MailOverviewTableViewBaseLayer::moreWait",
        "MailReportBattleDetailWindow::detailWait",
        "MailReportResourceGatherLayer::listWait",
        "NewAllianceCaravanLayer",
        "NewAllianceGiftLayer",
        "NewAllianceHelpLayer",
        "NewAllianceHelpLayer::helpAllWait",
        "NewAllianceHelpTableViewLayer::helpWait",
        "NewAllianceInvitationLayer",
        "NewAllianceLayer",
        "NewAllianceListBaseLayer::pageWait_",
        "NewAllianceMemberLayer::request",
        "NewAllianceMemberTableViewLayer::listWait",
        "NewAllianceSearchLayer",
        "NewAllianceSummaryLayer",
        "NewAllianceWarDetailLayer",
        "NewAllianceWarLayer",
        "NewBuildingPrisonInfoLayer::wait",
        "NewBuildingPrisonLayer::wait",
        "NewBuildingUpgradeLayer::instantWait",
        "NewCreateAllianceScrollLayer::createWait_",
        "NewCreateAllianceScrollLayer::nameWait_",
        "NewCreateAllianceScrollLayer::shortNameWait_",
        "NewEventHistoryLayer::wait",
        "NewJoinAllianceLayer",
        "NewJoinInvitationListLayer::pageWait_",
        "NewLordInfoLayer::headlineWait",
        "QueuePanelWidget::wait",
        "RemoveGemItemsLayer::wait",
        "RequestingSprite on AllianceNewsTableViewLayer",
        "RequestingSprite::wait_",
        "SoldierDismissLayer::wait_",
        "TaskTableWidget::claim",
        "TrainingSelectLayer::wait_",
        "TroopQueueBar::wait_",
        "UpgradeBuildingShopLayer",
        "UserCommentTableViewLayer::loadingWait",
        "VipItemLayer::wait",
        "common: captives",
    };
    return waits;
}

std::filesystem::path classesDir();
std::string readSource(const std::filesystem::path& path);

// The family of each command: the subsystem whose sources send it (read
// from the sources under Logic: a send of "ja" in Logic/Alliance).
const std::map<std::string, std::string>& familyOfCommand() {
    static const std::map<std::string, std::string> families = [] {
        namespace fs = std::filesystem;
        static const std::regex sent(R"re(\b(?:send|doSend\w*)\s*\(\s*(?:\w+\s*,\s*)?"([a-z]\w*)")re");
        std::map<std::string, std::string> found;
        const fs::path logic = classesDir() / "Logic";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(logic)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
            const fs::path relative = fs::relative(entry.path(), logic);
            if (relative.begin() == relative.end()) continue;
            const std::string family = relative.begin()->string();
            const std::string text = readSource(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), sent); it != std::sregex_iterator(); ++it) {
                found.emplace((*it)[1], family);
            }
        }
        return found;
    }();
    return families;
}

// Another command of the family of a command sent (the first of them in
// order), none of those sent; else one of the requests no screen sends on
// opening.
std::string anotherOfTheFamily(const std::vector<std::string>& sent) {
    const auto notSent = [&sent](const std::string& command) {
        return std::find(sent.begin(), sent.end(), command) == sent.end();
    };
    for (const std::string& command : sent) {
        const auto family = familyOfCommand().find(command);
        if (family == familyOfCommand().end()) continue;
        for (const auto& [other, itsFamily] : familyOfCommand()) {
            if (itsFamily == family->second && notSent(other)) return other;
        }
    }
    for (const char* other : kOtherRequests) {
        if (notSent(other)) return other;
    }
    return std::string();
}

// The server's answer of that code, as it comes over the wire.
void answer(const std::string& code, const engine::ValueMap& params) {
    engine::ValueMap message{{"cmd", engine::Value(code)}, {"params", engine::Value(params)}};
    ExtensionHandler::getInstance()->handle(message);
}

// The server's refusal of the request.
void refuse(const std::string& command) { answer("e" + command, {{"response_status", engine::Value(400)}}); }

// The refusal of the request's command for another request: each of the
// request's values names something else.
void refuseForAnother(const SFSExtensionRequest& request) {
    engine::ValueMap params{{"response_status", engine::Value(400)}};
    for (const auto& [key, value] : request.getParams()) {
        if (!value.isContainer()) params[key] = engine::Value("another " + value.asString());
    }
    answer("e" + request.getCommand(), params);
}

// A success answer of the request's command whose values are not the
// request's (a count left, a cursor), as a server may answer.
void answerWithOtherValues(const SFSExtensionRequest& request) {
    engine::ValueMap params{{"response_status", engine::Value(200)}};
    for (const auto& [key, value] : request.getParams()) {
        if (!value.isContainer()) params[key] = engine::Value("another " + value.asString());
    }
    answer("e" + request.getCommand(), params);
}

// The refusal of the request that names its values.
void refuseNaming(const SFSExtensionRequest& request) {
    engine::ValueMap params{{"response_status", engine::Value(400)}};
    for (const auto& [key, value] : request.getParams()) {
        if (!value.isContainer()) params[key] = value;
    }
    answer("e" + request.getCommand(), params);
}

std::vector<SFSExtensionRequest> requestsFrom(const RecordingPlatformClient& transport, std::size_t mark) {
    const std::vector<SFSExtensionRequest> sent = transport.sent();
    return std::vector<SFSExtensionRequest>(sent.begin() + static_cast<std::ptrdiff_t>(std::min(mark, sent.size())),
                                            sent.end());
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

// The same requests in whatever order they went.
std::vector<std::string> sorted(std::vector<std::string> commands) {
    std::sort(commands.begin(), commands.end());
    return commands;
}

std::string joined(const std::vector<std::string>& commands) {
    std::string text;
    for (const std::string& command : commands) text += (text.empty() ? "" : " ") + command;
    return text;
}

class WaitSweepTest : public village_test::SampleCityStage, public ::testing::WithParamInterface<std::size_t> {
protected:
    struct Opened {
        std::set<int> tags;
        std::size_t waitsBefore = 0;
        std::vector<std::string> sent;
        std::vector<SFSExtensionRequest> requests;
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
        opened.requests = requestsFrom(transport, mark);
        opened.waits = every_screen::waitsRunning(*scene);
        return opened;
    }

    void close(const Row& row, const Opened& opened) {
        if (row.close) row.close(*scene);
        every_screen::closeAll(*scene, opened.tags);
    }
};

std::string caseName(const ::testing::TestParamInfo<std::size_t>& info) {
    return every_screen::caseNameOf(rows()[info.param].name);
}

TEST_P(WaitSweepTest, EndsOnItsOwnRefusalStandsOnAnothersAndTimesOut) {
    const Row& row = rows()[GetParam()];
    if (!row.skip.empty()) GTEST_SKIP() << row.name << ": " << row.skip;
    // The first opening, answered, makes what is made once.
    every_screen::sweepOne(*scene, row, sample, transport);

    // An earlier opening whose requests go unanswered and whose waits are
    // gone: timed out, the screen closed.
    const Opened earlier = open(row);
    engine::Clock::advance(RequestWait::kTimeoutMs);
    SampleAnswers::stillFrames(1);
    close(row, earlier);
    // Another earlier opening, its requests answered once timed out with
    // values other than theirs: each answer takes the send of its command
    // sent first, whatever its values say.
    const Opened differed = open(row);
    engine::Clock::advance(RequestWait::kTimeoutMs);
    SampleAnswers::stillFrames(1);
    for (const SFSExtensionRequest& request : differed.requests) answerWithOtherValues(request);
    SampleAnswers::stillFrames(1);
    close(row, differed);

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
    // Another command of its family refused: the wait stands.
    const std::string sibling = anotherOfTheFamily(refused.sent);
    refuse(sibling);
    SampleAnswers::stillFrames(1);
    EXPECT_EQ(every_screen::waitsRunning(*scene), refused.waits) << row.name << ": the refusal of " << sibling;
    // The earlier requests of its commands refused, naming nothing: they
    // answer those requests, sent first (the success answers took as many),
    // and the waits stand.
    for (const SFSExtensionRequest& request : earlier.requests) refuse(request.getCommand());
    SampleAnswers::stillFrames(1);
    EXPECT_EQ(every_screen::waitsRunning(*scene), refused.waits) << row.name << ": an earlier request's refusal";

    // The same commands refused for other requests: the waits that tell the
    // requests apart stand (nothing is sent on it, as on its own refusal).
    const std::size_t mark = transport.sent().size();
    for (const SFSExtensionRequest& request : refused.requests) refuseForAnother(request);
    SampleAnswers::stillFrames(1);
    const bool standing = waits && every_screen::waitsRunning(*scene) == refused.waits;
    if (standing) std::cout << "tells apart: " << row.name << "\n";
    if (toldApart().count(row.name) != 0) {
        EXPECT_EQ(every_screen::waitsRunning(*scene), refused.waits) << row.name << ": another request's refusal";
    }

    // Its own refusals, one a request: ended within a frame, nothing more sent.
    for (const SFSExtensionRequest& request : refused.requests) refuse(request.getCommand());
    SampleAnswers::stillFrames(1);
    const auto stands = refusalStands().find(row.name);
    if (stands == refusalStands().end()) {
        EXPECT_LE(every_screen::waitsRunning(*scene), refused.waitsBefore) << row.name << ": its own refusal";
    } else {
        EXPECT_EQ(every_screen::waitsRunning(*scene), refused.waits) << row.name << ": " << stands->second;
    }
    const auto dueSends = sentOnItsRefusal().find(row.name);
    const std::vector<std::string> due = dueSends != sentOnItsRefusal().end() ? dueSends->second.first
                                                                              : std::vector<std::string>{};
    EXPECT_EQ(commandsFrom(transport, mark), due)
        << row.name << ": sent after the refusal" << (due.empty() ? "" : " (" + dueSends->second.second + ")");
    close(row, refused);

    // Silence: the time-out on the client's clock, with no frame time between.
    const Opened silent = open(row);
    engine::Clock::advance(RequestWait::kTimeoutMs);
    SampleAnswers::stillFrames(1);
    EXPECT_LE(every_screen::waitsRunning(*scene), silent.waitsBefore) << row.name << ": its time-out";
    close(row, silent);
}

// The connection ends while the row's requests are out, before their answer:
// every wait of the opening ends with it within a frame, as at its time-out,
// and nothing stands until the time-out.
TEST_P(WaitSweepTest, EndsWithItsConnection) {
    const Row& row = rows()[GetParam()];
    if (!row.skip.empty()) GTEST_SKIP() << row.name << ": " << row.skip;
    every_screen::sweepOne(*scene, row, sample, transport);
    const Opened cut = open(row);
    if (cut.sent.empty()) {
        close(row, cut);
        GTEST_SKIP() << row.name << " asks nothing on opening";
    }
    transport.report(SFS_INTERNAL_CONNECT_LOST, false);
    SampleAnswers::stillFrames(1);
    EXPECT_LE(every_screen::waitsRunning(*scene), cut.waitsBefore) << row.name << ": the connection's end";
    close(row, cut);
    // The next connection, logged in: the row asks again.
    transport.connected = true;
    transport.user = true;
    const Opened again = open(row);
    EXPECT_EQ(sorted(again.sent), sorted(cut.sent)) << row.name << ": opened again";
    close(row, again);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, WaitSweepTest, ::testing::Range<std::size_t>(0, rows().size()), caseName);

// ---- Every wait of the system is in the table.

// What a tap recipe works with: the running scene over the sample.
struct Stage {
    MainScene& scene;
    SampleAnswers& sample;
    engine::GlView* view;
};

// A wait a tap starts, as a player meets it: how its screen opens over the
// sample (what it asks on opening is answered), what the tap needs besides
// (store state through the stores, answers through the handlers; may be
// empty), and the tap itself, by synthetic touches through the view (or the
// device keyboard's keys, where the screen's input is the device's own box).
struct Tap {
    std::function<void(Stage&)> open;
    std::function<void(Stage&)> prepare;
    std::function<void(Stage&)> tap;
    // The tap while it waits, where that is not the tap itself (may be empty).
    std::function<void(Stage&)> again = nullptr;
};

// How the sweep reaches a class's wait: the row of the table that opens it
// (its wait runs on opening and the sweep above drives it), or the tap that
// starts it (the sweep below drives it); the suite that drives its ends
// through the screen's own taps; and, for a wait neither reaches, why.
struct Reach {
    const char* row;    // a row of the shared table, or null
    const char* suite;  // a test suite of this program, or null
    Tap tap;            // empty for none
    const char* why;    // why no row or tap reaches it, or null
};

// The academy's building type.
constexpr int kAcademy = 100100;
// The building types of the detail screens that ask on opening.
constexpr int kHeadquarters = 100000;
constexpr int kTower = 100300;
constexpr int kEmbassy = 101100;
constexpr int kPrison = 101500;

// Opens the detail of the sample city's building of that type, as a tap on it does.
std::function<void(Stage&)> openBuilding(int type) {
    return [type](Stage& stage) {
        ASSERT_TRUE(every_screen::openBuildingOfType(stage.scene, type))
            << "no building of type " << type << " in the sample city";
    };
}

const Row* rowNamed(const std::string& name) {
    for (const Row& row : rows()) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// Opens the shared table's row of that name.
std::function<void(Stage&)> openRow(const std::string& name) {
    return [name](Stage& stage) {
        const Row* row = rowNamed(name);
        ASSERT_NE(row, nullptr) << name << " is no row of the shared table";
        row->open(stage.scene, stage.sample);
    };
}

// A wait its screen starts on opening, the opening being the tap: the screen
// of that tag closed, when shown, and opened again. Nothing is opened before.
// A closed screen goes with its wait, so the tap while it waits is the
// opening over the shown screen, as a second tap on what opens it gives.
Tap reopening(int tag, std::function<void(Stage&)> open) {
    const auto opened = [open](Stage& stage) {
        open(stage);
        SampleAnswers::stillFrames(2);
    };
    return {[](Stage&) {}, nullptr,
            [tag, opened](Stage& stage) {
                if (stage.scene.getChildByTag(tag) != nullptr) {
                    stage.scene.doCloseLayer(tag);
                    SampleAnswers::stillFrames(1);
                }
                opened(stage);
            },
            opened};
}

// The shared table's row of that name and tag, opened again.
Tap reopeningRow(const std::string& name, int tag) { return reopening(tag, openRow(name)); }

// The detail screen of the sample city's building of that type, opened again.
Tap reopeningBuilding(int type) { return reopening(51, openBuilding(type)); }

// The first shown widget of that name below the node, depth first.
engine::Widget* shownWidget(engine::Node* node, const std::string& name) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    auto* widget = dynamic_cast<engine::Widget*>(node);
    if (widget != nullptr && widget->getName() == name) return widget;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Widget* found = shownWidget(child, name)) return found;
    }
    return nullptr;
}

// The first shown node of that kind below the node, depth first.
template <typename Kind>
Kind* shownOfKind(engine::Node* node) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (auto* found = dynamic_cast<Kind*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (Kind* found = shownOfKind<Kind>(child)) return found;
    }
    return nullptr;
}

void tapNode(Stage& stage, engine::Node* node) {
    stagefixture::tapThroughView(stage.view, village_test::kHeight, node);
    SampleAnswers::stillFrames(2);
}

// The shown common window of that kind on the popup layer, or null.
template <typename Window>
Window* shownPopup(Stage& stage) {
    Window* found = nullptr;
    if (PopupLayer* popups = stage.scene.getPopupLayer()) {
        for (engine::Node* child : popups->getChildren()) {
            auto* window = dynamic_cast<Window*>(child);
            if (window != nullptr && window->isVisible()) found = window;
        }
    }
    return found;
}

// Its accepting answer, when a question is shown (none while the wait stands).
void acceptIfAsked(Stage& stage) {
    if (auto* question = shownPopup<CommonConfirmWindowWidget>(stage)) tapNode(stage, question->getRightButton());
}

// The price's OK, when the popup layer asks for the gems.
void payIfAsked(Stage& stage) {
    PopupLayer* popups = stage.scene.getPopupLayer();
    engine::Widget* window = popups != nullptr ? popups->getConfirmWindow() : nullptr;
    for (const char* panel : {PopupLayer::kCostPanel, PopupLayer::kOneButtonPanel}) {
        if (engine::Widget* ok = shownWidget(shownWidget(window, panel), PopupLayer::kConfirmButton)) {
            tapNode(stage, ok);
            return;
        }
    }
}

// The notice's OK, when one that goes on with the action on its OK is shown.
void okIfNoticed(Stage& stage) {
    if (auto* notice = shownPopup<CommonAlertWindowWidget>(stage)) tapNode(stage, notice->getOkButton());
}

// A tap on the control the screen of that tag and kind gives.
template <typename Screen>
std::function<void(Stage&)> tapGot(int tag, std::function<engine::Node*(Screen&)> control) {
    return [tag, control](Stage& stage) {
        auto* screen = dynamic_cast<Screen*>(stage.scene.getChildByTag(tag));
        ASSERT_NE(screen, nullptr) << "no screen of tag " << tag;
        engine::Node* node = control(*screen);
        ASSERT_NE(node, nullptr) << "no control on the screen of tag " << tag;
        tapNode(stage, node);
    };
}

// ---- Helpers of the rows from the paged lists to the world's windows.

// A tap on the node the finder gives (none found fails the tap).
std::function<void(Stage&)> tapFound(std::function<engine::Node*(Stage&)> find) {
    return [find](Stage& stage) {
        engine::Node* node = find(stage);
        ASSERT_NE(node, nullptr) << "no control to tap";
        tapNode(stage, node);
    };
}

// The barracks' own part of the shown building screen, or null.
NewBuildingBarrackLayer* shownBarracks(Stage& stage) {
    auto* screen = dynamic_cast<NewBuildingLayer*>(stage.scene.getChildByTag(51));
    return screen != nullptr ? dynamic_cast<NewBuildingBarrackLayer*>(screen->getChildLayer()) : nullptr;
}

// The barracks' chooser of its first kind of soldier, opened by a tap on it.
void chooseFirstSoldier(Stage& stage) {
    tapFound([](Stage& s) -> engine::Node* {
        NewBuildingBarrackLayer* barracks = shownBarracks(s);
        if (barracks == nullptr || barracks->getSoldierItems().empty()) return nullptr;
        return barracks->getSoldierItems().front();
    })(stage);
}

// The shown chooser of the barracks, or null.
TrainingSelectLayer* shownChooser(Stage& stage) {
    NewBuildingBarrackLayer* barracks = shownBarracks(stage);
    TrainingSelectLayer* chooser = barracks != nullptr ? barracks->getTrainingSelectLayer() : nullptr;
    return chooser != nullptr && chooser->isVisible() ? chooser : nullptr;
}

// The shown dismissal screen's part of that name, or null.
engine::Widget* dismissalPart(Stage& stage, const char* name) {
    auto* screen = dynamic_cast<SoldierDismissLayer*>(stage.scene.getChildByTag(9050));
    return screen != nullptr && screen->isVisible() ? shownWidget(screen->getRootWidget(), name) : nullptr;
}

// A finger dragged along the dismissal screen's slider from its start to its middle.
void dragDismissalSlider(Stage& stage) {
    engine::Widget* slider = dismissalPart(stage, SoldierDismissLayer::Names::kSlider);
    ASSERT_NE(slider, nullptr) << "no slider shown";
    const engine::Size size = slider->getContentSize();
    const engine::Vec2 from = slider->convertToWorldSpace(engine::Vec2(1, size.height / 2));
    const engine::Vec2 to = slider->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    stage.view->drag(engine::ViewPoint{from.x, village_test::kHeight - from.y},
                     engine::ViewPoint{to.x, village_test::kHeight - to.y}, 5, 0);
    SampleAnswers::stillFrames(2);
}

// The builder's row of the head-up display's queue panel, by its queue, or null.
engine::Widget* builderRow(Stage& stage, int queueId) {
    NewMenuLayer* menu = stage.scene.getMenuLayer();
    auto* panel = menu != nullptr ? dynamic_cast<QueuePanelWidget*>(menu->getQueuePanel()) : nullptr;
    if (panel == nullptr) return nullptr;
    const auto row = panel->getQueueWidgets().find(QueueInfo::rowKey(QueueInfo::BuildingRow, queueId));
    return row != panel->getQueueWidgets().end() ? row->second : nullptr;
}

// The sample's builder at work.
constexpr int kSampleBuilderQueue = 11;

// The mail kept in the store's box as the mail list's answer keeps it.
void storeMail(MailType box, const engine::ValueMap& mail) {
    MailDataManager::getInstance()->addMailListData(box, engine::ValueVector{engine::Value(mail)}, 1);
}

// The mail box of that type, opened as the mail list's row opens it.
std::function<void(Stage&)> openMailBox(MailType box) {
    return [box](Stage& stage) {
        MailOverviewLayer* overview = stage.scene.getMailOverviewLayer();
        ASSERT_NE(overview, nullptr);
        overview->setMailType(box);
        overview->updateMails();
        stage.scene.showMailOverviewLayer();
    };
}

// The inbox's first page as the login's list answer gives it: two letters of
// the ten the server holds.
void inboxFirstPage(Stage&) {
    engine::ValueVector letters;
    for (int id : {9101, 9102}) {
        letters.push_back(engine::Value(engine::ValueMap{
            {"id", id}, {"type", kMailTypeInbox}, {"subtype", 1}, {"datatime", 1717270000 - id}, {"reply_id", id},
            {"owner", "1000044"}, {"owner_sid", 1}, {"ownername", "Lee"}, {"ownerhead", 2}, {"topic", "Tally"},
            {"message", "The fields gave twice as much."}, {"viewed", 1}, {"attached", 0}}));
    }
    answer("eglbnt", {{"type", kMailTypeInbox}, {"count", 10}, {"list", letters}});
    SampleAnswers::stillFrames(1);
}

// The alliance's name typed into the typed question, when it is shown, and confirmed.
void typeAllianceNameIfAsked(Stage& stage) {
    NewAlliancePopupLayer* popup = NewAlliancePopupLayer::getPopupLayer();
    if (popup == nullptr || !popup->isVisible() || popup->getTextField() == nullptr ||
        popup->getTypedConfirmButton() == nullptr) {
        return;
    }
    std::shared_ptr<AllianceData> alliance = AllianceDataManager::getInstance()->getAllianceData();
    ASSERT_NE(alliance, nullptr);
    popup->getTextField()->setString(alliance->getName());
    tapNode(stage, popup->getTypedConfirmButton());
}

// The name the leader transfer's typed question shows, typed and confirmed.
void typeShownNameIfAsked(Stage& stage) {
    NewAlliancePopupLayer* popup = NewAlliancePopupLayer::getPopupLayer();
    if (popup == nullptr || !popup->isVisible() || popup->getTextField() == nullptr ||
        popup->getTypedConfirmButton() == nullptr) {
        return;
    }
    auto* name = dynamic_cast<engine::Text*>(shownWidget(shownWidget(popup, "Panel_3"), "Label_6"));
    ASSERT_NE(name, nullptr);
    popup->getTextField()->setString(name->getString());
    tapNode(stage, popup->getTypedConfirmButton());
}

// The text typed on the device's keyboard and its done key pressed, as the
// device's input reports them.
std::function<void(Stage&)> typedAndDone(std::string text) {
    return [text](Stage&) {
        engine::ValueMap payload{{INPUT_TEXT_KEY, engine::Value(text)}};
        engine::NotificationCenter::getInstance().postNotification(UI_INPUT_TEXT_UPDATED, &payload);
        engine::NotificationCenter::getInstance().postNotification(UI_INPUT_TEXT_DONE, &payload);
        SampleAnswers::stillFrames(2);
    };
}

// Taps in turn.
std::function<void(Stage&)> taps(std::vector<std::function<void(Stage&)>> steps) {
    return [steps](Stage& stage) {
        for (const auto& step : steps) {
            step(stage);
            if (::testing::Test::HasFatalFailure()) return;
        }
    };
}

// ---- What the taps of the trade hall, the speed-up chooser, the city buff's
// items, the hero and skill screens, the battle details and the creation form
// stand on.

// The trade hall's building type.
constexpr int kTradeHall = 101200;

// The shown screen of that kind among the scene's children, or null.
template <typename Screen>
Screen* shownScreen(Stage& stage) {
    Screen* found = nullptr;
    for (engine::Node* child : stage.scene.getChildren()) {
        auto* screen = dynamic_cast<Screen*>(child);
        if (screen != nullptr && screen->isVisible()) found = screen;
    }
    return found;
}

// The shown screen of that kind closed, when there is one, as its back button closes it.
template <typename Screen>
std::function<void(Stage&)> closedIfShown() {
    return [](Stage& stage) {
        if (Screen* screen = shownScreen<Screen>(stage)) {
            stage.scene.doCloseLayer(screen->getTag());
            SampleAnswers::stillFrames(2);
        }
    };
}

// A tap on the control of the shown screen of that kind.
template <typename Screen>
std::function<void(Stage&)> tapShown(std::function<engine::Node*(Screen&)> control) {
    return [control](Stage& stage) {
        Screen* screen = shownScreen<Screen>(stage);
        ASSERT_NE(screen, nullptr) << "no shown screen of that kind";
        engine::Node* node = control(*screen);
        ASSERT_NE(node, nullptr) << "no control on the shown screen";
        tapNode(stage, node);
    };
}

// The speed-up button of the academy's first research queue.
engine::Node* academySpeedUp(NewBuildingLayer& detail) {
    auto* academy = dynamic_cast<BuildingAcademyLayer*>(detail.getChildLayer());
    if (academy == nullptr || academy->getQueueWidgets().empty()) return nullptr;
    return shownWidget(academy->getQueueWidgets().front(), "Button_3");
}

// The alliance's help asked for the academy's first research, and answered:
// its speed-up shows in place of the help.
void academyHelped(Stage& stage) {
    auto* detail = dynamic_cast<NewBuildingLayer*>(stage.scene.getChildByTag(51));
    ASSERT_NE(detail, nullptr);
    auto* academy = dynamic_cast<BuildingAcademyLayer*>(detail->getChildLayer());
    ASSERT_TRUE(academy != nullptr && !academy->getQueueWidgets().empty()) << "the academy shows no research";
    engine::Widget* row = academy->getQueueWidgets().front();
    tapNode(stage, shownWidget(row, "Button_5"));
    stage.sample.deliver("cah", {{"queue_type", 2}, {"queue_id", row->getTag()}});
    SampleAnswers::stillFrames(2);
}

// The own lord's profile, opened as the menu's head opens it.
void openOwnLord(Stage& stage) {
    NewLordInfoLayer* profile = stage.scene.getNewLordInfoLayer();
    ASSERT_NE(profile, nullptr);
    profile->updateLordInfo(GameUser::getInstance()->getId());
    stage.scene.showNewLordInfoLayer();
}

// The profile's hero button.
engine::Node* lordHeroButton(NewLordInfoLayer& profile) {
    const auto found = profile.getButtons().find(NewLordInfoLayer::ButtonType::Hero);
    return found != profile.getButtons().end() ? found->second : nullptr;
}

// The learn window of the first skill of the shown skill tree that may be
// learned, opened by a tap on it.
void openFirstLearnableSkill(Stage& stage) {
    auto* skills = shownScreen<LordSkillLayer>(stage);
    ASSERT_NE(skills, nullptr);
    LordSkillTreeLayer* tree = skills->getCurrentTreeLayer();
    ASSERT_NE(tree, nullptr);
    std::vector<int> ids;
    for (const auto& entry : tree->getTreeItems()) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        if (tree->getTreeItemStatus(id) != TreeItemStatus::Unlocked) continue;
        tapNode(stage, tree->getTreeItem(id));
        break;
    }
    ASSERT_TRUE(tree->isWindowShowing()) << "no skill of the tree may be learned";
}

// The training buff of the sample's tables.
constexpr int kTrainingBuff = 2;

// The use, buy or buy-and-use button of the first item of the list.
engine::Node* firstItemButton(ItemTableViewLayer* table) {
    if (table == nullptr || table->getItemInfos().empty()) return nullptr;
    const std::shared_ptr<ItemWidget::ItemInfo>& first = table->getItemInfos().front();
    ItemWidget* row = table->rowOf(first->itemId);
    if (row == nullptr) return nullptr;
    const char* panel = first->mode == ItemWidget::ButtonMode::Use ? "Panel_10" : "Panel_11";
    return shownWidget(shownWidget(row, panel), "Button_9");
}

engine::Node* firstBuffItemButton(CityBuffItemListLayer& list) { return firstItemButton(list.getItemTable()); }

// The bag's tab of the resource packs, of which the sample's shop sells some.
constexpr int kResourcePacks = 1;

// The sheets the screens asked for, landed.
void sheetsLanded(Stage&) {
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    SampleAnswers::stillFrames(2);
}

// The own alliance's members, opened from the alliance's home (which asks
// for what the list stands on) as its members entry opens them.
void openOwnMembers(Stage& stage) {
    stage.scene.showNewAllianceLayer();
    SampleAnswers::stillFrames(2);
    NewAllianceMemberLayer* members = stage.scene.getNewAllianceMemberLayer();
    ASSERT_NE(members, nullptr);
    members->updateMembers(AllianceDataManager::getInstance()->getAllianceId());
    stage.scene.showNewAllianceMemberLayer();
    SampleAnswers::stillFrames(2);
    sheetsLanded(stage);
}

// A tap on the shown button of that name of the own members' screen's part
// the finder gives, when it is shown (a wait keeps the member's window shut).
std::function<void(Stage&)> tapMembersButton(std::function<engine::Node*(NewAllianceMemberLayer&)> part,
                                             const char* name) {
    return [part, name](Stage& stage) {
        NewAllianceMemberLayer* members = stage.scene.getNewAllianceMemberLayer();
        if (members == nullptr) return;
        if (engine::Widget* button = shownWidget(part(*members), name)) tapNode(stage, button);
    };
}

// The member's window of the first other member of the list, opened by the
// row's button, that button of the window tapped and the question confirmed.
std::function<void(Stage&)> memberWindowAction(const char* button) {
    return taps({tapMembersButton([](auto& s) { return s.getTable(); }, NewAllianceMemberWidget::Names::kAction),
                 tapMembersButton([](auto& s) { return shownWidget(s.getMemberWindow(), "Panel_t1"); }, button),
                 tapMembersButton([](auto& s) { return s.getRankWindow(); }, "Button_5")});
}

// A captive held in the sample's prison, as the prison list's answer gives
// him, his screen opened as a tap on his row opens it.
void openCaptive(Stage& stage) {
    const int64_t now = GameUser::correctedNow() / 1000;
    const engine::ValueMap captive{{"id", 1},
                                   {"capture_uid", "2000031"},
                                   {"hero_name", "Ragna"},
                                   {"nickname", "Ragna"},
                                   {"capture_time", std::to_string(now - 600)},
                                   {"status", 0},
                                   {"x", 12},
                                   {"y", 34},
                                   {"world_server_id", 1}};
    answer("egcal", {{"capture_list", engine::ValueVector{engine::Value(captive)}}});
    SampleAnswers::stillFrames(2);
    NewBuildingPrisonInfoLayer* info = stage.scene.getNewBuildingPrisonInfoLayer();
    ASSERT_NE(info, nullptr);
    info->setDataAndUpdate(PrisonDataManager::getInstance()->getPrisonData("2000031"));
    ASSERT_NE(info->getPrisonData(), nullptr) << "the prison holds no captive";
    stage.scene.showNewBuildingPrisonInfoLayer();
    sheetsLanded(stage);
}

// The instant button of the research screen's command panel, when bright.
engine::Node* instantResearchButton(NewBuildingUpgradeLayer& research) {
    BuildingCommandWidget* command = research.getCommandWidget();
    if (command == nullptr) return nullptr;
    auto* button = dynamic_cast<engine::Button*>(
        shownWidget(shownWidget(command->getCommandWidget(), "Panel_button"), "Button_14"));
    return button != nullptr && button->isBright() ? button : nullptr;
}

// The research screen of the sample's technology of the lowest id that may be
// researched at once, opened as a tap on it in the academy's tree opens it
// (each that may not, closed again as its back button closes it).
void openFirstTechnology(Stage& stage) {
    std::vector<int> techs;
    for (const auto& entry : ConfigManager::getInstance()->getScienceDescs()) techs.push_back(entry.first);
    std::sort(techs.begin(), techs.end());
    for (int tech : techs) {
        if (BuildingController::getInstance()->getScienceInfoWrapper(tech).nextConfig == nullptr) continue;
        NewBuildingUpgradeLayer* research = stage.scene.getNewBuildingUpgradeLayer();
        ASSERT_NE(research, nullptr);
        research->updateResearch(tech);
        stage.scene.showNewBuildingUpgradeLayer();
        SampleAnswers::stillFrames(2);
        if (instantResearchButton(*research) != nullptr) return;
        stage.scene.doCloseLayer(970);
        SampleAnswers::stillFrames(1);
    }
    FAIL() << "no technology of the sample's tables may be researched at once";
}

// The sample's smithy forging a piece of its tables, as the forge's answer leaves it.
void smithyForging(Stage& stage) {
    ASSERT_TRUE(stage.sample.deliver("ef", {{"equipment_id", 70001}}));
    SampleAnswers::stillFrames(2);
}

// The cancel on the forge strip of the shown smithy.
engine::Node* smithyCancel(NewBuildingLayer& detail) {
    auto* smithy = dynamic_cast<BuildingIronSmithLayer*>(detail.getChildLayer());
    if (smithy == nullptr || smithy->getQueueWidget() == nullptr || !smithy->getQueueWidget()->isVisible()) {
        return nullptr;
    }
    return smithy->getCancelButton();
}

// The quest list, opened as the menu's shortcut opens it, its sheet loaded.
void openQuestList(Stage& stage) {
    TaskLayer* quests = stage.scene.getTaskLayer();
    ASSERT_NE(quests, nullptr);
    quests->updateTask();
    stage.scene.showTaskLayer();
    SampleAnswers::stillFrames(2);
    sheetsLanded(stage);
}

// The claim button of the first completed quest of the list (its first block).
engine::Node* firstQuestClaim(TaskLayer& quests) {
    TaskTableWidget* completed = quests.getInfoLayer() != nullptr ? quests.getInfoLayer()->getRowWidget(0) : nullptr;
    if (completed == nullptr) return nullptr;
    for (engine::Widget* row : completed->getRows()) {
        if (engine::Widget* claim = shownWidget(row, TaskTableWidget::Names::kClaim)) return claim;
    }
    return nullptr;
}

// A battle report of the sample's lord against another, kept in the report box.
constexpr int kBattleReport = 9003;

void openBattleReport(Stage& stage) {
    storeMail(kMailTypeBattleReport,
              {{"id", kBattleReport}, {"type", kMailTypeBattleReport}, {"subtype", 12}, {"reply_id", kBattleReport},
               {"datatime", 1000}, {"owner", "0"}, {"owner_sid", 1}, {"topic", ""}, {"viewed", 0}, {"x", 260},
               {"y", 502},
               {"params", R"({"battle_status":1,"battle_type":1,"battle_flag":1,"contents":{)"
                          R"("att":{"name":"Rook","x":250,"y":498,"reduce_power":1200,)"
                          R"("soldiers":{"1001":{"kills":120,"losses":10,"wounded":5,"survive":85}}},)"
                          R"("def":{"name":"Kim","x":260,"y":502,"reduce_power":900,)"
                          R"("soldiers":{"1001":{"kills":35,"losses":10,"wounded":5,"survive":85}}}}})"}});
    NewMailReportLayer* report = stage.scene.getNewMailReportLayer();
    ASSERT_NE(report, nullptr);
    report->updateMail(MailDataManager::getInstance()->getMailData_(kBattleReport), kMailTypeBattleReport,
                       kMailDataPlaceList);
    stage.scene.showNewMailReportLayer();
    SampleAnswers::stillFrames(2);
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    SampleAnswers::stillFrames(2);
}

// The report's detail button, scrolled into the view.
void tapBattleDetails(Stage& stage) {
    NewMailReportLayer* report = stage.scene.getNewMailReportLayer();
    ASSERT_NE(report, nullptr);
    NewMailReportInfoLayer* body = report->getInfoLayer();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->getDetailButtonWidget(), nullptr) << "the battle report shows no detail button";
    tapNode(stage, shownWidget(body->getDetailButtonWidget(), "Button_6"));
}

// The shown battle details closed by their close button, when shown.
void closeBattleDetails(Stage& stage) {
    PopupLayer* popups = stage.scene.getPopupLayer();
    if (popups == nullptr || popups->getWindows().empty()) return;
    auto* window = dynamic_cast<MailReportBattleDetailWindow*>(popups->getWindows().back());
    if (window == nullptr || !window->isVisible()) return;
    tapNode(stage, shownWidget(window->getRoot(), "Button_5"));
}

// The join screen on its create tab, as the alliance button opens it for a
// player outside an alliance (without the join window).
void openCreationForm(Stage& stage) {
    stage.scene.showNewJoinAllianceLayer(false);
    SampleAnswers::stillFrames(2);
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    SampleAnswers::stillFrames(2);
    auto* join = dynamic_cast<NewJoinAllianceLayer*>(stage.scene.getChildByTag(1161));
    ASSERT_NE(join, nullptr);
    tapNode(stage, shownWidget(join->getTabBar(), "Button_3"));
    ASSERT_NE(join->getCreateLayer(), nullptr);
}

// The box taken by a tap, the text typed on its keyboard, and the server's
// check of it answered as the sample answers it.
void typedInto(Stage& stage, engine::EditBox* box, const std::string& text, const std::string& check) {
    ASSERT_NE(box, nullptr);
    tapNode(stage, box);
    ASSERT_TRUE(stage.view->typeText(text)) << "no entry holds the keyboard";
    SampleAnswers::stillFrames(2);
    ASSERT_TRUE(stage.sample.deliver(check));
    SampleAnswers::stillFrames(2);
}

NewCreateAllianceScrollLayer* creationForm(Stage& stage) {
    auto* join = dynamic_cast<NewJoinAllianceLayer*>(stage.scene.getChildByTag(1161));
    return join != nullptr ? join->getCreateLayer() : nullptr;
}

// The first wait of each class that holds one.
std::map<std::string, Reach> firstWaits() {
    return {
        {"AllianceBlacklistTableViewLayer::loading", {"AllianceBlacklistLayer", "AllianceBlacklistTest", {}, nullptr}},
        {"AllianceBlacklistSearchTableViewLayer::searching",
         {nullptr, "AllianceBlacklistSearchTest",
          {openRow("AllianceBlacklistSearchLayer"),
           [](Stage& stage) {
               auto* search = dynamic_cast<AllianceBlacklistSearchLayer*>(stage.scene.getChildByTag(1290));
               ASSERT_NE(search, nullptr);
               ASSERT_NE(search->getSearchTextField(), nullptr);
               search->getSearchTextField()->setString("Wolves");
           },
           tapGot<AllianceBlacklistSearchLayer>(1290,
                                                [](auto& s) -> engine::Node* {
                                                    return shownWidget(s.getSearchWidget(),
                                                                       AllianceBlacklistSearchLayer::N::kButton);
                                                })},
          nullptr}},
        {"AllianceHallFrame::wait", {nullptr, "TradeHallScreenTest", reopeningBuilding(kTradeHall), nullptr}},
        {"AllianceManageDismissLayer::dismiss",
         {nullptr, "AllianceManageLeaveTest",
          {[](Stage& stage) {
               stage.scene.showNewAllianceLayer();
               stage.scene.showNewAllianceManageLayer();
               stage.scene.showAllianceManageDismissLayer();
           },
           nullptr,
           taps({tapGot<AllianceManageDismissLayer>(1360, [](auto& s) -> engine::Node* { return s.getConfirmButton(); }),
                 acceptIfAsked, acceptIfAsked, typeAllianceNameIfAsked})},
          nullptr}},
        {"AllianceManageInfoScrollLayer::check",
         {nullptr, "AllianceManageInfoLayerTest",
          // The new name's box taken by a tap, then a letter typed: the name is checked.
          {openRow("AllianceManageInfoLayer"),
           [](Stage& stage) {
               auto* info = dynamic_cast<AllianceManageInfoLayer*>(stage.scene.getChildByTag(1340));
               ASSERT_NE(info, nullptr);
               ASSERT_NE(info->getListLayer(), nullptr);
               engine::EditBox* box = info->getListLayer()->getNameField().box;
               ASSERT_NE(box, nullptr);
               tapNode(stage, box);
               // A new name within the rules, one letter short of the one checked.
               box->setText("Ironfang");
           },
           [](Stage& stage) {
               ASSERT_TRUE(stage.view->typeText("s")) << "no entry holds the keyboard";
               SampleAnswers::stillFrames(2);
           }},
          nullptr}},
        {"AllianceManageLanguageLayer::change",
         {nullptr, "AllianceManageSettingsTest",
          {openRow("AllianceManageLanguageLayer"), nullptr,
           tapGot<AllianceManageLanguageLayer>(1320, [](auto& s) -> engine::Node* { return s.getConfirmButton(); })},
          nullptr}},
        {"AllianceManageMemberLayer::listWait",
         {nullptr, "AllianceManageMemberLayerTest",
          // The own alliance's members, read only, opened as its profile's members button opens them.
          reopening(1310,
                    [](Stage& stage) {
                        AllianceManageMemberLayer* members = stage.scene.getAllianceManageMemberLayer();
                        ASSERT_NE(members, nullptr);
                        members->updateMembers(AllianceDataManager::getInstance()->getAllianceId());
                        stage.scene.showAllianceManageMemberLayer();
                        sheetsLanded(stage);
                    }),
          nullptr}},
        {"AllianceManageProfileLayer::infoWait", {nullptr, "AllianceProfileTest", 
          // The own alliance's profile, opened as a row of an alliance list opens it.
          reopening(1250,
                    [](Stage& stage) {
                        AllianceManageProfileLayer* profile = stage.scene.getAllianceManageProfileLayer();
                        ASSERT_NE(profile, nullptr);
                        profile->updateAllianceProfile(AllianceDataManager::getInstance()->getAllianceId());
                        stage.scene.showAllianceManageProfileLayer();
                    }),
          nullptr}},
        {"AllianceManageRecruitLayer::change",
         {nullptr, "AllianceManageSettingsTest",
          {openRow("AllianceManageRecruitLayer"), nullptr,
           tapGot<AllianceManageRecruitLayer>(1350, [](auto& s) -> engine::Node* { return s.getCheckBox(); })},
          nullptr}},
        {"AllianceManageTextEditorLayer::save",
         {nullptr, "AllianceManageTextEditorTest",
          {openRow("AllianceManageDescLayer"),
           [](Stage& stage) {
               auto* editor = dynamic_cast<AllianceManageTextEditorLayer*>(stage.scene.getChildByTag(1300));
               ASSERT_NE(editor, nullptr);
               editor->getEditBox()->setText("We hold the river.");
           },
           tapGot<AllianceManageTextEditorLayer>(1300, [](auto& s) -> engine::Node* { return s.getSaveButton(); })},
          nullptr}},
        {"AllianceManageTransferMemberList::transferWait",
         {nullptr, "AllianceManageTransferLayerTest",
          // The first member of the list, chosen and named in the typed question.
          {[](Stage& stage) {
               stage.scene.showAllianceManageTransferLayer();
               auto* screen = dynamic_cast<AllianceManageTransferLayer*>(stage.scene.getChildByTag(1370));
               ASSERT_NE(screen, nullptr);
               screen->updateMembers(AllianceDataManager::getInstance()->getAllianceId());
           },
           nullptr,
           taps({tapGot<AllianceManageTransferLayer>(1370,
                                                     [](auto& s) -> engine::Node* {
                                                         auto* row = shownOfKind<AllianceManageTransferMemberWidget>(
                                                             s.getList());
                                                         return row != nullptr ? row->getRowLayout() : nullptr;
                                                     }),
                 typeShownNameIfAsked})},
          nullptr}},
        {"AllianceWarDetailTableViewLayer::detailWait", {nullptr, "WarDetailScreenTest", reopeningRow("NewAllianceWarDetailLayer", 880), nullptr}},
        {"BoostLayer::itemsWait",
         {nullptr, "BoostLayerTest",
          // The chooser of the sample's running research, from the academy's speed-up
          // (shown once the alliance's help was asked).
          {openBuilding(kAcademy), academyHelped,
           taps({closedIfShown<BoostLayer>(), tapGot<NewBuildingLayer>(51, academySpeedUp)}),
           tapGot<NewBuildingLayer>(51, academySpeedUp)},
          nullptr}},
        {"BuildingAcademyLayer::helpWait",
         {nullptr, "AcademyTest",
          // The alliance's help asked for the sample's running research, from the academy.
          {openBuilding(kAcademy),
           nullptr,
           tapGot<NewBuildingLayer>(51,
                                    [](auto& s) -> engine::Node* {
                                        auto* academy = dynamic_cast<BuildingAcademyLayer*>(s.getChildLayer());
                                        if (academy == nullptr || academy->getQueueWidgets().empty()) return nullptr;
                                        return shownWidget(academy->getQueueWidgets().front(), "Button_5");
                                    })},
          nullptr}},
        {"BuildingHeadquartersDetailLayer::wait", {nullptr, "HeadquartersScreensTest", reopeningBuilding(kHeadquarters), nullptr}},
        {"BuildingIronSmithLayer::cancelWait",
         {nullptr, "BuildingIronSmithLayerTest",
          // The forge of the sample's smithy, cancelled from its strip once confirmed.
          {openBuilding(BuildingIronSmithLayer::kSmithyType), smithyForging,
           taps({tapGot<NewBuildingLayer>(51, smithyCancel), acceptIfAsked})},
          nullptr}},
        {"DailyListRequests::wait_",
         {nullptr, "TickTaskLayerTest", {},
          "not a screen: the lists' one wait, shared by the quest entrance, the timed task screen and its list, whose "
          "suites end it on the answer, the refusal, the connection's end and the time-out"}},
        {"ChangeNameLayer::wait",
         {nullptr, "ChangeNameLayerTest",
          // The name box taken by a tap, then a letter typed on its keyboard: the
          // typed name is checked.
          {openRow("ChangeNameLayer"),
           taps({tapGot<ChangeNameLayer>(1530, [](auto& s) -> engine::Node* { return s.getEditBox(); }),
                 [](Stage& stage) {
                     auto* rename = dynamic_cast<ChangeNameLayer*>(stage.scene.getChildByTag(1530));
                     ASSERT_NE(rename, nullptr);
                     // A name long enough for the rules, one letter short of the one checked.
                     rename->getEditBox()->setText("Ragnar");
                 }}),
           [](Stage& stage) {
               ASSERT_TRUE(stage.view->typeText("a")) << "no entry holds the keyboard";
               SampleAnswers::stillFrames(2);
           }},
          nullptr}},
        {"ChatLayer::sendWait",
         {nullptr, "ChatLayerTest",
          // A message typed and sent on the open channel.
          // The input is the device's own text box over the hidden panel: its done key sends.
          {openRow("ChatLayer"), nullptr, typedAndDone("Well met.")},
          nullptr}},
        {"CityBuffItemListLayer::replyWait",
         {nullptr, "CityBuffScreensTest",
          // The training buff's item bought and used, from the buff's items as the
          // city buff screen's row opens them.
          {[](Stage&) {
               ItemController::getInstance()->openCityBuffItemListLayer(CityBuffDesc::getCityBuffDesc(kTrainingBuff));
               SampleAnswers::stillFrames(2);
               engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
           },
           nullptr, taps({tapShown<CityBuffItemListLayer>(firstBuffItemButton), acceptIfAsked})},
          nullptr}},
        {"HeroScreenLayer::heroWait",
         {nullptr, "HeroScreensTest",
          // The own hero, from the own profile's hero button.
          {openOwnLord, nullptr, taps({closedIfShown<HeroScreenLayer>(), tapGot<NewLordInfoLayer>(1260, lordHeroButton)}),
           tapGot<NewLordInfoLayer>(1260, lordHeroButton)},
          nullptr}},
        {"ItemLayer::wait", {"ItemLayer", "ItemLayerTest", {}, nullptr}},
        {"ItemListWaitLayer::wait", {nullptr, "ItemResourceLayerTest", reopeningRow("UpgradeBuildingShopLayer", 710), nullptr}},
        {"ItemPurchaseLayer::wait", {nullptr, "ItemPurchaseLayerTest", 
          // The hero's energy items, opened as the world's tile actions open them.
          reopening(700,
                    [](Stage& stage) {
                        ItemPurchaseLayer* purchase = stage.scene.getItemPurchaseLayer();
                        ASSERT_NE(purchase, nullptr);
                        stage.scene.showItemPurchaseLayer();
                        purchase->updatePurchaseItems(WorldController::kHeroEnergyPurchase);
                    }),
          nullptr}},
        {"ItemResourceLayer::wait", {nullptr, "ItemResourceLayerTest", 
          // The food's items, opened as a tap on the resource menu's counter opens them.
          reopening(1420,
                    [](Stage& stage) {
                        ItemResourceLayer* screen = stage.scene.getItemResourceLayer();
                        ASSERT_NE(screen, nullptr);
                        screen->updateResource(FOOD);
                        stage.scene.showItemResourceLayer();
                    }),
          nullptr}},
        {"ItemTableViewLayer::replyWait",
         {nullptr, "ItemTableTest",
          // The first resource pack of the bag's shop, bought once confirmed.
          {openRow("ItemLayer"),
           taps({sheetsLanded, tapGot<ItemLayer>(30, [](auto& s) { return s.getCategoryTab(kResourcePacks); })}),
           // The list takes no tap within its gap after the last action's end.
           taps({[](Stage&) { engine::Clock::advance(ItemTableViewLayer::kActionGapMs); },
                 tapGot<ItemLayer>(30, [](auto& s) { return firstItemButton(s.getItemTable()); }), acceptIfAsked})},
          nullptr}},
        {"LordSkillTreeLayer::learnWait",
         {nullptr, "LordSkillLayerTest",
          // The sample hero's one skill point spent on the first skill it may learn.
          {[](Stage& stage) {
               HeroController::getInstance()->openLordSkillLayer(GameUser::getInstance()->getId());
               SampleAnswers::stillFrames(2);
               engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
           },
           openFirstLearnableSkill,
           tapShown<LordSkillLayer>([](auto& s) -> engine::Node* {
               return s.getCurrentTreeLayer() != nullptr ? s.getCurrentTreeLayer()->getLearnButton() : nullptr;
           })},
          nullptr}},
        {"MailAddLordTableViewLayer::contactsWait",
         {nullptr, "MailAddLordLayerTest",
          // The recipient picker's contacts, opened as its tab opens them.
          reopening(1080,
                    [](Stage& stage) {
                        MailAddLordLayer* picker = stage.scene.getMailAddLordLayer();
                        ASSERT_NE(picker, nullptr);
                        picker->updateLords(MailAddLordTableViewLayer::SHOW_CONTACTS);
                        stage.scene.showMailAddLordLayer();
                    }),
          nullptr}},
        {"MailAllianceInvitationScrollLayer::wait",
         {nullptr, "MailAllianceInvitationLayerTest",
          // An open invitation of the alliance box, refused.
          {[](Stage& stage) {
               storeMail(kMailTypeAlliance, {{"id", 9001}, {"type", 3}, {"subtype", 3}, {"reply_id", 9001},
                                             {"owner", "2000031"}, {"ownername", "Ragna"}, {"owner_aid", "a7"},
                                             {"owner_a_name", "Iron|Wolves"}, {"params", R"({"status":0})"},
                                             {"datatime", 1000}, {"viewed", 0}});
               MailAllianceInvitationLayer* screen = stage.scene.getMailAllianceInvitationLayer();
               ASSERT_NE(screen, nullptr);
               screen->updateUi(MailDataManager::getInstance()->getMailData_(9001), kMailTypeAlliance,
                                kMailDataPlaceList);
               stage.scene.showMailAllianceInvitationLayer();
               SampleAnswers::stillFrames(2);
               engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
           },
           nullptr,
           tapGot<MailAllianceInvitationLayer>(1010,
                                               [](auto& s) -> engine::Node* {
                                                   if (s.getContent() == nullptr) return nullptr;
                                                   return shownWidget(s.getContent()->getBody(),
                                                                      MailAllianceInvitationScrollLayer::Names::kRefuse);
                                               })},
          nullptr}},
        {"MailClaimScrollLayer::claimWait",
         {nullptr, "MailSystemRewardLayerTest",
          // A system mail with gold attached, claimed.
          {[](Stage& stage) {
               storeMail(kMailTypeSystem, {{"id", 9002}, {"type", kMailTypeSystem}, {"subtype", 14}, {"reply_id", 9002},
                                           {"datatime", 1000}, {"owner", "0"}, {"owner_sid", 1}, {"topic", ""},
                                           {"viewed", 0}, {"params", "{}"}, {"attachment", R"({"gold":5})"}});
               MailSystemRewardLayer* screen = stage.scene.getMailSystemRewardLayer();
               ASSERT_NE(screen, nullptr);
               screen->updateUi(MailDataManager::getInstance()->getMailData_(9002), kMailTypeSystem,
                                kMailDataPlaceList);
               stage.scene.showMailSystemRewardLayer();
           },
           nullptr,
           tapGot<MailSystemRewardLayer>(1030,
                                         [](auto& s) -> engine::Node* {
                                             if (s.getBody() == nullptr) return nullptr;
                                             return shownWidget(s.getBody()->getButtonPanel(), "Button_6");
                                         })},
          nullptr}},
        {"MailOverviewBaseLayer::listWait",
         {nullptr, "MailOverviewLayerTest",
          reopening(1000, openMailBox(kMailTypeSystem)), nullptr}},
        {"MailOverviewTableViewBaseLayer::moreWait",
         {nullptr, "MailOverviewLayerTest",
          // The inbox's next page, asked by its more row.
          {taps({inboxFirstPage, openMailBox(kMailTypeInbox)}), nullptr,
           tapGot<MailOverviewLayer>(1000,
                                     [](auto& s) {
                                         return shownWidget(s.getTableViewLayer(),
                                                            MailOverviewItemWidget::Names::kMore);
                                     })},
          nullptr}},
        {"MailReportBattleDetailWindow::detailWait",
         {nullptr, "NewMailReportLayerTest",
          // A battle report's details: shut and asked again by the report's detail button.
          {openBattleReport, nullptr, taps({closeBattleDetails, tapBattleDetails}), tapBattleDetails},
          nullptr}},
        {"MailReportResourceGatherLayer::listWait",
         {nullptr, "MailReportResourceGatherLayerTest",
          // The gathering reports, opened as the mail list's row opens them.
          reopening(1060,
                    [](Stage& stage) {
                        MailReportResourceGatherLayer* gather = stage.scene.getMailReportResourceGatherLayer();
                        ASSERT_NE(gather, nullptr);
                        gather->updateMail();
                        stage.scene.showMailReportResourceGatherLayer();
                    }),
          nullptr}},
        {"MailWriteLayer::sendWait",
         {nullptr, "MailWriteLayerTest",
          {[](Stage& stage) {
               MailWriteLayer* write = stage.scene.getMailWriteLayer();
               ASSERT_NE(write, nullptr);
               write->setOriginalMail(MailWriteLayer::NEW_MAIL, 0);
               stage.scene.showMailWriteLayer();
           },
           [](Stage& stage) {
               auto* write = dynamic_cast<MailWriteLayer*>(stage.scene.getChildByTag(1050));
               ASSERT_NE(write, nullptr);
               write->getRecipientBox()->setText("Ysolde");
               write->getSubjectBox()->setText("Wood");
               write->getBodyBox()->setText("On its way.");
           },
           tapGot<MailWriteLayer>(1050,
                                  [](auto& s) -> engine::Node* { return shownWidget(s.getHeader(), MailWriteLayer::Names::kSend); })},
          nullptr}},
        {"NewAllianceCaravanLayer::profileWait", {"NewAllianceCaravanLayer", "CaravanScreenTest", {}, nullptr}},
        {"NewAllianceCommentLayer::boardWait", {"NewAllianceCommentLayer", "NewAllianceCommentLayerTest", {}, nullptr}},
        {"NewAllianceCommentWriteLayer::sendWait",
         {nullptr, "NewAllianceCommentWriteLayerTest",
          {openRow("NewAllianceCommentWriteLayer"),
           [](Stage& stage) {
               auto* write = dynamic_cast<NewAllianceCommentWriteLayer*>(stage.scene.getChildByTag(1133));
               ASSERT_NE(write, nullptr);
               write->getEditBox()->setText("Well met.");
           },
           tapGot<NewAllianceCommentWriteLayer>(1133, [](auto& s) -> engine::Node* { return s.getSendButton(); })},
          nullptr}},
        {"NewAllianceGiftLayer::listWait", {"NewAllianceGiftLayer", "NewAllianceGiftLayerTest", {}, nullptr}},
        {"NewAllianceGiftTableViewLayer::claimWait",
         {nullptr, "NewAllianceGiftLayerTest",
          {openRow("NewAllianceGiftLayer"), nullptr,
           // The claim of the first gift that may be claimed.
           tapGot<NewAllianceGiftLayer>(1134,
                                        [](auto& s) -> engine::Node* { return shownWidget(s.getGiftList(), "Button_3"); })},
          nullptr}},
        {"NewAllianceHelpLayer::listWait", {"NewAllianceHelpLayer", "NewAllianceHelpLayerTest", {}, nullptr}},
        {"NewAllianceHelpTableViewLayer::helpWait",
         {nullptr, "NewAllianceHelpTableViewLayerTest",
          {openRow("NewAllianceHelpLayer"), nullptr,
           // The help of the first request of another member.
           tapGot<NewAllianceHelpLayer>(1135,
                                        [](auto& s) -> engine::Node* {
                                            return shownWidget(s.getListLayer(), NewAllianceHelpWidget::Names::kHelp);
                                        })},
          nullptr}},
        {"NewAllianceInvitationTableViewLayer::listWait_", {"NewAllianceInvitationLayer", "InvitationListTest", {}, nullptr}},
        {"NewAllianceLayer::infoWait_", {"NewAllianceLayer", "NewAllianceLayerTest", {}, nullptr}},
        {"NewAllianceListBaseLayer::pageWait_", {nullptr, "AllianceListRows", reopeningRow("NewJoinAllianceLayer", 1161), nullptr}},
        {"NewAllianceMemberLayer::request",
         {nullptr, "NewAllianceMemberWindowsTest",
          // The expulsion of the first other member, chosen in the member's window and confirmed.
          {openOwnMembers, nullptr, memberWindowAction("Button_8")},
          nullptr}},
        {"NewAllianceRackLayer::inventoryWait", {"NewAllianceRackLayer", "RackLayerTest", {}, nullptr}},
        {"NewAllianceSearchLayer::searchWait_", {"NewAllianceSearchLayer", "AllianceListRows", {}, nullptr}},
        {"NewAllianceShopHistoryTableViewLayer::contributionWait",
         {nullptr, "NewAllianceShopHistoryLayerTest", {}, "the contributions' list opens from its tab; its own suite"}},
        // The purchases' list is the one the screen opens with.
        {"NewAllianceShopHistoryTableViewLayer::purchaseWait",
         {nullptr, "NewAllianceShopHistoryLayerTest", reopeningRow("NewAllianceShopHistoryLayer", 1230), nullptr}},
        {"NewAllianceSummaryLayer::wait_", {"NewAllianceSummaryLayer", "NewAllianceSummaryLayerTest", {}, nullptr}},
        {"NewAllianceWarLayer::loadWait", {"NewAllianceWarLayer", "NewAllianceWarLayerTest", {}, nullptr}},
        {"NewBuildingEmbassyLayer::wait", {nullptr, "EmbassyScreenTest", reopeningBuilding(kEmbassy), nullptr}},
        {"NewBuildingGraveLayer::wait", {nullptr, "GraveScreensTest", {}, "the sample city has no grave"}},
        {"NewBuildingLayer::helpWait", {"NewBuildingLayer", "NewBuildingLayerTest", {}, nullptr}},
        {"NewBuildingPrisonInfoLayer::wait",
         {nullptr, "PrisonInfoTest",
          // A captive's release, from his screen once its notice is acknowledged.
          {openBuilding(kPrison), openCaptive,
           taps({tapGot<NewBuildingPrisonInfoLayer>(1501, [](auto& s) { return s.getButton(4); }), okIfNoticed})},
          nullptr}},
        {"NewBuildingPrisonLayer::wait", {nullptr, "PrisonTest", reopeningBuilding(kPrison), nullptr}},
        {"NewBuildingTowerLayer::wait", {nullptr, "TowerTest", reopeningBuilding(kTower), nullptr}},
        {"NewBuildingUpgradeLayer::instantWait",
         {nullptr, "InstantResearchTest",
          // The instant research of the first technology that may be researched at once, its price paid.
          {openFirstTechnology, nullptr,
           taps({tapGot<NewBuildingUpgradeLayer>(970, instantResearchButton), payIfAsked})},
          nullptr}},
        {"NewCreateAllianceScrollLayer::createWait_",
         {nullptr, "CreateAllianceForm",
          // Two names typed on the create tab and found free by the server, a
          // language picked, created.
          {openCreationForm,
           [](Stage& stage) {
               NewCreateAllianceScrollLayer* form = creationForm(stage);
               ASSERT_NE(form, nullptr);
               typedInto(stage, form->getNameBox(), "Iron Wolves", "can");
               typedInto(stage, form->getShortNameBox(), "WLF", "casn");
               form->jumpToBottom();
               SampleAnswers::stillFrames(2);
               // The alliance's language picked from its picker.
               tapNode(stage, form->getLanguageButton());
               auto* picker = dynamic_cast<NewAllianceLanguageLayer*>(stage.scene.getChildByTag(1170));
               ASSERT_NE(picker, nullptr);
               tapNode(stage, picker->getLanguageList()->getRow("115003"));
               tapNode(stage, picker->getConfirmButton());
               ASSERT_FALSE(form->getLanguageKey().empty()) << "no language picked";
           },
           [](Stage& stage) {
               NewCreateAllianceScrollLayer* form = creationForm(stage);
               ASSERT_NE(form, nullptr);
               tapNode(stage, form->getCreateButton());
           }},
          nullptr}},
        {"NewEventHistoryLayer::wait",
         {nullptr, "NewEventHistoryLayerTest",
          // The events screen opened on an event's history, as a system mail's link opens it.
          reopening(1520,
                    [](Stage& stage) {
                        NewEventLayer* events = stage.scene.getNewEventLayer();
                        ASSERT_NE(events, nullptr);
                        events->updateHistoryView4Type(1);
                        stage.scene.showNewEventLayer();
                        SampleAnswers::stillFrames(2);
                        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
                    }),
          nullptr}},
        {"NewJoinInvitationListLayer::pageWait_",
         {nullptr, "ApplicationsTab",
          // The join screen's invitations tab, opened with it.
          reopening(1161,
                    [](Stage& stage) {
                        openRow("NewJoinAllianceLayer")(stage);
                        auto* join = dynamic_cast<NewJoinAllianceLayer*>(stage.scene.getChildByTag(1161));
                        ASSERT_NE(join, nullptr);
                        join->showInvitationLayer();
                    }),
          nullptr}},
        {"NewLordInfoLayer::headlineWait",
         {nullptr, "NewLordInfoLayerTest",
          // The own headline edited on its box, the keyboard's return pressed.
          {[](Stage& stage) {
               NewLordInfoLayer* profile = stage.scene.getNewLordInfoLayer();
               ASSERT_NE(profile, nullptr);
               profile->updateLordInfo(GameUser::getInstance()->getId());
               stage.scene.showNewLordInfoLayer();
           },
           nullptr,
           taps({tapGot<NewLordInfoLayer>(1260,
                                          [](auto& s) -> engine::Node* {
                                              return shownWidget(s.getProfileWidget(), "Panel_36");
                                          }),
                 [](Stage& stage) {
                     // Typed on the keyboard the tap opened, when it did.
                     if (!stage.view->typeText(" the ford")) return;
                     stage.view->pressReturn();
                     SampleAnswers::stillFrames(2);
                 }})},
          nullptr}},
        {"NewTutorialLayer::idleRequest",
         {nullptr, "IdleGuideTest", {},
          "its idle guide's request goes when the player stays idle on the city or the map, not on a tap or an "
          "opening"}},
        {"OnlinePrizeGiftWidget::completionWait_",
         {nullptr, "OnlinePrizeGiftWidgetTest", {},
          "its completion goes when the prize's countdown runs out, once for each end time, not on a tap: after its "
          "refusal nothing sends it again"}},
        {"PageScrollLayer::nextWait_",
         {nullptr, "PageScrollLayerTest", {},
          "a base of the paged lists with no screen of its own: no screen of the system derives from it"}},
        {"QueuePanelWidget::wait",
         {nullptr, "QueuePanelTapsTest",
          // The sample's builder, within the free finish's time, finished free from the head-up display.
          {[](Stage&) {},
           [](Stage&) {
               const std::shared_ptr<BuildingQueue> queue =
                   BuildingDataManager::getInstance()->getBuildingQueue(kSampleBuilderQueue);
               ASSERT_NE(queue, nullptr);
               const int64_t allowance = int64_t{GameUser::getInstance()->getFreeTime()} * 1000;
               // Still at work after both time-outs the sweep lets pass.
               ASSERT_GT(allowance, 3 * RequestWait::kTimeoutMs);
               queue->setEndTime(GameUser::correctedNow() + allowance - RequestWait::kTimeoutMs / 2);
               SampleAnswers::stillFrames(2);
           },
           tapFound([](Stage& stage) -> engine::Node* {
               return shownWidget(builderRow(stage, kSampleBuilderQueue), "Button_bt1");
           })},
          nullptr}},
        {"RankCategoryLayer::wait",
         {nullptr, "RankScreensTest",
          // The tab not shown, which asks for its list.
          {openRow("RankCategoryLayer"), nullptr,
           tapGot<RankCategoryLayer>(1670,
                                     [](auto& s) -> engine::Node* {
                                         return s.getCurrentTab() == 0 ? s.getAllianceTab() : s.getPlayerTab();
                                     })},
          nullptr}},
        {"RankLayer::wait",
         {nullptr, "RankScreensTest",
          // The lords' first ranking, opened as a row of the categories opens it.
          reopening(660,
                    [](Stage& stage) {
                        RankLayer* ranking = stage.scene.getRankLayer();
                        ASSERT_NE(ranking, nullptr);
                        ranking->updateRank(0, 1, "");
                        stage.scene.showRankLayer();
                    }),
          nullptr}},
        {"RechargeLayer::wait", {"RechargeLayer", nullptr, {}, nullptr}},
        {"RemoveGemItemsLayer::wait",
         {nullptr, "RemoveGemScreenTest",
          // A gem of the sample's tables taken out of an equipment's socket directly,
          // the removal screen opened as the smithy's gem opens it.
          {[](Stage& stage) {
               int gem = 0;
               for (const auto& entry : GemConfig::getGemConfigs()) {
                   if (!RemoveGemItemsLayer::getShownItems(entry.first).empty()) gem = entry.first;
               }
               ASSERT_NE(gem, 0) << "no gem of the sample's tables can be removed";
               RemoveGemLayer* removal = stage.scene.getRemoveGemLayer();
               ASSERT_NE(removal, nullptr);
               removal->updateItems(9101, 1, gem);
               stage.scene.showRemoveGemLayer();
           },
           nullptr,
           tapGot<RemoveGemLayer>(900,
                                  [](auto& s) -> engine::Node* {
                                      if (s.getItemsLayer() == nullptr) return nullptr;
                                      return shownWidget(shownWidget(s.getItemsLayer()->getHeader(), "Panel_10"),
                                                         "Button_9");
                                  })},
          nullptr}},
        // The shared spinner, as the alliance's news list turns it on opening.
        {"RequestingSprite::wait_", {nullptr, "SpinnerTest", reopeningRow("AllianceNewsLayer", 1750), nullptr}},
        {"SettingBlacklistLayer::wait", {"SettingBlacklistLayer", "SettingBlacklistTest", {}, nullptr}},
        {"SettingBlacklistTableViewLayer::release",
         {nullptr, "SettingBlacklistTest",
          // The release of the first lord of the list.
          {openRow("SettingBlacklistLayer"), nullptr,
           tapGot<SettingBlacklistLayer>(860,
                                         [](auto& s) -> engine::Node* { return shownWidget(s.getTableView(), "Button_c"); })},
          nullptr}},
        {"SoldierDismissLayer::wait_",
         {nullptr, "SoldierDismissLayerTest",
          // Half the barracks' first soldiers, chosen on the slider of the dismissal its chooser opens, dismissed.
          {openBuilding(NewBuildingBarrackLayer::kTypeId),
           taps({chooseFirstSoldier,
                 tapFound([](Stage& s) -> engine::Node* {
                     TrainingSelectLayer* chooser = shownChooser(s);
                     if (chooser == nullptr) return nullptr;
                     return shownWidget(shownWidget(chooser->getRootWidget(), "Panel_5"), "Button_6");
                 }),
                 dragDismissalSlider}),
           taps({tapFound([](Stage& s) -> engine::Node* {
                     return shownWidget(dismissalPart(s, SoldierDismissLayer::Names::kChooser),
                                        SoldierDismissLayer::Names::kConfirm);
                 }),
                 acceptIfAsked})},
          nullptr}},
        {"TaskDetailInfoLayer::claim",
         {nullptr, "TaskDetailTest",
          // The sample's completed quest, its reward not claimed.
          {[](Stage& stage) {
               stage.sample.deliver("gql");
               SampleAnswers::stillFrames(2);
               stage.scene.showTaskDetailLayer(1001);
           },
           nullptr,
           tapGot<TaskDetailLayer>(200,
                                   [](auto& s) -> engine::Node* {
                                       return s.getInfoLayer() != nullptr ? s.getInfoLayer()->getClaimButton() : nullptr;
                                   })},
          nullptr}},
        {"TaskLayer::list",
         {nullptr, "TaskLayerTest",
          reopening(190, openQuestList), nullptr}},
        {"TaskTableWidget::claim",
         {nullptr, "TaskLayerTest",
          // The reward of the sample's completed quest, claimed from the quest list.
          {openQuestList, nullptr, tapGot<TaskLayer>(190, firstQuestClaim)},
          nullptr}},
        {"TrainingSelectLayer::wait_",
         {nullptr, "TrainingSelectLayerTest",
          // The first kind of the barracks trained on its queue, made idle.
          {openBuilding(NewBuildingBarrackLayer::kTypeId),
           [](Stage& stage) {
               const std::shared_ptr<TrainingQueue> queue = GameUser::getInstance()->getDefaultTrainingQueue();
               ASSERT_NE(queue, nullptr);
               queue->setStatus(0);
               queue->setStartTime(0);
               queue->setEndTime(0);
               SampleAnswers::stillFrames(2);
               chooseFirstSoldier(stage);
           },
           tapFound([](Stage& stage) -> engine::Node* {
               TrainingSelectLayer* chooser = shownChooser(stage);
               return chooser != nullptr ? shownWidget(chooser->getRootWidget(), "Button_41") : nullptr;
           })},
          nullptr}},
        {"TroopQueueBar::wait_",
         {nullptr, "TroopQueueBarTest",
          // The sample's running training order cancelled from the barracks' bar.
          {openBuilding(NewBuildingBarrackLayer::kTypeId), nullptr,
           taps({tapFound([](Stage& stage) -> engine::Node* {
                     NewBuildingBarrackLayer* barracks = shownBarracks(stage);
                     if (barracks == nullptr) return nullptr;
                     return shownWidget(shownWidget(barracks->getQueueBarWidget(), "Panel_1"), "Button_4");
                 }),
                 acceptIfAsked})},
          nullptr}},
        {"UIManager::itemListWait",
         {nullptr, "UIManagerTest", {},
          "not a screen: no control of the system asks for the resource shop's item list through it"}},
        {"UpgradeBuildingShopItemsLayer::wait", {"UpgradeBuildingShopLayer", "ItemPurchaseLayerTest", {}, nullptr}},
        {"UserCommentTableViewLayer::loadingWait",
         {nullptr, "UserCommentLayerTest",
          // The own wall, opened from the own profile as its comments button opens it.
          [] {
              Tap wall = reopening(1620, [](Stage& stage) {
                  UserCommentLayer* comments = stage.scene.getUserCommentLayer();
                  ASSERT_NE(comments, nullptr);
                  comments->updateComments(GameUser::getInstance()->getId());
                  stage.scene.showUserCommentLayer();
              });
              wall.open = [](Stage& stage) {
                  NewLordInfoLayer* profile = stage.scene.getNewLordInfoLayer();
                  ASSERT_NE(profile, nullptr);
                  profile->updateLordInfo(GameUser::getInstance()->getId());
                  stage.scene.showNewLordInfoLayer();
              };
              return wall;
          }(),
          nullptr}},
        {"VipItemLayer::wait",
         {nullptr, "VipLayerTest",
          // The VIP point items, opened as the VIP screen opens them.
          reopening(1400,
                    [](Stage& stage) {
                        VipItemLayer* items = stage.scene.getVipItemLayer();
                        ASSERT_NE(items, nullptr);
                        items->changeViewFor(VipItemLayer::POINTS);
                        stage.scene.showVipItemLayer();
                    }),
          nullptr}},
        {"WorldCaptruedHeroWindowScrollLayer::wait_", {"common: captives", "CapturedHeroListTest", {}, nullptr}},
        // Each tile asked for has a wait of its own (TileAsk::wait).
        {"WorldWindowLayer::wait",
         {nullptr, "WorldWindowLayerTest", {},
          "its waits run over the world map, whose own streaming asks (\"sma\", \"nlbp\") go out with the "
          "same taps and time-outs: nothing-else-sent cannot hold"}},
        {"WriteUserCommentLayer::sendingWait",
         {nullptr, "WriteUserCommentLayerTest",
          {openRow("WriteUserCommentLayer"), nullptr, typedAndDone("Fair trade.")},
          nullptr}},
    };
}

// A name check of the creation form: its box taken by a tap, then the name
// typed afresh (a short name holds four letters at most) up to its last
// letter, which is typed on the keyboard: the name is checked. While it
// waits the box is taken again (a letter typed then would be checked once
// the wait ends, as a newer text is).
Tap nameCheck(engine::EditBox* (NewCreateAllianceScrollLayer::*box)() const, std::string start, std::string last) {
    const auto boxOf = [box](Stage& stage) -> engine::EditBox* {
        NewCreateAllianceScrollLayer* form = creationForm(stage);
        return form != nullptr ? (form->*box)() : nullptr;
    };
    const auto takeBox = [boxOf](Stage& stage) {
        engine::EditBox* field = boxOf(stage);
        ASSERT_NE(field, nullptr);
        tapNode(stage, field);
    };
    return {openCreationForm, takeBox,
            [boxOf, start, last](Stage& stage) {
                engine::EditBox* field = boxOf(stage);
                ASSERT_NE(field, nullptr);
                field->setText(start);
                ASSERT_TRUE(stage.view->typeText(last)) << "no entry holds the keyboard";
                SampleAnswers::stillFrames(2);
            },
            takeBox};
}

// The other waits of the classes that hold several.
std::map<std::string, Reach> otherWaits() {
    return {
        {"AllianceBlacklistSearchTableViewLayer::blocking",
         {nullptr, "AllianceBlacklistSearchTest", {},
          "its block goes on a row of a search's answer, a flow its suite drives"}},
        {"AllianceBlacklistTableViewLayer::removing",
         {nullptr, "AllianceBlacklistTest", {}, "its removal goes on a row of the blacklist, a flow its suite drives"}},
        {"AllianceManageInfoScrollLayer::rename",
         {nullptr, "AllianceManageInfoLayerTest", {},
          "the rename goes only once both name checks said yes, a flow its suite drives"}},
        {"AllianceManageTransferLayer::listWait",
         {nullptr, "AllianceManageTransferLayerTest",
          // The members the transfer offers, opened as the manage screen's entry opens them.
          reopening(AllianceManageTransferLayer::kTag,
                    [](Stage& stage) {
                        stage.scene.showAllianceManageTransferLayer();
                        auto* screen = dynamic_cast<AllianceManageTransferLayer*>(
                            stage.scene.getChildByTag(AllianceManageTransferLayer::kTag));
                        ASSERT_NE(screen, nullptr);
                        screen->updateMembers(AllianceDataManager::getInstance()->getAllianceId());
                    }),
          nullptr}},
        {"BuildingAcademyLayer::cancelWait",
         {nullptr, "AcademyTest",
          // The sample's running research cancelled from the academy once confirmed.
          {openBuilding(kAcademy), nullptr,
           taps({tapGot<NewBuildingLayer>(51,
                                          [](auto& s) -> engine::Node* {
                                              auto* academy = dynamic_cast<BuildingAcademyLayer*>(s.getChildLayer());
                                              if (academy == nullptr || academy->getQueueWidgets().empty()) return nullptr;
                                              return shownWidget(academy->getQueueWidgets().front(), "Button_4");
                                          }),
                 acceptIfAsked})},
          nullptr}},
        {"HeroInfoLayer::slotWait",
         {nullptr, "HeroScreensTest", {},
          "it starts on the place screen's equip or unequip of an owned piece, a flow its suite drives"}},
        {"ItemLayer::moveWait",
         {nullptr, "ItemLayerTest", {},
          "it starts on the random move item's confirmation, a flow its suite drives"}},
        {"LordSkillTreeLayer::resetWait",
         {nullptr, "LordSkillLayerTest", {}, "its reset goes on a tree with a skill learned, a flow its suite drives"}},
        {"MailAddLordTableViewLayer::membersWait",
         {nullptr, "MailAddLordLayerTest",
          // The recipient picker's alliance members, opened as its tab opens them.
          reopening(1080,
                    [](Stage& stage) {
                        MailAddLordLayer* picker = stage.scene.getMailAddLordLayer();
                        ASSERT_NE(picker, nullptr);
                        picker->updateLords(MailAddLordTableViewLayer::SHOW_MEMBERS);
                        stage.scene.showMailAddLordLayer();
                    }),
          nullptr}},
        {"MailOverviewBaseLayer::collectWait",
         {nullptr, "MailOverviewLayerTest", {},
          "its collect goes on mails with rewards checked in the list, a flow its suite drives"}},
        {"MailWriteLayer::nameWait",
         {nullptr, "MailWriteLayerTest", {}, "the recipient's name is checked on the keyboard's end, a flow its suite drives"}},
        {"NewAllianceCaravanLayer::sendWait",
         {nullptr, "CaravanScreenTest", {}, "its send goes once amounts are chosen on the sliders, a flow its suite drives"}},
        {"NewAllianceGiftLayer::cleanUpWait",
         {nullptr, "NewAllianceGiftLayerTest", {}, "its clean-up goes on claimed gifts, a flow its suite drives"}},
        {"NewAllianceGiftTableViewLayer::cleanUpWait",
         {nullptr, "NewAllianceGiftLayerTest", {}, "its clean-up goes on a claimed gift's row, a flow its suite drives"}},
        {"NewAllianceHelpLayer::helpAllWait",
         {nullptr, "NewAllianceHelpLayerTest",
          // The help of every request of the list at once.
          {openRow("NewAllianceHelpLayer"), nullptr,
           tapGot<NewAllianceHelpLayer>(NewAllianceHelpLayer::kTag,
                                        [](auto& s) -> engine::Node* { return s.getHelpAllButton(); })},
          nullptr}},
        {"NewAllianceInvitationTableViewLayer::decisionWait",
         {nullptr, "InvitationListTest", {},
          "its accept, refuse or cancel goes on a row of the applicants' or invited players' page, a flow its suite "
          "drives"}},
        {"NewAllianceInvitationTableViewLayer::inviteWait_",
         {nullptr, "InvitationListTest", {}, "its invitation goes on a row of a search's answer, a flow its suite drives"}},
        {"NewAllianceInvitationTableViewLayer::searchWait_",
         {nullptr, "InvitationListTest", {}, "its search goes on a typed name, a flow its suite drives"}},
        {"NewAllianceLayer::sloganWait_",
         {nullptr, "NewAllianceLayerTest", {}, "its slogan goes on the typed slogan's end, a flow its suite drives"}},
        {"NewAllianceListBaseLayer::requestWait_",
         {nullptr, "AllianceListRows", {}, "its join or application goes on a row's button of a list page its suite builds"}},
        {"NewAllianceMemberTableViewLayer::listWait",
         {nullptr, "NewAllianceMemberWindowsTest",
          // The own alliance's members, opened again from the alliance's home.
          [] {
              Tap members = reopening(NewAllianceMemberLayer::kTag, [](Stage& stage) {
                  NewAllianceMemberLayer* screen = stage.scene.getNewAllianceMemberLayer();
                  ASSERT_NE(screen, nullptr);
                  screen->updateMembers(AllianceDataManager::getInstance()->getAllianceId());
                  stage.scene.showNewAllianceMemberLayer();
                  sheetsLanded(stage);
              });
              members.open = [](Stage& stage) { stage.scene.showNewAllianceLayer(); };
              return members;
          }(),
          nullptr}},
        {"NewAllianceRackLayer::favoriteWait",
         {nullptr, "RackLayerTest", {}, "its list goes on the favourites' tab, a flow its suite drives"}},
        {"NewAllianceRackLayer::purchaseWait",
         {nullptr, "RackLayerTest", {}, "its purchase goes on an item's count chosen in its window, a flow its suite drives"}},
        {"NewAllianceRackLayer::stockWait",
         {nullptr, "RackLayerTest", {}, "its stock goes on an item's count chosen in its window by a leader, a flow its suite drives"}},
        {"NewAllianceWarDetailLayer::purchaseWait",
         {nullptr, "WarHallScreenTest", {}, "its purchase goes on a war's count chosen in its window, a flow its suite drives"}},
        {"NewAllianceWarDetailLayer::unlockWait",
         {nullptr, "WarHallScreenTest", {}, "its unlock goes on a locked war, a flow its suite drives"}},
        {"NewCreateAllianceScrollLayer::nameWait_",
         {nullptr, "CreateAllianceForm", nameCheck(&NewCreateAllianceScrollLayer::getNameBox, "Iron Wolve", "s"), nullptr}},
        {"NewCreateAllianceScrollLayer::shortNameWait_",
         {nullptr, "CreateAllianceForm", nameCheck(&NewCreateAllianceScrollLayer::getShortNameBox, "WL", "F"), nullptr}},
        {"NewJoinInvitationListLayer::cancelWait_",
         {nullptr, "ApplicationsTab", {}, "its withdrawal goes on a row of the player's applications, a flow its suite drives"}},
        {"NewJoinInvitationListLayer::joinWait_",
         {nullptr, "ApplicationsTab", {}, "its join goes on a row of the invitations, a flow its suite drives"}},
        {"NewJoinInvitationListLayer::refuseWait_",
         {nullptr, "ApplicationsTab", {}, "its refusal goes on a row of the invitations, a flow its suite drives"}},
        {"NewLordInfoLayer::lordInfoWait",
         {nullptr, "NewLordInfoLayerTest", reopening(1260, openOwnLord), nullptr}},
        {"PageScrollLayer::previousWait_",
         {nullptr, "PageScrollLayerTest", {},
          "a base of the paged lists with no screen of its own: no screen of the system derives from it"}},
        {"PageScrollLayer::refreshWait_",
         {nullptr, "PageScrollLayerTest", {},
          "a base of the paged lists with no screen of its own: no screen of the system derives from it"}},
        {"UserCommentTableViewLayer::deletingWait",
         {nullptr, "UserCommentLayerTest", {}, "its delete goes on a comment of the wall, a flow its suite drives"}},
        {"WriteUserCommentLayer::loadingWait", {"WriteUserCommentLayer", "WriteUserCommentLayerTest", {}, nullptr}},
    };
}

// Where the shared spinner goes on a tap or a flow of its host's own (an
// account window's steps, a chest's claim, a forge, a search) that no recipe
// here makes, the host's suite drives it to its answer, its refusal and its
// time-out.
constexpr const char* kSpinnerOnItsOwnFlow =
    "its spinner goes on a flow of its own that no recipe of the sweep makes: its suite drives its ends";

// The shared spinner on each kind of host that puts it on a node of its own.
std::map<std::string, Reach> spinnerHosts() {
    return {
        {"RequestingSprite on AccountController", {nullptr, "AccountControllerTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on AllianceManageProfileLayer", {nullptr, "AllianceProfileTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on AllianceManageQuitLayer", {nullptr, "AllianceManageLeaveTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on AllianceNewsTableViewLayer",
         {nullptr, "AllianceNewsTest", reopeningRow("AllianceNewsLayer", 1750), nullptr}},
        {"RequestingSprite on BoostTableViewWidget", {nullptr, "BoostLayerTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on BuildingCasinoLayer", {nullptr, "CasinoScreenTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on BuildingGoldStoreDepositLayer", {nullptr, "GoldStoreScreensTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on BuildingGoldStoreLayer", {nullptr, "GoldStoreScreensTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on CasinoChestWindows", {nullptr, "CasinoLotteryTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on CasinoLotteryLayer", {nullptr, "CasinoLotteryTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on ChatCommandWidget", {nullptr, "ChatCommandWidgetTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on CombineLayer", {nullptr, "BuildingIronSmithLayerTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on ConfirmPasswordWindow", {nullptr, "ConfirmPasswordWindowTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on CreateJUXAccountWindow", {nullptr, "CreateJUXAccountWindowTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on DeathHeroInfoLayer", {nullptr, "HeroScreensTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on EquipmentLayer", {nullptr, "SmithyInventoriesTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on FirstPurchaseWindowWidget", {nullptr, "FirstPurchaseWindowTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on GiftModeWindow", {nullptr, "GiftScreensTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on HeroHeadsLayer", {nullptr, "HeroHeadsTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on ItemMultipleChoiceWindow", {nullptr, "ChestWindowTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on JUXAccountLayer", {nullptr, "JUXAccountLayerTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on JUXAccountPinCodeLayer", {nullptr, "PinCodeLayerTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on LordManageWindowWidget", {nullptr, "LordManageWindowWidgetTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on MailCommandWidget", {nullptr, "MailDetailLayerTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on MarchQueueLayer", {"MarchQueueLayer", "MarchQueueLayerTest", {}, nullptr}},
        {"RequestingSprite on MenuBottomWidgetChat", {nullptr, "MenuBottomChatTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on MiniLoginWindow", {nullptr, "AccountWindowsTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on ModifyEmailLayer", {nullptr, "AccountSceneDefaultsTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on NewAllianceFlagConfirmLayer", {nullptr, "FlagEditor", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on NewAllianceInvitationTableViewLayer", {nullptr, "InvitationListTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on NewBuildingUpgradeLayer", {nullptr, "UpgradeLayerTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on NewEquipmentForgeLayer", {nullptr, "SmithyRecipesTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on NewEventAllianceMemberLayer", {"NewEventAllianceMemberLayer", "NewEventPersonalChallengeLayerTest", {}, nullptr}},
        {"RequestingSprite on NewEventEntranceLayer", {"NewEventEntranceLayer", "NewEventEntranceLayerTest", {}, nullptr}},
        {"RequestingSprite on NewEventLayer", {"NewEventLayer", "NewEventPersonalChallengeLayerTest", {}, nullptr}},
        {"RequestingSprite on NewJoinAllianceWindow", {nullptr, "NewJoinAllianceWindowTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on NewJoinAllianceWindowHelper", {nullptr, "NewJoinAllianceWindowTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on OnlinePrizeRegisterDialog", {nullptr, "OnlinePrizeGiftWidgetTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on OnlinePrizeRewardDialog", {nullptr, "NewMenuLayerSideTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on PinCodeFrequencyWindow", {nullptr, "PinCodeWindowsTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on ReviveHeroWindowWidget", {nullptr, "HeroScreensTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on ServerMapLayer", {nullptr, "ServerMapTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on SettingBlogLayer", {nullptr, "SettingScreensTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on SettingSearchLayer", {nullptr, "SettingSearchTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on SmithyRequests", {nullptr, "BuildingIronSmithLayerTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on TaskEntranceLayer", {nullptr, "TaskEntranceLayerTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on TickTaskListLayer", {nullptr, "TickTaskLayerTest", {}, kSpinnerOnItsOwnFlow}},
        {"RequestingSprite on VipLayer", {"VipLayer", "VipLayerTest", {}, nullptr}},
        {"RequestingSprite on WorldBattleLayer", {"WorldBattleLayer", "WorldBattleLayerTest", {}, nullptr}},
        {"RequestingSprite on WorldKingdomCityLayer", {"WorldKingdomCityLayer", "WorldKingdomCityWindowTest", {}, nullptr}},
        {"RequestingSprite on WorldKingdomTitleLayer", {"WorldKingdomTitleLayer", "KingdomCityScreensTest", {}, nullptr}},
    };
}

const std::map<std::string, Reach>& everyWait() {
    static const std::map<std::string, Reach> waits = [] {
        std::map<std::string, Reach> all = firstWaits();
        for (auto& entry : otherWaits()) all.insert(entry);
        for (auto& entry : spinnerHosts()) all.insert(entry);
        return all;
    }();
    return waits;
}

// The waits a source declares, read from its text: each wait member, as
// "<class>::<member>" of the outermost class that holds it, and, where the
// source puts the shared spinner on a node of its own, "RequestingSprite on
// <source>".
std::vector<std::string> waitsIn(const std::string& source, const std::string& stem) {
    static const std::regex comment(R"(//[^\n]*)");
    static const std::regex classHead(R"(\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^;{]*)?\{)");
    static const std::regex member(R"(\bRequestWait\s*>?\s+(\w+)\s*[{;=\[])");
    static const std::regex spinner(R"(\bRequestingSprite::add\w*\s*\()");
    const std::string text = std::regex_replace(source, comment, "");
    std::map<std::size_t, std::string> opens;
    std::map<std::size_t, std::string> members;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), classHead); it != std::sregex_iterator(); ++it) {
        opens[static_cast<std::size_t>(it->position() + it->length() - 1)] = (*it)[1];
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), member); it != std::sregex_iterator(); ++it) {
        members[static_cast<std::size_t>(it->position())] = (*it)[1];
    }
    std::vector<std::string> found;
    // The classes open at a point, outermost first, with the depth of their brace.
    std::vector<std::pair<std::string, int>> classes;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto held = members.find(i);
        if (held != members.end() && !classes.empty()) found.push_back(classes.front().first + "::" + held->second);
        if (text[i] == '{') {
            ++depth;
            const auto opened = opens.find(i);
            if (opened != opens.end()) classes.emplace_back(opened->second, depth);
        } else if (text[i] == '}') {
            if (!classes.empty() && classes.back().second == depth) classes.pop_back();
            --depth;
        }
    }
    if (stem != "RequestingSprite" && std::regex_search(text, spinner)) found.push_back("RequestingSprite on " + stem);
    return found;
}

std::filesystem::path classesDir() { return std::filesystem::path(KC_TEST_FIXTURES) / ".." / ".." / ".." / "Classes"; }

std::string readSource(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every wait of the system, found by reading its sources.
std::set<std::string> waitsOfTheSystem() {
    namespace fs = std::filesystem;
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(classesDir())) {
        if (!entry.is_regular_file()) continue;
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        for (const std::string& wait : waitsIn(readSource(entry.path()), entry.path().stem().string())) {
            found.insert(wait);
        }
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
    const std::set<std::string> waiting = waitsOfTheSystem();
    ASSERT_FALSE(waiting.empty());
    for (const std::string& name : waiting) {
        SCOPED_TRACE(name);
        const auto reach = everyWait().find(name);
        ASSERT_NE(reach, everyWait().end()) << name << " waits and has no row in the table";
        if (reach->second.row != nullptr) {
            const bool listed = std::any_of(rows().begin(), rows().end(),
                                            [&reach](const Row& row) { return row.name == reach->second.row; });
            EXPECT_TRUE(listed) << reach->second.row << " is no row of the shared table";
        }
        if (reach->second.suite != nullptr) { EXPECT_TRUE(hasSuite(reach->second.suite)) << reach->second.suite; }
        EXPECT_TRUE(reach->second.row != nullptr || reach->second.suite != nullptr);
        // Reached by the sweep, or with the reason it cannot be.
        EXPECT_TRUE(reach->second.row != nullptr || reach->second.tap.tap || reach->second.why != nullptr);
        if (reach->second.tap.tap) { EXPECT_TRUE(reach->second.tap.open); }
    }
    // The table names no wait that is gone.
    for (const auto& entry : everyWait()) EXPECT_EQ(waiting.count(entry.first), 1u) << entry.first;
}

// A wait added to a source is found by its text, and has no row until one is written.
TEST(WaitTableTest, AWaitAddedWithoutARowIsFoundAndHasNone) {
    const std::string added = R"(
class DrillYardLayer : public BaseLayer {
public:
    // RequestWait commentWait;  (a comment declares nothing)
    struct Lane {
        std::unique_ptr<RequestWait> laneWait;
    };
private:
    RequestWait drillWait{RequestWait::Spinner::Centred};
};
class DrillYardRow;
void DrillYardLayer::onDrill(engine::Widget* button) {
    RequestingSprite::addRequestingSprite(button, "ui_drill_ok", "", "", "", "", nullptr);
}
)";
    const std::vector<std::string> expected{"DrillYardLayer::laneWait", "DrillYardLayer::drillWait",
                                            "RequestingSprite on DrillYardLayer"};
    EXPECT_EQ(waitsIn(added, "DrillYardLayer"), expected);
    for (const std::string& name : expected) EXPECT_EQ(everyWait().count(name), 0u) << name;
    // A header of the system is read the same way: each of its waits has its row.
    const std::vector<std::string> rack =
        waitsIn(readSource(classesDir() / "View" / "NewAlliance" / "Shop" / "NewAllianceRackLayer.h"), "NewAllianceRackLayer");
    EXPECT_EQ(rack.size(), 4u);
    for (const std::string& name : rack) EXPECT_EQ(everyWait().count(name), 1u) << name;
}

// ---- The waits a tap starts.

std::vector<std::string> tappedWaits() {
    std::vector<std::string> names;
    for (const auto& entry : everyWait()) {
        if (entry.second.tap.tap) names.push_back(entry.first);
    }
    return names;
}

const std::vector<std::string>& tappedWaitsOnce() {
    static const std::vector<std::string> names = tappedWaits();
    return names;
}

// Tapped waits whose sweep takes no earlier tap, with why.
const std::map<std::string, std::string>& withoutAnEarlierTap() {
    static const std::map<std::string, std::string> waits = {
        {"ChangeNameLayer::wait",
         "each tap types one more letter: after an earlier tap the name is at its longest and the last tap checks "
         "nothing"},
        {"MailOverviewTableViewBaseLayer::moreWait",
         "a page request of the opening still awaits its answer (the login's page answer came before it), so a "
         "refusal naming nothing answers it: its own refusals name its page"},
    };
    return waits;
}

class TapWaitSweepTest : public WaitSweepTest {
protected:
    void SetUp() override {
        WaitSweepTest::SetUp();
        // The loading screen makes every manager, and with it the handlers of
        // the answers, before the player meets a screen.
        AllianceManager::getInstance();
        BattleManager::getInstance();
        BuildingManager::getInstance();
        EventManager::getInstance();
        EquipmentManager::getInstance();
        MailManager::getInstance();
        RankManager::getInstance();
        UserManager::getInstance();
        VipManager::getInstance();
    }

    // Commands sent by the tap, once each.
    std::vector<std::string> tapped(const Tap& recipe, Stage& stage) { return tapped(recipe.tap, stage); }

    // Commands sent by the tap while it waits, once each.
    std::vector<std::string> tappedAgain(const Tap& recipe, Stage& stage) {
        return tapped(recipe.again ? recipe.again : recipe.tap, stage);
    }

    // Opens what the tap stands on, its opening's requests answered as the
    // sample answers them, and prepares it; the waits then running.
    std::size_t openForTap(const Tap& recipe, Stage& stage) {
        SampleAnswers::stillFrames(every_screen::kSettleFrames);
        const std::size_t mark = transport.sent().size();
        recipe.open(stage);
        if (HasFatalFailure()) return 0;
        SampleAnswers::stillFrames(2);
        sample.answerFrom(transport, mark);
        if (recipe.prepare) recipe.prepare(stage);
        SampleAnswers::stillFrames(2);
        return every_screen::waitsRunning(*scene);
    }

    // The case's wait opened for its tap: its name, its recipe, the stage, the
    // scene's children before and the waits running once it is open.
    struct Opening {
        const std::string& name;
        const Tap& recipe;
        Stage stage;
        std::set<int> tags;
        std::size_t idle;
    };
    Opening openTapped() {
        const std::string& name = tappedWaitsOnce()[GetParam()];
        const Tap& recipe = everyWait().at(name).tap;
        Opening opening{name, recipe, Stage{*scene, sample, view}, every_screen::sceneTags(*scene), 0};
        opening.idle = openForTap(recipe, opening.stage);
        return opening;
    }

    std::vector<std::string> tapped(const std::function<void(Stage&)>& tap, Stage& stage) {
        const std::size_t mark = transport.sent().size();
        tap(stage);
        SampleAnswers::stillFrames(1);
        return commandsFrom(transport, mark);
    }
};

std::string tappedCaseName(const ::testing::TestParamInfo<std::size_t>& info) {
    return every_screen::caseNameOf(tappedWaitsOnce()[info.param]);
}

TEST_P(TapWaitSweepTest, EndsOnItsOwnRefusalStandsOnAnothersAndTimesOut) {
    Opening opening = openTapped();
    auto& [name, recipe, stage, tags, idle] = opening;
    ASSERT_FALSE(HasFatalFailure());

    // An earlier tap whose requests go unanswered and whose wait is gone at its time-out.
    std::size_t mark = transport.sent().size();
    std::vector<SFSExtensionRequest> earlier;
    const auto noEarlier = withoutAnEarlierTap().find(name);
    if (noEarlier == withoutAnEarlierTap().end()) {
        tapped(recipe, stage);
        earlier = requestsFrom(transport, mark);
        engine::Clock::advance(RequestWait::kTimeoutMs);
        SampleAnswers::stillFrames(1);
    } else {
        std::cout << "no earlier tap: " << name << ": " << noEarlier->second << "\n";
    }

    mark = transport.sent().size();
    const std::vector<std::string> sent = tapped(recipe, stage);
    const std::vector<SFSExtensionRequest> requests = requestsFrom(transport, mark);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sent, std::vector<std::string>{}) << name << ": the tap sent nothing";
    const std::size_t waiting = every_screen::waitsRunning(*scene);
    std::cout << "waits: " << name << " sends " << joined(sent) << (waiting > idle ? ", waits" : ", shows no wait")
              << "\n";
    // While it waits a tap sends nothing.
    EXPECT_EQ(tappedAgain(recipe, stage), std::vector<std::string>{}) << name << ": a tap while it waits";

    // Another request's refusal: the wait stands, and the tap still sends nothing.
    for (const char* other : kOtherRequests) {
        if (std::find(sent.begin(), sent.end(), other) != sent.end()) continue;
        refuse(other);
        SampleAnswers::stillFrames(1);
        break;
    }
    EXPECT_EQ(every_screen::waitsRunning(*scene), waiting) << name << ": another request's refusal";
    EXPECT_EQ(tappedAgain(recipe, stage), std::vector<std::string>{}) << name << ": a tap after another's refusal";
    // Another command of its family refused: the wait stands.
    const std::string sibling = anotherOfTheFamily(sent);
    refuse(sibling);
    SampleAnswers::stillFrames(1);
    EXPECT_EQ(every_screen::waitsRunning(*scene), waiting) << name << ": the refusal of " << sibling;
    // The earlier tap's requests refused, naming nothing: they answer those
    // requests, sent first; the wait stands and the tap still sends nothing.
    for (const SFSExtensionRequest& request : earlier) refuse(request.getCommand());
    SampleAnswers::stillFrames(1);
    EXPECT_EQ(every_screen::waitsRunning(*scene), waiting) << name << ": an earlier request's refusal";
    EXPECT_EQ(tappedAgain(recipe, stage), std::vector<std::string>{}) << name << ": a tap after an earlier's refusal";

    // The same commands refused for other requests: a wait that tells the
    // requests apart stands; one that cannot has ended as on its own.
    mark = transport.sent().size();
    for (const SFSExtensionRequest& request : requests) refuseForAnother(request);
    SampleAnswers::stillFrames(1);
    if (waiting > idle && every_screen::waitsRunning(*scene) == waiting) std::cout << "tells apart: " << name << "\n";
    if (toldApart().count(name) != 0) {
        EXPECT_EQ(every_screen::waitsRunning(*scene), waiting) << name << ": another request's refusal";
    }

    // Its own refusal, one a request: ended within a frame, nothing more sent, the tap taken again.
    for (const SFSExtensionRequest& request : requests) {
        if (name == "MailOverviewTableViewBaseLayer::moreWait") {
            refuseNaming(request);
        } else {
            refuse(request.getCommand());
        }
    }
    SampleAnswers::stillFrames(1);
    EXPECT_LE(every_screen::waitsRunning(*scene), idle) << name << ": its own refusal";
    EXPECT_EQ(commandsFrom(transport, mark), std::vector<std::string>{}) << name << ": sent after the refusal";
    EXPECT_EQ(sorted(tapped(recipe, stage)), sorted(sent)) << name << ": a tap after its refusal";

    // Silence: the time-out on the client's clock, with no frame time between.
    engine::Clock::advance(RequestWait::kTimeoutMs);
    SampleAnswers::stillFrames(1);
    EXPECT_LE(every_screen::waitsRunning(*scene), idle) << name << ": its time-out";
    EXPECT_EQ(sorted(tapped(recipe, stage)), sorted(sent)) << name << ": a tap after its time-out";
    engine::Clock::advance(RequestWait::kTimeoutMs);
    SampleAnswers::stillFrames(1);
    every_screen::closeAll(*scene, tags);
}

// The connection ends while the tap's requests are out, before their answer:
// the wait ends with it within a frame, as at its time-out, and on the next
// connection the same tap sends the same again.
TEST_P(TapWaitSweepTest, EndsWithItsConnectionAndTakesTheTapAgain) {
    Opening opening = openTapped();
    auto& [name, recipe, stage, tags, idle] = opening;
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> sent = tapped(recipe, stage);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(sent, std::vector<std::string>{}) << name << ": the tap sent nothing";
    EXPECT_EQ(tappedAgain(recipe, stage), std::vector<std::string>{}) << name << ": a tap while it waits";

    transport.report(SFS_INTERNAL_CONNECT_LOST, false);
    SampleAnswers::stillFrames(1);
    EXPECT_LE(every_screen::waitsRunning(*scene), idle) << name << ": the connection's end";
    // The next connection, logged in: the tap goes again.
    transport.connected = true;
    transport.user = true;
    EXPECT_EQ(sorted(tapped(recipe, stage)), sorted(sent)) << name << ": a tap after the connection's end";
    engine::Clock::advance(RequestWait::kTimeoutMs);
    SampleAnswers::stillFrames(1);
    every_screen::closeAll(*scene, tags);
}

INSTANTIATE_TEST_SUITE_P(EveryTap, TapWaitSweepTest, ::testing::Range<std::size_t>(0, tappedWaitsOnce().size()),
                         tappedCaseName);

// ---- Malformed answers.

// An answer of the wrong shape to a request a wait stands for is refused by
// its handler: the wait ends within a frame, as on the request's refusal.
struct Malformed {
    const char* wait;
    const char* code;
    engine::ValueMap params;
};

const std::vector<Malformed>& malformedAnswers() {
    static const std::vector<Malformed> cases = {
        {"AllianceManageTransferMemberList::transferWait", "eatl", {{"alliance_info", engine::Value("~")}}},
        {"AllianceManageInfoScrollLayer::check", "ecan", {}},
        {"NewCreateAllianceScrollLayer::nameWait_", "ecan", {{"legal", engine::Value("~")}}},
        {"NewCreateAllianceScrollLayer::shortNameWait_", "ecasn", {}},
        {"NewAllianceHelpTableViewLayer::helpWait", "edah", {{"contribution", engine::Value(150)}}},
        {"NewAllianceHelpLayer::helpAllWait", "edah", {{"list", engine::Value(engine::ValueMap{})}}},
    };
    return cases;
}

class MalformedAnswerWaitTest : public TapWaitSweepTest {};

TEST_P(MalformedAnswerWaitTest, EndsItsWaitWithinAFrame) {
    const Malformed& c = malformedAnswers()[GetParam()];
    const Tap& recipe = everyWait().at(c.wait).tap;
    ASSERT_TRUE(recipe.tap) << c.wait << " has no tap";
    Stage stage{*scene, sample, view};
    const std::set<int> tags = every_screen::sceneTags(*scene);
    const std::size_t idle = openForTap(recipe, stage);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> sent = tapped(recipe, stage);
    ASSERT_NE(sent, std::vector<std::string>{}) << c.wait << ": the tap sent nothing";
    // While it waits the tap sends nothing; once it ended the tap goes again.
    ASSERT_EQ(tappedAgain(recipe, stage), std::vector<std::string>{}) << c.wait << ": a tap while it waits";
    answer(c.code, c.params);
    SampleAnswers::stillFrames(1);
    EXPECT_LE(every_screen::waitsRunning(*scene), idle) << c.wait << ": the malformed answer";
    EXPECT_EQ(sorted(tapped(recipe, stage)), sorted(sent)) << c.wait << ": a tap after the malformed answer";
    engine::Clock::advance(RequestWait::kTimeoutMs);
    SampleAnswers::stillFrames(1);
    every_screen::closeAll(*scene, tags);
}

INSTANTIATE_TEST_SUITE_P(EachHandler, MalformedAnswerWaitTest,
                         ::testing::Range<std::size_t>(0, malformedAnswers().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return every_screen::caseNameOf(malformedAnswers()[info.param].wait);
                         });

}  // namespace
