// The Turkish catalogue: the texts its description quotes, the suffixes that
// follow a value, ASCII case folding under a Turkish locale, and its own edge
// cases. The checks that every language runs alike, with its data, are in
// translated_language_test.cpp.

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <clocale>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/text/StringUtils.h"
#include "tests/messages/FormattedTexts.h"
#include "tests/messages/LetterChecks.h"
#include "tests/messages/QuotedTexts.h"
#include "tests/messages/TextScan.h"
#include "tests/messages/TranslationChecker.h"
#include "tests/messages/TranslationRules.h"
#include "tests/support/MessageLanguages.h"
#include "tests/support/StandInLocales.h"

namespace {

using translation::Fragment;
using translation::Match;
using translation::QuotedText;
using translation::Side;

using translation::WHOLE;

// The dependency lines under a package are indented by one blank, and the
// better-matching notice puts a comma right after the product before it.
const translation::RegisterExpectations kTurkishRules(translation::withEdges({
    {"tr_TR", "pkg_select_depend", Side::LEADING, " "},
    {"tr_TR", "web_works_better", Side::LEADING, ""},
}));

// Gives the language record for the helpers that take one. Helpers that take a name are passed
// "tr_TR" directly, so both spellings have to stay the same.
const MessageLanguage& turkish() { return messageLanguage("tr_TR"); }

// Returns a map by value. A caller may loop over the result directly, since the range-for keeps
// the temporary alive until the loop ends.
MessageMap turkishTexts() { return ownTexts(turkish()); }

// The rows here all compare the whole text, so blanks at either end count: " Tam komut: %s" begins
// with one and "Kurulum"-style prefixes keep theirs. Where the catalogue departs from the quote, a
// fourth column gives the expected text and a fifth the reason. In err_rc_line the quoted
// parametre_adı becomes parameter_name again.
TEST(TurkishCatalogueTest, QuotedTextsAsTheyStand) {
    translation::expectQuotedTexts(
        "tr_TR",
        {
            // the program's name and the texts that keep the English one
            {"Deckwright", WHOLE, "Vexon Kurulumcusu"},
            {"web_copyright", WHOLE, "2026 Trelmax."},
            // console texts
            {"components_page_num_selected", WHOLE, "%s / %s bileşen seçildi"},
            {"download_retry_progress", WHOLE, " (%s / %s yeniden deneme)"},
            {"download_retry", WHOLE, "%s. %s saniye sonra yeniden denenecek..."},
            {"insttypes_page_hdr1", WHOLE, "%s için kurulum tipini seçin"},
            {"status_busy", WHOLE, "Vexon Installer'ın başka bir örneği zaten çalışıyor."},
            {"wizard_legend_q_quit", WHOLE, "(Q) Yüklemeyi iptal et"},
            {"yesno_retry", WHOLE, "Evet için Y, hayır için N girin"},
            {"proxy_auth", WHOLE, " Proxy'de kullanıcı olarak doğrulayın "},
            {"usage_cmd_prefix", WHOLE, "Kullanım: installer "},
            // error texts
            {"err_comps_not_found_in_prod", WHOLE,
             "'%s' ürününde aşağıdaki bileşenler bulunamadı: %s. "},
            {"err_copy3", WHOLE,
             "%s dosyası %s konumuna kopyalanamadı, çünkü bu adda bir dosya zaten var."},
            {"err_opt_requires", WHOLE,
             "'--%s' seçeneği için '--%s' seçeneğinin belirtilmesi gerekir"},
            {"err_mk5check", WHOLE,
             "%s dosyasının MD5 kontrol toplamı, yapılandırma dosyasında belirtilen değerle "
             "eşleşmiyor. Beklenen: %s, gerçek: %s."},
            {"err_not_root", WHOLE,
             "Vexon Installer'ın kök ayrıcalıklarıyla çalıştırılması gerekir."},
            {"err_opt_unknown_command", WHOLE,
             "Bilinmeyen komut: %s\nKullanılabilir komutların listesini açmak için 'help' "
             "komutunu argümansız olarak kullanın."},
            {"err_opt_selector_ambigous", WHOLE, "Seçici '%s' müphem. "},
            {"err_exec_cmd", WHOLE, " Tam komut: %s"},
            {"param_password_too_short", WHOLE,
             "Belirtilen parola çok kısa. Parolanın en az %s karakter uzunluğunda olması gerekir."},
            // error texts are plain text: no entities
            {"err_lock_get", WHOLE,
             "Sistem hatasından dolayı &lt; dosya adı&gt; dosyası kilitlenemedi.",
             "Sistem hatasından dolayı < dosya adı> dosyası kilitlenemedi.",
             "entities in a plain-text error"},
            // the configuration reader's own words, not translated
            {"err_rc_line", WHOLE,
             "'%s'\nTüm satırların 'parametre_adı=parametre_değeri' biçiminde olması gerekir.",
             "'%s'\nTüm satırların 'parameter_name=parameter_value' biçiminde olması gerekir.",
             "translated fixed word"},
            // web texts
            {"web_components_group_hint_selected", WHOLE, "(#{selected} / #{total} seçildi)"},
            {"web_selfupgrade_ready", WHOLE, "Vexon Installer güncellendi."},
            {"web_iup_cancel_confirm", WHOLE,
             "Ürün kurulumu tamamlanmadı.\\nYine de iptal edilsin mi?"},
            {"web_selfupgrade_autorefresh1", WHOLE,
             "Bu sayfa birazdan otomatik olarak yenilenecektir.<br>Herhangi bir sorunla "
             "karşılaşırsanız, bu "},
            {"web_selfupgrade_autorefresh2", WHOLE, "bağlantısını izleyin"},
            {"web_install_product_legend1", WHOLE, "Bileşenlerin durumu: "},
            {"web_instead_of", WHOLE, "Seçiminiz: "},
            {"web_local_path", WHOLE, ".inf3 dosyasının mutlak yolu "},
            {"web_required_preferences", WHOLE, " - gerekli alanlar"},
            {"web_works_better", WHOLE, ", bununla daha iyi çalışır "},
            {"web_components_to_be_installed", WHOLE, "kur"},
            {"web_components_to_be_removed", WHOLE, "Kaldır"},
            {"web_warn_server_or", WHOLE, "veya"},
            {"web_product_version", WHOLE, "Versiyon"},
            {"web_add_components", WHOLE, "Bileşenleri Ekle"},
            {"web_update_components", WHOLE, "Ürün Bileşenlerini Güncelle"},
            {"web_submit_user", WHOLE, "Oturum Aç"},
        });
}

// A row asks only that the fragment occurs in the text of its key, so a key can appear many times.
// Placeholders are compared unfilled, which is why %1% and %2% stand in the upgrade example. A
// line break at the start of a fragment also pins the indent: "--components postfix,dovecot" must
// follow exactly four blanks.
TEST(TurkishCatalogueTest, QuotedLinesAndConventions) {
    translation::expectFragments(
        "tr_TR",
        {
            // lines that the description quotes out of longer texts
            {"usage_cmd_upgrade_tail",
             "\n  Vexon %2%'ye yükseltin (ürün kimliğine ve sürüme göre seçilir):\n"
             "   upgrade %1% %2%\n"},
            {"usage_selectors", "\n    --select-product-id < ürün kimliği>\n"},
            {"usage_product", "ÜRÜN, bir ürün kimliği seçicisidir, örneğin '%1%'.\n"},
            {"hello_page_body", "------ ÖNEMLİ ------\n"},
            // prefixes
            {"err_ssl_strong_recomended", "Uyarı:"},
            {"install_again", "Uyarı:"},
            {"err_rc_param", "UYARI:"},
            {"warn_deprecated_option", "UYARI:"},
            {"usage_opt_stop_terminate", "(UYARI:"},
            {"error_sys_broken", "Dikkat!"},
            {"err_no_librpm", "Hata:"},
            {"web_progress_inactivity", "Not:"},
            // capitalised metavariables, with the dotted capital İ
            {"usage_header", "Kullanım: installer [SEÇENEKLER]\n"},
            {"usage_commands", "Kullanım: installer KOMUT [SEÇENEKLER]\n"},
            {"usage_commands", "'installer help KOMUT'"},
            {"usage_selector", "SEÇİCİ"},
            {"usage_components", "BİLEŞENLERİ"},
            {"usage_cmd_add_remove_tail", "ÜRÜN"},
            // argument names: Turkish with a blank in selection, installation and
            // removal options, without it in the settings table and the source option
            {"usage_selectors", "--select-release-id < sürüm kimliği>\n"},
            {"usage_install", "--install-component < bileşen kimliği>\n"},
            {"usage_remove", "--remove-component < bileşen kimliği>\n"},
            {"usage_download", "--source <URL veya mutlak yol>\n"},
            {"usage_download", "--target <dir>"},
            {"usage_download", "<number>"},
            {"usage_proxy", "--proxy-host <host>"},
            {"usage_proxy", "<password>"},
            {"usage_web", "<file.pem>"},
            {"usage_logging", "<email>"},
            {"usage_override", "<arg>"},
            {"usage_selectors", "<tiers>"},
            {"settings_page_body", " --source <URL veya yol> | SOURCE = <URL veya yol> | "},
            {"settings_page_body", "<ana bilgisayar>"},
            {"settings_page_body", "<bağlantı>"},
            {"settings_page_body", "<kullanıcı>"},
            {"settings_page_body", "<pass>"},
            {"settings_page_body", "<N>"},
            {"err_no_debpartver", "< satır numarası>"},
            // the program's name takes its suffix after an apostrophe
            {"err_bad_pkgtag", "Vexon Installer'ın"},
            {"err_examine_stopped", "Vexon Installer'ı"},
            {"usage_cmd_install_tail", "Vexon'un"},
            {"usage_commands", "Vexon'u"},
            // the examples of the component option, indented by four
            {"usage_components", "\n    --components postfix,dovecot\n"},
            // fixed words inside Turkish sentences
            {"err_bool_val", "'yes' veya 'no'"},
            {"err_no_pagers", "'less'"},
            {"err_no_pagers", "'more'"},
            {"usage_override", "'dedicated' veya\n"},
            {"err_custom_installation_in_non_interactive_mode", "--installation-type Custom"},
            {"err_no_cm", "SourceSysStd içinde dahili hata, satır 36"},
            {"err_exec_forkfail", "fork()"},
            {"usage_list", "[I], [U] ve [R]"},
            {"components_page_bottom_toggle_groups", "(<+> ile işaretli)"},
            // addresses and the maker as in English
            {"error_supp_need", "https://support.example.com/vexon/"},
            {"hello_page_body", "https://www.example.com/vexon/terms/"},
            {"hello_page_body", "Trelmax"},
            // terms of the vocabulary, in the forms the texts use
            {"err_comp_notavail", "bileşeni"},
            {"err_deps_badpkg", "paketi"},
            {"err_prod_nocurrent", "ürünü"},
            {"err_opt_selector_no_match", "yayım katmanı"},
            {"usage_opt_list_presets", "ön ayar"},
            {"err_no_product_id", "Kurulum kaynağında"},
            {"deps_long_report", "günlük dosyasına"},
            {"err_mispkg", "paket depolarının"},
            {"err_inf3_vndr", "Yapının"},
            {"err_md5_pre", "kontrol toplamı"},
            {"usage_opt_ext", "uzantı kataloğu"},
            {"hello_page_hdr", "Sihirbazı"},
            {"usage_web", "Web arabirimi"},
            {"err_bad_deps", "bağımlılığı"},
        });
}

TEST(TurkishCatalogueTest, OnlyTurkishLettersBeyondAscii) {
    // ç ğ ı ö ş ü and the capitals Ç İ Ö Ş Ü: no typographic quotation mark,
    // ellipsis character, dash, no-break space or tab.
    const std::set<char32_t> letters = {0x00E7, 0x011F, 0x0131, 0x00F6, 0x015F, 0x00FC,
                                        0x00C7, 0x0130, 0x00D6, 0x015E, 0x00DC};
    // The set holds Unicode code points, not bytes: ş is the single entry U+015F, though UTF-8
    // stores it in two bytes. A letter with a circumflex, such as â, is not in the set and would
    // fail, so a text that needs one needs a new entry.
    translation::expectOnlyTheseBeyondAscii("tr_TR", letters);
}

TEST(TurkishCatalogueTest, NoSuffixIsGluedToAValue) {
    // "%s" is filled with names and numbers whose sound the text cannot know:
    // the noun after it carries the suffix ("%s dosyası", "'%s' paketi").
    static const std::regex glued("%s'?[A-Za-z\\x80-\\xff]");
    // The pattern finds a letter directly after "%s", or after "%s" and one apostrophe; a blank in
    // between ends the match. The byte range covers the first byte of a UTF-8 letter such as ı.
    // Numbered placeholders are outside the pattern, so "%2%'ye" in usage_cmd_upgrade_tail passes.
    for (const auto& entry : turkishTexts())
        EXPECT_FALSE(std::regex_search(entry.second, glued)) << entry.first;
}

TEST(TurkishCatalogueTest, CaseFoldingStaysAsciiUnderATurkishLocale) {
    // Under a Turkish C locale toupper('i') and tolower('I') are not the
    // ASCII letters; the program's own folding must not follow them.
    const char* const previous = std::setlocale(LC_ALL, nullptr);
    // The name is copied because a later setlocale call may overwrite the string that the returned
    // pointer refers to. Without the copy the calls that restore the locale could pass a changed
    // name.
    const std::string saved = previous ? previous : "C";
    // Systems spell the codeset differently, so two names are tried. The second call runs only if
    // the first returns null, and the test is skipped only if both do.
    if (!std::setlocale(LC_ALL, "tr_TR.UTF-8") && !std::setlocale(LC_ALL, "tr_TR.utf8")) {
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "no Turkish locale on this machine";
    }
    // Apart from YES, these words contain a capital I, the letter that Turkish rules would turn
    // into a dotless ı. The hyphens check that other characters stay unchanged.
    for (const char* word : {"INSTALL", "LIST-ALL", "TIER", "YES", "SELECT-RELEASE-ID"}) {
        std::string folded = word;
        // to_lower changes the string in place, so it works on a copy and the word stays available
        // for the comparison and the message.
        to_lower(folded);
        std::string ascii = word;
        // The expected form is computed by arithmetic alone, so the locale under test cannot
        // affect it: 'I' is 73, and 73 - 65 + 97 gives 105, which is 'i'. A character outside A to
        // Z is kept.
        for (char& c : ascii) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        // EXPECT and not ASSERT: a failed word must not leave the function before the locale is
        // restored below.
        EXPECT_EQ(ascii, folded) << word;
    }
    // The C locale belongs to the whole process, so tests that run later would otherwise work
    // under Turkish rules.
    std::setlocale(LC_ALL, saved.c_str());
}

// Fills each text with the sample product ID, version and release ID, then searches the result for
// the listed pieces. It reads the Turkish texts directly with at(), so a key that is gone throws
// and fails the test.
TEST(TurkishCatalogueTest, OptionNamesLegendLettersAndCommandHelp) {
    const MessageMap own = turkishTexts();
    // the example command lines, indented by three blanks, with the samples
    const struct {
        const char* key;
        // Pieces that must occur in the filled text. Most are complete lines with a break at each
        // end, but some are only a quoted value or a value with its suffix, such as "Vexon
        // 12.5.30'ye".
        std::vector<const char*> lines;
    } examples[] = {
        {"usage_cmd_list_tail",
         {"\n   list\n", "\n   list vexon\n", "\n   list vexon all\n", "\n   list vexon testing\n",
          "\n   list vexon 12.5.30 --components\n", "\n   list VEXON_12_5_30 --presets\n"}},
        {"usage_cmd_install_tail",
         {"\n   install\n", "\n   install testing\n", "\n   install vexon 12.5.30\n",
          "\n   install VEXON_12_5_30 --preset Full --without java horde\n"}},
        {"usage_cmd_upgrade_tail",
         {"Vexon 12.5.30'ye", "\n   upgrade vexon 12.5.30\n", "\n   upgrade VEXON_12_5_30\n",
          "\n   upgrade vexon stable\n"}},
        {"usage_cmd_update_tail",
         {"\n   update\n", "\n   update vexon\n", "'vexon'", "\n   update --panel-only\n"}},
        {"usage_selector", {"'vexon'", "'12.5.30'", "'VEXON_12_5_30'", "'stable'", "'all'"}},
        {"usage_product", {"'vexon'"}},
    };
    for (const auto& example : examples) {
        boost::format format(own.at(example.key));
        // All three samples are passed to each text, though usage_product is only expected to show
        // the product ID. Surplus values are therefore allowed, while a placeholder without a
        // value still throws.
        format.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
        const std::string text = (format % translation::kSampleProductId %
                                  translation::kSampleVersion % translation::kSampleReleaseId)
                                     .str();
        // The search starts from the beginning for each piece, so neighbouring lines can share the
        // break between them. The closing break matters: "list vexon" followed by one is not
        // satisfied by the line "list vexon all".
        for (const char* line : example.lines)
            EXPECT_NE(std::string::npos, text.find(line)) << example.key << " lacks " << line;
    }
}

// A plain %s takes its value by position, so a Turkish sentence has to name the values in the
// order in which they are passed, whatever order its grammar would prefer. Counting placeholders
// would not notice an exchange, but these rows do: err_no_release_id must put VEXON_12_5_30 before
// "kimlikli" and vexon before "ürününe". An empty value list stands for a text without
// placeholders.
TEST(TurkishCatalogueTest, TextsTakeTheirValuesInTheEnglishOrder) {
    translation::expectFormatted(
        "tr_TR",
        {
            {"components_page_num_selected", {"2", "5"}, "2 / 5 bileşen seçildi"},
            {"download_total_progress", {"4", "9"}, "(4 / 9) "},
            // the error text, then the seconds
            {"download_retry",
             {"Connection refused", "5"},
             "Connection refused. 5 saniye sonra yeniden denenecek..."},
            // the wrong value, then the setting, each in its role
            {"err_bool_val",
             {"maybe", "SKIP_CHECK"},
             "Belirtilen 'maybe' değeri 'SKIP_CHECK' parametresi için geçerli değil.\n"
             "Bu parametreyle yalnızca 'yes' veya 'no' değerlerini kullanabilirsiniz."},
            // the dependency, then the package that requires it
            {"err_deps_install_build",
             {"libc6", "vexon-core"},
             "\"libc6\" bağımlılığı çözümlenemedi; bu bağımlılığı gerektiren\n"
             " paket: \"vexon-core\"."},
            // the version, then the product
            {"err_prod_ver_already_installed",
             {"12.5.30", "vexon"},
             "12.5.30 sürümü, 'vexon' ürünü için zaten kurulu. Güncellemek için 'update' komutunu, "
             "ek bileşenler kurmak için 'add' komutunu kullanın."},
            // the release ID, then the product
            {"err_no_release_id",
             {"VEXON_12_5_30", "vexon"},
             "Kurulum kaynağında 'VEXON_12_5_30' kimlikli, 'vexon' ürününe ait bir yayım yok."},
            {"err_opt_no_rel_for_version_in_prod_id",
             {"12.5.30", "vexon"},
             "'12.5.30' sürümlü yayım 'vexon' ürününde bulunamıyor"},
            {"err_copy3",
             {"a.conf", "/etc"},
             "a.conf dosyası /etc konumuna kopyalanamadı, çünkü bu adda bir dosya zaten var."},
            {"err_mk5check",
             {"a.rpm", "0123", "4567"},
             "a.rpm dosyasının MD5 kontrol toplamı, yapılandırma dosyasında belirtilen değerle "
             "eşleşmiyor. Beklenen: 0123, gerçek: 4567."},
            {"err_opt_parse_add",
             {"install"},
             "Bu komutla kullanılabilen seçeneklerin ayrıntıları için Vexon Installer'ı "
             "'help install -v' seçenekleriyle çalıştırın."},
            {"pkg_select_depend", {"libc6", "vexon-core"}, " \"libc6\" / \"vexon-core\""},
            {"err_pkg_downgrade",
             {"vexon-core", "12.0", "12.5"},
             "'vexon-core' paketi 12.0 sürümüne düşürülemiyor:\n şu anda 12.5 sürümü kurulu."},
            {"goto_webinterface_url",
             {"https://host:8447/"},
             "\nWeb arabirimi şimdi başlatıldı.\n Lütfen tarayıcınızda https://host:8447/ adresini "
             "açın.\n\n"},
            // the argument names show as written
            {"err_lock_get", {}, "Sistem hatasından dolayı < dosya adı> dosyası kilitlenemedi."},
            {"web_releases_no_avail",
             {"Debian 12 x86_64"},
             "Seçilen kaynakta işletim sisteminiz<br>( Debian 12 x86_64 ) için kullanılabilir<br> "
             "ürün yok.<br><br><a href=\"preferences.html\">Başka bir kaynak kullanmayı</a> "
             "deneyebilirsiniz.<br>"},
        });
}

// Rebuilds finished sentences from their parts, adding between the texts only what the literals
// show. A blank, comma or line break lost at the edge of a text therefore appears as a wrong
// sentence.
TEST(TurkishCatalogueTest, FragmentsJoinAsTheirCallersJoinThem) {
    const MessageMap texts = expectedTexts(turkish());
    // the five texts that the program completes with a name
    EXPECT_EQ("Kurulan paket: vexon-core", texts.at("install_install_package") + "vexon-core");
    // The name comes last, after a colon, so the sentence needs no case ending on a name whose
    // sound is unknown. The heading and the two file errors below are built the same way.
    EXPECT_EQ("Kaldırılan paket: vexon-core", texts.at("install_remove") + "vexon-core");
    EXPECT_EQ("Ana bileşen listesi, ürün: Vexon", texts.at("components_page_hdr1") + "Vexon");
    EXPECT_EQ("Kontrol toplamı hesaplanamayan dosya: a.rpm", texts.at("err_chk_md5") + "a.rpm");
    // Two colons with different origins: the first belongs to the text, the second is added
    // between the file name and the reason.
    EXPECT_EQ("Ürün bilgileri okunamayan dosya: products.inf3: no such file",
              texts.at("err_read_prodsinfo") + "products.inf3" + ": " + "no such file");
    // the download line: the file name follows directly, then the retry
    EXPECT_EQ("(1 / 4) İndirilen dosya: vexon.rpm (2 / 3 yeniden deneme): ",
              translation::filled(texts.at("download_total_progress"), {"1", "4"}) +
                  texts.at("download_file") + "vexon.rpm" +
                  translation::filled(texts.at("download_retry_progress"), {"2", "3"}) + ": ");
    // the installed version between the two halves of the upgrade question
    EXPECT_EQ("Sisteminizde ürünün Vexon 12.5.30 sürümü kurulu.\nBunu yükseltmek istiyor musunuz?",
              texts.at("releases_upgrade_request1") + "Vexon 12.5.30" +
                  texts.at("releases_upgrade_request2"));
    // the stop and the examination's advice
    EXPECT_EQ(
        "Kurulum kullanıcının isteği üzerine durduruldu. \n Bulunan tüm sorunları giderin ve "
        "Vexon Installer'ı yeniden çalıştırın.",
        texts.at("err_stopped_by_user") + texts.at("err_examine_stopped"));
    // the component lookup joins two texts before formatting
    EXPECT_EQ(
        "'vexon' ürününde aşağıdaki bileşenler bulunamadı: x, y. Kullanılabilir bileşenlerin "
        "adlarını denetlemek için 'list' komutunu kullanın.",
        translation::filled(
            texts.at("err_comps_not_found_in_prod") + texts.at("err_comps_not_found_use_list"),
            {"vexon", "x, y"}));
    // The blank before the command name is the last character of the prefix.
    EXPECT_EQ("Kullanım: installer list", texts.at("usage_cmd_prefix") + "list");
    // a failed command's sentence, then the command line
    EXPECT_EQ(
        "'apt-get' harici komutu sıfırdan farklı 100 durumuyla sonlandı. Tam komut: "
        "apt-get install",
        translation::filled(texts.at("err_exec_non_zero"), {"apt-get", "100"}) +
            translation::filled(texts.at("err_exec_cmd"), {"apt-get install"}));
    // the number of components, then the sentence about their settings
    EXPECT_EQ(
        "3 bileşen kurulum için seçildi ve bunlar için bazı ayarları belirtmeniz "
        "gerekiyor.\n",
        "3" + texts.at("options_page_body1"));
    // the better-matching versions notice: a comma after the first product
    EXPECT_EQ("Vexon 12.5, bununla daha iyi çalışır Panel 3.0.\nSeçiminiz: Panel 2.0",
              "Vexon 12.5" + texts.at("web_works_better") + "Panel 3.0.\n" +
                  texts.at("web_instead_of") + "Panel 2.0");
    // the server warning's two links with a blank on each side of "veya"
    EXPECT_EQ(
        "<a>Yeniden bağlanmayı deneyin</a> veya <a>Güncelleme sunucusu ayarlarını "
        "denetleyin</a>.",
        "<a>" + texts.at("web_try_reconnect") + "</a> " + texts.at("web_warn_server_or") + " <a>" +
            texts.at("web_check_settings") + "</a>" + texts.at("web_warn_server_end"));
    // the self-upgrade paragraph around its link, which carries the verb
    EXPECT_EQ(
        "Bu sayfa birazdan otomatik olarak yenilenecektir.<br>Herhangi bir sorunla "
        "karşılaşırsanız, bu bağlantısını izleyin.",
        texts.at("web_selfupgrade_autorefresh1") + texts.at("web_selfupgrade_autorefresh2") +
            texts.at("web_selfupgrade_autorefresh3"));
}

TEST(TurkishCatalogueTest, GroupHintShowsTheCountsOfItsGroup) {
    const MessageMap texts = expectedTexts(turkish());
    std::string hint = texts.at("web_components_group_hint_selected");
    // The counts are passed as 11 and 8 characters, the lengths of the two placeholders, so a
    // renamed placeholder needs a new number as well as a new name.
    hint.replace(hint.find("#{selected}"), 11, "3");
    // The position is looked up after the first replacement because that one moves it: #{total}
    // stands at index 15 in the original hint and at index 5 once #{selected} has become "3".
    hint.replace(hint.find("#{total}"), 8, "10");
    EXPECT_EQ("(3 / 10 seçildi)", hint);
}

// The break is written as a backslash and an n inside the text. For web_iup_cancel_confirm the
// part before it is "Ürün kurulumu tamamlanmadı." and the part after it the question that the four
// texts share.
TEST(TurkishCatalogueTest, CancelConfirmationsAskOnASecondLine) {
    const MessageMap own = turkishTexts();
    for (const char* key : {"web_ac_cancel_confirm", "web_install_cancel_confirm",
                            "web_iup_cancel_confirm", "web_uc_cancel_confirm"}) {
        const std::string& text = own.at(key);
        const std::size_t escape = text.find("\\n");
        // Without an escape the positions used below would have no meaning, so the test ends at
        // the first text that lacks one.
        ASSERT_NE(std::string::npos, escape) << key;
        // Searching from the end must lead to the same backslash, which rules out a second break
        // or another escape.
        EXPECT_EQ(escape, text.rfind('\\')) << key;
        EXPECT_EQ('.', text[escape - 1]) << key;
        EXPECT_EQ("Yine de iptal edilsin mi?", text.substr(escape + 2)) << key;
    }
}

// Tests the checker itself: each row damages one text of an otherwise unchanged unit and expects a
// failure that names that key and that rule. Without this, a rule that never reports anything
// would look the same as a clean catalogue.
TEST(TurkishCatalogueTest, BrokenCopiesFailWithTheKeyAndTheRule) {
    using translation::MessageSet;
    using translation::Rule;
    // Each row breaks its text in one way. The placeholder row adds a third %s to a text that
    // takes two, the two edge rows drop a trailing and a leading blank, and the last replaces the
    // fixed answers Y and N with E and H.
    const struct {
        MessageSet set;
        const char* key;
        const char* text;  ///< null: the key is left out
        // The rule that has to be reported. A failure for the right key under another rule does
        // not count.
        Rule rule;
    } rows[] = {
        {MessageSet::ERROR, "err_not_root", nullptr, Rule::KEY_SET},
        {MessageSet::ERROR, "err_exec_non_zero",
         "'%s' harici komutu sıfırdan farklı %s durumuyla sonlandı (%s).", Rule::PLACEHOLDERS},
        {MessageSet::WEB, "web_uc_cancel_confirm",
         "Bileşenlerin güncellenmesi tamamlanmadı.\\nYine de iptal edilsin mi? Vexon'u",
         Rule::SCRIPT_STRING},
        {MessageSet::WEB, "web_components_to_be_removed", "<script>Kaldır", Rule::WEB_MARKUP},
        {MessageSet::CONSOLE, "install_install_package", "Kurulan paket:", Rule::EDGES},
        {MessageSet::CONSOLE, "proxy_auth", "Proxy'de kullanıcı olarak doğrulayın ", Rule::EDGES},
        {MessageSet::CONSOLE, "yesno_retry", "Evet için E, hayır için H girin", Rule::FIXED_WORDS},
    };
    for (const auto& row : rows) {
        // Each row starts from a fresh map, so the damage done by one row cannot cause the failure
        // expected by the next.
        MessageMap texts = translation::unitTexts(turkish(), row.set);
        if (row.text)
            texts[row.key] = row.text;
        else
            texts.erase(row.key);
        const std::vector<translation::Failure> failures =
            translation::TranslationChecker().checkUnit("tr_TR", row.set, texts);
        // One matching failure is enough. Further failures are accepted, because a damaged text
        // may break more than one rule.
        bool named = false;
        for (const translation::Failure& failure : failures)
            named = named || (failure.key == row.key && failure.rule == row.rule);
        // On a miss the message lists what the checker did report, which tells a silent rule from
        // one that fired under another key or name.
        EXPECT_TRUE(named) << row.key << ":\n" << translation::describe(failures);
    }
}

// Runs in the test process itself, so the two settings it changes, the message locale and the
// status line flag, are put back in the body.
TEST(TurkishCatalogueTest, EdgeCasesUnderTurkish) {
    const MessageMap english = ownTexts("en_US");
    // The underscore and the hyphen spelling must both lead to the same locale name and the same
    // texts.
    for (const char* name : {"tr_TR", "tr-TR"}) {
        Messages::setLocale(name);
        // A new object is made in each pass, after the locale is set, so the second spelling is
        // not judged by an object from the first.
        Messages messages;
        // The texts below say nothing about Turkish if another locale is in force, so the test
        // stops here in that case.
        ASSERT_EQ("tr_TR.UTF-8", messages.getLocale()) << name;
        EXPECT_EQ("Vexon Kurulumcusu", messages.get("Deckwright")) << name;
        EXPECT_EQ("(Q) Yüklemeyi iptal et", messages.get("wizard_legend_q_quit")) << name;
    }
    // Nothing has set the locale since the loop, so this object works under the last spelling,
    // "tr-TR".
    Messages messages;
    // English-only keys keep their English text
    for (const char* key : {"web_back_label", "web_connection_error", "web_logo"})
        EXPECT_EQ(english.at(key), messages.get(key)) << key;
    EXPECT_EQ("Sistem paket yöneticisinin yapılandırmasını göster",
              messages.get("usage_opt_list_sources"));
    EXPECT_EQ("Kullanılabilir en son güncellemeyi kur",
              messages.get("releases_install_latest_update"));
    EXPECT_EQ("", messages.get("error_rep_none"));
    // The caption keeps the English product name, although the text under the key Deckwright is
    // translated to "Vexon Kurulumcusu".
    EXPECT_EQ("Vexon Installer", messages.get("web_caption"));
    // Turkish takes one column per character: the status line is redrawn
    const bool was = Log::status_line;
    // With the flag set, the result of isStatusLineEnabled below does not depend on what an
    // earlier test left in it.
    Log::status_line = true;
    EXPECT_TRUE(Log::isStatusLineEnabled());
    Log::status_line = was;
    // The setting outlives the Messages objects of this test, so later tests in the process would
    // otherwise get Turkish texts.
    Messages::setLocale("en_US");
}

}  // namespace
