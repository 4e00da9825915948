/*
 * Shows one on/off switch per language and records which panel belongs to which language code. The
 * list's init reads the row template, clones it through createItem and fills the switches map.
 * onClick later uses that map to turn a tap into a language code and a new state, which goes to
 * the image pair, UserManager and GameUser. The screen around it adds the backdrop, menu, header,
 * list and mask, and leaves taps on the switches to the list.
 */
#include <new>

#include "View/Setting/SettingTranslationLayer.h"

#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Logic/User/UserManager.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {

// Exactly one image of the pair is visible at a time, and onClick takes the new state from the
// image that was hit.
void showState(engine::Widget* panel, bool on) {
    game::ui::setVisible(panel, "Image_on", on);
    game::ui::setVisible(panel, "Image_off", !on);
}

}  // namespace

// ---- The list.

SettingTranslationListLayer* SettingTranslationListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingTranslationListLayer());
}

SettingTranslationListLayer::~SettingTranslationListLayer() = default;

bool SettingTranslationListLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight() + kHeaderHeight, 150);
    // The running height starts with both borders, and createItem adds each row to it; resize
    // therefore comes after the rows.
    actualHeight = topBorder + bottomBorder;
    itemTemplate = readWidget(kRowLayout);
    // Keeps the template alive while createItem clones it; the release below balances this.
    if (itemTemplate != nullptr) itemTemplate->retain();
    GameUser* user = GameUser::getInstance();
    // Without a GameUser both switches start as off.
    createItem("en", "115000", user != nullptr ? user->getTranslateLanguageStatus("en") : 0, "ru", "115007",
               user != nullptr ? user->getTranslateLanguageStatus("ru") : 0);
    if (itemTemplate != nullptr) itemTemplate->release();
    // Cleared with the release, so a later createItem call returns null instead of cloning a
    // template this list no longer holds. Rows can thus be added only during init.
    itemTemplate = nullptr;
    resize();
    return true;
}

engine::Widget* SettingTranslationListLayer::createItem(const std::string& leftCode, const std::string& leftKey,
                                                        int leftState, const std::string& rightCode,
                                                        const std::string& rightKey, int rightState) {
    if (itemTemplate == nullptr || container == nullptr) return nullptr;
    engine::Widget* row = itemTemplate->clone();
    if (row == nullptr) return nullptr;
    // Rows are stacked downwards from the top of the view. With viewHeight 1000 and actualHeight
    // 300 this row sits at y = 1000 - 300 - 136 = 564; actualHeight then grows to 436, and a next
    // row would sit at 428.
    initWidget(row, engine::Vec2(0, viewHeight - actualHeight - kRowHeight));
    container->addChild(row);
    // Describes one half of the row. The strings are references to the caller's arguments, which
    // is enough because a Half lives only as long as the loop below.
    struct Half {
        const char* panel;
        const char* label;
        const std::string& code;
        const std::string& key;
        int state;
    };
    for (const Half& half : {Half{"Panel_2", "Label_18", leftCode, leftKey, leftState},
                             Half{"Panel_2_0", "Label_18_0", rightCode, rightKey, rightState}}) {
        engine::Widget* panel = ui_get_child_widget(row, half.panel);
        // Image_off is shown here with the others, so showState must come afterwards to hide it
        // again for a switch that is on.
        for (const char* name : {"Image_3", "Image_4", "Image_off"}) game::ui::show(panel, name);
        game::ui::setText(panel, half.label, half.key);
        // Any state other than 0 counts as on.
        showState(panel, half.state != 0);
        // The map copies the code, so the key outlives the arguments. A repeated code would
        // replace the panel, and taps would then reach only the newer one.
        switches[half.code] = panel;
    }
    actualHeight += kRowHeight;
    return row;
}

bool SettingTranslationListLayer::onClick(engine::Touch* touch) {
    for (const auto& [code, panel] : switches) {
        // -1 means that neither image of this panel was hit. A tap on Image_off of "ru" gives 1:
        // Image_on appears, and both the request and the player state receive "ru" with 1.
        int state = -1;
        if (ui_child_is_clicked(panel, "Image_off", touch)) state = 1;
        else if (ui_child_is_clicked(panel, "Image_on", touch)) state = 0;
        if (state < 0) continue;
        showState(panel, state == 1);
        if (UserManager* users = UserManager::getInstance()) users->doSetTranslateLanguage(code, state);
        if (GameUser* user = GameUser::getInstance()) user->setTranslateLanguageStatus(code, state);
        // Returning at once keeps a single tap from flipping a second switch, or from hitting the
        // image that has just appeared.
        return true;
    }
    return false;
}

// ---- The screen.

SettingTranslationLayer* SettingTranslationLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingTranslationLayer());
}

SettingTranslationLayer::SettingTranslationLayer() : frameWidget(nullptr), dimLayer(nullptr), list(nullptr) {}

SettingTranslationLayer::~SettingTranslationLayer() = default;

bool SettingTranslationLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    addUIMenu("102022");
    // Serves both as the header's y and as the list's height. With a visible height of 1280 and a
    // menu height of 100 it is 1280 - 100 - 65 = 1115.
    const float top = visibleSize.height - getUIResourceMenuHeight() - SettingTranslationListLayer::kHeaderHeight;
    // If the header cannot be made, the screen is still built, just without it.
    if (engine::Widget* header = game::ui::createWidget(this, "one_sentence_1", engine::Vec2(0, top))) {
        game::ui::setText(header, "Label_4", "102028");
    }
    list = SettingTranslationListLayer::create();
    screen_parts::addList(this, list, engine::Size(visibleSize.width, top));
    dimLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

bool SettingTranslationLayer::onClick(engine::Touch* /*touch*/) { return false; }

MainScene* SettingTranslationLayer::getMainScene() const { return dynamic_cast<MainScene*>(getParent()); }
