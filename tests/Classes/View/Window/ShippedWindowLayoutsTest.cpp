// The layouts the game ships for the tutorial and lord manage windows hold
// every widget the windows look up, of the kind they use it as.

#include <gtest/gtest.h>

#include <string>

#include "Constants/ui/ui.h"
#include "View/Window/LordManageWindowWidget.h"
#include "View/Window/TutorialWindowWidget.h"
#include "WinmoreWindowStage.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"

namespace {

// Loads each shipped layout with the engine's reader and checks by dynamic cast that the names the
// window classes look up resolve to widgets of the expected kind. A test hands expectNames a table
// of parent, name and kind; for each row it finds the parent first and then the child below it.
// The fixture swaps the search path to the shipped assets after the stage has opened, so the
// layouts come from there and not from the test fixtures.
enum class Kind { Panel, Text, Image, Button };

// A dynamic cast of a null pointer gives null, so a name that is not found counts as the wrong
// kind and needs no check of its own.
bool isKind(engine::Widget* widget, Kind kind) {
    switch (kind) {
        case Kind::Panel: return dynamic_cast<engine::Layout*>(widget) != nullptr;
        case Kind::Text: return dynamic_cast<engine::Text*>(widget) != nullptr;
        case Kind::Image: return dynamic_cast<engine::ImageView*>(widget) != nullptr;
        case Kind::Button: return dynamic_cast<engine::Button*>(widget) != nullptr;
    }
    return false;
}

struct Expected {
    const char* parent;  // null: below the root
    const char* name;
    Kind kind;
};

void expectNames(const char* layout, std::initializer_list<Expected> names) {
    engine::Widget* root = engine::LayoutReader::load(layout);
    ASSERT_NE(root, nullptr) << layout;
    for (const Expected& e : names) {
        SCOPED_TRACE(std::string(layout) + " " + (e.parent ? e.parent : "") + "/" + e.name);
        engine::Widget* parent = e.parent ? ui_get_child_widget(root, e.parent) : root;
        // A missing parent ends this call only, skipping the rows left in the table; the calling
        // test goes on.
        ASSERT_NE(parent, nullptr);
        EXPECT_TRUE(isKind(ui_get_child_widget(parent, e.name), e.kind));
    }
}

class ShippedWindowLayoutsTest : public WinmoreWindowStage {
protected:
    void SetUp() override {
        WinmoreWindowStage::SetUp();
        // Must follow the base SetUp, which sets the path to the fixtures.
        engine::FileUtils::getInstance().setSearchPaths({shippedAssets()});
    }
};

TEST_F(ShippedWindowLayoutsTest, TheTutorialLayoutHoldsItsPagesParts) {
    using N = TutorialWindowWidget::Names;
    expectNames(N::kLayout, {{nullptr, N::kPicture, Kind::Image},
                             {nullptr, N::kText, Kind::Text},
                             {nullptr, N::kTitle, Kind::Text},
                             {nullptr, N::kLeft, Kind::Button},
                             {nullptr, N::kRight, Kind::Button},
                             {nullptr, N::kClose, Kind::Button}});
    for (const char* marker : N::kMarkers) {
        // The markers share one light name, so each light is looked up below its own marker.
        expectNames(N::kLayout, {{nullptr, marker, Kind::Panel}, {marker, N::kMarkerLight, Kind::Image}});
    }
}

TEST_F(ShippedWindowLayoutsTest, TheLordManageLayoutHoldsItsPanelsAndButtons) {
    using N = LordManageWindowWidget::Names;
    expectNames(N::kLayout, {{nullptr, N::kActions, Kind::Panel},
                             {nullptr, N::kSecondPanel, Kind::Panel},
                             {nullptr, N::kThirdPanel, Kind::Panel},
                             {N::kActions, N::kLabel, Kind::Text},
                             {N::kActions, N::kSpareButton, Kind::Button},
                             {N::kActions, N::kBlockButton, Kind::Button},
                             {nullptr, N::kClose, Kind::Image}});
}

}  // namespace
