/*
 * Builds the swipeable VIP pages, with page index 0 standing for level 1. The layer's init creates
 * an empty VipInfoWidget for each level inside a holder, and page events later fill the current
 * page and its two neighbours through refreshView. A filled page combines a layout with badge,
 * state and offers and a VipDescScrollView listing the privileges. Taps travel the other way: the
 * layer passes them to the current page, whose offer buttons open the VIP item screen for the
 * matching kind.
 */
#include "View/Vip/VipInfoPageLayer.h"

#include <new>
#include <string>

#include "Config/Vip/VipDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ResourceController.h"
#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/Vip/VipItemLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Layout.h"
#include "ui/PageView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using N = VipInfoWidget::Names;
constexpr const char* kSource = "Classes/View/Vip/VipInfoPageLayer";
constexpr float kNoticeHeight = 76;

// Yields null both without a user and when the user has no VIP record, so callers need a single
// test.
std::shared_ptr<VipData> vipData() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getVipData() : nullptr;
}

void openVipItems(VipItemLayer::VipItemType kind) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The kind is chosen before the screen is shown, so it comes up with the right title and its
    // item request already started.
    if (VipItemLayer* items = scene->getVipItemLayer()) items->changeViewFor(kind);
    scene->showVipItemLayer();
}

}  // namespace

// ---- VipDescScrollView

VipDescScrollView* VipDescScrollView::create(int level) {
    return engine::initAutoreleased(new (std::nothrow) VipDescScrollView(level));
}

VipDescScrollView::~VipDescScrollView() = default;

bool VipDescScrollView::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight() + kNoticeHeight + 150, 410);
    // The scrolled height starts with the two borders and grows by 32 per privilege, so 10
    // privileges add 320.
    actualHeight = topBorder + bottomBorder;
    float y = viewHeight - topBorder - bottomBorder;
    const std::shared_ptr<VipDesc> desc = VipDesc::getVipDesc(level);
    // Failing here makes create() return null for a level without a description; refreshView then
    // leaves the page without a privilege list.
    if (desc == nullptr) return false;
    for (const VipPrivilegeDescription& privilege : desc->getPrivilegeDescriptions()) {
        // The row's place is used up before the widget is loaded, so a row that fails to load
        // leaves a gap and the later rows keep their positions.
        y -= kRowHeight;
        actualHeight += kRowHeight;
        engine::Widget* row = nullptr;
        if (container != nullptr) addWidget(container, row, kRowLayout, engine::Vec2(90, y));
        if (row == nullptr) continue;
        rows.push_back(row);
        ui_set_text_with_arg_1(row, "Label_3", privilege.text, std::to_string(privilege.value));
        if (engine::Widget* label = ui_get_child_widget(row, "Label_3")) {
            // A highlight value of 1 or more gives the green text, anything lower the white one.
            label->setColor(privilege.highlight < 1 ? engine::Color3B(255, 255, 255) : engine::Color3B(70, 220, 150));
            label->setOpacity(255);
        }
    }
    // Called after the loop because only then does actualHeight include all the rows.
    resize();
    return true;
}

bool VipDescScrollView::onClick(engine::Touch* /*touch*/) { return false; }

// ---- VipInfoWidget

VipInfoWidget* VipInfoWidget::create(int level) {
    return engine::initAutoreleased(new (std::nothrow) VipInfoWidget(level));
}

VipInfoWidget::~VipInfoWidget() = default;

bool VipInfoWidget::init() {
    if (!UIWidget::init()) return false;
    topMargin = getUIResourceMenuHeight() + kNoticeHeight;
    // What remains between the menu with the notice and the bottom margin, less an inner margin at
    // both ends. With a visible height of 960 and a menu of 100, topMargin is 176 and the page
    // gets 960 - 176 - 210 - 100 = 474.
    height = engine::Director::getInstance().getVisibleSize().height - topMargin - kBottomMargin - 2 * kInnerMargin;
    return true;
}

// Counts from the player's total, not from the previous level: with 150 points and a level that
// asks for 400 the result is 250. A level already reached and a level without a description both
// give 0, so the result is never negative.
int VipInfoWidget::getNeedPoints(int points, int level) {
    const std::shared_ptr<VipDesc> desc = VipDesc::getVipDesc(level);
    if (desc == nullptr || points >= desc->getPoint()) return 0;
    return desc->getPoint() - points;
}

void VipInfoWidget::refreshView() {
    // Page events call this repeatedly for the same page; without the test each call would add
    // another layout and another scroll view.
    if (built) return;
    const std::shared_ptr<VipData> vip = vipData();
    const int current = vip != nullptr ? vip->getLevel() : 0;
    const int active = vip != nullptr ? vip->getActive() : 0;
    const auto visible = engine::Director::getInstance().getVisibleSize();
    // Centred across the screen: a visible width of 640 leaves (640 - 470) / 2 = 85 on each side.
    // Since height was derived from the same margins in init, the vertical position always works
    // out as 210 + 50 = 260.
    addWidget(this, page, kLayout,
              engine::Vec2((visible.width - kWidth) / 2, visible.height - topMargin - height - kInnerMargin));
    if (page != nullptr) {
        page->setLocalZOrder(2000);
        page->setEnabled(true);
        page->setTouchEnabled(true);
        // A drag on the page turns the pages; a tap goes on to the screen, whose onClick hands it to the page.
        page->setSwallowTouches(false);
        page->setContentSize(engine::Size(kWidth, height));
        game::ui::setImage(page, N::kBadge, ResourceController::getVipRankIcon(level));
        // Only the player's own level shows a state text and the current mark; the other pages
        // hide both, and higher levels show the lock instead.
        if (level == current) {
            game::ui::setText(page, N::kState, active != 0 ? "200420" : "200421");
            game::ui::setVisible(page, N::kCurrent, true);
        } else {
            game::ui::setVisible(page, N::kState, false);
            game::ui::setVisible(page, N::kCurrent, false);
        }
        game::ui::setVisible(page, N::kLock, level > current);
    }
    privileges = VipDescScrollView::create(level);
    if (privileges != nullptr) {
        privileges->setAnchorPoint(engine::Vec2(0, 0));
        privileges->setLocalZOrder(2000);
        privileges->setVisible(true);
        addChild(privileges);
        privileges->setTouchChainEnabled(true);
        privileges->onShow();
    }
    if (page != nullptr) {
        engine::Widget* activation = ui_get_child_widget(page, N::kActivation);
        engine::Widget* gain = ui_get_child_widget(page, N::kPoints);
        // The two offers exclude each other. For an inactive player at level 3, page 3 offers
        // activation, page 4 and above offer points, and pages 1 and 2 offer nothing.
        const bool offerActivation = level == current && active == 0;
        const bool offerPoints = level > current;
        if (activation != nullptr) activation->setVisible(offerActivation);
        if (gain != nullptr) gain->setVisible(offerPoints);
        if (offerActivation) {
            game::ui::setVisible(activation, N::kOfferButton, true);
            game::ui::setButtonText(activation, N::kOfferButton, "B100123");
        }
        if (offerPoints) {
            game::ui::setVisible(gain, N::kOfferButton, true);
            game::ui::setButtonText(gain, N::kOfferButton, "B100122");
            game::ui::setText(gain, N::kNeedCaption, "200418");
            // Without a VIP record the player counts as having 0 points, so the full requirement
            // of the level is shown.
            game::ui::setRawText(gain, N::kNeed, num_to_text(getNeedPoints(vip != nullptr ? vip->getPoints() : 0, level)));
        }
    }
    // Set whether or not the layout and the list could be created, so a failed build is not tried
    // again on the next page event.
    built = true;
}

bool VipInfoWidget::onClick(engine::Touch* touch) {
    if (page == nullptr) return false;
    // Both offer panels name their button alike, so the lookup has to start from the panel;
    // searching from the page could not tell the two offers apart.
    if (ui_child_button_is_clicked(ui_get_child_widget(page, N::kActivation), N::kOfferButton, touch)) {
        openVipItems(VipItemLayer::ACTIVATION);
        return true;
    }
    if (ui_child_button_is_clicked(ui_get_child_widget(page, N::kPoints), N::kOfferButton, touch)) {
        openVipItems(VipItemLayer::POINTS);
        return true;
    }
    return false;
}

// ---- VipInfoPageLayer

VipInfoPageLayer* VipInfoPageLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) VipInfoPageLayer());
}

VipInfoPageLayer::~VipInfoPageLayer() = default;

bool VipInfoPageLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("200100");
    const engine::Size size = getContentSize();
    addScreenBackground(this, background, "new/general_4_1", size);
    const std::shared_ptr<VipData> vip = vipData();
    // The record is needed below for the notice and the starting page, so init gives up here
    // before any page is made.
    if (vip == nullptr) return false;
    addWidget(this, notice, "new/vip_new_06_1",
              engine::Vec2(0, size.height - getUIResourceMenuHeight() - kNoticeHeight));
    if (notice != nullptr) {
        notice->setLocalZOrder(2000);
        game::ui::setText(notice, "Label_4", "200419");
        notice->setVisible(vip->getActive() == 0);
    }
    levelCount = VipDesc::getCount();
    pageView = engine::PageView::create();
    if (pageView != nullptr) {
        pageView->setAnchorPoint(engine::Vec2(0, 0));
        pageView->setLocalZOrder(500);
        pageView->addEventListener([this](engine::PageView*, engine::PageView::EventType) { onPageViewEvent(); });
        // The view is given height 0 and is narrower than its pages, so with clipping on their
        // content would be cut away.
        pageView->setClippingEnabled(false);
        addChild(pageView);
        for (int level = 1; level <= levelCount; ++level) {
            VipInfoWidget* widget = VipInfoWidget::create(level);
            engine::Layout* holder = engine::Layout::create();
            if (widget == nullptr || holder == nullptr) continue;
            // getPageWidget finds the widget in its holder by this tag; a page without it would
            // never be built or receive taps.
            widget->setTag(kPageTag);
            holder->setContentSize(engine::Size(size.width, 0));
            holder->addChild(widget);
            pageView->addPage(holder);
        }
        // The view takes 80% of the width while each holder spans all of it: at a width of 640
        // that is 512 against 640.
        pageView->setContentSize(engine::Size(0.8f * size.width, 0));
        pageView->setChildFocusCancelOffset(100);
    }
    addWidget(this, strip, "new/vip_new_08_1", engine::Vec2(size.width / 2, 150));
    if (strip != nullptr) {
        strip->setAnchorPoint(engine::Vec2(0.5f, 0));
        strip->setLocalZOrder(2000);
    }
    // Level 3 opens page index 2. This has to follow the creation of pages and strip, since the
    // scroll immediately builds pages and switches lights. A level of 0 or above levelCount has no
    // page of its own, so no scroll is made.
    if (vip->getLevel() >= 1 && vip->getLevel() <= levelCount) scrollToPage(vip->getLevel() - 1);
    return true;
}

void VipInfoPageLayer::scrollToPage(int page) {
    if (pageView == nullptr) return;
    pageView->scrollToPage(page);
    // The shown page is built at once, not only when the turn has settled.
    onPageViewEvent();
}

void VipInfoPageLayer::onPageViewEvent() {
    if (pageView == nullptr) return;
    const int page = static_cast<int>(pageView->getCurrentPageIndex());
    // Lights are numbered from 1 and pages from 0. At index 2, light 3 goes on and pages 2, 1 and
    // 3 are built, so a neighbour is ready before it is swiped in. At either end the missing
    // neighbour is skipped, because getPageWidget returns null for it.
    updateIndicators(page + 1);
    updatePageView(page);
    updatePageView(page - 1);
    updatePageView(page + 1);
}

VipInfoWidget* VipInfoPageLayer::getPageWidget(int page) const {
    if (pageView == nullptr || page < 0) return nullptr;
    engine::Layout* holder = pageView->getPage(static_cast<std::size_t>(page));
    // The cast gives null when the holder has no tagged child or one of another type, and callers
    // treat that like a page that does not exist.
    return holder != nullptr ? dynamic_cast<VipInfoWidget*>(holder->getChildByTag(kPageTag)) : nullptr;
}

void VipInfoPageLayer::updatePageView(int page) {
    if (VipInfoWidget* widget = getPageWidget(page)) widget->refreshView();
}

// Takes the light's number from 1 to kLights; any other value switches all of them off. A lamp
// missing from the strip is logged and the rest are still updated.
void VipInfoPageLayer::updateIndicators(int light) {
    for (int i = 1; i <= kLights; ++i) {
        const std::string name = "point_" + std::to_string(i) + "_light";
        engine::Widget* lamp = ui_get_child_widget(strip, name);
        if (lamp == nullptr) {
            engine::Log::assertion(kSource, __func__, __LINE__);
            continue;
        }
        lamp->setVisible(i == light);
    }
}

bool VipInfoPageLayer::onClick(engine::Touch* touch) {
    if (pageView == nullptr) return false;
    const int current = static_cast<int>(pageView->getCurrentPageIndex());
    // Only the current page is asked, so a tap landing on a neighbour's visible edge cannot
    // trigger that neighbour's offer.
    VipInfoWidget* widget = getPageWidget(current);
    return widget != nullptr && widget->onClick(touch);
}
