// The wizard pages the operator has reached, in order; the current one is the last.
#include "installer/web/PageTracker.h"

#include <algorithm>

#include "common/base/Log.h"

// Keeps a duplicate-free list of page names whose last element is the current page; reset leaves
// one entry, and setCurrent appends only a name that contains does not find.
void PageTracker::reset() {
    pages_.assign(1, "summary");
    Log(Log::DEBUG) << "web_ui: pages: reset";
}

void PageTracker::setCurrent(const std::string& page) {
    Log(Log::DEBUG) << "web_ui: pages: set current: " << page << "(" << listed() << ")";
    // With "summary" and "releases" listed, setting "summary" again returns here and current()
    // stays "releases".
    if (contains(page)) {
        Log(Log::DEBUG) << "web_ui: pages: set current: " << page << " skipped (" << listed()
                        << ")";
        return;
    }
    pages_.push_back(page);
}

bool PageTracker::contains(const std::string& page) const {
    return std::find(pages_.begin(), pages_.end(), page) != pages_.end();
}

std::string PageTracker::current() const { return pages_.empty() ? std::string() : pages_.back(); }

std::string PageTracker::listed() const {
    std::string text;
    for (const std::string& page : pages_) text += " '" + page + "'";
    return text;
}
