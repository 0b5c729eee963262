#pragma once

#include <string>

/// What a dialog's run answers: where the wizard goes next.
enum DlgResult {
    FORWARD = 200,  ///< the next page
    BACK = 201,     ///< the previous page
    QUIT = 202,     ///< cancel the installation
    YES = 203,      ///< a yes/no question answered yes
    NO = 204,       ///< a yes/no question answered no
    DONE = 205,     ///< a message or a free-text question finished
};

/// A page or a question of the wizard. Dialogs are made by a DlgMaker, run
/// one or more times (a page keeps what the operator left on it between
/// runs) and deleted by their owner.
class Dialog {
  public:
    virtual ~Dialog() = default;
    /// Shows the dialog and reads the operator's answers. End of input throws
    /// the "err_user_lost" error; a stop request throws Progress::Interrupted.
    virtual int run() = 0;
};

/// The welcome page.
class DlgHello : public Dialog {};

/// A text and "press Enter".
class DlgMessage : public Dialog {
  public:
    explicit DlgMessage(std::string text) : text(std::move(text)) {}
    std::string text;
};

/// A question answered yes or no.
class DlgYesNo : public Dialog {
  public:
    DlgYesNo(std::string text, bool defaultYes) : text(std::move(text)), defaultYes(defaultYes) {}
    std::string text;
    /// Enter means yes; without it Enter is no answer at all.
    bool defaultYes;
};

/// A free-text question; answer is set by run.
class DlgPrompt : public Dialog {
  public:
    DlgPrompt(std::string prompt, std::string defaultText)
        : prompt(std::move(prompt)), defaultText(std::move(defaultText)) {}
    std::string prompt;
    std::string defaultText;
    std::string answer;
};

/// Where packages come from, where downloads go and the proxy, with how to
/// change them. The proxy password is kept for completeness and never shown.
class DlgAdvSettings : public Dialog {
  public:
    std::string source;
    std::string target;
    std::string proxyHost;
    int proxyPort = 0;
    std::string proxyUser;
    std::string proxyPassword;
    int downloadRetries = 0;
    /// Only quitting is offered (the page is shown after a fatal error).
    bool noBack = false;
};
