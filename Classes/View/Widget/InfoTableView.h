#pragma once
// Titled tables of information panels, 640 wide. InfoTableView shows rows of
// two or three texts (or one long text); IconTableView a grid of icons, five
// a row, each with a number. Rows and icons are cloned from templates of a
// second layout. GL thread only.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "View/Widget/UIWidget.h"

class InfoTableView : public UIWidget {
public:
    static InfoTableView* create();
    bool init() override;

    void updateTable(const std::string& titleKey, const std::vector<std::pair<std::string, std::string>>& rows);
    void updateTable(const std::string& titleKey,
                     const std::vector<std::tuple<std::string, std::string, std::string>>& rows);
    void updateTable(const std::string& titleKey, const std::string& textKey);

    engine::Widget* getFrameWidget() const { return frameWidget_; }
    engine::Widget* getRowTemplates() const { return rowTemplates_; }
    const std::vector<engine::Widget*>& getRows() const { return rows_; }

private:
    void removeRows();
    // Sizes the panel for n rows and returns the template, or null.
    engine::Widget* prepare(const std::string& titleKey, std::size_t n, const char* templateName);
    engine::Widget* addRow(engine::Widget* model, std::size_t k, std::size_t n);

    engine::Widget* frameWidget_ = nullptr;
    engine::Widget* rowTemplates_ = nullptr;
    std::vector<engine::Widget*> rows_;
};

class IconTableView : public UIWidget {
public:
    static IconTableView* create();
    bool init() override;

    void updateTable(const std::string& titleKey, const std::vector<std::string>& images,
                     const std::vector<int>& numbers);

    engine::Widget* getFrameWidget() const { return frameWidget_; }
    const std::vector<engine::Widget*>& getIcons() const { return icons_; }

private:
    engine::Widget* frameWidget_ = nullptr;
    engine::Widget* iconTemplate_ = nullptr;
    std::vector<engine::Widget*> icons_;
};
