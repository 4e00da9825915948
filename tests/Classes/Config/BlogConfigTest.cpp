#include "Config/BlogConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../Plugin/Kivo/FakePlatformSDK.h"
#include "Config/LanguageConfig.h"
#include "Data/LocalDataManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"
#include "PlatformStandIn.h"

namespace {

engine::ValueMap blogRecord(const std::string& language, const std::string& url, const std::string& release = "") {
    return {{"id", engine::Value(3)},
            {"language", engine::Value(language)},
            {"url", engine::Value(url)},
            {"new_message", engine::Value("2")},
            {"release", engine::Value(release)}};
}

void setLastOpenTime(int seconds) {
    engine::UserStore::getInstance().setIntegerForKey(
        LocalDataManager::getInstance()->getUserKey("blog_last_open_time"), seconds);
}

// Runs the test body in a fixed time zone and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        hadOld_ = old != nullptr;
        if (hadOld_) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (hadOld_) {
            setenv("TZ", old_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool hadOld_ = false;
    std::string old_;
};

class BlogConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/config/app"});
        fake_ = std::make_shared<FakePlatformSDK>();
        fake_->languageCodes = {"fr"};
        platformStandIn_.put(fake_.get());
    }
    void TearDown() override { platformStandIn_.end(); }

    std::shared_ptr<FakePlatformSDK> fake_;
    PlatformStandIn<ZUBPlatformSDK> platformStandIn_;
};

TEST_F(BlogConfigTest, ThePushedRecordIsReadWithDefaults) {
    BlogConfig blog;
    blog.fromValueMap(blogRecord("fr", "http://blog.example/fr", "20160102"));
    EXPECT_EQ(blog.getId(), 3);
    EXPECT_EQ(blog.getLanguage(), "fr");
    EXPECT_EQ(blog.getUrl(), "http://blog.example/fr");
    EXPECT_EQ(blog.getNewMessage(), 2);
    EXPECT_EQ(blog.getRelease(), "20160102");

    BlogConfig empty;
    empty.fromValueMap({});
    EXPECT_EQ(empty.getId(), 0);
    EXPECT_EQ(empty.getLanguage(), "");
    EXPECT_EQ(empty.getUrl(), "");
    EXPECT_EQ(empty.getNewMessage(), 0);
    EXPECT_EQ(empty.getRelease(), "");
}

TEST_F(BlogConfigTest, TheCurrentLanguageThenDefaultThenNothing) {
    LanguageConfig::getInstance()->loadLoadingLanguageConfig();
    ASSERT_EQ(LanguageConfig::getInstance()->getCurrentLanguage(), "fr");
    EXPECT_EQ(BlogConfig::getBlogConfig(), nullptr);

    BlogConfig::addBlogConfig(blogRecord("de", "http://blog.example/de"));
    EXPECT_EQ(BlogConfig::getBlogConfig(), nullptr);

    BlogConfig::addBlogConfig(blogRecord("default", "http://blog.example/"));
    ASSERT_NE(BlogConfig::getBlogConfig(), nullptr);
    EXPECT_EQ(BlogConfig::getBlogConfig()->getUrl(), "http://blog.example/");

    BlogConfig::addBlogConfig(blogRecord("fr", "http://blog.example/fr"));
    ASSERT_NE(BlogConfig::getBlogConfig(), nullptr);
    EXPECT_EQ(BlogConfig::getBlogConfig()->getUrl(), "http://blog.example/fr");
}

TEST_F(BlogConfigTest, ASecondPushReplacesTheRecordOfItsLanguage) {
    BlogConfig::addBlogConfig(blogRecord("default", "http://first"));
    const auto first = BlogConfig::getBlogConfig();
    BlogConfig::addBlogConfig(blogRecord("default", "http://second"));
    const auto second = BlogConfig::getBlogConfig();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->getUrl(), "http://second");
    EXPECT_EQ(first->getUrl(), "http://first");  // a holder keeps the old record
    EXPECT_EQ(BlogConfig::getBlogConfigs().size(), 1u);
}

TEST_F(BlogConfigTest, NewUntilOpenedAtLocalMidnightOfTheReleaseDay) {
    struct Case {
        const char* zone;
        int midnight;  // 2 January 2016, 00:00 in that zone
    };
    const std::vector<Case> zones = {{"UTC0", 1451692800}, {"EST5", 1451692800 + 5 * 3600}};
    for (const Case& zone : zones) {
        TimeZone tz(zone.zone);
        BlogConfig blog;
        blog.setRelease("20160102");
        EXPECT_EQ(blog.getReleaseTime(), zone.midnight) << zone.zone;
        setLastOpenTime(zone.midnight - 1);
        EXPECT_TRUE(blog.isNew()) << zone.zone;
        setLastOpenTime(zone.midnight);
        EXPECT_FALSE(blog.isNew()) << zone.zone;
        setLastOpenTime(zone.midnight + 86400);
        EXPECT_FALSE(blog.isNew()) << zone.zone;
    }
}

// Opening the blog stores the time through the device settings, and the
// record reads it back from there.
TEST_F(BlogConfigTest, OpeningTheBlogEndsItsNewness) {
    TimeZone tz("UTC0");
    BlogConfig blog;
    blog.setRelease("20160102");
    EXPECT_TRUE(blog.isNew());
    LocalDataManager::getInstance()->updateBlogLastOpenTime();
    EXPECT_GT(LocalDataManager::getInstance()->getBlogLastOpenTime(), blog.getReleaseTime());
    EXPECT_FALSE(blog.isNew());
}

TEST_F(BlogConfigTest, ShortReleasesAreNeverNew) {
    BlogConfig blog;
    for (const char* release : {"", "2016010", "x"}) {
        blog.setRelease(release);
        EXPECT_FALSE(blog.isNew()) << release;
    }
}

TEST_F(BlogConfigTest, NeverOpenedSeesEveryValidReleaseAsNew) {
    TimeZone tz("UTC0");
    BlogConfig blog;
    for (const char* release : {"20160102", "19700102", "20301231extra"}) {
        blog.setRelease(release);
        EXPECT_TRUE(blog.isNew()) << release;
    }
}

TEST_F(BlogConfigTest, NonDigitPartsReadAsZeroAndTheCalendarNormalises) {
    TimeZone tz("UTC0");
    BlogConfig odd;
    BlogConfig plain;
    // Month 0 is December of the year before, day 0 the last day of the month before.
    odd.setRelease("2016a1b2");
    plain.setRelease("20151130");
    EXPECT_EQ(odd.getReleaseTime(), plain.getReleaseTime());
    odd.setRelease("abcdefgh");
    odd.isNew();  // any answer, no failure
}

}  // namespace
