#pragma once
// One entry of a ranking: the medal (ranks up to 3) or the rank, the name
// as written (with the alliance tag in brackets) and the value. A tap on the
// row reports the entry's tab, uid and alliance id. GL thread only.

#include <functional>
#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class RankWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/ranking_new_04_1";

    struct RankInfo {
        int rank = 0;
        std::string value;
        std::string name;
        int tab = 0;
        std::string uid;
        std::string allianceId;
    };

    static RankWidget* create();
    bool init() override;
    static float getHeight() { return 70; }

    void updateRank(const RankInfo& info);
    bool onClick(engine::Touch* touch);

    std::function<void(int, const std::string&, const std::string&)> onItemClicked =
        [](int, const std::string&, const std::string&) {};

    engine::Widget* getLayoutWidget() const { return layoutWidget; }
    const RankInfo& getRankInfo() const { return rankInfo; }

protected:
    RankWidget() = default;

private:
    engine::Widget* layoutWidget = nullptr;
    RankInfo rankInfo;
};
