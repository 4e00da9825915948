/*
 * Queues copies of draw commands with the pass they were added in, then runs them by global order,
 * counting batches and vertices and calling custom functions. Copies of quad commands come from a
 * pool reused between frames; other kinds are cloned and freed. Queue entries point into these
 * copies, so the copies may be released only when the queue is empty. Starting a frame resets the
 * queue, counters and records that the later calls fill.
 */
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
    // Reached only by a value outside the enum.
    return "single";
}

void Renderer::beginFrame() {
    queue_.clear();
    releaseCopies();
    // Only the count drops; the records stay for recordDraw() to refill.
    drawCount_ = 0;
    commands_.clear();
    scissors_.clear();
    scissorDepth_ = 0;
    drawnBatches_ = 0;
    drawnVertices_ = 0;
    pass_ = DrawPass::Single;
}

void Renderer::releaseCopies() {
    quadCopiesUsed_ = 0;
    otherCopies_.clear();
}

QuadCommand* Renderer::keptQuadCopy(const QuadCommand& command) {
    if (quadCopiesUsed_ == quadCopies_.size()) {
        // The pool holds pointers, so its growth does not move commands the queue already points
        // at.
        quadCopies_.push_back(std::make_unique<QuadCommand>(command));
        return quadCopies_[quadCopiesUsed_++].get();
    }
    std::unique_ptr<QuadCommand>& kept = quadCopies_[quadCopiesUsed_++];
    // A copy that once held a large batch does not keep its room for a small one.
    const std::size_t needed = command.getQuads().size();
    // For 10 quads the limit is 56: a kept copy with room for 100 is replaced, one with room for
    // 50 is refilled.
    if (kept->getQuads().capacity() > 4 * needed + 16) {
        kept = std::make_unique<QuadCommand>(command);
    } else {
        *kept = command;
    }
    return kept.get();
}

void Renderer::addCommand(const RenderCommand* command) {
    if (!command) return;
    if (command->getType() == RenderCommand::Type::Quad) {
        queue_.push_back(Queued{keptQuadCopy(static_cast<const QuadCommand&>(*command)), pass_});
        return;
    }
    otherCopies_.push_back(command->copy());
    queue_.push_back(Queued{otherCopies_.back().get(), pass_});
}

void Renderer::render() {
    std::vector<Queued> running;
    // Swapped out first, so a custom function that queues a command does not disturb the vector
    // being walked. This call does not run that command.
    running.swap(queue_);
    const auto byOrder = [](const Queued& l, const Queued& r) {
        return l.command->getGlobalOrder() < r.command->getGlobalOrder();
    };
    // Most frames queue in order already; the sort would only copy them.
    if (!std::is_sorted(running.begin(), running.end(), byOrder)) {
        // Must be stable, so that commands of equal order keep their queue order.
        std::stable_sort(running.begin(), running.end(), byOrder);
    }
    const QuadCommand* previousQuads = nullptr;
    for (const Queued& item : running) {
        const RenderCommand& command = *item.command;
        commands_.push_back(CommandRecord{command.getType(), command.getGlobalOrder(), item.pass});
        if (command.getType() == RenderCommand::Type::Quad) {
            const auto& quads = static_cast<const QuadCommand&>(command);
            commands_.back().programState = quads.getProgramState();
            // An empty command is recorded but does not break a batch: two matching commands with
            // an empty one between them count as one batch.
            if (quads.getQuads().empty()) continue;
            if (!previousQuads || !previousQuads->batchesWith(quads)) ++drawnBatches_;
            drawnVertices_ += quads.getQuads().size() * kVerticesPerQuad;
            previousQuads = &quads;
        } else {
            // A custom command ends the batch even without a function, so matching quads on both
            // sides of it count as two.
            previousQuads = nullptr;
            const auto& custom = static_cast<const CustomCommand&>(command);
            if (custom.func) custom.func();
        }
    }
    // The queue keeps its room for the next frame (unless a command queued more meanwhile).
    running.clear();
    // When a custom function queued more, the copies must stay, since the new entries point at
    // them.
    if (queue_.empty()) {
        queue_.swap(running);
        releaseCopies();
    }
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
    if (drawCount_ == draws_.size()) {
        draws_.push_back(DrawRecord{node, &className, name, tag, pass_});
    } else {
        DrawRecord& record = draws_[drawCount_];
        record.node = node;
        record.className = &className;
        record.name.assign(name);
        record.tag = tag;
        record.pass = pass_;
    }
    ++drawCount_;
}

void Renderer::beginScissor(const Rect& worldRect) {
    scissors_.push_back(worldRect);
    ++scissorDepth_;
}

void Renderer::endScissor() {
    if (!ENGINE_CHECK(scissorDepth_ > 0, "scissor ended without a begin")) return;
    // The rectangle stays in scissors_, which lists the regions opened in the frame; only the
    // depth falls.
    --scissorDepth_;
}

// The pooled quad copies and draw records stay allocated for reuse.
void Renderer::reset() { beginFrame(); }

}  // namespace engine
