// The Greek catalogue: the texts that the Greek conventions fix and the
// monotonic script with the semicolon as question mark. The checks that every
// language runs alike, with its data, are in translated_language_test.cpp.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TranslationRules.h"

namespace {

using translation::codePoints;
using translation::expectFormatted;
using translation::expectQuotedTexts;
using translation::Match;
using translation::QuotedText;

// The quoted Greek text of this key starts the line without the English
// blank after the line feed.
const translation::RegisterExpectations kGreekRules(translation::withEdges({
    {"el_GR", "err_examine_stopped", translation::Side::LEADING, "\n"},
}));

// Looks the language up by its code on each call and passes the reference on. messageLanguage has
// to return a reference to an object that outlives the call; a language returned by value would
// leave this function with a dangling reference. The helpers that take a code get "el_GR"
// directly, so a change of code has to be made there too.
const MessageLanguage& greek() { return messageLanguage("el_GR"); }

using translation::PART;
using translation::WHOLE;

// Texts and parts of texts that the Greek conventions give, byte for byte,
// or where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kGreekQuoted = {
    // Script, punctuation, names and prefixes
    {"err_prod_nocurrent", PART, "προϊόν"},
    {"web_terms_conditions", PART, "προϋποθέσεις"},
    {"err_rc_param", PART, "ΠΡΟΕΙΔΟΠΟΙΗΣΗ:"},
    {"usage_opt_stop_terminate", PART, "(ΠΡΟΕΙΔΟΠΟΙΗΣΗ:"},
    {"hello_page_body", PART, "------ ΣΗΜΑΝΤΙΚΟ ------"},
    {"web_downgrade_warning_for_vexon_10_line1", PART, "ΣΗΜΑΝΤΙΚΟ:"},
    {"err_rc_line", PART, "Όλες"},
    {"err_rc_param", PART, "Άγνωστη"},
    {"components_group_deny_conflict_suggestion", PART, "Αντ\u2019 αυτού"},
    {"usage_opt_dry_run", PART, "Αντ' αυτού"},
    {"question_continue", WHOLE, "Θέλετε να συνεχίσετε;"},
    {"web_inprogress", WHOLE, "Σε εξέλιξη..."},
    {"usage_selector", PART, "π.χ."},
    {"usage_end", PART, "Βλ."},
    {"err_prep_actions_failed", PART, "βλ."},
    {"web_progress_inactivity", PART, "30 λεπτά"},
    {"wizard_legend_q_quit", WHOLE, "(Q) Ακύρωση εγκατάστασης"},
    {"yesno_retry", WHOLE, "Πληκτρολογήστε Y για ναι ή N για όχι"},
    {"goto_webinterface_url", PART, "διασύνδεση web"},
    {"status_daemon_launched", PART, "daemon"},
    {"usage_opt_source", PART, "top-level"},
    {"err_rpmtrans_noblock", PART, "(non-blocking mode)"},
    {"usage_opt_update_panel_only", PART, "(patch-only)", "Ενημέρωση μόνο των πακέτων του Vexon",
     "the option updates only the product's packages, as in English; no patch-only wording"},
    {"err_lock_locked", WHOLE, "Το Vexon Installer εκτελείται ήδη."},
    {"usage_cmd_stop", PART, "προγράμματος εγκατάστασης του Vexon"},
    {"usage_opt_stop_terminate", PART, "πρόγραμμα εγκατάστασης του Vexon"},
    {"usage_commands", PART, "stop      Διακοπή του προγράμματος εγκατάστασης του Vexon"},
    {"param_path_not_full", WHOLE,
     "Η καθορισμένη διαδρομή δεν είναι πλήρης. Καθορίστε μια πλήρη διαδρομή."},
    {"err_no_prod_rel_id_advice", PART, "Εκτελέστε"},
    {"err_comps_not_found_use_list", PART, "Χρησιμοποιήστε"},
    {"error_supp_need", PART, "Επισκεφθείτε"},
    {"usage_opt_help", WHOLE, "Εμφάνιση αυτού του μηνύματος βοήθειας"},
    {"usage_opt_skip_gpg", WHOLE, "Να μην επαληθεύονται οι υπογραφές GPG των πακέτων"},
    {"err_set_proxyvar", PART, "Προειδοποίηση:"},
    {"error_sys_unsure", PART, "Προειδοποίηση!"},
    {"err_no_librpm", PART, "Σφάλμα:"},
    {"err_basepkg_noread", PART, "Εσωτερικό σφάλμα"},
    {"web_progress_inactivity", PART, "Σημείωση:"},
    {"install_again", PART, "Ειδοποίηση:"},
    {"error_sys_broken", PART, "Προσοχή!"},
    {"usage_header", PART, "Χρήση:"},
    {"usage_cmd_list_tail", PART, "Παραδείγματα:"},
    {"err_lock_get", PART, "<όνομα αρχείου>"},
    {"err_no_debpartver", PART, "<αριθμός γραμμής>"},
    {"err_rc_param", PART, "του Vexon Installer: "},

    // Texts that depart from the general rule
    {"err_installation_stopped_apt_error", WHOLE,
     "Το apt-get απέτυχε με το ακόλουθο μήνυμα σφάλματος:"},
    {"err_examine_stopped", WHOLE,
     "\nΔιορθώστε όλα τα ζητήματα που εντοπίστηκαν και εκτελέστε ξανά το Vexon Installer."},
    {"settings_page_body", PART, "<URL ή διαδρομή>"},
    {"settings_page_body", PART, "<θύρα>"},
    {"settings_page_body", PART, "<χρήστης>"},
    {"usage_download", PART, "<διεύθυνση URL ή απόλυτη διαδρομή>"},
    {"os_win2008_not_supported_product_installed", PART, "Ανατρέξτε στον οδηγό μετεγκατάστασης"},
    {"os_win2008r2_not_supported_product_installed", PART, "Ανατρέξτε στον οδηγό μετεγκατάστασης"},
    {"err_bad_regexp", WHOLE, "Δεν είναι δυνατή η σύνθεση της κανονικής έκφρασης '%s': %s"},
    {"warn_deprecated_option", WHOLE,
     "ΠΡΟΕΙΔΟΠΟΙΗΣΗ: Η επιλογή γραμμής εντολών '%s' είναι υπό απόσυρση και θα αγνοηθεί."},
    {"stop_sent", WHOLE, "Ζητήθηκε ο τερματισμός του προγράμματος εγκατάστασης του Vexon."},
    {"web_components_group_hint_selected", WHOLE, "(επιλέχθηκαν #{selected} από #{total})"},
    {"err_copy3", WHOLE,
     "Δεν είναι δυνατή η αντιγραφή του αρχείου %s στο %s επειδή υπάρχει ήδη ένα αρχείο με το "
     "ίδιο όνομα."},

    // Usual wordings that are wrong, and the text we ship instead
    {"err_undef_wmode", WHOLE,
     "Εσωτερικό σφάλμα στο main.cpp, γραμμή 348: άγνωστη κατάσταση λειτουργίας.",
     "Εσωτερικό σφάλμα στο main, γραμμή 348: άγνωστη κατάσταση λειτουργίας.",
     "source file named as the English text names it"},
    {"usage_cmd_prefix", WHOLE, "Χρήση: πρόγραμμα εγκατάστασης ", "Χρήση: installer ",
     "the command name of the usage line is what the operator types"},
    {"usage_install", PART, "-< όνομα τύπου>", "--installation-type < όνομα τύπου>",
     "a hyphen glued the argument to the option name"},
    {"usage_install", PART, "-< αναγνωριστικό στοιχείου>",
     "--install-component < αναγνωριστικό στοιχείου>",
     "a hyphen glued the argument to the option name"},
    {"usage_remove", PART, "-< αναγνωριστικό στοιχείου>",
     "--remove-component < αναγνωριστικό στοιχείου>",
     "a hyphen glued the argument to the option name"},
    {"usage_selectors", PART, "-< αναγνωριστικό προϊόντος>",
     "--select-product-id < αναγνωριστικό προϊόντος>",
     "a hyphen glued the argument to the option name"},
    {"usage_selectors", PART, "-< αναγνωριστικό έκδοσης>",
     "--select-release-id < αναγνωριστικό έκδοσης>",
     "a hyphen glued the argument to the option name"},
};

// A row gives a key, how much of the text the quotation covers, and the quotation. Where a fourth
// field follows, it is the text we ship instead, and the fifth is the reason: usage_cmd_prefix is
// quoted with "πρόγραμμα εγκατάστασης" but ships with "installer". A key may have several rows, as
// err_rc_param has for its prefix, its next word and its ending.
TEST(GreekCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    // The err_examine_stopped row starts with a line feed and no blank after it, the same edge
    // that kGreekRules sets above, so a change to the start of that text has to touch both places.
    translation::expectQuotedTexts("el_GR", kGreekQuoted);
}

// Monotonic Greek and ASCII; the typographic apostrophe in one text only;
// no Greek question mark, no "?" and no guillemets.
TEST(GreekCatalogueTest, MonotonicGreekLettersAndAsciiOnly) {
    // The predicate judges one code point of the text under the given key. It returns false for
    // ASCII letters too, so it describes only what Greek texts may hold beyond ASCII.
    translation::expectLetters("el_GR", ownTexts(greek()), [](const std::string& key, char32_t c) {
        // U+0386 (Ά) to U+03CE (ώ) takes in the accented vowels, the final sigma and the vowels
        // with dialytika. U+0387, the raised dot, lies inside the span and is cut out. The Greek
        // question mark U+037E and the guillemets fall below the span and the polytonic letters
        // from U+1F00 above it, so they need no case of their own.
        const bool greek_letter = c >= 0x0386 && c <= 0x03CE && c != 0x0387;
        // The exception is tied to the key as well as the character, because usage_opt_dry_run
        // writes the same words with the ASCII apostrophe. Another text with U+2019 would need its
        // key added here.
        return greek_letter || (c == 0x2019 && key == "components_group_deny_conflict_suggestion");
    });
    // The question mark is ASCII, which the letter predicate does not describe, so it gets a pass
    // of its own.
    for (const auto& entry : ownTexts(greek())) {
        // A byte search is enough: in UTF-8 the bytes of a Greek letter are 0x80 or above, so 0x3F
        // can only be a real "?". One in the middle of a text fails as well as one at its end.
        EXPECT_EQ(std::string::npos, entry.second.find('?')) << entry.first;
    }
}

// The keys are listed by hand, so a new question in the catalogue is checked only once its key is
// added here.
TEST(GreekCatalogueTest, QuestionsEndWithTheSemicolon) {
    // Taken once before the loop, so the reference bound for each key points into a map that lives
    // to the end of the test.
    const MessageMap texts = ownTexts(greek());
    for (const char* key :
         {"question_continue", "components_install_remove_them", "releases_upgrade_request2",
          "install_again", "question_show_settings", "ask_customer_feedback",
          "confirm_uninstallation", "web_iup_cancel_confirm", "web_install_cancel_confirm",
          "web_ac_cancel_confirm", "web_uc_cancel_confirm", "web_components_deps_outtro",
          "web_components_deps_remove_outtro"}) {
        // at() demands the key, so a renamed question fails here instead of being judged as an
        // empty text.
        const std::string& text = texts.at(key);
        // back() on an empty string is undefined, so an empty text yields '\0', which differs from
        // ';' and fails under its key. Only the last byte counts: a blank or line feed after the
        // semicolon fails, and so does the lookalike U+037E, whose last UTF-8 byte is 0xBE and not
        // 0x3B.
        EXPECT_EQ(';', text.empty() ? '\0' : text.back()) << key;
    }
}

// Compares finished texts, with the values filled in. What the rows cannot express follows them: a
// text that the caller extends, and the comparison of the error texts with English.
TEST(GreekCatalogueTest, EdgeCasesShowAsExpected) {
    // The values of a row differ from one another, so an exchange of two shows in the result. An
    // empty list goes with a text shown without values, where #{selected} and #{total} must come
    // through unchanged. In usage_cmd_upgrade_tail three values fill six places: the version
    // three, the product two, the release ID one.
    translation::expectFormatted(
        "el_GR",
        {
            // English-only keys keep their English text
            {"email_notification_subject_ok",
             {"host"},
             "Ο πίνακας στο host ενημερώθηκε με επιτυχία"},
            {"web_installation_summary", {}, "Installation summary"},
            {"error_rep_none", {}, ""},
            {"question_continue", {}, "Θέλετε να συνεχίσετε;"},
            // the source file first, then the target
            {"err_copy3",
             {"a.conf", "/etc/a.conf"},
             "Δεν είναι δυνατή η αντιγραφή του αρχείου a.conf στο /etc/a.conf επειδή υπάρχει ήδη "
             "ένα αρχείο με το ίδιο όνομα."},
            // the wrong value first, then the parameter
            {"err_bool_val",
             {"ίσως", "NO_CLEAR"},
             "Καθορίστηκε η λανθασμένη τιμή 'ίσως' για την παράμετρο 'NO_CLEAR'.\n"
             "Με αυτή την παράμετρο μπορείτε να χρησιμοποιήσετε μόνο τις τιμές 'yes' ή 'no'."},
            // the version first, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "Η έκδοση 12.5.30 του προϊόντος 'vexon' είναι ήδη εγκατεστημένη. Χρησιμοποιήστε την "
             "εντολή 'update' για να την ενημερώσετε ή την εντολή 'add' για να εγκαταστήσετε "
             "πρόσθετα στοιχεία."},
            // the entities reach the console as written
            {"err_lock_get",
             {},
             "Αποτυχία κλειδώματος του αρχείου <όνομα αρχείου> λόγω σφάλματος συστήματος."},
            {"web_components_group_hint_selected", {}, "(επιλέχθηκαν #{selected} από #{total})"},
            // the version wherever "%2%" stands, in the English sequence
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "Παραδείγματα:\n"
             "  Αναβάθμιση στο Vexon 12.5.30 (επιλογή με αναγνωριστικό προϊόντος και έκδοση):\n"
             "    upgrade vexon 12.5.30\n"
             "  Αναβάθμιση στο Vexon 12.5.30 (επιλογή με αναγνωριστικό κυκλοφορίας):\n"
             "    upgrade VEXON_12_5_30\n"
             "  Αναβάθμιση στην πιο πρόσφατη διαθέσιμη σταθερή κυκλοφορία του Vexon:\n"
             "    upgrade vexon stable\n"},
        });
    // Used raw, without formatting: err_rc_param ends in the blank after its colon, so "Installer:
    // " and "FOO" join correctly. Trimming the catalogue text would run the two together.
    const MessageMap texts = ownTexts(greek());
    // what the caller appends stands one blank after the colon
    EXPECT_EQ(
        "ΠΡΟΕΙΔΟΠΟΙΗΣΗ: Άγνωστη παράμετρος στο αρχείο ρύθμισης παραμέτρων του Vexon "
        "Installer: FOO",
        texts.at("err_rc_param") + "FOO");
    // every error text is Greek
    const MessageMap english = ownTexts(messageLanguages().front());
    // Collects just what error() adds, so the comparison leaves out texts that are rightly the
    // same in English, such as web_installation_summary above. The reference is the first entry of
    // messageLanguages(), so English has to stay in front.
    MessageMap errors;
    // error() writes into the map it is handed, so the map has to exist, empty, before the call.
    greek().error(errors);
    // An error key has to exist in English as well, since at() looks it up there. Equality is the
    // failure, so a text left in English is reported, and so would be one that is empty in both.
    for (const auto& entry : errors) EXPECT_NE(english.at(entry.first), entry.second);
}

}  // namespace
