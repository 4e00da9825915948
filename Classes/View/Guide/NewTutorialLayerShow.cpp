// The overlay's visible side (dialogue, camera, cartoon, waiting, dimming,
// tip, arrow), its highlight of a step's target and the taps it takes.

#include <cstdio>
#include <string>
#include <vector>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Config/Quest/QuestDetail.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Data/GlobalData.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/Main/VillageLayer.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/ShaderNodeMasking.h"
#include "View/ShaderNodeRectHole.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/WorldMapLayer.h"
#include "2d/Delay.h"
#include "2d/FadeIn.h"
#include "2d/MoveTo.h"
#include "2d/NineSliceSprite.h"
#include "2d/Parallel.h"
#include "2d/ParticleSystem.h"
#include "2d/Sequence.h"
#include "2d/SkeletonNode.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// The button the main scene points the step at; false when it points at none
// or leaves a field unset (-1).
bool pointedButton(MainScene& scene, engine::Vec2* pos, engine::Size* size, int32_t* align) {
    *pos = engine::Vec2(-1, -1);
    *size = engine::Size(-1, -1);
    return scene.getChildUIButtonInfo(pos, size, align) && pos->x != -1 && pos->y != -1 && size->width != -1 &&
           size->height != -1;
}

// Higher values draw on top. The dimming lies lowest, then the hole, the edge particles and the
// frame around the target. The two boxes share one level above all of these, and the arrow sits
// one step above the boxes so that a dialogue or tip does not cover it.
constexpr int kMaskZ = 1;
constexpr int kHoleZ = 30;
constexpr int kParticleZ = 31;
constexpr int kFrameZ = 32;
constexpr int kBoxZ = 500;
constexpr int kArrowZ = 501;
constexpr float kMaskingFactor = 0.6f;
constexpr float kEntranceDelay = 0.2f;
constexpr const char* kSideParticle = "ui/new/particle_guide_fire_001_1.plist";
constexpr const char* kEdgeParticle = "ui/new/particle_guide_fire_002_1.plist";

// The values are compared with the step's getTypeArea() in showLimit, so the numbers must keep
// matching the configuration. highlightTarget takes the same values to choose its coordinate
// rules.
enum LimitKind { kUILimit = 0, kCityLimit = 1, kWorldLimit = 2, kViewAreaLimit = 3 };

// These overloads give both shader nodes the common base type, so that they can stand beside the
// widgets in the braced lists of resetStatus. A null pointer stays null through the conversion.
engine::Node* asNode(ShaderNodeMasking* node) { return node; }
engine::Node* asNode(ShaderNodeRectHole* node) { return node; }

// Writes a step id on a node as its data index. Null is accepted because initOverlayNodes leaves a
// member null when its node cannot be created; hide accepts it for the same reason.
void stamp(engine::Node* node, int id) {
    if (node != nullptr) node->setDataIndex(id);
}
void hide(engine::Node* node) {
    if (node != nullptr) node->setVisible(false);
}

// Builds the frame from the whole texture as a nine-slice sprite, so showRectParticle can resize
// it to a target of another shape without stretching its corners. When the image or the sprite
// cannot be made, it falls back to an empty nine-slice sprite.
engine::NineSliceSprite* createFrameSprite() {
    engine::Texture* texture = engine::TextureCache::getInstance().addImage(NewTutorialLayer::kFrameImage);
    if (texture != nullptr) {
        const engine::Size size = texture->getContentSize();
        engine::SpriteFrame* frame =
            engine::SpriteFrame::create(NewTutorialLayer::kFrameImage, engine::Rect(0, 0, size.width, size.height));
        if (engine::NineSliceSprite* sprite = engine::NineSliceSprite::createWithSpriteFrame(frame)) return sprite;
    }
    return engine::NineSliceSprite::create();
}

// A box of the layout read into the slot at the origin with the anchor, at
// the boxes' z-order, hidden and taking no touch; false when it is not read.
bool addHiddenBox(engine::Node* parent, engine::Widget*& slot, const char* layout, const engine::Vec2& anchor) {
    addWidget(parent, slot, layout, engine::Vec2(0, 0));
    // The slot is a reference to the layer's own member, so a failed read leaves that member null,
    // and showDialogue and showTip test for this before they use it.
    if (slot == nullptr) return false;
    slot->setAnchorPoint(anchor);
    slot->setPosition(engine::Vec2(0, 0));
    slot->setLocalZOrder(kBoxZ);
    slot->setEnabled(false);
    slot->setTouchEnabled(false);
    slot->setVisible(false);
    return true;
}

}  // namespace

// Creates the nodes once and leaves them all hidden; the show methods later place and reveal them.
// Each creation is checked on its own, so one failure does not stop the rest, and code using these
// members has to allow for null. The edge particles are not made here but at the first highlight,
// by showRectParticle.
void NewTutorialLayer::initOverlayNodes() {
    const engine::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    if ((maskNode = ShaderNodeMasking::create()) != nullptr) {
        maskNode->setPosition(centre);
        // This is only a starting value: showShade sets the step's own factor before it makes the
        // mask visible.
        maskNode->setMaskingFactor(kMaskingFactor);
        maskNode->setVisible(false);
        addChild(maskNode, kMaskZ);
    }
    if ((holeNode = ShaderNodeRectHole::create()) != nullptr) {
        holeNode->setPosition(centre);
        holeNode->setVisible(false);
        addChild(holeNode, kHoleZ);
    }
    if ((frameSprite = createFrameSprite()) != nullptr) {
        frameSprite->setPosition(centre);
        frameSprite->setVisible(false);
        addChild(frameSprite, kFrameZ);
    }
    if (addHiddenBox(this, dialogueWidget, "new/guide_001_1", engine::Vec2(0, 0))) {
        GlobalData* settings = GlobalData::getInstance();
        // The setting is read once, while the box is built, so a later change does not alter a box
        // that already exists. Only the other branch reveals and titles the yes button.
        if (settings != nullptr && settings->booleanFromKey("tutorial_dialogue_zombies")) {
            game::ui::setImage(dialogueWidget, "Image_vns", "guide_new_05");
        } else {
            game::ui::setImage(dialogueWidget, "Image_vns", "lord_corvane");
            if (engine::Button* yes = ui_get_child_button(dialogueWidget, "Button_yes")) {
                yes->setVisible(true);
                const std::string title = LanguageConfig::getInstance()->getString("B100160");
                if (yes->getTitleText() != title) yes->setTitleText(title);
            }
        }
    }
    addHiddenBox(this, tipWidget, "new/guide_002_1", engine::Vec2(0.5f, 0.5f));
    if ((arrowArmature = engine::SkeletonNode::create(kArrowName)) != nullptr) {
        arrowArmature->setAnchorPoint(engine::Vec2(0, 0));
        arrowArmature->setPosition(engine::Vec2(0, 0));
        arrowArmature->setVisible(false);
        addChild(arrowArmature, kArrowZ);
    }
}

// Brings the overlay back to its idle state: timers at zero, flags cleared, nodes hidden. The
// nodes are stamped with the id that is current at the time of the call, so the step must be
// chosen before this runs. lastDialogueClick is left alone, which makes the minimum gap between
// dialogue taps hold across a change of step.
void NewTutorialLayer::resetStatus() {
    lagTime = lagLeft = dialogueElapsed = cameraElapsed = cameraTime = 0;
    cartoonRunning = cameraRunning = dialogueShowing = limitShowing = waiting = false;
    const int id = currentId();
    for (engine::Node* node : {static_cast<engine::Node*>(dialogueWidget), static_cast<engine::Node*>(tipWidget),
                               static_cast<engine::Node*>(arrowArmature), asNode(holeNode), asNode(maskNode)}) {
        stamp(node, id);
    }
    for (engine::Node* node : {asNode(maskNode), static_cast<engine::Node*>(dialogueWidget),
                               static_cast<engine::Node*>(tipWidget), static_cast<engine::Node*>(arrowArmature),
                               asNode(holeNode), static_cast<engine::Node*>(frameSprite)}) {
        hide(node);
    }
    // The list holds no null entries, since initRectParticle skips failed ones. Emission is
    // stopped here and started again by resetSystem in showRectParticle.
    for (engine::ParticleSystem* particles : edgeParticles) {
        particles->stopSystem();
        particles->setVisible(false);
        particles->setPosition(engine::Vec2(0, 0));
    }
}

// ---- Cartoon and camera.

void NewTutorialLayer::showCartoon() {
    // The flag keeps a repeated call from posting the cartoon a second time; resetStatus clears
    // it. A step that names no cartoon leaves the flag unset.
    if (cartoonRunning || !currentStep) return;
    const std::vector<std::string> names = getStringVectorFromRegex(currentStep->getCartoon());
    if (names.empty()) return;
    cartoonRunning = true;
    // The map is a local passed by address, so an observer has to take its values during the
    // notification and must not keep the pointer. Only the first cartoon name is sent.
    engine::ValueMap arguments{{"cartoon", engine::Value(names.front())}};
    engine::NotificationCenter::getInstance().postNotification(notice::kGuideCartoonPlay, &arguments);
}

// Turns the step's camera text into one notification. The first camera number picks the kind of
// target and the rest are its arguments, while the move text gives time and scale. For example,
// camera values 0, 300, 200 with move values 0.5, 1.2 post x 300, y 200, time 0.5 and scale 1.2.
// The layer moves nothing itself; it only measures the time in updateCamera.
void NewTutorialLayer::showCamera() {
    if (!currentStep) return;
    cameraRunning = true;
    const std::vector<int> camera = getIntVectorFromRegex(currentStep->getCamera());
    if (camera.empty()) return;
    const std::vector<float> move = getFloatVectorFromRegex(currentStep->getMove());
    if (move.size() < 2) return;
    cameraTime = move[0];
    engine::ValueMap arguments{{"time", engine::Value(move[0])}, {"scale", engine::Value(move[1])}};
    const char* name = nullptr;
    // Each kind checks that its own arguments are there before it reads them. With too few
    // numbers, or an unknown kind, name stays null and nothing is posted.
    switch (camera[0]) {
        case 0:
            if (camera.size() >= 3) {
                arguments["x"] = camera[1];
                arguments["y"] = camera[2];
                name = notice::kGuideCameraPosition;
            }
            break;
        case 1:
        case 2:
            if (camera.size() >= 2) {
                arguments["id"] = camera[1];
                name = camera[0] == 1 ? notice::kGuideCameraBuildingPosition : notice::kGuideCameraBuilding;
            }
            break;
        case 3:
            if (camera.size() >= 2) {
                arguments["type"] = camera[1];
                name = "guide_camera_world_resource";
            }
            break;
        default:
            break;
    }
    if (name != nullptr) engine::NotificationCenter::getInstance().postNotification(name, &arguments);
    // A move without duration must not count as running, because onClick and onGuideClick treat
    // taps differently while cameraRunning is set.
    if (cameraTime <= 0) cameraRunning = false;
}

void NewTutorialLayer::updateCamera(float dt) {
    if (!cameraRunning || !currentStep || !currentStep->isCamera()) return;
    cameraElapsed += dt;
    // The elapsed time is the sum of the frame times, so the step ends on the first frame that
    // reaches cameraTime. With a time of 0.5 and frames of 0.2, that is the third frame, at 0.6.
    if (cameraElapsed < cameraTime) return;
    // Those parts finish the step themselves.
    if (currentStep->isDialogue() || currentStep->isLimit() || currentStep->isLag()) return;
    // The flag is cleared before the step is finished, so that a later update does not finish it
    // again and a camera move begun by a following step is not cancelled here.
    cameraRunning = false;
    finishGuideStep(currentStep->getId());
}

// ---- Dialogue, waiting, dimming, tip.

void NewTutorialLayer::showDialogue() {
    if (!currentStep || dialogueWidget == nullptr) return;
    dialogueShowing = true;
    dialogueWidget->setVisible(true);
    stamp(dialogueWidget, currentStep->getId());
    const std::vector<float> xy = getFloatVectorFromRegex(currentStep->getPlotXY());
    if (xy.size() < 4) return;
    dialogueWidget->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Index 1 is an offset from the horizontal centre, index 3 a share of the height and index 2
    // an offset added to it; index 0 is not used here. On a visible area of 960 by 640, the values
    // 0, 20, -30, 0.5 give x = 480 + 20 = 500 and y = 320 - 30 = 290.
    dialogueWidget->setPosition(engine::Vec2(static_cast<float>(double(visibleSize.width) / 2 + xy[1]),
                                             static_cast<float>(double(visibleSize.height) * xy[3] + xy[2])));
    if (engine::Text* text = ui_get_child_text(dialogueWidget, "Label_1")) {
        text->setVisible(true);
        game::ui::setTextIfDiffers(text, LanguageConfig::getInstance()->getString(currentStep->getPlotContent()));
    }
    struct Entrance {
        const char* name;
        float direction;
        float duration;
    };
    // A direction of -1 starts the child one of its own widths to the left of its place, and 1 the
    // same distance to the right. A label 300 wide that belongs at x 50 starts at 350 and arrives
    // after 0.2 + 0.4 = 0.6 seconds.
    for (const Entrance& entrance : {Entrance{"Image_vns", -1, 0.2f}, Entrance{"Panel_bg", 1, 0.4f},
                                     Entrance{"Label_1", 1, 0.4f}}) {
        engine::Widget* child = ui_get_child_widget(dialogueWidget, entrance.name);
        if (child == nullptr) continue;
        // Lets the fade reach the child's own children too, so that a panel fades as a whole.
        child->setCascadeOpacityEnabled(true);
        const engine::Vec2 place = child->getPosition();
        // Actions from an earlier entrance are stopped first; otherwise two moves would both be
        // setting the position.
        child->stopAllActions();
        child->setPosition(
            engine::Vec2(place.x + entrance.direction * child->getContentSize().width, place.y));
        child->runAction(engine::Sequence::create(
            engine::Delay::create(kEntranceDelay),
            engine::Parallel::create(engine::FadeIn::create(entrance.duration),
                                     engine::MoveTo::create(entrance.duration, place))));
    }
    dialogueWidget->setVisible(true);
}

void NewTutorialLayer::updateDialogue(float dt) { dialogueElapsed += dt; }

void NewTutorialLayer::showWaiting() {
    if (!currentStep) return;
    waiting = true;
    lagTime = lagLeft = static_cast<float>(currentStep->getLag());
}

void NewTutorialLayer::updateWaiting(float dt) {
    if (!waiting || lagTime <= 0 || !currentStep) return;
    lagLeft -= dt;
    if (lagLeft > 0) return;
    // Cleared before finishing, so that a wait started by a following step is not wiped out on
    // return.
    waiting = false;
    finishGuideStep(currentStep->getId());
}

// Dims the whole screen for shaded steps that have no target. The mask is hidden first, so one
// left from before does not linger when the step wants none. Steps with a target are left to
// showRectHole, which does its own dimming around the opening.
void NewTutorialLayer::showShade() {
    hide(maskNode);
    if (!currentStep || maskNode == nullptr || !currentStep->isShade() || currentStep->isLimit()) return;
    maskNode->setMaskingFactor(currentStep->getShade());
    maskNode->setVisible(true);
    stamp(maskNode, currentStep->getId());
}

void NewTutorialLayer::showTip() {
    if (!currentStep || tipWidget == nullptr) return;
    tipWidget->setVisible(true);
    stamp(tipWidget, currentStep->getId());
    // The text is set before the layout is checked, so a tip without usable coordinates still
    // shows its own words at the place it had.
    if (engine::Text* text = ui_get_child_text(tipWidget, "Label_3")) {
        text->setVisible(true);
        game::ui::setTextIfDiffers(text, LanguageConfig::getInstance()->getString(currentStep->getTipsContent()));
    }
    const std::vector<float> xy = getFloatVectorFromRegex(currentStep->getTipsXY());
    if (xy.size() < 3) return;
    tipWidget->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The layout differs from the dialogue's: index 0 is the x offset from the centre, index 1 the
    // y offset and index 2 the share of the height. On 960 by 640, the values 10, -20, 0.25 give x
    // = 490 and y = 160 - 20 = 140.
    tipWidget->setPosition(engine::Vec2(static_cast<float>(double(visibleSize.width) / 2 + xy[0]),
                                        static_cast<float>(double(visibleSize.height) * xy[2] + xy[1])));
}

// Takes the target's centre and its size without zoom. The step's arrow text holds a direction and
// an x and y offset; a direction of zero or less means no arrow.
void NewTutorialLayer::showArrow(float cx, float cy, float w, float h) {
    if (!currentStep || arrowArmature == nullptr) return;
    const std::vector<int> arrow = getIntVectorFromRegex(currentStep->getArrow());
    if (arrow.size() < 3 || arrow[0] <= 0) return;
    const float dx = static_cast<float>(arrow[1]);
    const float dy = static_cast<float>(arrow[2]);
    stamp(arrowArmature, currentStep->getId());
    arrowArmature->setVisible(true);
    const char* movement = nullptr;
    engine::Vec2 anchor;
    engine::Vec2 place;
    // The movement names where the arrow points, so it stands on the opposite side, with its
    // anchor on the edge nearest the target. For "up", a target centred at y 200 and 60 high with
    // a y offset of -5 puts the arrow's top at 200 - 30 - 5 = 165.
    switch (arrow[0]) {
        case 1:
            movement = "up";
            anchor = engine::Vec2(0.5f, 1);
            place = engine::Vec2(cx + dx, cy - h / 2 + dy);
            break;
        case 2:
            movement = "down";
            anchor = engine::Vec2(0.5f, 0);
            place = engine::Vec2(cx + dx, cy + h / 2 + dy);
            break;
        case 3:
            movement = "left";
            anchor = engine::Vec2(0, 0.5f);
            place = engine::Vec2(cx + w / 2 + dx, cy + dy);
            break;
        case 4:
            movement = "right";
            anchor = engine::Vec2(1, 0.5f);
            place = engine::Vec2(cx - w / 2 + dx, cy + dy);
            break;
        default:
            return;
    }
    arrowArmature->setAnchorPoint(anchor);
    arrowArmature->setPosition(place);
    if (engine::SkeletonAnimator* animator = arrowArmature->getAnimator()) animator->play(movement);
}

// ---- Highlights.

void NewTutorialLayer::showLimit() {
    if (!currentStep) return;
    switch (currentStep->getTypeArea()) {
        case kUILimit:
            showUILimit();
            break;
        case kCityLimit:
            showCityLimit();
            break;
        case kWorldLimit:
            showWorldLimit();
            break;
        case kViewAreaLimit:
            showViewAreaLimit();
            break;
        default:
            break;
    }
}

// Highlights the button the main scene reports. limitShowing is set only once a complete position
// and size have been obtained, so it stays false when there is no button.
void NewTutorialLayer::showUILimit() {
    MainScene* scene = getMainScene();
    if (scene == nullptr || !currentStep) return;
    engine::Vec2 pos;
    engine::Size size;
    int32_t align = 0;
    if (!pointedButton(*scene, &pos, &size, &align)) return;
    limitShowing = true;
    highlightTarget(pos, size, align, kUILimit);
}

void NewTutorialLayer::showViewAreaLimit() {
    MainScene* scene = getMainScene();
    if (scene == nullptr || !currentStep) return;
    engine::Vec2 pos;
    engine::Size size;
    int32_t align = 0;
    if (!pointedButton(*scene, &pos, &size, &align)) return;
    // highlightTarget gives up without two zoom values, so this test keeps limitShowing from being
    // set when nothing would be drawn.
    if (getFloatVectorFromRegex(currentStep->getZoomArea()).size() < 2) return;
    limitShowing = true;
    highlightTarget(pos, size, align, kViewAreaLimit);
}

// Finds the target in the city from the area values. A first value of 1 is followed by one or more
// building positions, and 2 by a building type. The lookups fill in a position relative to the
// middle of the screen, as highlightTarget expects for this kind.
void NewTutorialLayer::showCityLimit() {
    MainScene* scene = getMainScene();
    if (scene == nullptr || !currentStep || scene->getSceneMode() != MainScene::City) return;
    VillageLayer* city = scene->getVillageLayer();
    // While the city moves or scales, a position read now would no longer fit a moment later.
    // Returning here leaves limitShowing as it was.
    if (city == nullptr || city->isMoving() || city->isScaling()) return;
    const std::string& area = currentStep->getArea();
    const std::vector<int> a = getIntVectorFromRegex(area);
    const std::vector<std::string> parts = getStringVectorFromRegex(area);
    if (a.empty() || parts.empty()) return;
    limitShowing = true;
    engine::Vec2 pos(-1, -1);
    engine::Size size(-1, -1);
    if (a[0] == 1 && a.size() >= 2) {
        int lot = a[1];
        // With several candidates, the first position without a building wins. For the values 1,
        // 5, 7, 9 with 5 built on and 7 empty, the result is 7; if none is empty, it remains the
        // first candidate, 5.
        if (a.size() > 2) {
            BuildingConfigManager* buildings = BuildingConfigManager::getInstance();
            for (std::size_t i = 1; i < a.size() && buildings != nullptr; ++i) {
                const std::shared_ptr<BuildingPosition> place = buildings->getBuildingPosition(a[i]);
                if (place && !place->hasBuilding()) {
                    lot = a[i];
                    break;
                }
            }
        }
        city->getBuildingPositionInfo(pos, size, lot);
    } else if (a[0] == 2 && a.size() >= 2) {
        int type = a[1];
        // A go-to step may hold the word para1 in place of a type. The type then comes from the
        // quest's first parameter, converted to a number; if the quest has no detail, the value
        // from the area text is kept.
        if (currentStep->isGoTo() && parts.size() >= 2 && parts[1] == "para1") {
            if (QuestDetail* detail = ConfigManager::getInstance()->getQuestDetail(questId)) {
                type = engine::Value(detail->getPara1()).asInt();
            }
        }
        city->getBuildingInfo(pos, size, type);
    }
    // The -1 values set above show whether a lookup supplied a result. They also remain when the
    // first area value is neither 1 nor 2, and then nothing is drawn.
    if (pos.x == -1 || pos.y == -1 || size.width == -1 || size.height == -1) return;
    highlightTarget(pos, size, 0, kCityLimit);
}

void NewTutorialLayer::showWorldLimit() {
    MainScene* scene = getMainScene();
    if (scene == nullptr || !currentStep || scene->getSceneMode() == MainScene::City) return;
    const std::vector<std::string> parts = getStringVectorFromRegex(currentStep->getArea());
    WorldMapLayer* world = scene->getWorldMapLayer();
    if (parts.empty() || world == nullptr || world->getBackgroundLayer() == nullptr) return;
    limitShowing = true;
    // The sprite's size is multiplied by the map's current scale, so that the highlight covers
    // what is seen on screen: a sprite of 100 by 80 at scale 1.5 gives 150 by 120.
    const float zoom = world->getBackgroundLayer()->getRealScale();
    const int kind = engine::Value(parts[0]).asInt();
    if (kind != 6 || parts.size() < 2 || parts[1] != "resources_farm") return;
    char name[32];
    std::snprintf(name, sizeof name, "map_resource_%02d.png", 6);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (frame == nullptr) return;
    const engine::Size content = frame->getOriginalSize();
    // A zero position means the middle of the screen for this kind, so the target is taken to be
    // centred there.
    highlightTarget(engine::Vec2(0, 0), engine::Size(content.width * zoom, content.height * zoom), 0, kWorldLimit);
}

// Works out three shapes from one target: the hole in frame coordinates, which are scaled by
// frameScale, and the particle rectangle and arrow point in visible coordinates. The zoom enlarges
// the hole and rectangle about the target's centre, but the arrow gets the plain size. currentStep
// is used unchecked, so callers must have tested it.
void NewTutorialLayer::highlightTarget(const engine::Vec2& pos, const engine::Size& size, int32_t align,
                                       int limitKind) {
    const std::vector<float> zoom = getFloatVectorFromRegex(currentStep->getZoomArea());
    if (zoom.size() < 2) return;
    const double zx = zoom[0];
    const double zy = zoom[1];
    const double W = visibleSize.width;
    const double H = visibleSize.height;
    const double FW = frameSize.width;
    const double FH = frameSize.height;
    const double s = frameScale;
    const double px = pos.x;
    const double py = pos.y;
    const double w = size.width;
    const double h = size.height;
    const double holeW = w * s * zx;
    const double holeH = h * s * zy;
    double holeX = 0;
    double holeY = 0;
    double rectX = 0;
    double rectY = 0;
    double arrowX = 0;
    double arrowY = 0;
    if (limitKind == kUILimit || limitKind == kViewAreaLimit) {
        // With this alignment the button keeps its scaled distance from the top of the frame
        // rather than from the bottom. With a visible height of 640, a frame height of 1400, scale
        // 2 and py 600, y0 is 1400 - 40 * 2 = 1320 instead of 1200.
        const double y0 = align == NewTutorialConfig::UI_BUTTON_ALIGN_1 ? FH - (H - py) * s : py * s;
        holeX = px * s + w / 2 * s;
        holeY = y0 + h / 2 * s;
        // pos is the lower left corner here, so the zoomed rectangle is shifted by half of its
        // growth. With px 100, w 50 and zx 1.2 it starts at 100 + 25 * (1 - 1.2) = 95 and is 60
        // wide, which keeps the centre at 125.
        rectX = px + w / 2 * (1 - zx);
        rectY = py + h / 2 * (1 - zy);
        arrowX = px + w / 2;
        arrowY = py + h / 2;
    } else {
        double ox = 0;
        double oy = 0;
        if (limitKind == kCityLimit && zoom.size() >= 4) {
            ox = zoom[2];
            oy = zoom[3];
        }
        holeX = FW / 2 + px * s + ox;
        holeY = FH / 2 + py * s + oy;
        // For city and world targets pos is the target's centre, measured from the middle of the
        // screen. With W 960, px 100, w 80, zx 1.5 and no offset, the rectangle starts at 480 +
        // 100 - 60 = 520, is 120 wide and is centred on 580.
        rectX = W / 2 + px - w / 2 * zx + ox;
        rectY = H / 2 + py - h / 2 * zy + oy;
        arrowX = W / 2 + px;
        arrowY = H / 2 + py;
    }
    showRectHole(static_cast<float>(holeW), static_cast<float>(holeH), static_cast<float>(holeX),
                 static_cast<float>(holeY));
    showRectParticle(engine::Rect(static_cast<float>(rectX), static_cast<float>(rectY), static_cast<float>(w * zx),
                                  static_cast<float>(h * zy)));
    if (limitKind != kViewAreaLimit) {
        showArrow(static_cast<float>(arrowX), static_cast<float>(arrowY), size.width, size.height);
    }
}

void NewTutorialLayer::showRectHole(float w, float h, float cx, float cy) {
    if (!currentStep || holeNode == nullptr || !currentStep->isShade()) return;
    // The hole node dims its surroundings with the step's own factor, so leaving the full mask
    // visible would darken the screen twice and cover the opening as well.
    hide(maskNode);
    holeNode->setRectMin(engine::Vec2(cx - w / 2, cy - h / 2));
    holeNode->setRectMax(engine::Vec2(cx + w / 2, cy + h / 2));
    holeNode->setFactor(currentStep->getShade());
    holeNode->setVisible(true);
    stamp(holeNode, currentStep->getId());
}

void NewTutorialLayer::initRectParticle() {
    if (!edgeParticles.empty()) return;
    // The order is a contract with showRectParticle, which uses the entries by index as left,
    // right, top and bottom. A failed file is skipped, leaving fewer than four, and
    // showRectParticle then uses none of them.
    for (const char* file : {kSideParticle, kSideParticle, kEdgeParticle, kEdgeParticle}) {
        engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
        if (particles == nullptr) continue;
        particles->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        particles->setPosition(engine::Vec2(0, 0));
        particles->setScale(1.0f);
        particles->setVisible(false);
        addChild(particles, kParticleZ);
        edgeParticles.push_back(particles);
    }
}

// Lays the frame over the rectangle and puts one particle system at the middle of each side. The
// frame does not depend on the particles, so it still appears when they could not be loaded.
void NewTutorialLayer::showRectParticle(const engine::Rect& rect) {
    if (!currentStep || currentStep->getArea().empty()) return;
    if (frameSprite != nullptr) {
        frameSprite->setAnchorPoint(engine::Vec2(0, 0));
        frameSprite->setPosition(rect.origin);
        frameSprite->setContentSize(rect.size);
        frameSprite->setVisible(true);
    }
    if (edgeParticles.empty()) initRectParticle();
    if (edgeParticles.size() != 4) return;
    const float minX = rect.origin.x;
    const float maxX = rect.origin.x + rect.size.width;
    const float minY = rect.origin.y;
    const float maxY = rect.origin.y + rect.size.height;
    const float midX = (minX + maxX) / 2;
    const float midY = (minY + maxY) / 2;
    struct Edge {
        engine::Vec2 place;
        float scale;
        float rotation;
    };
    // The scale follows the length of the side: a rectangle 160 wide and 60 high gives 60 / 30 = 2
    // for left and right, and 160 / 80 = 2 for top and bottom. Left and right share one effect, so
    // the left one is turned by 180 degrees to face the other way.
    const Edge edges[4] = {{engine::Vec2(minX, midY), rect.size.height / 30, 180},
                           {engine::Vec2(maxX, midY), rect.size.height / 30, 0},
                           {engine::Vec2(midX, maxY), rect.size.width / 80, 0},
                           {engine::Vec2(midX, minY), rect.size.width / 80, 0}};
    for (int i = 0; i < 4; ++i) {
        engine::ParticleSystem* particles = edgeParticles[i];
        particles->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        particles->setPosition(edges[i].place);
        particles->setScale(edges[i].scale);
        particles->setRotation(edges[i].rotation);
        particles->setVisible(true);
        // Restarts emission, which resetStatus may have stopped; visibility alone would not bring
        // the effect back.
        particles->resetSystem();
    }
}

void NewTutorialLayer::onGuideShowParticle(const engine::Notice&) {
    if (!currentStep || !currentStep->isLimit()) return;
    // A step without shade never had its hole placed by showRectHole, so the hole must stay hidden
    // for it.
    if (holeNode != nullptr) holeNode->setVisible(currentStep->isShade());
    if (frameSprite != nullptr) frameSprite->setVisible(true);
    for (engine::ParticleSystem* particles : edgeParticles) particles->setVisible(true);
    if (arrowArmature != nullptr) arrowArmature->setVisible(true);
}

// Only visibility changes: the positions, sizes and limitShowing are kept, so onGuideShowParticle
// can bring the highlight back without finding the target again.
void NewTutorialLayer::onGuideHideParticle(const engine::Notice&) {
    if (!currentStep || !currentStep->isLimit()) return;
    hide(holeNode);
    hide(frameSprite);
    for (engine::ParticleSystem* particles : edgeParticles) particles->setVisible(false);
    hide(arrowArmature);
}

// ---- Taps.

bool NewTutorialLayer::onGuideClick(engine::Touch*) {
    if (!currentStep) return false;
    if (currentStep->isTrigger() && currentStep->isViewAreaLimit()) return true;
    if (currentStep->isForce() && (cameraRunning || waiting)) return true;
    return currentStep->isDialogue() && !currentStep->isLimit();
}

// The order of the tests matters. Go-to steps come first because a tap may end them even while the
// camera runs or a wait lasts, whereas a forced step ignores taps during that time. The handlers
// for go-to and trigger steps rely on the null check made here.
bool NewTutorialLayer::onClick(engine::Touch* touch) {
    if (!currentStep) return false;
    if (currentStep->isGoTo()) return onGoToClick(touch);
    if (currentStep->isTrigger()) return onTriggerClick(touch);
    if (currentStep->isForce() && (cameraRunning || waiting)) return false;
    if (currentStep->isDialogue() && !currentStep->isLimit()) return onDialogueClick(touch);
    return false;
}

bool NewTutorialLayer::onGoToClick(engine::Touch* touch) {
    if (cameraRunning || waiting) {
        finishGoTo();
        return true;
    }
    if (currentStep->isDialogue() && !currentStep->isLimit()) return onDialogueClick(touch);
    return false;
}

bool NewTutorialLayer::onTriggerClick(engine::Touch* touch) {
    if (currentStep->isDialogue() && !currentStep->isLimit()) return onDialogueClick(touch);
    return currentStep->isViewAreaLimit();
}

bool NewTutorialLayer::onDialogueClick(engine::Touch*) {
    if (!currentStep || !currentStep->isDialogue() || currentStep->isLimit()) return false;
    // Discards taps made too soon after the dialogue appeared. The time comes from updateDialogue
    // and starts at zero with resetStatus.
    if (dialogueElapsed < kDialogueMinSeconds) return false;
    const int64_t now = client_timestamp();
    // The gap is tested in both directions, so a tap is refused only when the two times lie close
    // together. If the clock has been set back by more than the gap, the second test fails and the
    // tap is accepted, rather than being refused until the clock catches up.
    if (now - lastDialogueClick <= kDialogueTapGapMs && lastDialogueClick - now <= kDialogueTapGapMs) return false;
    lastDialogueClick = now;
    // The box is closed here, but the step is not finished; the true result tells the caller that
    // the tap was accepted.
    dialogueShowing = false;
    hide(dialogueWidget);
    return true;
}
