// The world windows' factories: each loads its layout as the window's root
// with its fields at their defaults, and without its layout gives none and
// leaves nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "View/World/Battle/GatherGoldTipWindow.h"
#include "View/World/Battle/TakeHeroWindow.h"
#include "View/World/Bookmark/WorldBookmarkWindow.h"
#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"
#include "View/World/KingdomCity/WorldKingdomCityDetailInfoWindow.h"
#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"
#include "View/World/Window/WorldKingdomCityInfoWindow.h"
#include "View/World/Window/WorldKingdomCityWindow.h"
#include "View/World/Window/WorldTeamRallyWindow.h"
#include "View/World/Window/WorldWarZoneInfoWindow.h"
#include "View/World/Window/WorldWarZoneWindow.h"
#include "base/RefCounted.h"
#include "base/ReleasePool.h"
#include "platform/FileUtils.h"

namespace {

class WorldWindowFactoriesTest : public StageTest {
protected:
    // Replaces the engine's search path list with one folder, so a layout from an earlier path
    // cannot be picked up. True gives KC_TEST_FIXTURES plus "/world_windows", false the same root
    // plus "/none". Call it before the first create, since the factories look for their layouts
    // then.
    static void useLayouts(bool present) {
        engine::FileUtils::getInstance().setSearchPaths(
            {present ? std::string(KC_TEST_FIXTURES) + "/world_windows" : std::string(KC_TEST_FIXTURES) + "/none"});
    }
};

// One table row per window class. The two functions hide the concrete type, so one loop can handle
// classes whose getRootWidget is reached through the derived type. The name is a borrowed pointer;
// the rows below pass string literals, which outlive the table.
struct Factory {
    const char* name;
    std::function<AbstractWindowWidget*()> create;
    // The layout root as the window keeps it.
    std::function<engine::Widget*(AbstractWindowWidget*)> root;
};

// Builds both functions from the same W, which is what makes the static_cast valid: root must be
// given a window made by create of the same row. A window from another row would be undefined
// behaviour.
template <typename W>
Factory factory(const char* name) {
    return {name, [] { return W::create(); },
            [](AbstractWindowWidget* w) { return static_cast<W*>(w)->getRootWidget(); }};
}

// Builds a fresh table at each call. A window class added here is covered by both loops below
// without further code; its defaults still need their own checks in the last test.
std::vector<Factory> factories() {
    return {
        factory<GatherGoldTipWindow>("GatherGoldTipWindow"),
        factory<TakeHeroWindow>("TakeHeroWindow"),
        factory<WorldBookmarkWindow>("WorldBookmarkWindow"),
        factory<WorldGrantKingdomTitleWindow>("WorldGrantKingdomTitleWindow"),
        factory<WorldKingdomCityDetailInfoWindow>("WorldKingdomCityDetailInfoWindow"),
        factory<WorldRevokeKingdomTitleWindow>("WorldRevokeKingdomTitleWindow"),
        factory<WorldKingdomCityInfoWindow>("WorldKingdomCityInfoWindow"),
        factory<WorldKingdomCityWindow>("WorldKingdomCityWindow"),
        factory<WorldTeamRallyWindow>("WorldTeamRallyWindow"),
        factory<WorldWarZoneWindow>("WorldWarZoneWindow"),
        factory<WorldWarZoneInfoWindow>("WorldWarZoneInfoWindow"),
    };
}

}  // namespace

TEST_F(WorldWindowFactoriesTest, EachWindowLoadsItsLayoutAsItsRootAndIsHandedToThePool) {
    useLayouts(true);
    for (const Factory& f : factories()) {
        SCOPED_TRACE(f.name);
        AbstractWindowWidget* window = f.create();
        // An ASSERT leaves the whole test, so the rows after a failing one are not tried. The
        // trace above names the row that stopped it.
        ASSERT_NE(window, nullptr);
        engine::Widget* root = f.root(window);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getParent(), window);
        EXPECT_EQ(window->getContentSize(), root->getContentSize());
        // Owned by the release pool alone until someone keeps it.
        EXPECT_TRUE(engine::ReleasePool::getInstance().contains(window));
        // The count of one is the pool's own claim. Holding the root as a child must not add a
        // reference to the window.
        EXPECT_EQ(window->getReferenceCount(), 1u);
    }
}

TEST_F(WorldWindowFactoriesTest, WithoutItsLayoutAWindowIsNotMadeAndNothingIsLeftBehind) {
    useLayouts(false);
    // Objects still waiting in the pool from the setup would otherwise be counted in "before" and
    // die at the later drain, which would make the two counts differ for no fault of the
    // factories.
    engine::ReleasePool::getInstance().drain();
    const size_t before = engine::RefCounted::liveObjectCount();
    for (const Factory& f : factories()) {
        SCOPED_TRACE(f.name);
        // An EXPECT, so that the remaining factories run too and the count at the end covers the
        // whole table.
        EXPECT_EQ(f.create(), nullptr);
    }
    // Whatever a failed create handed to the pool stays alive until this drain, so the count is
    // taken after it.
    engine::ReleasePool::getInstance().drain();
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
}

// The windows are held by raw pointers and not retained. Nothing in this body drains the pool,
// which keeps them valid to the end.
TEST_F(WorldWindowFactoriesTest, TheConstructorsSetTheirDefaults) {
    useLayouts(true);
    WorldBookmarkWindow* bookmark = WorldBookmarkWindow::create();
    ASSERT_NE(bookmark, nullptr);
    EXPECT_EQ(bookmark->getNameField(), nullptr);
    // init fills the three kinds; none is chosen until the window is filled.
    EXPECT_EQ(bookmark->getKindRows().size(), 3u);
    EXPECT_EQ(bookmark->getChosenKind(), TileMapBookmark::None);
    EXPECT_EQ(bookmark->getTileId(), 0);
    EXPECT_EQ(bookmark->getX(), 0);
    EXPECT_EQ(bookmark->getY(), 0);
    EXPECT_EQ(bookmark->getServerId(), 0);
    EXPECT_EQ(bookmark->getMode(), WorldBookmarkWindow::kModeEdit);

    WorldGrantKingdomTitleWindow* grant = WorldGrantKingdomTitleWindow::create();
    ASSERT_NE(grant, nullptr);
    EXPECT_EQ(grant->getChosenTitle().titleId, 0);
    EXPECT_TRUE(grant->getTarget().userId.empty());
    WorldRevokeKingdomTitleWindow* revoke = WorldRevokeKingdomTitleWindow::create();
    ASSERT_NE(revoke, nullptr);
    EXPECT_EQ(revoke->getTitleInfo().serverId, 0);

    WorldKingdomCityWindow* city = WorldKingdomCityWindow::create();
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->getShownKingdom(), 0);
    EXPECT_EQ(city->getTileId(), 0);
    EXPECT_EQ(city->getVec3().x, 0);
    EXPECT_EQ(city->getVec3().y, 0);
    EXPECT_EQ(city->getVec3().z, 0);
    EXPECT_EQ(city->getClickPanel(), nullptr);

    WorldTeamRallyWindow* rally = WorldTeamRallyWindow::create();
    ASSERT_NE(rally, nullptr);
    EXPECT_TRUE(rally->getRallyTimeCheckBoxes().empty());
    // The selection starts at 1 although there are no check boxes yet, so the number does not
    // depend on a box being ticked.
    EXPECT_EQ(rally->getSelectedRallyTime(), 1);
    rally->setTileId(420);
    rally->setVec3(WorldPoint{10, 20, 3});
    EXPECT_EQ(rally->getTileId(), 420);
    EXPECT_EQ(rally->getVec3().z, 3);
}
