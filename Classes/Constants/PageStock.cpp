#include "Constants/PageStock.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__linux__) && defined(MREMAP_DONTUNMAP)
#define KC_PAGE_MOVES 1
#endif

#if defined(__SANITIZE_ADDRESS__)
#define KC_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KC_LEAK_CHECKER 1
#endif
#endif
#if defined(KC_LEAK_CHECKER)
#include <sanitizer/lsan_interface.h>
#endif

std::size_t PageStock::pageSize() {
#if defined(__linux__)
    static const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
#else
    return 4096;
#endif
}

namespace {
thread_local PageStock* currentStock = nullptr;
}  // namespace

PageStock* PageStock::current() { return currentStock; }

PageStock::Use::Use(PageStock* stock) : before_(currentStock) { currentStock = stock; }

PageStock::Use::~Use() { currentStock = before_; }

bool PageStock::movesPages() {
#if defined(KC_PAGE_MOVES)
    return true;
#else
    return false;
#endif
}

PageStock::PageStock(std::size_t room) {
#if defined(KC_PAGE_MOVES)
    const std::size_t page = pageSize();
    room = (room + page - 1) & ~(page - 1);
    if (room == 0) return;
    // Only an address range: pages come in moved, and it is never written itself.
    void* range = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (range == MAP_FAILED) return;
    base_ = static_cast<char*>(range);
    room_ = room;
#else
    (void)room;
#endif
}

PageStock::~PageStock() {
#if defined(KC_PAGE_MOVES)
    if (base_ != nullptr) munmap(base_, room_);
#endif
}

std::size_t PageStock::take(char* at, std::size_t bytes) {
#if defined(KC_PAGE_MOVES)
    const std::size_t n = std::min(bytes, room_ - held_);
    if (base_ == nullptr || n == 0) return 0;
    // The source stays mapped (DONTUNMAP): whatever else lies in its mapping
    // is untouched, and it reads as zeros from now on.
    if (mremap(at, n, n, MREMAP_MAYMOVE | MREMAP_FIXED | MREMAP_DONTUNMAP, base_ + held_) == MAP_FAILED) return 0;
    pieces_.push_back(n);
    held_ += n;
    return n;
#else
    (void)at;
    (void)bytes;
    return 0;
#endif
}

std::size_t PageStock::back(char* at, std::size_t bytes) {
    std::size_t done = 0;
#if defined(KC_PAGE_MOVES)
    // From the top of the last piece, so the held pages stay one run from the base.
    while (done < bytes && !pieces_.empty()) {
        std::size_t& piece = pieces_.back();
        const std::size_t n = std::min(piece, bytes - done);
        char* from = base_ + held_ - n;
        if (mremap(from, n, n, MREMAP_MAYMOVE | MREMAP_FIXED | MREMAP_DONTUNMAP, at + done) == MAP_FAILED) break;
        piece -= n;
        if (piece == 0) pieces_.pop_back();
        held_ -= n;
        done += n;
    }
#else
    (void)at;
    (void)bytes;
#endif
    return done;
}

char* PageStock::mapBlock(std::size_t bytes) {
#if defined(KC_PAGE_MOVES)
    const std::size_t length = wholePages(bytes);
    void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    char* block = static_cast<char*>(mapped);
    if (currentStock != nullptr) currentStock->back(block, length);
    return block;
#else
    (void)bytes;
    return nullptr;
#endif
}

void PageStock::unmapBlock(char* block, std::size_t bytes) {
#if defined(KC_PAGE_MOVES)
    if (block == nullptr) return;
    const std::size_t length = wholePages(bytes);
    if (currentStock != nullptr) currentStock->take(block, length);
    munmap(block, length);
#else
    (void)block;
    (void)bytes;
#endif
}

void PageStock::trimBlock(char* block, std::size_t bytes, std::size_t newBytes) {
#if defined(KC_PAGE_MOVES)
    const std::size_t kept = wholePages(newBytes);
    const std::size_t had = wholePages(bytes);
    if (had > kept) unmapBlock(block + kept, had - kept);
#else
    (void)block;
    (void)bytes;
    (void)newBytes;
#endif
}

void PageStock::watchPointers(const char* block, std::size_t bytes) {
#if defined(KC_LEAK_CHECKER)
    __lsan_register_root_region(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}

void PageStock::unwatchPointers(const char* block, std::size_t bytes) {
#if defined(KC_LEAK_CHECKER)
    __lsan_unregister_root_region(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}
