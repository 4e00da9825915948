#include "Constants/PageStock.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Constants/PlainBuffer.h"
#include "Constants/RowTable.h"

#if defined(__SANITIZE_ADDRESS__)
#define KC_TEST_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KC_TEST_LEAKS 1
#endif
#endif
#if defined(KC_TEST_LEAKS)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

const std::size_t kPage = PageStock::pageSize();

// A private mapping of whole pages, each page filled with its own byte.
struct Pages {
    explicit Pages(std::size_t count) : bytes(count * kPage) {
        void* m = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        at = m == MAP_FAILED ? nullptr : static_cast<char*>(m);
    }
    ~Pages() {
        if (at != nullptr) munmap(at, bytes);
    }
    void fill(char first) {
        for (std::size_t i = 0; i < bytes / kPage; ++i) std::memset(at + i * kPage, first + static_cast<char>(i), kPage);
    }
    // The byte every byte of page i holds, or -1 when the page is mixed.
    int pageByte(std::size_t i) const {
        const char* p = at + i * kPage;
        for (std::size_t j = 1; j < kPage; ++j) {
            if (p[j] != p[0]) return -1;
        }
        return static_cast<unsigned char>(p[0]);
    }
    std::size_t bytes;
    char* at;
};

// Pages move with what they hold, from the front of what is given and from
// the last given when taken: the source and the stock's spent room read as
// zeros, and what the stock has no room for, or no pages for, stays as it was.
TEST(PageStockTest, PagesMoveWithTheirBytesAndTheSourceReadsAsZeros) {
    PageStock stock(3 * kPage);
    Pages source(4);
    ASSERT_NE(source.at, nullptr);
    source.fill('a');

    // Room for three of the four.
    EXPECT_EQ(stock.take(source.at, 4 * kPage), 3 * kPage);
    EXPECT_EQ(stock.held(), 3 * kPage);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(source.pageByte(i), 0) << i;
    EXPECT_EQ(source.pageByte(3), 'd');
    // The moved-from range is still writable memory.
    source.at[0] = 'z';
    EXPECT_EQ(source.at[0], 'z');

    Pages block(2);
    ASSERT_NE(block.at, nullptr);
    EXPECT_EQ(stock.back(block.at, 2 * kPage), 2 * kPage);
    EXPECT_EQ(block.pageByte(0), 'b');
    EXPECT_EQ(block.pageByte(1), 'c');
    EXPECT_EQ(stock.held(), kPage);

    // One page left for a block of three: the rest keep their own.
    Pages big(3);
    ASSERT_NE(big.at, nullptr);
    big.fill('p');
    EXPECT_EQ(stock.back(big.at, 3 * kPage), kPage);
    EXPECT_EQ(big.pageByte(0), 'a');
    EXPECT_EQ(big.pageByte(1), 'q');
    EXPECT_EQ(stock.held(), 0u);
    EXPECT_EQ(stock.back(big.at, kPage), 0u);

    // The spent room takes pages again.
    EXPECT_EQ(stock.take(block.at, 2 * kPage), 2 * kPage);
    Pages again(2);
    ASSERT_NE(again.at, nullptr);
    EXPECT_EQ(stock.back(again.at, 2 * kPage), 2 * kPage);
    EXPECT_EQ(again.pageByte(0), 'b');
    EXPECT_EQ(again.pageByte(1), 'c');
}

// A buffer grows from the heap into blocks of its own, grows and shrinks
// there, survives its stock, moves and copies, with every value intact;
// the stock's pages back its large blocks.
TEST(PageStockTest, BuffersBackedByTheStockKeepTheirValuesAsTheyGrowAndShrink) {
    Pages source(64);
    ASSERT_NE(source.at, nullptr);
    source.fill('A');
    auto stock = std::make_unique<PageStock>(64 * kPage);
    const std::size_t given = stock->take(source.at, 64 * kPage);
    auto use = std::make_unique<PageStock::Use>(stock.get());

    PlainBuffer<uint32_t> values;
    const auto expectValues = [](const PlainBuffer<uint32_t>& buffer, std::size_t count) {
        ASSERT_EQ(buffer.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            if (buffer[i] != static_cast<uint32_t>(i * 2654435761u)) {
                ADD_FAILURE() << "value " << i << " of " << count;
                return;
            }
        }
    };
    std::size_t count = 0;
    const auto grow = [&](std::size_t to) {
        while (count < to) {
            values.push_back(static_cast<uint32_t>(count * 2654435761u));
            ++count;
        }
    };
    // From a heap block past the size blocks are mapped from, and on by doubling.
    grow(PageStock::kMappedFrom / sizeof(uint32_t) * 3);
    expectValues(values, count);
    if (given != 0) { EXPECT_LT(stock->held(), given); }

    values.shrink();
    EXPECT_EQ(values.capacity(), count);
    expectValues(values, count);
    grow(count + 1000);
    expectValues(values, count);

    // The stock goes; the buffer's block stays, and grows on fresh pages.
    use.reset();
    stock.reset();
    grow(count * 2);
    expectValues(values, count);

    PlainBuffer<uint32_t> copy(values);
    expectValues(copy, count);
    PlainBuffer<uint32_t> moved(std::move(values));
    expectValues(moved, count);
    copy = moved;
    expectValues(copy, count);
    moved.setSize(0);
    moved.shrink();
    EXPECT_EQ(moved.capacity(), 0u);
    EXPECT_EQ(moved.data(), nullptr);
}

// A table of many rows keeps its items in a block of its own; the ids too
// long to lie in their items are the heap's, and stay reachable through it
// while the table lives.
std::unique_ptr<RowTable> manyLongIds() {
    auto table = std::make_unique<RowTable>();
    for (int i = 0; i < 3000; ++i) {
        const std::string id = "a_record_id_longer_than_its_item_" + std::to_string(i);
        if (!table->beginRow(id)) return nullptr;
        table->addCell("id", id);
    }
    table->shrink();
    return table;
}

TEST(PageStockTest, IdsHeldInAMappedBlockAreNoLeak) {
    const auto table = manyLongIds();
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->size() * sizeof(RowTable::Item), PageStock::kMappedFrom);
#if defined(KC_TEST_LEAKS)
    // Checked in a process of this test alone: what other tests of a whole
    // run left inside the system's libraries is not the table's.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto held = manyLongIds();
            std::_Exit(held != nullptr && __lsan_do_recoverable_leak_check() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
#endif
    EXPECT_NE(table->find("a_record_id_longer_than_its_item_2999"), table->end());
}

}  // namespace
