/*
 * Lets the player pick one language and hands its text key and code to the opener. The list builds
 * one row for each distinct text key from a fixed table in which several codes can share a key.
 * The selection is an index into that table, not a row number, so a preset alias code survives
 * until another tap. The screen around the list forwards presets to it and, on confirm, reads the
 * selection, calls the callback and closes.
 */
#include <new>

#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"

#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/NewAlliance/Join/AlliancePickerFrame.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

constexpr float kListTopBand = 55;
constexpr float kListBottomBorder = 245;
constexpr int kListZOrder = 500;
constexpr int kListPriority = 101;
constexpr float kTitleBand = 60;

}  // namespace

namespace alliance_language {

// Order matters: the first entry with a given key supplies the row and the code that a tap
// selects. "115001" therefore yields "zh-CHS", while "zh" and "cn" can only be selected by code.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> table = {
        {"135119", "all"},  {"115000", "en"},    {"115001", "zh-CHS"}, {"115001", "zh"}, {"115001", "cn"},
        {"115002", "zh-CHT"}, {"115002", "zh-tw"}, {"115002", "zh-hk"}, {"115003", "es"}, {"115004", "fr"},
        {"115005", "pt"},   {"115006", "de"},    {"115007", "ru"},     {"115008", "ko"}, {"115009", "it"},
        {"115010", "cs"},   {"115011", "da"},    {"115012", "el"},     {"115013", "fi"}, {"115014", "hu"},
        {"115015", "ja"},   {"115016", "no"},    {"115017", "nl"},     {"115018", "pl"}, {"115019", "ro"},
        {"115020", "sk"},   {"115021", "sv"},    {"115022", "th"},     {"115023", "tr"}, {"115024", "uk"},
        {"115025", "vi"},   {"115026", "ca"},    {"115027", "he"},     {"115028", "id"}, {"115029", "ms"},
    };
    return table;
}

}  // namespace alliance_language

// ---- The list.

NewAllianceLanguageScrollLayer* NewAllianceLanguageScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceLanguageScrollLayer());
}

NewAllianceLanguageScrollLayer::~NewAllianceLanguageScrollLayer() = default;

bool NewAllianceLanguageScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight() + kListTopBand, kListBottomBorder);
    languageEntries.clear();
    for (const alliance_language::Entry& entry : alliance_language::entries()) {
        languageEntries.emplace_back(entry.textKey, entry.code);
    }
    for (int index = 0; index < static_cast<int>(languageEntries.size()); ++index) {
        engine::Widget* row = nullptr;
        createWidget(row, kRowLayout, engine::Vec2(0, 0));
        const std::string& key = languageEntries[index].first;
        // Aliases stay in languageEntries so that a lookup by code finds them, but they add no
        // second row.
        if (shownKeys.count(key) != 0) continue;  // the loaded row is not used
        if (row == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        // Recorded only once a row exists, so if loading fails, a later alias with the same key
        // can still supply it.
        shownKeys[key] = key;
        createItem(row, index, key);
        // The parity is that of the table index, skipped aliases included. The stripes still
        // alternate because both alias groups skip two entries: the rows shown have indices 0, 1,
        // 2, 5, 8, 9 and so on. A single extra alias would put two equal stripes together.
        game::ui::setVisible(row, "Image_2", index % 2 == 0);
        game::ui::setVisible(row, "Image_3", index % 2 != 0);
    }
    resize();
    return true;
}

engine::Widget* NewAllianceLanguageScrollLayer::createItem(engine::Widget* row, int index, const std::string& textKey) {
    if (row == nullptr) return nullptr;
    // Rows stack downwards: actualHeight holds the height used so far and grows only after this
    // line. With a view of 1000, 150 used and rows of 80, the first lands at 770 and the next at
    // 690.
    initWidget(row, engine::Vec2(0, viewHeight - actualHeight - kRowHeight));
    row->setLocalZOrder(500);
    if (container != nullptr) container->addChild(row, 500);
    game::ui::setText(row, "Label_3", textKey);
    if (ui_get_child_widget(row, "Image_5") == nullptr) ENGINE_ASSERT_LOG();
    game::ui::hide(row, "Image_5");
    actualHeight += kRowHeight;
    // Ties the row to its table entry; onClick turns a tap back into a selection through it.
    row->setDataIndex(index);
    rowsByKey[textKey] = row;
    return row;
}

// Only "Image_4" of a row reacts; a touch elsewhere is left unhandled. Tapping the selected row
// keeps it selected.
bool NewAllianceLanguageScrollLayer::onClick(engine::Touch* touch) {
    engine::Widget* hit = nullptr;
    for (const auto& [key, row] : rowsByKey) {
        if (ui_child_is_clicked(row, "Image_4", touch)) {
            hit = row;
            break;
        }
    }
    if (hit == nullptr) return false;
    const int hitIndex = static_cast<int>(hit->getDataIndex());
    // The old mark is cleared before the new one is shown, because both can be on the same row.
    // With "zh" preset the selection is index 3, while its row carries index 2: the tap clears the
    // mark, shows it again and changes the code to "zh-CHS".
    if (selectedIndex >= 0 && selectedIndex != hitIndex) markRow(languageEntries[selectedIndex].first, false);
    game::ui::show(hit, "Image_5");
    selectedIndex = hitIndex;
    return true;
}

// Gives two empty strings while nothing is selected.
std::pair<std::string, std::string> NewAllianceLanguageScrollLayer::getSelectLanguageCode() const {
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(languageEntries.size())) return {};
    return languageEntries[selectedIndex];
}

void NewAllianceLanguageScrollLayer::setCurSelectLanguageCode(const std::string& code) { selectFirst(true, code); }

void NewAllianceLanguageScrollLayer::setCurSelectLanguage(const std::string& textKey) { selectFirst(false, textKey); }

engine::Widget* NewAllianceLanguageScrollLayer::getRow(const std::string& textKey) const {
    auto found = rowsByKey.find(textKey);
    return found != rowsByKey.end() ? found->second : nullptr;
}

// Selects the first entry whose code or text key matches. An unknown value leaves the present
// selection and its mark alone.
void NewAllianceLanguageScrollLayer::selectFirst(bool byCode, const std::string& value) {
    for (int index = 0; index < static_cast<int>(languageEntries.size()); ++index) {
        const auto& [key, code] = languageEntries[index];
        // An entry whose row failed to load is passed over, so a selection has a row to carry its
        // mark.
        if ((byCode ? code : key) != value || rowsByKey.count(key) == 0) continue;
        // Only one mark is ever shown, also when a caller selects twice.
        if (selectedIndex >= 0 && languageEntries[selectedIndex].first != key) {
            markRow(languageEntries[selectedIndex].first, false);
        }
        selectedIndex = index;
        markRow(key, true);
        return;
    }
}

void NewAllianceLanguageScrollLayer::markRow(const std::string& textKey, bool marked) {
    if (engine::Widget* row = getRow(textKey)) game::ui::setVisible(row, "Image_5", marked);
}

// ---- The screen.

NewAllianceLanguageLayer* NewAllianceLanguageLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceLanguageLayer());
}

NewAllianceLanguageLayer::~NewAllianceLanguageLayer() = default;

bool NewAllianceLanguageLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135042");
    alliance_picker_frame::addBackground(this, background, visibleSize);
    // Places the title band directly under the menu: a visible height of 1136 and a menu of 86
    // give 1136 - 86 - 60 = 990.
    addWidget(this, titlePanel, kTitlePanelLayout,
              engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kTitleBand));
    game::ui::setText(titlePanel, "Label_4", "135043");
    languageList = NewAllianceLanguageScrollLayer::create();
    if (languageList != nullptr) {
        languageList->setLocalZOrder(kListZOrder);
        languageList->setTouchChainPriority(kListPriority);
        addChild(languageList, kListZOrder);
        addTouchChainNode(languageList);
    }
    engine::Button* button = alliance_picker_frame::addBottomBar(this, bottomBar);
    confirmButton = button;
    if (button != nullptr) alliance_picker_frame::setTitle(button, "B100033");
    return true;
}

void NewAllianceLanguageLayer::setCurSelectLanguageCode(const std::string& code) {
    if (languageList != nullptr) languageList->setCurSelectLanguageCode(code);
}

void NewAllianceLanguageLayer::setCurSelectLanguage(const std::string& textKey) {
    if (languageList != nullptr) languageList->setCurSelectLanguage(textKey);
}

// Confirming needs no selection: the callback then gets two empty strings, which the opener has to
// expect. The screen closes with or without a callback.
bool NewAllianceLanguageLayer::onClick(engine::Touch* touch) {
    if (confirmButton == nullptr || !ui_is_clicked(confirmButton, touch)) return false;
    if (selectionCallback.isSet()) {
        // Holds copies, so the strings passed on do not depend on the list.
        const auto [key, code] =
            languageList != nullptr ? languageList->getSelectLanguageCode() : std::pair<std::string, std::string>();
        selectionCallback.call(key, code);
    }
    // Comes last, because closing can release this screen; no member is used afterwards.
    if (MainScene* scene = mainScene()) scene->closeNewAllianceLanguageLayer();
    return true;
}
