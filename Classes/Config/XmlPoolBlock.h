#pragma once
// How the table load parses its XML: the flags, and the parse's pools carved
// from one block in huge pages sized from the text (otherwise hundreds of heap
// blocks that fault page by page and that the heap keeps once freed). Past
// the block, pools come from the heap as usual. Shared with whatever measures
// the load against a bare parse.
//
// A block serves only the thread that made it (the current block is per
// thread), where the table load parses.

#include <cstddef>

#include <rapidxml/rapidxml.hpp>

// Values are read by their lengths: no terminators need writing.
constexpr int kTableParseFlags = rapidxml::parse_no_string_terminators | rapidxml::parse_no_data_nodes;

// The parse's nodes and attributes of a usual table text take about this many
// bytes per byte of text.
constexpr std::size_t kXmlPoolPerText = 6;

// While it lives, the pools of a document given allocate and release (by
// set_allocator) come from it. Blocks nest, per thread.
class XmlPoolBlock {
public:
    explicit XmlPoolBlock(std::size_t size);
    ~XmlPoolBlock();
    XmlPoolBlock(const XmlPoolBlock&) = delete;
    XmlPoolBlock& operator=(const XmlPoolBlock&) = delete;

    static void* allocate(std::size_t size);
    static void release(void* pool);

    // The whole block free again: only once the documents parsed from it are cleared.
    void reset() { next_ = begin_; }

    // A document of the text parsed as the load parses: its pools from this block.
    void parse(rapidxml::xml_document<char>& document, char* text) {
        document.set_allocator(&XmlPoolBlock::allocate, &XmlPoolBlock::release);
        document.parse<kTableParseFlags>(text);
    }

private:
    static thread_local XmlPoolBlock* current_;
    // The one before comes back at the end of this one.
    XmlPoolBlock* const previous_ = current_;
    const std::size_t size_;
    char* const begin_;
    char* next_ = nullptr;
    char* end_ = nullptr;
};
