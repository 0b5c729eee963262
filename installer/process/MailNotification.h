#pragma once

#include <string>

namespace driver {

/// Mails the log of this run to address (the options' notify address), when
/// it is not empty: the subject and body of "email_notification_*_ok" or "_err" with this
/// host's name, and the mail copy of the log (its warnings and errors, masked
/// like every log line) attached. The copy is removed again afterwards. A
/// failed mail command is only logged; the run's outcome stays.
void notify_by_email(bool success, const std::string& address);

}  // namespace driver
