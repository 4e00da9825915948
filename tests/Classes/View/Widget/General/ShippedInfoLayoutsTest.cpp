// The layouts the game ships for the information panels hold every widget
// the panels look up, of the kind they use it as.

#include <gtest/gtest.h>

#include <string>

#include "Constants/ui/ui.h"
#include "InfoPanelStage.h"
#include "View/Widget/General/GeneralInfoWidget.h"
#include "View/Widget/General/IconInfoTableWidget.h"
#include "View/Widget/General/InfoWidget.h"
#include "platform/FileUtils.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

// The C++ type that the looked-up widget has to be. Widget asks only that the name is found,
// whatever its class.
enum class Kind { Widget, Text, Image, Bar };

// A null widget is of no kind: dynamic_cast gives null for a null pointer, and the Widget case
// tests the pointer itself. A class derived from the asked type passes as well, because the cast
// follows inheritance.
bool isKind(engine::Widget* widget, Kind kind) {
    switch (kind) {
        case Kind::Widget: return widget != nullptr;
        case Kind::Text: return dynamic_cast<engine::Text*>(widget) != nullptr;
        case Kind::Image: return dynamic_cast<engine::ImageView*>(widget) != nullptr;
        case Kind::Bar: return dynamic_cast<engine::LoadingBar*>(widget) != nullptr;
    }
    // Reached only with a value outside the enumerators, as the switch returns for the four it
    // lists.
    return false;
}

class ShippedInfoLayoutsTest : public InfoPanelStage {};

TEST_F(ShippedInfoLayoutsTest, EveryNameAPanelLooksUpIsThereOfItsKind) {
    // Replaces the fixture folder that the base SetUp put on the search path, so it has to run
    // before the first load below.
    engine::FileUtils::getInstance().setSearchPaths({shippedAssets()});
    using G = GeneralInfoWidget::Names;
    using I = InfoWidget::Names;
    using T = IconInfoTableWidget::Names;
    // Each entry is one lookup: the layout file, the name searched in it and the kind expected. A
    // new name in a panel's Names needs its own entry here to be covered.
    const struct {
        const char* layout;
        const char* name;
        Kind kind;
    } cases[] = {
        {G::kLayout, G::kTitle, Kind::Text},          {G::kLayout, G::kCenterTitle, Kind::Text},
        {G::kLayout, G::kRankIcon, Kind::Image},      {G::kLayout, G::kCloseIcon, Kind::Image},
        {G::kRowLayout, G::kBuffPanel, Kind::Widget}, {G::kRowLayout, G::kGeneralPanel, Kind::Widget},
        {G::kRowLayout, G::kRowName, Kind::Text},     {G::kRowLayout, G::kRowValue, Kind::Text},
        {G::kRowLayout, G::kRowShade, Kind::Image},   {I::kLayout, I::kTitle, Kind::Text},
        {I::kLayout, I::kText, Kind::Text},           {I::kLayout, I::kSecondText, Kind::Text},
        {T::kLayout, T::kTitleBand, Kind::Widget},    {T::kLayout, T::kCenterTitle, Kind::Text},
        {T::kLayout, T::kRankIconSmall, Kind::Image}, {T::kLayout, T::kTitle, Kind::Text},
        {T::kLayout, T::kCloseIcon, Kind::Image},     {T::kLayout, T::kRankIcon, Kind::Image},
        {T::kRowLayout, T::kIcon, Kind::Image},       {T::kRowLayout, T::kName, Kind::Text},
        {T::kRowLayout, T::kText, Kind::Text},        {T::kRowLayout, T::kBars, Kind::Widget},
        {T::kRowLayout, T::kBarFrame, Kind::Image},   {T::kRowLayout, T::kNowBar, Kind::Bar},
        {T::kRowLayout, T::kNextBar, Kind::Bar},      {T::kRowLayout, T::kBarText, Kind::Text},
    };
    // A layout that does not load ends the test, since the lookup needs a root. A missing or wrong
    // widget only marks a failure and the loop goes on, so one run reports them all, with the
    // trace naming layout and widget.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.name);
        engine::Widget* root = engine::LayoutReader::load(c.layout);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(isKind(ui_get_child_widget(root, c.name), c.kind));
    }
}

}  // namespace
