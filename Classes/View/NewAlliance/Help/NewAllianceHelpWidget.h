#pragma once
// One row of the alliance help list: who asks (rank icon and nickname), what
// for (a building or a research and its level, the soldiers being healed, or
// the equipment being forged), the helps received against their maximum, and
// a help button that only other members' requests carry. The row keeps its
// request's id in its layout's data index.
//
// Made by create() for a table cell and reused as cells scroll. GL thread only.

#include <memory>

#include "View/Widget/UIWidget.h"

class AllianceHelpData;

class NewAllianceHelpWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_main_05_league_help02_1";
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 125;

    // Widgets of the row layout.
    struct Names {
        static constexpr const char* kHelp = "Button_10";
        static constexpr const char* kRank = "Image_3";
        static constexpr const char* kNickname = "Label_4";
        static constexpr const char* kQueue = "Label_5";
        static constexpr const char* kProgress = "ProgressBar_7";
        static constexpr const char* kCount = "Label_8";
    };

    static NewAllianceHelpWidget* create();
    // For create() only.
    NewAllianceHelpWidget() = default;
    ~NewAllianceHelpWidget() override;

    bool init() override;
    void updateHelp(const std::shared_ptr<AllianceHelpData>& help);
    void initItem();
    void updateItem(engine::Widget* layout, const std::shared_ptr<AllianceHelpData>& help);

    // The bar's percent for helps of a maximum, always within 0 and 100.
    static float helpPercent(int helps, int maximum);

    engine::Widget* getRowLayout() const { return rowLayout; }

private:
    engine::Widget* rowLayout = nullptr;
};
