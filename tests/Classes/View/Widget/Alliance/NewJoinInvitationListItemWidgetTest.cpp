// One row of the player's applications and invitations over the shipped
// layouts: the alliance card, the buttons of each kind and the callbacks they
// call with the ids, and a refill that reuses the card and its headline.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../NewAlliance/Join/AllianceJoinStage.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceMyApplicationData.h"
#include "Data/Alliance/AllianceMyInvitationData.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/Widget/Alliance/NewJoinInvitationListItemWidget.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// Builds the field map from which both kinds of record are filled. Only the id, short name and
// slogan vary; the rest is fixed so that the expected texts can be written out: member 12 and
// member_max 50 become "12/50", and kills 98765 becomes "98,765".
engine::ValueMap alliance(const std::string& id, const std::string& shortName, const std::string& slogan) {
    return {{"id", id},           {"name", "Iron Wolves"}, {"short_name", shortName}, {"leader_nickname", "Rurik"},
            {"banner1", 2},       {"banner2", 3},          {"banner3", 4},            {"member", 12},
            {"member_max", 50},   {"gift_level", 6},       {"kills", 98765},          {"slogan", slogan},
            {"language", "en"},   {"power", 1234567LL}};
}

// Keeps each callback as one line of text in calls, such as "refuse a7 77", so that a single
// vector comparison checks which callbacks ran, in what order and with which ids.
class NewJoinInvitationListItemWidgetTest : public AllianceJoinStage {
protected:
    // The four callbacks capture the fixture and write into its calls vector, so rows made one
    // after another in a test share one log.
    NewJoinInvitationListItemWidget* makeRow() {
        NewJoinInvitationListItemWidget* row = NewJoinInvitationListItemWidget::create();
        EXPECT_NE(row, nullptr);
        row->setPosition(engine::Vec2(0, 300));
        scene->addChild(row, 5000);
        row->setViewCallback([this](NewJoinInvitationListItemWidget*, const std::string& id) {
            calls.push_back("view " + id);
        });
        row->setCancelCallback([this](NewJoinInvitationListItemWidget*, const std::string& id) {
            calls.push_back("cancel " + id);
        });
        // Refuse and accept are given a letter id besides the alliance id; view and cancel get the
        // alliance id alone.
        row->setRefuseCallback([this](NewJoinInvitationListItemWidget*, const std::string& id, int letter) {
            calls.push_back("refuse " + id + " " + std::to_string(letter));
        });
        row->setAcceptCallback([this](NewJoinInvitationListItemWidget*, const std::string& id, int letter) {
            calls.push_back("accept " + id + " " + std::to_string(letter));
        });
        return row;
    }
    // Looks the button up in the strip from getInvitationTipUI and not in the card, because both
    // hold names such as Button_4. The touch then goes through the row's own onClick. False means
    // either that the button is missing or that the row did not take the tap.
    bool tapButton(NewJoinInvitationListItemWidget* row, const char* name) {
        engine::Widget* button = ui_get_child_widget(row->getInvitationTipUI(), name);
        if (button == nullptr) return false;
        return row->onClick(touches.onNode(button));
    }
    // A missing root or label gives "<missing>", which cannot be mistaken for a label that is
    // there but empty.
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = root != nullptr ? ui_get_child_text(root, name) : nullptr;
        return text != nullptr ? text->getString() : "<missing>";
    }
    // An absent widget counts as not shown, so a false result alone does not prove that the layout
    // has the widget.
    static bool shown(engine::Widget* root, const char* name) {
        engine::Widget* child = root != nullptr ? ui_get_child_widget(root, name) : nullptr;
        return child != nullptr && child->isVisible();
    }
    static std::string title(engine::Widget* root, const char* name) {
        engine::Button* button = root != nullptr ? ui_get_child_button(root, name) : nullptr;
        return button != nullptr ? button->getTitleText() : "<missing>";
    }

    std::vector<std::string> calls;
    stagefixture::Touches touches{kHeight};
};

TEST_F(NewJoinInvitationListItemWidgetTest, TheCardShowsTheAlliance) {
    NewJoinInvitationListItemWidget* row = makeRow();
    AllianceMyApplicationData application;
    application.fromValueMap([] {
        engine::ValueMap map = alliance("a7", "IWF", "Hold the pass");
        map["applicant_id"] = 31;
        return map;
    }());
    row->updateUI(&application);
    engine::Widget* card = row->getAllianceInfoUI();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(textOf(card, "Label_12"), "12/50");
    // The gift level 6 and the leader's name are parameters of looked-up texts. The expected
    // strings go through the same lookup, so the check does not depend on the wording.
    EXPECT_EQ(textOf(card, "Label_13"), game::ui::getText("135004", std::vector<std::string>{"6"}));
    EXPECT_EQ(textOf(card, "Label_20"), game::ui::getText("135045", std::vector<std::string>{"Rurik"}));
    EXPECT_EQ(textOf(card, "Label_15"), "1,234,567");
    EXPECT_EQ(textOf(card, "Label_16"), "98,765");
    EXPECT_EQ(textOf(card, "Label_21"), "(IWF)Iron Wolves");
    // These are the card's own buttons. The strip has others of the same names, which follow the
    // kind of record.
    EXPECT_FALSE(shown(card, "Button_3"));
    EXPECT_FALSE(shown(card, "Button_4"));
    // The numbers in the frame names match the banner fields: banner1 is 2 in flag_bg2_0 and
    // banner3 is 4 in flag_icon4.
    EXPECT_EQ(pictureOf(card, "Image_22"), frame("flag_bg2_0"));
    EXPECT_EQ(pictureOf(card, "Image_24"), frame("flag_icon4"));
    ASSERT_NE(row->getHeadline(), nullptr);
    EXPECT_EQ(row->getHeadline()->getText(), "Hold the pass");
}

TEST_F(NewJoinInvitationListItemWidgetTest, EachKindShowsItsButtonsAndCallsItsCallbacksWithItsIds) {
    struct Case {
        const char* name;
        bool application;
        std::vector<std::string> titles;  // Button_2, Button_3, Button_4; "" hidden
        std::vector<std::string> calls;   // after tapping Button_2, Button_3, Button_4
    };
    // Button_4 changes its meaning with the kind: it cancels an application but accepts an
    // invitation. An application has nothing to refuse, so its Button_3 is hidden.
    const Case cases[] = {
        {"application", true, {"B100090", "", "B100034"}, {"view a7", "cancel a7"}},
        {"invitation", false, {"B100090", "B100085", "B100061"}, {"view a7", "refuse a7 77", "accept a7 77"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log belongs to the fixture, so without this the calls of the first case would be
        // counted in the second.
        calls.clear();
        NewJoinInvitationListItemWidget* row = makeRow();
        engine::ValueMap map = alliance("a7", "", "");
        map["applicant_id"] = 31;
        map["letter_id"] = 77;
        // Both records are declared outside the branch so that the one handed over by pointer
        // still exists when the buttons are tapped.
        AllianceMyApplicationData application;
        AllianceMyInvitationData invitation;
        if (c.application) {
            application.fromValueMap(map);
            row->updateUI(&application);
        } else {
            invitation.fromValueMap(map);
            row->updateUI(&invitation);
        }
        engine::Widget* strip = row->getInvitationTipUI();
        ASSERT_NE(strip, nullptr);
        const char* buttons[] = {"Button_2", "Button_3", "Button_4"};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& key = c.titles[i];
            EXPECT_EQ(shown(strip, buttons[i]), !key.empty()) << buttons[i];
            if (!key.empty()) {
                EXPECT_EQ(title(strip, buttons[i]), text(key)) << buttons[i];
            }
        }
        // Hidden buttons are skipped, so calls gets one entry for each visible button in the order
        // tapped: two for an application, three for an invitation.
        for (const char* button : buttons) {
            if (shown(strip, button)) {
                EXPECT_TRUE(tapButton(row, button)) << button;
            }
        }
        EXPECT_EQ(calls, c.calls);
        // Without a short name the name stands alone.
        EXPECT_EQ(textOf(row->getAllianceInfoUI(), "Label_21"), "Iron Wolves");
        row->removeFromParent();
    }
}

TEST_F(NewJoinInvitationListItemWidgetTest, ARefillReusesTheCardAndItsSingleHeadline) {
    NewJoinInvitationListItemWidget* row = makeRow();
    // An empty AllianceData comes first, then an invitation, then an application, so one row goes
    // through all three overloads.
    row->updateUI(std::make_shared<AllianceData>(), true);
    AllianceMyInvitationData first;
    first.fromValueMap(alliance("a1", "", "First slogan"));
    row->updateUI(&first);
    engine::Widget* card = row->getAllianceInfoUI();
    AllianceHeadlineWidget* headline = row->getHeadline();
    // Counted after a complete fill: a second card or headline added by the next fill would raise
    // the number.
    const std::size_t children = row->getChildrenCount();
    AllianceMyApplicationData second;
    // The slogan starts with a three-byte UTF-8 character. The space after it also ends the last
    // hex escape, which would otherwise take in any hex digit that followed.
    second.fromValueMap(alliance("a2", "", "\xe5\x8c\x97 slogan"));
    row->updateUI(&second);
    EXPECT_EQ(row->getAllianceInfoUI(), card);
    EXPECT_EQ(row->getHeadline(), headline);
    EXPECT_EQ(row->getChildrenCount(), children);
    EXPECT_EQ(headline->getText(), "\xe5\x8c\x97 slogan");
    EXPECT_EQ(row->getAllianceId(), "a2");
    EXPECT_TRUE(row->isApplicationRow());
    // Null records change nothing.
    row->updateUI(static_cast<AllianceMyApplicationData*>(nullptr));
    // The casts choose the overload, since a bare nullptr would fit both record pointers.
    row->updateUI(static_cast<AllianceMyInvitationData*>(nullptr));
    row->updateUI(std::shared_ptr<AllianceData>(), false);
    EXPECT_EQ(row->getAllianceId(), "a2");
    EXPECT_TRUE(row->isApplicationRow());
}

}  // namespace
