/*
 * Refills a quad command for a draw, copying the quads but only pointing at the texture and
 * program state.
 */
#include "core/QuadCommand.h"

namespace engine {

void QuadCommand::init(float globalOrder, Texture* texture, ProgramState* programState, const BlendFunc& blend,
                       const Quad* quads, std::size_t quadCount, const AffineTransform& transform, uint32_t flags) {
    globalOrder_ = globalOrder;
    texture_ = texture;
    programState_ = programState;
    blend_ = blend;
    if (quads && quadCount > 0) {
        quads_.assign(quads, quads + quadCount);
    } else {
        // A reused command must not keep the quads of its last draw.
        quads_.clear();
    }
    transform_ = transform;
    flags_ = flags;
}

}  // namespace engine
