#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

/// Bind mounts that only this process sees: the constructor moves the process
/// into a mount namespace of its own (it must have no other thread then) and
/// stops mounts from propagating to the host; bind() lays a folder or file
/// over a system path; the destructor takes the mounts away again. For tests
/// that run real package tools against throwaway databases laid over the
/// system's paths, so the machine's own are never read or written.
class PrivateMounts {
  public:
    PrivateMounts() {
        if (::unshare(CLONE_NEWNS) != 0) {
            error_ = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
        } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            error_ = std::string("making / private: ") + std::strerror(errno);
        }
    }
    ~PrivateMounts() {
        for (auto target = targets_.rbegin(); target != targets_.rend(); ++target)
            ::umount2(target->c_str(), MNT_DETACH);
    }
    PrivateMounts(const PrivateMounts&) = delete;
    PrivateMounts& operator=(const PrivateMounts&) = delete;

    /// Empty when the namespace is ready, else what failed.
    const std::string& error() const { return error_; }

    /// Lays source over target; false, with error() set, when it fails.
    bool bind(const std::string& source, const std::string& target) {
        if (!error_.empty()) return false;
        if (::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            error_ = "bind " + source + " on " + target + ": " + std::strerror(errno);
            return false;
        }
        targets_.push_back(target);
        return true;
    }

  private:
    std::string error_;
    std::vector<std::string> targets_;
};
