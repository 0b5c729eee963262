/*
 * Fills the caller's map with the same keys, in the same order, as fill_error_messages_zh_CN, each
 * with one fixed text. The two functions share no data, so a key added or a %s place moved in one
 * has to be carried over to the other by hand, and nothing here reports a difference. The values
 * have no index, so a sentence must be built around the order in which they arrive, even where
 * another order would read better. Line breaks may differ between the languages, as they are part
 * of the text and take no value.
 */
#include "messages/MessageSets.h"

// Traditional Chinese error messages, with the Taiwan terms: the texts of
// failures and of rejected setting values, with full-width punctuation and one blank between a
// Chinese word and a Latin word, a number or a value. Option names, command words, utility, source
// file and attribute names stay as in English. A text whose caller appends a value ends with its
// full-width colon or full stop, without the blank of English.
void fill_error_messages_zh_TW(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "組件描述中未指定組件名稱。";
    // The bracketed words belong to the text itself; formatting with %s leaves them as they are.
    messages["err_no_debpartver"] = "DebVersion 第 <line number> 行出現內部錯誤。";

    // External commands
    messages["err_exec_cmd"] = " 完整的命令是：%s";
    // A pipe is needed before the output of a command can be collected, so this failure comes
    // before a command has run and the text names none.
    messages["err_exec_pipefail"] = "無法創建用於進程間內部通信的管道。";
    messages["err_exec_forkfail"] = "執行外部命令失敗：fork() 操作失敗。";
    messages["err_exec_execfail"] = "執行外部命令失敗：exec() 操作失敗。";
    // The process was ended by a signal and so has no exit status to show; err_exec_non_zero
    // covers a process that ended by itself with a status other than 0.
    messages["err_exec_signal"] = "由於收到系統發出的未處理信號，所執行的進程已被終止。";
    messages["err_exec_cmd_not_found"] = "執行外部命令 '%s' 失敗：找不到命令。";
    // Takes the command and then its status. With dpkg and 1 the result is: 外部命令 'dpkg' 以非零狀態 1
    // 退出。
    messages["err_exec_non_zero"] = "外部命令 '%s' 以非零狀態 %s 退出。";
    messages["err_empty_output"] = "未從 %s 實用程式收到任何資料。";

    // Single-instance lock
    messages["err_lock_get"] = "因系統錯誤導致檔 <file name> 鎖定失敗。";
    messages["err_lock_locked"] = "Vexon Installer 已正在運行。";
    messages["err_lock_file"] = "因系統錯誤導致檔案 %s 鎖定失敗：%s";
    messages["err_lock_shutdown"] = "無法解鎖檔案 %s。";
    messages["err_bad_semnum"] = "嘗試鎖定檔案時出錯。Lock 第 .. 行出錯。";
    // Locking, unlocking and testing the lock have a text each, and all three take the file and
    // then the reason. err_lock_test means that the state of the lock could not be found out, not
    // that the file is locked.
    messages["err_lock_failed"] = "無法鎖定檔案 %s：%s";
    messages["err_unlock_failed"] = "無法解鎖檔案 %s：%s";
    messages["err_lock_test"] = "無法檢查檔案 %s 是否已鎖定：%s";

    // Numbers
    messages["err_non_digit"] = "數字格式無效。";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Vexon Installer 的設定檔中有錯誤。";
    messages["err_basepkg_noread"] = "內部錯誤：Package 類不支援 readInfo() 方法。";
    messages["err_cache_pkgvers"] = "套裝程式描述中缺少版本號。";
    // Describes the form of an entry: the second character has to be a colon. In P:name it is; in
    // Pkg:name the second character is k, and the entry is rejected under this rule.
    messages["err_cache_semicolon"] = "套裝程式描述中的條目格式錯誤：第二個字元不是冒號。";
    messages["err_cache_shortline"] =
        "套裝程式描述格式錯誤：\n"
        "其中一行太短，不能作為描述。";
    // A repeated entry is reported as an error of its own, so by this text a later entry does not
    // silently replace an earlier one.
    messages["err_cache_multitag"] = "套裝程式描述中有重複的條目。";
    messages["err_cache_descend"] = "套裝程式描述格式錯誤。";
    messages["err_cache_unexpend"] = "檔案不完整。";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "無法下載新的 Vexon Installer 二進位檔案的 MD5 校驗和。";
    messages["err_selfupg_avail_ver_too_low"] = "已下載的版本 %s 不適合安裝您選擇的產品。";
    messages["err_unable_to_satisfy_version"] =
        "在伺服器上找不到所需的版本 '%s'。這可能是由於安裝源的配置錯誤造成的。";
    // The cause is added behind the colon and not through %s, as this text has no place for a
    // value.
    messages["err_self_upgrade_failed"] = "無法獲取所需版本的 Vexon Installer：";

    // Dependency resolution
    messages["err_deps_nochance"] = "由於套裝程式依賴關係問題，無法安裝所選組件。";
    messages["err_bad_deps"] = "由於套裝程式依賴關係問題，無法安裝所選的組件。";
    messages["err_deps_badpkg"] = "必須先從系統中移除套裝程式 %s，才能繼續安裝。";
    messages["err_deps_resolve_build"] = "無法安裝“%s”套裝程式。";
    // The unresolved dependency goes into the first pair of quotes and the package that requires
    // it into the second. The comma before the line break ties both lines into one sentence, so
    // neither can be used alone.
    messages["err_deps_install_build"] =
        "無法解析“%s”的依賴關係，\n"
        "該依賴關係是“%s”套裝程式所需要的。";
    messages["err_deps_conflict"] = "請求安裝或移除以下組件彼此相衝突：";
    // The colon introduces the components that the user must also name for removal. The text asks
    // for consent and does not say that they have been removed.
    messages["err_deps_deny_implicit_remove"] =
        "要移除某些所請求的組件，您還需要明確移除以下組件：";

    // Regular expressions
    messages["err_bad_regexp"] = "無法編譯規則運算式“%s”：%s";
    // NULL stays in Latin letters as the C++ name for the missing argument. The source position at
    // the end is typed into the text, so it stays the same when the code it refers to moves.
    messages["err_bad_match_arg"] =
        "安裝程式內部錯誤：指定了 NULL 參數而不是文本字串（Regexp:match()，第 31 行）。";
    messages["err_regexp_nomem"] = "使用規則運算式搜索期間，系統記憶體不足。";
    messages["err_bad_subexpr"] =
        "調用函數 getNumSubexpr 失敗：此函數只接受包含子表達式的規則運算式。";
    messages["err_bad_subexpr2"] = "調用函數 matchSub 失敗：此函數只接受包含子表達式的規則運算式。";
    // Reports the same shortage as err_regexp_nomem in slightly different words. Both keys need a
    // text, as each is looked up by its own name.
    messages["err_regexp_nomem2"] = "運行使用規則運算式的搜索時，系統記憶體不足。";
    messages["err_bad_submatch"] = "調用 getMatch 函數失敗：此函數只接受支援子匹配的規則運算式。";
    // Names the function to use instead: getMatch does not handle subexpressions, matchSub does.
    // Both names have to match the source exactly to be of use.
    messages["err_badmatch"] =
        "調用 getMatch 函數失敗：此函數不支援子表達式。子表達式需要使用 matchSub 函數。";

    // Queries of the package database
    messages["err_rpm_read_config"] = "初始化 RPM 庫失敗。";
    messages["err_deb_info_brief"] =
        "無法獲取有關系統中已安裝套裝程式的資訊：\n"
        "無法讀取 dpkg-query 實用程式的輸出。";
    messages["err_deb_info_apt_cache"] = "無法從 apt 庫獲取有關 %s 套裝程式的資訊。";
    messages["err_rpm_info_brief"] =
        "無法獲取有關系統中已安裝套裝程式的資訊：\n"
        "無法讀取 rpm 實用程式的輸出。";
    messages["err_rpm_info_full"] = "無法獲取有關系統中已安裝套裝程式的詳細資訊：";
    // Opening the output of rpm failed here, while err_rpm_info_full_read_done is about reading
    // it. Only the verb in the second line, 打開 or 讀取, tells the two apart.
    messages["err_rpm_info_full_read"] =
        "無法獲取有關系統中已安裝套裝程式的詳細資訊：\n"
        "無法打開 rpm 實用程式的輸出。";
    messages["err_rpm_info_full_read_done"] =
        "無法獲取有關系統中已安裝套裝程式的詳細資訊：\n"
        "無法讀取 rpm 實用程式的輸出。";
    messages["err_msi_info_brief"] =
        "無法獲取有關系統中已安裝套裝程式的資訊：\n"
        "無法獲取已安裝產品的清單。";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "行 '%s' 中有語法錯誤：\n"
        "應使用空白字元分隔各個值。";
    messages["err_empty_version"] = "未指定版本。Version 中出錯。";

    // Catalogue files
    messages["err_inf3_parse"] =
        "檔案 %s 中存在語法錯誤：\n"
        "%s";
    messages["err_inf3_root"] = "在檔案 %s 中找不到 XML 根元素。";
    messages["err_inf3_nonprod"] =
        "檔案 %s 中存在語法錯誤：\n"
        "根元素的名稱不正確。";
    messages["err_inf3_noid"] = "在檔案 %s 中找不到根元素的 'id' 屬性。";
    messages["err_prod_keypkg"] = "在檔案 %s 中找不到產品的關鍵套裝程式清單。";
    messages["err_inf3_norel"] = "檔案 %s 中沒有產品版本清單。";
    // The file is the first value and the place within it the second, in this text and in those
    // down to err_inf3_bcfg. With a.xml and 12 it begins: 在檔案 a.xml 的 12 處。
    messages["err_inf3_relid"] = "在檔案 %s 的 %s 處找不到版本屬性 'id'。";
    messages["err_inf3_relname"] = "在檔案 %s 的 %s 處找不到版本屬性 'name'。";
    messages["err_inf3_relver"] = "在檔案 %s 的 %s 處找不到版本屬性 'version'。";
    messages["err_inf3_upgalw"] = "在檔案 %s 的 %s 處找不到版本屬性 'upgrade_allowed_from'。";
    // 內部版本 is the build and 版本 alone the release. The attributes from os_vendor to config belong
    // to the build, so the longer term has to stay.
    messages["err_inf3_vndr"] = "在檔案 %s 的 %s 處找不到內部版本屬性 'os_vendor'。";
    messages["err_inf3_osname"] = "在檔案 %s 的 %s 處找不到內部版本屬性 'os_name'。";
    messages["err_inf3_osver"] = "在檔案 %s 的 %s 處找不到內部版本屬性 'os_version'。";
    messages["err_inf3_osarch"] = "在檔案 %s 的 %s 處找不到內部版本屬性 'os_arch'。";
    messages["err_inf3_bcfg"] = "在檔案 %s 的 %s 處找不到內部版本屬性 'config'。";
    messages["err_missing_attr"] = "找不到屬性 %s。";
    messages["err_inf_fname"] = "內部版本屬性 'config' 為空。";
    // Same wording as err_inf3_parse under a key of its own; the reason fills the whole second
    // line.
    messages["err_config_parse"] =
        "檔案 %s 中存在語法錯誤：\n"
        "%s";
    messages["err_binf3_build"] = "檔案 %s 中根元素的名稱不正確。";
    messages["err_binf3_comps"] = "在檔案 %s 中找不到產品組件清單。";
    messages["err_binf3_compkey"] = "組件 %s 的關鍵套裝程式清單為空。";

    // Components and builds
    messages["err_comp_instalr"] = "組件 %s 已安裝。";
    messages["err_comp_uninstall_not_supported"] = "無法移除組件 %s。";
    messages["err_comp_notavail"] = "組件 %s 不可用。";
    messages["err_comp_required"] =
        "無法排除組件 %s：\n"
        "該組件是必需組件。";
    // Forbids removal, while err_comp_required forbids leaving the component out. Only the verb in
    // the first line differs, and the reason in the second line is the same.
    messages["err_comprem_required"] =
        "無法移除組件 %s：\n"
        "該組件是必需組件。";
    messages["err_misheaders"] = "Vexon Installer 的設定檔 %s 和 %s 中的套裝程式清單不一致。";
    messages["err_mispkg"] = "無法在任何套裝程式庫中找到套裝程式 %s，因此無法安裝此套裝程式。";
    messages["err_incompatible_products"] = "產品 '%s' 和 '%s' 不能安裝在同一臺伺服器上。";

    // Downloads and package sources
    messages["err_curl_init"] = "初始化“curl”庫失敗。";
    messages["err_curl_setup"] = "設定“curl”庫失敗。";
    messages["err_pkg_dwnld"] =
        "下載檔案 %s 失敗：\n"
        "%s";
    messages["err_misfile"] = "找不到檔案 %s。";
    // The order is file, expected sum, actual sum. Given b.deb, 33 and 44, the text ends with
    // 預期：33，實際：44。
    messages["err_mk5check"] =
        "檔案 %s 的 MD5 校驗和與設定檔中指定的值不一致。預期：%s，實際：%s。";
    messages["err_no_apt"] = "系統中找不到“apt”實用程式。";

    // Installation
    messages["err_downgrade"] =
        "您的系統中已安裝了較新版本的 %s 套裝程式。\n"
        "安裝將不會繼續。";
    // Installer is the name of a source file here, so it is not translated as 安裝程式.
    messages["err_unkn_pkgtype"] = "Installer 第 251 行出現內部錯誤：未知的套裝程式類型。";
    messages["err_rpmtrans_pipe"] =
        "無法執行 RPM 事務。\n"
        "創建管道失敗：%s";
    messages["err_rpmtrans_fork"] =
        "無法執行 RPM 事務。\n"
        "執行 fork 操作失敗：%s";
    // Three lines: what failed, at which step, and the system's reason, which fills the third line
    // through %s. err_rpmtrans_pipe and err_rpmtrans_fork put the reason on the same line as the
    // step.
    messages["err_rpmtrans_noblock"] =
        "無法執行 RPM 事務。\n"
        "將管道切換到非阻塞模式失敗：\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "執行 RPM 事務時出錯：\n"
        "從管道讀取失敗。";
    messages["err_rpmtrans_sig"] =
        "執行 RPM 事務時出錯：\n"
        "收到系統發出的未處理信號。";
    messages["err_undef_wmode"] = "main 第 348 行出現內部錯誤：未知的操作模式。";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "使用 --show-releases 選項或 'list' 命令運行 Vexon Installer，可獲取可供安裝的產品及其最新"
        "版本的清單。使用 --show-all-releases 選項或 'list-all' 命令，可獲取安裝源中所有產品及其"
        "版本的清單。";
    messages["err_no_product_id"] = "安裝源沒有 ID 為 '%s' 的產品。";
    // The release ID comes first and the product second, inside full-width brackets. These take up
    // their own space, so no blank is set around them.
    messages["err_no_release_id"] = "安裝源沒有 ID 為 '%s'（產品 '%s'）的版本。";
    messages["err_rel_nocurrent"] =
        "安裝源已不再提供 ID 為 '%s' 的產品的當前已安裝版本。請升級到下一個可用的產品版本，以便"
        "接收軟體更新。";
    messages["err_prod_nocurrent"] = "尚未安裝產品 '%s'。";
    // Version first, product second. With 2.1 and web it begins: 已安裝版本 2.1 的產品 'web'。 Reversed
    // values would still give a readable but false sentence.
    messages["err_installed_release_not_offered"] = "已安裝版本 %s 的產品 '%s'，但此安裝來源既不提供該版本，也不提供可以更新它的版本。";

    // Runs and options
    messages["err_no_command"] =
        "未指定命令選項。要獲取命令選項清單，請使用 --help-options 選項運行 Vexon Installer "
        "實用程式。";
    messages["err_stopped_by_user"] = "安裝已按使用者的請求停止。";
    // Already ends with a line end, which the neighbouring texts do not, so output that adds one
    // shows an empty line. The cause is worded as a possibility, 可能, and should not be turned into
    // a statement.
    messages["err_no_space2"] = "無法下載檔案，可能是因為可用磁碟空間不足。\n";
    messages["err_rcfile_open"] = "無法讀取安裝程式設定檔%s。";
    messages["err_unkn_option"] =
        "指定了未知的選項。使用 --help-options 選項運行 Vexon Installer，可查看您所用的基於選項"
        "的介面中可用的選項。";
    messages["err_unkn_arg"] = "命令列解析錯誤：選項後不得有參數。在上一個選項後找到了以下參數：";
    // The option names are inserted as given, so the caller supplies the dashes.
    messages["err_cmd_override"] =
        "指定的選項組合錯誤。選項 %s 和 %s 不能一起使用。\n"
        "有關詳細資訊，請參閱安裝程式的幫助頁面（使用 --help-options 選項運行 Vexon Installer）。";
    messages["err_bool_val"] = "指定的值 '%s' 對參數 '%s' 無效。此參數只能使用 'yes' 或 'no' 值。";
    messages["err_rc_syntax"] = "Vexon Installer 設定檔中有語法錯誤：";
    messages["err_rc_param"] = "警告：Vexon Installer 設定檔中有未知參數：";
    messages["err_rc_ignored"] = "警告：已忽略 Vexon Installer 設定檔中已棄用的參數：";
    messages["err_rc_line"] =
        "'%s'\n"
        "所有行都應採用 'parameter_name=parameter_value' 格式。";
    // The line is there but has no equals sign; in err_rc_value the sign is there but nothing
    // follows it. For a line key the first applies, for key= the second.
    messages["err_rc_eqsign"] =
        "'%s'。缺少等號 (=)。\n"
        "所有行都應採用 'parameter_name=parameter_value' 格式。";
    messages["err_rc_value"] =
        "'%s' - 缺少參數值。\n"
        "所有行都應採用 'parameter_name=parameter_value' 格式。";
    messages["err_src_xmlblist"] = "選項 --enable-xml-output 和 --show-os-list 不能同時使用。";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "無法計算檔案 %s 的 MD5 校驗和。";
    messages["err_pkgopen"] = "由於打開套裝程式檔案失敗，無法安裝套裝程式 %s。";
    messages["err_pkgread_rpmts"] = "由於讀取套裝程式頭失敗，無法安裝套裝程式 %s。";
    // Opening the file, reading its header and adding the package to the transaction each have a
    // text, so the message shows how far the package got. The value is the package in all three.
    messages["err_pkg_instadd"] = "由於將套裝程式添加到 RPM 事務失敗，無法安裝套裝程式 %s。";
    messages["err_rpmtrans_check"] =
        "安裝套裝程式失敗：\n"
        "Vexon Installer 無法解析套裝程式依賴關係。";
    messages["err_pkgread"] = "讀取 %s 套裝程式檔案失敗。";
    messages["err_syscache_open"] = "打開檔案 %s 失敗。";
    messages["err_syscache_read"] = "從檔案 %s 讀取套裝程式描述失敗。";
    messages["err_no_cm"] = "SourceSysStd 第 36 行出現內部錯誤：缺少 ComponentManager 對象。";

    // Console
    messages["err_user_lost"] = "您剛才按 Ctrl + D 結束了會話。";

    // Files and directories
    messages["err_mkdir"] = "創建目錄 %s 失敗：%s";
    messages["err_empty_comp"] = "%s 組件中沒有套裝程式。";
    messages["err_rmfile2"] = "無法刪除檔案 %s：%s";
    messages["err_copy1"] = "無法複製檔案 %s，因為該檔案不存在。";
    // The first value is the file that was to be copied, the second the directory found instead of
    // a file.
    messages["err_copy2"] = "無法複製檔案 %s，因為存在的是目錄 %s，而不是檔案。";
    messages["err_copy3"] = "無法將檔案 %s 複製到 %s，因為已存在同名檔案。";
    messages["err_opendir"] = "打開目錄 %s 失敗：%s。";
    messages["err_fileread1"] = "打開檔案 %s 失敗：%s。";
    // Says 進行寫入, for writing, which is the only difference from err_fileread1; without it the user
    // could not tell which access was refused.
    messages["err_filewrite1"] = "打開檔案 %s 進行寫入失敗：%s。";
    messages["err_fileread2"] = "讀取檔案 %s 失敗：%s。";
    messages["err_filewrite2"] = "寫入檔案 %s 失敗：%s。";

    // Package managers and configurators
    messages["err_deb_initobj"] = "內部錯誤：系統配置程式類型不相容。";
    messages["err_yum_no_repos"] = "沒有已啟用的 Yum 庫。無法進行安裝。";
    messages["err_installation_stopped_apt_error"] = "“apt”實用程式未能安裝所需的套裝程式。";
    messages["err_noquote_closed"] = "找不到右引號。";
    messages["err_sysconf_init"] = "內部錯誤：函數調用順序不正確。";
    messages["err_download_mkdir"] = "無法創建目錄 %s。";
    messages["err_chk_exclusive"] = "無法檢查 Vexon Installer 是否已在運行。";
    messages["err_component_not_resolved"] = "Vexon Installer 中出現內部錯誤，Component 第 47 行。";

    // Web wizard and settings
    messages["err_file_create"] = "無法創建檔案 %s。";
    // Broken into lines by hand and closed with a line end. The commands must remain exactly as
    // they are to be typed, and the path is a sample that the text itself explains.
    messages["err_ssl_strong_recomended"] =
        "警告：為防止管理員密碼被第三方截獲，建議您通過安全連接存取基於 Web 的\n"
        "安裝嚮導。為此，請執行命令 installer_file_name --web-interface\n"
        "--ssl-cert /root/my_server_cert.pem，其中 /root/my_server_cert.pem\n"
        "是用於保護 Vexon 連接的 SSL 證書檔案的路徑。該證書應為從證書頒發機構\n"
        "購買的有效 SSL 證書，或自簽名 SSL 證書。\n"
        "如果您瞭解安全風險並且不想使用安全連接，請執行命令\n"
        "installer_file_name --web-interface --without-ssl。\n";
    // The bad value stands first, in brackets, and the setting second. With abc and port the text
    // says that port cannot be applied because of abc.
    messages["err_param_invalid"] = "由於值不正確（'%s'），無法應用設定 '%s'。";
    messages["param_path_not_valid"] = "指定的路徑無效。";
    messages["param_path_not_full"] = "指定的路徑不完整。請指定完整路徑。";
    messages["param_path_not_directory"] = "指定的路徑不是目錄。";
    messages["param_path_contains_invalid_characters"] =
        "指定的路徑包含不支援的字元。只支援拉丁字母字元。";
    messages["param_path_not_exists"] = "指定的路徑不存在。";
    messages["param_password_too_short"] = "指定的密碼太短。密碼最少應有%s個字元。";
    messages["param_password_too_long"] = "指定的密碼太長。密碼最多應有%s個字元。";
    messages["param_password_contains_invalid_characters"] = "指定的密碼包含不支援的符號。";
    messages["param_password_validation_failed"] = "由於未知原因，無法驗證指定的密碼。";
    messages["param_value_not_in_list"] = "值必須是以下其中之一：%s。";
    messages["param_value_not_integer"] = "值必須是整數。";
    messages["param_value_not_number"] = "值必須是數字。";
    // 至少 and, in the next text, 最多 both include the limit: with limits 1 and 10, the values 1 and
    // 10 are accepted by this wording, 0 and 11 are not.
    messages["param_value_too_small"] = "值必須至少為 %s。";
    messages["param_value_too_large"] = "值最多為 %s。";
    messages["param_value_too_short"] = "值的長度必須至少為 %s 個字元。";
    messages["param_value_too_long"] = "值的長度不能超過 %s 個字元。";
    messages["param_value_no_match"] = "值與模式 %s 不相符。";
    // The value is a sample of a correct URL and not the input that was rejected; the same holds
    // for the e-mail, domain and host name texts.
    messages["param_value_not_url"] = "值必須是 URL，例如 %s。";
    messages["param_value_not_email"] = "值必須是電子郵件地址，例如 %s。";
    // Here the blank before the sample opens the second literal. It must stand in exactly one of
    // the two pieces, or the message shows none or two.
    messages["param_value_not_domain"] =
        "值必須是由至少兩個以點分隔的部分組成的網域名稱，每個部分由拉丁字母、數字和連字號組成，例如"
        " %s。";
    // Two samples in the order of the words before them: a host name, then an IPv4 address.
    messages["param_value_not_hostname"] = "值必須是主機名稱或 IPv4 位址，例如 %s 或 %s。";
    messages["param_value_check_failed"] = "無法檢查該值，因為產品目錄中該設定的宣告有誤。";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "執行安裝 PREP 操作期間出錯（有關詳細資訊，請參閱日誌）。安裝已回滾。";
    messages["err_post_actions_failed"] =
        "執行安裝 POST 操作期間出錯（有關詳細資訊，請參閱日誌）。";
    messages["err_examine_launch_failed"] = "啟動檢查腳本 '%s' 失敗。";
    // Starts with a line end and a blank, so that it sets itself off from the findings printed
    // before it.
    messages["err_examine_stopped"] =
        "\n"
        " 請解決所有發現的問題，然後再次運行 Vexon Installer。";
    // The blank after 請使用 is needed because the option name follows in the next literal. The
    // encoding matters too: in Big5 the second byte of 許 is 0x5C, the backslash, which a compiler
    // reading plain bytes would take as the start of an escape.
    messages["err_custom_installation_in_non_interactive_mode"] =
        "在非交互模式下不允許使用 --installation-type Custom。要執行自訂安裝，請使用 "
        "--install-component 選項。";
    messages["err_not_root"] = "應以 root 權限執行 Vexon Installer。";
    // A positive integer is required, so 0 is refused as well as a negative number or a word.
    messages["err_retry_arg"] = "選項 %s 的參數不正確：必須為正整數。";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "解析擴展目錄源失敗：%s。";
    messages["err_ext_catalog_feed_parse_item"] = "解析擴展目錄源條目失敗：%s。";
    messages["err_ext_catalog_collect_packages"] = "收集擴展目錄套裝程式失敗：%s。";
    messages["err_ext_package_install"] = "安裝擴展 '%s'（套裝程式：%s）失敗：%s";
    // Takes the extension, its package and the reason, the same three values in the same order as
    // err_ext_package_install, so both can be filled alike.
    messages["err_ext_package_remove"] = "卸載擴展 '%s'（套裝程式：%s）失敗：%s";

    // Command interface
    messages["err_comps_not_found"] = "找不到以下產品組件：%s。";
    messages["err_comps_not_found_in_prod"] = "在產品 '%s' 中找不到以下組件：%s。";
    messages["err_comps_not_found_use_list"] = "使用 'list' 命令檢查可用組件的名稱。";
    // The values are the wanted component, the group, the installed alternative and the one to
    // remove. Component is 元件 here and in err_comp_uninstall_kept, but 組件 in most earlier texts,
    // so a search for the term has to cover both.
    messages["err_comp_switch_not_allowed"] =
        "無法安裝元件 %s：它是群組 %s 中的一個替代元件，已安裝的替代元件 %s 不能切換到它。請先移除 %s。";
    messages["err_cmd_upgrade_no_smth"] = "'upgrade' 命令要求明確指定版本。";
    messages["err_cmd_upgrade_no_product"] =
        "首先，請在命令列中添加要升級到的產品的 ID，該 ID 可從上表或 'list' 命令的輸出中獲取。";
    messages["err_cmd_upgrade_no_release"] =
        "請確保命令列中同時有產品 ID 和版本號，或者有版本 ID。有關可能的值，請參閱上表或 'list' "
        "命令的輸出。";
    // Supplies the two dashes itself. Bare names such as quiet and verbose give '--quiet' 和
    // '--verbose'; names that already have dashes would show four.
    messages["err_opt_conflict"] = "不能一起指定選項 '--%s' 和 '--%s'";
    messages["err_opt_requires"] = "選項 '--%s' 要求同時指定選項 '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "選項 --presets、--components 和 --options 要求以版本 ID 或產品 ID 加版本號的形式指定確切"
        "的版本";
    messages["err_opt_version_requires_prod_id"] =
        "要通過版本號 '%s' 指定版本，必須同時指定產品 ID";
    messages["err_opt_no_rel_for_version_in_prod_id"] = "版本 '%s' 無法在產品 '%s' 中找到。";
    messages["err_opt_no_rel_id"] = "找不到 ID 為 '%s' 的版本";
    messages["err_opt_only_prod_id_selector"] = "'%s' 命令只允許使用產品 ID 選擇器。";
    messages["err_opt_no_installed_prods"] =
        "尚未安裝任何產品。請先使用 'install' 命令安裝一個產品。";
    // The product ID that is required comes first and the one that was given second.
    messages["err_opt_panel_only_requires_vexon"] =
        "--panel-only 選項要求產品 ID 選擇器為 '%s'，而指定的是：'%s'";
    messages["err_opt_need_prod_id"] =
        "請在命令列中添加產品 ID 選擇器，以指定要更改的產品。當前已安裝以下產品：%s。";
    messages["err_opt_unknown_command"] =
        "未知命令：%s\n"
        "使用不帶參數的 'help' 命令獲取可用命令的清單。";
    // Only the command name is inserted; help and -v are part of the text. With install the user
    // is told to run 'help install -v'.
    messages["err_opt_parse_add"] =
        "有關此命令可用選項的詳細資訊，請使用 'help %s -v' 選項運行 Vexon Installer。";
    messages["err_opt_selector_no_match"] =
        "選擇器 '%s' 與任何產品 ID、版本 ID、版本層級或版本號都不匹配。";
    messages["err_opt_selector_ambigous"] = "選擇器 '%s' 不明確。";
    messages["err_opt_selector_use_list"] = "使用 'list' 或 'list-all' 命令列出已知的對象。";
    messages["err_opt_selector_multiple_prod_ids"] = "不能同時選擇多個產品：%s。";
    messages["err_opt_selector_multiple_rel_ids"] = "不能同時選擇多個版本 ID：%s。";
    messages["err_opt_selector_multiple_versions"] = "不能同時選擇多個版本號：%s。";
    messages["err_opt_selector_rel_id_and_version"] = "不能同時選擇版本 ID '%s' 和版本號 '%s'。";
    // Continues a message that has just named several selectors, since 其中一個 has nothing to refer
    // to by itself.
    messages["err_opt_selector_only_one"] = "請在命令列中只指定其中一個。";
    messages["err_opt_show_options_wo_components"] =
        "選項 --show-options 只能與 --show-components 一起使用";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "選項 --interactive-uninstall 只能與 --remove-everything 一起使用";
    messages["err_prod_ver_already_installed"] =
        "已安裝版本 %s（產品 '%s'）。使用 'update' 命令將其更新或 'add' 命令安裝額外的組件。";

    // Further texts
    messages["err_unkn_comp_status"] = "為產品組件分配了未知的代碼。";
    messages["err_binf3_nocomps2"] = "產品組件清單為空。";
    messages["err_no_inst_types"] = "只能為尚未安裝的產品選擇安裝類型。";
    messages["err_build_incomp"] = "您嘗試安裝的內部版本不適合您的作業系統。";
    messages["err_srcs_empty"] = "由於您未指定套裝程式的下載位置，無法獲取套裝程式。";
    messages["err_aptget_update_exec"] = "更新 apt 緩存失敗。";
    messages["err_debinstall"] = "嘗試安裝套裝程式時出錯。";
    messages["err_deb_inst_exec"] = "執行套裝程式安裝命令失敗。";
    // Lists the unfinished packages and sends the user to the log for the cause. Package is 套件
    // here, as in the later texts on mirrors and file names, and 套裝程式 in the earlier ones, so both
    // terms have to be searched for.
    messages["err_packages_unfinished"] =
        "下列套件未完整安裝：%s。套件管理員的訊息記錄在日誌中。"
        "排除原因後，請再次執行相同的命令以完成安裝。";
    messages["err_packages_off_target"] =
        "套件資料庫未顯示工作已完成：%s。";
    messages["err_cut_job_files_unwritable"] =
        "無法在 %s 中寫入失敗旗標和工作記錄：%s。請在該處騰出空間，然後再次執行該命令。";
    messages["err_mirror_stopped_answering"] =
        "下載套件時鏡像 %s 停止了回應。請確認它重新回應後，再次執行安裝。";
    // The lock comes first and the process that holds it second. The advice to wait or end the
    // process depends on the second value being the holder.
    messages["err_apt_lock_held"] = "另一個程式持有 apt 的鎖定 %s：處理程序 %s。請等待其結束或將其終止，然後再次執行該命令。";
    messages["err_inst_rpms_cmd"] = "準備 RPM 套裝程式安裝命令失敗。";
    messages["err_inst_rpms_cmd_exec"] = "執行 RPM 套裝程式安裝命令失敗。";
    messages["err_rpmtrans_failed"] = "RPM 事務失敗。";
    messages["err_prep_group"] = "由於存在套裝程式依賴關係問題，無法安裝所請求的套裝程式。";
    messages["err_rel_notsupp"] = "您選擇的版本不適用於您的作業系統。";
    messages["err_rpmdb_open"] = "打開 RPM 資料庫失敗。";
    messages["err_rpmtrans_err"] = "RPM 事務期間出錯。";
    messages["err_show_pkglist"] = "無法顯示套裝程式清單。";
    messages["err_yum_not_found"] = "您的系統中未安裝 Yum 實用程式。";
    messages["err_pkginst_yum"] = "Yum 實用程式未能安裝所需的套裝程式。";
    messages["err_installation_stopped"] = "安裝將不會繼續。";
    messages["err_prodpkg_read"] = "讀取有關產品套裝程式的資訊失敗。";
    messages["err_passwds_missmatch"] = "指定的密碼不一致。";
    // Two lists: the installed components that would be removed too, then what to add to
    // '--components'. Both stand behind a colon, so swapped lists would not be noticed from the
    // form of the sentence.
    messages["err_comps_remove_takes_others"] =
        "此移除作業還會移除以下需要所指定組件的已安裝組件：%s。如需一併移除，請將它們加入 '--components'：%s。";
    messages["err_params_not_found_in_prod"] =
        "在產品 '%s' 中找不到以下設定：%s。使用 'list' 命令及 '--components --options' 選項檢查設定的名稱。";
    // Preset, product, then the presets that exist. 預設 means a preset in this text and not a
    // default.
    messages["err_preset_not_found_in_prod"] =
        "預設 '%s' 在產品 '%s' 中不存在。可用的預設：%s。";
    messages["err_source_not_absolute"] =
        "安裝來源 '%s' 既不是 URL 也不是絕對路徑。請為 '--source' 指定 URL 或鏡像本機副本的絕對路徑。";
    messages["err_source_unreachable"] =
        "無法從安裝來源 %s 讀取產品目錄。請檢查該來源是否可以存取，或使用 '--source' 指定其他來源。";
    messages["err_proxy_login_refused"] = "代理伺服器 %s 拒絕了登入（HTTP 狀態 %s）。請檢查代理伺服器的使用者和密碼。";
    // The check was given up because the expression takes too many steps, so the text does not
    // call the value wrong. The term here is 正規表示式, while the texts on matching functions use
    // 規則運算式.
    messages["err_regexp_too_complex"] =
        "無法檢查該值：正規表示式需要的步驟過多。";
    // The first value is the file name offered by the source, the second the folder it must stay
    // in. Two rules are stated, the place and the absence of control characters, and breaking
    // either is enough for refusal.
    messages["err_unsafe_file_name"] =
        "套件來源提供的檔案名稱 %s 不被允許：來源中的檔案必須位於資料夾 %s 內，且名稱不得包含控制字元。";
    messages["err_comp_uninstall_kept"] = "產品目錄規定，只要產品已安裝，此元件就保持安裝狀態。";
    // Refers back with 其 to a component that it does not name, so it needs a text before it that
    // does, such as err_comp_uninstall_not_supported. The value is the build file.
    messages["err_comp_uninstall_build_kept"] = "其組建檔案 %s 不允許移除已安裝的元件。";
    // States as a fact that the folder is full and names it, whereas err_no_space2 only suspects a
    // lack of space and names no place.
    messages["err_download_folder_full"] = "用於下載套件檔案的資料夾 %s 已無剩餘空間。請在其中釋放空間，然後再次執行安裝。";
}
