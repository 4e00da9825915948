/*
 * Detaches the target on update, ignoring the progress value.
 */
#include "2d/RemoveSelf.h"

#include "2d/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* remove = new RemoveSelf();
    remove->cleanup_ = cleanup;
    remove->autorelease();
    return remove;
}

void RemoveSelf::update(float) {
    // Kept in a local, since the removal may clear target_ or end this action before the final
    // release.
    Node* target = target_;
    if (!target) return;
    target->retain();  // the parent may hold the last reference
    target->removeFromParentAndCleanup(cleanup_);
    target->release();
}

RemoveSelf* RemoveSelf::clone() const {
    RemoveSelf* copy = create(cleanup_);
    copy->setTag(tag_);
    return copy;
}

}  // namespace engine
