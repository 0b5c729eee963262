// The per-language data of the checks that every translated language runs.

#include "tests/messages/TranslatedLanguages.h"

namespace translation {

// One row for each translated language, built on the first call and kept for the life of the
// program. The initialisers are positional, in the order of the members of TranslatedLanguage, and
// a row may stop early, when the remaining members take their defaults. To reach a later member
// the ones before it must be written out even at their default: "ar" states StatusLine::REDRAWN
// only to get to LocaleNames::OWN_ONLY, and "th_TH" states LocaleNames::STANDARD to get to
// HelpOptionsPage::CLOSED_OTHERWISE. The enum classes make a value in the wrong place a compile
// error.
const std::vector<TranslatedLanguage>& translatedLanguages() {
    // code; the keys whose text is the English one; the ways a fresh process
    // comes to the language (or falls back to English) beyond the standard
    // ones; where they differ from the usual: the status line, whether the
    // standard ways apply, how the help-options page closes
    static const std::vector<TranslatedLanguage> languages = {
        {"ar",
         {"Deckwright", "web_caption", "web_intro2", "error_rep_none",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             fromLang("ar_EG.UTF-8", "ar", "ar"),
             fromLang("ar_SA.UTF-8", "ar", "ar"),
             fromLcAll("ar_EG.UTF-8", "de_DE.UTF-8", "ar", "ar"),
             fromLang("ar_EG.utf8", "en_US", "en_US"),
             fromLang("ar_EGY.UTF-8", "en_US", "en_US"),
             byName("ar", "ar.UTF-8", "ar"),
             byName("ar.UTF-8", "ar.UTF-8", "ar"),
             byName("ar-EG", "ar", "ar"),
             byName("ar_SA.UTF-8", "ar", "ar"),
             byName("ar_EG.utf8", "en_US", "en_US"),
             byName("ar_EGY.UTF-8", "en_US", "en_US"),
         },
         StatusLine::REDRAWN,
         LocaleNames::OWN_ONLY},
        {"ca_ES",
         {"Deckwright", "web_caption", "web_intro2", "error_rep_none",
          "web_selfupgrade_autorefresh3", "web_copyright", "web_warn_server_end"},
         {
             fromLang("ca_AD.UTF-8", "en_US", "en_US"),
             fromLang("ca.UTF-8", "en_US", "en_US"),
         }},
        {"cs_CZ",
         {"Deckwright", "web_caption", "web_intro2", "web_copyright",
          "web_selfupgrade_autorefresh3", "web_warn_server_end", "error_rep_none"},
         {
             byName("cs", "en_US", "en_US"),
         }},
        {"da_DK",
         {"Deckwright", "web_caption", "web_intro2", "web_copyright",
          "web_selfupgrade_autorefresh3", "web_warn_server_end", "error_rep_none",
          "web_mirror_server", "web_product_version", "web_selfupgrade_autorefresh2"},
         {
             fromLang("da.UTF-8", "en_US", "en_US"),
         }},
        {"de_DE",
         {"Deckwright", "web_caption", "web_intro2", "web_product_version",
          "web_selfupgrade_autorefresh3", "web_warn_server_end", "web_copyright", "error_rep_none"},
         {
             byName("de_AT", "en_US", "en_US"),
             byName("de", "en_US", "en_US"),
             fromLcAll("de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "de_DE"),
         }},
        {"el_GR",
         {"Deckwright", "web_caption", "web_intro2", "web_copyright", "error_rep_none",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("el", "en_US", "en_US"),
             fromLang("el_CY.UTF-8", "en_US", "en_US"),
             fromLang("el.UTF-8", "en_US", "en_US"),
         }},
        {"es_ES",
         {"Deckwright", "web_caption", "web_intro2", "web_copyright", "error_rep_none",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             fromLang("es_MX.UTF-8", "en_US", "en_US"),
             fromLang("es.UTF-8", "en_US", "en_US"),
         }},
        {"fi_FI",
         {"Deckwright", "web_caption", "web_intro2", "error_rep_none",
          "web_selfupgrade_autorefresh3", "web_warn_server_end", "web_copyright"},
         {
             byName("fi.UTF-8", "en_US", "en_US"),
             fromLang("fi.UTF-8", "en_US", "en_US"),
         }},
        {"fr_FR",
         {"web_copyright", "web_product_version", "web_selfupgrade_autorefresh3",
          "web_warn_server_end", "error_rep_none"},
         {
             fromLang("fr_CA.UTF-8", "en_US", "en_US"),
             fromLang("fr.UTF-8", "en_US", "en_US"),
         }},
        {"he_IL",
         {"web_caption", "web_intro2", "web_copyright", "web_selfupgrade_autorefresh3",
          "web_warn_server_end", "error_rep_none"},
         {
             fromLang("iw_IL.UTF-8", "en_US", "en_US"),
             byName("iw_IL.UTF-8", "en_US", "en_US"),
         }},
        {"hu_HU",
         {"Deckwright", "web_caption", "web_intro2", "web_copyright", "error_rep_none",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("hu", "en_US", "en_US"),
         }},
        {"id_ID",
         {"web_copyright", "error_rep_none", "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             fromLang("id.UTF-8", "en_US", "en_US"),
         }},
        {"it_IT",
         {"Deckwright", "error_rep_none", "web_caption", "web_intro2", "web_password",
          "web_selfupgrade_autorefresh2", "web_selfupgrade_autorefresh3", "web_warn_server_end",
          "web_copyright"},
         {
             byName("it", "en_US", "en_US"),
             byName("it_CH", "en_US", "en_US"),
             fromLang("it.UTF-8", "en_US", "en_US"),
             fromLang("it_CH.UTF-8", "en_US", "en_US"),
         }},
        {"ja_JP",
         {"error_rep_none", "web_copyright", "web_copyright_notice", "web_warn_server_end"},
         {
             byName("ja", "en_US", "en_US"),
             fromLang("ja_JP.eucJP", "en_US", "en_US"),
             fromLang("ja.UTF-8", "en_US", "en_US"),
         },
         StatusLine::NOT_REDRAWN},
        {"ko_KR",
         {"Deckwright", "web_caption", "web_intro2", "web_copyright", "web_copyright_notice",
          "web_selfupgrade_autorefresh3", "web_warn_server_end", "error_rep_none"},
         {
             byName("ko", "en_US", "en_US"),
             fromLang("ko_KR.EUC-KR", "en_US", "en_US"),
             fromLang("ko.UTF-8", "en_US", "en_US"),
         },
         StatusLine::NOT_REDRAWN},
        {"ms_MY",
         {"web_copyright", "error_rep_none", "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("ms.UTF-8", "en_US", "en_US"),
             fromLang("ms.UTF-8", "en_US", "en_US"),
         }},
        {"nb_NO",
         {"Deckwright", "error_rep_none", "web_caption", "web_copyright", "web_intro2",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {}},
        {"nl_NL",
         {"Deckwright", "error_rep_none", "err_opt_parse_add", "web_caption", "web_copyright",
          "web_intro2", "web_prodversion_details", "web_selfupgrade_autorefresh2",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {}},
        {"pl_PL",
         {"error_rep_none", "web_copyright", "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             fromLang("pl_PL.ISO-8859-2", "en_US", "en_US"),
             fromLang("pl.UTF-8", "en_US", "en_US"),
         }},
        {"pt_BR",
         {"error_rep_none", "web_back", "web_copyright", "web_selfupgrade_autorefresh2",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("pt_PT", "pt_PT.UTF-8", "pt_PT"),
         }},
        {"pt_PT",
         {"Deckwright", "error_rep_none", "web_caption", "web_copyright", "web_intro2",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("PT_pt.UTF-8", "en_US", "en_US"),
         }},
        {"ro_RO",
         {"Deckwright", "error_rep_none", "web_caption", "web_copyright", "web_intro2",
          "web_selfupgrade_autorefresh2", "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("ro", "en_US", "en_US"),
         }},
        {"ru_RU",
         {"error_rep_none", "web_copyright", "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("ru", "en_US", "en_US"),
         }},
        {"sv_SE",
         {"Deckwright", "error_rep_none", "web_caption", "web_copyright", "web_intro2",
          "web_product_version", "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {}},
        {"th_TH",
         {"Deckwright", "error_rep_none", "web_caption", "web_intro2", "web_warn_server_end",
          "web_selfupgrade_autorefresh3"},
         {
             byName("th", "en_US", "en_US"),
             fromLang("th_TH.TIS-620", "en_US", "en_US"),
         },
         StatusLine::NOT_REDRAWN,
         LocaleNames::STANDARD,
         HelpOptionsPage::CLOSED_OTHERWISE},
        {"tl_PH",
         {"Deckwright", "error_rep_none", "web_caption", "web_copyright", "web_intro2",
          "web_language", "web_mirror_server", "web_password", "web_selfupgrade_autorefresh2",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("TL_PH.UTF-8", "en_US", "en_US"),
         }},
        {"tr_TR",
         {"error_rep_none", "web_caption", "web_intro2", "web_copyright",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             fromLang("tr_TR.utf-8", "en_US", "en_US"),
             fromLang("tr_TR.ISO-8859-9", "en_US", "en_US"),
             fromLang("tr.UTF-8", "en_US", "en_US"),
         }},
        {"uk_UA",
         {"Deckwright", "error_rep_none", "web_caption", "web_copyright", "web_intro2",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("UK_UA.UTF-8", "en_US", "en_US"),
         }},
        {"vi_VN",
         {"error_rep_none", "web_copyright", "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("vi", "en_US", "en_US"),
         }},
        {"zh_CN",
         {"Deckwright", "error_rep_none", "web_caption", "web_intro2",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("zh_CN.GB2312", "en_US", "en_US"),
             byName("zh", "en_US", "en_US"),
             fromLang("zh_SG.UTF-8", "en_US", "en_US"),
         },
         StatusLine::NOT_REDRAWN},
        {"zh_TW",
         {"Deckwright", "error_rep_none", "web_caption", "web_intro2",
          "web_selfupgrade_autorefresh3", "web_warn_server_end"},
         {
             byName("zh_TW.Big5", "en_US", "en_US"),
             byName("zh_HK.UTF-8", "en_US", "en_US"),
             byName("zh", "en_US", "en_US"),
             fromLang("zh_HK.UTF-8", "en_US", "en_US"),
         },
         StatusLine::NOT_REDRAWN},
    };
    // The reference is to the function's static vector, which is const and so never grows or
    // moves. A test may therefore keep the address of a row, as the PrintTo overload for a pointer
    // expects, and the const char* code stays valid too, being a string literal. Keep the vector
    // static: a local one would be gone before the caller read it.
    return languages;
}

// Joins the two sources of locale rows for one language. For "nb_NO", whose own list is empty, the
// result is exactly standardChoices("nb_NO"); for "ar", which is OWN_ONLY, it is just the eleven
// rows written in the table; for "hu_HU" it is the standard rows followed by the single
// byName("hu", ...) row.
std::vector<LocaleChoice> allChoices(const TranslatedLanguage& language) {
    // Starts empty and stays so for an OWN_ONLY language until its own rows are added. Such a
    // language with an empty choices list would give no rows at all, and a test that loops over
    // them would check nothing, so OWN_ONLY needs its ways to the language written out in the
    // table.
    std::vector<LocaleChoice> rows;
    // The standard rows are made from the code alone, so they fit only a language that is chosen
    // by its full code. "ar" has no country in its code and is reached through names such as
    // "ar_EG.UTF-8" and "ar_SA.UTF-8", which is why its row opts out here.
    if (language.names == LocaleNames::STANDARD) rows = standardChoices(language.code);
    // Appends copies after the standard rows, so the table itself is not changed and the standard
    // rows keep their place at the front. Nothing is merged or replaced: an own row that repeats a
    // standard one is listed twice, and one that contradicts it does not override it, as both stay
    // in the list. A language that departs from a standard row therefore has to be OWN_ONLY.
    rows.insert(rows.end(), language.choices.begin(), language.choices.end());
    // Returned by value, so the caller owns the list and may hold it longer than the language it
    // was made from. Each call builds it anew; a loop has to take begin and end from one result,
    // not from two calls.
    return rows;
}

}  // namespace translation
