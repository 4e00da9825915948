// The rank privileges table: its head above the rows, one row per record of
// the table "rank" in ascending id, 40 apart from just below the head, a
// mark under every rank whose column is set, every second row shaded.

#include "../ManageStage.h"
#include "View/NewAlliance/Manage/Rank/NewAllianceRankLayer.h"
#include "View/NewAlliance/Manage/Rank/NewAllianceRankListLayer.h"
#include "ui/ScrollView.h"

namespace {

class NewAllianceRankLayerTest : public ManageStage {
protected:
    // Lowest allowed rank per function: 3 marks ranks 3 to 5; 0 marks none.
    std::vector<std::pair<int, int>> lowestRanks() const override {
        return {{1614, 5}, {1601, 1}, {1610, 0}, {1607, 3}};
    }
    NewAllianceRankListLayer* open() {
        member(1);
        scene->showAllianceManageRankLayer();
        frames();
        auto* screen = dynamic_cast<NewAllianceRankLayer*>(screenAt(screen_tag::kNewAllianceRankLayer));
        return screen != nullptr ? screen->getListLayer() : nullptr;
    }
    // The five marks of a row as "1" (shown) and "0".
    static std::string marks(engine::Widget* row) {
        std::string out;
        for (int image = 13; image <= 17; ++image) out += shown(row, "Image_" + std::to_string(image)) ? "1" : "0";
        return out;
    }
};

TEST_F(NewAllianceRankLayerTest, OneRowPerFunctionInIdOrderWithTheMarksOfItsRanks) {
    NewAllianceRankListLayer* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(textOf(list->getHeaderWidget(), "Label_4"), text("135093"));
    const float top = getUIResourceMenuHeight() + NewAllianceRankListLayer::kHeadHeight;
    EXPECT_FLOAT_EQ(list->getHeaderWidget()->getPosition().y, kHeight - top);
    const struct {
        const char* marks;
        bool shaded;
    } rows[] = {{"11111", false}, {"00111", true}, {"00000", false}, {"00001", true}};
    ASSERT_EQ(list->getRows().size(), 4u);
    const float area = kHeight - top - NewAllianceRankListLayer::kBottomBorder;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::Widget* row = list->getRows()[i];
        EXPECT_EQ(marks(row), rows[i].marks);
        EXPECT_EQ(shown(row, "Image_12"), rows[i].shaded);
        EXPECT_FLOAT_EQ(row->getPosition().y, area - 40.0f * static_cast<float>(i + 1));
    }
    EXPECT_FALSE(list->getScrollView()->isBounceEnabled());
}

// The same stage with no rank table read.
class NewAllianceRankLayerWithoutTableTest : public NewAllianceRankLayerTest {
protected:
    std::vector<std::pair<int, int>> lowestRanks() const override { return {}; }
};

TEST_F(NewAllianceRankLayerWithoutTableTest, AnEmptyTableShowsTheHeadAlone) {
    NewAllianceRankListLayer* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->getHeaderWidget(), nullptr);
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_EQ(list->getContainer()->getChildrenCount(), 0);
    EXPECT_FALSE(list->getScrollView()->isBounceEnabled());
}

}  // namespace
