#pragma once

// What dpkg accepts of a set of installed packages, checked on a model of
// our own: its own Debian version order and its own reading of relations,
// so that it shares no code with the resolver it checks.

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

namespace debian_plan_check {

/// A relation as dpkg reads one: a name, and an operator and a version
/// unless op is empty ("<<", "<=", "=", ">=", ">>").
struct Relation {
    std::string name;
    std::string op;
    std::string version;
};

/// A requirement: met by a package that meets any of its alternatives.
typedef std::vector<Relation> Alternatives;

/// A package with the relations dpkg checks.
struct PackageModel {
    std::string name;
    std::string version;
    std::vector<Alternatives> depends;  ///< Depends and Pre-Depends
    std::vector<Relation> provides;     ///< op "=" or empty
    std::vector<Relation> conflicts;    ///< Conflicts and Breaks
};

/// The weight of a byte of a non-digit run: "~" before everything, even the
/// end of the text; letters before the other signs.
inline int weight(char c) {
    if (c == '~') return -1;
    if (c == '\0') return 0;
    if (std::isalpha(static_cast<unsigned char>(c))) return c;
    return c + 256;
}

/// Compares two upstream versions or revisions: runs of non-digits by
/// weight, runs of digits by their number, alternately.
inline int compareFragment(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    auto at = [](const std::string& s, std::size_t k) { return k < s.size() ? s[k] : '\0'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() || j < b.size()) {
        while ((i < a.size() && !digit(a[i])) || (j < b.size() && !digit(b[j]))) {
            const int wa = weight(digit(at(a, i)) ? '\0' : at(a, i));
            const int wb = weight(digit(at(b, j)) ? '\0' : at(b, j));
            if (wa != wb) return wa < wb ? -1 : 1;
            if (i < a.size() && !digit(a[i])) ++i;
            if (j < b.size() && !digit(b[j])) ++j;
        }
        while (i < a.size() && a[i] == '0') ++i;
        while (j < b.size() && b[j] == '0') ++j;
        int first = 0;
        while (i < a.size() && digit(a[i]) && j < b.size() && digit(b[j])) {
            if (first == 0 && a[i] != b[j]) first = a[i] < b[j] ? -1 : 1;
            ++i;
            ++j;
        }
        if (i < a.size() && digit(a[i])) return 1;
        if (j < b.size() && digit(b[j])) return -1;
        if (first != 0) return first;
    }
    return 0;
}

/// Debian's order of two well-formed versions ([epoch:]upstream[-revision]):
/// negative when a is older.
inline int compareVersions(const std::string& a, const std::string& b) {
    struct Split {
        long epoch = 0;
        std::string upstream, revision;
    };
    auto split = [](const std::string& text) {
        Split s;
        std::string rest = text;
        const std::size_t colon = rest.find(':');
        if (colon != std::string::npos) {
            s.epoch = std::stol(rest.substr(0, colon));
            rest = rest.substr(colon + 1);
        }
        const std::size_t dash = rest.rfind('-');
        s.upstream = rest.substr(0, dash);
        if (dash != std::string::npos) s.revision = rest.substr(dash + 1);
        return s;
    };
    const Split x = split(a), y = split(b);
    if (x.epoch != y.epoch) return x.epoch < y.epoch ? -1 : 1;
    if (const int r = compareFragment(x.upstream, y.upstream)) return r;
    return compareFragment(x.revision, y.revision);
}

/// Whether version stands in the relation's range.
inline bool inRange(const std::string& version, const Relation& relation) {
    if (relation.op.empty()) return true;
    const int r = compareVersions(version, relation.version);
    if (relation.op == "<<") return r < 0;
    if (relation.op == "<=") return r <= 0;
    if (relation.op == "=") return r == 0;
    if (relation.op == ">=") return r >= 0;
    return r > 0;  // ">>"
}

/// Whether package meets relation, by its own name or a provide: a provide
/// without a version meets only a relation without one.
inline bool meets(const PackageModel& package, const Relation& relation) {
    if (package.name == relation.name && inRange(package.version, relation)) return true;
    for (const Relation& provide : package.provides) {
        if (provide.name != relation.name) continue;
        if (relation.op.empty()) return true;
        if (!provide.op.empty() && inRange(provide.version, relation)) return true;
    }
    return false;
}

/// A relation dpkg refuses: the package whose relation it is, and why.
struct Broken {
    const PackageModel* package = nullptr;  ///< null: nothing is broken
    std::string why;
};

/// The first relation dpkg would refuse in the installed set; none when it
/// accepts the set: every requirement met by a package of the set, no
/// package of the set named by another's conflict.
inline Broken firstBroken(const std::vector<const PackageModel*>& installed) {
    for (const PackageModel* package : installed) {
        for (const Alternatives& depends : package->depends) {
            bool met = false;
            for (const PackageModel* other : installed)
                for (const Relation& alternative : depends) met = met || meets(*other, alternative);
            if (!met)
                return Broken{package, package->name + " depends on " + depends.front().name + " " +
                                           depends.front().op + " " + depends.front().version +
                                           (depends.size() > 1 ? " | ..." : "")};
        }
        for (const Relation& conflict : package->conflicts) {
            for (const PackageModel* other : installed) {
                // A package never conflicts with itself.
                if (other->name != package->name && meets(*other, conflict))
                    return Broken{package, package->name + " conflicts with " + other->name};
            }
        }
    }
    return Broken();
}

}  // namespace debian_plan_check
