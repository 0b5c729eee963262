/*
 * Fills the caller's map with the Korean text of the installer's console messages, one plain
 * assignment per key, with no branch, no input besides the map and no result. A value assigned
 * here replaces whatever the map held under that key, so when several sets are loaded into one map
 * the last one loaded wins. Values come in three kinds: finished sentences, fragments that are
 * joined to a value printed before or after them, and formats with "%s" or numbered places. For
 * the last two, the spaces at the ends and the number and order of places are part of the contract
 * with the code that prints them, so they must survive any rewording.
 */
#include "messages/MessageSets.h"

// Korean console messages: the help pages, progress, status and report lines
// and the console wizard, in the formal polite style. Option names, command
// words, example command lines, the legend letters and the answers Y and N
// stay as in English; a particle after a value is written in both of its
// forms ("%s을(를)"). "%1%", "%2%" and "%3%" of the command help stand for a
// product ID, a release version and a release ID, in the English order.
void fill_console_messages_ko_KR(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "사용법: installer [OPTIONS]\n"
        "\n"
        "대화형 마법사로 시작하려면 옵션 없이 Vexon Installer를 실행하십시오.\n"
        "\n";
    // Descriptions start at screen column 25, counted from 0, and a Hangul syllable takes two
    // columns. For "--target <디렉터리>" that gives 4 spaces, 10 for "--target <", 8 for the four
    // syllables, 1 for ">" and 2 spaces, 25 in all. Padding by character count would shift the
    // text. An option longer than 19 columns stands alone and its description begins on the next
    // line.
    messages["usage_download"] =
        " 다운로드 옵션:\n"
        "\n"
        "    --source <URL 또는 절대 경로>\n"
        "                         설치 소스: 제품 패키지 미러의 URL 또는 그 복사본을\n"
        "                         담은 로컬 디렉터리(최상위 products.inf3 파일이 있는\n"
        "                         디렉터리)의 절대 경로입니다. 예:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <디렉터리>  다운로드한 파일을 저장할 디렉터리입니다. 기본값은 홈\n"
        "                         디렉터리의 quindarel 디렉터리입니다.\n"
        "\n"
        "    --download-retry-count <횟수>\n"
        "                         실패한 다운로드를 다시 시도하는 횟수입니다(기본값:\n"
        "                         3).\n"
        "\n";
    // The port default 3128 is written into the text, as is the retry default 3 in the download
    // block. Nothing here reads the real settings, so a changed default has to be changed in these
    // sentences too.
    messages["usage_proxy"] =
        " 프록시 서버 옵션:\n"
        "\n"
        "    --proxy-host <host>  파일을 다운로드할 때 거치는 프록시 서버의 도메인\n"
        "                         이름 또는 IP 주소입니다.\n"
        "\n"
        "    --proxy-port <port>  프록시 서버의 포트 번호입니다(기본값: 3128).\n"
        "\n"
        "    --proxy-user <user>  프록시 서버 인증에 사용할 사용자 이름입니다.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         프록시 서버 인증에 사용할 암호입니다.\n"
        "\n";
    // The product option must come before the three release options because it sets what they
    // apply to; the text says so in the first entry. The default tiers stable, release and current
    // are spelled out here as plain text and must agree with the filter that is applied.
    messages["usage_selectors"] =
        " 제품과 그 버전을 선택하는 옵션:\n"
        "\n"
        "    --select-product-id <제품 id>\n"
        "                         뒤따르는 옵션이 적용될 제품을 선택합니다. 이 옵션은\n"
        "                         순서에 민감하므로 --select-release-id,\n"
        "                         --select-release-latest, --select-release-current\n"
        "                         옵션보다 앞에 와야 합니다.\n"
        "\n"
        "    --select-release-id <릴리스 id>\n"
        "                         지정한 ID의 제품 릴리스를 선택합니다.\n"
        "\n"
        "    --select-release-latest\n"
        "                         제품의 사용 가능한 최신 릴리스를 선택합니다.\n"
        "\n"
        "    --select-release-current\n"
        "                         제품의 설치된 릴리스를 선택합니다.\n"
        "\n"
        "    --tier <계층>        지정한 계층의 릴리스만 표시합니다. 여러 계층은\n"
        "                         쉼표로 구분합니다. 예: stable,testing.\n"
        "                         기본적으로 stable,release,current 계층의 최신\n"
        "                         버전과 설치된 버전만 표시됩니다.\n"
        "\n"
        "    --all-versions       계층과 관계없이 제품의 모든 버전을 표시합니다.\n"
        "\n";
    // The underscores in "<설정_이름>=<설정_값>" keep name and value each in one piece, showing that the
    // whole pair is a single argument. This option takes one pair, and --install-component takes
    // one component and is repeated for more.
    messages["usage_install"] =
        " 제품 및 구성 요소 설치 옵션:\n"
        "\n"
        "    --installation-type <유형 이름>\n"
        "                         선택한 릴리스를 지정한 설치 유형(미리 정의된 구성\n"
        "                         요소 집합)으로 설치합니다. 유형 목록을 보려면\n"
        "                         --show-installation-types 옵션을 사용하십시오.\n"
        "\n"
        "    --install-component <구성 요소 id>\n"
        "                         지정한 구성 요소를 설치합니다. 여러 구성 요소를\n"
        "                         설치하려면 이 옵션을 반복하십시오.\n"
        "\n"
        "    --set-option <설정_이름>=<설정_값>\n"
        "                         선택한 제품의 구성 요소 설정을 지정한 값으로\n"
        "                         설정합니다.\n"
        "\n";
    // The option --remove-everything is exactly 19 columns wide, so its description still fits on
    // the same line with the two spaces that separate them. One more letter would force it onto a
    // line of its own.
    messages["usage_remove"] =
        " 제품 및 구성 요소 제거 옵션:\n"
        "\n"
        "    --remove-component <구성 요소 id>\n"
        "                         지정한 구성 요소를 제거합니다. 여러 구성 요소를\n"
        "                         제거하려면 이 옵션을 반복하십시오.\n"
        "\n"
        "    --remove-everything  선택한 제품을 모든 구성 요소와 함께 제거합니다.\n"
        "\n";
    // Like the other option blocks, this one ends with an empty line. The blocks can therefore be
    // printed one after another, or one left out, without the caller adding separators.
    messages["usage_upgrade"] =
        " 제품 업데이트 및 업그레이드 옵션:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         선택한 제품의 설치된 구성 요소를 업데이트하거나\n"
        "                         선택한 릴리스로 업그레이드합니다.\n"
        "\n";
    messages["usage_no_warn"] =
        " 경고를 표시하지 않는 옵션:\n"
        "\n"
        "    --skip-components-check\n"
        "                         설치 전에 구성 요소 및 제품 검사를 실행하지\n"
        "                         않습니다.\n"
        "\n";
    // The marks [I], [U] and [R] are explained in the order install, upgrade, remove, and the word
    // for "each" ties the two lists together by position. Reordering the verbs without the marks
    // would give them the wrong meaning. The same marks are explained again in usage_opt_dry_run.
    messages["usage_list"] =
        " 설치 소스에서 사용 가능한 항목을 나열하는 옵션:\n"
        "\n"
        "    --show-releases      설치할 수 있는 제품의 최신 릴리스를 표시합니다.\n"
        "\n"
        "    --show-all-releases  설치 소스에 있는 모든 제품과 그 릴리스를\n"
        "                         표시합니다.\n"
        "\n"
        "    --show-os-list       선택한 릴리스가 지원하는 운영 체제를 표시합니다.\n"
        "\n"
        "    --show-installation-types\n"
        "                         선택한 릴리스의 설치 유형을 표시합니다.\n"
        "\n"
        "    --show-components    선택한 릴리스의 구성 요소와 그 상태를 표시합니다.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         업데이트하거나 업그레이드할 수 있는 설치된 구성\n"
        "                         요소를 표시합니다.\n"
        "\n"
        "    --show-options       각 구성 요소의 설정도 표시합니다. --show-components\n"
        "                         또는 --show-upgradable-components 옵션과 함께만\n"
        "                         사용하십시오.\n"
        "\n"
        "    --show-packages      아무것도 설치하지 않고, 설치, 업그레이드 또는\n"
        "                         제거될 패키지를 각각 [I], [U], [R]로 표시하여\n"
        "                         보여 줍니다.\n"
        "\n";
    // "BUSY:" and "query_busy" are literal output that another program may look for, so they stay
    // untranslated. Because the exit code is 0 in XML mode and for --query-status, a script has to
    // read the output to learn the outcome, which is why the text states the code explicitly.
    messages["usage_automation"] =
        " 다른 소프트웨어와의 연동 및 업데이트 자동화 옵션:\n"
        "\n"
        "    --enable-xml-output  결과와 오류를 XML로 출력합니다. 이 모드에서는 종료\n"
        "                         코드가 항상 0이며 오류는 XML 출력으로\n"
        "                         보고됩니다.\n"
        "\n"
        "    --query-status       Vexon Installer가 실행 중인지 알려 줍니다. 다른 실행이\n"
        "                         잠금을 보유하는 동안에는 \"BUSY:\"(--enable-xml-output\n"
        "                         옵션과 함께면 상태 \"query_busy\")로 답하고, 그렇지\n"
        "                         않으면 마지막 실행이 어떻게 끝났는지 알려 줍니다. 종료\n"
        "                         코드는 어느 경우든 0입니다.\n"
        "\n"
        "    --check-updates      설치된 제품에 사용 가능한 업데이트가 있는지\n"
        "                         확인합니다.\n"
        "\n"
        "    --no-daemon          --enable-xml-output 옵션과 함께 사용하면 설치를\n"
        "                         백그라운드가 아닌 포그라운드에서 실행합니다.\n"
        "\n";
    // The sentence about the link working once explains the request that follows it: whoever opens
    // the link first uses it up, and it asks for no root password. Keep both sentences together.
    messages["usage_web"] =
        " 웹 인터페이스 옵션:\n"
        "\n"
        "    --web-interface      웹 기반 설치 마법사를 시작합니다.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         웹 기반 마법사에 대한 연결을 보호하는 SSL 인증서와\n"
        "                         그 개인 키가 들어 있는 파일입니다.\n"
        "\n"
        "    --without-ssl        암호화 없이 일반 HTTP로 웹 기반 마법사를\n"
        "                         제공합니다. 이 경우 마법사로 보내는 암호가\n"
        "                         가로채질 수 있습니다.\n"
        "\n"
        "    --service-mode       웹 기반 마법사를 백그라운드에서 시작하고 root 암호\n"
        "                         없이 마법사를 여는 링크를 출력합니다. 링크는 한 번만\n"
        "                         작동하므로 사용하기 전까지 다른 사람에게 알리지\n"
        "                         마십시오.\n"
        "\n";
    // 'dedicated' and 'vb' are values the user types, so they are quoted and left as they are. The
    // same pair stands in usage_opt_override_env, and a new value has to be added in both places.
    messages["usage_override"] =
        " 감지된 운영 체제 환경을 재정의하는 옵션:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         감지된 운영 체제 이름 대신 지정한 이름을\n"
        "                         사용합니다.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         감지된 운영 체제 공급업체 대신 지정한 공급업체를\n"
        "                         사용합니다.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         감지된 운영 체제 버전 대신 지정한 버전을\n"
        "                         사용합니다.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         감지된 아키텍처 대신 지정한 아키텍처를\n"
        "                         사용합니다.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         감지된 환경 대신 지정한 환경을 사용합니다:\n"
        "                         'dedicated' 또는 'vb'.\n"
        "\n";
    messages["usage_console"] =
        " 대화형 콘솔 사용자 인터페이스 옵션:\n"
        "\n"
        "    --no-clear           콘솔 마법사의 페이지 사이에서 화면을 지우지\n"
        "                         않습니다.\n"
        "\n";
    // Both descriptions say that the choice holds for later operations as well. Without that
    // sentence a reader would take these for options of a single run, like most others on the
    // page.
    messages["usage_feedback"] =
        " 피드백 제어 옵션:\n"
        "\n"
        "    --enable-feedback    Vexon Installer가 설치 및 업데이트 문제에 관한\n"
        "                         보고서를 보내도록 허용합니다. 이 선택은 이후의\n"
        "                         모든 작업에 적용됩니다.\n"
        "\n"
        "    --disable-feedback   Vexon Installer가 문제에 관한 보고서를 보내지\n"
        "                         않도록 합니다. 이 선택은 이후의 모든 작업에\n"
        "                         적용됩니다.\n"
        "\n";
    // --truncate-log and --separate-log both act at each start of the installer but differ in what
    // becomes of the old log: the first empties the same file, the second writes to a new one. The
    // wording has to keep that difference visible.
    messages["usage_logging"] =
        " 로깅 제어 옵션:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Vexon Installer가 끝나면 지정한 전자 메일 주소로\n"
        "                         로그를 보냅니다.\n"
        "\n"
        "    --truncate-log       Vexon Installer를 시작할 때마다 로그 파일을\n"
        "                         지웁니다.\n"
        "\n"
        "    --separate-log       Vexon Installer를 시작할 때마다 새 로그 파일을\n"
        "                         씁니다.\n"
        "\n"
        "    --debug              자세한 디버깅 정보를 로그에 씁니다.\n"
        "\n";
    // --help and --usage lead to the command help, while --help-options leads to the page made of
    // these blocks. "This help page" is therefore true only as long as this block is printed on
    // the option page.
    messages["usage_help"] =
        " Vexon Installer에 관한 정보를 얻는 옵션:\n"
        "\n"
        "    --version            Vexon Installer의 버전을 표시합니다.\n"
        "\n"
        "    --usage, --help      명령 기반 인터페이스의 명령을 표시합니다.\n"
        "\n"
        "    --help-options       이 도움말 페이지를 표시합니다.\n"
        "\n";
    // The two options here behave differently. --disable-vexon-sys-updates is accepted without
    // effect, while --install-everything still installs the components and merely has a preferred
    // replacement. That second option is why this block is kept apart from the ignored options in
    // usage_deprecated.
    messages["usage_obsolete"] =
        " 더 이상 사용되지 않는 옵션:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         호환성을 위해 허용되며 아무 효과가 없습니다.\n"
        "\n"
        "    --install-everything\n"
        "                         선택한 릴리스의 모든 구성 요소를 설치합니다. 대신\n"
        "                         --installation-type 옵션을 사용하십시오.\n"
        "\n";
    // Each description first says in the past tense what the option used to do, then that it is
    // accepted but ignored. The past tense carries meaning: in the present tense the first
    // sentence would promise an effect that the second one denies.
    messages["usage_deprecated"] =
        " 사용되지 않으며 무시되는 옵션:\n"
        "\n"
        "    --source-type        설치 소스의 유형을 설정했습니다. 허용되지만\n"
        "                         무시됩니다. 유형은 --source에서 정해집니다.\n"
        "\n"
        "    --no-space-check     디스크 여유 공간 검사를 건너뛰었습니다. 허용되지만\n"
        "                         무시됩니다.\n"
        "\n"
        "    --add-source         추가 패키지 소스를 추가했습니다. 허용되지만\n"
        "                         무시됩니다.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         추가 패키지 소스의 유형을 나열했습니다. 허용되지만\n"
        "                         무시됩니다.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         추가 패키지 소스를 나열했습니다. 허용되지만\n"
        "                         무시됩니다.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         커널 패키지 설치를 허용했습니다. 허용되지만\n"
        "                         무시됩니다.\n"
        "\n"
        "    --install-system-only\n"
        "                         운영 체제의 패키지만 설치했습니다. 허용되지만\n"
        "                         무시됩니다.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         새 주요 릴리스로의 업그레이드를 막았습니다.\n"
        "                         허용되지만 무시됩니다.\n"
        "\n"
        "    --reinstall-patch    최신 패치를 다시 설치했습니다. 허용되지만\n"
        "                         무시됩니다.\n"
        "\n"
        "    --repatch            최신 패치를 다시 설치했습니다. 허용되지만\n"
        "                         무시됩니다.\n"
        "\n"
        "    --mirror-os          운영 체제용 릴리스를 미러링했습니다. 허용되지만\n"
        "                         무시됩니다.\n"
        "\n";
    // Ends with a single newline, unlike the option blocks with their empty line, because it
    // closes the page. It points to the command help, just as usage_commands points back with
    // --help-options.
    messages["usage_end"] = "명령 기반 인터페이스에 관한 정보는 'installer help'를 참조하십시오.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "사용법: installer COMMAND [OPTIONS]\n"
        "\n"
        "Vexon을 설치, 업데이트 또는 업그레이드합니다.\n"
        "명령을 지정하지 않으면 Vexon Installer가 대화형 모드로 시작됩니다.\n"
        "\n"
        "명령:\n"
        "    list      사용 가능한 제품, 릴리스, 구성 요소 또는 프리셋 표시\n"
        "    list-all  모든 제품과 릴리스 표시\n"
        "    install   제품 설치\n"
        "    update    설치된 제품 업데이트\n"
        "    add       설치된 제품에 구성 요소 추가\n"
        "    remove    설치된 제품에서 구성 요소 제거\n"
        "    upgrade   설치된 제품 업그레이드\n"
        "    stop      이미 실행 중인 Vexon Installer 중지\n"
        "    version   Vexon Installer 버전 정보 표시\n"
        "    help      지정한 명령의 도움말 표시 또는 모든 명령 나열\n"
        "\n"
        "특정 명령에 관한 자세한 정보는 'installer help COMMAND'를 참조하십시오.\n"
        "확장된 옵션 기반 인터페이스는 'installer --help-options'를 참조하십시오.\n";

    // Command help
    messages["usage_cmd_prefix"] = "사용법: installer ";
    // The one-line summaries are full sentences without a newline. The longer "_tail" texts carry
    // their own line breaks, so the caller has to supply the break between a summary and its tail.
    messages["usage_cmd_version"] = "Vexon Installer 버전 정보를 표시합니다.";
    messages["usage_cmd_help"] = "지정한 명령의 도움말을 표시하거나 모든 명령을 나열합니다.";
    messages["usage_cmd_list_all"] = "설치 소스에서 사용 가능한 모든 제품과 릴리스를 나열합니다.";
    // Neighbouring literals are joined by the compiler with nothing between them. The space before
    // the closing quote is what separates "프리셋)을" from "나열합니다."; without it the words would run
    // together.
    messages["usage_cmd_list"] =
        "현재 설치된 OS에서 사용 가능한 항목(제품, 릴리스, 구성 요소 또는 프리셋)을 "
        "나열합니다.";
    // Numbered places may be repeated, skipped or moved: the last example names %2% in its title
    // but uses %3% in the command, since it selects by release ID. With product "p", version "1.2"
    // and release ID "p_1_2", the last two commands read "list p 1.2 --components" and "list p_1_2
    // --presets".
    messages["usage_cmd_list_tail"] =
        "예:\n"
        "  사용 가능한 제품 나열:\n"
        "    list\n"
        "  기본 계층으로 사용 가능한 최신 Vexon 릴리스 나열:\n"
        "    list %1%\n"
        "  사용 가능한 모든 Vexon 릴리스 나열:\n"
        "    list %1% all\n"
        "  사용 가능한 최신 Vexon 미리 보기 릴리스 표시('testing' 계층):\n"
        "    list %1% testing\n"
        "  Vexon %2%의 구성 요소 나열(제품 ID와 버전으로 선택):\n"
        "    list %1% %2% --components\n"
        "  Vexon %2%의 설치 프리셋 나열(릴리스 ID로 선택):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "특정 구성 요소 집합을 사용하여 제품을 설치합니다.";
    // The examples go from the least to the most specific selector: none, a tier, product and
    // version, release ID. "--without java horde" also shows that one option may take several
    // components separated by spaces, as usage_components explains.
    messages["usage_cmd_install_tail"] =
        "예:\n"
        "  일반 공개된 최신 Vexon 릴리스의 권장 구성 요소 집합 설치:\n"
        "    install\n"
        "  사용 가능한 최신 Vexon 미리 보기 릴리스 설치:\n"
        "    install testing\n"
        "  Vexon %2% 설치(버전으로 선택):\n"
        "    install %1% %2%\n"
        "  Java 지원과 Horde 웹 메일을 제외한 전체 Vexon 구성 요소 집합 설치\n"
        "  (릴리스는 ID로 선택):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "설치된 제품을 업그레이드합니다.";
    // The particle after %2% is written "(으)로" because its form depends on how the last digit is
    // read aloud, which is unknown here. The first two examples reach the same release by
    // different selectors.
    messages["usage_cmd_upgrade_tail"] =
        "예:\n"
        "  Vexon %2%(으)로 업그레이드(제품 ID와 버전으로 선택):\n"
        "    upgrade %1% %2%\n"
        "  Vexon %2%(으)로 업그레이드(릴리스 ID로 선택):\n"
        "    upgrade %3%\n"
        "  사용 가능한 최신 stable Vexon 릴리스로 업그레이드:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "설치된 제품을 업데이트합니다.";
    // Only %1% occurs here, since an update stays within the installed release and needs no
    // version or release ID. The note on --panel-only quotes the same %1%, so a changed product ID
    // reaches both places.
    messages["usage_cmd_update_tail"] =
        "예:\n"
        "  설치된 모든 제품에 사용 가능한 최신 업데이트 설치:\n"
        "    update\n"
        "  Vexon 설치 업데이트:\n"
        "    update %1%\n"
        "  가능하면 Vexon이 관리하는 다른 서비스는 업데이트하지 않고 Vexon 업데이트만\n"
        "  설치('%1%' 제품에만 적용됨):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "설치된 제품에 구성 요소를 추가합니다.";
    messages["usage_cmd_remove"] = "설치된 제품에서 구성 요소를 제거합니다.";
    // Adding and removing share this tail, so it has to be worded for both commands and must not
    // mention either action.
    messages["usage_cmd_add_remove_tail"] =
        "설치된 제품이 하나뿐인 경우가 아니면 PRODUCT를 지정해야 합니다.\n";
    messages["usage_cmd_stop"] = "이미 실행 중인 Vexon Installer를 중지합니다.";
    // The "예:" column is aligned by screen width. "  제품 ID," takes 10 columns and gets 10 spaces,
    // "  릴리스 계층," takes 14 and gets 6, so both examples start at column 20. Changing a label means
    // counting its padding again, two columns for each syllable.
    messages["usage_selector"] =
        "각 SELECTOR는 다음 중 하나입니다.\n"
        "  제품 ID,          예: '%1%'\n"
        "  릴리스 계층,      예: 'stable', 계층 필터를 적용하지 않으려면 'all'\n"
        "  릴리스 버전,      예: '%2%'\n"
        "  릴리스 ID,        예: '%3%'\n"
        "\n"
        "유효한 선택 항목을 확인하려면 'list' 명령을 사용하십시오.\n";
    // The three lines show the same choice in three accepted spellings: a repeated option, a list
    // separated by spaces and one separated by commas. The component names must stay the same in
    // all three or the comparison is lost.
    messages["usage_components"] =
        "COMPONENTS를 받는 옵션은 여러 값을 받을 수 있습니다.\n"
        "다음은 모두 올바른 사용 예입니다.\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    messages["usage_product"] =
        "PRODUCT는 제품 ID 선택 항목입니다. 예: '%1%'.\n"
        "유효한 제품 ID를 확인하려면 'list' 명령을 사용하십시오.\n";
    // Has no newline at its end, unlike the tails above, so whatever is printed next needs its own
    // line break.
    messages["usage_verbose"] =
        "사용 가능한 옵션의 전체 목록을 보려면 명령줄에 '--verbose' 또는 '-v'를 추가하십시오.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "명령 옵션";
    // Group titles carry no colon and no newline, in contrast to the titles inside the option page
    // blocks, which bring their own. The caller adds what separates a title from its options.
    messages["usage_hdr_general_opts"] = "일반 옵션";
    messages["usage_hdr_download_opts"] = "다운로드 옵션";
    messages["usage_hdr_proxy_opts"] = "프록시 옵션";
    messages["usage_hdr_skip_opts"] = "동작의 일부를 해제하는 옵션";
    messages["usage_hdr_env_opts"] = "감지된 운영 체제 환경을 재정의하는 옵션";
    // Option descriptions of the command interface end without a full stop, even where they hold
    // several sentences, as in usage_opt_xml. They also contain no line breaks, so wrapping and
    // indenting are left to the code that prints them.
    messages["usage_opt_source"] =
        "설치 소스: 미러 URL 또는 최상위 products.inf3 파일이 있는 디렉터리의 절대 경로";
    messages["usage_opt_target"] = "다운로드한 임시 파일을 저장할 디렉터리";
    // This is a limit on further attempts, not the total number of attempts: with 3, a file that
    // keeps failing is requested at most four times.
    messages["usage_opt_tries"] = "다운로드 작업의 최대 재시도 횟수";
    messages["usage_opt_ext"] = "Vexon 확장 카탈로그 엔드포인트의 URL";
    messages["usage_opt_proxy_host"] = "HTTP(S) 프록시 서버의 도메인 이름 또는 IP 주소";
    messages["usage_opt_proxy_port"] = "프록시 서버 포트 번호";
    messages["usage_opt_proxy_user"] = "프록시 서버 사용자 이름";
    messages["usage_opt_proxy_pass"] = "프록시 서버 사용자 암호";
    messages["usage_opt_skip_examine"] = "환경 및 제품 상태 검증 스크립트를 실행하지 않음";
    messages["usage_opt_skip_gpg"] = "패키지의 GPG 서명을 확인하지 않음";
    messages["usage_opt_skip_cleanup"] = "종료할 때 패키지 리포지토리를 정리하지 않음";
    messages["usage_opt_no_self_upgrade"] =
        "Vexon Installer가 자체 업그레이드나 자체 다운그레이드를 하지 못하게 함";
    messages["usage_opt_help"] = "이 도움말 메시지 표시";
    // Makes the same promise as --enable-xml-output on the option page: exit code 0 and errors
    // inside the XML. The two texts describe one behaviour and have to be changed together.
    messages["usage_opt_xml"] =
        "출력을 XML 형식으로 지정합니다. 이 모드에서는 종료 코드가 항상 0이며 모든 오류는 XML의 "
        "일부로 보고됩니다";
    // The first sentence tells what happens with the option, the second what happens without it.
    // In the second case the XML document reports merely that the work has started, not how it
    // ended, hence the closing advice to ask for the status.
    messages["usage_opt_no_daemon"] =
        "--xml과 함께 사용하면 변경을 포그라운드에서 실행하고 결과를 보고합니다. 이 옵션이 없으면 --xml을 사용한 변경은 시작되었다는 문서를 출력한 후 백그라운드에서 실행됩니다. 'deckwright --query-status --xml'로 진행 상황을 확인하십시오";
    messages["usage_opt_debug"] = "로그 파일을 최대한 자세히 기록";
    messages["usage_opt_truncate_log"] = "Vexon Installer를 시작할 때마다 로그 파일 지우기";
    messages["usage_opt_separate_log"] = "Vexon Installer를 시작할 때마다 새 로그 파일 사용";
    messages["usage_opt_email"] = "Vexon Installer가 끝난 후 보고서를 보낼 전자 메일 주소";
    messages["usage_opt_verbose"] = "도움말 메시지를 더 자세히 표시";
    // Replaces the help text of a command with a list meant for programs. "Instead of" is
    // essential, because a program reading the list could not cope with both.
    messages["usage_opt_completion"] =
        "명령의 도움말 메시지 대신 컴퓨터가 읽을 수 있는 옵션 목록 출력";
    messages["usage_opt_override_os_name"] = "감지된 운영 체제 이름 재정의";
    messages["usage_opt_override_os_vendor"] = "감지된 운영 체제 공급업체 재정의";
    messages["usage_opt_override_os_version"] = "감지된 운영 체제 버전 재정의";
    messages["usage_opt_override_os_arch"] = "감지된 운영 체제 아키텍처 재정의";
    messages["usage_opt_override_env"] = "감지된 환경 재정의(가능한 값: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] = "사용 가능한 설치 프리셋 이름 표시";
    messages["usage_opt_list_components"] = "사용 가능한 구성 요소와 그 설치 상태 표시";
    messages["usage_opt_list_options"] = "각 구성 요소에 사용 가능한 설치 설정 표시";
    // The verbs install, update and remove follow the order of [I], [U] and [R]. The text opens by
    // saying that nothing is carried out, so that the list is not taken for a report of finished
    // work.
    messages["usage_opt_dry_run"] =
        "작업을 실제로 수행하지 않습니다. 대신 설치, 업데이트 또는 제거될 패키지를 각각 [I], "
        "[U], [R]로 표시하여 보여 줍니다";
    // Sends the reader to 'list' with '--presets', the option described by usage_opt_list_presets.
    // usage_opt_install_options does the same with '--options'. If either option is renamed, these
    // cross references have to follow.
    messages["usage_opt_install_preset"] =
        "미리 정의된 구성 요소 집합을 설치합니다. 사용 가능한 프리셋을 확인하려면 '--presets' "
        "옵션과 함께 'list' 명령을 사용하십시오";
    // This text and the next both start from the chosen preset and add to it or take from it,
    // whereas usage_opt_install_components names components with no preset involved. The mention
    // of the preset is what tells them apart.
    messages["usage_opt_install_with"] = "선택한 프리셋에 구성 요소 추가";
    messages["usage_opt_install_without"] = "선택한 프리셋에서 구성 요소 빼기";
    messages["usage_opt_install_components"] = "지정한 구성 요소 설치";
    messages["usage_opt_install_options"] =
        "제품 구성 요소의 설정을 변경합니다. 사용 가능한 설정을 확인하려면 '--options' 옵션과 "
        "함께 'list' 명령을 사용하십시오";
    // "If possible" belongs to the part about third-party services: they may still be updated when
    // the Vexon packages require it. Leaving it out would turn an intention into a guarantee.
    messages["usage_opt_update_panel_only"] =
        "Vexon 패키지만 업데이트하고, 가능하면 타사 서비스는 업데이트하지 않음";
    messages["usage_opt_addremove_components"] = "지정한 구성 요소 추가 또는 제거";
    // The warning is part of the description because this option changes what stopping means:
    // stop_held below tells of a stop that waits for the package stage, while this one ends the
    // run even in the middle of it.
    messages["usage_opt_stop_terminate"] =
        "설치, 업데이트 또는 업그레이드가 이미 진행 중이더라도 실행 중인 Vexon Installer를 "
        "가능한 한 빨리 종료합니다(경고: 시스템이 일관되지 않은 상태로 남을 수 있음)";

    // Downloads and progress
    messages["download_file"] = "파일 다운로드 중 ";
    // The trailing space lets this counter stand in front of other text, and the leading space of
    // download_retry_progress lets that one stand behind it. Around a file name f the pieces can
    // give "(2/7) 파일 다운로드 중 f (재시도 1/3)".
    messages["download_total_progress"] = "(%s/%s) ";
    messages["download_retry_progress"] = " (재시도 %s/%s)";
    // The first place takes the reason and the second the number of seconds. The full stop after
    // the first place is fixed, so a reason that already ends with one would show two. With
    // "timeout" and 5 the line begins "timeout. 5초 후에".
    messages["download_retry"] = "%s. %s초 후에 다시 시도합니다...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "구성 요소 및 제품 검증에서 중요한 문제가 하나 이상 발견되었습니다:";
    messages["examine_post_results"] = "구성 요소 및 제품 검사 결과:";
    // Warns but does not ask. The final newline puts the question that follows, such as
    // question_continue, on a line of its own.
    messages["examine_skip_yesno"] =
        "발견된 문제를 해결하지 않고 설치나 업그레이드를 계속하면\n"
        "데이터가 손상될 수 있습니다.\n";
    // The dots and the trailing space leave the line open for a short result such as
    // download_done, so no newline belongs here. The next text is built the same way.
    messages["check_system_packages"] = "설치된 패키지를 확인하는 중... ";
    messages["read_system_packages"] = "설치된 패키지에 관한 정보를 가져오는 중... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer가 실행되고 있지 않습니다.";
    // Differs from status_busy: here the lock is held by some other update process, there by a
    // second instance of the installer itself. The user has to look in a different place in each
    // case.
    messages["status_locked_by_another"] = "다른 업데이트 프로세스가 업데이트 작업을 잠갔습니다.";
    messages["status_daemon_launched"] = "Vexon Installer 데몬이 시작되었습니다.";
    messages["status_busy"] = "Vexon Installer의 다른 인스턴스가 이미 실행 중입니다.";
    messages["status_installation_cut"] =
        "마지막 설치가 완료되지 않았습니다. 완료하려면 'deckwright update'를 실행하십시오.";
    // The variant for when the finishing command is known: it is filled in, where the text before
    // names a fixed 'deckwright update'. The place holds a complete command line, and the quotes
    // around it belong to the message.
    messages["status_installation_cut_by"] =
        "마지막 설치가 완료되지 않았습니다. 완료하려면 '%s'를 실행하십시오.";
    // The place is the command of the interrupted run. The message says that the present run does
    // that work in addition to its own changes, so the user need not start the old command again.
    messages["cut_job_finished_too"] =
        "이전 실행이 완료되기 전에 중단되었습니다 ('%s'): 이 실행은 자체 변경과 함께 그 작업을 마칩니다.";
    // The places are, in order, the interrupted job, what the source lacks, and the command that
    // finishes as much as this source allows. The Korean clause about the source comes after the
    // job, which keeps that order. Swapping the last two would tell the user to run a component
    // name.
    messages["cut_job_unfinishable"] =
        "마지막 설치가 완료되지 않았으며 그 작업 ('%s')은 %s을(를) 제공하지 않는 이 소스에서는 완료할 수 없습니다. --source로 그것을 제공하는 소스를 지정하십시오. 이 소스가 허용하는 범위까지 완료하려면 '%s'을(를) 실행하십시오.";
    // The same report without the last sentence, hence with two places rather than three. It fits
    // when there is no command to offer for the present source. The number of arguments has to
    // follow the key that is chosen.
    messages["cut_job_unfinishable_elsewhere"] =
        "마지막 설치가 완료되지 않았으며 그 작업 ('%s')은 %s을(를) 제공하지 않는 이 소스에서는 완료할 수 없습니다. --source로 그것을 제공하는 소스를 지정하십시오.";
    // The first place is the record and the second the reason it could not be read. The third
    // follows the final full stop directly, so the text put there must be empty or start with its
    // own space. cut_record_found and cut_record_likely are worded as such additions and have no
    // leading space.
    messages["cut_record_unreadable"] =
        "마지막 설치가 완료되지 않았으며 그 작업의 기록 (%s)을 읽을 수 없습니다: %s. 그 작업을 시작한 명령으로 릴리스와 구성 요소를 지정하여 완료하십시오 (install, upgrade, add 또는 remove). 그때까지 이를 지정하지 않는 명령은 거부됩니다.%s";
    // The first place lists the unfinished packages and the second the installed releases. The
    // particle after the second is given in both forms and closes the whole list, so the verb at
    // the end governs both parts.
    messages["cut_record_found"] =
        "패키지 데이터베이스에 완료되지 않은 패키지: %s; 설치된 릴리스: %s이(가) 있습니다.";
    // Worded as a condition, "if that was the job", because the command is inferred from what was
    // found and not read from a record. Turning it into a plain instruction would claim more than
    // is known.
    messages["cut_record_likely"] =
        "그것이 작업이었다면 완료하려면 '%s'을(를) 실행하십시오.";
    // Announces a stop that is still pending, in the present tense and without a full stop. The
    // next two texts look back: stop_was_held says that the stop had to wait, and
    // stop_after_changes that the changes were already in place when it took effect.
    messages["stop_held"] =
        "중지 요청됨: 패키지 단계와 설치 후 작업이 먼저 완료됩니다";
    messages["stop_was_held"] =
        "패키지 단계 중에 중지가 요청되었으며 설치 후 작업이 완료될 때까지 보류되었습니다.";
    messages["stop_after_changes"] =
        "변경 사항이 적용되었으며, 중지는 그 이후에 적용되었습니다.";
    // The error_sys texts describe the state of the system in rising severity: some packages
    // missing, services to be checked, software possibly not working. error_sys_unchanged and
    // error_sys_only_bootstrapper are the milder outcomes in which little or nothing was altered.
    messages["error_sys_stable"] = "일부 패키지가 설치되지 않았습니다.";
    messages["error_sys_unsure"] =
        "경고! 일부 패키지가 설치되지 않았습니다.\n"
        "시스템 서비스가 작동하는지 확인하십시오.";
    messages["error_sys_broken"] = "주의! 소프트웨어가 작동하지 않을 수 있습니다.";
    messages["error_sys_unchanged"] = "변경된 패키지가 없습니다.";
    // The place in brackets names what was installed, directly after the sentence that says
    // nothing beyond the bootstrapper was. The second sentence assures the reader that the other
    // packages are as before.
    messages["error_sys_only_bootstrapper"] =
        "부트스트래퍼만 설치되었습니다(%s). 다른 패키지는 변경되지 않았습니다.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "나중에 패키지를 다시 설치해 보십시오.";
    // The error_supp texts grade the advice: solve it yourself and retry, solve it with help from
    // the support site and retry, or go to the support site. error_supp_need leaves out the retry,
    // since repeating the installation is not offered as a cure there.
    messages["error_supp_none"] = "이 문제를 해결하고 패키지를 다시 설치해 보십시오.";
    messages["error_supp_maybe"] =
        "이 문제를 해결하고 패키지를 다시 설치해 보십시오.\n"
        "해결 방법을 찾으려면 https://support.example.com/vexon/을 방문하십시오.";
    messages["error_supp_need"] =
        "해결 방법을 찾으려면 https://support.example.com/vexon/을 방문하십시오.";

    // Console wizard
    messages["wizard_current_settings"] = "현재 설정:";
    // Y and N are explained by the Korean words for yes and no, because the prompt expects the
    // Latin letters. It is worded for a second request, after an answer that was not understood.
    messages["yesno_retry"] = "예는 Y, 아니요는 N을 입력하십시오";
    messages["message_press_enter"] = "(계속하려면 Enter 키를 누르십시오)";
    messages["components_allready_installed"] =
        "제품의 최신 버전과 선택한 모든 구성 요소가 이미 설치되어 있습니다. 설치를 계속하지 "
        "않습니다.";
    // Four places: the product as shown to the user, the newer release, then the two arguments of
    // the upgrade command. The last two follow the form "upgrade %1% %2%" from the command help,
    // product ID first and version second. The command can then be copied from the message as it
    // stands.
    messages["update_newer_release_offered"] =
        "'%s' 제품의 최신 릴리스를 사용할 수 있습니다: %s. 'update' 명령은 설치된 릴리스 안에서만 작동합니다. 업그레이드하려면 'upgrade' "
        "명령을 실행하십시오: upgrade %s %s";
    messages["wizard_legend_header"] = "사용 가능한 작업:";
    // The letter in brackets is the key the user presses and must match the one the wizard
    // accepts. F, S and R occur in more than one legend text with different meanings, so a page
    // should show one text for each letter or the choice becomes ambiguous.
    messages["wizard_legend_f_forward"] = "(F) 다음으로 이동";
    messages["wizard_legend_b_back"] = "(B) 이전으로 이동";
    messages["wizard_legend_q_quit"] = "(Q) 설치 취소";
    messages["wizard_legend_s_advanced_settings"] = "(S) 고급 설정 표시";
    messages["wizard_legend_a_select_all"] = "(A) 모두 선택";
    messages["wizard_legend_d_deselect_all"] = "(D) 모두 선택 해제";
    // The three texts from here to the U entry are the choices for component parameters: go
    // through them all, skip them, or ask for the undefined ones alone. All three move forward,
    // and they differ in what is asked on the way.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) 다음으로 이동하여 모든 구성 요소의 매개 변수 지정";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) 다음으로 이동하고 매개 변수 지정 건너뛰기";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) 다음으로 이동하여 정의되지 않은 매개 변수만 지정";
    messages["wizard_legend_r_redefine_params_all"] = "(R) 모든 구성 요소의 매개 변수 다시 정의";
    messages["wizard_legend_r_redefine_params_one"] = "(R) 방금 입력한 값 다시 정의";
    messages["wizard_legend_s_show_packages"] = "(S) 패키지 목록 표시";
    messages["wizard_legend_v_view_page"] = "(V) 전체 페이지 보기";
    // The retry prompts speak of the legend or list "above", so they make sense only after it has
    // been printed on the same page. The first prompts, wizard_prompt_action and its two
    // companions, are shorter and do not refer to it.
    messages["wizard_prompt_action_retry"] = "위 범례에 있는 문자 중 하나를 입력하십시오";
    messages["wizard_prompt_action_or_number_retry"] =
        "번호 또는 위 범례에 있는 작업의 문자를 입력하십시오";
    messages["wizard_prompt_number_retry"] = "항목을 선택하려면 위 목록에 있는 번호를 입력하십시오";
    messages["hello_page_hdr"] =
        "Vexon 설치 및 업그레이드 마법사가 설치 또는 업그레이드 과정을\n"
        "안내합니다.";
    // Lines after the first of a point are indented by two spaces to stand under its text and not
    // under the asterisk. The breaks are fixed, so a longer sentence has to be divided again by
    // hand.
    messages["hello_page_body"] =
        "------ 중요 ------\n"
        "\n"
        "* 제품의 새 설치는 깨끗한 서버에서만 수행해야 합니다.\n"
        "\n"
        "* Vexon을 업그레이드하기 전에 반드시 데이터를 백업하십시오.\n"
        "\n"
        "* 이 마법사를 사용하면 https://www.example.com/vexon/terms/에 설명된\n"
        "  사용 약관과 Trelmax 최종 사용자 사용권 계약의 약관에 동의하는\n"
        "  것입니다.\n";
    // These labels start with a space for indentation and end with one before the value.
    // proxy_no_proxy and proxy_no_auth have no trailing space, since they are complete statements
    // that replace a label and its value.
    messages["source_product_source"] = " 제품 설치 위치: ";
    messages["source_target_dir"] = " 다운로드한 파일 저장 위치: ";
    messages["proxy_no_proxy"] = " 프록시를 사용하지 않습니다.";
    messages["proxy_proxy_host"] = " 사용할 프록시(host:port) ";
    messages["proxy_no_auth"] = " 프록시 인증을 사용하지 않음";
    messages["proxy_auth"] = " 프록시에서 다음 사용자로 인증 ";
    messages["settings_download_retries"] = " 다운로드 중 최대 재시도 횟수: ";
    // The bars line up by screen width. The cell " --source <URL 또는 경로>   " has 24 characters but
    // fills 28 columns, because its four syllables count double, and so matches the rule of one
    // space and 27 dashes. Rows without Hangul fill the cell with 28 characters.
    messages["settings_page_body"] =
        "이 설정(제품 배포 패키지의 위치, 다운로드한 파일의 저장소, 프록시 설정,\n"
        "다운로드 설정)은 명령줄 인수나 구성 파일로 지정할 수\n"
        "있습니다.\n"
        "\n"
        " 명령줄                     | 구성 파일                  | 요약\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL 또는 경로>   | SOURCE = <URL 또는 경로>   | 설치 소스\n"
        " --target <dir>             | TARGET = <dir>             | 다운로드 디렉터리\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | 프록시 도메인/IP\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | 프록시 포트 번호\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | 프록시 사용자\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | 프록시 사용자 암호\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | 최대 다운로드 재시도\n"
        "\n"
        "이 설정을 변경하려면 설치 프로그램을 종료하고 새 설정으로 다시 시작해야\n"
        "합니다. 명령줄 옵션에 관한 자세한 내용을 보려면 '--help-options' 옵션으로\n"
        "설치 프로그램을 실행하십시오.\n";
    messages["settings_page_cfg"] = "설치 프로그램 구성 파일 위치: ";
    // Gives the likely cause, then the fact that the installer is about to end, and asks last, so
    // a yes or no prompt can follow directly. A yes leads to the settings; it does not let the run
    // continue.
    messages["question_show_settings"] =
        "설치 소스, 연결 또는 설치 프로그램 설정의 문제 때문일 수 있습니다.\n"
        "복구할 수 없는 오류로 인해 설치 프로그램이 종료됩니다.\n"
        "현재 설치 프로그램 설정과 그 변경 방법을 보시겠습니까?";
    messages["releases_page_body"] = "다음 제품 버전을 사용할 수 있습니다:";
    // The line break comes after the clause with the system name, since a long name in the quotes
    // makes the first line grow. The release information is mentioned because the message itself
    // does not list the supported systems.
    messages["releases_no_avail"] =
        "운영 체제 \"%s\"이(가) 지원되지 않으므로\n"
        "설치를 계속하지 않습니다.\n"
        "\n"
        "지원되는 운영 체제의 전체 목록은 Vexon 릴리스\n"
        "정보를 참조하십시오.\n";
    messages["releases_no_selected"] = "선택한 제품 버전이 없습니다.";
    // First half of a sentence that the caller completes: this text, the version, then
    // releases_upgrade_request2. The second half begins with the particle "이(가)", which must touch
    // the version, so it has no leading space. With 1.2 the result begins "제품 버전 1.2이(가) 설치되었습니다."
    messages["releases_upgrade_request1"] = "제품 버전 ";
    messages["releases_upgrade_request2"] =
        "이(가) 설치되었습니다.\n"
        "업그레이드하시겠습니까?";
    // Names the product in the heading; insttypes_page_hdr further down is the same heading
    // without a name and so takes no argument. The two keys are not interchangeable for the
    // caller.
    messages["insttypes_page_hdr1"] = "%s의 설치 유형 선택";
    messages["insttypes_page_body"] = "제품의 설치 유형:";
    messages["components_page_hdr1"] = "주 구성 요소 목록: ";
    messages["components_page_body1"] = "다음 제품의 구성 요소 표시:";
    // Takes the product name, while components_page_body3 asks the same question without one.
    // Passing a name to the latter would have no place to show it.
    messages["components_page_body2"] = "설치할 %s 구성 요소를 선택하십시오:";
    messages["components_page_body3"] = "설치할 구성 요소를 선택하십시오:";
    // The selected number comes first and the total second, and the counting word follows the
    // total. With 3 chosen out of 12 the line reads "3/12개 구성 요소 선택됨".
    messages["components_page_num_selected"] = "%s/%s개 구성 요소 선택됨";
    messages["components_page_bottom_toggle_components"] =
        "해당 구성 요소를 전환하려면 번호를 입력하십시오.";
    // Adds to the previous text the case of a group, whose number opens it rather than toggling
    // it. The sign <+> has to be the one that the list prints in front of groups.
    messages["components_page_bottom_toggle_groups"] =
        "해당 구성 요소를 전환하거나 그룹(<+> 표시)을 보려면 번호를 입력하십시오.";
    // The three "also" texts introduce lists of components, and the trailing space separates the
    // colon from the first name. They name the consequences of a toggle and fit between
    // components_toggle_also and the question in components_install_remove_them.
    messages["components_install_also"] = "다음 구성 요소 설치 또는 업그레이드: ";
    messages["components_remove_also"] = "다음 구성 요소 제거: ";
    messages["components_unmark_also"] = "다음 구성 요소 선택 해제: ";
    messages["components_atleast_one"] = "계속하려면 구성 요소를 하나 이상 선택해야 합니다.";
    // The refusal names what stands in the way: components that are not removed as a side effect
    // of another removal. The user has to remove those first by an explicit choice, so their names
    // follow the colon.
    messages["components_deny_implicit_remove"] =
        "이 구성 요소나 구성 요소 그룹을 제거하려면 먼저 암시적으로 제거할 수 없는 구성 요소를 "
        "제거해야 합니다: ";
    messages["components_group_deny_conflict"] =
        "다음 구성 요소의 종속성이 깨지므로 이 구성 요소의 상태를 전환할 수 없습니다: ";
    // Both need_also texts end with a newline after the colon, so the list begins on the next
    // line. The component lists above continue on the same line instead.
    messages["need_also_message"] =
        "선택한 구성 요소를 사용하려면 다음 구성 요소의 패키지를 설치해야 합니다: \n";
    messages["need_also_remove_message"] =
        "선택한 구성 요소를 사용하려면 다음 구성 요소의 패키지를 제거해야 합니다: \n";
    // Begins with a space and the counting word, so the caller prints the number of components
    // directly before it. options_page_body2 carries its number in a place within the sentence and
    // needs no such joining.
    messages["options_page_body1"] =
        " 개의 구성 요소를 설치하도록 선택했으며, 이 구성 요소에 몇 가지 설정을 지정해야 "
        "합니다.\n";
    messages["options_page_body2"] = "%s개 구성 요소의 매개 변수를 지정해야 합니다.\n";
    messages["options_page_body3"] = "이제 묻는 각 매개 변수를 정의해야 합니다.\n";
    messages["options_page_body4"] = "모든 구성 요소의 매개 변수가 이미 정의되었습니다.\n";
    // The leading newline sets the report apart from the answers typed for the component before
    // it. It tells of one component, while options_page_body4 covers them all.
    messages["options_page_body5"] =
        "\n"
        "구성 요소 '%s': 필요한 모든 매개 변수가 정의되었습니다.\n";
    // The first place is the running number and the second the component, giving for instance "2)
    // 구성 요소: postfix". The bracket belongs to the text, so the number is passed bare.
    messages["options_component_heading"] = "%s) 구성 요소: %s";
    messages["pager_prompt"] =
        "화살표 키로 이동하고 'q'를 눌러 설치 프로그램으로 돌아갑니다";
    messages["options_select_all_IPs"] = "모든 IP 주소 사용";
    // In the three package texts the number stands at the end, before the counting word, because
    // Korean puts the describing clause first. They differ in that clause: missing and needed,
    // present but too old, present and to be removed.
    messages["packages_page_body_install"] =
        "제품이 제대로 작동하는 데 필요하지만 시스템에서 찾을 수 없는\n"
        "패키지가 %s개 있습니다.\n";
    messages["packages_page_body_upgrade"] =
        "제품을 설치하려면 업그레이드해야 하는\n"
        "패키지가 %s개 있습니다.\n";
    messages["packages_page_body_remove"] = "설치되어 있지만 제거될 패키지가 %s개 있습니다.\n";
    messages["install_remove"] = "패키지 제거 중 ";
    messages["install_install_package"] = "패키지 설치 중 ";
    messages["install_ok"] = "변경 내용을 적용했습니다.";
    // Tells of a build that appeared while the installation was running, and asks whether to go on
    // with it. It comes after the packages are installed, so a no leaves the finished installation
    // as it is.
    messages["install_again"] =
        "알림: Vexon Installer가 패키지를 설치하는 동안 새 제품 빌드가 릴리스되었습니다.\n"
        "새 빌드를 설치하시겠습니까?";

    // Messages of a run
    messages["err_send_mail"] = "경고: 설치 보고서를 전자 메일로 보내지 못했습니다.";
    messages["err_read_prodsinfo"] = "다음 파일에서 제품 정보를 읽지 못했습니다: ";
    messages["err_set_proxyvar"] = "경고: http_proxy 환경 변수를 설정하지 못했습니다.";
    messages["installing_pkglist"] = "다음 패키지를 설치하는 중:";
    messages["err_no_librpm"] = "오류: librpm 없이는 RPM 패키지를 설치할 수 없습니다.";
    // The place sits inside quotes with the particle after the closing quote, so the option is
    // shown exactly as typed. The message says that it is ignored, in line with the descriptions
    // in usage_deprecated.
    messages["warn_deprecated_option"] =
        "경고: 명령줄 옵션 '%s'은(는) 더 이상 사용되지 않으며 무시됩니다.";
    messages["err_chk_md5"] = "다음 파일의 체크섬을 계산하지 못했습니다: ";
    messages["new_build_avail"] = "경고: 서버에서 새 제품 빌드를 사용할 수 있습니다.";
    messages["err_no_pagers"] = "경고: 'less' 및 'more' 유틸리티를 모두 찾을 수 없습니다.";
    // This text and the next explain changes the user did not ask for. The second covers two
    // causes at once, a conflict with something chosen for installation and a need for something
    // chosen for removal, since both end in the same removal.
    messages["added_comps_by_deps"] = "다음 구성 요소는 선택한 구성 요소에 필요하므로 설치됩니다:";
    messages["removed_comps_by_deps"] =
        "다음 구성 요소는 설치하도록 선택한 구성 요소와 충돌하거나 제거하도록 선택한 구성 요소를 "
        "필요로 하므로 제거됩니다:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: \"%s\" 종속성에 대한\n"
        "적절한 해결책을 찾지 못했습니다.\n";
    // The order is package, wanted version, installed version. With "pkg", 1.0 and 2.0 it says
    // that pkg cannot go down to 1.0 because 2.0 is installed. Exchanging the last two would
    // describe an upgrade.
    messages["err_pkg_downgrade"] =
        "'%s' 패키지를 %s 버전으로 다운그레이드할 수 없음:\n"
        "  현재 %s 버전이 설치되어 있습니다.";
    // States the clash without a full stop and leaves the cause open. The next two texts supply
    // it, a shared file or a declared conflict, and are worded as reasons that make sense only
    // after this line.
    messages["err_pkg_clash"] = "\"%s\" 패키지와 \"%s\" 패키지는 동시에 설치할 수 없습니다";
    messages["err_pkg_fileconfl"] = "\"%s\" 파일과의 충돌 때문입니다";
    messages["err_pkg_depconfl"] = "\"%s\"이(가) \"%s\"과(와) 충돌하기 때문입니다.";
    messages["pkg_select_reason"] = "다음 종속성 때문에 \"%s\" 패키지가 선택되었습니다:";
    // Indented by four spaces to stand under the heading in pkg_select_reason. The first place is
    // the dependency and the second the package that requires it, so several such lines can follow
    // one heading.
    messages["pkg_select_depend"] = "    \"%s\"(\"%s\"에서 요구)";
    messages["deps_report_head"] = "다음 문제로 인해 설치가 실패했을 수 있습니다:";
    // The log path is followed by a full stop that is not part of it. The caller passes the bare
    // path, and the user has to leave the stop out when copying it.
    messages["deps_long_report"] =
        "다른 문제도 발생했습니다. 자세한 내용은\n"
        "로그 파일을 참조하십시오: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "경고: APT 소스 목록에서 CD/DVD 소스가 발견되었습니다.\n"
        "APT가 CD/DVD에서 무언가를 설치하려고 할 때 Vexon Installer가 응답하지 않을 수 "
        "있습니다.";
    messages["retype_password"] = "암호 다시 입력: ";
    messages["user_canceled"] = "사용자가 중단함";
    // The empty lines before and after set the address apart from other output, since the user has
    // to find and open it. webinterface_certificate_fingerprint has the same indentation of two
    // spaces and so lines up beneath the address.
    messages["goto_webinterface_url"] =
        "\n"
        "웹 인터페이스가 시작되었습니다.\n"
        "  브라우저에서 %s을(를) 방문하십시오.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " 오랫동안 활동이 없어 Vexon Installer가 종료되었습니다.";
    messages["ask_customer_feedback"] =
        "설치 및 업그레이드 문제를 포함하여 발생한 문제에 관한 정보를 보내 \n"
        "Vexon이 더 나은 제품을 만들도록 도우시겠습니까?";
    messages["press_enter_to_exit"] = "종료하려면 Enter 키를 누르십시오...";
    messages["confirm_uninstallation"] = "%s을(를) 제거하시겠습니까?";
    messages["confirm_uninstallation_title"] = "%s 제거";
    // Three places: the installed product, the highest version it can reach directly, and the
    // document for going further. The word "이하" includes the version named, so the limit itself is
    // still allowed.
    messages["upgrade_from_not_supported_versions"] =
        "%s은(는) %s 이하 버전으로만 업그레이드할 수 있습니다. 최신 버전으로 업그레이드하려면 "
        "다음 문서를 참조하십시오: %s";
    // The object particle is fixed because the number is known here, and it depends on how the
    // number is read: 2003 and 2008 end in a consonant and take "을", 2012 and R2 end in a vowel
    // and take "를". Copying a text for another version means checking it. The literals split
    // before the bracket without a space on purpose.
    messages["os_win2003_not_supported"] =
        "Vexon은 더 이상 Windows Server 2003을 지원하지 않습니다. 수명 주기 정책"
        "(https://www.example.com/vexon/lifecycle-policy/)에 따라 최신 운영 체제 버전을 "
        "사용하는 것이 좋습니다.";
    // The pairs differ in one sentence: with the product installed there is data to move, so the
    // migration guide is named; without it the advice stops at a newer system. Server 2003 has a
    // single text with no guide.
    messages["os_win2008_not_supported_product_installed"] =
        "Vexon은 더 이상 Windows Server 2008을 지원하지 않습니다. 수명 주기 정책"
        "(https://www.example.com/vexon/lifecycle-policy/)에 따라 최신 운영 체제 버전을 "
        "사용하는 것이 좋습니다. 마이그레이션 가이드"
        "(https://support.example.com/vexon/articles/migration/)를 참조하십시오.";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Vexon은 더 이상 Windows Server 2008을 지원하지 않습니다. 수명 주기 정책"
        "(https://www.example.com/vexon/lifecycle-policy/)에 따라 최신 운영 체제 버전을 "
        "사용하는 것이 좋습니다.";
    messages["os_win2008r2_not_supported_product_installed"] =
        "Vexon은 더 이상 Windows Server 2008 R2를 지원하지 않습니다. 수명 주기 정책"
        "(https://www.example.com/vexon/lifecycle-policy/)에 따라 최신 운영 체제 버전을 "
        "사용하는 것이 좋습니다. 마이그레이션 가이드"
        "(https://support.example.com/vexon/articles/migration/)를 참조하십시오.";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Vexon은 더 이상 Windows Server 2008 R2를 지원하지 않습니다. 수명 주기 정책"
        "(https://www.example.com/vexon/lifecycle-policy/)에 따라 최신 운영 체제 버전을 "
        "사용하는 것이 좋습니다.";
    messages["os_win2012_not_supported_product_installed"] =
        "Vexon은 더 이상 Windows Server 2012를 지원하지 않습니다. 수명 주기 정책"
        "(https://www.example.com/vexon/lifecycle-policy/)에 따라 최신 운영 체제 버전을 "
        "사용하는 것이 좋습니다. 마이그레이션 가이드"
        "(https://support.example.com/vexon/articles/migration/)를 참조하십시오.";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Vexon은 더 이상 Windows Server 2012를 지원하지 않습니다. 수명 주기 정책"
        "(https://www.example.com/vexon/lifecycle-policy/)에 따라 최신 운영 체제 버전을 "
        "사용하는 것이 좋습니다.";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Vexon은 더 이상 Windows Server 2012 R2를 지원하지 않습니다. 수명 주기 정책"
        "(https://www.example.com/vexon/lifecycle-policy/)에 따라 최신 운영 체제 버전을 "
        "사용하는 것이 좋습니다. 마이그레이션 가이드"
        "(https://support.example.com/vexon/articles/migration/)를 참조하십시오.";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Vexon은 더 이상 Windows Server 2012 R2를 지원하지 않습니다. 수명 주기 정책"
        "(https://www.example.com/vexon/lifecycle-policy/)에 따라 최신 운영 체제 버전을 "
        "사용하는 것이 좋습니다.";
    // Reads the same as status_not_locked but answers a stop request instead of a status query.
    // Separate keys let one be reworded without touching the other.
    messages["stop_already_stopped"] = "Vexon Installer가 실행되고 있지 않습니다.";
    messages["stop_sent"] = "Vexon Installer 종료를 요청했습니다.";

    // Further texts
    messages["download_completed"] = "완료되었습니다.";
    messages["download_done"] = "끝났습니다.";
    messages["download_all_done"] = "모든 파일을 다운로드했습니다.";
    messages["progress_stage_init"] = "Vexon Installer가 시작되었습니다";
    // The stage names carry no dots or full stop, so they can be set after a label such as
    // status_label_step. The process texts with dots, like the one for the APT index, are lines in
    // their own right.
    messages["progress_stage_prep"] = "시스템 준비 중";
    messages["progress_stage_resolv"] = "패키지 확인 중";
    messages["progress_stage_download"] = "패키지 다운로드 중";
    messages["process_apt_get_update"] = "Debian APT 패키지 인덱스 파일을 동기화하는 중...";
    messages["question_continue"] = "계속하시겠습니까?";
    messages["examine_presetup"] = "설치 전 시스템 검사 중";
    messages["examine_postsetup"] = "설치 후 시스템 검사 중";
    messages["examine_perform"] = "구성 요소 및 제품 검사기를 시작하는 중...";
    messages["releases_reporter_no_updates"] =
        "업데이트가 없습니다. 설치된 구성 요소가 최신 버전입니다.";
    messages["releases_reporter_list_empty"] = "적합한 제품 버전이 없습니다.";
    messages["wizard_prompt_action"] = "작업 선택";
    messages["wizard_prompt_action_or_number"] = "작업 또는 번호 선택";
    messages["wizard_prompt_number"] = "번호 선택";
    // The three source texts are short noun phrases naming kinds of source: the official server,
    // another network site, local media. They contain no address, so the caller has to show that
    // separately.
    messages["source_from_vexon"] = "공식 Vexon 업데이트 서버";
    messages["source_from_network"] = "다른 네트워크 사이트";
    messages["source_from_local"] = "로컬 미디어";
    messages["settings_page_hdr"] = "고급 설정";
    messages["releases_page_hdr"] = "설치할 제품과 그 버전 선택";
    messages["insttypes_page_hdr"] = "설치 유형 선택";
    messages["components_page_hdr"] = "기본 구성 요소 목록";
    messages["components_toggle_also"] = "이 구성 요소의 상태를 전환하려면 다음 작업도 필요합니다";
    // Speaks of several components where the text before speaks of one, since toggling a group
    // changes all of its members. Otherwise the two introduce the same list.
    messages["components_group_toggle_also"] =
        "이 구성 요소들의 상태를 전환하려면 다음 작업도 필요합니다";
    messages["components_install_remove_them"] = "이 작업을 수행하시겠습니까?";
    // Follows the refusal in components_group_deny_conflict. Toggling a whole group can break a
    // dependency through one member, while the others might still be changed singly.
    messages["components_group_deny_conflict_suggestion"] =
        "대신 구성 요소를 하나씩 전환해 보십시오.";
    messages["options_page_hdr"] = "구성 요소 매개 변수 지정";
    messages["packages_page_hdr"] = "제품 설치를 위한 시스템 준비";
    messages["packages_no_reqpackages"] = "설치해야 할 패키지가 없습니다.";
    messages["install_start"] = "시스템에 변경 내용 적용 중";
    messages["checking_comps_status"] = "설치된 제품 구성 요소를 감지하는 중입니다.";
    messages["checking_deps"] = "패키지 종속성이 해결되었는지 확인하는 중입니다.";
    messages["installling_pkgs"] = "패키지 설치 중";
    messages["searching_need_pkgs"] = "필요한 패키지를 검색하는 중입니다.";
    messages["cancel_uninstallation"] = "제거 취소";
    messages["download_ext_catalog_feed"] = "Extensions Catalog 피드를 다운로드하는 중...";
    messages["comps_no_options"] = "설치 설정이 있는 구성 요소가 없습니다.";
    // The place is the number of the process that holds the lock. The text offers two ways out,
    // waiting while watching the status or stopping the holder, because real work may be in
    // progress.
    messages["status_locked_holder"] =
        "프로세스 %s이(가) 잠금을 보유하고 있습니다. 끝날 때까지 기다리거나('deckwright --query-status'로 진행 상황 확인) 'deckwright stop'을 실행하여 중지하십시오.";
    // Used when the holder is the web wizard and nothing is being installed. Waiting is not
    // suggested, since an idle wizard could keep the lock for long; the user is told to finish or
    // leave it, or to stop it.
    messages["status_locked_holder_web"] =
        "웹 마법사(프로세스 %s)가 잠금을 보유하고 있지만 지금은 아무것도 설치하고 있지 않습니다. 브라우저에서 마법사를 완료하거나 나가거나 'deckwright stop'을 실행하여 종료하십시오.";
    messages["webinterface_certificate_fingerprint"] =
        "  웹 인터페이스 인증서의 SHA-256 지문: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "개인용 컴퓨터용 Windows에는 Vexon을 설치할 수 없습니다. 지원되는 Windows Server 운영 "
        "체제를 실행하는 물리 서버 또는 가상 서버에서 Vexon Installer를 다운로드하여 실행하십시오. "
        "지원되는 Windows Server 운영 체제 목록은 Vexon 수명 주기 "
        "정책(https://www.example.com/vexon/lifecycle-policy/)에서 확인할 수 있습니다.";
    messages["releases_add_remove_components"] = "구성 요소 추가/제거";
    messages["releases_install_latest_update"] = "사용 가능한 최신 업데이트 설치";
    messages["usage_opt_list_sources"] = "시스템 패키지 관리자 구성 표시";
    // The first place is the old feed and the second the one used in its stead. It is a notice and
    // not an error, as the work goes on with the new format.
    messages["old_format_api_ext_catalog_feed"] =
        "확장 카탈로그 피드 %s의 형식이 오래되어 대신 새 형식 %s을(를) 사용합니다";
    // The place comes first because Korean puts the owner before the owned, "the panel of X". The
    // particle "의" has one form after every ending, so no pair in brackets is needed, and this
    // holds for the three mail texts that follow as well.
    messages["email_notification_subject_ok"] = "%s의 패널이 업데이트되었습니다";
    messages["email_notification_subject_err"] =
        "%s의 패널을 업데이트하는 동안 오류가 발생했습니다";
    // Repeats the wording of the error subject as its first sentence, so the mail can be
    // understood from the body alone. The mention of an attachment holds only if the log is really
    // attached.
    messages["email_notification_body_ok"] =
        "%s의 패널이 업데이트되었습니다. 로그 파일은 첨부 파일에서 확인할 수 있습니다.";
    messages["email_notification_body_err"] =
        "%s의 패널을 업데이트하는 동안 오류가 발생했습니다. 로그 파일은 첨부 파일에서 확인할 수 "
        "있습니다.";
    messages["downloading_pkgs"] = "패키지 파일을 다운로드하는 중";
    // The status labels end with a space and no newline, so a value or further text can follow on
    // the same line. The first is followed by a reason, which its colon announces; the second
    // closes its sentence and can stand alone.
    messages["status_label_failed"] = "Deckwright 실패: ";
    messages["status_label_finished"] = "Deckwright 완료. ";
    messages["status_label_overall"] = "전체 진행률: ";
    messages["status_label_step"] = "현재 단계: ";
}
