/*
 * Stores plain pointers and owns one reference for each stored entry, so an object added twice is
 * retained twice. Adding retains, removing releases, and moves or swaps pass the references along
 * without touching the counts. Release can delete an object and run its destructor, so removals
 * take the pointer out of the vector first.
 */
#pragma once
// A vector that holds one reference to each of its elements.
// Not locked: one thread at a time, as the objects it holds (GL thread for
// nodes).

#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& other) : items_(other.items_) { retainAll(); }
    // The references come along with the pointers; other is left empty so that its destructor does
    // not release them again.
    RefVector(RefVector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            // The copy retains the new items before the swap, and its destructor releases the old
            // ones, so an object in both vectors never drops to zero in between.
            RefVector copy(other);
            swap(copy);
        }
        return *this;
    }
    RefVector& operator=(RefVector&& other) noexcept {
        if (this != &other) {
            clear();
            items_.swap(other.items_);
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* item) {
        // Null is never stored, so the other methods can call retain and release on an entry
        // unchecked.
        if (!item) return;
        item->retain();
        items_.push_back(item);
    }
    void insert(std::size_t index, T* item) {
        if (!item) return;
        item->retain();
        // An index past the end appends: 9 in a vector of 3 inserts at 3.
        items_.insert(items_.begin() + static_cast<long>(std::min(index, items_.size())), item);
    }
    // Removes the first occurrence; returns whether it was there.
    bool eraseObject(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return false;
        items_.erase(it);
        item->release();
        return true;
    }
    void erase(std::size_t index) {
        if (index >= items_.size()) return;
        T* item = items_[index];
        items_.erase(items_.begin() + static_cast<long>(index));
        item->release();
    }
    void clear() {
        std::vector<T*> old;
        // Emptied before the first release, so a destructor that looks at this vector finds it
        // empty and cannot disturb the loop.
        old.swap(items_);
        for (T* item : old) item->release();
    }
    bool contains(const T* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    long getIndex(const T* item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }
    T* at(std::size_t index) const { return items_.at(index); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void swap(RefVector& other) noexcept { items_.swap(other.items_); }

    // Adding or removing items during a loop may invalidate these iterators; loop over a copy if
    // the body can do so.
    typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return items_.end(); }

private:
    void retainAll() {
        for (T* item : items_) item->retain();
    }
    std::vector<T*> items_;
};

}  // namespace engine
