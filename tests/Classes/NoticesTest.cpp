// Every notice name the system posts is observed, and every name it observes
// is posted, but for the one-sided names listed below with why. The names are
// read from the sources as the code uses them: the centre's post and observe
// calls and the forms that forward to them (the answer helpers, the thread
// queue, the host's posts), the wait's ending names, the shared spinner's
// names, the names held in constants (followed through the includes), the
// tables whose entries are posted or observed and the lists of names a call
// takes (braced, by their begin and end, built at run time or held by a
// setup). A call whose name the scan cannot read whole is a fault too, unless
// listed with why, and so is a name with a constant in two files, a literal
// of a name that has a constant, and a key of the sound or tip table that no
// post names (as a notice, or as the name of an info or sound event).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// ---- The sources as tokens.

struct Token {
    enum Kind { Id, Str, Num, Punct } kind;
    std::string text;
    int line;
};

bool isIdStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool isIdChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Comments and preprocessor lines dropped; a qualified name (A::b) is one
// token; adjacent string literals are one.
std::vector<Token> tokenize(const std::string& src) {
    std::vector<Token> out;
    size_t i = 0;
    int line = 1;
    bool lineStart = true;
    const size_t n = src.size();
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
            continue;
        }
        if (c == '#' && lineStart) {
            while (i < n && src[i] != '\n') {
                if (src[i] == '\\' && i + 1 < n && src[i + 1] == '\n') ++line, ++i;
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(src[i] == '*' && src[i + 1] == '/')) line += src[i++] == '\n' ? 1 : 0;
            i += 2;
            continue;
        }
        if (c == 'R' && i + 2 < n && src[i + 1] == '"' && src.find('(', i + 2) != std::string::npos) {
            const size_t open = src.find('(', i + 2);
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const size_t end = std::min(src.find(close, open), n);
            const std::string body = src.substr(open + 1, end - open - 1);
            line += static_cast<int>(std::count(body.begin(), body.end(), '\n'));
            out.push_back({Token::Str, body, line});
            i = std::min(end + close.size(), n);
            continue;
        }
        if (c == '"' || c == '\'') {
            std::string text;
            size_t j = i + 1;
            while (j < n && src[j] != c && src[j] != '\n') {
                if (src[j] == '\\' && j + 1 < n) text += src[j++];
                text += src[j++];
            }
            i = j + 1;
            if (c == '\'') continue;
            if (!out.empty() && out.back().kind == Token::Str) {
                out.back().text += text;
            } else {
                out.push_back({Token::Str, text, line});
            }
            continue;
        }
        if (isIdStart(c)) {
            size_t j = i;
            while (true) {
                while (j < n && isIdChar(src[j])) ++j;
                if (j + 2 < n && src[j] == ':' && src[j + 1] == ':' && isIdStart(src[j + 2])) {
                    j += 2;
                    continue;
                }
                break;
            }
            out.push_back({Token::Id, src.substr(i, j - i), line});
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            size_t j = i;
            while (j < n && (isIdChar(src[j]) || src[j] == '.')) ++j;
            out.push_back({Token::Num, src.substr(i, j - i), line});
            i = j;
            continue;
        }
        if (c == ':' && i + 1 < n && src[i + 1] == ':') {
            out.push_back({Token::Punct, "::", line});
            i += 2;
            continue;
        }
        if (c == '-' && i + 1 < n && src[i + 1] == '>') {
            out.push_back({Token::Punct, "->", line});
            i += 2;
            continue;
        }
        out.push_back({Token::Punct, std::string(1, c), line});
        ++i;
    }
    return out;
}

std::string lastPart(const std::string& id) {
    const size_t at = id.rfind("::");
    return at == std::string::npos ? id : id.substr(at + 2);
}

std::string firstPart(const std::string& id) {
    const size_t at = id.rfind("::");
    if (at == std::string::npos) return "";
    const std::string head = id.substr(0, at);
    const size_t before = head.rfind("::");
    return before == std::string::npos ? head : head.substr(before + 2);
}

bool isPunct(const Token& t, const char* text) { return t.kind == Token::Punct && t.text == text; }

// A function head around a token: its name and its parameter list.
struct Head {
    std::string name;
    size_t open = 0;   // its parameter list's "("
    size_t close = 0;  // its ")"
    size_t body = 0;   // its body's "{"
    bool returnsText = false;
    // Seen only in its own file: a lambda, or a function of an unnamed namespace.
    bool local = false;
    // The class it is defined out of (`Owner::name(...) {`), or none.
    std::string owner;
};

bool isKeyword(const std::string& id) {
    static const std::set<std::string> words = {"if", "for", "while", "switch", "catch", "return", "sizeof",
                                                "decltype", "synchronized", "static_assert", "new"};
    return words.count(id) == 1;
}

// The function whose body the brace at `k` opens, when it opens one: a ")"
// before it closes a list named by a function (qualifiers, a member
// initialiser list or a throws clause between).
bool functionAt(const std::vector<Token>& t, size_t k, Head& head) {
    size_t m = k;
    while (m > 0) {
        --m;
        if (isPunct(t[m], ")")) {
            int d = 0;
            size_t open = m;
            for (size_t q = m + 1; q-- > 0;) {
                if (isPunct(t[q], ")")) ++d;
                if (isPunct(t[q], "(") && --d == 0) {
                    open = q;
                    break;
                }
            }
            // A lambda held by a name: `const auto name = [...](...) {`.
            if (open >= 1 && isPunct(t[open - 1], "]")) {
                size_t square = open - 1;
                while (square > 0 && !isPunct(t[square], "[")) --square;
                if (square >= 2 && isPunct(t[square - 1], "=") && t[square - 2].kind == Token::Id) {
                    head = Head{t[square - 2].text, open, m, k, false, true, ""};
                    return true;
                }
                return false;
            }
            if (open == 0 || t[open - 1].kind != Token::Id) return false;
            const std::string name = lastPart(t[open - 1].text);
            if (isKeyword(name)) return false;
            // A member initialiser `: a(b), c(d)`: step back over it.
            if (open >= 2 && (isPunct(t[open - 2], ",") || isPunct(t[open - 2], ":"))) {
                m = open - 1;
                continue;
            }
            // Its return type, back to the declaration's start.
            bool text = false;
            for (size_t q = open - 1; q-- > 0;) {
                if (t[q].kind == Token::Punct && (t[q].text == ";" || t[q].text == "{" || t[q].text == "}")) break;
                if (t[q].text == "char" || t[q].text == "std::string" || t[q].text == "String") text = true;
            }
            head = Head{name, open, m, k, text, false, firstPart(t[open - 1].text)};
            return true;
        }
        if (t[m].kind == Token::Id || isPunct(t[m], "&") || isPunct(t[m], "*") || isPunct(t[m], "<") ||
            isPunct(t[m], ">") || isPunct(t[m], "::") || isPunct(t[m], "->") || isPunct(t[m], ",")) {
            continue;
        }
        return false;
    }
    return false;
}

// For each token, the innermost function around it (-1 for none).
std::vector<int> functionsOf(const std::vector<Token>& t, std::vector<Head>& heads) {
    std::vector<int> of(t.size(), -1);
    std::vector<int> stack;
    std::vector<bool> unnamed;  // per brace: inside an unnamed namespace
    for (size_t k = 0; k < t.size(); ++k) {
        if (isPunct(t[k], "{")) {
            const bool inUnnamed = (!unnamed.empty() && unnamed.back()) || (k > 0 && t[k - 1].text == "namespace");
            unnamed.push_back(inUnnamed);
            Head head;
            if (functionAt(t, k, head)) {
                head.local = head.local || inUnnamed;
                heads.push_back(head);
                stack.push_back(static_cast<int>(heads.size()) - 1);
            } else {
                stack.push_back(stack.empty() ? -1 : stack.back());
            }
        } else if (isPunct(t[k], "}") && !stack.empty()) {
            stack.pop_back();
            unnamed.pop_back();
        }
        of[k] = stack.empty() ? -1 : stack.back();
    }
    return of;
}

// ---- The sources, their constants and tables.

// A constant or a table of a file: its entries in order (one for a constant),
// and the class or namespace it stands in.
struct Definition {
    std::string scope;
    std::vector<std::string> values;
    bool table = false;
};

struct Source {
    std::string path;  // relative to the scanned root
    std::vector<Token> tokens;
    std::vector<std::string> includes;  // quoted includes as written
    std::multimap<std::string, Definition> definitions;
    std::vector<Head> heads;
    std::vector<int> functionOf;  // per token, its function in heads (-1: none)
    // The tokens that are a constant's own text (`X = "..."`).
    std::set<size_t> constantTexts;
};

bool declares(const std::vector<Token>& t, size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
        if (t[k].kind == Token::Id && (t[k].text == "const" || t[k].text == "constexpr" || t[k].text == "final")) {
            return true;
        }
    }
    return false;
}

// Whether the declaration from `from` to the name at `to` is a constexpr one.
bool namesConstant(const std::vector<Token>& t, size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
        if (t[k].kind == Token::Id && t[k].text == "constexpr") return true;
    }
    return false;
}

// The closing bracket of the one opened at `open`.
size_t closing(const std::vector<Token>& t, size_t open) {
    int depth = 0;
    for (size_t k = open; k < t.size(); ++k) {
        if (t[k].kind != Token::Punct) continue;
        const char c = t[k].text[0];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) return k;
        }
    }
    return t.size();
}

// A class, enum or namespace opening, or a function's qualifiers: no table.
bool heading(const std::vector<Token>& t, size_t from, size_t at) {
    static const std::set<std::string> words = {"class", "struct", "enum", "union", "namespace", "interface",
                                                "const", "override", "final", "noexcept", "else", "try", "do"};
    if (words.count(t[at].text) == 1) return true;
    for (size_t k = from; k < at; ++k) {
        if (t[k].kind == Token::Id && words.count(t[k].text) == 1 && t[k].text != "const" && t[k].text != "final") {
            return true;
        }
        if (isPunct(t[k], "(")) return true;
    }
    return false;
}

// Constant strings (`X = "..."`) and tables (`X[] = {...}`, `X = {...}`)
// declared const, constexpr or final, with the class or namespace around them.
void readDefinitions(Source& s) {
    const std::vector<Token>& t = s.tokens;
    std::vector<std::pair<std::string, int>> scopes;  // name, brace depth at its opening
    int depth = 0;
    size_t statement = 0;
    int parens = 0;
    std::string pendingScope;
    for (size_t k = 0; k < t.size(); ++k) {
        const Token& tok = t[k];
        if (tok.kind == Token::Id &&
            (tok.text == "class" || tok.text == "struct" || tok.text == "namespace" || tok.text == "interface") &&
            k + 1 < t.size() && t[k + 1].kind == Token::Id) {
            pendingScope = lastPart(t[k + 1].text);
        }
        if (tok.kind == Token::Punct && (tok.text == ";" || tok.text == "{" || tok.text == "}")) {
            if (tok.text == "{") {
                ++depth;
                if (!pendingScope.empty()) scopes.emplace_back(pendingScope, depth);
            } else if (tok.text == "}") {
                if (!scopes.empty() && scopes.back().second == depth) scopes.pop_back();
                --depth;
            }
            pendingScope.clear();
            statement = k + 1;
            continue;
        }
        if (isPunct(tok, "(")) ++parens;
        if (isPunct(tok, ")")) --parens;
        // A parameter's default is no definition.
        if (tok.kind != Token::Id || k + 2 >= t.size() || parens > 0) continue;
        size_t eq = k + 1;
        if (isPunct(t[eq], "[")) eq = closing(t, eq) + 1;
        if (eq >= t.size()) continue;
        const bool assigns = isPunct(t[eq], "=");
        const bool braces = isPunct(t[eq], "{") || (assigns && eq + 1 < t.size() && isPunct(t[eq + 1], "{"));
        // A member defined out of its class (`const char* const A::kX[] = ...`).
        const std::string scope =
            !firstPart(tok.text).empty() ? firstPart(tok.text) : (scopes.empty() ? "" : scopes.back().first);
        const std::string name = lastPart(tok.text);
        if (assigns && t[eq + 1].kind == Token::Str && eq + 2 < t.size() &&
            (isPunct(t[eq + 2], ";") || isPunct(t[eq + 2], ",")) && declares(t, statement, k)) {
            s.definitions.emplace(name, Definition{scope, {t[eq + 1].text}, false});
            s.constantTexts.insert(eq + 1);
        } else if (assigns && t[eq + 1].kind == Token::Id && eq + 2 < t.size() &&
                   (isPunct(t[eq + 2], ";") || isPunct(t[eq + 2], ",")) && namesConstant(t, statement, k)) {
            // A constant that names another (`constexpr ... kDone =
            // notice::kUiDone`) stands for what that one stands for: a table of
            // one entry.
            s.definitions.emplace(name, Definition{scope, {t[eq + 1].text}, true});
        } else if (braces && (declares(t, statement, k) || (assigns && isPunct(t[k + 1], "["))) &&
                   !(isPunct(t[eq], "{") && heading(t, statement, k))) {
            const size_t open = isPunct(t[eq], "{") ? eq : eq + 1;
            const size_t close = closing(t, open);
            Definition d{scope, {}, true};
            // Entries are literals or names of constants, read when resolved.
            for (size_t m = open + 1; m < close; ++m) {
                if (t[m].kind == Token::Str) d.values.push_back("\"" + t[m].text);
                if (t[m].kind == Token::Id) d.values.push_back(t[m].text);
            }
            s.definitions.emplace(name, d);
            // A braced table is its own statement; what follows its braces
            // belongs to the declaration.
            k = close;
            if (isPunct(t[eq], "{") && close + 1 < t.size() && !isPunct(t[close + 1], ";")) k = eq;
        }
    }
}

struct Tree {
    fs::path root;
    std::map<std::string, Source> sources;
};

// One source by its path (relative to the tree's root) and text.
void addSource(Tree& tree, const std::string& path, const std::string& text) {
    Source s;
    s.path = path;
    s.tokens = tokenize(text);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line[hash] != '#' || line.find("include", hash) == std::string::npos) continue;
        const size_t open = line.find_first_of("\"<", hash);
        const size_t close = open == std::string::npos ? open : line.find_first_of("\">", open + 1);
        if (close != std::string::npos) s.includes.push_back(line.substr(open + 1, close - open - 1));
    }
    readDefinitions(s);
    s.functionOf = functionsOf(s.tokens, s.heads);
    tree.sources[path] = std::move(s);
}

// The C++ and Java sources below the root's folders.
Tree readTree(const fs::path& root, const std::vector<std::string>& dirs) {
    Tree tree{root, {}};
    for (const std::string& dir : dirs) {
        if (!fs::is_directory(root / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".java" && ext != ".mm")) {
                continue;
            }
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            addSource(tree, fs::relative(entry.path(), root).generic_string(), text.str());
        }
    }
    return tree;
}

// ---- Posts and observers.

// Posted and observed as notices; or given as the name of an info or sound
// event, the notice that the tip and sound tables read by that name.
enum class Side { Posted, Observed, Event };

struct Use {
    Side side;
    std::string name;
    std::string where;  // path:line
};

// A call form: its name, the arguments that name notices, and the argument
// counts it takes (0: any).
struct Form {
    const char* call;
    Side side;
    std::vector<int> args;
    int minArgs = 0;
    int maxArgs = 99;
    // The class the call names, or whose own files make it (none: any).
    const char* owner = nullptr;
};

// The forms the code posts and observes by. A form whose name argument is a
// parameter of its own (a wrapper) forwards to one of these.
const std::vector<Form>& forms() {
    static const std::vector<Form> all = {
        // The centre and its forwarders: the thread queue, the answer helpers, the host.
        {"postNotification", Side::Posted, {0}},
        {"postUINotification", Side::Posted, {0}},
        {"postUICopy", Side::Posted, {0}},
        {"postUIShared", Side::Posted, {0}},
        {"post", Side::Posted, {0}},
        {"postArgs", Side::Posted, {0}},
        {"postLater", Side::Posted, {0}},
        {"nativePostNotification", Side::Posted, {0}},
        {"nativePostNotificationArgs", Side::Posted, {0}},
        {"addObserver", Side::Observed, {2}},
        {"observe_member", Side::Observed, {1}},
        {"observe_table", Side::Observed, {1}},
        // The wait ends on its answers and refusals.
        {"endOn", Side::Observed, {0, 1}},
        // The shared spinner: it awaits the success and error names and posts
        // their repost names and its time-out name (the host first, when given).
        {"addRequestingSprite", Side::Observed, {1, 3}, 8, 99, "RequestingSprite"},
        {"addRequestingSprite", Side::Posted, {2, 4, 5}, 8, 99, "RequestingSprite"},
        {"create", Side::Observed, {0, 2}, 6, 99, "RequestingSprite"},
        {"create", Side::Posted, {1, 3, 4}, 6, 99, "RequestingSprite"},
        // Names kept and posted later: a confirmation's buttons post theirs,
        // a download its name when the file is in.
        {"create", Side::Posted, {2, 3, 6}, 7, 7, "CommonConfirmEventWindow"},
        {"downloadFile", Side::Posted, {1}, 2, 2, "DownloadController"},
        {"downloadFiles", Side::Posted, {1}, 2, 2, "DownloadController"},
        {"downloadFiles", Side::Posted, {2}, 3, 3, "DownloadController"},
        // The GL thread's task queue posts each task's name when it runs.
        {"addTask", Side::Posted, {0}, 2, 2, "KivoTaskController"},
    };
    return all;
}

// The argument counts a function takes: without and with its defaults.
std::pair<int, int> arity(const std::vector<Token>& t, const Head& head) {
    if (head.close == head.open + 1) return {0, 0};
    int all = 1;
    int defaults = 0;
    for (size_t m = head.open + 1; m < head.close; ++m) {
        if (isPunct(t[m], "(") || isPunct(t[m], "{") || isPunct(t[m], "[")) {
            m = closing(t, m);
            continue;
        }
        if (isPunct(t[m], "<")) {
            int d = 0;
            for (; m < head.close; ++m) {
                if (isPunct(t[m], "<")) ++d;
                if (isPunct(t[m], ">") && --d == 0) break;
            }
            continue;
        }
        if (isPunct(t[m], ",")) ++all;
        if (isPunct(t[m], "=")) ++defaults;
    }
    return {all - defaults, all};
}

// A form derived from a function that forwards its parameter to a form.
struct Derived {
    std::string call;
    Side side;
    int arg;
    // The argument counts it takes.
    int minArgs;
    int maxArgs;
    // The only file it is called from, for a local one (empty: any).
    std::string file;
    // The class whose function it is (empty: none): called through it, or
    // from a file that sees its header.
    std::string owner;
    bool operator<(const Derived& o) const {
        return std::tie(call, side, arg, minArgs, maxArgs, file, owner) <
               std::tie(o.call, o.side, o.arg, o.minArgs, o.maxArgs, o.file, o.owner);
    }
};

class Scanner {
public:
    explicit Scanner(const Tree& tree) : tree_(tree) {}

    // Every post and observation, with the forwarding functions followed to
    // their callers.
    std::vector<Use> uses() {
        std::vector<Use> out;
        size_t known = 0;
        do {
            known = derived_.size();
            out.clear();
            unread_.clear();
            for (const auto& [path, s] : tree_.sources) scanFile(s, out);
        } while (derived_.size() != known);
        return out;
    }

    // The functions found to forward a name.
    const std::set<Derived>& derived() const { return derived_; }

    // The names a table function of the file keys by, with their lines: what
    // it compares its text parameter with (`name == X`, `isOneOf(name, {X,
    // Y})`) and the rows of a table it holds (`{X, 35013}`, `{X, kSound}`,
    // `{X, "T100000"}`). An empty name: a key the scan could not read.
    std::vector<std::pair<std::string, int>> keysOf(const std::string& file, const std::string& function) {
        std::vector<std::pair<std::string, int>> out;
        auto found = tree_.sources.find(file);
        if (found == tree_.sources.end()) return out;
        const Source& s = found->second;
        const std::vector<Token>& t = s.tokens;
        for (const Head& head : s.heads) {
            if (head.name != function) continue;
            const size_t end = closing(t, head.body);
            const auto key = [&](size_t at) {
                if (t[at].kind == Token::Str) {
                    out.emplace_back(t[at].text, t[at].line);
                    return;
                }
                std::vector<std::string> values;
                if (t[at].kind == Token::Id) {
                    if (const Definition* d = define(s, t[at].text)) valuesOf(s, *d, values);
                }
                if (values.empty()) out.emplace_back("", t[at].line);
                for (const std::string& v : values) out.emplace_back(v, t[at].line);
            };
            const auto isKey = [&](size_t at) {
                return t[at].kind == Token::Id && textParameter(t, head, t[at].text) >= 0;
            };
            // A pair that is a row of a list of rows (the first, or one after
            // a row), whatever its value: a number, a literal or a constant.
            // A pair passed alone (`f(x, {a, b})`) is no row.
            const auto isRow = [&](size_t open) {
                return isPunct(t[open - 1], "{") || (isPunct(t[open - 1], ",") && isPunct(t[open - 2], "}"));
            };
            for (size_t k = head.body + 1; k + 4 < end; ++k) {
                const bool compares = (isPunct(t[k + 1], "=") || isPunct(t[k + 1], "!")) && isPunct(t[k + 2], "=");
                if (compares && isKey(k)) {
                    key(k + 3);
                } else if (compares && isKey(k + 3)) {
                    key(k);
                } else if (isKey(k) && isPunct(t[k - 1], "(") && isPunct(t[k + 1], ",") && isPunct(t[k + 2], "{")) {
                    const size_t close = closing(t, k + 2);
                    for (size_t m = k + 3; m < close; ++m) {
                        if (t[m].kind == Token::Str || t[m].kind == Token::Id) key(m);
                    }
                } else if (isPunct(t[k], "{") && (t[k + 1].kind == Token::Str || t[k + 1].kind == Token::Id) &&
                           isPunct(t[k + 2], ",") && isPunct(t[k + 4], "}") &&
                           (t[k + 3].kind == Token::Num || (isRow(k) && t[k + 3].kind != Token::Punct))) {
                    key(k + 1);
                }
            }
        }
        return out;
    }
    // The calls whose name it could not read: the file and the call.
    const std::set<std::pair<std::string, std::string>>& unread() const { return unread_; }

private:
    // The file and what it includes, transitively.
    const std::vector<const Source*>& visible(const Source& s) {
        auto found = visible_.find(s.path);
        if (found != visible_.end()) return found->second;
        std::vector<const Source*> order{&s};
        std::set<std::string> seen{s.path};
        for (size_t k = 0; k < order.size(); ++k) {
            const Source& at = *order[k];
            const std::string dir = at.path.substr(0, at.path.rfind('/') + 1);
            for (const std::string& inc : at.includes) {
                const std::string near = inc.find("..") == std::string::npos
                                             ? dir + inc
                                             : (fs::path(dir) / inc).lexically_normal().generic_string();
                for (const std::string& key : {near, "Classes/" + inc, "engine/" + inc, "host/" + inc, inc}) {
                    auto it = tree_.sources.find(key);
                    if (it == tree_.sources.end()) continue;
                    if (seen.insert(key).second) order.push_back(&it->second);
                    break;
                }
            }
        }
        // Java sees the classes it names, of its package or imported.
        if (isJava(s.path)) {
            for (const auto& [path, other] : tree_.sources) {
                if (isJava(path) && seen.insert(path).second) order.push_back(&other);
            }
        }
        return visible_.emplace(s.path, std::move(order)).first->second;
    }

    static bool isJava(const std::string& path) {
        return path.size() > 5 && path.compare(path.size() - 5, 5, ".java") == 0;
    }

    // The definition a name means in the file: its own first, then the
    // included ones; a qualified name by its class or namespace.
    const Definition* define(const Source& s, const std::string& id) {
        const auto key = std::make_pair(&s, id);
        auto known = defined_.find(key);
        if (known != defined_.end()) return known->second;
        return defined_[key] = lookUp(s, id);
    }

    const Definition* lookUp(const Source& s, const std::string& id) {
        const std::string name = lastPart(id);
        const std::string scope = firstPart(id);
        for (const Source* src : visible(s)) {
            auto range = src->definitions.equal_range(name);
            for (auto it = range.first; it != range.second; ++it) {
                if (scope.empty() || it->second.scope == scope) return &it->second;
            }
        }
        return nullptr;
    }

    // The names a definition's entries stand for.
    void valuesOf(const Source& s, const Definition& d, std::vector<std::string>& out, int depth = 0) {
        if (!d.table) {
            out.push_back(d.values.front());
            return;
        }
        for (const std::string& v : d.values) {
            if (v[0] == '"') {
                out.push_back(v.substr(1));
            } else if (depth < 4) {
                const Definition* inner = define(s, v);
                if (inner != nullptr) valuesOf(s, *inner, out, depth + 1);
            }
        }
    }

    // The names a range-for binds the name to, looking back from `at` in its
    // function: `for (... name ... : table)`, over a table, a braced list or
    // what a function returns. False when no loop binds it.
    bool loopNames(const Source& s, const std::string& id, size_t at, std::vector<std::string>& out) {
        const std::vector<Token>& t = s.tokens;
        const size_t from = s.functionOf[at] >= 0 ? s.heads[s.functionOf[at]].body : (at > 400 ? at - 400 : 0);
        for (size_t k = at; k-- > from;) {
            if (t[k].kind != Token::Id || t[k].text != "for" || !isPunct(t[k + 1], "(")) continue;
            const size_t close = closing(t, k + 1);
            bool binds = false;
            size_t colon = 0;
            for (size_t m = k + 2; m < close && colon == 0; ++m) {
                if (t[m].kind == Token::Id && t[m].text == id) binds = true;
                if (isPunct(t[m], ":")) colon = m;
            }
            if (!binds || colon == 0) continue;
            for (size_t m = colon + 1; m < close; ++m) {
                if (t[m].kind == Token::Str) {
                    out.push_back(t[m].text);
                } else if (t[m].kind == Token::Id && m + 1 < close && isPunct(t[m + 1], "(")) {
                    for (const std::string& n : returned(lastPart(t[m].text))) out.push_back(n);
                    m = closing(t, m + 1);
                } else if (t[m].kind == Token::Id) {
                    if (const Definition* d = define(s, t[m].text)) valuesOf(s, *d, out);
                    else if (loopLocal(s, t[m].text, k, out)) continue;
                }
            }
            return true;
        }
        return false;
    }

    // A local reference to a table, made from what a function returns:
    // `const auto& names = table();`.
    bool loopLocal(const Source& s, const std::string& id, size_t at, std::vector<std::string>& out) {
        const std::vector<Token>& t = s.tokens;
        if (s.functionOf[at] < 0) return false;
        for (size_t m = s.heads[s.functionOf[at]].body; m + 3 < at; ++m) {
            if (t[m].text == id && isPunct(t[m + 1], "=") && t[m + 2].kind == Token::Id && isPunct(t[m + 3], "(")) {
                for (const std::string& n : returned(lastPart(t[m + 2].text))) out.push_back(n);
                return true;
            }
        }
        return false;
    }

    // The names the functions of that name return (`return NAME;`).
    std::vector<std::string> returned(const std::string& function) {
        auto known = returnedBy_.find(function);
        if (known != returnedBy_.end()) return known->second;
        std::vector<std::string> out;
        if (returns_.empty()) {
            for (const auto& [path, s] : tree_.sources) {
                const std::vector<Token>& t = s.tokens;
                for (size_t k = 0; k + 1 < t.size(); ++k) {
                    if (t[k].kind != Token::Id || t[k].text != "return" || s.functionOf[k] < 0) continue;
                    if (!s.heads[s.functionOf[k]].returnsText) continue;
                    size_t end = k + 1;
                    while (end < t.size() && !isPunct(t[end], ";")) ++end;
                    returns_.emplace(s.heads[s.functionOf[k]].name, std::make_tuple(&s, k + 1, end));
                }
            }
        }
        auto range = returns_.equal_range(function);
        for (auto it = range.first; it != range.second; ++it) {
            const auto& [src, from, to] = it->second;
            for (const std::string& n : names(*src, from, to, 2).names) out.push_back(n);
        }
        returnedBy_.emplace(function, out);
        return out;
    }

    // The index of a text parameter of the function by that name, or -1
    // (kOtherParameter for a parameter of another type).
    static constexpr int kOtherParameter = -2;

    static int textParameter(const std::vector<Token>& t, const Head& head, const std::string& id) {
        int index = 0;
        size_t typeFrom = head.open + 1;
        for (size_t m = head.open + 1; m < head.close; ++m) {
            if (isPunct(t[m], "(") || isPunct(t[m], "{") || isPunct(t[m], "[")) {
                m = closing(t, m);
                continue;
            }
            if (isPunct(t[m], "<")) {
                for (int depth = 0; m < head.close; ++m) {
                    if (isPunct(t[m], "<")) ++depth;
                    if (isPunct(t[m], ">") && --depth == 0) break;
                }
                continue;
            }
            if (isPunct(t[m], ",")) {
                ++index;
                typeFrom = m + 1;
            }
            if (isPunct(t[m], "=")) {
                // A default value: on to the next parameter.
                while (m + 1 < head.close && !isPunct(t[m + 1], ",")) ++m;
                continue;
            }
            if (t[m].kind == Token::Id && t[m].text == id) {
                for (size_t q = typeFrom; q < m; ++q) {
                    const std::string& type = t[q].text;
                    if (type == "std::string" || type == "char" || type == "String" || type == "string") return index;
                }
                return kOtherParameter;
            }
        }
        return -1;
    }

    // The end of an initialiser or assignment that starts at `from`
    // (`;`, or the bracket that closes around it).
    static size_t expressionEnd(const std::vector<Token>& t, size_t from, int depth) {
        size_t end = from;
        for (; end < t.size(); ++end) {
            if (t[end].kind != Token::Punct) continue;
            const char c = t[end].text[0];
            if (c == '(' || c == '[' || c == '{') ++depth;
            if (c == ')' || c == ']' || c == '}') {
                if (--depth < 0) break;
            }
            if ((c == ';' || (c == ',' && depth == 0)) && depth <= 0) break;
        }
        return end;
    }

    // A local declared as a number or a flag there: no name.
    static bool numberAt(const std::vector<Token>& t, size_t at) {
        static const std::set<std::string> types = {"int", "bool", "long", "float", "double", "size_t", "int64_t",
                                                    "boolean"};
        for (size_t q = at; q-- > 0;) {
            if (t[q].kind == Token::Punct && (t[q].text == ";" || t[q].text == "{" || t[q].text == "}")) break;
            if (types.count(t[q].text) == 1) return true;
        }
        return false;
    }

    // Calls that stand for what they are given: the list or text inside.
    static bool passesOn(const std::string& id) {
        static const std::set<std::string> ids = {"std::move", "std::begin",  "std::cbegin", "std::string",
                                                  "std::vector", "std::initializer_list", "const", "char",
                                                  "nullptr", "true", "false"};
        return ids.count(id) == 1;
    }
    // The end of a list whose begin stands for it.
    static bool endsList(const std::string& id) { return id == "std::end" || id == "std::cend"; }

    struct Found {
        std::vector<std::string> names;
        // The text parameters of its function it passes on, by index.
        std::vector<int> params;
        // The members it reads, set elsewhere in the file.
        std::vector<std::string> members;
    };

    // What an argument stands for: literals, constants, table entries (by
    // index when it is a number), names bound by a loop over a table, what a
    // local is made from or set to and what a called function returns; the
    // parameters it passes on; the members it reads.
    Found names(const Source& s, size_t from, size_t to, int depth = 0) {
        if (depth > 0) return read(s, from, to, depth);
        const auto key = std::make_tuple(&s, from, to);
        auto known = found_.find(key);
        if (known != found_.end()) return known->second;
        return found_[key] = read(s, from, to, 0);
    }

    Found read(const Source& s, size_t from, size_t to, int depth) {
        const std::vector<Token>& t = s.tokens;
        Found out;
        int inCall = 0;
        // Where the operand at hand starts: a condition (`a == b ? x : y`)
        // names nothing.
        std::pair<size_t, size_t> operand{0, 0};
        for (size_t k = from; k < to; ++k) {
            if (isPunct(t[k], "(")) ++inCall;
            if (isPunct(t[k], ")")) --inCall;
            if (isPunct(t[k], "?")) {
                out.names.resize(operand.first);
                out.members.resize(operand.second);
            }
            if (isPunct(t[k], "(") || isPunct(t[k], ",") || isPunct(t[k], "{") || isPunct(t[k], ":") ||
                isPunct(t[k], "?")) {
                operand = {out.names.size(), out.members.size()};
            }
            // A literal a local's initialiser passes to a call is the call's
            // (a key read, a text built).
            if (t[k].kind == Token::Str) {
                if (depth == 0 || inCall <= 0) out.names.push_back(t[k].text);
                continue;
            }
            if (t[k].kind != Token::Id || t[k].text == "this" || passesOn(t[k].text)) continue;
            // The end of a list its begin has named already.
            if (endsList(t[k].text) && k + 1 < to && isPunct(t[k + 1], "(")) {
                k = closing(t, k + 1);
                continue;
            }
            // A member read (entry.name) goes by what its object is; this's by
            // what sets it.
            const bool ofThis = k >= 2 && t[k - 2].text == "this" && (isPunct(t[k - 1], "->") || isPunct(t[k - 1], "."));
            const bool member = !ofThis && k > from && (isPunct(t[k - 1], ".") || isPunct(t[k - 1], "->"));
            const bool call = k + 1 < to && isPunct(t[k + 1], "(");
            if (member && !call) continue;
            const Definition* d = member || ofThis ? nullptr : define(s, t[k].text);
            if (d == nullptr && !member && !ofThis && loopNames(s, t[k].text, from, out.names)) continue;
            if (d != nullptr) {
                if (d->table && k + 3 < to + 1 && isPunct(t[k + 1], "[") && t[k + 2].kind == Token::Num &&
                    isPunct(t[k + 3], "]")) {
                    std::vector<std::string> all;
                    valuesOf(s, *d, all);
                    const size_t index = std::stoul(t[k + 2].text);
                    if (index < all.size()) out.names.push_back(all[index]);
                    k += 3;
                    continue;
                }
                valuesOf(s, *d, out.names);
                continue;
            }
            if (call) {
                // What a function returns, one call deep.
                if (depth <= 1) {
                    for (const std::string& n : returned(lastPart(t[k].text))) out.names.push_back(n);
                }
                k = closing(t, k + 1);
                continue;
            }
            // A list of texts a struct the file sees holds (`setup.names`).
            if (!ofThis && k + 2 < to && (isPunct(t[k + 1], ".") || isPunct(t[k + 1], "->")) &&
                t[k + 2].kind == Token::Id && !(k + 3 < to && isPunct(t[k + 3], "(")) &&
                fieldNames(s, t[k + 2].text, out.names)) {
                k += 2;
                continue;
            }
            if (s.functionOf[from] < 0) continue;
            const Head& head = s.heads[s.functionOf[from]];
            // A parameter of the function, passed on as it stands.
            const int index = ofThis ? -1 : textParameter(t, head, t[k].text);
            if (index >= 0) {
                const bool alone = to - from == 1 || (to - from == 4 && t[from].text == "std::move");
                if (alone) out.params.push_back(index);
                continue;
            }
            if (index == kOtherParameter) continue;
            // A local of the function: what it is made from and set to.
            bool local = false;
            for (size_t m = head.body; m < from && !ofThis; ++m) {
                if (t[m].kind != Token::Id || t[m].text != t[k].text || m + 2 >= t.size()) continue;
                if (isPunct(t[m - 1], ".") || isPunct(t[m - 1], "->")) continue;
                // A list of names filled by push_back.
                if (isPunct(t[m + 1], ".") && (t[m + 2].text == "push_back" || t[m + 2].text == "emplace_back") &&
                    m + 3 < t.size() && isPunct(t[m + 3], "(")) {
                    local = true;
                    const Found inner = names(s, m + 4, closing(t, m + 3), depth + 1);
                    out.names.insert(out.names.end(), inner.names.begin(), inner.names.end());
                    out.members.insert(out.members.end(), inner.members.begin(), inner.members.end());
                    continue;
                }
                const bool set = isPunct(t[m + 1], "=") && !isPunct(t[m + 2], "=");
                const bool made = (isPunct(t[m + 1], "(") || isPunct(t[m + 1], "{")) && t[m - 1].kind == Token::Id &&
                                  t[m - 1].text != "return";
                if (!set && !made) continue;
                local = true;
                if (depth > 1 || numberAt(t, m)) continue;
                const Found inner = names(s, m + 2, expressionEnd(t, m + 2, set ? 0 : 1), depth + 1);
                out.names.insert(out.names.end(), inner.names.begin(), inner.names.end());
                out.members.insert(out.members.end(), inner.members.begin(), inner.members.end());
                // A copy of a parameter passes that parameter on.
                if (to - from == 1) out.params.insert(out.params.end(), inner.params.begin(), inner.params.end());
            }
            if (!local) out.members.push_back(t[k].text);
        }
        return out;
    }

    // The struct of the file that declares a list of texts by that name, and
    // the field's place among its data members.
    static bool fieldOf(const Source& s, const std::string& field, std::string& owner, int& index) {
        const std::vector<Token>& t = s.tokens;
        for (size_t k = 0; k + 2 < t.size(); ++k) {
            if (!(t[k].text == "struct" || t[k].text == "class") || t[k + 1].kind != Token::Id ||
                !isPunct(t[k + 2], "{")) {
                continue;
            }
            const size_t close = closing(t, k + 2);
            int place = 0;
            size_t from = k + 3;
            bool function = false;
            bool text = false;
            bool list = false;
            int depth = 0;
            int angle = 0;
            for (size_t m = k + 3; m < close; ++m) {
                const std::string& x = t[m].text;
                if (isPunct(t[m], "{") || isPunct(t[m], "(") || isPunct(t[m], "[")) ++depth;
                if (isPunct(t[m], "}") || isPunct(t[m], ")") || isPunct(t[m], "]")) --depth;
                if (isPunct(t[m], "<")) ++angle;
                if (isPunct(t[m], ">")) --angle;
                if (depth == 0 && isPunct(t[m], "(")) function = true;
                if (depth == 1 && angle == 0 && isPunct(t[m], "(")) function = true;
                if (x == "std::string" || x == "char" || x == "String") text = true;
                if (x == "std::vector") list = true;
                if (x == "static" || x == "using" || x == "friend" || x == "enum" || x == "typedef") function = true;
                // An access label starts the next statement.
                if (depth == 0 && isPunct(t[m], ":") && m == from + 1) {
                    from = m + 1;
                    continue;
                }
                const bool ends = depth == 0 && (isPunct(t[m], ";") || (isPunct(t[m], "}") && function));
                if (!ends) continue;
                if (!function && m > from) {
                    // The field's name: before its default, or last.
                    size_t name = m - 1;
                    for (size_t q = from; q < m; ++q) {
                        if (isPunct(t[q], "=") || isPunct(t[q], "{")) {
                            name = q - 1;
                            break;
                        }
                    }
                    if (t[name].text == field) {
                        if (!text || !list) return false;
                        owner = lastPart(t[k + 1].text);
                        index = place;
                        return true;
                    }
                    ++place;
                }
                from = m + 1;
                function = false;
                text = false;
                list = false;
                angle = 0;
            }
        }
        return false;
    }

    // A function that returns the struct by that name.
    static bool returnsStruct(const Source& s, int fn, const std::string& owner) {
        const std::vector<Token>& t = s.tokens;
        for (size_t q = s.heads[fn].open - 1; q-- > 0;) {
            if (isPunct(t[q], ";") || isPunct(t[q], "{") || isPunct(t[q], "}")) break;
            if (t[q].kind == Token::Id && lastPart(t[q].text) == owner) return true;
        }
        return false;
    }

    // The names a text field of a struct the file sees is given anywhere:
    // set (`x.field = ...`), filled (`x.field.push_back(...)`) or in its place
    // of the braced struct a function returns. False when no struct the file
    // sees has the field.
    bool fieldNames(const Source& s, const std::string& field, std::vector<std::string>& out) {
        std::string owner;
        int index = -1;
        for (const Source* src : visible(s)) {
            if (fieldOf(*src, field, owner, index)) break;
        }
        if (index < 0) return false;
        const std::string key = owner + "::" + field;
        auto known = fields_.find(key);
        if (known == fields_.end()) {
            // A field given another's value reads that one once.
            fields_.emplace(key, std::vector<std::string>{});
            std::vector<std::string> given = givenTo(field, owner, index);
            known = fields_.find(key);
            known->second = std::move(given);
        }
        out.insert(out.end(), known->second.begin(), known->second.end());
        return true;
    }

    std::vector<std::string> givenTo(const std::string& field, const std::string& owner, int index) {
        std::vector<std::string> out;
        for (const auto& [path, other] : tree_.sources) {
            const std::vector<Token>& t = other.tokens;
            const auto take = [&](size_t from, size_t to) {
                const Found found = names(other, from, to, 1);
                out.insert(out.end(), found.names.begin(), found.names.end());
            };
            for (size_t k = 1; k + 3 < t.size(); ++k) {
                if (t[k].text == field && (isPunct(t[k - 1], ".") || isPunct(t[k - 1], "->"))) {
                    if (isPunct(t[k + 1], "=") && !isPunct(t[k + 2], "=")) take(k + 2, expressionEnd(t, k + 2, 0));
                    if (isPunct(t[k + 1], ".") && (t[k + 2].text == "push_back" || t[k + 2].text == "emplace_back") &&
                        isPunct(t[k + 3], "(")) {
                        take(k + 4, closing(t, k + 3));
                    }
                }
                if (t[k].text != "return" || !isPunct(t[k + 1], "{") || other.functionOf[k] < 0 ||
                    !returnsStruct(other, other.functionOf[k], owner)) {
                    continue;
                }
                const size_t close = closing(t, k + 1);
                int place = 0;
                size_t start = k + 2;
                for (size_t m = k + 2; m <= close; ++m) {
                    if (m < close && (isPunct(t[m], "(") || isPunct(t[m], "[") || isPunct(t[m], "{"))) {
                        m = closing(t, m);
                        continue;
                    }
                    if (m == close || isPunct(t[m], ",")) {
                        if (place++ == index) take(start, m);
                        start = m + 1;
                    }
                }
            }
        }
        return out;
    }

    // The functions of the file that set the member from a text parameter
    // (`member = name;`, `member(name)` in a constructor's list): forwarders
    // of that parameter.
    size_t settersOf(const Source& s, const std::string& member, Side side) {
        const auto key = std::make_tuple(&s, member, side);
        auto known = setters_.find(key);
        if (known != setters_.end()) return known->second;
        return setters_[key] = findSetters(s, member, side);
    }

    size_t findSetters(const Source& s, const std::string& member, Side side) {
        size_t found = 0;
        const std::vector<Token>& t = s.tokens;
        for (size_t k = 1; k + 2 < t.size(); ++k) {
            if (t[k].kind != Token::Id || t[k].text != member) continue;
            size_t from = 0;
            int fn = s.functionOf[k];
            if (isPunct(t[k + 1], "=") && !isPunct(t[k + 2], "=")) {
                from = k + 2;
            } else if ((isPunct(t[k + 1], "(") || isPunct(t[k + 1], "{")) &&
                       (isPunct(t[k - 1], ":") || isPunct(t[k - 1], ","))) {
                // A constructor's list: the function is the body after it.
                from = k + 2;
                size_t body = closing(t, k + 1);
                while (body < t.size() && !isPunct(t[body], "{")) ++body;
                fn = body < t.size() ? s.functionOf[body] : -1;
                if (fn < 0 || s.heads[fn].body != body) continue;
            } else {
                continue;
            }
            if (fn < 0) continue;
            const size_t end = expressionEnd(t, from, isPunct(t[k + 1], "=") ? 0 : 1);
            size_t at = from;
            if (t[at].text == "std::move" && at + 2 < end) at += 2;
            if (t[at].kind != Token::Id) continue;
            const Head& head = s.heads[fn];
            const int index = textParameter(t, head, t[at].text);
            if (index < 0) continue;
            const auto [least, most] = arity(t, head);
            derived_.insert({head.name, side, index, least, most, head.local ? s.path : "", head.owner});
            ++found;
        }
        return found;
    }

    // An argument that is a variable of text (or of a type not seen): a
    // name the scan should have read.
    static bool holdsText(const Source& s, size_t from, size_t to) {
        const std::vector<Token>& t = s.tokens;
        if (t[from].text == "std::move") from += 2;
        if (t[from].kind != Token::Id || t[from].text == "this" || t[from].text == "nullptr" ||
            t[from].text == "true" || t[from].text == "false") {
            return false;
        }
        for (size_t k = from + 1; k < to; ++k) {
            if (!(isPunct(t[k], ".") || isPunct(t[k], "->") || isPunct(t[k], ")") || t[k].kind == Token::Id)) {
                return false;
            }
        }
        if (s.functionOf[from] < 0) return true;
        const Head& head = s.heads[s.functionOf[from]];
        // Its declaration as a parameter or a local: by its type.
        const auto declared = [&](size_t at) {
            for (size_t q = at; q-- > 0;) {
                if (isPunct(t[q], ";") || isPunct(t[q], "{") || isPunct(t[q], "}") || isPunct(t[q], "(") ||
                    isPunct(t[q], ",")) {
                    break;
                }
                const std::string& type = t[q].text;
                if (type == "std::string" || type == "char" || type == "String" || type == "auto") return true;
            }
            return false;
        };
        for (size_t m = head.open + 1; m < head.close; ++m) {
            if (t[m].text == t[from].text && (isPunct(t[m + 1], ",") || isPunct(t[m + 1], ")") || isPunct(t[m + 1], "="))) {
                return declared(m);
            }
        }
        for (size_t m = head.body; m < from; ++m) {
            if (t[m].text == t[from].text && m > 0 && (t[m - 1].kind == Token::Id || isPunct(t[m - 1], "*") ||
                                                        isPunct(t[m - 1], "&"))) {
                return declared(m);
            }
        }
        return true;
    }

    // The file is the class's own, or includes its header.
    bool sees(const Source& s, const std::string& owner) {
        for (const Source* src : visible(s)) {
            if (fs::path(src->path).stem().string().rfind(owner, 0) == 0) return true;
        }
        return false;
    }

    // The files of the forms themselves, which pass on what they are given.
    static bool isForm(const std::string& path) {
        static const std::set<std::string> owners = {"NotificationCenter", "ThreadNotificationCenter", "MTNotificationQueue",
                                                     "ObserverTable",      "RequestWait",             "RequestingSprite",
                                                     "DownloadController", "DownloadTaskGroup",       "KivoTaskController",
                                                     "CommonConfirmEventWindow"};
        return owners.count(fs::path(path).stem().string()) == 1;
    }

    // A call of the owner's: made in its own files, or in a function that
    // names the owner before it (`Owner::getInstance()->call(...)`).
    static bool ownsCall(const Source& s, const std::vector<Token>& t, size_t at, const std::string& owner) {
        if (fs::path(s.path).stem().string() == owner) return true;
        const size_t from = s.functionOf[at] >= 0 ? s.heads[s.functionOf[at]].body : (at > 50 ? at - 50 : 0);
        for (size_t k = from; k < at; ++k) {
            if (t[k].kind == Token::Id && (t[k].text == owner || t[k].text.rfind(owner + "::", 0) == 0)) return true;
        }
        return false;
    }

    void scanFile(const Source& s, std::vector<Use>& out) {
        const std::vector<Token>& t = s.tokens;
        for (size_t k = 0; k + 1 < t.size(); ++k) {
            if (t[k].kind != Token::Id || !isPunct(t[k + 1], "(")) continue;
            const std::string call = lastPart(t[k].text);
            // A declaration or definition of the form names no notice.
            if (k > 0 && ((t[k - 1].kind == Token::Id && t[k - 1].text != "return" && t[k - 1].text != "else") ||
                          isPunct(t[k - 1], ">") || isPunct(t[k - 1], "~"))) {
                continue;
            }
            const size_t close = closing(t, k + 1);
            std::vector<std::pair<size_t, size_t>> args;
            size_t start = k + 2;
            int depth = 0;
            for (size_t m = k + 2; m <= close && m < t.size(); ++m) {
                if (t[m].kind == Token::Punct) {
                    const char c = t[m].text[0];
                    if (c == '(' || c == '[' || c == '{') ++depth;
                    if (c == ')' || c == ']' || c == '}') --depth;
                    if ((c == ',' && depth == 0) || m == close) {
                        if (m > start) args.emplace_back(start, m);
                        start = m + 1;
                    }
                }
            }
            std::vector<std::pair<Side, int>> named;
            const int count = static_cast<int>(args.size());
            for (const Form& f : forms()) {
                if (call != f.call) continue;
                if (count < f.minArgs || count > f.maxArgs) continue;
                if (f.owner != nullptr && firstPart(t[k].text) != f.owner && !ownsCall(s, t, k, f.owner)) continue;
                for (int a : f.args) named.emplace_back(f.side, a);
            }
            for (const Derived& d : derived_) {
                if (d.call == call && count >= d.minArgs && count <= d.maxArgs && (d.file.empty() || d.file == s.path) &&
                    (d.owner.empty() || firstPart(t[k].text) == d.owner || sees(s, d.owner))) {
                    named.emplace_back(d.side, d.arg);
                }
            }
            bool read = false;
            bool partly = false;
            named_ = false;
            for (const auto& [side, a] : named) {
                if (a >= static_cast<int>(args.size())) continue;
                take(s, k, side, args[a].first, args[a].second, out, read, partly);
            }
            if (((!read && named_) || partly) && !isForm(s.path)) unread_.emplace(s.path, call);
            // The tip of an event shown at once: its name, and the event's data.
            if (call == "showInfo" && args.size() == 2 && t[args[1].first].kind != Token::Str &&
                (firstPart(t[k].text).empty() || firstPart(t[k].text) == "UIManager") &&
                ownsCall(s, t, k, "UIManager")) {
                const Found found = names(s, args[0].first, args[0].second);
                if (found.params.empty() && found.members.empty()) {
                    for (const std::string& name : found.names) {
                        out.push_back({Side::Event, name, s.path + ":" + std::to_string(t[k].line)});
                    }
                }
            }
        }
        // An event's name: the "name" of a map its function posts as an info
        // or sound event (`{"name", engine::Value(name)}`).
        for (size_t k = 0; k + 3 < t.size(); ++k) {
            if (!isPunct(t[k], "{") || t[k + 1].kind != Token::Str || t[k + 1].text != "name" ||
                !isPunct(t[k + 2], ",")) {
                continue;
            }
            if (s.functionOf[k] < 0 || !postsEvents(s, s.functionOf[k])) continue;
            size_t from = k + 3;
            size_t to = closing(t, k);
            const bool wrapped = t[from].text == "engine::Value" || t[from].text == "Value";
            if (wrapped && from + 1 < to && isPunct(t[from + 1], "(")) {
                to = closing(t, from + 1);
                from += 2;
            }
            if (from >= to) continue;
            bool read = false;
            bool partly = false;
            named_ = false;
            take(s, k, Side::Event, from, to, out, read, partly);
            if ((!read && named_) || partly) unread_.emplace(s.path, "the event's name");
        }
    }

    // What one argument of the call at `at` names for the side: its uses,
    // the forwarders it makes of its function, and whether it was read.
    void take(const Source& s, size_t at, Side side, size_t from, size_t to, std::vector<Use>& out, bool& read,
              bool& partly) {
        const std::vector<Token>& t = s.tokens;
        const Found found = names(s, from, to);
        for (const std::string& name : found.names) {
            if (!name.empty()) out.push_back({side, name, s.path + ":" + std::to_string(t[at].line)});
        }
        if (!found.params.empty() && s.functionOf[at] >= 0) {
            const Head& head = s.heads[s.functionOf[at]];
            const auto [least, most] = arity(t, head);
            for (int p : found.params) {
                // An event's forwarder may take the defaults its header
                // gives: any call that reaches its name.
                const int fewest = side == Side::Event ? p + 1 : least;
                derived_.insert({head.name, side, p, fewest, most, head.local ? s.path : "", head.owner});
            }
        }
        size_t setters = 0;
        for (const std::string& m : found.members) {
            const size_t of = settersOf(s, m, side);
            setters += of;
            // A member nothing sets from a name: a part no reading reaches.
            partly = partly || of == 0;
        }
        read = read || !found.names.empty() || !found.params.empty() || setters > 0;
        // A name held by a variable, not a call's result or a lambda.
        named_ = named_ || holdsText(s, from, to);
    }

    // The function posts an info or a sound event.
    bool postsEvents(const Source& s, int fn) {
        const auto key = std::make_pair(&s, fn);
        auto known = eventPosters_.find(key);
        if (known != eventPosters_.end()) return known->second;
        const std::vector<Token>& t = s.tokens;
        bool posts = false;
        const size_t end = closing(t, s.heads[fn].body);
        for (size_t k = s.heads[fn].body; k < end && !posts; ++k) {
            std::string text;
            if (t[k].kind == Token::Str) text = t[k].text;
            if (t[k].kind == Token::Id) {
                const Definition* d = define(s, t[k].text);
                if (d != nullptr && !d->table) text = d->values.front();
            }
            posts = text == "ui_info_event" || text == "ui_sound_event";
        }
        return eventPosters_[key] = posts;
    }

    const Tree& tree_;
    std::map<std::string, std::vector<const Source*>> visible_;
    std::set<Derived> derived_;
    std::set<std::pair<std::string, std::string>> unread_;
    bool named_ = false;
    std::multimap<std::string, std::tuple<const Source*, size_t, size_t>> returns_;
    std::map<std::string, std::vector<std::string>> returnedBy_;
    // What is read once, kept for the next passes.
    std::map<std::pair<const Source*, std::string>, const Definition*> defined_;
    std::map<std::tuple<const Source*, size_t, size_t>, Found> found_;
    std::map<std::tuple<const Source*, std::string, Side>, size_t> setters_;
    std::map<std::string, std::vector<std::string>> fields_;
    std::map<std::pair<const Source*, int>, bool> eventPosters_;
};

// ---- The check.

struct OneSided {
    const char* name;
    Side side;
    const char* why;
};

constexpr Side kPosted = Side::Posted;
constexpr Side kObserved = Side::Observed;
constexpr const char* kNoScreen = "posted by its answer's handler; no screen follows it";
constexpr const char* kRefusal = "a refusal's word beside the response error";

// The names posted with nobody observing them, or observed with nobody
// posting them, each with why.
const OneSided kOneSided[] = {
    // An answer's word that no screen follows.
    {"building_ui_cancel_upgrade_ok", kPosted, "the screens follow the building notices posted beside it"},
    {"building_ui_construction_ok", kPosted, "the screens follow the building notices posted beside it"},
    {"ui_alliance_war_members_updated", kPosted, kNoScreen},
    {"ui_march_queue_recall_updated", kPosted, kNoScreen},
    {"world_battle_info_ok", kPosted, kNoScreen},
    {"ui_bounty_for_capture_ok", kPosted, kNoScreen},
    {"ui_dismiss_alliance_troops_ok", kPosted, kNoScreen},
    {"ui_recall_alliance_troops_ok", kPosted, kNoScreen},
    {"ui_facebook_like_ok", kPosted, kNoScreen},
    {"ui_push_facebook_like_ok", kPosted, kNoScreen},
    {"ui_first_get_alliance_list_ok", kPosted, kNoScreen},
    {"ui_first_get_alliance_message_list_ok", kPosted, kNoScreen},
    {"ui_get_alliance_message_list_ok", kPosted, kNoScreen},
    {"ui_get_alliance_guide_list_ok", kPosted, kNoScreen},
    {"ui_manage_alliance_guide_ok", kPosted, kNoScreen},
    {"ui_write_alliance_guide_ok", kPosted, kNoScreen},
    {"ui_get_contact_search_list_ok", kPosted, kNoScreen},
    {"ui_get_reinforcement_info", kPosted, kNoScreen},
    {"ui_guide_updated", kPosted, kNoScreen},
    {"ui_letter_read_all_ok", kPosted, kNoScreen},
    {"ui_new_task_completed", kPosted, kNoScreen},
    {"ui_queue_acceleration_by_diamond_ok", kPosted, kNoScreen},
    {"ui_rate_ok", kPosted, kNoScreen},
    {"ui_reset_skill_point_ok", kPosted, "the skill screen follows the hero notice posted beside it"},
    {"ui_set_kingdom_title_ok", kPosted, kNoScreen},
    {"ui_unset_kingdom_title_ok", kPosted, kNoScreen},
    {"ui_subcribe_war_list_ui_ok", kPosted, kNoScreen},
    {"ui_subscribe_user_comment_ok", kPosted, kNoScreen},
    {"ui_tick_task_list_reward_claimed", kPosted, "its tip and sound go by the info and sound events beside it"},
    {"ui_tick_task_refreshed", kPosted, "its sound goes by the sound event beside it"},
    {"ui_tick_task_started", kPosted, kNoScreen},
    {"ui_training_immediate_ok", kPosted, "its tip and sound go by the info and sound events beside it"},
    {"ui_trap_immediate_ok", kPosted, "its tip and sound go by the info and sound events beside it"},
    {"ui_write_alliance_letter_ok", kPosted, "its tip and sound go by the info and sound events beside it"},
    // A handler's refusal that no screen follows: the player learns of a refusal by the response error
    // the answer's base posts.
    {"ui_alliance_war_data_error", kPosted, "a pushed war the store could not take; no screen follows it"},
    {"ui_device_lock_turn_off_error", kPosted, kRefusal},
    {"ui_device_logout_error", kPosted, kRefusal},
    {"ui_dismiss_alliance_troops_error", kPosted, kRefusal},
    {"ui_recall_alliance_troops_error", kPosted, kRefusal},
    {"ui_get_alliance_guide_list_error", kPosted, kRefusal},
    {"ui_manage_alliance_guide_error", kPosted, kRefusal},
    {"ui_write_alliance_guide_error", kPosted, kRefusal},
    {"ui_get_alliance_message_list_error", kPosted, kRefusal},
    {"ui_get_recommend_alliance_error", kPosted, kRefusal},
    {"ui_set_pin_code_error", kPosted, kRefusal},
    {"ui_set_pin_code_expire_error", kPosted, kRefusal},
    {"ui_subcribe_war_detail_ui_error", kPosted, kRefusal},
    {"ui_subcribe_war_list_ui_error", kPosted, kRefusal},
    {"ui_subscribe_alliance_item_error", kPosted, kRefusal},
    {"ui_unsubscribe_alliance_item_error", kPosted, kRefusal},
    {"ui_unbind_account_error", kPosted, kRefusal},
    {"ui_write_alliance_letter_error", kPosted, kRefusal},
    // Words of the system nothing waits for.
    {"app_did_enter_background", kPosted, "the background hook's last word"},
    {"building_not_exists", kPosted, "a validator's refusal, told by its log line"},
    {"building_config_not_exists", kPosted, "a validator's refusal, told by its log line"},
    {"google_play_init_ok", kPosted, "the store's readiness; purchases ask the store itself"},
    {"network_sfs_connection_ok", kPosted, "the game-server client's own word on its connection"},
    {"sfs_logout", kPosted, "the game-server client's own word on a logout"},
    {"guide_camera_world_resource", kPosted, "the guide's camera on a world resource; the city view follows the others"},
    {"ui_switch_to_kingdom_map_end_event", kPosted, "nothing waits for the kingdom map's switch"},
    {"ui_switch_to_server_map_end_event", kPosted, "nothing waits for the server map's switch"},
    {"ui_world_before_cross_server_move_city", kPosted, "told before a move across servers, for no listener"},
    {"ui_world_continue_gather_gold_tip", kPosted, "the gather tip's continue button; the window just closes"},
    {"ui_casino_mode_change_expire", kPosted, "the mode change spinner's time-out; the casino screen stays as it was"},
    {"ui_vip_layer_update", kPosted, "the VIP spinner's repost; the screen follows the VIP notice itself"},
    {"ui_boost_expired", kPosted, "the speed-up row spinner's time-out; the rows are free again when the list refills"},
    {"ui_boost_ok", kObserved, "the speed-up row's spinner awaits it and nothing posts it: the row ends on its time-out or "
                               "the list's refill"},
    {"guide_show_particle", kObserved, "the guide answers it; nothing of the system asks for the particle"},
    {"guide_hide_particle", kObserved, "the guide answers it; nothing of the system asks for the particle"},
    {"ui_switch_to_village_start_event", kObserved, "a requester's switch to the city; no code of the system asks"},
    // The host's: posted by the device's host, which the stand-in host does
    // not play.
    {"apple_payment_ok", kObserved, "the other platform's store"},
    {"apple_payment_error", kObserved, "the other platform's store"},
    {"game_log", kObserved, "the host's game log on the worker thread's centre"},
    {"helpshift_session_end", kObserved, "the support service's host, when its session closes"},
    {"payment_product_query", kObserved, "the host's store with its product list"},
    {"ui_back_pressed", kObserved, "the host, on the device's back key"},
    {"sfs_socket_error", kObserved, "the host's transport; the scripted server asks for it by an event"},
    {"sfs_udp_init", kObserved, "the host's transport"},
    {"sfs_udp_init_error", kObserved, "the host's transport"},
};

// The functions that key the posted info and sound events by name.
struct EventTable {
    const char* file;
    const char* function;
};

const EventTable kEventTables[] = {
    {"Classes/Controller/AudioController.cpp", "fixedSounds"},
    {"Classes/Controller/AudioController.cpp", "soundOfResult"},
    {"Classes/View/UIManagerTips.cpp", "showEventTip"},
};

struct Unread {
    const char* file;
    const char* call;
    const char* why;
};

// The calls whose name is not in the sources, with why.
const Unread kUnread[] = {
    {"Classes/Controller/MainController.cpp", "postNotification",
     "the name a switch's requester gave in its map, posted after the switch"},
    {"Classes/Logic/User/PurchaseWindows.cpp", "post",
     "a held purchase window's name, given to show or showCredit when it came"},
    {"Classes/Plugin/SFSAndroidClient.cpp", "postNotification",
     "the host's bridge: the names come from the host's classes, read there"},
    {"host/java/com/vantel/common/NetConnection.java", "post",
     "the scripted server's events, under the names its scenario gives them"},
};

std::string joinedWith(const std::set<std::string>& parts, const char* between) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : between) + p;
    return out;
}

// What is wrong with the names: one line each.
std::vector<std::string> faults(const Tree& tree) {
    Scanner scanner(tree);
    const std::vector<Use> uses = scanner.uses();
    std::map<std::string, std::set<Side>> sides;
    std::map<std::string, std::string> where;
    // The names posted as notices or given to events.
    std::set<std::string> given;
    for (const Use& u : uses) {
        if (u.side != Side::Observed) given.insert(u.name);
        if (u.side == Side::Event) continue;
        sides[u.name].insert(u.side);
        where.emplace(u.name, u.where);
    }
    std::map<std::string, Side> listed;
    for (const OneSided& o : kOneSided) listed.emplace(o.name, o.side);
    std::vector<std::string> out;
    for (const auto& [name, s] : sides) {
        if (s.size() != 1) continue;
        const Side side = *s.begin();
        auto it = listed.find(name);
        if (it != listed.end() && it->second == side) continue;
        out.push_back("\"" + name + "\" is " + (side == kPosted ? "posted and never observed" : "observed and never posted") +
                      " (" + where[name] + ")");
    }
    // An entry whose name is one-sided no more leaves the list, so it shrinks.
    for (const auto& [name, side] : listed) {
        auto it = sides.find(name);
        if (it == sides.end() || it->second.size() != 1 || *it->second.begin() != side) {
            out.push_back("\"" + name + "\" is one-sided no more: strike it off");
        }
    }
    std::set<std::pair<std::string, std::string>> unread;
    for (const Unread& u : kUnread) unread.emplace(u.file, u.call);
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& [file, call] : scanner.unread()) {
        seen.emplace(file, call);
        if (unread.count({file, call}) == 0) out.push_back(file + ": the name " + call + " takes is not read");
    }
    for (const auto& u : unread) {
        if (seen.count(u) == 0) out.push_back(u.first + ": " + u.second + "'s name is read now: strike it off");
    }
    // The tip and sound tables key the events by name: each key is a name
    // a post gives.
    for (const EventTable& e : kEventTables) {
        const std::vector<std::pair<std::string, int>> keys = scanner.keysOf(e.file, e.function);
        if (keys.empty()) out.push_back(std::string(e.file) + ": " + e.function + " keys no name: strike it off");
        for (const auto& [name, line] : keys) {
            const std::string at = std::string(e.file) + ":" + std::to_string(line);
            if (name.empty()) {
                out.push_back(at + ": a key of " + e.function + " is not read");
            } else if (given.count(name) == 0) {
                out.push_back("\"" + name + "\" keys " + e.function + " and no post names it (" + at + ")");
            }
        }
    }
    // A name has one constant in the system's classes, whichever files use it.
    std::map<std::string, std::set<std::string>> constants;
    for (const auto& [path, source] : tree.sources) {
        if (path.rfind("Classes/", 0) != 0) continue;
        for (const auto& [id, d] : source.definitions) {
            if (d.table) continue;
            const std::string& name = d.values.front();
            if (sides.count(name) == 1 || given.count(name) == 1) constants[name].insert(path);
        }
    }
    for (const auto& [name, files] : constants) {
        if (files.size() > 1)
            out.push_back("\"" + name + "\" has a constant in " + joinedWith(files, ", ") + ": keep one");
    }
    // And every C++ use of such a name takes its constant.
    for (const auto& [path, source] : tree.sources) {
        if (path.size() > 5 && path.compare(path.size() - 5, 5, ".java") == 0) continue;
        const std::vector<Token>& t = source.tokens;
        for (size_t k = 0; k < t.size(); ++k) {
            if (t[k].kind != Token::Str || source.constantTexts.count(k) == 1) continue;
            auto it = constants.find(t[k].text);
            if (it == constants.end()) continue;
            out.push_back(path + ":" + std::to_string(t[k].line) + ": \"" + t[k].text +
                          "\" is spelt out; its constant is in " + joinedWith(it->second, ", "));
        }
    }
    return out;
}

const std::vector<std::string> kSystemDirs = {"Classes", "engine", "host"};

// The system's sources: the fixtures folder is tests/Classes/fixtures.
fs::path sourceRoot() { return fs::path(KC_TEST_FIXTURES).parent_path().parent_path().parent_path(); }

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// The system's sources, read once.
const Tree& systemTree() {
    static const Tree tree = readTree(sourceRoot(), kSystemDirs);
    return tree;
}

TEST(NoticesTest, EveryNameIsPostedAndObservedButTheListedOnes) {
    const Tree& tree = systemTree();
    ASSERT_GT(tree.sources.count("Classes/View/RequestWait.h"), 0u) << sourceRoot();
    const std::vector<std::string> found = faults(tree);
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(NoticesTest, AMadeUpObserverOfAMistypedNameFails) {
    Tree tree = systemTree();
    addSource(tree, "Classes/View/MadeUp/MadeUpLayer.cpp",
              "#include \"core/NotificationCenter.h\"\n"
              "void MadeUpLayer::observe() {\n"
              "    engine::NotificationCenter::getInstance().addObserver(\n"
              "        this, [this](const engine::Notice& o) { onBuilding(o); }, \"building_upated\");\n"
              "}\n");
    EXPECT_EQ(faults(tree), (std::vector<std::string>{"\"building_upated\" is observed and never posted "
                                                      "(Classes/View/MadeUp/MadeUpLayer.cpp:3)"}));
}

TEST(NoticesTest, AMistypedNameInAWaitsListAndAPartNotReadFail) {
    Tree tree = systemTree();
    addSource(tree, "Classes/View/MadeUp/MadeUpLayer.cpp",
              "#include \"Constants/ResponseConstants.h\"\n"
              "constexpr const char* kErrorNames[] = {LOGIC_ERROR_MESSAGE, \"user_data_eror\"};\n"
              "void MadeUpLayer::init() {\n"
              "    wait.endOn({}, {std::begin(kErrorNames), std::end(kErrorNames)});\n"
              "    other.endOn({}, {LOGIC_ERROR_MESSAGE, owner_.refusals});\n"
              "}\n");
    EXPECT_EQ(faults(tree), (std::vector<std::string>{
                                "\"user_data_eror\" is observed and never posted (Classes/View/MadeUp/MadeUpLayer.cpp:4)",
                                "Classes/View/MadeUp/MadeUpLayer.cpp: the name endOn takes is not read"}));
}

TEST(NoticesTest, ASecondConstantOfANameFails) {
    Tree tree = systemTree();
    addSource(tree, "Classes/View/MadeUp/MadeUpLayer.cpp",
              "namespace {\nconstexpr const char* kLogicError = \"logic_error_message\";\n}\n"
              "void MadeUpLayer::init() { wait.endOn({}, {kLogicError}); }\n");
    EXPECT_EQ(faults(tree), (std::vector<std::string>{"\"logic_error_message\" has a constant in "
                                                      "Classes/Constants/ResponseConstants.h, "
                                                      "Classes/View/MadeUp/MadeUpLayer.cpp: keep one"}));
}

// A literal of a name that has a constant: the constant's file is named.
TEST(NoticesTest, ALiteralOfANameWithAConstantFails) {
    Tree tree = systemTree();
    addSource(tree, "Classes/View/MadeUp/MadeUpLayer.cpp",
              "#include \"core/NotificationCenter.h\"\n"
              "void MadeUpLayer::observe() {\n"
              "    engine::NotificationCenter::getInstance().addObserver(\n"
              "        this, [this](const engine::Notice& o) { onSent(o); }, \"ui_message_sent\");\n"
              "}\n");
    EXPECT_EQ(faults(tree), (std::vector<std::string>{"Classes/View/MadeUp/MadeUpLayer.cpp:4: \"ui_message_sent\" is "
                                                      "spelt out; its constant is in Classes/Logic/Notices.h"}));
}

// The tables key by a name no post gives: that sound or tip would never come.
// A row is read whatever its value is: a number, a named constant or a literal.
TEST(NoticesTest, AMisspeltKeyOfTheSoundOrTheTipTableFails) {
    struct Case {
        const char* file;
        const char* added;
        const char* function;
        int line;  // of the misspelt key in the added text
    };
    const Case cases[] = {
        {"Classes/Controller/AudioController.cpp",
         "const std::map<std::string, int>& fixedSounds() {\n    static const std::map<std::string, int> table{\n"
         "        {\"ui_reserch_ok\", 35016},\n    };\n    return table;\n}\n",
         "fixedSounds", 3},
        {"Classes/Controller/AudioController.cpp",
         "const std::map<std::string, int>& fixedSounds() {\n    static const std::map<std::string, int> table{\n"
         "        {BUILDING_UI_COMPLETE_OK, 35013},\n        {\"ui_reserch_ok\", kResearchSound},\n    };\n"
         "    return table;\n}\n",
         "fixedSounds", 4},
        {"Classes/Controller/AudioController.cpp",
         "const std::map<std::string, int>& fixedSounds() {\n    static const std::map<std::string, int> table{\n"
         "        {\"ui_reserch_ok\", audio::kResearchSound},\n    };\n    return table;\n}\n",
         "fixedSounds", 3},
        {"Classes/Controller/AudioController.cpp",
         "int AudioController::soundOfResult(const std::string& name, const engine::Value& data) {\n"
         "    return name == \"ui_reserch_ok\" ? 35016 : 0;\n}\n",
         "soundOfResult", 2},
        {"Classes/View/UIManagerTips.cpp",
         "void UIManager::showEventTip(const std::string& name, const Value& data) {\n"
         "    if (isOneOf(name, {\"ui_reserch_ok\"})) return;\n}\n",
         "showEventTip", 2},
        {"Classes/View/UIManagerTips.cpp",
         "void UIManager::showEventTip(const std::string& name, const Value& data) {\n"
         "    static const std::map<std::string, std::string> texts{\n"
         "        {\"ui_reserch_ok\", \"T100001\"},\n        {BUILDING_UI_COMPLETE_OK, kCompleteText},\n    };\n"
         "    tip(texts, name, mapWith(data, {idKey, numsKey}));\n}\n",
         "showEventTip", 3},
    };
    for (const Case& c : cases) {
        Tree tree = systemTree();
        std::ifstream in(sourceRoot() / c.file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string whole = text.str();
        const long lines = static_cast<long>(std::count(whole.begin(), whole.end(), '\n'));
        addSource(tree, c.file, whole + c.added);
        const std::string at = std::string(c.file) + ":" + std::to_string(lines + c.line);
        EXPECT_EQ(faults(tree), (std::vector<std::string>{"\"ui_reserch_ok\" keys " + std::string(c.function) +
                                                          " and no post names it (" + at + ")"}))
            << c.function << " " << c.added;
    }
}

// Each name of a made-up tree: "posted", "observed" or "both" (an event's
// name: "event").
std::map<std::string, std::string> sidesOf(const std::map<std::string, std::string>& files) {
    Tree tree;
    for (const auto& [path, text] : files) addSource(tree, path, text);
    std::map<std::string, std::set<Side>> sides;
    for (const Use& u : Scanner(tree).uses()) sides[u.name].insert(u.side);
    std::map<std::string, std::string> out;
    for (const auto& [name, s] : sides) {
        const std::set<Side> both = {kPosted, kObserved};
        std::string named;
        for (const Side side : s) {
            named += std::string(named.empty() ? "" : "+") +
                     (side == kPosted ? "posted" : side == kObserved ? "observed" : "event");
        }
        out[name] = s == both ? "both" : named;
    }
    return out;
}

struct FormCase {
    const char* what;
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> sides;
};

const char* const kCentre = "#include \"core/NotificationCenter.h\"\n";

TEST(NoticesTest, TheFormsTheCodeUsesAreRead) {
    const std::vector<FormCase> cases = {
        {"a constant of an included header, and a class's by its class",
         {{"Classes/Constants/Names.h", "inline constexpr const char* UI_X = \"ui_x\";\n"},
          {"Classes/Logic/Manager.h", "class Manager {\n  static constexpr const char* kDone = \"ui_done\";\n};\n"},
          {"Classes/Logic/Poster.cpp", std::string(kCentre) + "#include \"Constants/Names.h\"\n"
                                       "#include \"Logic/Manager.h\"\n"
                                       "void Poster::run() { centre.postNotification(UI_X); "
                                       "centre.postNotification(Manager::kDone); }\n"},
          {"Classes/View/Layer.cpp", std::string(kCentre) + "#include \"Constants/Names.h\"\n"
                                     "void Layer::init() { centre.addObserver(this, [](const engine::Notice&) {}, "
                                     "UI_X); }\n"}},
         {{"ui_x", "both"}, {"ui_done", "posted"}}},
        {"a table observed row by row, and a loop over a braced list",
         {{"Classes/View/Layer.cpp", "constexpr const char* kB = \"ui_b\";\n"
                                     "const Row kRows[] = {{\"ui_a\", &Layer::a}, {kB, &Layer::b}};\n"
                                     "void Layer::init() {\n  observe_table(this, kRows);\n"
                                     "  for (const char* name : {\"ui_l1\", \"ui_l2\"}) {\n"
                                     "    centre.addObserver(this, [](const engine::Notice&) {}, name);\n  }\n}\n"}},
         {{"ui_a", "observed"}, {"ui_b", "observed"}, {"ui_l1", "observed"}, {"ui_l2", "observed"}}},
        {"a wrapper's text parameter followed to its callers, and a name a function returns",
         {{"Classes/Logic/Answer.cpp", "namespace answer {\nvoid post(const char* name) { "
                                       "centre.postNotification(name); }\n}\n"
                                       "const char* nameOf(int kind) {\n  if (kind == 1) return \"ui_r1\";\n"
                                       "  return \"ui_r2\";\n}\n"
                                       "void Handler::onSuccess(int kind) {\n  answer::post(\"ui_w\");\n"
                                       "  centre.postNotification(nameOf(kind));\n}\n"}},
         {{"ui_w", "posted"}, {"ui_r1", "posted"}, {"ui_r2", "posted"}}},
        {"the wait's answers and refusals, and the spinner's names",
         {{"Classes/View/Screen.cpp",
           "void Screen::init() {\n  wait.endOn({\"ui_ok\"}, {\"ui_refused\"});\n"
           "  RequestingSprite::addRequestingSprite(this, \"ui_s\", \"ui_s_again\", \"ui_s_error\", \"\", "
           "\"ui_s_late\", nullptr, [] {});\n}\n"}},
         {{"ui_ok", "observed"}, {"ui_refused", "observed"}, {"ui_s", "observed"}, {"ui_s_again", "posted"},
          {"ui_s_error", "observed"}, {"ui_s_late", "posted"}}},
        {"a member set from a parameter and posted later",
         {{"Classes/Plugin/Node.cpp", "void Node::start(const std::string& eventName) { eventName_ = eventName; }\n"
                                      "void Node::done() { centre.postNotification(eventName_); }\n"},
          {"Classes/View/Layer.cpp", "#include \"Plugin/Node.h\"\nvoid Layer::init() { node->start(\"ui_m\"); }\n"},
          {"Classes/Plugin/Node.h", "class Node {};\n"}},
         {{"ui_m", "posted"}}},
        {"a list as its begin and end, a list built at run time and a list a setup holds",
         {{"Classes/View/Setup.h", "struct Setup {\n  std::string owner;\n  std::function<void(int)> done;\n"
                                   "  std::vector<std::string> giveBack;\n  int kind = 0;\n};\n"},
          {"Classes/View/Screen.cpp", "constexpr const char* kErrors[] = {\"ui_e1\", \"ui_e2\"};\n"
                                      "Setup Screen::setup() { return {\"Screen\", [](int) {}, {\"ui_g1\"}, 3}; }\n"
                                      "void Screen::init() {\n  wait.endOn({}, {std::begin(kErrors), std::end(kErrors)});\n"
                                      "  setup_.giveBack.push_back(\"ui_g2\");\n}\n"},
          {"Classes/View/Bar.cpp", "#include \"View/Setup.h\"\n"
                                   "void Bar::attach() {\n  std::vector<std::string> refusals = setup_.giveBack;\n"
                                   "  refusals.push_back(\"ui_r\");\n  wait_.endOn({}, refusals);\n}\n"}},
         {{"ui_e1", "observed"}, {"ui_e2", "observed"}, {"ui_g1", "observed"}, {"ui_g2", "observed"},
          {"ui_r", "observed"}}},
        {"the name of an info event, through the function that posts it, and no other map's",
         {{"Classes/Logic/Answer.cpp", "constexpr const char* UI_INFO_EVENT = \"ui_info_event\";\n"
                                       "void queueInfo(const std::string& name) {\n"
                                       "  const engine::ValueMap payload{{\"name\", name}, {\"data\", 1}};\n"
                                       "  MTNotificationQueue::postUICopy(UI_INFO_EVENT, &payload);\n}\n"
                                       "void Handler::onSuccess() { queueInfo(\"ui_ev\"); }\n"
                                       "void Rows::fill() {\n"
                                       "  rows.push_back({{\"name\", engine::Value(\"ui_row\")}});\n}\n"}},
         {{"ui_info_event", "posted"}, {"ui_ev", "event"}}},
        {"a constant that names another constant, in a list of names",
         {{"Classes/Logic/Notices.h", "namespace notice {\ninline constexpr const char* kUiA = \"ui_a\";\n}\n"},
          {"host/Launcher.cpp", std::string(kCentre) + "#include \"Logic/Notices.h\"\n"
                                "class Launcher {\n  static constexpr const char* kRefused = notice::kUiA;\n"
                                "  void observe() {\n    for (const char* name : {kRefused, \"ui_b\"})\n"
                                "      centre.addObserver(this, [](const engine::Notice&) {}, name);\n  }\n};\n"}},
         {{"ui_a", "observed"}, {"ui_b", "observed"}}},
        {"a lambda's parameter is followed in its own file only",
         {{"Classes/Controller/Flows.cpp", "void Flows::check() {\n  const auto refuse = [](const char* why) {\n"
                                           "    centre.postNotification(why);\n    return false;\n  };\n"
                                           "  refuse(\"ui_la\");\n}\n"},
          {"Classes/Logic/Validator.cpp", "bool Validator::validate() { return refuse(\"not a notice\"); }\n"}},
         {{"ui_la", "posted"}}},
    };
    for (const FormCase& c : cases) EXPECT_EQ(sidesOf(c.files), c.sides) << c.what;
}

}  // namespace
