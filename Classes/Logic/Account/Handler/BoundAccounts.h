#pragma once
// The accounts bound to the player as the server lists them under
// "user_platform" (the join-zone answer and the confirmation push): each map
// names a login type ("type") and the account's id ("platform_id"). The
// e-mail (type 2) and the Facebook id (type 4) are kept on the device; other
// types, elements that are not maps and maps without both fields are skipped.
// GL thread.

#include "base/Value.h"

class BoundAccounts {
public:
    BoundAccounts() = delete;

    // Stores the accounts of the answer's list and flushes the user store once;
    // an answer without the list, or with another kind under the key, changes
    // nothing.
    static void store(const engine::ValueMap& answer);
};
