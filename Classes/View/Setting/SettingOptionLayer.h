#pragma once
// The options screen: music and sound effects, the idle and task guides,
// the march hero alert and how spending gems asks first, each stored per
// player at once by its setter and applied; the header shows the server's
// date and time, every second. Made anew on each opening. GL thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

// One on/off line.
struct SettingOptionLineInfo {
    SettingOptionLineInfo(std::string name, std::function<bool()> getter, std::function<void(bool)> setter)
        : name(std::move(name)), getter(std::move(getter)), setter(std::move(setter)) {}
    std::string name;
    engine::Widget* widget = nullptr;
    std::function<bool()> getter;
    std::function<void(bool)> setter;
};

// One choice of a multi-value option.
struct SettingMultiOptionLineInfo {
    SettingMultiOptionLineInfo(std::string name, int value) : name(std::move(name)), value(value) {}
    std::string name;
    engine::Widget* widget = nullptr;
    int value = 0;
};

// One group: switch lines, or the choices of one value.
struct SettingOptionInfo {
    SettingOptionInfo(std::string name, std::vector<std::shared_ptr<SettingOptionLineInfo>> lines)
        : name(std::move(name)), lines(std::move(lines)) {}
    SettingOptionInfo(std::string name, std::vector<std::shared_ptr<SettingMultiOptionLineInfo>> choices,
                      std::function<int()> getter, std::function<void(int)> setter)
        : name(std::move(name)), multi(true), choices(std::move(choices)), getter(std::move(getter)),
          setter(std::move(setter)) {}
    std::string name;
    engine::Widget* widget = nullptr;
    std::vector<std::shared_ptr<SettingOptionLineInfo>> lines;
    bool multi = false;
    std::vector<std::shared_ptr<SettingMultiOptionLineInfo>> choices;
    std::function<int()> getter;
    std::function<void(int)> setter;
};

class SettingOptionLayer : public ScrollLayer {
public:

    static SettingOptionLayer* create();
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateOptions();
    void updateOptionWidget(engine::Widget* row, const std::shared_ptr<SettingOptionInfo>& option);
    void updatePerSecond(float seconds);

    engine::Widget* getHeaderWidget() const { return headerWidget; }
    const std::vector<std::shared_ptr<SettingOptionInfo>>& getOptions() const { return options; }

protected:
    SettingOptionLayer() = default;

private:
    engine::Widget* backdropWidget = nullptr;
    engine::Widget* headerWidget = nullptr;
    std::vector<engine::Widget*> rowWidgets;
    std::vector<std::shared_ptr<SettingOptionInfo>> options;
};
