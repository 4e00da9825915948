/*
 * Polls the due notices and plays them one at a time as a chain of actions on a single text node.
 * update passes a due notice to doPlayNotice or to the queue; the chain ends by posting
 * kPlayingEnded, and the handler of that starts the next queued one. playing_ spans the time from
 * the start of a play to that post and helps keep the strip visible.
 */
#include "View/Menu/Side/SystemNoticeWidget.h"

#include <new>
#include <vector>

#include "2d/Call.h"
#include "2d/ClipRectNode.h"
#include "2d/Hide.h"
#include "2d/MoveTo.h"
#include "2d/Place.h"
#include "2d/Repeat.h"
#include "2d/Sequence.h"
#include "2d/Show.h"
#include "Config/Notice/SystemNoticeConfigManager.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Menu/Side/SideSources.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

SystemNoticeWidget* SystemNoticeWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) SystemNoticeWidget());
}

SystemNoticeWidget::~SystemNoticeWidget() {
    // The observer captures this, so it must be gone before the widget is. At shutdown the center
    // may already have been destroyed, and then there is nothing to remove.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeObserver(this, kPlayingEnded);
    std::queue<SystemNoticeQueueItem>().swap(queue_);
}

bool SystemNoticeWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    setVisible(false);

    engine::Widget* strip = ui_get_child_widget(rootWidget_, "Panel_1");
    engine::Node* clip = nullptr;
    float stripWidth = 0;
    if (strip == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        const engine::Size size = strip->getContentSize();
        stripWidth = size.width;
        // The text goes under this node so that it is cut off at the strip's edges while it waits
        // or moves outside them.
        engine::ClipRectNode* node = engine::ClipRectNode::create(engine::Rect(0, 0, size.width, size.height));
        if (node != nullptr) {
            node->setAnchorPoint(engine::Vec2(0, 0));
            node->setPosition(engine::Vec2(0, 0));
            strip->addChild(node);
            clip = node;
        }
    }
    engine::Text* label = ui_get_child_text(rootWidget_, "Label_1");
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        // The layout's label is just a template: its size, alignment, anchor and position go to a
        // new text under the clip node. If the strip or the label is missing, noticeText_ stays
        // null and neither polling nor playing does anything.
        label->setVisible(false);
        if (clip != nullptr) {
            engine::Text* text = engine::Text::create("", "Thonburi", label->getFontSize());
            if (text != nullptr) {
                text->setTextHorizontalAlignment(label->getTextHorizontalAlignment());
                text->setTextVerticalAlignment(label->getTextVerticalAlignment());
                text->setAnchorPoint(label->getAnchorPoint());
                text->setPosition(label->getPosition());
                text->setVisible(false);
                clip->addChild(text);
                noticeText_ = text;
                // The start lies at the strip's right edge, so the strip's width also sets how far
                // and how long the text travels.
                startPosition_ = engine::Vec2(stripWidth, text->getPosition().y);
            }
        }
    }
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onNoticePlayingEnded(object); }, kPlayingEnded);
    scheduleUpdate();
    return true;
}

void SystemNoticeWidget::update(float) {
    // The count before the step is tested, so the very first call polls. The wrap at 10000 is a
    // multiple of ten and keeps the rhythm: 9990 is followed by 0.
    const int32_t frame = frameCounter_;
    frameCounter_ = (frameCounter_ + 1) % 10000;
    if (frame % 10 != 0 || noticeText_ == nullptr) return;
    // Done before the notices are read, so a play started below makes a hidden strip visible at
    // the next poll.
    setVisible(playing_ || noticeText_->isVisible() || noticeText_->getNumberOfRunningActions() > 0);

    const std::vector<side::Notice> notices = side::notices();
    if (notices.empty()) return;
    const int64_t now = side::serverNowMs();
    SystemNoticeConfigManager* descs = SystemNoticeConfigManager::getInstance();
    for (const side::Notice& notice : notices) {
        if (notice.showTimeMs > now) continue;
        std::shared_ptr<SystemNoticeDesc> desc = descs != nullptr ? descs->getSystemNoticeDesc(notice.descId) : nullptr;
        if (!desc) continue;
        // An overlaying notice cuts off the running one for good, but leaves the queue alone; the
        // queue goes on when the new one ends.
        if (noticeText_->getNumberOfRunningActions() == 0 || desc->getOverlay() > 0) {
            doPlayNotice(notice.text, notice.times);
        } else {
            queue_.push(SystemNoticeQueueItem{notice.text, notice.times});
        }
    }
    // Uses the same time as the loop. A later time could remove a notice that came due in between
    // and was never played.
    side::removeDueNotices(now);
}

void SystemNoticeWidget::doPlayNotice(const std::string& notice, int times) {
    // An empty text must leave before playing_ is set, as no chain would follow to clear it.
    if (noticeText_ == nullptr || notice.empty()) return;
    playing_ = true;
    noticeText_->stopAllActions();
    noticeText_->setPosition(startPosition_);
    noticeText_->setVisible(false);
    noticeText_->setString(notice);

    // The way is twice the start x: a strip 300 wide gives 600 points, 8 seconds at a speed of 75.
    const float duration = static_cast<float>(2.0 * static_cast<double>(startPosition_.x) / scrollSpeed_);
    std::vector<engine::Action*> steps;
    steps.push_back(engine::Show::create());
    // Also keeps a negative count from turning into a huge unsigned one. With zero the text is
    // shown and hidden again without crossing.
    if (times > 0) {
        // Place is part of the repeated sequence, so each crossing begins at the right edge again.
        engine::Action* crossing = engine::Sequence::create(
            engine::Place::create(startPosition_),
            engine::MoveTo::create(duration, engine::Vec2(-startPosition_.x, startPosition_.y)));
        steps.push_back(engine::Repeat::create(crossing, static_cast<unsigned int>(times)));
    }
    steps.push_back(engine::Hide::create());
    // Must stay last: the handler may start the next notice at once, and its stopAllActions would
    // cut off any step still to come.
    steps.push_back(
        engine::Call::create([] { engine::NotificationCenter::getInstance().postNotification(kPlayingEnded); }));
    noticeText_->runAction(engine::Sequence::createWithList(steps));
}

void SystemNoticeWidget::onNoticePlayingEnded(const engine::Notice&) {
    if (noticeText_ == nullptr) return;
    playing_ = false;
    if (queue_.empty()) return;
    // Copied because pop destroys the front entry.
    const SystemNoticeQueueItem next = queue_.front();
    queue_.pop();
    doPlayNotice(next.notice, next.times);
}
