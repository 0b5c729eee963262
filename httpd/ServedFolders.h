#pragma once

#include <string>
#include <vector>

class ServerOptions;

/// The folders that files are served from: the root and the alias folders.
/// Each is opened once, when the server starts; a path is servable when it
/// resolves beneath the folder it was built from, symbolic links followed,
/// which the kernel checks in the same step as it looks the path up
/// (openat2 with RESOLVE_BENEATH; real paths compared where the kernel lacks
/// it).
class ServedFolders {
  public:
    ServedFolders() = default;
    ~ServedFolders();
    ServedFolders(const ServedFolders&) = delete;
    ServedFolders& operator=(const ServedFolders&) = delete;

    /// Opens the root and alias folders of the options (those missing yet are
    /// opened at each use).
    void open(const ServerOptions& options);
    /// Opens path (a folder's path followed by the rest) for reading when it
    /// stays beneath that folder; -1 otherwise, errno telling why (EXDEV for
    /// a path that leaves it). The caller owns the descriptor.
    int openBeneath(const std::string& path) const;
    /// Whether path exists and stays beneath its folder.
    bool contains(const std::string& path) const;

  private:
    struct Folder {
        std::string path;  ///< as the options give it
        int fd;            ///< O_PATH descriptor, or -1 when it did not exist yet
    };
    std::vector<Folder> folders_;
};

/// The real path of path (links resolved), or the empty text.
std::string realPathOf(const std::string& path);
