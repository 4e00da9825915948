#pragma once
// Stand-in for the tutorial manager: only the step being played now. The main
// scene's tutorial layer sets it; null when no step plays.

#include <memory>

class NewTutorialConfig;

class TutorialUIManager {
public:
    static TutorialUIManager* getInstance();

    std::shared_ptr<NewTutorialConfig> getNewTutorialConfig() const;
    void setNewTutorialConfig(std::shared_ptr<NewTutorialConfig> config);

private:
    TutorialUIManager() = default;

    std::shared_ptr<NewTutorialConfig> _config;
};
