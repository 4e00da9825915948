// The layers of the system: a lower layer includes nothing of a higher one.
// Constants, Config, Data and Logic include nothing of View; Constants, Config
// and Data nothing of Controller. A file whose own rule reaches up stands on
// the list below with why; the list holds only what is still true.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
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
    };
    return rules;
}

// One include of a higher layer: the file (relative to Classes/) and the header.
using Reach = std::pair<std::string, std::string>;

// Every include of a higher layer below `root`, each once.
std::set<Reach> reachesUp(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z]+)/([^"]+)\")");
    std::set<Reach> found;
    for (const auto& [layer, higher] : forbidden()) {
        const fs::path dir = root / layer;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, m, include)) continue;
                for (const std::string& up : higher) {
                    if (m[1] == up) {
                        found.emplace(fs::relative(entry.path(), root).generic_string(), m[1].str() + "/" + m[2].str());
                    }
                }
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

TEST(LayersTest, AMadeUpIncludeOfViewFromDataIsFound) {
    const fs::path root = fs::path(testing::TempDir()) / "layers_made_up";
    fs::remove_all(root);
    fs::create_directories(root / "Data/Shop");
    fs::create_directories(root / "Logic");
    std::ofstream(root / "Data/Shop/Offer.cpp") << "#include \"Data/Shop/Offer.h\"\n"
                                                 << "  #include \"View/Shop/ShopLayer.h\"\n";
    // Logic may call a controller; only its View includes count.
    std::ofstream(root / "Logic/Rule.h") << "#include \"Controller/GameController.h\"\n";
    const std::set<Reach> found = reachesUp(root);
    EXPECT_EQ(found, (std::set<Reach>{{"Data/Shop/Offer.cpp", "View/Shop/ShopLayer.h"}}));
    fs::remove_all(root);
}

}  // namespace
