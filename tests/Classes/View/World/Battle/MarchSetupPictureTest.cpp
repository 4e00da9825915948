// The march setup with the automatic choice, as the game ships its layouts:
// the scene dump names its rows and summary texts, and its picture is written
// (to KC_MARCH_SETUP_PICTURE when set, which is how the picture under
// docs/pictures is made).

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "MarchSetupStage.h"
#include "2d/ScenePicture.h"
#include "PictureFile.h"

namespace {

class MarchSetupPictureTest : public march_setup::Stage {};

TEST_F(MarchSetupPictureTest, TheFilledMarchSetupIsDumpedAndDrawn) {
    WorldBattleLayer* setup = openOn(march_setup::kEmpty);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->onClick(tapOn(setup->getSummaryPanel(), "Button_10")));
    frames();

    const std::string dump = scene_->dump();
    EXPECT_NE(dump.find("WorldBattleLayer"), std::string::npos) << dump;
    EXPECT_NE(dump.find("WorldBattleItemsLayer"), std::string::npos) << dump;
    EXPECT_NE(dump.find("1,000/1,000"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Auto Select"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Sir {0} <b>"), std::string::npos) << dump;

    const engine::ScenePictureResult result = picture_file::write(scene_, "KC_MARCH_SETUP_PICTURE", "march_setup");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
    EXPECT_EQ(result.height, 960);
}

}  // namespace
