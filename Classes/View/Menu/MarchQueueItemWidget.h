#pragma once
// One row of the march list: a busy march of the player with what it is doing
// (state icon, hero portrait, title, troops, owner, target), the time left
// with a progress bar, and up to three of the five row actions on the
// buttons "Button_1" to "Button_4".
//
// Use: create(); set the five callbacks; updateMarchQueue(march) at once and
// on every refresh of the list; onClick(touch) for a tap inside the visible
// row. The callbacks are copied into the buttons on the first
// updateMarchQueue of a busy march: later changes to them don't reach the
// buttons. Each frame the row redraws its progress from the player state's
// march of the last id shown (nothing while that march is missing).
//
// The list window owns the row (a child of its content node). GL thread only.

#include <functional>
#include <map>
#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Button;
class Touch;
}  // namespace engine

class MarchQueue;

// One of the five row actions: its title, the button that offers it in the
// state drawn now (none when that state does not), and what a tap runs.
struct MarchQueueButtonInfo {
    enum class ButtonType : int {
        Fallback = 0,   // recall a march on its way ("B100113")
        GoTo = 1,       // show it on the map or open its rally ("B100071")
        ShowBoost = 2,  // speed it up ("B100002")
        GoHome = 3,     // send a holding march home ("B100041")
        Cancel = 4,     // cancel the player's own rally ("B100034")
    };

    ButtonType type = ButtonType::Fallback;
    std::string titleKey;
    // A button of the row layout, not owned.
    engine::Button* button = nullptr;
    std::function<void(int)> callback;
};

class MarchQueueItemWidget : public UIWidget {
public:
    using ButtonType = MarchQueueButtonInfo::ButtonType;
    // Action -> button number 1 to 4.
    using ButtonSlots = std::map<ButtonType, int>;

    static constexpr const char* kLayout = "new/league_main_07_league_war12_1";

    // The layout's widgets, found by name below the row's root.
    struct Names {
        static constexpr const char* kIconPanel = "Panel_icon1";    // portrait, its frame and the state icon
        static constexpr const char* kPortrait = "Image_player";    // the hero's portrait
        static constexpr const char* kFrame = "Image_kuang";        // the portrait's frame
        static constexpr const char* kStateIcon = "Image_2";        // what the march is doing
        static constexpr const char* kTextPanel = "Panel_font";     // the four lines; x set per state
        static constexpr const char* kTitle = "Label_20";           // the state's title
        static constexpr const char* kLine1 = "Label_21";           // troops or owner
        static constexpr const char* kLine2 = "Label_22";           // owner or target
        static constexpr const char* kLine3 = "Label_23";           // target, hidden with three lines
        static constexpr const char* kProgressPanel = "Panel_progressbar";  // bar, time and resource icon
        static constexpr const char* kResourceIcon = "Image_zy";    // on the way to or on a resource tile
        static constexpr const char* kBar = "ProgressBar_1";        // every march but one going to gather
        static constexpr const char* kGatherBar = "ProgressBar_2";  // a march on its way to a resource
        static constexpr const char* kTimeLeft = "Label_1";         // time left
    };
    // Text panel x with and without the portrait.
    static constexpr float kTextXWithHero = 224;
    static constexpr float kTextXWithoutHero = 130;

    static MarchQueueItemWidget* create();
    ~MarchQueueItemWidget() override;

    bool init() override;
    void update(float dt) override;

    // Adds the action unless its type has one already.
    void addButtonInfo(ButtonType type, const std::string& titleKey, std::function<void(int)> callback);
    // Draws a busy march; nothing for none or a march not busy.
    void updateMarchQueue(MarchQueue* march);
    // Unbinds every action, hides the four buttons, then binds and shows the
    // slots' actions with their titles.
    void initButtons(const ButtonSlots& buttonSlots);
    void updateProgress(MarchQueue* march);
    // True when the tap ran an action: the first bound, hit and bright button
    // whose callback is set, in action order.
    bool onClick(engine::Touch* touch);

    // The state updaters, in the order updateMarchQueue calls them; each
    // draws only a march in its own state.
    void updateScout(MarchQueue* march);
    void updateScoutReturning(MarchQueue* march);
    void udpateGather(MarchQueue* march);
    void updateCollecting(MarchQueue* march);
    void updateGatherReturning(MarchQueue* march);
    void updateCamp(MarchQueue* march);
    void updateCamping(MarchQueue* march);
    void updateCampReturing(MarchQueue* march);
    void updateAttack(MarchQueue* march);
    void updateAttackReturning(MarchQueue* march);
    void updateTrade(MarchQueue* march);
    void updateTradeReturning(MarchQueue* march);
    void updateReinfore(MarchQueue* march);
    void updateReinforing(MarchQueue* march);
    void updateReinforeReturning(MarchQueue* march);
    void updateHeroReleaseReturning(MarchQueue* march);
    void updateTeamRalliedLeader(MarchQueue* march);
    void updateTeamRalliedMember(MarchQueue* march);
    void updateTeamRallyMember(MarchQueue* march);
    void updateTeamAttack(MarchQueue* march);
    void updateTeamAttackReturning(MarchQueue* march);
    void updateMarchErrorReturning(MarchQueue* march);

    engine::Widget* getRoot() const { return root; }
    int getQueueId() const { return queueId; }
    const std::map<ButtonType, MarchQueueButtonInfo>& getButtonInfos() const { return buttonInfos; }

    std::function<void(int)> fallbackCallback;
    std::function<void(int)> goToCallback;
    std::function<void(int)> showBoostCallback;
    std::function<void(int)> goHomeCallback;
    std::function<void(int)> cancelCallback;

protected:
    MarchQueueItemWidget() = default;

private:
    // What sets one state apart from the others.
    struct StateLook {
        const char* updater = nullptr;  // named in the layout fault reports
        const char* icon = nullptr;
        const char* titleKey = nullptr;
        bool hero = false;            // the portrait part shows when the march has a hero
        bool troops = false;          // four lines (troops first) rather than three
    };
    // The shared drawing of every state but the buttons; false when a widget
    // it needs is missing (reported with the updater's name).
    bool drawState(const StateLook& look, MarchQueue* march);

    engine::Widget* root = nullptr;
    int queueId = 0;
    // The resource icon the progress part shows now; empty while hidden.
    std::string resourceIcon;
    std::map<ButtonType, MarchQueueButtonInfo> buttonInfos;
};
