// The reward and notice mails: the reward list sorts and sizes its rows; the
// bottom button follows the subtype (collect, go to the event, support); a
// claim sends one request, blocks a second, and ends on its answer (the body
// refilled as collected), its refusal or a time-out; an update mail offers
// its download and opens only a plain https address; notice texts fill their
// template with names as whole arguments.
#include "View/Mail/System/MailSystemRewardLayer.h"

#include <gtest/gtest.h>

#include "../Report/ReportStage.h"
#include "Logic/ErrorAnswer.h"
#include "View/Mail/Tutorial/MailTutorialLayer.h"
#include "View/Widget/Mail/MailRewardItemListWidget.h"
#include "ui/Button.h"

namespace {

using Body = MailSystemRewardScrollLayer;

// Stores system mails through the report stage, opens them by id on the reward or the notice
// screen, and reads the result back from the screen's header, button panel, spinner and pending
// flag. A mail must be stored before it is opened, because the open helpers look it up by id in
// the mail manager. Claims are driven by real taps: the request is read from the sent list, then
// an answer, an error or a clock jump ends the wait. The reward list is the exception and is
// filled directly, without a mail.
class MailSystemRewardLayerTest : public ReportStage {
protected:
    // Entries in extra are written over the defaults of reportMail by key, so a case can add an
    // attachment or message, or replace a default field.
    static engine::ValueMap systemMail(int id, int subtype, const std::string& params, engine::ValueMap extra = {}) {
        return reportMail(id, subtype, params, kMailTypeSystem, std::move(extra));
    }
    // The screen is filled before it is shown, and the frames let it settle before a test looks at
    // it. Tests open several mails in turn and keep the first body pointer, so they rely on the
    // screen refilling one body.
    MailSystemRewardLayer* openReward(int id) {
        MailSystemRewardLayer* screen = scene->getMailSystemRewardLayer();
        screen->updateUi(mailOf(id), kMailTypeSystem, kMailDataPlaceList);
        scene->showMailSystemRewardLayer();
        frames();
        return screen;
    }
    MailTutorialLayer* openNotice(int id) {
        MailTutorialLayer* screen = scene->getMailTutorialLayer();
        screen->updateUi(mailOf(id), kMailTypeSystem, kMailDataPlaceList);
        scene->showMailTutorialLayer();
        frames();
        return screen;
    }
    // A missing label gives a marker instead of an empty string, so a renamed or absent widget
    // fails the comparison and cannot pass for an empty text.
    static std::string text(engine::Widget* root, const std::string& name) {
        engine::Text* label = ui_get_child_text(root, name);
        return label != nullptr ? label->getString() : "<missing>";
    }
    static std::string lang(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }
    // Takes the base type of the scroll layers, so reward and notice bodies share this lookup.
    static engine::Button* button(MailClaimScrollLayer* body) {
        return ui_get_child_button(body->getButtonPanel(), "Button_6");
    }
};

TEST_F(MailSystemRewardLayerTest, TheRewardListSortsItsLinesAndTakesTheirHeight) {
    MailRewardItemListWidget* list = MailRewardItemListWidget::create();
    scene->addChild(list);
    list->refreshShowInfo("Rewards", "130204", engine::ValueMap{{"wood", 100}, {"gold", 5}, {"diamond", 1}}, false);
    ASSERT_EQ(list->getRows().size(), 3u);
    std::vector<float> ys;
    for (engine::Widget* row : list->getRows()) ys.push_back(row->getPosition().y);
    // The first row is the topmost: three rows sit 90 apart, from 200 down to 20.
    EXPECT_EQ(ys, (std::vector<float>{200, 110, 20}));
    EXPECT_EQ(list->getContentSize(), engine::Size(640, 350));
    EXPECT_EQ(text(list->getRows()[0], "Label_19"), lang("900401"));

    // The order is fixed by the widget: food is passed before gold but listed after it. Food's
    // amount of 0 still gets a line.
    const auto all = MailRewardItemListWidget::linesOf(
        {{"wood", 1}, {"iron", 1}, {"food", 0}, {"gold", 1}, {"diamond", 12000}});
    std::vector<std::string> icons;
    for (const auto& line : all) icons.push_back(std::get<0>(line));
    EXPECT_EQ(icons, (std::vector<std::string>{"icon_reward_wood", "icon_reward_iron", "icon_reward_gold",
                                               "icon_reward_food", "icon_reward_diamond"}));
    // The same list is filled again, now with the last argument true, which greys the icon. The
    // three earlier rows must be gone, and the amount appears without grouping, as 12000.
    list->refreshShowInfo("Rewards", "130204", engine::ValueMap{{"diamond", 12000}}, true);
    ASSERT_EQ(list->getRows().size(), 1u) << "only the last fill's rows";
    EXPECT_EQ(text(list->getRows()[0], "Label_20"), "12000");
    EXPECT_EQ(ui_get_child_widget(list->getRows()[0], "Image_24")->getColor(), engine::Color3B(166, 166, 166));
    // An empty reward map leaves no rows and no height, so the list takes up no space.
    list->refreshShowInfo("Rewards", "130204", engine::ValueMap{}, false);
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_EQ(list->getContentSize().height, 0);
}

TEST_F(MailSystemRewardLayerTest, TheBottomButtonFollowsTheSubtype) {
    // Mode, caption and brightness are compared just for cases with a visible button; in the
    // hidden cases those fields are fillers.
    struct Case {
        int subtype;
        std::string params;
        engine::ValueMap extra;
        bool shown;
        int mode;
        std::string caption;
        bool bright;
    };
    // Subtype 14 comes twice because its attachment decides: without one the button is for
    // feedback, with one it collects. Its attached value of 1 gives the dim caption B100247, while
    // the unclaimed attachment of subtype 13 gives the bright B100058. Build 0 keeps that subtype
    // 13 mail on collecting.
    const Case cases[] = {
        {19, R"({"mailid":1,"reward_content":{"wood":10}})", {}, true, Body::GoTo, "B100248", false},
        {14, "{}", {}, true, Body::Feedback, "B100252", true},
        {14, "{}", {{"attachment", R"({"gold":5})"}, {"attached", 1}}, true, Body::Collect, "B100247", false},
        {13, R"({"app_build":0})", {{"attachment", R"({"gold":5})"}}, true, Body::Collect, "B100058", true},
        {15, "{}", {}, false, Body::Collect, "", false},
        {1, "{}", {}, false, Body::Collect, "", false},
    };
    // A new id per case keeps the lookup from finding the mail of an earlier case.
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtype);
        store(kMailTypeSystem, {systemMail(id, c.subtype, c.params, c.extra)});
        Body* body = openReward(id)->getBody();
        EXPECT_EQ(body->getButtonPanel()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(body->getButtonMode(), c.mode);
            EXPECT_EQ(button(body)->getTitleText(), lang(c.caption));
            EXPECT_EQ(button(body)->isBright(), c.bright);
        }
        ++id;
    }
}

TEST_F(MailSystemRewardLayerTest, RankRewardsAndLongTextsFillTheHeader) {
    // Three sources of header text: a rank put into a template with its digits grouped, a message
    // that is a language key and is translated, and a message that is no key and is shown as long
    // text.
    store(kMailTypeSystem, {systemMail(1, 20, R"({"mailid":1,"rank":1234567})"),
                            systemMail(2, 15, "{}", {{"message", "130090"}}),
                            systemMail(3, 15, "{}", {{"message", std::string(2000, 'a') + " end"}})});
    Body* body = openReward(1)->getBody();
    EXPECT_EQ(text(body->getHeader(), "Label_6"), ui_get_string_with_arg_1("130092", "1,234,567"));
    EXPECT_EQ(text(body->getHeader(), "Label_4"), lang("700100"));
    EXPECT_EQ(body->getHeader()->getContentSize().height, Body::kHeaderHeight);
    // The body from the first opening is read again here, so this also checks that a second mail
    // replaces the first one's text.
    openReward(2);
    EXPECT_EQ(text(body->getHeader(), "Label_6"), lang("130090"));
    openReward(3);
    EXPECT_GT(body->getHeader()->getContentSize().height, Body::kHeaderHeight) << "a long text grows the header";
}

TEST_F(MailSystemRewardLayerTest, AClaimBlocksASecondAndEndsOnItsAnswerRefusalOrTimeOut) {
    // Each answer function ends the pending claim in its own way; collected tells which button
    // state must follow.
    struct Case {
        std::string name;
        std::function<void(int)> answer;
        bool collected;
    };
    // The request goes out as lgar and its answer arrives as elgar, so the refusal carries elgar
    // as its answer code to be matched with this claim. The time-out case sends nothing: it moves
    // the clock by the full wait and runs frames so that the body notices.
    const Case cases[] = {
        {"answered",
         [](int id) {
             receive("elgar", {{"response_status", 200}, {"letter_id", id}, {"attachment", engine::ValueMap{{"gold", 5}}}});
         },
         true},
        {"refused",
         [](int) {
             engine::ValueMap error{{error_answer::kAnswerCodeKey, "elgar"}};
             engine::NotificationCenter::getInstance().postNotification("logic_error_message", &error);
             frames(1);
         },
         false},
        {"unanswered",
         [](int) {
             engine::Clock::advance(RequestWait::kTimeoutMs);
             frames(2);
         },
         false},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(kMailTypeSystem, {systemMail(id, 14, "{}", {{"attachment", R"({"gold":5})"}})});
        Body* body = openReward(id)->getBody();
        // Empties the sent list, so that requests made while opening don't count as claims.
        takeSent();
        // Both taps are asserted to land; otherwise a single request could just mean that the
        // second tap missed.
        ASSERT_TRUE(tapOn(button(body), [&](engine::Touch* touch) { return body->onClick(touch); }));
        ASSERT_TRUE(tapOn(button(body), [&](engine::Touch* touch) { return body->onClick(touch); }));
        EXPECT_EQ(sentOf("lgar"), std::vector<std::string>{"lgar {letter_id:" + std::to_string(id) + "}"})
            << "a pending claim blocks a second";
        EXPECT_TRUE(body->isClaimPending());
        EXPECT_NE(body->getSpinner(), nullptr);
        c.answer(id);
        frames();
        EXPECT_FALSE(body->isClaimPending());
        EXPECT_EQ(body->getSpinner(), nullptr);
        // After a refusal or a time-out the button returns to its bright collect caption, so the
        // player can try again; after an answer it is dim and shows B100247.
        EXPECT_EQ(button(body)->getTitleText(), lang(c.collected ? "B100247" : "B100058"));
        EXPECT_EQ(button(body)->isBright(), !c.collected);
        ++id;
    }
}

TEST_F(MailSystemRewardLayerTest, AnUpdateMailOffersItsDownloadAndOpensOnlyAPlainHttpsAddress) {
    // Besides the wrong schemes, the cases cover a space, a trailing newline and a scheme with no
    // host after it.
    struct Case {
        std::string url;
        bool openable;
    } const cases[] = {
        {"https://example.org/game.apk", true}, {"http://example.org/game.apk", false},
        {"https://example.org/a b", false},     {"https://example.org/\n", false},
        {"javascript:alert(1)", false},         {"https://", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableUpdateUrl(c.url), c.openable) << c.url;

    // The mail carries both a newer build and an attachment, so either action would be possible.
    // The build number decides: 999999 leads to the download question, where build 0 in the
    // subtype test led to collecting.
    store(kMailTypeSystem, {systemMail(1, 13, R"({"app_build":999999,"upgrade_url_0":"https://example.org/g.apk"})",
                                       {{"attachment", R"({"gold":5})"}})});
    Body* body = openReward(1)->getBody();
    takeSent();
    ASSERT_TRUE(tapOn(button(body), [&](engine::Touch* touch) { return body->onClick(touch); }));
    EXPECT_TRUE(sentOf("lgar").empty()) << "no claim for a newer build";
    EXPECT_NE(confirmation(), nullptr);
    EXPECT_FALSE(body->isClaimPending());
}

TEST_F(MailSystemRewardLayerTest, NoticeTextsFillTheirTemplateAndAnAttachmentIsCollected) {
    // Subtype 27 fills its template with one number, subtype 30 with a name and an item whose id
    // 200001 is shown by its translated name, and subtype 2 has no template.
    store(kMailTypeSystem,
          {systemMail(1, 27, R"({"mailid":4,"taxes":2500000})"),
           systemMail(2, 30, R"({"mailid":4,"nickname":"A|B","item_id":200001})",
                      {{"attachment", R"({"gold":5})"}}),
           systemMail(3, 2, R"({"mailid":77})")});
    MailTutorialLayer* screen = openNotice(1);
    MailTutorialScrollLayer* body = screen->getBody();
    EXPECT_EQ(text(body->getHeader(), "Label_3"), ui_get_string_with_arg_1("700132", "2,500,000"));
    EXPECT_FALSE(body->getButtonPanel()->isVisible()) << "no attachment, no button";
    // The open screen is refilled without being shown again, so the button panel hidden for the
    // first mail must reappear for the attachment.
    screen->updateUi(mailOf(2), kMailTypeSystem, kMailDataPlaceList);
    frames();
    EXPECT_EQ(text(body->getHeader(), "Label_3"), ui_get_string_with_arg_2("700132", "A|B", lang("610001")))
        << "a name with a bar stays one argument";
    ASSERT_TRUE(body->getButtonPanel()->isVisible());
    takeSent();
    ASSERT_TRUE(tapOn(button(body), [&](engine::Touch* touch) { return body->onClick(touch); }));
    EXPECT_EQ(sentOf("lgar"), std::vector<std::string>{"lgar {letter_id:2}"});
    // The notice body ends its claim on the same answer as the reward body, with the letter id
    // naming the claimed mail.
    receive("elgar", {{"response_status", 200}, {"letter_id", 2}, {"attachment", engine::ValueMap{{"gold", 5}}}});
    frames();
    EXPECT_FALSE(body->isClaimPending());
    EXPECT_EQ(button(body)->getTitleText(), lang("B100247"));
    EXPECT_FALSE(button(body)->isBright());
    // Kept from the second mail, since the third is expected to leave this text untouched.
    const std::string before = text(body->getHeader(), "Label_3");
    screen->updateUi(mailOf(3), kMailTypeSystem, kMailDataPlaceList);
    EXPECT_EQ(text(body->getHeader(), "Label_3"), before) << "no template, the text stays";
    // The notice was opened directly, with no mail list beneath it, so going back must close it
    // without creating one.
    screen->onBackButtonClicked();
    frames();
    EXPECT_EQ(screenAt(screen_tag::kMailTutorialLayer), nullptr);
    EXPECT_EQ(screenAt(screen_tag::kMailOverviewLayer), nullptr) << "back makes no list";
}

}  // namespace
