/*
 * Fills the map it is given with Japanese texts, each stored under a fixed key, and returns
 * nothing. The assignments neither read the map nor depend on one another, so their order matters
 * only if a key is ever assigned twice. Many texts are templates: a %s marks where a value
 * belongs, and since the marks carry no position numbers, a translation has to keep the values in
 * the order in which they are supplied. Rewording a sentence is therefore harmless only while the
 * number, order and meaning of its %s marks stay the same. Option, command and attribute names
 * inside the texts are plain characters, so renaming one elsewhere does not change it here.
 */
#include "messages/MessageSets.h"

// Japanese error messages: the texts of failures and of rejected setting
// values, in the polite style. Latin words, numbers and values stand one
// blank apart from the Japanese text; option names, command words, utility,
// source file and attribute names stay as in English. A text that its caller
// completes with a value ends with a full-width mark and takes no blank.
void fill_error_messages_ja_JP(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "コンポーネントの説明にコンポーネント名が指定されていません。";
    messages["err_no_debpartver"] = "DebVersion、<line number> 行で内部エラーが発生しました";

    // External commands
    messages["err_exec_cmd"] = " 実行したコマンド全体: %s";
    messages["err_exec_pipefail"] = "プロセス間の内部通信用のパイプを作成できませんでした。";
    messages["err_exec_forkfail"] =
        "外部コマンドを実行できませんでした: fork() 操作に失敗しました。";
    messages["err_exec_execfail"] =
        "外部コマンドを実行できませんでした: exec() 操作に失敗しました。";
    messages["err_exec_signal"] =
        "システムから未処理のシグナルを受信したため、実行中のプロセスが終了しました。";
    // Differs from the two "could not run" texts above, which blame fork() and exec(): here the
    // command itself was not found, and its name fills the single %s.
    messages["err_exec_cmd_not_found"] =
        "外部コマンド '%s' を実行できませんでした: コマンドが見つかりません";
    // Takes the command first and the exit status second. The status is also a %s, so it is
    // inserted as text: "rpm" and "1" give 外部コマンド 'rpm' が 0 以外のステータス 1 で終了しました。
    messages["err_exec_non_zero"] = "外部コマンド '%s' が 0 以外のステータス %s で終了しました。";
    messages["err_empty_output"] = "%s ユーティリティからデータを受信しませんでした";

    // Single-instance lock
    messages["err_lock_get"] =
        "システムエラーのため、ファイル <file name> をロックできませんでした。";
    messages["err_lock_locked"] = "Vexon インストーラは既に実行中です。";
    // The file comes first and the cause second. This text attributes the failure to a system
    // error, while err_lock_failed below takes the same two values and makes no such statement.
    messages["err_lock_file"] = "システムエラーのため、ファイル %s をロックできませんでした: %s";
    // Has room for the file only. When a cause is to be reported too, err_unlock_failed is the
    // text with a second %s for it.
    messages["err_lock_shutdown"] = "ファイル %s のロックを解除できません";
    messages["err_bad_semnum"] =
        "ファイルをロックしようとしたときにエラーが発生しました。Lock、.. 行のエラーです";
    messages["err_lock_failed"] = "ファイル %s をロックできませんでした: %s";
    messages["err_unlock_failed"] = "ファイル %s のロックを解除できませんでした: %s";
    messages["err_lock_test"] = "ファイル %s がロックされているかどうかを確認できません: %s";

    // Numbers
    messages["err_non_digit"] = "数値の形式が正しくありません。";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Vexon インストーラの構成ファイルにエラーがあります。";
    messages["err_basepkg_noread"] =
        "内部エラー: readInfo() メソッドは Package クラスでサポートされていません";
    messages["err_cache_pkgvers"] = "パッケージの説明にバージョン番号がありません";
    // Names the exact rule that was broken: the second character of an entry has to be a colon, so
    // an entry is one character, a colon and then its content. The neighbouring texts cover a line
    // that is too short and an entry that occurs twice.
    messages["err_cache_semicolon"] =
        "パッケージの説明のエントリが不正です: 2 番目の文字がコロンではありません。";
    messages["err_cache_shortline"] =
        "パッケージの説明が不正です:\n"
        "説明としては短すぎる行があります。";
    messages["err_cache_multitag"] = "パッケージの説明でエントリが重複しています";
    messages["err_cache_descend"] = "パッケージの説明が不正です";
    messages["err_cache_unexpend"] = "ファイルが不完全です";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "新しい Vexon インストーラのバイナリの MD5 sum をダウンロードできません。";
    // The single %s is the version that was downloaded, not the one that is needed;
    // err_unable_to_satisfy_version below is the text that quotes the required version.
    messages["err_selfupg_avail_ver_too_low"] =
        "ダウンロードしたバージョン %s は、選択した製品のインストールには使用できません。";
    messages["err_unable_to_satisfy_version"] =
        "必要なバージョン '%s' がサーバに見つかりませんでした。\n"
        "インストールソースの構成エラーが原因である可能性があります。";
    messages["err_self_upgrade_failed"] = "必要なバージョンの Vexon インストーラを取得できません。";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "パッケージの依存関係の問題により、選択したコンポーネントをインストールできません。";
    messages["err_bad_deps"] =
        "パッケージの依存関係に問題があるため、選択したコンポーネントをインストールできません";
    messages["err_deps_badpkg"] =
        "パッケージ %s をシステムから削除するまで、インストールを続行できません。";
    messages["err_deps_resolve_build"] = "\"%s\" パッケージをインストールできません。";
    // The order is the unresolved dependency first, then the package that needs it. With "libfoo"
    // and "bar" the text says that libfoo could not be resolved and that bar requires it; swapped
    // values would still read well but state the reverse.
    messages["err_deps_install_build"] =
        "\"%s\" に対する依存関係を解決できませんでした。\n"
        "この依存関係は \"%s\" パッケージで必要です。";
    messages["err_deps_conflict"] =
        "以下のコンポーネントに対するインストールリクエストまたは削除リクエストが競合しています。";
    // Adjacent literals are joined with nothing between them, so a word may be split across two
    // pieces: 必要が and あります become 必要があります. A blank added at such a seam would show up in the
    // middle of the sentence.
    messages["err_deps_deny_implicit_remove"] =
        "要求されたコンポーネントの一部を削除するには、以下のコンポーネントも明示的に削除する必要が"
        "あります： ";

    // Regular expressions
    messages["err_bad_regexp"] = "正規表現 '%s' をコンパイルできません: %s";
    // The blank that ends the first piece is the one that separates the sentence from the opening
    // parenthesis, because joining literals adds none.
    messages["err_bad_match_arg"] =
        "インストーラの内部エラー: テキスト文字列の代わりに NULL 引数が指定されました "
        "(Regexp:match()、31 行)。";
    messages["err_regexp_nomem"] = "正規表現を使用した検索中にシステムのメモリが不足しました。";
    messages["err_bad_subexpr"] =
        "getNumSubexpr 関数の呼び出しに失敗しました。 この関数は副次式を含む正規表現のみを受け付け"
        "ます。";
    messages["err_bad_subexpr2"] =
        "matchSub 関数の呼び出しに失敗しました。 "
        "この関数は副次式を含む正規表現のみを受け付けます。";
    messages["err_regexp_nomem2"] =
        "正規表現を使用した検索の実行中に、システムのメモリが不足しました。";
    messages["err_bad_submatch"] =
        "getMatch 関数の呼び出しに失敗しました。 この関数は submatch に対応する正規表現のみを受け"
        "付けます。";
    // The counterpart of err_bad_subexpr2: getMatch does not handle subexpressions and this text
    // sends the caller to matchSub, while the other text says that matchSub accepts only patterns
    // that contain subexpressions.
    messages["err_badmatch"] =
        "getMatch 関数の呼び出しに失敗しました。 この関数は副次式に対応していません。 副次式は "
        "matchSub 関数を使用する必要があります。";

    // Queries of the package database
    messages["err_rpm_read_config"] = "RPM ライブラリを初期化できませんでした";
    // The brief texts concern the list of installed packages, one each for dpkg-query, rpm and
    // installed products. They share their first line, and the second names the step that failed.
    messages["err_deb_info_brief"] =
        "システムにインストールされているパッケージの情報を取得できません:\n"
        "dpkg-query ユーティリティの出力を読み取れませんでした。";
    messages["err_deb_info_apt_cache"] =
        "apt リポジトリから %s パッケージの情報を取得できませんでした。";
    messages["err_rpm_info_brief"] =
        "システムにインストールされているパッケージの情報を取得できません:\n"
        "rpm ユーティリティの出力を読み取れませんでした。";
    // Ends with a colon and has no %s, so the details have to follow it. The two texts below start
    // with the same sentence but complete it themselves: one for output that could not be opened,
    // the other for output that could not be read.
    messages["err_rpm_info_full"] =
        "システムにインストールされているパッケージの詳細情報を取得できません:";
    messages["err_rpm_info_full_read"] =
        "システムにインストールされているパッケージの詳細情報を取得できません:\n"
        "rpm ユーティリティの出力を開けませんでした。";
    messages["err_rpm_info_full_read_done"] =
        "システムにインストールされているパッケージの詳細情報を取得できません:\n"
        "rpm ユーティリティの出力を読み取れませんでした。";
    messages["err_msi_info_brief"] =
        "システムにインストールされているパッケージの情報を取得できません:\n"
        "インストール済み製品の一覧を取得できませんでした。";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "行 '%s' に構文エラーがあります:\n"
        "値は空白で区切る必要があります。";
    messages["err_empty_version"] = "バージョンが指定されていません。Version のエラーです";

    // Catalogue files
    messages["err_inf3_parse"] =
        "ファイル %s に構文エラーがあります:\n"
        "%s";
    messages["err_inf3_root"] = "ファイル %s に XML ルート要素が見つかりませんでした";
    messages["err_inf3_nonprod"] =
        "ファイル %s に構文エラーがあります:\n"
        "ルート要素の名前が正しくありません。";
    messages["err_inf3_noid"] = "ファイル %s にルート要素の 'id' 属性が見つかりませんでした";
    messages["err_prod_keypkg"] = "ファイル %s に製品のキーパッケージの一覧が見つかりませんでした";
    messages["err_inf3_norel"] = "ファイル %s に製品のリリースバージョンの一覧がありません";
    // The file comes first; the second value stands in parentheses before 中 ("in"), so it has to
    // name the place within the file where the attribute is missing. The release and build
    // attribute texts below follow the same order and differ in the quoted attribute name.
    messages["err_inf3_relid"] =
        "'id' リリースバージョン属性がファイル %s に見つかりませんでした（%s 中）";
    messages["err_inf3_relname"] =
        "'name' リリースバージョン属性がファイル %s に見つかりませんでした（%s 中）";
    messages["err_inf3_relver"] =
        "'version' リリースバージョン属性がファイル %s に見つかりませんでした（%s 中）";
    messages["err_inf3_upgalw"] =
        "'upgrade_allowed_from' リリースバージョン属性がファイル %s に見つかりませんでした（%s "
        "中）";
    messages["err_inf3_vndr"] =
        "'os_vendor' ビルド属性がファイル %s に見つかりませんでした（%s 中）";
    messages["err_inf3_osname"] =
        "'os_name' ビルド属性がファイル %s に見つかりませんでした（%s 中）";
    messages["err_inf3_osver"] =
        "'os_version' ビルド属性がファイル %s に見つかりませんでした（%s 中）";
    messages["err_inf3_osarch"] =
        "'os_arch' ビルド属性がファイル %s に見つかりませんでした（%s 中）";
    messages["err_inf3_bcfg"] = "'config' ビルド属性がファイル %s に見つかりませんでした（%s 中）";
    messages["err_missing_attr"] = "属性 %s が見つかりませんでした。";
    // Concerns a 'config' attribute that is present but empty, whereas err_inf3_bcfg above
    // concerns one that is not there at all. Only the latter names a file.
    messages["err_inf_fname"] = "'config' ビルド属性が空です。";
    messages["err_config_parse"] =
        "ファイル %s の構文エラー:\n"
        "%s";
    messages["err_binf3_build"] = "ファイル %s のルート要素の名前が正しくありません";
    messages["err_binf3_comps"] = "ファイル %s に製品コンポーネントの一覧が見つかりませんでした";
    // The %s here is a component, unlike the two texts above, where it is a file.
    messages["err_binf3_compkey"] = "コンポーネント %s のキーパッケージの一覧が空です。";

    // Components and builds
    messages["err_comp_instalr"] = "コンポーネント %s は既にインストールされています。";
    messages["err_comp_uninstall_not_supported"] = "コンポーネント %s は削除できません。";
    messages["err_comp_notavail"] = "コンポーネント %s は利用できません。";
    // Speaks of leaving a required component out, while err_comprem_required below speaks of
    // removing one. The reason in the second line is the same for both.
    messages["err_comp_required"] =
        "コンポーネント %s を除外できません:\n"
        "必須コンポーネントです。";
    messages["err_comprem_required"] =
        "コンポーネント %s を削除できません。 \n"
        "必須コンポーネントです。";
    messages["err_misheaders"] =
        "Vexon インストーラの構成ファイル %s と %s に含まれるパッケージの一覧が一致しません。";
    messages["err_mispkg"] =
        "パッケージ %s "
        "はどのパッケージリポジトリにも見つからなかったため、インストールできません。";
    messages["err_incompatible_products"] =
        "製品 '%s' と '%s' は同じサーバにインストールできません。";

    // Downloads and package sources
    messages["err_curl_init"] = "'curl' ライブラリを初期化できませんでした";
    messages["err_curl_setup"] = "「curl」ライブラリのセットアップに失敗しました";
    // The second %s follows a finished sentence, so the text still reads correctly when that value
    // is empty. Texts that end in ": %s" would be left with a dangling colon in that case.
    messages["err_pkg_dwnld"] = "ファイル %s のダウンロードに失敗しました。%s";
    messages["err_misfile"] = "ファイル %s が見つかりません";
    // Takes three values in this order: file, expected checksum, actual checksum. Swapping the
    // last two would still give a plausible message, but one that presents the downloaded file's
    // checksum as the configured one.
    messages["err_mk5check"] =
        "ファイル %s の MD5 checksum が構成ファイルに指定された値と一致しません。予期された値: "
        "%s、実際の値: %s。";
    messages["err_no_apt"] = "システムに 'apt' ユーティリティが見つかりませんでした";

    // Installation
    messages["err_downgrade"] =
        "ご使用のシステムには、より新しいバージョンの %s パッケージがインストールされています。\n"
        "インストールは続行されません。";
    messages["err_unkn_pkgtype"] = "Installer、251 行の内部エラー: 不明なパッケージタイプです";
    // The four RPM transaction texts from here on fall into two stages. Pipe, fork and
    // non-blocking failures say that the transaction could not be run and end with a cause; read
    // and signal failures say that an error occurred while it was running and take no value.
    messages["err_rpmtrans_pipe"] =
        "RPM トランザクションを実行できません。\n"
        "パイプを作成できませんでした: %s";
    messages["err_rpmtrans_fork"] =
        "RPM トランザクションを実行できません。\n"
        "fork 操作を実行できませんでした: %s";
    messages["err_rpmtrans_noblock"] =
        "RPM トランザクションを実行できません。\n"
        "パイプを非ブロッキングモードに切り替えられませんでした:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "RPM トランザクションの実行中にエラーが発生しました:\n"
        "パイプから読み取れませんでした。";
    messages["err_rpmtrans_sig"] =
        "RPM トランザクションの実行中にエラーが発生しました:\n"
        "システムから未処理のシグナルを受信しました。";
    messages["err_undef_wmode"] = "main、348 行の内部エラー: 不明なオペレーションモードです";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "インストール可能な製品とその最新リリースの一覧を取得するには、--show-releases オプション"
        "または 'list' コマンドを指定して Vexon インストーラを実行してください。インストールソース"
        "にあるすべての製品とそのリリースの一覧を取得するには、--show-all-releases "
        "オプションまたは "
        "'list-all' コマンドを使用してください。";
    messages["err_no_product_id"] = "インストールソースに ID '%s' の製品はありません";
    // The parentheses allow the product to come after the release. The more usual word order, 製品
    // '%s' の ID '%s', would put the product first and so exchange the two values.
    messages["err_no_release_id"] =
        "ID '%s' のリリース（製品 '%s'）はインストールソースにありません";
    messages["err_rel_nocurrent"] =
        "ID '%s' の製品の現在インストールされているバージョンは、インストールソースから入手できなく"
        "なりました。\n"
        "ソフトウェアのアップデートを受け取るには、次に利用可能な製品バージョンにアップグレードして"
        "ください。";
    messages["err_prod_nocurrent"] = "製品 '%s' はまだインストールされていません";
    // The release comes first and the product second. It covers the case where the source offers
    // neither the installed release nor one that could update it; err_rel_nocurrent above instead
    // advises an upgrade to the next available version.
    messages["err_installed_release_not_offered"] =
        "リリース %s の製品 '%s' がインストールされていますが、このインストールソースはそのリリースも、それを更新できるリリースも提供していません。";

    // Runs and options
    messages["err_no_command"] =
        "コマンドオプションが指定されていません。\n"
        "コマンドオプションの一覧を表示するには、--help-options オプションを指定して Vexon "
        "Installer ユーティリティを実行してください。";
    messages["err_stopped_by_user"] = "ユーザの要求によりインストールが停止されました。";
    // States lack of disk space only as a possible cause, since the failure itself is that a file
    // could not be downloaded. The closing newline makes whatever is printed next start on a new
    // line.
    messages["err_no_space2"] =
        "ファイルをダウンロードできませんでした。ディスクの空き容量が不足している可能性があります。"
        "\n";
    messages["err_rcfile_open"] = "インストーラの構成ファイル %s を読み取れません。";
    messages["err_unkn_option"] =
        "不明なオプションが指定されました。使用しているオプションベースのインターフェースで利用"
        "可能なオプションを確認するには、--help-options オプションを指定して Vexon Installer を"
        "実行してください。";
    // Ends with a colon and a newline, so the stray arguments that are appended begin on their own
    // line.
    messages["err_unkn_arg"] =
        "コマンドライン解析エラー: オプションの後に引数を指定することはできません。\n"
        "最後のオプションの後に以下の引数が見つかりました:\n";
    // The option marks here stand without dashes, so the values have to bring their own, as in
    // --enable-xml-output. In contrast, err_opt_conflict further down already contains the dashes.
    messages["err_cmd_override"] =
        "オプションの組み合わせが正しくありません。\n"
        "オプション %s と %s は同時に使用できません。\n"
        "詳しくはインストーラのヘルプページを参照してください（--help-options オプションを指定"
        "して Vexon インストーラを実行します）。";
    // The rejected value comes first and the parameter second, the reverse of err_param_invalid,
    // which starts with the setting. Only 'yes' and 'no' are named as accepted, so a value such as
    // 'true' is described as wrong.
    messages["err_bool_val"] =
        "正しくない値 '%s' がパラメータ '%s' に指定されました。\n"
        "このパラメータで使用できる値は 'yes' または 'no' だけです。";
    // Works as a heading: it ends with a colon and quotes nothing, while the err_rc_line,
    // err_rc_eqsign and err_rc_value texts below begin with a quoted %s and say what is wrong.
    messages["err_rc_syntax"] = "Vexon インストーラの構成ファイルに構文エラーがあります:";
    messages["err_rc_param"] =
        "警告：Vexon インストーラの構成ファイルに不明なパラメータがあります。";
    messages["err_rc_ignored"] =
        "警告：Vexon インストーラの構成ファイルにある廃止予定のパラメータを無視しました。";
    messages["err_rc_line"] =
        "'%s'\n"
        "すべての行を 'parameter_name=parameter_value' の形式にする必要があります。";
    // Tells two malformed lines apart by example: a line such as "name" has no equals sign and
    // belongs here, while "name=" has the sign but nothing after it and belongs to err_rc_value
    // below.
    messages["err_rc_eqsign"] =
        "'%s'。\n"
        "等号 (=) がありません。\n"
        "すべての行を 'parameter_name=parameter_value' の形式にする必要があります。";
    messages["err_rc_value"] =
        "'%s' - パラメータの値がありません。\n"
        "すべての行を 'parameter_name=parameter_value' の形式にする必要があります。";
    messages["err_src_xmlblist"] =
        "オプション --enable-xml-output と --show-os-list は同時に使用できません。";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "ファイル %s の MD5 checksum を計算できませんでした。";
    messages["err_pkgopen"] =
        "パッケージファイルを開けなかったため、パッケージ %s をインストールできません。";
    messages["err_pkgread_rpmts"] =
        "パッケージヘッダを読み取れなかったため、パッケージ %s をインストールできません。";
    // One of three reasons why the same package cannot be installed: the file could not be opened,
    // its header could not be read, or, here, it could not be added to the transaction. The
    // package name is the only value in each.
    messages["err_pkg_instadd"] =
        "RPM トランザクションにパッケージを追加できなかったため、パッケージ %s をインストールでき"
        "ません。";
    messages["err_rpmtrans_check"] =
        "パッケージをインストールできませんでした:\n"
        "Vexon インストーラはパッケージの依存関係を解決できませんでした。";
    messages["err_pkgread"] = "%s パッケージファイルを読み取れませんでした";
    messages["err_syscache_open"] = "ファイル %s を開けませんでした";
    messages["err_syscache_read"] = "ファイル %s からパッケージの説明を読み取れませんでした";
    messages["err_no_cm"] =
        "SourceSysStd、36 行の内部エラー: ComponentManager オブジェクトがありません";

    // Console
    messages["err_user_lost"] = "Ctrl + D を押してセッションを終了しました。";

    // Files and directories
    messages["err_mkdir"] = "ディレクトリ %s を作成できませんでした: %s";
    messages["err_empty_comp"] = "%s コンポーネントにパッケージがありません";
    messages["err_rmfile2"] = "ファイル %s を削除できません: %s";
    messages["err_copy1"] = "ファイル %s が存在しないため、コピーできません。";
    // The file to be copied comes first, then the path where a directory stands in place of a
    // file. The copy texts separate three cases: the source is missing, a directory is in the way,
    // or a file of that name already exists.
    messages["err_copy2"] =
        "ファイル %s をコピーできません。ファイルではなくディレクトリ %s が存在します。";
    messages["err_copy3"] =
        "ファイル %s を %s "
        "にコピーすることができません。その名前のファイルが既に存在するためです。";
    messages["err_opendir"] = "ディレクトリ %s を開けませんでした: %s";
    messages["err_fileread1"] = "ファイル %s を開けません。%s";
    messages["err_filewrite1"] = "書き込み用にファイル %s を開けませんでした: %s";
    messages["err_fileread2"] = "ファイル %s を読み取れませんでした: %s";
    messages["err_filewrite2"] = "ファイル %s に書き込めませんでした: %s";

    // Package managers and configurators
    messages["err_deb_initobj"] =
        "内部エラー: システムコンフィギュレータのタイプに互換性がありません";
    messages["err_yum_no_repos"] = "有効な Yum リポジトリがありません。インストールできません。";
    // Closes with a full-width colon and has no %s, because the message from apt-get is to be
    // appended directly after it.
    messages["err_installation_stopped_apt_error"] = "apt-get が以下のメッセージで失敗しました：";
    messages["err_noquote_closed"] = "閉じ引用符が見つかりませんでした";
    messages["err_sysconf_init"] = "内部エラー: 関数の呼び出し順序が正しくありません";
    messages["err_download_mkdir"] = "ディレクトリ %s を作成できません";
    messages["err_chk_exclusive"] = "Vexon インストーラが既に実行中かどうかを確認できませんでした";
    messages["err_component_not_resolved"] =
        "Vexon インストーラの Component、47 行目で内部エラーが発生しました。";

    // Web wizard and settings
    messages["err_file_create"] = "ファイル %s を作成できません";
    // The line breaks are part of the text, so after rewording it has to be wrapped again by hand.
    // The certificate path is an example that appears both in the command and in its explanation,
    // and the two have to stay identical.
    messages["err_ssl_strong_recomended"] =
        "警告：管理者パスワードが第三者に傍受されるのを防ぐため、Web ベースの\n"
        "インストールウィザードには安全な接続で接続することをお勧めします。\n"
        "そのためには、installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem コマンドを実行します。ここで\n"
        "/root/my_server_cert.pem は、Vexon への接続の保護に使用する SSL\n"
        "証明書ファイルのパスです。証明書は、認証局から購入した有効な SSL\n"
        "証明書か、自己署名 SSL 証明書のいずれかである必要があります。\n"
        "セキュリティ上のリスクを理解した上で安全な接続を使用しない場合は、\n"
        "installer_file_name --web-interface --without-ssl コマンドを実行します。\n";
    messages["err_param_invalid"] = "設定 '%s' を適用できません。正しくない値があります（%s）。";
    messages["param_path_not_valid"] = "指定のパスは無効です。";
    // Concerns a path that is not given in full, such as "data/www" instead of "/data/www". None
    // of the path texts repeats the rejected path, as they have no %s.
    messages["param_path_not_full"] =
        "指定のパスが完全ではありません。フルパスを指定してください。";
    messages["param_path_not_directory"] = "指定のパスはディレクトリではありません。";
    messages["param_path_contains_invalid_characters"] =
        "指定のパスにサポートされていない文字が含まれています。ラテン文字のみがサポートされます。";
    messages["param_path_not_exists"] = "指定のパスは存在しません。";
    // The wording 以上 includes the number itself, so the value has to be the shortest permitted
    // length. If 8 characters are enough, pass 8, not 7. In the same way 以内 in the next text
    // includes the longest permitted length.
    messages["param_password_too_short"] =
        "指定のパスワードが短すぎます。パスワードは %s 文字以上にしてください。";
    messages["param_password_too_long"] =
        "指定のパスワードが長すぎます。パスワードは %s 文字以内にしてください。";
    messages["param_password_contains_invalid_characters"] =
        "指定のパスワードにサポートされていない記号が含まれています。";
    messages["param_password_validation_failed"] =
        "不明な理由により、指定のパスワードを検証できませんでした。";
    messages["param_value_not_in_list"] = "値は次のいずれかでなければなりません: %s。";
    messages["param_value_not_integer"] = "値は整数でなければなりません。";
    messages["param_value_not_number"] = "値は数値でなければなりません。";
    // The bounds in this group are inclusive as well: with 1 here and 10 in param_value_too_large,
    // both 1 and 10 count as valid. The too_small and too_large texts compare the value itself,
    // too_short and too_long its number of characters.
    messages["param_value_too_small"] = "値は %s 以上でなければなりません。";
    messages["param_value_too_large"] = "値は %s 以下でなければなりません。";
    messages["param_value_too_short"] = "値は %s 文字以上でなければなりません。";
    messages["param_value_too_long"] = "値は %s 文字以内でなければなりません。";
    messages["param_value_no_match"] = "値がパターン %s に一致しません。";
    messages["param_value_not_url"] = "値は URL でなければなりません（例: %s）。";
    messages["param_value_not_email"] = "値はメールアドレスでなければなりません（例: %s）。";
    messages["param_value_not_domain"] =
        "値は、ドットで区切られた 2 "
        "つ以上の部分からなるドメイン名でなければなりません。各部分はラテン文字、数字、ハイフンで構"
        "成します（例: %s）。";
    // Needs two example values, whereas the URL, mail address and domain texts above need one.
    // They follow the order of the sentence: a host name first, then an IPv4 address.
    messages["param_value_not_hostname"] =
        "値はホスト名または IPv4 アドレスでなければなりません（例: %s、%s）。";
    // Puts the cause in the product catalogue's declaration of the setting, not in what the user
    // typed, so it does not ask for a different value.
    messages["param_value_check_failed"] =
        "製品カタログで設定が正しく宣言されていないため、値を確認できませんでした。";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "インストールの PREP アクションの実行中にエラーが発生しました（詳しくはログを参照して"
        "ください）。インストールはロールバックされました。";
    messages["err_post_actions_failed"] =
        "インストールの POST アクションの実行中にエラーが発生しました（詳しくはログを参照して"
        "ください）。";
    messages["err_examine_launch_failed"] = "チェックスクリプト '%s' を起動できませんでした";
    // Starts with a line break, a line holding one blank and another break, which sets the advice
    // apart from the list of problems printed before it.
    messages["err_examine_stopped"] =
        "\n"
        " \n"
        "見つかった問題をすべて解決してから、Vexon インストーラを再度実行してください。";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom は非対話モードでは使用できません。カスタムインストールを実行"
        "するには、--install-component オプションを使用してください。";
    messages["err_not_root"] = "Vexon インストーラは root 権限で実行する必要があります。";
    // A positive integer excludes zero, so 0 is reported as wrong just like -1 or "abc". The
    // option is inserted as it is, with no dashes added by the text.
    messages["err_retry_arg"] =
        "オプション %s の引数が正しくありません: 正の整数である必要があります。";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "拡張機能カタログのフィードを解析できませんでした: %s";
    messages["err_ext_catalog_feed_parse_item"] =
        "拡張機能カタログのフィード項目を解析できませんでした: %s";
    messages["err_ext_catalog_collect_packages"] =
        "拡張機能カタログのパッケージを収集できませんでした: %s";
    // Takes three values: the extension, its package and the cause, which gets a separate line.
    // The removal text below keeps the same order.
    messages["err_ext_package_install"] =
        "拡張機能 '%s'（パッケージ: %s）をインストールできませんでした:\n"
        "%s";
    messages["err_ext_package_remove"] =
        "拡張機能 '%s'（パッケージ: %s）をアンインストールできませんでした:\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "以下の製品コンポーネントが見つかりませんでした：%s ";
    messages["err_comps_not_found_in_prod"] =
        "製品 '%s' に以下のコンポーネントが見つかりませんでした：%s ";
    messages["err_comps_not_found_use_list"] =
        "使用可能なコンポーネントの名前を確認するには、'list' コマンドを使用してください。";
    // Has four marks for three different values: the wanted component, the group, the installed
    // alternative, and that alternative once more as the one to remove. For component A in group G
    // with B installed, the values are A, G, B, B.
    messages["err_comp_switch_not_allowed"] =
        "コンポーネント %s をインストールできません。これはグループ %s の選択肢の 1 つで、インストール済みの選択肢 %s からは切り替えられません。先に %s を削除してください。";
    messages["err_cmd_upgrade_no_smth"] =
        "'upgrade' コマンドでは、リリースを明示的に指定する必要があります。";
    messages["err_cmd_upgrade_no_product"] =
        "まず、アップグレード先の製品の ID を上の表または 'list' コマンドの出力から選び、"
        "コマンドラインに追加してください。";
    messages["err_cmd_upgrade_no_release"] =
        "コマンドラインに、製品 ID とリリースバージョンの両方、またはリリース ID が指定されている"
        "ことを確認してください。指定可能な値については、上の表または 'list' コマンドの出力を"
        "参照してください。";
    // The dashes are part of the template, so the option names have to be given without them:
    // "presets" appears as '--presets', while "--presets" would appear as '----presets'. The same
    // holds for err_opt_requires, where the second option is the one that is missing.
    messages["err_opt_conflict"] = "オプション '--%s' と '--%s' は同時に指定できません";
    messages["err_opt_requires"] =
        "オプション '--%s' を指定するには、オプション '--%s' も指定する必要があります";
    messages["err_opt_list_requires_exact_release"] =
        "オプション --presets、--components、--options を使用するには、リリース ID、または製品 "
        "ID とバージョンで、正確なリリースを指定する必要があります";
    messages["err_opt_version_requires_prod_id"] =
        "リリースを指定するには、バージョン '%s' と一緒に製品 ID を指定する必要があります";
    // The version comes first and the product second. Use this when the product is known but has
    // no such release; err_opt_version_requires_prod_id above is for a version given without a
    // product ID.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "バージョン '%s' のリリースが製品 '%s' に見つかりません";
    messages["err_opt_no_rel_id"] = "ID '%s' のリリースが見つかりません";
    messages["err_opt_only_prod_id_selector"] =
        "'%s' コマンドでは製品 ID セレクタのみを使用できます。";
    messages["err_opt_no_installed_prods"] =
        "製品がまだインストールされていません。まず 'install' コマンドを使用して製品をインストール"
        "してください。";
    // The first %s is the product ID that --panel-only demands, the second is the one actually
    // given. Exchanged, the message would ask for the very value it rejects.
    messages["err_opt_panel_only_requires_vexon"] =
        "--panel-only オプションでは製品 ID セレクタを '%s' "
        "にする必要があります。指定された値：'%s'";
    messages["err_opt_need_prod_id"] =
        "変更する製品を指定するには、製品 ID セレクタをコマンドラインに追加してください。現在"
        "インストールされている製品：%s。";
    messages["err_opt_unknown_command"] =
        "不明なコマンド：%s\n"
        "使用可能なコマンドの一覧を取得するには、'help' コマンドを引数なしで実行します。";
    messages["err_opt_parse_add"] =
        "このコマンドで使用できるオプションの詳細については、'help %s -v' オプションを指定して "
        "Vexon Installer を実行してください。";
    // Reports a selector that matches nothing, and lists the four kinds of thing it was compared
    // with. A selector with more than one possible meaning gets err_opt_selector_ambigous, and
    // err_opt_selector_use_list supplies advice without a value.
    messages["err_opt_selector_no_match"] =
        "セレクタ '%s' はどの製品 ID、リリース "
        "ID、リリース階層、リリースバージョンとも一致しません。";
    messages["err_opt_selector_ambigous"] = "セレクタ '%s' はあいまいです。";
    messages["err_opt_selector_use_list"] =
        "既知のエンティティの一覧を表示するには、'list' または 'list-all' コマンドを使用してくだ"
        "さい。";
    messages["err_opt_selector_multiple_prod_ids"] =
        "複数の製品を同時に選択することはできません：%s。";
    messages["err_opt_selector_multiple_rel_ids"] =
        "複数のリリース ID を同時に選択することはできません：%s。";
    messages["err_opt_selector_multiple_versions"] =
        "複数のバージョンを同時に選択することはできません：%s。";
    messages["err_opt_selector_rel_id_and_version"] =
        "リリース ID '%s' とバージョン '%s' を同時に選択することはできません。";
    messages["err_opt_selector_only_one"] =
        "コマンドラインにはいずれか 1 つだけを指定してください。";
    messages["err_opt_show_options_wo_components"] =
        "--show-options オプションは --show-components と一緒にのみ使用されます";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "--interactive-uninstall オプションは --remove-everything と一緒にのみ使用されます";
    // The version comes before the product in parentheses. The advice depends on the goal:
    // 'update' brings the installed product up to date, 'add' installs further components.
    messages["err_prod_ver_already_installed"] =
        "バージョン %s（製品 '%s'）は既にインストールされています。アップデートするには 'update' "
        "コマンドを、追加のコンポーネントをインストールするには 'add' コマンドを使用してください。";

    // Further texts
    messages["err_unkn_comp_status"] = "製品コンポーネントに不明なコードが割り当てられました。";
    messages["err_binf3_nocomps2"] = "製品コンポーネントの一覧が空です。";
    messages["err_no_inst_types"] =
        "インストールタイプは、まだインストールされていない製品に対してのみ選択できます。";
    messages["err_build_incomp"] = "インストールしようとしたビルドバージョンが OS に適合しません";
    messages["err_srcs_empty"] =
        "パッケージのダウンロード元が指定されていないため、パッケージを取得できません。";
    messages["err_aptget_update_exec"] = "apt キャッシュをアップデートできませんでした";
    messages["err_debinstall"] = "パッケージのインストール中にエラーが発生しました。";
    messages["err_deb_inst_exec"] = "パッケージのインストールコマンドを実行できませんでした";
    // Promises that repeating the same command completes the installation once the cause is
    // removed, so it suits only failures that can be resumed. The packages concerned fill the
    // single %s.
    messages["err_packages_unfinished"] =
        "次のパッケージのインストールが完了していません: %s。パッケージ "
        "マネージャーのメッセージはログにあります。原因を解決してから同じコマンドをもう一度実行すると、インストールが完了します。";
    messages["err_packages_off_target"] =
        "パッケージデータベースではジョブが完了していません: %s。";
    // The location comes first and the cause second. The advice that follows is to free space
    // there, so the text assumes a full disk whatever cause is inserted.
    messages["err_cut_job_files_unwritable"] =
        "失敗フラグとジョブの記録を %s に書き込めません: %s。そこに空き領域を作ってから、コマンドをもう一度実行してください。";
    messages["err_mirror_stopped_answering"] =
        "パッケージのダウンロード中にミラー %s が応答しなくなりました。ミラーが再び応答することを確認してから、インストールをもう一度実行してください。";
    // Takes the lock and then the process that holds it, so that the user can either wait for that
    // process or end it.
    messages["err_apt_lock_held"] =
        "別のプログラムが apt のロック %s を保持しています: プロセス %s。終了するまで待つか終了させてから、コマンドをもう一度実行してください。";
    messages["err_inst_rpms_cmd"] = "RPM パッケージのインストールコマンドを準備できませんでした";
    messages["err_inst_rpms_cmd_exec"] =
        "RPM パッケージのインストールコマンドを実行できませんでした";
    messages["err_rpmtrans_failed"] = "RPM トランザクションが失敗しました。";
    messages["err_prep_group"] =
        "パッケージの依存関係に問題があるため、要求されたパッケージをインストールできません。";
    messages["err_rel_notsupp"] = "選択したリリースバージョンは、ご使用の OS では利用できません。";
    messages["err_rpmdb_open"] = "RPM データベースを開けません。";
    messages["err_rpmtrans_err"] = "RPM トランザクション中にエラーが発生しました。";
    messages["err_show_pkglist"] = "パッケージの一覧を表示できません";
    messages["err_yum_not_found"] =
        "現在お使いのシステムに Yum ユーティリティがインストールされていません。";
    messages["err_pkginst_yum"] =
        "Yum ユーティリティで必要なパッケージをインストールできませんでした。";
    messages["err_installation_stopped"] = "インストールは続行されません";
    messages["err_prodpkg_read"] = "製品パッケージの情報を読み取れませんでした";
    messages["err_passwds_missmatch"] = "指定したパスワードが一致しません";
    // The first list names the installed components that would be removed as well, and the second
    // is what to add to '--components' to agree to that. Both marks need a value, even if the two
    // lists are the same.
    messages["err_comps_remove_takes_others"] =
        "この削除では、指定したコンポーネントを必要とする次のインストール済みコンポーネントも削除されます：%s。これらも削除する場合は '--components' "
        "に追加してください：%s。";
    // The product comes first here and the missing settings second, but
    // err_preset_not_found_in_prod below starts with the preset, then the product, then the
    // presets that exist. The two cannot share one order of values.
    messages["err_params_not_found_in_prod"] =
        "製品 '%s' に以下の設定が見つかりませんでした：%s。設定の名前は 'list' コマンドに '--components --options' "
        "オプションを付けて確認してください。";
    messages["err_preset_not_found_in_prod"] =
        "プリセット '%s' は製品 '%s' にありません。使用可能なプリセット：%s。";
    // A source is accepted in two forms, a URL or an absolute path to a local copy of a mirror, so
    // a relative path such as "mirror/copy" is rejected by this text. err_source_unreachable below
    // concerns a source whose catalogue could not be read.
    messages["err_source_not_absolute"] =
        "インストールソース '%s' は URL でも絶対パスでもありません。'--source' には URL またはミラーのローカルコピーへの絶対パスを指定してください。";
    messages["err_source_unreachable"] =
        "インストールソース %s から製品カタログを読み取れませんでした。ソースに到達できるか確認するか、'--source' で別のソースを指定してください。";
    messages["err_proxy_login_refused"] =
        "プロキシ %s がログインを拒否しました（HTTP ステータス %s）。プロキシのユーザーとパスワードを確認してください。";
    // Says that the check needed too many steps, not that the value failed to match;
    // param_value_no_match is the text for a real mismatch.
    messages["err_regexp_too_complex"] =
        "値を確認できませんでした：正規表現の処理に必要な手順が多すぎます。";
    // The offending file name comes first and the permitted folder second. Two rules are stated
    // together: the file has to lie inside that folder, and its name may not contain control
    // characters.
    messages["err_unsafe_file_name"] =
        "パッケージソースが指定したファイル名 %s は許可されていません：ソースのファイルはフォルダー %s 内にあり、名前に制御文字を含めてはなりません。";
    // Gives the catalogue as the reason and refers to "this component" without naming it, so the
    // name has to be clear from the surrounding output. The next text gives a build file as the
    // reason and names that file.
    messages["err_comp_uninstall_kept"] = "製品のカタログにより、このコンポーネントは製品がインストールされている間はインストールされたままになります。";
    messages["err_comp_uninstall_build_kept"] = "ビルドファイル %s では、インストール済みのコンポーネントを削除できません。";
    messages["err_download_folder_full"] = "パッケージファイルのダウンロード先フォルダー %s に空き容量がありません。空き容量を確保してから、インストールを再度実行してください。";
}
