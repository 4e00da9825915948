// The table load on a database of about 10 MB of XML in the shape of the game's
// tables, enciphered as shipped, against the floor of the same run: reading
// the file, Base64 and AES (aes_decrypt) and RapidXml's parse of the plain
// text as the load parses it (batch by batch of rows, the same flags and
// pools), with no row copied out. Each measurement runs in a fresh child process, so every load starts
// from an empty table store and its peak resident memory is its own (the peak
// is reset through /proc/self/clear_refs and read from VmHWM).
//
// Counters (medians over the iterations; times in ms, memory in MB):
//   floor_ms = read_ms + decipher_ms (base64_ms of it) + parse_ms
//   load_ms, load_per_floor        (goal: at most 1.2)
//   load_per_floor_each            (each turn's load over the floor just before it: the
//                                   machine's slower spells, seconds long, fall on both)
//   load_peak_MB, peak_per_xml, floor_peak_MB, kept_MB (resident after the load),
//   kept_per_xml                   (the tables resident; goal: at most 3)
//   floor_faults, load_faults      (page faults: first touches of fresh memory)
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Config/TableDatabaseReader.h"
#include "Plugin/Security/AESUtil.h"
#include "Plugin/Security/Base64Util.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "Smoke.h"

namespace {

// --- The generated database ------------------------------------------------

class Rng {
public:
    // The state starts at the seed itself, so a fixed seed gives the same sequence on every run.
    explicit Rng(uint64_t seed) : state_(seed) {}
    // A linear congruential step modulo 2^64, where the unsigned overflow is the wanted wrap. The
    // shift keeps the top 31 bits, because the low bits of such a generator repeat after short
    // periods.
    uint32_t next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state_ >> 33);
    }
    // Both ends are included: in(1, 4) takes the remainder by 4, which is 0 to 3, and adds 1. The
    // high end must not be below the low one; one less would make the divisor zero.
    int in(int low, int high) { return low + static_cast<int>(next() % static_cast<uint32_t>(high - low + 1)); }

private:
    uint64_t state_;
};

// Appends to the caller's string, which must outlive the writer. The calls have to nest as open,
// then row, attr and end for each row, then close; nothing checks this. Values are written as they
// come, without escaping, so a caller must pass markup characters as entities.
class XmlWriter {
public:
    explicit XmlWriter(std::string& out) : out_(out) {}
    void open(const char* table) { out_ += "  <table name=\""; out_ += table; out_ += "\">\n"; }
    void close() { out_ += "  </table>\n"; }
    void row() { out_ += "    <row"; }
    void end() { out_ += "/>\n"; }
    void attr(const char* name, const std::string& value) {
        out_ += ' ';
        out_ += name;
        out_ += "=\"";
        out_ += value;
        out_ += '"';
    }
    // Plain ints and a literal 0 land here, since an integer conversion ranks above the conversion
    // to std::string, while string literals pick the other overload.
    void attr(const char* name, long long value) { attr(name, std::to_string(value)); }

private:
    std::string& out_;
};

// Separators stand only between values, so three values give a form like 17|4|902 and a count of 0
// gives an empty string. Each value takes one draw from the generator.
std::string pipeList(Rng& rng, int count, int low, int high, char separator = '|') {
    std::string s;
    for (int i = 0; i < count; ++i) {
        if (i) s += separator;
        s += std::to_string(rng.in(low, high));
    }
    return s;
}

// Rows in the columns the table classes read, with values of the lengths the
// shipped tables have: ids, levels, text keys, icon names, cost lists.
std::string generateDatabase(int scale) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<database>\n";
    XmlWriter w(xml);
    // One generator feeds all the tables in turn, so adding, removing or moving a draw changes the
    // random values of the rows after it.
    Rng rng(20240601);

    w.open("building");
    // 40 types of 25 levels make 1,000 rows per unit of scale, the count that BM_TableDatabaseLoad
    // checks. A change here has to be made there too.
    for (int type = 0; type < 40 * scale; ++type) {
        for (int level = 1; level <= 25; ++level) {
            w.row();
            // The level stays below 100, so ids cannot collide: type 3 at level 7 gets 100307,
            // under the type value 100300.
            w.attr("id", 100000LL + type * 100 + level);
            w.attr("type", 100000LL + type * 100);
            w.attr("level", level);
            w.attr("name", 600000LL + type);
            w.attr("description", 610000LL + type);
            w.attr("icon", "building_icon_" + std::to_string(type));
            w.attr("wood", rng.in(100, 5000000));
            w.attr("iron", rng.in(0, 3000000));
            w.attr("food", rng.in(100, 5000000));
            w.attr("gold", rng.in(0, 900000));
            w.attr("stone", rng.in(0, 2000000));
            w.attr("time", rng.in(5, 864000));
            w.attr("power", rng.in(10, 200000));
            w.attr("exp", rng.in(1, 90000));
            // A two-part list that follows the level: level 7 gives 101800;7|100900;6, and level 1
            // asks for 0 in the second part.
            w.attr("condition", "101800;" + std::to_string(level) + "|100900;" + std::to_string(level - 1));
            for (int p = 1; p <= 8; ++p) {
                const std::string name = "para" + std::to_string(p);
                w.attr(name.c_str(), rng.in(0, 100000));
            }
            w.attr("unlock", level == 1 ? 1 : 0);
            w.end();
        }
    }
    w.close();

    w.open("item");
    for (int i = 0; i < 1500 * scale; ++i) {
        w.row();
        w.attr("id", 500000LL + i);
        w.attr("name", 200000LL + i);
        w.attr("description", 210000LL + i);
        w.attr("icon", "icon_item_" + std::to_string(500000 + i));
        w.attr("type", rng.in(1, 30));
        w.attr("type2", rng.in(0, 9));
        w.attr("color", rng.in(0, 5));
        w.attr("price", rng.in(0, 100000));
        w.attr("price_gold", rng.in(0, 5000));
        w.attr("para1", rng.in(0, 999999));
        w.attr("para2", rng.in(0, 5));
        w.attr("para3", pipeList(rng, 3, 1, 9999));
        w.attr("use", rng.in(0, 1));
        w.attr("order", i);
        // Every seventh row carries tags written as entities, since the writer escapes nothing and
        // a bare angle bracket is not allowed in an XML attribute value.
        w.attr("tips", i % 7 == 0 ? std::string("&lt;b&gt;") + std::to_string(220000 + i) + "&lt;/b&gt;"
                                  : std::to_string(220000 + i));
        w.attr("shop", rng.in(0, 1));
        w.attr("show", 1);
        w.attr("lv_limit", rng.in(1, 25));
        w.end();
    }
    w.close();

    w.open("tutorialx");
    for (int i = 0; i < 500 * scale; ++i) {
        w.row();
        w.attr("id", 1000LL + i);
        // Links the rows into chains of 50: id 1048 points to 1049, and id 1049 ends its chain
        // with 0.
        w.attr("next", i % 50 == 49 ? 0 : 1001LL + i);
        // The first 200 rows have type 0 and, further down, an empty trigger; the later ones have
        // type 1 or 2 and a trigger name. The two limits of 200 belong together.
        w.attr("type", i < 200 ? 0 : rng.in(1, 2));
        w.attr("camera", "2|" + std::to_string(100000 + rng.in(0, 40) * 100));
        w.attr("move", "1.5|1.2");
        // Rows without a value still write the attribute, as an empty string, so every row of the
        // table has the same set of columns.
        w.attr("cartoon", i % 9 == 0 ? "opening_" + std::to_string(i) : std::string());
        w.attr("tips_content", 730000LL + i);
        w.attr("tips_xy", pipeList(rng, 2, -300, 300));
        w.attr("plot_content", 731000LL + i);
        w.attr("plot_image", "guide_advisor");
        w.attr("plot_xy", pipeList(rng, 4, 0, 900));
        w.attr("arrow", pipeList(rng, 3, 0, 60));
        w.attr("zoom_area", "1.2|1.2");
        w.attr("type_area", rng.in(0, 3));
        w.attr("area", "ui|button_main_quest|" + std::to_string(rng.in(100000, 104000)));
        w.attr("lag", rng.in(0, 3));
        w.attr("response", i % 3 == 0 ? "building_upgrade_started" : "");
        w.attr("shade", "0.6");
        w.attr("force", rng.in(0, 1));
        w.attr("key", i % 10 == 0 ? 1000LL + i : 0);
        w.attr("mark", rng.in(0, 1));
        w.attr("precondition", "1|" + std::to_string(100000 + rng.in(0, 40) * 100));
        w.attr("jump_t", 0);
        w.attr("jump_f", 0);
        w.attr("trigger", i >= 200 ? "trigger_" + std::to_string(i) : std::string());
        w.attr("command", i % 11 == 0 ? "city" : "");
        w.end();
    }
    w.close();

    w.open("quest_detail");
    // Both load benchmarks check this table for 5,000 rows per unit of scale, so the count is tied
    // to theirs.
    for (int i = 0; i < 5000 * scale; ++i) {
        w.row();
        w.attr("id", i + 1);
        // Five rows share a quest: i = 7 gives quest_id 1001 and quest_index 3.
        w.attr("quest_id", 1000LL + i / 5);
        w.attr("quest_index", i % 5 + 1);
        w.attr("type_quest", rng.in(1, 60));
        w.attr("para1", rng.in(100000, 104000));
        w.attr("para2", rng.in(1, 25));
        w.attr("reward", rng.in(1, 3000));
        w.end();
    }
    w.close();

    w.open("data_config");
    for (int i = 0; i < 60 * scale; ++i) {
        w.row();
        w.attr("id", "constant_group_" + std::to_string(i));
        // Wide rows in contrast to the other tables: 40 number pairs and 8 tips beside the id, 49
        // attributes in all.
        for (int k = 1; k <= 40; ++k) {
            const std::string name = "k" + std::to_string(k);
            w.attr(name.c_str(), std::to_string(rng.in(0, 100000)) + "." + std::to_string(rng.in(0, 99)));
        }
        for (int k = 1; k <= 8; ++k) {
            const std::string name = "k" + std::to_string(k) + "_tips";
            w.attr(name.c_str(), "tip " + std::to_string(k) + " of group " + std::to_string(i));
        }
        w.end();
    }
    w.close();

    w.open("mail");
    for (int i = 0; i < 600 * scale; ++i) {
        w.row();
        w.attr("id", i + 1);
        w.attr("tab", rng.in(1, 4));
        w.attr("type", rng.in(1, 40));
        // The step of 3 keeps the three text keys of a row apart from the next row's: i = 1 takes
        // 700003, 700004 and 700005.
        w.attr("title", 700000LL + i * 3);
        w.attr("sender", 700001LL + i * 3);
        w.attr("content", 700002LL + i * 3);
        w.attr("reward", pipeList(rng, 2, 1, 600000, ';'));
        w.end();
    }
    w.close();

    w.open("gcm_push");
    for (int i = 0; i < 60 * scale; ++i) {
        w.row();
        w.attr("id", i + 1);
        // Six rows form a group and share its two text keys: i = 8 gives type1 2, type2 3 and the
        // keys 780002 and 780003. The division comes before the multiplication by 2, which keeps
        // the keys equal within a group.
        w.attr("type1", i / 6 + 1);
        w.attr("type1_name", 780000LL + i / 6 * 2);
        w.attr("type1_des", 780001LL + i / 6 * 2);
        w.attr("type2", i % 6 + 1);
        w.attr("name", 781000LL + i * 2);
        w.attr("description", 781001LL + i * 2);
        w.attr("sound", "push_default");
        w.attr("go_to", "city");
        w.attr("receive", 1);
        w.attr("order", i);
        w.attr("active", 1);
        w.attr("mail", rng.in(0, 1));
        w.attr("show", rng.in(0, 1));
        w.end();
    }
    w.close();

    w.open("sound_des");
    for (int i = 0; i < 400 * scale; ++i) {
        w.row();
        w.attr("id", i + 1);
        w.attr("key", "sound_key_" + std::to_string(i));
        w.attr("res", "sfx_" + std::to_string(i));
        w.attr("priority", rng.in(0, 5));
        w.attr("duration", rng.in(0, 3000));
        w.end();
    }
    w.close();

    w.open("leaderboard_des");
    // The one filled table that does not grow with the scale. Rows pair up across the two tabs: i
    // = 6 and i = 7 both have order 3, on tabs 0 and 1.
    for (int i = 0; i < 40; ++i) {
        w.row();
        w.attr("id", i + 1);
        w.attr("tab", i % 2);
        w.attr("type", i + 1);
        w.attr("value_type", rng.in(0, 2));
        w.attr("name", 770000LL + i);
        w.attr("order", i / 2);
        w.end();
    }
    w.close();

    // These tables are written as elements without rows, so the database names them although they
    // hold no data.
    for (const char* empty : {"building_position_des", "building_shape_des", "city_animation", "equipment", "gem",
                              "material", "rate_equipment", "skill_des", "science_des", "citybuff_des", "status",
                              "effect", "alliancegift", "alliancenews_des", "rank", "vip_des",
                              "dailyquestquality_des", "tile", "title_des", "notice_des", "march_des",
                              "monster_des", "world_tile_properties", "arms", "arms_des", "science"}) {
        w.open(empty);
        w.close();
    }
    xml += "</database>\n";
    return xml;
}

// The generated database's size: about 10 MB of XML.
const int kScale = bench_smoke::size(6, 1);

// --- Child processes -----------------------------------------------------------

struct Sample {
    // Stays false in the empty Sample that inChild returns on failure. The struct crosses a pipe
    // as raw bytes, so its fields must remain plain values, without strings or pointers.
    bool ok = false;
    double readMs = 0, decipherMs = 0, base64Ms = 0, parseMs = 0, totalMs = 0;
    long peakKb = 0;  // resident peak above the child's start
    long keptKb = 0;  // resident at the end above the child's start
    long faults = 0;  // page faults the job took (first touches of fresh pages)
};

// Faults served without reading from disk, counted since the process began; a caller has to take
// the difference of two readings.
long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The field is given with its colon, as in VmRSS:, and must match the start of the line. strtol
// skips the blanks after it and stops at the unit. A missing field or an unreadable file gives 0.
long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, n, field) == 0) return std::strtol(line.c_str() + n, nullptr, 10);
    }
    return 0;
}

// On Linux, writing 5 here sets the peak resident size back to the current one. The flush pushes
// the write out before the stream's state is tested, so a refusal by the kernel shows up as false.
bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Forks, runs the job in the child and returns the Sample it sends back through a pipe. The job
// works on the child's copy of memory: whatever it changes through its captures is lost to the
// parent, and only the Sample and files on disk get out. The parent waits for the child, so two
// jobs do not overlap. On failure the result is an empty Sample with ok false.
template <typename Job>
Sample inChild(Job job) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(fds[0]);
        engine::Log::setSink([](engine::LogLevel, const std::string&) {});
        // Pages the parent freed but kept would be reused unseen by the peak.
        malloc_trim(0);
        Sample s;
        // The peak is reset before the base is read, and both come after the trim, so the
        // differences below cover the job and not what the child inherited.
        const bool peakReset = resetPeak();
        const long base = statusKb("VmRSS:");
        const long faultsBefore = minorFaults();
        try {
            // The job stands first so that it runs even without a peak reset, but its sample is
            // then refused, because the peak could date from before the job.
            s.ok = job(s) && peakReset;
        } catch (const std::exception&) {
            s.ok = false;
        }
        // Read before the two memory figures, whose file reading could itself touch fresh pages.
        s.faults = minorFaults() - faultsBefore;
        s.peakKb = statusKb("VmHWM:") - base;
        // The job's locals are gone by now, so this shows what the loaded tables still hold,
        // together with memory the allocator has not given back.
        s.keptKb = statusKb("VmRSS:") - base;
        // The Sample is far smaller than a pipe's buffer, so the write does not wait for the
        // parent to read.
        const ssize_t written = write(fds[1], &s, sizeof s);
        // Leaves without running exit handlers or static destructors. A child forked after
        // database() is set up inherits the handler that deletes the scratch folder, and a normal
        // exit would remove the files the next child needs.
        _exit(written == static_cast<ssize_t>(sizeof s) ? 0 : 1);
    }
    // Unless the parent closes its own copy of the write end, the read loop would wait for ever
    // when a child dies before writing.
    close(fds[1]);
    Sample s;
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&s);
    // One read may return fewer bytes than asked. Zero means the child closed the pipe, and a
    // negative value is an error; either way the count tells whether the Sample is complete.
    while (got < sizeof s) {
        const ssize_t r = read(fds[0], bytes + got, sizeof s - got);
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    close(fds[0]);
    int status = 0;
    // Collects the child, so that no zombie is left behind, and gets the exit status for the test
    // below.
    waitpid(pid, &status, 0);
    if (got != sizeof s || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return s;
}

// --- The database on disk --------------------------------------------------------

struct Database {
    std::string dir;
    std::string path;
    long long xmlBytes = 0;
    bool ok = false;
};

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Takes the size from the end of the file, so the string is allocated once and the read time holds
// no regrowth. A file that is absent or empty gives an empty string.
std::string readFile(const std::string& path) {
    std::string text;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return text;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    if (size > 0) {
        text.resize(static_cast<std::size_t>(size));
        // Cuts the string to the bytes really read, should that be fewer than the size promised.
        text.resize(std::fread(&text[0], 1, text.size(), f));
    }
    std::fclose(f);
    return text;
}

// Made once per run, in a child, so the benchmark process keeps no freed
// pages of it that later children could reuse.
const Database& database() {
    // The lambda runs at the first call only, which measure makes ahead of its timed loop; later
    // calls return the same object.
    static const Database db = [] {
        Database d;
        namespace fs = std::filesystem;
        // The process id in the folder's name keeps two runs at the same time apart.
        d.dir = (fs::temp_directory_path() / ("kc_table_bench_" + std::to_string(getpid()))).string();
        fs::create_directories(d.dir + "/config");
        d.path = d.dir + "/config/Database.yy";
        const std::string xmlPath = d.dir + "/Database.xml";
        const Sample made = inChild([&](Sample&) {
            const std::string xml = generateDatabase(kScale);
            writeFile(xmlPath, xml);
            writeFile(d.path, aes_encrypt(xml));
            return true;
        });
        std::error_code ec;
        // The text existed only in the child, so its size is taken from the plain copy on disk.
        // That size is the divisor of the per_xml counters.
        d.xmlBytes = static_cast<long long>(fs::file_size(xmlPath, ec));
        d.ok = made.ok && !ec && fs::file_size(d.path, ec) > 0;
        // Set in the parent, since children inherit it through the fork; the load jobs pass no
        // path themselves.
        engine::FileUtils::getInstance().addSearchPath(d.dir, true);
        // Kept apart from the database itself, which static destruction ends first.
        static const std::string* const scratch = new std::string(d.dir);
        // The handler needs a plain function pointer, so the lambda captures nothing and reaches
        // the folder's name through the static pointer.
        std::atexit([] { std::filesystem::remove_all(*scratch); });
        return d;
    }();
    return db;
}

// --- The measured work -------------------------------------------------------------

Sample floorOnce(const Database& db) {
    // The Base64 step is timed alone in a child of its own, because aes_decrypt includes it and
    // gives no separate figure. It is thus a share of decipherMs and is not added to the total.
    Sample base64 = inChild([&](Sample& s) {
        const std::string text = readFile(db.path);
        const auto start = Clock::now();
        const std::string bytes = base64_decode(text);
        s.base64Ms = msSince(start);
        // An empty result marks the sample as failed, so a missing or undecodable file is not
        // taken for a very quick one.
        return !bytes.empty();
    });
    Sample floor = inChild([&](Sample& s) {
        auto start = Clock::now();
        std::string text = readFile(db.path);
        s.readMs = msSince(start);
        start = Clock::now();
        std::string plain = aes_decrypt(std::move(text));
        s.decipherMs = msSince(start);
        start = Clock::now();
        // In place, as the load parses: the decipher's result is already a
        // writable copy; the same batches, flags and pools, no row copied out.
        const std::size_t rows = parseTableDatabase(plain);
        s.parseMs = msSince(start);
        // Adds up the three timed steps, so the statements between them stay out of the floor.
        s.totalMs = s.readMs + s.decipherMs + s.parseMs;
        return rows > 0;
    });
    // Only the time is taken over from the first child; peak and faults are those of the second,
    // which ran the whole floor. If either child fails, the floor fails.
    floor.base64Ms = base64.base64Ms;
    floor.ok = floor.ok && base64.ok;
    return floor;
}

// Takes the list by value, as sorting reorders it. With an even count it picks the upper of the
// two middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs the floor and then the load in each turn and reports medians. The job must load the tables
// and return whether they are complete. It runs in a forked child, and as the parent never loads a
// table, each turn starts with an empty store.
template <typename LoadJob>
void measure(benchmark::State& state, LoadJob loadJob) {
    // Asked for ahead of the loop, so generating and enciphering the database falls in no
    // iteration.
    const Database& db = database();
    if (!db.ok) {
        state.SkipWithError("could not write the generated database");
        return;
    }
    std::vector<double> floorMs, readMs, decipherMs, base64Ms, parseMs, floorPeak, loadMs, loadPeak, kept;
    std::vector<double> floorFaults, loadFaults, perTurn;
    for (auto _ : state) {
        const Sample floor = floorOnce(db);
        const Sample load = inChild([&](Sample& s) {
            // The span covers the whole job, including the row checks it makes after loading.
            const auto start = Clock::now();
            const bool ok = loadJob();
            s.totalMs = msSince(start);
            return ok;
        });
        // One failed turn ends the benchmark with an error and sets no counters, so a broken load
        // cannot blend into the medians.
        if (!floor.ok || !load.ok) {
            state.SkipWithError("a measurement failed (no peak reset, or the load lost tables)");
            return;
        }
        // Wants seconds. Only the load's own time is reported, without the fork and the floor,
        // which is why both benchmarks are registered with UseManualTime.
        state.SetIterationTime(load.totalMs / 1000.0);
        floorMs.push_back(floor.totalMs);
        readMs.push_back(floor.readMs);
        decipherMs.push_back(floor.decipherMs);
        base64Ms.push_back(floor.base64Ms);
        parseMs.push_back(floor.parseMs);
        floorPeak.push_back(floor.peakKb / 1024.0);
        loadMs.push_back(load.totalMs);
        loadPeak.push_back(load.peakKb / 1024.0);
        kept.push_back(load.keptKb / 1024.0);
        perTurn.push_back(load.totalMs / floor.totalMs);
        floorFaults.push_back(static_cast<double>(floor.faults));
        loadFaults.push_back(static_cast<double>(load.faults));
    }
    const double xmlMb = static_cast<double>(db.xmlBytes) / (1024.0 * 1024.0);
    state.counters["xml_MB"] = xmlMb;
    state.counters["floor_ms"] = median(floorMs);
    state.counters["read_ms"] = median(readMs);
    state.counters["decipher_ms"] = median(decipherMs);
    state.counters["base64_ms"] = median(base64Ms);
    state.counters["parse_ms"] = median(parseMs);
    state.counters["load_ms"] = median(loadMs);
    // A ratio of medians, unlike the median of ratios on the next line. Floors of 100, 200 and 300
    // with loads of 150, 210 and 330 give 210 / 200 = 1.05 here, but 1.1 there, the middle of 1.5,
    // 1.05 and 1.1.
    state.counters["load_per_floor"] = median(loadMs) / median(floorMs);
    state.counters["load_per_floor_each"] = median(perTurn);
    state.counters["floor_peak_MB"] = median(floorPeak);
    state.counters["load_peak_MB"] = median(loadPeak);
    state.counters["peak_per_xml"] = median(loadPeak) / xmlMb;
    state.counters["kept_MB"] = median(kept);
    state.counters["kept_per_xml"] = median(kept) / xmlMb;
    state.counters["floor_faults"] = median(floorFaults);
    state.counters["load_faults"] = median(loadFaults);
}

// Expected rows of one generated table, to tell a load that lost rows.
bool hasRows(const char* table, std::size_t rows) {
    // A table that cannot be found counts as a failed load and not as one with zero rows.
    auto data = ConfigController::getInstance()->getConfigDataMap(table);
    return data && data->size() == rows;
}

// Step 1 alone: the table database reader. Fifteen turns: a turn now and then
// takes a stall of the machine, which the medians of five did not always outvote.
void BM_TableDatabaseLoad(benchmark::State& state) {
    measure(state, [] {
        ConfigController::getInstance()->loadConfig();
        // At scale 6 this asks for 30,000 and 6,000 rows, at the smoke run's scale of 1 for 5,000
        // and 1,000. The factors must match the loops in generateDatabase.
        return hasRows("quest_detail", 5000 * kScale) && hasRows("building", 1000 * kScale);
    });
}
// The count is fixed because each turn forks three children, two for the floor and one for the
// load.
BENCHMARK(BM_TableDatabaseLoad)->UseManualTime()->Iterations(bench_smoke::size(15, 1))->Unit(benchmark::kMillisecond);

// The whole table load: the 34 steps of the registry.
void BM_TableRegistryLoad(benchmark::State& state) {
    measure(state, [] {
        ConfigManager* manager = ConfigManager::getInstance();
        manager->loadConfig();
        // The registry's count has to reach its total, and the row check adds that the data
        // arrived as well.
        return manager->getCount() == manager->getTotal() && hasRows("quest_detail", 5000 * kScale);
    });
}
BENCHMARK(BM_TableRegistryLoad)->UseManualTime()->Iterations(bench_smoke::size(5, 1))->Unit(benchmark::kMillisecond);

}  // namespace
