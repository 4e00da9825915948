#pragma once
// The five-star rating window, shown by the popup host, which closes it on
// "Button_close". A star panel lights that many stars; "Button_bt" runs
// onOkClicked, which the host sets to close the popup. Where the rating then
// leads (store page or support) and the rated request come with the settings
// screens. GL thread only.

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
