/*
 * Offers the display languages as a list and restarts the game in the one tapped. The list builds
 * a row for each table entry from one template and keeps the rows by table index, so a tap leads
 * from the row back to its language code. The choice is written to the user store, from which the
 * next opening of the list reads the language in use. The screen class only supplies the frame,
 * title and mask around the list and leaves taps to it.
 */
#include <new>

#include "View/Setting/SettingLanguageLayer.h"

#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/KivoExtensionHelper.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/SFSClient.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "platform/UserStore.h"
#include "ui/Button.h"
#include "ui/Widget.h"

// The position in this table is the row's key in rows, and onClick reads the code back by it.
// Adding an entry means changing the array size here and in the header, and the loop bound in
// init.
const SettingLanguageListLayer::Language SettingLanguageListLayer::kLanguages[4] = {
    {"zh", "china", "115001"},
    {"zh-TW", "china", "115002"},
    {"en", "english", "115000"},
    {"ru", "Russia", "115007"},
};

// ---- The list.

SettingLanguageListLayer* SettingLanguageListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingLanguageListLayer());
}

SettingLanguageListLayer::~SettingLanguageListLayer() = default;

std::string SettingLanguageListLayer::currentLanguage() {
    // An empty stored value counts as no choice made, and the platform's language code is used
    // instead. Without the platform object the result is empty and no row is marked as current.
    const std::string stored = engine::UserStore::getInstance().getStringForKey(kLanguageKey);
    if (!stored.empty()) return stored;
    VUVIVO* platform = VUVIVO::getInstance();
    return platform != nullptr ? platform->getLanguageCode() : std::string();
}

bool SettingLanguageListLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOut();
    const std::string current = currentLanguage();
    engine::Widget* templateRow = readWidget(kRowLayout);
    // A missing row layout leaves the list empty but does not make the screen fail.
    if (templateRow == nullptr) return true;
    // The extra reference keeps the template alive while the rows are made from it; the release
    // after the loop gives it back.
    templateRow->retain();
    for (int i = 0; i < 4; ++i) {
        const Language& language = kLanguages[i];
        // The code must match exactly: "zh-TW" marks the second row and not the "zh" row.
        createItem(templateRow, language.flag, language.nameKey, current == language.code ? "B100156" : "B100155", i);
    }
    templateRow->release();
    resize();
    return true;
}

engine::Widget* SettingLanguageListLayer::createItem(engine::Widget* templateRow, const std::string& flag,
                                                     const std::string& nameKey, const std::string& buttonKey,
                                                     int index) {
    engine::Widget* row = addRow(templateRow, "panel_Language", flag, nameKey, buttonKey);
    // Only rows that were really made are stored, so onClick never meets a null row.
    if (row != nullptr) rows[index] = row;
    return row;
}

bool SettingLanguageListLayer::onClick(engine::Touch* touch) {
    for (const auto& [index, row] : rows) {
        // The row's shown panel holds the button; the hidden panels have buttons of the same name.
        engine::Widget* panel = ui_get_child_widget(row, "panel_Language");
        if (!ui_child_button_is_clicked(panel, "Button_Binding", touch)) continue;
        game::ui::setBright(panel, "Button_Binding", false);
        const std::string code = kLanguages[index].code;
        // The steps run in order: the choice is stored and the server told while the connection
        // still stands, then the cached strings, the connection and the player data are dropped.
        // The loading scene comes last, so it starts from the emptied state.
        engine::UserStore::getInstance().setStringForKey(kLanguageKey, code);
        if (UserManager* users = UserManager::getInstance()) users->doSetLanguage(code);
        if (LanguageConfig* language = LanguageConfig::getInstance()) language->clearStringMap();
        if (SFSClient* client = SFSClient::getInstance()) client->disconnect();
        if (GameUser* user = GameUser::getInstance()) user->resetAllData();
        if (KivoExtensionHelper* helper = KivoExtensionHelper::getInstance()) helper->initContext();
        if (engine::Scene* loading = LoadingLayer::scene()) engine::Director::getInstance().replaceScene(loading);
        return true;
    }
    return false;
}

// ---- The screen.

SettingLanguageLayer* SettingLanguageLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingLanguageLayer());
}

SettingLanguageLayer::SettingLanguageLayer() : frameWidget(nullptr), dimLayer(nullptr), list(nullptr) {}

SettingLanguageLayer::~SettingLanguageLayer() = default;

bool SettingLanguageLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    addUIMenu("102021");
    list = SettingLanguageListLayer::create();
    screen_parts::addList(this, list, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
    dimLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

bool SettingLanguageLayer::onClick(engine::Touch* /*touch*/) { return false; }

// The result is null when the parent is not a MainScene, so callers must check it.
MainScene* SettingLanguageLayer::getMainScene() const { return dynamic_cast<MainScene*>(getParent()); }
