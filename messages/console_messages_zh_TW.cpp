/*
 * Fills the caller's map with Taiwan Chinese text, one plain assignment per message key, with no
 * branches and no state besides the map. The program asks for a text by its key, so a key must
 * keep its exact spelling on both sides while the value may be reworded. Many values are
 * fragments: leading blanks, trailing blanks and newlines belong to the text, because values or
 * other messages are joined to them. Placeholders are a contract with the code that fills them.
 * The texts are ordinary narrow literals, so the file's encoding and the compiler's character set
 * settings decide which bytes reach the terminal.
 */
#include "messages/MessageSets.h"

// Traditional Chinese console messages, with the Taiwan terms: the help pages, progress, status and
// report lines and the console wizard, with full-width punctuation and one
// blank between a Chinese word and a Latin word, a number or a value. Option
// names, command words, example command lines, the synopsis words, the legend
// letters and the answers Y and N stay as the program reads them. A Chinese
// character takes two terminal columns, so the descriptions of the help pages
// are wrapped into shorter lines. "%1%", "%2%" and "%3%" of the command help
// stand for a product ID, a release version and a release ID.
void fill_console_messages_zh_TW(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "使用： installer [OPTIONS]\n"
        "\n"
        "不帶選項運行 Vexon Installer，即可將其作為交互式嚮導啟動。\n"
        "\n";
    // The option pages share one layout: options start after 4 blanks and descriptions after 25.
    // "--target <dir>" has 14 characters, so 4 + 14 + 7 blanks reach the description column. An
    // option of up to 19 characters still leaves two blanks before that column; a longer one, such
    // as "--download-retry-count <number>", stands on its own line with the description below it.
    messages["usage_download"] =
        " 下載選項：\n"
        "\n"
        "    --source <URL 或絕對路徑>\n"
        "                         安裝源：產品套裝程式鏡像的 URL，或存有其副本的\n"
        "                         本地目錄（頂層 products.inf3 檔案所在的目錄）\n"
        "                         的絕對路徑。示例：\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       存儲已下載檔案的目錄。預設為您的主目錄中的\n"
        "                         quindarel 目錄。\n"
        "\n"
        "    --download-retry-count <number>\n"
        "                         下載失敗後重試的次數（預設為 3 次）。\n"
        "\n";
    // The defaults quoted in these pages, such as port 3128 here and 3 retries in the download
    // section, are plain words inside the text. Nothing here ties them to the values the program
    // uses, so a changed default has to be changed in these strings by hand.
    messages["usage_proxy"] =
        " 代理伺服器選項：--proxy-host <host>  HTTP(S) 代理伺服器域名或 IP 位址\n"
        "\n"
        "    --proxy-port <port>  代理伺服器埠號。\n"
        "                         預設為 3128。\n"
        "\n"
        "    --proxy-user <user>  用於在代理伺服器上驗證身份的使用者名。\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         用於在代理伺服器上驗證身份的密碼。\n"
        "\n";
    // The product option comes first in the section because the three release options act on the
    // product named before them. The text states this order as a rule for the user, so keep the
    // sentence and the three option names in step with how the command line is read.
    messages["usage_selectors"] =
        " 用於選擇產品及其版本的選項：\n"
        "\n"
        "    --select-product-id <product id>\n"
        "                         選擇其後的選項所作用的產品。該選項與順序\n"
        "                         有關：它必須位於 --select-release-id、\n"
        "                         --select-release-latest 和\n"
        "                         --select-release-current 之前。\n"
        "\n"
        "    --select-release-id <release id>\n"
        "                         選擇具有指定 ID 的產品版本。\n"
        "\n"
        "    --select-release-latest\n"
        "                         選擇產品的最新可用版本。\n"
        "\n"
        "    --select-release-current\n"
        "                         選擇產品的已安裝版本。\n"
        "\n"
        "    --tier <tiers>       只顯示指定層級的版本。多個層級之間用逗號\n"
        "                         分隔，例如：stable,testing。預設只顯示\n"
        "                         stable,release,current 各層級的最新版本和\n"
        "                         已安裝的版本。\n"
        "\n"
        "    --all-versions       顯示產品的所有版本，無論其層級如何。\n"
        "\n";
    messages["usage_install"] =
        " 產品和組件安裝選項：\n"
        "\n"
        "    --installation-type <type name>\n"
        "                         以指定的安裝類型（預定義的組件集）安裝所選\n"
        "                         版本。使用 --show-installation-types 列出\n"
        "                         各種類型。\n"
        "\n"
        "    --install-component <component id>\n"
        "                         安裝指定的組件。重複該選項可安裝多個組件。\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                         將所選產品的某個組件設定設為指定的值。\n"
        "\n";
    // When rewrapping a description, count columns and not characters. The line about repeating
    // the option holds 21 characters, full-width punctuation included, which take 42 columns; with
    // the 25 blanks in front it ends at column 67.
    messages["usage_remove"] =
        " 產品和組件移除選項：\n"
        "\n"
        "    --remove-component <component id>\n"
        "                         移除指定的組件。重複該選項可移除多個組件。\n"
        "\n"
        "    --remove-everything  移除所選產品及其所有組件。\n"
        "\n";
    messages["usage_upgrade"] =
        " 用於更新和升級產品的選項：\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         更新所選產品的已安裝組件，或將其升級到所選\n"
        "                         版本。\n"
        "\n";
    // The check named here runs before an installation. Skipping it means the problems listed
    // under "examine_unpassed" are not found beforehand, which is the case "examine_skip_yesno"
    // warns about.
    messages["usage_no_warn"] =
        " 用於禁止警告的選項：\n"
        "\n"
        "    --skip-components-check\n"
        "                         安裝前不運行組件和產品檢查。\n"
        "\n";
    // The marks [I], [U] and [R] stand for install, upgrade and remove, in the same order as the
    // three verbs before them. The "usage_opt_dry_run" text explains the same marks for the
    // command interface, so reordering the verbs or changing a mark concerns both texts.
    messages["usage_list"] =
        " 用於列出安裝源中可用對象的選項：\n"
        "\n"
        "    --show-releases      顯示可供安裝的產品的最新版本。\n"
        "\n"
        "    --show-all-releases  顯示安裝源中的所有產品及其版本。\n"
        "\n"
        "    --show-os-list       顯示所選版本支援的作業系統。\n"
        "\n"
        "    --show-installation-types\n"
        "                         顯示所選版本的安裝類型。\n"
        "\n"
        "    --show-components    顯示所選版本的組件及其狀態。\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         顯示可更新或可升級的已安裝組件。\n"
        "\n"
        "    --show-options       同時顯示每個組件的設定。只能與\n"
        "                         --show-components 或\n"
        "                         --show-upgradable-components 一起使用。\n"
        "\n"
        "    --show-packages      不安裝任何內容：顯示將要安裝、升級或移除的\n"
        "                         套裝程式，分別標記為 [I]、[U] 和 [R]。\n"
        "\n";
    // This section describes what scripts depend on: in XML mode the exit code is zero even after
    // an error, so a script has to read the errors from the output. "BUSY:" and "query_busy" are
    // answers a script compares, which is why they stay untranslated. The quotes around them are
    // escaped because a bare ASCII quote would end the literal.
    messages["usage_automation"] =
        " 用於與其他軟體交互和自動更新的選項：\n"
        "\n"
        "    --enable-xml-output  以 XML 格式輸出結果和錯誤。在此模式下，退出\n"
        "                         代碼始終為零：錯誤在 XML 輸出中報告。\n"
        "\n"
        "    --query-status       告知 Vexon Installer 是否正在運行：當另一個運行持有鎖時，\n"
        "                         回答 \"BUSY:\"（使用 --enable-xml-output 時為狀態\n"
        "                         \"query_busy\"），否則告知上一次運行的結果。\n"
        "                         兩種情況下退出代碼均為 0。\n"
        "\n"
        "    --check-updates      檢查已安裝的產品是否有可用的更新。\n"
        "\n"
        "    --no-daemon          與 --enable-xml-output 一起使用時，在前臺\n"
        "                         而不是在後臺運行安裝。\n"
        "\n";
    messages["usage_web"] =
        " Web 介面選項：--web-interface      啟動基於 Web 的安裝嚮導。\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         包含 SSL 證書及其私鑰的檔案，用於保護與基於\n"
        "                         Web 的嚮導之間的連接。\n"
        "\n"
        "    --without-ssl        通過未加密的普通 HTTP 提供基於 Web 的嚮導。\n"
        "                         這樣，發送給嚮導的密碼可能會被截獲。\n"
        "\n"
        "    --service-mode       在背景啟動基於 Web 的嚮導，並列印無需 root 密碼即可開\n"
        "                         啟嚮導的連結。該連結只能使用一次：使用之前請勿洩露。\n"
        "\n";
    // The values 'dedicated' and 'vb' are words the user must type, so they keep their ASCII form.
    // They are listed again in "usage_opt_override_env"; a new value has to be added to both.
    messages["usage_override"] =
        " 用於覆蓋檢測到的作業系統環境的選項：--override-os-name <arg>\n"
        "                         使用指定的作業系統名稱代替檢測到的名稱。\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         使用指定的作業系統供應商代替檢測到的供應商。\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         使用指定的作業系統版本代替檢測到的版本。\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         使用指定的體系結構代替檢測到的體系結構。\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         使用指定的環境代替檢測到的環境：\n"
        "                         'dedicated' 或 'vb'。\n"
        "\n";
    messages["usage_console"] =
        " 交互式控制檯使用者介面選項：--no-clear           在控制檯嚮導的各頁之間不清屏。\n"
        "\n";
    // Both options state that the choice holds for later operations too, not just for the current
    // run. That sentence tells the user that leaving the option out next time does not undo the
    // choice, so it should survive any shortening.
    messages["usage_feedback"] =
        " 反饋控制選項：--enable-feedback    允許 Vexon Installer 發送有關安裝和更新\n"
        "                         問題的報告。該選擇適用於以後的所有操作。\n"
        "\n"
        "    --disable-feedback   禁止 Vexon Installer 發送有關問題的報告。\n"
        "                         該選擇適用於以後的所有操作。\n"
        "\n";
    messages["usage_logging"] =
        " 日誌控制選項：\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Vexon Installer 完成後將日誌發送到指定的\n"
        "                         電子郵件地址。\n"
        "\n"
        "    --truncate-log       每次啟動 Vexon Installer 時清空日誌檔。\n"
        "\n"
        "    --separate-log       每次啟動 Vexon Installer 時寫入新的日誌檔。\n"
        "\n"
        "    --debug              將詳細的調試資訊寫入日誌。\n"
        "\n";
    // Two help pages refer to each other: "--help" leads to the command list, while
    // "--help-options" shows the page this section belongs to. "usage_commands" points back here
    // in its last line, so renaming either option touches both texts.
    messages["usage_help"] =
        " 用於獲取有關 Vexon Installer 的資訊的選項：\n"
        "\n"
        "    --version            顯示 Vexon Installer 的版本。\n"
        "\n"
        "    --usage, --help      顯示基於命令的介面的命令。\n"
        "\n"
        "    --help-options       顯示此幫助頁面。\n"
        "\n";
    // The options here differ from those in the next section. "--install-everything" still does
    // its work and merely has a preferred replacement, while "--disable-vexon-sys-updates" is
    // accepted without effect.
    messages["usage_obsolete"] =
        " 過時的選項：\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         為保持相容性而接受，不起作用。\n"
        "\n"
        "    --install-everything\n"
        "                         安裝所選版本的所有組件。請改用\n"
        "                         --installation-type。\n"
        "\n";
    // Each entry says what the option was once for and that it is now accepted but ignored, so old
    // scripts that pass it do not fail. "warn_deprecated_option" gives the matching warning at run
    // time with the option name filled in.
    messages["usage_deprecated"] =
        " 已棄用並被忽略的選項：\n"
        "\n"
        "    --source-type        曾用於設定安裝源的類型。接受但忽略：類型由\n"
        "                         --source 決定。\n"
        "\n"
        "    --no-space-check     曾用於跳過可用磁碟空間檢查。接受但忽略。\n"
        "\n"
        "    --add-source         曾用於添加其他套裝程式源。接受但忽略。\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         曾用於列出其他套裝程式源的類型。接受但忽略。\n"
        "\n"
        "    --show-additional-sources\n"
        "                         曾用於列出其他套裝程式源。接受但忽略。\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         曾用於允許安裝內核套裝程式。接受但忽略。\n"
        "\n"
        "    --install-system-only\n"
        "                         曾用於只安裝作業系統的套裝程式。接受但忽略。\n"
        "\n"
        "    --disable-major-updates\n"
        "                         曾用於阻止升級到新的主要版本。接受但忽略。\n"
        "\n"
        "    --reinstall-patch    曾用於再次安裝最新的補丁。接受但忽略。\n"
        "\n"
        "    --repatch            曾用於再次安裝最新的補丁。接受但忽略。\n"
        "\n"
        "    --mirror-os          曾用於為某個作業系統鏡像各版本。接受但忽略。\n"
        "\n";
    // The sections before this one end with an empty line, so they can be printed one after
    // another and stay apart, even when some are left out. This closing line ends with a single
    // newline, since nothing has to be set off after it.
    messages["usage_end"] = "有關基於命令的介面的資訊，請參閱 'installer help'。\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Usage: installer COMMAND [OPTIONS]\n"
        "\n"
        "安裝、更新或升級 Vexon。\n"
        "如果未指定命令，Vexon Installer 將以交互模式啟動。\n"
        "\n"
        "命令：list      顯示可用的產品、版本、元件或預設定\n"
        "    list-all  顯示所有產品和版本\n"
        "    install   安裝產品\n"
        "    update    更新已安裝的產品\n"
        "    add       向已安裝的產品添加元件\n"
        "    remove    從已安裝的產品中移除元件\n"
        "    upgrade   升級已安裝的產品\n"
        "    stop      停止正在運行的 Vexon Installer\n"
        "    version   顯示 Vexon Installer 的版本資訊\n"
        "    help      顯示指定命令的幫助或列出所有命令\n"
        "\n"
        "有關某個命令的詳細資訊，請參閱 'installer help COMMAND'。\n"
        "有關擴展的基於選項的介面，請參閱 'installer --help-options'。\n";

    // Command help
    messages["usage_cmd_prefix"] = "使用：installer ";
    messages["usage_cmd_version"] = "顯示 Vexon Installer 的版本資訊。";
    messages["usage_cmd_help"] = "顯示指定命令的幫助或列出所有命令。";
    messages["usage_cmd_list_all"] = "列出安裝源中可用的所有產品和版本。";
    messages["usage_cmd_list"] = "列出適用於當前所裝作業系統的可用對象：產品、版本、組件或預設定。";
    // Numbered placeholders may be repeated and put in any order, unlike "%s", which takes its
    // values from left to right. With product ID P and version V, "list %1% %2% --components"
    // becomes "list P V --components". A release ID alone names the release, so the "%3%" example
    // needs no product ID beside it.
    messages["usage_cmd_list_tail"] =
        "示例:\n"
        "  列出可用的產品：\n"
        "    list\n"
        "  List latest available Vexon releases with default tiers:\n"
        "    list %1%\n"
        "  List all available Vexon releases:\n"
        "    list %1% all\n"
        "  Show the latest available Vexon preview release (with 'testing' tier):\n"
        "    list %1% testing\n"
        "  List components in Vexon %2% (selected by product ID and version):\n"
        "    list %1% %2% --components\n"
        "  List installation presets in Vexon %2% (selected by release ID):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "使用特定的組件集安裝產品。";
    // The examples go from least to most exact: no selector takes the recommended components of
    // the latest generally available release, a tier takes the latest release of that tier, and a
    // version or release ID takes exactly one. Command lines are indented by two more blanks than
    // the sentence explaining them.
    messages["usage_cmd_install_tail"] =
        "示例:\n"
        "  Install the recommended set of components of the latest generally available\n"
        "  release of Vexon:\n"
        "    install\n"
        "  Install latest available preview release of Vexon:\n"
        "    install testing\n"
        "  Install Vexon %2% (selected by version):\n"
        "    install %1% %2%\n"
        "  Install the full set of Vexon components without Java support and Horde webmail\n"
        "  (release is selected by ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "升級已安裝的產品。";
    messages["usage_cmd_upgrade_tail"] =
        "示例：\n"
        "  Upgrade to Vexon %2% (selected by product ID and version):\n"
        "upgrade %1% %2%\n"
        "  Upgrade to Vexon %2% (selected by release ID):\n"
        "upgrade %3%\n"
        "  Upgrade to the latest available stable Vexon release:\n"
        "upgrade %1% stable\n";
    messages["usage_cmd_update"] = "更新已安裝的產品。";
    // This text uses just "%1%", while the list, install and upgrade examples use all three
    // numbers. The last example applies to that one product, which is why the product ID appears
    // in its explanation and not in its command line.
    messages["usage_cmd_update_tail"] =
        "示例:\n"
        "  Install latest available updates for all installed products:\n"
        "    update\n"
        "  Update Vexon installation:\n"
        "    update %1%\n"
        "  Install only Vexon updates, do not update other services managed by Vexon\n"
        "  if possible (applicable only to the '%1%' product):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "向已安裝的產品添加組件。";
    messages["usage_cmd_remove"] = "從已安裝的產品中移除組件。";
    // Shared wording for add and remove: with a single installed product there is nothing to
    // choose between, so PRODUCT may be left out; with two or more it is required.
    messages["usage_cmd_add_remove_tail"] = "除非只安裝了一個產品，否則必須指定 PRODUCT。\n";
    messages["usage_cmd_stop"] = "停止正在運行的 Vexon Installer。";
    messages["usage_selector"] =
        "每個 SELECTOR 為以下之一：\n"
        "  產品 ID，       例如 '%1%'\n"
        "  版本層級，      例如 'stable'，或 'all' 表示不按層級篩選\n"
        "  版本號，        例如 '%2%'\n"
        "  版本 ID，       例如 '%3%'\n"
        "\n"
        "使用 'list' 命令檢查哪些選擇器有效。\n";
    // The three example lines mean the same thing: each selects postfix and dovecot, by repeating
    // the option, by listing values after blanks, or by joining them with a comma.
    messages["usage_components"] =
        "接受 COMPONENTS 的選項可以有多個值。\n"
        "以下都是有效的用法示例：\n"
        "--components postfix --components dovecot\n"
        "--components postfix dovecot\n"
        "--components postfix,dovecot\n";
    messages["usage_product"] =
        "PRODUCT 是產品 ID 選擇器，例如 '%1%'。\n"
        "使用 'list' 命令檢查哪些產品 ID 有效。\n";
    messages["usage_verbose"] = "要查看可用選項的完整清單，請在命令列中添加 '--verbose' 或 '-v'。";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "命令選項";
    messages["usage_hdr_general_opts"] = "常規選項";
    messages["usage_hdr_download_opts"] = "下載選項";
    messages["usage_hdr_proxy_opts"] = "代理選項";
    messages["usage_hdr_skip_opts"] = "用於禁用某些行為的選項";
    messages["usage_hdr_env_opts"] = "用於覆蓋檢測到的作業系統環境的選項";
    // The option descriptions of the command interface hold no line breaks or margins, unlike the
    // pages above, so wrapping and alignment are left to the code that prints them. Adding a
    // newline here would break into that layout.
    messages["usage_opt_source"] =
        "安裝源：鏡像 URL，或包含頂層 products.inf3 檔案的目錄的絕對路徑";
    messages["usage_opt_target"] = "存儲臨時下載檔案的目錄";
    messages["usage_opt_tries"] = "下載操作的最大重試次數";
    messages["usage_opt_ext"] = "Vexon 擴展目錄端點的 URL";
    messages["usage_opt_proxy_host"] = "HTTP(S) 代理伺服器域名或 IP 位址";
    messages["usage_opt_proxy_port"] = "代理伺服器埠號";
    messages["usage_opt_proxy_user"] = "代理伺服器使用者名";
    messages["usage_opt_proxy_pass"] = "代理伺服器使用者密碼";
    messages["usage_opt_skip_examine"] = "不運行環境和產品狀態驗證腳本";
    messages["usage_opt_skip_gpg"] = "不驗證套裝程式的 GPG 簽名";
    messages["usage_opt_skip_cleanup"] = "退出時不清理套裝程式庫";
    messages["usage_opt_no_self_upgrade"] = "不允許 Vexon Installer 自行升級或自行降級";
    messages["usage_opt_help"] = "顯示此幫助消息";
    messages["usage_opt_xml"] =
        "以 XML 格式輸出。在此模式下，退出代碼始終為零，所有錯誤都在 XML 中報告";
    // The wording separates "started" from "finished": without this option a change with --xml
    // goes on in the background after its document has reported the start, so that document cannot
    // tell the result. The command named at the end is how the caller learns it.
    messages["usage_opt_no_daemon"] =
        "與 --xml 一起使用時，會在前景執行變更並回報其結果。未使用此選項時，帶 --xml 的變更會在其文件表明已開始後於背景執行，請使用 'deckwright --query-status --xml' 追蹤";
    messages["usage_opt_debug"] = "使日誌檔儘可能詳細";
    messages["usage_opt_truncate_log"] = "每次啟動 Vexon Installer 時清空日誌檔";
    messages["usage_opt_separate_log"] = "每次啟動 Vexon Installer 時使用新的日誌檔";
    messages["usage_opt_email"] = "Vexon Installer 完成後接收報告的電子郵件地址";
    messages["usage_opt_verbose"] = "顯示更詳細的幫助消息";
    messages["usage_opt_completion"] = "輸出機器可讀的選項清單，而不是命令的幫助消息";
    messages["usage_opt_override_os_name"] = "覆蓋檢測到的作業系統名稱";
    messages["usage_opt_override_os_vendor"] = "覆蓋檢測到的作業系統供應商";
    messages["usage_opt_override_os_version"] = "覆蓋檢測到的作業系統版本";
    messages["usage_opt_override_os_arch"] = "覆蓋檢測到的作業系統體系結構";
    messages["usage_opt_override_env"] = "覆蓋檢測到的環境（可能的值：'dedicated'、'vb'）";
    messages["usage_opt_list_presets"] = "顯示可用的安裝預設定名稱";
    messages["usage_opt_list_components"] = "顯示可用的組件及其安裝狀態";
    messages["usage_opt_list_options"] = "顯示每個組件可用的安裝設定";
    messages["usage_opt_dry_run"] =
        "不實際執行操作，而是顯示將要安裝、更新或移除的套裝程式，分別標記為 [I]、[U] 和 [R]";
    messages["usage_opt_install_preset"] =
        "安裝預定義的組件集。使用帶 '--presets' 選項的 'list' 命令檢查可用的預設定";
    // This text and the next describe a sum: the chosen preset, plus the components added, minus
    // those taken away. In the install example, "--preset Full --without java horde" gives the
    // Full set less java and horde.
    messages["usage_opt_install_with"] = "向所選預設定添加組件";
    messages["usage_opt_install_without"] = "從所選預設定中減去組件";
    messages["usage_opt_install_components"] = "安裝指定的組件";
    messages["usage_opt_install_options"] =
        "更改產品組件的設定。使用帶 '--options' 選項的 'list' 命令檢查可用的設定";
    messages["usage_opt_update_panel_only"] = "只更新 Vexon 套裝程式，儘可能不更新第三方服務";
    messages["usage_opt_addremove_components"] = "添加或移除指定的組件";
    // Adjacent literals are joined with nothing between them. This sentence is split in the middle
    // of a clause, which is right for Chinese; a blank or newline at the seam would show up in the
    // output.
    messages["usage_opt_stop_terminate"] =
        "儘快終止正在運行的 Vexon Installer，即使安裝、更新或升級已在進行中（警告：這可能使系統處於"
        "不一致的狀態）";

    // Downloads and progress
    messages["download_file"] = "正在下載檔案 ";
    // The full-width brackets bring their own spacing, so no blank is needed around them. With
    // values 3 and 10 the text reads （3/10）: the item at hand first, the total second. The retry
    // text keeps the same order.
    messages["download_total_progress"] = "（%s/%s）";
    messages["download_retry_progress"] = "（重試 %s/%s）";
    // The first value is the reason of the failure and the second the seconds to wait. The full
    // stop after the first "%s" is supplied here, so a reason that already ends with one would
    // show two.
    messages["download_retry"] = "%s。將於 %s 秒後重試...";

    // Examinations and package checks
    messages["examine_unpassed"] = "組件和產品驗證至少檢測到一個重要問題：";
    // Heading for the results of a check, whatever they are. "examine_unpassed" is the stronger
    // one, for when at least one important problem was found.
    messages["examine_post_results"] = "組件和產品檢查結果：";
    messages["examine_skip_yesno"] = "不解決所發現的問題而繼續安裝或升級，可能會損壞您的資料。\n";
    // The blank at the end keeps whatever is printed next on the same line apart from the dots. An
    // editor that strips blanks inside literals, or a tidy-up by hand, would join the two.
    messages["check_system_packages"] = "正在檢查已安裝的套裝程式... ";
    messages["read_system_packages"] = "正在獲取有關已安裝套裝程式的資訊... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer 未在運行。";
    messages["status_locked_by_another"] = "更新操作已被另一個更新進程鎖定。";
    messages["status_daemon_launched"] = "Vexon Installer 守護進程已啟動。";
    messages["status_busy"] = "另一個 Vexon Installer 實例已在運行。";
    // This text names a fixed command, while the next one takes the command as a value. Use the
    // second when the unfinished job needs something other than a plain update to complete it.
    messages["status_installation_cut"] =
        "上次安裝未完成。請執行 'deckwright update' 完成安裝。";
    messages["status_installation_cut_by"] =
        "上次安裝未完成。請執行 '%s' 完成安裝。";
    messages["cut_job_finished_too"] =
        "先前的一次執行在完成前被中斷（'%s'）：本次執行將連同自身的變更一併完成該工作。";
    // Three values in fixed order: the unfinished job, what the source lacks, and the command that
    // finishes as much as this source allows. The "_elsewhere" text below takes just the first
    // two, because it offers no such command; passing the same values to both would not fit.
    messages["cut_job_unfinishable"] =
        "上次安裝未完成，其工作（'%s'）無法從此來源完成，此來源不提供 %s。請用 --source 指定提供它的來源。執行 '%s' 以在此來源允許的範圍內完成它。";
    messages["cut_job_unfinishable_elsewhere"] =
        "上次安裝未完成，其工作（'%s'）無法從此來源完成，此來源不提供 %s。請用 --source 指定提供它的來源。";
    // The values are the record, the reason it cannot be read, and a closing piece that follows
    // the full stop directly, so that piece must bring any spacing of its own. With the record
    // unreadable the program cannot name the job, which is why the user is asked to repeat the
    // command with its version and components.
    messages["cut_record_unreadable"] =
        "上次安裝未完成，其工作記錄（%s）無法讀取：%s。請用啟動該工作的命令完成它，並指明其版本與元件（install、upgrade、add 或 remove），在此之前，未指明它們的命令將被拒絕。%s";
    messages["cut_record_found"] =
        "套件資料庫顯示未完成的套件：%s，已安裝的版本：%s。";
    // Kept apart from "cut_record_found" because it is a guess built on that finding: the packages
    // found unfinished may belong to the lost job, and the text leaves that judgement to the user
    // before naming a command.
    messages["cut_record_likely"] =
        "如果那是該工作，請執行 '%s' 以完成它。";
    // The three stop texts cover different moments. This one answers a request that has to wait
    // for the package step and the actions after installation; the next reports afterwards that
    // the request was held; the third says the changes were applied before the stop took effect.
    messages["stop_held"] =
        "已要求停止：套件步驟與安裝後動作會先完成";
    messages["stop_was_held"] =
        "在套件步驟期間要求了停止，該要求已保留至安裝後動作完成為止。";
    messages["stop_after_changes"] =
        "變更已套用，停止在變更完成後生效。";
    messages["error_sys_stable"] = "並非所有套裝程式都已安裝。";
    // The "error_sys" texts describe the state a failed run leaves behind: packages missing,
    // services to be checked, software that may not work, nothing changed, or just the
    // bootstrapper changed. Choosing a milder one than the facts allow would keep the user from
    // checking the system.
    messages["error_sys_unsure"] =
        "警告！並非所有套裝程式都已安裝。\n"
        "請檢查您的系統服務是否能正常運行。";
    messages["error_sys_broken"] = "注意！您的軟體可能無法正常運行。";
    messages["error_sys_unchanged"] = "未變更任何套件。";
    messages["error_sys_only_bootstrapper"] =
        "僅安裝了引導程式 (%s)，未變更其他任何套件。";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "請稍後再次嘗試安裝套裝程式。";
    messages["error_supp_none"] = "請解決此問題，然後再次嘗試安裝套裝程式。";
    // This advice joins the one before it, fix the problem and try again, with the support page
    // named alone in "error_supp_need". The literal is split inside a word, so no blank may be
    // added at the seam.
    messages["error_supp_maybe"] =
        "請解決此問題，然後再次嘗試安裝套裝程式。連接 https://support.example.com/vexon/ 查找解決"
        "方法。";
    messages["error_supp_need"] = "連接 https://support.example.com/vexon/ 查找解決方法。";

    // Console wizard
    messages["wizard_current_settings"] = "當前設定:";
    messages["yesno_retry"] = "是鍵入 Y 或否鍵入 N";
    messages["message_press_enter"] = "（按下 Enter 繼續）";
    messages["components_allready_installed"] =
        "您已安裝了產品的最新版本和所有選定的組件。安裝將不會繼續。";
    // Four values: the product, the newer version, and the two arguments of the upgrade command.
    // The last two have to be in the form the command accepts, since the user is expected to copy
    // that line.
    messages["update_newer_release_offered"] =
        "產品 '%s' 有較新的版本可用：%s。'update' 命令僅在已安裝的版本內更新。若要升級，請執行 'upgrade' 命令：upgrade %s %s";
    messages["wizard_legend_header"] = "可用操作:";
    // The letter in brackets is what the user types, so it stays the same in every language. F, S
    // and R each appear in more than one legend text with different meanings; a page can offer
    // just one text per letter, or the answer would be ambiguous.
    messages["wizard_legend_f_forward"] = "(F) 前進";
    messages["wizard_legend_b_back"] = "(B) 返回";
    messages["wizard_legend_q_quit"] = "(Q) 取消安裝";
    messages["wizard_legend_s_advanced_settings"] = "(S) 顯示高級設定";
    messages["wizard_legend_a_select_all"] = "(A) 全選";
    messages["wizard_legend_d_deselect_all"] = "(D) 全部取消選擇";
    messages["wizard_legend_f_forward_specify_params"] = "(F) 前進併為所有組件指定參數";
    messages["wizard_legend_f_forward_skip_params"] = "(F) 前進並跳過參數指定";
    messages["wizard_legend_u_specify_undefined_params"] = "(U) 前進並只指定未定義的參數";
    messages["wizard_legend_r_redefine_params_all"] = "(R) 重新定義所有組件的參數";
    messages["wizard_legend_r_redefine_params_one"] = "(R) 重新定義我剛才輸入的值";
    messages["wizard_legend_s_show_packages"] = "(S) 顯示套裝程式清單";
    messages["wizard_legend_v_view_page"] = "(V) 檢視整個頁面";
    // The "_retry" prompts are for an answer that did not fit and say more exactly what to type.
    // Their shorter counterparts for the first question are "wizard_prompt_action",
    // "wizard_prompt_action_or_number" and "wizard_prompt_number" further down.
    messages["wizard_prompt_action_retry"] = "鍵入上面圖例中的一個字元";
    messages["wizard_prompt_action_or_number_retry"] = "鍵入一個數字或上面圖例中的操作字元";
    messages["wizard_prompt_number_retry"] = "鍵入上面清單中的一個數字以選擇一項";
    messages["hello_page_hdr"] = "Vexon 安裝和升級嚮導將引導您完成安裝或升級過程。";
    messages["hello_page_body"] =
        "------ 重要提示 ------\n"
        "\n"
        "* 產品的全新安裝只能在乾淨的伺服器上執行。\n"
        "* 升級 Vexon 之前，請務必備份您的資料。\n"
        "* 使用此嚮導即表示您同意 https://www.example.com/vexon/terms/ 中所述的\n"
        "  條款和條件以及 Trelmax 最終使用者許可協議的條款。\n";
    // The settings lines put a value at the end. After a full-width colon no blank is needed, as
    // the sign carries its own space; the proxy, user name and retry texts end with a blank
    // instead. "proxy_no_proxy" and "proxy_no_auth" are complete as they stand.
    messages["source_product_source"] = " 從以下位置安裝產品：";
    messages["source_target_dir"] = " 將下載的檔案存儲在：";
    messages["proxy_no_proxy"] = " 不使用代理。";
    messages["proxy_proxy_host"] = " 於（主機：埠）使用代理 ";
    messages["proxy_no_auth"] = " 不使用代理身份驗證";
    messages["proxy_auth"] = " 在代理伺服器上驗證身份，使用者名稱 ";
    messages["settings_download_retries"] = " 下載期間最多可重試的次數： ";
    // The table is ASCII, one column per character, so the bars line up. The longest cell,
    // "--download-retry-count <N>", has 26 characters; with a blank on each side it sets the
    // column width to 28. A Chinese cell would have to be padded by counting two columns per
    // character.
    messages["settings_page_body"] =
        "這些設定（產品分發套裝程式的位置、已下載檔案的存儲位置、代理設定、下載設定）\n"
        "可以通過命令列參數或設定檔指定。\n"
        "\n"
        " Command line               | Configuration file         | Summary\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL or path>     | SOURCE = <URL or path>     | installation source\n"
        " --target <dir>             | TARGET = <dir>             | downloads directory\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n"
        "\n"
        "要更改這些設定，您需要退出安裝程式，然後使用新的設定重新啟動。有關命令列\n"
        "選項的詳細資訊，請使用 '--help-options' 選項運行安裝程式。\n";
    messages["settings_page_cfg"] = "安裝程式設定檔的位置：";
    // The program exits whichever answer is given, because the error cannot be recovered from. The
    // question decides just whether the settings and the way to change them are shown first.
    messages["question_show_settings"] =
        "這可能是由安裝源、您的連接或安裝程式設定的問題造成的。由於出現無法恢復的錯誤，安裝程式"
        "將退出。您要查看當前的安裝程式設定以及更改方法嗎？";
    messages["releases_page_body"] = "以下產品版本可用：";
    messages["releases_no_avail"] =
        "由於不支援您的作業系統\n"
        "\"%s\"，安裝將不會繼續。\n"
        "\n"
        "有關受支援作業系統的完整清單，\n"
        "請參閱 Vexon 發行說明。\n";
    messages["releases_no_selected"] = "未選擇產品版本。";
    // First half of a sentence that "releases_upgrade_request2" finishes and turns into a yes or
    // no question. Reword the two together, or the joined sentence will not read.
    messages["releases_upgrade_request1"] = "您已安裝此版";
    messages["releases_upgrade_request2"] = "產品。您想要升級此產品嗎？";
    messages["insttypes_page_hdr1"] = "選擇 %s 的安裝類型";
    messages["insttypes_page_body"] = "該產品的安裝類型：";
    messages["components_page_hdr1"] = "主要組件清單：";
    messages["components_page_body1"] = "顯示以下產品的組件：";
    messages["components_page_body2"] = "請選擇要安裝的 %s 組件：";
    messages["components_page_body3"] = "選擇要安裝的組件:";
    messages["components_page_num_selected"] = "%s/%s組件已選";
    messages["components_page_bottom_toggle_components"] = "輸入數字以切換相應組件的狀態。";
    // "<+>" is the mark that shows a group in the component list. The text has to name it exactly
    // as the list draws it, or the user cannot tell which numbers open a group.
    messages["components_page_bottom_toggle_groups"] =
        "輸入數字以切換相應組件的狀態或查看組（標有 <+>）。";
    // Middle part of a three-part question. "components_toggle_also" or its group form opens it
    // with "you also need to", this text or one of the next two names the action before the list,
    // and "components_install_remove_them" asks for consent.
    messages["components_install_also"] = "安裝或升級以下組件：";
    messages["components_remove_also"] = "移除以下組件：";
    messages["components_unmark_also"] = "取消選擇以下組件：";
    messages["components_atleast_one"] = "要繼續，您必須至少選擇一個組件。";
    messages["components_deny_implicit_remove"] =
        "要移除此組件或此組組件，您首先需要移除不能被隱式移除的組件：";
    messages["components_group_deny_conflict"] =
        "無法切換這些組件的狀態，因為這會破壞以下組件的依賴關係：";
    messages["need_also_message"] = "您選擇的組件需要安裝以下組件中的套裝程式：\n";
    messages["need_also_remove_message"] = "您選擇的組件需要移除以下組件中的套裝程式：\n";
    // The text begins with a blank and a counting word because the number goes in front of it: 3
    // gives "3 個為安裝而選的組件…".
    messages["options_page_body1"] = " 個為安裝而選的組件要求您指定某些設定。\n";
    messages["options_page_body2"] = "需要為 %s 組件指定參數。\n";
    messages["options_page_body3"] = "現在您需要定義系統要求您提供的每個參數。\n";
    messages["options_page_body4"] = "已為所有組件定義了參數。\n";
    messages["options_page_body5"] =
        "\n"
        "組件 '%s'：已定義所有必需的參數。\n";
    // The first value is the number, the second the component, so 2 and postfix give "2)
    // 組件：postfix".
    messages["options_component_heading"] = "%s) 組件：%s";
    messages["pager_prompt"] = "使用方向鍵瀏覽，按 'q' 返回安裝程式";
    messages["options_select_all_IPs"] = "使用所有 IP 位址";
    messages["packages_page_body_install"] =
        "有 %s 個產品正常運行所需的套裝程式\n"
        "在您的系統中找不到。\n";
    messages["packages_page_body_upgrade"] =
        "有 %s 個套裝程式需要升級\n"
        "才能安裝該產品。\n";
    messages["packages_page_body_remove"] = "有 %s 個套裝程式已安裝，但將被移除。\n";
    messages["install_remove"] = "正在移除套裝程式";
    messages["install_install_package"] = "正在安裝套裝程式";
    messages["install_ok"] = "已成功應用更改。";
    messages["install_again"] =
        "注意：Vexon Installer 安裝套裝程式期間發佈了新的產品內部版本。\n"
        "您要安裝它嗎？";

    // Messages of a run
    messages["err_send_mail"] = "警告：通過電子郵件發送安裝報告失敗。";
    messages["err_read_prodsinfo"] = "從以下檔案讀取產品資訊失敗：";
    messages["err_set_proxyvar"] = "警告：設定 http_proxy 環境變量失敗。";
    messages["installing_pkglist"] = "正在安裝以下套裝程式:";
    messages["err_no_librpm"] = "錯誤: 無法安裝不帶librpm的RPM套裝程式。";
    messages["warn_deprecated_option"] = "警告：命令列選項 '%s' 已棄用，將被忽略。";
    messages["err_chk_md5"] = "計算以下檔案的校驗和失敗：";
    messages["new_build_avail"] = "警告：伺服器上有新的產品內部版本可用。";
    messages["err_no_pagers"] = "警告：找不到 'less' 和 'more' 實用程式。";
    messages["added_comps_by_deps"] = "以下組件將被安裝，因為您選擇的組件需要它們：";
    messages["removed_comps_by_deps"] =
        "以下組件將被移除，因為它們與您選擇安裝的組件衝突，或者需要您選擇移除的組件：";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s：找不到適合\n"
        "\"%s\" 依賴關係的解決方案。\n";
    // Values in order: the package, the version asked for, and the installed version. Plain "%s"
    // follows the order of the sentence, so a rewording that moves the installed version forward
    // would swap the two versions without any error.
    messages["err_pkg_downgrade"] =
        "無法降級 '%s' 套裝程式到版本 %s：\n"
        "  %s 是當前安裝的版本。";
    // Has no full stop because one of the next two texts, a shared file or a dependency conflict,
    // can follow as the reason. The curly quotes are ordinary characters inside a literal and need
    // no backslash, unlike the ASCII quotes in the file text.
    messages["err_pkg_clash"] = "套裝程式“%s”和“%s”不能同時安裝";
    messages["err_pkg_fileconfl"] = "因為與檔案 \"%s\" 衝突";
    messages["err_pkg_depconfl"] = "因為“%s”與“%s”衝突。";
    // Heading for a chosen package; "pkg_select_depend" is the indented line under it, naming the
    // dependency first and the package it comes from second.
    messages["pkg_select_reason"] = "由於以下依賴關係，選擇了套裝程式 \"%s\"：";
    messages["pkg_select_depend"] = "    “%s”來自“%s”";
    messages["deps_report_head"] = "以下問題可能導致安裝失敗：";
    messages["deps_long_report"] =
        "還遇到了其他問題。有關詳細資訊，\n"
        "請參閱日誌檔：%s。\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "警告：在 APT 源清單中檢測到 CD/DVD 源。當 APT 嘗試從 CD/DVD 安裝內容時，這可能導致 Vexon "
        "Installer 掛起。";
    messages["retype_password"] = "再次輸入密碼: ";
    messages["user_canceled"] = "被使用者中斷";
    messages["goto_webinterface_url"] =
        "\n"
        "Web 介面現已啟動。\n"
        "  請在瀏覽器中存取 %s。\n"
        "\n";
    messages["webinterface_exit_by_timeout"] = " 由於長時間無活動，Vexon Installer 已關閉。";
    messages["ask_customer_feedback"] =
        "您願意發送有關所發生問題（包括安裝和升級問題）的資訊，\n"
        "幫助 Vexon 改進產品嗎？";
    messages["press_enter_to_exit"] = "按 ENTER 鍵退出 ......";
    messages["confirm_uninstallation"] = "確定要移除 %s 嗎？";
    messages["confirm_uninstallation_title"] = "移除 %s";
    // Values: the product, the highest version it can be upgraded to, and the address of the
    // article with the way to the latest one.
    messages["upgrade_from_not_supported_versions"] =
        "%s 只能升級到 %s 或更早的版本。如果要升級到最新版本，請參閱以下文章：%s";
    messages["os_win2003_not_supported"] =
        "Vexon 已不再支援 Windows Server 2003。我們建議您根據我們的生命週期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用較新的作業系統版本。";
    // From Windows Server 2008 on there are two texts per system. With the product installed the
    // text adds the migration guide, since there is data to move; without it the lifecycle policy
    // is enough. A change to the shared sentences has to be made in each pair.
    messages["os_win2008_not_supported_product_installed"] =
        "Vexon 已不再支援 Windows Server 2008。我們建議您根據我們的生命週期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用較新的作業系統版本。請參閱遷移指南"
        "（https://support.example.com/vexon/articles/migration/）。";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Vexon 已不再支援 Windows Server 2008。我們建議您根據我們的生命週期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用較新的作業系統版本。";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Vexon 已不再支援 Windows Server 2008 R2。我們建議您根據我們的生命週期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用較新的作業系統版本。請參閱遷移指南"
        "（https://support.example.com/vexon/articles/migration/）。";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Vexon 已不再支援 Windows Server 2008 R2。我們建議您根據我們的生命週期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用較新的作業系統版本。";
    messages["os_win2012_not_supported_product_installed"] =
        "Vexon 已不再支援 Windows Server 2012。我們建議您根據我們的生命週期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用較新的作業系統版本。請參閱遷移指南"
        "（https://support.example.com/vexon/articles/migration/）。";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Vexon 已不再支援 Windows Server 2012。我們建議您根據我們的生命週期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用較新的作業系統版本。";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Vexon 已不再支援 Windows Server 2012 R2。我們建議您根據我們的生命週期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用較新的作業系統版本。請參閱遷移指南"
        "（https://support.example.com/vexon/articles/migration/）。";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Vexon 已不再支援 Windows Server 2012 R2。我們建議您根據我們的生命週期策略"
        "（https://www.example.com/vexon/lifecycle-policy/）使用較新的作業系統版本。";
    // Same wording as "status_not_locked", here as the answer to a stop request; change both
    // together.
    messages["stop_already_stopped"] = "Vexon Installer 未在運行。";
    // Confirms the request and not the end of the run: a stop may be held until the package step
    // is over, as "stop_held" explains.
    messages["stop_sent"] = "已請求關閉 Vexon Installer。";

    // Further texts
    messages["download_completed"] = "已完成。";
    messages["download_done"] = "已結束。";
    messages["download_all_done"] = "所有檔案均已下載。";
    messages["progress_stage_init"] = "Vexon Installer 已啟動";
    messages["progress_stage_prep"] = "正在準備系統";
    messages["progress_stage_resolv"] = "正在解析套裝程式";
    messages["progress_stage_download"] = "正在下載套裝程式";
    messages["process_apt_get_update"] = "正在同步 Debian APT 套裝程式索引檔案...";
    messages["question_continue"] = "是否繼續？";
    messages["examine_presetup"] = "正在安裝前檢查系統";
    messages["examine_postsetup"] = "正在安裝後檢查系統";
    messages["examine_perform"] = "正在啟動組件和產品檢查程式...";
    messages["releases_reporter_no_updates"] = "沒有更新。您已安裝的組件均為最新版本。";
    messages["releases_reporter_list_empty"] = "沒有合適的產品版本。";
    messages["wizard_prompt_action"] = "選擇一個操作";
    messages["wizard_prompt_action_or_number"] = "選擇一個操作或數字";
    messages["wizard_prompt_number"] = "選擇一個數字";
    messages["source_from_vexon"] = "Vexon 官方更新伺服器";
    messages["source_from_network"] = "其他網路站點";
    messages["source_from_local"] = "本地介質";
    messages["settings_page_hdr"] = "高級設定";
    messages["releases_page_hdr"] = "選擇要安裝的產品及其版本";
    messages["insttypes_page_hdr"] = "選擇安裝類型";
    messages["components_page_hdr"] = "主要組件清單";
    messages["components_toggle_also"] = "要切換此組件的狀態，您還需要";
    messages["components_group_toggle_also"] = "要切換這些組件的狀態，您還需要";
    messages["components_install_remove_them"] = "您要這樣做嗎？";
    messages["components_group_deny_conflict_suggestion"] = "請嘗試逐個切換組件。";
    messages["options_page_hdr"] = "組件參數設定";
    messages["packages_page_hdr"] = "正在為產品安裝準備您的系統";
    messages["packages_no_reqpackages"] = "不需要安裝任何套裝程式。";
    messages["install_start"] = "正在將更改應用於系統";
    messages["checking_comps_status"] = "正在檢測已安裝的產品組件。";
    messages["checking_deps"] = "正在檢查套裝程式依賴關係是否已解決。";
    messages["installling_pkgs"] = "正在安裝套裝程式";
    messages["searching_need_pkgs"] = "正在搜索所需的套裝程式。";
    messages["cancel_uninstallation"] = "取消移除";
    messages["download_ext_catalog_feed"] = "正在下載擴展目錄源...";
    messages["comps_no_options"] = "沒有任何組件具有安裝設定。";
    messages["status_locked_holder"] =
        "鎖由處理程序 %s 持有。請等待其結束（'deckwright --query-status' 會顯示它正在做什麼），或執行 'deckwright stop' 將其停止。";
    // A web wizard that holds the lock without installing may stay open for as long as its user
    // leaves it, so this text does not advise waiting as the one before it does. It sends the user
    // to the browser or to the stop command.
    messages["status_locked_holder_web"] =
        "鎖由 Web 精靈（處理程序 %s）持有，它目前沒有在安裝任何內容。請在瀏覽器中完成或結束該精靈，或執行 'deckwright stop' 將其結束。";
    // Indented by two blanks like the address line of "goto_webinterface_url", so both read as one
    // block. The user compares this fingerprint with the one the browser shows for the
    // certificate.
    messages["webinterface_certificate_fingerprint"] =
        "  Web 介面憑證的 SHA-256 指紋：%s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "無法在個人電腦版 Windows 上安裝 Vexon。請在執行受支援之 Windows Server "
        "作業系統的實體伺服器或虛擬伺服器上下載並執行 Vexon Installer。受支援的 Windows Server "
        "作業系統清單請參閱 Vexon "
        "生命週期策略（https://www.example.com/vexon/lifecycle-policy/）。";
    messages["releases_add_remove_components"] = "新增/移除組件";
    messages["releases_install_latest_update"] = "安裝最新的可用更新";
    messages["usage_opt_list_sources"] = "顯示系統套件管理員的設定";
    messages["old_format_api_ext_catalog_feed"] = "擴充目錄摘要 %s 為舊格式，將改用新格式 %s";
    // A mail subject is a single header line, so the two subject texts must stay free of newlines.
    // The value is the machine the mail is about; the body texts repeat it and mention an attached
    // log, so the log has to go out with the mail.
    messages["email_notification_subject_ok"] = "%s 上的面板已成功更新";
    messages["email_notification_subject_err"] = "更新 %s 上的面板時發生了一些錯誤";
    messages["email_notification_body_ok"] = "%s 上的面板已成功更新。日誌檔案請見附件。";
    messages["email_notification_body_err"] =
        "更新 %s 上的面板時發生了一些錯誤。日誌檔案請見附件。";
    messages["downloading_pkgs"] = "正在下載套件檔案";
    // The four labels end with a blank because the details follow on the same line. They use an
    // ASCII colon or a full stop, which bring no spacing of their own wide enough to replace it.
    messages["status_label_failed"] = "Deckwright 失敗: ";
    messages["status_label_finished"] = "Deckwright 已完成。 ";
    messages["status_label_overall"] = "整體進度: ";
    messages["status_label_step"] = "目前步驟: ";
}
