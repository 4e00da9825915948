#pragma once
// What a row of the every-screen table sends while it stands open: the row
// is opened over the sample account (the login's state and moment given
// again first) and its requests answered as in the sweep, then a day passes on the engine's clock (every deadline of the
// sample is past) and the row stands open for two spans of frames, first
// with a server that answers nothing, then with one that answers each
// request (those of the silent span first) with the sample's answer, stamped
// by the sample's clock run on from the row's login (a day past). A request
// sent from a step that repeats goes once per state that calls for it, so no
// command goes twice with the same parameters in a span, but the ones paced
// by a back-off while a deadline stays past (the timed quests' lists, as often
// as the pace lets them) and the periodic ones (the heartbeat's "syncr" once a
// minute, the attribution report "sai" every 10 s until sent); and
// none goes more often than a few times in a span whatever its parameters
// (a counter in them makes no new state), the paced and periodic ones at their
// pace and the chat's "gcml" for each channel. The HUD's own completions ("bc",
// "rc", "src", "stc") belong to the scene, not to the row it stands under:
// they are counted apart, for the whole table the scene walks. The sample's
// state comes back with each row, so the HUD meets the same ended queues a
// day later under each: it may ask again then (it retries a completion left
// unanswered once its wait is over, the scripted server answering no
// "src" or "stc"), but once at most in a span, as a row.
//
// No test framework in it, as EveryScreen.h. GL thread only; the caller has
// the scene of the sweep (EveryScreen.h) running on the engine's manual clock.

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Data/ServerStamp.h"
#include "EveryScreen.h"
#include "View/RetryBackoff.h"
#include "core/Clock.h"

namespace every_screen {

inline constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;
inline constexpr int kSpanFrames = 600;
inline constexpr float kFrameSeconds = 1.0f / 60;

// The seconds of the requests that keep a period of their own; 0 for the others.
inline int periodSeconds(const std::string& command) { return command == "syncr" ? 60 : command == "sai" ? 10 : 0; }
inline bool isPeriodicRequest(const std::string& command) { return periodSeconds(command) > 0; }

// The requests a screen sends again at the back-off while a server deadline
// stays past, whatever the answers bring (the timed quests' lists): as many in
// a span as that pace lets go, else once.
inline int sendsAllowedInSpan(const std::string& command) {
    if (command != "gdql") return 1;
    const int64_t spanMs = static_cast<int64_t>(kSpanFrames * kFrameSeconds * 1000);
    RetryBackoff pace;
    int sends = 0;
    for (int64_t at = 0; at < spanMs; at += 100) {
        if (!pace.due(at)) continue;
        pace.sent(at);
        ++sends;
    }
    return sends;
}

// How often a command may go in a span whatever its parameters: a periodic
// one at its period, a paced one at its pace, any other for a few states of a
// screen.
inline constexpr int kCommandBound = 3;
inline int commandBound(const std::string& command) {
    const int period = periodSeconds(command);
    if (period > 0) return static_cast<int>(kSpanFrames * kFrameSeconds) / period + 1;
    return std::max(kCommandBound, sendsAllowedInSpan(command));
}

// The HUD's queue panel's completions of the queues it shows.
inline bool isHudCompletion(const std::string& command) {
    return command == "bc" || command == "rc" || command == "src" || command == "stc";
}

// A value as text, a map's keys in order, so that equal parameters read alike.
inline std::string canonicalText(const engine::Value& value) {
    switch (value.getType()) {
        case engine::Value::Type::MAP: {
            std::map<std::string, const engine::Value*> sorted;
            for (const auto& entry : value.asValueMap()) sorted[entry.first] = &entry.second;
            std::string text = "{";
            for (const auto& entry : sorted) {
                if (text.size() > 1) text += ",";
                text += entry.first + ":" + canonicalText(*entry.second);
            }
            return text + "}";
        }
        case engine::Value::Type::VECTOR: {
            std::string text = "[";
            for (const engine::Value& item : value.asValueVector()) {
                if (text.size() > 1) text += ",";
                text += canonicalText(item);
            }
            return text + "]";
        }
        case engine::Value::Type::STRING: return "\"" + value.asString() + "\"";
        default: return value.asString();
    }
}

// A request as counted: its command and its parameters.
inline std::string requestKey(const SFSExtensionRequest& request) {
    return request.getCommand() + " " + canonicalText(engine::Value(request.getParams()));
}

// The commands of the requests counted, each with how often it went.
using RequestCounts = std::map<std::string, int>;

// A request as bounded: its command, the chat's list for each channel.
inline std::string boundedKey(const SFSExtensionRequest& request) {
    if (request.getCommand() != "gcml") return request.getCommand();
    const auto channel = request.getParams().find("chat_channel");
    return channel == request.getParams().end() ? "gcml" : "gcml " + canonicalText(channel->second);
}

// What one row sent while it stood open.
struct RowRequests {
    bool opened = false;
    // The row's own requests (neither periodic nor the HUD's) in each span.
    RequestCounts silent;
    RequestCounts answered;
    // The row's requests, the periodic ones too, by their bounded key (boundedKey).
    RequestCounts silentByCommand;
    RequestCounts answeredByCommand;
    // The HUD's completions in each span.
    RequestCounts hudSilent;
    RequestCounts hudAnswered;

    // The requests that went more than once in a span, and the commands that
    // went more often than their bound, one line each.
    std::vector<std::string> repeated() const {
        std::vector<std::string> lines;
        const auto spanName = [this](const RequestCounts* span) {
            return span == &silent || span == &silentByCommand ? "no answer" : "each answered";
        };
        for (const auto* span : {&silent, &answered}) {
            for (const auto& [key, count] : *span) {
                if (count <= sendsAllowedInSpan(key.substr(0, key.find(' ')))) continue;
                lines.push_back(key + " went " + std::to_string(count) + " times with " + spanName(span));
            }
        }
        for (const auto* span : {&silentByCommand, &answeredByCommand}) {
            for (const auto& [key, count] : *span) {
                const int bound = commandBound(key.substr(0, key.find(' ')));
                if (count > bound) {
                    lines.push_back(key + " went " + std::to_string(count) + " times with " + spanName(span) +
                                    ", more than " + std::to_string(bound) + " whatever its parameters");
                }
            }
        }
        return lines;
    }
    // Each command's count in each span, as "cmd: silent / answered".
    std::string perCommand() const {
        std::map<std::string, std::pair<int, int>> commands;
        for (const auto& [key, count] : silent) commands[key.substr(0, key.find(' '))].first += count;
        for (const auto& [key, count] : answered) commands[key.substr(0, key.find(' '))].second += count;
        std::string text;
        for (const auto& [command, counts] : commands) {
            text += " " + command + ": " + std::to_string(counts.first) + " / " + std::to_string(counts.second) + ";";
        }
        return text.empty() ? " nothing sent;" : text;
    }
};

// Counts the requests from the mark on into the row's record.
inline void countFrom(const std::vector<SFSExtensionRequest>& sent, std::size_t mark, RequestCounts& own,
                      RequestCounts& byCommand, RequestCounts& hud) {
    for (std::size_t i = mark; i < sent.size(); ++i) {
        const std::string& command = sent[i].getCommand();
        if (isHudCompletion(command)) {
            ++hud[requestKey(sent[i])];
            continue;
        }
        ++byCommand[boundedKey(sent[i])];
        if (!isPeriodicRequest(command)) ++own[requestKey(sent[i])];
    }
}

// Opens the row, lets a day pass, stands it open through both spans, then
// closes it as the sweep does.
inline RowRequests requestsWhileOpen(MainScene& scene, const Row& row, SampleAnswers& sample,
                                     RecordingPlatformClient& transport) {
    RowRequests outcome;
    // Each row starts from a new login, whose stamp is taken however far the
    // day the row before let pass has moved the estimate.
    server_stamp::reopen();
    sample.deliverFromLogin("ejzh");
    sample.startClock();
    SampleAnswers::stillFrames(kSettleFrames);
    const std::set<int> tags = sceneTags(scene);
    const std::size_t opening = transport.sent().size();
    row.open(scene, sample);
    SampleAnswers::stillFrames(2);
    sample.answerFrom(transport, opening);
    landPictures();
    sample.answerFrom(transport, opening);
    outcome.opened = row.shown(scene);
    engine::Clock::advance(kDayMs);
    engine::Director& director = engine::Director::getInstance();

    const std::size_t silentMark = transport.sent().size();
    for (int i = 0; i < kSpanFrames; ++i) director.step(kFrameSeconds);
    const std::size_t answeredMark = transport.sent().size();
    countFrom(transport.sent(), silentMark, outcome.silent, outcome.silentByCommand, outcome.hudSilent);

    std::size_t answeredUpTo = silentMark;
    for (int i = 0; i < kSpanFrames; ++i) {
        const std::vector<SFSExtensionRequest> sent = transport.sent();
        for (; answeredUpTo < sent.size(); ++answeredUpTo) {
            sample.deliver(sent[answeredUpTo].getCommand(), sent[answeredUpTo].getParams());
        }
        director.step(kFrameSeconds);
    }
    countFrom(transport.sent(), answeredMark, outcome.answered, outcome.answeredByCommand, outcome.hudAnswered);

    if (row.close) row.close(scene);
    closeAll(scene, tags);
    sample.stopClock();
    return outcome;
}

// The HUD's completions over a table: how often each went in each span of
// each row.
class HudCompletions {
public:
    void add(const std::string& rowName, const RowRequests& sent) {
        for (const auto& [key, count] : sent.hudSilent) rows_[key][rowName].first += count;
        for (const auto& [key, count] : sent.hudAnswered) rows_[key][rowName].second += count;
    }
    // The completions that went more than once in a span, one line each with
    // every row it went under and how often (with no answer / each answered).
    std::vector<std::string> repeated() const {
        std::vector<std::string> lines;
        for (const auto& [key, rows] : rows_) {
            bool twice = false;
            std::string line = key + " went under";
            for (const auto& [row, counts] : rows) {
                twice = twice || counts.first > 1 || counts.second > 1;
                line += " " + row + " (" + std::to_string(counts.first) + " / " + std::to_string(counts.second) + ")";
            }
            if (twice) lines.push_back(line);
        }
        return lines;
    }
    // Each completion with the number of rows it went under.
    std::string tally() const {
        std::string text;
        for (const auto& [key, rows] : rows_) text += " " + key + " under " + std::to_string(rows.size()) + " rows;";
        return text.empty() ? " none;" : text;
    }

private:
    std::map<std::string, std::map<std::string, std::pair<int, int>>> rows_;
};

}  // namespace every_screen
