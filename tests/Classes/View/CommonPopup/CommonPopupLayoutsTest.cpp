/*
 * Loads each layout of the popup host from the test fixtures and then from the shipped assets, and
 * checks that the names the host looks up are there with the right widget type. The names are kept
 * in one table, so both folders are held to the same list. A name added to the host's lookups has
 * to be added to the table to be covered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Constants/ui/ui.h"
#include "StageFixture.h"
#include "View/CommonPopupLayer.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// kAny asks only that the widget exists, whatever its type.
enum class Kind { kText, kButton, kImage, kLayout, kAny };

struct Name {
    const char* name;
    Kind kind;
};

struct Document {
    const char* layout;
    std::vector<Name> names;
};

// Every name the host looks up in each of its layouts, with its kind.
const std::vector<Document>& documents() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Document> docs = {
        {CommonPopupLayer::kInfoLayout, {{"Label_1", Kind::kText}, {"Button_4", Kind::kButton}}},
        {CommonPopupLayer::kInfoTextLayout, {{"Label_name", Kind::kText}}},
        {CommonPopupLayer::kSpeedupConfirmLayout,
         {{"Button_12", Kind::kAny},
          {"Label_3", Kind::kText},
          {"Label_7", Kind::kText},
          {"Button_4", Kind::kButton},
          {"Label_9", Kind::kText},
          {"Button_4_0", Kind::kButton},
          {"Label_9_0", Kind::kText}}},
        {CommonPopupLayer::kQuestInfoLayout, {{"Label_3", Kind::kText}, {"Button_4", Kind::kButton}}},
        {CommonPopupLayer::kQuestInfoBodyLayout,
         {{"Label_8", Kind::kText},
          {"Label_30", Kind::kText},
          {"Image_7", Kind::kImage},
          {"Label_20", Kind::kText},
          {"Label_21", Kind::kText},
          {"Label_22", Kind::kText},
          {"Label_23", Kind::kText},
          {"Label_24", Kind::kText},
          {"Label_25", Kind::kText},
          {"Image_9", Kind::kImage},
          {"Image_10", Kind::kImage},
          {"Image_11", Kind::kImage},
          {"Image_12", Kind::kImage},
          {"Image_13", Kind::kImage},
          {"Image_14", Kind::kImage},
          {"Label_31", Kind::kText}}},
        {CommonPopupLayer::kVipConfirmLayout,
         {{"Panel_1", Kind::kLayout},
          {"Label_4", Kind::kText},
          {"Label_5", Kind::kText},
          {"Button_left", Kind::kButton},
          {"Button_right", Kind::kButton},
          {"Button_3", Kind::kButton}}},
        {CommonPopupLayer::kCaptureListLayout,
         {{"Label_top", Kind::kText},
          {"Label_ms", Kind::kText},
          {"Label_1", Kind::kText},
          {"Label_2", Kind::kText},
          {"Button_close", Kind::kButton}}},
    };
    return docs;
}

// A dynamic_cast of a null pointer gives null, so a name missing from the layout fails for each
// kind without a check of its own. A class derived from the expected one passes.
bool isKind(engine::Widget* widget, Kind kind) {
    switch (kind) {
        case Kind::kText:
            return dynamic_cast<engine::Text*>(widget) != nullptr;
        case Kind::kButton:
            return dynamic_cast<engine::Button*>(widget) != nullptr;
        case Kind::kImage:
            return dynamic_cast<engine::ImageView*>(widget) != nullptr;
        case Kind::kLayout:
            return dynamic_cast<engine::Layout*>(widget) != nullptr;
        case Kind::kAny:
            return widget != nullptr;
    }
    return false;
}

std::string assetsFolder() {
    // Climbs three folders up from the fixtures and then goes into assets: "/r/a/b/c" becomes
    // "/r/assets/". The steps work on the text of the path, so a slash at its end would use up one
    // of them.
    return (std::filesystem::path(KC_TEST_FIXTURES).parent_path().parent_path().parent_path() / "assets").string() +
           "/";
}

class CommonPopupLayoutsTest : public StageTest {};

TEST_F(CommonPopupLayoutsTest, TestAndShippedLayoutsHoldEveryNameOfTheRightKind) {
    for (const std::string& folder : {std::string(KC_TEST_FIXTURES) + "/common/", assetsFolder()}) {
        SCOPED_TRACE(folder);
        // The search paths are replaced and not added to, so a layout missing from this folder
        // cannot be found in the other one.
        engine::FileUtils::getInstance().setSearchPaths({folder});
        for (const Document& doc : documents()) {
            SCOPED_TRACE(doc.layout);
            engine::Widget* root = engine::LayoutReader::load(doc.layout);
            // A layout that does not load ends the whole test here, so the ones after it are not
            // checked in that run.
            ASSERT_NE(root, nullptr);
            // Holds the tree while its widgets are looked up; the release after the loop is its
            // counterpart.
            root->retain();
            for (const Name& name : doc.names) {
                engine::Widget* widget = ui_get_child_widget(root, name.name);
                EXPECT_TRUE(isKind(widget, name.kind)) << name.name;
                // The host reads button taps through the touch chain.
                if (auto* button = dynamic_cast<engine::Button*>(widget)) {
                    EXPECT_FALSE(button->isTouchEnabled()) << name.name;
                }
            }
            root->release();
        }
    }
}

}  // namespace
