#pragma once
// A textured quad: a texture (or a region of it), or a sprite frame of a
// sheet. The quad keeps four corners with positions, colours and texture
// coordinates; flips swap the texture coordinates. The frame rectangle is
// sampled half a texel inwards on each edge; a kind that maps it otherwise
// overrides setTextureCoords. A sprite drawn through a SpriteBatch queues no
// command of its own: the batch draws its quad.
//
// GL thread only. Creation by file or frame name gives null when the file or
// the frame is missing.

#include <string>

#include "2d/FrameDisplay.h"
#include "2d/Node.h"
#include "core/BlendFunc.h"
#include "core/QuadCommand.h"

namespace engine {

class SpriteBatch;
class SpriteFrame;
class Texture;

class Sprite : public Node, public FrameDisplay {
public:
    // Empty: no texture, zero size.
    static Sprite* create();
    // The whole picture of a file (through the texture cache), or a rectangle of it.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the frame cache holds no frame of the name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // A new texture keeps the texture rectangle; an empty sprite takes the
    // texture's whole size. Null clears it.
    virtual void setTexture(Texture* texture);
    // False (sprite unchanged) when the file is missing.
    bool setTexture(const std::string& file);
    Texture* getTexture() const { return texture_; }
    // The file the picture came from, or the texture's path.
    const std::string& getTextureFileName() const { return textureFile_; }

    // The region of the texture shown; the content size becomes the
    // untrimmed size (the rectangle's size by default).
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // Where the trimmed region sits inside the untrimmed content.
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    // Frames. Null is refused (soft assertion). By name: false, sprite
    // unchanged, when the cache has no such frame.
    void setSpriteFrame(SpriteFrame* frame) override;
    bool setSpriteFrame(const std::string& name);
    // The frame shown: the one set, or one made of the texture and rectangle;
    // null for an empty sprite.
    SpriteFrame* getSpriteFrame() const override;
    // The name the frame was set by, "" when it was set otherwise.
    const std::string& getSpriteFrameName() const { return frameName_; }
    bool isFrameDisplayed(SpriteFrame* frame) const;

    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // Corners in the sprite's space, displayed colour, texture coordinates.
    const Quad& getQuad() const { return quad_; }

    // The batch that draws this sprite, or null.
    SpriteBatch* getBatch() const { return batch_; }
    void setBatch(SpriteBatch* batch);

    // Quads queued by this sprite's draws (statistics of the headless renderer).
    std::size_t getQueuedQuadCount() const { return queuedQuads_; }

    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;
    void describe(NodeDescription& out) const override;

protected:
    // Sets the quad's texture coordinates from a rectangle of the texture in
    // points (the batch's texture when drawn through one).
    virtual void setTextureCoords(const Rect& rectInPoints);
    // Sets the quad's corner positions from a rectangle in the sprite's space.
    virtual void setVertexRect(const Rect& rect);
    // The texture the coordinates refer to.
    Texture* coordsTexture() const;
    // The quad's corners from the region's edges in the texture (left and right
    // along its x, top and bottom along its y), turned for a rotated region and
    // flipped as the sprite is.
    void mapTextureCoords(float left, float right, float top, float bottom);
    void updateQuadColor();

    Quad quad_;

private:
    void refreshQuad();
    void setFrameInternal(SpriteFrame* frame, const std::string& name);
    // A texture or rectangle set by hand: no frame is shown any more.
    void forgetFrame();

    Texture* texture_ = nullptr;
    std::string textureFile_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offsetPosition_;
    Vec2 frameOffset_;
    Size untrimmedSize_;
    SpriteFrame* frame_ = nullptr;  // retained; the frame set
    mutable SpriteFrame* madeFrame_ = nullptr;  // retained; made on request
    std::string frameName_;
    bool applyingFrame_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
    SpriteBatch* batch_ = nullptr;
    QuadCommand command_;
    std::size_t queuedQuads_ = 0;
};

}  // namespace engine
