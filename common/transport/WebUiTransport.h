#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

class TiXmlDocument;

/// The channel between the installer process (the server: the web backend
/// loop) and the page server (the client): one request and one answer per
/// connection of a Unix-domain stream socket, each framed as MessageFrame.h
/// says. The server serves one connection at a time; a second client waits
/// in the listen backlog until the first is answered.
///
/// The socket lives in a folder that only root can enter (made with mode 0700;
/// a link or another user's folder is refused), and the server accepts a peer
/// only when the kernel's credentials of the connection show the allowed user
/// (root). Every wait has a time-out: the server's for an idle wizard, the
/// client's for its whole exchange, so a step that never ends cannot freeze
/// the page server for good.
///
/// All handles of a process share one transport object, made by the first
/// handle in the mode and settings that handle gives and deleted with the last
/// handle. The installer makes its server handle before it forks the page
/// server, which inherits the object; a client exchange never uses the
/// listening socket. Not thread-safe: the server side belongs to the backend
/// loop's thread, the client side to the page server's.
class WebUiTransport {
  public:
    enum Mode { CLIENT = 0, SERVER = 1 };

    /// Thrown by receive() when no client came for the idle time-out.
    class timeout {};

    struct Settings {
        /// The socket; its folder is made private to root.
        std::string socket_path = defaultSocketPath();
        /// How long receive() waits for a client's activity.
        std::chrono::milliseconds idle_timeout = std::chrono::seconds(1800);
        /// How long exchange() waits for its whole answer.
        std::chrono::milliseconds exchange_timeout = std::chrono::seconds(3600);
        /// The only user whose connections the server accepts.
        uid_t peer_uid = 0;
        /// The longest message text accepted (a request on the server, an
        /// answer on the client).
        std::size_t max_message = 16 * 1024 * 1024;
        /// Called every check_interval while receive() waits (null: never);
        /// the installer looks after its page server there. The idle
        /// time-out still counts from the start of the wait.
        std::function<void()> idle_check;
        std::chrono::milliseconds check_interval = std::chrono::seconds(1);
        /// Called before every wait for a client, after every wake-up that
        /// brought none (a signal, the check interval), and after a signal
        /// cut short the wait for the rest of a request; it may throw to end
        /// receive(). A stop recorded while the server was busy, or by a
        /// signal handled on another thread, cuts no wait short: it is seen
        /// here, within a check interval. Null: the progress interruption
        /// point.
        std::function<void()> stop_check;
    };

    /// "/run/deckwright_webui/socket": only root can make entries in /run, so
    /// no other user can take the folder first.
    static std::string defaultSocketPath();

    /// A handle; the first one of the process makes the transport object.
    /// Mode SERVER makes the socket's folder, replaces a stale socket, binds
    /// and listens at once; failures throw error::system (repeat may help)
    /// "BackendProtocol: create socket failed: ", "... bind socket failed: ",
    /// "... listen on socket failed: " or "... socket folder refused: " with
    /// the reason. Any other mode makes a client.
    WebUiTransport(int mode, const Settings& settings);
    /// A handle with the default settings.
    explicit WebUiTransport(int mode);
    /// The last handle deletes the object: the server closes its socket and
    /// removes the socket file (only in the process that made it).
    ~WebUiTransport();
    WebUiTransport(const WebUiTransport&) = delete;
    WebUiTransport& operator=(const WebUiTransport&) = delete;

    /// Server: waits for one complete request. A connection still waiting
    /// for its answer is dropped first; one whose request a throw of the
    /// stop check cut short is read on. Connections of another user, broken
    /// frames and clients that end before their message is complete are
    /// dropped (logged) and the wait goes on. The stop check runs before
    /// every wait and after every wake-up without a request. Throws timeout
    /// after the idle time-out, error::system "select: ..." when waiting
    /// fails, and what the stop check throws.
    void receive();
    /// The text of the request just received.
    std::string getRequest();
    /// Prints the document compactly, masks the known secrets in it and sends
    /// it as the answer of the current connection, which then ends. With no
    /// connection waiting only a warning is logged.
    void sendAnswer(const TiXmlDocument& answer);
    /// Client: one request and its answer on a new connection. Throws
    /// error::system for a failed connect, write or read, an answer that did
    /// not come within the exchange time-out or came incomplete, and the
    /// internal error when the server closed without answering.
    std::string exchange(const std::string& request);

    /// The transport object's interface; one implementation, tcp.
    class rep {
      public:
        virtual ~rep() = default;
        virtual void receive() = 0;
        virtual std::string getPayload() const = 0;
        virtual void send(const std::string& text) = 0;
        virtual std::string exchange(const std::string& request) = 0;
    };
    class tcp;

  private:
    static rep* object();
};
