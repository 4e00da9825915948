/*
 * Shows the VIP items of one kind, with a progress panel above them for the points kind.
 * changeViewFor sets the kind and requests the item list, while the image sheet started in init
 * loads independently. Both arrivals end in doUpdateItemsView, which does nothing until the sheet
 * is loaded and the wait is over, so their order does not matter. It then lays the screen out from
 * the top down and hands the item list a filter built on shownItem.
 */
#include "View/Vip/VipItemLayer.h"

#include <new>

#include "Config/Item/ItemDesc.h"
#include "Config/Vip/VipDesc.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/VipController.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/User/VipData.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/ItemListWait.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "2d/ColorLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

using N = VipItemLayer::Names;
constexpr int kPointsViewType = 4;
constexpr int kActivationViewType = 6;
constexpr int kStrongholdType = 100000;

struct KindTexts {
    const char* title;
    const char* notice;
};
// Indexed by kind in changeViewFor: the points texts come first, the activation texts second.
constexpr KindTexts kKinds[] = {{"B100122", "200201"}, {"B100123", "200301"}};

std::string vipLevelText(int level) { return "VIP" + std::to_string(level); }

}  // namespace

std::pair<bool, ItemWidget::ButtonMode> VipItemLayer::shownItem(const std::shared_ptr<ItemDesc>& desc,
                                                                VipItemType kind, int strongholdLevel) {
    if (desc == nullptr) return {false, ItemWidget::ButtonMode::None};
    const int viewType = static_cast<int>(desc->getViewType());
    if ((kind == POINTS && viewType != kPointsViewType) || (kind == ACTIVATION && viewType != kActivationViewType)) {
        return {false, ItemWidget::ButtonMode::None};
    }
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Item> held = user != nullptr ? user->getItem(desc->getId()) : nullptr;
    // Tested before the sale level, so an item the player holds stays usable even if it could not
    // be bought. With a stronghold at level 10, an item of sale level 12 is listed with the use
    // button when held and left out when not.
    if (held != nullptr && held->getCount() > 0) return {true, ItemWidget::ButtonMode::Use};
    if (desc->getSaleLevel() > strongholdLevel) return {false, ItemWidget::ButtonMode::None};
    return {true, ItemWidget::ButtonMode::BuyAndUse};
}

VipItemLayer* VipItemLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) VipItemLayer());
}

VipItemLayer::~VipItemLayer() {
    // The observer's callback captures a bare this, so the registration must not outlive the
    // layer.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    sheetLoader.reset();
}

bool VipItemLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    item_list_wait::observeItemList(this, [this](const engine::Notice& o) { onItemListUpdated(o); });
    // A refused item list ends the wait, so the screen never stays dimmed.
    item_list_wait::endWithDimming(wait, dim);
    addUIMenu("B100019");
    const engine::Size size = getContentSize();
    addScreenBackground(this, background, "new/general_4_1", size);
    addPoolWidget(this, &pool, pointsPanel, "new/vip_new_10_1", engine::Vec2(0, 0));
    // Hidden until an update for the points kind has values and a position for it.
    if (pointsPanel != nullptr) pointsPanel->setVisible(false);
    addPoolWidget(this, &pool, notice, "new/vip_new_06_1",
                  engine::Vec2(0, size.height - getUIResourceMenuHeight() - kNoticeHeight));
    if (notice != nullptr) game::ui::setRawText(notice, N::kNotice, "");
    sheetLoader = std::make_shared<AsyncImageLoader>(
        "plist/item-citybuff-0.pvr.ccz", "plist/item-citybuff-0.plist",
        [this](engine::Texture* texture) { loadingResourceFinished(texture); });
    dim = screen_parts::addMask(this, engine::Size(size.width, size.height));
    return true;
}

void VipItemLayer::changeViewFor(VipItemType newKind) {
    kind = newKind;
    const KindTexts& texts = kKinds[kind == ACTIVATION ? 1 : 0];
    setUIMenu(texts.title);
    if (notice != nullptr) game::ui::setText(notice, N::kNotice, texts.notice);
    // A second request is not sent while one is pending. The update reads kind only when the
    // answer arrives, so switching from points to activation during the wait still lists the
    // activation items.
    if (wait.isWaiting()) return;
    if (dim != nullptr) dim->setVisible(true);
    wait.start(this, [] {
        if (UserManager* user = UserManager::getInstance()) user->doGetItemList(-1);
    });
}

void VipItemLayer::endWait() {
    if (dim != nullptr) dim->setVisible(false);
}

void VipItemLayer::onItemListUpdated(const engine::Notice& /*sender*/) {
    // The wait must be closed before the update, which returns at once while isWaiting() holds.
    wait.answered();
    endWait();
    doUpdateItemsView();
}

void VipItemLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    // Remembered because the sheet may arrive before the item list; the update made here then does
    // nothing and the later answer draws the screen.
    sheetLoaded = true;
    doUpdateItemsView();
}

void VipItemLayer::doUpdateItemsView() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<VipData> vip = user != nullptr ? user->getVipData() : nullptr;
    if (!sheetLoaded || wait.isWaiting() || vip == nullptr) return;
    MainScene* scene = mainScene();
    if (kind == POINTS && vip->getPromotion() > 0) {
        if (scene != nullptr) scene->closeVipItemLayer();
        // Returns straight after the close request, so no more of this layer is touched once the
        // scene has been told to close it.
        return;
    }
    const float height = getContentSize().height;
    // top sums the space taken above the list, while y is the height from the bottom at which the
    // next strip sits. With a height of 960 and a menu of 100, the points kind ends at top 321 and
    // y 639, the activation kind at top 176 and y 784.
    float top = static_cast<float>(static_cast<int>(getUIResourceMenuHeight()));
    float y = height - getUIResourceMenuHeight();
    if (kind == POINTS) {
        top += kPanelHeight;
        y -= kPanelHeight;
        if (pointsPanel != nullptr) {
            pointsPanel->setVisible(true);
            pointsPanel->setPositionY(y);
        }
        const int level = vip->getLevel();
        const int max = VipController::getMaxLevel();
        // The bar spans the current level and the next. The highest level has no next one, so it
        // shows the last step instead: with a maximum of 10, level 4 gives 4 and 5, level 10 gives
        // 9 and 10.
        const int left = level != max ? level : max - 1;
        const int right = level != max ? level + 1 : max;
        const std::shared_ptr<VipDesc> leftDesc = VipDesc::getVipDesc(left);
        const std::shared_ptr<VipDesc> rightDesc = VipDesc::getVipDesc(right);
        if (leftDesc == nullptr || rightDesc == nullptr) return;
        const int pl = leftDesc->getPoint();
        const int pr = rightDesc->getPoint();
        // Capped at the right-hand requirement, so neither the number shown nor the bar runs past
        // the end of the step.
        const int points = std::min(vip->getPoints(), pr);
        game::ui::setRawText(pointsPanel, N::kLeftLevel, vipLevelText(left));
        game::ui::setRawText(pointsPanel, N::kRightLevel, vipLevelText(right));
        game::ui::setRawText(pointsPanel, N::kLeftPoints, "(" + toThousandSeparatorString(pl) + ")");
        game::ui::setRawText(pointsPanel, N::kRightPoints, "(" + toThousandSeparatorString(pr) + ")");
        game::ui::setRawText(pointsPanel, N::kPoints, toThousandSeparatorString(points));
        if (auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(pointsPanel, N::kBar))) {
            // With 200 points on the left, 500 on the right and 350 held, the bar stands at 150 /
            // 300 = 50%. Equal requirements would divide by zero and count as full.
            bar->setPercent(pr != pl ? static_cast<float>(static_cast<double>(points - pl) / (pr - pl) * 100.0) : 100.0f);
        }
    } else if (pointsPanel != nullptr) {
        pointsPanel->setVisible(false);
    }
    top += kNoticeHeight;
    y -= kNoticeHeight;
    if (notice != nullptr) notice->setPositionY(y);
    const std::shared_ptr<Building> stronghold = Building::getHighestLevelBuilding(kStrongholdType);
    // The filter needs the stronghold's level, so without one the list is neither made nor
    // updated.
    if (stronghold == nullptr) return;
    listTop = top;
    // The list is made once and kept; later updates only give it a new size and filter.
    if (itemList == nullptr) {
        itemList = ItemTableViewLayer::create();
        if (itemList == nullptr) {
            ENGINE_ASSERT_LOG();
            return;
        }
        itemList->setLocalZOrder(420);
        itemList->setTouchChainPriority(420);
        itemList->setFavoriteEnabled(false);
        addChild(itemList);
        addTouchChainNode(itemList);
        screen_parts::showList(itemList, true);
    }
    itemList->setAnchorPoint(engine::Vec2(0, 0));
    itemList->setPosition(engine::Vec2(0, 0));
    // The list fills what is left below the strips, so switching to activation makes it 145
    // taller.
    itemList->setContentSize(engine::Size(getContentSize().width, height - top));
    const VipItemType shownKind = kind;
    const int strongholdLevel = stronghold->getLevel();
    itemList->updatePredicateItems(
        [shownKind, strongholdLevel](const std::shared_ptr<ItemDesc>& desc) {
            return shownItem(desc, shownKind, strongholdLevel);
        },
        static_cast<int>(top));
}

bool VipItemLayer::onClick(engine::Touch* /*touch*/) { return false; }
