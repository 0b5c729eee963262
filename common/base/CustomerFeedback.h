#pragma once

#include <string>

/// The operator's decision on problem reports to the maker, kept for the
/// server as marker files in one folder ("/var/quindarel"):
/// "feedback-enabled" and "feedback-disabled" (empty, 0600) record the
/// decision, "feedback-product" and "feedback-group-id" the ids that
/// feedback is about. The state is read from the files at every query;
/// "feedback-disabled" wins over "feedback-enabled".
///
/// A marker counts only when it is a regular file owned by root: it is
/// opened without following a symbolic link and checked on the opened
/// descriptor, so a link or another user's file planted in the folder
/// neither decides for the operator nor is written through.

enum CustomerFeedbackState { FEEDBACK_ENABLED = 0, FEEDBACK_DISABLED = 1, FEEDBACK_UNDECIDED = 2 };

/// Whether the loaded catalogue permits customer feedback and problem
/// reports at all: the build loader sets it from the builds it loaded, the
/// problem report asks it before anything is sent. False until set.
/// Thread-safe.
void set_customer_feedback_available(bool available);
bool is_customer_feedback_available();

/// Makes "undecided" count as agreement; the non-interactive driver sets it
/// for its runs. There is no way back within a process.
void set_customer_feedback_default_on();

/// The folder of the marker files, "/var/quindarel" unless set (tests set
/// their own).
void set_customer_feedback_folder(const std::string& folder);
std::string customer_feedback_folder();

CustomerFeedbackState get_customer_feedback_state();
bool is_customer_feedback_enabled();
bool is_customer_feedback_undecided();

/// Whether a problem report may be sent now: never when the catalogue did
/// not make feedback available; then when the operator agreed, or when no
/// decision was made and undecided counts as agreement.
bool is_error_report_allowed();

/// Stores the operator's decision: creates the folder (and its parents) when
/// missing, then leaves exactly one of the two marker files. Failures throw
/// error::system with "err_filewrite1" (creating) or "err_rmfile2"
/// (removing), naming the path and the system's reason; a marker path that
/// is a link or not root's regular file is refused the same way.
void set_customer_feedback_enabled(bool enabled);

/// Store the ids as given, without a line end (errors as above).
void write_customer_feedback_product(const std::string& product);
void write_customer_feedback_group_id(const std::string& group_id);

/// The stored product id without surrounding white space; "vexon" when the
/// file is missing, unreadable, untrusted or blank.
std::string read_customer_feedback_product();
