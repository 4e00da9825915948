/*
 * Resolves a tile through a chain of lookups: its position gives a cell and a key inside that
 * cell, the cell gives an area id, area and key give an image id, and that id selects a property
 * row. The two middle steps load their files on demand, so a plain lookup can change the maps and
 * the sets of remembered misses. The builders and JSON readers at the end work the other way,
 * turning source data into the buffers that the file readers accept.
 */
#include "Config/World/TMXConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "Config/World/TMXAreaIds_generated.h"
#include "Config/World/TMXIds_generated.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/World/TileData.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Plugin/ZUBFileUtil.h"
#include "base/Log.h"

namespace {

// Cell size in tiles. cellIndex and tileKey both use these values and have to change together, or
// a tile would be looked up under a key of another cell.
constexpr int32_t kCellWidth = 256;
constexpr int32_t kCellHeight = 128;
constexpr int32_t kCellColumns = 3;
constexpr std::size_t kLayerWidth = 128;

// The format must take exactly one int. "%02d" pads to two digits, so 7 gives "07"; a result over
// 63 characters is cut off.
std::string numberedName(const char* format, int32_t number) {
    char name[64];
    std::snprintf(name, sizeof(name), format, static_cast<int>(number));
    return name;
}

// Pairs element i of keys with element i of values, the first of a key winning.
template <typename Vector>
void readPairs(const Vector* keys, const Vector* values, TMXConfig::IdMap& pairs) {
    // An absent vector counts as having no pairs, not as an error.
    if (keys == nullptr || values == nullptr) return;
    // Stops at the shorter vector: 5 keys with 3 values give 3 pairs.
    const flatbuffers::uoffset_t count = std::min(keys->size(), values->size());
    for (flatbuffers::uoffset_t i = 0; i < count; ++i) pairs.emplace(keys->Get(i), values->Get(i));
}

// Verification and reading need the buffer at a scalar-aligned address; a
// copy gives one when the caller's bytes are not.
template <typename Read>
bool withAlignedBytes(const uint8_t* data, std::size_t size, Read&& read) {
    // Sizes beyond what FlatBuffers can address are refused before a verifier is built on them.
    if (data == nullptr || size == 0 || size >= FLATBUFFERS_MAX_BUFFER_SIZE) return false;
    if (reinterpret_cast<std::uintptr_t>(data) % alignof(std::max_align_t) == 0) return read(data, size);
    // The copy lives just until read returns, so read must not keep pointers into the bytes it is
    // given.
    const std::vector<uint8_t> copy(data, data + size);
    return read(copy.data(), copy.size());
}

WorldCrossServerController* crossServer() { return WorldCrossServerController::getInstance(); }

// Copies the bytes out because the builder frees its buffer when it goes away. Call it after a
// Finish function; before that the builder has no finished buffer to point to.
std::vector<uint8_t> finishedBytes(const flatbuffers::FlatBufferBuilder& builder) {
    const uint8_t* bytes = builder.GetBufferPointer();
    return std::vector<uint8_t>(bytes, bytes + builder.GetSize());
}

}  // namespace

void TMXConfig::loadTMXConfig() { loadTMXProperties(); }

void TMXConfig::loadTMXProperties() {
    // The filled map itself is the "loaded" mark, so a call that found no table or no rows leaves
    // the next call free to try again.
    if (!tileProperties.empty()) return;
    const ConfigController::ConfigDataPtr table = ConfigController::getInstance()->getConfigDataMap(TABLE_NAME);
    if (!table) return;
    loadTMXPropertiesFromTable(*table);
}

void TMXConfig::loadTMXPropertiesFromTable(const ConfigController::ConfigData& table) {
    for (const auto& [rowKey, row] : table) {
        const RowView columns = row.asValueMap();
        TileProperty property;
        property.key = try_get_int_value(columns, "key", 0);
        property.name = try_get_string_value(columns, "name", "");
        property.type = try_get_string_value(columns, "type", "");
        property.replace = try_get_string_value(columns, "replace", "");
        property.icon = try_get_string_value(columns, "icon", "");
        // A row without "key" is stored under 0. Since emplace does not overwrite, a second row
        // with the same key is dropped.
        tileProperties.emplace(property.key, std::move(property));
    }
}

bool TMXConfig::isOnMap(int32_t x, int32_t y) { return TileData::TileDataXIsValid(x) && TileData::TileDataYIsValid(y); }

int32_t TMXConfig::cellIndex(int32_t x, int32_t y) {
    if (!isOnMap(x, y)) return -1;
    // Cells are shifted by half a cell, so the border columns are narrower: x 0-127 is column 0,
    // 128-383 column 1, 384-511 column 2. Tile (300, 500) gives row 564 / 128 = 4 and column 428 /
    // 256 = 1, so index 4 * 3 + 1 = 13. The map check comes first because x = -1 would otherwise
    // count as column 0.
    return ((y + kCellHeight / 2) / kCellHeight) * kCellColumns + (x + kCellWidth / 2) / kCellWidth;
}

int32_t TMXConfig::tileKey(int32_t x, int32_t y) {
    if (!isOnMap(x, y)) return -1;
    // Uses the same half-cell shift as cellIndex, so the key is the position within that cell:
    // tile (300, 500) becomes (428 % 256, 564 % 128) = (172, 52).
    return TileData::generateOldId((x + kCellWidth / 2) % kCellWidth, (y + kCellHeight / 2) % kCellHeight);
}

int32_t TMXConfig::areaIdFileNumber(int32_t serverId) {
    // Rounds down instead of towards zero: server -1 gives -1 and is refused, where integer
    // division would give file 0. Server 399 gives 1; server 20000 gives 100, which is past the
    // last file.
    const auto number = static_cast<int32_t>(std::floor(serverId / static_cast<double>(SERVERS_PER_FILE)));
    return number >= 0 && number < AREA_ID_FILE_COUNT ? number : -1;
}

int32_t TMXConfig::getTMXAreaId(int32_t serverId, int32_t x, int32_t y) {
    WorldCrossServerController* servers = crossServer();
    // Asked on each call and before the stored topology, so a hidden war zone tile shows the
    // default area even when its real one is loaded, and shows the real one once it is no longer
    // hidden.
    if (servers != nullptr && servers->shouldHideWarZoneArea(serverId, x, y)) return DEFAULT_AREA_ID;
    const int32_t cell = cellIndex(x, y);
    if (cell < 0) return DEFAULT_AREA_ID;
    auto topology = serverAreaIds.find(serverId);
    if (topology == serverAreaIds.end()) {
        loadServerAreaIds(serverId);
        // Loading inserts into the map and may rehash it, so the iterator has to be looked up
        // anew.
        topology = serverAreaIds.find(serverId);
        if (topology == serverAreaIds.end()) return DEFAULT_AREA_ID;
    }
    const auto area = topology->second.find(cell);
    return area != topology->second.end() ? area->second : DEFAULT_AREA_ID;
}

// Adds the topologies of the whole file that covers this server, so one read can serve up to 200
// servers. On failure it records the miss at the level where it occurred, the file or the single
// server, and getTMXAreaId falls back to the default.
void TMXConfig::loadServerAreaIds(int32_t serverId) {
    if (missingServers_.count(serverId) != 0) return;
    const int32_t number = areaIdFileNumber(serverId);
    if (number < 0) {
        missingServers_.insert(serverId);
        return;
    }
    if (missingAreaIdFiles_.count(number) != 0) return;
    const std::string path = numberedName("config/tmx_area_ids_%02d.fbb", number);
    const std::vector<unsigned char> data = ThreadSafeFileUtils::getInstance()->getDataFromFile(path);
    if (data.empty()) {
        engine::Log::info("TMXConfig: no tile-id file %s", path.c_str());
        missingAreaIdFiles_.insert(number);
        return;
    }
    if (!readTMXAreaIdsBuffer(data.data(), data.size(), serverAreaIds)) {
        engine::Log::error("TMXConfig: damaged tile-id file %s, not read", path.c_str());
        missingAreaIdFiles_.insert(number);
        return;
    }
    // The file was good but lacks this server, so the server alone is marked; its neighbours in
    // the same file are not affected.
    if (serverAreaIds.count(serverId) == 0) missingServers_.insert(serverId);
}

int32_t TMXConfig::getTMXImageId(int32_t serverId, int32_t x, int32_t y) {
    const int32_t key = tileKey(x, y);
    if (key < 0) return DEFAULT_IMAGE_ID;
    const int32_t areaId = getTMXAreaId(serverId, x, y);
    // Keeps an area id outside 1-20 from reaching the loader, so a topology naming area 0 or 21
    // opens no file.
    if (areaId < MIN_AREA_ID || areaId > MAX_AREA_ID) return DEFAULT_IMAGE_ID;
    auto area = areaImageIds.find(areaId);
    if (area == areaImageIds.end()) {
        loadAreaImageIds(areaId);
        area = areaImageIds.find(areaId);
        if (area == areaImageIds.end()) return DEFAULT_IMAGE_ID;
    }
    const auto image = area->second.find(key);
    return image != area->second.end() ? image->second : DEFAULT_IMAGE_ID;
}

void TMXConfig::loadAreaImageIds(int32_t areaId) {
    if (missingAreas_.count(areaId) != 0) return;
    // Whatever happens below, this file is not read again for this area.
    missingAreas_.insert(areaId);
    const std::string path = numberedName("config/tmx_ids_%02d.fbb", areaId);
    const std::vector<unsigned char> data = ThreadSafeFileUtils::getInstance()->getDataFromFile(path);
    if (data.empty()) {
        engine::Log::info("TMXConfig: no tile-id file %s", path.c_str());
        return;
    }
    int32_t id = 0;
    IdMap pairs;
    if (!readTMXIdsBuffer(data.data(), data.size(), id, pairs)) {
        engine::Log::error("TMXConfig: damaged tile-id file %s, not read", path.c_str());
        return;
    }
    // Stored under the id inside the file, not the one asked for. If the file for area 3 holds id
    // 7, area 7 gets the template and area 3 stays marked as missing. A template already stored
    // under that id is kept.
    areaImageIds.emplace(id, std::move(pairs));
    if (id == areaId) {
        missingAreas_.erase(areaId);
    } else {
        engine::Log::info("TMXConfig: tile-id file %s holds area %d", path.c_str(), static_cast<int>(id));
    }
}

bool TMXConfig::readTMXAreaIdsBuffer(const uint8_t* data, std::size_t size, IdMaps& into) {
    return withAlignedBytes(data, size, [&into](const uint8_t* bytes, std::size_t length) {
        flatbuffers::Verifier verifier(bytes, length);
        // Verification checks the offsets and vector bounds of the whole buffer; the pointer reads
        // below depend on it.
        if (!Game::VerifyTMXAreaIdsBuffer(verifier)) return false;
        const Game::TMXAreaIds* root = Game::GetTMXAreaIds(bytes);
        // A buffer without a server list is valid and adds nothing, so it is not reported as
        // damaged.
        if (root->ids() == nullptr) return true;
        for (const Game::AreaIds* server : *root->ids()) {
            // A server already present keeps its cells, so reading a file again cannot replace
            // data that lookups have used.
            if (server == nullptr || into.count(server->id()) != 0) continue;
            IdMap cells;
            readPairs(server->keys(), server->values(), cells);
            into.emplace(server->id(), std::move(cells));
        }
        return true;
    });
}

// Writes to id and pairs after verification has passed. It does not clear pairs, so a caller that
// wants just this template passes an empty map.
bool TMXConfig::readTMXIdsBuffer(const uint8_t* data, std::size_t size, int32_t& id, IdMap& pairs) {
    return withAlignedBytes(data, size, [&id, &pairs](const uint8_t* bytes, std::size_t length) {
        flatbuffers::Verifier verifier(bytes, length);
        if (!Game::VerifyTMXIdsBuffer(verifier)) return false;
        const Game::TMXIds* root = Game::GetTMXIds(bytes);
        id = root->id();
        readPairs(root->keys(), root->values(), pairs);
        return true;
    });
}

std::vector<uint8_t> TMXConfig::buildTMXAreaIdsBuffer(const IdMaps& topologies, int32_t fileNumber) {
    flatbuffers::FlatBufferBuilder builder(1024);
    std::vector<flatbuffers::Offset<Game::AreaIds>> servers;
    for (const auto& [serverId, cells] : topologies) {
        // Servers outside 0-19999 have file number -1, which matches none of the numbers 0-99, so
        // they end up in no saved file.
        if (areaIdFileNumber(serverId) != fileNumber) continue;
        std::vector<int32_t> keys;
        std::vector<int32_t> values;
        keys.reserve(cells.size());
        values.reserve(cells.size());
        // Keys and values are filled in the same pass, as the reader pairs them by position. The
        // order is that of an unordered map, so equal topologies may give different bytes.
        for (const auto& [cell, areaId] : cells) {
            keys.push_back(cell);
            values.push_back(areaId);
        }
        // FlatBuffers does not allow a vector to be built while a table is open, so both vectors
        // are finished before the table that refers to them.
        const auto keyVector = builder.CreateVector(keys);
        const auto valueVector = builder.CreateVector(values);
        servers.push_back(Game::CreateAreaIds(builder, serverId, keyVector, valueVector));
    }
    const auto ids = builder.CreateVector(servers);
    Game::FinishTMXAreaIdsBuffer(builder, Game::CreateTMXAreaIds(builder, ids));
    return finishedBytes(builder);
}

std::vector<uint8_t> TMXConfig::buildTMXIdsBuffer(int32_t areaId, const IdMap& pairs) {
    flatbuffers::FlatBufferBuilder builder(1024);
    std::vector<int32_t> keys;
    std::vector<int32_t> values;
    keys.reserve(pairs.size());
    values.reserve(pairs.size());
    for (const auto& [key, image] : pairs) {
        keys.push_back(key);
        values.push_back(image);
    }
    // As above, the vectors come before the table that holds their offsets.
    const auto keyVector = builder.CreateVector(keys);
    const auto valueVector = builder.CreateVector(values);
    Game::FinishTMXIdsBuffer(builder, Game::CreateTMXIds(builder, areaId, keyVector, valueVector));
    return finishedBytes(builder);
}

// Null just when no properties are loaded. The pointer goes into a std::map, so later inserts do
// not invalidate it.
const TileProperty* TMXConfig::fallbackProperty() const {
    return tileProperties.empty() ? nullptr : &tileProperties.begin()->second;
}

const TileProperty* TMXConfig::findProperty(int32_t serverId, int32_t x, int32_t y) {
    // Checked before the image lookup, so that no tile file is read while there are no properties
    // to match.
    if (tileProperties.empty()) return nullptr;
    const auto found = tileProperties.find(getTMXImageId(serverId, x, y));
    return found != tileProperties.end() ? &found->second : nullptr;
}

std::string TMXConfig::getTMXImage(int32_t serverId, int32_t x, int32_t y) {
    if (tileProperties.empty()) return "map_plain_01.png";
    WorldCrossServerController* servers = crossServer();
    // A missing controller makes the tile invalid. Invalid tiles skip findProperty and so load no
    // files.
    const bool valid = servers != nullptr &&
                       servers->isTileValid(static_cast<float>(x), static_cast<float>(y), static_cast<float>(serverId));
    const TileProperty* property = valid ? findProperty(serverId, x, y) : nullptr;
    // Cannot stay null here: the map was found to be non-empty at the top, so the fallback exists.
    if (property == nullptr) property = fallbackProperty();
    return property->icon + ".png";
}

// Unlike getTMXImage, an invalid tile or an image id without a row gives "Unknown" and not the
// fallback row's name.
std::string TMXConfig::getTMXName(int32_t serverId, int32_t x, int32_t y) {
    WorldCrossServerController* servers = crossServer();
    if (servers == nullptr ||
        !servers->isTileValid(static_cast<float>(x), static_cast<float>(y), static_cast<float>(serverId))) {
        return "Unknown";
    }
    const TileProperty* property = findProperty(serverId, x, y);
    return property != nullptr ? property->name : "Unknown";
}

// Makes no validity check: a tile off the map resolves to image id 1 and returns that row's type.
// "space" appears when the image id has no row or no properties are loaded. getTMXReplace and
// getTMXIcon follow the same path.
std::string TMXConfig::getTMXType(int32_t serverId, int32_t x, int32_t y) {
    const TileProperty* property = findProperty(serverId, x, y);
    return property != nullptr ? property->type : "space";
}

std::string TMXConfig::getTMXReplace(int32_t serverId, int32_t x, int32_t y) {
    const TileProperty* property = findProperty(serverId, x, y);
    return property != nullptr ? property->replace : "";
}

// Returns the bare icon name, without the ".png" that getTMXImage appends.
std::string TMXConfig::getTMXIcon(int32_t serverId, int32_t x, int32_t y) {
    const TileProperty* property = findProperty(serverId, x, y);
    return property != nullptr ? property->icon : "icon_world_space0";
}

bool TMXConfig::readWorldTopology(const engine::Value& source, IdMaps& into) {
    if (source.getType() != engine::Value::Type::MAP || source.asValueMap().empty()) return false;
    for (const auto& [name, areas] : source.asValueMap()) {
        // An entry that is not an array is skipped without failing the rest, so the result can be
        // true with nothing added.
        if (areas.getType() != engine::Value::Type::VECTOR) continue;
        const int32_t serverId = engine::Value(name).asInt();
        if (into.count(serverId) != 0) continue;
        IdMap cells;
        const engine::ValueVector& list = areas.asValueVector();
        // The place in the array is the cell index in cellIndex's numbering: the element at
        // position 13 is the area of row 4, column 1.
        for (std::size_t i = 0; i < list.size(); ++i) cells.emplace(static_cast<int32_t>(i), list[i].asInt());
        into.emplace(serverId, std::move(cells));
    }
    return true;
}

int32_t TMXConfig::worldTileKey(std::size_t index) {
    const auto column = static_cast<int32_t>(index % kLayerWidth);
    // The limit keeps the row within int32_t for a huge index, where the cast would otherwise
    // change its value.
    const auto row = static_cast<int32_t>(std::min<std::size_t>(index / kLayerWidth, std::numeric_limits<int32_t>::max()));
    // Editor rows are staggered: x advances by 2 per column and odd rows start at 1. Element 129
    // is column 1 of row 1, so x = 3, y = 1; the largest x is 2 * 127 + 1 = 255, which fits the
    // cell width of 256.
    return TileData::generateOldId(2 * column + row % 2, row);
}

bool TMXConfig::readWorldTile(const engine::Value& source, IdMap& pairs) {
    using Type = engine::Value::Type;
    if (source.getType() != Type::MAP || source.asValueMap().empty()) return false;
    const auto layers = source.asValueMap().find("layers");
    if (layers == source.asValueMap().end() || layers->second.getType() != Type::VECTOR ||
        layers->second.asValueVector().empty()) {
        return false;
    }
    // Reads the first layer alone; further layers have no effect on the template.
    const engine::Value& first = layers->second.asValueVector().front();
    if (first.getType() != Type::MAP || first.asValueMap().empty()) return false;
    const auto data = first.asValueMap().find("data");
    if (data == first.asValueMap().end() || data->second.getType() != Type::VECTOR) return false;
    const engine::ValueVector& images = data->second.asValueVector();
    // Reached after the shape checks, so a false result leaves pairs untouched. An empty "data"
    // array still counts as success.
    for (std::size_t i = 0; i < images.size(); ++i) pairs.emplace(worldTileKey(i), images[i].asInt());
    return true;
}

void TMXConfig::loadTMXAreaIds() {
    // Does nothing once any topology is present, including one that a lookup loaded from a tile-id
    // file.
    if (!serverAreaIds.empty()) return;
    readWorldTopology(getConfigValueFromJsonFile("world_topology"), serverAreaIds);
}

void TMXConfig::loadTMXIds(int32_t areaId) {
    if (areaImageIds.count(areaId) != 0) return;
    // Creates the entry before reading, and that entry is what the check above finds on a second
    // call.
    IdMap& pairs = areaImageIds[areaId];
    readWorldTile(getConfigValueFromJsonFile(numberedName("world_tile_%02d", areaId)), pairs);
}

void serializeTMXAreaIds(const TMXConfig::IdMaps& topologies) {
    for (int32_t number = 0; number < TMXConfig::AREA_ID_FILE_COUNT; ++number) {
        const std::vector<uint8_t> bytes = TMXConfig::buildTMXAreaIdsBuffer(topologies, number);
        // Saved without the "config/" prefix that loadServerAreaIds uses in its path.
        ZUBFileUtil::saveFile(numberedName("tmx_area_ids_%02d.fbb", number), bytes.data(), bytes.size());
    }
}

void serializeTMXIds(const TMXConfig::IdMaps& templates) {
    // Area ids are not checked against 1-20 here, though getTMXImageId loads templates just for
    // that range.
    for (const auto& [areaId, pairs] : templates) {
        const std::vector<uint8_t> bytes = TMXConfig::buildTMXIdsBuffer(areaId, pairs);
        ZUBFileUtil::saveFile(numberedName("tmx_ids_%02d.fbb", areaId), bytes.data(), bytes.size());
    }
}
