/*
 * Fills the caller's map with Tagalog error texts, stored by subscript assignment under fixed
 * English keys. A text is found by its key, so the wording may change but the spelling of a key
 * may not. Values enter through plain %s marks, for numbers too, without position numbers, so the
 * marks must stand in the order in which the values are supplied. Some texts are whole messages;
 * others are openings, endings or advice, made to be joined with further text. Long texts are
 * adjacent literals that the compiler joins with nothing between them, so the blank ending a piece
 * keeps two words apart.
 */
#include "messages/MessageSets.h"

// Tagalog error messages: the texts of failures and of rejected setting
// values, with the same values as English in the same order. Technical
// terms keep their English form; lines end with a blank before a line break.
void fill_error_messages_tl_PH(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "Hindi mo tinukoy ang pangalan ng component sa paglalarawan ng isang component.";
    messages["err_no_debpartver"] =
        "Nagkaroon ng internal na error sa DebVersion, linya <line number>";

    // External commands
    messages["err_exec_cmd"] = " Ang buong command ay: %s";
    messages["err_exec_pipefail"] =
        "Hindi makagawa ng mga pipe para sa internal na komunikasyon ng mga proseso.";
    messages["err_exec_forkfail"] =
        "Hindi napatakbo ang isang external na command: pumalya ang operasyong fork().";
    // Differs from the fork() text by one word, but the state differs: when fork() fails there is
    // no child process, while a failed exec() happens in a process that exists and could not load
    // the program.
    messages["err_exec_execfail"] =
        "Hindi napatakbo ang isang external na command: pumalya ang operasyong exec().";
    messages["err_exec_signal"] =
        "Natapos ang pinatakbong proseso dahil sa isang hindi nahawakang signal na natanggap mula "
        "sa system.";
    messages["err_exec_cmd_not_found"] =
        "Hindi napatakbo ang external na command na '%s': hindi nakita ang command.";
    // Takes the command first, then its status. With "rpm" and "1" it reads "... na 'rpm' nang may
    // hindi zero na status na 1."
    messages["err_exec_non_zero"] =
        "Lumabas ang external na command na '%s' nang may hindi zero na status na %s.";
    messages["err_empty_output"] = "Walang natanggap na data mula sa utility na %s.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Hindi na-lock ang file na <file name> dahil sa isang error sa system:";
    messages["err_lock_locked"] = "Tumatakbo na ang Vexon Installer.";
    messages["err_lock_file"] = "Hindi na-lock ang file na %s dahil sa isang error sa system: %s";
    // Takes the file name alone, while err_unlock_failed opens with the same words and adds a
    // reason after a colon. The two keys need different numbers of values and cannot stand in for
    // each other.
    messages["err_lock_shutdown"] = "Hindi ma-unlock ang file na %s";
    messages["err_bad_semnum"] =
        "Nagkaroon ng error habang sinusubukang i-lock ang isang file. Error sa Lock, linya ..";
    messages["err_lock_failed"] = "Hindi ma-lock ang file na %s: %s";
    messages["err_unlock_failed"] = "Hindi ma-unlock ang file na %s: %s";
    // Covers the undecided case: the state of the lock could not be found out, so the text claims
    // neither that the file is locked nor that it is free.
    messages["err_lock_test"] = "Hindi matiyak kung naka-lock ang file na %s: %s";

    // Numbers
    messages["err_non_digit"] = "Hindi wastong format ng numero.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "May error sa configuration file ng Vexon Installer.";
    messages["err_basepkg_noread"] =
        "Internal na error: hindi sinusuportahan ng class na Package ang method na readInfo()";
    messages["err_cache_pkgvers"] = "Walang numero ng bersyon sa paglalarawan ng package.";
    // The text is about a colon, whatever the key suggests: the second character of an entry must
    // be one. By that rule "P:name" is well formed and "Pname" is not.
    messages["err_cache_semicolon"] =
        "Mali ang anyo ng isang entry sa paglalarawan ng package: hindi colon ang pangalawang "
        "character.";
    messages["err_cache_shortline"] =
        "Mali ang anyo ng paglalarawan ng package: \n"
        "masyadong maikli ang isa sa mga linya para maging paglalarawan.";
    messages["err_cache_multitag"] = "May dobleng mga entry sa paglalarawan ng package.";
    messages["err_cache_descend"] = "Mali ang anyo ng paglalarawan ng package.";
    messages["err_cache_unexpend"] = "Hindi kumpleto ang file";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Hindi ma-download ang MD5 sum ng bagong binary ng Vexon Installer.";
    // The value is the version that was downloaded and turned out unsuitable. In
    // err_unable_to_satisfy_version below it is the version that was needed and not found.
    messages["err_selfupg_avail_ver_too_low"] =
        "Hindi angkop ang na-download na bersyon %s para sa pag-i-install ng produktong pinili mo.";
    messages["err_unable_to_satisfy_version"] =
        "Hindi nakita sa server ang kinakailangang bersyon na '%s'. \n"
        "Maaaring nangyari ito dahil sa isang error sa configuration ng source ng installation.";
    // Has no %s; it ends with a colon and a blank so that the reason can be added directly behind
    // it. Without that blank the two would run together.
    messages["err_self_upgrade_failed"] =
        "Hindi makuha ang kinakailangang bersyon ng Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Hindi ma-install ang mga napiling component dahil sa mga problema sa dependency ng mga "
        "package.";
    // Same wording as err_deps_nochance under a separate key. A change of wording has to be made
    // in both places to keep them alike.
    messages["err_bad_deps"] =
        "Hindi ma-install ang mga napiling component dahil sa mga problema sa dependency ng mga "
        "package.";
    messages["err_deps_badpkg"] =
        "Hindi maipagpapatuloy ang pag-i-install hangga't hindi inaalis sa system ang package na "
        "%s.";
    messages["err_deps_resolve_build"] = "Hindi ma-install ang package na \"%s\".";
    // The unresolved dependency comes first and the package that needs it second. With "libfoo"
    // and "bar" the first line ends in "libfoo" and the second names "bar"; swapped values would
    // still read well but blame the wrong package.
    messages["err_deps_install_build"] =
        "Hindi na-resolve ang dependency para sa \"%s\" \n"
        " na kinakailangan ng package na \"%s\".";
    // This text and the next end in a colon and a blank and hold no %s, because the list of
    // components is meant to follow them. The next one asks the user to remove the listed
    // components explicitly, while this one reports requests that contradict each other.
    messages["err_deps_conflict"] =
        "Nagkakaroon ng conflict (di-pagkakatugma) ang mga kahilingang i-install o alisin ang mga "
        "sumusunod na component: ";
    messages["err_deps_deny_implicit_remove"] =
        "Para maalis ang ilan sa mga hiniling na component, kailangan mo ring tahasang alisin ang "
        "mga sumusunod na component: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Hindi ma-compile ang regular expression na '%s': %s";
    messages["err_bad_match_arg"] =
        "Internal na error ng installer: NULL na argument ang tinukoy sa halip na text string "
        "(Regexp:match(), linya 31).";
    messages["err_regexp_nomem"] =
        "Naubusan ng memory ang system habang naghahanap gamit ang isang regular expression.";
    // The function names in this group, getNumSubexpr, matchSub and getMatch, are identifiers and
    // stay untranslated, so that a reported message can be matched with the call that failed.
    messages["err_bad_subexpr"] =
        "Hindi natawag ang function na getNumSubexpr: mga regular expression lang na may mga "
        "subexpression ang tinatanggap ng function na ito.";
    messages["err_bad_subexpr2"] =
        "Hindi natawag ang function na matchSub: mga regular expression lang na may mga "
        "subexpression ang tinatanggap ng function na ito.";
    messages["err_regexp_nomem2"] =
        "Naubusan ng memory ang system habang nagpapatakbo ng paghahanap gamit ang isang regular "
        "expression.";
    messages["err_bad_submatch"] =
        "Hindi natawag ang function na getMatch: mga regular expression lang na sumusuporta sa mga "
        "submatch ang tinatanggap ng function na ito.";
    // Second failure of getMatch, with a different cause from err_bad_submatch: there the
    // expression lacks support for submatches, here it has subexpressions, which getMatch does not
    // handle. The text therefore points to matchSub.
    messages["err_badmatch"] =
        "Hindi natawag ang function na getMatch: hindi sinusuportahan ng function na ito ang mga "
        "subexpression. Kailangan ng mga subexpression ang function na matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Hindi na-initialize ang RPM library.";
    // The brief queries for dpkg-query, rpm and installed products share their first line and
    // differ in the second, which names the source that failed. A change to the shared line
    // belongs in all three.
    messages["err_deb_info_brief"] =
        "Hindi makuha ang impormasyon tungkol sa mga package na naka-install sa system: \n"
        "Hindi mabasa ang output ng utility na dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Hindi makuha mula sa apt repository ang impormasyon tungkol sa package na %s.";
    messages["err_rpm_info_brief"] =
        "Hindi makuha ang impormasyon tungkol sa mga package na naka-install sa system: \n"
        "Hindi mabasa ang output ng utility na rpm.";
    // Stops at the colon with no line break and no cause, so the cause has to come from text
    // placed behind it. The two entries below repeat this sentence and supply their own second
    // line.
    messages["err_rpm_info_full"] =
        "Hindi makuha ang detalyadong impormasyon tungkol sa mga package na naka-install sa "
        "system:";
    messages["err_rpm_info_full_read"] =
        "Hindi makuha ang detalyadong impormasyon tungkol sa mga package na naka-install sa "
        "system: \n"
        "Hindi mabuksan ang output ng utility na rpm.";
    // Differs from err_rpm_info_full_read by one word: "mabasa" (read) here against "mabuksan"
    // (open) there. It tells whether the output of rpm could not be opened at all or failed while
    // being read.
    messages["err_rpm_info_full_read_done"] =
        "Hindi makuha ang detalyadong impormasyon tungkol sa mga package na naka-install sa "
        "system: \n"
        "Hindi mabasa ang output ng utility na rpm.";
    messages["err_msi_info_brief"] =
        "Hindi makuha ang impormasyon tungkol sa mga package na naka-install sa system: \n"
        "Hindi makuha ang listahan ng mga naka-install na produkto.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "May syntax error sa linyang '%s': \n"
        "dapat mong paghiwalayin ng mga blank ang mga value.";
    messages["err_empty_version"] = "Hindi tinukoy ang bersyon. Error sa Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Syntax error sa file na %s: \n"
        "%s";
    messages["err_inf3_root"] = "Walang nakitang XML root element sa file na %s";
    // The root element exists but has the wrong name; err_inf3_root above is for a file in which
    // no root element was found.
    messages["err_inf3_nonprod"] =
        "Syntax error sa file na %s: \n"
        "mali ang pangalan ng root element.";
    // The quoted words in these catalogue texts, such as 'id', 'os_vendor' and
    // 'upgrade_allowed_from', are XML attribute names. They must match what the user searches for
    // in the file, so they are never translated.
    messages["err_inf3_noid"] = "Hindi nakita sa file na %s ang attribute na 'id' ng root element";
    messages["err_prod_keypkg"] =
        "Hindi nakita sa file na %s ang listahan ng mga key package ng produkto";
    messages["err_inf3_norel"] =
        "Walang listahan ng mga bersyon ng release ng produkto sa file na %s";
    // The first value is the file and the second the place inside it. The texts below about
    // attributes of releases and builds follow the same order, so the file always comes first.
    messages["err_inf3_relid"] =
        "Hindi nakita ang attribute na 'id' ng bersyon ng release sa file na %s, sa %s";
    messages["err_inf3_relname"] =
        "Hindi nakita ang attribute na 'name' ng bersyon ng release sa file na %s, sa %s";
    messages["err_inf3_relver"] =
        "Hindi nakita ang attribute na 'version' ng bersyon ng release sa file na %s, sa %s";
    messages["err_inf3_upgalw"] =
        "Hindi nakita ang attribute na 'upgrade_allowed_from' ng bersyon ng release sa file na %s, "
        "sa %s";
    messages["err_inf3_vndr"] =
        "Hindi nakita ang attribute na 'os_vendor' ng build sa file na %s, sa %s";
    messages["err_inf3_osname"] =
        "Hindi nakita ang attribute na 'os_name' ng build sa file na %s, sa %s";
    messages["err_inf3_osver"] =
        "Hindi nakita ang attribute na 'os_version' ng build sa file na %s, sa %s";
    messages["err_inf3_osarch"] =
        "Hindi nakita ang attribute na 'os_arch' ng build sa file na %s sa %s";
    messages["err_inf3_bcfg"] =
        "Hindi nakita ang attribute na 'config' ng build sa file na %s, sa %s";
    messages["err_missing_attr"] = "Hindi nakita ang attribute na %s.";
    // The 'config' attribute is present but empty, whereas err_inf3_bcfg reports that it is
    // absent. There is no value here, so the text itself does not tell which build is meant.
    messages["err_inf_fname"] = "Walang laman ang attribute na 'config' ng build.";
    // Same text as err_inf3_parse: the file on the first line, the details of the syntax error
    // alone on the second, where a long message does not break the sentence.
    messages["err_config_parse"] =
        "Syntax error sa file na %s: \n"
        "%s";
    messages["err_binf3_build"] = "Mali ang pangalan ng root element sa file na %s";
    // Here the list of components is absent from the file. The case of a list that is there but
    // empty has its own text, err_binf3_nocomps2.
    messages["err_binf3_comps"] =
        "Hindi nakita sa file na %s ang listahan ng mga component ng produkto";
    messages["err_binf3_compkey"] =
        "Walang laman ang listahan ng mga key package ng component na %s.";

    // Components and builds
    messages["err_comp_instalr"] = "Naka-install na ang component na %s.";
    messages["err_comp_uninstall_not_supported"] = "Hindi maaaring alisin ang component na %s.";
    messages["err_comp_notavail"] = "Hindi available ang component na %s.";
    // Refuses to leave out a required component, while err_comprem_required refuses to remove one.
    // The second lines are the same, so the verb in the first line is what tells the user which
    // request was turned down.
    messages["err_comp_required"] =
        "Hindi maaaring hindi isama ang component na %s: \n"
        "isa itong kinakailangang component.";
    messages["err_comprem_required"] =
        "Hindi maaaring alisin ang component na %s: \n"
        "isa itong kinakailangang component.";
    messages["err_misheaders"] =
        "Naglalaman ang mga configuration file ng Vexon Installer na %s at %s ng mga listahan ng "
        "package na hindi magkatugma.";
    messages["err_mispkg"] =
        "Hindi nakita ang package na %s sa alinman sa mga package repository, kaya hindi ito "
        "maaaring i-install.";
    messages["err_incompatible_products"] =
        "Hindi maaaring i-install sa iisang server ang mga produktong '%s' at '%s'.";

    // Downloads and package sources
    messages["err_curl_init"] = "Hindi na-initialize ang library na 'curl'.";
    messages["err_curl_setup"] = "Hindi na-set up ang 'curl' library.";
    messages["err_pkg_dwnld"] =
        "Hindi na-download ang file na %s: \n"
        "%s";
    messages["err_misfile"] = "Hindi nakita ang file na %s.";
    // Takes the file, the expected checksum and the actual one, in that order. With "a.rpm", "11"
    // and "22" it ends in "Inaasahan: 11, aktwal: 22." Swapping the last two would still look
    // right but send the user after the wrong copy.
    messages["err_mk5check"] =
        "Hindi tumutugma ang MD5 checksum ng file na %s sa nakasaad na value sa configuration "
        "file. Inaasahan: %s, aktwal: %s.";
    messages["err_no_apt"] = "Hindi nakita sa system ang utility na 'apt'.";

    // Installation
    messages["err_downgrade"] =
        "May mas bagong bersyon ng package na %s na naka-install sa iyong system. \n"
        "Hindi magpapatuloy ang pag-i-install.";
    messages["err_unkn_pkgtype"] =
        "Internal na error sa Installer, linya 251: hindi kilalang uri ng package.";
    messages["err_rpmtrans_pipe"] =
        "Hindi maisagawa ang isang RPM transaction. \n"
        "Hindi makagawa ng pipe: %s";
    messages["err_rpmtrans_fork"] =
        "Hindi maisagawa ang isang RPM transaction. \n"
        "Hindi maisagawa ang operasyong fork: %s";
    // The system's reason stands alone on a third line, while the pipe and fork texts above put it
    // behind a colon on the second. The three still take one value each.
    messages["err_rpmtrans_noblock"] =
        "Hindi maisagawa ang isang RPM transaction. \n"
        "Hindi mailipat ang isang pipe sa non-blocking na mode: \n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Nagkaroon ng error habang isinasagawa ang isang RPM transaction: \n"
        "hindi makabasa mula sa isang pipe.";
    messages["err_rpmtrans_sig"] =
        "Nagkaroon ng error habang isinasagawa ang isang RPM transaction: \n"
        "nakatanggap mula sa system ng isang hindi nahawakang signal.";
    messages["err_undef_wmode"] =
        "Internal na error sa main, linya 348: hindi kilalang mode ng operasyon.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Patakbuhin ang Vexon Installer nang may opsyong --show-releases o ang command na 'list' "
        "para makuha ang listahan ng mga produkto at ng mga pinakabagong release nito na maaaring "
        "i-install. Gamitin ang opsyong --show-all-releases o ang command na 'list-all' para "
        "makuha ang listahan ng lahat ng produkto at ng mga release nito mula sa source ng "
        "installation.";
    messages["err_no_product_id"] = "Walang produkto na may ID na '%s' sa source ng installation.";
    // Release first, product second. The component and setting texts further down name the product
    // first, so the order has to be checked for each key and not carried over from a similar one.
    messages["err_no_release_id"] =
        "Walang release na may ID na '%s' ng produktong '%s' sa source ng installation.";
    messages["err_rel_nocurrent"] =
        "Hindi na makukuha mula sa source ng installation ang kasalukuyang naka-install na bersyon "
        "ng produkto na may ID na '%s'. Mag-upgrade sa susunod na available na bersyon ng produkto "
        "para patuloy na makatanggap ng mga update ng software.";
    messages["err_prod_nocurrent"] = "Hindi pa naka-install ang produktong '%s'.";
    // Release first, then product. Unlike err_rel_nocurrent, which advises an upgrade to the next
    // available version, this text says that the source offers neither the installed release nor
    // one that can update it, so it gives no such advice.
    messages["err_installed_release_not_offered"] =
        "Naka-install ang release %s ng produktong '%s', pero hindi ito iniaalok ng installation "
        "source na ito, ni ng release na makakapag-update dito.";

    // Runs and options
    messages["err_no_command"] =
        "Walang tinukoy na opsyon ng command. \n"
        "Para sa listahan ng mga opsyon ng command, patakbuhin ang utility na Vexon Installer nang "
        "may opsyong --help-options.";
    // The blank after the full stop leaves room for another sentence; trimming it would glue that
    // sentence to this one.
    messages["err_stopped_by_user"] =
        "Itinigil ang pag-i-install dahil sa kahilingan ng isang user. ";
    // Carries its own final line break, so output that adds another leaves an empty line. The text
    // calls lack of space only a likely cause ("marahil"), while err_download_folder_full states
    // it as a fact and names the folder.
    messages["err_no_space2"] =
        "Hindi ma-download ang file, marahil dahil kulang ang libreng espasyo sa disk.\n";
    messages["err_rcfile_open"] = "Hindi mabasa ang configuration file ng installer na %s.";
    messages["err_unkn_option"] =
        "Tinukoy ang isang hindi kilalang opsyon. Patakbuhin ang Vexon Installer nang may opsyong "
        "--help-options para makita ang mga opsyong available sa interface na batay sa opsyon na "
        "ginagamit mo.";
    // The surplus arguments are added behind the final colon and blank; there is no %s for them.
    messages["err_unkn_arg"] =
        "Error sa pag-parse ng command line: Dapat walang iba pang argument pagkatapos ng mga "
        "opsyon. \n"
        "Nakita ang mga sumusunod na argument pagkatapos ng huling opsyon: ";
    // The option names go in as they are, so the values must bring their own dashes: "--a" and
    // "--b" give "... mga opsyong --a at --b." Compare err_opt_conflict, where the text supplies
    // the dashes.
    messages["err_cmd_override"] =
        "Maling kombinasyon ng mga opsyon ang tinukoy. \n"
        "Hindi maaaring gamitin nang magkasama ang mga opsyong %s at %s. \n"
        "Tingnan ang page ng tulong ng installer para sa mga detalye (patakbuhin ang Vexon "
        "Installer nang may opsyong --help-options).";
    // The rejected value comes first and the parameter second, the reverse of err_param_invalid.
    // With "maybe" and "x" it reads "maling value na 'maybe' para sa parameter na 'x'".
    messages["err_bool_val"] =
        "Tinukoy ang maling value na '%s' para sa parameter na '%s'. \n"
        "Maaari ka lang gumamit ng value na 'yes' o 'no' sa parameter na ito.";
    // A heading that ends in a bare colon. The texts err_rc_line, err_rc_eqsign and err_rc_value
    // open with the quoted line instead of a sentence and so can be read as its continuation.
    messages["err_rc_syntax"] = "Syntax error sa configuration file ng Vexon Installer:";
    messages["err_rc_param"] =
        "BABALA: Hindi kilalang parameter sa configuration file ng Vexon Installer: ";
    messages["err_rc_ignored"] =
        "BABALA: Binalewala ang isang deprecated na parameter sa configuration file ng Vexon "
        "Installer: ";
    messages["err_rc_line"] =
        "'%s' \n"
        "Dapat nasa format na 'parameter_name=parameter_value' ang lahat ng linya.";
    // Narrower than err_rc_line: the quoted line has no equal sign. By the format given in the
    // text, "name" is this case, "name=" is the one of err_rc_value, and "name=x" is well formed.
    messages["err_rc_eqsign"] =
        "'%s'. \n"
        "Walang equal sign (=). \n"
        "Dapat nasa format na 'parameter_name=parameter_value' ang lahat ng linya.";
    messages["err_rc_value"] =
        "'%s' - walang value ang parameter. \n"
        "Dapat nasa format na 'parameter_name=parameter_value' ang lahat ng linya.";
    messages["err_src_xmlblist"] =
        "Hindi maaaring gamitin nang sabay ang mga opsyong --enable-xml-output at --show-os-list.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Hindi makalkula ang MD5 checksum ng file na %s.";
    messages["err_pkgopen"] =
        "Hindi ma-install ang package na %s dahil pumalya ang pagbubukas ng package file.";
    // This text and its neighbours share an opening and differ in the stage reached: opening the
    // package file, reading its header, then adding it to the RPM transaction. The last words are
    // what tell the stages apart.
    messages["err_pkgread_rpmts"] =
        "Hindi ma-install ang package na %s dahil pumalya ang pagbasa ng header ng package.";
    messages["err_pkg_instadd"] =
        "Hindi ma-install ang package na %s dahil pumalya ang pagdaragdag ng package sa RPM "
        "transaction.";
    messages["err_rpmtrans_check"] =
        "Hindi na-install ang mga package: \n"
        "Hindi na-resolve ng Vexon Installer ang mga dependency ng mga package.";
    messages["err_pkgread"] = "Hindi mabasa ang package file na %s.";
    messages["err_syscache_open"] = "Hindi mabuksan ang file na %s.";
    messages["err_syscache_read"] =
        "Hindi mabasa ang paglalarawan ng mga package mula sa file na %s.";
    messages["err_no_cm"] =
        "Internal na error sa SourceSysStd, linya 36: walang object na ComponentManager.";

    // Console
    messages["err_user_lost"] = "Tinapos mo ang iyong session sa pagpindot ng Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Hindi nagawa ang directory na %s: %s";
    messages["err_empty_comp"] = "Walang mga package sa component na %s.";
    messages["err_rmfile2"] = "Hindi mabura ang file na %s: %s";
    messages["err_copy1"] = "Hindi makopya ang file na %s dahil walang ganoong file.";
    // Both marks belong to one failed copy: the file that was asked for, then the directory found
    // in its place. It needs two values, while err_copy1, for a file that does not exist, needs
    // one.
    messages["err_copy2"] =
        "Hindi makopya ang file na %s dahil may directory na %s, pero walang file.";
    // Source first, destination second; the text blames a file that already exists under that
    // name, so swapped values would accuse the wrong one.
    messages["err_copy3"] =
        "Hindi makopya ang file na %s sa %s dahil mayroon nang file na may ganoong pangalan.";
    // The full stop behind the reason is part of this text and of the four below, so the reason
    // should come without one. In err_rmfile2 the reason ends the text and no full stop is added.
    messages["err_opendir"] = "Hindi mabuksan ang directory na %s: %s.";
    messages["err_fileread1"] = "Hindi mabuksan ang file na %s: %s.";
    messages["err_filewrite1"] = "Hindi mabuksan ang file na %s para sulatan: %s.";
    // The texts ending in 1 are about opening a file and those ending in 2 about the transfer
    // itself, so this one fits a file that was opened but could not be read.
    messages["err_fileread2"] = "Hindi mabasa ang file na %s: %s.";
    messages["err_filewrite2"] = "Hindi masulatan ang file na %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Internal na error: hindi tugmang uri ng system configurator.";
    messages["err_yum_no_repos"] =
        "Walang naka-enable na Yum repository. Hindi maaaring mag-install.";
    messages["err_installation_stopped_apt_error"] =
        "Hindi na-install ng utility na 'apt' ang mga kinakailangang package.";
    messages["err_noquote_closed"] = "Walang nakitang pansarang panipi.";
    messages["err_sysconf_init"] =
        "Internal na error: maling pagkakasunod-sunod ng mga tinawag na function.";
    messages["err_download_mkdir"] = "Hindi magawa ang directory na %s.";
    // It could not be found out whether another copy is running; err_lock_locked is the text for
    // when one is known to be.
    messages["err_chk_exclusive"] = "Hindi matiyak kung tumatakbo na ang Vexon Installer.";
    messages["err_component_not_resolved"] =
        "Nagkaroon ng internal na error sa Vexon Installer, Component, linya 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Hindi magawa ang file na %s";
    // Wrapped by hand with a line break in each piece, so rewording a line means rewrapping its
    // neighbours. The certificate path stands in the sample command and again in its explanation
    // and must be the same in both. The command names and options are typed by the user and stay
    // untranslated, and the text ends with its own line break.
    messages["err_ssl_strong_recomended"] =
        "Babala: Inirerekomenda naming kumonekta ka sa web-based na wizard ng installation \n"
        "sa pamamagitan ng isang secure na koneksyon para hindi maharang ng ibang tao \n"
        "ang iyong administrative password. Para gawin ito, ibigay ang command \n"
        "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem, \n"
        "kung saan ang /root/my_server_cert.pem ay ang path sa SSL certificate file \n"
        "na gagamitin mo para i-secure ang mga koneksyon sa Vexon. Dapat itong isang \n"
        "wastong SSL certificate na binili mula sa isang certificate authority, o isang \n"
        "self-signed na SSL certificate. \n"
        "Kung nauunawaan mo ang mga panganib sa seguridad at ayaw mong gumamit ng secure \n"
        "na koneksyon, ibigay ang command installer_file_name --web-interface --without-ssl.\n";
    // Setting first, rejected value second. With "x" and "maybe" it reads "... ang setting na 'x'
    // dahil sa maling value ('maybe')".
    messages["err_param_invalid"] =
        "Hindi mailapat ang setting na '%s' dahil sa maling value ('%s')";
    messages["param_path_not_valid"] = "Hindi wasto ang isinaad na path.";
    // For a path that is not given in full, apart from one that is malformed, one that does not
    // exist and one that is no directory. Each has its own text, as the user has to correct
    // something different.
    messages["param_path_not_full"] = "Hindi buo ang isinaad na path. Magsaad ng buong path.";
    messages["param_path_not_directory"] = "Hindi directory ang isinaad na path.";
    messages["param_path_contains_invalid_characters"] =
        "May mga hindi sinusuportahang character ang isinaad na path. Mga character lang ng "
        "alpabetong Latin ang sinusuportahan.";
    messages["param_path_not_exists"] = "Hindi umiiral ang isinaad na path.";
    // The value is the smallest length allowed, and that length itself passes: with 6, a password
    // of 6 characters is long enough. The bracketed "(na)" is the Tagalog linker, whose form
    // depends on how the number is read, "anim na" for 6 but "walong" for 8, so the brackets let
    // one text serve any number.
    messages["param_password_too_short"] =
        "Masyadong maikli ang isinaad mong password. Ang password ay hindi dapat bumaba sa %s (na) "
        "character.";
    messages["param_password_too_long"] =
        "Masyadong mahaba ang isinaad mong password. Ang password ay hindi dapat lumampas sa %s "
        "(na) character.";
    messages["param_password_contains_invalid_characters"] =
        "May mga hindi sinusuportahang simbolo ang isinaad mong password.";
    messages["param_password_validation_failed"] =
        "Hindi ma-validate ang isinaad mong password dahil sa hindi malamang dahilan.";
    // One %s stands for the whole list, so the permitted values have to be joined into a single
    // text first.
    messages["param_value_not_in_list"] = "Ang value ay dapat isa sa mga sumusunod: %s.";
    messages["param_value_not_integer"] = "Ang value ay dapat isang buong numero.";
    messages["param_value_not_number"] = "Ang value ay dapat isang numero.";
    // Both limits are inclusive in the wording, "hindi bababa" for at least and "hindi hihigit"
    // for at most. With limits 1 and 10 the texts allow 1 and 10 and rule out 0 and 11; a check
    // that excludes its limit would contradict them.
    messages["param_value_too_small"] = "Ang value ay dapat hindi bababa sa %s.";
    messages["param_value_too_large"] = "Ang value ay dapat hindi hihigit sa %s.";
    messages["param_value_too_short"] = "Ang value ay dapat may hindi bababa sa %s na character.";
    messages["param_value_too_long"] = "Ang value ay dapat hindi hihigit sa %s na character.";
    messages["param_value_no_match"] = "Hindi tumutugma ang value sa pattern na %s.";
    // The value is a sample of a correct entry, not what the user typed. The same holds for the
    // e-mail, domain and host name texts below.
    messages["param_value_not_url"] = "Ang value ay dapat isang URL, halimbawa %s.";
    messages["param_value_not_email"] = "Ang value ay dapat isang e-mail address, halimbawa %s.";
    // States the whole rule: two or more parts between dots, each made of Latin letters, digits
    // and hyphens. "a.b" has two parts and fits; "localhost" has one and does not.
    messages["param_value_not_domain"] =
        "Ang value ay dapat isang domain name na may hindi bababa sa dalawang bahaging "
        "pinaghihiwalay ng tuldok, bawat isa ay binubuo ng mga letrang Latin, digit at gitling, "
        "halimbawa %s.";
    // Takes two samples, a host name and then an IPv4 address, where the texts above take one.
    messages["param_value_not_hostname"] =
        "Ang value ay dapat isang host name o isang IPv4 address, halimbawa %s o %s.";
    // Puts the cause in the declaration of the setting in the product catalogue, not in the user's
    // value, so entering another value is not suggested.
    messages["param_value_check_failed"] =
        "Hindi masuri ang value dahil mali ang pagkakadeklara ng setting sa catalogue ng produkto.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Nagkaroon ng error habang isinasagawa ang mga PREP na aksyon ng installation (tingnan ang "
        "log para sa mga detalye). Ibinalik sa dati ang installation.";
    // Unlike the PREP text above, this one does not say that the installation was rolled back. The
    // sentence must not be copied here to make the two alike, as it would tell the user that
    // changes were undone.
    messages["err_post_actions_failed"] =
        "Nagkaroon ng error habang isinasagawa ang mga POST na aksyon ng installation (tingnan ang "
        "log para sa mga detalye).";
    messages["err_examine_launch_failed"] = "Hindi mailunsad ang checking script na '%s'.";
    // Starts with a line break and a blank so that it stands apart from whatever was printed
    // before it; it closes a list of found issues and does not name them.
    messages["err_examine_stopped"] =
        "\n"
        " Lutasin ang lahat ng nakitang isyu at patakbuhing muli ang Vexon Installer.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "Hindi pinapayagan ang --installation-type Custom sa non-interactive na mode. Para "
        "magsagawa ng custom na installation, gamitin ang opsyong --install-component.";
    messages["err_not_root"] = "Dapat patakbuhin ang Vexon Installer nang may mga root privilege.";
    // The option goes in unquoted and without added dashes, so the value must contain them. By the
    // wording 0 is refused, as it is not a positive integer.
    messages["err_retry_arg"] =
        "Maling argument para sa opsyong %s: dapat itong isang positibong integer.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "Hindi ma-parse ang feed ng Extensions Catalog: %s.";
    // About a single item of the feed, whereas the text before it reports that the feed as a whole
    // could not be parsed.
    messages["err_ext_catalog_feed_parse_item"] =
        "Hindi ma-parse ang item ng feed ng Extensions Catalog: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Hindi makolekta ang mga package ng Extensions Catalog: %s.";
    // Takes the extension, its package and the reason, in that order; the removal text below uses
    // the same three.
    messages["err_ext_package_install"] =
        "Hindi na-install ang extension na '%s' (package: %s): %s";
    messages["err_ext_package_remove"] =
        "Hindi na-uninstall ang extension na '%s' (package: %s): %s";

    // Command interface
    messages["err_comps_not_found"] =
        "Hindi nakita ang (mga) sumusunod na component ng produkto: %s. ";
    // The product comes first and the missing components second, as one joined list. The full stop
    // is followed by a blank so that advice such as err_comps_not_found_use_list can come next.
    messages["err_comps_not_found_in_prod"] =
        "Hindi nakita sa produktong '%s' ang (mga) sumusunod na component: %s. ";
    messages["err_comps_not_found_use_list"] =
        "Gamitin ang command na 'list' para tingnan ang mga pangalan ng mga available na "
        "component.";
    // Takes four values: the component, its group, the installed alternative, and that alternative
    // once more as the thing to remove. With B, G, A and A it ends in "Alisin muna ang A." As the
    // marks have no position numbers, the repeated name must be passed twice.
    messages["err_comp_switch_not_allowed"] =
        "Hindi maaaring i-install ang component na %s: isa itong alternatibo sa grupong %s, at hindi mapapalitan ng ito ang naka-install na alternatibong %s. Alisin muna ang %s.";
    // Ends in a blank because it is only the opening: the next two entries say what to add to the
    // command line, a product ID or a release.
    messages["err_cmd_upgrade_no_smth"] =
        "Kailangan ng command na 'upgrade' na tahasang tukuyin ang release. ";
    // Speaks of the table above ("talahanayan sa itaas"), as does the next text, so a table of
    // products has to be printed before either of them or the sentence points at nothing.
    messages["err_cmd_upgrade_no_product"] =
        "Magsimula sa pagdaragdag sa command line ng ID ng produktong gusto mong pag-upgrade-an, "
        "mula sa talahanayan sa itaas o mula sa output ng command na 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Tiyaking nasa command line ang ID ng produkto at ang bersyon ng release, o kaya ang ID ng "
        "release. Tingnan ang talahanayan sa itaas o ang output ng command na 'list' para sa mga "
        "posibleng value.";
    // The dashes are in the text, so the values are bare option names: "a" and "b" give '--a' at
    // '--b', while "--a" would come out as '----a'. The same goes for err_opt_requires.
    messages["err_opt_conflict"] =
        "Hindi maaaring tukuyin nang magkasama ang opsyong '--%s' at '--%s'";
    messages["err_opt_requires"] = "Kailangan ng opsyong '--%s' na tukuyin din ang opsyong '--%s'";
    // Two ways lead to an exact release: a release ID alone, or a product ID together with a
    // version. The next text covers half of the second way, a version given without its product.
    messages["err_opt_list_requires_exact_release"] =
        "Kailangan ng mga opsyong --presets, --components at --options na tukuyin ang eksaktong "
        "release, bilang ID ng release o bilang ID ng produkto at bersyon";
    messages["err_opt_version_requires_prod_id"] =
        "Dapat tukuyin ang ID ng produkto kasama ng bersyon na '%s' para matukoy ang isang release";
    // Version first, product second.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Hindi makita ang release na may bersyong '%s' sa produktong '%s'";
    messages["err_opt_no_rel_id"] = "Hindi makita ang release na may ID na '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Ang selector ng ID ng produkto lang ang pinapayagan para sa command na '%s'.";
    messages["err_opt_no_installed_prods"] =
        "Wala pang naka-install na produkto. Gamitin muna ang command na 'install' para "
        "mag-install ng isa.";
    // Takes the product ID the option demands, then the one that was given, in the same
    // expected-then-actual order as err_mk5check.
    messages["err_opt_panel_only_requires_vexon"] =
        "Kailangan ng opsyong --panel-only na '%s' ang selector ng ID ng produkto, tinukoy: '%s'";
    // The value is the joined list of installed products. With nothing installed the list would be
    // empty, and err_opt_no_installed_prods above is the text for that case.
    messages["err_opt_need_prod_id"] =
        "Tukuyin ang produktong babaguhin sa pamamagitan ng pagdaragdag ng selector ng ID ng "
        "produkto sa command line. Kasalukuyang naka-install ang mga sumusunod na produkto: %s.";
    messages["err_opt_unknown_command"] =
        "Hindi kilalang command: %s. Gamitin ang command na 'help' nang walang argument para "
        "makuha ang listahan ng mga available na command.";
    // The mark sits inside a command to be typed: with "install" the user sees 'help install -v'.
    // The value must be the bare command name.
    messages["err_opt_parse_add"] =
        "Patakbuhin ang Vexon Installer nang may mga opsyong 'help %s -v' para sa mga detalye "
        "tungkol sa mga opsyong available sa command na ito.";
    // Lists the four things a selector is compared with: product ID, release ID, release tier and
    // release version. If another kind is accepted, this sentence has to name it too. The final
    // blank leaves room for err_opt_selector_use_list.
    messages["err_opt_selector_no_match"] =
        "Hindi tumutugma ang selector na '%s' sa anumang ID ng produkto, ID ng release, tier ng "
        "release o bersyon ng release. ";
    messages["err_opt_selector_ambigous"] = "Malabo ang selector na '%s'. ";
    messages["err_opt_selector_use_list"] =
        "Gamitin ang command na 'list' o 'list-all' para ilista ang mga kilalang entity.";
    // This text and the three below report selectors that cannot go together. They end in a blank
    // so that err_opt_selector_only_one, "only one of these", can follow; that advice has no
    // meaning without one of them before it.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Hindi maaaring pumili ng maraming produkto nang sabay: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Hindi maaaring pumili ng maraming ID ng release nang sabay: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Hindi maaaring pumili ng maraming bersyon nang sabay: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Hindi maaaring piliin nang sabay ang ID ng release na '%s' at ang bersyon na '%s'. ";
    messages["err_opt_selector_only_one"] = "Isa lang sa mga ito ang tukuyin sa command line.";
    messages["err_opt_show_options_wo_components"] =
        "Ginagamit lang ang opsyong --show-options kasama ng --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Ginagamit lang ang opsyong --interactive-uninstall kasama ng --remove-everything";
    // Version first, then product. It offers two ways on, 'update' for the same product and 'add'
    // for further components, and both are command words that stay in English.
    messages["err_prod_ver_already_installed"] =
        "Naka-install na ang bersyon %s ng produktong '%s'. Gamitin ang command na 'update' para "
        "i-update ito o ang command na 'add' para mag-install ng mga karagdagang component.";

    // Further texts
    messages["err_unkn_comp_status"] =
        "hindi kilalang code ang itinalaga sa component ng produkto.";
    // For a list of components that is present but has no entries. It names no file, unlike
    // err_binf3_comps, which reports a missing list.
    messages["err_binf3_nocomps2"] = "Walang laman ang listahan ng mga component ng produkto.";
    messages["err_no_inst_types"] =
        "Makakapili lang ng uri ng installation para sa produktong hindi pa naka-install.";
    messages["err_build_incomp"] =
        "Hindi angkop sa iyong operating system ang bersyon ng build na sinubukan mong i-install.";
    messages["err_srcs_empty"] =
        "Hindi makuha ang mga package dahil hindi mo tinukoy kung saan ida-download ang mga ito.";
    messages["err_aptget_update_exec"] = "Hindi na-update ang apt cache.";
    messages["err_debinstall"] =
        "Nagkaroon ng error habang sinusubukang mag-install ng mga package.";
    messages["err_deb_inst_exec"] =
        "Hindi napatakbo ang isang command sa pag-i-install ng package.";
    // One joined list of packages. The advice to run the same command again comes with the
    // condition that the cause is fixed first, which the package manager's messages in the log
    // should show.
    messages["err_packages_unfinished"] =
        "Hindi ganap na na-install ang mga package na ito: %s. Nasa log ang mga mensahe "
        "ng package manager; kapag naayos na ang sanhi, patakbuhin muli ang parehong "
        "command upang makumpleto ang mga ito.";
    // Based on what the package database shows, not on a message from the package manager: the
    // work on the listed packages does not appear there as finished.
    messages["err_packages_off_target"] =
        "Hindi ipinapakita ng database ng mga package na tapos na ang trabaho: %s.";
    // The place comes first and the reason second. The advice to free space "roon" (there) refers
    // back to the first value, so swapping the two would break both sentences.
    messages["err_cut_job_files_unwritable"] =
        "Hindi maisulat ang flag ng pagkabigo at ang tala ng trabaho sa %s: %s. Magbakante ng espasyo roon, pagkatapos ay patakbuhin muli ang utos.";
    messages["err_mirror_stopped_answering"] =
        "Tumigil sa pagsagot ang mirror na %s habang dina-download ang mga package. Tiyaking sumasagot na ulit ito, pagkatapos ay patakbuhin muli ang pag-install.";
    // Takes the lock, then the process that holds it. The user is told to wait for or end that
    // process, so the second value has to identify it well enough to be found.
    messages["err_apt_lock_held"] =
        "May ibang program na may hawak ng lock ng apt na %s: ang process na %s. "
        "Hintaying matapos ito, o tapusin ito, saka patakbuhin muli ang command.";
    messages["err_inst_rpms_cmd"] =
        "Hindi naihanda ang command sa pag-i-install ng mga RPM package.";
    // The command was ready but could not be run; err_inst_rpms_cmd is for a command that could
    // not be put together.
    messages["err_inst_rpms_cmd_exec"] =
        "Hindi napatakbo ang command sa pag-i-install ng mga RPM package.";
    messages["err_rpmtrans_failed"] = "Pumalya ang RPM transaction.";
    messages["err_prep_group"] =
        "Hindi ma-install ang mga hiniling na package dahil may mga problema sa dependency ng mga "
        "package.";
    messages["err_rel_notsupp"] =
        "Hindi available para sa iyong operating system ang bersyon ng release na pinili mo.";
    messages["err_rpmdb_open"] = "Hindi mabuksan ang RPM database.";
    messages["err_rpmtrans_err"] = "Nagkaroon ng mga error habang isinasagawa ang RPM transaction.";
    messages["err_show_pkglist"] = "Hindi maipakita ang listahan ng mga package.";
    messages["err_yum_not_found"] = "Hindi naka-install sa iyong system ang utility na Yum.";
    messages["err_pkginst_yum"] =
        "Hindi na-install ng utility na Yum ang mga kinakailangang package.";
    messages["err_installation_stopped"] = "Hindi magpapatuloy ang pag-i-install";
    messages["err_prodpkg_read"] =
        "Hindi mabasa ang impormasyon tungkol sa mga package ng produkto.";
    messages["err_passwds_missmatch"] = "Hindi magkatugma ang mga isinaad na password";
    // Takes two lists: the installed components that would be removed as well, then what to add to
    // '--components' to agree to it. The second is meant for the command line and must be written
    // as that option accepts it.
    messages["err_comps_remove_takes_others"] =
        "Aalisin din ng pag-aalis na ito ang mga naka-install na component na ito, na "
        "nangangailangan ng mga pinangalanan: %s. Idagdag ang mga ito sa '--components' "
        "upang maalis din: %s.";
    // Product first, then the joined list of unknown settings. The advice is part of the text,
    // unlike for components, where it is a separate entry.
    messages["err_params_not_found_in_prod"] =
        "Hindi nakita sa produktong '%s' ang (mga) sumusunod na setting: %s. Gamitin ang "
        "command na 'list' kasama ang mga opsyong '--components --options' upang suriin ang "
        "mga pangalan ng setting.";
    // Takes the preset, the product and the joined list of available presets. Here the product is
    // in the middle, while the setting text above starts with it.
    messages["err_preset_not_found_in_prod"] =
        "Walang preset na '%s' sa produktong '%s'. Mga available na preset: %s.";
    // By this text "/srv/mirror" is acceptable as an absolute path, while "srv/mirror" is neither
    // that nor a URL.
    messages["err_source_not_absolute"] =
        "Ang installation source na '%s' ay hindi URL at hindi rin absolute path. Bigyan ang "
        "'--source' ng URL o ng absolute path sa lokal na kopya ng mirror.";
    messages["err_source_unreachable"] =
        "Hindi mabasa ang katalogo ng produkto mula sa installation source na %s. Tiyaking "
        "naaabot ang source, o magbigay ng iba gamit ang '--source'.";
    // Takes the proxy and then the HTTP status. A proxy that wants a login answers 407, which
    // would read "(HTTP status 407)".
    messages["err_proxy_login_refused"] =
        "Tinanggihan ng proxy %s ang login (HTTP status %s). Suriin ang user at password ng "
        "proxy.";
    // No verdict on the value: matching was given up because it took too many steps. It must not
    // be replaced by param_value_no_match, which says that the value was compared and did not fit.
    messages["err_regexp_too_complex"] =
        "Hindi masuri ang value: masyadong maraming hakbang ang kailangan ng regular "
        "expression para dito.";
    // The file name comes first and the folder second. Two rules are given: the file stays inside
    // that folder, and its name has no control characters. A name such as "../a.rpm" breaks the
    // first, as it leads out of the folder.
    messages["err_unsafe_file_name"] =
        "Ibinigay ng package source ang pangalan ng file na %s, na hindi pinapayagan: dapat "
        "nasa loob ng folder na %s ang mga file ng source at hindi dapat maglaman ng mga "
        "control character ang mga pangalan nito.";
    // Says "this component" without naming it, so it needs a text before it that does, such as
    // err_comp_uninstall_not_supported.
    messages["err_comp_uninstall_kept"] = "Pinananatiling naka-install ng catalog ng produkto ang component na ito hangga't naka-install ang produkto.";
    // Again names no component; the value is the build file, and "nito" (its) refers to something
    // named earlier. The ban comes from the build file here and from the product catalogue in the
    // text above.
    messages["err_comp_uninstall_build_kept"] = "Hindi pinapayagan ng build file nito na %s ang pag-alis ng mga component kapag naka-install na ang mga ito.";
    messages["err_download_folder_full"] = "Wala nang espasyo sa folder na %s, kung saan dina-download ang mga file ng package. Magbakante ng espasyo roon, pagkatapos ay patakbuhin muli ang pag-install.";
}
