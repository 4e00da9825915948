// The HUD's status buttons over the running main scene with the game's
// layouts: the city buff rotation, the event panel's rotation and
// countdowns, the alarm, march info and alliance help numbers, and the
// buttons' taps, against the stepped clock.

#include <memory>
#include "TableReset.h"
#include <string>
#include <vector>

#include "../../Config/Tutorial/TutorialSteps.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/text.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BattleDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/SentryAlarmPageData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "HudStage.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Item/Buff/CityBuffLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "LogCapture.h"
#include "WidgetQueries.h"
#include "Plugin/MTNotificationQueue.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "core/NotificationCenter.h"
#include "ui/ImageView.h"

namespace {

using hud_test::HudStage;
using hud_test::textOf;

// The stage clock's start in seconds, the unit of the buff and event times. March times below are
// in milliseconds and use kClockStart itself. The value stays at the start and does not follow the
// steps, so later in a test the clock is ahead of it.
constexpr int64_t kNowSeconds = scene_test::kClockStart / 1000;

// Names without an extension; ".png" is added both where the frames are put into the cache and
// where they are removed.
const char* const kIcons[] = {"buff_a",      "buff_b",      "buff_c",         "wt_scout_icon",
                              "wt_war_icon", "armies_icon", "wt_attack_icon", "wt_help_icon",
                              "citybuff_icon"};

// Most tests write into the user's tips, run refresh() and then read the widgets back. The tips
// are the live map of the user, so a change needs no notification, but nothing of it is seen
// before the next refresh. Rotation sprites are returned as pointers, which lets a test tell a
// rebuilt rotation from one that was kept.
class NewMenuLayerStatusTest : public HudStage {
protected:
    void SetUp() override {
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
        for (const char* icon : kIcons) {
            // Blank 40 by 40 textures stand for the icons. The tests compare frame names, so the
            // picture itself does not matter, but a frame must be found under its name.
            frames.addSpriteFrame(engine::SpriteFrame::create(engine::Texture::createWithSize(icon, 40, 40),
                                                              engine::Rect(0, 0, 40, 40)),
                                  std::string(icon) + ".png");
        }
        // Buff records: types 11 and 12 share the icon "buff_a".
        emptyTablesAtTheEngineReset();
        addBuff(1, "buff_a", "11");
        addBuff(2, "buff_a", "12");
        addBuff(3, "buff_b", "13");
        addBuff(4, "buff_c", "14");
        // Last, so that the HUD made on the stage finds the frames and the buff records in place
        // from its first frame on.
        HudStage::SetUp();
    }
    void TearDown() override {
        // The stage goes down before the tables, the data and the icon frames that its HUD reads.
        HudStage::TearDown();
        emptyTablesAtTheEngineReset();
        BattleDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId("");
        WorldDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
        // The frame cache is shared by the whole process, so the blank icons must not stay for
        // other tests.
        for (const char* icon : kIcons) frames.removeSpriteFrameByName(std::string(icon) + ".png");
    }

    // The status is the text form of the buff type: the record with "11" answers to a running buff
    // whose buff_type is 11.
    static void addBuff(int id, const char* icon, const char* status) {
        CityBuffDesc::addCityBuffDesc(
            {{"id", engine::Value(id)}, {"icon_main", engine::Value(icon)}, {"status", engine::Value(status)}});
    }
    // Returns a reference, so an assignment through it changes the user's own tips.
    static engine::ValueMap& tips() { return GameUser::getInstance()->getTips(); }
    // Running buffs of the types, as the tips list them.
    static void setBuffs(const std::vector<int>& types, int64_t endSeconds = kNowSeconds + 3600) {
        engine::ValueVector list;
        for (int type : types) {
            // Starts at second 1 and by default ends an hour after the clock's start, so the buff
            // is running unless a test passes an end of its own.
            list.push_back(engine::Value(engine::ValueMap{{"buff_type", engine::Value(type)},
                                                          {"starttime", engine::Value(int64_t{1})},
                                                          {"endtime", engine::Value(endSeconds)}}));
        }
        // Replaces the whole list. An empty list is not the same as no list: with the key present
        // the effect data is left out, as a test below shows.
        tips()["buff"] = engine::Value(list);
    }
    // Up to the next ten-frame refresh, taken.
    void refresh() {
        const int start = hud()->getFrameCounter();
        // From a counter of 37 this is 3 + 1 = 4 frames, from 40 it is a single one.
        step(1.0f / 60, (10 - start % 10) % 10 + 1);
    }
    engine::Widget* panel(engine::Node* node) { return dynamic_cast<engine::Widget*>(node); }
    std::string imageOf(engine::Node* root, const char* name) {
        auto* view = dynamic_cast<engine::ImageView*>(ui_get_child_widget(panel(root), name));
        return view != nullptr ? view->getImage().describe() : std::string("<none>");
    }
    // The rotation sprites from the tag on, beside the named icon view.
    std::vector<engine::Node*> rotation(engine::Node* root, const char* iconName, int firstTag) {
        std::vector<engine::Node*> out;
        engine::Widget* icon = ui_get_child_widget(panel(root), iconName);
        if (icon == nullptr || icon->getParent() == nullptr) return out;
        // Walks the tags upwards and stops at the first one without a sprite, so the tags have to
        // be consecutive. The result is in tag order, and it is empty when nothing rotates.
        for (int tag = firstTag; engine::Node* sprite = icon->getParent()->getChildByTag(tag); ++tag) {
            out.push_back(sprite);
        }
        return out;
    }
    static std::string frameOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        // A null node or one that is not a sprite gives an empty name, so a comparison fails
        // instead of crashing.
        return sprite != nullptr ? sprite->getSpriteFrameName() : std::string();
    }
    void tapNode(engine::Node* node) {
        // In a helper the assertion leaves the helper only; the test goes on and fails at what the
        // tap should have done.
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
    void inAlliance() {
        AllianceDataManager::getInstance()->setAllianceId("77");
    }
    static void setAlarms(const std::vector<int>& marchTypes) {
        engine::ValueVector list;
        for (int type : marchTypes) {
            list.push_back(engine::Value(engine::ValueMap{{"id", engine::Value(type + 1)},
                                                          {"march_type", engine::Value(type)}}));
        }
        // A new call takes the place of the marches set before: after a rally attack and scouts, a
        // call with the camp alone leaves just the attack kind.
        BattleDataManager::getInstance()->getSentryAlarmPageData()->fromValueMap(
            {{"page", engine::Value(0)}, {"list", engine::Value(list)}});
    }
    // March types of the game's march tests: a scout, a rally attack and a
    // camp (no kind of its own).
    static constexpr int kScout = 6;
    static constexpr int kRallyAttack = 18;
    static constexpr int kCamp = 13;

    // The player holds the titles in the own kingdom, as its war data says.
    static void holdTitles(const std::vector<int>& ids) {
        GameUser* user = GameUser::getInstance();
        // Titles are matched to the player by uid, so the player needs an id before the list is
        // written.
        if (user->getId().empty()) user->setId("u1");
        engine::ValueVector titles;
        for (int id : ids) {
            titles.push_back(engine::Value(
                engine::ValueMap{{"uid", engine::Value(user->getId())}, {"kingdom_title", engine::Value(id)}}));
        }
        // Filed under the player's own server id, because titles of another kingdom do not count.
        WorldDataManager::getInstance()->addKingdomWarData(
            {{"server_id", engine::Value(user->getWorldServerId())}, {"kingdom_title_list", engine::Value(titles)}});
    }
    // The city buff screen is open on the scene.
    bool cityBuffOpen() const {
        // Looks for the layer by its type among the scene's children, and the first one found
        // decides.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<CityBuffLayer*>(child)) return layer->isVisible();
        }
        return false;
    }
    // The tutorial plays a step before its unlock cartoon's (1000), which is
    // not done until the tutorial moves past it.
    static void playUnlockStep() {
        ASSERT_TRUE(tutorial_steps::load({{{"id", "900"}, {"next", "1000"}, {"type", "0"}, {"plot_content", "x"}},
                                          {{"id", "1000"}, {"next", "0"}, {"type", "0"}, {"cartoon", "jiesuo"}}}));
        tutorial_steps::play(900);
    }
};

TEST_F(NewMenuLayerStatusTest, TheFiveButtonsStandAtTheirPlacesAndOnlyTheBuffShowsWithNothingToReport) {
    const float h = scene_test::kViewHeight;
    // With topLeft the anchor's y must be 1, so that y is the upper edge; otherwise it is 0 and y
    // is the lower edge.
    struct Case {
        engine::Node* node;
        float x, y;
        bool topLeft;
        bool shown;
    };
    // The first two rows are measured from the top of the view, the others from its bottom. The
    // march info lies 355 - 275 = 80 under the buff button.
    const Case cases[] = {
        {hud()->getCityBuffPanel(), 555, h - 275, true, true},
        // Under the buff button, its height below it: the two show together on the world map.
        {hud()->getMarchInfoPanel(), 555, h - 355, true, false},
        // Shown when made, hidden by the first refresh without events.
        {hud()->getEventPanel(), 500, 380, false, false},
        {hud()->getAlarmPanel(), 555, 315, false, false},
        {hud()->getAllianceHelpPanel(), 555, 235, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.node, nullptr);
        EXPECT_FLOAT_EQ(c.node->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(c.node->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(c.node->getAnchorPoint().y, c.topLeft ? 1.0f : 0.0f);
        EXPECT_EQ(c.node->isVisible(), c.shown);
        EXPECT_EQ(c.node->getParent(), hud());
    }
    // A tutorial guide asks for the button by name and must be given the very panel, not a copy.
    EXPECT_EQ(hud()->getGuideButton("event_panel"), hud()->getEventPanel());
    EXPECT_EQ(imageOf(hud()->getMarchInfoPanel(), "Image_icon"), "frame:armies_icon.png");
    EXPECT_EQ(imageOf(hud()->getAllianceHelpPanel(), "Image_p"), "frame:wt_help_icon.png");
    EXPECT_TRUE(stagefixture::WidgetQueries::shown(panel(hud()->getCityBuffPanel()), "Panel_1"));
    EXPECT_FALSE(stagefixture::WidgetQueries::shown(panel(hud()->getCityBuffPanel()), "Panel_2"));
}

TEST_F(NewMenuLayerStatusTest, WithoutABuffTheDefaultIconShowsAndOneSharedIconDoesNotRotate) {
    refresh();
    EXPECT_EQ(imageOf(hud()->getCityBuffPanel(), "Image_icon"), "frame:citybuff_icon.png");
    // Two running buffs, but both records name buff_a, so one distinct icon is left. It is shown
    // in the plain icon view, and no rotation sprites are made.
    setBuffs({11, 12});
    refresh();
    EXPECT_EQ(imageOf(hud()->getCityBuffPanel(), "Image_icon"), "frame:buff_a.png");
    EXPECT_TRUE(stagefixture::WidgetQueries::shown(panel(hud()->getCityBuffPanel()), "Image_icon"));
    EXPECT_TRUE(rotation(hud()->getCityBuffPanel(), "Image_icon", NewMenuLayer::kBuffIconTag).empty());
    EXPECT_EQ(hud()->getShownBuffIcons().size(), 1u);
}

TEST_F(NewMenuLayerStatusTest, ThreeIconsTakeTurnsInATwelveSecondCycleInNameOrder) {
    // Listed as c, a, b by icon, so the order checked below cannot come from the order of the
    // list.
    setBuffs({14, 11, 13});
    refresh();
    std::vector<engine::Node*> sprites = rotation(hud()->getCityBuffPanel(), "Image_icon", NewMenuLayer::kBuffIconTag);
    ASSERT_EQ(sprites.size(), 3u);
    // The plain view gives way to the sprites; left visible, it would show through beneath them.
    EXPECT_FALSE(stagefixture::WidgetQueries::shown(panel(hud()->getCityBuffPanel()), "Image_icon"));
    EXPECT_EQ(frameOf(sprites[0]), "buff_a.png");
    EXPECT_EQ(frameOf(sprites[1]), "buff_b.png");
    EXPECT_EQ(frameOf(sprites[2]), "buff_c.png");
    for (engine::Node* sprite : sprites) EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.55f);
    // Seconds into the cycle, from the rebuild: icon k is opaque from 4k + 1
    // to 4k + 3 and clear outside 4k .. 4k + 4; two cycles.
    double at = 0;
    for (double second : {2.0, 6.0, 10.0, 14.0, 18.0, 22.0}) {
        // The frames from the last sample to this one: (6.0 - 2.0) / 0.05 is 80. Adding 0.5 before
        // the cast rounds, so that a quotient just under 80 does not lose a frame.
        step(0.05f, static_cast<int>((second - at) / 0.05 + 0.5));
        at = second;
        // Each sample lies in the middle of a four-second turn, away from the fades. Second 18
        // gives 18 % 12 = 6 and 6 / 4 = 1, so icon 1 shows.
        const int shownIcon = static_cast<int>(second) % 12 / 4;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(sprites[static_cast<std::size_t>(k)]->getOpacity(), k == shownIcon ? 255 : 0)
                << "second " << second << " icon " << k;
        }
    }
}

TEST_F(NewMenuLayerStatusTest, ANewCollectionWithTheSameSumIsShownAndAnUnchangedOneIsNotRebuilt) {
    // Records 1 + 4 and 2 + 3 add up alike; their icons differ.
    setBuffs({11, 14});
    refresh();
    std::vector<engine::Node*> first = rotation(hud()->getCityBuffPanel(), "Image_icon", NewMenuLayer::kBuffIconTag);
    ASSERT_EQ(first.size(), 2u);
    refresh();
    // The same sprites, compared by address. If a refresh rebuilt an unchanged rotation, the cycle
    // would start again every ten frames and never get past its first icon.
    EXPECT_EQ(rotation(hud()->getCityBuffPanel(), "Image_icon", NewMenuLayer::kBuffIconTag), first);
    // A change test on the sum of the record ids would see 5 both times and leave buff_c in the
    // rotation.
    setBuffs({12, 13});
    refresh();
    std::vector<engine::Node*> second = rotation(hud()->getCityBuffPanel(), "Image_icon", NewMenuLayer::kBuffIconTag);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(frameOf(second[0]), "buff_a.png");
    EXPECT_EQ(frameOf(second[1]), "buff_b.png");
}

TEST_F(NewMenuLayerStatusTest, TheLastBuffExpiringBringsBackTheDefaultIconWithinTenFrames) {
    setBuffs({11, 13}, kNowSeconds + 2);
    refresh();
    ASSERT_EQ(rotation(hud()->getCityBuffPanel(), "Image_icon", NewMenuLayer::kBuffIconTag).size(), 2u);
    // 10 frames of 0.25 make 2.5 seconds, past the end at 2. The refresh after it is the one sure
    // to see the list without running buffs.
    step(0.25f, 10);
    refresh();
    EXPECT_TRUE(rotation(hud()->getCityBuffPanel(), "Image_icon", NewMenuLayer::kBuffIconTag).empty());
    EXPECT_EQ(imageOf(hud()->getCityBuffPanel(), "Image_icon"), "frame:citybuff_icon.png");
    EXPECT_TRUE(stagefixture::WidgetQueries::shown(panel(hud()->getCityBuffPanel()), "Image_icon"));
}

TEST_F(NewMenuLayerStatusTest, TheTipsListReplacesTheEffectDataAndHeldTitlesAddTheirIcons) {
    // Without the tips' list the player's effect data counts.
    EffectDataManager::getInstance()->addCityBuffData({{"id", engine::Value(40)},
                                                       {"buff_type", engine::Value(13)},
                                                       {"starttime", engine::Value(kNowSeconds - 10)},
                                                       {"endtime", engine::Value(kNowSeconds + 600)}});
    refresh();
    EXPECT_EQ(imageOf(hud()->getCityBuffPanel(), "Image_icon"), "frame:buff_b.png");
    // An empty tips list: the effect data's buffs are ignored.
    tips()["buff"] = engine::Value(engine::ValueVector{});
    refresh();
    EXPECT_EQ(imageOf(hud()->getCityBuffPanel(), "Image_icon"), "frame:citybuff_icon.png");
    // A held kingdom title brings its record's icon.
    CityBuffDesc::addCityBuffDesc(
        {{"id", engine::Value(9)}, {"icon_main", engine::Value("buff_c")}, {"title", engine::Value(5)}});
    // The tips list is still present and empty, so the icon that follows comes from the title
    // alone: titles are added beside the buffs and are not replaced by the list.
    holdTitles({5});
    refresh();
    EXPECT_EQ(imageOf(hud()->getCityBuffPanel(), "Image_icon"), "frame:buff_c.png");
    // Emptied here because this fixture's TearDown does not name the effect data.
    EffectDataManager::getInstance()->resetAllData();
}

TEST_F(NewMenuLayerStatusTest, TheKingdomMapHidesTheBuffButtonAndKeepsWhatItShowed) {
    setBuffs({13});
    refresh();
    scene->setSceneMode(MainScene::KingdomMap);
    // The buffs change while the button is hidden. The shown set must stay at buff_b, so the
    // update is skipped on this map and not merely drawn out of sight.
    setBuffs({11});
    refresh();
    EXPECT_FALSE(hud()->getCityBuffPanel()->isVisible());
    EXPECT_EQ(hud()->getShownBuffIcons().count("buff_b"), 1u);
    scene->setSceneMode(MainScene::City);
}

TEST_F(NewMenuLayerStatusTest, TheEventPanelRotatesEverySevenSecondsWithItsCaptionsAndCountdowns) {
    // Both times are given so that one list can hold events that count to their start and events
    // that count to their end.
    auto event = [](int status, int64_t start, int64_t end) {
        return engine::Value(engine::ValueMap{{"event_type", engine::Value(9)},
                                              {"status", engine::Value(status)},
                                              {"starttime", engine::Value(start)},
                                              {"endtime", engine::Value(end)}});
    };
    // One event of each sort: status 2 counts down to its start, an hour away; status 3 counts
    // down to its end; status 4 shows neither caption nor countdown.
    tips()["event_info_array"] = engine::Value(engine::ValueVector{
        event(2, kNowSeconds + 3600, kNowSeconds + 7200), event(3, kNowSeconds - 60, kNowSeconds + 90),
        event(4, 0, 0)});
    // Goes up to 200 together with the second list further down; a new list is given a new update
    // time.
    tips()["updatetime"] = engine::Value(int64_t{100});
    refresh();
    engine::Widget* root = panel(hud()->getEventPanel());
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(imageOf(root, "Image_gd"), "frame:events_solo_icon.png");
    EXPECT_EQ(hud()->getEventIndex(), 0);
    // Index and icon are checked after one refresh, the captions after a second. Some frames have
    // passed by then, and the countdown must still read the full hour.
    refresh();
    EXPECT_EQ(textOf(root, "Label_1"), game::ui::getText("200510"));
    EXPECT_EQ(textOf(root, "Label_2"), "01:00:00");
    auto* countdown = dynamic_cast<engine::Text*>(ui_get_child_widget(root, "Label_2"));
    ASSERT_NE(countdown, nullptr);
    // The colour tells the two countdowns apart: red while waiting for the start, green while the
    // event runs.
    EXPECT_EQ(countdown->getTextColor(), engine::Color4B(203, 60, 43, 255));

    // 72 frames of 0.1 are 7.2 seconds, just past one turn of seven. The later turns take 70
    // frames, as the refreshes between them add the rest.
    step(0.1f, 72);
    refresh();
    EXPECT_EQ(hud()->getEventIndex(), 1);
    EXPECT_EQ(textOf(root, "Label_1"), game::ui::getText("200509"));
    EXPECT_EQ(countdown->getTextColor(), engine::Color4B(86, 160, 12, 255));
    step(0.1f, 70);
    refresh();
    EXPECT_EQ(hud()->getEventIndex(), 2);
    EXPECT_FALSE(stagefixture::WidgetQueries::shown(root, "Label_1"));
    EXPECT_FALSE(stagefixture::WidgetQueries::shown(root, "Label_2"));
    step(0.1f, 70);
    refresh();
    EXPECT_EQ(hud()->getEventIndex(), 0);
    // The event before hid both labels, so coming round to the first one has to show them again.
    EXPECT_TRUE(stagefixture::WidgetQueries::shown(root, "Label_2"));

    // A newer list starts again at its first event; the past end reads 00:00:00.
    step(0.1f, 20);
    // This event ended 10 seconds before the clock's start. The countdown stops at zero instead of
    // going negative.
    tips()["event_info_array"] = engine::Value(engine::ValueVector{event(3, 0, kNowSeconds - 10)});
    tips()["updatetime"] = engine::Value(int64_t{200});
    refresh();
    EXPECT_EQ(hud()->getEventIndex(), 0);
    refresh();
    EXPECT_EQ(textOf(root, "Label_2"), "00:00:00");

    // Without a list the panel hides; edit mode hides it too.
    tips().erase("event_info_array");
    refresh();
    EXPECT_FALSE(root->isVisible());
}

TEST_F(NewMenuLayerStatusTest, TheAlarmCountsTheTowerAndRotatesTheKindsOfIncomingMarches) {
    struct Case {
        engine::ValueMap tower;
        bool shown;
        std::string number;
    };
    // The number is the sum of the tower's counts: 2 + 1 = 3, and 1200 + 34 = 1234, shown as
    // 1.23K. A sum of 0 hides the button. A count that arrives as an empty list adds nothing, so
    // the last row shows 2.
    const Case cases[] = {
        {{{"hostile", engine::Value(2)}, {"friendly", engine::Value(1)}}, true, "3"},
        {{{"hostile", engine::Value(0)}, {"clash", engine::Value(0)}}, false, ""},
        {{{"hostile", engine::Value(1200)}, {"clash", engine::Value(34)}}, true, "1.23K"},
        {{{"hostile", engine::Value(engine::ValueVector{})}, {"clash", engine::Value(2)}}, true, "2"},
    };
    engine::Widget* root = panel(hud()->getAlarmPanel());
    for (const Case& c : cases) {
        tips()["tower"] = engine::Value(c.tower);
        refresh();
        EXPECT_EQ(root->isVisible(), c.shown) << c.number;
        if (c.shown) { EXPECT_EQ(textOf(root, "Label_nub"), c.number); }
    }
    // No tower entry at all hides the button just as a sum of 0 does.
    tips().erase("tower");
    refresh();
    EXPECT_FALSE(root->isVisible());

    // The marches choose the icon, but the tower's count is what makes the button visible, so it
    // is set first.
    tips()["tower"] = engine::Value(engine::ValueMap{{"hostile", engine::Value(1)}});
    setAlarms({kScout});
    refresh();
    EXPECT_EQ(imageOf(root, "Image_p"), "frame:wt_scout_icon.png");
    EXPECT_TRUE(rotation(root, "Image_p", NewMenuLayer::kAlarmIconTag).empty());

    // The rally attack is listed first, yet the scout's icon comes first: the order is that of the
    // kinds, not of the marches.
    setAlarms({kRallyAttack, kScout});
    refresh();
    std::vector<engine::Node*> sprites = rotation(root, "Image_p", NewMenuLayer::kAlarmIconTag);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(frameOf(sprites[0]), "wt_scout_icon.png");
    EXPECT_EQ(frameOf(sprites[1]), "wt_war_icon.png");
    // Two icons of four seconds each make a cycle of eight. The samples fall at about 2, 6 and 10
    // seconds, and 10 - 8 = 2 is back in the first icon's turn.
    step(0.1f, 20);
    EXPECT_EQ(sprites[0]->getOpacity(), 255);
    EXPECT_EQ(sprites[1]->getOpacity(), 0);
    step(0.1f, 40);
    EXPECT_EQ(sprites[0]->getOpacity(), 0);
    EXPECT_EQ(sprites[1]->getOpacity(), 255);
    step(0.1f, 40);
    EXPECT_EQ(sprites[0]->getOpacity(), 255);

    // A further scout changes only the number; a march of no kind is an attack.
    tips()["tower"] = engine::Value(engine::ValueMap{{"hostile", engine::Value(3)}});
    // The set of kinds is unchanged, so the sprites must be the same objects and the cycle runs on
    // without a jump.
    setAlarms({kRallyAttack, kScout, kScout});
    refresh();
    EXPECT_EQ(rotation(root, "Image_p", NewMenuLayer::kAlarmIconTag), sprites);
    EXPECT_EQ(textOf(root, "Label_nub"), "3");
    // One kind is left, so the rotation is taken away and the plain icon view is used again.
    setAlarms({kCamp});
    refresh();
    EXPECT_EQ(hud()->getAlarmKinds(), NewMenuLayer::kAlarmAttack);
    EXPECT_EQ(hud()->getAlarmIconNames(), std::vector<std::string>{"wt_attack_icon"});
    EXPECT_TRUE(rotation(root, "Image_p", NewMenuLayer::kAlarmIconTag).empty());

    // Building edit mode hides it until the mode ends.
    engine::NotificationCenter::getInstance().postNotification("ui_enter_building_edit_mode");
    // The mode is announced by notification, while the button follows at the next refresh.
    refresh();
    EXPECT_FALSE(root->isVisible());
    engine::NotificationCenter::getInstance().postNotification("ui_did_exit_building_edit_mode");
    refresh();
    EXPECT_TRUE(root->isVisible());
}

TEST_F(NewMenuLayerStatusTest, TheAlarmKindsComeFromTheMarchTestsOfTheIncomingMarches) {
    // The game's own march tests, as the HUD is made.
    tips()["tower"] = engine::Value(engine::ValueMap{{"hostile", engine::Value(1)}});
    // The kinds are bits that can be joined, so several marches give one value, as in the last
    // row. The icons are listed in the order of the kinds, not alphabetically: scout stands before
    // attack.
    const struct {
        std::vector<int> marchTypes;
        uint8_t kinds;
        std::vector<std::string> icons;
    } cases[] = {
        {{6}, NewMenuLayer::kAlarmScout, {"wt_scout_icon"}},
        {{2}, NewMenuLayer::kAlarmAttack, {"wt_attack_icon"}},
        {{18}, NewMenuLayer::kAlarmRallyAttack, {"wt_war_icon"}},
        {{11}, NewMenuLayer::kAlarmReinforce, {"wt_reinforce_icon"}},
        {{22}, NewMenuLayer::kAlarmResourceHelp, {"wt_trade_icon"}},
        {{15}, NewMenuLayer::kAlarmRallyReinforce, {"wt_reinforce_rally_icon"}},
        // A march of no kind counts as an attack.
        {{13}, NewMenuLayer::kAlarmAttack, {"wt_attack_icon"}},
        {{32, 39, 31, 43},
         NewMenuLayer::kAlarmScout | NewMenuLayer::kAlarmAttack | NewMenuLayer::kAlarmReinforce |
             NewMenuLayer::kAlarmRallyReinforce,
         {"wt_scout_icon", "wt_attack_icon", "wt_reinforce_icon", "wt_reinforce_rally_icon"}},
    };
    for (const auto& c : cases) {
        // Names the failing row by its last icon, since the rows have no names of their own.
        SCOPED_TRACE(c.icons.back());
        setAlarms(c.marchTypes);
        refresh();
        EXPECT_EQ(hud()->getAlarmKinds(), c.kinds);
        EXPECT_EQ(hud()->getAlarmIconNames(), c.icons);
    }
}

TEST_F(NewMenuLayerStatusTest, TheAllianceHelpShowsTheWaitingRequestsInCompactForm) {
    engine::Widget* root = panel(hud()->getAllianceHelpPanel());
    // Requests are waiting, but without an alliance the button must stay hidden.
    tips()["alliance_help_times"] = engine::Value(1234);
    refresh();
    EXPECT_FALSE(root->isVisible());
    inAlliance();
    refresh();
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(textOf(root, "Label_nub"), "1.23K");
    // The alliance and the requests stay as they were, so the map alone hides the button, and
    // going back to the city brings it back.
    scene->setSceneMode(MainScene::ServerMap);
    refresh();
    EXPECT_FALSE(root->isVisible());
    scene->setSceneMode(MainScene::City);
    refresh();
    EXPECT_TRUE(root->isVisible());
}

TEST_F(NewMenuLayerStatusTest, TheMarchInfoShowsOnlyOnTheWorldMapWithItsMenusAndBusyMarches) {
    engine::Widget* root = panel(hud()->getMarchInfoPanel());
    // In milliseconds, so both marches end 60 seconds after the clock's start.
    const int64_t endMs = scene_test::kClockStart + 60000;
    for (int id : {1, 2}) {
        GameUser::getInstance()->addMarchQueue({{"id", engine::Value(id)},
                                                {"uid", engine::Value(hud_test::kPlayerId)},
                                                {"status", engine::Value(1)},
                                                {"starttime", engine::Value(scene_test::kClockStart)},
                                                {"endtime", engine::Value(endMs)}});
    }
    refresh();
    EXPECT_FALSE(root->isVisible());
    // The marches exist already in the city, where the button was hidden; the change of map is
    // what shows it.
    scene->setSceneMode(MainScene::World);
    refresh();
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(textOf(root, "Label_nub"), "2");
    EXPECT_TRUE(stagefixture::WidgetQueries::shown(root, "Panel_2"));
    // Past their end the marches no longer count.
    step(1.0f, 61);
    refresh();
    EXPECT_FALSE(root->isVisible());
    EXPECT_FALSE(stagefixture::WidgetQueries::shown(root, "Panel_2"));
    scene->setSceneMode(MainScene::City);
}

TEST_F(NewMenuLayerStatusTest, TapsOnTheButtonsOpenTheirScreensAndHiddenOnesFallThrough) {
    tapNode(hud()->getCityBuffPanel());
    // Gives the opened screen a frame to appear on the scene before it is looked for.
    step();
    EXPECT_TRUE(cityBuffOpen());
    scene->closeUILayers();
    step();

    // An empty list is enough to show the event button and make it take taps; it hides only when
    // the key is missing.
    tips()["event_info_array"] = engine::Value(engine::ValueVector{});
    refresh();
    tapNode(hud()->getEventPanel());
    EXPECT_TRUE(isOpen(screen_tag::kNewEventEntranceLayer));
    scene->closeUILayers();

    inAlliance();
    tips()["alliance_help_times"] = engine::Value(2);
    refresh();
    tapNode(hud()->getAllianceHelpPanel());
    EXPECT_TRUE(isOpen(screen_tag::kNewAllianceHelpLayer));
    scene->closeUILayers();

    // The hidden alarm button takes no tap; shown, it opens the watchtower.
    engine::Node* alarm = hud()->getAlarmPanel();
    ASSERT_FALSE(alarm->isVisible());
    stagefixture::Touches touches(scene_test::kViewHeight);
    // Called directly instead of through a tap, because its result tells whether the touch was
    // taken, and false lets it go on to what lies below.
    EXPECT_FALSE(hud()->onAdsClicked(touches.onNode(alarm)));
    tips()["tower"] = engine::Value(engine::ValueMap{{"hostile", engine::Value(1)}});
    refresh();
    // The button takes the touch even without a watchtower in the city, and then opens nothing.
    EXPECT_TRUE(hud()->onAdsClicked(touches.onNode(alarm)));
    EXPECT_FALSE(isOpen(screen_tag::kNewBuildingLayer));
    // A removed tower is no tower: only the standing one opens.
    BuildingDataManager::getInstance()->addBuilding({{"id", engine::Value(30)},
                                                     {"itemid", engine::Value(NewMenuLayer::kWatchtowerType)},
                                                     {"level", engine::Value(3)},
                                                     {"status", engine::Value(-1)}});
    tapNode(alarm);
    EXPECT_FALSE(isOpen(screen_tag::kNewBuildingLayer));
    BuildingDataManager::getInstance()->addBuilding({{"id", engine::Value(31)},
                                                     {"itemid", engine::Value(NewMenuLayer::kWatchtowerType)},
                                                     {"level", engine::Value(1)}});
    tapNode(alarm);
    ASSERT_TRUE(isOpen(screen_tag::kNewBuildingLayer));
    auto* screen = dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(screen_tag::kNewBuildingLayer));
    ASSERT_NE(screen, nullptr);
    // Building 30 has the higher level, 3 against 1, but its status of -1 rules it out.
    EXPECT_EQ(screen->getBuildingId(), 31);
    scene->closeUILayers();
    BuildingDataManager::getInstance()->resetAllData();
}

TEST_F(NewMenuLayerStatusTest, AHelpCallThatSucceededShowsItsNoticeAndOneThatFailedNothing) {
    std::vector<std::string> names;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this,
        [&names](const engine::Notice& object) {
            const auto* values = object.map();
            names.push_back(values != nullptr && values->count("name") ? values->at("name").asString() : "?");
        },
        "ui_info_event");
    // Two ways not to succeed: a map whose flag is false, and no map at all.
    engine::ValueMap failed{{"flag", engine::Value(false)}};
    center.postNotification("ui_call_alliance_help_ok", &failed);
    center.postNotification("ui_call_alliance_help_ok", nullptr);
    // The notice goes through a queue and reaches observers when the queue is emptied. Without
    // this call the list would be empty even if a notice had been queued, and the check would
    // prove nothing.
    MTNotificationQueue::getInstance()->postUINotifications(0);
    EXPECT_TRUE(names.empty());
    engine::ValueMap done{{"flag", engine::Value(true)}};
    center.postNotification("ui_call_alliance_help_ok", &done);
    MTNotificationQueue::getInstance()->postUINotifications(0);
    // Removed here because this fixture's TearDown does not do it, and the observer writes to a
    // local of this test.
    center.removeAllObservers(this);
    EXPECT_EQ(names, std::vector<std::string>{"ui_alliance_call_help_success"});
}

TEST_F(NewMenuLayerStatusTest, TheSceneDumpShowsTheRotatingIconsAndTheEventPanel) {
    setBuffs({11, 13});
    tips()["tower"] = engine::Value(engine::ValueMap{{"hostile", engine::Value(2)}});
    setAlarms({kScout, kRallyAttack});
    // The event has just the fields a running one needs: status 3 and its end. Its 30 seconds are
    // looked for as "00:30", which also matches inside a longer form with hours.
    tips()["event_info_array"] = engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{
        {"status", engine::Value(3)}, {"endtime", engine::Value(kNowSeconds + 30)}})});
    tips()["updatetime"] = engine::Value(int64_t{5});
    // Refreshed twice, as in the rotation test, so that the event's captions are in the dump as
    // well as its icon.
    refresh();
    refresh();
    const std::string hudDump = hud()->dump();
    for (const std::string& seen : {std::string("wt_scout_icon.png"), std::string("wt_war_icon.png"),
                                    std::string("events_solo_icon.png"), std::string("00:30"), game::ui::getText("200509")}) {
        EXPECT_NE(hudDump.find(seen), std::string::npos) << seen << "\n" << hudDump;
    }
    const std::string dump = hud()->getCityBuffPanel()->dump();
    EXPECT_NE(dump.find("buff_a.png"), std::string::npos) << dump;
    EXPECT_NE(dump.find("buff_b.png"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Button_1"), std::string::npos) << dump;
}

TEST_F(NewMenuLayerStatusTest, ShowingTheTipsCompletesTheUnlockGuideAfterAThirdOfASecond) {
    // An unlock cartoon step that is not done yet holds the village tips back.
    playUnlockStep();
    // The scene's own HUD, made before the step, is kept out of hearing: the
    // unlock cartoon speaks to every HUD.
    ASSERT_NE(hud(), nullptr);
    engine::NotificationCenter::getInstance().removeAllObservers(hud());
    // A second HUD, made while the unlock step is still ahead, so that it starts with its guide
    // not done.
    NewMenuLayer* layer = NewMenuLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer, 9100, 9100);
    layer->showAnimation();
    EXPECT_FALSE(layer->isUnlockGuideDone());
    std::vector<std::string> commands;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // Collects what the HUD reports back to the tutorial when the guide ends, with "?" for a
    // report that lacks its command.
    center.addObserver(
        this,
        [&commands](const engine::Notice& object) {
            const auto* values = object.map();
            commands.push_back(values != nullptr && values->count("command") ? values->at("command").asString()
                                                                              : "?");
        },
        "guide_waiting_update");
    // The unlock cartoon shows the tips, which end the unlock guide.
    engine::ValueMap cartoon{{"cartoon", engine::Value("jiesuo")}};
    engine::NotificationCenter::getInstance().postNotification("guide_cartoon_play", &cartoon);
    // 0.2 seconds in, the guide is still open and nothing may have been reported. Two more frames
    // make 0.4, past the third of a second.
    step(0.1f, 2);
    EXPECT_FALSE(layer->isUnlockGuideDone());
    EXPECT_TRUE(commands.empty());
    step(0.1f, 2);
    center.removeAllObservers(this);
    EXPECT_TRUE(layer->isUnlockGuideDone());
    // Exactly one report, with the name of the cartoon that started it. A second one would show up
    // as another entry.
    EXPECT_EQ(commands, std::vector<std::string>{"jiesuo"});
}

TEST_F(NewMenuLayerStatusTest, ButtonsMissingTheirChildrenLogThemAndStillShowWhatTheyHave) {
    // Status, event and task layouts that lost some of their children.
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/hud_status_partial"});
    // Starts before the HUD is made, because the missing children are logged while it is being
    // built.
    LogCapture log;
    NewMenuLayer* layer = NewMenuLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer, 9100, 9100);
    layer->showAnimation();
    EXPECT_TRUE(log.contains("Button_1")) << "the city buff's button";
    EXPECT_TRUE(log.contains("function:initAds")) << "the alarm's icon and the event's countdown";
    EXPECT_TRUE(log.contains("function:initTaskPanel")) << "the task caption and text";

    setBuffs({11, 13});
    tips()["tower"] = engine::Value(engine::ValueMap{{"hostile", engine::Value(4)}});
    setAlarms({kScout, kRallyAttack});
    tips()["event_info_array"] = engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{
        {"status", engine::Value(2)}, {"starttime", engine::Value(kNowSeconds + 30)}})});
    tips()["updatetime"] = engine::Value(int64_t{3});
    // 100 frames of 0.1 are 10 seconds: enough for ten refreshes, and longer than the seven-second
    // turn, so an event index that moved on would be noticed below.
    step(0.1f, 100);
    // Without its button the city buff is never updated.
    EXPECT_TRUE(rotation(layer->getCityBuffPanel(), "Image_icon", NewMenuLayer::kBuffIconTag).empty());
    EXPECT_EQ(textOf(panel(layer->getAlarmPanel()), "Label_nub"), "4");
    EXPECT_EQ(layer->getAlarmKinds(), NewMenuLayer::kAlarmScout | NewMenuLayer::kAlarmRallyAttack);
    EXPECT_EQ(textOf(panel(layer->getEventPanel()), "Label_1"), game::ui::getText("200510"));
    // A list of one event stays at its first.
    EXPECT_EQ(layer->getEventIndex(), 0);
}

TEST_F(NewMenuLayerStatusTest, TheTitlesThePlayerHoldsInTheOwnKingdomsWarDataBringTheirIcons) {
    GameUser* user = GameUser::getInstance();
    user->setId("u1");
    CityBuffDesc::addCityBuffDesc(
        {{"id", engine::Value(9)}, {"icon_main", engine::Value("buff_c")}, {"title", engine::Value(5)}});
    CityBuffDesc::addCityBuffDesc(
        {{"id", engine::Value(10)}, {"icon_main", engine::Value("buff_b")}, {"title", engine::Value(6)}});
    // A present but empty list keeps buffs out, so any icon below must come from a title.
    tips()["buff"] = engine::Value(engine::ValueVector{});
    auto title = [](const char* uid, int id) {
        return engine::Value(engine::ValueMap{{"uid", engine::Value(uid)}, {"kingdom_title", engine::Value(id)}});
    };
    // Another kingdom's title of the player and the own kingdom's title of someone else bring nothing.
    WorldDataManager::getInstance()->addKingdomWarData(
        {{"server_id", engine::Value(user->getWorldServerId() + 1)},
         {"kingdom_title_list", engine::Value(engine::ValueVector{title("u1", 6)})}});
    // Title 6 now appears twice, once for the right player in the wrong kingdom and once for the
    // wrong player in the right kingdom. If either test were dropped, buff_b would turn up among
    // the icons.
    WorldDataManager::getInstance()->addKingdomWarData(
        {{"server_id", engine::Value(user->getWorldServerId())},
         {"kingdom_title_list", engine::Value(engine::ValueVector{title("u1", 5), title("u2", 6)})}});
    refresh();
    EXPECT_EQ(imageOf(hud()->getCityBuffPanel(), "Image_icon"), "frame:buff_c.png");
    // The set is checked as well as the image, since a second icon would start a rotation that the
    // plain view does not tell of.
    EXPECT_EQ(hud()->getShownBuffIcons().count("buff_c"), 1u);
    EXPECT_EQ(hud()->getShownBuffIcons().count("buff_b"), 0u);
    WorldDataManager::getInstance()->resetAllData();
}

}  // namespace
