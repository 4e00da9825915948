#pragma once
// The allocator of the value containers. A default one takes memory from the
// heap. One made for an arena takes it from the arena's blocks while the arena
// is open; a parse gives every container of its result one arena, so a whole
// answer costs a few blocks instead of an allocation per member. A sealed
// arena hands out heap memory again, so a container kept and changed long
// after its parse never grows the arena. The arena lives while any container
// made with it lives, and while any container object placed in its blocks
// lives, whatever that object holds after a move or swap. Copies of a
// container are made on the heap (select_on_container_copy_construction);
// moves and swaps take the arena along.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace engine {

class ValueArena {
public:
    // An open arena with one reference, held by the caller; firstBlock is the
    // size of its first block in bytes.
    static ValueArena* create(std::size_t firstBlock);

    // While open the arena is the parse's alone, so its containers and texts
    // count their references without atomics; seal() adds that count to the
    // shared one.
    void retain() noexcept {
        if (!sealed_) {
            ++openRefs_;
        } else {
            refs_.fetch_add(1, std::memory_order_relaxed);
        }
    }
    void release() noexcept {
        // References are alike: the arena ends when both counts are spent.
        if (!sealed_ && openRefs_ > 0) {
            --openRefs_;
            return;
        }
        if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
    }

    // Memory of the arena while it is open, else of the heap.
    void* allocate(std::size_t bytes, std::size_t alignment) {
        if (!sealed_ && next_ != nullptr) {
            char* start = alignUp(next_, alignment);
            if (start + bytes <= end_) {
                next_ = start + bytes;
                return start;
            }
        }
        return allocateSlow(bytes, alignment);
    }
    // Heap memory is given back; the arena's own waits for the arena's end.
    void deallocate(void* p) noexcept {
        // While open, only blocks' memory was handed out.
        if (!sealed_ || inNewestBlock(p)) return;
        deallocateSlow(p);
    }
    // No more memory from the blocks: kept containers then grow on the heap.
    // Only the thread that made the arena seals it, before any other thread
    // sees one of its containers.
    void seal() noexcept {
        if (sealed_) return;
        refs_.fetch_add(openRefs_, std::memory_order_relaxed);
        openRefs_ = 0;
        sealed_ = true;
    }
    bool sealed() const noexcept { return sealed_; }
    // Bytes in the arena's blocks.
    std::size_t reserved() const noexcept { return reserved_; }

private:
    struct Block {
        Block* next;
        char* begin;
        char* end;
    };

    ValueArena() = default;
    static char* alignUp(char* p, std::size_t alignment) noexcept {
        const auto address = reinterpret_cast<std::uintptr_t>(p);
        return reinterpret_cast<char*>((address + alignment - 1) & ~(static_cast<std::uintptr_t>(alignment) - 1));
    }
    ~ValueArena() = default;
    void destroy() noexcept;
    bool owns(const void* p) const noexcept;
    bool inNewestBlock(const void* p) const noexcept {
        const char* c = static_cast<const char*>(p);
        return blocks_ != nullptr && c >= blocks_->begin && c < blocks_->end;
    }
    void deallocateSlow(void* p) noexcept;
    void* allocateSlow(std::size_t bytes, std::size_t alignment);

    std::atomic<std::size_t> refs_{1};
    std::size_t openRefs_ = 0;
    Block* blocks_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t nextBlock_ = 0;
    std::size_t reserved_ = 0;
    bool sealed_ = false;
};

template <typename T>
class ValueAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using propagate_on_container_copy_assignment = std::false_type;
    using is_always_equal = std::false_type;

    ValueAllocator() noexcept = default;
    explicit ValueAllocator(ValueArena* arena) noexcept : arena_(arena) {
        if (arena_) arena_->retain();
    }
    ValueAllocator(const ValueAllocator& other) noexcept : arena_(other.arena_) {
        if (arena_) arena_->retain();
    }
    // A move copies: a moved-from allocator still equals the one it was
    // moved into, as containers expect of their allocators.
    ValueAllocator(ValueAllocator&& other) noexcept : ValueAllocator(static_cast<const ValueAllocator&>(other)) {}
    template <typename U>
    ValueAllocator(const ValueAllocator<U>& other) noexcept : arena_(other.arena()) {
        if (arena_) arena_->retain();
    }
    ValueAllocator& operator=(const ValueAllocator& other) noexcept {
        if (other.arena_) other.arena_->retain();
        if (arena_) arena_->release();
        arena_ = other.arena_;
        return *this;
    }
    ValueAllocator& operator=(ValueAllocator&& other) noexcept {
        return *this = static_cast<const ValueAllocator&>(other);
    }
    ~ValueAllocator() {
        if (arena_) arena_->release();
    }

    T* allocate(std::size_t n) {
        if (arena_ == nullptr) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(arena_->allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept {
        if (arena_ == nullptr) {
            ::operator delete(p);
        } else {
            arena_->deallocate(p);
        }
    }

    // A copy of a container lives on its own, on the heap.
    ValueAllocator select_on_container_copy_construction() const noexcept { return ValueAllocator(); }

    ValueArena* arena() const noexcept { return arena_; }

    template <typename U>
    bool operator==(const ValueAllocator<U>& other) const noexcept {
        return arena_ == other.arena();
    }
    template <typename U>
    bool operator!=(const ValueAllocator<U>& other) const noexcept {
        return arena_ != other.arena();
    }

private:
    ValueArena* arena_ = nullptr;
};

}  // namespace engine
