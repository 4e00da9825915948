#pragma once
// A vertical list whose rows the screen lays out once: the rows are children
// of container, from the top down, and the list scrolls between a band at the
// top and one at the bottom. A release that ends a scroll is never a tap; on a
// list at rest a release less than 25 points from its press is, and goes to
// the screen's onClick with the click sound. The tutorial limits taps as on a
// plain screen layer.
//
// GL thread only.

#include <cstdint>
#include <functional>

#include "2d/Sprite.h"
#include "View/TouchChainNode.h"

namespace engine {
class ScrollView;
}

// A texture-less sprite used only as a container node.
class OptimizedSprite : public engine::Sprite {
public:
    static OptimizedSprite* create();
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform, uint32_t parentFlags,
               const engine::NodeFilter& filter) override;
};

namespace scroll_tap {

// The tutorial's filter of a tap: outside a guide step the tap goes to click;
// on the guide's button click runs and a handled click advances the tutorial;
// elsewhere the tap is refused (and a step that is not the guide's own
// finished).
bool handleTap(TouchChainNode* node, engine::Touch* touch, const std::function<bool()>& click);

// touchChainEnabled, visible, exactly one touch.
bool gateHolds(TouchChainNode* node, bool enabled, const TouchChainNode::Touches& touches);

}  // namespace scroll_tap

class ScrollLayer : public TouchChainNode {
public:
    ~ScrollLayer() override;

    virtual bool onClick(engine::Touch* touch) = 0;
    virtual float getActualHeight();
    virtual void jumpToTop();
    virtual void jumpToBottom();
    // Lays container out for the current actualHeight.
    virtual void resize();
    virtual int32_t getOnClickEffect();

    bool touchesBegan(const Touches& touches, engine::Event* event) override;
    bool touchesMoved(const Touches& touches, engine::Event* event) override;
    bool touchesEnded(const Touches& touches, engine::Event* event) override;
    bool touchesCancelled(const Touches& touches, engine::Event* event) override;
    bool isMoving() override;

    // Only logs sizes that are not usable.
    void checkProperties();
    bool onClickWrapper(engine::Touch* touch);
    float getTopBorder() const { return topBorder; }
    float getBottomBorder() const { return bottomBorder; }

    engine::ScrollView* getScrollView() const { return scrollView; }
    OptimizedSprite* getContainer() const { return container; }

protected:
    ScrollLayer();

    // A scrolled area of the view's width between the two borders, the view
    // and its container filling it from the bottom border up; the layer takes
    // its size. actualHeight is left at the two borders' sum.
    void layOutBetweenBorders(float top, float bottom);

    engine::ScrollView* scrollView = nullptr;
    OptimizedSprite* container = nullptr;
    float actualHeight = 0;
    float viewWidth = 0;
    float viewHeight = 0;
    float topBorder = 0;
    float bottomBorder = 0;
    // The gesture scrolled: its release ends a scroll, not a tap.
    bool scrolledByTouch = false;
    // Where the last single touch began; (0, 0) when none was recorded.
    engine::Vec2 touchBeganPoint;
};
