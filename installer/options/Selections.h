#pragma once

#include <map>
#include <string>
#include <vector>

/// What a run selects: the action of a non-interactive run, the releases
/// asked for, what to change of each product, the tiers and release ids that
/// crop the catalogue's releases, the per-product setting values, and the
/// selector words by kind.
///
/// The options object holds those given (Options::given): the legacy
/// grammar, the rc file and options.ini give them with the other options. A
/// command's selector words can only be told apart against the catalogue,
/// so the command line's driver makes the run's selections then
/// (Selectors::interpret in installer/driver), as a value of its own that
/// leaves the options as they were read, and hands that value to the steps
/// that need it: the run's context (release selection, settings), the
/// listings, the change, and the failure handler that picks its text from
/// the action. The wizards run with the selections their options were given.
struct Selections {
    /// What a non-interactive run does.
    enum action_t {
        ACTION_NONE = 0,
        ACTION_CHECK_UPDATES = 1,
        ACTION_LIST_ALL_RELEASES = 2,
        ACTION_OS_LIST = 3,
        ACTION_RELEASES = 4,
        ACTION_PRODUCTS = 5,
        ACTION_INSTALLATION_TYPES = 6,
        ACTION_COMPONENTS = 7,
        ACTION_UPGRADABLE_COMPONENTS = 8,
        ACTION_PACKAGES = 9,  ///< the packages a change would touch (dry run)
        ACTION_CHANGE = 10,   ///< install, upgrade or remove
        ACTION_FEEDBACK_ON = 11,
        ACTION_FEEDBACK_OFF = 12,
        ACTION_FEEDBACK_PRODUCT = 13,
        ACTION_FEEDBACK_GROUP = 14,
        ACTION_SOURCES = 15,
    };

    enum release_kind_t {
        RELEASE_LATEST = 0,   ///< the latest release of the product
        RELEASE_CURRENT = 1,  ///< the release installed now
        RELEASE_ID = 2,       ///< the release with the given id
    };

    /// Which components of a product to change.
    enum selection_kind_t {
        SELECT_NONE = 0,        ///< nothing chosen (the driver refuses it)
        SELECT_ALL = 1,         ///< install everything
        SELECT_REMOVE_ALL = 2,  ///< remove everything
        SELECT_UPGRADE = 3,     ///< upgrade the installed components, plus the classes
        SELECT_PRESET = 4,      ///< install `installationType`, plus and minus the lists
        SELECT_LISTED = 5,      ///< install `installComponents`, remove `removeComponents`
    };

    /// One release asked for.
    struct ReleaseSelection {
        ReleaseSelection() = default;
        /// The latest or the current release of a product.
        ReleaseSelection(const std::string& product_id, release_kind_t kind);
        /// The release with an id (kind RELEASE_ID); an empty id is an
        /// internal error.
        ReleaseSelection(const std::string& product_id, const std::string& release_id);

        std::string productId;
        release_kind_t kind = RELEASE_LATEST;
        std::string releaseId;  ///< empty unless the kind is RELEASE_ID
    };

    /// What to change of one product; made by the first operation that names it.
    struct ProductSelection {
        selection_kind_t kind = SELECT_NONE;
        std::vector<std::string> installComponents;
        std::vector<std::string> removeComponents;
        std::vector<std::string> componentClasses;  ///< such as "aspect=panel"
        std::string installationType;               ///< preset or installation type name
    };

    /// Setting values by product id, then setting id.
    typedef std::map<std::string, std::map<std::string, std::string>> settings_t;

    settings_t settings;  ///< options.ini, set-option, the install command's options
    action_t action = ACTION_NONE;
    std::vector<ReleaseSelection> releaseSelections;  ///< in the order given
    std::map<std::string, ProductSelection> productSelections;
    std::vector<std::string> tiers;  ///< "stable", "release", "current"
    bool tiersAreDefault = true;     ///< false once any source sets the tiers
    /// The tiers were chosen on the command line (an option or a selector
    /// word), not only by the rc file: the commands that refuse tiers, and
    /// those that read tiers as a request, look at this one.
    bool tiersFromCommandLine = false;
    std::vector<std::string> releaseIds;
    bool allVersions = false;  ///< no tier filter
    /// The selector words by kind: the product, release id and version named
    /// (empty: none); a version becomes its release id.
    std::string productSelector;
    std::string releaseIdSelector;
    std::string versionSelector;
};
