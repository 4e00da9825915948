/*
 * Builds a loading screen from a background picture, optional images and animations named in
 * settings, a progress bar, a random tip and the version text, and later drops the textures from
 * the caches. loadResources belongs before initBackground, because extra images are looked up
 * among the frames its sheets bring. initBackground belongs before initLoadingWidget, which
 * derives the bar's height from the picture's scale. unloadResources goes by the sheet count and
 * the picture names recorded along the way.
 */
#include "View/Loading/LoadingBaseLayer.h"

#include <cstdio>
#include <regex>

#include "Config/LanguageConfig.h"
#include "Constants/AppConstants.h"
#include "Constants/ui/text.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Plugin/ZUBFileUtil.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Random.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

// One count for all layers of this class, matching the texture and frame caches, which are shared
// too.
int LoadingBaseLayer::loadedSheetCount_ = 0;

namespace {

// From back to front: picture, extra images, animations, widgets.
constexpr int kPictureZ = 100;
constexpr int kImageZ = 200;
constexpr int kAnimationZ = 300;
constexpr int kWidgetZ = 400;
// The loading widget sits background scale x 200 - 74 above the bottom edge.
constexpr float kBarHeightPerScale = 200.0f;
constexpr float kBarHeightOffset = 74.0f;
constexpr float kVersionFromTop = 40.0f;
constexpr const char* kTipListKey = "L10005";
constexpr const char* kAnimationSheet = "plist/loading-0.plist";
constexpr const char* kAnimationTexture = "plist/loading-0.pvr.ccz";
constexpr const char* kFonts[] = {"Arial_Bold_Border", "Arial_Bold_Regular"};

std::string numbered(const char* pattern, int n) {
    // snprintf cuts a longer name at 63 characters; the patterns used here stay well below that.
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

engine::Size visibleSize() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

// Empty parts are kept, so a part's index does not shift: "a,,b" gives three parts, and an empty
// text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

int toInt(const std::string& text) { return engine::Value(text).asInt(); }

}  // namespace

LoadingBaseLayer::~LoadingBaseLayer() {
    // The observer added in initBackground captures this layer, so it must not outlive it.
    engine::NotificationCenter::getInstance().removeObserver(this, LOADING_PICTURE_UPDATED);
    loadingWidget_ = nullptr;
    loadingBar_ = nullptr;
    backgroundPicture_ = nullptr;
    versionWidget_ = nullptr;
}

// The layer answers false to each phase of a touch, as it handles none itself.
bool LoadingBaseLayer::touchesBegan(const Touches&, engine::Event*) { return false; }
bool LoadingBaseLayer::touchesMoved(const Touches&, engine::Event*) { return false; }
bool LoadingBaseLayer::touchesEnded(const Touches&, engine::Event*) { return false; }
bool LoadingBaseLayer::touchesCancelled(const Touches&, engine::Event*) { return false; }

void LoadingBaseLayer::onLoadingPictureUpdated(const engine::Notice&) { doUpdateLoadingPicture(); }

void LoadingBaseLayer::loadResources() {
    const auto& files = ThreadSafeFileUtils::getInstance();
    for (int n = 0; n < kMaxSheets; ++n) {
        const std::string sheet = numbered("plist/loading-%d.plist", n);
        // The first missing number ends the search, so sheets must be numbered without gaps: with
        // 0, 1 and 3 present, only 0 and 1 load and the count becomes 2.
        if (!files || !files->isFileExist(sheet)) break;
        const std::string texture = numbered("plist/loading-%d.pvr.ccz", n);
        engine::TextureCache::getInstance().addImage(texture);
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet, texture);
        loadedSheetCount_ = n + 1;
    }
}

void LoadingBaseLayer::initBackground() {
    backgroundPicture_ = engine::Sprite::create();
    // Without the sprite there are no extra images, no animations and no observer either.
    if (backgroundPicture_ == nullptr) return;
    doUpdateLoadingPicture();
    const engine::Size visible = visibleSize();
    // Measured after the picture was asked for, and fitted by height alone: a picture 1000 high in
    // a view 1500 high gets scale 1.5. The width follows by the same factor, so the sides may be
    // cut off or left free.
    const engine::Rect& rect = backgroundPicture_->getTextureRect();
    backgroundPicture_->setContentSize(rect.size);
    // A picture that sizes nothing keeps scale 1 rather than dividing by zero.
    backgroundPicture_->setScale(rect.size.height > 0 ? visible.height / rect.size.height : 1.0f);
    backgroundPicture_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    backgroundPicture_->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    addChild(backgroundPicture_, kPictureZ);

    initExtraImages();
    initExtraAnimations();
    // A later notice goes through doUpdateLoadingPicture, which itself sets neither scale nor
    // position.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onLoadingPictureUpdated(object); }, LOADING_PICTURE_UPDATED);
}

void LoadingBaseLayer::doUpdateLoadingPicture() {
    if (backgroundPicture_ == nullptr) return;
    const std::string name = LocalDataManager::getInstance()->getLoadingPicture(kDefaultPicture);
    // Each name asked for is recorded, not just the latest, so that unloadResources can drop every
    // one of them.
    pictureNames_.push_back(name);
    ImageDownloaderNode::downloadImage(backgroundPicture_, name, kDefaultPicture);
}

// The setting holds entries split by "|", each with a frame name without its ending, a mode, x and
// y, as in "a,3,100,50|b,3,200,80". An entry that is too short or whose frame is not loaded is
// skipped, and the rest still appear.
void LoadingBaseLayer::initExtraImages() {
    const std::string setting = GlobalData::getInstance()->stringFromKey("loading_image");
    if (setting.empty()) return;
    const engine::Size visible = visibleSize();
    for (const std::string& entry : split(setting, '|')) {
        const std::vector<std::string> parts = split(entry, ',');
        if (parts.size() < 4) continue;
        const std::string frame = parts[0] + ".png";
        if (engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) == nullptr) continue;
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        if (sprite == nullptr) continue;
        // Mode 3 hangs the image by the middle of its top edge and counts y down from the top of
        // the view: y 50 in a view 1500 high puts that edge at 1450. Other modes set no position
        // here.
        if (toInt(parts[1]) == 3) {
            sprite->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            sprite->setPosition(engine::Vec2(static_cast<float>(toInt(parts[2])),
                                             visible.height - static_cast<float>(toInt(parts[3]))));
        }
        addChild(sprite, kImageZ);
    }
}

// A zero a counts as ratio 1 instead of dividing by zero. The ratio is a whole number, so 5 / 2
// counts as 2. With a = 1 and b = 2 in a view twice the design height, the scale is 2 * 2 = 4.
float LoadingBaseLayer::animationScale(int a, int b, float visibleHeight) {
    const int ratio = a != 0 ? b / a : 1;
    return static_cast<float>(ratio) * (visibleHeight / kAnimationDesignHeight);
}

// Entries are split as for the images, but hold a name, a mode and the two numbers whose ratio
// scales the animation. The name serves three times: for the file, as the key in the store and as
// the clip to play, so all three must match. All animations take their pictures from the first
// loading sheet.
void LoadingBaseLayer::initExtraAnimations() {
    const std::string setting = GlobalData::getInstance()->stringFromKey("loading_animation");
    if (setting.empty()) return;
    const engine::Size visible = visibleSize();
    const auto& files = ThreadSafeFileUtils::getInstance();
    for (const std::string& entry : split(setting, '|')) {
        const std::vector<std::string> parts = split(entry, ',');
        if (parts.size() < 4) continue;
        const std::string& name = parts[0];
        if (!files || !files->isAnimationExist(name)) continue;
        engine::SkeletonStore& store = engine::SkeletonStore::getInstance();
        store.addFiles(name, kAnimationTexture, kAnimationSheet, "ui/new/" + name + ".csb");
        // The result of addFiles is not looked at, so the store is asked whether the data is there
        // before a node is made from it.
        if (!store.hasData(name)) continue;
        engine::SkeletonNode* animation = engine::SkeletonNode::create(name);
        if (animation == nullptr) continue;
        const int mode = toInt(parts[1]);
        // Mode 1 stands at the bottom left corner and mode 2 at the middle of the bottom edge;
        // other modes set no position here.
        if (mode == 1) {
            animation->setAnchorPoint(engine::Vec2(0, 0));
            animation->setPosition(engine::Vec2(0, 0));
        } else if (mode == 2) {
            animation->setAnchorPoint(engine::Vec2(0.5f, 0));
            animation->setPosition(engine::Vec2(visible.width / 2, 0));
        }
        animation->setScale(animationScale(toInt(parts[2]), toInt(parts[3]), visible.height));
        if (engine::SkeletonAnimator* animator = animation->getAnimator()) animator->play(name);
        addChild(animation, kAnimationZ);
    }
}

void LoadingBaseLayer::initLoadingWidget() {
    const engine::Size visible = visibleSize();
    const float scale = backgroundPicture_ != nullptr ? backgroundPicture_->getScaleY() : 1.0f;
    // Picture scale 1.5 gives 1.5 * 200 - 74 = 226. A small scale such as 0.3 gives -14, which is
    // raised to 0 so the bar does not start below the screen. Without a picture the scale counts
    // as 1, giving 126.
    float barHeight = scale * kBarHeightPerScale - kBarHeightOffset;
    if (barHeight <= 0) barHeight = 0;
    const std::string barSetting = GlobalData::getInstance()->stringFromKey("loading_bar");
    if (!barSetting.empty()) {
        const std::vector<std::string> parts = split(barSetting, ',');
        // A first part that is not empty replaces the computed height outright; a setting like
        // ",5" leaves it as it was.
        if (!parts.empty() && !parts[0].empty()) barHeight = static_cast<float>(toInt(parts[0]));
    }

    for (const char* font : kFonts) {
        engine::TextureCache::getInstance().addImage(std::string("fonts/") + font + ".png");
    }

    createWidget(loadingWidget_, Names::kLoadingLayout, engine::Vec2(visible.width / 2, barHeight));
    if (loadingWidget_ == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        loadingWidget_->setAnchorPoint(engine::Vec2(0.5f, 0));
        loadingWidget_->setPosition(engine::Vec2(visible.width / 2, barHeight));
        loadingWidget_->setVisible(true);
        loadingWidget_->setEnabled(false);
        loadingWidget_->setTouchEnabled(false);
        addChild(loadingWidget_, kWidgetZ);
        // initTip searches inside loadingWidget_, so it can run only once that widget exists.
        initTip();
        loadingBar_ = engine::seekWidgetByName<engine::LoadingBar>(loadingWidget_, Names::kBar);
        // A layout without the bar leaves loadingBar_ null, so code that sets the progress has to
        // check it.
        if (loadingBar_ == nullptr) {
            ENGINE_ASSERT_LOG();
        } else {
            loadingBar_->setDirection(engine::LoadingBar::Direction::Left);
            loadingBar_->setPercent(0);
        }
    }

    // Made even when the loading widget failed, so the version can still be shown. Its lower left
    // corner sits 40 below the top edge.
    addPoolWidget(this, &pooled_, versionWidget_, Names::kVersionLayout,
                  engine::Vec2(0, visible.height - kVersionFromTop));
    if (versionWidget_ == nullptr) return;
    versionWidget_->setAnchorPoint(engine::Vec2(0, 0));
    versionWidget_->setLocalZOrder(kWidgetZ);
    if (engine::seekWidgetByName<engine::Text>(versionWidget_, Names::kVersion) == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    const auto& device = DeviceUtil::getInstance();
    // Without a device object only the "V " remains.
    game::ui::setRawText(versionWidget_, Names::kVersion, "V " + (device ? device->getVersion() : std::string()));
}

int LoadingBaseLayer::pickTipIndex(int count) {
    // Zero is also the answer for an empty list, where it is no valid index, so a caller must rule
    // that case out first, as initTip does.
    if (count <= 0) return 0;
    return engine::Random::uniformInt(0, count - 1);
}

void LoadingBaseLayer::initTip() {
    const std::string list = LanguageConfig::getInstance()->getString(kTipListKey);
    if (list.empty()) return;
    std::vector<std::string> keys;
    // Each run of letters, digits and underscores is one key and anything else separates, so
    // "T1,T2;T3" gives three keys. The pattern is static because building a regex is costly.
    static const std::regex word("(\\w+)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), word); it != std::sregex_iterator(); ++it) {
        keys.push_back((*it)[1].str());
    }
    if (keys.empty()) return;
    if (engine::seekWidgetByName<engine::Text>(loadingWidget_, Names::kTip) == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    const int index = pickTipIndex(static_cast<int>(keys.size()));
    game::ui::setText(loadingWidget_, Names::kTip, keys[static_cast<std::size_t>(index)]);
}

// The name patterns must stay the same as in loadResources, since the caches are cleared by the
// names the sheets were added under.
void LoadingBaseLayer::unloadResources() {
    for (int n = 0; n < loadedSheetCount_; ++n) {
        engine::TextureCache::getInstance().removeTextureForKey(numbered("plist/loading-%d.pvr.ccz", n));
        engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(numbered("plist/loading-%d.plist", n));
    }
    for (const std::string& name : pictureNames_) {
        // Pictures are removed by their full path under "image/", unlike the sheets, which go by
        // their relative names.
        engine::TextureCache::getInstance().removeTextureForKey(
            ZUBFileUtil::fullPathForFilename("image/" + name + ".png"));
    }
}
