/*
 * Holds one retained texture per full path, plus a queue of numbered load requests. A request is
 * finished either by a pass run through the scheduler or by a direct completeAsync call; both pop
 * it with takeNext and load it through addImage. One recursive mutex guards the map, queue, flags
 * and key, and is released before a callback runs. A generation number ties each scheduled pass to
 * the state it was queued in.
 */
#include "2d/TextureCache.h"

#include <algorithm>

#include "2d/Texture.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "platform/FileUtils.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

TextureCache::TextureCache() {
    Engine::addResetHook([this] { resetForTests(); });
}

TextureCache::~TextureCache() {
    for (auto& entry : textures_) entry.second->release();
}

std::string TextureCache::keyFor(const std::string& name) const {
    if (name.empty()) return std::string();
    return FileUtils::getInstance().fullPathForFilename(name);
}

Texture* TextureCache::addImage(const std::string& file) {
    // Names that resolve to the same path share one texture. Lookup and load then happen under a
    // single lock, so two threads asking for the same file cannot both load it.
    std::string key = keyFor(file);
    if (key.empty() || FileUtils::getInstance().isDirectoryExist(key)) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto found = textures_.find(key);
    if (found != textures_.end()) return found->second;
    Texture* texture = Texture::createWithFile(key);
    if (!texture) return nullptr;
    // The new texture is only autoreleased; without this retain the map entry would dangle once
    // the pool drains. A failed load stores nothing, so a later call tries the file again.
    texture->retain();
    textures_[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& file, TextureCallback callback) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Numbering and appending under one lock keeps the queue in ascending sequence, which lets
    // takeNext look at the front alone.
    pending_.push_back(Request{nextSequence_++, file, std::move(callback)});
    if (autoComplete_) queuePassLocked();
}

void TextureCache::cancelImageAsync(const std::string& file) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Matches the name as it was requested, not the resolved path.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [&](const Request& r) { return r.file == file; }),
                   pending_.end());
}

void TextureCache::cancelAllImageAsync() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    pending_.clear();
}

std::size_t TextureCache::getPendingAsyncCount() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return pending_.size();
}

std::vector<std::string> TextureCache::getPendingAsyncFiles() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<std::string> files;
    files.reserve(pending_.size());
    for (const Request& r : pending_) files.push_back(r.file);
    return files;
}

std::size_t TextureCache::completeAsync(const std::string& file) {
    // Sequences start at 1, so 0 means no match. With a(1), b(2), a(3), c(4) pending, completing
    // "a" sets upTo to 3, finishes the first three and leaves c.
    uint64_t upTo = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        for (const Request& r : pending_) {
            if (r.file == file) upTo = r.sequence;
        }
    }
    std::size_t completed = 0;
    Request request;
    while (upTo != 0 && takeNext(upTo, request)) {
        complete(request);
        ++completed;
    }
    return completed;
}

void TextureCache::setAsyncAutoComplete(bool on) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    autoComplete_ = on;
    // Requests gathered while completion was off have no pass of their own, so one is queued here.
    if (on && !pending_.empty()) queuePassLocked();
}

bool TextureCache::isAsyncAutoComplete() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return autoComplete_;
}

bool TextureCache::takeNext(uint64_t upTo, Request& out) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (pending_.empty() || pending_.front().sequence > upTo) return false;
    out = std::move(pending_.front());
    pending_.pop_front();
    return true;
}

void TextureCache::complete(Request& request) {
    // A request without a callback still fills the cache, and a failed load still calls its
    // callback, with null.
    Texture* texture = addImage(request.file);
    if (!request.callback) return;
    // The callback may remove the texture from the cache; it stays alive for the call.
    if (texture) texture->retain();
    request.callback(texture);
    if (texture) texture->release();
}

void TextureCache::queuePassLocked() {
    // Several requests before the next pass share it: the first sets the flag, the others return
    // here.
    if (passQueued_) return;
    passQueued_ = true;
    uint64_t generation = generation_;
    Director::getInstance().getScheduler().runOnGlThread([this, generation] { runPass(generation); });
}

void TextureCache::runPass(uint64_t generation) {
    uint64_t upTo = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // A stale pass must leave before touching passQueued_, which may by now describe a pass
        // queued after the reset.
        if (generation != generation_) return;
        // Cleared before any completion runs; otherwise a request made by a callback would find
        // the flag set and get no pass.
        passQueued_ = false;
        if (!autoComplete_) return;
        // Requests made by the completions below wait for the next pass.
        upTo = nextSequence_ - 1;
    }
    Request request;
    while (takeNext(upTo, request)) {
        {
            // Turned off by a completion: the rest waits for the test.
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            if (!autoComplete_) {
                // Goes back to the front with its old sequence, so request order holds for a later
                // completeAsync or pass.
                pending_.push_front(std::move(request));
                return;
            }
        }
        complete(request);
    }
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto found = textures_.find(key);
    // The exact key is tried first, which spares a full path the resolving. The returned pointer
    // carries no reference for the caller.
    if (found == textures_.end()) found = textures_.find(keyFor(key));
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture* texture) {
    if (!texture) return;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // The map is keyed by path, so a texture is found by scanning. One the cache does not hold
    // keeps its reference count unchanged.
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    removeTexture(getTextureForKey(key));
}

void TextureCache::removeAllTextures() {
    std::unordered_map<std::string, Texture*> dropped;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // Swapping empties the cache in one step under the lock; the releases follow outside this
        // block's lock.
        dropped.swap(textures_);
    }
    for (auto& entry : dropped) entry.second->release();
}

std::size_t TextureCache::getTextureCount() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return textures_.size();
}

std::vector<std::string> TextureCache::getTextureKeys() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<std::string> keys;
    keys.reserve(textures_.size());
    for (const auto& entry : textures_) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void TextureCache::setEncryptionKey(uint32_t first, uint32_t second, uint32_t third, uint32_t fourth) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    key_ = EncryptionKey{first, second, third, fourth};
    hasKey_ = true;
}

void TextureCache::setEncryptionKeyPart(int index, uint32_t word) {
    // Tested before the cast, as -1 would become a huge index.
    if (index < 0 || index >= static_cast<int>(key_.size())) return;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    key_[static_cast<std::size_t>(index)] = word;
    // One word is enough to count as a key; the other words keep their earlier values, zero at
    // first.
    hasKey_ = true;
}

TextureCache::EncryptionKey TextureCache::getEncryptionKey() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return key_;
}

bool TextureCache::hasEncryptionKey() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return hasKey_;
}

void TextureCache::resetForTests() {
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        key_ = EncryptionKey{};
        hasKey_ = false;
        pending_.clear();
        // Together with clearing passQueued_, this lets a new pass be queued while an old one
        // still waits in the scheduler.
        ++generation_;
        passQueued_ = false;
        autoComplete_ = true;
        nextSequence_ = 1;
    }
    removeAllTextures();
}

}  // namespace engine
