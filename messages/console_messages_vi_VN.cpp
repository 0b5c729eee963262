/*
 * Fills the caller's map with Vietnamese text, one plain assignment per key, with no branches and
 * no return value. The map is changed in place and not cleared first, so entries under keys that
 * are not set here stay as they were. Nothing is formatted in this code: placeholders go into the
 * map raw, and their number and order in each text must fit the arguments supplied when it is
 * shown. Many values are fragments rather than whole sentences, so a leading or trailing space, a
 * missing full stop or a final newline is part of the text's meaning. Long values are built from
 * adjacent string literals, which the compiler joins with nothing in between.
 */
#include "messages/MessageSets.h"

// Vietnamese console messages: the program's name, the help pages, progress,
// status and report lines and the console wizard. "%s" takes the caller's
// arguments in the English order; "%1%", "%2%" and "%3%" of the command help
// stand for a product ID, a release version and a release ID. Option names,
// command words, configuration keys and the command name "installer" stay as
// the program spells them. Some texts write their tone marks as combining
// characters after the vowel: they are kept as written.
void fill_console_messages_vi_VN(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Bộ cài Vexon";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Tình trạng sử dụng: installer [TÙY CHỌN]\n"
        "\n"
        "Chạy Vexon Installer không có tùy chọn để khởi động chương trình dưới dạng wizard tương tác.\n"
        "\n";
    // The help sections from here on end with an empty line, made by the last two "\n", so they
    // can be printed one after another without a separator. The default of 3 retries and the file
    // name products.inf3 are plain words in the text: changing the real default or name elsewhere
    // does not change them here.
    messages["usage_download"] =
        " Các tùy chọn tải về:\n"
        "\n"
        "--source <URL hoặc đường dẫn tuyệt đối>\n"
        "Nguồn cài đặt: URL của một mirror chứa các gói sản phẩm, hoặc đường dẫn tuyệt đối \n"
        "đến một thư mục cục bộ chứa bản sao của mirror đó (thư mục có tập tin \n"
        "products.inf3 ở cấp cao nhất). Ví dụ: \n"
        "http://mirror.example.com/vexon/\n"
        "/srv/vexon-mirror/\n"
        "\n"
        "--target <dir> Thư mục lưu các tập tin đã tải về. Mặc định là thư mục quindarel \n"
        "trong thư mục chính của bạn.\n"
        "\n"
        "--download-retry-count <số>\n"
        "Số lần thử tải lại khi tải về thất bại (mặc định là 3).\n"
        "\n";
    // The option name, its argument in angle brackets and the description share one literal when
    // they fit on a line. The longer --proxy-password breaks after the argument and continues at
    // the same description column, 25 spaces in. Keep that column when rewording. The port 3128 is
    // written out as text and must be kept equal to the real default by hand.
    messages["usage_proxy"] =
        " Các tùy chọn máy chủ proxy:\n"
        "\n"
        "    --proxy-host <host>  Tên miền hoặc địa chỉ IP của máy chủ proxy dùng để tải các tập tin về.\n"
        "\n"
        "    --proxy-port <port>  Số cổng của máy chủ proxy (mặc định là 3128).\n"
        "\n"
        "    --proxy-user <user>  Tên người dùng để xác thực trên máy chủ proxy.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         Mật khẩu để xác thực trên máy chủ proxy.\n"
        "\n";
    // States a rule about order on the command line: --select-product-id sets the product for the
    // options after it. In "--select-product-id A --select-release-latest", the latest release is
    // looked up for A; written the other way round, the release option comes before the product it
    // should apply to. The three names listed are those that must follow, so a new release
    // selector belongs in that list too.
    messages["usage_selectors"] =
        " Các tùy chọn để chọn sản phẩm và phiên bản của sản phẩm:\n"
        "\n"
        "--select-product-id <product id>\n"
        "Chọn sản phẩm mà các tùy chọn đứng sau áp dụng cho. Tùy chọn này phụ thuộc vào \n"
        "thứ tự: nó phải đứng trước --select-release-id, --select-release-latest và \n"
        "--select-release-current.\n"
        "\n"
        "--select-release-id <release id>\n"
        "Chọn bản phát hành sản phẩm có ID đã cho.\n"
        "\n"
        "--select-release-latest\n"
        "Chọn bản phát hành mới nhất có sẵn của sản phẩm.\n"
        "\n"
        "--select-release-current\n"
        "Chọn bản phát hành đã được cài đặt của sản phẩm.\n"
        "\n"
        "--tier <tiers> Chỉ hiển thị các bản phát hành thuộc các cấp đã cho. Phân tách \n"
        "nhiều cấp bằng dấu phẩy, ví dụ: stable,testing. Theo mặc định, Trình cài đặt chỉ \n"
        "hiển thị các phiên bản mới nhất của các cấp stable,release,current và phiên bản \n"
        "đã được cài đặt.\n"
        "\n"
        "--all-versions Hiển thị tất cả các phiên bản của sản phẩm, bất kể cấp nào.\n"
        "\n";
    // --set-option takes one argument with the name and the value joined by "=", and the angle
    // brackets only mark the parts to replace. The text sends the reader to
    // --show-installation-types for valid type names, so that option's name here must change
    // together with its entry in usage_list.
    messages["usage_install"] =
        " Các tùy chọn cài đặt sản phẩm và thành phần:\n"
        "\n"
        " --installation-type <tên loại>\n"
        "Cài đặt bản phát hành đã chọn với kiểu cài đặt đã cho (một tập hợp thành phần \n"
        "được xác định trước). Sử dụng --show-installation-types để liệt kê các kiểu.\n"
        "\n"
        " --install-component <component id>\n"
        "Cài đặt thành phần đã cho. Lặp lại tùy chọn để cài đặt nhiều thành phần.\n"
        "\n"
        " --set-option <setting_name>=<setting_value>\n"
        "Đặt giá trị đã cho cho một cài đặt thành phần của sản phẩm đã chọn.\n"
        "\n";
    // The two removals differ in scope: --remove-component takes one component and is repeated for
    // more, while --remove-everything takes no argument and removes the selected product with all
    // its components.
    messages["usage_remove"] =
        " Các tùy chọn gỡ bỏ sản phẩm và thành phần:\n"
        "\n"
        "--remove-component <component id>\n"
        "Gỡ bỏ thành phần đã cho. Lặp lại tùy chọn để gỡ bỏ nhiều thành phần.\n"
        "\n"
        "--remove-everything Gỡ bỏ sản phẩm đã chọn cùng với tất cả các thành phần của nó.\n"
        "\n";
    // One option covers two cases, told apart by the selected release: components are updated
    // within the installed release, or upgraded when another release is selected. Both verbs are
    // needed in the translation, because the command interface splits them into "update" and
    // "upgrade".
    messages["usage_upgrade"] =
        " Các tùy chọn cập nhật và nâng cấp sản phẩm:\n"
        "\n"
        "--upgrade-installed-components\n"
        "Cập nhật các thành phần đã cài đặt của sản phẩm đã chọn, hoặc nâng cấp chúng lên \n"
        "bản phát hành đã chọn.\n"
        "\n";
    // Only the checks before installation are named as skipped here. The text promises nothing
    // about the checks that run afterwards.
    messages["usage_no_warn"] =
        " Các tùy chọn bỏ qua cảnh báo:\n"
        "\n"
        "--skip-components-check\n"
        "Không chạy các bước kiểm tra thành phần và sản phẩm trước khi cài đặt.\n"
        "\n";
    // The marks [I], [U] and [R] are explained by position: the sentence lists install, upgrade,
    // remove and then the marks "lần lượt" (respectively). Reordering either list alone would give
    // the marks the wrong meaning. usage_opt_dry_run repeats the same three marks in the same
    // order and has to agree with this text.
    messages["usage_list"] =
        " Các tùy chọn liệt kê các đối tượng có sẵn ở nguồn cài đặt:\n"
        "\n"
        "--show-releases Hiển thị các bản phát hành mới nhất của các sản phẩm có sẵn để \n"
        "cài đặt.\n"
        "\n"
        "--show-all-releases Hiển thị tất cả các sản phẩm và các bản phát hành của chúng ở \n"
        "nguồn cài đặt.\n"
        "\n"
        "--show-os-list Hiển thị các hệ điều hành mà bản phát hành đã chọn hỗ trợ.\n"
        "\n"
        " --show-installation-types\n"
        "Hiển thị các kiểu cài đặt của bản phát hành đã chọn.\n"
        "\n"
        "--show-components Hiển thị các thành phần của bản phát hành đã chọn và trạng thái \n"
        "của chúng.\n"
        "\n"
        " --show-upgradable-components\n"
        "Hiển thị các thành phần đã cài đặt có thể được cập nhật hoặc nâng cấp.\n"
        "\n"
        "--show-options Hiển thị thêm các cài đặt của từng thành phần. Chỉ sử dụng cùng với \n"
        "--show-components hoặc --show-upgradable-components.\n"
        "\n"
        "--show-packages Không cài đặt gì: hiển thị các gói sẽ được cài đặt, nâng cấp hoặc \n"
        "gỡ bỏ, được đánh dấu lần lượt bằng [I], [U] và [R].\n"
        "\n";
    // The words BUSY: and query_busy are output that scripts compare with, so they stay
    // untranslated; the backslashes only put the quotes into the string. The text also tells
    // scripts that exit code 0 proves nothing in XML mode or after --query-status: they have to
    // read the output to learn of an error or a running job.
    messages["usage_automation"] =
        " Các tùy chọn tương tác với phần mềm khác và tự động hóa việc cập nhật:\n"
        "\n"
        "--enable-xml-output In kết quả và lỗi dưới dạng XML. Ở chế độ này mã thoát luôn \n"
        "bằng 0: các lỗi được báo cáo trong đầu ra XML.\n"
        "\n"
        "--query-status Cho biết Bộ cài Vexon có đang chạy hay không: khi một lần chạy khác \n"
        "đang giữ khóa, nó trả lời \"BUSY:\" (với --enable-xml-output, trạng thái \n"
        "\"query_busy\"), nếu không thì cho biết lần chạy gần nhất kết thúc thế nào. Mã thoát \n"
        "luôn là 0.\n"
        "\n"
        "--check-updates Kiểm tra xem có bản cập nhật cho các sản phẩm đã cài đặt hay không.\n"
        "\n"
        "--no-daemon Với --enable-xml-output, giữ quá trình cài đặt ở tiền cảnh thay vì \n"
        "chạy nó ở chế độ nền.\n"
        "\n";
    // Two warnings here must survive any rewording. Without SSL, passwords sent to the wizard can
    // be intercepted, and the link printed by --service-mode opens the wizard without root's
    // password. That link works once, which is why the text asks the user to keep it private until
    // it has been used.
    messages["usage_web"] =
        " Các tùy chọn giao diện web:\n"
        "\n"
        "--web-interface Khởi động wizard cài đặt trên web.\n"
        "\n"
        "--ssl-cert <file.pem>\n"
        "Tập tin chứa chứng chỉ SSL và khóa riêng của chứng chỉ, dùng để bảo vệ các kết \n"
        "nối đến wizard trên web.\n"
        "\n"
        "--without-ssl Phục vụ wizard trên web qua HTTP thông thường, không mã hóa. Khi đó \n"
        "các mật khẩu gửi đến wizard có thể bị chặn bắt.\n"
        "\n"
        "--service-mode Khởi động wizard trên web ở chế độ nền và in ra liên kết mở \n"
        "wizard mà không cần mật khẩu của root. Liên kết chỉ dùng được một lần: hãy giữ \n"
        "kín cho đến khi bạn đã dùng nó.\n"
        "\n";
    // Each override replaces one detected property and leaves the others as detected, so the
    // options can be combined. The values 'dedicated' and 'vb' are literal input and must not be
    // translated; usage_opt_override_env lists the same two for the command interface.
    messages["usage_override"] =
        " Các tùy chọn ghi đè môi trường hệ điều hành đã phát hiện:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Sử dụng tên hệ điều hành đã cho thay vì tên đã phát hiện.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Sử dụng nhà cung cấp hệ điều hành đã cho thay vì nhà cung cấp đã phát hiện.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Sử dụng phiên bản hệ điều hành đã cho thay vì phiên bản đã phát hiện.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Sử dụng kiến trúc đã cho thay vì kiến trúc đã phát hiện.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Sử dụng môi trường đã cho thay vì môi trường đã phát hiện: 'dedicated' hoặc 'vb'.\n"
        "\n";
    // This affects only the console wizard: with the option, earlier pages remain on screen
    // instead of being cleared.
    messages["usage_console"] =
        " Các tùy chọn giao diện người dùng tương tác trên console:\n"
        "\n"
        "--no-clear Không xóa màn hình giữa các trang của wizard trên console.\n"
        "\n";
    // The two options are opposites, and both say that the choice holds for all later operations.
    // A user who passes one of them once should not expect it to end with that run.
    messages["usage_feedback"] =
        " Các tùy chọn kiểm soát phản hồi:\n"
        "\n"
        "--enable-feedback Cho phép Bộ cài Vexon gửi báo cáo về các sự cố khi cài đặt và \n"
        "cập nhật. Lựa chọn này áp dụng cho tất cả các thao tác tiếp theo.\n"
        "\n"
        "--disable-feedback Ngăn Bộ cài Vexon gửi báo cáo về các sự cố. Lựa chọn này áp \n"
        "dụng cho tất cả các thao tác tiếp theo.\n"
        "\n";
    // --truncate-log and --separate-log describe different ways to start a log: the first empties
    // the existing file at each start, so the previous run's log is lost, while the second writes
    // a new file each time. Their command interface counterparts, usage_opt_truncate_log and
    // usage_opt_separate_log, keep the same distinction.
    messages["usage_logging"] =
        " Các tùy chọn kiểm soát việc ghi nhật ký:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Gửi nhật ký đến địa chỉ email đã cho khi Vexon Installer kết thúc.\n"
        "\n"
        "    --truncate-log       Xóa nội dung tập tin nhật ký mỗi lần Vexon Installer khởi động.\n"
        "\n"
        "    --separate-log       Ghi một tập tin nhật ký mới mỗi lần Vexon Installer khởi động.\n"
        "\n"
        "    --debug              Ghi thông tin gỡ lỗi chi tiết vào nhật ký.\n"
        "\n";
    // --usage and --help are two names for one page, which is why the first ends with a comma and
    // has no description of its own. --help-options is the page that this section itself belongs
    // to.
    messages["usage_help"] =
        " Các tùy chọn để nhận thông tin về Vexon Installer:\n"
        "    --version            Hiển thị phiên bản Vexon Installer.\n"
        "\n"
        "    --usage,\n"
        "    --help               Hiển thị trang trợ giúp chính.\n"
        "\n"
        "    --help-options       Hiển thị trang trợ giúp này.\n"
        "\n";
    // Obsolete is kept apart from deprecated: an obsolete option is still accepted and may still
    // work. Here --install-everything still installs all components and names --installation-type
    // as its replacement, while the other option has no effect.
    messages["usage_obsolete"] =
        " Các tùy chọn đã lỗi thời:\n"
        "\n"
        "--disable-vexon-sys-updates\n"
        "Được chấp nhận để tương thích; không có tác dụng.\n"
        "\n"
        "--install-everything\n"
        "Cài đặt tất cả các thành phần của bản phát hành đã chọn. Hãy sử dụng \n"
        "--installation-type thay thế.\n"
        "\n";
    // The options in this group are accepted and then ignored, so old scripts that pass them do
    // not fail on an unknown option. Each entry tells what the option used to do and then that it
    // is ignored; a new entry should keep both halves. warn_deprecated_option is the matching
    // warning, with the option's name filled in.
    messages["usage_deprecated"] =
        " Các tùy chọn đã ngừng hỗ trợ và bị bỏ qua:\n"
        "\n"
        "--source-type Đã từng đặt kiểu nguồn cài đặt. Được chấp nhận và bỏ qua: kiểu nguồn \n"
        "được suy ra từ --source.\n"
        "\n"
        "--no-space-check Đã từng bỏ qua việc kiểm tra dung lượng đĩa trống. Được chấp nhận \n"
        "và bỏ qua.\n"
        "\n"
        "--add-source Đã từng thêm một nguồn gói bổ sung. Được chấp nhận và bỏ qua.\n"
        "\n"
        "--show-additional-source-types\n"
        "Đã từng liệt kê các kiểu nguồn gói bổ sung. Được chấp nhận và bỏ qua.\n"
        "\n"
        "--show-additional-sources\n"
        "Đã từng liệt kê các nguồn gói bổ sung. Được chấp nhận và bỏ qua.\n"
        "\n"
        "--allow-kernel-install\n"
        "Đã từng cho phép cài đặt các gói kernel. Được chấp nhận và bỏ qua.\n"
        "\n"
        "--install-system-only\n"
        "Đã từng chỉ cài đặt các gói của hệ điều hành. Được chấp nhận và bỏ qua.\n"
        "\n"
        "--disable-major-updates\n"
        "Đã từng ngăn nâng cấp lên các bản phát hành chính mới. Được chấp nhận và bỏ qua.\n"
        "\n"
        "--reinstall-patch Đã từng cài đặt lại bản vá mới nhất. Được chấp nhận và bỏ qua.\n"
        "\n"
        "--repatch Đã từng cài đặt lại bản vá mới nhất. Được chấp nhận và bỏ qua.\n"
        "\n"
        "--mirror-os Đã từng tạo mirror các bản phát hành cho một hệ điều hành. Được chấp \n"
        "nhận và bỏ qua.\n"
        "\n";
    // Closes the option help and points to the command help; usage_commands in turn ends by
    // pointing to --help-options. It ends with a single newline, since no further section needs a
    // blank line before it.
    messages["usage_end"] =
        "Xem 'installer help' để biết thông tin về giao diện dựa trên lệnh.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Tình trạng sử dụng: installer LỆNH [TÙY CHỌN]\n"
        "\n"
        "Cài đặt, cập nhật hoặc nâng cấp Vexon.\n"
        "Nếu không xác định lệnh nào, Trình cài đặt Vexon sẽ khởi động ở chế độ tương tác.\n"
        "\n"
        "Các lệnh:\n"
        "    list      Hiển thị các sản phẩm, bản phát hành, thành phần hoặc thiết lập sẵn có sẵn\n"
        "    list-all  Hiển thị tất cả các sản phẩm và bản phát hành\n"
        "    install   Cài đặt một sản phẩm\n"
        "    update    Cập nhật một sản phẩm đã cài đặt\n"
        "    add       Thêm thành phần vào một sản phẩm đã cài đặt\n"
        "    remove    Gỡ bỏ thành phần khỏi một sản phẩm đã cài đặt\n"
        "    upgrade   Nâng cấp một sản phẩm đã cài đặt\n"
        "    stop      Dừng Trình cài đặt Vexon đang chạy\n"
        "    version   Hiển thị thông tin phiên bản của Trình cài đặt Vexon\n"
        "    help      Hiển thị trợ giúp cho một lệnh đã cho hoặc liệt kê tất cả các lệnh\n"
        "\n"
        "Xem 'installer help LỆNH' để biết thêm thông tin về một lệnh cụ thể.\n"
        "Xem 'installer --help-options' để biết giao diện mở rộng dựa trên tùy chọn.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Tình trạng sử dụng: installer ";
    // The one-line command descriptions have no final newline, unlike the usage_cmd_..._tail
    // texts, so the line has to be ended by whatever prints them. usage_cmd_prefix above ends with
    // a space instead, ready for the command word: "installer " followed by "version" reads
    // "installer version".
    messages["usage_cmd_version"] = "Hiển thị thông tin phiên bản của Bộ cài Vexon.";
    messages["usage_cmd_help"] = "Hiển thị trợ giúp cho một lệnh đã cho hoặc liệt kê tất cả các lệnh.";
    messages["usage_cmd_list_all"] =
        "Liệt kê tất cả các sản phẩm và bản phát hành có sẵn từ nguồn cài đặt.";
    // The first literal ends with a space after the comma. As the two literals are joined
    // directly, dropping it would run "bản phát hành," into "thành phần".
    messages["usage_cmd_list"] =
        "Liệt kê các đối tượng có sẵn cho hệ điều hành hiện đang cài đặt: sản phẩm, bản phát hành, "
        "thành phần hoặc thiết lập sẵn.";
    // Numbered placeholders can repeat and can stand in any order, which this text relies on: %1%
    // occurs four times, %2% three times and %3% once. With product ID "panel" and version
    // "1.2.3", the line "list %1% %2% --components" becomes "list panel 1.2.3 --components". The
    // words all, testing, --components and --presets are input to be typed and stay in English.
    messages["usage_cmd_list_tail"] =
        "Ví dụ: \n"
        "Liệt kê các sản phẩm có sẵn: \n"
        "list\n"
        "Liệt kê các bản phát hành Vexon mới nhất có sẵn với các cấp mặc định: \n"
        "list %1%\n"
        "Liệt kê tất cả các bản phát hành Vexon có sẵn: \n"
        "list %1% all\n"
        "Hiển thị bản phát hành xem trước Vexon mới nhất có sẵn (với cấp 'testing'): \n"
        "list %1% testing\n"
        "Liệt kê các thành phần trong Vexon %2% (được chọn theo ID và phiên bản sản phẩm): \n"
        "list %1% %2% --components\n"
        "Liệt kê các thiết lập sẵn cài đặt trong Vexon %2% (được chọn theo ID bản phát hành): \n"
        "list %3% --presets\n";
    messages["usage_cmd_install"] = "Cài đặt một sản phẩm với một tập hợp thành phần cụ thể.";
    // Shows three ways to name a release: by tier ("testing"), by product ID with version (%1%
    // %2%) and by release ID (%3%). The bare "install" stands for the latest officially released
    // version with the recommended components. In the last example --without takes two values,
    // java and horde, separated by a space as usage_components allows.
    messages["usage_cmd_install_tail"] =
        "Ví dụ: \n"
        "Cài đặt tập hợp thành phần được khuyến nghị của bản phát hành Vexon mới nhất \n"
        "được phát hành chính thức: \n"
        "install\n"
        "Cài đặt bản phát hành xem trước Vexon mới nhất có sẵn: \n"
        "install testing\n"
        "Cài đặt Vexon %2% (được chọn theo phiên bản): \n"
        "install %1% %2%\n"
        "Cài đặt tập hợp đầy đủ các thành phần Vexon không có hỗ trợ Java và webmail Horde \n"
        "(bản phát hành được chọn theo ID): \n"
        "install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Nâng cấp một sản phẩm đã cài đặt.";
    // The same version is reached in two ways: "upgrade %1% %2%" names the product and its
    // version, "upgrade %3%" names the release by its single ID. The last example gives a tier
    // instead of a version, so it follows whatever release is the newest stable one.
    messages["usage_cmd_upgrade_tail"] =
        "Ví dụ: \n"
        "Nâng cấp lên Vexon %2% (được chọn theo ID và phiên bản sản phẩm): \n"
        "upgrade %1% %2% \n"
        "Nâng cấp lên Vexon %2% (được chọn theo ID bản phát hành): \n"
        "upgrade %3%\n"
        "Nâng cấp lên bản phát hành Vexon ổn định mới nhất có sẵn: \n"
        "upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Cập nhật một sản phẩm đã cài đặt.";
    // Only %1% is used here, twice, because an update stays within the installed release and needs
    // no version or release ID. The second use limits --panel-only to that one product.
    messages["usage_cmd_update_tail"] =
        "Ví dụ: \n"
        "Cài đặt các bản cập nhật mới nhất có sẵn cho tất cả các sản phẩm đã cài đặt: \n"
        "update\n"
        "Cập nhật bản cài đặt Vexon: \n"
        "update %1%\n"
        "Chỉ cài đặt các bản cập nhật Vexon, không cập nhật các dịch vụ khác do Vexon quản lý \n"
        "nếu có thể (chỉ áp dụng cho sản phẩm '%1%'): \n"
        "update --panel-only\n";
    messages["usage_cmd_add"] = "Thêm thành phần vào một sản phẩm đã cài đặt.";
    messages["usage_cmd_remove"] = "Gỡ bỏ thành phần khỏi một sản phẩm đã cài đặt.";
    messages["usage_cmd_add_remove_tail"] =
        "SẢN PHẨM phải được xác định trừ khi chỉ có một sản phẩm được cài đặt.\n";
    messages["usage_cmd_stop"] = "Dừng Trình cài đặt Vexon đang chạy.";
    // Lists the kinds of value a selector can have, one per line, with all three numbered
    // placeholders as samples. 'stable' and 'all' are literal input; 'all' is no tier of its own
    // but turns filtering by tier off.
    messages["usage_selector"] =
        "Mỗi BỘ CHỌN là một trong các giá trị sau:\n"
        "ID sản phẩm, ví dụ: '%1%'\n"
        "cấp phát hành, ví dụ: 'stable', hoặc 'all' để không lọc theo cấp\n"
        "phiên bản phát hành, ví dụ: '%2%'\n"
        "ID bản phát hành, ví dụ: '%3%'\n"
        "\n"
        "Sử dụng lệnh 'list' để kiểm tra những bộ chọn nào hợp lệ.\n";
    // The three sample lines are equivalent: each selects the two components postfix and dovecot,
    // by repeating the option, by a space or by a comma. If one of these forms stopped being
    // accepted, its line would have to go, since the text calls all of them valid.
    messages["usage_components"] =
        "Các tùy chọn nhận CÁC THÀNH PHẦN có thể nhận nhiều giá trị.\n"
        "Tất cả các ví dụ sử dụng sau đều hợp lệ:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // Explains the capitalised word used in usage_cmd_add_remove_tail, so the two texts must keep
    // the same spelling for it.
    messages["usage_product"] =
        "SẢN PHẨM là một bộ chọn ID sản phẩm, ví dụ: '%1%'.\n"
        "Sử dụng lệnh 'list' để kiểm tra những ID sản phẩm nào hợp lệ.\n";
    // Written without a final newline, unlike the other explanatory help texts before it.
    messages["usage_verbose"] =
        "Để xem danh sách đầy đủ các tùy chọn có sẵn, hãy thêm '--verbose' hoặc '-v' vào dòng lệnh.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Các tùy chọn lệnh";
    // The usage_hdr_ texts are bare headings without colon or newline. Punctuation and layout
    // around them are left to the code that prints the option groups.
    messages["usage_hdr_general_opts"] = "Các tùy chọn chung";
    messages["usage_hdr_download_opts"] = "Các tùy chọn tải về";
    messages["usage_hdr_proxy_opts"] = "Các tùy chọn proxy";
    messages["usage_hdr_skip_opts"] = "Các tùy chọn tắt một số khía cạnh hoạt động";
    messages["usage_hdr_env_opts"] = "Các tùy chọn ghi đè môi trường hệ điều hành đã phát hiện";
    // The option descriptions are one logical line: their literals are split only for the width of
    // the source and contain no "\n". The space before the closing quote is therefore needed;
    // without it "tập tin" and "products.inf3" would be printed as one word.
    messages["usage_opt_source"] =
        "Nguồn cài đặt: URL của mirror hoặc đường dẫn tuyệt đối đến thư mục chứa tập tin "
        "products.inf3 ở cấp cao nhất";
    messages["usage_opt_target"] = "Thư mục lưu các tập tin tạm thời đã tải về";
    // Counts retries, so the wording says "thử lại" (try again) rather than the total number of
    // attempts. settings_download_retries uses the same sense.
    messages["usage_opt_tries"] = "Số lần thử lại tối đa cho các thao tác tải về";
    messages["usage_opt_ext"] = "URL của điểm cuối catalog phần mở rộng Vexon";
    messages["usage_opt_proxy_host"] = "Tên miền hoặc địa chỉ IP của máy chủ proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Số cổng của máy chủ proxy";
    messages["usage_opt_proxy_user"] = "Tên người dùng của máy chủ proxy";
    messages["usage_opt_proxy_pass"] = "Mật khẩu người dùng của máy chủ proxy";
    // The skip options turn off separate things: this one the validation scripts, the next the
    // check of package signatures, the one after it the clean-up of package repositories on exit.
    // A user who wants to get past a failed check needs only this one.
    messages["usage_opt_skip_examine"] =
        "Không chạy các tập lệnh xác thực môi trường và trạng thái sản phẩm";
    // Names what is given up: with this option, packages are accepted without verifying who signed
    // them. The text has to stay as plain as it is, since it is the only hint of that cost in the
    // option list.
    messages["usage_opt_skip_gpg"] = "Không xác minh chữ ký GPG của các gói";
    messages["usage_opt_skip_cleanup"] = "Không dọn dẹp các kho gói khi thoát";
    // Covers both directions, self-upgrade and self-downgrade, so the program stays at its present
    // version even when the source offers an older one.
    messages["usage_opt_no_self_upgrade"] =
        "Không cho phép Bộ cài Vexon tự nâng cấp hoặc tự hạ cấp";
    messages["usage_opt_help"] = "Hiển thị thông báo trợ giúp này";
    // The split falls inside the phrase "báo cáo", so the space at the end of the first literal is
    // the one between its two words. As in usage_automation, the exit code is always 0 in this
    // mode and errors are found only in the XML.
    messages["usage_opt_xml"] =
        "Định dạng đầu ra dưới dạng XML. Ở chế độ này mã thoát luôn bằng 0 và mọi lỗi được báo "
        "cáo trong XML";
    // The command interface spells the option --xml, while usage_automation describes
    // --enable-xml-output; each text must use the spelling of its own interface. Without this
    // option, the document printed first only says that the change has started. Its result has to
    // be asked for later with the status query named at the end.
    messages["usage_opt_no_daemon"] =
        "Với --xml, chạy thay đổi ở nền trước và báo cáo kết quả. Nếu không có tùy chọn này, thay đổi với --xml chạy ở nền sau khi tài liệu của nó cho biết đã bắt đầu; theo dõi bằng 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Ghi nhật ký ở mức chi tiết nhất";
    messages["usage_opt_truncate_log"] = "Xóa nội dung tập tin nhật ký mỗi lần Bộ cài Vexon khởi động";
    messages["usage_opt_separate_log"] = "Dùng tập tin nhật ký mới mỗi lần Bộ cài Vexon khởi động";
    messages["usage_opt_email"] = "Địa chỉ email để gửi báo cáo sau khi Vexon Installer kết thúc";
    messages["usage_opt_verbose"] = "Làm cho thông báo trợ giúp chi tiết hơn";
    // The output is meant for programs, such as shell completion, and replaces the readable help
    // of the command.
    messages["usage_opt_completion"] =
        "Xuất danh sách tùy chọn cho máy đọc thay vì thông báo trợ giúp của một lệnh";
    messages["usage_opt_override_os_name"] = "Ghi đè tên hệ điều hành đã phát hiện";
    messages["usage_opt_override_os_vendor"] = "Ghi đè nhà cung cấp hệ điều hành đã phát hiện";
    messages["usage_opt_override_os_version"] = "Ghi đè phiên bản hệ điều hành đã phát hiện";
    messages["usage_opt_override_os_arch"] = "Ghi đè kiến trúc hệ điều hành đã phát hiện";
    // The two accepted values are repeated from usage_override and must remain the same in both
    // places.
    messages["usage_opt_override_env"] =
        "Ghi đè môi trường đã phát hiện (giá trị có thể dùng: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "Hiển thị tên các thiết lập sẵn cài đặt có sẵn";
    messages["usage_opt_list_components"] =
        "Hiển thị các thành phần có sẵn và trạng thái cài đặt của chúng";
    messages["usage_opt_list_options"] = "Hiển thị các cài đặt có sẵn cho từng thành phần";
    // The same marks as in usage_list, again matched by order: install [I], update [U], remove
    // [R]. Nothing on the system is changed by this option, and the first sentence has to keep
    // saying so.
    messages["usage_opt_dry_run"] =
        "Không thực sự thực hiện thao tác. Thay vào đó hiển thị các gói sẽ được cài đặt, cập nhật "
        "hoặc gỡ bỏ, được đánh dấu lần lượt bằng [I], [U] và [R]";
    // Refers to 'list' with '--presets' for the valid names. If that option is renamed, this text,
    // the example in usage_cmd_list_tail and the list option itself have to change together.
    messages["usage_opt_install_preset"] =
        "Cài đặt một tập hợp thành phần được xác định trước. Sử dụng lệnh 'list' với tùy chọn "
        "'--presets' để kiểm tra các thiết lập sẵn có sẵn";
    // This text and the next describe adjustments to a chosen preset, one adding and one taking
    // away. They are not a full component list; that is what usage_opt_install_components stands
    // for.
    messages["usage_opt_install_with"] = "Thêm thành phần vào thiết lập sẵn đã chọn";
    messages["usage_opt_install_without"] = "Bớt thành phần khỏi thiết lập sẵn đã chọn";
    messages["usage_opt_install_components"] = "Cài đặt các thành phần đã xác định";
    messages["usage_opt_install_options"] =
        "Thay đổi cài đặt của các thành phần sản phẩm. Sử dụng lệnh 'list' với tùy chọn "
        "'--options' để kiểm tra các cài đặt có sẵn";
    // The words "nếu có thể" (if possible) are a limit, not decoration: third-party services may
    // still be updated when the panel packages need it. The example for --panel-only in
    // usage_cmd_update_tail makes the same reservation.
    messages["usage_opt_update_panel_only"] =
        "Chỉ cập nhật các gói Vexon, không cập nhật các dịch vụ của bên thứ ba nếu có thể";
    messages["usage_opt_addremove_components"] = "Thêm hoặc gỡ bỏ các thành phần đã xác định";
    // The warning in brackets belongs to the option: it ends a running change even in the middle
    // of installing, which can leave the system inconsistent. Compare stop_held, which describes a
    // stop that waits for the package step.
    messages["usage_opt_stop_terminate"] =
        "Kết thúc Trình cài đặt Vexon đang chạy càng sớm càng tốt, ngay cả khi đang cài đặt, cập "
        "nhật hoặc nâng cấp (CẢNH BÁO: điều này có thể khiến hệ thống ở trạng thái không nhất "
        "quán)";

    // Downloads and progress
    messages["download_file"] = "Đang tải về tập tin ";
    // Both arguments have the form "done of total", as in "(10 của 50) ". The space at the end
    // keeps the next piece of progress text apart, while the retry text below begins with a space
    // because it is added behind something already printed.
    messages["download_total_progress"] = "(%s của %s) ";
    messages["download_retry_progress"] = " (thử lại lần %s của %s)";
    // The first argument is the failure itself and the second a number of seconds: "timeout" and 5
    // give "timeout. Sẽ thử sau 5 giây...". The full stop is already in the template, so a reason
    // that ends with one of its own would show two.
    messages["download_retry"] = "%s. Sẽ thử sau %s giây...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "Việc xác thực thành phần và sản phẩm đã phát hiện ít nhất một vấn đề quan trọng:";
    messages["examine_post_results"] = "Kết quả kiểm tra thành phần và sản phẩm:";
    // A warning, not a question, despite its key: it says that going on may damage data. It ends
    // with a newline, so a question printed after it starts on its own line.
    messages["examine_skip_yesno"] =
        "Tiếp tục cài đặt hoặc nâng cấp mà không giải quyết các vấn đề đã phát hiện \n"
        "có thể làm hỏng dữ liệu của bạn.\n";
    // This text and the next end with a space, so that a result can be added on the same line once
    // the work is over.
    messages["check_system_packages"] = "Đang kiểm tra các gói đã cài đặt... ";
    messages["read_system_packages"] = "Đang lấy thông tin về các gói đã cài đặt... ";

    // Status and error report
    messages["status_not_locked"] = "Bộ cài Vexon không chạy.";
    // Distinguishes another update process holding the lock from a second copy of this program
    // running, which status_busy reports.
    messages["status_locked_by_another"] = "Thao tác cập nhật đã bị một tiến trình cập nhật khác khóa.";
    messages["status_daemon_launched"] = "Daemon của Bộ cài Vexon đã được khởi chạy.";
    messages["status_busy"] = "Một phiên bản khác của Bộ cài Vexon đang chạy.";
    // Gives a fixed command for finishing the interrupted work. The next text is the same sentence
    // with the command as its argument, for use when the exact one to run is known.
    messages["status_installation_cut"] =
        "Lần cài đặt gần nhất chưa hoàn tất. Chạy 'deckwright update' để hoàn tất.";
    messages["status_installation_cut_by"] =
        "Lần cài đặt gần nhất chưa hoàn tất. Chạy '%s' để hoàn tất.";
    // Tells the user that this run does more than was asked: it also finishes the earlier,
    // interrupted job, whose command is the one argument.
    messages["cut_job_finished_too"] =
        "Một lần chạy trước đã bị ngắt trước khi xong ('%s'): lần chạy này hoàn tất công việc đó cùng với thay đổi của chính nó.";
    // Takes three arguments: the command of the unfinished job, what the source does not offer,
    // and a command that finishes as much as this source allows. The next text is the same up to
    // its last sentence, which it lacks, so it takes only the first two. Passing the wrong number
    // to either would break the message.
    messages["cut_job_unfinishable"] =
        "Lần cài đặt gần nhất chưa xong, và công việc của nó ('%s') không thể hoàn tất từ nguồn này, nguồn không cung cấp %s. Hãy chỉ định nguồn có cung cấp bằng --source. Chạy '%s' để hoàn tất nó trong phạm vi nguồn này cho phép.";
    messages["cut_job_unfinishable_elsewhere"] =
        "Lần cài đặt gần nhất chưa xong, và công việc của nó ('%s') không thể hoàn tất từ nguồn này, nguồn không cung cấp %s. Hãy chỉ định nguồn có cung cấp bằng --source.";
    // The third placeholder stands directly after the full stop. Extra text passed there must
    // bring its own leading space, and an empty argument simply leaves the sentence as it is. The
    // first two arguments are the record that cannot be read and the reason. Until the job is
    // finished, commands that do not name release and components are refused, so the user has to
    // name them.
    messages["cut_record_unreadable"] =
        "Lần cài đặt gần nhất chưa xong, và bản ghi công việc của nó (%s) không đọc được: %s. Hãy hoàn tất công việc đó bằng lệnh đã bắt đầu nó, nêu rõ bản phát hành và thành phần (install, upgrade, add hoặc remove); cho đến lúc đó, lệnh không nêu chúng sẽ bị từ chối.%s";
    // The first argument is the list of unfinished packages and the second the installed release.
    // This is evidence from the package database, to be used when the record of the job itself
    // gives no answer.
    messages["cut_record_found"] =
        "Cơ sở dữ liệu gói cho thấy các gói chưa xong: %s; bản phát hành đã cài: %s.";
    // Worded as a condition, because the command passed here is only a likely match for the
    // interrupted work and the user has to judge whether it is the right one.
    messages["cut_record_likely"] =
        "Chạy '%s' để hoàn tất nếu đó là công việc.";
    // The three stop texts follow the course of one request. This one says that the stop is
    // accepted but waits for the package step and the actions after installation. stop_was_held
    // reports that afterwards, and stop_after_changes says that the changes were applied before
    // the stop took effect.
    messages["stop_held"] =
        "Đã yêu cầu dừng: bước gói và các thao tác sau cài đặt sẽ hoàn tất trước";
    messages["stop_was_held"] =
        "Yêu cầu dừng được đưa ra trong bước gói và được giữ lại cho đến khi các thao tác sau cài đặt hoàn tất.";
    messages["stop_after_changes"] =
        "Các thay đổi đã được áp dụng; lệnh dừng có hiệu lực sau đó.";
    // The error_sys_ texts grade the state of the system after a failure: packages missing,
    // services to be checked, software possibly not working, nothing changed. Choosing a milder
    // one than the facts support would mislead the user about what to do next.
    messages["error_sys_stable"] = "Không phải tất cả các gói đều đã được cài đặt.";
    messages["error_sys_unsure"] =
        "Cảnh báo! Không phải tất cả các gói đều đã được cài đặt.\n"
        "Vui lòng kiểm tra xem các dịch vụ hệ thống của bạn có hoạt động được không.";
    messages["error_sys_broken"] = "Chú ý! Phần mềm của bạn có thể không hoạt động được.";
    messages["error_sys_unchanged"] = "Không có gói nào bị thay đổi.";
    // Sits between "nothing changed" and "some packages missing": only the bootstrapper was
    // installed, with its details as the argument, and no other package was touched.
    messages["error_sys_only_bootstrapper"] =
        "Chỉ trình khởi động được cài đặt (%s); không có gói nào khác bị thay đổi.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Vui lòng thử cài đặt lại các gói sau.";
    messages["error_supp_none"] = "Vui lòng giải quyết vấn đề này và thử cài đặt lại các gói.";
    // This is error_supp_none, a newline and error_supp_need joined into one text. A change to the
    // advice or to the support address therefore has to be made here and in the matching single
    // text.
    messages["error_supp_maybe"] =
        "Vui lòng giải quyết vấn đề này và thử cài đặt lại các gói.\n"
        "Truy cập https://support.example.com/vexon/ để tìm giải pháp.";
    messages["error_supp_need"] = "Truy cập https://support.example.com/vexon/ để tìm giải pháp.";

    // Console wizard
    messages["wizard_current_settings"] = "Cài đặt hiện tại:";
    // Y and N are the keys to press and stay Latin letters; only their meaning is translated.
    messages["yesno_retry"] = "Nhập Y cho có hoặc N cho không";
    messages["message_press_enter"] = "(nhấn Enter để tiếp tục)";
    // The key's spelling, with a double l, is what the lookup has to match. Renaming it here alone
    // would leave this text unreachable under the old name.
    messages["components_allready_installed"] =
        "Bạn đã cài đặt phiên bản mới nhất của (các) sản phẩm và tất cả các thành phần đã chọn. "
        "Quá trình cài đặt sẽ không tiếp tục.";
    // Takes four arguments: the product, its newer release, and then the two words after "upgrade"
    // that make up a command to copy. With "panel" and "2.0" the end could read "upgrade panel
    // 2.0". The text has to name the other command because "update" does not leave the installed
    // release.
    messages["update_newer_release_offered"] =
        "Đã có bản phát hành mới hơn của sản phẩm '%s': %s. Lệnh 'update' chỉ hoạt động trong "
        "bản phát hành đã cài đặt; để nâng cấp, hãy chạy lệnh 'upgrade': upgrade %s %s";
    // Heads the list of actions below. The letter in brackets is the key to type and is repeated
    // in the message key, so it must not be translated. F, R and S each have more than one
    // meaning, for example S for advanced settings and for the package list, so entries with the
    // same letter cannot stand in one legend without becoming ambiguous.
    messages["wizard_legend_header"] = "Các thao tác có sẵn:";
    messages["wizard_legend_f_forward"] = "(F) Tiếp theo";
    messages["wizard_legend_b_back"] = "(B) Quay lại";
    messages["wizard_legend_q_quit"] = "(Q) Hủy cài đặt";
    messages["wizard_legend_s_advanced_settings"] = "(S) Hiển thị cài đặt nâng cao";
    messages["wizard_legend_a_select_all"] = "(A) Chọn tất cả";
    messages["wizard_legend_d_deselect_all"] = "(D) Bỏ chọn tất cả";
    // F always moves on, but the entries say what happens to the parameters: here they are asked
    // for all components, with wizard_legend_f_forward_skip_params they are passed over. U is the
    // middle way and asks only for those still undefined.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Tiếp theo và xác định tham số cho tất cả các thành phần";
    messages["wizard_legend_f_forward_skip_params"] = "(F) Tiếp theo và bỏ qua việc xác định tham số";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Tiếp theo và chỉ xác định các tham số chưa được xác định";
    // R restarts input at two scales: for all components here, and for just the values entered
    // last in the next text.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Xác định lại tham số cho tất cả các thành phần";
    messages["wizard_legend_r_redefine_params_one"] = "(R) Xác định lại các giá trị tôi vừa nhập";
    messages["wizard_legend_s_show_packages"] = "(S) Hiển thị danh sách gói";
    messages["wizard_legend_v_view_page"] = "(V) Xem toàn bộ trang";
    // The retry prompts repeat the request in more detail after an answer that did not fit. The
    // shorter first prompts are wizard_prompt_action, wizard_prompt_action_or_number and
    // wizard_prompt_number, one for each of these.
    messages["wizard_prompt_action_retry"] = "Nhập một trong các ký tự từ chú giải ở trên";
    messages["wizard_prompt_action_or_number_retry"] =
        "Nhập một số hoặc ký tự của thao tác từ chú giải ở trên";
    messages["wizard_prompt_number_retry"] = "Nhập một số từ danh sách ở trên để chọn một mục";
    messages["hello_page_hdr"] =
        "Wizard Cài đặt và Nâng cấp Vexon sẽ hướng dẫn bạn qua quá trình cài đặt hoặc nâng cấp.";
    // The lines are wrapped by hand, and the continuation lines of the last item are indented by
    // two spaces to stand under its text. The item on terms says that using the wizard means
    // consent, so its wording is more than advice.
    messages["hello_page_body"] =
        "------ QUAN TRỌNG ------\n"
        "\n"
        "* Chỉ nên cài đặt mới (các) sản phẩm trên các máy chủ sạch.\n"
        "\n"
        "* Trước khi nâng cấp Vexon, hãy nhớ sao lưu dữ liệu của bạn.\n"
        "\n"
        "* Khi sử dụng Wizard này, bạn đồng ý với các điều khoản và điều kiện được mô tả tại\n"
        "  https://www.example.com/vexon/terms/ và các điều khoản của Thỏa thuận Cấp phép\n"
        "  Người dùng Cuối của Trelmax.\n";
    // Texts that end with ": " or a space expect a value right after them, such as the source
    // here. proxy_no_proxy and proxy_no_auth are complete statements and take none. The leading
    // space indents them all alike under the settings heading.
    messages["source_product_source"] = " Cài đặt sản phẩm từ: ";
    messages["source_target_dir"] = " Lưu các tập tin đã tải về vào: ";
    messages["proxy_no_proxy"] = " Không sử dụng proxy.";
    messages["proxy_proxy_host"] = " Sử dụng proxy tại (host:port) ";
    messages["proxy_no_auth"] = " Không sử dụng xác thực proxy";
    messages["proxy_auth"] = " Xác thực tại proxy với người dùng ";
    messages["settings_download_retries"] = " Số lần thử lại tối đa khi tải về: ";
    // The table is aligned by hand: each of the first two columns takes 28 characters up to the
    // bar, and the --download-retry-count row fills them with just one space left. Pad by
    // characters shown, not by bytes, because an accented letter takes more than one byte in
    // UTF-8. Each row pairs an option with its configuration key, so a new setting needs both
    // names and a short summary.
    messages["settings_page_body"] =
        "Các cài đặt này (vị trí của các gói phân phối sản phẩm, nơi lưu các tập tin đã tải về, \n"
        "cài đặt proxy, cài đặt tải về) có thể được xác định qua các đối số dòng lệnh hoặc \n"
        "qua tập tin cấu hình.\n"
        "\n"
        " Dòng lệnh                  | Tập tin cấu hình           | Tóm tắt\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL hoặc path>   | SOURCE = <URL hoặc path>   | nguồn cài đặt\n"
        " --target <dir>             | TARGET = <dir>             | thư mục tải về\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | tên miền hoặc IP proxy\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | số cổng proxy\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | người dùng proxy\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | mật khẩu người dùng proxy\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | số lần thử tải lại tối đa\n"
        "\n"
        "Để thay đổi các cài đặt này, bạn cần thoát trình cài đặt và khởi động lại với các cài \n"
        "đặt mới. Để biết chi tiết về các tùy chọn dòng lệnh, hãy chạy trình cài đặt với tùy \n"
        "chọn '--help-options'.\n";
    messages["settings_page_cfg"] = "Vị trí tập tin cấu hình của trình cài đặt: ";
    // Gives possible causes, announces that the installer will exit and only then asks. The answer
    // therefore decides just whether the settings are shown, not whether the run continues. The
    // text ends without a newline, so the reply can follow the question.
    messages["question_show_settings"] =
        "Điều này có thể do sự cố với nguồn cài đặt, kết nối của bạn hoặc cài đặt của trình cài "
        "đặt.\n"
        "Trình cài đặt sẽ thoát do một lỗi không thể khắc phục.\n"
        "Bạn có muốn xem cài đặt hiện tại của trình cài đặt và cách thay đổi chúng không?";
    messages["releases_page_body"] = "Các phiên bản sản phẩm sau có sẵn:";
    // The argument is the name of the operating system, set in quotes by the escaped characters
    // around %s. Lines are broken by hand, so a long name makes only its own line longer.
    messages["releases_no_avail"] =
        "Quá trình cài đặt sẽ không tiếp tục vì hệ điều hành của bạn\n"
        "\"%s\" không được hỗ trợ.\n"
        "\n"
        "Tham khảo ghi chú phát hành của Vexon để xem danh sách đầy đủ\n"
        "các hệ điều hành được hỗ trợ.\n";
    messages["releases_no_selected"] = "Chưa chọn phiên bản sản phẩm nào.";
    // This text and the next are two halves of one sentence with the version between them: the
    // space at the end here and the one at the start there keep it apart. With "1.0" the result is
    // "Bạn có phiên bản sản phẩm 1.0 đã được cài đặt.", followed by the question on a new line.
    messages["releases_upgrade_request1"] = "Bạn có phiên bản sản phẩm ";
    messages["releases_upgrade_request2"] =
        " đã được cài đặt. \n"
        "Bạn có muốn nâng cấp không?";
    // Takes the product name through %s, while components_page_hdr1 ends with a space and expects
    // the name to be appended. Giving both the same form would need a change where they are used
    // as well.
    messages["insttypes_page_hdr1"] = "Chọn kiểu cài đặt cho %s";
    messages["insttypes_page_body"] = "Các kiểu cài đặt của sản phẩm:";
    messages["components_page_hdr1"] = "Danh sách thành phần chính của ";
    messages["components_page_body1"] = "Hiển thị các thành phần của sản phẩm:";
    messages["components_page_body2"] = "Vui lòng chọn các thành phần của %s mà bạn muốn cài đặt:";
    messages["components_page_body3"] = "Chọn các thành phần bạn muốn cài đặt:";
    // The order is selected, then total: 3 and 12 give "3 của 12 thành phần được lựa chọn".
    messages["components_page_num_selected"] = "%s của %s thành phần được lựa chọn";
    messages["components_page_bottom_toggle_components"] =
        "Nhập một số để bật hoặc tắt thành phần tương ứng.";
    // The mark <+> has to match the sign shown beside groups in the list. The version above leaves
    // it out and suits a list that has components only.
    messages["components_page_bottom_toggle_groups"] =
        "Nhập một số để bật hoặc tắt thành phần tương ứng hoặc xem nhóm (được đánh dấu bằng <+>).";
    // These three lower-case pieces continue components_toggle_also or
    // components_group_toggle_also, which stop at "bạn cũng cần" (you also need to) without a
    // space at the end. The separator has to be added between them. A list of components follows
    // the colon, and components_install_remove_them then asks for consent.
    messages["components_install_also"] = "cài đặt hoặc nâng cấp các thành phần sau: ";
    messages["components_remove_also"] = "gỡ bỏ các thành phần sau: ";
    messages["components_unmark_also"] = "bỏ chọn các thành phần sau: ";
    messages["components_atleast_one"] = "Để tiếp tục, bạn phải chọn ít nhất một thành phần.";
    // A refusal, not an offer: some components may not be removed as a side effect, so the user
    // has to remove them directly first. Their names follow the final space.
    messages["components_deny_implicit_remove"] =
        "Để gỡ bỏ thành phần hoặc nhóm thành phần này, trước tiên bạn cần gỡ bỏ các thành phần "
        "không thể bị gỡ bỏ ngầm định: ";
    // Used for a whole group whose change would break the dependencies of the components listed
    // after it. components_group_deny_conflict_suggestion adds the way out, toggling the
    // components one at a time.
    messages["components_group_deny_conflict"] =
        "Không thể chuyển đổi trạng thái của các thành phần này vì việc đó sẽ phá vỡ phụ thuộc "
        "của các thành phần sau: ";
    // Announces a list that starts on the next line. need_also_remove_message has the same form
    // for packages to be removed, so the two differ by a single verb and are easy to mix up.
    messages["need_also_message"] =
        "Các thành phần bạn đã chọn sẽ yêu cầu cài đặt các gói từ các thành phần sau: \n";
    messages["need_also_remove_message"] =
        "Các thành phần bạn đã chọn sẽ yêu cầu gỡ bỏ các gói từ các thành phần sau: \n";
    // Starts with a space because the number of components is printed before it.
    // options_page_body2 reports a similar count but takes it through %s instead.
    messages["options_page_body1"] =
        " thành phần được chọn để cài đặt yêu cầu bạn xác định một số cài đặt nhất định.\n";
    messages["options_page_body2"] = "Các tham số của %s thành phần cần được xác định.\n";
    messages["options_page_body3"] = "Bây giờ bạn cần xác định từng tham số sẽ được hỏi.\n";
    messages["options_page_body4"] = "Các tham số của tất cả các thành phần đã được xác định.\n";
    messages["options_page_body5"] =
        " Thành phần '%s': tất cả các tham số cần thiết đã được xác định. \n";
    // The first argument is a running number and the second the component's name: "2) Thành phần:
    // postfix".
    messages["options_component_heading"] = "%s) Thành phần: %s";
    // The letter q is a key of the pager and stays as it is. Leaving the pager returns to the
    // installer and does not end it, which is why the text says so.
    messages["pager_prompt"] =
        "Dùng các phím mũi tên để di chuyển và 'q' để quay lại trình cài đặt";
    messages["options_select_all_IPs"] = "Sử dụng tất cả các địa chỉ IP";
    // Vietnamese nouns do not change with number, so one text serves for 1 package as well as for
    // 20. The same holds for the upgrade and removal texts below, which together with this one
    // describe what will happen to the system.
    messages["packages_page_body_install"] =
        "Có %s gói cần thiết để sản phẩm hoạt động đúng nhưng\n"
        "không được tìm thấy trong hệ thống của bạn.\n";
    messages["packages_page_body_upgrade"] =
        "Có %s gói cần được nâng cấp để cài đặt sản phẩm.\n";
    messages["packages_page_body_remove"] =
        "Có %s gói đã được cài đặt nhưng sẽ bị gỡ bỏ.\n";
    // This text and the next are completed by the package name, directly after their final space.
    messages["install_remove"] = "Đang gỡ bỏ gói ";
    messages["install_install_package"] = "Đang cài đặt gói ";
    messages["install_ok"] = "Các thay đổi đã được áp dụng thành công.";
    // Not an error: the installed build is complete, but a newer one appeared while packages were
    // being installed. The question offers to install that one too.
    messages["install_again"] =
        "Chú ý: Một bản dựng sản phẩm mới đã được phát hành trong khi Bộ cài Vexon đang cài đặt "
        "các gói.\n"
        "Bạn có muốn cài đặt bản dựng đó không?";

    // Messages of a run
    messages["err_send_mail"] = "Cảnh báo: Không thể gửi báo cáo cài đặt qua email.";
    // Ends with a space for the file name, as err_chk_md5 does. Warnings in this group begin with
    // "Cảnh báo" and leave the run able to go on, while this text and err_no_librpm report
    // something that could not be done.
    messages["err_read_prodsinfo"] = "Không thể đọc thông tin sản phẩm từ tập tin ";
    messages["err_set_proxyvar"] = "Cảnh báo: Không thể đặt biến môi trường http_proxy.";
    messages["installing_pkglist"] = "Đang cài đặt các gói sau:";
    messages["err_no_librpm"] = "Lỗi: Không thể cài đặt các gói RPM khi không có librpm.";
    // The argument is the option as the user typed it. The sentence says that the option is
    // ignored, not rejected, in line with usage_deprecated.
    messages["warn_deprecated_option"] =
        "CẢNH BÁO: Tùy chọn dòng lệnh '%s' đã ngừng hỗ trợ và sẽ bị bỏ qua.";
    messages["err_chk_md5"] = "Không thể tính tổng kiểm tra cho tập tin ";
    messages["new_build_avail"] = "Cảnh báo: Có một bản dựng sản phẩm mới trên máy chủ.";
    messages["err_no_pagers"] = "Cảnh báo: Không tìm thấy cả tiện ích 'less' lẫn 'more'.";
    messages["added_comps_by_deps"] =
        "Các thành phần sau sẽ được cài đặt vì các thành phần bạn đã chọn yêu cầu chúng:";
    // Covers two reasons for removal in one heading: a conflict with a component chosen for
    // installation, or a need for one chosen for removal. The list below it does not tell which
    // reason applies to which entry.
    messages["removed_comps_by_deps"] =
        "Các thành phần sau sẽ bị gỡ bỏ vì chúng xung đột với các thành phần bạn đã chọn để cài "
        "đặt hoặc yêu cầu các thành phần bạn đã chọn để gỡ bỏ:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Không tìm thấy giải pháp phù hợp nào\n"
        "cho phụ thuộc \"%s\".\n";
    // Takes the package, the version asked for and the version installed, in that order: 'foo',
    // 1.0 and 2.0 say that foo cannot go down to 1.0 because 2.0 is installed. Swapping the last
    // two would turn the message round and still look plausible.
    messages["err_pkg_downgrade"] =
        "Không thể hạ cấp gói '%s' xuống phiên bản %s:\n"
        "  phiên bản %s hiện đang được cài đặt.";
    // Has no full stop, because a reason can follow: err_pkg_fileconfl for a file that both
    // packages contain, or err_pkg_depconfl for a declared conflict. Both reasons start in lower
    // case to continue this sentence.
    messages["err_pkg_clash"] = "Các gói '%s' và '%s' không thể cài đặt cùng một lúc";
    messages["err_pkg_fileconfl"] = "do xung đột với tập tin \"%s\"";
    messages["err_pkg_depconfl"] = "vì \"%s\" xung đột với \"%s\".";
    // Heads a list in which each line is a pkg_select_depend text: four spaces, the dependency,
    // and the package it comes from. The indent is part of that template.
    messages["pkg_select_reason"] = "Gói \"%s\" được chọn vì các phụ thuộc sau:";
    messages["pkg_select_depend"] = "    \"%s\" từ \"%s\"";
    messages["deps_report_head"] = "Những điều sau có thể gây ra lỗi cài đặt:";
    // Points to the log for the problems not listed. The log file's name is the argument and is
    // followed by a full stop, which is not part of the name.
    messages["deps_long_report"] =
        "Cũng đã gặp phải các vấn đề khác. Để biết chi tiết,\n"
        "hãy tham khảo tập tin nhật ký: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Cảnh báo: Đã phát hiện các nguồn CD/DVD trong danh sách nguồn APT.\n"
        "Điều này có thể khiến Bộ cài Vexon bị treo khi APT cố cài đặt thứ gì đó từ CD/DVD.";
    // Ends with a space so that the cursor stands apart from the prompt while the password is
    // typed again.
    messages["retype_password"] = "Nhập lại mật khẩu: ";
    messages["user_canceled"] = "Bị người dùng ngắt";
    // The empty lines before and after set the address off from other console output. The address
    // to open is the only argument.
    messages["goto_webinterface_url"] =
        "\n"
        "Giao diện web hiện đã được khởi động.\n"
        "Vui lòng truy cập %s trong trình duyệt của bạn.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Bộ cài Vexon đã đóng do không hoạt động trong thời gian dài.";
    messages["ask_customer_feedback"] =
        "Bạn có muốn giúp Vexon làm ra sản phẩm tốt hơn bằng cách gửi thông tin \n"
        "về các sự cố đã xảy ra, bao gồm các sự cố khi cài đặt và nâng cấp không?";
    messages["press_enter_to_exit"] = "Ấn ENTER để thoát...";
    // The question and the title below take the same single argument, the name of what is removed,
    // so both show the same name.
    messages["confirm_uninstallation"] = "Bạn có chắc chắn muốn gỡ bỏ %s không?";
    messages["confirm_uninstallation_title"] = "Gỡ bỏ %s";
    // The three arguments are the product, the highest version that can be reached directly, and
    // the address of an article. The second is an upper limit: that version or an older one is
    // possible, and the newest is not without the steps in the article.
    messages["upgrade_from_not_supported_versions"] =
        "Bạn chỉ có thể nâng cấp %s lên %s hoặc phiên bản cũ hơn. Nếu bạn muốn nâng cấp lên "
        "phiên bản mới nhất, hãy tham khảo bài viết sau: %s";
    // The Windows texts repeat whole sentences instead of sharing them, so a change to the
    // lifecycle address or to the advice has to be made in each. This release has a single text,
    // while those after it come in pairs.
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 không còn được Vexon hỗ trợ. Chúng tôi khuyên bạn sử dụng các phiên "
        "bản hệ điều hành mới hơn theo chính sách vòng đời của chúng tôi "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // In each pair, the product_installed text is the other one plus a pointer to the migration
    // guide, which matters only to someone who already has an installation to move. Choosing the
    // wrong one would send a new user to that guide or hide it from an existing one.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 không còn được Vexon hỗ trợ. Chúng tôi khuyên bạn sử dụng các phiên "
        "bản hệ điều hành mới hơn theo chính sách vòng đời của chúng tôi "
        "(https://www.example.com/vexon/lifecycle-policy/). Vui lòng tham khảo Hướng dẫn di "
        "chuyển (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 không còn được Vexon hỗ trợ. Chúng tôi khuyên bạn sử dụng các phiên "
        "bản hệ điều hành mới hơn theo chính sách vòng đời của chúng tôi "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The R2 releases have their own pairs, because the release name is part of the text and not
    // an argument. Supporting one more Windows version therefore means adding two new keys.
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 không còn được Vexon hỗ trợ. Chúng tôi khuyên bạn sử dụng các "
        "phiên bản hệ điều hành mới hơn theo chính sách vòng đời của chúng tôi "
        "(https://www.example.com/vexon/lifecycle-policy/). Vui lòng tham khảo Hướng dẫn di "
        "chuyển (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 không còn được Vexon hỗ trợ. Chúng tôi khuyên bạn sử dụng các "
        "phiên bản hệ điều hành mới hơn theo chính sách vòng đời của chúng tôi "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 không còn được Vexon hỗ trợ. Chúng tôi khuyên bạn sử dụng các "
        "phiên bản hệ điều hành mới hơn theo chính sách vòng đời của chúng tôi "
        "(https://www.example.com/vexon/lifecycle-policy/). Vui lòng tham khảo Hướng dẫn di "
        "chuyển (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 không còn được Vexon hỗ trợ. Chúng tôi khuyên bạn sử dụng các "
        "phiên bản hệ điều hành mới hơn theo chính sách vòng đời của chúng tôi "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 không còn được Vexon hỗ trợ. Chúng tôi khuyên bạn sử dụng các "
        "phiên bản hệ điều hành mới hơn theo chính sách vòng đời của chúng tôi "
        "(https://www.example.com/vexon/lifecycle-policy/). Vui lòng tham khảo Hướng dẫn di "
        "chuyển (https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 không còn được Vexon hỗ trợ. Chúng tôi khuyên bạn sử dụng các "
        "phiên bản hệ điều hành mới hơn theo chính sách vòng đời của chúng tôi "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // Has the same wording as status_not_locked but its own key, so the answer to a stop request
    // can be changed without changing the status report.
    messages["stop_already_stopped"] = "Bộ cài Vexon không chạy.";
    // Says only that the stop was requested. The program may still be finishing its work, as
    // stop_held explains.
    messages["stop_sent"] = "Đã yêu cầu tắt Bộ cài Vexon.";

    // Further texts
    messages["download_completed"] = "đã hoàn tất.";
    // Lower case, like download_completed above it, because both continue a line such as
    // download_file with the name already printed. download_all_done is a sentence of its own for
    // the end of all downloads.
    messages["download_done"] = "đã kết thúc.";
    messages["download_all_done"] = "Tất cả các tập tin đã được tải về.";
    // The four stage texts follow the order of a run: start, preparing the system, resolving
    // packages, downloading them.
    messages["progress_stage_init"] = "Bộ cài Vexon đã được khởi động";
    messages["progress_stage_prep"] = "Đang chuẩn bị hệ thống";
    messages["progress_stage_resolv"] = "Đang giải quyết gói";
    messages["progress_stage_download"] = "Đang tải về các gói";
    messages["process_apt_get_update"] = "Đang đồng bộ hóa các tập tin chỉ mục gói Debian APT...";
    messages["question_continue"] = "Bạn có muốn tiếp tục không?";
    // The checks before and after installation have separate headings, so the user can tell
    // whether a finding was there before the change.
    messages["examine_presetup"] = "Đang kiểm tra hệ thống trước khi cài đặt";
    messages["examine_postsetup"] = "Đang kiểm tra hệ thống sau khi cài đặt";
    messages["examine_perform"] = "Đang khởi chạy các trình kiểm tra thành phần và sản phẩm...";
    // Means that there is nothing to do, since the installed components are the latest. The next
    // text differs: no product version matched at all.
    messages["releases_reporter_no_updates"] =
        "Không có bản cập nhật nào. Bạn đang có các phiên bản mới nhất của các thành phần đã cài "
        "đặt.";
    messages["releases_reporter_list_empty"] = "Không có phiên bản sản phẩm phù hợp nào.";
    messages["wizard_prompt_action"] = "Chọn một thao tác";
    messages["wizard_prompt_action_or_number"] = "Chọn một thao tác hoặc một số";
    messages["wizard_prompt_number"] = "Chọn một số";
    // The three source names are lower-case noun phrases, fit to stand inside a line such as
    // source_product_source rather than alone.
    messages["source_from_vexon"] = "máy chủ cập nhật chính thức của Vexon";
    messages["source_from_network"] = "trang mạng khác";
    messages["source_from_local"] = "phương tiện cục bộ";
    messages["settings_page_hdr"] = "Cài đặt nâng cao";
    messages["releases_page_hdr"] = "Chọn các sản phẩm cần cài đặt và phiên bản của chúng";
    messages["insttypes_page_hdr"] = "Chọn kiểu cài đặt";
    // The same heading as components_page_hdr1 but complete in itself, for use without a product
    // name.
    messages["components_page_hdr"] = "Danh sách thành phần chính";
    messages["components_toggle_also"] = "Để chuyển đổi trạng thái của thành phần này, bạn cũng cần";
    messages["components_group_toggle_also"] =
        "Để chuyển đổi trạng thái của các thành phần này, bạn cũng cần";
    messages["components_install_remove_them"] = "Bạn có muốn thực hiện điều này không?";
    messages["components_group_deny_conflict_suggestion"] =
        "Hãy thử chuyển đổi từng thành phần một.";
    messages["options_page_hdr"] = "Xác định tham số của các thành phần";
    messages["packages_page_hdr"] = "Chuẩn bị hệ thống của bạn để cài đặt sản phẩm";
    messages["packages_no_reqpackages"] = "Không cần cài đặt gói nào.";
    messages["install_start"] = "Đang áp dụng các thay đổi cho hệ thống";
    messages["checking_comps_status"] = "Đang phát hiện các thành phần sản phẩm đã cài đặt.";
    messages["checking_deps"] = "Đang kiểm tra xem các phụ thuộc của gói đã được giải quyết chưa.";
    // The key is spelled with three l's, and the lookup needs exactly that spelling.
    messages["installling_pkgs"] = "Đang cài đặt các gói";
    messages["searching_need_pkgs"] = "Đang tìm kiếm các gói cần thiết.";
    messages["cancel_uninstallation"] = "Hủy việc gỡ bỏ";
    messages["download_ext_catalog_feed"] = "Đang tải feed Catalog phần mở rộng...";
    messages["comps_no_options"] = "Không thành phần nào có cài đặt dành cho việc cài đặt.";
    // The argument is the number of the process that holds the lock. The text offers waiting first
    // and stopping second, since this process may be in the middle of a change.
    messages["status_locked_holder"] =
        "Khóa đang được giữ bởi tiến trình %s. Hãy đợi tiến trình kết thúc ('deckwright --query-status' cho biết nó đang làm gì), hoặc chạy 'deckwright stop' để dừng nó.";
    // The same lock, held by the web wizard while it is installing nothing. Waiting would not help
    // here, as the lock is kept until someone finishes or leaves the wizard, so the advice is to
    // do that or to stop it.
    messages["status_locked_holder_web"] =
        "Khóa đang được giữ bởi trình hướng dẫn web (tiến trình %s), hiện không cài đặt gì. Hãy hoàn tất hoặc rời khỏi nó trong trình duyệt, hoặc chạy 'deckwright stop' để kết thúc nó.";
    // Lets the user compare the certificate shown by the browser with the one in use before
    // accepting it. The argument is the fingerprint; the line is indented by two spaces and ends
    // itself.
    messages["webinterface_certificate_fingerprint"] =
        "  Dấu vân tay SHA-256 của chứng chỉ giao diện web: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Không thể cài đặt Vexon trên Windows dành cho máy tính cá nhân. Hãy tải xuống và chạy Bộ "
        "cài Vexon trên máy chủ vật lý hoặc máy chủ ảo chạy hệ điều hành Windows Server được hỗ "
        "trợ. Danh sách các hệ điều hành Windows Server được hỗ trợ có trong Chính sách vòng đời "
        "của Vexon (https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Thêm/Xóa thành phần";
    messages["releases_install_latest_update"] = "Cài đặt bản cập nhật mới nhất hiện có";
    messages["usage_opt_list_sources"] = "Hiển thị cấu hình trình quản lý gói của hệ thống";
    // The old feed comes first and the new one second. The feed named second is the one that is
    // used, so swapping them would report the opposite.
    messages["old_format_api_ext_catalog_feed"] =
        "Nguồn cấp Danh mục tiện ích mở rộng %s có định dạng cũ, định dạng mới %s sẽ được dùng "
        "thay thế";
    // The mail subjects take the host as their only argument and contain no newline, as a subject
    // is a single header line. The success and failure texts take the same argument, so only the
    // choice of key depends on the result.
    messages["email_notification_subject_ok"] =
        "Bảng điều khiển trên %s đã được cập nhật thành công";
    messages["email_notification_subject_err"] =
        "Đã xảy ra một số lỗi khi cập nhật bảng điều khiển trên %s";
    // Both bodies say that the log is attached, so they fit only a mail that carries the file,
    // whether the update succeeded or not.
    messages["email_notification_body_ok"] =
        "Bảng điều khiển trên %s đã được cập nhật thành công. Bạn có thể tìm thấy tệp nhật ký "
        "trong tệp đính kèm.";
    messages["email_notification_body_err"] =
        "Đã xảy ra một số lỗi khi cập nhật bảng điều khiển trên %s. Bạn có thể tìm thấy tệp nhật "
        "ký trong tệp đính kèm.";
    messages["downloading_pkgs"] = "Đang tải xuống các tệp gói";
    // The four labels end with a space and are followed by details on the same line. Only the
    // finished label ends its sentence with a full stop; the others have a colon, because what
    // follows completes them.
    messages["status_label_failed"] = "Deckwright thất bại: ";
    messages["status_label_finished"] = "Deckwright đã hoàn tất. ";
    messages["status_label_overall"] = "Tiến độ tổng thể: ";
    messages["status_label_step"] = "Bước hiện tại: ";
}
