#pragma once
// The blog link of one language, pushed by the server ("pc" push, list
// "blog"), and the process-wide blog table: language -> record, filled only by
// pushes, a later push replacing the record of its language. Read on the GL
// thread.
//
// Use: if (auto blog = BlogConfig::getBlogConfig()) { ... blog->isNew() ... }

#include "Constants/RowTable.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Value.h"

class BlogConfig {
public:
    using BlogTable = std::map<std::string, std::shared_ptr<BlogConfig>>;

    BlogConfig() = default;
    virtual ~BlogConfig() = default;

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual std::string getLanguage() const { return language_; }
    virtual void setLanguage(const std::string& language) { language_ = language; }
    virtual std::string getUrl() const { return url_; }
    virtual void setUrl(const std::string& url) { url_ = url; }
    virtual int getNewMessage() const { return newMessage_; }
    virtual void setNewMessage(int newMessage) { newMessage_ = newMessage; }
    virtual std::string getRelease() const { return release_; }
    virtual void setRelease(const std::string& release) { release_ = release; }

    // "id", "language", "url", "new_message", "release" with 0 / "" defaults.
    void fromValueMap(RowView record);

    // The push's add operation: a new record becomes the one of its language.
    static void addBlogConfig(const engine::ValueMap& record);
    // The record of the current text language, else the "default" one, else empty.
    static std::shared_ptr<BlogConfig> getBlogConfig();
    static const BlogTable& getBlogConfigs();

    // True when the player last opened the blog before local midnight starting
    // the release day (release written YYYYMMDD; shorter texts are never new).
    bool isNew() const;
    // The release day's local midnight in seconds since the epoch, or -1 when
    // the release text is shorter than 8 characters.
    int64_t getReleaseTime() const;

private:
    int id_ = 0;
    std::string language_;
    std::string url_;
    int newMessage_ = 0;
    std::string release_;
};
