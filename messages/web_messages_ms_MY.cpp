/*
 * Supplies the Malay wording of the web wizard by storing one text under each message key in the
 * map it is given. It is a straight run of assignments with no conditions, and no entry depends on
 * an earlier one. The keys match those of the Korean and Norwegian functions, so a message added
 * to one language needs a counterpart in the others. Long texts are built from adjacent literals
 * that the compiler joins without adding anything, which makes the space at the end of each piece
 * necessary. Markup in a text takes effect on the page, so a literal ampersand or less-than sign
 * would have to be written as an entity.
 */
#include "messages/MessageSets.h"

// Malay web messages: the texts of the web wizard's pages, placed into
// HTML as they are. In the cancel confirmations a backslash and "n" are an
// escape for the page script, not a line break; the texts of the page scripts
// hold no apostrophe.
void fill_web_messages_ms_MY(MessageMap& messages) {
    // Here the program's name is translated, unlike in the Korean and Norwegian texts. web_intro2
    // repeats it, and the messages about self-upgrade and inactivity use it inside their
    // sentences, so a new name has to be carried through all of them.
    messages["web_caption"] = "Pemasang Vexon";
    messages["web_copyright"] = "2026 Trelmax.";
    // The sentence is finished by the next two texts, giving "ikuti pautan." at its end. The space
    // after "ikuti" is the only gap this file provides before the link word.
    messages["web_selfupgrade_autorefresh1"] =
        "Halaman ini akan dimuat semula secara automatik sebentar lagi.<br/>Jika anda "
        "menghadapi sebarang kesukaran, ikuti ";
    messages["web_selfupgrade_autorefresh2"] = "pautan";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Ringkasan produk:";
    messages["web_product_upgrade_avail"] = "Versi terkini yang tersedia:";
    // The %s is replaced by the name of the operating system, and the breaks on both sides of the
    // brackets give it a line of its own. The anchor opens and closes inside this one text, so a
    // translation can move the link's words freely as long as both tags stay.
    messages["web_releases_no_avail"] =
        "Tiada produk untuk sistem pengendalian anda<br/>( %s ) yang tersedia<br/> daripada "
        "sumber yang dipilih.<br/><br/>Anda boleh cuba <a href=\"preferences.html\">gunakan "
        "sumber lain</a>.<br/>";
    // Without the space that closes the first piece, "tentang" and "produk" would be joined into
    // one word, and the same holds for the next seam.
    messages["web_warn_server"] =
        "Pelayan Kemas Kini tidak dapat dicapai pada masa ini. Oleh itu, maklumat tentang "
        "produk dan kemas kini yang tersedia atau yang telah dipasang tidak dapat dipaparkan, "
        "dan tiada operasi yang dapat dilakukan.";
    messages["web_try_reconnect"] = "Cuba sambung semula";
    // The comma belongs to this text, so the reconnect text before it must not end in punctuation.
    // No space follows the conjunction here; the gap before the settings text has to come from
    // outside.
    messages["web_warn_server_or"] = ", atau";
    messages["web_check_settings"] = "semak tetapan pelayan Kemas Kini";
    messages["web_warn_server_end"] = ".";
    // The space at the end keeps the label apart from whatever is shown next to it. web_local_path
    // ends the same way, and web_required_preferences has its space in front because it follows a
    // mark.
    messages["web_mirror_url"] = "URL ke direktori yang mengandungi fail .inf3 ";
    messages["web_local_path"] = "Laluan mutlak ke fail .inf3 ";
    messages["web_required_preferences"] = " - medan wajib";
    messages["web_select_products"] = "Pilih produk yang ingin anda pasang atau kemas kini:";
    messages["web_select_installation_types"] = "Pilih jenis pemasangan untuk produk:";
    messages["web_install_version"] = "Pasang versi:";
    messages["web_installation_type"] = "Jenis pemasangan:";
    messages["web_upgrade_to"] = "Naik taraf ke:";
    // Opens the advice on versions that do not suit each other. web_works_better and
    // web_instead_of supply the wording for the single products, and web_bestwith_outtro closes it
    // with the two ways out: go back, or keep the chosen versions.
    messages["web_bestwith_intro"] =
        "Versi produk yang anda pilih tidak berfungsi dengan baik bersama-sama. Kami "
        "mengesyorkan agar anda memilih versi produk seperti berikut:";
    messages["web_works_better"] = " berfungsi lebih baik dengan ";
    messages["web_instead_of"] = "Anda telah memilih: ";
    messages["web_iup_cancel_confirm"] = "Pemasangan produk belum selesai.\\nBatalkan juga?";
    // The text tells the user that an asterisk marks the component in use among alternatives, so
    // it has to agree with the mark drawn in the component list.
    messages["web_components_intro"] =
        "Pilih komponen yang ingin anda pasang atau kemas kini. Kosongkan kotak semak bagi "
        "komponen yang tidak ingin anda pasang atau kemas kini. Jika versi produk baharu "
        "mengandungi komponen alternatif, komponen yang sedang digunakan ditandakan dengan "
        "asterisk (*).";
    messages["web_components_deps_intro1"] =
        "Pemasangan komponen yang dipilih memerlukan komponen berikut turut dipasang:";
    // Components listed under this opening are removed along with the user's choice, as
    // web_components_deps_remove_outtro says. The next opening has nearly the same words but
    // covers components that cannot be removed that way, and its closing text asks for an explicit
    // removal instead.
    messages["web_components_deps_remove_intro1"] =
        "Komponen berikut bergantung pada komponen yang akan anda alih keluar atau bercanggah "
        "dengan komponen yang akan anda pasang:";
    messages["web_components_deps_denied_remove_intro"] =
        "Komponen berikut bergantung pada komponen yang akan anda alih keluar atau bercanggah "
        "dengan komponen yang akan anda pasang, tetapi tidak boleh dialih keluar secara "
        "tersirat:";
    messages["web_components_deps_conflict_intro"] =
        "Permintaan pemasangan atau pengalihan keluar bagi komponen berikut bercanggah antara "
        "satu sama lain:";
    // Heading of the legend, with a space after the colon for the states that follow. Those states
    // are web_install_product_legend2 to web_install_product_legend4 in the second block:
    // installed, update available and not installed.
    messages["web_install_product_legend1"] = "Status komponen: ";
    messages["web_ac_cancel_confirm"] =
        "Penambahan atau pengalihan keluar komponen belum selesai.\\nBatalkan juga?";
    messages["web_uc_cancel_confirm"] = "Kemas kini komponen belum selesai.\\nBatalkan juga?";
    // Both names in braces are part of the code's interface and stay in English. For 3 chosen out
    // of 10 the result is "(3 daripada 10 dipilih)".
    messages["web_components_group_hint_selected"] = "(#{selected} daripada #{total} dipilih)";
    messages["web_install_cancel_confirm"] = "Pemasangan produk belum selesai.\\nBatalkan juga?";
    messages["web_progress_caption"] = "Produk yang diproses:";
    messages["web_operations_log"] = "Log operasi:";
    messages["web_progress_inactivity"] =
        "Nota: Pemasang Vexon ditutup secara automatik selepas 30 minit tanpa aktiviti. Dalam "
        "keadaan itu, untuk terus menggunakan Pemasang, anda perlu memulakan Pemasang semula.";
    // The four detailed response errors share one beginning and differ in the reason after the
    // colon: no root element, a wrong one, no status attribute, no product name.
    // web_err_pl_responce is the same message without a reason. The keys must be kept letter for
    // letter, as they are what a message is found by.
    messages["web_err_pl_responce_no_root"] =
        "Respons tidak sah daripada bahagian belakang: tiada elemen akar.";
    messages["web_err_pl_responce_wrong_root"] =
        "Respons tidak sah daripada bahagian belakang: elemen akar salah.";
    messages["web_err_pl_responce_no_status"] =
        "Respons tidak sah daripada bahagian belakang: atribut status tiada.";
    messages["web_err_pl_responce_no_prodname"] =
        "Respons tidak sah daripada bahagian belakang: nama produk tiada.";
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "PENTING: Kemas kini ini tidak boleh dibatalkan dengan memasang versi Vexon yang "
        "lebih lama di atasnya. Jika anda mencubanya, anda berisiko mengalami kegagalan "
        "sistem dan ketidakkonsistenan data.";
    // Phrased as a promise by the user, in the first person, so the text works as a statement to
    // agree to and not as a request from the program.
    messages["web_customer_feedback"] =
        "Saya ingin membantu Vexon menghasilkan produk yang lebih baik dengan menghantar "
        "maklumat tentang isu pemasangan dan kemas kini, serta isu lain jika berlaku.";

    // Further texts
    messages["web_intro1"] = "Selamat datang ke";
    messages["web_intro2"] = "Pemasang Vexon";
    messages["web_language"] = "Bahasa";
    messages["web_user_notice"] =
        "Log masuk dengan nama pengguna dan kata laluan pentadbir pelayan (root).";
    // web_bad_login names this field and the password field with the same words as their labels. A
    // changed label should be changed in that message as well.
    messages["web_login"] = "Nama pengguna";
    messages["web_password"] = "Kata laluan";
    messages["web_submit_user"] = "Log Masuk";
    messages["web_copyright_notice"] = "Hak cipta terpelihara";
    messages["web_bad_login"] = "Nama pengguna atau kata laluan tidak betul. Sila cuba lagi.";
    messages["web_wait_note"] = "Sila tunggu sementara log masuk anda disemak.";
    messages["web_selfupgrade_prepare"] =
        "Pemasang Vexon sedang memuat turun versi baharunya. Sila tunggu.";
    messages["web_selfupgrade_ready"] = "Versi baharu Pemasang Vexon telah dimulakan.";
    messages["web_short_intro"] = "Pilih operasi";
    // Carries the same words as web_ins_upg_product. They are separate keys, so editing one leaves
    // the other as it was.
    messages["web_short_or_intro"] = "Pasang atau naik taraf produk";
    messages["web_summary_page"] = "Ringkasan";
    messages["web_preferences_page"] = "Keutamaan";
    messages["web_ins_upg_product"] = "Pasang atau naik taraf produk";
    messages["web_ins_upg_product_rem"] =
        "Pasang produk baharu, atau naik taraf produk yang dipasang ke versi yang lebih baharu.";
    messages["web_update_components"] = "Kemas kini komponen";
    messages["web_update_components_rem"] =
        "Pasang kemas kini terkini bagi komponen yang dipasang.";
    messages["web_add_components"] = "Tambah komponen";
    messages["web_add_components_rem"] = "Tambah komponen pada produk yang dipasang.";
    messages["web_ins_upg_product_none"] =
        "Semua produk telah dipasang, dan tiada versi yang lebih baharu ditawarkan.";
    messages["web_update_components_none"] =
        "Komponen yang dipasang adalah terkini.";
    // Two conditions are reported at once, nothing left to add and nothing that may be removed,
    // because the operation offers both adding and removing.
    messages["web_add_components_none"] =
        "Semua komponen produk yang dipasang telah dipasang, dan tiada satu pun boleh dialih keluar.";
    // Covers the case before any product is installed, when an operation on installed products has
    // nothing to work on. The _none texts above speak of installed products or components and
    // would be wrong then.
    messages["web_operation_needs_product"] =
        "Belum ada produk yang dipasang.";
    messages["web_add_remove_components"] = "Tambah atau alih keluar komponen";
    messages["web_add_remove_components_rem"] =
        "Tambah komponen pada produk yang dipasang, atau alih keluar komponen daripadanya.";
    messages["web_product_update_avail"] = "Kemas kini tersedia.";
    messages["web_product_not_installed"] = "Tidak dipasang";
    messages["web_prodversion_details"] = "Butiran versi";
    messages["web_product_details"] = "Butiran produk";
    messages["web_product_version"] = "Versi";
    messages["web_deckwright_using"] = "Anda sedang menggunakan Pemasang Vexon.";
    messages["web_terms_conditions"] = "Terma dan syarat";
    messages["web_product_source"] = "Sumber produk";
    messages["web_download_from"] = "Muat turun daripada";
    messages["web_official_server"] = "Pelayan kemas kini rasmi Vexon";
    messages["web_mirror_server"] = "Pelayan cermin";
    messages["web_local_media"] = "Media setempat";
    messages["web_storage_directory"] = "Direktori untuk fail yang dimuat turun";
    messages["web_proxy_using"] = "Gunakan pelayan proksi";
    messages["web_proxy_address"] = "Alamat dan port pelayan proksi";
    messages["web_proxy_auth"] = "Pelayan proksi memerlukan pengesahan";
    messages["web_installer_settings"] = "Tetapan pemasang";
    messages["web_interface_language"] = "Bahasa antara muka";
    messages["web_save_preferences"] = "Simpan";
    messages["web_discard_changes"] = "Buang perubahan";
    messages["web_bad_fields_values"] =
        "Sesetengah medan mengandungi nilai yang salah. Betulkan nilai tersebut dan cuba lagi.";
    messages["web_field_locked_by_vendor"] =
        "Nilai ini ditetapkan oleh pembekal anda dan tidak boleh diubah.";
    // The remedy is a restart with the source given on the command line.
    // web_catalogue_restart_with_source gives the same advice and names the option itself.
    messages["web_enable_source_edit_hint"] =
        "Untuk menggunakan sumber lain, mulakan pemasang semula dengan sumber tersebut pada "
        "baris perintahnya.";
    messages["web_source_change_hint"] =
        "Apabila anda menukar sumber, senarai produk yang tersedia akan dibaca semula.";
    messages["web_preview_components"] = "Pratonton komponen";
    messages["web_continue"] = "Teruskan";
    messages["web_back"] = "Kembali";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Saya memahami risikonya dan ingin meneruskan tanpa menyelesaikan isu tersebut.";
    messages["web_select_checkbox_to_continue"] = "Tandakan kotak semak untuk meneruskan.";
    messages["web_cancel_installation"] = "Batalkan pemasangan";
    messages["web_cancel_upgrade"] = "Batalkan naik taraf";
    messages["web_products_allready_installed"] =
        "Produk dan komponen yang dipilih sudah dipasang.";
    messages["web_products_installed_success"] = "Semua perubahan berjaya digunakan.";
    messages["web_bestwith_outtro"] =
        "Kembali untuk menukar versi, atau teruskan dengan versi yang anda pilih.";
    messages["web_components_add"] = "Pilih komponen yang hendak ditambah";
    messages["web_components_update"] = "Pilih komponen yang hendak dikemas kini";
    messages["web_show_only_installed"] = "Paparkan komponen yang dipasang sahaja";
    messages["web_add_components_intro"] =
        "Pilih komponen yang ingin anda tambah pada produk atau alih keluar daripadanya.";
    messages["web_update_components_intro"] = "Pilih komponen yang ingin anda kemas kini.";
    messages["web_components_deps_outtro"] = "Adakah anda ingin meneruskan?";
    messages["web_components_deps_remove_outtro"] =
        "Komponen ini juga akan dialih keluar. Adakah anda ingin meneruskan?";
    messages["web_components_deps_denied_remove_outro"] =
        "Alih keluar komponen ini secara tersurat terlebih dahulu, kemudian cuba lagi.";
    messages["web_components_deps_conflict_outro"] =
        "Ubah pilihan anda untuk menyelesaikan percanggahan.";
    messages["web_cancel_modifying"] = "Batalkan perubahan";
    messages["web_cancel_updating"] = "Batalkan kemas kini";
    messages["web_install_product_legend2"] = "Dipasang";
    messages["web_install_product_legend3"] = "Kemas kini tersedia";
    messages["web_install_product_legend4"] = "Tidak dipasang";
    messages["web_components_to_be_installed"] = "Akan dipasang";
    messages["web_components_to_be_removed"] = "Akan dialih keluar";
    // The four choices form two pairs. An installed component can be kept or removed, and one that
    // is not installed can be left out or installed.
    messages["web_components_dropdown_leave_installed"] = "Biarkan dipasang";
    messages["web_components_dropdown_delete"] = "Alih keluar";
    messages["web_components_dropdown_do_not_install"] = "Jangan pasang";
    messages["web_components_dropdown_to_install"] = "Pasang";
    messages["web_components_uninstall_not_supported"] = "Komponen ini tidak boleh dialih keluar";
    messages["web_components_params"] = "Tetapan komponen";
    messages["web_params_note"] = "Tentukan tetapan bagi komponen yang dipilih.";
    messages["web_progress_waiting"] = "Menunggu";
    messages["web_inprogress"] = "Sedang berjalan";
    messages["web_err_pl_responce"] = "Respons tidak sah daripada bahagian belakang.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Sandarkan data anda sebelum meneruskan.";
    messages["web_select_product"] = "Pilih %s";
    messages["web_most_used_components"] = "Pasang komponen yang paling kerap digunakan";
    // With a field called "Kata laluan" and a limit of 64 the text reads "Nilai medan Kata laluan
    // terlalu panjang: paling banyak 64 aksara diterima." Swapping the two placeholders would swap
    // the name and the number.
    messages["web_field_too_long"] =
        "Nilai medan %s terlalu panjang: paling banyak %s aksara diterima.";
    // The placeholder is a bare number; the unit, "saat" for seconds, is part of the text. The
    // same applies to web_catalogue_next_try.
    messages["web_login_wait"] =
        "Terlalu banyak log masuk yang gagal dari rangkaian anda. Sila tunggu %s saat sebelum mencuba lagi.";
    messages["web_wizard_refreshing"] =
        "Pemasang sedang menyegarkan datanya. Halaman ini akan disegarkan secara automatik sebentar lagi.";
    messages["web_installation_stopped"] =
        "Pemasangan dihentikan atas permintaan pengendali, dan pemasang telah tamat.";
    messages["web_catalogue_next_try"] = "Percubaan seterusnya dalam %s saat.";
    messages["web_catalogue_try_now"] = "Cuba lagi sekarang";
    messages["web_catalogue_retrying"] =
        "Pemasang sedang membaca senarai produk sekali lagi. Percubaan terakhir gagal: %s";
    // Meant for a source that can be changed in the wizard, and it refers to the page by its title
    // in web_preferences_page. The next text is for a source fixed on the command line, where only
    // a restart helps. Its --source is typed by the user and must not be translated.
    messages["web_catalogue_change_source"] =
        "Untuk membacanya daripada sumber lain atau melalui proksi lain, tukar kedua-duanya "
        "pada halaman Keutamaan.";
    messages["web_catalogue_restart_with_source"] =
        "Sumber ini diberikan pada baris perintah. Untuk menggunakan sumber lain, hentikan "
        "pemasang dan mulakannya semula dengan --source yang lain.";
}
