/*
 * Turns a reward or a gift bag into display lines and shows them in a scrolling table. The static
 * functions build the lines, and updateBagItems() stores them and reloads the table, which asks
 * back for the count, sizes and cells. createItem() and the cell size are virtual, so a subclass
 * can change the look of a line and keep the filling in updateItem(). The type stored in a line
 * decides which icon widget and which form of name it gets.
 */
#include <new>

#include "View/Recharge/RechargeBagItemsWidget.h"

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/Widget.h"
#include "View/Widget/LineTable.h"
#include "ui/TableCell.h"

namespace {

constexpr const char* kPlaceholder = "icon_material_0000";

// Stored as a plain int in ItemInfo::type when the lines are built and compared again in
// updateItem(), so a new kind needs a branch there as well, or its icon is never set.
enum Kind { kResource = 0, kItem = 1, kMaterial = 2, kGem = 3, kEquipment = 4, kAllianceGift = 5 };

void append(std::vector<RechargeBagItemsWidget::ItemInfo>& lines, int type, std::string icon, std::string name,
            int count, int quality) {
    // Drops a line without a positive count, so callers need not test amounts themselves.
    if (count <= 0) return;
    lines.push_back({type, std::move(icon), std::move(name), count, quality});
}

}  // namespace

std::vector<RechargeBagItemsWidget::ItemInfo> RechargeBagItemsWidget::getItemInfosByReward(
    const std::shared_ptr<RewardContent>& reward) {
    std::vector<ItemInfo> lines;
    if (reward == nullptr) return lines;
    for (const RewardContent::ItemInfo& item : reward->getItemInfos()) {
        const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(item.id);
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(item.id);
        // An item needs both its description and its configuration to give a line here. If para1
        // is the id of an equipment, the line is shown as equipment, with para2 as its quality.
        if (desc != nullptr && config != nullptr) {
            if (EquipmentConfig::getEquipmentConfig(config->getPara1()) != nullptr) {
                append(lines, kEquipment, desc->getIcon(), desc->getName(), item.nums, config->getPara2());
            } else {
                append(lines, kItem, desc->getIcon(), desc->getName(), item.nums, 0);
            }
        }
        // This test and the gem test below are not alternatives to the item test: an id known to
        // more than one table gives a line for each.
        if (const std::shared_ptr<MaterialDesc> material = MaterialDesc::getMaterialDesc(item.id)) {
            append(lines, kMaterial, material->getIcon(), material->getName(), item.nums, material->getColor());
        }
        if (const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(item.id)) {
            append(lines, kGem, gem->getIcon(), gem->getName(), item.nums, gem->getColor());
        }
    }
    // The order matters: the names are text keys counted up from 900400 in step with this array,
    // so stone is 900400 and gold 900404.
    const std::pair<double, const char*> resources[] = {{reward->getStone(), "stone_icon"},
                                                        {reward->getWood(), "wood_icon"},
                                                        {reward->getIron(), "iron_icon"},
                                                        {reward->getFood(), "food_icon"},
                                                        {reward->getGold(), "silver_icon"}};
    int key = 900400;
    for (const auto& [amount, icon] : resources) {
        // A fraction of a unit is nothing to show; huge values saturate.
        const double whole = amount >= 2147483647.0 ? 2147483647.0 : amount;
        // The key is raised even for an amount that append() drops, so without wood, iron still
        // gets 900402. An amount of 0.7 becomes 0 and is dropped, 1500.9 becomes 1500, and 3e9
        // becomes 2147483647. NaN fails the comparison and counts as 0.
        append(lines, kResource, icon, std::to_string(key++), whole >= 1 ? static_cast<int>(whole) : 0, 0);
    }
    return lines;
}

std::vector<RechargeBagItemsWidget::ItemInfo> RechargeBagItemsWidget::getItemInfos(int giftBagId) {
    RechargeDataManager* data = RechargeDataManager::getInstance();
    const std::shared_ptr<GiftBagData> pack = data != nullptr ? data->getGiftBagData(giftBagId) : nullptr;
    // An unknown bag gives an empty list, just as a missing reward does.
    if (pack == nullptr) return {};
    std::vector<ItemInfo> lines = getItemInfosByReward(pack->getRewardContent());
    // The alliance gifts come after the reward's own lines; a gift without a description is left
    // out.
    for (const GiftBagData::AllianceGift& gift : pack->getAllianceGifts()) {
        if (gift.giftNums < 1) continue;
        if (const std::shared_ptr<AllianceGiftDesc> desc = AllianceGiftDesc::getAllianceGiftDescByType(gift.giftType)) {
            append(lines, kAllianceGift, desc->getIcon(), desc->getName(), gift.giftNums, 0);
        }
    }
    return lines;
}

RechargeBagItemsWidget* RechargeBagItemsWidget::create(const engine::Size& size) {
    return engine::initAutoreleased(new (std::nothrow) RechargeBagItemsWidget(), size);
}

RechargeBagItemsWidget::~RechargeBagItemsWidget() {
    // The table was given this object as its data source. Clearing that here, before the base
    // destructors run, keeps a table that is still alive from calling into a half-destroyed
    // object.
    if (tableView != nullptr) tableView->setDataSource(nullptr);
}

bool RechargeBagItemsWidget::init(const engine::Size& size) {
    if (!UIWidget::init()) return false;
    // The size is set before the table is made, since tableCellAtIndex() reads the width from it
    // to centre the lines.
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0, 0));
    tableView = line_table::addTable(this, this, size);
    if (tableView == nullptr) return false;
    return true;
}

void RechargeBagItemsWidget::updateBagItems(const std::vector<ItemInfo>& lines) {
    // The lines are replaced before the reload, because the table's callbacks read the count and
    // contents from this copy.
    items = lines;
    if (tableView != nullptr) tableView->reloadData();
}

void RechargeBagItemsWidget::setScrollEnabled(bool enabled) {
    if (tableView != nullptr) tableView->setTouchEnabled(enabled);
}

engine::Size RechargeBagItemsWidget::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return engine::Size(engine::Director::getInstance().getVisibleSize().width, kRowHeight);
}

ssize_t RechargeBagItemsWidget::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(items.size());
}

engine::TableCell* RechargeBagItemsWidget::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // Lines narrower than the list stand in its middle.
    const float width = getContentSize().width;
    return line_table::lineCell(table, 0, [this] { return createItem(); }, [this, idx, width](engine::Widget* row) {
        row->setPositionX((width - row->getContentSize().width) / 2);
        updateItem(row, idx);
    });
}

engine::Widget* RechargeBagItemsWidget::createItem() {
    return readWidget(kRowLayout);
}

void RechargeBagItemsWidget::updateItem(engine::Widget* row, ssize_t idx) {
    // An index outside the current lines leaves the widget as it is.
    if (row == nullptr || idx < 0 || idx >= static_cast<ssize_t>(items.size())) return;
    const ItemInfo& line = items[static_cast<std::size_t>(idx)];
    engine::Widget* panel = ui_get_child_widget(row, "Panel_eq");
    engine::Widget* icon = ui_get_child_widget(row, "Image_icon");
    // Only logs: the code goes on with whichever widget was found, hence the null tests below.
    if (panel == nullptr || icon == nullptr) ENGINE_ASSERT_LOG();
    // Materials and equipment use the panel, which adds a background chosen by quality; the other
    // kinds use the plain icon. Each branch sets both visibilities, since a reused line may have
    // shown the other form.
    if (line.type == kMaterial || line.type == kEquipment) {
        if (panel != nullptr) panel->setVisible(true);
        if (icon != nullptr) icon->setVisible(false);
        ImageDownloaderNode::setImage(panel, "Image_eq", line.icon, kPlaceholder, false);
        ImageDownloaderNode::setImage(panel, "Image_lv", ResourceController::getQualityBackground(line.quality),
                                      kPlaceholder, false);
    } else if (line.type == kResource || line.type == kItem || line.type == kGem || line.type == kAllianceGift) {
        if (panel != nullptr) panel->setVisible(false);
        if (icon != nullptr) icon->setVisible(true);
        ImageDownloaderNode::setImage(row, "Image_icon", line.icon, kPlaceholder, false);
    }
    // Materials and gems put a level before the name, counted from 1 while the stored quality
    // counts from 0: quality 2 is shown as 3. Equipment shows its quality only through the
    // background.
    if (line.type == kMaterial || line.type == kGem) {
        LanguageDownloaderNode::setText(
            row, "Label_name",
            LanguageDownloaderTextInfo("900307", line.name, {toThousandSeparatorString(line.quality + 1), line.name}),
            false);
    } else {
        LanguageDownloaderNode::setText(row, "Label_name", line.name, "", false);
    }
    game::ui::setRawText(row, "Label_number", toThousandSeparatorString(line.count));
}
