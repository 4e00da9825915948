#pragma once
// The rack's mode: every member buys with his own contribution; members
// without the stock function star the items they wish for; members with it
// stock the shop with the alliance's loyalty points.
// Any thread: constants only.

using AllianceShopMode = int;

inline constexpr AllianceShopMode ALLIANCE_SHOP_MODE_PURCHASE = 0;
inline constexpr AllianceShopMode ALLIANCE_SHOP_MODE_FAVORITE = 1;
inline constexpr AllianceShopMode ALLIANCE_SHOP_MODE_STOCK = 2;

// The alliance function that allows stocking the shop.
inline constexpr int kAllianceShopStockFunction = 1606;
