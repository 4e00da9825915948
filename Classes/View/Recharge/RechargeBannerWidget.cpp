/*
 * Builds a strip of pages, one per rich pack, and slides the strips of several banners in step.
 * updateBanner makes the pages and starts a repeating timer; the oldest live banner's timer posts
 * the step event, whose single observer runs stepAll. That slides each banner and then moves the
 * shared index on, so during a step the index names the page being left. init enters a banner in
 * the live list, and onExit or the destructor takes it out.
 */
#include "View/Recharge/RechargeBannerWidget.h"

#include <algorithm>
#include <memory>
#include <new>

#include "2d/Call.h"
#include "2d/Delay.h"
#include "2d/Label.h"
#include "2d/MoveBy.h"
#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Controller/RechargeController.h"
#include "Controller/WindowController.h"
#include "Data/Recharge/GiftBagData.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Recharge/RechargeRichBagWindow.h"
#include "View/Recharge/RechargeShared.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/ProcessInstance.h"
#include "core/NotificationCenter.h"

namespace {

// The page every banner shows; from the start again when the engine starts afresh.
struct SharedPage {
    int index = 0;
};

int& sharedIndex() { return engine::process_instance::once<SharedPage>([] { return new SharedPage(); })->index; }

// The banners between init and leaving the stage, oldest first.
std::vector<RechargeBannerWidget*>& liveBanners() {
    // Never destroyed: screens leave it from their destructors, at the exit too.
    static auto* const banners = new std::vector<RechargeBannerWidget*>();
    return *banners;
}

// The key of the one observer that steps every banner.
int stepObserverKey = 0;

// The stable sort leaves packs of the same group in the order getGiftBagDatas lists them. Without
// a data manager the list is empty, and so no banner can be shown.
std::vector<std::shared_ptr<GiftBagData>> richPacks() {
    std::vector<std::shared_ptr<GiftBagData>> packs;
    RechargeDataManager* data = RechargeDataManager::getInstance();
    if (data == nullptr) return packs;
    for (const auto& [id, pack] : data->getGiftBagDatas()) {
        if (pack != nullptr && pack->getType() == 2) packs.push_back(pack);
    }
    std::stable_sort(packs.begin(), packs.end(),
                     [](const auto& a, const auto& b) { return a->getGroup() < b->getGroup(); });
    return packs;
}

}  // namespace

bool RechargeBannerWidget::canShowBanner() {
    if (richPacks().empty()) return false;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    return fitsScreen(visible.width, visible.height);
}

// The width is tested first, which also keeps zero out of the division. A screen of 640 by 960
// gives exactly 1.5 and passes; 768 by 1024 gives about 1.33 and fails.
bool RechargeBannerWidget::fitsScreen(float width, float height) { return width > 0 && height / width >= 1.5f; }

float RechargeBannerWidget::getBannerHeight() { return canShowBanner() ? kHeight : 0; }

RechargeBannerWidget* RechargeBannerWidget::addBanner(engine::Node* host) {
    RechargeBannerWidget* banner = create();
    // Without a host the banner is returned unfilled and unattached.
    if (banner == nullptr || host == nullptr) return banner;
    banner->updateBanner();
    banner->setLocalZOrder(500);
    banner->setAnchorPoint(engine::Vec2(0, 0));
    const float visibleHeight = engine::Director::getInstance().getVisibleSize().height;
    // The anchor is the lower left corner, so the banner's own height is taken off as well: 1136
    // visible, a bar of 80 and a height of 110 put it at 946.
    banner->setPosition(engine::Vec2(0, visibleHeight - getUIResourceMenuHeight() - getBannerHeight()));
    host->addChild(banner);
    return banner;
}

RechargeBannerWidget* RechargeBannerWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeBannerWidget());
}

RechargeBannerWidget::~RechargeBannerWidget() { stopObserving(); }

bool RechargeBannerWidget::init() {
    if (!UIWidget::init()) return false;
    // Once for all banners; a second add is ignored, and an engine reset
    // that dropped it is mended by the next banner.
    if (!engine::NotificationCenter::isInstanceGone()) {
        // The handler captures no banner, so it stays valid when the one that registered it leaves
        // before the others.
        engine::NotificationCenter::getInstance().addObserver(
            &stepObserverKey, [](const engine::Notice&) { stepAll(); }, kStepEvent);
    }
    liveBanners().push_back(this);
    return true;
}

void RechargeBannerWidget::onExit() {
    stopObserving();
    // Drops only the raw pointers and removes no page from the tree; with the list empty, sliding
    // and tap handling find nothing to work on.
    pages.clear();
    UIWidget::onExit();
}

// Runs from both onExit and the destructor. The second call finds no entry and returns before
// reaching the observer, which serves all banners and therefore goes only with the last one.
void RechargeBannerWidget::stopObserving() {
    std::vector<RechargeBannerWidget*>& banners = liveBanners();
    const auto found = std::find(banners.begin(), banners.end(), this);
    if (found == banners.end()) return;
    banners.erase(found);
    if (banners.empty() && !engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(&stepObserverKey, kStepEvent);
    }
}

void RechargeBannerWidget::stepAll() {
    // A copy: a step may not add or drop banners, but stay safe if it does.
    const std::vector<RechargeBannerWidget*> banners = liveBanners();
    // The count comes from the first banner that has pages; when none has, the index stays as it
    // is. With three pages it runs 0, 1, 2, 0. It may advance only after the loop, since each
    // banner reads it as the page to slide away from.
    int pageCount = 0;
    for (RechargeBannerWidget* banner : banners) {
        banner->onRechargeBannerUpdate(nullptr);
        if (pageCount == 0) pageCount = static_cast<int>(banner->pages.size());
    }
    if (pageCount == 0) return;
    int& index = sharedIndex();
    ++index;
    if (index >= pageCount) index = 0;
}

// Clamping is needed because the index wraps by one banner's page count while another may have
// fewer pages: at index 3, a banner of two pages shows page 1.
int RechargeBannerWidget::currentPage(int pageCount) {
    if (pageCount <= 0) return 0;
    return std::max(0, std::min(sharedIndex(), pageCount - 1));
}

int RechargeBannerWidget::getSharedIndex() { return sharedIndex(); }

void RechargeBannerWidget::updateBanner() {
    // With pages in place, another pass would add a second set of them and a second timer.
    if (!pages.empty()) return;
    for (const std::shared_ptr<GiftBagData>& pack : richPacks()) {
        engine::Widget* page = game::ui::createWidget(this, kPageLayout, engine::Vec2(0, 0));
        if (page == nullptr) continue;
        setContentSize(page->getContentSize());
        pages.push_back(page);
        // The tag carries the pack id to onClick. A page's place in the list could not serve for
        // that, as packs whose page cannot be made are skipped.
        page->setTag(pack->getId());
        ImageDownloaderNode::downloadImage(page, "Image_bg", pack->getAdBg().empty() ? "bg_exchange_ad_6" : pack->getAdBg(),
                                           "bg_exchange_ad_6");
        ImageDownloaderNode::downloadImage(page, "Image_icon",
                                           pack->getAdIcon().empty() ? "bg_exchange_ad_icon1" : pack->getAdIcon(),
                                           "bg_exchange_ad_icon1");
        game::ui::setText(page, "Label_left", "205700");
        game::ui::setText(page, "Label_right", "205701", {recharge_shared::timeLeft(*pack)});
        LanguageDownloaderNode::setText(page, "Label_text", pack->getName(), pack->getName(), true);
        if (engine::Widget* panel = ui_get_child_widget(page, "Panel_text")) {
            engine::BitmapFontLabel* gems = recharge_shared::addNumberLabel(panel, engine::Vec2(0, 20));
            if (gems != nullptr) gems->setFontSize(30);
            recharge_shared::setNumber(gems, pack->getDiamond());
        }
        game::ui::setText(page, "Label_buy", "B100280");
        game::ui::setRawText(page, "Label_number", recharge_shared::localPrice(*pack));
    }
    updateBannerPosition();
    // Each filled banner runs this timer, though only the front one posts. When that one leaves,
    // the next in line takes over without anything being restarted.
    auto* step = engine::Call::create([this] {
        // The oldest banner on stage drives every banner's step.
        const std::vector<RechargeBannerWidget*>& banners = liveBanners();
        if (!banners.empty() && banners.front() == this) {
            engine::NotificationCenter::getInstance().postNotification(kStepEvent, nullptr);
        }
    });
    // The closing delay matches the slide's length, so a slide gets its 0.5 s before the next 5 s
    // rest begins.
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Delay::create(kStepDelay), step, engine::Delay::create(kSlideSeconds))));
}

void RechargeBannerWidget::updateBannerPosition() {
    if (pages.empty()) return;
    const int count = static_cast<int>(pages.size());
    const int current = currentPage(count);
    for (int i = 0; i < count; ++i) {
        engine::Widget* page = pages[i];
        const float width = page->getContentSize().width;
        // Pages before the current one wait a width to the left, later ones a width to the right.
        // With four pages and page 1 current, page 0 is on the left, pages 2 and 3 on the right.
        const float x = i == current ? 0 : (i > current ? width : -width);
        page->setPositionX(x);
    }
    // From the last page the strip wraps to page 0, which the loop has put on the left; it has to
    // wait on the right to slide in behind. Testing for current above 0 keeps a lone page in view.
    if (current > 0 && current == count - 1) pages[0]->setPositionX(pages[0]->getContentSize().width);
}

void RechargeBannerWidget::onRechargeBannerUpdate(const engine::Notice& /*object*/) {
    if (pages.empty()) return;
    // MoveBy is relative, so the pages are first put at their exact rest positions; otherwise
    // leftovers of an earlier slide would add up. At a width of 640 the current page then goes
    // from 0 to -640 and the next from 640 to 0.
    updateBannerPosition();
    const int count = static_cast<int>(pages.size());
    // A single page would be both current and next, and would be moved out of view twice over.
    if (count < 2) return;
    const int current = currentPage(count);
    const int next = current + 1 < count ? current + 1 : 0;
    for (int i : {current, next}) {
        engine::Widget* page = pages[i];
        page->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(-page->getContentSize().width, 0)));
    }
}

bool RechargeBannerWidget::onClick(engine::Touch* touch) {
    for (engine::Widget* page : pages) {
        if (!ui_child_button_is_clicked(page, "Button_a", touch)) continue;
        // From here on the tap counts as handled, whether or not a window opens; false means that
        // no page's button was hit.
        const int giftBagId = page->getTag();
        // A pack gone since the banner was filled opens nothing.
        if (recharge_shared::pack(giftBagId) == nullptr) return true;
        if (LogController* log = LogController::getInstance()) {
            log->logRecharge(static_cast<LogController::RechargeSource>(kRechargeSource), giftBagId);
        }
        RechargeRichBagWindow* window = RechargeRichBagWindow::create();
        if (window == nullptr) return true;
        window->updateBagWindowImmediately(giftBagId);
        // Captures nothing of the banner, so buying still works if the window outlives it.
        window->onBuyClicked = [](int id) {
            if (RechargeController* recharge = RechargeController::getInstance()) recharge->buyProduct(id);
        };
        if (WindowController* windows = WindowController::getInstance()) windows->showWindowInMiddle(window);
        // Anchor and position are set after the show call, so they prevail over any placing done
        // there.
        window->setAnchorPoint(engine::Vec2(0, 0));
        window->setPosition(engine::Vec2(0, 0));
        window->setAutoHide(false);
        return true;
    }
    return false;
}
