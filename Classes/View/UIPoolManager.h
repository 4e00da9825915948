#pragma once
// The layout widget pool, as far as screens hand widgets back: a widget that
// was loaded fresh is given back through recycleWidget, which keeps nothing.
// The per-name pool comes with the layout reader. GL thread only.

namespace engine {
class Widget;
}

class UIPoolManager {
public:
    // The process instance, made on first use.
    static UIPoolManager* getInstance();

    UIPoolManager(const UIPoolManager&) = delete;
    UIPoolManager& operator=(const UIPoolManager&) = delete;

    // The counterpart of a fresh load for callers that hand widgets back
    // uniformly: nothing is pooled.
    void recycleWidget(engine::Widget* widget);

private:
    UIPoolManager() = default;
};
