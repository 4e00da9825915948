// The popup layer as a player sees it: a dump of the scene and a picture of
// a priced confirmation over the mask, with a notice and the alarm glow,
// drawn from the layouts the game ships. The files are written beside the
// test program (build/<preset>/tests/pictures/) to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "2d/ColorLayer.h"
#include "2d/ScenePicture.h"
#include "Data/LocalDataManager.h"
#include "PopupStage.h"
#include "View/Main/PopupLayer.h"
#include "platform/FileUtils.h"

namespace {

using popup_test::PopupStage;

class PopupLayerPictureTest : public PopupStage {
protected:
    void SetUp() override {
        PopupStage::SetUp();
        // The game's own layouts, in place of the test layouts.
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets"});
    }
};

TEST_F(PopupLayerPictureTest, AConfirmationOverTheMainSceneIsDumpedAndDrawn) {
    // The city's place under the popup layer.
    engine::ColorLayer* city = engine::ColorLayer::create(engine::Color4B(70, 110, 60, 255), 640, 1136);
    city->setName("city");
    scene->addChild(city, 2, 2);
    LocalDataManager::getInstance()->setDiamondCostAlert(2);
    setGems(50000);
    post("ui_new_alarm_enemy_started");
    popup->showConfirm("W203008", 12345, nullptr, nullptr);
    popup->showWarning("W203009");
    step(0.1f, 4);

    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("PopupLayer name=\"\" tag=10025 visible=true"), std::string::npos) << dump;
    EXPECT_NE(dump.find("texts=[\"Confirm\"]"), std::string::npos);
    EXPECT_NE(dump.find("texts=[\"12,345\"]"), std::string::npos);
    EXPECT_NE(dump.find("texts=[\"Purchase failed\"]"), std::string::npos);
    EXPECT_NE(dump.find("SentryTowerAlarmSprite name=\"\" tag=-1 visible=true"), std::string::npos);

    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/popup_confirm_window.txt") << dump;
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/popup_confirm_window.png");
    ASSERT_TRUE(picture.written) << picture.error;
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 1136);
    EXPECT_GT(picture.nodesDrawn, 20u);
}

TEST_F(PopupLayerPictureTest, TheReconnectWindowStackedAfterTheRetriesGaveUpIsDrawn) {
    engine::ColorLayer* city = engine::ColorLayer::create(engine::Color4B(70, 110, 60, 255), 640, 1136);
    scene->addChild(city, 2, 2);
    post("app_will_auto_retry");
    step(1.0f, 5);
    post("app_auto_retry_expired");
    step();
    ASSERT_EQ(popup->getWindows().size(), 1u);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("NetworkReconnectWindow name=\"\" tag=10000 visible=true"), std::string::npos) << dump;

    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/popup_reconnect_window.txt") << dump;
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/popup_reconnect_window.png");
    ASSERT_TRUE(picture.written) << picture.error;
}

}  // namespace
