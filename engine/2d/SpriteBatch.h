#pragma once
// Draws its sprites, all of one atlas texture, in one quad command. Only
// sprites of that texture (or none yet: they take it) are added; another
// child is refused with a soft assertion. The sprites queue nothing of their
// own while they are in the batch.
//
// GL thread only.

#include <string>

#include "2d/Node.h"
#include "core/BlendFunc.h"
#include "core/QuadCommand.h"

namespace engine {

class Sprite;
class Texture;

class SpriteBatch : public Node {
public:
    static constexpr std::size_t kDefaultCapacity = 29;

    // Null when the file is missing.
    static SpriteBatch* create(const std::string& file, std::size_t capacity = kDefaultCapacity);
    static SpriteBatch* createWithTexture(Texture* texture, std::size_t capacity = kDefaultCapacity);

    SpriteBatch() = default;
    ~SpriteBatch() override;

    bool initWithTexture(Texture* texture, std::size_t capacity);

    Texture* getTexture() const { return texture_; }
    std::size_t getCapacity() const { return capacity_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    using Node::addChild;
    void addChild(Node* child, int localZ) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // The quads of the visible sprites in drawing order, in the batch's space.
    std::vector<Quad> collectQuads() const;

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;
    void describe(NodeDescription& out) const override;

private:
    Texture* texture_ = nullptr;
    std::size_t capacity_ = kDefaultCapacity;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
    QuadCommand command_;
};

}  // namespace engine
