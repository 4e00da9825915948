#pragma once
// A purchasable shop pack, as the shop list and the pushed offers describe
// it: prices, contents, the offer's times, its texts and downloadable
// images, the icon animation and the purchase limits per player, server and
// everyone. Held by shared pointer; the shop store updates a record in place
// when its pack comes again. GL thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"

class RewardContent;

class GiftBagData {
public:
    // A gift the purchase sends to the buyer's alliance.
    struct AllianceGift {
        int giftId = 0;
        int giftType = 0;
        int giftNums = 0;
    };
    // An item listed with the pack.
    struct Item {
        int itemId = 0;
        int itemNums = 0;
    };

    GiftBagData() = default;

    // Every scalar field takes its key's value or its default (0, empty); the
    // contents are cleared unless given again; the two lists change only when
    // their key holds a list.
    void fromValueMap(const engine::ValueMap& record);

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    int getGroup() const { return group_; }
    void setGroup(int group) { group_ = group; }
    const std::string& getProductId() const { return productId_; }
    void setProductId(const std::string& productId) { productId_ = productId; }
    double getDollar() const { return dollar_; }
    void setDollar(double dollar) { dollar_ = dollar; }
    int getDiamond() const { return diamond_; }
    void setDiamond(int diamond) { diamond_ = diamond; }
    int getReward() const { return reward_; }
    void setReward(int reward) { reward_ = reward; }
    int getGiftPushId() const { return giftPushId_; }
    void setGiftPushId(int giftPushId) { giftPushId_ = giftPushId; }
    int64_t getStartTime() const { return startTime_; }
    void setStartTime(int64_t time) { startTime_ = time; }
    // End of the offer, server milliseconds.
    int64_t getEndTime() const { return endTime_; }
    void setEndTime(int64_t time) { endTime_ = time; }
    // The offer's text key and its downloadable image names (possibly empty).
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getDescription() const { return description_; }
    void setDescription(const std::string& text) { description_ = text; }
    const std::string& getDesBonus() const { return desBonus_; }
    void setDesBonus(const std::string& text) { desBonus_ = text; }
    int getNumBonus() const { return numBonus_; }
    void setNumBonus(int bonus) { numBonus_ = bonus; }
    const std::string& getImage1() const { return image1_; }
    void setImage1(const std::string& image) { image1_ = image; }
    const std::string& getImage2() const { return image2_; }
    void setImage2(const std::string& image) { image2_ = image; }
    const std::string& getIcon() const { return icon_; }
    void setIcon(const std::string& icon) { icon_ = icon; }
    const std::string& getIcon1() const { return icon1_; }
    void setIcon1(const std::string& icon) { icon1_ = icon; }
    const std::string& getIcon2() const { return icon2_; }
    void setIcon2(const std::string& icon) { icon2_ = icon; }
    // The armature of the pack's icon ("json").
    const std::string& getButtonAnimation() const { return buttonAnimation_; }
    void setButtonAnimation(const std::string& name) { buttonAnimation_ = name; }
    const std::string& getAdBg() const { return adBg_; }
    void setAdBg(const std::string& image) { adBg_ = image; }
    const std::string& getAdIcon() const { return adIcon_; }
    void setAdIcon(const std::string& image) { adIcon_ = image; }
    int getNumSolo() const { return numSolo_; }
    void setNumSolo(int n) { numSolo_ = n; }
    int getNumSoloAvailable() const { return numSoloAvailable_; }
    void setNumSoloAvailable(int n) { numSoloAvailable_ = n; }
    int getNumServer() const { return numServer_; }
    void setNumServer(int n) { numServer_ = n; }
    int getNumServerAvailable() const { return numServerAvailable_; }
    void setNumServerAvailable(int n) { numServerAvailable_ = n; }
    int getNumGlobe() const { return numGlobe_; }
    void setNumGlobe(int n) { numGlobe_ = n; }
    int getNumGlobeAvailable() const { return numGlobeAvailable_; }
    void setNumGlobeAvailable(int n) { numGlobeAvailable_ = n; }

    // The pack's contents; may be empty.
    const std::shared_ptr<RewardContent>& getRewardContent() const { return rewardContent_; }
    const std::vector<AllianceGift>& getAllianceGifts() const { return allianceGifts_; }

    // The icon animation is named.
    bool hasAnimation() const { return !buttonAnimation_.empty(); }
    // Both banner images are named; one alone is not enough.
    bool hasImage() const { return !image1_.empty() && !image2_.empty(); }
    // The smallest limit above 0 of everyone, server and player; 0 when none.
    int getLimitedNum() const;
    bool isLimited() const { return getLimitedNum() > 0; }
    // The smallest remaining count above 0; 0 when none.
    int getLimitedAvailable() const;
    // How many more may be bought, in the most restrictive scope (everyone
    // before server before player on a tie); empty when no count is left.
    std::string getLimitedAvailableText() const;

private:
    int id_ = 0;
    int type_ = 0;
    int group_ = 0;
    std::string productId_;
    double dollar_ = 0;
    int diamond_ = 0;
    int reward_ = 0;
    int giftPushId_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    std::string name_;
    std::string description_;
    std::string desBonus_;
    int numBonus_ = 0;
    std::string image1_;
    std::string image2_;
    std::string icon_;
    std::string icon1_;
    std::string icon2_;
    std::string buttonAnimation_;
    std::string adBg_;
    std::string adIcon_;
    int numSolo_ = 0;
    int numSoloAvailable_ = 0;
    int numServer_ = 0;
    int numServerAvailable_ = 0;
    int numGlobe_ = 0;
    int numGlobeAvailable_ = 0;
    std::shared_ptr<RewardContent> rewardContent_;
    std::vector<AllianceGift> allianceGifts_;
    std::vector<Item> items_;
};
