// Which ids key a record: whole numbers, as numbers or texts; anything else
// makes the record malformed.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Constants/RecordId.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(RecordIdTest, OnlyWholeNumbersAndTheirTextsAreIds) {
    struct Case {
        const char* label;
        Value id;
        bool whole;
    };
    // The kind of the value does not settle the answer. Among doubles 7.0 passes and 1.5 fails. A
    // text must be digits to its end after an optional sign, so "12abc" fails although a plain int
    // read of such a text gives 12. 4102444800000 does not fit 32 bits and must still pass.
    const std::vector<Case> cases = {
        {"int", Value(12), true},
        {"negative int", Value(-3), true},
        {"int64", Value(static_cast<int64_t>(4102444800000)), true},
        {"whole double", Value(7.0), true},
        {"text", Value("12"), true},
        {"signed text", Value("-12"), true},
        {"fraction", Value(1.5), false},
        {"infinity", Value(std::numeric_limits<double>::infinity()), false},
        {"word", Value("one"), false},
        {"number and word", Value("12abc"), false},
        {"empty text", Value(""), false},
        {"sign alone", Value("-"), false},
        {"map", Value(ValueMap{{"id", Value(1)}}), false},
        {"list", Value(ValueVector{Value(1)}), false},
        {"null", Value(), false},
        {"bool", Value(true), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWholeNumber(ValueMap{{"id", c.id}}, "id"), c.whole) << c.label;
    }
    // An absent key gives the same answer as the null value in the table, so a caller need not
    // test for the key first.
    EXPECT_FALSE(isWholeNumber(ValueMap{}, "id")) << "absent";
}

}  // namespace
