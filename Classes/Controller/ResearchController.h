#pragma once
// The research screens other screens open. GL thread only.

class ResearchController {
public:
    ResearchController() = delete;

    // The research category of the monster researches.
    static constexpr int kMonsterResearchCategory = 3;

    // The research screen on the monster researches; nothing without a main
    // scene.
    static void showMonsterResearch();
};
