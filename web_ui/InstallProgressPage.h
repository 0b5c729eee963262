#pragma once

#include <string>

class TiXmlElement;
struct dwhttpd_arg;

/// The installation progress page: one row per product with its state note
/// or gauge, and the console output so far; its script then polls the
/// progress feed.
void page_install_progress(dwhttpd_arg* arg);

/// The table row of one product of the progress answer; the empty text for
/// a product without id, name, action, version, codename or a status.
/// Sets *running when the product waits or is in progress.
std::string progress_row(const TiXmlElement* product, bool* running);
