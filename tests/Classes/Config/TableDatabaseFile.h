#pragma once
// Writes a table database for a test: the XML text, enciphered as the shipped
// file is, under "config/Database.yy" of the writable folder, which is put on
// the search path. The engine reset of every test drops both again.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Config/ConfigController.h"
#include "Plugin/Security/AESUtil.h"
#include "platform/FileUtils.h"

class TableDatabaseFile {
public:
    TableDatabaseFile() {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        folder_ = files.getWritablePath();
        files.createDirectory(folder_ + "config");
        files.addSearchPath(folder_, true);
    }

    // The XML of the database, enciphered.
    bool write(const std::string& xml) const { return writeRaw(aes_encrypt(xml)); }
    // The file content as it stands (for damaged files).
    bool writeRaw(const std::string& content) const {
        return engine::FileUtils::getInstance().writeStringToFile(content, path());
    }
    // The sample database under assets/; false when it cannot be read.
    bool writeSample() const;
    // The sample database, read into the table reader.
    bool loadSample() const {
        if (!writeSample()) return false;
        ConfigController::getInstance()->loadConfig();
        return true;
    }
    void remove() const { engine::FileUtils::getInstance().removeFile(path()); }
    std::string path() const { return folder_ + "config/Database.yy"; }

private:
    std::string folder_;
};

// The XML source of the sample database under assets/ (the fixtures folder is
// tests/Classes/fixtures of the source tree).
inline std::string sampleDatabaseXml() {
    const std::filesystem::path source =
        std::filesystem::path(KC_TEST_FIXTURES).parent_path().parent_path().parent_path();
    std::ifstream in(source / "assets" / "config" / "Database.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool TableDatabaseFile::writeSample() const {
    const std::string xml = sampleDatabaseXml();
    return !xml.empty() && write(xml);
}

// The XML of one table: each row's cells in order ("id" among them), the
// values escaped, as <table name="NAME"><row a="v" .../>...</table>.
inline std::string tableXml(const std::string& name,
                            const std::vector<std::vector<std::pair<std::string, std::string>>>& rows) {
    const auto escaped = [](const std::string& text) {
        std::string out;
        out.reserve(text.size());
        for (const char c : text) {
            switch (c) {
                case '&': out += "&amp;"; break;
                case '<': out += "&lt;"; break;
                case '>': out += "&gt;"; break;
                case '"': out += "&quot;"; break;
                case '\'': out += "&apos;"; break;
                default: out += c;
            }
        }
        return out;
    };
    std::string xml = "<table name=\"" + escaped(name) + "\">";
    for (const auto& row : rows) {
        xml += "<row";
        for (const auto& cell : row) xml += " " + cell.first + "=\"" + escaped(cell.second) + "\"";
        xml += "/>";
    }
    return xml + "</table>";
}
