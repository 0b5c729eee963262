#pragma once

#include <cstddef>

/// A view of consecutive entries of one of the repository's indexes, such as
/// the packages of one name or the provides of one name. It stays valid until
/// the index it points into changes (a rebuild, or for the obsoletes index a
/// remover's entry); copy what must outlive that.
template <class T>
class Range {
  public:
    typedef const T* const_iterator;

    Range() : begin_(nullptr), end_(nullptr) {}
    Range(const T* begin, const T* end) : begin_(begin), end_(end) {}

    const T* begin() const { return begin_; }
    const T* end() const { return end_; }
    bool empty() const { return begin_ == end_; }
    std::size_t size() const { return std::size_t(end_ - begin_); }
    const T& operator[](std::size_t index) const { return begin_[index]; }
    const T& front() const { return *begin_; }

  private:
    const T* begin_;
    const T* end_;
};
