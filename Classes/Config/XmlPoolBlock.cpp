/*
 * Serves parser pools by moving a pointer through one large block, and falls back to the heap when
 * the block is missing or too full.
 */
#include "Config/XmlPoolBlock.h"

#include <new>

#include "base/HugePages.h"

thread_local XmlPoolBlock* XmlPoolBlock::current_ = nullptr;

XmlPoolBlock::XmlPoolBlock(std::size_t size)
    : size_(size), begin_(static_cast<char*>(engine::allocateHugeBlock(size))) {
    next_ = begin_;
    end_ = begin_ != nullptr ? begin_ + size : nullptr;
    current_ = this;
}

XmlPoolBlock::~XmlPoolBlock() {
    // Blocks must end in the reverse order of their making, or the wrong one becomes current.
    current_ = previous_;
    if (begin_ != nullptr) engine::freeHugeBlock(begin_, size_);
}

void* XmlPoolBlock::allocate(std::size_t size) {
    XmlPoolBlock* block = current_;
    if (block != nullptr && block->begin_ != nullptr && size <= static_cast<std::size_t>(block->end_ - block->next_)) {
        void* pool = block->next_;
        // Pools keep the alignment of the heap's.
        block->next_ += (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        // Rounding up may step past the end; the clamp keeps the remaining size from going
        // negative.
        if (block->next_ > block->end_) block->next_ = block->end_;
        return pool;
    }
    return ::operator new[](size);
}

void XmlPoolBlock::release(void* pool) {
    const XmlPoolBlock* block = current_;
    const char* p = static_cast<const char*>(pool);
    // Pools inside the block are not freed singly.
    if (block != nullptr && block->begin_ != nullptr && p >= block->begin_ && p < block->end_) return;
    ::operator delete[](pool);
}
