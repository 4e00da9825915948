/*
 * Fills the shared data stores, config tables and frame cache by hand, calls the display helpers
 * on them and compares the keys, numbers, images and effect lines that come back. The flag test
 * also hangs its own widget tree in the fixture's scene and reads the result from those widgets.
 * Stores and tables are singletons that outlive a test, so the purchase score and equipment tests
 * reset what they filled before they end.
 */
#include "Constants/ui/feature_display.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Effect/EffectDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "LogCapture.h"
#include "WidgetFixture.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"

namespace {

class FeatureDisplayTest : public WidgetFixture {};

// Keys follow the index: effect group 0 is 160302, so group 5 is 160307. Groups 6 and -1 lie
// outside the range and give an empty key. An id without a record, here -42, gives an empty list.
TEST_F(FeatureDisplayTest, KeysOfRanksAndEffectGroups) {
    EXPECT_EQ(getAllianceRankLanguageId(0), "135145");
    EXPECT_EQ(getAllianceRankLanguageId(1), "135146");
    EXPECT_EQ(getEffectViewName(0), "160302");
    EXPECT_EQ(getEffectViewName(5), "160307");
    EXPECT_EQ(getEffectViewName(6), "");
    EXPECT_EQ(getEffectViewName(-1), "");
    EXPECT_TRUE(getGemEffectDescs(-42).empty());
    EXPECT_TRUE(getEquipmentEffectDescs(-42, 0).empty());
}

// The shop store's record as the exchange-list answer leaves it, read overall
// and weekly; a fresh store (no answer yet) gives 0 everywhere.
TEST_F(FeatureDisplayTest, ThePurchaseScoreIsReadOverallOrWeeklyFromTheShopStore) {
    RechargeDataManager* store = RechargeDataManager::getInstance();
    // The store may still hold scores from an earlier test, and the zeros checked next need an
    // empty one.
    store->init();
    for (bool weekly : {false, true}) {
        EXPECT_EQ(getPurchaseScoreLevel(weekly), 0);
        EXPECT_EQ(getPurchaseScore(weekly), 0);
        EXPECT_EQ(getPurchaseScoreMax(weekly), 0);
        EXPECT_EQ(getPurchaseScoreDiffGold(weekly), 0);
    }
    store->addPurchaseScore({{"score", 1200}, {"score_max", 2000}, {"score_level", 3},
                             {"week_score", 150}, {"week_score_max", 400}, {"week_score_level", 1}});
    struct Case {
        bool weekly;
        int level, score, max, missing;
    };
    // The missing amount is the maximum less the score: 2000 - 1200 = 800 overall and 400 - 150 =
    // 250 weekly. No number occurs in both records, so a helper that reads the wrong one fails.
    for (const Case& c : {Case{false, 3, 1200, 2000, 800}, Case{true, 1, 150, 400, 250}}) {
        SCOPED_TRACE(c.weekly ? "weekly" : "overall");
        EXPECT_EQ(getPurchaseScoreLevel(c.weekly), c.level);
        EXPECT_EQ(getPurchaseScore(c.weekly), c.score);
        EXPECT_EQ(getPurchaseScoreMax(c.weekly), c.max);
        EXPECT_EQ(getPurchaseScoreDiffGold(c.weekly), c.missing);
    }
    // Leaves no score behind for later tests in the same process.
    store->init();
}

TEST_F(FeatureDisplayTest, AFlagShowsItsThreeLayersAndAMissingLayerIsReported) {
    engine::Texture* sheet = engine::Texture::createWithSize("flags.png", 256, 256);
    // The frames are registered under the names the helper has to build: pattern 3 gives
    // flag_bg3_0 and flag_bg3_1, icon 17 gives flag_icon17. The "frame:" in the descriptions below
    // shows that the image came from this cache.
    for (const char* name : {"flag_bg3_0.png", "flag_bg3_1.png", "flag_icon17.png"}) {
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 32, 32)), name);
    }
    engine::Layout* root = engine::Layout::create();
    for (const char* name : {"bg", "layer", "icon"}) {
        engine::ImageView* view = engine::ImageView::create();
        view->setName(name);
        // Hidden first, so the visibility check further down proves that the helper shows the
        // layer.
        view->setVisible(false);
        root->addChild(view);
    }
    scene->addChild(root);
    updateAllianceFlag(root, "bg", 3, "layer", 2, "icon", 17);
    auto* bg = engine::seekWidgetByName<engine::ImageView>(root, "bg");
    auto* layer = engine::seekWidgetByName<engine::ImageView>(root, "layer");
    EXPECT_EQ(bg->getImage().describe(), "frame:flag_bg3_0.png");
    EXPECT_EQ(bg->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(layer->getImage().describe(), "frame:flag_bg3_1.png");
    EXPECT_TRUE(layer->isVisible());
    // Colour 2 is expected to look like index 1 of ui_get_flag_color, so the colour number passed
    // to updateAllianceFlag runs one ahead of that index.
    EXPECT_EQ(layer->getColor(), engine::Color3B(171, 65, 187));
    EXPECT_EQ(engine::seekWidgetByName<engine::ImageView>(root, "icon")->getImage().describe(), "frame:flag_icon17.png");

    LogCapture log;
    // No widget is called "none", which accounts for the single error; the layer is still
    // recoloured, so a missing widget does not end the update.
    updateAllianceFlag(root, "none", 3, "layer", 9, "icon", 17);  // colour 9 is outside: colour 0
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_EQ(layer->getColor(), engine::Color3B(214, 40, 41));
}

TEST_F(FeatureDisplayTest, AnOwnedPieceListsItsQualityRowWithItsGemsMergedIn) {
    for (int effect : {101, 102, 103}) {
        EffectDesc::addEffectDesc({{"id", effect}, {"effect", effect}, {"name", "e" + std::to_string(effect)},
                                   {"show_type", EffectDesc::kShowNumber}});
    }
    // Two effects; value row 0 is (1, 2), row 1 is (7, 14).
    EquipmentConfig::addEquipmentConfig({{"id", 40}, {"effect", "101|102"}, {"value1", "1|2"}, {"value2", "7|14"}});
    // Gem 5 adds 3 to effect 102 and 2 to effect 103. The piece has quality 1 and so starts from
    // (7, 14): 101 stays 7, 102 becomes 14 + 3 = 17, and 103, which the piece lacks, is appended
    // with 2. Slots holding 0 or the unknown gem 77 add no line.
    GemConfig::addGemConfig({{"id", 5}, {"effects", "102;3|103;2"}});
    EquipmentDataManager::getInstance()->addEquipmentData(
        {{"id", 900}, {"equipment_id", 40}, {"equipment_quality", 1}, {"gem1", 0}, {"gem2", 5}, {"gem3", 77}});

    std::vector<std::pair<std::string, std::string>> lines;
    for (const EquipmentEffectDesc& line : getEquipmentEffectDescs(900)) lines.emplace_back(line.name, line.value);
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{{"e101", "+7"}, {"e102", "+17"}, {"e103", "+2"}}));
    EXPECT_TRUE(getEquipmentEffectDescs(901).empty());  // not owned

    // Both the owned pieces and the config records are cleared, as ids such as 40 or 101 could
    // otherwise meet another test's records.
    EquipmentDataManager::getInstance()->resetAllData();
    emptyTablesAtTheEngineReset();
}

}  // namespace
