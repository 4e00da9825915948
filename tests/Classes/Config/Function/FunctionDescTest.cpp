/*
 * Checks the function gates that pushed rows open or close. addFunctionDesc stores a record by its
 * id in a static map, and isOpen reads the latest one, so the order of pushes decides the answer.
 * No table is loaded here.
 */
#include <gtest/gtest.h>

#include "Config/Function/FunctionDesc.h"

namespace {
// Each test starts on an engine reset, which empties what the server sent.
class FunctionDescTest : public ::testing::Test {};
}  // namespace

// An unknown gate has no record, yet isOpen may be asked about it and answers false.
TEST_F(FunctionDescTest, GateIsClosedUntilPushedOpen) {
    EXPECT_FALSE(FunctionDesc::isOpen(FunctionDesc::SECOND_BUILD_QUEUE));
    EXPECT_EQ(FunctionDesc::getFunctionDesc(FunctionDesc::SECOND_BUILD_QUEUE), nullptr);
}

// A nonzero number opens the gate, negative ones included. The cases push the same id in turn, so
// each must override the one before.
TEST_F(FunctionDescTest, LatestPushDecides) {
    const struct {
        engine::Value open;
        bool isOpen;
    } cases[] = {{1, true}, {0, false}, {2, true}, {-1, true}, {"1", true}, {engine::Value(), false}};
    for (const auto& c : cases) {
        engine::ValueMap row = {{"id", "second_build_queue"}, {"release_date", int64_t{1700000000000}},
                                {"version", "1.0.5"}};
        // The null case leaves the key out altogether. It follows an open push, so a closed gate
        // shows that the old value is not carried over.
        if (!c.open.isNull()) row["open"] = c.open;
        FunctionDesc::addFunctionDesc(row);
        EXPECT_EQ(FunctionDesc::isOpen("second_build_queue"), c.isOpen) << c.open.asString();
    }
    const auto gate = FunctionDesc::getFunctionDesc("second_build_queue");
    EXPECT_EQ(gate->getReleaseDate(), 1700000000000);
    EXPECT_EQ(gate->getVersion(), "1.0.5");
}

TEST_F(FunctionDescTest, PushOfAnotherGateLeavesThisOneAndMissingIdIsTheEmptyName) {
    FunctionDesc::addFunctionDesc({{"id", "second_build_queue"}, {"open", 1}});
    FunctionDesc::addFunctionDesc({{"id", "second_research_queue"}, {"open", 0}});
    FunctionDesc::addFunctionDesc({{"open", 1}});
    EXPECT_TRUE(FunctionDesc::isOpen("second_build_queue"));
    EXPECT_FALSE(FunctionDesc::isOpen("second_research_queue"));
    EXPECT_TRUE(FunctionDesc::isOpen(""));
    EXPECT_EQ(FunctionDesc::getFunctionDescs().size(), 3u);
}
