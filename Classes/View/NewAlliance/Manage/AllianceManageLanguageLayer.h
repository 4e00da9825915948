#pragma once
// The alliance's language: the heading "135043", the language list with the
// alliance's language selected, and the confirm button that sends the
// selected code ("as" with "language") under a waiting sprite. The wait
// ends on the answer, the refusal ("ui_change_alliance_setting_error") or
// 30 s, and the button works again. The record takes the code only when the
// server accepts it ("flag" true), and the screen then closes.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1320. GL thread only.

#include <string>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class Sprite;
class Widget;
}  // namespace engine

class NewAllianceLanguageScrollLayer;

class AllianceManageLanguageLayer : public TouchChainMiddleLayer {
public:

    static AllianceManageLanguageLayer* create();

    ~AllianceManageLanguageLayer() override;
    bool init() override;
    // The confirm button; taps while waiting are taken and do nothing.
    bool onClick(engine::Touch* touch) override;
    void onAllianceLanguageUpdated(const engine::Notice& object);

    NewAllianceLanguageScrollLayer* getLanguageList() const { return languageList; }
    engine::Button* getConfirmButton() const { return confirmButton; }
    bool isWaiting() const { return change.isWaiting(); }
    engine::Sprite* getWaitingSprite() const { return change.getSpinner(); }

protected:
    AllianceManageLanguageLayer() = default;

private:
    // The change, under a still frame on the confirm button.
    RequestWait change{RequestWait::Spinner::Centred};
    // The code sent, written into the record once accepted.
    std::string sentCode;
    engine::Widget* frameWidget = nullptr;
    engine::Widget* headerWidget = nullptr;
    engine::Widget* buttonWidget = nullptr;
    engine::Button* confirmButton = nullptr;
    NewAllianceLanguageScrollLayer* languageList = nullptr;
    WidgetPoolList pool;
};
