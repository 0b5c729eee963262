/*
 * Gives the caller's map its Tagalog wording, overwriting or adding one entry per statement, with
 * no conditions and no result to check. The keys fall into families that belong together on a
 * page: numbered pieces of one sentence, an introduction with its closing question, an operation's
 * name with its explanation and its "nothing to do" text. Editing one member usually means reading
 * its relatives further down, since the first and second halves of a family often stand in
 * different parts of the function. Values arriving later are marked by %s or #{name}.
 */
#include "messages/MessageSets.h"

// Tagalog web messages: the texts of the web wizard's pages, placed into
// HTML as they are. In the cancel confirmations a backslash and "n" are an
// escape for the page script, not a line break.
void fill_web_messages_tl_PH(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // The sentence continues in the next two keys, first the link's words and then the full stop.
    // The trailing blank separates this part from the link, and the blank before the closing quote
    // of the first literal keeps "Kung" and "nagkakaproblema" apart, because joined literals get
    // no blank of their own.
    messages["web_selfupgrade_autorefresh1"] =
        "Awtomatikong mare-refresh ang page na ito pagkalipas ng ilang sandali.<br/>Kung "
        "nagkakaproblema ka, sundin ang na ito ";
    messages["web_selfupgrade_autorefresh2"] = "link";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Buod ng mga produkto:";
    messages["web_product_upgrade_avail"] = "Pinakabagong available na bersyon:";
    // The address of the link is in double quotes, so each needs a backslash to stay inside the
    // C++ literal; the stored text has plain quotes. The %s between the line breaks receives the
    // operating system. Only the words between the tags are for translation, not preferences.html.
    messages["web_releases_no_avail"] =
        "Walang available na produkto para sa iyong operating system<br>( %s )<br> mula sa "
        "napiling source.<br><br>Maaari mong subukang <a href=\"preferences.html\">gumamit ng "
        "ibang source</a>.<br>";
    messages["web_warn_server"] =
        "Hindi ma-access sa ngayon ang server ng mga update. Dahil dito, walang maipapakitang "
        "impormasyon tungkol sa mga available at naka-install nang produkto at update, at walang "
        "operasyong maisasagawa.";
    messages["web_try_reconnect"] = "Subukang kumonekta muli";
    // Brings its own comma, so the joined line reads as "reconnect, or check the settings" with
    // web_try_reconnect before it and web_check_settings after it. There is no blank after "o", so
    // the gap before the next piece is left to the page.
    messages["web_warn_server_or"] = ", o";
    messages["web_check_settings"] = "tingnan ang mga setting ng server ng mga update";
    messages["web_warn_server_end"] = ".";
    // The blank at the end, here and in web_local_path, leaves room for whatever follows the
    // label. The extension .inf3 is a literal file name part and is not translated.
    messages["web_mirror_url"] = "URL sa directory na may .inf3 file na ";
    messages["web_local_path"] = "Absolute path sa .inf3 file na ";
    messages["web_required_preferences"] = " - mga kinakailangang field";
    messages["web_select_products"] = "Piliin ang mga produktong gusto mong i-install o i-update:";
    messages["web_select_installation_types"] =
        "Piliin ang mga uri ng installation para sa mga produkto:";
    messages["web_install_version"] = "I-install ang bersyon:";
    messages["web_installation_type"] = "Uri ng installation:";
    messages["web_upgrade_to"] = "I-update sa:";
    // Announces a list of recommended versions, hence the colon. What the user may do about it is
    // said only after the list, in web_bestwith_outtro: go back and change the versions, or
    // continue with those chosen.
    messages["web_bestwith_intro"] =
        "Hindi magkatugmang gumana ang mga bersyon ng produkto na pinili mo. Inirerekomenda naming "
        "piliin mo ang mga bersyon ng produkto tulad ng sumusunod:";
    messages["web_works_better"] = " Mas mahusay gumana ang sa ";
    messages["web_instead_of"] = "Ang pinili mo: ";
    // The message is split after the escape only to keep the source lines short; the two literals
    // form one text. What is stored is a backslash followed by "n", which the script turns into a
    // line break when it reads its string. With a single backslash the break would already be in
    // the page source and would cut the script's string in two.
    messages["web_iup_cancel_confirm"] =
        "Hindi natapos ang pag-i-install ng produkto.\\n"
        "Kanselahin pa rin?";
    // Explains two things the user must know before ticking boxes: clearing a box leaves that
    // component out, and an asterisk marks the alternative now in use. The sign in the text has to
    // match the one shown in the list.
    messages["web_components_intro"] =
        "Piliin ang mga component na gusto mong i-install o i-update. Alisin ang check sa mga "
        "check box ng mga component na ayaw mong i-install o i-update. Kung may mga alternatibong "
        "component ang bagong bersyon ng produkto, may asterisk (*) ang component na kasalukuyang "
        "ginagamit.";
    // Opens the list of extra components that the selection pulls in. The question that closes it,
    // web_components_deps_outtro, is kept separately, so this text must end ready for a list and
    // must not ask anything itself.
    messages["web_components_deps_intro1"] =
        "Kailangan ng pag-i-install ng mga napiling component na i-install din ang mga sumusunod "
        "na component:";
    // The English word "conflict" is followed by its Tagalog meaning in brackets. The same pair
    // appears in the next two introductions and in web_components_deps_conflict_outro, so the term
    // should be changed in all four at once.
    messages["web_components_deps_remove_intro1"] =
        "Nakadepende ang mga sumusunod na component sa mga component na aalisin mo, o may conflict "
        "(di-pagkakatugma) ang mga ito sa mga component na ii-install mo:";
    // Covers the case where the dependent components may not be removed along with the others. It
    // repeats the previous introduction up to the comma and then adds this limit; the closing text
    // asks for an explicit removal first.
    messages["web_components_deps_denied_remove_intro"] =
        "Nakadepende ang mga sumusunod na component sa mga component na aalisin mo, o may conflict "
        "(di-pagkakatugma) ang mga ito sa mga component na ii-install mo, pero hindi maaaring "
        "alisin ang mga ito nang hindi tahasan:";
    messages["web_components_deps_conflict_intro"] =
        "Nagkakaroon ng conflict (di-pagkakatugma) ang mga kahilingang i-install o alisin ang mga "
        "sumusunod na component:";
    // Heading of a legend whose entries are the keys ending in 2, 3 and 4: installed, update
    // available, not installed. The blank after the colon separates it from the first entry.
    messages["web_install_product_legend1"] = "Status ng mga component: ";
    messages["web_ac_cancel_confirm"] =
        "Hindi natapos ang pagdadagdag o pagtatanggal ng mga component.\\n"
        "Kanselahin pa rin?";
    messages["web_uc_cancel_confirm"] =
        "Hindi natapos ang pag-a-update ng mga component.\\n"
        "Kanselahin pa rin?";
    // The two marks are found by name, not by position. For 3 of 10 components the result is
    // "(napili na ang 3 sa 10)". A translated or misspelt name would no longer match the value
    // meant for it.
    messages["web_components_group_hint_selected"] = "(napili na ang #{selected} sa #{total})";
    messages["web_install_cancel_confirm"] =
        "Hindi natapos ang pag-i-install ng produkto.\\n"
        "Kanselahin pa rin?";
    messages["web_progress_caption"] = "Mga naprosesong produkto:";
    messages["web_operations_log"] = "Log ng mga operasyon:";
    // States the idle limit as a fixed 30 minutes. No mark stands in its place, so the figure has
    // to be kept equal to the real limit by hand.
    messages["web_progress_inactivity"] =
        "Paalala: Awtomatikong nagsasara ang Vexon Installer pagkatapos ng 30 minutong walang "
        "aktibidad. Sa ganitong kaso, para magpatuloy sa paggamit ng Installer, kailangan mo itong "
        "simulan muli.";
    // The four specific causes share their opening words with web_err_pl_responce, which serves
    // when no cause is named. Keeping the opening the same lets users recognise one kind of error.
    messages["web_err_pl_responce_no_root"] = "Maling tugon mula sa backend: walang root element.";
    messages["web_err_pl_responce_wrong_root"] =
        "Maling tugon mula sa backend: maling root element.";
    messages["web_err_pl_responce_no_status"] =
        "Maling tugon mula sa backend: walang attribute na status.";
    messages["web_err_pl_responce_no_prodname"] =
        "Maling tugon mula sa backend: walang pangalan ng produkto.";
    // First half of a warning: going back by installing an earlier version over this update is not
    // possible and risks failures and inconsistent data. The advice to back up first is in
    // web_downgrade_warning_for_vexon_10_line2 and should stay with it.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "MAHALAGA: Hindi maaaring bumalik sa dati sa pamamagitan ng pag-i-install ng mas naunang "
        "bersyon ng Vexon sa update na ito. Kung susubukan mo ito, nanganganib kang magkaroon ng "
        "mga pagpalya ng system at hindi pare-parehong data.";
    messages["web_customer_feedback"] =
        "Gusto kong tulungan ang Vexon na gumawa ng mas mahuhusay pang produkto sa pamamagitan ng "
        "pagpapadala ng impormasyon tungkol sa mga isyu sa pag-i-install at pag-a-update, at sa "
        "iba pang isyu kung magkakaroon.";

    // Further texts
    messages["web_intro1"] = "Maligayang pagdating sa";
    // Second half of the greeting, after web_intro1. The name is kept apart so that the page can
    // treat it separately from the words of welcome.
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "Language";
    messages["web_user_notice"] =
        "Mag-log in gamit ang user name at password ng administrator ng server (root).";
    messages["web_login"] = "Pangalan sa login";
    messages["web_password"] = "Password";
    messages["web_submit_user"] = "Mag-log In";
    messages["web_copyright_notice"] = "Nakalaan ang lahat ng karapatan.";
    messages["web_bad_login"] = "Mali ang login o ang password. Pakisubukang muli.";
    messages["web_wait_note"] = "Maghintay habang sinusuri ang iyong login.";
    messages["web_selfupgrade_prepare"] =
        "Dina-download ng Vexon Installer ang bago nitong bersyon. Maghintay lang.";
    messages["web_selfupgrade_ready"] = "Nagsimula na ang bagong bersyon ng Vexon Installer.";
    messages["web_short_intro"] = "Pumili ng operasyon";
    // Worded exactly like web_ins_upg_product, so that the same operation carries one name
    // wherever it is offered.
    messages["web_short_or_intro"] = "Mag-install o Mag-upgrade ng Produkto";
    messages["web_summary_page"] = "Buod";
    messages["web_preferences_page"] = "Mga Kagustuhan";
    messages["web_ins_upg_product"] = "Mag-install o Mag-upgrade ng Produkto";
    messages["web_ins_upg_product_rem"] =
        "Mag-install ng bagong produkto, o i-upgrade ang isang naka-install na produkto sa mas "
        "bagong bersyon.";
    messages["web_update_components"] = "I-update ang Mga Component";
    messages["web_update_components_rem"] =
        "I-install ang mga pinakabagong update ng mga naka-install na component.";
    messages["web_add_components"] = "Magdagdag ng Mga Component";
    messages["web_add_components_rem"] =
        "Magdagdag ng mga component sa isang naka-install na produkto.";
    messages["web_ins_upg_product_none"] =
        "Naka-install na ang lahat ng produkto, at walang mas bagong bersyon na iniaalok.";
    messages["web_update_components_none"] =
        "Napapanahon ang mga naka-install na component.";
    // Speaks of removal as well as adding, so it fits only when both are impossible. If something
    // could still be removed, the sentence would be untrue.
    messages["web_add_components_none"] =
        "Naka-install na ang lahat ng component ng mga naka-install na produkto, at wala sa mga ito ang maaaring alisin.";
    // Stands for a different situation from the "none" texts above: those assume installed
    // products with nothing left to do, this one says that no product is installed yet.
    messages["web_operation_needs_product"] =
        "Wala pang naka-install na produkto.";
    messages["web_add_remove_components"] = "Magdagdag o Mag-alis ng Mga Component";
    messages["web_add_remove_components_rem"] =
        "Magdagdag ng mga component sa isang naka-install na produkto, o mag-alis ng mga component "
        "mula rito.";
    messages["web_product_update_avail"] = "May mga available na update.";
    messages["web_product_not_installed"] = "Hindi naka-install";
    messages["web_prodversion_details"] = "Mga detalye ng bersyon";
    messages["web_product_details"] = "Mga detalye ng produkto";
    messages["web_product_version"] = "Bersyon";
    messages["web_deckwright_using"] = "Gumagamit ka ng Vexon Installer.";
    messages["web_terms_conditions"] = "Mga Tuntunin at Kundisyon";
    messages["web_product_source"] = "Source ng produkto";
    messages["web_download_from"] = "I-download mula sa";
    messages["web_official_server"] = "Opisyal na server ng mga update ng Vexon";
    messages["web_mirror_server"] = "Mirror server";
    messages["web_local_media"] = "Lokal na media";
    messages["web_storage_directory"] = "Directory para sa mga na-download na file";
    messages["web_proxy_using"] = "Gumamit ng proxy server";
    messages["web_proxy_address"] = "Address at port ng proxy server";
    messages["web_proxy_auth"] = "Nangangailangan ng authentication ang proxy server";
    messages["web_installer_settings"] = "Mga setting ng installer";
    messages["web_interface_language"] = "Wika ng interface";
    messages["web_save_preferences"] = "I-save";
    messages["web_discard_changes"] = "Itapon ang Mga Pagbabago";
    messages["web_bad_fields_values"] =
        "May mga maling value sa ilang field. Itama ang mga ito at subukang muli.";
    messages["web_field_locked_by_vendor"] =
        "Itinakda ng iyong provider ang value na ito at hindi ito maaaring baguhin.";
    messages["web_enable_source_edit_hint"] =
        "I-enable ito sa pamamagitan ng pagtanggal sa opsyong SOURCE sa configuration file ng "
        "Vexon Installer.";
    // Warns that a change of source has a further effect: the list of available products is read
    // again.
    messages["web_source_change_hint"] =
        "Kapag binago mo ang source, babasahin muli ang listahan ng mga available na produkto.";
    messages["web_preview_components"] = "I-preview ang Mga Component";
    messages["web_continue"] = "Magpatuloy";
    messages["web_back"] = "Bumalik";
    // Worded in the first person because the user agrees to it by ticking a box;
    // web_select_checkbox_to_continue is the matching prompt.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Nauunawaan ko ang mga panganib at gusto kong magpatuloy nang hindi nilulutas ang mga "
        "isyu.";
    messages["web_select_checkbox_to_continue"] = "Lagyan ng check ang check box para magpatuloy.";
    messages["web_cancel_installation"] = "Kanselahin ang Pag-i-install";
    messages["web_cancel_upgrade"] = "Kanselahin ang Pag-a-upgrade";
    messages["web_products_allready_installed"] =
        "Naka-install na ang mga napiling produkto at component.";
    messages["web_products_installed_success"] = "Matagumpay na nailapat ang lahat ng pagbabago.";
    messages["web_bestwith_outtro"] =
        "Bumalik para baguhin ang mga bersyon, o magpatuloy gamit ang mga bersyong pinili mo.";
    messages["web_components_add"] = "Piliin ang mga component na idadagdag";
    messages["web_components_update"] = "Piliin ang mga component na ia-update";
    messages["web_show_only_installed"] = "Ipakita lang ang mga naka-install na component";
    messages["web_add_components_intro"] =
        "Piliin ang mga component na gusto mong idagdag sa produkto o alisin mula rito.";
    messages["web_update_components_intro"] = "Piliin ang mga component na gusto mong i-update.";
    messages["web_components_deps_outtro"] = "Gusto mo bang magpatuloy?";
    messages["web_components_deps_remove_outtro"] =
        "Aalisin din ang mga component na ito. Gusto mo bang magpatuloy?";
    messages["web_components_deps_denied_remove_outro"] =
        "Tahasang alisin muna ang mga component na ito, pagkatapos ay subukang muli.";
    messages["web_components_deps_conflict_outro"] =
        "Baguhin ang iyong pinili para malutas ang conflict (di-pagkakatugma).";
    messages["web_cancel_modifying"] = "Kanselahin ang Mga Pagbabago";
    messages["web_cancel_updating"] = "Kanselahin ang Pag-a-update";
    messages["web_install_product_legend2"] = "Naka-install";
    messages["web_install_product_legend3"] = "May available na update";
    messages["web_install_product_legend4"] = "Hindi naka-install";
    // Lower case here and in the next text, as for a word within a line, while the dropdown
    // entries below begin with a capital because each stands alone.
    messages["web_components_to_be_installed"] = "i-install";
    messages["web_components_to_be_removed"] = "aalisin";
    messages["web_components_dropdown_leave_installed"] = "Hayaan Itong Naka-install";
    messages["web_components_dropdown_delete"] = "Alisin";
    messages["web_components_dropdown_do_not_install"] = "Huwag I-install";
    messages["web_components_dropdown_to_install"] = "I-install";
    messages["web_components_uninstall_not_supported"] =
        "Hindi maaaring alisin ang component na ito";
    messages["web_components_params"] = "Mga setting ng component";
    messages["web_params_note"] = "Tukuyin ang mga setting ng mga napiling component.";
    messages["web_progress_waiting"] = "Naghihintay";
    messages["web_inprogress"] = "Isinasagawa";
    messages["web_err_pl_responce"] = "Maling tugon mula sa backend.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "I-back up ang iyong data bago ka magpatuloy.";
    messages["web_select_product"] = "Piliin ang %s";
    messages["web_most_used_components"] = "I-install ang mga pinakaginagamit na component";
    // Position decides which value goes where: first the field, then the limit. With "Password"
    // and 64 it says that the value of Password is too long and that up to 64 characters are
    // accepted.
    messages["web_field_too_long"] =
        "Masyadong mahaba ang value ng field na %s: hanggang %s character lang ang tinatanggap.";
    // Expects a plain number, since "segundo" follows the mark. A value that already had a unit
    // would name it twice.
    messages["web_login_wait"] =
        "Masyadong maraming nabigong pag-login mula sa iyong network. Maghintay ng %s segundo bago subukang muli.";
    messages["web_wizard_refreshing"] =
        "Nire-refresh ng installer ang data nito. Kusang magre-refresh ang pahinang ito sa ilang sandali.";
    messages["web_installation_stopped"] =
        "Itinigil ang pag-install sa kahilingan ng operator, at natapos na ang installer.";
    messages["web_catalogue_next_try"] = "Ang susunod na pagsubok ay sa loob ng %s segundo.";
    messages["web_catalogue_try_now"] = "Subukang muli ngayon";
    // The mark stands alone in the last literal, after the colon and its blank. No full stop
    // follows, so the inserted cause ends the message with its own punctuation.
    messages["web_catalogue_retrying"] =
        "Binabasa muli ng installer ang listahan ng mga produkto. Nabigo ang huling pagsubok: "
        "%s";
    // Quotes the page title from web_preferences_page, "Mga Kagustuhan"; the two have to agree or
    // the user will look for a page that has another name.
    messages["web_catalogue_change_source"] =
        "Upang basahin ito mula sa ibang pinagmulan o sa pamamagitan ng ibang proxy, palitan "
        "ang mga ito sa pahina ng Mga Kagustuhan.";
    // Counterpart of the text above for a source fixed at start: stop the installer and start it
    // with another --source. The switch is what the user types, so it is not translated.
    messages["web_catalogue_restart_with_source"] =
        "Ibinigay ang pinagmulang ito sa command line. Upang gumamit ng iba, ihinto ang "
        "installer at simulan itong muli gamit ang ibang --source.";
}
