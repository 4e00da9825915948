/*
 * Finds, reads and writes files, and turns XML property lists into value maps. A read goes through
 * resolve, which tries the search paths in order, to readWhole; property lists then pass through
 * getValueMapFromText. The write calls end in writeBytes, which fills a temporary file and renames
 * it over the target. One mutex guards the paths, the read watch and the set of swept folders. It
 * is not recursive, so code that holds it must not call a method that locks it again, such as
 * getSearchPaths.
 */
#include "platform/FileUtils.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <rapidxml/rapidxml.hpp>

#include "base/Log.h"
#include "core/Engine.h"

namespace engine {
namespace {

// Deeper documents are refused before parsing: the XML parser and the
// conversion below recurse once per level.
constexpr std::size_t kMaxPlistDepth = 256;

// An empty path stays empty, since a slash alone would mean the root folder. "res" becomes "res/",
// so callers can join by plain concatenation.
std::string withTrailingSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

// When any is set, wantDirectory is ignored. stat follows symbolic links, so a link counts as its
// target and a dangling one as nothing; devices, pipes and sockets never fit.
bool statKind(const std::string& path, bool wantDirectory, bool any) {
    if (path.empty()) return false;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    if (any) return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode);
    return wantDirectory ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

std::string systemTempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = (tmp && *tmp) ? tmp : "/tmp";
    return withTrailingSlash(base);
}

// Deepest element nesting of a document, skipping comments, CDATA, processing
// instructions and declarations, and honouring quotes inside tags.
std::size_t elementDepth(const std::string& s) {
    std::size_t depth = 0, deepest = 0, i = 0;
    const std::size_t n = s.size();
    auto skipPast = [&](std::size_t from, const char* end) {
        std::size_t at = s.find(end, from);
        return at == std::string::npos ? n : at + std::strlen(end);
    };
    while (i < n) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        // Comments and CDATA are tested before other declarations, whose opening characters they
        // share; otherwise they would end at their first '>' and markup inside them would be
        // counted.
        if (s.compare(i, 4, "<!--") == 0) {
            i = skipPast(i + 4, "-->");
        } else if (s.compare(i, 9, "<![CDATA[") == 0) {
            i = skipPast(i + 9, "]]>");
        } else if (s.compare(i, 2, "<?") == 0) {
            i = skipPast(i + 2, "?>");
        } else if (s.compare(i, 2, "<!") == 0) {
            i = skipPast(i + 2, ">");
        } else if (s.compare(i, 2, "</") == 0) {
            // depth is unsigned, so a stray closing tag at level 0 would wrap it to a huge value.
            if (depth > 0) --depth;
            i = skipPast(i + 2, ">");
        } else {
            std::size_t j = i + 1;
            char quote = 0;
            bool selfClosing = false;
            for (; j < n; ++j) {
                char c = s[j];
                // Only the same quote character ends a quoted value, so a '>' inside an attribute
                // does not end the tag.
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    selfClosing = s[j - 1] == '/';
                    break;
                }
            }
            // A self-closing element adds no level. For an element a that holds a self-closing b
            // and then a normal c, depth goes 1, 1, 2 and the result is 2.
            if (!selfClosing) deepest = std::max(deepest, ++depth);
            i = j + 1;
        }
    }
    return deepest;
}

using XmlNode = rapidxml::xml_node<char>;

std::string nodeName(const XmlNode* node) { return std::string(node->name(), node->name_size()); }

// All character data of an element (text and CDATA pieces, in order).
std::string nodeText(const XmlNode* node) {
    // Only direct children are read, so text within nested elements is left out. Data "ab"
    // followed by CDATA "cd" gives "abcd".
    std::string text;
    for (const XmlNode* child = node->first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_data || child->type() == rapidxml::node_cdata) {
            text.append(child->value(), child->value_size());
        }
    }
    return text;
}

std::string trimmed(const std::string& s) {
    const char* space = " \t\r\n";
    std::size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return std::string();
    std::size_t last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

ValueMap dictFromNode(const XmlNode* dict);

// Converts one value element; false for an element kind a property list does
// not have, which is then left out.
bool valueFromNode(const XmlNode* node, Value& out) {
    const std::string kind = nodeName(node);
    if (kind == "dict") {
        out = Value(dictFromNode(node));
    } else if (kind == "array") {
        ValueVector items;
        for (const XmlNode* child = node->first_node(); child; child = child->next_sibling()) {
            if (child->type() != rapidxml::node_element) continue;
            Value item;
            // An unknown item is dropped and later ones move up, so indexes can differ from the
            // document's.
            if (valueFromNode(child, item)) items.push_back(std::move(item));
        }
        out = Value(std::move(items));
    } else if (kind == "string") {
        out = Value(nodeText(node));
    } else if (kind == "integer" || kind == "real" || kind == "date" || kind == "data") {
        // Kept as text without checking its form. The blanks around it go, whereas a string
        // element keeps its own.
        out = Value(trimmed(nodeText(node)));
    } else if (kind == "true" || kind == "false") {
        out = Value(kind);
    } else {
        return false;
    }
    return true;
}

// Pairs each key with the next element after it. Other elements found where a key is expected are
// ignored, and a key at the very end is dropped. For key a, key b, string x, only b is stored,
// with x.
ValueMap dictFromNode(const XmlNode* dict) {
    ValueMap map;
    const XmlNode* child = dict->first_node();
    while (child) {
        if (child->type() != rapidxml::node_element || nodeName(child) != "key") {
            child = child->next_sibling();
            continue;
        }
        std::string key = nodeText(child);
        const XmlNode* valueNode = child->next_sibling();
        while (valueNode && valueNode->type() != rapidxml::node_element) valueNode = valueNode->next_sibling();
        if (!valueNode) break;
        if (nodeName(valueNode) == "key") {
            // A key without a value: the next key starts a new entry.
            child = valueNode;
            continue;
        }
        Value value;
        // A repeated key keeps its last convertible value; a value of an unknown kind stores
        // nothing.
        if (valueFromNode(valueNode, value)) map[key] = std::move(value);
        child = valueNode->next_sibling();
    }
    return map;
}

const XmlNode* firstElement(const XmlNode* parent) {
    for (const XmlNode* child = parent->first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element) return child;
    }
    return nullptr;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() {
    Engine::addResetHook([this] { resetForTests(); });
}

// A default folder is a fresh temporary one that nothing finds again: it goes
// at exit, so tools and test programs leave nothing in the temp folder.
FileUtils::~FileUtils() { removeDefaultWritableFolder(); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> kept;
    kept.reserve(paths.size());
    for (const std::string& p : paths) kept.push_back(withTrailingSlash(p));
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.swap(kept);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string kept = withTrailingSlash(path);
    std::lock_guard<std::mutex> lock(mutex_);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), kept);
    } else {
        searchPaths_.push_back(kept);
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::getWritablePath() {
    std::string path;
    std::string failure;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (writablePath_.empty()) {
            std::string pattern = systemTempFolder() + "engine-writable-XXXXXX";
            std::vector<char> buffer(pattern.begin(), pattern.end());
            // mkdtemp writes the final name over the X characters, so it needs a writable,
            // NUL-terminated buffer.
            buffer.push_back('\0');
            if (::mkdtemp(buffer.data())) {
                writablePath_ = withTrailingSlash(buffer.data());
                // Only folders made here are recorded for deletion. A folder given to
                // setWritablePath and the fallback temp folder must stay out of this list, because
                // removeDefaultWritableFolder deletes its entries with all their contents.
                madeWritablePaths_.push_back(writablePath_);
            } else {
                // Fall back on the temp folder itself rather than the current one.
                failure = std::strerror(errno);
                writablePath_ = systemTempFolder();
            }
        }
        path = writablePath_;
    }
    if (!failure.empty()) {
        Log::error("cannot make a writable folder under %s: %s", path.c_str(), failure.c_str());
    }
    // Checked on each call, so a folder deleted meanwhile, or one set but not yet existing, is
    // made before use.
    if (!statKind(path, true, false)) createDirectory(path);
    return path;
}

// Nothing is created or checked here. An empty path makes the next getWritablePath create a fresh
// temporary folder.
void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = withTrailingSlash(path);
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::resolve(const std::string& filename, Want want) const {
    if (filename.empty()) return std::string();
    auto fits = [want](const std::string& candidate) {
        return statKind(candidate, want == Want::Directory, want == Want::Any);
    };
    if (isAbsolutePath(filename)) return fits(filename) ? filename : std::string();
    // The loop walks a copy, so the mutex is not held during the disk look-ups. The first fit
    // wins: with paths "a/" and "b/" and x.png in both, the result is "a/x.png".
    for (const std::string& base : getSearchPaths()) {
        std::string candidate = base + filename;
        if (fits(candidate)) return candidate;
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const { return !resolve(filename, Want::File).empty(); }

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    return !resolve(dirPath, Want::Directory).empty();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    // An absolute name comes back unchecked, even if nothing exists there; a relative one that is
    // not found gives an empty string.
    if (isAbsolutePath(filename)) return filename;
    return resolve(filename, Want::Any);
}

void FileUtils::noticeMissing(const std::string& filename) const {
    if (notices_.load()) Log::info("file not found: %s", filename.c_str());
}

void FileUtils::setReadWatch(ReadWatch watch) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Shared ownership lets a reader that has already copied the pointer finish its call while
    // another thread replaces the watch.
    readWatch_ = watch ? std::make_shared<const ReadWatch>(std::move(watch)) : nullptr;
}

bool FileUtils::readWhole(const std::string& filename, std::string& out) const {
    out.clear();
    std::shared_ptr<const ReadWatch> watch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        watch = readWatch_;
    }
    // Called before the look-up, so it also hears of names that are not found, and outside the
    // mutex, so the watch can call locking methods without deadlock.
    if (watch) (*watch)(filename);
    std::string path = resolve(filename, Want::File);
    if (path.empty()) {
        noticeMissing(filename);
        return false;
    }
    // Non-blocking, so that a special file swapped in after the type check cannot hang the read.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        noticeMissing(filename);
        return false;
    }
    struct stat st;
    // Checks the opened descriptor itself, because the path may have been replaced since resolve
    // looked at it.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        noticeMissing(filename);
        return false;
    }
    if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    bool ok = true;
    int readErrno = 0;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // An interrupted read goes round the loop again; other errors end it. errno is saved
            // because close may overwrite it.
            ok = false;
            readErrno = errno;
            break;
        }
    }
    ::close(fd);
    if (!ok) {
        Log::error("cannot read file %s: %s", path.c_str(), std::strerror(readErrno));
        // Drops the part already read, so a failed read leaves no partial content.
        out.clear();
    }
    return ok;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string bytes;
    if (!readWhole(filename, bytes)) return {};
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    readWhole(filename, text);
    return text;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string text;
    if (!readWhole(filename, text)) return ValueMap();
    return getValueMapFromText(text, filename);
}

ValueMap FileUtils::getValueMapFromText(const std::string& text, const std::string& source) {
    if (elementDepth(text) > kMaxPlistDepth) {
        Log::error("property list nested too deeply: %s", source.c_str());
        return ValueMap();
    }
    // The parser works in place and needs a terminating NUL.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    try {
        // The nodes point into buffer, so it must outlive doc; the conversion copies names and
        // texts into its own strings.
        rapidxml::xml_document<char> doc;
        // Without this flag rapidxml accepts closing tags that do not match their opening ones.
        doc.parse<rapidxml::parse_validate_closing_tags>(buffer.data());
        const XmlNode* root = firstElement(&doc);
        if (root && nodeName(root) == "plist") root = firstElement(root);
        if (!root || nodeName(root) != "dict") {
            Log::error("property list root is not a dictionary: %s", source.c_str());
            return ValueMap();
        }
        return dictFromNode(root);
    } catch (const rapidxml::parse_error& e) {
        Log::error("property list parse error in %s: %s", source.c_str(), e.what());
    } catch (const std::exception& e) {
        Log::error("property list read error in %s: %s", source.c_str(), e.what());
    }
    return ValueMap();
}

bool FileUtils::createDirectory(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    std::size_t at = 0;
    for (;;) {
        // Starting at at + 1 keeps a leading slash from being tried alone. "/a/b" gives the
        // prefixes "/a" and then, when find returns npos, the whole "/a/b".
        at = dirPath.find('/', at + 1);
        std::string prefix = dirPath.substr(0, at);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0755) != 0) {
            // The look that follows sets errno of its own.
            const int reason = errno;
            // mkdir may report another error, such as a read-only file system, for a folder that
            // already exists, so that is not a failure. EEXIST can also mean a plain file; then a
            // deeper mkdir or the final check fails.
            if (reason != EEXIST && !statKind(prefix, true, false)) {
                Log::error("cannot create directory %s: %s", prefix.c_str(), std::strerror(reason));
                return false;
            }
        }
        if (at == std::string::npos) break;
    }
    return statKind(dirPath, true, false);
}

bool FileUtils::removeFile(const std::string& path) const {
    // If path is a link to a regular file, unlink removes the link and not its target.
    if (!statKind(path, false, false)) return false;
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) const {
    return writeBytes(data.data(), data.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

bool FileUtils::writeBytes(const char* data, std::size_t size, const std::string& path) const {
    if (path.empty() || path.back() == '/') {
        Log::error("cannot write file: bad name \"%s\"", path.c_str());
        return false;
    }
    std::size_t slash = path.rfind('/');
    // "a.txt" gives ".", "/a.txt" gives "/" and "x/a.txt" gives "x".
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    bool firstIntoFolder = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // insert reports true only when the folder is new to the set, so leftovers are swept at
        // the first write and not at each one.
        firstIntoFolder = cleanedFolders_.insert(folder).second;
    }
    if (firstIntoFolder) removeUnfinishedWrites(folder, std::string(), false);
    // A name of its own per write, so that concurrent writers never share one.
    std::string temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++tempCounter_);
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // O_EXCL makes the open fail rather than reuse an existing file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("cannot write file %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    // write may take fewer bytes than asked, so each round continues from done. With size 0 the
    // loop is skipped and an empty file results.
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            ok = false;
            break;
        }
    }
    int savedErrno = errno;
    // Flushed before the rename; otherwise a power cut could leave the target's name on a file
    // whose data never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        savedErrno = errno;
    }
    // The descriptor is closed in either case, but a close error counts only if nothing failed
    // before, so the first reason is the one logged.
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::error("cannot write file %s: %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    // Make the rename itself durable.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Deletes temporary files left in folder by writes that never finished. An empty name means
// leftovers of any file. ownToo includes this process's own files, which may belong to a write
// under way in another thread; writeBytes therefore passes false.
void FileUtils::removeUnfinishedWrites(const std::string& folder, const std::string& name, bool ownToo) {
    const pid_t self = ::getpid();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string entry = it->path().filename().string();
        // "<file>.tmp.<pid>.<n>": the last two dots end the file's own name.
        const std::size_t countDot = entry.rfind('.');
        if (countDot == std::string::npos || countDot == 0) continue;
        // For "save.json.tmp.412.7", countDot is 17 and pidDot 13, which gives file "save.json",
        // pid "412" and count "7".
        const std::size_t pidDot = entry.rfind('.', countDot - 1);
        static const std::string kMark = ".tmp";
        if (pidDot == std::string::npos || pidDot < kMark.size() ||
            entry.compare(pidDot - kMark.size(), kMark.size(), kMark) != 0) {
            continue;
        }
        const std::string file = entry.substr(0, pidDot - kMark.size());
        const std::string pid = entry.substr(pidDot + 1, countDot - pidDot - 1);
        const std::string count = entry.substr(countDot + 1);
        const auto digits = [](const std::string& text, std::size_t most) {
            return !text.empty() && text.size() <= most && text.find_first_not_of("0123456789") == std::string::npos;
        };
        // Nine digits at most keep the pid within a 32-bit int and stol from throwing. Twenty fit
        // any 64-bit counter, which is only checked, not converted.
        if (file.empty() || !digits(pid, 9) || !digits(count, 20)) continue;
        if (!name.empty() && file != name) continue;
        const pid_t writer = static_cast<pid_t>(std::stol(pid));
        // Signal 0 only tests whether the process exists. Just ESRCH counts as gone, since EPERM
        // means it runs under another user. Numbers of 0 or less are settled before kill, which
        // would take 0 as the whole process group.
        const bool writerGone =
            writer == self ? ownToo : (writer <= 0 || (::kill(writer, 0) != 0 && errno == ESRCH));
        if (!writerGone) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) {
            Log::info("removed the unfinished write %s", it->path().c_str());
        }
    }
}

void FileUtils::setFileNotFoundNoticesEnabled(bool enabled) { notices_.store(enabled); }

bool FileUtils::isFileNotFoundNoticesEnabled() const { return notices_.load(); }

void FileUtils::removeDefaultWritableFolder() {
    std::vector<std::string> made;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The list is taken over under the mutex and the folders are deleted after its release, so
        // slow disk work does not block other threads.
        made.swap(madeWritablePaths_);
        cleanedFolders_.clear();
        // This also forgets a path set by the caller, but its folder stays on disk.
        writablePath_.clear();
        searchPaths_.clear();
    }
    for (const std::string& folder : made) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

void FileUtils::resetForTests() {
    removeDefaultWritableFolder();
    notices_.store(false);
    setReadWatch(nullptr);
}

}  // namespace engine
