// The store's prices reported by "payment_product_query" and the dollar
// fallback of the packs it did not report.

#include "Controller/PayController.h"

#include <gtest/gtest.h>

#include "Constants/CommonUtils.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The currency falls back to EUR, so a case that is about ids or prices names just those two.
Value product(const char* id, const char* price, const char* currency = "EUR") {
    return Value(ValueMap{{"id", id}, {"price", price}, {"currency", currency}});
}

// The list moves into a payload on this stack frame, and the post hands out its address. A
// receiver has to take what it needs before the post returns, and the expectations right after
// each call count on that.
void query(ValueVector list) {
    ValueMap payload{{"list", Value(std::move(list))}};
    engine::NotificationCenter::getInstance().postNotification("payment_product_query", &payload);
}

class PayControllerTest : public ::testing::Test {
protected:
    // Fetched while the fixture is constructed, so the controller exists before a test posts its
    // first query.
    PayController* pay = PayController::getInstance();
};

TEST_F(PayControllerTest, BeforeAnyQueryEveryPackShowsItsDollarPrice) {
    // The expected text is built with money_to_text itself, so this checks the dollar sign and the
    // choice of the fallback, not how amounts are written. Zero gets a price text like the rest.
    for (double dollars : {4.99, 0.0, 99.99, 12345.0}) {
        EXPECT_EQ(pay->getLocalPrice("gems_1", dollars), "$" + money_to_text(dollars)) << dollars;
    }
}

TEST_F(PayControllerTest, AQueryReplacesTheProductsAndTheFirstOfAnIdStays) {
    // Four elements leave two products: the second "gems_1" at 9,99 € loses to the earlier one,
    // and the bare number is no map and is skipped.
    query({product("gems_1", "1,99 €"), product("gems_2", "4,99 €"), product("gems_1", "9,99 €"), Value(7)});
    struct Case {
        const char* id;
        std::string price;
    };
    const Case cases[] = {{"gems_1", "1,99 €"},
                          {"gems_2", "4,99 €"},
                          {"GEMS_1", "$" + money_to_text(4.99)},  // exact text only
                          {"gems_3", "$" + money_to_text(4.99)}};
    for (const Case& c : cases) EXPECT_EQ(pay->getLocalPrice(c.id, 4.99), c.price) << c.id;
    ASSERT_NE(pay->getProduct("gems_1"), nullptr);
    EXPECT_EQ(pay->getProduct("gems_1")->currency, "EUR");

    query({});
    EXPECT_EQ(pay->getLocalPrice("gems_2", 4.99), "4,99 €") << "an empty list keeps the products";
    // A payload without a list and a post with no payload at all are passed over, just as the
    // empty list was.
    ValueMap noList;
    engine::NotificationCenter::getInstance().postNotification("payment_product_query", &noList);
    engine::NotificationCenter::getInstance().postNotification("payment_product_query", nullptr);
    EXPECT_EQ(pay->getLocalPrice("gems_2", 4.99), "4,99 €");

    query({product("gems_3", "")});
    EXPECT_EQ(pay->getLocalPrice("gems_3", 4.99), "") << "a reported empty price stays empty";
    EXPECT_EQ(pay->getLocalPrice("gems_1", 4.99), "$" + money_to_text(4.99)) << "replaced whole";

    // This list is not empty, so it does replace the table. The text element gives nothing and the
    // map without id gives one entry, which is why the empty id answers "1 $" and not the dollar
    // fallback.
    query({Value("no map"), Value(ValueMap{{"price", "1 $"}})});
    EXPECT_EQ(pay->getProduct("gems_3"), nullptr) << "a list without products empties the table";
    EXPECT_EQ(pay->getLocalPrice("", 1.0), "1 $") << "an element without id is kept under the empty id";
}

}  // namespace
