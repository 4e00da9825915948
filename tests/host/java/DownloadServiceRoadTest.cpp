// The download service over real HTTP against the scripted HTTP service: a
// group of an armature, an image and a language pack is joined, retried after
// a scripted failure and finished; a broken transfer is never stored.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "2d/SkeletonStore.h"
#include "Config/LanguageConfig.h"
#include "Constants/DownloadConstants.h"
#include "Controller/ArmatureDownloadController.h"
#include "Controller/DownloadController.h"
#include "Controller/DownloadTaskGroup.h"
#include "Controller/ImageDownloadController.h"
#include "Controller/LanguageDownloadController.h"
#include "Data/GlobalData.h"
#include "RoadFixtures.h"
#include "ScriptedHttpService.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "WriteLeftovers.h"

namespace {

namespace fs = std::filesystem;
using road::readFile;

constexpr auto kWait = std::chrono::seconds(30);
const std::string kPlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><string>x</string>"
    "</dict></plist>";

class DownloadServiceRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        root_ = fs::temp_directory_path() / ("download-road-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would make files look already
        // downloaded.
        fs::remove_all(root_);
        // The update check makes the language folder; the typed downloaders make the others.
        fs::create_directories(root_ / "writable" / "lang");
        fs::create_directories(root_ / "settings" / "config");
        fs::create_directories(root_ / "served" / "csb");
        fs::create_directories(root_ / "served" / "image");
        fs::create_directories(root_ / "served" / "lang");
        engine::FileUtils::getInstance().setWritablePath((root_ / "writable").string());
        serve("csb/knight.csb", "{\"movements\":[\"walk\"]}");
        serve("csb/knight0.png", "knight-sheet-bytes");
        serve("csb/knight0.plist", kPlist);
        serve("image/banner.png", "banner-image-bytes");
        serve("lang/pack-en.properties", "ROAD_GIFT=Road chest\n");
        // No load runs, so no server list arrives: nothing recorded counts as stale.
    }

    void TearDown() override {
        // The observers capture this, so they go first, before the fixture they write into is
        // destroyed.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        http_.stop();
        GlobalData::purge();
        // The error code overload keeps a failed cleanup from throwing out of the teardown.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    void serve(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and is complete before it can be served.
        std::ofstream(root_ / "served" / name, std::ios::binary) << bytes;
    }

    // Starts the service and points the game's settings at it. The order matters: the address is
    // known only once the service runs, so the settings file is written after start(), and the
    // cached GlobalData is purged after that so that the old address is not kept.
    void startService(const std::string& scenarioText) {
        host::HttpScenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(scenarioText, error)) << error;
        http_.setScenario(scenario);
        http_.setRoot((root_ / "served").string());
        // Port 0 lets the system choose a free port, which http_.url() then puts into config_url.
        ASSERT_TRUE(http_.start(0)) << http_.lastError();
        std::ofstream(root_ / "settings" / "config" / "global_data.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            << "<key>production_mode</key><string>prod</string>"
            << "<key>config_url</key><string>" << http_.url("/config/") << "</string></dict></plist>";
        engine::FileUtils::getInstance().setSearchPaths({(root_ / "settings").string()});
        GlobalData::purge();
        LanguageConfig::getInstance()->loadFile("none");  // current language: en
    }

    void observe(const std::string& name) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this, name](const engine::Notice& object) {
                // Names and payloads are kept in step, one entry each per notice. A notice without
                // a map adds an empty one, so an index means the same notice in both.
                names_.push_back(name);
                payloads_.push_back(object.map() != nullptr ? *object.map() : engine::ValueMap());
            },
            name);
    }

    static bool pumpUntil(const std::function<bool()>& condition) {
        return road::pumpUntil(condition, kWait, 0.02f);
    }

    std::string writable(const std::string& name) const { return readFile((root_ / "writable" / name).string()); }

    // Looks through the whole writable folder for files that an unfinished write leaves behind. It
    // is meant for the end of a test, when no transfer is running any more.
    void expectNothingHalfWritten() const {
        for (const auto& entry : fs::recursive_directory_iterator(root_ / "writable")) {
            EXPECT_FALSE(isWriteLeftover(entry.path().string())) << entry.path();
        }
    }

    fs::path root_;
    host::ScriptedHttpService http_;
    std::vector<std::string> names_;
    std::vector<engine::ValueMap> payloads_;
};

TEST_F(DownloadServiceRoadTest, GroupIsJoinedRetriedAndFinished) {
    // The scripted failures set the request counts checked below: one failure and then success
    // makes 2 requests for knight0.png, two 503 answers and then success make 3 for banner.png,
    // and the unlisted knight.csb needs 1.
    startService(R"({"routes": {"/config/csb/knight0.png": {"failures": 1},
                                "/config/image/banner.png": {"failures": 2, "failure": {"status": 503}}}})");
    observe("knight_ready");
    observe("banner_ready");

    auto group = ArmatureDownloadController::downloadArmature("knight", "knight_ready");
    ASSERT_TRUE(group);
    // Asking again for the same files under the same notice name while the download runs returns
    // the existing group instead of starting a second one.
    EXPECT_EQ(ArmatureDownloadController::downloadArmature("knight", "knight_ready"), group);
    auto image = ImageDownloadController::downloadImage("banner", "banner_ready");
    ASSERT_TRUE(image);
    EXPECT_EQ(ImageDownloadController::downloadImage("banner", "banner_ready"), image);
    // The language pack is a separate download that shares the image's notice name, so
    // "banner_ready" is expected from both.
    DownloadController::getInstance()->downloadFile(LanguageDownloadController::getLanguageFileName("pack"),
                                                    "banner_ready");

    ASSERT_TRUE(pumpUntil([&] { return names_.size() >= 3; })) << names_.size();
    // Three notices are due: armature, image and language pack, with none added by the repeated
    // requests. The condition turns true at its eleventh check, which gives a surplus notice some
    // frames to show up before the exact count is tested.
    int frames = 0;
    pumpUntil([&] { return ++frames > 10; });
    ASSERT_EQ(names_.size(), 3u);

    EXPECT_EQ(http_.requestCount("/config/csb/knight0.png"), 2u);
    EXPECT_EQ(http_.requestCount("/config/csb/knight.csb"), 1u);
    EXPECT_EQ(http_.requestCount("/config/image/banner.png"), 3u);
    EXPECT_EQ(writable("csb/knight0.png"), "knight-sheet-bytes");
    EXPECT_EQ(writable("image/banner.png"), "banner-image-bytes");
    EXPECT_TRUE(ArmatureDownloadController::isArmatureDownloaded("knight"));
    // The downloaded files are also put to use: the skeleton has to load from them, and the text
    // has to come from the pack for the current language, "en".
    ArmatureDownloadController::addArmature("knight");
    EXPECT_TRUE(engine::SkeletonStore::getInstance().hasData("knight"));
    EXPECT_EQ(LanguageConfig::getInstance()->getString("ROAD_GIFT"), "Road chest");
    // Finished groups and tasks must be let go by the controller; one left behind could be joined
    // by a later request.
    EXPECT_EQ(DownloadController::getInstance()->getGroupCount(), 0u);
    EXPECT_EQ(DownloadController::getInstance()->getTaskCount(), 0u);
    expectNothingHalfWritten();
}

TEST_F(DownloadServiceRoadTest, BrokenTransferIsNeverStored) {
    // Each transfer of the banner is cut short, and no failure count is given, so the retries
    // break too. The service gives up after 3 requests.
    startService(R"({"routes": {"/config/image/banner.png": {"truncate": 4}}})");
    observe("group_done");
    auto group = ImageDownloadController::downloadImages({"banner"}, "group_done");
    ASSERT_TRUE(group);
    // The notice arrives for a failed group as well, so a waiting screen is not left hanging; the
    // failure is found in getFailedFiles().
    ASSERT_TRUE(pumpUntil([&] { return !names_.empty(); }));
    EXPECT_EQ(http_.requestCount("/config/image/banner.png"), 3u);
    EXPECT_EQ(group->getFailedFiles().count("image/banner.png"), 1u);
    EXPECT_FALSE(fs::exists(root_ / "writable" / "image" / "banner.png"));
    // The id in the payload is the file's path with an underscore added, whereas the failed files
    // are listed under the bare path.
    EXPECT_EQ(payloads_[0].at(DOWNLOAD_KEY_ID).asString(), "image/banner.png_");
    expectNothingHalfWritten();
}

}  // namespace
