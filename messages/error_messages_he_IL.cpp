/*
 * Loads the Hebrew wording of the installer's errors, warnings and setting checks into a map that
 * the caller passes in and owns, one assignment per string key. It runs straight through with no
 * branches, never reads the map back and does no formatting. A %s marks a value that whoever looks
 * the text up has to supply, so the number and order of the %s marks in a text form its contract
 * with that code, and a translation must not reorder them. Several texts are deliberately open at
 * the end, with a space, colon or newline, or open with a newline, because they are worded to
 * stand next to other text.
 */
#include "messages/MessageSets.h"

// Hebrew error messages, stored in reading order. A left-to-right mark
// (\u200e) before an option name and around an argument name, and a
// right-to-left mark (\u200f) after a colon or comma that follows a Latin
// run, keep the neutral characters on the side where they belong when the
// line is shown right to left. Option names, commands, attribute names and
// file, function and tool names stay in Latin letters.
void fill_error_messages_he_IL(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "לא ציינת שם רכיב בתיאור של רכיב.";
    // Angle brackets are neutral, mirrored characters: inside Hebrew they would flip and move to
    // the far side of the Latin words. The pair of marks encloses them in a left-to-right run. The
    // words between them are literal text, and the message takes no value.
    messages["err_no_debpartver"] =
        "אירעה שגיאה פנימית ב-DebVersion, שורה \u200e< line number>\u200e";

    // External commands
    messages["err_exec_cmd"] = " הפקודה המלאה הייתה: %s";
    messages["err_exec_pipefail"] = "לא ניתן ליצור צינורות לתקשורת פנימית בין תהליכים.";
    messages["err_exec_forkfail"] = "נכשלה הפעלת פקודה חיצונית: פעולת fork נכשלה.";
    // The mark after exec() puts the parentheses between two left-to-right characters. Without it
    // they would stand between a Latin name and Hebrew, take the direction of the line and be
    // drawn on the wrong side of the name. The same pattern is used after readInfo() and
    // Regexp:match().
    messages["err_exec_execfail"] = "נכשלה הפעלת פקודה חיצונית: פעולת exec()\u200e נכשלה.";
    messages["err_exec_signal"] = "התהליך שהופעל הסתיים עקב אות שלא טופל שהתקבל מהמערכת.";
    messages["err_exec_cmd_not_found"] = "נכשלה הפעלת הפקודה החיצונית '%s': הפקודה לא נמצאה.";
    // Takes the command first and its exit status second. Both slots are %s, so under printf rules
    // the status has to arrive as text, for example "2", and not as an integer.
    messages["err_exec_non_zero"] = "הפקודה החיצונית '%s' הסתיימה עם מצב יציאה שונה מאפס %s.";
    messages["err_empty_output"] = "לא התקבלו נתונים מתוכנית השירות %s.";

    // Single-instance lock
    messages["err_lock_get"] = "נכשלה נעילת הקובץ \u200e< file name>\u200e עקב שגיאת מערכת.";
    // Reports that another run is active. A failure of that test itself has its own key,
    // err_chk_exclusive, so the two cases can be told apart.
    messages["err_lock_locked"] = "Vexon Installer פועל כבר.";
    messages["err_lock_file"] = "נכשלה נעילת הקובץ %s עקב שגיאת מערכת: %s";
    messages["err_lock_shutdown"] = "לא ניתן לבטל את נעילת הקובץ %s";
    messages["err_bad_semnum"] = "אירעה שגיאה בניסיון לנעול קובץ. שגיאה ב-Lock, שורה ..";
    // Path first, reason second. With /tmp/x and "Permission denied", a bare colon would sit
    // between two Latin runs and fuse them into one left-to-right block. The right-to-left mark
    // splits them, so the path is read first, from the right, then the colon, then the reason.
    messages["err_lock_failed"] = "לא ניתן לנעול את הקובץ %s:\u200f %s";
    messages["err_unlock_failed"] = "לא ניתן לבטל את נעילת הקובץ %s:\u200f %s";
    messages["err_lock_test"] = "לא ניתן לבדוק אם הקובץ %s נעול: %s";

    // Numbers
    messages["err_non_digit"] = "\u200f\u200fתבנית מספר לא חוקית.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "יש שגיאה בקובץ התצורה של Vexon Installer.";
    messages["err_basepkg_noread"] =
        "שגיאה פנימית: השיטה readInfo()\u200e אינה נתמכת על ידי המחלקה 'חבילות'";
    messages["err_cache_pkgvers"] = "מספר הגירסה חסר בתיאור החבילה.";
    // Go by the text and not by the key: the character it asks for in second place is a colon, not
    // a semicolon.
    messages["err_cache_semicolon"] = "רשומה פגומה בתיאור החבילה: התו השני אינו נקודתיים.";
    // The newline belongs to the message: the first line says what is damaged, the second says
    // why. Adjacent literals are joined with nothing in between, so any break or space has to be
    // written inside one of the pieces.
    messages["err_cache_shortline"] =
        "תיאור חבילה פגום:\n"
        "אחת השורות קצרה מכדי להיות תיאור.";
    messages["err_cache_multitag"] = "רשומות כפולות בתיאור החבילה.";
    messages["err_cache_descend"] = "תיאור חבילה פגום.";
    messages["err_cache_unexpend"] = "הקובץ אינו שלם";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "לא ניתן להוריד את סכום ה-MD5 של הקובץ הבינארי החדש של Vexon Installer.";
    messages["err_selfupg_avail_ver_too_low"] = "הגירסה %s שהורדה אינה מתאימה להתקנת המוצר שבחרת.";
    messages["err_unable_to_satisfy_version"] =
        "הגירסה הנדרשת '%s' לא נמצאה בשרת.\n"
        "הדבר עלול לקרות עקב שגיאת תצורה במקור ההתקנה.";
    // Left open for a reason to follow. The mark has to stay between the colon and the final
    // space: the colon comes after a Latin name, and if the reason starts in Latin too, the colon
    // would otherwise be drawn into that run.
    messages["err_self_upgrade_failed"] =
        "לא ניתן להשיג את הגירסה הנדרשת של Vexon Installer:\u200f ";

    // Dependency resolution
    messages["err_deps_nochance"] = "לא ניתן להתקין את הרכיבים שנבחרו עקב בעיות בתלויות של חבילות.";
    messages["err_bad_deps"] = "לא ניתן להתקין את הרכיבים שנבחרו בגלל בעיות בתלויות החבילות.";
    messages["err_deps_badpkg"] = "לא ניתן להמשיך בהתקנה עד שהחבילה %s תוסר מהמערכת.";
    messages["err_deps_resolve_build"] = "לא ניתן להתקין את החבילה \"%s\".";
    // The dependency that could not be met comes first, the package that needs it second. If "bar"
    // needs "libfoo", the values are "libfoo", "bar"; swapping them still formats cleanly but
    // blames the wrong package.
    messages["err_deps_install_build"] =
        "לא ניתן היה לפתור את התלות \"%s\" הנדרשת\n"
        " על ידי החבילה \"%s\".";
    // This text and the next end in a colon and a space and contain no %s, so a list of component
    // names has to be appended after them; it cannot be passed in as a format value.
    messages["err_deps_conflict"] = "בקשות ההתקנה או ההסרה של הרכיבים הבאים מתנגשות זו בזו: ";
    messages["err_deps_deny_implicit_remove"] =
        "כדי להסיר חלק מהרכיבים המבוקשים, עליך להסיר במפורש גם את הרכיבים הבאים: ";

    // Regular expressions
    messages["err_bad_regexp"] = "לא ניתן להדר את הביטוי הרגולרי '%s':\u200f %s";
    // The call name and line number are fixed words, as in the other internal errors that quote a
    // line. They do not follow the code they point at, so they have to be edited by hand if that
    // code moves. The space after the comma is what separates the two joined literals.
    messages["err_bad_match_arg"] =
        "שגיאה פנימית של המתקין: הארגומנט NULL צוין במקום מחרוזת טקסט (Regexp:match()\u200e, "
        "שורה 31).";
    messages["err_regexp_nomem"] = "במהלך חיפוש באמצעות ביטוי רגולרי, אזל הזיכרון במערכת.";
    messages["err_bad_subexpr"] =
        "נכשלה הקריאה לפונקציה getNumSubexpr: פונקציה זו מקבלת רק ביטויים רגולריים המכילים "
        "ביטויי משנה.";
    messages["err_bad_subexpr2"] =
        "נכשלה הקריאה לפונקציה matchSub: פונקציה זו מקבלת רק ביטויים רגולריים המכילים ביטויי "
        "משנה.";
    messages["err_regexp_nomem2"] = "בעת הפעלת חיפוש באמצעות ביטוי רגולרי, אזל הזיכרון במערכת.";
    messages["err_bad_submatch"] =
        "נכשלה הקריאה לפונקציה getMatch: פונקציה זו מקבלת רק ביטויים רגולריים התומכים בהתאמות "
        "משנה.";
    // Read together with err_bad_subexpr2, this splits patterns between two calls. A pattern such
    // as a(b)c has a subexpression and belongs to matchSub, while abc has none and belongs to
    // getMatch.
    messages["err_badmatch"] =
        "נכשלה הקריאה לפונקציה getMatch: פונקציה זו אינה תומכת בביטויי משנה. ביטויי משנה "
        "מחייבים שימוש בפונקציה matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "נכשל אתחול ספריית RPM.";
    messages["err_deb_info_brief"] =
        "לא ניתן לאחזר את המידע על החבילות המותקנות במערכת:\n"
        "נכשלה קריאת הפלט מתוכנית השירות dpkg-query.";
    messages["err_deb_info_apt_cache"] = "נכשל אחזור המידע על החבילה %s ממאגר apt.";
    messages["err_rpm_info_brief"] =
        "לא ניתן לאחזר את המידע על החבילות המותקנות במערכת:\n"
        "נכשלה קריאת הפלט מתוכנית השירות rpm.";
    // Stops at the colon, so by itself it gives no cause. The next two entries repeat this
    // sentence and add a second line that tells a failure to open the rpm output from a failure to
    // read it; reword the three together.
    messages["err_rpm_info_full"] = "לא ניתן לאחזר את המידע המפורט על החבילות המותקנות במערכת:";
    messages["err_rpm_info_full_read"] =
        "לא ניתן לאחזר את המידע המפורט על החבילות המותקנות במערכת:\n"
        "נכשלה פתיחת הפלט של תוכנית השירות rpm.";
    messages["err_rpm_info_full_read_done"] =
        "לא ניתן לאחזר את המידע המפורט על החבילות המותקנות במערכת:\n"
        "נכשלה קריאת הפלט מתוכנית השירות rpm.";
    messages["err_msi_info_brief"] =
        "לא ניתן לאחזר את המידע על החבילות המותקנות במערכת:\n"
        "נכשל אחזור רשימת המוצרים המותקנים.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "יש שגיאת תחביר בשורה '%s':\n"
        "עליך להפריד בין הערכים באמצעות רווחים.";
    messages["err_empty_version"] = "לא צוינה גירסה. שגיאה ב-Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "שגיאת תחביר בקובץ %s:\n"
        "%s";
    messages["err_inf3_root"] = "לא נמצא רכיב שורש של XML בקובץ %s";
    messages["err_inf3_nonprod"] =
        "שגיאת תחביר בקובץ %s:\n"
        "שם רכיב השורש שגוי.";
    messages["err_inf3_noid"] = "המאפיין 'id' של רכיב השורש לא נמצא בקובץ %s";
    messages["err_prod_keypkg"] = "רשימת חבילות המפתח של המוצר לא נמצאה בקובץ %s";
    messages["err_inf3_norel"] = "אין רשימה של גירסאות מהדורות המוצר בקובץ %s";
    // From here on, the release and build attribute errors take the file first and the position in
    // it second. The quoted attribute names are what a user has to search for in the XML, so they
    // stay exactly as spelled there and are not translated.
    messages["err_inf3_relid"] = "מאפיין גירסת המהדורה 'id' לא נמצא בקובץ %s, במיקום %s";
    messages["err_inf3_relname"] = "מאפיין גירסת המהדורה 'name' לא נמצא בקובץ %s, במיקום %s";
    messages["err_inf3_relver"] = "מאפיין גירסת המהדורה 'version' לא נמצא בקובץ %s, במיקום %s";
    messages["err_inf3_upgalw"] =
        "מאפיין גירסת המהדורה 'upgrade_allowed_from' לא נמצא בקובץ %s, במיקום %s";
    // The mark after "build" keeps it apart from the quoted attribute name. Without it, the space
    // and opening quote would lie between two Latin words, and both words would be laid out left
    // to right as one phrase, in the wrong order for a Hebrew sentence.
    messages["err_inf3_vndr"] = "מאפיין ה-build\u200f 'os_vendor' לא נמצא בקובץ %s, במיקום %s";
    messages["err_inf3_osname"] = "מאפיין ה-build\u200f 'os_name' לא נמצא בקובץ %s, במיקום %s";
    messages["err_inf3_osver"] = "מאפיין ה-build\u200f 'os_version' לא נמצא בקובץ %s, במיקום %s";
    messages["err_inf3_osarch"] = "מאפיין ה-build\u200f 'os_arch' לא נמצא בקובץ %s במיקום %s";
    messages["err_inf3_bcfg"] = "מאפיין ה-build\u200f 'config' לא נמצא בקובץ %s, במיקום %s";
    messages["err_missing_attr"] = "המאפיין %s לא נמצא.";
    // For a config attribute that is present but empty; err_inf3_bcfg covers the one that is
    // absent. This text names neither file nor position.
    messages["err_inf_fname"] = "מאפיין ה-build\u200f 'config' ריק.";
    messages["err_config_parse"] =
        "שגיאת תחביר בקובץ %s:\n"
        "%s";
    messages["err_binf3_build"] = "שם רכיב השורש שגוי בקובץ %s";
    // The list is absent from the file. A list that exists but has no entries is reported by
    // err_binf3_nocomps2, near the end of the function.
    messages["err_binf3_comps"] = "רשימת רכיבי המוצר לא נמצאה בקובץ %s";
    messages["err_binf3_compkey"] = "רשימת חבילות המפתח של הרכיב %s ריקה.";

    // Components and builds
    messages["err_comp_instalr"] = "הרכיב %s כבר מותקן.";
    // Names the component but gives no reason. The reasons are in err_comp_uninstall_kept and
    // err_comp_uninstall_build_kept, which speak of the component only as "this" or "its" and need
    // a text like this one before them.
    messages["err_comp_uninstall_not_supported"] = "לא ניתן להסיר את הרכיב %s.";
    messages["err_comp_notavail"] = "הרכיב %s אינו זמין.";
    messages["err_comp_required"] =
        "לא ניתן להחריג את הרכיב %s:\n"
        "זהו רכיב נדרש.";
    messages["err_comprem_required"] =
        "לא ניתן להסיר את הרכיב %s:\n"
        "זהו רכיב נדרש.";
    // Takes the two configuration files that disagree. The letter and hyphen before the second %s
    // are the Hebrew "and", written as a prefix, so no space may be put between them and the
    // value.
    messages["err_misheaders"] =
        "קובצי התצורה של Vexon Installer,\u200f %s ו-%s, מכילים רשימות חבילות שאינן תואמות.";
    messages["err_mispkg"] = "החבילה %s לא נמצאה באף אחד ממאגרי החבילות, ולכן לא ניתן להתקין אותה.";
    messages["err_incompatible_products"] = "לא ניתן להתקין את המוצרים '%s' ו-'%s' באותו שרת.";

    // Downloads and package sources
    messages["err_curl_init"] = "נכשל אתחול הספרייה 'curl'.";
    messages["err_curl_setup"] = "נכשלה הגדרת הספרייה 'curl'.";
    messages["err_pkg_dwnld"] =
        "נכשלה הורדת הקובץ %s:\n"
        "%s";
    messages["err_misfile"] = "הקובץ %s לא נמצא.";
    // Order is file, expected sum, actual sum. For a.rpm with 0cc1 in the configuration and 9f02
    // computed, the text ends with 0cc1 as expected and 9f02 as found. Swapped values would still
    // look plausible, so callers have to keep this order.
    messages["err_mk5check"] =
        "ה-MD5 checksum של הקובץ %s אינו תואם לערך שצוין בקובץ התצורה. צפוי: %s, בפועל: %s.";
    messages["err_no_apt"] = "תוכנית השירות 'apt' לא נמצאה במערכת.";

    // Installation
    messages["err_downgrade"] =
        "גירסה חדשה יותר של החבילה %s מותקנת במערכת שלך.\n"
        "ההתקנה לא תימשך.";
    messages["err_unkn_pkgtype"] = "שגיאה פנימית ב-Installer, שורה 251: סוג חבילה לא ידוע.";
    messages["err_rpmtrans_pipe"] =
        "לא ניתן לבצע טרנזקציית RPM.\n"
        "נכשלה יצירת צינור: %s";
    messages["err_rpmtrans_fork"] =
        "לא ניתן לבצע טרנזקציית RPM.\n"
        "נכשל ביצוע פעולת fork:\u200f %s";
    // Here the reason stands on a line of its own. A newline starts a new paragraph for the
    // bidirectional layout, so the colon needs no mark, unlike in err_rpmtrans_fork, where the
    // reason follows on the same line.
    messages["err_rpmtrans_noblock"] =
        "לא ניתן לבצע טרנזקציית RPM.\n"
        "נכשלה העברת צינור למצב שאינו חוסם:\n"
        "%s";
    // The three entries above say the transaction could not be carried out and take a system
    // reason. This one and the next say it failed while running, and take no value.
    messages["err_rpmtrans_read"] =
        "אירעה שגיאה במהלך ביצוע טרנזקציית RPM:\n"
        "נכשלה הקריאה מצינור.";
    messages["err_rpmtrans_sig"] =
        "אירעה שגיאה במהלך ביצוע טרנזקציית RPM:\n"
        "התקבל מהמערכת אות שלא טופל.";
    messages["err_undef_wmode"] = "שגיאה פנימית ב-main, שורה 348: מצב פעולה לא ידוע.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "הפעל את Vexon Installer עם האפשרות \u200e--show-releases או עם הפקודה 'list' כדי לקבל "
        "את רשימת המוצרים והמהדורות האחרונות שלהם הזמינות להתקנה. השתמש באפשרות "
        "\u200e--show-all-releases או בפקודה 'list-all' כדי לקבל את רשימת כל המוצרים "
        "והמהדורות שלהם ממקור ההתקנה.";
    messages["err_no_product_id"] = "אין מוצר עם המזהה '%s' במקור ההתקנה.";
    // The release id comes before the product id, the reverse of going from product to release.
    // For release R2 of product P1 the values are "R2", "P1".
    messages["err_no_release_id"] = "אין מהדורה עם המזהה '%s' של המוצר '%s' במקור ההתקנה.";
    messages["err_rel_nocurrent"] =
        "הגירסה המותקנת כעת של המוצר עם המזהה '%s' אינה זמינה עוד ממקור ההתקנה.\n"
        "שדרג לגירסת המוצר הזמינה הבאה כדי לקבל עדכוני תוכנה.";
    messages["err_prod_nocurrent"] = "המוצר '%s' עדיין אינו מותקן.";
    // Version first, then product. This is a worse case than err_rel_nocurrent, which can still
    // advise an upgrade to the next version: here the source offers neither the installed version
    // nor one able to update it, so no such advice is given.
    messages["err_installed_release_not_offered"] =
        "גרסה %s של המוצר '%s' מותקנת, אך מקור התקנה זה אינו מציע אותה וגם לא גרסה שיכולה לעדכן "
        "אותה.";

    // Runs and options
    messages["err_no_command"] =
        "לא צוינה אפשרות פקודה.\n"
        "לקבלת רשימת אפשרויות הפקודה, הפעל את תוכנית השירות Vexon Installer עם האפשרות "
        "\u200e--help-options.";
    messages["err_stopped_by_user"] = "ההתקנה הופסקה לבקשת משתמש. ";
    // The text brings its own final newline; printing it with another one leaves an empty line.
    messages["err_no_space2"] =
        "לא ניתן היה להוריד את הקובץ, ככל הנראה עקב מחסור בשטח דיסק פנוי.\n";
    messages["err_rcfile_open"] = "לא ניתן לקרוא את קובץ התצורה של המתקין %s.";
    messages["err_unkn_option"] =
        "צוינה אפשרות לא מוכרת. הפעל את Vexon Installer עם האפשרות --help-options כדי לראות את "
        "האפשרויות הזמינות בממשק מבוסס האפשרויות שבו אתה משתמש.";
    // Ends in a colon and a newline so that the leftover arguments can be listed below it,
    // starting on a fresh line.
    messages["err_unkn_arg"] =
        "שגיאה בניתוח שורת הפקודה: אסור שיופיעו ארגומנטים נוספים אחרי האפשרויות.\n"
        "הארגומנטים הבאים נמצאו אחרי האפשרות האחרונה:\n";
    // The text adds no dashes to the option names, so the values have to bring their own, such as
    // "--quiet". err_opt_conflict, further down, works the other way round.
    messages["err_cmd_override"] =
        "צוין שילוב שגוי של אפשרויות.\n"
        "לא ניתן להשתמש באפשרויות %s ו-%s יחד.\n"
        "עיין בדף העזרה של המתקין לקבלת פרטים (הפעל את Vexon Installer עם האפשרות "
        "\u200e--help-options).";
    // The rejected value comes first and the parameter second, the opposite of err_param_invalid.
    messages["err_bool_val"] =
        "הערך השגוי '%s' צוין עבור הפרמטר '%s'.\n"
        "עם פרמטר זה באפשרותך להשתמש רק בערכים 'yes' או 'no'.";
    messages["err_rc_syntax"] = "שגיאת תחביר בקובץ התצורה של Vexon Installer\u200f:";
    // This entry and the next are warnings, not errors: one for an unknown parameter, one for an
    // outdated parameter that is ignored. Both end in a space so that the parameter can follow
    // directly.
    messages["err_rc_param"] = "אזהרה: פרמטר לא מוכר בקובץ התצורה של Vexon Installer:\u200f ";
    messages["err_rc_ignored"] =
        "אזהרה: המערכת התעלמה מפרמטר מיושן בקובץ התצורה של Vexon Installer:\u200f ";
    messages["err_rc_line"] =
        "'%s'\n"
        "כל השורות צריכות להיות בתבנית 'parameter_name=parameter_value'.";
    // For a line with no equals sign at all, such as "retries 5". A line such as "retries=" has
    // the sign but nothing after it, which is the case for err_rc_value. Both quote the line but
    // not the file it came from.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "סימן השוויון (=) חסר.\n"
        "כל השורות צריכות להיות בתבנית 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - ערך הפרמטר חסר.\n"
        "כל השורות צריכות להיות בתבנית 'parameter_name=parameter_value'.";
    // Dashes are neutral characters. At the border between Hebrew and a Latin word they would
    // follow the Hebrew side, and --show-os-list would appear with its leading dashes at the wrong
    // end. The mark in front ties them to the name.
    messages["err_src_xmlblist"] =
        "לא ניתן להשתמש באפשרות \u200e--enable-xml-output יחד עם האפשרות \u200e--show-os-list.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "לא ניתן לחשב את ה-MD5 checksum של הקובץ %s.";
    // This entry and the next two follow a package through opening its file, reading its header
    // and adding it to the RPM transaction, so the wording shows how far it got. Each takes the
    // package.
    messages["err_pkgopen"] = "לא ניתן להתקין את החבילה %s מכיוון שפתיחת קובץ החבילה נכשלה.";
    messages["err_pkgread_rpmts"] = "לא ניתן להתקין את החבילה %s מכיוון שקריאת כותרת החבילה נכשלה.";
    messages["err_pkg_instadd"] =
        "לא ניתן להתקין את החבילה %s מכיוון שהוספת החבילה לטרנזקציית RPM נכשלה.";
    messages["err_rpmtrans_check"] =
        "נכשלה התקנת החבילות:\n"
        "Vexon Installer לא הצליח לפתור את התלויות של החבילות.";
    messages["err_pkgread"] = "נכשלה קריאת קובץ החבילה %s.";
    messages["err_syscache_open"] = "נכשלה פתיחת הקובץ %s.";
    messages["err_syscache_read"] = "נכשלה קריאת תיאור החבילות מהקובץ %s.";
    messages["err_no_cm"] = "שגיאה פנימית ב-SourceSysStd, שורה 36: האובייקט ComponentManager חסר.";

    // Console
    messages["err_user_lost"] = "סיימת זה עתה את ההפעלה שלך בהקשה על Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "יצירת הספרייה %s נכשלה: %s";
    messages["err_empty_comp"] = "אין חבילות ברכיב %s.";
    messages["err_rmfile2"] = "לא ניתן למחוק את הקובץ %s:\u200f %s";
    messages["err_copy1"] = "לא ניתן להעתיק את הקובץ %s מכיוון שקובץ כזה אינו קיים.";
    // Takes the file to be copied, then the directory found where a file was expected.
    messages["err_copy2"] = "לא ניתן להעתיק את הקובץ %s מכיוון שקיימת ספרייה %s ולא קובץ.";
    // Source first, destination second. The wording means that an existing file at the destination
    // stops the copy and is not overwritten.
    messages["err_copy3"] = "לא ניתן להעתיק את הקובץ %s ל-%s מכיוון שכבר קיים קובץ בשם זה.";
    // In this entry and the four after it, the path is followed by the reason and then a full stop
    // that is part of the text. Pass the reason without a stop of its own, as strerror gives it.
    messages["err_opendir"] = "נכשלה פתיחת הספרייה %s: %s.";
    messages["err_fileread1"] = "נכשלה פתיחת הקובץ %s: %s.";
    messages["err_filewrite1"] = "נכשלה פתיחת הקובץ %s לכתיבה: %s.";
    messages["err_fileread2"] = "נכשלה קריאת הקובץ %s: %s.";
    messages["err_filewrite2"] = "נכשלה הכתיבה לקובץ %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "שגיאה פנימית: סוג לא תואם של מגדיר המערכת.";
    messages["err_yum_no_repos"] = "אין מאגרי Yum מופעלים. לא ניתן לבצע התקנה.";
    // Ends in a colon because the message from apt-get itself is meant to come after it.
    messages["err_installation_stopped_apt_error"] = "נכשלה הפעולה apt-get עם ההודעה הבאה:";
    messages["err_noquote_closed"] = "לא נמצא סימן מירכאות סוגר.";
    messages["err_sysconf_init"] = "שגיאה פנימית: רצף שגוי של קריאות לפונקציות.";
    messages["err_download_mkdir"] = "לא ניתן ליצור את הספרייה %s.";
    messages["err_chk_exclusive"] = "נכשלה הבדיקה אם Vexon Installer פועל כבר.";
    messages["err_component_not_resolved"] =
        "אירעה שגיאה פנימית ב-Vexon Installer,\u200f Component, שורה 47.";

    // Web wizard and settings
    messages["err_file_create"] = "לא ניתן ליצור את הקובץ %s";
    // Wrapped by hand: each line carries its own newline, so rewording one means rewrapping those
    // after it. The installer_file_name and the certificate path are samples for the user to
    // replace, not slots; the text takes no value.
    messages["err_ssl_strong_recomended"] =
        "אזהרה: מומלץ שתתחבר לאשף ההתקנה מבוסס האינטרנט דרך חיבור\n"
        "מאובטח, כדי שסיסמת מנהל המערכת שלך לא תיורט על ידי צד\n"
        "שלישי. לשם כך, הפעל את הפקודה\n"
        "installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, כאשר /root/my_server_cert.pem הוא הנתיב\n"
        "לקובץ אישור ה-SSL שבו תשתמש לאבטחת החיבורים\n"
        "אל Vexon. עליו להיות אישור SSL תקף שנרכש\n"
        "מרשות אישורים, או אישור SSL בחתימה עצמית.\n"
        "אם אתה מבין את סיכוני האבטחה ואינך רוצה להשתמש בחיבור\n"
        "מאובטח, הפעל את הפקודה installer_file_name --web-interface --without-ssl.\n";
    // Setting first, rejected value second. The param_ texts below explain what is wrong with a
    // value but never name the setting, so without this line the user could not tell which one
    // they concern.
    messages["err_param_invalid"] = "לא ניתן להחיל את ההגדרה '%s' בגלל ערך שגוי ('%s')";
    messages["param_path_not_valid"] = "הנתיב שצוין אינו חוקי.";
    messages["param_path_not_full"] = "הנתיב שצוין אינו מלא. ציין נתיב מלא.";
    messages["param_path_not_directory"] = "הנתיב שצוין אינו ספרייה.";
    messages["param_path_contains_invalid_characters"] =
        "הנתיב שצוין מכיל תווים שאינם נתמכים. רק תווים מהאלפבית הלטיני נתמכים.";
    messages["param_path_not_exists"] = "הנתיב שצוין אינו קיים.";
    // The limit is part of the allowed range, as it is in the other length and size texts below.
    // With a minimum of 8, seven characters are too short and eight are enough; a check that uses
    // these texts has to compare accordingly.
    messages["param_password_too_short"] =
        "הסיסמה שצוינה קצרה מדי. אורך הסיסמה צריך להיות %s תווים לפחות.";
    messages["param_password_too_long"] =
        "הסיסמה שצוינה ארוכה מדי. אורך הסיסמה לא יעלה על %s תווים.";
    messages["param_password_contains_invalid_characters"] =
        "הסיסמה שצוינה מכילה סימנים שאינם נתמכים.";
    messages["param_password_validation_failed"] =
        "לא ניתן היה לאמת את הסיסמה שצוינה מסיבה לא ידועה.";
    messages["param_value_not_in_list"] = "הערך חייב להיות אחד מהבאים: %s.";
    messages["param_value_not_integer"] = "הערך חייב להיות מספר שלם.";
    messages["param_value_not_number"] = "הערך חייב להיות מספר.";
    messages["param_value_too_small"] = "הערך חייב להיות לפחות %s.";
    messages["param_value_too_large"] = "הערך יכול להיות לכל היותר %s.";
    messages["param_value_too_short"] = "אורך הערך חייב להיות לפחות %s תווים.";
    messages["param_value_too_long"] = "אורך הערך לא יכול לעלות על %s תווים.";
    messages["param_value_no_match"] = "הערך אינו תואם לתבנית %s.";
    // The slot here, and in the e-mail, domain and host name texts that follow, holds a valid
    // sample to imitate, not the value that was refused.
    messages["param_value_not_url"] = "הערך חייב להיות כתובת URL, לדוגמה %s.";
    messages["param_value_not_email"] = "הערך חייב להיות כתובת דואר אלקטרוני, לדוגמה %s.";
    // At least two parts joined by a dot are required: example.com fits, while localhost has only
    // one part and does not.
    messages["param_value_not_domain"] =
        "הערך חייב להיות שם תחום של שני חלקים לפחות המופרדים בנקודות, שכל אחד מהם מורכב מאותיות "
        "לטיניות, ספרות ומקפים, לדוגמה %s.";
    // Two samples in fixed order: a host name, then an IPv4 address.
    messages["param_value_not_hostname"] =
        "הערך חייב להיות שם מארח או כתובת IPv4, לדוגמה %s או %s.";
    // Blames the declaration of the setting in the product catalogue, not what the user typed, so
    // trying another value would not help. Keep it distinct from the texts that reject a value.
    messages["param_value_check_failed"] =
        "לא ניתן היה לבדוק את הערך מכיוון שההגדרה מוצהרת באופן שגוי בקטלוג המוצרים.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "אירעה שגיאה במהלך ביצוע פעולות PREP של ההתקנה (לפרטים עיין ביומן הרישום). ההתקנה "
        "הוחזרה לאחור.";
    // Unlike the PREP text above, this one does not say that the installation was rolled back. Do
    // not carry that sentence over when aligning the two.
    messages["err_post_actions_failed"] =
        "אירעה שגיאה במהלך ביצוע פעולות POST של ההתקנה (לפרטים עיין ביומן הרישום).";
    messages["err_examine_launch_failed"] = "נכשלה הפעלת קובץ ה-Script לבדיקה '%s'.";
    // Starts with a newline to set the advice apart from the findings printed before it.
    messages["err_examine_stopped"] =
        "\n"
        "פתור את כל הבעיות שנמצאו והפעל שוב את Vexon Installer.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom אינו מותר במצב לא אינטראקטיבי. לביצוע התקנה מותאמת אישית, "
        "השתמש באפשרות --install-component.";
    messages["err_not_root"] = "יש להפעיל את Vexon Installer עם הרשאות root.";
    // Asks for a positive whole number, so by this wording 0 is refused as well as negative
    // numbers and fractions.
    messages["err_retry_arg"] = "ארגומנט שגוי עבור האפשרות %s: עליו להיות מספר שלם חיובי.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "נכשל ניתוח ההזנה של קטלוג ההרחבות: %s.";
    messages["err_ext_catalog_feed_parse_item"] = "נכשל ניתוח פריט בהזנה של קטלוג ההרחבות: %s.";
    messages["err_ext_catalog_collect_packages"] = "נכשל איסוף החבילות של קטלוג ההרחבות: %s.";
    // Extension name, package name, then the details on a line of their own, which leaves room for
    // output of several lines. The removal text below has the same three slots.
    messages["err_ext_package_install"] =
        "נכשלה התקנת ההרחבה '%s' (חבילה: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "נכשלה הסרת ההרחבה '%s' (חבילה: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "רכיבי המוצר הבאים לא נמצאו: %s. ";
    messages["err_comps_not_found_in_prod"] = "הרכיבים הבאים לא נמצאו במוצר '%s':\u200f %s. ";
    // A closing hint without a slot. The two texts above end in a full stop and a space so that
    // this sentence can be joined on directly.
    messages["err_comps_not_found_use_list"] =
        "השתמש בפקודה 'list' כדי לבדוק את שמות הרכיבים הזמינים.";
    // Four slots for three different values, as the installed alternative is named twice. To
    // install b from group web while a is installed, pass "b", "web", "a", "a".
    messages["err_comp_switch_not_allowed"] =
        "לא ניתן להתקין את הרכיב %s: הוא חלופה בקבוצה %s, ולא ניתן להחליף אליו את החלופה המותקנת %s. הסר תחילה את %s.";
    messages["err_cmd_upgrade_no_smth"] = "הפקודה 'upgrade' מחייבת לציין את המהדורה במפורש. ";
    // Refers to a table above, as does the next entry, so both make sense only when the products
    // have been printed first. They continue err_cmd_upgrade_no_smth, which ends in a space.
    messages["err_cmd_upgrade_no_product"] =
        "התחל בהוספת המזהה של המוצר שאליו ברצונך לשדרג לשורת הפקודה, מתוך הטבלה שלמעלה או "
        "מתוך הפלט של הפקודה 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "ודא ששורת הפקודה מכילה את מזהה המוצר ואת גירסת המהדורה, או את מזהה המהדורה. עיין "
        "בטבלה שלמעלה או בפלט של הפקודה 'list' לקבלת הערכים האפשריים.";
    // The dashes are already in the text, so pass bare option names: "presets" is shown as
    // --presets, while "--presets" would come out with four dashes. The next entry works the same
    // way.
    messages["err_opt_conflict"] = "לא ניתן לציין את האפשרויות '\u200e--%s' ו-'\u200e--%s' יחד";
    // Order carries the meaning: the first option needs the second. With "show-options" and
    // "show-components" it says that --show-options requires --show-components, not the reverse.
    messages["err_opt_requires"] = "האפשרות '\u200e--%s' מחייבת לציין את האפשרות '\u200e--%s'";
    // After the first option two marks work as a pair: the right-to-left one holds the comma on
    // the Hebrew side, and the left-to-right one after the space ties the dashes to the next
    // option. Dropping either shifts the punctuation next to it.
    messages["err_opt_list_requires_exact_release"] =
        "האפשרויות \u200e--presets,\u200f \u200e--components ו-\u200e--options מחייבות לציין "
        "מהדורה מדויקת, כמזהה מהדורה או כמזהה מוצר וגירסה";
    messages["err_opt_version_requires_prod_id"] =
        "יש לציין מזהה מוצר יחד עם הגירסה '%s' כדי לבחור מהדורה";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "לא ניתן למצוא את המהדורה עם הגירסה '%s' במוצר '%s'";
    messages["err_opt_no_rel_id"] = "לא ניתן למצוא את המהדורה עם המזהה '%s'";
    messages["err_opt_only_prod_id_selector"] = "רק בורר מזהה המוצר מותר עבור הפקודה '%s'.";
    messages["err_opt_no_installed_prods"] =
        "עדיין לא מותקנים מוצרים. השתמש תחילה בפקודה 'install' כדי להתקין מוצר.";
    // The product the option demands comes first, the one the user gave second.
    messages["err_opt_panel_only_requires_vexon"] =
        "האפשרות \u200e--panel-only מחייבת שבורר מזהה המוצר יהיה '%s', צוין:\u200f '%s'";
    messages["err_opt_need_prod_id"] =
        "ציין מוצר לשינוי על ידי הוספת בורר מזהה המוצר לשורת הפקודה. המוצרים הבאים מותקנים "
        "כעת: %s.";
    messages["err_opt_unknown_command"] =
        "פקודה לא מוכרת: %s\n"
        "השתמש בפקודה 'help' ללא ארגומנטים כדי לקבל את רשימת הפקודות הזמינות.";
    // The slot takes the bare command name: for "install" the advice reads 'help install -v'.
    messages["err_opt_parse_add"] =
        "הפעל את Vexon Installer עם האפשרויות 'help %s -v' לקבלת פרטים על האפשרויות הזמינות "
        "עם פקודה זו.";
    // States the problem only, and ends in a space. err_opt_selector_use_list is the matching
    // advice on where to look up valid names.
    messages["err_opt_selector_no_match"] =
        "הבורר '%s' אינו תואם לאף מזהה מוצר, מזהה מהדורה, רמת מהדורה או גירסת מהדורה. ";
    messages["err_opt_selector_ambigous"] = "הבורר '%s' אינו חד-משמעי. ";
    messages["err_opt_selector_use_list"] =
        "השתמש בפקודה 'list' או 'list-all' כדי להציג את הישויות המוכרות.";
    messages["err_opt_selector_multiple_prod_ids"] = "לא ניתן לבחור כמה מוצרים בבת אחת: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] = "לא ניתן לבחור כמה מזהי מהדורה בבת אחת: %s. ";
    messages["err_opt_selector_multiple_versions"] = "לא ניתן לבחור כמה גירסאות בבת אחת: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "לא ניתן לבחור את מזהה המהדורה '%s' ואת הגירסה '%s' בבת אחת. ";
    // "One of them" has no meaning alone: it points back to the ids or versions listed by one of
    // the preceding texts, which end in a space to take it.
    messages["err_opt_selector_only_one"] = "ציין רק אחד מהם בשורת הפקודה.";
    messages["err_opt_show_options_wo_components"] =
        "האפשרות \u200e--show-options משמשת רק יחד עם \u200e--show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "האפשרות \u200e--interactive-uninstall משמשת רק יחד עם \u200e--remove-everything";
    // Version first, then product. It offers two ways on, since the product is already there:
    // update it, or add components to it.
    messages["err_prod_ver_already_installed"] =
        "הגירסה %s של המוצר '%s' כבר מותקנת. השתמש בפקודה 'update' כדי לעדכן אותה, או בפקודה "
        "'add' כדי להתקין רכיבים נוספים.";

    // Further texts
    messages["err_unkn_comp_status"] = "קוד לא ידוע הוקצה לרכיב המוצר.";
    messages["err_binf3_nocomps2"] = "רשימת רכיבי המוצר ריקה.";
    messages["err_no_inst_types"] = "ניתן לבחור סוג התקנה רק עבור מוצר שעדיין אינו מותקן.";
    messages["err_build_incomp"] = "גירסת ה-build שניסית להתקין אינה מתאימה למערכת ההפעלה שלך.";
    messages["err_srcs_empty"] = "לא ניתן לאחזר חבילות מכיוון שלא ציינת מאיפה להוריד אותן.";
    messages["err_aptget_update_exec"] = "נכשל עדכון המטמון של apt.";
    messages["err_debinstall"] = "אירעה שגיאה בניסיון להתקין חבילות.";
    messages["err_deb_inst_exec"] = "נכשלה הפעלת פקודה להתקנת חבילות.";
    messages["err_packages_unfinished"] =
        "התקנת החבילות האלה לא הושלמה: %s. הודעות מנהל החבילות נמצאות ביומן; לאחר תיקון "
        "הסיבה, הפעל שוב את אותה פקודה כדי להשלים את התקנתן.";
    messages["err_packages_off_target"] =
        "מסד הנתונים של החבילות אינו מראה שהמשימה הושלמה: %s.";
    messages["err_cut_job_files_unwritable"] =
        "לא ניתן לכתוב את סימון הכישלון ואת רשומת המשימה ב-%s: %s. פנו שם מקום והריצו את הפקודה שוב.";
    messages["err_mirror_stopped_answering"] =
        "אתר המראה %s הפסיק להגיב בזמן הורדת החבילות. ודא שהוא מגיב שוב, ולאחר מכן הפעל את ההתקנה מחדש.";
    // Names the lock first and the process holding it second, so that the user knows what to wait
    // for or end.
    messages["err_apt_lock_held"] =
        "תוכנית אחרת מחזיקה בנעילה של apt %s: התהליך %s. המתן עד שיסתיים, או סיים אותו, "
        "ואז הפעל שוב את הפקודה.";
    messages["err_inst_rpms_cmd"] = "נכשלה הכנת הפקודה להתקנת חבילות RPM.";
    messages["err_inst_rpms_cmd_exec"] = "נכשלה הפעלת הפקודה להתקנת חבילות RPM.";
    messages["err_rpmtrans_failed"] = "טרנזקציית ה-RPM נכשלה.";
    messages["err_prep_group"] =
        "לא ניתן להתקין את החבילות המבוקשות מכיוון שקיימות בעיות בתלויות של חבילות.";
    messages["err_rel_notsupp"] = "גירסת המהדורה שבחרת אינה זמינה עבור מערכת ההפעלה שלך.";
    messages["err_rpmdb_open"] = "נכשלה פתיחת מסד הנתונים של RPM.";
    messages["err_rpmtrans_err"] = "אירעו שגיאות במהלך טרנזקציית ה-RPM.";
    messages["err_show_pkglist"] = "לא ניתן להציג רשימת חבילות.";
    messages["err_yum_not_found"] = "תוכנית השירות Yum אינה מותקנת במערכת שלך.";
    messages["err_pkginst_yum"] = "תוכנית השירות Yum נכשלה בהתקנת החבילות הנדרשות.";
    messages["err_installation_stopped"] = "ההתקנה לא תימשך";
    messages["err_prodpkg_read"] = "נכשלה קריאת המידע על חבילות המוצר.";
    messages["err_passwds_missmatch"] = "הסיסמאות שצוינו אינן תואמות";
    // The first slot lists the installed components that would be removed as well because they
    // need the ones named; the second completes the advice about --components.
    messages["err_comps_remove_takes_others"] =
        "ההסרה תסיר גם את הרכיבים המותקנים הבאים, הזקוקים לרכיבים שצוינו: %s. הוסף אותם "
        "ל-'--components' כדי להסיר גם אותם: %s.";
    messages["err_params_not_found_in_prod"] =
        "ההגדרות הבאות לא נמצאו במוצר '%s': %s. השתמש בפקודה 'list' עם האפשרויות "
        "'--components --options' כדי לבדוק את שמות ההגדרות.";
    // Three slots: the preset asked for, the product, and the presets that do exist.
    messages["err_preset_not_found_in_prod"] =
        "אין הגדרה מוגדרת מראש '%s' במוצר '%s'. הגדרות מוגדרות מראש זמינות: %s.";
    // Accepts two forms only. A relative path such as mirror/copy is neither a URL nor absolute
    // and gets this message; /srv/mirror/copy fits.
    messages["err_source_not_absolute"] =
        "מקור ההתקנה '%s' אינו כתובת URL ואינו נתיב מוחלט. תן ל-'--source' כתובת URL או נתיב "
        "מוחלט לעותק מקומי של האתר המשוכפל.";
    messages["err_source_unreachable"] =
        "לא ניתן היה לקרוא את קטלוג המוצרים ממקור ההתקנה %s. ודא שהמקור נגיש, או ציין מקור "
        "אחר עם '--source'.";
    // Proxy first, then the HTTP status as text. For a refused proxy login the standard status is
    // 407.
    messages["err_proxy_login_refused"] =
        "שרת ה-proxy %s דחה את הכניסה (מצב HTTP %s). בדוק את המשתמש והסיסמה של שרת ה-proxy.";
    // Says that the check could not be finished, not that the value failed to match; a mismatch is
    // reported by param_value_no_match.
    messages["err_regexp_too_complex"] =
        "לא ניתן היה לבדוק את הערך: הביטוי הרגולרי דורש יותר מדי צעדים עבורו.";
    // File name first, then the folder it has to stay in. A name such as ../x would lead out of
    // that folder, which is the first rule stated here; the ban on control characters is the
    // second.
    messages["err_unsafe_file_name"] =
        "מקור החבילות נתן את שם הקובץ %s, שאינו מותר: קובצי המקור חייבים להימצא בתוך התיקייה "
        "%s ושמותיהם אינם יכולים להכיל תווי בקרה.";
    messages["err_comp_uninstall_kept"] = "קטלוג המוצר משאיר רכיב זה מותקן כל עוד המוצר מותקן.";
    // Opens with "its", so the component has to be named just before. It differs from the entry
    // above in where the rule comes from: the build file given in the slot, not the product
    // catalogue.
    messages["err_comp_uninstall_build_kept"] = "קובץ ה-build שלו %s אינו מאפשר להסיר רכיבים לאחר שהותקנו.";
    messages["err_download_folder_full"] = "בתיקייה %s, שאליה מורדים קבצי החבילות, לא נותר מקום. פנה בה מקום ולאחר מכן הפעל את ההתקנה שוב.";
}
