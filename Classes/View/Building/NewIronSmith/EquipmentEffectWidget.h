#pragma once
// What a piece of equipment gives, listed three ways:
// - EquipmentEffectWidget: one group of effects, as worn (title, name and
//   value rows), alone, or compared with a previous group (previous and new
//   value); each fill adds rows, so owners make one widget per fill.
// - EquipmentEffectWindowWidget: the popup column of a heading, the groups
//   (alone or compared with the worn ones) and the piece's description.
// - EquipmentInfoEffectWidget: the equipment screen's list, a quality header
//   and one 40-point row per effect, the piece's own merged with its gems'.
//
// Each is made by create() (null when init fails). GL thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "View/Widget/UIWidget.h"
#include "core/Color.h"

namespace engine {
class ScrollView;
}

class EquipmentEffectWidget : public UIWidget {
public:
    struct Effect {
        int effectId = 0;
        std::string name;
        float value = 0;
        engine::Color4B color{255, 255, 255, 255};
    };
    struct EquipmentEffect {
        std::string name;
        std::vector<Effect> effects;
    };
    static const EquipmentEffect EMPTY_EQUIPMENT_EFFECT;

    static EquipmentEffectWidget* create();
    ~EquipmentEffectWidget() override;

    bool init() override;
    void updateEffects(const EquipmentEffect& group);
    void showEffects(const EquipmentEffect& group);
    void showEffects(const EquipmentEffect& previous, const EquipmentEffect& current);
    // The effect table's text of the value; "" for an effect without a description.
    static std::string getEffectValueText(const Effect& effect);
    static std::string getEffectValueText(int effectId, float value);
    // Title above the rows, rows down to the gap; the widget takes their size.
    void arrangeWidgets(float gap);

    engine::Widget* getTitleWidget() const { return titleWidget; }
    const std::vector<engine::Widget*>& getRows() const { return rows; }

protected:
    EquipmentEffectWidget() = default;

    engine::Widget* addRow(const char* layout);

    engine::Widget* titleWidget = nullptr;
    std::vector<engine::Widget*> rows;
};

class EquipmentEffectWindowWidget : public UIWidget {
public:
    static EquipmentEffectWindowWidget* create();
    ~EquipmentEffectWindowWidget() override;

    bool init() override;
    void onExit() override;
    bool canBeClosed(engine::Touch* touch);
    void showEffects(int equipmentId, const std::vector<EquipmentEffectWidget::EquipmentEffect>& previous,
                     const std::vector<EquipmentEffectWidget::EquipmentEffect>& current);
    void showEffects(int equipmentId, const std::vector<EquipmentEffectWidget::EquipmentEffect>& groups);
    // The owned piece's name key; "" without the piece or its rule record.
    static std::string getName(int equipmentId);

    engine::Widget* getBackground() const { return backgroundWidget; }
    engine::ScrollView* getScrollView() const { return scrollView; }

protected:
    EquipmentEffectWindowWidget() = default;

    void arrangeWidget(engine::Widget* widget, float* y);
    void addTop(float* y);
    void addBottom(int equipmentId, float* y);
    engine::Widget* addColumnRow(const char* layout);

    engine::Widget* backgroundWidget = nullptr;
    engine::Widget* titleWidget = nullptr;
    engine::ScrollView* scrollView = nullptr;
};

class EquipmentInfoEffectWidget : public UIWidget {
public:
    static constexpr float kRowHeight = 40;

    static EquipmentInfoEffectWidget* create();
    ~EquipmentInfoEffectWidget() override;

    bool init() override;
    // Nothing without the owned piece.
    void updateEffects(int equipmentId);

    engine::Widget* getHeader() const { return headerWidget; }
    const std::vector<engine::Widget*>& getRows() const { return rows; }

protected:
    EquipmentInfoEffectWidget() = default;

    engine::Widget* headerWidget = nullptr;
    std::vector<engine::Widget*> rows;
};
