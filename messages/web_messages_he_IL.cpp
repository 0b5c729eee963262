/*
 * Puts the Hebrew wizard texts into the message map, key by key, with the same keys in the same
 * order as the Finnish and French sets. The function only assigns: it does not clear the map, and
 * it returns nothing. Since the strings are in reading order, the browser lays them out from right
 * to left, and the result depends on the direction of the surrounding element as well as on the
 * invisible marks in the strings. Those marks count as characters, so they matter when a text is
 * compared, measured or copied.
 */
#include "messages/MessageSets.h"

// Hebrew web messages, stored in reading order and placed into HTML as they
// are. The cancel confirmations and the texts of the components page script
// stand in single-quoted script strings: no apostrophe there, and "\n" is the
// script's escape, not a line break. Direction marks (\u200e, \u200f) and one
// right-to-left embedding (\u202b ... \u202c) keep neutral characters next to
// Latin runs on the right side.
void fill_web_messages_he_IL(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // The sentence goes on in the next two texts, the words of the link and the full stop. The
    // final space sets the preposition "על" apart from the link.
    messages["web_selfupgrade_autorefresh1"] =
        "דף זה יתרענן אוטומטית בעוד זמן קצר.<br>אם נתקלת בקשיים, לחץ על ";
    messages["web_selfupgrade_autorefresh2"] = "קישור זה";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "סיכום המוצרים:";
    messages["web_product_upgrade_avail"] = "הגירסה האחרונה הזמינה:";
    // The system name, often in Latin letters, stands between two <br> tags. On a line of its own
    // it cannot mix with the direction of the Hebrew words before and after it.
    messages["web_releases_no_avail"] =
        "אין מוצרים זמינים עבור מערכת ההפעלה שלך<br>( %s )<br> מהמקור שנבחר.<br><br>באפשרותך "
        "לנסות <a href=\"preferences.html\">להשתמש במקור אחר</a>.<br>";
    messages["web_warn_server"] =
        "שרת העדכונים אינו נגיש כרגע. לכן לא ניתן להציג מידע על מוצרים ועדכונים זמינים "
        "ומותקנים, ולא ניתן לבצע פעולות.";
    messages["web_try_reconnect"] = "נסה להתחבר מחדש";
    messages["web_warn_server_or"] = ", או";
    messages["web_check_settings"] = "בדוק את ההגדרות של שרת העדכונים";
    messages["web_warn_server_end"] = ".";
    // The dot has no direction of its own. After Hebrew it would be drawn to the right of "inf3",
    // as if it ended the word; the left-to-right mark before it ties it to the Latin letters,
    // giving ".inf3". The right-to-left mark after the name returns to Hebrew order, so the final
    // space does not join a Latin text that may follow.
    messages["web_mirror_url"] = "כתובת URL לספרייה עם קובץ \u200e.inf3\u200f ";
    messages["web_local_path"] = "נתיב מוחלט לקובץ \u200e.inf3\u200f ";
    messages["web_required_preferences"] = " - שדות חובה";
    messages["web_select_products"] = "בחר את המוצרים שברצונך להתקין או לעדכן:";
    messages["web_select_installation_types"] = "בחר סוגי התקנה עבור המוצרים:";
    messages["web_install_version"] = "גירסה להתקנה:";
    messages["web_installation_type"] = "סוג התקנה:";
    messages["web_upgrade_to"] = "עדכון לגירסה:";
    messages["web_bestwith_intro"] =
        "גירסאות המוצר שבחרת אינן פועלות היטב יחד. אנו ממליצים לבחור את גירסאות המוצר כדלקמן:";
    // Stands between two product names, with a space at either end. "עם" is a separate word and
    // not a prefix, so a Latin name can follow without a hyphen.
    messages["web_works_better"] = " פועל טוב יותר עם ";
    messages["web_instead_of"] = "בחרת: ";
    // Hebrew is often typed with an apostrophe in abbreviations and foreign sounds; here one would
    // close the single-quoted script string. The doubled backslash leaves a backslash and an "n"
    // for the script, so the question appears on a second line. The same text is stored under
    // web_install_cancel_confirm.
    messages["web_iup_cancel_confirm"] = "התקנת המוצר לא הסתיימה.\\nלבטל בכל זאת?";
    messages["web_components_intro"] =
        "בחר את הרכיבים שברצונך להתקין או לעדכן. נקה את תיבות הסימון של הרכיבים שאינך רוצה "
        "להתקין או לעדכן. אם גירסה חדשה של המוצר מכילה רכיבים חלופיים, הרכיב שנמצא כעת בשימוש "
        "מסומן בכוכבית (*).";
    messages["web_components_deps_intro1"] =
        "התקנת הרכיבים שנבחרו מחייבת להתקין גם את הרכיבים הבאים:";
    // The first of two texts about components that depend on others or clash with them. After this
    // one the closing text says that they will be removed as well; after the next one it asks for
    // their explicit removal.
    messages["web_components_deps_remove_intro1"] =
        "הרכיבים הבאים תלויים ברכיבים שאתה עומד להסיר או מתנגשים עם רכיבים שאתה עומד להתקין:";
    messages["web_components_deps_denied_remove_intro"] =
        "הרכיבים הבאים תלויים ברכיבים שאתה עומד להסיר או מתנגשים עם רכיבים שאתה עומד להתקין, אך "
        "לא ניתן להסיר אותם באופן מרומז:";
    messages["web_components_deps_conflict_intro"] =
        "בקשות ההתקנה או ההסרה של הרכיבים הבאים מתנגשות זו בזו:";
    messages["web_install_product_legend1"] = "מצב הרכיבים: ";
    messages["web_ac_cancel_confirm"] = "הוספה או הסרה של רכיבים לא הסתיימה.\\nלבטל בכל זאת?";
    messages["web_uc_cancel_confirm"] = "עדכון הרכיבים לא הסתיים.\\nלבטל בכל זאת?";
    // In reading order the count of chosen components comes first and the total second. With 3 and
    // 7 it reads "(נבחרו 3 מתוך 7)". The placeholder names stay in Latin letters exactly as in the
    // other languages.
    messages["web_components_group_hint_selected"] = "(נבחרו #{selected} מתוך #{total})";
    messages["web_install_cancel_confirm"] = "התקנת המוצר לא הסתיימה.\\nלבטל בכל זאת?";
    messages["web_progress_caption"] = "מוצרים שעובדו:";
    messages["web_operations_log"] = "יומן פעולות:";
    messages["web_progress_inactivity"] =
        "הערה: Vexon Installer נסגר אוטומטית לאחר 30 דקות ללא פעילות. במקרה כזה, כדי להמשיך "
        "לעבוד עם המתקין, יהיה עליך להפעיל את המתקין מחדש.";
    // "backend" and "status" stay Latin inside the Hebrew sentence. The prefix "מה" is joined to
    // the Latin word by a hyphen, because Hebrew prefixes are not written apart from their word.
    messages["web_err_pl_responce_no_root"] = "תגובה שגויה מה-backend: אין רכיב שורש.";
    messages["web_err_pl_responce_wrong_root"] = "תגובה שגויה מה-backend: רכיב שורש שגוי.";
    messages["web_err_pl_responce_no_status"] = "תגובה שגויה מה-backend: המאפיין status חסר.";
    messages["web_err_pl_responce_no_prodname"] = "תגובה שגויה מה-backend: שם המוצר חסר.";
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "חשוב: לא ניתן לחזור לאחור על ידי התקנת גירסה מוקדמת יותר של Vexon על גבי עדכון זה. אם "
        "תנסה לעשות זאת, אתה מסתכן בכשלי מערכת ובחוסר עקביות של נתונים.";
    messages["web_customer_feedback"] =
        "אני רוצה לעזור ל-Vexon לשפר עוד יותר את המוצרים שלה על ידי שליחת מידע על בעיות בהתקנה "
        "ובעדכון, ועל בעיות אחרות אם יתרחשו.";

    // Further texts
    messages["web_intro1"] = "ברוך הבא אל";
    // Completes the greeting begun by web_intro1, which ends in the preposition "אל" without a
    // space after it.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "שפה";
    messages["web_user_notice"] = "היכנס עם שם המשתמש והסיסמה של מנהל השרת (root).";
    messages["web_login"] = "שם משתמש";
    // The invisible right-to-left mark makes the string longer than it looks: five letters and one
    // mark are six code points, or 13 bytes in UTF-8. A comparison with the bare word fails.
    messages["web_password"] = "\u200fסיסמה";
    messages["web_submit_user"] = "היכנס";
    messages["web_copyright_notice"] = "כל הזכויות שמורות.";
    messages["web_bad_login"] = "שם המשתמש או הסיסמה שגויים. נסה שוב.";
    messages["web_wait_note"] = "המתן בזמן שפרטי הכניסה שלך נבדקים.";
    messages["web_selfupgrade_prepare"] = "Vexon Installer מוריד את הגירסה החדשה שלו. המתן.";
    messages["web_selfupgrade_ready"] = "הגירסה החדשה של Vexon Installer הופעלה.";
    messages["web_short_intro"] = "בחר פעולה";
    messages["web_short_or_intro"] = "התקנה או שדרוג של מוצר";
    messages["web_summary_page"] = "סיכום";
    messages["web_preferences_page"] = "העדפות";
    messages["web_ins_upg_product"] = "התקנה או שדרוג של מוצר";
    // Names of operations are nouns ("התקנה או שדרוג"), their explanations are commands ("התקן").
    // The same pattern holds for the texts on updating, adding and removing components below.
    messages["web_ins_upg_product_rem"] = "התקן מוצר חדש, או שדרג מוצר מותקן לגירסה חדשה יותר.";
    messages["web_update_components"] = "עדכון רכיבים";
    messages["web_update_components_rem"] = "התקן את העדכונים האחרונים של הרכיבים המותקנים.";
    messages["web_add_components"] = "הוספת רכיבים";
    messages["web_add_components_rem"] = "הוסף רכיבים למוצר מותקן.";
    messages["web_ins_upg_product_none"] =
        "כל המוצרים מותקנים, ולא מוצעת גירסה חדשה יותר.";
    messages["web_update_components_none"] =
        "הרכיבים המותקנים מעודכנים.";
    messages["web_add_components_none"] =
        "כל הרכיבים של המוצרים המותקנים מותקנים, ולא ניתן להסיר אף אחד מהם.";
    messages["web_operation_needs_product"] =
        "עדיין לא הותקן אף מוצר.";
    messages["web_add_remove_components"] = "הוספה או הסרה של רכיבים";
    messages["web_add_remove_components_rem"] = "הוסף רכיבים למוצר מותקן, או הסר ממנו רכיבים.";
    messages["web_product_update_avail"] = "קיימים עדכונים זמינים.";
    messages["web_product_not_installed"] = "לא מותקן";
    messages["web_prodversion_details"] = "פרטי הגירסה";
    messages["web_product_details"] = "פרטי המוצר";
    messages["web_product_version"] = "גירסה";
    // The sentence ends in a Latin name and a full stop. The full stop has no direction of its own
    // and moves to the left end only where the surrounding element runs from right to left.
    messages["web_deckwright_using"] = "אתה משתמש ב-Vexon Installer.";
    messages["web_terms_conditions"] = "תנאים והתניות";
    messages["web_product_source"] = "מקור המוצר";
    messages["web_download_from"] = "מקור ההורדה";
    messages["web_official_server"] = "שרת העדכונים הרשמי של Vexon";
    messages["web_mirror_server"] = "שרת מראה";
    messages["web_local_media"] = "מדיה מקומית";
    messages["web_storage_directory"] = "ספרייה לקבצים שהורדו";
    messages["web_proxy_using"] = "השתמש בשרת proxy";
    messages["web_proxy_address"] = "הכתובת והיציאה של שרת ה-proxy";
    messages["web_proxy_auth"] = "\u202bמחייב אימות\u202c";
    messages["web_installer_settings"] = "הגדרות המתקין";
    messages["web_interface_language"] = "שפת הממשק";
    messages["web_save_preferences"] = "שמור";
    messages["web_discard_changes"] = "בטל שינויים";
    messages["web_bad_fields_values"] = "חלק מהשדות מכילים ערכים שגויים. תקן אותם ונסה שוב.";
    messages["web_field_locked_by_vendor"] = "ערך זה הוגדר על ידי הספק שלך ולא ניתן לשנותו.";
    messages["web_enable_source_edit_hint"] =
        "כדי להשתמש במקור אחר, הפעל שוב את המתקין עם המקור הזה בשורת הפקודה שלו.";
    messages["web_source_change_hint"] =
        "כאשר אתה משנה את המקור, רשימת המוצרים הזמינים נקראת מחדש.";
    messages["web_preview_components"] = "תצוגה מקדימה של רכיבים";
    // Two marks come before the four letters, so the string has six code points.
    // web_progress_waiting below starts the same way.
    messages["web_continue"] = "\u200f\u200fהמשך";
    messages["web_back"] = "הקודם";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "אני מבין את הסיכונים ורוצה להמשיך בלי לפתור את הבעיות.";
    messages["web_select_checkbox_to_continue"] = "סמן את תיבת הסימון כדי להמשיך.";
    messages["web_cancel_installation"] = "בטל התקנה";
    messages["web_cancel_upgrade"] = "בטל שדרוג";
    messages["web_products_allready_installed"] = "המוצרים והרכיבים שנבחרו כבר מותקנים.";
    messages["web_products_installed_success"] = "כל השינויים הוחלו בהצלחה.";
    messages["web_bestwith_outtro"] =
        "חזור אחורה כדי לשנות את הגירסאות, או המשך עם הגירסאות שבחרת.";
    messages["web_components_add"] = "בחר את הרכיבים להוספה";
    messages["web_components_update"] = "בחר את הרכיבים לעדכון";
    messages["web_show_only_installed"] = "הצג רכיבים מותקנים בלבד";
    messages["web_add_components_intro"] = "בחר את הרכיבים שברצונך להוסיף למוצר או להסיר ממנו.";
    messages["web_update_components_intro"] = "בחר את הרכיבים שברצונך לעדכן.";
    messages["web_components_deps_outtro"] = "האם ברצונך להמשיך?";
    messages["web_components_deps_remove_outtro"] = "גם רכיבים אלה יוסרו. האם ברצונך להמשיך?";
    messages["web_components_deps_denied_remove_outro"] =
        "הסר תחילה רכיבים אלה במפורש, ולאחר מכן נסה שוב.";
    messages["web_components_deps_conflict_outro"] = "שנה את הבחירה שלך כדי לפתור את ההתנגשות.";
    // Same words as web_discard_changes, which belongs to the settings; a change to one does not
    // have to reach the other.
    messages["web_cancel_modifying"] = "בטל שינויים";
    messages["web_cancel_updating"] = "בטל עדכון";
    messages["web_install_product_legend2"] = "מותקן";
    messages["web_install_product_legend3"] = "עדכון זמין";
    messages["web_install_product_legend4"] = "לא מותקן";
    messages["web_components_to_be_installed"] = "יותקן";
    messages["web_components_to_be_removed"] = "יוסר";
    messages["web_components_dropdown_leave_installed"] = "השאר מותקן";
    messages["web_components_dropdown_delete"] = "הסר";
    messages["web_components_dropdown_do_not_install"] = "אל תתקין";
    messages["web_components_dropdown_to_install"] = "התקן";
    messages["web_components_uninstall_not_supported"] = "לא ניתן להסיר רכיב זה";
    messages["web_components_params"] = "הגדרות רכיבים";
    messages["web_params_note"] = "ציין את ההגדרות של הרכיבים שנבחרו.";
    messages["web_progress_waiting"] = "\u200f\u200fממתין";
    messages["web_inprogress"] = "בתהליך";
    messages["web_err_pl_responce"] = "תגובה שגויה מה-backend.";
    messages["web_downgrade_warning_for_vexon_10_line2"] = "גבה את הנתונים שלך לפני שתמשיך.";
    messages["web_select_product"] = "בחירת %s";
    messages["web_most_used_components"] = "התקנת הרכיבים הנפוצים ביותר";
    // The field name fills the first %s and the greatest length the second. Only their order tells
    // them apart, so it has to stay field first, number second.
    messages["web_field_too_long"] = "הערך של השדה %s ארוך מדי: מותרים לכל היותר %s תווים.";
    messages["web_login_wait"] =
        "יותר מדי כניסות כושלות מהרשת שלך. נא להמתין %s שניות לפני ניסיון נוסף.";
    messages["web_wizard_refreshing"] =
        "תוכנית ההתקנה מרעננת את הנתונים שלה. דף זה יתרענן מעצמו בעוד רגע.";
    messages["web_installation_stopped"] = "ההתקנה נעצרה לבקשת המפעיל, והמתקין הסתיים.";
    messages["web_catalogue_next_try"] = "הניסיון הבא בעוד %s שניות.";
    messages["web_catalogue_try_now"] = "נסה שוב עכשיו";
    // The cause of the last failure is added after the colon, in whatever language it comes.
    messages["web_catalogue_retrying"] =
        "המתקין קורא שוב את רשימת המוצרים. הניסיון האחרון נכשל: %s";
    // "אותה" refers to the product list of web_catalogue_retrying, so the two texts belong
    // together, and "ההעדפות" is the page title of web_preferences_page with the article added.
    messages["web_catalogue_change_source"] =
        "כדי לקרוא אותה ממקור אחר או דרך שרת מתווך אחר, שנה אותם בדף ההעדפות.";
    // For a source given on the command line, where the way to another one is to stop and start
    // again. --source is typed as it stands; the space that separates it from the Hebrew word
    // before it is at the end of the first literal.
    messages["web_catalogue_restart_with_source"] =
        "מקור זה ניתן בשורת הפקודה. כדי להשתמש במקור אחר, עצור את המתקין והפעל אותו שוב עם "
        "--source אחר.";
}
