#pragma once
// The shared shape of the small modal dialogs the main scene keeps under
// their own tags: a full-screen layer that dims the screen behind and shows
// one window read from a layout, centred across and at a fraction of the
// visible height. Taps outside the window are swallowed; a tap on the window
// goes to the dialog's own buttons.
//
// GL thread only.

#include <string>

#include "View/TouchChainNodeLayer.h"

namespace engine {
class ColorLayer;
class Widget;
}  // namespace engine

class PopupDialogLayer : public TouchChainNodeLayer {
public:
    bool init() override;
    // The window is there and shown: only then does the dialog take touches.
    bool isWindowShowing() override;
    bool onClick(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    PopupDialogLayer(const char* layout, float heightFraction);

    // Reads the layout the first time; every time places the window and hides it.
    void initWindow();
    // Shows the filled window over the dimmed screen.
    void showFilledWindow();
    // A tap on the window: true when one of the dialog's buttons took it.
    virtual bool onWindowClick(engine::Touch* touch) = 0;
    // Closes the dialog through the main scene by its tag.
    virtual void closeLayer() = 0;

    engine::ColorLayer* dimLayer = nullptr;
    engine::Widget* rootWidget = nullptr;

private:
    const char* layout_ = nullptr;
    float heightFraction_ = 0;
};
