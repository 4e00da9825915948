#pragma once
// The page after the flag editor when the player changes the own alliance's
// flag: the new flag beside the present one, the diamond cost of the change,
// and a change button that asks for the cost, sends the change and waits for
// the answer under its spinner. A positive answer stores the flag, posts
// "ui_alliance_flag_changed" and closes this page and the editor; a refusal,
// an error answer or 30 seconds without an answer end the wait and leave the
// button usable again.
//
// Made by create() (null when init fails); the main scene owns the page under
// its tag once it is added, and each opening builds it anew. Every member
// starts from its default. GL thread only.

#include <string>

#include "Constants/ui/widget_util.h"
#include "View/ScrollLayer.h"
#include "core/Notice.h"

namespace engine {
class Widget;
}

class NewAllianceFlagConfirmLayer : public ScrollLayer {
public:
    // The spinner of the change button re-posts the answer to this page under it.
    static constexpr const char* kFlagChangedName = "Msg_AllianceFlagChanged";
    static constexpr const char* kPageLayout = "new/league_main_09_administrate19_1";
    static constexpr float kPageHeight = 768;

    static NewAllianceFlagConfirmLayer* create();

    ~NewAllianceFlagConfirmLayer() override;
    bool init() override;
    // The change, back and keep buttons; true when one was hit.
    bool onClick(engine::Touch* touch) override;

    // Stores the new flag and draws it into the new-flag panel.
    void updateUI(int shape, int colour, int icon);
    // Draws a flag into the panel's "Image_1" to "Image_3".
    void updateFlag(engine::Widget* panel, int shape, int colour, int icon);
    // The answer to the change; object is the answer's value map or null.
    void onFlagSettingUpdated(const engine::Notice& object);
    // The diamonds the change costs ("k4" of "alliance_cost"); -1 without the record.
    static double changeCost();

    engine::Widget* getNewFlagPanel() const { return newFlagPanel; }
    engine::Widget* getCurrentFlagPanel() const { return currentFlagPanel; }
    engine::Widget* getChangeButton() const { return changeButton; }

protected:
    NewAllianceFlagConfirmLayer() = default;

private:
    void sendChange();
    static void closePages(bool editorToo);

    engine::Widget* background = nullptr;
    engine::Widget* pagePanel = nullptr;
    engine::Widget* newFlagPanel = nullptr;
    engine::Widget* currentFlagPanel = nullptr;
    engine::Widget* changeButton = nullptr;
    int currentShape = 0;
    int currentColour = 0;
    int currentIcon = 0;
    int newShape = 0;
    int newColour = 0;
    int newIcon = 0;
    WidgetPoolList pool;
};
