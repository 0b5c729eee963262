#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include "common/base/FileDescriptor.h"
#include "common/transport/WebUiTransport.h"

/// The Unix-socket implementation of the transport (the name is historical).
class WebUiTransport::tcp : public WebUiTransport::rep {
  public:
    tcp(int mode, const WebUiTransport::Settings& settings);
    ~tcp() override;

    void receive() override;
    std::string getPayload() const override;
    void send(const std::string& text) override;
    std::string exchange(const std::string& request) override;

  private:
    void listenOnSocket();
    /// Waits for the listening or the connection socket; false on time-out.
    bool waitForActivity();
    /// Runs the stop check of the settings, or the interruption point.
    void checkStop();
    /// Reads what the connection has; true when the request is complete.
    bool readFromConnection();
    void acceptClient();
    bool peerAllowed(int fd) const;
    void dropConnection(const char* why);

    WebUiTransport::Settings settings_;
    FileDescriptor listener_;
    FileDescriptor connection_;
    std::string buffer_;
    /// The stop check threw while the connection's request was under way:
    /// the next receive() reads it on instead of dropping it.
    bool cut_by_stop_ = false;
    pid_t owner_ = -1;  ///< the process that bound the socket file
};
