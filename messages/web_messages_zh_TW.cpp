/*
 * Writes the Traditional Chinese texts of the installer's web pages into the map passed by
 * reference, using the same keys as the Simplified Chinese set. It reads nothing from the map and
 * returns nothing, so the caller sees the result only through that map. Messages shown in pieces
 * are stored under separate keys and rely on the page to put them in the right order. Placeholders
 * stay in the stored texts: %s is filled by position, #{...} by name.
 */
#include "messages/MessageSets.h"

// Traditional Chinese web messages, with the Taiwan terms: the texts of the web wizard's pages,
// with the markup of English. No text holds a curly quotation mark, and only the source hint holds
// ASCII single quotes, so every text can stand in the page scripts' single-quoted strings. The
// names of the page's buttons follow "點按" without quotation marks. In the cancel confirmations a
// backslash and "n" are an escape for the page script, not a line break.
void fill_web_messages_zh_TW(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax。";
    // First of three pieces: the request to click, the link's word "連結", and the closing stop. The
    // <br> inside puts the advice on its own line below the notice of the automatic update.
    messages["web_selfupgrade_autorefresh1"] = "此頁稍後會自動更新。<br>若遇到任何問題，請點按";
    messages["web_selfupgrade_autorefresh2"] = "連結";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "產品概要:";
    messages["web_product_upgrade_avail"] = "可用的最新版:";
    // One argument, the operating system, goes between the two <br> tags. The source breaks the
    // text in the middle of the link's tag, and the space ending that literal is what separates
    // "a" from "href".
    messages["web_releases_no_avail"] =
        "所選的源中沒有適用於您的作業系統<br>( %s )<br>的可用產品。<br><br>您可以嘗試<a "
        "href=\"preferences.html\">使用其他源</a>。<br>";
    messages["web_warn_server"] =
        "目前無法存取更新伺服器。因此，無法顯示有關可用產品、已安裝產品和更新的資訊，也無法執行任何"
        "操作。";
    // Starts a sentence of four keys that runs to web_warn_server_end: "嘗試重新連接, 或檢查更新伺服器設定."
    // Rewording one piece means reading all four together.
    messages["web_try_reconnect"] = "嘗試重新連接";
    messages["web_warn_server_or"] = ", 或";
    messages["web_check_settings"] = "檢查更新伺服器設定";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = "包含 .inf3 檔案的目錄的 URL";
    messages["web_local_path"] = ".inf3 檔案的絕對路徑";
    messages["web_required_preferences"] = " - 必填欄位";
    messages["web_select_products"] = "選擇要安裝或更新的產品：";
    messages["web_select_installation_types"] = "選擇產品的安裝類型：";
    messages["web_install_version"] = "安裝版本：";
    messages["web_installation_type"] = "安裝類型：";
    messages["web_upgrade_to"] = "更新到：";
    messages["web_bestwith_intro"] =
        "您選擇的產品版本不能很好地搭配工作。我們建議您按如下方式選擇產品版本：";
    messages["web_works_better"] = " 與搭配工作良好 ";
    messages["web_instead_of"] = "您已選擇： ";
    // Two backslashes in the source store one, followed by the letter n. A single one would store
    // a real line break, and a quoted JavaScript string cannot run over the end of a line.
    messages["web_iup_cancel_confirm"] = "產品安裝未完成。\\n仍要取消？";
    // The star in brackets explains a mark shown beside components in use when a new version
    // offers alternatives, so it has to be the same sign that the list shows.
    messages["web_components_intro"] =
        "選擇要安裝或更新的元件。清除與不想安裝或更新的元件對應的核取方塊。如果新的產品版本包含替代"
        "元件，則當前使用的元件標有星號 (*)。";
    messages["web_components_deps_intro1"] = "安裝所選元件需要同時安裝以下元件：";
    messages["web_components_deps_remove_intro1"] =
        "以下元件依賴於您要移除的元件，或與您要安裝的元件衝突：";
    messages["web_components_deps_denied_remove_intro"] =
        "以下元件依賴於您要移除的元件，或與您要安裝的元件衝突，但不能被隱式移除：";
    messages["web_components_deps_conflict_intro"] = "請求安裝或移除以下元件彼此相衝突：";
    messages["web_install_product_legend1"] = "元件狀態: ";
    messages["web_ac_cancel_confirm"] = "添加或移除組件還未完成。\\n仍要取消嗎？";
    messages["web_uc_cancel_confirm"] = "元件更新還未完成。\\n仍要取消嗎？";
    // Total first, then the selected number: 3 selected out of 12 give "(12 選 3)". The words in
    // the braces are the names by which the values are found and stay in English.
    messages["web_components_group_hint_selected"] = "(#{total} 選 #{selected})";
    messages["web_install_cancel_confirm"] = "產品安裝未完成。\\n仍要取消？";
    messages["web_progress_caption"] = "已處理的產品:";
    messages["web_operations_log"] = "操作日誌:";
    // Of the three literals only the first ends in a space, before the Latin word "Installer"; the
    // last two join inside a Chinese phrase, where a space would show as a gap.
    messages["web_progress_inactivity"] =
        "注意：Vexon Installer 在 30 分鐘無活動後會自動關閉。這種情況下，要繼續使用 "
        "Installer，您需要"
        "重新啟動 Installer。";
    // The first four of these texts each name one defect in the back end's answer, from a missing
    // root element to a missing product name; web_err_pl_responce, much further down, names none
    // and fits any other case.
    messages["web_err_pl_responce_no_root"] = "後端響應錯誤：沒有根元素。";
    messages["web_err_pl_responce_wrong_root"] = "後端響應錯誤：根元素錯誤。";
    messages["web_err_pl_responce_no_status"] = "後端響應錯誤：缺少狀態屬性。";
    messages["web_err_pl_responce_no_prodname"] = "後端響應錯誤：缺少產品名稱。";
    // Says that an older version put on top of this update is no way back. Its second line, stored
    // separately, asks for a backup before going on, so the two make sense only in this order.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "重要說明：無法通過在此更新之上安裝較早版本的 Vexon "
        "來回滾。如果您嘗試這樣做，可能會導致系統"
        "故障和資料不一致。";
    messages["web_customer_feedback"] =
        "我願意發送有關安裝和更新問題以及其他所發生問題的資訊，幫助 Vexon 進一步改進產品。";

    // Further texts
    messages["web_intro1"] = "安裝和更新 Vexon 請使用";
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "語言";
    messages["web_user_notice"] = "請使用伺服器管理員 (root) 的使用者名和密碼登入。";
    messages["web_login"] = "登入名";
    messages["web_password"] = "密碼";
    messages["web_submit_user"] = "登入";
    messages["web_copyright_notice"] = "保留所有權利。";
    messages["web_bad_login"] = "無法登入。檢查登入名和密碼是否正確，使用者帳戶是否在系統中。";
    messages["web_wait_note"] = "正在檢查您的登入資訊，請稍候。";
    messages["web_selfupgrade_prepare"] = "Vexon Installer 正在下載其新版本。請稍候。";
    messages["web_selfupgrade_ready"] = "新版本的 Vexon Installer 已啟動。";
    messages["web_short_intro"] = "選擇操作";
    messages["web_short_or_intro"] = "安裝或升級產品";
    messages["web_summary_page"] = "概要";
    messages["web_preferences_page"] = "首選項";
    messages["web_ins_upg_product"] = "安裝或升級產品";
    messages["web_ins_upg_product_rem"] = "安裝新產品，或將已安裝的產品升級到較新的版本。";
    messages["web_update_components"] = "更新元件";
    messages["web_update_components_rem"] = "安裝已安裝元件的最新更新。";
    messages["web_add_components"] = "添加元件";
    messages["web_add_components_rem"] = "向已安裝的產品添加元件。";
    // The _none texts explain an operation that has nothing to offer. This one needs two facts:
    // all products are installed, and none has a newer version.
    messages["web_ins_upg_product_none"] =
        "所有產品均已安裝，且沒有更新的版本。";
    messages["web_update_components_none"] =
        "已安裝的元件均為最新。";
    messages["web_add_components_none"] =
        "已安裝產品的所有元件均已安裝，且沒有可移除的元件。";
    // For the case before any of the _none texts can apply: no product is installed, so there are
    // no components to add or update.
    messages["web_operation_needs_product"] =
        "尚未安裝任何產品。";
    messages["web_add_remove_components"] = "添加或移除元件";
    messages["web_add_remove_components_rem"] = "向已安裝的產品添加元件，或從中移除元件。";
    // Ends with a full stop as a sentence of its own, while web_install_product_legend3 has the
    // same words without one, as a label in the legend.
    messages["web_product_update_avail"] = "有可用的更新。";
    messages["web_product_not_installed"] = "未安裝";
    messages["web_prodversion_details"] = "版本詳細資訊";
    messages["web_product_details"] = "產品詳細資訊";
    messages["web_product_version"] = "版本";
    messages["web_deckwright_using"] = "您正在使用 Vexon Installer。";
    messages["web_terms_conditions"] = "條款和條件";
    messages["web_product_source"] = "產品來源";
    messages["web_download_from"] = "下載來源";
    messages["web_official_server"] = "Vexon 官方更新伺服器";
    messages["web_mirror_server"] = "鏡像伺服器";
    messages["web_local_media"] = "本地介質";
    messages["web_storage_directory"] = "已下載檔案的目錄";
    messages["web_proxy_using"] = "使用代理伺服器";
    messages["web_proxy_address"] = "代理伺服器位址和埠";
    messages["web_proxy_auth"] = "代理伺服器要求身份驗證";
    messages["web_installer_settings"] = "安裝程式設定";
    messages["web_interface_language"] = "介面語言";
    messages["web_save_preferences"] = "保存";
    messages["web_discard_changes"] = "放棄更改";
    messages["web_bad_fields_values"] = "某些欄位的值不正確。請更正後重試。";
    messages["web_field_locked_by_vendor"] = "此值由您的提供商設定，無法更改。";
    messages["web_enable_source_edit_hint"] =
        "可通過從 Vexon Installer 設定檔移除 'SOURCE' 選項來啟用該操作。";
    messages["web_source_change_hint"] = "更改源後，將重新讀取可用產品的清單。";
    messages["web_preview_components"] = "預覽元件";
    messages["web_continue"] = "繼續";
    messages["web_back"] = "返回";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "我瞭解風險，並希望在不解決問題的情況下繼續。";
    messages["web_select_checkbox_to_continue"] = "選中核取方塊以繼續。";
    messages["web_cancel_installation"] = "取消安裝";
    messages["web_cancel_upgrade"] = "取消升級";
    messages["web_products_allready_installed"] = "所選的產品和元件已安裝。";
    messages["web_products_installed_success"] = "已成功應用所有更改。";
    // Offers going on with the chosen versions as well as going back, so the advice opened by
    // web_bestwith_intro is a recommendation and does not bind the user.
    messages["web_bestwith_outtro"] = "返回以更改版本，或以您選擇的版本繼續。";
    messages["web_components_add"] = "選擇要添加的元件";
    messages["web_components_update"] = "選擇要更新的元件";
    messages["web_show_only_installed"] = "只顯示已安裝的元件";
    messages["web_add_components_intro"] = "選擇要添加到產品或從產品中移除的元件。";
    messages["web_update_components_intro"] = "選擇要更新的元件。";
    messages["web_components_deps_outtro"] = "是否繼續？";
    messages["web_components_deps_remove_outtro"] = "這些元件也將被移除。是否繼續？";
    messages["web_components_deps_denied_remove_outro"] = "請先明確移除這些元件，然後重試。";
    // The name after "點按" is that of the button in web_continue, "繼續", and has to change with it.
    // The literal holding one space separates the two. The text ends the list of conflicts and
    // prepares the user for further ones after the first is solved.
    messages["web_components_deps_conflict_outro"] =
        "在執行更新前應解決所有衝突。若要解決衝突請取消選定一個或多個列舉的元件。您解決該衝突並點按"
        " "
        "繼續 後可能會檢測到其它衝突。";
    messages["web_cancel_modifying"] = "取消修改";
    messages["web_cancel_updating"] = "取消更新";
    messages["web_install_product_legend2"] = "已安裝";
    messages["web_install_product_legend3"] = "有可用的更新";
    messages["web_install_product_legend4"] = "未安裝";
    messages["web_components_to_be_installed"] = "安裝";
    messages["web_components_to_be_removed"] = "移除";
    // The four dropdown entries are two pairs: stay installed or be removed, and not be installed
    // or be installed. Which pair makes sense depends on the component's present state.
    messages["web_components_dropdown_leave_installed"] = "保持安裝";
    messages["web_components_dropdown_delete"] = "移除";
    messages["web_components_dropdown_do_not_install"] = "不安裝";
    messages["web_components_dropdown_to_install"] = "安裝";
    messages["web_components_uninstall_not_supported"] = "無法移除此元件";
    messages["web_components_params"] = "元件設定";
    messages["web_params_note"] = "指定所選元件的設定。";
    messages["web_progress_waiting"] = "等待中";
    messages["web_inprogress"] = "正在進行";
    messages["web_err_pl_responce"] = "後端響應錯誤。";
    messages["web_downgrade_warning_for_vexon_10_line2"] = "繼續之前請備份您的資料。";
    messages["web_select_product"] = "選擇 %s";
    messages["web_most_used_components"] = "安裝最常用的元件";
    // Takes two arguments in this order, the field's name and the largest number of characters:
    // "密碼" and "64" give "欄位 密碼 的值太長：最多接受 64 個字元。"
    messages["web_field_too_long"] = "欄位 %s 的值太長：最多接受 %s 個字元。";
    // The %s is a number of seconds, already turned into text; the unit is part of the sentence,
    // so a value in minutes would be wrong here. web_catalogue_next_try works the same way.
    messages["web_login_wait"] =
        "來自您網路的登入失敗次數過多。請等待 %s 秒後再試。";
    messages["web_wizard_refreshing"] =
        "安裝程式正在重新整理其資料。此頁面稍後將自動重新整理。";
    messages["web_installation_stopped"] = "已應操作員的要求停止安裝，安裝程式已結束。";
    messages["web_catalogue_next_try"] = "將在 %s 秒後再次嘗試。";
    messages["web_catalogue_try_now"] = "立即重試";
    // The %s comes last and takes the reason for the failed attempt as it is, in whatever language
    // it was written.
    messages["web_catalogue_retrying"] = "安裝程式正在重新讀取產品清單。上次嘗試失敗：%s";
    messages["web_catalogue_change_source"] = "若要從其他來源或透過其他代理讀取，請在偏好設定頁面上變更它們。";
    // Tells the user to stop the installer and start it again, since this source came from the
    // command line. --source is typed literally and stays in Latin letters.
    messages["web_catalogue_restart_with_source"] =
        "此來源是在命令列中指定的。若要使用其他來源，請停止安裝程式，然後使用其他 --source 重新啟動。";
}
