#include "base/ValueArena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

#include "base/HugePages.h"

namespace engine {

namespace {

// Blocks at least this big; each next block doubles, up to the cap.
constexpr std::size_t kMinBlock = 1024;
constexpr std::size_t kMaxBlock = std::size_t(64) << 20;

// The last ended block of the smallest size, kept by each thread for its
// next small answer: most answers are small, and the heap serves blocks of
// this size slowly.
constexpr std::size_t kKeptBlock = 2048;

// Trivially destructible, so it may be read until the thread's storage goes:
// arenas that end after the thread's other thread_locals (in their
// destructors, or statics at exit) still look at it.
struct KeptBlock {
    char* block;
    // Set once the block was given back at the thread's end: no more is kept.
    bool ended;
};
static_assert(std::is_trivially_destructible_v<KeptBlock>, "the kept block outlasts the thread's destructors");
thread_local KeptBlock keptBlock{nullptr, false};

// Gives the kept block back at the thread's end; armed by the first block kept.
struct KeptBlockEnd {
    bool armed = false;
    ~KeptBlockEnd() {
        ::operator delete(static_cast<void*>(keptBlock.block));
        keptBlock.block = nullptr;
        keptBlock.ended = true;
    }
};
thread_local KeptBlockEnd keptBlockEnd;

char* newBlock(std::size_t size) {
    if (size == kKeptBlock && keptBlock.block != nullptr) return std::exchange(keptBlock.block, nullptr);
    void* raw = allocateHugeBlock(size);
    if (raw == nullptr) throw std::bad_alloc();
    return static_cast<char*>(raw);
}

void freeBlock(char* block, std::size_t size) noexcept {
    if (size == kKeptBlock && keptBlock.block == nullptr && !keptBlock.ended) {
        keptBlockEnd.armed = true;
        keptBlock.block = block;
        return;
    }
    freeHugeBlock(block, size);
}

}  // namespace

// The arena itself lives at the start of its first block: one allocation for a
// small answer.
ValueArena* ValueArena::create(std::size_t firstBlock) {
    const std::size_t size = std::clamp(firstBlock, kMinBlock, kMaxBlock);
    char* raw = newBlock(size);
    static_assert(sizeof(Block) % alignof(ValueArena) == 0, "the arena follows its block's header");
    auto* block = reinterpret_cast<Block*>(raw);
    auto* arena = new (raw + sizeof(Block)) ValueArena();
    block->next = nullptr;
    block->begin = raw;
    block->end = raw + size;
    arena->blocks_ = block;
    arena->reserved_ = size;
    arena->next_ = raw + sizeof(Block) + sizeof(ValueArena);
    arena->end_ = block->end;
    arena->nextBlock_ = std::min(size * 2, kMaxBlock);
    return arena;
}

// A sealed arena's memory, or a new block.
void* ValueArena::allocateSlow(std::size_t bytes, std::size_t alignment) {
    if (sealed_) return ::operator new(bytes);
    const std::size_t needed = bytes + alignment + sizeof(Block);
    const std::size_t size = std::max(nextBlock_, needed);
    char* raw = newBlock(size);
    auto* block = reinterpret_cast<Block*>(raw);
    block->next = blocks_;
    block->begin = raw;
    block->end = raw + size;
    blocks_ = block;
    reserved_ += size;
    nextBlock_ = std::min(nextBlock_ * 2, kMaxBlock);
    char* start = alignUp(raw + sizeof(Block), alignment);
    next_ = start + bytes;
    end_ = block->end;
    return start;
}

bool ValueArena::owns(const void* p) const noexcept {
    const char* c = static_cast<const char*>(p);
    for (const Block* b = blocks_; b != nullptr; b = b->next) {
        if (c >= b->begin && c < b->end) return true;
    }
    return false;
}

void ValueArena::deallocateSlow(void* p) noexcept {
    if (owns(p)) return;
    ::operator delete(p);
}

void ValueArena::destroy() noexcept {
    // The first block, which holds this, goes last.
    Block* b = blocks_;
    this->~ValueArena();
    while (b != nullptr) {
        Block* next = b->next;
        freeBlock(b->begin, static_cast<std::size_t>(b->end - b->begin));
        b = next;
    }
}

}  // namespace engine
