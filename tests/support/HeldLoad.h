#pragma once
// A loading screen's load held at its start: a scripted network under the
// HTTP client that answers nothing while a test runs (every reply falls due
// after a billion seconds), so each load waits for its file list; and the
// loads started, counted by the first step each one logs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Constants/LoadingConstants.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "net/ScriptedHttpTransport.h"

namespace held_load {

class HeldNetwork : public engine::ScriptedHttpTransport {
public:
    HeldNetwork() {
        engine::HttpTransportReply never;
        never.delay = 1e9;
        setDefaultReply(never);
    }
    // Called on the sending thread as a load asks for its file list.
    std::function<void()> onFileList;

    engine::HttpTransportReply reply(const engine::HttpRequest& request) override {
        if (onFileList && request.getUrl().find(MD5_LIST_PATH) != std::string::npos) onFileList();
        return ScriptedHttpTransport::reply(request);
    }
};

// Sets the held network under the HTTP client and forgets the events logged
// so far. The engine's reset takes the network away.
inline std::shared_ptr<HeldNetwork> holdTheNetwork() {
    auto network = std::make_shared<HeldNetwork>();
    engine::HttpClient::getInstance()->setTransport(network);
    VUVIVO::getInstance()->clearRecentEvents();
    return network;
}

// A game-server transport's calls without the checks of the resource host
// that each load makes first.
inline std::vector<std::string> withoutHostChecks(const std::vector<std::string>& calls) {
    std::vector<std::string> kept;
    for (const std::string& call : calls) {
        if (call.rfind("isHostReachable", 0) != 0) kept.push_back(call);
    }
    return kept;
}

inline int loadsStarted() {
    int count = 0;
    for (const VUVIVO::LoggedEvent& event : VUVIVO::getInstance()->getRecentEvents()) {
        count += event.name == "loading" && event.cause1 == "loading_ui";
    }
    return count;
}

}  // namespace held_load
