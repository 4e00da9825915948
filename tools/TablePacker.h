#pragma once
// The data tool of the table database: packs the XML source of the tables into
// the enciphered form the game ships ("config/Database.yy": Base64 of AES-128
// ECB under the process key, see Plugin/Security/AESUtil.h) and unpacks it
// again for inspection. The source is checked before packing, so a damaged
// database never reaches a build.

#include <ostream>
#include <string>
#include <vector>

class TablePacker {
public:
    // The verdict on a database source: fatal errors (empty when it packs) and
    // warnings about content the reader would silently drop.
    struct Check {
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        int tables = 0;
        int records = 0;

        bool ok() const { return errors.empty(); }
    };

    // Checks that the text is one well-formed XML document (closing tags
    // matching, one root element, no NUL byte). Warnings: a table element
    // without an attribute to name it, a table name seen before, a record id
    // seen before in its table. Errors carry "line L, column C".
    static Check checkXml(const std::string& xml);

    // The shipped form of the plain text, and back; unpackText throws a
    // std::exception for text that is not a whole cipher text under the key.
    static std::string packText(const std::string& xml);
    static std::string unpackText(const std::string& packed);

    // File forms. Each returns the exit code (0 done, 1 refused) and writes its
    // messages to err; the output is replaced only when the operation
    // succeeded. With strict, warnings refuse the pack too.
    static int packFile(const std::string& in, const std::string& out, bool strict, std::ostream& err);
    static int unpackFile(const std::string& in, const std::string& out, std::ostream& err);

    // The command line: "pack [--strict] IN.xml OUT.yy" or "unpack IN.yy OUT.xml";
    // 2 for a usage error.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
