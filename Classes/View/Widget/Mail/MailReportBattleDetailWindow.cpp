/*
 * Shows one battle report as a single table of mixed rows: a window flattens the report's records
 * into a list of row items, and a row widget draws one item. updateBattleDetail sends the request,
 * a notification brings the answer, and the troop sheet's load callback then builds the list and
 * reloads the table. The table reads everything by index from items and itemSizes, so the two are
 * rebuilt together. Cells are reused, so one row widget may gather up to four layouts over time
 * and shows one at a time.
 */
#include "View/Widget/Mail/MailReportBattleDetailWindow.h"

#include <map>
#include <new>

#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/Mail/BattleReportDetail.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/Widget.h"

namespace {

using Type = MailReportBattleDetailItemWidget::ItemType;

// Row size by item type. The width of 640 matches the table's, and only the height varies. A new
// ItemType needs an entry here, or its rows get a default-constructed size.
const std::map<int, engine::Size>& itemSizeTable() {
    static const std::map<int, engine::Size> sizes = {
        {Type::TitleAttacker, engine::Size(640, 50)}, {Type::TitleDefender, engine::Size(640, 50)},
        {Type::NamePlayer, engine::Size(640, 85)},    {Type::NameTraps, engine::Size(640, 85)},
        {Type::Soldier, engine::Size(640, 32)},       {Type::KillsSoldier, engine::Size(640, 46)},
        {Type::KillsTrap, engine::Size(640, 46)},
    };
    return sizes;
}

// Picks the wording for the player's own rows, which carry a fixed text in place of the name.
bool isOwn(const std::string& uid) { return uid == GameUser::getInstance()->getId(); }

// A troop entry of five or more numbers: kind, kills, losses, wounded, survive.
bool readResult(const engine::Value& entry, BattleReport::BattleSoliderResult& out) {
    // Checked before the entry is read as a vector; on false, out is untouched and the caller adds
    // no row.
    if (entry.getType() != engine::Value::Type::VECTOR) return false;
    const engine::ValueVector& values = entry.asValueVector();
    // Index 4 is read below, so four values are refused and five are enough; further values are
    // ignored.
    if (values.size() <= 4) return false;
    out.soldierId = values[0].asInt();
    out.kills = values[1].asInt();
    out.losses = values[2].asInt();
    out.wounded = values[3].asInt();
    out.survive = values[4].asInt();
    return true;
}

// Adds one player's rows in the order they are shown. A type 1 record with two readable troops and
// one readable trap gives seven: NamePlayer, Soldier, Soldier, NameTraps, Soldier, KillsSoldier,
// KillsTrap.
void appendRecord(std::vector<MailReportBattleDetailItemWidget::Item>& items, const BattleReportDetail& record) {
    const std::string shortName = record.getAllianceShortName();
    const std::string nickname = record.getNickname();
    items.emplace_back(Type::NamePlayer, record.getUserId(),
                       withShortName(shortName, nickname));
    // One result serves every entry, because readResult overwrites its five fields and each Item
    // keeps its own copy.
    BattleReport::BattleSoliderResult result;
    for (const engine::Value& entry : record.getTroops()) {
        if (readResult(entry, result)) items.emplace_back(Type::Soldier, result);
    }
    // The heading depends on the trap list having entries, not on their being readable. Trap
    // entries become Soldier rows too, so they share that layout and name lookup.
    if (!record.getTraps().empty()) {
        items.emplace_back(Type::NameTraps);
        for (const engine::Value& entry : record.getTraps()) {
            if (readResult(entry, result)) items.emplace_back(Type::Soldier, result);
        }
    }
    items.emplace_back(Type::KillsSoldier, record.getUserId(), nickname, record.getKillSoldier());
    // Type 1 is the same test that puts a record among the attackers in doUpdateBattleDetail, so
    // defenders get no trap line.
    if (record.getType() == 1) items.emplace_back(Type::KillsTrap, record.getUserId(), nickname, record.getKillTrap());
}

}  // namespace

// A row.
MailReportBattleDetailItemWidget* MailReportBattleDetailItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportBattleDetailItemWidget());
}

bool MailReportBattleDetailItemWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// Static, so the window can size its cells before a row exists. updateItem uses the same lookup,
// which keeps row and cell equal in size.
engine::Size MailReportBattleDetailItemWidget::getItemContentSize(int type) {
    const auto found = itemSizeTable().find(type);
    return found != itemSizeTable().end() ? found->second : engine::Size();
}

// A slot is null until its layout is first needed. Without this step a reused cell that was a
// heading and is now a troop row would draw both layouts over each other.
void MailReportBattleDetailItemWidget::hideAll() {
    for (engine::Widget* part : {titleWidget, nameWidget, soldierWidget, killsWidget}) {
        if (part != nullptr) part->setVisible(false);
    }
}

// The slot is a reference to one of the four members, so the layout stays with the row after the
// call. It must be made visible again here because hideAll has just hidden it.
engine::Widget* MailReportBattleDetailItemWidget::show(engine::Widget*& slot, const char* layout,
                                                        const engine::Size& size) {
    addWidget(this, slot, layout, engine::Vec2(0, 0));
    if (slot == nullptr) return nullptr;
    slot->setVisible(true);
    slot->setContentSize(size);
    return slot;
}

void MailReportBattleDetailItemWidget::updateItem(const Item& item) {
    hideAll();
    const engine::Size size = getItemContentSize(item.type);
    setContentSize(size);
    switch (item.type) {
        case TitleAttacker:
        case TitleDefender: updateTitleItem(item, size); break;
        case NamePlayer:
        case NameTraps: updateNameItem(item, size); break;
        case Soldier: updateSoldierItem(item, size); break;
        case KillsSoldier:
        case KillsTrap: updateKillsItem(item, size); break;
        default: break;
    }
}

void MailReportBattleDetailItemWidget::updateTitleItem(const Item& item, const engine::Size& size) {
    engine::Widget* root = show(titleWidget, "new/mail_battlereport_detail_02_1", size);
    if (root == nullptr) return;
    // One layout holds both headings, so both panels are set each time: a reused row may still
    // show the other side. The label is then looked up inside the chosen panel.
    const bool attackers = item.type == TitleAttacker;
    game::ui::setVisible(root, "Panel_1", attackers);
    game::ui::setVisible(root, "Panel_2", !attackers);
    game::ui::setText(game::ui::getWidget(root, attackers ? "Panel_1" : "Panel_2"), "Label_3",
                      attackers ? "131005" : "131006");
}

void MailReportBattleDetailItemWidget::updateNameItem(const Item& item, const engine::Size& size) {
    engine::Widget* root = show(nameWidget, "new/mail_battlereport_detail_03_1", size);
    if (root == nullptr) return;
    // Tested first because a NameTraps item is built from its type alone and has no player id to
    // compare.
    if (item.type == NameTraps) {
        game::ui::setText(root, "Label_top", "131044");
    } else if (isOwn(item.uid)) {
        game::ui::setText(root, "Label_top", "131043");
    } else {
        // A player's name, shown as written.
        game::ui::setRawText(root, "Label_top", item.name);
    }
    game::ui::setText(root, "Label_1", "131045");
    game::ui::setText(root, "Label_2", "131046");
    game::ui::setText(root, "Label_3", "131047");
}

void MailReportBattleDetailItemWidget::updateSoldierItem(const Item& item, const engine::Size& size) {
    engine::Widget* root = show(soldierWidget, "new/mail_battlereport_detail_04_1", size);
    if (root == nullptr) return;
    ConfigManager* config = ConfigManager::getInstance();
    // The sheet entry only confirms that the troop is known; the name comes from its description
    // and is set when both are found.
    const ArmConfig* arm = config != nullptr ? config->getArmConfig(item.result.soldierId) : nullptr;
    const ArmDesc* desc = config != nullptr ? config->getArmDesc(item.result.soldierId) : nullptr;
    if (arm != nullptr && desc != nullptr) game::ui::setText(root, "Label_1", desc->getName());
    game::ui::setRawText(root, "Label_2", toThousandSeparatorString(item.result.survive));
    game::ui::setRawText(root, "Label_3", toThousandSeparatorString(item.result.losses));
}

void MailReportBattleDetailItemWidget::updateKillsItem(const Item& item, const engine::Size& size) {
    engine::Widget* root = show(killsWidget, "new/mail_battlereport_detail_05_1", size);
    if (root == nullptr) return;
    const std::string count = toThousandSeparatorString(item.kills);
    // The trap line reads the same for everyone, so it is chosen before the owner is looked at.
    // For soldier kills the player's own line takes the count alone, while another player's takes
    // the nickname first and then the count.
    if (item.type == KillsTrap) {
        game::ui::setText(root, "Label_1", "131050", {count});
    } else if (isOwn(item.uid)) {
        game::ui::setText(root, "Label_1", "131048", {count});
    } else {
        // The nickname is one argument whatever it holds.
        game::ui::setText(root, "Label_1", "131049", {item.name, count});
    }
}

// The window.
MailReportBattleDetailWindow* MailReportBattleDetailWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportBattleDetailWindow());
}

// The notice goes out from the destructor, so it is sent however the window ends, and it carries
// no object. The observer and the loader callback both capture this window, so the registration
// and the loader reference are dropped here.
MailReportBattleDetailWindow::~MailReportBattleDetailWindow() {
    engine::NotificationCenter::getInstance().postNotification(kClosed, nullptr);
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    imageLoader.reset();
}

bool MailReportBattleDetailWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    detailRoot = addWindowLayout(kLayout, true);
    if (detailRoot == nullptr) {
        ENGINE_ASSERT_LOG();
        return false;
    }
    // The height follows the screen while the width stays the layout's. With a visible height of
    // 960 the window is 660 high and the table 570.
    const float visibleHeight = engine::Director::getInstance().getVisibleSize().height;
    const engine::Size size(detailRoot->getContentSize().width, visibleHeight - 300);
    detailRoot->setContentSize(size);
    setContentSize(size);
    // Titled with the words of the report's button that opens it: "131013" is the
    // trap training's refusal ("This trap is still locked.").
    game::ui::setText(detailRoot, "Label_3", "B100162");
    tableView = engine::TableView::create(this, engine::Size(640, size.height - 90));
    if (tableView != nullptr) {
        tableView->setPosition(engine::Vec2(0, 20));
        tableView->setDirection(engine::ZoomScrollView::Direction::Vertical);
        // Index 0, the attackers' heading, must stand at the top.
        tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
        tableView->setAnchorPoint(engine::Vec2(0, 0));
        detailRoot->addChild(tableView);
    }
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& sender) { onDetailDataUpdated(sender); }, mail_notice::kBattleDetails);
    // A refused request ends the wait; the table stays empty.
    detailWait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    scheduleUpdate();
    return true;
}

// Only answers whether the tap hit the button.
bool MailReportBattleDetailWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(detailRoot, "Button_5", touch);
}

void MailReportBattleDetailWindow::updateBattleDetail(int id) {
    // Asking again for the mail already held sends no second request. An id the mail store does
    // not know also changes nothing, so the current mail and its wait go on.
    if (id == mailId) return;
    if (MailDataManager::getInstance()->getMailData_(id) == nullptr) return;
    // Set before the request starts, because onDetailDataUpdated compares the answer with it.
    mailId = id;
    // Another mail's details replace the request still awaited.
    detailWait.cancel();
    detailWait.start(this, [id] { MailManager::getInstance()->doGetBattleReportDetails(id, 0); });
}

// The detail wait turns and ends its spinner itself.
void MailReportBattleDetailWindow::update(float /*delta*/) {}

void MailReportBattleDetailWindow::onDetailDataUpdated(const engine::Notice& /*sender*/) {
    // Only the answer about this window's mail ends its wait and fills it.
    const auto pages = MailDataManager::getInstance()->getBattleReportDetailPageData();
    if (pages == nullptr || pages->getMailId() != mailId) return;
    detailWait.answered();
    if (imageLoader != nullptr) return;
    imageLoader = std::make_shared<AsyncImageLoader>(
        "plist/arm-0.pvr.ccz", "plist/arm-0.plist",
        [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

// The texture is not looked at; its arrival is just the moment to fill the table.
void MailReportBattleDetailWindow::loadingResourceFinished(engine::Texture* /*texture*/) { doUpdateBattleDetail(); }

void MailReportBattleDetailWindow::doUpdateBattleDetail() {
    // Fetched again because the sheet loaded in between. With no records the present rows stay as
    // they are.
    const auto pages = MailDataManager::getInstance()->getBattleReportDetailPageData();
    if (pages == nullptr || pages->getTotalCount() <= 0) return;
    std::vector<const BattleReportDetail*> attackers;
    std::vector<const BattleReportDetail*> defenders;
    // Splits the sides while keeping the order within each: types 1, 2, 1 give the first and third
    // record to the attackers and the second to the defenders. The raw pointers are not kept
    // beyond this call, since the items copy what they show.
    for (const auto& record : pages->getPage(0)) {
        if (record == nullptr) continue;
        (record->getType() == 1 ? attackers : defenders).push_back(record.get());
    }
    // Both headings are added even for a side without players, so a filled list has at least two
    // rows.
    items.clear();
    items.emplace_back(Type::TitleAttacker);
    for (const BattleReportDetail* record : attackers) appendRecord(items, *record);
    items.emplace_back(Type::TitleDefender);
    for (const BattleReportDetail* record : defenders) appendRecord(items, *record);
    // Sizes share their index with items and must be complete before reloadData. One attacker with
    // one troop, no traps and no defenders gives heights 50, 85, 32, 46, 46 and 50, 309 in all.
    itemSizes.clear();
    for (const MailReportBattleDetailItemWidget::Item& item : items) itemSizes.push_back(MailReportBattleDetailItemWidget::getItemContentSize(item.type));
    if (tableView != nullptr) tableView->reloadData();
}

void MailReportBattleDetailWindow::updateItem(MailReportBattleDetailItemWidget* widget, ssize_t index) {
    if (widget == nullptr) return;
    // With six items the valid indexes are 0 to 5; anything else is logged and leaves the row
    // unchanged.
    if (index < 0 || index >= static_cast<ssize_t>(items.size())) {
        ENGINE_ASSERT_LOG();
        return;
    }
    widget->updateItem(items[static_cast<std::size_t>(index)]);
}

engine::Size MailReportBattleDetailWindow::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    if (idx < 0 || idx >= static_cast<ssize_t>(itemSizes.size())) return engine::Size();
    return itemSizes[static_cast<std::size_t>(idx)];
}

ssize_t MailReportBattleDetailWindow::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(items.size());
}

engine::TableCell* MailReportBattleDetailWindow::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A reused cell already has its row, found by kRowTag, so only the contents are replaced. A
    // cell whose row could not be created earlier comes back without one and is returned empty.
    if (engine::TableCell* cell = table->dequeueCell()) {
        auto* row = dynamic_cast<MailReportBattleDetailItemWidget*>(cell->getChildByTag(kRowTag));
        if (row == nullptr) return cell;
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setPosition(engine::Vec2(0, 0));
        row->setLocalZOrder(500);
        updateItem(row, idx);
        return cell;
    }
    engine::TableCell* cell = engine::TableCell::create();
    if (cell == nullptr) return nullptr;
    cell->setLocalZOrder(500);
    MailReportBattleDetailItemWidget* row = MailReportBattleDetailItemWidget::create();
    if (row != nullptr) {
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setLocalZOrder(500);
        // The tag is what lets the branch above find this row when the cell is reused.
        row->setTag(kRowTag);
        cell->addChild(row);
        updateItem(row, idx);
    }
    return cell;
}
