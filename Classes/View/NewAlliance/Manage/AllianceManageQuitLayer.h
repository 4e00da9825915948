#pragma once
// A member's leaving of the alliance: four lines of explanation and the
// quit button; two confirmations, then "qa" under the button's request
// spinner. The spinner ends on the answer, the refusal
// ("ui_quit_alliance_error") or 30 s, and the button works again. An answer
// whose "flag" is true clears the member's own membership and closes this
// screen and the alliance home.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1371. GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

class AllianceManageQuitLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kStartEvent = "start_quit_alliance_event";

    static AllianceManageQuitLayer* create();

    ~AllianceManageQuitLayer() override;
    bool init() override;
    // The quit button: the first confirmation, or nothing while it waits.
    bool onClick(engine::Touch* touch) override;
    void onAllianceQuited(const engine::Notice& object);
    void onStartQuitAllianceEvent(const engine::Notice& object);

    engine::Widget* getPopupWidget() const { return popupWidget; }
    engine::Button* getConfirmButton() const { return confirmButton; }

protected:
    AllianceManageQuitLayer() = default;

private:
    engine::Widget* frameWidget = nullptr;
    engine::Widget* popupWidget = nullptr;
    engine::Button* confirmButton = nullptr;
    WidgetPoolList pool;
};
