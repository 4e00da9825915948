#pragma once
// One bookmark of the player: a world-map tile marked with a name and a kind
// (star, friend or kill). Read from the server's bookmark answers and written
// into the bookmark requests and mails. Its id is the tile id of its
// per-server tile (x, y, server id), the key of the bookmark store. Held by
// shared pointers; setters only assign.
// GL thread: answers fill it and screens read it.

#include <cstdint>
#include <string>

#include "base/Value.h"

class TileMapBookmark final {
public:
    // The bookmark's kind; 0 is none (the store adds no bookmark of kind 0).
    enum Type : int32_t { None = 0, Star = 1, Friend = 2, Kill = 3 };
    // Where a change of the bookmark came from; handed to the add request.
    enum Source : int32_t { SourceNone = 0, SourceMail = 1, SourceEdit = 2, SourceAdd = 3, SourceRemove = 4 };

    // The tile id of a per-server tile (TileData::generateId): the key of
    // the store and the "id" of the requests; 0 for a kingdom not laid out.
    static int64_t tileIdOf(int32_t x, int32_t y, int32_t serverId);

    virtual int64_t getId() const;
    virtual void setId(int64_t id);
    virtual Type getType() const;
    virtual void setType(Type type);
    virtual int32_t getServerId() const;
    virtual void setServerId(int32_t serverId);
    virtual int32_t getX() const;
    virtual void setX(int32_t x);
    virtual int32_t getY() const;
    virtual void setY(int32_t y);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    // The tile's kind (TileData::Type) when it was bookmarked.
    virtual int32_t getTileType() const;
    virtual void setTileType(int32_t tileType);
    // The head id of the tile's owner when it was bookmarked; 0 when none.
    virtual int32_t getTileHead() const;
    virtual void setTileHead(int32_t tileHead);
    // Whole seconds of the client clock.
    virtual int64_t getCreatedAt() const;
    virtual void setCreatedAt(int64_t createdAt);
    // Neither read nor written by the value-map forms.
    virtual Source getSource() const;
    virtual void setSource(Source source);

    // Sets every field but source from the map; an absent key gives the
    // field's default, a present one is converted whatever its kind. Any "id"
    // in the map is ignored: the id follows from the tile.
    void fromValueMap(const engine::ValueMap& map);
    // The wire form: "id", "type", "server_id", "x", "y", "name", "tileType",
    // "tileHead" and "createdAt" (whole, as a 64-bit integer).
    engine::ValueMap toValueMap() const;
    // Adds the wire form's keys up to "tileHead" to the map; a key the map
    // holds keeps its value.
    void getFavoriteInfo(engine::ValueMap& map) const;

    // "friend_icon" for a friend, "kill_icon" for a kill, else "star_icon".
    static std::string getIcon(Type type);
    std::string getBookmarkIcon() const;

private:
    int64_t id_ = 0;
    Type type_ = None;
    int32_t serverId_ = 0;
    int32_t x_ = 0;
    int32_t y_ = 0;
    std::string name_;
    int32_t tileType_ = 0;
    int32_t tileHead_ = 0;
    int64_t createdAt_ = 0;
    Source source_ = SourceNone;
};
