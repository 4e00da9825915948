/*
 * Builds five HUD side icons from their layouts and answers taps on them. Blog, casino and like
 * load their layout with loadNewLayout and then poll their data once a second through
 * startPerSecond, hiding or showing their parts; join alliance and rating share buildLabelledEntry
 * and do no polling. The root, and for the casino also the icon animation, has to exist before
 * startPerSecond is called, because the first refresh runs inside that call and returns at once on
 * a null pointer. The side:: helpers at the top also serve timed gift icons, which get their parts
 * from buildGiftIcon and their refresh pace from tenthFrame.
 */
#include <new>

#include "View/Menu/Side/HudSideWidgets.h"

#include "2d/SkeletonNode.h"
#include "Config/BlogConfig.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/GameController.h"
#include "Controller/WindowController.h"
#include "Data/Building/CasinoData.h"
#include "Plugin/FacebookLikeUrl.h"
#include "View/CommonPopupLayer.h"
#include "View/Menu/Side/FacebookLikeWindow.h"
#include "View/Menu/Side/SideSources.h"
#include "View/Notices.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

// A null host gives null even when the node itself was made, so a non-null result is already a
// child of the host and callers need only test the pointer.
engine::SkeletonNode* side::addIconArmature(engine::Node* host, const char* animation, float scale) {
    engine::SkeletonNode* node = engine::SkeletonNode::create(animation);
    if (node == nullptr || host == nullptr) return nullptr;
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(engine::Vec2(63, 70));
    node->setScale(scale);
    node->setLocalZOrder(500);
    node->setVisible(true);
    host->addChild(node);
    return node;
}

// Fills the caller's three pointers in place. Each may still be null afterwards, so the caller has
// to test them on use; a missing panel or label is logged and the build carries on.
void side::buildGiftIcon(UIWidget* icon, const char* layout, const char* animation, engine::Widget*& root,
                         engine::Widget*& countdownPanel, engine::SkeletonNode*& armature) {
    addWidget(icon, root, layout, engine::Vec2(0, 0));
    if (root != nullptr) {
        root->setLocalZOrder(1);
        icon->setContentSize(root->getContentSize());
    }
    countdownPanel = ui_get_child_widget(root, "Panel_1");
    if (countdownPanel == nullptr || ui_get_child_widget(countdownPanel, "Label_12") == nullptr) ENGINE_ASSERT_LOG();
    // The animation hangs on the icon, not on the root: hiding the root leaves the animation
    // showing, and its order of 500 keeps it above the root's 1.
    armature = addIconArmature(icon, animation, 0.55f);
}

// A counter that starts at 0 gives true on the very first call, then on the 11th, the 21st and so
// on. The stored count runs from 1 to 10000; at 10000 the remainder is 0, which is true again, and
// as the previous hit was at 9990 the distance of ten calls holds across the wrap.
bool side::tenthFrame(int32_t& frames) {
    const int32_t n = frames % 10000;
    frames = n + 1;
    return n % 10 == 0;
}

namespace {

constexpr const char* kPerSecondKey = "side_widget_per_second";

// Root of a layout read by name from "ui/new/", sized onto the widget.
engine::Widget* loadNewLayout(engine::Widget* widget, const char* name) {
    engine::Widget* root = game::ui::createWidget(widget, name, engine::Vec2(0, 0));
    // A failed load leaves the widget's size as it was and hands null back; the per-second
    // refreshes test the root for this.
    if (root != nullptr) widget->setContentSize(root->getContentSize());
    return root;
}

// A named label made visible with a text key; an assertion when it is missing.
void showLabel(engine::Widget* root, const char* name, const char* key) {
    if (ui_get_child_widget(root, name) == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::show(root, name);
    game::ui::setText(root, name, key);
}

// The looping icon animation, centred in the root.
engine::SkeletonNode* addCentredAnimation(engine::Widget* root, const char* name, const char* movement) {
    // The node becomes a child of the root, so it is shown and hidden together with it, unlike one
    // from addIconArmature. Half the root's size gives the centre: a root of 120 by 100 puts the
    // node at (60, 50).
    if (root == nullptr) return nullptr;
    engine::SkeletonNode* node = engine::SkeletonNode::create(name);
    if (node == nullptr) return nullptr;
    const engine::Size size = root->getContentSize();
    node->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    if (engine::SkeletonAnimator* animator = node->getAnimator()) animator->play(movement);
    root->addChild(node);
    return node;
}

// A left-hand entry: its layout sized onto the widget, the "203103" label
// shown and the widget's icon animation playing the movement in its centre.
template <typename W>
void buildLabelledEntry(W* widget, engine::Widget*& root, engine::SkeletonNode*& icon, const char* movement) {
    // The animation is registered before addCentredAnimation creates a node from the same name at
    // the end of this function. The name and the movement are separate: the rating icon creates
    // "evaluate_new" and plays its movement "evaluate".
    side::registerPackagedAnimation(W::kAnimation);
    addWidget(widget, root, W::kLayout, engine::Vec2(0, 0));
    widget->setAnchorPoint(engine::Vec2(0, 0));
    if (root != nullptr) widget->setContentSize(root->getContentSize());
    showLabel(root, "Label_12", "203103");
    icon = addCentredAnimation(root, W::kAnimation, movement);
}

// Besides starting the timer it refreshes once directly, so the icon's visibility is settled
// within init and does not wait a second for the first tick. The lambda holds a bare pointer to
// the widget whose own schedule carries it.
template <typename W>
void startPerSecond(W* widget) {
    widget->schedule([widget](float dt) { widget->updatePerSecond(dt); }, 1.0f, kPerSecondKey);
    widget->updatePerSecond(0);
}

}  // namespace

// ---- Blog.

BlogMenuWidget* BlogMenuWidget::create() { return engine::initAutoreleased(new (std::nothrow) BlogMenuWidget()); }

bool BlogMenuWidget::init() {
    if (!UIWidget::init()) return false;
    rootWidget_ = loadNewLayout(this, kLayout);
    startPerSecond(this);
    return true;
}

void BlogMenuWidget::updatePerSecond(float) {
    if (rootWidget_ == nullptr) return;
    std::shared_ptr<BlogConfig> blog = BlogConfig::getBlogConfig();
    if (blog) {
        if (engine::Text* count = ui_get_child_text(rootWidget_, "Label_9")) {
            // The label is written only when the text differs, so an unchanged count costs a
            // comparison each second and no new text.
            const std::string text = toThousandSeparatorString(blog->getNewMessage());
            if (count->getString() != text) count->setString(text);
        }
    }
    // Visibility goes on the root while the widget itself stays as its owner set it, so the
    // widget's isVisible() does not tell whether the blog is new. Without a blog record the root
    // is hidden.
    rootWidget_->setVisible(!NewTutorialConfig::isInEnforcedTutorial() && blog && blog->isNew());
}

// The result tells whether the tap hit, not whether the blog opened: with no game controller it is
// still true.
bool BlogMenuWidget::onClick(engine::Touch* touch) {
    if (!isVisible() || !ui_is_clicked(rootWidget_, touch)) return false;
    if (GameController* game = GameController::getInstance()) game->openBlogLayer();
    return true;
}

// ---- Casino.

CasinoMenuWidget* CasinoMenuWidget::create() { return engine::initAutoreleased(new (std::nothrow) CasinoMenuWidget()); }

bool CasinoMenuWidget::init() {
    if (!UIWidget::init()) return false;
    rootWidget_ = loadNewLayout(this, kLayout);
    if (rootWidget_ != nullptr) {
        rootWidget_->setLocalZOrder(1);
        game::ui::setText(rootWidget_, "Label_12", "205302");
    }
    // Attached to the widget beside the layout, which is why updatePerSecond has to switch the
    // frame and the animation separately.
    iconArmature_ = side::addIconArmature(this, kAnimation, 1.0f);
    if (iconArmature_ != nullptr) {
        // The movement carries the same name as the animation, so the one constant serves for
        // both.
        if (engine::SkeletonAnimator* animator = iconArmature_->getAnimator()) animator->play(kAnimation);
    }
    startPerSecond(this);
    return true;
}

void CasinoMenuWidget::updatePerSecond(float) {
    // Frame and animation are treated as a pair: if either could not be made, the visibility of
    // the other is left alone too.
    if (rootWidget_ == nullptr || iconArmature_ == nullptr) return;
    std::shared_ptr<CasinoData> casino = CasinoData::getCasinoData();
    const bool shown = !NewTutorialConfig::isInNewUserTutorial() && casino && casino->getFreeTimes() > 0;
    rootWidget_->setVisible(shown);
    iconArmature_->setVisible(shown);
}

bool CasinoMenuWidget::onClick(engine::Touch* touch) {
    if (!isVisible()) return false;
    // The tap is turned down only when it misses both the frame and the animation.
    if (!ui_is_clicked(rootWidget_, touch) && !side::animationHit(iconArmature_, touch)) return false;
    side::openCasino();
    return true;
}

// ---- Like.

FacebookLikeMenuWidget* FacebookLikeMenuWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) FacebookLikeMenuWidget());
}

bool FacebookLikeMenuWidget::init() {
    if (!UIWidget::init()) return false;
    rootWidget_ = loadNewLayout(this, kLayout);
    startPerSecond(this);
    return true;
}

void FacebookLikeMenuWidget::updatePerSecond(float) {
    if (rootWidget_ == nullptr) return;
    std::shared_ptr<FacebookLikeUrl> like = FacebookLikeUrl::getFacebookLikeUrl();
    // Evaluated anew each second, so the icon goes within a second of the link being used up or a
    // tutorial step taking hold.
    rootWidget_->setVisible(!NewTutorialConfig::isInEnforcedTutorial() && like && like->hasUrl());
}

bool FacebookLikeMenuWidget::onClick(engine::Touch* touch) {
    if (!isVisible() || !ui_is_clicked(rootWidget_, touch)) return false;
    FacebookLikeWindow* window = FacebookLikeWindow::create();
    WindowController* windows = WindowController::getInstance();
    // The tap counts as handled even when the window or its controller is missing; only the
    // showing is skipped.
    if (window != nullptr && windows != nullptr) windows->showWindow(window);
    return true;
}

// ---- Join alliance.

MenuJoinAllianceWidget* MenuJoinAllianceWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MenuJoinAllianceWidget());
}

bool MenuJoinAllianceWidget::init() {
    if (!UIWidget::init()) return false;
    buildLabelledEntry(this, rootWidget_, iconArmature_, "join_league");
    return true;
}

// Unlike the three polled icons it does not test its own visibility, and relies on being called
// only while the icon is visible.
bool MenuJoinAllianceWidget::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(rootWidget_, touch)) return false;
    // The map lives on the stack and is passed by address, so an observer must read it during the
    // post and must not keep the pointer.
    engine::ValueMap request{{"show_join_alliance_window", engine::Value(true)}};
    engine::NotificationCenter::getInstance().postNotification(notice::kUiOpenAllianceLayer, &request);
    return true;
}

// ---- Rating.

MenuRateWidget* MenuRateWidget::create() { return engine::initAutoreleased(new (std::nothrow) MenuRateWidget()); }

bool MenuRateWidget::init() {
    if (!UIWidget::init()) return false;
    buildLabelledEntry(this, rootWidget_, iconArmature_, "evaluate");
    return true;
}

bool MenuRateWidget::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(rootWidget_, touch)) return false;
    // Hides the whole widget rather than its root, so the HUD, which passes taps on to visible
    // icons, stops calling it.
    setVisible(false);
    CommonPopupLayer::showRate();
    return true;
}
