#pragma once
// The row of one item in the item lists (bag, shop, removal and upgrade
// shops): icon, name, description, owned count and, by the row's mode, a
// buy button with the diamond price, a use button, a buy-and-use button or
// a lock. Chest items list their contents, equipment items one extra line.
// In gift mode a favourite mark is toggled by taps.
//
// The row reports button taps to its screen through the three callbacks; the
// only request it sends itself is adding ("agf") or removing ("rgf") a gift
// favourite. GL thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class ItemConfig;

// What the row reads of the player and sends to the server, in one place.
class ItemRowServices {
public:
    // The process instance (the player's data and the game-server client).
    static ItemRowServices& get();

    int ownedCount(int itemId);
    // The item lines (item id, count) of the player's box of a chest.
    std::vector<std::pair<int, int>> chestLines(int itemId);
    bool isGiftFavorite(int itemId);
    // The item's quality colour, below 0 for none.
    int itemColor(int itemId);
    // Adds the item to the player's gift favourites ("agf") or takes it off ("rgf").
    void markGiftFavorite(int itemId, bool favorite);
};

class ItemWidget : public UIWidget {
public:
    enum class ButtonMode : int { None = 0, Buy = 1, Use = 2, BuyAndUse = 3, Locked = 4 };

    struct ItemInfo {
        ItemInfo(int itemId, ButtonMode mode) : itemId(itemId), mode(mode) {}
        ItemInfo(int itemId, int price, ButtonMode mode) : itemId(itemId), price(price), mode(mode) {}
        int itemId = 0;
        int price = -1;  // below 0: the table's price
        ButtonMode mode = ButtonMode::None;
        bool loadingAnimation = false;
    };

    using Callback = std::function<void(ItemWidget*, int)>;

    static constexpr const char* kLayout = "new/lords_new_05_1";
    static constexpr const char* kLineLayout = "new/lords_new_11_1";
    static constexpr float kLineHeight = 45;

    static ItemWidget* create();
    ~ItemWidget() override;
    bool init() override;
    void update(float dt) override;

    void updateItem(std::shared_ptr<ItemInfo> info, bool buttonsEnabled);
    void updateItem(bool buttonsEnabled);
    void tryUpdateItem();
    static float getItemHeight(const ItemInfo& info);
    float getItemOffsetHeight() const;
    bool onClick(engine::Touch* touch);

    void setItemName(const std::string& name);
    void setItemPrice(int price);
    void setItemCount(int count);
    void setButtonEnalbed(bool enabled);
    void setHasLoadingAnimation(bool loading);
    bool hasLoadingAnimation() const;
    void setFavoriteEnabled(bool enabled) { favoriteEnabled_ = enabled; }
    void onFavoriteUpdated(const engine::Notice& object);
    void doUpdateFavorite();
    engine::Widget* getRewardItem(int index);
    void updateRewardItem(const std::shared_ptr<ItemConfig>& rule);
    void updateEquipmentItem(const std::shared_ptr<ItemConfig>& rule);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::Sprite* getLoadingSprite() const { return loadingSprite_; }
    const std::vector<engine::Widget*>& getRewardRows() const { return rewardRows_; }
    engine::Widget* getEquipmentRow() const { return equipmentRow_; }

    Callback onBuyClicked = [](ItemWidget*, int) {};
    Callback onUseClicked = [](ItemWidget*, int) {};
    Callback onBuyAndUseClicked = [](ItemWidget*, int) {};

private:
    engine::Widget* child(const char* name) const;
    engine::Widget* child(const char* panel, const char* name) const;
    // Moves the spinner onto the button and reports the tap.
    bool tapped(engine::Widget* button, const Callback& callback);
    engine::Widget* addLine();

    engine::Widget* rootWidget_ = nullptr;
    std::vector<engine::Widget*> rewardRows_;
    engine::Widget* equipmentRow_ = nullptr;
    engine::Size baseSize_;
    std::shared_ptr<ItemInfo> itemInfo_;
    engine::Sprite* loadingSprite_ = nullptr;
    bool favoriteEnabled_ = false;
};
