#pragma once
// A purchasable shop pack. For now only what the store purchase reads: the
// pack id, the store's product id and the pushed gift offer it belongs to.

#include <string>

#include "base/Value.h"

class GiftBagData {
public:
    GiftBagData() = default;

    // Reads "id", "product_id" and "gift_push_id" of the pack record; a missing
    // entry keeps its default (0, empty, 0).
    void fromValueMap(const engine::ValueMap& record);

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::string& getProductId() const { return productId_; }
    void setProductId(const std::string& productId) { productId_ = productId; }
    int getGiftPushId() const { return giftPushId_; }
    void setGiftPushId(int giftPushId) { giftPushId_ = giftPushId; }

    // The offer's text key and its downloadable image names (possibly empty).
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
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

private:
    int id_ = 0;
    std::string productId_;
    int giftPushId_ = 0;
    std::string name_;
    std::string image1_;
    std::string image2_;
    std::string icon_;
    std::string icon1_;
    std::string icon2_;
};
