#pragma once
// The full-size picture of a hero figure over a screen: the body picture at
// the right edge of a hero screen ("lord_%d_body") or the centred level-up
// picture ("lord_%d_lvup"). Figures 1 and 2 ship with the game; the others
// are downloaded on first use and the widget fills itself in when any hero
// picture download completes. Only ever scaled down. GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
}

class HeroImageWidget : public UIWidget {
public:
    static constexpr const char* kDownloaded = "hero_image_downloaded";

    static HeroImageWidget* create();
    ~HeroImageWidget() override;
    bool init() override;

    // The callers pass the top menu's height as top and 248 or 150 as bottom.
    void showHeroImage(int figure, float top, float bottom);
    void showHeroUpdateImage(int figure);
    void updateHeroImage();
    void onHeroImageDownloaded(const engine::Notice& object);
    void doUpdateHeroImage();

    int getImageType() const { return imageType; }
    int getHeroFigure() const { return heroFigure; }
    float getTopMargin() const { return topMargin; }
    float getBottomMargin() const { return bottomMargin; }
    const std::string& getImageName() const { return imageName; }
    engine::Sprite* getImageSprite() const { return imageSprite; }

protected:
    HeroImageWidget() = default;

private:
    int imageType = 0;
    int heroFigure = 0;
    float topMargin = 0;
    float bottomMargin = 0;
    std::string imageName;
    engine::Sprite* imageSprite = nullptr;
};
