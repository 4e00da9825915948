/*
 * Pins what a request holds after construction: its own copy of the parameters, a flag that
 * defaults to false, and a time taken from the manual clock.
 */
#include <gtest/gtest.h>

#include "Plugin/SFSExtensionRequest.h"
#include "core/Clock.h"

TEST(SFSExtensionRequestTest, CopiesItsArgumentsAndStampsTheClientTime) {
    engine::Clock::useManualClock(1700000000123);
    engine::ValueMap params{{"id", 7}, {"name", "keep"}};
    SFSExtensionRequest request("rb", params);
    params["id"] = 8;  // the caller's map is not referenced

    EXPECT_EQ(request.getCommand(), "rb");
    EXPECT_FALSE(request.getAsync());
    EXPECT_EQ(request.getParams().at("id").asInt(), 7);
    EXPECT_EQ(request.getParams().size(), 2u);
    EXPECT_EQ(request.getTime(), 1700000000123);
}

TEST(SFSExtensionRequestTest, RequestsOfOneMillisecondShareTheirTime) {
    engine::Clock::useManualClock(5000);
    SFSExtensionRequest first("rf", engine::ValueMap(), true);
    // Leaves out the third argument; the clock still stands at 5000, so both requests carry the
    // same time.
    SFSExtensionRequest second("rf", engine::ValueMap());
    EXPECT_TRUE(first.getAsync());
    EXPECT_TRUE(first.getParams().empty());
    EXPECT_EQ(first.getTime(), second.getTime());
}
