#pragma once
// The base of the maps: a view that pans both ways and zooms between a
// smallest and a largest scale, with conversions between viewport points and
// map points at the current scale, centring on a map point, and touch-chain
// behaviour that keeps a pan or a pinch from being read as a tap. A release
// less than 200 ms after the last zoom step ends the pinch.
//
// GL thread only.

#include <cstdint>

#include "View/TouchChainNode.h"
#include "ui/ZoomScrollView.h"

class ZoomScrollLayer : public TouchChainNode, public engine::ZoomScrollViewDelegate {
public:
    // A release this soon (ms) after a zoom step ends a pinch.
    static constexpr int64_t kZoomSettleMillis = 200;

    ~ZoomScrollLayer() override;

    void scrollViewDidScroll(engine::ZoomScrollView* view) override;
    void scrollViewDidZoom(engine::ZoomScrollView* view) override;
    virtual bool onClick(engine::Touch* touch) = 0;
    virtual void changeScaleTo(float scale, bool animated);
    virtual void centerMoveTo(const engine::Vec2& point, bool animated);
    virtual void centerMoveToInDuration(const engine::Vec2& point, float seconds);
    virtual void centerMoveToAndChangeScaleInDuration(const engine::Vec2& point, float scale, float seconds);
    virtual engine::ZoomScrollView* getScrollView();
    virtual int32_t getOnClickEffect();
    virtual void createScrollView();
    // Builds the view once contentSize, the borders and the scale limits are set.
    virtual void initZoomScrollLayer();

    bool touchesBegan(const Touches& touches, engine::Event* event) override;
    bool touchesMoved(const Touches& touches, engine::Event* event) override;
    bool touchesEnded(const Touches& touches, engine::Event* event) override;
    bool touchesCancelled(const Touches& touches, engine::Event* event) override;
    bool isMoving() override;
    bool isScaling() override;
    void onShow() override;
    void onHide() override;

    // The map point at the viewport's centre.
    engine::Vec2 getRealCenterPos();
    // The map point under a viewport point (origin at the viewport's lower left).
    engine::Vec2 getRealPos(const engine::Vec2& screenPoint);
    // How far, in screen points, a map point lies from the view's centre.
    engine::Vec2 getRealCenterOffset(const engine::Vec2& mapPoint);
    float getRealScale();
    float getRealClampedScale(float scale);
    bool onClickWrapper(engine::Touch* touch);

protected:
    ZoomScrollLayer();

    // The offset that puts the map point at the viewport's centre at scale.
    engine::Vec2 centringOffset(const engine::Vec2& point, float scale) const;

    engine::ZoomScrollView* mapView = nullptr;
    engine::Size contentSize;
    float viewWidth = 0;
    float viewHeight = 0;
    float topBorder = 0;
    float bottomBorder = 0;
    float minScale = 1.0f;
    float maxScale = 1.0f;
    // The last drag and zoom step, on the steady reading (ms).
    int64_t lastMoveTime = 0;
    int64_t lastZoomTime = 0;
};
