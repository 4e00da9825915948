#pragma once
// A scroll view that lines its items up: from the top down (vertical, the
// default) or from the left (horizontal), with a margin between items and a
// gravity across the line. The inner container grows to hold them all (never
// below the view), its top edge kept in place. Items are widgets; the list
// holds a reference to each, and an item removed from its parent by other
// means drops out at the next arrangement.
//
// GL thread only.

#include <vector>

#include "ui/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
public:
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

    static ListView* create();

    ListView();
    ~ListView() override;
    bool init() override;

    // The template of default items (retained; cloned for each).
    void setItemModel(Widget* model);
    Widget* getItemModel() const { return model_; }
    void pushBackDefaultItem();
    void insertDefaultItem(std::size_t index);
    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, std::size_t index);
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    // Null past the end.
    Widget* getItem(std::size_t index) const;
    const std::vector<Widget*>& getItems() const { return items_; }
    // -1 when not an item.
    long getIndex(const Widget* item) const;

    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    // Lines the items up now.
    void refreshView();

    // A widget child is an item.
    void addChild(Node* child, int localZ) override;
    using ScrollView::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;
    void onSizeChanged() override;

private:
    void dropStrayItems();

    std::vector<Widget*> items_;  // retained, in list order
    Widget* model_ = nullptr;
    Gravity gravity_ = Gravity::CenterHorizontal;
    float margin_ = 0;
    bool arranging_ = false;
};

}  // namespace engine
