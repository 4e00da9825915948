#pragma once
// A plain screen layer of a touch chain (the HUD, menus, popup hosts, dialogs,
// the tutorial layer): a single-touch release less than 25 points from its
// press is a tap, handed to the screen's onClick; the click sound plays when
// onClick handled it. While the current tutorial step points at one of its
// buttons only a tap on that button counts, and it advances the tutorial.
//
// GL thread only.

#include <cstdint>

#include "View/TouchChainNode.h"

class TouchChainNodeLayer : public TouchChainNode {
public:
    // The screen's tap; true when handled.
    virtual bool onClick(engine::Touch* touch) = 0;
    // The sound table's id played for a handled tap.
    virtual int32_t getOnClickEffect();

    // onClick, then the click sound when it handled the tap; onClick's answer.
    bool onClickWrapper(engine::Touch* touch);

    // Records the press of a single touch; keeps the touch only while a
    // window is open on the layer.
    bool touchesBegan(const Touches& touches, engine::Event* event) override;
    bool touchesMoved(const Touches& touches, engine::Event* event) override;
    bool touchesEnded(const Touches& touches, engine::Event* event) override;
    bool touchesCancelled(const Touches& touches, engine::Event* event) override;

protected:
    TouchChainNodeLayer();

    // For the layout of subclasses.
    engine::Size visibleSize;
    // Where the last single touch began; (0, 0) when none was recorded.
    engine::Vec2 touchBeganPoint;
};
