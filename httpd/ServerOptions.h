#pragma once

#include <string>
#include <vector>

/// The option values of one server: the table of options with their
/// defaults, the argument vector and the configuration file that fill it.
///
/// Besides the classic options the table holds the limits against slow and
/// hostile clients (header, body and idle time-outs, the least rate of a
/// body, the least rate at which a client takes an answer, the connection
/// cap per client network, the body cap, the memory all bodies
/// together may hold), so that an operator or a test can set them like any
/// other option. Their values are whole numbers in a range: any other is
/// refused with the option's name, as an unknown option is.
class ServerOptions {
  public:
    /// Option ids: indexes into the values. The order of kTable (usage
    /// listing, setter calls) is not the order of the ids.
    enum Id {
        kRoot = 0,
        kIndexFiles = 1,
        kPorts = 2,
        kDirList = 3,
        kCgiExt = 4,
        kCgiInterp = 5,
        kCgiEnv = 6,
        kSsiExt = 7,
        kAuthRealm = 8,
        kAuthGpass = 9,
        kAuthPut = 10,
        kAccessLog = 11,
        kErrorLog = 12,
        kMimeTypes = 13,
        kSslCert = 14,
        kSslProtocols = 15,
        kSslCiphers = 16,
        kSslCipherServerPreference = 17,
        kAliases = 18,
        kAcl = 19,
        kInetd = 20,
        kUid = 21,
        kCfgUri = 22,
        kProtect = 23,
        kThreads = 26,
        kHeaderTimeout = 27,
        kIdleTimeout = 28,
        kMaxConnsPerNetwork = 29,
        kMaxBodySize = 30,
        kMaxPutSize = 31,
        kFirstByteTimeout = 32,
        kBodyTimeout = 33,
        kMinBodyRate = 34,
        kBodyBufferBudget = 35,
        kMinSendRate = 36,
        kOptionCount = 37,
    };

    struct Row {
        Id id;
        const char* name;
        const char* description;
        const char* defaultValue;  ///< null: no value
    };
    /// The rows in table order.
    static const std::vector<Row>& table();
    /// The row of name, or null.
    static const Row* find(const std::string& name);
    /// Whether value suits option id: a limit takes a whole decimal number
    /// in its range; other options take any text. False with *problem set
    /// (naming the option, the value and the range) when it does not.
    static bool check(Id id, const std::string& value, std::string* problem);

    /// Every option at its default.
    ServerOptions();

    /// Reads the argument vector and the configuration file as the server's
    /// start-up does: the file first, then the command-line pairs over it.
    /// Returns false with *problem set (the text of the fatal report) when
    /// they cannot be used; *usage is set when the usage text is the answer.
    bool load(int argc, char* argv[], std::string* problem, bool* usage);
    /// Reads one configuration file. missingIsError: a file named on the
    /// command line must exist, the default one may be absent.
    bool loadFile(const std::string& path, bool missingIsError, std::string* problem);
    /// Sets the option named name as a configuration line or a command-line
    /// pair does; false with *problem set for an unknown name or a value that
    /// check() refuses.
    bool setNamed(const std::string& name, const std::string& value, std::string* problem);

    bool has(Id id) const { return set_[id]; }
    const std::string& get(Id id) const { return values_[id]; }
    void set(Id id, const std::string& value);
    void clear(Id id);
    /// Whether the value is one of the truth words "1", "yes", "true",
    /// "jawohl" (exactly; no value is false).
    bool flag(Id id) const;
    /// The items of a list value, split at any run of blanks and commas
    /// (once, when the value is set: requests read them all the time).
    const std::vector<std::string>& list(Id id) const { return lists_[id]; }
    /// A whole decimal number, or fallback when the value is none or bad.
    long number(Id id, long fallback) const;

    /// The usage text for the program name.
    static std::string usage(const std::string& program);

  private:
    std::vector<std::string> values_;
    std::vector<bool> set_;
    std::vector<std::vector<std::string>> lists_;
};

/// Whether text is a truth word of the server's flags.
bool isTruthWord(const std::string& text);
/// Items of a list text, split at any run of blanks and commas.
std::vector<std::string> splitOptionList(const std::string& text);
