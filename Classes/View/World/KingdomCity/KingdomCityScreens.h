#pragma once
// What the kingdom city popup, the kingdom city screen and the title choice
// screen share: the king's alliance line and the screens' root and table.
// GL thread only.

#include <string>

class KingdomWarData;
class TableViewLayer;
class TouchChainMiddleLayer;

namespace engine {
class Widget;
}  // namespace engine

namespace kingdom_city_screens {

constexpr int kTableZOrder = 400;

// With a king, "(" short name ")" alliance name, or the alliance name alone
// without a short name; without a king a single space.
std::string kingAllianceText(const KingdomWarData& data);
// The screen's background layout, sized to the screen, drawn first and
// taking no touches.
void addScreenRoot(TouchChainMiddleLayer* screen, engine::Widget*& root, const char* layout);
// The title table at the screen's origin, in its touch chain above the rest.
void addTitleTable(TouchChainMiddleLayer* screen, TableViewLayer* table);

}  // namespace kingdom_city_screens
