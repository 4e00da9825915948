/*
 * Builds a settings screen around a scrolling list of link rows and opens a web address when a
 * row's button is tapped. The screen's init puts together the backdrop, the menu, the list and the
 * mask, and leaves row taps to the list. In the list, createItem records each finished row in
 * entries under its type, and onClick walks that map to find the tapped button and choose the
 * address.
 */
#include <new>

#include "View/Setting/SettingSocialLayer.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GlobalData.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kVideoPage = "https://www.youtube.com/";
}  // namespace

// ---- The list.

SettingSocialListLayer* SettingSocialListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingSocialListLayer());
}

SettingSocialListLayer::~SettingSocialListLayer() = default;

bool SettingSocialListLayer::init() {
    // Calls ScrollLayer::init by name, so an init of the SettingMiddleRowList level would not run
    // here.
    if (!ScrollLayer::init()) return false;
    layOut();
    createItem(Facebook, "ui_icon_facebook", "110126", "B100143");
    resize();
    return true;
}

engine::Widget* SettingSocialListLayer::createItem(SSLLListType type, const std::string& icon,
                                                   const std::string& nameKey, const std::string& buttonKey) {
    engine::Widget* templateRow = readWidget(kRowLayout);
    if (templateRow == nullptr) return nullptr;
    // Holds the template across addRow; the release below balances this on both outcomes, since
    // the row is checked only afterwards.
    templateRow->retain();
    engine::Widget* row = addRow(templateRow, "panel_Binding", icon, nameKey, buttonKey);
    templateRow->release();
    // Only a finished row is recorded, so onClick never meets a null one. A second row of the same
    // type would take over the entry.
    if (row != nullptr) entries[type] = row;
    return row;
}

bool SettingSocialListLayer::onClick(engine::Touch* touch) {
    // The map runs in enum order, and the first row whose button was hit ends the search.
    for (const auto& [type, row] : entries) {
        if (!ui_child_button_is_clicked(row, "Button_Binding", touch)) continue;
        std::string url;
        if (type == Facebook) {
            GlobalData* global = GlobalData::getInstance();
            url = global != nullptr ? global->stringFromKey("facebook_like_url") : std::string();
        } else if (type == Video) {
            url = kVideoPage;
        } else {
            return false;
        }
        if (VUVIVO* platform = VUVIVO::getInstance()) platform->openUrl(url);
        // The tap counts as handled even when there is no platform object to open the address.
        return true;
    }
    return false;
}

// ---- The screen.

SettingSocialLayer* SettingSocialLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingSocialLayer());
}

SettingSocialLayer::SettingSocialLayer() : frameWidget(nullptr), dimLayer(nullptr), list(nullptr) {}

SettingSocialLayer::~SettingSocialLayer() = default;

bool SettingSocialLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    addUIMenu("102027");
    list = SettingSocialListLayer::create();
    // The list gets the screen height less the menu's.
    screen_parts::addList(this, list, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
    dimLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

// The screen itself takes no taps; the list's own onClick answers for the rows.
bool SettingSocialLayer::onClick(engine::Touch* /*touch*/) { return false; }

// Null while the screen has no parent, or when the parent is not a MainScene.
MainScene* SettingSocialLayer::getMainScene() const { return dynamic_cast<MainScene*>(getParent()); }
