/*
 * Writes the Czech wording into the caller's map, one assignment per key, and returns nothing. The
 * assignments read neither the map nor any other state and the keys are distinct, so their order
 * does not affect the result; the Danish function sets the same keys in the same sequence, which
 * makes the two easy to compare. Some values are whole texts, others are fragments whose edge
 * spaces and punctuation matter when they are joined. Details still to be supplied stand as %s or
 * #{...} markers, which this code leaves unreplaced.
 */
#include "messages/MessageSets.h"

// Czech web messages: the texts of the web wizard's pages, placed into HTML
// as they are. The cancel confirmations and the component page texts end up
// in single-quoted script strings: no apostrophe and no line feed there.
void fill_web_messages_cs_CZ(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // This entry and the next two form one sentence around a link: "přejděte na tento " + "odkaz"
    // + ".". The space at the end keeps the link word apart from "tento". The compiler joins
    // adjacent literals with nothing between them, so the space closing each broken piece is part
    // of the text too.
    messages["web_selfupgrade_autorefresh1"] =
        "Tato stránka se během chvíle automaticky obnoví.<br>Pokud narazíte na "
        "problémy, přejděte na tento ";
    messages["web_selfupgrade_autorefresh2"] = "odkaz";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Přehled produktů:";
    messages["web_product_upgrade_avail"] = "Nejnovější dostupná verze:";
    messages["web_releases_no_avail"] =
        "Pro váš operační systém<br>( %s ) nejsou ve<br> vybraném zdroji k\u00a0dispozici "
        "žádné produkty.<br><br>Můžete zkusit <a href=\"preferences.html\">použít jiný "
        "zdroj</a>.<br>";
    messages["web_warn_server"] =
        "Aktualizační server není momentálně dostupný. Proto nelze zobrazit žádné "
        "informace o dostupných a již nainstalovaných produktech a aktualizacích a "
        "nelze provádět žádné operace.";
    // Reads on through web_warn_server_end as one sentence with two choices, which is why
    // web_check_settings starts in lower case. The connecting piece ", nebo" brings its own comma
    // but no space after it, so the gap before "zkontrolovat" has to come from the place where the
    // pieces are joined.
    messages["web_try_reconnect"] = "Zkusit se znovu připojit";
    messages["web_warn_server_or"] = ", nebo";
    messages["web_check_settings"] = "zkontrolovat nastavení aktualizačního serveru";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "Adresa URL adresáře se souborem .inf3 ";
    messages["web_local_path"] = "Absolutní cesta k\u00a0souboru .inf3 ";
    // Begins with a space and a hyphen because it explains a mark placed before it; the mark
    // itself is not in the text.
    messages["web_required_preferences"] = " - povinná pole";
    messages["web_select_products"] =
        "Vyberte produkty, které chcete nainstalovat nebo aktualizovat:";
    messages["web_select_installation_types"] = "Vyberte typy instalace produktů:";
    messages["web_install_version"] = "Nainstalovat verzi:";
    messages["web_installation_type"] = "Typ instalace:";
    messages["web_upgrade_to"] = "Aktualizovat na:";
    messages["web_bestwith_intro"] =
        "Vybrané verze produktů spolu dobře nefungují. Doporučujeme vybrat verze produktů takto:";
    // Goes between two names and carries the space on both sides itself: "A" + this + "B" gives "A
    // funguje lépe s B". Trimming it would run the words together.
    messages["web_works_better"] = " funguje lépe s ";
    messages["web_instead_of"] = "Vybrali jste: ";
    // The doubled backslash leaves two characters in the value, a backslash and an "n". The script
    // parser turns them into the line break that puts the question on its own line. A single
    // backslash would put a real line feed inside the quoted string and make the script invalid.
    // web_install_cancel_confirm has the same wording, so a rewording concerns both keys.
    messages["web_iup_cancel_confirm"] = "Instalace produktu nebyla dokončena.\\nPřesto zrušit?";
    // The (*) tells the user how the component now in use is marked, so the sign in the text must
    // agree with the one shown in the list.
    messages["web_components_intro"] =
        "Vyberte součásti, které chcete nainstalovat nebo aktualizovat. Zrušte "
        "zaškrtnutí políček u součástí, které instalovat ani aktualizovat nechcete. "
        "Pokud nová verze produktu obsahuje alternativní součásti, je aktuálně "
        "používaná součást označena hvězdičkou (*).";
    // Introduces the components that must be added as well. web_components_deps_outtro supplies
    // the question that goes with it, so this text ends with a colon and asks nothing.
    messages["web_components_deps_intro1"] =
        "Instalace vybraných součástí vyžaduje, aby byly nainstalovány také tyto součásti:";
    // Covers two causes in one text: a listed component depends on something being removed, or it
    // conflicts with something being installed. The matching outtro says that the listed
    // components will be removed too.
    messages["web_components_deps_remove_intro1"] =
        "Následující součásti závisí na součástech, které chcete odebrat, nebo jsou "
        "v\u00a0konfliktu se součástmi, které chcete nainstalovat:";
    // Same two causes as the previous text, but for components that cannot be removed implicitly.
    // Its closing text therefore gives an instruction instead of asking whether to continue.
    messages["web_components_deps_denied_remove_intro"] =
        "Následující součásti závisí na součástech, které chcete odebrat, nebo jsou "
        "v\u00a0konfliktu se součástmi, které chcete nainstalovat, ale nelze je odebrat "
        "implicitně:";
    messages["web_components_deps_conflict_intro"] =
        "Požadavky na instalaci nebo odebrání následujících součástí jsou ve vzájemném konfliktu:";
    messages["web_install_product_legend1"] = "Stav součástí: ";
    messages["web_ac_cancel_confirm"] =
        "Přidání nebo odebrání součástí nebylo dokončeno.\\nPřesto zrušit?";
    messages["web_uc_cancel_confirm"] = "Aktualizace součástí nebyla dokončena.\\nPřesto zrušit?";
    // These markers are named, unlike %s, so a translation may move them but must keep the names
    // unchanged. With 3 of 12 selected the text becomes "(vybráno 3 z 12)", with a non-breaking
    // space after "z".
    messages["web_components_group_hint_selected"] = "(vybráno #{selected} z\u00a0#{total})";
    messages["web_install_cancel_confirm"] =
        "Instalace produktu nebyla dokončena.\\nPřesto zrušit?";
    messages["web_progress_caption"] = "Zpracované produkty:";
    messages["web_operations_log"] = "Protokol operací:";
    // The 30 minutes are fixed words, not a marker, so the sentence does not follow a change of
    // the actual time limit.
    messages["web_progress_inactivity"] =
        "Poznámka: Program Vexon Installer se po 30 minutách nečinnosti automaticky "
        "ukončí. V\u00a0takovém případě budete muset pro pokračování v\u00a0práci instalační "
        "program znovu spustit.";
    messages["web_err_pl_responce_no_root"] =
        "Chybná odpověď serverové části: chybí kořenový element.";
    messages["web_err_pl_responce_wrong_root"] =
        "Chybná odpověď serverové části: nesprávný kořenový element.";
    // "status" is the name of the attribute and stays untranslated.
    messages["web_err_pl_responce_no_status"] =
        "Chybná odpověď serverové části: chybí atribut status.";
    messages["web_err_pl_responce_no_prodname"] =
        "Chybná odpověď serverové části: chybí název produktu.";
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "DŮLEŽITÉ: Tuto aktualizaci nelze vrátit zpět instalací starší verze prostředí "
        "Vexon. Pokud se o to pokusíte, riskujete selhání systému a nekonzistenci dat.";
    messages["web_customer_feedback"] =
        "Chtěl bych pomoci zlepšovat produkty Vexon odesíláním informací o problémech "
        "s\u00a0instalací a aktualizacemi i o dalších problémech, pokud k\u00a0nim dojde.";

    // Further texts
    messages["web_intro1"] = "Vítá vás";
    // Completes web_intro1: "Vítá vás" + "Vexon Installer" makes the product the subject of the
    // sentence. Neither piece holds a space at the join.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Jazyk";
    // "root" is an account name, so it stays as it is in every language.
    messages["web_user_notice"] =
        "Přihlaste se uživatelským jménem a heslem správce serveru (root).";
    messages["web_login"] = "Přihlašovací jméno";
    messages["web_password"] = "Heslo";
    messages["web_submit_user"] = "Přihlásit";
    messages["web_copyright_notice"] = "Všechna práva vyhrazena.";
    messages["web_bad_login"] = "Přihlašovací jméno nebo heslo je nesprávné. Zkuste to znovu.";
    messages["web_wait_note"] = "Počkejte prosím, ověřujeme vaše přihlášení.";
    messages["web_selfupgrade_prepare"] =
        "Program Vexon Installer stahuje svou novou verzi. Počkejte prosím.";
    messages["web_selfupgrade_ready"] = "Byla spuštěna nová verze programu Vexon Installer.";
    messages["web_short_intro"] = "Vybrat operaci";
    messages["web_short_or_intro"] = "Nainstalovat produkt nebo jej aktualizovat na vyšší verzi";
    messages["web_summary_page"] = "Přehled";
    messages["web_preferences_page"] = "Předvolby";
    messages["web_ins_upg_product"] = "Nainstalovat produkt nebo jej aktualizovat na vyšší verzi";
    messages["web_ins_upg_product_rem"] =
        "Nainstalovat nový produkt nebo aktualizovat nainstalovaný produkt na novější verzi.";
    messages["web_update_components"] = "Aktualizovat součásti";
    messages["web_update_components_rem"] =
        "Nainstalovat nejnovější aktualizace nainstalovaných součástí.";
    messages["web_add_components"] = "Přidat součásti";
    messages["web_add_components_rem"] = "Přidat součásti do nainstalovaného produktu.";
    messages["web_ins_upg_product_none"] =
        "Všechny produkty jsou nainstalovány a žádná novější verze není k dispozici.";
    messages["web_update_components_none"] =
        "Nainstalované součásti jsou aktuální.";
    // Speaks of both adding and removing: it fits the case where nothing is left to install and
    // nothing can be removed either.
    messages["web_add_components_none"] =
        "Všechny součásti nainstalovaných produktů jsou nainstalovány a žádnou nelze odebrat.";
    messages["web_operation_needs_product"] =
        "Zatím není nainstalován žádný produkt.";
    messages["web_add_remove_components"] = "Přidat nebo odebrat součásti";
    messages["web_add_remove_components_rem"] =
        "Přidat součásti do nainstalovaného produktu nebo z\u00a0něj součásti odebrat.";
    messages["web_product_update_avail"] = "Jsou k\u00a0dispozici aktualizace.";
    messages["web_product_not_installed"] = "Nenainstalováno";
    messages["web_prodversion_details"] = "Podrobnosti o verzi";
    messages["web_product_details"] = "Podrobnosti o produktu";
    messages["web_product_version"] = "Verze";
    messages["web_deckwright_using"] = "Používáte program Vexon Installer.";
    messages["web_terms_conditions"] = "Podmínky použití";
    messages["web_product_source"] = "Zdroj produktů";
    messages["web_download_from"] = "Stahovat z";
    messages["web_official_server"] = "Oficiální aktualizační server prostředí Vexon";
    messages["web_mirror_server"] = "Zrcadlový server";
    messages["web_local_media"] = "Místní médium";
    messages["web_storage_directory"] = "Adresář pro stažené soubory";
    messages["web_proxy_using"] = "Použít server proxy";
    messages["web_proxy_address"] = "Adresa a port serveru proxy";
    messages["web_proxy_auth"] = "Server proxy vyžaduje ověření";
    messages["web_installer_settings"] = "Nastavení instalačního programu";
    messages["web_interface_language"] = "Jazyk rozhraní";
    messages["web_save_preferences"] = "Uložit";
    messages["web_discard_changes"] = "Zahodit změny";
    messages["web_bad_fields_values"] =
        "Některá pole obsahují nesprávné hodnoty. Opravte je a zkuste to znovu.";
    // Gives a reason the user cannot do anything about, while the next hint describes a way out:
    // starting the installer again with another source.
    messages["web_field_locked_by_vendor"] =
        "Tuto hodnotu nastavil váš poskytovatel a nelze ji změnit.";
    messages["web_enable_source_edit_hint"] =
        "Chcete-li použít jiný zdroj, spusťte instalační program znovu s\u00a0tímto zdrojem "
        "na příkazovém řádku.";
    messages["web_source_change_hint"] =
        "Při změně zdroje se znovu načte seznam dostupných produktů.";
    messages["web_preview_components"] = "Náhled součástí";
    messages["web_continue"] = "Pokračovat";
    messages["web_back"] = "Zpět";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Potvrzuji, že chci pokračovat bez ohledu na zjištěné problémy.";
    messages["web_select_checkbox_to_continue"] = "Chcete-li pokračovat, zaškrtněte políčko.";
    messages["web_cancel_installation"] = "Zrušit instalaci";
    messages["web_cancel_upgrade"] = "Zrušit aktualizaci na vyšší verzi";
    // The key is a lookup string and is spelled the same in the Danish set; changing it in one
    // place would make the sets differ.
    messages["web_products_allready_installed"] =
        "Vybrané produkty a součásti jsou již nainstalovány.";
    messages["web_products_installed_success"] = "Všechny změny byly úspěšně použity.";
    messages["web_bestwith_outtro"] =
        "Vraťte se zpět a změňte verze, nebo pokračujte s\u00a0vybranými verzemi.";
    messages["web_components_add"] = "Vybrat součásti k\u00a0přidání";
    messages["web_components_update"] = "Vybrat součásti k\u00a0aktualizaci";
    messages["web_show_only_installed"] = "Zobrazit pouze nainstalované součásti";
    messages["web_add_components_intro"] =
        "Vyberte součásti, které chcete do produktu přidat nebo z\u00a0něj odebrat.";
    messages["web_update_components_intro"] = "Vyberte součásti, které chcete aktualizovat.";
    messages["web_components_deps_outtro"] = "Chcete pokračovat?";
    messages["web_components_deps_remove_outtro"] =
        "Tyto součásti budou také odebrány. Chcete pokračovat?";
    messages["web_components_deps_denied_remove_outro"] =
        "Nejprve tyto součásti výslovně odeberte a potom to zkuste znovu.";
    messages["web_components_deps_conflict_outro"] = "Změňte výběr tak, aby se konflikt vyřešil.";
    messages["web_cancel_modifying"] = "Zrušit změny";
    messages["web_cancel_updating"] = "Zrušit aktualizaci";
    messages["web_install_product_legend2"] = "Nainstalováno";
    messages["web_install_product_legend3"] = "K\u00a0dispozici je aktualizace";
    messages["web_install_product_legend4"] = "Nenainstalováno";
    messages["web_components_to_be_installed"] = "Bude nainstalováno";
    messages["web_components_to_be_removed"] = "Bude odebráno";
    // The four dropdown texts form two pairs: keep or remove for a component that is installed,
    // leave out or install for one that is not.
    messages["web_components_dropdown_leave_installed"] = "Ponechat nainstalované";
    messages["web_components_dropdown_delete"] = "Odebrat";
    messages["web_components_dropdown_do_not_install"] = "Neinstalovat";
    messages["web_components_dropdown_to_install"] = "Nainstalovat";
    messages["web_components_uninstall_not_supported"] = "Tuto součást nelze odebrat";
    messages["web_components_params"] = "Nastavení součástí";
    messages["web_params_note"] = "Zadejte nastavení vybraných součástí.";
    messages["web_progress_waiting"] = "Čekání";
    messages["web_inprogress"] = "Probíhá";
    messages["web_err_pl_responce"] = "Chybná odpověď serverové části.";
    messages["web_downgrade_warning_for_vexon_10_line2"] = "Než budete pokračovat, zálohujte data.";
    messages["web_select_product"] = "Vybrat %s";
    messages["web_most_used_components"] = "Nainstalovat nejpoužívanější komponenty";
    // The two %s markers look alike, so their order carries the meaning: first the field's name,
    // then the limit. "Heslo" and 64 give "Hodnota pole Heslo je příliš dlouhá: povoleno je
    // nejvýše 64 znaků."
    messages["web_field_too_long"] =
        "Hodnota pole %s je příliš dlouhá: povoleno je nejvýše %s znaků.";
    messages["web_login_wait"] =
        "Z vaší sítě přišlo příliš mnoho neúspěšných přihlášení. Počkejte %s s, než to zkusíte znovu.";
    messages["web_wizard_refreshing"] =
        "Instalační program obnovuje svá data. Tato stránka se za okamžik automaticky obnoví.";
    messages["web_installation_stopped"] =
        "Instalace byla zastavena na žádost operátora a\u00a0instalační program skončil.";
    // The abbreviation "s" avoids the Czech plural forms of the word for second, which change with
    // the number: "za 1 s", "za 3 s" and "za 30 s" are all correct.
    messages["web_catalogue_next_try"] = "Další pokus proběhne za %s s.";
    messages["web_catalogue_try_now"] = "Zkusit znovu hned";
    // The reason for the failure comes last and no full stop follows the marker, so the message
    // ends just as the inserted text does.
    messages["web_catalogue_retrying"] =
        "Instalační program znovu načítá seznam produktů. Poslední pokus selhal: %s";
    // "Předvolby" repeats the value of web_preferences_page; renaming the page means changing this
    // sentence as well.
    messages["web_catalogue_change_source"] =
        "Chcete-li jej načíst z\u00a0jiného zdroje nebo přes jiný proxy server, změňte je na "
        "stránce Předvolby.";
    // --source is an option to be typed literally, so neither the word nor its hyphens may be
    // translated or replaced.
    messages["web_catalogue_restart_with_source"] =
        "Tento zdroj byl zadán na příkazovém řádku. Chcete-li použít jiný, zastavte "
        "instalační program a\u00a0spusťte jej znovu s\u00a0jinou volbou --source.";
}
