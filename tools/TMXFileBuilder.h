#pragma once
// The data tool of the world map's tile-id files: reads the JSON sources (the
// topology "world_topology.json" and area templates "world_tile_NN.json",
// tile-map editor exports) by the game's own source rules, writes them as the
// FlatBuffers JSON form of the schema and has flatc ("-b" with the schema)
// turn that into "tmx_area_ids_NN.fbb" and "tmx_ids_NN.fbb". Every output is
// read back through the game's verifying reader before it replaces a file.

#include <ostream>
#include <string>
#include <vector>

#include "Config/World/TMXConfig.h"

class TMXFileBuilder {
public:
    // The schema's JSON form of one topology file (the servers of that file
    // number) and of one template; servers and keys in ascending order, so a
    // build is reproducible.
    static std::string topologyJson(const TMXConfig::IdMaps& topologies, int32_t fileNumber);
    static std::string templateJson(int32_t areaId, const TMXConfig::IdMap& pairs);

    // Builds the files of the sources into outDir (created when missing): one
    // topology file per file number that holds a server, one template file per
    // template source. Sources are told apart by name; a name of neither kind,
    // an area number outside 01-20, an unreadable or misshapen source, or a
    // flatc failure refuses the build (exit code 1) with a message on err.
    static int build(const std::string& flatc, const std::string& schemaDir, const std::string& outDir,
                     const std::vector<std::string>& sources, std::ostream& err);

    // The command line: "--flatc FLATC --schema-dir DIR --out DIR SOURCE.json...";
    // 2 for a usage error.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
