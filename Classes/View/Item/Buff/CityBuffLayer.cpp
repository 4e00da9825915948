/*
 * Builds the city buff screen from a header image, an explanation and a list of buffs.
 * CityBuffLayer::updateCityBuff loads the image sheet, and its callback creates the three parts
 * from the top down, adding up the height used in the static topHeight, which the list's init
 * reads as its top border. The list picks the buffs to show, turns them into rowInfos with
 * matching rowHeights, and the table reads both by index. A notice of changed buffs rebuilds the
 * rows, while the frame update only refreshes the progress of visible ones. A tap on a row opens
 * that buff's items through the item controller.
 */
#include "View/Item/Buff/CityBuffLayer.h"

#include <algorithm>
#include <new>
#include <string>

#include "Config/Effect/CityBuffDesc.h"
#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ItemController.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainScene.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kSheetImage = "plist/item-citybuff-0.pvr.ccz";
constexpr const char* kSheetList = "plist/item-citybuff-0.plist";

// The player's kingdom title for the buff, with its war; false when he holds none.
bool heldTitle(const std::shared_ptr<CityBuffDesc>& desc, std::shared_ptr<KingdomWarData>* war,
               KingdomTitle* title) {
    GameUser* user = GameUser::getInstance();
    WorldDataManager* world = WorldDataManager::getInstance();
    if (desc == nullptr || world == nullptr) return false;
    std::shared_ptr<KingdomWarData> data = world->getKingdomWarData(user->getWorldServerId());
    if (data == nullptr) return false;
    const KingdomWarData::TitleMap titles = data->getTitles();
    const auto found = titles.find(desc->getTitle());
    // A title that is vacant or held by another player counts as none.
    if (found == titles.end() || found->second == nullptr || found->second->uid != user->getId()) return false;
    // The outputs are written only on success, and either may be null when the caller just wants
    // the answer.
    if (war != nullptr) *war = data;
    if (title != nullptr) *title = *found->second;
    return true;
}

}  // namespace

// Height taken from the top of the view so far. The list copies it once in its init, so the image
// and the tip must be laid out before the list is created.
float CityBuffLayer::topHeight = 0;

// ---- list

CityBuffTableViewLayer* CityBuffTableViewLayer::create() {
    auto* layer = new (std::nothrow) CityBuffTableViewLayer();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    // The layer is not yet autoreleased here, so a failed init is cleaned up by hand; deleting
    // null does nothing.
    delete layer;
    return nullptr;
}

CityBuffTableViewLayer::~CityBuffTableViewLayer() {
    // The observer from init captures this and must not outlive the list.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool CityBuffTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onCityBuffDataUpdated(object); }, notice::kUiCityBuffListUpdated);
    topBorder = CityBuffLayer::topHeight;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = 74;
    initTableView();
    // Without this the engine would not call update, and the progress shown in the rows would
    // stand still.
    scheduleUpdate();
    return true;
}

void CityBuffTableViewLayer::updateCityBuff() { showItems(); }

void CityBuffTableViewLayer::onCityBuffDataUpdated(const engine::Notice&) { showItems(); }

std::shared_ptr<CityBuffData> CityBuffTableViewLayer::getCityBuffData(const std::shared_ptr<CityBuffDesc>& desc) {
    EffectDataManager* effects = EffectDataManager::getInstance();
    if (desc == nullptr || effects == nullptr) return nullptr;
    const int64_t now = GameUser::correctedNow();
    // The first status still running wins, in the order of the description's ids. One whose end
    // time equals now is already over.
    for (int status : desc->getStatusIds()) {
        std::shared_ptr<CityBuffData> data = effects->getCityBuffDataByType(status);
        if (data != nullptr && now < data->getEndTime()) return data;
    }
    return nullptr;
}

bool CityBuffTableViewLayer::canShowCityBuffItem(const std::shared_ptr<CityBuffDesc>& desc) {
    if (desc == nullptr) return false;
    // The show value picks the condition: 0 needs nothing, 1 a running effect, 2 at least one
    // owned item of the buff, and the title value a title held by the player. An unknown value
    // hides the buff.
    switch (desc->getShow()) {
        case 0:
            return true;
        case 1:
            return getCityBuffData(desc) != nullptr;
        case 2:
            return std::any_of(desc->getItemIds().begin(), desc->getItemIds().end(), [](int id) {
                const std::shared_ptr<Item> item = GameUser::getInstance()->getItem(id);
                return item != nullptr && item->getCount() > 0;
            });
        case kKingdomTitleShow:
            return heldTitle(desc, nullptr, nullptr);
        default:
            return false;
    }
}

void CityBuffTableViewLayer::showItems() {
    std::vector<std::shared_ptr<CityBuffDesc>> shown;
    const CityBuffDescMap all = CityBuffDesc::getCityBuffDescs();
    for (const auto& [id, desc] : all) {
        if (canShowCityBuffItem(desc)) shown.push_back(desc);
    }
    // Buffs with the same order value keep the order of the table walk. The filter above has
    // dropped null descriptions, so the comparison may dereference both sides.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a->getOrder() < b->getOrder(); });
    rowInfos.clear();
    for (const std::shared_ptr<CityBuffDesc>& desc : shown) {
        // Title buffs take their times from the kingdom war, all others from the effect data.
        if (desc->getShow() != kKingdomTitleShow) {
            const std::shared_ptr<CityBuffData> running = getCityBuffData(desc);
            // An idle buff gets the shorter record, without times or status.
            if (running != nullptr) {
                rowInfos.emplace_back(desc->getId(), desc->getIcon(), desc->getName(), desc->getDescription(),
                                      running->getStartTime(), running->getEndTime(), desc->getShow(),
                                      running->getStatus());
            } else {
                rowInfos.emplace_back(desc->getId(), desc->getIcon(), desc->getName(), desc->getDescription(),
                                      desc->getShow());
            }
            continue;
        }
        std::shared_ptr<KingdomWarData> war;
        KingdomTitle title;
        // The filter only learned that a title is held, so it is fetched again here, this time
        // with its war and details.
        if (!heldTitle(desc, &war, &title)) continue;
        WorldConfigManager* configs = WorldConfigManager::getInstance();
        const std::shared_ptr<KingdomWarTitleDesc> titleDesc =
            configs != nullptr ? configs->getKingdomWarTitleDesc(title.kingdomTitle) : nullptr;
        if (titleDesc == nullptr) continue;
        // A title without a time of its own counts from the war's start: a datetime of 0 gives
        // war->getStartTime(). Either way the span ends when the next war starts.
        const int64_t start = title.datetime > 0 ? title.datetime : war->getStartTime();
        rowInfos.emplace_back(desc->getId(), titleDesc->getIcon(), titleDesc->getName(), titleDesc->getDescription(),
                              start, war->getNextStartTime(), kKingdomTitleShow, 0);
    }
    rowHeights.clear();
    // Row height depends on the content, so one row that is never put on screen is filled with
    // each record in turn and measured.
    CityBuffItemWidget* scratch = CityBuffItemWidget::create();
    // The extra reference keeps the row alive through the loop whatever the autorelease pool does;
    // the release below gives it back.
    if (scratch != nullptr) scratch->retain();
    for (const CityBuffItemWidget::ItemInfo& info : rowInfos) {
        if (scratch == nullptr) {
            // If the measuring row could not be made, each record gets the default of 74, so that
            // heights and records still match one to one.
            rowHeights.push_back(cellHeight);
            continue;
        }
        scratch->updateItem(info);
        rowHeights.push_back(scratch->getContentSize().height);
    }
    if (scratch != nullptr) scratch->release();
    // The table asks for counts and sizes by index, so it is reset only after both vectors are
    // complete.
    resetTableView();
}

ssize_t CityBuffTableViewLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(rowInfos.size());
}

engine::Size CityBuffTableViewLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    // An index outside the list gets the default size instead of reading past the end.
    if (idx < 0 || static_cast<std::size_t>(idx) >= rowHeights.size()) return engine::Size(cellWidth, cellHeight);
    return engine::Size(cellWidth, rowHeights[idx]);
}

engine::Widget* CityBuffTableViewLayer::createItem(int32_t) { return CityBuffItemWidget::create(); }

engine::TableCell* CityBuffTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    CityBuffItemWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, rowInfos.size(), &row);
    if (row != nullptr) {
        row->setVisible(true);
        updateCityBuffItem(row, rowInfos[idx]);
    }
    return cell;
}

void CityBuffTableViewLayer::updateCityBuffItem(CityBuffItemWidget* row, const CityBuffItemWidget::ItemInfo& info) {
    if (row != nullptr) row->updateItem(info);
}

void CityBuffTableViewLayer::updateItems() {
    for (const auto& [index, widget] : visibleItems) {
        // Only the progress changes here; names, icons and heights wait for showItems.
        if (auto* row = dynamic_cast<CityBuffItemWidget*>(widget)) row->updateProgress();
    }
}

void CityBuffTableViewLayer::update(float) {
    if (!isVisible()) return;
    // Refreshes on counts 0, 10, 20 and so on, about six times a second at 60 frames. A hidden
    // list returns earlier and does not count.
    if (frameCounter++ % 10 == 0) updateItems();
}

bool CityBuffTableViewLayer::onClick(engine::Touch* touch) {
    for (const auto& [index, widget] : visibleItems) {
        auto* row = dynamic_cast<CityBuffItemWidget*>(widget);
        if (row == nullptr || !ui_is_clicked(row, touch)) continue;
        const std::shared_ptr<CityBuffDesc> desc = CityBuffDesc::getCityBuffDesc(row->getCityBuffDescId());
        if (desc == nullptr) continue;
        // A title is not gained through items, so its row takes the tap but opens nothing.
        if (desc->getShow() == kKingdomTitleShow) return true;
        // This row lets the tap through: the loop goes on, and if no other row is hit the method
        // returns false.
        if (desc->getId() == CityBuffItemWidget::kNoArrowBuffId) continue;
        if (ItemController* items = ItemController::getInstance()) items->openCityBuffItemListLayer(desc);
        // The tap counts as handled even when there is no item controller to open the screen.
        return true;
    }
    return false;
}

// ---- screen

CityBuffLayer* CityBuffLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) CityBuffLayer());
}

CityBuffLayer::~CityBuffLayer() = default;

bool CityBuffLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("200000");
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    return true;
}

// Taps on rows are handled by the list, which has its own place in the touch chain.
bool CityBuffLayer::onClick(engine::Touch* /*touch*/) { return false; }

MainScene* CityBuffLayer::getMainScene() const {
    auto* scene = dynamic_cast<MainScene*>(getParent());
    // The layer is expected to sit directly under the main scene; under any other parent this logs
    // and returns null.
    if (scene == nullptr) ENGINE_ASSERT_LOG();
    return scene;
}

void CityBuffLayer::updateCityBuff() {
    // A loader that exists means the load was already asked for, so repeated calls do nothing;
    // later changes reach the list through its notice.
    if (sheetLoader) return;
    sheetLoader =
        std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList, [this](engine::Texture*) { loadingResourceFinished(); });
}

void CityBuffLayer::loadingResourceFinished() {
    // The order matters: the image sets topHeight, the tip adds to it, and the list takes over the
    // sum.
    initImageWidget();
    initTipWidget();
    initListLayer();
    if (listLayer != nullptr) listLayer->updateCityBuff();
}

void CityBuffLayer::initImageWidget() {
    if (imageWidget != nullptr) return;
    imageWidget = game::ui::createWidget(this, kImageLayout, getUIResourceMenuHeight());
    // Assigned rather than added, so a height left by an earlier screen is dropped. Without the
    // image, the menu height alone remains.
    topHeight = getUIResourceMenuHeight() + (imageWidget != nullptr ? imageWidget->getContentSize().height : 0);
    if (imageWidget != nullptr) imageWidget->setLocalZOrder(500);
}

void CityBuffLayer::initTipWidget() {
    if (tipWidget != nullptr) return;
    tipWidget = game::ui::createWidget(this, kTipLayout, topHeight);
    if (tipWidget == nullptr) return;
    tipWidget->setLocalZOrder(500);
    const float height = tipWidget->getContentSize().height;
    float growth = 0;
    if (engine::Text* label = ui_get_child_text(tipWidget, "Label_3")) {
        const float before = label->getContentSize().height;
        game::ui::setMultiLineText(label, "200001", false, false);
        // A text shorter than the label's layout height gives 0, so the tip keeps at least its
        // designed height.
        growth = std::max(0.0f, label->getContentSize().height - before);
    }
    tipWidget->setContentSize(engine::Size(tipWidget->getContentSize().width, height + growth));
    // With topHeight at 300, a tip 60 high and a label growing from 20 to 50, the growth is 30 and
    // topHeight becomes 390; the tip is then placed 390 below the top of the view.
    topHeight += height + growth;
    tipWidget->setPosition(engine::Vec2(0, visibleSize.height - topHeight));
}

void CityBuffLayer::initListLayer() {
    if (listLayer != nullptr) return;
    listLayer = CityBuffTableViewLayer::create();
    if (listLayer == nullptr) return;
    listLayer->setAnchorPoint(engine::Vec2(0, 0));
    listLayer->setContentSize(engine::Size(visibleSize.width, visibleSize.height - topHeight));
    listLayer->setLocalZOrder(520);
    listLayer->setTouchChainPriority(520);
    listLayer->setVisible(true);
    listLayer->setTouchChainEnabled(true);
    addChild(listLayer);
    // The list joins the touch chain as well as the scene tree, so that taps reach its own
    // onClick.
    addTouchChainNode(listLayer);
    listLayer->setVisible(true);
    listLayer->onShow();
}
