#pragma once
// A player's lord skills, own or another's: under the top menu the
// skill-point panel with a tab for each tree (skills, monster skills) and the
// unspent points of the selected one; below it the selected tree. The own
// hero is already held; another player's is fetched ("ghi") under a spinner
// that ends on the answer, a refusal or a time-out. Every hero update seen
// while visible refreshes the panel, the tree and an open learn window.
//
// LordSkillTreeLayer is one tree: the skills of one skill type on a grid,
// joined by lines in the look of their target's state, a tip above and a
// reset button below. On the own tree a tap on a skill opens the learn
// window ("lsp") and the reset button resets the tree ("rsp") with its reset
// item, bought with diamonds without one.
//
// Both are made by create() (null when init fails); the UI manager owns the
// screen once opened, the screen its trees. Every member starts from its
// default, or 0, false or null. GL thread only.

#include <memory>
#include <string>

#include "View/Building/Research/BaseTreeLayer.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "core/Notice.h"

class AsyncImagesLoader;
class LordSkillLayer;

namespace engine {
class Button;
class ColorLayer;
class Sprite;
class Widget;
}  // namespace engine

class LordSkillTreeLayer : public BaseTreeLayer {
public:
    static constexpr const char* kResetLayout = "new/science_new_07_1";
    static constexpr const char* kLearnLayout = "new/science_new_05_1";
    static constexpr float kBottomBorder = 150;
    static constexpr float kColumnWidth = 220;
    static constexpr float kRowHeight = 270;
    static constexpr int kSkillResetItem = 1000050;
    static constexpr int kMonsterResetItem = 1000051;

    static LordSkillTreeLayer* create();
    LordSkillTreeLayer() = default;
    ~LordSkillTreeLayer() override;
    bool init() override;
    void update(float elapsed) override;
    bool isWindowShowing() override;
    bool onClick(engine::Touch* touch) override;

    // The first call builds the tree; later calls refresh levels, states and lines.
    void updateLord(const std::string& userId, int treeType);

    void initComplexLineNodeFromOneToMany(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) override;
    void initComplexLineNodeFromManyToOne(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) override;
    void initComplexLineNodeFromManyToMany(TreeLineInfo line, TreeLineNode* node, TreeItemStatus status) override;
    using BaseTreeLayer::updateTreeItem;
    void updateTreeItem(engine::Widget* widget, TreeItemInfo& info) override;
    TreeItemStatus getTreeItemStatus(int id) override;
    engine::Vec2 getTreeItemPosition(int row, int column) override;

    // The learn window and the reset.
    void initLearnSkillWindow();
    void showLearnSkillWindow(engine::Widget* item);
    void hideLearnSkillWindow();
    void playParticles();
    void onLearnSkillPointUpdated(const engine::Notice& object);
    void onLearnSkillPointFailed(const engine::Notice& object);
    void onSkillDataUpdated(const engine::Notice& object);
    void onItemUpdated(const engine::Notice& object);

    LordSkillLayer* getSkillLayer() const;
    engine::Widget* getLearnWindow() const { return learnWindow; }
    engine::Button* getLearnButton() const { return learnButton; }
    engine::Button* getResetButton() const { return resetButton; }
    engine::Widget* getTipWidget() const { return tipWidget; }
    engine::Widget* getResetWidget() const { return resetWidget; }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    bool isLearningSkill() const { return learnWait.isWaiting(); }
    bool isResettingTree() const { return resetWait.isWaiting(); }
    bool isTreeBuilt() const { return isBuilt; }
    int getTreeType() const { return treeType; }

private:
    void startReset();
    void learn();

    engine::Widget* tipWidget = nullptr;
    engine::Widget* learnWindow = nullptr;
    engine::Button* learnButton = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    bool isBuilt = false;
    engine::Widget* resetWidget = nullptr;
    engine::Button* resetButton = nullptr;
    std::string userId;
    int treeType = 0;
    RequestWait learnWait{RequestWait::Spinner::Centred};
    RequestWait resetWait{RequestWait::Spinner::Halved};
};

class LordSkillLayer : public HeroScreenLayer {
public:
    static constexpr const char* kPanelLayout = "new/science_levelup_02_1";
    // The skill-point panel's height, truncated; the trees' top border reads it.
    static int skillPointPanelHeight;

    static LordSkillLayer* create();
    ~LordSkillLayer() override;
    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;

    // Stores whose trees to show and loads the two sprite sheets once.
    void updateLord(const std::string& user);
    void loadingResourceFinished();
    void onSkillDataUpdated(const engine::Notice& object);
    void showTreeLayer();
    void showSkillTreeLayer();
    void showMonsterTreeLayer();
    void initSkillPointPanel();
    void initSkillTreeLayer();
    void initMonsterTreeLayer();

    LordSkillTreeLayer* getSkillTreeLayer() const { return skillTreeLayer; }
    LordSkillTreeLayer* getMonsterTreeLayer() const { return monsterTreeLayer; }
    LordSkillTreeLayer* getCurrentTreeLayer() const { return treeType == 0 ? skillTreeLayer : monsterTreeLayer; }
    engine::Widget* getSkillPointPanel() const { return skillPointPanel; }
    engine::Widget* getSkillTab() const { return skillTab; }
    engine::Widget* getMonsterTab() const { return monsterTab; }
    engine::Sprite* getRequestingSprite() const { return heroWait.getSpinner(); }
    bool isRequestingHero() const { return heroWait.isWaiting(); }
    int getTreeType() const { return treeType; }

protected:
    LordSkillLayer() = default;

private:
    void showTree(int type);

    LordSkillTreeLayer* skillTreeLayer = nullptr;
    LordSkillTreeLayer* monsterTreeLayer = nullptr;
    engine::Widget* skillPointPanel = nullptr;
    engine::Widget* skillTab = nullptr;
    engine::Widget* monsterTab = nullptr;
    int treeType = 0;
    std::shared_ptr<AsyncImagesLoader> imagesLoader;
};
