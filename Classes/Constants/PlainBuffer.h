#pragma once
// A growable array of plain values for buffers written in bulk: room is made
// without clearing it (a vector's resize clears it, a string's too), and the
// values are written straight into it. While the thread has a current page
// stock, a large block made is a mapping of its own backed by the stock's
// pages (and stays one as it grows or shrinks); the pages it frees go to the
// stock that is current then.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "Constants/PageStock.h"

template <typename T>
class PlainBuffer {
    static_assert(std::is_trivially_copyable_v<T>, "values are moved as bytes");

public:
    PlainBuffer() = default;
    PlainBuffer(const PlainBuffer& other) { append(other.data_, other.size_); }
    PlainBuffer(PlainBuffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)),
          mapped_(std::exchange(other.mapped_, false)) {}
    PlainBuffer& operator=(const PlainBuffer& other) {
        if (this != &other) {
            size_ = 0;
            append(other.data_, other.size_);
        }
        return *this;
    }
    PlainBuffer& operator=(PlainBuffer&& other) noexcept {
        if (this != &other) {
            release();
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
            capacity_ = std::exchange(other.capacity_, 0);
            mapped_ = std::exchange(other.mapped_, false);
        }
        return *this;
    }
    ~PlainBuffer() { release(); }

    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }

    void reserve(std::size_t n) {
        if (n > capacity_) reallocate(n);
    }
    // Room for n more values past the size, growing by doubling.
    void reserveMore(std::size_t n) {
        if (n > capacity_ - size_) reallocate(std::max(size_ + n, capacity_ * 2));
    }
    void push_back(const T& value) {
        reserveMore(1);
        data_[size_++] = value;
    }
    void append(const T* values, std::size_t n) {
        reserveMore(n);
        if (n != 0) std::memcpy(data_ + size_, values, n * sizeof(T));
        size_ += n;
    }
    // The size set within the capacity: values written past the old size
    // are taken as they are.
    void setSize(std::size_t n) { size_ = n; }
    // The spare capacity freed, in place: the values are not copied.
    void shrink() {
        if (capacity_ == size_) return;
        if (size_ == 0) {
            release();
            return;
        }
        reallocate(size_);
    }

private:
    void release() {
        if (mapped_) {
            PageStock::unmapBlock(reinterpret_cast<char*>(data_), capacity_ * sizeof(T));
        } else {
            std::free(data_);
        }
        data_ = nullptr;
        size_ = 0;
        capacity_ = 0;
        mapped_ = false;
    }

    // The values into a new block of n values, which the buffer then holds.
    void moveTo(T* block, std::size_t n, bool mapped) {
        if (size_ != 0) std::memcpy(block, data_, size_ * sizeof(T));
        const std::size_t size = size_;
        release();
        data_ = block;
        size_ = size;
        capacity_ = n;
        mapped_ = mapped;
    }

    void reallocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
        const std::size_t bytes = n * sizeof(T);
        if (mapped_ && n < capacity_) {
            // Shrinks in place: the pages past the new end go.
            PageStock::trimBlock(reinterpret_cast<char*>(data_), capacity_ * sizeof(T), bytes);
            capacity_ = n;
            return;
        }
        if (mapped_ || (PageStock::current() != nullptr && bytes >= PageStock::kMappedFrom)) {
            if (char* block = PageStock::mapBlock(bytes)) {
                moveTo(reinterpret_cast<T*>(block), n, true);
                return;
            }
            if (mapped_) {
                // No mapping to be had: the values move to the heap.
                void* moved = std::malloc(bytes);
                if (moved == nullptr) throw std::bad_alloc();
                moveTo(static_cast<T*>(moved), n, false);
                return;
            }
        }
        void* grown = std::realloc(data_, bytes);
        if (grown == nullptr) throw std::bad_alloc();
        data_ = static_cast<T*>(grown);
        capacity_ = n;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    // Whether the block is a mapping of its own (else the heap's).
    bool mapped_ = false;
};
