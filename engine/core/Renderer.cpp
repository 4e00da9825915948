#include "core/Renderer.h"

#include <algorithm>

#include "base/Log.h"
#include "core/CustomCommand.h"
#include "core/Director.h"
#include "core/QuadCommand.h"

namespace engine {

const char* drawPassName(DrawPass pass) {
    switch (pass) {
        case DrawPass::Single:
            return "single";
        case DrawPass::NotText:
            return "not-text";
        case DrawPass::Text:
            return "text";
    }
    return "single";
}

void Renderer::beginFrame() {
    queue_.clear();
    draws_.clear();
    commands_.clear();
    scissors_.clear();
    scissorDepth_ = 0;
    drawnBatches_ = 0;
    drawnVertices_ = 0;
    pass_ = DrawPass::Single;
}

void Renderer::addCommand(const RenderCommand* command) {
    if (!command) return;
    queue_.push_back(Queued{command->copy(), pass_});
}

void Renderer::render() {
    std::vector<Queued> running;
    running.swap(queue_);
    std::stable_sort(running.begin(), running.end(), [](const Queued& l, const Queued& r) {
        return l.command->getGlobalOrder() < r.command->getGlobalOrder();
    });
    const QuadCommand* previousQuads = nullptr;
    for (const Queued& item : running) {
        const RenderCommand& command = *item.command;
        commands_.push_back(CommandRecord{command.getType(), command.getGlobalOrder(), item.pass});
        if (command.getType() == RenderCommand::Type::Quad) {
            const auto& quads = static_cast<const QuadCommand&>(command);
            commands_.back().programState = quads.getProgramState();
            if (quads.getQuads().empty()) continue;
            if (!previousQuads || !previousQuads->batchesWith(quads)) ++drawnBatches_;
            drawnVertices_ += quads.getQuads().size() * kVerticesPerQuad;
            previousQuads = &quads;
        } else {
            previousQuads = nullptr;
            const auto& custom = static_cast<const CustomCommand&>(command);
            if (custom.func) custom.func();
        }
    }
    // The queue keeps its room for the next frame (unless a command queued more meanwhile).
    running.clear();
    if (queue_.empty()) queue_.swap(running);
}

bool Renderer::checkVisibility(const AffineTransform& transform, const Size& size) const {
    const GlView* view = Director::getInstance().getGlView();
    if (!view) return true;
    const ViewSize visible = view->getVisibleSize();
    const ViewPoint origin = view->getVisibleOrigin();
    const Rect box = transform.apply(Rect(0, 0, size.width, size.height));
    return box.origin.x <= origin.x + visible.width && box.origin.x + box.size.width >= origin.x &&
           box.origin.y <= origin.y + visible.height && box.origin.y + box.size.height >= origin.y;
}

void Renderer::recordDraw(const void* node, const std::string& className, const std::string& name, int tag) {
    draws_.push_back(DrawRecord{node, &className, name, tag, pass_});
}

void Renderer::beginScissor(const Rect& worldRect) {
    scissors_.push_back(worldRect);
    ++scissorDepth_;
}

void Renderer::endScissor() {
    if (!ENGINE_CHECK(scissorDepth_ > 0, "scissor ended without a begin")) return;
    --scissorDepth_;
}

void Renderer::reset() { beginFrame(); }

}  // namespace engine
