/*
 * Fills a map passed in by the caller with Hebrew operator-facing text, one string literal per
 * key, and does nothing else: no lookups, no formatting, no state of its own. Some entries are
 * finished pages or sentences, while others are fragments whose leading or trailing space or
 * hyphen is there to join them to a value or to another entry. Values enter through two kinds of
 * placeholder: plain %s, which is matched by position, and numbered %1%, %2% and %3% in the
 * command help, which may repeat or change order. A translator may reword freely around the
 * placeholders, but their number, kind and, for %s, their order have to stay as the code that
 * formats them expects.
 */
#include "messages/MessageSets.h"

// Hebrew console messages, stored in reading order: the help pages, progress,
// status and report lines and the console wizard. Option names, argument
// names, command words, example command lines, the legend letters and the
// Y/N answers stay in Latin letters as the program reads them. A
// left-to-right mark (\u200e) keeps a Latin item that begins or ends with a
// dash, an angle bracket or a slash whole, and a right-to-left mark
// (\u200f) puts the punctuation after a Latin item on the Hebrew side. No
// mark stands inside an example command line, which the operator copies.
void fill_console_messages_he_IL(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "מתקין Vexon";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "שימוש: installer [OPTIONS]\n"
        "\n"
        "הפעל את Vexon Installer ללא אפשרויות כדי להפעיל אותו כאשף אינטראקטיבי.\n"
        "\n";
    // Layout shared by the option pages: a title indented by one space, option names indented by
    // four, and descriptions starting after 25 characters. An option with its argument fits beside
    // its description up to 19 characters, as "--proxy-host <host>" does (4 + 19 + 2 = 25); a
    // longer one, such as this --source, takes a line to itself. The section closes with an empty
    // line so that the next one can follow directly. The default of 3 retries and the default
    // directory name are plain text here and have to be edited by hand if the defaults change.
    messages["usage_download"] =
        " אפשרויות הורדה:\n"
        "\n"
        "    --source <URL or absolute path>\n"
        "                         מקור ההתקנה: כתובת ה-URL של מראה של חבילות המוצר,\n"
        "                         או הנתיב המוחלט לספרייה מקומית שמכילה עותק שלה\n"
        "                         (הספרייה עם קובץ products.inf3 ברמה העליונה).\n"
        "                         דוגמאות:\n"
        "                           http://mirror.example.com/vexon/\u200e\n"
        "                           /srv/vexon-mirror/\u200e\n"
        "\n"
        "    --target <dir>       הספרייה שבה נשמרים הקבצים שהורדו. כברירת מחדל,\n"
        "                         הספרייה quindarel בספריית הבית שלך.\n"
        "\n"
        "    --download-retry-count <number>\n"
        "                         מספר הפעמים שהורדה שנכשלה תנוסה שוב (3 כברירת\n"
        "                         מחדל).\n"
        "\n";
    // The port 3128 is written into the text, not filled in from a setting, so a changed default
    // needs an edit here too. The mark after "proxy" in the title keeps the colon at the Hebrew
    // end of the line.
    messages["usage_proxy"] =
        " אפשרויות שרת proxy\u200f:\n"
        "\n"
        "    --proxy-host <host>  שם התחום או כתובת ה-IP של שרת ה-proxy שדרכו\n"
        "                         מורדים הקבצים.\n"
        "\n"
        "    --proxy-port <port>  מספר היציאה של שרת ה-proxy (3128 כברירת מחדל).\n"
        "\n"
        "    --proxy-user <user>  שם המשתמש לאימות בשרת ה-proxy.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         הסיסמה לאימות בשרת ה-proxy.\n"
        "\n";
    // The order rule is the point of this page: a release option applies to the product named
    // before it, so --select-product-id has to come first on the command line. The tier names are
    // values typed by the operator and stay untranslated; "stable,testing" limits the list to
    // those two tiers, while --all-versions ignores tiers altogether. Verbs here and in the other
    // option sections are feminine, agreeing with the Hebrew word for "option".
    messages["usage_selectors"] =
        " אפשרויות לבחירת מוצר וגירסה שלו:\n"
        "\n"
        "    --select-product-id <product id>\n"
        "                         בוחרת את המוצר שעליו חלות האפשרויות שאחריה. סדר\n"
        "                         האפשרויות חשוב: עליה להופיע לפני\n"
        "                         \u200e--select-release-id, \u200e--select-release-latest\n"
        "                         ו-\u200e--select-release-current.\n"
        "\n"
        "    --select-release-id <release id>\n"
        "                         בוחרת את מהדורת המוצר בעלת המזהה הנתון.\n"
        "\n"
        "    --select-release-latest\n"
        "                         בוחרת את המהדורה הזמינה העדכנית ביותר של המוצר.\n"
        "\n"
        "    --select-release-current\n"
        "                         בוחרת את המהדורה המותקנת של המוצר.\n"
        "\n"
        "    --tier <tiers>       מציגה רק את המהדורות של הרמות הנתונות. הפרד בין\n"
        "                         כמה רמות באמצעות פסיקים, לדוגמה: stable,testing.\n"
        "                         כברירת מחדל מוצגות רק הגירסאות העדכניות ביותר של\n"
        "                         הרמות stable,release,current והגירסה המותקנת.\n"
        "\n"
        "    --all-versions       מציגה את כל גירסאות המוצרים, ללא קשר לרמה שלהן.\n"
        "\n";
    // --install-component takes one component and is repeated for more, unlike the COMPONENTS
    // arguments of the command interface, which accept several values at once. An installation
    // type is a predefined set of components, the same idea that the command help calls a preset.
    messages["usage_install"] =
        " אפשרויות התקנה של מוצר ורכיבים:\n"
        "\n"
        "    --installation-type <type name>\n"
        "                         מתקינה את המהדורה שנבחרה עם סוג ההתקנה הנתון\n"
        "                         (קבוצה מוגדרת מראש של רכיבים). השתמש באפשרות\n"
        "                         \u200e--show-installation-types כדי להציג את הסוגים.\n"
        "\n"
        "    --install-component <component id>\n"
        "                         מתקינה את הרכיב הנתון. חזור על האפשרות כדי להתקין\n"
        "                         כמה רכיבים.\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                         מגדירה הגדרת רכיב של המוצר שנבחר לערך הנתון.\n"
        "\n";
    // The two options differ in scope: the first takes one named component and can be repeated,
    // the second removes the selected product together with its components.
    messages["usage_remove"] =
        " אפשרויות הסרה של מוצר ורכיבים:\n"
        "\n"
        "    --remove-component <component id>\n"
        "                         מסירה את הרכיב הנתון. חזור על האפשרות כדי להסיר\n"
        "                         כמה רכיבים.\n"
        "\n"
        "    --remove-everything  מסירה את המוצר שנבחר עם כל הרכיבים שלו.\n"
        "\n";
    // One option covers two outcomes: without a newer release selected it updates the installed
    // components, and with one it moves them to that release. The wording keeps "update" and
    // "upgrade" apart, as the command names do.
    messages["usage_upgrade"] =
        " אפשרויות לעדכון ולשדרוג של מוצר:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         מעדכנת את הרכיבים המותקנים של המוצר שנבחר, או\n"
        "                         משדרגת אותם למהדורה שנבחרה.\n"
        "\n";
    // What is skipped are the checks run before the installation; the text promises nothing about
    // checks made afterwards.
    messages["usage_no_warn"] =
        " אפשרויות להשתקת אזהרות:\n"
        "\n"
        "    --skip-components-check\n"
        "                         אינה מפעילה את בדיקות הרכיבים והמוצר לפני ההתקנה.\n"
        "\n";
    // [I], [U] and [R] mark packages to be installed, upgraded and removed, and have to match the
    // letters printed in the package list; usage_opt_dry_run repeats them. The right-to-left mark
    // after "[I]," separates two Latin items, which would otherwise merge into one left-to-right
    // run and show in the wrong order within the Hebrew sentence. --show-options adds detail to
    // the two component listings and has no use by itself.
    messages["usage_list"] =
        " אפשרויות להצגת הישויות הזמינות במקור ההתקנה:\n"
        "\n"
        "    --show-releases      מציגה את המהדורות האחרונות של המוצרים הזמינים\n"
        "                         להתקנה.\n"
        "\n"
        "    --show-all-releases  מציגה את כל המוצרים והמהדורות שלהם במקור ההתקנה.\n"
        "\n"
        "    --show-os-list       מציגה את מערכות ההפעלה שהמהדורה שנבחרה תומכת בהן.\n"
        "\n"
        "    --show-installation-types\n"
        "                         מציגה את סוגי ההתקנה של המהדורה שנבחרה.\n"
        "\n"
        "    --show-components    מציגה את הרכיבים של המהדורה שנבחרה ואת המצב שלהם.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         מציגה את הרכיבים המותקנים שניתן לעדכן או לשדרג.\n"
        "\n"
        "    --show-options       מציגה גם את ההגדרות של כל רכיב. השתמש בה רק עם\n"
        "                         \u200e--show-components או \u200e--show-upgradable-components.\n"
        "\n"
        "    --show-packages      אינה מתקינה דבר: מציגה את החבילות שיותקנו, ישודרגו\n"
        "                         או יוסרו, מסומנות ב-[I],\u200f [U] ו-[R] בהתאמה.\n"
        "\n";
    // "BUSY:" and "query_busy" are literal output that scripts look for, so they stay
    // untranslated. In XML mode the exit code is zero even after a failure, and a caller has to
    // read the XML to learn the result; --query-status likewise exits with 0 whether or not
    // another run holds the lock. --no-daemon matters together with --enable-xml-output, where an
    // installation otherwise moves to the background. usage_opt_xml and usage_opt_no_daemon
    // describe the same behaviour and should be kept in step.
    messages["usage_automation"] =
        " אפשרויות לשילוב עם תוכנות אחרות ולאוטומציה של עדכונים:\n"
        "\n"
        "    --enable-xml-output  מדפיסה תוצאות ושגיאות בתבנית XML. במצב זה קוד\n"
        "                         היציאה הוא תמיד אפס: השגיאות מדווחות בפלט ה-XML.\n"
        "\n"
        "    --query-status       מציינת אם Vexon Installer פועל: כל עוד הפעלה אחרת מחזיקה\n"
        "                         בנעילה, התשובה היא \"BUSY:\" (עם\n"
        "                         \u200e--enable-xml-output, המצב \"query_busy\"), ואחרת -\n"
        "                         כיצד הסתיימה ההפעלה האחרונה. קוד היציאה הוא 0 בכל מקרה.\n"
        "\n"
        "    --check-updates      בודקת אם קיימים עדכונים למוצרים המותקנים.\n"
        "\n"
        "    --no-daemon          עם \u200e--enable-xml-output, משאירה את ההתקנה בחזית\n"
        "                         במקום להפעיל אותה ברקע.\n"
        "\n";
    // The --service-mode text carries a warning that must survive any rewording: the printed link
    // opens the wizard without the root password and works a single time, so it must not be passed
    // on before it is used. The --ssl-cert file has to contain both the certificate and its
    // private key.
    messages["usage_web"] =
        " אפשרויות ממשק האינטרנט:\n"
        "\n"
        "    --web-interface      מפעילה את אשף ההתקנה מבוסס האינטרנט.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         הקובץ עם אישור ה-SSL והמפתח הפרטי שלו, המאבטחים\n"
        "                         את החיבורים לאשף מבוסס האינטרנט.\n"
        "\n"
        "    --without-ssl        מגישה את האשף מבוסס האינטרנט ב-HTTP רגיל, ללא\n"
        "                         הצפנה. סיסמאות שנשלחות אליו עלולות להיות מיורטות.\n"
        "\n"
        "    --service-mode       מפעילה את האשף מבוסס האינטרנט ברקע ומדפיסה את הקישור\n"
        "                         שפותח אותו בלי הסיסמה של root. הקישור פועל פעם אחת\n"
        "                         בלבד: אל תשתפו אותו לפני שהשתמשתם בו.\n"
        "\n";
    // Each option replaces one detected property of the platform and leaves the others as
    // detected. 'dedicated' and 'vb' are the literal values for the environment and are named
    // again in usage_opt_override_env.
    messages["usage_override"] =
        " אפשרויות לעקיפת סביבת מערכת ההפעלה שזוהתה:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         משתמשת בשם מערכת ההפעלה הנתון במקום בשם שזוהה.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         משתמשת בספק מערכת ההפעלה הנתון במקום בספק שזוהה.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         משתמשת בגירסת מערכת ההפעלה הנתונה במקום בגירסה\n"
        "                         שזוהתה.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         משתמשת בארכיטקטורה הנתונה במקום בארכיטקטורה\n"
        "                         שזוהתה.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         משתמשת בסביבה הנתונה במקום בסביבה שזוהתה:\n"
        "                         'dedicated' או 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " אפשרויות ממשק המשתמש האינטראקטיבי במסוף:\n"
        "\n"
        "    --no-clear           אינה מנקה את המסך בין הדפים של אשף המסוף.\n"
        "\n";
    // Both options set a lasting choice: the text says that it applies to later operations as
    // well, not just to the current run.
    messages["usage_feedback"] =
        " אפשרויות לשליטה במשוב:\n"
        "\n"
        "    --enable-feedback    מאפשרת ל-Vexon Installer לשלוח דוחות על בעיות\n"
        "                         בהתקנה ובעדכון. הבחירה חלה על כל הפעולות הבאות.\n"
        "\n"
        "    --disable-feedback   מונעת מ-Vexon Installer לשלוח דוחות על בעיות.\n"
        "                         הבחירה חלה על כל הפעולות הבאות.\n"
        "\n";
    // --truncate-log and --separate-log are two ways to keep runs apart: the first empties the one
    // log file at each start, the second writes a new file for each run. The quotation mark inside
    // the Hebrew abbreviation for e-mail is escaped because it would end the string literal.
    messages["usage_logging"] =
        " אפשרויות לשליטה ברישום:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         שולחת את יומן הרישום לכתובת הדוא\"ל הנתונה כאשר\n"
        "                         Vexon Installer מסיים.\n"
        "\n"
        "    --truncate-log       מנקה את קובץ יומן הרישום בכל הפעלה של\n"
        "                         Vexon Installer.\n"
        "\n"
        "    --separate-log       כותבת קובץ יומן רישום חדש בכל הפעלה של\n"
        "                         Vexon Installer.\n"
        "\n"
        "    --debug              כותבת מידע מפורט לניפוי באגים ביומן הרישום.\n"
        "\n";
    // Two help pages exist, and this section tells them apart: --usage and --help show the command
    // interface, --help-options shows the page this section belongs to. The first description uses
    // a plural verb because it covers two options.
    messages["usage_help"] =
        " אפשרויות לקבלת מידע על Vexon Installer\u200f:\n"
        "\n"
        "    --version            מציגה את הגירסה של Vexon Installer.\n"
        "\n"
        "    --usage, --help      מציגות את הפקודות של הממשק מבוסס הפקודות.\n"
        "\n"
        "    --help-options       מציגה דף עזרה זה.\n"
        "\n";
    // These options are outdated but are not all ignored: --install-everything still installs
    // every component of the selected release, and its entry names --installation-type as the
    // replacement. Options without effect that are described as ignored by the system are grouped
    // in the next section.
    messages["usage_obsolete"] =
        " אפשרויות מיושנות:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         מתקבלת לצורך תאימות, ואין לה השפעה.\n"
        "\n"
        "    --install-everything\n"
        "                         מתקינה את כל הרכיבים של המהדורה שנבחרה. השתמש\n"
        "                         במקומה ב-\u200e--installation-type.\n"
        "\n";
    // Entries here describe in the past tense what an option used to do, then state that it is
    // accepted and ignored, so old scripts that pass it keep running. An option moved into this
    // section needs both changes of wording. The --source-type entry also gives the reason: the
    // type now follows from the value of --source.
    messages["usage_deprecated"] =
        " אפשרויות שהוצאו משימוש והמערכת מתעלמת מהן:\n"
        "\n"
        "    --source-type        הגדירה את סוג מקור ההתקנה. מתקבלת, והמערכת\n"
        "                         מתעלמת ממנה: הסוג נקבע לפי \u200e--source.\n"
        "\n"
        "    --no-space-check     דילגה על בדיקת שטח הדיסק הפנוי. מתקבלת, והמערכת\n"
        "                         מתעלמת ממנה.\n"
        "\n"
        "    --add-source         הוסיפה מקור חבילות נוסף. מתקבלת, והמערכת מתעלמת\n"
        "                         ממנה.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         הציגה את הסוגים של מקורות חבילות נוספים. מתקבלת,\n"
        "                         והמערכת מתעלמת ממנה.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         הציגה את מקורות החבילות הנוספים. מתקבלת, והמערכת\n"
        "                         מתעלמת ממנה.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         אפשרה התקנה של חבילות ליבה. מתקבלת, והמערכת\n"
        "                         מתעלמת ממנה.\n"
        "\n"
        "    --install-system-only\n"
        "                         התקינה רק את החבילות של מערכת ההפעלה. מתקבלת,\n"
        "                         והמערכת מתעלמת ממנה.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         מנעה שדרוגים למהדורות ראשיות חדשות. מתקבלת,\n"
        "                         והמערכת מתעלמת ממנה.\n"
        "\n"
        "    --reinstall-patch    התקינה שוב את התיקון האחרון. מתקבלת, והמערכת\n"
        "                         מתעלמת ממנה.\n"
        "\n"
        "    --repatch            התקינה שוב את התיקון האחרון. מתקבלת, והמערכת\n"
        "                         מתעלמת ממנה.\n"
        "\n"
        "    --mirror-os          שיקפה את המהדורות עבור מערכת הפעלה. מתקבלת,\n"
        "                         והמערכת מתעלמת ממנה.\n"
        "\n";
    // Closes the option help by pointing to the command interface; usage_commands points back to
    // --help-options, so the two pages lead to each other. Unlike the sections before it, it ends
    // in a single newline with no empty line after it.
    messages["usage_end"] = "ראה 'installer help' לקבלת מידע על הממשק מבוסס הפקודות.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "שימוש: installer COMMAND [OPTIONS]\n"
        "\n"
        "התקנה, עדכון או שדרוג של Vexon.\n"
        "אם לא צוינה פקודה, Vexon Installer יופעל במצב אינטראקטיבי.\n"
        "\n"
        "פקודות:\n"
        "    list      הצגת המוצרים, המהדורות, הרכיבים או ההגדרות הקבועות מראש הזמינים\n"
        "    list-all  הצגת כל המוצרים והמהדורות\n"
        "    install   התקנת מוצר\n"
        "    update    עדכון מוצר מותקן\n"
        "    add       הוספת רכיבים למוצר מותקן\n"
        "    remove    הסרת רכיבים ממוצר מותקן\n"
        "    upgrade   שדרוג מוצר מותקן\n"
        "    stop      עצירת Vexon Installer שכבר פועל\n"
        "    version   הצגת מידע על הגירסה של Vexon Installer\n"
        "    help      הצגת עזרה עבור פקודה מסוימת או רשימת כל הפקודות\n"
        "\n"
        "ראה 'installer help COMMAND' לקבלת מידע נוסף על פקודה מסוימת.\n"
        "ראה 'installer --help-options' לממשק המורחב מבוסס האפשרויות.\n";

    // Command help
    messages["usage_cmd_prefix"] = "שימוש: installer ";
    // One-sentence summaries for the help of single commands. They end without a newline, unlike
    // the example blocks, so the code that prints them has to add the line break.
    messages["usage_cmd_version"] = "הצגת מידע על הגירסה של Vexon Installer.";
    messages["usage_cmd_help"] = "הצגת עזרה עבור פקודה נתונה או רשימת כל הפקודות.";
    messages["usage_cmd_list_all"] = "הצגת כל המוצרים והמהדורות הזמינים ממקור ההתקנה.";
    // The two literals are joined by the compiler with nothing between them, so the space before
    // the closing quote of the first one is what separates the words. The same holds wherever a
    // sentence is split across source lines in this way.
    messages["usage_cmd_list"] =
        "הצגת הישויות הזמינות עבור מערכת ההפעלה המותקנת כעת: מוצרים, מהדורות, רכיבים או "
        "הגדרות קבועות מראש.";
    // The numbers have fixed meanings, spelled out in usage_selector: %1% is a product id, %2% a
    // version and %3% a release id. Being numbered, one value can appear several times and in any
    // order. With the values prod, 1.2 and PROD_1_2, two of the examples become "list prod 1.2
    // --components" and "list PROD_1_2 --presets". The examples start at the command word and
    // leave out the program name.
    messages["usage_cmd_list_tail"] =
        "דוגמאות:\n"
        "  הצגת המוצרים הזמינים:\n"
        "    list\n"
        "  הצגת מהדורות Vexon האחרונות הזמינות עם רמות ברירת המחדל:\n"
        "    list %1%\n"
        "  הצגת כל מהדורות Vexon הזמינות:\n"
        "    list %1% all\n"
        "  הצגת מהדורת התצוגה המקדימה האחרונה הזמינה של Vexon (עם הרמה 'testing')\u200f:\n"
        "    list %1% testing\n"
        "  הצגת הרכיבים ב-Vexon %2% (נבחר לפי מזהה מוצר וגירסה)\u200f:\n"
        "    list %1% %2% --components\n"
        "  הצגת ההגדרות הקבועות מראש להתקנה ב-Vexon %2% (נבחר לפי מזהה מהדורה)\u200f:\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "התקנת מוצר עם קבוצה מסוימת של רכיבים.";
    // The examples run from defaults to full control: a bare "install" takes the recommended set
    // of the latest generally available release, and the last one takes the preset Full minus two
    // components. Full, java and horde are argument values, so they must not be translated. The
    // last example also shows that --without accepts several values separated by spaces.
    messages["usage_cmd_install_tail"] =
        "דוגמאות:\n"
        "  התקנת קבוצת הרכיבים המומלצת של המהדורה האחרונה הזמינה לכלל המשתמשים\n"
        "  של Vexon\u200f:\n"
        "    install\n"
        "  התקנת מהדורת התצוגה המקדימה האחרונה הזמינה של Vexon\u200f:\n"
        "    install testing\n"
        "  התקנת Vexon %2% (נבחר לפי גירסה)\u200f:\n"
        "    install %1% %2%\n"
        "  התקנת הקבוצה המלאה של רכיבי Vexon ללא תמיכה ב-Java וללא דואר האינטרנט Horde\n"
        "  (המהדורה נבחרת לפי מזהה)\u200f:\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "שדרוג מוצר מותקן.";
    // Shows three ways to name the target of an upgrade: product id with version, release id
    // alone, or product id with a tier. The release id form needs no product id because it
    // identifies both.
    messages["usage_cmd_upgrade_tail"] =
        "דוגמאות:\n"
        "  שדרוג ל-Vexon %2% (נבחר לפי מזהה מוצר וגירסה)\u200f:\n"
        "    upgrade %1% %2%\n"
        "  שדרוג ל-Vexon %2% (נבחר לפי מזהה מהדורה)\u200f:\n"
        "    upgrade %3%\n"
        "  שדרוג למהדורה היציבה האחרונה הזמינה של Vexon\u200f:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "עדכון מוצר מותקן.";
    // A bare "update" covers every installed product, and adding %1% narrows it to one.
    // --panel-only is described as relevant just for the product %1%, and "if possible" is
    // deliberate wording: other services may still be updated when that cannot be avoided.
    messages["usage_cmd_update_tail"] =
        "דוגמאות:\n"
        "  התקנת העדכונים האחרונים הזמינים עבור כל המוצרים המותקנים:\n"
        "    update\n"
        "  עדכון התקנת Vexon\u200f:\n"
        "    update %1%\n"
        "  התקנת עדכוני Vexon בלבד, ללא עדכון שירותים אחרים המנוהלים על ידי Vexon\n"
        "  אם אפשר (רלוונטי רק למוצר '%1%')\u200f:\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "הוספת רכיבים למוצר מותקן.";
    messages["usage_cmd_remove"] = "הסרת רכיבים ממוצר מותקן.";
    // Shared by add and remove. PRODUCT may be left out when exactly one product is installed,
    // since there is then no choice to make.
    messages["usage_cmd_add_remove_tail"] = "יש לציין את PRODUCT, אלא אם מותקן מוצר אחד בלבד.\n";
    messages["usage_cmd_stop"] = "עצירת Vexon Installer שכבר פועל.";
    // Defines the SELECTOR word used in the command help and fixes what each numbered placeholder
    // stands for. The 'for example' parts line up after 20 characters, counting the Hebrew letters
    // and spaces, so a reworded name needs its padding adjusted. 'all' switches off the filtering
    // by tier instead of naming a tier.
    messages["usage_selector"] =
        "כל SELECTOR הוא אחד מהבאים:\n"
        "  מזהה מוצר,        לדוגמה '%1%'\n"
        "  רמת מהדורה,       לדוגמה 'stable', או 'all' ללא סינון לפי רמה\n"
        "  גירסת מהדורה,     לדוגמה '%2%'\n"
        "  מזהה מהדורה,      לדוגמה '%3%'\n"
        "\n"
        "השתמש בפקודה 'list' כדי לבדוק אילו בוררים חוקיים.\n";
    // The three forms are equivalent: each passes the same two components, by repeating the
    // option, by separating the values with spaces or with commas. COMPONENTS is the argument name
    // as the help prints it and has to stay as it is.
    messages["usage_components"] =
        "אפשרויות שמקבלות COMPONENTS מקבלות כמה ערכים.\n"
        "כל הדוגמאות הבאות חוקיות:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // PRODUCT is narrower than SELECTOR: it accepts a product id and not a tier, version or
    // release id.
    messages["usage_product"] =
        "PRODUCT הוא בורר מזהה מוצר, לדוגמה '%1%'.\n"
        "השתמש בפקודה 'list' כדי לבדוק אילו מזהי מוצרים חוקיים.\n";
    // The marks stand inside the quotes, before the dashes, so that '--verbose' and '-v' are shown
    // with their dashes in front within the right-to-left sentence.
    messages["usage_verbose"] =
        "כדי לראות את הרשימה המלאה של האפשרויות הזמינות, הוסף '\u200e--verbose' או '\u200e-v' "
        "לשורת הפקודה.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "אפשרויות הפקודה";
    // Group titles of the command interface carry no colon, indent or newline, unlike the section
    // titles of the option pages, which contain all three. Whatever prints them has to supply that
    // layout.
    messages["usage_hdr_general_opts"] = "אפשרויות כלליות";
    messages["usage_hdr_download_opts"] = "אפשרויות הורדה";
    messages["usage_hdr_proxy_opts"] = "אפשרויות proxy";
    messages["usage_hdr_skip_opts"] = "אפשרויות להשבתת היבטי התנהגות";
    messages["usage_hdr_env_opts"] = "אפשרויות לעקיפת סביבת מערכת ההפעלה שזוהתה";
    // The option texts of the command interface are phrases without a closing full stop or
    // newline, and without the option name. They hold no column padding either, so the layout is
    // left to the code that prints them.
    messages["usage_opt_source"] =
        "מקור ההתקנה: כתובת URL של מראה או נתיב מוחלט לספרייה המכילה את קובץ products.inf3 "
        "ברמה העליונה";
    messages["usage_opt_target"] = "ספרייה לאחסון קבצים זמניים שהורדו";
    // Counts repeated attempts after a failure, not the total number of attempts; the option page
    // describes --download-retry-count in the same way.
    messages["usage_opt_tries"] = "המספר המרבי של ניסיונות חוזרים בפעולות הורדה";
    messages["usage_opt_ext"] = "כתובת ה-URL של נקודת הקצה של קטלוג ההרחבות של Vexon";
    messages["usage_opt_proxy_host"] = "שם התחום או כתובת ה-IP של שרת ה-proxy מסוג HTTP(S)";
    messages["usage_opt_proxy_port"] = "מספר היציאה של שרת ה-proxy";
    messages["usage_opt_proxy_user"] = "שם המשתמש בשרת ה-proxy";
    messages["usage_opt_proxy_pass"] = "סיסמת המשתמש בשרת ה-proxy";
    // Refers to scripts that check the environment and the state of the product, which is a
    // different matter from the next option, about the signatures of packages.
    messages["usage_opt_skip_examine"] = "אל תפעיל קובצי Script לאימות הסביבה ומצב המוצר";
    messages["usage_opt_skip_gpg"] = "אל תאמת חתימות GPG של חבילות";
    messages["usage_opt_skip_cleanup"] = "אל תנקה את מאגרי החבילות ביציאה";
    // Covers both directions: the installer is kept from replacing itself with a newer version and
    // also with an older one.
    messages["usage_opt_no_self_upgrade"] = "אל תאפשר ל-Vexon Installer לשדרג או לשנמך את עצמו";
    messages["usage_opt_help"] = "הצג הודעת עזרה זו";
    // Because the exit code is zero in this mode whatever happens, this sentence is the reader's
    // notice that errors have to be looked for in the XML itself.
    messages["usage_opt_xml"] =
        "עצב את הפלט כ-XML. במצב זה קוד היציאה הוא תמיד אפס וכל השגיאות מדווחות כחלק מה-XML";
    // Explains an order of events that callers depend on: with --xml a change first issues a
    // document saying that it has started, then goes on in the background, so that document is not
    // the result. The result comes from polling with the quoted --query-status command, or from
    // this option, which keeps the change in the foreground until it can report.
    messages["usage_opt_no_daemon"] =
        "עם --xml, השינוי רץ בחזית ומדווח על תוצאתו. בלעדיה, שינוי עם --xml רץ ברקע לאחר שהמסמך שלו מודיע שהוא התחיל; ניתן לעקוב אחריו באמצעות 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "הגדל למרב את רמת הפירוט של קובץ יומן הרישום";
    // The counterpart of the next option: this one empties a single log file at each start, the
    // next one leaves earlier logs alone by using a new file.
    messages["usage_opt_truncate_log"] = "נקה את קובץ יומן הרישום בכל הפעלה של Vexon Installer";
    messages["usage_opt_separate_log"] = "השתמש בקובץ יומן רישום חדש בכל הפעלה של Vexon Installer";
    messages["usage_opt_email"] = "כתובת דוא\"ל שאליה יישלח דוח לאחר ש-Vexon Installer מסיים";
    messages["usage_opt_verbose"] = "הפוך את הודעת העזרה למפורטת יותר";
    // Replaces the help text with a list meant for programs to read, so it is described as an
    // alternative output and not as an addition to the help.
    messages["usage_opt_completion"] =
        "הפק רשימת אפשרויות קריאה למכונה במקום הודעת עזרה עבור פקודה";
    messages["usage_opt_override_os_name"] = "עקוף את שם מערכת ההפעלה שזוהה";
    messages["usage_opt_override_os_vendor"] = "עקוף את ספק מערכת ההפעלה שזוהה";
    messages["usage_opt_override_os_version"] = "עקוף את גירסת מערכת ההפעלה שזוהתה";
    messages["usage_opt_override_os_arch"] = "עקוף את הארכיטקטורה של מערכת ההפעלה שזוהתה";
    // The right-to-left mark after the comma keeps the two quoted Latin values apart, so that they
    // are read in the order of the Hebrew sentence.
    messages["usage_opt_override_env"] =
        "עקוף את הסביבה שזוהתה (ערכים אפשריים: 'dedicated',\u200f 'vb')";
    messages["usage_opt_list_presets"] = "הצג את שמות ההגדרות הקבועות מראש הזמינות להתקנה";
    messages["usage_opt_list_components"] = "הצג את הרכיבים הזמינים ואת מצב ההתקנה שלהם";
    messages["usage_opt_list_options"] = "הצג את הגדרות ההתקנה הזמינות עבור כל רכיב";
    // Repeats the [I], [U] and [R] letters of --show-packages; a change to the letters has to be
    // made in both texts. Nothing is changed on the system while this listing is made.
    messages["usage_opt_dry_run"] =
        "אל תבצע את הפעולה בפועל. במקום זאת, הצג את החבילות שיותקנו, יעודכנו או יוסרו, מסומנות "
        "ב-[I],\u200f [U] ו-[R] בהתאמה";
    // Sends the reader to 'list' with --presets because the preset names are not listed here. The
    // next two options adjust the chosen preset by adding or removing components, while
    // usage_opt_install_components names components directly.
    messages["usage_opt_install_preset"] =
        "התקן קבוצה מוגדרת מראש של רכיבים. השתמש בפקודה 'list' עם האפשרות '\u200e--presets' כדי "
        "לבדוק את ההגדרות הקבועות מראש הזמינות";
    messages["usage_opt_install_with"] = "הוסף רכיבים להגדרה הקבועה מראש שנבחרה";
    messages["usage_opt_install_without"] = "הסר רכיבים מההגדרה הקבועה מראש שנבחרה";
    messages["usage_opt_install_components"] = "התקן את הרכיבים שצוינו";
    messages["usage_opt_install_options"] =
        "שנה הגדרות של רכיבי מוצר. השתמש בפקודה 'list' עם האפשרות '\u200e--options' כדי לבדוק "
        "את ההגדרות הזמינות";
    // "If possible" limits the promise: third-party services are left alone where that can be
    // done.
    messages["usage_opt_update_panel_only"] =
        "עדכן רק את חבילות Vexon, ללא עדכון שירותי צד שלישי אם אפשר";
    messages["usage_opt_addremove_components"] = "הוסף או הסר את הרכיבים שצוינו";
    // Contrasts with an ordinary stop, which waits for the package stage and the actions after it
    // (see stop_held). This option ends the run as soon as possible even in the middle of a
    // change, so the warning about an inconsistent system belongs to the text and should not be
    // dropped.
    messages["usage_opt_stop_terminate"] =
        "סיים את Vexon Installer הפועל בהקדם האפשרי, גם אם כבר מתבצעת התקנה, עדכון או שדרוג "
        "(אזהרה: פעולה זו עלולה להשאיר את המערכת במצב לא עקבי)";

    // Downloads and progress
    messages["download_file"] = "מוריד את הקובץ ";
    // The first %s is the part done and the second the total, as in "(12 of 340)". The
    // right-to-left mark keeps the closing bracket on the Hebrew side after a number or a Latin
    // unit, and the final space separates the text from what follows on the line.
    messages["download_total_progress"] = "(%s מתוך %s)\u200f ";
    // Starts with a space so that it can be added behind other text on the same line. The order is
    // current retry, then the maximum.
    messages["download_retry_progress"] = " (ניסיון חוזר %s מתוך %s)";
    // The first %s is a complete statement of what went wrong, without its own full stop, since
    // the text adds one; the second is the waiting time in seconds.
    messages["download_retry"] = "%s. ניסיון חוזר בעוד %s שניות...";

    // Examinations and package checks
    messages["examine_unpassed"] = "אימות הרכיבים והמוצר זיהה לפחות בעיה חשובה אחת:";
    messages["examine_post_results"] = "תוצאות הבדיקה של הרכיבים והמוצר:";
    // States the risk, possible damage to data, and asks nothing itself despite its key; a
    // question has to come from elsewhere, such as question_continue. The line breaks are part of
    // the text.
    messages["examine_skip_yesno"] =
        "המשך ההתקנה או השדרוג ללא פתרון הבעיות\n"
        "שנמצאו עלול להשחית את הנתונים שלך.\n";
    // Ends in a space after the dots, which leaves room for a result on the same line; the next
    // entry does the same.
    messages["check_system_packages"] = "בודק אם יש חבילות מותקנות... ";
    messages["read_system_packages"] = "מאחזר מידע על החבילות המותקנות... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer אינו פועל.";
    // Speaks of the update lock held by another process, while status_busy speaks of another
    // running instance of the installer. status_locked_holder goes further and names the process.
    messages["status_locked_by_another"] = "פעולת העדכון ננעלה על ידי תהליך עדכון אחר.";
    messages["status_daemon_launched"] = "ה-daemon של Vexon Installer הופעל.";
    messages["status_busy"] = "מופע אחר של Vexon Installer כבר פועל.";
    // Names a fixed command for finishing the interrupted installation. The next entry says the
    // same with the command filled in, for cases where a different one is needed.
    messages["status_installation_cut"] =
        "ההתקנה האחרונה לא הסתיימה. הפעל את 'deckwright update' כדי להשלים אותה.";
    messages["status_installation_cut_by"] =
        "ההתקנה האחרונה לא הסתיימה. הפעל את '%s' כדי להשלים אותה.";
    // The %s is the interrupted earlier job. The message tells the operator that the present run
    // does two things: it completes that job and carries out its own change.
    messages["cut_job_finished_too"] =
        "ריצה קודמת נקטעה לפני שהסתיימה ('%s'): ריצה זו משלימה את המשימה הזו יחד עם השינוי שלה.";
    // Three values in this order: the interrupted job, the release that this source does not
    // offer, and a command that finishes the job as far as this source allows. Since %s is matched
    // by position, a rewording must not let the release come before the job. The operator gets two
    // ways out: another source given with --source, or the partial completion.
    messages["cut_job_unfinishable"] =
        "ההתקנה האחרונה לא הסתיימה, ואת המשימה שלה ('%s') אי אפשר להשלים ממקור זה, שאינו מציע את %s. ציינו באמצעות --source מקור שמציע אותה. הריצו '%s' כדי להשלים אותה ככל שמקור זה מאפשר.";
    // The same situation without the offer of a partial completion, so it takes two values, not
    // three. Choosing the wrong one of the pair would leave a value unused or a placeholder
    // unfilled.
    messages["cut_job_unfinishable_elsewhere"] =
        "ההתקנה האחרונה לא הסתיימה, ואת המשימה שלה ('%s') אי אפשר להשלים ממקור זה, שאינו מציע את %s. ציינו באמצעות --source מקור שמציע אותה.";
    // The first %s identifies the job record and the second gives the reason it cannot be read.
    // The third follows the final full stop with no space, so text put there has to begin with its
    // own separator. The message also states a rule: until the job is finished, a command that
    // does not name the version and components is refused.
    messages["cut_record_unreadable"] =
        "ההתקנה האחרונה לא הסתיימה, ואת רישום המשימה שלה (%s) אי אפשר לקרוא: %s. השלימו את המשימה בפקודה שהתחילה אותה, בציון הגרסה והרכיבים (install, upgrade, add או remove); עד אז פקודה שאינה מציינת אותם נדחית.%s";
    // The first %s lists packages left unfinished and the second the installed versions. The
    // information comes from the package database, so it can help to identify a job whose own
    // record is unreadable.
    messages["cut_record_found"] =
        "מסד החבילות מראה חבילות שלא הושלמו: %s; גרסאות מותקנות: %s.";
    // Worded as a condition, "if that was the job", because the command is a likely match and not
    // a known one. The condition should be kept in any rewording.
    messages["cut_record_likely"] =
        "הריצו '%s' כדי להשלים אותה אם זו הייתה המשימה.";
    // Announces a delay, not a refusal: the stop waits until both the package stage and the
    // actions after the installation are done. It has no closing full stop, unlike the next entry,
    // which reports the same delay in the past tense.
    messages["stop_held"] =
        "התבקשה עצירה: שלב החבילות והפעולות שלאחר ההתקנה יסתיימו תחילה";
    messages["stop_was_held"] =
        "התבקשה עצירה במהלך שלב החבילות והיא נדחתה עד לסיום הפעולות שלאחר ההתקנה.";
    // Tells the operator that a stopped run can still have changed the system: here the stop took
    // effect after the changes had been applied, so nothing was undone.
    messages["stop_after_changes"] =
        "השינויים הוחלו; העצירה נכנסה לתוקף לאחריהם.";
    // This and the entries after it grade the state left by a failure: some packages missing,
    // services to be checked, software possibly not working, nothing changed, or just the
    // bootstrapper installed. They describe the state and leave the advice to the error_rep and
    // error_supp entries.
    messages["error_sys_stable"] = "לא כל החבילות הותקנו.";
    messages["error_sys_unsure"] =
        "אזהרה! לא כל החבילות הותקנו.\n"
        "בדוק אם שירותי המערכת שלך פועלים.";
    messages["error_sys_broken"] = "שים לב! ייתכן שהתוכנה שלך אינה פועלת.";
    messages["error_sys_unchanged"] = "אף חבילה לא שונתה.";
    // Separates an almost untouched system from error_sys_unchanged: one component has been
    // installed, named in the brackets, and no other package was altered.
    messages["error_sys_only_bootstrapper"] =
        "הותקן רק רכיב האתחול (%s); אף חבילה אחרת לא שונתה.";
    messages["error_rep_none"] = "";
    // Suggests a plain retry later, whereas the error_supp texts ask the operator to solve a
    // problem first or to look for a solution.
    messages["error_rep_again"] = "נסה להתקין את החבילות שוב מאוחר יותר.";
    messages["error_supp_none"] = "פתור בעיה זו ונסה להתקין את החבילות שוב.";
    // Combines the sentence of error_supp_none with that of error_supp_need, so a change to either
    // wording, or to the address, has to be repeated here. The left-to-right mark after the
    // address keeps its final slash attached to it.
    messages["error_supp_maybe"] =
        "פתור בעיה זו ונסה להתקין את החבילות שוב.\n"
        "בקר בכתובת https://support.example.com/vexon/\u200e כדי לחפש פתרון.";
    messages["error_supp_need"] =
        "בקר בכתובת https://support.example.com/vexon/\u200e כדי לחפש פתרון.";

    // Console wizard
    messages["wizard_current_settings"] = "הגדרות נוכחיות:";
    // Y and N are the answers to type, while the quoted Hebrew words explain them; translating the
    // letters would tell the operator to type something the program does not read.
    messages["yesno_retry"] = "הקלד Y עבור 'כן' ו-N עבור 'לא'";
    messages["message_press_enter"] = "(הקש Enter כדי להמשיך)";
    // Holds when two conditions are met together: the products are at the latest version and the
    // selected components are all installed. It announces that the installation ends here.
    messages["components_allready_installed"] =
        "הגירסה האחרונה של המוצרים וכל הרכיבים שנבחרו כבר מותקנים. ההתקנה לא תימשך.";
    // Four values: the product name, the newer version, and then the two arguments of the
    // suggested command, a product and a release. The text exists because 'update' stays within
    // the installed version, so an operator who wants the newer one has to run 'upgrade' instead.
    // A sentence reordered in translation must keep these values in the same sequence.
    messages["update_newer_release_offered"] =
        "גרסה חדשה יותר של המוצר '%s' זמינה: %s. הפקודה 'update' נשארת בתוך הגרסה המותקנת; כדי "
        "לשדרג, הפעל את הפקודה 'upgrade': upgrade %s %s";
    messages["wizard_legend_header"] = "פעולות זמינות:";
    // In each legend entry the bracketed letter is the key to type and the rest is its meaning. A
    // letter belongs to its page, not to one action: S stands for advanced settings here and for
    // the package list further down, and F and R also have several texts. Changing a letter in the
    // text alone would make the legend disagree with the program.
    messages["wizard_legend_f_forward"] = "(F) קדימה";
    messages["wizard_legend_b_back"] = "(B) אחורה";
    // Q is described as cancelling the installation, not as closing the current page, which is
    // what the operator has to know before pressing it.
    messages["wizard_legend_q_quit"] = "(Q) בטל התקנה";
    messages["wizard_legend_s_advanced_settings"] = "(S) הצג הגדרות מתקדמות";
    messages["wizard_legend_a_select_all"] = "(A) בחר הכול";
    messages["wizard_legend_d_deselect_all"] = "(D) בטל את בחירת הכול";
    // These four entries give the choices for component parameters: go through every component,
    // skip the questions, fill in just what is undefined, or redefine everything. F appears with
    // two meanings, so the text shown has to match what F does on that page.
    messages["wizard_legend_f_forward_specify_params"] = "(F) המשך וציין פרמטרים עבור כל הרכיבים";
    messages["wizard_legend_f_forward_skip_params"] = "(F) המשך ודלג על ציון הפרמטרים";
    messages["wizard_legend_u_specify_undefined_params"] = "(U) המשך וציין רק פרמטרים שלא הוגדרו";
    messages["wizard_legend_r_redefine_params_all"] = "(R) הגדר מחדש פרמטרים עבור כל הרכיבים";
    // Applies to the values just entered, in contrast to the previous entry, which reopens the
    // parameters of every component.
    messages["wizard_legend_r_redefine_params_one"] = "(R) הגדר מחדש את הערכים שהזנתי זה עתה";
    messages["wizard_legend_s_show_packages"] = "(S) הצג את רשימת החבילות";
    messages["wizard_legend_v_view_page"] = "(V) הצג את הדף כולו";
    // The three retry texts spell out which input is accepted: a letter from the legend, a letter
    // or a number, or a number from the list. They correspond to wizard_prompt_action,
    // wizard_prompt_action_or_number and wizard_prompt_number further down, and each should keep
    // to the same kind of input as its partner.
    messages["wizard_prompt_action_retry"] = "הקלד אחד מהתווים שבמקרא שלמעלה";
    messages["wizard_prompt_action_or_number_retry"] = "הקלד מספר או תו של פעולה מהמקרא שלמעלה";
    messages["wizard_prompt_number_retry"] = "הקלד מספר מהרשימה שלמעלה כדי לבחור פריט";
    messages["hello_page_hdr"] =
        "אשף ההתקנה והשדרוג של Vexon ידריך אותך\n"
        "בתהליך ההתקנה או השדרוג.";
    // Apart from advice, this text carries an agreement: using the wizard is said to accept the
    // terms at the address and the end-user licence. The mark after the address keeps the final
    // slash with it before the Hebrew continues on the same line.
    messages["hello_page_body"] =
        "------ חשוב ------\n"
        "\n"
        "* התקנה חדשה של מוצרים צריכה להתבצע בשרתים נקיים בלבד.\n"
        "\n"
        "* לפני שדרוג Vexon, הקפד לגבות את הנתונים שלך.\n"
        "\n"
        "* השימוש באשף זה מהווה הסכמה לתנאים המתוארים בכתובת\n"
        "  https://www.example.com/vexon/terms/\u200e ולתנאים של הסכם רישיון משתמש הקצה\n"
        "  של Trelmax.\n";
    // Ends in a hyphen because the Hebrew word for "from" is a prefix; the source follows
    // immediately, with no space. The following entry ends in a space instead, ready for a
    // directory.
    messages["source_product_source"] = " התקן מוצרים מ-";
    messages["source_target_dir"] = " אחסן את הקבצים שהורדו בספרייה: ";
    messages["proxy_no_proxy"] = " אל תשתמש ב-proxy.";
    // The mark after the bracketed host:port keeps the closing bracket on the Hebrew side, and the
    // space after it separates the address that follows.
    messages["proxy_proxy_host"] = " השתמש ב-proxy בכתובת (host:port)\u200f ";
    messages["proxy_no_auth"] = " אל תשתמש באימות proxy";
    // The user name is added after the trailing space. proxy_no_auth is the complete sentence for
    // the case without authentication and takes no value.
    messages["proxy_auth"] = " בצע אימות ב-proxy כמשתמש ";
    messages["settings_download_retries"] = " המספר המרבי של ניסיונות חוזרים בעת הורדה: ";
    // A table aligned by hand: the first two columns are 28 characters wide, the width that the
    // --download-retry-count row needs with a space on either side. Each row pairs a command-line
    // option with its key in the configuration file, so a renamed option or key has to be changed
    // here as well. The settings are shown for reference; the closing lines say that changing them
    // takes a restart of the installer.
    messages["settings_page_body"] =
        "ניתן לציין הגדרות אלה (המיקום של חבילות ההפצה של המוצר, האחסון של קבצים\n"
        "שהורדו, הגדרות proxy, הגדרות הורדה) באמצעות ארגומנטים של שורת הפקודה או\n"
        "באמצעות קובץ התצורה.\n"
        "\n"
        " שורת הפקודה                | קובץ התצורה                | תיאור\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL or path>     | SOURCE = <URL or path>     | מקור ההתקנה\n"
        " --target <dir>             | TARGET = <dir>             | ספריית ההורדות\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | תחום או IP של proxy\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | מספר יציאה של proxy\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | משתמש proxy\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | סיסמת משתמש proxy\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | מספר ניסיונות מרבי\n"
        "\n"
        "כדי לשנות הגדרות אלה, עליך לצאת מהמתקין ולהפעיל אותו עם ההגדרות החדשות.\n"
        "לפרטים על אפשרויות שורת הפקודה, הפעל את המתקין עם האפשרות\n"
        "'\u200e--help-options'.\n";
    messages["settings_page_cfg"] = "מיקום קובץ התצורה של המתקין: ";
    // The installer closes whatever the operator answers, since the error cannot be recovered
    // from; the question is merely whether to see the settings and how to change them first.
    messages["question_show_settings"] =
        "הדבר עלול להיגרם מבעיה במקור ההתקנה, בחיבור שלך או בהגדרות המתקין.\n"
        "המתקין ייסגר עקב שגיאה שלא ניתן להתאושש ממנה.\n"
        "האם ברצונך להציג את הגדרות המתקין הנוכחיות ואת האופן שבו ניתן לשנות אותן?";
    messages["releases_page_body"] = "גירסאות המוצר הבאות זמינות:";
    // The %s is the name of the operating system, set in quotation marks on a line of its own so
    // that a long Latin name does not disturb the Hebrew around it.
    messages["releases_no_avail"] =
        "ההתקנה לא תימשך מכיוון שמערכת ההפעלה שלך\n"
        "\"%s\" אינה נתמכת.\n"
        "\n"
        "עיין בהערות המהדורה של Vexon לקבלת הרשימה המלאה\n"
        "של מערכות ההפעלה הנתמכות.\n";
    messages["releases_no_selected"] = "לא נבחרה גירסת מוצר.";
    // First half of a sentence completed by the next entry, with the product version between them.
    // With 1.2 the result reads, in English, "Product version 1.2 is installed on your system.
    // Would you like to upgrade it?" The space at the end here and the one at the start of the
    // next entry are what set the version apart.
    messages["releases_upgrade_request1"] = "גירסת המוצר ";
    messages["releases_upgrade_request2"] =
        " מותקנת אצלך.\n"
        "האם ברצונך לשדרג אותה?";
    // Names the product, whereas insttypes_page_hdr is the same heading without a value. The
    // components heading comes in the same two forms, with components_page_hdr1 ending in a space
    // for the product name.
    messages["insttypes_page_hdr1"] = "בחר את סוג ההתקנה עבור %s";
    messages["insttypes_page_body"] = "סוגי התקנה עבור המוצר:";
    messages["components_page_hdr1"] = "רשימת הרכיבים הראשיים עבור ";
    messages["components_page_body1"] = "הצג רכיבים עבור המוצר:";
    // Takes the product name; the next entry is the same request without it. The two are not
    // interchangeable, because their number of placeholders differs.
    messages["components_page_body2"] = "בחר את הרכיבים של %s שברצונך להתקין:";
    messages["components_page_body3"] = "בחר את הרכיבים שברצונך להתקין:";
    // The number selected comes first and the total second, as in "3 of 12 selected".
    messages["components_page_num_selected"] = "נבחרו %s מתוך %s רכיבים";
    messages["components_page_bottom_toggle_components"] =
        "הזן מספר כדי להחליף את מצב הרכיב המתאים.";
    // For pages that contain groups: a number then either toggles a component or opens a group.
    // The sign <+> has to be the one printed beside groups in the list, otherwise the hint points
    // to nothing on the page.
    messages["components_page_bottom_toggle_groups"] =
        "הזן מספר כדי להחליף את מצב הרכיב המתאים או כדי להציג את הקבוצה (מסומנת בסימן <+>).";
    // This and the next two entries begin with an infinitive and cannot stand alone: they continue
    // components_toggle_also or components_group_toggle_also ("to toggle this component you must
    // also ..."). The component names follow the final space, and components_install_remove_them
    // asks for consent.
    messages["components_install_also"] = "להתקין או לשדרג את הרכיבים הבאים: ";
    messages["components_remove_also"] = "להסיר את הרכיבים הבאים: ";
    messages["components_unmark_also"] = "לבטל את הבחירה ברכיבים הבאים: ";
    messages["components_atleast_one"] = "כדי להמשיך, עליך לבחור רכיב אחד לפחות.";
    // A refusal, not a question: the listed components must first be removed explicitly by the
    // operator. The names are added after the colon and space.
    messages["components_deny_implicit_remove"] =
        "כדי להסיר רכיב זה או קבוצת רכיבים זו, עליך להסיר תחילה רכיבים שלא ניתן להסיר באופן "
        "מרומז: ";
    // Used when toggling a group would break dependencies of the components listed after the
    // colon; components_group_deny_conflict_suggestion advises toggling them one at a time.
    messages["components_group_deny_conflict"] =
        "לא ניתן להחליף את מצב הרכיבים האלה, מכיוון שהדבר ישבור את התלויות של הרכיבים הבאים: ";
    // Ends in a newline, so the list of components starts on its own line, unlike the fragments
    // above that continue on the same line. The next entry is its counterpart for removals.
    messages["need_also_message"] = "הרכיבים שבחרת ידרשו התקנה של חבילות מהרכיבים הבאים: \n";
    messages["need_also_remove_message"] = "הרכיבים שבחרת ידרשו הסרה של חבילות מהרכיבים הבאים: \n";
    messages["options_page_body1"] = " רכיבים שנבחרו להתקנה מחייבים לציין הגדרות מסוימות.\n";
    // The %s is the number of components that need parameters, not the number of parameters.
    messages["options_page_body2"] = "יש לציין פרמטרים עבור %s רכיבים.\n";
    messages["options_page_body3"] = "כעת עליך להגדיר כל פרמטר שתתבקש להזין.\n";
    messages["options_page_body4"] = "הפרמטרים של כל הרכיבים כבר הוגדרו.\n";
    // The leading newline leaves a gap before the report on one component, whose name goes between
    // the quotes.
    messages["options_page_body5"] =
        "\n"
        "הרכיב '%s': כל הפרמטרים הנדרשים הוגדרו.\n";
    // The first %s is the position in the list, followed by a closing bracket, and the second is
    // the component name, as in "2) component: postfix".
    messages["options_component_heading"] = "%s) רכיב: %s";
    // Describes keys of the pager and not of the wizard: q leaves the pager and returns to the
    // installer, so it should not be confused with the Q of the legend, which cancels the
    // installation.
    messages["pager_prompt"] =
        "השתמש במקשי החצים לניווט וב-'q' כדי לחזור לתוכנית ההתקנה";
    messages["options_select_all_IPs"] = "השתמש בכל כתובות ה-IP";
    // The three packages_page_body entries each take a count and cover packages missing, to be
    // upgraded and to be removed. The first two explain why the product needs the change; the
    // third just states what will be removed.
    messages["packages_page_body_install"] =
        "יש %s חבילות הנדרשות לפעולה תקינה של המוצר\n"
        "שלא נמצאו במערכת שלך.\n";
    messages["packages_page_body_upgrade"] =
        "יש %s חבילות שיש לשדרג\n"
        "כדי להתקין את המוצר.\n";
    messages["packages_page_body_remove"] = "יש %s חבילות מותקנות שיוסרו.\n";
    // The package name follows the final space, here and in the next entry.
    messages["install_remove"] = "מסיר את החבילה ";
    messages["install_install_package"] = "מתקין את החבילה ";
    messages["install_ok"] = "השינויים הוחלו בהצלחה.";
    // Covers a release that changed during the run: a newer build appeared while packages were
    // being installed, and the operator is asked whether to install it as well.
    messages["install_again"] =
        "הודעה: build חדש של המוצר פורסם בזמן ש-Vexon Installer התקין את החבילות.\n"
        "האם ברצונך להתקין אותו?";

    // Messages of a run
    messages["err_send_mail"] = "אזהרה: נכשלה שליחת דוח ההתקנה בדוא\"ל.";
    // The file name is appended after the space, so there is no closing full stop.
    messages["err_read_prodsinfo"] = "נכשלה קריאת מידע המוצר מהקובץ ";
    messages["err_set_proxyvar"] = "אזהרה: נכשלה הגדרת משתנה הסביבה http_proxy.";
    messages["installing_pkglist"] = "מתקין את החבילות הבאות:";
    messages["err_no_librpm"] = "שגיאה: לא ניתן להתקין חבילות RPM ללא librpm.";
    // Matches the options listed under usage_deprecated: the operator is warned that the option
    // has no effect, and the text does not present it as an error. The option name goes between
    // the quotes.
    messages["warn_deprecated_option"] =
        "אזהרה: אפשרות שורת הפקודה '%s' הוצאה משימוש והמערכת תתעלם ממנה.";
    messages["err_chk_md5"] = "נכשל חישוב ה-checksum של הקובץ ";
    messages["new_build_avail"] = "אזהרה: build חדש של המוצר זמין בשרת.";
    messages["err_no_pagers"] = "אזהרה: לא ניתן למצוא את תוכניות השירות 'less' או 'more'.";
    messages["added_comps_by_deps"] =
        "הרכיבים הבאים יותקנו מכיוון שהם נדרשים על ידי הרכיבים שבחרת:";
    // Gives two possible reasons at once: a component is removed because it conflicts with one
    // chosen for installation, or because it requires one chosen for removal. The previous entry
    // covers additions, which have a single reason.
    messages["removed_comps_by_deps"] =
        "הרכיבים הבאים יוסרו מכיוון שהם מתנגשים עם הרכיבים שבחרת להתקין, או דורשים את הרכיבים "
        "שבחרת להסיר:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: לא נמצאו פתרונות מתאימים\n"
        "עבור התלות \"%s\".\n";
    // Three values: the package, the version asked for, and the version installed now. For foo,
    // 1.0 and 2.0 it says that foo cannot be downgraded to 1.0 because 2.0 is installed; swapping
    // the two versions would reverse the meaning.
    messages["err_pkg_downgrade"] =
        "לא ניתן לשנמך את החבילה '%s' לגירסה %s:\n"
        "  גירסה %s מותקנת כעת.";
    // Has no closing full stop because it can be continued by a cause: err_pkg_fileconfl names a
    // file, and err_pkg_depconfl names the two conflicting items and closes the sentence.
    messages["err_pkg_clash"] = "לא ניתן להתקין את החבילות \"%s\" ו-\"%s\" בו-זמנית";
    messages["err_pkg_fileconfl"] = "בגלל התנגשות עם הקובץ \"%s\"";
    messages["err_pkg_depconfl"] = "מכיוון ש-\"%s\" מתנגשת עם \"%s\".";
    messages["pkg_select_reason"] = "החבילה \"%s\" נבחרה בגלל התלויות הבאות:";
    // The line could otherwise begin with a Latin package name, and a display that takes the
    // direction from the first strong character would then lay it out left to right. The
    // right-to-left mark before the first quote prevents that. The first value is the dependency
    // and the second where it comes from.
    messages["pkg_select_depend"] = "    \u200f\"%s\" מ-\"%s\"";
    messages["deps_report_head"] = "הבעיות הבאות עלולות לגרום לכשל ההתקנה:";
    // A pointer to the full details: the %s is the path of the log file, and the text says that
    // there were more problems than those reported.
    messages["deps_long_report"] =
        "אירעו גם בעיות נוספות. לפרטים,\n"
        "עיין בקובץ יומן הרישום: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "אזהרה: זוהו מקורות CD/DVD ברשימת המקורות של APT.\n"
        "הדבר עלול לגרום ל-Vexon Installer להיתקע כאשר APT מנסה להתקין משהו מה-CD/DVD.";
    messages["retype_password"] = "הקלד שוב את הסיסמה: ";
    messages["user_canceled"] = "הופסק על ידי המשתמש";
    messages["goto_webinterface_url"] =
        "\n"
        "ממשק האינטרנט הופעל.\n"
        "  בקר בכתובת %s בדפדפן שלך.\n"
        "\n";
    // Starts with a space and is a complete sentence; the reason given for the exit is inactivity,
    // not a failure.
    messages["webinterface_exit_by_timeout"] = " Vexon Installer נסגר עקב פרק זמן ארוך ללא פעילות.";
    // Asks for consent to send problem reports, the same choice that --enable-feedback and
    // --disable-feedback make from the command line. The question has to say plainly that
    // information is sent.
    messages["ask_customer_feedback"] =
        "האם ברצונך לעזור ל-Vexon לשפר את המוצרים שלה על ידי שליחת מידע\n"
        "על בעיות שהתרחשו, כולל בעיות התקנה ושדרוג?";
    messages["press_enter_to_exit"] = "הקש ENTER כדי לצאת...";
    messages["confirm_uninstallation"] = "האם אתה בטוח שברצונך להסיר את %s?";
    messages["confirm_uninstallation_title"] = "הסרה של %s";
    // Three values: the product, the highest version that can be reached from the installed one,
    // and the place of an article for going further. The text distinguishes that limit from the
    // latest version, which needs the steps in the article.
    messages["upgrade_from_not_supported_versions"] =
        "ניתן לשדרג את %s רק ל-%s או לגירסה מוקדמת יותר. אם ברצונך לשדרג לגירסה האחרונה, עיין "
        "במאמר הבא: %s";
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 אינו נתמך עוד על ידי Vexon. אנו ממליצים להשתמש בגירסאות חדשות "
        "יותר של מערכת ההפעלה בהתאם למדיניות מחזור החיים שלנו "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // From here on each Windows Server version has two texts. The one for an installed product
    // adds a pointer to the migration guide, since there is something to move; the one for no
    // installed product ends after the lifecycle policy. The version number is part of the text
    // and of the key, so a correction to the common wording has to be repeated in each entry.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 אינו נתמך עוד על ידי Vexon. אנו ממליצים להשתמש בגירסאות חדשות "
        "יותר של מערכת ההפעלה בהתאם למדיניות מחזור החיים שלנו "
        "(https://www.example.com/vexon/lifecycle-policy/). עיין במדריך ההעברה "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 אינו נתמך עוד על ידי Vexon. אנו ממליצים להשתמש בגירסאות חדשות "
        "יותר של מערכת ההפעלה בהתאם למדיניות מחזור החיים שלנו "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 אינו נתמך עוד על ידי Vexon. אנו ממליצים להשתמש בגירסאות חדשות "
        "יותר של מערכת ההפעלה בהתאם למדיניות מחזור החיים שלנו "
        "(https://www.example.com/vexon/lifecycle-policy/). עיין במדריך ההעברה "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 אינו נתמך עוד על ידי Vexon. אנו ממליצים להשתמש בגירסאות חדשות "
        "יותר של מערכת ההפעלה בהתאם למדיניות מחזור החיים שלנו "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 אינו נתמך עוד על ידי Vexon. אנו ממליצים להשתמש בגירסאות חדשות "
        "יותר של מערכת ההפעלה בהתאם למדיניות מחזור החיים שלנו "
        "(https://www.example.com/vexon/lifecycle-policy/). עיין במדריך ההעברה "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 אינו נתמך עוד על ידי Vexon. אנו ממליצים להשתמש בגירסאות חדשות "
        "יותר של מערכת ההפעלה בהתאם למדיניות מחזור החיים שלנו "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 אינו נתמך עוד על ידי Vexon. אנו ממליצים להשתמש בגירסאות חדשות "
        "יותר של מערכת ההפעלה בהתאם למדיניות מחזור החיים שלנו "
        "(https://www.example.com/vexon/lifecycle-policy/). עיין במדריך ההעברה "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 אינו נתמך עוד על ידי Vexon. אנו ממליצים להשתמש בגירסאות חדשות "
        "יותר של מערכת ההפעלה בהתאם למדיניות מחזור החיים שלנו "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Same wording as status_not_locked, kept under its own key for the reply to a stop request
    // that found nothing running.
    messages["stop_already_stopped"] = "Vexon Installer אינו פועל.";
    // Reports that the request was sent, not that the installer has stopped; it may still have to
    // finish its package stage, as stop_held explains.
    messages["stop_sent"] = "נשלחה בקשה לכיבוי Vexon Installer.";

    // Further texts
    messages["download_completed"] = "הושלמה.";
    // Feminine, like the entry before it, to agree with the Hebrew word for "download"; used for
    // another subject the form would be wrong.
    messages["download_done"] = "הסתיימה.";
    messages["download_all_done"] = "כל הקבצים הורדו.";
    messages["progress_stage_init"] = "Vexon Installer הופעל";
    // Stage titles are short phrases with no full stop, newline or placeholder, so they can serve
    // as labels.
    messages["progress_stage_prep"] = "מכין את המערכת";
    messages["progress_stage_resolv"] = "פותר חבילות";
    messages["progress_stage_download"] = "מוריד חבילות";
    messages["process_apt_get_update"] = "מסנכרן את קובצי האינדקס של חבילות Debian APT...";
    messages["question_continue"] = "\u200f\u200fהאם ברצונך להמשיך?";
    messages["examine_presetup"] = "בודק את המערכת לפני ההתקנה";
    // Pairs with the previous entry: one check precedes the installation and the other follows it.
    messages["examine_postsetup"] = "בודק את המערכת לאחר ההתקנה";
    messages["examine_perform"] = "מפעיל את הבדיקות של הרכיבים והמוצרים...";
    messages["releases_reporter_no_updates"] =
        "אין עדכונים. הגירסאות של הרכיבים המותקנים שלך עדכניות.";
    messages["releases_reporter_list_empty"] = "אין גירסאות מוצר מתאימות.";
    messages["wizard_prompt_action"] = "בחר פעולה";
    messages["wizard_prompt_action_or_number"] = "בחר פעולה או מספר";
    // The first prompts are short and name the kind of input expected; the retry versions above
    // explain where to find the valid letters or numbers.
    messages["wizard_prompt_number"] = "בחר מספר";
    messages["source_from_vexon"] = "שרת העדכונים הרשמי של Vexon";
    messages["source_from_network"] = "אתר רשת אחר";
    messages["source_from_local"] = "מדיה מקומית";
    messages["settings_page_hdr"] = "הגדרות מתקדמות";
    messages["releases_page_hdr"] = "בחר את המוצרים להתקנה ואת הגירסאות שלהם";
    messages["insttypes_page_hdr"] = "בחר את סוג ההתקנה";
    messages["components_page_hdr"] = "רשימת הרכיבים הראשיים";
    messages["components_toggle_also"] = "כדי להחליף את מצב הרכיב הזה, עליך גם";
    // Singular and plural forms are separate entries, this one for a group and the one before it
    // for a single component, because the Hebrew pronoun changes. Both stop before the infinitive
    // that completes them.
    messages["components_group_toggle_also"] = "כדי להחליף את מצב הרכיבים האלה, עליך גם";
    messages["components_install_remove_them"] = "האם ברצונך לבצע פעולה זו?";
    messages["components_group_deny_conflict_suggestion"] =
        "נסה במקום זאת להחליף את מצב הרכיבים אחד אחד.";
    messages["options_page_hdr"] = "ציון הפרמטרים של הרכיבים";
    messages["packages_page_hdr"] = "הכנת המערכת שלך להתקנת המוצר";
    messages["packages_no_reqpackages"] = "אין צורך להתקין חבילות.";
    messages["install_start"] = "מחיל שינויים על המערכת";
    messages["checking_comps_status"] = "מזהה רכיבי מוצר מותקנים.";
    messages["checking_deps"] = "בודק אם התלויות של החבילות נפתרו.";
    messages["installling_pkgs"] = "מתקין חבילות";
    messages["searching_need_pkgs"] = "מחפש את החבילות הנדרשות.";
    messages["cancel_uninstallation"] = "בטל את ההסרה";
    messages["download_ext_catalog_feed"] = "מוריד את ההזנה של קטלוג ההרחבות...";
    messages["comps_no_options"] = "לאף אחד מהרכיבים אין הגדרות התקנה.";
    // Identifies the process that holds the lock and gives two choices: wait, using the quoted
    // status command to see what it is doing, or stop it. The quoted commands are meant to be
    // typed as they stand.
    messages["status_locked_holder"] =
        "הנעילה מוחזקת על ידי תהליך %s. המתן לסיומו ('deckwright --query-status' מראה מה הוא עושה), או הפעל 'deckwright stop' כדי לעצור אותו.";
    // A variant for a lock held by the web wizard while it is idle. Since nothing is being
    // installed, the advice differs: finish or leave it in the browser, or close it with the stop
    // command, instead of waiting for it to end.
    messages["status_locked_holder_web"] =
        "הנעילה מוחזקת על ידי אשף האינטרנט (תהליך %s), שאינו מתקין דבר כעת. סיים אותו או צא ממנו בדפדפן, או הפעל 'deckwright stop' כדי לסגור אותו.";
    // The fingerprint lets the operator compare the certificate shown by the browser with the one
    // the wizard uses. The two-space indent matches the address line in goto_webinterface_url.
    messages["webinterface_certificate_fingerprint"] =
        "  טביעת האצבע SHA-256 של האישור של ממשק האינטרנט: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "לא ניתן להתקין את Vexon על Windows למחשבים אישיים. הורד את מתקין Vexon והפעל אותו על שרת "
        "פיזי או וירטואלי עם מערכת הפעלה Windows Server נתמכת. את רשימת מערכות ההפעלה Windows "
        "Server הנתמכות ניתן למצוא במדיניות מחזור החיים של Vexon "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "הוסף/הסר רכיבים";
    messages["releases_install_latest_update"] = "התקן את העדכון האחרון הזמין";
    messages["usage_opt_list_sources"] = "הצג את התצורה של מנהל החבילות של המערכת";
    // The first %s is the feed in the old format and the second the one used in its place, so the
    // message reports a substitution and not a failure.
    messages["old_format_api_ext_catalog_feed"] =
        "להזנה %s של קטלוג ההרחבות יש תבנית ישנה, במקומה תשמש התבנית החדשה %s";
    // The %s tells the recipient which installation the mail is about. The success body repeats
    // this subject and adds that the log is attached; the error subject and body are paired in the
    // same way.
    messages["email_notification_subject_ok"] = "הפאנל ב-%s עודכן בהצלחה";
    messages["email_notification_subject_err"] = "אירעו שגיאות במהלך עדכון הפאנל ב-%s";
    messages["email_notification_body_ok"] = "הפאנל ב-%s עודכן בהצלחה. קובץ היומן מצורף להודעה.";
    messages["email_notification_body_err"] =
        "אירעו שגיאות במהלך עדכון הפאנל ב-%s. קובץ היומן מצורף להודעה.";
    messages["downloading_pkgs"] = "מוריד את קבצי החבילות";
    // The four status labels end in a space because a value or message follows on the same line.
    // The failure label has a colon to introduce the reason, while the finished label is a full
    // sentence that more text may follow.
    messages["status_label_failed"] = "Deckwright נכשל: ";
    messages["status_label_finished"] = "Deckwright הסתיים. ";
    messages["status_label_overall"] = "התקדמות כוללת: ";
    messages["status_label_step"] = "שלב נוכחי: ";
}
