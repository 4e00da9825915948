// The rename screen: the current names and both fields preset, the local
// rules and the server's checks while typing, an answer that marks a field
// only for the text it was sent for, the confirm button's rule, the payment
// by item or gold, "as" with only the changed names, and every wait ending
// on its answer, its refusal or the time-out.

#include "Plugin/SFSClient.h"
#include "../Popup/AlliancePopupProbe.h"
#include "TableReset.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "ManageStage.h"
#include "View/NewAlliance/Manage/AllianceManageInfoLayer.h"
#include "View/NewAlliance/Manage/AllianceManageInfoScrollLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "core/GlView.h"

namespace {

using Field = AllianceManageInfoScrollLayer::Field;

// Drives the rename screen on the stage inherited from ManageStage, with the test standing in for
// both player and server. open() puts the screen up with given names, retype() hands a field new
// text, and the requests that follow are read with sentOf(), which yields what was sent since it
// was last asked. A test then ends the wait with answer(), refuse() or pastTimeOut() and looks at
// the field's marks, the confirm button and the stored alliance. Apart from open(), list(),
// marks() and own(), the helpers dereference list(), so the screen must be up before they are
// called.
class AllianceManageInfoLayerTest : public ManageStage {
protected:
    void SetUp() override {
        ManageStage::SetUp();
        // The price stays below the 20000 diamonds that the gold case sets, so that purchase can
        // be paid.
        ItemConfig::addItemConfig({{"id", AllianceManageInfoScrollLayer::kRenameItem}, {"price", 12000.8}});
        ItemDesc::addItemDesc(
            {{"id", AllianceManageInfoScrollLayer::kRenameItem}, {"name", "Rename"}, {"icon", "item_card"}});
        // Expected to stand at 1 after a successful rename and at 0 after a failed one.
        count("ui_alliance_info_refresh", &refreshes);
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](const engine::Notice& object) {
                const auto* message = object.map();
                errors.push_back(message != nullptr ? message->at("text").asString() : "<none>");
            },
            "ui_error_message");
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        ManageStage::TearDown();
    }
    // Sets the alliance data first, since the screen presets its fields from it, then opens the
    // manage screen and the rename screen above it. Returns null if the screen did not come up,
    // which callers assert on before using any other helper.
    AllianceManageInfoScrollLayer* open(const std::string& name, const std::string& shortName) {
        member(5, name, shortName);
        scene->showNewAllianceManageLayer();
        scene->showAllianceManageInfoLayer();
        frames();
        return list();
    }
    // Looks the screen up by its tag at every call instead of keeping a pointer, so after a close
    // it gives null and not a dangling address. A null from screenAt passes through the
    // dynamic_cast as null. Tests rely on this to tell that a rename has closed the screen.
    AllianceManageInfoScrollLayer* list() const {
        auto* screen = dynamic_cast<AllianceManageInfoLayer*>(screenAt(screen_tag::kAllianceManageInfoLayer));
        return screen != nullptr ? screen->getListLayer() : nullptr;
    }
    // The field's whole text replaced at once (as a paste), with the
    // change the edit box reports; typing key by key would check each prefix.
    void retype(engine::EditBox* box, const std::string& typed) {
        // A failed assertion returns from this helper alone; the calling test runs on.
        ASSERT_NE(box, nullptr);
        box->setText(typed);
        list()->editBoxTextChanged(box, typed);
    }
    // "legal", "refused" or "" for the marks of a field's block.
    static std::string marks(const Field& field) {
        engine::Widget* panel = ui_get_child_widget(field.block, "Panel_text3");
        const bool legal = shown(panel, "Image_19");
        const bool refused = shown(panel, "Image_20");
        // Both marks at once gives "both", a value no test expects, so a mark left over from an
        // earlier state fails the comparison and names itself in the output.
        return legal && refused ? "both" : legal ? "legal" : refused ? "refused" : "";
    }
    bool bright() const { return list()->getCompleteButton()->isBright(); }
    // The confirm block, at the foot of the list, scrolled into view and tapped.
    void tapConfirm() {
        list()->jumpToBottom();
        tapNode(list()->getCompleteButton());
    }
    // Confirm, then the use-item window's own button.
    void confirmAndUse() {
        tapConfirm();
        // Stops before tapping a null button. The return leaves this helper only, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(alliance_popup_probe::useItemButton(), nullptr);
        tapNode(alliance_popup_probe::useItemButton());
    }
    // A count of 0 still adds the item's record, with none in stock; the gold case uses that.
    void own(int count) {
        GameUser::getInstance()->addItem(
            {{"id", 9}, {"uid", "u"}, {"item_id", AllianceManageInfoScrollLayer::kRenameItem}, {"item_nums", count}});
    }

    int refreshes = 0;
    std::vector<std::string> errors;
};

// Runs with and without a short name. Without one, the heading drops the bracketed prefix and the
// short field starts as not legal, yet it carries no mark: marks belong to typed text, not to the
// preset.
TEST_F(AllianceManageInfoLayerTest, OpensWithTheCurrentNamesUnmarkedAndConfirmDark) {
    const struct {
        const char* name;
        const char* shortName;
        const char* shownName;
        bool shortLegal;
    } cases[] = {{"Stone Keep", "SK", "(SK)Stone Keep", true}, {"Stone Keep", "", "Stone Keep", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownName);
        AllianceManageInfoScrollLayer* shownList = open(c.name, c.shortName);
        ASSERT_NE(shownList, nullptr);
        engine::Widget* current = ui_get_child_widget(shownList->getCurrentNameWidget(), "Panel_text2");
        EXPECT_EQ(textOf(current, "Label_1"), c.shownName);
        EXPECT_EQ(shownList->getNameField().box->getText(), c.name);
        EXPECT_EQ(shownList->getShortNameField().box->getText(), c.shortName);
        // The counter starts from the preset text: "Stone Keep" takes 10 of the 20 bytes, which
        // leaves 10.
        EXPECT_EQ(textOf(ui_get_child_widget(shownList->getNameField().block, "Panel_text3"), "Label_1"),
                  game::ui::getText("135027", std::vector<std::string>{"10"}));
        EXPECT_EQ(marks(shownList->getNameField()), "");
        EXPECT_EQ(marks(shownList->getShortNameField()), "");
        EXPECT_TRUE(shownList->getNameField().legal);
        EXPECT_EQ(shownList->getShortNameField().legal, c.shortLegal);
        EXPECT_FALSE(bright());
        // Presetting the fields must not count as typing, or opening the screen would already send
        // checks.
        EXPECT_TRUE(takeSent().empty());
        scene->closeAllianceManageInfoLayer();
        frames();
    }
}

TEST_F(AllianceManageInfoLayerTest, TypingRunsTheLocalRuleThenTheServersCheck) {
    // The cases sit on the edges of the local rule. For the name, 2 letters are refused and 3
    // pass, 21 are refused, and so are "-" and "_". For the short name, 2 and 5 characters are
    // refused, and "A.B" passes with its dot while "A_B" does not. "Iron" is the current name, so
    // it needs no check.
    const struct {
        const char* typed;
        bool isShort;
        bool sent;
    } cases[] = {
        {"ab", false, false},          {"abc", false, true},         {"abcdefghijklmnopqrstu", false, false},
        {"ab-c", false, false},        {"ab_c", false, false},       {" abc ", false, true},
        {"A.B", true, true},           {"AB", true, false},          {"ABCDE", true, false},
        {"A_B", true, false},          {"Iron", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        // A new screen for each case, because a field whose check is still waiting would not send
        // the next one.
        ASSERT_NE(open("Iron", "IRN"), nullptr);
        const Field& field = c.isShort ? list()->getShortNameField() : list()->getNameField();
        // The edit box lets any length through to the rule.
        field.box->setMaxLength(30);
        retype(field.box, c.typed);
        const auto checks = sentOf(c.isShort ? "casn" : "can");
        if (c.sent) {
            ASSERT_FALSE(checks.empty());
            // The text as typed, spaces and all.
            EXPECT_EQ(checks.back().second.at(c.isShort ? "alliance_short_name" : "alliance_name").asString(),
                      c.typed);
            EXPECT_TRUE(field.check.isWaiting());
            EXPECT_NE(field.check.getSpinner(), nullptr);
        } else {
            EXPECT_TRUE(checks.empty());
            EXPECT_FALSE(field.check.isWaiting());
            // The current name again leaves no mark; a refused text shows its mark.
            EXPECT_EQ(marks(field), std::string(c.typed) == "Iron" ? "" : "refused");
        }
        // Dark in every case, for different reasons: the check is still running, the text was
        // refused, or nothing has changed.
        EXPECT_FALSE(bright());
        scene->closeAllianceManageInfoLayer();
        frames();
    }
}

// The counter counts the bytes left; letters of several bytes (which the
// rules refuse) that take more than the limit read as nothing left.
TEST_F(AllianceManageInfoLayerTest, TheCounterShowsTheBytesLeftAndNeverLessThanNothing) {
    // The limits are 20 bytes for the name and 4 for the short name. "Wolf" leaves 20 - 4 = 16 and
    // "IR" leaves 4 - 2 = 2. The long name case takes 24 bytes and would give -4, so it reads 0.
    // The two-letter short name takes exactly 4 bytes and reaches 0 without the floor, while the
    // four-letter one takes 8 and needs it.
    const struct {
        const char* typed;
        bool isShort;
        int left;
    } cases[] = {
        {"Wolf", false, 16},
        {"", false, 20},
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\x84\xC3\x96\xC3\x9C\xC3\x84\xC3\x96\xC3\x9C\xC3\x84\xC3\x96\xC3\x9C", false, 0},
        {"IR", true, 2},
        {"\xC3\x84\xC3\x96", true, 0},
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\x84", true, 0},
    };
    ASSERT_NE(open("Iron", "IRN"), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        const Field& field = c.isShort ? list()->getShortNameField() : list()->getNameField();
        field.box->setMaxLength(30);
        retype(field.box, c.typed);
        EXPECT_EQ(textOf(ui_get_child_widget(field.block, "Panel_text3"), "Label_1"),
                  game::ui::getText("135027", std::vector<std::string>{std::to_string(c.left)}));
    }
}

// A field has one check running at a time. Text typed meanwhile is not queued letter by letter;
// when the answer comes, whatever the field then holds is judged afresh. So "Wolf" costs two
// checks, for "Wol" and "Wolf", and the prefixes "W" and "Wo" fail the local rule and cost none.
TEST_F(AllianceManageInfoLayerTest, TypingKeyByKeyChecksThePrefixThatFirstPassesTheRule) {
    ASSERT_NE(open("Iron", "IRN"), nullptr);
    engine::EditBox* box = list()->getNameField().box;
    // The key presses below go through the view, so the box must have the keyboard open to receive
    // them.
    box->openKeyboard();
    while (!box->getText().empty()) ASSERT_TRUE(view->pressBackspace());
    // The erasing passed "Iro", which went to be checked; its answer finds the field empty.
    ASSERT_EQ(sentOf("can").size(), 1u);
    // Ends the wait for "Iro". Without this answer the field would still be waiting and "Wol"
    // would not be sent.
    answer("ecan", {{"legal", true}});
    EXPECT_TRUE(sentOf("can").empty());
    for (const char key : std::string("Wolf")) ASSERT_TRUE(view->typeText(std::string(1, key)));
    box->closeKeyboard();
    const auto checks = sentOf("can");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].second.at("alliance_name").asString(), "Wol");
    answer("ecan", {{"legal", true}});
    // The answer was for "Wol": "Wolf" is checked next.
    const auto next = sentOf("can");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].second.at("alliance_name").asString(), "Wolf");
}

// Takes one field through a stale answer, a refusal, an acceptance and the way back to the current
// name. The reference to the field stays valid because the screen is open throughout.
TEST_F(AllianceManageInfoLayerTest, AnAnswerMarksTheFieldOnlyForTheTextItWasSentFor) {
    ASSERT_NE(open("Iron", "IRN"), nullptr);
    const Field& name = list()->getNameField();
    retype(name.box, "Wolf");
    ASSERT_EQ(sentOf("can").size(), 1u);
    // Typed on while the check runs: nothing more is sent now.
    retype(name.box, "Wolves");
    EXPECT_TRUE(sentOf("can").empty());
    // The answer about "Wolf" says nothing of "Wolves": that text is checked in its turn.
    answer("ecan", {{"legal", true}});
    EXPECT_FALSE(name.legal);
    EXPECT_FALSE(bright());
    const auto again = sentOf("can");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].second.at("alliance_name").asString(), "Wolves");
    answer("ecan", {{"legal", false}});
    EXPECT_EQ(marks(name), "refused");
    EXPECT_FALSE(bright());
    retype(name.box, "Wolf Pack");
    ASSERT_EQ(sentOf("can").size(), 1u);
    answer("ecan", {{"legal", true}});
    EXPECT_EQ(marks(name), "legal");
    EXPECT_TRUE(name.legal);
    // One changed and accepted name is enough to light the button; the untouched short name does
    // not hold it back.
    EXPECT_TRUE(bright());
    // Back to the current name: unchanged again, and nothing left to change.
    retype(name.box, "Iron");
    EXPECT_EQ(marks(name), "");
    EXPECT_FALSE(bright());
}

TEST_F(AllianceManageInfoLayerTest, ACheckThatIsRefusedOrUnansweredEndsAndTheFieldChecksAgain) {
    const struct {
        const char* trace;
        // A plain function pointer takes only lambdas without captures, so the helpers called in
        // them must not need the fixture object.
        void (*end)();
    } cases[] = {{"refused", [] { refuse("ecan"); }}, {"unanswered", [] { pastTimeOut(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        ASSERT_NE(open("Iron", "IRN"), nullptr);
        const Field& name = list()->getNameField();
        retype(name.box, "Wolf");
        ASSERT_EQ(sentOf("can").size(), 1u);
        c.end();
        EXPECT_FALSE(name.check.isWaiting());
        EXPECT_EQ(name.check.getSpinner(), nullptr);
        EXPECT_FALSE(bright());
        retype(name.box, "Wolves");
        // Exactly one: the end of the wait did not send "Wolf" again by itself, and the next
        // change of text started a new check.
        EXPECT_EQ(sentOf("can").size(), 1u);
        scene->closeAllianceManageInfoLayer();
        frames();
    }
}

TEST_F(AllianceManageInfoLayerTest, ARenameCarriesOnlyTheChangedNamesAndIsPaidByItemOrGold) {
    const struct {
        const char* trace;
        const char* name;
        const char* shortName;
        int owned;
        // The exact parameters expected in the request. The whole map is compared, so an unchanged
        // name sent along would fail the case.
        engine::ValueMap sent;
    } cases[] = {
        {"short name by item", "Iron", "WLF", 1, {{"short_name", "WLF"}}},
        {"name by item", "Wolves", "IRN", 2, {{"name", "Wolves"}}},
        {"both by gold", "Wolves", "WLF", 0, {{"name", "Wolves"}, {"short_name", "WLF"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        // The id, the item and the diamonds are set after the reset so that it cannot undo them,
        // and the stock is the one this case asks for.
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("lord-1");
        own(c.owned);
        setDiamonds(20000);
        ASSERT_NE(open("Iron", "IRN"), nullptr);
        // An unchanged field is left alone: it would send no check, and there would be nothing to
        // answer.
        if (std::string(c.name) != "Iron") {
            retype(list()->getNameField().box, c.name);
            answer("ecan", {{"legal", true}});
        }
        if (std::string(c.shortName) != "IRN") {
            retype(list()->getShortNameField().box, c.shortName);
            answer("ecasn", {{"legal", true}});
        }
        // Drops the name checks sent so far, leaving the list empty before the payment.
        takeSent();
        ASSERT_TRUE(bright());
        ASSERT_NO_FATAL_FAILURE(confirmAndUse());
        if (c.owned == 0) {
            // The gold confirmation first, with the item's price (large enough to be asked).
            EXPECT_TRUE(sentOf("as").empty());
            engine::Widget* window = scene->getPopupLayer()->getConfirmWindow();
            ASSERT_NE(window, nullptr);
            tap(ui_get_child_widget(window, "Panel_cost"), PopupLayer::kConfirmButton);
        }
        const auto sent = sentOf("as");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].second, c.sent);
        EXPECT_TRUE(list()->isRenaming());
        // A second confirm while it waits sends nothing more.
        tapConfirm();
        EXPECT_TRUE(sentOf("as").empty());
        answer("eas", {{"flag", true}});
        frames();
        EXPECT_EQ(list(), nullptr);
        // The answer carries a flag and no names, so the names stored here are the ones the client
        // asked for. In the one-name cases the other must come through unchanged.
        std::shared_ptr<AllianceData> alliance = AllianceDataManager::getInstance()->getAllianceData();
        EXPECT_EQ(alliance->getName(), c.name);
        EXPECT_EQ(alliance->getShortName(), c.shortName);
        EXPECT_EQ(refreshes, 1);
        // The fixture outlives the loop's cases, so the counter and the alerts are cleared for the
        // next one.
        refreshes = 0;
        EXPECT_EQ(alerts, (std::vector<std::string>{"W400016/W400017/B100033"}));
        alerts.clear();
    }
}

TEST_F(AllianceManageInfoLayerTest, ARefusedOrUnansweredRenameKeepsTheNamesAndConfirmWorksAgain) {
    const struct {
        const char* trace;
        void (*end)();
    } cases[] = {{"flag false", [] { answer("eas", {{"flag", false}}); }},
                 {"refused", [] { refuse("eas"); }},
                 {"unanswered", [] { pastTimeOut(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        // A connection of its own: the last case's requests await no answer on it.
        SFSClient::getInstance()->disconnect();
        // Each case confirms twice, so there is stock enough that neither attempt turns to gold.
        own(3);
        ASSERT_NE(open("Iron", "IRN"), nullptr);
        retype(list()->getShortNameField().box, "WLF");
        answer("ecasn", {{"legal", true}});
        takeSent();
        ASSERT_NO_FATAL_FAILURE(confirmAndUse());
        ASSERT_EQ(sentOf("as").size(), 1u);
        c.end();
        // The screen must survive the failure, and the calls below dereference it.
        ASSERT_NE(list(), nullptr);
        EXPECT_FALSE(list()->isRenaming());
        EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceData()->getShortName(), "IRN");
        EXPECT_EQ(refreshes, 0);
        // Confirmed again without retyping: the accepted short name is still in its field, and no
        // new check is needed before the second request.
        ASSERT_NO_FATAL_FAILURE(confirmAndUse());
        EXPECT_EQ(sentOf("as").size(), 1u);
        scene->closeAllianceManageInfoLayer();
        frames();
    }
}

// "eas" arrives here although this screen has sent no "as". With no rename under way the screen
// must ignore it, even though its field holds an accepted new name; otherwise the success of some
// other setting would store "WLF" and close the screen.
TEST_F(AllianceManageInfoLayerTest, AnAnswerToAnotherScreensSettingRenamesNothing) {
    ASSERT_NE(open("Iron", "IRN"), nullptr);
    retype(list()->getShortNameField().box, "WLF");
    answer("ecasn", {{"legal", true}});
    answer("eas", {{"flag", true}});
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceData()->getShortName(), "IRN");
    EXPECT_EQ(refreshes, 0);
}

// The underscore in "Iron_Wolves" breaks the name rule, but an unchanged name is not judged while
// typing, so the button lights up for the short name. The rule is applied to both names at the
// tap, which ends in the error and never reaches the use-item window.
TEST_F(AllianceManageInfoLayerTest, ACurrentNameOutsideTheRuleBlocksAShortNameChange) {
    ASSERT_NE(open("Iron_Wolves", "IRN"), nullptr);
    retype(list()->getShortNameField().box, "WLF");
    answer("ecasn", {{"legal", true}});
    ASSERT_TRUE(bright());
    tapConfirm();
    EXPECT_EQ(errors, (std::vector<std::string>{"108514"}));
    EXPECT_EQ(alliance_popup_probe::useItemButton(), nullptr);
}

}  // namespace
