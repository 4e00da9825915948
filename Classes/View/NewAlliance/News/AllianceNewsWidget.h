#pragma once
// One row of the alliance news list and the cell widget that draws it: a news
// row shows its entry's icon and filled-in text on the background of its
// news colour (layout "league_news_02_1"); a time header shows the group's
// date and time in a white label. A recycled cell may hold both; only the
// one of its current row is visible. Taps do nothing. GL thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "View/Widget/UIWidget.h"

class AllianceNewsData;
namespace engine {
class Text;
class Touch;
}  // namespace engine

struct AllianceNewsInfo {
    enum Kind : int32_t {
        kNews = 0,    // an entry
        kHeader = 1,  // the time that opens a group
    };

    explicit AllianceNewsInfo(std::shared_ptr<AllianceNewsData> entry) : kind(kNews), news(std::move(entry)) {}
    explicit AllianceNewsInfo(int64_t headerTime) : kind(kHeader), time(headerTime) {}

    int32_t kind = kNews;
    // Milliseconds; 0 in a news row.
    int64_t time = 0;
    // Null in a header.
    std::shared_ptr<AllianceNewsData> news;
};

class AllianceNewsWidget : public UIWidget {
public:
    static constexpr const char* kItemLayout = "league_news_02_1";
    static constexpr float kNewsHeight = 80;
    static constexpr float kHeaderHeight = 30;
    static constexpr float kHeaderWidth = 240;
    static constexpr float kHeaderFontSize = 20;

    // Widgets of the item layout.
    struct Names {
        static constexpr const char* kBackground0 = "Image_bg1";  // colour 0
        static constexpr const char* kBackground1 = "Image_bg2";  // colour 1
        static constexpr const char* kIcon = "Image_icon";
        static constexpr const char* kText = "Label_text";
    };

    static AllianceNewsWidget* create();
    ~AllianceNewsWidget() override;

    bool init() override;
    bool onClick(engine::Touch* touch);
    static float getWidgetHeight(const AllianceNewsInfo& row);
    void updateWidget(const AllianceNewsInfo& row);
    void initItem();
    void updateItem(const AllianceNewsInfo& row);
    void initTime(const std::string& text);
    void updateTime(const std::string& text);

    engine::Widget* getItemWidget() const { return itemWidget; }
    engine::Text* getTimeLabel() const { return timeLabel; }

protected:
    AllianceNewsWidget() = default;

private:
    engine::Widget* itemWidget = nullptr;
    engine::Text* timeLabel = nullptr;
};
