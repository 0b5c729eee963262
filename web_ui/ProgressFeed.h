#pragma once

#include <string>

class TiXmlElement;
struct dwhttpd_arg;

/// The feed that the installation progress page polls: the progress of each
/// product and the console output since the last poll, as JSON:
/// [[{"prodId": ..., "status": ..., "percentage": ...}, ...], [{"output": ...}]],
/// and when the operator's stop ended the installation [{"stopped": what it
/// left on the system}] after them: the installer's last answer.
/// A failed request gives the empty list "[]".
void page_percentage(dwhttpd_arg* arg);

/// The last "progress" child of a product element (the one that counts), or
/// null.
const TiXmlElement* last_progress(const TiXmlElement* product);
/// The first text node's text of an element; the empty text without one.
std::string first_text(const TiXmlElement* element);

/// The feed's JSON text for the answer's elements from first on.
std::string progress_feed_json(const TiXmlElement* first);

/// The text of a double-quoted script string as the installer writes the
/// console output (backslash escapes undone); a text that is no such
/// string is taken as it is.
std::string script_string_text(const std::string& quoted);
