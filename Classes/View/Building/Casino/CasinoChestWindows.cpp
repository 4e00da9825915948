/*
 * Draws the two kinds of casino chest, sends the player's picks and claims, and redraws from the
 * casino's record. updateChest has to run first, because it stores the casinoId by which later
 * notices and taps look the record up again. A tap ends in the shared helper pick while the
 * chest's status is 0, or in claim when it is 1. Answers and expiries carry no data into the
 * drawing: they just trigger updateChest, which puts the boxes back to their closed look before
 * filling them, so it can run any number of times.
 */
#include "View/Building/Casino/CasinoChestWindows.h"

#include <algorithm>
#include <new>

#include "2d/ParticleSystem.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Config/Casino/CasinoChest.h"
#include "Config/Casino/CasinoChestContent.h"
#include "Config/Casino/CasinoDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Building/CasinoCommands.h"
#include "View/Building/Casino/CasinoLotteryLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kClosedBox = "icon_gift_29100";
constexpr const char* kParticleFile = "ui/new/casino_select.plist";
// Serves both as the key of the skeleton data in the store and as the name of the movement to
// play.
constexpr const char* kBombName = "casino_ba_3";

// The values are compared with the content's type cast to int, so they must keep the numbers the
// content uses. A kCrossed box shows its reward without the particle that marks a kReward one.
enum SlotKind { kClosed = 0, kReward = 1, kBomb = 2, kCrossed = 3 };

void show(engine::Widget* root, const char* name, bool visible) { game::ui::setVisible(root, name, visible); }

// Both windows redraw on a pick's answer and on the end of its wait.
template <typename Window>
void observeChest(Window* window) {
    // The window's pointer is the key of both observers and is also held raw by the lambdas, so
    // the destructor has to remove them through forget before the window goes away.
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        window, [window](const engine::Notice& object) { window->onCasinoChestChooseUpdate(object); },
        casino_command::CHEST_CHOOSE.notification);
    center.addObserver(
        window, [window](const engine::Notice& object) { window->onCasinoChestChooseExpire(object); },
        casino_command::CHEST_CHOOSE_EXPIRE);
}

// Takes the same pointer that observeChest registered. The check comes first because a window can
// be destroyed after the notification centre, and getInstance must not be called then.
void forget(void* window) {
    if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().removeAllObservers(window);
}

// The pick of the content at index on the box, when it is closed and no pick waits.
void pick(engine::Widget* box, int casinoId, const CasinoChest& chest, std::size_t index) {
    // The index is zero-based and plays two parts: the place in the contents and the number sent
    // with the pick. An index past the end, a null content or a box already opened sends nothing.
    // The lambda copies casinoId and index and so does not depend on the chest reference outliving
    // this call.
    const CasinoChest::Contents& contents = chest.getContents();
    if (index >= contents.size() || contents[index] == nullptr || static_cast<int>(contents[index]->getType()) != kClosed) return;
    if (RequestingSprite::hasRequestingSprite(box)) return;
    // A refusal ends the wait as its time-out does: the window redraws.
    RequestingSprite::addRequestingSprite(
        box, casino_command::CHEST_CHOOSE.notification, "", LOGIC_ERROR_MESSAGE, casino_command::CHEST_CHOOSE_EXPIRE,
        casino_command::CHEST_CHOOSE_EXPIRE, nullptr,
        [casinoId, index] { BuildingManager::getInstance()->doChooseCasinoChest(casinoId, static_cast<int>(index)); });
}

// The open lottery screen of the casino; null when none shows it.
CasinoLotteryLayer* lotteryOf(int casinoId) {
    // The result is a raw pointer looked up afresh through the scene's children, so use it at once
    // and don't keep it. A lottery screen open for another casino counts as none, which keeps a
    // claim from being sent for the wrong casinoId.
    MainScene* scene = UIManager::getInstance() != nullptr ? mainScene() : nullptr;
    auto* lottery = scene != nullptr ? dynamic_cast<CasinoLotteryLayer*>(scene->getChildByTag(screen_tag::kCasinoLotteryLayer))
                                     : nullptr;
    return lottery != nullptr && lottery->getCasinoId() == casinoId ? lottery : nullptr;
}

// Shared by both windows; true lets the window close and false keeps it open. A chest that has
// gone closes the window. A status other than 1 or a tap beside the button returns false, so a
// chest that is done but not at status 1 sends no claim.
bool claim(engine::Widget* root, const char* buttonName, int casinoId, engine::Touch* touch) {
    const std::shared_ptr<CasinoDesc> casino = CasinoDesc::getCasinoDesc(casinoId);
    const std::shared_ptr<CasinoChest> chest = casino != nullptr ? casino->getCasinoChest() : nullptr;
    if (chest == nullptr) return true;
    if (chest->getStatus() != 1 || !ui_child_button_is_clicked(root, buttonName, touch)) return false;
    engine::Widget* button = ui_get_child_widget(root, buttonName);
    if (button == nullptr || RequestingSprite::hasRequestingSprite(button)) return true;
    // The window closes on the tap, taking a spinner of its own with it: the
    // lottery screen that shows this chest holds the wait instead, and the
    // window stays while another request of that screen waits.
    if (CasinoLotteryLayer* lottery = lotteryOf(casinoId)) return lottery->claimChest();
    // Reached when no lottery screen shows this casino, so the button itself carries the wait.
    const int id = casinoId;
    RequestingSprite::addRequestingSprite(button, casino_command::CHEST_REWARD.notification, notice::kUiCloseAllWindow,
                                          "", "", "", nullptr,
                                          [id] { BuildingManager::getInstance()->doClaimCasinoChestReward(id); });
    return true;
}

// Places a particle exactly over the named widget. It goes to the anchor's parent, not to the
// slot, because the copied position is in that parent's coordinates. kParticleTag is what lets
// removeTagged find it on the next redraw; without it particles would pile up.
void addParticle(engine::Widget* slot, const char* anchorName, float scale) {
    engine::Widget* anchor = ui_get_child_widget(slot, anchorName);
    if (anchor == nullptr || anchor->getParent() == nullptr) return;
    engine::ParticleSystem* particle = engine::ParticleSystem::create(kParticleFile);
    if (particle == nullptr) return;
    particle->setAnchorPoint(anchor->getAnchorPoint());
    particle->setPosition(anchor->getPosition());
    particle->setLocalZOrder(anchor->getLocalZOrder());
    particle->setScale(scale);
    particle->setVisible(true);
    particle->setTag(CasinoAdvanceChestWindow::kParticleTag);
    anchor->getParent()->addChild(particle);
    particle->resetSystem();
}

// Looks in the anchor's parent because addParticle and initBombAnimation attach their nodes there.
// The anchor name must therefore be the one used when adding: Image_line or Image_boom in the
// advanced chest, Image_b in the basic one.
void removeTagged(engine::Widget* slot, const char* anchorName, int tag) {
    engine::Widget* anchor = ui_get_child_widget(slot, anchorName);
    if (anchor != nullptr && anchor->getParent() != nullptr) anchor->getParent()->removeChildByTag(tag);
}

}  // namespace

std::string casino_reward::amountText(const RewardContent::RewardInfo& line) {
    long long amount = line.count;
    // For type 1 the id names an item, and the item may stand for a bundle. With view type 16,
    // para2 500 and count 3 the amount is 1500; with view type 5 it stays 3. A missing desc gives
    // view 0 and a missing config fails the test, so both fall back to the plain count.
    if (line.type == 1) {
        const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(line.id);
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(line.id);
        const int view = desc != nullptr ? static_cast<int>(desc->getViewType()) : 0;
        if (config != nullptr && config->getPara2() > 0 && (view == 16 || view == 17)) {
            // The cast comes before the multiplication so that it is done in 64 bits: 50000 x
            // 50000 is 2500000000, too much for a 32-bit int.
            amount = static_cast<long long>(config->getPara2()) * line.count;
        }
    }
    return toThousandSeparatorString(amount) + "x";
}

// ---- The advanced chest.

CasinoAdvanceChestWindow* CasinoAdvanceChestWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) CasinoAdvanceChestWindow());
}

CasinoAdvanceChestWindow::~CasinoAdvanceChestWindow() {
    // The observers go first, since their lambdas would otherwise call into a window that is being
    // torn down. The slots vector holds plain pointers, so emptying it deletes no widget.
    forget(this);
    std::vector<engine::Widget*>().swap(slots);
}

bool CasinoAdvanceChestWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    // The 150 matches the height at which the lottery screen places this window. With a visible
    // height of 960 and a menu of 100 the window is 710 high and reaches from 150 to 860, just
    // below the menu.
    setContentSize(engine::Size(visible.width, visible.height - getUIResourceMenuHeight() - 150));
    const float height = getContentSize().height;
    topPanel = game::ui::createWidget(this, "casino_main_6_1", engine::Vec2(0, 0));
    // The panel's y is its lower edge here, so a 90 high panel in a 710 high window sits at 620.
    // The boxes are not made yet, because their number depends on the casino's model, which is
    // known from updateChest on.
    if (topPanel != nullptr) topPanel->setPosition(engine::Vec2(0, height - topPanel->getContentSize().height));
    bottomPanel = game::ui::createWidget(this, "casino_main_5_1", engine::Vec2(0, 0));
    observeChest(this);
    return true;
}

void CasinoAdvanceChestWindow::onCasinoChestChooseUpdate(const engine::Notice& /*object*/) {
    // The notice's content is ignored and the record is fetched again, so the record has to be up
    // to date before the notice is posted. A casino that is gone leaves the window as it was.
    if (std::shared_ptr<CasinoDesc> casino = CasinoDesc::getCasinoDesc(casinoId)) updateChest(casino);
}

void CasinoAdvanceChestWindow::onCasinoChestChooseExpire(const engine::Notice& object) {
    // Redrawing from the unchanged record closes the wait visually and also clears chosenIndex.
    onCasinoChestChooseUpdate(object);
}

void CasinoAdvanceChestWindow::initWindows(const std::shared_ptr<CasinoDesc>& casino) {
    // Builds the grid once; later calls from updateChest return here. The number of boxes and the
    // columns thus stay those of the model seen first.
    if (!slots.empty() || casino == nullptr) return;
    const float windowHeight = getContentSize().height;
    const float topHeight = topPanel != nullptr ? topPanel->getContentSize().height : 0;
    const float bottomHeight = bottomPanel != nullptr ? bottomPanel->getContentSize().height : 0;
    const float freeHeight = windowHeight - topHeight - bottomHeight;
    const bool small = casino->getModel() == 1;
    const int count = small ? 25 : 50;
    engine::Size cell;
    for (int i = 0; i < count; ++i) {
        engine::Widget* slot = game::ui::createWidget(this, "casino_main_7_1", engine::Vec2(0, 0));
        // The loop stops at the first failure, so slots has no null entries and no gaps. The code
        // below and in updateChest copes with a shorter vector.
        if (slot == nullptr) break;
        cell = slot->getContentSize();
        slots.push_back(slot);
    }
    const float baseScale = small ? 1.0f : 0.5f;
    const float gridHeight = cell.height * baseScale * 5;
    // Shrinks the grid when its five rows don't fit between the panels. With cells 120 high at
    // base scale 1 the grid needs 600; if 500 is free the scale becomes 500 / 600, about 0.83. At
    // base scale 0.5 it needs 300 and stays unchanged. The test for a height above 0 avoids a
    // division by zero when no box was made.
    const float scale = gridHeight > freeHeight && gridHeight > 0 ? baseScale * freeHeight / gridHeight : baseScale;
    const int columns = small ? 5 : 10;
    const float gap = small ? 22.5f : 10.0f;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Row by row from the top left, which gives slot i the place of content i: with 10
            // columns, row 2 and column 3 is index 23.
            const std::size_t index = static_cast<std::size_t>(r * columns + c);
            if (index >= slots.size()) continue;
            engine::Widget* slot = slots[index];
            slot->setScale(scale);
            slot->setAnchorPoint(engine::Vec2(0, 0));
            // The anchor is the lower left corner, hence r + 1 to put the top row directly under
            // the top panel. The gap applies to columns alone: a cell 100 wide at scale 1 with gap
            // 22.5 puts column 2 at 245 + 25 = 270.
            slot->setPosition(engine::Vec2((cell.width * scale + gap) * static_cast<float>(c) + 25,
                                           windowHeight - topHeight - cell.height * scale * static_cast<float>(r + 1)));
        }
    }
}

// Redraws the whole window from the record and is the entry point for the first drawing too. The
// steps depend on their order: casinoId for later taps, then the boxes, then the reset, then the
// contents.
void CasinoAdvanceChestWindow::updateChest(const std::shared_ptr<CasinoDesc>& casino) {
    if (casino == nullptr) return;
    casinoId = casino->getId();
    const std::shared_ptr<CasinoChest> chest = casino->getCasinoChest();
    if (chest == nullptr) return;
    game::ui::setMultiLineText(topPanel, "Label_text", "205503", false, false);
    const bool done = chest->getStatus() != 0;
    if (done) {
        game::ui::setButtonText(bottomPanel, "Button_button", "B100058");
        show(bottomPanel, "Label_text", false);
    } else {
        show(bottomPanel, "Button_button", false);
        show(bottomPanel, "Label_text", true);
        game::ui::setMultiLineText(bottomPanel, "Label_text", "205504", false, false);
    }
    initWindows(casino);
    // Puts each box back to closed and takes off earlier particles and bomb animations. Without
    // this a second redraw would add another particle to a box that already has one.
    for (engine::Widget* slot : slots) {
        show(slot, "Panel_n", false);
        show(slot, "Image_box", true);
        game::ui::setImage(slot, "Image_box", kClosedBox);
        show(slot, "Image_boom", false);
        removeTagged(slot, "Image_line", kParticleTag);
        removeTagged(slot, "Image_boom", kBombTag);
    }
    std::size_t i = 0;
    for (const std::shared_ptr<CasinoChestContent>& content : chest->getContents()) {
        // Contents beyond the boxes made are not drawn. A null content still advances i below, so
        // later contents keep their own box.
        if (i >= slots.size()) break;
        engine::Widget* slot = slots[i];
        if (content != nullptr) {
            switch (static_cast<int>(content->getType())) {
                case kBomb:
                    show(slot, "Panel_n", false);
                    show(slot, "Image_box", false);
                    show(slot, "Image_boom", true);
                    // The explosion plays for the box just tapped; bombs in other boxes get the
                    // still image.
                    if (static_cast<int>(i) == chosenIndex) initBombAnimation(slot);
                    break;
                case kCrossed:
                    show(slot, "Image_x", true);
                    showReward(slot, content->getRewardContent());
                    break;
                case kReward:
                    show(slot, "Image_x", false);
                    showReward(slot, content->getRewardContent());
                    initParticle(slot);
                    break;
                default: break;
            }
        }
        ++i;
    }
    // Forgetting the pick keeps the next redraw from playing the same explosion again.
    chosenIndex = -1;
}

void CasinoAdvanceChestWindow::showReward(engine::Widget* slot, const std::shared_ptr<RewardContent>& reward) {
    if (slot == nullptr || reward == nullptr) return;
    show(slot, "Panel_n", true);
    // Hides what belongs to a closed or bombed box before the reward is filled in, so a reward
    // without lines still shows an opened box.
    for (const char* name : {"Image_line", "Image_lv", "Image_box", "Image_boom"}) show(slot, name, false);
    show(slot, "Image_bg", true);
    // Order 100 lifts these above siblings of a lower order, such as a particle, which takes over
    // the order of Image_line.
    for (const char* name : {"Image_bg", "Image_lv", "Image_icon", "Label_text", "Image_x"}) {
        if (engine::Widget* widget = ui_get_child_widget(slot, name)) widget->setLocalZOrder(100);
    }
    const std::vector<RewardContent::RewardInfo> lines = reward->getRewardInfos();
    if (lines.empty()) return;
    // A box has room for one line, so the first one stands for the whole reward.
    const RewardContent::RewardInfo& line = lines.front();
    game::ui::setImage(slot, "Image_icon", line.icon);
    if (line.type == 4 || line.type == 2) {
        game::ui::setImage(slot, "Image_lv", ResourceController::getQualityBackground(line.quality));
    }
    game::ui::setRawText(slot, "Label_text", casino_reward::amountText(line));
}

void CasinoAdvanceChestWindow::initParticle(engine::Widget* slot) { addParticle(slot, "Image_line", 1.6f); }

// Adds the skeleton beside Image_boom, at the same place, and leaves the still image visible
// beneath it. A failed load or creation returns early, and the still image alone then marks the
// bomb.
void CasinoAdvanceChestWindow::initBombAnimation(engine::Widget* slot) {
    engine::Widget* boom = ui_get_child_widget(slot, "Image_boom");
    if (boom == nullptr || boom->getParent() == nullptr) return;
    engine::SkeletonStore& store = engine::SkeletonStore::getInstance();
    store.addFiles(kBombName, "ui/new/casino_ba_30.png", "ui/new/casino_ba_30.plist", "ui/new/casino_ba_3.csb");
    // The files are registered just above; data that is still absent means there is nothing to
    // create from.
    if (!store.hasData(kBombName)) return;
    engine::SkeletonNode* bomb = engine::SkeletonNode::create(kBombName);
    if (bomb == nullptr) return;
    bomb->setAnchorPoint(boom->getAnchorPoint());
    bomb->setPosition(boom->getPosition());
    bomb->setScale(1.0f);
    // 1001 as the order puts the explosion above the widgets that showReward raises to 100; as the
    // tag it is what updateChest removes on the next redraw.
    bomb->setLocalZOrder(kBombTag);
    bomb->setTag(kBombTag);
    bomb->setVisible(true);
    if (bomb->getAnimator() != nullptr) bomb->getAnimator()->play(kBombName);
    boom->getParent()->addChild(bomb);
}

// Returns true for a tap on a box, opened ones included, while a pick waits, and when the chest is
// gone. It returns false once the chest is done or when the tap misses the boxes.
bool CasinoAdvanceChestWindow::onClickAndStay(engine::Touch* touch) {
    const std::shared_ptr<CasinoDesc> casino = CasinoDesc::getCasinoDesc(casinoId);
    const std::shared_ptr<CasinoChest> chest = casino != nullptr ? casino->getCasinoChest() : nullptr;
    if (chest == nullptr) return true;
    if (chest->getStatus() != 0) return false;
    // The whole grid is checked before any box reacts, since a wait on one box must block picks on
    // the others.
    for (engine::Widget* slot : slots) {
        if (RequestingSprite::hasRequestingSprite(slot)) return true;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!ui_is_clicked(slots[i], touch)) continue;
        const CasinoChest::Contents& contents = chest->getContents();
        if (i < contents.size() && contents[i] != nullptr && static_cast<int>(contents[i]->getType()) == kClosed) {
            // Set before the request goes out, because the redraw on its answer reads it. The test
            // for a closed box above repeats the one in pick so that a tap on an opened box leaves
            // chosenIndex alone.
            chosenIndex = static_cast<int>(i);
            pick(slots[i], casinoId, *chest, i);
        }
        return true;
    }
    return false;
}

bool CasinoAdvanceChestWindow::onClickAndClose(engine::Touch* touch) {
    return claim(bottomPanel, "Button_button", casinoId, touch);
}

// ---- The basic chest.

CasinoBasicChestWindow* CasinoBasicChestWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) CasinoBasicChestWindow());
}

CasinoBasicChestWindow::~CasinoBasicChestWindow() { forget(this); }

bool CasinoBasicChestWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    root = game::ui::createWidget(this, "casino_main_2_1", engine::Vec2(0, 0));
    // The window takes the size of its layout. If the layout fails to load, root stays null and
    // updateChest draws nothing.
    if (root != nullptr) setContentSize(root->getContentSize());
    observeChest(this);
    return true;
}

void CasinoBasicChestWindow::onCasinoChestChooseUpdate(const engine::Notice& /*object*/) {
    if (std::shared_ptr<CasinoDesc> casino = CasinoDesc::getCasinoDesc(casinoId)) updateChest(casino);
}

void CasinoBasicChestWindow::onCasinoChestChooseExpire(const engine::Notice& object) {
    onCasinoChestChooseUpdate(object);
}

void CasinoBasicChestWindow::updateChest(const std::shared_ptr<CasinoDesc>& casino) {
    if (casino == nullptr) return;
    casinoId = casino->getId();
    const std::shared_ptr<CasinoChest> chest = casino->getCasinoChest();
    if (chest == nullptr || root == nullptr) return;
    const bool done = chest->getStatus() != 0;
    game::ui::setText(root, "Label_top", done ? "205501" : "205500");
    if (done) {
        game::ui::setButtonText(root, "Button_ok", "B100058");
    } else {
        show(root, "Button_ok", false);
    }
    game::ui::setMultiLineText(root, "Label_bg1", "205502", false, false);
    // Resets the boxes Panel_11 to Panel_13, found by name on each redraw instead of being kept.
    // As in the advanced chest, old particles must go before new ones are added.
    for (int n = 1; n <= 3; ++n) {
        engine::Widget* slot = ui_get_child_widget(root, "Panel_1" + std::to_string(n));
        if (slot == nullptr) continue;
        show(slot, "Image_b", false);
        show(slot, "Image_k", true);
        show(slot, "Image_box", true);
        show(slot, "Image_gold", false);
        show(slot, "Label_number", false);
        game::ui::setImage(slot, "Image_box", kClosedBox);
        removeTagged(slot, "Image_b", CasinoAdvanceChestWindow::kParticleTag);
    }
    int n = 0;
    for (const std::shared_ptr<CasinoChestContent>& content : chest->getContents()) {
        // Counts before the null test so that content 0 belongs to Panel_11, content 1 to Panel_12
        // and so on, even after a null entry. A content without a panel is skipped.
        ++n;
        engine::Widget* slot = ui_get_child_widget(root, "Panel_1" + std::to_string(n));
        if (slot == nullptr || content == nullptr) continue;
        // Types other than kReward and kCrossed keep the closed look from the reset above.
        if (static_cast<int>(content->getType()) == kReward) {
            showReward(slot, content->getRewardContent());
            initParticle(slot);
        } else if (static_cast<int>(content->getType()) == kCrossed) {
            showReward(slot, content->getRewardContent());
        }
    }
}

void CasinoBasicChestWindow::showReward(engine::Widget* slot, const std::shared_ptr<RewardContent>& reward) {
    if (slot == nullptr || reward == nullptr) return;
    show(slot, "Image_k", true);
    show(slot, "Image_gold", true);
    show(slot, "Label_number", true);
    show(slot, "Image_box", false);
    // Raised for the same reason as in the advanced chest: the particle takes the order of Image_b
    // and should not cover the reward.
    for (const char* name : {"Image_k", "Image_box", "Image_gold", "Label_number"}) {
        if (engine::Widget* widget = ui_get_child_widget(slot, name)) widget->setLocalZOrder(100);
    }
    const std::vector<RewardContent::RewardInfo> lines = reward->getRewardInfos();
    if (lines.empty()) return;
    game::ui::setImage(slot, "Image_gold", lines.front().icon);
    game::ui::setRawText(slot, "Label_number", casino_reward::amountText(lines.front()));
}

void CasinoBasicChestWindow::initParticle(engine::Widget* slot) { addParticle(slot, "Image_b", 2.0f); }

bool CasinoBasicChestWindow::onClickAndStay(engine::Touch* touch) {
    const std::shared_ptr<CasinoDesc> casino = CasinoDesc::getCasinoDesc(casinoId);
    const std::shared_ptr<CasinoChest> chest = casino != nullptr ? casino->getCasinoChest() : nullptr;
    if (chest == nullptr) return true;
    if (chest->getStatus() != 0) return false;
    std::vector<engine::Widget*> boxes;
    // Missing panels stay in the vector as null, because the position is also the content's index:
    // dropping Panel_12 would make a tap on Panel_13 send 1 instead of 2.
    for (int n = 1; n <= 3; ++n) boxes.push_back(ui_get_child_widget(root, "Panel_1" + std::to_string(n)));
    for (engine::Widget* box : boxes) {
        if (box != nullptr && RequestingSprite::hasRequestingSprite(box)) return true;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i] == nullptr || !ui_is_clicked(boxes[i], touch)) continue;
        // pick itself ignores an opened box, but the tap still counts as handled.
        pick(boxes[i], casinoId, *chest, i);
        return true;
    }
    return false;
}

bool CasinoBasicChestWindow::onClickAndClose(engine::Touch* touch) { return claim(root, "Button_ok", casinoId, touch); }
