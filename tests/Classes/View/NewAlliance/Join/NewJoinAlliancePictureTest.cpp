// The join-alliance screen as the game ships its layouts, on its find tab:
// the scene dump names its tabs, and its picture is written (to
// KC_JOIN_ALLIANCE_PICTURE when set, which is how the picture under
// docs/pictures is made).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "2d/ScenePicture.h"
#include "AllianceJoinStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "PictureFile.h"

namespace {

class JoinAlliancePicture : public AllianceJoinStage {};

TEST_F(JoinAlliancePicture, TheFindTabIsDumpedAndDrawn) {
    NewJoinAllianceLayer* join = openJoinScreen(true);
    ASSERT_NE(join, nullptr);

    const std::string dump = scene->dump();
    for (const std::string& part : {std::string("league_new_league02_1"), std::string("Button_5"), text("135023"),
                                    text("B100073")}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }

    const engine::ScenePictureResult result = picture_file::write(scene, "KC_JOIN_ALLIANCE_PICTURE", "join_alliance");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
}

}  // namespace
