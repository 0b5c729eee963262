/*
 * Fills the caller's map with Romanian texts by plain assignment, straight down, with no branch,
 * return value or failure report of its own. The key is the contract: a lookup needs its exact
 * spelling, so keys stay as they are even when a text is reworded. Each %s is stored unfilled, and
 * since it carries no position number, values have to be supplied in the order in which the slots
 * stand in the sentence. Several entries are only halves of a message, opening or ending with a
 * blank, colon or line break so that another text or a list can be joined on. Changing an edge
 * character or the order of slots therefore changes finished messages even though this code still
 * compiles.
 */
#include "messages/MessageSets.h"

// Romanian error messages: the texts of failures and of rejected setting
// values, with the same values and joining blanks as English. Quotations use
// the Romanian marks „…”; option, command and file names stay as they are.
void fill_error_messages_ro_RO(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "Nu ați specificat numele componentei în descrierea unei componente.";
    messages["err_no_debpartver"] = "A apărut o eroare internă în DebVersion, linia <line number>";

    // External commands
    messages["err_exec_cmd"] = " Comanda completă a fost: %s";
    // This text and the two after it match the usual order of starting a child process: pipes
    // first, then fork(), then exec(). Which of them appears tells how far the start got; a failed
    // exec(), for instance, means that fork() had already worked.
    messages["err_exec_pipefail"] =
        "Nu s-au putut crea canalele de comunicare internă dintre procese.";
    messages["err_exec_forkfail"] =
        "Executarea unei comenzi externe a eșuat: operația fork() nu a reușit.";
    messages["err_exec_execfail"] =
        "Executarea unei comenzi externe a eșuat: operația exec() nu a reușit.";
    // A process ended by a signal has no normal exit status, so this text has no slot for one,
    // unlike the non-zero status text below.
    messages["err_exec_signal"] =
        "Procesul executat a fost încheiat deoarece a primit de la sistem un semnal netratat.";
    // The command never ran in this case. The next text covers a command that did run and then
    // reported failure, so the two must not be merged.
    messages["err_exec_cmd_not_found"] =
        "Comanda externă „%s” nu a putut fi executată: comanda nu a fost găsită.";
    // The command fills the first slot and its exit status the second. Both are %s, so the status
    // goes in as text: with tar and 2 it reads „tar” s-a încheiat cu starea nenulă 2.
    messages["err_exec_non_zero"] = "Comanda externă „%s” s-a încheiat cu starea nenulă %s.";
    messages["err_empty_output"] = "Nu s-au primit date de la utilitarul %s.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Blocarea fișierului <file name> a eșuat din cauza unei erori de sistem.";
    messages["err_lock_locked"] = "Vexon Installer rulează deja.";
    // File first, system reason second. The colon before the last slot introduces the reason, and
    // no full stop follows it, so the reason closes the sentence in its own form.
    messages["err_lock_file"] =
        "Blocarea fișierului %s a eșuat din cauza unei erori de sistem: %s";
    // Names only the file. The err_unlock_failed text starts with the same words but adds a second
    // slot for the reason, so a caller has to pick the key by how many values it holds.
    messages["err_lock_shutdown"] = "Imposibil de deblocat fișierul %s";
    messages["err_bad_semnum"] =
        "A apărut o eroare la încercarea de a bloca un fișier. Eroare în Lock, linia ..";
    messages["err_lock_failed"] = "Imposibil de blocat fișierul %s: %s";
    messages["err_unlock_failed"] = "Imposibil de deblocat fișierul %s: %s";
    // Concerns asking whether a file is locked, not taking or releasing the lock, which is why it
    // stands apart from the two texts above while sharing their order of file, then reason.
    messages["err_lock_test"] = "Imposibil de verificat dacă fișierul %s este blocat: %s";

    // Numbers
    messages["err_non_digit"] = "Format de număr nevalid.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Există o eroare în fișierul de configurare al Vexon Installer.";
    messages["err_basepkg_noread"] =
        "Eroare internă: metoda readInfo() nu este acceptată de clasa Package";
    messages["err_cache_pkgvers"] = "Numărul versiunii lipsește din descrierea pachetului.";
    // The text names a colon as the expected second character: a line starting with "A:" fits that
    // description, while one starting with "Ab" does not.
    messages["err_cache_semicolon"] =
        "Intrare incorectă în descrierea pachetului: al doilea caracter nu este două puncte.";
    // Adjacent literals are joined by the compiler without anything between them. The \n is thus
    // the only break the reader sees; the line break in the source adds none.
    messages["err_cache_shortline"] =
        "Descriere de pachet incorectă:\n"
        "unul dintre rânduri este prea scurt pentru a fi o descriere.";
    messages["err_cache_multitag"] = "Intrări duplicate în descrierea pachetului.";
    messages["err_cache_descend"] = "Descriere de pachet incorectă.";
    messages["err_cache_unexpend"] = "Fișierul este incomplet";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Imposibil de descărcat suma MD5 a noului fișier executabil Vexon Installer.";
    // The slot stands between the noun and its participle, as in Versiunea 1.2 descărcată, so the
    // value has to be a bare version without words of its own.
    messages["err_selfupg_avail_ver_too_low"] =
        "Versiunea %s descărcată nu este potrivită pentru instalarea produsului selectat.";
    // The first sentence states the fact and the second, after the line break, offers only a
    // possible cause. The wording "se poate întâmpla" keeps it from being read as a finding.
    messages["err_unable_to_satisfy_version"] =
        "Versiunea necesară „%s” nu a fost găsită pe server.\n"
        "Acest lucru se poate întâmpla din cauza unei erori de configurare a sursei de instalare.";
    // Ends with a colon and a blank and has no slot: the detail is meant to be appended, not
    // formatted in. Without the final blank the detail would stick to the colon.
    messages["err_self_upgrade_failed"] =
        "Imposibil de obținut versiunea necesară a Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Imposibil de instalat componentele selectate din cauza unor probleme cu dependențele "
        "pachetelor.";
    // Carries the same words as err_deps_nochance just above. Both keys need an entry of their
    // own, because a lookup of one does not find the other; a change of wording belongs in both
    // places.
    messages["err_bad_deps"] =
        "Imposibil de instalat componentele selectate din cauza unor probleme cu dependențele "
        "pachetelor.";
    // The slot names the package that has to leave the system first, not the one being installed.
    messages["err_deps_badpkg"] =
        "Instalarea nu poate continua până când pachetul %s nu este eliminat din sistem.";
    messages["err_deps_resolve_build"] = "Imposibil de instalat pachetul „%s”.";
    // The dependency comes first and the package that needs it second. With libfoo and bar it
    // reads „libfoo” necesară, then on the next line pachetului „bar”. Swapped values would still
    // give a fluent sentence with the opposite meaning. The second line starts with a blank that
    // is part of the text.
    messages["err_deps_install_build"] =
        "Dependența de „%s” necesară\n"
        " pachetului „%s” nu a putut fi rezolvată.";
    // No slot, but a closing colon and blank: the list of components is appended after it. The
    // same shape is used by the next text.
    messages["err_deps_conflict"] =
        "Solicitările de instalare sau de eliminare pentru următoarele componente sunt în "
        "conflict unele cu altele: ";
    // Says that removal of the listed components has to be asked for explicitly; the text
    // announces no automatic removal. The list is joined on after the final blank.
    messages["err_deps_deny_implicit_remove"] =
        "Pentru a elimina unele dintre componentele solicitate, trebuie să eliminați explicit și "
        "următoarele componente: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Imposibil de alcătuit expresia regulată „%s”: %s";
    // The text has no slot, so nothing about the failing call is added to it. NULL and the method
    // name stay untranslated because they are C++ terms.
    messages["err_bad_match_arg"] =
        "Eroare internă a programului de instalare: în locul unui șir de text este specificat "
        "argumentul NULL (Regexp:match(), linia 31).";
    messages["err_regexp_nomem"] =
        "În timpul căutării cu ajutorul unei expresii regulate, sistemul a rămas fără memorie.";
    // The function named in the text is what separates this entry from the next: getNumSubexpr
    // here, matchSub there. Both state the same demand, an expression that contains
    // subexpressions.
    messages["err_bad_subexpr"] =
        "Apelarea funcției getNumSubexpr a eșuat: această funcție acceptă doar expresii regulate "
        "care conțin subexpresii.";
    messages["err_bad_subexpr2"] =
        "Apelarea funcției matchSub a eșuat: această funcție acceptă doar expresii regulate care "
        "conțin subexpresii.";
    // Near twin of err_regexp_nomem with a slightly different opening. The two keys are separate
    // entries, so rewording one leaves the other as it was.
    messages["err_regexp_nomem2"] =
        "La executarea unei căutări cu ajutorul unei expresii regulate, sistemul a rămas fără "
        "memorie.";
    // Asks for an expression that permits partial matches, whereas the next text turns
    // subexpressions away from getMatch and sends the reader to matchSub. The two describe
    // different limits of the same function.
    messages["err_bad_submatch"] =
        "Apelarea funcției getMatch a eșuat: această funcție acceptă doar expresii regulate care "
        "permit potriviri parțiale.";
    messages["err_badmatch"] =
        "Apelarea funcției getMatch a eșuat: această funcție nu acceptă subexpresii. Subexpresiile "
        "necesită utilizarea funcției matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Inițializarea bibliotecii RPM a eșuat.";
    // Two-part pattern used through this group: the first line says what could not be obtained,
    // the second which tool or step was the cause. The shared first line lets the failures of
    // dpkg-query, rpm and the product list read alike.
    messages["err_deb_info_brief"] =
        "Imposibil de obținut informațiile despre pachetele instalate în sistem:\n"
        "citirea ieșirii utilitarului dpkg-query a eșuat.";
    messages["err_deb_info_apt_cache"] =
        "Obținerea informațiilor despre pachetul %s din depozitul apt a eșuat.";
    messages["err_rpm_info_brief"] =
        "Imposibil de obținut informațiile despre pachetele instalate în sistem:\n"
        "citirea ieșirii utilitarului rpm a eșuat.";
    // Ends at a colon with no trailing blank and no slot, so whatever is joined on has to bring
    // its own separator. The two texts below open with this same sentence but finish it
    // themselves.
    messages["err_rpm_info_full"] =
        "Imposibil de obținut informațiile detaliate despre pachetele instalate în sistem:";
    // Concerns opening the output of rpm; the following text concerns reading it once open. Only
    // the last line tells the two apart.
    messages["err_rpm_info_full_read"] =
        "Imposibil de obținut informațiile detaliate despre pachetele instalate în sistem:\n"
        "deschiderea ieșirii utilitarului rpm a eșuat.";
    messages["err_rpm_info_full_read_done"] =
        "Imposibil de obținut informațiile detaliate despre pachetele instalate în sistem:\n"
        "citirea ieșirii utilitarului rpm a eșuat.";
    messages["err_msi_info_brief"] =
        "Imposibil de obținut informațiile despre pachetele instalate în sistem:\n"
        "obținerea listei de produse instalate a eșuat.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Există o eroare de sintaxă în rândul „%s”:\n"
        "valorile trebuie separate prin spații.";
    messages["err_empty_version"] = "Versiunea nu este specificată. Eroare în Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Eroare de sintaxă în fișierul %s:\n"
        "%s";
    messages["err_inf3_root"] = "Elementul rădăcină XML nu a fost găsit în fișierul %s";
    // The root element was found but has the wrong name. That is a different case from
    // err_inf3_root above, where there is no root element to be named.
    messages["err_inf3_nonprod"] =
        "Eroare de sintaxă în fișierul %s:\n"
        "elementul rădăcină are un nume incorect.";
    // The quoted id is the literal XML attribute name, so it must stay as spelled in the catalogue
    // file. Translating it would send the reader looking for an attribute that does not exist.
    messages["err_inf3_noid"] =
        "Atributul „id” al elementului rădăcină nu a fost găsit în fișierul %s";
    messages["err_prod_keypkg"] =
        "Lista pachetelor cheie ale produsului nu a fost găsită în fișierul %s";
    messages["err_inf3_norel"] =
        "Fișierul %s nu conține lista versiunilor de lansare ale produsului";
    // From this text to the one about config, the first slot is the file and the second, after
    // "la", the place in it. Only the attribute name and its owner, release or build, change from
    // one to the next, so the shared order of the slots should be kept across the whole run.
    messages["err_inf3_relid"] =
        "Atributul „id” al versiunii de lansare nu a fost găsit în fișierul %s, la %s";
    messages["err_inf3_relname"] =
        "Atributul „name” al versiunii de lansare nu a fost găsit în fișierul %s, la %s";
    messages["err_inf3_relver"] =
        "Atributul „version” al versiunii de lansare nu a fost găsit în fișierul %s, la %s";
    // The literal is split just before %s, and the blank at the end of its first half is what
    // keeps the file name apart from "fișierul". Losing it when the text is wrapped again would
    // glue the two together.
    messages["err_inf3_upgalw"] =
        "Atributul „upgrade_allowed_from” al versiunii de lansare nu a fost găsit în fișierul "
        "%s, la %s";
    messages["err_inf3_vndr"] =
        "Atributul „os_vendor” al build-ului nu a fost găsit în fișierul %s, la %s";
    messages["err_inf3_osname"] =
        "Atributul „os_name” al build-ului nu a fost găsit în fișierul %s, la %s";
    messages["err_inf3_osver"] =
        "Atributul „os_version” al build-ului nu a fost găsit în fișierul %s, la %s";
    messages["err_inf3_osarch"] =
        "Atributul „os_arch” al build-ului nu a fost găsit în fișierul %s, la %s";
    messages["err_inf3_bcfg"] =
        "Atributul „config” al build-ului nu a fost găsit în fișierul %s, la %s";
    messages["err_missing_attr"] = "Atributul %s nu a fost găsit.";
    // The attribute is present but holds nothing. The err_inf3_bcfg text covers the other case,
    // where the attribute itself was not found, and it can name the file and place while this one
    // has no slots.
    messages["err_inf_fname"] = "Atributul „config” al build-ului este gol.";
    // Word for word the same as err_inf3_parse, under its own key. File name first, then the
    // parser's detail alone on the second line.
    messages["err_config_parse"] =
        "Eroare de sintaxă în fișierul %s:\n"
        "%s";
    messages["err_binf3_build"] = "Elementul rădăcină are un nume incorect în fișierul %s";
    messages["err_binf3_comps"] = "Lista componentelor produsului nu a fost găsită în fișierul %s";
    // Romanian marks case on the noun, so a noun such as "componentei" or "pachetului" takes the
    // ending and the inserted name follows it unchanged. Dropping that noun would leave the name
    // with no way to show its role in the sentence.
    messages["err_binf3_compkey"] = "Lista pachetelor cheie ale componentei %s este goală.";

    // Components and builds
    messages["err_comp_instalr"] = "Componenta %s este deja instalată.";
    messages["err_comp_uninstall_not_supported"] = "Componenta %s nu poate fi eliminată.";
    messages["err_comp_notavail"] = "Componenta %s nu este disponibilă.";
    // Speaks of leaving a component out of the selection, while the next text speaks of removing
    // it. The reason given is the same, a required component, so the verb in the first line is the
    // only difference.
    messages["err_comp_required"] =
        "Imposibil de exclus componenta %s:\n"
        "este o componentă obligatorie.";
    messages["err_comprem_required"] =
        "Imposibil de eliminat componenta %s:\n"
        "este o componentă obligatorie.";
    // Two file names, equal in rank: the sentence says that their package lists do not match, not
    // which of the two is wrong.
    messages["err_misheaders"] =
        "Fișierele de configurare %s și %s ale Vexon Installer conțin liste de pachete care nu "
        "se potrivesc.";
    messages["err_mispkg"] =
        "Pachetul %s nu a fost găsit în niciunul dintre depozitele de pachete, prin urmare nu "
        "poate fi instalat.";
    // The statement is symmetric, so the order of the two products does not alter its meaning,
    // unlike in most texts with two slots.
    messages["err_incompatible_products"] =
        "Produsele „%s” și „%s” nu pot fi instalate pe același server.";

    // Downloads and package sources
    messages["err_curl_init"] = "Inițializarea bibliotecii „curl” a eșuat.";
    messages["err_curl_setup"] = "Configurarea bibliotecii „curl” a eșuat.";
    // The cause of the failed download has a line to itself, which leaves room for a long detail
    // after a long file name.
    messages["err_pkg_dwnld"] =
        "Descărcarea fișierului %s a eșuat:\n"
        "%s";
    messages["err_misfile"] = "Fișierul %s nu a fost găsit.";
    // Three values in fixed order: file, expected sum, actual sum. Swapping the last two would
    // still read well but would present the computed sum as the one from the configuration file.
    messages["err_mk5check"] =
        "Suma de control MD5 a fișierului %s nu corespunde valorii specificate în fișierul de "
        "configurare. Valoare așteptată: %s, valoare reală: %s.";
    messages["err_no_apt"] = "Utilitarul „apt” nu a fost găsit în sistem.";

    // Installation
    messages["err_downgrade"] =
        "Pe sistem este instalată o versiune mai nouă a pachetului %s.\n"
        "Instalarea nu va continua.";
    messages["err_unkn_pkgtype"] = "Eroare internă în Installer, linia 251: tip de pachet necunoscut.";
    messages["err_rpmtrans_pipe"] =
        "Imposibil de executat o tranzacție RPM.\n"
        "Crearea unui canal de comunicare a eșuat: %s";
    // Pipe and fork failures put the system's reason on the same line as the step. The text after
    // this one gives it a line of its own because its step takes more words.
    messages["err_rpmtrans_fork"] =
        "Imposibil de executat o tranzacție RPM.\n"
        "Efectuarea unei operații fork a eșuat: %s";
    messages["err_rpmtrans_noblock"] =
        "Imposibil de executat o tranzacție RPM.\n"
        "Trecerea unui canal de comunicare în modul neblocant a eșuat:\n"
        "%s";
    // Starts with "A apărut o eroare în timpul executării" where the three before it say that the
    // transaction could not be executed: these later failures occur while it is already running.
    // Neither this text nor the next has a slot for a reason.
    messages["err_rpmtrans_read"] =
        "A apărut o eroare în timpul executării unei tranzacții RPM:\n"
        "citirea dintr-un canal de comunicare a eșuat.";
    messages["err_rpmtrans_sig"] =
        "A apărut o eroare în timpul executării unei tranzacții RPM:\n"
        "s-a primit de la sistem un semnal netratat.";
    messages["err_undef_wmode"] = "Eroare internă în main, linia 348: mod de funcționare necunoscut.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Rulați Vexon Installer cu opțiunea --show-releases sau cu comanda „list” pentru a obține "
        "lista produselor și a celor mai recente versiuni de lansare ale acestora disponibile "
        "pentru instalare. Utilizați opțiunea --show-all-releases sau comanda „list-all” pentru a "
        "obține lista tuturor produselor și a versiunilor lor de lansare din sursa de instalare.";
    messages["err_no_product_id"] = "În sursa de instalare nu există niciun produs cu ID-ul „%s”.";
    // The release ID comes first and the product second, following the Romanian word order. A
    // caller that thinks "product, then release" has to turn the pair round.
    messages["err_no_release_id"] =
        "În sursa de instalare nu există nicio versiune de lansare cu ID-ul „%s” a produsului "
        "„%s”.";
    // Despite reporting a missing version, the only slot is the product ID. The second part is
    // advice: upgrading to the next available version is what brings further updates.
    messages["err_rel_nocurrent"] =
        "Versiunea instalată în prezent a produsului cu ID-ul „%s” nu mai este disponibilă în "
        "sursa de instalare.\n"
        "Faceți upgrade la următoarea versiune disponibilă a produsului pentru a primi în "
        "continuare actualizări de software.";
    messages["err_prod_nocurrent"] = "Produsul „%s” nu este încă instalat.";
    // Version first, product second. The text applies when the source has neither the installed
    // version nor one that can update it; if either were offered, the sentence would be untrue.
    messages["err_installed_release_not_offered"] =
        "Versiunea %s a produsului „%s” este instalată, dar această sursă de instalare nu oferă "
        "nici această versiune, nici o versiune care o poate actualiza.";

    // Runs and options
    messages["err_no_command"] =
        "Nu a fost specificată nicio opțiune de comandă.\n"
        "Pentru lista opțiunilor de comandă, rulați utilitarul Vexon Installer cu opțiunea "
        "--help-options.";
    // The blank after the full stop separates this sentence from a text joined after it.
    messages["err_stopped_by_user"] = "Instalarea a fost oprită la cererea unui utilizator. ";
    // "Probabil" matters: lack of space is given as the likely cause, not as a measured one. The
    // text ends with its own line break, so what is printed next starts on a new line.
    messages["err_no_space2"] =
        "Fișierul nu a putut fi descărcat, probabil din cauza spațiului liber insuficient pe "
        "disc.\n";
    messages["err_rcfile_open"] =
        "Imposibil de citit fișierul de configurare %s al programului de instalare.";
    messages["err_unkn_option"] =
        "A fost specificată o opțiune necunoscută. Rulați Vexon Installer cu opțiunea "
        "--help-options pentru a vedea opțiunile disponibile în interfața bazată pe opțiuni pe "
        "care o utilizați.";
    // The final colon and line break announce the leftover arguments, which are appended from the
    // next line on. There is no slot for them.
    messages["err_unkn_arg"] =
        "Eroare la analizarea liniei de comandă: după opțiuni nu mai trebuie să existe "
        "argumente.\n"
        "După ultima opțiune au fost găsite următoarele argumente:\n";
    // The slots have no dashes in front, so the option names have to arrive complete, such as
    // --foo. The err_opt_conflict text further down writes the dashes itself and needs the bare
    // name instead.
    messages["err_cmd_override"] =
        "A fost specificată o combinație greșită de opțiuni.\n"
        "Opțiunile %s și %s nu pot fi utilizate împreună.\n"
        "Pentru detalii, consultați pagina de ajutor a programului de instalare (rulați Vexon "
        "Installer cu opțiunea --help-options).";
    // The wrong value comes first and the parameter second, the reverse of err_param_invalid
    // further down. The words yes and no stay in English because they are what has to be typed;
    // the Romanian in brackets only explains them.
    messages["err_bool_val"] =
        "Valoarea greșită „%s” a fost specificată pentru parametrul „%s”.\n"
        "Cu acest parametru puteți utiliza doar valorile „yes” (da) sau „no” (nu).";
    // Ends at the colon without a blank, while the two warnings after it end with one. A detail
    // joined on behind this text needs its own line break or blank.
    messages["err_rc_syntax"] = "Eroare de sintaxă în fișierul de configurare al Vexon Installer:";
    messages["err_rc_param"] =
        "AVERTISMENT: Parametru necunoscut în fișierul de configurare al Vexon Installer: ";
    messages["err_rc_ignored"] =
        "AVERTISMENT: A fost ignorat un parametru învechit din fișierul de configurare al Vexon "
        "Installer: ";
    // Opens with the quoted row itself, then shows the expected shape on the next line.
    // parameter_name=parameter_value is a pattern and stays in English, as in the two texts below,
    // which add a more exact cause.
    messages["err_rc_line"] =
        "„%s”\n"
        "Toate rândurile trebuie să aibă formatul „parameter_name=parameter_value”.";
    messages["err_rc_eqsign"] =
        "„%s”.\n"
        "Lipsește semnul egal (=).\n"
        "Toate rândurile trebuie să aibă formatul „parameter_name=parameter_value”.";
    // Unlike the previous case, the row has its equal sign but nothing usable as a value, for
    // example a row that stops right after "name=".
    messages["err_rc_value"] =
        "„%s” – lipsește valoarea parametrului.\n"
        "Toate rândurile trebuie să aibă formatul „parameter_name=parameter_value”.";
    messages["err_src_xmlblist"] =
        "Opțiunile --enable-xml-output și --show-os-list nu pot fi utilizate simultan.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Imposibil de calculat suma de control MD5 a fișierului %s.";
    messages["err_pkgopen"] =
        "Imposibil de instalat pachetul %s deoarece deschiderea fișierului pachetului a eșuat.";
    // One of three reasons a single RPM package cannot be installed: its file did not open, its
    // header could not be read, or it could not be added to the transaction. They share the
    // opening words, so the part after "deoarece" has to stay exact.
    messages["err_pkgread_rpmts"] =
        "Imposibil de instalat pachetul %s deoarece citirea antetului pachetului a eșuat.";
    messages["err_pkg_instadd"] =
        "Imposibil de instalat pachetul %s deoarece adăugarea pachetului la tranzacția RPM a "
        "eșuat.";
    messages["err_rpmtrans_check"] =
        "Instalarea pachetelor a eșuat:\n"
        "Vexon Installer nu a putut rezolva dependențele pachetelor.";
    messages["err_pkgread"] = "Citirea fișierului pachetului %s a eșuat.";
    messages["err_syscache_open"] = "Deschiderea fișierului %s a eșuat.";
    messages["err_syscache_read"] = "Citirea descrierii pachetelor din fișierul %s a eșuat.";
    messages["err_no_cm"] =
        "Eroare internă în SourceSysStd, linia 36: obiectul ComponentManager lipsește.";

    // Console
    messages["err_user_lost"] = "Ați încheiat sesiunea apăsând Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Crearea directorului %s a eșuat: %s";
    messages["err_empty_comp"] = "Componenta %s nu conține niciun pachet.";
    messages["err_rmfile2"] = "Imposibil de șters fișierul %s: %s";
    messages["err_copy1"] = "Imposibil de copiat fișierul %s deoarece acesta nu există.";
    // The second slot is the directory, which does exist; the file in the first slot does not. The
    // err_copy1 text reports a missing file without saying anything about a directory.
    messages["err_copy2"] =
        "Fișierul %s nu poate fi copiat deoarece există directorul %s, dar nu și fișierul.";
    // Source first, destination second. The obstacle is a file already at the destination, so the
    // text reports a refusal to overwrite.
    messages["err_copy3"] =
        "Imposibil de copiat fișierul %s în %s deoarece există deja un fișier cu acest nume.";
    // In this text and the four after it a full stop follows the reason slot, so the reason should
    // come without one: "Permission denied" gives a clean ending, "Permission denied." gives two
    // stops.
    messages["err_opendir"] = "Deschiderea directorului %s a eșuat: %s.";
    messages["err_fileread1"] = "Deschiderea fișierului %s a eșuat: %s.";
    // Opening for writing and the writing itself have separate texts, as do opening and reading,
    // so the message shows which step failed on the same file.
    messages["err_filewrite1"] = "Deschiderea fișierului %s pentru scriere a eșuat: %s.";
    messages["err_fileread2"] = "Citirea fișierului %s a eșuat: %s.";
    messages["err_filewrite2"] = "Scrierea în fișierul %s a eșuat: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Eroare internă: tip incompatibil de configurator de sistem.";
    // Yum is there but has no enabled repository. An absent Yum and a failed Yum run each have a
    // text of their own near the end of the function.
    messages["err_yum_no_repos"] =
        "Nu există depozite Yum activate. Instalarea nu este posibilă.";
    messages["err_installation_stopped_apt_error"] =
        "Utilitarul „apt” nu a reușit să instaleze pachetele necesare.";
    messages["err_noquote_closed"] = "Lipsește ghilimeaua de închidere.";
    messages["err_sysconf_init"] = "Eroare internă: ordine incorectă a funcțiilor apelate.";
    messages["err_download_mkdir"] = "Imposibil de creat directorul %s.";
    messages["err_chk_exclusive"] = "Nu s-a putut verifica dacă Vexon Installer rulează deja.";
    messages["err_component_not_resolved"] =
        "A apărut o eroare internă în Vexon Installer, Component, linia 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Imposibil de creat fișierul %s";
    // The line breaks are set by hand inside the text, even in the middle of the sample command,
    // so rewording it means wrapping it again. installer_file_name and the /root path are samples
    // to be typed over, not slots, and nothing is filled in. A final \n closes the block.
    messages["err_ssl_strong_recomended"] =
        "Avertisment: Vă recomandăm să vă conectați la expertul de instalare bazat pe web\n"
        "printr-o conexiune securizată, pentru ca parola de administrator să nu poată fi\n"
        "interceptată de terți. Pentru aceasta, executați comanda\n"
        "installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, unde /root/my_server_cert.pem este calea către\n"
        "fișierul certificatului SSL pe care îl veți utiliza pentru securizarea\n"
        "conexiunilor la Vexon. Acesta trebuie să fie fie un certificat SSL valid\n"
        "achiziționat de la o autoritate de certificare, fie un certificat SSL autosemnat.\n"
        "Dacă înțelegeți riscurile de securitate și nu doriți să utilizați o conexiune\n"
        "securizată, executați comanda installer_file_name --web-interface --without-ssl.\n";
    // Setting first, rejected value second, with no reason and no closing full stop. The param_
    // texts below give reasons but name no setting, so the two kinds complement each other.
    messages["err_param_invalid"] =
        "Imposibil de aplicat setarea „%s” din cauza valorii incorecte („%s”)";
    messages["param_path_not_valid"] = "Calea specificată nu este validă.";
    // A path such as dir/file is incomplete in this sense, while /dir/file is complete. The
    // neighbouring texts cover a malformed path, one that is not a directory, and one that does
    // not exist.
    messages["param_path_not_full"] =
        "Calea specificată nu este completă. Specificați o cale completă.";
    messages["param_path_not_directory"] = "Calea specificată nu este un director.";
    messages["param_path_contains_invalid_characters"] =
        "Calea specificată conține caractere neacceptate. Sunt acceptate doar literele "
        "alfabetului latin.";
    messages["param_path_not_exists"] = "Calea specificată nu există.";
    // "Cel puțin" includes the limit: with 8 in the slot, a password of 8 characters is long
    // enough and one of 7 is not. The next text works the same way at the upper end with "cel
    // mult".
    messages["param_password_too_short"] =
        "Parola specificată este prea scurtă. Parola trebuie să aibă cel puțin %s caractere.";
    messages["param_password_too_long"] =
        "Parola specificată este prea lungă. Parola trebuie să aibă cel mult %s caractere.";
    messages["param_password_contains_invalid_characters"] =
        "Parola specificată conține simboluri neacceptate.";
    messages["param_password_validation_failed"] =
        "Parola specificată nu a putut fi validată dintr-un motiv necunoscut.";
    messages["param_value_not_in_list"] = "Valoarea trebuie să fie una dintre următoarele: %s.";
    messages["param_value_not_integer"] = "Valoarea trebuie să fie un număr întreg.";
    messages["param_value_not_number"] = "Valoarea trebuie să fie un număr.";
    // The bounds are inclusive in the wording of this text and the next: with 1 as the minimum, 1
    // itself is accepted and 0 is not.
    messages["param_value_too_small"] = "Valoarea trebuie să fie cel puțin %s.";
    messages["param_value_too_large"] = "Valoarea trebuie să fie cel mult %s.";
    messages["param_value_too_short"] = "Valoarea trebuie să aibă cel puțin %s caractere.";
    // "Nu trebuie să depășească" also admits the limit itself: with 10 in the slot, 10 characters
    // are still allowed and 11 are too many.
    messages["param_value_too_long"] = "Valoarea nu trebuie să depășească %s caractere.";
    messages["param_value_no_match"] = "Valoarea nu corespunde modelului %s.";
    // The slot takes a sample of a valid value, not the value that was rejected. The e-mail,
    // domain and host texts below follow the same rule.
    messages["param_value_not_url"] = "Valoarea trebuie să fie un URL, de exemplu %s.";
    messages["param_value_not_email"] =
        "Valoarea trebuie să fie o adresă de e-mail, de exemplu %s.";
    // By this wording example.com qualifies, with two parts, while localhost does not, having only
    // one. The underscore is not among the characters listed.
    messages["param_value_not_domain"] =
        "Valoarea trebuie să fie un nume de domeniu din cel puțin două părți separate prin puncte, "
        "fiecare formată din litere latine, cifre și cratime, de exemplu %s.";
    // Takes two samples, a host name and then an IPv4 address, in the same order as the two forms
    // are mentioned. One value would leave the second slot without a match.
    messages["param_value_not_hostname"] =
        "Valoarea trebuie să fie un nume de gazdă sau o adresă IPv4, de exemplu %s sau %s.";
    // Puts the blame on how the setting is declared in the catalogue, not on the value, so the
    // user is not sent to correct something that may be right.
    messages["param_value_check_failed"] =
        "Valoarea nu a putut fi verificată deoarece setarea este declarată greșit în catalogul de "
        "produse.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "A apărut o eroare la efectuarea acțiunilor PREP ale instalării (consultați jurnalul "
        "pentru detalii). Instalarea a fost anulată.";
    // Unlike the PREP text before it, this one does not say that the installation was cancelled,
    // since POST actions belong after it. Copying that last sentence over would change what is
    // reported.
    messages["err_post_actions_failed"] =
        "A apărut o eroare la efectuarea acțiunilor POST ale instalării (consultați jurnalul "
        "pentru detalii).";
    messages["err_examine_launch_failed"] = "Lansarea scriptului de verificare „%s” a eșuat.";
    // Begins with a line break and a blank because it is meant to come after other output, setting
    // the advice apart from the problems it refers to.
    messages["err_examine_stopped"] =
        "\n"
        " Rezolvați toate problemele găsite și rulați din nou Vexon Installer.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "Opțiunea --installation-type Custom nu este permisă în modul neinteractiv. Pentru a "
        "efectua o instalare personalizată, utilizați opțiunea --install-component.";
    messages["err_not_root"] = "Vexon Installer trebuie executat cu privilegii de root.";
    // The option fills the slot. "Pozitiv" excludes zero as well as negative numbers, so 1 is the
    // smallest value that fits the text.
    messages["err_retry_arg"] =
        "Argument incorect pentru opțiunea %s: trebuie să fie un număr întreg pozitiv.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Analizarea feedului catalogului de extensii a eșuat: %s.";
    // Concerns a single item of the feed; the text before it concerns the feed as a whole. Both
    // have one slot for the detail, so only the key keeps them apart.
    messages["err_ext_catalog_feed_parse_item"] =
        "Analizarea unui element din feedul catalogului de extensii a eșuat: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Colectarea pachetelor din catalogul de extensii a eșuat: %s.";
    // Extension name, then its package, then the detail on a separate line. The removal text keeps
    // the same order, so the same three values fit both.
    messages["err_ext_package_install"] =
        "Instalarea extensiei „%s” (pachet: %s) a eșuat:\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Dezinstalarea extensiei „%s” (pachet: %s) a eșuat:\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] =
        "Următoarele componente ale produsului nu au fost găsite: %s. ";
    // The product comes first and the missing components second, whereas err_comps_not_found has
    // just the list. Both end in a full stop and a blank so that the next text, with the advice to
    // use „list”, can follow directly.
    messages["err_comps_not_found_in_prod"] =
        "Următoarele componente nu au fost găsite în produsul „%s”: %s. ";
    messages["err_comps_not_found_use_list"] =
        "Utilizați comanda „list” pentru a verifica numele componentelor disponibile.";
    // Four slots: the refused component, the group, the installed alternative, and the component
    // to remove first. By the sense of the sentence the last repeats the third, so with new X,
    // group G and installed Y the values run X, G, Y, Y.
    messages["err_comp_switch_not_allowed"] =
        "Componenta %s nu poate fi instalată: este o alternativă din grupul %s, iar alternativa instalată %s nu poate fi înlocuită cu ea. Eliminați mai întâi %s.";
    messages["err_cmd_upgrade_no_smth"] =
        "Comanda „upgrade” necesită specificarea explicită a versiunii de lansare. ";
    // Refers to a table above, so it makes sense only after that table has been printed. It can
    // follow the „upgrade” sentence before it, whose final blank provides the gap.
    messages["err_cmd_upgrade_no_product"] =
        "Începeți prin a adăuga la linia de comandă ID-ul produsului la care doriți să faceți "
        "upgrade, din tabelul de mai sus sau din rezultatul comenzii „list”.";
    // Accepts either of two forms: product ID together with a release version, or a release ID
    // alone. It leans on the same table above as the previous text.
    messages["err_cmd_upgrade_no_release"] =
        "Asigurați-vă că linia de comandă conține fie atât ID-ul produsului, cât și versiunea de "
        "lansare, fie ID-ul de lansare. Pentru valorile posibile, consultați tabelul de mai sus "
        "sau rezultatul comenzii „list”.";
    // The dashes are part of the text, so the slots take bare names: foo gives „--foo”, while
    // passing --foo would give „----foo”.
    messages["err_opt_conflict"] = "Opțiunile „--%s” și „--%s” nu se pot utiliza simultan";
    // The direction counts: the first option is the one given, the second is the one it needs.
    // Swapping them would tell the user to add the option already there.
    messages["err_opt_requires"] = "Opțiunea „--%s” necesită specificarea opțiunii „--%s”";
    messages["err_opt_list_requires_exact_release"] =
        "Opțiunile --presets, --components și --options necesită specificarea exactă a versiunii "
        "de lansare, fie prin ID-ul de lansare, fie prin ID-ul produsului și versiune";
    messages["err_opt_version_requires_prod_id"] =
        "Pentru a specifica o versiune de lansare, împreună cu versiunea „%s” trebuie specificat "
        "un ID de produs";
    // Version first, product second. The text after it has just a release ID, because such an ID
    // is looked for without naming a product.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Nu se găsește versiunea de lansare cu versiunea „%s” în produsul „%s”";
    messages["err_opt_no_rel_id"] = "Nu se găsește versiunea de lansare cu ID-ul „%s”";
    messages["err_opt_only_prod_id_selector"] =
        "Pentru comanda „%s” este permis doar selectorul ID de produs.";
    messages["err_opt_no_installed_prods"] =
        "Nu este instalat încă niciun produs. Utilizați mai întâi comanda „install” pentru a "
        "instala unul.";
    // The required product ID comes first and the one that was given second. Swapped, the message
    // would ask for exactly the wrong value.
    messages["err_opt_panel_only_requires_vexon"] =
        "Opțiunea --panel-only necesită ca selectorul ID de produs să fie „%s”; s-a specificat: "
        "„%s”";
    messages["err_opt_need_prod_id"] =
        "Specificați produsul de modificat adăugând selectorul ID de produs la linia de comandă. "
        "În prezent sunt instalate următoarele produse: %s.";
    messages["err_opt_unknown_command"] =
        "Comandă necunoscută: %s\n"
        "Utilizați comanda „help” fără argumente pentru a obține lista comenzilor disponibile.";
    // The slot sits inside a command the user is to type: with install in it, the advice reads
    // „help install -v”. It therefore takes the bare command name.
    messages["err_opt_parse_add"] =
        "Rulați Vexon Installer cu opțiunile „help %s -v” pentru detalii despre opțiunile "
        "disponibile pentru această comandă.";
    // Lists the four kinds of name a selector can match. The closing blank leaves room for the
    // advice in err_opt_selector_use_list, which also fits after the ambiguous selector text.
    messages["err_opt_selector_no_match"] =
        "Selectorul „%s” nu corespunde niciunui ID de produs, ID de lansare, nivel de lansare sau "
        "nr. de lansare. ";
    messages["err_opt_selector_ambigous"] = "Selectorul „%s” este ambiguu. ";
    messages["err_opt_selector_use_list"] =
        "Utilizați comanda „list” sau „list-all” pentru a afișa entitățile cunoscute.";
    // This text and the next three are first halves that name the clashing selections and end with
    // a blank. The second half is err_opt_selector_only_one.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Nu se pot selecta mai multe produse simultan: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Nu se pot selecta mai multe ID-uri de lansare simultan: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Nu se pot selecta mai multe versiuni simultan: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Nu se pot selecta simultan ID-ul de lansare „%s” și versiunea „%s”. ";
    // "Acestea" points back to the values just listed, so this sentence has no meaning on its own
    // and has to come after one of the four texts above.
    messages["err_opt_selector_only_one"] =
        "Specificați doar unul dintre acestea în linia de comandă.";
    // The dependence runs one way: --show-options needs --show-components, and nothing is said
    // against using the latter alone. The next text has the same form.
    messages["err_opt_show_options_wo_components"] =
        "Opțiunea --show-options se utilizează doar împreună cu --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Opțiunea --interactive-uninstall se utilizează doar împreună cu --remove-everything";
    // Version first, then product. „update” and „add” are real command names, so they keep their
    // spelling inside the Romanian quotation marks.
    messages["err_prod_ver_already_installed"] =
        "Versiunea %s a produsului „%s” este deja instalată. Utilizați comanda „update” pentru a o "
        "actualiza sau comanda „add” pentru a instala componente suplimentare.";

    // Further texts
    messages["err_unkn_comp_status"] = "componentei produsului i s-a atribuit un cod necunoscut.";
    // Starts from a list that exists but has nothing in it. A list that was not found at all is
    // reported by err_binf3_comps, which also names the file.
    messages["err_binf3_nocomps2"] = "Lista componentelor produsului este goală.";
    messages["err_no_inst_types"] =
        "Tipul de instalare poate fi ales doar pentru un produs care nu este încă instalat.";
    messages["err_build_incomp"] =
        "Versiunea de build pe care ați încercat să o instalați nu este potrivită pentru "
        "sistemul de operare.";
    messages["err_srcs_empty"] =
        "Imposibil de obținut pachetele deoarece nu ați specificat de unde să fie descărcate.";
    messages["err_aptget_update_exec"] = "Actualizarea cache-ului apt a eșuat.";
    messages["err_debinstall"] = "A apărut o eroare la încercarea de a instala pachetele.";
    messages["err_deb_inst_exec"] = "Executarea unei comenzi de instalare a pachetelor a eșuat.";
    // The slot takes a ready-made list, as there is just one %s for however many packages there
    // are. The advice is to repeat the same command after the cause is corrected, so the text must
    // not suggest starting with a different one.
    messages["err_packages_unfinished"] =
        "Aceste pachete nu au fost instalate complet: %s. Mesajele managerului de "
        "pachete se află în jurnal; după ce corectați cauza, rulați din nou aceeași "
        "comandă pentru a le finaliza.";
    messages["err_packages_off_target"] =
        "Baza de date a pachetelor nu arată lucrarea încheiată: %s.";
    // The folder comes first and the reason second. More text follows the reason, so the full stop
    // after the slot belongs to this entry and the reason should come without one.
    messages["err_cut_job_files_unwritable"] =
        "Marcajul de eșec și înregistrarea lucrării nu pot fi scrise în %s: %s. Eliberați spațiu acolo, apoi rulați din nou comanda.";
    messages["err_mirror_stopped_answering"] =
        "Oglinda %s a încetat să răspundă în timpul descărcării pachetelor. Asigurați-vă că răspunde din nou, apoi rulați din nou instalarea.";
    // The lock comes first, the process holding it second. Both are needed: the user has to know
    // which process to wait for or stop.
    messages["err_apt_lock_held"] =
        "Alt program deține blocarea apt %s: procesul %s. Așteptați să se încheie sau "
        "opriți-l, apoi rulați din nou comanda.";
    messages["err_inst_rpms_cmd"] = "Pregătirea comenzii de instalare a pachetelor RPM a eșuat.";
    // Separates running the RPM command from preparing it, which the text before it covers. In
    // that earlier case no command had been run yet.
    messages["err_inst_rpms_cmd_exec"] =
        "Executarea comenzii de instalare a pachetelor RPM a eșuat.";
    messages["err_rpmtrans_failed"] = "Tranzacția RPM a eșuat.";
    messages["err_prep_group"] =
        "Imposibil de instalat pachetele solicitate deoarece există probleme cu dependențele "
        "pachetelor.";
    messages["err_rel_notsupp"] =
        "Versiunea de lansare selectată nu este disponibilă pentru sistemul de operare.";
    messages["err_rpmdb_open"] = "Deschiderea bazei de date RPM a eșuat.";
    messages["err_rpmtrans_err"] = "Au apărut erori în timpul tranzacției RPM.";
    messages["err_show_pkglist"] = "Imposibil de afișat lista pachetelor.";
    // Means that Yum is missing from the system; the next text means that it ran and could not
    // install the packages. Different remedies follow, so the keys should not be used for one
    // another.
    messages["err_yum_not_found"] = "Utilitarul Yum nu este instalat în sistem.";
    messages["err_pkginst_yum"] = "Utilitarul Yum nu a reușit să instaleze pachetele necesare.";
    messages["err_installation_stopped"] = "Instalarea nu va continua";
    messages["err_prodpkg_read"] = "Citirea informațiilor despre pachetele produsului a eșuat.";
    messages["err_passwds_missmatch"] = "Parolele specificate nu coincid";
    // The first slot lists installed components that would be removed along with the named ones
    // because they need them. The second follows the advice to extend „--components”, after its
    // own colon, so each slot answers a different part of the message.
    messages["err_comps_remove_takes_others"] =
        "Eliminarea ar elimina și aceste componente instalate, care au nevoie de cele "
        "numite: %s. Adăugați-le la „--components” pentru a le elimina și pe ele: %s.";
    // The product comes first, then the settings that were not found. The preset text below puts
    // the missing name first and the product second, so the two cannot share one order of values.
    messages["err_params_not_found_in_prod"] =
        "Următoarele setări nu au fost găsite în produsul „%s”: %s. Utilizați comanda „list” "
        "cu opțiunile „--components --options” pentru a verifica numele setărilor.";
    messages["err_preset_not_found_in_prod"] =
        "Nu există presetarea „%s” în produsul „%s”. Presetări disponibile: %s.";
    // Either a URL or an absolute path is accepted by this wording: /srv/mirror would do, while
    // mirror or ./mirror would not, since a relative path depends on the current folder.
    messages["err_source_not_absolute"] =
        "Sursa de instalare „%s” nu este nici URL, nici cale absolută. Dați pentru "
        "„--source” un URL sau calea absolută a unei copii locale a oglinzii.";
    messages["err_source_unreachable"] =
        "Catalogul de produse nu a putut fi citit din sursa de instalare %s. Verificați dacă "
        "sursa este accesibilă sau dați alta cu „--source”.";
    // Proxy first, HTTP status second. A typical status is 407, by which a proxy asks for
    // authentication.
    messages["err_proxy_login_refused"] =
        "Proxy-ul %s a refuzat autentificarea (stare HTTP %s). Verificați utilizatorul și parola "
        "proxy-ului.";
    // Not a verdict on the value: the check was given up before it reached one. A value that was
    // checked and did not fit has its own text, param_value_no_match.
    messages["err_regexp_too_complex"] =
        "Valoarea nu a putut fi verificată: expresia regulată are nevoie de prea mulți pași "
        "pentru ea.";
    // The rejected file name comes first and the required folder second. Two conditions are
    // stated, staying inside that folder and having no control characters, and breaking either one
    // is enough for the refusal.
    messages["err_unsafe_file_name"] =
        "Sursa de pachete a dat numele de fișier %s, care nu este permis: fișierele sursei "
        "trebuie să se afle în folderul %s, iar numele lor nu trebuie să conțină caractere "
        "de control.";
    messages["err_comp_uninstall_kept"] = "Catalogul produsului păstrează această componentă instalată cât timp produsul este instalat.";
    // "Său" refers to a component already mentioned, so this works only behind a text that names
    // it, such as err_comp_uninstall_not_supported. That one ends at its full stop, so whoever
    // joins the two has to add the blank.
    messages["err_comp_uninstall_build_kept"] = "Fișierul său de build %s nu permite eliminarea componentelor după instalare.";
    // The folder is given because the full disk may be a different one from where the packages end
    // up. Unlike err_no_space2, which calls lack of space probable, this text states it as fact.
    messages["err_download_folder_full"] = "În folderul %s, în care se descarcă fișierele pachetelor, nu mai este spațiu liber. Eliberați spațiu acolo, apoi rulați din nou instalarea.";
}
