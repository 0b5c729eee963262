// Mails this run's log to the notify address, with the masked mail copy of the log
// attached.
#include "installer/process/MailNotification.h"

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/system/HostInfo.h"
#include "common/system/SendMail.h"

namespace driver {

void notify_by_email(bool success, const std::string& address) {
    if (address.empty()) return;
    const std::string host = get_host_fqdn();
    const std::string subject = format_message(
        success ? "email_notification_subject_ok" : "email_notification_subject_err", host);
    const std::string body = format_message(
        success ? "email_notification_body_ok" : "email_notification_body_err", host);
    // The copy's directory goes when `copy` does, whatever the mail's outcome.
    const Log::MailCopy copy = Log::createMailCopy();
    Log(Log::WARNING) << "Sending the installation log to " << address;
    send_mail(address, subject, body, copy.path());
}

}  // namespace driver
