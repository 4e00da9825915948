#pragma once
// One row of the alliance gift list, in one of two forms: the description
// row (640 x 170, the fixed text "135127") or a gift (640 x 107): its name and
// icon, then either the time left and the claim button (an available gift)
// or its reward, the experience it gave and the clear button (a settled
// gift). The row keeps its gift's record id in its data index; a tap on the
// gift form goes to the list through the click callback.
//
// Made by create() for a table cell and reused as cells scroll. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class AllianceGiftData;

// The record of one row of the gift list.
struct AllianceGiftCellInfo {
    int32_t kind = 0;    // 0 a gift, 1 the description
    int32_t giftId = 0;  // the gift record id; 0 on the description
};

class NewAllianceGiftWidget : public UIWidget {
public:
    static constexpr const char* kItemLayout = "new/league_main_11_gift_03_1";
    static constexpr const char* kDescLayout = "new/league_main_11_gift_04_1";
    static constexpr float kWidth = 640.0f;
    static constexpr float kItemHeight = 107.0f;
    static constexpr float kDescHeight = 170.0f;
    static constexpr const char* kDefaultIcon = "icon_gift_20000";

    // The display line of a settled gift's reward.
    struct RewardInfo {
        enum Kind : int32_t { Other = 0, Item = 1, Material = 2, Gem = 3, Alliance = 4 };
        int32_t kind = Other;
        std::string icon;
        std::string frame;
        LanguageDownloaderTextInfo text;
    };
    static const RewardInfo EMPTY_REWARD_INFO;

    using ClickCallback = std::function<void(engine::Widget*, engine::Touch*)>;

    static NewAllianceGiftWidget* create();

    bool init() override;
    void onExit() override;

    void updateGift(const AllianceGiftCellInfo& info);
    void updateDesc();
    void updateItem(const std::shared_ptr<AllianceGiftData>& gift);
    void initDesc();
    void initItem();
    void setReward(const std::shared_ptr<AllianceGiftData>& gift);
    static std::pair<RewardInfo, bool> getRewardInfo(const std::shared_ptr<AllianceGiftData>& gift);
    bool hasItem() const { return itemPanel != nullptr; }
    bool onClick(engine::Touch* touch);

    void setClickCallback(ClickCallback callback) { clickCallback = std::move(callback); }
    engine::Widget* getItemPanel() const { return itemPanel; }
    engine::Widget* getDescPanel() const { return descPanel; }

protected:
    NewAllianceGiftWidget() = default;

private:
    // Shows the claim (blue) or clear button with the title of the key.
    void setButton(const std::string& colour, const std::string& titleKey);

    ClickCallback clickCallback;
    engine::Widget* descPanel = nullptr;
    engine::Widget* itemPanel = nullptr;
};
