#pragma once
// The comments of one player's profile wall or comment session, each id once,
// kept newest first; pages from the server are merged in by comment id.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Value.h"

class UserComment;

class UserCommentList {
public:
    UserCommentList() = default;

    // Adds every element that is a value map (others are skipped), then sorts.
    void addComments(const engine::ValueVector& comments);
    // Updates the held comment of the record's "id" in place, or appends a
    // new one; a record without "id" is ignored. Does not sort.
    void addComment(const engine::ValueMap& record);
    // addComment, then sortList.
    void addCommentAndSort(const engine::ValueMap& record);
    // Erases the comment of that id; an id not held is ignored.
    void removeComment(int commentId);
    // Newest first by creation time.
    void sortList();

    // The first comment with that id, or empty.
    std::shared_ptr<UserComment> getComment(int commentId) const;
    // The comments in list order (shared with the list).
    const std::vector<std::shared_ptr<UserComment>>& getComments() const { return comments_; }
    // The comment ids in list order; with a limit, the first that many.
    std::vector<int> getIds() const;
    std::vector<int> getIds(std::size_t limit) const;
    // The creation time of the last (oldest) comment, the cursor of the next
    // page; 0 while the list is empty.
    int64_t getLastCommentTime() const;
    std::size_t getSize() const;
    bool empty() const;

private:
    std::vector<std::shared_ptr<UserComment>> comments_;
};
