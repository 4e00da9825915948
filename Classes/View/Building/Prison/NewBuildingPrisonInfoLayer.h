#pragma once
// One lord held in the player's prison: behind the bars, his name, level and
// owner, the execute or release countdown with its bar, and the owner's lord
// skills, hero, a mail to the owner, release (after a confirmation), execute
// (bright only once it is allowed) and rename. Release and execute wait with
// a spinner for their answer, their refusal or 30 s; an answer closes the
// screen, as does the release countdown's last second.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>
#include <string>

#include "Constants/ui/widget_util.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/SecondTicker.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;
class PrisonData;

namespace engine {
class Sprite;
class Widget;
}

class HeroImageWidget;

class NewBuildingPrisonInfoLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kInfoLayout = "new/build_new_15_1";
    static constexpr const char* kButtonLayout = "new/build_new_16_1";
    static constexpr const char* kNameLayout = "new/build_new_14_1";
    static constexpr const char* kSheetImage = "plist/prison-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/prison-0.plist";
    static constexpr int kRenameItemId = 1000045;

    static NewBuildingPrisonInfoLayer* create();
    ~NewBuildingPrisonInfoLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void update(float dt) override;
    bool isSelfRequesting() override { return wait.isWaiting(); }

    // The captive to show; drawn once the prison sheet has loaded.
    void setDataAndUpdate(std::shared_ptr<PrisonData> captive);
    // The captive as the prison data holds him now; null when gone.
    std::shared_ptr<PrisonData> getPrisonData() const;
    void tryLoadingPlist();
    void loadingResourceFinished();
    void refreshView();
    void updateLordInfo(int head);
    void drawJail();
    void updateProgress();
    void onCaptureReleased(const engine::Notice& object);
    void onCaptureExeuted(const engine::Notice& object);
    void onCaptureNameChanged(const engine::Notice& object);

    engine::Widget* getInfoPanel() const { return infoPanel; }
    engine::Widget* getButtonPanel() const { return buttonPanel; }
    engine::Widget* getNamePanel() const { return namePanel; }
    engine::Widget* getButton(int index) const;
    bool isJailDrawn() const { return jailDrawn; }
    HeroImageWidget* getLordPicture() const { return lordPicture; }
    bool isSheetLoading() const { return sheetLoading; }
    bool isWaiting() const { return wait.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    int getCaptureId() const { return captureId; }

protected:
    NewBuildingPrisonInfoLayer() = default;

    // The once-a-second refresh of the held lord's figures.
    virtual void updatePerSecond();

    // Starts full: the first frame refreshes at once.
    SecondTicker perSecond{SecondTicker::Rule::AtLeastOne};
    int frameCount = 0;

private:
    void close();
    // A status-0 captive while the info panel shows; null otherwise.
    std::shared_ptr<PrisonData> shownCaptive() const;

    engine::Widget* infoPanel = nullptr;
    engine::Widget* buttonPanel = nullptr;
    engine::Widget* namePanel = nullptr;
    engine::Widget* buttons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::Widget* renameButton = nullptr;
    bool jailDrawn = false;
    HeroImageWidget* lordPicture = nullptr;
    bool sheetLoading = false;
    int captureId = 0;
    std::string captureUid;
    std::string ownerNickname;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    RequestWait wait{RequestWait::Spinner::Centred};
    // Expires with the screen: a confirmation answered later reaches nothing.
    LifeToken life;
    WidgetPoolList pool;
};
