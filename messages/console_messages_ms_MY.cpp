/*
 * Stores the installer's Malay texts in the caller's map, one text under each key, and neither
 * returns nor prints anything. Texts that need values carry either %s marks, filled in the order
 * they stand, or numbered marks such as %1%, which can repeat and change places. Others are parts
 * of a sentence whose leading or trailing space joins them to a value or to another entry. Line
 * breaks, indents and column padding belong to the texts, and so do quoted options, commands and
 * default values, which have to agree with what the program accepts and does.
 */
#include "messages/MessageSets.h"

// Malay console messages: the program's name, the help pages, progress,
// status and report lines and the console wizard. Quotation marks are ASCII as
// in English; option names, command words, example command lines, the legend
// letters and the answers Y and N stay as in English.
void fill_console_messages_ms_MY(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Pemasang Vexon";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Penggunaan: installer [OPTIONS]\n"
        "\n"
        "Jalankan Pemasang Vexon tanpa pilihan untuk memulakannya sebagai bestari interaktif.\n"
        "\n";
    // Sets the layout that the option pages below share: one space before the heading, four before
    // an option and 25 before its description. An option of up to 19 characters shares its line
    // with the description, as --target <dir> does with 4 + 14 characters and 7 spaces of padding.
    // A longer one, such as --download-retry-count <nombor>, pushes the description to the next
    // line. The closing empty line keeps pages apart when they are printed one after another. The
    // folder quindarel and the 3 retries are plain words here, so a changed default has to be
    // edited by hand.
    messages["usage_download"] =
        " Pilihan muat turun:\n"
        "\n"
        "    --source <URL atau laluan>\n"
        "                         Sumber pemasangan: URL cermin bagi pakej produk, atau\n"
        "                         laluan mutlak ke direktori setempat yang menyimpan\n"
        "                         salinannya (direktori yang mengandungi fail\n"
        "                         products.inf3 peringkat atas). Contoh:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       Direktori tempat fail yang dimuat turun disimpan. Secara\n"
        "                         lalai, direktori quindarel dalam direktori rumah\n"
        "                         anda.\n"
        "\n"
        "    --download-retry-count <nombor>\n"
        "                         Berapa kali muat turun yang gagal dicuba semula (3\n"
        "                         secara lalai).\n"
        "\n";
    // The default port 3128 is written into the text and does not follow a changed setting. The
    // option --proxy-host <host> takes 19 characters, the longest that still leaves two spaces
    // before the description column: 4 + 19 + 2 = 25.
    messages["usage_proxy"] =
        " Pilihan pelayan proksi:\n"
        "\n"
        "    --proxy-host <host>  Nama domain atau alamat IP pelayan proksi yang\n"
        "                         digunakan untuk memuat turun fail.\n"
        "\n"
        "    --proxy-port <port>  Nombor port pelayan proksi (3128 secara lalai).\n"
        "\n"
        "    --proxy-user <user>  Nama pengguna untuk pengesahan pada pelayan proksi.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         Kata laluan untuk pengesahan pada pelayan proksi.\n"
        "\n";
    // Tells the user that the order of options matters: --select-product-id sets the product for
    // the options after it, so it has to stand before the three that select a release. The tier
    // list is separated by commas without spaces, as in stable,testing. Without --tier, the page
    // promises the latest versions of the tiers stable, release and current plus the installed
    // version, while --all-versions drops the tier filter.
    messages["usage_selectors"] =
        " Pilihan untuk memilih produk dan versinya:\n"
        "\n"
        "    --select-product-id <id produk>\n"
        "                         Memilih produk yang menjadi sasaran pilihan yang\n"
        "                         menyusulinya. Pilihan ini bergantung pada susunan: ia\n"
        "                         mesti ditulis sebelum --select-release-id,\n"
        "                         --select-release-latest dan --select-release-current.\n"
        "\n"
        "    --select-release-id <id keluaran>\n"
        "                         Memilih keluaran produk dengan ID yang diberikan.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Memilih keluaran produk terkini yang tersedia.\n"
        "\n"
        "    --select-release-current\n"
        "                         Memilih keluaran produk yang dipasang.\n"
        "\n"
        "    --tier <peringkat>   Memaparkan keluaran bagi peringkat yang diberikan sahaja.\n"
        "                         Pisahkan beberapa peringkat dengan koma, contohnya:\n"
        "                         stable,testing. Secara lalai, hanya versi terkini\n"
        "                         bagi peringkat stable,release,current dan versi yang\n"
        "                         dipasang dipaparkan.\n"
        "\n"
        "    --all-versions       Memaparkan semua versi produk, tanpa mengira\n"
        "                         peringkatnya.\n"
        "\n";
    // The first option installs a predefined set of components, the second takes one component and
    // is repeated for more. The last one needs the form name=value and applies to the product
    // selected earlier on the command line, so it builds on the selector options above. The text
    // sends the reader to --show-installation-types for valid type names, and that option has to
    // stay listed on the listing page below.
    messages["usage_install"] =
        " Pilihan pemasangan produk dan komponen:\n"
        "\n"
        "    --installation-type <jenis nama>\n"
        "                         Memasang keluaran yang dipilih dengan jenis pemasangan\n"
        "                         yang diberikan (set komponen yang dipratentukan).\n"
        "                         Gunakan --show-installation-types untuk menyenaraikan\n"
        "                         jenis tersebut.\n"
        "\n"
        "    --install-component <id komponen>\n"
        "                         Memasang komponen yang diberikan. Ulang pilihan ini\n"
        "                         untuk memasang beberapa komponen.\n"
        "\n"
        "    --set-option <nama_tetapan>=<nilai_tetapan>\n"
        "                         Menetapkan tetapan komponen bagi produk yang dipilih\n"
        "                         kepada nilai yang diberikan.\n"
        "\n";
    // Removing components takes one ID for each use of the option, as installing does. The second
    // option needs no value, because the selected product alone decides what goes, together with
    // its components.
    messages["usage_remove"] =
        " Pilihan pengalihan keluar produk dan komponen:\n"
        "\n"
        "    --remove-component <id komponen>\n"
        "                         Mengalih keluar komponen yang diberikan. Ulang pilihan\n"
        "                         ini untuk mengalih keluar beberapa komponen.\n"
        "\n"
        "    --remove-everything  Mengalih keluar produk yang dipilih bersama semua\n"
        "                         komponennya.\n"
        "\n";
    // One option covers two actions, and the selected release decides between them: the installed
    // components are either updated or upgraded to that release. This is why the page speaks of
    // the selected product and release and names no version itself.
    messages["usage_upgrade"] =
        " Pilihan untuk mengemas kini dan menaik taraf produk:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Mengemas kini komponen yang dipasang bagi produk yang\n"
        "                         dipilih, atau menaik tarafnya ke keluaran yang dipilih.\n"
        "\n";
    messages["usage_no_warn"] =
        " Pilihan untuk menyekat amaran:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Tidak menjalankan semakan komponen dan produk sebelum\n"
        "                         pemasangan.\n"
        "\n";
    // Two rules in this page are easy to lose in an edit. The option --show-options only adds
    // settings to the output of --show-components or --show-upgradable-components, so it is of no
    // use alone. The option --show-packages installs nothing and marks packages with [I], [U] and
    // [R] for install, upgrade and removal; the letters stay as they are although the Malay words
    // start differently.
    messages["usage_list"] =
        " Pilihan untuk menyenaraikan entiti yang tersedia pada sumber pemasangan:\n"
        "\n"
        "    --show-releases      Memaparkan keluaran terkini bagi produk yang tersedia\n"
        "                         untuk dipasang.\n"
        "\n"
        "    --show-all-releases  Memaparkan semua produk dan keluarannya pada sumber\n"
        "                         pemasangan.\n"
        "\n"
        "    --show-os-list       Memaparkan sistem pengendalian yang disokong oleh\n"
        "                         keluaran yang dipilih.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Memaparkan jenis pemasangan bagi keluaran yang dipilih.\n"
        "\n"
        "    --show-components    Memaparkan komponen bagi keluaran yang dipilih dan\n"
        "                         statusnya.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Memaparkan komponen dipasang yang boleh dikemas kini\n"
        "                         atau dinaik taraf.\n"
        "\n"
        "    --show-options       Turut memaparkan tetapan setiap komponen. Gunakan\n"
        "                         hanya bersama --show-components atau\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Tidak memasang apa-apa: memaparkan pakej yang akan\n"
        "                         dipasang, dinaik taraf atau dialih keluar, masing-masing\n"
        "                         ditandakan dengan [I], [U] dan [R].\n"
        "\n";
    // Other programs depend on the literals quoted here. With XML output the exit code is zero
    // even after an error, so a caller has to read the XML to learn the result. The words BUSY:
    // and query_busy are output to be compared, not prose, and must not be translated. A status
    // query also exits with 0 whether or not another process holds the lock, so the answer lies in
    // the text and not in the code.
    messages["usage_automation"] =
        " Pilihan untuk interaksi dengan perisian lain dan pengautomasian kemas kini:\n"
        "\n"
        "    --enable-xml-output  Mencetak keputusan dan ralat sebagai XML. Dalam mod ini\n"
        "                         kod keluar sentiasa sifar: ralat dilaporkan dalam\n"
        "                         output XML.\n"
        "\n"
        "    --query-status       Memberitahu sama ada Pemasang Vexon sedang berjalan:\n"
        "                         selagi proses lain memegang kuncinya, jawapannya\n"
        "                         \"BUSY:\" (dengan --enable-xml-output, status\n"
        "                         \"query_busy\"), jika tidak, bagaimana proses terakhir\n"
        "                         berakhir. Kod keluarnya 0 dalam kedua-dua kes.\n"
        "\n"
        "    --check-updates      Menyemak sama ada kemas kini tersedia untuk produk yang\n"
        "                         dipasang.\n"
        "\n"
        "    --no-daemon          Dengan --enable-xml-output, mengekalkan pemasangan di\n"
        "                         latar depan dan bukannya menjalankannya di latar\n"
        "                         belakang.\n"
        "\n";
    messages["usage_web"] =
        " Pilihan antara muka web:\n"
        "\n"
        "    --web-interface      Memulakan bestari pemasangan berasaskan web.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         Fail yang mengandungi sijil SSL dan kunci peribadinya\n"
        "                         yang melindungi sambungan ke bestari berasaskan web.\n"
        "\n"
        "    --without-ssl        Menyediakan bestari berasaskan web melalui HTTP biasa,\n"
        "                         tanpa penyulitan. Kata laluan yang dihantar kepadanya\n"
        "                         boleh dipintas.\n"
        "\n"
        "    --service-mode       Memulakan bestari berasaskan web di latar belakang dan\n"
        "                         mencetak pautan yang membukanya tanpa kata laluan\n"
        "                         root. Pautan itu berfungsi sekali sahaja: rahsiakannya\n"
        "                         sehingga anda menggunakannya.\n"
        "\n";
    // The five options replace a detected value one by one, so a user can override the
    // architecture alone and leave the rest as detected. The values 'dedicated' and 'vb' are typed
    // as shown and stay untranslated; the command interface repeats the same pair under
    // usage_opt_override_env, and the two lists have to agree.
    messages["usage_override"] =
        " Pilihan untuk mengatasi persekitaran sistem pengendalian yang dikesan:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Menggunakan nama sistem pengendalian yang diberikan\n"
        "                         dan bukannya yang dikesan.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Menggunakan vendor sistem pengendalian yang diberikan\n"
        "                         dan bukannya yang dikesan.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Menggunakan versi sistem pengendalian yang diberikan\n"
        "                         dan bukannya yang dikesan.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Menggunakan seni bina yang diberikan dan bukannya yang\n"
        "                         dikesan.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Menggunakan persekitaran yang diberikan dan bukannya\n"
        "                         yang dikesan: 'dedicated' atau 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Pilihan antara muka pengguna konsol interaktif:\n"
        "\n"
        "    --no-clear           Tidak mengosongkan skrin antara halaman bestari\n"
        "                         konsol.\n"
        "\n";
    // Both descriptions say that the choice also holds for later operations. Without that sentence
    // a reader could take the options for switches of a single run.
    messages["usage_feedback"] =
        " Pilihan kawalan maklum balas:\n"
        "\n"
        "    --enable-feedback    Membenarkan Pemasang Vexon menghantar laporan tentang\n"
        "                         masalah pemasangan dan kemas kini. Pilihan ini\n"
        "                         digunakan untuk semua operasi seterusnya.\n"
        "\n"
        "    --disable-feedback   Menghalang Pemasang Vexon daripada menghantar laporan\n"
        "                         tentang masalah. Pilihan ini digunakan untuk semua\n"
        "                         operasi seterusnya.\n"
        "\n";
    // The two middle options both act at each start but differ in what remains: --truncate-log
    // empties the existing file, while --separate-log writes a new one. A translation that blurs
    // this could cost a user the earlier log.
    messages["usage_logging"] =
        " Pilihan kawalan log:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Menghantar log ke alamat e-mel yang diberikan apabila\n"
        "                         Pemasang Vexon selesai.\n"
        "\n"
        "    --truncate-log       Mengosongkan fail log setiap kali Pemasang Vexon\n"
        "                         dimulakan.\n"
        "\n"
        "    --separate-log       Menulis fail log baharu setiap kali Pemasang Vexon\n"
        "                         dimulakan.\n"
        "\n"
        "    --debug              Menulis maklumat nyahpepijat terperinci ke dalam log.\n"
        "\n";
    // Two help pages exist, and this text tells them apart: --usage and --help show the command
    // interface, stored under usage_commands, while --help-options shows the page these option
    // texts belong to.
    messages["usage_help"] =
        " Pilihan untuk mendapatkan maklumat tentang Pemasang Vexon:\n"
        "\n"
        "    --version            Memaparkan versi Pemasang Vexon.\n"
        "\n"
        "    --usage, --help      Memaparkan perintah antara muka berasaskan perintah.\n"
        "\n"
        "    --help-options       Memaparkan halaman bantuan ini.\n"
        "\n";
    // The two options listed here behave differently. The first is accepted and has no effect,
    // while --install-everything still installs the components of the selected release and is only
    // replaced by --installation-type. Its 20 characters would leave a single space before the
    // description column, so the description moves to the next line.
    messages["usage_obsolete"] =
        " Pilihan usang:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Diterima demi keserasian; tiada kesan.\n"
        "\n"
        "    --install-everything\n"
        "                         Memasang semua komponen bagi keluaran yang dipilih.\n"
        "                         Gunakan --installation-type sebagai ganti.\n"
        "\n";
    // Options in this list are accepted and then ignored, so old scripts that pass them are not
    // rejected. The descriptions start with a word for "formerly" and tell what the option used to
    // do, which keeps a reader from expecting that effect today. A matching warning for the
    // command line is stored under warn_deprecated_option.
    messages["usage_deprecated"] =
        " Pilihan yang tidak lagi digunakan dan diabaikan:\n"
        "\n"
        "    --source-type        Dahulu menetapkan jenis sumber pemasangan. Diterima dan\n"
        "                         diabaikan: jenis ditentukan oleh --source.\n"
        "\n"
        "    --no-space-check     Dahulu melangkau semakan ruang cakera kosong. Diterima\n"
        "                         dan diabaikan.\n"
        "\n"
        "    --add-source         Dahulu menambah sumber pakej tambahan. Diterima dan\n"
        "                         diabaikan.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Dahulu menyenaraikan jenis sumber pakej tambahan.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Dahulu menyenaraikan sumber pakej tambahan. Diterima\n"
        "                         dan diabaikan.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Dahulu membenarkan pemasangan pakej kernel. Diterima\n"
        "                         dan diabaikan.\n"
        "\n"
        "    --install-system-only\n"
        "                         Dahulu hanya memasang pakej sistem pengendalian.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Dahulu menghalang naik taraf ke keluaran utama baharu.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --reinstall-patch    Dahulu memasang semula tampalan terkini. Diterima dan\n"
        "                         diabaikan.\n"
        "\n"
        "    --repatch            Dahulu memasang semula tampalan terkini. Diterima dan\n"
        "                         diabaikan.\n"
        "\n"
        "    --mirror-os          Dahulu mencerminkan keluaran bagi sesuatu sistem\n"
        "                         pengendalian. Diterima dan diabaikan.\n"
        "\n";
    // Points from the option pages to the command interface. Unlike the blocks before it, it ends
    // in a single line break, since no further block has to be set apart.
    messages["usage_end"] =
        "Lihat 'installer help' untuk maklumat tentang antara muka berasaskan perintah.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Penggunaan: installer COMMAND [OPTIONS]\n"
        "\n"
        "Pasang, kemas kini atau naik taraf Vexon.\n"
        "Jika tiada perintah ditentukan, Pemasang Vexon akan bermula dalam mod interaktif.\n"
        "\n"
        "Perintah:\n"
        "    list      Paparkan produk, keluaran, komponen atau praset yang tersedia\n"
        "    list-all  Paparkan semua produk dan keluaran\n"
        "    install   Pasang produk\n"
        "    update    Kemas kini produk yang dipasang\n"
        "    add       Tambah komponen pada produk yang dipasang\n"
        "    remove    Alih keluar komponen daripada produk yang dipasang\n"
        "    upgrade   Naik taraf produk yang dipasang\n"
        "    stop      Hentikan Pemasang Vexon yang sedang berjalan\n"
        "    version   Paparkan maklumat versi Pemasang Vexon\n"
        "    help      Paparkan bantuan bagi perintah tertentu atau senaraikan semua perintah\n"
        "\n"
        "Lihat 'installer help COMMAND' untuk maklumat lanjut tentang sesuatu perintah.\n"
        "Lihat 'installer --help-options' untuk antara muka berasaskan pilihan yang lanjutan.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Penggunaan: installer ";
    // One of the short command descriptions, kept without a line break at the end. The wording
    // repeats the summary in the command table above, so a change to one usually calls for the
    // same change in the other.
    messages["usage_cmd_version"] = "Paparkan maklumat versi Pemasang Vexon.";
    messages["usage_cmd_help"] =
        "Paparkan bantuan bagi perintah yang diberikan atau senaraikan semua perintah.";
    messages["usage_cmd_list_all"] =
        "Senaraikan semua produk dan keluaran yang tersedia daripada sumber pemasangan.";
    // The two literals are joined by the compiler into one line, and the space after "komponen" is
    // what keeps the words apart. The same holds wherever a text in this function is split without
    // \n: a piece that loses its last space glues two words together.
    messages["usage_cmd_list"] =
        "Senaraikan entiti yang tersedia untuk OS yang sedang dipasang: produk, keluaran, komponen "
        "atau praset.";
    // The numbered marks stand for the values explained under usage_selector: %1% is a product ID,
    // %2% a release version and %3% a release ID. With the sample values panel, 1.2 and PANEL_1_2,
    // the last two examples read "list panel 1.2 --components" and "list PANEL_1_2 --presets".
    // Numbers are needed because the values recur and do not come in a fixed order; with plain %s
    // marks each repeat would need its own argument.
    messages["usage_cmd_list_tail"] =
        "Contoh:\n"
        "  Senaraikan produk yang tersedia:\n"
        "    list\n"
        "  Senaraikan keluaran Vexon terkini yang tersedia dengan peringkat lalai:\n"
        "    list %1%\n"
        "  Senaraikan semua keluaran Vexon yang tersedia:\n"
        "    list %1% all\n"
        "  Paparkan keluaran pratonton Vexon terkini yang tersedia (peringkat 'testing'):\n"
        "    list %1% testing\n"
        "  Senaraikan komponen dalam Vexon %2% (dipilih mengikut ID produk dan versi):\n"
        "    list %1% %2% --components\n"
        "  Senaraikan praset pemasangan dalam Vexon %2% (dipilih mengikut ID keluaran):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Pasang produk menggunakan set komponen tertentu.";
    // Here %2% comes before %1%, since the heading names the version first and the command below
    // it needs product and version. The numbers keep each value in place despite that order. Words
    // such as testing, Full, java and horde are typed by the user exactly as shown and are not
    // translated.
    messages["usage_cmd_install_tail"] =
        "Contoh:\n"
        "  Pasang set komponen yang disyorkan bagi keluaran Vexon terkini yang tersedia\n"
        "  secara umum:\n"
        "    install\n"
        "  Pasang keluaran pratonton Vexon terkini yang tersedia:\n"
        "    install testing\n"
        "  Pasang Vexon %2% (dipilih mengikut versi):\n"
        "    install %1% %2%\n"
        "  Pasang set penuh komponen Vexon tanpa sokongan Java dan mel web Horde\n"
        "  (keluaran dipilih mengikut ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Naik taraf produk yang dipasang.";
    // The first two examples reach the same release in two ways: by product ID and version, %1%
    // %2%, or by release ID alone, %3%. The third names only the tier stable and leaves the
    // version to be found.
    messages["usage_cmd_upgrade_tail"] =
        "Contoh:\n"
        "  Naik taraf ke Vexon %2% (dipilih mengikut ID produk dan versi):\n"
        "    upgrade %1% %2%\n"
        "  Naik taraf ke Vexon %2% (dipilih mengikut ID keluaran):\n"
        "    upgrade %3%\n"
        "  Naik taraf ke keluaran Vexon stabil terkini yang tersedia:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Kemas kini produk yang dipasang.";
    // Only %1% is used, because an update stays with the installed product and needs no version.
    // The same mark returns in the last example, which limits --panel-only to that product.
    messages["usage_cmd_update_tail"] =
        "Contoh:\n"
        "  Pasang kemas kini terkini yang tersedia untuk semua produk yang dipasang:\n"
        "    update\n"
        "  Kemas kini pemasangan Vexon:\n"
        "    update %1%\n"
        "  Pasang kemas kini Vexon sahaja, jangan kemas kini perkhidmatan lain yang diurus oleh\n"
        "  Vexon jika boleh (hanya terpakai pada produk '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Tambah komponen pada produk yang dipasang.";
    messages["usage_cmd_remove"] = "Alih keluar komponen daripada produk yang dipasang.";
    // One ending serves both the add and the remove command, so it must not mention either action.
    // PRODUCT is the placeholder word of the syntax line and stays in English capitals; it may be
    // left out only when a single product is installed.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUCT mesti ditentukan melainkan hanya satu produk yang dipasang.\n";
    messages["usage_cmd_stop"] = "Hentikan Pemasang Vexon yang sedang berjalan.";
    // This table defines what the numbered marks mean in the command examples: %1% a product ID,
    // %2% a release version, %3% a release ID. The spaces after the commas line up the examples,
    // since "peringkat keluaran," is the longest label; a longer label would require new padding
    // in all four rows. The value 'all' is listed with the tiers but switches the tier filter off.
    messages["usage_selector"] =
        "Setiap SELECTOR ialah salah satu daripada yang berikut:\n"
        "  ID produk,         cth. '%1%'\n"
        "  peringkat keluaran, cth. 'stable' atau 'all' tanpa penapis peringkat\n"
        "  versi keluaran,    cth. '%2%'\n"
        "  ID keluaran,       cth. '%3%'\n"
        "\n"
        "Gunakan perintah 'list' untuk menyemak pemilih yang sah.\n";
    // The three examples mean the same thing: repeating the option, separating values with spaces,
    // or separating them with commas. They apply to options whose syntax shows COMPONENTS, so that
    // word has to match the syntax lines.
    messages["usage_components"] =
        "Pilihan yang menerima COMPONENTS boleh diberi beberapa nilai.\n"
        "Semua contoh penggunaan berikut adalah sah:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // A shorter form of the selector table for commands that accept just a product ID; of the
    // numbered marks it uses only %1%.
    messages["usage_product"] =
        "PRODUCT ialah pemilih ID produk, cth. '%1%'.\n"
        "Gunakan perintah 'list' untuk menyemak ID produk yang sah.\n";
    // Both spellings of the option are quoted because either one works. The two pieces form a
    // single line, and the text has no line break at its end.
    messages["usage_verbose"] =
        "Untuk melihat senarai penuh pilihan yang tersedia, tambah '--verbose' atau '-v' pada "
        "baris perintah.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Pilihan perintah";
    // Group headings carry no colon, indent or line break, unlike the headings inside the option
    // pages above, which contain their own layout.
    messages["usage_hdr_general_opts"] = "Pilihan umum";
    messages["usage_hdr_download_opts"] = "Pilihan muat turun";
    messages["usage_hdr_proxy_opts"] = "Pilihan proksi";
    messages["usage_hdr_skip_opts"] = "Pilihan untuk menyahdayakan aspek kelakuan";
    messages["usage_hdr_env_opts"] =
        "Pilihan untuk mengatasi persekitaran sistem pengendalian yang dikesan";
    // Descriptions from here on are single lines without padding or \n, in contrast to the
    // hand-wrapped option pages. Whatever prints them has to supply indentation and wrapping. The
    // file name products.inf3 is the mark of the right directory and has to match the one given in
    // usage_download.
    messages["usage_opt_source"] =
        "Sumber pemasangan: URL cermin atau laluan mutlak ke direktori yang mengandungi fail "
        "products.inf3 peringkat atas";
    messages["usage_opt_target"] = "Direktori untuk menyimpan fail muat turun sementara";
    // The number counts repeated tries after a failure and not the first attempt, which is why the
    // Malay says "cubaan semula". With a value of 3, a download may therefore be tried four times
    // in all.
    messages["usage_opt_tries"] = "Bilangan maksimum cubaan semula bagi operasi muat turun";
    messages["usage_opt_ext"] = "URL titik akhir katalog sambungan Vexon";
    messages["usage_opt_proxy_host"] = "Nama domain atau alamat IP pelayan proksi HTTP(S)";
    messages["usage_opt_proxy_port"] = "Nombor port pelayan proksi";
    messages["usage_opt_proxy_user"] = "Nama pengguna pelayan proksi";
    messages["usage_opt_proxy_pass"] = "Kata laluan pengguna pelayan proksi";
    messages["usage_opt_skip_examine"] =
        "Jangan jalankan skrip pengesahan persekitaran dan keadaan produk";
    messages["usage_opt_skip_gpg"] = "Jangan sahkan tandatangan GPG pakej";
    messages["usage_opt_skip_cleanup"] = "Jangan bersihkan repositori pakej semasa keluar";
    // The text names both directions, upgrade and downgrade, because the installer may replace
    // itself with either a newer or an older version.
    messages["usage_opt_no_self_upgrade"] =
        "Jangan benarkan Pemasang Vexon menaik taraf atau menurunkan taraf dirinya sendiri";
    messages["usage_opt_help"] = "Paparkan mesej bantuan ini";
    // States the same rule as the option page does for --enable-xml-output: the exit code is zero
    // in this mode, so errors have to be read from the XML.
    messages["usage_opt_xml"] =
        "Formatkan output sebagai XML. Dalam mod ini kod keluar sentiasa sifar dan semua ralat "
        "dilaporkan sebagai sebahagian daripada XML";
    // Explains why a finished XML document does not mean a finished change. Without this option a
    // change made with --xml goes on in the background after its document has said that it
    // started, so a caller has to follow it with a status query. With the option the change stays
    // in the foreground and the result itself is reported.
    messages["usage_opt_no_daemon"] =
        "Dengan --xml, jalankan perubahan di latar depan dan laporkan hasilnya. Tanpanya, perubahan dengan --xml berjalan di latar belakang selepas dokumennya menyatakan ia telah bermula; ikutinya dengan 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Maksimumkan keterperincian fail log";
    messages["usage_opt_truncate_log"] = "Kosongkan fail log setiap kali Pemasang Vexon dimulakan";
    messages["usage_opt_separate_log"] =
        "Gunakan fail log baharu setiap kali Pemasang Vexon dimulakan";
    messages["usage_opt_email"] =
        "Alamat e-mel untuk menghantar laporan selepas Pemasang Vexon selesai";
    messages["usage_opt_verbose"] = "Jadikan mesej bantuan lebih terperinci";
    // The list is meant for a program to read and replaces the usual help message of the command,
    // so the two are not printed together.
    messages["usage_opt_completion"] =
        "Keluarkan senarai pilihan yang boleh dibaca mesin dan bukannya mesej bantuan bagi "
        "perintah";
    messages["usage_opt_override_os_name"] = "Atasi nama sistem pengendalian yang dikesan";
    messages["usage_opt_override_os_vendor"] = "Atasi vendor sistem pengendalian yang dikesan";
    messages["usage_opt_override_os_version"] = "Atasi versi sistem pengendalian yang dikesan";
    messages["usage_opt_override_os_arch"] = "Atasi seni bina sistem pengendalian yang dikesan";
    messages["usage_opt_override_env"] =
        "Atasi persekitaran yang dikesan (nilai yang mungkin: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Paparkan nama praset pemasangan yang tersedia";
    messages["usage_opt_list_components"] =
        "Paparkan komponen yang tersedia dan status pemasangannya";
    messages["usage_opt_list_options"] =
        "Paparkan tetapan pemasangan yang tersedia untuk setiap komponen";
    // Nothing is changed in this mode; the packages are only listed. The letters [I], [U] and [R]
    // are the same as those described for --show-packages, and both texts have to name the same
    // three.
    messages["usage_opt_dry_run"] =
        "Jangan laksanakan operasi sebenarnya. Sebaliknya, paparkan pakej yang akan dipasang, "
        "dikemas kini atau dialih keluar, masing-masing ditandakan dengan [I], [U] dan [R]";
    // Preset names are not listed here but looked up with 'list' and '--presets', so this text
    // need not change when a product gains a preset. The next two options add components to the
    // chosen preset or take them away from it.
    messages["usage_opt_install_preset"] =
        "Pasang set komponen yang dipratentukan. Gunakan perintah 'list' dengan pilihan "
        "'--presets' untuk menyemak praset yang tersedia";
    messages["usage_opt_install_with"] = "Tambah komponen pada praset yang dipilih";
    messages["usage_opt_install_without"] = "Tolak komponen daripada praset yang dipilih";
    messages["usage_opt_install_components"] = "Pasang komponen yang ditentukan";
    // Sends the reader to 'list' with '--options' for valid settings. Both quoted words are typed
    // on the command line and have to match the names the command accepts.
    messages["usage_opt_install_options"] =
        "Ubah tetapan untuk komponen produk. Gunakan perintah 'list' dengan pilihan "
        "'--options' untuk menyemak tetapan yang tersedia";
    messages["usage_opt_update_panel_only"] =
        "Kemas kini pakej Vexon sahaja, jangan kemas kini perkhidmatan pihak ketiga jika boleh";
    messages["usage_opt_addremove_components"] = "Tambah atau alih keluar komponen yang ditentukan";
    // The warning in brackets is the important part. This form of stopping does not wait for a
    // running installation, update or upgrade, so the system may be left inconsistent. An ordinary
    // stop is described differently under stop_held, where the package step and the actions after
    // it are finished first.
    messages["usage_opt_stop_terminate"] =
        "Tamatkan pemasang Vexon yang sedang berjalan secepat mungkin, walaupun pemasangan, kemas "
        "kini atau naik taraf sedang berjalan (AMARAN: ini mungkin meninggalkan sistem dalam "
        "keadaan tidak konsisten)";

    // Downloads and progress
    messages["download_file"] = "Memuat turun fail ";
    // The brackets hold the amount reached and then the total, as in "(3 daripada 10) ". The
    // trailing space separates this piece from what follows, while the retry text below begins
    // with a space because it is attached to the end of something.
    messages["download_total_progress"] = "(%s daripada %s) ";
    messages["download_retry_progress"] = " (cuba semula %s daripada %s)";
    // The first mark takes the reason of the failure and the second the seconds to wait. The
    // template supplies the full stop after the reason, so a reason that ends in one would show
    // two.
    messages["download_retry"] = "%s. Akan mencuba semula dalam %s saat...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Pengesahan komponen dan produk mengesan sekurang-kurangnya satu isu penting:";
    messages["examine_post_results"] = "Keputusan semakan komponen dan produk:";
    // States the risk of going on but contains no question itself. It ends with a line break, so a
    // question printed after it starts on its own line.
    messages["examine_skip_yesno"] =
        "Meneruskan pemasangan atau naik taraf tanpa menyelesaikan isu yang \n"
        "ditemui boleh merosakkan data anda.\n";
    messages["check_system_packages"] = "Menyemak pakej yang dipasang... ";
    messages["read_system_packages"] = "Mendapatkan maklumat tentang pakej yang dipasang... ";

    // Status and error report
    messages["status_not_locked"] = "Pemasang Vexon tidak berjalan.";
    // This text speaks of an update process holding the lock, while status_busy below speaks of a
    // second running copy of the installer. They describe similar situations in different words
    // and are kept as separate entries.
    messages["status_locked_by_another"] =
        "Operasi kemas kini telah dikunci oleh proses kemas kini lain.";
    messages["status_daemon_launched"] = "Daemon Pemasang Vexon telah dilancarkan.";
    messages["status_busy"] = "Satu lagi tika Pemasang Vexon sudah berjalan.";
    messages["status_installation_cut"] =
        "Pemasangan terakhir tidak selesai. Jalankan 'deckwright update' untuk menyelesaikannya.";
    // Variant of the text above for a command that is known only at run time: the fixed
    // 'deckwright update' is replaced by a mark. The quotes are in the template, so the value is
    // passed without them.
    messages["status_installation_cut_by"] =
        "Pemasangan terakhir tidak selesai. Jalankan '%s' untuk menyelesaikannya.";
    // The mark takes the interrupted command. The sentence tells the user that the present run
    // does two things, finishing the old job and making its own changes, so more packages may
    // change than the command alone would suggest.
    messages["cut_job_finished_too"] =
        "Larian terdahulu terputus sebelum selesai ('%s'): larian ini menyelesaikan tugas itu bersama perubahannya sendiri.";
    // The three marks are filled in order with the interrupted job, what the current source does
    // not offer, and a command that finishes the job as far as this source allows. The marks are
    // not numbered, so a translation that moves the parts of the sentence around would put the
    // values in the wrong places.
    messages["cut_job_unfinishable"] =
        "Pemasangan terakhir tidak selesai, dan tugasnya ('%s') tidak boleh diselesaikan daripada sumber ini, yang tidak menawarkan %s. Nyatakan sumber yang menawarkannya dengan --source. Jalankan '%s' untuk menyelesaikannya setakat yang dibenarkan sumber ini.";
    // Same report without the last sentence, for a case where no command is suggested for this
    // source. It therefore takes two values instead of three, and passing the argument list of the
    // other text would not fit.
    messages["cut_job_unfinishable_elsewhere"] =
        "Pemasangan terakhir tidak selesai, dan tugasnya ('%s') tidak boleh diselesaikan daripada sumber ini, yang tidak menawarkan %s. Nyatakan sumber yang menawarkannya dengan --source.";
    // The first two marks take the record and the reason why it cannot be read. The third stands
    // directly after the final full stop, so text put there has to bring its own leading space,
    // and an empty value leaves the sentence properly closed. Until the job is finished, commands
    // that do not name the release and components are refused, which the user has to learn from
    // this message.
    messages["cut_record_unreadable"] =
        "Pemasangan terakhir tidak selesai, dan rekod tugasnya (%s) tidak boleh dibaca: %s. Selesaikan tugas itu dengan arahan yang memulakannya, nyatakan keluaran dan komponennya (install, upgrade, add atau remove); sehingga itu arahan yang tidak menyatakannya ditolak.%s";
    // Takes the unfinished packages first and the installed release second, both read from the
    // package database and not from the unreadable job record.
    messages["cut_record_found"] =
        "Pangkalan data pakej menunjukkan pakej yang belum selesai: %s; keluaran terpasang: %s.";
    // The suggestion is conditional: the command is offered only in case it was the user's job.
    // Removing the "jika" part would turn a guess into an instruction.
    messages["cut_record_likely"] =
        "Jalankan '%s' untuk menyelesaikannya jika itu tugasnya.";
    // This text and the next two follow a stop request through time. Here the stop is still
    // waiting while the package step and the actions after it finish; the second looks back on
    // that delay, and the third says that the changes were applied before the stop took effect.
    // The tenses have to stay distinct, or a user could take a delayed stop for an ignored one.
    messages["stop_held"] =
        "Hentian diminta: langkah pakej dan tindakan selepas pemasangan diselesaikan dahulu";
    messages["stop_was_held"] =
        "Hentian diminta semasa langkah pakej dan ditahan sehingga tindakan selepas pemasangan selesai.";
    messages["stop_after_changes"] =
        "Perubahan telah digunakan; hentian berkuat kuasa selepasnya.";
    // These entries grade the state of the system after an error. This one only says that some
    // packages are missing, the next asks the user to check the services, and the third warns that
    // the software may not work. Softening or sharpening one of them would blur the scale.
    messages["error_sys_stable"] = "Tidak semua pakej telah dipasang.";
    messages["error_sys_unsure"] =
        "Amaran! Tidak semua pakej telah dipasang.\n"
        "Sila semak sama ada perkhidmatan sistem anda masih boleh beroperasi.";
    messages["error_sys_broken"] = "Perhatian! Perisian anda mungkin tidak dapat beroperasi.";
    messages["error_sys_unchanged"] = "Tiada pakej yang diubah.";
    // An exception to the text above it: one package did change, the bootstrapper named by the
    // mark, and nothing else did. Saying that no package was changed would be untrue in this case.
    messages["error_sys_only_bootstrapper"] =
        "Hanya pemula but telah dipasang (%s); tiada pakej lain diubah.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Sila cuba pasang pakej lagi nanti.";
    // The three support texts step up from fixing the problem alone, to fixing it with a link to
    // the support page, to the support page only. The last one no longer advises a retry.
    messages["error_supp_none"] = "Sila selesaikan masalah ini dan cuba pasang pakej lagi.";
    messages["error_supp_maybe"] =
        "Sila selesaikan masalah ini dan cuba pasang pakej lagi.\n"
        "Lawati https://support.example.com/vexon/ untuk mencari penyelesaian.";
    messages["error_supp_need"] =
        "Lawati https://support.example.com/vexon/ untuk mencari penyelesaian.";

    // Console wizard
    messages["wizard_current_settings"] = "Tetapan semasa:";
    // Names the letters Y and N, not the first letters of the Malay "ya" and "tidak", because the
    // answers are the same in each language. A user who types T for "tidak" sees from this hint
    // what is expected.
    messages["yesno_retry"] = "Taip Y untuk ya atau N untuk tidak";
    messages["message_press_enter"] = "(tekan Enter untuk meneruskan)";
    // The key has to keep its exact spelling, since the text is found by it. The message also ends
    // the wizard's work: nothing is left to install, so the installation does not go on.
    messages["components_allready_installed"] =
        "Anda sudah memasang versi terkini produk dan semua komponen yang dipilih. Pemasangan "
        "tidak akan diteruskan.";
    // Four values are needed in order: the product, its newer release, and the two words that
    // follow 'upgrade' in the suggested command. The sentence also explains why an update did not
    // bring the newer release, as 'update' stays within the installed one.
    messages["update_newer_release_offered"] =
        "Keluaran yang lebih baharu bagi produk '%s' tersedia: %s. Perintah 'update' kekal dalam "
        "keluaran yang dipasang; untuk menaik taraf, jalankan perintah 'upgrade': upgrade %s %s";
    messages["wizard_legend_header"] = "Tindakan yang tersedia:";
    // The letter in brackets is the key the user types, so it stays F although "Ke hadapan" starts
    // with K. Changing a letter here would only change the display and not the key that is read.
    messages["wizard_legend_f_forward"] = "(F) Ke hadapan";
    messages["wizard_legend_b_back"] = "(B) Ke belakang";
    messages["wizard_legend_q_quit"] = "(Q) Batalkan pemasangan";
    // S is also used by wizard_legend_s_show_packages further down. The two entries therefore
    // cannot stand in the same legend without giving one key two meanings.
    messages["wizard_legend_s_advanced_settings"] = "(S) Paparkan tetapan lanjutan";
    messages["wizard_legend_a_select_all"] = "(A) Pilih semua";
    messages["wizard_legend_d_deselect_all"] = "(D) Nyahpilih semua";
    // The forward key F has different effects depending on the page: here it goes on and asks for
    // parameters, and in the next entry it goes on and skips them. The label is the only place
    // where the user sees the difference.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Ke hadapan dan tentukan parameter untuk semua komponen";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Ke hadapan dan langkau penentuan parameter";
    // Uses U for a middle way between the two forward actions: only parameters that are still
    // undefined are asked for, and those already set are kept.
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Ke hadapan dan tentukan parameter yang belum ditentukan sahaja";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Tentukan semula parameter untuk semua komponen";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Tentukan semula nilai yang baru sahaja saya masukkan";
    messages["wizard_legend_s_show_packages"] = "(S) Paparkan senarai pakej";
    messages["wizard_legend_v_view_page"] = "(V) Lihat keseluruhan halaman";
    // The three retry hints belong to three kinds of input: a legend letter, a number or a letter,
    // and a number alone. They refer to a legend or list above, so they make sense only after that
    // has been printed. The matching first prompts are stored under wizard_prompt_action and its
    // neighbours near the end.
    messages["wizard_prompt_action_retry"] = "Taip salah satu aksara daripada petunjuk di atas";
    messages["wizard_prompt_action_or_number_retry"] =
        "Taip nombor atau aksara tindakan daripada petunjuk di atas";
    messages["wizard_prompt_number_retry"] =
        "Taip nombor daripada senarai di atas untuk memilih item";
    messages["hello_page_hdr"] =
        "Bestari Pemasangan dan Naik Taraf Vexon akan membimbing anda melalui\n"
        "proses pemasangan atau naik taraf.";
    // Lines are broken by hand, and the last bullet indents its following lines by two spaces so
    // that they align under the text after "* ". The reminder to back up data comes before the
    // terms because it has to be read before an upgrade starts.
    messages["hello_page_body"] =
        "------ PENTING ------\n"
        "\n"
        "* Pemasangan baharu produk hendaklah dilakukan pada pelayan yang bersih sahaja.\n"
        "\n"
        "* Sebelum menaik taraf Vexon, pastikan anda telah menyandarkan data anda.\n"
        "\n"
        "* Dengan menggunakan Bestari ini, anda bersetuju dengan terma dan syarat yang\n"
        "  diterangkan di https://www.example.com/vexon/terms/ serta terma dan syarat\n"
        "  Perjanjian Lesen Pengguna Akhir Trelmax.\n";
    // The leading space indents the line in the list of settings and the trailing space separates
    // the label from the value printed after it.
    messages["source_product_source"] = " Pasang produk daripada: ";
    messages["source_target_dir"] = " Simpan fail yang dimuat turun dalam: ";
    // This and the next three entries form two pairs of alternatives: no proxy or a proxy address,
    // and no authentication or a user name. The first of each pair is complete in itself, while
    // the second ends in a space and waits for a value.
    messages["proxy_no_proxy"] = " Jangan gunakan proksi.";
    messages["proxy_proxy_host"] = " Gunakan proksi di (host:port) ";
    messages["proxy_no_auth"] = " Jangan gunakan pengesahan proksi";
    messages["proxy_auth"] = " Sahkan pada proksi sebagai pengguna ";
    messages["settings_download_retries"] =
        " Bilangan maksimum cubaan semula semasa memuat turun: ";
    // The first two columns are 28 characters wide, including the spaces at the edges, so an entry
    // may have at most 26. The row for --download-retry-count <N> uses exactly 26, and so does
    // DOWNLOAD_RETRY_COUNT = <N>. This is why long placeholders are shortened in the table. A
    // wider entry would push the bars out of line with the plus signs in the rule. The closing
    // lines matter too: settings are read at start, so a change needs a restart.
    messages["settings_page_body"] =
        "Tetapan ini (lokasi pakej pengedaran produk, storan bagi fail yang dimuat turun,\n"
        "tetapan proksi, tetapan muat turun) boleh ditentukan sama ada melalui argumen\n"
        "baris perintah atau fail konfigurasi.\n"
        "\n"
        " Baris perintah             | Fail konfigurasi           | Ringkasan\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL atau laluan> | SOURCE = <URL atau laluan> | sumber pemasangan\n"
        " --target <dir>             | TARGET = <dir>             | direktori muat turun\n"
        " --proxy-host <hos>         | PROXY_HOST = <hos>         | domain atau IP proksi\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | nombor port proksi\n"
        " --proxy-user <pengguna>    | PROXY_USER = <pengguna>    | pengguna proksi\n"
        " --proxy-password <pas>     | PROXY_PASSWORD = <pas>     | kata laluan pengguna\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. cubaan semula\n"
        "\n"
        "Untuk menukar tetapan ini, anda perlu keluar daripada pemasang dan memulakannya\n"
        "semula dengan tetapan baharu. Untuk butiran tentang pilihan baris perintah,\n"
        "jalankan pemasang dengan pilihan '--help-options'.\n";
    messages["settings_page_cfg"] = "Lokasi fail konfigurasi pemasang: ";
    // The question only decides whether the current settings are shown. The text says beforehand
    // that the installer will exit, so neither answer continues the installation.
    messages["question_show_settings"] =
        "Ini mungkin disebabkan oleh masalah pada sumber pemasangan, sambungan anda atau tetapan "
        "pemasang.\n"
        "Pemasang akan keluar kerana ralat yang tidak dapat dipulihkan.\n"
        "Adakah anda ingin melihat tetapan pemasang semasa dan cara menukarnya?";
    messages["releases_page_body"] = "Versi produk berikut tersedia:";
    // The mark takes the name of the operating system, and the escaped quotes around it are part
    // of the text. The value is passed without quotes of its own.
    messages["releases_no_avail"] =
        "Pemasangan tidak akan diteruskan kerana sistem pengendalian anda\n"
        "\"%s\" tidak disokong.\n"
        "\n"
        "Rujuk nota keluaran Vexon untuk senarai lengkap\n"
        "sistem pengendalian yang disokong.\n";
    messages["releases_no_selected"] = "Tiada versi produk yang dipilih.";
    // First half of a sentence that surrounds a version number. With version 1.2, this entry and
    // the next give "Anda mempunyai versi produk 1.2 yang dipasang." The space at the end here and
    // the one at the start of the next entry are both needed, and the version has to stay between
    // the two halves.
    messages["releases_upgrade_request1"] = "Anda mempunyai versi produk ";
    messages["releases_upgrade_request2"] =
        " yang dipasang.\n"
        "Adakah anda ingin menaik tarafnya?";
    messages["insttypes_page_hdr1"] = "Pilih jenis pemasangan untuk %s";
    messages["insttypes_page_body"] = "Jenis pemasangan untuk produk:";
    // Ends in a space because a product name follows. The same heading without a product is stored
    // under components_page_hdr.
    messages["components_page_hdr1"] = "Senarai komponen utama bagi ";
    messages["components_page_body1"] = "Paparkan komponen bagi produk:";
    messages["components_page_body2"] = "Sila pilih komponen %s yang ingin anda pasang:";
    messages["components_page_body3"] = "Pilih komponen yang ingin anda pasang:";
    // The number selected comes first and the total second, as in "3 daripada 12 komponen
    // dipilih". Exchanged values would still read as a valid sentence, so a mistake in the order
    // is easy to miss.
    messages["components_page_num_selected"] = "%s daripada %s komponen dipilih";
    messages["components_page_bottom_toggle_components"] =
        "Masukkan nombor untuk menogol komponen yang berkenaan.";
    // Variant of the hint above for lists that contain groups. A number then either toggles a
    // component or opens a group, and <+> is the literal sign that marks a group in the list.
    messages["components_page_bottom_toggle_groups"] =
        "Masukkan nombor untuk menogol komponen yang berkenaan atau melihat kumpulan (ditandakan "
        "dengan <+>).";
    // These three pieces start in lower case because they continue components_toggle_also or its
    // group form, which end in "anda juga perlu". Joined, they read "... anda juga perlu pasang
    // atau naik taraf komponen berikut: " and then the component names. Capital letters or a full
    // stop would break the sentence.
    messages["components_install_also"] = "pasang atau naik taraf komponen berikut: ";
    messages["components_remove_also"] = "alih keluar komponen berikut: ";
    messages["components_unmark_also"] = "nyahpilih komponen berikut: ";
    messages["components_atleast_one"] =
        "Untuk meneruskan, anda mesti memilih sekurang-kurangnya satu komponen.";
    // Explains a refusal, not a choice: some components may not be removed merely as a consequence
    // of removing another one. The user has to remove the listed ones explicitly first, and the
    // list follows the colon.
    messages["components_deny_implicit_remove"] =
        "Untuk mengalih keluar komponen atau kumpulan komponen ini, anda perlu terlebih dahulu "
        "mengalih keluar komponen yang tidak boleh dialih keluar secara tersirat: ";
    // Refuses a toggle that would break the dependencies of the components listed after the colon.
    // For groups, components_group_deny_conflict_suggestion offers the way out of toggling the
    // components one at a time.
    messages["components_group_deny_conflict"] =
        "Status komponen ini tidak boleh ditogol kerana ia akan merosakkan kebergantungan komponen "
        "berikut: ";
    messages["need_also_message"] =
        "Komponen yang anda pilih memerlukan pemasangan pakej daripada komponen berikut: \n";
    messages["need_also_remove_message"] =
        "Komponen yang anda pilih memerlukan pengalihan keluar pakej daripada komponen berikut: \n";
    // Begins with a space and a lower-case word because a number is printed before it, as in "4
    // komponen yang dipilih ...". The next entry carries its count inside the sentence as a mark
    // instead, so the two are filled in different ways.
    messages["options_page_body1"] =
        " komponen yang dipilih untuk dipasang memerlukan anda menentukan tetapan tertentu.\n";
    messages["options_page_body2"] = "Parameter bagi %s komponen perlu ditentukan.\n";
    messages["options_page_body3"] =
        "Sekarang anda perlu menentukan setiap parameter yang akan ditanya.\n";
    messages["options_page_body4"] = "Parameter untuk semua komponen telah ditentukan.\n";
    // The line break at the start sets this message apart from the parameters entered before it.
    // It concerns one named component, whereas the entry above reports that all components are
    // done.
    messages["options_page_body5"] =
        "\n"
        "Komponen '%s': semua parameter yang diperlukan telah ditentukan.\n";
    // The first value is the item number and the second the component name, giving lines such as
    // "2) Komponen: java".
    messages["options_component_heading"] = "%s) Komponen: %s";
    // The letter q is a key of the pager and not one of the wizard: it leaves the page view and
    // returns to the installer, while the wizard's own Q cancels the installation.
    messages["pager_prompt"] =
        "Gunakan kekunci anak panah untuk navigasi dan 'q' untuk kembali ke pemasang";
    messages["options_select_all_IPs"] = "Gunakan semua alamat IP";
    // A Malay noun after a number does not change its form, so "Terdapat %s pakej" is correct for
    // 1 as well as for 5 and no separate singular text is needed. The three entries differ in the
    // state they describe: packages missing from the system, packages to be upgraded, and packages
    // present that will be removed.
    messages["packages_page_body_install"] =
        "Terdapat %s pakej yang diperlukan supaya produk berfungsi dengan betul yang\n"
        "tidak ditemui dalam sistem anda.\n";
    messages["packages_page_body_upgrade"] =
        "Terdapat %s pakej yang perlu dinaik taraf\n"
        "untuk memasang produk.\n";
    messages["packages_page_body_remove"] =
        "Terdapat %s pakej yang dipasang, tetapi akan dialih keluar.\n";
    // The trailing space separates the action from the package name printed after it; the next
    // entry is built the same way.
    messages["install_remove"] = "Mengalih keluar pakej ";
    messages["install_install_package"] = "Memasang pakej ";
    messages["install_ok"] = "Perubahan telah berjaya digunakan.";
    // Asks whether to install a build that was released while packages were still being installed.
    // The shorter new_build_avail only gives notice of a new build and expects no answer.
    messages["install_again"] =
        "Notis: Binaan produk baharu telah dikeluarkan semasa Pemasang Vexon sedang memasang "
        "pakej.\n"
        "Adakah anda ingin memasangnya?";

    // Messages of a run
    messages["err_send_mail"] = "Amaran: Gagal menghantar laporan pemasangan melalui e-mel.";
    messages["err_read_prodsinfo"] = "Gagal membaca maklumat produk daripada fail ";
    messages["err_set_proxyvar"] =
        "Amaran: Gagal menetapkan pemboleh ubah persekitaran http_proxy.";
    messages["installing_pkglist"] = "Memasang pakej berikut:";
    messages["err_no_librpm"] = "Ralat: Tidak dapat memasang pakej RPM tanpa librpm.";
    // The value is the option as the user typed it, placed between quotes that the text supplies.
    // Saying that it will be ignored makes clear that the run goes on.
    messages["warn_deprecated_option"] =
        "AMARAN: Pilihan baris perintah '%s' tidak digunakan lagi dan akan diabaikan.";
    messages["err_chk_md5"] = "Gagal mengira hasil tambah semak bagi fail ";
    messages["new_build_avail"] = "Amaran: Binaan produk baharu tersedia pada pelayan.";
    messages["err_no_pagers"] = "Amaran: Tidak dapat menemui utiliti 'less' mahupun 'more'.";
    messages["added_comps_by_deps"] =
        "Komponen berikut akan dipasang kerana diperlukan oleh komponen yang anda pilih:";
    // Gives two separate grounds for a removal: the component conflicts with something chosen for
    // installation, or it needs something chosen for removal. Both have to stay, since one list
    // may contain components of either kind.
    messages["removed_comps_by_deps"] =
        "Komponen berikut akan dialih keluar kerana bercanggah dengan komponen yang anda pilih "
        "untuk dipasang atau memerlukan komponen yang anda pilih untuk dialih keluar:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Tiada penyelesaian yang sesuai ditemui\n"
        "untuk kebergantungan \"%s\".\n";
    // The marks take the package, the version asked for and the version installed, in that order.
    // For example, a request for 1.2 over an installed 1.4 ends in "ke versi 1.2:" and "versi 1.4
    // sedang dipasang."
    messages["err_pkg_downgrade"] =
        "Tidak dapat menurunkan taraf pakej '%s' ke versi %s:\n"
        "  versi %s sedang dipasang.";
    // Has no full stop because one of the two reasons below can follow it. Those begin with a
    // lower-case "kerana": the first names a file in conflict, and the second names the two sides
    // of a dependency conflict.
    messages["err_pkg_clash"] = "Pakej \"%s\" dan \"%s\" tidak boleh dipasang pada masa yang sama";
    messages["err_pkg_fileconfl"] = "kerana percanggahan dengan fail \"%s\"";
    messages["err_pkg_depconfl"] = "kerana \"%s\" bercanggah dengan \"%s\".";
    // Works as a heading for lines in the form of the next entry, which are indented by four
    // spaces and name a dependency and the package it comes from.
    messages["pkg_select_reason"] = "Pakej \"%s\" dipilih kerana kebergantungan berikut:";
    messages["pkg_select_depend"] = "    \"%s\" daripada \"%s\"";
    messages["deps_report_head"] = "Perkara berikut boleh menyebabkan kegagalan pemasangan:";
    // The mark takes the path of the log file. The text speaks of further problems, so it adds to
    // the list under deps_report_head and does not replace it.
    messages["deps_long_report"] =
        "Terdapat juga masalah lain yang ditemui. Untuk butiran,\n"
        "rujuk fail log: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Amaran: Sumber CD/DVD dikesan dalam senarai sumber APT.\n"
        "Ini mungkin menyebabkan Pemasang Vexon tergantung apabila APT cuba memasang sesuatu "
        "daripada CD/DVD.";
    // Ends in a space and not in a line break, so the cursor stays on the prompt line while the
    // password is typed.
    messages["retype_password"] = "Taip semula kata laluan: ";
    messages["user_canceled"] = "Diganggu oleh pengguna";
    // The address stands alone between line breaks and is followed directly by a space, so that no
    // punctuation sticks to it when it is copied. The empty lines around the notice make it stand
    // out from other output.
    messages["goto_webinterface_url"] =
        "\n"
        "Antara muka web kini telah dimulakan.\n"
        "  Sila lawati %s dalam pelayar anda.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Pemasang Vexon telah ditutup kerana tiada aktiviti dalam tempoh yang lama.";
    messages["ask_customer_feedback"] =
        "Adakah anda ingin membantu Vexon menghasilkan produk yang lebih baik dengan menghantar "
        "maklumat \n"
        "tentang isu yang berlaku, termasuk isu pemasangan dan naik taraf?";
    messages["press_enter_to_exit"] = "Tekan ENTER untuk keluar ...";
    // The mark takes what is to be removed. The title below uses the same value in a noun phrase
    // without a question mark.
    messages["confirm_uninstallation"] = "Adakah anda pasti ingin mengalih keluar %s?";
    messages["confirm_uninstallation_title"] = "Pengalihan keluar %s";
    // Takes three values in order: the installed product or version, the highest version that can
    // be reached directly, and the address of an article about reaching the latest one.
    messages["upgrade_from_not_supported_versions"] =
        "Anda hanya boleh menaik taraf %s ke %s atau versi lebih awal. Jika anda ingin menaik "
        "taraf ke versi terkini, rujuk artikel berikut: %s";
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 tidak lagi disokong oleh Vexon. Kami mengesyorkan agar anda "
        "menggunakan versi sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Windows versions from 2008 on have two texts each. The one for an installed product adds a
    // pointer to the migration guide, because there is something to move to a newer system. The
    // one for a system without the product ends after the lifecycle policy. Changes to the shared
    // sentences have to be made in both.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 tidak lagi disokong oleh Vexon. Kami mengesyorkan agar anda "
        "menggunakan versi sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami "
        "(https://www.example.com/vexon/lifecycle-policy/). Sila rujuk Panduan Migrasi "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 tidak lagi disokong oleh Vexon. Kami mengesyorkan agar anda "
        "menggunakan versi sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Repeats the pair for 2008 R2, which differs from 2008 only in the system name. The names are
    // written out instead of being filled in, so a changed link or sentence has to be carried
    // through all the Windows Server texts here.
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 tidak lagi disokong oleh Vexon. Kami mengesyorkan agar anda "
        "menggunakan versi sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami "
        "(https://www.example.com/vexon/lifecycle-policy/). Sila rujuk Panduan Migrasi "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 tidak lagi disokong oleh Vexon. Kami mengesyorkan agar anda "
        "menggunakan versi sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 tidak lagi disokong oleh Vexon. Kami mengesyorkan agar anda "
        "menggunakan versi sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami "
        "(https://www.example.com/vexon/lifecycle-policy/). Sila rujuk Panduan Migrasi "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 tidak lagi disokong oleh Vexon. Kami mengesyorkan agar anda "
        "menggunakan versi sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 tidak lagi disokong oleh Vexon. Kami mengesyorkan agar anda "
        "menggunakan versi sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami "
        "(https://www.example.com/vexon/lifecycle-policy/). Sila rujuk Panduan Migrasi "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 tidak lagi disokong oleh Vexon. Kami mengesyorkan agar anda "
        "menggunakan versi sistem pengendalian yang lebih baharu mengikut dasar kitaran hayat kami "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["stop_already_stopped"] = "Pemasang Vexon tidak sedang berjalan.";
    // Confirms only that the shutdown was requested. The installer may still be running when this
    // appears, for instance while the package step described under stop_held is being finished.
    messages["stop_sent"] = "Penutupan Pemasang Vexon telah diminta.";

    // Further texts
    messages["download_completed"] = "selesai.";
    // Both this text and the one above start in lower case, as they complete a line that has
    // already begun with something else. The next entry is a full sentence and can stand alone.
    messages["download_done"] = "telah selesai.";
    messages["download_all_done"] = "Semua fail telah dimuat turun.";
    messages["progress_stage_init"] = "Pemasang Vexon telah dimulakan";
    messages["progress_stage_prep"] = "Menyediakan sistem";
    messages["progress_stage_resolv"] = "Menyelesaikan pakej";
    messages["progress_stage_download"] = "Memuat turun pakej";
    // Names the package index of APT, so the text fits systems that use that package manager and
    // not those based on RPM.
    messages["process_apt_get_update"] = "Menyegerakkan fail indeks pakej APT Debian...";
    messages["question_continue"] = "Adakah anda ingin meneruskan?";
    // The checks before and after the installation have separate texts, so the user can tell from
    // the line alone which side of the package changes the run has reached.
    messages["examine_presetup"] = "Menyemak sistem sebelum pemasangan";
    messages["examine_postsetup"] = "Menyemak sistem selepas pemasangan";
    messages["examine_perform"] = "Melancarkan penyemak komponen dan produk...";
    messages["releases_reporter_no_updates"] =
        "Tiada kemas kini. Anda mempunyai versi terkini bagi komponen yang dipasang.";
    messages["releases_reporter_list_empty"] = "Tiada versi produk yang sesuai.";
    // First wording of the three prompts whose retry hints are listed further up. They have no
    // colon or trailing space, so the caller has to add whatever separates them from the input.
    messages["wizard_prompt_action"] = "Pilih tindakan";
    messages["wizard_prompt_action_or_number"] = "Pilih tindakan atau nombor";
    messages["wizard_prompt_number"] = "Pilih nombor";
    // The three source names start in lower case because they are phrases to be placed within a
    // line and not headings.
    messages["source_from_vexon"] = "pelayan kemas kini rasmi Vexon";
    messages["source_from_network"] = "tapak rangkaian lain";
    messages["source_from_local"] = "media setempat";
    messages["settings_page_hdr"] = "Tetapan Lanjutan";
    messages["releases_page_hdr"] = "Pilih produk yang hendak dipasang dan versinya";
    messages["insttypes_page_hdr"] = "Pilih jenis pemasangan";
    messages["components_page_hdr"] = "Senarai komponen utama";
    messages["components_toggle_also"] = "Untuk menogol status komponen ini, anda juga perlu";
    // The doubled noun "komponen-komponen" marks the plural and distinguishes the group form from
    // the single one above. Both end without punctuation, because one of the lower-case pieces
    // such as components_remove_also completes the sentence.
    messages["components_group_toggle_also"] =
        "Untuk menogol status komponen-komponen ini, anda juga perlu";
    messages["components_install_remove_them"] = "Adakah anda ingin melakukan ini?";
    messages["components_group_deny_conflict_suggestion"] =
        "Sebaliknya, cuba togol komponen satu demi satu.";
    messages["options_page_hdr"] = "Penentuan Parameter Komponen";
    messages["packages_page_hdr"] = "Menyediakan Sistem Anda untuk Pemasangan Produk";
    messages["packages_no_reqpackages"] = "Tiada pakej yang perlu dipasang.";
    messages["install_start"] = "Menggunakan perubahan pada sistem";
    messages["checking_comps_status"] = "Mengesan komponen produk yang dipasang.";
    messages["checking_deps"] = "Menyemak sama ada kebergantungan pakej telah diselesaikan.";
    messages["installling_pkgs"] = "Memasang pakej";
    messages["searching_need_pkgs"] = "Mencari pakej yang diperlukan.";
    messages["cancel_uninstallation"] = "Batalkan pengalihan keluar";
    messages["download_ext_catalog_feed"] = "Memuat turun suapan Katalog Sambungan...";
    messages["comps_no_options"] = "Tiada komponen yang mempunyai tetapan pemasangan.";
    // The value is the process that holds the lock. The text offers two ways out, waiting or
    // stopping it, and names a query that shows what the process is doing, so the user need not
    // stop it blindly.
    messages["status_locked_holder"] =
        "Kunci dipegang oleh proses %s. Tunggu sehingga ia tamat ('deckwright --query-status' menunjukkan apa yang sedang dilakukannya), atau jalankan 'deckwright stop' untuk menghentikannya.";
    // Separate from the text above because waiting may not help here: the web wizard holds the
    // lock although it is installing nothing, so the lock stays until someone finishes or leaves
    // the wizard. The advice is therefore to act in the browser or to use the stop command.
    messages["status_locked_holder_web"] =
        "Kunci dipegang oleh wizard web (proses %s), yang tidak memasang apa-apa sekarang. Selesaikan atau tinggalkannya dalam pelayar, atau jalankan 'deckwright stop' untuk menamatkannya.";
    // The two leading spaces align the line with the address in goto_webinterface_url. Showing the
    // SHA-256 value lets a user compare it with the certificate that the browser presents before
    // going on.
    messages["webinterface_certificate_fingerprint"] =
        "  Cap jari SHA-256 sijil antara muka web: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon tidak dapat dipasang pada Windows untuk komputer peribadi. Muat turun dan jalankan "
        "Pemasang Vexon pada pelayan fizikal atau maya yang menjalankan sistem pengendalian "
        "Windows Server yang disokong. Senarai sistem pengendalian Windows Server yang disokong "
        "terdapat dalam Dasar Kitaran Hayat Vexon "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // This and the next entry are the two choices on the release page: changing the set of
    // components, or installing the latest update. They are short labels without a full stop.
    messages["releases_add_remove_components"] = "Tambah/Buang komponen";
    messages["releases_install_latest_update"] = "Pasang kemas kini terkini yang tersedia";
    messages["usage_opt_list_sources"] = "Paparkan konfigurasi pengurus pakej sistem";
    // The first value is the feed in the old format and the second the one used in its place. The
    // message reports a switch that takes place by itself, so it asks nothing of the user.
    messages["old_format_api_ext_catalog_feed"] =
        "Suapan Katalog Sambungan %s menggunakan format lama, format baharu %s akan digunakan "
        "sebagai gantinya";
    // Subject and body come in matching pairs for success and for errors. All four take one value,
    // the machine whose panel was updated, and both bodies say that the log is attached, so that
    // has to hold for a successful run too.
    messages["email_notification_subject_ok"] = "Panel di %s berjaya dikemas kini";
    messages["email_notification_subject_err"] =
        "Beberapa ralat berlaku semasa mengemas kini panel di %s";
    messages["email_notification_body_ok"] =
        "Panel di %s berjaya dikemas kini. Fail log disertakan dalam lampiran.";
    messages["email_notification_body_err"] =
        "Beberapa ralat berlaku semasa mengemas kini panel di %s. Fail log disertakan dalam "
        "lampiran.";
    messages["downloading_pkgs"] = "Memuat turun fail pakej";
    // These labels end in a space because a value or further text follows on the same line. The
    // second closes its sentence with a full stop first, so what comes after it starts a new
    // sentence, while the others use a colon.
    messages["status_label_failed"] = "Deckwright gagal: ";
    messages["status_label_finished"] = "Deckwright selesai. ";
    messages["status_label_overall"] = "Kemajuan keseluruhan: ";
    messages["status_label_step"] = "Langkah semasa: ";
}
