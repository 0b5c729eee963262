/*
 * Writes the Turkish interface texts into the caller's message map, one fixed string per key. The
 * function runs straight through: it has no branches, reads nothing back from the map and returns
 * nothing. No key is assigned twice, so the order of the lines does not affect the result. Some
 * texts are whole sentences, others are fragments that bring their own joining spaces or
 * punctuation, and a few are templates with %s or #{name} slots. The Ukrainian table holds the
 * same keys in the same order, so a key added, dropped or respelled here must change there too to
 * keep the two in step.
 */
#include "messages/MessageSets.h"

// Turkish web messages: the texts of the web wizard's pages, placed into HTML
// as they are. In the cancel confirmations a backslash and "n" are an escape
// for the page script, not a line break; those texts and the other script
// strings hold no apostrophe, so a suffix after a name is avoided there.
void fill_web_messages_tr_TR(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // The three autorefresh texts form one sentence: "... bu " + "bağlantısını izleyin" + ".", the
    // middle one being the words to follow. The space at the end keeps "bu" apart from them. The
    // space after "sorunla" matters as well, because C++ joins neighbouring literals with nothing
    // between them.
    messages["web_selfupgrade_autorefresh1"] =
        "Bu sayfa birazdan otomatik olarak yenilenecektir.<br>Herhangi bir sorunla "
        "karşılaşırsanız, bu ";
    messages["web_selfupgrade_autorefresh2"] = "bağlantısını izleyin";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Ürün özeti:";
    messages["web_product_upgrade_avail"] = "Kullanılabilir en son sürüm:";
    // The single %s stands for the operating system, so a value of "Linux" reads "( Linux )". The
    // backslashes only protect the quotes from C++; the page gets a plain href="preferences.html".
    // The <br> and <a> tags are live markup and have to stay balanced when the wording changes.
    messages["web_releases_no_avail"] =
        "Seçilen kaynakta işletim sisteminiz<br>( %s ) için kullanılabilir<br> ürün "
        "yok.<br><br><a href=\"preferences.html\">Başka bir kaynak kullanmayı</a> "
        "deneyebilirsiniz.<br>";
    messages["web_warn_server"] =
        "Güncelleme sunucusuna şu anda erişilemiyor. Bu nedenle kullanılabilir ve zaten kurulu "
        "ürünler ile güncellemeler hakkında bilgi gösterilemiyor ve hiçbir işlem yapılamıyor.";
    // This text and the next three are read in a row: reconnect, "veya", check the settings, then
    // the full stop. None of them carries a joining space, unlike the autorefresh texts, so the
    // gaps have to come from where they are put together.
    messages["web_try_reconnect"] = "Yeniden bağlanmayı deneyin";
    messages["web_warn_server_or"] = "veya";
    messages["web_check_settings"] = "Güncelleme sunucusu ayarlarını denetleyin";
    messages["web_warn_server_end"] = ".";
    // A label with a trailing space that separates it from what follows; the same holds for the
    // local path. The leading dot belongs to the file extension and is not punctuation.
    messages["web_mirror_url"] = ".inf3 dosyasını içeren dizinin URL'si ";
    messages["web_local_path"] = ".inf3 dosyasının mutlak yolu ";
    messages["web_required_preferences"] = " - gerekli alanlar";
    messages["web_select_products"] = "Kurmak veya güncellemek istediğiniz ürünleri seçin:";
    messages["web_select_installation_types"] = "Ürünlerin kurulum tiplerini seçin:";
    messages["web_install_version"] = "Kurulacak sürüm:";
    messages["web_installation_type"] = "Kurulum tipi:";
    messages["web_upgrade_to"] = "Güncellenecek sürüm:";
    messages["web_bestwith_intro"] =
        "Seçtiğiniz ürün sürümleri birlikte iyi çalışmıyor. Ürün sürümlerini aşağıdaki gibi "
        "seçmenizi öneririz:";
    // Joins two names: the comma attaches directly to the one before and the trailing space leaves
    // room for the one after, as in "A, bununla daha iyi çalışır B". Adding a space in front would
    // detach the comma.
    messages["web_works_better"] = ", bununla daha iyi çalışır ";
    messages["web_instead_of"] = "Seçiminiz: ";
    // The doubled backslash yields two characters, a backslash and an "n", which the page script
    // turns into a line break. A single backslash would put a real line break inside the script
    // string and break it. The text for web_install_cancel_confirm is the same, so reword both
    // together.
    messages["web_iup_cancel_confirm"] = "Ürün kurulumu tamamlanmadı.\\nYine de iptal edilsin mi?";
    // The star in the last sentence explains a mark shown beside components, so the sign in
    // brackets has to remain the one the page uses.
    messages["web_components_intro"] =
        "Kurmak veya güncellemek istediğiniz bileşenleri seçin. Kurmak veya güncellemek "
        "istemediğiniz bileşenlerin onay kutularını temizleyin. Yeni bir ürün sürümü alternatif "
        "bileşenler içeriyorsa, şu anda kullanılan bileşen yıldız işaretiyle (*) gösterilir.";
    // Each dependency case has an opening text ending in a colon, after which the components are
    // listed, and a closing text further down. The keys of the closing texts end partly in
    // "outtro" and partly in "outro", so copy them rather than type them.
    messages["web_components_deps_intro1"] =
        "Seçilen bileşenlerin kurulması için aşağıdaki bileşenlerin de kurulması gerekir:";
    messages["web_components_deps_remove_intro1"] =
        "Aşağıdaki bileşenler, kaldıracağınız bileşenlere bağımlı ya da kuracağınız bileşenlerle "
        "çakışıyor:";
    // Repeats the sentence of the removal case and adds that these components cannot be removed
    // implicitly. A change to the shared part belongs in both.
    messages["web_components_deps_denied_remove_intro"] =
        "Aşağıdaki bileşenler, kaldıracağınız bileşenlere bağımlı ya da kuracağınız bileşenlerle "
        "çakışıyor, ancak örtük olarak kaldırılamaz:";
    messages["web_components_deps_conflict_intro"] =
        "Aşağıdaki bileşenlerin kurulum veya kaldırma istekleri birbiriyle çakışıyor:";
    messages["web_install_product_legend1"] = "Bileşenlerin durumu: ";
    messages["web_ac_cancel_confirm"] =
        "Bileşenlerin eklenmesi veya kaldırılması tamamlanmadı.\\nYine de iptal edilsin mi?";
    messages["web_uc_cancel_confirm"] =
        "Bileşenlerin güncellenmesi tamamlanmadı.\\nYine de iptal edilsin mi?";
    // The slots here are named, not %s, so their order is free and only the names must survive
    // translation: with 3 of 12 selected the hint reads "(3 / 12 seçildi)".
    messages["web_components_group_hint_selected"] = "(#{selected} / #{total} seçildi)";
    messages["web_install_cancel_confirm"] =
        "Ürün kurulumu tamamlanmadı.\\nYine de iptal edilsin mi?";
    messages["web_progress_caption"] = "İşlenen ürünler:";
    messages["web_operations_log"] = "İşlem günlüğü:";
    // The 30 minutes are plain text, not a slot. If the idle limit changes, this number has to be
    // edited by hand in each language.
    messages["web_progress_inactivity"] =
        "Not: Vexon Installer 30 dakika işlem yapılmadığında kendiliğinden kapanır. Bu durumda "
        "kurulumcuyla çalışmaya devam etmek için onu yeniden başlatmanız gerekir.";
    // The four detailed errors begin with the wording of web_err_pl_responce and add the cause
    // after a colon. In the third, "status" is the attribute's own name and therefore stays
    // untranslated.
    messages["web_err_pl_responce_no_root"] = "Arka uçtan hatalı yanıt: kök öğe yok.";
    messages["web_err_pl_responce_wrong_root"] = "Arka uçtan hatalı yanıt: kök öğe yanlış.";
    messages["web_err_pl_responce_no_status"] = "Arka uçtan hatalı yanıt: status özniteliği eksik.";
    messages["web_err_pl_responce_no_prodname"] = "Arka uçtan hatalı yanıt: ürün adı eksik.";
    // First half of a warning whose second half, the advice to back up data, is
    // web_downgrade_warning_for_vexon_10_line2. The version appears only in the key, not in the
    // text.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "ÖNEMLİ: Bu güncellemenin üzerine Vexon'un daha eski bir sürümünü kurarak geri dönmek "
        "olanaksızdır. Bunu denerseniz sistem arızaları ve veri tutarsızlığı riskine girersiniz.";
    messages["web_customer_feedback"] =
        "Kurulum ve güncelleme sorunları ile karşılaşılan diğer sorunlar hakkında bilgi göndererek "
        "Vexon'un daha da iyi ürünler yapmasına yardımcı olmak istiyorum.";

    // Further texts
    messages["web_intro1"] = "Hoş geldiniz";
    // The product name stands alone here because the Turkish greeting before it is complete in
    // itself; the Ukrainian one runs on into this text.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Dil";
    messages["web_user_notice"] =
        "Sunucu yöneticisinin (root) kullanıcı adı ve parolasıyla oturum açın.";
    messages["web_login"] = "Kullanıcı adı";
    messages["web_password"] = "Parola";
    messages["web_submit_user"] = "Oturum Aç";
    messages["web_copyright_notice"] = "Tüm hakları saklıdır.";
    // Leaves open whether the name or the password was wrong. Naming one of them would tell the
    // reader whether the account exists.
    messages["web_bad_login"] = "Kullanıcı adı veya parola yanlış. Lütfen yeniden deneyin.";
    messages["web_wait_note"] = "Oturum açma bilgileriniz denetlenirken lütfen bekleyin.";
    messages["web_selfupgrade_prepare"] =
        "Vexon Installer yeni sürümünü indiriyor. Lütfen bekleyin.";
    messages["web_selfupgrade_ready"] = "Vexon Installer güncellendi.";
    messages["web_short_intro"] = "Bir işlem seçin";
    messages["web_short_or_intro"] = "Ürün Kur veya Yükselt";
    messages["web_summary_page"] = "Özet";
    messages["web_preferences_page"] = "Tercihler";
    messages["web_ins_upg_product"] = "Ürün Kur veya Yükselt";
    // For the operations, the plain key holds the title, "_rem" the explanation and "_none" the
    // text for when there is nothing to do. Titles use "Yükselt" for products and "Güncelle" for
    // components; the cancel buttons keep the same distinction.
    messages["web_ins_upg_product_rem"] =
        "Yeni bir ürün kurun ya da kurulu bir ürünü daha yeni bir sürüme yükseltin.";
    messages["web_update_components"] = "Ürün Bileşenlerini Güncelle";
    messages["web_update_components_rem"] = "Kurulu bileşenlerin en son güncellemelerini kurun.";
    messages["web_add_components"] = "Bileşenleri Ekle";
    messages["web_add_components_rem"] = "Kurulu bir ürüne bileşen ekleyin.";
    messages["web_ins_upg_product_none"] =
        "Tüm ürünler kurulu ve daha yeni bir sürüm sunulmuyor.";
    messages["web_update_components_none"] =
        "Kurulu bileşenler güncel.";
    // Claims two things at once, that all components are installed and that none can be removed,
    // so it is true only when both adding and removing are ruled out.
    messages["web_add_components_none"] =
        "Kurulu ürünlerin tüm bileşenleri kurulu ve hiçbiri kaldırılamaz.";
    messages["web_operation_needs_product"] =
        "Henüz kurulu bir ürün yok.";
    messages["web_add_remove_components"] = "Bileşen Ekle veya Kaldır";
    messages["web_add_remove_components_rem"] =
        "Kurulu bir ürüne bileşen ekleyin ya da üründen bileşen kaldırın.";
    messages["web_product_update_avail"] = "Güncellemeler var.";
    messages["web_product_not_installed"] = "Kurulu değil";
    messages["web_prodversion_details"] = "Sürüm ayrıntıları";
    messages["web_product_details"] = "Ürün ayrıntıları";
    messages["web_product_version"] = "Versiyon";
    messages["web_deckwright_using"] = "Vexon Installer'ı kullanıyorsunuz.";
    messages["web_terms_conditions"] = "Hüküm ve koşullar";
    messages["web_product_source"] = "Ürün kaynağı";
    messages["web_download_from"] = "İndirme kaynağı";
    messages["web_official_server"] = "Resmi Vexon güncelleme sunucusu";
    messages["web_mirror_server"] = "Yansı sunucusu";
    messages["web_local_media"] = "Yerel ortam";
    messages["web_storage_directory"] = "İndirilen dosyaların dizini";
    messages["web_proxy_using"] = "Proxy sunucusu kullan";
    messages["web_proxy_address"] = "Proxy sunucusunun adresi ve bağlantı noktası";
    messages["web_proxy_auth"] = "Proxy sunucusu kimlik doğrulaması gerektiriyor";
    messages["web_installer_settings"] = "Kurulumcu ayarları";
    messages["web_interface_language"] = "Arabirim dili";
    messages["web_save_preferences"] = "Kaydet";
    messages["web_discard_changes"] = "Değişiklikleri At";
    messages["web_bad_fields_values"] =
        "Bazı alanlarda yanlış değerler var. Bunları düzeltip yeniden deneyin.";
    messages["web_field_locked_by_vendor"] =
        "Bu değer sağlayıcınız tarafından ayarlandı ve değiştirilemez.";
    messages["web_enable_source_edit_hint"] =
        "Başka bir kaynak kullanmak için kurulumcuyu, komut satırında o kaynakla yeniden "
        "başlatın.";
    messages["web_source_change_hint"] =
        "Kaynağı değiştirdiğinizde kullanılabilir ürünlerin listesi yeniden okunur.";
    messages["web_preview_components"] = "Bileşenlerin Ön İzlemesi";
    messages["web_continue"] = "Devam";
    messages["web_back"] = "Geri";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Riskleri anlıyorum ve sorunları gidermeden devam etmek istiyorum.";
    messages["web_select_checkbox_to_continue"] = "Devam etmek için onay kutusunu seçin.";
    messages["web_cancel_installation"] = "Kurulumu İptal Et";
    messages["web_cancel_upgrade"] = "Yükseltmeyi İptal Et";
    messages["web_products_allready_installed"] = "Seçilen ürünler ve bileşenler zaten kurulu.";
    messages["web_products_installed_success"] = "Tüm değişiklikler başarıyla uygulandı.";
    messages["web_bestwith_outtro"] =
        "Sürümleri değiştirmek için geri dönün ya da seçtiğiniz sürümlerle devam edin.";
    messages["web_components_add"] = "Eklenecek bileşenleri seçin";
    messages["web_components_update"] = "Güncellenecek bileşenleri seçin";
    messages["web_show_only_installed"] = "Yalnızca kurulu bileşenleri göster";
    messages["web_add_components_intro"] =
        "Ürüne eklemek ya da üründen kaldırmak istediğiniz bileşenleri seçin.";
    messages["web_update_components_intro"] = "Güncellemek istediğiniz bileşenleri seçin.";
    messages["web_components_deps_outtro"] = "Devam etmek istiyor musunuz?";
    messages["web_components_deps_remove_outtro"] =
        "Bu bileşenler de kaldırılacak. Devam etmek istiyor musunuz?";
    messages["web_components_deps_denied_remove_outro"] =
        "Önce bu bileşenleri açıkça kaldırın, sonra yeniden deneyin.";
    messages["web_components_deps_conflict_outro"] =
        "Çakışmayı gidermek için seçiminizi değiştirin.";
    messages["web_cancel_modifying"] = "Değişiklikleri İptal Et";
    messages["web_cancel_updating"] = "Güncellemeyi İptal Et";
    messages["web_install_product_legend2"] = "Kurulu";
    messages["web_install_product_legend3"] = "Güncelleme var";
    messages["web_install_product_legend4"] = "Kurulu değil";
    messages["web_components_to_be_installed"] = "kur";
    messages["web_components_to_be_removed"] = "Kaldır";
    messages["web_components_dropdown_leave_installed"] = "Kurulu bırak";
    messages["web_components_dropdown_delete"] = "Kaldır";
    // "Kurma" is the negative of "Kur", "do not install" against "install". The single ending "ma"
    // carries the whole difference between these two choices.
    messages["web_components_dropdown_do_not_install"] = "Kurma";
    messages["web_components_dropdown_to_install"] = "Kur";
    messages["web_components_uninstall_not_supported"] = "Bu bileşen kaldırılamaz";
    messages["web_components_params"] = "Bileşen ayarları";
    messages["web_params_note"] = "Seçilen bileşenlerin ayarlarını belirtin.";
    messages["web_progress_waiting"] = "Bekleniyor";
    messages["web_inprogress"] = "Sürüyor";
    messages["web_err_pl_responce"] = "Arka uçtan hatalı yanıt.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Devam etmeden önce verilerinizi yedekleyin.";
    // The name goes in without a case ending, since the right Turkish suffix would depend on the
    // sound of the inserted word.
    messages["web_select_product"] = "%s seçin";
    messages["web_most_used_components"] = "En çok kullanılan bileşenleri yükleyin";
    // Two unnumbered slots, the field first and the limit second: "Parola" and 64 give "Parola
    // alanının değeri çok uzun: en fazla 64 karakter ...". Wording that swaps them would swap the
    // values too.
    messages["web_field_too_long"] =
        "%s alanının değeri çok uzun: en fazla %s karakter kabul edilir.";
    messages["web_login_wait"] =
        "Ağınızdan çok fazla başarısız oturum açma denemesi yapıldı. Tekrar denemeden önce lütfen %s saniye bekleyin.";
    messages["web_wizard_refreshing"] =
        "Yükleyici verilerini yeniliyor. Bu sayfa birazdan kendiliğinden yenilenecek.";
    messages["web_installation_stopped"] =
        "Kurulum, operatörün isteği üzerine durduruldu ve kurulumcu sona erdi.";
    messages["web_catalogue_next_try"] = "Bir sonraki deneme %s saniye sonra.";
    messages["web_catalogue_try_now"] = "Şimdi yeniden dene";
    // The slot comes last with no full stop after it, so the inserted reason ends the message with
    // its own punctuation.
    messages["web_catalogue_retrying"] =
        "Kurulumcu ürün listesini yeniden okuyor. Son deneme başarısız oldu: %s";
    // Names the page by its title, so "Tercihler" has to match web_preferences_page.
    messages["web_catalogue_change_source"] =
        "Listeyi başka bir kaynaktan veya başka bir proxy sunucusu üzerinden okumak için "
        "bunları Tercihler sayfasında değiştirin.";
    // Counterpart of the previous text for a source fixed on the command line, where the way out
    // is a restart. "--source" is typed literally and must not be translated.
    messages["web_catalogue_restart_with_source"] =
        "Bu kaynak komut satırında verildi. Başka bir kaynak kullanmak için kurulumcuyu "
        "durdurun ve başka bir --source ile yeniden başlatın.";
}
