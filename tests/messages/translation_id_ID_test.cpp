// The Indonesian catalogue: the texts that the Indonesian conventions fix,
// the glossary and the texts with a blank at an edge. The checks that every
// language runs alike, with its data, are in translated_language_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/format.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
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

// Three error texts carry a blank at an edge where English has none: the
// closing advice starts its own line after a blank, and a blank stands
// before the final line feed of the other two.
const translation::RegisterExpectations kIndonesianRules(translation::withEdges({
    {"id_ID", "err_examine_stopped", translation::Side::LEADING, " \n"},
    {"id_ID", "err_no_space2", translation::Side::TRAILING, " \n"},
    {"id_ID", "err_ssl_strong_recomended", translation::Side::TRAILING, " \n"},
}));

const MessageLanguage& indonesian() { return messageLanguage("id_ID"); }

using translation::PART;
using translation::WHOLE;

// Texts and parts of texts that the Indonesian conventions give, byte for
// byte, or where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kIndonesianQuoted = {
    // Error texts quoted whole
    {"err_lock_locked", WHOLE, "Pemasang Vexon sudah berjalan."},
    {"err_no_inst_types", WHOLE,
     "Anda tidak dapat memilih jenis pemasangan untuk produk yang telah terpasang."},
    {"err_bad_regexp", WHOLE, "Tidak dapat melakukan compile ekspresi reguler '%s': %s"},
    {"err_ext_catalog_feed_parse", WHOLE, "Gagal melakukan parse umpan Katalog Ekstensi: %s."},
    {"err_inf3_parse", WHOLE, "Kesalahan sintaks dalam file %s: \n%s"},
    {"err_config_parse", WHOLE, "Kesalahan sintaks dalam file %s: \n%s"},
    {"err_incompatible_products", WHOLE,
     "Produk '%s' dan '%s' tidak dapat dipasang pada server yang sama."},
    {"err_examine_stopped", WHOLE,
     " \nPecahkan semua masalah yang ditemukan dan jalankan kembali Pemasang Vexon."},
    {"err_no_space2", WHOLE,
     "File tidak dapat diunduh, mungkin karena jumlah ruang disk bebas yang tidak cukup. \n"},
    {"err_deps_resolve_build", WHOLE, "Tidak dapat memasang paket \u201C%s\u201D."},
    {"err_installation_stopped_apt_error", WHOLE, "apt-get gagal disertai dengan pesan berikut:"},
    {"err_rc_ignored", WHOLE,
     "PERINGATAN: Parameter usang yang diabaikan dalam file konfigurasi Pemasang Vexon: "},
    {"param_path_not_full", WHOLE,
     "Jalur yang diberikan tidak lengkap. Harap berikan jalur yang lengkap."},
    {"err_ssl_strong_recomended", PART, "Peringatan: Kami menyarankan agar Anda"},

    // Conventions: names, prefixes, address, Latin tokens
    {"err_unkn_option", PART, "Jalankan Pemasang dengan"},
    {"err_bad_pkgtag", PART, "file konfigurasi Pemasang Vexon"},
    {"err_bad_match_arg", PART, "Kesalahan pemasang internal"},
    {"err_basepkg_noread", PART, "Kesalahan internal"},
    {"err_rc_param", PART, "PERINGATAN:"},
    {"err_bad_semnum", PART, "Kesalahan terjadi"},
    {"err_unkn_pkgtype", PART, "baris 251"},
    {"err_curl_init", PART, "Gagal"},
    {"err_lock_failed", PART, "Tidak dapat"},
    {"err_copy2", PART, "Tidak bisa"},
    {"err_comps_not_found_use_list", PART, "Gunakan perintah 'list'"},
    {"err_no_prod_rel_id_advice", PART, "Jalankan"},
    {"err_opt_need_prod_id", PART, "Tentukan"},
    {"err_cmd_upgrade_no_release", PART, "Pastikan"},
    {"err_inf3_osarch", PART, "'os_arch'"},
    {"err_inf3_upgalw", PART, "'upgrade_allowed_from'"},
    {"err_bool_val", PART, "'yes'"},
    {"err_bool_val", PART, "'no'"},
    {"err_bad_match_arg", PART, "NULL"},
    {"err_user_lost", PART, "Ctrl + D"},
    {"err_rc_line", PART, "'parameter_name=parameter_value'"},
    {"err_deps_install_build", PART, "\"%s\""},
    {"err_opt_conflict", PART, "'--%s' dan '--%s'"},

    // Usual wordings that are wrong, and the text we ship instead
    {"err_undef_wmode", WHOLE,
     "Kesalahan internal di main.cpp, baris 348: mode operasi yang tidak dikenal.",
     "Kesalahan internal di main, baris 348: mode operasi yang tidak dikenal.",
     "the internal error names the source as English does"},
    {"err_lock_get", WHOLE, "Gagal mengunci file &lt;file name&gt; karena kesalahan sistem.",
     "Gagal mengunci file <file name> karena kesalahan sistem.", "an entity in a plain text"},
    {"err_no_debpartver", PART, "&lt;line number&gt;", "<line number>",
     "an entity in a plain text"},
    {"err_opt_parse_add", WHOLE,
     "Jalankan Pemasang Vexon dengan opsi &apos;help %s -v&apos; untuk mendapatkan informasi "
     "tentang opsi yang tersedia untuk perintah ini.",
     "Jalankan Pemasang Vexon dengan opsi 'help %s -v' untuk mendapatkan informasi tentang opsi "
     "yang tersedia untuk perintah ini.",
     "an entity in a plain text: the console would show it as written"},

    // Console and web texts
    {"download_file", WHOLE, "Mengunduh file "},
    {"err_pkg_clash", PART, "\u201C%s\u201D dan \u201C%s\u201D"},
    {"usage_no_warn", PART, " Opsi untuk menekan peringatan:\n"},
    {"usage_proxy", PART, "<host>"},
    {"usage_proxy", PART, "<port>"},
    {"usage_selectors", PART, "--select-release-latest"},
    {"err_no_pagers", PART, "'less'"},
    {"web_selfupgrade_autorefresh1", PART, "<br/>"},
    {"web_releases_no_avail", PART, "<br/>"},
    {"web_releases_no_avail", PART, "<a href=\"preferences.html\">"},
    {"web_selfupgrade_autorefresh2", WHOLE, "ini"},
    {"Deckwright", WHOLE, "Pemasang Vexon"},
    {"web_caption", WHOLE, "Pemasang Vexon"},
    {"web_intro2", WHOLE, "Pemasang Vexon"},
    {"stop_sent", PART, "Penginstal Vexon"},
    {"usage_cmd_stop", PART, "Penginstal Vexon"},
    {"usage_commands", PART, "Penginstal Vexon"},
    {"usage_opt_stop_terminate", PART, "Penginstal Vexon"},
    {"hello_page_body", PART, "Trelmax"},
    {"web_summary_page", WHOLE, "Ringkasan"},
    {"web_preferences_page", WHOLE, "Perbarui sumber dan pengaturan pemasangan"},
    {"web_iup_cancel_confirm", WHOLE, "Pemasangan produk belum selesai.\\nBatalkan saja?"},
    {"web_works_better", WHOLE, " bekerja lebih baik dengan "},
    {"web_instead_of", WHOLE, "Anda telah memilih: "},

    // Texts equal to English
};

TEST(IndonesianCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    translation::expectQuotedTexts("id_ID", kIndonesianQuoted);
    const MessageMap texts = ownTexts(indonesian());
    EXPECT_EQ(ownTexts(messageLanguages().front()).at("web_copyright"), texts.at("web_copyright"));
    const std::string& refresh = texts.at("web_selfupgrade_autorefresh1");
    const std::string ending = "ikuti tautan ";
    EXPECT_EQ(0, refresh.compare(refresh.size() - ending.size(), ending.size(), ending)) << refresh;
}

// The glossary: each term in the text of its example key (a label may
// begin with it in capitals).
TEST(IndonesianCatalogueTest, GlossaryTermsStandInTheirExampleTexts) {
    translation::expectGlossaryTerms(
        "id_ID", {
                     {"web_update_components", "komponen", "Komponen"},
                     {"installling_pkgs", "paket", "Paket"},
                     {"web_product_details", "produk", "Produk"},
                     {"web_product_version", "versi", "Versi"},
                     {"usage_cmd_list_all", "rilis", "Rilis"},
                     {"web_select_installation_types", "tipe pemasangan", "Tipe pemasangan"},
                     {"web_cancel_installation", "pemasangan", "Pemasangan"},
                     {"web_update_components", "perbarui", "Perbarui"},
                     {"web_upgrade_to", "tingkatkan", "Tingkatkan"},
                     {"web_add_remove_components", "hapus", "Hapus"},
                     {"web_product_source", "sumber", "Sumber"},
                     {"web_mirror_server", "Server mirror", "Server mirror"},
                     {"web_proxy_address", "proxy", "Proxy"},
                     {"web_installer_settings", "pengaturan", "Pengaturan"},
                     {"usage_commands", "opsi", "Opsi"},
                     {"options_page_body3", "parameter", "Parameter"},
                     {"usage_opt_separate_log", "file log", "File log"},
                     {"pkg_select_reason", "dependensi", "Dependensi"},
                     {"web_components_deps_conflict_intro", "konflik", "Konflik"},
                     {"web_select_checkbox_to_continue", "kotak centang", "Kotak centang"},
                     {"usage_header", "wisaya", "Wisaya"},
                     {"usage_web", "antarmuka web", "Antarmuka web"},
                     {"goto_webinterface_url", "peramban", "Peramban"},
                     {"usage_opt_email", "surel", "Surel"},
                     {"usage_opt_install_preset", "prasetelan", "Prasetelan"},
                 });
}

// Every error text has the line feeds of its English text; the secure
// connection warning keeps ten lines, each ending with a blank.
TEST(IndonesianCatalogueTest, ErrorTextsKeepTheEnglishLineBreaks) {
    translation::expectErrorLineFeedsAsEnglish("id_ID");
    MessageMap errors;
    indonesian().error(errors);
    const std::string& ssl = errors.at("err_ssl_strong_recomended");
    std::size_t lines = 0;
    for (std::size_t at = ssl.find('\n'); at != std::string::npos; at = ssl.find('\n', at + 1)) {
        EXPECT_EQ(' ', ssl[at - 1]) << "line " << lines;
        ++lines;
    }
    EXPECT_EQ(10u, lines);
}

// ASCII only, but for the typographic quotation marks of two texts.
TEST(IndonesianCatalogueTest, AsciiButForTwoPairsOfQuotationMarks) {
    const std::set<std::string> typographic = {"err_deps_resolve_build", "err_pkg_clash"};
    translation::expectLetters("id_ID", ownTexts(indonesian()),
                               [&typographic](const std::string& key, char32_t c) {
                                   return typographic.count(key) && (c == 0x201C || c == 0x201D);
                               });
}

TEST(IndonesianCatalogueTest, EdgeCasesShowAsExpected) {
    translation::expectFormatted(
        "id_ID",
        {
            // English-only keys keep their English text
            {"web_connection_error", {}, "The connection to Vexon Installer was lost."},
            {"web_error_log_link", {}, "View the log"},
            {"email_notification_subject_ok", {"host"}, "Panel di host berhasil diperbarui"},
            {"error_rep_none", {}, ""},
            {"web_caption", {}, "Pemasang Vexon"},
            {"err_lock_locked", {}, "Pemasang Vexon sudah berjalan."},
            // two products in the English order
            {"err_incompatible_products",
             {"a", "b"},
             "Produk 'a' dan 'b' tidak dapat dipasang pada server yang sama."},
            // each option name after two dashes, between apostrophes
            {"err_opt_conflict",
             {"xml", "debug"},
             "Opsi '--xml' dan '--debug' tidak dapat ditentukan bersamaan"},
            // the wrong value first, then the parameter
            {"err_bool_val",
             {"mungkin", "NO_CLEAR"},
             "Nilai yang salah 'mungkin' ditentukan untuk parameter 'NO_CLEAR'. \n"
             "Anda hanya dapat menggunakan nilai 'yes' atau 'no' dengan parameter ini."},
            // the version first, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "Versi 12.5.30 dari produk 'vexon' sudah terpasang. Gunakan perintah 'update' untuk "
             "memperbaruinya atau perintah 'add' untuk memasang komponen tambahan."},
            // the file first, then the directory
            {"err_copy2",
             {"a.conf", "/etc/a.conf"},
             "Tidak bisa menyalin file a.conf karena yang ada adalah direktori /etc/a.conf, bukan "
             "file."},
            // the apostrophes of the command reach the console as such
            {"err_opt_parse_add",
             {"install"},
             "Jalankan Pemasang Vexon dengan opsi 'help install -v' untuk mendapatkan informasi "
             "tentang opsi yang tersedia untuk perintah ini."},
            {"download_file", {}, "Mengunduh file "},
            {"wizard_legend_d_deselect_all", {}, "(D) Batalkan semua pilihan"},
            // the operating system's description in place of "%s"
            {"web_releases_no_avail",
             {"'Debian' 'Linux' '12' 'x86_64'"},
             "Tidak ada produk untuk sistem operasi Anda<br/>( 'Debian' 'Linux' '12' 'x86_64' ) "
             "yang tersedia<br/> dari sumber yang dipilih.<br/><br/>Anda dapat mencoba <a "
             "href=\"preferences.html\">menggunakan sumber lain</a>.<br/>"},
            // the version wherever "%2%" stands, in the English sequence
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "Contoh:\n"
             "  Tingkatkan ke Vexon 12.5.30 (dipilih menurut ID produk dan versi):\n"
             "    upgrade vexon 12.5.30\n"
             "  Tingkatkan ke Vexon 12.5.30 (dipilih menurut ID rilis):\n"
             "    upgrade VEXON_12_5_30\n"
             "  Tingkatkan ke rilis Vexon stabil terbaru yang tersedia:\n"
             "    upgrade vexon stable\n"},
        });
    const MessageMap texts = ownTexts(indonesian());
    // The stop by the user, then a blank, a line feed and the closing advice
    // from the first column.
    EXPECT_EQ(
        "Pemasangan dihentikan atas permintaan pengguna.  \n"
        "Pecahkan semua masalah yang ditemukan dan jalankan kembali Pemasang Vexon.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // The self-upgrade paragraph: the link on "ini", then the full stop.
    const std::string paragraph = texts.at("web_selfupgrade_autorefresh1") + "<a>" +
                                  texts.at("web_selfupgrade_autorefresh2") + "</a>" +
                                  texts.at("web_selfupgrade_autorefresh3");
    EXPECT_NE(std::string::npos, paragraph.find("ikuti tautan <a>ini</a>.")) << paragraph;
    // The cancel question of the product selection asks on a second line.
    const std::string& question = texts.at("web_iup_cancel_confirm");
    const std::size_t escape = question.find("\\n");
    ASSERT_NE(std::string::npos, escape);
    EXPECT_EQ("Pemasangan produk belum selesai.", question.substr(0, escape));
    EXPECT_EQ("Batalkan saja?", question.substr(escape + 2));
    // Every error text is Indonesian.
    const MessageMap english = ownTexts(messageLanguages().front());
    MessageMap errors;
    indonesian().error(errors);
    for (const auto& entry : errors) EXPECT_NE(english.at(entry.first), entry.second);
}

}  // namespace
