#pragma once
// What the loading screen draws whatever the state of the load: the loading
// picture filling the height, the extra images and animations the global
// settings ask for ("loading_image", "loading_animation"), the loading widget
// with its bar and one tip, and the client version at the top left. It also
// loads the loading sprite sheets "plist/loading-N.plist" (a gap-free run
// from 0, at most ten) and counts them for the process.
//
// GL thread only. Its one subclass (LoadingLayer) calls loadResources,
// initBackground and initLoadingWidget in that order from its init and sets
// the bar's percent. Every widget is a child of the layer, owned by the scene
// graph; the pointers here are plain.
//
// Use: class LoadingLayer : public LoadingBaseLayer

#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/TouchChainNode.h"
#include "core/Notice.h"

namespace engine {
class LoadingBar;
class Sprite;
class Widget;
}  // namespace engine

class LoadingBaseLayer : public TouchChainNode {
public:
    // Widget names of the layouts this layer reads.
    struct Names {
        static constexpr const char* kLoadingLayout = "new/loading_1";  // the loading widget
        static constexpr const char* kTip = "text_des";                 // Text: the tip
        static constexpr const char* kBar = "ProgressBar_3";            // LoadingBar: the load's progress
        static constexpr const char* kVersionLayout = "new/ver_new_1";  // the version widget
        static constexpr const char* kVersion = "Label_1";              // Text: "V " + the client version
    };
    static constexpr int kMaxSheets = 10;
    static constexpr const char* kDefaultPicture = "loading_bg";
    // The height the animations are drawn for.
    static constexpr float kAnimationDesignHeight = 2048.0f;

    ~LoadingBaseLayer() override;

    // The screen takes its touches through its own listener, never a chain.
    bool touchesBegan(const Touches& touches, engine::Event* event) override;
    bool touchesMoved(const Touches& touches, engine::Event* event) override;
    bool touchesEnded(const Touches& touches, engine::Event* event) override;
    bool touchesCancelled(const Touches& touches, engine::Event* event) override;

    // The observer of "loading_picture_updated".
    virtual void onLoadingPictureUpdated(const engine::Notice& object);
    // The picture, then the extras; then observes "loading_picture_updated".
    virtual void initBackground();
    // The loading widget, its tip and bar, and the version widget.
    virtual void initLoadingWidget();

    void loadResources();
    // The stored picture name on the background sprite (downloaded when needed);
    // the scale computed for the first picture stays.
    void doUpdateLoadingPicture();
    // Releases the sheets and pictures this process loaded (nothing calls it:
    // the caches keep them for the next loading screen).
    void unloadResources();

    // The tip's index among count keys, uniform over 0..count-1.
    static int pickTipIndex(int count);
    // An animation's scale from the setting's a and b: (b / a, whole
    // division) x visible height / 2048; an a of 0 gives no ratio (1).
    static float animationScale(int a, int b, float visibleHeight);

    engine::Widget* getLoadingWidget() const { return loadingWidget_; }
    engine::LoadingBar* getLoadingBar() const { return loadingBar_; }
    engine::Sprite* getBackgroundPicture() const { return backgroundPicture_; }
    engine::Widget* getVersionWidget() const { return versionWidget_; }
    const std::vector<std::string>& getPictureNames() const { return pictureNames_; }

protected:
    LoadingBaseLayer() = default;

private:
    void initExtraImages();
    void initExtraAnimations();
    void initTip();

    engine::Widget* loadingWidget_ = nullptr;
    engine::LoadingBar* loadingBar_ = nullptr;
    engine::Sprite* backgroundPicture_ = nullptr;
    engine::Widget* versionWidget_ = nullptr;
    std::vector<std::string> pictureNames_;
    WidgetPoolList pooled_;

    static int loadedSheetCount_;
};
