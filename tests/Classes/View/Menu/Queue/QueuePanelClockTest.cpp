// The queue panel when the device's date moves: the queues run on the
// server's clock, which the steady reading carries from the last stamped
// answer, so a date set a day forward finishes nothing early and a date set a
// day back finishes nothing late.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Constants/CommonUtils.h"
#include "Logic/User/UserManager.h"
#include "QueuePanelStage.h"
#include "ui/Text.h"

namespace {

constexpr int64_t kMinute = 60000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
class QueuePanelClockTest : public QueuePanelStage {
protected:
    // The server's clock at the stamped answer: ahead of the device's by 7 s.
    static constexpr int64_t kServer = kNow + 7000;

    void SetUp() override {
        QueuePanelStage::SetUp();
        // Its push "pmui" carries the server's time.
        UserManager::getInstance();
        stampedAt_ = engine::Clock::steadyMillis();
        deliver("pmui", {{"timestamp", std::to_string(kServer)}});
    }
    // The server's time by the steady time since its stamp.
    int64_t serverTime() const { return kServer + engine::Clock::steadyMillis() - stampedAt_; }

    // The countdown of each shown row.
    std::map<std::string, std::string> countdowns() const {
        std::map<std::string, std::string> shown;
        for (const auto& row : panel_->getQueueWidgets()) {
            engine::Text* time = ui_get_child_text(row.second, "Label_time1");
            if (time != nullptr && time->isVisible()) shown[row.first] = time->getString();
        }
        return shown;
    }
    // The device's date moved by the shift; no time passes.
    static void moveDate(int64_t shift) { engine::Clock::setMillis(client_timestamp() + shift); }

    int64_t stampedAt_ = 0;
};

const char* const kCompletions[] = {"bc", "rc", "stc", "src"};

TEST_F(QueuePanelClockTest, AQueueAnHourAwayIsNeitherFinishedNorAskedForWhenTheDateMovesADay) {
    ASSERT_NEAR(now(), kServer, 100);
    addBuilding(3, 101800, 1, 2);
    const int64_t end = kServer + kHour;
    const auto building = addBuildingQueue(11, 3, 1, kServer - kMinute, end);
    const auto research = addResearchQueue(21, 20001, 1, kServer - kMinute, end);
    const auto training = addTrainingQueue(41, 1, kServer - kMinute, end);
    const auto healing = setHospitalQueue(51, 1, kServer - kMinute, end);
    addPanel();
    frames(6);
    ASSERT_EQ(countdowns().size(), 4u);
    for (const int64_t shift : {kDay, -2 * kDay, kDay}) {
        SCOPED_TRACE(shift);
        const std::map<std::string, std::string> before = countdowns();
        moveDate(shift);
        frames(1);
        EXPECT_EQ(countdowns(), before);
        frames(60 * 5);
        for (const char* code : kCompletions) EXPECT_TRUE(sent(code).empty()) << code;
        for (const int status : {building->getStatus(), research->getStatus(), training->getStatus(),
                                 healing->getStatus()}) {
            EXPECT_EQ(status, 1);
        }
        EXPECT_EQ(countdowns().size(), 4u);
    }
    EXPECT_EQ(errors_, 0);
}

TEST_F(QueuePanelClockTest, ATrainingAndAHealingEndOnTheSteadyTimeAfterTheDateGoesADayBack) {
    addTrainingQueue(41, 1, kServer - kMinute, kServer + 30 * kMinute);
    setHospitalQueue(51, 1, kServer - kMinute, kServer + 40 * kMinute);
    addPanel();
    frames(2);
    moveDate(-kDay);
    const struct {
        const char* code;
        int64_t end;
    } cases[] = {{"stc", kServer + 30 * kMinute}, {"src", kServer + 40 * kMinute}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Time passes to two seconds before the end: not yet.
        engine::Clock::advance(c.end - serverTime() - 2000);
        frames(60);
        EXPECT_TRUE(sent(c.code).empty());
        frames(60 * 2);
        ASSERT_EQ(sent(c.code).size(), 1u);
        EXPECT_EQ(sent(c.code)[0].at("queueid").asInt(), c.code == std::string("stc") ? 41 : 51);
    }
    EXPECT_EQ(errors_, 0);
}

}  // namespace
