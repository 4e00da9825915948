#pragma once
// A slider: a bar, its filled part and a ball in three looks (pictures kept
// as records) at a whole percent from 0 to 100. A touch that begins on the
// slider, and each move of it, sets the percent from the touch's place
// along the width; a change fires the percent-changed listener.
//
// GL thread only.

#include "ui/Widget.h"

namespace engine {

class Slider : public Widget {
public:
    enum class EventType { PercentChanged };
    using EventCallback = std::function<void(Slider* sender, EventType type)>;

    static Slider* create();

    Slider();
    bool init() override;

    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::Local);
    void loadProgressBarTexture(const std::string& name, TextureResType type = TextureResType::Local);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                              TextureResType type = TextureResType::Local);
    void loadSlidBallTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    void loadSlidBallTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    void loadSlidBallTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
    const WidgetImage& getBarImage() const { return bar_; }
    const WidgetImage& getProgressBarImage() const { return progressBar_; }
    const WidgetImage& getBallNormalImage() const { return ballNormal_; }
    const WidgetImage& getBallPressedImage() const { return ballPressed_; }
    const WidgetImage& getBallDisabledImage() const { return ballDisabled_; }

    // Clamped to [0, 100]; setting it fires nothing.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    Size getVirtualRendererSize() const override;
    void describe(NodeDescription& out) const override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    // The percent for a world point; fires the listener when it changes.
    void slideTo(const Vec2& worldPoint);

    WidgetImage bar_;
    WidgetImage progressBar_;
    WidgetImage ballNormal_;
    WidgetImage ballPressed_;
    WidgetImage ballDisabled_;
    int percent_ = 0;
    EventCallback eventCallback_;
};

}  // namespace engine
