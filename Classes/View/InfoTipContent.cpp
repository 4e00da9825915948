/*
 * Gathers gained amounts as parallel lists of texts and icons, and separately composes the tip for
 * using one item. The add methods funnel into addLine, which pushes one text and one icon
 * together, so the two lists stay equally long, as isValid demands. getUseItemTip does not use the
 * class: it works from the item tables and the rewards passed in.
 */
#include "View/InfoTipContent.h"

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"

namespace {
std::string language(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }
}  // namespace

std::string InfoTipContent::getIcon() const {
    if (!icon.empty()) return icon;
    // The empty check keeps front() off an empty vector, so a tip without lines yields an empty
    // name.
    return icons.empty() ? std::string() : icons.front();
}

std::string InfoTipContent::getString() const {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ", ";
        out += texts[i];
    }
    return out;
}

void InfoTipContent::addLine(int amount, const char* lineIcon, const std::string& nameKey) {
    // Leaving before either push keeps icons and texts the same length.
    if (amount <= 0) return;
    icons.emplace_back(lineIcon);
    texts.push_back(ui_get_string_with_arg_2("900303", toThousandSeparatorString(amount), language(nameKey)));
}

void InfoTipContent::addWood(int amount) { addLine(amount, "icon_reward_wood", "900401"); }
void InfoTipContent::addStone(int amount) { addLine(amount, "icon_reward_stone", "900400"); }
void InfoTipContent::addIron(int amount) { addLine(amount, "icon_reward_iron", "900402"); }
void InfoTipContent::addFood(int amount) { addLine(amount, "icon_reward_food", "900403"); }
void InfoTipContent::addGold(int amount) { addLine(amount, "icon_reward_gold", "900404"); }
void InfoTipContent::addDiamond(int amount) { addLine(amount, "gold_icon", "900405"); }
void InfoTipContent::addExp(int amount) { addLine(amount, "icon_reward_exp", "900406"); }
void InfoTipContent::addPower(int amount) { addLine(amount, "icon_reward_power", "900410"); }
void InfoTipContent::addAllianceContribution(int amount) { addLine(amount, "glory_icon", "900407"); }
void InfoTipContent::addAlliancePoint(int amount) { addLine(amount, "glory_icon", "900408"); }
void InfoTipContent::addVipPoint(int amount) { addLine(amount, "icon_vip_point", "900409"); }

void InfoTipContent::addItem(int id, int count) {
    if (count < 1) return;
    auto [found, desc] = get_reward_item_desc(id, count);
    if (!found) return;
    // The description's name goes in as a key, since addLine translates it; desc outlives the
    // call, so its c_str() stays valid until the icon is copied.
    addLine(count, desc.icon.c_str(), desc.name);
}

UseItemTip getUseItemTip(int itemId, const std::shared_ptr<RewardContent>& reward) {
    UseItemTip tip;
    auto desc = ItemDesc::getItemDesc(itemId);
    // The early returns hand back the default tip, whose show is still false.
    if (desc == nullptr || desc->getTips().empty()) return tip;
    auto config = ItemConfig::getItemConfig(itemId);
    if (config == nullptr) return tip;
    const std::string tipsKey = desc->getTips();
    // A chest without rewards falls through and is treated like an ordinary item.
    if (config->isChest() && reward != nullptr) {
        // Every line after the first gets its ", ", an empty first one too.
        std::string joined;
        bool first = true;
        for (const auto& info : reward->getRewardInfos()) {
            if (!first) joined += ", ";
            first = false;
            joined += info.getDescription();
        }
        tip.text = ui_get_string_with_arg_1(tipsKey, language(joined));
    } else if (language(tipsKey).find("{0}") != std::string::npos) {
        // The text has a {0} slot, so the item's translated name fills it.
        tip.text = ui_get_string_with_arg_1(tipsKey, language(desc->getName()));
    } else {
        // With no slot to fill, text holds the bare key, unlike the composed strings above.
        tip.text = tipsKey;
    }
    tip.icon = desc->getIcon();
    tip.show = true;
    return tip;
}
