// An alert over a bare main scene with its popup layer, as the game ships
// the layout: the scene dump names it with its texts, and its picture is
// written (to KC_ALERT_PICTURE when set, which is how the picture under
// docs/pictures is made).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "2d/Image.h"
#include "2d/ScenePicture.h"
#include "Controller/WindowController.h"
#include "HostedWindowStage.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "platform/FileUtils.h"

namespace {

class AlertPictureTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        // The shipped layout first.
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/../../../assets", alertFixtures(), fixtures()});
    }
};

}  // namespace

TEST_F(AlertPictureTest, AnAlertOverTheSceneIsDumpedAndDrawn) {
    WindowController::getInstance()->showAlertWindow(
        "T_TITLE",
        "The alliance is full.\nAsk its leader to make room,\nor look for another alliance.", nullptr, "B100033");
    ASSERT_EQ(stack().size(), 1u);
    step();

    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("CommonAlertWindowWidget"), std::string::npos) << dump;
    EXPECT_NE(dump.find("tag=10000"), std::string::npos) << dump;
    EXPECT_NE(dump.find("texts=[\"Notice\"]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("The alliance is full."), std::string::npos) << dump;
    EXPECT_NE(dump.find("texts=[\"OK\"]"), std::string::npos) << dump;

    const char* wanted = std::getenv("KC_ALERT_PICTURE");
    const std::string path = wanted != nullptr && *wanted != '\0'
                                 ? std::string(wanted)
                                 : ::testing::TempDir() + "alert_window." + std::to_string(getpid()) + ".png";
    const engine::ScenePictureResult result = engine::writeScenePicture(scene, path);
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.width, 640);
    EXPECT_EQ(result.height, 1136);
    engine::Image* image = engine::Image::createWithImageFile(path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 640);
    if (wanted == nullptr || *wanted == '\0') std::remove(path.c_str());
}
