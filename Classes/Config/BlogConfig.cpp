/*
 * Keeps the pushed blog links by language and decides whether the player has a release still to
 * see. A push is parsed into a fresh record that takes the place of the one stored under its
 * language; readers then get a shared pointer, first by the current text language and then by the
 * default key. Whether a blog is new comes from comparing the last opening time in the local data
 * with the release day turned into seconds.
 */
#include "Config/BlogConfig.h"

#include <ctime>
#include <mutex>

#include "Config/LanguageConfig.h"
#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/LocalDataManager.h"
#include "core/ProcessInstance.h"

namespace {

constexpr const char* kDefaultLanguage = "default";
constexpr std::size_t kReleaseLength = 8;

// Filled by pushes on the GL thread only; dropped by every engine reset so
// each test starts without records.
struct BlogRecords {
    BlogConfig::BlogTable table;
};

BlogConfig::BlogTable& blogTable() {
    // The holder is built at the first call. Since an engine reset drops it, a reference to the
    // table must not be kept across one.
    return engine::process_instance::once<BlogRecords>([] { return new BlogRecords(); })->table;
}

// The leading decimal digits of release[from, from + count); 0 without digits.
int readNumber(const std::string& release, std::size_t from, std::size_t count) {
    // For "20240315", from 4 and count 2 give 3. At most four digits are asked for here, so the
    // value cannot overflow.
    int value = 0;
    for (std::size_t i = from; i < from + count && i < release.size(); ++i) {
        const char c = release[i];
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// When the player last opened the blog, in seconds; 0 when never.
int64_t blogLastOpenTime() {
    const LocalDataManager* local = LocalDataManager::getInstance();
    return local != nullptr ? local->getBlogLastOpenTime() : 0;
}

}  // namespace

void BlogConfig::fromValueMap(RowView record) {
    id_ = try_get_int_value(record, "id", 0);
    language_ = try_get_string_value(record, "language", "");
    url_ = try_get_string_value(record, "url", "");
    newMessage_ = try_get_int_value(record, "new_message", 0);
    release_ = try_get_string_value(record, "release", "");
}

void BlogConfig::addBlogConfig(const engine::ValueMap& record) {
    auto blog = std::make_shared<BlogConfig>();
    blog->fromValueMap(record);
    BlogTable& table = blogTable();
    // The key is copied out before the record is moved into the table, because the pointer is
    // empty afterwards.
    const std::string language = blog->getLanguage();
    // emplace leaves an existing key untouched, so the old record has to go first. Anyone still
    // holding its shared pointer keeps it alive.
    table.erase(language);
    table.emplace(language, std::move(blog));
}

std::shared_ptr<BlogConfig> BlogConfig::getBlogConfig() {
    const BlogTable& table = blogTable();
    LanguageConfig* texts = LanguageConfig::getInstance();
    const std::string language = texts != nullptr ? texts->getCurrentLanguage() : std::string();
    auto blog = game::map::getOrDefault(table, language, nullptr);
    if (!blog) blog = game::map::getOrDefault(table, kDefaultLanguage, nullptr);
    return blog;
}

const BlogConfig::BlogTable& BlogConfig::getBlogConfigs() { return blogTable(); }

int64_t BlogConfig::getReleaseTime() const {
    if (release_.size() < kReleaseLength) return -1;
    std::tm day{};
    // std::tm counts years from 1900 and months from 0: "20240315" gives 124, 2 and 15. mktime
    // carries days past the month's end over, so "20240230" becomes 1 March.
    day.tm_year = readNumber(release_, 0, 4) - 1900;
    day.tm_mon = readNumber(release_, 4, 2) - 1;
    day.tm_mday = readNumber(release_, 6, 2);
    day.tm_isdst = 0;
    return static_cast<int64_t>(std::mktime(&day));
}

bool BlogConfig::isNew() const {
    if (release_.size() < kReleaseLength) return false;
    // A player who never opened the blog has time 0, so a release day after 1970 counts as new. An
    // opening at exactly the release time counts as seen.
    return blogLastOpenTime() < getReleaseTime();
}
