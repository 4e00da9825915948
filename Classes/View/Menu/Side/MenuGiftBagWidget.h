#pragma once
// The HUD's offer icon of a pushed pack: the pack's own animation once it is
// on the device (a packaged stand-by animation until then) and the time left
// until the offer ends; a tap opens the shop. Hidden until a known pack is
// set. GL thread only.

#include <cstdint>
#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class SkeletonNode;
class Touch;
}  // namespace engine

class MenuGiftBagWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/json_exchange_0_1";
    static constexpr const char* kStandBy = "json_exchange_1";

    static MenuGiftBagWidget* create();
    bool init() override;
    void update(float delta) override;
    // Shows the pack of that id; the animation is rebuilt only when the pack
    // or its animation changes, or while the stand-by stands in for it.
    void updateGiftBag(int giftBagId);
    void updateTime();
    bool onClick(engine::Touch* touch);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::SkeletonNode* getGiftArmature() const { return giftArmature_; }
    int getGiftBagId() const { return giftBagId_; }
    const std::string& getAnimationName() const { return animationName_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::SkeletonNode* giftArmature_ = nullptr;
    int32_t giftBagId_ = 0;
    int64_t frameCounter_ = 0;
    std::string animationName_;
};
