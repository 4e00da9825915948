#include "ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "core/Touch.h"
#include "ui/WidgetHold.h"

namespace engine {

PageView* PageView::create() { return createAutoreleased<PageView>(); }

PageView::PageView() = default;

PageView::~PageView() {
    for (Layout* page : pages_) page->release();
}

bool PageView::init() {
    if (!Layout::init()) return false;
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void PageView::setDirection(Direction direction) {
    direction_ = direction == Direction::Vertical ? Direction::Vertical : Direction::Horizontal;
    placePages();
}

// ---- pages

float PageView::extent() const { return vertical() ? getContentSize().height : getContentSize().width; }

float PageView::maxScroll() const {
    return pages_.empty() ? 0.0f : static_cast<float>(pages_.size() - 1) * extent();
}

void PageView::dropStrayPages() {
    auto stray = [this](Layout* page) {
        if (page->getParent() == this) return false;
        page->release();
        return true;
    };
    pages_.erase(std::remove_if(pages_.begin(), pages_.end(), stray), pages_.end());
    if (current_ >= static_cast<long>(pages_.size())) current_ = pages_.empty() ? 0 : static_cast<long>(pages_.size()) - 1;
}

void PageView::placePages() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Layout* page = pages_[i];
        const Vec2 anchor = page->getAnchorPointInPoints();
        const float along = static_cast<float>(i) * extent() - scroll_;
        page->setPosition(vertical() ? Vec2(anchor.x, -along + anchor.y) : Vec2(along + anchor.x, anchor.y));
    }
}

void PageView::setScroll(float scroll) {
    scroll_ = std::min(std::max(scroll, 0.0f), maxScroll());
    placePages();
}

void PageView::addPage(Layout* page) { insertPage(page, pages_.size()); }

void PageView::insertPage(Layout* page, std::size_t index) {
    if (!page || page->getParent()) return;
    dropStrayPages();
    page->retain();
    pages_.insert(pages_.begin() + static_cast<long>(std::min(index, pages_.size())), page);
    Layout::addChild(page, page->getLocalZOrder());
    page->setContentSize(getContentSize());
    setScroll(static_cast<float>(current_) * extent());
}

void PageView::removePage(Layout* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it != pages_.end()) removePageAtIndex(static_cast<std::size_t>(it - pages_.begin()));
}

void PageView::removePageAtIndex(std::size_t index) {
    dropStrayPages();
    if (index >= pages_.size()) return;
    Layout* page = pages_[index];
    pages_.erase(pages_.begin() + static_cast<long>(index));
    Layout::removeChild(page, true);
    page->release();
    if (current_ >= static_cast<long>(pages_.size())) current_ = pages_.empty() ? 0 : static_cast<long>(pages_.size()) - 1;
    setScroll(static_cast<float>(current_) * extent());
}

void PageView::removeAllPages() {
    std::vector<Layout*> pages;
    pages.swap(pages_);
    for (Layout* page : pages) {
        Layout::removeChild(page, true);
        page->release();
    }
    current_ = 0;
    turning_ = false;
    setScroll(0);
}

Layout* PageView::getPage(std::size_t index) const { return index < pages_.size() ? pages_[index] : nullptr; }

void PageView::onSizeChanged() {
    Layout::onSizeChanged();
    for (Layout* page : pages_) page->setContentSize(getContentSize());
    setScroll(static_cast<float>(current_) * extent());
}

// ---- turning

void PageView::scrollToPage(long index) {
    dropStrayPages();
    if (index < 0 || index >= static_cast<long>(pages_.size())) return;
    current_ = index;
    turning_ = true;
    turnFrom_ = scroll_;
    turnTo_ = static_cast<float>(index) * extent();
    turnElapsed_ = 0;
}

void PageView::setCurrentPageIndex(long index) {
    dropStrayPages();
    if (index < 0 || index >= static_cast<long>(pages_.size())) return;
    turning_ = false;
    current_ = index;
    setScroll(static_cast<float>(index) * extent());
}

void PageView::update(float dt) {
    if (!turning_ || !(dt > 0)) return;
    WidgetHold hold(this);
    turnElapsed_ += dt;
    const float t = std::min(1.0f, turnElapsed_ / kPageTurnDuration);
    setScroll(turnFrom_ + (turnTo_ - turnFrom_) * (1.0f - (1.0f - t) * (1.0f - t)));
    if (t < 1.0f) return;
    turning_ = false;
    setScroll(turnTo_);
    if (eventCallback_) {
        EventCallback callback = eventCallback_;
        callback(this, EventType::Turning);
    }
}

// ---- touches

void PageView::handlePress(Touch*) {
    turning_ = false;
    dragging_ = true;
    moved_ = false;
}

void PageView::handleMove(Touch* touch) {
    if (!dragging_) return;
    const Vec2 delta = touch->getDelta();
    const float before = scroll_;
    setScroll(vertical() ? scroll_ + delta.y : scroll_ - delta.x);
    if (scroll_ != before) moved_ = true;
}

void PageView::handleRelease(Touch*) {
    if (!dragging_) return;
    dragging_ = false;
    dropStrayPages();
    if (pages_.empty()) return;
    const float page = extent();
    const float threshold = usingCustomThreshold_ ? customThreshold_ : page / 2;
    const float dragged = scroll_ - static_cast<float>(current_) * page;
    if (!moved_ && dragged == 0) return;  // a touch that moved no page turns nothing
    long target = current_;
    const long last = static_cast<long>(pages_.size()) - 1;
    if (page > 0 && dragged >= threshold) {
        target = std::min(last, current_ + 1 + static_cast<long>(std::floor((dragged - threshold) / page)));
    } else if (page > 0 && dragged <= -threshold) {
        target = std::max(0L, current_ - 1 - static_cast<long>(std::floor((-dragged - threshold) / page)));
    }
    scrollToPage(target);
}

// ---- copy and dump

Widget* PageView::createCloneInstance() const { return PageView::create(); }

void PageView::copySpecialProperties(const Widget* model) {
    DragLayout::copySpecialProperties(model);
    const auto* view = dynamic_cast<const PageView*>(model);
    if (!view) return;
    direction_ = view->direction_;
    customThreshold_ = view->customThreshold_;
    usingCustomThreshold_ = view->usingCustomThreshold_;
    eventCallback_ = view->eventCallback_;
}

void PageView::copyClonedWidgetChildren(const Widget* model) {
    const auto* view = dynamic_cast<const PageView*>(model);
    if (!view) {
        Layout::copyClonedWidgetChildren(model);
        return;
    }
    for (const Layout* page : view->pages_) {
        if (page->getParent() != view) continue;
        if (auto* copy = dynamic_cast<Layout*>(page->clone())) addPage(copy);
    }
    for (const Node* child : view->getChildren()) {
        if (std::find(view->pages_.begin(), view->pages_.end(), child) != view->pages_.end()) continue;
        if (Node* copy = cloneChild(child)) Layout::addChild(copy, child->getLocalZOrder());
    }
    setCurrentPageIndex(view->current_);
}

void PageView::describe(NodeDescription& out) const {
    Layout::describe(out);
    out.fields.emplace_back("page", std::to_string(current_));
}

}  // namespace engine
