/*
 * Fills the caller's message table with the English wording of failures, warnings and rejected
 * setting values, by plain assignments that do not depend on one another's order. A caller is tied
 * to an entry by the spelling of its key and by the number and order of its "%s" marks, and
 * neither is checked when the program is compiled. Some texts are whole sentences, while others
 * are fragments to be joined, so their outer blanks, colons and line breaks matter as much as
 * their words. The Greek function adds nothing to its table, so new keys and changed wording
 * belong here.
 */
#include "messages/MessageSets.h"

// English error messages: the texts of failures and of rejected setting
// values. "%s" takes the caller's arguments in order; a text that ends in a
// blank, a colon or a line break is completed by its caller.
void fill_error_messages_en_US(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "You did not specify component name in a component's description.";
    messages["err_no_debpartver"] =
        "An internal error occurred in DebVersion, line <line number>";

    // External commands
    messages["err_exec_cmd"] = " Full command was: %s";
    // Creating the pipes, forking and calling exec are successive steps of starting a child
    // process, and each has its own text so that a report shows which step failed. None of the
    // three has a mark, so an argument would have no place in them.
    messages["err_exec_pipefail"] =
        "Could not create pipes for internal communication between processes.";
    messages["err_exec_forkfail"] =
        "Failed to execute an external command: fork() operation failed.";
    messages["err_exec_execfail"] =
        "Failed to execute an external command: exec() operation failed.";
    // A child ended by a signal has no exit status of its own, so this case cannot share
    // err_exec_non_zero, which needs one.
    messages["err_exec_signal"] =
        "The executed process was terminated because of unhandled signal received from the system.";
    messages["err_exec_cmd_not_found"] =
        "Failed to execute the external command '%s': command not found.";
    // The status is a number, but its mark is "%s", so it has to arrive as text. With "rpm" and
    // "1" the message reads: The external command 'rpm' exited with non-zero status 1.
    messages["err_exec_non_zero"] = "The external command '%s' exited with non-zero status %s.";
    // Needed besides the status texts because a utility can exit with status zero and still print
    // nothing.
    messages["err_empty_output"] = "No data received from the %s utility.";

    // Single-instance lock
    messages["err_lock_get"] = "Failed to lock the file <file name> due to system error.";
    // Means that another copy holds the lock. The texts about failing to lock a file mean that the
    // locking itself went wrong, so the two cases must not share a key: the first is cured by
    // waiting, the other is not.
    messages["err_lock_locked"] = "Vexon Installer is already running.";
    // The file comes first, then the system's reason. err_lock_failed takes the same pair in the
    // same order, but err_lock_shutdown takes the file alone, so exchanging these keys changes how
    // many arguments are needed.
    messages["err_lock_file"] = "Failed to lock the file %s due to system error: %s";
    messages["err_lock_shutdown"] = "Unable to unlock the file %s";
    messages["err_bad_semnum"] =
        "An error occurred during attempt to lock a file. Error in Lock, line ..";
    messages["err_lock_failed"] = "Unable to lock the file %s: %s";
    messages["err_unlock_failed"] = "Unable to unlock the file %s: %s";
    messages["err_lock_test"] = "Unable to check whether the file %s is locked: %s";

    // Numbers
    messages["err_non_digit"] = "Invalid number format.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "There is an error in Vexon Installer's configuration file.";
    messages["err_basepkg_noread"] =
        "Internal error: the readInfo() method is not supported by the Package class";
    messages["err_cache_pkgvers"] = "Version number is missing from the package description.";
    // By this wording an entry is one character, a colon and then the rest: "N:name" fits, while
    // "Nname" has a letter in second place and does not.
    messages["err_cache_semicolon"] =
        "Malformed entry in the package description: the second character is not a colon.";
    // Adjacent literals are joined with nothing between them, so the line break comes only from
    // the "\n" that closes the first one.
    messages["err_cache_shortline"] =
        "Malformed package description:\n"
        "one of the lines is too short to be a description.";
    messages["err_cache_multitag"] = "Duplicate entries in package description.";
    messages["err_cache_descend"] = "Malformed package description.";
    messages["err_cache_unexpend"] = "The file is incomplete";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Unable to download the MD5 sum for the new Vexon Installer binary.";
    // The blank after "you" closes a seam between two literals; without it the text would read
    // "youselected". Where a sentence is split over source lines, one of the pieces has to carry
    // the blank.
    messages["err_selfupg_avail_ver_too_low"] =
        "The version %s that was downloaded is not suitable for installation of the product you "
        "selected.";
    messages["err_unable_to_satisfy_version"] =
        "The required version '%s' was not found on the server.\n"
        "This could happen because of configuration error at the installation source.";
    // There is no mark here: the reason is appended after the colon, and the last blank keeps the
    // two apart.
    messages["err_self_upgrade_failed"] =
        "Unable to obtain the required version of Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Unable to install the selected components because of package dependency problems.";
    // Has the same wording as err_deps_nochance under a second key. Change both together if they
    // are to go on reading alike.
    messages["err_bad_deps"] =
        "Unable to install the selected components because of package dependency problems.";
    // The argument is the package that stands in the way and must go, not the one being installed.
    messages["err_deps_badpkg"] =
        "Unable to proceed with the installation until the package %s is removed from the system.";
    messages["err_deps_resolve_build"] = "Unable to install the \"%s\" package.";
    // The first argument is the dependency, the second the package that needs it: "libfoo" and
    // "bar" say that "libfoo", required by "bar", could not be resolved. The blank that opens the
    // second literal follows a line break, so the second line is shown indented by one place.
    messages["err_deps_install_build"] =
        "The dependency for \"%s\" required\n"
        " by the \"%s\" package could not be resolved.";
    messages["err_deps_conflict"] =
        "Installation or removal requests for the following components conflict with each other: ";
    // Two blanks matter here: the one after "the" joins the halves of the sentence, and the last
    // one separates the colon from the component list that is appended.
    messages["err_deps_deny_implicit_remove"] =
        "To remove some of the requested components, you also need to explicitly remove the "
        "following components: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Unable to compile the regular expression '%s': %s";
    messages["err_bad_match_arg"] =
        "Internal installer error: the NULL argument is specified instead of text string "
        "(Regexp:match(), line 31).";
    messages["err_regexp_nomem"] =
        "During the search using a regular expression, the system ran out of memory.";
    // Differs from err_bad_subexpr2 only in the function it names, getNumSubexpr here and matchSub
    // there; the stated requirement is the same.
    messages["err_bad_subexpr"] =
        "Failed to call the function getNumSubexpr: This function accepts only regular "
        "expressions containing subexpressions.";
    messages["err_bad_subexpr2"] =
        "Failed to call the function matchSub: This function accepts only regular expressions "
        "containing subexpressions.";
    // Says that the value was left unchecked because matching was given up. param_value_no_match
    // is for a value that was checked and refused, so the two must not be exchanged.
    messages["err_regexp_too_complex"] =
        "The value could not be checked: the regular expression needs too many steps for it.";
    // Reports the same condition as err_regexp_nomem with a different opening, so the wording
    // shown tells which of the two keys was used.
    messages["err_regexp_nomem2"] =
        "When running a search using a regular expression, the system ran out of memory.";
    messages["err_bad_submatch"] =
        "Failed to call the getMatch function: This function accepts only regular expressions "
        "that support submatches.";
    messages["err_badmatch"] =
        "Failed to call the getMatch function: This function does not support subexpressions. "
        "Subexpressions require using the matchSub function.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Failed to initialize the RPM library.";
    // The first line is shared with err_rpm_info_brief and err_msi_info_brief; only the second
    // line tells which package system was being asked.
    messages["err_deb_info_brief"] =
        "Unable to retrieve the information about the packages installed in the system:\n"
        "Failed to read output from the dpkg-query utility.";
    messages["err_deb_info_apt_cache"] =
        "Failed to retrieve the information about the %s package from the apt repository.";
    messages["err_rpm_info_brief"] =
        "Unable to retrieve the information about the packages installed in the system:\n"
        "Failed to read output from the rpm utility.";
    // Ends in a colon with no blank or line break after it, so whatever is appended must bring its
    // own separator. The two texts that follow carry their second line themselves.
    messages["err_rpm_info_full"] =
        "Unable to retrieve the detailed information about the packages installed in the system:";
    // This one is for opening the output of the utility, and err_rpm_info_full_read_done is for
    // reading it afterwards. The keys look alike, but they stand for different steps.
    messages["err_rpm_info_full_read"] =
        "Unable to retrieve the detailed information about the packages installed in the system:\n"
        "Failed to open output of the rpm utility.";
    messages["err_rpm_info_full_read_done"] =
        "Unable to retrieve the detailed information about the packages installed in the system:\n"
        "Failed to read output from the rpm utility.";
    messages["err_msi_info_brief"] =
        "Unable to retrieve the information about the packages installed in the system:\n"
        "Failed to retrieve list of installed products.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "There is a syntax error in the line '%s':\n"
        "you should separate the values with white spaces.";
    messages["err_empty_version"] = "Version is not specified. Error in Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Syntax error in file %s:\n"
        "%s";
    messages["err_inf3_root"] = "An XML root element was not found in the file %s";
    messages["err_inf3_nonprod"] =
        "Syntax error in file %s:\n"
        "the root element is incorrectly named.";
    // The attribute name is part of the text and not an argument, so renaming the attribute in the
    // catalogue format means changing this wording too. The same holds for the release and build
    // attributes below.
    messages["err_inf3_noid"] =
        "The 'id' attribute of the root element was not found in the file %s";
    messages["err_prod_keypkg"] = "The list of product's key packages was not found in the file %s";
    messages["err_inf3_norel"] = "There is no list of product release versions in the file %s";
    messages["err_inf3_relid"] =
        "The 'id' release version attribute was not found in file %s, at %s";
    messages["err_inf3_relname"] =
        "The 'name' release version attribute was not found in file %s, at %s";
    messages["err_inf3_relver"] =
        "The 'version' release version attribute was not found in file %s, at %s";
    messages["err_inf3_upgalw"] =
        "The 'upgrade_allowed_from' release version attribute was not found in file %s, at %s";
    messages["err_inf3_vndr"] = "The 'os_vendor' build attribute was not found in file %s, at %s";
    messages["err_inf3_osname"] = "The 'os_name' build attribute was not found in file %s, at %s";
    messages["err_inf3_osver"] = "The 'os_version' build attribute was not found in file %s, at %s";
    messages["err_inf3_osarch"] = "The 'os_arch' build attribute was not found in file %s at %s";
    messages["err_inf3_bcfg"] = "The 'config' build attribute was not found in file %s, at %s";
    // The general form: the attribute name is the argument, and neither file nor place is given,
    // so the caller has to supply them separately if the user needs them.
    messages["err_missing_attr"] = "The attribute %s was not found.";
    // For an attribute that is present but empty. An absent one is reported by err_inf3_bcfg,
    // which also names the file and the place.
    messages["err_inf_fname"] = "The 'config' build attribute is empty.";
    // Takes the same two arguments as err_inf3_parse: the file, then the details, which go on a
    // line of their own.
    messages["err_config_parse"] =
        "Syntax error in file %s:\n"
        "%s";
    messages["err_binf3_build"] = "The root element is named incorrectly in the file %s";
    messages["err_binf3_comps"] = "The list of product components was not found in the file %s";
    // The mark takes a component here, whereas the two texts above take a file.
    messages["err_binf3_compkey"] = "The list of key packages of the component %s is empty.";

    // Components and builds
    messages["err_comp_instalr"] = "The component %s is already installed.";
    messages["err_comp_uninstall_not_supported"] = "The component %s cannot be removed.";
    messages["err_comp_notavail"] = "The component %s is not available.";
    messages["err_comp_required"] =
        "Unable to exclude the component %s:\n"
        "it is required component.";
    // The counterpart of err_comp_required: that one refuses to leave a component out, this one
    // refuses to remove it. Both give the same reason in the second line.
    messages["err_comprem_required"] =
        "Unable to remove the component %s:\n"
        "it is required component.";
    // Both files are named because the finding is a mismatch between them, and neither can be
    // singled out as the wrong one.
    messages["err_misheaders"] =
        "The Vexon Installer's configuration files %s and %s contain lists of packages that do "
        "not match.";
    messages["err_mispkg"] =
        "The package %s could not be found in any of the package repositories, therefore, it "
        "cannot be installed.";
    // The sentence reads the same either way round, so the order of the two products does not
    // matter.
    messages["err_incompatible_products"] =
        "The products '%s' and '%s' cannot be installed on the same server.";

    // Downloads and package sources
    messages["err_curl_init"] = "Failed to initialize the 'curl' library.";
    messages["err_curl_setup"] = "Failed to set up the 'curl' library.";
    messages["err_pkg_dwnld"] =
        "Failed to download the file %s:\n"
        "%s";
    messages["err_misfile"] = "The file %s was not found.";
    // The arguments are the file, the checksum from the configuration file and the checksum that
    // was calculated. Exchanging the last two would still give a well-formed sentence, but one
    // that blames the wrong value.
    messages["err_mk5check"] =
        "The MD5 checksum of the %s file does not match the value specified in the configuration "
        "file. Expected: %s, actual: %s.";
    // The first argument is the refused name, the second the folder it must stay in. A name such
    // as "../x", taken relative to the folder, leads out of it. The text states both rules without
    // saying which of them was broken.
    messages["err_unsafe_file_name"] =
        "The package source gave the file name %s, which is not allowed: files of the source must "
        "lie inside the folder %s and their names must not hold control characters.";
    messages["err_no_apt"] = "The 'apt' utility was not found in the system.";

    // Installation
    messages["err_downgrade"] =
        "You have a newer version of the %s package installed on your system.\n"
        "The installation will not continue.";
    messages["err_unkn_pkgtype"] = "Internal error in Installer, line 251: unknown package type.";
    // This text and the next two cover the preparation of a transaction: creating the pipe,
    // forking, and making the pipe non-blocking. Their mark takes the system's reason.
    // err_rpmtrans_read and err_rpmtrans_sig speak of a transaction already under way and take no
    // argument.
    messages["err_rpmtrans_pipe"] =
        "Unable to execute an RPM transaction.\n"
        "Failed to create a pipe: %s";
    messages["err_rpmtrans_fork"] =
        "Unable to execute an RPM transaction.\n"
        "Failed to perform a fork operation: %s";
    messages["err_rpmtrans_noblock"] =
        "Unable to execute an RPM transaction.\n"
        "Failed to switch a pipe to the non-blocking mode:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "An error occurred during execution of an RPM transaction:\n"
        "failed to read from a pipe.";
    messages["err_rpmtrans_sig"] =
        "An error occurred during execution of an RPM transaction:\n"
        "an unhandled signal was received from the system.";
    messages["err_undef_wmode"] = "Internal error in main, line 348: unknown operation mode.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Run Vexon Installer with the --show-releases option or the 'list' command to get the "
        "list of products and their latest releases available for installation. Use the "
        "--show-all-releases option or the 'list-all' command to get the list of all products and "
        "their releases from the installation source.";
    // Says only what was not found; how to look up valid IDs is kept apart in
    // err_no_prod_rel_id_advice.
    messages["err_no_product_id"] = "There is no product with ID '%s' at the installation source.";
    // The release comes first and the product second. With "r2" and "shop" the message is about
    // release 'r2' of product 'shop'; the other order would still read well and mislead.
    messages["err_no_release_id"] =
        "There is no release with ID '%s' of product '%s' at the installation source.";
    // Tells the user to move to the next available version, so it fits only when the source has
    // one to offer. err_installed_release_not_offered is for a source that has neither the
    // installed release nor one that can update it.
    messages["err_rel_nocurrent"] =
        "The currently installed version of the product with ID '%s' is no longer available from "
        "the installation source.\n"
        "Please upgrade to the next available product version to receive software updates.";
    // For a product that is not installed at all. The similar key err_rel_nocurrent is for an
    // installed version that the source no longer holds.
    messages["err_prod_nocurrent"] = "The product '%s' is not installed yet.";
    messages["err_installed_release_not_offered"] =
        "Release %s of the product '%s' is installed, but this installation source offers "
        "neither it nor a release that can update it.";

    // Runs and options
    messages["err_no_command"] =
        "No command option was specified.\n"
        "For the list of command options, run the Vexon Installer utility with the --help-options "
        "option.";
    // The blank after the full stop lets another sentence follow directly.
    messages["err_stopped_by_user"] = "The installation was stopped by a user's request. ";
    // The lack of space is given as a probable cause only. The closing line break makes anything
    // appended start on a new line.
    messages["err_no_space2"] =
        "File could not be downloaded, probably due to insufficient amount of free disk space.\n";
    messages["err_rcfile_open"] = "Unable to read the installer's configuration file %s.";
    messages["err_unkn_option"] =
        "An unknown option was specified. Run Vexon Installer with the --help-options option to "
        "see options available in the option-based interface you are using.";
    // The stray arguments are appended after the last line break and have no mark, so their number
    // is not limited by the text.
    messages["err_unkn_arg"] =
        "Command line parse error: There must be no more arguments after the options.\n"
        "The following arguments were found after the last option:\n";
    // The two options are shown exactly as passed, so they need their leading dashes.
    // err_opt_conflict writes the "--" itself and takes bare names.
    messages["err_cmd_override"] =
        "A wrong combination of options was specified.\n"
        "The options %s and %s cannot be used together.\n"
        "Refer to the installer's help page for details (run Vexon Installer with the "
        "--help-options option).";
    // The value comes first and the parameter second, the opposite of err_param_invalid, which
    // names the setting before the value.
    messages["err_bool_val"] =
        "The wrong value '%s' was specified for the parameter '%s'.\n"
        "You can use only 'yes' or 'no' values with this parameter.";
    // Stops at the colon without a blank. The err_rc_line, err_rc_eqsign and err_rc_value texts
    // open with a quoted string and bring no separator, so a caller that joins them has to add
    // one.
    messages["err_rc_syntax"] = "Syntax error in Vexon Installer's configuration file:";
    // The "WARNING:" prefix is part of the text, here and in err_rc_ignored, so a caller that adds
    // its own prefix would show it twice.
    messages["err_rc_param"] =
        "WARNING: Unknown parameter in Vexon Installer's configuration file: ";
    messages["err_rc_ignored"] =
        "WARNING: Ignored deprecated parameter in Vexon Installer's configuration file: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "All lines should be in the format 'parameter_name=parameter_value'.";
    // Fits a line such as "abc", which has no equal sign. err_rc_value fits "abc=", where the sign
    // is there but nothing follows it.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "The equal sign (=) is missing.\n"
        "All lines should be in the format 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - parameter value is missing.\n"
        "All lines should be in the format 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "The options --enable-xml-output and --show-os-list cannot be used at once.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Unable to calculate the MD5 checksum for the file %s.";
    // This text, err_pkgread_rpmts and err_pkg_instadd share their opening and name successive
    // steps: opening the file, reading its header, adding the package to the transaction. The
    // ending shows how far the package got.
    messages["err_pkgopen"] =
        "Unable to install the package %s because opening package file failed.";
    messages["err_pkgread_rpmts"] =
        "Unable to install the package %s because reading the package header failed.";
    messages["err_pkg_instadd"] =
        "Unable to install the package %s because adding the package to RPM transaction failed.";
    messages["err_rpmtrans_check"] =
        "Failed to install packages:\n"
        "Vexon Installer could not resolve package dependencies.";
    messages["err_pkgread"] = "Failed to read the %s package file.";
    messages["err_syscache_open"] = "Failed to open the file %s.";
    messages["err_syscache_read"] = "Failed to read a description of packages from the file %s.";
    messages["err_no_cm"] =
        "Internal error in SourceSysStd, line 36: ComponentManager object is missing.";

    // Console
    messages["err_user_lost"] = "You have just finished your session by pressing Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Failed to create the directory %s: %s";
    messages["err_empty_comp"] = "There are no packages in the %s component.";
    messages["err_rmfile2"] = "Unable to delete the file %s: %s";
    messages["err_copy1"] = "Unable to copy the file %s because there is no such a file.";
    messages["err_copy2"] =
        "Cannot copy the file %s because there is a directory %s, but not the file.";
    // The source comes first, then the destination.
    messages["err_copy3"] =
        "Unable to copy the file %s to %s because the file with such name already exists.";
    messages["err_opendir"] = "Failed to open the directory %s: %s.";
    // In this key and the three after it, 1 stands for opening and 2 for reading or writing. The
    // texts end with their own full stop, so a reason that already has one would show two.
    messages["err_fileread1"] = "Failed to open the file %s: %s.";
    messages["err_filewrite1"] = "Failed to open the file %s for writing: %s.";
    messages["err_fileread2"] = "Failed to read the file %s: %s.";
    messages["err_filewrite2"] = "Failed to write to the file %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Internal error: incompatible system configurator type.";
    messages["err_yum_no_repos"] =
        "There are no enabled Yum repositories. Installation is not possible.";
    messages["err_installation_stopped_apt_error"] =
        "The 'apt' utility failed to install the required packages.";
    messages["err_noquote_closed"] = "A closing quotation mark was not found.";
    messages["err_sysconf_init"] = "Internal error: improper sequence of called functions.";
    // Takes the directory alone; err_mkdir is the one with a mark for the system's reason.
    messages["err_download_mkdir"] = "Unable to create the directory %s.";
    // The check itself failed, so it is unknown whether another copy is running. err_lock_locked
    // is for a copy that was found.
    messages["err_chk_exclusive"] = "Failed to check whether Vexon Installer is already running.";
    messages["err_component_not_resolved"] =
        "An internal error occurred in Vexon Installer, Component, line 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Unable to create the file %s";
    // The line breaks are set by hand to keep the warning narrow, so changed wording needs its
    // breaks moved as well. There is no mark: installer_file_name and the certificate path are
    // printed as they stand.
    messages["err_ssl_strong_recomended"] =
        "Warning: We recommend that you connect to the Web-based installation\n"
        "wizard over a secure connection so as to prevent your administrative\n"
        "password from being intercepted by a third party. To do this, issue\n"
        "the command installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, where /root/my_server_cert.pem is the path\n"
        "to the SSL certificate file that you will use for securing connections\n"
        "to Vexon. This should be either a valid SSL certificate\n"
        "purchased from a certificate authority, or a self-signed SSL certificate.\n"
        "If you understand the security risks and do not want to use a secure\n"
        "connection, issue the command installer_file_name --web-interface --without-ssl.\n";
    messages["err_param_invalid"] =
        "Unable to apply the setting '%s' because of incorrect value ('%s')";
    // The param_ texts say what is wrong with a value but do not name the setting.
    // err_param_invalid has marks for the setting and the value.
    messages["param_path_not_valid"] = "The specified path is not valid.";
    // Concerns the form of the path, not its existence: "var/www" is not full, "/var/www" is.
    messages["param_path_not_full"] = "The specified path is not full. Please specify a full path.";
    messages["param_path_not_directory"] = "The specified path is not a directory.";
    messages["param_path_contains_invalid_characters"] =
        "The specified path contains unsupported characters. Only Latin alphabet characters are "
        "supported.";
    messages["param_path_not_exists"] = "The specified path does not exist.";
    // The limit itself is allowed: with "8", a password of 8 characters is long enough and one of
    // 7 is not. The upper limit in param_password_too_long is inclusive too.
    messages["param_password_too_short"] =
        "The specified password is too short. The password should be at least %s characters long.";
    messages["param_password_too_long"] =
        "The specified password is too long. The password should be no longer than %s characters.";
    messages["param_password_contains_invalid_characters"] =
        "The specified password contains unsupported symbols.";
    messages["param_password_validation_failed"] =
        "The specified password could not be validated for an unknown reason.";
    // A single mark takes the whole list, so the allowed values must be joined beforehand: "a, b,
    // c" gives "The value must be one of: a, b, c."
    messages["param_value_not_in_list"] = "The value must be one of: %s.";
    // Stricter than param_value_not_number: 4.5 is a number but not a whole one.
    messages["param_value_not_integer"] = "The value must be a whole number.";
    messages["param_value_not_number"] = "The value must be a number.";
    // Compares the value itself, whereas param_value_too_short counts its characters. With a limit
    // of 3, the value 12 is large enough but, at two characters, too short.
    messages["param_value_too_small"] = "The value must be at least %s.";
    messages["param_value_too_large"] = "The value must be at most %s.";
    messages["param_value_too_short"] = "The value must be at least %s characters long.";
    messages["param_value_too_long"] = "The value must be no longer than %s characters.";
    messages["param_value_no_match"] = "The value does not match the pattern %s.";
    messages["param_value_not_url"] = "The value must be a URL, for example %s.";
    messages["param_value_not_email"] = "The value must be an e-mail address, for example %s.";
    // The rule of two parts sets this apart from a host name: "localhost" has one part and does
    // not meet it, while "shop.example" does.
    messages["param_value_not_domain"] =
        "The value must be a domain name of at least two parts separated by dots, each made of "
        "Latin letters, digits and hyphens, for example %s.";
    // The first mark takes a sample host name and the second a sample IPv4 address, following the
    // order of the sentence.
    messages["param_value_not_hostname"] =
        "The value must be a host name or an IPv4 address, for example %s or %s.";
    // Points at the product catalogue, not at what the user entered, because no verdict on the
    // value was reached.
    messages["param_value_check_failed"] =
        "The value could not be checked because the setting is declared wrongly in the product "
        "catalogue.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "An error occurred during performing of installation PREP actions (see log for details). "
        "Installation was rolled back.";
    // Unlike err_prep_actions_failed, this does not say that the installation was rolled back, so
    // the two must not be exchanged.
    messages["err_post_actions_failed"] =
        "An error occurred during performing of installation POST actions (see log for details).";
    messages["err_examine_launch_failed"] = "Failed to launch the checking script '%s'.";
    // Opens with a line break so that it starts on a new line after whatever was printed before
    // it.
    messages["err_examine_stopped"] =
        "\n"
        " Resolve all found issues and run Vexon Installer again.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom isn't allowed in non interactive mode. To perform custom "
        "installation use --install-component option.";
    messages["err_not_root"] = "Vexon Installer should be executed with root privileges.";
    // By this wording 0 is refused along with negative numbers and fractions. The option is shown
    // as passed, so its dashes must be included.
    messages["err_retry_arg"] =
        "Incorrect argument for the option %s: it must be a positive integer.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "Failed to parse Extensions Catalog feed: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Failed to parse Extensions Catalog feed item: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Failed to collect Extensions Catalog packages: %s.";
    // Takes the extension, its package and the reason, which goes on a line of its own.
    // err_ext_package_remove takes the same three in the same order.
    messages["err_ext_package_install"] =
        "Failed to install the extension '%s' (package: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Failed to uninstall the extension '%s' (package: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "The following product component(s) were not found: %s. ";
    // The product comes first, then the components joined into one string. The last blank leaves
    // room for err_comps_not_found_use_list, which holds only the advice.
    messages["err_comps_not_found_in_prod"] =
        "The following component(s) were not found in the product '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Use the 'list' command to check the names of available components.";
    // Four arguments are needed, though only three things are named: the wanted component, the
    // group, the installed alternative, and that alternative again. With "a", "g", "b" and "b" the
    // message ends in "the installed alternative b cannot be switched to it. Remove b first."
    messages["err_comp_switch_not_allowed"] =
        "The component %s cannot be installed: it is an alternative in the group %s, and the "
        "installed alternative %s cannot be switched to it. Remove %s first.";
    // States the problem and ends in a blank, so that err_cmd_upgrade_no_product or
    // err_cmd_upgrade_no_release can follow with the matching advice.
    messages["err_cmd_upgrade_no_smth"] =
        "The 'upgrade' command requires the release to be explicitly specified. ";
    messages["err_cmd_upgrade_no_product"] =
        "Start by adding to the command line the ID of the product you wish to upgrade to from "
        "the table above or from the 'list' command output.";
    messages["err_cmd_upgrade_no_release"] =
        "Make sure that either both product ID and release version, or release ID are present on "
        "the command line. Consult the table above or the output of the 'list' command for "
        "possible values.";
    // The dashes are written here, so the names are passed without them: "quiet", not "--quiet",
    // which would be shown with four dashes. err_opt_requires follows the same rule.
    messages["err_opt_conflict"] = "Options '--%s' and '--%s' cannot be specified together";
    // The option that was given comes first, the one it needs second.
    messages["err_opt_requires"] = "The option '--%s' requires the option '--%s' to be specified";
    messages["err_opt_list_requires_exact_release"] =
        "Options --presets, --components, and --options require exact release to be specified "
        "either as release ID or product ID and version";
    messages["err_opt_version_requires_prod_id"] =
        "A product ID must be specified along with the version '%s' to specify a release";
    // The version comes first and the product second.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Cannot find the release with version '%s' in the product '%s'";
    messages["err_opt_no_rel_id"] = "Cannot find the release with ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Only the product ID selector is allowed for the '%s' command.";
    messages["err_opt_no_installed_prods"] =
        "No products are installed yet. Use the 'install' command to install one first.";
    // The expected product ID comes first, then the one that was given.
    messages["err_opt_panel_only_requires_vexon"] =
        "The --panel-only option requires the product ID selector to be '%s', specified: '%s'";
    messages["err_opt_need_prod_id"] =
        "Specify a product to change by adding the product ID selector to the command line. The "
        "following products are currently installed: %s.";
    messages["err_opt_unknown_command"] =
        "Unknown command: %s\n"
        "Use the 'help' command without arguments to get the list of available commands.";
    // The argument becomes part of a command to type: "install" gives 'help install -v'. It must
    // therefore be the bare command name.
    messages["err_opt_parse_add"] =
        "Run Vexon Installer with the 'help %s -v' options for details on the options available "
        "with this command.";
    messages["err_opt_selector_no_match"] =
        "Selector '%s' does not match any product ID, release ID, release tier, or release "
        "version. ";
    messages["err_opt_selector_ambigous"] = "Selector '%s' is ambiguous. ";
    messages["err_opt_selector_use_list"] =
        "Use either 'list' or 'list-all' command to list known entities.";
    messages["err_opt_selector_multiple_prod_ids"] =
        "Cannot select multiple products at once: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Cannot select multiple release IDs at once: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Cannot select multiple versions at once: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Cannot select release ID '%s' and version '%s' at once. ";
    // Advice without arguments that can close any of the four texts above it, each of which ends
    // in a blank.
    messages["err_opt_selector_only_one"] = "Please specify only one of them on the command line.";
    messages["err_opt_show_options_wo_components"] =
        "The option --show-options is used only with --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "The option --interactive-uninstall is used only with --remove-everything";
    // The version comes first, then the product.
    messages["err_prod_ver_already_installed"] =
        "Version %s of the product '%s' is already installed. Use the 'update' command to update "
        "it or the 'add' command to install additional components.";

    // Further texts
    messages["err_unkn_comp_status"] = "unknown code was assigned to the product component.";
    // For a list that is there but holds nothing. err_binf3_comps is for a list that was not
    // found, and it names the file.
    messages["err_binf3_nocomps2"] = "The list of product components is empty.";
    messages["err_no_inst_types"] =
        "An installation type can be chosen only for a product that is not installed yet.";
    messages["err_build_incomp"] =
        "The build version you tried to install does not suit your operating system.";
    messages["err_srcs_empty"] =
        "Unable to retrieve packages because you did not specify from where to download packages.";
    messages["err_aptget_update_exec"] = "Failed to update the apt cache.";
    messages["err_debinstall"] = "An error occurred on attempt to install packages.";
    messages["err_deb_inst_exec"] = "Failed to execute a package installation command.";
    // Takes the packages as one joined string. It promises that repeating the command completes
    // them, so it fits only a state that a further run can finish.
    messages["err_packages_unfinished"] =
        "These packages were not completely installed: %s. The package manager's "
        "messages are in the log; once their cause is corrected, run the same command "
        "again to complete them.";
    messages["err_packages_off_target"] =
        "The package database does not show the job done: %s.";
    messages["err_cut_job_files_unwritable"] =
        "The failure flag and the job record cannot be written in %s: %s. Make room there, then run the command again.";
    // For a mirror that answered at first and then fell silent. err_source_unreachable is for a
    // catalogue that could not be read in the first place.
    messages["err_mirror_stopped_answering"] =
        "The mirror %s stopped answering while the packages were downloaded. Make sure that it answers again, then run the installation again.";
    // The lock comes first, then the process that holds it.
    messages["err_apt_lock_held"] =
        "Another program holds apt's lock %s: the process %s. Wait until it ends, or end "
        "it, then run the command again.";
    messages["err_inst_rpms_cmd"] = "Failed to prepare the RPM package installation command.";
    messages["err_inst_rpms_cmd_exec"] = "Failed to execute the RPM package installation command.";
    messages["err_rpmtrans_failed"] = "The RPM transaction failed.";
    messages["err_prep_group"] =
        "Unable to install the requested packages because there are package dependency problems.";
    messages["err_rel_notsupp"] =
        "The release version you selected is not available for your operating system.";
    messages["err_rpmdb_open"] = "Failed to open the RPM database.";
    messages["err_rpmtrans_err"] = "Errors occurred during the RPM transaction.";
    messages["err_show_pkglist"] = "Unable to show a list of packages.";
    messages["err_yum_not_found"] = "The Yum utility is not installed in your system.";
    messages["err_pkginst_yum"] = "The Yum utility failed to install the required packages.";
    messages["err_installation_stopped"] = "Installation will not continue";
    messages["err_prodpkg_read"] = "Failed to read the information about the product packages.";
    messages["err_passwds_missmatch"] = "The specified passwords do not match";
    messages["err_comps_remove_takes_others"] =
        "The removal would also remove these installed components, which need the named "
        "ones: %s. Add them to '--components' to remove them as well: %s.";
    messages["err_params_not_found_in_prod"] =
        "The following setting(s) were not found in the product '%s': %s. Use the 'list' "
        "command with the '--components --options' options to check the names of the "
        "settings.";
    // The preset comes first, then the product, then the available presets as one string.
    // err_params_not_found_in_prod above starts with the product instead.
    messages["err_preset_not_found_in_prod"] =
        "There is no preset '%s' in the product '%s'. Available presets: %s.";
    // A relative path such as "mirror/copy" is what this refuses; "/srv/mirror" or a URL is
    // accepted by its wording.
    messages["err_source_not_absolute"] =
        "The installation source '%s' is neither a URL nor an absolute path. Give '--source' "
        "a URL or the absolute path to a local copy of the mirror.";
    // The status is passed as text. In HTTP, 407 is the reply of a proxy that demands a login.
    messages["err_proxy_login_refused"] =
        "The proxy %s refused the login (HTTP status %s). Check the proxy user and password.";
    messages["err_source_unreachable"] =
        "The product catalogue could not be read from the installation source %s. Check that "
        "the source is reachable, or give another one with '--source'.";
    // Speaks of "this component" without naming it, so a sentence that does, such as
    // err_comp_uninstall_not_supported, has to come first. That text does not end in a blank, so
    // the caller must put one between them.
    messages["err_comp_uninstall_kept"] = "The product's catalogue keeps this component installed for as long as the product is installed.";
    // "Its" refers to the component as well, so this too must follow a sentence that names it. The
    // argument is the build file.
    messages["err_comp_uninstall_build_kept"] = "Its build file %s does not allow removing components once they are installed.";
    // Gives the full folder as a fact and names it, whereas err_no_space2 only calls a lack of
    // space probable.
    messages["err_download_folder_full"] = "The folder %s, where the package files are downloaded to, has no space left. Free space there, then run the installation again.";
}
