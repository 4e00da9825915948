#pragma once
// One row of the alliance summary: a section title (60 high) or a line of a
// label and its value (40 high, its stripe on even indexes). A row changed
// from one shape to the other gives the other layout back. Nicknames show raw.
//
// Made by create() (null when init fails); the table cell owns it. GL thread only.

#include <cstdint>
#include <string>

#include "View/Widget/UIWidget.h"

struct AllianceSummaryTableInfo {
    enum Type : int32_t { Title = 0, Info = 1 };

    Type type = Info;
    int32_t index = -1;
    std::string titleKey;
    std::string label;
    std::string value;
    // The label is a member's nickname, never looked up.
    bool rawLabel = false;
};

class NewAllianceSummaryWidget : public UIWidget {
public:
    static constexpr const char* kTitleLayout = "new/league_main_08_property01_1";
    static constexpr const char* kLineLayout = "new/league_main_08_property02_1";
    static constexpr float kWidth = 640;
    static constexpr float kTitleHeight = 60;
    static constexpr float kLineHeight = 40;

    static NewAllianceSummaryWidget* create();
    ~NewAllianceSummaryWidget() override;

    bool init() override;
    void onExit() override;
    void updateSummary(const AllianceSummaryTableInfo& info);

    engine::Widget* getTitleWidget() const { return titleWidget; }
    engine::Widget* getLineWidget() const { return lineWidget; }
    const AllianceSummaryTableInfo& getInfo() const { return info; }

private:
    NewAllianceSummaryWidget() = default;
    void initTop();
    void initItem();
    void updateTop();
    void updateItem();
    void release(engine::Widget*& slot);

    engine::Widget* titleWidget = nullptr;
    engine::Widget* lineWidget = nullptr;
    AllianceSummaryTableInfo info;
};
