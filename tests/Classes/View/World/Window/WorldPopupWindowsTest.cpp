// The world popups the popup host places: their fresh tile, the close button
// rule, the resource window's refreshes without a tile and the reinforce window's source.

#include <string>

#include "../../CommonPopup/HostedStage.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/World/TileData.h"
#include "View/World/Window/WorldCaptruedHeroWindowScrollLayer.h"
#include "View/World/Window/WorldMonsterDetailWindow.h"
#include "View/World/Window/WorldMonsterResourceWindow.h"
#include "View/World/Window/WorldMonsterWindow.h"
#include "View/World/Window/WorldReinforceWindow.h"
#include "View/World/Window/WorldTroopWindowScrollLayer.h"
#include "WidgetQueries.h"

namespace {

// Puts world popups on the HostedStage scene and calls their tap handlers directly, so a test
// reads what a handler returns without a host closing the popup on that answer. The two scroll
// layers of the last test are created and added to the scene by hand instead.
class WorldPopupWindowsTest : public HostedStage {};

TEST_F(WorldPopupWindowsTest, FreshPopupsShowNoTileAndOfferNoBookmark) {
    WorldWindow* windows[] = {add<WorldMonsterWindow>(), add<WorldMonsterDetailWindow>(),
                              add<WorldMonsterResourceWindow>(), add<WorldReinforceWindow>()};
    for (WorldWindow* window : windows) {
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getRootWidget(), nullptr);
        EXPECT_EQ(window->getContentSize(), window->getRootWidget()->getContentSize());
        EXPECT_EQ(window->getTileId(), 0);
        EXPECT_EQ(window->getX(), 0);
        EXPECT_EQ(window->getY(), 0);
        EXPECT_EQ(window->getServerId(), 0);
        // The close button is the tap used here, so a popup that took it for a bookmark tap would
        // fail.
        EXPECT_FALSE(window->onBookmarkClick(tapOn(window->getRootWidget(), "Button_close")));
    }
}

TEST_F(WorldPopupWindowsTest, TheCloseButtonClosesAndOtherTapsPassOn) {
    const struct {
        WorldWindow* window;
        // The button's name differs by layout: the reinforce window closes on Button_28, the other
        // three on Button_close.
        const char* close;
    } windows[] = {{add<WorldMonsterWindow>(), "Button_close"},
                   {add<WorldMonsterDetailWindow>(), "Button_close"},
                   {add<WorldMonsterResourceWindow>(), "Button_close"},
                   {add<WorldReinforceWindow>(), "Button_28"}};
    for (const auto& [window, close] : windows) {
        ASSERT_NE(window, nullptr);
        // The handler only reports the tap. The window is still there afterwards, which is why the
        // next two checks can use it and the loop removes it itself.
        EXPECT_TRUE(window->onCloseClick(tapOn(window->getRootWidget(), close)));
        EXPECT_FALSE(window->onCloseClick(tapNowhere()));
        EXPECT_FALSE(window->onClick(tapNowhere()));
        window->removeFromParent();
    }
}

TEST_F(WorldPopupWindowsTest, AResourceWindowWithoutATileGoesThroughItsRefreshesUnchanged) {
    auto* window = add<WorldMonsterResourceWindow>();
    ASSERT_NE(window, nullptr);
    using stagefixture::WidgetQueries;
    // Read before a frame has run, so it holds the layout's own text to compare with later.
    const std::string remaining = WidgetQueries::textOf(window->getRootWidget(), "Label_18");
    // The first frame's refresh and the one a second later find no tile.
    frames(1, 0.1f);
    // Ten frames of 0.1 s after the first make 1.1 s in all, enough to pass the refresh that comes
    // a second later.
    frames(10, 0.1f);
    EXPECT_EQ(WidgetQueries::textOf(window->getRootWidget(), "Label_18"), remaining);
    EXPECT_EQ(window->getDeltaHeight(), 100);
}

TEST_F(WorldPopupWindowsTest, ReinforceRemembersWhatItWasShownFor) {
    auto* window = add<WorldReinforceWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getSource(), WorldReinforceWindow::Source::Tile);
    EXPECT_EQ(window->getWarId(), 0);
    // The number given here is what getWarId must report once the war overload of showWindow has
    // switched the source away from Tile.
    AllianceWarData war(77);
    window->showWindow(war);
    EXPECT_EQ(window->getSource(), WorldReinforceWindow::Source::AllianceWarEntry);
    EXPECT_EQ(window->getWarId(), 77);
}

TEST_F(WorldPopupWindowsTest, ListsStartEmpty) {
    auto* troops = WorldTroopWindowScrollLayer::create();
    auto* captives = WorldCaptruedHeroWindowScrollLayer::create();
    // Both are checked before addChild, since create can fail and the calls below dereference the
    // pointers.
    ASSERT_TRUE(troops && captives);
    scene_->addChild(troops);
    scene_->addChild(captives);
    EXPECT_TRUE(troops->getRowWidgets().empty());
    EXPECT_TRUE(captives->getRowWidgets().empty());
    EXPECT_FALSE(captives->isTurning());
    // Asked for after the empty checks, so those see the layers as created. The two frames then
    // run with both layers in the scene.
    captives->showHeroList(3, "someone");
    frames(2);
    EXPECT_FALSE(troops->onClick(tapNowhere()));
}

}  // namespace
