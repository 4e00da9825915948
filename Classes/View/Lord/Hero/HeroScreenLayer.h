#pragma once
// The hero screens: the hero info screen of any player's hero, and the
// captured and dead hero screens of the player's own hero. They share the
// hero request ("ghi") under a spinner and a mask that ends on the answer,
// the request's refusal or a time-out, and the background "new/general_4_1".
//
// Made by create() (null when init fails); the UI manager owns a screen once
// opened. Every member starts from its default, or 0, false or null. GL
// thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "Data/Hero/General.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImagesLoader;
class HeroImageWidget;

namespace engine {
class Button;
class ColorLayer;
class Sprite;
class Widget;
}  // namespace engine

class HeroScreenLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";

    ~HeroScreenLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    const std::string& getUserId() const { return userId; }
    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::ColorLayer* getMaskLayer() const { return heroMask; }
    engine::Sprite* getHeroRequestSprite() const { return heroWait.getSpinner(); }
    bool isHeroRequestPending() const { return heroWait.isWaiting(); }

protected:
    HeroScreenLayer() = default;

    // The base layer with the background (or without it), the mask and the
    // observer of the hero request's refusal; init() is the background alone.
    bool initHeroScreen(bool background);
    // Spinner and mask, then "ghi" for the user.
    void requestHero();
    // The answer came: spinner and mask gone.
    void endHeroRequest() { heroWait.answered(); }
    // The hero of the shown user; null when not stored.
    std::shared_ptr<General> shownHero() const;

    // Shared by the hero screens' panels.
    static bool hit(engine::Button* button, engine::Touch* touch);
    // Shows the named bar at the percent.
    static void setPercent(engine::Widget* root, const std::string& name, double percent);
    // Moves the panel's top down by the amount from where the last one ended.
    static void stackDown(engine::Widget* panel, float& top, float amount);
    // The experience panel's level, experience text and bar.
    static void showExperience(engine::Widget* panel, const General& hero);

    engine::Widget* rootWidget = nullptr;
    engine::ColorLayer* heroMask = nullptr;
    std::string userId;
    RequestWait heroWait{RequestWait::Spinner::Centred};
};

// One hero: picture, name, level, experience and the seven equipment slots;
// for the own hero also its energy, its points and the item, boosts and skill
// buttons. A slot of the own hero leads to the smithy's place screen, a filled
// slot of another player's hero to its equipment window.
class HeroInfoLayer : public HeroScreenLayer {
public:
    static constexpr const char* kEnergyLayout = "new/lords_new_07_1";
    static constexpr const char* kEquipmentLayout = "new/lords_new_02_1";
    static constexpr const char* kSummaryLayout = "new/lords_new_01_1";
    static constexpr const char* kTipLayout = "new/lords_new_06_1";
    static constexpr int kSmithyType = 101400;
    static constexpr const char* kEnergyTimer = "recover_energy";

    struct EquipmentSlot {
        EquipmentPos position = EquipmentPos::POS_1;
        engine::Widget* widget = nullptr;
    };

    static HeroInfoLayer* create();
    ~HeroInfoLayer() override;
    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;

    void updateHero(const std::string& user);
    void onHeroUpdated(const engine::Notice& object);
    void onBeginEquipOrUnequip(const engine::Notice& object);
    void onEquipmentDecomposed(const engine::Notice& object);
    void loadingResourceFinished();
    void initWidgets();
    void doUpdateHero();
    void updateHeroEnergy();
    void recoverEnergy(float elapsed);
    void updateEquipmentSlot(EquipmentSlot* slot, const General::EquipmentInfo& info);
    bool isSelfHero() const;
    EquipmentSlot* getEquipmentSlot(EquipmentPos position);
    General::EquipmentInfo getEquipmentInfo(EquipmentPos position) const;
    int getEquipmentCount(EquipmentPos position) const;
    static bool isIronSmithMaxLevel();
    void showTipWindow(const std::string& titleKey, const std::string& textKey);
    void hideTipWindow();
    void onTipWindowClicked(engine::Touch* touch);

    engine::Widget* getEnergyPanel() const { return energyPanel; }
    engine::Widget* getEquipmentPanel() const { return equipmentPanel; }
    engine::Widget* getSummaryPanel() const { return summaryPanel; }
    engine::Widget* getTipWindow() const { return tipWindow; }
    engine::Widget* getLockedSlot() const { return lockedSlot; }
    engine::Button* getEnergyButton() const { return energyButton; }
    engine::Button* getEnergyHelpButton() const { return energyHelpButton; }
    engine::Button* getItemButton() const { return itemButton; }
    engine::Button* getBoostsButton() const { return boostsButton; }
    engine::Button* getSkillButton() const { return skillButton; }
    engine::Button* getMoreItemButton() const { return moreItemButton; }
    engine::Sprite* getSlotSprite() const { return slotWait.getSpinner(); }
    HeroImageWidget* getHeroImage() const { return heroImage; }
    const std::vector<EquipmentSlot>& getSlots() const { return slots; }
    bool isSlotRequesting() const { return slotWait.isWaiting(); }
    bool isWidgetsReady() const { return widgetsReady; }
    bool isLoadingSheets() const { return imagesLoader != nullptr && !widgetsReady; }
    float getEnergyFullTime() const { return energyFullTime; }
    float getEnergyElapsed() const { return energyElapsed; }

protected:
    HeroInfoLayer() = default;

private:
    void stack(engine::Widget* panel, float& top);
    void openPurchase(int kind);

    engine::Widget* energyPanel = nullptr;
    engine::Button* energyButton = nullptr;
    engine::Widget* equipmentPanel = nullptr;
    engine::Widget* lockedSlot = nullptr;
    engine::Button* energyHelpButton = nullptr;
    engine::Widget* summaryPanel = nullptr;
    engine::Button* itemButton = nullptr;
    engine::Button* boostsButton = nullptr;
    engine::Button* skillButton = nullptr;
    engine::Widget* tipWindow = nullptr;
    engine::Button* moreItemButton = nullptr;
    HeroImageWidget* heroImage = nullptr;
    std::vector<EquipmentSlot> slots;
    WidgetPoolList pool;
    std::shared_ptr<AsyncImagesLoader> imagesLoader;
    float energyFullTime = 0;
    float energyElapsed = 0;
    // The equipment request goes out elsewhere, just after its begin notice:
    // the wait awaits that command and stands to the hero's answer, the
    // request's refusal or its time-out.
    RequestWait slotWait{RequestWait::Spinner::Centred};
    bool widgetsReady = false;
};

// The own hero held captive: picture behind bars, name, level, experience,
// bounty, release progress and the captor with a link to his tile; mail,
// march, bounty and information buttons. Closes itself at the release.
class CapturedHeroInfoLayer : public HeroScreenLayer {
public:
    static constexpr const char* kExperienceLayout = "new/lords_new_20_1";
    static constexpr const char* kReleaseLayout = "new/build_new_15_1";
    static constexpr const char* kActionLayout = "new/lords_new_19_1";
    static constexpr const char* kCaptorLayout = "new/build_new_14_1";

    static CapturedHeroInfoLayer* create();
    ~CapturedHeroInfoLayer() override;
    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;

    void updateHero(const std::string& user);
    void onHeroUpdated(const engine::Notice& object);
    void loadingResourceFinished();
    void initWidgets();
    void doUpdateHero();
    void updateReleaseProgress();
    // "(" short name ")" nickname, or the nickname alone.
    static std::string captorName(const General& hero);

    engine::Widget* getExperiencePanel() const { return experiencePanel; }
    engine::Widget* getReleasePanel() const { return releasePanel; }
    engine::Widget* getActionPanel() const { return actionPanel; }
    engine::Widget* getCaptorPlate() const { return captorPlate; }
    engine::Button* getMailButton() const { return mailButton; }
    engine::Button* getMarchButton() const { return marchButton; }
    engine::Button* getBountyButton() const { return bountyButton; }
    engine::Button* getInfoButton() const { return infoButton; }
    HeroImageWidget* getHeroImage() const { return heroImage; }
    bool isWidgetsReady() const { return widgetsReady; }

protected:
    CapturedHeroInfoLayer() = default;

private:
    engine::Widget* experiencePanel = nullptr;
    engine::Widget* releasePanel = nullptr;
    engine::Widget* actionPanel = nullptr;
    engine::Button* mailButton = nullptr;
    engine::Button* marchButton = nullptr;
    engine::Button* bountyButton = nullptr;
    engine::Button* infoButton = nullptr;
    engine::Widget* captorPlate = nullptr;
    HeroImageWidget* heroImage = nullptr;
    std::shared_ptr<AsyncImagesLoader> imagesLoader;
    int64_t frameCounter = 0;
    bool widgetsReady = false;
    bool closing = false;
};

// The own hero while dead: name, level, experience and the time left to
// revive it; revive (with the revive item or in the revive window), recruit a
// new hero and an information popup. A revival replaces it by the hero info
// screen.
class DeathHeroInfoLayer : public HeroScreenLayer {
public:
    static constexpr const char* kExperienceLayout = "new/lords_new_20_1";
    static constexpr const char* kReviveLayout = "new/lords_new_24_1";
    static constexpr const char* kActionLayout = "new/lords_new_19_1";
    static constexpr const char* kNameLayout = "new/build_new_14_1";
    static constexpr int kReviveItem = 1000120;

    static DeathHeroInfoLayer* create();
    ~DeathHeroInfoLayer() override;
    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;

    void updateHero(const std::string& user);
    void onHeroUpdated(const engine::Notice& object);
    void onReviveHeroUpdated(const engine::Notice& object);
    void onCloseDeathHeroInfoLayer(const engine::Notice& object);
    void loadingResourceFinished();
    void initWidgets();
    void doUpdateHero();
    void updateReviveProgress();
    bool canRevive() const;

    engine::Widget* getExperiencePanel() const { return experiencePanel; }
    engine::Widget* getRevivePanel() const { return revivePanel; }
    engine::Widget* getActionPanel() const { return actionPanel; }
    engine::Widget* getNamePlate() const { return namePlate; }
    engine::Button* getReviveButton() const { return reviveButton; }
    engine::Button* getRecruitButton() const { return recruitButton; }
    engine::Button* getInfoButton() const { return infoButton; }
    engine::Sprite* getDeathImage() const { return deathImage; }
    bool isWidgetsReady() const { return widgetsReady; }

protected:
    DeathHeroInfoLayer() = default;

private:
    void close();

    engine::Widget* experiencePanel = nullptr;
    engine::Widget* revivePanel = nullptr;
    engine::Widget* actionPanel = nullptr;
    engine::Button* reviveButton = nullptr;
    engine::Button* recruitButton = nullptr;
    engine::Button* infoButton = nullptr;
    engine::Widget* namePlate = nullptr;
    engine::Sprite* deathImage = nullptr;
    std::shared_ptr<AsyncImagesLoader> imagesLoader;
    int64_t frameCounter = 0;
    bool widgetsReady = false;
    bool closing = false;
};
