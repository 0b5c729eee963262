/*
 * Fills the caller's map with English texts, one assignment per message key, in a straight run
 * with no branch, no return value and no state of its own. Some entries are whole pages with their
 * own line breaks. Others are fragments that make sense only with a value or a second entry put
 * next to them, so their leading and trailing spaces and missing full stops belong to the wording.
 * Placeholders are plain characters here: nothing in this function fills or checks them, so their
 * number and order are an agreement with the code that formats each text.
 */
#include "messages/MessageSets.h"

// English console messages: the program's name, the help pages, progress,
// status and report lines, the console wizard and the mail notification.
// "%s" takes the caller's arguments in order; "%1%", "%2%" and "%3%" of the
// command help stand for a product ID, a release version and a release ID.
void fill_console_messages_en_US(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Usage: installer [OPTIONS]\n"
        "\n"
        "Run the Vexon Installer without options to start it as an interactive wizard.\n"
        "\n";
    // Layout shared by the option pages: names start after 4 spaces and descriptions at column 25,
    // with two spaces or more between them. A name of up to 19 characters fits beside its
    // description: --remove-everything has 19 and ends at column 23. A longer one, such as
    // --install-everything with 20, takes a line of its own. The defaults quoted here are written
    // out by hand, so a changed default must be changed in this text as well.
    messages["usage_download"] =
        " Download options:\n"
        "\n"
        "    --source <URL or absolute path>\n"
        "                         The installation source: the URL of a mirror of the\n"
        "                         product packages, or the absolute path to a local\n"
        "                         directory that holds a copy of it (the directory with\n"
        "                         the top-level products.inf3 file). Examples:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       The directory where downloaded files are stored. By\n"
        "                         default, the directory quindarel in your home\n"
        "                         directory.\n"
        "\n"
        "    --download-retry-count <number>\n"
        "                         How many times a failed download is tried again (3 by\n"
        "                         default).\n"
        "\n";
    // Like the other option pages, this one opens with a title and a blank line and ends with a
    // blank line, so that pages printed one after another stay apart without extra newlines from
    // the caller. The default port is literal text and has to follow the real default.
    messages["usage_proxy"] =
        " Proxy server options:\n"
        "\n"
        "    --proxy-host <host>  The domain name or IP address of the proxy server\n"
        "                         through which files are downloaded.\n"
        "\n"
        "    --proxy-port <port>  The port number of the proxy server (3128 by default).\n"
        "\n"
        "    --proxy-user <user>  The user name for authentication on the proxy server.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         The password for authentication on the proxy server.\n"
        "\n";
    // The selectors work as a sequence: --select-product-id sets the product, and a release option
    // after it applies to that product. To choose releases for two products, write the first
    // product and its release, then the second product and its release. The default tiers listed
    // under --tier are part of the wording, so they have to be kept equal to the filter in use.
    messages["usage_selectors"] =
        " Options for selecting a product and its version:\n"
        "\n"
        "    --select-product-id <product id>\n"
        "                         Selects the product to which the options that follow it\n"
        "                         apply. The option is order-sensitive: it must come\n"
        "                         before --select-release-id, --select-release-latest and\n"
        "                         --select-release-current.\n"
        "\n"
        "    --select-release-id <release id>\n"
        "                         Selects the product release with the given ID.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Selects the latest available release of the product.\n"
        "\n"
        "    --select-release-current\n"
        "                         Selects the installed release of the product.\n"
        "\n"
        "    --tier <tiers>       Shows only the releases of the given tiers. Separate\n"
        "                         several tiers with commas, for example: stable,testing.\n"
        "                         By default, only the latest versions of the tiers\n"
        "                         stable,release,current and the installed version are\n"
        "                         shown.\n"
        "\n"
        "    --all-versions       Shows all versions of the products, whatever their\n"
        "                         tier.\n"
        "\n";
    // Both --installation-type and --install-component act on the release chosen with the options
    // of usage_selectors. The type names are not listed because they belong to a release; the
    // reader is sent to --show-installation-types, described in usage_list.
    messages["usage_install"] =
        " Product and components installation options:\n"
        "\n"
        "    --installation-type <type name>\n"
        "                         Installs the selected release with the given\n"
        "                         installation type (a predefined set of components). Use\n"
        "                         --show-installation-types to list the types.\n"
        "\n"
        "    --install-component <component id>\n"
        "                         Installs the given component. Repeat the option to\n"
        "                         install several components.\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                         Sets a component setting of the selected product to the\n"
        "                         given value.\n"
        "\n";
    // Here --remove-component takes away single components while --remove-everything takes the
    // whole product. Both need a selected product, so the order given in usage_selectors matters
    // for them too.
    messages["usage_remove"] =
        " Product and components removal options:\n"
        "\n"
        "    --remove-component <component id>\n"
        "                         Removes the given component. Repeat the option to\n"
        "                         remove several components.\n"
        "\n"
        "    --remove-everything  Removes the selected product with all its components.\n"
        "\n";
    // One option covers two cases, decided by the selected release: with the installed release the
    // components are updated within it, with a newer one they are upgraded to it. The command
    // interface splits these into 'update' and 'upgrade'.
    messages["usage_upgrade"] =
        " Options for updating and upgrading a product:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Updates the installed components of the selected\n"
        "                         product, or upgrades them to the selected release.\n"
        "\n";
    // The counterpart in the command interface is usage_opt_skip_examine. The risk of going on
    // with problems unresolved is spelled out in examine_skip_yesno, so a change in what is
    // skipped touches all three texts.
    messages["usage_no_warn"] =
        " Options to suppress warnings:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Does not run the component and product checks before\n"
        "                         the installation.\n"
        "\n";
    // The marks [I], [U] and [R] appear again in usage_opt_dry_run. They are literal output that
    // readers look for, so both help texts have to name the marks that the package list really
    // prints. --show-options adds detail to a component list and gives no list by itself.
    messages["usage_list"] =
        " Options for listing entities available at installation source:\n"
        "\n"
        "    --show-releases      Shows the latest releases of the products that are\n"
        "                         available for installation.\n"
        "\n"
        "    --show-all-releases  Shows all products and their releases at the\n"
        "                         installation source.\n"
        "\n"
        "    --show-os-list       Shows the operating systems that the selected release\n"
        "                         supports.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Shows the installation types of the selected release.\n"
        "\n"
        "    --show-components    Shows the components of the selected release and their\n"
        "                         status.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Shows the installed components that can be updated or\n"
        "                         upgraded.\n"
        "\n"
        "    --show-options       Also shows the settings of each component. Use it only\n"
        "                         with --show-components or --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Installs nothing: shows the packages that would be\n"
        "                         installed, upgraded or removed, marked with [I], [U]\n"
        "                         and [R] respectively.\n"
        "\n";
    // Programs read the output described here, so the quoted words "BUSY:" and "query_busy" have
    // to match it letter for letter, and a translation should leave them as they are. With XML
    // output the exit code cannot tell success from failure, hence the advice to read the errors
    // from the document. usage_opt_xml and usage_opt_no_daemon describe the same behaviour for the
    // command interface, where the option is called --xml.
    messages["usage_automation"] =
        " Options for interaction with other software and automating updates:\n"
        "\n"
        "    --enable-xml-output  Prints results and errors as XML. In this mode the exit\n"
        "                         code is always zero: errors are reported in the XML\n"
        "                         output.\n"
        "\n"
        "    --query-status       Tells whether Vexon Installer is running: while another\n"
        "                         run holds its lock it answers \"BUSY:\" (with\n"
        "                         --enable-xml-output, the status \"query_busy\"),\n"
        "                         otherwise how the last run ended. The exit code is 0\n"
        "                         either way.\n"
        "\n"
        "    --check-updates      Checks whether updates are available for the installed\n"
        "                         products.\n"
        "\n"
        "    --no-daemon          With --enable-xml-output, keeps the installation in the\n"
        "                         foreground instead of running it in the background.\n"
        "\n";
    // --ssl-cert expects one PEM file that holds both the certificate and its private key; a
    // certificate alone does not fit this description. The link printed by --service-mode replaces
    // the root password and works once, which is why the text asks the reader to keep it private
    // until it has been opened.
    messages["usage_web"] =
        " Web interface options:\n"
        "\n"
        "    --web-interface      Starts the web-based installation wizard.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         The file with the SSL certificate and its private key\n"
        "                         that secure the connections to the web-based wizard.\n"
        "\n"
        "    --without-ssl        Serves the web-based wizard over plain HTTP, without\n"
        "                         encryption. Passwords sent to it can then be\n"
        "                         intercepted.\n"
        "\n"
        "    --service-mode       Starts the web-based wizard in the background and\n"
        "                         prints the link that opens it without root's password.\n"
        "                         The link works once: keep it private until you have\n"
        "                         used it.\n"
        "\n";
    // Each option replaces one detected value and leaves the others as detected, so overriding the
    // version alone still uses the detected name, vendor and architecture. The values 'dedicated'
    // and 'vb' are literal arguments, repeated in usage_opt_override_env, and must not be
    // translated.
    messages["usage_override"] =
        " Options to override detected operating system environment:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Uses the given operating system name instead of the\n"
        "                         detected one.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Uses the given operating system vendor instead of the\n"
        "                         detected one.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Uses the given operating system version instead of the\n"
        "                         detected one.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Uses the given architecture instead of the detected\n"
        "                         one.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Uses the given environment instead of the detected one:\n"
        "                         'dedicated' or 'vb'.\n"
        "\n";
    // Applies to the console wizard only. Without clearing, earlier pages stay in the terminal's
    // scrollback, which helps when the course of a session has to be read again.
    messages["usage_console"] =
        " Interactive console user interface options:\n"
        "\n"
        "    --no-clear           Does not clear the screen between the pages of the\n"
        "                         console wizard.\n"
        "\n";
    // The two options are opposites and the choice outlives the run, so a reader who wants the
    // earlier behaviour back has to give the other option. ask_customer_feedback puts the same
    // choice to the user as a question.
    messages["usage_feedback"] =
        " Feedback control options:\n"
        "\n"
        "    --enable-feedback    Allows Vexon Installer to send reports about\n"
        "                         installation and update problems. The choice applies to\n"
        "                         all further operations.\n"
        "\n"
        "    --disable-feedback   Stops Vexon Installer from sending reports about\n"
        "                         problems. The choice applies to all further operations.\n"
        "\n";
    // --truncate-log keeps one file and loses the previous run's entries, while --separate-log
    // keeps the earlier files and starts another. The command interface explains the same pair in
    // usage_opt_truncate_log and usage_opt_separate_log.
    messages["usage_logging"] =
        " Logging control options:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Sends the log to the given email address when Vexon\n"
        "                         Installer finishes.\n"
        "\n"
        "    --truncate-log       Clears the log file at each start of Vexon Installer.\n"
        "\n"
        "    --separate-log       Writes a new log file at each start of Vexon Installer.\n"
        "\n"
        "    --debug              Writes detailed debugging information to the log.\n"
        "\n";
    // --help leads to the commands and --help-options to the page built from these option texts.
    // usage_end and usage_commands point the reader from one interface to the other, so renaming
    // either option means editing those texts too.
    messages["usage_help"] =
        " Options to get information about Vexon Installer:\n"
        "\n"
        "    --version            Shows the version of Vexon Installer.\n"
        "\n"
        "    --usage, --help      Shows the commands of the command-based interface.\n"
        "\n"
        "    --help-options       Shows this help page.\n"
        "\n";
    // This group differs from usage_deprecated: --install-everything still does its work and
    // merely has a preferred replacement, while --disable-vexon-sys-updates is accepted without
    // effect. An option that stops working altogether therefore fits the next group better.
    messages["usage_obsolete"] =
        " Obsolete options:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Accepted for compatibility; has no effect.\n"
        "\n"
        "    --install-everything\n"
        "                         Installs all components of the selected release. Use\n"
        "                         --installation-type instead.\n"
        "\n";
    // The options in this group are accepted so that existing command lines keep running. The
    // descriptions tell what an option used to do, which lets a reader decide whether it can
    // simply be dropped. warn_deprecated_option is the matching warning, with the option's name
    // put in its placeholder.
    messages["usage_deprecated"] =
        " Deprecated and ignored options:\n"
        "\n"
        "    --source-type        Set the type of the installation source. Accepted and\n"
        "                         ignored: the type follows from --source.\n"
        "\n"
        "    --no-space-check     Skipped the check of free disk space. Accepted and\n"
        "                         ignored.\n"
        "\n"
        "    --add-source         Added a further package source. Accepted and ignored.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Listed the types of further package sources. Accepted\n"
        "                         and ignored.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Listed the further package sources. Accepted and\n"
        "                         ignored.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Allowed the installation of kernel packages. Accepted\n"
        "                         and ignored.\n"
        "\n"
        "    --install-system-only\n"
        "                         Installed only the packages of the operating system.\n"
        "                         Accepted and ignored.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Prevented upgrades to new major releases. Accepted and\n"
        "                         ignored.\n"
        "\n"
        "    --reinstall-patch    Installed the latest patch again. Accepted and ignored.\n"
        "\n"
        "    --repatch            Installed the latest patch again. Accepted and ignored.\n"
        "\n"
        "    --mirror-os          Mirrored the releases for an operating system. Accepted\n"
        "                         and ignored.\n"
        "\n";
    // Closes the option-based help and has a single newline, unlike the sections before it,
    // because no further section has to be kept apart from it.
    messages["usage_end"] = "See 'installer help' for information on a command-based interface.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Usage: installer COMMAND [OPTIONS]\n"
        "\n"
        "Install, update, or upgrade Vexon.\n"
        "If no command is specified, Vexon Installer will start in interactive mode.\n"
        "\n"
        "Commands:\n"
        "    list      Show available products, releases, components, or presets\n"
        "    list-all  Show all products and releases\n"
        "    install   Install a product\n"
        "    update    Update an installed product\n"
        "    add       Add components to an installed product\n"
        "    remove    Remove components from an installed product\n"
        "    upgrade   Upgrade an installed product\n"
        "    stop      Stop an already running Vexon Installer\n"
        "    version   Show Vexon Installer version information\n"
        "    help      Show help for a specified command or list all commands\n"
        "\n"
        "See 'installer help COMMAND' for more information on a specific command.\n"
        "See 'installer --help-options' for extended option-based interface.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Usage: installer ";
    // The one-sentence command summaries, from here to usage_cmd_stop, carry no newline, so the
    // caller has to end the line. The texts whose keys end in _tail bring their own line breaks.
    messages["usage_cmd_version"] = "Show Vexon Installer version information.";
    // Covers both forms of the command: with a command name it explains that command, and without
    // one it lists them all.
    messages["usage_cmd_help"] = "Show help for a given command or list all commands.";
    // The difference from usage_cmd_list lies in the filter: this command shows what the source
    // holds, while 'list' stays with what suits the installed operating system.
    messages["usage_cmd_list_all"] =
        "List all products and releases available from the installation source.";
    // Adjacent string literals are joined with nothing between them. The space before the closing
    // quote of the first part is what keeps "components, " and "or presets." from running
    // together, and the same holds for the other texts split this way.
    messages["usage_cmd_list"] =
        "List entities available for the currently installed OS: products, releases, components, "
        "or presets.";
    // Numbered placeholders may repeat and may be left out, unlike "%s", which uses up one
    // argument each time. With product ID abc, version 2.0 and release ID abc-2.0, the components
    // example reads "list abc 2.0 --components" and the presets example "list abc-2.0 --presets".
    // A release ID identifies the release by itself, so no product ID goes with it.
    messages["usage_cmd_list_tail"] =
        "Examples:\n"
        "  List available products:\n"
        "    list\n"
        "  List latest available Vexon releases with default tiers:\n"
        "    list %1%\n"
        "  List all available Vexon releases:\n"
        "    list %1% all\n"
        "  Show the latest available Vexon preview release (with 'testing' tier):\n"
        "    list %1% testing\n"
        "  List components in Vexon %2% (selected by product ID and version):\n"
        "    list %1% %2% --components\n"
        "  List installation presets in Vexon %2% (selected by release ID):\n"
        "    list %3% --presets\n";
    // The set of components may come from a preset, from a list, or from a preset changed with
    // additions and exclusions, as the usage_opt_install_ texts explain.
    messages["usage_cmd_install"] = "Install a product using a specific set of components.";
    // The examples go from the shortest form to the most exact one: with no selector the command
    // takes the latest generally available release, a tier widens the choice, and a version or
    // release ID fixes it. The first placeholder to appear is "%2%", so the numbers and not the
    // positions decide which value goes where.
    messages["usage_cmd_install_tail"] =
        "Examples:\n"
        "  Install the recommended set of components of the latest generally available\n"
        "  release of Vexon:\n"
        "    install\n"
        "  Install latest available preview release of Vexon:\n"
        "    install testing\n"
        "  Install Vexon %2% (selected by version):\n"
        "    install %1% %2%\n"
        "  Install the full set of Vexon components without Java support and Horde webmail\n"
        "  (release is selected by ID):\n"
        "    install %3% --preset Full --without java horde\n";
    // Upgrading moves to another release, whereas usage_cmd_update stays within the installed one.
    // update_newer_release_offered explains this difference to someone who ran 'update'.
    messages["usage_cmd_upgrade"] = "Upgrade an installed product.";
    // Shows three ways to name the target. With product ID abc and version 2.0, the first is
    // "upgrade abc 2.0"; the last leaves the version open and gives a tier after the product ID,
    // "upgrade abc stable".
    messages["usage_cmd_upgrade_tail"] =
        "Examples:\n"
        "  Upgrade to Vexon %2% (selected by product ID and version):\n"
        "    upgrade %1% %2%\n"
        "  Upgrade to Vexon %2% (selected by release ID):\n"
        "    upgrade %3%\n"
        "  Upgrade to the latest available stable Vexon release:\n"
        "    upgrade %1% stable\n";
    // The product may be left out, in which case all installed products are updated, as the first
    // example of the tail shows.
    messages["usage_cmd_update"] = "Update an installed product.";
    // Uses only "%1%", and uses it twice, so the version and the release ID have no effect on this
    // text. The words "if possible" matter: --panel-only does not promise that other services stay
    // untouched, since a dependency may still require their update.
    messages["usage_cmd_update_tail"] =
        "Examples:\n"
        "  Install latest available updates for all installed products:\n"
        "    update\n"
        "  Update Vexon installation:\n"
        "    update %1%\n"
        "  Install only Vexon updates, do not update other services managed by Vexon\n"
        "  if possible (applicable only to the '%1%' product):\n"
        "    update --panel-only\n";
    // The choice of components comes from usage_opt_addremove_components, which this command
    // shares with 'remove'.
    messages["usage_cmd_add"] = "Add components to an installed product.";
    messages["usage_cmd_remove"] = "Remove components from an installed product.";
    // One text serves both commands. With a single product installed the choice is clear and
    // PRODUCT can be omitted; with two it would be ambiguous, so it has to be given.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUCT must be specified unless there is only one product installed.\n";
    // This summary describes the ordinary stop. The forced one, which can break off a change
    // halfway, is described in usage_opt_stop_terminate.
    messages["usage_cmd_stop"] = "Stop an already running Vexon Installer.";
    // Explains the word SELECTOR for the commands that take one, with the same three values as the
    // command examples: a product ID, a version and a release ID. 'all' is listed with the tiers
    // although it is not one: it switches the tier filter off.
    messages["usage_selector"] =
        "Each SELECTOR is one of the following:\n"
        "  product ID,       e.g. '%1%'\n"
        "  release tier,     e.g. 'stable' or 'all' for no tier filter\n"
        "  release version,  e.g. '%2%'\n"
        "  release ID,       e.g. '%3%'\n"
        "\n"
        "Use the 'list' command to check which selectors are valid.\n";
    // The three spellings mean the same: repeating the option, separating names with spaces, or
    // separating them with commas. Since the option takes several values, names that follow it are
    // read as its components, which is worth remembering when another argument comes after them.
    messages["usage_components"] =
        "Options that accept COMPONENTS are multivalue.\n"
        "All of the following are valid usage examples:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // Narrower than usage_selector: only a product ID is accepted here, not a tier, a version or a
    // release ID. For this reason "%1%" is the only placeholder.
    messages["usage_product"] =
        "PRODUCT is a product ID selector, e.g. '%1%'.\n"
        "Use the 'list' command to check which product IDs are valid.\n";
    // Has no closing newline, in contrast to the explanations before it, so the caller has to
    // supply one if more output follows.
    messages["usage_verbose"] =
        "To see the full list of available options, add '--verbose' or '-v' to the command line.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Command options";
    // The headings of this group are bare words with no colon, newline or indentation. The titles
    // of the option-based pages carry all of these within their text, so the two sets cannot be
    // exchanged.
    messages["usage_hdr_general_opts"] = "General options";
    messages["usage_hdr_download_opts"] = "Download options";
    messages["usage_hdr_proxy_opts"] = "Proxy options";
    messages["usage_hdr_skip_opts"] = "Options to disable behavior aspects";
    messages["usage_hdr_env_opts"] = "Options to override detected operating system environment";
    // The option descriptions from here on are running text without line breaks or column padding,
    // unlike the option-based pages. Wrapping and alignment are therefore left to the code that
    // prints them, and a newline added here would upset that layout.
    messages["usage_opt_source"] =
        "Installation source: a mirror URL or an absolute path to a directory containing "
        "top-level products.inf3 file";
    messages["usage_opt_target"] = "Directory to store temporary downloaded files";
    // Counts the attempts after the first one. With the default of 3 named in usage_download, a
    // file that keeps failing is requested up to four times: once, and then three more.
    messages["usage_opt_tries"] = "Maximum number of retries for download operations";
    messages["usage_opt_ext"] = "URL of the Vexon extensions catalog endpoint";
    messages["usage_opt_proxy_host"] = "HTTP(S) proxy server domain name or IP address";
    // Gives no default, while usage_proxy names one for the same setting in the option-based
    // interface.
    messages["usage_opt_proxy_port"] = "Proxy server port number";
    messages["usage_opt_proxy_user"] = "Proxy server user name";
    messages["usage_opt_proxy_pass"] = "Proxy server user password";
    // Says what is left out, the validation scripts, and gives no reason for or against it; the
    // warning about the consequences stands in examine_skip_yesno.
    messages["usage_opt_skip_examine"] =
        "Do not run environment and product state validation scripts";
    messages["usage_opt_skip_gpg"] = "Do not verify package GPG signatures";
    messages["usage_opt_skip_cleanup"] = "Do not clean up package repositories on exit";
    messages["usage_opt_no_self_upgrade"] =
        "Do not allow Vexon Installer to self-upgrade or self-downgrade";
    messages["usage_opt_help"] = "Show this help message";
    // A script that uses this mode cannot rely on the exit code, since it is zero after a failure
    // as well. It has to look for errors in the XML. usage_automation states the same rule for
    // --enable-xml-output.
    messages["usage_opt_xml"] =
        "Format output as XML. Exit code is always zero and all errors are reported as part of "
        "XML in this mode";
    // Explains what a script has to expect: with --xml alone, the document reports only that the
    // change was started, so its result has to be asked for later. With this option added, the
    // same call waits and reports the outcome itself.
    messages["usage_opt_no_daemon"] =
        "With --xml, run a change in the foreground and report its outcome. Without it, a change with --xml runs in the background once its document says it started; follow it with 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Maximize log file verbosity";
    // Clearing happens at startup, so the log of the last run stays readable until the next one
    // begins.
    messages["usage_opt_truncate_log"] = "Clear the log file on each Vexon Installer startup";
    messages["usage_opt_separate_log"] = "Use a new log file on each Vexon Installer startup";
    messages["usage_opt_email"] = "Email address to send report to after Vexon Installer finishes";
    messages["usage_opt_verbose"] = "Make help message more verbose";
    // Meant for programs, for example shell completion, and therefore replaces the help text
    // instead of being added to it.
    messages["usage_opt_completion"] =
        "Output machine-readable options list instead of help message for a command";
    messages["usage_opt_override_os_name"] = "Override the detected operating system name";
    messages["usage_opt_override_os_vendor"] = "Override the detected operating system vendor";
    messages["usage_opt_override_os_version"] = "Override the detected operating system version";
    messages["usage_opt_override_os_arch"] = "Override the detected operating system architecture";
    // The two values in quotes are what the user has to type, so they stay as they are in every
    // language and have to agree with usage_override.
    messages["usage_opt_override_env"] =
        "Override the detected environment (possible values: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Show available installation preset names";
    messages["usage_opt_list_components"] =
        "Show available components and their installation status";
    // The settings belong to components, so this option makes sense together with a list of
    // components. comps_no_options is the text for the case in which none of them has a setting.
    messages["usage_opt_list_options"] = "Show available installation settings for each component";
    messages["usage_opt_list_sources"] = "Show system package manager configuration";
    // Nothing is changed on the system in this mode. A package to be newly installed is marked
    // [I], one to be updated [U] and one to be removed [R]; usage_list gives the same marks for
    // --show-packages.
    messages["usage_opt_dry_run"] =
        "Do not actually perform the operation. Instead show packages that will be installed, "
        "updated, or removed, marked with [I], [U], and [R] respectively";
    // The presets are the installation types of the option-based interface under another name.
    // They depend on the release, so the text sends the reader to 'list' and names none.
    messages["usage_opt_install_preset"] =
        "Install a predefined set of components. Use the 'list' command with '--presets' option "
        "to check available presets";
    // Works as a correction to a preset: the final set is the preset plus these components, minus
    // those of usage_opt_install_without. In the example of usage_cmd_install_tail, the preset
    // Full is reduced by two components.
    messages["usage_opt_install_with"] = "Add components to the selected preset";
    messages["usage_opt_install_without"] = "Subtract components from the selected preset";
    messages["usage_opt_install_components"] = "Install specified components";
    // Names the option --options of 'list' as the place to find valid settings, so the wording
    // depends on usage_opt_list_options describing that same option.
    messages["usage_opt_install_options"] =
        "Change settings for product components. Use the 'list' command with '--options' option "
        "to check available settings";
    // The closing "if possible" has the same meaning as in usage_cmd_update_tail: an update that
    // needs a newer third-party package can still bring it in.
    messages["usage_opt_update_panel_only"] =
        "Update only Vexon packages, do not update third-party services if possible";
    messages["usage_opt_addremove_components"] = "Add or remove the specified components";
    // The warning belongs to the meaning of this option and should survive any shortening. An
    // ordinary stop lets a package step finish first, as stop_held says, while termination may
    // interrupt it and leave packages partly installed.
    messages["usage_opt_stop_terminate"] =
        "Terminate the running Vexon Installer as soon as possible, even if an installation, "
        "update, or upgrade is already in progress (WARNING: this may leave the system in an "
        "inconsistent state)";

    // Downloads and progress
    messages["download_file"] = "Downloading file ";
    // The trailing space separates the counter from the text printed after it: the third of ten
    // files gives "(3 of 10) ". The current number comes first and the total second, and swapped
    // arguments would produce a wrong but still readable counter.
    messages["download_total_progress"] = "(%s of %s) ";
    // Begins with a space because it is added behind text already on the line. The second retry of
    // three gives " (retry 2 of 3)".
    messages["download_retry_progress"] = " (retry %s of %s)";
    // The first placeholder is the reason for the failure and the second the waiting time. The
    // full stop is part of this text, so the reason should come without one: "Connection timed
    // out" and 5 give "Connection timed out. Will retry in 5 second(s)...".
    messages["download_retry"] = "%s. Will retry in %s second(s)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Components and product validation detected at least one important issue:";
    // A neutral heading for results of any kind, whereas examine_unpassed already states that at
    // least one important issue was found.
    messages["examine_post_results"] = "Components and product check results:";
    // Holds the warning but no question. It ends with a newline, so a question such as
    // question_continue can start on the next line.
    messages["examine_skip_yesno"] =
        "Proceeding with installation or upgrade without resolving the issues\n"
        "that were found can corrupt your data.\n";
    // The trailing space leaves room for a result on the same line, once the check is over.
    // read_system_packages is built the same way.
    messages["check_system_packages"] = "Checking for installed packages... ";
    messages["read_system_packages"] = "Retrieving information about the installed packages... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer is not running.";
    // Concerns another update process holding the lock, which may be something other than this
    // program; status_busy is the text for a second instance of the installer itself.
    messages["status_locked_by_another"] = "Update operation was locked by another update process.";
    messages["status_daemon_launched"] = "Vexon Installer daemon was launched.";
    messages["status_busy"] = "Another instance of Vexon Installer is already running.";
    // Names a fixed command to finish the work. status_installation_cut_by is the variant for a
    // job that needs a different command.
    messages["status_installation_cut"] =
        "The last installation did not finish. Run 'deckwright update' to finish it.";
    // The placeholder takes a complete command line, including the program's name, because the
    // quotes around it contain nothing else. A bare word such as "upgrade" would tell the reader
    // to run a command of that name.
    messages["status_installation_cut_by"] =
        "The last installation did not finish. Run '%s' to finish it.";
    // Tells the user that this run does more than was asked: it completes the interrupted job,
    // shown in the placeholder, as well as its own change.
    messages["cut_job_finished_too"] =
        "An earlier run was cut before it finished ('%s'): this run finishes that job together with its own change.";
    // Takes three arguments in this order: the interrupted job, what the source lacks, and the
    // command that finishes the job as far as possible. The last two are of different kinds but
    // both plain text, so an exchange would show only in the printed message.
    messages["cut_job_unfinishable"] =
        "The last installation did not finish, and its job ('%s') cannot be finished from this source, which does not offer %s. Name a source that offers it with --source. Run '%s' to finish it as far as this source can.";
    // The same message without the final advice, so it takes two arguments instead of three. It
    // fits where there is no command to suggest for the present source, and another source is the
    // only way on.
    messages["cut_job_unfinishable_elsewhere"] =
        "The last installation did not finish, and its job ('%s') cannot be finished from this source, which does not offer %s. Name a source that offers it with --source.";
    // The first placeholder identifies the record and the second gives the reason it cannot be
    // read. The third stands directly behind the full stop: an argument with text has to begin
    // with its own space, or the two sentences run together, while an empty one ends the message
    // there.
    messages["cut_record_unreadable"] =
        "The last installation did not finish, and the record of its job (%s) cannot be read: %s. Finish that job with the command that started it, naming its release and components (install, upgrade, add or remove); a command that does not name them is refused until then.%s";
    // Takes two lists, the unfinished packages first and the installed releases second. They are
    // evidence from the package database and do not say which job was interrupted.
    messages["cut_record_found"] =
        "The package database shows packages left unfinished: %s; installed releases: %s.";
    // Worded as a condition because the command is only a likely match for the interrupted job.
    // The user has to confirm that it was the right one, so the "if" should stay in any rewording.
    messages["cut_record_likely"] =
        "Run '%s' to finish it if that was the job.";
    // Announces a delay while the work is still going on. Stopping in the middle of a package step
    // could leave packages half installed, so the step and its follow-up actions come first.
    messages["stop_held"] =
        "Stop requested: the package step and post-installation actions finish first";
    // The past-tense partner of stop_held, for the time after the delay. It explains why the run
    // continued for a while after the stop was requested.
    messages["stop_was_held"] =
        "A stop was requested during the package step and held until the post-installation "
        "actions had finished.";
    // Makes clear that a stopped run is not an undone one: the changes stay in place, so the user
    // should not expect the earlier state.
    messages["stop_after_changes"] =
        "The changes were applied; the stop took effect after them.";
    // The error_sys_ texts describe the state of the system after a failure, from nothing changed
    // to possibly inoperable. The error_rep_ and error_supp_ texts give advice on trying again and
    // on support. State and advice are kept in separate entries, so each can be worded without the
    // other.
    messages["error_sys_stable"] = "Not all packages were installed.";
    messages["error_sys_unsure"] =
        "Warning! Not all packages were installed.\n"
        "Please check if your system services are operable.";
    messages["error_sys_broken"] = "Attention! Your software might be inoperable.";
    // The mildest result in this group: the system is as it was before the run, so no repair is
    // needed before another attempt.
    messages["error_sys_unchanged"] = "No package was changed.";
    // The parentheses are in the text, so the argument is given without them. This case sits
    // between error_sys_unchanged and error_sys_stable: one thing was installed, but none of the
    // product's other packages was touched.
    messages["error_sys_only_bootstrapper"] =
        "Only the bootstrapper was installed (%s); no other package was changed.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Please try to install packages again later.";
    messages["error_supp_none"] =
        "Please resolve this issue and try to install the packages again.";
    // Consists of the sentence of error_supp_none followed by that of error_supp_need, on two
    // lines. A change to the support address or to either sentence has to be made in both places
    // to keep the three texts in agreement.
    messages["error_supp_maybe"] =
        "Please resolve this issue and try to install the packages again.\n"
        "Visit https://support.example.com/vexon/ to search for a solution.";
    messages["error_supp_need"] =
        "Visit https://support.example.com/vexon/ to search for a solution.";

    // Console wizard
    messages["wizard_current_settings"] = "Current settings:";
    // A hint about the accepted answers and not a question, so it has to appear near the question
    // it belongs to.
    messages["yesno_retry"] = "Type Y for yes or N for no";
    messages["message_press_enter"] = "(press Enter to continue)";
    // Covers the case in which there is nothing to do: both the product and the selected
    // components are already up to date, so the run ends here without being a failure.
    messages["components_allready_installed"] =
        "You already have the latest version of product(s) and all the selected components "
        "installed. Installation will not continue.";
    // Takes four arguments although only a product and a release are described, because "%s"
    // cannot refer back to an earlier value. For a product abc with release 2.0, the caller passes
    // the name and release for the sentence, then product and release once more for the command,
    // which ends as "upgrade abc 2.0".
    messages["update_newer_release_offered"] =
        "A newer release of the product '%s' is offered: %s. The 'update' command stays within "
        "the installed release; to upgrade, run the 'upgrade' command: upgrade %s %s";
    messages["wizard_legend_header"] = "Available actions:";
    // In the legend the letter in parentheses is the key to press, so it has to match the input
    // the wizard accepts, in translations too. F, S and R each occur in more than one entry with
    // different meanings, so entries with the same letter cannot stand in one legend without
    // confusing the reader.
    messages["wizard_legend_f_forward"] = "(F) Go forward";
    messages["wizard_legend_b_back"] = "(B) Go back";
    messages["wizard_legend_q_quit"] = "(Q) Cancel installation";
    messages["wizard_legend_s_advanced_settings"] = "(S) Show advanced settings";
    messages["wizard_legend_a_select_all"] = "(A) Select all";
    messages["wizard_legend_d_deselect_all"] = "(D) Deselect all";
    // The three ways through the parameter pages are: specify all parameters, skip them, or ask
    // only for the undefined ones. The first two share the letter F, while the third has U and can
    // stand beside either of them.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Go forward and specify parameters for all components";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Go forward and skip parameters specification";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Go forward and specify undefined parameters only";
    // This entry restarts the parameters of all components, while the next one repeats only the
    // values just entered. Both use R, so the wording alone tells the user how much will be asked
    // again.
    messages["wizard_legend_r_redefine_params_all"] = "(R) Redefine parameters for all components";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Redefine the values I just entered";
    messages["wizard_legend_s_show_packages"] = "(S) Show the list of packages";
    messages["wizard_legend_v_view_page"] = "(V) View the whole page";
    // The three _retry prompts tell the user what kind of input is expected: a character, a number
    // or a character, or a number. Each has a shorter partner among the wizard_prompt_ entries
    // near the end, and a pair should describe the same kind of input.
    messages["wizard_prompt_action_retry"] = "Type one of the characters from the legend above";
    messages["wizard_prompt_action_or_number_retry"] =
        "Type a number or a character of the action from the legend above";
    messages["wizard_prompt_number_retry"] = "Type a number from the list above to select an item";
    messages["hello_page_hdr"] =
        "The Vexon Installation and Upgrade Wizard will guide you through\n"
        "the installation or upgrade process.";
    // Continuation lines are indented by two spaces so that they line up behind the "* " of their
    // item. Lines are broken by hand for a plain terminal, so a longer wording needs new breaks.
    messages["hello_page_body"] =
        "------ IMPORTANT ------\n"
        "\n"
        "* New installation of product(s) should be performed on clean servers only.\n"
        "\n"
        "* Before upgrading Vexon, be sure to back up your data.\n"
        "\n"
        "* By using this Wizard you agree to the terms and conditions described at\n"
        "  https://www.example.com/vexon/terms/ and those of the Trelmax End User\n"
        "  License Agreement.\n";
    // The line ends with a space because the value follows it directly. The leading space indents
    // it, as in the other lines of the settings summary up to settings_download_retries.
    messages["source_product_source"] = " Install products from: ";
    messages["source_target_dir"] = " Store downloaded files in: ";
    // A complete line, with no value to follow. proxy_proxy_host is its alternative and expects
    // the host and port joined by a colon, as its parentheses indicate.
    messages["proxy_no_proxy"] = " Do not use proxy.";
    messages["proxy_proxy_host"] = " Use proxy at (host:port) ";
    // The same pattern for the login: this text stands alone, while proxy_auth ends with a space
    // and waits for the user name. Neither provides a place for the password.
    messages["proxy_no_auth"] = " Do not use proxy authentication";
    messages["proxy_auth"] = " Authenticate at proxy as user ";
    messages["settings_download_retries"] = " The maximum number of retries during downloading: ";
    // The table pairs each command line option with its configuration key: --proxy-host becomes
    // PROXY_HOST, in capitals and with underscores. The two left columns are 26 characters wide,
    // which is the length of "--download-retry-count <N>" and of "DOWNLOAD_RETRY_COUNT = <N>". A
    // longer entry would push the bars out of line, so all rows would need new padding.
    messages["settings_page_body"] =
        "These settings (the location of product distribution packages, the storage for\n"
        "downloaded files, proxy settings, download settings) can be specified either\n"
        "via command line arguments or configuration file.\n"
        "\n"
        " Command line               | Configuration file         | Summary\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL or path>     | SOURCE = <URL or path>     | installation source\n"
        " --target <dir>             | TARGET = <dir>             | downloads directory\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n"
        "\n"
        "To change these settings you will need to quit the installer and start it\n"
        "with the new settings. For details on the command line options, run the\n"
        "installer with the '--help-options' option.\n";
    // The path of the configuration file goes after the trailing space.
    messages["settings_page_cfg"] = "The installer configuration file location: ";
    // The answer decides only whether the settings are shown. The program quits in either case, as
    // the sentence before the question says, so it must not be read as an offer to continue.
    messages["question_show_settings"] =
        "This may be caused by a problem with the installation source, your connection or the "
        "installer settings.\n"
        "The installer will quit due to an unrecoverable error.\n"
        "Would you like to view the current installer settings and how to change them?";
    messages["releases_page_body"] = "The following product versions are available:";
    // The placeholder takes the name of the operating system, and the escaped quotes around it are
    // printed. Unlike releases_no_selected, this is a dead end: another choice in the wizard does
    // not help.
    messages["releases_no_avail"] =
        "Installation will not continue because your operating system\n"
        "\"%s\" is not supported.\n"
        "\n"
        "Refer to Vexon release notes for the complete list\n"
        "of supported operating systems.\n";
    messages["releases_no_selected"] = "No product version was selected.";
    // First half of a sentence that is completed by releases_upgrade_request2, with the version in
    // between. Version 2.0 gives "You have the product version 2.0 installed." and then the
    // question on a new line. The spaces around the version belong to the two halves, so the
    // caller adds none.
    messages["releases_upgrade_request1"] = "You have the product version ";
    messages["releases_upgrade_request2"] =
        " installed.\n"
        "Do you want to upgrade it?";
    messages["releases_add_remove_components"] = "Add/Remove components";
    // The variant with the product's name in it; insttypes_page_hdr is the same heading without a
    // name and takes no argument.
    messages["insttypes_page_hdr1"] = "Select the installation type for %s";
    messages["insttypes_page_body"] = "Installation types for the product:";
    // Here the product's name is appended after the trailing space, while components_page_body2
    // has a placeholder for it. The two ways are not interchangeable for the calling code.
    messages["components_page_hdr1"] = "Main components list for ";
    messages["components_page_body1"] = "Show components for the product:";
    messages["components_page_body2"] = "Please select the components of %s you want to install:";
    messages["components_page_body3"] = "Select the components you want to install:";
    // The number selected comes first and the total second, so 5 and 12 give "5 of 12 components
    // selected".
    messages["components_page_num_selected"] = "%s of %s components selected";
    messages["components_page_bottom_toggle_components"] =
        "Enter a number to toggle the respective component.";
    // The mark <+> has to be the one the component list prints beside a group. On a page without
    // groups, components_page_bottom_toggle_components gives the same instruction without
    // mentioning it.
    messages["components_page_bottom_toggle_groups"] =
        "Enter a number to toggle the respective component or view the group (marked with <+>).";
    // This text and the next two begin in lower case because they continue a sentence such as
    // components_toggle_also: "To toggle this component state you also need to" is followed by
    // "install or upgrade the following components: " and the names. The opening part has no space
    // at its end, so a separator has to come between them.
    messages["components_install_also"] = "install or upgrade the following components: ";
    messages["components_remove_also"] = "remove the following components: ";
    messages["components_unmark_also"] = "deselect the following components: ";
    messages["components_atleast_one"] = "To continue, you must select at least one component.";
    // A refusal, not a question: the components listed after the colon must be removed by the user
    // first, since they are not removed as a side effect.
    messages["components_deny_implicit_remove"] =
        "To remove this component or group of components, first you need to remove components "
        "that cannot be implicitly removed: ";
    // Used for a group whose change would break dependencies of the components named after the
    // colon. components_group_deny_conflict_suggestion offers the way out, which is to change the
    // members one at a time.
    messages["components_group_deny_conflict"] =
        "It is not possible to toggle these components state as it will break dependencies for "
        "the following components: ";
    // The newline after the colon makes the list of components start on a line of its own.
    // need_also_remove_message has the same form, so one printing routine can handle both lists.
    messages["need_also_message"] =
        "The components you selected will require installation of packages from the following "
        "components: \n";
    messages["need_also_remove_message"] =
        "The components you selected will require removal of packages from the following "
        "components: \n";
    // Starts with a space because the number of components goes in front of it: 3 gives "3
    // components selected for installation require that you specify certain settings."
    // options_page_body2 has a placeholder for its number instead.
    messages["options_page_body1"] =
        " components selected for installation require that you specify certain settings.\n";
    messages["options_page_body2"] = "Parameters for %s components require specification.\n";
    messages["options_page_body3"] =
        "Now you need to define each parameter you will be asked for.\n";
    messages["options_page_body4"] = "Parameters for all components have already been defined.\n";
    // The leading newline sets the message apart from the last question. It reports on the one
    // component named, while options_page_body4 speaks of all of them.
    messages["options_page_body5"] =
        "\n"
        "Component '%s': all required parameters were defined.\n";
    // A number followed by a name, so 2 and abc give "2) Component: abc".
    messages["options_component_heading"] = "%s) Component: %s";
    // In the pager 'q' only leaves the view and returns to the installer. In the wizard's legend Q
    // cancels the installation, which is why the prompt says where the key leads.
    messages["pager_prompt"] = "Use arrow keys for navigation and 'q' to return to installer";
    messages["options_select_all_IPs"] = "Use all IP addresses";
    // The placeholder takes the number of packages to install; the next two entries do the same
    // for upgrades and removals. packages_no_reqpackages is the separate wording for the case that
    // none has to be installed.
    messages["packages_page_body_install"] =
        "There are %s packages required for the product to function properly which\n"
        "were not found in your system.\n";
    messages["packages_page_body_upgrade"] =
        "There are %s packages that need to be upgraded\n"
        "in order to install the product.\n";
    messages["packages_page_body_remove"] =
        "There are %s packages that are installed, but will be removed.\n";
    // The package name follows the trailing space here and in install_install_package, so neither
    // text has a full stop.
    messages["install_remove"] = "Removing the package ";
    messages["install_install_package"] = "Installing the package ";
    messages["install_ok"] = "The changes were applied successfully.";
    // Asks for a new decision after a finished installation, because a build that appeared during
    // the run is not part of what was just installed.
    messages["install_again"] =
        "Notice: A new product build was released while Vexon Installer was installing the "
        "packages.\n"
        "Would you like to install it?";

    // Messages of a run
    messages["err_send_mail"] = "Warning: Failed to send the installation report by email.";
    // Where "Warning:" or "Error:" is needed in this group it is part of the text, so a prefix
    // added by the caller would print it twice. This entry has none and ends with a space for the
    // file name.
    messages["err_read_prodsinfo"] = "Failed to read product information from the file ";
    messages["err_set_proxyvar"] = "Warning: Failed to set the http_proxy environment variable.";
    messages["installing_pkglist"] = "Installing the following packages:";
    messages["err_no_librpm"] = "Error: Unable to install RPM packages without librpm.";
    // The placeholder takes the option as the user typed it, for example --add-source. The words
    // "will be ignored" match the description in usage_deprecated, so the warning does not fit an
    // option that still has an effect.
    messages["warn_deprecated_option"] =
        "WARNING: Command line option '%s' is deprecated and will be ignored.";
    messages["err_chk_md5"] = "Failed to calculate a checksum for the file ";
    messages["new_build_avail"] = "Warning: A new product build is available at the server.";
    // The names in quotes are the two pager programs looked for on Unix-like systems. It is only a
    // warning: long lists can still be printed without a pager.
    messages["err_no_pagers"] = "Warning: Unable to find neither 'less' nor 'more' utilities.";
    // Lists components the user did not choose, together with the reason, so that the larger
    // selection is not a surprise. The text ends at the colon without a newline, so the caller has
    // to start the list.
    messages["added_comps_by_deps"] =
        "The following components will be installed because they are required by the components "
        "you selected:";
    // Gives two separate reasons for a removal: a conflict with something to be installed, or a
    // need for something to be removed. The list after it does not say which reason applies to
    // which component.
    messages["removed_comps_by_deps"] =
        "The following components will be removed because they conflict with the components you "
        "selected to install or require the components you selected to remove:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: No suitable solutions were found\n"
        "for the \"%s\" dependency.\n";
    // Three arguments: the package, the version wanted, and the version installed. For abc, 1.0
    // and 2.0 it says that abc cannot go down to 1.0 while 2.0 is installed. Exchanging the two
    // versions would turn the statement round without any formatting error.
    messages["err_pkg_downgrade"] =
        "Unable to downgrade the '%s' package to version %s:\n"
        "  version %s is currently installed.";
    // The first part of a sentence, without a full stop, that can be followed by a reason.
    // err_pkg_fileconfl and err_pkg_depconfl both begin with "because" in lower case and supply
    // that reason, one for a shared file and one for a declared conflict. A space or line break
    // has to be put between the parts.
    messages["err_pkg_clash"] = "Packages \"%s\" and \"%s\" cannot be installed at the same time";
    messages["err_pkg_fileconfl"] = "because of the conflict with the file \"%s\"";
    messages["err_pkg_depconfl"] = "because \"%s\" conflicts with \"%s\".";
    // Heads a list with one pkg_select_depend line for each dependency that led to the choice.
    messages["pkg_select_reason"] =
        "The package \"%s\" was chosen because of the following dependencies:";
    // The first value is the dependency and the second the package that demands it. The four
    // spaces place the line under its heading.
    messages["pkg_select_depend"] = "    \"%s\" from \"%s\"";
    messages["deps_report_head"] = "The following could cause the installation failure:";
    // The placeholder takes the path of the log file. The word "also" assumes that some problems
    // were shown before, so the text belongs after such a list and not in place of it.
    messages["deps_long_report"] =
        "There were also other problems encountered. For details,\n"
        "refer to the log file: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Warning: The CD/DVD sources were detected in APT sources list.\n"
        "This may cause Vexon Installer to hang when APT tries to install something from the "
        "CD/DVD.";
    // Ends with a space so that the input starts on the same line. It asks for the second entry of
    // a password, which only serves to compare it with the first.
    messages["retype_password"] = "Retype password: ";
    messages["user_canceled"] = "Interrupted by user";
    // Blank lines before and after keep the address easy to find among other output.
    // webinterface_certificate_fingerprint has the same two-space indent and can be printed with
    // it.
    messages["goto_webinterface_url"] =
        "\n"
        "Web interface is now started.\n"
        "  Please visit %s in your browser.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer was closed because of a long period of inactivity.";
    // A yes or no question for the choice that --enable-feedback and --disable-feedback make on
    // the command line.
    messages["ask_customer_feedback"] =
        "Would you like to help Vexon make better products by sending information \n"
        "about issues occurred, including installation and upgrade issues?";
    messages["press_enter_to_exit"] = "Press ENTER to exit ...";
    // Together with confirm_uninstallation_title and cancel_uninstallation this makes up the
    // dialogue about a removal; both the title and the question take the product's name.
    messages["confirm_uninstallation"] = "Are you sure you want to remove %s?";
    messages["confirm_uninstallation_title"] = "Removal of %s";
    // Takes the product, the highest release that can be reached from the installed one, and the
    // address of an article. The limit is the second value: passing the latest release there would
    // contradict the sentence that follows.
    messages["upgrade_from_not_supported_versions"] =
        "You can upgrade %s only to %s or earlier. If you want to upgrade to the latest version, "
        "refer to the following article: %s";
    messages["os_win_workstation_not_supported"] =
        "Unable to install Vexon on Windows for personal computers. Download and run Vexon "
        "Installer on a physical or virtual server running a supported Windows Server operating "
        "system. The list of supported Windows Server operating systems can be found in Vexon "
        "Lifecycle Policy (https://www.example.com/vexon/lifecycle-policy/).";
    // From here to Windows Server 2012 R2, the advice about newer systems and the lifecycle policy
    // is repeated in each text, so a new wording or address has to be changed in all of them.
    // Windows Server 2003 has one text, without a variant for an installed product.
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 is no longer supported by Vexon. We recommend that you use newer "
        "operating system versions according to our lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // For the later systems there are two variants. With the product installed there is something
    // to move to another server, so the text adds the migration guide; without it, the advice to
    // choose a newer system is enough.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 is no longer supported by Vexon. We recommend that you use newer "
        "operating system versions according to our lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/). Please refer to the Migration Guide "
        "(https://support.example.com/vexon/articles/migration/).";
    // Differs from the variant before it only by the missing migration guide. The pairs for 2008
    // R2, 2012 and 2012 R2 repeat this pattern, which makes it easy to check a changed pair
    // against the others.
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 is no longer supported by Vexon. We recommend that you use newer "
        "operating system versions according to our lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 is no longer supported by Vexon. We recommend that you use newer "
        "operating system versions according to our lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/). Please refer to the Migration Guide "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 is no longer supported by Vexon. We recommend that you use newer "
        "operating system versions according to our lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 is no longer supported by Vexon. We recommend that you use newer "
        "operating system versions according to our lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/). Please refer to the Migration Guide "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 is no longer supported by Vexon. We recommend that you use newer "
        "operating system versions according to our lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 is no longer supported by Vexon. We recommend that you use newer "
        "operating system versions according to our lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/). Please refer to the Migration Guide "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 is no longer supported by Vexon. We recommend that you use newer "
        "operating system versions according to our lifecycle policy "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Has the same wording as status_not_locked but a key of its own, so the answer to a stop
    // request can be changed without touching the status report.
    messages["stop_already_stopped"] = "Vexon Installer is not running.";
    // Confirms that the request was sent, not that the program has ended. As stop_held explains, a
    // package step in progress can delay the end.
    messages["stop_sent"] = "Requested Vexon Installer shutdown.";
    // The first value is the feed in the old format and the second the one used in its place. It
    // reports a replacement and not a failure.
    messages["old_format_api_ext_catalog_feed"] =
        "Extensions Catalog feed %s has old format, new format %s will be used instead";
    // A mail subject is a single header line, so neither subject contains a newline. The
    // placeholder identifies the server, which matters to someone who receives reports from
    // several.
    messages["email_notification_subject_ok"] = "The Panel at %s was successfully updated";
    messages["email_notification_subject_err"] =
        "Some errors occurred while updating the Panel at %s";
    // Both mail bodies promise the log as an attachment, so they are right only for a message that
    // carries it. The success and error variants take the same single argument as the subjects.
    messages["email_notification_body_ok"] =
        "The Panel at %s was successfully updated. You can find the log file in the attachment.";
    messages["email_notification_body_err"] =
        "Some errors occurred while updating the Panel at %s. You can find the log file in the "
        "attachment.";

    // Further texts
    messages["download_completed"] = "completed.";
    messages["download_done"] = "was finished.";
    messages["download_all_done"] = "All files were downloaded.";
    // The progress_stage_ entries are short names without a full stop, in the order in which the
    // work goes on: start, preparation, resolving, downloading.
    messages["progress_stage_init"] = "Vexon Installer was started";
    messages["progress_stage_prep"] = "Preparing the system";
    messages["progress_stage_resolv"] = "Resolving package";
    messages["progress_stage_download"] = "Downloading packages";
    // Applies to systems that use APT, where the index has to be refreshed before newer packages
    // can be found.
    messages["process_apt_get_update"] = "Synchronizing the Debian APT package index files...";
    messages["question_continue"] = "Do you want to continue?";
    messages["examine_presetup"] = "Checking the system before installation";
    messages["examine_postsetup"] = "Checking the system after installation";
    messages["examine_perform"] = "Launching component and product checkers...";
    // A good result: the installed components are current. releases_reporter_list_empty means
    // something else, namely that no version fits, and should not be shown in its place.
    messages["releases_reporter_no_updates"] =
        "There are no updates. You have up-to-date versions of installed components.";
    messages["releases_reporter_list_empty"] = "There are no suitable product versions.";
    // The short first prompts. Each has a _retry partner among the wizard entries that explains
    // the expected input in more detail.
    messages["wizard_prompt_action"] = "Select an action";
    messages["wizard_prompt_action_or_number"] = "Select an action or a number";
    messages["wizard_prompt_number"] = "Select a number";
    // The three source_from_ texts name the kind of source: the official server, another site, or
    // local media. They are phrases in lower case, without a full stop, made to stand within a
    // line.
    messages["source_from_vexon"] = "official Vexon updates server";
    messages["source_from_network"] = "other network site";
    messages["source_from_local"] = "local media";
    messages["settings_page_hdr"] = "Advanced Settings";
    messages["releases_page_hdr"] = "Select the products to install and their versions";
    messages["releases_install_latest_update"] = "Install the latest available update";
    messages["insttypes_page_hdr"] = "Select the installation type";
    messages["components_page_hdr"] = "Primary components list";
    // Speaks of one component, and the next entry of a group. Either can be continued by
    // components_install_also, components_remove_also or components_unmark_also, and
    // components_install_remove_them then asks for consent.
    messages["components_toggle_also"] = "To toggle this component state you also need to";
    messages["components_group_toggle_also"] = "To toggle these components state you also need to";
    messages["components_install_remove_them"] = "Do you want to do this?";
    messages["components_group_deny_conflict_suggestion"] =
        "Try toggling components one by one instead.";
    messages["options_page_hdr"] = "Components Parameters Specification";
    messages["packages_page_hdr"] = "Preparing Your System for Product Installation";
    messages["packages_no_reqpackages"] = "No packages need to be installed.";
    messages["install_start"] = "Applying changes to the system";
    messages["checking_comps_status"] = "Detecting installed product components.";
    messages["checking_deps"] = "Checking whether the package dependencies are resolved.";
    messages["installling_pkgs"] = "Installing packages";
    messages["searching_need_pkgs"] = "Searching for the required packages.";
    messages["cancel_uninstallation"] = "Cancel the removal";
    messages["download_ext_catalog_feed"] = "Downloading Extensions Catalog feed...";
    // The answer when settings were asked for and there are none, which tells the user that the
    // empty result is not an error.
    messages["comps_no_options"] = "None of the components have installation settings.";
    // The placeholder takes the process ID of the lock holder. With it the user can choose between
    // waiting and stopping, and the text gives a command for each choice.
    messages["status_locked_holder"] =
        "The lock is held by process %s. Wait for it to end ('deckwright --query-status' shows "
        "what it is doing), or run 'deckwright stop' to stop it.";
    // Separate from status_locked_holder because waiting would be poor advice here: an idle wizard
    // keeps the lock until someone finishes it, leaves it or stops it. The words "installing
    // nothing now" make this text wrong for a wizard in the middle of an installation.
    messages["status_locked_holder_web"] =
        "The lock is held by the web wizard (process %s), which is installing nothing now. "
        "Finish or leave it in the browser, or run 'deckwright stop' to end it.";
    // Lets the user compare the certificate shown by the browser with the one the program uses,
    // which helps when the browser cannot verify it through a known authority.
    messages["webinterface_certificate_fingerprint"] =
        "  SHA-256 fingerprint of the web interface's certificate: %s\n";
    messages["downloading_pkgs"] = "Downloading the package files";
    messages["status_label_failed"] = "Deckwright failed: ";
    // Ends with a full stop and a space, so a new sentence follows. The other three labels end
    // with a colon and a space and expect a value or reason on the same line.
    messages["status_label_finished"] = "Deckwright finished. ";
    messages["status_label_overall"] = "Overall progress: ";
    messages["status_label_step"] = "Current step: ";
}
