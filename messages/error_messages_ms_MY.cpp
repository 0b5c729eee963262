/*
 * Stores the Malay wording of failures, warnings and refused setting values in the map the caller
 * hands in. The function is a single run of assignments without conditions, so a text depends on
 * nothing but its key. The groups follow the same order as in the Korean function, and the gaps
 * marked %s take their values in the same sequence there and here, which lets one piece of calling
 * code serve both languages. A sentence whose word order is changed must still meet its values in
 * that sequence. Some entries are half sentences or headings, and their outer blanks, colons and
 * line breaks are part of the text.
 */
#include "messages/MessageSets.h"

// Malay error messages. Quoted values, names and commands stand between
// ASCII apostrophes as in English; option, file, function, class and tool
// names stay as in English. The program is "Pemasang Vexon"; a blank stands
// before every line break inside a text.
void fill_error_messages_ms_MY(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "Anda tidak menentukan nama komponen dalam perihalan komponen.";
    messages["err_no_debpartver"] = "Ralat dalaman berlaku dalam DebVersion, baris <line number>";

    // External commands
    messages["err_exec_cmd"] = " Perintah penuh ialah: %s";
    // This text belongs to the step before any process exists, whereas the fork() and exec() texts
    // below speak of the command itself failing to start. Keep that distinction when rewording.
    messages["err_exec_pipefail"] =
        "Tidak dapat mencipta paip untuk komunikasi dalaman antara proses.";
    messages["err_exec_forkfail"] = "Gagal untuk melaksanakan perintah luar: operasi fork() gagal.";
    messages["err_exec_execfail"] = "Gagal untuk melaksanakan perintah luar: operasi exec() gagal.";
    // Two literals form one sentence. The blank after "dikendalikan" is the only thing that parts
    // it from "diterima".
    messages["err_exec_signal"] =
        "Proses yang dilaksanakan telah ditamatkan kerana isyarat yang tidak dikendalikan "
        "diterima daripada sistem.";
    // "Not found" has its own text apart from the general exec() failure, because the user can act
    // on it by installing the command or correcting its name.
    messages["err_exec_cmd_not_found"] =
        "Gagal melaksanakan perintah luar '%s': perintah tidak ditemui.";
    // The command is the first value, the status the second: with "rpm" and 2 the text ends in
    // "'rpm' keluar dengan status bukan sifar 2." Malay needs no particle that depends on the
    // value, so plain insertion is enough.
    messages["err_exec_non_zero"] = "Perintah luar '%s' keluar dengan status bukan sifar %s.";
    messages["err_empty_output"] = "Tiada data diterima daripada utiliti %s.";

    // Single-instance lock
    messages["err_lock_get"] = "Gagal mengunci fail <file name> kerana ralat sistem.";
    messages["err_lock_locked"] = "Pemasang Vexon sudah berjalan.";
    // The cause follows the colon and closes the message, so no full stop is set after it. The
    // texts for a failed lock, unlock and lock test below do the same.
    messages["err_lock_file"] = "Gagal mengunci fail %s kerana ralat sistem: %s";
    messages["err_lock_shutdown"] = "Tidak dapat membuka kunci fail %s";
    messages["err_bad_semnum"] =
        "Ralat berlaku semasa cubaan mengunci fail. Ralat dalam Lock, baris ..";
    messages["err_lock_failed"] = "Tidak dapat mengunci fail %s: %s";
    messages["err_unlock_failed"] = "Tidak dapat membuka kunci fail %s: %s";
    messages["err_lock_test"] = "Tidak dapat menyemak sama ada fail %s dikunci: %s";

    // Numbers
    messages["err_non_digit"] = "Format nombor tidak sah.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Terdapat ralat dalam fail konfigurasi Pemasang Vexon.";
    // The names readInfo() and Package stay untranslated so that they can be searched for in the
    // source.
    messages["err_basepkg_noread"] =
        "Ralat dalaman: kaedah readInfo() tidak disokong oleh kelas Package";
    messages["err_cache_pkgvers"] = "Nombor versi tiada dalam perihalan pakej.";
    // An entry has a single character in front of its colon. In "V:1.0" the second character is
    // the colon; in "Ver:1.0" it is the letter e, which is the case reported here.
    messages["err_cache_semicolon"] =
        "Entri yang cacat dalam perihalan pakej: aksara kedua bukan titik bertindih.";
    // The \n stands inside the sentence, after the colon, which is why the second line begins in
    // lower case.
    messages["err_cache_shortline"] =
        "Perihalan pakej yang cacat: \n"
        "salah satu baris terlalu pendek untuk menjadi perihalan.";
    messages["err_cache_multitag"] = "Entri berganda dalam perihalan pakej.";
    messages["err_cache_descend"] = "Perihalan pakej yang cacat.";
    messages["err_cache_unexpend"] = "Fail tidak lengkap";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Tidak dapat memuat turun hasil tambah MD5 untuk binari Pemasang Vexon yang baharu.";
    messages["err_selfupg_avail_ver_too_low"] =
        "Versi %s yang telah dimuat turun tidak sesuai untuk pemasangan produk yang anda pilih.";
    // The first sentence states the fact and the second offers a possible reason. "Mungkin" keeps
    // the second a guess, so it should not be hardened into a statement.
    messages["err_unable_to_satisfy_version"] =
        "Versi '%s' yang diperlukan tidak ditemui pada pelayan. \n"
        "Ini mungkin berlaku kerana ralat konfigurasi pada sumber pemasangan.";
    // Leaves the cause out and stops after a colon and a blank; the cause is meant to be added to
    // the end of the string.
    messages["err_self_upgrade_failed"] =
        "Tidak dapat memperoleh versi Pemasang Vexon yang diperlukan: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Tidak dapat memasang komponen yang dipilih kerana masalah kebergantungan pakej.";
    // Word for word the same as err_deps_nochance. Both keys must be present, and a change to one
    // text should be made to the other as well.
    messages["err_bad_deps"] =
        "Tidak dapat memasang komponen yang dipilih kerana masalah kebergantungan pakej.";
    // The package in the gap is the obstacle to be removed, not the one being installed.
    messages["err_deps_badpkg"] =
        "Tidak dapat meneruskan pemasangan sehingga pakej %s dialih keluar daripada sistem.";
    // Double quotes are part of the shown text here and in the next entry, hence the backslashes;
    // other texts put names between apostrophes.
    messages["err_deps_resolve_build"] = "Tidak dapat memasang pakej \"%s\".";
    // The dependency is named on the first line and the package that needs it on the second. With
    // "libfoo" and "bar" the text says that bar needs libfoo.
    messages["err_deps_install_build"] =
        "Kebergantungan untuk \"%s\" yang diperlukan \n"
        "oleh pakej \"%s\" tidak dapat diselesaikan.";
    // "Antara satu sama lain" is split over two literals, so the blank after "antara" must stay.
    // The list of components follows the closing colon.
    messages["err_deps_conflict"] =
        "Permintaan pemasangan atau pengalihan keluar bagi komponen berikut bercanggah antara "
        "satu sama lain: ";
    messages["err_deps_deny_implicit_remove"] =
        "Untuk mengalih keluar sebahagian komponen yang diminta, anda juga perlu mengalih keluar "
        "komponen berikut secara tersurat: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Tidak dapat mengumpulkan ungkapan biasa '%s': %s";
    // The first piece ends in a blank because Malay, unlike the Korean text, sets a space before
    // an opening bracket.
    messages["err_bad_match_arg"] =
        "Ralat dalaman pemasang: argumen NULL ditentukan sebagai ganti rentetan teks "
        "(Regexp:match(), baris 31).";
    messages["err_regexp_nomem"] =
        "Semasa carian menggunakan ungkapan biasa, sistem kehabisan memori.";
    // Three texts turn down a pattern that lacks what the function needs, and they are alike
    // except for the function's name and the feature. err_badmatch is the reverse case: the
    // pattern has subexpressions that getMatch cannot handle.
    messages["err_bad_subexpr"] =
        "Gagal memanggil fungsi getNumSubexpr: Fungsi ini hanya menerima ungkapan biasa "
        "yang mengandungi subungkapan.";
    messages["err_bad_subexpr2"] =
        "Gagal memanggil fungsi matchSub: Fungsi ini hanya menerima ungkapan biasa yang "
        "mengandungi subungkapan.";
    messages["err_regexp_nomem2"] =
        "Semasa menjalankan carian menggunakan ungkapan biasa, sistem kehabisan memori.";
    messages["err_bad_submatch"] =
        "Gagal memanggil fungsi getMatch: Fungsi ini hanya menerima ungkapan biasa yang "
        "menyokong subpadanan.";
    // Besides the refusal it names the function to use instead, so the name matchSub must stay in
    // step with the one in err_bad_subexpr2.
    messages["err_badmatch"] =
        "Gagal memanggil fungsi getMatch: Fungsi ini tidak menyokong subungkapan. "
        "Subungkapan memerlukan penggunaan fungsi matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Gagal memulakan pustaka RPM.";
    messages["err_deb_info_brief"] =
        "Tidak dapat mendapatkan maklumat tentang pakej yang dipasang dalam sistem: \n"
        "Gagal membaca output daripada utiliti dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Gagal mendapatkan maklumat tentang pakej %s daripada repositori apt.";
    messages["err_rpm_info_brief"] =
        "Tidak dapat mendapatkan maklumat tentang pakej yang dipasang dalam sistem: \n"
        "Gagal membaca output daripada utiliti rpm.";
    // Stops at a bare colon, without a blank. The two entries after it repeat this sentence and
    // add a line with the failed step.
    messages["err_rpm_info_full"] =
        "Tidak dapat mendapatkan maklumat terperinci tentang pakej yang dipasang dalam sistem:";
    messages["err_rpm_info_full_read"] =
        "Tidak dapat mendapatkan maklumat terperinci tentang pakej yang dipasang dalam sistem: \n"
        "Gagal membuka output utiliti rpm.";
    // "Membaca" (read) here against "membuka" (open) in the entry above is the whole difference
    // between the two; a common wording would hide which step failed.
    messages["err_rpm_info_full_read_done"] =
        "Tidak dapat mendapatkan maklumat terperinci tentang pakej yang dipasang dalam sistem: \n"
        "Gagal membaca output daripada utiliti rpm.";
    // Has the same first line as the dpkg-query and rpm texts, but the second line speaks of a
    // list of installed products, not of a utility's output.
    messages["err_msi_info_brief"] =
        "Tidak dapat mendapatkan maklumat tentang pakej yang dipasang dalam sistem: \n"
        "Gagal mendapatkan senarai produk yang dipasang.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Terdapat ralat sintaks pada baris '%s': \n"
        "anda perlu memisahkan nilai dengan ruang kosong.";
    messages["err_empty_version"] = "Versi tidak dinyatakan. Ralat dalam Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Ralat sintaks dalam fail %s: \n"
        "%s";
    messages["err_inf3_root"] = "Elemen akar XML tidak ditemui dalam fail %s";
    // The file goes into the first line, and the finding follows after the break. Here the file
    // was read, but its top element has the wrong name; err_inf3_root covers the case of no root
    // element.
    messages["err_inf3_nonprod"] =
        "Ralat sintaks dalam fail %s: \n"
        "elemen akar dinamakan dengan salah.";
    messages["err_inf3_noid"] = "Atribut 'id' bagi elemen akar tidak ditemui dalam fail %s";
    messages["err_prod_keypkg"] = "Senarai pakej utama produk tidak ditemui dalam fail %s";
    messages["err_inf3_norel"] = "Tiada senarai versi keluaran produk dalam fail %s";
    // "Dalam fail %s, di %s" gives the file and then the position in it. This pair of values
    // recurs for the release and build attributes down to err_inf3_bcfg.
    messages["err_inf3_relid"] = "Atribut versi keluaran 'id' tidak ditemui dalam fail %s, di %s";
    messages["err_inf3_relname"] =
        "Atribut versi keluaran 'name' tidak ditemui dalam fail %s, di %s";
    messages["err_inf3_relver"] =
        "Atribut versi keluaran 'version' tidak ditemui dalam fail %s, di %s";
    // The attribute name is shown as it is written in the XML file, underscores included, since a
    // translated name could not be found there.
    messages["err_inf3_upgalw"] =
        "Atribut versi keluaran 'upgrade_allowed_from' tidak ditemui dalam fail %s, di %s";
    messages["err_inf3_vndr"] = "Atribut binaan 'os_vendor' tidak ditemui dalam fail %s, di %s";
    messages["err_inf3_osname"] = "Atribut binaan 'os_name' tidak ditemui dalam fail %s, di %s";
    messages["err_inf3_osver"] = "Atribut binaan 'os_version' tidak ditemui dalam fail %s, di %s";
    messages["err_inf3_osarch"] = "Atribut binaan 'os_arch' tidak ditemui dalam fail %s di %s";
    messages["err_inf3_bcfg"] = "Atribut binaan 'config' tidak ditemui dalam fail %s, di %s";
    messages["err_missing_attr"] = "Atribut %s tidak ditemui.";
    // Reports an attribute that is present but empty; err_inf3_bcfg is the text for the same
    // attribute when it is missing.
    messages["err_inf_fname"] = "Atribut binaan 'config' kosong.";
    messages["err_config_parse"] =
        "Ralat sintaks dalam fail %s: \n"
        "%s";
    messages["err_binf3_build"] = "Elemen akar dinamakan dengan salah dalam fail %s";
    messages["err_binf3_comps"] = "Senarai komponen produk tidak ditemui dalam fail %s";
    messages["err_binf3_compkey"] = "Senarai pakej utama bagi komponen %s kosong.";

    // Components and builds
    messages["err_comp_instalr"] = "Komponen %s sudah dipasang.";
    messages["err_comp_uninstall_not_supported"] = "Komponen %s tidak boleh dialih keluar.";
    messages["err_comp_notavail"] = "Komponen %s tidak tersedia.";
    // "Mengecualikan" is about leaving a component out of an installation. The next text says
    // "mengalih keluar", which is about taking one off the system; the reason on the second line
    // is shared.
    messages["err_comp_required"] =
        "Tidak dapat mengecualikan komponen %s: \n"
        "ini komponen yang diperlukan.";
    messages["err_comprem_required"] =
        "Tidak dapat mengalih keluar komponen %s: \n"
        "ini komponen yang diperlukan.";
    // Takes two file names. The text states that they disagree without saying which one is wrong,
    // so their order does not change its meaning.
    messages["err_misheaders"] =
        "Fail konfigurasi Pemasang Vexon %s dan %s mengandungi senarai pakej yang tidak "
        "sepadan.";
    // "Tersebut" points back to the package named at the start, which saves a second gap for the
    // same name.
    messages["err_mispkg"] =
        "Pakej %s tidak ditemui dalam mana-mana repositori pakej, oleh itu pakej tersebut "
        "tidak boleh dipasang.";
    messages["err_incompatible_products"] =
        "Produk '%s' dan '%s' tidak boleh dipasang pada pelayan yang sama.";

    // Downloads and package sources
    messages["err_curl_init"] = "Gagal memulakan pustaka 'curl'.";
    messages["err_curl_setup"] = "Gagal menyediakan pustaka 'curl'.";
    messages["err_pkg_dwnld"] =
        "Gagal memuat turun fail %s: \n"
        "%s";
    messages["err_misfile"] = "Fail %s tidak ditemui.";
    // File, then the expected sum, then the actual one. The labels "Dijangka" and "sebenar" are
    // tied to that order, and two MD5 sums look too much alike for a mix-up to be noticed.
    messages["err_mk5check"] =
        "Hasil tambah semak MD5 bagi fail %s tidak sepadan dengan nilai yang ditentukan dalam "
        "fail konfigurasi. Dijangka: %s, sebenar: %s.";
    messages["err_no_apt"] = "Utiliti 'apt' tidak ditemui dalam sistem.";

    // Installation
    messages["err_downgrade"] =
        "Versi pakej %s yang lebih baharu telah dipasang pada sistem anda. \n"
        "Pemasangan tidak akan diteruskan.";
    // The 251 is plain text like the words around it; no value is passed to this entry.
    messages["err_unkn_pkgtype"] =
        "Ralat dalaman dalam Installer, baris 251: jenis pakej tidak diketahui.";
    messages["err_rpmtrans_pipe"] =
        "Tidak dapat melaksanakan transaksi RPM. \n"
        "Gagal mencipta paip: %s";
    messages["err_rpmtrans_fork"] =
        "Tidak dapat melaksanakan transaksi RPM. \n"
        "Gagal melakukan operasi fork: %s";
    // The cause has a third line of its own, while the pipe and fork texts above put it directly
    // behind the colon.
    messages["err_rpmtrans_noblock"] =
        "Tidak dapat melaksanakan transaksi RPM. \n"
        "Gagal menukar paip kepada mod tanpa sekatan: \n"
        "%s";
    // The first line now says that an error occurred during the transaction, not that it cannot be
    // run. From this point on the package database may already have been touched, so the two
    // openings should stay distinct.
    messages["err_rpmtrans_read"] =
        "Ralat berlaku semasa pelaksanaan transaksi RPM: \n"
        "gagal membaca daripada paip.";
    messages["err_rpmtrans_sig"] =
        "Ralat berlaku semasa pelaksanaan transaksi RPM: \n"
        "isyarat yang tidak dikendalikan diterima daripada sistem.";
    messages["err_undef_wmode"] =
        "Ralat dalaman dalam main, baris 348: mod operasi tidak diketahui.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Jalankan Pemasang Vexon dengan pilihan --show-releases atau perintah 'list' untuk "
        "mendapatkan senarai produk dan keluaran terkini yang tersedia untuk dipasang. "
        "Gunakan pilihan --show-all-releases atau perintah 'list-all' untuk mendapatkan "
        "senarai semua produk dan keluarannya daripada sumber pemasangan.";
    messages["err_no_product_id"] = "Tiada produk dengan ID '%s' pada sumber pemasangan.";
    // The ID of the release comes first and the product second. With "r2" and "vexon" it says that
    // product vexon has no release r2.
    messages["err_no_release_id"] =
        "Tiada keluaran dengan ID '%s' bagi produk '%s' pada sumber pemasangan.";
    // Four literals but one \n: the text is shown as two lines, and the other splits only keep the
    // source lines short. The product ID is the sole value.
    messages["err_rel_nocurrent"] =
        "Versi produk dengan ID '%s' yang dipasang sekarang tidak lagi tersedia daripada "
        "sumber pemasangan. \n"
        "Sila naik taraf ke versi produk seterusnya yang tersedia untuk menerima "
        "kemas kini perisian.";
    messages["err_prod_nocurrent"] = "Produk '%s' belum dipasang.";
    // The suffix -nya in "menawarkannya" and "mengemas kininya" refers to the release at the head
    // of the sentence, so the release has to stay the first thing named.
    messages["err_installed_release_not_offered"] =
        "Keluaran %s bagi produk '%s' dipasang, tetapi sumber pemasangan ini tidak menawarkannya "
        "mahupun keluaran yang boleh mengemas kininya.";

    // Runs and options
    messages["err_no_command"] =
        "Tiada pilihan perintah ditentukan. \n"
        "Untuk senarai pilihan perintah, jalankan utiliti Pemasang Vexon dengan pilihan "
        "--help-options.";
    // The closing blank is there for a sentence that may follow.
    messages["err_stopped_by_user"] = "Pemasangan telah dihentikan atas permintaan pengguna. ";
    // The break at the very end has no blank before it, since that rule concerns breaks inside a
    // text. It makes whatever comes next start on a new line.
    messages["err_no_space2"] =
        "Fail tidak dapat dimuat turun, mungkin kerana ruang cakera kosong tidak mencukupi.\n";
    messages["err_rcfile_open"] = "Tidak dapat membaca fail konfigurasi pemasang %s.";
    messages["err_unkn_option"] =
        "Pilihan yang tidak diketahui telah ditentukan. Jalankan Pemasang Vexon dengan pilihan "
        "--help-options untuk melihat pilihan yang tersedia dalam antara muka berasaskan pilihan "
        "yang anda gunakan.";
    // The arguments in question have to be printed after the text: it ends in a colon and a line
    // break and has no gap for them.
    messages["err_unkn_arg"] =
        "Ralat penghuraian baris perintah: Tidak boleh ada argumen lagi selepas pilihan. \n"
        "Argumen berikut ditemui selepas pilihan terakhir:\n";
    // The options are inserted as they come, so they must bring their dashes along; "--%s" is used
    // in err_opt_conflict and err_opt_requires instead.
    messages["err_cmd_override"] =
        "Gabungan pilihan yang salah telah ditentukan. \n"
        "Pilihan %s dan %s tidak boleh digunakan bersama. \n"
        "Sila rujuk halaman bantuan pemasang untuk butiran (jalankan Pemasang Vexon dengan "
        "pilihan --help-options).";
    // Value first, parameter second. The sentence on 'yes' and 'no' limits this text to switches
    // and makes it unfit for other kinds of parameters.
    messages["err_bool_val"] =
        "Nilai salah '%s' telah ditentukan untuk parameter '%s'. \n"
        "Anda hanya boleh menggunakan nilai 'yes' atau 'no' dengan parameter ini.";
    messages["err_rc_syntax"] = "Ralat sintaks dalam fail konfigurasi Pemasang Vexon:";
    // Both this text and the next are marked AMARAN (warning) and end in a colon and a blank for
    // the names. "Tidak diketahui" is a name the program does not know, "lapuk" one it knows but
    // no longer heeds.
    messages["err_rc_param"] =
        "AMARAN: Parameter tidak diketahui dalam fail konfigurasi Pemasang Vexon: ";
    messages["err_rc_ignored"] =
        "AMARAN: Parameter lapuk diabaikan dalam fail konfigurasi Pemasang Vexon: ";
    // The general case of a malformed line. The two entries below are more precise: err_rc_eqsign
    // for "timeout", which has no equals sign, and err_rc_value for "timeout=", which has nothing
    // after it.
    messages["err_rc_line"] =
        "'%s' \n"
        "Semua baris hendaklah dalam format 'parameter_name=parameter_value'.";
    messages["err_rc_eqsign"] =
        "'%s'. \n"
        "Tanda sama dengan (=) tiada. \n"
        "Semua baris hendaklah dalam format 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - nilai parameter tiada. \n"
        "Semua baris hendaklah dalam format 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Pilihan --enable-xml-output dan --show-os-list tidak boleh digunakan serentak.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Tidak dapat mengira hasil tambah semak MD5 untuk fail %s.";
    messages["err_pkgopen"] = "Tidak dapat memasang pakej %s kerana gagal membuka fail pakej.";
    // One of three texts with the same beginning. What follows "kerana gagal" names the step:
    // opening the package file, reading its header, or adding it to the RPM transaction.
    messages["err_pkgread_rpmts"] =
        "Tidak dapat memasang pakej %s kerana gagal membaca pengepala pakej.";
    messages["err_pkg_instadd"] =
        "Tidak dapat memasang pakej %s kerana gagal menambah pakej ke transaksi RPM.";
    messages["err_rpmtrans_check"] =
        "Gagal memasang pakej: \n"
        "Pemasang Vexon tidak dapat menyelesaikan kebergantungan pakej.";
    messages["err_pkgread"] = "Gagal membaca fail pakej %s.";
    messages["err_syscache_open"] = "Gagal membuka fail %s.";
    messages["err_syscache_read"] = "Gagal membaca perihalan pakej daripada fail %s.";
    messages["err_no_cm"] =
        "Ralat dalaman dalam SourceSysStd, baris 36: objek ComponentManager tiada.";

    // Console
    messages["err_user_lost"] = "Anda baru sahaja menamatkan sesi dengan menekan Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Gagal mencipta direktori %s: %s";
    messages["err_empty_comp"] = "Tiada pakej dalam komponen %s.";
    messages["err_rmfile2"] = "Tidak dapat memadam fail %s: %s";
    messages["err_copy1"] = "Tidak dapat menyalin fail %s kerana fail tersebut tidak wujud.";
    // The first value is the file to be copied, the second the directory found where a file was
    // expected.
    messages["err_copy2"] =
        "Tidak boleh menyalin fail %s kerana yang wujud ialah direktori %s, bukan fail.";
    // Source, then destination. "Nama tersebut" refers to the destination, so swapped paths would
    // claim that the wrong file exists.
    messages["err_copy3"] =
        "Tidak dapat menyalin fail %s ke %s kerana fail dengan nama tersebut sudah wujud.";
    // The full stop after the second gap belongs to the text, here and in the next four entries. A
    // cause that already ends in one would show two.
    messages["err_opendir"] = "Gagal membuka direktori %s: %s.";
    messages["err_fileread1"] = "Gagal membuka fail %s: %s.";
    // Opening a file for writing and writing to it are told apart: this text is for the first,
    // err_filewrite2 for the second, when the file was open but the data could not be stored.
    messages["err_filewrite1"] = "Gagal membuka fail %s untuk menulis: %s.";
    messages["err_fileread2"] = "Gagal membaca fail %s: %s.";
    messages["err_filewrite2"] = "Gagal menulis ke fail %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Ralat dalaman: jenis pengkonfigurasi sistem tidak serasi.";
    messages["err_yum_no_repos"] =
        "Tiada repositori Yum yang didayakan. Pemasangan tidak dapat dilakukan.";
    // The colon promises the output of apt-get, which has to be added by whoever shows this text,
    // as there is no gap for it.
    messages["err_installation_stopped_apt_error"] = "apt-get gagal dengan mesej berikut:";
    messages["err_noquote_closed"] = "Tanda petik penutup tidak ditemui.";
    messages["err_sysconf_init"] = "Ralat dalaman: urutan panggilan fungsi yang tidak betul.";
    messages["err_download_mkdir"] = "Tidak dapat mencipta direktori %s.";
    messages["err_chk_exclusive"] = "Gagal menyemak sama ada Pemasang Vexon sudah berjalan.";
    messages["err_component_not_resolved"] =
        "Ralat dalaman berlaku dalam Pemasang Vexon, Component, baris 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Tidak dapat mencipta fail %s";
    // Eleven short sentences' worth of advice laid out by hand, with a break at the end of each
    // literal. The commands and the path must stay as typed, and the blank before a break also
    // keeps an option apart from the argument on the next line.
    messages["err_ssl_strong_recomended"] =
        "Amaran: Kami mengesyorkan agar anda menyambung ke bestari pemasangan \n"
        "berasaskan web melalui sambungan selamat untuk mengelakkan kata laluan \n"
        "pentadbiran anda daripada dipintas oleh pihak ketiga. Untuk berbuat demikian, \n"
        "jalankan perintah installer_file_name --web-interface --ssl-cert \n"
        "/root/my_server_cert.pem, dengan /root/my_server_cert.pem ialah laluan \n"
        "ke fail sijil SSL yang akan anda gunakan untuk melindungi sambungan \n"
        "ke Vexon. Sijil ini hendaklah sama ada sijil SSL sah yang dibeli \n"
        "daripada pihak berkuasa sijil, atau sijil SSL yang ditandatangani sendiri. \n"
        "Jika anda memahami risiko keselamatannya dan tidak mahu menggunakan sambungan \n"
        "selamat, jalankan perintah installer_file_name --web-interface --without-ssl.\n";
    // The name of the setting comes first. The refused value stands in brackets and quotes, so
    // stray blanks at its ends can be seen.
    messages["err_param_invalid"] =
        "Tidak dapat menggunakan tetapan '%s' kerana nilai yang salah ('%s')";
    messages["param_path_not_valid"] = "Laluan yang ditentukan tidak sah.";
    // Asks for the full path, one that starts at the root: "opt/vexon" would be turned down for
    // this reason, "/opt/vexon" would not.
    messages["param_path_not_full"] =
        "Laluan yang ditentukan tidak lengkap. Sila tentukan laluan yang lengkap.";
    messages["param_path_not_directory"] = "Laluan yang ditentukan bukan direktori.";
    messages["param_path_contains_invalid_characters"] =
        "Laluan yang ditentukan mengandungi aksara yang tidak disokong. Hanya aksara abjad "
        "Latin yang disokong.";
    messages["param_path_not_exists"] = "Laluan yang ditentukan tidak wujud.";
    // The number falls at the start of the second literal, and the blank before it is at the end
    // of the first. "Sekurang-kurangnya" includes the number: with 8, eight characters are enough.
    messages["param_password_too_short"] =
        "Kata laluan yang ditentukan terlalu pendek. Kata laluan hendaklah sekurang-kurangnya "
        "%s aksara.";
    // Here the blank after the gap closes the first literal; without it a limit of 64 would be
    // shown as "64aksara". A length equal to the limit is allowed.
    messages["param_password_too_long"] =
        "Kata laluan yang ditentukan terlalu panjang. Kata laluan hendaklah tidak melebihi %s "
        "aksara.";
    messages["param_password_contains_invalid_characters"] =
        "Kata laluan yang ditentukan mengandungi simbol yang tidak disokong.";
    messages["param_password_validation_failed"] =
        "Kata laluan yang ditentukan tidak dapat disahkan atas sebab yang tidak diketahui.";
    // Takes the permitted values as one string that is already joined, for instance "low, medium,
    // high".
    messages["param_value_not_in_list"] = "Nilai mestilah salah satu daripada yang berikut: %s.";
    messages["param_value_not_integer"] = "Nilai mestilah nombor bulat.";
    messages["param_value_not_number"] = "Nilai mestilah nombor.";
    // Compares the value itself and includes the bound: with 10, the value 10 is accepted and 9 is
    // not. The pair that mentions "aksara" below speaks of length instead.
    messages["param_value_too_small"] = "Nilai mestilah sekurang-kurangnya %s.";
    messages["param_value_too_large"] = "Nilai mestilah tidak melebihi %s.";
    messages["param_value_too_short"] = "Nilai mestilah sekurang-kurangnya %s aksara panjang.";
    messages["param_value_too_long"] = "Nilai tidak boleh melebihi %s aksara.";
    // Shows the pattern itself, without quotes, so that its signs are not confused with added
    // ones.
    messages["param_value_no_match"] = "Nilai tidak sepadan dengan corak %s.";
    messages["param_value_not_url"] = "Nilai mestilah URL, contohnya %s.";
    messages["param_value_not_email"] = "Nilai mestilah alamat e-mel, contohnya %s.";
    // The rule is spelled out in words because "domain" alone would not explain why a single word
    // such as "server" is refused: at least two parts with a dot between them are required.
    messages["param_value_not_domain"] =
        "Nilai mestilah nama domain yang terdiri daripada sekurang-kurangnya dua bahagian yang "
        "dipisahkan oleh titik, setiap satu terdiri daripada huruf Latin, digit dan tanda sempang, "
        "contohnya %s.";
    // Two samples are needed, a host name for the first gap and an IPv4 address for the second, to
    // match the order in the sentence.
    messages["param_value_not_hostname"] =
        "Nilai mestilah nama hos atau alamat IPv4, contohnya %s atau %s.";
    // The setting's declaration is at fault in this case, so the text does not ask for a different
    // value.
    messages["param_value_check_failed"] =
        "Nilai tidak dapat disemak kerana tetapan diisytiharkan dengan salah dalam katalog produk.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Ralat berlaku semasa melaksanakan tindakan PREP pemasangan (lihat log untuk "
        "butiran). Pemasangan telah dibatalkan semula.";
    // Says nothing of undoing the installation, whereas the PREP text above reports a rollback.
    // Copying one text over the other would misinform the user about the state of the system.
    messages["err_post_actions_failed"] =
        "Ralat berlaku semasa melaksanakan tindakan POST pemasangan (lihat log untuk "
        "butiran).";
    messages["err_examine_launch_failed"] = "Gagal melancarkan skrip semakan '%s'.";
    // Starts with a line break so that it stands below what was printed before it.
    messages["err_examine_stopped"] =
        "\n"
        " Selesaikan semua isu yang ditemui dan jalankan Pemasang Vexon semula.";
    // "--installation-type Custom" is one piece of input, so the word Custom stays as it is
    // although "tersuai" translates it in the next sentence.
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom tidak dibenarkan dalam mod bukan interaktif. Untuk "
        "melakukan pemasangan tersuai, gunakan pilihan --install-component.";
    messages["err_not_root"] = "Pemasang Vexon hendaklah dilaksanakan dengan keistimewaan root.";
    // Positive excludes zero: 1 is the smallest argument that fits this text, while 0 and -1 do
    // not.
    messages["err_retry_arg"] =
        "Argumen yang salah untuk pilihan %s: argumen mestilah integer positif.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "Gagal menghurai suapan Katalog Sambungan: %s.";
    // Concerns one item of the feed; the entry above is for the feed as a whole.
    messages["err_ext_catalog_feed_parse_item"] =
        "Gagal menghurai item suapan Katalog Sambungan: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Gagal mengumpulkan pakej Katalog Sambungan: %s.";
    messages["err_ext_package_install"] =
        "Gagal memasang sambungan '%s' (pakej: %s): \n"
        "%s";
    // Takes the same three values as the install text, extension, package and cause, so the two
    // differ in their verb alone.
    messages["err_ext_package_remove"] =
        "Gagal menyahpasang sambungan '%s' (pakej: %s): \n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "Komponen produk berikut tidak ditemui: %s. ";
    // Ends in a blank because the hint in err_comps_not_found_use_list can come next. Use this
    // form where no product is known, and the next one where it can be named.
    messages["err_comps_not_found_in_prod"] =
        "Komponen berikut tidak ditemui dalam produk '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Gunakan perintah 'list' untuk menyemak nama komponen yang tersedia.";
    // Requested component, group, installed alternative, component to remove first. The last two
    // may well be the same name, but four values are still required, as a gap cannot repeat an
    // earlier one.
    messages["err_comp_switch_not_allowed"] =
        "Komponen %s tidak boleh dipasang: ia ialah alternatif dalam kumpulan %s, dan alternatif yang dipasang %s tidak boleh ditukar kepadanya. Alih keluar %s dahulu.";
    // States the lack in general and ends in a blank. Which advice fits behind it depends on what
    // is missing: a product or just its release.
    messages["err_cmd_upgrade_no_smth"] =
        "Perintah 'upgrade' memerlukan keluaran ditentukan secara tersurat. ";
    messages["err_cmd_upgrade_no_product"] =
        "Mulakan dengan menambah pada baris perintah ID produk yang ingin anda naik taraf, "
        "daripada jadual di atas atau daripada output perintah 'list'.";
    // Accepts two ways of naming a release: product ID together with version, or the release ID by
    // itself. "Sama ada ... atau" has to keep these as alternatives.
    messages["err_cmd_upgrade_no_release"] =
        "Pastikan sama ada ID produk dan versi keluaran, atau ID keluaran, terdapat pada baris "
        "perintah. Rujuk jadual di atas atau output perintah 'list' untuk nilai yang mungkin.";
    // Values are option names without dashes. The relation is mutual, so the order of the two is
    // free here, but not in the next text.
    messages["err_opt_conflict"] = "Pilihan '--%s' dan '--%s' tidak boleh ditentukan bersama";
    // With "options" and "components" it says that '--options' needs '--components'. Swapped
    // values would state the reverse rule.
    messages["err_opt_requires"] = "Pilihan '--%s' memerlukan pilihan '--%s' ditentukan";
    messages["err_opt_list_requires_exact_release"] =
        "Pilihan --presets, --components dan --options memerlukan keluaran yang tepat "
        "ditentukan, sama ada sebagai ID keluaran atau ID produk dan versi";
    // A version by itself does not settle the release, as several products may use the same
    // number; hence the demand for a product ID.
    messages["err_opt_version_requires_prod_id"] =
        "ID produk mesti ditentukan bersama versi '%s' untuk menentukan keluaran";
    // Version first, product second, the same order as release and product in err_no_release_id.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Tidak dapat menemui keluaran dengan versi '%s' dalam produk '%s'";
    messages["err_opt_no_rel_id"] = "Tidak dapat menemui keluaran dengan ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Hanya pemilih ID produk dibenarkan untuk perintah '%s'.";
    messages["err_opt_no_installed_prods"] =
        "Belum ada produk yang dipasang. Gunakan perintah 'install' untuk memasang satu produk "
        "terlebih dahulu.";
    // The first gap is the product ID that is required, the second what the user gave. Keep the
    // label "yang ditentukan" next to the second.
    messages["err_opt_panel_only_requires_vexon"] =
        "Pilihan --panel-only memerlukan pemilih ID produk '%s', yang ditentukan: '%s'";
    // The value is the joined list of installed products, from which the user can pick the missing
    // selector.
    messages["err_opt_need_prod_id"] =
        "Tentukan produk yang hendak diubah dengan menambah pemilih ID produk pada baris "
        "perintah. Produk berikut sedang dipasang: %s.";
    messages["err_opt_unknown_command"] =
        "Perintah tidak diketahui: %s \n"
        "Gunakan perintah 'help' tanpa argumen untuk mendapatkan senarai perintah yang tersedia.";
    // The command is placed inside a call that can be typed: "add" gives 'help add -v'.
    messages["err_opt_parse_add"] =
        "Jalankan Pemasang Vexon dengan pilihan 'help %s -v' untuk butiran tentang pilihan yang "
        "tersedia dengan perintah ini.";
    // Lists the four things a selector is compared with. The list would have to grow if another
    // kind of selector were added.
    messages["err_opt_selector_no_match"] =
        "Pemilih '%s' tidak sepadan dengan mana-mana ID produk, ID keluaran, peringkat keluaran "
        "atau versi keluaran. ";
    messages["err_opt_selector_ambigous"] = "Pemilih '%s' adalah taksa. ";
    messages["err_opt_selector_use_list"] =
        "Gunakan perintah 'list' atau 'list-all' untuk menyenaraikan entiti yang diketahui.";
    // This text and the two after it refuse several values of one kind, passed as a joined list.
    // The next one is for a release ID and a version given together, so it takes two separate
    // values.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Tidak dapat memilih beberapa produk serentak: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Tidak dapat memilih beberapa ID keluaran serentak: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Tidak dapat memilih beberapa versi serentak: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Tidak dapat memilih ID keluaran '%s' dan versi '%s' serentak. ";
    // "Daripadanya" refers to the items listed in the sentence before, so this hint makes no sense
    // on its own.
    messages["err_opt_selector_only_one"] =
        "Sila tentukan hanya salah satu daripadanya pada baris perintah.";
    // The dependence runs one way: --show-options needs --show-components, but the text does not
    // claim the reverse.
    messages["err_opt_show_options_wo_components"] =
        "Pilihan --show-options hanya digunakan bersama --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Pilihan --interactive-uninstall hanya digunakan bersama --remove-everything";
    // Version, then product. The two commands named serve different aims, 'update' for a newer
    // state of the same product and 'add' for more components.
    messages["err_prod_ver_already_installed"] =
        "Versi %s bagi produk '%s' sudah dipasang. Gunakan perintah 'update' untuk "
        "mengemas kininya atau perintah 'add' untuk memasang komponen tambahan.";

    // Further texts
    messages["err_unkn_comp_status"] =
        "kod tidak diketahui telah diberikan kepada komponen produk.";
    messages["err_binf3_nocomps2"] = "Senarai komponen produk kosong.";
    // Limits installation types to products that are not yet installed; changing the components of
    // an installed one is what 'add' is named for above.
    messages["err_no_inst_types"] =
        "Jenis pemasangan hanya boleh dipilih untuk produk yang belum dipasang.";
    messages["err_build_incomp"] =
        "Versi binaan yang anda cuba pasang tidak sesuai dengan sistem pengendalian anda.";
    messages["err_srcs_empty"] =
        "Tidak dapat mendapatkan pakej kerana anda tidak menentukan lokasi untuk memuat turun "
        "pakej.";
    messages["err_aptget_update_exec"] = "Gagal mengemas kini cache apt.";
    messages["err_debinstall"] = "Ralat berlaku semasa cubaan memasang pakej.";
    messages["err_deb_inst_exec"] = "Gagal melaksanakan perintah pemasangan pakej.";
    // The advice keeps an order: correct the cause first, then repeat the same command. Repeating
    // it at once would meet the same problem.
    messages["err_packages_unfinished"] =
        "Pakej-pakej ini tidak dipasang sepenuhnya: %s. Mesej pengurus pakej terdapat "
        "dalam log; selepas puncanya dibetulkan, jalankan arahan yang sama sekali lagi "
        "untuk melengkapkannya.";
    // Rests on what the package database shows after the work, not on the answer of a command. The
    // value is the list of packages.
    messages["err_packages_off_target"] =
        "Pangkalan data pakej tidak menunjukkan tugas selesai: %s.";
    // The folder is the first value, the cause the second. "Di sana" refers back to the folder.
    messages["err_cut_job_files_unwritable"] =
        "Penanda kegagalan dan rekod tugas tidak dapat ditulis dalam %s: %s. Kosongkan ruang di sana, kemudian jalankan arahan sekali lagi.";
    messages["err_mirror_stopped_answering"] =
        "Cermin %s berhenti menjawab semasa pakej dimuat turun. Pastikan ia menjawab semula, kemudian jalankan pemasangan sekali lagi.";
    // The lock comes first, then the process that holds it. The user is given a choice, to wait or
    // to end that process, and the process is named so that it can be found.
    messages["err_apt_lock_held"] =
        "Program lain memegang kunci apt %s: proses %s. Tunggu sehingga ia tamat, atau "
        "tamatkannya, kemudian jalankan arahan itu sekali lagi.";
    messages["err_inst_rpms_cmd"] = "Gagal menyediakan perintah pemasangan pakej RPM.";
    messages["err_inst_rpms_cmd_exec"] = "Gagal melaksanakan perintah pemasangan pakej RPM.";
    messages["err_rpmtrans_failed"] = "Transaksi RPM gagal.";
    messages["err_prep_group"] =
        "Tidak dapat memasang pakej yang diminta kerana terdapat masalah kebergantungan pakej.";
    messages["err_rel_notsupp"] =
        "Versi keluaran yang anda pilih tidak tersedia untuk sistem pengendalian anda.";
    messages["err_rpmdb_open"] = "Gagal membuka pangkalan data RPM.";
    messages["err_rpmtrans_err"] = "Ralat berlaku semasa transaksi RPM.";
    messages["err_show_pkglist"] = "Tidak dapat memaparkan senarai pakej.";
    messages["err_yum_not_found"] = "Utiliti Yum tidak dipasang dalam sistem anda.";
    messages["err_pkginst_yum"] = "Utiliti Yum gagal memasang pakej yang diperlukan.";
    messages["err_installation_stopped"] = "Pemasangan tidak akan diteruskan";
    messages["err_prodpkg_read"] = "Gagal membaca maklumat tentang pakej produk.";
    messages["err_passwds_missmatch"] = "Kata laluan yang ditentukan tidak sepadan";
    // The first list holds what would be removed in addition, the second what to add to
    // '--components'. The text asks for an explicit addition so that nothing is removed
    // unannounced.
    messages["err_comps_remove_takes_others"] =
        "Penyingkiran ini juga akan menyingkirkan komponen terpasang berikut, yang "
        "memerlukan komponen yang dinamakan: %s. Tambahkannya pada '--components' untuk "
        "menyingkirkannya juga: %s.";
    // The product is named before the list of unknown settings, as in err_comps_not_found_in_prod.
    messages["err_params_not_found_in_prod"] =
        "Tetapan berikut tidak ditemui dalam produk '%s': %s. Gunakan arahan 'list' dengan "
        "pilihan '--components --options' untuk menyemak nama tetapan.";
    // The unknown preset, the product, then the presets it does have, so the user can correct the
    // name without another call.
    messages["err_preset_not_found_in_prod"] =
        "Tiada praset '%s' dalam produk '%s'. Praset yang tersedia: %s.";
    messages["err_source_not_absolute"] =
        "Sumber pemasangan '%s' bukan URL mahupun laluan mutlak. Berikan '--source' satu URL "
        "atau laluan mutlak ke salinan setempat cermin.";
    messages["err_source_unreachable"] =
        "Katalog produk tidak dapat dibaca daripada sumber pemasangan %s. Semak bahawa "
        "sumber boleh dicapai, atau berikan sumber lain dengan '--source'.";
    // The proxy address comes first, the status second. Status 407 is the HTTP code by which a
    // proxy asks for a login.
    messages["err_proxy_login_refused"] =
        "Proksi %s menolak log masuk (status HTTP %s). Semak pengguna dan kata laluan proksi.";
    // Reports that the check was given up for its cost, which is not the same as a value that
    // fails the pattern; param_value_no_match is for that.
    messages["err_regexp_too_complex"] =
        "Nilai tidak dapat disemak: ungkapan nalar memerlukan terlalu banyak langkah "
        "untuknya.";
    // Names two conditions on the file, its place inside the folder and a name free of control
    // characters. A name such as "../x" would lead out of the folder and break the first.
    messages["err_unsafe_file_name"] =
        "Sumber pakej memberikan nama fail %s, yang tidak dibenarkan: fail sumber mesti "
        "berada di dalam folder %s dan namanya tidak boleh mengandungi aksara kawalan.";
    // "Komponen ini" has no name beside it, so this reason needs a sentence before it that names
    // the component.
    messages["err_comp_uninstall_kept"] = "Katalog produk mengekalkan komponen ini dipasang selagi produk dipasang.";
    // The suffix in "binaannya" (its build) likewise points to a component mentioned earlier; the
    // value is the build file, not the component.
    messages["err_comp_uninstall_build_kept"] = "Fail binaannya %s tidak membenarkan komponen dialih keluar setelah dipasang.";
    // "Di situ" refers to the folder in the gap, which may lie on another disk than the product,
    // so the path must be shown in full for the advice to be of use.
    messages["err_download_folder_full"] = "Folder %s, tempat fail pakej dimuat turun, tiada ruang lagi. Kosongkan ruang di situ, kemudian jalankan pemasangan sekali lagi.";
}
