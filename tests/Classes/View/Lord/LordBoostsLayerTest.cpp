/*
 * Checks the boost rows of the lord's boosts screen and of the hero popup window, both filled from
 * the same effect descriptions and the effect records in EffectDataManager. SetUp adds the
 * descriptions, each test adds its values and opens its window, and rows() flattens the result so
 * that order, names and values are compared at once. The boosts screen sorts by city order and
 * shows group totals, while the hero window sorts by hero order, shows single values and starts
 * with a tip row. The effect records live in a singleton that outlasts a test, so they are cleared
 * on both sides.
 */
#include <string>
#include "TableReset.h"
#include <vector>

#include "Config/Effect/EffectDesc.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "LordStage.h"
#include "View/CommonPopupLayer.h"
#include "View/Lord/HeroBoostsWindowWidget.h"
#include "View/Lord/LordBoostsLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainSceneRegistry.h"

namespace {

using namespace lord_test;
using Info = BoostItemWidget::Info;

// Effects: 2000 (view 0, group 1, number), 2001 (view 0, group 1, number),
// 2010 (view 2, percent), 2020 (view 2, time), 2030 (view 2, no hero order).
class LordBoostsLayerTest : public LordStage {
protected:
    // The stage is set up first here and torn down last below, so the tables are changed only
    // while it stands. Each test starts with descriptions but no effect values.
    void SetUp() override {
        LordStage::SetUp();
        emptyTablesAtTheEngineReset();
        // Effect 2000 has city order 2 and hero order 5, effect 2001 has 1 and 6, so the two swap
        // places between the windows. The last effect, with hero order 0, is in neither expected
        // list.
        addDesc(1, 2000, 0, 1, 0, 2, 5, "169001");
        addDesc(2, 2001, 0, 1, 0, 1, 6, "169002");
        addDesc(3, 2010, 2, 0, 1, 1, 1, "169003");
        addDesc(4, 2020, 2, 0, 2, 2, 2, "169004");
        addDesc(5, 2030, 2, 0, 0, 3, 0, "169005");
        EffectDataManager::getInstance()->getEffectDatas().clear();
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        EffectDataManager::getInstance()->getEffectDatas().clear();
        LordStage::TearDown();
    }
    static void addDesc(int id, int effect, int view, int group, int showType, int orderCity, int orderHero,
                        const char* name) {
        EffectDesc::addEffectDesc({{"id", Value(id)},
                                   {"effect", Value(effect)},
                                   {"view", Value(view)},
                                   {"group", Value(group)},
                                   {"show_type", Value(showType)},
                                   {"order_city", Value(orderCity)},
                                   {"order_hero", Value(orderHero)},
                                   {"name", Value(name)}});
    }
    // The effect number doubles as the record id, so different effects never share one. Numbers
    // and seconds go into value, percentages into percent.
    static void addEffect(int effect, int value, double percent) {
        EffectDataManager::getInstance()->addEffectData(
            {{"id", Value(effect)}, {"effect_id", Value(effect)}, {"effect_value", Value(value)},
             {"effect_percent", Value(percent)}});
    }
    // Names stay text keys here, not translated: an effect row reads like "169001 +1.5K", a
    // section row like "title 160302".
    static std::vector<std::string> rows(const std::vector<Info>& infos) {
        std::vector<std::string> out;
        for (const Info& info : infos) {
            out.push_back(info.type == BoostItemWidget::Type::Title ? "title " + info.title
                          : info.type == BoostItemWidget::Type::Tip ? "tip " + info.tip
                                                                    : info.name + " " + info.value);
        }
        return out;
    }
};

TEST_F(LordBoostsLayerTest, TheOwnBoostsAreGroupedByViewInCityOrderWithGroupTotals) {
    // The group total is 1000 + 500 = 1500, shown as +1.5K on both rows. The 90 of effect 2020 are
    // seconds and become -01:30, and effect 2010 has no record and shows +0%.
    addEffect(2000, 1000, 0);
    addEffect(2001, 500, 0);
    addEffect(2020, 90, 0);
    GameUser::getInstance()->addLordInfo(lordRecord(kPlayer, "Me"));
    NewLordInfoLayer* profile = scene->getNewLordInfoLayer();
    profile->updateLordInfo(kPlayer);
    scene->showNewLordInfoLayer();
    deliver("egu", lordRecord(kPlayer, "Me"));
    sheetLoaded();
    tap(profile->getProfileWidget(), "Button_22");
    auto* screen = dynamic_cast<LordBoostsLayer*>(scene->getChildByTag(screen_tag::kLordBoostsLayer));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getTableLayer(), nullptr);
    // Both effects of group 1 show the group's total; 2001 comes first by city order.
    EXPECT_EQ(rows(screen->getTableLayer()->getInfos()),
              (std::vector<std::string>{"title 160302", "169002 +1.5K", "169001 +1.5K", "title 160304",
                                        "169003 +0%", "169004 -01:30"}));
    const std::vector<Info>& infos = screen->getTableLayer()->getInfos();
    // Shading starts anew after each title: rows 1 and 4 come first in their sections and are
    // shaded, row 2 comes second and is not.
    EXPECT_TRUE(infos[1].shaded);
    EXPECT_FALSE(infos[2].shaded);
    EXPECT_TRUE(infos[4].shaded);
    EXPECT_EQ(screen->getTableLayer()->getHeights(), (std::vector<float>{40, 35, 35, 40, 35, 35}));
    // The list was already filled when the screen opened. A second update must rebuild it, not
    // append: two titles and four effects stay 6 rows.
    screen->updateBoosts();  // each row once
    EXPECT_EQ(screen->getTableLayer()->getInfos().size(), 6u);
}

TEST_F(LordBoostsLayerTest, TheHeroWindowStartsWithThePowerAndShowsEachRecordOwnValue) {
    // The same two values as in the group test, but not summed: 1000 shows as +1.0K and 500, below
    // a thousand, as +500. Effect 2020 has no record and shows -00:00.
    addEffect(2000, 1000, 0);
    addEffect(2001, 500, 0);
    addEffect(2010, 0, 2.5);
    // The record is added under target_id, then looked up by that id and set as the current
    // general. Its power fills the tip row.
    GameUser::getInstance()->addGeneral({{"target_id", Value(kPlayer)}, {"power", Value(1234567)}});
    GameUser::getInstance()->setGeneral(GameUser::getInstance()->getGeneral(kPlayer));
    CommonPopupLayer::showHeroBoosts();
    step(1.0f / 60, 2);
    CommonPopupLayer* popup = scene->getCommonPopupLayer();
    ASSERT_NE(popup, nullptr);
    HeroBoostsWindowWidget* window = nullptr;
    for (engine::Node* child : popup->getChildren()) {
        if (auto* found = dynamic_cast<HeroBoostsWindowWidget*>(child)) window = found;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(rows(window->getInfos()),
              (std::vector<std::string>{"tip " + game::ui::getText("161100", std::vector<std::string>{"1,234,567"}),
                                        "title 160302", "169001 +1.0K", "169002 +500", "title 160304", "169003 +2.5%",
                                        "169004 -00:00"}));
    EXPECT_FLOAT_EQ(window->tableCellSizeForIndex(nullptr, 0).height, 52);
    EXPECT_FLOAT_EQ(window->tableCellSizeForIndex(nullptr, 1).width, 556);
    // getInfos proves only the data; the dump shows that a row's translated name reached the
    // scene.
    EXPECT_NE(scene->dump().find(text("169003")), std::string::npos);
}

}  // namespace
