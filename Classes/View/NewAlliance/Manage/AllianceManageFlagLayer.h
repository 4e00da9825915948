#pragma once
// The alliance's flag: the flag as the record holds it, the cost of a change
// (the fourth value of the general setting "alliance_cost") and the change
// button, which opens the flag editor on the alliance's flag. The editor
// makes the change; on "ui_alliance_flag_changed" this screen redraws the
// flag from the record.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1330. GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

class AllianceManageFlagLayer : public TouchChainMiddleLayer {
public:

    static AllianceManageFlagLayer* create();

    ~AllianceManageFlagLayer() override;
    bool init() override;
    // The change button opens the editor.
    bool onClick(engine::Touch* touch) override;
    void onAllianceFlagChanged(const engine::Notice& object);
    // Draws the record's flag into the widget's "Image_31" to "Image_33".
    void updateFlag(engine::Widget* panel);

    engine::Widget* getContentWidget() const { return contentWidget; }
    engine::Widget* getFlagPanel() const { return flagPanel; }
    engine::Button* getChangeButton() const { return changeButton; }

protected:
    AllianceManageFlagLayer() = default;

private:
    engine::Widget* frameWidget = nullptr;
    engine::Widget* contentWidget = nullptr;
    engine::Widget* flagPanel = nullptr;
    engine::Button* changeButton = nullptr;
    WidgetPoolList pool;
};
