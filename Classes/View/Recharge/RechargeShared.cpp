/*
 * Free functions that look up a pack and turn its fields into display text, plus two that make and
 * refresh a number label. They keep no state of their own. The managers they ask may be null: the
 * lookup then gives null, the price an empty string and the title the default key.
 */
#include "View/Recharge/RechargeShared.h"

#include "2d/Label.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Controller/PayController.h"
#include "Data/Recharge/GiftBagData.h"
#include "Data/Recharge/RechargeDataManager.h"

namespace recharge_shared {

std::shared_ptr<GiftBagData> pack(int giftBagId) {
    RechargeDataManager* data = RechargeDataManager::getInstance();
    return data != nullptr ? data->getGiftBagData(giftBagId) : nullptr;
}

std::string localPrice(const GiftBagData& pack) {
    PayController* pay = PayController::getInstance();
    return pay != nullptr ? pay->getLocalPrice(pack.getProductId(), pack.getDollar()) : std::string();
}

std::string timeLeft(const GiftBagData& pack) { return getTimestampDeviationString(pack.getEndTime(), true); }

std::string titleKey(const GiftBagData& pack) {
    LanguageConfig* language = LanguageConfig::getInstance();
    return language != nullptr && language->hasString(pack.getName()) ? pack.getName() : kDefaultName;
}

engine::BitmapFontLabel* addNumberLabel(engine::Node* parent, const engine::Vec2& position) {
    if (parent == nullptr) return nullptr;
    engine::BitmapFontLabel* label = engine::BitmapFontLabel::create("0", kNumberFont, 0, engine::TextHAlignment::Left);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

void setNumber(engine::BitmapFontLabel* label, int value) {
    if (label == nullptr) return;
    // The formatted texts are compared, not the numbers, so setting the same value again leaves
    // the label untouched.
    const std::string text = toThousandSeparatorString(value);
    if (label->getString() != text) label->setString(text);
}

}  // namespace recharge_shared
