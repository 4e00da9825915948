/*
 * Prepares what several game screens display: effect lines of equipment and gems, alliance flags,
 * the bars of the hero jail and purchase scores. Effects travel as pairs of effect id and number;
 * gem values are added to equipment values in that form, and linesOf turns the pairs into names
 * and texts last, since finished texts could no longer be summed. The purchase functions share one
 * record lookup and give 0 when there is no record.
 */
#include "Constants/ui/feature_display.h"

#include <map>
#include <memory>
#include <utility>

#include "2d/Sprite.h"
#include "Config/Effect/EffectDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "core/Color.h"
#include "Constants/ui/ui.h"
#include "Data/Equipment/EquipmentData.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Recharge/PurchaseScore.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "core/Director.h"
#include "ui/Widget.h"

namespace {

// Rank texts have consecutive keys counted from here: rank 3 gives "135148". The rank is not
// checked against a range.
constexpr int kRankKeyBase = 135145;

// The map is a local static, built once on the first call, so it does not depend on the
// initialisation order of other files.
const std::map<int, std::string>& effectViewNames() {
    static const std::map<int, std::string> names = {{0, "160302"}, {1, "160303"}, {2, "160304"},
                                                     {3, "160305"}, {4, "160306"}, {5, "160307"}};
    return names;
}

using EffectPairs = std::vector<std::pair<int, float>>;

// The values form one flat table with a row of k numbers, one per effect. With k = 2, row 1 starts
// at index 2, so values[2] belongs to effects[0] and values[3] to effects[1].
EffectPairs equipmentPairs(int equipmentId, int row) {
    EffectPairs pairs;
    std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(equipmentId);
    // A negative row has to be refused before the cast to size_t below, which would turn it into a
    // huge index.
    if (!config || row < 0) return pairs;
    const std::vector<int>& effects = config->getEffect();
    const std::vector<double>& values = config->getValueIds();
    const std::size_t k = effects.size();
    const std::size_t start = static_cast<std::size_t>(row) * k;
    // Example: 4 values and k = 2 make rows 0 and 1; row 2 would need 4 + 2 = 6 values and yields
    // no pairs.
    if (start + k > values.size()) return pairs;  // a row outside the table shows nothing
    for (std::size_t i = 0; i < k; ++i) pairs.emplace_back(effects[i], static_cast<float>(values[start + i]));
    return pairs;
}

EffectPairs gemPairs(int gemId) {
    EffectPairs pairs;
    std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(gemId);
    if (!gem) return pairs;
    for (const GemEffect& effect : gem->getGemEffects()) pairs.emplace_back(effect.effectId, effect.value);
    return pairs;
}

std::vector<EquipmentEffectDesc> linesOf(const EffectPairs& pairs) {
    std::vector<EquipmentEffectDesc> lines;
    for (const auto& pair : pairs) {
        std::shared_ptr<EffectDesc> desc = EffectDesc::getEffectDesc(pair.first);
        // An effect without a description is dropped, so the result can be shorter than the pairs
        // and its indexes need not match theirs.
        if (!desc) continue;
        lines.push_back({desc->getName(), desc->getEffectText(static_cast<double>(pair.second))});
    }
    return lines;
}

// Returns null when the sprite cannot be created, and nothing is added to the node then; callers
// test the result before they scale it.
engine::Sprite* jailSprite(engine::Node* node, const char* frame, const engine::Vec2& anchor,
                           const engine::Vec2& position, int z) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    node->addChild(sprite, z);
    return sprite;
}

}  // namespace

std::string getAllianceRankLanguageId(int rank) { return std::to_string(kRankKeyBase + rank); }

void updateAllianceFlag(engine::Widget* root, const std::string& backgroundName, int background,
                        const std::string& layerName, int colour, const std::string& iconName, int icon) {
    // Background and colour layer are two images of the same number: background 3 uses
    // "flag_bg3_0" and "flag_bg3_1".
    const std::string bg = "flag_bg" + std::to_string(background);
    ui_set_image(root, backgroundName, bg + "_0");
    if (engine::Widget* child = game::ui::getWidget(root, backgroundName)) {
        child->setVisible(true);
        // White replaces a colour set on this widget earlier; the flag's own colour goes on the
        // layer above it.
        child->setColor(engine::Color3B(255, 255, 255));
    } else {
        ENGINE_ASSERT_LOG();
    }
    ui_set_image(root, layerName, bg + "_1");
    if (engine::Widget* child = game::ui::getWidget(root, layerName)) {
        child->setVisible(true);
        // Colours are counted from 1 here and from 0 in ui_get_flag_color: colour 1 asks for entry
        // 0.
        child->setColor(ui_get_flag_color(colour - 1));
    } else {
        ENGINE_ASSERT_LOG();
    }
    // The icon gets its image only; unlike the other two widgets, its visibility and colour are
    // left as they were.
    ui_set_image(root, iconName, "flag_icon" + std::to_string(icon));
}

std::vector<EquipmentEffectDesc> getEquipmentEffectDescs(int equipmentId, int row) {
    return linesOf(equipmentPairs(equipmentId, row));
}

// Sums values by effect id. Equipment pairs (1, 5) with gem pairs (1, 2) and (2, 3) become (1, 7)
// and (2, 3). A gem id listed twice counts twice.
std::vector<EquipmentEffectDesc> getEquipmentEffectDescs(int equipmentId, int row, const std::vector<int>& gemIds) {
    EffectPairs pairs = equipmentPairs(equipmentId, row);
    for (int gemId : gemIds) {
        for (const auto& gem : gemPairs(gemId)) {
            // The search starts afresh for each gem effect, as push_back may move the vector and
            // invalidate older iterators. Equipment effects keep their places, and new gem effects
            // follow in the order they are met.
            auto same = pairs.begin();
            while (same != pairs.end() && same->first != gem.first) ++same;
            if (same != pairs.end()) {
                same->second += gem.second;
            } else {
                pairs.push_back(gem);
            }
        }
    }
    return linesOf(pairs);
}

// Takes the id of an owned piece, not the configuration id: the piece supplies that id, its
// quality as the table row and its three gems. A gem id without a configuration adds nothing.
std::vector<EquipmentEffectDesc> getEquipmentEffectDescs(int ownedEquipmentId) {
    EquipmentDataManager* store = EquipmentDataManager::getInstance();
    const std::shared_ptr<EquipmentData> piece = store ? store->getEquipmentData(ownedEquipmentId) : nullptr;
    if (!piece) return {};
    return getEquipmentEffectDescs(piece->getEquipmentId(), piece->getEquipmentQuality(),
                                   {piece->getGem1(), piece->getGem2(), piece->getGem3()});
}

std::vector<EquipmentEffectDesc> getGemEffectDescs(int gemId) { return linesOf(gemPairs(gemId)); }

void addHeroJail(engine::Node* node) {
    if (node == nullptr) return;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    const float width = visible.width;
    const float height = visible.height;
    const float menu = getUIResourceMenuHeight();
    // Length of the upright bars, from the menu's lower edge down to 248 above the bottom: height
    // 1136 and menu 100 give 788.
    const float barLength = height - menu - 150 - 98;
    // Anchored at its top left corner, so it hangs from the menu's edge; z 497 keeps it behind the
    // bars at 499.
    jailSprite(node, "ui_background_black.png", engine::Vec2(0, 1), engine::Vec2(0, height - menu), 497);
    // Ten upright bars a tenth of the width apart, with half a step free at either side: at width
    // 640 they stand at 32, 96 and so on up to 608.
    static const float across[] = {0.05f, 0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f};
    for (float f : across) {
        engine::Sprite* bar =
            jailSprite(node, "build_pic_new_009.png", engine::Vec2(0.5f, 1), engine::Vec2(f * width, height - menu), 499);
        // The scale is wanted length over own length, 788 / 394 = 2 for example; the height test
        // prevents a division by zero.
        if (bar != nullptr && bar->getContentSize().height > 0) bar->setScaleY(barLength / bar->getContentSize().height);
    }
    // These are fractions of the whole visible height, not of the space below the menu: height
    // 1000 puts the crossbars at 900, 850, 350 and 300.
    static const float down[] = {0.9f, 0.85f, 0.35f, 0.3f};
    for (float g : down) {
        engine::Sprite* bar =
            jailSprite(node, "build_pic_new_010.png", engine::Vec2(0, 0.5f), engine::Vec2(0, g * height), 499);
        if (bar != nullptr && bar->getContentSize().width > 0) bar->setScaleX(width / bar->getContentSize().width);
    }
}

std::string getEffectViewName(int view) {
    const auto found = effectViewNames().find(view);
    // A view outside 0 to 5 gives an empty string, not a key.
    return found == effectViewNames().end() ? std::string() : found->second;
}

namespace {

// The player's purchase-score record, or null.
std::shared_ptr<PurchaseScore> purchaseScore() {
    RechargeDataManager* store = RechargeDataManager::getInstance();
    return store != nullptr ? store->getPurchaseScore() : nullptr;
}

}  // namespace

int getPurchaseScoreLevel(bool weekly) {
    // The local shared_ptr keeps the record alive while it is read. A result of 0 can mean no
    // record as well as a level of 0.
    const std::shared_ptr<PurchaseScore> score = purchaseScore();
    if (!score) return 0;
    return weekly ? score->getWeekScoreLevel() : score->getScoreLevel();
}

int getPurchaseScore(bool weekly) {
    const std::shared_ptr<PurchaseScore> score = purchaseScore();
    if (!score) return 0;
    return weekly ? score->getWeekScore() : score->getScore();
}

int getPurchaseScoreMax(bool weekly) {
    const std::shared_ptr<PurchaseScore> score = purchaseScore();
    if (!score) return 0;
    return weekly ? score->getWeekScoreMax() : score->getScoreMax();
}

// Looks the record up twice, once per term. A maximum of 500 and a score of 120 give 380; without
// a record both terms are 0, and so is the difference.
int getPurchaseScoreDiffGold(bool weekly) { return getPurchaseScoreMax(weekly) - getPurchaseScore(weekly); }
