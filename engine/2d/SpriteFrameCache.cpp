/*
 * Loads frame lists into a map from name to retained frame, and records for each list the names it
 * added so that the list can be unloaded alone. Both maps are guarded by mutex_, while lists and
 * textures are loaded outside the lock. Loading resolves the list's key, skips a list already
 * present, reads the entries, finds the texture and only then inserts. Removal by name or by list
 * goes through removeFrameLocked, which keeps the two maps in step.
 */
#include "2d/SpriteFrameCache.h"

#include "2d/SpriteFrame.h"
#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "base/Log.h"
#include "core/Engine.h"
#include "platform/FileUtils.h"
#include "platform/PlistDictionary.h"

namespace engine {
namespace {

// The entry under the first of two names that is present; null when neither is.
const Value* entry(const ValueMap& map, const char* name, const char* otherName) {
    auto found = map.find(name);
    if (found == map.end()) found = map.find(otherName);
    return found == map.end() ? nullptr : &found->second;
}

std::string textOf(const Value* value) { return value ? value->asString() : std::string(); }

// Keeps the trailing slash, so "ui/menu.plist" gives "ui/" and a file name can be appended
// directly. A bare name gives an empty folder.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The texture a list names for itself.
std::string textureFileFor(const std::string& plist, const ValueMap& root) {
    auto metadata = root.find("metadata");
    if (metadata != root.end()) {
        const ValueMap& meta = metadata->second.asValueMap();
        auto name = meta.find("textureFileName");
        // A relative name is taken from the list's own folder: "a.png" named in "ui/menu.plist"
        // becomes "ui/a.png". An empty name falls through to the rule below.
        if (name != meta.end() && !name->second.asString().empty()) {
            const std::string file = name->second.asString();
            return FileUtils::isAbsolutePath(file) ? file : folderOf(plist) + file;
        }
    }
    const std::string suffix = ".plist";
    std::string base = plist;
    // The size test comes first because the subtraction would wrap around for a shorter name.
    // "ui/menu.plist" ends as "ui/menu.png"; a name without the suffix just gains ".png".
    if (base.size() >= suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0) {
        base.resize(base.size() - suffix.size());
    }
    return base + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

SpriteFrameCache::SpriteFrameCache() {
    Engine::addResetHook([this] { resetForTests(); });
}

SpriteFrameCache::~SpriteFrameCache() {
    for (auto& frame : frames_) frame.second->release();
}

// Keying by full path lets different spellings of one file share an entry. A name that does not
// resolve is its own key.
std::string SpriteFrameCache::listKey(const std::string& plist) const {
    std::string full = FileUtils::getInstance().fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    // Read here because the texture's name may come from the list itself; the parsed map is passed
    // on so that addFrames need not read the file again.
    ValueMap root = FileUtils::getInstance().getValueMapFromFile(plist);
    if (root.empty()) {
        Log::error("SpriteFrameCache: no frame list %s", plist.c_str());
        return false;
    }
    return addFrames(plist, &root, textureFileFor(plist, root), nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return addFrames(plist, nullptr, textureFile, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    if (!texture) {
        Log::error("SpriteFrameCache: no texture for %s", plist.c_str());
        return false;
    }
    return addFrames(plist, nullptr, std::string(), texture);
}

// A null readRoot means the list is read here. A given texture takes precedence, and textureFile
// is then not looked at. Failures return before lists_ is touched, so the list does not count as
// loaded.
bool SpriteFrameCache::addFrames(const std::string& plist, const ValueMap* readRoot, const std::string& textureFile,
                                 Texture* texture) {
    const std::string key = listKey(plist);
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // A loaded list succeeds at once, whichever texture the caller asked for this time.
        if (lists_.count(key)) return true;
    }
    ValueMap ownRoot;
    if (!readRoot) ownRoot = FileUtils::getInstance().getValueMapFromFile(plist);
    const ValueMap& root = readRoot ? *readRoot : ownRoot;
    auto framesEntry = root.find("frames");
    // An empty map from a failed read has no "frames" entry either, so it ends here too.
    if (framesEntry == root.end() || framesEntry->second.getType() != Value::Type::MAP) {
        Log::error("SpriteFrameCache: no frames in %s", plist.c_str());
        return false;
    }
    if (!texture) {
        texture = TextureCache::getInstance().addImage(textureFile);
        if (!texture) {
            Log::error("SpriteFrameCache: texture %s of %s not found", textureFile.c_str(), plist.c_str());
            return false;
        }
    }

    // The lock was free during loading, so another thread may have added the same list meanwhile.
    // Its names are then found present and skipped below.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::set<std::string>& added = lists_[key];
    for (const auto& item : framesEntry->second.asValueMap()) {
        const std::string& name = item.first;
        // The first owner of a name keeps it. The name is not recorded for this list, so unloading
        // this list leaves the other's frame in place.
        if (item.second.getType() != Value::Type::MAP || frames_.count(name)) continue;
        const ValueMap& desc = item.second.asValueMap();
        const Value* rectText = entry(desc, "frame", "textureRect");
        if (!rectText) {
            Log::error("SpriteFrameCache: frame %s of %s has no rectangle", name.c_str(), plist.c_str());
            continue;
        }
        const Value* rotated = entry(desc, "rotated", "textureRotated");
        SpriteFrame* frame = SpriteFrame::create(
            texture, PlistDictionary::rectFromString(rectText->asString()), rotated && rotated->asBool(),
            PlistDictionary::pointFromString(textOf(entry(desc, "offset", "spriteOffset"))),
            PlistDictionary::sizeFromString(textOf(entry(desc, "sourceSize", "spriteSourceSize"))));
        // The created frame is autoreleased; this reference belongs to the map and is given back
        // on removal.
        frame->retain();
        frames_[name] = frame;
        added.insert(name);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    const std::string key = listKey(plist);
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return lists_.count(key) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Retained before the removal because the same frame may already be stored under this name. If
    // the map held its sole reference, the count goes 1, 2, 1; the reverse order would destroy the
    // frame. The removal also takes the name from its list, so unloading that list later spares
    // the new frame.
    frame->retain();
    removeFrameLocked(name);
    frames_[name] = frame;
}

// The pointer is borrowed: a caller that keeps it past a removal must retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

// The caller holds mutex_. The name is still read after the map entry is erased, so it must not
// refer to a key in frames_ or to an element of a list's set. A list keeps its key even when its
// last name goes, and still counts as loaded.
void SpriteFrameCache::removeFrameLocked(const std::string& name) {
    auto found = frames_.find(name);
    if (found == frames_.end()) return;
    found->second->release();
    frames_.erase(found);
    for (auto& list : lists_) list.second.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string key = listKey(plist);
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto list = lists_.find(key);
    if (list == lists_.end()) return;
    std::set<std::string> names;
    // Swapped out because removeFrameLocked erases from the recorded sets, which would invalidate
    // a loop running over one of them. Erasing the entry lets the list be loaded again.
    names.swap(list->second);
    lists_.erase(list);
    for (const std::string& name : names) removeFrameLocked(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    removeFrameLocked(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    std::unordered_map<std::string, SpriteFrame*> dropped;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // The maps are emptied under the lock and the frames released after it, so no destructor
        // runs while the lock is held here.
        dropped.swap(frames_);
        lists_.clear();
    }
    for (auto& frame : dropped) frame.second->release();
}

std::size_t SpriteFrameCache::getSpriteFrameCount() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return frames_.size();
}

std::vector<std::string> SpriteFrameCache::getSpriteFrameNamesOfFile(const std::string& plist) const {
    const std::string key = listKey(plist);
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto list = lists_.find(key);
    // An unknown list gives an empty result, as does a loaded one whose names were already taken
    // by others.
    if (list == lists_.end()) return {};
    return std::vector<std::string>(list->second.begin(), list->second.end());
}

void SpriteFrameCache::resetForTests() { removeSpriteFrames(); }

}  // namespace engine
