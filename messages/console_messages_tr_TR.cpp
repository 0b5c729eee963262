/*
 * Fills the caller's map with the Turkish texts, one assignment for each message key, and returns
 * nothing. The keys are the contract with the code that looks the texts up, so they stay exactly
 * as spelled while the values may be reworded. No key is set twice, so the order of the
 * assignments carries no meaning. Texts take run-time data in three ways: numbered markers such as
 * %1%, which can repeat and change places; plain %s markers, whose order in the sentence is the
 * order of the values; and fragments with a space at one end, next to which a value is printed.
 */
#include "messages/MessageSets.h"

// Turkish console messages: the help pages, progress, status and report lines
// and the console wizard. Option names, command words, example command lines,
// accepted values and the legend letters stay as the program reads them; the
// metavariables of the usage lines are Turkish.
void fill_console_messages_tr_TR(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Kurulumcusu";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Kullanım: installer [SEÇENEKLER]\n"
        "\n"
        "Vexon Installer'ı etkileşimli bir sihirbaz olarak başlatmak için seçeneksiz çalıştırın.\n"
        "\n";
    // The option sections share one hand-made layout: a heading indented by one space, options
    // indented by four, descriptions starting after 26 characters. "--target <dir>" ends after 4 +
    // 14 = 18 characters, so eight spaces follow it; "--source" with its long metavariable runs
    // past 26 and its description moves to the next line. The closing "\n" of each section leaves
    // a blank line, which keeps sections apart when they are printed one after another. The retry
    // default of 3 is plain text here and has to follow the program's value.
    messages["usage_download"] =
        " İndirme seçenekleri:\n"
        "\n"
        "    --source <URL veya mutlak yol>\n"
        "                          Kurulum kaynağı: ürün paketlerinin bir yansısının URL'si ya da bunların\n"
        "                          bir kopyasını tutan yerel dizinin (en üst düzeydeki products.inf3\n"
        "                          dosyasını içeren dizinin) mutlak yolu. Örnekler:\n"
        "                             http://mirror.example.com/vexon/\n"
        "                             /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>        İndirilen dosyaların saklandığı dizin. Varsayılan olarak ev\n"
        "                          dizininizdeki quindarel dizini.\n"
        "\n"
        "    --download-retry-count <number>\n"
        "                          Başarısız bir indirmenin kaç kez yeniden deneneceği (varsayılan 3).\n"
        "\n";
    // The default port 3128 is written into the sentence, not inserted, so a new default means
    // editing this text too. "--proxy-host <host>" ends after 4 + 19 = 23 characters and still
    // leaves three spaces before its description; "--proxy-password <password>" ends after 31 and
    // needs a line of its own.
    messages["usage_proxy"] =
        " Proxy sunucusu seçenekleri:\n"
        "\n"
        "    --proxy-host <host>   Dosyaların üzerinden indirildiği proxy sunucusunun alan adı veya IP\n"
        "                          adresi.\n"
        "\n"
        "    --proxy-port <port>   Proxy sunucusunun bağlantı noktası numarası (varsayılan 3128).\n"
        "\n"
        "    --proxy-user <user>   Proxy sunucusunda kimlik doğrulaması için kullanıcı adı.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                          Proxy sunucusunda kimlik doğrulaması için parola.\n"
        "\n";
    // The first entry states a rule of the command line that users can't guess: a product has to
    // be selected before any of the three release selectors, because the options that follow it
    // apply to that product. The tier names in the last part are literal values, joined by commas
    // without spaces, as in stable,testing; translating them would teach users input that differs
    // from the documented values.
    messages["usage_selectors"] =
        " Ürün ve sürümünü seçme seçenekleri:\n"
        "\n"
        "    --select-product-id < ürün kimliği>\n"
        "                          Kendisinden sonra gelen seçeneklerin uygulanacağı ürünü seçer. Bu\n"
        "                          seçeneğin sırası önemlidir: --select-release-id, --select-release-latest\n"
        "                          ve --select-release-current seçeneklerinden önce gelmelidir.\n"
        "\n"
        "    --select-release-id < sürüm kimliği>\n"
        "                          Ürünün verilen kimliğe sahip yayımını seçer.\n"
        "\n"
        "    --select-release-latest\n"
        "                          Ürünün kullanılabilir en son yayımını seçer.\n"
        "\n"
        "    --select-release-current\n"
        "                          Ürünün kurulu yayımını seçer.\n"
        "\n"
        "    --tier <tiers>        Yalnızca verilen katmanların yayımlarını gösterir. Birden çok katmanı\n"
        "                          virgülle ayırın, örneğin: stable,testing. Varsayılan olarak yalnızca\n"
        "                          stable,release,current katmanlarının en son sürümleri ve kurulu sürüm\n"
        "                          gösterilir.\n"
        "\n"
        "    --all-versions        Katmanları ne olursa olsun ürünlerin tüm sürümlerini gösterir.\n"
        "\n";
    // Two ways to choose what gets installed are described: a named, predefined set through
    // --installation-type, or single components through --install-component, repeated once for
    // each. The first refers to --show-installation-types, explained in usage_list, so the option
    // name has to match in both texts.
    messages["usage_install"] =
        " Ürün ve bileşen kurulum seçenekleri:\n"
        "\n"
        "    --installation-type < kurulum tipi adı>\n"
        "                          Seçilen yayımı verilen kurulum tipiyle (önceden tanımlanmış bir\n"
        "                          bileşen kümesiyle) kurar. Tipleri listelemek için\n"
        "                          --show-installation-types seçeneğini kullanın.\n"
        "\n"
        "    --install-component < bileşen kimliği>\n"
        "                          Verilen bileşeni kurar. Birden çok bileşen kurmak için seçeneği\n"
        "                          yineleyin.\n"
        "\n"
        "    --set-option < ayar adı>=< ayar değeri>\n"
        "                          Seçilen ürünün bir bileşen ayarını verilen değere ayarlar.\n"
        "\n";
    // --remove-component follows the same repeat rule as --install-component, while
    // --remove-everything takes no value and acts on the product chosen with --select-product-id.
    // That makes the selection described in usage_selectors a precondition for this section.
    messages["usage_remove"] =
        " Ürün ve bileşen kaldırma seçenekleri:\n"
        "\n"
        "    --remove-component < bileşen kimliği>\n"
        "                          Verilen bileşeni kaldırır. Birden çok bileşeni kaldırmak için\n"
        "                          seçeneği yineleyin.\n"
        "\n"
        "    --remove-everything   Seçilen ürünü tüm bileşenleriyle birlikte kaldırır.\n"
        "\n";
    // One option covers two cases, and the sentence has to keep both: with the installed release
    // it updates the components in place, with another selected release it upgrades them to that
    // one. Dropping the second half would hide that this option can change the product version.
    messages["usage_upgrade"] =
        " Ürünü güncelleme ve yükseltme seçenekleri:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                          Seçilen ürünün kurulu bileşenlerini günceller ya da bunları seçilen\n"
        "                          yayıma yükseltir.\n"
        "\n";
    messages["usage_no_warn"] =
        " Uyarıları bastırma seçenekleri:\n"
        "\n"
        "    --skip-components-check\n"
        "                          Kurulumdan önce bileşen ve ürün denetimlerini çalıştırmaz.\n"
        "\n";
    // The last entry relies on "sırasıyla" (respectively): install, upgrade and remove are named
    // in the same order as [I], [U] and [R]. Reordering the verbs without the marks would make the
    // page explain the marks wrongly. The marks are English initials and do not match the Turkish
    // verbs, so this sentence is what explains them. --show-options is a modifier: it adds
    // settings to the output of the two component lists and is not described as working alone.
    messages["usage_list"] =
        " Kurulum kaynağındaki öğeleri listeleme seçenekleri:\n"
        "\n"
        "    --show-releases       Kuruluma hazır ürünlerin en son yayımlarını gösterir.\n"
        "\n"
        "    --show-all-releases   Kurulum kaynağındaki tüm ürünleri ve yayımlarını gösterir.\n"
        "\n"
        "    --show-os-list        Seçilen yayımın desteklediği işletim sistemlerini gösterir.\n"
        "\n"
        "    --show-installation-types\n"
        "                          Seçilen yayımın kurulum tiplerini gösterir.\n"
        "\n"
        "    --show-components     Seçilen yayımın bileşenlerini ve durumlarını gösterir.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                          Güncellenebilen veya yükseltilebilen kurulu bileşenleri gösterir.\n"
        "\n"
        "    --show-options        Her bileşenin ayarlarını da gösterir. Yalnızca --show-components veya\n"
        "                          --show-upgradable-components ile kullanın.\n"
        "\n"
        "    --show-packages       Hiçbir şey kurmaz: kurulacak, yükseltilecek veya kaldırılacak\n"
        "                          paketleri sırasıyla [I], [U] ve [R] ile işaretleyerek gösterir.\n"
        "\n";
    // The exit code carries no result in two of these cases, and scripts depend on being told so.
    // With --enable-xml-output it stays zero and errors appear in the XML; with --query-status it
    // is 0 whether or not another run holds the lock, so the caller has to read the answer.
    // "BUSY:" and "query_busy" are literal output that scripts compare, hence the escaped quotes
    // and the untranslated words.
    messages["usage_automation"] =
        " Başka yazılımlarla etkileşim ve güncellemelerin otomatikleştirilmesi seçenekleri:\n"
        "\n"
        "    --enable-xml-output   Sonuçları ve hataları XML olarak yazdırır. Bu kipte çıkış kodu her\n"
        "                          zaman sıfırdır: hatalar XML çıktısında bildirilir.\n"
        "\n"
        "    --query-status        Vexon Installer'ın çalışıp çalışmadığını bildirir: başka bir\n"
        "                          çalıştırma kilidi tuttuğu sürece \"BUSY:\" (--enable-xml-output\n"
        "                          ile \"query_busy\" durumu) yanıtını verir, aksi halde son\n"
        "                          çalıştırmanın nasıl bittiğini bildirir. Çıkış kodu her\n"
        "                          iki durumda da 0'dır.\n"
        "\n"
        "    --check-updates       Kurulu ürünler için güncelleme olup olmadığını denetler.\n"
        "\n"
        "    --no-daemon           --enable-xml-output ile birlikte kurulumu arka planda çalıştırmak\n"
        "                          yerine ön planda tutar.\n"
        "\n";
    messages["usage_web"] =
        " Web arabirimi seçenekleri:\n"
        "\n"
        "    --web-interface       Web tabanlı kurulum sihirbazını başlatır.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                          Web tabanlı sihirbaza yapılan bağlantıları güvenli kılan SSL\n"
        "                          sertifikasını ve onun özel anahtarını içeren dosya.\n"
        "\n"
        "    --without-ssl         Web tabanlı sihirbazı şifreleme olmadan, düz HTTP üzerinden sunar.\n"
        "                          Bu durumda sihirbaza gönderilen parolalar ele geçirilebilir.\n"
        "\n"
        "    --service-mode        Web tabanlı sihirbazı arka planda başlatır ve onu\n"
        "                          root parolası olmadan açan bağlantıyı yazdırır.\n"
        "                          Bağlantı yalnızca bir kez çalışır: kullanana kadar\n"
        "                          kimseyle paylaşmayın.\n"
        "\n";
    // Each option replaces one detected property and leaves the others as detected, so the entries
    // are worded alike: "the given one instead of the detected one". 'dedicated' and 'vb' are
    // accepted values, not words to translate; usage_opt_override_env repeats the same pair for
    // the command interface and has to change together with this text.
    messages["usage_override"] =
        " Algılanan işletim sistemi ortamını geçersiz kılma seçenekleri:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                          Algılanan işletim sistemi adı yerine verilen adı kullanır.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                          Algılanan işletim sistemi üreticisi yerine verilen üreticiyi\n"
        "                          kullanır.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                          Algılanan işletim sistemi sürümü yerine verilen sürümü kullanır.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                          Algılanan mimari yerine verilen mimariyi kullanır.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                          Algılanan ortam yerine verilen ortamı kullanır: 'dedicated' veya\n"
        "                          'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Etkileşimli konsol kullanıcı arabirimi seçenekleri:\n"
        "\n"
        "    --no-clear            Konsol sihirbazının sayfaları arasında ekranı temizlemez.\n"
        "\n";
    // Both entries say that the choice holds for all later operations. Without that sentence a
    // user would take these for switches that affect a single run, like most options on the page.
    messages["usage_feedback"] =
        " Geri bildirim denetimi seçenekleri:\n"
        "\n"
        "    --enable-feedback     Vexon Installer'ın kurulum ve güncelleme sorunları hakkında rapor\n"
        "                          göndermesine izin verir. Seçim sonraki tüm işlemler için geçerlidir.\n"
        "\n"
        "    --disable-feedback    Vexon Installer'ın sorunlar hakkında rapor göndermesini durdurur.\n"
        "                          Seçim sonraki tüm işlemler için geçerlidir.\n"
        "\n";
    // --truncate-log and --separate-log differ only in what happens to the earlier log at each
    // start: the first empties the one file, the second leaves it and writes a new one. The verbs
    // "temizler" and "yeni bir günlük dosyası yazar" carry that difference.
    messages["usage_logging"] =
        " Günlük denetimi seçenekleri:\n"
        "\n"
        "    --notify-email <email>\n"
        "                          Vexon Installer işini bitirdiğinde günlüğü verilen e-posta adresine\n"
        "                          gönderir.\n"
        "\n"
        "    --truncate-log        Vexon Installer her başlatıldığında günlük dosyasını temizler.\n"
        "\n"
        "    --separate-log        Vexon Installer her başlatıldığında yeni bir günlük dosyası yazar.\n"
        "\n"
        "    --debug               Ayrıntılı hata ayıklama bilgilerini günlüğe yazar.\n"
        "\n";
    // The two help options lead to different pages. --help shows the commands, the text stored
    // under usage_commands, and --help-options shows the page this section belongs to. Swapping
    // the descriptions would send users round in a circle, since usage_end and usage_commands each
    // point to the other page.
    messages["usage_help"] =
        " Vexon Installer hakkında bilgi alma seçenekleri:\n"
        "\n"
        "    --version             Vexon Installer'ın sürümünü gösterir.\n"
        "\n"
        "    --usage, --help       Komut tabanlı arabirimin komutlarını gösterir.\n"
        "\n"
        "    --help-options        Bu yardım sayfasını gösterir.\n"
        "\n";
    // The two options here differ in effect. The first is accepted and does nothing; the second
    // still installs every component of the selected release and merely has a preferred
    // replacement. That is why this section stays apart from usage_deprecated, whose options are
    // all ignored.
    messages["usage_obsolete"] =
        " Eskimiş seçenekler:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                          Uyumluluk için kabul edilir; hiçbir etkisi yoktur.\n"
        "\n"
        "    --install-everything\n"
        "                          Seçilen yayımın tüm bileşenlerini kurar. Bunun yerine\n"
        "                          --installation-type seçeneğini kullanın.\n"
        "\n";
    // Each entry first tells in the past tense what the option did ("belirliyordu", "atlıyordu")
    // and then that it is accepted and ignored. The past tense matters: in the present tense,
    // --no-space-check would seem to skip the disk space check still. Old scripts that pass these
    // options keep running, and warn_deprecated_option is the matching text for a run that meets
    // one.
    messages["usage_deprecated"] =
        " Kullanımdan kaldırılmış ve yok sayılan seçenekler:\n"
        "\n"
        "    --source-type         Kurulum kaynağının türünü belirliyordu. Kabul edilir ve yok\n"
        "                          sayılır: tür --source seçeneğinden anlaşılır.\n"
        "\n"
        "    --no-space-check      Boş disk alanı denetimini atlıyordu. Kabul edilir ve yok sayılır.\n"
        "\n"
        "    --add-source          Ek bir paket kaynağı ekliyordu. Kabul edilir ve yok sayılır.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                          Ek paket kaynaklarının türlerini listeliyordu. Kabul edilir ve yok\n"
        "                          sayılır.\n"
        "\n"
        "    --show-additional-sources\n"
        "                          Ek paket kaynaklarını listeliyordu. Kabul edilir ve yok sayılır.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                          Çekirdek paketlerinin kurulmasına izin veriyordu. Kabul edilir ve\n"
        "                          yok sayılır.\n"
        "\n"
        "    --install-system-only\n"
        "                          Yalnızca işletim sisteminin paketlerini kuruyordu. Kabul edilir ve\n"
        "                          yok sayılır.\n"
        "\n"
        "    --disable-major-updates\n"
        "                          Yeni ana yayımlara yükseltmeyi engelliyordu. Kabul edilir ve yok\n"
        "                          sayılır.\n"
        "\n"
        "    --reinstall-patch     En son yamayı yeniden kuruyordu. Kabul edilir ve yok sayılır.\n"
        "\n"
        "    --repatch             En son yamayı yeniden kuruyordu. Kabul edilir ve yok sayılır.\n"
        "\n"
        "    --mirror-os           Bir işletim sisteminin yayımlarını yansılıyordu. Kabul edilir ve\n"
        "                          yok sayılır.\n"
        "\n";
    // Closes the option page with a pointer to the command page. It has no blank line after it,
    // unlike the sections before, because nothing of the page follows.
    messages["usage_end"] =
        "Komut tabanlı arabirim hakkında bilgi için 'installer help' komutuna bakın.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Kullanım: installer KOMUT [SEÇENEKLER]\n"
        "\n"
        "Vexon'u kurun, güncelleyin veya yükseltin.\n"
        "Hiçbir komut belirtilmezse Vexon Installer etkileşimli kipte başlar.\n"
        "\n"
        "Komutlar:\n"
        "   list      Kullanılabilir ürünleri, yayımları, bileşenleri veya ön ayarları göster\n"
        "   list-all  Tüm ürünleri ve yayımları göster\n"
        "   install   Bir ürün kur\n"
        "   update    Kurulu bir ürünü güncelle\n"
        "   add       Kurulu bir ürüne bileşen ekle\n"
        "   remove    Kurulu bir üründen bileşen kaldır\n"
        "   upgrade   Kurulu bir ürünü yükselt\n"
        "   stop      Zaten çalışan Vexon Installer'ı durdur\n"
        "   version   Vexon Installer sürüm bilgisini göster\n"
        "   help      Belirtilen bir komutun yardımını göster veya tüm komutları listele\n"
        "\n"
        "Belirli bir komut hakkında daha fazla bilgi için 'installer help KOMUT' komutuna bakın.\n"
        "Genişletilmiş seçenek tabanlı arabirim için 'installer --help-options' komutuna bakın.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Kullanım: installer ";
    // Summaries of single commands end without "\n", while the texts with "_tail" in their key end
    // with one. Whoever prints them has to supply the line break after a summary but not after a
    // tail, so adding or removing a final "\n" here shifts the layout of the help output.
    messages["usage_cmd_version"] = "Vexon Installer sürüm bilgisini gösterir.";
    messages["usage_cmd_help"] =
        "Verilen bir komutun yardımını gösterir veya tüm komutları listeler.";
    messages["usage_cmd_list_all"] =
        "Kurulum kaynağındaki tüm ürünleri ve yayımları listeler.";
    messages["usage_cmd_list"] =
        "Şu anda kurulu işletim sistemi için kullanılabilir öğeleri listeler: ürünler, yayımlar, "
        "bileşenler veya ön ayarlar.";
    // The markers stand for the same things as in usage_selector: %1% a product id, %2% a version,
    // %3% a release id. Being numbered, they can repeat: %1% occurs four times here, %2% three
    // times and %3% once. With the made-up values panel, 9.1 and PANEL_9_1, the component example
    // becomes "list panel 9.1 --components" and the preset example "list PANEL_9_1 --presets". The
    // second needs no product, since a release id is enough to select the release.
    messages["usage_cmd_list_tail"] =
        "Örnekler:\n"
        "  Kullanılabilir ürünleri listeleyin:\n"
        "   list\n"
        "  Varsayılan katmanlarla kullanılabilir en son Vexon yayımlarını listeleyin:\n"
        "   list %1%\n"
        "  Kullanılabilir tüm Vexon yayımlarını listeleyin:\n"
        "   list %1% all\n"
        "  Kullanılabilir en son Vexon ön izleme yayımını gösterin ('testing' katmanıyla):\n"
        "   list %1% testing\n"
        "  Vexon %2% içindeki bileşenleri listeleyin (ürün kimliğine ve sürüme göre seçilir):\n"
        "   list %1% %2% --components\n"
        "  Vexon %2% içindeki kurulum ön ayarlarını listeleyin (yayım kimliğine göre seçilir):\n"
        "   list %3% --presets\n";
    messages["usage_cmd_install"] = "Belirli bir bileşen kümesiyle bir ürün kurar.";
    // The examples run from no selector at all to the most exact one. A bare "install" takes the
    // latest generally available release with the recommended components, "testing" switches the
    // tier, and %3% names one release. %2% appears in the heading before %1% appears in the
    // command, which works because the markers are numbered and not read in sequence. "Full",
    // "java" and "horde" are values to be typed and stay untranslated.
    messages["usage_cmd_install_tail"] =
        "Örnekler:\n"
        "  Vexon'un genel kullanıma sunulmuş en son yayımının önerilen bileşen kümesini kurun:\n"
        "   install\n"
        "  Vexon'un kullanılabilir en son ön izleme yayımını kurun:\n"
        "   install testing\n"
        "  Vexon %2% sürümünü kurun (sürüme göre seçilir):\n"
        "   install %1% %2%\n"
        "  Vexon bileşenlerinin tam kümesini Java desteği ve Horde web postası olmadan kurun\n"
        "  (yayım kimliğe göre seçilir):\n"
        "   install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Kurulu bir ürünü yükseltir.";
    // The first two examples reach the same release by different selectors, product id plus
    // version or release id alone, so both headings show %2% while the commands use %1% %2% and
    // %3%. The third names a tier instead of a version and therefore follows the latest stable
    // release at the time it is run.
    messages["usage_cmd_upgrade_tail"] =
        "Örnekler:\n"
        "  Vexon %2%'ye yükseltin (ürün kimliğine ve sürüme göre seçilir):\n"
        "   upgrade %1% %2%\n"
        "  Vexon %2%'ye yükseltin (yayım kimliğine göre seçilir):\n"
        "   upgrade %3%\n"
        "  Kullanılabilir en son kararlı Vexon yayımına yükseltin:\n"
        "   upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Kurulu bir ürünü günceller.";
    // %1% is the only marker in this text and occurs twice, once as the selector to type and once
    // inside the sentence that limits --panel-only to that product. A bare "update" covers all
    // installed products, so the first example has the widest effect of the three.
    messages["usage_cmd_update_tail"] =
        "Örnekler:\n"
        "  Tüm kurulu ürünler için kullanılabilir en son güncellemeleri kurun:\n"
        "   update\n"
        "  Vexon kurulumunu güncelleyin:\n"
        "   update %1%\n"
        "  Yalnızca Vexon güncellemelerini kurun, Vexon'un yönettiği diğer hizmetleri mümkünse\n"
        "  güncellemeyin (yalnızca '%1%' ürünü için geçerlidir):\n"
        "   update --panel-only\n";
    messages["usage_cmd_add"] = "Kurulu bir ürüne bileşen ekler.";
    messages["usage_cmd_remove"] = "Kurulu bir üründen bileşen kaldırır.";
    // One tail serves both the add and the remove command, which is why it mentions neither. The
    // product may be left out when exactly one is installed; with none or with several, the
    // command can't tell which one is meant.
    messages["usage_cmd_add_remove_tail"] =
        "Yalnızca tek bir ürün kurulu değilse ÜRÜN belirtilmelidir.\n";
    messages["usage_cmd_stop"] = "Zaten çalışan Vexon Installer'ı durdurur.";
    // The spaces after each comma line the examples up after 21 characters: "  ürün kimliği,"
    // takes 15 and gets six spaces, "  yayım katmanı," takes 16 and gets five. Count characters
    // here, not bytes, because letters such as ü, ı and ğ take two bytes in UTF-8 and a byte count
    // would set the columns askew. This text also defines the meaning of %1%, %2% and %3% for the
    // command examples.
    messages["usage_selector"] =
        "Her SEÇİCİ aşağıdakilerden biridir:\n"
        "  ürün kimliği,      örneğin '%1%'\n"
        "  yayım katmanı,     örneğin 'stable' ya da katman süzgeci olmaması için 'all'\n"
        "  yayım sürümü,      örneğin '%2%'\n"
        "  yayım kimliği,     örneğin '%3%'\n"
        "\n"
        "Hangi seçicilerin geçerli olduğunu denetlemek için 'list' komutunu kullanın.\n";
    // The three lines show equal ways to pass the same two components: the option repeated, values
    // separated by spaces, values separated by a comma. They need to name the same components,
    // otherwise readers would look for a difference in effect.
    messages["usage_components"] =
        "BİLEŞENLERİ kabul eden seçenekler birden çok değer alır.\n"
        "Aşağıdakilerin tümü geçerli kullanım örnekleridir:\n"
        "    --components postfix --components dovecot\n"
        "    --components postfix dovecot\n"
        "    --components postfix,dovecot\n";
    // Used where only a product id is accepted, in contrast to usage_selector, which also allows
    // tiers, versions and release ids. Only %1% is needed for that reason.
    messages["usage_product"] =
        "ÜRÜN, bir ürün kimliği seçicisidir, örneğin '%1%'.\n"
        "Hangi ürün kimliklerinin geçerli olduğunu denetlemek için 'list' komutunu kullanın.\n";
    messages["usage_verbose"] =
        "Kullanılabilir seçeneklerin tam listesini görmek için komut satırına '--verbose' veya "
        "'-v' ekleyin.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Komut seçenekleri";
    messages["usage_hdr_general_opts"] = "Genel seçenekler";
    messages["usage_hdr_download_opts"] = "İndirme seçenekleri";
    messages["usage_hdr_proxy_opts"] = "Proxy seçenekleri";
    // This heading gives the sense of the descriptions that belong to skipping: they are phrased
    // as negative commands, and the heading confirms that giving the option switches something
    // off.
    messages["usage_hdr_skip_opts"] = "Davranışın bazı yönlerini devre dışı bırakma seçenekleri";
    messages["usage_hdr_env_opts"] = "Algılanan işletim sistemi ortamını geçersiz kılma seçenekleri";
    messages["usage_opt_source"] =
        "Kurulum kaynağı: bir yansı URL'si ya da en üst düzeydeki products.inf3 dosyasını içeren "
        "bir dizinin mutlak yolu";
    messages["usage_opt_target"] = "İndirilen geçici dosyaların saklanacağı dizin";
    messages["usage_opt_tries"] = "İndirme işlemleri için en fazla yeniden deneme sayısı";
    messages["usage_opt_ext"] = "Vexon uzantı kataloğu uç noktasının URL'si";
    messages["usage_opt_proxy_host"] = "HTTP(S) proxy sunucusunun alan adı veya IP adresi";
    messages["usage_opt_proxy_port"] = "Proxy sunucusunun bağlantı noktası numarası";
    messages["usage_opt_proxy_user"] = "Proxy sunucusu kullanıcı adı";
    messages["usage_opt_proxy_pass"] = "Proxy sunucusu kullanıcı parolası";
    // "çalıştırma" is the negative command "do not run" here, although the same spelling can also
    // be the noun "running". The same holds for "doğrulama" and "temizleme" in the next two texts
    // and "izin verme" in the one after. Anyone who takes them for nouns and rewords them turns
    // each description into its opposite: the GPG option, for example, stops signatures from being
    // verified.
    messages["usage_opt_skip_examine"] =
        "Ortam ve ürün durumu doğrulama betiklerini çalıştırma";
    messages["usage_opt_skip_gpg"] = "Paketlerin GPG imzalarını doğrulama";
    messages["usage_opt_skip_cleanup"] = "Çıkışta paket depolarını temizleme";
    messages["usage_opt_no_self_upgrade"] =
        "Vexon Installer'ın kendini yükseltmesine veya eski sürüme düşürmesine izin verme";
    messages["usage_opt_help"] = "Bu yardım iletisini göster";
    // States the same rule as the option page: with XML output the exit code stays zero, so a
    // caller learns of a failure from the document alone. Both texts have to agree, since the two
    // interfaces describe the same behaviour.
    messages["usage_opt_xml"] =
        "Çıktıyı XML olarak biçimlendir. Bu kipte çıkış kodu her zaman sıfırdır ve tüm hatalar "
        "XML içinde bildirilir";
    // Explains a consequence of --xml that is easy to miss: without this option the document only
    // reports that the change has started, and the work goes on in the background. A script that
    // treats the end of the output as the end of the change would act too early, so the text names
    // the query to follow the run with.
    messages["usage_opt_no_daemon"] =
        "--xml ile bir değişikliği ön planda çalıştırır ve sonucunu bildirir. Bu seçenek olmadan --xml ile yapılan bir değişiklik, belgesi başladığını bildirdikten sonra arka planda çalışır; 'deckwright --query-status --xml' ile izleyin";
    messages["usage_opt_debug"] = "Günlük dosyasının ayrıntı düzeyini en yükseğe çıkar";
    // As on the option page, this choice empties the log at each start, and the next one begins a
    // new file. Keep the two verbs distinct, because the difference decides whether earlier logs
    // survive.
    messages["usage_opt_truncate_log"] =
        "Vexon Installer her başlatıldığında günlük dosyasını temizle";
    messages["usage_opt_separate_log"] =
        "Vexon Installer her başlatıldığında yeni bir günlük dosyası kullan";
    messages["usage_opt_email"] =
        "Vexon Installer işini bitirdikten sonra raporun gönderileceği e-posta adresi";
    messages["usage_opt_verbose"] = "Yardım iletisini daha ayrıntılı yap";
    // The output of this option is read by a program, such as a shell completion script, and
    // replaces the help text instead of adding to it. "yerine" (instead of) carries that point.
    messages["usage_opt_completion"] =
        "Bir komutun yardım iletisi yerine makinenin okuyabileceği seçenek listesini yazdır";
    messages["usage_opt_override_os_name"] = "Algılanan işletim sistemi adını geçersiz kıl";
    messages["usage_opt_override_os_vendor"] =
        "Algılanan işletim sistemi üreticisini geçersiz kıl";
    messages["usage_opt_override_os_version"] =
        "Algılanan işletim sistemi sürümünü geçersiz kıl";
    messages["usage_opt_override_os_arch"] = "Algılanan işletim sistemi mimarisini geçersiz kıl";
    messages["usage_opt_override_env"] =
        "Algılanan ortamı geçersiz kıl (olası değerler: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Kullanılabilir kurulum ön ayarlarının adlarını göster";
    messages["usage_opt_list_components"] =
        "Kullanılabilir bileşenleri ve kurulum durumlarını göster";
    messages["usage_opt_list_options"] =
        "Her bileşen için kullanılabilir kurulum ayarlarını göster";
    // "gerçekleştirme" is a negative command, "do not perform", and the second sentence says what
    // happens instead. As in usage_list, "sırasıyla" ties the order of install, update and remove
    // to [I], [U] and [R], so the verbs and the marks move together or not at all.
    messages["usage_opt_dry_run"] =
        "İşlemi gerçekten gerçekleştirme. Bunun yerine kurulacak, güncellenecek veya kaldırılacak "
        "paketleri sırasıyla [I], [U] ve [R] ile işaretleyerek göster";
    // Refers to the list command with --presets, and usage_opt_install_options does the same with
    // --options. The quoted command and option names have to stay as typed, or the advice leads to
    // a command that does not match the examples.
    messages["usage_opt_install_preset"] =
        "Önceden tanımlanmış bir bileşen kümesini kur. Kullanılabilir ön ayarları denetlemek için "
        "'list' komutunu '--presets' seçeneğiyle kullanın";
    // This option and the next adjust the chosen preset, one adding components and the other
    // leaving them out. usage_opt_install_components is different: it names the components
    // directly. The words "Seçilen ön ayara" and "Seçilen ön ayardan" are what tell the reader
    // about the link to a preset.
    messages["usage_opt_install_with"] = "Seçilen ön ayara bileşen ekle";
    messages["usage_opt_install_without"] = "Seçilen ön ayardan bileşen çıkar";
    messages["usage_opt_install_components"] = "Belirtilen bileşenleri kur";
    messages["usage_opt_install_options"] =
        "Ürün bileşenlerinin ayarlarını değiştir. Kullanılabilir ayarları denetlemek için 'list' "
        "komutunu '--options' seçeneğiyle kullanın";
    // The last word, "güncelleme", is a command not to update, not the noun "update". "mümkünse"
    // (if possible) limits the promise: third-party services may still be updated where the
    // product's own packages require it.
    messages["usage_opt_update_panel_only"] =
        "Yalnızca Vexon paketlerini güncelle, mümkünse üçüncü taraf hizmetleri güncelleme";
    messages["usage_opt_addremove_components"] = "Belirtilen bileşenleri ekle veya kaldır";
    // The warning in brackets is part of the meaning. This option ends a run even in the middle of
    // an installation, whereas the texts stop_held and stop_was_held describe a stop that waits
    // for the package step to finish.
    messages["usage_opt_stop_terminate"] =
        "Çalışan Vexon Installer'ı, bir kurulum, güncelleme veya yükseltme sürmekte olsa bile "
        "mümkün olan en kısa sürede sonlandır (UYARI: bu, sistemi tutarsız bir durumda "
        "bırakabilir)";

    // Downloads and progress
    messages["download_file"] = "İndirilen dosya: ";
    // The trailing space separates the counter from the text printed after it, while
    // download_retry_progress starts with a space because it follows other text. With 15 files the
    // counter reads "(2 / 15) ", and the second of three retries reads " (2 / 3 yeniden deneme)".
    // In both, the current number comes first and the total second.
    messages["download_total_progress"] = "(%s / %s) ";
    messages["download_retry_progress"] = " (%s / %s yeniden deneme)";
    // The first value is the reason and the second the waiting time in seconds. The full stop
    // after the first marker belongs to this text, so a reason that brings its own would show two.
    // With "Timeout" and 5 it reads "Timeout. 5 saniye sonra yeniden denenecek...".
    messages["download_retry"] = "%s. %s saniye sonra yeniden denenecek...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Bileşen ve ürün doğrulaması en az bir önemli sorun algıladı:";
    messages["examine_post_results"] = "Bileşen ve ürün denetiminin sonuçları:";
    // Holds the warning alone, without a question, and ends with "\n" so that a question can start
    // on a line of its own. question_continue has a fitting one as a separate text.
    messages["examine_skip_yesno"] =
        "Bulunan sorunları gidermeden kuruluma veya yükseltmeye devam etmek\n"
        "verilerinizi bozabilir.\n";
    // The space after the dots leaves the cursor on the same line for a result. Words such as
    // download_done and download_completed begin in lower case for the same reason: they finish a
    // line that is already started.
    messages["check_system_packages"] = "Yüklü paketler denetleniyor... ";
    messages["read_system_packages"] = "Yüklü paketler hakkında bilgi alınıyor... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer çalışmıyor.";
    messages["status_locked_by_another"] =
        "Güncelleme işlemi başka bir güncelleme süreci tarafından kilitlendi.";
    messages["status_daemon_launched"] = "Vexon Installer arka plan süreci başlatıldı.";
    messages["status_busy"] = "Vexon Installer'ın başka bir örneği zaten çalışıyor.";
    // Names a fixed command, while status_installation_cut_by takes the command as its value. The
    // first suits a cut run where a plain update finishes the work; the second is needed when
    // another command has to be repeated.
    messages["status_installation_cut"] =
        "Son kurulum tamamlanmadı. Tamamlamak için 'deckwright update' komutunu çalıştırın.";
    messages["status_installation_cut_by"] =
        "Son kurulum tamamlanmadı. Tamamlamak için '%s' komutunu çalıştırın.";
    messages["cut_job_finished_too"] =
        "Önceki bir çalıştırma bitmeden kesildi ('%s'): bu çalıştırma o işi kendi değişikliğiyle birlikte tamamlar.";
    // Three values in a fixed order: the cut job, what the source does not offer, and the command
    // that finishes as much as this source allows. The Turkish participle "sunmayan" comes after
    // its object, so the second marker stands before the verb. cut_job_unfinishable_elsewhere is
    // the same text without the last sentence and takes only the first two values, for the case
    // where no such command can be offered.
    messages["cut_job_unfinishable"] =
        "Son kurulum tamamlanmadı ve işi ('%s') %s sunmayan bu kaynaktan tamamlanamaz. --source ile bunu sunan bir kaynak belirtin. Bu kaynağın izin verdiği ölçüde tamamlamak için '%s' komutunu çalıştırın.";
    messages["cut_job_unfinishable_elsewhere"] =
        "Son kurulum tamamlanmadı ve işi ('%s') %s sunmayan bu kaynaktan tamamlanamaz. --source ile bunu sunan bir kaynak belirtin.";
    // The first value names the record and the second gives the reason it can't be read. The last
    // marker follows the full stop directly, so a text put there has to bring its own leading
    // space or line break. The advice to state version and components matters because, until the
    // job is finished, commands that leave them out are refused.
    messages["cut_record_unreadable"] =
        "Son kurulum tamamlanmadı ve işinin kaydı (%s) okunamıyor: %s. Bu işi, başlatan komutla sürümünü ve bileşenlerini belirterek tamamlayın (install, upgrade, add veya remove); o zamana kadar bunları belirtmeyen bir komut reddedilir.%s";
    messages["cut_record_found"] =
        "Paket veritabanı tamamlanmamış paketleri gösteriyor: %s; kurulu sürümler: %s.";
    messages["cut_record_likely"] =
        "İş buysa tamamlamak için '%s' komutunu çalıştırın.";
    // Speaks of a stop request that is still waiting: the package step and the actions after
    // installation finish first. stop_was_held reports the same thing afterwards in the past
    // tense, and stop_after_changes says that the changes were already applied when the stop took
    // effect. Mixing them up would misinform the user about the state of the system.
    messages["stop_held"] =
        "Durdurma istendi: önce paket adımı ve kurulum sonrası eylemler tamamlanır";
    messages["stop_was_held"] =
        "Paket adımı sırasında durdurma istendi ve kurulum sonrası eylemler tamamlanana kadar bekletildi.";
    messages["stop_after_changes"] =
        "Değişiklikler uygulandı; durdurma bunlardan sonra etkili oldu.";
    // The error report is built from families of keys. Those with error_sys_ tell what state the
    // system is in, those with error_rep_ whether to try again, and those with error_supp_ where
    // to look for help. The system texts rise in severity from "not all packages were installed"
    // through a request to check the services to "your software may not work", and the last two
    // cover runs that changed nothing or only the bootstrapper.
    messages["error_sys_stable"] = "Paketlerin tümü kurulmadı.";
    messages["error_sys_unsure"] =
        "Uyarı! Paketlerin tümü kurulmadı.\n"
        "Lütfen sistem hizmetlerinizin çalışır durumda olup olmadığını denetleyin.";
    messages["error_sys_broken"] = "Dikkat! Yazılımınız çalışmaz durumda olabilir.";
    messages["error_sys_unchanged"] = "Hiçbir paket değiştirilmedi.";
    messages["error_sys_only_bootstrapper"] =
        "Yalnızca önyükleyici yüklendi (%s); başka hiçbir paket değiştirilmedi.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Lütfen paketleri daha sonra yeniden kurmayı deneyin.";
    messages["error_supp_none"] =
        "Lütfen bu sorunu giderin ve paketleri yeniden kurmayı deneyin.";
    // Combines the advice of error_supp_none with the support link of error_supp_need on a second
    // line. A change of wording or address in one of the three has to be carried over to the
    // others, or the same failure gets different advice.
    messages["error_supp_maybe"] =
        "Lütfen bu sorunu giderin ve paketleri yeniden kurmayı deneyin.\n"
        "Bir çözüm aramak için https://support.example.com/vexon/ adresini ziyaret edin.";
    messages["error_supp_need"] =
        "Bir çözüm aramak için https://support.example.com/vexon/ adresini ziyaret edin.";

    // Console wizard
    messages["wizard_current_settings"] = "Geçerli ayarlar:";
    // Y and N are the accepted letters, but the Turkish words are Evet and Hayır, so the initials
    // don't help the user. This text therefore has to spell out which letter means which answer.
    messages["yesno_retry"] = "Evet için Y, hayır için N girin";
    messages["message_press_enter"] = "(devam etmek için Enter tuşuna basın)";
    messages["components_allready_installed"] =
        "Ürünlerin en son sürümü ve seçilen tüm bileşenler zaten kurulu. Kurulum devam "
        "etmeyecek.";
    // Four plain markers: the product, the newer version, and then the two arguments of the
    // upgrade command. Plain markers can't be reused, so product and version have to be supplied
    // again for the command part. The middle sentence explains why the user sees this at all: an
    // update stays within the installed version.
    messages["update_newer_release_offered"] =
        "'%s' ürününün daha yeni bir sürümü sunuluyor: %s. 'update' komutu kurulu sürümün içinde "
        "kalır; yükseltmek için 'upgrade' komutunu çalıştırın: upgrade %s %s";
    messages["wizard_legend_header"] = "Kullanılabilir eylemler:";
    // In each legend text the letter in brackets equals the letter in its key, and it is the
    // letter the user types. F, S and R each serve more than one action: F moves forward in three
    // variants, S shows advanced settings or packages, and R redefines all parameters or only
    // those just entered. Two texts with the same letter would be ambiguous on one page, so
    // combine them with care when changing a page.
    messages["wizard_legend_f_forward"] = "(F) İleri git";
    messages["wizard_legend_b_back"] = "(B) Geri git";
    messages["wizard_legend_q_quit"] = "(Q) Yüklemeyi iptal et";
    messages["wizard_legend_s_advanced_settings"] = "(S) Gelişmiş ayarları göster";
    messages["wizard_legend_a_select_all"] = "(A) Tümünü seç";
    messages["wizard_legend_d_deselect_all"] = "(D) Tüm seçimleri kaldır";
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) İleri git ve tüm bileşenlerin parametrelerini belirt";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) İleri git ve parametrelerin belirtilmesini atla";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) İleri git ve yalnızca tanımlanmamış parametreleri belirt";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Tüm bileşenlerin parametrelerini yeniden tanımla";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Az önce girdiğim değerleri yeniden tanımla";
    messages["wizard_legend_s_show_packages"] = "(S) Paketlerin listesini göster";
    messages["wizard_legend_v_view_page"] = "(V) Sayfanın tamamını göster";
    // The three retry texts answer input that fits none of the choices and correspond to
    // wizard_prompt_action, wizard_prompt_action_or_number and wizard_prompt_number. Each has to
    // name the same kind of input as its prompt, a letter, a number or both, or the user is told
    // to enter something the page won't take.
    messages["wizard_prompt_action_retry"] = "Yukarıdaki açıklamadaki karakterlerden birini girin";
    messages["wizard_prompt_action_or_number_retry"] =
        "Bir sayı ya da yukarıdaki açıklamadan bir eylemin karakterini girin";
    messages["wizard_prompt_number_retry"] =
        "Bir öğe seçmek için yukarıdaki listeden bir sayı girin";
    messages["hello_page_hdr"] =
        "Vexon Kurulum ve Yükseltme Sihirbazı, kurulum veya yükseltme sürecinde\n"
        "size yol gösterecektir.";
    messages["hello_page_body"] =
        "------ ÖNEMLİ ------\n"
        "\n"
        "* Ürünlerin yeni kurulumu yalnızca temiz sunucularda yapılmalıdır.\n"
        "\n"
        "* Vexon'u yükseltmeden önce verilerinizi mutlaka yedekleyin.\n"
        "\n"
        "* Bu Sihirbazı kullanarak https://www.example.com/vexon/terms/ adresinde açıklanan\n"
        "  hüküm ve koşulları ve Trelmax Son Kullanıcı Lisans Sözleşmesi'nin hüküm ve\n"
        "  koşullarını kabul etmiş olursunuz.\n";
    // The leading space indents the line and the trailing one separates the value printed after
    // the colon. The colon also spares the value a Turkish case ending, which would depend on how
    // the value is pronounced. source_from_vexon and its two neighbours are lower-case noun
    // phrases that can stand in such a place.
    messages["source_product_source"] = " Ürünlerin kurulacağı kaynak: ";
    messages["source_target_dir"] = " İndirilen dosyaların saklanacağı yer: ";
    // "kullanma" means "do not use" here, and likewise in proxy_no_auth. These two are complete
    // lines, whereas proxy_proxy_host and proxy_auth end with a space because the host with port
    // or the user name comes after them.
    messages["proxy_no_proxy"] = " Proxy kullanma.";
    messages["proxy_proxy_host"] = " Proxy kullan (ana bilgisayar:bağlantı noktası) ";
    messages["proxy_no_auth"] = " Proxy kimlik doğrulaması kullanma";
    messages["proxy_auth"] = " Proxy'de kullanıcı olarak doğrulayın ";
    messages["settings_download_retries"] = " İndirme sırasında en fazla yeniden deneme sayısı: ";
    // The configuration name of each setting follows from its option: drop the leading dashes,
    // turn the inner ones into underscores and use capitals, so --download-retry-count becomes
    // DOWNLOAD_RETRY_COUNT. All seven rows keep to this. A new setting needs a row here as well as
    // an entry in the option help. The last paragraph states that changed settings take effect
    // after a restart, so the page only shows them and doesn't edit them.
    messages["settings_page_body"] =
        "Bu ayarlar (ürün dağıtım paketlerinin konumu, indirilen dosyaların saklanacağı yer,\n"
        "proxy ayarları, indirme ayarları) komut satırı argümanlarıyla ya da yapılandırma\n"
        "dosyasıyla belirtilebilir.\n"
        "\n"
        " Komut satırı | Yapılandırma dosyası | Özet\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL veya yol> | SOURCE = <URL veya yol> | kurulum kaynağı\n"
        " --target <dir> | TARGET = <dir> | indirme dizini\n"
        " --proxy-host <ana bilgisayar> | PROXY_HOST = <ana bilgisayar> | proxy alan adı veya IP\n"
        " --proxy-port <bağlantı> | PROXY_PORT = <bağlantı> | proxy bağlantı noktası\n"
        " --proxy-user <kullanıcı> | PROXY_USER = <kullanıcı> | proxy kullanıcısı\n"
        " --proxy-password <pass> | PROXY_PASSWORD = <pass> | proxy kullanıcı parolası\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | en fazla indirme denemesi\n"
        "\n"
        "Bu ayarları değiştirmek için kurulumcudan çıkmanız ve onu yeni ayarlarla yeniden\n"
        "başlatmanız gerekir. Komut satırı seçeneklerinin ayrıntıları için kurulumcuyu\n"
        "'--help-options' seçeneğiyle çalıştırın.\n";
    messages["settings_page_cfg"] = "Kurulumcu yapılandırma dosyasının konumu: ";
    // Asked when the run is about to end, so the third sentence announces the exit before the
    // question. Answering yes shows the settings for the next start; it doesn't continue this run.
    messages["question_show_settings"] =
        "Bunun nedeni kurulum kaynağıyla, bağlantınızla ya da kurulumcu ayarlarıyla ilgili bir "
        "sorun olabilir.\n"
        "Kurulumcu, giderilemeyen bir hata nedeniyle kapanacak.\n"
        "Geçerli kurulumcu ayarlarını ve bunların nasıl değiştirileceğini görmek ister misiniz?";
    messages["releases_page_body"] = "Aşağıdaki ürün sürümleri kullanılabilir:";
    messages["releases_no_avail"] =
        "İşletim sisteminiz \"%s\" desteklenmediği için\n"
        "kurulum devam etmeyecek.\n"
        "\n"
        "Desteklenen işletim sistemlerinin tam listesi için\n"
        "Vexon sürüm notlarına bakın.\n";
    messages["releases_no_selected"] = "Hiçbir ürün sürümü seçilmedi.";
    // The two halves enclose a version number, which is why the first ends with a space and the
    // second begins with one. With 9.1 the result is "Sisteminizde ürünün 9.1 sürümü kurulu."
    // followed by the question on the next line. Changing one half alone can break the sentence,
    // because "ürünün" and "sürümü" carry endings that depend on each other.
    messages["releases_upgrade_request1"] = "Sisteminizde ürünün ";
    messages["releases_upgrade_request2"] =
        " sürümü kurulu.\n"
        "Bunu yükseltmek istiyor musunuz?";
    messages["insttypes_page_hdr1"] = "%s için kurulum tipini seçin";
    messages["insttypes_page_body"] = "Ürünün kurulum tipleri:";
    messages["components_page_hdr1"] = "Ana bileşen listesi, ürün: ";
    messages["components_page_body1"] = "Ürünün bileşenlerini göster:";
    // The ending sits on the word "ürünün" and not on the inserted name, so the sentence stays
    // correct for any product name. The confirm_uninstallation texts use the same device.
    // components_page_body3 is the version without a product name.
    messages["components_page_body2"] = "Lütfen %s ürününün kurmak istediğiniz bileşenlerini seçin:";
    messages["components_page_body3"] = "Kurmak istediğiniz bileşenleri seçin:";
    // Turkish leaves a noun in the singular after a number, so one text serves all counts: "1 / 25
    // bileşen seçildi" and "12 / 25 bileşen seçildi" are both correct. The package counts and
    // options_page_body2 rely on this too, and no separate plural texts are needed.
    messages["components_page_num_selected"] = "%s / %s bileşen seçildi";
    messages["components_page_bottom_toggle_components"] =
        "İlgili bileşenin seçimini değiştirmek için bir sayı girin.";
    // Differs from components_page_bottom_toggle_components in one point: on a page that contains
    // groups, a number can also open a group instead of changing a selection. The sign <+> is how
    // the list marks groups, so it has to match what the list prints.
    messages["components_page_bottom_toggle_groups"] =
        "İlgili bileşenin seçimini değiştirmek ya da grubu (<+> ile işaretli) görüntülemek için "
        "bir sayı girin.";
    // Begins in lower case because it is the second half of a sentence. components_toggle_also or
    // components_group_toggle_also gives the first half, ending in "ayrıca", and the list of
    // components comes after the colon. The first halves end without a space, so the join has to
    // supply one. components_install_remove_them then asks for consent to the whole change.
    messages["components_install_also"] =
        "aşağıdaki bileşenleri kurmanız veya yükseltmeniz gerekir: ";
    messages["components_remove_also"] = "aşağıdaki bileşenleri kaldırmanız gerekir: ";
    messages["components_unmark_also"] = "aşağıdaki bileşenlerin seçimini kaldırmanız gerekir: ";
    messages["components_atleast_one"] = "Devam etmek için en az bir bileşen seçmelisiniz.";
    // This and components_group_deny_conflict report refusals, not offers: the named components
    // block the change, so no question follows. For a group,
    // components_group_deny_conflict_suggestion adds the advice to change the components one at a
    // time.
    messages["components_deny_implicit_remove"] =
        "Bu bileşeni veya bileşen grubunu kaldırmak için önce örtük olarak kaldırılamayan "
        "bileşenleri kaldırmanız gerekir: ";
    messages["components_group_deny_conflict"] =
        "Bu bileşenlerin durumu değiştirilemez, çünkü bu, aşağıdaki bileşenlerin bağımlılıklarını "
        "bozar: ";
    messages["need_also_message"] =
        "Seçtiğiniz bileşenler, aşağıdaki bileşenlerdeki paketlerin kurulmasını gerektirecek: \n";
    messages["need_also_remove_message"] =
        "Seçtiğiniz bileşenler, aşağıdaki bileşenlerdeki paketlerin kaldırılmasını "
        "gerektirecek: \n";
    // Starts with a space because a count is printed in front of it. options_page_body2 carries
    // its count as a marker instead, so the two are used differently although both speak of a
    // number of components.
    messages["options_page_body1"] =
        " bileşen kurulum için seçildi ve bunlar için bazı ayarları belirtmeniz gerekiyor.\n";
    messages["options_page_body2"] = "%s bileşenin parametrelerinin belirtilmesi gerekiyor.\n";
    messages["options_page_body3"] =
        "Şimdi sizden istenecek her parametreyi tanımlamanız gerekiyor.\n";
    messages["options_page_body4"] = "Tüm bileşenlerin parametreleri zaten tanımlandı.\n";
    messages["options_page_body5"] =
        "\n"
        "'%s' bileşeni: gerekli tüm parametreler tanımlandı.\n";
    messages["options_component_heading"] = "%s) Bileşen: %s";
    // Shown while text is displayed in a pager; 'q' is the key that leaves less and more, so it is
    // not one of the wizard's own letters. If neither program is found, err_no_pagers is the text
    // for that case.
    messages["pager_prompt"] =
        "Gezinmek için ok tuşlarını, yükleyiciye dönmek için 'q' tuşunu kullanın";
    messages["options_select_all_IPs"] = "Tüm IP adreslerini kullan";
    // The three package texts differ in why a package is counted: absent but required, installed
    // but in need of an upgrade, or installed and about to be removed. The removal text says
    // outright that the packages will go, since this is the user's chance to notice it.
    messages["packages_page_body_install"] =
        "Ürünün düzgün çalışması için gereken ve sisteminizde bulunmayan\n"
        "%s paket var.\n";
    messages["packages_page_body_upgrade"] =
        "Ürünü kurmak için yükseltilmesi gereken\n"
        "%s paket var.\n";
    messages["packages_page_body_remove"] = "Kurulu olan ancak kaldırılacak %s paket var.\n";
    messages["install_remove"] = "Kaldırılan paket: ";
    messages["install_install_package"] = "Kurulan paket: ";
    messages["install_ok"] = "Değişiklikler başarıyla uygulandı.";
    messages["install_again"] =
        "Uyarı: Vexon Installer paketleri kurarken yeni bir ürün yapısı yayımlandı.\n"
        "Bunu kurmak ister misiniz?";

    // Messages of a run
    messages["err_send_mail"] = "Uyarı: Kurulum raporu e-postayla gönderilemedi.";
    // Phrased as "file whose product information can't be read:" so that the file name comes last
    // and takes no case ending. err_chk_md5 is built the same way, with the path after the colon.
    messages["err_read_prodsinfo"] = "Ürün bilgileri okunamayan dosya: ";
    messages["err_set_proxyvar"] = "Uyarı: http_proxy ortam değişkeni ayarlanamadı.";
    messages["installing_pkglist"] = "Aşağıdaki paketler kuruluyor:";
    messages["err_no_librpm"] = "Hata: librpm olmadan RPM paketleri kurulamaz.";
    messages["warn_deprecated_option"] =
        "UYARI: '%s' komut satırı seçeneği kullanımdan kaldırılmıştır ve yok sayılacak.";
    messages["err_chk_md5"] = "Kontrol toplamı hesaplanamayan dosya: ";
    messages["new_build_avail"] = "Uyarı: Sunucuda yeni bir ürün yapısı var.";
    messages["err_no_pagers"] = "Uyarı: Ne 'less' ne de 'more' programı bulunabildi.";
    messages["added_comps_by_deps"] =
        "Aşağıdaki bileşenler, seçtiğiniz bileşenler tarafından gerektirildiği için kurulacak:";
    // Joins two different reasons with "ya da": a component goes because it conflicts with one
    // chosen for installation, or because it requires one chosen for removal. The list after it
    // doesn't tell the two apart, so the sentence has to keep both.
    messages["removed_comps_by_deps"] =
        "Aşağıdaki bileşenler, kurmak için seçtiğiniz bileşenlerle çakıştığı ya da kaldırmak için "
        "seçtiğiniz bileşenleri gerektirdiği için kaldırılacak:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: \"%s\" bağımlılığı için uygun bir\n"
        "çözüm bulunamadı.\n";
    // The order of values is package, the lower version asked for, and the version now installed.
    // All three are plain markers, so swapping the two versions would still give a readable
    // sentence that says the opposite.
    messages["err_pkg_downgrade"] =
        "'%s' paketi %s sürümüne düşürülemiyor:\n"
        " şu anda %s sürümü kurulu.";
    // Ends without a full stop because a reason can follow. err_pkg_fileconfl and err_pkg_depconfl
    // both start with "çünkü" (because) and name either the file both packages claim or the two
    // sides of the conflicting dependency.
    messages["err_pkg_clash"] = "\"%s\" ve \"%s\" paketleri aynı anda kurulamaz";
    messages["err_pkg_fileconfl"] = "çünkü \"%s\" dosyasıyla çakışma var";
    messages["err_pkg_depconfl"] = "çünkü \"%s\", \"%s\" ile çakışıyor.";
    // Serves as the heading of a list, and pkg_select_depend is one indented row of it with two
    // quoted values. The slash avoids words between them, so the row needs no Turkish endings on
    // package names.
    messages["pkg_select_reason"] = "\"%s\" paketi aşağıdaki bağımlılıklar nedeniyle seçildi:";
    messages["pkg_select_depend"] = " \"%s\" / \"%s\"";
    messages["deps_report_head"] = "Kurulumun başarısız olmasına şunlar neden olmuş olabilir:";
    messages["deps_long_report"] =
        "Başka sorunlarla da karşılaşıldı. Ayrıntılar için\n"
        "günlük dosyasına bakın: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Uyarı: APT kaynak listesinde CD/DVD kaynakları algılandı.\n"
        "Bu, APT CD/DVD'den bir şey kurmaya çalıştığında Vexon Installer'ın yanıt vermemesine "
        "neden olabilir.";
    messages["retype_password"] = "Parolayı yeniden yazın: ";
    messages["user_canceled"] = "Kullanıcı tarafından kesildi";
    // Surrounded by blank lines so that the address stands out from other console output. The
    // address is followed by "adresini", which takes the case ending in its place and leaves the
    // link unchanged for copying.
    messages["goto_webinterface_url"] =
        "\n"
        "Web arabirimi şimdi başlatıldı.\n"
        " Lütfen tarayıcınızda %s adresini açın.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer uzun süre etkinlik olmadığı için kapatıldı.";
    messages["ask_customer_feedback"] =
        "Kurulum ve yükseltme sorunları dahil karşılaşılan sorunlar hakkında bilgi göndererek \n"
        "Vexon'un daha iyi ürünler yapmasına yardımcı olmak ister misiniz?";
    messages["press_enter_to_exit"] = "Çıkmak için ENTER tuşuna basın ...";
    messages["confirm_uninstallation"] = "%s ürününü kaldırmak istediğinizden emin misiniz?";
    messages["confirm_uninstallation_title"] = "%s ürününün kaldırılması";
    // The values are the product, the highest version that can be reached directly, and an article
    // about going further. The limit includes that version itself: with 9.1, both 9.1 and older
    // versions are allowed.
    messages["upgrade_from_not_supported_versions"] =
        "%s ürününü yalnızca %s sürümüne veya daha eski bir sürüme yükseltebilirsiniz. En son "
        "sürüme yükseltmek istiyorsanız şu makaleye bakın: %s";
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 artık Vexon tarafından desteklenmiyor. Yaşam döngüsü politikamıza "
        "(https://www.example.com/vexon/lifecycle-policy/) uygun olarak daha yeni işletim "
        "sistemi sürümlerini kullanmanızı öneririz.";
    // From Windows Server 2008 to 2012 R2 each system has a pair of texts. The one for an
    // installed product adds the sentence about the migration guide, because there is something to
    // move; the other stops after the recommendation. Choosing the wrong one either hides the
    // guide from a user who needs it or offers it to one with nothing to migrate. Shared sentences
    // are repeated in full in each text, so a changed policy wording has to be edited in all of
    // them.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 artık Vexon tarafından desteklenmiyor. Yaşam döngüsü politikamıza "
        "(https://www.example.com/vexon/lifecycle-policy/) uygun olarak daha yeni işletim "
        "sistemi sürümlerini kullanmanızı öneririz. Lütfen Geçiş Kılavuzu'na bakın "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 artık Vexon tarafından desteklenmiyor. Yaşam döngüsü politikamıza "
        "(https://www.example.com/vexon/lifecycle-policy/) uygun olarak daha yeni işletim "
        "sistemi sürümlerini kullanmanızı öneririz.";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 artık Vexon tarafından desteklenmiyor. Yaşam döngüsü "
        "politikamıza (https://www.example.com/vexon/lifecycle-policy/) uygun olarak daha yeni "
        "işletim sistemi sürümlerini kullanmanızı öneririz. Lütfen Geçiş Kılavuzu'na bakın "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 artık Vexon tarafından desteklenmiyor. Yaşam döngüsü "
        "politikamıza (https://www.example.com/vexon/lifecycle-policy/) uygun olarak daha yeni "
        "işletim sistemi sürümlerini kullanmanızı öneririz.";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 artık Vexon tarafından desteklenmiyor. Yaşam döngüsü "
        "politikamıza (https://www.example.com/vexon/lifecycle-policy/) uygun olarak daha yeni "
        "işletim sistemi sürümlerini kullanmanızı öneririz. Lütfen Geçiş Kılavuzu'na bakın "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 artık Vexon tarafından desteklenmiyor. Yaşam döngüsü "
        "politikamıza (https://www.example.com/vexon/lifecycle-policy/) uygun olarak daha yeni "
        "işletim sistemi sürümlerini kullanmanızı öneririz.";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 artık Vexon tarafından desteklenmiyor. Yaşam döngüsü "
        "politikamıza (https://www.example.com/vexon/lifecycle-policy/) uygun olarak daha yeni "
        "işletim sistemi sürümlerini kullanmanızı öneririz. Lütfen Geçiş Kılavuzu'na bakın "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 artık Vexon tarafından desteklenmiyor. Yaşam döngüsü "
        "politikamıza (https://www.example.com/vexon/lifecycle-policy/) uygun olarak daha yeni "
        "işletim sistemi sürümlerini kullanmanızı öneririz.";
    // Reads the same as status_not_locked, but it answers a stop request that found nothing to
    // stop. The keys are separate so that each answer can be reworded alone. stop_sent only
    // confirms that the request was made, not that the run has ended.
    messages["stop_already_stopped"] = "Vexon Installer çalışmıyor.";
    messages["stop_sent"] = "Vexon Installer'ın kapatılması istendi.";

    // Further texts
    messages["download_completed"] = "tamamlandı.";
    messages["download_done"] = "bitti.";
    messages["download_all_done"] = "Tüm dosyalar indirildi.";
    messages["progress_stage_init"] = "Vexon Installer başlatıldı";
    messages["progress_stage_prep"] = "Sistem hazırlanıyor";
    messages["progress_stage_resolv"] = "Paket çözümleniyor";
    messages["progress_stage_download"] = "Paketler indiriliyor";
    messages["process_apt_get_update"] = "Debian APT paket dizini dosyaları eşitleniyor...";
    messages["question_continue"] = "Devam etmek istiyor musunuz?";
    messages["examine_presetup"] = "Kurulumdan önce sistem denetleniyor";
    messages["examine_postsetup"] = "Kurulumdan sonra sistem denetleniyor";
    messages["examine_perform"] = "Bileşen ve ürün denetleyicileri başlatılıyor...";
    messages["releases_reporter_no_updates"] =
        "Güncelleme yok. Kurulu bileşenlerinizin sürümleri güncel.";
    messages["releases_reporter_list_empty"] = "Uygun ürün sürümü yok.";
    messages["wizard_prompt_action"] = "Bir eylem seçin";
    messages["wizard_prompt_action_or_number"] = "Bir eylem veya sayı seçin";
    messages["wizard_prompt_number"] = "Bir sayı seçin";
    messages["source_from_vexon"] = "resmi Vexon güncelleme sunucusu";
    messages["source_from_network"] = "başka bir ağ konumu";
    messages["source_from_local"] = "yerel ortam";
    messages["settings_page_hdr"] = "Gelişmiş Ayarlar";
    messages["releases_page_hdr"] = "Kurulacak ürünleri ve sürümlerini seçin";
    messages["insttypes_page_hdr"] = "Kurulum tipini seçin";
    messages["components_page_hdr"] = "Birincil bileşen listesi";
    messages["components_toggle_also"] = "Bu bileşenin durumunu değiştirmek için ayrıca";
    messages["components_group_toggle_also"] = "Bu bileşenlerin durumunu değiştirmek için ayrıca";
    messages["components_install_remove_them"] = "Bunu yapmak istiyor musunuz?";
    messages["components_group_deny_conflict_suggestion"] =
        "Bunun yerine bileşenlerin durumunu tek tek değiştirmeyi deneyin.";
    messages["options_page_hdr"] = "Bileşen Parametrelerinin Belirtilmesi";
    messages["packages_page_hdr"] = "Sisteminiz Ürün Kurulumu İçin Hazırlanıyor";
    messages["packages_no_reqpackages"] = "Kurulması gereken paket yok.";
    messages["install_start"] = "Değişiklikler sisteme uygulanıyor";
    messages["checking_comps_status"] = "Kurulu ürün bileşenleri algılanıyor.";
    messages["checking_deps"] = "Paket bağımlılıklarının çözümlenip çözümlenmediği denetleniyor.";
    messages["installling_pkgs"] = "Paketler kuruluyor";
    messages["searching_need_pkgs"] = "Gereken paketler aranıyor.";
    messages["cancel_uninstallation"] = "Kaldırmayı iptal et";
    messages["download_ext_catalog_feed"] = "Uzantı Kataloğu akışı indiriliyor...";
    messages["comps_no_options"] = "Bileşenlerin hiçbirinin kurulum ayarı yok.";
    // The value identifies the process that holds the lock. Two ways out are offered, waiting or
    // stopping, and the query command lets the user see what that process is doing before
    // choosing.
    messages["status_locked_holder"] =
        "Kilit %s işlemi tarafından tutuluyor. Bitmesini bekleyin ('deckwright --query-status' ne yaptığını gösterir) veya durdurmak için 'deckwright stop' komutunu çalıştırın.";
    // Here waiting is not suggested, because the wizard holds the lock while it installs nothing
    // and could stay that way until someone acts in the browser. The advice is therefore to finish
    // or leave the wizard, or to close it with the stop command.
    messages["status_locked_holder_web"] =
        "Kilit, şu anda hiçbir şey yüklemeyen web sihirbazı (%s işlemi) tarafından tutuluyor. Sihirbazı tarayıcıda tamamlayın veya bırakın ya da kapatmak için 'deckwright stop' komutunu çalıştırın.";
    // Lets the user compare this value with the one the browser shows before accepting the
    // certificate. The two leading spaces indent it and the "\n" ends its line, so the value can
    // be copied alone.
    messages["webinterface_certificate_fingerprint"] =
        "  Web arayüzü sertifikasının SHA-256 parmak izi: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon, kişisel bilgisayarlara yönelik Windows sürümlerine kurulamaz. Vexon Kurulumcusu'nu "
        "indirin ve desteklenen bir Windows Server işletim sistemi çalıştıran fiziksel veya sanal "
        "bir sunucuda çalıştırın. Desteklenen Windows Server işletim sistemlerinin listesini Vexon "
        "Yaşam Döngüsü Politikası'nda (https://www.example.com/vexon/lifecycle-policy/) "
        "bulabilirsiniz.";
    messages["releases_add_remove_components"] = "Bileşen ekle/kaldır";
    messages["releases_install_latest_update"] = "Kullanılabilir en son güncellemeyi kur";
    messages["usage_opt_list_sources"] = "Sistem paket yöneticisinin yapılandırmasını göster";
    // The first value belongs to the old format and the second to the new one that is used
    // instead. Both are plain markers, so exchanging them would reverse the message without any
    // visible error.
    messages["old_format_api_ext_catalog_feed"] =
        "Uzantı Kataloğu akışı %s eski biçimde, bunun yerine yeni biçim %s kullanılacak";
    // The mail texts come in two pairs, subject and body, each with a success and a failure
    // variant. The same outcome has to be used for both, or the subject contradicts the body. The
    // single value names the machine, and "üzerindeki" (on) carries the ending in its place. Both
    // bodies say that the log is attached, which holds only if the sender attaches it.
    messages["email_notification_subject_ok"] = "%s üzerindeki panel başarıyla güncellendi";
    messages["email_notification_subject_err"] =
        "%s üzerindeki panel güncellenirken bazı hatalar oluştu";
    messages["email_notification_body_ok"] =
        "%s üzerindeki panel başarıyla güncellendi. Günlük dosyasını ekte bulabilirsiniz.";
    messages["email_notification_body_err"] =
        "%s üzerindeki panel güncellenirken bazı hatalar oluştu. Günlük dosyasını ekte "
        "bulabilirsiniz.";
    messages["downloading_pkgs"] = "Paket dosyaları indiriliyor";
    // These labels are followed by more text, hence the space at the end. Three end in a colon
    // because a reason, a progress figure or a step name belongs to them; status_label_finished
    // ends in a full stop, being a complete statement that further details may follow.
    messages["status_label_failed"] = "Deckwright başarısız oldu: ";
    messages["status_label_finished"] = "Deckwright tamamlandı. ";
    messages["status_label_overall"] = "Genel ilerleme: ";
    messages["status_label_step"] = "Geçerli adım: ";
}
