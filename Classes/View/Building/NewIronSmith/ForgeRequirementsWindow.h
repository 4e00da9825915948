#pragma once
// What a forge recipe needs (hero level, gold, material pieces), each marked
// met or missing, with a button to the forge screen when all are met or one
// to get the first missing thing. Built anew for every showing; any of its
// three buttons closes it.
//
// Made by create() (null when init fails). GL thread only.

#include <vector>

#include "View/Building/NewIronSmith/RecipeItemWidget.h"
#include "View/Window/AbstractWindowWidget.h"

class ForgeRequirementsWindow : public AbstractWindowWidget {
public:
    static ForgeRequirementsWindow* create();
    ~ForgeRequirementsWindow() override;

    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;
    // Nothing for an equipment id without its record.
    void showWindow(int equipmentId, const std::vector<RecipeItemWidget::Requirement>& requirements);
    void updateRequirementWidget(engine::Widget* row, const RecipeItemWidget::Requirement& requirement);
    // The button key of the first missing requirement of a known kind; "" when none.
    static const char* missingButtonKey(const std::vector<RecipeItemWidget::Requirement>& requirements);

    engine::Widget* getRootWidget() const { return rootWidget; }
    const std::vector<engine::Widget*>& getRows() const { return rows; }

protected:
    ForgeRequirementsWindow() = default;

    engine::Widget* rootWidget = nullptr;
    int equipmentId = 0;
    std::vector<RecipeItemWidget::Requirement> requirements;
    std::vector<engine::Widget*> rows;
};
