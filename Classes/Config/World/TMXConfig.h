#pragma once
// Terrain of every world tile. A kingdom map (512 x 1024 tiles) is cut into
// 3 x 9 cells; the kingdom's topology names the area template of each cell,
// and the template maps a tile's position inside it to an image id, the key
// of a row of "world_tile_properties".
//
// Topologies and templates come from the tile-id files (FlatBuffers,
// "config/tmx_area_ids_NN.fbb" for servers NN * 200 to NN * 200 + 199 and
// "config/tmx_ids_NN.fbb" for area NN), read on first need. Every buffer is
// verified before it is read; a damaged file counts as missing. A miss is
// remembered (the file, the server a topology file lacks, the area whose
// template carries another id), so no lookup reads the same file twice for
// nothing. Failed lookups give area id 1 and image id 1.
//
// No lock: the table load fills the properties, and only the UI thread looks
// tiles up (and so fills the topologies and templates).
//
// Use: ConfigManager::getInstance()->getTMXConfig()->getTMXType(server, x, y)

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Config/ConfigController.h"
#include "Config/World/TileProperty.h"
#include "base/Value.h"

class TMXConfig {
public:
    static constexpr const char* TABLE_NAME = "world_tile_properties";
    static constexpr int32_t DEFAULT_AREA_ID = 1;
    static constexpr int32_t DEFAULT_IMAGE_ID = 1;
    static constexpr int32_t MIN_AREA_ID = 1;
    static constexpr int32_t MAX_AREA_ID = 20;
    static constexpr int32_t SERVERS_PER_FILE = 200;
    static constexpr int32_t AREA_ID_FILE_COUNT = 100;

    // Key -> value of one topology (cell index -> area id) or template (tile key -> image id).
    using IdMap = std::unordered_map<int32_t, int32_t>;
    // Server id -> topology, or area id -> template.
    using IdMaps = std::unordered_map<int32_t, IdMap>;
    // Ordered, so the fallback property (smallest key) is the first.
    using TilePropertyMap = std::map<int32_t, TileProperty>;

    TMXConfig() = default;

    // The loading step of the table store.
    void loadTMXConfig();
    // Fills the properties once from the table; a later call does nothing.
    void loadTMXProperties();

    // Lookups by (server id, x, y). Tiles off the 512 x 1024 map give the defaults.
    int32_t getTMXAreaId(int32_t serverId, int32_t x, int32_t y);
    int32_t getTMXImageId(int32_t serverId, int32_t x, int32_t y);
    // "<icon>.png" of the tile's property; the property of the smallest key for
    // an invalid tile or an image id without a row; "map_plain_01.png" before
    // the properties are loaded.
    std::string getTMXImage(int32_t serverId, int32_t x, int32_t y);
    std::string getTMXName(int32_t serverId, int32_t x, int32_t y);     // "Unknown"
    std::string getTMXType(int32_t serverId, int32_t x, int32_t y);     // "space"
    std::string getTMXReplace(int32_t serverId, int32_t x, int32_t y);  // ""
    std::string getTMXIcon(int32_t serverId, int32_t x, int32_t y);     // "icon_world_space0"

    // Conversion inputs: the JSON sources "world_topology" and "world_tile_NN".
    // Never taken by the running game.
    void loadTMXAreaIds();
    // Marks the area loaded at once, so a missing or malformed source adds
    // only its empty template.
    void loadTMXIds(int32_t areaId);

    const IdMaps& getServerAreaIds() const { return serverAreaIds; }
    const IdMaps& getAreaImageIds() const { return areaImageIds; }
    const TilePropertyMap& getTileProperties() const { return tileProperties; }

    // Map geometry. cellIndex and tileKey are -1 for a tile off the map.
    static bool isOnMap(int32_t x, int32_t y);
    static int32_t cellIndex(int32_t x, int32_t y);
    static int32_t tileKey(int32_t x, int32_t y);
    // floor(server id / 200); -1 when the server lies outside files 00-99.
    static int32_t areaIdFileNumber(int32_t serverId);

    // The tile-file reader on one buffer (any alignment). Adds every server of
    // a topology buffer that `into` lacks, or gives a template's id and pairs;
    // the first of repeated keys wins and unpaired keys or values are dropped.
    // False, with nothing added, when the bytes are not a whole buffer of that
    // root.
    static bool readTMXAreaIdsBuffer(const uint8_t* data, std::size_t size, IdMaps& into);
    static bool readTMXIdsBuffer(const uint8_t* data, std::size_t size, int32_t& id, IdMap& pairs);

    // The buffers the writers save: the servers of one file number (in map
    // order), or one template under the given id.
    static std::vector<uint8_t> buildTMXAreaIdsBuffer(const IdMaps& topologies, int32_t fileNumber);
    static std::vector<uint8_t> buildTMXIdsBuffer(int32_t areaId, const IdMap& pairs);

    // The JSON source shapes: a topology object (server id text -> array of
    // area ids by cell), adding servers `into` lacks; a tile-map editor export
    // ("layers"[0]."data", 128 image ids a row). False when the shape is wrong.
    static bool readWorldTopology(const engine::Value& source, IdMaps& into);
    static bool readWorldTile(const engine::Value& source, IdMap& pairs);
    // Tile key of element i of an editor layer.
    static int32_t worldTileKey(std::size_t index);

private:
    // The same on given rows (test entry); the first row of a key wins.
    void loadTMXPropertiesFromTable(const ConfigController::ConfigData& table);
    void loadServerAreaIds(int32_t serverId);
    void loadAreaImageIds(int32_t areaId);
    const TileProperty* findProperty(int32_t serverId, int32_t x, int32_t y);
    const TileProperty* fallbackProperty() const;

    IdMaps serverAreaIds;
    IdMaps areaImageIds;
    TilePropertyMap tileProperties;

    // Remembered misses.
    std::unordered_set<int32_t> missingAreaIdFiles_;  // topology file numbers
    std::unordered_set<int32_t> missingServers_;      // servers their file lacks
    std::unordered_set<int32_t> missingAreas_;        // templates missing, damaged or of another id
};

// The writers of the conversion: into the writable folder under the bare names
// "tmx_area_ids_NN.fbb" (all 100 numbers, empty ones too) and "tmx_ids_NN.fbb"
// (one per area of the map). A file that cannot be saved is skipped.
void serializeTMXAreaIds(const TMXConfig::IdMaps& topologies);
void serializeTMXIds(const TMXConfig::IdMaps& templates);
