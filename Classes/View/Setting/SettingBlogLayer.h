#pragma once
// The game's blog page of the player's language in an embedded web view,
// between the bottom bar and the resource menu. The page loads under a
// spinner and is shown once it finished or failed; an address that is not
// plain http or https with a host (or holds blanks or control characters)
// is never loaded. The view hides while the shop's rich pack window is open
// and while the screen is hidden. Made anew for every opening. GL thread only.

#include <string>

#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class WebView;
class Widget;
}  // namespace engine

class SettingBlogLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLoaded = "ui_blog_did_finish_loading";

    static SettingBlogLayer* create();
    ~SettingBlogLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void onShow() override;
    void onHide() override;

    void doShow();
    void doHide();
    void onRechargeWindowOpened(const engine::Notice& object);
    void onRechargeWindowClosed(const engine::Notice& object);

    // An http or https address with a host, without blanks or control characters.
    static bool isLoadableUrl(const std::string& url);

    engine::WebView* getWebView() const { return webView; }

protected:
    SettingBlogLayer() = default;

private:
    engine::Widget* frameWidget = nullptr;
    engine::WebView* webView = nullptr;
};
