#pragma once
// Textures by key (the full path of their file). Synchronous loads, and
// asynchronous ones whose completions run on the GL thread, one request at a
// time in request order: at the start of the next frame, or, with automatic
// completion off, when a test says a file has loaded (completeAsync).
//
// Callbacks run outside the cache's lock, so they may load, remove or request
// textures; a request made during a completion completes on a later frame.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

// Receives the loaded texture (held by the cache), or null when the file is
// missing or unreadable.
using TextureCallback = std::function<void(Texture*)>;

class TextureCache {
public:
    static TextureCache& getInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture of the file, loading it first when needed; null when
    // the file is missing. The cache holds the reference.
    Texture* addImage(const std::string& file);
    // Queues a load; the callback runs once, on the GL thread, when it completes.
    void addImageAsync(const std::string& file, TextureCallback callback);
    // Drops the pending loads of a file, or all: their callbacks never run.
    void cancelImageAsync(const std::string& file);
    void cancelAllImageAsync();

    std::size_t getPendingAsyncCount() const;
    // The files of the pending loads, in request order.
    std::vector<std::string> getPendingAsyncFiles() const;

    // Completes now, in request order, every pending load up to and including
    // the last one of the file. Returns how many completed (0 when none of the
    // file was pending).
    std::size_t completeAsync(const std::string& file);
    // On (the default), pending loads complete at the start of the next frame;
    // off, they wait for completeAsync.
    void setAsyncAutoComplete(bool on);
    bool isAsyncAutoComplete() const;

    // By key: the full path, or a name that resolves to it through the search
    // paths. Null when not cached.
    Texture* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    std::size_t getTextureCount() const;
    // Keys of the cached textures, sorted.
    std::vector<std::string> getTextureKeys() const;

    // The key of the enciphered compressed sprite sheets: four 32-bit words in
    // their order. Headless sheets are plain, so the key is only kept (and
    // never logged).
    using EncryptionKey = std::array<uint32_t, 4>;
    void setEncryptionKey(uint32_t first, uint32_t second, uint32_t third, uint32_t fourth);
    // One word (index 0 to 3; others are ignored).
    void setEncryptionKeyPart(int index, uint32_t word);
    EncryptionKey getEncryptionKey() const;
    // Whether a key was given since the last reset.
    bool hasEncryptionKey() const;

    // Empties the cache, drops pending loads, automatic completion back on,
    // forgets the key. Run by the engine's reset.
    void resetForTests();

private:
    TextureCache();
    ~TextureCache();

    struct Request {
        uint64_t sequence;
        std::string file;
        TextureCallback callback;
    };

    // Takes the oldest pending request if its sequence is at most upTo.
    bool takeNext(uint64_t upTo, Request& out);
    void complete(Request& request);
    // Queues one completion pass on the GL thread unless one is queued. Lock held.
    void queuePassLocked();
    void runPass(uint64_t generation);
    std::string keyFor(const std::string& name) const;

    mutable std::recursive_mutex mutex_;
    std::unordered_map<std::string, Texture*> textures_;
    std::deque<Request> pending_;
    uint64_t nextSequence_ = 1;
    // A reset bumps it, so a pass queued before it does nothing.
    uint64_t generation_ = 0;
    bool passQueued_ = false;
    bool autoComplete_ = true;
    EncryptionKey key_{};
    bool hasKey_ = false;
};

}  // namespace engine
