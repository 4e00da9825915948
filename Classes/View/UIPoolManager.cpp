/*
 * Keeps one queue of idle widgets per layout name, and two sets of raw pointers that record which
 * widgets carry the pool's reference and which of those are idle. A load puts a widget in the
 * first set, handing it back adds it to the second and to a queue, and the next request takes it
 * out of both the queue and the second set. Clearing a name drops its idle widgets from both sets
 * and then gives up their references.
 */
#include "View/UIPoolManager.h"

#include <new>

#include "base/Log.h"
#include "ui/LayoutReader.h"
#include "ui/Widget.h"

namespace {
constexpr std::size_t kInitialBuckets = 10;
constexpr int kPooledDrawOrder = 500;
}  // namespace

UIPoolManager* UIPoolManager::getInstance() {
    // Reachable for the whole process; never destroyed while the game runs.
    static UIPoolManager* instance = new (std::nothrow) UIPoolManager();
    return instance;
}

// The number only sizes the hash table at the start; the map grows past 10 names by itself.
UIPoolManager::UIPoolManager() : widgetPools(kInitialBuckets) {}

UIPoolManager::~UIPoolManager() {
    for (auto& entry : widgetPools) {
        for (engine::Widget* widget : *entry.second) widget->release();
        entry.second->clear();
    }
}

engine::Widget* UIPoolManager::getWidget(const std::string& name) {
    return engine::LayoutReader::load(name.empty() ? name : "ui/" + name + ".csb");
}

void UIPoolManager::recycleWidget(engine::Widget*) {}

void UIPoolManager::initWidgetPool(const std::string& name) {
    auto& queue = widgetPools[name];
    if (!queue) queue = std::make_shared<Queue>();
}

engine::Widget* UIPoolManager::getPoolWidget(const std::string& name) {
    initWidgetPool(name);
    // Safe to dereference only after initWidgetPool, because operator[] alone would create a null
    // queue pointer for a new name.
    Queue& queue = *widgetPools[name];
    if (!queue.empty()) {
        // Taken from the front while returns go to the back, so the widget that has waited longest
        // is reused first.
        engine::Widget* widget = queue.front();
        queue.pop_front();
        waiting_.erase(widget);
        return widget;
    }
    engine::Widget* widget = getWidget(name);
    if (widget == nullptr) return nullptr;
    widget->setName(name);
    // The layout reader's result is autoreleased; without this reference the widget could be
    // destroyed while a queue or set still holds its pointer.
    widget->retain();
    loaded_.insert(widget);
    return widget;
}

void UIPoolManager::recyclePoolWidget(engine::Widget* widget) {
    if (widget == nullptr || widget->getName().empty()) return;
    if (!ENGINE_CHECK(loaded_.count(widget) != 0, "UIPoolManager: a widget the pool did not load is handed back") ||
        !ENGINE_CHECK(waiting_.count(widget) == 0, "UIPoolManager: a widget already waiting is handed back again"))
        return;
    initWidgetPool(widget->getName());
    widgetPools[widget->getName()]->push_back(widget);
    waiting_.insert(widget);
}

void UIPoolManager::clearPoolWidget(const std::string& name) {
    if (name.empty()) return;
    auto found = widgetPools.find(name);
    if (found == widgetPools.end()) return;
    // Taken out first: a release may destroy a widget whose teardown reaches the pool.
    Queue waiting;
    waiting.swap(*found->second);
    for (engine::Widget* widget : waiting) {
        // Both sets forget all these widgets before the first release, so no set keeps a pointer
        // to a destroyed widget.
        waiting_.erase(widget);
        loaded_.erase(widget);
    }
    for (engine::Widget* widget : waiting) widget->release();
}

std::size_t UIPoolManager::waitingCount(const std::string& name) const {
    auto found = widgetPools.find(name);
    return found == widgetPools.end() ? 0 : found->second->size();
}

void addWidgetFromPool(engine::Node* parent, engine::Widget** slot, const std::string& name,
                       const engine::Vec2& position) {
    if (parent == nullptr || slot == nullptr || *slot != nullptr) return;
    *slot = UIPoolManager::getInstance()->getPoolWidget(name);
    if (*slot == nullptr) {
        engine::Log::error("addWidgetFromPool: cannot load the layout %s", name.c_str());
        ENGINE_ASSERT_LOG();
        return;
    }
    engine::Widget* widget = *slot;
    // A reused widget arrives as its last user left it, so position, order, visibility and touch
    // state are set again on each placement.
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setPosition(position);
    widget->setLocalZOrder(kPooledDrawOrder);
    widget->setVisible(true);
    widget->setEnabled(false);
    widget->setTouchEnabled(false);
    parent->addChild(widget);
}
