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
    messages["usage_download"] =
        " Pilihan muat turun:\n"
        "\n"
        "    --source <URL atau laluan mutlak>\n"
        "                         Sumber pemasangan: URL cermin pakej produk, atau laluan\n"
        "                         mutlak ke direktori tempatan yang menyimpan salinannya\n"
        "                         (direktori dengan fail products.inf3 peringkat teratas).\n"
        "                         Contoh:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <direktori>\n"
        "                         Direktori tempat fail yang dimuat turun disimpan. Secara\n"
        "                         lalai, direktori quindarel di direktori home anda.\n"
        "\n"
        "    --download-retry-count <jumlah>\n"
        "                         Berapa kali muat turun yang gagal dicuba lagi (secara\n"
        "                         lalai 3 kali).\n"
        "\n";
    messages["usage_proxy"] =
        " Pilihan pelayan proksi:\n"
        "\n"
        "    --proxy-host <host>  Nama domain atau alamat IP pelayan proksi yang digunakan\n"
        "                         untuk memuat turun fail.\n"
        "\n"
        "    --proxy-port <port>  Nombor port pelayan proksi (secara lalai 3128).\n"
        "\n"
        "    --proxy-user <pengguna>\n"
        "                         Nama pengguna untuk pengesahan pada pelayan proksi.\n"
        "\n"
        "    --proxy-password <kata laluan>\n"
        "                         Kata laluan untuk pengesahan pada pelayan proksi.\n"
        "\n";
    messages["usage_selectors"] =
        " Pilihan untuk memilih produk dan versinya:\n"
        "\n"
        "    --select-product-id <id produk>\n"
        "                         Memilih produk yang menjadi sasaran pilihan\n"
        "                         selepas itu. Pilihan ini bergantung pada susunan: pilihan ini mesti\n"
        "                         ditulis sebelum --select-release-id,\n"
        "                         --select-release-latest, dan --select-release-current.\n"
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
        "    --tier <peringkat>     Hanya memaparkan keluaran daripada peringkat yang diberikan.\n"
        "                         Pisahkan beberapa peringkat dengan koma, contohnya:\n"
        "                         stable,testing. Secara lalai, hanya versi terkini\n"
        "                         daripada peringkat stable,release,current dan versi yang\n"
        "                         dipasang yang dipaparkan.\n"
        "\n"
        "    --all-versions       Memaparkan semua versi produk, apa-apa peringkatnya.\n"
        "\n";
    messages["usage_install"] =
        " Pilihan pemasangan produk dan komponen:\n"
        "\n"
        "    --installation-type <nama jenis>\n"
        "                         Memasang keluaran yang dipilih dengan jenis pemasangan\n"
        "                         yang diberikan (kumpulan komponen yang telah\n"
        "                         ditentukan). Gunakan --show-installation-types untuk\n"
        "                         memaparkan senarai jenis.\n"
        "\n"
        "    --install-component <id komponen>\n"
        "                         Memasang komponen yang diberikan. Ulangi pilihan ini\n"
        "                         untuk memasang beberapa komponen.\n"
        "\n"
        "    --set-option <nama_pengaturan>=<nilai_pengaturan>\n"
        "                         Mengubah tetapan komponen daripada produk yang dipilih\n"
        "                         ke nilai yang diberikan.\n"
        "\n";
    messages["usage_remove"] =
        " Pilihan pengalihan keluar produk dan komponen:\n"
        "\n"
        "    --remove-component <id komponen>\n"
        "                         Mengalih keluar komponen yang diberikan. Ulangi pilihan ini\n"
        "                         untuk mengalih keluar beberapa komponen.\n"
        "\n"
        "    --remove-everything  Mengalih keluar produk yang dipilih bersama semua\n"
        "                         komponennya.\n"
        "\n";
    messages["usage_upgrade"] =
        " Pilihan untuk mengemas kini dan menaik taraf produk:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Mengemas kini komponen yang dipasang daripada produk yang\n"
        "                         dipilih, atau menaik tarafnya ke keluaran yang dipilih.\n"
        "\n";
    messages["usage_no_warn"] =
        " Pilihan untuk menyekat amaran:\n"
        "\n"
        "    --skip-components-check\n"
        "                         Tidak menjalankan semakan komponen dan produk\n"
        "                         sebelum pemasangan.\n"
        "\n";
    messages["usage_list"] =
        " Pilihan untuk memaparkan senarai entiti yang tersedia di sumber pemasangan:\n"
        "\n"
        "    --show-releases      Memaparkan keluaran terkini daripada produk yang tersedia\n"
        "                         untuk dipasang.\n"
        "\n"
        "    --show-all-releases  Memaparkan semua produk bersama keluarannya di sumber\n"
        "                         pemasangan.\n"
        "\n"
        "    --show-os-list       Memaparkan sistem pengendalian yang disokong oleh keluaran\n"
        "                         yang dipilih.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Memaparkan jenis pemasangan daripada keluaran yang dipilih.\n"
        "\n"
        "    --show-components    Memaparkan komponen daripada keluaran yang dipilih bersama\n"
        "                         statusnya.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Memaparkan komponen dipasang yang dapat dikemas kini\n"
        "                         atau dinaik taraf.\n"
        "\n"
        "    --show-options       Juga memaparkan tetapan setiap komponen. Gunakan\n"
        "                         hanya bersama --show-components atau\n"
        "                         --show-upgradable-components.\n"
        "\n"
        "    --show-packages      Tidak memasang apa-apa: memaparkan pakej yang akan\n"
        "                         dipasang, dinaik taraf, atau dialih keluar, masing-masing\n"
        "                         ditandakan dengan [I], [U], dan [R].\n"
        "\n";
    messages["usage_automation"] =
        " Pilihan untuk interaksi dengan perisian lain dan pengautomasian kemas kini:\n"
        "\n"
        "    --enable-xml-output  Mencetak hasil dan ralat sebagai XML. Dalam mod\n"
        "                         ini kod keluar sentiasa sifar: ralat dilaporkan dalam\n"
        "                         output XML.\n"
        "\n"
        "    --query-status       Memberitahu sama ada Pemasang Vexon sedang berjalan,\n"
        "                         melalui kod keluarnya (0: diam, 1: berjalan dan\n"
        "                         sibuk) atau, dengan --enable-xml-output, dalam XML.\n"
        "\n"
        "    --check-updates      Menyemak sama ada tersedia kemas kini untuk produk yang\n"
        "                         dipasang.\n"
        "\n"
        "    --no-daemon          Dengan --enable-xml-output, menjalankan pemasangan di\n"
        "                         latar depan, bukan di latar belakang.\n"
        "\n";
    messages["usage_web"] =
        " Pilihan antara muka web:\n"
        "\n"
        "    --web-interface      Memulakan bestari pemasangan berasaskan web.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         Fail mengandungi sijil SSL dan kunci persendiriannya yang\n"
        "                         melindungi sambungan ke bestari berasaskan web.\n"
        "\n"
        "    --without-ssl        Menyediakan bestari berasaskan web melalui HTTP biasa,\n"
        "                         tanpa penyulitan. Kata laluan yang dihantar ke bestari\n"
        "                         boleh dipintas.\n"
        "\n";
    messages["usage_override"] =
        " Pilihan untuk mengatasi persekitaran sistem pengendalian yang dikesan:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Menggunakan nama sistem pengendalian yang diberikan, bukan\n"
        "                         yang dikesan.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Menggunakan vendor sistem pengendalian yang diberikan,\n"
        "                         bukan yang dikesan.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Menggunakan versi sistem pengendalian yang diberikan, bukan\n"
        "                         yang dikesan.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Menggunakan seni bina yang diberikan, bukan yang\n"
        "                         dikesan.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Menggunakan persekitaran yang diberikan, bukan yang\n"
        "                         dikesan: 'dedicated' atau 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " Pilihan antara muka pengguna konsol interaktif:\n"
        "\n"
        "    --no-clear           Tidak membersihkan skrin di antara halaman bestari\n"
        "                         konsol.\n"
        "\n";
    messages["usage_feedback"] =
        " Pilihan kawalan suapan balik:\n"
        "\n"
        "    --enable-feedback    Membenarkan Pemasang Vexon menghantar laporan tentang\n"
        "                         masalah pemasangan dan kemas kini. Pilihan ini berlaku\n"
        "                         untuk semua operasi seterusnya.\n"
        "\n"
        "    --disable-feedback   Menghalang Pemasang Vexon menghantar laporan tentang\n"
        "                         masalah. Pilihan ini berlaku untuk semua operasi\n"
        "                         seterusnya.\n"
        "\n";
    messages["usage_logging"] =
        " Pilihan kawalan log:\n"
        "\n"
        "    --notify-email <e-mel>\n"
        "                         Menghantar log ke alamat e-mel yang diberikan apabila\n"
        "                         Pemasang Vexon selesai.\n"
        "\n"
        "    --truncate-log       Mengosongkan fail log setiap kali Pemasang Vexon\n"
        "                         dimulakan.\n"
        "\n"
        "    --separate-log       Menulis fail log baharu setiap kali Pemasang Vexon\n"
        "                         dimulakan.\n"
        "\n"
        "    --debug              Menulis maklumat debug terperinci ke log.\n"
        "\n";
    messages["usage_help"] =
        " Pilihan untuk mendapatkan maklumat tentang Pemasang Vexon:\n"
        "\n"
        "    --version            Memaparkan versi Pemasang Vexon.\n"
        "\n"
        "    --usage, --help      Memaparkan perintah antara muka berasaskan perintah.\n"
        "\n"
        "    --help-options       Memaparkan halaman bantuan ini.\n"
        "\n";
    messages["usage_obsolete"] =
        " Pilihan lapuk:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Diterima demi keserasian; tidak memberi kesan.\n"
        "\n"
        "    --install-everything\n"
        "                         Memasang semua komponen daripada keluaran yang dipilih.\n"
        "                         Gunakan --installation-type sebaliknya.\n"
        "\n";
    messages["usage_deprecated"] =
        " Pilihan yang tidak digunakan lagi dan diabaikan:\n"
        "\n"
        "    --source-type        Dahulu menetapkan jenis sumber pemasangan. Diterima dan\n"
        "                         diabaikan: jenis ditentukan daripada --source.\n"
        "\n"
        "    --no-space-check     Dahulu melangkau semakan ruang cakera kosong.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --add-source         Dahulu menambah sumber pakej tambahan. Diterima dan\n"
        "                         diabaikan.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Dahulu memaparkan senarai jenis sumber pakej tambahan.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Dahulu memaparkan senarai sumber pakej tambahan.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Dahulu membenarkan pemasangan pakej kernel. Diterima\n"
        "                         dan diabaikan.\n"
        "\n"
        "    --install-system-only\n"
        "                         Dahulu hanya memasang pakej sistem pengendalian. Diterima\n"
        "                         dan diabaikan.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Dahulu menghalang naik taraf ke keluaran mayor baharu.\n"
        "                         Diterima dan diabaikan.\n"
        "\n"
        "    --reinstall-patch    Dahulu memasang semula patch terkini. Diterima dan\n"
        "                         diabaikan.\n"
        "\n"
        "    --repatch            Dahulu memasang semula patch terkini. Diterima dan\n"
        "                         diabaikan.\n"
        "\n"
        "    --mirror-os          Dahulu membuat cermin keluaran untuk suatu sistem\n"
        "                         operasi. Diterima dan diabaikan.\n"
        "\n";
    messages["usage_end"] =
        "Lihat 'installer help' untuk maklumat tentang antara muka berasaskan perintah.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Penggunaan: installer COMMAND [OPTIONS]\n"
        "\n"
        "Pasang, kemas kini, atau naik taraf Vexon.\n"
        "Jika tiada perintah yang ditentukan, Pemasang Vexon akan dimulakan dalam\n"
        "mod interaktif.\n"
        "\n"
        "Perintah:\n"
        "    list      Paparkan produk, keluaran, komponen, atau praset yang tersedia\n"
        "    list-all  Paparkan semua produk dan keluaran\n"
        "    install   Pasang produk\n"
        "    update    Kemas kini produk yang dipasang\n"
        "    add       Tambah komponen ke produk yang dipasang\n"
        "    remove    Alih keluar komponen daripada produk yang dipasang\n"
        "    upgrade   Naik taraf produk yang dipasang\n"
        "    stop      Hentikan Pemasang Vexon yang sedang berjalan\n"
        "    version   Paparkan maklumat versi Pemasang Vexon\n"
        "    help      Paparkan bantuan perintah tertentu atau senarai semua perintah\n"
        "\n"
        "Lihat 'installer help COMMAND' untuk maklumat tentang perintah tertentu.\n"
        "Lihat 'installer --help-options' untuk antara muka berasaskan pilihan yang diperluas.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Penggunaan: installer ";
    messages["usage_cmd_version"] = "Paparkan maklumat versi Pemasang Vexon.";
    messages["usage_cmd_help"] =
        "Paparkan bantuan untuk perintah tertentu atau senarai semua perintah.";
    messages["usage_cmd_list_all"] =
        "Paparkan senarai semua produk dan keluaran yang tersedia daripada sumber pemasangan.";
    messages["usage_cmd_list"] =
        "Paparkan senarai entiti yang tersedia untuk OS yang semasa ini dipasang: produk, "
        "keluaran, komponen, atau praset.";
    messages["usage_cmd_list_tail"] =
        "Contoh:\n"
        "  Paparkan senarai produk yang tersedia:\n"
        "    list\n"
        "  Paparkan senarai keluaran Vexon terkini yang tersedia dengan peringkat lalai:\n"
        "    list %1%\n"
        "  Paparkan senarai semua keluaran Vexon yang tersedia:\n"
        "    list %1% all\n"
        "  Paparkan keluaran pratonton Vexon terkini yang tersedia (peringkat 'testing'):\n"
        "    list %1% testing\n"
        "  Paparkan komponen di Vexon %2% (dipilih menurut ID produk dan versi):\n"
        "    list %1% %2% --components\n"
        "  Paparkan praset pemasangan di Vexon %2% (dipilih menurut ID keluaran):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Pasang produk menggunakan kumpulan komponen tertentu.";
    messages["usage_cmd_install_tail"] =
        "Contoh:\n"
        "  Pasang kumpulan komponen yang disyorkan daripada keluaran Vexon terkini yang\n"
        "  tersedia secara umum:\n"
        "    install\n"
        "  Pasang keluaran pratonton Vexon terkini yang tersedia:\n"
        "    install testing\n"
        "  Pasang Vexon %2% (dipilih menurut versi):\n"
        "    install %1% %2%\n"
        "  Pasang kumpulan lengkap komponen Vexon tanpa sokongan Java dan webmail Horde\n"
        "  (keluaran dipilih menurut ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Naik taraf produk yang dipasang.";
    messages["usage_cmd_upgrade_tail"] =
        "Contoh:\n"
        "  Naik taraf ke Vexon %2% (dipilih menurut ID produk dan versi):\n"
        "    upgrade %1% %2%\n"
        "  Naik taraf ke Vexon %2% (dipilih menurut ID keluaran):\n"
        "    upgrade %3%\n"
        "  Naik taraf ke keluaran Vexon stabil terkini yang tersedia:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Kemas kini produk yang dipasang.";
    messages["usage_cmd_update_tail"] =
        "Contoh:\n"
        "  Pasang kemas kini terkini yang tersedia untuk semua produk yang dipasang:\n"
        "    update\n"
        "  Kemas kini pemasangan Vexon:\n"
        "    update %1%\n"
        "  Pasang hanya kemas kini Vexon, jangan kemas kini perkhidmatan lain yang dikelola oleh\n"
        "  Vexon jika membolehkan (hanya berlaku untuk produk '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Tambah komponen ke produk yang dipasang.";
    messages["usage_cmd_remove"] = "Alih keluar komponen daripada produk yang dipasang.";
    messages["usage_cmd_add_remove_tail"] =
        "PRODUCT mesti ditentukan kecuali hanya ada satu produk yang dipasang.\n";
    messages["usage_cmd_stop"] = "Hentikan Pemasang Vexon yang sedang berjalan.";
    messages["usage_selector"] =
        "Setiap SELECTOR adalah salah satu daripada berikut ini:\n"
        "  ID produk,        cth. '%1%'\n"
        "  peringkat keluaran,    cth. 'stable', atau 'all' untuk tanpa filter peringkat\n"
        "  versi keluaran,      cth. '%2%'\n"
        "  ID keluaran,         cth. '%3%'\n"
        "\n"
        "Gunakan perintah 'list' untuk menyemak pemilih mana yang sah.\n";
    messages["usage_components"] =
        "Pilihan yang menerima COMPONENTS dapat diberi banyak nilai.\n"
        "Semua contoh penggunaan berikut sah:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    messages["usage_product"] =
        "PRODUCT adalah pemilih ID produk, cth. '%1%'.\n"
        "Gunakan perintah 'list' untuk menyemak ID produk mana yang sah.\n";
    messages["usage_verbose"] =
        "Untuk melihat senarai lengkap pilihan yang tersedia, tambah '--verbose' atau '-v' "
        "ke baris perintah.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Pilihan perintah";
    messages["usage_hdr_general_opts"] = "Pilihan umum";
    messages["usage_hdr_download_opts"] = "Pilihan muat turun";
    messages["usage_hdr_proxy_opts"] = "Pilihan proksi";
    messages["usage_hdr_skip_opts"] = "Pilihan untuk menyahdayakan aspek perilaku";
    messages["usage_hdr_env_opts"] =
        "Pilihan untuk mengatasi persekitaran sistem pengendalian yang dikesan";
    messages["usage_opt_source"] =
        "Sumber pemasangan: URL cermin atau laluan mutlak ke direktori yang mengandungi fail "
        "products.inf3 peringkat teratas";
    messages["usage_opt_target"] = "Direktori untuk menyimpan fail muat turun sementara";
    messages["usage_opt_tries"] = "Jumlah maksimum percubaan semula untuk operasi muat turun";
    messages["usage_opt_ext"] = "URL endpoint katalog sambungan Vexon";
    messages["usage_opt_proxy_host"] = "Nama domain atau alamat IP pelayan proksi HTTP(S)";
    messages["usage_opt_proxy_port"] = "Nombor port pelayan proksi";
    messages["usage_opt_proxy_user"] = "Nama pengguna pelayan proksi";
    messages["usage_opt_proxy_pass"] = "Kata laluan pengguna pelayan proksi";
    messages["usage_opt_skip_examine"] =
        "Jangan jalankan skrip pengesahan persekitaran dan status produk";
    messages["usage_opt_skip_gpg"] = "Jangan pengesahan tanda tangan GPG pakej";
    messages["usage_opt_skip_cleanup"] = "Jangan bersihkan repositori pakej semasa keluar";
    messages["usage_opt_no_self_upgrade"] =
        "Jangan izinkan Pemasang Vexon menaik taraf atau menurunkan taraf versinya sendiri";
    messages["usage_opt_help"] = "Paparkan mesej bantuan ini";
    messages["usage_opt_xml"] =
        "Format output sebagai XML. Dalam mod ini kod keluar sentiasa sifar dan semua "
        "ralat dilaporkan sebagai bagian daripada XML";
    messages["usage_opt_debug"] = "Maksimalkan peringkat butiran fail log";
    messages["usage_opt_truncate_log"] = "Kosongkan fail log setiap kali Pemasang Vexon dimulakan";
    messages["usage_opt_separate_log"] = "Gunakan fail log baharu setiap kali Pemasang Vexon dimulakan";
    messages["usage_opt_email"] =
        "Alamat e-mel tujuan laporan yang dihantar selepas Pemasang Vexon selesai";
    messages["usage_opt_verbose"] = "Buat mesej bantuan lebih terperinci";
    messages["usage_opt_completion"] =
        "Keluarkan senarai pilihan yang dapat dibaca mesin, bukan mesej bantuan untuk perintah";
    messages["usage_opt_override_os_name"] = "Atasi nama sistem pengendalian yang dikesan";
    messages["usage_opt_override_os_vendor"] = "Atasi vendor sistem pengendalian yang dikesan";
    messages["usage_opt_override_os_version"] = "Atasi versi sistem pengendalian yang dikesan";
    messages["usage_opt_override_os_arch"] =
        "Atasi seni bina sistem pengendalian yang dikesan";
    messages["usage_opt_override_env"] =
        "Atasi persekitaran yang dikesan (nilai yang mungkin: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Paparkan nama praset pemasangan yang tersedia";
    messages["usage_opt_list_components"] =
        "Paparkan komponen yang tersedia dan status pemasangannya";
    messages["usage_opt_list_options"] =
        "Paparkan tetapan pemasangan yang tersedia untuk setiap komponen";
    messages["usage_opt_dry_run"] =
        "Jangan benar-benar menjalankan operasi. Sebaliknya, paparkan pakej yang "
        "akan dipasang, dikemas kini, atau dialih keluar, masing-masing ditandakan dengan [I], [U], "
        "dan [R]";
    messages["usage_opt_install_preset"] =
        "Pasang kumpulan komponen yang telah ditentukan. Gunakan perintah 'list' dengan "
        "pilihan '--presets' untuk menyemak praset yang tersedia";
    messages["usage_opt_install_with"] = "Tambah komponen ke praset yang dipilih";
    messages["usage_opt_install_without"] = "Kurangi komponen daripada praset yang dipilih";
    messages["usage_opt_install_components"] = "Pasang komponen yang ditentukan";
    messages["usage_opt_install_options"] =
        "Ubah tetapan untuk komponen produk. Gunakan perintah 'list' dengan pilihan "
        "'--options' untuk menyemak tetapan yang tersedia";
    messages["usage_opt_update_panel_only"] =
        "Kemas kini hanya pakej Vexon, jangan kemas kini perkhidmatan pihak ketiga jika membolehkan";
    messages["usage_opt_addremove_components"] = "Tambah atau alih keluar komponen yang ditentukan";
    messages["usage_opt_stop_terminate"] =
        "Hentikan Pemasang Vexon yang sedang berjalan secepat mungkin, walaupun "
        "pemasangan, kemas kini, atau naik taraf sedang berlangsung (AMARAN: perkara ini "
        "dapat membuat sistem berada dalam keadaan tidak konsisten)";

    // Downloads and progress
    messages["download_file"] = "Memuat turun fail ";
    messages["download_total_progress"] = "(%s daripada %s) ";
    messages["download_retry_progress"] = " (percubaan semula %s daripada %s)";
    messages["download_retry"] = "%s. Akan dicuba lagi dalam %s saat...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Validasi komponen dan produk mengesan sekurang-kurangnya satu masalah penting:";
    messages["examine_post_results"] = "Hasil semakan komponen dan produk:";
    messages["examine_skip_yesno"] =
        "Meneruskan pemasangan atau naik taraf tanpa menyelesaikan masalah yang \n"
        "ditemui dapat merosakkan data anda.\n";
    messages["check_system_packages"] = "Menyemak pakej yang dipasang... ";
    messages["read_system_packages"] = "Mengambil maklumat tentang pakej yang dipasang... ";

    // Status and error report
    messages["status_not_locked"] = "Pemasang Vexon tidak sedang berjalan.";
    messages["status_locked_by_another"] = "Operasi kemas kini dikunci oleh proses kemas kini lain.";
    messages["status_daemon_launched"] = "Daemon Pemasang Vexon telah diluncurkan.";
    messages["status_busy"] = "Instans lain Pemasang Vexon sudah berjalan.";
    messages["error_sys_stable"] = "Tidak semua pakej telah dipasang.";
    messages["error_sys_unsure"] =
        "Amaran! Tidak semua pakej telah dipasang.\n"
        "Sila semak sama ada perkhidmatan sistem anda dapat beroperasi.";
    messages["error_sys_broken"] =
        "Perhatian! Perisian anda mungkin tidak dapat beroperasi.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Sila cuba pasang pakej lagi nanti.";
    messages["error_supp_none"] = "Sila selesaikan masalah ini dan cuba pasang pakej lagi.";
    messages["error_supp_maybe"] =
        "Sila selesaikan masalah ini dan cuba pasang pakej lagi.\n"
        "Lawati https://support.example.com/vexon/ untuk mencari solusi.";
    messages["error_supp_need"] =
        "Lawati https://support.example.com/vexon/ untuk mencari solusi.";

    // Console wizard
    messages["wizard_current_settings"] = "Tetapan semasa ini:";
    messages["yesno_retry"] = "Taip Y untuk ya atau N untuk tidak";
    messages["message_press_enter"] = "(tekan Enter untuk meneruskan)";
    messages["components_allready_installed"] =
        "Versi terkini produk dan semua komponen yang dipilih sudah dipasang. Pemasangan "
        "tidak akan diteruskan.";
    messages["wizard_legend_header"] = "Tindakan yang tersedia:";
    messages["wizard_legend_f_forward"] = "(F) Maju";
    messages["wizard_legend_b_back"] = "(B) Kembali";
    messages["wizard_legend_q_quit"] = "(Q) Batalkan pemasangan";
    messages["wizard_legend_s_advanced_settings"] = "(S) Paparkan tetapan lanjutan";
    messages["wizard_legend_a_select_all"] = "(A) Pilih semua";
    messages["wizard_legend_d_deselect_all"] = "(D) Batalkan semua pilihan";
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Maju dan tentukan parameter untuk semua komponen";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Maju dan langkau penentuan parameter";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Maju dan tentukan hanya parameter yang belum ditentukan";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Tentukan semula parameter untuk semua komponen";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Tentukan semula nilai yang baru sahaja saya masukkan";
    messages["wizard_legend_s_show_packages"] = "(S) Paparkan senarai pakej";
    messages["wizard_prompt_action_retry"] = "Taip salah satu aksara daripada keterangan di atas";
    messages["wizard_prompt_action_or_number_retry"] =
        "Taip nombor atau aksara tindakan daripada keterangan di atas";
    messages["wizard_prompt_number_retry"] = "Taip nombor daripada senarai di atas untuk memilih item";
    messages["hello_page_hdr"] =
        "Bestari Pemasangan dan Naik taraf Vexon akan memandu anda melalui\n"
        "proses pemasangan atau naik taraf.";
    messages["hello_page_body"] =
        "------ PENTING ------\n"
        "\n"
        "* Pemasangan baharu produk hanya boleh dilakukan pada pelayan yang bersih.\n"
        "\n"
        "* Sebelum menaik taraf Vexon, pastikan anda telah mencadangkan data anda.\n"
        "\n"
        "* Dengan menggunakan Bestari ini, anda bersetuju dengan syarat dan terma yang\n"
        "  dijelaskan di https://www.example.com/vexon/terms/ serta syarat dan\n"
        "  terma Perjanjian Lesen Pengguna Akhir Trelmax.\n";
    messages["source_product_source"] = " Pasang produk daripada: ";
    messages["source_target_dir"] = " Simpan fail yang dimuat turun di: ";
    messages["proxy_no_proxy"] = " Jangan gunakan proksi.";
    messages["proxy_proxy_host"] = " Gunakan proksi di (host:port) ";
    messages["proxy_no_auth"] = " Jangan gunakan pengesahan proksi";
    messages["proxy_auth"] = " Autentikasi di proksi sebagai pengguna ";
    messages["settings_download_retries"] = " Jumlah maksimum percubaan semula semasa pengunduhan: ";
    messages["settings_page_body"] =
        "Tetapan ini (lokasi pakej distribusi produk, penyimpanan fail yang dimuat turun,\n"
        "tetapan proksi, tetapan muat turun) dapat ditentukan melalui argumen baris\n"
        "perintah atau fail konfigurasi.\n"
        "\n"
        " Baris perintah             | Fail konfigurasi           | Ringkasan\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL atau laluan>  | SOURCE = <URL atau laluan>  | sumber pemasangan\n"
        " --target <direktori>       | TARGET = <direktori>       | direktori muat turun\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | domain atau IP proksi\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | nombor port proksi\n"
        " --proxy-user <pengguna>    | PROXY_USER = <pengguna>    | pengguna proksi\n"
        " --proxy-password <laluan>   | PROXY_PASSWORD = <laluan>   | kata laluan proksi\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. percubaan muat turun\n"
        "\n"
        "Untuk mengubah tetapan ini, anda mesti keluar daripada pemasang dan memulakannya\n"
        "lagi dengan tetapan baharu. Untuk butiran tentang pilihan baris perintah,\n"
        "jalankan pemasang dengan pilihan '--help-options'.\n";
    messages["settings_page_cfg"] = "Lokasi fail konfigurasi pemasang: ";
    messages["question_show_settings"] =
        "Perkara ini mungkin disebabkan oleh masalah pada sumber pemasangan, sambungan anda, "
        "atau tetapan pemasang.\n"
        "Pemasang akan keluar kerana ralat yang tidak dapat dipulihkan.\n"
        "Adakah anda ingin melihat tetapan pemasang semasa ini dan cara mengubahnya?";
    messages["releases_page_body"] = "Versi produk berikut tersedia:";
    messages["releases_no_avail"] =
        "Pemasangan tidak akan diteruskan kerana sistem pengendalian anda\n"
        "\"%s\" tidak disokong.\n"
        "\n"
        "Lihat catatan keluaran Vexon untuk senarai lengkap\n"
        "sistem pengendalian yang disokong.\n";
    messages["releases_no_selected"] = "Tiada versi produk yang dipilih.";
    messages["releases_upgrade_request1"] = "Anda memiliki versi produk ";
    messages["releases_upgrade_request2"] =
        " yang dipasang.\n"
        "Adakah anda ingin menaik tarafnya?";
    messages["insttypes_page_hdr1"] = "Pilih jenis pemasangan untuk %s";
    messages["insttypes_page_body"] = "Jenis pemasangan untuk produk:";
    messages["components_page_hdr1"] = "Senarai komponen utama untuk ";
    messages["components_page_body1"] = "Paparkan komponen untuk produk:";
    messages["components_page_body2"] = "Sila pilih komponen %s yang ingin anda pasang:";
    messages["components_page_body3"] = "Pilih komponen yang ingin anda pasang:";
    messages["components_page_num_selected"] = "%s daripada %s komponen dipilih";
    messages["components_page_bottom_toggle_components"] =
        "Masukkan nombor untuk mengubah status komponen yang bersangkutan.";
    messages["components_page_bottom_toggle_groups"] =
        "Masukkan nombor untuk mengubah status komponen yang bersangkutan atau melihat kumpulan "
        "(ditandakan dengan <+>).";
    messages["components_install_also"] = "pasang atau naik taraf komponen berikut: ";
    messages["components_remove_also"] = "alih keluar komponen berikut: ";
    messages["components_unmark_also"] = "batalkan pilihan komponen berikut: ";
    messages["components_atleast_one"] =
        "Untuk meneruskan, anda mesti memilih sekurang-kurangnya satu komponen.";
    messages["components_deny_implicit_remove"] =
        "Untuk mengalih keluar komponen atau kumpulan komponen ini, anda mesti terlebih dahulu "
        "mengalih keluar komponen yang tidak dapat dialih keluar secara implisit: ";
    messages["components_group_deny_conflict"] =
        "Status komponen-komponen ini tidak dapat diubah kerana akan merosakkan kebergantungan "
        "komponen berikut: ";
    messages["need_also_message"] =
        "Komponen yang anda pilih memerlukan pemasangan pakej daripada komponen berikut: \n";
    messages["need_also_remove_message"] =
        "Komponen yang anda pilih memerlukan pengalihan keluar pakej daripada komponen berikut: \n";
    messages["options_page_body1"] =
        " komponen yang dipilih untuk dipasang mengharuskan anda menentukan tetapan "
        "tertentu.\n";
    messages["options_page_body2"] = "Parameter untuk %s komponen perlu ditentukan.\n";
    messages["options_page_body3"] =
        "Sekarang anda perlu menentukan setiap parameter yang akan ditanyakan.\n";
    messages["options_page_body4"] = "Parameter untuk semua komponen telah ditentukan.\n";
    messages["options_page_body5"] =
        "\n"
        "Komponen '%s': semua parameter yang diperlukan telah ditentukan.\n";
    messages["options_select_all_IPs"] = "Gunakan semua alamat IP";
    messages["packages_page_body_install"] =
        "Terdapat %s pakej yang diperlukan supaya produk berfungsi dengan baik yang\n"
        "tidak ditemui di sistem anda.\n";
    messages["packages_page_body_upgrade"] =
        "Terdapat %s pakej yang perlu dinaik taraf\n"
        "supaya produk dapat dipasang.\n";
    messages["packages_page_body_remove"] =
        "Terdapat %s pakej yang dipasang, tetapi akan dialih keluar.\n";
    messages["install_remove"] = "Mengalih keluar pakej ";
    messages["install_install_package"] = "Memasang pakej ";
    messages["install_ok"] = "Perubahan berjaya diterapkan.";
    messages["install_again"] =
        "Pemberitahuan: Build produk baharu dirilis semasa Pemasang Vexon sedang memasang pakej.\n"
        "Adakah anda ingin memasangnya?";

    // Messages of a run
    messages["err_send_mail"] = "Amaran: Gagal menghantar laporan pemasangan melalui e-mel.";
    messages["err_read_prodsinfo"] = "Gagal membaca maklumat produk daripada fail ";
    messages["err_set_proxyvar"] = "Amaran: Gagal menetapkan pemboleh ubah persekitaran http_proxy.";
    messages["installing_pkglist"] = "Memasang pakej berikut:";
    messages["err_no_librpm"] = "Ralat: Tidak dapat memasang pakej RPM tanpa librpm.";
    messages["warn_deprecated_option"] =
        "AMARAN: Pilihan baris perintah '%s' tidak digunakan lagi dan akan diabaikan.";
    messages["err_chk_md5"] = "Gagal mengira checksum untuk fail ";
    messages["new_build_avail"] = "Amaran: Build produk baharu tersedia di pelayan.";
    messages["err_no_pagers"] = "Amaran: Tidak dapat menemui utiliti 'less' mahupun 'more'.";
    messages["added_comps_by_deps"] =
        "Komponen berikut akan dipasang kerana diperlukan oleh komponen yang anda pilih:";
    messages["removed_comps_by_deps"] =
        "Komponen berikut akan dialih keluar kerana bercanggah dengan komponen yang anda pilih "
        "untuk dipasang atau memerlukan komponen yang anda pilih untuk dialih keluar:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Tidak ditemui solusi yang sesuai\n"
        "untuk kebergantungan \"%s\".\n";
    messages["err_pkg_downgrade"] =
        "Tidak dapat menurunkan taraf versi pakej '%s' ke versi %s:\n"
        "  versi %s semasa ini dipasang.";
    messages["err_pkg_clash"] = "Pakej “%s” dan “%s” tidak dapat dipasang secara bersamaan";
    messages["err_pkg_fileconfl"] = "kerana bercanggah dengan fail \"%s\"";
    messages["err_pkg_depconfl"] = "kerana \"%s\" bercanggah dengan \"%s\".";
    messages["pkg_select_reason"] = "Pakej \"%s\" dipilih kerana kebergantungan berikut:";
    messages["pkg_select_depend"] = "    \"%s\" daripada \"%s\"";
    messages["deps_report_head"] = "Perkara berikut dapat menyebabkan kegagalan pemasangan:";
    messages["deps_long_report"] =
        "Ada juga masalah lain yang ditemui. Untuk butirannya,\n"
        "lihat fail log: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Amaran: Sumber CD/DVD dikesan dalam senarai sumber APT.\n"
        "Perkara ini dapat menyebabkan Pemasang Vexon macet apabila APT mencuba memasang "
        "sesuatu daripada CD/DVD.";
    messages["retype_password"] = "Taip semula kata laluan: ";
    messages["user_canceled"] = "Diinterupsi oleh pengguna";
    messages["goto_webinterface_url"] =
        "\n"
        "Antara muka web sekarang telah dimulakan.\n"
        "  Sila kunjungi %s di pelayar anda.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Pemasang Vexon ditutup kerana tiada aktiviti dalam waktu yang lama.";
    messages["ask_customer_feedback"] =
        "Adakah anda ingin membantu Vexon membuat produk yang lebih baik dengan "
        "menghantar maklumat \n"
        "tentang masalah yang berlaku, termasuk masalah pemasangan dan naik taraf?";
    messages["press_enter_to_exit"] = "Tekan ENTER untuk keluar ...";
    messages["confirm_uninstallation"] = "Adakah anda pasti ingin mengalih keluar %s?";
    messages["confirm_uninstallation_title"] = "Pengalihan keluar %s";
    messages["upgrade_from_not_supported_versions"] =
        "Anda hanya dapat menaik taraf %s ke %s atau versi sebelumnya. Jika anda ingin "
        "menaik taraf ke versi terkini, lihat artikel berikut: %s";
    messages["os_win2003_not_supported"] =
        "Windows Pelayan 2003 tidak lagi disokong oleh Vexon. Kami mengesyorkan supaya anda "
        "menggunakan versi sistem pengendalian yang lebih baharu sesuai dengan dasar siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Pelayan 2008 tidak lagi disokong oleh Vexon. Kami mengesyorkan supaya anda "
        "menggunakan versi sistem pengendalian yang lebih baharu sesuai dengan dasar siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/). Sila lihat Panduan "
        "Migrasi (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Pelayan 2008 tidak lagi disokong oleh Vexon. Kami mengesyorkan supaya anda "
        "menggunakan versi sistem pengendalian yang lebih baharu sesuai dengan dasar siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Pelayan 2008 R2 tidak lagi disokong oleh Vexon. Kami mengesyorkan supaya anda "
        "menggunakan versi sistem pengendalian yang lebih baharu sesuai dengan dasar siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/). Sila lihat Panduan "
        "Migrasi (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Pelayan 2008 R2 tidak lagi disokong oleh Vexon. Kami mengesyorkan supaya anda "
        "menggunakan versi sistem pengendalian yang lebih baharu sesuai dengan dasar siklus "
        "hidup kami (https://www.example.com/vexon/lifecycle-policy/).";
    messages["stop_already_stopped"] = "Pemasang Vexon tidak sedang berjalan.";
    messages["stop_sent"] = "Penghentian Pemasang Vexon telah diminta.";

    // Further texts
    messages["download_completed"] = "selesai.";
    messages["download_done"] = "telah selesai.";
    messages["download_all_done"] = "Semua fail telah dimuat turun.";
    messages["progress_stage_init"] = "Pemasang Vexon telah dimulakan";
    messages["progress_stage_prep"] = "Menyediakan sistem";
    messages["progress_stage_resolv"] = "Menyelesaikan pakej";
    messages["progress_stage_download"] = "Memuat turun pakej";
    messages["process_apt_get_update"] = "Menyinkronkan fail indeks pakej APT Debian...";
    messages["question_continue"] = "Adakah anda ingin meneruskan?";
    messages["examine_presetup"] = "Menyemak sistem sebelum pemasangan";
    messages["examine_postsetup"] = "Menyemak sistem selepas pemasangan";
    messages["examine_perform"] = "Meluncurkan pemeriksa komponen dan produk...";
    messages["releases_reporter_no_updates"] =
        "Tiada kemas kini. Anda memiliki versi terkini daripada komponen yang dipasang.";
    messages["releases_reporter_list_empty"] = "Tiada versi produk yang sesuai.";
    messages["wizard_prompt_action"] = "Pilih tindakan";
    messages["wizard_prompt_action_or_number"] = "Pilih tindakan atau nombor";
    messages["wizard_prompt_number"] = "Pilih nombor";
    messages["source_from_vexon"] = "pelayan kemas kini resmi Vexon";
    messages["source_from_network"] = "laman jaringan lain";
    messages["source_from_local"] = "media tempatan";
    messages["settings_page_hdr"] = "Tetapan Lanjutan";
    messages["releases_page_hdr"] = "Pilih produk yang akan dipasang bersama versinya";
    messages["insttypes_page_hdr"] = "Pilih jenis pemasangan";
    messages["components_page_hdr"] = "Senarai komponen utama";
    messages["components_toggle_also"] = "Untuk mengubah status komponen ini, anda juga perlu";
    messages["components_group_toggle_also"] =
        "Untuk mengubah status komponen-komponen ini, anda juga perlu";
    messages["components_install_remove_them"] = "Adakah anda ingin melakukan ini?";
    messages["components_group_deny_conflict_suggestion"] =
        "Sebaliknya, cuba ubah status komponen satu per satu.";
    messages["options_page_hdr"] = "Penentuan Parameter Komponen";
    messages["packages_page_hdr"] = "Menyediakan Sistem anda untuk Pemasangan Produk";
    messages["packages_no_reqpackages"] = "Tiada pakej yang perlu dipasang.";
    messages["install_start"] = "Menerapkan perubahan ke sistem";
    messages["checking_comps_status"] = "Mendeteksi komponen produk yang dipasang.";
    messages["checking_deps"] = "Menyemak sama ada kebergantungan pakej sudah diselesaikan.";
    messages["installling_pkgs"] = "Memasang pakej";
    messages["searching_need_pkgs"] = "Mencari pakej yang diperlukan.";
    messages["cancel_uninstallation"] = "Batalkan pengalihan keluar";
    messages["download_ext_catalog_feed"] = "Memuat turun suapan Katalog Sambungan...";
    messages["comps_no_options"] = "Tiada komponen yang memiliki tetapan pemasangan.";
}
