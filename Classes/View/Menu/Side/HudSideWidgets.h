#pragma once
// The simple side icons of the HUD: blog, casino, like, join alliance and
// rating. Each is built from its layout, decides the visibility of its parts
// itself (the three with a per-second refresh), and answers onClick, which the
// HUD calls for a tap while the icon is visible: true when the tap hit it and
// its action ran. GL thread only.

#include <cstdint>

#include "View/Widget/UIWidget.h"

namespace engine {
class Node;
class SkeletonNode;
class Touch;
}  // namespace engine

class BlogMenuWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "more_008_1";
    static BlogMenuWidget* create();
    bool init() override;
    // Shown outside an enforced tutorial step while the blog record is new;
    // "Label_9" carries the record's new-message count either way.
    virtual void updatePerSecond(float delta);
    bool onClick(engine::Touch* touch);
    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
};

class CasinoMenuWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "building_ui_icon_left_1";
    static constexpr const char* kAnimation = "casino_ui_animation";
    static CasinoMenuWidget* create();
    bool init() override;
    // Frame and animation shown outside the new-user tutorial while free
    // draws are left.
    virtual void updatePerSecond(float delta);
    // The frame or the animation, also where it sticks out of the frame.
    bool onClick(engine::Touch* touch);
    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::SkeletonNode* getIconArmature() const { return iconArmature_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::SkeletonNode* iconArmature_ = nullptr;
};

class FacebookLikeMenuWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "more_009_1";
    static FacebookLikeMenuWidget* create();
    bool init() override;
    // Shown outside an enforced tutorial step while a like link is pending.
    virtual void updatePerSecond(float delta);
    // Opens the like window on the popup layer.
    bool onClick(engine::Touch* touch);
    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
};

class MenuJoinAllianceWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/building_ui_icon_left_1";
    static constexpr const char* kAnimation = "join_league";
    static MenuJoinAllianceWidget* create();
    bool init() override;
    // Asks the bottom bar for the alliance screen with its join window.
    bool onClick(engine::Touch* touch);
    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::SkeletonNode* getIconArmature() const { return iconArmature_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::SkeletonNode* iconArmature_ = nullptr;
};

class MenuRateWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/building_ui_icon_left_1";
    static constexpr const char* kAnimation = "evaluate_new";
    static MenuRateWidget* create();
    bool init() override;
    // Hides itself and shows the rating window; it stays hidden until its
    // owner shows it again.
    bool onClick(engine::Touch* touch);
    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::SkeletonNode* getIconArmature() const { return iconArmature_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::SkeletonNode* iconArmature_ = nullptr;
};

namespace side {
// The icon animation of a side widget: centred on (63, 70) of the host, at
// the scale, above the layout (z-order 500); null when it cannot be made.
engine::SkeletonNode* addIconArmature(engine::Node* host, const char* animation, float scale);

// The parts of a timed gift icon: its layout read as the root (z-order 1,
// its size the icon's), the countdown panel "Panel_1" (a soft assertion when
// it or its "Label_12" is missing) and the gift's animation at 0.55.
void buildGiftIcon(UIWidget* icon, const char* layout, const char* animation, engine::Widget*& root,
                   engine::Widget*& countdownPanel, engine::SkeletonNode*& armature);
// Counts a frame: true on one of every ten, the count kept below 10000.
bool tenthFrame(int32_t& frames);
}  // namespace side
