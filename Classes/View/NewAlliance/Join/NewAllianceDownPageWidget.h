#pragma once
// The paging bar under a server-paged alliance list: first, previous, next
// and last buttons and a box for a page number. It pages nothing itself: it
// shows the page and total its owner gives it, hides the buttons that make no
// sense there, and reports each request through one callback (action, page):
// 0 first, 1 previous, 2 next, 3 last (page 0), 4 the typed page. Its native
// box closes while the join-alliance window is open. GL thread only.

#include <functional>
#include <string>

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

class NewAllianceDownPageWidget : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    enum Action : int { FIRST = 0, BEFORE = 1, AFTER = 2, END = 3, PAGE = 4 };
    using PageCallback = std::function<void(int action, int page)>;

    static constexpr const char* kLayoutName = "new/league_new_league07_1";
    static constexpr const char* kJoinWindowOpen = "ui_join_alliance_window_open";
    static constexpr const char* kJoinWindowClose = "ui_join_alliance_window_close";

    static NewAllianceDownPageWidget* create();
    // For create() only.
    NewAllianceDownPageWidget() = default;
    ~NewAllianceDownPageWidget() override;

    bool init() override;
    void onExit() override;
    // True when one of the four buttons took the tap.
    bool onClick(engine::Touch* touch) override;
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    void setPageCallFunc(PageCallback callback) { pageCallback = std::move(callback); }
    void setOriginalHeight(float y) { originalHeight = y; }
    // The 1-based page of the total; page 0 hides the bar.
    void setPageNum(int page, int total);
    void openEditBox();
    void closeEditBox();

    void onKeyboardDidHide(const engine::Notice& object);
    void onNewJoinAllianceWindowOpen(const engine::Notice& object);
    void onNewJoinAllianceWindowClose(const engine::Notice& object);

    engine::Widget* getLayout() const { return layout; }
    engine::EditBox* getEditBox() const { return editBox; }
    int getCurrentPage() const { return currentPage; }
    int getTotalPages() const { return totalPages; }
    float getOriginalHeight() const { return originalHeight; }

private:
    engine::Widget* layout = nullptr;
    engine::EditBox* editBox = nullptr;
    PageCallback pageCallback;
    float originalHeight = 0;
    int currentPage = 1;
    int totalPages = 1;
    WidgetPoolList pool;
};
