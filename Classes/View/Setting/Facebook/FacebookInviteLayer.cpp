/*
 * Lays out the screen from layout files and fills it in two stages. init builds the header, the
 * tabs and the bottom bar but starts no load; updateInvite does that, and the loader's callback,
 * loadingResourceFinished, creates both lists. selectedTab ties the stages together: updateTab
 * draws the tab bar from it and showLists picks the list from it, so a tab chosen while the sheet
 * is loading still decides which list appears first.
 */
#include "View/Setting/Facebook/FacebookInviteLayer.h"

#include <new>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Setting/Facebook/ReferrerTableViewLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"

// ---- The invitation list.

InviteInfoTableViewLayer* InviteInfoTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) InviteInfoTableViewLayer());
}

InviteInfoTableViewLayer::~InviteInfoTableViewLayer() = default;

bool InviteInfoTableViewLayer::init() { return initRows(getUIResourceMenuHeight() + getFacebookInvitation01Height(), 260); }

void InviteInfoTableViewLayer::updateInfos() {
    addRows({InviteInfoWidget::makeTipInfo("203801"), InviteInfoWidget::makeStepsInfo(),
             InviteInfoWidget::makeTipInfo("203806")});
}

// ---- The screen.

FacebookInviteLayer* FacebookInviteLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) FacebookInviteLayer());
}

// The loader goes with the screen: a pending load no longer calls back.
FacebookInviteLayer::~FacebookInviteLayer() = default;

// Each addWidget call fills the pointer passed to it, so the header must be added before its tabs
// are looked up, and both tabs must be found before updateTab can draw them. A missing tab or
// button does not fail the screen.
bool FacebookInviteLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("202414");
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    addWidget(this, headerWidget, "new/fb_invitation_1_1",
              engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - getFacebookInvitation01Height()));
    inviteTab = ui_get_child_widget(headerWidget, "Panel_1");
    referrerTab = ui_get_child_widget(headerWidget, "Panel_2");
    setTabName(inviteTab, "203800");
    setTabName(referrerTab, "203900");
    updateTab();
    addWidget(this, bottomWidget, "new/fb_invitation_6_1", engine::Vec2(0, 150));
    bottomButton = ui_get_child_widget(bottomWidget, "Button_3");
    if (bottomButton == nullptr) ENGINE_ASSERT_LOG();
    game::ui::setButtonText(bottomWidget, "Button_3", "B100264");
    return true;
}

void FacebookInviteLayer::updateInvite() {
    // The loader is kept after it finishes, so later calls find it and do nothing.
    if (sheetLoader != nullptr) return;
    // The callback holds a bare this. That works because the screen owns the loader; keeping
    // another shared_ptr to it elsewhere would break the tie.
    sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

void FacebookInviteLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    // A repeated callback must not add a second pair of lists.
    if (inviteList != nullptr) return;
    // With a visible height of 1136 and menu and header heights of 100 and 90, the lists get 1136
    // - 100 - 90 - 110 = 836.
    const engine::Size size(visibleSize.width,
                            visibleSize.height - getUIResourceMenuHeight() - getFacebookInvitation01Height() - 110);
    // Both lists get the same position and size. The order number serves as both z-order and touch
    // priority, so the two stay in step.
    auto place = [this, &size](TableViewLayer* list, int order) {
        list->setAnchorPoint(engine::Vec2(0, 0));
        list->setPosition(engine::Vec2(0, 0));
        list->setContentSize(size);
        list->setLocalZOrder(order);
        list->setTouchChainPriority(order);
        list->setVisible(true);
        list->setTouchChainEnabled(true);
        addChild(list);
        addTouchChainNode(list);
    };
    inviteList = InviteInfoTableViewLayer::create();
    if (inviteList != nullptr) {
        place(inviteList, 400);
        inviteList->updateInfos();
    }
    referrerList = ReferrerTableViewLayer::create();
    if (referrerList != nullptr) {
        place(referrerList, 401);
        referrerList->updateReferrers();
    }
    // place() leaves both lists visible and touchable in the same spot; this call turns off the
    // one whose tab is not selected.
    showLists();
}

// Both labels get the same text because updateTab shows just one of them: Label_2 on the selected
// tab, Label_1 on the other.
void FacebookInviteLayer::setTabName(engine::Widget* tab, const char* key) {
    if (tab == nullptr) return;
    game::ui::setText(tab, "Label_1", key);
    game::ui::setText(tab, "Label_2", key);
}

void FacebookInviteLayer::updateTab() {
    if (inviteTab == nullptr || referrerTab == nullptr) return;
    auto look = [](engine::Widget* tab, bool selected) {
        game::ui::setVisible(tab, "Image_2", selected);
        game::ui::setVisible(tab, "Label_2", selected);
        game::ui::setVisible(tab, "Image_1", !selected);
        game::ui::setVisible(tab, "Label_1", !selected);
    };
    look(inviteTab, selectedTab == 0);
    look(referrerTab, selectedTab == 1);
}

// A tab can be clicked before the lists exist, so null is accepted here. The list that is not
// shown also leaves the touch chain, since visibility and touch are switched separately.
void FacebookInviteLayer::showLists() {
    auto show = [](TableViewLayer* list, bool shown) {
        if (list == nullptr) return;
        list->setVisible(shown);
        list->setTouchChainEnabled(shown);
    };
    show(inviteList, selectedTab == 0);
    show(referrerList, selectedTab == 1);
}

// A click on the tab already selected is consumed too, but redraws nothing.
bool FacebookInviteLayer::onClick(engine::Touch* touch) {
    for (int tab : {0, 1}) {
        if (!ui_is_clicked(tab == 0 ? inviteTab : referrerTab, touch)) continue;
        if (selectedTab != tab) {
            selectedTab = tab;
            updateTab();
            showLists();
        }
        return true;
    }
    // The button is tested before the bar that contains it.
    if (ui_button_is_clicked(bottomButton, touch)) return true;
    return ui_is_clicked(bottomWidget, touch);
}
