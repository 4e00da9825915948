#include "base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"

using engine::Log;

// The stderr sink ends each line once: a format that ends in "\n" itself is
// not followed by a blank line.
TEST(Log, StderrEndsEachLineOnce) {
    struct Case {
        const char* format;
        bool error;
        const char* printed;
    };
    const Case cases[] = {
        {"GetParseError: %s\n", true, "error: GetParseError: Invalid value.\n"},
        {"GetParseError: %s", true, "error: GetParseError: Invalid value.\n"},
        {"plain %s", false, "plain Invalid value.\n"},
        // A blank line the format asks for on purpose stays.
        {"%s\n\n", false, "Invalid value.\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        testing::internal::CaptureStderr();
        if (c.error) {
            Log::error(c.format, "Invalid value.");
        } else {
            Log::info(c.format, "Invalid value.");
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
    }
}

TEST(Log, ASinkGetsTheLineAsFormatted) {
    LogCapture log;
    Log::error("GetParseError: %s\n", "The document is empty.");
    Log::info("%d entries", 3);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"GetParseError: The document is empty.\n", "3 entries"}));
}
