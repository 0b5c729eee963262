#pragma once

/// The signals by which an operator stops a run (SIGINT, SIGHUP, SIGTERM),
/// held back while the program cannot take them: from its start until its
/// handler is in place, and across the exec of a restart, whose new program
/// starts without the handler. A held stop stays pending and reaches the
/// handler once it is released, instead of ending the program with the
/// signal's default action before anything could record it.

/// Blocks the stop signals in the calling thread; threads it starts later
/// inherit the block. The mask survives exec, pending signals too.
void hold_stop_signals();

/// Unblocks the stop signals in the calling thread: a pending one is
/// delivered now. Call only once their handler is in place.
void release_stop_signals();
