#pragma once
// The reward information window of a score event: every rank bracket of the
// running event, or the bracket of one rank of a past event for a player or
// an alliance, each as a reward list under a header. It keeps what it was
// filled with and closes on its close button ("Button_4").
//
// Made by create() (null when init fails); shown by the event controller on
// the window host. GL thread only.

#include <string>

#include "View/Window/PayloadWindowWidget.h"

class NewEventRewardScrollLayer;
namespace engine {
class Widget;
}

class NewEventRewardInfoWindow : public PayloadWindowWidget {
public:
    static constexpr const char* kLayout = "new/Popup_window_new_01_1";
    static constexpr const char* kHeaderLayout = "new/font_new_07_1";

    // Null when the window cannot be made.
    static NewEventRewardInfoWindow* create();
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    // What the window shows is also kept: "all", "rank" or "alliance_rank"
    // in "kind", with the arguments in "values" in their order.
    void showAllRankRewardInfoWindow(int eventId);
    void showRankRewardInfoWindow(int eventId, int eventType, int rank, const std::string& name);
    void showAllianceRankRewardInfoWindow(int eventId, int eventType, int itemType, int rank, const std::string& name);

    engine::Widget* getRoot() const { return root; }
    engine::Widget* getHeader() const { return header; }
    NewEventRewardScrollLayer* getList() const { return list; }

private:
    void showHeader(const char* titleKey);
    void showList(int mode);

    engine::Widget* root = nullptr;
    engine::Widget* header = nullptr;
    NewEventRewardScrollLayer* list = nullptr;
};
