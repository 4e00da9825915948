/*
 * Stacks five sections into a scrolling form (name, short name, flag, language, create button) and
 * sends the creation request. Both name fields share one path: an edit goes to validate(), which
 * applies the local rules and then asks AllianceManager, and onCheckAnswered() or onCheckFailed()
 * settles the accepted flag. The create button lights up when both names are accepted and a
 * language is set. Flag and language come back from their own screens through callbacks. init()
 * depends on its order: the cursor is set before the first section, and each section is added
 * before it is filled.
 */
#include "View/NewAlliance/Join/NewCreateAllianceScrollLayer.h"

#include <algorithm>
#include <new>
#include <string>

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Alliance/Validator/AllianceNameValidator.h"
#include "Logic/Alliance/Validator/AllianceShortNameValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Notices.h"
#include "Plugin/InputHelper.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/UIManager.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace alliance_create {

// The language picker's table without its "all" entry.
const std::unordered_map<std::string, std::string>& languageNameKeys() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Should a code appear twice, emplace keeps the first entry.
    static const std::unordered_map<std::string, std::string> keys = [] {
        std::unordered_map<std::string, std::string> table;
        for (const alliance_language::Entry& entry : alliance_language::entries()) {
            if (std::string(entry.code) != "all") table.emplace(entry.code, entry.textKey);
        }
        return table;
    }();
    return keys;
}

std::string languageNameKey(const std::string& code) {
    const auto& keys = languageNameKeys();
    const auto found = keys.find(code);
    // An unknown code, "all" included, gives an empty string, which initLanguageWidget() takes as
    // no language chosen.
    return found != keys.end() ? found->second : std::string();
}

}  // namespace alliance_create

namespace {

// The names the destructor unregisters. An observer added in init() under a name not listed here
// would go on pointing at a destroyed form.
const char* const kObserved[] = {notice::kUiCheckAllianceNameOk,      notice::kUiCheckAllianceNameError,
                                 notice::kUiCheckAllianceShortNameOk, notice::kUiCheckAllianceShortNameError,
                                 notice::kUiAllianceCreateSucceeded,    notice::kUiAllianceCreateError};

// canCreateAlliance() compares the highest level among the player's buildings of this type with
// the configured minimum.
constexpr int kHeadquarters = Building::TYPE_STRONGHOLD;

// Each section's header: no close button, the title shown.
void initHeader(engine::Widget* section, const char* titleKey) {
    engine::Widget* background = ui_get_child_widget(section, "Panel_bg");
    if (background == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::hide(background, "Button_4");
    game::ui::setText(background, "Label_3", titleKey);
}

// Returns null, after logging, when the layout lacks the button; the callers store that null and
// test for it on each tap.
engine::Button* titledButton(engine::Widget* root, const char* name, const char* titleKey) {
    engine::Button* button = ui_get_child_button(root, name);
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    const std::string title = game::ui::getText(titleKey);
    // A layout from the pool may already carry this title, and an equal text is not set again.
    if (button->getTitleText() != title) button->setTitleText(title);
    return button;
}

// Sections share layouts: both names use kNameLayout, and the language and create sections use
// kLanguageLayout. Each section therefore has to hide the panels meant for the other as well as
// show its own. Showing comes last, so a name in both lists ends up visible.
void setPanelsShown(engine::Widget* section, std::initializer_list<const char*> hidden,
                    std::initializer_list<const char*> shown) {
    for (const char* name : hidden) game::ui::hide(section, name);
    for (const char* name : shown) game::ui::show(section, name);
}

}  // namespace

// What differs between the name field and the short-name field.
struct NewCreateAllianceScrollLayer::Field {
    engine::Widget* section;
    int limit;
    // A copy of the member as it was when the Field was built. A Field made before the edit box
    // exists keeps null here, which is why each validation builds a fresh one.
    engine::EditBox* box;
    // This and the next two pointers lead to the layer's own members, so code holding a const
    // Field can still change the layer's state.
    bool* accepted;
    RequestWait* wait;
    // The text last sent for a check. An answer counts only while the box still holds exactly this
    // text.
    std::string* asked;
    bool shortName;
};

NewCreateAllianceScrollLayer::Field NewCreateAllianceScrollLayer::nameField() {
    // Filled by position, so the values have to follow the order of Field's declarations.
    return {nameSection, nameLimit, nameBox, &nameAccepted, &nameWait_, &nameAsked, false};
}

NewCreateAllianceScrollLayer::Field NewCreateAllianceScrollLayer::shortNameField() {
    return {shortNameSection, shortNameLimit, shortNameBox, &shortNameAccepted, &shortNameWait_, &shortNameAsked,
            true};
}

NewCreateAllianceScrollLayer* NewCreateAllianceScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewCreateAllianceScrollLayer());
}

NewCreateAllianceScrollLayer::~NewCreateAllianceScrollLayer() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    for (const char* name : kObserved) engine::NotificationCenter::getInstance().removeObserver(this, name);
}

bool NewCreateAllianceScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight() + kTopBand, kBottomBorder);
    // The cursor starts at the upper end of the free height: a view of 900 with borders of 150 and
    // 50 gives 700. It needs the borders, so the layout call comes first.
    layoutCursor = viewHeight - topBorder - bottomBorder;
    addSection(nameSection, kNameLayout, kNameHeight);
    initNameWidget();
    addSection(shortNameSection, kNameLayout, kNameHeight);
    initShortNameWidget();
    addSection(flagSection, kFlagLayout, kFlagHeight);
    initSymbolWidget();
    addSection(languageSection, kLanguageLayout, kLanguageHeight);
    initLanguageWidget();
    addSection(createSection, kLanguageLayout, kCreateHeight);
    initCompleteWidget();
    validateAllianceName();
    validateAllianceShortName();
    // Comes after the last section, when actualHeight holds the sum of all five heights.
    resize();
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCheckAllianceName(object); }, notice::kUiCheckAllianceNameOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onCheckAllianceShortName(object); },
        notice::kUiCheckAllianceShortNameOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceCreateSucceeded(object); },
        notice::kUiAllianceCreateSucceeded);
    // The success notices are not given to the waits: onCheckAnswered() must first see whether an
    // answer belongs to the text asked, and only then ends the wait itself. The creation's success
    // likewise ends its wait in its own handler.
    nameWait_.endOn({}, {notice::kUiCheckAllianceNameError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    shortNameWait_.endOn({}, {notice::kUiCheckAllianceShortNameError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    createWait_.endOn({}, {notice::kUiAllianceCreateError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    nameWait_.setOnEnd([this](RequestWait::End end) {
        // Reached on a refusal or when no answer came in time. An answered wait is left out
        // because onCheckAnswered() goes on to apply the verdict after ending it.
        if (end != RequestWait::End::Answered) onCheckFailed(nameField());
    });
    shortNameWait_.setOnEnd([this](RequestWait::End end) {
        if (end != RequestWait::End::Answered) onCheckFailed(shortNameField());
    });
    return true;
}

void NewCreateAllianceScrollLayer::addSection(engine::Widget*& slot, const char* layout, float height) {
    // Moves down before placing, since the position is the section's lower edge. From a cursor of
    // 700, a height of 200 puts the section at 500, and a following one of 150 at 350. A section
    // that fails to load still uses up its space, so the others keep their places.
    layoutCursor -= height;
    actualHeight += height;
    addPoolWidget(container, &pool, slot, layout, engine::Vec2(0, layoutCursor));
    if (slot == nullptr) ENGINE_ASSERT_LOG();
}

// ---- The sections.

void NewCreateAllianceScrollLayer::initNameSection(const Field& field, const char* titleKey,
                                                   const char* placeholderKey, const char* hintKey) {
    engine::Widget* section = field.section;
    if (section == nullptr) return;
    // The edit box and the scrolling take the touches too.
    section->setEnabled(true);
    section->setTouchEnabled(true);
    section->setSwallowTouches(false);
    initHeader(section, titleKey);
    setPanelsShown(section, {"Panel_text1", "Panel_text2"}, {"Panel_text3"});
    engine::Widget* panel = ui_get_child_widget(section, "Panel_text3");
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    engine::EditBox* box = addEditBox(ui_get_child_textfield(panel, "TextField_40"), placeholderKey, field.limit);
    if (box == nullptr) ENGINE_ASSERT_LOG();
    (field.shortName ? shortNameBox : nameBox) = box;
    // Starts at the full limit; validate() later replaces the number with what is left.
    ui_set_text_with_arg_1(panel, "Label_1", "135027", std::to_string(field.limit));
    game::ui::setText(panel, "Label_2", hintKey);
}

void NewCreateAllianceScrollLayer::initNameWidget() {
    initNameSection(nameField(), "135026", "135123", "135028");
    // Sets the counter and clears both marks for the empty box. createButton does not exist yet at
    // this point, so updateCreateButton() returns without doing anything.
    validateAllianceName();
}

void NewCreateAllianceScrollLayer::initShortNameWidget() {
    initNameSection(shortNameField(), "135029", "135124", "135022");
    validateAllianceShortName();
}

void NewCreateAllianceScrollLayer::initSymbolWidget() {
    if (flagSection == nullptr) return;
    initHeader(flagSection, "135030");
    flagButton = titledButton(flagSection, "Button_5", "135031");
    engine::Widget* flag = ui_get_child_widget(flagSection, "Panel_t1");
    if (flag == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        game::ui::hide(flag, "Label_1");
        game::ui::hide(flag, "Label_2");
    }
    // Draws the banner from the members' starting values, through the same method that takes the
    // flag editor's result.
    setFlag(bannerShape, bannerColour, bannerIcon);
}

void NewCreateAllianceScrollLayer::initLanguageWidget() {
    if (languageSection == nullptr) return;
    initHeader(languageSection, "135032");
    setPanelsShown(languageSection, {"Panel_button1", "Panel_button2", "Panel_button3", "Panel_text1", "Panel_text2"},
                   {"Panel_text3"});
    engine::Widget* panel = ui_get_child_widget(languageSection, "Panel_text3");
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    languageButton = titledButton(panel, "Button_6", "135031");
    game::ui::setMultiLineText(panel, "Label_1", "135033", false, false);
    LanguageConfig* languages = LanguageConfig::getInstance();
    // The code is kept even when the table does not know it, and the picker opens on it.
    // languageKey then stays unset, and that is the value the create button depends on.
    languageCode = languages != nullptr ? languages->getUserLanguage() : std::string();
    const std::string key = alliance_create::languageNameKey(languageCode);
    if (!key.empty()) {
        setLanguageCode(key, languageCode);
    } else {
        // The create button stays dim until the player picks a language.
        game::ui::setRawText(panel, "Label_42", "");
    }
}

void NewCreateAllianceScrollLayer::initCompleteWidget() {
    if (createSection == nullptr) return;
    initHeader(createSection, "135034");
    setPanelsShown(createSection, {"Panel_button1", "Panel_button2", "Panel_text2", "Panel_text3"},
                   {"Panel_button3", "Panel_text1"});
    // The button sits inside its own panel, so the search for it starts there and not at the
    // section.
    createButton = titledButton(ui_get_child_widget(createSection, "Panel_button3"), "Button_5", "B100187");
    engine::Widget* text = ui_get_child_widget(createSection, "Panel_text1");
    if (text == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        game::ui::setText(text, "Label_1", "135035");
    }
    // The first call that finds the button, as the earlier sections were filled before it existed.
    updateCreateButton();
}

// Gives null without a field to build on. The box joins the field's parent, so it scrolls along
// with its section.
engine::EditBox* NewCreateAllianceScrollLayer::addEditBox(engine::TextField* field, const std::string& placeholderKey,
                                                          int maxLength) {
    if (field == nullptr) return nullptr;
    engine::EditBox* box = createEditBox(field, this, "ui_9patch_empty.png");
    if (box == nullptr) return nullptr;
    box->setPlaceholder(game::ui::getText(placeholderKey));
    box->setMaxLength(maxLength);
    box->setInputMode(engine::EditBox::InputMode::SingleLine);
    box->setInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
    box->setReturnType(engine::EditBox::ReturnType::Done);
    if (engine::Node* parent = field->getParent()) parent->addChild(box);
    return box;
}

// ---- Checking the names.

void NewCreateAllianceScrollLayer::editBoxTextChanged(engine::EditBox* box, const std::string& /*text*/) {
    validateName(box);
}

// Return validates even when the text has not changed, which lets the player repeat a check that
// ended without a verdict.
void NewCreateAllianceScrollLayer::editBoxReturn(engine::EditBox* box) { validateName(box); }

void NewCreateAllianceScrollLayer::validateName(engine::EditBox* box) {
    if (box == nullptr) return;
    // The box is recognised by its pointer; one that is neither of the two is ignored.
    if (box == nameBox) {
        validateAllianceName();
    } else if (box == shortNameBox) {
        validateAllianceShortName();
    }
}

void NewCreateAllianceScrollLayer::validateAllianceName() { validate(nameField()); }

void NewCreateAllianceScrollLayer::validateAllianceShortName() { validate(shortNameField()); }

namespace {

// The rules' verdict and failure text for the text as typed.
bool passesRules(bool shortName, const std::string& text, std::string* failureKey) {
    // A new validator for each call carries nothing over from an earlier text. The failure text is
    // written only on a refusal, so a caller's string stays as it was on success, and callers that
    // need only the verdict pass null.
    if (shortName) {
        AllianceShortNameValidator validator;
        validator.setAllianceShortName(text);
        const bool valid = validator.validate();
        if (!valid && failureKey != nullptr) *failureKey = validator.getText();
        return valid;
    }
    AllianceNameValidator validator;
    validator.setAllianceName(text);
    const bool valid = validator.validate();
    if (!valid && failureKey != nullptr) *failureKey = validator.getText();
    return valid;
}

// Both false is the neutral look: an empty field, a check just sent, or a check that ended without
// a verdict.
void showMarks(engine::Widget* panel, bool accepted, bool refused) {
    game::ui::setVisible(panel, "Image_19", accepted);
    game::ui::setVisible(panel, "Image_20", refused);
}

}  // namespace

void NewCreateAllianceScrollLayer::validate(const Field& field) {
    const std::string text = field.box != nullptr ? field.box->getText() : std::string();
    engine::Widget* panel = ui_get_child_widget(field.section, "Panel_text3");
    if (panel != nullptr) {
        // The box limits characters and the counter counts bytes: letters of
        // several bytes (which the rules refuse) read as nothing left.
        const int left = std::max(0, field.limit - static_cast<int>(text.size()));
        // With a limit of 15, "Wolves" leaves 9. A text of 20 bytes shows 0 and not -5.
        ui_set_text_with_arg_1(panel, "Label_1", "135027", std::to_string(left));
    }
    *field.accepted = false;
    // Acceptance is withdrawn on every edit before anything else is decided, so a verdict on the
    // previous text cannot keep the button bright for the new one.
    updateCreateButton();
    // An empty field is neither accepted nor refused: no mark shows, no request is sent, and the
    // button stays dim.
    if (text.empty()) {
        showMarks(panel, false, false);
        return;
    }
    // Texts the local rules refuse are marked at once and cost no request.
    if (!passesRules(field.shortName, text, nullptr)) {
        showMarks(panel, false, true);
        return;
    }
    // The answer to the outstanding check decides; a newer text is checked then.
    if (field.wait->isWaiting()) return;
    // The rules pass but the verdict is still to come, so a mark from an earlier text is taken
    // away.
    showMarks(panel, false, false);
    startCheck(field, text);
}

// The asked text is noted before the request goes out, because both the answer and a failure are
// compared with it.
void NewCreateAllianceScrollLayer::startCheck(const Field& field, const std::string& text) {
    *field.asked = text;
    engine::Widget* panel = ui_get_child_widget(field.section, "Panel_text3");
    AllianceManager* manager = AllianceManager::getInstance();
    // Borrows field and text by reference, and the field is a temporary of the calling method.
    // start() therefore has to run the lambda before it returns.
    field.wait->start(ui_get_child_widget(panel, "Panel_21"), [manager, &field, &text] {
        if (manager == nullptr) return;
        if (field.shortName) {
            manager->doCheckAllianceShortName(text);
        } else {
            manager->doCheckAllianceName(text);
        }
    });
}

void NewCreateAllianceScrollLayer::onCheckAllianceName(const engine::Notice& object) {
    onCheckAnswered(nameField(), object);
}

void NewCreateAllianceScrollLayer::onCheckAllianceShortName(const engine::Notice& object) {
    onCheckAnswered(shortNameField(), object);
}

void NewCreateAllianceScrollLayer::onCheckAnswered(const Field& field, const engine::Notice& object) {
    const auto* answer = object.map();
    // A notice without the verdict is dropped and the wait goes on, until a usable answer or one
    // of its other ends.
    if (answer == nullptr || !valuemap_contains_key(*answer, "legal")) return;
    // An answer that names another text than the one asked is not this check's.
    const char* echoKey = field.shortName ? "alliance_short_name" : "alliance_name";
    // The echo is optional: an answer without it is taken as meant for the outstanding check.
    if (valuemap_contains_key(*answer, echoKey) && answer->at(echoKey).asString() != *field.asked) return;
    // Read before answered() ends the wait, as afterwards it would be false in every case.
    const bool wasChecking = field.wait->isWaiting();
    field.wait->answered();
    const std::string text = field.box != nullptr ? field.box->getText() : std::string();
    // A verdict on a text the field no longer holds says nothing about it: the
    // text now there is checked in its turn.
    if (text != *field.asked) {
        // Say "Wolf" was asked and the player has since typed "Wolfs": validate() held the new
        // text back while the check was out, and now sends it. The wait must have ended by then,
        // or validate() would stop again. With no check under way, a late answer starts nothing.
        if (wasChecking) validate(field);
        return;
    }
    *field.accepted = answer->at("legal").asBool();
    // The button follows the verdict at once; the other name and the language still have their say
    // in it.
    updateCreateButton();
    showMarks(ui_get_child_widget(field.section, "Panel_text3"), *field.accepted, !*field.accepted);
}

// Called from the wait's end callback. It relies on the wait having ended by then, since
// validate() sends nothing while one is running.
void NewCreateAllianceScrollLayer::onCheckFailed(const Field& field) {
    const std::string text = field.box != nullptr ? field.box->getText() : std::string();
    // A text typed meanwhile gets its own check; the asked one stays unmarked
    // until the player edits it or presses return.
    if (text != *field.asked) {
        validate(field);
        return;
    }
    *field.accepted = false;
    // The unchanged text is not sent again from here, as a check that keeps failing would then
    // repeat without end. The field returns to the neutral look.
    updateCreateButton();
    showMarks(ui_get_child_widget(field.section, "Panel_text3"), false, false);
}

// ---- Flag, language and the create button.

void NewCreateAllianceScrollLayer::setFlag(int shape, int colour, int icon) {
    // The values are stored even if the panel to draw them on is missing: the creation request
    // sends them and the flag editor opens on them.
    bannerShape = shape;
    bannerColour = colour;
    bannerIcon = icon;
    engine::Widget* flag = ui_get_child_widget(flagSection, "Panel_t1");
    if (flag == nullptr) return;
    updateAllianceFlag(flag, "Image_31", shape, "Image_32", colour, "Image_33", icon);
}

void NewCreateAllianceScrollLayer::setLanguageCode(const std::string& textKey, const std::string& code) {
    // The key serves the label and the create button, the code goes into the creation request; the
    // two have to belong to the same language.
    languageKey = textKey;
    languageCode = code;
    engine::Widget* panel = ui_get_child_widget(languageSection, "Panel_text3");
    if (panel != nullptr) game::ui::setText(panel, "Label_42", textKey);
    updateCreateButton();
}

void NewCreateAllianceScrollLayer::updateCreateButton() {
    // Runs from every place that changes one of the three conditions, including those that come
    // before the button is made.
    if (createButton == nullptr) return;
    createButton->setBright(nameAccepted && shortNameAccepted && !languageKey.empty());
}

// A missing config or building counts as not allowed. With a configured value of 10, level 9 is
// refused and level 10 passes.
bool NewCreateAllianceScrollLayer::canCreateAlliance() const {
    ConfigManager* configs = ConfigManager::getInstance();
    std::shared_ptr<DataConfig> level = configs != nullptr ? configs->getDataConfig("max_num_2") : nullptr;
    if (level == nullptr) return false;
    std::shared_ptr<Building> headquarters = Building::getHighestLevelBuilding(kHeadquarters);
    if (headquarters == nullptr) return false;
    return headquarters->getLevel() >= level->getValue(0);
}

// ---- Taps.

bool NewCreateAllianceScrollLayer::onClick(engine::Touch* touch) {
    if (flagButton != nullptr && ui_button_is_clicked(flagButton, touch)) {
        MainScene* scene = mainScene();
        NewAllianceFlagLayer* editor = scene != nullptr ? scene->getNewAllianceFlagLayer() : nullptr;
        if (editor != nullptr) {
            // The editor gets the present flag before it is shown, so it opens on what the form
            // displays.
            editor->updateFlag(bannerShape, bannerColour, bannerIcon);
            // The callback captures this, and the editor belongs to the scene and can outlast the
            // form; life.weak() goes along so it can tell when the form is gone.
            editor->setSetFlagCallFunc([this](int shape, int colour, int icon) { setFlag(shape, colour, icon); },
                                       life.weak());
            scene->showNewAllianceFlagLayer();
        }
        // The tap counts as handled even when the editor was not available.
        return true;
    }
    engine::Widget* languagePanel = ui_get_child_widget(languageSection, "Panel_text3");
    // The picture and the language label open the picker too, not just the button.
    if ((languageButton != nullptr && ui_button_is_clicked(languageButton, touch)) ||
        ui_child_is_clicked(languagePanel, "Image_39", touch) || ui_child_is_clicked(languagePanel, "Label_42", touch)) {
        MainScene* scene = mainScene();
        NewAllianceLanguageLayer* picker = scene != nullptr ? scene->getNewAllianceLanguageLayer() : nullptr;
        if (picker != nullptr) {
            picker->setCurSelectLanguageCode(languageCode);
            picker->setLanguageFunc(
                [this](const std::string& key, const std::string& code) { setLanguageCode(key, code); }, life.weak());
            scene->showNewAllianceLanguageLayer();
        }
        return true;
    }
    if (createButton != nullptr && ui_button_is_clicked(createButton, touch)) {
        creationSteps();
        return true;
    }
    return false;
}

// Each test ends the attempt: no user or village, a creation already under way, too low a building
// level, then the name rules. A second tap during the wait therefore sends no second request.
void NewCreateAllianceScrollLayer::creationSteps() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr || user->getVillage() == nullptr) return;
    if (isCreating()) return;
    if (!canCreateAlliance()) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W300020", "W300021", nullptr, "B100033");
        }
        return;
    }
    const std::string name = nameBox != nullptr ? nameBox->getText() : std::string();
    const std::string shortName = shortNameBox != nullptr ? shortNameBox->getText() : std::string();
    // The rules run again on the texts as they stand now, this time with the failure text. The
    // name comes first and the loop returns on the first refusal, so two bad names bring up one
    // message.
    for (const auto& [shortField, text] : {std::pair<bool, std::string>{false, name}, {true, shortName}}) {
        std::string failure;
        if (passesRules(shortField, text, &failure)) continue;
        engine::ValueMap notice{{"icon", engine::Value("icon_tip0")}, {"text", engine::Value(failure)}};
        // The map is a local passed by address, so observers must be finished with it when this
        // call returns.
        engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &notice);
        return;
    }
    // Only this point sends the creation. The names come from the locals checked above, the banner
    // and the language from the members.
    createWait_.start(createButton, [this, &name, &shortName] {
        if (AllianceManager* manager = AllianceManager::getInstance()) {
            manager->doCreateAlliance(name, shortName, bannerShape, bannerColour, bannerIcon, languageCode);
        }
    });
}

void NewCreateAllianceScrollLayer::onAllianceCreateSucceeded(const engine::Notice& /*object*/) {
    // A success notice that arrives while this form has no creation under way is ignored, so it
    // opens no welcome window.
    if (!isCreating()) return;
    // Ends the wait before the welcome window is asked for, so the wait does not run on behind it
    // if the join screen is missing.
    createWait_.answered();
    MainScene* scene = mainScene();
    if (NewJoinAllianceLayer* join = scene != nullptr ? scene->getNewJoinAllianceLayer() : nullptr) {
        join->showWelcomeWindow();
    }
}

// ---- Leaving.

void NewCreateAllianceScrollLayer::onHide() {
    // Hiding the form does not end typing by itself, so an open keyboard is closed before the base
    // class hides the layer.
    for (engine::EditBox* box : {nameBox, shortNameBox}) {
        if (box != nullptr) box->closeKeyboard();
    }
    ScrollLayer::onHide();
}

void NewCreateAllianceScrollLayer::onExit() {
    // Both inputs are closed first, while their boxes are still part of the running scene.
    InputHelper::closeInput({nameBox, shortNameBox});
    ScrollLayer::onExit();
}
