#pragma once

#include <string>
#include <vector>

/// What the command line asks of the catalogue and component listings. The
/// driver fills it from its options when it builds a reporter; the defaults
/// are a plain listing of everything.
struct ReportSettings {
    /// The command is "upgrade" without a release: the products and releases
    /// listings end with the error that asks for one.
    bool upgrade_command = false;
    /// The products whose releases are listed; empty: every product.
    std::vector<std::string> selected_products;
    /// The run gives no tiers: no tier filter applies to which releases
    /// show their tiers.
    bool no_tier_filter = false;
    /// Only the components that an upgrade changes are listed.
    bool upgradable_only = false;
    /// Each component is listed with its settings.
    bool show_settings = false;
};
