#pragma once
// What shows one sprite frame at a time: the target AnimateFrames needs.
// Sprites implement it beside Node.
// GL thread only, as the sprites.

namespace engine {

class SpriteFrame;

class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    virtual void setSpriteFrame(SpriteFrame* frame) = 0;
    virtual SpriteFrame* getSpriteFrame() const = 0;
};

}  // namespace engine
