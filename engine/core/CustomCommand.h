#pragma once
// A function the renderer calls at its place in the run order: the drawing
// of nodes with a program of their own. The function counts its own batches
// and vertices in the renderer's statistics.
// GL thread only, as the renderer.

#include <functional>

#include "core/RenderCommand.h"

namespace engine {

class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::Custom) {}

    void init(float globalOrder) { globalOrder_ = globalOrder; }

    std::function<void()> func;

    std::unique_ptr<RenderCommand> copy() const override { return std::make_unique<CustomCommand>(*this); }
};

}  // namespace engine
