#pragma once
// Opens the research screen on one technology category from outside the
// academy: the world map's monster popup opens the monster technologies,
// "ui_show_scout_research" the scouting ones. GL thread only.

class ResearchController {
public:
    // Registers the observers; run once by getInstance.
    void init();
    static constexpr const char* kShowScoutResearch = "ui_show_scout_research";
    // Technology categories of the research tree.
    static constexpr int kScoutResearchCategory = 1;
    static constexpr int kMonsterResearchCategory = 3;

    // The process-wide instance, made once; it observes kShowScoutResearch.
    // Null only when it could not be allocated.
    static ResearchController* getInstance();
    ResearchController(const ResearchController&) = delete;
    ResearchController& operator=(const ResearchController&) = delete;

    static void showMonsterResearch();
    static void showScoutResearch();
    // The research screen loaded with the category, nothing focused, and
    // opened; nothing without a main scene.
    static void doShowResearch(int category);

private:
    ResearchController() = default;
};
