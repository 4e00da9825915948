/*
 * Leafs through a fixed table of six pages, wrapping at both ends. init binds the layout's
 * children, copies the table and shows page 0. An arrow tap first moves the current index by one,
 * then has the page drawn from it: marker light, picture, body text and heading.
 */
#include "View/Window/TutorialWindowWidget.h"

#include <new>

#include "Constants/ui/image.h"
#include "View/Widget/General/LayoutChildren.h"

namespace {

// Entry k belongs to marker k in Names::kMarkers; a page added without a marker would light none.
const TutorialWindowWidget::Info kPages[] = {
    {"302500", "302501", "player_q1"}, {"302502", "302503", "player_q2"}, {"302504", "302505", "player_q3"},
    {"302506", "302507", "player_q4"}, {"302508", "302509", "player_q5"}, {"302510", "302511", "player_q6"},
};

}  // namespace

TutorialWindowWidget* TutorialWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) TutorialWindowWidget());
}

TutorialWindowWidget::~TutorialWindowWidget() {
    pages_.clear();
    markers_.clear();
}

bool TutorialWindowWidget::init() {
    if (!AbstractWindowWidget::init()) return false;
    layout_ = addWindowLayout(Names::kLayout, true);
    if (layout_ == nullptr) {
        ENGINE_ASSERT_LOG();
        return false;
    }
    for (const char* name : Names::kMarkers) {
        engine::Widget* marker = LAYOUT_CHILD(layout_, name);
        markers_.pushBack(marker);
        // A null is pushed for a missing marker as well, so that light k stays in step with page
        // k.
        markerLights_.push_back(marker == nullptr ? nullptr : LAYOUT_CHILD(marker, Names::kMarkerLight));
    }
    text_ = LAYOUT_TEXT(layout_, Names::kText);
    title_ = LAYOUT_TEXT(layout_, Names::kTitle);
    left_ = LAYOUT_CHILD(layout_, Names::kLeft);
    right_ = LAYOUT_CHILD(layout_, Names::kRight);
    close_ = LAYOUT_CHILD(layout_, Names::kClose);
    pages_.assign(std::begin(kPages), std::end(kPages));
    showPage(0);
    return true;
}

void TutorialWindowWidget::showPage(int index) {
    const int count = static_cast<int>(pages_.size());
    if (count == 0) return;
    // The second modulo lifts a negative remainder into range: with 6 pages, -1 gives (-1 + 6) % 6
    // = 5, and 7 gives (1 + 6) % 6 = 1.
    current_ = ((index % count) + count) % count;
    const Info page = pages_[static_cast<std::size_t>(current_)];
    // All lights go out first, so the page shown before need not be known.
    for (engine::Widget* light : markerLights_) layout_children::setShown(light, false);
    if (static_cast<std::size_t>(current_) < markerLights_.size())
        layout_children::setShown(markerLights_[static_cast<std::size_t>(current_)], true);
    game::ui::setImage(layout_, Names::kPicture, page.imageName);
    layout_children::showText(text_, page.textKey);
    layout_children::showText(title_, page.titleKey);
}

// Moves the index but draws nothing; showPage has to follow for the player to see the change.
int TutorialWindowWidget::nextPageIndex() {
    const int count = static_cast<int>(pages_.size());
    if (count == 0) return 0;
    current_ = (current_ + count + 1) % count;
    return current_;
}

int TutorialWindowWidget::prevPageIndex() {
    const int count = static_cast<int>(pages_.size());
    if (count == 0) return 0;
    // Adding the count first keeps the sum from going below 0: from page 0 of 6, (0 + 6 - 1) % 6 =
    // 5.
    current_ = (current_ + count - 1) % count;
    return current_;
}

bool TutorialWindowWidget::onClickAndClose(engine::Touch* touch) {
    return layout_children::buttonHit(layout_, close_, touch);
}

bool TutorialWindowWidget::onClickAndStay(engine::Touch* touch) {
    int page = 0;
    if (layout_children::buttonHit(layout_, left_, touch)) {
        page = prevPageIndex();
    } else if (layout_children::buttonHit(layout_, right_, touch)) {
        page = nextPageIndex();
    } else {
        return false;
    }
    showPage(page);
    return true;
}
