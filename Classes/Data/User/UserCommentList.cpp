/*
 * Merges comment records into one vector of shared comments and keeps that vector newest first. A
 * record goes through addComment, which looks its id up with getComment and then either refills
 * the comment found or appends a new one. Ordering is a separate step: after addComment alone the
 * list may be out of order until sortList runs, and getIds with a limit and getLastCommentTime
 * both depend on that order.
 */
#include "Data/User/UserCommentList.h"

#include <algorithm>

#include "Constants/ValueMapUtils.h"
#include "Data/User/UserComment.h"

void UserCommentList::addComments(const engine::ValueVector& comments) {
    // One sort after the whole page is enough, since addComment finds comments by id and not by
    // position.
    forEachValueMapVector(comments, [this](const engine::ValueMap& record) { addComment(record); });
    sortList();
}

void UserCommentList::addComment(const engine::ValueMap& record) {
    // Without this check a record lacking an id would be read as id 0 and overwrite whichever
    // comment holds that id.
    if (!valuemap_contains_key(record, "id")) return;
    std::shared_ptr<UserComment> comment = getComment(try_get_int_value(record, "id", 0));
    if (!comment) {
        comment = std::make_shared<UserComment>();
        // Appended while still blank; the list shares the object, so the fill below also gives the
        // listed comment its id.
        comments_.push_back(comment);
    }
    // A repeated comment is updated, so screens holding it see the new text.
    comment->fromValueMap(record);
}

void UserCommentList::addCommentAndSort(const engine::ValueMap& record) {
    addComment(record);
    sortList();
}

void UserCommentList::removeComment(int commentId) {
    // Erasing keeps the order of the remaining comments, so no new sort is needed.
    comments_.erase(std::remove_if(comments_.begin(), comments_.end(),
                                   [commentId](const auto& comment) { return comment->getId() == commentId; }),
                    comments_.end());
}

void UserCommentList::sortList() {
    // Stable, so comments of equal time keep their place across pages.
    std::stable_sort(comments_.begin(), comments_.end(),
                     [](const std::shared_ptr<UserComment>& a, const std::shared_ptr<UserComment>& b) {
                         // Must stay a strict comparison, as the sort requires. Times 300, 500,
                         // 300 become 500, 300, 300, with the two equal ones in their earlier
                         // order.
                         return a->getCreateTime() > b->getCreateTime();
                     });
}

std::shared_ptr<UserComment> UserCommentList::getComment(int commentId) const {
    const auto found = std::find_if(comments_.begin(), comments_.end(), [commentId](const auto& comment) {
        return comment->getId() == commentId;
    });
    return found == comments_.end() ? nullptr : *found;
}

std::vector<int> UserCommentList::getIds() const { return getIds(comments_.size()); }

std::vector<int> UserCommentList::getIds(std::size_t limit) const {
    std::vector<int> ids;
    // The limit may exceed the list: a limit of 10 over 3 comments reserves and returns 3.
    ids.reserve(std::min(limit, comments_.size()));
    for (const auto& comment : comments_) {
        // Tested before the append, so a limit of 0 gives an empty list.
        if (ids.size() >= limit) break;
        ids.push_back(comment->getId());
    }
    return ids;
}

int64_t UserCommentList::getLastCommentTime() const {
    // The raw creation time, not the whole seconds of UserComment::getTime. It is the oldest only
    // while the list is sorted.
    return comments_.empty() ? 0 : comments_.back()->getCreateTime();
}

std::size_t UserCommentList::getSize() const { return comments_.size(); }

bool UserCommentList::empty() const { return comments_.empty(); }
