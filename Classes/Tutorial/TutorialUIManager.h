#pragma once
// The one way in to the running guide: the touch chain asks whether a tap may
// pass and reports taps on guided targets, screens read the current step to
// find the target it names, the HUD asks whether the guide has passed a step,
// and the login and reconnect paths resume the new-user tutorial. It keeps no
// step of its own: every operation reaches the tutorial overlay through the
// main scene and does nothing without one.
//
// GL thread only.

#include <memory>
#include <vector>

class NewTutorialConfig;
class NewTutorialLayer;

class TutorialUIManager {
public:
    static TutorialUIManager* getInstance();

    // The overlay's current step; empty without one.
    std::shared_ptr<NewTutorialConfig> getNewTutorialConfig() const;
    // The quest whose go-to guide runs or waits; 0 without one.
    int getGoToQuestId() const;

    // A step plays and it is forced.
    bool isCurrentGuideForce() const;
    // No step plays, or the given id lies below the playing step's id.
    bool isGuideDone(int stepId) const;
    // A step plays and its id is one of the ids.
    bool isInGuide(const std::vector<int>& ids) const;
    // Ends a running go-to guide and shows the guide layer; nothing for
    // another kind of step or without one.
    void finishTutorialGoTo();
    // Finishes the current step (the chain moves on) and shows the guide
    // layer; nothing without a step.
    void forceUpdateTutorial();
    // Jumps to a step of the same kind, then shows the guide layer.
    void forceUpdateTutorial(int stepId);
    // Resumes at the current step's resumption step; true when it jumped.
    bool initNewUserTutorial();
    // Takes the current step's precondition jump; true when it jumped.
    bool syncNewUserTutorial();

private:
    TutorialUIManager() = default;

    // The main scene's overlay, if any.
    static NewTutorialLayer* overlay();
    // Shows the guide layer again, when there is a main scene.
    static void showGuideLayer();
};
