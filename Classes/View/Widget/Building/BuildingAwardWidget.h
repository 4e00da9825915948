#pragma once
// What a building level or the next level of a technology awards: one row
// per award (icon and one line with the amount) under a title. Rows are
// loaded fresh on every update; the header is pooled. GL thread only.

#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/Widget/UIWidget.h"

class BuildingConfig;
struct ScienceInfoWrapper;

class BuildingAwardWidget : public UIWidget {
public:
    static constexpr const char* kHeaderLayout = "new/build_new_05_1";
    static constexpr const char* kRowLayout = "new/build_new_06_1";
    static constexpr float kRowHeight = 60;
    static constexpr float kHeaderHeight = 50;

    struct Award {
        std::string icon;
        // The language key; its text holds "{0}" for the amount.
        std::string name;
        // The amount with thousand separators.
        std::string value;
    };

    static BuildingAwardWidget* create();
    ~BuildingAwardWidget() override;

    bool init() override;
    // Mode 0 (construction) and 1 (upgrade) set their titles; others keep it.
    void updateAward(int mode, const std::shared_ptr<BuildingConfig>& config);
    void updateAward(const ScienceInfoWrapper& wrapper);
    static std::vector<Award> getAwards(const std::shared_ptr<BuildingConfig>& config);
    static std::vector<Award> getAwards(const ScienceInfoWrapper& wrapper);
    void updateAwards(const std::vector<Award>& awards);
    void updateAwardItem(engine::Widget* row, const Award& award);

    engine::Widget* getHeaderWidget() const { return headerWidget; }
    const std::vector<engine::Widget*>& getRows() const { return rows; }

protected:
    BuildingAwardWidget() = default;

private:
    engine::Widget* headerWidget = nullptr;
    std::vector<engine::Widget*> rows;
    WidgetPoolList pool;
};
