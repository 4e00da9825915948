// The kingdom city screen and the title choice screen on a running main
// scene with the shipped layouts: the king panel, the title rows with their
// holders, the spinner that the kingdom's information ends, and the road
// from a title to its grant or revoke request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../Plugin/RecordingPlatformClient.h"
#include "../../Main/PopupStage.h"
#include "../../../Config/OneTable.h"
#include "Config/ConfigController.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/ui/text.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/SFSClient.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainScene.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/World/KingdomCity/WorldKingdomCityDetailInfoWindow.h"
#include "Touches.h"
#include "View/Widget/RequestingSprite.h"
#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"
#include "View/World/KingdomCity/WorldKingdomCityLayer.h"
#include "View/World/KingdomCity/WorldKingdomCityTableViewLayer.h"
#include "View/World/KingdomCity/WorldKingdomCityTitleWidget.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"
#include "View/World/KingdomCity/WorldKingdomTitleTableViewLayer.h"
#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "base/Value.h"
#include <fstream>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include "Config/LanguageConfig.h"
#include "2d/ScenePicture.h"
#include <set>
#include "platform/FileUtils.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "PictureFile.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using game::ui::getText;
using game::ui::getWidget;

std::string fmt(const std::string& key, const std::vector<std::string>& args) { return getText(key, args); }

class KingdomCityScreensTest : public popup_test::PopupStage {
protected:
    void SetUp() override {
        popup_test::PopupStage::SetUp();
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/../../../assets", fixtures()});
        GameUser::getInstance()->setId("me");
        GameUser::getInstance()->setWorldServerId(7);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        WorldDataManager::getInstance()->resetAllData();
        // Orders 3, 1, 0, 2: the title of order 0 is never listed.
        ASSERT_TRUE(one_table::loadKingdomTitles(
            {{{"id", "1"}, {"order", "3"}, {"name", "marshal"}},
             {{"id", "2"}, {"order", "1"}, {"name", "duke"}, {"icon", "duke.png"}, {"description", "duke_desc"}},
             {{"id", "3"}, {"order", "0"}, {"name", "king"}},
             {{"id", "4"}, {"order", "2"}, {"name", "chef"}}}));
        // The spinner's picture.
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            "33567.png");
    }
    void TearDown() override {
        WorldDataManager::getInstance()->resetAllData();
        transportStandIn_.end();
        GameUser::getInstance()->resetAllData();
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName("33567.png");
        popup_test::PopupStage::TearDown();
    }

    // Kingdom 7's information as its push brings it: a king of the alliance
    // ABC, the duke held by Bob of ABC and the chef by Cy without alliance.
    static ValueMap kingdomPush(const std::string& king) {
        return ValueMap{
            {"server_id", Value(7)},        {"status", Value(3)},           {"kingdom_uid", Value(king)},
            {"kingdom_nickname", Value("Rex")}, {"alliance_id", Value("a1")}, {"alliance_shortname", Value("ABC")},
            {"alliance_name", Value("Lions")}, {"kingdom_server_id", Value(9)}, {"kingdom_x", Value(11)},
            {"kingdom_y", Value(22)},       {"kingdom_vip_status", Value(1)}, {"kingdom_vip", Value(4)},
            {"kingdom_headlines", Value("B100033")},
            {"kingdom_title_list",
             Value(ValueVector{Value(ValueMap{{"kingdom_title", Value(2)}, {"uid", Value("bob")},
                                              {"nickname", Value("Bob")}, {"alliance_shortname", Value("ABC")}}),
                               Value(ValueMap{{"kingdom_title", Value(4)}, {"uid", Value("cy")},
                                              {"nickname", Value("Cy")}})})}};
    }
    // The push's handler: the store takes it, then the screens hear of it.
    static void arrive(ValueMap push) {
        WorldDataManager::getInstance()->addKingdomWarData(push);
        post("ui_world_kingdom_war_updated", &push);
        step();
    }
    static std::string text(engine::Widget* root, const char* name) {
        auto* label = dynamic_cast<engine::Text*>(getWidget(root, name));
        return label != nullptr ? label->getString() : "<none>";
    }
    static std::vector<std::string> names(const std::vector<KingdomCityTitleInfo>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.titleName + ":" + WorldKingdomCityTitleWidget::displayName(row));
        return out;
    }
    template <typename W>
    W* top() const {
        const auto& windows = popup->getWindows();
        return windows.empty() ? nullptr : dynamic_cast<W*>(windows.back());
    }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};

}  // namespace

// The screen asks for the kingdom under a spinner that swallows taps; the
// push ends the spinner and fills the king panel and the rows.
TEST_F(KingdomCityScreensTest, TheCityScreenAsksThenShowsTheKingAndTheTitles) {
    scene->showWorldKingdomCityLayer(7);
    step();
    auto* screen = dynamic_cast<WorldKingdomCityLayer*>(scene->getChildByTag(1710));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getCommand(), "gki");
    EXPECT_EQ(transport.sent()[0].getParams().at("server_id").asInt(), 7);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(screen));
    EXPECT_TRUE(screen->onClick(nullptr));
    ASSERT_NE(screen->getKingPanel(), nullptr);
    EXPECT_FALSE(screen->getKingPanel()->isVisible());

    arrive(kingdomPush("k1"));
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen));
    engine::Widget* panel = screen->getKingPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(text(panel, "Label_2"), "Rex");
    // The headline as the alliance wrote it, even when it reads like a text key.
    ASSERT_NE(screen->getKingHeadline(), nullptr);
    EXPECT_EQ(screen->getKingHeadline()->getText(), "B100033");
    EXPECT_EQ(screen->getKingHeadline()->getClone()->getString().find("B100033"), 0u);
    EXPECT_EQ(text(panel, "Label_1"), fmt("302201", {"(ABC)Lions"}));
    EXPECT_EQ(text(panel, "Label_3"), fmt("302202", {"7"}));
    EXPECT_EQ(text(panel, "Label_4"), fmt("302104", {"9", "11", "22"}));
    EXPECT_TRUE(getWidget(panel, "Label_4")->isVisible());
    EXPECT_TRUE(getWidget(panel, "Image_vip")->isVisible());
    // The king's VIP badge shows the rank icon of his level.
    auto* badge = dynamic_cast<engine::ImageView*>(getWidget(panel, "Image_vip"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getImage().ref.path, "image/vip_rank_4.epng");

    ASSERT_NE(screen->getTitleTable(), nullptr);
    EXPECT_EQ(names(screen->getTitleTable()->getTitleRows()),
              (std::vector<std::string>{"duke:(ABC)Bob", "chef:Cy", "marshal:"}));
    for (const auto& row : screen->getTitleTable()->getTitleRows()) EXPECT_EQ(row.serverId, 0);
}

TEST_F(KingdomCityScreensTest, AKingdomWithoutAKingAndAKingdomWithoutData) {
    scene->showWorldKingdomCityLayer(7);
    step();
    auto* screen = dynamic_cast<WorldKingdomCityLayer*>(scene->getChildByTag(1710));
    ASSERT_NE(screen, nullptr);
    arrive(kingdomPush(""));
    engine::Widget* panel = screen->getKingPanel();
    EXPECT_EQ(text(panel, "Label_1"), fmt("302201", {" "}));
    EXPECT_FALSE(getWidget(panel, "Label_4")->isVisible());

    // Another kingdom without data: the panel and the rows keep what they had.
    const size_t rows = screen->getTitleTable()->getTitleRows().size();
    scene->showWorldKingdomCityLayer(12);
    step();
    ValueMap other{{"server_id", Value(12)}};
    post("ui_world_kingdom_war_updated", &other);
    step();
    EXPECT_EQ(screen->getServerId(), 12);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen));
    EXPECT_EQ(text(panel, "Label_3"), fmt("302202", {"7"}));
    EXPECT_EQ(screen->getTitleTable()->getTitleRows().size(), rows);
}

// The row widget: the holder's display name and the arrow only when held.
TEST_F(KingdomCityScreensTest, ARowShowsItsHolderRawAndTheArrowOnlyWhenHeld) {
    const struct {
        const char* userId;
        const char* nickname;
        const char* shortName;
        const char* shown;
        bool arrow;
    } cases[] = {
        {"bob", "Bob", "ABC", "(ABC)Bob", true},
        {"cy", "Cy_{0}", "", "Cy_{0}", true},
        {"", "", "", " ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        WorldKingdomCityTitleWidget* row = WorldKingdomCityTitleWidget::create();
        ASSERT_NE(row, nullptr);
        scene->addChild(row);
        KingdomCityTitleInfo info;
        info.titleId = 2;
        info.titleName = "duke";
        info.userId = c.userId;
        info.nickname = c.nickname;
        info.allianceName = c.shortName;
        row->updateInfo(info);
        EXPECT_EQ(text(row->getRootWidget(), "Label_5"), c.shown);
        EXPECT_EQ(getWidget(row->getRootWidget(), "Button_next")->isVisible(), c.arrow);
        EXPECT_EQ(row->getDataIndex(), 2);
        EXPECT_EQ(row->getTextDataId(), c.userId);
        row->removeFromParent();
    }
}

// From the title screen a title goes to the grant window, whose yes sends
// "skt" for the target; the revoke window's yes sends "ukt".
TEST_F(KingdomCityScreensTest, GrantingAVacantOrAHeldTitleAndRevokingOne) {
    KingdomCityTitleInfo target;
    target.serverId = 7;
    target.userId = "ada";
    target.nickname = "Ada";
    target.allianceName = "AX";
    // A chosen title closes the screen on the next frame: each choice opens
    // it again, as the king's road does.
    auto openTitles = [&]() -> WorldKingdomTitleLayer* {
        WorldKingdomTitleLayer* titles = scene->getWorldKingdomTitleLayer();
        if (titles == nullptr) return nullptr;
        titles->updateTitles(7, target);
        scene->showWorldKingdomTitleLayer();
        step();
        EXPECT_TRUE(titles->onClick(nullptr)) << "taps are swallowed while the kingdom is asked for";
        arrive(kingdomPush("k1"));
        EXPECT_FALSE(titles->onClick(nullptr));
        return titles;
    };
    WorldKingdomTitleLayer* titles = openTitles();
    ASSERT_NE(titles, nullptr);
    ASSERT_EQ(titles->getTitles().size(), 3u);
    EXPECT_EQ(text(titles->getHeaderWidget(), "Label_3"), getText("302401"));
    // Ids of no row, or below 1, are handled and open nothing.
    for (int64_t id : {0, -1, 3, 99}) {
        EXPECT_TRUE(titles->getTitleTable()->chooseTitle(id)) << id;
        step();
        EXPECT_EQ(top<WorldGrantKingdomTitleWindow>(), nullptr) << id;
    }
    EXPECT_EQ(dynamic_cast<WorldKingdomTitleLayer*>(scene->getChildByTag(1720)), titles);

    const struct {
        int64_t titleId;
        std::string message;
    } cases[] = {
        {1, fmt("A500019", {getText("marshal"), "(AX)Ada"})},  // vacant
        {2, fmt("A500021", {"(ABC)Bob", "(AX)Ada"})},          // held by Bob
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titleId);
        titles = openTitles();
        ASSERT_NE(titles, nullptr);
        EXPECT_TRUE(titles->getTitleTable()->chooseTitle(c.titleId));
        step();
        EXPECT_EQ(scene->getChildByTag(1720), nullptr) << "the choice closes the title screen";
        auto* grant = top<WorldGrantKingdomTitleWindow>();
        ASSERT_NE(grant, nullptr);
        EXPECT_EQ(text(grant->getRootWidget(), "Label_1"), c.message);
        EXPECT_EQ(text(grant->getRootWidget(), "Label_table"), getText("A500018"));
        popup->closeAllWindows();
        step();
    }
    titles = openTitles();
    ASSERT_NE(titles, nullptr);
    EXPECT_TRUE(titles->getTitleTable()->chooseTitle(4));
    step();
    auto* grant = top<WorldGrantKingdomTitleWindow>();
    ASSERT_NE(grant, nullptr);
    const size_t before = transport.sent().size();
    tapOn(getWidget(grant->getRootWidget(), "Button_2"));
    step();
    EXPECT_EQ(top<WorldGrantKingdomTitleWindow>(), nullptr);
    ASSERT_EQ(transport.sent().size(), before + 1);
    const auto skt = transport.sent().back();
    EXPECT_EQ(skt.getCommand(), "skt");
    EXPECT_EQ(skt.getParams().at("server_id").asInt(), 7);
    EXPECT_EQ(skt.getParams().at("target_uid").asString(), "ada");
    EXPECT_EQ(skt.getParams().at("kingdom_title").asInt(), 4);

    KingdomCityTitleInfo holder = target;
    holder.titleId = 2;
    WorldController::getInstance()->showRevokeTitleWindow(holder);
    step();
    auto* revoke = top<WorldRevokeKingdomTitleWindow>();
    ASSERT_NE(revoke, nullptr);
    EXPECT_EQ(text(revoke->getRootWidget(), "Label_1"), fmt("A500017", {"(AX)Ada", getText("duke")}));
    tapOn(getWidget(revoke->getRootWidget(), "Button_2"));
    step();
    EXPECT_EQ(top<WorldRevokeKingdomTitleWindow>(), nullptr);
    const auto ukt = transport.sent().back();
    EXPECT_EQ(ukt.getCommand(), "ukt");
    EXPECT_EQ(ukt.getParams().at("server_id").asInt(), 7);
    EXPECT_EQ(ukt.getParams().at("target_uid").asString(), "ada");
    EXPECT_EQ(ukt.getParams().count("kingdom_title"), 0u);
}

// Every text key the kingdom city popups, the city screen and the title
// screens show has its English text in the shipped language file.
TEST(KingdomCityTexts, EveryKeyShownHasEnglishText) {
    std::ifstream file(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
    ASSERT_TRUE(file.good());
    std::set<std::string> keys;
    for (std::string line; std::getline(file, line);) {
        const size_t equals = line.find('=');
        if (!line.empty() && line[0] != '#' && equals != std::string::npos && equals + 1 < line.size())
            keys.insert(line.substr(0, equals));
    }
    for (const char* key : {"302100", "302101", "302102", "302103", "302104", "301801", "301802", "B100260", "B100047",
                            "B100045", "B100037", "B100040", "B100042", "B100041", "B100038", "W500024", "W500025",
                            "B100033", "302200", "302201", "302202", "302203", "302300", "302301", "302302", "302303",
                            "302304", "302400", "302401", "A500016", "A500017", "A500018", "A500019", "A500021",
                            "B100034"})
        EXPECT_EQ(keys.count(key), 1u) << key;
}

// The kingdom city screen in English with its king and titles, drawn as a
// picture (to KC_KINGDOM_CITY_PICTURE when set, which is how the picture
// under docs/pictures is made).
TEST_F(KingdomCityScreensTest, APictureOfTheKingdomCityScreen) {
    LanguageConfig::getInstance()->clearStringMap();
    LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
    scene->showWorldKingdomCityLayer(7);
    step();
    arrive(kingdomPush("k1"));
    step(1.0f / 60, 2);
    const std::string dump = scene->dump();
    for (const char* shown : {"(ABC)Bob", "Rex", "Alliance: (ABC)Lions", "Kingdom: #7", "K:9 X:11 Y:22", "Kingdom Titles"})
        EXPECT_NE(dump.find(shown), std::string::npos) << shown << "\n" << dump;

    const engine::ScenePictureResult result = picture_file::write(scene, "KC_KINGDOM_CITY_PICTURE", "kingdom_city");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
    LanguageConfig::getInstance()->clearStringMap();
}

// On the king panel the portrait opens the king's profile, the link moves
// the map to the king's city and the button opens the long rules; a held
// row opens its holder's profile, a vacant one nothing.
TEST_F(KingdomCityScreensTest, PanelAndRowTapsLeadToTheProfileTheMapAndTheRules) {
    scene->showWorldKingdomCityLayer(7);
    step();
    auto* screen = dynamic_cast<WorldKingdomCityLayer*>(scene->getChildByTag(1710));
    ASSERT_NE(screen, nullptr);
    arrive(kingdomPush("k1"));
    step(1.0f / 60, 2);
    engine::Widget* panel = screen->getKingPanel();
    stagefixture::Touches touches(popup_test::kViewHeight);

    // The link is underlined and sized to its text.
    auto* link = dynamic_cast<engine::Text*>(getWidget(panel, "Label_4"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getContentSize().width, link->getRenderedSize().width);
    EXPECT_EQ(link->getChildrenCount(), 1u);

    EXPECT_TRUE(screen->onClick(touches.on(panel, "Button_1")));
    step();
    EXPECT_NE(top<WorldKingdomCityDetailInfoWindow>(), nullptr);
    popup->closeAllWindows();
    step();

    NewLordInfoLayer* lord = scene->getNewLordInfoLayer();
    ASSERT_NE(lord, nullptr);
    WorldKingdomCityTableViewLayer* table = screen->getTitleTable();
    engine::Widget* held = nullptr;
    engine::Widget* vacant = nullptr;
    for (const auto& entry : table->getVisibleItems()) {
        if (entry.second == nullptr) continue;
        (entry.second->getTextDataId().empty() ? vacant : held) = entry.second;
    }
    ASSERT_TRUE(held != nullptr && vacant != nullptr);
    EXPECT_TRUE(table->onClick(touches.on(vacant, "Label_5_0")));
    EXPECT_EQ(lord->getLordId(), "");
    // The profile screen then covers the kingdom screen.
    EXPECT_TRUE(table->onClick(touches.on(held, "Label_5_0")));
    EXPECT_EQ(lord->getLordId(), held->getTextDataId());

    scene->showWorldKingdomCityLayer(7);
    step();
    arrive(kingdomPush("k1"));
    EXPECT_TRUE(screen->onClick(touches.on(panel, "Image_player")));
    EXPECT_EQ(lord->getLordId(), "k1");
}
