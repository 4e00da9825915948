/*
 * Turns XML text into enciphered text and back, reporting problems by line and column. For
 * packing, control runs from the command line to reading the source, checking it, enciphering it
 * and writing the result; any error stops the run before the output is touched. Unpacking
 * deciphers and writes without the XML check, so a text that would fail the check can still be
 * looked at. No state is kept between calls: messages go to the stream passed in, and results
 * travel back as exit codes.
 */
#include "TablePacker.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>
#include <unordered_set>

#include <rapidxml/rapidxml.hpp>

#include "Plugin/Security/AESUtil.h"

namespace {

// Line and column (both from 1) of byte offsets in one text.
class Positions {
public:
    // Collects the offset at which each line begins. The leading 0 makes the first line exist even
    // for empty text, and the lookup below relies on it.
    explicit Positions(const std::string& text) {
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') lineStarts_.push_back(i + 1);
        }
    }

    std::string at(std::size_t offset) const {
        auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
        const std::size_t line = static_cast<std::size_t>(next - lineStarts_.begin());
        const std::size_t column = offset - lineStarts_[line - 1] + 1;
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

private:
    std::vector<std::size_t> lineStarts_;
};

using Node = rapidxml::xml_node<char>;

bool readFile(const std::string& path, std::string& text, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << path << ": cannot open\n";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        err << path << ": cannot read\n";
        return false;
    }
    return true;
}

// Writes beside the target and renames, so a failed run leaves no half file.
bool writeFile(const std::string& path, const std::string& text, std::ostream& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    // The result is not examined here: if the directory could not be made, opening the scratch
    // file fails and reports it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string scratch = path + ".part";
    {
        // The inner scope closes the stream before the rename. The explicit flush brings out a
        // late write error, such as a full disk, while it can still be reported; the destructor
        // would swallow it.
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
            err << path << ": cannot write\n";
            fs::remove(scratch, ec);
            return false;
        }
    }
    fs::rename(scratch, target, ec);
    if (ec) {
        // The message has to be written before the cleanup, which overwrites ec.
        err << path << ": cannot write: " << ec.message() << "\n";
        fs::remove(scratch, ec);
        return false;
    }
    return true;
}

std::string quoted(const char* text, std::size_t size) { return "\"" + std::string(text, size) + "\""; }

}  // namespace

// Stops at the first error, so at most one is returned, but gathers warnings through the whole
// document. Repeated tables and records are left out of the counts.
TablePacker::Check TablePacker::checkXml(const std::string& xml) {
    Check check;
    const Positions positions(xml);

    // Must come before parsing: RapidXml takes a NUL as the end of its input and could accept a
    // document cut short there.
    const std::size_t nul = xml.find('\0');
    if (nul != std::string::npos) {
        check.errors.push_back(positions.at(nul) + ": NUL byte (the reader would stop there)");
        return check;
    }

    // RapidXml parses in place: a writable copy, terminated.
    std::vector<char> buffer(xml.begin(), xml.end());
    buffer.push_back('\0');
    const char* base = buffer.data();
    auto offsetOf = [&](const char* p) {
        const std::ptrdiff_t offset = p - base;
        return offset < 0 ? std::size_t{0} : std::min(static_cast<std::size_t>(offset), xml.size());
    };
    // Held on the heap because the document object carries a large memory pool inside it. Its
    // nodes point into buffer, which therefore has to outlive it and stay unchanged.
    auto doc = std::make_unique<rapidxml::xml_document<char>>();
    try {
        // Without this flag RapidXml skips the name in a closing tag, and "<a></b>" would pass.
        doc->parse<rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error& e) {
        check.errors.push_back(positions.at(offsetOf(e.where<char>())) + ": " + e.what());
        return check;
    }

    const Node* root = nullptr;
    for (const Node* n = doc->first_node(); n != nullptr; n = n->next_sibling()) {
        if (n->type() != rapidxml::node_element) continue;
        if (root != nullptr) {
            check.errors.push_back(positions.at(offsetOf(n->name())) + ": a second root element <" +
                                   std::string(n->name(), n->name_size()) + ">");
            return check;
        }
        root = n;
    }
    if (root == nullptr) {
        check.errors.push_back("no root element");
        return check;
    }

    std::unordered_set<std::string> tableNames;
    for (const Node* table = root->first_node(); table != nullptr; table = table->next_sibling()) {
        // Whitespace between elements yields no data node, so ordinary indentation raises no
        // warning.
        if (table->type() == rapidxml::node_data || table->type() == rapidxml::node_cdata) {
            check.warnings.push_back(positions.at(offsetOf(table->value())) +
                                     ": text directly inside the root element is no table");
            continue;
        }
        if (table->type() != rapidxml::node_element) continue;
        // The first attribute names the table, whatever that attribute is called, so attribute
        // order matters.
        const auto* nameAttribute = table->first_attribute();
        if (nameAttribute == nullptr) {
            check.warnings.push_back(positions.at(offsetOf(table->name())) + ": table element <" +
                                     std::string(table->name(), table->name_size()) +
                                     "> has no attribute to name it");
            continue;
        }
        const std::string tableName(nameAttribute->value(), nameAttribute->value_size());
        if (!tableNames.insert(tableName).second) {
            check.warnings.push_back(positions.at(offsetOf(table->name())) + ": table " +
                                     quoted(tableName.data(), tableName.size()) +
                                     " again; the reader keeps only its first element");
            // The records of a repeated table are neither checked nor counted.
            continue;
        }
        ++check.tables;

        // Fresh for each table: the same id may occur in two tables.
        std::unordered_set<std::string> ids;
        for (const Node* record = table->first_node(); record != nullptr; record = record->next_sibling()) {
            // An element without attributes is passed over with no warning and no count.
            if (record->type() != rapidxml::node_element || record->first_attribute() == nullptr) continue;
            std::set<std::string> names;
            std::string id;
            bool hasId = false;
            for (const auto* a = record->first_attribute(); a != nullptr; a = a->next_attribute()) {
                std::string name(a->name(), a->name_size());
                // The first occurrence wins: id="7" followed by id="8" in one record keeps 7 and
                // adds a warning.
                if (!names.insert(name).second) {
                    check.warnings.push_back(positions.at(offsetOf(a->name())) + ": attribute " +
                                             quoted(name.data(), name.size()) +
                                             " repeated in one record; the first one is read");
                } else if (name == "id") {
                    id.assign(a->value(), a->value_size());
                    hasId = true;
                }
            }
            // A record without id is entered under the empty string, so the second such record in
            // a table counts as a repeat. hasId affects only the wording. Ids 1, 2, 1 give two
            // records and one warning.
            if (!ids.insert(id).second) {
                check.warnings.push_back(positions.at(offsetOf(record->name())) + ": table " +
                                         quoted(tableName.data(), tableName.size()) + " repeats " +
                                         (hasId ? "record id " + quoted(id.data(), id.size())
                                                : std::string("a record without id")) +
                                         "; the first one is read");
                continue;
            }
            ++check.records;
        }
    }
    return check;
}

std::string TablePacker::packText(const std::string& xml) { return aes_encrypt(xml); }

std::string TablePacker::unpackText(const std::string& packed) { return aes_decrypt(packed); }

int TablePacker::packFile(const std::string& in, const std::string& out, bool strict, std::ostream& err) {
    std::string xml;
    if (!readFile(in, xml, err)) return 1;
    const Check check = checkXml(xml);
    for (const auto& e : check.errors) err << in << ": error: " << e << "\n";
    // In strict mode warnings are labelled as errors, since they then cause the refusal.
    for (const auto& w : check.warnings) err << in << ": " << (strict ? "error" : "warning") << ": " << w << "\n";
    if (!check.ok() || (strict && !check.warnings.empty())) {
        err << in << ": not packed\n";
        return 1;
    }
    return writeFile(out, packText(xml), err) ? 0 : 1;
}

int TablePacker::unpackFile(const std::string& in, const std::string& out, std::ostream& err) {
    std::string packed;
    if (!readFile(in, packed, err)) return 1;
    std::string xml;
    try {
        xml = unpackText(packed);
    } catch (const std::exception& e) {
        err << in << ": cannot decipher (damaged, or made with another key): " << e.what() << "\n";
        return 1;
    }
    return writeFile(out, xml, err) ? 0 : 1;
}

int TablePacker::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const char* usage =
        "usage: kc_table_packer pack [--strict] IN.xml OUT.yy\n"
        "       kc_table_packer unpack IN.yy OUT.xml\n"
        "The key is the setting KC_AES_KEY (32 hexadecimal digits) or the built-in one.\n";
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << usage;
        return 0;
    }
    if (!args.empty() && args[0] == "pack") {
        std::vector<std::string> rest(args.begin() + 1, args.end());
        bool strict = false;
        // The option is recognised only directly after "pack"; elsewhere it is taken as a file
        // name.
        if (!rest.empty() && rest[0] == "--strict") {
            strict = true;
            rest.erase(rest.begin());
        }
        if (rest.size() == 2) return packFile(rest[0], rest[1], strict, err);
    } else if (!args.empty() && args[0] == "unpack" && args.size() == 3) {
        return unpackFile(args[1], args[2], err);
    }
    // Unknown commands and wrong argument counts end up here, including a "pack" without exactly
    // two names left.
    err << usage;
    return 2;
}
