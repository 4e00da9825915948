// The alliance creation form: its five sections, the names checked by the
// rules and then by the server while they are typed (a verdict counts only
// for the text it was asked about), the flag and language pickers and their
// callbacks, the create button's state, the creation and the welcome it ends
// on, and the end of every wait on its answer, its refusal or 30 s.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "../../../Config/TableDatabaseFile.h"
#include "../../../Plugin/Kivo/FakePlatformSDK.h"
#include "AllianceJoinStage.h"
#include "Config/ConfigManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Alliance/Handler/CheckAllianceNameHandler.h"
#include "Logic/Alliance/Handler/CheckAllianceShortNameHandler.h"
#include "Logic/Alliance/Handler/CreateAllianceHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "View/MainSceneRegistry.h"
#include "View/Main/PopupLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Join/NewCreateAllianceScrollLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/RequestWait.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Text.h"
#include "PictureFile.h"
#include "PlatformStandIn.h"

namespace {

using stagefixture::WidgetQueries;
using Sent = std::vector<std::pair<std::string, engine::ValueMap>>;

// Both names follow the same course with different limits, codes and widgets, so the helpers take
// the field and pick the matching getter.
enum class Field { Name, ShortName };

// Opens the form in its real screen and plays the server by calling the handlers directly. A test
// runs as openForm, type or tap, takeSent to see the request, answer or refuse, then a look at the
// form. The device language, the building data and the config table are set up around it, since
// the start language, the headquarters and the level needed for a creation come from there.
class CreateAllianceForm : public AllianceJoinStage {
protected:
    void SetUp() override {
        AllianceJoinStage::SetUp();
        // Passes a raw pointer; the fixture's shared_ptr keeps the platform alive until end is
        // called in TearDown.
        platformStandIn.put(platform.get());
        // With k1 at 5 a headquarters of level 5 may create and one of level 4 may not. Without
        // the row the table is still written, but it gives no level.
        loadTables(levelRow ? R"(<row id="max_num_2" k1="5"/>)" : "");
        setHeadquarters(5);
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](const engine::Notice& object) {
                if (object.map() != nullptr) toasts.push_back(object.map()->at("text").asString());
            },
            "ui_error_message");
    }
    void TearDown() override {
        // The platform and the building data outlive a single test, so both are put back before
        // the base closes the stage; otherwise this test's headquarters would reach the next one.
        platformStandIn.end();
        BuildingDataManager::getInstance()->resetAllData();
        AllianceJoinStage::TearDown();
    }

    void loadTables(const std::string& rows) {
        // The row "other" keeps data_config a table with content when rows is empty. The file has
        // to be written before loadConfig reads it.
        ASSERT_TRUE(tables.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><database><table name=\"data_config\">" +
                                 rows + "<row id=\"other\" k1=\"1\"/></table></database>"));
        ConfigManager::getInstance()->loadConfig();
    }
    // The headquarters at the level; none for 0.
    static void setHeadquarters(int level) {
        // Reset first, so that a second call replaces the headquarters instead of adding another
        // beside it.
        BuildingDataManager::getInstance()->resetAllData();
        if (level <= 0) return;
        BuildingDataManager::getInstance()->addBuilding({{"id", 1}, {"uid", "lord-1"}, {"pos", 1}, {"itemid", 100000},
                                                         {"level", level}, {"status", 0}, {"updatetime", "1700000000"}});
    }

    // The join screen opened on its create tab, as the player reaches it.
    NewCreateAllianceScrollLayer* openForm(const std::string& deviceLanguage = "en") {
        // Set before the screen opens, because the form takes its first language from the device.
        platform->languageCodes = {deviceLanguage};
        scene->showNewJoinAllianceLayer(true);
        frames();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        frames();
        join = dynamic_cast<NewJoinAllianceLayer*>(screenAt(screen_tag::kNewJoinAllianceLayer));
        // A function that returns a value can't use ASSERT, so the failure is recorded here and
        // the caller stops on the null.
        EXPECT_NE(join, nullptr);
        if (join == nullptr) return nullptr;
        tap(join->getTabBar(), "Button_3");
        form = join->getCreateLayer();
        EXPECT_NE(form, nullptr);
        takeSent();
        return form;
    }

    engine::EditBox* box(Field field) const { return field == Field::Name ? form->getNameBox() : form->getShortNameBox(); }
    engine::Widget* section(Field field) const {
        return field == Field::Name ? form->getNameSection() : form->getShortNameSection();
    }
    // Both sections are made from one layout and hold widgets of the same names, so a lookup has
    // to start from the section.
    engine::Widget* panel(Field field) const { return ui_get_child_widget(section(field), "Panel_text3"); }
    // What the keyboard does on each typed text: the box's text, then its delegate.
    void type(Field field, const std::string& text) {
        // The delegate gets the text read back from the box, so it sees what the box really holds.
        box(field)->setText(text);
        form->editBoxTextChanged(box(field), box(field)->getText());
        frames();
    }
    void answer(Field field, const engine::ValueMap& params) {
        // Works on a copy with the 200 status added, so a case names just what counts for it: the
        // verdict in legal and, if wanted, the text it is about.
        engine::ValueMap withStatus = params;
        withStatus.emplace("response_status", 200);
        if (field == Field::Name) {
            CheckAllianceNameHandler::getInstance()->handle(withStatus);
        } else {
            CheckAllianceShortNameHandler::getInstance()->handle(withStatus);
        }
        frames();
    }
    // A refusal is a failed request and not a verdict: it carries no legal, and it ends with no
    // mark, where legal false ends with the refused one.
    void refuse(Field field) {
        const engine::ValueMap refusal{{"response_status", 400}};
        if (field == Field::Name) {
            CheckAllianceNameHandler::getInstance()->handle(refusal);
        } else {
            CheckAllianceShortNameHandler::getInstance()->handle(refusal);
        }
        frames();
    }
    static const char* code(Field field) { return field == Field::Name ? "can" : "casn"; }
    static const char* param(Field field) { return field == Field::Name ? "alliance_name" : "alliance_short_name"; }
    bool checking(Field field) const {
        return field == Field::Name ? form->isNameChecking() : form->isShortNameChecking();
    }
    bool accepted(Field field) const {
        return field == Field::Name ? form->isNameAccepted() : form->isShortNameAccepted();
    }
    engine::Sprite* spinner(Field field) const {
        return field == Field::Name ? form->getNameWaitingSprite() : form->getShortNameWaitingSprite();
    }
    // "accepted", "refused", "none" or "both" for the field's marks.
    std::string marks(Field field) const {
        // The two images are read apart, so a form that showed both at once would give "both" and
        // fail by name.
        const bool yes = WidgetQueries::shown(panel(field), "Image_19");
        const bool no = WidgetQueries::shown(panel(field), "Image_20");
        return yes && no ? "both" : yes ? "accepted" : no ? "refused" : "none";
    }
    std::string counter(Field field) const { return WidgetQueries::textOf(panel(field), "Label_1"); }
    static std::string left(int count) { return ui_get_string_with_arg_1("135027", std::to_string(count)); }

    // The two names typed and accepted by the server.
    void acceptNames(const std::string& name, const std::string& shortName) {
        // Each answer has to follow its own typing, since a verdict counts only while its check is
        // out. So the names given must pass the local rules; one that fails them sends no check
        // and is not accepted. The two check requests are dropped at the end.
        type(Field::Name, name);
        answer(Field::Name, {{"legal", true}});
        type(Field::ShortName, shortName);
        answer(Field::ShortName, {{"legal", true}});
        takeSent();
    }
    bool createBright() const { return form->getCreateButton() != nullptr && form->getCreateButton()->isBright(); }
    void tapLower(engine::Node* node) {
        // The flag, language and create sections stand low on a long form, so it is scrolled to
        // its end, and the frames run, before the tap.
        form->jumpToBottom();
        frames();
        tapNode(node);
    }
    CommonAlertWindowWidget* alert() const {
        PopupLayer* popup = scene->getPopupLayer();
        if (popup == nullptr || popup->getWindows().empty()) return nullptr;
        return dynamic_cast<CommonAlertWindowWidget*>(popup->getWindows().back());
    }
    std::string alertText() const {
        CommonAlertWindowWidget* window = alert();
        engine::Text* text = window != nullptr ? ui_get_child_text(window->getRootWidget(), "Label_text") : nullptr;
        return text != nullptr ? text->getString() : std::string("<none>");
    }
    static std::vector<std::string> codes(const Sent& sent) {
        std::vector<std::string> out;
        for (const auto& request : sent) out.push_back(request.first);
        return out;
    }

    std::shared_ptr<FakePlatformSDK> platform = std::make_shared<FakePlatformSDK>();
    PlatformStandIn<ZUBPlatformSDK> platformStandIn;
    TableDatabaseFile tables;
    // The tables hold the creation's level row "max_num_2" (read once per test).
    bool levelRow = true;
    // Set by openForm and not owned here: both dangle once the join screen is closed, and the next
    // openForm sets them anew.
    NewJoinAllianceLayer* join = nullptr;
    NewCreateAllianceScrollLayer* form = nullptr;
    std::vector<std::string> toasts;
};

TEST_F(CreateAllianceForm, TheFiveSectionsStandFromTheTopWithTheirTexts) {
    ASSERT_NE(openForm(), nullptr);
    const float top = getUIResourceMenuHeight() + 86;
    // The sections are stacked downwards from 150 below the top, each by its own height. The first
    // stands at kHeight - top - 150 - 260, the second 260 lower, the flag another 420 lower.
    float cursor = kHeight - top - 150;
    struct Case {
        engine::Widget* section;
        const char* layout;
        float height;
        const char* title;
    };
    const Case cases[] = {
        {form->getNameSection(), "league_main_Popup_window_04_1", 260, "135026"},
        {form->getShortNameSection(), "league_main_Popup_window_04_1", 260, "135029"},
        {form->getFlagSection(), "league_main_Popup_window_02_1", 420, "135030"},
        {form->getLanguageSection(), "league_main_Popup_window_01_1", 330, "135032"},
        {form->getCreateSection(), "league_main_Popup_window_01_1", 330, "135034"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_NE(c.section, nullptr);
        cursor -= c.height;
        EXPECT_EQ(c.section->getName(), c.layout);
        EXPECT_EQ(c.section->getParent(), form->getContainer());
        EXPECT_FLOAT_EQ(c.section->getPositionY(), cursor);
        engine::Widget* header = ui_get_child_widget(c.section, "Panel_bg");
        EXPECT_EQ(WidgetQueries::textOf(header, "Label_3"), text(c.title));
        EXPECT_FALSE(WidgetQueries::shown(header, "Button_4"));
    }
    // 1600 is the sum of the five heights: 260 + 260 + 420 + 330 + 330. A section added or resized
    // changes it, and the positions below that section too.
    EXPECT_FLOAT_EQ(form->getActualHeight(), top + 150 + 1600);

    // The names: empty, unmarked, the whole limit left, the hints and placeholders.
    const std::pair<Field, int> limits[] = {{Field::Name, 20}, {Field::ShortName, 4}};
    for (const auto& [field, limit] : limits) {
        ASSERT_NE(box(field), nullptr);
        EXPECT_EQ(box(field)->getParent(), ui_get_child_widget(panel(field), "TextField_40")->getParent());
        EXPECT_EQ(box(field)->getMaxLength(), limit);
        EXPECT_EQ(counter(field), left(limit));
        EXPECT_EQ(marks(field), "none");
        EXPECT_FALSE(WidgetQueries::shown(section(field), "Panel_text1"));
    }
    EXPECT_EQ(form->getNameBox()->getPlaceholder(), text("135123"));
    EXPECT_EQ(form->getShortNameBox()->getPlaceholder(), text("135124"));
    EXPECT_EQ(WidgetQueries::textOf(panel(Field::Name), "Label_2"), text("135028"));
    EXPECT_EQ(WidgetQueries::textOf(panel(Field::ShortName), "Label_2"), text("135022"));

    // The default flag 1, 1, 1 and the device language.
    engine::Widget* flag = ui_get_child_widget(form->getFlagSection(), "Panel_t1");
    // Image_31 follows the shape and Image_33 the icon; the flag editor's test below sees them
    // change to flag_bg2_0 and flag_icon3.
    EXPECT_EQ(pictureOf(flag, "Image_31"), frame("flag_bg1_0"));
    EXPECT_EQ(pictureOf(flag, "Image_32"), frame("flag_bg1_1"));
    EXPECT_EQ(pictureOf(flag, "Image_33"), frame("flag_icon1"));
    EXPECT_FALSE(WidgetQueries::shown(flag, "Label_1"));
    EXPECT_EQ(form->getFlagButton()->getTitleText(), text("135031"));
    engine::Widget* language = ui_get_child_widget(form->getLanguageSection(), "Panel_text3");
    EXPECT_EQ(WidgetQueries::textOf(language, "Label_42"), text("115000"));
    EXPECT_EQ(form->getLanguageCode(), "en");
    EXPECT_EQ(form->getLanguageButton()->getTitleText(), text("135031"));
    EXPECT_FALSE(WidgetQueries::shown(form->getLanguageSection(), "Panel_button3"));

    engine::Widget* create = form->getCreateSection();
    EXPECT_EQ(form->getCreateButton()->getTitleText(), text("B100187"));
    EXPECT_EQ(WidgetQueries::textOf(ui_get_child_widget(create, "Panel_text1"), "Label_1"), text("135035"));
    EXPECT_FALSE(WidgetQueries::shown(create, "Panel_text3"));
    EXPECT_FALSE(createBright());
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(CreateAllianceForm, TypedNamesPassTheRulesBeforeTheServerIsAsked) {
    ASSERT_NE(openForm(), nullptr);
    struct Case {
        Field field;
        std::string text;
        bool sent;
        const char* mark;
        int left;
    };
    std::string elevenTwoByteLetters;
    // Eleven letters of two bytes are 22 bytes, two over the limit of 20, so an unclamped counter
    // would show -2.
    for (int i = 0; i < 11; ++i) elevenTwoByteLetters += "\xC3\xA7";
    const Case cases[] = {
        {Field::Name, "", false, "none", 20},
        {Field::Name, "Ab", false, "refused", 18},
        {Field::Name, "Abc", true, "none", 17},
        // A letter outside ASCII (two bytes) fails the rules the server might pass.
        {Field::Name, "Ab\xC3\xA7", false, "refused", 16},
        // More bytes than the limit: nothing left, never below.
        {Field::Name, elevenTwoByteLetters, false, "refused", 0},
        // The rules check a trimmed copy; the server gets the blanks too.
        {Field::Name, " Iron Wolves ", true, "none", 7},
        {Field::ShortName, "AB", false, "refused", 2},
        {Field::ShortName, "AB_", false, "refused", 1},
        {Field::ShortName, "W-1", true, "none", 1},
        {Field::ShortName, "W@!#", true, "none", 0},
    };
    // The cases run on one form, one after another. The counter works in bytes: "Ab" and a
    // two-byte letter make 4 and leave 16, and " Iron Wolves " with its blanks makes 13 and leaves
    // 7. Three characters are the least for both names; the short name takes "-", "@", "!" and "#"
    // but no underscore.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        type(c.field, c.text);
        const Sent sent = takeSent();
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].first, code(c.field));
            EXPECT_EQ(sent[0].second.at(param(c.field)).asString(), c.text);
            ASSERT_NE(spinner(c.field), nullptr);
            EXPECT_EQ(spinner(c.field)->getParent(), ui_get_child_widget(panel(c.field), "Panel_21"));
            // The answer ends the check; the next case starts afresh.
            answer(c.field, {{"legal", false}});
            EXPECT_EQ(spinner(c.field), nullptr);
            EXPECT_EQ(marks(c.field), "refused");
        } else {
            // A text that fails the rules is marked at once and costs no request; an empty one is
            // neither marked nor sent.
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(spinner(c.field), nullptr);
            EXPECT_EQ(marks(c.field), c.mark);
        }
        EXPECT_EQ(counter(c.field), left(c.left));
        EXPECT_FALSE(accepted(c.field));
        EXPECT_FALSE(createBright());
    }
}

TEST_F(CreateAllianceForm, AVerdictCountsOnlyForTheTextItWasAskedAbout) {
    ASSERT_NE(openForm(), nullptr);
    struct Case {
        Field field;
        std::string first, second, third;
    };
    const Case cases[] = {{Field::Name, "Abc", "Abcd", "Abcde"}, {Field::ShortName, "AB1", "AB12", "AB1"}};
    // Each case passes through three checks. The first verdict comes too late for its text, the
    // second counts, and the third check is first answered for the wrong text. For the short name
    // the third text equals the first: the late verdict on "AB1" was not kept, so it is asked
    // about again.
    for (const Case& c : cases) {
        SCOPED_TRACE(code(c.field));
        type(c.field, c.first);
        ASSERT_EQ(codes(takeSent()), std::vector<std::string>{code(c.field)});
        // Typed while the check is out: counted and left for its answer.
        type(c.field, c.second);
        EXPECT_TRUE(takeSent().empty());
        EXPECT_TRUE(checking(c.field));
        // The counter does not wait for the server: "Abcd" leaves 16 of 20 and "AB12" none of 4.
        EXPECT_EQ(counter(c.field), left((c.field == Field::Name ? 20 : 4) - static_cast<int>(c.second.size())));

        // The answer about the first text marks nothing; the text now there is asked about.
        answer(c.field, {{"legal", true}});
        // This answer names no text, so it is taken as the verdict on the first one, which is no
        // longer in the box.
        EXPECT_FALSE(accepted(c.field));
        EXPECT_EQ(marks(c.field), "none");
        Sent sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].second.at(param(c.field)).asString(), c.second);
        EXPECT_NE(spinner(c.field), nullptr);
        answer(c.field, {{"legal", false}});
        EXPECT_EQ(marks(c.field), "refused");

        // An answer that names another text than the one asked is not this check's.
        type(c.field, c.third);
        takeSent();
        answer(c.field, {{"legal", true}, {param(c.field), c.second}});
        // The stray answer does not end the check either: the wait goes on until the answer naming
        // the right text comes.
        EXPECT_TRUE(checking(c.field));
        EXPECT_FALSE(accepted(c.field));
        answer(c.field, {{"legal", true}, {param(c.field), c.third}});
        EXPECT_TRUE(accepted(c.field));
        EXPECT_EQ(marks(c.field), "accepted");
        EXPECT_EQ(spinner(c.field), nullptr);
        EXPECT_TRUE(takeSent().empty());
    }
    // The loop leaves both names accepted, and the device language is one the table knows, which
    // is all the button needs.
    EXPECT_TRUE(createBright());
}

TEST_F(CreateAllianceForm, ReturnOnAnAcceptedNameAsksTheServerAgain) {
    ASSERT_NE(openForm(), nullptr);
    acceptNames("Wolves", "WLF");
    EXPECT_TRUE(createBright());
    // The keyboard's return key on the name box.
    tapNode(form->getNameBox());
    ASSERT_TRUE(form->getNameBox()->isEditing());
    // Typed through the view instead of the type helper, so the key press takes the real way
    // through the box being edited. The letter goes to the end: "Wolves" becomes "Wolvess" and is
    // a new text to check.
    ASSERT_TRUE(view->typeText("s"));
    frames();
    EXPECT_EQ(form->getNameBox()->getText(), "Wolvess");
    takeSent();
    ASSERT_TRUE(view->pressReturn());
    frames();
    // While the check of that text is out, return sends nothing more.
    EXPECT_TRUE(takeSent().empty());
    answer(Field::Name, {{"legal", true}});
    takeSent();
    EXPECT_TRUE(createBright());
    tapNode(form->getNameBox());
    ASSERT_TRUE(view->pressReturn());
    frames();
    // On a text already accepted, return gives up the old verdict before the new one is in: the
    // name stops counting and the button goes dim until the answer.
    const Sent sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "can");
    EXPECT_EQ(sent[0].second.at("alliance_name").asString(), "Wolvess");
    EXPECT_FALSE(form->isNameAccepted());
    EXPECT_FALSE(createBright());
    answer(Field::Name, {{"legal", true}});
    EXPECT_TRUE(createBright());
}

// One device language and one choice: the text key the form shows for it at first, the key of the
// row picked, and the code the form then holds for sending.
struct LanguageCase {
    const char* device;
    const char* shownKey;  // "" when the table lacks the device's code
    const char* pickedKey;
    const char* sentCode;
};

class CreateAllianceLanguage : public CreateAllianceForm, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(CreateAllianceLanguage, ThePickerStartsFromTheFormsLanguageAndHandsTheChoiceBack) {
    const LanguageCase& c = GetParam();
    ASSERT_NE(openForm(c.device), nullptr);
    engine::Widget* language = ui_get_child_widget(form->getLanguageSection(), "Panel_text3");
    // Key and code are kept apart. An unknown "xx" stays as the code but has no key, so the label
    // is empty and the button stays dim even with both names accepted.
    EXPECT_EQ(form->getLanguageKey(), c.shownKey);
    EXPECT_EQ(form->getLanguageCode(), c.device);
    EXPECT_EQ(WidgetQueries::textOf(language, "Label_42"), *c.shownKey ? text(c.shownKey) : "");
    acceptNames("Wolves", "WLF");
    EXPECT_EQ(createBright(), *c.shownKey != '\0');

    tapLower(form->getLanguageButton());
    auto* picker = dynamic_cast<NewAllianceLanguageLayer*>(screenAt(screen_tag::kNewAllianceLanguageLayer));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getLanguageList()->getSelectLanguageCode().first, c.shownKey);
    tapNode(picker->getLanguageList()->getRow(c.pickedKey));
    tapNode(picker->getConfirmButton());
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceLanguageLayer), nullptr);
    EXPECT_EQ(form->getLanguageKey(), c.pickedKey);
    // Picking replaces the code even when the key stays: "zh-tw" shows 115002, and choosing the
    // same 115002 makes the code "zh-CHT".
    EXPECT_EQ(form->getLanguageCode(), c.sentCode);
    EXPECT_EQ(WidgetQueries::textOf(language, "Label_42"), text(c.pickedKey));
    // Chosen after both names were accepted: bright at once.
    EXPECT_TRUE(createBright());
}

// A device language the table lacks leaves the button dim until a choice; a
// name of several codes is sent as its first code.
INSTANTIATE_TEST_SUITE_P(DeviceLanguages, CreateAllianceLanguage,
                         ::testing::Values(LanguageCase{"xx", "", "115003", "es"},
                                           LanguageCase{"zh-tw", "115002", "115002", "zh-CHT"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             // The names go by position, so they must keep the order of the values
                             // above. The codes can't serve as names, because a test name may hold
                             // no hyphen.
                             return info.index == 0 ? std::string("unknown") : std::string("traditional_chinese");
                         });

TEST_F(CreateAllianceForm, TheFlagEditorStartsFromTheFormsFlagAndHandsTheChosenOneBack) {
    ASSERT_NE(openForm(), nullptr);
    tapLower(form->getFlagButton());
    auto* editor = dynamic_cast<NewAllianceFlagLayer*>(screenAt(screen_tag::kNewAllianceFlagLayer));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isOwnAllianceMode());
    EXPECT_EQ(editor->getShape(), 1);
    EXPECT_EQ(editor->getColour(), 1);
    EXPECT_EQ(editor->getIcon(), 1);
    engine::Widget* design = editor->getList()->getDesign();
    // One step right on Panel_element_1 takes the shape from 1 to 2, two on Panel_element_3 the
    // icon from 1 to 3; the colour is left at 1 to show that it comes back unchanged.
    tap(ui_get_child_widget(design, "Panel_element_1"), "right");
    tap(ui_get_child_widget(design, "Panel_element_3"), "right");
    tap(ui_get_child_widget(design, "Panel_element_3"), "right");
    tapNode(editor->getActionButton());
    frames();
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceFlagLayer), nullptr);
    EXPECT_EQ(form->getBannerShape(), 2);
    EXPECT_EQ(form->getBannerColour(), 1);
    EXPECT_EQ(form->getBannerIcon(), 3);
    engine::Widget* flag = ui_get_child_widget(form->getFlagSection(), "Panel_t1");
    EXPECT_EQ(pictureOf(flag, "Image_31"), frame("flag_bg2_0"));
    EXPECT_EQ(pictureOf(flag, "Image_33"), frame("flag_icon3"));

    // A new opening starts from the flag now on the form.
    tapLower(form->getFlagButton());
    editor = dynamic_cast<NewAllianceFlagLayer*>(screenAt(screen_tag::kNewAllianceFlagLayer));
    ASSERT_NE(editor, nullptr);
    // The first editor is gone, so the pointer was looked up again; the new one opens on 2 and 3
    // rather than the default 1.
    EXPECT_EQ(editor->getShape(), 2);
    EXPECT_EQ(editor->getIcon(), 3);
}

TEST_F(CreateAllianceForm, APickerLeftOpenByAClosedFormHandsItsResultNowhere) {
    struct Case {
        const char* label;
        bool flag;
    };
    // Each picker hands its result to the form, which is gone by the time the choice is confirmed.
    // Confirming must then close the picker without touching the form.
    for (const Case& c : {Case{"flag editor", true}, Case{"language picker", false}}) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(openForm(), nullptr);
        tapLower(c.flag ? static_cast<engine::Node*>(form->getFlagButton()) : form->getLanguageButton());
        const int tag = c.flag ? screen_tag::kNewAllianceFlagLayer : screen_tag::kNewAllianceLanguageLayer;
        ASSERT_NE(screenAt(tag), nullptr);
        // The join screen and the form in it go while the picker stays open.
        scene->doCloseLayer(screen_tag::kNewJoinAllianceLayer);
        frames();
        ASSERT_EQ(screenAt(screen_tag::kNewJoinAllianceLayer), nullptr);
        form = nullptr;
        if (c.flag) {
            auto* editor = dynamic_cast<NewAllianceFlagLayer*>(screenAt(tag));
            ASSERT_NE(editor, nullptr);
            editor->getList()->showFlagShape(4);
            tapNode(editor->getActionButton());
        } else {
            auto* picker = dynamic_cast<NewAllianceLanguageLayer*>(screenAt(tag));
            ASSERT_NE(picker, nullptr);
            tapNode(picker->getLanguageList()->getRow("115006"));
            tapNode(picker->getConfirmButton());
        }
        frames();
        EXPECT_EQ(screenAt(tag), nullptr);
    }
}

TEST_F(CreateAllianceForm, CreationSendsTheNamesAsTypedOnceAndEndsOnTheWelcome) {
    ASSERT_NE(openForm(), nullptr);
    acceptNames(" Iron Wolves ", "WLF");
    // Set directly, without the pickers. Three different numbers would show up two banner
    // parameters put in each other's place.
    form->setFlag(2, 3, 4);
    form->setLanguageCode("115006", "de");
    ASSERT_TRUE(createBright());
    tapLower(form->getCreateButton());
    Sent sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "ca");
    const engine::ValueMap& params = sent[0].second;
    EXPECT_EQ(params.at("alliance_name").asString(), " Iron Wolves ");
    // The creation spells this parameter alliance_shortname, while the check of the short name
    // uses alliance_short_name.
    EXPECT_EQ(params.at("alliance_shortname").asString(), "WLF");
    EXPECT_EQ(params.at("banner1").asInt(), 2);
    EXPECT_EQ(params.at("banner2").asInt(), 3);
    EXPECT_EQ(params.at("banner3").asInt(), 4);
    EXPECT_EQ(params.at("language").asString(), "de");
    ASSERT_NE(form->getCreateWaitingSprite(), nullptr);
    EXPECT_EQ(form->getCreateWaitingSprite()->getParent(), form->getCreateButton());
    EXPECT_TRUE(form->isCreating());

    // One creation at a time.
    tapNode(form->getCreateButton());
    EXPECT_TRUE(takeSent().empty());

    // The answer has the founder as a member of the new alliance a8. Its name comes without the
    // blanks, and the welcome is built from the answer: (WLF)Iron Wolves.
    CreateAllianceHandler::getInstance()->handle(
        {{"response_status", 200},
         {"alliance_info", engine::ValueMap{{"id", "a8"}, {"name", "Iron Wolves"}, {"short_name", "WLF"}}},
         {"alliance_member_info", engine::ValueMap{{"id", "lord-1"}, {"alliance_id", "a8"}, {"privilege", 5}}}});
    frames();
    EXPECT_FALSE(form->isCreating());
    EXPECT_EQ(form->getCreateWaitingSprite(), nullptr);
    EXPECT_EQ(alertText(), ui_get_string_with_arg_1("W400001", "(WLF)Iron Wolves"));
    tapNode(alert()->getOkButton());
    frames();
    EXPECT_EQ(screenAt(screen_tag::kNewJoinAllianceLayer), nullptr);
    EXPECT_NE(dynamic_cast<NewAllianceLayer*>(screenAt(screen_tag::kNewAllianceLayer)), nullptr);
}

TEST_F(CreateAllianceForm, ACreationTheGameRefusesSendsNothing) {
    // A bright button is not the last word: on the tap the form checks the headquarters and both
    // names again. A missing level shows as an alert and a bad name as a toast, so each case fills
    // one of the two.
    struct Case {
        const char* label;
        int headquarters;
        const char* silentName;       // typed without a check, "" to keep
        const char* silentShortName;  // the same for the short name
        std::string alert;            // the alert's text, "" for none
        std::string toast;            // the toast's text key, "" for none
    };
    const Case cases[] = {
        {"headquarters below the level", 4, "", "", text("W300021"), ""},
        {"no headquarters", 0, "", "", text("W300021"), ""},
        {"the name changed unchecked", 5, "ab", "", "", "108514"},
        {"the short name changed unchecked", 5, "", "A_B", "", "120048"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        setHeadquarters(c.headquarters);
        toasts.clear();
        ASSERT_NE(openForm(), nullptr);
        acceptNames("Wolves", "WLF");
        // Only a text set past the delegate can differ from the accepted one.
        if (*c.silentName) form->getNameBox()->setText(c.silentName);
        if (*c.silentShortName) form->getShortNameBox()->setText(c.silentShortName);
        // The delegate was not called, so the form still counts the old names as accepted, and the
        // button stays bright with "ab" or "A_B" in the box.
        ASSERT_TRUE(createBright());
        tapLower(form->getCreateButton());
        // Other screens' requests (the chat preview) may go meanwhile; no creation does.
        const std::vector<std::string> sent = codes(takeSent());
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "ca"), 0);
        EXPECT_FALSE(form->isCreating());
        if (!c.alert.empty()) {
            EXPECT_EQ(alertText(), c.alert);
            tapNode(alert()->getOkButton());
        } else {
            EXPECT_EQ(alert(), nullptr);
        }
        // The notice carries the text key itself, so it is compared without text(). The list has
        // to be cleared for each round.
        EXPECT_EQ(toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        scene->doCloseLayer(screen_tag::kNewJoinAllianceLayer);
        frames();
    }
}

class CreateAllianceFormWithoutLevelRow : public CreateAllianceForm {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which writes the tables by this value.
        levelRow = false;
        CreateAllianceForm::SetUp();
    }
};

TEST_F(CreateAllianceFormWithoutLevelRow, TheCreationIsRefusedAsForALowHeadquarters) {
    // The base SetUp gives a headquarters of level 5, enough when the row is there. With no row to
    // compare with, the form refuses instead of letting the creation through.
    ASSERT_NE(openForm(), nullptr);
    acceptNames("Wolves", "WLF");
    tapLower(form->getCreateButton());
    EXPECT_TRUE(takeSent().empty());
    EXPECT_FALSE(form->isCreating());
    EXPECT_EQ(alertText(), text("W300021"));
}

TEST_F(CreateAllianceForm, EveryWaitEndsOnItsRefusalOrAfterThirtySeconds) {
    enum class Wait { NameCheck, ShortNameCheck, Creation };
    struct Case {
        Wait wait;
        bool refused;  // else the server stays silent
    };
    const Case cases[] = {{Wait::NameCheck, true},       {Wait::NameCheck, false}, {Wait::ShortNameCheck, true},
                          {Wait::ShortNameCheck, false}, {Wait::Creation, true},   {Wait::Creation, false}};
    for (const Case& c : cases) {
        // Gives the position in the list above: the creation left unanswered is 2 * 2 + 1 = 5.
        SCOPED_TRACE(static_cast<int>(c.wait) * 2 + (c.refused ? 0 : 1));
        ASSERT_NE(openForm(), nullptr);
        acceptNames("Wolves", "WLF");
        const Field field = c.wait == Wait::ShortNameCheck ? Field::ShortName : Field::Name;
        // Starts the wait and tells whether it still holds.
        std::function<void()> start;
        std::function<bool()> waiting;
        if (c.wait == Wait::Creation) {
            // The closures read form and field when they are called, so one run of steps below
            // serves all three waits. Waiting holds while either the form's state or the spinner
            // is left, so both have to end.
            start = [&] { tapLower(form->getCreateButton()); };
            waiting = [&] { return form->isCreating() || form->getCreateWaitingSprite() != nullptr; };
        } else {
            // Return on an accepted name starts a new check without changing the text.
            start = [&] { form->editBoxReturn(box(field)); };
            waiting = [&] { return checking(field) || spinner(field) != nullptr; };
        }
        start();
        ASSERT_EQ(takeSent().size(), 1u);
        ASSERT_TRUE(waiting());
        if (c.refused) {
            if (c.wait == Wait::Creation) {
                CreateAllianceHandler::getInstance()->handle({{"response_status", 400}});
                frames();
            } else {
                refuse(field);
            }
        } else {
            // The frames move the clock on too.
            engine::Clock::advance(RequestWait::kTimeoutMs - 1000);
            frames();
            // 29 s and some frames are not enough; the further second takes the wait over its 30.
            EXPECT_TRUE(waiting());
            engine::Clock::advance(1000);
            frames();
        }
        EXPECT_FALSE(waiting());
        // A check that got no verdict leaves the field unmarked, but the earlier acceptance is
        // lost as well, so the player can't create with that name until it is checked again.
        if (c.wait != Wait::Creation) {
            EXPECT_EQ(marks(field), "none");
            EXPECT_FALSE(accepted(field));
            EXPECT_FALSE(createBright());
        }
        // The control works again.
        start();
        EXPECT_EQ(takeSent().size(), 1u);
        EXPECT_TRUE(waiting());
        scene->doCloseLayer(screen_tag::kNewJoinAllianceLayer);
        frames();
    }
}

// A founding answer of the wrong shape is refused by its handler: the form
// stops waiting and the create button sends again.
TEST_F(CreateAllianceForm, AMalformedFoundingAnswerEndsTheCreation) {
    ASSERT_NE(openForm(), nullptr);
    acceptNames("Wolves", "WLF");
    tapLower(form->getCreateButton());
    ASSERT_EQ(takeSent().size(), 1u);
    ASSERT_TRUE(form->isCreating());
    // alliance_info is a map in the creation test above; here it is plain text, and there is no
    // status either.
    CreateAllianceHandler::getInstance()->handle({{"alliance_info", engine::Value("Wolves")}});
    frames();
    EXPECT_FALSE(form->isCreating());
    EXPECT_EQ(form->getCreateWaitingSprite(), nullptr);
    tapLower(form->getCreateButton());
    EXPECT_EQ(takeSent().size(), 1u);
    EXPECT_TRUE(form->isCreating());
}

TEST_F(CreateAllianceForm, ATextTypedDuringARefusedCheckIsCheckedInItsTurn) {
    ASSERT_NE(openForm(), nullptr);
    // The second text comes while the check of the first is out, and waits for its end.
    type(Field::Name, "Abc");
    type(Field::Name, "Abcd");
    takeSent();
    // The refusal is about "Abc", yet it ends the wait just as a verdict does, and "Abcd" goes out
    // without another key being pressed.
    refuse(Field::Name);
    const Sent sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.at("alliance_name").asString(), "Abcd");
    EXPECT_TRUE(form->isNameChecking());
}

TEST_F(CreateAllianceForm, AnotherTabTakesTheKeyboardAwayAndTheTextStays) {
    ASSERT_NE(openForm(), nullptr);
    tapNode(form->getNameBox());
    ASSERT_TRUE(view->typeText("Iron"));
    ASSERT_TRUE(form->getNameBox()->isEditing());
    // Switching the tab does not destroy the form: the box loses the keyboard, and with no box
    // being edited typeText returns false.
    tap(join->getTabBar(), "Button_4");
    EXPECT_FALSE(form->getNameBox()->isEditing());
    EXPECT_FALSE(view->typeText("x"));
    tap(join->getTabBar(), "Button_3");
    EXPECT_EQ(form->getNameBox()->getText(), "Iron");
}

TEST_F(CreateAllianceForm, LeavingTheSceneClosesTheKeyboard) {
    ASSERT_NE(openForm(), nullptr);
    tapNode(form->getShortNameBox());
    ASSERT_TRUE(form->getShortNameBox()->isEditing());
    scene->doCloseLayer(screen_tag::kNewJoinAllianceLayer);
    frames();
    // The box being edited is gone with the screen. The view must not keep it as its client, or
    // the next key would go to a freed object.
    EXPECT_EQ(view->getKeyboardClient(), nullptr);
    EXPECT_FALSE(view->typeText("x"));
}

// The form as the game ships its layouts, with an accepted name and a short
// name under check: the scene dump names its sections, and its picture is
// written (to KC_CREATE_ALLIANCE_PICTURE when set, which is how the picture
// under docs/pictures is made).
TEST_F(CreateAllianceForm, TheFormIsDumpedAndDrawn) {
    ASSERT_NE(openForm(), nullptr);
    type(Field::Name, "Iron Wolves");
    answer(Field::Name, {{"legal", true}});
    // No answer is given for the short name, so its check is still out in the picture, beside the
    // accepted name.
    type(Field::ShortName, "IRW");
    frames();
    const std::string dump = scene->dump();
    for (const std::string& part : {std::string("league_main_Popup_window_04_1"),
                                    std::string("league_main_Popup_window_02_1"), text("135026"), text("135029"),
                                    std::string("Iron Wolves"), std::string("IRW")}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
    const engine::ScenePictureResult result = picture_file::write(scene, "KC_CREATE_ALLIANCE_PICTURE", "create_alliance");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
}

}  // namespace
