/*
 * Shows the results of a keyword search from the search pages kept by AllianceDataManager.
 * refreshPageData takes a page from the cache or requests it with the search screen's text; the
 * answering notice ends the wait, reports the total to that screen, and updates the tip and the
 * table.
 */
#include "View/NewAlliance/Join/NewAllianceJoinSearchListLayer.h"

#include <new>
#include <string>
#include <vector>

#include "Constants/ui/text.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

namespace {

AllianceSearchPageData& pages() { return AllianceDataManager::getInstance()->getSearchPageData(); }

// The search screen's current text; null without the screen or its field.
const std::string* searchText(NewAllianceSearchLayer* search) {
    engine::TextField* field = search != nullptr ? search->getSearchTextField() : nullptr;
    // Points at the field's own string, so it is valid only while the field lives and its text
    // stays the same.
    return field != nullptr ? &field->getString() : nullptr;
}

}  // namespace

NewAllianceJoinSearchListLayer* NewAllianceJoinSearchListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceJoinSearchListLayer());
}

NewAllianceJoinSearchListLayer::~NewAllianceJoinSearchListLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, notice::kUiGetAllianceSearchListOk);
    }
}

bool NewAllianceJoinSearchListLayer::init() {
    if (!NewAllianceListBaseLayer::init()) return false;
    setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + 86 + 120));
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onPageDataUpdated(object); }, notice::kUiGetAllianceSearchListOk);
    // Shows the first page of an earlier search if it is still cached.
    refreshPageData(0);
    addEmptyTipWidget(this, &pool, emptyTip, kEmptyTipKey);
    if (emptyTip != nullptr) emptyTip->setVisible(false);
    return true;
}

void NewAllianceJoinSearchListLayer::refreshPageData(int page) {
    if (isPageLoading() || page < 0) return;
    // Page 0 is exempt, since the total is unknown until a first answer.
    if (page != 0 && page >= getMaxPage(pages().getTotalCount(), pages().getPerPageCount())) return;
    if (showCachedPage(pages(), page)) return;
    const std::string* keyword = searchText(getSearchLayer());
    // An empty keyword stops only the first page, which is the one that starts a search.
    if (keyword == nullptr || (page == 0 && keyword->empty())) return;
    // A copy, so the request does not depend on the field's string staying unchanged.
    const std::string text = *keyword;
    requestPage(page, &text);
}

NewAllianceListBaseLayer::AlliancePages& NewAllianceJoinSearchListLayer::getPages() const { return pages(); }

void NewAllianceJoinSearchListLayer::onPageDataUpdated(const engine::Notice& /*object*/) {
    stopPageLoading();
    NewAllianceSearchLayer* search = getSearchLayer();
    // Without the search screen the wait has ended, but the tip, border and table stay as they
    // were.
    if (search == nullptr) return;
    const int total = pages().getTotalCount();
    search->finishSearch(total);
    const std::string* keyword = searchText(search);
    if (emptyTip != nullptr) {
        // Hidden first, so a tip from the previous search cannot remain when the field is now
        // empty.
        emptyTip->setVisible(false);
        if (keyword != nullptr && !keyword->empty()) {
            game::ui::setText(emptyTip, "Label_4", kEmptyTipKey, std::vector<std::string>{*keyword});
            emptyTip->setVisible(pageCellCount(pages()) == 0);
        }
    }
    // The stored border is cleared first so the table is always rebuilt.
    topBorder = 0;
    // No result leaves 86 + 120 = 206 below the menu; one or more leave 86 + 45 = 131.
    setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + 86 + (total < 1 ? 120 : 45)));
    refreshShowPageNum();
}
