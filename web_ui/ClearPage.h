#pragma once

struct dwhttpd_arg;

/// "/installer/clear.html": tells the installer to forget the wizard's
/// choices and sends the browser to the summary page, or, while an
/// installation is present (the installer refuses), to the installer's
/// current page. Forgetting changes the installer's state, so only a
/// logged-in browser's form post with the session's token does it; a plain
/// visit (the cancel links) is answered with a form that posts it.
void page_clear(dwhttpd_arg* arg);
