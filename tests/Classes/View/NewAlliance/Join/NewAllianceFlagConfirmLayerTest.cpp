// The paid flag confirmation: the new flag beside the present one with the
// cost it charges, the change sent as "as" under the button's spinner, and
// each end of the wait: a success that stores the flag, tells the flag
// screens and closes both pages; a refusal, an error answer or the time-out
// that leave both open with the button usable again.

#include <string>
#include <vector>

#include "AllianceJoinStage.h"
#include "../../../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "Logic/Alliance/Handler/AllianceSettingHandler.h"
#include "View/Main/PopupLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/NewAllianceFlagConfirmLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "core/Clock.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Drives the confirmation page from the editor to the server's answer. SetUp gives the player an
// alliance with flag 2, 5, 9, a price of 300 and enough diamonds; openPage raises the icon to 10
// in the editor and taps through to the page. From there change taps the paid button, takeSent
// shows what was requested and answer feeds a reply to the handler. The tests then compare the
// stored flag, the count of change events and the screens still open.
class FlagConfirmation : public AllianceJoinStage {
protected:
    // The order shape, colour, icon matters, because the tests fill it with plain braces such as
    // Flag{2, 5, 10}.
    struct Flag {
        int shape, colour, icon;
        bool operator==(const Flag& o) const { return shape == o.shape && colour == o.colour && icon == o.icon; }
    };
    void SetUp() override {
        AllianceJoinStage::SetUp();
        // The change costs 300 diamonds ("k4" of "alliance_cost").
        ASSERT_TRUE(tables.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="data_config">
    <row id="alliance_cost" k1="500" k2="200" k3="0" k4="300"/>
  </table>
</database>
)"));
        // Has to follow the write above, since this is the step that reads the price the tests
        // expect.
        ConfigManager::getInstance()->loadConfig();
        // The arguments are the rank, then shape 2, colour 5 and icon 9. The rank must be at least
        // 4, or the editor's button warns instead of opening the page.
        joinAlliance(5, 2, 5, 9);
        setDiamonds(5000);
        // Adds one to the counter for each post of the event, so a test can tell one notification
        // from none or from two.
        count("ui_alliance_flag_changed", &flagChanged);
    }

    // The editor in own-alliance mode with the icon moved up, and the page it opens.
    NewAllianceFlagConfirmLayer* openPage() {
        editor = scene->getNewAllianceFlagLayer();
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr) return nullptr;
        // Loads the alliance's flag and selects own-alliance mode, so it has to come before the
        // taps below.
        editor->updateMyAllianceFlag();
        scene->showNewAllianceFlagLayer();
        frames();
        // Moves the icon from 9 to 10. Without a change the editor's button would not open the
        // page.
        tap(ui_get_child_widget(editor->getList()->getDesign(), "Panel_element_3"), "right");
        tapNode(editor->getActionButton());
        // Null when the page did not open, which is why each caller asserts the result before
        // using it.
        return page();
    }
    // Null both when no screen has this tag and when the screen there is of another type.
    NewAllianceFlagConfirmLayer* page() const {
        return dynamic_cast<NewAllianceFlagConfirmLayer*>(screenAt(screen_tag::kNewAllianceFlagConfirmLayer));
    }
    // Taps change and, when the confirmation window asks, its priced button.
    void change(NewAllianceFlagConfirmLayer* confirmation) {
        tapNode(ui_get_child_widget(confirmation->getNewFlagPanel(), "Button_1"));
        // The window is looked at after the tap, so the helper works whether or not a confirmation
        // is asked for, and also when the tap is ignored during a wait.
        engine::Widget* window = scene->getPopupLayer()->getConfirmWindow();
        if (window != nullptr && window->isVisible()) {
            tap(ui_get_child_widget(window, "Panel_cost"), PopupLayer::kConfirmButton);
        }
    }
    void answer(const ValueMap& params) {
        AllianceSettingHandler::getInstance()->handle(params);
        frames();
    }
    // Reads the alliance data rather than the page, so a flag that is only previewed does not
    // count as stored.
    Flag stored() const {
        auto alliance = AllianceDataManager::getInstance()->getAllianceData();
        return {alliance->getFlagShape(), alliance->getFlagColor(), alliance->getFlagIcon()};
    }

    TableDatabaseFile tables;
    // Set by openPage and null before it; a test may use it only while the editor is still open.
    NewAllianceFlagLayer* editor = nullptr;
    int flagChanged = 0;
};

TEST_F(FlagConfirmation, ShowsBothFlagsAndTheCostItCharges) {
    NewAllianceFlagConfirmLayer* confirmation = openPage();
    ASSERT_NE(confirmation, nullptr);
    engine::Widget* fresh = confirmation->getNewFlagPanel();
    engine::Widget* current = confirmation->getCurrentFlagPanel();
    struct Case {
        engine::Widget* panel;
        const char* image;
        std::string picture;
    };
    // The new flag and the present one differ only in the icon, 10 against 9, so both panels show
    // shape 2. A shape has two pictures, "_0" and "_1", placed in Image_1 and Image_2.
    for (const Case& c : {Case{fresh, "Image_1", frame("flag_bg2_0")}, Case{fresh, "Image_2", frame("flag_bg2_1")},
                          Case{fresh, "Image_3", frame("flag_icon10")}, Case{current, "Image_3", frame("flag_icon9")},
                          Case{current, "Image_1", frame("flag_bg2_0")}}) {
        EXPECT_EQ(pictureOf(c.panel, c.image), c.picture) << c.image;
    }
    // Colours count from 1 and the colour lookup from 0, so colour 5 is entry 4.
    EXPECT_EQ(ui_get_child_widget(fresh, "Image_2")->getColor(), ui_get_flag_color(4));
    EXPECT_EQ(NewAllianceFlagConfirmLayer::changeCost(), 300);
    EXPECT_EQ(stagefixture::WidgetQueries::textOf(fresh, "Label_4"), game::ui::getText("136803", std::vector<std::string>{"300"}));
    EXPECT_EQ(stagefixture::WidgetQueries::textOf(current, "Label_5"), text("136801"));
    EXPECT_EQ(stagefixture::WidgetQueries::titleOf(fresh, "Button_2"), text("B100257"));
    EXPECT_EQ(stagefixture::WidgetQueries::titleOf(current, "Button_3"), text("B100258"));
}

TEST_F(FlagConfirmation, APaidChangeIsSentOnceStoredAndClosesBothPages) {
    NewAllianceFlagConfirmLayer* confirmation = openPage();
    ASSERT_NE(confirmation, nullptr);
    engine::Widget* button = confirmation->getChangeButton();
    change(confirmation);
    // Taking the requests also empties the record, so the later check sees only what the second
    // tap sends.
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "as");
    // banner1, banner2 and banner3 carry shape, colour and icon. The colour goes out as 5, counted
    // from 1, not as the lookup index 4.
    EXPECT_EQ(sent[0].second, (ValueMap{{"banner1", Value(2)}, {"banner2", Value(5)}, {"banner3", Value(10)}}));
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button));
    EXPECT_FALSE(button->isBright());
    change(confirmation);  // a second tap while waiting sends nothing
    EXPECT_TRUE(takeSent().empty());
    answer({{"flag", true}});
    EXPECT_EQ(stored(), (Flag{2, 5, 10}));
    EXPECT_EQ(flagChanged, 1);
    frames();
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceFlagLayer), nullptr);
}

TEST_F(FlagConfirmation, EveryOtherEndOfTheWaitLeavesBothOpenAndTheButtonUsable) {
    struct Case {
        const char* label;
        ValueMap answer;  // empty: no answer, the clock runs out
    };
    const Case cases[] = {
        {"a refusal", {{"flag", false}}},
        {"an error answer", {{"response_status", 400}}},
        {"no answer for 30 seconds", {}},
    };
    // Each round ends with both pages closed and the stored flag still 2, 5, 9, so the next
    // openPage again steps the icon from 9 to 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NewAllianceFlagConfirmLayer* confirmation = openPage();
        ASSERT_NE(confirmation, nullptr);
        engine::Widget* button = confirmation->getChangeButton();
        change(confirmation);
        ASSERT_EQ(takeSent().size(), 1u);
        if (c.answer.empty()) {
            // The two advances bracket the limit: at 29 seconds the spinner must still be there,
            // at 31 it must be gone.
            engine::Clock::advance(29000);
            frames();
            EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button));
            engine::Clock::advance(2000);
            frames();
        } else {
            answer(c.answer);
        }
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
        EXPECT_TRUE(button->isBright());
        EXPECT_EQ(stored(), (Flag{2, 5, 9}));
        EXPECT_EQ(flagChanged, 0);
        // Comparing with the first pointer shows that the same page stayed open and was not
        // replaced by a new one.
        EXPECT_EQ(page(), confirmation);
        EXPECT_NE(screenAt(screen_tag::kNewAllianceFlagLayer), nullptr);
        change(confirmation);  // usable again
        // The first request was already taken above, so the one counted here comes from the retry.
        EXPECT_EQ(takeSent().size(), 1u);
        scene->closeNewAllianceFlagConfirmLayer();
        scene->closeNewAllianceFlagLayer();
        frames();
    }
}

TEST_F(FlagConfirmation, BackReturnsToTheEditorAndKeepClosesBoth) {
    NewAllianceFlagConfirmLayer* confirmation = openPage();
    ASSERT_NE(confirmation, nullptr);
    tapNode(ui_get_child_widget(confirmation->getNewFlagPanel(), "Button_2"));
    frames();
    EXPECT_EQ(page(), nullptr);
    ASSERT_NE(screenAt(screen_tag::kNewAllianceFlagLayer), nullptr);
    // A new choice opens a new page with it.
    tap(ui_get_child_widget(editor->getList()->getDesign(), "Panel_element_1"), "right");
    // Only the shape was moved this time, from 2 to 3. The page is fetched again below because the
    // earlier pointer belongs to the page that was closed.
    tapNode(editor->getActionButton());
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(pictureOf(page()->getNewFlagPanel(), "Image_1"), frame("flag_bg3_0"));
    EXPECT_EQ(pictureOf(page()->getCurrentFlagPanel(), "Image_1"), frame("flag_bg2_0"));
    tapNode(ui_get_child_widget(page()->getCurrentFlagPanel(), "Button_3"));
    frames();
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceFlagLayer), nullptr);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(FlagConfirmation, AnAnswerAfterThePageClosedChangesNothing) {
    NewAllianceFlagConfirmLayer* confirmation = openPage();
    ASSERT_NE(confirmation, nullptr);
    change(confirmation);
    ASSERT_EQ(takeSent().size(), 1u);
    // The order is the point here: the request is out, the page closes, and only then does the
    // success arrive. The stored icon stays 9, as the new flag is taken over only while the page
    // is there to receive the answer.
    scene->closeNewAllianceFlagConfirmLayer();
    frames();
    answer({{"flag", true}});
    EXPECT_EQ(stored(), (Flag{2, 5, 9}));
    EXPECT_EQ(flagChanged, 0);
}

}  // namespace
