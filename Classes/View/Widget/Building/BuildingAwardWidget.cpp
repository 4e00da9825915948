/*
 * Lists the awards of a building level or a technology as rows stacked under a title. The
 * updateAward overloads set the title, let the matching getAwards turn the description's award
 * entries into display values, and pass the result to updateAwards, which replaces the rows and
 * resizes the widget. The two getAwards are static and touch no widget, so they can be called
 * without an instance.
 */
#include "View/Widget/Building/BuildingAwardWidget.h"

#include <new>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "View/Widget/Building/BuildingRowWidgets.h"
#include "base/RefCounted.h"
#include "core/Director.h"

namespace {

constexpr const char* kSource = "Classes/View/Widget/Building/BuildingAwardWidget";

// The entry's value at the index as an award; false when there is none.
bool awardAt(const AwardInfo& info, int index, BuildingAwardWidget::Award& out) {
    // The cast turns a negative index into a huge one, so it fails the range test too.
    if (info.levelValues.empty() || static_cast<size_t>(index) >= info.levelValues.size()) return false;
    out = {info.icon, info.textKey,
           toThousandSeparatorString(static_cast<long long>(string_to_long(info.levelValues[index])))};
    return true;
}

}  // namespace

BuildingAwardWidget* BuildingAwardWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingAwardWidget());
}

BuildingAwardWidget::~BuildingAwardWidget() = default;

bool BuildingAwardWidget::init() {
    if (!UIWidget::init()) return false;
    addPoolWidget(this, &pool, headerWidget, kHeaderLayout, engine::Vec2(0, 0));
    BUILDING_SHOW(headerWidget, "Label_3", true);
    BUILDING_SHOW(headerWidget, "Label_4", false);
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// A null config leaves the title and the former rows as they are, while a config without awards
// clears the rows.
void BuildingAwardWidget::updateAward(int mode, const std::shared_ptr<BuildingConfig>& config) {
    if (!config) return;
    if (mode == 0) BUILDING_TEXT(headerWidget, "Label_3", "140108");
    if (mode == 1) BUILDING_TEXT(headerWidget, "Label_3", "140200");
    updateAwards(getAwards(config));
}

void BuildingAwardWidget::updateAward(const ScienceInfoWrapper& wrapper) {
    BUILDING_SHOW(headerWidget, "Label_3", true);
    BUILDING_TEXT(headerWidget, "Label_3", "142506");
    updateAwards(getAwards(wrapper));
}

std::vector<BuildingAwardWidget::Award> BuildingAwardWidget::getAwards(const std::shared_ptr<BuildingConfig>& config) {
    std::vector<Award> awards;
    if (!config) return awards;
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(config->getType());
    if (!desc) return awards;
    // Values are stored from level 1 on, so level 3 reads index 2. Level 0 gives -1 and yields no
    // awards.
    const int index = config->getLevel() - 1;
    for (const AwardInfo& info : desc->getAwardInfos()) {
        Award award;
        if (index < 0 || !awardAt(info, index, award)) continue;
        // awardAt has already checked the range. The test is on the raw text, so only an exact "0"
        // is dropped.
        if (info.levelValues[index] == "0") continue;
        awards.push_back(award);
    }
    return awards;
}

std::vector<BuildingAwardWidget::Award> BuildingAwardWidget::getAwards(const ScienceInfoWrapper& wrapper) {
    std::vector<Award> awards;
    if (wrapper.desc == nullptr) return awards;
    // The level is used without subtracting one, which picks the following level's value: at level
    // 2, index 2 is the third entry. Once the level reaches the number of entries, nothing is
    // listed. Unlike for buildings, "0" values are kept.
    const int index = wrapper.level;
    for (const AwardInfo& info : wrapper.desc->getAwardInfos()) {
        Award award;
        if (index >= 0 && awardAt(info, index, award)) awards.push_back(award);
    }
    return awards;
}

// Positions count up from the bottom edge, so the first award gets the highest y. Three awards sit
// at 120, 60 and 0, the header at 180, and the height is 230. With no awards the header sits at 0
// and the height is 50.
void BuildingAwardWidget::updateAwards(const std::vector<Award>& awards) {
    for (engine::Widget* row : rows) row->removeFromParent();
    // The row pointers must go together with the widgets, which may be freed once they leave their
    // parent.
    std::vector<engine::Widget*>().swap(rows);
    const float n = static_cast<float>(awards.size());
    float y = kRowHeight * (n - 1);
    for (const Award& award : awards) {
        engine::Widget* row = nullptr;
        addWidget(this, row, kRowLayout, engine::Vec2(0, y));
        // Lowered before the null test, so a row that fails to load leaves its gap and the others
        // keep their places.
        y -= kRowHeight;
        if (row == nullptr) continue;
        updateAwardItem(row, award);
        rows.push_back(row);
    }
    if (headerWidget != nullptr) headerWidget->setPosition(engine::Vec2(0, kRowHeight * n));
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width,
                                kRowHeight * n + kHeaderHeight));
}

void BuildingAwardWidget::updateAwardItem(engine::Widget* row, const Award& award) {
    if (row == nullptr) return;
    BUILDING_SHOW(row, "Image_icon", true);
    BUILDING_SHOW(row, "Label_font1", true);
    for (const char* hidden : {"Label_font2_1", "Label_font2_2", "Image_yes", "Image_no", "Button_more"}) {
        BUILDING_SHOW(row, hidden, false);
    }
    game::ui::setImage(row, "Image_icon", award.icon);
    ui_set_text_with_arg_1(row, "Label_font1", award.name, award.value);
}
