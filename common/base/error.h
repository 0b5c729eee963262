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
    /// Error classes (e_class): what failed.
    enum Class {
        CLASS_UNSET = 0,
        REPOSITORY = 1,    ///< the mirror, a catalogue or a package source
        USER = 2,          ///< what the operator asked for or wrote
        INTERNAL = 3,      ///< a consistency failure of the program itself
        SYSTEM = 4,        ///< the machine: files, commands, processes, locks
        DEPENDENCIES = 5,  ///< the requested packages cannot be resolved
        PACKAGES = 6       ///< the package manager failed on the packages
    };

    /// Whether repeating the operation may help (e_repeat).
    enum Repeat { REPEAT_UNSET = 0, REPEAT_USELESS = 1, REPEAT_MAY_HELP = 2 };

    /// The state in which the failure left the system (e_state).
    enum State { STATE_UNSET = 0, STATE_STABLE = 1, STATE_UNSURE = 2, STATE_BROKEN = 3 };

    /// The advice to contact support (e_support).
    enum Support { SUPPORT_UNSET = 0, SUPPORT_NONE = 1, SUPPORT_MAYBE = 2, SUPPORT_NEEDED = 3 };

    /// Marks carried beside the codes. NO_PROBLEM_REPORT: no problem report is
    /// sent to the maker for this error. PACKAGES_UNCHANGED: the package
    /// manager failed before it changed any package (the package database is
    /// as it was before the run); report() then says so in place of the
    /// sentence of the stable state. PROXY_LOGIN_REFUSED: the proxy refused
    /// its login; the error says so, and no advice about the source fits.
    /// ONLY_BOOTSTRAPPER_CHANGED: the package step changed nothing, but the
    /// run's bootstrapper step before it had installed packages; a line of
    /// the message names them, and report() adds no sentence of the state.
    enum Mark {
        NO_PROBLEM_REPORT = 1,
        PACKAGES_UNCHANGED = 2,
        PROXY_LOGIN_REFUSED = 3,
        ONLY_BOOTSTRAPPER_CHANGED = 4
    };

    /// An error with no line text yet and every code unset.
    error();
    error(Class e_class, Repeat e_repeat, State e_state, Support e_support);
    virtual ~error();

    /// Named errors, one per class; the defaults are the usual codes of the
    /// class: repeating does not help, the system is stable, and support may
    /// help (is needed, for repository and internal errors).
    static error repository(Repeat r = REPEAT_USELESS, State s = STATE_STABLE,
                            Support p = SUPPORT_NEEDED);
    static error user(Repeat r = REPEAT_USELESS, State s = STATE_STABLE, Support p = SUPPORT_MAYBE);
    static error internal(Repeat r = REPEAT_USELESS, State s = STATE_STABLE,
                          Support p = SUPPORT_NEEDED);
    static error system(Repeat r = REPEAT_USELESS, State s = STATE_STABLE,
                        Support p = SUPPORT_MAYBE);
    static error dependencies(Repeat r = REPEAT_USELESS, State s = STATE_STABLE,
                              Support p = SUPPORT_MAYBE);
    static error packages(Repeat r = REPEAT_USELESS, State s = STATE_STABLE,
                          Support p = SUPPORT_MAYBE);
    /// An error of a low-level step whose class the caller sets (by
    /// push_back() with its own class, before rethrowing).
    static error unclassified(Repeat r = REPEAT_USELESS, State s = STATE_STABLE,
                              Support p = SUPPORT_MAYBE);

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

    /// Starts a new (empty) last line and sets each still-unset code (the
    /// codes given as unset leave them as they are).
    error& push_back(Class e_class = CLASS_UNSET, Repeat e_repeat = REPEAT_UNSET,
                     State e_state = STATE_UNSET, Support e_support = SUPPORT_UNSET);

    /// The lines, most recently added first, each followed by "\n".
    std::string message() const;

    /// The message followed by the sentences that the codes choose (none for
    /// class USER). Sentences are looked up in the message catalogue.
    std::string report() const;

    /// "repository", "user", ... or "e_class broken" for anything else.
    const char* className() const;

    /// Marks travel with the error through copies and rethrows.
    void addMark(int mark) { marks.insert(mark); }
    void removeMark(int mark) { marks.erase(mark); }
    bool hasMark(int mark) const { return marks.count(mark) != 0; }

    std::deque<std::string> lines;
    int e_class;
    int e_repeat;
    int e_state;
    int e_support;
    std::set<int> marks;
};

/// The error of a consistency failure: the codes of error::internal() and the line
/// "An internal error occured in Vexon Installer <version>, revision <rev>,
/// <unit>, line <line>." where unit is the throwing unit's path in the source
/// tree without suffix, such as "common/text/md5rep".
error internal_error(const char* unit, int line);

/// Throws the internal error of the calling unit at the current line.
#define THROW_INTERNAL_ERROR(unit) throw internal_error((unit), __LINE__)
