#pragma once

#include <string>
#include <vector>

/// The wizard pages the operator has reached, in order ("summary",
/// "releases", "installation-types", "components", "examine", "params",
/// "installation", or a start page given by the options); the current page is
/// the last. Pages are only appended: going back is a reset and new appends.
class PageTracker {
  public:
    /// Only "summary" is left.
    void reset();
    /// Appends page unless it is already in the list (then nothing changes,
    /// even when it is not the last).
    void setCurrent(const std::string& page);
    bool contains(const std::string& page) const;
    /// The last page; "" when the list is empty.
    std::string current() const;
    const std::vector<std::string>& pages() const { return pages_; }

  private:
    std::string listed() const;

    std::vector<std::string> pages_;
};
