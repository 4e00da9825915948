#pragma once
// The maps of the value type: chained buckets, a power of two of them, so a
// member finds its bucket by a mask instead of a division; nodes and buckets
// come from the container's ValueAllocator (the parse's arena while it is
// open). A few members put in at once into an empty map, as most of an
// answer's objects are, make one chain in their order instead, with no hash:
// a look-up there compares names, after a look at the lengths the chain holds
// (a byte each, kept beside its head), and the first member that goes in one
// by one after makes the buckets. A node never moves: a reference to a mapped
// value stays good until that very member is erased, whatever else goes in.
// A name too long for its key (ValueKey.h) lies in the arena with its node
// while the arena is open. The order of iteration is the buckets' or the
// chain's and means nothing; no caller may lean on it.
//
// Included by Value.h once the value is complete; include Value.h instead.
//
// No lock: a map is any thread's, one thread at a time; only reads may share
// one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/ValueArena.h"
#include "base/ValueKey.h"

namespace engine {

namespace detail {
// What a lookup takes: a name is looked up by its characters, so a literal
// or a view costs no text of its own.
template <typename Key>
struct ValueMapLookup {
    using type = const Key&;
};
template <>
struct ValueMapLookup<std::string> {
    using type = std::string_view;
};
template <>
struct ValueMapLookup<ValueKey> {
    using type = std::string_view;
};
}  // namespace detail

template <typename Key, typename Hash>
class ValueHashMap {
    struct Node;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using hasher = Hash;
    using key_equal = std::equal_to<Key>;
    using allocator_type = ValueAllocator<value_type>;
    using reference = value_type&;
    using const_reference = const value_type&;
    using pointer = value_type*;
    using const_pointer = const value_type*;
    using lookup_type = typename detail::ValueMapLookup<Key>::type;

    template <bool Const>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ValueHashMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;

        Iterator() = default;
        template <bool Other, typename = std::enable_if_t<Const && !Other>>
        Iterator(const Iterator<Other>& other)
            : buckets_(other.buckets_), bucket_(other.bucket_), count_(other.count_), node_(other.node_) {}

        reference operator*() const { return node_->kv; }
        pointer operator->() const { return &node_->kv; }
        Iterator& operator++() {
            node_ = node_->next;
            if (node_ == nullptr) {
                while (++bucket_ < count_) {
                    node_ = buckets_[bucket_];
                    if (node_ != nullptr) break;
                }
            }
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.node_ == b.node_; }
        friend bool operator!=(const Iterator& a, const Iterator& b) { return a.node_ != b.node_; }

    private:
        friend class ValueHashMap;
        template <bool>
        friend class Iterator;
        Iterator(Node* const* buckets, std::size_t bucket, std::size_t count, Node* node)
            : buckets_(buckets), bucket_(bucket), count_(count), node_(node) {}

        Node* const* buckets_ = nullptr;
        std::size_t bucket_ = 0;
        std::size_t count_ = 0;
        Node* node_ = nullptr;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    ValueHashMap() noexcept = default;
    explicit ValueHashMap(std::size_t buckets, const Hash& hash = Hash(), const key_equal& = key_equal(),
                          const allocator_type& allocator = allocator_type())
        : nodes_(allocator), hash_(hash) {
        if (buckets > 0) rehash(buckets);
    }
    explicit ValueHashMap(const allocator_type& allocator) : nodes_(allocator) {}
    ValueHashMap(std::initializer_list<value_type> members, std::size_t buckets = 0, const Hash& hash = Hash(),
                 const key_equal& equal = key_equal(), const allocator_type& allocator = allocator_type())
        : ValueHashMap(buckets > members.size() ? buckets : members.size(), hash, equal, allocator) {
        insert(members);
    }
    template <typename InputIt, typename = std::enable_if_t<!std::is_integral_v<InputIt>>>
    ValueHashMap(InputIt first, InputIt last, std::size_t buckets = 0, const Hash& hash = Hash(),
                 const key_equal& equal = key_equal(), const allocator_type& allocator = allocator_type())
        : ValueHashMap(buckets, hash, equal, allocator) {
        insert(first, last);
    }
    // A copy lives on its own, on the heap (as copies of the containers do).
    ValueHashMap(const ValueHashMap& other) : hash_(other.hash_) { copyIn(other); }
    ValueHashMap(const ValueHashMap& other, const allocator_type& allocator) : nodes_(allocator), hash_(other.hash_) {
        copyIn(other);
    }
    ValueHashMap(ValueHashMap&& other) noexcept
        : nodes_(std::move(other.nodes_)),
          hash_(other.hash_),
          buckets_(std::exchange(other.buckets_, nullptr)),
          bucketCount_(std::exchange(other.bucketCount_, 0)),
          size_(std::exchange(other.size_, 0)),
          bare_(std::exchange(other.bare_, true)) {}
    ~ValueHashMap() { release(); }

    // A copy keeps this map's own memory; a move takes the other's along.
    // The old members end only after the new are in: the other map may live
    // inside one of them.
    ValueHashMap& operator=(const ValueHashMap& other) {
        if (this != &other) {
            ValueHashMap copy(other, get_allocator());
            swap(copy);
        }
        return *this;
    }
    ValueHashMap& operator=(ValueHashMap&& other) noexcept {
        if (this != &other) {
            ValueHashMap taken(std::move(other));
            swap(taken);
        }
        return *this;
    }
    ValueHashMap& operator=(std::initializer_list<value_type> members) {
        clear();
        insert(members);
        return *this;
    }

    allocator_type get_allocator() const noexcept { return allocator_type(nodes_); }
    hasher hash_function() const { return hash_; }
    key_equal key_eq() const { return key_equal(); }

    // What hands out a member to change, as this does, leaves the map's end
    // to visit every node.
    iterator begin() noexcept {
        bare_ = false;
        return first<iterator>();
    }
    const_iterator begin() const noexcept { return first<const_iterator>(); }
    const_iterator cbegin() const noexcept { return first<const_iterator>(); }
    iterator end() noexcept { return iterator(); }
    const_iterator end() const noexcept { return const_iterator(); }
    const_iterator cend() const noexcept { return const_iterator(); }

    bool empty() const noexcept { return size_ == 0; }
    std::size_t size() const noexcept { return size_; }
    std::size_t max_size() const noexcept { return std::size_t(-1) / sizeof(Node); }
    std::size_t bucket_count() const noexcept { return bucketCount_; }
    float load_factor() const noexcept { return bucketCount_ ? float(size_) / float(bucketCount_) : 0.0f; }
    float max_load_factor() const noexcept { return 1.0f; }

    void clear() noexcept {
        if (size_ == 0) return;
        for (std::size_t b = 0; b < bucketCount_; ++b) {
            Node* node = buckets_[b];
            buckets_[b] = nullptr;
            while (node != nullptr) {
                Node* next = node->next;
                dropNode(node);
                node = next;
            }
        }
        size_ = 0;
    }

    // Room for count members without a rehash.
    void reserve(std::size_t count) { rehash(count); }
    void rehash(std::size_t count) {
        if (count < size_) count = size_;
        std::size_t wanted = kMinBuckets;
        while (wanted < count) wanted <<= 1;
        if (wanted <= bucketCount_) return;
        relink(wanted);
    }

    template <typename... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        bare_ = false;
        Node* node = makeNode(std::forward<Args>(args)...);
        const std::size_t hash = hash_(lookup_type(node->kv.first));
        if (Node* found = findNode(node->kv.first, hash)) {
            dropNode(node);
            return {iteratorOf(found), false};
        }
        return {link(node, hash), true};
    }
    // Up to this many members put in at once into an empty map make one chain.
    static constexpr std::size_t kChained = 8;
    // A member on its way in: its name and the value to move in (null: left out).
    struct Incoming {
        std::remove_cv_t<std::remove_reference_t<lookup_type>> key;
        Value* value;
    };
    // Puts count members in, member i given by next(i), in their order: of
    // two of one name, or one held already, the later value wins. Room for all
    // is made first, and in an open arena their nodes in one run.
    template <typename Next>
    void putEach(std::size_t count, Next&& next) {
        if (count == 0) return;
        ValueArena* const arena = openArena();
        if (size_ == 0 && count <= kChained && bucketCount_ <= 1) {
            putChained(count, next, arena);
            return;
        }
        rehash(size_ + count);
        const std::size_t taken = arena != nullptr && count >= kWide ? putInParts(count, next, arena) : 0;
        if (taken < count) putOneByOne(taken, count, next, arena);
    }
    // The members of an object as a reader reads it, before its map is made:
    // each member's node is made in the open arena at its name and linked in
    // their order, with the byte of its length for the first kChained, and
    // its value is put in after. A name held already gives back that
    // member's value, so the later wins; only names of a held length are
    // compared. The map then takes the chain whole (adopt); what a read that
    // fails leaves in one, drop ends. Trivial, as readers keep one for each
    // open object and start it when that opens.
    class Chain {
    public:
        void start() noexcept {
            head_ = nullptr;
            last_ = nullptr;
            lengths_ = 0;
            count_ = 0;
            slot_ = nullptr;
            bare_ = true;
        }
        // A member of this name: the next put goes into its value. Inline in
        // a reader's loop, once per member.
        [[gnu::always_inline]] void add(lookup_type key, ValueArena* arena) {
            const uint64_t length = lengthByte(key);
            // Past the first kChained, the buckets find a repeated name.
            const bool marked = count_ < kChained;
            if (marked) {
                const uint64_t same = sameLengths(lengths_, length);
                if (same != 0) {
                    if (Node* held = sameName(key, same)) {
                        held->kv.second = Value();
                        slot_ = &held->kv.second;
                        return;
                    }
                }
            }
            Node* node = static_cast<Node*>(arena->allocate(sizeof(Node), alignof(Node)));
            ::new (static_cast<void*>(&node->kv))
                value_type(std::piecewise_construct, std::forward_as_tuple(key, arena), std::forward_as_tuple());
            node->next = nullptr;
            node->hash = 0;
            if (last_ != nullptr) {
                last_->next = node;
            } else {
                head_ = node;
            }
            last_ = node;
            if (marked) lengths_ |= length << (8 * count_);
            ++count_;
            slot_ = &node->kv.second;
        }
        // The next put goes into held instead, a value that owns nothing and
        // that no member holds.
        void skip(Value* held) noexcept { slot_ = held; }
        // The value of the member named last, made in its place: that holds
        // a value that owns nothing.
        template <typename... Args>
        [[gnu::always_inline]] void put(Args&&... args) {
            Value* const made = ::new (static_cast<void*>(slot_)) Value(std::forward<Args>(args)...);
            bare_ = bare_ && !made->ownsStorage();
        }
        // Ends every member made, for a read that fails.
        void drop() noexcept {
            for (Node* node = head_; node != nullptr; node = node->next) node->kv.~value_type();
            start();
        }

    private:
        friend class ValueHashMap;
        // The member of the name among those marked, from the lowest mark on,
        // each node reached once.
        Node* sameName(lookup_type key, uint64_t same) const noexcept {
            Node* node = head_;
            std::size_t at = 0;
            for (; same != 0; same &= same - 1) {
                const auto j = static_cast<std::size_t>(__builtin_ctzll(same) >> 3);
                if (j >= count_) break;
                for (; at < j; ++at) node = node->next;
                if (node->kv.first == key) return node;
            }
            return nullptr;
        }

        Node* head_;
        Node* last_;
        uint64_t lengths_;
        std::size_t count_;
        Value* slot_;
        bool bare_;
    };
    // Takes a chain's members into this map, empty and of the chain's arena,
    // and leaves the chain empty: a few as the chain itself, more into buckets.
    void adopt(Chain& chain) {
        const std::size_t count = chain.count_;
        if (count == 0) return;
        if (count <= kChained) {
            buckets_ = nodes_.template allocateOf<Node*>(kChainWords);
            buckets_[0] = chain.head_;
            std::memcpy(&buckets_[1], &chain.lengths_, sizeof chain.lengths_);
            bucketCount_ = 1;
            size_ = count;
        } else {
            rehash(count);
            Node* rest = chain.head_;
            if (count >= kWide) rest = linkInParts(rest, count);
            linkChain(rest);
        }
        bare_ = chain.bare_;
        chain.start();
    }
    template <typename... Args>
    iterator emplace_hint(const_iterator, Args&&... args) {
        return emplace(std::forward<Args>(args)...).first;
    }
    // These take the name as a lookup does: the node makes its own key, so a
    // name already held costs no text.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(lookup_type key, Args&&... args) {
        return tryEmplace(key, std::forward<Args>(args)...);
    }
    template <typename M>
    std::pair<iterator, bool> insert_or_assign(lookup_type key, M&& mapped) {
        auto slot = tryEmplace(key);
        slot.first->second = std::forward<M>(mapped);
        return slot;
    }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member); }
    std::pair<iterator, bool> insert(value_type&& member) { return emplace(std::move(member)); }
    template <typename P, typename = std::enable_if_t<std::is_constructible_v<value_type, P&&>>>
    std::pair<iterator, bool> insert(P&& member) {
        return emplace(std::forward<P>(member));
    }
    iterator insert(const_iterator, const value_type& member) { return emplace(member).first; }
    iterator insert(const_iterator, value_type&& member) { return emplace(std::move(member)).first; }
    template <typename InputIt>
    void insert(InputIt first, InputIt last) {
        for (; first != last; ++first) emplace(*first);
    }
    void insert(std::initializer_list<value_type> members) { insert(members.begin(), members.end()); }

    iterator erase(const_iterator position) {
        bare_ = false;
        Node* node = position.node_;
        iterator next(buckets_, position.bucket_, bucketCount_, node);
        ++next;
        unlink(node);
        dropNode(node);
        return next;
    }
    iterator erase(iterator position) { return erase(const_iterator(position)); }
    iterator erase(const_iterator first, const_iterator last) {
        while (first != last) first = erase(first);
        return iterator(buckets_, last.bucket_, bucketCount_, last.node_);
    }
    std::size_t erase(lookup_type key) {
        Node* node = locate(key);
        if (node == nullptr) return 0;
        unlink(node);
        dropNode(node);
        return 1;
    }

    void swap(ValueHashMap& other) noexcept {
        using std::swap;
        swap(nodes_, other.nodes_);
        swap(hash_, other.hash_);
        swap(buckets_, other.buckets_);
        swap(bucketCount_, other.bucketCount_);
        swap(size_, other.size_);
        swap(bare_, other.bare_);
    }
    friend void swap(ValueHashMap& a, ValueHashMap& b) noexcept { a.swap(b); }

    iterator find(lookup_type key) {
        bare_ = false;
        Node* node = locate(key);
        return node ? iteratorOf(node) : end();
    }
    const_iterator find(lookup_type key) const {
        Node* node = locate(key);
        return node ? const_iterator(iteratorOf(node)) : end();
    }
    std::size_t count(lookup_type key) const { return find(key) != end() ? 1 : 0; }
    bool contains(lookup_type key) const { return find(key) != end(); }
    std::pair<iterator, iterator> equal_range(lookup_type key) {
        iterator found = find(key);
        if (found == end()) return {found, found};
        iterator next = found;
        return {found, ++next};
    }
    std::pair<const_iterator, const_iterator> equal_range(lookup_type key) const {
        const_iterator found = find(key);
        if (found == end()) return {found, found};
        const_iterator next = found;
        return {found, ++next};
    }
    Value& at(lookup_type key) {
        bare_ = false;
        return const_cast<Value&>(std::as_const(*this).at(key));
    }
    const Value& at(lookup_type key) const {
        Node* node = locate(key);
        if (node == nullptr) throw std::out_of_range("ValueHashMap::at: no such key");
        return node->kv.second;
    }
    Value& operator[](lookup_type key) { return tryEmplace(key).first->second; }

    // Equal when both hold the same names with equal values, in whatever order.
    friend bool operator==(const ValueHashMap& a, const ValueHashMap& b) {
        if (a.size_ != b.size_) return false;
        for (const value_type& member : a) {
            auto other = b.find(lookup_type(member.first));
            if (other == b.end() || !(other->second == member.second)) return false;
        }
        return true;
    }
    friend bool operator!=(const ValueHashMap& a, const ValueHashMap& b) { return !(a == b); }

private:
    struct Node {
        Node* next;
        std::size_t hash;
        value_type kv;
    };
    // A map of one bucket is a chain: its nodes hold no hash.
    static constexpr std::size_t kMinBuckets = 8;
    // From this many members at once an open arena's map is filled part by part.
    static constexpr std::size_t kWide = 16384;
    static constexpr std::size_t kParts = 8;
    // How many nodes ahead a wide fill's link pass fetches buckets.
    static constexpr std::ptrdiff_t kLinkAhead = 32;

    template <typename It>
    It first() const noexcept {
        if (size_ == 0) return It();
        for (std::size_t b = 0; b < bucketCount_; ++b) {
            if (buckets_[b] != nullptr) return It(buckets_, b, bucketCount_, buckets_[b]);
        }
        return It();
    }
    iterator iteratorOf(Node* node) const noexcept {
        return iterator(buckets_, node->hash & (bucketCount_ - 1), bucketCount_, node);
    }

    bool chained() const noexcept { return bucketCount_ == 1; }
    // The node of a name: a chain's without its hash.
    Node* locate(lookup_type key) const {
        if (size_ == 0) return nullptr;
        if (chained()) return findInChain(key);
        const std::size_t hash = hash_(key);
        return findIn(buckets_[hash & (bucketCount_ - 1)], key, hash);
    }
    Node* findNode(lookup_type key, std::size_t hash) const noexcept {
        if (size_ == 0) return nullptr;
        if (chained()) return findInChain(key);
        return findIn(buckets_[hash & (bucketCount_ - 1)], key, hash);
    }
    static Node* findIn(Node* node, lookup_type key, std::size_t hash) noexcept {
        while (node != nullptr && !(node->hash == hash && node->kv.first == key)) node = node->next;
        return node;
    }

    // A chain's two words: its head, and the lengths of the names it was
    // filled with, a byte each (lengthByte). Members erased since may leave
    // their lengths there: the lengths only rule a name out.
    static constexpr std::size_t kChainWords = 2;
    static_assert(sizeof(Node*) == sizeof(uint64_t), "a chain keeps its lengths in a word beside its head");
    static constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
    // A name's length plus one, 255 for any longer; never 0, the byte of no name.
    static uint64_t lengthByte(lookup_type key) noexcept {
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_reference_t<lookup_type>>, std::string_view>) {
            return key.size() < 255 ? key.size() + 1 : 255;
        } else {
            return 1;
        }
    }
    // The bytes of lengths equal to length's, marked by their top bit; a false
    // mark only above a true one (the subtraction's borrow): every mark is checked.
    static uint64_t sameLengths(uint64_t lengths, uint64_t length) noexcept {
        const uint64_t other = lengths ^ (length * kEveryByte);
        return (other - kEveryByte) & ~other & (kEveryByte << 7);
    }
    uint64_t chainLengths() const noexcept {
        uint64_t lengths;
        std::memcpy(&lengths, &buckets_[1], sizeof lengths);
        return lengths;
    }
    Node* findInChain(lookup_type key) const noexcept {
        if (sameLengths(chainLengths(), lengthByte(key)) == 0) return nullptr;
        Node* node = buckets_[0];
        while (node != nullptr && !(node->kv.first == key)) node = node->next;
        return node;
    }

    // Whether a member leaves nothing to end: its key and value hold no
    // storage of their own.
    static bool ownsNothing(const value_type& member) noexcept {
        if constexpr (std::is_same_v<Key, ValueKey>) {
            if (member.first.ownsText()) return false;
        } else if constexpr (!std::is_trivially_destructible_v<Key>) {
            return false;
        }
        return !member.second.ownsStorage();
    }

    // An adopted chain's nodes into the buckets, in its order: of two of one
    // name the later value wins.
    void linkChain(Node* node) noexcept {
        Node** const buckets = buckets_;
        const std::size_t mask = bucketCount_ - 1;
        std::size_t added = 0;
        while (node != nullptr) {
            Node* const next = node->next;
            const lookup_type key = node->kv.first;
            const std::size_t hash = hash_(key);
            Node*& head = buckets[hash & mask];
            if (Node* found = findIn(head, key, hash)) {
                found->kv.second = std::move(node->kv.second);
                node->kv.~value_type();
            } else {
                node->hash = hash;
                node->next = head;
                head = node;
                ++added;
            }
            node = next;
        }
        size_ += added;
    }

    // How a wide fill splits the buckets into kParts parts. Each part's run
    // has room for its share and a margin far beyond the spread of the hash.
    // Per bucket of a part, seen holds the hashes in it by four of their
    // bits: a member whose bit is not set there has no equal before it, and
    // the bucket's nodes, far off in memory, need not be read.
    struct Parts {
        Parts(std::size_t bucketCount, std::size_t count)
            : mask(bucketCount - 1), room(count / kParts + count / (kParts * 32) + 256) {
            while ((bucketCount >> shift) > kParts) ++shift;
            buckets = std::size_t(1) << shift;
            seen.reset(new uint16_t[buckets]);
            for (std::size_t p = 0; p < kParts; ++p) end[p] = p * room;
        }
        std::size_t of(std::size_t hash) const noexcept { return (hash & mask) >> shift; }
        bool full(std::size_t part) const noexcept { return end[part] == (part + 1) * room; }
        // Links a node of the part whose buckets these are, unless its name
        // is there already: that member then takes its value. Whether it was linked.
        bool link(Node** partBuckets, Node* node, std::size_t hash) noexcept {
            const std::size_t b = hash & (buckets - 1);
            const auto bit = static_cast<uint16_t>(1u << (hash >> 60));
            if ((seen[b] & bit) != 0) {
                if (Node* found = findIn(partBuckets[b], node->kv.first, hash)) {
                    found->kv.second = std::move(node->kv.second);
                    node->kv.~value_type();
                    return false;
                }
            }
            seen[b] |= bit;
            node->hash = hash;
            node->next = partBuckets[b];
            partBuckets[b] = node;
            return true;
        }

        std::size_t shift = 0;
        const std::size_t mask;
        const std::size_t room;
        std::size_t buckets;
        std::unique_ptr<uint16_t[]> seen;
        std::size_t end[kParts];
    };

    // A wide chain far larger than the caches, as putInParts fills a wide
    // map: each node is hashed and put, with its hash, in the run of its part
    // of the buckets, then the runs are linked part by part. The nodes are
    // only read until they are linked, so each is written once. From a node
    // whose run is full on, the rest are left to go in one by one; gives the
    // first of them.
    Node* linkInParts(Node* node, std::size_t count) {
        struct Placed {
            Node* node;
            std::size_t hash;
        };
        Parts parts(bucketCount_, count);
        const std::unique_ptr<Placed[]> runs(new Placed[parts.room * kParts]);
        for (; node != nullptr; node = node->next) {
            const std::size_t hash = hash_(lookup_type(node->kv.first));
            const std::size_t part = parts.of(hash);
            if (parts.full(part)) break;
            runs[parts.end[part]++] = Placed{node, hash};
        }
        std::size_t added = 0;
        for (std::size_t p = 0; p < kParts; ++p) {
            Node** const buckets = buckets_ + (p << parts.shift);
            std::fill(parts.seen.get(), parts.seen.get() + parts.buckets, uint16_t(0));
            const Placed* const last = runs.get() + parts.end[p];
            for (const Placed* at = runs.get() + p * parts.room; at != last; ++at) {
                // A run's nodes lie apart, and its buckets far off: both are
                // fetched ahead.
                if (last - at > kLinkAhead) {
                    const std::size_t ahead = at[kLinkAhead].hash & (parts.buckets - 1);
                    __builtin_prefetch(at[kLinkAhead].node, 1);
                    __builtin_prefetch(&buckets[ahead], 1);
                    __builtin_prefetch(&parts.seen[ahead], 1);
                }
                added += parts.link(buckets, at->node, at->hash);
            }
        }
        size_ += added;
        return node;
    }

    // Members from..count one by one, each looked up in its bucket; in an
    // open arena their nodes in one run.
    template <typename Next>
    void putOneByOne(std::size_t from, std::size_t count, Next& next, ValueArena* arena) {
        if (arena == nullptr) bare_ = false;
        Node* run = arena != nullptr ? nodes_.allocate(count - from) : nullptr;
        // Kept in locals: the stores into the nodes could otherwise be this map's own fields.
        Node** const buckets = buckets_;
        const std::size_t mask = bucketCount_ - 1;
        std::size_t added = 0;
        bool bare = true;
        try {
            for (std::size_t i = from; i < count; ++i) {
                const Incoming member = next(i);
                if (member.value == nullptr) continue;
                const std::size_t hash = hash_(member.key);
                Node*& head = buckets[hash & mask];
                if (Node* found = findIn(head, member.key, hash)) {
                    found->kv.second = std::move(*member.value);
                    bare = bare && ownsNothing(found->kv);
                    continue;
                }
                Node* node = nextMember(run, member, arena);
                bare = bare && ownsNothing(node->kv);
                node->hash = hash;
                node->next = head;
                head = node;
                ++added;
            }
        } catch (...) {
            size_ += added;
            bare_ = false;
            throw;
        }
        size_ += added;
        bare_ = bare_ && bare;
    }

    // A few members into an empty map: one chain in their order, the nodes
    // in one run in an open arena. A name is compared with those before it
    // only where its length matches one of theirs.
    template <typename Next>
    void putChained(std::size_t count, Next& next, ValueArena* arena) {
        if (arena == nullptr) bare_ = false;
        if (bucketCount_ == 0) {
            buckets_ = nodes_.template allocateOf<Node*>(kChainWords);
            buckets_[0] = nullptr;
            bucketCount_ = 1;
        }
        Node* run = arena != nullptr ? nodes_.allocate(count) : nullptr;
        Node* made[kChained];
        uint64_t lengths = 0;
        Node** tail = &buckets_[0];
        std::size_t added = 0;
        bool bare = true;
        try {
            for (std::size_t i = 0; i < count; ++i) {
                const Incoming member = next(i);
                if (member.value == nullptr) continue;
                const uint64_t length = lengthByte(member.key);
                Node* found = nullptr;
                for (uint64_t same = sameLengths(lengths, length); same != 0; same &= same - 1) {
                    const auto j = static_cast<std::size_t>(__builtin_ctzll(same) >> 3);
                    if (j < added && made[j]->kv.first == member.key) {
                        found = made[j];
                        break;
                    }
                }
                if (found != nullptr) {
                    found->kv.second = std::move(*member.value);
                    bare = bare && ownsNothing(found->kv);
                    continue;
                }
                Node* node = nextMember(run, member, arena);
                bare = bare && ownsNothing(node->kv);
                node->hash = 0;
                node->next = nullptr;
                *tail = node;
                tail = &node->next;
                made[added] = node;
                lengths |= length << (8 * added);
                ++added;
            }
        } catch (...) {
            std::memcpy(&buckets_[1], &lengths, sizeof lengths);
            size_ = added;
            bare_ = false;
            throw;
        }
        std::memcpy(&buckets_[1], &lengths, sizeof lengths);
        size_ = added;
        bare_ = bare_ && bare;
    }

    // A wide fill in an open arena. A map far larger than the caches
    // otherwise waits on memory at every member: the nodes are made first,
    // each in the run of its part of the buckets (a few runs written at once,
    // which the memory keeps up with), then linked part by part, so a part's
    // buckets are near at hand. A part keeps its members' order, so of two of
    // one name the later still wins. Each run has room for its part's share
    // and a margin far beyond the spread of the hash: from a member whose run
    // is full on, the rest go in one by one. Gives the count of members taken.
    template <typename Next>
    std::size_t putInParts(std::size_t count, Next& next, ValueArena* arena) {
        Parts parts(bucketCount_, count);
        Node* const run = nodes_.allocate(parts.room * kParts);
        bool bare = true;
        std::size_t taken = 0;
        try {
            for (; taken < count; ++taken) {
                const Incoming member = next(taken);
                if (member.value == nullptr) continue;
                const std::size_t hash = hash_(member.key);
                const std::size_t part = parts.of(hash);
                if (parts.full(part)) break;
                Node* node = run + parts.end[part];
                placeMember(node, member.key, arena, std::move(*member.value));
                node->hash = hash;
                ++parts.end[part];
                bare = bare && ownsNothing(node->kv);
            }
        } catch (...) {
            for (std::size_t p = 0; p < kParts; ++p) {
                for (std::size_t j = p * parts.room; j < parts.end[p]; ++j) run[j].kv.~value_type();
            }
            bare_ = false;
            throw;
        }
        const bool heldNone = size_ == 0;
        std::size_t added = 0;
        for (std::size_t p = 0; p < kParts; ++p) {
            Node** const buckets = buckets_ + (p << parts.shift);
            uint16_t* const seen = parts.seen.get();
            if (heldNone) {
                std::fill(seen, seen + parts.buckets, uint16_t(0));
            } else {
                // Members held before may have any hash.
                for (std::size_t b = 0; b < parts.buckets; ++b) seen[b] = buckets[b] != nullptr ? 0xFFFF : 0;
            }
            Node* const last = run + parts.end[p];
            for (Node* node = run + p * parts.room; node != last; ++node) {
                // A part's buckets are still more than the nearest cache
                // holds: the ones of a node further on are fetched meanwhile.
                if (last - node > kLinkAhead) {
                    const std::size_t ahead = node[kLinkAhead].hash & (parts.buckets - 1);
                    __builtin_prefetch(&buckets[ahead], 1);
                    __builtin_prefetch(&seen[ahead], 1);
                }
                added += parts.link(buckets, node, node->hash);
            }
        }
        size_ += added;
        bare_ = bare_ && bare;
        return taken;
    }

    template <typename... Args>
    Node* makeNode(Args&&... args) {
        Node* node = nodes_.allocate(1);
        try {
            ::new (static_cast<void*>(&node->kv)) value_type(std::forward<Args>(args)...);
        } catch (...) {
            nodes_.deallocate(node, 1);
            throw;
        }
        return node;
    }
    void dropNode(Node* node) noexcept {
        node->kv.~value_type();
        nodes_.deallocate(node, 1);
    }

    template <typename... Args>
    std::pair<iterator, bool> tryEmplace(lookup_type key, Args&&... args) {
        bare_ = false;
        const std::size_t hash = hash_(key);
        if (size_ != 0) {
            if (Node* found = findNode(key, hash)) return {iteratorOf(found), false};
        }
        return {link(makeMember(key, std::forward<Args>(args)...), hash), true};
    }

    // A member of a name not held yet. A key that can keep its text in the
    // arena does so while the arena is open: the node lives as long as its blocks.
    // An incoming member's node: the next of the run made for them in an open
    // arena, or one of its own.
    Node* nextMember(Node*& run, const Incoming& member, ValueArena* arena) {
        Node* node = run;
        if (node != nullptr) {
            placeMember(node, member.key, arena, std::move(*member.value));
            ++run;
        } else {
            node = makeMember(member.key, std::move(*member.value));
        }
        return node;
    }

    template <typename... Args>
    Node* makeMember(lookup_type key, Args&&... args) {
        Node* node = nodes_.allocate(1);
        try {
            placeMember(node, key, openArena(), std::forward<Args>(args)...);
        } catch (...) {
            nodes_.deallocate(node, 1);
            throw;
        }
        return node;
    }
    template <typename... Args>
    void placeMember(Node* node, lookup_type key, [[maybe_unused]] ValueArena* arena, Args&&... args) {
        if constexpr (std::is_constructible_v<Key, lookup_type, ValueArena*>) {
            ::new (static_cast<void*>(&node->kv)) value_type(std::piecewise_construct, std::forward_as_tuple(key, arena),
                                                             std::forward_as_tuple(std::forward<Args>(args)...));
        } else {
            ::new (static_cast<void*>(&node->kv))
                value_type(std::piecewise_construct, std::forward_as_tuple(key),
                           std::forward_as_tuple(std::forward<Args>(args)...));
        }
    }
    // The arena while it still hands out its blocks' memory.
    ValueArena* openArena() const noexcept {
        ValueArena* arena = nodes_.arena();
        return arena != nullptr && !arena->sealed() ? arena : nullptr;
    }

    // Puts a node of a name not yet in the map into its bucket.
    iterator link(Node* node, std::size_t hash) {
        // A member one by one makes a chain's buckets, even into an empty one.
        if (size_ + 1 > bucketCount_ || chained()) {
            try {
                rehash(bucketCount_ ? bucketCount_ * 2 : kMinBuckets);
            } catch (...) {
                dropNode(node);
                throw;
            }
        }
        node->hash = hash;
        Node*& head = buckets_[hash & (bucketCount_ - 1)];
        node->next = head;
        head = node;
        ++size_;
        return iteratorOf(node);
    }
    void unlink(Node* node) noexcept {
        Node** link = &buckets_[node->hash & (bucketCount_ - 1)];
        while (*link != node) link = &(*link)->next;
        *link = node->next;
        --size_;
    }

    void relink(std::size_t count) {
        Node** fresh = nodes_.template allocateOf<Node*>(count);
        if (chained()) {
            // A hash that throws leaves the chain as it was: its nodes' hashes mean nothing there.
            try {
                for (Node* node = buckets_[0]; node != nullptr; node = node->next) {
                    node->hash = hash_(lookup_type(node->kv.first));
                }
            } catch (...) {
                nodes_.deallocateOf(fresh);
                throw;
            }
        }
        for (std::size_t b = 0; b < count; ++b) fresh[b] = nullptr;
        for (std::size_t b = 0; b < bucketCount_; ++b) {
            Node* node = buckets_[b];
            while (node != nullptr) {
                Node* next = node->next;
                Node*& head = fresh[node->hash & (count - 1)];
                node->next = head;
                head = node;
                node = next;
            }
        }
        if (buckets_ != nullptr) nodes_.deallocateOf(buckets_);
        buckets_ = fresh;
        bucketCount_ = count;
    }

    // Only for a map being made: a copy that throws part-way ends the members
    // it made before the constructor gives up.
    void copyIn(const ValueHashMap& other) {
        if (other.size_ == 0) return;
        bare_ = false;
        try {
            rehash(other.size_);
            for (const value_type& member : other) {
                Node* node = makeNode(member);
                std::size_t hash;
                try {
                    hash = hash_(lookup_type(node->kv.first));
                } catch (...) {
                    dropNode(node);
                    throw;
                }
                link(node, hash);
            }
        } catch (...) {
            release();
            throw;
        }
    }

    // As clear(), but the buckets go too, so they are not emptied one by one;
    // bare nodes end with the arena's blocks.
    void release() noexcept {
        if (size_ != 0 && !bare_) {
            Node** const buckets = buckets_;
            for (std::size_t b = 0, count = bucketCount_; b < count; ++b) {
                for (Node* node = buckets[b]; node != nullptr;) {
                    Node* next = node->next;
                    dropNode(node);
                    node = next;
                }
            }
        }
        size_ = 0;
        if (buckets_ != nullptr) {
            nodes_.deallocateOf(buckets_);
            buckets_ = nullptr;
            bucketCount_ = 0;
        }
    }

    ValueAllocator<Node> nodes_;
    [[no_unique_address]] Hash hash_;
    Node** buckets_ = nullptr;
    std::size_t bucketCount_ = 0;
    std::size_t size_ = 0;
    // No node needs its end: every one lies in the arena, and neither its
    // key nor its value owns storage. Any hand-out of a member to change, or
    // a node made otherwise, clears it.
    bool bare_ = true;
};

}  // namespace engine
