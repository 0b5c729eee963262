/*
 * Stores the Japanese wording of the wizard in the map passed in, under the same keys as the
 * Italian function, so a key added to one needs its partner in the other. The texts go in
 * unformatted: placeholders and HTML tags are left for the code that uses them. Japanese word
 * order moves some placeholders and shifts words between the pieces of split sentences, so pieces
 * cannot be matched one to one with the Italian ones. The characters stand directly in narrow
 * literals, so the file must be compiled in the encoding it is saved in.
 */
#include "messages/MessageSets.h"

// Japanese web messages: the texts of the web wizard's pages, placed into HTML
// as they are. The cancel confirmations and the texts of the components page
// script stand in single-quoted script strings; a backslash and "n" is the
// script's line break. The footer keeps the English copyright notice.
void fill_web_messages_ja_JP(MessageMap& messages) {
    messages["web_caption"] = "Vexon インストーラ";
    messages["web_copyright"] = "2026 Trelmax.";
    // The three pieces join to "こちらのリンクをクリックしてください。". The verb comes after the link, so the last
    // piece carries it, where Italian has only a full stop. No blanks are needed at the joints.
    messages["web_selfupgrade_autorefresh1"] =
        "このページはしばらくすると自動的に更新されます。<br>問題が発生した場合は、こちらの";
    messages["web_selfupgrade_autorefresh2"] = "リンク";
    messages["web_selfupgrade_autorefresh3"] = "をクリックしてください。";
    messages["web_products_summary"] = "製品の概要：";
    messages["web_product_upgrade_avail"] = "利用可能な最新バージョン：";
    // The %s stands in the middle of the sentence, between the topic and its predicate; with
    // "Linux" that line reads "（ Linux ）". The link covers only the words for using another
    // source, and the polite ending follows outside the anchor.
    messages["web_releases_no_avail"] =
        "ご使用の OS に対応する製品は、<br>（ %s ）<br>選択したソースにはありません。<br><br>"
        "<a href=\"preferences.html\">別のソースを使用</a>してみてください。<br>";
    // The literals are joined without a gap, and here the break falls inside the word "インストール済み".
    // A blank at the end of the piece, as Italian needs, would show up as a hole in the word.
    messages["web_warn_server"] =
        "現在、アップデートサーバにアクセスできません。そのため、利用可能な製品およびインストール"
        "済みの製品とアップデートに関する情報を表示できず、操作も実行できません。";
    messages["web_try_reconnect"] = "再接続を試す";
    messages["web_warn_server_or"] = "または";
    messages["web_check_settings"] = "アップデートサーバの設定を確認";
    messages["web_warn_server_end"] = ".";
    // The final blank separates the label from what comes next. The marker for required fields
    // below starts with a blank of its own.
    messages["web_mirror_url"] = ".inf3 ファイルがあるディレクトリの URL ";
    messages["web_local_path"] = ".inf3 ファイルの絶対パス ";
    messages["web_required_preferences"] = " - 必須フィールド";
    messages["web_select_products"] = "インストールまたはアップデートする製品を選択してください：";
    messages["web_select_installation_types"] = "製品のインストールタイプを選択してください：";
    messages["web_install_version"] = "インストールするバージョン：";
    messages["web_installation_type"] = "インストールタイプ：";
    messages["web_upgrade_to"] = "アップデート先：";
    messages["web_bestwith_intro"] =
        "選択した製品バージョンは互いにうまく動作しません。製品バージョンを以下のように選択する"
        "ことをお勧めします：";
    // Joins two products: "A 2 は次の製品と組み合わせるとより適切に動作します： B 5". The particle "は" marks what comes
    // before as the topic, so the order of the two products must stay as it is.
    messages["web_works_better"] = " は次の製品と組み合わせるとより適切に動作します： ";
    messages["web_instead_of"] = "選択した製品： ";
    // The backslash is doubled so that the script, not C++, turns it into a line break; a real
    // line break would be a syntax error inside the single-quoted script string. The wording asks
    // whether to cancel, so a yes gives up the operation.
    messages["web_iup_cancel_confirm"] =
        "製品のインストールが完了していません。\\nキャンセルしますか？";
    // Explains the asterisk as the mark of the component in use when a new version brings
    // alternatives. The full-width brackets belong to the sentence; the asterisk itself is the
    // ordinary character.
    messages["web_components_intro"] =
        "インストールまたはアップデートするコンポーネントを選択してください。インストールまたは"
        "アップデートしないコンポーネントのチェックボックスはオフにしてください。新しい製品"
        "バージョンに代替コンポーネントが含まれている場合、現在使用されているコンポーネントには"
        "アスタリスク（*）が付いています。";
    messages["web_components_deps_intro1"] =
        "選択したコンポーネントをインストールするには、以下のコンポーネントもインストールする"
        "必要があります：";
    messages["web_components_deps_remove_intro1"] =
        "以下のコンポーネントは、削除しようとしているコンポーネントに依存しているか、インストール"
        "しようとしているコンポーネントと競合しています：";
    // The case in which dependent components block the operation: they cannot be removed
    // implicitly. Its closing text, web_components_deps_denied_remove_outro, therefore gives an
    // instruction, while the plain removal case ends in a question.
    messages["web_components_deps_denied_remove_intro"] =
        "以下のコンポーネントは、削除しようとしているコンポーネントに依存しているか、インストール"
        "しようとしているコンポーネントと競合していますが、暗黙的に削除することはできません：";
    messages["web_components_deps_conflict_intro"] =
        "以下のコンポーネントに対するインストールリクエストまたは削除リクエストが競合しています：";
    // Heading for the three states set further down as legend2 to legend4; the blank after the
    // full-width colon keeps the first state apart from it.
    messages["web_install_product_legend1"] = "コンポーネントのステータス： ";
    messages["web_ac_cancel_confirm"] =
        "コンポーネントの追加または削除が完了していません。\\nキャンセルしますか？";
    messages["web_uc_cancel_confirm"] =
        "コンポーネントのアップデートが完了していません。\\nキャンセルしますか？";
    // The names inside #{...} must stay in Latin letters exactly as written, since they are what
    // the values are matched by. With 3 of 12 the hint reads "（3 / 12 件を選択済み）".
    messages["web_components_group_hint_selected"] = "（#{selected} / #{total} 件を選択済み）";
    messages["web_install_cancel_confirm"] =
        "製品のインストールが完了していません。\\nキャンセルしますか？";
    messages["web_progress_caption"] = "処理された製品：";
    messages["web_operations_log"] = "操作ログ：";
    // States the limit of 30 minutes as fixed text, so a changed limit has to be entered here and
    // in the Italian note separately.
    messages["web_progress_inactivity"] =
        "注：Vexon インストーラは、30 分間操作がないと自動的に終了します。その場合、インストーラ"
        "での作業を続行するには、インストーラを再度起動する必要があります。";
    messages["web_err_pl_responce_no_root"] =
        "バックエンドからの応答が不正です: ルート要素がありません。";
    messages["web_err_pl_responce_wrong_root"] =
        "バックエンドからの応答が不正です: ルート要素が正しくありません。";
    messages["web_err_pl_responce_no_status"] =
        "バックエンドからの応答が不正です: status 属性がありません。";
    messages["web_err_pl_responce_no_prodname"] =
        "バックエンドからの応答が不正です: 製品名がありません。";
    // Gives the danger of going back to an older version; the request to back up the data first is
    // the separate line2 text further down. Shown alone, either half would lose its reason or its
    // advice.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "重要：このアップデートの上に以前のバージョンの Vexon をインストールしてロールバックする"
        "ことはできません。これを試みると、システム障害やデータの不整合が発生するおそれが"
        "あります。";
    messages["web_customer_feedback"] =
        "インストールやアップデートの問題、およびその他の問題が発生した場合にその情報を送信して、"
        "Vexon のさらなる製品改善に協力します。";

    // Further texts
    messages["web_intro1"] = "ようこそ";
    // Unlike the Italian "Benvenuto in", the greeting before this is complete by itself, so this
    // name can stand on its own line without breaking a sentence.
    messages["web_intro2"] = "Vexon インストーラ";
    messages["web_language"] = "言語";
    messages["web_user_notice"] =
        "サーバ管理者（root）のユーザ名とパスワードでログインしてください。";
    messages["web_login"] = "ログイン名";
    messages["web_password"] = "パスワード";
    messages["web_submit_user"] = "ログイン";
    messages["web_copyright_notice"] = "All rights reserved.";
    // Names both the login name and the password as possible causes, so it does not tell which of
    // them was wrong.
    messages["web_bad_login"] =
        "ログイン名またはパスワードが正しくありません。もう一度やり直してください。";
    messages["web_wait_note"] = "ログインを確認しています。しばらくお待ちください。";
    messages["web_selfupgrade_prepare"] =
        "Vexon インストーラが新しいバージョンをダウンロードしています。しばらくお待ちください。";
    messages["web_selfupgrade_ready"] = "Vexon インストーラの新しいバージョンが起動しました。";
    messages["web_short_intro"] = "操作を選択してください";
    // The names of the operations keep two words apart: "アップグレード" for moving a product to a newer
    // version and "アップデート" for renewing components. The two cancel texts further down follow the
    // same split.
    messages["web_short_or_intro"] = "製品のインストールまたはアップグレード";
    messages["web_summary_page"] = "概要";
    messages["web_preferences_page"] = "環境設定";
    messages["web_ins_upg_product"] = "製品のインストールまたはアップグレード";
    messages["web_ins_upg_product_rem"] =
        "新しい製品をインストールするか、インストール済みの製品を新しいバージョンにアップグレード"
        "します。";
    messages["web_update_components"] = "コンポーネントのアップデート";
    messages["web_update_components_rem"] =
        "インストール済みコンポーネントの最新のアップデートをインストールします。";
    messages["web_add_components"] = "コンポーネントの追加";
    messages["web_add_components_rem"] = "インストール済みの製品にコンポーネントを追加します。";
    messages["web_ins_upg_product_none"] =
        "すべての製品がインストールされており、新しいバージョンはありません。";
    messages["web_update_components_none"] =
        "インストール済みのコンポーネントは最新です。";
    // Combines two conditions: every component is installed, and none can be removed. If only the
    // first holds, there is still something to do on the page and this text would mislead.
    messages["web_add_components_none"] =
        "インストール済みの製品のすべてのコンポーネントがインストールされており、削除できるものはありません。";
    messages["web_operation_needs_product"] =
        "まだ製品がインストールされていません。";
    messages["web_add_remove_components"] = "コンポーネントの追加・削除";
    messages["web_add_remove_components_rem"] =
        "インストール済みの製品にコンポーネントを追加するか、製品からコンポーネントを削除します。";
    messages["web_product_update_avail"] = "アップデートが利用可能です。";
    messages["web_product_not_installed"] = "インストールされていません";
    messages["web_prodversion_details"] = "バージョンの詳細";
    messages["web_product_details"] = "製品の詳細";
    messages["web_product_version"] = "バージョン";
    messages["web_deckwright_using"] = "Vexon インストーラを使用しています。";
    messages["web_terms_conditions"] = "利用条件";
    messages["web_product_source"] = "製品のソース";
    messages["web_download_from"] = "ダウンロード元";
    messages["web_official_server"] = "Vexon 公式アップデートサーバ";
    messages["web_mirror_server"] = "ミラーサーバ";
    messages["web_local_media"] = "ローカルメディア";
    messages["web_storage_directory"] = "ダウンロードしたファイルのディレクトリ";
    messages["web_proxy_using"] = "プロキシサーバを使用する";
    messages["web_proxy_address"] = "プロキシサーバのアドレスとポート";
    messages["web_proxy_auth"] = "プロキシサーバで認証が必要";
    messages["web_installer_settings"] = "インストーラの設定";
    messages["web_interface_language"] = "インターフェースの言語";
    messages["web_save_preferences"] = "保存";
    messages["web_discard_changes"] = "変更を破棄";
    messages["web_bad_fields_values"] =
        "一部のフィールドの値が正しくありません。修正してからもう一度やり直してください。";
    messages["web_field_locked_by_vendor"] =
        "この値はプロバイダによって設定されているため、変更できません。";
    messages["web_enable_source_edit_hint"] =
        "別のソースを使用するには、コマンドラインでそのソースを指定してインストーラを再度起動して"
        "ください。";
    messages["web_source_change_hint"] =
        "ソースを変更すると、利用可能な製品の一覧が再度読み込まれます。";
    messages["web_preview_components"] = "コンポーネントをプレビュー";
    messages["web_continue"] = "続行";
    messages["web_back"] = "戻る";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "リスクを理解した上で、問題を解決せずに続行します。";
    messages["web_select_checkbox_to_continue"] =
        "続行するにはチェックボックスをオンにしてください。";
    messages["web_cancel_installation"] = "インストールのキャンセル";
    messages["web_cancel_upgrade"] = "アップグレードのキャンセル";
    messages["web_products_allready_installed"] =
        "選択した製品とコンポーネントは既にインストールされています。";
    messages["web_products_installed_success"] = "すべての変更が正常に適用されました。";
    // Quotes the label of the button in brackets, "続行". It has to match the text of web_continue,
    // so renaming the button means changing this sentence too.
    messages["web_bestwith_outtro"] =
        "戻ってバージョンを変更するか、選択したバージョンのまま［続行］をクリックしてください。";
    messages["web_components_add"] = "追加するコンポーネントを選択してください";
    messages["web_components_update"] = "アップデートするコンポーネントを選択してください";
    messages["web_show_only_installed"] = "インストール済みのコンポーネントのみを表示";
    messages["web_add_components_intro"] =
        "製品に追加するコンポーネント、または製品から削除するコンポーネントを選択してください。";
    messages["web_update_components_intro"] = "アップデートするコンポーネントを選択してください。";
    messages["web_components_deps_outtro"] = "続行しますか?";
    messages["web_components_deps_remove_outtro"] =
        "これらのコンポーネントも削除されます。続行しますか？";
    messages["web_components_deps_denied_remove_outro"] =
        "まずこれらのコンポーネントを明示的に削除してから、もう一度やり直してください。";
    messages["web_components_deps_conflict_outro"] =
        "競合を解決するには、選択内容を変更してください。";
    messages["web_cancel_modifying"] = "変更のキャンセル";
    messages["web_cancel_updating"] = "アップデートのキャンセル";
    messages["web_install_product_legend2"] = "インストール済み";
    messages["web_install_product_legend3"] = "アップデートあり";
    messages["web_install_product_legend4"] = "未インストール";
    messages["web_components_to_be_installed"] = "インストール予定";
    messages["web_components_to_be_removed"] = "削除予定";
    // The first two choices suit an installed component, to keep or remove it; the next two suit
    // one that is not installed. Keeping and leaving out are the choices that change nothing.
    messages["web_components_dropdown_leave_installed"] = "インストールしたままにする";
    messages["web_components_dropdown_delete"] = "削除";
    messages["web_components_dropdown_do_not_install"] = "インストールしない";
    messages["web_components_dropdown_to_install"] = "インストール";
    messages["web_components_uninstall_not_supported"] = "このコンポーネントは削除できません";
    messages["web_components_params"] = "コンポーネントの設定";
    messages["web_params_note"] = "選択したコンポーネントの設定を指定してください。";
    messages["web_progress_waiting"] = "待機中";
    messages["web_inprogress"] = "処理中";
    messages["web_err_pl_responce"] = "バックエンドからの応答が不正です。";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "続行する前にデータをバックアップしてください。";
    // The placeholder opens the text, since the object comes before the verb: "Vexon を選択". Code
    // that simply put a name after a fixed word could not produce this order.
    messages["web_select_product"] = "%s を選択";
    messages["web_most_used_components"] = "最もよく使用されるコンポーネントをインストール";
    // The order of the values is the same as in Italian, first the field and then the limit, so
    // one call can serve both languages. With "パスワード" and "32" the second sentence reads "最大 32
    // 文字まで入力できます。".
    messages["web_field_too_long"] =
        "フィールド %s の値が長すぎます。最大 %s 文字まで入力できます。";
    messages["web_login_wait"] =
        "お使いのネットワークからのログイン失敗が多すぎます。%s 秒待ってから再試行してください。";
    messages["web_wizard_refreshing"] =
        "インストーラがデータを更新しています。このページはまもなく自動的に更新されます。";
    messages["web_installation_stopped"] = "オペレーターの要求によりインストールが停止され、インストーラは終了しました。";
    // The unit "秒" is part of the text, so the value has to be a number of seconds: 15 gives
    // "次の試行は 15 秒後です。".
    messages["web_catalogue_next_try"] = "次の試行は %s 秒後です。";
    messages["web_catalogue_try_now"] = "今すぐ再試行";
    // The cause of the failed attempt is added after the colon and ends the text, so its length
    // does not disturb the sentence before it.
    messages["web_catalogue_retrying"] = "インストーラが製品の一覧を再度読み込んでいます。前回の試行は失敗しました: %s";
    messages["web_catalogue_change_source"] = "別のソースから、または別のプロキシ経由で読み込むには、[設定] ページでそれらを変更してください。";
    // Tells the user to stop the installer and start it again, because the source came from the
    // command line. The option --source stays as it is typed there.
    messages["web_catalogue_restart_with_source"] =
        "このソースはコマンドラインで指定されました。別のソースを使用するには、インストーラを停止し、別の --source を指定して再度起動してください。";
}
