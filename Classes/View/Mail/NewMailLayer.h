#pragma once
// The mail main screen: a header with close and write buttons and the list
// of the mail categories with their unread counts, refreshed whenever the
// overview answer ("ui_get_letter_overview_ok") arrives. Write opens the
// compose screen for a new mail.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 420 and removes it when closed. The bottom menu's mail action calls
// updateMail, then shows it. GL thread only.

#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class NewMailListLayer;
class RechargeBannerWidget;

class NewMailLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";

    struct Names {
        static constexpr const char* kTitle = "Label_5";  // "130000"
        static constexpr const char* kClose = "Button_3";
        static constexpr const char* kWrite = "Button_14";
    };

    static NewMailLayer* create();
    ~NewMailLayer() override;

    bool init() override;
    void onExit() override;
    bool onClick(engine::Touch* touch) override;

    // Builds the screen once and fills the counts; the mail shortcut calls it before opening.
    void updateMail();
    void onOverviewUpdated(const engine::Notice& object);

    engine::Widget* getHeader() const { return header; }
    NewMailListLayer* getList() const { return list; }
    RechargeBannerWidget* getBanner() const { return banner; }

protected:
    NewMailLayer() = default;

private:
    void doUpdateMail();

    engine::Widget* header = nullptr;
    engine::Widget* background = nullptr;
    NewMailListLayer* list = nullptr;
    RechargeBannerWidget* banner = nullptr;
};
