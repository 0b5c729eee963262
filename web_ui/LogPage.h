#pragma once

struct dwhttpd_arg;

/// "/installer/log.html": the end of the installation log (its last
/// 1,000,000 bytes, cut by the installer at a line start) as the plain-text
/// attachment "vexon-installation-log.txt", line for line as the installer
/// sent it. An installer that cannot be reached gives a plain-text answer
/// with the reason; one that has no installation to show sends the browser
/// to its current page.
void page_log(dwhttpd_arg* arg);
