#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "web_ui/PageBackend.h"
#include "web_ui/PageServer.h"

/// The installer process of the page tests: answers each command with the
/// text given for it (from a fixture file or the test) and records every
/// request. It is the pages' backend of a server whose settings name it
/// (settings()), or of a PageServerState whose link uses it. A command
/// without an answer fails as an unreachable installer would.
class StandInBackend : public PageBackend {
  public:
    StandInBackend() = default;
    StandInBackend(const StandInBackend&) = delete;
    StandInBackend& operator=(const StandInBackend&) = delete;

    std::string exchange(const std::string& request) override {
        requests.push_back(request);
        const std::string command = commandOf(request);
        const auto answer = answers.find(command);
        if (answer == answers.end())
            throw error::system(error::REPEAT_MAY_HELP) << "no installer answers " << command;
        return answer->second;
    }

    /// The value of the request's command element.
    static std::string commandOf(const std::string& request) {
        const std::string mark = "<command value=\"";
        const std::size_t at = request.find(mark);
        if (at == std::string::npos) return std::string();
        const std::size_t start = at + mark.size();
        return request.substr(start, request.find('"', start) - start);
    }

    /// Settings of a page server whose pages ask this stand-in.
    PageServerSettings settings() {
        PageServerSettings settings;
        settings.backend = this;
        return settings;
    }

    std::map<std::string, std::string> answers;
    std::vector<std::string> requests;
};

/// An answer document of the installer with its status and inner elements.
inline std::string answerText(const std::string& status, const std::string& inner = std::string(),
                              const std::string& attributes = std::string()) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<deckwright status=\"" +
           status + "\"" + attributes + ">" + inner + "</deckwright>";
}
