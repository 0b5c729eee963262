#pragma once

struct dwhttpd_arg;

/// The examination page: the problems that the examination scripts of the
/// chosen components reported, and the confirmation that the installation
/// may go on despite them (posted as "strong_yes").
void page_examine(dwhttpd_arg* arg);
