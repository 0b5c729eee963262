#pragma once

#include <string>

#include "installer/downloads/DownloadSettings.h"
#include "installer/downloads/SelfUpgrade.h"

class Options;
struct Selections;

/// The few values of the run's settings that reading the catalogue takes.
/// The driver makes them from the options and the run's selections
/// (ofOptions) and hands them to the
/// catalogue; tests set the fields they need. The defaults are those of a run
/// without options.
struct CatalogueSettings {
    /// The run needs no extensions: the extension catalogue feed is not asked.
    bool skip_ext_catalog = true;
    /// The operator's feed address; empty: the build file's "ext_catalog" url.
    std::string ext_catalog_url;
    /// What a catalogue file that asks for another installer version leads
    /// to: an upgrade of the installer first, or a warning only.
    SelfUpgrade::Mode self_upgrade = SelfUpgrade::Mode::UPGRADE;
    /// How the extension catalogue feed is downloaded.
    DownloadSettings downloads;

    /// The values the options give: the extension settings of the run's mode
    /// and of the selections' action, "--disable-self-upgrade", and the run's
    /// downloads.
    static CatalogueSettings ofOptions(const Options& options, const Selections& selections,
                                       const DownloadSettings& downloads);
};
