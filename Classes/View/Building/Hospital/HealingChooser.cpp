#include "View/Building/Hospital/HealingChooser.h"

#include <utility>

#include "2d/Node.h"
#include "base/Log.h"

namespace hospital_chooser {
namespace {

Chooser& installed() {
    static Chooser chooser;
    return chooser;
}

}  // namespace

void setChooser(Chooser chooser) { installed() = std::move(chooser); }

engine::Node* create() {
    if (installed().create) return installed().create();
    // The game's chooser is not part of this build yet.
    engine::Log::info("hospital_chooser: no healing chooser to open");
    return nullptr;
}

void fill(engine::Node* chooser, std::shared_ptr<BarrackData> kind, healing_plan::Plan& plan) {
    if (chooser == nullptr) return;
    if (installed().fill) installed().fill(chooser, std::move(kind), plan);
}

void refresh(engine::Node* chooser) {
    if (chooser == nullptr) return;
    if (installed().refresh) installed().refresh(chooser);
}

bool click(engine::Node* chooser, engine::Touch* touch) {
    if (chooser == nullptr) return false;
    if (installed().click) return installed().click(chooser, touch);
    return false;
}

}  // namespace hospital_chooser
