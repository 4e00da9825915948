/*
 * Records page loads: loadURL asks the should-start callback and stores the URL, and finishLoading
 * or failLoading then closes the load through end, which reports at most once per load.
 */
#include "2d/WebView.h"

#include "base/Log.h"

namespace engine {

WebView* WebView::create() { return createAutoreleased<WebView>(); }

bool WebView::loadURL(const std::string& url) {
    if (url.empty()) {
        Log::error("WebView: an empty URL");
        return false;
    }
    bool start = true;
    const bool ask = static_cast<bool>(shouldStart_);
    ShouldStartCallback callback = shouldStart_;
    if (ask) {
        retain();  // the callback may drop the last reference
        start = callback(this, url);
    }
    if (start) {
        url_ = url;
        loading_ = true;
        history_.push_back(url);
    }
    // The view may be deleted here, so no member is touched afterwards and the result comes from a
    // local.
    if (ask) release();
    return start;
}

void WebView::reload() {
    if (!url_.empty()) loadURL(url_);
}

void WebView::stopLoading() { loading_ = false; }

void WebView::end(const LoadCallback& which) {
    if (!loading_) return;
    // Cleared before the callback, so a new load begun inside it keeps its own loading flag.
    loading_ = false;
    if (!which) return;
    LoadCallback callback = which;
    const std::string url = url_;
    retain();
    callback(this, url);
    release();
}

void WebView::finishLoading() { end(didFinish_); }

void WebView::failLoading() { end(didFail_); }

void WebView::describe(NodeDescription& out) const {
    Node::describe(out);
    if (!url_.empty()) out.fields.emplace_back("url", "\"" + url_ + "\"");
    if (loading_) out.fields.emplace_back("loading", "true");
}

}  // namespace engine
