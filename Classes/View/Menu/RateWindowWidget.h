#pragma once
// The five-star rating window, shown by the popup host, which closes it on
// "Button_close". A star panel lights that many stars; "Button_bt" sends the
// rating: five stars open the store's rating page (only when the server's link
// is https or the store's own scheme), fewer a support conversation tagged
// "star"; then the server is told ("ra") and onOkClicked runs, which the host
// sets to close the popup. GL thread only.

#include <functional>
#include <vector>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class RateWindowWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/more_004_1";

    static RateWindowWidget* create();
    bool init() override;

    static constexpr int kStars = 5;

    bool canBeClosed(engine::Touch* touch);
    bool onClick(engine::Touch* touch);
    // Lights the first count stars; a count above the panels changes nothing.
    void lightStars(int count);
    int getStarsChosen() const { return starsChosen_; }

    std::function<void()> onOkClicked = [] {};

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* sendButton_ = nullptr;
    std::vector<engine::Widget*> starPanels_;
    int starsChosen_ = 0;
};
