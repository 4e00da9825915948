/*
 * Both show methods record the figure, its margins and its picture name, then pass through
 * updateHeroImage(), which draws at once when the picture is at hand and otherwise starts a
 * download whose notice triggers the drawing. Each drawing removes the previous sprite first, so
 * the widget holds one picture at most.
 */
#include "View/Lord/Hero/HeroImageWidget.h"

#include <algorithm>
#include <new>
#include <string>

#include "2d/Sprite.h"
#include "Controller/ImageDownloadController.h"
#include "Data/Hero/General.h"
#include "Plugin/ZUBFileUtil.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

bool isPackaged(int figure) { return figure == 1 || figure == 2; }

}  // namespace

HeroImageWidget* HeroImageWidget::create() { return engine::initAutoreleased(new (std::nothrow) HeroImageWidget()); }

HeroImageWidget::~HeroImageWidget() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool HeroImageWidget::init() {
    if (!UIWidget::init()) return false;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setContentSize(engine::Size(visible.width, visible.height));
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onHeroImageDownloaded(object); }, kDownloaded);
    return true;
}

void HeroImageWidget::showHeroImage(int figure, float top, float bottom) {
    imageType = 1;
    heroFigure = figure;
    topMargin = top;
    bottomMargin = bottom;
    imageName = General::getGeneralPicture(figure);
    updateHeroImage();
}

void HeroImageWidget::showHeroUpdateImage(int figure) {
    imageType = 0;
    heroFigure = figure;
    topMargin = 0;
    bottomMargin = 0;
    imageName = "lord_" + std::to_string(figure) + "_lvup";
    updateHeroImage();
}

void HeroImageWidget::updateHeroImage() {
    if (isPackaged(heroFigure) || ImageDownloadController::isImageDownloaded(imageName)) {
        doUpdateHeroImage();
        return;
    }
    ImageDownloadController::downloadImage(imageName, kDownloaded);
}

// The notice's content is not read: whichever picture arrived, the drawing starts again from the
// current imageName and heroFigure.
void HeroImageWidget::onHeroImageDownloaded(const engine::Notice& /*object*/) { doUpdateHeroImage(); }

void HeroImageWidget::doUpdateHeroImage() {
    // The old sprite goes before the new file is looked up, so when the name, file or sprite is
    // missing the widget is left empty rather than showing the previous figure.
    if (imageSprite != nullptr) {
        imageSprite->removeFromParent();
        imageSprite = nullptr;
    }
    if (imageName.empty()) return;
    const std::string file =
        isPackaged(heroFigure) ? "image/" + imageName + ".epng"
                               : ZUBFileUtil::fullPathForFilename(ImageDownloadController::getImageFileName(imageName));
    if (file.empty()) return;
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) return;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    const float height = sprite->getContentSize().height;
    if (imageType == 0) {
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sprite->setPosition(engine::Vec2(visible.width * 0.5f, visible.height * 0.5f));
        // Fits the height without enlarging: on a view 960 high, a picture of 1200 gets 0.8 and
        // one of 800 stays at 1. A height of 0 skips the division.
        sprite->setScale(height > 0 ? std::min(1.0f, visible.height / height) : 1.0f);
    } else {
        sprite->setAnchorPoint(engine::Vec2(1, 0));
        sprite->setPosition(engine::Vec2(visible.width, bottomMargin));
        // Anchored at its bottom right corner, the picture has only the room above bottomMargin:
        // with 960 visible and a margin of 150, a picture 1000 high is scaled to 0.81.
        sprite->setScale(height > 0 ? std::min(1.0f, (visible.height - bottomMargin) / height) : 1.0f);
    }
    addChild(sprite);
    imageSprite = sprite;
}
