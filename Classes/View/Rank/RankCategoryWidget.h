#pragma once
// One leaderboard category: its name, and its first place's name as written
// and value. A tap on the row reports the category's type and name key.
// GL thread only.

#include <functional>
#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class RankCategoryWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/ranking_new_02_1";

    struct CategoryInfo {
        int type = 0;
        std::string value;
        std::string nameKey;
        std::string firstName;
    };

    static RankCategoryWidget* create();
    bool init() override;
    static float getHeight() { return 90; }

    void updateCategory(const CategoryInfo& info);
    bool onClick(engine::Touch* touch);

    std::function<void(int, const std::string&)> onItemClicked = [](int, const std::string&) {};

    engine::Widget* getLayoutWidget() const { return layoutWidget; }
    const CategoryInfo& getCategoryInfo() const { return categoryInfo; }

protected:
    RankCategoryWidget() = default;

private:
    engine::Widget* layoutWidget = nullptr;
    CategoryInfo categoryInfo;
};
