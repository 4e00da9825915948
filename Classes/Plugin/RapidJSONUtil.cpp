#include "Plugin/RapidJSONUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <new>
#include <string_view>
#include <tuple>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Constants/CommonUtils.h"
#include "Plugin/Security/AESUtil.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Plugin/ZUBFileUtil.h"
#include "base/HugePages.h"
#include "base/Log.h"
#include "base/WordLoad.h"
#include "platform/FileUtils.h"
#include "ui/CodePoints.h"

using engine::IntKeyValueMap;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Far beyond any message or stored file; deeper texts would only exhaust the
// stack of the parser and of the value's own copy and destruction.
constexpr int kMaxDepth = 512;

// Texts at least this long reserve their scratch from their length; a member
// takes this many bytes of text at the least that is usual ("a":1,).
constexpr std::size_t kLargeText = std::size_t(1) << 20;
constexpr std::size_t kBytesPerMember = 6;

const char* const kRootError = "The document root must be either object or array.";
const char* const kDepthError = "The document nests too deeply.";

const char* const kNulNameLine = "JSON member names holding a NUL refused: %zu";

bool holdsNul(const char* text, std::size_t length) { return std::memchr(text, '\0', length) != nullptr; }

// Room for count things in one huge block, kept until more is asked for:
// nothing in it is made, copied or ended but what the caller does.
template <typename T>
class RawBuffer {
public:
    RawBuffer() = default;
    RawBuffer(const RawBuffer&) = delete;
    RawBuffer& operator=(const RawBuffer&) = delete;
    ~RawBuffer() { release(); }

    T* reserve(std::size_t count) {
        if (count > room_) {
            release();
            data_ = static_cast<T*>(engine::allocateHugeBlock(count * sizeof(T)));
            if (data_ == nullptr) throw std::bad_alloc();
            room_ = count;
        }
        return data_;
    }
    T* data() const { return data_; }
    std::size_t room() const { return room_; }
    void release() noexcept {
        if (data_ != nullptr) engine::freeHugeBlock(data_, room_ * sizeof(T));
        data_ = nullptr;
        room_ = 0;
    }
    void swap(RawBuffer& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(room_, other.room_);
    }

private:
    T* data_ = nullptr;
    std::size_t room_ = 0;
};

// The values of the containers still open, in one huge block, made and
// ended here. A container leaves the values it took moved from, owning
// nothing: they go without a visit to each.
class ValueStack {
public:
    ValueStack() = default;
    ~ValueStack() { drop(0); }

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return block_.room(); }
    Value* data() const { return block_.data(); }
    Value* end() const { return data() + size_; }
    Value& back() const { return data()[size_ - 1]; }

    template <typename... Args>
    void emplace_back(Args&&... args) {
        if (size_ == capacity()) grow(std::max<std::size_t>(capacity() * 2, 64));
        ::new (static_cast<void*>(end())) Value(std::forward<Args>(args)...);
        ++size_;
    }
    void reserve(std::size_t count) {
        if (count > capacity()) grow(count);
    }
    // Ends the values from first on.
    void drop(std::size_t first) noexcept {
        for (std::size_t i = first; i < size_; ++i) data()[i].~Value();
        size_ = std::min(size_, first);
    }
    // Leaves out the values from first on, each moved from.
    void forget(std::size_t first) noexcept { size_ = first; }
    void release() noexcept {
        drop(0);
        block_.release();
    }

private:
    [[gnu::noinline]] void grow(std::size_t room) {
        RawBuffer<Value> larger;
        Value* const moved = larger.reserve(room);
        // Moved from, the old values own nothing.
        for (std::size_t i = 0; i < size_; ++i) ::new (static_cast<void*>(moved + i)) Value(std::move(data()[i]));
        block_.swap(larger);
    }

    RawBuffer<Value> block_;
    std::size_t size_ = 0;
};

// Values of the arrays still open, reused by every parse of a thread so that
// a message costs no growth of these.
struct Scratch {
    // Kept between parses: what a usual message needs, not what the largest one took.
    static constexpr std::size_t kKeep = 1 << 14;

    // Not in the arena: the scratch outlives every parse and its arena.
    // Large ones sit in huge pages: a text of megabytes otherwise faults them
    // in 4 KB at a time at every growth.
    ValueStack values;
    // The text read in place, copied in whole.
    RawBuffer<char> text;

    void release() {
        values.drop(0);
        if (values.capacity() > kKeep) values.release();
        if (text.room() > 16 * kKeep) text.release();
    }
};

// How much of a text to take next: a piece of it, which ends early at a NUL
// (where the text ends for the reader). Large texts go piece by piece, so a
// piece comes from memory once for all that is done with it.
std::size_t nextPiece(const std::string& json, std::size_t at, bool& ended) {
    constexpr std::size_t kPiece = std::size_t(64) << 10;
    std::size_t n = std::min(kPiece, json.size() - at);
    if (const void* nul = std::memchr(json.c_str() + at, '\0', n)) {
        n = static_cast<std::size_t>(static_cast<const char*>(nul) - (json.c_str() + at));
        ended = true;
    }
    ended = ended || at + n == json.size();
    return n;
}

// The text up to its first NUL, for the reader to read in place, and whether
// it may hold an escaped NUL: only then can a read name hold a NUL, and only
// then must each be searched for one. A text without a backslash has nothing
// to unescape and is read where it is; any other is copied first.
struct TextToRead {
    char* text;
    std::size_t length;
    bool mayEscapeNul;
    bool copied;
};

// The first plain characters are known to hold neither a NUL nor a backslash.
TextToRead copyText(const std::string& json, std::size_t plain, RawBuffer<char>& buffer) {
    static const char kEscape[] = "\\u0000";
    constexpr auto kEscapeLength = static_cast<std::ptrdiff_t>(sizeof(kEscape) - 1);
    const char* const from = json.c_str();
    char* const text = buffer.reserve(json.size() + 1);
    std::memcpy(text, from, plain);
    std::size_t length = plain;
    // Where the search for an escape goes on: a backslash too near the end of
    // what is copied waits for the next piece.
    const char* searched = text + plain;
    bool mayEscapeNul = false;
    for (bool ended = false; !ended;) {
        const std::size_t n = nextPiece(json, length, ended);
        std::memcpy(text + length, from + length, n);
        length += n;
        const char* const end = text + length;
        while (!mayEscapeNul && end - searched >= kEscapeLength) {
            const auto room = static_cast<std::size_t>(end - searched - kEscapeLength + 1);
            const void* found = std::memchr(searched, '\\', room);
            if (!found) {
                searched = end - kEscapeLength + 1;
                break;
            }
            searched = static_cast<const char*>(found);
            mayEscapeNul = std::memcmp(searched, kEscape, static_cast<std::size_t>(kEscapeLength)) == 0;
            // An escape is two characters at least.
            searched += 2;
        }
    }
    text[length] = '\0';
    return {text, length, mayEscapeNul, true};
}

TextToRead textToRead(const std::string& json, RawBuffer<char>& buffer) {
    std::size_t length = 0;
    for (bool ended = false; !ended;) {
        const char* const piece = json.c_str() + length;
        const std::size_t n = nextPiece(json, length, ended);
        if (const void* backslash = std::memchr(piece, '\\', n)) {
            const auto plain = static_cast<std::size_t>(static_cast<const char*>(backslash) - json.c_str());
            return copyText(json, plain, buffer);
        }
        length += n;
    }
    // Never written to: see ReadInPlaceStream.
    return {const_cast<char*>(json.c_str()), length, false, false};
}

// The in-place reader's stream over a text with nothing to unescape: what
// the reader writes would be what is there already, so its writes are only
// counted. Its texts and names then end where they were read instead of at
// a written NUL; the builder takes them by their lengths.
struct ReadInPlaceStream {
    typedef char Ch;
    explicit ReadInPlaceStream(Ch* text) : src_(text), dst_(nullptr), head_(text) {}
    Ch Peek() const { return *src_; }
    Ch Take() { return *src_++; }
    std::size_t Tell() const { return static_cast<std::size_t>(src_ - head_); }
    void Put(Ch) { ++dst_; }
    Ch* PutBegin() { return dst_ = src_; }
    std::size_t PutEnd(Ch* begin) const { return static_cast<std::size_t>(dst_ - begin); }
    void Flush() {}

    Ch* src_;
    Ch* dst_;
    Ch* head_;
};

}  // namespace

// Copied into the reader's locals, as its own in-place stream is.
RAPIDJSON_NAMESPACE_BEGIN
template <>
struct StreamTraits<ReadInPlaceStream> {
    enum { copyOptimization = 1 };
};
RAPIDJSON_NAMESPACE_END

namespace {

// Builds the variant straight from the reader's events while it reads the
// text in place, with no document in between. An object's members go straight
// into its map's nodes as they are read, its map made when it closes; an
// array's elements wait on the scratch stack until it closes, and it is then
// made at its final size in one go. Texts are taken whole, a NUL included:
// whoever uses one as a name refuses it there. A member whose name holds a NUL
// is left out, so it can neither pose as another member nor become a key.
class ValueBuilder {
public:
    ValueBuilder(Scratch& scratch, bool mayHoldNul, engine::ValueArena* arena)
        : scratch_(scratch), mayHoldNul_(mayHoldNul), arena_(arena) {}
    ValueBuilder(const ValueBuilder&) = delete;
    ValueBuilder& operator=(const ValueBuilder&) = delete;
    // A read that stopped part-way leaves members in the objects still open.
    ~ValueBuilder() {
        for (int d = 0; d < depth_; ++d) {
            if (open_[d].isObject) open_[d].members.drop();
        }
    }

    const char* failure() const { return failure_; }
    std::size_t refusedNames() const { return refusedNames_; }
    Value takeRoot() { return scratch_.values.empty() ? Value() : std::move(scratch_.values.back()); }

    bool Null() { return add(); }
    bool Bool(bool b) { return add(b); }
    bool Int(int i) { return add(static_cast<long long>(i)); }
    bool Uint(unsigned u) { return add(static_cast<long long>(u)); }
    bool Int64(int64_t i) { return add(static_cast<long long>(i)); }
    bool Uint64(uint64_t u) {
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return add(static_cast<long long>(u));
        }
        return add(static_cast<unsigned long long>(u));
    }
    bool Double(double d) { return add(d); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    bool String(const char* s, rapidjson::SizeType length, bool) { return add(Value::ofText(s, length, arena_)); }
    bool Key(const char* s, rapidjson::SizeType length, bool) { return name(s, length, mayHoldNul_); }
    // A name that may hold a NUL only when it had an escape of one.
    // Inline in the reader: once per member.
    [[gnu::always_inline]] bool name(const char* s, std::size_t length, bool mayHoldNul) {
        if (mayHoldNul && holdsNul(s, length)) {
            ++refusedNames_;
            refused_ = Value();
            members_->skip(&refused_);
        } else {
            members_->add(std::string_view(s, length), arena_);
        }
        return true;
    }
    // A scalar of the own reader, which reads them only inside a container.
    template <typename... Args>
    [[gnu::always_inline]] bool member(Args&&... args) {
        if (members_ != nullptr) {
            members_->put(std::forward<Args>(args)...);
        } else {
            scratch_.values.emplace_back(std::forward<Args>(args)...);
        }
        return true;
    }
    [[gnu::always_inline]] bool text(const char* s, std::size_t length) {
        return member(Value::ofText(s, length, arena_));
    }
    // How many values the stack holds: an array's elements are counted there.
    std::size_t values() const { return scratch_.values.size(); }
    bool StartObject() { return open(true); }
    // The members are counted as they go in, a repeated name once.
    bool EndObject(rapidjson::SizeType) {
        Value object = Value::emptyMap(0, arena_);
        object.asValueMap().adopt(open_[depth_ - 1].members);
        return close(std::move(object));
    }
    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType count) {
        auto& values = scratch_.values;
        const std::size_t first = values.size() - count;
        Value vector = Value::vectorOf(values.data() + first, count, arena_);
        values.forget(first);
        return close(std::move(vector));
    }

private:
    // What each open container is, and an object's members so far.
    struct Open {
        ValueMap::Chain members;
        bool isObject;
    };

    // A scalar, made in its place; the root must be a container.
    template <typename... Args>
    bool add(Args&&... args) {
        if (depth_ == 0) {
            failure_ = kRootError;
            return false;
        }
        return member(std::forward<Args>(args)...);
    }

    bool open(bool isObject) {
        if (depth_ >= kMaxDepth) {
            failure_ = kDepthError;
            return false;
        }
        Open& opened = open_[depth_++];
        opened.isObject = isObject;
        if (isObject) {
            opened.members.start();
            members_ = &opened.members;
        } else {
            members_ = nullptr;
        }
        return true;
    }

    template <typename Container>
    bool close(Container&& container) {
        --depth_;
        members_ = depth_ > 0 && open_[depth_ - 1].isObject ? &open_[depth_ - 1].members : nullptr;
        // What a refused name inside took is no member's: the container may
        // go there now.
        if (refusedNames_ != 0) refused_ = Value();
        // Made whole before it goes in: a member's value is never left half made.
        return member(Value(std::forward<Container>(container)));
    }

    Scratch& scratch_;
    const bool mayHoldNul_;
    engine::ValueArena* const arena_;
    std::size_t refusedNames_ = 0;
    int depth_ = 0;
    const char* failure_ = nullptr;
    // The innermost open object's members; null in an array or outside.
    ValueMap::Chain* members_ = nullptr;
    // The value of a refused name, until the next one's or its container's end.
    Value refused_;
    // Only the open ones are ever set.
    Open open_[kMaxDepth];
};

// The text's own reader, in one pass and with no copy of the text: the
// characters that end a string are looked for 16 at a time and the digits of
// a number 8 at a time, a name or text without an escape is handed on where it
// lies, and one with escapes is written out once into the thread's buffer. It
// takes only what the library's reader takes, gives the builder the same
// events, and gives up on anything else; a number with a fraction or an
// exponent is read by the library's own number reader. Where it gives up the
// library reads the whole text again, which tells the fault in its words.
class TextReader {
public:
    // The text runs from text to its first NUL; loads may go up to readable.
    TextReader(const char* text, const char* readable, RawBuffer<char>& unescaped, ValueBuilder& builder)
        : text_(text),
          readable_(readable),
          lastLoad16_(lastLoad(16)),
          lastLoad8_(lastLoad(8)),
          unescaped_(unescaped),
          builder_(builder) {}

    bool read() {
        // Kept in a local: the builder's calls would otherwise have it
        // written back and read again around each of them.
        const char* p = skipSpace(text_);
        if (*p != '{' && *p != '[') return false;
        // What each open container is; the kind of the innermost is kept
        // at hand as well.
        bool isObject[kMaxDepth];
        int depth = 0;
        bool inObject;

    open:
        if (depth == kMaxDepth) return false;
        inObject = *p == '{';
        if (!(inObject ? builder_.StartObject() : builder_.StartArray())) return false;
        isObject[depth] = inObject;
        // An array's elements are counted on the builder's stack, from where
        // they start; an object counts its members itself.
        firsts_[depth] = builder_.values();
        ++depth;
        p = skipSpace(p + 1);
        if (*p == (inObject ? '}' : ']')) goto close;
        if (!inObject) goto element;

    // Answers are mostly written without spaces: each place looks for what
    // must come first and skips spaces only where it finds none of that.
    member:
        if (*p != '"') {
            p = skipSpace(p);
            if (*p != '"') return false;
        }
        if (!(p = readString(p, true))) return false;
        if (*p != ':') {
            p = skipSpace(p);
            if (*p != ':') return false;
        }
        ++p;

    element:
        // Numbers first: the most of an answer's values.
        if (digitOf(*p) <= 9) {
            if (!(p = readNumber<false>(p, p))) return false;
        } else if (*p == '"') {
            if (!(p = readString(p, false))) return false;
        } else if (*p == '{' || *p == '[') {
            goto open;
        } else if (*p == 't') {
            if (!literal(p, "true", 4) || !builder_.member(true)) return false;
        } else if (*p == 'f') {
            if (!literal(p, "false", 5) || !builder_.member(false)) return false;
        } else if (*p == 'n') {
            if (!literal(p, "null", 4) || !builder_.member()) return false;
        } else if (*p == '-') {
            if (digitOf(p[1]) > 9 || !(p = readNumber<true>(p, p + 1))) return false;
        } else if (isSpace(*p)) {
            p = skipSpace(p);
            goto element;
        } else {
            return false;
        }

    next:
        if (*p == ',') {
            ++p;
            if (inObject) goto member;
            goto element;
        }
        if (*p != (inObject ? '}' : ']')) {
            if (!isSpace(*p)) return false;
            p = skipSpace(p);
            goto next;
        }

    close:
        ++p;
        --depth;
        if (inObject) {
            if (!builder_.EndObject(0)) return false;
        } else if (!builder_.EndArray(static_cast<rapidjson::SizeType>(builder_.values() - firsts_[depth]))) {
            return false;
        }
        if (depth > 0) {
            inObject = isObject[depth - 1];
            goto next;
        }
        // The text ends at its first NUL, whatever follows it.
        return *skipSpace(p) == '\0';
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static const char* skipSpace(const char* p) {
        // Answers are mostly written without any.
        if (static_cast<unsigned char>(*p) > ' ') return p;
        while (isSpace(*p)) ++p;
        return p;
    }

    // "true", "false" or "null" at p, compared four characters at once (the
    // last four of "false", whose first is known) where the text has room.
    bool literal(const char*& p, const char* word, std::size_t length) const {
        if (static_cast<std::size_t>(readable_ - p) < length) return false;
        const std::size_t tail = length - 4;
        if (engine::load32(p + tail) != engine::load32(word + tail)) return false;
        p += length;
        return true;
    }

    // The first '"', '\\' or character below 0x20 (the NUL that ends the text
    // among them) from p on.
    const char* stop(const char* p) const {
#if defined(__SSE2__)
        // A quote or a control character is, with 0x02 flipped, at most 0x20;
        // with 0x80 flipped too, that is a signed compare.
        const __m128i flip = _mm_set1_epi8(static_cast<char>(0x82));
        const __m128i aboveStops = _mm_set1_epi8(static_cast<char>(0xA1));
        const __m128i backslash = _mm_set1_epi8('\\');
        while (p <= lastLoad16_) {
            const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i stops = _mm_or_si128(_mm_cmplt_epi8(_mm_xor_si128(chars, flip), aboveStops),
                                               _mm_cmpeq_epi8(chars, backslash));
            if (const int mask = _mm_movemask_epi8(stops)) return p + __builtin_ctz(static_cast<unsigned>(mask));
            p += 16;
        }
#endif
        for (;; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"' || c == '\\' || c < 0x20) return p;
        }
    }

    // A name or a text, from its opening quote; what follows it, or null.
    // Inline in the reader's loop, where most of the text is names and texts.
    [[gnu::always_inline]] const char* readString(const char* p, bool isName) {
        const char* const begin = p + 1;
        const char* const end = stop(begin);
        if (*end == '"') {
            const auto length = static_cast<std::size_t>(end - begin);
            const bool made = isName ? builder_.name(begin, length, false)
                                     : builder_.text(begin, length);
            return made ? end + 1 : nullptr;
        }
        if (*end != '\\') return nullptr;
        return readEscaped(begin, end, isName);
    }

    // The rest of a string from its first backslash, written out unescaped.
    [[gnu::noinline]] const char* readEscaped(const char* begin, const char* at, bool isName) {
        // Escaped text is never longer than the text: room for all of it at
        // once, so a name written there stays where it is until its object ends.
        char* const out = unescaped_.reserve(static_cast<std::size_t>(readable_ - text_)) + used_;
        std::memcpy(out, begin, static_cast<std::size_t>(at - begin));
        char* o = out + (at - begin);
        bool heldNul = false;
        while (*at != '"') {
            if (*at != '\\') return nullptr;
            const char e = at[1];
            at += 2;
            switch (e) {
                case '"': *o++ = '"'; break;
                case '\\': *o++ = '\\'; break;
                case '/': *o++ = '/'; break;
                case 'b': *o++ = '\b'; break;
                case 'f': *o++ = '\f'; break;
                case 'n': *o++ = '\n'; break;
                case 'r': *o++ = '\r'; break;
                case 't': *o++ = '\t'; break;
                case 'u': {
                    unsigned code = 0;
                    if (!hex4(at, code)) return nullptr;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        unsigned low = 0;
                        if (at[0] != '\\' || at[1] != 'u' || !hex4(at += 2, low) || low < 0xDC00 || low > 0xDFFF) {
                            return nullptr;
                        }
                        code = (((code - 0xD800) << 10) | (low - 0xDC00)) + 0x10000;
                    }
                    heldNul = heldNul || code == 0;
                    o = encode(o, code);
                    break;
                }
                default:
                    return nullptr;
            }
            const char* const plain = stop(at);
            std::memcpy(o, at, static_cast<std::size_t>(plain - at));
            o += plain - at;
            at = plain;
        }
        const auto length = static_cast<std::size_t>(o - out);
        used_ += length;
        const bool made = isName ? builder_.name(out, length, heldNul)
                                 : builder_.text(out, length);
        return made ? at + 1 : nullptr;
    }

    // Four hex digits; the text's NUL stops the reading before its end.
    static bool hex4(const char*& at, unsigned& code) {
        for (int i = 0; i < 4; ++i, ++at) {
            const char c = *at;
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }

    // A code point in UTF-8.
    static char* encode(char* o, unsigned code) {
        if (code <= 0x7F) {
            *o++ = static_cast<char>(code);
        } else if (code <= 0x7FF) {
            *o++ = static_cast<char>(0xC0 | (code >> 6));
            *o++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code <= 0xFFFF) {
            *o++ = static_cast<char>(0xE0 | (code >> 12));
            *o++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *o++ = static_cast<char>(0xF0 | (code >> 18));
            *o++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *o++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (code & 0x3F));
        }
        return o;
    }

    // Whether the eight characters at p are all digits, and their value, each
    // by a few operations on them as one word.
    static bool eightDigits(const char* p) {
        const uint64_t word = engine::load64(p);
        return ((word & 0xF0F0F0F0F0F0F0F0ULL) | (((word + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4)) ==
               0x3333333333333333ULL;
    }
    static uint64_t eightDigitsValue(const char* p) {
        uint64_t word = engine::load64(p);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        word = __builtin_bswap64(word);
#endif
        word = ((word & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
        word = ((word & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
        return ((word & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
    }

    // What a character is worth as a digit; more than 9 for any other.
    static constexpr unsigned digitOf(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

    // The digits from p on into n; next is left the worth of the character after them.
    [[gnu::always_inline]] static void readDigits(const char*& p, uint64_t& n, unsigned& next) {
        while (next <= 9) {
            n = n * 10 + next;
            next = digitOf(*++p);
        }
    }

    // An integer of up to 18 digits here, from its first digit on; any other
    // number by the library's number reader, which rounds a fraction as the
    // library always does.
    template <bool Negative>
    const char* readNumber(const char* start, const char* digits) {
        const char* p = digits + 1;
        uint64_t n = digitOf(*digits);
        unsigned next = digitOf(*p);
        // No digit after a leading zero: the caller finds the next one out of place.
        if (n != 0 && next <= 9) {
            // Times in milliseconds have thirteen digits: eight of them at once.
            // The last of the eight tells most shorter numbers at less cost.
            if (p <= lastLoad8_ && digitOf(p[7]) <= 9 && eightDigits(p)) {
                n = n * 100000000 + eightDigitsValue(p);
                p += 8;
                next = digitOf(*p);
                readDigits(p, n, next);
                // Only a number read this far can have more digits than n holds.
                if (p - digits > 18) return readOtherNumber(start);
            } else {
                readDigits(p, n, next);
            }
        }
        if (next == digitOf('.')) {
            return p - digits <= kExactDigits ? readFraction(start, p, n, p - digits) : readOtherNumber(start);
        }
        if (next == digitOf('e') || next == digitOf('E')) return readOtherNumber(start);
        const auto value = static_cast<int64_t>(n);
        return builder_.member(static_cast<long long>(Negative ? -value : value)) ? p : nullptr;
    }

    // A number of at most this many digits is exact in a double's significand.
    static constexpr std::ptrdiff_t kExactDigits = 15;

    // The fraction of a number whose digits are all exact in a double and
    // that has no exponent: its digits over a power of ten, the one division
    // the library's reader makes of it too, so the value is the same to the
    // bit. Any other goes to the library's reader.
    const char* readFraction(const char* start, const char* point, uint64_t n, std::ptrdiff_t digits) {
        static constexpr double kPow10[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const char* p = point + 1;
        const char* const first = p;
        unsigned digit = digitOf(*p);
        while (digit <= 9 && digits < kExactDigits) {
            n = n * 10 + digit;
            ++digits;
            digit = digitOf(*++p);
        }
        if (p == first || digit <= 9 || *p == 'e' || *p == 'E') return readOtherNumber(start);
        const double d = static_cast<double>(n) / kPow10[p - first];
        return builder_.member(*start == '-' ? -d : d) ? p : nullptr;
    }

    const char* readOtherNumber(const char* start) {
        rapidjson::StringStream stream(start);
        if (numbers_.Parse<rapidjson::kParseStopWhenDoneFlag>(stream, builder_).IsError()) return nullptr;
        return start + stream.Tell();
    }

    // Where the last load of so many characters may start; the text's start
    // where none fits, as every load starts past it.
    const char* lastLoad(std::ptrdiff_t size) const { return readable_ - text_ >= size ? readable_ - size : text_; }

    const char* const text_;
    const char* const readable_;
    const char* const lastLoad16_;
    const char* const lastLoad8_;
    // Where each open array's elements start on the builder's stack.
    std::size_t firsts_[kMaxDepth];
    RawBuffer<char>& unescaped_;
    std::size_t used_ = 0;
    ValueBuilder& builder_;
    rapidjson::Reader numbers_;
};

// The compact writer, with numbers that have a fraction written as "%g" does,
// and texts as valid UTF-8: a strict reader takes every text it writes, so
// each part that is no UTF-8 is written as U+FFFD.
class CompactWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
    using Base = rapidjson::Writer<rapidjson::StringBuffer>;

public:
    explicit CompactWriter(rapidjson::StringBuffer& out) : Base(out) {}

    bool String(const char* text, rapidjson::SizeType length, bool copy = false) {
        const std::string_view view(text, length);
        if (engine::codepoints::isValid(view)) return Base::String(text, length, copy);
        const std::string valid = engine::codepoints::repaired(view);
        return Base::String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()), true);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy = false) { return String(text, length, copy); }

    bool Double(double d) {
        // JSON has no text for these.
        if (!std::isfinite(d)) return Null();
        char text[32];
        // The shortest of fixed and exponent form with six significant digits,
        // independent of the locale.
        const auto result = std::to_chars(text, text + sizeof(text), d, std::chars_format::general, 6);
        return RawValue(text, static_cast<std::size_t>(result.ptr - text), rapidjson::kNumberType);
    }
};

// A variant as a JSON value; false for null, which is left out.
bool toJsonValue(const Value& value, rapidjson::Value& out, rapidjson::Document& document) {
    auto& allocator = document.GetAllocator();
    switch (value.getType()) {
        case Value::Type::NONE:
            return false;
        case Value::Type::BYTE:
            out.SetUint(value.asByte());
            return true;
        case Value::Type::INTEGER:
            out.SetInt(value.asInt());
            return true;
        case Value::Type::FLOAT:
            out.SetDouble(static_cast<double>(value.asFloat()));
            return true;
        case Value::Type::DOUBLE:
            out.SetDouble(value.asDouble());
            return true;
        case Value::Type::BOOLEAN:
            out.SetBool(value.asBool());
            return true;
        case Value::Type::STRING: {
            const std::string& text = value.asString();
            out.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
            return true;
        }
        case Value::Type::VECTOR:
            RapidJSONUtil::fromValueVectorToJSONValue(&out, value.asValueVector(), document);
            return true;
        case Value::Type::MAP:
            RapidJSONUtil::fromValueMapToJSONValue(&out, value.asValueMap(), document);
            return true;
        case Value::Type::INT_KEY_MAP:
            RapidJSONUtil::fromIntKeyMapToJSONValue(&out, value.asIntKeyMap(), document);
            return true;
        case Value::Type::UNSIGNED:
            out.SetUint(value.asUnsignedInt());
            return true;
        case Value::Type::ULONG:
        case Value::Type::UINT64:
            out.SetUint64(value.asUint64());
            return true;
        case Value::Type::LONG:
        case Value::Type::INT64:
            out.SetInt64(value.asInt64());
            return true;
    }
    return false;
}

std::string write(const rapidjson::Document& document) {
    rapidjson::StringBuffer buffer(nullptr, 256);
    CompactWriter writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

Value parseValue(const rapidjson::Value& value, int depth, std::size_t& refusedNames) {
    try {
        switch (value.GetType()) {
            case rapidjson::kNullType:
                return Value();
            case rapidjson::kFalseType:
                return Value(false);
            case rapidjson::kTrueType:
                return Value(true);
            case rapidjson::kStringType:
                return Value::ofText(value.GetString(), value.GetStringLength());
            case rapidjson::kNumberType:
                if (value.IsDouble()) return Value(value.GetDouble());
                if (value.IsInt64()) return Value(static_cast<long long>(value.GetInt64()));
                return Value(static_cast<unsigned long long>(value.GetUint64()));
            case rapidjson::kObjectType: {
                if (depth >= kMaxDepth) throw std::length_error(kDepthError);
                Value result{ValueMap()};
                ValueMap& map = result.asValueMap();
                map.reserve(value.MemberCount());
                for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
                    const char* name = it->name.GetString();
                    const std::size_t length = it->name.GetStringLength();
                    if (holdsNul(name, length)) {
                        ++refusedNames;
                        continue;
                    }
                    map.insert_or_assign(std::string(name, length), parseValue(it->value, depth + 1, refusedNames));
                }
                return result;
            }
            case rapidjson::kArrayType: {
                if (depth >= kMaxDepth) throw std::length_error(kDepthError);
                Value result{ValueVector()};
                ValueVector& vector = result.asValueVector();
                vector.reserve(value.Size());
                for (const auto& element : value.GetArray()) {
                    vector.push_back(parseValue(element, depth + 1, refusedNames));
                }
                return result;
            }
        }
    } catch (const std::exception& e) {
        engine::Log::error("parseValueFromJsonValue error %s", e.what());
    }
    return Value();
}

const char* const kCipheredMark = ".yy";

// The file at the path, then the same path with ".json" from its first ".yy"
// on. False when neither exists.
bool readFirstExisting(const std::string& path, Value& result) {
    auto& files = engine::FileUtils::getInstance();
    if (!path.empty() && files.isFileExist(path)) {
        result = RapidJSONUtil::getValueFromJsonFile(path);
        return true;
    }
    const std::size_t mark = path.find(kCipheredMark);
    if (mark == std::string::npos) return false;
    const std::string plain = path.substr(0, mark) + ".json";
    if (!files.isFileExist(plain)) return false;
    result = RapidJSONUtil::getValueFromJsonFile(plain);
    return true;
}

}  // namespace

namespace {

// Every container of the answer in one arena, sized from the text; sealed once
// the parse ends, whatever its outcome.
struct ArenaHold {
    explicit ArenaHold(std::size_t length) : arena(engine::ValueArena::create(std::max<std::size_t>(length * 6, 2048))) {}
    ArenaHold(const ArenaHold&) = delete;
    ArenaHold& operator=(const ArenaHold&) = delete;
    ~ArenaHold() {
        if (taken) return;
        arena->seal();
        arena->release();
    }
    // The answer takes the parse's reference, once nothing else of the parse
    // (its scratch emptied) holds the arena: its end may then be the arena's.
    Value answer(Value root, Scratch& scratch) {
        scratch.release();
        taken = true;
        root.endParse(arena);
        return root;
    }
    engine::ValueArena* const arena;
    bool taken = false;
};

// A text of megabytes may hold an array of very many elements: room for
// them at once (only what is used is ever touched), not by doubling.
void reserveForLargeText(std::size_t length, Scratch& scratch) {
    if (length < kLargeText) return;
    scratch.values.reserve(length / kBytesPerMember);
}

// The text read by the library's reader in place, from a copy of it where it
// has escapes.
Value readWithLibrary(const std::string& json, Scratch& scratch) {
    try {
        // Read in place: names and texts are then not gathered again by the
        // reader. The text ends at its first NUL.
        const TextToRead read = textToRead(json, scratch.text);
        const std::size_t length = read.length;
        reserveForLargeText(length, scratch);
        ArenaHold hold(length);
        ValueBuilder builder(scratch, read.mayEscapeNul, hold.arena);
        rapidjson::Reader reader;
        const auto parse = [&](auto&& stream) { return reader.Parse<rapidjson::kParseInsituFlag>(stream, builder); };
        const rapidjson::ParseResult parsed = read.copied ? parse(rapidjson::InsituStringStream(read.text))
                                                          : parse(ReadInPlaceStream(read.text));
        if (parsed.IsError()) {
            const char* description = builder.failure();
            if (!description) description = rapidjson::GetParseError_En(parsed.Code());
            engine::Log::error("GetParseError: %s\n", description);
            return Value();
        }
        if (builder.refusedNames() > 0) engine::Log::error(kNulNameLine, builder.refusedNames());
        return hold.answer(builder.takeRoot(), scratch);
    } catch (const std::exception& e) {
        engine::Log::error("parseValueFromJsonValue error %s", e.what());
    }
    return Value();
}

}  // namespace

Value RapidJSONUtil::getValueFromJsonString(const std::string& json) {
    thread_local Scratch scratch;
    struct Release {
        Scratch& scratch;
        ~Release() { scratch.release(); }
    } release{scratch};
    try {
        reserveForLargeText(json.size(), scratch);
        ArenaHold hold(json.size());
        ValueBuilder builder(scratch, false, hold.arena);
        TextReader reader(json.c_str(), json.c_str() + json.size() + 1, scratch.text, builder);
        if (reader.read()) {
            if (builder.refusedNames() > 0) engine::Log::error(kNulNameLine, builder.refusedNames());
            return hold.answer(builder.takeRoot(), scratch);
        }
    } catch (const std::exception& e) {
        engine::Log::error("parseValueFromJsonValue error %s", e.what());
        return Value();
    }
    // Left to the library's reader: what ours took of it goes first.
    scratch.release();
    return readWithLibrary(json, scratch);
}

Value RapidJSONUtil::parseValueFromJsonValue(const rapidjson::Value& value) {
    std::size_t refusedNames = 0;
    Value result = parseValue(value, 0, refusedNames);
    if (refusedNames > 0) engine::Log::error(kNulNameLine, refusedNames);
    return result;
}

std::string RapidJSONUtil::getJsonString(const ValueMap& map) {
    rapidjson::Document document;
    fromValueMapToJSONValue(&document, map, document);
    return write(document);
}

std::string RapidJSONUtil::getJsonString(const ValueVector& vector) {
    rapidjson::Document document;
    fromValueVectorToJSONValue(&document, vector, document);
    return write(document);
}

std::string RapidJSONUtil::getJsonString(const Value& value) {
    switch (value.getType()) {
        case Value::Type::MAP:
            return getJsonString(value.asValueMap());
        case Value::Type::VECTOR:
            return getJsonString(value.asValueVector());
        default:
            return std::string();
    }
}

namespace {

// The map's entries as the members of a JSON object, each named by the text
// of its key; null values are left out.
template <typename Map, typename KeyText>
void toJsonObject(rapidjson::Value* target, const Map& map, rapidjson::Document& document, KeyText keyText) {
    if (!target) return;
    auto& allocator = document.GetAllocator();
    target->SetObject();
    for (const auto& entry : map) {
        rapidjson::Value member;
        if (!toJsonValue(entry.second, member, document)) continue;
        const auto& key = keyText(entry.first);
        rapidjson::Value name(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
        target->AddMember(name, member, allocator);
    }
}

}  // namespace

void RapidJSONUtil::fromValueMapToJSONValue(rapidjson::Value* target, const ValueMap& map,
                                            rapidjson::Document& document) {
    toJsonObject(target, map, document, [](const auto& key) -> const auto& { return key; });
}

void RapidJSONUtil::fromValueVectorToJSONValue(rapidjson::Value* target, const ValueVector& vector,
                                               rapidjson::Document& document) {
    if (!target) return;
    auto& allocator = document.GetAllocator();
    target->SetArray();
    target->Reserve(static_cast<rapidjson::SizeType>(vector.size()), allocator);
    for (const auto& element : vector) {
        rapidjson::Value item;
        if (toJsonValue(element, item, document)) target->PushBack(item, allocator);
    }
}

void RapidJSONUtil::fromIntKeyMapToJSONValue(rapidjson::Value* target, const IntKeyValueMap& map,
                                             rapidjson::Document& document) {
    toJsonObject(target, map, document, [](int key) { return num_to_int_string(key); });
}

Value RapidJSONUtil::getValueFromJsonFile(const std::string& path) {
    try {
        const auto& files = ThreadSafeFileUtils::getInstance();
        if (!files) return Value();
        std::string text = files->getStringFromFile(path);
        if (path.find(kCipheredMark) != std::string::npos) text = aes_decrypt(std::move(text));
        return getValueFromJsonString(text);
    } catch (const std::exception& e) {
        engine::Log::error("parseValueFromJsonValue error %s", e.what());
    }
    return Value();
}

Value RapidJSONUtil::getValueFromWritableJsonFile(const std::string& name) {
    return getValueFromJsonFile(ZUBFileUtil::fullPathForFilename(name));
}

Value RapidJSONUtil::getValueFromJsonFile(const JsonFileCandidates& candidates) {
    try {
        const auto& files = ThreadSafeFileUtils::getInstance();
        for (const auto& candidate : candidates) {
            const std::string& name = candidate.first;
            Value result;
            if (candidate.second && readFirstExisting(ZUBFileUtil::fullPathForFilename(name), result)) {
                return result;
            }
            // A name the search paths do not find is still tried as given, so
            // that its ".json" twin can be found through them.
            std::string searched = files ? files->fullPathForFilename(name) : std::string();
            if (searched.empty()) searched = name;
            if (readFirstExisting(searched, result)) return result;
        }
    } catch (const std::exception& e) {
        engine::Log::error("parseValueFromJsonValue error %s", e.what());
    }
    return Value();
}
