#pragma once
// A draw handed to the renderer during a visit. The renderer keeps a copy, so
// a node may reuse one command member every frame.
// GL thread only, as the renderer.

#include <memory>

namespace engine {

class RenderCommand {
public:
    enum class Type {
        Quad,    // textured quads under a transform
        Custom,  // a function the renderer calls in order
    };

    virtual ~RenderCommand() = default;

    Type getType() const { return type_; }
    // Commands run by global order (lower first), ties in the order queued.
    float getGlobalOrder() const { return globalOrder_; }

    virtual std::unique_ptr<RenderCommand> copy() const = 0;

protected:
    explicit RenderCommand(Type type) : type_(type) {}
    RenderCommand(const RenderCommand&) = default;
    RenderCommand& operator=(const RenderCommand&) = default;

    Type type_;
    float globalOrder_ = 0;
};

}  // namespace engine
