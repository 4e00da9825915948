#pragma once
// Which items speed up a running queue of a kind, and in which order the
// speed-up chooser lists them. Queue kinds are the values of
// UserManager::QueueType: 1 building, 2 research, 3 training, 4 healing,
// 5 march, 6 forging, 7 timed task, 9 traps. An item fits a kind when its
// view type is the kind's general value and its para1 is that general value
// or the kind's own dedicated value. Reads the item tables, the bag and the
// shop's sale list; keeps nothing. GL thread only.

#include <map>
#include <memory>
#include <vector>

class ItemDesc;

namespace boost_items {
// Queue kind to the view type and general para1 of its items.
const std::map<int, int>& generalTypes();
// Queue kind to the para1 of the items made for that kind only.
const std::map<int, int>& boostTypes();
}  // namespace boost_items

bool isQueueTypeValid(const std::shared_ptr<ItemDesc>& item, int queueType);
// Owned items, and those on sale with a price, that fit the kind: by para3
// (the time taken off), then bag order.
std::vector<int> boost_layer_get_shown_items(int queueType);
