#pragma once
// The items of one city buff: its frame ("new/general_4_1") is read at
// construction and it keeps the buff it lists; the item rows come with the
// item screens. Made by create() (null when init fails); opened on top by
// the item controller. GL thread.

#include <memory>

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}
class CityBuffDesc;

class CityBuffItemListLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";

    static CityBuffItemListLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateCityBuff(const std::shared_ptr<CityBuffDesc>& desc);
    const std::shared_ptr<CityBuffDesc>& getCityBuffDesc() const { return cityBuffDesc; }
    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    CityBuffItemListLayer() = default;

    engine::Widget* rootWidget = nullptr;
    std::shared_ptr<CityBuffDesc> cityBuffDesc;
};
