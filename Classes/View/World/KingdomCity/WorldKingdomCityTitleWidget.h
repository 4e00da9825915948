#pragma once
// One kingdom title in a title table: its icon, name, description and the
// holder's display name, with the next arrow when it is held. The widget
// carries the title id as its data index and the holder's user id as its
// text data id for the table's taps. GL thread only.

#include <string>
#include <vector>

#include "Controller/KingdomCityTitleInfo.h"
#include "View/Widget/UIWidget.h"

class WorldKingdomCityTitleWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/king_war_3_1";

    // Null when init fails (its layout is missing).
    static WorldKingdomCityTitleWidget* create();
    ~WorldKingdomCityTitleWidget() override;
    bool init() override;

    void updateInfo(KingdomCityTitleInfo row);

    engine::Widget* getRootWidget() const { return rootWidget_; }

    // "(" short name ")" nickname, or the nickname alone without a short name.
    static std::string displayName(const KingdomCityTitleInfo& player);
    // The titles of the kingdom's title table of order 1 or more, each with
    // its holder from the kingdom's granted titles, by ascending order; false,
    // with the rows untouched, without the kingdom's war data.
    static bool buildTitleRows(int32_t serverId, std::vector<KingdomCityTitleInfo>& rows);

protected:
    WorldKingdomCityTitleWidget() = default;

private:
    engine::Widget* rootWidget_ = nullptr;
};
