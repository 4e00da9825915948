/*
 * Fills the referrer tab and handles clicks on its rows. A row shows either an InviteTipWidget or
 * the referrer layout, and updateInfo swaps one for the other when the row is reused. The list
 * hands its static handlers to each row through rowFilled; a click then passes the row's uid, and
 * for mail also the name, to a layer of the main scene.
 */
#include "View/Setting/Facebook/ReferrerTableViewLayer.h"

#include <cstdio>
#include <new>

#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Data/Lord/LordInfo.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/MainScene.h"
#include "View/Setting/Facebook/InviteInfoWidget.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"

// ---- The row.

ReferrerWidget* ReferrerWidget::create() { return engine::initAutoreleased(new (std::nothrow) ReferrerWidget()); }

ReferrerWidget::~ReferrerWidget() = default;

bool ReferrerWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// Tips share the height map of InviteTipWidget; a referrer row has a fixed height.
float ReferrerWidget::getHeight(const Info& info) {
    if (info.kind == 0) return InviteTipWidget::getHeight(info.text);
    if (info.kind == 1) return 120;
    return 0;
}

// The info is stored first because updateTip and updateReferrer read it from the member and check
// its kind themselves.
void ReferrerWidget::updateInfo(const Info& shown) {
    info = shown;
    if (info.kind == 0) updateTip();
    else if (info.kind == 1) updateReferrer();
}

void ReferrerWidget::updateTip() {
    if (info.kind != 0) return;
    // headImage and mailButton point inside referrerRoot, so they are cleared together with it and
    // cannot outlive the layout.
    if (referrerRoot != nullptr) {
        referrerRoot->removeFromParent();
        referrerRoot = nullptr;
        headImage = nullptr;
        mailButton = nullptr;
    }
    if (tipWidget == nullptr && (tipWidget = InviteTipWidget::create()) != nullptr) addChild(tipWidget);
    if (tipWidget == nullptr) return;
    tipWidget->updateTip(info.text);
    setContentSize(tipWidget->getContentSize());
}

void ReferrerWidget::updateReferrer() {
    if (info.kind != 1) return;
    if (tipWidget != nullptr) {
        tipWidget->removeFromParent();
        tipWidget = nullptr;
    }
    // An existing layout is kept and refilled, so an update from one referrer to another creates
    // nothing new.
    if (referrerRoot == nullptr) addWidget(this, referrerRoot, kLayout, engine::Vec2(0, 0));
    if (referrerRoot == nullptr) return;
    headImage = ui_get_child_widget(referrerRoot, "Image_face");
    mailButton = ui_get_child_widget(referrerRoot, "Button_1");
    game::ui::setButtonText(referrerRoot, "Button_1", "_Mail_");
    const Referrer& referrer = info.referrer;
    game::ui::setImage(referrerRoot, "Image_face", LordInfo::getLordIcon(referrer.portrait));
    // A player's name is shown as written.
    game::ui::setRawText(referrerRoot, "Label_name",
                         withShortName(referrer.tag, referrer.name));
    // The longest int has 11 characters, which makes 30 with the fixed text, so 64 bytes are
    // enough; snprintf would cut anything longer.
    char level[64];
    std::snprintf(level, sizeof level, "_Stronghold level %d_", referrer.strongholdLevel);
    game::ui::setText(referrerRoot, "Label_die", level);
    // Collects the widgets to line up from left to right. The VIP icon is included only when
    // shown, so the name moves to the left edge without it.
    std::vector<engine::Widget*> placed;
    if (referrer.showVip) {
        game::ui::setImage(referrerRoot, "Image_vip", ResourceController::getVipRankIcon(referrer.vipLevel));
        placed.push_back(ui_get_child_widget(referrerRoot, "Image_vip"));
    } else {
        game::ui::hide(referrerRoot, "Image_vip");
    }
    placed.push_back(ui_get_child_widget(referrerRoot, "Label_name"));
    float x = 0;
    for (engine::Widget* widget : placed) {
        if (widget == nullptr) continue;
        // Each widget is placed by its middle, hence half a width before and half after, with its
        // scale counted. An icon 40 wide and a name 100 wide get x = 20 and x = 90; without the
        // icon the name gets 50.
        const float half = widget->getContentSize().width * widget->getScaleX() / 2;
        x += half;
        widget->setPositionX(x);
        x += half;
    }
    setContentSize(referrerRoot->getContentSize());
}

// Tip rows take no clicks; their head and mail pointers are null.
bool ReferrerWidget::onClick(engine::Touch* touch) {
    if (info.kind != 1) return false;
    if (ui_is_clicked(headImage, touch)) {
        // Called through a copy, as the handler may lead to this row being changed or removed
        // while it runs.
        auto head = onHeadClicked;
        head(info.referrer.uid);
        return true;
    }
    if (ui_button_is_clicked(mailButton, touch)) {
        auto mail = onMailClicked;
        mail(info.referrer.uid, info.referrer.name);
        return true;
    }
    return false;
}

// ---- The list.

ReferrerTableViewLayer* ReferrerTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ReferrerTableViewLayer());
}

ReferrerTableViewLayer::~ReferrerTableViewLayer() = default;

bool ReferrerTableViewLayer::init() { return initRows(getUIResourceMenuHeight() + getFacebookInvitation01Height(), 260); }

void ReferrerTableViewLayer::updateReferrers() {
    // The braces fill Referrer in the order its fields are declared: uid, name, tag, portrait,
    // vipLevel, strongholdLevel, showVip. Reordering the struct would silently shift the three
    // numbers.
    addRows({ReferrerWidget::makeTipInfo("_Friends invited_"),
             ReferrerWidget::makeReferrerInfo({"aa", "test1", "", 1, 1, 1, false}),
             ReferrerWidget::makeReferrerInfo({"aa", "test1", "ttt", 1, 1, 1, true})});
}

// The handlers are static, so a row holds plain function pointers and no reference back to the
// list.
void ReferrerTableViewLayer::rowFilled(ReferrerWidget* row) {
    row->onHeadClicked = &ReferrerTableViewLayer::onHeadClicked;
    row->onMailClicked = &ReferrerTableViewLayer::onMailClicked;
}

// An existing profile layer gets the uid before it is shown. The show call is made even when there
// was no layer to fill.
void ReferrerTableViewLayer::onHeadClicked(const std::string& uid) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (NewLordInfoLayer* lord = scene->getNewLordInfoLayer()) lord->updateLordInfo(uid);
    scene->showNewLordInfoLayer();
}

// Follows the same order: the receiver, a single uid and name, is set before the mail layer is
// shown. Without a main scene the click has no effect.
void ReferrerTableViewLayer::onMailClicked(const std::string& uid, const std::string& name) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (MailWriteLayer* mail = scene->getMailWriteLayer()) mail->setReceiveLordInfo({{uid, name}});
    scene->showMailWriteLayer();
}
