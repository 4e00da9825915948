/*
 * Holds one scripted line as a JSON document and turns it into wire text on demand. The factories
 * copy their input into a document that copies of the template share, and withLatest and withSent
 * return a copy with one more lookup attached. render clones that document, asks the context's
 * callbacks for objects already sent, fills the payload's placeholders and writes compact JSON.
 * Rendering leaves the template unchanged, so one template can answer many requests, each with its
 * own context.
 */
#include "LineTemplate.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <utility>

namespace host {

namespace {

constexpr const char* kParamPrefix = "${param.";
constexpr const char* kSentPrefix = "${sent.";

// The writer adds no line breaks and escapes those inside strings, so the text always stays on one
// line.
std::string toText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The text a placeholder stands for inside a longer string: strings unquoted,
// everything else as compact JSON, a missing value as nothing.
std::string inlineText(const rapidjson::Value* value) {
    // A JSON null counts as missing here: "a${param.x}b" becomes "ab" both when x is null and when
    // there is no x.
    if (value == nullptr || value->IsNull()) return std::string();
    if (value->IsString()) return std::string(value->GetString(), value->GetStringLength());
    return toText(*value);
}

// A member of an object by its name, or by a dotted path of names ("item_params.queue_id") when the
// object has no member of the whole name.
const rapidjson::Value* findMember(const rapidjson::Value* object, const std::string& name) {
    if (object == nullptr || !object->IsObject()) return nullptr;
    auto it = object->FindMember(rapidjson::Value(rapidjson::StringRef(name.data(), name.size())));
    if (it != object->MemberEnd()) return &it->value;
    // For "item_params.queue_id" the dot is at 11, so the member "item_params" is taken and
    // "queue_id" is looked up in it. Each step tries the whole rest first, so "a.b.c" finds
    // {"a":{"b.c":1}}; it does not find {"a.b":{"c":1}}, as only the part before the first dot is
    // split off.
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0) return nullptr;
    it = object->FindMember(rapidjson::Value(rapidjson::StringRef(name.data(), dot)));
    return it == object->MemberEnd() ? nullptr : findMember(&it->value, name.substr(dot + 1));
}

const rapidjson::Value* findParam(const LineTemplate::Context& context, const std::string& name) {
    return findMember(context.params, name);
}

// "+N" or "-N" (at most 12 digits) after a placeholder's name; false for any other text.
bool readOffset(const std::string& rest, long long& offset) {
    offset = 0;
    if (rest.empty()) return true;
    // The size limit of 13 is the sign and 12 digits, which keeps std::stoll below from
    // overflowing and throwing. "+1800" gives 1800 and "-5" gives -5; "+", "1800" and "+1x" are
    // refused.
    if ((rest[0] != '+' && rest[0] != '-') || rest.size() < 2 || rest.size() > 13 ||
        rest.find_first_not_of("0123456789", 1) != std::string::npos) {
        return false;
    }
    offset = std::stoll(rest.substr(1)) * (rest[0] == '-' ? -1 : 1);
    return true;
}

// A whole number as a sent value holds it: a JSON integer, or a text of digits (the time stamps).
bool wholeNumber(const rapidjson::Value& value, long long& out) {
    if (value.IsInt64()) {
        out = value.GetInt64();
        return true;
    }
    // At most 18 characters always fit in 64 bits, so std::stoll cannot overflow below. A number
    // with a fraction, such as 1.5, is refused here too, being no string.
    if (!value.IsString() || value.GetStringLength() == 0 || value.GetStringLength() > 18) return false;
    const std::string text(value.GetString(), value.GetStringLength());
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    if (digits == text.size() || text.find_first_not_of("0123456789", digits) != std::string::npos) return false;
    out = std::stoll(text);
    return true;
}

// `${sent.NAME}` or `${sent.NAME+N}`: the member NAME of the object the line reads; with an offset,
// the whole number it holds moved by N, as text.
bool resolveSent(const std::string& name, const LineTemplate::Context& context, const rapidjson::Value** out,
                 std::string* text) {
    if (context.sent == nullptr) return false;
    const std::size_t sign = name.find_first_of("+-");
    long long offset = 0;
    if (!readOffset(sign == std::string::npos ? std::string() : name.substr(sign), offset)) return false;
    const rapidjson::Value* value = findMember(context.sent, name.substr(0, sign));
    *out = value;
    if (sign == std::string::npos) {
        *text = inlineText(value);
        return true;
    }
    long long number = 0;
    // An offset needs a number to move: with end holding "100", "end+60" gives "160", while a
    // missing or non-numeric end fails and the placeholder stays in the line as written.
    if (value == nullptr || !wholeNumber(*value, number)) return false;
    *out = nullptr;
    *text = std::to_string(number + offset);
    return true;
}

// Resolves one placeholder body (the text between "${" and "}").
// Returns false when the name is not one the server knows; `out` is then unused.
bool resolve(const std::string& name, const LineTemplate::Context& context, const rapidjson::Value** out,
             std::string* text) {
    // Parameters take no offset: in "param.x+5" the name looked up is "x+5". A missing parameter
    // still counts as resolved and gives empty text.
    if (name.rfind("param.", 0) == 0) {
        *out = findParam(context, name.substr(6));
        *text = inlineText(*out);
        return true;
    }
    if (name.rfind("sent.", 0) == 0) return resolveSent(name.substr(5), context, out, text);
    // The scenario clock, in milliseconds or whole seconds, with an optional offset in the same unit
    // ("time_s+1800"): always text, as the scripted time stamps are.
    for (const auto& [clock, unit] : {std::pair<const char*, long long>{"time_ms", 1}, {"time_s", 1000}}) {
        const std::size_t length = std::char_traits<char>::length(clock);
        if (name.compare(0, length, clock) != 0) continue;
        long long offset = 0;
        // Whatever follows the clock's name must be a signed offset, so "time_s1800" is unknown.
        // With a clock of 5999 ms, "time_s+1800" is 5999 / 1000 + 1800, which gives "1805".
        if (!readOffset(name.substr(length), offset)) return false;
        *out = nullptr;
        *text = std::to_string(context.clockMs / unit + offset);
        return true;
    }
    if (name == "user" || name == "zone") {
        *out = nullptr;
        *text = name == "user" ? context.user : context.zone;
        return true;
    }
    return false;
}

void substituteString(rapidjson::Value& value, const LineTemplate::Context& context,
                      rapidjson::Document::AllocatorType& allocator) {
    const std::string s(value.GetString(), value.GetStringLength());
    if (s.find("${") == std::string::npos) return;

    // The whole string is one parameter placeholder (or one sent member without an offset): the value
    // replaces it with its own type.
    const bool whole = s.back() == '}' && s.find('}') == s.size() - 1;
    // For "${param.a}", 10 characters long, the name is the 1 character at index 8.
    // "${param.a}${param.b}" is not whole, as its first "}" is not its last character, so it takes
    // the text path below.
    if (whole && s.rfind(kParamPrefix, 0) == 0) {
        const rapidjson::Value* param = findParam(context, s.substr(8, s.size() - 9));
        // As a whole value a missing parameter becomes JSON null, not the empty text it gives
        // inside a longer string.
        if (param == nullptr) {
            value.SetNull();
        } else {
            value.CopyFrom(*param, allocator);
        }
        return;
    }
    // Without a sent object this falls through to the loop, where the placeholder stays as
    // written; one with an offset goes there too and becomes text.
    if (whole && context.sent != nullptr && s.rfind(kSentPrefix, 0) == 0 &&
        s.find_first_of("+-") == std::string::npos) {
        const rapidjson::Value* member = findMember(context.sent, s.substr(7, s.size() - 8));
        if (member == nullptr) {
            value.SetNull();
        } else {
            value.CopyFrom(*member, allocator);
        }
        return;
    }

    std::string result;
    std::size_t pos = 0;
    while (pos < s.size()) {
        const std::size_t open = s.find("${", pos);
        if (open == std::string::npos) break;
        const std::size_t close = s.find('}', open + 2);
        if (close == std::string::npos) break;
        const rapidjson::Value* found = nullptr;
        std::string text;
        result.append(s, pos, open - pos);
        if (resolve(s.substr(open + 2, close - open - 2), context, &found, &text)) {
            result += text;
        } else {
            result.append(s, open, close + 1 - open);  // unknown placeholders stay as written
        }
        // The search goes on in the original text, so inserted text is not expanded again: a
        // parameter holding "${user}" arrives as those characters.
        pos = close + 1;
    }
    result.append(s, pos, std::string::npos);
    value.SetString(result.data(), static_cast<rapidjson::SizeType>(result.size()), allocator);
}

}  // namespace

void LineTemplate::substitute(rapidjson::Value& value, const Context& context,
                              rapidjson::Document::AllocatorType& allocator) {
    if (value.IsString()) {
        substituteString(value, context, allocator);
    } else if (value.IsArray()) {
        for (auto& element : value.GetArray()) substitute(element, context, allocator);
    } else if (value.IsObject()) {
        for (auto& member : value.GetObject()) substitute(member.value, context, allocator);
    }
}

LineTemplate LineTemplate::message(const rapidjson::Value& body, long delayMs) {
    LineTemplate t;
    t.kind_ = Kind::Message;
    t.delayMs_ = delayMs;
    auto doc = std::make_shared<rapidjson::Document>();
    doc->SetObject();
    auto& a = doc->GetAllocator();
    doc->AddMember("type", "message", a);
    // The body is copied with the new document's allocator, so the caller's document may be gone
    // by the time the line is rendered.
    doc->AddMember("message", rapidjson::Value(body, a), a);
    t.doc_ = std::move(doc);
    return t;
}

LineTemplate LineTemplate::event(const std::string& name, const rapidjson::Value& args, long delayMs) {
    LineTemplate t;
    t.kind_ = Kind::Event;
    t.delayMs_ = delayMs;
    auto doc = std::make_shared<rapidjson::Document>();
    doc->SetObject();
    auto& a = doc->GetAllocator();
    doc->AddMember("type", "event", a);
    doc->AddMember("name", rapidjson::Value(name.data(), static_cast<rapidjson::SizeType>(name.size()), a), a);
    doc->AddMember("args", rapidjson::Value(args, a), a);
    t.doc_ = std::move(doc);
    return t;
}

LineTemplate LineTemplate::typed(const std::string& type, const rapidjson::Value& params, long delayMs) {
    LineTemplate t;
    t.kind_ = Kind::Message;
    t.delayMs_ = delayMs;
    auto doc = std::make_shared<rapidjson::Document>();
    doc->SetObject();
    auto& a = doc->GetAllocator();
    doc->AddMember("type", rapidjson::Value(type.data(), static_cast<rapidjson::SizeType>(type.size()), a), a);
    if (!params.IsNull()) doc->AddMember("params", rapidjson::Value(params, a), a);
    t.doc_ = std::move(doc);
    return t;
}

LineTemplate LineTemplate::raw(const std::string& text, long delayMs) {
    LineTemplate t;
    t.kind_ = Kind::Raw;
    t.delayMs_ = delayMs;
    t.rawText_ = text;
    return t;
}

LineTemplate LineTemplate::withLatest(std::vector<std::string> codes, const rapidjson::Value& pattern) const {
    LineTemplate t = *this;
    auto latest = std::make_shared<Latest>();
    latest->codes = std::move(codes);
    // The pattern is kept with its placeholders unfilled, as they depend on the request; render
    // fills a fresh copy each time.
    latest->pattern.CopyFrom(pattern, latest->pattern.GetAllocator());
    t.latest_ = std::move(latest);
    return t;
}

LineTemplate LineTemplate::withSent(std::vector<std::string> codes, const rapidjson::Value& pattern,
                                    std::string in) const {
    LineTemplate t = *this;
    auto sent = std::make_shared<Sent>();
    sent->codes = std::move(codes);
    sent->pattern.CopyFrom(pattern, sent->pattern.GetAllocator());
    sent->in = std::move(in);
    t.sent_ = std::move(sent);
    return t;
}

const std::vector<std::string>& LineTemplate::latestCodes() const {
    // The empty list is static because a reference is returned. A line with both records would
    // report only the codes of `latest_`; the scenario reader accepts just one of the two per
    // item.
    static const std::vector<std::string> none;
    return latest_ ? latest_->codes : sent_ ? sent_->codes : none;
}

std::string LineTemplate::render(const Context& context) const {
    if (kind_ == Kind::Raw || !doc_) return rawText_;
    rapidjson::Document out;
    // The work is done on a deep copy, since `doc_` is shared by the template's copies and may be
    // read by other threads.
    out.CopyFrom(*doc_, out.GetAllocator());
    auto& a = out.GetAllocator();
    Context filled = context;
    rapidjson::Document read;
    if (sent_) {
        rapidjson::Value pattern(sent_->pattern, a);
        // The pattern is filled from the caller's context, because the object that "${sent.NAME}"
        // reads is only found with this pattern.
        substitute(pattern, context, a);
        if (!context.sentObject || !context.sentObject(sent_->codes, pattern, sent_->in, read)) return std::string();
        filled.sent = &read;
    }
    // Only the payload is filled; the line's own "type" and names stay as scripted.
    for (const char* key : {"message", "args", "params"}) {
        // The "message" object includes "cmd", so a placeholder in the command code is filled as
        // well.
        auto it = out.FindMember(key);
        if (it != out.MemberEnd()) substitute(it->value, filled, a);
    }
    if (latest_ && context.latest && out.HasMember("message") && out["message"].IsObject()) {
        rapidjson::Value pattern(latest_->pattern, a);
        substitute(pattern, context, a);
        rapidjson::Document found;
        rapidjson::Value& message = out["message"];
        auto own = message.FindMember("params");
        if (own != message.MemberEnd() && own->value.IsObject() && context.latest(latest_->codes, pattern, found) &&
            found.IsObject()) {
            rapidjson::Value params(found, a);
            // With {"hp":5} found and {"hp":9,"mp":1} scripted, the result is {"hp":5,"mp":1}.
            // AddMember moves the value out of `own`, which works only because `own` is replaced
            // right after the loop.
            for (auto& member : own->value.GetObject()) {
                if (!params.HasMember(member.name)) params.AddMember(rapidjson::Value(member.name, a), member.value, a);
            }
            own->value = params;
        }
    }
    return toText(out);
}

}  // namespace host
