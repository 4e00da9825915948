// The layers of the system: a lower layer includes nothing of a higher one.
// Constants, Config, Data and Logic include nothing of View; Constants, Config
// and Data nothing of Controller; Plugin, at the bottom, nothing but Constants
// and its own; in any include form and through the headers they include. A
// file whose own rule reaches up stands on the list below with why; the list
// holds only what is still true, and README's table of Plugin's holds each of
// its Plugin entries, row by row.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The higher layers a layer may not include.
const std::map<std::string, std::vector<std::string>>& forbidden() {
    static const std::map<std::string, std::vector<std::string>> rules = {
        {"Constants", {"View", "Controller"}},
        {"Config", {"View", "Controller"}},
        {"Data", {"View", "Controller"}},
        {"Logic", {"View"}},
        {"Plugin", {"View", "Controller", "Logic", "Data", "Config"}},
    };
    return rules;
}

// One include of a higher layer: the file (relative to Classes/) and the header.
using Reach = std::pair<std::string, std::string>;

// The layer a path relative to the sources' root lies in ("" for none).
std::string layerOf(const fs::path& relative) {
    const std::string first = relative.empty() ? std::string() : relative.begin()->string();
    static const std::set<std::string> layers = {"View", "Controller", "Logic", "Data", "Config", "Constants", "Plugin"};
    return layers.count(first) == 1 ? first : std::string();
}

// The header an include names, relative to the root: from the including
// file's folder when it is there or the name climbs ("../View/X.h"), else
// from the root ("View/X.h", <View/X.h>). Empty outside the root.
fs::path resolve(const fs::path& root, const fs::path& from, const std::string& name) {
    const fs::path beside = (root / from).parent_path() / name;
    const bool relative = name.rfind("../", 0) == 0 || name.rfind("./", 0) == 0;
    const fs::path found = relative || fs::exists(beside) ? beside.lexically_normal() : (root / name).lexically_normal();
    const fs::path inside = found.lexically_relative(root.lexically_normal());
    if (inside.empty() || *inside.begin() == "..") return fs::path();
    return inside;
}

// The headers of the system a file includes, in every include form.
std::vector<fs::path> includesOf(const fs::path& root, const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::vector<fs::path> out;
    std::ifstream in(root / file);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (!std::regex_search(line, m, include)) continue;
        const fs::path header = resolve(root, file, m[1].str());
        if (!layerOf(header).empty()) out.push_back(header);
    }
    return out;
}

// The higher layers a file of the layer may not include.
std::set<std::string> higherThan(const std::string& layer) {
    const auto rule = forbidden().find(layer);
    if (rule == forbidden().end()) return {};
    return std::set<std::string>(rule->second.begin(), rule->second.end());
}

// Every include of a higher layer below `root`, each once: those the file
// writes and those reached through the headers it includes. A header under
// the same rule answers for its own includes, so its includers are not named.
std::set<Reach> reachesUp(const fs::path& root) {
    std::set<Reach> found;
    for (const auto& [layer, higher] : forbidden()) {
        const fs::path dir = root / layer;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const fs::path file = fs::relative(entry.path(), root);
            // Each header with the higher layers still to look for through it.
            std::vector<std::pair<fs::path, std::set<std::string>>> pending;
            for (const fs::path& header : includesOf(root, file)) pending.emplace_back(header, higherThan(layer));
            std::set<fs::path> seen;
            while (!pending.empty()) {
                const auto [header, up] = pending.back();
                pending.pop_back();
                if (up.count(layerOf(header)) == 1) {
                    found.emplace(file.generic_string(), header.generic_string());
                    continue;
                }
                if (!seen.insert(header).second || !fs::is_regular_file(root / header)) continue;
                std::set<std::string> still;
                const std::set<std::string> own = higherThan(layerOf(header));
                for (const std::string& u : up) {
                    if (own.count(u) == 0) still.insert(u);
                }
                if (still.empty()) continue;
                for (const fs::path& next : includesOf(root, header)) pending.emplace_back(next, still);
            }
        }
    }
    return found;
}

struct Allowed {
    const char* file;
    const char* header;
    const char* why;
};

// Each file that reaches up because its own rule calls the higher layer.
const Allowed kAllowed[] = {
    {"Constants/ui/widget_util.cpp", "View/Menu/UIMenuTopLayer.h",
     "the title helpers push and set the top bar's title entries"},
    {"Constants/ui/ui_fillers.cpp", "Controller/WindowController.h",
     "an alliance gate's refusal opens the common alert window"},
    {"Config/World/TMXConfig.cpp", "Controller/WorldCrossServerController.h",
     "an area id is hidden inside the war zone, which the server layout knows"},
    {"Config/Alliance/AllianceNewsDesc.cpp", "Controller/HeroController.h",
     "a news line names an equipment's quality by the hero controller's list"},
    {"Config/Alliance/AllianceNewsDesc.cpp", "Controller/ResourceController.h",
     "a news line's icon is the rank icon the resource controller names"},
    {"Data/World/WorldDataManagerBookmarks.cpp", "Controller/WorldCrossServerController.h",
     "a bookmark is kept only for a tile the server layout holds"},
    {"Data/World/MarchQueueMotion.cpp", "Controller/WorldController.h",
     "a march's path and its war-zone crossings come from the world controller"},
    {"Data/World/MarchQueueMotion.cpp", "Controller/WorldCrossServerController.h",
     "a march's ends are placed on the server layout"},
    {"Data/World/TileData.cpp", "Controller/WorldCrossServerController.h",
     "a tile's coordinates are checked against the server layout"},
    {"Data/World/TileDataMapImage.cpp", "Controller/WorldController.h",
     "a city's map image and a monster's fall are the world controller's"},
    {"Data/LocalDataManager.cpp", "Controller/BuildingController.h",
     "the stronghold level's prompt is kept per level the building controller reads"},
    {"Data/Mail/MailDataTitle.cpp", "Controller/MailController.h",
     "a battle report's title is the mail controller's"},
    {"Data/GameUser.cpp", "Controller/WorldController.h",
     "a march staying at a tile is one neither departing nor returning, by the world controller"},
    {"Logic/World/MapArea.cpp", "View/World/MapViewArea.h",
     "an area is aligned to the map view's block"},
    {"Logic/World/WorldManagerMapAreas.cpp", "View/World/MapViewArea.h",
     "the areas asked for are the view's blocks around the centre"},
    {"Plugin/ExtensionHandler.cpp", "Logic/ResponseHandler.h",
     "the dispatch hands each answer to the handler its command code names"},
    {"Plugin/Kivo/ImageDownloaderNode.cpp", "Controller/DownloadController.h",
     "a picture not on the device is downloaded by the download controller"},
    {"Plugin/Kivo/ImageDownloaderNode.cpp", "Controller/DownloadTask.h",
     "the node waits on the download's task"},
    {"Plugin/Kivo/ImageDownloaderNode.cpp", "Controller/ImageDownloadController.h",
     "a picture's file name and whether it is downloaded are the image controller's"},
    {"Plugin/Kivo/LanguageDownloaderNode.cpp", "Controller/DownloadController.h",
     "the language pack is downloaded by the download controller"},
    {"Plugin/Kivo/LanguageDownloaderNode.cpp", "Controller/LanguageDownloadController.h",
     "the pack's file name and whether a text is downloaded are the language controller's"},
    {"Plugin/AsyncTaskManager.cpp", "Config/ConfigManager.h",
     "the loading's worker loads the tables, and makes their manager before its threads"},
    {"Plugin/AsyncTaskManager.cpp", "Data/LocalDataManager.h",
     "the device store is made before the worker's threads, which read it"},
    {"Plugin/AppseeSDK.cpp", "Controller/BuildingController.h",
     "the login's whole-session rule reads the stronghold level"},
    {"Plugin/AppseeSDK.cpp", "Data/User/UserDataManager.h",
     "the login's whole-session rule reads the purchase sum and the register time"},
    {"Plugin/HelpshiftSDK.cpp", "Data/GameUser.h", "the support desk's tags name the player's world server"},
    {"Plugin/HelpshiftSDK.cpp", "Data/User/UserDataManager.h",
     "the support desk's tags name the player's purchase bracket"},
    {"Plugin/HelpshiftAndroidSDK.cpp", "Data/GameUser.h", "the host's support desk is told the player's name"},
    {"Plugin/FacebookLikeUrl.cpp", "Data/LocalDataManager.h", "the like link is kept in the device store"},
    {"Plugin/Kivo/VUVIVO.cpp", "Data/LocalDataManager.h",
     "the analytics address follows the device's server settings"},
    {"Plugin/Kivo/VUVIVO.cpp", "Data/Recharge/GiftBagData.h", "a store purchase buys a shop pack"},
    {"Plugin/Kivo/VUVIVO.cpp", "Config/Tutorial/NewTutorialConfig.h",
     "a new user's step goes to session analytics only inside the new-user tutorial"},
};

std::set<Reach> allowed() {
    std::set<Reach> out;
    for (const Allowed& a : kAllowed) out.emplace(a.file, a.header);
    return out;
}

// The system's sources: the fixtures folder is tests/Classes/fixtures.
fs::path classesSource() { return fs::path(KC_TEST_FIXTURES).parent_path().parent_path().parent_path() / "Classes"; }

TEST(LayersTest, NoLowerLayerIncludesAHigherOneOffTheList) {
    ASSERT_TRUE(fs::is_directory(classesSource() / "Data")) << classesSource();
    const std::set<Reach> found = reachesUp(classesSource());
    const std::set<Reach> ok = allowed();
    for (const Reach& r : found) {
        EXPECT_TRUE(ok.count(r) == 1) << r.first << " includes " << r.second;
    }
    // An entry whose include went leaves the list too, so the list shrinks.
    for (const Reach& r : ok) {
        EXPECT_TRUE(found.count(r) == 1) << r.first << " no longer includes " << r.second << ": strike it off";
    }
}

// One row of README's table of Plugin's includes that reach up.
struct Row {
    std::string include;
    std::string file;
    std::string why;
};

std::string trimmed(const std::string& cell) {
    const std::size_t from = cell.find_first_not_of(" `");
    if (from == std::string::npos) return std::string();
    const std::size_t to = cell.find_last_not_of(" `");
    return cell.substr(from, to - from + 1);
}

// The rows of the table under the head "| include | the file that has it |
// why |", past its rule line, up to the first line that is no row.
std::vector<Row> pluginTable(const std::string& readme) {
    std::vector<Row> rows;
    std::istringstream in(readme);
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (!inTable) {
            inTable = line == "| include | the file that has it | why |";
            if (inTable) std::getline(in, line);
            continue;
        }
        if (line.rfind("|", 0) != 0) break;
        std::vector<std::string> cells;
        std::size_t at = 1;
        for (std::size_t bar = line.find('|', at); bar != std::string::npos; bar = line.find('|', at)) {
            cells.push_back(trimmed(line.substr(at, bar - at)));
            at = bar + 1;
        }
        cells.resize(3);
        rows.push_back(Row{cells[0], cells[1], cells[2]});
    }
    return rows;
}

// Where the table and the list of Plugin's includes part: one line each.
std::vector<std::string> tableFaults(const std::vector<Row>& rows, const std::vector<Allowed>& list) {
    std::vector<std::string> out;
    std::map<Reach, std::string> listed;
    for (const Allowed& a : list) {
        if (std::string(a.file).rfind("Plugin/", 0) == 0) listed.emplace(Reach{a.file, a.header}, a.why);
    }
    std::set<Reach> inTable;
    for (const Row& row : rows) {
        const Reach reach{row.file, row.include};
        inTable.insert(reach);
        const auto found = listed.find(reach);
        if (found == listed.end()) {
            out.push_back("README's row \"" + row.include + "\" of \"" + row.file + "\" is no include the list allows");
        } else if (found->second != row.why) {
            out.push_back("README's row " + row.include + " of " + row.file + " gives another why than the list");
        }
    }
    for (const auto& [reach, why] : listed) {
        if (inTable.count(reach) == 0) {
            out.push_back("README's table has no row " + reach.second + " of " + reach.first);
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// README draws Plugin at the bottom with a table of its includes that reach
// up, one row an include, so that the table and the list say the same.
TEST(LayersTest, ReadmesTableOfPluginsIncludesIsTheListRowByRow) {
    std::ifstream in(classesSource().parent_path() / "README.md");
    ASSERT_TRUE(in.good());
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<Row> rows = pluginTable(readme);
    ASSERT_FALSE(rows.empty()) << "README has no table of Plugin's includes";
    const std::vector<std::string> found = tableFaults(rows, {std::begin(kAllowed), std::end(kAllowed)});
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(LayersTest, AnIncludeMissingFromTheTableAndARowOfNoIncludeAreFound) {
    const std::string readme =
        "Plugin reaches up:\n\n| include | the file that has it | why |\n| --- | --- | --- |\n"
        "| `Logic/ResponseHandler.h` | `Plugin/ExtensionHandler.cpp` | the dispatch |\n"
        "|  | `Plugin/Kivo/VUVIVO.cpp` | a pack |\n"
        "| `Data/GameUser.h` | `Plugin/HelpshiftSDK.cpp` | the tags |\n\nAfter the table.\n| not a row |\n";
    const std::vector<Allowed> list = {
        {"Plugin/ExtensionHandler.cpp", "Logic/ResponseHandler.h", "the dispatch"},
        {"Plugin/HelpshiftSDK.cpp", "Data/GameUser.h", "the tags of the player"},
        {"Plugin/AppseeSDK.cpp", "Controller/BuildingController.h", "the level"},
        {"Data/GameUser.cpp", "Controller/WorldController.h", "not Plugin's: no row"},
    };
    EXPECT_EQ(tableFaults(pluginTable(readme), list),
              (std::vector<std::string>{
                  "README's row \"\" of \"Plugin/Kivo/VUVIVO.cpp\" is no include the list allows",
                  "README's row Data/GameUser.h of Plugin/HelpshiftSDK.cpp gives another why than the list",
                  "README's table has no row Controller/BuildingController.h of Plugin/AppseeSDK.cpp"}));
}

// Made-up files in a folder of their own, each include form among them.
TEST(LayersTest, AMadeUpIncludeOfAHigherLayerIsFoundInEveryForm) {
    const fs::path root = fs::path(testing::TempDir()) / "layers_made_up";
    fs::remove_all(root);
    for (const char* dir : {"Data/Shop", "Data/City", "Logic", "Config", "Constants", "Plugin"}) {
        fs::create_directories(root / dir);
    }
    std::ofstream(root / "Data/Shop/Offer.cpp") << "#include \"Data/Shop/Offer.h\"\n"
                                                 << "  #include \"View/Shop/ShopLayer.h\"\n";
    std::ofstream(root / "Data/Shop/Price.cpp") << "#include <View/Shop/PriceLayer.h>\n#include <vector>\n";
    std::ofstream(root / "Data/City/Lot.cpp") << "#include \"../../View/City/LotLayer.h\"\n";
    // Through a header: the Logic header may include Controller, the Config
    // file that includes it may not.
    std::ofstream(root / "Config/Table.cpp") << "#include \"Logic/Rule.h\"\n";
    // Plugin at the bottom: neither a store nor a screen, nor through its own
    // header, which alone is named for the Config file that includes it.
    std::ofstream(root / "Plugin/Bridge.h") << "#include \"View/Main/Bridged.h\"\n";
    std::ofstream(root / "Plugin/Bridge.cpp") << "#include \"Plugin/Bridge.h\"\n#include \"Data/Shop/Offer.h\"\n"
                                              << "#include \"Constants/Helper.h\"\n";
    std::ofstream(root / "Config/Rows.cpp") << "#include \"Plugin/Bridge.h\"\n";
    // A header beside the file, named without its folder, and under the same
    // rule: it alone is named.
    std::ofstream(root / "Constants/Helper.h") << "#include \"Controller/GameController.h\"\n";
    std::ofstream(root / "Constants/Names.cpp") << "#include \"Helper.h\"\n";
    // Logic may call a controller; only its View includes count.
    std::ofstream(root / "Logic/Rule.h") << "#include \"Controller/GameController.h\"\n";
    const std::set<Reach> found = reachesUp(root);
    EXPECT_EQ(found, (std::set<Reach>{{"Data/Shop/Offer.cpp", "View/Shop/ShopLayer.h"},
                                      {"Data/Shop/Price.cpp", "View/Shop/PriceLayer.h"},
                                      {"Data/City/Lot.cpp", "View/City/LotLayer.h"},
                                      {"Config/Table.cpp", "Controller/GameController.h"},
                                      {"Plugin/Bridge.h", "View/Main/Bridged.h"},
                                      {"Plugin/Bridge.cpp", "Data/Shop/Offer.h"},
                                      {"Constants/Helper.h", "Controller/GameController.h"}}));
    fs::remove_all(root);
}

}  // namespace
