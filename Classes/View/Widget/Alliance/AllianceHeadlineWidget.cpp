/*
 * Shows a headline through copies of a layout's label, either standing still or as a ticker. init
 * hides the label, notes the geometry and adopts or makes the primary copy; setText then hides the
 * copies, sets a still text or starts the ticker. The labels vector keeps the primary first and
 * the second copy after it once a text has scrolled. Each copy's text data id holds the raw,
 * unpadded text, which is how a repeated call recognises a ticker that already runs.
 */
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "2d/MoveTo.h"
#include "2d/Place.h"
#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "Constants/ui/ui.h"
#include "ui/CodePoints.h"
#include "ui/LayoutDescription.h"
#include "ui/Text.h"

namespace {

// The UTF-16 units of a UTF-8 text would all lie below 127; false with
// *valid false for a text that is no UTF-8.
bool allBelow127(const std::string& text, bool* valid) {
    *valid = engine::codepoints::isValid(text);
    // A code point of two or more bytes is 128 or above; a one-byte one is itself.
    return *valid && std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 127; });
}

// Null for a missing parent, a missing child and a child that is not a Text, so callers need one
// check.
engine::Text* childText(engine::Node* parent, const char* name) {
    return parent != nullptr ? dynamic_cast<engine::Text*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

AllianceHeadlineWidget* AllianceHeadlineWidget::create(engine::Text* label, const engine::Vec2& anchor,
                                                       const engine::Vec2& position, bool alignTop) {
    auto* widget = new (std::nothrow) AllianceHeadlineWidget();
    if (widget == nullptr) return nullptr;
    if (!widget->init(label, anchor, position, alignTop)) {
        // The widget is not yet in the autorelease pool at this point, so a failed init has to
        // delete it directly.
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool AllianceHeadlineWidget::init(engine::Text* label, const engine::Vec2& anchorPoint, const engine::Vec2& at,
                                  bool top) {
    if (!engine::Widget::init()) return false;
    // With no label the list of copies stays empty, and doSetText and doHideText return as soon as
    // getClone gives null.
    if (label == nullptr) return true;
    label->setVisible(false);
    engine::Node* parent = label->getParent();
    // The parent's size is the width the padding aims at and the height used for top alignment.
    if (parent != nullptr) area = parent->getContentSize();
    anchor = anchorPoint;
    position = at;
    alignTop = top;
    engine::Text* primary = childText(parent, kCloneName);
    if (primary == nullptr) {
        primary = text_clone(label);
        if (primary == nullptr) return true;
        if (parent != nullptr) parent->addChild(primary);
    }
    setUp(primary);
    primary->setVisible(true);
    primary->setName(kCloneName);
    // An adopted copy may still carry an earlier text and its actions. Emptying the data id makes
    // the next scrolling text start afresh instead of passing for the one already running.
    primary->setString("");
    primary->setTextDataId("");
    labels.push_back(primary);
    return true;
}

// Both copies go through here, so they share font, anchor and wrapping and render the same string
// alike.
void AllianceHeadlineWidget::setUp(engine::Text* copy) const {
    copy->setFontName(kFontName);
    copy->setTextHorizontalAlignment(engine::HAlign::Left);
    copy->setTextVerticalAlignment(engine::VAlign::Center);
    copy->setAnchorPoint(anchor);
    copy->setPosition(position);
    copy->setTextAreaSize(engine::Size(kAreaWidth, 0));
    copy->setLineBreakWithoutSpaces(true);
    copy->ignoreContentAdaptWithSize(false);
}

engine::Text* AllianceHeadlineWidget::getClone() const { return labels.empty() ? nullptr : labels[0]; }

engine::Text* AllianceHeadlineWidget::getSecondClone() const { return labels.size() > 1 ? labels[1] : nullptr; }

// A text 250 wide in an area of 200 is padded towards 400: 150 / 6 = 25 spaces. A gap of 70 gives
// 11.67, rounded up to 12, and an exact multiple gives 0. An area without width returns 0 before
// the division.
int AllianceHeadlineWidget::paddingSpaces(float textWidth, float areaWidth) {
    if (areaWidth <= 0) return 0;
    const double whole = std::ceil(textWidth / areaWidth) * areaWidth;
    return static_cast<int>(std::ceil((whole - textWidth) / kSpaceWidth));
}

void AllianceHeadlineWidget::setText(const std::string& value) {
    if (value.empty()) doHideText();
    else doSetText(value);
}

void AllianceHeadlineWidget::doSetText(const std::string& value) {
    engine::Text* primary = getClone();
    if (primary == nullptr) return;
    scrolling = false;
    text = value;
    displayText = value;
    bool valid = true;
    const bool plain = allBelow127(value, &valid);
    // A text that is not valid UTF-8 is recorded, but the copies keep what they show.
    if (!valid) return;
    scrolling = plain;
    if (!scrolling) {
        primary->stopAllActions();
        primary->setString(value);
        primary->setTextDataId(value);
        primary->setPosition(position);
        primary->setVisible(true);
        if (engine::Text* second = getSecondClone()) {
            second->stopAllActions();
            second->setString(value);
            second->setTextDataId(value);
            second->setPosition(position);
            // The second copy would lie exactly over the first here, so it stays hidden until a
            // text scrolls.
            second->setVisible(false);
        }
        return;
    }
    // The same text already runs: leave the ticker where it is.
    if (primary->getNumberOfRunningActions() > 0 && primary->getTextDataId() == value) return;
    setUp(primary);
    primary->setString(displayText);
    // Measured without padding first, because the number of spaces depends on it. The padded
    // string is measured again below, as a real space need not be 6 wide, and the path uses that
    // second width.
    const float w = primary->getRenderedSize().width;
    displayText.append(static_cast<std::size_t>(std::max(0, paddingSpaces(w, area.width))), ' ');
    primary->setString(displayText);
    primary->setTextDataId(value);
    const engine::Size measured = primary->getRenderedSize();
    primary->setContentSize(measured);
    engine::Node* parent = primary->getParent();
    // Looked up by name before cloning, so a copy that is already in the parent is used again and
    // no third one appears.
    engine::Text* second = childText(parent, kSecondCloneName);
    if (second == nullptr) {
        second = text_clone(primary);
        if (second != nullptr && parent != nullptr) parent->addChild(second);
    }
    if (second != nullptr) {
        setUp(second);
        second->setName(kSecondCloneName);
        second->setString(displayText);
        second->setTextDataId(value);
        second->setContentSize(measured);
        if (labels.size() < 2) labels.push_back(second);
        else labels[1] = second;
    }
    engine::Vec2 start = position;
    // Lifts the text by the height left over: an area 60 high with a text 20 high raises it by 40.
    if (alignTop) start.y += area.height - measured.height;
    const float wide = measured.width;
    const float seconds = wide / kSpeed;
    const engine::Vec2 left(start.x - wide, start.y);
    const engine::Vec2 right(start.x + wide, start.y);
    primary->stopAllActions();
    // With start x 0 and width 400, each leg takes 400 / 40 = 10 seconds. The primary runs from 0
    // to -400, jumps to 400 and runs back to 0, while the second does the same two legs in the
    // other order. They stay one width apart, so one enters as the other leaves. Both loops must
    // have equal legs and start together, or a gap or overlap would show.
    primary->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Place::create(start), engine::MoveTo::create(seconds, left), engine::Place::create(right),
        engine::MoveTo::create(seconds, start))));
    primary->setVisible(true);
    if (second != nullptr) {
        second->stopAllActions();
        second->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Place::create(right), engine::MoveTo::create(seconds, start), engine::Place::create(start),
            engine::MoveTo::create(seconds, left))));
        second->setVisible(true);
    }
}

void AllianceHeadlineWidget::doHideText() {
    engine::Text* primary = getClone();
    if (primary == nullptr) return;
    // Searched in the parent rather than in labels, so a second copy left there by an earlier
    // widget is hidden too.
    engine::Text* second = childText(primary->getParent(), kSecondCloneName);
    for (engine::Text* copy : {primary, second}) {
        if (copy == nullptr) continue;
        copy->stopAllActions();
        copy->setString("");
        // With the data id emptied, showing the same text later starts the ticker again.
        copy->setTextDataId("");
        copy->setPosition(position);
        copy->setVisible(false);
    }
}
