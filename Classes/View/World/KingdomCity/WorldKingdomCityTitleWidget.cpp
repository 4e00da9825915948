/*
 * Draws one kingdom title with its holder, and also builds the sorted records such rows are drawn
 * from. buildTitleRows joins the configured titles with the grants in the kingdom's war data;
 * updateInfo then puts one record on the widget. An empty userId is the sign of a vacant title in
 * both.
 */
#include "View/World/KingdomCity/WorldKingdomCityTitleWidget.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "base/RefCounted.h"

WorldKingdomCityTitleWidget* WorldKingdomCityTitleWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldKingdomCityTitleWidget());
}

WorldKingdomCityTitleWidget::~WorldKingdomCityTitleWidget() = default;

bool WorldKingdomCityTitleWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    if (rootWidget_ == nullptr) return false;
    setContentSize(rootWidget_->getContentSize());
    return true;
}

// allianceName carries the alliance's short name here, as buildTitleRows fills it from
// allianceShortname.
std::string WorldKingdomCityTitleWidget::displayName(const KingdomCityTitleInfo& player) {
    return withShortName(player.allianceName, player.nickname);
}

// Sets every part on each call, the vacant case included, so a row widget used again shows nothing
// of its former title or holder.
void WorldKingdomCityTitleWidget::updateInfo(KingdomCityTitleInfo row) {
    const bool held = !row.userId.empty();
    game::ui::setImage(rootWidget_, "Image_icon", row.titleIcon);
    // A player's name is shown as it is, never looked up.
    game::ui::setRawText(rootWidget_, "Label_5", held ? displayName(row) : " ");
    game::ui::setText(rootWidget_, "Label_5_0", row.titleName);
    game::ui::setMultiLineText(rootWidget_, "Label_5_1", row.titleDescription, false, false);
    game::ui::setVisible(rootWidget_, "Button_next", held);
    setDataIndex(row.titleId);
    // The table's onClick reads this id to find whose profile to open; it is empty for a vacant
    // title.
    setTextDataId(row.userId);
}

bool WorldKingdomCityTitleWidget::buildTitleRows(int32_t serverId, std::vector<KingdomCityTitleInfo>& rows) {
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<KingdomWarData> kingdom = store != nullptr ? store->getKingdomWarData(serverId) : nullptr;
    // Returns before rows is touched, so the caller keeps its old list. From here on the result is
    // true, even with an empty list when the title table is missing.
    if (!kingdom) return false;
    // Swapping with a temporary frees the old storage too, which clear() would not promise.
    std::vector<KingdomCityTitleInfo>().swap(rows);
    WorldConfigManager* table = WorldConfigManager::getInstance();
    if (table == nullptr) return true;
    const KingdomWarData::TitleMap granted = kingdom->getTitles();
    for (const auto& entry : table->getKingdomWarTitleDescs()) {
        if (!entry.second) continue;
        const KingdomWarTitleDesc& desc = *entry.second;
        // Only titles with an order of 1 or more are listed; one with order 0 gets no row, even if
        // someone holds it.
        if (desc.getOrder() < 1) continue;
        KingdomCityTitleInfo row;
        row.titleId = desc.getId();
        row.titleOrder = desc.getOrder();
        row.titleName = desc.getName();
        row.titleIcon = desc.getIcon();
        row.titleDescription = desc.getDescription();
        const auto held = granted.find(desc.getId());
        // A title without a grant keeps the empty holder fields of a fresh record and is still
        // listed.
        if (held != granted.end() && held->second) {
            row.userId = held->second->uid;
            row.nickname = held->second->nickname;
            row.allianceName = held->second->allianceShortname;
        }
        rows.push_back(std::move(row));
    }
    // Puts the rows in display order, so orders 3, 1, 2 come out as 1, 2, 3. std::sort is not
    // stable: titles sharing an order may land either way round.
    std::sort(rows.begin(), rows.end(), [](const KingdomCityTitleInfo& a, const KingdomCityTitleInfo& b) {
        return a.titleOrder < b.titleOrder;
    });
    return true;
}
