#pragma once

#include <string>
#include <unordered_set>

/// The tiers (release channels such as "stable" or "beta") of a release, as
/// its "tags" or "promoted_tags" attribute lists them.
///
/// Tier names are kept in their normal form: without surrounding blanks and
/// in small letters. Case folding is ASCII only, so a tier compares the same
/// whatever the process's locale (under a Turkish locale too, where "I" would
/// otherwise fold to a dotless i).
///
/// A set made with emptyMeansStable stands, while empty, for the one tier
/// "stable": the tier of a release that names none.
class TagSet {
  public:
    explicit TagSet(bool emptyMeansStable);

    /// Replaces the content by the comma-separated tiers of text. Every piece
    /// counts, empty ones too: "" gives the one empty tier, "a,,b" three.
    void assign(const std::string& text);

    /// Whether the normal form of tag is in the set (or is "stable", for an
    /// empty set that means stable).
    bool contains(const std::string& tag) const;

    /// The tiers joined with ","; "stable" for an empty set that means
    /// stable, "" for another empty set. The order is the set's own.
    std::string toString() const;

    bool empty() const { return tags.empty(); }
    bool emptyMeansStable() const { return emptyMeansStable_; }

    /// A tier name without leading and trailing white space, ASCII capitals
    /// turned into small letters; inner blanks stay.
    static std::string normalize(const std::string& tag);

    std::unordered_set<std::string> tags;

  private:
    bool emptyMeansStable_;
};
