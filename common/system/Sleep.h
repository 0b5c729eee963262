#pragma once

/// Pauses that are interruption points of Boost.Thread: on a thread that has
/// been asked to stop (boost::thread::interrupt) they throw
/// boost::thread_interrupted, before sleeping or as soon as the request
/// arrives during the sleep. On other threads (the main thread) they just
/// sleep. A count of 0 or less only passes the interruption point.
void sleep_milliseconds(int milliseconds);
void sleep_seconds(int seconds);
