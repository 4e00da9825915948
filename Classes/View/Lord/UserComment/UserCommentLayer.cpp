#include "View/Lord/UserComment/UserCommentLayer.h"

#include "Logic/User/UserManager.h"
#include "View/ScreenCreate.h"
#include "core/NotificationCenter.h"

UserCommentLayer* UserCommentLayer::create() {
    return screen_create::zeroFilled<UserCommentLayer>([](void* storage) { return new (storage) UserCommentLayer(); });
}

bool UserCommentLayer::init() { return TouchChainMiddleLayer::init(); }

bool UserCommentLayer::onClick(engine::Touch* /*touch*/) { return false; }

UserCommentLayer::~UserCommentLayer() {
    // At exit the player's manager may be gone before the screen.
    if (commentUserId.empty() || engine::NotificationCenter::isInstanceGone()) return;
    if (UserManager* users = UserManager::getInstance()) users->doUnsubscribeUserComment(commentUserId);
}

void UserCommentLayer::updateComments(const std::string& userId) {
    if (userId == commentUserId) return;
    UserManager* users = UserManager::getInstance();
    if (users != nullptr && !commentUserId.empty()) users->doUnsubscribeUserComment(commentUserId);
    commentUserId = userId;
    if (users != nullptr && !commentUserId.empty()) users->doSubscribeUserComment(commentUserId);
}
