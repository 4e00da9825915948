#pragma once
// Files of the headless engine: real files found through search paths, a
// writable folder, whole-file reads, property-list reading and writes that a
// reader never sees half done. Every operation may be called from any thread;
// missing files give empty results and nothing here throws.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Value.h"

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Search paths, tried in order for relative names. Each is kept with a
    // trailing "/"; an empty entry stands for the current directory. None by
    // default: a relative name is then not found.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The writable folder, ending with "/", created when asked for. By default
    // a fresh folder under the system temp folder, made once per run (and once
    // per reset). An empty path goes back to that default.
    std::string getWritablePath();
    void setWritablePath(const std::string& path);

    static bool isAbsolutePath(const std::string& path);

    // A regular file (or a directory) found as the name itself when absolute,
    // else under the first search path that has it.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    // The absolute name unchanged; for a relative name the first search path
    // under which it exists, joined with it; "" when not found.
    std::string fullPathForFilename(const std::string& filename) const;

    // Whole-file reads; empty when the file is missing or unreadable.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // An XML property list whose root is a dictionary: nested dictionaries and
    // arrays keep their shape, every leaf becomes its text ("true"/"false" for
    // booleans). Empty for a missing file; empty with an error line for a
    // malformed one.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    // The same reader on a document in memory; source names it in error lines.
    static ValueMap getValueMapFromText(const std::string& text, const std::string& source = "text");

    // Paths here are taken as given (not searched). createDirectory makes the
    // missing parents too and is true when the directory exists afterwards.
    bool createDirectory(const std::string& dirPath) const;
    // Removes a file (not a directory); false when there was none.
    bool removeFile(const std::string& path) const;
    // Writes a new file beside the target and renames it over the target, so
    // the target is always either the old or the new whole file. The folder must
    // exist. False (with an error line) when anything fails.
    bool writeStringToFile(const std::string& data, const std::string& path) const;
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const;

    // A write goes to "<file>.tmp.<pid>.<n>" beside its file and is renamed
    // over it; a process killed before the rename leaves that name behind.
    // Removes the ones in the folder whose writer is no longer running: those
    // of the file `name`, or of every file when it is empty. This process's
    // own count as left only with `ownToo` (no write of them under way).
    // The first write into a folder in a run does this for the whole folder.
    static void removeUnfinishedWrites(const std::string& folder, const std::string& name, bool ownToo);

    // Called on the reading thread with the name asked for before every
    // whole-file read (the file is looked up after it returns): a test holds
    // or follows the reads of the stand-in's files here. None by default, and
    // none after the reset; an empty watch removes it.
    using ReadWatch = std::function<void(const std::string& filename)>;
    void setReadWatch(ReadWatch watch);

    // When on, a read of a missing file logs "file not found: <name>". Off by
    // default.
    void setFileNotFoundNoticesEnabled(bool enabled);
    bool isFileNotFoundNoticesEnabled() const;

    // Search paths back to none, notices off, no read watch, the writable
    // folders made by default removed and a fresh one made on the next ask.
    // Run by the engine's reset.
    void resetForTests();

private:
    FileUtils();
    ~FileUtils();

    enum class Want { File, Directory, Any };
    std::string resolve(const std::string& filename, Want want) const;
    bool readWhole(const std::string& filename, std::string& out) const;
    bool writeBytes(const char* data, std::size_t size, const std::string& path) const;
    void noticeMissing(const std::string& filename) const;
    void removeDefaultWritableFolder();

    mutable std::mutex mutex_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    // The default folders this object made itself; only these are ever removed.
    std::vector<std::string> madeWritablePaths_;
    std::atomic<bool> notices_{false};
    // Folders written into in this run, so that each is cleaned of unfinished
    // writes once (under mutex_).
    mutable std::unordered_set<std::string> cleanedFolders_;
    mutable std::atomic<unsigned long> tempCounter_{0};
    std::shared_ptr<const ReadWatch> readWatch_;  // under mutex_
};

}  // namespace engine
