#pragma once

/// What is asked of a component: its own request (DwComponent) and an entry
/// of a changeset (ComponentsChangeset) take these values.
enum request_mode_t {
    REQ_UNSPECIFIED = 0,  ///< nothing asked; a changeset entry of it answers "no" to every question
    REQ_LEAVE = 1,        ///< keep the component as it is
    REQ_INSTALL = 2,      ///< install or upgrade it
    REQ_REMOVE = 3,       ///< remove it
};

/// What an installation request that names components the tree does not
/// hold comes to: a warning in the log, or (the options' strict mode) a user
/// error as well.
enum class UnknownNames { WARN, REFUSE };

/// "REQ_UNSPECIFIED", "REQ_LEAVE", "REQ_INSTALL", "REQ_REMOVE"; "REQ_UNKNOWN"
/// for any other value.
const char* requestModeName(int mode);
