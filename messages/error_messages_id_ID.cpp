/*
 * Stores the Indonesian text for a set of message keys in the map the caller passes by reference,
 * so the result is left in that map and nothing is returned. Each statement puts one literal under
 * one key and reads nothing back, so the groups do not depend on each other's order. No text is
 * formatted here: the %s places stay in the stored strings, and their number and order must match
 * the arguments that the code using the key supplies. Adjacent literals are joined without a
 * separator, so a space or \n at the end of a piece is part of the message.
 */
#include "messages/MessageSets.h"

// Indonesian error messages. Quoted values, names and commands stand between
// ASCII apostrophes as in English; option, file, function and tool names stay
// as in English. The program is "Pemasang Vexon".
void fill_error_messages_id_ID(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "Anda tidak menentukan nama komponen dalam deskripsi komponen.";
    messages["err_no_debpartver"] = "Kesalahan internal terjadi di DebVersion, baris <line number>";

    // External commands
    messages["err_exec_cmd"] = " Perintah lengkap: %s";
    // This text and the next two separate the stages of starting a command: creating the pipe,
    // fork() and exec(). They have no place for a command name or a system reason.
    messages["err_exec_pipefail"] =
        "Tidak dapat membuat pipe untuk komunikasi internal antarproses.";
    messages["err_exec_forkfail"] = "Gagal menjalankan perintah eksternal: operasi fork() gagal.";
    messages["err_exec_execfail"] = "Gagal menjalankan perintah eksternal: operasi exec() gagal.";
    // The two pieces are joined as they stand, so the space after "ditangani" is what keeps it
    // apart from "dari".
    messages["err_exec_signal"] =
        "Proses yang dijalankan dihentikan karena menerima sinyal yang tidak ditangani "
        "dari sistem.";
    // Unlike the exec() text above, this one names the command, so the user can see which tool is
    // absent.
    messages["err_exec_cmd_not_found"] =
        "Gagal menjalankan perintah eksternal '%s': perintah tidak ditemukan.";
    // Command first, exit status second. The status is also a %s place and not a number
    // conversion: "rpm" and "1" give "Perintah eksternal 'rpm' keluar dengan status bukan nol 1."
    messages["err_exec_non_zero"] = "Perintah eksternal '%s' keluar dengan status bukan nol %s.";
    messages["err_empty_output"] = "Tidak ada data yang diterima dari utilitas %s.";

    // Single-instance lock
    messages["err_lock_get"] = "Gagal mengunci file <file name> karena kesalahan sistem.";
    messages["err_lock_locked"] = "Pemasang Vexon sudah berjalan.";
    // The file comes first and the system's reason after the colon. The three later lock texts
    // that have two places use the same order.
    messages["err_lock_file"] = "Gagal mengunci file %s karena kesalahan sistem: %s";
    messages["err_lock_shutdown"] = "Tidak dapat membuka kunci file %s";
    messages["err_bad_semnum"] =
        "Kesalahan terjadi saat mencoba mengunci file. Kesalahan di Lock, baris ..";
    messages["err_lock_failed"] = "Tidak dapat mengunci file %s: %s";
    // Differs from the entry above by "membuka kunci" (unlock) against "mengunci" (lock). The two
    // are easy to confuse when editing, and swapping them would report the opposite operation.
    messages["err_unlock_failed"] = "Tidak dapat membuka kunci file %s: %s";
    messages["err_lock_test"] = "Tidak dapat memeriksa apakah file %s terkunci: %s";

    // Numbers
    messages["err_non_digit"] = "Format angka tidak valid.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Terdapat kesalahan dalam file konfigurasi Pemasang Vexon.";
    // readInfo() and Package are identifiers, so they stay untranslated. The text has no place to
    // fill.
    messages["err_basepkg_noread"] =
        "Kesalahan internal: metode readInfo() tidak didukung oleh kelas Package";
    messages["err_cache_pkgvers"] = "Nomor versi tidak ada dalam deskripsi paket.";
    // Tells the user the rule for an entry: a single character, then a colon. By that rule "P:abc"
    // is well formed and "Pabc" is not.
    messages["err_cache_semicolon"] =
        "Entri dalam deskripsi paket salah format: karakter kedua bukan titik dua.";
    // The \n is inside the message, so it is shown on two lines whatever the width of the output.
    messages["err_cache_shortline"] =
        "Deskripsi paket salah format: \n"
        "salah satu baris terlalu pendek untuk menjadi deskripsi.";
    messages["err_cache_multitag"] = "Entri ganda dalam deskripsi paket.";
    messages["err_cache_descend"] = "Deskripsi paket salah format.";
    messages["err_cache_unexpend"] = "File tidak lengkap";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Tidak dapat mengunduh checksum MD5 untuk biner Pemasang Vexon yang baru.";
    // The place takes the downloaded version. The sentence says that it does not suit the chosen
    // product and gives no required version, so the two must not be mixed up.
    messages["err_selfupg_avail_ver_too_low"] =
        "Versi %s yang telah diunduh tidak sesuai untuk pemasangan produk yang Anda pilih.";
    messages["err_unable_to_satisfy_version"] =
        "Versi '%s' yang diperlukan tidak ditemukan di server. \n"
        "Hal ini dapat terjadi karena kesalahan konfigurasi di sumber pemasangan.";
    // Ends with a colon and a space and has no %s, so the detail has to be added after the text.
    // Dropping the last space would run the two together.
    messages["err_self_upgrade_failed"] =
        "Tidak dapat memperoleh versi Pemasang Vexon yang diperlukan: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Tidak dapat memasang komponen yang dipilih karena masalah dependensi paket.";
    messages["err_bad_deps"] =
        "Tidak dapat memasang komponen yang dipilih karena masalah dependensi paket.";
    // The place takes the package that blocks the installation and must be removed first, not the
    // package being installed.
    messages["err_deps_badpkg"] =
        "Tidak dapat melanjutkan pemasangan hingga paket %s dihapus dari sistem.";
    messages["err_deps_resolve_build"] = "Tidak dapat memasang paket “%s”.";
    // The dependency that is needed comes first, the package that needs it second. Swapping the
    // arguments still gives a readable sentence but blames the wrong package.
    messages["err_deps_install_build"] =
        "Dependensi untuk \"%s\" yang diperlukan\n"
        " oleh paket \"%s\" tidak dapat diselesaikan.";
    // An open ending, colon and space, for a list of components that is added after the text.
    // There is no %s to receive it.
    messages["err_deps_conflict"] =
        "Permintaan pemasangan atau penghapusan untuk komponen berikut saling bertentangan: ";
    // Has the same open ending as the conflict text. The word "eksplisit" carries the point: the
    // user must name these further components in the request, since their removal is not implied.
    messages["err_deps_deny_implicit_remove"] =
        "Untuk menghapus beberapa komponen yang diminta, Anda juga perlu menghapus "
        "komponen berikut secara eksplisit: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Tidak dapat melakukan compile ekspresi reguler '%s': %s";
    // The function name and the number are fixed words of the message. Nothing fills them in at
    // run time, so they do not follow changes in the code they name.
    messages["err_bad_match_arg"] =
        "Kesalahan pemasang internal: argumen NULL ditentukan sebagai ganti string teks "
        "(Regexp:match(), baris 31).";
    // Reports memory running out during a search. err_regexp_nomem2 says the same in slightly
    // different words under its own key.
    messages["err_regexp_nomem"] =
        "Selama pencarian menggunakan ekspresi reguler, sistem kehabisan memori.";
    messages["err_bad_subexpr"] =
        "Gagal memanggil fungsi getNumSubexpr: Fungsi ini hanya menerima ekspresi reguler "
        "yang berisi subekspresi.";
    // The counterpart of err_badmatch below: matchSub takes expressions that contain
    // subexpressions, while that text sends users of getMatch with subexpressions over to
    // matchSub. The function names must stay exact for the advice to work.
    messages["err_bad_subexpr2"] =
        "Gagal memanggil fungsi matchSub: Fungsi ini hanya menerima ekspresi reguler yang "
        "berisi subekspresi.";
    messages["err_regexp_nomem2"] =
        "Saat menjalankan pencarian menggunakan ekspresi reguler, sistem kehabisan memori.";
    messages["err_bad_submatch"] =
        "Gagal memanggil fungsi getMatch: Fungsi ini hanya menerima ekspresi reguler yang "
        "mendukung subkecocokan.";
    messages["err_badmatch"] =
        "Gagal memanggil fungsi getMatch: Fungsi ini tidak mendukung subekspresi. "
        "Subekspresi memerlukan penggunaan fungsi matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Gagal menginisialisasi pustaka RPM.";
    // The first line says what could not be done and the second says why. The rpm and MSI variants
    // below repeat the first line and change the second, so an edit to the shared line belongs in
    // each of them.
    messages["err_deb_info_brief"] =
        "Tidak dapat mengambil informasi tentang paket yang terpasang di sistem: \n"
        "Gagal membaca output dari utilitas dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Gagal mengambil informasi tentang paket %s dari repositori apt.";
    messages["err_rpm_info_brief"] =
        "Tidak dapat mengambil informasi tentang paket yang terpasang di sistem: \n"
        "Gagal membaca output dari utilitas rpm.";
    // Ends in a bare colon, with no space or \n. Whatever is added after it has to bring its own
    // separator, unlike the two entries below, which contain their reason.
    messages["err_rpm_info_full"] =
        "Tidak dapat mengambil informasi terperinci tentang paket yang terpasang di sistem:";
    // Covers the failure to open the output of rpm. The next entry covers the failure to read it,
    // so "membuka" and "membaca" must not be exchanged.
    messages["err_rpm_info_full_read"] =
        "Tidak dapat mengambil informasi terperinci tentang paket yang terpasang di sistem: \n"
        "Gagal membuka output utilitas rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Tidak dapat mengambil informasi terperinci tentang paket yang terpasang di sistem: \n"
        "Gagal membaca output dari utilitas rpm.";
    messages["err_msi_info_brief"] =
        "Tidak dapat mengambil informasi tentang paket yang terpasang di sistem: \n"
        "Gagal mengambil daftar produk yang terpasang.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Terdapat kesalahan sintaks pada baris '%s': \n"
        "Anda harus memisahkan nilai-nilainya dengan spasi.";
    messages["err_empty_version"] = "Versi tidak ditentukan. Kesalahan di Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Kesalahan sintaks dalam file %s: \n"
        "%s";
    messages["err_inf3_root"] = "Elemen root XML tidak ditemukan dalam file %s";
    messages["err_inf3_nonprod"] =
        "Kesalahan sintaks dalam file %s: \n"
        "elemen root diberi nama yang salah.";
    messages["err_inf3_noid"] = "Atribut 'id' dari elemen root tidak ditemukan dalam file %s";
    messages["err_prod_keypkg"] = "Daftar paket kunci produk tidak ditemukan dalam file %s";
    messages["err_inf3_norel"] = "Tidak ada daftar versi rilis produk dalam file %s";
    // Two places: the file, then the position within it. The other release attribute texts below
    // take the same pair. The names in apostrophes are the literal XML attribute names and would
    // mislead if translated.
    messages["err_inf3_relid"] = "Atribut versi rilis 'id' tidak ditemukan dalam file %s, di %s";
    messages["err_inf3_relname"] =
        "Atribut versi rilis 'name' tidak ditemukan dalam file %s, di %s";
    messages["err_inf3_relver"] =
        "Atribut versi rilis 'version' tidak ditemukan dalam file %s, di %s";
    messages["err_inf3_upgalw"] =
        "Atribut versi rilis 'upgrade_allowed_from' tidak ditemukan dalam file %s, di %s";
    // From here to 'config' the texts concern attributes of a build and not of a release, with the
    // same argument order: file, then position.
    messages["err_inf3_vndr"] = "Atribut build 'os_vendor' tidak ditemukan dalam file %s, di %s";
    messages["err_inf3_osname"] = "Atribut build 'os_name' tidak ditemukan dalam file %s, di %s";
    messages["err_inf3_osver"] = "Atribut build 'os_version' tidak ditemukan dalam file %s, di %s";
    messages["err_inf3_osarch"] = "Atribut build 'os_arch' tidak ditemukan dalam file %s di %s";
    messages["err_inf3_bcfg"] = "Atribut build 'config' tidak ditemukan dalam file %s, di %s";
    // The place takes the attribute name, not a file, so the arguments of the neighbouring texts
    // do not fit here.
    messages["err_missing_attr"] = "Atribut %s tidak ditemukan.";
    // Means that 'config' is present but empty. err_inf3_bcfg is the text for when the attribute
    // is not found at all.
    messages["err_inf_fname"] = "Atribut build 'config' kosong.";
    messages["err_config_parse"] =
        "Kesalahan sintaks dalam file %s: \n"
        "%s";
    messages["err_binf3_build"] = "Elemen root diberi nama yang salah dalam file %s";
    messages["err_binf3_comps"] = "Daftar komponen produk tidak ditemukan dalam file %s";
    // Takes a component name, whereas the two texts above take a file name.
    messages["err_binf3_compkey"] = "Daftar paket kunci dari komponen %s kosong.";

    // Components and builds
    messages["err_comp_instalr"] = "Komponen %s sudah terpasang.";
    messages["err_comp_uninstall_not_supported"] = "Komponen %s tidak dapat dihapus.";
    messages["err_comp_notavail"] = "Komponen %s tidak tersedia.";
    // Concerns leaving a required component out of an installation. err_comprem_required below
    // concerns removing one that is there. The second line is the same in both.
    messages["err_comp_required"] =
        "Tidak dapat mengecualikan komponen %s: \n"
        "komponen ini wajib ada.";
    messages["err_comprem_required"] =
        "Tidak dapat menghapus komponen %s: \n"
        "komponen ini wajib ada.";
    // Both places take configuration files, the two whose package lists disagree.
    messages["err_misheaders"] =
        "File konfigurasi Pemasang Vexon %s dan %s berisi daftar paket yang tidak cocok.";
    messages["err_mispkg"] =
        "Paket %s tidak dapat ditemukan di repositori paket mana pun, sehingga tidak dapat "
        "dipasang.";
    messages["err_incompatible_products"] =
        "Produk '%s' dan '%s' tidak dapat dipasang pada server yang sama.";

    // Downloads and package sources
    messages["err_curl_init"] = "Gagal menginisialisasi pustaka 'curl'.";
    messages["err_curl_setup"] = "Gagal menyiapkan pustaka 'curl'.";
    // File on the first line, reason on the second, so the download library's own wording stands
    // apart from the sentence.
    messages["err_pkg_dwnld"] =
        "Gagal mengunduh file %s: \n"
        "%s";
    messages["err_misfile"] = "File %s tidak ditemukan.";
    // Three places in fixed order: file, expected checksum, actual checksum. With "a.rpm", "11"
    // and "22" the end reads "Diharapkan: 11, aktual: 22." Swapping the last two would make the
    // downloaded value look like the configured one.
    messages["err_mk5check"] =
        "Checksum MD5 dari file %s tidak cocok dengan nilai yang ditentukan dalam file "
        "konfigurasi. Diharapkan: %s, aktual: %s.";
    messages["err_no_apt"] = "Utilitas 'apt' tidak ditemukan di sistem.";

    // Installation
    messages["err_downgrade"] =
        "Versi paket %s yang lebih baru sudah terpasang di sistem Anda. \n"
        "Pemasangan tidak akan dilanjutkan.";
    // The number in the text is fixed wording and takes no argument, and the unknown package type
    // is not shown.
    messages["err_unkn_pkgtype"] =
        "Kesalahan internal di Installer, baris 251: tipe paket tidak dikenal.";
    // First of five texts that follow an RPM transaction through its steps: pipe, fork,
    // non-blocking mode, reading and signal. The first three end with a place for the system's
    // reason, while the last two have none.
    messages["err_rpmtrans_pipe"] =
        "Tidak dapat menjalankan transaksi RPM. \n"
        "Gagal membuat pipe: %s";
    messages["err_rpmtrans_fork"] =
        "Tidak dapat menjalankan transaksi RPM. \n"
        "Gagal melakukan operasi fork: %s";
    // Here the reason stands on a third line, after the step that failed. The pipe and fork texts
    // put it at the end of the second line.
    messages["err_rpmtrans_noblock"] =
        "Tidak dapat menjalankan transaksi RPM. \n"
        "Gagal mengalihkan pipe ke mode tanpa pemblokiran: \n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Kesalahan terjadi selama eksekusi transaksi RPM: \n"
        "gagal membaca dari pipe.";
    messages["err_rpmtrans_sig"] =
        "Kesalahan terjadi selama eksekusi transaksi RPM: \n"
        "sinyal yang tidak ditangani diterima dari sistem.";
    messages["err_undef_wmode"] =
        "Kesalahan internal di main, baris 348: mode operasi yang tidak dikenal.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Jalankan Pemasang Vexon dengan opsi --show-releases atau perintah 'list' untuk "
        "mendapatkan daftar produk beserta rilis terbarunya yang tersedia untuk dipasang. "
        "Gunakan opsi --show-all-releases atau perintah 'list-all' untuk mendapatkan "
        "daftar semua produk beserta rilisnya dari sumber pemasangan.";
    messages["err_no_product_id"] = "Tidak ada produk dengan ID '%s' di sumber pemasangan.";
    // Release first, product second. The reverse order would search the reader's memory for a
    // product under a release ID.
    messages["err_no_release_id"] =
        "Tidak ada rilis dengan ID '%s' dari produk '%s' di sumber pemasangan.";
    messages["err_rel_nocurrent"] =
        "Versi produk dengan ID '%s' yang saat ini terpasang tidak lagi tersedia dari "
        "sumber pemasangan. \n"
        "Harap tingkatkan ke versi produk berikutnya yang tersedia untuk menerima "
        "pembaruan perangkat lunak.";
    messages["err_prod_nocurrent"] = "Produk '%s' belum terpasang.";
    // Release first, then product. The text covers the case where the source offers neither the
    // installed release nor one that can update it, so both halves of the last clause are needed.
    messages["err_installed_release_not_offered"] =
        "Rilis %s dari produk '%s' terpasang, tetapi sumber instalasi ini tidak menawarkan rilis "
        "tersebut maupun rilis yang dapat memperbaruinya.";

    // Runs and options
    messages["err_no_command"] =
        "Tidak ada opsi perintah yang ditentukan. \n"
        "Untuk daftar opsi perintah, jalankan Pemasang Vexon dengan opsi --help-options.";
    // The trailing space leaves room for a further sentence on the same line.
    messages["err_stopped_by_user"] = "Pemasangan dihentikan atas permintaan pengguna. ";
    // Ends with \n, so text added after it starts on a new line. The word "mungkin" keeps the lack
    // of disk space a likely cause and not a stated fact.
    messages["err_no_space2"] =
        "File tidak dapat diunduh, mungkin karena jumlah ruang disk bebas yang tidak cukup. \n";
    messages["err_rcfile_open"] = "Tidak dapat membaca file konfigurasi pemasang %s.";
    messages["err_unkn_option"] =
        "Opsi yang tidak dikenal telah ditentukan. Jalankan Pemasang dengan opsi "
        "--help-options untuk melihat opsi yang tersedia dalam antarmuka berbasis opsi "
        "yang Anda gunakan.";
    // Ends with a colon and \n, so the leftover arguments are listed from the next line on.
    messages["err_unkn_arg"] =
        "Kesalahan parse baris perintah: Tidak boleh ada argumen lagi setelah opsi. \n"
        "Argumen berikut ditemukan setelah opsi terakhir:\n";
    // The places take the two options that clash, without added dashes: the text supplies none,
    // unlike err_opt_conflict further down.
    messages["err_cmd_override"] =
        "Kombinasi opsi yang salah telah ditentukan. \n"
        "Opsi %s dan %s tidak dapat digunakan bersamaan. \n"
        "Lihat halaman bantuan pemasang untuk detailnya (jalankan Pemasang Vexon dengan "
        "opsi --help-options).";
    // Value first, parameter second: "maybe" and "x" give "Nilai yang salah 'maybe' ditentukan
    // untuk parameter 'x'." The words 'yes' and 'no' are what the user must type, so they are not
    // translated.
    messages["err_bool_val"] =
        "Nilai yang salah '%s' ditentukan untuk parameter '%s'. \n"
        "Anda hanya dapat menggunakan nilai 'yes' atau 'no' dengan parameter ini.";
    messages["err_rc_syntax"] = "Kesalahan sintaks dalam file konfigurasi Pemasang Vexon:";
    // This text and the next are worded as warnings, "PERINGATAN", not as errors. One is for
    // unknown parameters and the other for obsolete ones that are ignored. Both end open so that
    // names can be added.
    messages["err_rc_param"] =
        "PERINGATAN: Parameter yang tidak dikenal dalam file konfigurasi Pemasang Vexon: ";
    messages["err_rc_ignored"] =
        "PERINGATAN: Parameter usang yang diabaikan dalam file konfigurasi Pemasang Vexon: ";
    // Begins with the quoted line and not with a sentence of its own, so it reads as the detail
    // under a heading such as the err_rc_syntax text, which ends in a colon.
    messages["err_rc_line"] =
        "'%s' \n"
        "Semua baris harus dalam format 'parameter_name=parameter_value'.";
    // Three texts split up the bad lines. By their wording "abc" belongs here, as it lacks the
    // equals sign, and "abc=" belongs to err_rc_value, as it lacks the value.
    messages["err_rc_eqsign"] =
        "'%s'. \n"
        "Tanda sama dengan (=) tidak ada. \n"
        "Semua baris harus dalam format 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - nilai parameter tidak ada. \n"
        "Semua baris harus dalam format 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Opsi --enable-xml-output dan --show-os-list tidak dapat digunakan sekaligus.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Tidak dapat menghitung checksum MD5 untuk file %s.";
    // Package failures are told apart by step: opening the file, reading its header, adding it to
    // the RPM transaction. Each takes the package, and the shared start of the sentence leaves the
    // last clause as the only difference.
    messages["err_pkgopen"] = "Tidak dapat memasang paket %s karena gagal membuka file paket.";
    messages["err_pkgread_rpmts"] =
        "Tidak dapat memasang paket %s karena gagal membaca header paket.";
    messages["err_pkg_instadd"] =
        "Tidak dapat memasang paket %s karena gagal menambahkan paket ke transaksi RPM.";
    messages["err_rpmtrans_check"] =
        "Gagal memasang paket: \n"
        "Pemasang Vexon tidak dapat menyelesaikan dependensi paket.";
    messages["err_pkgread"] = "Gagal membaca file paket %s.";
    messages["err_syscache_open"] = "Gagal membuka file %s.";
    messages["err_syscache_read"] = "Gagal membaca deskripsi paket dari file %s.";
    messages["err_no_cm"] =
        "Kesalahan internal di SourceSysStd, baris 36: objek ComponentManager tidak ada.";

    // Console
    messages["err_user_lost"] = "Anda baru saja mengakhiri sesi dengan menekan Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Gagal membuat direktori %s: %s";
    messages["err_empty_comp"] = "Tidak ada paket dalam komponen %s.";
    messages["err_rmfile2"] = "Tidak dapat menghapus file %s: %s";
    messages["err_copy1"] = "Tidak dapat menyalin file %s karena file tersebut tidak ada.";
    // File first, then the directory found where the file was expected. The next text has two
    // places as well, but there they are source and destination.
    messages["err_copy2"] =
        "Tidak bisa menyalin file %s karena yang ada adalah direktori %s, bukan file.";
    messages["err_copy3"] =
        "Tidak dapat menyalin file %s ke %s karena file dengan nama tersebut sudah ada.";
    // The text closes with a full stop after the reason, as do the four below it, so a reason that
    // brings its own would show two. err_mkdir and err_rmfile2 have no such stop.
    messages["err_opendir"] = "Gagal membuka direktori %s: %s.";
    // For opening a file to read, while err_filewrite1 is for opening one to write. The pair after
    // them covers failures in reading and writing once the file is open.
    messages["err_fileread1"] = "Gagal membuka file %s: %s.";
    messages["err_filewrite1"] = "Gagal membuka file %s untuk ditulis: %s.";
    messages["err_fileread2"] = "Gagal membaca file %s: %s.";
    messages["err_filewrite2"] = "Gagal menulis ke file %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Kesalahan internal: tipe konfigurator sistem tidak kompatibel.";
    messages["err_yum_no_repos"] =
        "Tidak ada repositori Yum yang diaktifkan. Pemasangan tidak dapat dilakukan.";
    // Ends in a bare colon. The messages of apt-get follow it and need their own line break or
    // space.
    messages["err_installation_stopped_apt_error"] = "apt-get gagal disertai dengan pesan berikut:";
    messages["err_noquote_closed"] = "Tanda kutip penutup tidak ditemukan.";
    messages["err_sysconf_init"] = "Kesalahan internal: urutan pemanggilan fungsi tidak tepat.";
    // Unlike err_mkdir, this has one place and no room for a system reason.
    messages["err_download_mkdir"] = "Tidak dapat membuat direktori %s.";
    messages["err_chk_exclusive"] = "Gagal memeriksa apakah Pemasang Vexon sudah berjalan.";
    messages["err_component_not_resolved"] =
        "Kesalahan internal terjadi di Pemasang Vexon, Component, baris 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Tidak dapat membuat file %s";
    // Lines are broken by hand with \n, so a longer wording means moving the breaks.
    // installer_file_name is a literal word that the user replaces, not a %s place. The sample
    // certificate path occurs twice and must read the same both times, because the second mention
    // explains the first.
    messages["err_ssl_strong_recomended"] =
        "Peringatan: Kami menyarankan agar Anda terhubung ke wisaya pemasangan berbasis \n"
        "web melalui koneksi aman untuk mencegah kata sandi administratif Anda \n"
        "disadap oleh pihak ketiga. Untuk melakukannya, jalankan perintah \n"
        "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem, \n"
        "dengan /root/my_server_cert.pem sebagai jalur ke file sertifikat SSL yang \n"
        "akan Anda gunakan untuk mengamankan koneksi ke Vexon. Sertifikat ini harus \n"
        "berupa sertifikat SSL valid yang dibeli dari otoritas sertifikat, atau \n"
        "sertifikat SSL yang ditandatangani sendiri. Jika Anda memahami risiko \n"
        "keamanannya dan tidak ingin menggunakan koneksi aman, jalankan perintah \n"
        "installer_file_name --web-interface --without-ssl. \n";
    // Setting name first, refused value second, in the brackets. err_bool_val has the opposite
    // order, so the arguments cannot be shared between the two.
    messages["err_param_invalid"] =
        "Tidak dapat menerapkan pengaturan '%s' karena nilai yang salah ('%s')";
    messages["param_path_not_valid"] = "Jalur yang diberikan tidak valid.";
    messages["param_path_not_full"] =
        "Jalur yang diberikan tidak lengkap. Harap berikan jalur yang lengkap.";
    messages["param_path_not_directory"] = "Jalur yang diberikan bukan direktori.";
    messages["param_path_contains_invalid_characters"] =
        "Jalur yang diberikan berisi karakter yang tidak didukung. Hanya karakter alfabet "
        "Latin yang didukung.";
    messages["param_path_not_exists"] = "Jalur yang diberikan tidak ada.";
    // The place takes the smallest allowed length, and the limit itself is accepted: with 8,
    // "sedikitnya 8 karakter" admits eight characters and refuses seven.
    messages["param_password_too_short"] =
        "Kata sandi yang diberikan terlalu pendek. Kata sandi harus terdiri dari "
        "sedikitnya %s karakter.";
    // The upper limit is inclusive as well: with 16, a password of sixteen characters fits the
    // wording and one of seventeen does not.
    messages["param_password_too_long"] =
        "Kata sandi yang diberikan terlalu panjang. Kata sandi tidak boleh lebih dari %s "
        "karakter.";
    messages["param_password_contains_invalid_characters"] =
        "Kata sandi yang diberikan berisi simbol yang tidak didukung.";
    messages["param_password_validation_failed"] =
        "Kata sandi yang diberikan tidak dapat divalidasi karena alasan yang tidak diketahui.";
    // One place for the whole set of allowed values, so they have to be joined into a single
    // string beforehand.
    messages["param_value_not_in_list"] = "Nilai harus salah satu dari berikut: %s.";
    messages["param_value_not_integer"] = "Nilai harus berupa bilangan bulat.";
    messages["param_value_not_number"] = "Nilai harus berupa angka.";
    // "minimal" and "maksimal" include the limit: with 5, a value of 5 meets both this text and
    // the next. The checks behind these keys must treat the bound the same way for the message to
    // be true.
    messages["param_value_too_small"] = "Nilai harus minimal %s.";
    messages["param_value_too_large"] = "Nilai harus maksimal %s.";
    // Speaks of the number of characters, whereas err-style limits on size above speak of the
    // value itself. The string "100" is short as text but large as a number, so the two pairs are
    // not interchangeable.
    messages["param_value_too_short"] = "Nilai harus minimal %s karakter.";
    messages["param_value_too_long"] = "Nilai tidak boleh lebih dari %s karakter.";
    messages["param_value_no_match"] = "Nilai tidak cocok dengan pola %s.";
    // The place takes a sample of a well-formed value, not the value the user entered. The email,
    // domain and host texts work the same way.
    messages["param_value_not_url"] = "Nilai harus berupa URL, misalnya %s.";
    messages["param_value_not_email"] = "Nilai harus berupa alamat email, misalnya %s.";
    // States the rule in words: at least two parts separated by dots. "example.com" has two and
    // fits, while "localhost" has one and does not.
    messages["param_value_not_domain"] =
        "Nilai harus berupa nama domain yang terdiri atas minimal dua bagian yang dipisahkan "
        "titik, masing-masing terdiri atas huruf Latin, angka, dan tanda hubung, misalnya %s.";
    // Two samples are needed here, a host name first and an IPv4 address second.
    messages["param_value_not_hostname"] =
        "Nilai harus berupa nama host atau alamat IPv4, misalnya %s atau %s.";
    // Puts the cause in the setting's declaration in the product catalogue, so the user is not
    // told to change a value that may be right.
    messages["param_value_check_failed"] =
        "Nilai tidak dapat diperiksa karena pengaturan dideklarasikan dengan salah di katalog "
        "produk.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Kesalahan terjadi saat menjalankan tindakan PREP pemasangan (lihat log untuk "
        "detailnya). Pemasangan telah dikembalikan ke keadaan semula.";
    messages["err_post_actions_failed"] =
        "Kesalahan terjadi saat menjalankan tindakan POST pemasangan (lihat log untuk "
        "detailnya).";
    messages["err_examine_launch_failed"] = "Gagal meluncurkan skrip pemeriksaan '%s'.";
    // Starts with a space and \n, so when it is added to earlier output the advice begins on a new
    // line.
    messages["err_examine_stopped"] =
        " \n"
        "Pecahkan semua masalah yang ditemukan dan jalankan kembali Pemasang Vexon.";
    // --installation-type Custom is quoted as typed on the command line, so "Custom" stays in
    // English while the same idea later in the sentence is translated.
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom tidak diizinkan dalam mode noninteraktif. Untuk "
        "melakukan pemasangan kustom, gunakan opsi --install-component.";
    messages["err_not_root"] = "Pemasang Vexon harus dijalankan dengan hak akses root.";
    // The place takes the option, not its bad argument. A positive whole number is required, so 0
    // is refused along with negative values.
    messages["err_retry_arg"] =
        "Argumen untuk opsi %s salah: argumen harus berupa bilangan bulat positif.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "Gagal melakukan parse umpan Katalog Ekstensi: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Gagal melakukan parse item umpan Katalog Ekstensi: %s.";
    messages["err_ext_catalog_collect_packages"] = "Gagal mengumpulkan paket Katalog Ekstensi: %s.";
    // Three places: extension, package, then the reason on its own line. err_ext_package_remove
    // takes the same three in the same order.
    messages["err_ext_package_install"] =
        "Gagal memasang ekstensi '%s' (paket: %s): \n"
        "%s";
    messages["err_ext_package_remove"] =
        "Gagal menghapus ekstensi '%s' (paket: %s): \n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Komponen produk berikut tidak ditemukan: %s. ";
    messages["err_comps_not_found_in_prod"] =
        "Komponen berikut tidak ditemukan dalam produk '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Gunakan perintah 'list' untuk memeriksa nama komponen yang tersedia.";
    // Four places: wanted component, group, installed alternative, and that alternative again as
    // the one to remove. For B wanted in group G with A installed the arguments are B, G, A, A.
    // The last must repeat the third, or the user is told to remove the wrong component.
    messages["err_comp_switch_not_allowed"] =
        "Komponen %s tidak dapat dipasang: komponen ini adalah alternatif dalam grup %s, dan alternatif terpasang %s tidak dapat dialihkan ke komponen ini. Hapus %s terlebih dahulu.";
    // States the requirement and leaves a trailing space. The two texts below give the advice that
    // can follow: one for a missing product ID, the other for a missing release.
    messages["err_cmd_upgrade_no_smth"] =
        "Perintah 'upgrade' mengharuskan rilis ditentukan secara eksplisit. ";
    messages["err_cmd_upgrade_no_product"] =
        "Mulailah dengan menambahkan ID produk yang ingin Anda tingkatkan ke baris "
        "perintah, dari tabel di atas atau dari output perintah 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Pastikan bahwa ID produk dan versi rilis, atau ID rilis, ada di baris perintah. "
        "Lihat tabel di atas atau output perintah 'list' untuk nilai yang mungkin.";
    // The dashes are part of the text, so option names are passed without them: "presets" gives
    // '--presets', while "--presets" would show four dashes.
    messages["err_opt_conflict"] = "Opsi '--%s' dan '--%s' tidak dapat ditentukan bersamaan";
    // Order matters here, unlike in the conflict text: the first option is the one given and the
    // second is the one it needs.
    messages["err_opt_requires"] = "Opsi '--%s' memerlukan opsi '--%s' untuk ditentukan";
    messages["err_opt_list_requires_exact_release"] =
        "Opsi --presets, --components, dan --options memerlukan rilis yang tepat untuk "
        "ditentukan, baik sebagai ID rilis maupun ID produk dan versi";
    messages["err_opt_version_requires_prod_id"] =
        "ID produk harus ditentukan bersama versi '%s' untuk menentukan rilis";
    // Version first, then the product it was looked for in.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Tidak dapat menemukan rilis dengan versi '%s' dalam produk '%s'";
    messages["err_opt_no_rel_id"] = "Tidak dapat menemukan rilis dengan ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Hanya pemilih ID produk yang diizinkan untuk perintah '%s'.";
    messages["err_opt_no_installed_prods"] =
        "Belum ada produk yang terpasang. Gunakan perintah 'install' untuk memasang produk "
        "terlebih dahulu.";
    // The required product ID comes first and the one the user gave second.
    messages["err_opt_panel_only_requires_vexon"] =
        "Opsi --panel-only memerlukan pemilih ID produk '%s', yang ditentukan: '%s'";
    messages["err_opt_need_prod_id"] =
        "Tentukan produk yang akan diubah dengan menambahkan pemilih ID produk ke baris "
        "perintah. Produk berikut saat ini terpasang: %s.";
    messages["err_opt_unknown_command"] =
        "Perintah tidak dikenal: %s \n"
        "Gunakan perintah 'help' tanpa argumen untuk mendapatkan daftar perintah yang tersedia.";
    // The place takes the command name inside a ready-made call: "install" gives 'help install
    // -v', which the user can type as shown.
    messages["err_opt_parse_add"] =
        "Jalankan Pemasang Vexon dengan opsi 'help %s -v' untuk mendapatkan informasi "
        "tentang opsi yang tersedia untuk perintah ini.";
    // The trailing space here and in the ambiguous case lets err_opt_selector_use_list follow as a
    // second sentence.
    messages["err_opt_selector_no_match"] =
        "Pemilih '%s' tidak cocok dengan ID produk, ID rilis, tingkat rilis, atau versi "
        "rilis mana pun. ";
    messages["err_opt_selector_ambigous"] = "Pemilih '%s' ambigu. ";
    messages["err_opt_selector_use_list"] =
        "Gunakan perintah 'list' atau 'list-all' untuk menampilkan daftar entitas yang dikenal.";
    // This and the three texts after it each name a clash of selectors and end with a space.
    // err_opt_selector_only_one is the closing sentence that fits any of them.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Tidak dapat memilih beberapa produk sekaligus: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Tidak dapat memilih beberapa ID rilis sekaligus: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Tidak dapat memilih beberapa versi sekaligus: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Tidak dapat memilih ID rilis '%s' dan versi '%s' sekaligus. ";
    messages["err_opt_selector_only_one"] = "Harap tentukan hanya salah satunya di baris perintah.";
    messages["err_opt_show_options_wo_components"] =
        "Opsi --show-options hanya digunakan bersama --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Opsi --interactive-uninstall hanya digunakan bersama --remove-everything";
    // Version first, then product: "1.2" and "abc" give "Versi 1.2 dari produk 'abc' sudah
    // terpasang." It points to 'update' for a newer state of the same version and to 'add' for
    // further components.
    messages["err_prod_ver_already_installed"] =
        "Versi %s dari produk '%s' sudah terpasang. Gunakan perintah 'update' untuk "
        "memperbaruinya atau perintah 'add' untuk memasang komponen tambahan.";

    // Further texts
    messages["err_unkn_comp_status"] = "kode yang tidak dikenal ditetapkan untuk komponen produk.";
    messages["err_binf3_nocomps2"] = "Daftar komponen produk kosong.";
    messages["err_no_inst_types"] =
        "Anda tidak dapat memilih jenis pemasangan untuk produk yang telah terpasang.";
    messages["err_build_incomp"] =
        "Versi build yang Anda coba pasang tidak sesuai dengan sistem operasi Anda.";
    messages["err_srcs_empty"] =
        "Tidak dapat mengambil paket karena Anda tidak menentukan lokasi untuk mengunduh paket.";
    messages["err_aptget_update_exec"] = "Gagal memperbarui cache apt.";
    messages["err_debinstall"] = "Kesalahan terjadi saat mencoba memasang paket.";
    messages["err_deb_inst_exec"] = "Gagal menjalankan perintah pemasangan paket.";
    // The package list stands in the middle of the text, so it must arrive as one joined string.
    // The advice is to repeat the same command once the cause is removed, with the details to be
    // found in the log.
    messages["err_packages_unfinished"] =
        "Paket-paket ini tidak terinstal sepenuhnya: %s. Pesan pengelola paket ada di "
        "log; setelah penyebabnya diperbaiki, jalankan perintah yang sama lagi untuk "
        "menyelesaikannya.";
    messages["err_packages_off_target"] =
        "Basis data paket tidak menunjukkan tugas selesai: %s.";
    // Place first, then the reason. "di sana" in the advice refers back to that first argument, so
    // the order also decides where the user is told to free space.
    messages["err_cut_job_files_unwritable"] =
        "Penanda kegagalan dan catatan tugas tidak dapat ditulis di %s: %s. Kosongkan ruang di sana, lalu jalankan perintah lagi.";
    messages["err_mirror_stopped_answering"] =
        "Mirror %s berhenti menjawab saat paket diunduh. Pastikan mirror itu menjawab lagi, lalu jalankan instalasi lagi.";
    // The lock comes first, the process holding it second. The user may wait for it or stop it, so
    // the process must be given in a form that identifies it.
    messages["err_apt_lock_held"] =
        "Program lain memegang kunci apt %s: proses %s. Tunggu hingga selesai, atau "
        "hentikan, lalu jalankan perintah itu lagi.";
    messages["err_inst_rpms_cmd"] = "Gagal menyiapkan perintah pemasangan paket RPM.";
    messages["err_inst_rpms_cmd_exec"] = "Gagal menjalankan perintah pemasangan paket RPM.";
    messages["err_rpmtrans_failed"] = "Transaksi RPM gagal.";
    messages["err_prep_group"] =
        "Tidak dapat memasang paket yang diminta karena terdapat masalah dependensi paket.";
    messages["err_rel_notsupp"] =
        "Versi rilis yang Anda pilih tidak tersedia untuk sistem operasi Anda.";
    messages["err_rpmdb_open"] = "Gagal membuka basis data RPM.";
    messages["err_rpmtrans_err"] = "Terjadi kesalahan selama transaksi RPM.";
    messages["err_show_pkglist"] = "Tidak dapat menampilkan daftar paket.";
    messages["err_yum_not_found"] = "Utilitas Yum tidak terpasang di sistem Anda.";
    messages["err_pkginst_yum"] = "Utilitas Yum gagal memasang paket yang diperlukan.";
    messages["err_installation_stopped"] = "Pemasangan tidak akan dilanjutkan";
    messages["err_prodpkg_read"] = "Gagal membaca informasi tentang paket produk.";
    messages["err_passwds_missmatch"] = "Kata sandi yang diberikan tidak cocok";
    // Two lists: the installed components that would also go, then what to add to '--components'.
    // The second is text to be typed, so it needs the form that option accepts.
    messages["err_comps_remove_takes_others"] =
        "Penghapusan ini juga akan menghapus komponen terinstal berikut, yang membutuhkan "
        "komponen yang disebutkan: %s. Tambahkan ke '--components' untuk menghapusnya juga: "
        "%s.";
    // Product first, then the settings not found in it, matching the order of
    // err_comps_not_found_in_prod.
    messages["err_params_not_found_in_prod"] =
        "Pengaturan berikut tidak ditemukan dalam produk '%s': %s. Gunakan perintah 'list' "
        "dengan opsi '--components --options' untuk memeriksa nama pengaturan.";
    // Three places: the preset asked for, the product, and the presets it has.
    messages["err_preset_not_found_in_prod"] =
        "Tidak ada preset '%s' dalam produk '%s'. Preset yang tersedia: %s.";
    // Accepts two kinds of source, a URL or an absolute path. By this wording "/srv/mirror" is
    // allowed and "srv/mirror" is not.
    messages["err_source_not_absolute"] =
        "Sumber instalasi '%s' bukan URL maupun path absolut. Berikan '--source' sebuah URL "
        "atau path absolut ke salinan lokal mirror.";
    messages["err_source_unreachable"] =
        "Katalog produk tidak dapat dibaca dari sumber instalasi %s. Periksa apakah sumber "
        "dapat dijangkau, atau berikan sumber lain dengan '--source'.";
    // The second place takes the HTTP status the proxy answered with, which separates a refused
    // login from a proxy that cannot be reached.
    messages["err_proxy_login_refused"] =
        "Proxy %s menolak login (status HTTP %s). Periksa pengguna dan kata sandi proxy.";
    // Says that the check could not be completed within the allowed steps. It does not say that
    // the value is wrong, which is what param_value_no_match is for.
    messages["err_regexp_too_complex"] =
        "Nilai tidak dapat diperiksa: ekspresi reguler memerlukan terlalu banyak langkah "
        "untuk itu.";
    // File name first, then the folder it must stay within. The text gives two separate rules,
    // location and control characters, so either one can be the cause.
    messages["err_unsafe_file_name"] =
        "Sumber paket memberikan nama file %s, yang tidak diizinkan: file sumber harus "
        "berada di dalam folder %s dan namanya tidak boleh berisi karakter kontrol.";
    // "komponen ini" points back to a component that has to be named before this sentence, since
    // there is no place for it here.
    messages["err_comp_uninstall_kept"] = "Katalog produk mempertahankan komponen ini tetap terinstal selama produknya terinstal.";
    // The ending "-nya" also refers to a component named earlier. The place takes the build file,
    // not the component.
    messages["err_comp_uninstall_build_kept"] = "File build-nya %s tidak mengizinkan penghapusan komponen setelah terinstal.";
    messages["err_download_folder_full"] = "Folder %s, tempat file paket diunduh, tidak memiliki ruang tersisa. Kosongkan ruang di sana, lalu jalankan instalasi lagi.";
}
