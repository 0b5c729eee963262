/*
 * Fills a caller's message map with Indonesian texts by assigning to fixed keys; a text already
 * stored under one of these keys is replaced. The strings are raw templates: nothing is formatted
 * or checked here, so the code that looks a text up has to supply the values for its %s or %1%
 * style markers. Plain %s markers take values in the order they stand, which ties the Indonesian
 * word order to the argument order, while numbered markers can be moved and repeated. Many entries
 * are only pieces of a line, so a space or line break at either end is part of the layout. The
 * compiler joins adjacent literals with nothing between them, so a sentence split over source
 * lines must carry its own space or \n at the seam.
 */
#include "messages/MessageSets.h"

// Indonesian console messages: the program's name, the help pages, progress,
// status and report lines and the console wizard. Quotation marks are ASCII as
// in English; option names, command words, example command lines, the legend
// letters and the answers Y and N stay as in English.
void fill_console_messages_id_ID(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Pemasang Vexon";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Penggunaan: installer [OPTIONS]\n"
        "\n"
        "Jalankan Pemasang Vexon tanpa opsi untuk memulainya sebagai wisaya interaktif.\n"
        "\n";
    // The option pages share one grid: headings are indented by 1 column, options by 4,
    // descriptions by 25. An option of up to 19 characters shares its line with the description,
    // as 4 + 19 + 2 spaces = 25; a longer one, such as "--target <direktori>" with 20, gets a line
    // to itself. Lines are broken by hand, so a reworded text has to be wrapped again. The section
    // ends with an empty line, which keeps it apart from whatever is printed next.
    messages["usage_download"] =
        " Opsi unduhan:\n"
        "\n"
        "    --source <URL atau jalur absolut>\n"
        "                         Sumber pemasangan: URL mirror paket produk, atau jalur\n"
        "                         absolut ke direktori lokal yang menyimpan salinannya\n"
        "                         (direktori dengan file products.inf3 tingkat teratas).\n"
        "                         Contoh:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <direktori>\n"
        "                         Direktori tempat file yang diunduh disimpan. Secara\n"
        "                         default, direktori quindarel di direktori home Anda.\n"
        "\n"
        "    --download-retry-count <jumlah>\n"
        "                         Berapa kali unduhan yang gagal dicoba lagi (secara\n"
        "                         default 3 kali).\n"
        "\n";
    // "--proxy-host <host>" is exactly 19 characters and still fits beside its description, while
    // "--proxy-user <pengguna>" has 23 and needs its own line. The port 3128 is plain text here:
    // editing it changes what the help says, not the value that is used.
    messages["usage_proxy"] =
        " Opsi server proxy:\n"
        "\n"
        "    --proxy-host <host>  Nama domain atau alamat IP server proxy yang digunakan\n"
        "                         untuk mengunduh file.\n"
        "\n"
        "    --proxy-port <port>  Nomor port server proxy (secara default 3128).\n"
        "\n"
        "    --proxy-user <pengguna>\n"
        "                         Nama pengguna untuk autentikasi pada server proxy.\n"
        "\n"
        "    --proxy-password <kata sandi>\n"
        "                         Kata sandi untuk autentikasi pada server proxy.\n"
        "\n";
    // The first entry states an order rule the user must follow: the product comes before the
    // three release options, because it sets what the options after it apply to. The tier names
    // are values typed on the command line, so they stay untranslated, and the lists are written
    // without spaces after the commas, as "stable,testing", so that the shell passes them as one
    // argument.
    messages["usage_selectors"] =
        " Opsi untuk memilih produk dan versinya:\n"
        "\n"
        "    --select-product-id <id produk>\n"
        "                         Memilih produk yang menjadi sasaran opsi-opsi\n"
        "                         sesudahnya. Opsi ini peka urutan: opsi ini harus\n"
        "                         ditulis sebelum --select-release-id,\n"
        "                         --select-release-latest, dan --select-release-current.\n"
        "\n"
        "    --select-release-id <id rilis>\n"
        "                         Memilih rilis produk dengan ID yang diberikan.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Memilih rilis produk terbaru yang tersedia.\n"
        "\n"
        "    --select-release-current\n"
        "                         Memilih rilis produk yang terpasang.\n"
        "\n"
        "    --tier <tingkat>     Hanya menampilkan rilis dari tingkat yang diberikan.\n"
        "                         Pisahkan beberapa tingkat dengan koma, misalnya:\n"
        "                         stable,testing. Secara default, hanya versi terbaru\n"
        "                         dari tingkat stable,release,current dan versi yang\n"
        "                         terpasang yang ditampilkan.\n"
        "\n"
        "    --all-versions       Menampilkan semua versi produk, apa pun tingkatnya.\n"
        "\n";
    // An installation type is a predefined set of components, whereas --install-component names
    // them one at a time and is repeated for several. In --set-option the name and the value are
    // joined by a bare "=", and the placeholders use underscores so that the whole reads as one
    // argument.
    messages["usage_install"] =
        " Opsi pemasangan produk dan komponen:\n"
        "\n"
        "    --installation-type <nama tipe>\n"
        "                         Memasang rilis yang dipilih dengan tipe pemasangan\n"
        "                         yang diberikan (kumpulan komponen yang telah\n"
        "                         ditentukan). Gunakan --show-installation-types untuk\n"
        "                         menampilkan daftar tipe.\n"
        "\n"
        "    --install-component <id komponen>\n"
        "                         Memasang komponen yang diberikan. Ulangi opsi ini\n"
        "                         untuk memasang beberapa komponen.\n"
        "\n"
        "    --set-option <nama_pengaturan>=<nilai_pengaturan>\n"
        "                         Mengubah pengaturan komponen dari produk yang dipilih\n"
        "                         ke nilai yang diberikan.\n"
        "\n";
    // Two scopes of removal are kept apart: one component for each use of the first option, or the
    // selected product together with its components. A rewording must leave that difference clear,
    // since the second option takes no argument that would narrow it.
    messages["usage_remove"] =
        " Opsi penghapusan produk dan komponen:\n"
        "\n"
        "    --remove-component <id komponen>\n"
        "                         Menghapus komponen yang diberikan. Ulangi opsi ini\n"
        "                         untuk menghapus beberapa komponen.\n"
        "\n"
        "    --remove-everything  Menghapus produk yang dipilih beserta semua\n"
        "                         komponennya.\n"
        "\n";
    // One option has two outcomes, and the text names both: components are updated within the
    // product selected, or moved up to the release selected. "Memperbarui" stands for updating and
    // "meningkatkan" for upgrading; the same pair of verbs separates the update and upgrade
    // commands further down.
    messages["usage_upgrade"] =
        " Opsi untuk memperbarui dan meningkatkan produk:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Memperbarui komponen yang terpasang dari produk yang\n"
        "                         dipilih, atau meningkatkannya ke rilis yang dipilih.\n"
        "\n";
    messages["usage_no_warn"] =
        " Opsi untuk menekan peringatan:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Tidak menjalankan pemeriksaan komponen dan produk\n"
        "                         sebelum pemasangan.\n"
        "\n";
    // The markers [I], [U] and [R] do not match the initials of the Indonesian verbs, so only the
    // order links them: dipasang goes with [I], ditingkatkan with [U], dihapus with [R].
    // Reordering the verbs without the markers would swap their meaning. The --show-options entry
    // also carries a precondition, as it is meant only beside one of the two component listings.
    messages["usage_list"] =
        " Opsi untuk menampilkan daftar entitas yang tersedia di sumber pemasangan:\n"
        "\n"
        "    --show-releases      Menampilkan rilis terbaru dari produk yang tersedia\n"
        "                         untuk dipasang.\n"
        "\n"
        "    --show-all-releases  Menampilkan semua produk beserta rilisnya di sumber\n"
        "                         pemasangan.\n"
        "\n"
        "    --show-os-list       Menampilkan sistem operasi yang didukung oleh rilis\n"
        "                         yang dipilih.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Menampilkan tipe pemasangan dari rilis yang dipilih.\n"
        "\n"
        "    --show-components    Menampilkan komponen dari rilis yang dipilih beserta\n"
        "                         statusnya.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Menampilkan komponen terpasang yang dapat diperbarui\n"
        "                         atau ditingkatkan.\n"
        "\n"
        "    --show-options       Juga menampilkan pengaturan setiap komponen. Gunakan\n"
        "                         hanya bersama --show-components atau\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Tidak memasang apa pun: menampilkan paket yang akan\n"
        "                         dipasang, ditingkatkan, atau dihapus, masing-masing\n"
        "                         ditandai dengan [I], [U], dan [R].\n"
        "\n";
    // These entries describe a contract for scripts. With XML output the exit code stays zero and
    // errors appear inside the document, and --query-status returns 0 whether or not another
    // process holds the lock, so a caller must read the output to tell the cases apart. "BUSY:"
    // and "query_busy" are literal output tokens and must not be translated; the quotes around
    // them are escaped because they stand inside a C++ string.
    messages["usage_automation"] =
        " Opsi untuk interaksi dengan perangkat lunak lain dan otomatisasi pembaruan:\n"
        "\n"
        "    --enable-xml-output  Mencetak hasil dan kesalahan sebagai XML. Dalam mode\n"
        "                         ini kode keluar selalu nol: kesalahan dilaporkan dalam\n"
        "                         output XML.\n"
        "\n"
        "    --query-status       Memberi tahu apakah Pemasang Vexon sedang berjalan:\n"
        "                         selama proses lain memegang kuncinya, jawabannya\n"
        "                         \"BUSY:\" (dengan --enable-xml-output, status\n"
        "                         \"query_busy\"), jika tidak, bagaimana proses terakhir\n"
        "                         berakhir. Kode keluarnya 0 dalam kedua kasus.\n"
        "\n"
        "    --check-updates      Memeriksa apakah tersedia pembaruan untuk produk yang\n"
        "                         terpasang.\n"
        "\n"
        "    --no-daemon          Dengan --enable-xml-output, menjalankan pemasangan di\n"
        "                         latar depan, bukan di latar belakang.\n"
        "\n";
    // Three facts here affect how the user handles passwords and must survive rewording: the PEM
    // file holds the certificate together with its private key, plain HTTP lets a password sent to
    // the wizard be intercepted, and the link printed in service mode opens the wizard without the
    // root password. That link works once, hence the advice to keep it secret until it is used.
    messages["usage_web"] =
        " Opsi antarmuka web:\n"
        "\n"
        "    --web-interface      Memulai wisaya pemasangan berbasis web.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         File berisi sertifikat SSL dan kunci privatnya yang\n"
        "                         mengamankan koneksi ke wisaya berbasis web.\n"
        "\n"
        "    --without-ssl        Menyajikan wisaya berbasis web melalui HTTP biasa,\n"
        "                         tanpa enkripsi. Kata sandi yang dikirim ke wisaya\n"
        "                         dapat disadap.\n"
        "\n"
        "    --service-mode       Menjalankan wisaya berbasis web di latar belakang dan\n"
        "                         mencetak tautan yang membukanya tanpa kata sandi root.\n"
        "                         Tautan hanya berlaku sekali: rahasiakan tautan itu\n"
        "                         sampai Anda menggunakannya.\n"
        "\n";
    // Each option replaces one detected property: name, vendor, version, architecture or
    // environment. The last accepts words rather than free text, and 'dedicated' and 'vb' are
    // quoted because they are typed exactly so.
    messages["usage_override"] =
        " Opsi untuk mengesampingkan lingkungan sistem operasi yang terdeteksi:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Menggunakan nama sistem operasi yang diberikan, bukan\n"
        "                         yang terdeteksi.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Menggunakan vendor sistem operasi yang diberikan,\n"
        "                         bukan yang terdeteksi.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Menggunakan versi sistem operasi yang diberikan, bukan\n"
        "                         yang terdeteksi.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Menggunakan arsitektur yang diberikan, bukan yang\n"
        "                         terdeteksi.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Menggunakan lingkungan yang diberikan, bukan yang\n"
        "                         terdeteksi: 'dedicated' atau 'vb'.\n"
        "\n";
    // The option concerns the console wizard alone, which otherwise clears the screen between
    // pages; with it, earlier pages stay in the terminal's scrollback.
    messages["usage_console"] =
        " Opsi antarmuka pengguna konsol interaktif:\n"
        "\n"
        "    --no-clear           Tidak membersihkan layar di antara halaman wisaya\n"
        "                         konsol.\n"
        "\n";
    // The two options are opposites, and both descriptions say that the choice holds for later
    // operations too. Without that sentence a user could take it for a setting of the current run
    // only.
    messages["usage_feedback"] =
        " Opsi kontrol umpan balik:\n"
        "\n"
        "    --enable-feedback    Mengizinkan Pemasang Vexon mengirim laporan tentang\n"
        "                         masalah pemasangan dan pembaruan. Pilihan ini berlaku\n"
        "                         untuk semua operasi berikutnya.\n"
        "\n"
        "    --disable-feedback   Melarang Pemasang Vexon mengirim laporan tentang\n"
        "                         masalah. Pilihan ini berlaku untuk semua operasi\n"
        "                         berikutnya.\n"
        "\n";
    // Two ways of starting with an empty log are distinguished: --truncate-log empties the one
    // file at each start, so earlier content is lost, while --separate-log writes a new file each
    // time and leaves the former ones alone.
    messages["usage_logging"] =
        " Opsi kontrol log:\n"
        "\n"
        "    --notify-email <surel>\n"
        "                         Mengirim log ke alamat surel yang diberikan ketika\n"
        "                         Pemasang Vexon selesai.\n"
        "\n"
        "    --truncate-log       Mengosongkan file log setiap kali Pemasang Vexon\n"
        "                         dimulai.\n"
        "\n"
        "    --separate-log       Menulis file log baru setiap kali Pemasang Vexon\n"
        "                         dimulai.\n"
        "\n"
        "    --debug              Menulis informasi debug terperinci ke log.\n"
        "\n";
    // "Halaman bantuan ini" (this help page) makes sense only while the section is shown as part
    // of the option help, since --help-options is the option that prints that page. --usage and
    // --help lead to the command-based help instead.
    messages["usage_help"] =
        " Opsi untuk mendapatkan informasi tentang Pemasang Vexon:\n"
        "\n"
        "    --version            Menampilkan versi Pemasang Vexon.\n"
        "\n"
        "    --usage, --help      Menampilkan perintah antarmuka berbasis perintah.\n"
        "\n"
        "    --help-options       Menampilkan halaman bantuan ini.\n"
        "\n";
    // The two obsolete options behave differently. The first is accepted and does nothing, while
    // the second still installs every component of the selected release and merely points to
    // --installation-type as its replacement.
    messages["usage_obsolete"] =
        " Opsi usang:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Diterima demi kompatibilitas; tidak berpengaruh.\n"
        "\n"
        "    --install-everything\n"
        "                         Memasang semua komponen dari rilis yang dipilih.\n"
        "                         Gunakan --installation-type sebagai gantinya.\n"
        "\n";
    // Unlike the section before it, each option listed here is accepted and ignored. The entries
    // follow one pattern: "Dahulu" (formerly) with the old purpose, then the note that the option
    // has no effect now. The past wording matters, as a present tense would promise behaviour that
    // is gone. --reinstall-patch and --repatch share the same description.
    messages["usage_deprecated"] =
        " Opsi yang tidak digunakan lagi dan diabaikan:\n"
        "\n"
        "    --source-type        Dahulu mengatur tipe sumber pemasangan. Diterima dan\n"
        "                         diabaikan: tipe ditentukan dari --source.\n"
        "\n"
        "    --no-space-check     Dahulu melewati pemeriksaan ruang disk kosong.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --add-source         Dahulu menambahkan sumber paket tambahan. Diterima dan\n"
        "                         diabaikan.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Dahulu menampilkan daftar tipe sumber paket tambahan.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Dahulu menampilkan daftar sumber paket tambahan.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Dahulu mengizinkan pemasangan paket kernel. Diterima\n"
        "                         dan diabaikan.\n"
        "\n"
        "    --install-system-only\n"
        "                         Dahulu hanya memasang paket sistem operasi. Diterima\n"
        "                         dan diabaikan.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Dahulu mencegah peningkatan ke rilis mayor baru.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --reinstall-patch    Dahulu memasang ulang patch terbaru. Diterima dan\n"
        "                         diabaikan.\n"
        "\n"
        "    --repatch            Dahulu memasang ulang patch terbaru. Diterima dan\n"
        "                         diabaikan.\n"
        "\n"
        "    --mirror-os          Dahulu membuat mirror rilis untuk suatu sistem\n"
        "                         operasi. Diterima dan diabaikan.\n"
        "\n";
    // Closes the option help with a single line break instead of an empty line, as no further
    // section follows. It sends the reader to 'installer help', and the command help points back
    // with --help-options, so the two pages refer to each other.
    messages["usage_end"] =
        "Lihat 'installer help' untuk informasi tentang antarmuka berbasis perintah.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Penggunaan: installer COMMAND [OPTIONS]\n"
        "\n"
        "Pasang, perbarui, atau tingkatkan Vexon.\n"
        "Jika tidak ada perintah yang ditentukan, Penginstal Vexon akan dimulai dalam\n"
        "mode interaktif.\n"
        "\n"
        "Perintah:\n"
        "    list      Tampilkan produk, rilis, komponen, atau prasetelan yang tersedia\n"
        "    list-all  Tampilkan semua produk dan rilis\n"
        "    install   Pasang produk\n"
        "    update    Perbarui produk yang terpasang\n"
        "    add       Tambahkan komponen ke produk yang terpasang\n"
        "    remove    Hapus komponen dari produk yang terpasang\n"
        "    upgrade   Tingkatkan produk yang terpasang\n"
        "    stop      Hentikan Penginstal Vexon yang sedang berjalan\n"
        "    version   Tampilkan informasi versi Penginstal Vexon\n"
        "    help      Tampilkan bantuan perintah tertentu atau daftar semua perintah\n"
        "\n"
        "Lihat 'installer help COMMAND' untuk informasi tentang perintah tertentu.\n"
        "Lihat 'installer --help-options' untuk antarmuka berbasis opsi yang diperluas.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Penggunaan: installer ";
    // The one-line command descriptions carry no line break, unlike the tails with examples, so
    // the code that prints them decides what follows. The prefix above ends in a space because a
    // command name is appended to it, giving for instance "Penggunaan: installer version".
    messages["usage_cmd_version"] = "Tampilkan informasi versi Pemasang Vexon.";
    messages["usage_cmd_help"] =
        "Tampilkan bantuan untuk perintah tertentu atau daftar semua perintah.";
    // Says "semua" (all) and mentions no filter by operating system, which is what separates this
    // command from 'list', whose description limits it to the system currently installed.
    messages["usage_cmd_list_all"] =
        "Tampilkan daftar semua produk dan rilis yang tersedia dari sumber pemasangan.";
    messages["usage_cmd_list"] =
        "Tampilkan daftar entitas yang tersedia untuk OS yang saat ini terpasang: produk, "
        "rilis, komponen, atau prasetelan.";
    // The sentences show what the numbers mean: %1% is a product ID, %2% a version and %3% a
    // release ID. With A, B and C as these values the last two examples read "list A B
    // --components" and "list C --presets". %1% occurs four times and %2% three times here, which
    // plain %s markers could not do without passing the same value again. Command lines are
    // indented by four columns and their explanations by two.
    messages["usage_cmd_list_tail"] =
        "Contoh:\n"
        "  Tampilkan daftar produk yang tersedia:\n"
        "    list\n"
        "  Tampilkan daftar rilis Vexon terbaru yang tersedia dengan tingkat default:\n"
        "    list %1%\n"
        "  Tampilkan daftar semua rilis Vexon yang tersedia:\n"
        "    list %1% all\n"
        "  Tampilkan rilis pratinjau Vexon terbaru yang tersedia (tingkat 'testing'):\n"
        "    list %1% testing\n"
        "  Tampilkan komponen di Vexon %2% (dipilih menurut ID produk dan versi):\n"
        "    list %1% %2% --components\n"
        "  Tampilkan prasetelan pemasangan di Vexon %2% (dipilih menurut ID rilis):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Pasang produk menggunakan kumpulan komponen tertentu.";
    // The examples go from no selector, to a tier, to product and version, to a release ID; the
    // numbers mean the same as in the list examples. "Full", "java" and "horde" are values typed
    // on the command line and stay as they are. The last example also shows that --without takes
    // several names separated by spaces.
    messages["usage_cmd_install_tail"] =
        "Contoh:\n"
        "  Pasang kumpulan komponen yang direkomendasikan dari rilis Vexon terbaru yang\n"
        "  tersedia secara umum:\n"
        "    install\n"
        "  Pasang rilis pratinjau Vexon terbaru yang tersedia:\n"
        "    install testing\n"
        "  Pasang Vexon %2% (dipilih menurut versi):\n"
        "    install %1% %2%\n"
        "  Pasang kumpulan lengkap komponen Vexon tanpa dukungan Java dan webmail Horde\n"
        "  (rilis dipilih menurut ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Tingkatkan produk yang terpasang.";
    // Product and version (%1% %2%) and the release ID alone (%3%) are two ways to name the same
    // target, so the first two explanations differ only in the words in brackets. The third keeps
    // the product but gives the tier 'stable' in place of a version.
    messages["usage_cmd_upgrade_tail"] =
        "Contoh:\n"
        "  Tingkatkan ke Vexon %2% (dipilih menurut ID produk dan versi):\n"
        "    upgrade %1% %2%\n"
        "  Tingkatkan ke Vexon %2% (dipilih menurut ID rilis):\n"
        "    upgrade %3%\n"
        "  Tingkatkan ke rilis Vexon stabil terbaru yang tersedia:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Perbarui produk yang terpasang.";
    // Only %1% is needed: an update stays within the installed release, so neither a version nor a
    // release ID is named. The quoted '%1%' in the last explanation limits --panel-only to that
    // one product, and "jika memungkinkan" (if possible) keeps the text from promising that other
    // services are left untouched.
    messages["usage_cmd_update_tail"] =
        "Contoh:\n"
        "  Pasang pembaruan terbaru yang tersedia untuk semua produk yang terpasang:\n"
        "    update\n"
        "  Perbarui pemasangan Vexon:\n"
        "    update %1%\n"
        "  Pasang hanya pembaruan Vexon, jangan perbarui layanan lain yang dikelola oleh\n"
        "  Vexon jika memungkinkan (hanya berlaku untuk produk '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Tambahkan komponen ke produk yang terpasang.";
    messages["usage_cmd_remove"] = "Hapus komponen dari produk yang terpasang.";
    // One tail serves both the add and the remove command, so its wording must fit either of them.
    // PRODUCT is the name of an argument and matches the word used in the product help below,
    // which is why it is not translated.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUCT harus ditentukan kecuali hanya ada satu produk yang terpasang.\n";
    messages["usage_cmd_stop"] = "Hentikan Penginstal Vexon yang sedang berjalan.";
    // The padding lines up the examples: the longest label, "tingkat rilis,", takes 2 + 14 columns
    // and is followed by 4 spaces, and the shorter labels are filled up to the same 20 columns.
    // Changing a label means counting the spaces again. The list also spells out the numbering
    // used in the examples, and gives 'all' as the word that switches the tier filter off.
    messages["usage_selector"] =
        "Setiap SELECTOR adalah salah satu dari berikut ini:\n"
        "  ID produk,        mis. '%1%'\n"
        "  tingkat rilis,    mis. 'stable', atau 'all' untuk tanpa filter tingkat\n"
        "  versi rilis,      mis. '%2%'\n"
        "  ID rilis,         mis. '%3%'\n"
        "\n"
        "Gunakan perintah 'list' untuk memeriksa pemilih mana yang valid.\n";
    // The three lines are equivalent ways to pass the same two components: repeating the option,
    // separating the values by a space, or by a comma. The component names are sample input and
    // stay untranslated.
    messages["usage_components"] =
        "Opsi yang menerima COMPONENTS dapat diberi banyak nilai.\n"
        "Semua contoh penggunaan berikut valid:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    messages["usage_product"] =
        "PRODUCT adalah pemilih ID produk, mis. '%1%'.\n"
        "Gunakan perintah 'list' untuk memeriksa ID produk mana yang valid.\n";
    // The space after '-v' at the end of the first literal is needed, or the text would read
    // "'-v'ke baris perintah". There is no line break at the end, so the printing code has to add
    // one.
    messages["usage_verbose"] =
        "Untuk melihat daftar lengkap opsi yang tersedia, tambahkan '--verbose' atau '-v' "
        "ke baris perintah.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Opsi perintah";
    // Group titles come without a colon, indentation or line break, whereas the headings in the
    // option pages above contain all three. The layout of this help is therefore left to the code
    // that prints it.
    messages["usage_hdr_general_opts"] = "Opsi umum";
    messages["usage_hdr_download_opts"] = "Opsi unduhan";
    messages["usage_hdr_proxy_opts"] = "Opsi proxy";
    messages["usage_hdr_skip_opts"] = "Opsi untuk menonaktifkan aspek perilaku";
    messages["usage_hdr_env_opts"] =
        "Opsi untuk mengesampingkan lingkungan sistem operasi yang terdeteksi";
    // The descriptions of single options are unwrapped and have no final full stop, so they can be
    // set in a column of whatever width the caller chooses. A \n placed in one of them would break
    // that layout. The file name is part of the requirement: a local directory must have
    // products.inf3 at its top level.
    messages["usage_opt_source"] =
        "Sumber pemasangan: URL mirror atau jalur absolut ke direktori yang berisi file "
        "products.inf3 tingkat teratas";
    messages["usage_opt_target"] = "Direktori untuk menyimpan file unduhan sementara";
    // Counts repeated attempts after a failed download, as "percobaan ulang" says, not the first
    // attempt.
    messages["usage_opt_tries"] = "Jumlah maksimum percobaan ulang untuk operasi unduhan";
    messages["usage_opt_ext"] = "URL endpoint katalog ekstensi Vexon";
    messages["usage_opt_proxy_host"] = "Nama domain atau alamat IP server proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Nomor port server proxy";
    messages["usage_opt_proxy_user"] = "Nama pengguna server proxy";
    messages["usage_opt_proxy_pass"] = "Kata sandi pengguna server proxy";
    // Skips the checks of the environment and of the product's state, which is a different thing
    // from the signature check and the repository cleanup switched off by the next two options.
    // Each description starts with "Jangan" (do not), so the group reads as a list of things left
    // out.
    messages["usage_opt_skip_examine"] =
        "Jangan jalankan skrip validasi lingkungan dan status produk";
    messages["usage_opt_skip_gpg"] = "Jangan verifikasi tanda tangan GPG paket";
    messages["usage_opt_skip_cleanup"] = "Jangan bersihkan repositori paket saat keluar";
    // Covers both directions, since the program may replace itself with a newer or an older
    // version; naming only upgrades would leave half of the effect unsaid.
    messages["usage_opt_no_self_upgrade"] =
        "Jangan izinkan Pemasang Vexon meningkatkan atau menurunkan versinya sendiri";
    messages["usage_opt_help"] = "Tampilkan pesan bantuan ini";
    // Repeats for the command interface the rule given for --enable-xml-output: a zero exit code
    // does not mean success in this mode, and errors have to be read from the XML.
    messages["usage_opt_xml"] =
        "Format output sebagai XML. Dalam mode ini kode keluar selalu nol dan semua "
        "kesalahan dilaporkan sebagai bagian dari XML";
    // Two modes are described. With the option, the change runs in the foreground and its result
    // is reported; without it, a change started with --xml goes on in the background after the
    // document has said that it started. The first document is then no proof of completion, which
    // is why the text adds the query command for following the run.
    messages["usage_opt_no_daemon"] =
        "Dengan --xml, jalankan perubahan di latar depan dan laporkan hasilnya. Tanpa opsi ini, perubahan dengan --xml berjalan di latar belakang setelah dokumennya menyatakan bahwa perubahan dimulai; ikuti dengan 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Maksimalkan tingkat detail file log";
    messages["usage_opt_truncate_log"] = "Kosongkan file log setiap kali Pemasang Vexon dimulai";
    messages["usage_opt_separate_log"] = "Gunakan file log baru setiap kali Pemasang Vexon dimulai";
    messages["usage_opt_email"] =
        "Alamat surel tujuan laporan yang dikirim setelah Pemasang Vexon selesai";
    messages["usage_opt_verbose"] = "Buat pesan bantuan lebih terperinci";
    // The output replaces the usual help for the command instead of being added to it, and is
    // meant to be read by a program.
    messages["usage_opt_completion"] =
        "Keluarkan daftar opsi yang dapat dibaca mesin, bukan pesan bantuan untuk perintah";
    // The four property overrides and the environment override below share the verb
    // "Kesampingkan", which also appears in their group title, so one term should be kept for all
    // of them.
    messages["usage_opt_override_os_name"] = "Kesampingkan nama sistem operasi yang terdeteksi";
    messages["usage_opt_override_os_vendor"] = "Kesampingkan vendor sistem operasi yang terdeteksi";
    messages["usage_opt_override_os_version"] = "Kesampingkan versi sistem operasi yang terdeteksi";
    messages["usage_opt_override_os_arch"] =
        "Kesampingkan arsitektur sistem operasi yang terdeteksi";
    // Only the quoted words are given as possible values, and they are the same two as in the
    // option-based help; both texts need the same change if the set grows.
    messages["usage_opt_override_env"] =
        "Kesampingkan lingkungan yang terdeteksi (nilai yang mungkin: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Tampilkan nama prasetelan pemasangan yang tersedia";
    messages["usage_opt_list_components"] =
        "Tampilkan komponen yang tersedia dan status pemasangannya";
    messages["usage_opt_list_options"] =
        "Tampilkan pengaturan pemasangan yang tersedia untuk setiap komponen";
    // The first sentence carries the main point: nothing is changed and packages are only listed.
    // As in --show-packages, the order of the verbs matches the order of the markers, here
    // dipasang [I], diperbarui [U], dihapus [R]. Both seams between the literals fall after a
    // space, which keeps the words apart.
    messages["usage_opt_dry_run"] =
        "Jangan benar-benar menjalankan operasi. Sebagai gantinya, tampilkan paket yang "
        "akan dipasang, diperbarui, atau dihapus, masing-masing ditandai dengan [I], [U], "
        "dan [R]";
    // Sends the user to 'list' with '--presets' because the names of the presets are not given
    // here. The quoted words are typed as they stand and must match the command and the option.
    messages["usage_opt_install_preset"] =
        "Pasang kumpulan komponen yang telah ditentukan. Gunakan perintah 'list' dengan "
        "opsi '--presets' untuk memeriksa prasetelan yang tersedia";
    // This option and the next adjust a preset rather than replace it: one adds components to it,
    // the other takes components away. --preset Full --without java horde, for example, means the
    // full set less those two.
    messages["usage_opt_install_with"] = "Tambahkan komponen ke prasetelan yang dipilih";
    messages["usage_opt_install_without"] = "Kurangi komponen dari prasetelan yang dipilih";
    messages["usage_opt_install_components"] = "Pasang komponen yang ditentukan";
    messages["usage_opt_install_options"] =
        "Ubah pengaturan untuk komponen produk. Gunakan perintah 'list' dengan opsi "
        "'--options' untuk memeriksa pengaturan yang tersedia";
    messages["usage_opt_update_panel_only"] =
        "Perbarui hanya paket Vexon, jangan perbarui layanan pihak ketiga jika memungkinkan";
    // One description serves both adding and removing, so it names the two actions with "atau"
    // (or) instead of picking one.
    messages["usage_opt_addremove_components"] = "Tambahkan atau hapus komponen yang ditentukan";
    // The capitals and the bracketed warning are deliberate parts of the text: stopping at once
    // can interrupt a change halfway and leave the system inconsistent. Both inner literals end in
    // a space so that the sentence stays whole.
    messages["usage_opt_stop_terminate"] =
        "Hentikan Penginstal Vexon yang sedang berjalan sesegera mungkin, meskipun "
        "pemasangan, pembaruan, atau peningkatan sedang berlangsung (PERINGATAN: hal ini "
        "dapat membuat sistem berada dalam keadaan tidak konsisten)";

    // Downloads and progress
    messages["download_file"] = "Mengunduh file ";
    // These pieces are laid out around a file name. The counter ends in a space because text
    // follows it, and "Mengunduh file " above does so for the name, while the retry note below
    // starts with a space because it comes after something. A second retry out of three gives "
    // (percobaan ulang 2 dari 3)".
    messages["download_total_progress"] = "(%s dari %s) ";
    messages["download_retry_progress"] = " (percobaan ulang %s dari %s)";
    // The first %s is the reason for the failure and the second the wait in seconds. The values
    // come in that order, so the sentence cannot be turned round to begin with the waiting time.
    messages["download_retry"] = "%s. Akan dicoba lagi dalam %s detik...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Validasi komponen dan produk mendeteksi setidaknya satu masalah penting:";
    messages["examine_post_results"] = "Hasil pemeriksaan komponen dan produk:";
    // The text warns that going on may damage data but asks nothing itself; it ends in a line
    // break so that a question can start on the next line.
    messages["examine_skip_yesno"] =
        "Melanjutkan pemasangan atau peningkatan tanpa menyelesaikan masalah yang \n"
        "ditemukan dapat merusak data Anda.\n";
    // Ends in a space after the dots, as does the next text, so that a result can be printed on
    // the same line once the work is done.
    messages["check_system_packages"] = "Memeriksa paket yang terpasang... ";
    messages["read_system_packages"] = "Mengambil informasi tentang paket yang terpasang... ";

    // Status and error report
    messages["status_not_locked"] = "Pemasang Vexon tidak sedang berjalan.";
    // Speaks of an update process holding the lock, while status_busy below speaks of another
    // instance of this program, so the two are not interchangeable.
    messages["status_locked_by_another"] = "Operasi pembaruan dikunci oleh proses pembaruan lain.";
    messages["status_daemon_launched"] = "Daemon Pemasang Vexon telah diluncurkan.";
    messages["status_busy"] = "Instans lain Pemasang Vexon sudah berjalan.";
    // The command is fixed in this version, whereas the next one takes it through %s. The rest of
    // the sentence is the same in both and should be changed together.
    messages["status_installation_cut"] =
        "Instalasi terakhir tidak selesai. Jalankan 'deckwright update' untuk menyelesaikannya.";
    messages["status_installation_cut_by"] =
        "Instalasi terakhir tidak selesai. Jalankan '%s' untuk menyelesaikannya.";
    // Announces that the present run takes over the interrupted job as well as its own changes; %s
    // is the job that was cut off.
    messages["cut_job_finished_too"] =
        "Proses sebelumnya terputus sebelum selesai ('%s'): proses ini menyelesaikan tugas itu bersama perubahannya sendiri.";
    // The three values are, in order, the interrupted job, what the source lacks, and a command
    // that finishes the job as far as this source allows. The text offers two ways out: name a
    // source that has what is missing, or accept a partial finish.
    messages["cut_job_unfinishable"] =
        "Instalasi terakhir tidak selesai, dan tugasnya ('%s') tidak dapat diselesaikan dari sumber ini, yang tidak menawarkan %s. Sebutkan sumber yang menawarkannya dengan --source. Jalankan '%s' untuk menyelesaikannya sejauh yang dimungkinkan sumber ini.";
    // Same wording as the entry above without its last sentence, so it takes two values instead of
    // three. It suits the case where there is no command to suggest for the present source, and
    // leaves --source as the only advice.
    messages["cut_job_unfinishable_elsewhere"] =
        "Instalasi terakhir tidak selesai, dan tugasnya ('%s') tidak dapat diselesaikan dari sumber ini, yang tidak menawarkan %s. Sebutkan sumber yang menawarkannya dengan --source.";
    // The values are the place of the record, the reason it could not be read, and an optional
    // addition. The last %s stands directly after the full stop, so whatever fills it must begin
    // with its own space, or be empty. The text also tells why later commands may be refused:
    // until the job is finished, the user has to name the release and the components, because the
    // record cannot supply them.
    messages["cut_record_unreadable"] =
        "Instalasi terakhir tidak selesai, dan catatan tugasnya (%s) tidak dapat dibaca: %s. Selesaikan tugas itu dengan perintah yang memulainya, sebutkan rilis dan komponennya (install, upgrade, add, atau remove); sampai saat itu perintah yang tidak menyebutkannya ditolak.%s";
    // Reports evidence taken from the package database, first the unfinished packages and then the
    // installed release. It states findings only; the suggestion drawn from them is a separate
    // text below.
    messages["cut_record_found"] =
        "Basis data paket menunjukkan paket yang belum selesai: %s; rilis terpasang: %s.";
    // The condition "jika itu tugasnya" (if that was the job) must stay, because the command is a
    // guess at the interrupted job and not a reading of its record.
    messages["cut_record_likely"] =
        "Jalankan '%s' untuk menyelesaikannya jika itu tugasnya.";
    // Three texts explain why a requested stop does not act at once. This one is shown while the
    // package step and the post-install actions are still being completed, the next tells
    // afterwards that the stop was held back, and the third says that the changes were applied
    // before the stop took effect. Their tenses differ accordingly.
    messages["stop_held"] =
        "Penghentian diminta: langkah paket dan tindakan pascainstalasi diselesaikan terlebih dahulu";
    messages["stop_was_held"] =
        "Penghentian diminta selama langkah paket dan ditahan hingga tindakan pascainstalasi selesai.";
    messages["stop_after_changes"] =
        "Perubahan telah diterapkan; penghentian berlaku setelahnya.";
    // This and the next texts grade the state of the system after a failure. Here packages are
    // missing but no damage is mentioned; then the user is asked to check the services, then told
    // that the software may not work. The unchanged case and the one where only the bootstrapper
    // was installed follow, so that the milder outcomes are not reported as harm.
    messages["error_sys_stable"] = "Tidak semua paket telah dipasang.";
    messages["error_sys_unsure"] =
        "Peringatan! Tidak semua paket telah dipasang.\n"
        "Harap periksa apakah layanan sistem Anda dapat beroperasi.";
    messages["error_sys_broken"] =
        "Perhatian! Perangkat lunak Anda mungkin tidak dapat beroperasi.";
    messages["error_sys_unchanged"] = "Tidak ada paket yang diubah.";
    // The %s in brackets identifies the bootstrapper that was installed. The second half reassures
    // the user that no other package was changed, so it fits only when that holds.
    messages["error_sys_only_bootstrapper"] =
        "Hanya bootstrapper yang diinstal (%s); tidak ada paket lain yang diubah.";
    messages["error_rep_none"] = "";
    // The advice rises in steps: try again later, solve the problem and try again, solve it or
    // consult the support page, and finally the support page alone. The later texts repeat
    // sentences of the earlier ones, so a change of wording should be carried through.
    messages["error_rep_again"] = "Harap coba pasang paket lagi nanti.";
    messages["error_supp_none"] = "Harap selesaikan masalah ini dan coba pasang paket lagi.";
    messages["error_supp_maybe"] =
        "Harap selesaikan masalah ini dan coba pasang paket lagi.\n"
        "Kunjungi https://support.example.com/vexon/ untuk mencari solusi.";
    messages["error_supp_need"] =
        "Kunjungi https://support.example.com/vexon/ untuk mencari solusi.";

    // Console wizard
    messages["wizard_current_settings"] = "Pengaturan saat ini:";
    // "Ya" happens to start with the accepted letter, but "tidak" does not start with N, so the
    // text has to spell out which letter stands for which answer.
    messages["yesno_retry"] = "Ketik Y untuk ya atau N untuk tidak";
    messages["message_press_enter"] = "(tekan Enter untuk melanjutkan)";
    messages["components_allready_installed"] =
        "Versi terbaru produk dan semua komponen yang dipilih sudah terpasang. Pemasangan "
        "tidak akan dilanjutkan.";
    // The four values are the product, the newer release, and then the product and release
    // arguments of the suggested command. Only the last two have to be in a form that can be
    // typed. The text also explains why the update did not pick the newer release: update stays
    // within the installed one.
    messages["update_newer_release_offered"] =
        "Rilis yang lebih baru dari produk '%s' tersedia: %s. Perintah 'update' tetap berada "
        "dalam rilis yang terpasang; untuk meningkatkan versi, jalankan perintah 'upgrade': "
        "upgrade %s %s";
    messages["wizard_legend_header"] = "Tindakan yang tersedia:";
    // The bracketed letter is what the user types, and the Indonesian word after it need not begin
    // with it, as "Maju" behind F shows. F, S and R each belong to more than one entry below, so a
    // page should offer only one entry for each letter, or its menu becomes ambiguous.
    messages["wizard_legend_f_forward"] = "(F) Maju";
    messages["wizard_legend_b_back"] = "(B) Kembali";
    messages["wizard_legend_q_quit"] = "(Q) Batalkan pemasangan";
    messages["wizard_legend_s_advanced_settings"] = "(S) Tampilkan pengaturan lanjutan";
    messages["wizard_legend_a_select_all"] = "(A) Pilih semua";
    messages["wizard_legend_d_deselect_all"] = "(D) Batalkan semua pilihan";
    // The three ways on differ in how much is asked: parameters for every component, none, or only
    // those still undefined. The last has the letter U, so it can stand beside an F entry in the
    // same menu.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Maju dan tentukan parameter untuk semua komponen";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Maju dan lewati penentuan parameter";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Maju dan tentukan hanya parameter yang belum ditentukan";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Tentukan ulang parameter untuk semua komponen";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Tentukan ulang nilai yang baru saja saya masukkan";
    messages["wizard_legend_s_show_packages"] = "(S) Tampilkan daftar paket";
    messages["wizard_legend_v_view_page"] = "(V) Lihat seluruh halaman";
    // The three retry texts follow the kinds of input a page accepts: a letter, a number or a
    // letter, or a number alone. They match the three prompts near the end of the function,
    // wizard_prompt_action, wizard_prompt_action_or_number and wizard_prompt_number, and a page
    // should take its prompt and its retry text from the same kind.
    messages["wizard_prompt_action_retry"] = "Ketik salah satu karakter dari keterangan di atas";
    messages["wizard_prompt_action_or_number_retry"] =
        "Ketik angka atau karakter tindakan dari keterangan di atas";
    messages["wizard_prompt_number_retry"] = "Ketik angka dari daftar di atas untuk memilih item";
    messages["hello_page_hdr"] =
        "Wisaya Pemasangan dan Peningkatan Vexon akan memandu Anda melalui\n"
        "proses pemasangan atau peningkatan.";
    // Continuation lines are indented by two columns to stand under the text of their bullet. The
    // last point ties the use of the wizard to accepting terms, so its wording has legal weight.
    messages["hello_page_body"] =
        "------ PENTING ------\n"
        "\n"
        "* Pemasangan baru produk hanya boleh dilakukan pada server yang bersih.\n"
        "\n"
        "* Sebelum meningkatkan Vexon, pastikan Anda telah mencadangkan data Anda.\n"
        "\n"
        "* Dengan menggunakan Wisaya ini, Anda menyetujui syarat dan ketentuan yang\n"
        "  dijelaskan di https://www.example.com/vexon/terms/ serta syarat dan\n"
        "  ketentuan Perjanjian Lisensi Pengguna Akhir Trelmax.\n";
    // Labels that are followed by a value end in a space; " Jangan gunakan proxy." and " Jangan
    // gunakan autentikasi proxy" are complete as they stand and do not. The space in front sets
    // the whole group in by one column.
    messages["source_product_source"] = " Pasang produk dari: ";
    messages["source_target_dir"] = " Simpan file yang diunduh di: ";
    messages["proxy_no_proxy"] = " Jangan gunakan proxy.";
    messages["proxy_proxy_host"] = " Gunakan proxy di (host:port) ";
    messages["proxy_no_auth"] = " Jangan gunakan autentikasi proxy";
    messages["proxy_auth"] = " Autentikasi di proxy sebagai pengguna ";
    messages["settings_download_retries"] = " Jumlah maksimum percobaan ulang selama pengunduhan: ";
    // The first two columns hold cells of up to 26 characters with a space on either side, which
    // makes the 28 columns up to each bar. "--download-retry-count <N>" fills its cell exactly.
    // That is why the placeholders are shorter than in the option help: "--proxy-password <kata
    // sandi>" would take 29 characters, but with <sandi> it takes 24. An edited cell must be
    // padded again to keep the bars in line.
    messages["settings_page_body"] =
        "Pengaturan ini (lokasi paket distribusi produk, penyimpanan file yang diunduh,\n"
        "pengaturan proxy, pengaturan unduhan) dapat ditentukan melalui argumen baris\n"
        "perintah atau file konfigurasi.\n"
        "\n"
        " Baris perintah             | File konfigurasi           | Ringkasan\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL atau jalur>  | SOURCE = <URL atau jalur>  | sumber pemasangan\n"
        " --target <direktori>       | TARGET = <direktori>       | direktori unduhan\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | domain atau IP proxy\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | nomor port proxy\n"
        " --proxy-user <pengguna>    | PROXY_USER = <pengguna>    | pengguna proxy\n"
        " --proxy-password <sandi>   | PROXY_PASSWORD = <sandi>   | kata sandi proxy\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. percobaan unduh\n"
        "\n"
        "Untuk mengubah pengaturan ini, Anda harus keluar dari pemasang dan memulainya\n"
        "lagi dengan pengaturan baru. Untuk detail tentang opsi baris perintah,\n"
        "jalankan pemasang dengan opsi '--help-options'.\n";
    messages["settings_page_cfg"] = "Lokasi file konfigurasi pemasang: ";
    // Combines the likely cause, the notice that the program will exit, and the question. The
    // answer only decides whether the settings are shown first; the exit is announced either way.
    messages["question_show_settings"] =
        "Hal ini mungkin disebabkan oleh masalah pada sumber pemasangan, koneksi Anda, "
        "atau pengaturan pemasang.\n"
        "Pemasang akan keluar karena kesalahan yang tidak dapat dipulihkan.\n"
        "Apakah Anda ingin melihat pengaturan pemasang saat ini dan cara mengubahnya?";
    messages["releases_page_body"] = "Versi produk berikut tersedia:";
    // %s is the name of the operating system, set in escaped quotes on a line of its own so that a
    // long name does not upset the wrapping.
    messages["releases_no_avail"] =
        "Pemasangan tidak akan dilanjutkan karena sistem operasi Anda\n"
        "\"%s\" tidak didukung.\n"
        "\n"
        "Lihat catatan rilis Vexon untuk daftar lengkap\n"
        "sistem operasi yang didukung.\n";
    messages["releases_no_selected"] = "Tidak ada versi produk yang dipilih.";
    // The sentence is cut in two so that the version can be printed in between: "Anda memiliki
    // versi produk " + version + " yang terpasang." The spaces around the version belong to the
    // two pieces, and any translation has to keep it in the middle.
    messages["releases_upgrade_request1"] = "Anda memiliki versi produk ";
    messages["releases_upgrade_request2"] =
        " yang terpasang.\n"
        "Apakah Anda ingin meningkatkannya?";
    // Carries the product name, while insttypes_page_hdr near the end is the same heading without
    // it. components_page_hdr1 below handles the name differently: it ends in a space and the name
    // is appended.
    messages["insttypes_page_hdr1"] = "Pilih tipe pemasangan untuk %s";
    messages["insttypes_page_body"] = "Tipe pemasangan untuk produk:";
    messages["components_page_hdr1"] = "Daftar komponen utama untuk ";
    messages["components_page_body1"] = "Tampilkan komponen untuk produk:";
    messages["components_page_body2"] = "Harap pilih komponen %s yang ingin Anda pasang:";
    messages["components_page_body3"] = "Pilih komponen yang ingin Anda pasang:";
    // First the number selected, then the total: 3 and 12 give "3 dari 12 komponen dipilih".
    messages["components_page_num_selected"] = "%s dari %s komponen dipilih";
    messages["components_page_bottom_toggle_components"] =
        "Masukkan angka untuk mengubah status komponen yang bersangkutan.";
    // Extends the previous hint for lists that also contain groups. The <+> is the mark shown
    // beside a group, so it must look the same here as in the list.
    messages["components_page_bottom_toggle_groups"] =
        "Masukkan angka untuk mengubah status komponen yang bersangkutan atau melihat grup "
        "(ditandai dengan <+>).";
    // This phrase and the next two start in lower case because they complete a sentence such as
    // components_toggle_also, "Anda juga perlu" (you also need to), and they end in ": " for the
    // list of components. Each must therefore begin with a bare verb, as "pasang", "hapus" and
    // "batalkan" do.
    messages["components_install_also"] = "pasang atau tingkatkan komponen berikut: ";
    messages["components_remove_also"] = "hapus komponen berikut: ";
    messages["components_unmark_also"] = "batalkan pilihan komponen berikut: ";
    messages["components_atleast_one"] =
        "Untuk melanjutkan, Anda harus memilih setidaknya satu komponen.";
    // Explains a refusal: components that cannot be removed implicitly depend on the user removing
    // them first, and their names follow the colon.
    messages["components_deny_implicit_remove"] =
        "Untuk menghapus komponen atau grup komponen ini, Anda harus terlebih dahulu "
        "menghapus komponen yang tidak dapat dihapus secara implisit: ";
    // The change is refused because it would break dependencies of the components listed after the
    // colon. components_group_deny_conflict_suggestion, further down, offers a way round by
    // changing the components one by one.
    messages["components_group_deny_conflict"] =
        "Status komponen-komponen ini tidak dapat diubah karena akan merusak dependensi "
        "komponen berikut: ";
    // Ends in a line break, so the list starts on a new line, unlike the phrases above that go on
    // in the same one. The next text is its counterpart for packages that must be removed.
    messages["need_also_message"] =
        "Komponen yang Anda pilih memerlukan pemasangan paket dari komponen berikut: \n";
    messages["need_also_remove_message"] =
        "Komponen yang Anda pilih memerlukan penghapusan paket dari komponen berikut: \n";
    // Starts with a space because a count is printed in front of it. The next text holds its count
    // inside as %s, so the two cannot be filled in the same way.
    messages["options_page_body1"] =
        " komponen yang dipilih untuk dipasang mengharuskan Anda menentukan pengaturan "
        "tertentu.\n";
    messages["options_page_body2"] = "Parameter untuk %s komponen perlu ditentukan.\n";
    messages["options_page_body3"] =
        "Sekarang Anda perlu menentukan setiap parameter yang akan ditanyakan.\n";
    messages["options_page_body4"] = "Parameter untuk semua komponen telah ditentukan.\n";
    // Opens with a line break, which puts an empty line before the report for each component when
    // the previous output ended its line.
    messages["options_page_body5"] =
        "\n"
        "Komponen '%s': semua parameter yang diperlukan telah ditentukan.\n";
    // The values are a running number and the component's name, so the second entry begins with
    // "2) Komponen: ".
    messages["options_component_heading"] = "%s) Komponen: %s";
    // In this view 'q' only leaves the pager and returns to the program, while (Q) in the wizard's
    // legend cancels the installation. The sentence says where the key leads, so that the two are
    // not confused.
    messages["pager_prompt"] =
        "Gunakan tombol panah untuk navigasi dan 'q' untuk kembali ke penginstal";
    messages["options_select_all_IPs"] = "Gunakan semua alamat IP";
    // Indonesian nouns do not change with number, so "%s paket" is right for 1 as for 20 and no
    // separate singular text is needed. The same holds for the upgrade and remove texts below.
    messages["packages_page_body_install"] =
        "Terdapat %s paket yang diperlukan agar produk berfungsi dengan baik yang\n"
        "tidak ditemukan di sistem Anda.\n";
    messages["packages_page_body_upgrade"] =
        "Terdapat %s paket yang perlu ditingkatkan\n"
        "agar produk dapat dipasang.\n";
    messages["packages_page_body_remove"] =
        "Terdapat %s paket yang terpasang, tetapi akan dihapus.\n";
    // Ends in a space for the package name, as does the next text. installling_pkgs near the end
    // has almost the same words without the space, being a complete stage label.
    messages["install_remove"] = "Menghapus paket ";
    messages["install_install_package"] = "Memasang paket ";
    messages["install_ok"] = "Perubahan berhasil diterapkan.";
    // Covers a build released while packages were being installed, so the question comes after the
    // work and offers a further round.
    messages["install_again"] =
        "Pemberitahuan: Build produk baru dirilis saat Pemasang Vexon sedang memasang paket.\n"
        "Apakah Anda ingin memasangnya?";

    // Messages of a run
    messages["err_send_mail"] = "Peringatan: Gagal mengirim laporan pemasangan melalui surel.";
    messages["err_read_prodsinfo"] = "Gagal membaca informasi produk dari file ";
    messages["err_set_proxyvar"] = "Peringatan: Gagal mengatur variabel lingkungan http_proxy.";
    messages["installing_pkglist"] = "Memasang paket berikut:";
    messages["err_no_librpm"] = "Kesalahan: Tidak dapat memasang paket RPM tanpa librpm.";
    // %s is the option as the user typed it. The text promises that it will be ignored, which is
    // also what the help says of the options it lists as no longer used.
    messages["warn_deprecated_option"] =
        "PERINGATAN: Opsi baris perintah '%s' tidak digunakan lagi dan akan diabaikan.";
    // The file name follows the final space, as it does in err_read_prodsinfo above.
    messages["err_chk_md5"] = "Gagal menghitung checksum untuk file ";
    messages["new_build_avail"] = "Peringatan: Build produk baru tersedia di server.";
    messages["err_no_pagers"] = "Peringatan: Tidak dapat menemukan utilitas 'less' maupun 'more'.";
    messages["added_comps_by_deps"] =
        "Komponen berikut akan dipasang karena diperlukan oleh komponen yang Anda pilih:";
    // Names two separate reasons for a removal: the component conflicts with one chosen for
    // installation, or it needs one chosen for removal. Dropping either would leave some entries
    // of the list unexplained.
    messages["removed_comps_by_deps"] =
        "Komponen berikut akan dihapus karena berkonflik dengan komponen yang Anda pilih "
        "untuk dipasang atau memerlukan komponen yang Anda pilih untuk dihapus:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Tidak ditemukan solusi yang sesuai\n"
        "untuk dependensi \"%s\".\n";
    // The values are the package, the version asked for and the version installed. For package P
    // at version 5 with version 3 requested, the text says that P cannot be lowered to 3 and that
    // 5 is installed now; swapping the last two would reverse the meaning.
    messages["err_pkg_downgrade"] =
        "Tidak dapat menurunkan versi paket '%s' ke versi %s:\n"
        "  versi %s saat ini terpasang.";
    messages["err_pkg_clash"] = "Paket “%s” dan “%s” tidak dapat dipasang secara bersamaan";
    // This reason and the next begin with "karena" (because) and continue the clash message above,
    // which is why that one has no full stop. One blames a file, the other a dependency with its
    // two sides given in order.
    messages["err_pkg_fileconfl"] = "karena berkonflik dengan file \"%s\"";
    messages["err_pkg_depconfl"] = "karena \"%s\" berkonflik dengan \"%s\".";
    messages["pkg_select_reason"] = "Paket \"%s\" dipilih karena dependensi berikut:";
    // One line for each dependency under the heading above, indented by four columns: first what
    // is required, then the package that requires it.
    messages["pkg_select_depend"] = "    \"%s\" dari \"%s\"";
    messages["deps_report_head"] = "Hal berikut dapat menyebabkan kegagalan pemasangan:";
    // The log path is directly followed by a full stop, which is not part of the path.
    messages["deps_long_report"] =
        "Ada juga masalah lain yang ditemukan. Untuk detailnya,\n"
        "lihat file log: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Peringatan: Sumber CD/DVD terdeteksi dalam daftar sumber APT.\n"
        "Hal ini dapat menyebabkan Pemasang Vexon macet ketika APT mencoba memasang "
        "sesuatu dari CD/DVD.";
    // Ends in a space because the password is typed on the same line.
    messages["retype_password"] = "Ketik ulang kata sandi: ";
    messages["user_canceled"] = "Diinterupsi oleh pengguna";
    // Line breaks before and after set the address off from other output, and %s takes the
    // complete address.
    messages["goto_webinterface_url"] =
        "\n"
        "Antarmuka web sekarang telah dimulai.\n"
        "  Harap kunjungi %s di peramban Anda.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Pemasang Vexon ditutup karena tidak ada aktivitas dalam waktu yang lama.";
    // Asks for consent to send information, so it says what would be sent: problems, including
    // those of installation and upgrade.
    messages["ask_customer_feedback"] =
        "Apakah Anda ingin membantu Vexon membuat produk yang lebih baik dengan "
        "mengirimkan informasi \n"
        "tentang masalah yang terjadi, termasuk masalah pemasangan dan peningkatan?";
    messages["press_enter_to_exit"] = "Tekan ENTER untuk keluar ...";
    // %s is what will be removed. The next text uses the same value in a noun form suited to a
    // title, so it has no question mark.
    messages["confirm_uninstallation"] = "Apakah Anda yakin ingin menghapus %s?";
    messages["confirm_uninstallation_title"] = "Penghapusan %s";
    // The values are the product, the highest version it can be upgraded to, and the address of an
    // article. The address comes last with no full stop after it, so that no punctuation is copied
    // along with it.
    messages["upgrade_from_not_supported_versions"] =
        "Anda hanya dapat meningkatkan %s ke %s atau versi sebelumnya. Jika Anda ingin "
        "meningkatkan ke versi terbaru, lihat artikel berikut: %s";
    // The nine texts about server editions spell out their system instead of taking it as a value,
    // so a change of wording has to be made in each. This edition has a single text, while the
    // four that follow come in two forms depending on whether the product is installed.
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 tidak lagi didukung oleh Vexon. Kami menyarankan agar Anda "
        "menggunakan versi sistem operasi yang lebih baru sesuai dengan kebijakan siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/).";
    // The form for machines that already have the product ends with a pointer to the migration
    // guide. The one for machines without it leaves that out, as there is nothing to migrate. The
    // pairs for the later editions follow the same rule.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 tidak lagi didukung oleh Vexon. Kami menyarankan agar Anda "
        "menggunakan versi sistem operasi yang lebih baru sesuai dengan kebijakan siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/). Harap lihat Panduan "
        "Migrasi (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 tidak lagi didukung oleh Vexon. Kami menyarankan agar Anda "
        "menggunakan versi sistem operasi yang lebih baru sesuai dengan kebijakan siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 tidak lagi didukung oleh Vexon. Kami menyarankan agar Anda "
        "menggunakan versi sistem operasi yang lebih baru sesuai dengan kebijakan siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/). Harap lihat Panduan "
        "Migrasi (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 tidak lagi didukung oleh Vexon. Kami menyarankan agar Anda "
        "menggunakan versi sistem operasi yang lebih baru sesuai dengan kebijakan siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 tidak lagi didukung oleh Vexon. Kami menyarankan agar Anda "
        "menggunakan versi sistem operasi yang lebih baru sesuai dengan kebijakan siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/). Harap lihat Panduan "
        "Migrasi (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 tidak lagi didukung oleh Vexon. Kami menyarankan agar Anda "
        "menggunakan versi sistem operasi yang lebih baru sesuai dengan kebijakan siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 tidak lagi didukung oleh Vexon. Kami menyarankan agar Anda "
        "menggunakan versi sistem operasi yang lebih baru sesuai dengan kebijakan siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/). Harap lihat Panduan "
        "Migrasi (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 tidak lagi didukung oleh Vexon. Kami menyarankan agar Anda "
        "menggunakan versi sistem operasi yang lebih baru sesuai dengan kebijakan siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/).";
    // Same wording as status_not_locked, kept under its own key so that the answer to a stop
    // request can change without touching the status report.
    messages["stop_already_stopped"] = "Pemasang Vexon tidak sedang berjalan.";
    // Confirms only that the stop was requested. The run may continue for a while, as the texts
    // about a held stop explain.
    messages["stop_sent"] = "Penghentian Penginstal Vexon telah diminta.";

    // Further texts
    messages["download_completed"] = "selesai.";
    // Starts in lower case because it completes a line that has already named its subject;
    // download_all_done is a full sentence and can stand alone.
    messages["download_done"] = "telah selesai.";
    messages["download_all_done"] = "Semua file telah diunduh.";
    // The four stage texts have no full stop, as they name the phase a run is in: started,
    // preparing, resolving packages, downloading.
    messages["progress_stage_init"] = "Pemasang Vexon telah dimulai";
    messages["progress_stage_prep"] = "Menyiapkan sistem";
    messages["progress_stage_resolv"] = "Menyelesaikan paket";
    messages["progress_stage_download"] = "Mengunduh paket";
    messages["process_apt_get_update"] = "Menyinkronkan file indeks paket APT Debian...";
    messages["question_continue"] = "Apakah Anda ingin melanjutkan?";
    messages["examine_presetup"] = "Memeriksa sistem sebelum pemasangan";
    messages["examine_postsetup"] = "Memeriksa sistem setelah pemasangan";
    messages["examine_perform"] = "Meluncurkan pemeriksa komponen dan produk...";
    // Tells the user that the absence of updates is a good result, whereas the next text reports
    // that no version matched at all.
    messages["releases_reporter_no_updates"] =
        "Tidak ada pembaruan. Anda memiliki versi terbaru dari komponen yang terpasang.";
    messages["releases_reporter_list_empty"] = "Tidak ada versi produk yang sesuai.";
    messages["wizard_prompt_action"] = "Pilih tindakan";
    messages["wizard_prompt_action_or_number"] = "Pilih tindakan atau angka";
    messages["wizard_prompt_number"] = "Pilih angka";
    // The three kinds of source are lower-case noun phrases without a full stop, so that they can
    // be set behind a label such as " Pasang produk dari: ".
    messages["source_from_vexon"] = "server pembaruan resmi Vexon";
    messages["source_from_network"] = "situs jaringan lain";
    messages["source_from_local"] = "media lokal";
    messages["settings_page_hdr"] = "Pengaturan Lanjutan";
    messages["releases_page_hdr"] = "Pilih produk yang akan dipasang beserta versinya";
    messages["insttypes_page_hdr"] = "Pilih tipe pemasangan";
    messages["components_page_hdr"] = "Daftar komponen utama";
    // Left without a full stop because one of the components_install_also, components_remove_also
    // or components_unmark_also phrases completes it. The next text is the same opening for a
    // group, with the plural shown by doubling the noun.
    messages["components_toggle_also"] = "Untuk mengubah status komponen ini, Anda juga perlu";
    messages["components_group_toggle_also"] =
        "Untuk mengubah status komponen-komponen ini, Anda juga perlu";
    messages["components_install_remove_them"] = "Apakah Anda ingin melakukan ini?";
    messages["components_group_deny_conflict_suggestion"] =
        "Sebagai gantinya, coba ubah status komponen satu per satu.";
    messages["options_page_hdr"] = "Penentuan Parameter Komponen";
    messages["packages_page_hdr"] = "Menyiapkan Sistem Anda untuk Pemasangan Produk";
    messages["packages_no_reqpackages"] = "Tidak ada paket yang perlu dipasang.";
    messages["install_start"] = "Menerapkan perubahan ke sistem";
    messages["checking_comps_status"] = "Mendeteksi komponen produk yang terpasang.";
    messages["checking_deps"] = "Memeriksa apakah dependensi paket sudah terselesaikan.";
    messages["installling_pkgs"] = "Memasang paket";
    messages["searching_need_pkgs"] = "Mencari paket yang diperlukan.";
    messages["cancel_uninstallation"] = "Batalkan penghapusan";
    messages["download_ext_catalog_feed"] = "Mengunduh umpan Katalog Ekstensi...";
    messages["comps_no_options"] = "Tidak ada komponen yang memiliki pengaturan pemasangan.";
    // %s identifies the process that holds the lock. The user gets two choices, to wait and watch
    // or to stop it, and the quoted commands must stay exactly as typed.
    messages["status_locked_holder"] =
        "Kunci dipegang oleh proses %s. Tunggu hingga selesai ('deckwright --query-status' menunjukkan apa yang sedang dikerjakannya), atau jalankan 'deckwright stop' untuk menghentikannya.";
    // A separate text for a web wizard that holds the lock while installing nothing. Waiting would
    // not help in that case, so the advice is to finish or leave the wizard in the browser, or to
    // stop it.
    messages["status_locked_holder_web"] =
        "Kunci dipegang oleh wizard web (proses %s), yang sedang tidak memasang apa pun. Selesaikan atau tinggalkan di peramban, atau jalankan 'deckwright stop' untuk mengakhirinya.";
    // Indented by two columns like the address line in goto_webinterface_url. The user can compare
    // the fingerprint with the one the browser shows for the certificate.
    messages["webinterface_certificate_fingerprint"] =
        "  Sidik jari SHA-256 sertifikat antarmuka web: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Vexon tidak dapat dipasang pada Windows untuk komputer pribadi. Unduh dan jalankan "
        "Pemasang Vexon pada server fisik atau virtual dengan sistem operasi Windows Server yang "
        "didukung. Daftar sistem operasi Windows Server yang didukung dapat dilihat di Kebijakan "
        "Siklus Hidup Vexon (https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Tambah/Hapus komponen";
    messages["releases_install_latest_update"] = "Pasang pembaruan terbaru yang tersedia";
    messages["usage_opt_list_sources"] = "Tampilkan konfigurasi pengelola paket sistem";
    // The first value is the feed that still has the old format and the second the new one that
    // will be used in its place, so the order matters.
    messages["old_format_api_ext_catalog_feed"] =
        "Umpan Katalog Ekstensi %s memakai format lama, format baru %s akan digunakan sebagai "
        "gantinya";
    // %s says where the panel runs. The subject texts contain no line break, since a mail subject
    // is a single header field.
    messages["email_notification_subject_ok"] = "Panel di %s berhasil diperbarui";
    messages["email_notification_subject_err"] =
        "Terjadi beberapa kesalahan saat memperbarui panel di %s";
    messages["email_notification_body_ok"] =
        "Panel di %s berhasil diperbarui. Berkas log terlampir.";
    // Repeats the failure subject in full and adds that the log is attached, so it fits only a
    // mail that carries the log. The success body is built in the same way.
    messages["email_notification_body_err"] =
        "Terjadi beberapa kesalahan saat memperbarui panel di %s. Berkas log terlampir.";
    messages["downloading_pkgs"] = "Mengunduh file paket";
    // The four status labels end in a space because text follows. The "finished" label closes with
    // a full stop, so it is also complete without an addition, while the other three end in a
    // colon and need a value behind them.
    messages["status_label_failed"] = "Deckwright gagal: ";
    messages["status_label_finished"] = "Deckwright selesai. ";
    messages["status_label_overall"] = "Kemajuan keseluruhan: ";
    messages["status_label_step"] = "Langkah saat ini: ";
}
