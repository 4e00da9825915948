#pragma once
// Pages a reader has done with, kept to back the large buffers it fills next.
// A fresh page costs a fault, a cleared page and a mapping on its first
// write, the larger part of filling a buffer of several MB; a page moved in
// from the stock is already there. Pages move by remapping, never by copy,
// and the range they leave stays mapped and reads as zeros, as memory handed
// back to the system does.
//
// Where pages cannot be moved, the stock takes none and holds none: buffers
// are then backed by fresh pages, as without a stock. One thread uses a
// stock: the buffers made on it while the stock is its current one.

#include <cstddef>
#include <new>
#include <vector>

class PageStock {
public:
    // Room for at most room bytes of pages.
    explicit PageStock(std::size_t room);
    ~PageStock();
    PageStock(const PageStock&) = delete;
    PageStock& operator=(const PageStock&) = delete;

    static std::size_t pageSize();

    // The pages of [at, at + bytes) (at and bytes whole pages) move into
    // the stock, as many as it has room for, from the front; the bytes moved.
    std::size_t take(char* at, std::size_t bytes);
    // The pages of [at, at + bytes) (whole pages, in a writable private
    // mapping) are replaced by held ones, as many as it holds, from the
    // front; the bytes backed. What they held before is not kept.
    std::size_t back(char* at, std::size_t bytes);

    std::size_t held() const { return held_; }

    // The thread's current stock (null: none), while a Use of it lives.
    static PageStock* current();
    class Use {
    public:
        explicit Use(PageStock* stock);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        PageStock* const before_;
    };

    // Blocks of kMappedFrom bytes or more are mappings of their own, backed by
    // the current stock's pages when there is one.
    static constexpr std::size_t kMappedFrom = std::size_t(64) << 10;

    // Whether pages can be moved here; where they cannot, no block is mapped.
    static bool movesPages();
    // Blocks of whole pages of their own, backed by the current stock's
    // pages as far as it holds them: null where none can be mapped.
    static char* mapBlock(std::size_t bytes);
    // The block's pages go to the current stock, as many as it has room for,
    // and the rest back to the system.
    static void unmapBlock(char* block, std::size_t bytes);
    // The block's pages past newBytes go as unmapBlock's do (newBytes > 0).
    static void trimBlock(char* block, std::size_t bytes, std::size_t newBytes);
    static std::size_t wholePages(std::size_t bytes) { return (bytes + pageSize() - 1) & ~(pageSize() - 1); }
    // A block that holds pointers to the heap's memory is searched by the
    // leak checker, where one runs, from watch to unwatch.
    static void watchPointers(const char* block, std::size_t bytes);
    static void unwatchPointers(const char* block, std::size_t bytes);

private:
    // The pieces held, in order from the start of the stock's range: each
    // moved in at once, so each lies in one mapping.
    std::vector<std::size_t> pieces_;
    char* base_ = nullptr;
    std::size_t room_ = 0;
    std::size_t held_ = 0;
};

// A container's allocator for the large blocks of a table: a block of
// PageStock::kMappedFrom bytes or more is a mapping of its own, backed by
// the thread's current stock, and its pages go to the current stock when
// it is freed; smaller blocks, and all where pages cannot be moved, are the
// heap's.
template <typename T>
struct PageBlockAllocator {
    using value_type = T;
    PageBlockAllocator() = default;
    template <typename U>
    PageBlockAllocator(const PageBlockAllocator<U>&) {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < PageStock::kMappedFrom || !PageStock::movesPages()) return static_cast<T*>(::operator new(bytes));
        char* block = PageStock::mapBlock(bytes);
        if (block == nullptr) throw std::bad_alloc();
        PageStock::watchPointers(block, bytes);
        return reinterpret_cast<T*>(block);
    }
    void deallocate(T* p, std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < PageStock::kMappedFrom || !PageStock::movesPages()) {
            ::operator delete(p);
            return;
        }
        char* block = reinterpret_cast<char*>(p);
        PageStock::unwatchPointers(block, bytes);
        PageStock::unmapBlock(block, bytes);
    }
    template <typename U>
    bool operator==(const PageBlockAllocator<U>&) const {
        return true;
    }
    template <typename U>
    bool operator!=(const PageBlockAllocator<U>&) const {
        return false;
    }
};
