// The unit that makes the libraries' precompiled header (cmake/LibraryPch.h).
