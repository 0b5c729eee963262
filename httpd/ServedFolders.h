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
    /// opened at each use), in place of those opened before.
    void open(const ServerOptions& options);
    /// Opens path (a folder's path followed by the rest) for reading when it
    /// stays beneath that folder; -1 otherwise, errno telling why (EXDEV for
    /// a path that leaves it). The caller owns the descriptor.
    int openBeneath(const std::string& path) const;
    /// Whether path exists and stays beneath its folder.
    bool contains(const std::string& path) const;
    /// Opens the folder that holds the last part of path (an O_PATH
    /// descriptor, which the caller owns) when it stays beneath the folder
    /// the path was built from, and sets *leaf to that last part (empty for
    /// a path that ends in "/"). With make, missing folders on the way are
    /// made with mode 0755. -1 with errno otherwise (EXDEV for a path that
    /// leaves its folder, ENOSYS where the kernel cannot check that).
    int openParent(const std::string& path, bool make, std::string* leaf) const;

  private:
    struct Folder;
    /// The folder that path was built from and the rest of path after it.
    const Folder* folderOf(const std::string& path, std::string* rest) const;

    struct Folder {
        std::string path;  ///< as the options give it
        int fd;            ///< O_PATH descriptor, or -1 when it did not exist yet
    };
    std::vector<Folder> folders_;
};

/// The real path of path (links resolved), or the empty text.
std::string realPathOf(const std::string& path);
