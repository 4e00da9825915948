#include "ui/ListView.h"

#include <algorithm>

namespace engine {

ListView* ListView::create() { return createAutoreleased<ListView>(); }

ListView::ListView() = default;

ListView::~ListView() {
    for (Widget* item : items_) item->release();
    if (model_) model_->release();
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::Vertical);
    return true;
}

void ListView::setItemModel(Widget* model) {
    if (model == model_) return;
    if (model) model->retain();
    if (model_) model_->release();
    model_ = model;
}

void ListView::pushBackDefaultItem() {
    if (model_) pushBackCustomItem(model_->clone());
}

void ListView::insertDefaultItem(std::size_t index) {
    if (model_) insertCustomItem(model_->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(Widget* item, std::size_t index) {
    if (!item || item->getParent()) return;
    dropStrayItems();
    item->retain();
    items_.insert(items_.begin() + static_cast<long>(std::min(index, items_.size())), item);
    ScrollView::addChild(item, item->getLocalZOrder());
    refreshView();
}

void ListView::removeItem(std::size_t index) {
    dropStrayItems();
    if (index >= items_.size()) return;
    Widget* item = items_[index];
    items_.erase(items_.begin() + static_cast<long>(index));
    ScrollView::removeChild(item, true);
    item->release();
    refreshView();
}

void ListView::removeLastItem() {
    dropStrayItems();
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    std::vector<Widget*> items;
    items.swap(items_);
    for (Widget* item : items) {
        ScrollView::removeChild(item, true);
        item->release();
    }
    refreshView();
}

Widget* ListView::getItem(std::size_t index) const { return index < items_.size() ? items_[index] : nullptr; }

long ListView::getIndex(const Widget* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

void ListView::dropStrayItems() {
    Layout* inner = getInnerContainer();
    auto stray = [inner](Widget* item) {
        if (item->getParent() == inner) return false;
        item->release();
        return true;
    };
    items_.erase(std::remove_if(items_.begin(), items_.end(), stray), items_.end());
}

void ListView::refreshView() {
    if (arranging_ || !getInnerContainer()) return;
    arranging_ = true;
    dropStrayItems();
    const bool vertical = getDirection() != Direction::Horizontal;
    float total = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Size& size = items_[i]->getContentSize();
        total += (vertical ? size.height : size.width) + (i > 0 ? margin_ : 0.0f);
    }
    const Size& view = getContentSize();
    setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
    const Size& box = getInnerContainerSize();
    float cursor = vertical ? box.height : 0.0f;
    for (Widget* item : items_) {
        const Size& size = item->getContentSize();
        const Vec2& anchor = item->getAnchorPoint();
        Vec2 position;
        if (vertical) {
            position.y = cursor - size.height * (1.0f - anchor.y);
            cursor -= size.height + margin_;
            if (gravity_ == Gravity::Right) {
                position.x = box.width - size.width * (1.0f - anchor.x);
            } else if (gravity_ == Gravity::CenterHorizontal) {
                position.x = box.width / 2 + size.width * (anchor.x - 0.5f);
            } else {
                position.x = size.width * anchor.x;
            }
        } else {
            position.x = cursor + size.width * anchor.x;
            cursor += size.width + margin_;
            if (gravity_ == Gravity::Top) {
                position.y = box.height - size.height * (1.0f - anchor.y);
            } else if (gravity_ == Gravity::CenterVertical) {
                position.y = box.height / 2 + size.height * (anchor.y - 0.5f);
            } else {
                position.y = size.height * anchor.y;
            }
        }
        item->setPosition(position);
    }
    arranging_ = false;
}

void ListView::addChild(Node* child, int localZ) {
    auto* widget = dynamic_cast<Widget*>(child);
    if (!widget || !getInnerContainer()) {
        ScrollView::addChild(child, localZ);
        return;
    }
    if (widget->getParent()) return;
    widget->setLocalZOrder(localZ);
    pushBackCustomItem(widget);
}

void ListView::removeChild(Node* child, bool cleanup) {
    auto it = std::find(items_.begin(), items_.end(), child);
    if (it != items_.end()) {
        removeItem(static_cast<std::size_t>(it - items_.begin()));
        return;
    }
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    removeAllItems();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    refreshView();
}

Widget* ListView::createCloneInstance() const { return ListView::create(); }

void ListView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) return;
    setItemModel(list->model_);
    gravity_ = list->gravity_;
    margin_ = list->margin_;
}

void ListView::copyClonedWidgetChildren(const Widget* model) {
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) {
        ScrollView::copyClonedWidgetChildren(model);
        return;
    }
    for (Widget* item : list->items_) {
        if (item->getParent() == list->getInnerContainer()) pushBackCustomItem(item->clone());
    }
}

}  // namespace engine
