// The Malay catalogue: the texts that the Malay conventions fix, the glossary
// and the line breaks of the error texts. The checks that every language runs
// alike, with its data, are in translated_language_test.cpp.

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

namespace {

using translation::codePoints;
using translation::expectFormatted;
using translation::expectQuotedTexts;
using translation::Match;
using translation::QuotedText;

const MessageLanguage& malay() { return messageLanguage("ms_MY"); }

using translation::PART;
using translation::WHOLE;

// Texts and parts of texts that the Malay conventions give, byte for byte,
// or where the usual wording is wrong, the one we ship.
const std::vector<QuotedText> kMalayQuoted = {
    // Error texts quoted whole
    {"err_bad_regexp", WHOLE, "Tidak dapat mengumpulkan ungkapan biasa '%s': %s"},
    {"err_lock_locked", WHOLE, "Pemasang Vexon sudah berjalan."},
    {"err_rcfile_open", WHOLE, "Tidak dapat membaca fail konfigurasi pemasang %s."},
    {"err_build_incomp", WHOLE,
     "Versi binaan yang anda cuba pasang tidak sesuai dengan sistem pengendalian anda."},
    {"param_path_not_full", WHOLE,
     "Laluan yang ditentukan tidak lengkap. Sila tentukan laluan yang lengkap."},
    {"err_rc_param", WHOLE,
     "AMARAN: Parameter tidak diketahui dalam fail konfigurasi Pemasang Vexon: "},
    {"err_comprem_required", WHOLE,
     "Tidak dapat mengalih keluar komponen %s: \nini komponen yang diperlukan."},
    {"err_examine_stopped", WHOLE,
     "\n Selesaikan semua isu yang ditemui dan jalankan Pemasang Vexon semula."},
    {"err_installation_stopped_apt_error", WHOLE, "apt-get gagal dengan mesej berikut:"},
    {"err_copy3", WHOLE,
     "Tidak dapat menyalin fail %s ke %s kerana fail dengan nama tersebut sudah wujud."},

    // Conventions: prefixes, address, failure sentences, Latin tokens
    {"err_rc_ignored", PART, "AMARAN: "},
    {"err_ssl_strong_recomended", PART, "Amaran: Kami "},
    {"err_unkn_pkgtype", PART, "Ralat dalaman dalam Installer, baris 251"},
    {"err_cmd_override", PART, "Sila rujuk halaman bantuan"},
    {"err_no_prod_rel_id_advice", PART, "Jalankan Pemasang Vexon"},
    {"err_comps_not_found_use_list", PART, "Gunakan perintah 'list'"},
    {"err_cmd_upgrade_no_release", PART, "Pastikan"},
    {"err_exec_cmd_not_found", PART, "Gagal melaksanakan"},
    {"err_lock_failed", PART, "Tidak dapat"},
    {"err_copy2", PART, "Tidak boleh"},
    {"err_bool_val", PART, "'yes' atau 'no'"},
    {"err_no_apt", PART, "'apt'"},
    {"err_custom_installation_in_non_interactive_mode", PART, "--installation-type Custom"},
    {"err_ssl_strong_recomended", PART, "Vexon."},
    {"err_rc_eqsign", PART, "'parameter_name=parameter_value'"},
    {"err_rpmtrans_fork", PART, "operasi fork"},

    // Usual wordings that are wrong, and the text we ship instead
    {"err_undef_wmode", WHOLE,
     "Ralat dalaman dalam main.cpp, baris 348: mod operasi tidak diketahui.",
     "Ralat dalaman dalam main, baris 348: mod operasi tidak diketahui.",
     "the internal error names the source as English does"},
    {"err_opt_parse_add", WHOLE,
     "Jalankan Pemasang Vexon dengan pilihan &apos;help %s -v&apos; untuk butiran tentang pilihan "
     "yang tersedia dengan perintah ini.",
     "Jalankan Pemasang Vexon dengan pilihan 'help %s -v' untuk butiran tentang pilihan yang "
     "tersedia dengan perintah ini.",
     "an entity in a plain text: the console would show it as written"},
    {"err_exec_forkfail", WHOLE,
     "Gagal untuk melaksanakan perintah luar: operasi pencawang() gagal.",
     "Gagal untuk melaksanakan perintah luar: operasi fork() gagal.", "a translated function name"},
    {"err_empty_version", WHOLE, "Versi tidak dinyatakan. Ralat dalam Versi.ccp.",
     "Versi tidak dinyatakan. Ralat dalam Version.",
     "a translated and misspelt source name; English names Version"},
    {"err_basepkg_noread", WHOLE,
     "Ralat dalaman: kaedah readInfo() tidak disokong oleh kelas Pakej",
     "Ralat dalaman: kaedah readInfo() tidak disokong oleh kelas Package",
     "a translated class name"},
    {"err_bad_match_arg", PART, "argumen NOL", "argumen NULL", "a translated programming name"},
    {"err_rc_line", PART, "'parameter_nama=parameter_nilai'", "'parameter_name=parameter_value'",
     "the line form is a fixed word"},
    {"err_rc_value", PART, "'parameter_nama=parameter_nilai'", "'parameter_name=parameter_value'",
     "the line form is a fixed word"},
    {"err_lock_get", PART, "&lt;file name&gt;", "<file name>", "an entity in a plain text"},
    {"err_no_debpartver", PART, "&lt;line number&gt;", "<line number>",
     "an entity in a plain text"},

    // Console texts
    {"Deckwright", WHOLE, "Pemasang Vexon"},
    {"download_file", WHOLE, "Memuat turun fail "},
    {"download_total_progress", WHOLE, "(%s daripada %s) "},
    {"download_retry_progress", WHOLE, " (cuba semula %s daripada %s)"},
    {"yesno_retry", WHOLE, "Taip Y untuk ya atau N untuk tidak"},
    {"usage_header", PART, "installer [OPTIONS]"},
    {"usage_commands", PART, "installer COMMAND [OPTIONS]"},
    {"usage_cmd_prefix", PART, "installer "},
    {"usage_opt_stop_terminate", PART, "pemasang Vexon"},
    {"usage_deprecated", PART, "--source"},
    {"usage_cmd_list_tail", PART, "--components\n"},
    {"usage_cmd_list_tail", PART, "'testing'"},
    {"usage_cmd_install_tail", PART, "--preset Full"},
    {"usage_selector", PART, "SELECTOR"},
    {"usage_selector", PART, "'stable'"},
    {"usage_selector", PART, "'all'"},
    {"usage_product", PART, "PRODUCT"},
    {"usage_cmd_add_remove_tail", PART, "PRODUCT"},
    {"usage_components", PART, "COMPONENTS"},
    {"err_no_pagers", PART, "'less' mahupun 'more'"},
    {"usage_opt_override_env", PART, "'dedicated'"},
    {"components_page_bottom_toggle_groups", PART, "<+>"},
    {"hello_page_body", PART, "Trelmax"},
    // argument names, in Malay or as in English
    {"usage_install", PART, "<jenis nama>"},
    {"usage_install", PART, "<id komponen>"},
    {"usage_download", PART, "<URL atau laluan>"},
    {"usage_download", PART, "<nombor>"},
    {"usage_download", PART, "<dir>"},
    {"settings_page_body", PART, "<hos>"},
    {"settings_page_body", PART, "<pengguna>"},
    {"settings_page_body", PART, "<pas>"},
    {"settings_page_body", PART, "<N>"},
    {"usage_proxy", PART, "<host>"},
    {"usage_proxy", PART, "<port>"},
    {"usage_proxy", PART, "<user>"},
    {"usage_proxy", PART, "<password>"},
    {"usage_override", PART, "<arg>"},
    {"usage_logging", PART, "<email>"},
    {"usage_web", PART, "<file.pem>"},

    // Web texts
    {"web_caption", WHOLE, "Pemasang Vexon"},
    {"web_intro2", WHOLE, "Pemasang Vexon"},
    {"web_copyright_notice", WHOLE, "Hak cipta terpelihara"},
    {"web_selfupgrade_autorefresh2", WHOLE, "pautan"},
    {"web_selfupgrade_autorefresh1", PART, "<br/>"},
    {"web_releases_no_avail", PART, "<br/><br/>"},
    {"web_releases_no_avail", PART, "<a href='preferences.html'/>gunakan sumber lain</a/>",
     "<a href=\"preferences.html\">gunakan sumber lain</a>",
     "the link as English writes it: a self-closing start tag and a slash in the end tag are "
     "markup errors"},
    {"web_iup_cancel_confirm", WHOLE, "Pemasangan produk belum selesai.\\nBatalkan juga?"},
    {"web_components_group_hint_selected", WHOLE, "(#{selected} daripada #{total} dipilih)"},

    // Texts equal to English
};

TEST(MalayCatalogueTest, QuotedTextsAreAsTheConventionsGiveThem) {
    translation::expectQuotedTexts("ms_MY", kMalayQuoted);
    const MessageMap texts = ownTexts(malay());
    EXPECT_EQ(ownTexts(messageLanguages().front()).at("web_copyright"), texts.at("web_copyright"));
    const std::string& refresh = texts.at("web_selfupgrade_autorefresh1");
    EXPECT_EQ(' ', refresh.back()) << refresh;
}

// The glossary: each term in the text of its example key (a label may
// begin with it in capitals).
TEST(MalayCatalogueTest, GlossaryTermsStandInTheirExampleTexts) {
    translation::expectGlossaryTerms(
        "ms_MY", {
                     {"web_update_components", "komponen", "Komponen"},
                     {"installling_pkgs", "pakej", "Pakej"},
                     {"web_product_details", "produk", "Produk"},
                     {"web_product_version", "versi", "Versi"},
                     {"usage_cmd_list_all", "keluaran", "Keluaran"},
                     {"insttypes_page_hdr", "jenis pemasangan", "Jenis pemasangan"},
                     {"web_components_dropdown_to_install", "pasang", "Pasang"},
                     {"web_cancel_installation", "pemasangan", "Pemasangan"},
                     {"web_update_components", "kemas kini", "Kemas kini"},
                     {"web_upgrade_to", "naik taraf", "Naik taraf"},
                     {"web_add_remove_components", "alih keluar", "Alih keluar"},
                     {"web_product_source", "sumber", "Sumber"},
                     {"web_mirror_server", "Pelayan cermin", "Pelayan cermin"},
                     {"new_build_avail", "pelayan", "Pelayan"},
                     {"web_proxy_address", "proksi", "Proksi"},
                     {"web_installer_settings", "tetapan", "Tetapan"},
                     {"options_page_body3", "parameter", "Parameter"},
                     {"usage_opt_separate_log", "fail log", "Fail log"},
                     {"pkg_select_reason", "kebergantungan", "Kebergantungan"},
                     {"web_components_deps_conflict_intro", "bercanggah", "Bercanggah"},
                     {"usage_header", "bestari", "Bestari"},
                     {"usage_selector", "peringkat", "Peringkat"},
                     {"download_all_done", "muat turun", "Muat turun"},
                     {"usage_commands", "pilihan", "Pilihan"},
                     {"usage_cmd_help", "perintah", "Perintah"},
                     {"settings_page_cfg", "pemasang", "Pemasang"},
                     {"releases_no_avail", "sistem pengendalian", "Sistem pengendalian"},
                     {"usage_web", "antara muka web", "Antara muka web"},
                     {"usage_cmd_list_tail", "praset", "Praset"},
                     {"goto_webinterface_url", "pelayar", "Pelayar"},
                     // the error set
                     {"err_no_product_id", "sumber pemasangan", "Sumber pemasangan"},
                     {"err_opt_need_prod_id", "baris perintah", "Baris perintah"},
                     {"err_deb_info_apt_cache", "repositori", "Repositori"},
                     {"err_pkg_dwnld", "memuat turun", "Memuat turun"},
                     {"err_comprem_required", "mengalih keluar", "Mengalih keluar"},
                     {"err_prod_ver_already_installed", "mengemas kini", "Mengemas kini"},
                     {"err_cmd_upgrade_no_smth", "keluaran", "Keluaran"},
                 });
}

// Every error text has the line feeds of its English text, each inside a
// text after a blank; only the closing advice of the examination begins
// like English with a line feed and a blank. The three texts that English
// ends with a line feed end with it too, without a blank before it.
TEST(MalayCatalogueTest, ErrorTextsKeepTheEnglishLineBreaks) {
    translation::expectErrorLineFeedsAsEnglish("ms_MY");
    MessageMap errors;
    malay().error(errors);
    for (const auto& entry : errors) {
        const std::string& text = entry.second;
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + 1)) {
            if (at == 0 || at + 1 == text.size()) continue;
            EXPECT_EQ(' ', text[at - 1]) << entry.first << " at " << at;
        }
    }
    for (const char* key : {"err_no_space2", "err_ssl_strong_recomended", "err_unkn_arg"}) {
        const std::string& text = errors.at(key);
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ('\n', text.back()) << key;
        EXPECT_NE(' ', text[text.size() - 2]) << key;
    }
}

// Latin letters without diacritics: every text is ASCII.
TEST(MalayCatalogueTest, EveryTextIsAscii) {
    translation::expectLetters("ms_MY", ownTexts(malay()),
                               [](const std::string&, char32_t) { return false; });
}

TEST(MalayCatalogueTest, EdgeCasesShowAsExpected) {
    translation::expectFormatted(
        "ms_MY",
        {
            // English-only keys keep their English text
            {"web_connection_error", {}, "The connection to Vexon Installer was lost."},
            {"web_error_log_link", {}, "View the log"},
            {"email_notification_subject_ok", {"host"}, "Panel di host berjaya dikemas kini"},
            {"error_rep_none", {}, ""},
            // every page title
            {"web_caption", {}, "Pemasang Vexon"},
            // the download line: file, counter, retry
            {"download_file", {}, "Memuat turun fail "},
            {"download_total_progress", {"2", "7"}, "(2 daripada 7) "},
            {"download_retry_progress", {"1", "3"}, " (cuba semula 1 daripada 3)"},
            {"yesno_retry", {}, "Taip Y untuk ya atau N untuk tidak"},
            {"wizard_legend_d_deselect_all", {}, "(D) Nyahpilih semua"},
            // the apostrophes around the command reach the console as such
            {"err_opt_parse_add",
             {"install"},
             "Jalankan Pemasang Vexon dengan pilihan 'help install -v' untuk butiran tentang "
             "pilihan yang tersedia dengan perintah ini."},
            {"err_lock_get", {}, "Gagal mengunci fail <file name> kerana ralat sistem."},
            // the source file first, then the target
            {"err_copy3",
             {"a.conf", "/etc/a.conf"},
             "Tidak dapat menyalin fail a.conf ke /etc/a.conf kerana fail dengan nama tersebut "
             "sudah wujud."},
            // the line in apostrophes, then a blank at the end of the first line
            {"err_rc_line",
             {"PROXY_HOST"},
             "'PROXY_HOST' \nSemua baris hendaklah dalam format "
             "'parameter_name=parameter_value'."},
            // the wrong value first, then the parameter; 'yes' and 'no' as in English
            {"err_bool_val",
             {"mungkin", "NO_CLEAR"},
             "Nilai salah 'mungkin' telah ditentukan untuk parameter 'NO_CLEAR'. \n"
             "Anda hanya boleh menggunakan nilai 'yes' atau 'no' dengan parameter ini."},
            // the version first, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "Versi 12.5.30 bagi produk 'vexon' sudah dipasang. Gunakan perintah 'update' untuk "
             "mengemas kininya atau perintah 'add' untuk memasang komponen tambahan."},
            {"err_opt_conflict",
             {"xml", "debug"},
             "Pilihan '--xml' dan '--debug' tidak boleh ditentukan bersama"},
            // the operating system's description in place of "%s"
            {"web_releases_no_avail",
             {"'Debian' 'Linux' '12' 'x86_64'"},
             "Tiada produk untuk sistem pengendalian anda<br/>( 'Debian' 'Linux' '12' 'x86_64' ) "
             "yang tersedia<br/> daripada sumber yang dipilih.<br/><br/>Anda boleh cuba <a "
             "href=\"preferences.html\">gunakan sumber lain</a>.<br/>"},
            // the version wherever "%2%" stands, in the English sequence
            {"usage_cmd_upgrade_tail",
             {"vexon", "12.5.30", "VEXON_12_5_30"},
             "Contoh:\n"
             "  Naik taraf ke Vexon 12.5.30 (dipilih mengikut ID produk dan versi):\n"
             "    upgrade vexon 12.5.30\n"
             "  Naik taraf ke Vexon 12.5.30 (dipilih mengikut ID keluaran):\n"
             "    upgrade VEXON_12_5_30\n"
             "  Naik taraf ke keluaran Vexon stabil terkini yang tersedia:\n"
             "    upgrade vexon stable\n"},
        });
    const MessageMap texts = ownTexts(malay());
    // The stop by the user, then the closing advice on a line of its own.
    EXPECT_EQ(
        "Pemasangan telah dihentikan atas permintaan pengguna. \n"
        " Selesaikan semua isu yang ditemui dan jalankan Pemasang Vexon semula.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // The self-upgrade paragraph: the line break, the link after a blank,
    // then the full stop.
    const std::string paragraph = texts.at("web_selfupgrade_autorefresh1") + "<a>" +
                                  texts.at("web_selfupgrade_autorefresh2") + "</a>" +
                                  texts.at("web_selfupgrade_autorefresh3");
    EXPECT_NE(std::string::npos, paragraph.find("<br/>")) << paragraph;
    EXPECT_NE(std::string::npos, paragraph.find(" <a>pautan</a>.")) << paragraph;
    // The cancel question of the product selection asks on a second line.
    const std::string& question = texts.at("web_iup_cancel_confirm");
    const std::size_t escape = question.find("\\n");
    ASSERT_NE(std::string::npos, escape);
    EXPECT_EQ("Pemasangan produk belum selesai.", question.substr(0, escape));
    EXPECT_EQ("Batalkan juga?", question.substr(escape + 2));
    // The group hint fills both of its placeholders.
    EXPECT_EQ("(3 daripada 5 dipilih)", [&] {
        std::string hint = texts.at("web_components_group_hint_selected");
        hint.replace(hint.find("#{selected}"), 11, "3");
        hint.replace(hint.find("#{total}"), 8, "5");
        return hint;
    }());
    // No error text is English, none is empty.
    const MessageMap english = ownTexts(messageLanguages().front());
    MessageMap errors;
    malay().error(errors);
    for (const auto& entry : errors) {
        EXPECT_NE(english.at(entry.first), entry.second) << entry.first;
        EXPECT_FALSE(entry.second.empty()) << entry.first;
    }
}

}  // namespace
