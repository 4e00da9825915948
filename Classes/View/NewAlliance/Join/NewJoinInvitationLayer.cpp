/*
 * Runs two lists, applications and invitations, under one tab bar, with a tip strip and a pager
 * that both share. init builds the shared parts first and then selects the invitations tab,
 * because selectTab works on them. A selection makes the list on first use, shows it, hides the
 * other, asks it for its data and swaps the tab images and labels. Visibility is the state that
 * steers paging: downBarClickFunc passes the pager's actions to whichever list is visible.
 */
#include <new>

#include "View/NewAlliance/Join/NewJoinInvitationLayer.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/NewAlliance/Join/NewAllianceDownPageWidget.h"
#include "View/NewAlliance/Join/NewJoinInvitationListLayer.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

// What tells the two tabs apart.
struct NewJoinInvitationLayer::TabLook {
    // The child of the tab bar whose hit selects this tab.
    const char* panel;
    // Picks the list's member in listOf and tells the list what to show.
    NewJoinInvitationListLayer::ENJILLShowType kind;
    // Serves as both the draw order and the touch priority of the list.
    int order;
    // Shown when selected, hidden otherwise.
    const char* selectedImage;
    const char* selectedLabel;
    // Shown when not selected, hidden otherwise.
    const char* unselectedImage;
    const char* unselectedLabel;
};

namespace {

const char* const kApplicationsKey = "135121";
const char* const kInvitationsKey = "135122";
const char* const kTipKey = "135117";

// selectTab tells the tabs apart by address, so pass these objects themselves, never a copy.
const NewJoinInvitationLayer::TabLook kApplicationsTab = {
    "Panel_2", NewJoinInvitationListLayer::MY_APPLICATIONS, NewJoinInvitationLayer::kApplicationsOrder,
    "Image_3", "Label_12", "Image_4", "Label_13"};
const NewJoinInvitationLayer::TabLook kInvitationsTab = {
    "Panel_3", NewJoinInvitationListLayer::MY_INVITATIONS, NewJoinInvitationLayer::kInvitationsOrder,
    "Image_5", "Label_14", "Image_6", "Label_15"};

}  // namespace

NewJoinInvitationLayer* NewJoinInvitationLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewJoinInvitationLayer());
}

NewJoinInvitationLayer::~NewJoinInvitationLayer() = default;

bool NewJoinInvitationLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    const float tabBarY = visibleSize.height - getUIResourceMenuHeight() - NewJoinInvitationListLayer::kTabsHeight;
    addPoolWidget(this, &pool, tabBar, kTabBarLayout, engine::Vec2(0, tabBarY));
    // A missing layout is logged, but init carries on and still succeeds.
    if (tabBar == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        // Each title goes to two labels, since the selected and unselected looks have their own.
        for (const char* label : {"Label_12", "Label_13"}) game::ui::setText(tabBar, label, kApplicationsKey);
        for (const char* label : {"Label_14", "Label_15"}) game::ui::setText(tabBar, label, kInvitationsKey);
    }
    addPoolWidget(this, &pool, tipStrip, kTipLayout,
                  engine::Vec2(0, tabBarY - NewJoinInvitationListLayer::kTipHeight));
    if (tipStrip == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        game::ui::setText(tipStrip, "Label_3", kTipKey);
        tipStrip->setVisible(false);
    }
    pager = NewAllianceDownPageWidget::create();
    if (pager != nullptr) {
        pager->setTouchChainPriority(kPagerPriority);
        // The callback holds a bare this, so the pager must not be kept alive beyond this layer.
        pager->setPageCallFunc([this](int action, int page) { downBarClickFunc(action, page); });
        pager->setLocalZOrder(kPagerZOrder);
        pager->setAnchorPoint(engine::Vec2(0, 0));
        pager->setPosition(0, kPagerY);
        addChild(pager);
        addTouchChainNode(pager);
        // Reads the position back, so it has to come after setPosition; the value is kPagerY.
        pager->setOriginalHeight(pager->getPositionY());
    }
    showInvitationList();
    return true;
}

bool NewJoinInvitationLayer::onClick(engine::Touch* touch) {
    for (const TabLook* tab : {&kApplicationsTab, &kInvitationsTab}) {
        if (!ui_child_is_clicked(tabBar, tab->panel, touch)) continue;
        NewJoinInvitationListLayer* list = listOf(*tab);
        // A tap on the tab already showing is claimed but does not ask for the data again. The two
        // show methods skip this test and do ask again.
        if (list == nullptr || !list->isVisible()) selectTab(*tab);
        return true;
    }
    return false;
}

void NewJoinInvitationLayer::showHaveApplyList() { selectTab(kApplicationsTab); }
void NewJoinInvitationLayer::showInvitationList() { selectTab(kInvitationsTab); }

// Returns a reference to the member itself, so selectTab can store a newly made list through it.
NewJoinInvitationListLayer*& NewJoinInvitationLayer::listOf(const TabLook& tab) {
    return tab.kind == NewJoinInvitationListLayer::MY_APPLICATIONS ? applicationsList : invitationsList;
}

void NewJoinInvitationLayer::selectTab(const TabLook& tab) {
    const TabLook& other = &tab == &kApplicationsTab ? kInvitationsTab : kApplicationsTab;
    NewJoinInvitationListLayer*& list = listOf(tab);
    if (list == nullptr) {
        list = NewJoinInvitationListLayer::create();
        // Leaves before anything is hidden or relabelled, so the previous tab stays as it was, and
        // the slot stays null for another try.
        if (list == nullptr) return;
        list->setAnchorPoint(engine::Vec2(0, 0));
        list->setPosition(0, 0);
        list->setContentSize(engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() -
                                                                 NewJoinInvitationListLayer::kTabsHeight));
        list->setLocalZOrder(tab.order);
        list->setTouchChainPriority(tab.order);
        list->setVisible(true);
        list->setTouchChainEnabled(true);
        addChild(list);
        addTouchChainNode(list);
    }
    screen_parts::showList(list, true);
    if (NewJoinInvitationListLayer* hidden = listOf(other)) {
        screen_parts::showList(hidden, false);
    }
    // The strip is cleared before the list is asked for its data, so a showTip(true) made during
    // that call is not undone here.
    showTip(false);
    list->showInvitationList(tab.kind);
    // Exactly one of each pair is visible. Selecting invitations shows Image_5 and Label_14, hides
    // Image_6 and Label_15, and turns applications to Image_4 and Label_13.
    const auto look = [this](const TabLook& tab, bool selected) {
        game::ui::setVisible(tabBar, tab.selectedImage, selected);
        game::ui::setVisible(tabBar, tab.selectedLabel, selected);
        game::ui::setVisible(tabBar, tab.unselectedImage, !selected);
        game::ui::setVisible(tabBar, tab.unselectedLabel, !selected);
    };
    look(tab, true);
    look(other, false);
}

void NewJoinInvitationLayer::downBarClickFunc(int action, int page) {
    // The lists take a page index from 0, so a typed 3 is passed on as 2. The other actions ignore
    // page.
    if (action == NewAllianceDownPageWidget::PAGE) {
        // The typed page counts from 1.
        for (NewJoinInvitationListLayer* list : {applicationsList, invitationsList}) {
            if (list != nullptr && list->isVisible()) list->refreshPageData(page - 1);
        }
        return;
    }
    using Step = void (NewJoinInvitationListLayer::*)();
    // The switch picks the method once for both lists. An unknown action returns there, so step is
    // set whenever the loop runs.
    Step step = nullptr;
    switch (action) {
        case NewAllianceDownPageWidget::FIRST: step = &NewJoinInvitationListLayer::refreshFirstPage; break;
        case NewAllianceDownPageWidget::BEFORE: step = &NewJoinInvitationListLayer::refreshBeforePage; break;
        case NewAllianceDownPageWidget::AFTER: step = &NewJoinInvitationListLayer::refreshAfterPage; break;
        case NewAllianceDownPageWidget::END: step = &NewJoinInvitationListLayer::refreshEndPage; break;
        default: return;
    }
    for (NewJoinInvitationListLayer* list : {applicationsList, invitationsList}) {
        if (list != nullptr && list->isVisible()) (list->*step)();
    }
}

// Does nothing when the strip's layout could not be built.
void NewJoinInvitationLayer::showTip(bool shown) {
    if (tipStrip != nullptr) tipStrip->setVisible(shown);
}
