#pragma once

#include <deque>
#include <set>
#include <sstream>
#include <string>

/// The one exception type of the program.
///
/// An ordered list of message lines plus four small codes. A handler that
/// adds context catches by reference, calls push_back() with the codes of its
/// own step, streams its text and throws the same object again; message() then
/// lists the lines from the last added to the first, so the most general
/// context comes first and the root cause last.
///
/// All four codes use 0 for "unset"; push_back() fills only unset codes, so the
/// codes of the innermost throw win.
class error {
  public:
    /// Error classes (e_class).
    enum { REPOSITORY = 1, USER = 2, INTERNAL = 3, SYSTEM = 4, DEPENDENCIES = 5, PACKAGES = 6 };

    /// Marks carried beside the codes. NO_PROBLEM_REPORT: no problem report is
    /// sent to the maker for this error.
    enum Mark { NO_PROBLEM_REPORT = 1 };

    error();
    error(int e_class, int e_repeat, int e_state, int e_support);
    virtual ~error();
    error(const error&) = default;
    error& operator=(const error&) = default;

    /// Appends the value, formatted as a default output stream would, to the last line.
    template <class T>
    error& operator<<(const T& value) {
        std::ostringstream out;
        out << value;
        lines.back() += out.str();
        return *this;
    }

    /// Starts a new (empty) last line and sets each still-unset code.
    error& push_back(int e_class, int e_repeat, int e_state, int e_support);

    /// The lines, most recently added first, each followed by "\n".
    std::string message() const;

    /// The message followed by the sentences that the codes choose (none for
    /// class USER). Sentences are looked up in the message catalogue.
    std::string report() const;

    /// "repository", "user", ... or "e_class broken" for anything else.
    const char* className() const;

    /// Marks travel with the error through copies and rethrows.
    void addMark(int mark) { marks.insert(mark); }
    bool hasMark(int mark) const { return marks.count(mark) != 0; }

    std::deque<std::string> lines;
    int e_class;
    int e_repeat;
    int e_state;
    int e_support;
    std::set<int> marks;
};

/// The error of a consistency failure: codes (3, 1, 1, 3) and the line
/// "An internal error occured in Vexon Installer <version>, revision <rev>,
/// <unit>, line <line>." where unit is the throwing unit's path in the source
/// tree without suffix, such as "common/text/md5rep".
error internal_error(const char* unit, int line);

/// Throws the internal error of the calling unit at the current line.
#define THROW_INTERNAL_ERROR(unit) throw internal_error((unit), __LINE__)
