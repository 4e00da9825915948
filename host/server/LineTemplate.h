#pragma once
// One line the scripted server sends: a message, an event or a raw text, kept as
// a template whose "${...}" placeholders are filled from the request that led to it.
// Plain data: built with its scenario, then only read, from any of the server's
// threads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace host {

class LineTemplate {
public:
    enum class Kind { Message, Event, Raw };

    // What a placeholder may refer to. `params` may be null (no request parameters).
    struct Context {
        const rapidjson::Value* params = nullptr;
        std::string user;
        std::string zone;
        // The scenario clock's reading when the line is filled, in milliseconds.
        long long clockMs = 0;
        // The params of the newest message the server has sent with one of the codes whose params
        // hold the pattern's members, copied into `found`; false when none (or no such record).
        std::function<bool(const std::vector<std::string>& codes, const rapidjson::Value& pattern,
                           rapidjson::Document& found)>
            latest;
        // The objects the server has sent, within the params (or their member `in`, when not empty)
        // of the messages with one of the codes, that hold the pattern's members, as one: each member
        // as the newest of them gave it; copied into `found`. False when none was sent.
        std::function<bool(const std::vector<std::string>& codes, const rapidjson::Value& pattern,
                           const std::string& in, rapidjson::Document& found)>
            sentObject;
        // The object `${sent.NAME}` placeholders read (set while a line with withSent renders).
        const rapidjson::Value* sent = nullptr;
    };

    // A message line {"type":"message","message":<body>}; body holds "cmd" and "params".
    static LineTemplate message(const rapidjson::Value& body, long delayMs = 0);
    // An event line {"type":"event","name":...,"args":...}.
    static LineTemplate event(const std::string& name, const rapidjson::Value& args, long delayMs = 0);
    // A line of the server's own shape (login_ok, login_error, ...): {"type":<type>,"params":<params>}.
    static LineTemplate typed(const std::string& type, const rapidjson::Value& params, long delayMs = 0);
    // A line sent exactly as written, without placeholders.
    static LineTemplate raw(const std::string& text, long delayMs = 0);

    // A message whose params are those of the newest message already sent with one of `codes`
    // whose params hold the members of `pattern` (filled as the params are), the message's own
    // params adding only the members that one lacks; its own params alone when none was sent.
    LineTemplate withLatest(std::vector<std::string> codes, const rapidjson::Value& pattern) const;

    // A message whose `${sent.NAME}` placeholders read the objects already sent, inside the params'
    // member `in` (the params themselves when empty) of the messages with one of `codes`, that hold
    // the members of `pattern` (filled as the params are), each member as the newest gave it.
    // Without such an object the line is not sent: render gives an empty text.
    LineTemplate withSent(std::vector<std::string> codes, const rapidjson::Value& pattern, std::string in) const;

    Kind kind() const { return kind_; }
    long delayMs() const { return delayMs_; }
    // The codes of the sent messages a line reads (see withLatest and withSent); empty for other lines.
    const std::vector<std::string>& latestCodes() const;

    // The wire line (no trailing newline) with every placeholder filled from the context.
    std::string render(const Context& context) const;

    // Fills placeholders inside `value` in place (exposed for tests of the rules).
    static void substitute(rapidjson::Value& value, const Context& context,
                           rapidjson::Document::AllocatorType& allocator);

private:
    LineTemplate() = default;

    Kind kind_ = Kind::Raw;
    long delayMs_ = 0;
    std::string rawText_;
    // Immutable once built; shared so that copies of a template stay cheap.
    std::shared_ptr<const rapidjson::Document> doc_;
    struct Latest {
        std::vector<std::string> codes;
        rapidjson::Document pattern;
    };
    std::shared_ptr<const Latest> latest_;
    struct Sent {
        std::vector<std::string> codes;
        rapidjson::Document pattern;
        std::string in;
    };
    std::shared_ptr<const Sent> sent_;
};

}  // namespace host
