#pragma once
// The resources of a gift bag (a shop offer): its five images and the text
// pack "pack" that holds its name. Stateless; every operation is static.
//
// Use: if (!ResourceDownloadController::isResourcesDownloaded(bag)) ResourceDownloadController::downloadResources(bag, ev);
// GL thread: screens call it and the arrivals are posted there; no state of its own.

#include <memory>
#include <string>
#include <vector>

class DownloadTaskGroup;
class GiftBagData;

class ResourceDownloadController {
public:
    ResourceDownloadController() = delete;

    // Image1, image2, icon, icon1, icon2, in this order (empty names kept).
    static std::vector<std::string> getImageNames(const GiftBagData& giftBag);
    // True for a null gift bag.
    static bool isResourcesDownloaded(const GiftBagData* giftBag);
    // A group, with the gift bag's id as its id, of the missing images and,
    // when its name is not available, the pack; null when nothing is missing.
    static std::shared_ptr<DownloadTaskGroup> downloadResources(const GiftBagData* giftBag,
                                                                const std::string& eventName);
};
