// The names of the resource, rank, quality and event icons and the music of
// the main scene's mode.

#include "Controller/ResourceController.h"

#include <string>
#include <vector>

#include "../View/MainScene/MainSceneStage.h"

namespace {

TEST(ResourceControllerTest, IconNames) {
    using R = ResourceController;
    // The result is held as a std::string, so the comparison with the wanted literal is by text
    // and not by pointer.
    struct Case {
        std::string got;
        const char* want;
    };
    // Each name treats odd numbers its own way. An unknown resource gives an empty name, and a
    // privilege rank outside 1 to 5 falls back to "icon_rank_1". The quality background is the
    // quality plus one without a lower limit, so 4 gives "icon_bg5" and -1 gives "icon_bg0". The
    // event rank goes in as it is, minus sign included.
    const Case cases[] = {
        {R::getResourceSmallIcon(1), "wood_icon"},   {R::getResourceBuffIcon(1), "wood_icon"},
        {R::getResourceSmallIcon(2), "iron_icon"},   {R::getResourceSmallIcon(3), "food_icon"},
        {R::getResourceSmallIcon(4), "silver_icon"}, {R::getResourceBuffIcon(4), "silver_icon"},
        {R::getResourceSmallIcon(5), "stone_icon"},  {R::getResourceSmallIcon(6), "gold_icon"},
        {R::getResourceBuffIcon(6), "gold_icon"},    {R::getDiamondSmallIcon(), "gold_icon"},
        {R::getResourceSmallIcon(0), ""},            {R::getResourceBuffIcon(7), ""},
        {R::getVipRankIcon(3), "vip_rank_3"},        {R::getAlliancePrivilegeIcon(1), "icon_rank_1"},
        {R::getAlliancePrivilegeIcon(5), "icon_rank_5"}, {R::getAlliancePrivilegeIcon(6), "icon_rank_1"},
        {R::getAlliancePrivilegeIcon(0), "icon_rank_1"}, {R::getAlliancePrivilegeIcon(-2), "icon_rank_1"},
        {R::getQualityBackground(0), "icon_bg1"},    {R::getQualityBackground(4), "icon_bg5"},
        {R::getQualityBackground(-1), "icon_bg0"},   {R::getEventRankIcon(2), "rank2_icon"},
        {R::getEventRankIcon(-1), "rank-1_icon"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(R::getInstance(), R::getInstance());
    EXPECT_NE(R::getInstance(), nullptr);
}

// A plain test without the scene stage, so no main scene is set up to ask for a mode.
TEST(ResourceControllerTest, WithoutAMainSceneTheMusicIsTheCitys) {
    EXPECT_EQ(ResourceController::getBackgroundMusic(), "audio/city.mp3");
}

}  // namespace

namespace scene_test {
namespace {

// An empty subclass that gives these tests their own suite name on top of the shared stage.
class ResourceMusicTest : public SceneStage {};

TEST_F(ResourceMusicTest, EveryModeButTheCityHasTheWorldTrack) {
    const std::vector<std::pair<MainScene::SceneMode, std::string>> cases{
        {MainScene::City, "audio/city.mp3"},
        {MainScene::World, "audio/world.mp3"},
        {MainScene::KingdomMap, "audio/world.mp3"},
        {MainScene::ServerMap, "audio/world.mp3"}};
    for (const auto& [mode, track] : cases) {
        // The same scene is switched from mode to mode, so the track has to follow the mode at the
        // time of the call.
        scene->setSceneMode(mode);
        EXPECT_EQ(ResourceController::getBackgroundMusic(), track) << mode;
    }
}

}  // namespace
}  // namespace scene_test
