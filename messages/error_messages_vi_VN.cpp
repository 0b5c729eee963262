/*
 * Loads the Vietnamese wording of failures and rejected setting values into a map that the caller
 * owns and passes by reference. One function does it in a straight run of assignments with no
 * branch, lookup or formatting, so no entry depends on another and the groups only help the
 * reader. Keys are fixed English identifiers and the values are patterns whose slots stay unfilled
 * here. The number and order of the slots in each text therefore form an agreement with the code
 * that later supplies the values, and a rewording that moves a slot changes which value lands
 * where.
 */
#include "messages/MessageSets.h"

// Vietnamese error messages: the texts of failures and of rejected setting
// values. "%s" takes the caller's arguments in the English order; a text that
// ends in a blank, a colon or a line break is completed by its caller. Some
// texts write their tone marks as combining characters after the vowel: they
// are kept as written.
void fill_error_messages_vi_VN(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "Bạn chưa xác định tên thành phần trong phần mô tả của một thành phần.";
    messages["err_no_debpartver"] = "Xảy ra một lỗi nội bộ trong DebVersion, dòng <số dòng>";

    // External commands
    messages["err_exec_cmd"] = " Lệnh đầy đủ là: %s";
    // This text and the next two separate the stages of starting an external command: creating the
    // pipes, fork(), then exec(). None has a slot, so neither the command nor the system's reason
    // appears in them.
    messages["err_exec_pipefail"] = "Không thể tạo các đường ống để các tiến trình giao tiếp nội bộ với nhau.";
    messages["err_exec_forkfail"] = "Không thể thực thi lệnh bên ngoài: thao tác fork() thất bại.";
    // Here a child process already existed but could not turn into the command, whereas after a
    // failed fork() there is no child at all.
    messages["err_exec_execfail"] = "Không thể thực thi lệnh bên ngoài: thao tác exec() thất bại.";
    // A process ended by a signal has no exit status, so it gets its own text instead of
    // err_exec_non_zero, which needs a status to print.
    messages["err_exec_signal"] =
        "Tiến trình được thực thi đã bị dừng do nhận được một tín hiệu chưa được xử lý từ hệ thống.";
    messages["err_exec_cmd_not_found"] =
        "Không thể thực thi lệnh bên ngoài '%s': không tìm thấy lệnh.";
    // The command comes first and its exit status second: "rpm -q x" and "1" give "'rpm -q x' ...
    // 0: 1." The 0 before the colon is part of the sentence ("a status other than 0"), not a
    // value.
    messages["err_exec_non_zero"] = "Lệnh bên ngoài '%s' đã kết thúc với trạng thái khác 0: %s.";
    // The slot is the name of the tool, not its output. This covers a tool that yielded nothing,
    // which is a different case from one that could not be run.
    messages["err_empty_output"] = "Không nhận được dữ liệu nào từ tiện ích %s.";

    // Single-instance lock
    messages["err_lock_get"] = "Không thể khóa tập tin <tên tập tin> do lỗi hệ thống.";
    // Reports that the installer is already running, which is not a system failure, so there is no
    // file name and no reason to fill in.
    messages["err_lock_locked"] = "Bộ cài Vexon đang chạy.";
    // Takes the file, then the system's reason. err_lock_failed takes the same two values in the
    // same order and differs only in leaving out the words "due to a system error".
    messages["err_lock_file"] = "Không thể khóa tập tin %s do lỗi hệ thống: %s";
    messages["err_lock_shutdown"] = "Không thể mở khóa tập tin %s";
    messages["err_bad_semnum"] =
        "Đã xảy ra lỗi khi cố gắng khóa một tập tin. Lỗi trong Lock, dòng ..";
    messages["err_lock_failed"] = "Không thể khóa tập tin %s: %s";
    // Unlike err_lock_shutdown, which has a single slot for the file, this one also takes the
    // reason. The two keys can't be exchanged without changing the number of arguments.
    messages["err_unlock_failed"] = "Không thể mở khóa tập tin %s: %s";
    // Means that the state of the lock is unknown: the text claims neither that the file is locked
    // nor that it is free.
    messages["err_lock_test"] = "Không thể kiểm tra tập tin %s có đang bị khóa hay không: %s";

    // Numbers
    messages["err_non_digit"] = "Định dạng số không hợp lệ.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Có lỗi trong tập tin cấu hình của Bộ cài Vexon.";
    // Class and method names inside the texts stay untranslated, so that a message reported by a
    // user can be searched for in the sources.
    messages["err_basepkg_noread"] =
        "Lỗi nội bộ: lớp Package không hỗ trợ phương thức readInfo()";
    messages["err_cache_pkgvers"] = "Phần mô tả gói thiếu số phiên bản.";
    // States the expected shape of an entry: one character, then a colon. "P:abc" fits it; "Pabc"
    // does not, as its second character is "a".
    messages["err_cache_semicolon"] =
        "Mục sai dạng trong phần mô tả gói: ký tự thứ hai không phải là dấu hai chấm.";
    messages["err_cache_shortline"] =
        "Mô tả gói dạng sai: \n"
        "một trong các dòng quá ngắn để trở thành một mô tả.";
    messages["err_cache_multitag"] = "Phần mô tả gói có các mục trùng lặp.";
    // The general form, for a malformed description with no detail. err_cache_shortline opens with
    // the same words but goes on to name the cause, a line that is too short.
    messages["err_cache_descend"] = "Mô tả gói dạng sai.";
    messages["err_cache_unexpend"] = "Tập tin không đầy đủ";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Không thể tải về tổng MD5 của tập tin thực thi mới của Bộ cài Vexon.";
    // The slot takes the version that was downloaded, not the one the product needs. In the next
    // text it is the other way round: there the slot is the version that was asked for.
    messages["err_selfupg_avail_ver_too_low"] =
        "Phiên bản %s đã tải về không phù hợp để cài đặt sản phẩm bạn đã chọn.";
    messages["err_unable_to_satisfy_version"] =
        "Không tìm thấy phiên bản yêu cầu '%s' trên máy chủ.\n"
        "Điều này có thể do lỗi cấu hình tại nguồn cài đặt.";
    // There is no slot for the reason; it is appended after the closing blank. With "timeout" the
    // line ends in ": timeout", and without that blank the two would run together.
    messages["err_self_upgrade_failed"] = "Không thể nhận phiên bản yêu cầu của Bộ cài Vexon: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Không thể cài đặt các thành phần đã chọn do có vấn đề về phụ thuộc giữa các gói.";
    // Holds the same sentence as err_deps_nochance under a separate key. A change of wording has
    // to be made in both if they are to stay alike.
    messages["err_bad_deps"] =
        "Không thể cài đặt các thành phần đã chọn do có vấn đề về phụ thuộc giữa các gói.";
    // The slot names the package that has to be removed first, not the one being installed; the
    // text reads wrongly if the two are mixed up.
    messages["err_deps_badpkg"] =
        "Không thể tiếp tục cài đặt cho đến khi gói %s được gỡ bỏ khỏi hệ thống.";
    messages["err_deps_resolve_build"] = "Không thể cài đặt gói \"%s\".";
    // The dependency comes first and the package that requires it second: "libA" and "B" mean that
    // B needs libA. Swapping them still formats without complaint but blames the wrong package.
    // The blank that opens the second line shows as a small indent.
    messages["err_deps_install_build"] =
        "Không thể giải quyết phụ thuộc của \"%s\" mà\n"
        " gói \"%s\" yêu cầu.";
    messages["err_deps_conflict"] =
        "Các yêu cầu cài đặt hoặc gỡ bỏ của các thành phần sau xung đột với nhau: ";
    // The list appended here holds components that the user did not name but that would have to go
    // as well. The text asks for them to be named explicitly instead of announcing their removal.
    messages["err_deps_deny_implicit_remove"] =
        "Để gỡ bỏ một số thành phần được yêu cầu, bạn cũng cần gỡ bỏ rõ ràng các thành phần sau: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Không thể tạo lập biểu thức chính quy '%s': %s";
    // The call and the line number are plain characters in the literal, not computed at run time.
    // The literal is split over two source lines, and the blank at the end of the first piece
    // keeps the words apart once the compiler joins them.
    messages["err_bad_match_arg"] =
        "Lỗi nội bộ của trình cài đặt: đối số NULL được chỉ định thay vì chuỗi văn bản "
        "(Regexp:match(), dòng 31).";
    messages["err_regexp_nomem"] =
        "Trong khi tìm kiếm bằng biểu thức chính quy, hệ thống đã hết bộ nhớ.";
    // This text and err_bad_subexpr2 state the same precondition for two methods, getNumSubexpr
    // and matchSub: the expression must contain subexpressions.
    messages["err_bad_subexpr"] =
        "Không thể gọi hàm getNumSubexpr: hàm này chỉ chấp nhận các biểu thức chính quy có chứa "
        "biểu thức con.";
    messages["err_bad_subexpr2"] =
        "Không thể gọi hàm matchSub: hàm này chỉ chấp nhận các biểu thức chính quy có chứa biểu "
        "thức con.";
    // Means the same as err_regexp_nomem, but the opening words differ slightly, so the shown text
    // still tells which of the two keys was used.
    messages["err_regexp_nomem2"] =
        "Khi chạy tìm kiếm bằng biểu thức chính quy, hệ thống đã hết bộ nhớ.";
    messages["err_bad_submatch"] =
        "Không thể gọi hàm getMatch: hàm này chỉ chấp nhận các biểu thức chính quy hỗ trợ khớp "
        "con.";
    // The counterpart of err_bad_subexpr2. There matchSub met an expression without
    // subexpressions; here getMatch was used where subexpressions call for matchSub.
    messages["err_badmatch"] =
        "Không thể gọi hàm getMatch: hàm này không hỗ trợ biểu thức con. Biểu thức con đòi hỏi "
        "sử dụng hàm matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Không thể khởi tạo thư viện RPM.";
    // Shares its first line with err_rpm_info_brief and err_msi_info_brief. Only the second line
    // tells the package systems apart, by naming what could not be read: dpkg-query, rpm or the
    // list of installed products.
    messages["err_deb_info_brief"] =
        "Không thể lấy thông tin về các gói đã cài đặt trong hệ thống:\n"
        "Không thể đọc đầu ra của tiện ích dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Không thể lấy thông tin về gói %s từ kho apt.";
    messages["err_rpm_info_brief"] =
        "Không thể lấy thông tin về các gói đã cài đặt trong hệ thống:\n"
        "Không thể đọc đầu ra của tiện ích rpm.";
    // Ends in a bare colon, with neither a blank nor a line break, so whatever follows must bring
    // its own separator. The next two texts have the same first line but carry the line break and
    // the detail themselves.
    messages["err_rpm_info_full"] =
        "Không thể lấy thông tin chi tiết về các gói đã cài đặt trong hệ thống:";
    // Opening the output of rpm failed here; err_rpm_info_full_read_done is for output that could
    // not be read.
    messages["err_rpm_info_full_read"] =
        "Không thể lấy thông tin chi tiết về các gói đã cài đặt trong hệ thống:\n"
        "Không thể mở đầu ra của tiện ích rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Không thể lấy thông tin chi tiết về các gói đã cài đặt trong hệ thống:\n"
        "Không thể đọc đầu ra của tiện ích rpm.";
    messages["err_msi_info_brief"] =
        "Không thể lấy thông tin về các gói đã cài đặt trong hệ thống:\n"
        "Không thể lấy danh sách các sản phẩm đã cài đặt.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Có lỗi cú pháp trong dòng '%s':\n"
        "bạn cần phân tách các giá trị bằng khoảng trắng.";
    messages["err_empty_version"] = "Chưa xác định phiên bản. Lỗi trong Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Lỗi cú pháp trong tập tin %s:\n"
        "%s";
    messages["err_inf3_root"] = "Không tìm thấy yếu tố gốc XML trong tập tin %s";
    // Here a root element exists but has the wrong name, while err_inf3_root means that no root
    // element was found.
    messages["err_inf3_nonprod"] =
        "Lỗi cú pháp trong tập tin %s:\n"
        "yếu tố gốc được đặt tên không đúng.";
    messages["err_inf3_noid"] = "Thuộc tính 'id' của yếu tố gốc không được tìm thấy trong tập tin %s";
    messages["err_prod_keypkg"] = "Không tìm thấy danh sách các gói chính của sản phẩm trong tập tin %s";
    messages["err_inf3_norel"] = "Không có danh sách các phiên bản phát hành của sản phẩm trong tập tin %s";
    // The file comes first and the place within it second. A file lists several releases, so its
    // name alone would not show which entry lacks the attribute. The other attribute texts with
    // two slots keep the same order.
    messages["err_inf3_relid"] =
        "Không tìm thấy thuộc tính phiên bản phát hành 'id' trong tập tin %s, tại %s";
    messages["err_inf3_relname"] =
        "Không tìm thấy thuộc tính phiên bản phát hành 'name' trong tập tin %s, tại %s";
    messages["err_inf3_relver"] =
        "Không tìm thấy thuộc tính phiên bản phát hành 'version' trong tập tin %s, tại %s";
    // Attribute names in single quotes are the literal names used in the XML file. They must not
    // be translated, or the reader could not find them there.
    messages["err_inf3_upgalw"] =
        "Không tìm thấy thuộc tính phiên bản phát hành 'upgrade_allowed_from' trong tập tin %s, "
        "tại %s";
    messages["err_inf3_vndr"] = "Không tìm thấy thuộc tính bản dựng 'os_vendor' trong tập tin %s, tại %s";
    messages["err_inf3_osname"] = "Không tìm thấy thuộc tính bản dựng 'os_name' trong tập tin %s, tại %s";
    messages["err_inf3_osver"] =
        "Không tìm thấy thuộc tính bản dựng 'os_version' trong tập tin %s, tại %s";
    messages["err_inf3_osarch"] = "Không tìm thấy thuộc tính bản dựng 'os_arch' trong tập tin %s tại %s";
    messages["err_inf3_bcfg"] = "Không tìm thấy thuộc tính bản dựng 'config' trong tập tin %s, tại %s";
    // Here the attribute's name is the value supplied, and no file is given. In the texts above,
    // the name is fixed in the sentence and the slots hold the file and the place.
    messages["err_missing_attr"] = "Không tìm thấy thuộc tính %s.";
    // The attribute is present but empty; err_inf3_bcfg covers the case where it is missing
    // altogether.
    messages["err_inf_fname"] = "Thuộc tính bản dựng 'config' bị trống.";
    // The second slot stands on a line of its own, so a parser report of several lines starts at
    // the left edge. err_inf3_parse has the same wording.
    messages["err_config_parse"] =
        "Lỗi cú pháp trong tập tin %s:\n"
        "%s";
    messages["err_binf3_build"] = "Yếu tố gốc được đặt tên không đúng trong tập tin %s";
    messages["err_binf3_comps"] = "Không tìm thấy danh sách các thành phần sản phẩm trong tập tin %s";
    // The slot is a component, while in the two texts above it is a file.
    messages["err_binf3_compkey"] = "Danh sách các gói chính của thành phần %s bị trống.";

    // Components and builds
    messages["err_comp_instalr"] = "Thành phần %s đã được cài đặt.";
    messages["err_comp_uninstall_not_supported"] = "Không thể gỡ bỏ thành phần %s.";
    messages["err_comp_notavail"] = "Thành phần %s không có sẵn.";
    messages["err_comp_required"] =
        "Không thể loại trừ thành phần %s:\n"
        "đây là thành phần bắt buộc.";
    // Refuses to remove a required component, while err_comp_required refuses to leave one out of
    // the selection. The reason given on the second line is the same.
    messages["err_comprem_required"] =
        "Không thể gỡ bỏ thành phần %s:\n"
        "đây là thành phần bắt buộc.";
    // The two files play equal parts in the sentence, so their order does not affect the meaning.
    // The same goes for the two products in err_incompatible_products.
    messages["err_misheaders"] =
        "Các tập tin cấu hình %s và %s của Bộ cài Vexon chứa các danh sách gói không khớp nhau.";
    messages["err_mispkg"] =
        "Không tìm thấy gói %s trong bất kỳ kho gói nào, vì vậy không thể cài đặt gói này.";
    messages["err_incompatible_products"] =
        "Không thể cài đặt các sản phẩm '%s' và '%s' trên cùng một máy chủ.";

    // Downloads and package sources
    messages["err_curl_init"] = "Không thể khởi tạo thư viện 'curl'.";
    messages["err_curl_setup"] = "Không thể thiết lập thư viện 'curl'.";
    messages["err_pkg_dwnld"] =
        "Không thể tải về tập tin %s:\n"
        "%s";
    messages["err_misfile"] = "Không tìm thấy tập tin %s.";
    // Takes the file, the expected sum and the actual sum, in that order. With "a.rpm", "11" and
    // "22" the end reads "expected: 11, actual: 22". Two MD5 sums look alike, so swapping the last
    // two would go unnoticed and send the reader after the wrong value.
    messages["err_mk5check"] =
        "Tổng kiểm tra MD5 của tập tin %s không khớp với giá trị được xác định trong tập tin cấu "
        "hình. Mong đợi: %s, thực tế: %s.";
    messages["err_no_apt"] = "Không tìm thấy tiện ích 'apt' trong hệ thống.";

    // Installation
    messages["err_downgrade"] =
        "Hệ thống của bạn đã cài đặt phiên bản mới hơn của gói %s. Quá trình cài đặt sẽ không "
        "tiếp tục.";
    messages["err_unkn_pkgtype"] = "Lỗi nội bộ trong Installer, dòng 251: kiểu gói không xác định.";
    // The first line is shared by the texts for the steps that set up a transaction: the pipe,
    // fork and the switch to non-blocking mode. The second line names the step, and the slot takes
    // the system's reason.
    messages["err_rpmtrans_pipe"] =
        "Không thể thực hiện giao dịch RPM.\n"
        "Không thể tạo đường ống: %s";
    messages["err_rpmtrans_fork"] =
        "Không thể thực hiện giao dịch RPM.\n"
        "Không thể thực hiện thao tác fork: %s";
    messages["err_rpmtrans_noblock"] =
        "Không thể thực hiện giao dịch RPM.\n"
        "Không thể chuyển đường ống sang chế độ không chặn:\n"
        "%s";
    // From here the first line changes from "could not perform" to "an error occurred while
    // performing": the transaction may already have been under way, so the text does not suggest
    // that nothing happened.
    messages["err_rpmtrans_read"] =
        "Đã xảy ra lỗi khi thực hiện giao dịch RPM:\n"
        "không thể đọc từ đường ống.";
    messages["err_rpmtrans_sig"] =
        "Đã xảy ra lỗi khi thực hiện giao dịch RPM:\n"
        "nhận được một tín hiệu chưa được xử lý từ hệ thống.";
    messages["err_undef_wmode"] = "Lỗi nội bộ trong main, dòng 348: chế độ thao tác không xác định.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Hãy chạy Vexon Installer với tùy chọn --show-releases hoặc lệnh 'list' để nhận danh sách "
        "các sản phẩm và các bản phát hành mới nhất của chúng có sẵn để cài đặt. Sử dụng tùy chọn "
        "--show-all-releases hoặc lệnh 'list-all' để nhận danh sách tất cả các sản phẩm và các "
        "bản phát hành của chúng từ nguồn cài đặt.";
    messages["err_no_product_id"] = "Không có sản phẩm nào có ID '%s' ở nguồn cài đặt.";
    // The release comes first and the product second, although the product is the wider term:
    // release "2.1" of product "abc" is passed as "2.1", "abc".
    messages["err_no_release_id"] =
        "Không có bản phát hành nào có ID '%s' của sản phẩm '%s' ở nguồn cài đặt.";
    // The slot is the product's ID, not the release. The text is about an installed version that
    // the source no longer offers, so it advises moving to the next available version.
    messages["err_rel_nocurrent"] =
        "Phiên bản hiện đang được cài đặt của sản phẩm có ID '%s' không còn có sẵn ở nguồn cài "
        "đặt.\n"
        "Vui lòng nâng cấp lên phiên bản sản phẩm có sẵn tiếp theo để nhận các bản cập nhật phần "
        "mềm.";
    messages["err_prod_nocurrent"] = "Sản phẩm '%s' chưa được cài đặt.";
    // Release first, then product. The sentence holds only if two things are true together: the
    // source lacks the installed release and also lacks any release that could update it.
    messages["err_installed_release_not_offered"] =
        "Bản phát hành %s của sản phẩm '%s' đã được cài đặt, nhưng nguồn cài đặt này không cung "
        "cấp bản phát hành đó cũng như bản phát hành có thể cập nhật nó.";

    // Runs and options
    messages["err_no_command"] =
        "Không có tùy chọn lệnh nào được xác định. \n"
        "Để biết danh sách các tùy chọn lệnh, chạy tiện ích Vexon Installer bằng tùy chọn --help-options.";
    // The closing blank lets another sentence follow on the same line.
    messages["err_stopped_by_user"] = "Quá trình cài đặt đã bị dừng theo yêu cầu của người dùng. ";
    // Lack of disk space is given only as a possible cause. err_download_folder_full, at the end
    // of the function, states it as a fact and names the folder.
    messages["err_no_space2"] =
        "Không thể tải về tập tin, có thể do không đủ dung lượng đĩa trống.\n";
    messages["err_rcfile_open"] = "Không thể đọc tập tin cấu hình %s của trình cài đặt.";
    messages["err_unkn_option"] =
        "Đã xác định một tùy chọn không xác định. Hãy chạy Bộ cài Vexon với tùy chọn "
        "--help-options để xem các tùy chọn có sẵn trong giao diện dựa trên tùy chọn mà bạn đang "
        "sử dụng.";
    // Ends in a colon and a line break, so the list of stray arguments starts on a line of its
    // own.
    messages["err_unkn_arg"] =
        "Lỗi phân tích dòng lệnh: không được có thêm đối số nào sau các tùy chọn.\n"
        "Các đối số sau được tìm thấy sau tùy chọn cuối cùng:\n";
    // The slots are bare, so the option names must bring their own dashes. err_opt_conflict, with
    // nearly the same meaning, writes the dashes itself.
    messages["err_cmd_override"] =
        "Đã xác định một tổ hợp tùy chọn sai. Không thể sử dụng đồng thời các tùy chọn %s và %s.\n"
        "Tham khảo trang trợ giúp của trình cài đặt để biết chi tiết (chạy Vexon Installer với "
        "tùy chọn --help-options).";
    // The rejected value comes first and the parameter second: "maybe" and "debug" say that
    // "maybe" was given for "debug". err_param_invalid uses the opposite order.
    messages["err_bool_val"] =
        "Giá trị sai \"%s\" đã được xác định cho tham số \"%s\".\n"
        "Bạn chỉ có thể sử dụng giá trị \"yes\" hoặc \"no\" với tham số này.";
    // Ends in a colon without a blank, while the two warnings below end in a blank. Text appended
    // on the same line needs its own separator here but not there.
    messages["err_rc_syntax"] = "Lỗi cú pháp trong tập tin cấu hình Bộ cài Vexon:";
    // Despite the err_ prefix of the key, this text and the next announce themselves as warnings.
    // The next one adds that the outdated parameter was ignored.
    messages["err_rc_param"] = "CẢNH BÁO: Tham số không xác định trong tập tin cấu hình Bộ cài Vexon: ";
    messages["err_rc_ignored"] =
        "CẢNH BÁO: Thông số đã lỗi thời bị bỏ qua trong tập tin cấu hình Bộ cài Vexon: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "Tất cả các dòng phải ở định dạng 'parameter_name=parameter_value'.";
    // For a line with no equals sign, such as "abc". A line like "abc=", which has the sign but
    // nothing after it, belongs to err_rc_value. Both quote the offending text first and end with
    // the same reminder of the format.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Dấu bằng (=) bị thiếu.\n"
        "Tất cả các dòng phải ở định dạng 'parameter_name=parameter_value'.";
    messages["err_rc_value"] =
        "'%s' - thiếu giá trị tham số.\n"
        "Tất cả các dòng phải ở định dạng 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "Không thể đồng thời sử dụng tùy chọn --enable-xml-output và --show-os-list.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Không thể tính tổng kiểm tra MD5 cho tập tin %s.";
    // This text and the next two follow a package through the steps before installation: opening
    // its file, reading its header, adding it to the RPM transaction. The slot is the package each
    // time.
    messages["err_pkgopen"] = "Không thể cài đặt gói %s vì mở tập tin gói thất bại.";
    messages["err_pkgread_rpmts"] = "Không thể cài đặt gói %s vì đọc phần đầu của gói thất bại.";
    messages["err_pkg_instadd"] =
        "Không thể cài đặt gói %s vì thêm gói vào giao dịch RPM thất bại.";
    // The check concerns the set of packages as a whole, so no single package is named.
    messages["err_rpmtrans_check"] =
        "Không thể cài đặt các gói:\n"
        "Bộ cài Vexon không thể giải quyết các phụ thuộc của gói.";
    messages["err_pkgread"] = "Không thể đọc tập tin gói %s.";
    messages["err_syscache_open"] = "Không thể mở tập tin %s.";
    messages["err_syscache_read"] = "Không thể đọc mô tả các gói từ tập tin %s.";
    messages["err_no_cm"] = "Lỗi nội bộ trong SourceSysStd, dòng 36: thiếu đối tượng ComponentManager.";

    // Console
    messages["err_user_lost"] = "Bạn vừa kết thúc phiên làm việc bằng cách nhấn Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Không thể tạo thư mục %s: %s";
    messages["err_empty_comp"] = "Không có gói nào trong thành phần %s.";
    messages["err_rmfile2"] = "Không thể xóa tập tin %s: %s";
    messages["err_copy1"] = "Không thể sao chép tập tin %s vì không có tập tin như vậy.";
    // The second slot is the directory that was found where a file was expected.
    messages["err_copy2"] =
        "Không thể sao chép tập tin %s vì có một thư mục %s, chứ không phải tập tin.";
    // Source first, destination second. The text reports a refusal to copy over an existing file,
    // not a failure of the system, so it takes no reason.
    messages["err_copy3"] =
        "Không thể sao chép tập tin %s sang %s vì tập tin có tên như vậy đã tồn tại.";
    // In this text and the four after it a full stop follows the reason, so a reason that brings
    // its own would end in two. err_mkdir and err_rmfile2 have no such stop.
    messages["err_opendir"] = "Không thể mở thư mục %s: %s.";
    messages["err_fileread1"] = "Không thể mở tập tin %s: %s.";
    messages["err_filewrite1"] = "Không thể mở tập tin %s để ghi: %s.";
    // The failure came while reading, not while opening, which is the case of err_fileread1. The
    // two texts for writing are divided in the same way.
    messages["err_fileread2"] = "Không thể đọc tập tin %s: %s.";
    messages["err_filewrite2"] = "Không thể ghi vào tập tin %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Lỗi nội bộ: kiểu trình cấu hình hệ thống không tương thích.";
    messages["err_yum_no_repos"] =
        "Không có kho Yum nào được bật. Không thể cài đặt.";
    messages["err_installation_stopped_apt_error"] =
        "Tiện ích 'apt' không cài đặt được các gói cần thiết.";
    messages["err_noquote_closed"] = "Không tìm thấy dấu ngoặc kép đóng.";
    messages["err_sysconf_init"] = "Lỗi nội bộ: trình tự gọi các hàm không đúng.";
    // Has no slot for a reason, unlike err_mkdir, so it takes one argument and not two.
    messages["err_download_mkdir"] = "Không thể tạo thư mục %s.";
    // The check itself failed, so it is not known whether the installer is running;
    // err_lock_locked is the text for a definite yes.
    messages["err_chk_exclusive"] = "Không thể kiểm tra Bộ cài Vexon có đang chạy hay không.";
    messages["err_component_not_resolved"] =
        "Đã xảy ra lỗi nội bộ trong Bộ cài Vexon, Component, dòng 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Không thể tạo tập tin %s";
    // The lines are broken by hand with "\n", so a rewording means breaking them again. Options,
    // paths and file names have to stay exactly as typed on a command line. The text offers two
    // ways on: a certificate through --ssl-cert, or --without-ssl. It ends in a line break of its
    // own.
    messages["err_ssl_strong_recomended"] =
        "Cảnh báo: Chúng tôi khuyên bạn kết nối đến wizard cài đặt trên web qua một\n"
        "kết nối an toàn để mật khẩu quản trị của bạn không bị bên thứ ba chặn bắt.\n"
        "Để làm điều này, hãy chạy lệnh installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, trong đó /root/my_server_cert.pem là đường dẫn\n"
        "đến tập tin chứng chỉ SSL mà bạn sẽ sử dụng để bảo vệ các kết nối đến Vexon.\n"
        "Đây phải là một chứng chỉ SSL hợp lệ mua từ một tổ chức cấp chứng chỉ,\n"
        "hoặc một chứng chỉ SSL tự ký.\n"
        "Nếu bạn hiểu các rủi ro bảo mật và không muốn sử dụng kết nối an toàn, hãy\n"
        "chạy lệnh installer_file_name --web-interface --without-ssl.\n";
    // Setting first, then the rejected value: "port" and "abc" say that "port" could not take
    // "abc".
    messages["err_param_invalid"] =
        "Không thể áp dụng cài đặt '%s' vì giá trị không đúng ('%s')";
    // The param_ texts from here on do not name the setting, so the reader has to learn it from
    // where the text is shown. Where they have a slot, it holds a limit, a list, a pattern or an
    // example, not the rejected value.
    messages["param_path_not_valid"] = "Đường dẫn đã xác định không hợp lệ.";
    messages["param_path_not_full"] =
        "Đường dẫn đã xác định không đầy đủ. Vui lòng xác định đường dẫn đầy đủ.";
    // Something exists at the path but is not a directory; param_path_not_exists is for a path
    // where nothing exists.
    messages["param_path_not_directory"] = "Đường dẫn đã xác định không phải là thư mục.";
    messages["param_path_contains_invalid_characters"] =
        "Đường dẫn đã xác định chứa các ký tự không được hỗ trợ. Chỉ hỗ trợ các ký tự trong bảng "
        "chữ cái Latinh.";
    messages["param_path_not_exists"] = "Đường dẫn đã xác định không tồn tại.";
    // The limit is itself an allowed length: with "8", eight characters are enough and seven are
    // not. The next text includes its limit too: with "20", twenty characters pass and twenty-one
    // do not.
    messages["param_password_too_short"] =
        "Mật khẩu đã xác định quá ngắn. Mật khẩu phải dài ít nhất %s ký tự.";
    messages["param_password_too_long"] =
        "Mật khẩu đã xác định quá dài. Mật khẩu không được dài hơn %s ký tự.";
    messages["param_password_contains_invalid_characters"] =
        "Mật khẩu đã xác định chứa các ký hiệu không được hỗ trợ.";
    // A fallback for a check that failed for no known reason, so it gives the user nothing
    // specific to correct.
    messages["param_password_validation_failed"] =
        "Không thể xác thực mật khẩu đã xác định vì một lý do không rõ.";
    // One slot takes the whole list, so the allowed values must be joined into a single string
    // beforehand.
    messages["param_value_not_in_list"] = "Giá trị phải là một trong các giá trị sau: %s.";
    messages["param_value_not_integer"] = "Giá trị phải là số nguyên.";
    // Wider than the text above: 1.5 is a number but not an integer.
    messages["param_value_not_number"] = "Giá trị phải là số.";
    // The bounds here and in the next text belong to the allowed range: with "1" and "10", both 1
    // and 10 are accepted, while 0 and 11 are not.
    messages["param_value_too_small"] = "Giá trị phải tối thiểu là %s.";
    messages["param_value_too_large"] = "Giá trị phải tối đa là %s.";
    messages["param_value_too_short"] = "Giá trị phải dài tối thiểu %s ký tự.";
    messages["param_value_too_long"] = "Giá trị không được dài quá %s ký tự.";
    // The pattern is shown to the user as it stands, unlike the texts below, which explain the
    // expected form with an example.
    messages["param_value_no_match"] = "Giá trị không khớp với mẫu %s.";
    messages["param_value_not_url"] = "Giá trị phải là URL, ví dụ %s.";
    messages["param_value_not_email"] = "Giá trị phải là địa chỉ email, ví dụ %s.";
    // At least two parts joined by a dot are required: "a.b" has two, while "ab" has one and is
    // refused.
    messages["param_value_not_domain"] =
        "Giá trị phải là tên miền gồm ít nhất hai phần phân tách bằng dấu chấm, mỗi phần gồm chữ "
        "cái Latinh, chữ số và dấu gạch nối, ví dụ %s.";
    // Two examples are needed, one for each allowed form: the host name first, the IPv4 address
    // second.
    messages["param_value_not_hostname"] =
        "Giá trị phải là tên máy chủ hoặc địa chỉ IPv4, ví dụ %s hoặc %s.";
    // Blames the declaration of the setting in the product catalogue, not the value, so trying
    // another value is not suggested.
    messages["param_value_check_failed"] =
        "Không thể kiểm tra giá trị vì thiết lập được khai báo sai trong danh mục sản phẩm.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Đã xảy ra lỗi khi thực hiện các thao tác PREP của quá trình cài đặt (xem nhật ký để biết "
        "chi tiết). Quá trình cài đặt đã được hoàn tác.";
    // Unlike the PREP text above, this one does not say that the installation was rolled back.
    // That sentence must not be copied here when the two are brought into line.
    messages["err_post_actions_failed"] =
        "Đã xảy ra lỗi khi thực hiện các thao tác POST của quá trình cài đặt (xem nhật ký để biết "
        "chi tiết).";
    messages["err_examine_launch_failed"] = "Không thể khởi chạy tập lệnh kiểm tra '%s'.";
    // Starts with a line break and a blank, which set it apart from the output printed before it.
    messages["err_examine_stopped"] =
        "\n"
        " Hãy giải quyết tất cả các vấn đề đã phát hiện và chạy lại Bộ cài Vexon.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom không được phép trong chế độ không tương tác. Để thực hiện "
        "cài đặt tùy chỉnh, hãy sử dụng tùy chọn --install-component.";
    messages["err_not_root"] = "Bộ cài Vexon cần được thực hiện với các đặc quyền gốc.";
    // The slot is the option. A positive integer is required, so 1 is the smallest valid argument
    // and 0 is refused.
    messages["err_retry_arg"] = "Đối số không đúng cho tùy chọn %s: đối số phải là số nguyên dương.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "Không thể phân tích feed Catalog phần mở rộng: %s.";
    // One entry of the feed could not be parsed, while the text above is about the feed as a
    // whole.
    messages["err_ext_catalog_feed_parse_item"] =
        "Không thể phân tích mục của feed Catalog phần mở rộng: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Không thể thu thập các gói của Catalog phần mở rộng: %s.";
    // Takes the extension, its packages and the reason. err_ext_package_remove keeps the same
    // order, so the same three values suit both.
    messages["err_ext_package_install"] =
        "Không thể cài đặt hoặc nâng cấp phần mở rộng '%s' (gói: %s): %s";
    messages["err_ext_package_remove"] =
        "Không thể gỡ cài đặt phần mở rộng '%s' (gói: %s): %s";

    // Command interface
    messages["err_comps_not_found"] = "Không tìm thấy (các) thành phần sản phẩm sau: %s. ";
    // The product comes first here, which moves the list of components to the second slot; in
    // err_comps_not_found the list is the only value. Both end in a blank, so a hint such as the
    // next text can follow on the same line.
    messages["err_comps_not_found_in_prod"] =
        "Không tìm thấy (các) thành phần sau trong sản phẩm '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Sử dụng lệnh 'list' để kiểm tra tên của các thành phần có sẵn.";
    // Takes four values: the component asked for, its group, the installed alternative, and that
    // alternative once more as the one to remove. For A in group G with B installed they are A, G,
    // B, B. A plain "%s" can't reuse an earlier value, so B is passed twice.
    messages["err_comp_switch_not_allowed"] =
        "Không thể cài đặt thành phần %s: đây là một lựa chọn thay thế trong nhóm %s, và không thể chuyển lựa chọn đã cài đặt %s sang thành phần này. Hãy gỡ bỏ %s trước.";
    messages["err_cmd_upgrade_no_smth"] =
        "Lệnh 'upgrade' yêu cầu bản phát hành phải được xác định rõ ràng. ";
    // Advises on a missing product ID; err_cmd_upgrade_no_release advises on a missing release.
    // Both refer to a table "above", so they make sense only after that table has been printed.
    messages["err_cmd_upgrade_no_product"] =
        "Hãy bắt đầu bằng cách thêm vào dòng lệnh ID của sản phẩm bạn muốn nâng cấp lên, lấy từ "
        "bảng trên hoặc từ đầu ra của lệnh \"list\".";
    messages["err_cmd_upgrade_no_release"] =
        "Hãy đảm bảo rằng dòng lệnh có cả ID sản phẩm và phiên bản phát hành, hoặc có ID bản phát "
        "hành. Tham khảo bảng trên hoặc đầu ra của lệnh \"list\" để biết các giá trị có thể dùng.";
    // The dashes belong to the text, so option names are passed without them: "a" and "b" give
    // '--a' and '--b'. Names with dashes would show four.
    messages["err_opt_conflict"] = "Không thể xác định đồng thời các tùy chọn '--%s' và '--%s'";
    // The order matters here, unlike in the text above: the first option is the one that was
    // given, the second the one it needs.
    messages["err_opt_requires"] = "Tùy chọn '--%s' yêu cầu xác định tùy chọn '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "Các tùy chọn --presets, --components và --options yêu cầu xác định chính xác bản phát "
        "hành bằng ID bản phát hành hoặc bằng ID sản phẩm và phiên bản";
    // The version is known and the product ID is missing. In the next text both are known, version
    // first, but no release matches them.
    messages["err_opt_version_requires_prod_id"] =
        "Phải xác định ID sản phẩm cùng với phiên bản '%s' để xác định một bản phát hành";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Không tìm thấy bản phát hành có phiên bản '%s' trong sản phẩm '%s'";
    messages["err_opt_no_rel_id"] = "Không tìm thấy bản phát hành có ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Chỉ cho phép bộ chọn ID sản phẩm đối với lệnh '%s'.";
    messages["err_opt_no_installed_prods"] =
        "Chưa có sản phẩm nào được cài đặt. Hãy sử dụng lệnh 'install' để cài đặt một sản phẩm "
        "trước.";
    // The required product ID comes first, the one actually given second.
    messages["err_opt_panel_only_requires_vexon"] =
        "Tùy chọn --panel-only yêu cầu bộ chọn ID sản phẩm là '%s', đã xác định: '%s'";
    messages["err_opt_need_prod_id"] =
        "Hãy xác định sản phẩm cần thay đổi bằng cách thêm bộ chọn ID sản phẩm vào dòng lệnh. Các "
        "sản phẩm sau hiện đang được cài đặt: %s.";
    messages["err_opt_unknown_command"] =
        "Lệnh không xác định: %s\n"
        "Sử dụng lệnh 'help' không có đối số để nhận danh sách các lệnh có sẵn.";
    // The slot sits inside a command meant to be typed: with "install" it reads 'help install -v'.
    // The quotes and -v must stay around it as they are.
    messages["err_opt_parse_add"] =
        "Hãy chạy Bộ cài Vexon với các tùy chọn 'help %s -v' để biết chi tiết về các tùy chọn có "
        "sẵn cho lệnh này.";
    messages["err_opt_selector_no_match"] =
        "Bộ chọn '%s' không khớp với bất kỳ ID sản phẩm, ID bản phát hành, cấp phát hành hay "
        "phiên bản phát hành nào. ";
    // The selector is ambiguous, while err_opt_selector_no_match means that it fits nothing. Both
    // end in a blank so that a further sentence can follow.
    messages["err_opt_selector_ambigous"] = "Bộ chọn '%s' không rõ ràng. ";
    messages["err_opt_selector_use_list"] =
        "Sử dụng lệnh 'list' hoặc 'list-all' để liệt kê các đối tượng đã biết.";
    // The chosen products go into one slot as a ready-made list. The next two texts do the same
    // for release IDs and versions.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Không thể chọn nhiều sản phẩm cùng một lúc: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Không thể chọn nhiều ID bản phát hành cùng một lúc: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Không thể chọn nhiều phiên bản cùng một lúc: %s. ";
    // Two different kinds of selector clash here, so each has its own slot: the release ID first,
    // then the version.
    messages["err_opt_selector_rel_id_and_version"] =
        "Không thể chọn đồng thời ID bản phát hành '%s' và phiên bản '%s'. ";
    // "One of them" points back to items already named, so this sentence has no meaning unless
    // another text comes before it.
    messages["err_opt_selector_only_one"] = "Vui lòng chỉ xác định một trong số đó trên dòng lệnh.";
    messages["err_opt_show_options_wo_components"] =
        "Tùy chọn --show-options chỉ được sử dụng cùng với --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "Tùy chọn --interactive-uninstall chỉ được sử dụng cùng với --remove-everything";
    // Version first, product second. The two commands offered serve different aims: 'update'
    // refreshes the product, 'add' installs more components.
    messages["err_prod_ver_already_installed"] =
        "Phiên bản %s của sản phẩm '%s' đã được cài đặt. Sử dụng lệnh 'update' để cập nhật sản "
        "phẩm hoặc lệnh 'add' để cài đặt thêm các thành phần.";

    // Further texts
    messages["err_unkn_comp_status"] = "mã không xác định đã được gán cho thành phần sản phẩm.";
    // The list of components exists but is empty; err_binf3_comps is for a file in which no such
    // list was found.
    messages["err_binf3_nocomps2"] = "Danh sách các thành phần sản phẩm bị trống.";
    messages["err_no_inst_types"] =
        "Chỉ có thể chọn kiểu cài đặt cho sản phẩm chưa được cài đặt.";
    messages["err_build_incomp"] =
        "Phiên bản bản dựng bạn đã thử cài đặt không phù hợp với hệ điều hành của bạn.";
    messages["err_srcs_empty"] =
        "Không thể lấy các gói vì bạn chưa xác định nơi tải các gói về.";
    messages["err_aptget_update_exec"] = "Không thể cập nhật bộ nhớ đệm apt.";
    messages["err_debinstall"] = "Đã xảy ra lỗi khi cố gắng cài đặt các gói.";
    messages["err_deb_inst_exec"] = "Không thể thực thi lệnh cài đặt gói.";
    // One slot takes all the unfinished packages. The causes are left to the log, and the advice
    // is to repeat the same command once they are dealt with.
    messages["err_packages_unfinished"] =
        "Các gói sau chưa được cài đặt hoàn tất: %s. Thông báo của trình quản lý gói nằm "
        "trong nhật ký; sau khi khắc phục nguyên nhân, hãy chạy lại cùng lệnh đó để hoàn "
        "tất cài đặt.";
    // The verdict rests on what the package database shows, not on what the package tool reported.
    messages["err_packages_off_target"] =
        "Cơ sở dữ liệu gói không cho thấy công việc đã hoàn tất: %s.";
    messages["err_cut_job_files_unwritable"] =
        "Không thể ghi cờ lỗi và bản ghi công việc vào %s: %s. Hãy giải phóng dung lượng ở đó, rồi chạy lại lệnh.";
    messages["err_mirror_stopped_answering"] =
        "Máy nhân bản %s đã ngừng phản hồi trong khi tải xuống các gói. Hãy đảm bảo rằng nó phản hồi trở lại, sau đó chạy lại quá trình cài đặt.";
    // The lock comes first, the process that holds it second. Swapped values would tell the user
    // to wait for or stop the wrong thing.
    messages["err_apt_lock_held"] =
        "Một chương trình khác đang giữ khóa %s của apt: tiến trình %s. Hãy đợi đến khi "
        "nó kết thúc, hoặc dừng nó, rồi chạy lại lệnh.";
    // The command could not be prepared; the next text is for a command that was prepared but
    // could not be executed.
    messages["err_inst_rpms_cmd"] = "Không thể chuẩn bị lệnh cài đặt gói RPM.";
    messages["err_inst_rpms_cmd_exec"] = "Không thể thực thi lệnh cài đặt gói RPM.";
    messages["err_rpmtrans_failed"] = "Giao dịch RPM thất bại.";
    messages["err_prep_group"] =
        "Không thể cài đặt các gói được yêu cầu vì có vấn đề về phụ thuộc giữa các gói.";
    messages["err_rel_notsupp"] =
        "Phiên bản phát hành bạn đã chọn không có sẵn cho hệ điều hành của bạn.";
    messages["err_rpmdb_open"] = "Không thể mở cơ sở dữ liệu RPM.";
    messages["err_rpmtrans_err"] = "Đã xảy ra lỗi trong giao dịch RPM.";
    messages["err_show_pkglist"] = "Không thể hiển thị danh sách gói.";
    messages["err_yum_not_found"] = "Tiện ích Yum chưa được cài đặt trong hệ thống của bạn.";
    // Yum ran but did not install the packages, while the text above means that Yum itself is not
    // installed.
    messages["err_pkginst_yum"] = "Tiện ích Yum không cài đặt được các gói cần thiết.";
    messages["err_installation_stopped"] = "Quá trình cài đặt sẽ không tiếp tục";
    messages["err_prodpkg_read"] = "Không thể đọc thông tin về các gói sản phẩm.";
    messages["err_passwds_missmatch"] = "Các mật khẩu đã xác định không khớp nhau";
    // The first slot lists the installed components that depend on those named; the second is what
    // to add to '--components' so that they are removed too.
    messages["err_comps_remove_takes_others"] =
        "Việc gỡ bỏ cũng sẽ gỡ các thành phần đã cài đặt sau, vốn cần các thành phần đã nêu: "
        "%s. Thêm chúng vào '--components' để gỡ bỏ luôn: %s.";
    // Product first, then the missing settings. The next text starts with the preset and has the
    // product second, so the argument order can't be carried over from one to the other.
    messages["err_params_not_found_in_prod"] =
        "Không tìm thấy (các) thiết lập sau trong sản phẩm '%s': %s. Dùng lệnh 'list' với "
        "các tùy chọn '--components --options' để kiểm tra tên các thiết lập.";
    messages["err_preset_not_found_in_prod"] =
        "Không có thiết lập sẵn '%s' trong sản phẩm '%s'. Các thiết lập sẵn hiện có: %s.";
    // Two forms are accepted, a URL or an absolute path: "/srv/mirror" qualifies, "srv/mirror"
    // does not.
    messages["err_source_not_absolute"] =
        "Nguồn cài đặt '%s' không phải là URL cũng không phải đường dẫn tuyệt đối. Hãy cho "
        "'--source' một URL hoặc đường dẫn tuyệt đối tới bản sao cục bộ của máy nhân bản.";
    messages["err_source_unreachable"] =
        "Không thể đọc danh mục sản phẩm từ nguồn cài đặt %s. Hãy kiểm tra nguồn có truy cập "
        "được không, hoặc chỉ định nguồn khác bằng '--source'.";
    // The proxy comes first, then the HTTP status it answered with, for instance 407, the standard
    // code for required proxy authentication.
    messages["err_proxy_login_refused"] =
        "Proxy %s đã từ chối đăng nhập (trạng thái HTTP %s). Hãy kiểm tra người dùng và mật khẩu "
        "của proxy.";
    // The check was given up because of its cost, so the text does not say whether the value
    // matches; param_value_no_match is for a definite mismatch.
    messages["err_regexp_too_complex"] =
        "Không thể kiểm tra giá trị: biểu thức chính quy cần quá nhiều bước cho giá trị này.";
    // File name first, then the folder it has to stay in. The text gives two rules, on the
    // location and on control characters, without saying which one was broken.
    messages["err_unsafe_file_name"] =
        "Nguồn gói đã đưa ra tên tệp %s, tên này không được phép: các tệp của nguồn phải nằm "
        "trong thư mục %s và tên của chúng không được chứa ký tự điều khiển.";
    // Says "this component" without a slot, so the component must be named by whatever is shown
    // with it. The next text names the build file instead.
    messages["err_comp_uninstall_kept"] = "Danh mục của sản phẩm giữ thành phần này ở trạng thái đã cài đặt chừng nào sản phẩm còn được cài đặt.";
    messages["err_comp_uninstall_build_kept"] = "Tệp bản dựng %s của thành phần không cho phép gỡ bỏ các thành phần đã cài đặt.";
    messages["err_download_folder_full"] = "Thư mục %s, nơi các tệp gói được tải xuống, không còn dung lượng trống. Hãy giải phóng dung lượng ở đó, sau đó chạy lại quá trình cài đặt.";
}
