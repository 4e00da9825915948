#pragma once
// The HUD's help icon: an animated question mark that opens the support FAQs.
// When the player comes back from the support screens after opening them here,
// the icon leaves for good: it hides, the per-player setting is switched off,
// and a copy flies to the bottom right of the guide layer, shrinking, and is
// removed after 1 s. GL thread only.

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class SkeletonNode;
class Touch;
}  // namespace engine

class MenuQuestWidget : public UIWidget {
public:
    static constexpr const char* kAnimation = "new_question";
    static constexpr const char* kSessionBegin = "helpshift_session_begin";
    static constexpr const char* kSessionEnd = "helpshift_session_end";
    static constexpr int kFlyingTag = 9499;

    static MenuQuestWidget* create();
    ~MenuQuestWidget() override;
    bool init() override;
    bool onClick(engine::Touch* touch);
    void onHelpshiftBack(const engine::Notice& object);

    engine::SkeletonNode* getQuestArmature() const { return questArmature_; }
    bool isFaqOpened() const { return faqOpened_; }

private:
    void initWidget();
    void moveAndHide();

    engine::SkeletonNode* questArmature_ = nullptr;
    bool faqOpened_ = false;
};
