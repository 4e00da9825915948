/*
 * The tests fix which tags a help desk request carries. The fixture places a recording fake in the
 * platform slot and sets the kingdom to 12, so a request made through the SDK singleton ends up as
 * an entry the test can compare. The last two tests stand outside the fixture, as they need the
 * Android class itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/User/UserDataManager.h"
#include "Plugin/HelpshiftAndroidSDK.h"
#include "Plugin/HelpshiftSDK.h"
#include "PlatformStandIn.h"

namespace {

using Tags = std::vector<std::string>;

class FakeHelpshiftPlatform : public HelpshiftPlatformSDK {
public:
    void showConversation(const Tags& tags) override { requests.push_back({"conversation", tags}); }
    void showFAQs(const Tags& tags) override { requests.push_back({"faqs", tags}); }

    struct Request {
        std::string kind;
        Tags tags;
        // Lets gtest compare whole request lists, so kind, tags, tag order and call order are all
        // checked together.
        bool operator==(const Request& other) const { return kind == other.kind && tags == other.tags; }
    };
    std::vector<Request> requests;
};

class HelpshiftSDKTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The slot gets a raw pointer while platform_ keeps ownership. useDesk_ is declared after
        // platform_ and so is destroyed first, while the fake still exists.
        useDesk_.put(platform_.get());
        GameUser::getInstance()->setWorldServerId(12);
    }
    static void setPurchaseSum(double sum) {
        UserDataManager::getInstance()->addUserData({{"purchase_sum", sum}});
    }

    std::shared_ptr<FakeHelpshiftPlatform> platform_ = std::make_shared<FakeHelpshiftPlatform>();
    PlatformStandIn<HelpshiftPlatformSDK> useDesk_;
    HelpshiftSDK& sdk_ = *HelpshiftSDK::getInstance();
};

}  // namespace

// A bracket includes its upper bound: 200 is still r0, 1000 still r1 and 5000 still r2, while
// 1000.5 and 5000.01 move up one. A sum of zero or less adds no bracket tag, so just k12 follows
// the caller's tag.
TEST_F(HelpshiftSDKTest, PurchaseBracketsAtAndAroundTheirBounds) {
    struct Case {
        double sum;
        Tags tags;
    };
    const std::vector<Case> cases = {
        {250.0, {"login", "r1", "k12"}},   {5000.0, {"login", "r2", "k12"}}, {5000.01, {"login", "r3", "k12"}},
        {1000.0, {"login", "r1", "k12"}},  {1000.5, {"login", "r2", "k12"}}, {200.0, {"login", "r0", "k12"}},
        {0.01, {"login", "r0", "k12"}},    {0.0, {"login", "k12"}},          {-5.0, {"login", "k12"}},
    };
    for (const Case& c : cases) {
        setPurchaseSum(c.sum);
        EXPECT_EQ(sdk_.getTags({"login"}), c.tags) << c.sum;
    }
}

// Sets no purchase sum, so it depends on none being left over from another test.
TEST_F(HelpshiftSDKTest, WithoutAnAccountRecordOnlyTheKingdomIsAdded) {
    EXPECT_EQ(sdk_.getTags({"mail", "star"}), (Tags{"mail", "star", "k12"}));
}

TEST_F(HelpshiftSDKTest, RequestsCarryTheCallersTagsThenTheirOwn) {
    // 1200 lies above 1000 and not above 5000, which gives r2 in the four requests below.
    setPurchaseSum(1200.0);
    sdk_.showConversation({"login error"});
    sdk_.showConversation();
    sdk_.showFAQs({"banned", "more"});
    sdk_.showFAQs();
    using Request = FakeHelpshiftPlatform::Request;
    EXPECT_EQ(platform_->requests, (std::vector<Request>{{"conversation", {"login error", "r2", "k12"}},
                                                         {"conversation", {"r2", "k12"}},
                                                         {"faqs", {"banned", "more", "r2", "k12"}},
                                                         {"faqs", {"r2", "k12"}}}));
}

TEST_F(HelpshiftSDKTest, WithoutPlatformNothingOpens) {
    // Covers the fixture's fake with an empty slot. Both calls must return normally, and the fake
    // must see neither.
    PlatformStandIn<HelpshiftPlatformSDK> none(nullptr);
    sdk_.showConversation({"login"});
    sdk_.showFAQs();
    EXPECT_TRUE(platform_->requests.empty());
}

TEST(HelpshiftAndroidSDKTest, TagsTravelAsAJsonArrayOfStrings) {
    EXPECT_EQ(HelpshiftAndroidSDK::tagsToJson({"login", "r1", "k12"}), R"(["login","r1","k12"])");
    // Spaces pass through unchanged, but quotes inside a tag must be escaped or the array would
    // end its string early.
    EXPECT_EQ(HelpshiftAndroidSDK::tagsToJson({"server maintaince", "say \"hi\""}),
              R"(["server maintaince","say \"hi\""])");
    EXPECT_EQ(HelpshiftAndroidSDK::tagsToJson({}), "[]");
}

TEST(HelpshiftSDKInstanceTest, TheProcessInstanceIsMadeOnceWithTheAndroidPlatform) {
    const auto& instance = HelpshiftSDK::getInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(HelpshiftSDK::getInstance(), instance);
    // A dynamic_cast of null gives null, so this fails both for an empty slot and for a platform
    // of another class.
    EXPECT_NE(dynamic_cast<HelpshiftAndroidSDK*>(engine::PlatformSlot<HelpshiftPlatformSDK>::get()), nullptr);
}
