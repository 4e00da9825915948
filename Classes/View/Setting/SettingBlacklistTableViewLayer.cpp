#include "View/Setting/SettingBlacklistTableViewLayer.h"

#include "2d/Sprite.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/BlacklistData.h"
#include "Logic/ErrorAnswer.h"
#include "Logic/User/UserManager.h"
#include "View/NewAlliance/NewAllianceWaitingSprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TableCell.h"

namespace {

constexpr const char* kReleaseRequest = "db";
constexpr const char* kReleaseButton = "Button_c";
constexpr int kSpinnerTag = 100;

engine::Node* rowSpinner(engine::Widget* row) {
    engine::Widget* button = ui_get_child_widget(row, kReleaseButton);
    return button != nullptr ? button->getChildByTag(kSpinnerTag) : nullptr;
}

}  // namespace

SettingBlacklistTableViewLayer* SettingBlacklistTableViewLayer::create() {
    return engine::initAutoreleased(new SettingBlacklistTableViewLayer());
}

SettingBlacklistTableViewLayer::~SettingBlacklistTableViewLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool SettingBlacklistTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = kRowHeight;
    initTableView();
    // A refused release gives the buttons back.
    for (const char* error : {"logic_error_message", "user_data_error"}) {
        engine::NotificationCenter::getInstance().addObserver(this, [this](void* object) {
            if (release.isPending() && error_answer::answers(object, kReleaseRequest)) endRelease();
        }, error);
    }
    scheduleUpdate();
    return true;
}

void SettingBlacklistTableViewLayer::updateTableView() {
    release.end();
    items.clear();
    const GameUser::BlacklistDataMap entries = GameUser::getInstance()->getBlacklistDatas();
    for (const auto& [id, entry] : entries) {
        if (entry != nullptr) items.push_back(ItemInfo{false, true, entry});
    }
    resetTableViewAndHoldPosition();
}

ssize_t SettingBlacklistTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(items.size());
}

engine::Widget* SettingBlacklistTableViewLayer::createItem(int32_t /*index*/) {
    engine::Widget* row = nullptr;
    createWidget(row, kRowLayout, engine::Vec2(0, 0));
    if (row == nullptr) return nullptr;
    if (engine::Widget* button = ui_get_child_widget(row, kReleaseButton)) {
        engine::Sprite* spinner = alliance_waiting::add(button, 0.5f, 0.5f);
        if (spinner != nullptr) {
            spinner->setTag(kSpinnerTag);
            spinner->setVisible(false);
        }
    }
    return row;
}

engine::TableCell* SettingBlacklistTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, items.size(), &row);
    if (row != nullptr) updateBacklistShowInfo(row, items[static_cast<std::size_t>(idx)]);
    return cell;
}

void SettingBlacklistTableViewLayer::updateBacklistShowInfo(engine::Widget* row, const ItemInfo& item) {
    if (row == nullptr || item.data == nullptr) return;
    const BlacklistData& entry = *item.data;
    game::ui::setImage(row, "Image_face", LordInfo::getLordIcon(entry.getHead()));
    const std::string shortName = entry.getAShortname();
    // A player's name is shown as written, never looked up.
    game::ui::setRawText(row, "Label_name",
                         shortName.empty() ? entry.getNickName() : "(" + shortName + ")" + entry.getNickName());
    game::ui::setRawText(row, "Label_number", toThousandSeparatorString(entry.getPower()));
    game::ui::setButtonText(row, kReleaseButton, "B100154");
    if (engine::Widget* button = ui_get_child_widget(row, kReleaseButton)) button->setBright(item.enabled);
    if (engine::Node* spinner = rowSpinner(row)) spinner->setVisible(item.loading);
    row->setDataIndex(entry.getId());
}

void SettingBlacklistTableViewLayer::updateItemLoadingStatus(int entryId, bool loading) {
    for (ItemInfo& item : items) {
        item.loading = false;
        item.enabled = !loading;
        if (loading && item.data != nullptr && item.data->getId() == entryId) item.loading = true;
    }
    resetTableViewAndHoldPosition();
}

void SettingBlacklistTableViewLayer::endRelease() {
    release.end();
    updateItemLoadingStatus(0, false);
}

bool SettingBlacklistTableViewLayer::onClick(engine::Touch* touch) {
    for (const auto& [index, row] : visibleItems) {
        if (row == nullptr || !row->isVisible() || index < 0 || static_cast<std::size_t>(index) >= items.size()) continue;
        if (!ui_child_button_is_clicked(row, kReleaseButton, touch)) continue;
        const ItemInfo& item = items[static_cast<std::size_t>(index)];
        if (item.data == nullptr) return true;
        const int entryId = item.data->getId();
        release.begin(nullptr);
        if (UserManager* users = UserManager::getInstance()) users->doDeleteBlacklistInfo({entryId});
        updateItemLoadingStatus(entryId, true);
        return true;
    }
    return false;
}

void SettingBlacklistTableViewLayer::update(float /*seconds*/) {
    // A lost answer gives the buttons back after the time-out.
    if (release.endIfExpired()) updateItemLoadingStatus(0, false);
    for (const auto& [index, row] : visibleItems) {
        if (index < 0 || static_cast<std::size_t>(index) >= items.size() || !items[index].loading) continue;
        engine::Node* spinner = rowSpinner(row);
        if (spinner == nullptr || !spinner->isVisible()) continue;
        float rotation = spinner->getRotation() + 30;
        while (rotation > 360) rotation -= 360;
        spinner->setRotation(rotation);
    }
}
