#pragma once
// Sprite frames by name, added a frame list (property-list file) at a time.
// A frame list is a dictionary whose "frames" entry maps each frame name to
// its "frame" rectangle "{{x,y},{w,h}}", "offset" "{x,y}", "rotated" flag and
// "sourceSize" "{w,h}" (also read under the names "textureRect",
// "spriteOffset", "textureRotated" and "spriteSourceSize"); its "metadata"
// may name the texture file ("textureFileName", beside the list file).
//
// A frame name keeps the frame it was first added with; a later list with the
// same name leaves it alone. Removing a list removes only the frames it added.
//
// Any thread: every operation takes the cache's recursive lock.

#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Value.h"

namespace engine {

class SpriteFrame;
class Texture;

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Adds the frames of a list whose texture is named by its metadata, or is
    // the list's name with ".png" for ".plist".
    bool addSpriteFramesWithFile(const std::string& plist);
    // With the texture file given (loaded through the texture cache).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // With the texture given.
    bool addSpriteFramesWithFile(const std::string& plist, Texture* texture);
    // Each form is true when the list's frames are in the cache afterwards
    // (a list already added is not read again). False, with an error line, when
    // the list file is missing or holds no frames, or the texture is missing.

    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // One frame under a name (retained); replaces a frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when absent: the existence test of a frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

    std::size_t getSpriteFrameCount() const;
    // The names of the frames a list added and still holds, sorted.
    std::vector<std::string> getSpriteFrameNamesOfFile(const std::string& plist) const;

    // Empties the cache. Run by the engine's reset.
    void resetForTests();

private:
    SpriteFrameCache();
    ~SpriteFrameCache();

    // root: the list already read, or null to read it here.
    bool addFrames(const std::string& plist, const ValueMap* root, const std::string& textureFile,
                   Texture* texture);
    std::string listKey(const std::string& plist) const;
    void removeFrameLocked(const std::string& name);

    mutable std::recursive_mutex mutex_;
    std::unordered_map<std::string, SpriteFrame*> frames_;
    // List key (its full path) -> names of the frames it added.
    std::unordered_map<std::string, std::set<std::string>> lists_;
};

}  // namespace engine
