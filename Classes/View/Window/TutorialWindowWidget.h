#pragma once
// The paged picture book that introduces the world map: six pages, each a
// heading, a body text and a picture, a row of six page markers showing the
// open page, and left and right buttons that leaf without end (left on the
// first page opens the last, right on the last opens the first). The close
// button closes it; any other tap inside it is left to the host.
//
// Use: create(), then WindowController::showWindow; the popup layer owns it
// while shown. GL thread only.

#include <string>
#include <vector>

#include "View/Window/AbstractWindowWidget.h"
#include "base/RefVector.h"

namespace engine {
class Text;
}

class TutorialWindowWidget : public AbstractWindowWidget {
public:
    // One page: language keys of its heading and text, and its picture.
    struct Info {
        std::string titleKey;
        std::string textKey;
        std::string imageName;
    };

    // The layout and the widget names looked up in it.
    struct Names {
        static constexpr const char* kLayout = "new/world_map_31_1";
        static constexpr const char* kMarkers[] = {"Panel_20", "Panel_21", "Panel_22",
                                                   "Panel_23", "Panel_24", "Panel_25"};  // one per page
        static constexpr const char* kMarkerLight = "Image_a";  // in each marker: lit on its page
        static constexpr const char* kPicture = "Image_pic";    // the page's picture
        static constexpr const char* kText = "Label_text";      // the page's body text
        static constexpr const char* kTitle = "Label_top";      // the page's heading
        static constexpr const char* kLeft = "Button_left";     // the page before
        static constexpr const char* kRight = "Button_right";   // the page after
        static constexpr const char* kClose = "Button_close";   // closes the window
    };

    // Null when the base widget or the layout cannot be made.
    static TutorialWindowWidget* create();
    ~TutorialWindowWidget() override;
    bool init() override;

    // Shows the page of the index modulo the page count and makes it current.
    void showPage(int index);
    // Make the page after (before) current, wrapping, and give its index.
    int nextPageIndex();
    int prevPageIndex();
    int getCurrentPageIndex() const { return current_; }
    const std::vector<Info>& getPages() const { return pages_; }

    // True for a tap on the close button.
    bool onClickAndClose(engine::Touch* touch) override;
    // Leafs for a tap on an arrow and answers true; false for any other tap.
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getLayout() const { return layout_; }

protected:
    TutorialWindowWidget() = default;

private:
    engine::Widget* layout_ = nullptr;
    engine::RefVector<engine::Widget> markers_;
    std::vector<Info> pages_;
    int current_ = 0;
    // Bound once in init; null (logged) when the layout lacks them. Light k
    // belongs to page k.
    std::vector<engine::Widget*> markerLights_;
    engine::Text* text_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Widget* left_ = nullptr;
    engine::Widget* right_ = nullptr;
    engine::Widget* close_ = nullptr;
};
