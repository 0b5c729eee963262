/*
 * Fills a message table owned by the caller with the Japanese console texts, each stored under a
 * fixed key. It is one straight run of assignments without branches or return value, and since a
 * key is assigned once, the order of the groups does not affect the result. Some texts are whole
 * pages, others are fragments completed by the code that prints them, so leading spaces, trailing
 * spaces and line breaks belong to the content. Unnumbered %s slots take their arguments in
 * sentence order, while %1%, %2% and %3% are numbered and can repeat or change places. Adjacent
 * literals join with nothing between them.
 */
#include "messages/MessageSets.h"

// Japanese console messages: the help pages, progress, status and report lines
// and the console wizard. Option names, command words, example command lines,
// the synopsis words, the legend letters and the Y/N answers stay as the program
// reads them. Japanese characters take two terminal columns: the help pages and
// tables are laid out by display width, and an option whose argument name is
// Japanese has its description on the next line.
void fill_console_messages_ja_JP(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon インストーラ";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "使用方法: installer [OPTIONS]\n"
        "\n"
        "Vexon インストーラをオプションなしで実行すると、対話型ウィザードとして\n"
        "起動します。\n"
        "\n";
    // Every option block ends with an empty line, so the title of the next one stands apart
    // without extra output. Descriptions start after 25 columns of indent; the two sample sources
    // sit two columns deeper, at 27, to set them off from the prose.
    messages["usage_download"] =
        " ダウンロードオプション:\n"
        "\n"
        "    --source <URL または絶対パス>\n"
        "                         インストールソース: 製品パッケージのミラーの URL、\n"
        "                         またはそのコピーがあるローカルディレクトリの絶対\n"
        "                         パス（最上位の products.inf3 ファイルがある\n"
        "                         ディレクトリ）。例:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <ディレクトリ>\n"
        "                         ダウンロードしたファイルを保存するディレクトリ。\n"
        "                         デフォルトはホームディレクトリ内の quindarel\n"
        "                         ディレクトリです。\n"
        "\n"
        "    --download-retry-count <回数>\n"
        "                         失敗したダウンロードを再試行する回数（デフォルト\n"
        "                         は 3 回）。\n"
        "\n";
    // The port 3128, like the 3 retries and the quindarel directory in the block before, is plain
    // text and not a value read from the program. If such a default changes, this string does not
    // follow by itself.
    messages["usage_proxy"] =
        " プロキシサーバオプション:\n"
        "\n"
        "    --proxy-host <ホスト>\n"
        "                         ファイルのダウンロードに使用するプロキシサーバの\n"
        "                         ドメイン名または IP アドレス。\n"
        "\n"
        "    --proxy-port <ポート>\n"
        "                         プロキシサーバのポート番号（デフォルトは 3128）。\n"
        "\n"
        "    --proxy-user <ユーザ>\n"
        "                         プロキシサーバでの認証に使用するユーザ名。\n"
        "\n"
        "    --proxy-password <パスワード>\n"
        "                         プロキシサーバでの認証に使用するパスワード。\n"
        "\n";
    // The product selector has to come first because the release selectors act on the product
    // already chosen. "--select-product-id X --select-release-latest" means the latest release of
    // X; with the two swapped, the release selector has no product before it to apply to.
    messages["usage_selectors"] =
        " 製品とそのバージョンを選択するオプション:\n"
        "\n"
        "    --select-product-id <製品 id>\n"
        "                         後に続くオプションを適用する製品を選択します。\n"
        "                         このオプションは順序に依存し、\n"
        "                         --select-release-id、--select-release-latest、\n"
        "                         --select-release-current より前に指定する必要が\n"
        "                         あります。\n"
        "\n"
        "    --select-release-id <リリース id>\n"
        "                         指定した ID の製品リリースを選択します。\n"
        "\n"
        "    --select-release-latest\n"
        "                         製品の利用可能な最新リリースを選択します。\n"
        "\n"
        "    --select-release-current\n"
        "                         製品のインストール済みリリースを選択します。\n"
        "\n"
        "    --tier <階層>\n"
        "                         指定したリリース階層のリリースのみを表示します。\n"
        "                         複数の階層はカンマで区切ります（例:\n"
        "                         stable,testing）。デフォルトでは、\n"
        "                         stable,release,current の各階層の最新バージョン\n"
        "                         とインストール済みバージョンのみが表示されます。\n"
        "\n"
        "    --all-versions       リリース階層に関係なく、製品のすべてのバージョン\n"
        "                         を表示します。\n"
        "\n";
    // Several components are given here by repeating --install-component once for each. The lists
    // separated by spaces or commas that usage_components describes belong to the command
    // interface, so the two explanations must not be merged.
    messages["usage_install"] =
        " 製品とコンポーネントのインストールオプション:\n"
        "\n"
        "    --installation-type <タイプ名>\n"
        "                         選択したリリースを、指定したインストールタイプ\n"
        "                         （定義済みのコンポーネントセット）でインストール\n"
        "                         します。タイプの一覧を表示するには\n"
        "                         --show-installation-types を使用します。\n"
        "\n"
        "    --install-component <コンポーネント id>\n"
        "                         指定したコンポーネントをインストールします。複数\n"
        "                         のコンポーネントをインストールするには、この\n"
        "                         オプションを繰り返し指定します。\n"
        "\n"
        "    --set-option <設定名>=<設定値>\n"
        "                         選択した製品のコンポーネント設定を、指定した値に\n"
        "                         設定します。\n"
        "\n";
    // --remove-everything has 19 characters, and 4 of indent + 19 + 2 spaces = 25. It is thus the
    // longest kind of name that can share a line with its description and keep two spaces between;
    // longer names stand alone.
    messages["usage_remove"] =
        " 製品とコンポーネントの削除オプション:\n"
        "\n"
        "    --remove-component <コンポーネント id>\n"
        "                         指定したコンポーネントを削除します。複数のコンポー\n"
        "                         ネントを削除するには、このオプションを繰り返し\n"
        "                         指定します。\n"
        "\n"
        "    --remove-everything  選択した製品を、そのすべてのコンポーネントとともに\n"
        "                         削除します。\n"
        "\n";
    // One option covers two operations: it updates the installed components, or moves them to
    // another release if one was selected. The text has to keep both meanings.
    messages["usage_upgrade"] =
        " 製品のアップデートとアップグレードのオプション:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         選択した製品のインストール済みコンポーネントを\n"
        "                         アップデートするか、選択したリリースにアップ\n"
        "                         グレードします。\n"
        "\n";
    // The name takes 4 + 23 = 27 columns, past the description column at 25, which is why its text
    // begins on the next line although the option has no argument.
    messages["usage_no_warn"] =
        " 警告を抑制するオプション:\n"
        "\n"
        "    --skip-components-check\n"
        "                         インストール前にコンポーネントと製品のチェックを\n"
        "                         実行しません。\n"
        "\n";
    // The sentence on --show-packages pairs actions and marks by position: install with [I],
    // upgrade with [U], remove with [R]. Reordering either list alone would give the marks a wrong
    // meaning. --show-options is described as a modifier, usable only together with one of the two
    // component listings.
    messages["usage_list"] =
        " インストールソースで利用可能なエンティティを一覧表示するオプション:\n"
        "\n"
        "    --show-releases      インストール可能な製品の最新リリースを表示します。\n"
        "\n"
        "    --show-all-releases  インストールソースにあるすべての製品とそのリリース\n"
        "                         を表示します。\n"
        "\n"
        "    --show-os-list       選択したリリースがサポートする OS を表示します。\n"
        "\n"
        "    --show-installation-types\n"
        "                         選択したリリースのインストールタイプを表示します。\n"
        "\n"
        "    --show-components    選択したリリースのコンポーネントとそのステータス\n"
        "                         を表示します。\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         アップデートまたはアップグレードが可能なインス\n"
        "                         トール済みコンポーネントを表示します。\n"
        "\n"
        "    --show-options       各コンポーネントの設定も表示します。\n"
        "                         --show-components または\n"
        "                         --show-upgradable-components と一緒にのみ使用\n"
        "                         します。\n"
        "\n"
        "    --show-packages      何もインストールせず、インストール、アップグレード、\n"
        "                         削除されるパッケージを、それぞれ [I]、[U]、[R] の\n"
        "                         マークを付けて表示します。\n"
        "\n";
    // With XML output the exit code is always zero, so a calling script has to look for errors in
    // the document itself. "BUSY:" and "query_busy" are the literal answers such a script compares
    // against and therefore stay untranslated, with their quotes escaped inside the literal.
    messages["usage_automation"] =
        " 他のソフトウェアとの連携とアップデートの自動化のためのオプション:\n"
        "\n"
        "    --enable-xml-output  結果とエラーを XML で出力します。このモードでは\n"
        "                         終了コードは常にゼロで、エラーは XML 出力で報告\n"
        "                         されます。\n"
        "\n"
        "    --query-status       Vexon インストーラが実行中かどうかを示します。別の実行が\n"
        "                         ロックを保持している間は \"BUSY:\"\n"
        "                         （--enable-xml-output を指定した場合は状態\n"
        "                         \"query_busy\"）と答え、それ以外は前回の実行の\n"
        "                         結果を示します。終了コードはどちらの場合も 0 です。\n"
        "\n"
        "    --check-updates      インストール済み製品のアップデートが利用可能か\n"
        "                         どうかを確認します。\n"
        "\n"
        "    --no-daemon          --enable-xml-output と一緒に指定すると、インス\n"
        "                         トールをバックグラウンドではなくフォアグラウンド\n"
        "                         で実行します。\n"
        "\n";
    messages["usage_web"] =
        " Web インターフェースのオプション:\n"
        "\n"
        "    --web-interface      Web ベースのインストールウィザードを起動します。\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         Web ベースのウィザードへの接続を保護する SSL\n"
        "                         証明書とその秘密鍵を含むファイル。\n"
        "\n"
        "    --without-ssl        Web ベースのウィザードを暗号化なしの HTTP で\n"
        "                         提供します。送信されたパスワードが傍受される\n"
        "                         可能性があります。\n"
        "\n"
        "    --service-mode       Web ベースのウィザードをバックグラウンドで起動し、root\n"
        "                         のパスワードなしでウィザードを開くリンクを表示します。\n"
        "                         リンクは一度だけ有効です。使用するまで他人に知らせない\n"
        "                         でください。\n"
        "\n";
    // Each of these replaces one detected value and leaves the others as detected. 'dedicated' and
    // 'vb' are the accepted words themselves and are listed again in usage_opt_override_env, so a
    // change to the set concerns both texts.
    messages["usage_override"] =
        " 検出された OS 環境を上書きするオプション:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         検出された OS 名の代わりに、指定した OS 名を使用\n"
        "                         します。\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         検出された OS ベンダの代わりに、指定した OS\n"
        "                         ベンダを使用します。\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         検出された OS バージョンの代わりに、指定した OS\n"
        "                         バージョンを使用します。\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         検出されたアーキテクチャの代わりに、指定した\n"
        "                         アーキテクチャを使用します。\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         検出された環境の代わりに、指定した環境を使用\n"
        "                         します: 'dedicated' または 'vb'。\n"
        "\n";
    messages["usage_console"] =
        " 対話型コンソールユーザインターフェースのオプション:\n"
        "\n"
        "    --no-clear           コンソールウィザードのページ間で画面をクリア\n"
        "                         しません。\n"
        "\n";
    // Unlike a switch for a single run, this choice stays in force for all later operations. Both
    // descriptions say so, because a user would otherwise expect to repeat the option.
    messages["usage_feedback"] =
        " フィードバック制御のオプション:\n"
        "\n"
        "    --enable-feedback    インストールとアップデートの問題に関するレポート\n"
        "                         の送信を Vexon インストーラに許可します。この選択\n"
        "                         は以降のすべての操作に適用されます。\n"
        "\n"
        "    --disable-feedback   問題に関するレポートを Vexon インストーラが送信\n"
        "                         しないようにします。この選択は以降のすべての操作\n"
        "                         に適用されます。\n"
        "\n";
    // The two log options differ in what becomes of earlier output: --truncate-log empties the log
    // file at each start, while --separate-log begins a new file each time.
    messages["usage_logging"] =
        " ログ制御のオプション:\n"
        "\n"
        "    --notify-email <メールアドレス>\n"
        "                         Vexon インストーラの終了時に、指定したメール\n"
        "                         アドレスにログを送信します。\n"
        "\n"
        "    --truncate-log       Vexon インストーラの起動時に毎回ログファイルを\n"
        "                         クリアします。\n"
        "\n"
        "    --separate-log       Vexon インストーラの起動時に毎回新しいログファイル\n"
        "                         に書き込みます。\n"
        "\n"
        "    --debug              詳細なデバッグ情報をログに書き込みます。\n"
        "\n";
    // There are two help pages. --usage and --help lead to the command page stored as
    // usage_commands, and --help-options leads to the option page that contains this very block,
    // hence "this help page".
    messages["usage_help"] =
        " Vexon Installer に関する情報を取得するオプション:\n"
        "\n"
        "    --version            Vexon Installer のバージョンを表示します。\n"
        "\n"
        "    --usage, --help      コマンドベースのインターフェースのコマンドを表示\n"
        "                         します。\n"
        "\n"
        "    --help-options       このヘルプページを表示します。\n"
        "\n";
    // These options are still accepted but differ in effect: the first does nothing, while
    // --install-everything still installs all components and names its replacement. That is why
    // they are kept apart from the ignored options in the next block.
    messages["usage_obsolete"] =
        " 廃止されたオプション:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         互換性のために受け付けられますが、効果はありません。\n"
        "\n"
        "    --install-everything\n"
        "                         選択したリリースのすべてのコンポーネントをインス\n"
        "                         トールします。代わりに --installation-type を使用\n"
        "                         してください。\n"
        "\n";
    // Everything listed here is accepted and ignored, so old scripts that pass these options keep
    // running. The descriptions use the past tense for what an option used to do; in the present
    // tense they would promise an effect that no longer exists.
    messages["usage_deprecated"] =
        " 非推奨で無視されるオプション:\n"
        "\n"
        "    --source-type        インストールソースのタイプを設定していました。受け\n"
        "                         付けられますが無視されます。タイプは --source\n"
        "                         から決まります。\n"
        "\n"
        "    --no-space-check     ディスクの空き容量のチェックを省略していました。\n"
        "                         受け付けられますが無視されます。\n"
        "\n"
        "    --add-source         追加のパッケージソースを追加していました。受け\n"
        "                         付けられますが無視されます。\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         追加のパッケージソースのタイプを一覧表示して\n"
        "                         いました。受け付けられますが無視されます。\n"
        "\n"
        "    --show-additional-sources\n"
        "                         追加のパッケージソースを一覧表示していました。\n"
        "                         受け付けられますが無視されます。\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         カーネルパッケージのインストールを許可して\n"
        "                         いました。受け付けられますが無視されます。\n"
        "\n"
        "    --install-system-only\n"
        "                         OS のパッケージのみをインストールしていました。\n"
        "                         受け付けられますが無視されます。\n"
        "\n"
        "    --disable-major-updates\n"
        "                         新しいメジャーリリースへのアップグレードを防止\n"
        "                         していました。受け付けられますが無視されます。\n"
        "\n"
        "    --reinstall-patch    最新のパッチを再インストールしていました。受け\n"
        "                         付けられますが無視されます。\n"
        "\n"
        "    --repatch            最新のパッチを再インストールしていました。受け\n"
        "                         付けられますが無視されます。\n"
        "\n"
        "    --mirror-os          OS のリリースをミラーリングしていました。受け\n"
        "                         付けられますが無視されます。\n"
        "\n";
    // Closes the option page with a pointer to the command page, which in its turn points back
    // with --help-options. It ends after one line break, without the empty line that separates the
    // option blocks.
    messages["usage_end"] =
        "コマンドベースのインターフェースの詳細は 'installer help' を参照してください。\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "使用方法: installer COMMAND [OPTIONS]\n"
        "\n"
        "Vexon のインストール、アップデート、アップグレードを行います。\n"
        "コマンドを指定しない場合、Vexon インストーラは対話モードで起動します。\n"
        "\n"
        "コマンド:\n"
        "    list      利用可能な製品、リリース、コンポーネント、プリセットを表示\n"
        "    list-all  すべての製品とリリースを表示\n"
        "    install   製品をインストール\n"
        "    update    インストール済みの製品をアップデート\n"
        "    add       インストール済みの製品にコンポーネントを追加\n"
        "    remove    インストール済みの製品からコンポーネントを削除\n"
        "    upgrade   インストール済みの製品をアップグレード\n"
        "    stop      実行中の Vexon インストーラを停止\n"
        "    version   Vexon インストーラのバージョン情報を表示\n"
        "    help      指定したコマンドのヘルプ、またはすべてのコマンドの一覧を表示\n"
        "\n"
        "特定のコマンドの詳細については、'installer help COMMAND' を参照して\n"
        "ください。\n"
        "拡張されたオプションベースのインターフェースについては、\n"
        "'installer --help-options' を参照してください。\n";

    // Command help
    messages["usage_cmd_prefix"] = "使用方法: installer ";
    // The one-sentence command descriptions end without a line break, whereas the example texts
    // under the _tail keys bring their own. Code that prints a description must therefore end the
    // line itself.
    messages["usage_cmd_version"] = "Vexon インストーラのバージョン情報を表示します。";
    messages["usage_cmd_help"] =
        "指定したコマンドのヘルプ、またはすべてのコマンドの一覧を表示します。";
    messages["usage_cmd_list_all"] =
        "インストールソースから利用可能なすべての製品とリリースを一覧表示します。";
    // The literal is split inside a list only to keep the source line short. No break or space
    // appears at the join, so the output shows one continuous sentence.
    messages["usage_cmd_list"] =
        "現在インストールされている OS で利用可能なエンティティ（製品、リリース、コンポーネント、"
        "プリセット）を一覧表示します。";
    // %1% stands for a product ID, %2% for a version and %3% for a release ID. With "abc" and
    // "1.0" in the first two, the components example reads "list abc 1.0 --components". Numbered
    // slots are needed because the same value recurs on several lines.
    messages["usage_cmd_list_tail"] =
        "例:\n"
        "  利用可能な製品を一覧表示する:\n"
        "    list\n"
        "  デフォルトの階層で利用可能な Vexon の最新リリースを一覧表示する:\n"
        "    list %1%\n"
        "  利用可能なすべての Vexon リリースを一覧表示する:\n"
        "    list %1% all\n"
        "  利用可能な最新の Vexon プレビューリリース（'testing' 階層）を表示する:\n"
        "    list %1% testing\n"
        "  Vexon %2% のコンポーネントを一覧表示する（製品 ID とバージョンで選択）:\n"
        "    list %1% %2% --components\n"
        "  Vexon %2% のインストールプリセットを一覧表示する（リリース ID で選択）:\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] =
        "特定のコンポーネントセットを使用して製品をインストールします。";
    // The first slot to appear is %2%, ahead of %1%, which works only because the slots are
    // numbered. With plain %s the version would receive the product ID.
    messages["usage_cmd_install_tail"] =
        "例:\n"
        "  一般提供されている Vexon の最新リリースの推奨コンポーネントセットを\n"
        "  インストールする:\n"
        "    install\n"
        "  利用可能な最新の Vexon プレビューリリースをインストールする:\n"
        "    install testing\n"
        "  Vexon %2% をインストールする（バージョンで選択）:\n"
        "    install %1% %2%\n"
        "  Java サポートと Horde Web メールを除く Vexon のフルコンポーネントセット\n"
        "  をインストールする（リリースは ID で選択）:\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "インストール済みの製品をアップグレードします。";
    // The first two examples reach the same release in different ways, by product ID with version
    // and by release ID alone. 'stable' on the last command line is the tier word the program
    // reads; only the prose above it is translated.
    messages["usage_cmd_upgrade_tail"] =
        "例:\n"
        "  Vexon %2% にアップグレードする（製品 ID とバージョンで選択）:\n"
        "    upgrade %1% %2%\n"
        "  Vexon %2% にアップグレードする（リリース ID で選択）:\n"
        "    upgrade %3%\n"
        "  利用可能な最新の Vexon の「安定」リリースにアップグレードする:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "インストール済みの製品をアップデートします。";
    // Only %1% occurs here, while the list, install and upgrade examples use all three values. The
    // note on --panel-only also names %1%, since that option applies to this one product.
    messages["usage_cmd_update_tail"] =
        "例:\n"
        "  インストール済みのすべての製品に最新のアップデートをインストールする:\n"
        "    update\n"
        "  Vexon のインストールをアップデートする:\n"
        "    update %1%\n"
        "  Vexon のアップデートのみをインストールし、可能な場合は Vexon が管理する\n"
        "  他のサービスをアップデートしない（'%1%' 製品にのみ適用可能）:\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "インストール済みの製品にコンポーネントを追加します。";
    messages["usage_cmd_remove"] = "インストール済みの製品からコンポーネントを削除します。";
    // Shared by the add and remove commands, so it must not mention either action. PRODUCT can be
    // left out only when exactly one product is installed, as the target would otherwise be
    // ambiguous.
    messages["usage_cmd_add_remove_tail"] =
        "インストールされている製品が 1 つだけの場合を除き、PRODUCT を指定する\n"
        "必要があります。\n";
    messages["usage_cmd_stop"] = "実行中の Vexon インストーラを停止します。";
    // The examples line up at column 22 by display width. "リリースバージョン" is 9 characters but 18
    // columns, so 2 + 18 + 2 = 22, while "製品 ID" takes 7 columns and needs 13 spaces. Padding by
    // character count would break the column.
    messages["usage_selector"] =
        "SELECTOR には以下のいずれかを指定します:\n"
        "  製品 ID             例: '%1%'\n"
        "  リリース階層        例: 'stable'、階層で絞り込まない場合は 'all'\n"
        "  リリースバージョン  例: '%2%'\n"
        "  リリース ID         例: '%3%'\n"
        "\n"
        "有効なセレクタを確認するには、'list' コマンドを使用してください。\n";
    // The three forms mean the same: the option repeated, values separated by spaces, or values
    // separated by commas. The last two name two components after a single option.
    messages["usage_components"] =
        "COMPONENTS を受け付けるオプションには、複数の値を指定できます。\n"
        "以下はすべて有効な使用例です:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    messages["usage_product"] =
        "PRODUCT は製品 ID セレクタです（例: '%1%'）。\n"
        "有効な製品 ID を確認するには、'list' コマンドを使用してください。\n";
    // The space that ends the first literal is the only gap between the word before it and '-v' at
    // the start of the next one.
    messages["usage_verbose"] =
        "使用可能なオプションの完全な一覧を表示するには、コマンドラインに '--verbose' または "
        "'-v' を追加してください。";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "コマンドオプション";
    // The group titles carry neither colon nor line break; whatever prints them has to supply
    // both.
    messages["usage_hdr_general_opts"] = "一般オプション";
    messages["usage_hdr_download_opts"] = "ダウンロードオプション";
    messages["usage_hdr_proxy_opts"] = "プロキシオプション";
    messages["usage_hdr_skip_opts"] = "動作の一部を無効にするオプション";
    messages["usage_hdr_env_opts"] = "検出された OS 環境を上書きするオプション";
    // These option texts are single unwrapped sentences without final line breaks or indentation,
    // in contrast to the option page above, whose lines are broken by hand.
    messages["usage_opt_source"] =
        "インストールソース: ミラーの URL、または最上位の products.inf3 ファイルを含む"
        "ディレクトリの絶対パス";
    messages["usage_opt_target"] = "ダウンロードした一時ファイルを保存するディレクトリ";
    messages["usage_opt_tries"] = "ダウンロード操作の最大再試行回数";
    messages["usage_opt_ext"] = "Vexon 拡張機能カタログのエンドポイントの URL";
    messages["usage_opt_proxy_host"] = "HTTP(S) プロキシサーバのドメイン名または IP アドレス";
    messages["usage_opt_proxy_port"] = "プロキシサーバのポート番号";
    messages["usage_opt_proxy_user"] = "プロキシサーバのユーザ名";
    messages["usage_opt_proxy_pass"] = "プロキシサーバのユーザのパスワード";
    messages["usage_opt_skip_examine"] = "環境と製品の状態の検証スクリプトを実行しません";
    messages["usage_opt_skip_gpg"] = "パッケージの GPG 署名を検証しません";
    messages["usage_opt_skip_cleanup"] = "終了時にパッケージリポジトリをクリーンアップしません";
    messages["usage_opt_no_self_upgrade"] =
        "Vexon インストーラの自己アップグレードと自己ダウングレードを許可しません";
    messages["usage_opt_help"] = "このヘルプメッセージを表示します";
    // States the same rule as --enable-xml-output on the option page: the exit code is always zero
    // and errors appear inside the XML. The two texts have to change together.
    messages["usage_opt_xml"] =
        "出力を XML 形式にします。このモードでは終了コードは常にゼロで、すべてのエラーは XML "
        "の一部として報告されます";
    // The command interface calls the switch --xml, the option page calls it --enable-xml-output.
    // Without --no-daemon a change made with --xml goes on in the background after a document
    // reporting the start, so that document is no result; the caller has to ask for the status.
    messages["usage_opt_no_daemon"] =
        "--xml と共に指定すると、変更をフォアグラウンドで実行し、その結果を報告します。指定しない場合、--xml 付きの変更は開始を示すドキュメントの後にバックグラウンドで実行されます。'deckwright --query-status --xml' で経過を確認してください";
    messages["usage_opt_debug"] = "ログファイルの詳細レベルを最大にします";
    messages["usage_opt_truncate_log"] =
        "Vexon インストーラの起動時に毎回ログファイルをクリアします";
    messages["usage_opt_separate_log"] =
        "Vexon インストーラの起動時に毎回新しいログファイルを使用します";
    messages["usage_opt_email"] = "Vexon インストーラの終了後にレポートを送信するメールアドレス";
    messages["usage_opt_verbose"] = "ヘルプメッセージをより詳しくします";
    // The result is meant for programs, such as shell completion, and replaces the help text
    // instead of being added to it.
    messages["usage_opt_completion"] =
        "コマンドのヘルプメッセージの代わりに、機械可読なオプションの一覧を出力します";
    messages["usage_opt_override_os_name"] = "検出された OS 名を上書きします";
    messages["usage_opt_override_os_vendor"] = "検出された OS ベンダを上書きします";
    messages["usage_opt_override_os_version"] = "検出された OS バージョンを上書きします";
    messages["usage_opt_override_os_arch"] = "検出された OS アーキテクチャを上書きします";
    messages["usage_opt_override_env"] =
        "検出された環境を上書きします（使用可能な値: 'dedicated'、'vb'）";
    messages["usage_opt_list_presets"] = "利用可能なインストールプリセットの名前を表示します";
    messages["usage_opt_list_components"] =
        "利用可能なコンポーネントとそのインストールステータスを表示します";
    messages["usage_opt_list_options"] = "各コンポーネントの利用可能なインストール設定を表示します";
    // Here too the marks follow the order of the actions, install, update, remove, and "それぞれ" ties
    // the two lists together by position. Nothing is carried out in this mode.
    messages["usage_opt_dry_run"] =
        "実際には操作を実行しません。代わりに、インストール、アップデート、削除されるパッケージを、"
        "それぞれ [I]、[U]、[R] のマークを付けて表示します";
    // Presets are named elsewhere, so the text sends the reader to the list command. The pair
    // below modifies the chosen preset by adding components to it or leaving some out.
    messages["usage_opt_install_preset"] =
        "定義済みのコンポーネントセットをインストールします。利用可能なプリセットを確認するには、"
        "'list' コマンドを '--presets' オプション付きで使用します";
    messages["usage_opt_install_with"] = "選択したプリセットにコンポーネントを追加します";
    messages["usage_opt_install_without"] = "選択したプリセットからコンポーネントを除外します";
    messages["usage_opt_install_components"] = "指定したコンポーネントをインストールします";
    messages["usage_opt_install_options"] =
        "製品コンポーネントの設定を変更します。利用可能な設定を確認するには、'list' コマンドを "
        "'--options' オプション付きで使用します";
    messages["usage_opt_update_panel_only"] =
        "Vexon のパッケージのみをアップデートし、可能な場合はサードパーティのサービスをアップ"
        "デートしません";
    messages["usage_opt_addremove_components"] = "指定したコンポーネントを追加または削除します";
    // Keep the warning in brackets. An ordinary stop waits for the package step to finish, as
    // stop_held says, whereas this option ends the run even in the middle of changes and can leave
    // the system inconsistent.
    messages["usage_opt_stop_terminate"] =
        "インストール、アップデート、アップグレードが既に進行中であっても、実行中の Vexon "
        "インストーラをできるだけ早く終了します（警告: システムが不整合な状態になる可能性が"
        "あります）";

    // Downloads and progress
    messages["download_file"] = "ファイルをダウンロード中 ";
    // The brackets are full-width characters, so "（5 / 10）" takes 10 columns although it has only
    // 8 characters. This matters to code that pads or overwrites the progress line.
    messages["download_total_progress"] = "（%s / %s）";
    // The leading space separates this part from whatever was printed before it on the same line.
    messages["download_retry_progress"] = " （再試行 %s / %s）";
    // The first slot takes the failure text and the second the seconds to wait. The full stop
    // after the first slot is already here, so a failure text with its own would show two.
    messages["download_retry"] = "%s。%s 秒後に再試行します...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "コンポーネントと製品の検証で、重要な問題が少なくとも 1 つ検出されました：";
    messages["examine_post_results"] = "コンポーネントと製品のチェック結果：";
    // States the risk but asks nothing, so a yes/no question has to follow; the final line break
    // puts that question on its own line.
    messages["examine_skip_yesno"] =
        "見つかった問題を解決せずにインストールまたはアップグレードを続行すると、\n"
        "データが破損する可能性があります。\n";
    messages["check_system_packages"] = "インストール済みパッケージを確認しています... ";
    messages["read_system_packages"] = "インストール済みパッケージの情報を取得しています... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon インストーラは実行されていません。";
    messages["status_locked_by_another"] =
        "アップデート操作は別のアップデートプロセスによってロックされています。";
    messages["status_daemon_launched"] = "Vexon インストーラのデーモンが起動しました。";
    messages["status_busy"] = "別の Vexon インストーラのインスタンスが既に実行中です。";
    // Names a fixed command for finishing the work. The variant below takes the command as an
    // argument, for cases where another one is needed.
    messages["status_installation_cut"] =
        "前回のインストールは完了していません。完了するには 'deckwright update' を実行してください。";
    messages["status_installation_cut_by"] =
        "前回のインストールは完了していません。完了するには '%s' を実行してください。";
    // Tells the user that the current run also completes the interrupted one; the slot holds the
    // work that was cut off.
    messages["cut_job_finished_too"] =
        "以前の実行が完了前に中断されました ('%s'): この実行は自身の変更とあわせてその作業を完了します。";
    // Three slots in order: the unfinished work, what the source does not offer, and the command
    // that finishes as much as this source allows. The first and last are both quoted commands or
    // jobs, so swapping them would go unnoticed until somebody followed the advice.
    messages["cut_job_unfinishable"] =
        "前回のインストールは完了しておらず、その作業 ('%s') はこのソースからは完了できません。このソースは %s を提供していません。--source でそれを提供するソースを指定してください。このソースで可能な範囲で完了するには '%s' を実行してください。";
    // The same report without the closing advice, for when this source offers no partial way to
    // finish. It has two slots, so it cannot be exchanged for the text above without dropping an
    // argument.
    messages["cut_job_unfinishable_elsewhere"] =
        "前回のインストールは完了しておらず、その作業 ('%s') はこのソースからは完了できません。このソースは %s を提供していません。--source でそれを提供するソースを指定してください。";
    // The slots are the record, the reason it cannot be read, and a closing addition. The last
    // follows the full stop directly, so an addition must bring its own leading space, and an
    // empty one still leaves a complete sentence.
    messages["cut_record_unreadable"] =
        "前回のインストールは完了しておらず、その作業の記録 (%s) を読み取れません: %s。その作業を開始したコマンドで、リリースとコンポーネントを指定して完了してください (install, upgrade, add, remove)。それまでは、それらを指定しないコマンドは拒否されます。%s";
    // Reports what the package database shows in two lists, unfinished packages first and
    // installed releases second.
    messages["cut_record_found"] =
        "パッケージデータベースには未完了のパッケージ: %s、インストール済みリリース: %s が示されています。";
    // Deliberately conditional: the command is right only if the findings really were the
    // interrupted work, so the "if" must survive rewording.
    messages["cut_record_likely"] =
        "それが作業だった場合は、完了するには '%s' を実行してください。";
    // Three texts cover a stop request by its timing. This one announces, while the run goes on,
    // that the package step and the actions after installation finish first.
    messages["stop_held"] =
        "停止が要求されました: パッケージ ステップとインストール後のアクションが先に完了します";
    // The same event told afterwards: the request came during the package step and was held back
    // until the actions after installation had ended.
    messages["stop_was_held"] =
        "パッケージ ステップ中に停止が要求され、インストール後のアクションが完了するまで保留されました。";
    // Here the changes were already applied when the stop took effect, so the user must not take
    // the run for one that changed nothing.
    messages["stop_after_changes"] =
        "変更は適用されました。停止は変更の適用後に有効になりました。";
    // The error_sys texts grade the state the system is left in: some packages missing, services
    // to be checked, software possibly not working, or nothing changed. The choice among them is
    // what tells the user how urgent the failure is.
    messages["error_sys_stable"] = "一部のパッケージがインストールされませんでした。";
    messages["error_sys_unsure"] =
        "警告！一部のパッケージがインストールされませんでした。\n"
        "システムのサービスが動作しているかどうかを確認してください。";
    messages["error_sys_broken"] = "注意！ソフトウェアが動作しない可能性があります。";
    messages["error_sys_unchanged"] = "パッケージは変更されていません。";
    // An exception to "nothing changed": only the bootstrapper was installed, named in the slot,
    // and all other packages are as before.
    messages["error_sys_only_bootstrapper"] =
        "ブートストラッパーのみがインストールされました (%s)。その他のパッケージは変更されていません。";
    messages["error_rep_none"] = "";
    // Suggests simply trying again later, while the error_supp texts ask for the cause to be
    // removed first or looked up.
    messages["error_rep_again"] = "後でもう一度パッケージのインストールを試してください。";
    messages["error_supp_none"] =
        "この問題を解決してから、もう一度パッケージのインストールを試してください。";
    // Consists of the sentence of error_supp_none, a line break and the sentence of
    // error_supp_need. An edit to either of those, the support address included, has to be
    // repeated here.
    messages["error_supp_maybe"] =
        "この問題を解決してから、もう一度パッケージのインストールを試してください。\n"
        "解決方法は https://support.example.com/vexon/ で検索してください。";
    messages["error_supp_need"] =
        "解決方法は https://support.example.com/vexon/ で検索してください。";

    // Console wizard
    messages["wizard_current_settings"] = "現在の設定：";
    // Shown after an answer that was not understood. The Japanese words explain the letters, but
    // only Y and N are to be typed.
    messages["yesno_retry"] = "「はい」の場合は Y、「いいえ」の場合は N を入力してください。";
    messages["message_press_enter"] = "（ENTER キーを押して続行）";
    messages["components_allready_installed"] =
        "製品の最新バージョンと選択したすべてのコンポーネントが既にインストールされています。"
        "インストールは続行されません。";
    // Four slots in order: the product, the new release, and then the two arguments of the upgrade
    // command to be typed. 'update' stays within the installed release, which is why the text
    // refers to another command.
    messages["update_newer_release_offered"] =
        "製品 '%s' の新しいリリースが提供されています：%s。'update' コマンドはインストール済みのリリースの範囲内で動作します。アップグレードするには "
        "'upgrade' コマンドを実行してください：upgrade %s %s";
    // Letters in the legend belong to actions per page and are not unique overall: F, S and R each
    // start more than one entry. Two entries with the same letter in one legend would leave the
    // answer ambiguous.
    messages["wizard_legend_header"] = "使用可能な操作：";
    messages["wizard_legend_f_forward"] = "(F) 続行";
    messages["wizard_legend_b_back"] = "(B) 戻る";
    messages["wizard_legend_q_quit"] = "(Q) インストールのキャンセル";
    messages["wizard_legend_s_advanced_settings"] = "(S) 詳細設定の表示";
    messages["wizard_legend_a_select_all"] = "(A) すべて選択";
    messages["wizard_legend_d_deselect_all"] = "(D) すべて選択解除";
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) 続行して、すべてのコンポーネントのパラメータを指定";
    // The three ways past the parameter page differ in scope: F above goes through all components,
    // this F skips the parameters, and U asks only for those still undefined.
    messages["wizard_legend_f_forward_skip_params"] = "(F) パラメータの指定をスキップして続行";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) 続行して、未定義のパラメータのみを指定";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) すべてのコンポーネントのパラメータを再定義";
    messages["wizard_legend_r_redefine_params_one"] = "(R) 入力した値を再定義";
    messages["wizard_legend_s_show_packages"] = "(S) パッケージの一覧を表示";
    messages["wizard_legend_v_view_page"] = "(V) ページ全体を表示";
    // The _retry prompts spell out what is accepted, a letter, a number or either. The shorter
    // prompts without that suffix appear further down and only ask for a choice.
    messages["wizard_prompt_action_retry"] = "上の凡例にある文字のいずれかを入力してください";
    messages["wizard_prompt_action_or_number_retry"] =
        "番号、または上の凡例にある操作の文字を入力してください";
    messages["wizard_prompt_number_retry"] =
        "項目を選択するには、上の一覧にある番号を入力してください";
    messages["hello_page_hdr"] =
        "Vexon インストール・アップグレードウィザードが、インストールまたは\n"
        "アップグレードの手順をご案内します。";
    // Wrapped lines of the last bullet are indented by two columns to align with its text after "*
    // ". Using the wizard counts as accepting the terms, so both documents have to remain named.
    messages["hello_page_body"] =
        "------ 重要 ------\n"
        "\n"
        "* 製品の新規インストールは、クリーンなサーバでのみ実行してください。\n"
        "\n"
        "* Vexon をアップグレードする前に、必ずデータをバックアップしてください。\n"
        "\n"
        "* このウィザードを使用することにより、お客様は\n"
        "  https://www.example.com/vexon/terms/ に記載されている利用条件、および\n"
        "  Trelmax エンドユーザライセンス契約の条件に同意したものとみなされます。\n";
    // The settings lines begin with one space, which indents them under the heading, and a value
    // is expected to follow most of them. The lines saying that no proxy or no authentication is
    // used are complete as they stand.
    messages["source_product_source"] = " 製品のインストール元：";
    messages["source_target_dir"] = " ダウンロードしたファイルの保存先: ";
    messages["proxy_no_proxy"] = " プロキシを使用しない。";
    messages["proxy_proxy_host"] = " 使用するプロキシ（ホスト:ポート） ";
    messages["proxy_no_auth"] = " プロキシ認証を使用しない";
    messages["proxy_auth"] = " プロキシ認証に使用するユーザ: ";
    messages["settings_download_retries"] = " ダウンロード時の最大再試行回数: ";
    // Each of the first two columns is 28 wide on screen. " --source <URL またはパス>  " counts 1 + 8 +
    // 1 + 16 + 2 = 28, although it has only 23 characters. The separator matches with 1 space and
    // 27 dashes, so a longer label needs fewer blanks or a wider table.
    messages["settings_page_body"] =
        "これらの設定（製品配布パッケージの場所、ダウンロードしたファイルの保存先、\n"
        "プロキシ設定、ダウンロード設定）は、コマンドライン引数または構成ファイルで\n"
        "指定できます。\n"
        "\n"
        " コマンドライン             | 構成ファイル               | 概要\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL またはパス>  | SOURCE = <URL またはパス>  | インストールソース\n"
        " --target <dir>             | TARGET = <dir>             | ダウンロード先\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | プロキシのホスト\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | プロキシのポート\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | プロキシのユーザ\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | プロキシのパスワード\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | 最大再試行回数\n"
        "\n"
        "これらの設定を変更するには、インストーラを終了し、新しい設定で起動し直す\n"
        "必要があります。コマンドラインオプションの詳細については、\n"
        "'--help-options' オプションを指定してインストーラを実行してください。\n";
    messages["settings_page_cfg"] = "インストーラの構成ファイルの場所：";
    // The question comes after an error that cannot be recovered from: the installer ends whatever
    // the answer is, and yes only shows the settings first.
    messages["question_show_settings"] =
        "インストールソース、接続、またはインストーラの設定に問題がある可能性があります。\n"
        "回復不能なエラーのため、インストーラを終了します。\n"
        "現在のインストーラの設定とその変更方法を表示しますか？";
    messages["releases_page_body"] = "以下の製品バージョンが利用可能です：";
    // The system name sits in quotes near the start of its own line, so that a long name does not
    // spoil the breaks of the sentences before it.
    messages["releases_no_avail"] =
        "ご使用の OS\n"
        "\"%s\" はサポートされていないため、インストールを続行できません。\n"
        "\n"
        "サポートされている OS の完全な一覧については、\n"
        "Vexon のリリースノートを参照してください。\n";
    messages["releases_no_selected"] = "製品バージョンが選択されていません。";
    // The first half of a sentence. The version goes directly after it and
    // releases_upgrade_request2 completes it, so "1.0" gives "ご使用の製品バージョンは 1.0 です。" followed by
    // the question on a new line. Both halves already hold the spaces around the version.
    messages["releases_upgrade_request1"] = "ご使用の製品バージョンは ";
    messages["releases_upgrade_request2"] =
        " です。\n"
        "アップグレードしますか？";
    messages["insttypes_page_hdr1"] = "%s のインストールタイプの選択";
    messages["insttypes_page_body"] = "製品のインストールタイプ：";
    messages["components_page_hdr1"] = "メインコンポーネントの一覧: ";
    messages["components_page_body1"] = "コンポーネントを表示する製品：";
    messages["components_page_body2"] = "インストールする %s のコンポーネントを選択してください：";
    messages["components_page_body3"] = "インストールするコンポーネントを選択してください：";
    // The first slot is the number selected, the second the total, so 3 of 12 reads "3 件（12 件中）".
    // Japanese has no plural ending here, and one text serves every number.
    messages["components_page_num_selected"] = "%s 件（%s 件中）のコンポーネントが選択されています";
    messages["components_page_bottom_toggle_components"] =
        "対応するコンポーネントの選択を切り替えるには、番号を入力してください。";
    // <+> is the mark that distinguishes a group from a single component in the list, so it must
    // match what the list draws. For a group the number opens it instead of switching a selection.
    messages["components_page_bottom_toggle_groups"] =
        "対応するコンポーネントの選択を切り替える、またはグループ（<+> のマーク付き）を表示する"
        "には、番号を入力してください。";
    messages["components_install_also"] =
        "以下のコンポーネントをインストールまたはアップグレードします。";
    messages["components_remove_also"] = "以下のコンポーネントを削除します。";
    messages["components_unmark_also"] = "以下のコンポーネントの選択を解除します。";
    messages["components_atleast_one"] =
        "続行するには、少なくとも 1 つのコンポーネントを選択する必要があります。";
    // Ends in a colon and a space, so the names of the blocking components follow on the same
    // line.
    messages["components_deny_implicit_remove"] =
        "このコンポーネントまたはコンポーネントグループを削除するには、まず暗黙的に削除できない"
        "以下のコンポーネントを削除する必要があります: ";
    // Refuses the change for the whole group because other components would lose what they depend
    // on. components_group_deny_conflict_suggestion further down offers the way out: switching
    // components one at a time.
    messages["components_group_deny_conflict"] =
        "以下のコンポーネントの依存関係が壊れるため、これらのコンポーネントの状態を切り替える"
        "ことはできません: ";
    // Here a line break follows the colon, so the list of components starts on the next line, in
    // contrast to the refusals above.
    messages["need_also_message"] =
        "選択したコンポーネントには、以下のコンポーネントのパッケージのインストールが必要です: \n";
    messages["need_also_remove_message"] =
        "選択したコンポーネントには、以下のコンポーネントのパッケージの削除が必要です: \n";
    // Starts with a space and a counter word because the number is printed before it, giving "3
    // 件の...". The next text has a slot for its number instead, so the two are filled in different
    // ways.
    messages["options_page_body1"] =
        " 件の選択されたコンポーネントでは、インストールのために特定の設定を指定する必要が"
        "あります。\n";
    messages["options_page_body2"] =
        "%s 件のコンポーネントのパラメータを指定する必要があります。\n";
    messages["options_page_body3"] = "これから、求められる各パラメータを定義してください。\n";
    messages["options_page_body4"] = "すべてのコンポーネントのパラメータは既に定義されています。\n";
    // The empty first line separates the confirmation from the values typed in before it.
    messages["options_page_body5"] =
        "\n"
        "コンポーネント '%s': 必要なパラメータがすべて定義されました。\n";
    messages["options_component_heading"] = "%s) コンポーネント: %s";
    // This 'q' is a key of the pager and only returns to the installer. The legend's (Q) cancels
    // the installation, so the two must not be worded alike.
    messages["pager_prompt"] =
        "矢印キーで移動し、'q' でインストーラに戻ります";
    messages["options_select_all_IPs"] = "すべての IP アドレスを使用";
    // The three package counts appear in separate texts for install, upgrade and remove, each
    // ending in a line break, so that any combination can be printed one after another.
    messages["packages_page_body_install"] =
        "製品が正しく機能するために必要な %s 個のパッケージが、\n"
        "システムに見つかりませんでした。\n";
    messages["packages_page_body_upgrade"] =
        "製品をインストールするには、%s 個のパッケージを\n"
        "アップグレードする必要があります。\n";
    messages["packages_page_body_remove"] =
        "インストールされている %s 個のパッケージが削除されます。\n";
    // Ends in a space because the package name is printed after it; the same holds for the install
    // text below.
    messages["install_remove"] = "パッケージを削除中 ";
    messages["install_install_package"] = "パッケージをインストール中 ";
    messages["install_ok"] = "変更が正常に適用されました。";
    // Covers a build published while the current run was installing, and therefore asks about
    // installing once more, after the work just done.
    messages["install_again"] =
        "通知：Vexon インストーラがパッケージをインストールしている間に、新しい製品ビルドが"
        "リリースされました。\n"
        "インストールしますか？";

    // Messages of a run
    messages["err_send_mail"] = "警告：インストールレポートをメールで送信できませんでした。";
    messages["err_read_prodsinfo"] = "製品情報をファイルから読み取れませんでした ";
    messages["err_set_proxyvar"] = "警告：環境変数 http_proxy を設定できませんでした。";
    messages["installing_pkglist"] = "以下のパッケージをインストールしています：";
    messages["err_no_librpm"] =
        "エラー：librpm がないため、RPM パッケージをインストールできません。";
    // Matches the promise of the option page that such options are accepted and ignored: the run
    // continues, and this line only reports it.
    messages["warn_deprecated_option"] =
        "警告：コマンドラインオプション '%s' は非推奨のため、無視されます。";
    messages["err_chk_md5"] = "次のファイルのチェックサムを計算できませんでした\u3000";
    messages["new_build_avail"] = "警告：サーバで新しい製品ビルドが利用可能です。";
    messages["err_no_pagers"] = "警告：'less' と 'more' のどちらのユーティリティも見つかりません。";
    messages["added_comps_by_deps"] =
        "選択したコンポーネントで必要なため、以下のコンポーネントがインストールされます：";
    // Gives two causes in one sentence, conflict with something being installed or need of
    // something being removed, because the list that follows can mix both kinds.
    messages["removed_comps_by_deps"] =
        "インストール対象として選択したコンポーネントと競合するため、または削除対象として選択した"
        "コンポーネントを必要とするため、以下のコンポーネントが削除されます：";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: 依存関係 \"%s\" に対する\n"
        "適切な解決策が見つかりませんでした。\n";
    // Slots in order: the package, the version wanted and the version installed. With 2.0
    // installed and 1.0 wanted, the second slot is 1.0 and the third 2.0.
    messages["err_pkg_downgrade"] =
        "'%s' パッケージをバージョン %s にダウングレードできません:\n"
        "  現在バージョン %s がインストールされています。";
    messages["err_pkg_clash"] = "パッケージ \"%s\" と \"%s\" は同時にインストールできません";
    // This text and the next give only the reason part of a sentence, ending in "ため" for
    // "because". They make sense only beside a statement such as the package clash above.
    messages["err_pkg_fileconfl"] = "ファイル \"%s\" との競合のため";
    messages["err_pkg_depconfl"] = "\"%s\" が \"%s\" と競合するため。";
    messages["pkg_select_reason"] = "パッケージ \"%s\" は以下の依存関係のために選択されました：";
    // Indented by four spaces to form a list under pkg_select_reason. The first slot is the
    // dependency, the second what asked for it.
    messages["pkg_select_depend"] = "    \"%s\"（要求元: \"%s\"）";
    messages["deps_report_head"] = "インストールの失敗は、以下が原因である可能性があります：";
    messages["deps_long_report"] =
        "その他の問題も発生しました。詳しくは、\n"
        "ログファイル %s を参照してください。\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "警告：APT のソースリストに CD/DVD ソースが検出されました。\n"
        "APT が CD/DVD から何かをインストールしようとすると、Vexon インストーラがハングする"
        "可能性があります。";
    // Ends in a space and no line break, so the cursor waits on the same line for the password.
    messages["retype_password"] = "パスワードを再入力してください: ";
    messages["user_canceled"] = "ユーザによって中断されました";
    // Empty lines before and after set the address apart from other output. The spaces around the
    // slot keep Japanese characters from sticking to the address when it is copied.
    messages["goto_webinterface_url"] =
        "\n"
        "Web インターフェースが起動しました。\n"
        "  ブラウザで %s にアクセスしてください。\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " 長時間操作がなかったため、Vexon インストーラを終了しました。";
    messages["ask_customer_feedback"] =
        "インストールやアップグレードの問題を含め、発生した問題に関する情報を送信して、\n"
        "Vexon の製品改善にご協力いただけますか？";
    messages["press_enter_to_exit"] = "ENTER キーを押すと終了します...";
    messages["confirm_uninstallation"] = "%s を削除してもよろしいですか？";
    messages["confirm_uninstallation_title"] = "%s の削除";
    // Slots in order: the installed product, the highest release it can go to directly, and the
    // article about reaching the latest one.
    messages["upgrade_from_not_supported_versions"] =
        "%s は %s 以前にのみアップグレードできます。最新バージョンにアップグレードする場合は、"
        "次の記事を参照してください: %s";
    // This system has a single text, without the installed and not installed variants that the
    // later Windows Server versions have.
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 は Vexon でサポートされなくなりました。弊社のライフサイクルポリシー"
        "（https://www.example.com/vexon/lifecycle-policy/）に従って、より新しいバージョンの OS "
        "を使用することをお勧めします。";
    // The pairs differ in one sentence: with a product installed the text adds the migration
    // guide, because there is something to move to the newer system. The advice and the policy
    // address are otherwise the same in both.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 は Vexon でサポートされなくなりました。弊社のライフサイクルポリシー"
        "（https://www.example.com/vexon/lifecycle-policy/）に従って、より新しいバージョンの OS "
        "を使用することをお勧めします。移行ガイド"
        "（https://support.example.com/vexon/articles/migration/）を参照してください。";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 は Vexon でサポートされなくなりました。弊社のライフサイクルポリシー"
        "（https://www.example.com/vexon/lifecycle-policy/）に従って、より新しいバージョンの OS "
        "を使用することをお勧めします。";
    // R2 is a system of its own and has its own pair. A lookup that took it for plain 2008 would
    // show the user the wrong system name.
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 は Vexon でサポートされなくなりました。弊社のライフサイクル"
        "ポリシー（https://www.example.com/vexon/lifecycle-policy/）に従って、より新しい"
        "バージョンの OS を使用することをお勧めします。移行ガイド"
        "（https://support.example.com/vexon/articles/migration/）を参照してください。";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 は Vexon でサポートされなくなりました。弊社のライフサイクル"
        "ポリシー（https://www.example.com/vexon/lifecycle-policy/）に従って、より新しい"
        "バージョンの OS を使用することをお勧めします。";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 は Vexon でサポートされなくなりました。弊社のライフサイクル"
        "ポリシー（https://www.example.com/vexon/lifecycle-policy/）に従って、より新しい"
        "バージョンの OS を使用することをお勧めします。移行ガイド"
        "（https://support.example.com/vexon/articles/migration/）を参照してください。";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 は Vexon でサポートされなくなりました。弊社のライフサイクル"
        "ポリシー（https://www.example.com/vexon/lifecycle-policy/）に従って、より新しい"
        "バージョンの OS を使用することをお勧めします。";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 は Vexon でサポートされなくなりました。弊社のライフサイクル"
        "ポリシー（https://www.example.com/vexon/lifecycle-policy/）に従って、より新しい"
        "バージョンの OS を使用することをお勧めします。移行ガイド"
        "（https://support.example.com/vexon/articles/migration/）を参照してください。";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 は Vexon でサポートされなくなりました。弊社のライフサイクル"
        "ポリシー（https://www.example.com/vexon/lifecycle-policy/）に従って、より新しい"
        "バージョンの OS を使用することをお勧めします。";
    messages["stop_already_stopped"] = "Vexon インストーラは実行されていません。";
    messages["stop_sent"] = "Vexon インストーラのシャットダウンを要求しました。";

    // Further texts
    messages["download_completed"] = "完了しました。";
    messages["download_done"] = "終了しました。";
    messages["download_all_done"] = "すべてのファイルがダウンロードされました。";
    // The stage names carry no closing full stop, unlike the sentences about checking further
    // down, so they can stand as labels.
    messages["progress_stage_init"] = "Vexon インストーラが起動しました";
    messages["progress_stage_prep"] = "システムを準備しています";
    messages["progress_stage_resolv"] = "パッケージを解決しています";
    messages["progress_stage_download"] = "パッケージをダウンロードしています";
    messages["process_apt_get_update"] =
        "Debian APT パッケージインデックスファイルを同期しています...";
    messages["question_continue"] = "続行しますか?";
    messages["examine_presetup"] = "インストール前のシステムチェック";
    messages["examine_postsetup"] = "インストール後のシステムチェック";
    messages["examine_perform"] = "コンポーネントと製品のチェッカを起動しています...";
    messages["releases_reporter_no_updates"] =
        "アップデートはありません。インストール済みのコンポーネントは最新バージョンです。";
    messages["releases_reporter_list_empty"] = "適切な製品バージョンがありません。";
    messages["wizard_prompt_action"] = "操作を選択してください";
    messages["wizard_prompt_action_or_number"] = "操作または番号を選択してください";
    messages["wizard_prompt_number"] = "番号を選択してください";
    messages["source_from_vexon"] = "Vexon 公式アップデートサーバ";
    messages["source_from_network"] = "その他のネットワークサイト";
    messages["source_from_local"] = "ローカルメディア";
    messages["settings_page_hdr"] = "詳細設定";
    messages["releases_page_hdr"] = "インストールする製品とそのバージョンの選択";
    messages["insttypes_page_hdr"] = "インストールタイプの選択";
    messages["components_page_hdr"] = "プライマリコンポーネントの一覧";
    // Prepares a question in three parts: this line, the affected components under their own
    // headings, and components_install_remove_them to ask for consent. The next text is the same
    // opening for a group.
    messages["components_toggle_also"] =
        "このコンポーネントの状態を切り替えるには、以下の操作も必要です：";
    messages["components_group_toggle_also"] =
        "これらのコンポーネントの状態を切り替えるには、以下の操作も必要です：";
    messages["components_install_remove_them"] = "実行しますか？";
    messages["components_group_deny_conflict_suggestion"] =
        "代わりに、コンポーネントを 1 つずつ切り替えてみてください。";
    messages["options_page_hdr"] = "コンポーネントパラメータの指定";
    messages["packages_page_hdr"] = "製品インストールのためのシステムの準備";
    messages["packages_no_reqpackages"] = "インストールする必要があるパッケージはありません。";
    messages["install_start"] = "システムに変更を適用しています";
    messages["checking_comps_status"] = "インストール済みの製品コンポーネントを検出しています。";
    messages["checking_deps"] = "パッケージの依存関係が解決されているかどうかを確認しています。";
    messages["installling_pkgs"] = "パッケージをインストールしています";
    messages["searching_need_pkgs"] = "必要なパッケージを検索しています。";
    messages["cancel_uninstallation"] = "削除のキャンセル";
    messages["download_ext_catalog_feed"] = "拡張機能カタログのフィードをダウンロードしています...";
    messages["comps_no_options"] = "インストール設定を持つコンポーネントはありません。";
    // The slot takes the number of the process holding the lock. The text offers two ways on,
    // waiting while watching the status or stopping the holder, and both commands are to be typed
    // exactly as shown.
    messages["status_locked_holder"] =
        "ロックはプロセス %s が保持しています。終了するまで待つ ('deckwright --query-status' で処理内容を確認できます) か、'deckwright stop' を実行して停止してください。";
    // For a wizard that holds the lock without installing anything. Waiting would not help, since
    // the lock is freed only when someone finishes or closes the wizard, so this text does not
    // suggest it.
    messages["status_locked_holder_web"] =
        "ロックは Web ウィザード (プロセス %s) が保持していますが、現在は何もインストールしていません。ブラウザでウィザードを完了するか終了するか、'deckwright stop' を実行して終了してください。";
    // Indented by two spaces like the address line in goto_webinterface_url. With the fingerprint
    // the user can compare the certificate shown by the browser with the one the installer uses.
    messages["webinterface_certificate_fingerprint"] =
        "  Web インターフェイスの証明書の SHA-256 フィンガープリント: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "個人向けコンピュータ用の Windows には Vexon をインストールできません。サポートされている "
        "Windows Server オペレーティングシステムを実行する物理サーバまたは仮想サーバで Vexon "
        "インストーラをダウンロードして実行してください。サポートされている Windows Server "
        "オペレーティングシステムの一覧は、Vexon "
        "のライフサイクルポリシー（https://www.example.com/vexon/lifecycle-policy/"
        "）に記載されています。";
    messages["releases_add_remove_components"] = "コンポーネントの追加/削除";
    messages["releases_install_latest_update"] = "利用可能な最新の更新をインストール";
    messages["usage_opt_list_sources"] = "システムのパッケージマネージャの設定を表示します";
    // The old feed comes first and the one used instead second; swapped, the message would tell
    // the user the opposite.
    messages["old_format_api_ext_catalog_feed"] =
        "拡張機能カタログのフィード %s は古い形式です。代わりに新しい形式 %s を使用します";
    // The slot begins the sentence and names whose panel was updated. Subjects have neither final
    // full stop nor line break, as they go into a single mail header line.
    messages["email_notification_subject_ok"] = "%s のパネルは正常に更新されました";
    messages["email_notification_subject_err"] = "%s のパネルの更新中にエラーが発生しました";
    // Promises the log as an attachment, as does the error text below, so a mail sent with either
    // must carry the log file.
    messages["email_notification_body_ok"] =
        "%s のパネルは正常に更新されました。ログファイルは添付ファイルをご覧ください。";
    messages["email_notification_body_err"] =
        "%s のパネルの更新中にエラーが発生しました。ログファイルは添付ファイルをご覧ください。";
    messages["downloading_pkgs"] = "パッケージファイルをダウンロードしています";
    // The labels end in a space because a value follows on the same line. The one for a finished
    // run is a full sentence and keeps that space after its full stop, so a result can follow it
    // as well.
    messages["status_label_failed"] = "Deckwright が失敗しました: ";
    messages["status_label_finished"] = "Deckwright が終了しました。 ";
    messages["status_label_overall"] = "全体の進行状況: ";
    messages["status_label_step"] = "現在のステップ: ";
}
