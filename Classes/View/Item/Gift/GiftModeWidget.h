#pragma once
// One item that can be sent as a gift: the item row of the item lists
// (icon, name, description, chest or equipment lines) with the gift price
// and a send button, and the receiver's wish-list mark. The send button
// checks the diamonds and opens the gift confirmation.
//
// GL thread only.

#include <string>

#include "View/Widget/ItemWidget.h"
#include "View/Widget/UIWidget.h"

class GiftModeWidget : public UIWidget {
public:
    static GiftModeWidget* create();
    ~GiftModeWidget() override;
    bool init() override;

    void updateItem(const std::string& receiverId, const std::string& receiverName, int itemId);
    void tryUpdateItem();
    // The row's height for the item, before any row exists.
    static float getItemHeight(int itemId);
    // The item's gift price in whole diamonds; 0 without its rule.
    static int giftPrice(int itemId);
    bool onClick(engine::Touch* touch);

    ItemWidget* getItemRow() const { return itemRow; }
    int getItemId() const { return itemId; }

    GiftModeWidget() = default;

private:
    void send();

    ItemWidget* itemRow = nullptr;
    std::string receiverId;
    int itemId = 0;
    std::string receiverName;
};
