#pragma once
// The list of the mail main screen: the seven mail categories, each with its
// icon, title and unread count ("99+" from 100 on, hidden at 0), and a title
// row above the gather reports. A tap on a category opens its mail list; the
// gather reports open their own page and are marked read.
//
// Made by create() (null when init fails); the mail main screen owns it. GL
// thread only.

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "Data/Mail/MailData.h"
#include "View/ScrollLayer.h"

namespace engine {
class Widget;
}

class NewMailListLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/mail_main_view_01_1";
    static constexpr const char* kTitleLayout = "new/mail_main_view_02_1";
    static constexpr float kRowHeight = 115;
    static constexpr float kTitleHeight = 40;
    static constexpr float kBottomBorder = 150;

    struct Names {
        static constexpr const char* kIcon = "Image_2";
        static constexpr const char* kTitle = "Label_6";
        static constexpr const char* kCount = "Label_7";
        static constexpr const char* kCountBack = "Image_bg";
        static constexpr const char* kTapArea = "Panel_1";
        static constexpr const char* kHeading = "Label_3";  // the title row's text
    };

    static NewMailListLayer* create();
    NewMailListLayer() = default;
    ~NewMailListLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The unread counts from the mail store.
    void updateList();
    void createItem(MailType type, const std::string& titleKey, const std::string& iconName,
                    std::function<void()> onTap);
    void createTitleItem(const std::string& titleKey);
    void showOverviewLayer(MailType type);

    engine::Widget* getRow(MailType type) const;

    // The shop banner's room in the top band under the resource menu.
    static float bannerHeight();

private:
    std::map<MailType, std::pair<engine::Widget*, std::function<void()>>> rows;
    engine::Widget* itemTemplate = nullptr;
};
