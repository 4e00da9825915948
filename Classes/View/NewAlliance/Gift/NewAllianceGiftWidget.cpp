/*
 * Fills one row of the gift list in either of its two forms and swaps the forms as table cells are
 * reused. updateGift picks the form: the description goes through updateDesc, a gift is looked up
 * by record id and goes through updateItem. Each form's init step sets the row height, recycles
 * the other form's panel and builds its own when missing. Because a row keeps the state of the
 * gift it showed before, every drawing step hides what its own case does not use. A settled gift's
 * picture and words are worked out by getRewardInfo and drawn by setReward.
 */
#include "View/NewAlliance/Gift/NewAllianceGiftWidget.h"

#include <new>

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ItemController.h"
#include "Controller/ResourceController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceGiftData.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "base/RefCounted.h"

namespace {

// Logs when the layout lacks the widget and still returns null, so callers have to test the
// result.
engine::Widget* child(engine::Widget* root, const char* name) {
    engine::Widget* found = ui_get_child_widget(root, name);
    if (found == nullptr) ENGINE_ASSERT_LOG();
    return found;
}

void show(engine::Widget* root, const char* name, bool visible) {
    if (engine::Widget* found = child(root, name)) found->setVisible(visible);
}

// The arguments of 900303 are ordered: the count first, then the name key.
NewAllianceGiftWidget::RewardInfo reward(int32_t kind, std::string icon, std::string frame, const std::string& nameKey,
                                         const std::string& count) {
    NewAllianceGiftWidget::RewardInfo info;
    info.kind = kind;
    info.icon = std::move(icon);
    info.frame = std::move(frame);
    info.text = LanguageDownloaderTextInfo("900303", nameKey, {count, nameKey});
    return info;
}

// The icon of the gift's kind, or the default one.
std::string giftIcon(const AllianceGiftData& gift) {
    const std::shared_ptr<AllianceGiftDesc> desc = AllianceGiftDesc::getAllianceGiftDescByType(gift.getGiftType());
    return desc ? desc->getIcon() : NewAllianceGiftWidget::kDefaultIcon;
}

}  // namespace

// Returned with false by getRewardInfo when there is nothing to tell; setReward then looks at the
// flag, not at this value.
const NewAllianceGiftWidget::RewardInfo NewAllianceGiftWidget::EMPTY_REWARD_INFO{};

NewAllianceGiftWidget* NewAllianceGiftWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceGiftWidget());
}

// The row starts at gift height; initDesc and initItem change the size once the form is known.
bool NewAllianceGiftWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kItemHeight));
    return true;
}

// The panels are given back before the base class leaves. The init methods take a null field as
// the sign that a panel has to be built again.
void NewAllianceGiftWidget::onExit() {
    recycleWidget(&descPanel);
    recycleWidget(&itemPanel);
    UIWidget::onExit();
}

// A gift is matched by the id it holds itself, not by its key in the container. When the data or
// the gift is not there, the row stays as it was.
void NewAllianceGiftWidget::updateGift(const AllianceGiftCellInfo& info) {
    if (info.kind == 1) {
        updateDesc();
        return;
    }
    AllianceDataManager* data = AllianceDataManager::getInstance();
    if (data == nullptr || !data->getAllianceGiftDatas()) return;
    for (const auto& [id, gift] : *data->getAllianceGiftDatas()) {
        if (gift && gift->getId() == info.giftId) {
            updateItem(gift);
            return;
        }
    }
}

void NewAllianceGiftWidget::updateDesc() {
    setVisible(true);
    initDesc();
    if (descPanel != nullptr) descPanel->setVisible(true);
    // 0 is also the giftId of the description record, so the row carries no gift id over from an
    // earlier use.
    setDataIndex(0);
}

// The size is set on every call, even when the panel exists, since a reused row may come from the
// 107 high gift form. Recycling itemPanel keeps a row to one form at a time, which onClick relies
// on to tell the two apart.
void NewAllianceGiftWidget::initDesc() {
    setContentSize(engine::Size(kWidth, kDescHeight));
    if (descPanel != nullptr) descPanel->setVisible(true);
    recycleWidget(&itemPanel);
    if (descPanel != nullptr) return;
    addWidget(this, descPanel, kDescLayout, engine::Vec2(0, 0));
    if (descPanel == nullptr) return;
    poolWidgets.push_back(descPanel);
    if (ui_get_child_text(descPanel, "Label_2") == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setMultiLineText(descPanel, "Label_2", game::ui::getText("135127"), false, true);
}

void NewAllianceGiftWidget::initItem() {
    setContentSize(engine::Size(kWidth, kItemHeight));
    if (itemPanel != nullptr) itemPanel->setVisible(true);
    recycleWidget(&descPanel);
    if (itemPanel != nullptr) return;
    addWidget(this, itemPanel, kItemLayout, engine::Vec2(0, 0));
    if (itemPanel != nullptr) poolWidgets.push_back(itemPanel);
}

// Both buttons are hidden first, as a reused row may still show the other one. Any colour other
// than "blue" selects Button_4.
void NewAllianceGiftWidget::setButton(const std::string& colour, const std::string& titleKey) {
    show(itemPanel, "Button_3", false);
    show(itemPanel, "Button_4", false);
    engine::Button* button = ui_get_child_button(itemPanel, colour == "blue" ? "Button_3" : "Button_4");
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    button->setVisible(true);
    button->setTitleText(game::ui::getText(titleKey));
}

void NewAllianceGiftWidget::updateItem(const std::shared_ptr<AllianceGiftData>& gift) {
    if (!gift) return;
    setVisible(true);
    setDataIndex(gift->getId());
    initItem();
    if (itemPanel == nullptr) return;
    itemPanel->setVisible(true);
    // The panel carries the id as well as the row, because the click callback is handed the panel.
    itemPanel->setDataIndex(gift->getId());
    const std::shared_ptr<AllianceGiftDesc> desc = AllianceGiftDesc::getAllianceGiftDescByType(gift->getGiftType());
    const std::string nameKey = desc ? desc->getName() : "901400";
    const std::string icon = giftIcon(*gift);
    LanguageDownloaderNode::setText(itemPanel, "Label_6", nameKey, "", false);
    const int32_t status = gift->getStatus();
    // Status 0 is an available gift, 1 and 2 are settled. The available form undoes the settled
    // one: a row that last showed a material has Panel_lv visible and Image_5 hidden, so both are
    // set here.
    if (status == 0) {
        game::ui::setImage(itemPanel, "Image_5", icon);
        show(itemPanel, "Image_5", true);
        show(itemPanel, "Panel_lv", false);
        show(itemPanel, "Label_11", true);
        show(itemPanel, "Label_7", false);
        show(itemPanel, "Label_8", false);
        ui_set_text_with_arg_1(itemPanel, "Label_11", "900302",
                               getTimestampDeviationString(gift->getExpireTime(), true));
        setButton("blue", "B100075");
    } else if (status == 1 || status == 2) {
        show(itemPanel, "Label_11", false);
        setReward(gift);
        if (desc) {
            ui_set_text_with_arg_1(itemPanel, "Label_8", "135600", std::to_string(desc->getExp()));
        } else {
            show(itemPanel, "Label_8", false);
        }
        setButton("red", "B100076");
    }
}

// Draws one of three results: no reward (gift icon, no line), a material (Panel_lv with icon and
// frame), or anything else (the single Image_5). Image_5 and Panel_lv exclude each other, so each
// case sets both.
void NewAllianceGiftWidget::setReward(const std::shared_ptr<AllianceGiftData>& gift) {
    if (itemPanel == nullptr) return;
    const auto [info, found] = getRewardInfo(gift);
    if (!found) {
        // No reward to tell: the gift's own icon and no reward line, whatever
        // gift this reused row showed before.
        show(itemPanel, "Label_7", false);
        show(itemPanel, "Panel_lv", false);
        show(itemPanel, "Image_5", true);
        if (gift) game::ui::setImage(itemPanel, "Image_5", giftIcon(*gift));
        return;
    }
    // A reward of no known kind has no words: its line is left out.
    const bool line = !info.text.formatKey.empty();
    // An equipment reward, for example, arrives with kind Other and an empty text: its line is
    // hidden but the default icon is still drawn below.
    show(itemPanel, "Label_7", line);
    if (line) LanguageDownloaderNode::setText(itemPanel, "Label_7", info.text, false);
    if (info.kind == RewardInfo::Material) {
        engine::Widget* level = child(itemPanel, "Panel_lv");
        if (level != nullptr) level->setVisible(true);
        show(itemPanel, "Image_5", false);
        ImageDownloaderNode::setImage(level, "Image_icon", info.icon, "", false);
        ImageDownloaderNode::setImage(level, "Image_lv", info.frame, "", false);
    } else {
        show(itemPanel, "Panel_lv", false);
        show(itemPanel, "Image_5", true);
        ImageDownloaderNode::setImage(itemPanel, "Image_5", info.icon, "", false);
    }
}

// The bool tells whether there is a reward to show. Items come before alliance values, and only
// the first item is told: a gift with two items and 50 contribution shows just the first item.
std::pair<NewAllianceGiftWidget::RewardInfo, bool> NewAllianceGiftWidget::getRewardInfo(
    const std::shared_ptr<AllianceGiftData>& gift) {
    const std::shared_ptr<RewardContent> content = gift ? gift->getRewardContent() : nullptr;
    if (!content) return {EMPTY_REWARD_INFO, false};
    const auto& items = content->getItemInfos();
    if (!items.empty()) {
        const int id = items.front().id;
        const std::string count = toThousandSeparatorString(items.front().nums);
        // Equipment is not shown here: it takes the default icon.
        ItemController* table = ItemController::getInstance();
        // A missing controller counts as Table::None, so the cases that use the table pointer are
        // reached only when it is set.
        switch (table != nullptr ? table->tableOf(id) : ItemController::Table::None) {
            case ItemController::Table::Item:
                return {reward(RewardInfo::Item, table->getItemIcon(id), "", table->getItemName(id), count), true};
            case ItemController::Table::Material:
                return {reward(RewardInfo::Material, table->getItemIcon(id),
                               ResourceController::getQualityBackground(table->getItemColor(id)),
                               table->getItemName(id), count),
                        true};
            case ItemController::Table::Gem:
                return {reward(RewardInfo::Gem, table->getItemIcon(id), "", table->getItemName(id), count), true};
            case ItemController::Table::Equipment:
            case ItemController::Table::None:
                break;
        }
        RewardInfo other;
        other.icon = kDefaultIcon;
        // True although the kind is Other: there is a reward, only without words, so setReward
        // uses this icon and not the gift's own.
        return {other, true};
    }
    // One positive value is enough, and the text then names both: 50 contribution with 0 points
    // shows 50 and 0. The arguments go in pairs, each amount before its name.
    if (content->getAllianceContribution() > 0 || content->getAlliancePoint() > 0) {
        RewardInfo info;
        info.kind = RewardInfo::Alliance;
        info.icon = "glory_icon";
        info.text = LanguageDownloaderTextInfo(
            "900304", "900304",
            {toThousandSeparatorString(content->getAllianceContribution()), game::ui::getText("135129"),
             toThousandSeparatorString(content->getAlliancePoint()), game::ui::getText("135137")});
        return {info, true};
    }
    return {EMPTY_REWARD_INFO, false};
}

bool NewAllianceGiftWidget::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(this, touch)) return false;
    // Without a gift panel the row is in its description form: the tap is taken here and the
    // callback is not run.
    if (itemPanel == nullptr) return true;
    if (clickCallback) clickCallback(itemPanel, touch);
    return false;
}
