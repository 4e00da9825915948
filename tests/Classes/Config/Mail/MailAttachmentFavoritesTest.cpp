/*
 * Checks that positions remembered per mail are kept without duplicates and survive a trip through
 * JSON text in the user store. A save writes the whole map under one key, and a load empties the
 * given map before rebuilding it from that text.
 */
#include <gtest/gtest.h>

#include "Config/Mail/MailAttachmentFavorites.h"
#include "platform/UserStore.h"

namespace {
// The map holds raw pointers made with new. Clearing it in the destructor also covers a test that
// an ASSERT leaves early.
struct Favorites {
    MailAttachmentFavoritesMap map;
    ~Favorites() { MailAttachmentFavorites::clearMailAttachmentFavorites(&map); }
};

std::string stored() {
    return engine::UserStore::getInstance().getStringForKey(MailAttachmentFavorites::STORE_KEY, "");
}
}  // namespace

TEST(MailAttachmentFavoritesTest, AddPosDropsDuplicates) {
    MailAttachmentFavorites record;
    record.addPos(10, 20);
    record.addPos(10, 20);
    // The same numbers swapped are another position, which makes the count 2.
    record.addPos(20, 10);
    EXPECT_EQ(record.getPositions().size(), 2u);
    EXPECT_TRUE(record.isHavePos(10, 20));
    EXPECT_FALSE(record.isHavePos(10, 21));
}

TEST(MailAttachmentFavoritesTest, SavesTheStoredForm) {
    Favorites favorites;
    MailAttachmentFavorites::saveMailAttachmentFavorites(&favorites.map);
    // An empty map is written as an empty list; the key is not left unset.
    EXPECT_EQ(stored(), "{\"favorites\":[]}");

    auto* record = new MailAttachmentFavorites();
    record->setMailId(42);
    record->addPos(10, 20);
    record->addPos(10, 20);
    favorites.map[42] = record;
    MailAttachmentFavorites::saveMailAttachmentFavorites(&favorites.map);
    EXPECT_EQ(stored(), "{\"favorites\":[{\"mailId\":42,\"v\":[{\"x\":10,\"y\":20}]}]}");
}

TEST(MailAttachmentFavoritesTest, LoadSkipsBadElementsAndMergesMails) {
    // An element needs a non-zero mailId and a "v" list to give a record. Bad elements are passed
    // over singly: the 7 is dropped while mail 3 beside it still loads.
    const struct {
        const char* text;
        std::size_t records;
    } cases[] = {
        {"", 0},
        {"{\"other\":[]}", 0},
        {"{\"favorites\":[{\"mailId\":0,\"v\":[{\"x\":1,\"y\":1}]}]}", 0},
        {"{\"favorites\":[{\"mailId\":3}]}", 0},
        {"{\"favorites\":[{\"v\":[]}]}", 0},
        {"not json", 0},
        {"{\"favorites\":5}", 0},
        {"{\"favorites\":[7,{\"mailId\":3,\"v\":[1,{\"x\":1}]}]}", 1},
        {"{\"favorites\":[{\"mailId\":3,\"v\":[{\"x\":1,\"y\":2}]},{\"mailId\":3,\"v\":[{\"x\":1,\"y\":2},{\"x\":5,\"y\":6}]}]}", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::UserStore::getInstance().setStringForKey(MailAttachmentFavorites::STORE_KEY, c.text);
        Favorites favorites;
        // No expected count includes this record, so it must go even when the text is empty or not
        // JSON.
        favorites.map[99] = new MailAttachmentFavorites();  // emptied by the load
        MailAttachmentFavorites::loadMailAttachmentFavorites(&favorites.map);
        EXPECT_EQ(favorites.map.size(), c.records);
    }
    // Reads the text of the last case, which is still in the store, so that case has to stay last.
    // Its positions (1,2), (1,2) and (5,6) merge into 2.
    Favorites merged;
    MailAttachmentFavorites::loadMailAttachmentFavorites(&merged.map);
    ASSERT_EQ(merged.map.count(3), 1u);
    EXPECT_EQ(merged.map[3]->getPositions().size(), 2u);
    EXPECT_TRUE(merged.map[3]->isHavePos(5, 6));
}

TEST(MailAttachmentFavoritesTest, SavedFavoritesSurviveAReload) {
    Favorites before;
    auto* record = new MailAttachmentFavorites();
    record->setMailId(5);
    record->addPos(511, 1023);
    // Zero is a valid coordinate, unlike a mailId of 0.
    record->addPos(0, 0);
    before.map[5] = record;
    MailAttachmentFavorites::saveMailAttachmentFavorites(&before.map);

    Favorites after;
    MailAttachmentFavorites::loadMailAttachmentFavorites(&after.map);
    ASSERT_EQ(after.map.count(5), 1u);
    EXPECT_EQ(after.map[5]->getMailId(), 5);
    EXPECT_TRUE(after.map[5]->isHavePos(511, 1023));
    EXPECT_TRUE(after.map[5]->isHavePos(0, 0));
}
