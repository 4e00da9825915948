#pragma once
// A scroll list of a server-paged list: it keeps the rows of several
// consecutive pages, asks for the page before the first one when the list is
// pulled past its top and for the page after the last one when it is pulled
// past its bottom, turns a spinner while a page is on its way, and drops pages
// far from the current one. Entering the scene loads page 0 under a dark veil.
//
// Each answer is matched to the load that asked for its page (the paging
// data's current page), so a refresh and a neighbour load in flight together
// each get their own page, and an answer nobody asked for changes nothing. A
// load ends on its answer, on an error (onPageDataError) or at the one wait's
// time-out without one; the list can then load again.
//
// GL thread only.

#include <cstdint>
#include <map>
#include <vector>

#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "core/Notice.h"

class PageScrollDataSource;

namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine

class PageScrollLayer : public ScrollLayer {
public:
    // Pages of a list of total rows at perPage rows a page, rounded up. A
    // per-page count not above 0 makes the whole list one page (none when it
    // is empty).
    static int32_t pagesFor(int32_t total, int32_t perPage);

    ~PageScrollLayer() override;

    // The paging data was updated with the answer for its current page.
    virtual void onPageDataUpdated(const engine::Notice& object);
    // The list's request failed: every load in flight ends.
    virtual void onPageDataError(const engine::Notice& object);
    virtual void requestPage(int32_t page) = 0;
    virtual void showPageData() = 0;
    virtual void resizePage();
    virtual PageScrollDataSource* getPageDataSource() = 0;
    virtual void refreshPageData(int32_t page);
    virtual void contractToPages(int32_t distance);
    virtual void initPage(PageScrollDataSource* source);
    virtual void resetPages();

    void onEnter() override;
    void update(float dt) override;

    bool isLastPageNeedRefresh();
    bool isNextPageNeedRefresh();
    void jumpToCurrentPercent();
    // 0 at the top, 100 at the bottom; 0 when the content does not scroll.
    float getCurrentScrollPercent();

    bool isLoadingPrevious() const { return loadingPrevious; }
    bool isLoadingNext() const { return loadingNext; }
    bool isRefreshing() const { return refreshing; }
    int32_t getCurrentPage() const { return currentPage; }
    int32_t getPageCount() const { return pageCount; }
    const std::map<int32_t, std::vector<engine::Node*>>& getPages() const { return pages; }

protected:
    PageScrollLayer();

    // The spinner of a load (seam: the game's turning request sprite).
    virtual engine::Sprite* createSpinner();

    std::map<int32_t, std::vector<engine::Node*>> pages;
    int32_t currentPage = 0;
    int32_t previousPage = -1;
    int32_t nextPage = 1;
    int32_t pageCount = 1;
    int32_t perPageCount = 0;
    bool loadingPrevious = false;
    bool loadingNext = false;
    bool refreshing = false;
    engine::Sprite* previousSpinner = nullptr;
    engine::Sprite* nextSpinner = nullptr;
    engine::Sprite* refreshSpinner = nullptr;
    engine::Vec2 previousSpinnerPos;
    engine::Vec2 nextSpinnerPos;
    engine::ColorLayer* refreshMask = nullptr;
    bool showRefreshMask = true;

private:

    void removePageWidgets(const std::vector<engine::Node*>& widgets);
    static void dropSpinner(engine::Sprite*& spinner);
    void endPrevious();
    void endNext();
    void endRefresh();
    void updateCounts(PageScrollDataSource* source);
    void startNeighbourLoad(int32_t page, bool previous);

    // The page each load asked for (-1 when none) and its wait; the spinners
    // above stand for the loads.
    int32_t previousLoadPage_ = -1;
    int32_t nextLoadPage_ = -1;
    int32_t refreshLoadPage_ = -1;
    RequestWait previousWait_;
    RequestWait nextWait_;
    RequestWait refreshWait_;
};
