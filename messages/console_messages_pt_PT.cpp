/*
 * Fills the map passed by reference with fixed European Portuguese texts, one assignment per
 * message key, and returns nothing. There is no lookup, formatting or branching here: a text
 * leaves with its slots still open, and the values are put in when it is printed. Two slot styles
 * occur. Plain %s slots take their values in the order they stand, while numbered slots such as
 * %1% can repeat one value. Keys, slots, line breaks and leading or trailing spaces therefore
 * belong to the contract with the code that prints; the Portuguese wording between them can change
 * freely.
 */
#include "messages/MessageSets.h"

// European Portuguese console messages: the help pages, progress, status and
// report lines and the console wizard. Option names, command words, example
// command lines, the synopsis words PRODUCT, SELECTOR and COMPONENTS and the
// legend letters stay as the program reads or prints them.
void fill_console_messages_pt_PT(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Utilização: installer [opções]\n"
        "\n"
        "Execute o Vexon Installer sem opções para o iniciar como assistente interativo.\n"
        "\n";
    // The help sections of the option-based interface share one layout: a title with one leading
    // space, option lines indented by two, descriptions wrapped by hand and indented by six, and a
    // blank line at the end. That closing blank line separates a section from whatever is printed
    // after it, so dropping it would run two sections together. The defaults quoted here, 3
    // retries and the quindarel directory, are plain words and do not follow a change of the real
    // values.
    messages["usage_download"] =
        " Opções de transferência:\n"
        "\n"
        "  --source <URL ou caminho absoluto>\n"
        "      A origem da instalação: a URL espelho dos pacotes do produto ou o caminho\n"
        "      absoluto de um diretório local que contenha uma cópia do espelho (o diretório\n"
        "      com o ficheiro products.inf3 de nível superior). Exemplos:\n"
        "        http://mirror.example.com/vexon/\n"
        "        /srv/vexon-mirror/\n"
        "\n"
        "  --target <diretório>\n"
        "      O diretório onde são guardados os ficheiros descarregados. Por\n"
        "      predefinição, o diretório quindarel da sua pasta pessoal.\n"
        "\n"
        "  --download-retry-count <número>\n"
        "      Quantas vezes se volta a tentar uma transferência falhada (3 por\n"
        "      predefinição).\n"
        "\n";
    // The port number 3128 is part of the text, not a slot, so a different default has to be typed
    // in here by hand. The shorter command-interface text usage_opt_proxy_port gives no default
    // and would not need the same edit.
    messages["usage_proxy"] =
        " Opções do servidor proxy:\n"
        "\n"
        "  --proxy-host <anfitrião>\n"
        "      O nome de domínio ou o endereço IP do servidor proxy através do qual os\n"
        "      ficheiros são descarregados.\n"
        "\n"
        "  --proxy-port <porta>\n"
        "      O número da porta do servidor proxy (3128 por predefinição).\n"
        "\n"
        "  --proxy-user <utilizador>\n"
        "      O nome de utilizador para a autenticação no servidor proxy.\n"
        "\n"
        "  --proxy-password <palavra-passe>\n"
        "      A palavra-passe para a autenticação no servidor proxy.\n"
        "\n";
    // The order rule matters to readers because the three release selectors act on the product
    // chosen before them. For example, --select-release-latest placed ahead of --select-product-id
    // has no product to refer to. The tier names stable, testing, release and current are values
    // the user types, so they stay untranslated, and the sample list keeps its comma without a
    // space.
    messages["usage_selectors"] =
        " Opções para selecionar um produto e a respetiva versão:\n"
        "\n"
        "  --select-product-id <ID do produto>\n"
        "      Seleciona o produto a que se aplicam as opções seguintes. A ordem conta:\n"
        "      esta opção tem de vir antes de --select-release-id, --select-release-latest\n"
        "      e --select-release-current.\n"
        "\n"
        "  --select-release-id <ID de lançamento>\n"
        "      Seleciona o lançamento do produto com o ID indicado.\n"
        "\n"
        "  --select-release-latest\n"
        "      Seleciona o lançamento mais recente disponível do produto.\n"
        "\n"
        "  --select-release-current\n"
        "      Seleciona o lançamento instalado do produto.\n"
        "\n"
        "  --tier <camadas>\n"
        "      Mostra apenas os lançamentos das camadas de libertação indicadas. Separe\n"
        "      várias camadas com vírgulas, por ex.: stable,testing. Por predefinição,\n"
        "      são mostradas apenas as versões mais recentes das camadas\n"
        "      stable,release,current e a versão instalada.\n"
        "\n"
        "  --all-versions\n"
        "      Mostra todas as versões dos produtos, seja qual for a camada.\n"
        "\n";
    // An installation type is a ready-made set of components, while --install-component names them
    // one at a time and is repeated for more. The angle-bracket words are translated since the
    // user replaces them, whereas the equals sign in --set-option is typed literally and has to
    // stay between name and value.
    messages["usage_install"] =
        " Opções de instalação do produto e dos componentes:\n"
        "\n"
        "  --installation-type <nome do tipo>\n"
        "      Instala o lançamento selecionado com o tipo de instalação indicado (um\n"
        "      conjunto predefinido de componentes). Utilize --show-installation-types\n"
        "      para listar os tipos.\n"
        "\n"
        "  --install-component <ID do componente>\n"
        "      Instala o componente indicado. Repita a opção para instalar vários\n"
        "      componentes.\n"
        "\n"
        "  --set-option <nome_da_definição>=<valor_da_definição>\n"
        "      Atribui o valor indicado a uma definição de componente do produto\n"
        "      selecionado.\n"
        "\n";
    // The --remove-everything line departs from the usual layout by using a tab in place of a line
    // break. Its option text ends at column 21, counting the two leading spaces, so with tab stops
    // of eight the description starts at column 24.
    messages["usage_remove"] =
        " Opções de remoção do produto e dos componentes:\n"
        "\n"
        "  --remove-component <ID do componente>\n"
        "      Remove o componente indicado. Repita a opção para remover vários\n"
        "      componentes.\n"
        "\n"
        "  --remove-everything\tRemove o produto selecionado com todos os seus componentes.\n"
        "\n";
    // The text covers two cases with one option: without a newly selected release the components
    // are refreshed within the installed one, and with a selected release they move to it. The
    // selection itself is made with the options described in usage_selectors.
    messages["usage_upgrade"] =
        " Opções para atualizar um produto:\n"
        "\n"
        "  --upgrade-installed-components\n"
        "      Atualiza os componentes instalados do produto selecionado, dentro do mesmo\n"
        "      lançamento ou para o lançamento selecionado.\n"
        "\n";
    messages["usage_no_warn"] =
        " Opções para suprimir avisos:\n"
        "\n"
        "  --skip-components-check\n"
        "      Não executa as verificações dos componentes e do produto antes da\n"
        "      instalação.\n"
        "\n";
    // The markers [I], [U] and [R] are fixed letters for install, upgrade and remove and do not
    // follow the Portuguese verbs. The word "respetivamente" ties them to the order of the three
    // verbs before them, so reordering the verbs would pair them with the wrong letters.
    // usage_opt_dry_run repeats the same sequence and has to agree with it.
    messages["usage_list"] =
        " Opções para listar o que está disponível na origem da instalação:\n"
        "\n"
        "  --show-releases\n"
        "      Mostra os lançamentos mais recentes dos produtos disponíveis para\n"
        "      instalação.\n"
        "\n"
        "  --show-all-releases\n"
        "      Mostra todos os produtos e os respetivos lançamentos na origem da instalação.\n"
        "\n"
        "  --show-os-list\n"
        "      Mostra os sistemas operativos suportados pelo lançamento selecionado.\n"
        "\n"
        "  --show-installation-types\n"
        "      Mostra os tipos de instalação do lançamento selecionado.\n"
        "\n"
        "  --show-components\n"
        "      Mostra os componentes do lançamento selecionado e o respetivo estado.\n"
        "\n"
        "  --show-upgradable-components\n"
        "      Mostra os componentes instalados que podem ser atualizados.\n"
        "\n"
        "  --show-options\n"
        "      Mostra também as definições de cada componente. Utilize-a apenas com\n"
        "      --show-components ou --show-upgradable-components.\n"
        "\n"
        "  --show-packages\n"
        "      Não instala nada: mostra os pacotes que seriam instalados, atualizados ou\n"
        "      removidos, marcados com [I], [U] e [R], respetivamente.\n"
        "\n";
    // Scripts read some of the words quoted here: "BUSY:" in plain output and query_busy in XML
    // are fixed tokens and stay untranslated. The exit code tells such a script nothing in XML
    // mode, because it is zero even after an error, so the result has to be taken from the
    // document. usage_opt_xml states the same rule for the command interface.
    messages["usage_automation"] =
        " Opções de interação com outro software e de automatização de atualizações:\n"
        "\n"
        "  --enable-xml-output\n"
        "      Apresenta os resultados e os erros em XML. Neste modo o código de saída é\n"
        "      sempre zero: os erros são comunicados na saída XML.\n"
        "\n"
        "  --query-status\n"
        "      Indica se o Vexon Installer está a ser executado: enquanto outra execução\n"
        "      detém o bloqueio, responde \"BUSY:\" (com --enable-xml-output, o estado\n"
        "      \"query_busy\"); caso contrário, como terminou a última execução. O código\n"
        "      de saída é 0 em ambos os casos.\n"
        "\n"
        "  --check-updates\n"
        "      Verifica se existem atualizações para os produtos instalados.\n"
        "\n"
        "  --no-daemon\n"
        "      Com --enable-xml-output, mantém a instalação em primeiro plano em vez de a\n"
        "      executar em segundo plano.\n"
        "\n";
    // The three ways of starting differ in what the user must know beforehand: a certificate file
    // that also holds the private key, plain HTTP where passwords can be intercepted, or a
    // background start that prints a link replacing the root password. That link works one time,
    // so the warning about sharing it before use carries a real consequence and should survive
    // rewording.
    messages["usage_web"] =
        " Opções da interface Web:\n"
        "\n"
        "  --web-interface\n"
        "      Inicia o assistente de instalação baseado na Web.\n"
        "\n"
        "  --ssl-cert <file.pem>\n"
        "      O ficheiro com o certificado SSL e a respetiva chave privada que protegem\n"
        "      as ligações ao assistente baseado na Web.\n"
        "\n"
        "  --without-ssl\n"
        "      Disponibiliza o assistente baseado na Web por HTTP simples, sem cifragem.\n"
        "      As palavras-passe que lhe são enviadas podem então ser intercetadas.\n"
        "\n"
        "  --service-mode\n"
        "      Inicia o assistente baseado na Web em segundo plano e mostra a ligação que\n"
        "      o abre sem a palavra-passe do root. A ligação funciona uma única vez: não\n"
        "      a partilhe antes de a utilizar.\n"
        "\n";
    // The <arg> placeholder is kept as is in the five options, unlike the translated placeholders
    // of other sections. The values 'dedicated' and 'vb' are typed literally, and
    // usage_opt_override_env lists the same two, so a new value has to be added in both texts.
    messages["usage_override"] =
        " Opções para substituir o ambiente de sistema operativo detetado:\n"
        "\n"
        "  --override-os-name <arg>\n"
        "      Utiliza o nome de sistema operativo indicado em vez do detetado.\n"
        "\n"
        "  --override-os-vendor <arg>\n"
        "      Utiliza o fabricante de sistema operativo indicado em vez do detetado.\n"
        "\n"
        "  --override-os-version <arg>\n"
        "      Utiliza a versão de sistema operativo indicada em vez da detetada.\n"
        "\n"
        "  --override-os-arch <arg>\n"
        "      Utiliza a arquitetura indicada em vez da detetada.\n"
        "\n"
        "  --override-environment <arg>\n"
        "      Utiliza o ambiente indicado em vez do detetado: 'dedicated' ou 'vb'.\n"
        "\n";
    // A section with a single option still carries its own title and closing blank line, so it can
    // be printed between other sections without special handling.
    messages["usage_console"] =
        " Opções da interface interativa de consola:\n"
        "\n"
        "  --no-clear\n"
        "      Não limpa o ecrã entre as páginas do assistente de consola.\n"
        "\n";
    // Both descriptions say that the choice holds for later operations too. Without that sentence
    // a reader could take the switch as limited to the current run and repeat it needlessly, or
    // leave reporting on by mistake.
    messages["usage_feedback"] =
        " Opções de envio de comentários:\n"
        "\n"
        "  --enable-feedback\n"
        "      Permite que o Vexon Installer envie relatórios sobre problemas de\n"
        "      instalação e de atualização. A escolha aplica-se a todas as operações\n"
        "      seguintes.\n"
        "\n"
        "  --disable-feedback\n"
        "      Impede que o Vexon Installer envie relatórios sobre problemas. A escolha\n"
        "      aplica-se a todas as operações seguintes.\n"
        "\n";
    // The two log options are easily confused. --truncate-log empties the one existing log at each
    // start, so earlier entries are lost, while --separate-log begins a new file and leaves the
    // former ones in place. usage_opt_truncate_log and usage_opt_separate_log make the same
    // distinction.
    messages["usage_logging"] =
        " Opções do registo:\n"
        "\n"
        "  --notify-email <e-mail>\n"
        "      Envia o registo para o endereço de e-mail indicado quando o Vexon\n"
        "      Installer termina.\n"
        "\n"
        "  --truncate-log\n"
        "      Limpa o ficheiro de registo sempre que o Vexon Installer é iniciado.\n"
        "\n"
        "  --separate-log\n"
        "      Escreve um novo ficheiro de registo sempre que o Vexon Installer é iniciado.\n"
        "\n"
        "  --debug\n"
        "      Escreve no registo informações de depuração detalhadas.\n"
        "\n";
    // The program has two help pages, and this entry keeps them apart: --usage and --help lead to
    // the command page in usage_commands, while --help-options leads to the page these sections
    // belong to. "Esta página" is true as long as the text is shown there.
    messages["usage_help"] =
        " Opções para obter informações sobre o Vexon Installer:\n"
        "\n"
        "  --version\n"
        "      Mostra a versão do Vexon Installer.\n"
        "\n"
        "  --usage, --help\n"
        "      Mostra os comandos da interface por comandos.\n"
        "\n"
        "  --help-options\n"
        "      Mostra esta página de ajuda.\n"
        "\n";
    // The two options differ although they share a heading. The first is accepted and does
    // nothing; the second still installs every component of the selected release, and the text
    // merely points to --installation-type as the preferred way. That is why --install-everything
    // is not listed among the ignored options that follow.
    messages["usage_obsolete"] =
        " Opções obsoletas:\n"
        "\n"
        "  --disable-vexon-sys-updates\n"
        "      Aceite por compatibilidade; não tem qualquer efeito.\n"
        "\n"
        "  --install-everything\n"
        "      Instala todos os componentes do lançamento selecionado. Em vez desta,\n"
        "      utilize --installation-type.\n"
        "\n";
    // The descriptions use the past tense, such as "Definia" or "Saltava", because they tell what
    // an option used to do; a present tense would promise an effect that is gone. The statement
    // that the option is accepted and ignored closes most of them, since a script still passing
    // one is not stopped by it. --reinstall-patch and --repatch carry the same sentence as they
    // had the same effect.
    messages["usage_deprecated"] =
        " Opções descontinuadas e ignoradas:\n"
        "\n"
        "  --source-type\n"
        "      Definia o tipo da origem da instalação. Aceite e ignorada: o tipo decorre\n"
        "      de --source.\n"
        "\n"
        "  --no-space-check\n"
        "      Saltava a verificação do espaço livre em disco. Aceite e ignorada.\n"
        "\n"
        "  --add-source\n"
        "      Acrescentava mais uma origem de pacotes. Aceite e ignorada.\n"
        "\n"
        "  --show-additional-source-types\n"
        "      Listava os tipos de origens de pacotes adicionais. Aceite e ignorada.\n"
        "\n"
        "  --show-additional-sources\n"
        "      Listava as origens de pacotes adicionais. Aceite e ignorada.\n"
        "\n"
        "  --allow-kernel-install\n"
        "      Permitia a instalação de pacotes do kernel. Aceite e ignorada.\n"
        "\n"
        "  --install-system-only\n"
        "      Instalava apenas os pacotes do sistema operativo. Aceite e ignorada.\n"
        "\n"
        "  --disable-major-updates\n"
        "      Impedia a atualização para novos lançamentos principais. Aceite e\n"
        "      ignorada.\n"
        "\n"
        "  --reinstall-patch\n"
        "      Voltava a instalar a correção mais recente. Aceite e ignorada.\n"
        "\n"
        "  --repatch\n"
        "      Voltava a instalar a correção mais recente. Aceite e ignorada.\n"
        "\n"
        "  --mirror-os\n"
        "      Espelhava os lançamentos de um sistema operativo. Aceite e ignorada.\n"
        "\n";
    // This closing line sends the reader from the option page to the command page, and the last
    // line of usage_commands sends them back with --help-options. It ends with one line break
    // rather than a blank line, as no section follows it.
    messages["usage_end"] =
        "Consulte 'installer help' para obter informações sobre a interface por comandos.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Utilização: installer COMANDO [opções]\n"
        "\n"
        "Instalar ou atualizar o Vexon.\n"
        "Se não for indicado nenhum comando, o Vexon Installer inicia em modo interativo.\n"
        "\n"
        "Comandos:\n"
        "    list      Mostrar os produtos, lançamentos, componentes ou predefinições\n"
        "              disponíveis\n"
        "    list-all  Mostrar todos os produtos e lançamentos\n"
        "    install   Instalar um produto\n"
        "    update    Atualizar um produto instalado\n"
        "    add       Acrescentar componentes a um produto instalado\n"
        "    remove    Remover componentes de um produto instalado\n"
        "    upgrade   Atualizar um produto instalado para um novo lançamento\n"
        "    stop      Parar o instalador do Vexon que já está em execução\n"
        "    version   Mostrar informações sobre a versão do Vexon Installer\n"
        "    help      Mostrar a ajuda de um comando ou listar todos os comandos\n"
        "\n"
        "Consulte 'installer help COMANDO' para mais informações sobre um comando.\n"
        "Consulte 'installer --help-options' para a interface alargada por opções.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Utilização: installer ";
    // The one-sentence descriptions from here on introduce the help of a single command and end
    // with a full stop. The command table in usage_commands has its own shorter wording without
    // one, so a change in what a command does means editing both places.
    messages["usage_cmd_version"] = "Mostrar informações sobre a versão do Vexon Installer.";
    messages["usage_cmd_help"] =
        "Mostrar a ajuda de um comando indicado ou listar todos os comandos.";
    messages["usage_cmd_list_all"] =
        "Listar todos os produtos e lançamentos disponíveis na origem da instalação.";
    // The literal is split across two source lines, which the compiler joins with nothing in
    // between. The space before the closing quote of the first part is what separates "produtos,"
    // from "lançamentos"; the same holds for the other split texts below.
    messages["usage_cmd_list"] =
        "Listar o que está disponível para o sistema operativo instalado: produtos, "
        "lançamentos, componentes ou predefinições.";
    // Numbered slots are used since the examples repeat values: %1% is the product ID, %2% the
    // version and %3% the release ID, as usage_selector shows. Here %1% occurs four times and %2%
    // three times. With "vexon" and "9.1" as sample values, one line becomes "list vexon 9.1
    // --components". The last example uses %3% by itself, because a release ID needs no product
    // next to it.
    messages["usage_cmd_list_tail"] =
        "Exemplos:\n"
        "  Listar os produtos disponíveis:\n"
        "    list\n"
        "  Listar os lançamentos mais recentes do Vexon nas camadas predefinidas:\n"
        "    list %1%\n"
        "  Listar todos os lançamentos disponíveis do Vexon:\n"
        "    list %1% all\n"
        "  Mostrar o lançamento de pré-visualização mais recente do Vexon (camada\n"
        "  'testing'):\n"
        "    list %1% testing\n"
        "  Listar os componentes do Vexon %2% (selecionado pelo ID do produto e pela\n"
        "  versão):\n"
        "    list %1% %2% --components\n"
        "  Listar as predefinições de instalação do Vexon %2% (selecionado pelo ID de\n"
        "  lançamento):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] =
        "Instalar um produto com um conjunto específico de componentes.";
    // The first example has no selector at all, and the second gives just a tier, so neither
    // contains a slot. The last one shows that --without takes several names separated by spaces
    // and subtracts them from the preset. "Full", "java" and "horde" are typed values and stay as
    // they are.
    messages["usage_cmd_install_tail"] =
        "Exemplos:\n"
        "  Instalar o conjunto recomendado de componentes do lançamento mais recente do\n"
        "  Vexon disponível para todos:\n"
        "    install\n"
        "  Instalar o lançamento de pré-visualização mais recente do Vexon:\n"
        "    install testing\n"
        "  Instalar o Vexon %2% (selecionado pela versão):\n"
        "    install %1% %2%\n"
        "  Instalar o conjunto completo de componentes do Vexon, sem suporte de Java nem o\n"
        "  webmail Horde (lançamento selecionado pelo ID):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Atualizar um produto instalado para um novo lançamento.";
    // The three examples show three ways to name the target: product with version, release ID
    // alone, and product with a tier. The numbering has to match the other example texts, so that
    // %3% remains the release ID even though it comes after two uses of %2%.
    messages["usage_cmd_upgrade_tail"] =
        "Exemplos:\n"
        "  Atualizar para o Vexon %2% (selecionado pelo ID do produto e pela versão):\n"
        "    upgrade %1% %2%\n"
        "  Atualizar para o Vexon %2% (selecionado pelo ID de lançamento):\n"
        "    upgrade %3%\n"
        "  Atualizar para o lançamento estável mais recente do Vexon:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Atualizar um produto instalado.";
    // %1% is the single value this text takes, used in a command and again in the remark on
    // --panel-only. The phrase "se possível" is a limit worth keeping: other services are left
    // alone where that can be done, which is not a promise that none of them changes.
    messages["usage_cmd_update_tail"] =
        "Exemplos:\n"
        "  Instalar as atualizações mais recentes de todos os produtos instalados:\n"
        "    update\n"
        "  Atualizar a instalação do Vexon:\n"
        "    update %1%\n"
        "  Instalar apenas as atualizações do Vexon, sem atualizar, se possível, os outros\n"
        "  serviços geridos pelo Vexon (só se aplica ao produto '%1%'):\n"
        "    update --panel-only\n";
    // The descriptions of add and remove are separate, but both commands share the closing remark
    // in usage_cmd_add_remove_tail, since the rule about PRODUCT is the same for them.
    messages["usage_cmd_add"] = "Acrescentar componentes a um produto instalado.";
    messages["usage_cmd_remove"] = "Remover componentes de um produto instalado.";
    // PRODUCT may be left out when exactly one product is installed, because there is then no
    // doubt about which one is meant. With two installed the command cannot tell, and the argument
    // becomes mandatory.
    messages["usage_cmd_add_remove_tail"] =
        "É obrigatório indicar PRODUCT, exceto se houver apenas um produto instalado.\n";
    messages["usage_cmd_stop"] = "Parar o instalador do Vexon que já está em execução.";
    // This text fixes what the numbered slots mean in the example texts: %1% product ID, %2%
    // version, %3% release ID. The tab after the first item brings its "por ex." to column 24 with
    // tab stops of eight, which is where it starts in the tier and version lines as well. The word
    // 'all' is not a tier; it switches the tier filter off.
    messages["usage_selector"] =
        "Cada SELECTOR é um dos seguintes:\n"
        "  ID do produto,\tpor ex. '%1%'\n"
        "  camada de libertação, por ex. 'stable', ou 'all' para não filtrar por camada\n"
        "  versão de lançamento, por ex. '%2%'\n"
        "  ID de lançamento, por ex. '%3%'\n"
        "\n"
        "Utilize o comando 'list' para verificar quais os seletores válidos.\n";
    // The three samples are equivalent ways to pass the same two components: the option repeated,
    // names separated by spaces, and names separated by a comma. The synopsis word COMPONENTS is
    // left in English so that it matches what the synopsis prints.
    messages["usage_components"] =
        "As opções que aceitam COMPONENTS aceitam vários valores.\n"
        "Todos os exemplos de utilização seguintes são válidos:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // It needs just the product ID, as PRODUCT is narrower than SELECTOR: a tier, version or
    // release ID is not described as valid here. The slot keeps its number %1% so that the same
    // values can serve both texts.
    messages["usage_product"] =
        "PRODUCT é um seletor de ID do produto, por ex. '%1%'.\n"
        "Utilize o comando 'list' para verificar quais os IDs de produto válidos.\n";
    // This is a hint for the short form of the help, so it names the switch in both spellings,
    // '--verbose' and '-v'. Its counterpart usage_opt_verbose describes that switch in the option
    // list.
    messages["usage_verbose"] =
        "Para ver a lista completa das opções disponíveis, acrescente '--verbose' ou '-v' à "
        "linha de comandos.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Opções do comando";
    messages["usage_hdr_general_opts"] = "Opções gerais";
    messages["usage_hdr_download_opts"] = "Opções de transferência";
    messages["usage_hdr_proxy_opts"] = "Opções do proxy";
    messages["usage_hdr_skip_opts"] = "Opções para desativar aspetos do funcionamento";
    messages["usage_hdr_env_opts"] =
        "Opções para substituir o ambiente de sistema operativo detetado";
    // Descriptions of single options are bare phrases with no final full stop and no line break,
    // even where a full stop separates two sentences inside them. Keeping that form lets them be
    // laid out next to the option names in one uniform list.
    messages["usage_opt_source"] =
        "Origem da instalação: a URL espelho ou o caminho absoluto de um diretório que contenha o "
        "ficheiro products.inf3 de nível superior";
    messages["usage_opt_target"] = "Diretório onde guardar os ficheiros descarregados temporários";
    // The number counts new attempts after a failure, not attempts in total. Allowing 3 retries
    // can thus mean four tries of the same file, the first one included. settings_download_retries
    // uses the same wording on the settings page.
    messages["usage_opt_tries"] = "Número máximo de novas tentativas das transferências";
    messages["usage_opt_ext"] = "URL do ponto de acesso do catálogo de extensões do Vexon";
    messages["usage_opt_proxy_host"] = "Nome de domínio ou endereço IP do servidor proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Número da porta do servidor proxy";
    messages["usage_opt_proxy_user"] = "Nome de utilizador no servidor proxy";
    messages["usage_opt_proxy_pass"] = "Palavra-passe do utilizador no servidor proxy";
    // The two switches here cut different checks: this one leaves out the scripts that examine the
    // environment and the product, the next leaves out the GPG signatures of packages. Neither
    // description covers the other's effect.
    messages["usage_opt_skip_examine"] =
        "Não executar os scripts de validação do ambiente e do estado do produto";
    messages["usage_opt_skip_gpg"] = "Não verificar as assinaturas GPG dos pacotes";
    messages["usage_opt_skip_cleanup"] = "Não limpar os repositórios de pacotes ao sair";
    // The text names both directions, upgrade and downgrade, because the installer may replace
    // itself with an older build as well as a newer one. Shortening it to the upgrade alone would
    // hide half of what the switch prevents.
    messages["usage_opt_no_self_upgrade"] =
        "Não permitir que o Vexon Installer se atualize ou faça o downgrade de si próprio";
    messages["usage_opt_help"] = "Mostrar esta mensagem de ajuda";
    // Callers in this mode have to read the XML to learn of an error, since the exit code stays
    // zero. The command interface spells the option --xml, which is the name used by
    // usage_opt_no_daemon.
    messages["usage_opt_xml"] =
        "Apresentar a saída em XML. Neste modo o código de saída é sempre zero e todos os erros "
        "são comunicados no XML";
    // By default a change started with --xml outlives the command: the document reports the start,
    // not the result, so a script must ask again with --query-status. With this option the command
    // waits and the document holds the outcome. Dropping the second sentence would leave script
    // writers taking "started" for "finished".
    messages["usage_opt_no_daemon"] =
        "Com --xml, executa uma alteração em primeiro plano e comunica o resultado. Sem esta opção, uma alteração com --xml continua em segundo plano depois de o documento indicar que começou; acompanhe-a com 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Registar o máximo de pormenores no ficheiro de registo";
    messages["usage_opt_truncate_log"] =
        "Limpar o ficheiro de registo sempre que o Vexon Installer é iniciado";
    messages["usage_opt_separate_log"] =
        "Utilizar um novo ficheiro de registo sempre que o Vexon Installer é iniciado";
    messages["usage_opt_email"] =
        "Endereço de e-mail para onde enviar o relatório quando o Vexon Installer terminar";
    messages["usage_opt_verbose"] = "Tornar a mensagem de ajuda mais pormenorizada";
    // The output this switch asks for is meant for programs, in place of the help of a command
    // rather than in addition to it.
    messages["usage_opt_completion"] =
        "Apresentar a lista de opções num formato para máquinas em vez da mensagem de ajuda de "
        "um comando";
    messages["usage_opt_override_os_name"] = "Substituir o nome do sistema operativo detetado";
    messages["usage_opt_override_os_vendor"] =
        "Substituir o fabricante do sistema operativo detetado";
    messages["usage_opt_override_os_version"] = "Substituir a versão do sistema operativo detetado";
    messages["usage_opt_override_os_arch"] =
        "Substituir a arquitetura do sistema operativo detetado";
    messages["usage_opt_override_env"] =
        "Substituir o ambiente detetado (valores possíveis: 'dedicated', 'vb')";
    // The three list options go with the 'list' command, whose examples use '--presets' and
    // '--components' this way. usage_opt_install_preset and usage_opt_install_options refer the
    // reader back to them for the valid values.
    messages["usage_opt_list_presets"] =
        "Mostrar os nomes das predefinições de instalação disponíveis";
    messages["usage_opt_list_components"] =
        "Mostrar os componentes disponíveis e o respetivo estado de instalação";
    messages["usage_opt_list_options"] =
        "Mostrar as definições de instalação disponíveis para cada componente";
    // The marker letters follow the order installed, upgraded, removed, as in usage_list. The
    // verbs are in the future tense because nothing is carried out in this mode; the list is a
    // forecast.
    messages["usage_opt_dry_run"] =
        "Não efetuar realmente a operação. Em vez disso, mostrar os pacotes que serão "
        "instalados, atualizados ou removidos, marcados com [I], [U] e [R], respetivamente";
    // Presets, additions and removals work together: the preset gives the starting set, --with
    // style additions extend it and removals shrink it, as in the "--preset Full --without java
    // horde" example. usage_opt_install_components stands apart, naming components directly with
    // no preset as a base.
    messages["usage_opt_install_preset"] =
        "Instalar um conjunto predefinido de componentes. Utilize o comando 'list' com a opção "
        "'--presets' para verificar as predefinições disponíveis";
    messages["usage_opt_install_with"] = "Acrescentar componentes à predefinição selecionada";
    messages["usage_opt_install_without"] = "Retirar componentes da predefinição selecionada";
    messages["usage_opt_install_components"] = "Instalar os componentes indicados";
    messages["usage_opt_install_options"] =
        "Alterar as definições dos componentes do produto. Utilize o comando 'list' com a "
        "opção '--options' para verificar as definições disponíveis";
    messages["usage_opt_update_panel_only"] =
        "Atualizar apenas os pacotes do Vexon, sem atualizar, se possível, serviços de terceiros";
    messages["usage_opt_addremove_components"] = "Acrescentar ou remover os componentes indicados";
    // The warning in brackets is the difference from an ordinary stop. An ordinary stop can be
    // held back until the package step is over, as stop_held says, while this one may cut into it
    // and leave packages half done.
    messages["usage_opt_stop_terminate"] =
        "Terminar o instalador do Vexon em execução o mais depressa possível, mesmo que já esteja "
        "em curso uma instalação ou atualização (ATENÇÃO: o sistema pode ficar num estado "
        "inconsistente)";

    // Downloads and progress
    messages["download_file"] = "A descarregar o ficheiro ";
    messages["download_total_progress"] = "(%s de %s) ";
    messages["download_retry_progress"] = " (tentativa %s de %s)";
    // The first slot takes the reason of the failure and is followed directly by a full stop, so a
    // reason that already ends with one would show two. With "Timeout" and 5 it reads "Timeout.
    // Nova tentativa dentro de 5 segundo(s)...". The "(s)" serves both singular and plural, as
    // there is no second form to choose from.
    messages["download_retry"] = "%s. Nova tentativa dentro de %s segundo(s)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "A validação dos componentes e do produto detetou pelo menos um problema importante:";
    messages["examine_post_results"] = "Resultados da verificação dos componentes e do produto:";
    // The warning ends with a line break and asks nothing itself, leaving room for a question on
    // the next line. It speaks of possible damage to data, so softer wording would change what the
    // user agrees to.
    messages["examine_skip_yesno"] =
        "Prosseguir com a instalação ou a atualização sem resolver os problemas\n"
        "encontrados pode danificar os seus dados.\n";
    // The space, three dots and space at the end leave the line open for a result on the same
    // line. The next text has the same shape.
    messages["check_system_packages"] = "A verificar pacotes instalados ... ";
    messages["read_system_packages"] = "A obter informações sobre os pacotes instalados ... ";

    // Status and error report
    messages["status_not_locked"] = "O Vexon Installer não está em execução.";
    messages["status_locked_by_another"] =
        "A operação de atualização foi bloqueada por outro processo de atualização.";
    messages["status_daemon_launched"] = "O daemon do Vexon Installer foi iniciado.";
    messages["status_busy"] = "Já está em execução outra instância do Vexon Installer.";
    // This version names a fixed command, while status_installation_cut_by has a slot for the
    // command that fits the interrupted job. They are otherwise the same sentence, so a rewording
    // should be made in both.
    messages["status_installation_cut"] =
        "A última instalação não terminou. Execute 'deckwright update' para a terminar.";
    messages["status_installation_cut_by"] =
        "A última instalação não terminou. Execute '%s' para a terminar.";
    // The slot takes the earlier command. The text tells the user that this run does more than was
    // asked: it finishes the interrupted job and then its own change, which explains packages the
    // user did not name.
    messages["cut_job_finished_too"] =
        "Uma execução anterior foi interrompida antes de terminar ('%s'): esta execução conclui essa tarefa juntamente com a sua própria alteração.";
    // Three values in a fixed order: the unfinished job, what the source does not offer, and the
    // command that completes as much as this source allows. The next entry has just the first two,
    // for the case with no such command to suggest. Passing the arguments of one to the other
    // would leave a slot open or a value unused.
    messages["cut_job_unfinishable"] =
        "A última instalação não terminou e a sua tarefa ('%s') não pode ser concluída a partir desta origem, que não oferece %s. Indique com --source uma origem que a ofereça. Execute '%s' para a concluir até onde esta origem permite.";
    messages["cut_job_unfinishable_elsewhere"] =
        "A última instalação não terminou e a sua tarefa ('%s') não pode ser concluída a partir desta origem, que não oferece %s. Indique com --source uma origem que a ofereça.";
    // The slots are the record, the reason it cannot be read, and a free tail. The tail stands
    // right after the full stop with no space, so text put there must bring its own leading space
    // or be empty. cut_record_found and cut_record_likely are worded as hints that could follow.
    // Since the job is unknown, the user has to name the version and components again.
    messages["cut_record_unreadable"] =
        "A última instalação não terminou e o registo da sua tarefa (%s) não pode ser lido: %s. Conclua essa tarefa com o comando que a iniciou, indicando a sua versão e os seus componentes (install, upgrade, add ou remove); até lá, um comando que não os indique é recusado.%s";
    // The package database is the fallback source of facts when the record of the job is lost. The
    // first slot takes the packages left unfinished, the second the versions found installed; they
    // are separated by a semicolon because either may itself be a list with commas.
    messages["cut_record_found"] =
        "A base de dados de pacotes mostra pacotes não concluídos: %s; versões instaladas: %s.";
    // The condition "se essa era a tarefa" has to stay: the command is a guess drawn from the
    // packages found, and the user alone can confirm it.
    messages["cut_record_likely"] =
        "Execute '%s' para a concluir se essa era a tarefa.";
    // The three stop texts mark different moments. This one is for the time the request is being
    // held, stop_was_held reports afterwards that it had been, and stop_after_changes states the
    // result: the changes are in place and the stop came after them. Using the last one for a stop
    // that prevented changes would be wrong.
    messages["stop_held"] =
        "Paragem pedida: o passo dos pacotes e as ações pós-instalação terminam primeiro";
    messages["stop_was_held"] =
        "Foi pedida uma paragem durante o passo dos pacotes, retida até ao fim das ações pós-instalação.";
    messages["stop_after_changes"] =
        "As alterações foram aplicadas; a paragem teve efeito depois delas.";
    // These texts grade how the system was left after an error: packages missing, services worth
    // checking, software possibly not working, nothing changed, and just the bootstrapper
    // installed. The last has a slot for what was installed and corrects error_sys_unchanged,
    // which would be untrue once that one package is in place.
    messages["error_sys_stable"] = "Nem todos os pacotes foram instalados.";
    messages["error_sys_unsure"] =
        "Aviso! Nem todos os pacotes foram instalados.\n"
        "Verifique se os serviços do seu sistema estão operacionais.";
    messages["error_sys_broken"] = "Atenção! O seu software pode não estar operacional.";
    messages["error_sys_unchanged"] = "Nenhum pacote foi alterado.";
    messages["error_sys_only_bootstrapper"] =
        "Apenas o programa de arranque foi instalado (%s); nenhum outro pacote foi alterado.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Tente instalar os pacotes novamente mais tarde.";
    // The three support texts shift the effort from the user to the support site: fix it and
    // retry, fix it and retry or look there, and finally the site alone. The web address is
    // repeated in two of them, so a new address means two edits here.
    messages["error_supp_none"] = "Resolva este problema e tente instalar novamente os pacotes.";
    messages["error_supp_maybe"] =
        "Resolva este problema e tente instalar novamente os pacotes.\n"
        "Visite https://support.example.com/vexon/ para procurar uma solução.";
    messages["error_supp_need"] =
        "Visite https://support.example.com/vexon/ para procurar uma solução.";

    // Console wizard
    messages["wizard_current_settings"] = "Configurações atuais:";
    // Y and N are the keys the program accepts, so the sentence explains them in Portuguese
    // instead of replacing them with S and N.
    messages["yesno_retry"] = "Introduza Y para sim ou N para não";
    messages["message_press_enter"] = "(prima Enter para continuar)";
    messages["components_allready_installed"] =
        "Já tem instalada a versão mais recente do(s) produto(s) e todos os componentes "
        "selecionados. A instalação não vai continuar.";
    // The four slots are product name, new version, and then the two arguments of the suggested
    // command. The final pair follows the "upgrade %1% %2%" form in the help, product ID before
    // version, so the user can copy the line. The sentence is needed because 'update' stays within
    // the installed release and would otherwise seem to have missed the new one.
    messages["update_newer_release_offered"] =
        "Está disponível uma versão mais recente do produto '%s': %s. O comando 'update' "
        "mantém-se dentro da versão instalada; para atualizar para a nova versão, execute o "
        "comando 'upgrade': upgrade %s %s";
    // The legend entries pair a fixed key with a Portuguese label. Some letters return with
    // another meaning: S stands for settings or for the package list, F has three labels and R
    // two. Such entries are alternatives for different pages, and showing two with the same letter
    // together would make the key ambiguous.
    messages["wizard_legend_header"] = "Ações disponíveis:";
    messages["wizard_legend_f_forward"] = "(F) Continuar";
    messages["wizard_legend_b_back"] = "(B) Regressar";
    messages["wizard_legend_q_quit"] = "(Q) Cancelar a instalação";
    messages["wizard_legend_s_advanced_settings"] = "(S) Mostrar as configurações avançadas";
    messages["wizard_legend_a_select_all"] = "(A) Selecionar tudo";
    messages["wizard_legend_d_deselect_all"] = "(D) Desmarcar tudo";
    // The three ways forward on the parameters page differ in scope: this one goes through the
    // parameters of all components, the next skips the step, and U asks just for those still
    // undefined. The key F is shared by the first two, so the label is what tells the user which
    // one applies.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Continuar e indicar os parâmetros de todos os componentes";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Continuar e saltar a indicação dos parâmetros";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Continuar e indicar apenas os parâmetros por definir";
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Voltar a definir os parâmetros de todos os componentes";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Voltar a definir os valores que acabei de introduzir";
    messages["wizard_legend_s_show_packages"] = "(S) Mostrar a lista de pacotes";
    messages["wizard_legend_v_view_page"] = "(V) Ver a página completa";
    // The three retry texts correspond to what the page accepts: a letter, a number or a letter,
    // or just a number. They refer to a legend or list "acima", so they make sense when that is
    // already on the screen above.
    messages["wizard_prompt_action_retry"] = "Introduza um dos carateres da legenda acima";
    messages["wizard_prompt_action_or_number_retry"] =
        "Introduza um número ou o caráter de uma ação da legenda acima";
    messages["wizard_prompt_number_retry"] =
        "Introduza um número da lista acima para selecionar um item";
    // The line break is placed by hand to keep the greeting short enough for a console, and the
    // text does not end with one.
    messages["hello_page_hdr"] =
        "O Assistente de Instalação e Atualização do Vexon vai acompanhá-lo\n"
        "ao longo do processo de instalação ou de atualização.";
    messages["hello_page_body"] =
        "------ IMPORTANTE ------\n"
        "\n"
        "* As novas instalações do(s) produto(s) só devem ser feitas em servidores limpos.\n"
        "\n"
        "* Antes de atualizar o Vexon, não se esqueça de fazer uma cópia de segurança dos\n"
        "  seus dados.\n"
        "\n"
        "* Ao utilizar este Assistente, aceita os termos e condições descritos em\n"
        "  https://www.example.com/vexon/terms/ e os do Contrato de Licença de Utilizador\n"
        "  Final da Trelmax.\n";
    // The settings summary is built from labels and values. Labels that take a value end with a
    // space, such as the source and the proxy user, whereas proxy_no_proxy and proxy_no_auth are
    // full statements for the case with nothing to add. The leading space indents the whole group
    // evenly.
    messages["source_product_source"] = " Instalar produtos a partir de: ";
    messages["source_target_dir"] = " Guardar os ficheiros descarregados em: ";
    messages["proxy_no_proxy"] = " Não utilizar proxy.";
    messages["proxy_proxy_host"] = " Utilizar o proxy em (anfitrião:porta) ";
    messages["proxy_no_auth"] = " Não utilizar autenticação no proxy";
    messages["proxy_auth"] = " Autenticar no proxy como o utilizador ";
    messages["settings_download_retries"] =
        " Número máximo de novas tentativas durante a transferência: ";
    // The table columns are padded by hand to 28 characters each, so a changed placeholder needs
    // its padding adjusted. The width counts characters, not bytes: "configuração" takes more
    // bytes than columns in UTF-8. The configuration keys follow from the options by dropping the
    // dashes in front, using capitals and turning inner dashes into underscores, as in
    // --download-retry-count and DOWNLOAD_RETRY_COUNT.
    messages["settings_page_body"] =
        "Estas configurações (a localização dos pacotes de distribuição do produto, o local\n"
        "dos ficheiros descarregados, as definições do proxy e das transferências) podem ser\n"
        "indicadas através de argumentos da linha de comandos ou do ficheiro de configuração.\n"
        "\n"
        " Linha de comandos          | Ficheiro de configuração   | Resumo\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL ou caminho>  | SOURCE = <URL ou caminho>  | origem da instalação\n"
        " --target <dir>             | TARGET = <dir>             | diretório das transferências\n"
        " --proxy-host <anfitrião>   | PROXY_HOST = <anfitrião>   | domínio ou IP do proxy\n"
        " --proxy-port <porta>       | PROXY_PORT = <porta>       | porta do proxy\n"
        " --proxy-user <utilizador>  | PROXY_USER = <utilizador>  | utilizador do proxy\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | palavra-passe do proxy\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | máx. de novas tentativas\n"
        "\n"
        "Para alterar estas configurações, tem de sair do instalador e iniciá-lo com as\n"
        "novas configurações. Para mais pormenores sobre as opções da linha de comandos,\n"
        "execute o instalador com a opção '--help-options'.\n";
    messages["settings_page_cfg"] = "Localização do ficheiro de configuração do instalador: ";
    // It opens with "Tal", which points back to an error, so it reads properly only after that
    // error has been shown. The installer ends either way; the question just decides whether the
    // settings and the way to change them are displayed first.
    messages["question_show_settings"] =
        "Tal pode dever-se a um problema com a origem da instalação, com a sua ligação ou com as "
        "configurações do instalador.\n"
        "O instalador vai terminar devido a um erro irrecuperável.\n"
        "Quer ver as configurações atuais do instalador e saber como alterá-las?";
    messages["releases_page_body"] = "Estão disponíveis as seguintes versões do produto:";
    // The slot stands inside escaped quotes and takes the name of the operating system. The text
    // ends with its own line break, so nothing more is needed to finish the line.
    messages["releases_no_avail"] =
        "A instalação não vai continuar porque o seu sistema operativo\n"
        "\"%s\" não é suportado.\n"
        "\n"
        "Consulte as notas de lançamento do Vexon para obter a lista completa\n"
        "dos sistemas operativos suportados.\n";
    messages["releases_no_selected"] = "Não foi selecionada nenhuma versão do produto.";
    // Two halves enclose the installed version, which is why the first ends with a space and the
    // second starts with one. With 9.1 between them the result is "Tem a versão do produto 9.1
    // instalada." and the question on the next line. The halves cannot be translated independently
    // of each other.
    messages["releases_upgrade_request1"] = "Tem a versão do produto ";
    messages["releases_upgrade_request2"] =
        " instalada.\n"
        "Quer atualizar?";
    messages["insttypes_page_hdr1"] = "Selecione o tipo de instalação para %s";
    messages["insttypes_page_body"] = "Tipos de instalação do produto:";
    // The product name is appended after the trailing space here, while insttypes_page_hdr1 takes
    // it through a slot. Rewording so that the name falls in the middle would need a change where
    // the heading is put together.
    messages["components_page_hdr1"] = "Lista dos componentes principais de ";
    messages["components_page_body1"] = "Mostrar os componentes do produto:";
    // The slot variant is for a named product and the next entry for no name. Keeping two texts
    // avoids a gap or a stray "de" where the name would be.
    messages["components_page_body2"] = "Selecione os componentes de %s que pretende instalar:";
    messages["components_page_body3"] = "Selecione os componentes que pretende instalar:";
    // The first value is the number selected and the second the total, for example "3 de 12
    // componentes selecionados". Swapping the phrase around would swap the meaning too, because
    // the slots are filled by position.
    messages["components_page_num_selected"] = "%s de %s componentes selecionados";
    messages["components_page_bottom_toggle_components"] =
        "Introduza um número para alternar o componente respetivo.";
    // This hint replaces the plain one when the list holds groups, whose numbers open the group
    // instead of toggling something. The mark <+> must equal the one drawn in the list, or the
    // user cannot find the groups.
    messages["components_page_bottom_toggle_groups"] =
        "Introduza um número para alternar o componente respetivo ou para ver o grupo "
        "(marcado com <+>).";
    // These three continue the sentence started by components_toggle_also or
    // components_group_toggle_also, hence the lower-case infinitive and the trailing space before
    // the names. Together they read "Para alternar o estado deste componente, também tem de"
    // followed by "instalar ou atualizar os seguintes componentes:" and the list.
    messages["components_install_also"] = "instalar ou atualizar os seguintes componentes: ";
    messages["components_remove_also"] = "remover os seguintes componentes: ";
    messages["components_unmark_also"] = "desmarcar os seguintes componentes: ";
    messages["components_atleast_one"] =
        "Para continuar, tem de selecionar pelo menos um componente.";
    // The user is blocked here, not asked: components that may not be removed as a side effect
    // have to be removed first by explicit choice. The text ends open, ready for their names.
    messages["components_deny_implicit_remove"] =
        "Para remover este componente ou grupo de componentes, tem primeiro de remover os "
        "componentes que não podem ser removidos implicitamente: ";
    messages["components_group_deny_conflict"] =
        "Não é possível alternar o estado destes componentes, porque isso quebraria as "
        "dependências dos seguintes componentes: ";
    // The colon is followed by a line break, so the component names start on a new line, unlike
    // the texts above that expect them on the same one. The twin for removals has the same shape.
    messages["need_also_message"] =
        "Os componentes que selecionou exigem a instalação de pacotes dos seguintes "
        "componentes: \n";
    messages["need_also_remove_message"] =
        "Os componentes que selecionou exigem a remoção de pacotes dos seguintes "
        "componentes: \n";
    // The leading space and lower-case start show that a count comes before this text, as in "4
    // componentes selecionados". The next entry has its number in a slot instead, so the two are
    // completed in different ways.
    messages["options_page_body1"] =
        " componentes selecionados para instalação exigem que indique determinadas "
        "definições.\n";
    messages["options_page_body2"] = "É necessário indicar os parâmetros de %s componentes.\n";
    messages["options_page_body3"] = "Tem agora de definir cada parâmetro que lhe for pedido.\n";
    // This is the case with nothing left to ask, and it replaces the request for parameters.
    // options_page_body5 is narrower: it confirms one named component and counts just the
    // mandatory parameters.
    messages["options_page_body4"] = "Os parâmetros de todos os componentes já estão definidos.\n";
    messages["options_page_body5"] =
        "\n"
        "Componente '%s': todos os parâmetros obrigatórios foram definidos.\n";
    // The first slot is the running number and the second the component name, giving for example
    // "2) Componente: postfix".
    messages["options_component_heading"] = "%s) Componente: %s";
    // The key 'q' belongs to the pager, not to the wizard, whose quit letter Q cancels the
    // installation. Saying that it returns to the installer keeps the two apart.
    messages["pager_prompt"] =
        "Utilize as teclas de seta para navegar e 'q' para regressar ao instalador";
    messages["options_select_all_IPs"] = "Utilizar todos os endereços IP";
    // The three texts each take a count and are worded in the plural, so they suit lists with
    // several packages. For an empty list of needed packages there is a separate sentence,
    // packages_no_reqpackages.
    messages["packages_page_body_install"] =
        "Existem %s pacotes necessários ao bom funcionamento do produto que\n"
        "não foram encontrados no seu sistema.\n";
    messages["packages_page_body_upgrade"] =
        "Existem %s pacotes que têm de ser atualizados\n"
        "para instalar o produto.\n";
    messages["packages_page_body_remove"] =
        "Existem %s pacotes que estão instalados, mas que vão ser removidos.\n";
    // The package name follows the trailing space, on this line and the next.
    messages["install_remove"] = "A remover o pacote ";
    messages["install_install_package"] = "A instalar o pacote ";
    messages["install_ok"] = "As alterações foram aplicadas com êxito.";
    // A newer build appeared while packages were being installed, so the system can already be
    // behind when the run ends. The text therefore ends in a question that offers another round;
    // new_build_avail reports a new build without asking.
    messages["install_again"] =
        "Aviso: foi lançada uma nova compilação do produto enquanto o Vexon Installer instalava "
        "os pacotes.\n"
        "Quer instalá-la?";

    // Messages of a run
    messages["err_send_mail"] =
        "Aviso: não foi possível enviar o relatório de instalação por e-mail.";
    // The file name is appended after the trailing space, and err_chk_md5 is completed the same
    // way. The slot-free form means the name can stand just at the end.
    messages["err_read_prodsinfo"] = "Não foi possível ler as informações do produto no ficheiro ";
    messages["err_set_proxyvar"] =
        "Aviso: não foi possível definir a variável de ambiente http_proxy.";
    messages["installing_pkglist"] = "A instalar os seguintes pacotes:";
    messages["err_no_librpm"] = "Erro: não é possível instalar pacotes RPM sem a librpm.";
    // The slot takes the option as the user typed it. The message goes with the options described
    // in usage_deprecated: the run continues and the option has no effect, so this is a warning
    // rather than an error.
    messages["warn_deprecated_option"] =
        "AVISO: a opção de linha de comandos '%s' está descontinuada e vai ser ignorada.";
    messages["err_chk_md5"] = "Não foi possível calcular uma soma de controlo do ficheiro ";
    messages["new_build_avail"] = "Aviso: existe uma nova compilação do produto no servidor.";
    messages["err_no_pagers"] =
        "Aviso: não foi possível encontrar nenhum dos utilitários 'less' ou 'more'.";
    // Additions have one cause, being required by a chosen component, while removed_comps_by_deps
    // names two: a conflict with something to be installed, or dependence on something to be
    // removed. Dropping either cause would leave some removals unexplained.
    messages["added_comps_by_deps"] =
        "Os seguintes componentes vão ser instalados porque são exigidos pelos componentes que "
        "selecionou:";
    messages["removed_comps_by_deps"] =
        "Os seguintes componentes vão ser removidos porque entram em conflito com os componentes "
        "que selecionou para instalar ou exigem os componentes que selecionou para remover:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Não foram encontradas soluções adequadas\n"
        "para a dependência \"%s\".\n";
    // The order is package, wanted version, installed version. For a package at 2.0 with 1.5
    // requested, 1.5 fills the second slot and 2.0 the third. Both are version strings, so
    // exchanging them would still look plausible but report the opposite situation.
    messages["err_pkg_downgrade"] =
        "Não é possível fazer o downgrade do pacote '%s' para a versão %s:\n"
        "  está instalada a versão %s.";
    // The clash names two packages and ends without a full stop, because one of the next two texts
    // gives the cause: a shared file, or a declared conflict between them. Those start in lower
    // case for the same reason, and err_pkg_depconfl supplies the final full stop.
    messages["err_pkg_clash"] =
        "Os pacotes \"%s\" e \"%s\" não podem ser instalados ao mesmo tempo";
    messages["err_pkg_fileconfl"] = "devido ao conflito com o ficheiro \"%s\"";
    messages["err_pkg_depconfl"] = "porque \"%s\" entra em conflito com \"%s\".";
    // The heading names the chosen package, and each dependency behind the choice gets a
    // pkg_select_depend line. The four leading spaces there set the lines off below the heading.
    messages["pkg_select_reason"] =
        "O pacote \"%s\" foi escolhido devido às seguintes dependências:";
    messages["pkg_select_depend"] = "    \"%s\" de \"%s\"";
    messages["deps_report_head"] = "O seguinte pode ter causado a falha da instalação:";
    // The screen shows a part of the problems, and the slot gives the path of the log that holds
    // the rest. It stands directly before a full stop, which is not part of the path.
    messages["deps_long_report"] =
        "Foram também encontrados outros problemas. Para mais pormenores,\n"
        "consulte o ficheiro de registo: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Aviso: foram detetadas origens de CD/DVD na lista de origens do APT.\n"
        "Tal pode fazer com que o Vexon Installer bloqueie quando o APT tentar instalar algo a "
        "partir do CD/DVD.";
    messages["retype_password"] = "Introduza novamente a palavra-passe: ";
    messages["user_canceled"] = "Interrompido pelo utilizador";
    // The address goes on its own indented line between blank lines so that it can be picked out
    // and copied. webinterface_certificate_fingerprint has the same two-space indent and fits
    // below it.
    messages["goto_webinterface_url"] =
        "\n"
        "A interface Web está agora iniciada.\n"
        "  Abra %s no seu navegador.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " O Vexon Installer foi fechado devido a um longo período de inatividade.";
    messages["ask_customer_feedback"] =
        "Quer ajudar o Vexon a fazer produtos melhores, enviando informações \n"
        "sobre os problemas ocorridos, incluindo problemas de instalação e de atualização?";
    messages["press_enter_to_exit"] = "Prima ENTER para sair ...";
    // The question and its title take the same product name, one slot each.
    messages["confirm_uninstallation"] = "Tem a certeza de que pretende remover %s?";
    messages["confirm_uninstallation_title"] = "Remoção de %s";
    // The slots are the product, the highest version that can be reached directly, and the address
    // of the article. The address stands last with no full stop after it, so that none is copied
    // along with it.
    messages["upgrade_from_not_supported_versions"] =
        "Só pode atualizar %s para %s ou uma versão anterior. Se pretender atualizar para a "
        "versão mais recente, consulte o seguinte artigo: %s";
    // The message for Windows Server 2003 has a single form, while the later server versions below
    // come in pairs. In each pair the variant for an installed product adds the link to the
    // migration guide, since there is something to move; the other stops at the lifecycle policy.
    // The policy address is written out in every one of these texts, so a new address has to be
    // changed in each.
    messages["os_win2003_not_supported"] =
        "O Windows Server 2003 já não é suportado pelo Vexon. Recomendamos que utilize versões "
        "mais recentes do sistema operativo, de acordo com a nossa política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008_not_supported_product_installed"] =
        "O Windows Server 2008 já não é suportado pelo Vexon. Recomendamos que utilize versões "
        "mais recentes do sistema operativo, de acordo com a nossa política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/). Consulte o Guia de Migração "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "O Windows Server 2008 já não é suportado pelo Vexon. Recomendamos que utilize versões "
        "mais recentes do sistema operativo, de acordo com a nossa política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "O Windows Server 2008 R2 já não é suportado pelo Vexon. Recomendamos que utilize "
        "versões mais recentes do sistema operativo, de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/). Consulte o Guia de Migração "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "O Windows Server 2008 R2 já não é suportado pelo Vexon. Recomendamos que utilize "
        "versões mais recentes do sistema operativo, de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "O Windows Server 2012 já não é suportado pelo Vexon. Recomendamos que utilize "
        "versões mais recentes do sistema operativo, de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/). Consulte o Guia de Migração "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "O Windows Server 2012 já não é suportado pelo Vexon. Recomendamos que utilize "
        "versões mais recentes do sistema operativo, de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "O Windows Server 2012 R2 já não é suportado pelo Vexon. Recomendamos que utilize "
        "versões mais recentes do sistema operativo, de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/). Consulte o Guia de Migração "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "O Windows Server 2012 R2 já não é suportado pelo Vexon. Recomendamos que utilize "
        "versões mais recentes do sistema operativo, de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/).";
    // The sentence equals status_not_locked but has its own key, as it answers a request to stop
    // rather than a query. Change both if the wording is to stay uniform.
    messages["stop_already_stopped"] = "O Vexon Installer não está em execução.";
    // It confirms the request, not the end of the installer, which may still finish its package
    // step as stop_held explains. Wording such as "was stopped" would claim too much.
    messages["stop_sent"] = "Pediu o encerramento do instalador do Vexon.";

    // Further texts
    messages["download_completed"] = "concluído.";
    messages["download_done"] = "terminou.";
    messages["download_all_done"] = "Todos os ficheiros foram descarregados.";
    // The stage names are short labels without a final full stop, meant to mark where a run
    // stands: start, preparation, resolving, download. progress_stage_init speaks of something
    // done, the others of work in progress.
    messages["progress_stage_init"] = "O Vexon Installer foi iniciado";
    messages["progress_stage_prep"] = "A preparar o sistema";
    messages["progress_stage_resolv"] = "A resolver o pacote";
    messages["progress_stage_download"] = "A descarregar os pacotes";
    messages["process_apt_get_update"] =
        "A sincronizar os ficheiros de índice de pacotes APT do Debian...";
    messages["question_continue"] = "Quer continuar?";
    messages["examine_presetup"] = "A verificar o sistema antes da instalação";
    messages["examine_postsetup"] = "A verificar o sistema depois da instalação";
    messages["examine_perform"] = "A iniciar os verificadores dos componentes e do produto...";
    // The two empty outcomes differ: here the product is installed and up to date, while
    // releases_reporter_list_empty means that no suitable version was found at all.
    messages["releases_reporter_no_updates"] =
        "Não existem atualizações. Tem as versões atualizadas dos componentes instalados.";
    messages["releases_reporter_list_empty"] = "Não existem versões do produto adequadas.";
    // These prompts are the first request for input, and the three matching texts ending in _retry
    // are for an answer that did not fit. They distinguish the same three kinds of input: action,
    // action or number, number.
    messages["wizard_prompt_action"] = "Selecione uma ação";
    messages["wizard_prompt_action_or_number"] = "Selecione uma ação ou um número";
    messages["wizard_prompt_number"] = "Selecione um número";
    // The three source descriptions are lower-case noun phrases, so they can complete a label such
    // as source_product_source. With the last one it reads "Instalar produtos a partir de: suporte
    // local".
    messages["source_from_vexon"] = "servidor oficial de atualizações do Vexon";
    messages["source_from_network"] = "outro sítio da rede";
    messages["source_from_local"] = "suporte local";
    messages["settings_page_hdr"] = "Configurações avançadas";
    messages["releases_page_hdr"] = "Selecione os produtos a instalar e as respetivas versões";
    messages["insttypes_page_hdr"] = "Selecione o tipo de instalação";
    messages["components_page_hdr"] = "Lista dos componentes primários";
    // The sentence breaks off after "tem de" on purpose of grammar: components_install_also,
    // components_remove_also or components_unmark_also completes it. It has no trailing space, so
    // a separator has to come from where the parts are joined.
    messages["components_toggle_also"] = "Para alternar o estado deste componente, também tem de";
    messages["components_group_toggle_also"] =
        "Para alternar o estado destes componentes, também tem de";
    // "Fazê-lo" refers to the extra changes just listed, so the question needs that list before
    // it. For a group that cannot be toggled there is nothing to confirm, and the suggestion in
    // the next entry takes its place.
    messages["components_install_remove_them"] = "Quer fazê-lo?";
    messages["components_group_deny_conflict_suggestion"] =
        "Em vez disso, tente alternar os componentes um a um.";
    messages["options_page_hdr"] = "Indicação dos parâmetros dos componentes";
    messages["packages_page_hdr"] = "A preparar o seu sistema para a instalação do produto";
    messages["packages_no_reqpackages"] = "Não é necessário instalar nenhum pacote.";
    messages["install_start"] = "A aplicar as alterações ao sistema";
    messages["checking_comps_status"] = "A detetar os componentes do produto instalados.";
    messages["checking_deps"] = "A verificar se as dependências dos pacotes estão resolvidas.";
    // The key is spelled with three l's, and a lookup has to use exactly that spelling to reach
    // this text.
    messages["installling_pkgs"] = "A instalar pacotes";
    messages["searching_need_pkgs"] = "A procurar os pacotes necessários.";
    messages["cancel_uninstallation"] = "Cancelar a remoção";
    messages["download_ext_catalog_feed"] = "A descarregar o feed do Catálogo de Extensões...";
    messages["comps_no_options"] = "Nenhum dos componentes tem definições de instalação.";
    // The slot is the number of the process holding the lock. Waiting is offered first because
    // this holder is doing work, and the status command shows what. The variant for the web wizard
    // gives other advice, since a wizard that installs nothing can hold the lock for as long as it
    // stays open, and waiting alone may not free it.
    messages["status_locked_holder"] =
        "O bloqueio é mantido pelo processo %s. Aguarde até que termine ('deckwright --query-status' mostra o que está a fazer) ou execute 'deckwright stop' para o parar.";
    messages["status_locked_holder_web"] =
        "O bloqueio é mantido pelo assistente web (processo %s), que não está a instalar nada agora. Conclua-o ou saia dele no browser, ou execute 'deckwright stop' para o terminar.";
    // The slot takes the SHA-256 fingerprint, which the user can compare with the one the browser
    // displays for the certificate. The text ends its own line.
    messages["webinterface_certificate_fingerprint"] =
        "  Impressão digital SHA-256 do certificado da interface web: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Não é possível instalar o Vexon no Windows para computadores pessoais. Transfira e "
        "execute o Vexon Installer num servidor físico ou virtual com um sistema operativo Windows "
        "Server suportado. A lista de sistemas operativos Windows Server suportados encontra-se na "
        "política de ciclo de vida do Vexon (https://www.example.com/vexon/lifecycle-policy/).";
    // The two choices are bare labels without a full stop: one changes the set of components, the
    // other keeps it and brings in the newest update.
    messages["releases_add_remove_components"] = "Adicionar/remover componentes";
    messages["releases_install_latest_update"] = "Instalar a atualização mais recente disponível";
    messages["usage_opt_list_sources"] = "Mostrar a configuração do gestor de pacotes do sistema";
    // The first slot is the old feed and the second the new one that is used in its place. The
    // notice is informative, as the run goes on with the new format.
    messages["old_format_api_ext_catalog_feed"] =
        "O feed do catálogo de extensões %s tem o formato antigo; será utilizado em vez dele o "
        "novo formato %s";
    // Subject and body come in pairs for success and for errors, and the four texts each take the
    // name of the host in one slot. The bodies announce an attached log, so they suit a mail that
    // really carries one.
    messages["email_notification_subject_ok"] = "O painel em %s foi atualizado com êxito";
    messages["email_notification_subject_err"] = "Ocorreram erros ao atualizar o painel em %s";
    messages["email_notification_body_ok"] =
        "O painel em %s foi atualizado com êxito. Encontra o ficheiro de registo em anexo.";
    messages["email_notification_body_err"] =
        "Ocorreram erros ao atualizar o painel em %s. Encontra o ficheiro de registo em anexo.";
    messages["downloading_pkgs"] = "A transferir os ficheiros dos pacotes";
    // The four status labels end with a space because a detail follows on the same line. The
    // second closes with a full stop instead of a colon, so what comes after it is a new sentence.
    messages["status_label_failed"] = "Falha do Deckwright: ";
    messages["status_label_finished"] = "Deckwright concluído. ";
    messages["status_label_overall"] = "Progresso geral: ";
    messages["status_label_step"] = "Passo atual: ";
}
