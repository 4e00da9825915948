#pragma once
// The alliance's recruitment setting: one check box, marked while the
// alliance is open to free joining ("is_open" 1). A tap sends the opposite
// ("as" with "is_open") under a waiting sprite on the box; the wait ends on
// the answer, the refusal ("ui_change_alliance_setting_error") or 30 s, and
// the box works again. Only an answer whose "flag" is true turns the mark
// and the alliance record.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1350 and reads the setting afresh at every opening. GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

class AllianceManageRecruitLayer : public TouchChainMiddleLayer {
public:

    static AllianceManageRecruitLayer* create();

    ~AllianceManageRecruitLayer() override;
    bool init() override;
    // The check box; taken while waiting but sends nothing then.
    bool onClick(engine::Touch* touch) override;
    void onAllianceRecruitUpdated(const engine::Notice& object);

    engine::Widget* getRecruitPanel() const { return recruitPanel; }
    engine::Widget* getCheckBox() const { return checkBox; }
    bool isOpen() const { return open; }
    bool isWaiting() const { return change.isWaiting(); }
    engine::Sprite* getSpinner() const { return change.getSpinner(); }

protected:
    AllianceManageRecruitLayer() = default;

private:
    engine::Widget* frameWidget = nullptr;
    engine::Widget* recruitPanel = nullptr;
    engine::Widget* checkBox = nullptr;
    // The change, under a still frame on the box.
    RequestWait change{RequestWait::Spinner::Centred};
    bool open = false;
    WidgetPoolList pool;
};
