#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Plugin/NotificationAndroidSDK.h"
#include "Plugin/NotificationSDK.h"
#include "platform/PlatformSlot.h"

namespace {

using UseService = engine::PlatformSlot<NotificationPlatformSDK>::StandIn;

// Holds a link until it is read, as the host does.
class FakeNotificationPlatform : public NotificationPlatformSDK {
public:
    // Clears the link as it hands it over, so the next read gives an empty string.
    std::string getAndResetDeepLink() override {
        std::string taken = link;
        link.clear();
        return taken;
    }
    std::string getToken() override { return token; }

    std::string link;
    std::string token;
};

}  // namespace

TEST(NotificationSDKTest, TheActionOfALink) {
    struct Case {
        std::string link;
        std::string action;
    };
    // The action runs from the first action= to the next ampersand or the end of the link. If it
    // is there but empty, the result is empty; city is the answer only when action= is not found.
    // Case matters, so Action=mail gives city.
    const std::vector<Case> cases = {
        {"qwn://open?action=mail&id=3", "mail"},
        {"qwn://open?id=3&action=alliance", "alliance"},
        {"qwn://open?action=&id=3", ""},
        {"qwn://open?action=", ""},
        {"", "city"},
        {"qwn://open?id=3", "city"},
        {"qwn://open?Action=mail", "city"},
        {"qwn://open?action=shop&action=mail", "shop"},
        {"qwn://open?transaction=gift&x=1", "gift"},  // found anywhere in the link
    };
    for (const Case& c : cases) EXPECT_EQ(NotificationSDK::actionOfLink(c.link), c.action) << c.link;
}

TEST(NotificationSDKTest, ALinkIsReadOnce) {
    auto platform = std::make_shared<FakeNotificationPlatform>();
    UseService use(platform.get());
    NotificationSDK& sdk = *NotificationSDK::getInstance();
    platform->link = "qwn://open?action=mail&id=3";
    EXPECT_EQ(sdk.getLatestAction(), "mail");
    // The first call consumed the link, and an empty link means city.
    EXPECT_EQ(sdk.getLatestAction(), "city");
}

TEST(NotificationSDKTest, TheTokenComesFromThePlatform) {
    auto platform = std::make_shared<FakeNotificationPlatform>();
    UseService use(platform.get());
    NotificationSDK& sdk = *NotificationSDK::getInstance();
    EXPECT_EQ(sdk.getToken(), "");
    platform->token = "tok-123";
    EXPECT_EQ(sdk.getToken(), "tok-123");
}

TEST(NotificationSDKTest, WithoutPlatformTheDefaults) {
    // With no platform the facade behaves as if there were no link and no token.
    UseService none(nullptr);
    NotificationSDK& sdk = *NotificationSDK::getInstance();
    EXPECT_EQ(sdk.getLatestAction(), "city");
    EXPECT_EQ(sdk.getToken(), "");
}

TEST(NotificationSDKTest, TheProcessInstanceIsMadeOnceWithTheAndroidPlatform) {
    const auto& instance = NotificationSDK::getInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(NotificationSDK::getInstance(), instance);
    EXPECT_NE(dynamic_cast<NotificationAndroidSDK*>(engine::PlatformSlot<NotificationPlatformSDK>::get()), nullptr);
}
