#pragma once
// The push settings: one row per notification kind with its name, the
// notifications it covers and a three-stop slider. A tap on a stop stores
// its level and sends every level at once; a drag stores and sends 500 ms
// after its last slider event, snapped to the nearest stop. Built once.
// GL thread only.

#include <cstdint>
#include <vector>

#include "View/ScrollLayer.h"

namespace engine {
class Slider;
class Widget;
}  // namespace engine

class SettingPushListLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/more_006_1";
    // A drag is stored this long after its last slider event.
    static constexpr int64_t kSettleMs = 500;

    struct PushWidgetInfo {
        engine::Widget* widget = nullptr;
        engine::Slider* slider = nullptr;
        int kind = 0;
        int descId = 0;
    };

    static SettingPushListLayer* create();
    ~SettingPushListLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void onSliderPercentChanged(engine::Slider* sender);
    void updatePercent(float seconds);
    // The stored level of the kind as a slider percent (0, 50, 100).
    static float getTargetPercent(int kind);
    // Snaps the kind's slider to its nearest stop; its level (0 without a slider).
    float getSliderSetting(int kind);

    const std::vector<PushWidgetInfo>& getRows() const { return rows; }

protected:
    SettingPushListLayer() = default;

private:
    std::vector<PushWidgetInfo> rows;
    int pendingKind = -1;
    // Steady ms: a change of the device's clock neither holds nor hastens the store.
    int64_t lastSliderEvent = 0;
    bool updateScheduled = false;
};
