#pragma once
// The full-screen sub-screen on which the player gives up units of one kind
// for good: idle soldiers, built traps or wounded soldiers. It shows the
// unit's card, the effects that apply to it and a count chooser (slider and
// typed number, "," separators allowed) with a confirm button; a confirmed
// count asks once more, then goes to the troop request manager while a
// spinning image waits. Only the answer of the kind it sent lowers the owned
// count (by the count sent); a refusal, its own error answer or the time-out ends
// the wait and leaves the count as it was.
//
// The main scene makes the one instance on first use (tag 9050) and owns it;
// the selection panels open it with showDismissLayer. GL thread only.

#include <cstdint>
#include <map>
#include <string>

#include "View/Building/Barrack/CountSelectLayer.h"
#include "View/RequestWait.h"

namespace engine {
class Button;
class ColorLayer;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class ArmInfoScrollLayer;

class SoldierDismissLayer : public CountSelectLayer {
public:
    static constexpr const char* kLayout = "new/army_build_new_2_1";
    static constexpr int kWaitingZOrder = RequestWait::kSpinnerZOrder;

    // The kinds of units.
    enum DismissType : int32_t {
        kSoldiers = 0,  // idle soldiers ("sd")
        kTraps = 1,     // built traps ("td")
        kWounded = 2,   // wounded soldiers in the hospital ("dhs")
    };

    // What the screen was opened for.
    struct DismissInfo {
        int32_t unitId = 0;
        // Lowered by the count of each answered dismissal.
        int32_t ownedCount = 0;
        // Soldiers, traps or wounded soldiers.
        int32_t dismissType = 0;
    };

    // Widgets of the layout.
    struct Names {
        static constexpr const char* kName = "Label_7";        // the unit's name
        static constexpr const char* kClose = "Button_51";     // closes the screen
        static constexpr const char* kHidden = "Panel_78";     // always hidden
        static constexpr const char* kChooser = "Panel_28";    // the count chooser
        static constexpr const char* kSlider = "Slider_34";    // in the chooser
        static constexpr const char* kField = "TextField_78";  // in the chooser: the typed count
        static constexpr const char* kConfirm = "Button_151";  // in the chooser: "B100013" or "B100179"
        static constexpr const char* kCard = "Panel_5";        // the unit card
    };

    static SoldierDismissLayer* create();
    ~SoldierDismissLayer() override;

    // Opens the main scene's screen for the unit; nothing for an id of 0 or less.
    static void showDismissLayer(int unitId, int ownedCount, int dismissType);
    // The main scene's screen, shown, or null without a main scene.
    static SoldierDismissLayer* getPopupLayer();
    static void closeLayer();

    bool init() override;
    void update(float seconds) override;
    bool onClick(engine::Touch* touch) override;
    bool isWindowShowing() override;

    void showDismissLayerWindow(int unitId, int ownedCount, int dismissType);
    void initDismissLayer();
    void refreshView();
    void refreshDismissView();
    void initArmEffectMap();
    static void setStarView(engine::Widget* panel, int value);
    void onSoldierDismissed(const char* notice);

    const DismissInfo& getDismissInfo() const { return dismissInfo; }
    const std::map<int, std::map<int, int>>& getArmEffectMap() const { return armEffectMap; }
    bool isWaiting() const { return wait_.isWaiting(); }
    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Sprite* getRequestingSprite() const { return wait_.getSpinner(); }

protected:
    SoldierDismissLayer() = default;

    // Counts are bounded to 0 .. the owned count.
    void refreshCount() override { refreshDismissView(); }

private:
    // Sends the dismissal of the count; false when it was refused at once.
    bool sendDismiss(int count);
    // The notice that answers a dismissal of the kind.
    const char* answerNotice() const;

    engine::ColorLayer* dimLayer = nullptr;
    // The unit's effect list, made on the first showing.
    ArmInfoScrollLayer* armInfoLayer = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Button* confirmButton = nullptr;
    DismissInfo dismissInfo;
    // Unit id to the effect groups that apply to it.
    std::map<int, std::map<int, int>> armEffectMap;
    // The count sent.
    int pendingCount_ = 0;
    // The screen alive under the serial, or null.
    static SoldierDismissLayer* liveScreen(uint64_t serial);
    uint64_t serial_ = 0;
    // A dismissal sent until its answer, its own error answer or the time-out.
    RequestWait wait_{RequestWait::Spinner::Centred};
};
