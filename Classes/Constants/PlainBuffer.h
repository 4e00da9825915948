#pragma once
// A growable array of plain values for buffers written in bulk: room is made
// without clearing it (a vector's resize clears it, a string's too), and the
// values are written straight into it.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

template <typename T>
class PlainBuffer {
    static_assert(std::is_trivially_copyable_v<T>, "values are moved as bytes");

public:
    PlainBuffer() = default;
    PlainBuffer(const PlainBuffer& other) { append(other.data_, other.size_); }
    PlainBuffer(PlainBuffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    PlainBuffer& operator=(const PlainBuffer& other) {
        if (this != &other) {
            size_ = 0;
            append(other.data_, other.size_);
        }
        return *this;
    }
    PlainBuffer& operator=(PlainBuffer&& other) noexcept {
        if (this != &other) {
            std::free(data_);
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
            capacity_ = std::exchange(other.capacity_, 0);
        }
        return *this;
    }
    ~PlainBuffer() { std::free(data_); }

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
            std::free(std::exchange(data_, nullptr));
            capacity_ = 0;
            return;
        }
        reallocate(size_);
    }

private:
    void reallocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
        void* grown = std::realloc(data_, n * sizeof(T));
        if (grown == nullptr) throw std::bad_alloc();
        data_ = static_cast<T*>(grown);
        capacity_ = n;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
