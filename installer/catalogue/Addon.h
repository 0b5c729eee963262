#pragma once

#include <string>
#include <vector>

#include "common/packages/Version.h"
#include "installer/catalogue/BuildList.h"

class Release;

/// One release of an add-on: builds that the build loader merges into a
/// release of another product when the add-on declares itself compatible
/// with it. Held through boost::shared_ptr. Its builds have no release
/// until the build loader attaches the add-on to one.
class Addon {
  public:
    /// One compatibility range: releases of product prod_id from `from` to
    /// `to`, both ends included.
    struct Compatible {
        Compatible(const std::string& prod_id, const std::string& from, const std::string& to)
            : prod_id(prod_id), from(from), to(to) {}
        std::string prod_id;
        Version from;
        Version to;
    };

    Addon(const std::string& id, const std::string& name, const std::string& version, bool lazy)
        : id(id), name(name), version(version), lazy(lazy) {}

    /// Appends a range. A bound that is no valid version throws the `error`
    /// of Version with the line "Wrong addon's compat info: <prod_id>  from
    /// <from> to <to>" added before it; nothing is appended then.
    void addCompatible(const std::string& prod_id, const std::string& from, const std::string& to);
    bool hasCompatible() const { return !compatible.empty(); }

    /// Whether the add-on may be merged into release: the first range of the
    /// release's product that holds its version decides. An add-on without
    /// ranges is an internal error (the reader never makes one).
    bool applicableTo(const Release& release) const;

    std::string id;
    std::string name;
    /// Version text; add-ons are ordered by it as a Version.
    std::string version;
    /// The vendors list names the add-on's file as lazy_addon.
    bool lazy;
    BuildList builds;
    std::vector<Compatible> compatible;
};
