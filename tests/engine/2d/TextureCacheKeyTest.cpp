/*
 * Checks that the key in the shared TextureCache can be set whole or word by word and is cleared
 * by Engine::reset.
 */
#include <gtest/gtest.h>

#include "2d/TextureCache.h"
#include "core/Engine.h"

using engine::TextureCache;

TEST(TextureCacheKeyTest, TheSheetKeyIsFourWordsInOrderUntilReset) {
    TextureCache& cache = TextureCache::getInstance();
    EXPECT_FALSE(cache.hasEncryptionKey());
    EXPECT_EQ(cache.getEncryptionKey(), (TextureCache::EncryptionKey{0, 0, 0, 0}));

    cache.setEncryptionKey(0x01234567u, 0x89abcdefu, 0xfedcba98u, 0xffffffffu);
    EXPECT_TRUE(cache.hasEncryptionKey());
    EXPECT_EQ(cache.getEncryptionKey(),
              (TextureCache::EncryptionKey{0x01234567u, 0x89abcdefu, 0xfedcba98u, 0xffffffffu}));

    cache.setEncryptionKeyPart(2, 7);
    // Valid indexes are 0 to 3. Indexes 4 and -1 change nothing, so only word 2 differs
    // afterwards.
    cache.setEncryptionKeyPart(4, 9);  // no fifth word
    cache.setEncryptionKeyPart(-1, 9);
    EXPECT_EQ(cache.getEncryptionKey(), (TextureCache::EncryptionKey{0x01234567u, 0x89abcdefu, 7, 0xffffffffu}));

    // The cache is shared by the whole process, so the reset also keeps this key from later tests.
    engine::Engine::reset();
    EXPECT_FALSE(cache.hasEncryptionKey());
    EXPECT_EQ(cache.getEncryptionKey(), (TextureCache::EncryptionKey{0, 0, 0, 0}));
}
