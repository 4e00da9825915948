// The alliance profile as the game ships its layouts, filled for an open
// alliance seen by a player without one: the scene dump names its panel and
// texts, and its picture is written (to KC_ALLIANCE_PROFILE_PICTURE when set,
// which is how the picture under docs/pictures is made).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "../../Join/AllianceJoinStage.h"
#include "2d/ScenePicture.h"
#include "Logic/Alliance/Handler/GetAllianceInfoHandler.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "PictureFile.h"

namespace {

class AllianceProfilePicture : public AllianceJoinStage {};

TEST_F(AllianceProfilePicture, TheFilledProfileIsDumpedAndDrawn) {
    AllianceManageProfileLayer* screen = scene->getAllianceManageProfileLayer();
    ASSERT_NE(screen, nullptr);
    screen->updateAllianceProfile("a7");
    scene->showAllianceManageProfileLayer();
    frames();
    GetAllianceInfoHandler::getInstance()->handle(
        {{"alliance",
          engine::Value(engine::ValueMap{{"id", "a7"},
                                         {"name", "Iron Riders"},
                                         {"short_name", "IR"},
                                         {"leader", "lord-60"},
                                         {"leader_nickname", "Sigrun"},
                                         {"power", 1234567},
                                         {"member", 42},
                                         {"gift_level", 3},
                                         {"language", "en"},
                                         {"slogan", "Hold fast"},
                                         {"announcement", "We ride at dawn and hold the northern pass."},
                                         {"is_open", 1},
                                         {"banner1", 2},
                                         {"banner2", 3},
                                         {"banner3", 4}})}});
    frames();
    ASSERT_FALSE(screen->isWaiting());

    const std::string dump = scene->dump();
    for (const std::string& part : {std::string("league_main_09_administrate07_1"), std::string("(IR)Iron Riders"),
                                    std::string("1,234,567"), text("B100061"), text("B100132")}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }

    const engine::ScenePictureResult result = picture_file::write(scene, "KC_ALLIANCE_PROFILE_PICTURE", "alliance_profile");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
}

}  // namespace
