/*
 * Reads a JSON scenario into a fresh object and swaps it in only when the whole text is valid, so
 * a failed load leaves the earlier scenario in place. Small readers each check one part; an absent
 * optional key leaves their output at its default, and the first fault ends the load with a
 * message that names its place. Afterwards loginFor, command and answerTo choose an answer: the
 * first case that fits wins, and the plain login or command answers otherwise. Loading also
 * gathers the codes of sent messages that the scripted lines refer back to.
 */
#include "Scenario.h"

#include <fstream>
#include <sstream>

#include <rapidjson/error/en.h>

namespace host {

namespace {

using Value = rapidjson::Value;

// Keys starting with "_" are comments and ignored everywhere.
bool isComment(const Value::ConstMemberIterator& it) {
    return it->name.GetStringLength() > 0 && it->name.GetString()[0] == '_';
}

// The value must be a string. The stored length is used, so a NUL character inside the text does
// not cut it short.
std::string name(const Value& v) { return std::string(v.GetString(), v.GetStringLength()); }

// Refuses keys outside `allowed`, so that a misspelt key is reported at load instead of having no
// effect. `object` must be a JSON object, which callers check first because RapidJSON asserts on
// member access to anything else.
bool checkKeys(const Value& object, std::initializer_list<const char*> allowed, const std::string& where,
               std::string& error) {
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        if (isComment(it)) continue;
        bool ok = false;
        for (const char* key : allowed) ok = ok || name(it->name) == key;
        if (!ok) {
            error = where + ": unknown key \"" + name(it->name) + "\"";
            return false;
        }
    }
    return true;
}

// A case's "after": the command it follows, left empty when the key is absent.
bool readAfter(const Value& c, const std::string& where, std::string& out, std::string& error) {
    auto after = c.FindMember("after");
    if (after == c.MemberEnd()) return true;
    // An empty code is refused because an empty `after` is how a case without this condition is
    // stored.
    if (!after->value.IsString() || after->value.GetStringLength() == 0) {
        error = where + ": \"after\" must be a command code";
        return false;
    }
    out = name(after->value);
    return true;
}

// Reads a whole number of milliseconds from `minimum` to kMaxDelayMs, both included, or takes
// `fallback` when the key is absent. Fractions and strings are refused, and `out` keeps its value
// on an error.
bool readMs(const Value& object, const char* key, long minimum, long fallback, long& out, const std::string& where,
            std::string& error) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) {
        out = fallback;
        return true;
    }
    if (!it->value.IsInt64() || it->value.GetInt64() < minimum || it->value.GetInt64() > Scenario::kMaxDelayMs) {
        error = where + ": \"" + key + "\" must be an integer from " + std::to_string(minimum) + " to " +
                std::to_string(Scenario::kMaxDelayMs);
        return false;
    }
    out = static_cast<long>(it->value.GetInt64());
    return true;
}

// The "of" codes and the "where" pattern of a message's "latest" or "sent".
bool readOfAndWhere(const Value& object, const std::string& where, std::vector<std::string>& codes,
                    const Value** pattern, std::string& error) {
    auto of = object.FindMember("of");
    if (of == object.MemberEnd() || !of->value.IsArray() || of->value.Empty()) {
        error = where + ": \"of\" must be a non-empty array of command codes";
        return false;
    }
    for (const Value& code : of->value.GetArray()) {
        if (!code.IsString() || code.GetStringLength() == 0) {
            error = where + ": \"of\" must be a non-empty array of command codes";
            return false;
        }
        codes.push_back(name(code));
    }
    // The pattern is handed back as a pointer into the parsed scenario, so it is valid only while
    // that document lives; withLatest and withSent copy it.
    auto found = object.FindMember("where");
    if (found == object.MemberEnd() || !found->value.IsObject()) {
        error = where + ": \"where\" must be an object";
        return false;
    }
    *pattern = &found->value;
    return true;
}

// A message's "latest": {"of": [codes], "where": {...}}, the sent messages its params come from.
bool readLatest(const Value& latest, const std::string& where, LineTemplate& out, std::string& error) {
    if (!latest.IsObject()) {
        error = where + ": must be an object";
        return false;
    }
    if (!checkKeys(latest, {"of", "where"}, where, error)) return false;
    std::vector<std::string> codes;
    const Value* pattern = nullptr;
    if (!readOfAndWhere(latest, where, codes, &pattern, error)) return false;
    // withLatest returns a changed copy and leaves its object alone, so the result has to be
    // assigned back. `out` must already hold the message this lookup belongs to.
    out = out.withLatest(std::move(codes), *pattern);
    return true;
}

// A message's "sent": {"of": [codes], "where": {...}, "in": "<member>"}, the sent object its
// "${sent.NAME}" placeholders read.
bool readSent(const Value& sent, const std::string& where, LineTemplate& out, std::string& error) {
    if (!sent.IsObject()) {
        error = where + ": must be an object";
        return false;
    }
    if (!checkKeys(sent, {"of", "where", "in"}, where, error)) return false;
    std::vector<std::string> codes;
    const Value* pattern = nullptr;
    if (!readOfAndWhere(sent, where, codes, &pattern, error)) return false;
    std::string in;
    auto member = sent.FindMember("in");
    // When "in" is absent the name stays empty, which stands for the params themselves; an
    // explicit empty string is therefore refused instead of being taken for that.
    if (member != sent.MemberEnd()) {
        if (!member->value.IsString() || member->value.GetStringLength() == 0) {
            error = where + ": \"in\" must be a member name";
            return false;
        }
        in = name(member->value);
    }
    out = out.withSent(std::move(codes), *pattern, std::move(in));
    return true;
}

// One outgoing item: a message {"cmd","params"}, an event {"event","args"} or a raw line {"raw"}.
// `extraKeys` are keys the caller reads itself (a timer's period and count).
bool readItem(const Value& item, const std::string& where, std::initializer_list<const char*> extraKeys,
              LineTemplate& out, std::string& error) {
    if (!item.IsObject()) {
        error = where + ": an item must be an object";
        return false;
    }
    long delay = 0;
    if (!readMs(item, "delay_ms", 0, 0, delay, where, error)) return false;
    // The keys allowed depend on the kind of item, so this check runs only once the kind is known:
    // "args" is fine beside "event" but unknown beside "cmd" or "raw". The caller's `extraKeys`
    // are let through for each kind.
    auto keysOnly = [&](std::initializer_list<const char*> own) {
        for (auto it = item.MemberBegin(); it != item.MemberEnd(); ++it) {
            if (isComment(it)) continue;
            const std::string key = name(it->name);
            bool ok = key == "delay_ms";
            for (const char* k : own) ok = ok || key == k;
            for (const char* k : extraKeys) ok = ok || key == k;
            if (!ok) {
                error = where + ": unknown key \"" + key + "\"";
                return false;
            }
        }
        return true;
    };

    const bool hasCmd = item.HasMember("cmd"), hasEvent = item.HasMember("event"), hasRaw = item.HasMember("raw");
    // The three flags are added as 0 or 1, so an item with none of the keys (sum 0) and one with
    // two of them (sum 2) are both refused.
    if (int(hasCmd) + int(hasEvent) + int(hasRaw) != 1) {
        error = where + ": an item has exactly one of \"cmd\", \"event\" or \"raw\"";
        return false;
    }
    if (hasCmd) {
        if (!keysOnly({"cmd", "params", "latest", "sent"})) return false;
        if (item.HasMember("latest") && item.HasMember("sent")) {
            error = where + ": an item has at most one of \"latest\" and \"sent\"";
            return false;
        }
        if (!item["cmd"].IsString()) {
            error = where + ": \"cmd\" must be a string";
            return false;
        }
        if (item.HasMember("params") && !item["params"].IsObject()) {
            error = where + ": \"params\" must be an object";
            return false;
        }
        // A temporary document in the shape the wire message needs; LineTemplate::message copies
        // it, so it may go when this function returns.
        rapidjson::Document body;
        body.SetObject();
        auto& a = body.GetAllocator();
        body.AddMember("cmd", Value(item["cmd"], a), a);
        auto params = item.FindMember("params");
        // Absent params become an empty object and not a missing member, because rendering a
        // "latest" line merges the found params only into an existing "params" object.
        body.AddMember("params", params == item.MemberEnd() ? Value(rapidjson::kObjectType) : Value(params->value, a),
                       a);
        // The message has to be made before "sent" or "latest" is read, as those readers extend
        // the line already in `out`.
        out = LineTemplate::message(body, delay);
        auto sent = item.FindMember("sent");
        if (sent != item.MemberEnd()) return readSent(sent->value, where + ".sent", out, error);
        auto latest = item.FindMember("latest");
        if (latest == item.MemberEnd()) return true;
        return readLatest(latest->value, where + ".latest", out, error);
    }
    if (hasEvent) {
        if (!keysOnly({"event", "args"})) return false;
        if (!item["event"].IsString()) {
            error = where + ": \"event\" must be a string";
            return false;
        }
        Value empty(rapidjson::kObjectType);
        auto args = item.FindMember("args");
        if (args != item.MemberEnd() && !args->value.IsObject()) {
            error = where + ": \"args\" must be an object";
            return false;
        }
        out = LineTemplate::event(name(item["event"]), args == item.MemberEnd() ? empty : args->value, delay);
        return true;
    }
    if (!keysOnly({"raw"})) return false;
    if (!item["raw"].IsString()) {
        error = where + ": \"raw\" must be a string";
        return false;
    }
    const std::string text = name(item["raw"]);
    // An escaped "\n" in the JSON text is a real line break by now, and since raw text is sent as
    // it stands it would turn one line into two.
    if (text.find('\n') != std::string::npos) {
        error = where + ": \"raw\" must not hold a line break";
        return false;
    }
    out = LineTemplate::raw(text, delay);
    return true;
}

// Appends the items to `out` in their order and keeps what is there already; readLogin relies on
// this to put its own answer ahead of the scripted replies. An absent key is valid and adds
// nothing.
bool readItems(const Value& object, const char* key, const std::string& where, std::vector<LineTemplate>& out,
               std::string& error) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return true;
    if (!it->value.IsArray()) {
        error = where + ": \"" + key + "\" must be an array of items";
        return false;
    }
    for (rapidjson::SizeType i = 0; i < it->value.Size(); ++i) {
        // LineTemplate has no public default constructor, so an empty raw line serves as the
        // object that readItem overwrites.
        LineTemplate line = LineTemplate::raw("");
        // The index goes into the place named in errors, as in "commands.X.reply[0]" for the first
        // reply of command X.
        if (!readItem(it->value[i], where + "." + key + "[" + std::to_string(i) + "]", {}, line, error)) return false;
        out.push_back(std::move(line));
    }
    return true;
}

bool readDrop(const Value& object, const std::string& where, bool& out, std::string& error) {
    auto it = object.FindMember("drop");
    if (it == object.MemberEnd()) return true;
    if (!it->value.IsBool()) {
        error = where + ": \"drop\" must be true or false";
        return false;
    }
    out = it->value.GetBool();
    return true;
}

// A command's "cases": [{"when": {...}, "reply": [...], "drop": ...}, ...].
bool readCases(const Value& object, const std::string& where, std::vector<Scenario::Case>& out, std::string& error) {
    auto cases = object.FindMember("cases");
    if (cases == object.MemberEnd()) return true;
    if (!cases->value.IsArray()) {
        error = where + ": \"cases\" must be an array";
        return false;
    }
    // The order of the array is kept, and it matters: answerTo takes the first case that fits, so
    // a narrow case has to stand before a wider one.
    for (rapidjson::SizeType i = 0; i < cases->value.Size(); ++i) {
        const Value& c = cases->value[i];
        const std::string at = where + ".cases[" + std::to_string(i) + "]";
        if (!c.IsObject()) {
            error = at + ": must be an object";
            return false;
        }
        if (!checkKeys(c, {"when", "after", "reply", "drop"}, at, error)) return false;
        Scenario::Case one;
        if (!readAfter(c, at, one.after, error)) return false;
        auto when = c.FindMember("when");
        // A missing "when" is an error only if "after" is missing too, as the case would then have
        // no condition at all. A "when" that is present must be an object, whether or not there is
        // an "after".
        if (when == c.MemberEnd() ? one.after.empty() : !when->value.IsObject()) {
            error = at + ": \"when\" must be an object of request parameters";
            return false;
        }
        auto doc = std::make_shared<rapidjson::Document>();
        // With only an "after", the pattern becomes {}, which matches any parameter object, so the
        // case depends on the earlier command alone.
        if (when == c.MemberEnd()) {
            doc->SetObject();
        } else {
            // The pattern is copied into its own document because the parsed scenario is a local
            // of loadText and ends with it.
            doc->CopyFrom(when->value, doc->GetAllocator());
        }
        one.when = std::move(doc);
        if (!readItems(c, "reply", at, one.reply, error)) return false;
        if (!readDrop(c, at, one.drop, error)) return false;
        out.push_back(std::move(one));
    }
    return true;
}

// A command's "once_by": "<parameter>" and "repeated": {"reply": [...], "drop": ...}.
bool readOnce(const Value& object, const std::string& where, Scenario::Command& out, std::string& error) {
    auto onceBy = object.FindMember("once_by");
    auto repeated = object.FindMember("repeated");
    if (onceBy == object.MemberEnd()) {
        // Neither key is the usual case and is valid; "repeated" alone is refused, since nothing
        // would then tell a repeat from a first request.
        if (repeated == object.MemberEnd()) return true;
        error = where + ": \"repeated\" needs \"once_by\"";
        return false;
    }
    if (!onceBy->value.IsString() || onceBy->value.GetStringLength() == 0) {
        error = where + ": \"once_by\" must be the name of a request parameter";
        return false;
    }
    out.onceBy = name(onceBy->value);
    // "once_by" alone is allowed and leaves `repeated` at its default.
    if (repeated == object.MemberEnd()) return true;
    const std::string at = where + ".repeated";
    if (!repeated->value.IsObject()) {
        error = at + ": must be an object";
        return false;
    }
    if (!checkKeys(repeated->value, {"reply", "drop"}, at, error)) return false;
    if (!readItems(repeated->value, "reply", at, out.repeated.reply, error)) return false;
    return readDrop(repeated->value, at, out.repeated.drop, error);
}

// The login's "drop": true, false, or {"after_ms": N, "logins": K} for a later
// drop that only the first K logins get.
bool readLoginDrop(const Value& object, Scenario::LoginDrop& out, std::string& error) {
    auto it = object.FindMember("drop");
    if (it == object.MemberEnd()) return true;
    const Value& drop = it->value;
    // The short form sets only `enabled`; the delay and the number of logins keep their defaults.
    if (drop.IsBool()) {
        out.enabled = drop.GetBool();
        return true;
    }
    if (!drop.IsObject()) {
        error = "login: \"drop\" must be true, false or an object";
        return false;
    }
    if (!checkKeys(drop, {"after_ms", "logins"}, "login.drop", error)) return false;
    if (!readMs(drop, "after_ms", 0, 0, out.afterMs, "login.drop", error)) return false;
    // Without "logins" the default count stays. A count of 0 is refused; a script that wants no
    // drop says false or leaves the key out.
    auto logins = drop.FindMember("logins");
    if (logins != drop.MemberEnd()) {
        if (!logins->value.IsInt64() || logins->value.GetInt64() < 1 ||
            logins->value.GetInt64() > Scenario::kMaxTimerCount) {
            error = "login.drop: \"logins\" must be an integer from 1 to " + std::to_string(Scenario::kMaxTimerCount);
            return false;
        }
        out.logins = static_cast<long>(logins->value.GetInt64());
    }
    // The object form switches the drop on whatever it holds, so even {} enables it, with a delay
    // of 0.
    out.enabled = true;
    return true;
}

// The answer, params, reply and drop of a login object.
bool readLogin(const Value& l, const std::string& where, Scenario::Login& out, std::string& error) {
    std::string answer = "ok";
    if (l.HasMember("answer")) {
        if (!l["answer"].IsString()) {
            error = where + ": \"answer\" must be \"ok\", \"error\" or \"none\"";
            return false;
        }
        answer = name(l["answer"]);
    }
    // Only these three words may pass, because the word is joined into the type of the answer line
    // below: "error" gives "login_error".
    if (answer != "ok" && answer != "error" && answer != "none") {
        error = where + ": \"answer\" must be \"ok\", \"error\" or \"none\"";
        return false;
    }
    Value empty(rapidjson::kObjectType);
    auto params = l.FindMember("params");
    if (params != l.MemberEnd() && !params->value.IsObject()) {
        error = where + ": \"params\" must be an object";
        return false;
    }
    // Both sides are existing values, so the reference copies nothing; `empty` must therefore live
    // as long as `p` is used.
    const Value& p = params == l.MemberEnd() ? empty : params->value;
    // "none" also leaves `ok` false, so `ok` alone does not tell a refused login from an
    // unanswered one.
    out.ok = answer == "ok";
    // The answer is added first and the "reply" items follow it: "error" with two items gives
    // three lines, "none" with the same items gives two.
    if (answer != "none") out.reply.push_back(LineTemplate::typed("login_" + answer, p));
    if (!readItems(l, "reply", where, out.reply, error)) return false;
    return readLoginDrop(l, out.drop, error);
}

}  // namespace

// Objects are compared as subsets, anything else must be equal. {"a":{"b":1}} matches
// {"a":{"b":1,"c":2},"d":3}, since further members of the value are ignored at each level of
// objects. Arrays are compared whole, so {"a":[1]} does not match {"a":[1,2]}, and objects inside
// an array must be equal in full. An empty object pattern matches any object but no other kind of
// value.
bool Scenario::matches(const Value& pattern, const Value& value) {
    if (!pattern.IsObject()) return pattern == value;
    if (!value.IsObject()) return false;
    for (auto it = pattern.MemberBegin(); it != pattern.MemberEnd(); ++it) {
        if (isComment(it)) continue;
        auto found = value.FindMember(it->name);
        // A member the value lacks is a mismatch even when the pattern asks for null, so null has
        // to be there explicitly.
        if (found == value.MemberEnd() || !matches(it->value, found->value)) return false;
    }
    return true;
}

// Starts with one "login_ok" line with empty params, so a scenario that was never loaded still
// accepts logins.
Scenario::Scenario() { login_.reply.push_back(LineTemplate::typed("login_ok", Value(rapidjson::kObjectType))); }

// Picks the first login case whose conditions both hold, else the plain login. The reference
// points into this object and does not survive a later load.
const Scenario::Login& Scenario::loginFor(const rapidjson::Value& params,
                                          const std::set<std::string>& received) const {
    for (const LoginCase& entry : loginCases_) {
        // A case with an "after" is passed over until `received` holds that code, so the same
        // login can get another answer later in the script.
        if (!entry.after.empty() && received.count(entry.after) == 0) continue;
        if (matches(*entry.when, params)) return entry.login;
    }
    return login_;
}

// Works through the cases as loginFor does, but falls back to the command itself. Take a first
// case that waits for command A and a second with {"id":1}: a request with id 1 gets the second
// until A is in `received`, and from then on the first, if its own "when" fits.
const Scenario::Answer& Scenario::Command::answerTo(const rapidjson::Value* params,
                                                    const std::set<std::string>& received) const {
    for (const Case& c : cases) {
        if (!c.after.empty() && received.count(c.after) == 0) continue;
        // A request without params fits no case, not even one whose pattern is {}, and so gets the
        // command's own answer.
        if (params != nullptr && c.when != nullptr && matches(*c.when, *params)) return c;
    }
    return *this;
}

// Null means the scenario does not list the code. The pointer leads into the map and is valid
// until the next load.
const Scenario::Command* Scenario::command(const std::string& code) const {
    auto it = commands_.find(code);
    return it == commands_.end() ? nullptr : &it->second;
}

bool Scenario::loadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read scenario file " + path;
        return false;
    }
    std::ostringstream text;
    // An empty file gives empty text, which loadText refuses as not being JSON.
    text << in.rdbuf();
    return loadText(text.str(), error);
}

bool Scenario::loadText(const std::string& text, std::string& error) {
    // The readers keep pointers and references into this document while they work, so what the
    // scenario retains has to be copied out of it.
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError()) {
        error = std::string("scenario is not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) +
                " at offset " + std::to_string(doc.GetErrorOffset());
        return false;
    }
    if (!doc.IsObject()) {
        error = "scenario must be a JSON object";
        return false;
    }
    if (!checkKeys(doc, {"login", "connect", "commands", "timers", "read", "clock"}, "scenario", error)) return false;

    // Everything is read into this separate object, so that an error halfway cannot leave a mix of
    // old and new settings.
    Scenario result;
    // The constructor has put a "login_ok" line in already. As readLogin only appends, a scripted
    // "error" would otherwise send "login_ok" ahead of "login_error".
    result.login_.reply.clear();

    auto login = doc.FindMember("login");
    if (login != doc.MemberEnd()) {
        const Value& l = login->value;
        if (!l.IsObject()) {
            error = "login: must be an object";
            return false;
        }
        if (!checkKeys(l, {"answer", "params", "reply", "drop", "cases"}, "login", error)) return false;
        // Reads the fallback login, which loginFor returns when no case fits; the cases are read
        // after it into a list of their own.
        if (!readLogin(l, "login", result.login_, error)) return false;
        auto cases = l.FindMember("cases");
        if (cases != l.MemberEnd()) {
            if (!cases->value.IsArray()) {
                error = "login: \"cases\" must be an array";
                return false;
            }
            for (rapidjson::SizeType i = 0; i < cases->value.Size(); ++i) {
                const Value& c = cases->value[i];
                const std::string where = "login.cases[" + std::to_string(i) + "]";
                if (!c.IsObject()) {
                    error = where + ": must be an object";
                    return false;
                }
                if (!checkKeys(c, {"when", "after", "answer", "params", "reply", "drop"}, where, error)) return false;
                LoginCase entry;
                if (!readAfter(c, where, entry.after, error)) return false;
                auto when = c.FindMember("when");
                // The same rule as in readCases: "when" may be left out only beside an "after",
                // and then becomes a pattern that matches any login parameters.
                if (when == c.MemberEnd() ? entry.after.empty() : !when->value.IsObject()) {
                    error = where + ": \"when\" must be an object of login parameters";
                    return false;
                }
                entry.when = std::make_shared<rapidjson::Document>();
                if (when == c.MemberEnd()) {
                    entry.when->SetObject();
                } else {
                    entry.when->CopyFrom(when->value, entry.when->GetAllocator());
                }
                // A case takes nothing from the login around it: without its own "answer" it
                // answers "ok", even if the outer login says "error".
                if (!readLogin(c, where, entry.login, error)) return false;
                result.loginCases_.push_back(std::move(entry));
            }
        }
    } else {
        // Without a "login" key the default line removed above is put back.
        result.login_.reply.push_back(LineTemplate::typed("login_ok", Value(rapidjson::kObjectType)));
    }

    if (!readItems(doc, "connect", "scenario", result.onConnect_, error)) return false;

    auto commands = doc.FindMember("commands");
    if (commands != doc.MemberEnd()) {
        if (!commands->value.IsObject()) {
            error = "commands: must be an object of command codes";
            return false;
        }
        for (auto it = commands->value.MemberBegin(); it != commands->value.MemberEnd(); ++it) {
            // A command whose code starts with "_" is thus skipped whole, which can serve to
            // switch an entry off.
            if (isComment(it)) continue;
            const std::string where = "commands." + name(it->name);
            if (!it->value.IsObject()) {
                error = where + ": must be an object";
                return false;
            }
            if (!checkKeys(it->value, {"reply", "drop", "cases", "once_by", "repeated"}, where, error)) return false;
            Command command;
            if (!readItems(it->value, "reply", where, command.reply, error)) return false;
            if (!readDrop(it->value, where, command.drop, error)) return false;
            if (!readCases(it->value, where, command.cases, error)) return false;
            if (!readOnce(it->value, where, command, error)) return false;
            // When the JSON text lists a code twice, the later entry replaces the earlier one.
            result.commands_[name(it->name)] = std::move(command);
        }
    }
    // A case waits for a command the scenario knows, so that a misspelt code is noticed.
    for (const auto& [code, command] : result.commands_) {
        // This runs after the loop that reads the commands, because a case may name one that
        // stands further down. To wait for a command that needs no answer of its own, list it with
        // an empty object, as in "X": {}, which the readers above accept.
        for (std::size_t i = 0; i < command.cases.size(); ++i) {
            const std::string& after = command.cases[i].after;
            if (!after.empty() && result.commands_.count(after) == 0) {
                error = "commands." + code + ".cases[" + std::to_string(i) + "]: \"after\" names \"" + after +
                        "\", which is not among the commands";
                return false;
            }
        }
    }
    // The login was read before the commands were known, so its "after" codes can only be checked
    // here.
    for (std::size_t i = 0; i < result.loginCases_.size(); ++i) {
        const std::string& after = result.loginCases_[i].after;
        if (!after.empty() && result.commands_.count(after) == 0) {
            error = "login.cases[" + std::to_string(i) + "]: \"after\" names \"" + after +
                    "\", which is not among the commands";
            return false;
        }
    }

    auto timers = doc.FindMember("timers");
    if (timers != doc.MemberEnd()) {
        if (!timers->value.IsArray()) {
            error = "timers: must be an array";
            return false;
        }
        for (rapidjson::SizeType i = 0; i < timers->value.Size(); ++i) {
            const Value& t = timers->value[i];
            const std::string where = "timers[" + std::to_string(i) + "]";
            Timer timer;
            // The two extra keys are only let through here and are read below. This call also has
            // to come first, as it makes sure that `t` is an object before its members are looked
            // up.
            if (!readItem(t, where, {"every_ms", "count"}, timer.line, error)) return false;
            // Both keys are required, so the fallback of 1000 passed to readMs below is not
            // reached, and `t["count"]` is not used on a missing member, on which RapidJSON
            // asserts.
            if (!t.HasMember("every_ms") || !t.HasMember("count")) {
                error = where + ": a timer needs \"every_ms\" and \"count\"";
                return false;
            }
            // The minimum is 1 and not 0 as for a delay, so a timer cannot have an empty period.
            if (!readMs(t, "every_ms", 1, 1000, timer.everyMs, where, error)) return false;
            if (!t["count"].IsInt64() || t["count"].GetInt64() < 1 || t["count"].GetInt64() > kMaxTimerCount) {
                error = where + ": \"count\" must be an integer from 1 to " + std::to_string(kMaxTimerCount);
                return false;
            }
            timer.count = static_cast<long>(t["count"].GetInt64());
            // An explicit "delay_ms" of 0 passes, since it cannot be told from an absent one here.
            if (timer.line.delayMs() != 0) {
                error = where + ": a timer has no \"delay_ms\"; its first push comes after \"every_ms\"";
                return false;
            }
            result.timers_.push_back(std::move(timer));
        }
    }

    auto read = doc.FindMember("read");
    if (read != doc.MemberEnd()) {
        const Value& r = read->value;
        if (!r.IsObject()) {
            error = "read: must be an object";
            return false;
        }
        if (!checkKeys(r, {"delay_ms", "bytes"}, "read", error)) return false;
        if (!readMs(r, "delay_ms", 0, 0, result.reading_.delayMs, "read", error)) return false;
        auto bytes = r.FindMember("bytes");
        // Both keys of "read" are optional, and each keeps its default when absent; an empty
        // object changes nothing.
        if (bytes != r.MemberEnd()) {
            if (!bytes->value.IsInt64() || bytes->value.GetInt64() < 1 || bytes->value.GetInt64() > kMaxReadBytes) {
                error = "read: \"bytes\" must be an integer from 1 to " + std::to_string(kMaxReadBytes);
                return false;
            }
            result.reading_.bytes = static_cast<long>(bytes->value.GetInt64());
        }
    }

    auto clock = doc.FindMember("clock");
    if (clock != doc.MemberEnd()) {
        const Value& c = clock->value;
        if (!c.IsObject()) {
            error = "clock: must be an object";
            return false;
        }
        if (!checkKeys(c, {"start_ms"}, "clock", error)) return false;
        auto start = c.FindMember("start_ms");
        // A "clock" object must state its start, 0 included. There is no upper limit besides the
        // 64-bit range, unlike the values that go through readMs.
        if (start == c.MemberEnd() || !start->value.IsInt64() || start->value.GetInt64() < 0) {
            error = "clock: \"start_ms\" must be an integer of 0 or more";
            return false;
        }
        result.clockStartMs_ = start->value.GetInt64();
    }

    // The codes whose sent messages a "latest" or a "sent" reads.
    const auto collect = [&result](const std::vector<LineTemplate>& lines) {
        for (const LineTemplate& line : lines) {
            // Lines that refer to no sent message return an empty list, so they add nothing.
            result.latestCodes_.insert(line.latestCodes().begin(), line.latestCodes().end());
        }
    };
    // These calls go through each list of lines that the load above fills. A new place for lines
    // needs a call here as well, or the codes its lines refer to will be missing from
    // `latestCodes_`.
    collect(result.login_.reply);
    for (const LoginCase& entry : result.loginCases_) collect(entry.login.reply);
    collect(result.onConnect_);
    // The braces build a one-line vector for the helper; the line is copied, but its JSON document
    // is shared and not duplicated.
    for (const Timer& timer : result.timers_) collect({timer.line});
    for (const auto& [code, command] : result.commands_) {
        collect(command.reply);
        collect(command.repeated.reply);
        for (const Case& c : command.cases) collect(c.reply);
    }

    *this = std::move(result);
    // The assignment above is the only change to this object, made after the last check. It
    // invalidates references and pointers that loginFor, command or answerTo returned earlier.
    return true;
}

}  // namespace host
