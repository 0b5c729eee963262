/*
 * Fills a message table with the Korean wording of failures, warnings and rejected setting values.
 * One function takes the caller's map by reference and runs straight down it, storing one literal
 * per key; it has no branches and returns nothing, so the filled map is its whole result. A %s
 * marks a gap for a value, and since the gaps carry no numbers, their order is a contract with the
 * code that supplies the values. Some texts are fragments that begin or end with a blank, a colon
 * or a line break so that more can be joined to them.
 */
#include "messages/MessageSets.h"

// Korean error messages: the texts of failures and of rejected setting
// values, in the formal polite style. A particle that follows a value is
// written in both of its forms ("을(를)"), since the value's last sound is not
// known; option names, command words, utility, source file and attribute
// names stay as in English. A line break is preceded by one blank.
void fill_error_messages_ko_KR(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] = "구성 요소 설명에 구성 요소 이름을 지정하지 않았습니다.";
    messages["err_no_debpartver"] = "DebVersion, 줄 <줄 번호>에서 내부 오류가 발생했습니다.";

    // External commands
    messages["err_exec_cmd"] = " 실행한 전체 명령: %s";
    // The texts from here to the non-zero status keep the stages of running a command apart:
    // making the pipe, fork(), exec(), then how the process ended. The reader learns from them how
    // far the run got, so two stages should not share one wording.
    messages["err_exec_pipefail"] = "프로세스 간 내부 통신을 위한 파이프를 만들 수 없습니다.";
    messages["err_exec_forkfail"] = "외부 명령을 실행하지 못함: fork() 작업이 실패했습니다.";
    messages["err_exec_execfail"] = "외부 명령을 실행하지 못함: exec() 작업이 실패했습니다.";
    // There is no gap for an exit status, because a process ended by a signal has none to report.
    messages["err_exec_signal"] =
        "시스템에서 처리되지 않은 신호를 받았기 때문에 실행된 프로세스가 종료되었습니다.";
    // The form 을 fits a name that ends in a consonant and 를 one that ends in a vowel. With "rpm"
    // as the value the text begins "외부 명령 rpm을(를)".
    messages["err_exec_cmd_not_found"] =
        "외부 명령 %s을(를) 실행하지 못함: 명령을 찾지 못했습니다.";
    // The command comes first, the status second. A status needs (으)로 because numbers differ in
    // their last sound: 1 is read 일 and takes 로, 3 is read 삼 and takes 으로.
    messages["err_exec_non_zero"] = "외부 명령 '%s'이(가) 비 제로 상태 %s(으)로 종료되었습니다.";
    // A noun placed right after the value takes the particle itself, so one form is enough here.
    // Dropping 유틸리티 would tie the grammar to the unknown name again.
    messages["err_empty_output"] = "%s 유틸리티에서 받은 데이터가 없습니다.";

    // Single-instance lock
    messages["err_lock_get"] = "시스템 오류로 인해 <파일 이름> 파일을 잠글 수 없습니다.";
    messages["err_lock_locked"] = "Vexon Installer가 이미 실행 중입니다.";
    // File first, cause last. The text adds no full stop after the cause, so the message ends
    // exactly as the cause does.
    messages["err_lock_file"] = "시스템 오류로 인해 %s 파일을 잠그지 못함: %s";
    messages["err_lock_shutdown"] = "%s 파일의 잠금을 해제할 수 없습니다.";
    messages["err_bad_semnum"] =
        "파일을 잠그는 동안 오류가 발생했습니다. Lock, 줄 ..에서 오류가 발생했습니다.";
    // Locking, unlocking and testing a lock share one shape, file and then cause, so the three
    // texts take their values in the same order.
    messages["err_lock_failed"] = "%s 파일을 잠글 수 없음: %s";
    messages["err_unlock_failed"] = "%s 파일의 잠금을 해제할 수 없음: %s";
    messages["err_lock_test"] = "%s 파일이 잠겨 있는지 확인할 수 없음: %s";

    // Numbers
    messages["err_non_digit"] = "숫자 형식이 잘못되었습니다.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Vexon Installer의 구성 파일에 오류가 있습니다.";
    messages["err_basepkg_noread"] =
        "내부 오류: Package 클래스는 readInfo() 메서드를 지원하지 않습니다.";
    messages["err_cache_pkgvers"] = "패키지 설명에 버전 번호가 없습니다.";
    // The wording shows the expected form of an entry: one character, then a colon. "P:bash" fits
    // it, while "Pk:bash" has its colon in third place and does not.
    messages["err_cache_semicolon"] =
        "패키지 설명의 항목 형식이 잘못되었습니다. 두 번째 문자가 콜론이 아닙니다.";
    // The compiler joins neighbouring literals with nothing in between. The blank and the \n at
    // the end of the first piece are therefore all that separates the two sentences.
    messages["err_cache_shortline"] =
        "패키지 설명의 형식이 잘못되었습니다. \n"
        "줄 중 하나가 너무 짧아서 설명이 될 수 없습니다.";
    messages["err_cache_multitag"] = "패키지 설명에 중복된 항목이 있습니다.";
    messages["err_cache_descend"] = "패키지 설명의 형식이 잘못되었습니다.";
    messages["err_cache_unexpend"] = "파일이 완전하지 않습니다.";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "새 Vexon Installer 바이너리의 MD5 합계를 다운로드할 수 없습니다.";
    messages["err_selfupg_avail_ver_too_low"] =
        "다운로드한 %s 버전은 선택한 제품의 설치에 적합하지 않습니다.";
    // The quotes keep the value visible even when it is empty: the text would then show ''.
    messages["err_unable_to_satisfy_version"] =
        "필요한 버전 '%s'을(를) 서버에서 찾을 수 없습니다. \n"
        "설치 소스의 구성 오류 때문에 이 문제가 발생했을 수 있습니다.";
    // Ends in a colon and a blank but has no gap, so the cause has to be joined on behind it.
    // Without the final blank the two would run together.
    messages["err_self_upgrade_failed"] = "Vexon Installer의 필요한 버전을 가져올 수 없음: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "패키지 종속성 문제 때문에 선택한 구성 요소를 설치할 수 없습니다.";
    // Says nearly the same as err_deps_nochance, but a lookup by one key does not reach the other,
    // so both need an entry.
    messages["err_bad_deps"] = "패키지 종속성 문제로 인해 선택한 구성 요소를 설치할 수 없습니다.";
    messages["err_deps_badpkg"] = "%s 패키지를 시스템에서 제거할 때까지 설치를 계속할 수 없습니다.";
    messages["err_deps_resolve_build"] = "\"%s\" 패키지를 설치할 수 없습니다.";
    // The first value is the missing dependency, the second the package that asks for it. Swapped
    // values would still give a well-formed sentence, but blame the wrong package.
    messages["err_deps_install_build"] =
        "\"%s\"에 대한 종속성을 \n"
        "\"%s\" 패키지가 요구하지만 이 종속성을 해결할 수 없습니다.";
    // This text and the next one end in a colon and a blank, ready for a list of component names
    // joined on behind them.
    messages["err_deps_conflict"] = "다음 구성 요소에 대한 설치 또는 제거 요청이 서로 충돌합니다: ";
    messages["err_deps_deny_implicit_remove"] =
        "요청한 구성 요소 중 일부를 제거하려면 다음 구성 요소도 명시적으로 제거해야 합니다: ";

    // Regular expressions
    messages["err_bad_regexp"] = "정규식 '%s'을(를) 컴파일할 수 없음: %s";
    // The two pieces meet without a blank on purpose: in Korean the opening bracket sits directly
    // on the word before it.
    messages["err_bad_match_arg"] =
        "설치 프로그램 내부 오류: 텍스트 문자열 대신 NULL 인수가 지정되었습니다"
        "(Regexp:match(), 줄 31).";
    messages["err_regexp_nomem"] =
        "정규식을 사용하여 검색하는 동안 시스템 메모리가 부족해졌습니다.";
    // The blank that closes the first piece belongs to the sentence; without it 정규식만 and 허용합니다
    // would stick together.
    messages["err_bad_subexpr"] =
        "getNumSubexpr 함수를 호출하지 못함: 이 함수는 하위 식을 포함하는 정규식만 "
        "허용합니다.";
    messages["err_bad_subexpr2"] =
        "matchSub 함수를 호출하지 못함: 이 함수는 하위 식을 포함하는 정규식만 허용합니다.";
    messages["err_regexp_nomem2"] =
        "정규식을 사용한 검색을 실행하는 중에 시스템 메모리가 부족해졌습니다.";
    messages["err_bad_submatch"] =
        "getMatch 함수를 호출하지 못함: 이 함수는 하위 일치를 지원하는 정규식만 "
        "허용합니다.";
    // Together with err_bad_subexpr2 this sorts patterns between two functions: one with a group,
    // such as (a)b, goes to matchSub, one without a group to getMatch.
    messages["err_badmatch"] =
        "getMatch 함수를 호출하지 못함: 이 함수는 하위 식을 지원하지 않습니다. 하위 식에는 "
        "matchSub 함수를 사용해야 합니다.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "RPM 라이브러리를 초기화하지 못했습니다.";
    messages["err_deb_info_brief"] =
        "시스템에 설치된 패키지에 관한 정보를 가져올 수 없음: \n"
        "dpkg-query 유틸리티의 출력을 읽지 못했습니다.";
    messages["err_deb_info_apt_cache"] =
        "apt 리포지토리에서 %s 패키지에 관한 정보를 가져오지 못했습니다.";
    messages["err_rpm_info_brief"] =
        "시스템에 설치된 패키지에 관한 정보를 가져올 수 없음: \n"
        "rpm 유틸리티의 출력을 읽지 못했습니다.";
    // Ends in a bare colon, unlike err_self_upgrade_failed, so whatever is joined on must bring
    // its own blank or line break.
    messages["err_rpm_info_full"] = "시스템에 설치된 패키지에 관한 자세한 정보를 가져올 수 없음:";
    // Differs from the next text in one word, 열지 (open) against 읽지 (read). That word tells whether
    // the output could not be opened at all or failed while being read.
    messages["err_rpm_info_full_read"] =
        "시스템에 설치된 패키지에 관한 자세한 정보를 가져올 수 없음: \n"
        "rpm 유틸리티의 출력을 열지 못했습니다.";
    messages["err_rpm_info_full_read_done"] =
        "시스템에 설치된 패키지에 관한 자세한 정보를 가져올 수 없음: \n"
        "rpm 유틸리티의 출력을 읽지 못했습니다.";
    messages["err_msi_info_brief"] =
        "시스템에 설치된 패키지에 관한 정보를 가져올 수 없음: \n"
        "설치된 제품 목록을 가져오지 못했습니다.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "'%s' 줄에 구문 오류가 있음: \n"
        "값을 공백으로 구분해야 합니다.";
    messages["err_empty_version"] = "버전이 지정되지 않았습니다. Version에서 오류가 발생했습니다.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "%s 파일의 구문 오류: \n"
        "%s";
    messages["err_inf3_root"] = "%s 파일에서 XML 루트 요소를 찾을 수 없습니다.";
    messages["err_inf3_nonprod"] =
        "%s 파일의 구문 오류: \n"
        "루트 요소의 이름이 잘못되었습니다.";
    messages["err_inf3_noid"] = "%s 파일에서 루트 요소의 'id' 특성을 찾을 수 없습니다.";
    messages["err_prod_keypkg"] = "%s 파일에서 제품의 주요 패키지 목록을 찾을 수 없습니다.";
    messages["err_inf3_norel"] = "파일에 제품 릴리스 버전 목록이 없습니다. %s";
    // From here to err_inf3_bcfg the values are the file and then the place inside it. The quoted
    // attribute names must match the spelling in the XML, because the reader will search the file
    // for them.
    messages["err_inf3_relid"] = "%s 파일의 %s 위치에서 'id' 릴리스 버전 특성을 찾을 수 없습니다.";
    messages["err_inf3_relname"] =
        "%s 파일의 %s 위치에서 'name' 릴리스 버전 특성을 찾을 수 없습니다.";
    messages["err_inf3_relver"] =
        "%s 파일의 %s 위치에서 'version' 릴리스 버전 특성을 찾을 수 없습니다.";
    messages["err_inf3_upgalw"] =
        "%s 파일의 %s 위치에서 'upgrade_allowed_from' 릴리스 버전 특성을 찾을 수 없습니다.";
    messages["err_inf3_vndr"] = "%s 파일의 %s 위치에서 'os_vendor' 빌드 특성을 찾을 수 없습니다.";
    messages["err_inf3_osname"] = "%s 파일의 %s 위치에서 'os_name' 빌드 특성을 찾을 수 없습니다.";
    messages["err_inf3_osver"] = "%s 파일의 %s 위치에서 'os_version' 빌드 특성을 찾을 수 없습니다.";
    messages["err_inf3_osarch"] = "%s 파일의 %s 위치에서 'os_arch' 빌드 특성을 찾을 수 없습니다.";
    messages["err_inf3_bcfg"] = "%s 파일의 %s 위치에서 'config' 빌드 특성을 찾을 수 없습니다.";
    messages["err_missing_attr"] = "%s 특성을 찾을 수 없습니다.";
    messages["err_inf_fname"] = "'config' 빌드 특성이 비어 있습니다.";
    messages["err_config_parse"] =
        "%s 파일의 구문 오류: \n"
        "%s";
    messages["err_binf3_build"] = "%s 파일에서 루트 요소의 이름이 잘못되었습니다.";
    messages["err_binf3_comps"] = "%s 파일에서 제품 구성 요소 목록을 찾을 수 없습니다.";
    messages["err_binf3_compkey"] = "%s 구성 요소의 주요 패키지 목록이 비어 있습니다.";

    // Components and builds
    messages["err_comp_instalr"] = "%s 구성 요소가 이미 설치되어 있습니다.";
    messages["err_comp_uninstall_not_supported"] = "%s 구성 요소는 제거할 수 없습니다.";
    messages["err_comp_notavail"] = "%s 구성 요소를 사용할 수 없습니다.";
    // This text speaks of leaving a component out (제외), err_comprem_required of taking an
    // installed one away (제거). The second sentence is the same in both, so the verb carries the
    // whole difference.
    messages["err_comp_required"] =
        "%s 구성 요소를 제외할 수 없음: \n"
        "필수 구성 요소입니다.";
    messages["err_comprem_required"] =
        "%s 구성 요소를 제거할 수 없음: \n"
        "필수 구성 요소입니다.";
    messages["err_misheaders"] =
        "Vexon Installer의 구성 파일 %s 및 %s에 서로 일치하지 않는 패키지 목록이 있습니다.";
    messages["err_mispkg"] =
        "%s 패키지를 어떤 패키지 리포지토리에서도 찾을 수 없으므로 설치할 수 없습니다.";
    messages["err_incompatible_products"] =
        "'%s' 제품과 '%s' 제품은 같은 서버에 설치할 수 없습니다.";

    // Downloads and package sources
    messages["err_curl_init"] = "'curl' 라이브러리를 초기화하지 못했습니다.";
    messages["err_curl_setup"] = "'curl' 라이브러리를 설정하지 못했습니다.";
    messages["err_pkg_dwnld"] =
        "%s 파일을 다운로드하지 못함: \n"
        "%s";
    messages["err_misfile"] = "%s 파일을 찾을 수 없습니다.";
    // Three values in fixed order: file, expected sum, actual sum. Both sums are 32 hexadecimal
    // digits, so a swap would look right and mislead the reader.
    messages["err_mk5check"] =
        "%s 파일의 MD5 체크섬이 구성 파일에 지정된 값과 일치하지 않습니다. 예상: %s, 실제: %s.";
    messages["err_no_apt"] = "시스템에서 'apt' 유틸리티를 찾을 수 없습니다.";

    // Installation
    messages["err_downgrade"] =
        "시스템에 %s 패키지의 최신 버전이 설치되어 있습니다. \n"
        "설치를 계속하지 않습니다.";
    messages["err_unkn_pkgtype"] = "Installer, 줄 251에서 내부 오류: 알 수 없는 패키지 유형입니다.";
    // The RPM transaction texts open with a shared first line and name the failed step on the
    // second, so they should be reworded together.
    messages["err_rpmtrans_pipe"] =
        "RPM 트랜잭션을 실행할 수 없습니다. \n"
        "파이프를 만들지 못함: %s";
    messages["err_rpmtrans_fork"] =
        "RPM 트랜잭션을 실행할 수 없습니다. \n"
        "fork 작업을 수행하지 못함: %s";
    messages["err_rpmtrans_noblock"] =
        "RPM 트랜잭션을 실행할 수 없습니다. \n"
        "파이프를 비차단 모드로 전환하지 못함: \n"
        "%s";
    // The first line changes here from "cannot run" to "an error occurred while running", because
    // reading from the pipe comes after the transaction has been started.
    messages["err_rpmtrans_read"] =
        "RPM 트랜잭션을 실행하는 동안 오류가 발생함: \n"
        "파이프에서 읽지 못했습니다.";
    messages["err_rpmtrans_sig"] =
        "RPM 트랜잭션을 실행하는 동안 오류가 발생함: \n"
        "시스템에서 처리되지 않은 신호를 받았습니다.";
    messages["err_undef_wmode"] = "main, 줄 348에서 내부 오류: 알 수 없는 작동 모드입니다.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "설치할 수 있는 제품과 그 최신 릴리스 목록을 보려면 --show-releases 옵션이나 'list' "
        "명령으로 Vexon Installer를 실행하십시오. 설치 소스에 있는 모든 제품과 그 릴리스 목록을 "
        "보려면 --show-all-releases 옵션이나 'list-all' 명령을 사용하십시오.";
    messages["err_no_product_id"] = "설치 소스에 ID가 '%s'인 제품이 없습니다.";
    // Release ID first, product second. The two quoted values stand side by side, so a swap would
    // be hard to notice in the output.
    messages["err_no_release_id"] = "설치 소스에 ID가 '%s'인 '%s' 제품의 릴리스가 없습니다.";
    messages["err_rel_nocurrent"] =
        "ID가 '%s'인 제품의 현재 설치된 버전을 더 이상 설치 소스에서 사용할 수 없습니다. \n"
        "소프트웨어 업데이트를 받으려면 사용 가능한 다음 제품 버전으로 업그레이드하십시오.";
    messages["err_prod_nocurrent"] = "'%s' 제품이 아직 설치되지 않았습니다.";
    // The release comes before the product, as in err_prod_ver_already_installed, and only the
    // product is quoted.
    messages["err_installed_release_not_offered"] =
        "릴리스 %s의 '%s' 제품이 설치되어 있지만, 이 설치 소스는 해당 릴리스나 이를 업데이트할 수 있는 릴리스를 제공하지 않습니다.";

    // Runs and options
    messages["err_no_command"] =
        "명령 옵션을 지정하지 않았습니다. \n"
        "명령 옵션 목록을 보려면 --help-options 옵션으로 Vexon Installer 유틸리티를 "
        "실행하십시오.";
    messages["err_stopped_by_user"] = "사용자의 요청으로 설치가 중지되었습니다. ";
    // Closes with a line break, so a text joined on starts on a new line.
    messages["err_no_space2"] =
        "파일을 다운로드할 수 없습니다. 디스크의 여유 공간이 부족하기 때문일 수 있습니다. \n";
    messages["err_rcfile_open"] = "설치 프로그램의 구성 파일 %s을(를) 읽을 수 없습니다.";
    messages["err_unkn_option"] =
        "알 수 없는 옵션을 지정했습니다. 사용 중인 옵션 기반 인터페이스에서 사용할 수 있는 옵션을 "
        "보려면 --help-options 옵션으로 Vexon Installer를 실행하십시오.";
    // The stray arguments are not given through a gap. The closing line break leaves them a place
    // below the text.
    messages["err_unkn_arg"] =
        "명령줄 구문 분석 오류: 옵션 뒤에는 인수가 더 없어야 합니다. \n"
        "마지막 옵션 뒤에서 다음 인수가 발견되었습니다: \n";
    // The gaps stand without dashes, so the option names have to arrive complete, for instance as
    // --ssl-cert. The texts err_opt_conflict and err_opt_requires do the opposite.
    messages["err_cmd_override"] =
        "옵션 조합이 잘못되었습니다. \n"
        "%s 옵션과 %s 옵션은 함께 사용할 수 없습니다. \n"
        "자세한 내용은 설치 프로그램의 도움말 페이지를 참조하십시오(--help-options 옵션으로 "
        "Vexon Installer 실행).";
    // The rejected value comes first, then the parameter. The words 'yes' and 'no' stay in English
    // because they are what the user has to type.
    messages["err_bool_val"] =
        "잘못된 값 '%s'을(를) 매개 변수 '%s'에 대해 지정했습니다. \n"
        "이 매개 변수에는 'yes' 또는 'no' 값만 사용할 수 있습니다.";
    // A heading for a syntax error. The texts err_rc_line, err_rc_eqsign and err_rc_value open
    // with a quoted gap and so can stand below it.
    messages["err_rc_syntax"] = "Vexon Installer 구성 파일의 구문 오류:";
    messages["err_rc_param"] = "경고: Vexon Installer 구성 파일의 알 수 없는 매개 변수: ";
    messages["err_rc_ignored"] =
        "경고: Vexon Installer 구성 파일에서 더 이상 사용되지 않아 무시된 매개 변수: ";
    messages["err_rc_line"] =
        "'%s' \n"
        "모든 줄은 'parameter_name=parameter_value' 형식이어야 합니다.";
    // Covers a line such as "proxy", which has no equals sign. For "proxy=", where the sign is
    // there but nothing follows, err_rc_value has the fitting words.
    messages["err_rc_eqsign"] =
        "'%s'. \n"
        "등호(=)가 없습니다. \n"
        "모든 줄은 'parameter_name=parameter_value' 형식이어야 합니다.";
    messages["err_rc_value"] =
        "'%s' - 매개 변수 값이 없습니다. \n"
        "모든 줄은 'parameter_name=parameter_value' 형식이어야 합니다.";
    messages["err_src_xmlblist"] =
        "--enable-xml-output 옵션과 --show-os-list 옵션은 동시에 사용할 수 없습니다.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "%s 파일의 MD5 체크섬을 계산할 수 없습니다.";
    // This text and the two after it report the same outcome with three causes, in the order the
    // steps are taken: opening the file, reading its header, adding it to the transaction.
    messages["err_pkgopen"] = "패키지 파일을 열지 못했기 때문에 %s 패키지를 설치할 수 없습니다.";
    messages["err_pkgread_rpmts"] =
        "패키지 헤더를 읽지 못했기 때문에 %s 패키지를 설치할 수 없습니다.";
    messages["err_pkg_instadd"] =
        "패키지를 RPM 트랜잭션에 추가하지 못했기 때문에 %s 패키지를 설치할 수 없습니다.";
    messages["err_rpmtrans_check"] =
        "패키지를 설치하지 못함: \n"
        "Vexon Installer가 패키지 종속성을 해결할 수 없습니다.";
    messages["err_pkgread"] = "%s 패키지 파일을 읽지 못했습니다.";
    messages["err_syscache_open"] = "%s 파일을 열지 못했습니다.";
    messages["err_syscache_read"] = "%s 파일에서 패키지 설명을 읽지 못했습니다.";
    messages["err_no_cm"] = "SourceSysStd, 줄 36에서 내부 오류: ComponentManager 개체가 없습니다.";

    // Console
    messages["err_user_lost"] = "Ctrl + D를 눌러 세션을 종료했습니다.";

    // Files and directories
    messages["err_mkdir"] = "%s 디렉터리를 만들지 못함: %s";
    messages["err_empty_comp"] = "%s 구성 요소에 패키지가 없습니다.";
    messages["err_rmfile2"] = "%s 파일을 삭제할 수 없음: %s";
    messages["err_copy1"] = "%s 파일이 없기 때문에 이 파일을 복사할 수 없습니다.";
    messages["err_copy2"] = "%s 파일을 복사할 수 없습니다. 파일이 아니라 %s 디렉터리가 있습니다.";
    // Source first, destination second. The destination carries (으)로 because a path can end in any
    // sound.
    messages["err_copy3"] =
        "같은 이름의 파일이 이미 존재하기 때문에 %s 파일을 %s(으)로 복사할 수 없습니다.";
    // Here and in the four texts below the sentence sets its own full stop after the cause. A
    // cause such as "Permission denied" must therefore come without one.
    messages["err_opendir"] = "%s 디렉터리를 열지 못함: %s.";
    messages["err_fileread1"] = "%s 파일을 열 수 없음: %s.";
    messages["err_filewrite1"] = "쓰기 위해 %s 파일을 열지 못함: %s.";
    messages["err_fileread2"] = "%s 파일을 읽지 못함: %s.";
    messages["err_filewrite2"] = "%s 파일에 쓰지 못함: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "내부 오류: 호환되지 않는 시스템 구성자 유형입니다.";
    messages["err_yum_no_repos"] =
        "사용하도록 설정된 Yum 리포지토리가 없습니다. 설치할 수 없습니다.";
    // Announces the message of apt-get but has no gap for it, so that message has to be shown
    // after this text.
    messages["err_installation_stopped_apt_error"] = "다음 메시지와 함께 apt-get이 실패했습니다.";
    messages["err_noquote_closed"] = "닫는 따옴표를 찾을 수 없습니다.";
    messages["err_sysconf_init"] = "내부 오류: 함수 호출 순서가 올바르지 않습니다.";
    messages["err_download_mkdir"] = "%s 디렉터리를 만들 수 없습니다.";
    messages["err_chk_exclusive"] = "Vexon Installer가 이미 실행 중인지 확인하지 못했습니다.";
    messages["err_component_not_resolved"] =
        "Vexon Installer, Component, 줄 47에서 내부 오류가 발생했습니다.";

    // Web wizard and settings
    messages["err_file_create"] = "%s 파일을 만들 수 없습니다.";
    // The line ends are set by hand, one literal per shown line, so a longer wording means moving
    // words on to the next lines. The first command breaks between --ssl-cert and its path, and
    // nothing may be put between those two.
    messages["err_ssl_strong_recomended"] =
        "경고: 관리자 암호를 제3자가 가로채지 못하도록 보안 연결을 통해 \n"
        "웹 기반 설치 마법사에 연결하는 것이 좋습니다. 이렇게 하려면 \n"
        "installer_file_name --web-interface --ssl-cert \n"
        "/root/my_server_cert.pem 명령을 실행하십시오. 여기서 \n"
        "/root/my_server_cert.pem은 Vexon에 대한 연결을 보호하는 데 \n"
        "사용할 SSL 인증서 파일의 경로입니다. 이 인증서는 인증 기관에서 \n"
        "구입한 유효한 SSL 인증서이거나 자체 서명된 SSL 인증서여야 합니다. \n"
        "보안 위험을 이해하고 보안 연결을 사용하지 않으려면 다음 명령을 \n"
        "실행하십시오: \n"
        "installer_file_name --web-interface --without-ssl. \n";
    // The setting's name comes first, the refused value last, in brackets.
    messages["err_param_invalid"] = "'%s' 설정을 적용할 수 없음: 값이 올바르지 않습니다('%s').";
    messages["param_path_not_valid"] = "지정한 경로가 올바르지 않습니다.";
    messages["param_path_not_full"] =
        "지정한 경로가 전체 경로가 아닙니다. 전체 경로를 지정하십시오.";
    messages["param_path_not_directory"] = "지정한 경로는 디렉터리가 아닙니다.";
    messages["param_path_contains_invalid_characters"] =
        "지정한 경로에 지원되지 않는 문자가 있습니다. 라틴 문자만 지원됩니다.";
    messages["param_path_not_exists"] = "지정한 경로가 존재하지 않습니다.";
    // 이상 includes the number itself: with 8 as the value, a password of 8 characters is long
    // enough and one of 7 is not. A check behind this text has to count the same way.
    messages["param_password_too_short"] =
        "지정한 암호가 너무 짧습니다. 암호는 %s자 이상이어야 합니다.";
    // The limit itself is still allowed: with 32 as the value, 32 characters pass and 33 do not.
    messages["param_password_too_long"] =
        "지정한 암호가 너무 깁니다. 암호는 %s자를 넘을 수 없습니다.";
    messages["param_password_contains_invalid_characters"] =
        "지정한 암호에 지원되지 않는 기호가 있습니다.";
    messages["param_password_validation_failed"] =
        "알 수 없는 이유로 지정한 암호의 유효성을 검사할 수 없습니다.";
    // There is one gap for the whole list, so the permitted values must be joined into a single
    // string beforehand.
    messages["param_value_not_in_list"] = "값은 다음 중 하나여야 합니다: %s.";
    messages["param_value_not_integer"] = "값은 정수여야 합니다.";
    // Wider than the integer text above it: 1.5 is a number but not an integer.
    messages["param_value_not_number"] = "값은 숫자여야 합니다.";
    messages["param_value_too_small"] = "값은 %s 이상이어야 합니다.";
    messages["param_value_too_large"] = "값은 %s 이하여야 합니다.";
    // The unit 자 makes this a limit on length, while err texts about size, such as
    // param_value_too_small, compare the value itself.
    messages["param_value_too_short"] = "값은 %s자 이상이어야 합니다.";
    messages["param_value_too_long"] = "값은 %s자를 넘을 수 없습니다.";
    // 과 follows a consonant and 와 a vowel; the last sign of a pattern settles neither, so both
    // forms are written.
    messages["param_value_no_match"] = "값이 패턴 %s과(와) 일치하지 않습니다.";
    // The sample address is passed in as a value, which keeps it out of the translation.
    messages["param_value_not_url"] = "값은 URL이어야 합니다(예: %s).";
    messages["param_value_not_email"] = "값은 이메일 주소여야 합니다(예: %s).";
    // Two parts are the minimum: example.com meets the rule, while a bare localhost has one part
    // and does not.
    messages["param_value_not_domain"] =
        "값은 점으로 구분된 두 개 이상의 부분으로 이루어진 도메인 이름이어야 하며, 각 부분은 라틴 "
        "문자, 숫자, 하이픈으로 구성됩니다(예: %s).";
    messages["param_value_not_hostname"] =
        "값은 호스트 이름 또는 IPv4 주소여야 합니다(예: %s 또는 %s).";
    // Puts the blame on the declaration in the catalogue and not on the value, since another value
    // would not help the user here.
    messages["param_value_check_failed"] =
        "제품 카탈로그에 설정이 잘못 선언되어 있어 값을 확인할 수 없습니다.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "설치 PREP 작업을 수행하는 동안 오류가 발생했습니다(자세한 내용은 로그 참조). 설치가 "
        "롤백되었습니다.";
    // Unlike the PREP text above it, this one does not mention a rollback. That difference tells
    // the user what state the system is in, so it must survive rewording.
    messages["err_post_actions_failed"] =
        "설치 POST 작업을 수행하는 동안 오류가 발생했습니다(자세한 내용은 로그 참조).";
    messages["err_examine_launch_failed"] = "검사 스크립트 '%s'을(를) 시작하지 못했습니다.";
    messages["err_examine_stopped"] =
        " \n"
        "발견된 모든 문제를 해결하고 Vexon Installer를 다시 실행하십시오.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "비대화형 모드에서는 --installation-type Custom을 사용할 수 없습니다. 사용자 지정 설치를 "
        "수행하려면 --install-component 옵션을 사용하십시오.";
    messages["err_not_root"] = "Vexon Installer는 root 권한으로 실행해야 합니다.";
    messages["err_retry_arg"] = "%s 옵션의 인수가 잘못됨: 양의 정수여야 합니다.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] = "Extensions Catalog 피드를 구문 분석하지 못함: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Extensions Catalog 피드 항목을 구문 분석하지 못함: %s.";
    messages["err_ext_catalog_collect_packages"] = "Extensions Catalog 패키지를 수집하지 못함: %s.";
    // Extension, package, cause: the cause has a line of its own because it may be long.
    messages["err_ext_package_install"] =
        "'%s' 확장(패키지: %s)을 설치하지 못함: \n"
        "%s";
    messages["err_ext_package_remove"] =
        "'%s' 확장(패키지: %s)을 제거하지 못함: \n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] = "다음 제품 구성 요소를 찾을 수 없습니다: %s. ";
    messages["err_comps_not_found_in_prod"] =
        "'%s' 제품에서 다음 구성 요소를 찾을 수 없습니다: %s. ";
    messages["err_comps_not_found_use_list"] =
        "사용 가능한 구성 요소의 이름을 확인하려면 'list' 명령을 사용하십시오.";
    // Four values: the component asked for, its group, the installed alternative, and what to
    // remove first. Gaps without numbers cannot refer back, so a name needed twice has to be
    // passed twice.
    messages["err_comp_switch_not_allowed"] =
        "구성 요소 %s을(를) 설치할 수 없습니다. 이 구성 요소는 그룹 %s의 대안이며, 설치된 대안 %s에서 이 구성 요소로 전환할 수 없습니다. 먼저 %s을(를) 제거하십시오.";
    // The closing blank leaves room for a second sentence; the two texts below give advice that
    // fits there, one for a missing product and one for a missing release.
    messages["err_cmd_upgrade_no_smth"] =
        "'upgrade' 명령에는 릴리스를 명시적으로 지정해야 합니다. ";
    messages["err_cmd_upgrade_no_product"] =
        "먼저 위 표나 'list' 명령의 출력에서 업그레이드할 제품의 ID를 명령줄에 추가하십시오.";
    messages["err_cmd_upgrade_no_release"] =
        "명령줄에 제품 ID와 릴리스 버전이 모두 있거나 릴리스 ID가 있는지 확인하십시오. 사용할 수 "
        "있는 값은 위 표나 'list' 명령의 출력을 참조하십시오.";
    // The dashes belong to the text, so the values are bare names: "components" appears as
    // '--components'.
    messages["err_opt_conflict"] = "'--%s' 및 '--%s' 옵션을 함께 지정할 수 없습니다.";
    // The order carries the meaning: the first option is the one given, the second the one it
    // needs.
    messages["err_opt_requires"] = "'--%s' 옵션을 사용하려면 '--%s' 옵션도 지정해야 합니다.";
    messages["err_opt_list_requires_exact_release"] =
        "--presets, --components, --options 옵션을 사용하려면 정확한 릴리스를 릴리스 ID 또는 제품 "
        "ID와 버전으로 지정해야 합니다.";
    messages["err_opt_version_requires_prod_id"] =
        "버전 '%s'(으)로 릴리스를 지정하려면 제품 ID도 함께 지정해야 합니다.";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "버전이 '%s'인 릴리스를 '%s' 제품에서 찾을 수 없습니다.";
    messages["err_opt_no_rel_id"] = "ID가 '%s'인 릴리스를 찾을 수 없습니다.";
    messages["err_opt_only_prod_id_selector"] =
        "'%s' 명령에는 제품 ID 선택 항목만 사용할 수 있습니다.";
    messages["err_opt_no_installed_prods"] =
        "아직 설치된 제품이 없습니다. 먼저 'install' 명령으로 제품을 설치하십시오.";
    messages["err_opt_panel_only_requires_vexon"] =
        "--panel-only 옵션을 사용하려면 제품 ID 선택 항목이 '%s'(이)어야 합니다. 지정한 값: '%s'";
    messages["err_opt_need_prod_id"] =
        "명령줄에 제품 ID 선택 항목을 추가하여 변경할 제품을 지정하십시오. 현재 설치된 제품: %s.";
    messages["err_opt_unknown_command"] =
        "알 수 없는 명령: %s \n"
        "사용 가능한 명령 목록을 보려면 인수 없이 'help' 명령을 사용하십시오.";
    // The command's name goes into the middle of a line the user can type: with "install" it reads
    // 'help install -v'.
    messages["err_opt_parse_add"] =
        "이 명령으로 사용 가능한 옵션에 관한 세부 정보를 확인하려면 'help %s -v' 옵션으로 Vexon "
        "Installer를 실행하십시오.";
    // Ends in a blank, like the other selector texts down to err_opt_selector_rel_id_and_version,
    // so that a hint such as err_opt_selector_use_list or err_opt_selector_only_one can follow.
    messages["err_opt_selector_no_match"] =
        "선택 항목 '%s'이(가) 어떤 제품 ID, 릴리스 ID, 릴리스 계층 또는 릴리스 버전과도 일치하지 "
        "않습니다. ";
    messages["err_opt_selector_ambigous"] = "선택 항목 '%s'이(가) 모호합니다. ";
    messages["err_opt_selector_use_list"] =
        "알려진 항목을 나열하려면 'list' 또는 'list-all' 명령을 사용하십시오.";
    messages["err_opt_selector_multiple_prod_ids"] = "여러 제품을 한 번에 선택할 수 없음: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] = "여러 릴리스 ID를 한 번에 선택할 수 없음: %s. ";
    messages["err_opt_selector_multiple_versions"] = "여러 버전을 한 번에 선택할 수 없음: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "릴리스 ID '%s'과(와) 버전 '%s'을(를) 한 번에 선택할 수 없습니다. ";
    messages["err_opt_selector_only_one"] = "명령줄에 그중 하나만 지정하십시오.";
    messages["err_opt_show_options_wo_components"] =
        "--show-options 옵션은 --show-components 옵션과 함께만 사용할 수 있습니다.";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "--interactive-uninstall 옵션은 --remove-everything 옵션과 함께만 사용할 수 있습니다.";
    messages["err_prod_ver_already_installed"] =
        "버전 %s의 '%s' 제품이 이미 설치되어 있습니다. 업데이트하려면 'update' 명령을, 추가 구성 "
        "요소를 설치하려면 'add' 명령을 사용하십시오.";

    // Further texts
    messages["err_unkn_comp_status"] = "제품 구성 요소에 알 수 없는 코드가 할당되었습니다.";
    messages["err_binf3_nocomps2"] = "제품 구성 요소 목록이 비어 있습니다.";
    messages["err_no_inst_types"] =
        "설치 유형은 아직 설치되지 않은 제품에 대해서만 선택할 수 있습니다.";
    messages["err_build_incomp"] = "설치하려는 빌드 버전이 운영 체제에 맞지 않습니다.";
    messages["err_srcs_empty"] =
        "패키지를 다운로드할 위치를 지정하지 않았기 때문에 패키지를 가져올 수 없습니다.";
    messages["err_aptget_update_exec"] = "apt 캐시를 업데이트하지 못했습니다.";
    messages["err_debinstall"] = "패키지를 설치하는 중 오류가 발생했습니다.";
    messages["err_deb_inst_exec"] = "패키지 설치 명령을 실행하지 못했습니다.";
    messages["err_packages_unfinished"] =
        "다음 패키지의 설치가 완료되지 않았습니다: %s. 패키지 관리자의 메시지는 로그에 있습니다. 원인을 해결한 후 같은 명령을 다시 실행하여 "
        "설치를 완료하십시오.";
    messages["err_packages_off_target"] =
        "패키지 데이터베이스에 작업이 완료된 것으로 나타나지 않습니다: %s.";
    // Folder first, then the cause of the failed write.
    messages["err_cut_job_files_unwritable"] =
        "실패 플래그와 작업 기록을 %s에 쓸 수 없습니다: %s. 그곳에 공간을 확보한 다음 명령을 다시 실행하십시오.";
    messages["err_mirror_stopped_answering"] =
        "패키지를 다운로드하는 동안 미러 %s이(가) 응답을 멈췄습니다. 미러가 다시 응답하는지 확인한 후 설치를 다시 실행하십시오.";
    messages["err_apt_lock_held"] =
        "다른 프로그램이 apt의 잠금 %s을(를) 보유하고 있습니다: 프로세스 %s. 끝날 때까지 기다리거나 종료한 후 명령을 다시 실행하십시오.";
    messages["err_inst_rpms_cmd"] = "RPM 패키지 설치 명령을 준비하지 못했습니다.";
    messages["err_inst_rpms_cmd_exec"] = "RPM 패키지 설치 명령을 실행하지 못했습니다.";
    messages["err_rpmtrans_failed"] = "RPM 트랜잭션이 실패했습니다.";
    messages["err_prep_group"] = "패키지 종속성 문제가 있어 요청한 패키지를 설치할 수 없습니다.";
    messages["err_rel_notsupp"] =
        "선택한 릴리스 버전은 사용 중인 운영 체제에서 사용할 수 없습니다.";
    messages["err_rpmdb_open"] = "RPM 데이터베이스를 열지 못했습니다.";
    messages["err_rpmtrans_err"] = "RPM 트랜잭션 중 오류가 발생했습니다.";
    messages["err_show_pkglist"] = "패키지 목록을 표시할 수 없습니다.";
    messages["err_yum_not_found"] = "시스템에 Yum 유틸리티가 설치되어 있지 않습니다.";
    messages["err_pkginst_yum"] = "Yum 유틸리티가 필요한 패키지를 설치하지 못했습니다.";
    messages["err_installation_stopped"] = "설치를 계속하지 않습니다.";
    messages["err_prodpkg_read"] = "제품 패키지에 관한 정보를 읽지 못했습니다.";
    messages["err_passwds_missmatch"] = "지정한 암호가 일치하지 않습니다.";
    // Two lists: first the installed components that would go as well, then what to add to
    // '--components' to agree to that.
    messages["err_comps_remove_takes_others"] =
        "이 제거 작업은 지정한 구성 요소를 필요로 하는 다음 설치된 구성 요소도 제거합니다: %s. 함께 제거하려면 '--components'에 "
        "추가하십시오: %s.";
    messages["err_params_not_found_in_prod"] =
        "'%s' 제품에서 다음 설정을 찾을 수 없습니다: %s. 설정 이름을 확인하려면 'list' 명령과 '--components --options' "
        "옵션을 사용하십시오.";
    messages["err_preset_not_found_in_prod"] =
        "사전 설정 '%s'이(가) '%s' 제품에 없습니다. 사용 가능한 사전 설정: %s.";
    // Two forms are accepted, a URL or a path from the root. "/srv/mirror" qualifies, "mirror"
    // alone is neither.
    messages["err_source_not_absolute"] =
        "설치 소스 '%s'은(는) URL도 절대 경로도 아닙니다. '--source'에 URL 또는 미러의 로컬 사본에 대한 절대 경로를 지정하십시오.";
    messages["err_source_unreachable"] =
        "설치 소스 %s에서 제품 카탈로그를 읽을 수 없습니다. 소스에 연결할 수 있는지 확인하거나 '--source' 옵션으로 다른 소스를 지정하십시오.";
    // The status is an HTTP code; 407, for example, is the standard answer of a proxy that wants a
    // login.
    messages["err_proxy_login_refused"] =
        "프록시 %s이(가) 로그인을 거부했습니다(HTTP 상태 %s). 프록시 사용자와 암호를 확인하십시오.";
    messages["err_regexp_too_complex"] =
        "값을 확인할 수 없습니다: 정규식에 필요한 단계가 너무 많습니다.";
    // The file name comes first, the folder it has to stay in second.
    messages["err_unsafe_file_name"] =
        "패키지 소스가 허용되지 않는 파일 이름 %s을(를) 지정했습니다: 소스의 파일은 %s 폴더 안에 있어야 하며 이름에 제어 문자를 포함할 수 없습니다.";
    // Has no gap: "이 구성 요소" (this component) relies on a component named just before this text is
    // shown.
    messages["err_comp_uninstall_kept"] = "제품 카탈로그에 따라 이 구성 요소는 제품이 설치되어 있는 동안 설치된 상태로 유지됩니다.";
    messages["err_comp_uninstall_build_kept"] = "빌드 파일 %s에서는 설치된 구성 요소를 제거할 수 없습니다.";
    messages["err_download_folder_full"] = "패키지 파일을 다운로드하는 폴더 %s에 남은 공간이 없습니다. 공간을 확보한 다음 설치를 다시 실행하십시오.";
}
