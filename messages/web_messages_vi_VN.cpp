/*
 * Fills the message map handed in by the caller with the Vietnamese texts of the installer's web
 * pages, one assignment per key. The function returns nothing and keeps no state of its own; it
 * writes through the reference, so the caller's map itself changes. No key is set twice, so the
 * order of the assignments has no effect and only keeps related texts near each other. Several
 * keys are pieces of one sentence, or an opening and a closing text around a list, and have to be
 * changed together. Texts with %s are patterns that still need their arguments.
 */
#include "messages/MessageSets.h"

// Vietnamese web messages: the texts of the web wizard's pages, placed into
// HTML as they are. The copyright line stays as in English. In the cancel
// confirmations a backslash and "n" are an escape for the page script; the
// texts of the page script hold no apostrophe. Some texts write their tone
// marks as combining characters after the vowel: they are kept as written.
void fill_web_messages_vi_VN(MessageMap& messages) {
    messages["web_caption"] = "Bộ cài Vexon";
    messages["web_copyright"] = "2026 Trelmax.";
    // Read in order, the three autorefresh texts make one sentence: this part, the words of the
    // link, and the full stop. The space at the end keeps "vào" apart from the link words, which
    // start without one.
    messages["web_selfupgrade_autorefresh1"] =
        "Trang này sẽ tự động làm mới sau một lát.<br/>Nếu bạn gặp bất kỳ khó khăn nào, hãy nhấp vào ";
    messages["web_selfupgrade_autorefresh2"] = "liên kết này";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "Tóm tắt sản phẩm:";
    messages["web_product_upgrade_avail"] = "Phiên bản mới nhất có sẵn:";
    // The %s takes the operating system and needs exactly one argument. The href stands in single
    // quotes, so this text would end a single-quoted script string early; it belongs in HTML. The
    // link is relative and resolves against the address of the page that shows it.
    messages["web_releases_no_avail"] =
        "Không có sản phẩm nào cho hệ điều hành của bạn<br/>( %s ) có sẵn<br/> từ nguồn đã chọn.<br/><br/>Bạn có thể thử <a href='preferences.html'>sử dụng nguồn khác</a>.<br/>";
    // Adjacent literals are joined with nothing between them, so the space that ends the first one
    // is needed: "sản " and "phẩm" give "sản phẩm". The same holds for the other split texts
    // below.
    messages["web_warn_server"] =
        "Hiện không thể truy cập máy chủ cập nhật. Vì vậy không thể hiển thị thông tin về các sản "
        "phẩm và bản cập nhật có sẵn hoặc đã được cài đặt, và không thể thực hiện thao tác nào.";
    // This text, web_warn_server_or, web_check_settings and web_warn_server_end read as one
    // sentence: try to reconnect, or check the update server settings. The two actions have keys
    // of their own, apart from the words that join them.
    messages["web_try_reconnect"] = "Thử kết nối lại";
    messages["web_warn_server_or"] = ", hoặc";
    messages["web_check_settings"] = "kiểm tra cài đặt máy chủ cập nhật";
    messages["web_warn_server_end"] = ".";
    // The space at the end belongs to the value, here and in web_local_path, and separates the
    // label from whatever is put after it. A mirror is given as the URL of the directory, a local
    // source as the path of the .inf3 file itself.
    messages["web_mirror_url"] = "URL của thư mục chứa tập tin .inf3 ";
    messages["web_local_path"] = "Đường dẫn tuyệt đối đến tập tin .inf3 ";
    messages["web_required_preferences"] = " - các trường bắt buộc";
    messages["web_select_products"] = "Chọn các sản phẩm bạn muốn cài đặt hoặc cập nhật:";
    messages["web_select_installation_types"] = "Chọn kiểu cài đặt cho các sản phẩm:";
    messages["web_install_version"] = "Cài đặt phiên bản:";
    messages["web_installation_type"] = "Kiểu cài đặt:";
    messages["web_upgrade_to"] = "Cập nhật lên:";
    messages["web_bestwith_intro"] =
        "Các phiên bản sản phẩm bạn đã chọn không hoạt động tốt với nhau. Chúng tôi khuyên bạn "
        "chọn các phiên bản sản phẩm như sau:";
    // Stands between two names, so it brings a space on both sides: "A" and "B" around it give "A
    // làm việc tốt hơn với B".
    messages["web_works_better"] = " làm việc tốt hơn với ";
    // The Vietnamese says "You have chosen: " rather than "instead of", so the user's own choice
    // has to follow it, not the recommended version.
    messages["web_instead_of"] = "Bạn đã chọn: ";
    messages["web_iup_cancel_confirm"] = "Cài đặt sản phẩm chưa hoàn thành.\\nVẫn hủy bỏ?";
    messages["web_components_intro"] =
        "Chọn các thành phần bạn muốn cài đặt hoặc cập nhật. Bỏ chọn các ô tương ứng với những "
        "thành phần bạn không muốn cài đặt hoặc cập nhật. Nếu phiên bản sản phẩm mới chứa các "
        "thành phần thay thế, thành phần đang được sử dụng sẽ được đánh dấu bằng dấu sao (*).";
    // Opens the list of extra components that the selection pulls in; web_components_deps_outtro
    // closes it by asking whether to continue.
    messages["web_components_deps_intro1"] =
        "Việc cài đặt các thành phần đã chọn đòi hỏi phải cài đặt cả các thành phần sau:";
    // Covers two causes in one text: a listed component needs something about to be removed, or
    // clashes with something about to be installed. web_components_deps_remove_outtro follows with
    // the result, that these components go too.
    messages["web_components_deps_remove_intro1"] =
        "Các thành phần sau phụ thuộc vào các thành phần bạn sắp gỡ bỏ hoặc xung đột với các "
        "thành phần bạn sắp cài đặt:";
    // Same two causes as the text before, but here the components cannot be removed implicitly.
    // That is why its closing text, web_components_deps_denied_remove_outro, asks for no consent
    // and sends the user to remove them explicitly first.
    messages["web_components_deps_denied_remove_intro"] =
        "Các thành phần sau phụ thuộc vào các thành phần bạn sắp gỡ bỏ hoặc xung đột với các "
        "thành phần bạn sắp cài đặt, nhưng không thể bị gỡ bỏ ngầm định:";
    messages["web_components_deps_conflict_intro"] =
        "Các yêu cầu cài đặt hoặc gỡ bỏ của các thành phần sau xung đột với nhau:";
    // The heading of the legend, "state of the components"; the three states themselves are
    // web_install_product_legend2 to 4, further down.
    messages["web_install_product_legend1"] = "Trạng thái của các thành phần: ";
    messages["web_ac_cancel_confirm"] =
        "Việc thêm hoặc gỡ bỏ thành phần chưa hoàn thành.\\nVẫn hủy bỏ?";
    messages["web_uc_cancel_confirm"] = "Việc cập nhật thành phần chưa hoàn thành.\\nVẫn hủy bỏ?";
    // The placeholders are named, unlike %s, so a translation may put them in any order; the
    // Chinese sets name the total first. The names inside the braces are not words to translate.
    messages["web_components_group_hint_selected"] = "(#{selected} trong số #{total} selected)";
    // Has the same words as web_iup_cancel_confirm under a second key, so a new wording has to be
    // made in both places to keep them alike.
    messages["web_install_cancel_confirm"] = "Cài đặt sản phẩm chưa hoàn thành.\\nVẫn hủy bỏ?";
    messages["web_progress_caption"] = "Các sản phẩm đã xử lý:";
    messages["web_operations_log"] = "Nhật ký thao tác:";
    // The 30 minutes are written into the sentence and are not a placeholder, so the number does
    // not follow a change of the real time limit.
    messages["web_progress_inactivity"] =
        "Ghi chú: Bộ cài Vexon tự động đóng lại sau 30 phút không hoạt động. Trong trường hợp đó, để tiếp tục làm việc với Bộ cài, bạn cần khởi động lại Bộ cài.";
    // The four texts from here on name what was wrong with the back end's answer: no root element,
    // a wrong one, no status attribute, no product name. web_err_pl_responce is the general form
    // without a cause. Keys are matched by exact spelling, so "responce" has to stay the same
    // wherever it is looked up.
    messages["web_err_pl_responce_no_root"] =
        "Phản hồi sai từ phần phụ trợ: không có yếu tố gốc.";
    messages["web_err_pl_responce_wrong_root"] = "Phản hồi sai từ phần phụ trợ: yếu tố gốc sai.";
    messages["web_err_pl_responce_no_status"] =
        "Phản hồi sai từ phần phụ trợ: thiếu thuộc tính trạng thái.";
    messages["web_err_pl_responce_no_prodname"] =
        "Phản hồi sai từ phần phụ trợ: thiếu tên sản phẩm.";
    // First half of the warning: installing an older version over this update does not roll it
    // back and may damage the system and its data. The advice to back up first is in
    // web_downgrade_warning_for_vexon_10_line2.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "QUAN TRỌNG: Không thể quay lại phiên bản cũ bằng cách cài đặt một phiên bản Vexon trước "
        "đó đè lên bản cập nhật này. Nếu bạn thử làm vậy, hệ thống có nguy cơ gặp sự cố và dữ "
        "liệu có thể mất tính nhất quán.";
    // Written in the first person because it is a statement the user agrees to, as is
    // web_confirm_continue_setup_ignore_issues.
    messages["web_customer_feedback"] =
        "Tôi muốn giúp Vexon làm ra những sản phẩm tốt hơn nữa bằng cách gửi thông tin về các vấn "
        "đề khi cài đặt và cập nhật, cũng như các vấn đề khác nếu có.";

    // Further texts
    messages["web_intro1"] = "Chào mừng bạn đến với";
    // Completes web_intro1, "Welcome to", with the installer's name. Neither piece holds a space
    // or a full stop at the join.
    messages["web_intro2"] = "Bộ cài Vexon";
    messages["web_language"] = "Ngôn ngữ";
    messages["web_user_notice"] =
        "Đăng nhập bằng tên người dùng và mật khẩu của quản trị viên máy chủ (root).";
    messages["web_login"] = "Tên đăng nhập";
    messages["web_password"] = "Mật khẩu";
    messages["web_submit_user"] = "Đăng nhập";
    messages["web_copyright_notice"] = "Bảo lưu mọi quyền.";
    // One text for a wrong name and a wrong password; it does not say which of the two was wrong.
    messages["web_bad_login"] = "Tên đăng nhập hoặc mật khẩu không đúng. Vui lòng thử lại.";
    messages["web_wait_note"] = "Vui lòng chờ trong khi thông tin đăng nhập được kiểm tra.";
    messages["web_selfupgrade_prepare"] = "Bộ cài Vexon đang tải phiên bản mới. Vui lòng chờ.";
    messages["web_selfupgrade_ready"] = "Phiên bản mới của Bộ cài Vexon đã được khởi động.";
    messages["web_short_intro"] = "Chọn một thao tác";
    messages["web_short_or_intro"] = "Cài đặt hoặc nâng cấp sản phẩm";
    messages["web_summary_page"] = "Tóm tắt";
    messages["web_preferences_page"] = "Tùy chọn";
    // The operations follow a pattern of keys: the plain key is the title, _rem the explanation
    // below it, and _none the reason why there is nothing to do.
    messages["web_ins_upg_product"] = "Cài đặt hoặc nâng cấp sản phẩm";
    messages["web_ins_upg_product_rem"] =
        "Cài đặt sản phẩm mới, hoặc nâng cấp sản phẩm đã cài đặt lên phiên bản mới hơn.";
    messages["web_update_components"] = "Cập nhật thành phần";
    messages["web_update_components_rem"] =
        "Cài đặt các bản cập nhật mới nhất của các thành phần đã cài đặt.";
    messages["web_add_components"] = "Thêm thành phần";
    messages["web_add_components_rem"] = "Thêm thành phần vào sản phẩm đã cài đặt.";
    messages["web_ins_upg_product_none"] =
        "Tất cả sản phẩm đã được cài đặt và không có phiên bản mới hơn.";
    messages["web_update_components_none"] =
        "Các thành phần đã cài đặt đều đã được cập nhật.";
    // States two conditions at once, nothing left to add and nothing that can be removed, so it is
    // true only when both hold.
    messages["web_add_components_none"] =
        "Tất cả thành phần của các sản phẩm đã cài đặt đều đã được cài đặt và không thể gỡ bỏ thành phần nào.";
    // Unlike the _none texts, which speak of products already installed, this one is for a system
    // with no product at all.
    messages["web_operation_needs_product"] =
        "Chưa có sản phẩm nào được cài đặt.";
    messages["web_add_remove_components"] = "Thêm hoặc gỡ bỏ thành phần";
    messages["web_add_remove_components_rem"] =
        "Thêm thành phần vào sản phẩm đã cài đặt, hoặc gỡ bỏ thành phần khỏi sản phẩm đó.";
    messages["web_product_update_avail"] = "Có bản cập nhật.";
    messages["web_product_not_installed"] = "Chưa cài đặt";
    messages["web_prodversion_details"] = "Chi tiết phiên bản";
    messages["web_product_details"] = "Chi tiết sản phẩm";
    messages["web_product_version"] = "Phiên bản";
    messages["web_deckwright_using"] = "Bạn đang sử dụng Bộ cài Vexon.";
    messages["web_terms_conditions"] = "Điều khoản và điều kiện";
    messages["web_product_source"] = "Nguồn sản phẩm";
    messages["web_download_from"] = "Tải về từ";
    messages["web_official_server"] = "Máy chủ cập nhật chính thức của Vexon";
    messages["web_mirror_server"] = "Máy chủ mirror";
    messages["web_local_media"] = "Phương tiện cục bộ";
    messages["web_storage_directory"] = "Thư mục chứa các tập tin đã tải về";
    messages["web_proxy_using"] = "Sử dụng máy chủ proxy";
    messages["web_proxy_address"] = "Địa chỉ và cổng của máy chủ proxy";
    messages["web_proxy_auth"] = "Máy chủ proxy yêu cầu xác thực";
    // "Cài đặt" means both "install" and "settings"; here, and in web_components_params and
    // web_params_note, it means settings.
    messages["web_installer_settings"] = "Cài đặt của Bộ cài";
    messages["web_interface_language"] = "Ngôn ngữ giao diện";
    messages["web_save_preferences"] = "Lưu";
    messages["web_discard_changes"] = "Hủy các thay đổi";
    messages["web_bad_fields_values"] =
        "Một số trường có giá trị không đúng. Hãy sửa lại và thử lại.";
    messages["web_field_locked_by_vendor"] =
        "Giá trị này do nhà cung cấp của bạn thiết lập và không thể thay đổi.";
    messages["web_enable_source_edit_hint"] =
        "Để sử dụng nguồn khác, hãy khởi động lại Vexon Installer với nguồn đó trên dòng lệnh.";
    messages["web_source_change_hint"] =
        "Khi bạn thay đổi nguồn, danh sách sản phẩm có sẵn sẽ được đọc lại.";
    messages["web_preview_components"] = "Xem trước các thành phần";
    messages["web_continue"] = "Tiếp tục";
    messages["web_back"] = "Quay lại";
    messages["web_confirm_continue_setup_ignore_issues"] =
        "Tôi hiểu các rủi ro và muốn tiếp tục mà không giải quyết các vấn đề.";
    messages["web_select_checkbox_to_continue"] = "Đánh dấu vào ô để tiếp tục.";
    messages["web_cancel_installation"] = "Hủy cài đặt";
    messages["web_cancel_upgrade"] = "Hủy nâng cấp";
    messages["web_products_allready_installed"] =
        "Các sản phẩm và thành phần đã chọn đã được cài đặt.";
    messages["web_products_installed_success"] = "Tất cả thay đổi đã được áp dụng thành công.";
    messages["web_bestwith_outtro"] =
        "Quay lại để thay đổi phiên bản, hoặc tiếp tục với các phiên bản bạn đã chọn.";
    messages["web_components_add"] = "Chọn các thành phần cần thêm";
    messages["web_components_update"] = "Chọn các thành phần cần cập nhật";
    messages["web_show_only_installed"] = "Chỉ hiển thị các thành phần đã cài đặt";
    messages["web_add_components_intro"] =
        "Chọn các thành phần bạn muốn thêm vào sản phẩm hoặc gỡ bỏ khỏi sản phẩm.";
    messages["web_update_components_intro"] = "Chọn các thành phần bạn muốn cập nhật.";
    messages["web_components_deps_outtro"] = "Bạn có muốn tiếp tục không?";
    messages["web_components_deps_remove_outtro"] =
        "Các thành phần này cũng sẽ bị gỡ bỏ. Bạn có muốn tiếp tục không?";
    messages["web_components_deps_denied_remove_outro"] =
        "Trước tiên hãy gỡ bỏ rõ ràng các thành phần này, sau đó thử lại.";
    messages["web_components_deps_conflict_outro"] =
        "Thay đổi lựa chọn của bạn để giải quyết xung đột.";
    // Same words as web_discard_changes, though the keys are separate and the Chinese sets tell
    // the two apart.
    messages["web_cancel_modifying"] = "Hủy các thay đổi";
    messages["web_cancel_updating"] = "Hủy cập nhật";
    messages["web_install_product_legend2"] = "Đã cài đặt";
    messages["web_install_product_legend3"] = "Có bản cập nhật";
    messages["web_install_product_legend4"] = "Chưa cài đặt";
    // Lower case, unlike the dropdown texts below, so that the word can stand inside a line and
    // not only at its start.
    messages["web_components_to_be_installed"] = "cài đặt";
    messages["web_components_to_be_removed"] = "gỡ bỏ";
    // By their wording the four dropdown texts form two pairs: keep or remove for a component that
    // is installed, leave out or install for one that is not.
    messages["web_components_dropdown_leave_installed"] = "Vẫn giữ cài đặt";
    messages["web_components_dropdown_delete"] = "Gỡ bỏ";
    messages["web_components_dropdown_do_not_install"] = "Không cài đặt";
    messages["web_components_dropdown_to_install"] = "Cài đặt";
    messages["web_components_uninstall_not_supported"] = "Không thể gỡ bỏ thành phần này";
    messages["web_components_params"] = "Cài đặt thành phần";
    messages["web_params_note"] = "Xác định các cài đặt của các thành phần đã chọn.";
    messages["web_progress_waiting"] = "Đang chờ";
    messages["web_inprogress"] = "Đang thực hiện";
    messages["web_err_pl_responce"] = "Phản hồi sai từ phần phụ trợ.";
    messages["web_downgrade_warning_for_vexon_10_line2"] =
        "Hãy sao lưu dữ liệu của bạn trước khi tiếp tục.";
    messages["web_select_product"] = "Chọn %s";
    messages["web_most_used_components"] =
        "Cài đặt các thành phần được dùng nhiều nhất";
    // The arguments go in by position: first the field's name, then the limit. With "Mật khẩu" and
    // "64" it reads "Giá trị của trường Mật khẩu quá dài: chỉ chấp nhận tối đa 64 ký tự." Both are
    // %s, so the number has to be passed as text.
    messages["web_field_too_long"] =
        "Giá trị của trường %s quá dài: chỉ chấp nhận tối đa %s ký tự.";
    messages["web_login_wait"] =
        "Có quá nhiều lần đăng nhập thất bại từ mạng của bạn. Vui lòng đợi %s giây trước khi thử lại.";
    messages["web_wizard_refreshing"] =
        "Trình cài đặt đang làm mới dữ liệu. Trang này sẽ tự làm mới trong giây lát.";
    messages["web_installation_stopped"] =
        "Quá trình cài đặt đã bị dừng theo yêu cầu của người vận hành và trình cài đặt đã kết "
        "thúc.";
    messages["web_catalogue_next_try"] = "Lần thử tiếp theo sau %s giây.";
    messages["web_catalogue_try_now"] = "Thử lại ngay";
    // The reason for the last failure goes in at the very end, after the colon, so it can be of
    // any length without breaking the sentence; no full stop is added after it.
    messages["web_catalogue_retrying"] =
        "Trình cài đặt đang đọc lại danh sách sản phẩm. Lần thử gần nhất đã thất bại: %s";
    // Names the page by its title, so "Tùy chọn" has to stay equal to web_preferences_page.
    messages["web_catalogue_change_source"] =
        "Để đọc từ nguồn khác hoặc qua proxy khác, hãy thay đổi chúng trên trang Tùy chọn.";
    // The counterpart of web_catalogue_change_source for a source given at start: it sends the
    // user to the command line instead of the preferences page. --source is an option to be typed
    // and stays untranslated.
    messages["web_catalogue_restart_with_source"] =
        "Nguồn này được chỉ định trên dòng lệnh. Để dùng nguồn khác, hãy dừng trình cài đặt "
        "và khởi động lại với --source khác.";
}
