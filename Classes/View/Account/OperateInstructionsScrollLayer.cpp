#include "View/Account/OperateInstructionsScrollLayer.h"

#include <algorithm>
#include <new>
#include <string>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using N = OperateInstructionsScrollLayer::Names;

constexpr const char* kKeys[] = {"202682", "202683", "202684", "202685", "202686", "202687", "202688"};

// Wraps the key's text into the label at its width; how much taller it grew.
float wrapAndGrow(engine::Text* label, const std::string& key) {
    const float before = label->getContentSize().height;
    label->ignoreContentAdaptWithSize(false);
    game::ui::setMultiLineText(label, key, false, false);
    return std::max(0.0f, label->getContentSize().height - before);
}

}  // namespace

OperateInstructionsScrollLayer* OperateInstructionsScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) OperateInstructionsScrollLayer());
}

OperateInstructionsScrollLayer::~OperateInstructionsScrollLayer() = default;

bool OperateInstructionsScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    viewHeight = kVisibleHeight;
    actualHeight = kVisibleHeight;
    topBorder = kTopBorder;
    bottomBorder = kBottomBorder;
    const float view = viewHeight - topBorder - bottomBorder;
    setContentSize(engine::Size(640, view));
    if (scrollView != nullptr) {
        scrollView->setContentSize(engine::Size(viewWidth, view));
        scrollView->setInnerContainerSize(engine::Size(viewWidth, view));
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(engine::Vec2(0, kBottomBorder));
        scrollView->setVisible(true);
    }
    if (container != nullptr) {
        container->setContentSize(engine::Size(viewWidth, view));
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
        container->setVisible(true);
    }
    layoutCursor_ = view - kTopGap;
    actualHeight = topBorder + bottomBorder + kTopGap;

    addNote(introduction_, "202681");
    int number = 1;
    for (const char* key : kKeys) addItem(number++, key);
    addNote(closing_, "202689");
    resize();
    return true;
}

void OperateInstructionsScrollLayer::addNote(engine::Widget*& slot, const std::string& key) {
    addPoolWidget(container, &pool_, slot, kNoteLayout, engine::Vec2(0, layoutCursor_));
    if (slot == nullptr) return;
    slot->setAnchorPoint(engine::Vec2(0, 1));
    slot->setPosition(engine::Vec2(0, layoutCursor_));
    layoutCursor_ -= kNoteHeight;
    actualHeight += kNoteHeight;
    setMultilineText(slot, N::kNoteText, key);
}

void OperateInstructionsScrollLayer::setMultilineText(engine::Widget* row, const std::string& labelName,
                                                      const std::string& key) {
    engine::Text* label = ui_get_child_text(row, labelName);
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    const float growth = wrapAndGrow(label, key);
    layoutCursor_ -= growth;
    actualHeight += growth;
}

void OperateInstructionsScrollLayer::addItem(int number, const std::string& key) {
    engine::Widget* row = nullptr;
    addPoolWidget(container, &pool_, row, kItemLayout, engine::Vec2(0, layoutCursor_));
    if (row == nullptr) return;
    row->setAnchorPoint(engine::Vec2(0, 1));
    row->setPosition(engine::Vec2(0, layoutCursor_));
    float growth = 0;
    if (engine::Text* text = ui_get_child_text(row, N::kItemText)) {
        growth = wrapAndGrow(text, key);
    } else {
        ENGINE_ASSERT_LOG();
    }
    const engine::Size size = row->getContentSize();
    row->setContentSize(engine::Size(size.width, size.height + growth));
    game::ui::setText(row, N::kItemNumber, std::to_string(number));
    const float step = kItemHeight + growth + kItemGap;
    layoutCursor_ -= step;
    actualHeight += step;
}

bool OperateInstructionsScrollLayer::onClick(engine::Touch* /*touch*/) { return false; }
