#pragma once

#include <cstddef>

#include "web_ui/PageValues.h"

struct dwhttpd_arg;

/// Expands a page template into the handler's output, in one pass and
/// straight into the buffer, and answers the bytes written (also added to
/// arg->out.num_bytes). What does not fit is dropped.
///
/// Tags: "{key}" the message text of key; "{@name}" the page value name;
/// "{#name}" ... "{/name}" a section written when the value is true;
/// "{^name}" ... "{/name}" one written when it is false; "{!comment!}" is
/// dropped. A name is 1 to 128 characters without white space; a brace that
/// starts no such tag is written as text. The engine escapes nothing: pages
/// escape outside text before they store it as a value.
int send_html_chunk(dwhttpd_arg* arg, const char* text, std::size_t length, PageValues& values);
