#pragma once
// What the shop's rows and windows share: a pack's local price, the time
// left to its end, its title, and the bitmap-font gem count. GL thread only.

#include <memory>
#include <string>

#include "base/Geometry.h"

namespace engine {
class BitmapFontLabel;
class Node;
}  // namespace engine
class GiftBagData;

namespace recharge_shared {

constexpr const char* kNumberFont = "fonts/recharge_num.fnt";
// The title of a pack whose name key has no text.
constexpr const char* kDefaultName = "N33000";

// The stored pack of the id, or null.
std::shared_ptr<GiftBagData> pack(int giftBagId);
// The payment service's price of the pack's product, else "$" and its dollars.
std::string localPrice(const GiftBagData& pack);
// The time left to the pack's end, all zeros once it has passed.
std::string timeLeft(const GiftBagData& pack);
// The language key of the pack's title: its name key when the language
// table has it, else the default.
std::string titleKey(const GiftBagData& pack);
// The gem count label ("0"), left-aligned and anchored middle-left at the
// position, added to the parent (null without one).
engine::BitmapFontLabel* addNumberLabel(engine::Node* parent, const engine::Vec2& position);
// The label shows the number with thousand separators when it differs.
void setNumber(engine::BitmapFontLabel* label, int value);

}  // namespace recharge_shared
