// Every screen and window of the shared table that asks the server for
// something on opening, over the sample account, with its requests refused
// or never answered instead of answered: each wait it shows ends within a
// frame on the refusal of its own request and sends nothing more, stands on
// the refusal of another request, and ends at its time-out on the client's
// clock when no answer comes. One case per row of the table (EveryScreen.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <set>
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

const std::vector<Row>& rows() {
    static const std::vector<Row> table = every_screen::everyRow();
    return table;
}

// Rows whose wait stands on a refusal, as their own rule says: it ends only
// on its answer or its time-out.
const std::map<std::string, std::string>& refusalStands() {
    static const std::map<std::string, std::string> rows = {
        {"VipLayer", "the VIP screen ends its wait only on its answer or its time-out"},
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
        LanguageConfig::getInstance()->loadPath(village_test::assetsFolder() + "/language/loading-en.properties");
        LanguageConfig::getInstance()->loadPath(village_test::assetsFolder() + "/language/en.properties");
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/ui-8888-0.plist",
                                                                        "plist/ui-8888-0.pvr.ccz");
        std::string error;
        ASSERT_TRUE(sample.load(village_test::assetsFolder() + "/server/scenario.json", error)) << error;
        SampleAnswers::stillFrames(2);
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
    std::string name;
    for (char c : rows()[info.param].name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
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

}  // namespace
