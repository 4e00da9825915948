#include "HttpScenario.h"

#include <fstream>
#include <initializer_list>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace host {

namespace {

using Value = rapidjson::Value;

std::string text(const Value& v) { return std::string(v.GetString(), v.GetStringLength()); }

bool isComment(const Value::ConstMemberIterator& it) {
    return it->name.GetStringLength() > 0 && it->name.GetString()[0] == '_';
}

std::string compact(const Value& v) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    v.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Reads one part of the scenario; every reader fills `error` with the place and the reason.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    bool fail(const std::string& where, const std::string& why) {
        error_ = where + ": " + why;
        return false;
    }

    bool object(const Value& v, const std::string& where) { return v.IsObject() || fail(where, "must be an object"); }

    bool keys(const Value& object, std::initializer_list<const char*> allowed, const std::string& where) {
        for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
            if (isComment(it)) continue;
            bool ok = false;
            for (const char* key : allowed) ok = ok || text(it->name) == key;
            if (!ok) return fail(where, "unknown key \"" + text(it->name) + "\"");
        }
        return true;
    }

    // An integer member within [minimum, maximum]; absent leaves `out` as it is.
    bool integer(const Value& object, const char* key, long minimum, long maximum, std::optional<long>& out,
                 const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return true;
        if (!it->value.IsInt64() || it->value.GetInt64() < minimum || it->value.GetInt64() > maximum)
            return fail(where, std::string("\"") + key + "\" must be an integer from " + std::to_string(minimum) +
                                   " to " + std::to_string(maximum));
        out = static_cast<long>(it->value.GetInt64());
        return true;
    }

    bool string(const Value& object, const char* key, std::optional<std::string>& out, const std::string& where) {
        auto it = object.FindMember(key);
        if (it == object.MemberEnd()) return true;
        if (!it->value.IsString()) return fail(where, std::string("\"") + key + "\" must be a string");
        out = text(it->value);
        return true;
    }

    // A list of URL paths, each starting with "/"; a trailing "/" is dropped.
    bool paths(const Value& object, const std::string& where, std::vector<std::string>& out) {
        auto it = object.FindMember("paths");
        if (it == object.MemberEnd()) return true;
        if (!it->value.IsArray()) return fail(where, "\"paths\" must be an array of paths");
        std::vector<std::string> result;
        for (const Value& p : it->value.GetArray()) {
            if (!p.IsString() || p.GetStringLength() == 0 || p.GetString()[0] != '/')
                return fail(where, "each of \"paths\" must be a text starting with \"/\"");
            std::string path = text(p);
            while (!path.empty() && path.back() == '/') path.pop_back();
            result.push_back(path);
        }
        out = std::move(result);
        return true;
    }

    bool controls(const Value& v, const std::string& where, std::initializer_list<const char*> extraKeys,
                  HttpScenario::Controls& out) {
        if (!object(v, where)) return false;
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            if (isComment(it)) continue;
            const std::string key = text(it->name);
            bool ok = false;
            for (const char* k : {"delay_ms", "status", "body", "content_type", "truncate"}) ok = ok || key == k;
            for (const char* k : extraKeys) ok = ok || key == k;
            if (!ok) return fail(where, "unknown key \"" + key + "\"");
        }
        std::optional<long> delay, status, truncate;
        if (!integer(v, "delay_ms", 0, HttpScenario::kMaxDelayMs, delay, where)) return false;
        if (!integer(v, "status", 100, 599, status, where)) return false;
        if (!integer(v, "truncate", 0, 1L << 40, truncate, where)) return false;
        if (!string(v, "body", out.body, where)) return false;
        if (!string(v, "content_type", out.contentType, where)) return false;
        out.delayMs = delay.value_or(0);
        if (status) out.status = static_cast<int>(*status);
        out.truncate = truncate;
        return true;
    }

private:
    std::string& error_;
};

}  // namespace

HttpScenario::HttpScenario()
    : configPaths_{"/config", "/config_test"},
      statusPaths_{"/status", "/status_test"},
      forgetEmail_("{\"status\":1}"),
      forgetPin_("{\"status\":1}") {}

const HttpScenario::Route* HttpScenario::route(const std::string& path) const {
    auto it = routes_.find(path);
    return it == routes_.end() ? nullptr : &it->second;
}

bool HttpScenario::loadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read scenario file " + path;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return loadText(content.str(), error);
}

bool HttpScenario::loadText(const std::string& json, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(json.data(), json.size());
    if (doc.HasParseError()) {
        error = std::string("scenario is not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) +
                " at offset " + std::to_string(doc.GetErrorOffset());
        return false;
    }
    Reader r(error);
    if (!r.object(doc, "scenario")) return false;
    if (!r.keys(doc, {"config", "status", "account", "routes"}, "scenario")) return false;

    HttpScenario result;

    auto config = doc.FindMember("config");
    if (config != doc.MemberEnd()) {
        const Value& c = config->value;
        if (!r.object(c, "config") || !r.keys(c, {"paths", "version_control", "exclude", "md5"}, "config"))
            return false;
        if (!r.paths(c, "config", result.configPaths_)) return false;
        auto vc = c.FindMember("version_control");
        if (vc != c.MemberEnd()) {
            if (!r.object(vc->value, "config.version_control")) return false;
            result.versionControl_ = compact(vc->value);
        }
        auto exclude = c.FindMember("exclude");
        if (exclude != c.MemberEnd()) {
            if (!exclude->value.IsArray()) return r.fail("config", "\"exclude\" must be an array of texts");
            for (const Value& e : exclude->value.GetArray()) {
                if (!e.IsString() || e.GetStringLength() == 0)
                    return r.fail("config", "each of \"exclude\" must be a non-empty text");
                result.exclude_.push_back(text(e));
            }
        }
        auto md5 = c.FindMember("md5");
        if (md5 != c.MemberEnd()) {
            if (!r.object(md5->value, "config.md5")) return false;
            for (auto it = md5->value.MemberBegin(); it != md5->value.MemberEnd(); ++it) {
                if (isComment(it)) continue;
                const std::string fileName = text(it->name);
                if (fileName == "version_control")
                    return r.fail("config.md5", "\"version_control\" is not a file name");
                if (it->value.IsNull()) {
                    result.md5Overrides_[fileName] = std::nullopt;
                } else if (it->value.IsString()) {
                    result.md5Overrides_[fileName] = text(it->value);
                } else {
                    return r.fail("config.md5", "\"" + fileName + "\" must be a text or null");
                }
            }
        }
    }

    auto status = doc.FindMember("status");
    if (status != doc.MemberEnd()) {
        const Value& s = status->value;
        if (!r.object(s, "status") || !r.keys(s, {"paths", "answer", "server"}, "status")) return false;
        if (!r.paths(s, "status", result.statusPaths_)) return false;
        std::optional<std::string> answer;
        if (!r.string(s, "answer", answer, "status")) return false;
        if (answer && *answer != "normal" && *answer != "maintenance")
            return r.fail("status", "\"answer\" must be \"normal\" or \"maintenance\"");
        result.maintenance_ = answer && *answer == "maintenance";
        auto server = s.FindMember("server");
        if (server != s.MemberEnd()) {
            const Value& e = server->value;
            const std::string where = "status.server";
            if (!r.object(e, where) ||
                !r.keys(e, {"ip", "ipv4", "ipv6", "zone", "port", "port1", "port2", "http_port"}, where))
                return false;
            Endpoint& out = result.endpoint_;
            const std::pair<const char*, std::optional<std::string>*> texts[] = {
                {"ip", &out.ip}, {"ipv4", &out.ipv4}, {"ipv6", &out.ipv6}, {"zone", &out.zone}};
            const std::pair<const char*, std::optional<long>*> numbers[] = {
                {"port", &out.port}, {"port1", &out.port1}, {"port2", &out.port2}, {"http_port", &out.httpPort}};
            for (const auto& [key, slot] : texts) {
                auto it = e.FindMember(key);
                if (it != e.MemberEnd() && it->value.IsNull()) {
                    out.omit.push_back(key);
                } else if (!r.string(e, key, *slot, where)) {
                    return false;
                }
            }
            for (const auto& [key, slot] : numbers) {
                auto it = e.FindMember(key);
                if (it != e.MemberEnd() && it->value.IsNull()) {
                    out.omit.push_back(key);
                } else if (!r.integer(e, key, -2147483647L - 1, 2147483647L, *slot, where)) {
                    return false;
                }
            }
        }
    }

    auto account = doc.FindMember("account");
    if (account != doc.MemberEnd()) {
        const Value& a = account->value;
        if (!r.object(a, "account") || !r.keys(a, {"forget_email_password", "forget_pin_code"}, "account"))
            return false;
        const std::pair<const char*, std::string*> answers[] = {{"forget_email_password", &result.forgetEmail_},
                                                                {"forget_pin_code", &result.forgetPin_}};
        for (const auto& [key, slot] : answers) {
            auto it = a.FindMember(key);
            if (it == a.MemberEnd()) continue;
            if (!r.object(it->value, std::string("account.") + key)) return false;
            *slot = compact(it->value);
        }
    }

    auto routes = doc.FindMember("routes");
    if (routes != doc.MemberEnd()) {
        if (!r.object(routes->value, "routes")) return false;
        for (auto it = routes->value.MemberBegin(); it != routes->value.MemberEnd(); ++it) {
            if (isComment(it)) continue;
            const std::string path = text(it->name);
            const std::string where = "routes." + path;
            if (path.empty() || path[0] != '/') return r.fail(where, "a route's path must start with \"/\"");
            Route route;
            if (!r.controls(it->value, where, {"failures", "failure"}, route.controls)) return false;
            std::optional<long> failures;
            if (!r.integer(it->value, "failures", 0, kMaxFailures, failures, where)) return false;
            route.failures = failures.value_or(0);
            route.failure.status = 500;
            route.failure.body = "scripted failure";
            route.failure.contentType = "text/plain";
            auto failure = it->value.FindMember("failure");
            if (failure != it->value.MemberEnd()) {
                // Given, it changes the normal answer as the route's own controls do.
                route.failure = HttpScenario::Controls();
                if (!r.controls(failure->value, where + ".failure", {}, route.failure)) return false;
            }
            result.routes_[path] = std::move(route);
        }
    }

    *this = std::move(result);
    return true;
}

}  // namespace host
