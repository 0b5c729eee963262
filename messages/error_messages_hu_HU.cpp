/*
 * Writes the Hungarian wording of the installer's error and validation messages into a map that
 * the caller passes by reference, under fixed string keys. Nothing is formatted here: a %s is
 * stored as plain characters and stands for a value put in later, so the number and order of the
 * markers in a text are part of its contract. Long texts are adjacent string literals, which the
 * compiler joins with nothing between them. Some entries are complete sentences, while others open
 * with a blank or end in a colon or a blank and read as pieces of a longer output. The assignments
 * do not depend on one another, so their order carries no meaning as long as a key is not
 * repeated.
 */
#include "messages/MessageSets.h"

// Hungarian error messages. Literal words stand between the Hungarian marks
// „ and ”; option, file, function and tool names stay as in English. A value
// stands before the noun that names it, without an article ("%s fájlban").
void fill_error_messages_hu_HU(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "Nem adta meg az összetevő nevét az összetevő leírásában.";
    messages["err_no_debpartver"] = "Belső hiba történt a DebVersion egységben, sor: <sorszám>";

    // External commands
    messages["err_exec_cmd"] = " A teljes parancs: %s";
    // The trouble with starting an external command is split by stage: creating the pipes, fork()
    // and exec() have separate texts. Keep the call names in the wording, since they are what
    // tells the last two apart.
    messages["err_exec_pipefail"] =
        "Nem sikerült csöveket létrehozni a folyamatok közötti belső kommunikációhoz.";
    messages["err_exec_forkfail"] =
        "Nem sikerült végrehajtani egy külső parancsot: a fork() művelet sikertelen.";
    messages["err_exec_execfail"] =
        "Nem sikerült végrehajtani egy külső parancsot: az exec() művelet sikertelen.";
    // Covers a process ended by an unhandled signal, as opposed to one that exited by itself with
    // a status code, which err_exec_non_zero describes. It has no marker, so the signal number
    // cannot appear in it.
    messages["err_exec_signal"] =
        "A végrehajtott folyamat leállt, mert a rendszertől kezeletlen jelzést kapott.";
    messages["err_exec_cmd_not_found"] =
        "Nem sikerült végrehajtani '%s' külső parancsot: a parancs nem található.";
    // The command comes first and the status second. With apt-get and 100 the text reads:
    // 'apt-get' külső parancs nullától eltérő állapotkóddal lépett ki: 100. The status also uses
    // %s, so it has to be supplied as text.
    messages["err_exec_non_zero"] =
        "'%s' külső parancs nullától eltérő állapotkóddal lépett ki: %s.";
    messages["err_empty_output"] = "Nem érkezett adat %s segédprogramtól.";

    // Single-instance lock
    messages["err_lock_get"] = "Nem sikerült zárolni <fájlnév> fájlt rendszerhiba miatt.";
    messages["err_lock_locked"] = "Már fut a Vexon Installer segédprogram.";
    // The first marker is the file and the second, after the colon, the detail of the system
    // error. The ending for the grammatical case sits on the noun fájlt and not on the marker, so
    // a file name fits in unchanged.
    messages["err_lock_file"] = "Nem sikerült zárolni %s fájlt rendszerhiba miatt: %s";
    // Takes the file name alone. The similar err_unlock_failed has a second marker for the reason,
    // so the two texts cannot be exchanged without changing the number of values supplied.
    messages["err_lock_shutdown"] = "Nem lehet feloldani %s fájl zárolását";
    messages["err_bad_semnum"] =
        "Hiba történt egy fájl zárolásának kísérlete közben. Hiba a Lock egységben, sor: ..";
    messages["err_lock_failed"] = "Nem lehet zárolni %s fájlt: %s";
    messages["err_unlock_failed"] = "Nem lehet feloldani %s fájl zárolását: %s";
    messages["err_lock_test"] = "Nem lehet ellenőrizni, hogy %s fájl zárolva van-e: %s";

    // Numbers
    messages["err_non_digit"] = "Érvénytelen számformátum.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Hiba van a Vexon Installer segédprogram konfigurációs fájljában.";
    messages["err_basepkg_noread"] =
        "Belső hiba: a Package osztály nem támogatja a readInfo() metódust";
    messages["err_cache_pkgvers"] = "Hiányzik a verziószám a csomag leírásából.";
    // The text states the rule for an entry: its second character is a colon. A line beginning
    // "P:" meets it, while "PV:" has the colon in third place and does not.
    messages["err_cache_semicolon"] =
        "Hibás bejegyzés a csomag leírásában: a második karakter nem kettőspont.";
    // Separate from the missing colon above: here the line is too short to be a description at
    // all.
    messages["err_cache_shortline"] =
        "Hibás csomagleírás: az egyik sor túl rövid ahhoz, hogy leírás legyen.";
    messages["err_cache_multitag"] = "Ismétlődő bejegyzések a csomag leírásában.";
    messages["err_cache_descend"] = "Hibás csomagleírás.";
    messages["err_cache_unexpend"] = "Hiányos a fájl";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Nem sikerült letölteni az új Vexon Installer bináris fájl MD5-összegét.";
    // The marker is the version that was downloaded. In err_unable_to_satisfy_version the marker
    // is instead the version that is needed and was not found on the server.
    messages["err_selfupg_avail_ver_too_low"] =
        "A letöltött %s verzió nem alkalmas a kiválasztott termék telepítésére.";
    // The \n inside the first literal starts a new output line, so the hint about the source's
    // configuration stands apart from the failure itself. The blank before \n is stored too and
    // ends the first line.
    messages["err_unable_to_satisfy_version"] =
        "Nem található a kiszolgálón a szükséges '%s' verzió. \n"
        "Ezt a telepítési forrás konfigurációs hibája okozhatja.";
    // Ends in a colon and a blank and has no marker, so a detail can only be added by appending
    // it. Removing the final blank would make the two run together.
    messages["err_self_upgrade_failed"] =
        "Nem sikerült beszerezni a Vexon Installer segédprogram szükséges verzióját: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Nem lehet telepíteni a kiválasztott összetevőket csomagfüggőségi problémák miatt.";
    // Holds the same sentence as err_deps_nochance under a second key. A change of wording in one
    // has to be repeated in the other if they are to stay alike.
    messages["err_bad_deps"] =
        "Nem lehet telepíteni a kiválasztott összetevőket csomagfüggőségi problémák miatt.";
    // The package named here is the one the user has to remove before the installation can go on,
    // not the one being installed.
    messages["err_deps_badpkg"] =
        "Nem lehet folytatni a telepítést, amíg el nem távolítja %s csomagot a rendszerből.";
    messages["err_deps_resolve_build"] = "Nem lehet \"%s\" csomagot telepíteni.";
    // The dependency comes first and the package that needs it second. With libfoo and bar the
    // text says that "libfoo", required by "bar", could not be resolved; swapping the values would
    // blame the wrong package.
    messages["err_deps_install_build"] =
        "Nem sikerült feloldani \"%s\" függőséget, amelyet \"%s\" csomag igényel.";
    messages["err_deps_conflict"] =
        "Ütköznek egymással a következő összetevők telepítési vagy eltávolítási kérései: ";
    // The first literal ends with a blank after "el", so the joined text reads "el kell
    // távolítania". Without that blank the two words would merge. The closing colon and blank
    // leave room for the list of components.
    messages["err_deps_deny_implicit_remove"] =
        "Néhány kért összetevő eltávolításához a következő összetevőket is kifejezetten el "
        "kell távolítania: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Nem sikerült lefordítani '%s' reguláris kifejezést: %s";
    // States that a NULL argument was given in place of a string, so it describes a wrong call
    // inside the installer and not a pattern the user typed badly.
    messages["err_bad_match_arg"] =
        "Belső telepítési hiba: szöveges karakterlánc helyett NULL argumentum van megadva "
        "(Regexp:match(), 31. sor).";
    messages["err_regexp_nomem"] =
        "Reguláris kifejezéssel végzett keresés közben elfogyott a rendszer memóriája.";
    // The function names getNumSubexpr, matchSub and getMatch are identifiers and stay
    // untranslated. This text and err_bad_subexpr2 differ only in the function they name.
    messages["err_bad_subexpr"] =
        "Nem sikerült meghívni a getNumSubexpr függvényt: ez a függvény csak "
        "részkifejezéseket tartalmazó reguláris kifejezéseket fogad el.";
    messages["err_bad_subexpr2"] =
        "Nem sikerült meghívni a matchSub függvényt: ez a függvény csak részkifejezéseket "
        "tartalmazó reguláris kifejezéseket fogad el.";
    // Nearly the same sentence as err_regexp_nomem, with "futtatásakor" in place of "közben". The
    // keys remain distinct, so the wording is the only thing in the output that tells which one
    // was used.
    messages["err_regexp_nomem2"] =
        "Reguláris kifejezéssel végzett keresés futtatásakor elfogyott a rendszer memóriája.";
    messages["err_bad_submatch"] =
        "Nem sikerült meghívni a getMatch függvényt: ez a függvény csak részegyezéseket "
        "támogató reguláris kifejezéseket fogad el.";
    // Unlike err_bad_submatch, which is about patterns without support for submatches, this one
    // turns the caller from getMatch to matchSub when subexpressions are wanted.
    messages["err_badmatch"] =
        "Nem sikerült meghívni a getMatch függvényt: ez a függvény nem támogatja a "
        "részkifejezéseket. A részkifejezésekhez a matchSub függvényt kell használni.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Nem sikerült inicializálni az RPM-könyvtárat.";
    // The clause before the colon says what was being asked for and the clause after it which step
    // failed. err_rpm_info_brief and err_msi_info_brief open with the same clause, so a change to
    // it belongs in those places as well.
    messages["err_deb_info_brief"] =
        "Nem sikerült lekérdezni a rendszerre telepített csomagok adatait: nem sikerült "
        "beolvasni a dpkg-query segédprogram kimenetét.";
    messages["err_deb_info_apt_cache"] =
        "Nem sikerült lekérdezni %s csomag adatait az apt tárolóból.";
    messages["err_rpm_info_brief"] =
        "Nem sikerült lekérdezni a rendszerre telepített csomagok adatait: nem sikerült "
        "beolvasni az rpm segédprogram kimenetét.";
    // Stops at the colon with neither a marker nor a blank after it. Anything appended directly
    // would touch the colon, unlike the entries that end in a colon and a blank.
    messages["err_rpm_info_full"] =
        "Nem sikerült lekérdezni a rendszerre telepített csomagok részletes adatait:";
    // Opening the output of rpm and reading it are separate failures. This text says megnyitni, to
    // open, and err_rpm_info_full_read_done says beolvasni, to read; that one word is the whole
    // difference.
    messages["err_rpm_info_full_read"] =
        "Nem sikerült lekérdezni a rendszerre telepített csomagok részletes adatait: nem "
        "sikerült megnyitni az rpm segédprogram kimenetét.";
    messages["err_rpm_info_full_read_done"] =
        "Nem sikerült lekérdezni a rendszerre telepített csomagok részletes adatait: nem "
        "sikerült beolvasni az rpm segédprogram kimenetét.";
    messages["err_msi_info_brief"] =
        "Nem sikerült lekérdezni a rendszerre telepített csomagok adatait: nem sikerült "
        "lekérdezni a telepített termékek listáját.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Szintaxis hiba van '%s' sorban: az értékeket szóközökkel kell elválasztani.";
    messages["err_empty_version"] = "Nincs megadva a verzió. Hiba a Version osztályban.";

    // Catalogue files
    messages["err_inf3_parse"] = "Szintaxis hiba van %s fájlban: %s";
    messages["err_inf3_root"] = "Nem található XML gyökérelem %s fájlban";
    messages["err_inf3_nonprod"] =
        "Szintaxis hiba van %s fájlban: a gyökérelem megnevezése helytelen.";
    // The word between the Hungarian marks is the literal XML attribute name. Translating it would
    // send the user looking for an attribute that the file cannot contain.
    messages["err_inf3_noid"] = "Nem található a gyökérelem „id” attribútuma %s fájlban";
    messages["err_prod_keypkg"] = "Nem található a termék kulcscsomagjainak listája %s fájlban";
    messages["err_inf3_norel"] = "Nem található a termék kiadási verzióinak listája %s fájlban";
    // The file comes first and the place inside it second, after "itt:". The attribute texts from
    // here to err_inf3_bcfg share that shape, so the values can be supplied in one order for the
    // whole group.
    messages["err_inf3_relid"] =
        "Nem található a kiadási verzió „id” attribútuma %s fájlban, itt: %s";
    messages["err_inf3_relname"] =
        "Nem található a kiadási verzió „name” attribútuma %s fájlban, itt: %s";
    messages["err_inf3_relver"] =
        "Nem található a kiadási verzió „version” attribútuma %s fájlban, itt: %s";
    messages["err_inf3_upgalw"] =
        "Nem található a kiadási verzió „upgrade_allowed_from” attribútuma %s fájlban, itt: %s";
    // From here to err_inf3_bcfg the attribute belongs to a build (összeállítás), whereas the
    // texts just above speak of a release version (kiadási verzió).
    messages["err_inf3_vndr"] =
        "Nem található az összeállítás „os_vendor” attribútuma %s fájlban, itt: %s";
    messages["err_inf3_osname"] =
        "Nem található az összeállítás „os_name” attribútuma %s fájlban, itt: %s";
    messages["err_inf3_osver"] =
        "Nem található az összeállítás „os_version” attribútuma %s fájlban, itt: %s";
    messages["err_inf3_osarch"] =
        "Nem található az összeállítás „os_arch” attribútuma %s fájlban, itt: %s";
    messages["err_inf3_bcfg"] =
        "Nem található az összeállítás „config” attribútuma %s fájlban, itt: %s";
    messages["err_missing_attr"] = "Nem található %s attribútum.";
    // Says that the config attribute is there but empty. The case where it is not found at all is
    // err_inf3_bcfg, which also names the file and the place; this text names neither.
    messages["err_inf_fname"] = "Üres az összeállítás „config” attribútuma.";
    // Word for word the same as err_inf3_parse, again with the file first and the parser's detail
    // second, but kept under its own key.
    messages["err_config_parse"] = "Szintaxis hiba van %s fájlban: %s";
    messages["err_binf3_build"] = "%s fájlban helytelen a gyökérelem megnevezése.";
    messages["err_binf3_comps"] = "Nem található a termék összetevőinek listája %s fájlban";
    messages["err_binf3_compkey"] = "Üres %s összetevő kulcscsomagjainak listája.";

    // Components and builds
    messages["err_comp_instalr"] = "Már telepítve van %s összetevő.";
    messages["err_comp_uninstall_not_supported"] = "Nem távolítható el %s összetevő.";
    messages["err_comp_notavail"] = "Nem érhető el %s összetevő.";
    // Refuses to leave out a required component. err_comprem_required gives the same reason for
    // refusing to remove one, so the two differ in the verb and not in the cause.
    messages["err_comp_required"] = "Nem lehet kizárni %s összetevőt: ez kötelező összetevő.";
    messages["err_comprem_required"] =
        "Nem lehet eltávolítani %s összetevőt: ez kötelező összetevő.";
    // Two configuration file names stand before a single noun, "%s és %s konfigurációs fájlja".
    // The text is symmetric, so exchanging the values does not alter its meaning.
    messages["err_misheaders"] =
        "Nem egyező csomaglistákat tartalmaz a Vexon Installer segédprogram %s és %s "
        "konfigurációs fájlja.";
    messages["err_mispkg"] = "Nem található %s csomag egyik tárolóban sem, ezért nem telepíthető.";
    messages["err_incompatible_products"] =
        "Nem telepíthető ugyanarra a kiszolgálóra '%s' és '%s' termék.";

    // Downloads and package sources
    messages["err_curl_init"] = "Nem sikerült inicializálni a „curl” könyvtárat.";
    messages["err_curl_setup"] = "Nem sikerült beállítani a „curl” könyvtárat.";
    // The second marker stands alone on a new line, so an error detail that is long or has several
    // lines begins at the left margin and not after the file name.
    messages["err_pkg_dwnld"] =
        "Nem sikerült letölteni %s fájlt: \n"
        "%s";
    messages["err_misfile"] = "Nem található %s fájl.";
    // Three values in a fixed order: the file, the expected checksum (Várt érték) and the actual
    // one (tényleges érték). Swapping the last two would still read well but would report the
    // downloaded file's sum as the configured one.
    messages["err_mk5check"] =
        "%s fájl MD5-ellenőrzőösszege nem egyezik a konfigurációs fájlban megadott "
        "értékkel. Várt érték: %s, tényleges érték: %s.";
    messages["err_no_apt"] = "Nem található a rendszerben az „apt” segédprogram.";

    // Installation
    messages["err_downgrade"] =
        "A rendszerre %s csomag újabb verziója van telepítve. \n"
        "A telepítés nem folytatódik.";
    messages["err_unkn_pkgtype"] =
        "Belső hiba az Installer egységben, 251. sor: ismeretlen csomagtípus.";
    // The pipe, the fork and the switch to non-blocking mode each have a text that opens with the
    // same sentence and ends in a marker for the reason. The read and signal errors after them
    // carry no marker.
    messages["err_rpmtrans_pipe"] =
        "Nem lehet végrehajtani az RPM-tranzakciót. Nem sikerült létrehozni egy csövet: %s";
    messages["err_rpmtrans_fork"] =
        "Nem lehet végrehajtani az RPM-tranzakciót. Nem sikerült végrehajtani az "
        "elágaztatási (fork) műveletet: %s";
    messages["err_rpmtrans_noblock"] =
        "Nem lehet végrehajtani az RPM-tranzakciót. Nem sikerült a csövet nem blokkoló "
        "módba kapcsolni: %s";
    messages["err_rpmtrans_read"] =
        "Hiba történt egy RPM-tranzakció végrehajtása közben: nem sikerült olvasni a csőből.";
    messages["err_rpmtrans_sig"] =
        "Hiba történt egy RPM-tranzakció végrehajtása közben: kezeletlen jelzés érkezett a "
        "rendszertől.";
    messages["err_undef_wmode"] = "Belső hiba a main egységben, 348. sor: ismeretlen működési mód.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "A telepíthető termékek és legújabb kiadásaik listájához futtassa a Vexon "
        "Installer segédprogramot a --show-releases beállítással vagy a „list” paranccsal. "
        "A telepítési forrás összes termékének és kiadásának listájához használja a "
        "--show-all-releases beállítást vagy a „list-all” parancsot.";
    messages["err_no_product_id"] = "Nincs '%s’ azonosítójú termék a telepítési forrásnál.";
    // The release identifier comes first and the product second. For release R1 and product P the
    // text says that the source has no release 'R1' for product 'P'.
    messages["err_no_release_id"] =
        "Nincs '%s' azonosítójú kiadás '%s' termékhez a telepítési forrásnál.";
    messages["err_rel_nocurrent"] =
        "Már nem érhető el a telepítési forrásnál '%s' azonosítójú termék jelenleg "
        "telepített verziója. \n"
        "A szoftverfrissítések fogadásához frissítsen magasabb verzióra, a termék "
        "következő elérhető verziójára.";
    messages["err_prod_nocurrent"] = "Még nincs telepítve '%s' termék.";
    // The article in Hungarian is "a" or "az" depending on the first sound of the next word. That
    // word is not known until the value is put in, so "A(z)" covers both forms. The release comes
    // first, then the product.
    messages["err_installed_release_not_offered"] =
        "A(z) %s kiadás van telepítve a(z) '%s' termékből, de ez a telepítési forrás sem ezt, "
        "sem olyan kiadást nem kínál, amely frissíthetné.";

    // Runs and options
    messages["err_no_command"] =
        "Nincs megadva parancsbeállítás. \n"
        "A parancsbeállítások listájához futtassa a Vexon Installer segédprogramot a "
        "--help-options beállítással.";
    messages["err_stopped_by_user"] = "A telepítés felhasználói kérésre leállt. ";
    // Ends with its own newline, which most entries here lack, so output that adds one as well
    // would show an empty line.
    messages["err_no_space2"] =
        "Nem tölthető le fájl, valószínűleg az elégtelen lemezterület miatt.\n";
    messages["err_rcfile_open"] = "Nem olvasható be a telepítő %s konfigurációs fájlja.";
    messages["err_unkn_option"] =
        "Ismeretlen beállítás van megadva. Az Ön által használt, beállításalapú "
        "kezelőfelületen elérhető beállítások megtekintéséhez futtassa a Vexon Installer "
        "segédprogramot a --help-options beállítással.";
    // The closing newline after the colon lets the surplus arguments begin on a line of their own.
    messages["err_unkn_arg"] =
        "Parancssor-elemzési hiba: a beállítások után nem állhatnak további argumentumok. \n"
        "Az utolsó beállítás után a következő argumentumok találhatók:\n";
    // The markers have no dashes in front of them, so the values must bring the "--" themselves.
    // In err_opt_conflict, which reports a similar clash, the dashes are part of the text.
    messages["err_cmd_override"] =
        "Helytelen beállítás-kombináció van megadva. \n"
        "%s és %s beállítás nem használható együtt. \n"
        "A részletekért lásd a telepítő súgóoldalát (futtassa a Vexon Installer "
        "segédprogramot a --help-options beállítással).";
    // The rejected value comes first and the parameter second, the opposite of err_param_invalid.
    // With "maybe" and "foo" it says that the wrong value 'maybe' was given for parameter 'foo'.
    // The words yes and no are literal input and stay in English.
    messages["err_bool_val"] =
        "Helytelen '%s' érték van megadva '%s' paraméterhez. \n"
        "Ehhez a paraméterhez csak a „yes” vagy a „no” érték használható.";
    messages["err_rc_syntax"] =
        "Szintaxis hiba a Vexon Installer segédprogram konfigurációs fájljában:";
    messages["err_rc_param"] =
        "FIGYELMEZTETÉS: Ismeretlen paraméter a Vexon Installer segédprogram konfigurációs "
        "fájljában: ";
    messages["err_rc_ignored"] =
        "FIGYELMEZTETÉS: Figyelmen kívül hagyott elavult paraméter a Vexon Installer "
        "segédprogram konfigurációs fájljában: ";
    // Three texts divide up the faults of a configuration line: this one for a line of the wrong
    // form in general, the next for a missing equals sign, as in "foo", and err_rc_value for a
    // missing value, as in "foo=". They repeat the same closing sentence, so the format rule has
    // to be edited in all three.
    messages["err_rc_line"] =
        "'%s' \n"
        "Minden sornak „parameter_name=parameter_value” formátumúnak kell lennie.";
    messages["err_rc_eqsign"] =
        "'%s'. Hiányzik az egyenlőségjel (=). \n"
        "Minden sornak „parameter_name=parameter_value” formátumúnak kell lennie.";
    messages["err_rc_value"] =
        "'%s' - hiányzik a paraméter értéke. \n"
        "Minden sornak „parameter_name=parameter_value” formátumúnak kell lennie.";
    messages["err_src_xmlblist"] =
        "Nem használható egyszerre az --enable-xml-output és a --show-os-list beállítás.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Nem lehet kiszámítani %s fájl MD5-ellenőrzőösszegét.";
    // This text and the three that follow go through the stages of an RPM installation: opening
    // the package file, reading its header, adding it to the transaction and resolving
    // dependencies. The first three name a package; the last is about the whole set and has no
    // marker.
    messages["err_pkgopen"] =
        "Nem lehet telepíteni %s csomagot, mert nem sikerült megnyitni a csomagfájlt.";
    messages["err_pkgread_rpmts"] =
        "Nem lehet telepíteni %s csomagot, mert nem sikerült beolvasni a csomag fejlécét.";
    messages["err_pkg_instadd"] =
        "Nem lehet telepíteni %s csomagot, mert nem sikerült hozzáadni a csomagot az "
        "RPM-tranzakcióhoz.";
    messages["err_rpmtrans_check"] =
        "Nem sikerült telepíteni a csomagokat: a Vexon Installer segédprogram nem tudta "
        "feloldani a csomagfüggőségeket.";
    messages["err_pkgread"] = "Nem sikerült beolvasni %s csomagfájlt.";
    messages["err_syscache_open"] = "Nem sikerült megnyitni %s fájlt.";
    messages["err_syscache_read"] = "Nem sikerült beolvasni a csomagok leírását %s fájlból.";
    messages["err_no_cm"] =
        "Belső hiba a SourceSysStd egységben, 36. sor: hiányzik a ComponentManager objektum.";

    // Console
    messages["err_user_lost"] = "A Ctrl + D billentyűkombinációval befejezte a munkamenetet.";

    // Files and directories
    messages["err_mkdir"] = "Nem sikerült létrehozni %s könyvtárat: %s";
    messages["err_empty_comp"] = "Nincs csomag %s összetevőben.";
    messages["err_rmfile2"] = "Nem lehet törölni %s fájlt: %s";
    messages["err_copy1"] = "Nem lehet másolni %s fájlt, mert nincs ilyen fájl.";
    // The file comes first and the directory second: the directory exists but the file does not.
    // err_copy1 covers the plain case of a missing file and names no directory.
    messages["err_copy2"] = "Nem lehet másolni %s fájlt, mert %s könyvtár létezik, de a fájl nem.";
    // Here the second marker is the destination, and the cause is the reverse of the two texts
    // above: a file of that name is already there.
    messages["err_copy3"] = "Nem lehet másolni %s fájlt ide: %s, mert már létezik ilyen nevű fájl.";
    messages["err_opendir"] = "Nem sikerült megnyitni %s könyvtárat: %s.";
    // This text and the three after it separate opening from transferring and reading from
    // writing. They keep one order, the file and then the reason, and close with a full stop, so a
    // reason that ends in one would show two.
    messages["err_fileread1"] = "Nem sikerült megnyitni %s fájlt: %s.";
    messages["err_filewrite1"] = "Nem sikerült írásra megnyitni %s fájlt: %s.";
    messages["err_fileread2"] = "Nem sikerült beolvasni %s fájlt: %s.";
    messages["err_filewrite2"] = "Nem sikerült írni %s fájlba: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Belső hiba: nem kompatibilis rendszerkonfigurátor-típus.";
    messages["err_yum_no_repos"] = "Nem lehetséges a telepítés: nincs engedélyezett Yum tároló.";
    messages["err_installation_stopped_apt_error"] =
        "Az apt-get a következő üzenettel hibát jelzett:";
    messages["err_noquote_closed"] = "Nem található záró idézőjel.";
    messages["err_sysconf_init"] = "Belső hiba: nem megfelelő a függvények hívási sorrendje.";
    messages["err_download_mkdir"] = "Nem lehet létrehozni %s könyvtárat.";
    messages["err_chk_exclusive"] =
        "Nem sikerült ellenőrizni, hogy fut-e már a Vexon Installer segédprogram.";
    messages["err_component_not_resolved"] =
        "Belső hiba történt a Vexon Installer segédprogramban: Component, 47. sor.";

    // Web wizard and settings
    messages["err_file_create"] = "Nem lehet létrehozni %s fájlt";
    // The name installer_file_name and the certificate path are sample words, not markers, so they
    // are shown exactly as written. The path appears twice, in the command and in its explanation,
    // and both must match for the explanation to make sense. The two commands give the choice
    // between connecting with a certificate and connecting without SSL.
    messages["err_ssl_strong_recomended"] =
        "Figyelmeztetés: Javasoljuk, hogy biztonságos kapcsolaton keresztül csatlakozzon a "
        "webes telepítővarázslóhoz, így megakadályozhatja, hogy illetéktelenek elfogják a "
        "rendszergazdai jelszavát. Ehhez adja ki az installer_file_name --web-interface "
        "--ssl-cert /root/my_server_cert.pem parancsot, ahol a /root/my_server_cert.pem "
        "annak az SSL-tanúsítványfájlnak az elérési útja, amellyel a Vexon felé irányuló "
        "kapcsolatokat védeni fogja. Ez egy hitelesítésszolgáltatótól vásárolt érvényes "
        "SSL-tanúsítvány vagy egy önaláírt SSL-tanúsítvány lehet. Ha tisztában van a "
        "biztonsági kockázatokkal, és nem kíván biztonságos kapcsolatot használni, adja ki "
        "az installer_file_name --web-interface --without-ssl parancsot.\n";
    // The setting comes first and the bad value second, in brackets. This is the reverse of
    // err_bool_val, so values arranged for one text would read the wrong way round in the other.
    messages["err_param_invalid"] =
        "Nem lehet alkalmazni '%s' beállítást helytelen érték ('%s') miatt";
    messages["param_path_not_valid"] = "Érvénytelen a megadott elérési út.";
    // Reports a path that is not absolute or complete, a separate complaint from err_path texts
    // about one that is malformed, missing or not a directory.
    messages["param_path_not_full"] =
        "Nem teljes a megadott elérési út. Adjon meg teljes elérési utat.";
    messages["param_path_not_directory"] = "Nem könyvtár a megadott elérési út.";
    messages["param_path_contains_invalid_characters"] =
        "Nem támogatott karaktereket tartalmaz a megadott elérési út. Csak a latin ábécé "
        "karakterei támogatottak.";
    messages["param_path_not_exists"] = "Nem létezik a megadott elérési út.";
    // The limit is inclusive, since legalább means "at least". With 8 the text asks for at least 8
    // characters, so 7 is too short and 8 is enough. The upper limit in the next entry,
    // legfeljebb, is inclusive too.
    messages["param_password_too_short"] =
        "Túl rövid a megadott jelszó. A jelszónak legalább %s karakter hosszúnak kell lennie.";
    messages["param_password_too_long"] =
        "Túl hosszú a megadott jelszó. A jelszó legfeljebb %s karakter hosszú lehet.";
    messages["param_password_contains_invalid_characters"] =
        "Nem támogatott szimbólumokat tartalmaz a megadott jelszó.";
    messages["param_password_validation_failed"] =
        "Ismeretlen okból nem sikerült ellenőrizni a megadott jelszót.";
    messages["param_value_not_in_list"] = "Az értéknek a következők egyikének kell lennie: %s.";
    messages["param_value_not_integer"] = "Az értéknek egész számnak kell lennie.";
    messages["param_value_not_number"] = "Az értéknek számnak kell lennie.";
    // The marker is the smallest value still allowed, not the first one refused: with 1, the value
    // 1 itself is acceptable. The three limits after this one are worded the same way.
    messages["param_value_too_small"] = "Az érték legkisebb megengedett értéke: %s.";
    messages["param_value_too_large"] = "Az érték legnagyobb megengedett értéke: %s.";
    messages["param_value_too_short"] = "Az érték legkisebb megengedett hossza (karakter): %s.";
    messages["param_value_too_long"] = "Az érték legnagyobb megengedett hossza (karakter): %s.";
    messages["param_value_no_match"] = "Az érték nem illeszkedik a következő mintára: %s.";
    messages["param_value_not_url"] = "Az értéknek URL-nek kell lennie, például: %s.";
    messages["param_value_not_email"] = "Az értéknek e-mail-címnek kell lennie, például: %s.";
    // Describes the rule in words and then gives an example through the marker. A name such as
    // host.example has two parts divided by a dot and fits; localhost has one part and does not.
    messages["param_value_not_domain"] =
        "Az értéknek legalább két, pontokkal elválasztott részből álló tartománynévnek kell "
        "lennie, ahol minden rész latin betűkből, számjegyekből és kötőjelekből áll, például: %s.";
    // Both markers are examples, the first for a host name and the second for an IPv4 address,
    // following the order in which the sentence names the two forms.
    messages["param_value_not_hostname"] =
        "Az értéknek gazdagépnévnek vagy IPv4-címnek kell lennie, például: %s vagy %s.";
    // Blames the declaration in the product catalogue and not the value, so the user is not asked
    // to enter something else.
    messages["param_value_check_failed"] =
        "Az érték nem ellenőrizhető, mert a beállítás hibásan van deklarálva a termékkatalógusban.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Hiba történt a telepítés PREP műveleteinek végrehajtása közben (a részleteket "
        "lásd a naplóban). A telepítés vissza lett vonva.";
    // Unlike the PREP text above, this one does not say that the installation was rolled back.
    // Keep that difference, because the user relies on it to know what state the system is in.
    messages["err_post_actions_failed"] =
        "Hiba történt a telepítés POST műveleteinek végrehajtása közben (a részleteket "
        "lásd a naplóban).";
    messages["err_examine_launch_failed"] = "Nem sikerült elindítani '%s' ellenőrző parancsfájlt.";
    // Begins with a blank so that it can follow another sentence directly. Trimming it would join
    // it to the full stop before it.
    messages["err_examine_stopped"] =
        " Küszöbölje ki az összes talált problémát, majd futtassa ismét a Vexon Installer "
        "segédprogramot.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "Nem interaktív módban nem használható az --installation-type Custom beállítás. "
        "Egyéni telepítéshez használja az --install-component beállítást.";
    messages["err_not_root"] =
        "A Vexon Installer segédprogramot root jogosultságokkal kell futtatni.";
    messages["err_retry_arg"] =
        "Helytelen argumentum %s beállításhoz: pozitív egész számnak kell lennie.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Nem sikerült elemezni a Bővítménykatalógus hírcsatornáját: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Nem sikerült elemezni a Bővítménykatalógus hírcsatornájának elemét: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Nem sikerült összegyűjteni a Bővítménykatalógus csomagjait: %s.";
    // The order is extension, package, reason. err_ext_package_remove uses the same three places,
    // so both can be given their values in one way.
    messages["err_ext_package_install"] =
        "Nem sikerült telepíteni '%s' bővítményt (csomag: %s): %s";
    messages["err_ext_package_remove"] =
        "Nem sikerült eltávolítani '%s' bővítményt (csomag: %s): %s";

    // Command interface
    messages["err_comps_not_found"] = "Nem találhatók a következő termékösszetevők: %s. ";
    // The product comes first and the list of missing components second, although the sentence
    // mentions the components earlier. The blank at the end allows the advice in
    // err_comps_not_found_use_list to follow.
    messages["err_comps_not_found_in_prod"] =
        "Nem találhatók a következő összetevők '%s' termékben: %s. ";
    messages["err_comps_not_found_use_list"] =
        "Az elérhető összetevők nevének ellenőrzéséhez használja a „list” parancsot.";
    // Four markers: the component refused, the group of alternatives, the installed alternative
    // and what to remove first. If A and B are alternatives in group G and B is installed, the
    // text says that A cannot be installed, B cannot be replaced by it, and B should be removed
    // first.
    messages["err_comp_switch_not_allowed"] =
        "A(z) %s összetevő nem telepíthető: a(z) %s csoport egyik alternatívája, és a telepített %s alternatíva nem cserélhető le rá. Először távolítsa el ezt: %s.";
    messages["err_cmd_upgrade_no_smth"] =
        "Az „upgrade” parancshoz kifejezetten meg kell adni a kiadást. ";
    messages["err_cmd_upgrade_no_product"] =
        "Először adja hozzá a parancssorhoz a fenti táblázatból vagy a „list” parancs "
        "kimenetéből annak a terméknek az azonosítóját, amelyre magasabb verzióra szeretne "
        "frissíteni.";
    messages["err_cmd_upgrade_no_release"] =
        "Gondoskodjon róla, hogy a parancssorban vagy a termékazonosító és a kiadási "
        "verzió, vagy a kiadásazonosító szerepeljen. A lehetséges értékeket lásd a fenti "
        "táblázatban vagy a „list” parancs kimenetében.";
    // The two dashes belong to the text, so the option name must come without them. The value
    // show-options gives '--show-options', while a value that already has the dashes would give
    // four. The next entry works the same way.
    messages["err_opt_conflict"] = "Nem adható meg együtt '--%s' és '--%s' beállítás";
    messages["err_opt_requires"] = "'--%s' beállítás csak '--%s' beállítással együtt adható meg";
    messages["err_opt_list_requires_exact_release"] =
        "A --presets, a --components és az --options beállításhoz pontosan meg kell adni a "
        "kiadást, kiadásazonosítóval vagy termékazonosítóval és verzióval";
    messages["err_opt_version_requires_prod_id"] =
        "'%s' verzió mellett termékazonosítót is meg kell adni a kiadás kijelöléséhez";
    // The version comes first and the product second, as in err_prod_ver_already_installed.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Nem található '%s' verziójú kiadás '%s' termékben";
    messages["err_opt_no_rel_id"] = "Nem található '%s' azonosítójú kiadás";
    messages["err_opt_only_prod_id_selector"] =
        "Csak termékazonosítót megadó választó használható '%s' parancshoz.";
    messages["err_opt_no_installed_prods"] =
        "Még nincs telepített termék. Először telepítsen egyet az „install” paranccsal.";
    // The first marker is the product identifier that is required and the second the one that was
    // given. Reversed, the text would tell the user to enter the value that was just refused.
    messages["err_opt_panel_only_requires_vexon"] =
        "A --panel-only beállításhoz a termékazonosítót megadó választónak '%s' értékűnek "
        "kell lennie, megadott érték: '%s'";
    messages["err_opt_need_prod_id"] =
        "Adja meg a módosítandó terméket: adja hozzá a parancssorhoz a termékazonosítót "
        "megadó választót. Jelenleg a következő termékek vannak telepítve: %s.";
    messages["err_opt_unknown_command"] =
        "Ismeretlen parancs: %s \n"
        "Az elérhető parancsok listájához használja a „help” parancsot argumentumok nélkül.";
    // The marker sits inside a command line for the user to copy: with install it becomes 'help
    // install -v'. A value with extra words or quotes would spoil that command.
    messages["err_opt_parse_add"] =
        "A parancshoz elérhető beállítások részleteiért futtassa a Vexon Installer "
        "segédprogramot a 'help %s -v' beállításokkal.";
    messages["err_opt_selector_no_match"] =
        "Nem egyezik '%s' választó egyetlen termékazonosítóval, kiadásazonosítóval, "
        "kiadási szinttel vagy kiadási verzióval sem. ";
    // This text and the selector errors around it that end in a blank leave room for a closing
    // sentence, such as err_opt_selector_use_list or err_opt_selector_only_one.
    messages["err_opt_selector_ambigous"] = "Nem egyértelmű '%s' választó. ";
    messages["err_opt_selector_use_list"] =
        "Az ismert elemek listázásához használja a „list” vagy a „list-all” parancsot.";
    messages["err_opt_selector_multiple_prod_ids"] =
        "Nem lehet egyszerre több terméket kijelölni: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Nem lehet egyszerre több kiadásazonosítót kijelölni: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Nem lehet egyszerre több verziót kijelölni: %s. ";
    // The release identifier comes first and the version second. The conflict is between two kinds
    // of selector, whereas the entries above are about several selectors of the same kind.
    messages["err_opt_selector_rel_id_and_version"] =
        "Nem lehet egyszerre kijelölni '%s' kiadásazonosítót és '%s' verziót. ";
    messages["err_opt_selector_only_one"] = "Közülük csak egyet adjon meg a parancssorban.";
    messages["err_opt_show_options_wo_components"] =
        "A --show-options beállítás csak a --show-components beállítással együtt használható";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Az --interactive-uninstall beállítás csak a --remove-everything beállítással "
        "együtt használható";
    // Offers two ways on from a version that is already there: "update" to refresh it and "add"
    // for more components. These command names are typed by the user and stay untranslated.
    messages["err_prod_ver_already_installed"] =
        "Már telepítve van %s verzió '%s' termékből. A frissítéséhez használja az „update” "
        "parancsot, további összetevők telepítéséhez pedig az „add” parancsot.";

    // Further texts
    messages["err_unkn_comp_status"] = "ismeretlen kód van hozzárendelve a termékösszetevőhöz.";
    messages["err_binf3_nocomps2"] = "Üres a termék összetevőinek listája.";
    messages["err_no_inst_types"] =
        "Telepítési típust csak még nem telepített termékhez lehet választani.";
    messages["err_build_incomp"] =
        "Nem felel meg az Ön operációs rendszerének a telepíteni próbált összeállítás verziója.";
    messages["err_srcs_empty"] =
        "Nem lehet lekérni a csomagokat, mert nem adta meg, honnan kell letölteni őket.";
    messages["err_aptget_update_exec"] = "Nem sikerült frissíteni az apt gyorsítótárát.";
    messages["err_debinstall"] = "Hiba történt a csomagok telepítésének kísérlete közben.";
    messages["err_deb_inst_exec"] = "Nem sikerült végrehajtani egy csomagtelepítési parancsot.";
    // The marker takes the whole list of packages in one value. The text asks for the same command
    // again once the cause is put right, so it treats the installation as one that can be
    // completed.
    messages["err_packages_unfinished"] =
        "Ezek a csomagok nem települtek teljesen: %s. A csomagkezelő üzenetei a naplóban "
        "találhatók; az ok kijavítása után futtassa újra ugyanazt a parancsot a "
        "telepítés befejezéséhez.";
    messages["err_packages_off_target"] =
        "A csomagadatbázis nem mutatja befejezettnek a feladatot: %s.";
    // Two markers separated by a colon: the place that cannot be written and then the reason.
    messages["err_cut_job_files_unwritable"] =
        "A hibajelző és a feladat rekordja nem írható ide: %s: %s. Szabadítson fel ott helyet, majd futtassa újra a parancsot.";
    messages["err_mirror_stopped_answering"] =
        "A(z) %s tükör a csomagok letöltése közben nem válaszolt többé. Győződjön meg róla, hogy ismét válaszol, majd futtassa újra a telepítést.";
    // The first marker tells which apt lock is held and the second the process holding it. The
    // user is told to wait for that process or stop it, so the second value has to be enough to
    // find it.
    messages["err_apt_lock_held"] =
        "Egy másik program tartja az apt %s zárolását: a(z) %s folyamat. Várja meg, amíg "
        "befejeződik, vagy állítsa le, majd futtassa újra a parancsot.";
    messages["err_inst_rpms_cmd"] =
        "Nem sikerült előkészíteni az RPM-csomagok telepítési parancsát.";
    messages["err_inst_rpms_cmd_exec"] =
        "Nem sikerült végrehajtani az RPM-csomagok telepítési parancsát.";
    messages["err_rpmtrans_failed"] = "Nem sikerült az RPM-tranzakció.";
    messages["err_prep_group"] =
        "Nem lehet telepíteni a kért csomagokat, mert csomagfüggőségi problémák vannak.";
    messages["err_rel_notsupp"] =
        "Nem érhető el az Ön operációs rendszeréhez a kiválasztott kiadási verzió.";
    messages["err_rpmdb_open"] = "Nem sikerült megnyitni az RPM-adatbázist.";
    messages["err_rpmtrans_err"] = "Hibák történtek az RPM-tranzakció során.";
    messages["err_show_pkglist"] = "Nem lehet megjeleníteni a csomagok listáját.";
    messages["err_yum_not_found"] = "Nincs telepítve a Yum segédprogram a rendszerben.";
    messages["err_pkginst_yum"] =
        "Nem sikerült telepítenie a Yum segédprogramnak a szükséges csomagokat.";
    messages["err_installation_stopped"] = "Nem folytatódik a telepítés";
    messages["err_prodpkg_read"] = "Nem sikerült beolvasni a termékcsomagok adatait.";
    messages["err_passwds_missmatch"] = "Nem egyeznek a megadott jelszavak";
    // The first marker lists the installed components that need the ones named for removal. The
    // second follows the advice on extending the '--components' list, so it has to hold names that
    // can be typed there.
    messages["err_comps_remove_takes_others"] =
        "Az eltávolítás ezeket a telepített összetevőket is eltávolítaná, amelyeknek "
        "szükségük van a megnevezettekre: %s. Adja hozzá őket a '--components' listához, ha "
        "ezeket is el szeretné távolítani: %s.";
    messages["err_params_not_found_in_prod"] =
        "Nem találhatók a következő beállítások '%s' termékben: %s. A beállítások nevét a "
        "'list' paranccsal és a '--components --options' kapcsolókkal ellenőrizheti.";
    // The order is preset, product and then the presets on offer. An empty third value would leave
    // the sentence ending in a colon and a full stop.
    messages["err_preset_not_found_in_prod"] =
        "Nincs '%s' nevű előbeállítás '%s' termékben. Elérhető előbeállítások: %s.";
    messages["err_source_not_absolute"] =
        "A(z) '%s' telepítési forrás se nem URL, se nem abszolút elérési út. Adjon meg a "
        "'--source' kapcsolónak egy URL-t vagy a tükör helyi másolatának abszolút elérési "
        "útját.";
    messages["err_source_unreachable"] =
        "A termékkatalógust nem sikerült beolvasni a(z) %s telepítési forrásból. "
        "Ellenőrizze a forrás elérhetőségét, vagy adjon meg egy másikat a '--source' "
        "kapcsolóval.";
    // The proxy comes first and the HTTP status second. In HTTP, 407 is the status by which a
    // proxy asks for authentication, and the advice is accordingly about the proxy's user name and
    // password.
    messages["err_proxy_login_refused"] =
        "A(z) %s proxy elutasította a bejelentkezést (HTTP-állapot: %s). Ellenőrizze a proxy "
        "felhasználónevét és jelszavát.";
    // Says that the check could not be completed because the expression needs too many steps. It
    // does not say that the value is wrong; a value that fails the pattern is the case of
    // param_value_no_match.
    messages["err_regexp_too_complex"] =
        "Az érték nem ellenőrizhető: a reguláris kifejezésnek ehhez túl sok lépésre van "
        "szüksége.";
    // The first marker is the file name that was refused and the second the folder the files must
    // stay inside. The text gives two separate grounds, a place outside that folder and control
    // characters in the name, without saying which one applied.
    messages["err_unsafe_file_name"] =
        "A csomagforrás a(z) %s fájlnevet adta meg, amely nem engedélyezett: a forrás "
        "fájljainak a(z) %s mappán belül kell lenniük, és nevük nem tartalmazhat "
        "vezérlőkaraktereket.";
    messages["err_comp_uninstall_kept"] = "A termék katalógusa ezt az összetevőt telepítve tartja, amíg a termék telepítve van.";
    messages["err_comp_uninstall_build_kept"] = "A(z) %s buildfájlja nem engedi a telepített összetevők eltávolítását.";
    // The marker is the folder that receives the package files, so the user knows where to free
    // space. err_no_space2 only calls lack of space the likely cause and names no folder.
    messages["err_download_folder_full"] = "A(z) %s mappában, ahová a csomagfájlok letöltődnek, nem maradt szabad hely. Szabadítson fel ott helyet, majd futtassa újra a telepítést.";
}
