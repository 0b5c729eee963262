/*
 * Stores the Hungarian wording of the installer's web pages in a map passed in by reference, one
 * plain assignment per key, with no branching and nothing returned. Since each text is filed under
 * its key, the order of the assignments does not matter while keys stay unique; a repeated key
 * would keep only the later text. Long texts are adjacent literals that the compiler joins with
 * nothing in between, so each piece has to bring its own space. Some entries are sentence
 * fragments meant to be read one after another, and others hold %s or #{...} markers that go into
 * the map unfilled.
 */
#include "messages/MessageSets.h"

// Hungarian web messages: the texts of the web wizard's pages, placed into
// HTML as they are. In the cancel confirmations a backslash and "n" are an
// escape for the page script, not a line break; the texts of the page scripts
// hold no apostrophe.
void fill_web_messages_hu_HU(MessageMap& messages) {
    // The product name is written out in each text that mentions it, not inserted from one place,
    // so renaming the product means editing all of those texts. The accented letters sit in
    // ordinary narrow literals, so the stored bytes depend on the encoding this source is saved
    // and compiled in; letters such as ő and ű do not exist in Latin-1.
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // First of three fragments: "kövesse ezt a " + "hivatkozást" + "." reads as one sentence with
    // the middle part as the link. The trailing space keeps the link text off the word before it.
    // The article "a" fits because "hivatkozást" starts with a consonant; a link word starting
    // with a vowel would need "az".
    messages["web_selfupgrade_autorefresh1"] =
        "Az oldal hamarosan automatikusan frissül.<br>Ha bármilyen nehézséget tapasztal, "
        "kövesse ezt a ";
    messages["web_selfupgrade_autorefresh2"] = "hivatkozást";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Termékek összesítése:";
    messages["web_product_upgrade_avail"] = "Elérhető legújabb verzió:";
    // Takes one value, the user's operating system: with "Linux x86_64" the second row reads "(
    // Linux x86_64 )". The backslashes before the quotes exist only in the source, so the page
    // gets a normal href attribute. That link is relative and therefore resolves against the
    // address of the page showing the text.
    messages["web_releases_no_avail"] =
        "Az Ön operációs rendszeréhez<br>( %s ) nem érhető el termék<br> a kiválasztott "
        "forrásból.<br><br>Megpróbálhat <a href=\"preferences.html\">másik forrást "
        "használni</a>.<br>";
    messages["web_warn_server"] =
        "A frissítési kiszolgáló jelenleg nem érhető el. Ezért nem jeleníthetők meg "
        "információk az elérhető és a már telepített termékekről és frissítésekről, és "
        "semmilyen művelet nem hajtható végre.";
    // Four fragments from here on form one sentence: "Próbáljon újra csatlakozni" + ", vagy" +
    // "ellenőrizze a frissítési kiszolgáló beállításait" + ".". The first and third are worded as
    // actions the reader can take. The ", vagy" piece ends without a space, so the gap before the
    // third fragment is not part of these texts.
    messages["web_try_reconnect"] = "Próbáljon újra csatlakozni";
    messages["web_warn_server_or"] = ", vagy";
    messages["web_check_settings"] = "ellenőrizze a frissítési kiszolgáló beállításait";
    messages["web_warn_server_end"] = ".";
    // This label and the next ask for different things: here the URL of the directory that holds
    // the .inf3 file, there the absolute path of the file itself. Swapping them would have users
    // enter the wrong kind of value.
    messages["web_mirror_url"] = "Az .inf3 fájlt tartalmazó könyvtár URL-címe ";
    messages["web_local_path"] = "Az .inf3 fájl abszolút elérési útja ";
    // Begins with a space and a dash because it explains a marker printed directly before it.
    messages["web_required_preferences"] = " - kötelező mezők";
    messages["web_select_products"] = "Válassza ki a telepíteni vagy frissíteni kívánt termékeket:";
    messages["web_select_installation_types"] = "Válasszon telepítési típust a termékekhez:";
    messages["web_install_version"] = "Telepítendő verzió:";
    messages["web_installation_type"] = "Telepítési típus:";
    messages["web_upgrade_to"] = "Frissítés erre:";
    messages["web_bestwith_intro"] =
        "A kiválasztott termékverziók nem működnek jól együtt. Javasoljuk, hogy a "
        "termékverziókat a következők szerint válassza ki:";
    // The spaces at both ends separate this fragment from the product versions printed on either
    // side; without them the names would run into the words.
    messages["web_works_better"] = " jobban működik segítségével ";
    messages["web_instead_of"] = "Az Ön választása: ";
    // The doubled backslash stores two characters, a backslash and an n, which the script turns
    // into a line break inside the dialog. A single backslash would put a real line break into the
    // script's string, and an ordinary quoted JavaScript string may not contain one.
    messages["web_iup_cancel_confirm"] =
        "Nem fejeződött be a termék telepítése.\\nMégis megszakítja?";
    // The last sentence promises that an asterisk marks the alternative component now in use, so
    // the mark in the component list and this text have to change together.
    messages["web_components_intro"] =
        "Válassza ki a telepíteni vagy frissíteni kívánt összetevőket. Törölje a jelet "
        "azoknak az összetevőknek a jelölőnégyzetéből, amelyeket nem kíván telepíteni vagy "
        "frissíteni. Ha egy új termékverzió alternatív összetevőket tartalmaz, a jelenleg "
        "használt összetevőt csillag (*) jelöli.";
    // Opens a list of extra components that must be installed too. The matching closing text,
    // web_components_deps_outtro, asks whether to go on, so the reader can still refuse.
    messages["web_components_deps_intro1"] =
        "A kiválasztott összetevők telepítéséhez a következő összetevőket is telepíteni kell:";
    messages["web_components_deps_remove_intro1"] =
        "A következő összetevők függenek az eltávolítandó összetevőktől, vagy ütköznek a "
        "telepítendő összetevőkkel:";
    // Differs from the previous text only in its ending: these components cannot be removed
    // automatically. Its closing text therefore asks no question but tells the user to remove them
    // explicitly first and try again.
    messages["web_components_deps_denied_remove_intro"] =
        "A következő összetevők függenek az eltávolítandó összetevőktől, vagy ütköznek a "
        "telepítendő összetevőkkel, de nem távolíthatók el automatikusan:";
    messages["web_components_deps_conflict_intro"] =
        "Ütköznek egymással a következő összetevők telepítési vagy eltávolítási kérései:";
    // Heading of the colour or symbol key for component states; the entries legend2 to legend4 are
    // set further down and give the states installed, update available and not installed.
    messages["web_install_product_legend1"] = "Összetevők állapota: ";
    messages["web_ac_cancel_confirm"] =
        "Nem fejeződött be az összetevők hozzáadása vagy eltávolítása.\\nMégis megszakítja?";
    messages["web_uc_cancel_confirm"] =
        "Nem fejeződött be az összetevők frissítése.\\nMégis törli?";
    // Uses named #{...} markers where other texts use %s, so it needs a different kind of
    // substitution. With selected 3 and total 12 it becomes "(3 / 12 kiválasztott)"; the marker
    // names must stay untranslated.
    messages["web_components_group_hint_selected"] = "(#{selected} / #{total} kiválasztott)";
    // Same wording as web_iup_cancel_confirm but under its own key, so a change to one has to be
    // repeated in the other if they are to stay alike.
    messages["web_install_cancel_confirm"] =
        "Nem fejeződött be a termék telepítése.\\nMégis megszakítja?";
    messages["web_progress_caption"] = "Feldolgozott termékek:";
    messages["web_operations_log"] = "Műveleti napló:";
    // The 30 minutes are fixed wording, not a marker, so this text does not follow a change of the
    // actual time limit.
    messages["web_progress_inactivity"] =
        "Megjegyzés: A Vexon Installer segédprogram 30 perc tétlenség után automatikusan "
        "bezárul. Ilyenkor a telepítővel való további munkához újra el kell indítania a "
        "telepítőt.";
    messages["web_err_pl_responce_no_root"] = "Hibás válasz a háttérrendszertől: nincs gyökérelem.";
    messages["web_err_pl_responce_wrong_root"] =
        "Hibás válasz a háttérrendszertől: helytelen gyökérelem.";
    // The word "status" is left in English because it names the attribute expected in the reply,
    // not a Hungarian term.
    messages["web_err_pl_responce_no_status"] =
        "Hibás válasz a háttérrendszertől: hiányzik a status attribútum.";
    messages["web_err_pl_responce_no_prodname"] =
        "Hibás válasz a háttérrendszertől: hiányzik a termék neve.";
    // First half of a two-part warning: this part says the update cannot be undone by installing
    // an older version, and web_downgrade_warning_for_vexon_10_line2 asks for a backup before
    // continuing.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "FONTOS: Ez a frissítés nem vonható vissza a Vexon egy korábbi verziójának "
        "telepítésével. Ha mégis megkísérli, rendszerhibák és az adatok inkonzisztenciája "
        "léphet fel.";
    // Written in the first person because the user is agreeing to it. It names what gets sent,
    // installation and update problems and possibly others, so it has to be kept in step with the
    // data really sent.
    messages["web_customer_feedback"] =
        "Szeretnék segíteni abban, hogy a Vexon még jobb termékeket készítsen, ezért "
        "információt küldök a telepítési és frissítési problémákról, valamint az esetleges "
        "egyéb problémákról.";

    // Further texts
    messages["web_intro1"] = "Üdvözli Önt a";
    // Completes the greeting "Üdvözli Önt a" + "Vexon Installer". The first part has no trailing
    // space, so the gap or line break between them comes from the page. Its article "a" suits a
    // name that starts with a consonant.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Nyelv";
    messages["web_user_notice"] =
        "Jelentkezzen be a kiszolgáló rendszergazdájának (root) felhasználónevével és "
        "jelszavával.";
    messages["web_login"] = "Felhasználónév";
    messages["web_password"] = "Jelszó";
    messages["web_submit_user"] = "Bejelentkezés";
    messages["web_copyright_notice"] = "Minden jog fenntartva.";
    messages["web_bad_login"] = "A felhasználónév vagy a jelszó helytelen. Próbálja újra.";
    messages["web_wait_note"] = "Várjon, amíg a rendszer ellenőrzi a bejelentkezési adatait.";
    messages["web_selfupgrade_prepare"] =
        "A Vexon Installer segédprogram letölti az új verzióját. Kérjük, várjon.";
    messages["web_selfupgrade_ready"] = "Elindult a Vexon Telepítő új verziója.";
    messages["web_short_intro"] = "Válasszon műveletet";
    messages["web_short_or_intro"] = "Termék telepítése vagy magasabb verzióra frissítése";
    messages["web_summary_page"] = "Összesítő";
    messages["web_preferences_page"] = "Frissítési forrás és telepítési beállítások";
    messages["web_ins_upg_product"] = "Termék telepítése vagy magasabb verzióra frissítése";
    // The action texts come in groups: a title, a description ending in _rem, and a _none text for
    // when the action has nothing to offer.
    messages["web_ins_upg_product_rem"] =
        "Új termék telepítése, vagy telepített termék frissítése újabb verzióra.";
    messages["web_update_components"] = "Összetevők frissítése";
    messages["web_update_components_rem"] =
        "A telepített összetevők legújabb frissítéseinek telepítése.";
    messages["web_add_components"] = "Összetevők hozzáadása";
    messages["web_add_components_rem"] = "Összetevők hozzáadása telepített termékhez.";
    messages["web_ins_upg_product_none"] =
        "Minden termék telepítve van, és nem érhető el újabb verzió.";
    messages["web_update_components_none"] =
        "A telepített összetevők naprakészek.";
    // Covers adding and removing together: it is true only when every component is installed and
    // none can be removed. If even one is removable, the statement would be wrong.
    messages["web_add_components_none"] =
        "A telepített termékek minden összetevője telepítve van, és egyik sem távolítható el.";
    // Describes a state with no product at all, unlike the _none texts, which speak of installed
    // products or components that need nothing more.
    messages["web_operation_needs_product"] =
        "Még nincs telepítve termék.";
    messages["web_add_remove_components"] = "Összetevők hozzáadása vagy eltávolítása";
    messages["web_add_remove_components_rem"] =
        "Összetevők hozzáadása telepített termékhez, vagy összetevők eltávolítása belőle.";
    messages["web_product_update_avail"] = "Frissítések érhetők el.";
    messages["web_product_not_installed"] = "Nincs telepítve";
    messages["web_prodversion_details"] = "A verzió részletei";
    messages["web_product_details"] = "A termék részletei";
    messages["web_product_version"] = "Verzió";
    messages["web_deckwright_using"] = "Ön a Vexon Installer segédprogramot használja.";
    messages["web_terms_conditions"] = "Felhasználási feltételek";
    messages["web_product_source"] = "Termékforrás";
    messages["web_download_from"] = "Letöltés innen";
    // This and the next two texts name the three kinds of product source: the official server, a
    // mirror server and local media.
    messages["web_official_server"] = "A Vexon hivatalos frissítési kiszolgálója";
    messages["web_mirror_server"] = "Tükörkiszolgáló";
    messages["web_local_media"] = "Helyi adathordozó";
    messages["web_storage_directory"] = "A letöltött fájlok könyvtára";
    messages["web_proxy_using"] = "Proxykiszolgáló használata";
    messages["web_proxy_address"] = "A proxykiszolgáló címe és portja";
    messages["web_proxy_auth"] = "A proxykiszolgáló hitelesítést igényel";
    messages["web_installer_settings"] = "A telepítő beállításai";
    messages["web_interface_language"] = "A kezelőfelület nyelve";
    messages["web_save_preferences"] = "Mentés";
    messages["web_discard_changes"] = "Módosítások elvetése";
    messages["web_bad_fields_values"] =
        "Egyes mezők helytelen értékeket tartalmaznak. Javítsa ki őket, és próbálja újra.";
    messages["web_field_locked_by_vendor"] =
        "Ezt az értéket a szolgáltató állította be, és nem módosítható.";
    messages["web_enable_source_edit_hint"] =
        "Másik forrás használatához indítsa újra a telepítőt, és adja meg azt a forrást a "
        "parancssorában.";
    messages["web_source_change_hint"] =
        "A forrás módosításakor a telepítő újra beolvassa az elérhető termékek listáját.";
    messages["web_preview_components"] = "Összetevők előnézete";
    messages["web_continue"] = "Tovább";
    messages["web_back"] = "Vissza";
    // Worded as the user's own statement because it labels a checkbox;
    // web_select_checkbox_to_continue is the prompt to tick it.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Tisztában vagyok a kockázatokkal, és a problémák megoldása nélkül szeretném folytatni.";
    messages["web_select_checkbox_to_continue"] = "A folytatáshoz jelölje be a jelölőnégyzetet.";
    messages["web_cancel_installation"] = "Telepítés megszakítása";
    // "Frissítés" alone can mean either an upgrade or an update, so the upgrade is spelled out as
    // moving to a higher version, which keeps it apart from web_cancel_updating.
    messages["web_cancel_upgrade"] = "Magasabb verzióra frissítés megszakítása";
    messages["web_products_allready_installed"] =
        "A kiválasztott termékek és összetevők már telepítve vannak.";
    messages["web_products_installed_success"] =
        "Az összes módosítás alkalmazása sikeresen befejeződött.";
    messages["web_bestwith_outtro"] =
        "Lépjen vissza a verziók módosításához, vagy folytassa a kiválasztott verziókkal.";
    messages["web_components_add"] = "Válassza ki a hozzáadandó összetevőket";
    messages["web_components_update"] = "Válassza ki a frissítendő összetevőket";
    messages["web_show_only_installed"] = "Csak a telepített összetevők megjelenítése";
    messages["web_add_components_intro"] =
        "Válassza ki a termékhez hozzáadandó vagy abból eltávolítandó összetevőket.";
    messages["web_update_components_intro"] = "Válassza ki a frissíteni kívánt összetevőket.";
    messages["web_components_deps_outtro"] = "Szeretné folytatni?";
    messages["web_components_deps_remove_outtro"] =
        "A telepítő ezeket az összetevőket is eltávolítja. Szeretné folytatni?";
    messages["web_components_deps_denied_remove_outro"] =
        "Először távolítsa el kifejezetten ezeket az összetevőket, majd próbálja újra.";
    messages["web_components_deps_conflict_outro"] =
        "Az ütközés feloldásához módosítsa a kijelölést.";
    messages["web_cancel_modifying"] = "Módosítások megszakítása";
    messages["web_cancel_updating"] = "Frissítés megszakítása";
    messages["web_install_product_legend2"] = "Telepítve";
    messages["web_install_product_legend3"] = "Frissítés érhető el";
    messages["web_install_product_legend4"] = "Nincs telepítve";
    messages["web_components_to_be_installed"] = "Telepítendő";
    messages["web_components_to_be_removed"] = "Eltávolítandó";
    // The four choices form two pairs: keep or remove for an installed component, leave out or
    // install for one that is not installed.
    messages["web_components_dropdown_leave_installed"] = "Maradjon telepítve";
    messages["web_components_dropdown_delete"] = "Eltávolítás";
    messages["web_components_dropdown_do_not_install"] = "Ne legyen telepítve";
    messages["web_components_dropdown_to_install"] = "Telepítés";
    messages["web_components_uninstall_not_supported"] = "Ez az összetevő nem távolítható el";
    messages["web_components_params"] = "Összetevő-beállítások";
    messages["web_params_note"] = "Adja meg a kiválasztott összetevők beállításait.";
    messages["web_progress_waiting"] = "Várakozás";
    messages["web_inprogress"] = "Folyamatban";
    messages["web_err_pl_responce"] = "Hibás válasz a háttérrendszertől.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "A folytatás előtt készítsen biztonsági másolatot az adatairól.";
    // The marker comes first because Hungarian puts the object before "kiválasztása"; gluing a
    // name onto the end of a fixed prefix would not work here.
    messages["web_select_product"] = "%s kiválasztása";
    messages["web_most_used_components"] = "A leggyakrabban használt összetevők telepítése";
    // Takes two values in a fixed order, field name and then limit: "Név" and "64" give "A(z) Név
    // mező értéke túl hosszú: legfeljebb 64 karakter engedélyezett." The form "A(z)" serves names
    // starting with either a vowel or a consonant. Both markers are %s, so the number is expected
    // as text.
    messages["web_field_too_long"] =
        "A(z) %s mező értéke túl hosszú: legfeljebb %s karakter engedélyezett.";
    // Hungarian keeps the noun singular after a number, so the one wording suits 1 second as well
    // as 45.
    messages["web_login_wait"] =
        "Túl sok sikertelen bejelentkezés érkezett az Ön hálózatáról. Várjon %s másodpercet, mielőtt újra próbálkozik.";
    messages["web_wizard_refreshing"] =
        "A telepítő frissíti az adatait. Ez az oldal egy pillanat múlva automatikusan frissül.";
    messages["web_installation_stopped"] =
        "A telepítés a kezelő kérésére leállt, és a telepítő befejeződött.";
    messages["web_catalogue_next_try"] = "A következő próbálkozás %s másodperc múlva lesz.";
    messages["web_catalogue_try_now"] = "Újrapróbálkozás most";
    // Ends with the reason for the last failure and has no full stop of its own, so the inserted
    // text closes the sentence.
    messages["web_catalogue_retrying"] =
        "A telepítő újra beolvassa a termékek listáját. Az utolsó próbálkozás sikertelen "
        "volt: %s";
    // Offers the settings page as the way to another source or proxy; the next text is its
    // counterpart for a source given on the command line, where a restart is needed instead.
    messages["web_catalogue_change_source"] =
        "Ha másik forrásból vagy másik proxyn keresztül szeretné beolvasni, módosítsa őket a "
        "Beállítások oldalon.";
    // The option name --source is what the user has to type, so it stays untranslated.
    messages["web_catalogue_restart_with_source"] =
        "Ezt a forrást a parancssorban adták meg. Másik használatához állítsa le a telepítőt, "
        "és indítsa újra egy másik --source kapcsolóval.";
}
