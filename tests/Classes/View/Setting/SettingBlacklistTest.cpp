// The blacklist screen: its request under a spinner that ends on the
// answer, the refusal or a time-out; the empty hint; rows in entry order
// with names as written; one release at a time, given back on a refusal.

#include <string>
#include <vector>

#include "../Recharge/ShopStage.h"
#include "2d/Sprite.h"
#include "Logic/ErrorAnswer.h"
#include "Logic/User/Handler/BlalcklistHandler.h"
#include "Logic/User/Handler/DeleteBlacklistHandler.h"
#include "View/Setting/SettingBlacklistLayer.h"
#include "View/Setting/SettingBlacklistTableViewLayer.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace setting_test {
namespace {

// One entry of the faked answer. An empty shortName leaves the row showing the nickname alone,
// while "AB" with "Kim" reads "(AB)Kim".
struct Blocked {
    int id;
    std::string nickname;
    std::string shortName;
    long long power;
};

class SettingBlacklistTest : public recharge_test::ShopStage {
protected:
    SettingBlacklistLayer* open() {
        SettingBlacklistLayer* screen = SettingBlacklistLayer::create();
        EXPECT_NE(screen, nullptr);
        scene_->addChild(screen);
        return screen;
    }
    // Builds the one answer shape that both handlers take, the full list and the list left after a
    // release. The uid is derived from the id, so id 9 carries "u9", and no entries give an empty
    // array under the same key.
    static engine::ValueMap list(const std::vector<Blocked>& entries) {
        engine::ValueVector out;
        for (const Blocked& b : entries) {
            out.push_back(engine::Value(engine::ValueMap{{"id", b.id},
                                                         {"black_uid", "u" + std::to_string(b.id)},
                                                         {"nickname", b.nickname},
                                                         {"a_shortname", b.shortName},
                                                         {"head", 1},
                                                         {"power", b.power}}));
        }
        return {{"blacklist", out}};
    }
    // Hands the answer straight to the handler instead of passing it through the transport, then
    // runs one frame before the caller looks at the screen.
    static void answer(const std::vector<Blocked>& entries) {
        BlalcklistHandler::getInstance()->handle(list(entries));
        frames(1);
    }
    // Posts the notice of a refused request. The map is a local passed by address, so an observer
    // has to read it during the post. Several checks follow with no frame in between, so the
    // screen must also react within this call.
    static void refuse(const char* answerCode) {
        engine::ValueMap refusal{{"response_status", 400}, {error_answer::kAnswerCodeKey, answerCode}};
        engine::NotificationCenter::getInstance().postNotification("logic_error_message", &refusal);
    }
    // Returns null when the table has no cell at that index or the cell's child tagged 100 is not
    // a widget.
    static engine::Widget* row(SettingBlacklistTableViewLayer* table, ssize_t index) {
        engine::TableCell* cell = table->getTableView()->cellAtIndex(index);
        return cell != nullptr ? dynamic_cast<engine::Widget*>(cell->getChildByTag(100)) : nullptr;
    }
    static bool bright(engine::Widget* row) { return ui_get_child_widget(row, "Button_c")->isBright(); }
    // The tag 100 here is looked up on the button, not on the cell as in row(). A spinner that is
    // absent and one that is hidden both count as not turning.
    static bool turning(engine::Widget* row) {
        engine::Node* spinner = ui_get_child_widget(row, "Button_c")->getChildByTag(100);
        return spinner != nullptr && spinner->isVisible();
    }
};

TEST_F(SettingBlacklistTest, TheListIsAskedForOnceAndAnEmptyOneShowsTheHint) {
    SettingBlacklistLayer* screen = open();
    EXPECT_FALSE(screen->getTableView()->isVisible());
    screen->updateBlackList();
    // The second call comes while the first is unanswered, so it must add no request: the count
    // below stays at 1.
    screen->updateBlackList();
    EXPECT_EQ(sentCount("gb"), 1u);
    ASSERT_NE(screen->getSpinner(), nullptr);
    frames(2);
    // Two frames bring the spinner to 60 degrees, so a change of its turning speed shows up here.
    EXPECT_FLOAT_EQ(screen->getSpinner()->getRotation(), 60);
    answer({});
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(screen->getSpinner(), nullptr);
    EXPECT_TRUE(screen->getHint()->isVisible());
    EXPECT_FLOAT_EQ(screen->getHint()->getPositionY(), recharge_test::kViewHeight * 0.7f);
    EXPECT_EQ(textOf(screen->getHint(), "Label_2"), text("203300"));
    EXPECT_FALSE(screen->getTableView()->isVisible());
}

TEST_F(SettingBlacklistTest, ARefusedOrUnansweredListEndsTheWaitOnTheListHeld) {
    SettingBlacklistLayer* screen = open();
    screen->updateBlackList();
    // Another request's refusal is not this screen's.
    refuse("egql");
    // Only the code "egb" belongs to the list request; any other code has to leave the wait
    // running.
    EXPECT_TRUE(screen->isLoading());
    refuse("egb");
    EXPECT_FALSE(screen->isLoading());
    EXPECT_TRUE(screen->getHint()->isVisible());
    screen->updateBlackList();
    EXPECT_EQ(sentCount("gb"), 2u);
    // The clock moves 31 seconds, which must lie past the time-out, and a frame runs before the
    // screen is checked.
    engine::Clock::advance(31000);
    frames(1);
    EXPECT_FALSE(screen->isLoading());
    EXPECT_EQ(screen->getSpinner(), nullptr);
    // A wait that timed out must not block the next request, so this third call is sent.
    screen->updateBlackList();
    EXPECT_EQ(sentCount("gb"), 3u);
}

TEST_F(SettingBlacklistTest, RowsComeByEntryIdWithNamesAsWritten) {
    SettingBlacklistLayer* screen = open();
    screen->updateBlackList();
    // The entries arrive as 9 then 3, the reverse of the expected rows. Rows kept in order of
    // arrival would put Kim at index 0 and fail.
    answer({{9, "Kim", "AB", 1234567}, {3, "B100154", "", 12}});
    EXPECT_FALSE(screen->getHint()->isVisible());
    SettingBlacklistTableViewLayer* table = screen->getTableView();
    ASSERT_TRUE(table->isVisible());
    ASSERT_EQ(table->getItems().size(), 2u);
    struct Case {
        ssize_t index;
        const char* name;
        const char* power;
    };
    // A nickname that reads like a text key is still shown as written.
    for (const Case& c : {Case{0, "B100154", "12"}, Case{1, "(AB)Kim", "1,234,567"}}) {
        engine::Widget* shownRow = row(table, c.index);
        ASSERT_NE(shownRow, nullptr);
        EXPECT_EQ(textOf(shownRow, "Label_name"), c.name);
        EXPECT_EQ(textOf(shownRow, "Label_number"), c.power);
        EXPECT_TRUE(bright(shownRow));
        EXPECT_FALSE(turning(shownRow));
    }
    // The data index of a row holds the entry's id, here 3, and not its position in the table.
    EXPECT_EQ(row(table, 0)->getDataIndex(), 3);
}

TEST_F(SettingBlacklistTest, OneReleaseAtATimeGivenBackOnItsRefusalOrTimeOut) {
    SettingBlacklistLayer* screen = open();
    screen->updateBlackList();
    answer({{3, "Ann", "", 1}, {9, "Kim", "AB", 2}});
    SettingBlacklistTableViewLayer* table = screen->getTableView();
    // Row 1 is entry 9, so the request must carry the id 9 and not the row number.
    ASSERT_TRUE(table->onClick(tapOn(row(table, 1), "Button_c")));
    ASSERT_EQ(sentCount("db"), 1u);
    EXPECT_EQ(transport_.sent().back().getParams().at("ids").asValueVector().at(0).asInt(), 9);
    // The tapped row shows the spinner, while the other row only loses its brightness.
    EXPECT_TRUE(turning(row(table, 1)));
    EXPECT_FALSE(bright(row(table, 0)));
    // Every button is dimmed: another tap sends nothing.
    EXPECT_FALSE(table->onClick(tapOn(row(table, 0), "Button_c")));
    EXPECT_EQ(sentCount("db"), 1u);
    // The refusal of the release brightens the buttons and stops the spinner at once, with no
    // frame run.
    refuse("edb");
    EXPECT_TRUE(bright(row(table, 0)));
    EXPECT_FALSE(turning(row(table, 1)));

    // Tapping the other row shows that the refusal really lifted the lock; this time it is the
    // time-out that has to lift it.
    ASSERT_TRUE(table->onClick(tapOn(row(table, 0), "Button_c")));
    EXPECT_EQ(sentCount("db"), 2u);
    engine::Clock::advance(31000);
    frames(1);
    EXPECT_TRUE(bright(row(table, 1)));

    // Released: the rows are rebuilt from the answer.
    ASSERT_TRUE(table->onClick(tapOn(row(table, 0), "Button_c")));
    // The answer to a release is the list that remains. Entry 3 was released, so entry 9 moves up
    // from row 1 to row 0 with its button bright again.
    DeleteBlacklistHandler::getInstance()->handle(list({{9, "Kim", "AB", 2}}));
    frames(1);
    ASSERT_EQ(table->getItems().size(), 1u);
    EXPECT_TRUE(bright(row(table, 0)));
    EXPECT_EQ(textOf(row(table, 0), "Label_name"), "(AB)Kim");
}

}  // namespace
}  // namespace setting_test
