#pragma once

#include <string>

/// Checks of the file names and paths that a package source gives (package
/// files, scripts, build files and their includes, repository folders)
/// before they become local paths. Their refusals are error::repository()
/// "err_unsafe_file_name" with the name (control characters shown as "?")
/// and the folder.

/// Whether a name is relative, without a ".." component, a NUL or another
/// control character.
bool isSafeMirrorPath(const std::string& name);

/// Refuses a name that is absolute, holds a ".." component, a NUL or another
/// control character. `folder` is the folder the name is meant for, for the
/// message.
void checkMirrorPath(const std::string& name, const std::string& folder);

/// Refuses a path whose real location, every symbolic link along it followed
/// one component at a time (a dangling one too, to where it points), is not
/// inside the real location of `folder`.
void checkInsideFolder(const std::string& path, const std::string& folder);
