#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/transport/TagCursor.h"

class TiXmlDocument;
class TiXmlElement;

/// The web backend's side of the wire format: the answer in preparation with
/// its status, the warnings that wait for an answer that can carry them, and
/// the parsers that read a request's elements into plain records.
///
/// An answer is the document <deckwright status="ok"/> (declaration 1.0,
/// UTF-8, standalone) that the operations fill; the status becomes "warning",
/// "bad_values", "bad_page", "error", "prepare_self_upgrade" or
/// "start_self_upgrade" as they say. Texts from outside are made safe for XML
/// on their way in (XmlText.h); the transport masks the known secrets.
///
/// Internal errors (error::internal) arise from calls in the wrong order, such
/// as building content before newAnswer(). Binding-layer failures of a request
/// (a missing required element, a bad boolean) propagate as tinybind::err.
class BackendProtocol {
  public:
    /// The page server's default port, announced in the progress answers.
    static const int kWebPort = 8447;

    struct ProductSelection {
        std::string id;
        std::string release_id;
        std::string installation_type;  ///< may be empty
        bool customize = false;
    };
    /// The products of a "product_selection" or "installation_type_selection".
    struct ProductChoice {
        std::vector<ProductSelection> products;
        bool feedback_given = false;    ///< "customer_feedback_enabled" was present
        bool feedback_enabled = false;  ///< and its value
    };
    struct ComponentSelection {
        std::string id;  ///< the product
        std::vector<std::string> install;
        std::vector<std::string> remove;
    };
    struct IconRequest {
        std::string prod_id;
        bool enabled = false;
    };
    /// Filled with the current values before parsePreferences() overwrites
    /// what the request gives.
    struct Preferences {
        std::string source_url;
        std::string target_path;
        std::string proxy_host;
        int proxy_port = 3128;
        std::string proxy_user;
        std::string proxy_password;
    };
    /// Product id -> setting id -> value.
    typedef std::map<std::string, std::map<std::string, std::string>> ComponentParams;

    /// The text that stands for a stored proxy password in the answers: the
    /// password itself never goes to the browser, and a submitted placeholder
    /// keeps the stored password.
    static const char kPasswordPlaceholder[];

    BackendProtocol();
    ~BackendProtocol();
    BackendProtocol(const BackendProtocol&) = delete;
    BackendProtocol& operator=(const BackendProtocol&) = delete;

    // ---- the answer -------------------------------------------------------
    /// Replaces the answer by a new one with status "ok".
    void newAnswer();
    bool hasAnswer() const { return answer_ != nullptr; }
    /// Attaches the waiting warnings (when the answer can carry them) and
    /// returns the answer, which this object keeps. Internal error before
    /// newAnswer().
    TiXmlDocument* getAnswer();
    /// The answer's root element; internal error before newAnswer().
    TiXmlElement* answerRoot();
    /// The answer's status ("" before newAnswer()).
    std::string status() const;
    void setStatus(const std::string& status);

    void sendOk() {}
    /// Status "error" with the text and the class name; logs the text.
    void sendError(const std::string& text, const char* errorClass);
    void sendPrepareSelfUpgrade();
    void sendStartSelfUpgrade();
    /// Appends <page id="..."/>.
    void sendCurrentPage(const std::string& page);
    /// Status "bad_page" and <page id="..."/>.
    void sendBadPage(const std::string& page);
    /// Queues a warning for the next answer that can carry it: status "ok" or
    /// "warning" and a first content element other than "page", "data" and
    /// "log". Such an answer gets one <warning> per text, in order, and status
    /// "warning".
    void addWarning(const std::string& text);
    /// As addWarning(), but an internal error when no answer exists.
    void sendWarning(const std::string& text);
    /// <log> holding text.
    void sendLog(const std::string& text);
    /// <data encoding="base64"> holding the bytes in Base64 (76 characters a
    /// line); internal error for no bytes.
    void sendProductIcon(const std::vector<unsigned char>& bytes);
    /// <options port="<port>" web_progress_info_connection_timeout="..."/>.
    void sendOptions(long progressTimeout, int port = kWebPort);

    // ---- request parsers (root: a cursor on the request's root) ------------
    /// The "name" of child "locale", accepted only when it names one of the
    /// supported languages ("de_DE", "de_DE.UTF-8", "pt-BR"). No child: the
    /// internal error "Invalid 'set_locale' request: " + the cursor's text;
    /// another name: error::user "Unsupported locale: <name>".
    static std::string parseSetLocale(TagCursor root);
    /// The "size" of "command": a whole decimal number of at least 1. Empty:
    /// internal error; not a number: str_to_long's error; 0 or less:
    /// error::user "Invalid log size: <text>".
    static long parseLogSize(TagCursor root);
    /// "prod_id" and the required boolean "enabled" of "command".
    static IconRequest parseProductIconRequest(TagCursor root);
    /// The required "products" with its "product" children; the optional
    /// boolean "customer_feedback_enabled" of "products".
    static ProductChoice parseProductSelection(TagCursor root);
    /// The required "products", each "product" with its required
    /// "components"; states other than "install" and "remove" are skipped.
    static std::vector<ComponentSelection> parseComponentSelection(TagCursor root);
    /// "products"/"product"/"settings"/"setting" id and value; a later
    /// setting of the same id replaces an earlier one. A missing "products"
    /// or "settings" is an internal error.
    static ComponentParams parseComponentParams(TagCursor root);
    /// Overwrites prefs with what the "preferences" element gives. Refused
    /// values (a bad source type, a proxy port that is not a whole number
    /// 1-65535) set status "bad_values" and copy the submitted element, with
    /// an "error" element where a value was refused, into the answer; false
    /// then, and prefs is unchanged. A proxy password equal to
    /// kPasswordPlaceholder keeps the password held in prefs.
    /// defaultMirror is the address that the "vexon" source type stands for.
    bool parsePreferences(Preferences& prefs, TagCursor preferences,
                          const std::string& defaultMirror);
    /// The boolean "ignore" of child "examine"; a missing "examine" is an
    /// internal error.
    static bool parseExamineIgnore(TagCursor root);

  private:
    void flushWarnings();

    std::unique_ptr<TiXmlDocument> answer_;
    std::vector<std::string> warnings_;
};
