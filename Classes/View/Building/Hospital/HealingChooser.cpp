#include "View/Building/Hospital/HealingChooser.h"

#include <utility>

#include "2d/Node.h"
#include "base/Log.h"

#if __has_include("View/Building/Hospital/HealingSelectLayer.h")
#include "View/Building/Hospital/HealingSelectLayer.h"
#define KC_HAS_HEALING_SELECT_LAYER 1
#endif

namespace hospital_chooser {
namespace {

Chooser& installed() {
    static Chooser chooser;
    return chooser;
}

#ifdef KC_HAS_HEALING_SELECT_LAYER
HealingSelectLayer* game(engine::Node* chooser) { return dynamic_cast<HealingSelectLayer*>(chooser); }
#endif

}  // namespace

void setChooser(Chooser chooser) { installed() = std::move(chooser); }

engine::Node* create() {
    if (installed().create) return installed().create();
#ifdef KC_HAS_HEALING_SELECT_LAYER
    return HealingSelectLayer::create();
#else
    engine::Log::info("hospital_chooser: no healing chooser to open");
    return nullptr;
#endif
}

void fill(engine::Node* chooser, std::shared_ptr<BarrackData> kind, healing_plan::Plan& plan) {
    if (chooser == nullptr) return;
    if (installed().fill) {
        installed().fill(chooser, std::move(kind), plan);
        return;
    }
#ifdef KC_HAS_HEALING_SELECT_LAYER
    if (HealingSelectLayer* layer = game(chooser)) layer->setDataAndUpdate(std::move(kind), plan);
#endif
}

void refresh(engine::Node* chooser) {
    if (chooser == nullptr) return;
    if (installed().refresh) {
        installed().refresh(chooser);
        return;
    }
#ifdef KC_HAS_HEALING_SELECT_LAYER
    if (HealingSelectLayer* layer = game(chooser)) layer->refreshView();
#endif
}

bool click(engine::Node* chooser, engine::Touch* touch) {
    if (chooser == nullptr) return false;
    if (installed().click) return installed().click(chooser, touch);
#ifdef KC_HAS_HEALING_SELECT_LAYER
    if (HealingSelectLayer* layer = game(chooser)) return layer->onClick(touch);
#endif
    return false;
}

}  // namespace hospital_chooser
