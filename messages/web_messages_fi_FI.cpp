/*
 * Fills the message map with the Finnish wizard texts, one plain assignment for each key and no
 * other logic. A key that the map already holds gets the Finnish text in its place, and a key that
 * is not listed here is left as it was. The keys are the same, and in the same order, as in the
 * French and Hebrew sets, so a text added to one set needs its counterpart in the others. Some
 * sentences are split over several keys, so spaces and punctuation at the ends of a text are part
 * of it.
 */
#include "messages/MessageSets.h"

// Finnish web messages: the texts of the web wizard's pages, placed into
// HTML as they are. The texts that the pages put into single-quoted script
// strings hold no apostrophe; in the cancel confirmations a backslash and
// "n" are an escape for the page script, not a line break.
void fill_web_messages_fi_FI(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // This text and the next two make one sentence: the words ahead of the link, the link itself
    // and the full stop. The space at the end here keeps the link apart, and "tätä" and "linkkiä"
    // stand in the same grammatical case, so neither can be reworded alone.
    messages["web_selfupgrade_autorefresh1"] =
        "Tämä sivu päivittyy automaattisesti hetken kuluttua.<br>Jos kohtaat ongelmia, käytä "
        "tätä ";
    messages["web_selfupgrade_autorefresh2"] = "linkkiä";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Tuotteiden yhteenveto:";
    messages["web_product_upgrade_avail"] = "Uusin saatavilla oleva versio:";
    // The %s in the brackets takes the name of the operating system. The quotes around the link
    // target are escaped for C++ only and reach the page as plain quotes; preferences.html is a
    // page name and stays untranslated.
    messages["web_releases_no_avail"] =
        "Käyttöjärjestelmällesi<br>( %s ) ei ole saatavilla<br> tuotteita valitusta "
        "lähteestä.<br><br>Voit kokeilla <a href=\"preferences.html\">toisen lähteen "
        "käyttöä</a>.<br>";
    messages["web_warn_server"] =
        "Päivityspalvelin ei ole tällä hetkellä käytettävissä. Siksi tietoja saatavilla olevista "
        "ja jo asennetuista tuotteista ja päivityksistä ei voida näyttää, eikä toimintoja voida "
        "suorittaa.";
    // Four texts read on as one sentence: the first offer, ", tai", the second offer and the full
    // stop. That is why "tarkista" starts with a small letter. There is no space after "tai", so
    // the gap must come from the place that joins the parts.
    messages["web_try_reconnect"] = "Yritä muodostaa yhteys uudelleen";
    messages["web_warn_server_or"] = ", tai";
    messages["web_check_settings"] = "tarkista päivityspalvelimen asetukset";
    messages["web_warn_server_end"] = ".";
    // The two hints ask for different things: this one for the URL of the directory that holds the
    // .inf3 file, the next one for the absolute path of the file itself.
    messages["web_mirror_url"] = "URL-osoite hakemistoon, jossa on .inf3 -tiedosto ";
    messages["web_local_path"] = "Absoluuttinen polku .inf3 -tiedostoon ";
    messages["web_required_preferences"] = " - pakolliset kentät";
    messages["web_select_products"] = "Valitse tuotteet, jotka haluat asentaa tai päivittää:";
    messages["web_select_installation_types"] = "Valitse tuotteiden asennustyypit:";
    messages["web_install_version"] = "Asennettava versio:";
    messages["web_installation_type"] = "Asennustyyppi:";
    messages["web_upgrade_to"] = "Päivitä versioon:";
    messages["web_bestwith_intro"] =
        "Valitsemasi tuoteversiot eivät toimi hyvin yhdessä. Suosittelemme, että valitset "
        "tuoteversiot seuraavasti:";
    // Reads as the middle of a sentence between two names, hence the space at either end.
    // "Seuraavan kanssa:" carries the case ending, so the name after the colon can stay in its
    // basic form.
    messages["web_works_better"] = " toimii paremmin yhdessä seuraavan kanssa: ";
    messages["web_instead_of"] = "Valitsit: ";
    // The doubled backslash yields the two characters that the page script turns into a line
    // break. With a single one, a real line break would land inside the quoted script string,
    // which is a syntax error in JavaScript. web_install_cancel_confirm holds the same text, so a
    // rewording concerns both.
    messages["web_iup_cancel_confirm"] = "Tuotteen asennus ei ole valmis.\\nPeruutetaanko silti?";
    messages["web_components_intro"] =
        "Valitse komponentit, jotka haluat asentaa tai päivittää. Poista valinta niiden "
        "komponenttien valintaruuduista, joita et halua asentaa tai päivittää. Jos uusi "
        "tuoteversio sisältää vaihtoehtoisia komponentteja, tällä hetkellä käytössä oleva "
        "komponentti on merkitty tähdellä (*).";
    // Four introductions to component lists start here, and each has its closing text further
    // down: web_components_deps_outtro, web_components_deps_remove_outtro,
    // web_components_deps_denied_remove_outro and web_components_deps_conflict_outro. Introduction
    // and closing must agree, as the first two closings ask whether to go on while the last two
    // tell the user what to change.
    messages["web_components_deps_intro1"] =
        "Valittujen komponenttien asennus edellyttää, että myös seuraavat komponentit asennetaan:";
    messages["web_components_deps_remove_intro1"] =
        "Seuraavat komponentit riippuvat komponenteista, jotka aiot poistaa, tai ovat "
        "ristiriidassa komponenttien kanssa, jotka aiot asentaa:";
    messages["web_components_deps_denied_remove_intro"] =
        "Seuraavat komponentit riippuvat komponenteista, jotka aiot poistaa, tai ovat "
        "ristiriidassa komponenttien kanssa, jotka aiot asentaa, mutta niitä ei voida poistaa "
        "epäsuorasti:";
    messages["web_components_deps_conflict_intro"] =
        "Seuraavien komponenttien asennus- tai poistopyynnöt ovat ristiriidassa keskenään:";
    messages["web_install_product_legend1"] = "Komponenttien tila: ";
    messages["web_ac_cancel_confirm"] =
        "Komponenttien lisäys tai poisto ei ole valmis.\\nPeruutetaanko silti?";
    messages["web_uc_cancel_confirm"] =
        "Komponenttien päivitys ei ole valmis.\\nPeruutetaanko silti?";
    // These placeholders go by name, unlike the %s marks elsewhere, so the names must stay as they
    // are while the words around them may move. With 3 of 7 components chosen the hint reads "(3 /
    // 7 valittu)".
    messages["web_components_group_hint_selected"] = "(#{selected} / #{total} valittu)";
    messages["web_install_cancel_confirm"] =
        "Tuotteen asennus ei ole valmis.\\nPeruutetaanko silti?";
    messages["web_progress_caption"] = "Käsitellyt tuotteet:";
    messages["web_operations_log"] = "Toimintoloki:";
    // The 30 minutes are written into the sentence and not filled in, so a change of the time
    // limit means editing this text in each language.
    messages["web_progress_inactivity"] =
        "Huomaa: Vexon Installer sulkeutuu automaattisesti 30 minuutin käyttämättömyyden jälkeen. "
        "Jos näin käy, sinun on käynnistettävä asennusohjelma uudelleen, jotta voit jatkaa sen "
        "käyttöä.";
    // Four texts for a bad answer from the back end, each naming what was wrong: no root element,
    // another root element, no status attribute, no product name. "status" is the attribute's own
    // name and stays untranslated. web_err_pl_responce further down says the same without a cause.
    messages["web_err_pl_responce_no_root"] =
        "Virheellinen vastaus taustajärjestelmältä: juurielementti puuttuu.";
    messages["web_err_pl_responce_wrong_root"] =
        "Virheellinen vastaus taustajärjestelmältä: väärä juurielementti.";
    messages["web_err_pl_responce_no_status"] =
        "Virheellinen vastaus taustajärjestelmältä: status-määrite puuttuu.";
    messages["web_err_pl_responce_no_prodname"] =
        "Virheellinen vastaus taustajärjestelmältä: tuotteen nimi puuttuu.";
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "TÄRKEÄÄ: tätä päivitystä ei voi perua asentamalla sen päälle Vexonin aiempaa versiota. "
        "Jos yrität tehdä niin, vaarana ovat järjestelmän toimintahäiriöt ja tietojen "
        "epäjohdonmukaisuus.";
    // The hyphen in "asennus- ja päivitysongelmista" stands for the shared second half of the
    // compound. It is no word break, so the space after it must stay when the literal is wrapped
    // anew.
    messages["web_customer_feedback"] =
        "Haluan auttaa Vexonia tekemään vielä parempia tuotteita lähettämällä tietoja asennus- "
        "ja päivitysongelmista sekä muista mahdollisista ongelmista.";

    // Further texts
    messages["web_intro1"] = "Tervetuloa";
    // Continues the greeting of web_intro1. Neither part has a space at the joint, so the two must
    // be set apart where they are shown.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Kieli";
    messages["web_user_notice"] =
        "Kirjaudu sisään palvelimen järjestelmänvalvojan (root) käyttäjätunnuksella ja "
        "salasanalla.";
    messages["web_login"] = "Käyttäjätunnus";
    messages["web_password"] = "Salasana";
    messages["web_submit_user"] = "Kirjaudu sisään";
    messages["web_copyright_notice"] = "Kaikki oikeudet pidätetään.";
    messages["web_bad_login"] = "Käyttäjätunnus tai salasana on virheellinen. Yritä uudelleen.";
    messages["web_wait_note"] = "Odota, kunnes kirjautumistietosi on tarkistettu.";
    messages["web_selfupgrade_prepare"] = "Vexon Installer lataa uutta versiotaan. Odota.";
    messages["web_selfupgrade_ready"] = "Vexon Installerin uusi versio on käynnistetty.";
    messages["web_short_intro"] = "Valitse toiminto";
    // Same wording as web_ins_upg_product below; the two keys name one operation and should change
    // together.
    messages["web_short_or_intro"] = "Asenna tai päivitä tuote";
    messages["web_summary_page"] = "Yhteenveto";
    messages["web_preferences_page"] = "Asetukset";
    messages["web_ins_upg_product"] = "Asenna tai päivitä tuote";
    messages["web_ins_upg_product_rem"] =
        "Asenna uusi tuote tai päivitä asennettu tuote uudempaan versioon.";
    messages["web_update_components"] = "Päivitä komponentit";
    messages["web_update_components_rem"] =
        "Asenna asennettujen komponenttien uusimmat päivitykset.";
    messages["web_add_components"] = "Lisää komponentteja";
    messages["web_add_components_rem"] = "Lisää komponentteja asennettuun tuotteeseen.";
    // This text and the next three say why an operation has nothing to offer.
    // web_add_components_none has to cover both directions, nothing left to add and nothing that
    // may be removed, while web_operation_needs_product is for a system without an installed
    // product.
    messages["web_ins_upg_product_none"] =
        "Kaikki tuotteet on asennettu, eikä uudempaa versiota ole tarjolla.";
    messages["web_update_components_none"] =
        "Asennetut komponentit ovat ajan tasalla.";
    messages["web_add_components_none"] =
        "Kaikki asennettujen tuotteiden komponentit on asennettu, eikä mitään voi poistaa.";
    messages["web_operation_needs_product"] =
        "Yhtään tuotetta ei ole vielä asennettu.";
    messages["web_add_remove_components"] = "Lisää tai poista komponentteja";
    messages["web_add_remove_components_rem"] =
        "Lisää komponentteja asennettuun tuotteeseen tai poista niitä siitä.";
    messages["web_product_update_avail"] = "Päivityksiä on saatavilla.";
    messages["web_product_not_installed"] = "Ei asennettu";
    messages["web_prodversion_details"] = "Version tiedot";
    messages["web_product_details"] = "Tuotteen tiedot";
    messages["web_product_version"] = "Versio";
    // The name is followed by a space and "-ohjelmaa": Finnish puts a space before the hyphen when
    // the first part of a compound is more than one word, and the added noun takes the case
    // ending.
    messages["web_deckwright_using"] = "Käytät Vexon Installer -ohjelmaa.";
    messages["web_terms_conditions"] = "Käyttöehdot";
    messages["web_product_source"] = "Tuotteen lähde";
    messages["web_download_from"] = "Latauslähde";
    messages["web_official_server"] = "Vexonin virallinen päivityspalvelin";
    messages["web_mirror_server"] = "Peilipalvelin";
    messages["web_local_media"] = "Paikallinen tietoväline";
    messages["web_storage_directory"] = "Ladattujen tiedostojen hakemisto";
    messages["web_proxy_using"] = "Käytä välityspalvelinta";
    messages["web_proxy_address"] = "Välityspalvelimen osoite ja portti";
    messages["web_proxy_auth"] = "Välityspalvelin edellyttää todentamista";
    messages["web_installer_settings"] = "Asennusohjelman asetukset";
    messages["web_interface_language"] = "Käyttöliittymän kieli";
    messages["web_save_preferences"] = "Tallenna";
    messages["web_discard_changes"] = "Hylkää muutokset";
    messages["web_bad_fields_values"] =
        "Joissakin kentissä on virheellisiä arvoja. Korjaa ne ja yritä uudelleen.";
    messages["web_field_locked_by_vendor"] =
        "Palveluntarjoajasi on asettanut tämän arvon, eikä sitä voi muuttaa.";
    messages["web_enable_source_edit_hint"] =
        "Jos haluat käyttää toista lähdettä, käynnistä asennusohjelma uudelleen niin, että "
        "kyseinen lähde on sen komentorivillä.";
    messages["web_source_change_hint"] =
        "Kun vaihdat lähdettä, saatavilla olevien tuotteiden luettelo luetaan uudelleen.";
    messages["web_preview_components"] = "Esikatsele komponentteja";
    messages["web_continue"] = "Jatka";
    messages["web_back"] = "Takaisin";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Ymmärrän riskit ja haluan jatkaa ratkaisematta ongelmia.";
    messages["web_select_checkbox_to_continue"] = "Jatka valitsemalla valintaruutu.";
    messages["web_cancel_installation"] = "Peruuta asennus";
    // Finnish uses "päivitys" for a new product version and for component updates alike, so
    // web_cancel_updating has the same text as this one.
    messages["web_cancel_upgrade"] = "Peruuta päivitys";
    messages["web_products_allready_installed"] =
        "Valitut tuotteet ja komponentit on jo asennettu.";
    messages["web_products_installed_success"] =
        "Kaikki muutokset otettiin käyttöön onnistuneesti.";
    messages["web_bestwith_outtro"] =
        "Palaa takaisin vaihtaaksesi versiot tai jatka valitsemillasi versioilla.";
    messages["web_components_add"] = "Valitse lisättävät komponentit";
    messages["web_components_update"] = "Valitse päivitettävät komponentit";
    messages["web_show_only_installed"] = "Näytä vain asennetut komponentit";
    messages["web_add_components_intro"] =
        "Valitse komponentit, jotka haluat lisätä tuotteeseen tai poistaa siitä.";
    messages["web_update_components_intro"] = "Valitse komponentit, jotka haluat päivittää.";
    messages["web_components_deps_outtro"] = "Haluatko jatkaa?";
    messages["web_components_deps_remove_outtro"] =
        "Myös nämä komponentit poistetaan. Haluatko jatkaa?";
    messages["web_components_deps_denied_remove_outro"] =
        "Poista nämä komponentit ensin erikseen ja yritä sitten uudelleen.";
    messages["web_components_deps_conflict_outro"] = "Ratkaise ristiriita muuttamalla valintaasi.";
    messages["web_cancel_modifying"] = "Peruuta muutokset";
    messages["web_cancel_updating"] = "Peruuta päivitys";
    // The three states explained under the heading web_install_product_legend1, which ends in a
    // colon and a space.
    messages["web_install_product_legend2"] = "Asennettu";
    messages["web_install_product_legend3"] = "Päivitys saatavilla";
    messages["web_install_product_legend4"] = "Ei asennettu";
    messages["web_components_to_be_installed"] = "Asennetaan";
    messages["web_components_to_be_removed"] = "Poistetaan";
    messages["web_components_dropdown_leave_installed"] = "Jätä asennetuksi";
    messages["web_components_dropdown_delete"] = "Poista";
    messages["web_components_dropdown_do_not_install"] = "Älä asenna";
    messages["web_components_dropdown_to_install"] = "Asenna";
    messages["web_components_uninstall_not_supported"] = "Tätä komponenttia ei voi poistaa";
    messages["web_components_params"] = "Komponenttien asetukset";
    messages["web_params_note"] = "Määritä valittujen komponenttien asetukset.";
    messages["web_progress_waiting"] = "Odottaa";
    messages["web_inprogress"] = "Käynnissä";
    messages["web_err_pl_responce"] = "Virheellinen vastaus taustajärjestelmältä.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Varmuuskopioi tietosi ennen kuin jatkat.";
    messages["web_select_product"] = "Valitse %s";
    messages["web_most_used_components"] = "Asenna käytetyimmät komponentit";
    // Both marks are %s, the number too, and they are told apart by position only: first the
    // field, then the limit. With "Portti" and 5 it reads "Kentän Portti arvo on liian pitkä:
    // enintään 5 merkkiä hyväksytään."
    messages["web_field_too_long"] =
        "Kentän %s arvo on liian pitkä: enintään %s merkkiä hyväksytään.";
    messages["web_login_wait"] =
        "Verkostasi on tullut liian monta epäonnistunutta kirjautumista. Odota %s sekuntia ennen kuin yrität uudelleen.";
    messages["web_wizard_refreshing"] =
        "Asennusohjelma päivittää tietojaan. Tämä sivu päivittyy automaattisesti hetken kuluttua.";
    messages["web_installation_stopped"] =
        "Asennus pysäytettiin ylläpitäjän pyynnöstä, ja asennusohjelma on päättynyt.";
    // "Sekunnin kuluttua" fits any number: "1 sekunnin kuluttua" is as correct as "30 sekunnin
    // kuluttua", so no separate singular is needed.
    messages["web_catalogue_next_try"] = "Seuraava yritys tehdään %s sekunnin kuluttua.";
    messages["web_catalogue_try_now"] = "Yritä uudelleen nyt";
    messages["web_catalogue_retrying"] =
        "Asennusohjelma lukee tuoteluetteloa uudelleen. Viimeisin yritys epäonnistui: %s";
    // "Sen" points back to the product list named in web_catalogue_retrying, so this text makes
    // sense only after that one. "Asetukset" must match web_preferences_page.
    messages["web_catalogue_change_source"] =
        "Jos haluat lukea sen toisesta lähteestä tai toisen välityspalvelimen kautta, vaihda "
        "ne Asetukset-sivulla.";
    messages["web_catalogue_restart_with_source"] =
        "Tämä lähde annettiin komentorivillä. Jos haluat käyttää toista, pysäytä "
        "asennusohjelma ja käynnistä se uudelleen toisella valitsimella --source.";
}
