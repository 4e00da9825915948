#pragma once
// The reward block of a reward or notice mail: a title and a subtitle over
// one row per reward (icon, name, count), the icons tinted gray once the
// rewards are collected. It takes ready lines or a mail's reward map, whose
// resources come first in their fixed order and whose items follow, sorted by
// icon name descending. Without lines it takes no height.
//
// Made by create() (null when init fails); its screen owns it as a child of
// the scroll content. GL thread only.

#include <string>
#include <tuple>
#include <vector>

#include "View/Widget/UIWidget.h"
#include "base/Value.h"

class MailRewardItemListWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/mail_system_detail_01_1";
    static constexpr const char* kRowLayout = "new/mail_system_detail_07_1";
    static constexpr float kWidth = 640;
    static constexpr float kBaseHeight = 170;
    static constexpr float kRowStep = 90;
    static constexpr float kBottom = 20;

    // Icon image, name (a key or a text), count.
    using Line = std::tuple<std::string, std::string, int>;

    static MailRewardItemListWidget* create();
    bool init() override;
    void refreshShowInfo(const std::string& title, const std::string& subtitle, const std::vector<Line>& lines,
                         bool gray);
    void refreshShowInfo(const std::string& title, const std::string& subtitle, const engine::ValueMap& rewards,
                         bool gray);
    // The lines of a reward map, sorted as shown.
    static std::vector<Line> linesOf(const engine::ValueMap& rewards);

    engine::Widget* getRoot() const { return root; }
    const std::vector<engine::Widget*>& getRows() const { return rows; }

private:
    engine::Widget* root = nullptr;
    std::vector<engine::Widget*> rows;
};
