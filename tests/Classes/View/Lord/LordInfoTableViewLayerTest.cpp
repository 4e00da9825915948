/*
 * Tests the table of a lord's profile: which sections it has, how values are written, and which
 * city buffs get rows. A test stores a lord record in GameUser, creates the layer with table(),
 * calls updateLordInfo with a player id and reads the rows back through getInfos. The record has
 * to be stored first, since an unknown id leaves the table as it was. Buff rows combine the
 * CityBuffDesc descriptions, the buff records in EffectDataManager and the current time, and they
 * appear only on the own profile.
 */
#include <string>
#include "TableReset.h"
#include <vector>

#include "Config/Effect/CityBuffDesc.h"
#include "Constants/CommonUtils.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "LordStage.h"
#include "View/Lord/LordInfoTableViewLayer.h"

namespace {

using namespace lord_test;
using Info = BoostItemWidget::Info;

class LordInfoTableViewLayerTest : public LordStage {
protected:
    LordInfoTableViewLayer* table() {
        LordInfoTableViewLayer* layer = LordInfoTableViewLayer::create();
        scene->addChild(layer);
        return layer;
    }
    static void store(const ValueMap& record) { GameUser::getInstance()->addLordInfo(record); }
    // The section titles in order.
    static std::vector<std::string> titles(const std::vector<Info>& rows) {
        std::vector<std::string> out;
        for (const Info& row : rows)
            if (row.type == BoostItemWidget::Type::Title) out.push_back(row.title);
        return out;
    }
    static std::string valueOf(const std::vector<Info>& rows, const std::string& name) {
        for (const Info& row : rows)
            if (row.name == name) return row.value;
        return "<none>";
    }
};

TEST_F(LordInfoTableViewLayerTest, SectionsFollowWhoseProfileItIs) {
    store(lordRecord(kPlayer, "Me"));
    store(lordRecord("u7", "Other"));
    LordInfoTableViewLayer* layer = table();
    // Another player's profile comes first, then the same layer switches to the own one, which
    // adds section 160012 in second place.
    layer->updateLordInfo("u7");
    EXPECT_EQ(titles(layer->getInfos()),
              (std::vector<std::string>{"160011", "160013", "160014", "160015", "160016"}));
    // No buff runs: the own city-buff section has only its title and the
    // nickname line, and is left out.
    EXPECT_EQ(layer->getCityBuffInfos().size(), 2u);
    layer->updateLordInfo(kPlayer);
    EXPECT_EQ(titles(layer->getInfos()),
              (std::vector<std::string>{"160011", "160012", "160013", "160014", "160015", "160016"}));
    // Rows of one section alternate, the first shaded.
    EXPECT_TRUE(layer->getInfos()[1].shaded);
    EXPECT_FALSE(layer->getInfos()[2].shaded);
    // Heights and rows run in parallel, one height for each row, so the sizes must agree before
    // single heights are read. A title is 40 high, a value row 35.
    ASSERT_EQ(layer->getHeights().size(), layer->getInfos().size());
    EXPECT_FLOAT_EQ(layer->getHeights()[0], 40);
    EXPECT_FLOAT_EQ(layer->getHeights()[1], 35);
    const size_t rows = layer->getInfos().size();
    // Showing the same profile twice must rebuild the rows and not append a second set.
    layer->updateLordInfo(kPlayer);
    EXPECT_EQ(layer->getInfos().size(), rows);
    layer->updateLordInfo("nobody");  // no stored profile: nothing changes
    EXPECT_EQ(layer->getInfos().size(), rows);
}

TEST_F(LordInfoTableViewLayerTest, ValuesAreFormattedByKind) {
    store(lordRecord("u7", "Other",
                     {{"statistics", Value(ValueMap{{"kills", Value(1234567)},
                                                    {"battle_rate", Value(55.5)},
                                                    {"rank_power", Value(1234)},
                                                    {"rank_kills", Value(0)},
                                                    {"help_stone", Value(7)}})}}));
    LordInfoTableViewLayer* layer = table();
    layer->updateLordInfo("u7");
    // A rank of 0 is shown as the text 135073, while 160101, for which the record sets nothing
    // here, shows a plain "0". Large numbers get separators, and the rate keeps its fraction. The
    // last two names have no row at all on another player's profile.
    const struct {
        const char* name;
        std::string value;
    } cases[] = {{"160108", "1,234,567"}, {"160106", "55.5"},         {"160200", "1,234"},
                 {"160201", text("135073")}, {"160130", "7"},         {"160101", "0"},
                 {"160139", "<none>"},       {"160212", "<none>"}};
    for (const auto& c : cases) EXPECT_EQ(valueOf(layer->getInfos(), c.name), c.value) << c.name;
}

TEST_F(LordInfoTableViewLayerTest, OnlyRunningBuffsGetRowsOnTheOwnProfile) {
    store(lordRecord(kPlayer, "Me"));
    // The status lists buff types separated by a bar: the first description covers types 7 and 9,
    // the second only 7. One buff of type 7 therefore yields two rows.
    CityBuffDesc::addCityBuffDesc({{"id", Value(1)}, {"name", Value("150101")}, {"status", Value("7|9")}});
    CityBuffDesc::addCityBuffDesc({{"id", Value(2)}, {"name", Value("150111")}, {"status", Value("7")}});
    // The clock and the time difference are in milliseconds, the buff records in seconds, hence
    // the division by 1000.
    const int64_t nowSeconds = (client_timestamp() + GameUser::getInstance()->getTimeDiff()) / 1000;
    auto buff = [](int id, int type, int64_t start, int64_t end) {
        // The times are stored as doubles, which hold whole seconds of this size exactly.
        return Value(ValueMap{{"id", Value(id)}, {"buff_type", Value(type)},
                              {"starttime", Value(static_cast<double>(start))},
                              {"endtime", Value(static_cast<double>(end))}});
    };
    EffectDataManager* effects = EffectDataManager::getInstance();
    effects->getCityBuffDatas().clear();
    // Only the first buff counts as running. The second ends in the future but has start time 0,
    // and the third ended ten seconds ago.
    effects->addCityBuffDatas({buff(1, 7, nowSeconds - 10, nowSeconds + 3600),  // two descriptions
                               buff(2, 9, 0, nowSeconds + 3600),               // never started
                               buff(3, 9, nowSeconds - 50, nowSeconds - 10)});  // over
    LordInfoTableViewLayer* layer = table();
    const std::vector<Info> rows = layer->getCityBuffInfos();
    // The title, the nickname line and two rows for the one running buff make 4.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].title, "160007");
    EXPECT_EQ(rows[1].name, game::ui::getText("160008", std::vector<std::string>{"Me"}));
    EXPECT_TRUE(rows[1].shaded);
    // The description's name is translated first and then placed into text 160009.
    EXPECT_EQ(rows[2].name, game::ui::getText("160009", std::vector<std::string>{text("150101")}));
    EXPECT_EQ(rows[3].name, game::ui::getText("160009", std::vector<std::string>{text("150111")}));
    EXPECT_FALSE(rows[2].shaded);
    EXPECT_TRUE(rows[3].shaded);
    // The row carries the time left, 3600 seconds as 01:00:00. The check searches for it within
    // the value instead of comparing the whole string.
    EXPECT_NE(rows[2].value.find("01:00:00"), std::string::npos) << rows[2].value;
    layer->updateLordInfo(kPlayer);
    EXPECT_EQ(titles(layer->getInfos()).front(), "160007");
    // This call comes before u7 is stored and so changes nothing. After the store, the second call
    // shows the other profile, which starts with 160011 although the buff still runs.
    layer->updateLordInfo("u7");
    store(lordRecord("u7", "Other"));
    layer->updateLordInfo("u7");
    EXPECT_EQ(titles(layer->getInfos()).front(), "160011");
    // This fixture has no TearDown of its own, so the test itself removes the buffs it put into
    // the shared singleton.
    effects->getCityBuffDatas().clear();
    emptyTablesAtTheEngineReset();
}

}  // namespace
