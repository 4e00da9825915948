// The monster popup and its detail popup over the shipped layouts: what they
// show of a stored monster, the attack costs, the hero's energy and state,
// the research gate, the rewards, the refresh and the taps. The filled popup
// is dumped and drawn (to KC_MONSTER_PICTURE when set, which is how the
// picture under docs/pictures is made).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "2d/Image.h"
#include "2d/ScenePicture.h"
#include "Constants/ui/text.h"
#include "View/World/Window/WorldMonsterDetailWindow.h"
#include "View/World/Window/WorldMonsterWindow.h"
#include "WorldPopupStage.h"

namespace {

// Drives the monster popup and its detail popup through the shared data stores and reads the
// result back from named widgets. A test sets up the hero, effects, technologies or reward tables
// it needs, stores a tile built by monster(), passes the stored record to showWindow() and
// compares labels, bars and button states. That state has to be in place before showWindow(),
// because most checks follow it directly without running a frame. Tests that count queued
// functions first stop the popup's update and settle the scene, so that the difference comes from
// the tap. The base fixture resets the shared stores after each test, which lets tests reuse the
// same coordinates and ids.
class WorldMonsterWindowTest : public WorldPopupStage {
protected:
    // A monster at 12, 22 in the kingdom; the fields given replace the defaults.
    static engine::ValueMap monster(const engine::ValueMap& changes = {}, int kingdom = kOwnKingdom) {
        // With the player's city at 10, 20 and a reduction of 0, these defaults give the numbers
        // the tests expect: health 1234 of 5000 is 24.68%, and one attack costs the full 100
        // energy. Changing a default here means recalculating those expectations.
        engine::ValueMap fields{{"x", engine::Value(12)},
                                {"y", engine::Value(22)},
                                {"server_id", engine::Value(kingdom)},
                                {"type", engine::Value(TileData::Monster)},
                                {"level", engine::Value(5)},
                                {"health", engine::Value(1234)},
                                {"health_max", engine::Value(5000)},
                                {"energy", engine::Value(100)},
                                {"attack_streak", engine::Value(4)},
                                {"attack_effect", engine::Value(25)},
                                {"attack_buff_endtime", engine::Value(0)},
                                {"monster_cfg", engine::Value(engine::ValueMap{{"id", engine::Value(1)},
                                                                               {"name", engine::Value("300205")},
                                                                               {"icon", engine::Value("icon_m1")},
                                                                               {"icon_reward", engine::Value("")}})}};
        // Replacement works on whole top-level fields. A test that passes its own monster_cfg
        // loses the default id, name and icon together, so it has to repeat the ones it still
        // needs.
        for (const auto& [key, value] : changes) fields[key] = value;
        return fields;
    }
    // Gives null when either the popup or the stored tile is missing, so callers assert on the
    // result before using it. The popup shows the store's record rather than the map passed in.
    WorldMonsterWindow* open(const engine::ValueMap& fields) {
        auto* window = add<WorldMonsterWindow>();
        std::shared_ptr<TileData> tile = putTile(fields);
        if (window == nullptr || !tile) return nullptr;
        window->showWindow(*tile);
        return window;
    }
    // Narrows a lookup to one panel, because widget names repeat within the layout: Label_40 is
    // the rage percentage in Panel_up3 and the research text in Panel_up4.
    static engine::Widget* under(WorldMonsterWindow* window, const std::string& panel) {
        return ui_get_child_widget(window->getRootWidget(), panel);
    }
};

TEST_F(WorldMonsterWindowTest, ShowsTheMonsterItsHealthAndItsRage) {
    WorldMonsterWindow* window = open(monster());
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    EXPECT_EQ(window->getX(), 12);
    EXPECT_EQ(window->getY(), 22);
    EXPECT_EQ(window->getServerId(), kOwnKingdom);
    EXPECT_EQ(textOf(root, "Label_top"), text("300600", {text("300205")}));
    EXPECT_EQ(textOf(root, "Label_name1"), text("300205"));
    EXPECT_EQ(textOf(root, "Label_lv"), text("300601", {"5"}));
    // The first argument is the distance from the city: from 10, 20 to 12, 22 is the square root
    // of 8, about 2.83, shown as 3. The other two are the monster's coordinates.
    EXPECT_EQ(textOf(root, "Label_ms1"), text("300602", {"3", "12", "22"}));
    EXPECT_NEAR(percentOf(root, "ProgressBar_61"), 24.68f, 0.001f);
    EXPECT_EQ(textOf(root, "Label_62"), "24.68%");
    EXPECT_EQ(textOf(root, "Label_ms2"), text("300603"));
    EXPECT_EQ(textOf(root, "Label_ms4"), text("300604"));
    engine::Widget* rage = under(window, "Panel_up3");
    EXPECT_EQ(textOf(rage, "Label_37"), text("300605"));
    // An attack_buff_endtime of 0 lies in the past, so the countdown stands at zero instead of
    // going negative.
    EXPECT_EQ(textOf(rage, "Label_38"), "00:00:00");
    EXPECT_EQ(textOf(rage, "Label_39"), text("300606", {"4"}));
    EXPECT_EQ(textOf(rage, "Label_40"), "25%");
}

TEST_F(WorldMonsterWindowTest, AMonsterWithoutHealthShowsNone) {
    WorldMonsterWindow* window = open(monster({{"health", engine::Value(0)}, {"health_max", engine::Value(0)}}));
    ASSERT_NE(window, nullptr);
    // A maximum of 0 must not turn the share into 0 divided by 0. percentOf() gives -1 for a
    // missing bar, so 0 also proves that the bar was found.
    EXPECT_EQ(percentOf(window->getRootWidget(), "ProgressBar_61"), 0.0f);
    EXPECT_EQ(textOf(window->getRootWidget(), "Label_62"), "0.00%");
}

TEST_F(WorldMonsterWindowTest, AttackCostsFollowTheEnergyAndItsReduction) {
    struct Case {
        const char* label;
        int monsterEnergy;
        double reduction;
        int heroEnergy;
        const char* once;
        const char* full;
        const char* count;
        bool bright;
    };
    // The cost of one attack is the monster's energy less the reduction, and the full attack
    // repeats it as often as the hero's energy allows: 100 less 20% is 80, 250 / 80 gives 3 whole
    // attacks, and 3 * 80 is 240. The count never drops below 1, so 50 energy against a cost of
    // 100 still shows one attack, but dimmed. A cost of 0 also counts as one attack, which avoids
    // dividing by zero, and a reduction of 150% stops at 0 instead of going negative.
    const Case cases[] = {
        {"a fifth off", 100, 20, 250, "80", "240", "3", true},
        {"not enough energy", 100, 0, 50, "100", "100", "1", false},
        {"a free monster", 0, 0, 50, "0", "0", "1", true},
        {"all of it off", 100, 100, 50, "0", "0", "1", true},
        {"more than all off", 100, 150, 50, "0", "0", "1", true},
    };
    auto* window = add<WorldMonsterWindow>();
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        setHero(0, c.heroEnergy, 1000, 0);
        // setEffect() overwrites the entry with the same id, so the reduction of the previous case
        // does not add to this one.
        setEffect(WorldMonsterWindow::kEnergyReductionEffect, c.reduction);
        std::shared_ptr<TileData> tile = putTile(monster({{"energy", engine::Value(c.monsterEnergy)}}));
        ASSERT_TRUE(tile);
        window->showWindow(*tile);
        engine::Widget* attacks = under(window, "Panel_up5");
        EXPECT_TRUE(shown(root, "Panel_up5"));
        EXPECT_FALSE(shown(root, "Panel_up4"));
        EXPECT_EQ(textOf(attacks, "Label_51"), c.once);
        EXPECT_EQ(textOf(attacks, "Label_52"), text("300610", {"1"}));
        EXPECT_EQ(textOf(attacks, "Label_55"), c.full);
        EXPECT_EQ(textOf(attacks, "Label_56"), text("300610", {c.count}));
        EXPECT_EQ(bright(root, "Button_50"), c.bright);
        EXPECT_EQ(bright(root, "Button_51"), c.bright);
    }
}

TEST_F(WorldMonsterWindowTest, MarchTimeAndAttackBonusShowForBothAttacks) {
    // The bonus shown is the sum of both effects: 12.5 + 2.25 = 14.75%. They are stored before the
    // popup opens because the labels are read without another refresh.
    setEffect(4080, 12.5);
    setEffect(10011, 2.25);
    WorldMonsterWindow* window = open(monster());
    ASSERT_NE(window, nullptr);
    engine::Widget* attacks = under(window, "Panel_up5");
    EXPECT_EQ(textOf(attacks, "Label_54"), text("300612", {"14.75%"}));
    EXPECT_EQ(textOf(attacks, "Label_58"), textOf(attacks, "Label_54"));
    // The exact march time is not fixed here; the check is that the text was filled with something
    // other than an empty time. The next line then ties the second attack to the same value.
    EXPECT_NE(textOf(attacks, "Label_53"), text("300611", {""}));
    EXPECT_EQ(textOf(attacks, "Label_57"), textOf(attacks, "Label_53"));
}

TEST_F(WorldMonsterWindowTest, AHeroAwayFromTheCityIsNamedAndStopsTheAttacks) {
    struct Case {
        const char* label;
        int status;
        bool notice;
        const char* key;
    };
    // Statuses 1 and 5 share one notice, while 2 and 3 have their own. The case in the city has no
    // key because its notice panel is hidden, so the label's text does not matter.
    const Case cases[] = {
        {"in the city", 0, false, nullptr},
        {"marching", 1, true, "300607"},
        {"back from a march", 5, true, "300607"},
        {"dead", 3, true, "300615"},
        {"captured", 2, true, "300614"},
    };
    auto* window = add<WorldMonsterWindow>();
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // 500 energy pays for five attacks at 100 each, so a dimmed button here comes from the
        // hero's status and not from a lack of energy.
        setHero(c.status, 500, 1000, 0);
        std::shared_ptr<TileData> tile = putTile(monster());
        window->showWindow(*tile);
        EXPECT_EQ(shown(root, "Panel_up6"), c.notice);
        if (c.key != nullptr) { EXPECT_EQ(textOf(root, "Label_61"), text(c.key)); }
        EXPECT_EQ(bright(root, "Button_50"), !c.notice);
        EXPECT_EQ(bright(root, "Button_51"), !c.notice);
    }
}

TEST_F(WorldMonsterWindowTest, TheResearchGateDecidesTheLowerPanel) {
    GameUser::getInstance()->addTechDatas({{"7001", engine::Value(2)}});
    // The monster asks for level 3 of technology 7001 while the player has level 2, so the
    // research panel takes the place of the attack panel.
    WorldMonsterWindow* window = open(monster({{"research", engine::Value(engine::ValueMap{{"7001", engine::Value(3)}})}}));
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    EXPECT_EQ(window->getPanelMode(), WorldMonsterWindow::kResearchPanel);
    EXPECT_TRUE(shown(root, "Panel_up4"));
    EXPECT_FALSE(shown(root, "Panel_up5"));
    engine::Widget* research = under(window, "Panel_up4");
    EXPECT_EQ(textOf(research, "Label_40"), text("300608"));
    EXPECT_EQ(titleOf(research, "Button_40"), text("B100089"));
    // Stopping the popup's update keeps its periodic refresh from running while settle() pumps
    // frames. Settling then empties the queue, so the single function added below belongs to the
    // tap.
    window->unscheduleUpdate();
    ASSERT_TRUE(settle(window));
    const std::size_t before = queued();
    EXPECT_TRUE(window->onClick(tapOn(research, "Button_40")));
    EXPECT_EQ(queued(), before + 1);

    // Reaching exactly the required level is enough: 3 against 3 opens the attacks. The popup is
    // shown again because the panel is chosen from the player's technologies at that moment.
    GameUser::getInstance()->addTechDatas({{"7001", engine::Value(3)}});
    window->showWindow(*putTile(monster({{"research", engine::Value(engine::ValueMap{{"7001", engine::Value(3)}})}})));
    EXPECT_EQ(window->getPanelMode(), WorldMonsterWindow::kAttackPanel);
    EXPECT_FALSE(shown(root, "Panel_up4"));
    EXPECT_TRUE(shown(root, "Panel_up5"));
}

TEST_F(WorldMonsterWindowTest, AMonsterNamingNoResearchCanBeAttacked) {
    struct Case {
        const char* label;
        engine::ValueMap research;
    };
    // Neither an empty map nor a key that is not a number may lock the monster, even though the
    // second asks for level 9, which the player does not have.
    const Case cases[] = {
        {"no entry", {}},
        {"an entry without a research id", {{"not a number", engine::Value(9)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WorldMonsterWindow* window = open(monster({{"research", engine::Value(c.research)}}));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getPanelMode(), WorldMonsterWindow::kAttackPanel);
        EXPECT_TRUE(shown(window->getRootWidget(), "Panel_up5"));
        EXPECT_TRUE(bright(window->getRootWidget(), "Button_50"));
        // The next case opens a popup of its own, so this one leaves the scene first. The pointer
        // must not be used after this.
        window->removeFromParent();
    }
}

TEST_F(WorldMonsterWindowTest, TheEnergyRowShowsTheEnergyAndTheTimeUntilFull) {
    struct Case {
        const char* label;
        int energy;
        int maximum;
        double speed;
        std::string left;
        std::string right;
        float percent;
    };
    // The time until full is the missing energy divided by the speed: 2000 - 1970 = 30, and 30 /
    // 0.5 = 60 seconds. At full energy a fixed text replaces the time, and with a speed of 0 the
    // label stays empty, as there is no time to divide out. The bar shows the stored share, so
    // 1250 of 2000 is 62.5%.
    const Case cases[] = {
        {"full", 2000, 2000, 0.5, "2,000/2,000", text("160504"), 100},
        {"thirty missing", 1970, 2000, 0.5, "1,970/2,000", getTimeDiffDeviationString(60), 98.5f},
        {"regaining nothing", 1250, 2000, 0, "1,250/2,000", "", 62.5f},
    };
    auto* window = add<WorldMonsterWindow>();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // setHero() stamps the energy with the current time, so practically nothing is regained
        // before the row is read.
        setHero(0, c.energy, c.maximum, c.speed);
        // The energy row depends on the hero alone, so it can be refreshed without showing a tile
        // first.
        window->updatePhysicalView();
        EXPECT_EQ(textOf(window->getRootWidget(), "Label_left"), c.left);
        EXPECT_EQ(textOf(window->getRootWidget(), "Label_right"), c.right);
        EXPECT_FLOAT_EQ(percentOf(window->getRootWidget(), "ProgressBar_1"), c.percent);
    }
}

TEST_F(WorldMonsterWindowTest, RewardsShowItemsBareAndMaterialsOnTheirFrame) {
    // Rewards are looked up by id in two tables. 1001 is registered as an item and 2002 as a
    // material, while 3003 is in neither, which makes it the unknown one.
    ItemDesc::addItemDesc({{"id", engine::Value(1001)}, {"icon", engine::Value("icon_item_1001")}});
    MaterialDesc::addMaterialDesc(
        {{"id", engine::Value(2002)}, {"icon", engine::Value("icon_mat_2002")}, {"color", engine::Value(2)}});
    // The third reward is unknown and the eighth has no panel: both are left out.
    WorldMonsterWindow* window = open(monster({{"monster_cfg", engine::Value(engine::ValueMap{
        {"id", engine::Value(1)}, {"name", engine::Value("300205")},
        {"icon_reward", engine::Value("1001;2002;3003;1001;1001;1001;1001;2002")}})}}));
    ASSERT_NE(window, nullptr);
    engine::Widget* item = under(window, "Panel_item01");
    engine::Widget* material = under(window, "Panel_item02");
    engine::Widget* unknown = under(window, "Panel_item03");
    EXPECT_FALSE(shown(item, "Image_itembg"));
    // Searching for part of the text lets the check pass whether the icon is already shown or
    // still being downloaded, since imageOf() appends the name of the awaited file.
    EXPECT_NE(imageOf(item, "Image_item").find("icon_item_1001"), std::string::npos) << imageOf(item, "Image_item");
    EXPECT_TRUE(shown(material, "Image_itembg"));
    EXPECT_NE(imageOf(material, "Image_item").find("icon_mat_2002"), std::string::npos);
    // The frame follows the material's color; color 2 is expected to give icon_bg3.
    EXPECT_NE(imageOf(material, "Image_itembg").find("icon_bg3"), std::string::npos)
        << imageOf(material, "Image_itembg");
    EXPECT_TRUE(shown(unknown, "Image_itembg"));
    // The unknown reward keeps its place in the row. If later rewards moved up, this panel would
    // show the fourth entry, which is item 1001.
    EXPECT_EQ(imageOf(unknown, "Image_item").find("icon_item"), std::string::npos);
    EXPECT_NE(imageOf(under(window, "Panel_item06"), "Image_item").find("icon_item_1001"), std::string::npos);
}

TEST_F(WorldMonsterWindowTest, EveryTenthFrameRefreshesFromTheStore) {
    WorldMonsterWindow* window = open(monster());
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    // This changes the store alone; the popup is not told. It keeps 24.68% through nine frames and
    // reads 2500 of 5000, 50%, on the tenth. No frame may run between open() and here, or the
    // count would shift.
    putTile(monster({{"health", engine::Value(2500)}}));
    frames(9);
    EXPECT_EQ(textOf(root, "Label_62"), "24.68%");
    frames(1);
    EXPECT_EQ(textOf(root, "Label_62"), "50.00%");

    // A monster gone from the store leaves the popup as it was.
    WorldDataManager::getInstance()->resetTileData(window->getTileId());
    // Ten more frames reach the next refresh, which finds no record for the tile.
    frames(10);
    EXPECT_EQ(textOf(root, "Label_62"), "50.00%");
}

TEST_F(WorldMonsterWindowTest, OtherTilesAndMonstersWithoutARecordChangeNothingShown) {
    WorldMonsterWindow* window = open(monster());
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    std::shared_ptr<TileData> city = putTile({{"x", engine::Value(40)}, {"y", engine::Value(41)},
                                              {"server_id", engine::Value(kOwnKingdom)},
                                              {"type", engine::Value(TileData::City)}});
    window->showWindow(*city);
    // A tile of another type is turned away before the position is taken over, so the popup still
    // belongs to the monster at 12, 22.
    EXPECT_EQ(window->getX(), 12);
    engine::ValueMap bare = monster({{"x", engine::Value(30)}, {"health", engine::Value(2500)}});
    bare.erase("monster_cfg");
    window->showWindow(*putTile(bare));
    // For a monster without monster_cfg the position is taken over but the widgets are not
    // refilled. Its health of 2500 would read 50.00%, so the old 24.68% shows that the filling was
    // skipped.
    EXPECT_EQ(window->getX(), 30);
    EXPECT_EQ(textOf(root, "Label_62"), "24.68%");
}

TEST_F(WorldMonsterWindowTest, AttacksAreQueuedOnlyInTheKingdomAndDimmedOnesTakeNoTap) {
    struct Case {
        const char* label;
        int kingdom;
        bool taken;
    };
    // The hero and the monster are the same in both cases, so the kingdom alone decides whether
    // the buttons are bright and take the tap.
    const Case cases[] = {{"own kingdom", kOwnKingdom, true}, {"another kingdom", kOtherKingdom, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WorldMonsterWindow* window = open(monster({}, c.kingdom));
        ASSERT_NE(window, nullptr);
        window->unscheduleUpdate();
        ASSERT_TRUE(settle(window));
        engine::Widget* root = window->getRootWidget();
        for (const char* button : {"Button_50", "Button_51"}) {
            SCOPED_TRACE(button);
            EXPECT_EQ(bright(root, button), c.taken);
            // The queue is measured anew for each button, because no frame runs between the two
            // taps and the first one's function is still waiting.
            const std::size_t before = queued();
            EXPECT_EQ(window->onClick(tapOn(root, button)), c.taken);
            EXPECT_EQ(queued(), before + (c.taken ? 1 : 0));
        }
        // Lets the functions queued by the taps run while the popup is still in the scene, before
        // it is removed.
        frames(2);
        window->removeFromParent();
    }
}

TEST_F(WorldMonsterWindowTest, EnergyAndDetailButtonsQueueTheirScreens) {
    WorldMonsterWindow* window = open(monster());
    ASSERT_NE(window, nullptr);
    window->unscheduleUpdate();
    ASSERT_TRUE(settle(window));
    engine::Widget* root = window->getRootWidget();
    for (const char* button : {"Button_ask", "Button_jia"}) {
        SCOPED_TRACE(button);
        const std::size_t before = queued();
        EXPECT_TRUE(window->onClick(tapOn(root, button)));
        EXPECT_EQ(queued(), before + 1);
        frames(2);
    }
    // This tap lands in the far corner of the scene, away from the buttons, so neither handler may
    // claim it.
    EXPECT_FALSE(window->onClick(tapNowhere()));
    EXPECT_TRUE(window->onCloseClick(tapOn(root, "Button_close")));
    EXPECT_FALSE(window->onCloseClick(tapNowhere()));
}

TEST_F(WorldMonsterWindowTest, TheDetailNamesTheMonsterAndKeepsItsTextsForOtherTiles) {
    auto* detail = add<WorldMonsterDetailWindow>();
    ASSERT_NE(detail, nullptr);
    engine::Widget* root = detail->getRootWidget();
    detail->showWindow(*putTile(monster()));
    EXPECT_EQ(textOf(root, "Label_top"), text("300205"));
    EXPECT_EQ(textOf(root, "Label_11"), text("301400", {text("300205")}));
    for (int n = 12; n <= 16; ++n) {
        // The five fixed texts have consecutive keys: Label_12 shows 301401 and Label_16 shows
        // 301405.
        EXPECT_EQ(textOf(root, "Label_" + std::to_string(n)), text(std::to_string(301401 + n - 12)));
    }
    engine::ValueMap second = monster({{"x", engine::Value(50)}, {"monster_cfg", engine::Value(engine::ValueMap{
        {"id", engine::Value(2)}, {"name", engine::Value("300204")}})}});
    // Showing another monster in the same popup must replace both the title and the sentence that
    // contains the name.
    detail->showWindow(*putTile(second));
    EXPECT_EQ(detail->getX(), 50);
    EXPECT_EQ(textOf(root, "Label_top"), text("300204"));
    EXPECT_EQ(textOf(root, "Label_11"), text("301400", {text("300204")}));

    // A city tile leaves position and texts alone, so the popup stays with the second monster at
    // 50.
    detail->showWindow(*putTile({{"x", engine::Value(40)}, {"y", engine::Value(41)},
                                 {"server_id", engine::Value(kOwnKingdom)}, {"type", engine::Value(TileData::City)}}));
    EXPECT_EQ(detail->getX(), 50);
    EXPECT_EQ(textOf(root, "Label_top"), text("300204"));
    EXPECT_TRUE(detail->onCloseClick(tapOn(root, "Button_close")));
    // A tap on a plain label is not handled.
    EXPECT_FALSE(detail->onClick(tapOn(root, "Label_12")));
}

TEST_F(WorldMonsterWindowTest, TheFilledPopupIsDumpedAndDrawn) {
    ItemDesc::addItemDesc({{"id", engine::Value(1001)}, {"icon", engine::Value("icon_item_1001")}});
    setHero(0, 1250, 2000, 0.5);
    setEffect(WorldMonsterWindow::kEnergyReductionEffect, 20);
    WorldMonsterWindow* window = open(monster({{"monster_cfg", engine::Value(engine::ValueMap{
        {"id", engine::Value(1)}, {"name", engine::Value("300205")}, {"icon_reward", engine::Value("1001")}})}}));
    ASSERT_NE(window, nullptr);
    frames(1);
    const std::string dump = scene_->dump();
    EXPECT_NE(dump.find("24.68%"), std::string::npos) << dump;
    EXPECT_NE(dump.find("1,250/2,000"), std::string::npos) << dump;
    // One attack costs 100 less 20%, which is 80, and 1250 / 80 is 15.6, so the full attack counts
    // 15.
    EXPECT_NE(dump.find(text("300610", {"15"})), std::string::npos) << dump;

    const char* wanted = std::getenv("KC_MONSTER_PICTURE");
    // An empty variable counts as unset. The process id in the temporary name keeps test processes
    // running side by side from overwriting each other's picture.
    const std::string path = wanted != nullptr && *wanted != '\0'
                                 ? std::string(wanted)
                                 : ::testing::TempDir() + "monster_window." + std::to_string(getpid()) + ".png";
    const engine::ScenePictureResult result = engine::writeScenePicture(scene_, path);
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.width, 640);
    // Reading the file back shows that a decodable picture was written, with the width of the 640
    // wide scene.
    engine::Image* image = engine::Image::createWithImageFile(path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 640);
    // Removes the temporary picture only; one requested through the variable is kept.
    if (wanted == nullptr || *wanted == '\0') std::remove(path.c_str());
}

}  // namespace
