#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "installer/settings/ParamManager.h"

/// Collects the answers that options.ini keeps and lays out the file.
///
/// Kept: settings with an accepted value whose behaviour is regular, other
/// than static texts and hidden settings, of a product whose id the reader
/// can read back (no white space, "[" or "]") and whose own id the reader's
/// grammar takes (letters, digits, "_" and "-").
class ParamManager::ParamFileSaver : public ParamManager::Visitor {
  public:
    /// (setting id, value) pairs of one product, in walk order.
    typedef std::vector<std::pair<std::string, std::string>> lines_t;
    /// Sections by product id, in byte order.
    typedef std::map<std::string, lines_t> sections_t;

    void visit(const ParamPtr& param) override;

    const sections_t& collected() const { return collected_; }

    /// The sections of the existing file (old) with this run's answers put
    /// in: a collected setting replaces its old value; the old values of
    /// settings named in `forget` (product, setting id) go; everything else
    /// of the old file stays. This run's settings come first in their
    /// section, in walk order.
    sections_t merge(const values_t& old,
                     const std::vector<std::pair<std::string, std::string>>& forget) const;

    /// The text of options.ini: per section in byte order "[id]", a line per
    /// setting as id="escaped value", then three empty lines. Sections
    /// without lines are left out.
    static std::string format(const sections_t& sections);

  private:
    sections_t collected_;
};
