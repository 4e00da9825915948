#pragma once
// A web view record: the URL it was asked to load and its visibility. A
// load asks the should-start callback first (a refusal leaves the view as it
// was); the page's end comes when a test (or the host) says it finished or
// failed.
//
// GL thread only. The callbacks may remove or release the view.

#include <functional>
#include <string>
#include <vector>

#include "2d/Node.h"

namespace engine {

class WebView : public Node {
public:
    using ShouldStartCallback = std::function<bool(WebView* view, const std::string& url)>;
    using LoadCallback = std::function<void(WebView* view, const std::string& url)>;

    static WebView* create();

    // False when should-start refused it (or the URL is empty).
    bool loadURL(const std::string& url);
    void reload();
    void stopLoading();
    // The URL last loaded, and whether its page is still loading.
    const std::string& getURL() const { return url_; }
    bool isLoading() const { return loading_; }
    // Every URL loaded, in order.
    const std::vector<std::string>& getLoadHistory() const { return history_; }

    void setOnShouldStartLoading(ShouldStartCallback callback) { shouldStart_ = std::move(callback); }
    void setOnDidFinishLoading(LoadCallback callback) { didFinish_ = std::move(callback); }
    void setOnDidFailLoading(LoadCallback callback) { didFail_ = std::move(callback); }

    // The page being loaded finished or failed (only while loading).
    void finishLoading();
    void failLoading();

    void describe(NodeDescription& out) const override;

private:
    void end(const LoadCallback& callback);

    std::string url_;
    bool loading_ = false;
    std::vector<std::string> history_;
    ShouldStartCallback shouldStart_;
    LoadCallback didFinish_;
    LoadCallback didFail_;
};

}  // namespace engine
