#pragma once
// The player's store receipts that the game server has neither answered nor
// refused yet, oldest first: the store took the payment, so a receipt whose
// verification the connection lost is kept until its answer comes, also
// across a restart. One entry of the per-user store (LocalDataManager's
// player key + "pending_purchases"), enciphered as the receipts carry the
// store's signature; a store without it (every file of older builds), or an
// entry that does not read, holds none. Every change is flushed at once (a
// write that fails, the store tries again).
// Receipts are never logged. The kept receipts: GL thread. orderOf and
// purchaseOf read only the map they are given, on any thread (the dispatch
// matches a receipt's answer on the network thread).
//
// Use: PendingPurchases::keep(receipt) before sending it;
// PendingPurchases::end(purchase) once its answer ends it.

#include <string>

#include "base/Value.h"

class PendingPurchases {
public:
    PendingPurchases() = delete;

    // The session player's kept receipts, each a map with its "order_id".
    static engine::ValueVector all();
    // Adds the receipt, or replaces the kept one of the same purchase in its place.
    static void keep(const engine::ValueMap& receipt);
    // Ends the kept receipt of that purchase (purchaseOf); true when it ended one.
    static bool end(const std::string& purchase);

    // The order a receipt or an answer names, as text; empty when none.
    static std::string orderOf(const engine::ValueMap& map);
    // What tells one purchase's receipt from another's: its order, or for a
    // store record with an empty order, its signed data. Never logged.
    static std::string purchaseOf(const engine::ValueMap& receipt);

private:
    static void store(const engine::ValueVector& receipts);
};
