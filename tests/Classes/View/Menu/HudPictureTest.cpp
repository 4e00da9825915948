// The HUD as a player sees it over the running main scene: a dump of the
// scene in each mode, and a picture of the city with its HUD and of a
// screen under the title bar. The files are written beside the test program
// (build/<preset>/tests/pictures/) to be looked at.

#include <filesystem>
#include <fstream>
#include <string>

#include "2d/ColorLayer.h"
#include "2d/ScenePicture.h"
#include "HudStage.h"

namespace hud_test {
namespace {

class HudPictureTest : public HudStage {
protected:
    // The dump's line of the named widget below the HUD, "" without one.
    std::string line(const std::string& dump, const std::string& name) {
        const std::size_t at = dump.find("name=\"" + name + "\"");
        if (at == std::string::npos) return "";
        const std::size_t begin = dump.rfind('\n', at) + 1;
        return dump.substr(begin, dump.find('\n', at) - begin);
    }
    void write(const std::string& name, std::size_t atLeast) {
        std::filesystem::create_directories("pictures");
        std::ofstream("pictures/" + name + ".txt") << scene->dump();
        const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/" + name + ".png");
        ASSERT_TRUE(picture.written) << picture.error;
        EXPECT_GE(picture.nodesDrawn, atLeast);
    }
};

TEST_F(HudPictureTest, TheHudFollowsEveryModeInTheSceneDump) {
    struct Case {
        void (*switchTo)(MainScene*);
        const char* name;
        bool profile;
    };
    const Case cases[] = {
        {[](MainScene* s) { s->switchToWorldMode(); }, "world", false},
        {[](MainScene* s) { s->switchToKingdomMapMode(); }, "kingdom", false},
        {[](MainScene* s) { s->switchToServerMapMode(); }, "server", false},
        {[](MainScene* s) { s->switchToCityMode(); }, "city", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.switchTo(scene);
        step();
        const std::string dump = scene->dump();
        EXPECT_NE(dump.find("NewMenuLayer name=\"\" tag=9010 visible=true"), std::string::npos) << dump;
        const std::string block = line(dump, "Panel_profile");
        ASSERT_FALSE(block.empty()) << dump;
        EXPECT_NE(block.find(c.profile ? "visible=true" : "visible=false"), std::string::npos) << block;
        std::filesystem::create_directories("pictures");
        std::ofstream("pictures/hud_mode_" + std::string(c.name) + ".txt") << dump;
    }
    const std::string dump = scene->dump();
    EXPECT_NE(line(dump, "Label_39").find("\"1,234,567\""), std::string::npos) << dump;
    EXPECT_NE(line(dump, "Label_28").find("\"VIP 3\""), std::string::npos);
    EXPECT_NE(line(dump, "Label_49").find("\"12,345\""), std::string::npos);
}

TEST_F(HudPictureTest, TheCityWithItsHudIsDrawn) {
    engine::ColorLayer* city = engine::ColorLayer::create(engine::Color4B(70, 110, 60, 255), 640, 1136);
    city->setName("city");
    scene->addChild(city, 1, 1);
    step(1.0f / 60, 10);
    write("hud_city", 40);
}

TEST_F(HudPictureTest, AScreenUnderTheTitleBarIsDrawn) {
    engine::ColorLayer* city = engine::ColorLayer::create(engine::Color4B(70, 110, 60, 255), 640, 1136);
    scene->addChild(city, 1, 1);
    scene->showVipLayer();
    UIMenuTopLayer::addUIMenu("VIP", true, false);
    step(1.0f / 60, 15);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("UIMenuTopLayer name=\"\" tag=9001 visible=true"), std::string::npos) << dump;
    EXPECT_NE(line(dump, "Label_8").find("\"VIP\""), std::string::npos) << dump;
    write("hud_title_bar", 10);
}

}  // namespace
}  // namespace hud_test
