/*
 * Turns JSON sources of world tile ids into binary tile-id files by way of flatc. The command line
 * is parsed first, then all sources are read into two maps, one of server topologies and one of
 * area templates. From these maps, normalised JSON is written to a work folder, flatc compiles it,
 * and the binaries are read back with TMXConfig's own readers and compared with the maps. Only
 * when every binary has passed are they renamed to their targets, so the maps stay the reference
 * from the first read to the last comparison.
 */
#include "TMXFileBuilder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <system_error>

#include "Plugin/RapidJSONUtil.h"

// POSIX leaves this declaration to the program; flatc is started with the same environment as this
// process.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The format must take exactly one int. With "tmx_ids_%02d", 7 gives "tmx_ids_07"; a result over
// 63 characters would be cut.
std::string numbered(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

// Writes the map as two parallel arrays, without the braces around them, which the caller adds.
// Sorting first makes the text independent of IdMap's own order and keeps both loops in step:
// {5:2, 3:9} gives "keys":[3,5],"values":[9,2]. An empty map gives two empty arrays.
void appendPairs(std::ostringstream& json, const TMXConfig::IdMap& pairs) {
    const std::map<int32_t, int32_t> sorted(pairs.begin(), pairs.end());
    json << "\"keys\":[";
    const char* separator = "";
    for (const auto& [key, value] : sorted) {
        json << separator << key;
        separator = ",";
    }
    json << "],\"values\":[";
    separator = "";
    for (const auto& [key, value] : sorted) {
        json << separator << value;
        separator = ",";
    }
    json << "]";
}

// Binary mode matters because flatc's output is read through here too, not only JSON.
bool readText(const fs::path& path, std::string& text, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << path.string() << ": cannot open\n";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeBytes(const fs::path& path, const std::string& bytes, std::ostream& err) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing before the test flushes the buffer, so a write that fails only then, as on a full
    // disk, is still reported.
    out.close();
    if (!out) {
        err << path.string() << ": cannot write\n";
        return false;
    }
    return true;
}

// flatc -b with the schema over the JSON files; the binaries land in dir.
bool runFlatc(const std::string& flatc, const fs::path& schema, const fs::path& dir,
              const std::vector<fs::path>& jsonFiles, std::ostream& err) {
    std::vector<std::string> args = {flatc, "-b", "-I", schema.parent_path().string(), "-o", dir.string(),
                                     schema.string()};
    for (const fs::path& file : jsonFiles) args.push_back(file.string());
    // The pointers lead into the strings of args, so args must not change or go away until the
    // child is spawned. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // A flatc name without a slash is looked up in PATH.
    if (posix_spawnp(&child, flatc.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        err << flatc << ": cannot run\n";
        return false;
    }
    int status = 0;
    // A child ended by a signal counts as failed, as does a non-zero exit code.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        err << flatc << " failed on " << schema.filename().string() << "\n";
        return false;
    }
    return true;
}

// One file's way through the build. The number selects the source data the binary is compared
// with, and topology tells which map to look in.
struct Output {
    fs::path json;       // the schema's JSON form, in the work folder
    fs::path binary;     // what flatc writes for it
    fs::path target;     // the tile-id file
    bool topology = false;
    int32_t number = 0;  // file number or area id
};

}  // namespace

std::string TMXFileBuilder::topologyJson(const TMXConfig::IdMaps& topologies, int32_t fileNumber) {
    // Ordered by server id for a stable output. It holds pointers into the caller's maps, so no
    // cells are copied.
    std::map<int32_t, const TMXConfig::IdMap*> servers;
    for (const auto& [serverId, cells] : topologies) {
        if (TMXConfig::areaIdFileNumber(serverId) == fileNumber) servers.emplace(serverId, &cells);
    }
    std::ostringstream json;
    json << "{\"ids\":[";
    const char* separator = "";
    for (const auto& [serverId, cells] : servers) {
        json << separator << "{\"id\":" << serverId << ",";
        appendPairs(json, *cells);
        json << "}";
        separator = ",";
    }
    json << "]}\n";
    return json.str();
}

// Unlike the topology form there is no outer list, as a file holds one area:
// {"id":7,"keys":[3],"values":[9]}.
std::string TMXFileBuilder::templateJson(int32_t areaId, const TMXConfig::IdMap& pairs) {
    std::ostringstream json;
    json << "{\"id\":" << areaId << ",";
    appendPairs(json, pairs);
    json << "}\n";
    return json.str();
}

// Returns 0 on success and 1 after a message to err. All sources are read before the output folder
// is touched, so an unreadable one changes nothing there.
int TMXFileBuilder::build(const std::string& flatc, const std::string& schemaDir, const std::string& outDir,
                          const std::vector<std::string>& sources, std::ostream& err) {
    // The whole name must match with exactly two digits: "world_tile_07.json" is area 7, while
    // "world_tile_7.json" is refused.
    static const std::regex templateName("world_tile_([0-9]{2})\\.json");
    TMXConfig::IdMaps topologies;
    TMXConfig::IdMaps templates;
    for (const std::string& source : sources) {
        const std::string name = fs::path(source).filename().string();
        std::smatch match;
        const bool isTemplate = std::regex_match(name, match, templateName);
        if (!isTemplate && name != "world_topology.json") {
            err << source << ": neither world_topology.json nor world_tile_NN.json\n";
            return 1;
        }
        std::string text;
        if (!readText(source, text, err)) return 1;
        const engine::Value value = RapidJSONUtil::getValueFromJsonString(text);
        if (!isTemplate) {
            if (!TMXConfig::readWorldTopology(value, topologies)) {
                err << source << ": not a non-empty object of server topologies\n";
                return 1;
            }
            continue;
        }
        const int areaId = std::stoi(match[1].str());
        if (areaId < TMXConfig::MIN_AREA_ID || areaId > TMXConfig::MAX_AREA_ID) {
            err << source << ": area " << areaId << " is outside 01-20\n";
            return 1;
        }
        // Must come before the read below, whose templates[areaId] creates the entry.
        if (templates.count(areaId) != 0) {
            err << source << ": area " << areaId << " given twice\n";
            return 1;
        }
        if (!TMXConfig::readWorldTile(value, templates[areaId])) {
            err << source << ": no \"layers\"[0].\"data\" array\n";
            return 1;
        }
    }

    std::error_code error;
    const fs::path out(outDir);
    // Lies inside the output folder so that the final renames stay within one file system, which a
    // rename cannot leave.
    const fs::path work = out / ".tmx-work";
    fs::remove_all(work, error);
    // create_directories also returns false when the folder already exists, hence the second test.
    if (!fs::create_directories(work, error) && !fs::is_directory(work)) {
        err << work.string() << ": cannot create\n";
        return 1;
    }
    std::vector<Output> outputs;
    std::vector<fs::path> topologyJsons;
    std::vector<fs::path> templateJsons;
    // Servers that share a file number collapse to one entry, so each file is written once.
    std::set<int32_t> fileNumbers;
    for (const auto& entry : topologies) {
        const int32_t number = TMXConfig::areaIdFileNumber(entry.first);
        if (number < 0) {
            err << "server " << entry.first << " lies outside topology files 00-99\n";
            return 1;
        }
        fileNumbers.insert(number);
    }
    for (const int32_t number : fileNumbers) {
        const std::string stem = numbered("tmx_area_ids_%02d", number);
        // The JSON and the binary share a stem because flatc names its output after its input.
        Output output{work / (stem + ".json"), work / (stem + ".bin"), out / (stem + ".fbb"), true, number};
        if (!writeBytes(output.json, topologyJson(topologies, number), err)) return 1;
        topologyJsons.push_back(output.json);
        outputs.push_back(output);
    }
    for (const auto& [areaId, pairs] : templates) {
        const std::string stem = numbered("tmx_ids_%02d", areaId);
        Output output{work / (stem + ".json"), work / (stem + ".bin"), out / (stem + ".fbb"), false, areaId};
        if (!writeBytes(output.json, templateJson(areaId, pairs), err)) return 1;
        templateJsons.push_back(output.json);
        outputs.push_back(output);
    }
    const fs::path schemas(schemaDir);
    // Each schema gets one flatc run over all its files, and none when it has no files.
    if (!topologyJsons.empty() && !runFlatc(flatc, schemas / "TMXAreaIds.fbs", work, topologyJsons, err)) return 1;
    if (!templateJsons.empty() && !runFlatc(flatc, schemas / "TMXIds.fbs", work, templateJsons, err)) return 1;

    // The game's reader must see exactly what the sources say.
    for (const Output& output : outputs) {
        std::string bytes;
        if (!readText(output.binary, bytes, err)) return 1;
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        bool same = false;
        if (output.topology) {
            TMXConfig::IdMaps read;
            same = TMXConfig::readTMXAreaIdsBuffer(data, bytes.size(), read);
            // Servers of other files are passed over. One that is absent from the read map or has
            // different cells turns the result false, and it stays false.
            for (const auto& [serverId, cells] : topologies) {
                if (TMXConfig::areaIdFileNumber(serverId) != output.number) continue;
                const auto found = read.find(serverId);
                same = same && found != read.end() && found->second == cells;
            }
        } else {
            int32_t id = 0;
            TMXConfig::IdMap pairs;
            // The id and pairs are compared only if the reader succeeded. The lookup adds no
            // entry, since the outputs were made from this map's keys.
            same = TMXConfig::readTMXIdsBuffer(data, bytes.size(), id, pairs) && id == output.number &&
                   pairs == templates[output.number];
        }
        if (!same) {
            err << output.binary.string() << ": does not read back as its source\n";
            return 1;
        }
    }
    // A separate loop, so a mismatch in any binary leaves all existing targets as they were. The
    // rename replaces an older target.
    for (const Output& output : outputs) {
        fs::rename(output.binary, output.target, error);
        if (error) {
            err << output.target.string() << ": cannot write (" << error.message() << ")\n";
            return 1;
        }
    }
    fs::remove_all(work, error);
    return 0;
}

// Returns 2 for a wrong command line, otherwise the result of build().
int TMXFileBuilder::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string flatc;
    std::string schemaDir;
    std::string outDir;
    std::vector<std::string> sources;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Points at the string the option fills, or is null for anything else. The argument after
        // an option is taken as its value whatever it looks like.
        std::string* option = arg == "--flatc" ? &flatc : arg == "--schema-dir" ? &schemaDir : arg == "--out" ? &outDir : nullptr;
        if (option != nullptr) {
            if (i + 1 >= args.size()) break;
            *option = args[++i];
        } else if (arg.rfind("--", 0) == 0) {
            // An empty flatc path makes the check below print the usage, so an unknown option ends
            // there.
            flatc.clear();
            break;
        } else {
            sources.push_back(arg);
        }
    }
    if (flatc.empty() || schemaDir.empty() || outDir.empty() || sources.empty()) {
        err << "usage: kc_tmx_builder --flatc FLATC --schema-dir DIR --out DIR SOURCE.json...\n";
        return 2;
    }
    const int result = build(flatc, schemaDir, outDir, sources, err);
    if (result == 0) out << "tile-id files of " << sources.size() << " sources in " << outDir << "\n";
    return result;
}
