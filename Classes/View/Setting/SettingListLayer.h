#pragma once
// The settings menu: a tip, then the panels of the menu layout, each an
// entry with an icon button and a title. A tap on an entry's button runs it
// when it can be used now, else its fallback (the alert of a missing
// building). The restart, server switch and friend invitation entries are
// shown in test builds only. Built once per screen. GL thread only.

#include <functional>
#include <map>

#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

class SettingListLayer : public ScrollLayer {
public:
    static constexpr const char* kMenuLayout = "new/more_001_1";

    enum class ButtonType : int {
        Help = 0,
        Feedback = 1,
        Account = 2,
        Profile = 3,
        Hero = 4,
        Research = 5,
        Troops = 6,
        Forge = 7,
        Traps = 8,
        Sound = 9,
        Push = 10,
        Restart = 11,
        Rank = 12,
        Debug = 14,
        Blacklist = 15,
        Search = 17,
        Swap = 18,
        Casino = 19,
        Blog = 20,
        Facebook = 21,
    };

    struct SettingButton {
        engine::Widget* panel = nullptr;
        std::function<bool()> available;
        std::function<void()> action;
        std::function<void()> fallback;
    };

    static SettingListLayer* create(float bannerHeight);
    using ScrollLayer::init;
    bool init(float bannerHeight);
    bool onClick(engine::Touch* touch) override;

    // "production_mode" is "test".
    static bool isTestBuild();

    const std::map<ButtonType, SettingButton>& getButtons() const { return buttons; }
    engine::Widget* getMenuWidget() const { return menuWidget; }

protected:
    SettingListLayer() = default;

private:
    void addButton(ButtonType type, const char* panel, const char* titleKey, std::function<bool()> available,
                   std::function<void()> action, std::function<void()> fallback);
    void updateBlogBadge();

    std::map<ButtonType, SettingButton> buttons;
    engine::Widget* tipWidget = nullptr;
    engine::Widget* menuWidget = nullptr;
};
