/*
 * Shows a configured web page inside a frame. The opening step puts up a spinner, creates a hidden
 * web view and either loads the address or, when the address fails the check, shows the empty view
 * at once. The end of loading, good or bad, reveals the view and posts the event name the spinner
 * was given. After that, the show and hide calls of the screen and the recharge window's two
 * notices drive one pair of methods, which act on the view only if it exists.
 */
#include "View/Setting/SettingBlogLayer.h"

#include <memory>
#include <new>

#include "2d/WebView.h"
#include "Config/BlogConfig.h"
#include "Constants/ui/widget_util.h"
#include "Data/LocalDataManager.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

SettingBlogLayer* SettingBlogLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingBlogLayer());
}

// The observers added in init capture this, so they must be gone before the object is.
SettingBlogLayer::~SettingBlogLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool SettingBlogLayer::isLoadableUrl(const std::string& url) {
    std::string rest;
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) rest = url.substr(prefix.size());
    }
    if (rest.empty()) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    const std::string host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && host.find('@') == std::string::npos && host.front() != ':';
}

bool SettingBlogLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("202420");
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    const std::shared_ptr<BlogConfig> blog = BlogConfig::getBlogConfig();
    // Without a blog record the screen is just its frame; webView stays null, and the recharge
    // observers are not added.
    if (blog == nullptr) return true;
    // It waits for the page, which the web view loads, not the game server.
    RequestingSprite::addRequestingSprite(this, kLoaded, "", "", "", "", nullptr, nullptr, true);
    webView = engine::WebView::create();
    // Without a web view the screen shows its frame alone, with no spinner left waiting.
    if (webView == nullptr) {
        RequestingSprite::removeRequestingSprite(this);
        return true;
    }
    const engine::Size size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - 150);
    webView->setContentSize(size);
    webView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The centre is raised by 150 so that the lower edge rests there. With a visible height of
    // 1136 and a menu of 86 the view is 900 high, centred at 600, and reaches from 150 to 1050.
    webView->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f + 150));
    webView->setLocalZOrder(500);
    webView->setVisible(false);
    auto ended = [](engine::WebView* view, const std::string&) {
        view->setVisible(true);
        engine::NotificationCenter::getInstance().postNotification(kLoaded, nullptr);
    };
    webView->setOnShouldStartLoading([](engine::WebView*, const std::string&) { return true; });
    webView->setOnDidFinishLoading(ended);
    webView->setOnDidFailLoading(ended);
    // An address from outside is loaded only when it is a plain web page;
    // any other shows the empty page at once.
    if (!isLoadableUrl(blog->getUrl())) {
        webView->setVisible(true);
        RequestingSprite::removeRequestingSprite(this);
    } else {
        webView->loadURL(blog->getUrl());
    }
    addChild(webView);
    if (LocalDataManager* local = LocalDataManager::getInstance()) local->updateBlogLastOpenTime();
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onRechargeWindowOpened(object); },
        RechargeRichBagWidget::kOpenedEvent);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onRechargeWindowClosed(object); },
        RechargeRichBagWidget::kClosedEvent);
    return true;
}

bool SettingBlogLayer::onClick(engine::Touch* /*touch*/) { return false; }

void SettingBlogLayer::onShow() {
    TouchChainMiddleLayer::onShow();
    doShow();
}

void SettingBlogLayer::onHide() {
    TouchChainMiddleLayer::onHide();
    doHide();
}

void SettingBlogLayer::doShow() {
    // While the spinner is up the page is still loading, so the view stays hidden here and the
    // loading callback reveals it.
    if (webView != nullptr && !RequestingSprite::hasRequestingSprite(this)) webView->setVisible(true);
}

void SettingBlogLayer::doHide() {
    if (webView != nullptr) webView->setVisible(false);
}

void SettingBlogLayer::onRechargeWindowOpened(const engine::Notice& /*object*/) { doHide(); }

void SettingBlogLayer::onRechargeWindowClosed(const engine::Notice& /*object*/) { doShow(); }
