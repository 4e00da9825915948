#pragma once
// Loads layouts by name, either fresh on every call (getWidget) or from a
// per-name pool of widgets handed back (getPoolWidget), so that long lists
// whose rows come and go do not read the same layout again and again.
//
// A name is read as "ui/" + name + ".csb" and may hold a sub-folder. The pool
// holds one reference to every widget it loaded, in use or waiting, until the
// name's queue is cleared. A pooled widget goes back to the queue of its
// current name: that name must stay as loaded while the widget is in use.
// Main (drawing) thread only; no lock.

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/Geometry.h"
#include "base/RefCounted.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

class UIPoolManager : public engine::RefCounted {
public:
    // The process instance, made on first use and kept while the process runs.
    static UIPoolManager* getInstance();

    ~UIPoolManager() override;
    UIPoolManager(const UIPoolManager&) = delete;
    UIPoolManager& operator=(const UIPoolManager&) = delete;

    // A fresh tree as the layout reader delivers it (autoreleased), or null;
    // nothing of it is kept here.
    engine::Widget* getWidget(const std::string& name);
    // The counterpart of getWidget for callers that hand widgets back
    // uniformly: nothing is pooled.
    void recycleWidget(engine::Widget* widget);

    // The widget at the front of the name's queue, unchanged; else a fresh
    // load named after the layout and retained by the pool; null when the
    // layout cannot be loaded.
    engine::Widget* getPoolWidget(const std::string& name);
    // Queues the widget at the back of its name's queue (reference count
    // unchanged); nothing for null or an unnamed widget. A widget the pool did
    // not load, or one already waiting, is logged and refused: queued, it
    // would be handed out twice and released once too often.
    void recyclePoolWidget(engine::Widget* widget);
    // Releases every widget waiting in the name's queue; widgets of the name
    // still in use are not touched and queue again when handed back.
    void clearPoolWidget(const std::string& name);
    // An empty queue for a name that has none.
    void initWidgetPool(const std::string& name);

    // Widgets waiting in the name's queue (0 for a name without one).
    std::size_t waitingCount(const std::string& name) const;

private:
    UIPoolManager();

    using Queue = std::deque<engine::Widget*>;
    std::unordered_map<std::string, std::shared_ptr<Queue>> widgetPools;
    // Every widget holding the pool's reference, and those of them waiting.
    std::unordered_set<engine::Widget*> loaded_;
    std::unordered_set<engine::Widget*> waiting_;
};

// Places a pooled widget in the parent: nothing when the parent is null or the
// slot already holds a widget; a layout that cannot be loaded logs and leaves
// the slot empty. The widget sits at the given position by its lower-left
// corner, drawn at order 500, visible, disabled and taking no touches itself.
void addWidgetFromPool(engine::Node* parent, engine::Widget** slot, const std::string& name,
                       const engine::Vec2& position);
