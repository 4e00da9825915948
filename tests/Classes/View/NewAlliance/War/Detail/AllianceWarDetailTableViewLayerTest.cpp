// The war detail table: the rows' codes of an attack (the places in order, a
// taken place by its holder's march or as held) and of a defence (the member
// marches, then free places up to "max_num_1"); the member-march wait ends on
// the answer, its error answer or 30 s; the unlock of any locked row goes to
// the war's first locked place; a speed-up keeps one queue that follows the
// march's times.
#include <gtest/gtest.h>

#include "../../../../../Classes/Config/TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Data/Queue/IQueue.h"
#include "View/Common/BoostLayer.h"
#include "View/Widget/Alliance/AllianceWarSlotWidget.h"
#include "WarDetailStage.h"

namespace war_detail_test {
namespace {

constexpr int32_t kHeld = AllianceWarSlotWidget::HELD_SLOT;
constexpr int32_t kEmpty = AllianceWarSlotWidget::EMPTY_SLOT;
constexpr int32_t kLocked = AllianceWarSlotWidget::LOCKED_SLOT;
constexpr int32_t kOpen = AllianceWarSlotWidget::UNLOCKED_SLOT;

class WarDetailTableTest : public WarDetailStage {
protected:
    // The constants table with "max_num_1" at k9 (its ninth value), or without the row.
    static void slotLimit(const char* k9) {
        TableDatabaseFile file;
        const std::string row = k9 == nullptr ? "<row id=\"other\" k1=\"1\"/>"
                                              : std::string("<row id=\"max_num_1\" k1=\"0\" k2=\"0\" k3=\"0\" k4=\"0\" "
                                                            "k5=\"0\" k6=\"0\" k7=\"0\" k8=\"0\" k9=\"") +
                                                    k9 + "\"/>";
        ASSERT_TRUE(file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><database><table name=\"data_config\">" + row +
                               "</table></database>"));
        ConfigController::getInstance()->loadConfig();
    }
    AllianceWarDetailTableViewLayer* openTable() {
        NewAllianceWarDetailLayer* detail = openDetail();
        return detail != nullptr ? detail->getTable() : nullptr;
    }
};

TEST_F(WarDetailTableTest, AnAttackListsItsPlacesInOrder) {
    storeWar(warMap(kWar, true,
                    {locked(), open(), open(), taken("lord-5", "Five"), taken("lord-6", "Six"), locked()}));
    AllianceWarDetailTableViewLayer* table = openTable();
    ASSERT_NE(table, nullptr);
    answerMarches({march(41, "lord-5"), march(42, "lord-9")});
    // lord-6 holds a place without a loaded march: a held place.
    EXPECT_EQ(table->getSlotCodes(), (std::vector<int32_t>{kLocked, kOpen, kOpen, 41, kHeld, kLocked}));
    EXPECT_EQ(table->getOpenFlags(), std::vector<bool>(6, false));
    EXPECT_EQ(table->getRowHeights(), std::vector<float>(6, 90.0f));
    EXPECT_EQ(table->getFirstLockedSlotIndex(), 0);
}

// One case per test: the constants table is read once per test.
struct DefenceCase {
    const char* what;
    const char* limit;
    std::vector<int32_t> codes;
};

class WarDetailDefenceTest : public WarDetailTableTest, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(WarDetailDefenceTest, ADefenceListsItsMarchesThenFreePlacesUpToTheLimit) {
    const DefenceCase& c = GetParam();
    slotLimit(c.limit);
    storeWar(warMap(kWar, false, {}));
    AllianceWarDetailTableViewLayer* table = openTable();
    ASSERT_NE(table, nullptr);
    answerMarches({march(41, "lord-5"), march(42, "lord-6")});
    EXPECT_EQ(table->getSlotCodes(), c.codes) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Limits, WarDetailDefenceTest,
                         ::testing::Values(DefenceCase{"limit 5", "5", {41, 42, kEmpty, kEmpty, kEmpty}},
                                           DefenceCase{"limit below the marches", "1", {41, 42}},
                                           DefenceCase{"no limit row", nullptr, {41, 42}}));

TEST_F(WarDetailTableTest, TheMarchWaitEndsOnItsAnswerAnErrorOr30Seconds) {
    struct Case {
        const char* what;
        int how;  // 0 answer, 1 error answer, 2 time-out
    };
    const Case cases[] = {{"answer", 0}, {"error answer", 1}, {"30 s", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeWar(warMap(kWar, true, {open()}));
        AllianceWarDetailTableViewLayer* table = openTable();
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->isWaiting());
        ASSERT_NE(table->getSpinner(), nullptr);
        ASSERT_NE(table->getMask(), nullptr);
        EXPECT_TRUE(table->getMask()->isVisible());
        const float angle = table->getSpinner()->getRotation();
        frames(3);
        // The table's spinner stands still.
        EXPECT_EQ(table->getSpinner()->getRotation(), angle);
        if (c.how == 0) {
            answerMarches({});
        } else if (c.how == 1) {
            refuseMarches();
        } else {
            engine::Clock::advance(29 * 1000);
            frames(1);
            EXPECT_TRUE(table->isWaiting());
            timeOut();
        }
        EXPECT_FALSE(table->isWaiting());
        EXPECT_EQ(table->getSpinner(), nullptr);
        EXPECT_FALSE(table->getMask()->isVisible());
        scene->closeNewAllianceWarDetailLayer();
        frames(3);
    }
}

TEST_F(WarDetailTableTest, AnOpenPlacesJoinTapJoinsTheRallyUntilItSetsOff) {
    struct Case {
        const char* what;
        int type;
        bool joins;
    };
    const Case cases[] = {{"gathering", 2, true}, {"set off", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeWar(warMap(kWar, true, {open()}, c.type));
        AllianceWarDetailTableViewLayer* table = openTable();
        ASSERT_NE(table, nullptr);
        answerMarches({});
        auto* row = dynamic_cast<AllianceWarSlotWidget*>(table->getVisibleItems().at(0));
        ASSERT_NE(row, nullptr);
        // Joining checks the rally first; each refusal it meets is said aloud.
        int refusals = 0;
        count("ui_error_message", &refusals);
        alerts.clear();
        tap(row->getRoot(), "Button_35");
        EXPECT_EQ(refusals + static_cast<int>(alerts.size()) > 0, c.joins);
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        scene->closeNewAllianceWarDetailLayer();
        frames(3);
    }
}

TEST_F(WarDetailTableTest, UnlockingAnyLockedRowOffersTheFirstLockedPlace) {
    storeWar(warMap(kWar, true, {open(), open(), open(), locked(), locked()}));
    own(5);
    AllianceWarDetailTableViewLayer* table = openTable();
    ASSERT_NE(table, nullptr);
    answerMarches({});
    ASSERT_FALSE(table->getVisibleItems().empty());
    auto* anyRow = dynamic_cast<AllianceWarSlotWidget*>(table->getVisibleItems().begin()->second);
    ASSERT_NE(anyRow, nullptr);
    table->onUnlockSlotClicked(anyRow);
    NewAllianceWarDetailLayer* detail = detailOnScreen();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getSlotNumber(), 4);
    ASSERT_NE(detail->getWindow(), nullptr);
    EXPECT_TRUE(detail->getWindow()->isVisible());
}

TEST_F(WarDetailTableTest, ASpeedUpKeepsOneQueueThatFollowsTheMarch) {
    storeWar(warMap(kWar, true, {taken("lord-5", "Five")}));
    AllianceWarDetailTableViewLayer* table = openTable();
    ASSERT_NE(table, nullptr);
    answerMarches({march(41, "lord-5", 901)});
    table->onBoostClicked(41);
    const std::shared_ptr<IQueue> queue = table->getBoostQueue();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->getId(), 901);
    EXPECT_EQ(queue->getUID(), "lord-5");
    ASSERT_NE(screenAt(1540), nullptr);

    // The march is answered again with later times: the same queue follows.
    engine::ValueMap later = march(41, "lord-5", 901).asValueMap();
    later["starttime"] = static_cast<double>(now() + 1000);
    const int64_t end = now() + 90000;
    later["endtime"] = static_cast<double>(end);
    answerMarches({engine::Value(later)});
    EXPECT_EQ(table->getBoostQueue(), queue);
    EXPECT_EQ(queue->getEndTime(), end);
    table->onBoostClicked(41);
    EXPECT_EQ(table->getBoostQueue(), queue);
    // A march not loaded opens nothing.
    table->onBoostClicked(77);
    EXPECT_EQ(table->getBoostQueue(), queue);
}

}  // namespace
}  // namespace war_detail_test
