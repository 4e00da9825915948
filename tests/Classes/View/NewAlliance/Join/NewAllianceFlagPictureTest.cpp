// The flag editor as the game ships its layouts, with a chosen flag: the
// scene dump names the editor, its design area and its button, and its
// picture is written (to KC_FLAG_EDITOR_PICTURE when set, which is how the
// picture under docs/pictures is made).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "2d/ScenePicture.h"
#include "AllianceJoinStage.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "PictureFile.h"

namespace {

class FlagEditorPicture : public AllianceJoinStage {};

TEST_F(FlagEditorPicture, TheEditorWithAChosenFlagIsDumpedAndDrawn) {
    NewAllianceFlagLayer* editor = scene->getNewAllianceFlagLayer();
    ASSERT_NE(editor, nullptr);
    editor->updateFlag(4, 5, 3);
    scene->showNewAllianceFlagLayer();
    frames();
    tap(ui_get_child_widget(editor->getList()->getDesign(), "Panel_element_2"), "right");

    const std::string dump = scene->dump();
    for (const std::string& part : {std::string("Panel_element_1"), std::string("flag_pattern"),
                                    std::string("flag_bg4_1"), text("135038")}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }

    const engine::ScenePictureResult result = picture_file::write(scene, "KC_FLAG_EDITOR_PICTURE", "flag_editor");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
}

}  // namespace
