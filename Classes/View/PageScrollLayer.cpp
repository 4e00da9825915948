/*
 * Runs three kinds of page load for a list whose rows a subclass builds: a refresh, the page
 * before the first one held and the page after the last. onEnter() or update() starts a load,
 * which sets its flag, remembers the page asked for, puts up a spinner and passes requestPage() to
 * a RequestWait. The answer returns through onPageDataUpdated(), which ends the matching load
 * before it moves currentPage and calls showPageData(). The flag, page, wait and spinner of a load
 * belong together, so they are reset together in its end function. The pages map is sorted by page
 * number: its ends give the neighbour pages, and its order is the layout order.
 */
#include "View/PageScrollLayer.h"

#include <cmath>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Log.h"
#include "ui/ScrollView.h"

namespace {

// Neighbour spinners are children of the layer, like the veil, and sit one above it, so a refresh
// does not cover them.
constexpr int kSpinnerOrder = 9999;
constexpr int kVeilOrder = 9998;

}  // namespace

int32_t PageScrollLayer::pagesFor(int32_t total, int32_t perPage) {
    if (total <= 0) return 0;
    if (perPage <= 0) return 1;
    // Rounds up: 21 rows at 10 a page give (21 + 9) / 10 = 3. The sum is made in 64 bits because a
    // total near the int32 limit would overflow.
    return static_cast<int32_t>((static_cast<int64_t>(total) + perPage - 1) / perPage);
}

PageScrollLayer::PageScrollLayer() {
    // A subclass has to give at least one border a positive size before resizePage() runs, which
    // asserts on their sum.
    topBorder = 0;
    bottomBorder = 0;
    // The subclass may fetch a page by other means than a game-server request:
    // a load stands until its answer, its error, its time-out or the end of
    // the connection a request of it went on.
    for (RequestWait* wait : {&previousWait_, &nextWait_, &refreshWait_}) wait->keepWhenNothingSent(true);
    // A lost request has no answer to clear its flag, and a flag left set would block every later
    // load of that kind. Other ends are left to onPageDataUpdated() and onPageDataError().
    previousWait_.setOnEnd([this](RequestWait::End end) {
        if (RequestWait::lost(end)) endPrevious();
    });
    nextWait_.setOnEnd([this](RequestWait::End end) {
        if (RequestWait::lost(end)) endNext();
    });
    refreshWait_.setOnEnd([this](RequestWait::End end) {
        if (RequestWait::lost(end)) endRefresh();
    });
}

// The scene graph releases the spinners and the veil.
PageScrollLayer::~PageScrollLayer() {
    previousSpinner = nullptr;
    nextSpinner = nullptr;
    refreshSpinner = nullptr;
    refreshMask = nullptr;
}

// Without the sheet the spinner still stands for the load.
engine::Sprite* PageScrollLayer::createSpinner() { return RequestWait::createSpinner(true); }

// Takes the field by reference so that it is null afterwards; update() and the end functions rely
// on null meaning no spinner.
void PageScrollLayer::dropSpinner(engine::Sprite*& spinner) {
    if (spinner != nullptr) spinner->removeFromParent();
    spinner = nullptr;
}

void PageScrollLayer::removePageWidgets(const std::vector<engine::Node*>& widgets) {
    for (engine::Node* widget : widgets) {
        // A widget that has already left the container, or sits under another parent, is left
        // alone.
        if (widget != nullptr && container != nullptr && widget->getParent() == container) {
            container->removeChild(widget, true);
        }
    }
}

void PageScrollLayer::onEnter() {
    refreshPageData(0);
    ScrollLayer::onEnter();
    // The spinners turn and the neighbour loads start on the frames.
    scheduleUpdate();
}

void PageScrollLayer::refreshPageData(int32_t page) {
    // A second refresh is dropped while one runs, even for another page. Neighbour loads are not
    // checked, so one may be in flight beside a refresh.
    if (refreshing) return;
    if (refreshMask == nullptr) {
        // Made once, at the first refresh, with the view size of that moment, then reused.
        refreshMask = engine::ColorLayer::create(engine::Color4B{0, 0, 0, 175}, viewWidth, viewHeight);
        if (refreshMask != nullptr) {
            refreshMask->setAnchorPoint(engine::Vec2(0, 0));
            refreshMask->setPosition(0, 0);
            refreshMask->setVisible(false);
            addChild(refreshMask, kVeilOrder);
        }
    }
    // Set before the request goes out: an answer that arrives while requestPage() is still running
    // is matched by these two values.
    refreshing = true;
    refreshLoadPage_ = page;
    dropSpinner(refreshSpinner);
    if (refreshMask != nullptr) {
        refreshSpinner = createSpinner();
        if (refreshSpinner != nullptr) {
            const engine::Size& veil = refreshMask->getContentSize();
            refreshSpinner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            refreshSpinner->setPosition(veil.width / 2, veil.height / 2);
            refreshSpinner->setScale(refreshMask->getScaleX(), refreshMask->getScaleY());
            refreshSpinner->setVisible(true);
            refreshMask->addChild(refreshSpinner, RequestWait::kSpinnerZOrder);
        }
        if (showRefreshMask) refreshMask->setVisible(true);
    }
    refreshWait_.start(nullptr, [this, page] { requestPage(page); });
}

// Shared by both directions; the references pick the fields to change. It does not check for a
// running load, so the caller must have asked isLastPageNeedRefresh() or isNextPageNeedRefresh()
// first.
void PageScrollLayer::startNeighbourLoad(int32_t page, bool previous) {
    bool& flag = previous ? loadingPrevious : loadingNext;
    engine::Sprite*& spinner = previous ? previousSpinner : nextSpinner;
    flag = true;
    (previous ? previousLoadPage_ : nextLoadPage_) = page;
    dropSpinner(spinner);
    spinner = createSpinner();
    if (spinner != nullptr) {
        spinner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        spinner->setPosition(previous ? previousSpinnerPos : nextSpinnerPos);
        spinner->setVisible(true);
        addChild(spinner, kSpinnerOrder);
    }
    (previous ? previousWait_ : nextWait_).start(nullptr, [this, page] { requestPage(page); });
}

void PageScrollLayer::update(float) {
    struct Turn {
        bool flag;
        engine::Sprite** spinner;
    };
    const Turn turns[] = {{loadingPrevious, &previousSpinner}, {loadingNext, &nextSpinner},
                          {refreshing, &refreshSpinner}};
    for (const Turn& turn : turns) {
        engine::Sprite*& spinner = *turn.spinner;
        if (spinner == nullptr) continue;
        if (turn.flag) {
            RequestWait::turnSpinner(spinner);
        } else {
            dropSpinner(spinner);
        }
    }

    // At most one neighbour load starts per frame, the previous page first. A true result also
    // means that pages is not empty, so begin() is valid here.
    if (isLastPageNeedRefresh()) {
        startNeighbourLoad(pages.begin()->first - 1, true);
    } else if (isNextPageNeedRefresh()) {
        startNeighbourLoad(pages.empty() ? 1 : pages.rbegin()->first + 1, false);
    }
}

bool PageScrollLayer::isLastPageNeedRefresh() {
    if (pages.empty() || currentPage < 1 || loadingPrevious || loadingNext) return false;
    if (scrollView == nullptr || !scrollView->isPulledPastTop()) return false;
    // With pages 3 to 5 held this is 2; with page 0 held it is -1 and nothing is asked for.
    const int32_t page = pages.begin()->first - 1;
    return page >= 0 && pages.count(page) == 0;
}

bool PageScrollLayer::isNextPageNeedRefresh() {
    if (loadingPrevious || loadingNext) return false;
    if (scrollView == nullptr || !scrollView->isPulledPastBottom()) return false;
    PageScrollDataSource* source = getPageDataSource();
    if (source == nullptr) return false;
    const int32_t total = pagesFor(source->getTotalCount(), source->getPerPageCount());
    if (total <= 1 || total <= currentPage) return false;
    // Pages count from 0, so with pageCount 3 the last one is page 2: holding up to page 1 asks
    // for page 2, holding page 2 gives 3 and stops. An empty map gives 1, the same page update()
    // then requests.
    const int32_t page = (pages.empty() ? 0 : pages.rbegin()->first) + 1;
    return page < pageCount && pages.count(page) == 0;
}

void PageScrollLayer::endPrevious() {
    loadingPrevious = false;
    previousLoadPage_ = -1;
    previousWait_.cancel();
    dropSpinner(previousSpinner);
}

void PageScrollLayer::endNext() {
    loadingNext = false;
    nextLoadPage_ = -1;
    nextWait_.cancel();
    dropSpinner(nextSpinner);
}

void PageScrollLayer::endRefresh() {
    refreshing = false;
    refreshLoadPage_ = -1;
    refreshWait_.cancel();
    dropSpinner(refreshSpinner);
    // Uses the same showRefreshMask test that showed the veil, so the value must not change during
    // a refresh.
    if (showRefreshMask && refreshMask != nullptr) refreshMask->setVisible(false);
}

void PageScrollLayer::updateCounts(PageScrollDataSource* source) {
    pageCount = pagesFor(source->getTotalCount(), source->getPerPageCount());
    perPageCount = source->getPerPageCount();
}

void PageScrollLayer::onPageDataUpdated(const engine::Notice&) {
    PageScrollDataSource* source = getPageDataSource();
    if (source == nullptr) return;
    const int32_t p = source->getCurrentPage();
    // The refresh first: a neighbour asked for the same page gets a later answer.
    if (refreshing && p == refreshLoadPage_) {
        // The load is closed before showPageData(), so the subclass already sees it as finished
        // and may start another refresh from there.
        endRefresh();
        currentPage = p;
        previousPage = p - 1;
        nextPage = p + 1;
        updateCounts(source);
        showPageData();
        return;
    }
    if (loadingPrevious && p == previousLoadPage_) {
        endPrevious();
        // The current page becomes the one next to the page that came, not that page itself: page
        // 2 arriving gives previous 2, current 3, next 4.
        previousPage = p;
        currentPage = p + 1;
        nextPage = p + 2;
    } else if (loadingNext && p == nextLoadPage_) {
        endNext();
        // Mirror case: page 5 arriving gives next 5, current 4, previous 3.
        nextPage = p;
        currentPage = p - 1;
        previousPage = p - 2;
    } else {
        // An answer no load in flight asked for (a late one after its time-out).
        return;
    }
    updateCounts(source);
    showPageData();
    jumpToCurrentPercent();
}

// The notice is not read for a page, so the failure cannot be tied to one load and all three are
// closed.
void PageScrollLayer::onPageDataError(const engine::Notice&) {
    if (loadingPrevious) endPrevious();
    if (loadingNext) endNext();
    if (refreshing) endRefresh();
}

void PageScrollLayer::initPage(PageScrollDataSource* source) {
    if (source == nullptr) return;
    updateCounts(source);
    // Rows already held for the source's current page are removed first, so that adding the page
    // again does not show it twice.
    auto it = pages.find(source->getCurrentPage());
    if (it != pages.end()) {
        removePageWidgets(it->second);
        pages.erase(it);
    }
    resizePage();
}

// Keeps the pages within distance of the current one: at page 4 with distance 1, pages 3 to 5
// stay. Nothing is laid out again here, so the gap closes at the next resizePage().
void PageScrollLayer::contractToPages(int32_t distance) {
    for (auto it = pages.begin(); it != pages.end();) {
        if (it->first < currentPage - distance || it->first > currentPage + distance) {
            removePageWidgets(it->second);
            it = pages.erase(it);
        } else {
            ++it;
        }
    }
}

void PageScrollLayer::resetPages() {
    for (const auto& page : pages) removePageWidgets(page.second);
    pages.clear();
    resizePage();
}

// Stacks the rows downwards, lowest page first. The anchor is the bottom left corner, so a row's
// height is added before it is placed. With a view of 800 and borders of 100 and 50, top is 650;
// rows of 200 and 100 land at y 450 and 350, and actualHeight is 450.
void PageScrollLayer::resizePage() {
    if (!(topBorder + bottomBorder > 0)) ::engine::Log::assertion(__FILE__, "resizePage", __LINE__);
    float sum = 0;
    const float top = viewHeight - topBorder - bottomBorder;
    for (const auto& page : pages) {
        for (engine::Node* widget : page.second) {
            if (widget == nullptr) continue;
            sum += widget->getContentSize().height * widget->getScaleY();
            widget->setAnchorPoint(engine::Vec2(0, 0));
            widget->setPosition(0, top - sum);
        }
    }
    actualHeight = topBorder + sum + bottomBorder;
    resize();
    // A short list can still be pulled to load a neighbour page.
    if (scrollView != nullptr) scrollView->setBounceEnabled(true);
}

float PageScrollLayer::getCurrentScrollPercent() {
    if (scrollView == nullptr) return 0;
    const float y = scrollView->getInnerContainerPosition().y;
    const float range = scrollView->getInnerContainerSize().height - scrollView->getContentSize().height;
    // Content no taller than the view does not scroll: it stands at the top.
    if (!(range > 0)) return 0;
    // The inner container's y runs from -range at the top to 0 at the bottom. Content of 1000 in a
    // view of 400 has a range of 600, so y = -150 gives (-0.25 + 1) * 100 = 75. A list pulled past
    // an edge is clamped to 0 or 100.
    const float percent = (y / range + 1) * 100;
    if (!(percent > 0)) return 0;
    return percent > 100 ? 100 : percent;
}

void PageScrollLayer::jumpToCurrentPercent() {
    if (scrollView != nullptr) scrollView->jumpToPercentVertical(getCurrentScrollPercent());
}
