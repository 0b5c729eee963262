/*
 * Fills the caller's map with the Korean wording of the web wizard, one assignment per message
 * key. The function returns nothing, makes no decisions and reads nothing back, so the order of
 * the assignments carries no meaning. Its keys are the same as in the Malay and Norwegian
 * functions; only the texts differ. Some messages are pieces of one sentence or partners of
 * another message, at times split between the two blocks, so they have to be edited together. The
 * Hangul sits in ordinary string literals, so the file's encoding and the compiler's character set
 * decide the bytes stored.
 */
#include "messages/MessageSets.h"

// Korean web messages: the texts of the web wizard's pages, placed into HTML
// as they are. The program's name and the copyright line stay as in English.
// In the cancel confirmations a backslash and "n" are an escape for the page
// script; the texts of the page script hold no apostrophe.
void fill_web_messages_ko_KR(MessageMap& messages) {
    messages["web_caption"] = "Vexon Installer";
    messages["web_copyright"] = "2026 Trelmax.";
    // The three refresh texts read as one sentence: this lead-in, the word to click and the full
    // stop. The lead-in ends in a colon and a space because the word follows it, although Korean
    // would normally name it before the verb.
    messages["web_selfupgrade_autorefresh1"] =
        "이 페이지는 잠시 후 자동으로 새로 고쳐집니다.<br>문제가 있으면 다음을 클릭하십시오: ";
    messages["web_selfupgrade_autorefresh2"] = "링크";
    messages["web_selfupgrade_autorefresh3"] = ".";
    messages["web_products_summary"] = "제품 요약:";
    messages["web_product_upgrade_avail"] = "사용 가능한 최신 버전:";
    // The one %s takes the operating system's name inside the brackets. The backslashes before the
    // quotes are for C++ only, so the page gets a plain href attribute, and preferences.html is a
    // link target that must stay untranslated.
    messages["web_releases_no_avail"] =
        "선택한 소스에서<br>사용 중인 운영 체제( %s )에 사용할 수 있는<br> 제품이 "
        "없습니다.<br><br>다른 소스를 <a href=\"preferences.html\">사용해 볼 수 있습니다</a>.<br>";
    messages["web_warn_server"] =
        "현재 업데이트 서버에 액세스할 수 없습니다. 따라서 사용 가능한 제품과 이미 설치된 제품 및 "
        "업데이트에 관한 정보를 표시할 수 없으며 어떤 작업도 수행할 수 없습니다.";
    // This text and the next three make one sentence: reconnect, or, check the settings, full
    // stop. The conjunction has no spaces of its own, so the gaps around it have to come from the
    // page.
    messages["web_try_reconnect"] = "다시 연결해 보십시오";
    messages["web_warn_server_or"] = "또는";
    messages["web_check_settings"] = "업데이트 서버 설정을 확인하십시오";
    messages["web_warn_server_end"] = ".";
    messages["web_mirror_url"] = ".inf3 파일이 있는 디렉터리의 URL ";
    messages["web_local_path"] = ".inf3 파일의 절대 경로 ";
    messages["web_required_preferences"] = " - 필수 필드";
    messages["web_select_products"] = "설치하거나 업데이트할 제품을 선택하십시오:";
    messages["web_select_installation_types"] = "제품의 설치 유형을 선택하십시오:";
    messages["web_install_version"] = "설치할 버전:";
    messages["web_installation_type"] = "설치 유형:";
    messages["web_upgrade_to"] = "업그레이드할 버전:";
    messages["web_bestwith_intro"] =
        "선택한 제품 버전은 함께 사용하기에 적합하지 않습니다. 다음과 같이 제품 버전을 선택하는 "
        "것이 좋습니다:";
    // The space at each end is part of the text, since one product is named before it and its
    // better partner after it. Without them the names would run into the Korean words.
    messages["web_works_better"] = " 제품은 다음과 함께 사용하면 더 잘 작동합니다: ";
    messages["web_instead_of"] = "선택한 항목: ";
    // The doubled backslash leaves two characters in the message. A single one would put a real
    // line break there, which a quoted JavaScript string cannot contain.
    // web_install_cancel_confirm holds the same wording, so the two should change together.
    messages["web_iup_cancel_confirm"] =
        "제품 설치가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?";
    messages["web_components_intro"] =
        "설치하거나 업데이트할 구성 요소를 선택하십시오. 설치하거나 업데이트하지 않을 구성 요소의 "
        "확인란은 선택 취소하십시오. 새 제품 버전에 대체 구성 요소가 있는 경우 현재 사용 중인 "
        "구성 요소는 별표(*)로 표시됩니다.";
    // Each dependency opening ends in a colon for the list after it and has a closing text in the
    // second block. This one pairs with web_components_deps_outtro, which asks whether to go on.
    messages["web_components_deps_intro1"] =
        "선택한 구성 요소를 설치하려면 다음 구성 요소도 설치해야 합니다:";
    messages["web_components_deps_remove_intro1"] =
        "다음 구성 요소는 제거하려는 구성 요소에 종속되거나 설치하려는 구성 요소와 충돌합니다:";
    messages["web_components_deps_denied_remove_intro"] =
        "다음 구성 요소는 제거하려는 구성 요소에 종속되거나 설치하려는 구성 요소와 충돌하지만 "
        "암시적으로 제거할 수 없습니다:";
    messages["web_components_deps_conflict_intro"] =
        "다음 구성 요소에 대한 설치 또는 제거 요청이 서로 충돌합니다:";
    messages["web_install_product_legend1"] = "구성 요소 상태: ";
    messages["web_ac_cancel_confirm"] =
        "구성 요소 추가 또는 제거가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?";
    messages["web_uc_cancel_confirm"] =
        "구성 요소 업데이트가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?";
    // These placeholders are named, so their order may follow the language, but the names inside
    // the braces must not be translated. With 3 of 10 chosen the text becomes "(3/10 선택됨)".
    messages["web_components_group_hint_selected"] = "(#{selected}/#{total} 선택됨)";
    messages["web_install_cancel_confirm"] =
        "제품 설치가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?";
    messages["web_progress_caption"] = "처리된 제품:";
    messages["web_operations_log"] = "작업 로그:";
    // The 30 minutes are written out rather than filled in, so this text does not follow a change
    // to the real time limit.
    messages["web_progress_inactivity"] =
        "참고: Vexon Installer는 30분 동안 활동이 없으면 자동으로 종료됩니다. 이 경우 설치 "
        "프로그램으로 계속 작업하려면 설치 프로그램을 다시 시작해야 합니다.";
    messages["web_err_pl_responce_no_root"] = "백엔드의 응답이 잘못됨: 루트 요소가 없습니다.";
    messages["web_err_pl_responce_wrong_root"] =
        "백엔드의 응답이 잘못됨: 루트 요소가 잘못되었습니다.";
    messages["web_err_pl_responce_no_status"] = "백엔드의 응답이 잘못됨: 상태 특성이 없습니다.";
    messages["web_err_pl_responce_no_prodname"] = "백엔드의 응답이 잘못됨: 제품 이름이 없습니다.";
    // Only the first half of the warning. web_downgrade_warning_for_vexon_10_line2 in the second
    // block adds the advice to back up data before going on.
    messages["web_downgrade_warning_for_vexon_10_line1"] =
        "중요: 이 업데이트 위에 이전 버전의 Vexon을 설치하여 롤백할 수는 없습니다. 그렇게 하면 "
        "시스템 장애와 데이터 불일치가 발생할 위험이 있습니다.";
    messages["web_customer_feedback"] =
        "설치 및 업데이트 문제와 그 밖에 발생한 문제에 관한 정보를 보내 Vexon이 더 나은 제품을 "
        "만들도록 돕겠습니다.";

    // Further texts
    messages["web_intro1"] = "다음에 오신 것을 환영합니다:";
    messages["web_intro2"] = "Vexon Installer";
    messages["web_language"] = "언어";
    messages["web_user_notice"] = "서버 관리자(root)의 사용자 이름과 암호로 로그인하십시오.";
    messages["web_login"] = "로그인 이름";
    messages["web_password"] = "암호";
    messages["web_submit_user"] = "로그인";
    messages["web_copyright_notice"] = "All rights reserved.";
    messages["web_bad_login"] = "로그인 이름 또는 암호가 올바르지 않습니다. 다시 시도하십시오.";
    messages["web_wait_note"] = "로그인 정보를 확인하는 동안 기다리십시오.";
    messages["web_selfupgrade_prepare"] =
        "Vexon Installer가 새 버전을 다운로드하는 중입니다. 잠시 기다리십시오.";
    messages["web_selfupgrade_ready"] = "Vexon Installer의 새 버전이 시작되었습니다.";
    messages["web_short_intro"] = "작업 선택";
    messages["web_short_or_intro"] = "제품 설치 또는 업그레이드";
    messages["web_summary_page"] = "요약";
    messages["web_preferences_page"] = "기본 설정";
    messages["web_ins_upg_product"] = "제품 설치 또는 업그레이드";
    messages["web_ins_upg_product_rem"] =
        "새 제품을 설치하거나 설치된 제품을 새 버전으로 업그레이드합니다.";
    messages["web_update_components"] = "구성 요소 업데이트";
    messages["web_update_components_rem"] = "설치된 구성 요소의 최신 업데이트를 설치합니다.";
    messages["web_add_components"] = "구성 요소 추가";
    messages["web_add_components_rem"] = "설치된 제품에 구성 요소를 추가합니다.";
    // The texts ending in _none explain why an operation has nothing to offer. This one needs both
    // facts to hold: every product is installed and no newer version exists.
    messages["web_ins_upg_product_none"] =
        "모든 제품이 설치되어 있으며 더 새로운 버전이 없습니다.";
    messages["web_update_components_none"] =
        "설치된 구성 요소가 최신 상태입니다.";
    messages["web_add_components_none"] =
        "설치된 제품의 모든 구성 요소가 설치되어 있으며 제거할 수 있는 구성 요소가 없습니다.";
    messages["web_operation_needs_product"] =
        "아직 설치된 제품이 없습니다.";
    messages["web_add_remove_components"] = "구성 요소 추가 또는 제거";
    messages["web_add_remove_components_rem"] =
        "설치된 제품에 구성 요소를 추가하거나 제품에서 구성 요소를 제거합니다.";
    messages["web_product_update_avail"] = "업데이트를 사용할 수 있습니다.";
    messages["web_product_not_installed"] = "설치되지 않음";
    messages["web_prodversion_details"] = "버전 세부 정보";
    messages["web_product_details"] = "제품 세부 정보";
    messages["web_product_version"] = "버전";
    messages["web_deckwright_using"] = "Vexon Installer를 사용하고 있습니다.";
    messages["web_terms_conditions"] = "사용 약관";
    messages["web_product_source"] = "제품 소스";
    messages["web_download_from"] = "다운로드 위치";
    messages["web_official_server"] = "공식 Vexon 업데이트 서버";
    messages["web_mirror_server"] = "미러 서버";
    messages["web_local_media"] = "로컬 미디어";
    messages["web_storage_directory"] = "다운로드한 파일의 디렉터리";
    messages["web_proxy_using"] = "프록시 서버 사용";
    messages["web_proxy_address"] = "프록시 서버 주소 및 포트";
    messages["web_proxy_auth"] = "프록시 서버에 인증이 필요합니다";
    messages["web_installer_settings"] = "설치 프로그램 설정";
    messages["web_interface_language"] = "인터페이스 언어";
    messages["web_save_preferences"] = "저장";
    messages["web_discard_changes"] = "변경 내용 취소";
    messages["web_bad_fields_values"] =
        "일부 필드의 값이 올바르지 않습니다. 값을 수정한 후 다시 시도하십시오.";
    messages["web_field_locked_by_vendor"] = "이 값은 공급자가 설정했으며 변경할 수 없습니다.";
    messages["web_enable_source_edit_hint"] =
        "다른 소스를 사용하려면 명령줄에 해당 소스를 지정하여 설치 프로그램을 다시 시작하십시오.";
    messages["web_source_change_hint"] = "소스를 변경하면 사용 가능한 제품 목록을 다시 읽습니다.";
    messages["web_preview_components"] = "구성 요소 미리 보기";
    messages["web_continue"] = "계속";
    messages["web_back"] = "뒤로";
    // Written in the first person as the user's own statement beside a checkbox;
    // web_select_checkbox_to_continue is the matching prompt to tick it.
    messages["web_confirm_continue_setup_ignore_issues"] =
        "위험을 이해하며 문제를 해결하지 않고 계속하겠습니다.";
    messages["web_select_checkbox_to_continue"] = "계속하려면 확인란을 선택하십시오.";
    messages["web_cancel_installation"] = "설치 취소";
    messages["web_cancel_upgrade"] = "업그레이드 취소";
    messages["web_products_allready_installed"] =
        "선택한 제품과 구성 요소가 이미 설치되어 있습니다.";
    messages["web_products_installed_success"] = "모든 변경 내용을 적용했습니다.";
    messages["web_bestwith_outtro"] = "뒤로 돌아가 버전을 변경하거나 선택한 버전으로 계속하십시오.";
    messages["web_components_add"] = "추가할 구성 요소 선택";
    messages["web_components_update"] = "업데이트할 구성 요소 선택";
    messages["web_show_only_installed"] = "설치된 구성 요소만 표시";
    messages["web_add_components_intro"] =
        "제품에 추가하거나 제품에서 제거할 구성 요소를 선택하십시오.";
    messages["web_update_components_intro"] = "업데이트할 구성 요소를 선택하십시오.";
    messages["web_components_deps_outtro"] = "계속하시겠습니까?";
    messages["web_components_deps_remove_outtro"] = "이 구성 요소도 제거됩니다. 계속하시겠습니까?";
    messages["web_components_deps_denied_remove_outro"] =
        "먼저 이 구성 요소를 명시적으로 제거한 후 다시 시도하십시오.";
    messages["web_components_deps_conflict_outro"] = "충돌을 해결하려면 선택을 변경하십시오.";
    messages["web_cancel_modifying"] = "변경 취소";
    messages["web_cancel_updating"] = "업데이트 취소";
    messages["web_install_product_legend2"] = "설치됨";
    messages["web_install_product_legend3"] = "업데이트 사용 가능";
    messages["web_install_product_legend4"] = "설치되지 않음";
    messages["web_components_to_be_installed"] = "설치 예정";
    messages["web_components_to_be_removed"] = "제거 예정";
    messages["web_components_dropdown_leave_installed"] = "설치된 상태로 유지";
    messages["web_components_dropdown_delete"] = "제거";
    messages["web_components_dropdown_do_not_install"] = "설치 안 함";
    messages["web_components_dropdown_to_install"] = "설치";
    messages["web_components_uninstall_not_supported"] = "이 구성 요소는 제거할 수 없습니다";
    messages["web_components_params"] = "구성 요소 설정";
    messages["web_params_note"] = "선택한 구성 요소의 설정을 지정하십시오.";
    messages["web_progress_waiting"] = "대기 중";
    messages["web_inprogress"] = "진행 중";
    messages["web_err_pl_responce"] = "백엔드의 응답이 잘못되었습니다.";
    messages["web_downgrade_warning_for_vexon_10_line2"] = "계속하기 전에 데이터를 백업하십시오.";
    // Korean puts the object before the verb, so the placeholder opens the text here, while the
    // Malay and Norwegian texts end with it.
    messages["web_select_product"] = "%s 선택";
    messages["web_most_used_components"] = "가장 많이 사용되는 구성 요소 설치";
    // The first %s is the field and the second the greatest number of characters. Nothing but
    // their position tells them apart, so a rewording must keep this order.
    messages["web_field_too_long"] =
        "필드 %s의 값이 너무 깁니다. 최대 %s자까지 입력할 수 있습니다.";
    messages["web_login_wait"] =
        "네트워크에서 로그인 실패가 너무 많습니다. %s초 후에 다시 시도하십시오.";
    messages["web_wizard_refreshing"] =
        "설치 프로그램이 데이터를 새로 고치는 중입니다. 이 페이지는 잠시 후 자동으로 새로 고쳐집니다.";
    messages["web_installation_stopped"] = "운영자의 요청으로 설치가 중지되었으며 설치 프로그램이 종료되었습니다.";
    messages["web_catalogue_next_try"] = "다음 시도는 %s초 후입니다.";
    messages["web_catalogue_try_now"] = "지금 다시 시도";
    messages["web_catalogue_retrying"] = "설치 프로그램이 제품 목록을 다시 읽는 중입니다. 마지막 시도가 실패했습니다: %s";
    // The page is named exactly as in web_preferences_page, so that the user can find it. Renaming
    // that page means changing this text too.
    messages["web_catalogue_change_source"] = "다른 소스에서 또는 다른 프록시를 통해 읽으려면 기본 설정 페이지에서 변경하십시오.";
    messages["web_catalogue_restart_with_source"] =
        "이 소스는 명령줄에서 지정되었습니다. 다른 소스를 사용하려면 설치 프로그램을 중지하고 다른 --source를 지정하여 다시 시작하십시오.";
}
