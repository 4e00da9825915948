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
//
// While open, an arena is its parse's thread alone; sealed, its count is atomic
// and its containers go to any thread. A Gathering counts on its own thread
// only (thread-local).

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
        if (gathering.arena == this) {
            ++gathering.count;
            return;
        }
        releaseShared(1);
    }

    // While one lives, the releases of its arena on its thread are only
    // counted, and given back at once when it ends: a whole answer's tree
    // ends with one atomic operation instead of one for each container and
    // text. Deferring a release only keeps the arena longer, so it holds
    // whoever else lets go meanwhile, on any thread. The first one on a
    // thread gathers; one made while another gathers does nothing.
    class Gathering {
    public:
        explicit Gathering(ValueArena* arena) noexcept
            : arena_(arena != nullptr && gathering.arena == nullptr ? arena : nullptr) {
            if (arena_ != nullptr) gathering = {arena_, 0};
        }
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;
        ~Gathering() {
            if (arena_ == nullptr) return;
            const std::size_t count = gathering.count;
            gathering = {nullptr, 0};
            if (count > 0) arena_->releaseMany(count);
        }

    private:
        ValueArena* const arena_;
    };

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
    // Seals the arena and lets go of the caller's reference, the last one
    // apart from those of one tree of its containers, the parse's answer.
    // While that tree holds every reference left, it alone can reach the
    // arena's blocks: its end may end the arena at once (endWithTree).
    void sealForTree() noexcept {
        seal();
        treeRefs_ = refs_.load(std::memory_order_relaxed) - 1;
        release();
    }
    // Whether the references left are those of the tree of sealForTree and
    // no more (no allocator or part held elsewhere); whoever asks knows the
    // tree is still as it was then.
    bool heldByTreeAlone() const noexcept { return refs_.load(std::memory_order_acquire) == treeRefs_; }
    // Ends the arena with its blocks, whose objects are not ended one by one:
    // only by that tree's end, while it is as the parse left it.
    void endWithTree() noexcept { destroy(); }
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
    void releaseShared(std::size_t count) noexcept {
        if (refs_.fetch_sub(count, std::memory_order_acq_rel) == count) destroy();
    }
    void releaseMany(std::size_t count) noexcept {
        if (!sealed_) {
            const std::size_t open = count < openRefs_ ? count : openRefs_;
            openRefs_ -= open;
            count -= open;
            if (count == 0) return;
        }
        releaseShared(count);
    }

    // The arena whose releases this thread counts, and how many it counted.
    struct Gathered {
        ValueArena* arena;
        std::size_t count;
    };
    static inline thread_local Gathered gathering{nullptr, 0};

    std::atomic<std::size_t> refs_{1};
    std::size_t openRefs_ = 0;
    Block* blocks_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t nextBlock_ = 0;
    std::size_t reserved_ = 0;
    // The references of the tree sealForTree was for; none before.
    std::size_t treeRefs_ = 0;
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

    T* allocate(std::size_t n) { return allocateOf<T>(n); }
    void deallocate(T* p, std::size_t) noexcept { deallocateOf(p); }
    // The same for things of another type, without a copy of the allocator
    // (which would count a reference in and out).
    template <typename U>
    U* allocateOf(std::size_t n) const {
        if (arena_ == nullptr) return static_cast<U*>(::operator new(n * sizeof(U)));
        return static_cast<U*>(arena_->allocate(n * sizeof(U), alignof(U)));
    }
    template <typename U>
    void deallocateOf(U* p) const noexcept {
        if (arena_ == nullptr) {
            ::operator delete(static_cast<void*>(p));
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
