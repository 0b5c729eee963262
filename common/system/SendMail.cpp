// Mails the log through the system's mail command, every value quoted.
#include "common/system/SendMail.h"

#include <boost/regex.hpp>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/system/POpen.h"
#include "common/text/TextEscape.h"

namespace {

/// The address as the log may show it: control bytes become "?".
std::string printable(const std::string& text) {
    std::string shown = text;
    // The cast matters where char is signed: bytes from 0x80 up would be negative and turn into
    // "?", while now UTF-8 text stays as it is.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown;
}

}  // namespace

bool is_plain_mail_address(const std::string& address) {
    static const boost::regex plain(
        "[A-Za-z0-9][A-Za-z0-9._%+-]*"
        "(@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*)?");
    return address.size() <= 254 && boost::regex_match(address, plain);
}

// A mail that can't be sent is reported in the log or on standard error, and an error thrown while
// the mailer runs is caught, so the caller gets no result to check.
void send_mail(const std::string& recipient, const std::string& subject, const std::string& body,
               const std::string& attachment) {
    if (!is_plain_mail_address(recipient)) {
        Log(Log::WARNING) << Messages().get("err_send_mail");
        Log(Log::WARNING) << "The notification address is not a plain e-mail address: '"
                          << printable(recipient) << "'";
        return;
    }
    std::string command = "s-nail -s " + shell_quote(subject);
    if (!attachment.empty()) command += " -a " + shell_quote(attachment);
    command += " -. " + shell_quote(recipient);

    int status = 0;
    try {
        std::istringstream input(body);
        std::ostringstream output;
        POpen mailer(command, input, output, output);
        status = mailer.wait(false);
        if (status != 0 && !output.str().empty()) Log(Log::INFO) << output.str();
    } catch (const error&) {
        // A mailer that throws is handled like one whose wait gives -1.
        status = -1;
    }
    if (status == -1) {
        std::fprintf(stderr, "Can't run 's-nail' command, mail was not sent.\n");
        // Written past the standard streams' masking: masked here.
        std::fprintf(stderr, "Failed command: %s\n", redact_secrets(command).c_str());
        // The body is printed so that its text isn't lost with the mail.
        std::fprintf(stderr, "The body of mail:\n%s\n", redact_secrets(body).c_str());
        return;
    }
    if (status != 0) Log(Log::WARNING) << Messages().get("err_send_mail");
}
