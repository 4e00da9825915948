/*
 * Forwards each of the screen's requests to an installed function if there is one, and otherwise
 * to HealingSelectLayer. Each of the four is decided separately, at the time of the call.
 */
#include "View/Building/Hospital/HealingChooser.h"

#include <utility>

#include "2d/Node.h"
#include "View/Building/Hospital/HealingSelectLayer.h"

namespace hospital_chooser {
namespace {

// One shared instance, created empty on first use, so the defaults apply until setChooser() is
// called.
Chooser& installed() {
    static Chooser chooser;
    return chooser;
}

// Gives null for a node of another type, so a default step does nothing on a custom chooser.
HealingSelectLayer* game(engine::Node* chooser) { return dynamic_cast<HealingSelectLayer*>(chooser); }

}  // namespace

// Replaces all four functions together; an empty Chooser restores the defaults.
void setChooser(Chooser chooser) { installed() = std::move(chooser); }

engine::Node* create() {
    if (installed().create) return installed().create();
    return HealingSelectLayer::create();
}

void fill(engine::Node* chooser, std::shared_ptr<BarrackData> kind, healing_plan::Plan& plan) {
    if (chooser == nullptr) return;
    if (installed().fill) {
        installed().fill(chooser, std::move(kind), plan);
        return;
    }
    if (HealingSelectLayer* layer = game(chooser)) layer->setDataAndUpdate(std::move(kind), plan);
}

void refresh(engine::Node* chooser) {
    if (chooser == nullptr) return;
    if (installed().refresh) {
        installed().refresh(chooser);
        return;
    }
    if (HealingSelectLayer* layer = game(chooser)) layer->refreshView();
}

bool click(engine::Node* chooser, engine::Touch* touch) {
    if (chooser == nullptr) return false;
    if (installed().click) return installed().click(chooser, touch);
    if (HealingSelectLayer* layer = game(chooser)) return layer->onClick(touch);
    return false;
}

}  // namespace hospital_chooser
