#pragma once

#include <string>
#include <vector>

class BuildManager;
class ComponentManager;
class Package;
class Repository;

/// The problem report that goes to the maker when a run fails and the
/// operator allowed customer feedback (CustomerFeedback.h).
///
/// The failure text is collected while the run works (ReportErrorStream);
/// the facts of the run are stored here by the drivers. send() builds one
/// XML document from both and hands it, on standard input, to the sender
/// program, which runs detached and delivers it; the installer never waits
/// for it. Every send attempt, allowed or not, empties the collected text.
///
/// The document passes through the secret redaction as a whole: the launch
/// line and the source address may hold a password the buffer never saw.
///
/// Process-wide, unguarded: the drivers make sure that two threads never
/// send at the same time.
class ReportError {
  public:
    /// One report, filled by the caller of send().
    struct Details {
        /// 0 error, anything else a warning.
        int severity = 0;
        /// "installer" for failures of a run, "precheck" for examinations.
        std::string component;
        /// 0 the operator continued, 1 stopped, 2 not asked (left out).
        int user_continued = 2;
        /// 0 install, 1 upgrade, 2 remove, 3 nothing about packages (left out).
        int package_mode = 3;
        std::string package_old_version;
        std::string package_new_version;
        std::string summary;
    };

    static void set_installer_version(const std::string& version, const std::string& revision);
    static void set_source_url(const std::string& url);
    /// Stores what the release and component reporters print for the run's
    /// changes, in the current output form.
    static void set_install_info(BuildManager* catalogue, ComponentManager* components);
    /// Stores what the packages reporter prints for the resolved packages.
    static void set_packages_info(const std::vector<Package*>& packages, Repository* repository);
    /// Stores version for the sender's --version when both product and the
    /// stored feedback product are "vexon".
    static void set_product_version(const std::string& product, const std::string& version);

    /// This process's arguments, each followed by one blank.
    static std::string get_launch_string();

    /// Puts the sender program in place (once per process) and answers its
    /// path. The program is copied from beside the running installer into a
    /// temporary file of the target folder and renamed over the target, so
    /// that a sender that runs meanwhile keeps its image. Throws `error`.
    static std::string get_sender_path();
    /// get_sender_path(), any failure only logged.
    static void install_sender();

    /// Builds the report from the collected text and hands it to the sender
    /// when reports are allowed and there is text; nothing escapes. The
    /// collected text is empty afterwards in every case.
    static void send(const Details& details);

    /// The compact document for details and the collected text report.
    static std::string build_document(const Details& details, const std::string& report);
    /// "<sender> install", with " --version <product version>" when one is set.
    static std::string sender_command();

    /// Where the sender is installed ("/usr/local/zdm/admin/bin/send-error-report")
    /// and where its image comes from (beside the running program); tests
    /// set their own. Setting either forgets that the sender was installed.
    static void set_sender_locations(const std::string& installed, const std::string& image);
    /// The update ticket file ("/usr/local/zdm/var/update_ticket").
    static void set_update_ticket_path(const std::string& path);
};
