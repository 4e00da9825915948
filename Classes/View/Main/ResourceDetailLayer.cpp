/*
 * Builds the full-screen resource overview and answers the taps on it. open() makes the screen
 * through create() and hands it to UIManager, while init() settles the screen's size first,
 * because the background, the header and the scroll area are all measured from it. init() also
 * collects the header's column icons, which onClick() later checks against a tap. A panel that
 * could not be loaded stays null and is passed over, both while building and when a tap comes in.
 */
#include "View/Main/ResourceDetailLayer.h"

#include <new>
#include <string>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Main/ResourceInfoLayer.h"
#include "View/MainScene.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {

// The quiet set-up of a layout piece: shown, disabled, no touch of its own.
void quiet(engine::Widget* widget, int zOrder) {
    if (widget == nullptr) return;
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setLocalZOrder(zOrder);
    widget->setVisible(true);
    widget->setEnabled(false);
    widget->setTouchEnabled(false);
}

// numbered("text_", 1) gives "text_1"; the header's widgets are counted from 1.
std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

ResourceDetailLayer* ResourceDetailLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ResourceDetailLayer());
}

ResourceDetailLayer* ResourceDetailLayer::open() {
    ResourceDetailLayer* screen = create();
    if (screen == nullptr) {
        engine::Log::error("ResourceDetailLayer::open: the screen could not be made");
        return nullptr;
    }
    UIManager::getInstance()->openLayer(screen);
    return screen;
}

// Fails only when the base layer's init fails; a missing panel or scroll area leaves a less
// complete screen but still returns true.
bool ResourceDetailLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::Size size = getContentSize();
    // A layer without a size of its own takes the visible area; otherwise the header would be
    // placed below the bottom edge, at 0 - 226.
    if (size.width <= 0 || size.height <= 0) {
        size = engine::Size(visibleSize.width, visibleSize.height);
        setContentSize(size);
    }
    UIMenuTopLayer::addUIMenu(kTitleKey, true, false);

    addWidget(this, backgroundPanel_, kBackgroundLayout, engine::Vec2(0, 0));
    if (backgroundPanel_ != nullptr) {
        backgroundPanel_->setPosition(engine::Vec2(0, 0));
        backgroundPanel_->setContentSize(size);
        quiet(backgroundPanel_, kBackgroundZOrder);
    }

    // The header hangs from the top edge: on a screen 1136 high its lower edge stands at 1136 -
    // 226 = 910.
    addWidget(this, headerPanel_, kHeaderLayout, engine::Vec2(0, size.height - kHeaderHeight));
    if (headerPanel_ != nullptr) {
        headerPanel_->setPosition(engine::Vec2(0, size.height - kHeaderHeight));
        quiet(headerPanel_, kHeaderZOrder);
        // Columns count from 0 and widget names from 1: column 0 takes icon_bottom_1, text_1 and
        // the key "100370".
        for (int column = 0; column < kColumns; ++column) {
            resourceIcons_[static_cast<std::size_t>(column)] =
                ui_get_child_widget(headerPanel_, numbered(Names::kIcon, column + 1));
            const std::string label = numbered(Names::kText, column + 1);
            game::ui::setText(headerPanel_, label, kColumnKeys[column]);
            if (engine::Widget* text = ui_get_child_widget(headerPanel_, label)) text->setVisible(true);
        }
        // The layout may carry a fifth column, which has no key here, so its icon and label are
        // hidden.
        for (const char* prefix : {Names::kIcon, Names::kText}) {
            if (engine::Widget* fifth = ui_get_child_widget(headerPanel_, numbered(prefix, kColumns + 1))) {
                fifth->setVisible(false);
            }
        }
    }

    resourceInfoLayer_ = ResourceInfoLayer::create();
    if (resourceInfoLayer_ != nullptr) {
        resourceInfoLayer_->setAnchorPoint(engine::Vec2(0, 0));
        resourceInfoLayer_->setPosition(engine::Vec2(0, 0));
        resourceInfoLayer_->setContentSize(engine::Size(640, size.height - getUIResourceMenuHeight()));
        // 510 lies between the background's 1 and the header's 599, so the header covers the list
        // where the two overlap.
        resourceInfoLayer_->setLocalZOrder(kInfoLayerOrder);
        resourceInfoLayer_->setTouchChainPriority(kInfoLayerOrder);
        resourceInfoLayer_->setVisible(true);
        resourceInfoLayer_->setTouchChainEnabled(true);
        addChild(resourceInfoLayer_);
        addTouchChainNode(resourceInfoLayer_);
    }
    return true;
}

// Returns true when the tap is taken, false when it hit none of this screen's own buttons or
// icons.
bool ResourceDetailLayer::onClick(engine::Touch* touch) {
    if (titleWidget_ != nullptr && (ui_child_button_is_clicked(titleWidget_, Names::kBackButton, touch) ||
                                    ui_child_button_is_clicked(titleWidget_, Names::kCloseButton, touch))) {
        if (MainScene* scene = getMainScene()) scene->showMenuLayer();
        return true;
    }
    for (engine::Widget* icon : resourceIcons_) {
        if (icon != nullptr && ui_is_clicked(icon, touch)) return true;
    }
    return false;
}

// A screen that has no parent yet also gives null, as a cast of null is null.
MainScene* ResourceDetailLayer::getMainScene() const {
    auto* scene = dynamic_cast<MainScene*>(getParent());
    if (scene == nullptr) ENGINE_ASSERT_LOG();
    return scene;
}
