#pragma once
// A read-only table 640 points wide: a 60-point title band above rows of 55
// points, each an icon, a name and either a text or two bars with a
// comparison text. Its main use compares a building's level with the next
// one before an upgrade: which properties change, from what to what, and
// where both levels stand between the building's lowest and highest level.
// The table grows upwards with its rows; the first row is the top one. It
// takes no touches.
//
// Use: create(), add it to a screen, then updateBuildingUpgrade (replaces
// every row) or updateTitle and addRows (appends). Names and texts are
// language keys; a text that is no key shows as it is. The node tree owns
// the layout and the rows. GL thread only.

#include <memory>
#include <string>
#include <vector>

#include "View/Widget/UIWidget.h"

class BuildingConfig;
class BuildingDesc;

namespace engine {
class Text;
}

// One compared property of a building.
struct IconInfoUpgradeRow {
    // How the row shows the property.
    enum Type {
        kNumber = 1,     // bars and "current +difference"
        kPercentage = 2, // bars and "current% +difference%"
        kLevelText = 3,  // the text of the next level, no bars
        kHidden = 4,     // no row at all
    };
    std::string icon;     // picture of "icon_use"
    std::string nameKey;  // language key of the name
    int type = 0;         // a Type; any other value shows the bars alone
    std::string currentValue;
    std::string nextValue;
    std::string lowestValue;   // at the building's lowest level
    std::string highestValue;  // at the building's highest level
};

// One row of a picture, a name and a text.
struct IconInfoRow {
    std::string icon;
    std::string nameKey;
    std::string text;
};

class IconInfoTableWidget : public UIWidget {
public:
    // The layouts and the widget names looked up in them.
    struct Names {
        static constexpr const char* kLayout = "general_14_1";
        static constexpr const char* kTitleBand = "Panel_4";         // shown with a title
        static constexpr const char* kCenterTitle = "text_title_1";  // the title
        static constexpr const char* kRankIconSmall = "icon_rank_1"; // hidden with a title
        static constexpr const char* kTitle = "text_title";          // hidden with a title
        static constexpr const char* kCloseIcon = "icon_close";      // hidden with a title
        static constexpr const char* kRankIcon = "icon_rank";        // hidden with a title
        static constexpr const char* kRowLayout = "info_5_1";
        static constexpr const char* kIcon = "icon_use";                  // row: its picture
        static constexpr const char* kName = "text_name";                 // row: its name
        static constexpr const char* kText = "text_upgrade";              // row: its text, when no bars
        static constexpr const char* kBars = "Progess";                   // row: the bar group
        static constexpr const char* kBarFrame = "Image_21";              // row: the bars' frame
        static constexpr const char* kNowBar = "Progress_now";            // row: the current level
        static constexpr const char* kNextBar = "Progress_beforupgrade";  // row: the next level
        static constexpr const char* kBarText = "text_progess";           // row: the comparison text
    };
    static constexpr float kWidth = 640;
    static constexpr float kTitleHeight = 60;
    static constexpr float kRowHeight = 55;
    // The comparison text lies above both bars.
    static constexpr int kBarTextZOrder = 502;
    // The title of the upgrade comparison.
    static constexpr const char* kUpgradeTitleKey = "100253";

    // Null when the base widget cannot be made.
    static IconInfoTableWidget* create();
    bool init() override;

    void updateTitle(const std::string& titleKey);
    // The comparison of the current level (null before the first level) with
    // the next: the compared properties above the plain ones (experience and
    // power gained). Nothing without a description or a next level; without
    // the building's lowest or highest level record the table stays empty
    // under its title.
    void updateBuildingUpgrade(const std::shared_ptr<BuildingDesc>& desc,
                               const std::shared_ptr<BuildingConfig>& current,
                               const std::shared_ptr<BuildingConfig>& next);
    // Appended below the rows present; rows of the hidden type are left out.
    void addRows(const std::vector<IconInfoRow>& rows);
    void addRows(const std::vector<IconInfoUpgradeRow>& rows);

    // The bar fill, 0 to 100, of a value between the lowest and highest
    // level's values; a property that falls as the building rises fills from
    // the lowest value down. A zero divisor gives an empty bar.
    static double barPercent(double value, double lowest, double highest);
    // "5 +3" (number) or "10% +2%" (percentage); a fall reads " -" and the
    // distance. Empty for the other types.
    static std::string comparisonText(int type, float current, float next);

    engine::Widget* getLayout() const { return layout_; }
    // Top row first; owned by the node tree.
    const std::vector<engine::Widget*>& getRows() const { return rows_; }

protected:
    IconInfoTableWidget() = default;

private:
    // Makes room for the count of new rows and gives the place of the next one.
    void growBy(std::size_t count);
    engine::Widget* appendRow();
    void removeRows();

    engine::Widget* layout_ = nullptr;
    std::vector<engine::Widget*> rows_;
    // Bound once in init; null (logged) when the layout lacks them.
    engine::Widget* titleBand_ = nullptr;
    engine::Text* centerTitle_ = nullptr;
    std::vector<engine::Widget*> titleHidden_;
};
