#pragma once

class ArgumentWords;

namespace driver {

/// Overwrites, in place, the program's own argument words that hold a
/// secret (ArgumentWords::masked of words, a copy of them: proxy passwords,
/// set-option values, the user:password of URLs), so that /proc/<pid>/cmdline,
/// which any user may read, shows them masked for the rest of the run. A
/// masked word longer than the original is cut to its length; a shorter one
/// is padded with NUL bytes. words keeps them as given for the options and
/// for a restart of the program.
void mask_own_arguments(int argc, char** argv, const ArgumentWords& words);

}  // namespace driver
