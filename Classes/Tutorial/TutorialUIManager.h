#pragma once
// Stand-in for the tutorial manager: only the step being played now. The main
// scene's tutorial layer sets it; null when no step plays. Finishing a go-to
// step and forcing a step on are counted, so that screens can be watched
// telling the tutorial about taps.

#include <memory>
#include <vector>

class NewTutorialConfig;

class TutorialUIManager {
public:
    static TutorialUIManager* getInstance();

    std::shared_ptr<NewTutorialConfig> getNewTutorialConfig() const;
    void setNewTutorialConfig(std::shared_ptr<NewTutorialConfig> config);

    // A step plays and it is forced.
    bool isCurrentGuideForce() const;
    // The step counts as done: no step plays, or the given id lies below the
    // playing step's id.
    bool isGuideDone(int stepId) const;
    // A step plays and its id is one of the ids.
    bool isInGuide(const std::vector<int>& ids) const;
    // The player tapped elsewhere during a go-to step: the go-to ends. Nothing
    // for another kind of step or without one.
    void finishTutorialGoTo();
    // The step is done: the tutorial moves on to the step's next one, or ends
    // when there is none. Nothing without a step.
    void forceUpdateTutorial();

    int getFinishGoToCount() const { return _finishGoToCount; }
    int getForceUpdateCount() const { return _forceUpdateCount; }
    // No step, counts at 0.
    void reset();

private:
    TutorialUIManager() = default;

    std::shared_ptr<NewTutorialConfig> _config;
    int _finishGoToCount = 0;
    int _forceUpdateCount = 0;
};
