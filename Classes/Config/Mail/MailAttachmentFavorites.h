#pragma once
// The favourite world coordinates of one mail's attachments, and their store in
// the device's key-value store under "mail_attachement_favorites" (one JSON text
// for every player of the device).
// The table load reads the store on its thread; later changes and saves
// are on the GL thread. No lock.

#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "base/Geometry.h"
#include "base/Value.h"

class MailAttachmentFavorites;
using MailAttachmentFavoritesMap = std::unordered_map<int, MailAttachmentFavorites*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class MailAttachmentFavorites final {
public:
    static constexpr const char* STORE_KEY = "mail_attachement_favorites";

    MailAttachmentFavorites() = default;

    virtual int getMailId() const;
    virtual void setMailId(int mailId);

    // Appends the position unless it is already there.
    void addPos(int x, int y);
    bool isHavePos(int x, int y) const;
    const std::vector<engine::Vec2>& getPositions() const;

    // Frees and empties the map, then adds the records of the stored text.
    static void loadMailAttachmentFavorites(MailAttachmentFavoritesMap* map);
    // Adds the records of a parsed "favorites" array; elements of another shape
    // and mail id 0 are skipped, records of one mail id merge.
    static void loadMailAttachmentFavoritesVector(MailAttachmentFavoritesMap* map,
                                                  const engine::ValueVector& favorites);
    // Writes the whole map as compact JSON and flushes the store.
    static void saveMailAttachmentFavorites(MailAttachmentFavoritesMap* map);
    // Appends one record object per record to the array.
    static void saveMailAttachmentFavorites(MailAttachmentFavoritesMap* map, rapidjson::Value& array,
                                            rapidjson::Document::AllocatorType& allocator);
    // Frees every record and empties the map (no save).
    static void clearMailAttachmentFavorites(MailAttachmentFavoritesMap* map);

private:
    int _mailId = 0;
    std::vector<engine::Vec2> _positions;
};
