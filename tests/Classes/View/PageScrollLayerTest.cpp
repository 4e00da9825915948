#include "View/PageScrollLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <vector>

#include "2d/ColorLayer.h"
#include "Data/Alliance/PageScrollDataSource.h"
#include "ScrollStage.h"
#include "core/Clock.h"
#include "ui/ScrollView.h"

namespace scroll_test {
namespace {

// The list's paging data as the answers leave it.
class Paging : public PageScrollDataSource {
public:
    int getPerPageCount() const override { return perPage; }
    int getTotalCount() const override { return total; }
    int getCurrentPage() const override { return current; }
    int perPage = 20;
    int total = 45;
    int current = 0;
};

// Rows of 50 points; it records the pages it asks for and shows.
class PagedList : public PageScrollLayer {
public:
    static PagedList* create() {
        auto* list = new (std::nothrow) PagedList();
        if (list == nullptr || !list->init()) {
            delete list;
            return nullptr;
        }
        list->autorelease();
        list->topBorder = 100;
        list->bottomBorder = 36;
        list->scrollView->setContentSize(engine::Size(640, 1000));
        list->scrollView->setPosition(0, 36);
        list->previousSpinnerPos = engine::Vec2(320, 1000);
        list->nextSpinnerPos = engine::Vec2(320, 60);
        return list;
    }
    bool onClick(engine::Touch*) override { return true; }
    void requestPage(int32_t page) override { requested.push_back(page); }
    PageScrollDataSource* getPageDataSource() override { return &paging; }
    void showPageData() override {
        const int page = paging.current;
        initPage(&paging);
        const int rows = std::min(paging.perPage, paging.total - page * paging.perPage);
        std::vector<engine::Node*>& widgets = pages[page];
        for (int i = 0; i < rows; ++i) {
            engine::Widget* widget = row(640, 50);
            container->addChild(widget);
            widgets.push_back(widget);
        }
        shown.push_back(page);
        resizePage();
    }
    // The server's answer for a page.
    void answer(int page) {
        paging.current = page;
        onPageDataUpdated(nullptr);
    }
    void pullPastBottom() { scrollView->setInnerContainerPosition(engine::Vec2(0, 80)); }
    void pullPastTop() {
        const float top = scrollView->getContentSize().height - scrollView->getInnerContainerSize().height;
        scrollView->setInnerContainerPosition(engine::Vec2(0, top - 80));
    }
    void rest() { scrollView->jumpToTop(); }
    bool veilShown() const { return refreshMask != nullptr && refreshMask->isVisible(); }
    bool nextSpinnerShown() const { return nextSpinner != nullptr && nextSpinner->getParent() == this; }
    std::vector<int> cached() const {
        std::vector<int> out;
        for (const auto& page : pages) out.push_back(page.first);
        return out;
    }
    void cache(int page) { pages[page]; }
    void setCurrent(int page) { currentPage = page; }

    Paging paging;
    std::vector<int> requested;
    std::vector<int> shown;
};

class PageScrollLayerTest : public ScrollStage {
protected:
    PagedList* addList() {
        PagedList* list = PagedList::create();
        list->setTouchChainPriority(100);
        scene->addChild(list, 100, 100);
        scene->addTouchChainNode(list);
        return list;
    }
    using Pages = std::vector<int>;
};

TEST_F(PageScrollLayerTest, EnteringLoadsTheFirstPageUnderTheVeil) {
    PagedList* list = addList();
    EXPECT_EQ(list->requested, Pages{0});
    EXPECT_TRUE(list->isRefreshing());
    EXPECT_TRUE(list->veilShown());
    // A second refresh while one is on its way does nothing.
    list->refreshPageData(0);
    EXPECT_EQ(list->requested, Pages{0});
    list->answer(0);
    EXPECT_FALSE(list->isRefreshing());
    EXPECT_FALSE(list->veilShown());
    EXPECT_EQ(list->cached(), Pages{0});
    EXPECT_EQ(list->getPageCount(), 3);
    // A short list can still be pulled.
    EXPECT_TRUE(list->getScrollView()->isBounceEnabled());
}

// Pages 1 and 2 of 45 rows at 20 a page over a scripted run of answers: one
// lost (it ends after 30 s), one late (after its time-out: ignored), one
// arriving out of order with a refresh in flight.
TEST_F(PageScrollLayerTest, LoadsNextPagesOverLostLateAndOutOfOrderAnswers) {
    PagedList* list = addList();
    list->answer(0);

    list->pullPastBottom();
    frames(1);
    EXPECT_EQ(list->requested, (Pages{0, 1}));
    EXPECT_TRUE(list->isLoadingNext());
    EXPECT_TRUE(list->nextSpinnerShown());
    list->pullPastBottom();
    frames(1);
    EXPECT_EQ(list->requested, (Pages{0, 1}));  // one neighbour at a time

    // Lost: the load ends after 30 s and the list can load again.
    list->rest();
    engine::Clock::advance(29000);
    frames(1);
    EXPECT_TRUE(list->isLoadingNext());
    engine::Clock::advance(1000);
    frames(1);
    EXPECT_FALSE(list->isLoadingNext());
    EXPECT_FALSE(list->nextSpinnerShown());
    // Late: nothing asked for page 1 any more.
    list->answer(1);
    EXPECT_EQ(list->cached(), Pages{0});

    // Out of order: the neighbour load and a refresh in flight, the
    // neighbour's answer first.
    list->pullPastBottom();
    frames(1);
    EXPECT_EQ(list->requested, (Pages{0, 1, 1}));
    list->refreshPageData(0);
    EXPECT_EQ(list->requested, (Pages{0, 1, 1, 0}));
    list->answer(1);
    EXPECT_FALSE(list->isLoadingNext());
    EXPECT_TRUE(list->isRefreshing());
    EXPECT_TRUE(list->veilShown());
    EXPECT_EQ(list->getCurrentPage(), 0);
    list->answer(0);
    EXPECT_FALSE(list->isRefreshing());
    EXPECT_EQ(list->cached(), (Pages{0, 1}));
    EXPECT_EQ(list->shown, (Pages{0, 1, 0}));

    // The last page, then nothing more to load.
    list->pullPastBottom();
    frames(1);
    EXPECT_EQ(list->requested.back(), 2);
    list->answer(2);
    EXPECT_EQ(list->cached(), (Pages{0, 1, 2}));
    EXPECT_EQ(list->getPageCount(), 3);
    const std::size_t asked = list->requested.size();
    list->pullPastBottom();
    frames(1);
    EXPECT_EQ(list->requested.size(), asked);
}

// The refresh's answer first, with a neighbour load in flight: each load
// takes the page it asked for.
TEST_F(PageScrollLayerTest, ARefreshAnswerDoesNotEndTheNeighbourLoad) {
    PagedList* list = addList();
    list->answer(0);
    list->pullPastBottom();
    frames(1);
    list->refreshPageData(0);
    ASSERT_EQ(list->requested, (Pages{0, 1, 0}));
    list->answer(0);
    EXPECT_FALSE(list->isRefreshing());
    EXPECT_TRUE(list->isLoadingNext());
    EXPECT_EQ(list->getCurrentPage(), 0);
    EXPECT_EQ(list->cached(), Pages{0});
    list->answer(1);
    EXPECT_FALSE(list->isLoadingNext());
    EXPECT_EQ(list->getCurrentPage(), 0);
    EXPECT_EQ(list->cached(), (Pages{0, 1}));
}

TEST_F(PageScrollLayerTest, LoadsThePreviousPageAndEndsLoadsOnAnError) {
    PagedList* list = addList();
    list->answer(0);
    list->refreshPageData(2);
    list->answer(2);
    list->contractToPages(0);
    ASSERT_EQ(list->cached(), Pages{2});
    ASSERT_EQ(list->getCurrentPage(), 2);

    list->pullPastTop();
    frames(1);
    EXPECT_EQ(list->requested.back(), 1);
    EXPECT_TRUE(list->isLoadingPrevious());
    // An error ends the load; the list asks again on the next pull.
    list->onPageDataError(nullptr);
    EXPECT_FALSE(list->isLoadingPrevious());
    list->pullPastTop();
    frames(1);
    EXPECT_EQ(list->requested, (Pages{0, 2, 1, 1}));
    list->answer(1);
    EXPECT_EQ(list->cached(), (Pages{1, 2}));
    EXPECT_EQ(list->getCurrentPage(), 2);

    // With page 0 as the current page a pull past the top asks nothing.
    list->refreshPageData(0);
    list->answer(0);
    const std::size_t asked = list->requested.size();
    list->contractToPages(0);
    list->pullPastTop();
    frames(1);
    EXPECT_EQ(list->requested.size(), asked);
}

TEST_F(PageScrollLayerTest, OnePageListNeverAsksForANextPage) {
    PagedList* list = addList();
    list->paging.total = 20;
    list->answer(0);
    list->pullPastBottom();
    frames(1);
    EXPECT_EQ(list->requested, Pages{0});
}

TEST_F(PageScrollLayerTest, ContractKeepsThePagesAroundTheCurrentOne) {
    PagedList* list = addList();
    list->answer(0);
    list->resetPages();
    for (int page = 3; page <= 7; ++page) list->cache(page);
    list->setCurrent(5);
    list->contractToPages(1);
    EXPECT_EQ(list->cached(), (Pages{4, 5, 6}));
}

// Page counts and the scroll percent have a defined value where they would divide by 0.
TEST_F(PageScrollLayerTest, PageCountsAndScrollPercentNeverDivideByZero) {
    struct Case {
        int total, perPage, pages;
    };
    const Case cases[] = {{45, 20, 3}, {40, 20, 2}, {1, 20, 1}, {0, 20, 0}, {45, 0, 1}, {0, 0, 0}, {45, -1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PageScrollLayer::pagesFor(c.total, c.perPage), c.pages) << c.total << "/" << c.perPage;
    }

    PagedList* list = addList();
    list->paging.perPage = 0;
    list->paging.total = 45;
    list->answer(0);
    EXPECT_EQ(list->getPageCount(), 1);
    list->pullPastBottom();
    frames(1);
    EXPECT_EQ(list->requested, Pages{0});

    // No rows: the inner container is as tall as the view.
    list->resetPages();
    list->getScrollView()->jumpToTop();
    EXPECT_FLOAT_EQ(list->getCurrentScrollPercent(), 0);
    list->jumpToCurrentPercent();
    EXPECT_FLOAT_EQ(list->getScrollView()->getInnerContainerPosition().y, 0);
}

}  // namespace
}  // namespace scroll_test
