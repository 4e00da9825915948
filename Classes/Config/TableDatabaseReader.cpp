#include "Config/TableDatabaseReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <rapidxml/rapidxml.hpp>

#include "Config/XmlPoolBlock.h"
#include "Constants/ConfigConstants.h"
#include "Constants/RowTableCells.h"

namespace {

using XmlNode = rapidxml::xml_node<char>;
using XmlDocument = rapidxml::xml_document<char>;

std::string valueOf(const rapidxml::xml_attribute<char>* attribute) {
    return std::string(attribute->value(), attribute->value_size());
}

// The database is parsed a batch of rows at a time: a batch's nodes stay in
// the caches while its rows are copied out, and the parse never holds the
// nodes of the whole database (several times the size of its text).
constexpr std::size_t kBatchText = std::size_t(256) << 10;

// The document's first element; null when it has none.
XmlNode* rootElement(XmlDocument& document) {
    for (XmlNode* node = document.first_node(); node != nullptr; node = node->next_sibling()) {
        if (node->type() == rapidxml::node_element) return node;
    }
    return nullptr;
}

// The one element a parse of a single element gave; null when it gave more or none.
XmlNode* onlyElement(XmlDocument& document) {
    XmlNode* node = document.first_node();
    if (node == nullptr || node->type() != rapidxml::node_element || node->next_sibling() != nullptr) return nullptr;
    return node;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Where the parser ends an element's name.
bool endsName(char c) { return isSpace(c) || c == '/' || c == '>' || c == '?' || c == '\0'; }
// Whether the '<' at p opens an element.
bool opensElement(const char* p) {
    const auto c = static_cast<unsigned char>(p[1]);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

// Past the '>' of the start tag at p, quoted values skipped; null when the text ends first.
char* startTagEnd(char* p, const char* end) {
    for (char* q = p + 1; q < end; ++q) {
        const char c = *q;
        if (c == '"' || c == '\'') {
            q = static_cast<char*>(std::memchr(q + 1, c, static_cast<std::size_t>(end - q - 1)));
            if (q == nullptr) return nullptr;
        } else if (c == '>') {
            return q + 1;
        } else if (c == '\0') {
            return nullptr;
        }
    }
    return nullptr;
}

// The rows of one table as they come, batch by batch, into its compact table.
class TableFill {
public:
    // A table of a name already held is read (so the text is still checked) and not kept.
    // The text parsed may be read up to readable (0: not past any value).
    TableFill(std::string name, bool keep, std::size_t contentBytes, std::size_t* rowsRead = nullptr,
              std::uintptr_t readable = 0)
        : name_(std::move(name)), keep_(keep), contentBytes_(contentBytes), rowsRead_(rowsRead), readable_(readable) {
        restart();
    }

    void restart() {
        table_ = keep_ ? std::make_shared<ConfigController::ConfigData>() : nullptr;
        readBytes_ = 0;
    }

    // The element's children, rows in order, after those added before; the
    // batch held bytes of the table's text.
    void addRows(XmlNode* parent, std::size_t bytes) {
        if (!table_) {
            if (rowsRead_ != nullptr) {
                for (XmlNode* child = parent->first_node(); child != nullptr; child = child->next_sibling()) ++*rowsRead_;
            }
            return;
        }
        // The first batch is counted: a table of one batch is sized exactly,
        // one of more from what its first took per byte of its text. A later
        // batch past that room grows the buffers as they fill.
        if (readBytes_ == 0) {
            std::size_t rows = 0;
            std::size_t cells = 0;
            std::size_t textBytes = 0;
            for (XmlNode* child = parent->first_node(); child != nullptr; child = child->next_sibling()) {
                ++rows;
                for (const rapidxml::xml_attribute<char>* a = child->first_attribute(); a != nullptr;
                     a = a->next_attribute()) {
                    ++cells;
                    textBytes += a->value_size() + 1;
                }
            }
            double scale = 1.0;
            if (bytes > 0 && bytes < contentBytes_) {
                scale = static_cast<double>(contentBytes_) / static_cast<double>(bytes) * 1.02;
            }
            const auto scaled = [scale](std::size_t n) {
                return static_cast<std::size_t>(static_cast<double>(n) * scale);
            };
            table_->reserve(scaled(rows), scaled(cells), scaled(textBytes));
        }
        readBytes_ += bytes;
        // The id of the row expected next, when it is that row's first attribute.
        const XmlNode* expected = nullptr;
        RowTable::RowId expectedId{};
        for (XmlNode* child = parent->first_node(); child != nullptr; child = child->next_sibling()) {
            const rapidxml::xml_attribute<char>* first = child->first_attribute();
            if (first == nullptr) continue;
            const bool idKnown = child == expected;
            const RowTable::RowId known = expectedId;
            // The next row's place in the id index is fetched while this one
            // is copied (its id is mostly its first attribute).
            if (XmlNode* next = child->next_sibling()) {
                const rapidxml::xml_attribute<char>* a = next->first_attribute();
                if (a != nullptr && isId(a)) {
                    expectedId = table_->expectRow(textOf(a));
                    expected = next;
                }
            }
            if (idKnown) {
                appendRow(known, child);
                continue;
            }
            // The first attribute named "id" is the one the record keeps.
            std::string_view id("", 0);
            for (const rapidxml::xml_attribute<char>* a = first; a != nullptr; a = a->next_attribute()) {
                if (isId(a)) {
                    id = textOf(a);
                    break;
                }
            }
            appendRow(table_->expectRow(id), child);
        }
    }

    // Into the tables to add (the first of a name wins).
    void finish(std::vector<std::pair<std::string, ConfigController::ConfigDataPtr>>& staged) {
        if (!table_) return;
        table_->shrink();
        staged.emplace_back(std::move(name_), std::move(table_));
    }

private:
    // An attribute's fields as the parser set them: it gives every attribute
    // a name and a value, so the accessors' fallbacks for one made without
    // them are not needed.
    struct Parsed : rapidxml::xml_attribute<char> {
        static const char* name(const rapidxml::xml_attribute<char>* a) { return a->*&Parsed::m_name; }
        static std::size_t nameSize(const rapidxml::xml_attribute<char>* a) { return a->*&Parsed::m_name_size; }
        static const char* value(const rapidxml::xml_attribute<char>* a) { return a->*&Parsed::m_value; }
        static std::size_t valueSize(const rapidxml::xml_attribute<char>* a) { return a->*&Parsed::m_value_size; }
    };

    // A row's attributes as the table takes its cells: padded when the text
    // was parsed here and may be read 16 bytes past each name and value.
    struct PaddedAttributes {
        static constexpr bool padded = true;
        const rapidxml::xml_attribute<char>* at;
        // From the first name to the last value's end.
        std::size_t span;

        bool done() const { return at == nullptr; }
        std::string_view name() const { return std::string_view(Parsed::name(at), Parsed::nameSize(at)); }
        std::string_view text() const { return std::string_view(Parsed::value(at), Parsed::valueSize(at)); }
        void next() {
            // Each attribute parsed has its element, which the accessor checks.
            if (at->parent() == nullptr) __builtin_unreachable();
            at = at->next_attribute();
        }
        // The values lie in the span, and each attribute takes at least four
        // bytes of it besides its value: a name, '=' and two quotes.
        std::size_t textBound() const { return span; }
        std::size_t cellBound() const { return span / 4 + 1; }
    };
    struct Attributes {
        static constexpr bool padded = false;
        const rapidxml::xml_attribute<char>* at;

        bool done() const { return at == nullptr; }
        std::string_view name() const { return std::string_view(at->name(), at->name_size()); }
        std::string_view text() const { return textOf(at); }
        void next() { at = at->next_attribute(); }
    };

    // The row's cells, by the id worked out for it.
    void appendRow(const RowTable::RowId& id, const XmlNode* row) {
        // The names and values lie in order before the last value's end.
        const rapidxml::xml_attribute<char>* first = row->first_attribute();
        const rapidxml::xml_attribute<char>* last = row->last_attribute();
        const char* end = last->value() + last->value_size();
        if (reinterpret_cast<std::uintptr_t>(end) + 16 <= readable_) {
            const auto span = static_cast<std::size_t>(end - Parsed::name(first));
            table_->appendRowOf(id, PaddedAttributes{first, span});
        } else {
            table_->appendRowOf(id, Attributes{first});
        }
    }

    static std::string_view textOf(const rapidxml::xml_attribute<char>* a) {
        return std::string_view(a->value(), a->value_size());
    }
    static bool isId(const rapidxml::xml_attribute<char>* a) {
        constexpr std::string_view kId(CONFIG_RECORD_ID);
        return a->name_size() == kId.size() && std::memcmp(a->name(), kId.data(), kId.size()) == 0;
    }

    std::string name_;
    const bool keep_;
    const std::size_t contentBytes_;
    std::size_t* const rowsRead_;
    ConfigController::ConfigDataPtr table_;
    std::size_t readBytes_ = 0;
    const std::uintptr_t readable_;
};

// Reads the deciphered database (in place; the text ends with a NUL) into
// tables to add. Each table element of the root is parsed batch by batch of
// its rows; a batch is its rows between a start and an end tag written over
// the text just before and after it, which are put back after its parse. A
// cut that falls anywhere but between two rows makes that parse fail, and
// the table is then parsed whole; a table whose end is not where it seemed,
// and whatever the reader does not know at the root's level, make the rest
// of the root one parse. Only the whole document parsing gives its tables, so
// an error anywhere still adds none. The text of the tables read is handed
// back to the system as the read goes on.
class DatabaseReader {
public:
    // Without keepRows every table is parsed and none kept (the rows only counted).
    DatabaseReader(std::string& plain, const ConfigController::ConfigDataMap& held, bool keepRows)
        : plain_(plain),
          begin_(&plain[0]),
          end_(&plain[0] + plain.size()),
          held_(held),
          keepRows_(keepRows),
          stock_(keepRows ? std::make_unique<PageStock>(plain.capacity()) : nullptr) {}

    std::size_t rowsRead() const { return rowsRead_; }

    TableList read() {
        // The tables' large buffers are backed by the pages of the text read.
        const PageStock::Use use(stock_.get());
        giveBackTail();
        char* root = prologEnd();
        char* rootTagEnd = root != nullptr ? startTagEnd(root, end_) : nullptr;
        if (rootTagEnd == nullptr || rootTagEnd[-2] == '/') {
            wholeDocument();
            return std::move(staged_);
        }
        XmlPoolBlock pools(kBatchText * kXmlPoolPerText);
        pools_ = &pools;
        char* p = rootTagEnd;
        while (true) {
            while (p < end_ && isSpace(*p)) ++p;
            // The root's end tag (what follows it still parsed), or anything
            // else than a table element.
            if (p >= end_ || p[0] != '<' || !opensElement(p)) {
                restOfRoot(p);
                break;
            }
            char* next = readTable(p);
            if (next == nullptr) break;
            giveBack(next - 8);
            p = next;
        }
        pools_ = nullptr;
        return std::move(staged_);
    }

private:
    // The root element's '<', past a declaration and comments; null for
    // anything else, which the whole document's parse then reads.
    char* prologEnd() const {
        char* p = begin_;
        while (p < end_) {
            while (p < end_ && isSpace(*p)) ++p;
            if (end_ - p < 2 || *p != '<') return nullptr;
            const char* close = nullptr;
            if (p[1] == '?') {
                close = "?>";
            } else if (end_ - p >= 4 && std::memcmp(p, "<!--", 4) == 0) {
                close = "-->";
            } else {
                return opensElement(p) ? p : nullptr;
            }
            void* found = memmem(p + 2, static_cast<std::size_t>(end_ - p - 2), close, std::strlen(close));
            if (found == nullptr) return nullptr;
            p = static_cast<char*>(found) + std::strlen(close);
        }
        return nullptr;
    }

    // The text may be read up to its terminating NUL.
    std::uintptr_t readable() const { return reinterpret_cast<std::uintptr_t>(end_) + 1; }

    bool known(const std::string& name) const {
        if (!keepRows_ || held_.count(name) != 0) return true;
        return std::any_of(staged_.begin(), staged_.end(), [&](const auto& t) { return t.first == name; });
    }

    // The tables of one document's root element.
    void addTables(XmlNode* root) {
        for (XmlNode* table = root->first_node(); table != nullptr; table = table->next_sibling()) {
            const rapidxml::xml_attribute<char>* first = table->first_attribute();
            if (first == nullptr) continue;
            std::string name = valueOf(first);
            const bool keep = !known(name);
            TableFill fill(std::move(name), keep, 0, &rowsRead_, readable());
            fill.addRows(table, 0);
            fill.finish(staged_);
        }
    }

    void wholeDocument() {
        XmlPoolBlock pools(plain_.size() * kXmlPoolPerText);
        XmlDocument document;
        pools.parse(document, begin_);
        if (XmlNode* root = rootElement(document)) addTables(root);
        document.clear();
    }

    // The root's children from p on, and the end of the document, in one
    // parse: a start tag just before p stands for the root's.
    void restOfRoot(char* p) {
        std::memcpy(p - 3, "<t>", 3);
        XmlPoolBlock pools(static_cast<std::size_t>(end_ - p + 3) * kXmlPoolPerText);
        XmlDocument document;
        pools.parse(document, p - 3);
        if (XmlNode* root = rootElement(document)) addTables(root);
        document.clear();
    }

    // The table element at p; past its end tag, or null once the rest of the
    // root went to one parse.
    char* readTable(char* p) {
        char* tagEnd = startTagEnd(p, end_);
        if (tagEnd == nullptr) {
            restOfRoot(p);
            return nullptr;
        }
        const bool empty = tagEnd[-2] == '/';
        const char* nameEnd = p + 1;
        while (!endsName(*nameEnd)) ++nameEnd;
        const std::string element(static_cast<const char*>(p + 1), nameEnd);
        std::string name;
        if (!tableName(p, tagEnd, empty, name)) {
            restOfRoot(p);
            return nullptr;
        }
        if (empty) {
            if (!known(name)) TableFill(std::move(name), true, 0).finish(staged_);
            return tagEnd;
        }
        char* close = endTag(tagEnd, element);
        if (close == nullptr) {
            restOfRoot(p);
            return nullptr;
        }
        char* after = close + 2 + element.size();
        while (after < end_ && isSpace(*after)) ++after;
        if (after >= end_ || *after != '>') {
            restOfRoot(p);
            return nullptr;
        }
        ++after;
        // A parse turns entities into their characters in place: a table
        // holding one is kept as it was, for a second parse of it.
        std::string original;
        if (std::memchr(p, '&', static_cast<std::size_t>(after - p)) != nullptr) original.assign(p, after);
        const auto putBack = [&] {
            if (!original.empty()) std::memcpy(p, original.data(), original.size());
        };
        const bool keep = !known(name);
        TableFill fill(std::move(name), keep, static_cast<std::size_t>(close - tagEnd), &rowsRead_, readable());
        if (!inBatches(tagEnd, close, fill)) {
            putBack();
            fill.restart();
            if (!whole(p, after, fill)) {
                putBack();
                restOfRoot(p);
                return nullptr;
            }
        }
        fill.finish(staged_);
        return after;
    }

    // The table's name: its start tag's first attribute; false for a start
    // tag the parser does not take or one without attributes.
    bool tableName(const char* p, const char* tagEnd, bool empty, std::string& name) {
        std::string tag(p, empty ? tagEnd : tagEnd - 1);
        if (!empty) tag += "/>";
        try {
            XmlDocument document;
            document.parse<kTableParseFlags>(&tag[0]);
            XmlNode* node = onlyElement(document);
            if (node == nullptr || node->first_attribute() == nullptr) return false;
            name = valueOf(node->first_attribute());
            return true;
        } catch (const rapidxml::parse_error&) {
            return false;
        }
    }

    // Where the first end tag of the element's name is, from p on.
    char* endTag(char* p, const std::string& element) const {
        const std::string open = "</" + element;
        while (p < end_) {
            void* found = memmem(p, static_cast<std::size_t>(end_ - p), open.data(), open.size());
            if (found == nullptr) return nullptr;
            char* at = static_cast<char*>(found);
            const char next = at[open.size()];
            if (next == '>' || isSpace(next)) return at;
            p = at + 1;
        }
        return nullptr;
    }

    // The table's content [from, to) batch by batch; false when a batch's parse failed.
    bool inBatches(char* from, char* to, TableFill& fill) {
        while (from < to) {
            char* cut = to;
            if (static_cast<std::size_t>(to - from) > kBatchText) {
                cut = from + kBatchText;
                while (true) {
                    cut = static_cast<char*>(std::memchr(cut, '<', static_cast<std::size_t>(to - cut)));
                    if (cut == nullptr) {
                        cut = to;
                        break;
                    }
                    if (opensElement(cut)) break;
                    ++cut;
                }
            }
            if (!batch(from, cut, fill)) return false;
            from = cut;
        }
        return true;
    }

    // One batch: the rows [from, to) between a start tag over the three bytes
    // before and an end tag and the NUL over the five from to on.
    bool batch(char* from, char* to, TableFill& fill) {
        if (to + 5 > end_ + 1) return false;
        char head[3];
        char tail[5];
        std::memcpy(head, from - 3, sizeof head);
        std::memcpy(tail, to, sizeof tail);
        struct PutBack {
            char* from;
            char* to;
            const char* head;
            const char* tail;
            ~PutBack() {
                std::memcpy(from - 3, head, 3);
                std::memcpy(to, tail, 5);
            }
        } putBack{from, to, head, tail};
        std::memcpy(from - 3, "<t>", 3);
        std::memcpy(to, "</t>", 5);
        XmlDocument& document = *batchDocument_;
        struct Clear {
            XmlDocument& document;
            XmlPoolBlock& pools;
            ~Clear() {
                document.clear();
                pools.reset();
            }
        } clear{document, *pools_};
        try {
            pools_->parse(document, from - 3);
        } catch (const rapidxml::parse_error&) {
            return false;
        }
        XmlNode* rows = onlyElement(document);
        if (rows == nullptr) return false;
        fill.addRows(rows, static_cast<std::size_t>(to - from));
        return true;
    }

    // The table element [p, after) in one parse; false when it is no single element.
    bool whole(char* p, char* after, TableFill& fill) {
        const char kept = *after;
        *after = '\0';
        struct PutBack {
            char* at;
            char c;
            ~PutBack() { *at = c; }
        } putBack{after, kept};
        XmlPoolBlock pools(static_cast<std::size_t>(after - p) * kXmlPoolPerText);
        XmlDocument document;
        try {
            pools.parse(document, p);
        } catch (const rapidxml::parse_error&) {
            return false;
        }
        XmlNode* table = onlyElement(document);
        if (table != nullptr) fill.addRows(table, static_cast<std::size_t>(after - p));
        document.clear();
        return table != nullptr;
    }

    // The pages of the text before upTo go to the stock, or back to the
    // system: what the read needs of them was copied out. The deciphered
    // text is shorter than the file it was read from: the pages past its end
    // go at once.
    void giveBack(const char* upTo) {
        const auto page = static_cast<std::uintptr_t>(PageStock::pageSize());
        const auto first = std::max(reinterpret_cast<std::uintptr_t>(begin_) + page - 1, givenBack_) & ~(page - 1);
        const auto last = reinterpret_cast<std::uintptr_t>(upTo) & ~(page - 1);
        if (last > first && givePages(first, last)) givenBack_ = last;
    }
    void giveBackTail() {
        const auto page = static_cast<std::uintptr_t>(PageStock::pageSize());
        const auto first = (reinterpret_cast<std::uintptr_t>(end_ + 1) + page - 1) & ~(page - 1);
        const auto last = reinterpret_cast<std::uintptr_t>(begin_ + plain_.capacity()) & ~(page - 1);
        if (last > first) givePages(first, last);
    }
    // The whole pages [first, last): false when they stay as they were.
    bool givePages(std::uintptr_t first, std::uintptr_t last) {
        std::size_t moved = 0;
        if (stock_) moved = stock_->take(reinterpret_cast<char*>(first), last - first);
        if (first + moved == last) return true;
#if defined(__linux__)
        return madvise(reinterpret_cast<void*>(first + moved), last - first - moved, MADV_DONTNEED) == 0 || moved != 0;
#else
        return moved != 0;
#endif
    }

    std::string& plain_;
    char* const begin_;
    char* const end_;
    const ConfigController::ConfigDataMap& held_;
    const bool keepRows_;
    std::size_t rowsRead_ = 0;
    TableList staged_;
    XmlPoolBlock* pools_ = nullptr;
    // The batches' document (its first pool inside it), reused batch by batch.
    std::unique_ptr<XmlDocument> batchDocument_ = std::make_unique<XmlDocument>();
    std::uintptr_t givenBack_ = 0;
    // Where the pages of the text read go, for the tables after them; none
    // when no rows are kept.
    std::unique_ptr<PageStock> stock_;
};

}  // namespace

TableList readTableDatabase(std::string& plain, const ConfigController::ConfigDataMap& held) {
    return DatabaseReader(plain, held, true).read();
}

std::size_t parseTableDatabase(std::string& plain) {
    const ConfigController::ConfigDataMap none;
    DatabaseReader reader(plain, none, false);
    reader.read();
    return reader.rowsRead();
}

ConfigController::ConfigDataPtr tableOfRows(rapidxml::xml_node<char>* node) {
    TableList tables;
    TableFill fill(std::string(), true, 0);
    fill.addRows(node, 0);
    fill.finish(tables);
    return tables.front().second;
}
