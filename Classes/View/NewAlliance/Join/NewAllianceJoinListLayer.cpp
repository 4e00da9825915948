/*
 * Supplies the base list with the alliance pages kept by AllianceDataManager and requests those
 * not yet cached. An answer arrives as a notice, which ends the wait and rebuilds the table from
 * that same store.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Join/NewAllianceJoinListLayer.h"

#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

namespace {

AlliancePageData& pages() { return AllianceDataManager::getInstance()->getPageData(); }

}  // namespace

NewAllianceJoinListLayer* NewAllianceJoinListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceJoinListLayer());
}

NewAllianceJoinListLayer::~NewAllianceJoinListLayer() {
    // The observer captures this and must go with the list, unless the centre itself has already
    // been destroyed at shutdown.
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, notice::kUiGetAllianceListOk);
    }
}

bool NewAllianceJoinListLayer::init() {
    if (!NewAllianceListBaseLayer::init()) return false;
    setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + 86 + 45));
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onPageDataUpdated(object); }, notice::kUiGetAllianceListOk);
    return true;
}

void NewAllianceJoinListLayer::refreshPageData(int page) {
    if (isPageLoading() || page < 0) return;
    // The first page is always asked again.
    if (page != 0) {
        // Pages count from 0, so with a maximum of 3 the last is page 2. Page 0 skips this test
        // because no total is known before the first answer.
        if (page >= getMaxPage(pages().getTotalCount(), pages().getPerPageCount())) return;
        if (showCachedPage(pages(), page)) return;
    }
    requestPage(page, nullptr);
}

NewAllianceListBaseLayer::AlliancePages& NewAllianceJoinListLayer::getPages() const { return pages(); }

void NewAllianceJoinListLayer::onPageDataUpdated(const engine::Notice& /*object*/) {
    // Ends the wait first, since refreshPageData drops requests while a page is loading.
    stopPageLoading();
    resetTableView();
    refreshShowPageNum();
}
