/*
 * Turns a row description into a loaded layout with its texts filled in. The factories set the
 * type and the fields that type reads, and updateInfo switches on the type, drops the layouts of
 * the other types, fills its own and takes over that layout's size. Title and item rows also
 * choose one sub-panel by name, which decides where their texts go.
 */
#include <new>

#include "View/Lord/BoostItemWidget.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

BoostItemWidget* BoostItemWidget::create() { return engine::initAutoreleased(new (std::nothrow) BoostItemWidget()); }

BoostItemWidget::~BoostItemWidget() = default;

bool BoostItemWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

BoostItemWidget::Info BoostItemWidget::makeTip(const std::string& text) {
    Info info;
    info.type = Type::Tip;
    info.tip = text;
    return info;
}

BoostItemWidget::Info BoostItemWidget::makeTitle(const std::string& title, const std::string& panel) {
    Info info;
    info.type = Type::Title;
    info.title = title;
    info.panel = panel;
    return info;
}

// The overload without a value gives an Item, the one with a value a ValueItem; both use the same
// layout and differ only in whether the value label is written.
BoostItemWidget::Info BoostItemWidget::makeItem(const std::string& name, const std::string& panel, bool shaded) {
    Info info;
    info.type = Type::Item;
    info.name = name;
    info.panel = panel;
    info.shaded = shaded;
    return info;
}

BoostItemWidget::Info BoostItemWidget::makeItem(const std::string& name, const std::string& value,
                                                const std::string& panel, bool shaded) {
    Info info;
    info.type = Type::ValueItem;
    info.name = name;
    info.value = value;
    info.panel = panel;
    info.shaded = shaded;
    return info;
}

// Needs no widget and no loaded layout, so a list can add up its height from the types alone: a
// tip, a title and two items take 52 + 40 + 35 + 35 = 162.
float BoostItemWidget::getHeight(Type type) {
    switch (type) {
        case Type::Tip: return 52;
        case Type::Title: return 40;
        case Type::Item:
        case Type::ValueItem: return 35;
    }
    return 0;
}

// The slot is a reference so that the member itself is cleared: once off its parent the layout may
// be gone, and the getters must not hand out its old address.
void BoostItemWidget::removeWidget(engine::Widget*& slot) {
    if (slot == nullptr) return;
    slot->removeFromParent();
    slot = nullptr;
}

// Hides every listed panel before showing one, so a row that changes its panel does not keep the
// former one on screen. With an unknown name all of them stay hidden, and the callers skip the
// texts.
engine::Widget* BoostItemWidget::showPanel(engine::Widget* root, std::initializer_list<const char*> panels,
                                           const std::string& panel) {
    for (const char* name : panels) game::ui::hide(root, name);
    engine::Widget* shown = ui_get_child_widget(root, panel);
    if (shown == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    shown->setVisible(true);
    return shown;
}

void BoostItemWidget::fitWidth(engine::Widget* layout) {
    // Zero or a negative width leaves the layout as loaded. Otherwise only the width changes: a
    // 560 x 35 layout with a row width of 600 becomes 600 x 35.
    if (rowWidth <= 0 || layout == nullptr) return;
    layout->setContentSize(engine::Size(rowWidth, layout->getContentSize().height));
}

void BoostItemWidget::updateInfo(const Info& info) {
    switch (info.type) {
        case Type::Tip: {
            removeWidget(titleWidget);
            removeWidget(itemWidget);
            addWidget(this, tipWidget, kTipLayout, engine::Vec2(0, 0));
            // Without its layout the row shows nothing and keeps the content size it had before.
            if (tipWidget == nullptr) return;
            game::ui::setRawText(tipWidget, "Label_name", game::ui::getText(info.tip));
            // The width must be fitted before the size is copied, or the row would report the
            // layout's own width instead of the one set for it.
            fitWidth(tipWidget);
            setContentSize(tipWidget->getContentSize());
            return;
        }
        case Type::Title: {
            removeWidget(tipWidget);
            removeWidget(itemWidget);
            addWidget(this, titleWidget, kTitleLayout, engine::Vec2(0, 0));
            if (titleWidget == nullptr) return;
            if (engine::Widget* panel = showPanel(titleWidget, {"Panel_1", "Panel_2"}, info.panel)) {
                game::ui::setRawText(panel, "Label_name", game::ui::getText(info.title));
                // The layout's own heading line serves lists without panels; here the panel holds the title.
                if (engine::Node* heading = titleWidget->getChildByName("Label_name")) heading->setVisible(false);
            }
            fitWidth(titleWidget);
            setContentSize(titleWidget->getContentSize());
            return;
        }
        case Type::Item:
        case Type::ValueItem: {
            removeWidget(tipWidget);
            removeWidget(titleWidget);
            addWidget(this, itemWidget, kItemLayout, engine::Vec2(0, 0));
            if (itemWidget == nullptr) return;
            engine::Widget* panel = showPanel(itemWidget, {"Panel_1", "Panel_2", "Panel_3", "Panel_4"}, info.panel);
            if (panel != nullptr) {
                // The two images are the alternating backgrounds, and exactly one is visible:
                // Image_1 for a plain row, Image_2 for a shaded one.
                game::ui::setVisible(panel, "Image_1", !info.shaded);
                game::ui::setVisible(panel, "Image_2", info.shaded);
                game::ui::setRawText(panel, "Label_7", game::ui::getText(info.name));
                // The value is finished text and goes in unchanged, while the name passes through
                // getText as a language key.
                if (info.type == Type::ValueItem) game::ui::setRawText(panel, "Label_8", info.value);
            }
            fitWidth(itemWidget);
            setContentSize(itemWidget->getContentSize());
            return;
        }
    }
}
