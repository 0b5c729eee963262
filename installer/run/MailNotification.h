#pragma once

namespace driver {

/// Mails the log of this run to the options' notify address, when there is
/// one: the subject and body of "email_notification_*_ok" or "_err" with this
/// host's name, and the mail copy of the log (its warnings and errors, masked
/// like every log line) attached. The copy is removed again afterwards. A
/// failed mail command is only logged; the run's outcome stays.
void notify_by_email(bool success);

}  // namespace driver
