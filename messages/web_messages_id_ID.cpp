/*
 * Stores the Indonesian wording of the installer's web pages in the map it is handed, overwriting
 * whatever a key held before and leaving other keys alone. It runs straight through without
 * conditions, and the texts do not depend on one another, though several are pieces of one
 * sentence whose spacing and punctuation only work when shown in sequence. Markers such as %s and
 * #{...} are stored as they are, to be filled when a text is used. The texts use ASCII letters
 * only, so they do not depend on the source encoding.
 */
#include "messages/MessageSets.h"

// Indonesian web messages: the texts of the web wizard's pages, placed into
// HTML as they are. In the cancel confirmations a backslash and "n" are an
// escape for the page script, not a line break; the texts of the page scripts
// hold no apostrophe.
void fill_web_messages_id_ID(MessageMap& messages) {
    // The name "Pemasang Vexon" is translated here and repeated literally in other texts, so a
    // change of name has to be carried through each of them.
    messages["web_caption"] = "Pemasang Vexon";
    messages["web_copyright"] = "2026 Trelmax.";
    // The three fragments read "ikuti tautan " + "ini" + ".". Indonesian puts the demonstrative
    // after its noun, which is why the link itself is just the word "ini" and the noun stays in
    // the first fragment, followed by the space that separates them.
    messages["web_selfupgrade_autorefresh1"] =
        "Halaman ini akan dimuat ulang secara otomatis sebentar lagi.<br/>Jika Anda "
        "mengalami kesulitan, ikuti tautan ";
    messages["web_selfupgrade_autorefresh2"] = "ini";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Ringkasan produk:";
    messages["web_product_upgrade_avail"] = "Versi terbaru yang tersedia:";
    // One of the breaks between literals falls inside the anchor tag, so the space after "<a" is
    // essential: without it the tag would turn into "<ahref". The single %s takes the operating
    // system, for example "( Linux x86_64 )" on the second row.
    messages["web_releases_no_avail"] =
        "Tidak ada produk untuk sistem operasi Anda<br/>( %s ) yang tersedia<br/> dari "
        "sumber yang dipilih.<br/><br/>Anda dapat mencoba <a "
        "href=\"preferences.html\">menggunakan sumber lain</a>.<br/>";
    messages["web_warn_server"] =
        "Server Pembaruan saat ini tidak dapat diakses. Oleh karena itu, informasi tentang "
        "produk dan pembaruan yang tersedia maupun yang sudah terpasang tidak dapat "
        "ditampilkan, dan tidak ada operasi yang dapat dilakukan.";
    // Read with the three texts after it as "Coba sambungkan kembali" + ", atau" + "periksa
    // pengaturan server Pembaruan" + ".". The comma belongs to the connecting piece, so the first
    // action shows no stray punctuation; the space after "atau" is not in the text.
    messages["web_try_reconnect"] = "Coba sambungkan kembali";
    messages["web_warn_server_or"] = ", atau";
    messages["web_check_settings"] = "periksa pengaturan server Pembaruan";
    messages["web_warn_server_end"] = ".";
    // Asks for a directory URL, while web_local_path asks for the path of the .inf3 file itself.
    // Both labels end in a space that separates them from what follows.
    messages["web_mirror_url"] = "URL ke direktori dengan file .inf3 ";
    messages["web_local_path"] = "Jalur absolut ke file .inf3 ";
    // Stands behind the marker for mandatory fields, which is why it starts with a space and a
    // dash.
    messages["web_required_preferences"] = " - kolom wajib diisi";
    messages["web_select_products"] = "Pilih produk yang ingin Anda pasang atau perbarui:";
    messages["web_select_installation_types"] = "Pilih tipe pemasangan untuk produk:";
    messages["web_install_version"] = "Pasang versi:";
    messages["web_installation_type"] = "Tipe pemasangan:";
    messages["web_upgrade_to"] = "Tingkatkan ke:";
    // Introduces suggested version combinations; each suggestion is put together from the next two
    // fragments, and web_bestwith_outtro closes the page by leaving the choice to the user.
    messages["web_bestwith_intro"] =
        "Versi produk yang Anda pilih tidak bekerja dengan baik bersama-sama. Kami "
        "menyarankan agar Anda memilih versi produk sebagai berikut:";
    messages["web_works_better"] = " bekerja lebih baik dengan ";
    messages["web_instead_of"] = "Anda telah memilih: ";
    // The two characters backslash and n reach the script unchanged and become a line break there,
    // so the question shows on its own row below the statement. With a real line break in their
    // place, an ordinary quoted JavaScript string would be a syntax error.
    messages["web_iup_cancel_confirm"] = "Pemasangan produk belum selesai.\\nBatalkan saja?";
    // The asterisk is explained here in words, so a different mark in the component list would
    // leave this explanation pointing at nothing.
    messages["web_components_intro"] =
        "Pilih komponen yang ingin Anda pasang atau perbarui. Hapus centang pada kotak "
        "centang komponen yang tidak ingin Anda pasang atau perbarui. Jika versi produk "
        "baru berisi komponen alternatif, komponen yang saat ini digunakan ditandai dengan "
        "tanda bintang (*).";
    // Each of the dependency introductions has a closing text set further down. Where the
    // installer can act by itself the closing text is a question, and where it cannot it is an
    // instruction.
    messages["web_components_deps_intro1"] =
        "Pemasangan komponen yang dipilih mengharuskan komponen berikut juga dipasang:";
    messages["web_components_deps_remove_intro1"] =
        "Komponen berikut bergantung pada komponen yang akan Anda hapus atau berkonflik "
        "dengan komponen yang akan Anda pasang:";
    // "Secara implisit" means the installer will not remove these components as a side effect of
    // another choice; the closing text asks for the explicit removal that is needed first.
    messages["web_components_deps_denied_remove_intro"] =
        "Komponen berikut bergantung pada komponen yang akan Anda hapus atau berkonflik "
        "dengan komponen yang akan Anda pasang, tetapi tidak dapat dihapus secara implisit:";
    messages["web_components_deps_conflict_intro"] =
        "Permintaan pemasangan atau penghapusan untuk komponen berikut saling berkonflik:";
    // Only the heading ends in a colon and a space; the state names legend2 to legend4 follow it
    // and carry no punctuation.
    messages["web_install_product_legend1"] = "Status komponen: ";
    messages["web_ac_cancel_confirm"] =
        "Penambahan atau penghapusan komponen belum selesai.\\nBatalkan saja?";
    messages["web_uc_cancel_confirm"] = "Pembaruan komponen belum selesai.\\nBatalkan saja?";
    // With selected 3 and total 12 this gives "(3 dari 12 dipilih)". The names inside #{...} are
    // identifiers for the substitution, so translating them would leave the markers unfilled.
    messages["web_components_group_hint_selected"] = "(#{selected} dari #{total} dipilih)";
    // Repeats the text of web_iup_cancel_confirm under a second key; the two are separate entries,
    // and editing one does not touch the other.
    messages["web_install_cancel_confirm"] = "Pemasangan produk belum selesai.\\nBatalkan saja?";
    messages["web_progress_caption"] = "Produk yang diproses:";
    messages["web_operations_log"] = "Log operasi:";
    // The limit of 30 minutes is part of the sentence. If the real limit changes, this number has
    // to be edited by hand, here and in the other languages.
    messages["web_progress_inactivity"] =
        "Catatan: Pemasang Vexon akan tertutup secara otomatis setelah 30 menit tanpa "
        "aktivitas. Dalam hal ini, untuk melanjutkan pekerjaan dengan Pemasang, Anda perlu "
        "memulai Pemasang lagi.";
    // The texts for replies that cannot be used name the exact defect: no root element, a wrong
    // one, no status or no product name. A general version without a cause, web_err_pl_responce,
    // is set further down.
    messages["web_err_pl_responce_no_root"] = "Respons buruk dari backend: tidak ada elemen root.";
    messages["web_err_pl_responce_wrong_root"] = "Respons buruk dari backend: elemen root salah.";
    messages["web_err_pl_responce_no_status"] =
        "Respons buruk dari backend: atribut status tidak ada.";
    messages["web_err_pl_responce_no_prodname"] =
        "Respons buruk dari backend: nama produk tidak ada.";
    // Says that installing an older version on top does not undo this update; the advice to back
    // up is a separate text, web_downgrade_warning_for_vexon_10_line2, so both are needed for the
    // whole warning.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "PENTING: Pembaruan ini tidak dapat dibatalkan dengan memasang versi Vexon yang "
        "lebih lama di atasnya. Jika Anda mencobanya, Anda berisiko mengalami kegagalan "
        "sistem dan inkonsistensi data.";
    // The user speaks here, giving consent, so the list of what is sent must stay true to what is
    // sent.
    messages["web_customer_feedback"] =
        "Saya ingin membantu Vexon membuat produk yang lebih baik lagi dengan mengirimkan "
        "informasi tentang masalah pemasangan dan pembaruan, serta masalah lain jika terjadi.";

    // Further texts
    messages["web_intro1"] = "Selamat datang di";
    // Follows "Selamat datang di", which ends without a space, so the separation between greeting
    // and name is left to the page.
    messages["web_intro2"] = "Pemasang Vexon";
    messages["web_language"] = "Bahasa";
    messages["web_user_notice"] =
        "Masuk dengan nama pengguna dan kata sandi administrator server (root).";
    messages["web_login"] = "Nama pengguna";
    messages["web_password"] = "Kata sandi";
    messages["web_submit_user"] = "Masuk";
    messages["web_copyright_notice"] = "Hak cipta dilindungi undang-undang.";
    messages["web_bad_login"] = "Nama pengguna atau kata sandi salah. Silakan coba lagi.";
    messages["web_wait_note"] = "Harap tunggu selagi data login Anda diperiksa.";
    messages["web_selfupgrade_prepare"] =
        "Pemasang Vexon sedang mengunduh versi barunya. Harap tunggu.";
    messages["web_selfupgrade_ready"] = "Versi baru Pemasang Vexon telah dimulai.";
    messages["web_short_intro"] = "Pilih operasi";
    messages["web_short_or_intro"] = "Pasang atau tingkatkan produk";
    messages["web_summary_page"] = "Ringkasan";
    messages["web_preferences_page"] = "Perbarui sumber dan pengaturan pemasangan";
    messages["web_ins_upg_product"] = "Pasang atau tingkatkan produk";
    // Describes the action for the case where there is something to do; web_ins_upg_product_none
    // is the wording for when all products are installed and no newer version exists.
    messages["web_ins_upg_product_rem"] =
        "Pasang produk baru, atau tingkatkan produk yang terpasang ke versi yang lebih baru.";
    messages["web_update_components"] = "Perbarui komponen";
    messages["web_update_components_rem"] =
        "Pasang pembaruan terbaru dari komponen yang terpasang.";
    messages["web_add_components"] = "Tambahkan komponen";
    messages["web_add_components_rem"] = "Tambahkan komponen ke produk yang terpasang.";
    messages["web_ins_upg_product_none"] =
        "Semua produk sudah terpasang, dan tidak ada versi yang lebih baru.";
    messages["web_update_components_none"] =
        "Komponen yang terpasang sudah mutakhir.";
    // Makes two claims at once, that everything is installed and that nothing can be removed, so
    // it suits only the case where neither adding nor removing is possible.
    messages["web_add_components_none"] =
        "Semua komponen dari produk yang terpasang sudah terpasang, dan tidak ada yang dapat dihapus.";
    messages["web_operation_needs_product"] =
        "Belum ada produk yang terpasang.";
    messages["web_add_remove_components"] = "Tambahkan atau hapus komponen";
    messages["web_add_remove_components_rem"] =
        "Tambahkan komponen ke produk yang terpasang, atau hapus komponen darinya.";
    messages["web_product_update_avail"] = "Pembaruan tersedia.";
    messages["web_product_not_installed"] = "Tidak terpasang";
    messages["web_prodversion_details"] = "Detail versi";
    messages["web_product_details"] = "Detail produk";
    messages["web_product_version"] = "Versi";
    messages["web_deckwright_using"] = "Anda menggunakan Pemasang Vexon.";
    messages["web_terms_conditions"] = "Syarat dan ketentuan";
    messages["web_product_source"] = "Sumber produk";
    messages["web_download_from"] = "Unduh dari";
    // The official server, a mirror and local media are the alternatives for the product source;
    // web_mirror_url and web_local_path are the labels for the details of the latter two.
    messages["web_official_server"] = "Server pembaruan resmi Vexon";
    messages["web_mirror_server"] = "Server mirror";
    messages["web_local_media"] = "Media lokal";
    messages["web_storage_directory"] = "Direktori untuk file yang diunduh";
    messages["web_proxy_using"] = "Gunakan server proxy";
    messages["web_proxy_address"] = "Alamat dan port server proxy";
    messages["web_proxy_auth"] = "Server proxy memerlukan autentikasi";
    messages["web_installer_settings"] = "Pengaturan pemasang";
    messages["web_interface_language"] = "Bahasa antarmuka";
    messages["web_save_preferences"] = "Simpan";
    messages["web_discard_changes"] = "Buang perubahan";
    messages["web_bad_fields_values"] =
        "Beberapa kolom berisi nilai yang salah. Perbaiki nilainya dan coba lagi.";
    messages["web_field_locked_by_vendor"] =
        "Nilai ini ditetapkan oleh penyedia Anda dan tidak dapat diubah.";
    // Applies when the source cannot be changed on the page, and so points to the command line.
    // The text after it applies when it can be changed, and warns that the product list will then
    // be read again.
    messages["web_enable_source_edit_hint"] =
        "Untuk menggunakan sumber lain, mulai ulang pemasang dengan sumber tersebut di "
        "baris perintahnya.";
    messages["web_source_change_hint"] =
        "Saat Anda mengubah sumber, daftar produk yang tersedia akan dibaca ulang.";
    messages["web_preview_components"] = "Pratinjau komponen";
    messages["web_continue"] = "Lanjutkan";
    messages["web_back"] = "Kembali";
    // A statement by the user, for a checkbox that has to be ticked before going on despite
    // unresolved problems.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Saya memahami risikonya dan ingin melanjutkan tanpa menyelesaikan masalah tersebut.";
    messages["web_select_checkbox_to_continue"] = "Pilih kotak centang untuk melanjutkan.";
    messages["web_cancel_installation"] = "Batalkan pemasangan";
    // "Peningkatan" is a move to a newer product version, while "pembaruan" in web_cancel_updating
    // is an update of components; the two cancel labels rely on that difference.
    messages["web_cancel_upgrade"] = "Batalkan peningkatan";
    messages["web_products_allready_installed"] =
        "Produk dan komponen yang dipilih sudah terpasang.";
    messages["web_products_installed_success"] = "Semua perubahan berhasil diterapkan.";
    messages["web_bestwith_outtro"] =
        "Kembali untuk mengubah versi, atau lanjutkan dengan versi yang Anda pilih.";
    messages["web_components_add"] = "Pilih komponen yang akan ditambahkan";
    messages["web_components_update"] = "Pilih komponen yang akan diperbarui";
    messages["web_show_only_installed"] = "Tampilkan hanya komponen yang terpasang";
    messages["web_add_components_intro"] =
        "Pilih komponen yang ingin Anda tambahkan ke produk atau hapus dari produk.";
    messages["web_update_components_intro"] = "Pilih komponen yang ingin Anda perbarui.";
    messages["web_components_deps_outtro"] = "Apakah Anda ingin melanjutkan?";
    // Tells the user that more will be removed than was selected, before asking for agreement, so
    // the question should not be shown without this first sentence.
    messages["web_components_deps_remove_outtro"] =
        "Komponen ini juga akan dihapus. Apakah Anda ingin melanjutkan?";
    messages["web_components_deps_denied_remove_outro"] =
        "Hapus komponen ini secara eksplisit terlebih dahulu, lalu coba lagi.";
    messages["web_components_deps_conflict_outro"] =
        "Ubah pilihan Anda untuk menyelesaikan konflik.";
    messages["web_cancel_modifying"] = "Batalkan perubahan";
    messages["web_cancel_updating"] = "Batalkan pembaruan";
    messages["web_install_product_legend2"] = "Terpasang";
    messages["web_install_product_legend3"] = "Pembaruan tersedia";
    messages["web_install_product_legend4"] = "Tidak terpasang";
    messages["web_components_to_be_installed"] = "Akan dipasang";
    messages["web_components_to_be_removed"] = "Akan dihapus";
    // The first two choices suit a component that is already installed, the last two one that is
    // not, so a dropdown needs one pair at a time.
    messages["web_components_dropdown_leave_installed"] = "Biarkan terpasang";
    messages["web_components_dropdown_delete"] = "Hapus";
    messages["web_components_dropdown_do_not_install"] = "Jangan pasang";
    messages["web_components_dropdown_to_install"] = "Pasang";
    messages["web_components_uninstall_not_supported"] = "Komponen ini tidak dapat dihapus";
    messages["web_components_params"] = "Pengaturan komponen";
    messages["web_params_note"] = "Tentukan pengaturan komponen yang dipilih.";
    messages["web_progress_waiting"] = "Menunggu";
    messages["web_inprogress"] = "Sedang berlangsung";
    messages["web_err_pl_responce"] = "Respons buruk dari backend.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Cadangkan data Anda sebelum melanjutkan.";
    // The verb comes first in Indonesian, so the name goes at the end; the marker lets each
    // language choose its own position.
    messages["web_select_product"] = "Pilih %s";
    messages["web_most_used_components"] = "Instal komponen yang paling sering digunakan";
    // The first %s is the field name and the second the limit: "Kata sandi" and "64" give "Nilai
    // kolom Kata sandi terlalu panjang: paling banyak 64 karakter yang diterima." Plain %s markers
    // carry no position, so a rewording has to keep this order.
    messages["web_field_too_long"] =
        "Nilai kolom %s terlalu panjang: paling banyak %s karakter yang diterima.";
    // Takes the remaining wait in seconds; with 45 it says "Harap tunggu 45 detik". Indonesian
    // nouns do not change after a number, so no separate singular is needed.
    messages["web_login_wait"] =
        "Terlalu banyak login gagal dari jaringan Anda. Harap tunggu %s detik sebelum mencoba lagi.";
    // Promises that the page reloads by itself and offers no link, so it only makes sense on a
    // page that really does so.
    messages["web_wizard_refreshing"] =
        "Penginstal sedang menyegarkan datanya. Halaman ini akan menyegarkan dirinya sendiri sebentar lagi.";
    messages["web_installation_stopped"] =
        "Instalasi dihentikan atas permintaan operator, dan pemasang telah berakhir.";
    messages["web_catalogue_next_try"] = "Percobaan berikutnya dalam %s detik.";
    messages["web_catalogue_try_now"] = "Coba lagi sekarang";
    // The reason for the last failed attempt goes at the very end, after the colon, and no full
    // stop follows it.
    messages["web_catalogue_retrying"] =
        "Pemasang sedang membaca daftar produk lagi. Percobaan terakhir gagal: %s";
    // For a source and proxy that can be edited in the wizard. When the source came from the
    // command line, the next text applies instead and asks for a restart.
    messages["web_catalogue_change_source"] =
        "Untuk membacanya dari sumber lain atau melalui proxy lain, ubah keduanya di halaman "
        "Preferensi.";
    // The option --source has to be typed exactly so, which is why it stands untranslated in the
    // sentence.
    messages["web_catalogue_restart_with_source"] =
        "Sumber ini diberikan di baris perintah. Untuk menggunakan sumber lain, hentikan "
        "pemasang dan mulai lagi dengan --source yang lain.";
}
