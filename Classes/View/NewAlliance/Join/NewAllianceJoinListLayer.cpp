#include "View/NewAlliance/Join/NewAllianceJoinListLayer.h"

#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

namespace {

AlliancePageData& pages() { return AllianceDataManager::getInstance()->getPageData(); }

}  // namespace

NewAllianceJoinListLayer* NewAllianceJoinListLayer::create() {
    return engine::createAutoreleased<NewAllianceJoinListLayer>();
}

NewAllianceJoinListLayer::~NewAllianceJoinListLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, kListOk);
    }
}

bool NewAllianceJoinListLayer::init() {
    if (!NewAllianceListBaseLayer::init()) return false;
    setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + 86 + 45));
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](void* object) { onPageDataUpdated(object); }, kListOk);
    return true;
}

void NewAllianceJoinListLayer::refreshPageData(int page) {
    if (pageLoading || page < 0) return;
    // The first page is always asked again.
    if (page != 0) {
        if (page >= getMaxPage(pages().getTotalCount(), pages().getPerPageCount())) return;
        if (showCachedPage(pages(), page)) return;
    }
    requestPage(page, nullptr);
}

void NewAllianceJoinListLayer::refreshFirstPage() { refreshPageData(0); }
void NewAllianceJoinListLayer::refreshBeforePage() { refreshPageData(pages().getCurrentPage() - 1); }
void NewAllianceJoinListLayer::refreshAfterPage() { refreshPageData(pages().getCurrentPage() + 1); }

void NewAllianceJoinListLayer::refreshEndPage() {
    const int size = pages().getPerPageCount();
    refreshPageData(size == 0 ? 0 : getMaxPage(pages().getTotalCount(), size) - 1);
}

void NewAllianceJoinListLayer::refreshShowPageNum() { writePageNumbers(pages()); }

engine::TableCell* NewAllianceJoinListLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    return pageCellAtIndex(table, idx, pages());
}

ssize_t NewAllianceJoinListLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return pageCellCount(pages());
}

void NewAllianceJoinListLayer::onPageDataUpdated(void* /*object*/) {
    stopPageLoading();
    resetTableView();
    refreshShowPageNum();
}
