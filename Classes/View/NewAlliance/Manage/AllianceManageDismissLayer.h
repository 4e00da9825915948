#pragma once
// The dismissal of the alliance: four lines of explanation and the dismiss
// button; two confirmations, then the alliance's full name typed as it is
// (never looked up as a text key), then "ad" with the waiting sprite on the
// button. The wait ends on the answer, the refusal
// ("ui_dismiss_alliance_error") or 30 s, and the button works again. An
// answer whose "flag" is true closes this screen, the management menu and
// the alliance home and then shows the alert "A200050".
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1360. GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class Sprite;
class Widget;
}  // namespace engine

class AllianceManageDismissLayer : public TouchChainMiddleLayer {
public:
    static constexpr float kTypedPlacement = 0.7f;

    static AllianceManageDismissLayer* create();

    ~AllianceManageDismissLayer() override;
    bool init() override;
    // The dismiss button: the first confirmation.
    bool onClick(engine::Touch* touch) override;
    void onAllianceDismissed(const engine::Notice& object);

    engine::Widget* getPopupWidget() const { return popupWidget; }
    engine::Widget* getContentPanel() const { return contentPanel; }
    engine::Button* getConfirmButton() const { return confirmButton; }
    bool isDismissPending() const { return dismiss.isWaiting(); }
    engine::Sprite* getWaitingSprite() const { return dismiss.getSpinner(); }

protected:
    AllianceManageDismissLayer() = default;

private:
    // The typed name matched: "ad", unless one is already on its way.
    void startDismiss();
    engine::Widget* frameWidget = nullptr;
    engine::Widget* popupWidget = nullptr;
    engine::Widget* contentPanel = nullptr;
    engine::Button* confirmButton = nullptr;
    // The dismissal, under a still frame on the confirm button.
    RequestWait dismiss{RequestWait::Spinner::Centred};
    WidgetPoolList pool;
};
