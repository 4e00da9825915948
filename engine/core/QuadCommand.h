#pragma once
// Quads of one texture, program state and blend under one transform. Quads
// next to each other in the run order with the same texture, program state
// and blend are drawn as one batch.
// GL thread only, as the renderer.

#include <cstdint>
#include <vector>

#include "base/Geometry.h"
#include "core/AffineTransform.h"
#include "core/BlendFunc.h"
#include "core/Color.h"
#include "core/RenderCommand.h"

namespace engine {

class ProgramState;
class Texture;

struct QuadVertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoords;
};

// Corners of one quad: bottom-left, bottom-right, top-left, top-right.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

class QuadCommand : public RenderCommand {
public:
    QuadCommand() : RenderCommand(Type::Quad) {}

    // The texture and program state are not retained: they must live until
    // the frame's render (the node that queues the command holds them).
    void init(float globalOrder, Texture* texture, ProgramState* programState, const BlendFunc& blend,
              const Quad* quads, std::size_t quadCount, const AffineTransform& transform, uint32_t flags);

    Texture* getTexture() const { return texture_; }
    ProgramState* getProgramState() const { return programState_; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    const std::vector<Quad>& getQuads() const { return quads_; }
    const AffineTransform& getTransform() const { return transform_; }
    uint32_t getFlags() const { return flags_; }

    // Whether two commands draw in one batch.
    bool batchesWith(const QuadCommand& other) const {
        return texture_ == other.texture_ && programState_ == other.programState_ && blend_ == other.blend_;
    }

    std::unique_ptr<RenderCommand> copy() const override { return std::make_unique<QuadCommand>(*this); }

private:
    Texture* texture_ = nullptr;
    ProgramState* programState_ = nullptr;
    BlendFunc blend_;
    std::vector<Quad> quads_;
    AffineTransform transform_;
    uint32_t flags_ = 0;
};

}  // namespace engine
