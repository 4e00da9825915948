#pragma once
// The headless renderer: nothing reaches a GPU. During a frame's visit the
// nodes queue commands; render() runs them by global order, counting batches
// and vertices, and calls custom functions. The renderer also records which
// nodes were drawn, in order, with the pass they were drawn in, so a test can
// see drawing order and the two-pass draw of widget trees.
//
// GL thread only. The counters and records of a frame stay readable until the
// next frame starts.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "core/AffineTransform.h"
#include "core/QuadCommand.h"
#include "core/RenderCommand.h"

namespace engine {

// Which pass a draw belongs to: a plain visit, or one of the two passes of a
// widget tree (everything but texts, then the texts).
enum class DrawPass { Single, NotText, Text };

const char* drawPassName(DrawPass pass);

// One node drawn in a frame. The node pointer is an identity only: it is not
// valid after the frame.
struct DrawRecord {
    const void* node;
    const std::string* className;  // cached plain class name, valid for the process
    std::string name;
    int tag;
    DrawPass pass;
};

// The draws of the frame, in draw order.
class DrawRecords {
public:
    DrawRecords(const DrawRecord* first, std::size_t count) : first_(first), count_(count) {}
    const DrawRecord* begin() const { return first_; }
    const DrawRecord* end() const { return first_ + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const DrawRecord& operator[](std::size_t i) const { return first_[i]; }

private:
    const DrawRecord* first_;
    std::size_t count_;
};

// One command run by render().
struct CommandRecord {
    RenderCommand::Type type;
    float globalOrder;
    DrawPass pass;  // the pass it was queued in
    // The program state a quad command drew with (an identity only); null
    // for custom commands.
    const void* programState = nullptr;
};

class Renderer {
public:
    // The custom event posted when the GL context was created again.
    static constexpr const char* kEventRendererRecreated = "event_renderer_recreated";

    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame: empties the queue, the counters and the records.
    void beginFrame();
    // Queues a copy of the command (null is ignored).
    void addCommand(const RenderCommand* command);
    // Runs the queued commands by global order, ties in queue order.
    void render();

    std::size_t getDrawnBatches() const { return drawnBatches_; }
    std::size_t getDrawnVertices() const { return drawnVertices_; }
    void addDrawnBatches(std::size_t n) { drawnBatches_ += n; }
    void addDrawnVertices(std::size_t n) { drawnVertices_ += n; }
    // Vertices a quad counts: two triangles.
    static constexpr std::size_t kVerticesPerQuad = 6;

    // Whether a rectangle (0, 0, size) under the transform meets the visible
    // area of the view (edges included). True without a view.
    bool checkVisibility(const AffineTransform& transform, const Size& size) const;

    void setDrawPass(DrawPass pass) { pass_ = pass; }
    DrawPass getDrawPass() const { return pass_; }

    void recordDraw(const void* node, const std::string& className, const std::string& name, int tag);
    DrawRecords getDrawRecords() const { return DrawRecords(draws_.data(), drawCount_); }
    const std::vector<CommandRecord>& getCommandRecords() const { return commands_; }

    // Clipping regions (world rectangles) opened during the frame, in order.
    void beginScissor(const Rect& worldRect);
    void endScissor();
    const std::vector<Rect>& getScissorRects() const { return scissors_; }
    std::size_t getScissorDepth() const { return scissorDepth_; }

    // Back to a fresh renderer.
    void reset();

private:
    struct Queued {
        RenderCommand* command;  // one of the copies below
        DrawPass pass;
    };
    // The copy of a quad command: a kept one refilled in place, so a frame
    // allocates nothing once the frames before it queued as many.
    QuadCommand* keptQuadCopy(const QuadCommand& command);
    // The copies are dropped once nothing queued points at them.
    void releaseCopies();

    std::vector<Queued> queue_;
    std::vector<std::unique_ptr<QuadCommand>> quadCopies_;
    std::size_t quadCopiesUsed_ = 0;
    std::vector<std::unique_ptr<RenderCommand>> otherCopies_;
    // The first drawCount_ are this frame's; the rest are kept with their
    // names' buffers, refilled by the next frames' draws.
    std::vector<DrawRecord> draws_;
    std::size_t drawCount_ = 0;
    std::vector<CommandRecord> commands_;
    std::vector<Rect> scissors_;
    std::size_t scissorDepth_ = 0;
    std::size_t drawnBatches_ = 0;
    std::size_t drawnVertices_ = 0;
    DrawPass pass_ = DrawPass::Single;
};

}  // namespace engine
