#pragma once
// The resource overview: a full-screen view of the city's resources with a
// title on the top bar ("100369"), a background, a header of four resource
// columns (icon and label each) and a scroll area below it
// (ResourceInfoLayer). A tap on a column's icon is taken and does nothing
// more; the title widget's back and close buttons, once a title widget is
// given, go back to the scene's base view.
//
// GL thread only. Opened through the main scene's screen stack (open()),
// which owns it as a child; the layouts are its children, the scroll area a
// child and a node of its own touch chain.

#include <array>

#include "View/TouchChainMiddleLayer.h"

class MainScene;
class ResourceInfoLayer;

namespace engine {
class Widget;
}

class ResourceDetailLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kTitleKey = "100369";
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    // Both read as "ui/" + name + ".csb": the header is "ui/general_3_1.csb".
    static constexpr const char* kHeaderLayout = "general_3_1";
    static constexpr float kHeaderHeight = 226.0f;
    static constexpr int kBackgroundZOrder = 1;
    static constexpr int kHeaderZOrder = 599;
    static constexpr int kInfoLayerOrder = 510;
    static constexpr int kColumns = 4;
    // The columns' label keys, in column order.
    static constexpr const char* kColumnKeys[kColumns] = {"100370", "100371", "100372", "100373"};

    // Widget names of the header.
    struct Names {
        static constexpr const char* kIcon = "icon_bottom_";  // 1..4 kept, 5 hidden
        static constexpr const char* kText = "text_";         // 1..4 shown, 5 hidden
        // Children of the title widget.
        static constexpr const char* kBackButton = "button_back";
        static constexpr const char* kCloseButton = "button_close";
    };

    static ResourceDetailLayer* create();
    // Makes the screen and opens it through the main scene's screen stack;
    // null when it could not be made.
    static ResourceDetailLayer* open();

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // The parent as the main scene; null, with an assertion logged, when it is none.
    MainScene* getMainScene() const;

    ResourceInfoLayer* getResourceInfoLayer() const { return resourceInfoLayer_; }
    engine::Widget* getHeaderPanel() const { return headerPanel_; }
    engine::Widget* getBackgroundPanel() const { return backgroundPanel_; }
    const std::array<engine::Widget*, kColumns>& getResourceIcons() const { return resourceIcons_; }

protected:
    ResourceDetailLayer() = default;

private:
    ResourceInfoLayer* resourceInfoLayer_ = nullptr;
    // The widget whose back and close buttons leave the screen: none, as the
    // screen's build sets none (the top bar's own buttons lead back).
    engine::Widget* titleWidget_ = nullptr;
    engine::Widget* headerPanel_ = nullptr;
    engine::Widget* backgroundPanel_ = nullptr;
    std::array<engine::Widget*, kColumns> resourceIcons_{};
};
