#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TempDir;
class WebUiTransport;

/// The installer process of the page tests over the real web transport: a
/// server of the transport on a thread of the test answers each request
/// with the text of a fixture file, named after the request's command, and
/// records every request. The page server reaches it as it reaches the
/// installer, through its own client of the transport, so frames, sockets,
/// time-outs and the answer's secret masking are the program's own.
///
/// For the n-th request (from 1) of a command the answer is
/// "<command>.<n>.xml" of the fixture folder when that file exists, else
/// "<command>.xml"; a command without a file (or with a broken one) gets no
/// answer, as from an installer that dropped the connection, and a warning
/// in the log names the file it looked for. Files are read at each request,
/// so a test may write them as it goes.
///
/// The transport is one object per process, made by its first handle: this
/// backend is one per test binary (shared()), made before the page server
/// first asks, and lives until the binary ends. Its socket lies in a private
/// folder of its own, never at the program's path.
class FixtureBackend {
  public:
    /// The backend of this test binary, started at the first call.
    static FixtureBackend& shared();

    /// Answers from now on come from folder; the request record and the
    /// counts per command start again.
    void useFolder(const std::string& folder);
    /// The requests received since useFolder, oldest first.
    std::vector<std::string> requests() const;
    /// The command of a request text ("" when it names none).
    static std::string commandOf(const std::string& request);

    ~FixtureBackend();
    FixtureBackend(const FixtureBackend&) = delete;
    FixtureBackend& operator=(const FixtureBackend&) = delete;

  private:
    FixtureBackend();
    void serve();
    void answer(const std::string& request);

    std::unique_ptr<TempDir> socket_folder_;
    std::unique_ptr<WebUiTransport> server_;
    mutable std::mutex mutex_;
    std::string folder_;
    std::vector<std::string> requests_;
    std::map<std::string, int> counts_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
