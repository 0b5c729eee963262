/*
 * Fills the caller's map with the Portuguese text for a fixed set of string keys and returns
 * nothing. The function runs straight through without branches and never reads an entry back, so
 * no text depends on another having been stored first. Run-time values reach a text in three ways:
 * numbered marks such as %1%, plain %s marks filled in order, or a leading or trailing space where
 * the caller joins a value or a second fragment. The number, kind and order of those marks, and
 * the spaces and newlines at the edges, are thus part of the contract with the calling code, just
 * as the keys are. Only the wording between them is free to change.
 */
#include "messages/MessageSets.h"

// Brazilian Portuguese console messages: the help pages, progress, status and
// report lines and the console wizard. Option names, command words, example
// command lines and the legend letters stay as the program reads them. The
// help pages are set flush left; a tab separates some options from their
// descriptions.
void fill_console_messages_pt_BR(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Instalador do Vexon";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Uso: installer [OPÇÕES]\n"
        "\n"
        "Execute o Instalador Vexon sem opções para iniciá-lo como um assistente interativo.\n"
        "\n";
    // The retry option counts repetitions after a failure, not attempts in total. By this wording
    // the default of 3 allows one first attempt plus three more, four in all. The same sense is
    // kept in usage_opt_tries and settings_download_retries, which speak of "novas tentativas", so
    // the three texts should change together.
    messages["usage_download"] =
        " Opções de download:\n"
        "\n"
        "--source <URL ou caminho absoluto>\n"
        "A origem da instalação: a URL espelho dos pacotes do produto ou o caminho absoluto\n"
        "para um diretório local que contenha uma cópia dela (o diretório com o arquivo\n"
        "products.inf3 de nível superior). Exemplos:\n"
        "http://mirror.example.com/vexon/\n"
        "/srv/vexon-mirror/\n"
        "\n"
        "--target <diretório>\n"
        "O diretório em que os arquivos baixados são armazenados. Por padrão, o diretório\n"
        "quindarel no seu diretório pessoal.\n"
        "\n"
        "--download-retry-count <número>\n"
        "Quantas vezes um download que falhou é tentado novamente (3 por padrão).\n"
        "\n";
    // The option names are embedded in the page text here, so renaming an option means editing
    // this string. The default port 3128 is also written out by hand: nothing links it to the
    // value the program uses, and a changed default has to be repeated here.
    messages["usage_proxy"] =
        " Opções do servidor proxy:\n"
        "\n"
        "--proxy-host <host>\n"
        "O nome de domínio ou o endereço IP do servidor proxy pelo qual os arquivos\n"
        "são baixados.\n"
        "\n"
        "--proxy-port <porta>\n"
        "O número da porta do servidor proxy (3128 por padrão).\n"
        "\n"
        "--proxy-user <usuário>\n"
        "O nome de usuário para autenticação no servidor proxy.\n"
        "\n"
        "--proxy-password <senha>\n"
        "A senha para autenticação no servidor proxy.\n"
        "\n";
    // The page states a rule of order: --select-product-id sets the product that the options after
    // it refer to, so "--select-product-id X --select-release-latest" picks the latest release of
    // X. The word order of that paragraph carries the rule and must survive rewording. The tier
    // names stable, testing, release and current are values typed on the command line and
    // therefore stay in English.
    messages["usage_selectors"] =
        " Opções para selecionar um produto e sua versão:\n"
        "\n"
        "--select-product-id <product id> \t\n"
        "Seleciona o produto ao qual se aplicam as opções que vêm depois dela. A ordem\n"
        "importa: esta opção deve vir antes de --select-release-id,\n"
        "--select-release-latest e --select-release-current.\n"
        "\n"
        "--select-release-id <release id>\n"
        "Seleciona a versão do produto com o ID de liberação informado.\n"
        "\n"
        "--select-release-latest\n"
        "Seleciona a versão mais recente disponível do produto.\n"
        "\n"
        "--select-release-current\n"
        "Seleciona a versão instalada do produto.\n"
        "\n"
        "--tier <níveis>\n"
        "Mostra somente as versões dos níveis de liberação informados. Separe vários níveis\n"
        "com vírgulas, p.ex., stable,testing. Por padrão, são mostradas somente as versões\n"
        "mais recentes dos níveis stable,release,current e a versão instalada.\n"
        "\n"
        "--all-versions\n"
        "Mostra todas as versões dos produtos, seja qual for o nível de liberação.\n"
        "\n";
    // Two ways of giving several values meet in this interface: --install-component is repeated
    // once per component, while --tier on the selector page takes a comma-separated list. The text
    // of --set-option shows a single name=value pair, so the equals sign has to stay between the
    // two translated placeholder names.
    messages["usage_install"] =
        " Opções de instalação do produto e dos componentes:\n"
        "\n"
        "--installation-type <type name>\n"
        "Instala a versão selecionada com o tipo de instalação informado (um conjunto\n"
        "predefinido de componentes). Use --show-installation-types para listar os tipos.\n"
        "\n"
        "--install-component <component id>\n"
        "Instala o componente informado. Repita a opção para instalar vários componentes.\n"
        "\n"
        "--set-option <nome_da_configuração>=<valor_da_configuração>\n"
        "Define uma configuração de componente do produto selecionado com o valor\n"
        "informado.\n"
        "\n";
    // Mirrors the installation page: --remove-component names one component and is repeated for
    // more, while --remove-everything takes no argument and acts on the product chosen with the
    // selector options.
    messages["usage_remove"] =
        " Opções de remoção do produto e dos componentes:\n"
        "\n"
        "--remove-component <component id>\n"
        "Remove o componente informado. Repita a opção para remover vários componentes.\n"
        "\n"
        "--remove-everything\n"
        "Remove o produto selecionado com todos os seus componentes.\n"
        "\n";
    // Portuguese has no single verb here for both actions, so the text separates "atualizar"
    // (update within a release) from "fazer upgrade" (move to another release). The same pair of
    // terms runs through the command help and the wizard, and update_newer_release_offered depends
    // on the reader knowing the difference.
    messages["usage_upgrade"] =
        " Opções para atualizar um produto e fazer upgrade dele:\n"
        "\n"
        "--upgrade-installed-components \t\n"
        "Atualiza os componentes instalados do produto selecionado ou faz upgrade deles para\n"
        "a versão selecionada.\n"
        "\n";
    // The check this option leaves out is the one whose findings appear under examine_unpassed.
    // The command interface describes the same choice in usage_opt_skip_examine.
    messages["usage_no_warn"] =
        " Opções para suprimir advertências:\n"
        "\n"
        "--skip-components-check\n"
        "Não executa as verificações dos componentes e do produto antes da instalação.\n"
        "\n";
    // --show-options adds detail to another listing and does nothing useful alone, hence the
    // sentence naming the two options it goes with. The marks [I], [U] and [R] for installed,
    // updated and removed packages are output the reader has to recognise, so they keep their
    // letters although the Portuguese verbs begin with I, A and R. usage_opt_dry_run explains the
    // same marks and must agree.
    messages["usage_list"] =
        " Opções para listar as entidades disponíveis na origem da instalação:\n"
        "\n"
        "--show-releases\tMostra as versões mais recentes dos produtos disponíveis para\n"
        "instalação.\n"
        "\n"
        "--show-all-releases\n"
        "Mostra todos os produtos e suas versões na origem da instalação.\n"
        "\n"
        "--show-os-list\n"
        "Mostra os sistemas operacionais suportados pela versão selecionada.\n"
        "\n"
        "--show-installation-types\n"
        "Mostra os tipos de instalação da versão selecionada.\n"
        "\n"
        "--show-components\n"
        "Mostra os componentes da versão selecionada e seu status.\n"
        "\n"
        "--show-upgradable-components\n"
        "Mostra os componentes instalados que podem ser atualizados ou receber upgrade.\n"
        "\n"
        "--show-options\n"
        "Mostra também as configurações de cada componente. Use-a somente com\n"
        "--show-components ou --show-upgradable-components.\n"
        "\n"
        "--show-packages\n"
        "Não instala nada: mostra os pacotes que seriam instalados, atualizados ou removidos,\n"
        "marcados com [I], [U] e [R], respectivamente.\n"
        "\n";
    // These paragraphs matter to people writing scripts. With XML output the exit code stays zero
    // even after a failure, so a script has to read the document to learn of errors;
    // --query-status likewise returns 0 whether or not another run holds the lock. The literals
    // "BUSY:" and "query_busy" are strings a script compares against, which is why they are quoted
    // and left untranslated.
    messages["usage_automation"] =
        " Opções para interação com outros softwares e automação de atualizações:\n"
        "\n"
        "--enable-xml-output\tImprime os resultados e os erros em XML. Nesse modo, o código\n"
        "de saída é sempre zero: os erros são informados na saída XML.\n"
        "\n"
        "--query-status\n"
        "Informa se o Instalador Vexon está em execução: enquanto outra execução mantém o\n"
        "bloqueio, responde \"BUSY:\" (com --enable-xml-output, o status \"query_busy\");\n"
        "caso contrário, como terminou a última execução. O código de saída é 0 em ambos\n"
        "os casos.\n"
        "\n"
        "--check-updates\n"
        "Verifica se há atualizações disponíveis para os produtos instalados.\n"
        "\n"
        "--no-daemon\n"
        "Com --enable-xml-output, mantém a instalação em primeiro plano em vez de\n"
        "executá-la em segundo plano.\n"
        "\n";
    // Two conditions here are easy to lose in rewording: the .pem file must hold the certificate
    // together with its private key, and the link shown by --service-mode opens the assistant
    // without the root password but works a single time. Whoever opens the link first uses it up,
    // hence the request not to share it beforehand.
    messages["usage_web"] =
        " Opções da interface da Web:\n"
        "\n"
        "--web-interface\n"
        "Inicia o assistente de instalação baseado na Web.\n"
        "\n"
        "--ssl-cert <file.pem>\n"
        "O arquivo com o certificado SSL e sua chave privada que protegem as conexões com\n"
        "o assistente baseado na Web.\n"
        "\n"
        "--without-ssl\n"
        "Disponibiliza o assistente baseado na Web por HTTP simples, sem criptografia. As\n"
        "senhas enviadas a ele podem então ser interceptadas.\n"
        "\n"
        "--service-mode\n"
        "Inicia o assistente baseado na Web em segundo plano e mostra o link que o abre\n"
        "sem a senha do root. O link funciona uma única vez: não o compartilhe antes de\n"
        "usá-lo.\n"
        "\n";
    // The values 'dedicated' and 'vb' are typed as they stand, so they are quoted and not
    // translated. usage_opt_override_env lists the same two values for the command interface, and
    // a new value has to be added in both places.
    messages["usage_override"] =
        " Opções para substituir o ambiente detectado do sistema operacional:\n"
        "\n"
        "--override-os-name <arg>\n"
        "Usa o nome de sistema operacional informado em vez do detectado.\n"
        "\n"
        "--override-os-vendor <arg>\n"
        "Usa o fornecedor de sistema operacional informado em vez do detectado.\n"
        "\n"
        "--override-os-version <arg>\n"
        "Usa a versão de sistema operacional informada em vez da detectada.\n"
        "\n"
        "--override-os-arch <arg>\n"
        "Usa a arquitetura informada em vez da detectada.\n"
        "\n"
        "--override-environment <arg>\n"
        "Usa o ambiente informado em vez do detectado: 'dedicated' ou 'vb'.\n"
        "\n";
    // Without this option the console wizard clears the screen between pages. Keeping the earlier
    // pages visible is useful when the output is being captured or scrolled back.
    messages["usage_console"] =
        " Opções da interface de usuário interativa do console:\n"
        "\n"
        "--no-clear\n"
        "Não limpa a tela entre as páginas do assistente do console.\n"
        "\n";
    // Both options change a stored choice rather than a single run: the text says the setting
    // holds for the operations that follow, so the opposite option is needed to undo it.
    messages["usage_feedback"] =
        " Opções de controle de comentários:\n"
        "\n"
        "--enable-feedback\n"
        "Permite que o Instalador Vexon envie relatórios sobre problemas de instalação e de\n"
        "atualização. A escolha vale para todas as operações seguintes.\n"
        "\n"
        "--disable-feedback\n"
        "Impede que o Instalador Vexon envie relatórios sobre problemas. A escolha vale para\n"
        "todas as operações seguintes.\n"
        "\n";
    // --truncate-log and --separate-log are two different answers to a growing log: the first
    // empties the existing file at each start and so loses the earlier entries, the second writes
    // a new file at each start. The wording has to keep "limpa" and "novo arquivo" apart.
    messages["usage_logging"] =
        " Opções de controle do registro:\n"
        "\n"
        "--notify-email <email>\n"
        "Envia o registro para o endereço de email informado quando o Instalador Vexon\n"
        "termina.\n"
        "\n"
        "--truncate-log\n"
        "Limpa o arquivo de registro a cada início do Instalador Vexon.\n"
        "\n"
        "--separate-log\n"
        "Grava um novo arquivo de registro a cada início do Instalador Vexon.\n"
        "\n"
        "--debug\n"
        "Grava informações detalhadas de depuração no registro.\n"
        "\n";
    // The two help options lead to different pages: --usage and --help describe the command
    // interface (usage_commands), while --help-options shows the option-based page to which this
    // section belongs, hence "esta página".
    messages["usage_help"] =
        " Opções para obter informações sobre o Instalador Vexon:\n"
        "\n"
        "--version\n"
        "Mostra a versão do Instalador Vexon.\n"
        "\n"
        "--usage, --help\n"
        "Mostra os comandos da interface baseada em comandos.\n"
        "\n"
        "--help-options\n"
        "Mostra esta página de ajuda.\n"
        "\n";
    // Obsolete is not the same as ignored in these pages. --install-everything is still described
    // as installing all components of the selected release, with a replacement named beside it,
    // whereas the entries in usage_deprecated are accepted without effect.
    messages["usage_obsolete"] =
        " Opções obsoletas:\n"
        "\n"
        "--disable-vexon-sys-updates\tAceita por compatibilidade; não tem efeito.\n"
        "\n"
        "--install-everything\n"
        "Instala todos os componentes da versão selecionada. Use --installation-type em seu\n"
        "lugar.\n"
        "\n";
    // The descriptions use the past tense ("Definia", "Adicionava", "Listava") to tell the reader
    // what an option used to do, and each closes with "Aceita e ignorada". The present tense would
    // suggest that the option still works. When one of these is given, warn_deprecated_option has
    // the matching notice.
    messages["usage_deprecated"] =
        " Opções descontinuadas e ignoradas:\n"
        "\n"
        "--source-type\n"
        "Definia o tipo da origem da instalação. Aceita e ignorada: o tipo resulta de\n"
        "--source.\n"
        "\n"
        "--no-space-check\n"
        "Ignorava a verificação do espaço livre em disco. Aceita e ignorada.\n"
        "\n"
        "--add-source\n"
        "Adicionava outra origem de pacotes. Aceita e ignorada.\n"
        "\n"
        "--show-additional-source-types\n"
        "Listava os tipos de outras origens de pacotes. Aceita e ignorada.\n"
        "\n"
        "--show-additional-sources\n"
        "Listava as outras origens de pacotes. Aceita e ignorada.\n"
        "\n"
        "--allow-kernel-install\n"
        "Permitia a instalação de pacotes do kernel. Aceita e ignorada.\n"
        "\n"
        "--install-system-only\n"
        "Instalava somente os pacotes do sistema operacional. Aceita e ignorada.\n"
        "\n"
        "--disable-major-updates\n"
        "Impedia upgrades para novas versões principais. Aceita e ignorada.\n"
        "\n"
        "--reinstall-patch\n"
        "Instalava novamente o patch mais recente. Aceita e ignorada.\n"
        "\n"
        "--repatch\n"
        "Instalava novamente o patch mais recente. Aceita e ignorada.\n"
        "\n"
        "--mirror-os\n"
        "Espelhava as versões de um sistema operacional. Aceita e ignorada.\n"
        "\n";
    // Adjacent literals are joined by the compiler with nothing between them, so the space before
    // the closing quote is needed: without it the page would read "baseada emcomandos". Many of
    // the longer texts further down are split in the same way, with the newline only where a line
    // break is wanted on screen.
    messages["usage_end"] =
        "Consulte 'installer help' para obter informações sobre a interface baseada em "
        "comandos.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Uso: installer COMANDO [OPÇÕES]\n"
        "\n"
        "Instale, atualize ou faça upgrade do Vexon.\n"
        "Se nenhum comando for especificado, o Instalador Vexon será iniciado no modo\n"
        "interativo.\n"
        "\n"
        "Comandos:\n"
        "list      Mostrar produtos, versões, componentes ou predefinições disponíveis\n"
        "list-all  Mostrar todos os produtos e versões\n"
        "install   Instalar um produto\n"
        "update    Atualizar um produto instalado\n"
        "add       Adicionar componentes a um produto instalado\n"
        "remove    Remover componentes de um produto instalado\n"
        "upgrade   Fazer upgrade de um produto instalado\n"
        "stop      Parar um Instalador Vexon que já está em execução\n"
        "version   Mostrar informações sobre a versão do Instalador Vexon\n"
        "help      Mostrar a ajuda de um comando ou listar todos os comandos\n"
        "\n"
        "Consulte 'installer help COMANDO' para obter mais informações sobre um comando.\n"
        "Consulte 'installer --help-options' para conhecer a interface estendida baseada em\n"
        "opções.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Uso: installer ";
    // Takes the word "Uso: installer" from the prefix above as its lead-in, and repeats the
    // description of "version" from the command table in usage_commands, with a full stop added.
    // The same holds for help, update, add, remove, upgrade and stop, so a changed description has
    // to be edited in two places.
    messages["usage_cmd_version"] = "Mostrar informações sobre a versão do Instalador Vexon.";
    // The phrase covers both uses of the command: with a command name it shows that command's
    // help, without one it lists the commands.
    messages["usage_cmd_help"] = "Mostrar a ajuda de um comando ou listar todos os comandos.";
    // The scope differs from "list": this text speaks of everything at the installation source,
    // the next one only of what is available for the installed operating system.
    messages["usage_cmd_list_all"] =
        "Listar todos os produtos e versões disponíveis na origem da instalação.";
    messages["usage_cmd_list"] =
        "Listar as entidades disponíveis para o sistema operacional instalado: produtos, "
        "versões, componentes ou predefinições.";
    // The numbered marks have fixed meanings that follow from the examples: %1% is the product ID,
    // %2% the version and %3% the release ID. With 'vexon' and '1.2.3' for the first two, the
    // component example becomes "list vexon 1.2.3 --components". A number may occur several times
    // and in any order, which lets a sentence be rearranged without touching the caller, but
    // renumbering would put a version where an ID belongs.
    messages["usage_cmd_list_tail"] =
        "Exemplos:\n"
        "Listar os produtos disponíveis:\n"
        "list\t\n"
        "Listar as versões mais recentes disponíveis do Vexon nos níveis de liberação padrão:\n"
        "list %1%\t\n"
        "Listar todas as versões disponíveis do Vexon:\n"
        "list %1% all\n"
        "Mostrar a versão de pré-lançamento mais recente disponível do Vexon (nível\n"
        "'testing'):\n"
        "list %1% testing\n"
        "Listar os componentes do Vexon %2% (selecionado pelo ID do produto e pela versão):\n"
        "list %1% %2% --components\n"
        "Listar as predefinições de instalação do Vexon %2% (selecionado pelo ID de\n"
        "liberação):\n"
        "list %3% --presets\n";
    // This description is longer than the one in the command table, so unlike those of update or
    // remove it is not a copy.
    messages["usage_cmd_install"] =
        "Instalar um produto usando um conjunto específico de componentes.";
    // The last example shows how a preset and exceptions combine: start from the preset "Full",
    // then take out the two components java and horde. The preset name and the component IDs are
    // typed literally and stay as they are. %1%, %2% and %3% mean the same as in
    // usage_cmd_list_tail.
    messages["usage_cmd_install_tail"] =
        "Exemplos:\n"
        "Instalar o conjunto recomendado de componentes da versão mais recente do Vexon\n"
        "disponível para todos:\n"
        "install\t\n"
        "Instalar a versão de pré-lançamento mais recente disponível do Vexon:\n"
        "install testing\t\n"
        "Instalar o Vexon %2% (selecionado pela versão):\n"
        "install %1% %2%\t\n"
        "Instalar o conjunto completo de componentes do Vexon sem suporte a Java e sem o\n"
        "webmail Horde (versão selecionada pelo ID de liberação):\n"
        "install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Fazer upgrade de um produto instalado.";
    // The first two examples reach the same version by different selectors: product ID plus
    // version ("%1% %2%"), or the release ID alone ("%3%"), since that ID already determines the
    // product and version.
    messages["usage_cmd_upgrade_tail"] =
        "Exemplos:\n"
        "Fazer upgrade para o Vexon %2% (selecionado pelo ID do produto e pela versão):\n"
        "upgrade %1% %2%\t\n"
        "Fazer upgrade para o Vexon %2% (selecionado pelo ID de liberação):\n"
        "upgrade %3%\t\n"
        "Fazer upgrade para a versão estável mais recente disponível do Vexon:\n"
        "upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Atualizar um produto instalado.";
    // %1% is used twice, once in a command line and once quoted inside a sentence; both stand for
    // the product ID. The last example gives no product because --panel-only is described as
    // applying to that one product.
    messages["usage_cmd_update_tail"] =
        "Exemplos:\n"
        "Instalar as atualizações mais recentes disponíveis de todos os produtos instalados:\n"
        "update\t\n"
        "Atualizar a instalação do Vexon:\n"
        "update %1%\t\n"
        "Instalar somente as atualizações do Vexon, sem atualizar outros serviços gerenciados\n"
        "pelo Vexon, se possível (aplicável somente ao produto '%1%'):\n"
        "update --panel-only\n";
    messages["usage_cmd_add"] = "Adicionar componentes a um produto instalado.";
    messages["usage_cmd_remove"] = "Remover componentes de um produto instalado.";
    // Shared by add and remove, since the rule is the same for both: the product may be left out
    // when exactly one is installed, because then the choice is clear. PRODUTO is the placeholder
    // explained in usage_product, so the two texts must use the same word.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUTO deve ser especificado, a menos que haja somente um produto instalado.\n";
    messages["usage_cmd_stop"] = "Parar um Instalador Vexon que já está em execução.";
    // SELETOR and PRODUTO are placeholders in the usage text, and these explanations are how a
    // reader learns what to put there. The word 'all' is a special tier value that switches the
    // tier filter off rather than the name of a tier.
    messages["usage_selector"] =
        "Cada SELETOR é um dos seguintes:\n"
        "ID do produto, p.ex., '%1%'\n"
        "nível de liberação, p.ex., 'stable' ou 'all' para não filtrar por nível\n"
        "versão, p.ex., '%2%'\n"
        "ID de liberação, p.ex., '%3%'\n"
        "\n"
        "Use o comando 'list' para verificar quais seletores são válidos.\n";
    // The three sample lines are equivalent ways to pass the same two components: repeating the
    // option, separating the values with spaces, or separating them with commas. COMPONENTES in
    // capitals must match the placeholder used in the option list.
    messages["usage_components"] =
        "As opções que aceitam COMPONENTES aceitam vários valores.\n"
        "Todos os exemplos de uso a seguir são válidos:\n"
        "--components postfix --components dovecot\n"
        "--components postfix dovecot\n"
        "--components postfix,dovecot\n";
    // Narrower than usage_selector: here a product ID is accepted, not a tier, version or release
    // ID, so of the three marks only %1% occurs.
    messages["usage_product"] =
        "PRODUTO é um seletor de ID do produto, p.ex., '%1%'.\n"
        "Use o comando 'list' para verificar quais IDs de produto são válidos.\n";
    messages["usage_verbose"] =
        "Para ver a lista completa de opções disponíveis, adicione '--verbose' ou '-v' à linha "
        "de comando.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Opções do comando";
    // Headings of the option groups carry no colon and no newline, so the code that prints them
    // has to supply both if they are wanted.
    messages["usage_hdr_general_opts"] = "Opções gerais";
    messages["usage_hdr_download_opts"] = "Opções de download";
    messages["usage_hdr_proxy_opts"] = "Opções de proxy";
    messages["usage_hdr_skip_opts"] = "Opções para desativar aspectos do comportamento";
    messages["usage_hdr_env_opts"] =
        "Opções para substituir o ambiente detectado do sistema operacional";
    // From here on the texts hold descriptions without the option they belong to, unlike the pages
    // of the option-based interface, where the name is written into the string. The option name
    // therefore has to come from the caller, and most descriptions omit the final newline so that
    // they can be wrapped or placed in a column.
    messages["usage_opt_source"] =
        "Origem da instalação: uma URL espelho ou um caminho absoluto para um diretório que "
        "contenha o arquivo products.inf3 de nível superior";
    messages["usage_opt_target"] = "Diretório para armazenar os arquivos baixados temporários";
    // "Novas tentativas" makes this a limit on repeated attempts, so a value of 0 would by this
    // wording still leave the first attempt.
    messages["usage_opt_tries"] = "Número máximo de novas tentativas das operações de download";
    messages["usage_opt_ext"] = "URL do ponto de extremidade do catálogo de extensões do Vexon";
    messages["usage_opt_proxy_host"] = "Nome de domínio ou endereço IP do servidor proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Número da porta do servidor proxy";
    messages["usage_opt_proxy_user"] = "Nome de usuário do servidor proxy";
    messages["usage_opt_proxy_pass"] = "Senha do usuário do servidor proxy";
    // Leaves out the validation scripts only. Checking package signatures is governed separately
    // by usage_opt_skip_gpg, and the two descriptions should stay distinct so that a reader does
    // not switch off one while meaning the other.
    messages["usage_opt_skip_examine"] =
        "Não executar os scripts de validação do ambiente e do estado do produto";
    // A GPG signature lets the installer tell that a package comes from the holder of the signing
    // key and has not been altered, so with this option that assurance is missing. "GPG" is kept
    // because it is the name a user will find in the package manager as well.
    messages["usage_opt_skip_gpg"] = "Não verificar as assinaturas GPG dos pacotes";
    messages["usage_opt_skip_cleanup"] = "Não limpar os repositórios de pacotes ao sair";
    // Covers both directions: the installer may replace itself with a newer or an older version,
    // and this option prevents either.
    messages["usage_opt_no_self_upgrade"] =
        "Não permitir que o Instalador Vexon faça autoupgrade ou autodowngrade";
    messages["usage_opt_help"] = "Mostrar esta mensagem de ajuda";
    // Command-interface counterpart of --enable-xml-output in usage_automation. The rule that the
    // exit code stays zero is stated in both, and a caller that relied on the exit code would take
    // a failed run for a successful one.
    messages["usage_opt_xml"] =
        "Formatar a saída como XML. Nesse modo, o código de saída é sempre zero e todos os erros "
        "são informados como parte do XML";
    // Explains an effect that is easy to miss: with --xml alone, a change is still running after
    // the document has been printed, so that document reports the start and not the outcome. A
    // script either adds this option and waits, or polls with the --query-status command shown at
    // the end. That command line is meant to be copied and must remain literal.
    messages["usage_opt_no_daemon"] =
        "Com --xml, executa uma alteração em primeiro plano e informa o resultado. Sem esta opção, uma alteração com --xml continua em segundo plano depois que o documento informa que ela começou; acompanhe-a com 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Maximizar o nível de detalhes do arquivo de registro";
    // Emptying the file and starting another one are alternatives, as in usage_logging; this text
    // describes the first and the next entry the second.
    messages["usage_opt_truncate_log"] =
        "Limpar o arquivo de registro a cada inicialização do Instalador Vexon";
    messages["usage_opt_separate_log"] =
        "Usar um novo arquivo de registro a cada inicialização do Instalador Vexon";
    messages["usage_opt_email"] =
        "Endereço de email para o qual enviar o relatório depois que o Instalador Vexon terminar";
    messages["usage_opt_verbose"] = "Tornar a mensagem de ajuda mais detalhada";
    // The output is meant for programs, not people, so the text calls it a list of options and
    // sets it against the ordinary help message.
    messages["usage_opt_completion"] =
        "Gerar a lista de opções legível por máquina em vez da mensagem de ajuda de um comando";
    messages["usage_opt_override_os_name"] = "Substituir o nome detectado do sistema operacional";
    messages["usage_opt_override_os_vendor"] =
        "Substituir o fornecedor detectado do sistema operacional";
    messages["usage_opt_override_os_version"] =
        "Substituir a versão detectada do sistema operacional";
    messages["usage_opt_override_os_arch"] =
        "Substituir a arquitetura detectada do sistema operacional";
    // The parenthesis holds the accepted values exactly as they are typed, the same two as in
    // usage_override.
    messages["usage_opt_override_env"] =
        "Substituir o ambiente detectado (valores possíveis: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] =
        "Mostrar os nomes das predefinições de instalação disponíveis";
    messages["usage_opt_list_components"] =
        "Mostrar os componentes disponíveis e seu status de instalação";
    messages["usage_opt_list_options"] =
        "Mostrar as configurações de instalação disponíveis de cada componente";
    // Says that the packages are shown instead of the operation being carried out, so the future
    // tense "serão" describes what a real run would do. The three marks follow the same order as
    // the verbs: installed, updated, removed.
    messages["usage_opt_dry_run"] =
        "Não executar a operação de fato. Em vez disso, mostrar os pacotes que serão instalados, "
        "atualizados ou removidos, marcados com [I], [U] e [R], respectivamente";
    // Points the reader to 'list' with '--presets', which is where usage_opt_list_presets applies.
    // Command and option names are quoted so that they stand out from the Portuguese sentence.
    messages["usage_opt_install_preset"] =
        "Instalar um conjunto predefinido de componentes. Use o comando 'list' com a opção "
        "'--presets' para verificar as predefinições disponíveis";
    // The next two options are relative to a preset: this one adds to it and the following one
    // takes away from it. usage_opt_install_components, by contrast, names components without
    // reference to a preset.
    messages["usage_opt_install_with"] = "Adicionar componentes à predefinição selecionada";
    messages["usage_opt_install_without"] = "Retirar componentes da predefinição selecionada";
    messages["usage_opt_install_components"] = "Instalar os componentes especificados";
    messages["usage_opt_install_options"] =
        "Alterar as configurações dos componentes do produto. Use o comando 'list' com a opção "
        "'--options' para verificar as configurações disponíveis";
    // "Se possível" is a condition and not a courtesy: third-party packages may still have to
    // change, for instance when an updated package depends on them. Dropping it would turn the
    // text into a promise.
    messages["usage_opt_update_panel_only"] =
        "Atualizar somente os pacotes do Vexon, sem atualizar serviços de terceiros, se possível";
    // One description serves both add and remove, hence the two verbs; splitting it would need a
    // second key.
    messages["usage_opt_addremove_components"] =
        "Adicionar ou remover os componentes especificados";
    // The warning in parentheses belongs to the option itself: it ends a run even in the middle of
    // package changes. This contrasts with the stop messages further down (stop_held and its
    // neighbours), which report a stop that waits until the package step and the post-install
    // actions are over.
    messages["usage_opt_stop_terminate"] =
        "Encerrar o Instalador Vexon em execução o mais rápido possível, mesmo que uma "
        "instalação, atualização ou upgrade já esteja em andamento (ATENÇÃO: isso pode deixar o "
        "sistema em um estado inconsistente)";

    // Downloads and progress
    messages["download_file"] = "Baixando arquivo ";
    // The two %s marks have no numbers, so they are filled strictly in order: with 3 and 10 the
    // text reads "(3 de 10) ". A translation that needed the total first could not simply swap
    // them. The trailing space separates the counter from what follows.
    messages["download_total_progress"] = "(%s de %s) ";
    // Begins with a space because it is attached to the end of other text. First comes the current
    // attempt, then the limit, for example " (tentativa 2 de 4)".
    messages["download_retry_progress"] = " (tentativa %s de %s)";
    // The first %s is a full message about what went wrong and the second the waiting time in
    // seconds. Since the text adds its own full stop after the first, that message should come
    // without one. The form "segundo(s)" serves 1 as well as larger numbers, so the caller needs
    // no plural logic.
    messages["download_retry"] = "%s. Nova tentativa em %s segundo(s)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "A validação dos componentes e do produto detectou pelo menos um problema importante:";
    // Neutral heading for the results, whereas examine_unpassed above states that at least one
    // important problem was found. They are not interchangeable.
    messages["examine_post_results"] = "Resultados da verificação dos componentes e do produto:";
    // States the risk but asks nothing, although the key ends in yesno. The question itself has to
    // be printed separately, and question_continue ("Deseja continuar?") fits after it; the final
    // newline puts it on a line of its own.
    messages["examine_skip_yesno"] =
        "Prosseguir com a instalação ou o upgrade sem resolver os problemas\n"
        "encontrados pode corromper seus dados.\n";
    // The space after the dots lets a result be written on the same line, as in the next entry.
    messages["check_system_packages"] = "Verificando os pacotes instalados... ";
    messages["read_system_packages"] = "Obtendo informações sobre os pacotes instalados... ";

    // Status and error report
    messages["status_not_locked"] = "O Instalador Vexon não está em execução.";
    // Speaks of an update operation being blocked by another process, while status_busy says that
    // another instance of this installer is running. The two conditions need different wording
    // because the holder of the lock is described differently.
    messages["status_locked_by_another"] =
        "A operação de atualização foi bloqueada por outro processo de atualização.";
    messages["status_daemon_launched"] = "O daemon do Instalador Vexon foi iniciado.";
    messages["status_busy"] = "Outra instância do Instalador Vexon já está em execução.";
    // Names a fixed command for finishing the job. The next entry has the same sentence with %s in
    // place of the command, for when the command that finishes the job is known; any rewording
    // belongs in both.
    messages["status_installation_cut"] =
        "A última instalação não foi concluída. Execute 'deckwright update' para concluí-la.";
    messages["status_installation_cut_by"] =
        "A última instalação não foi concluída. Execute '%s' para concluí-la.";
    // The quoted %s is the task of the earlier, interrupted run. The text tells the user that the
    // current run does more than was asked: it completes that task along with its own change.
    messages["cut_job_finished_too"] =
        "Uma execução anterior foi interrompida antes de terminar ('%s'): esta execução conclui essa tarefa junto com sua própria alteração.";
    // Takes three values in this order: the unfinished task, what the source does not offer, and
    // the command that goes as far as the source allows. The first and third are both quoted, so
    // exchanging them would still read smoothly but tell the user to run the wrong thing.
    messages["cut_job_unfinishable"] =
        "A última instalação não terminou e sua tarefa ('%s') não pode ser concluída a partir desta origem, que não oferece %s. Indique com --source uma origem que a ofereça. Execute '%s' para concluí-la até onde esta origem permite.";
    // Same text as cut_job_unfinishable without its last sentence, so it takes two values instead
    // of three. A caller that switches between them has to change its argument list as well.
    messages["cut_job_unfinishable_elsewhere"] =
        "A última instalação não terminou e sua tarefa ('%s') não pode ser concluída a partir desta origem, que não oferece %s. Indique com --source uma origem que a ofereça.";
    // The first two marks are the record and the reason it cannot be read. The last one follows
    // the full stop directly, so whatever fills it has to bring its own leading space, or be
    // empty. The text also states a rule: until the job is finished, a command that does not name
    // its version and components is refused, since without the record the installer cannot tell
    // what was being done.
    messages["cut_record_unreadable"] =
        "A última instalação não terminou e o registro de sua tarefa (%s) não pode ser lido: %s. Conclua essa tarefa com o comando que a iniciou, indicando sua versão e seus componentes (install, upgrade, add ou remove); até lá, um comando que não os indique é recusado.%s";
    // Evidence from the package database, for when the record itself gives nothing: first the
    // unfinished packages, then the installed versions. It begins without a space, so joining it
    // to another sentence needs one added.
    messages["cut_record_found"] =
        "O banco de dados de pacotes mostra pacotes não concluídos: %s; versões instaladas: %s.";
    // Only a likely answer, which is why the condition "se essa era a tarefa" closes the sentence.
    // Removing it would present a guess from the package database as certain.
    messages["cut_record_likely"] =
        "Execute '%s' para concluí-la se essa era a tarefa.";
    // The three stop messages follow a request through time. This one appears to acknowledge a
    // request that cannot take effect yet; stop_was_held reports afterwards that it was kept
    // waiting, and stop_after_changes says that the changes were applied before the stop took
    // effect. Their tenses carry the difference.
    messages["stop_held"] =
        "Parada solicitada: a etapa de pacotes e as ações pós-instalação terminam primeiro";
    messages["stop_was_held"] =
        "Uma parada foi solicitada durante a etapa de pacotes e retida até o término das ações pós-instalação.";
    messages["stop_after_changes"] =
        "As alterações foram aplicadas; a parada entrou em vigor depois delas.";
    // The texts from here to error_sys_only_bootstrapper describe the state of the system after a
    // failure, from "some packages are missing" through "check the services" to "the software may
    // not work", and then the cases where nothing or almost nothing was changed. Their tone should
    // stay graded, since it tells the user how urgent the problem is.
    messages["error_sys_stable"] = "Nem todos os pacotes foram instalados.";
    messages["error_sys_unsure"] =
        "Advertência! Nem todos os pacotes foram instalados.\n"
        "Verifique se os serviços do sistema estão funcionando.";
    messages["error_sys_broken"] = "Atenção! Seu software pode estar inoperante.";
    messages["error_sys_unchanged"] = "Nenhum pacote foi alterado.";
    // Between "nothing changed" and "not all packages installed": one piece, named by %s, was
    // installed and the rest left as it was.
    messages["error_sys_only_bootstrapper"] =
        "Somente o inicializador foi instalado (%s); nenhum outro pacote foi alterado.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Tente instalar os pacotes novamente mais tarde.";
    // The three error_supp texts build on each other: error_supp_maybe is exactly this sentence, a
    // newline, and the sentence of error_supp_need. An edit to this text or to the support address
    // must therefore be made in both places.
    messages["error_supp_none"] = "Resolva este problema e tente instalar os pacotes novamente.";
    messages["error_supp_maybe"] =
        "Resolva este problema e tente instalar os pacotes novamente.\n"
        "Visite https://support.example.com/vexon/ para procurar uma solução.";
    messages["error_supp_need"] =
        "Visite https://support.example.com/vexon/ para procurar uma solução.";

    // Console wizard
    messages["wizard_current_settings"] = "Configurações atuais:";
    // The letters Y and N stay as typed although the Portuguese words are "sim" and "não".
    // Replacing Y with S would tell the user to press a key that this prompt does not name and
    // that the wizard legend uses for other actions.
    messages["yesno_retry"] = "Digite Y para sim ou N para não.";
    messages["message_press_enter"] = "(pressione Enter para continuar)";
    // The key is spelled "allready"; a changed spelling would be a different key and lookups by
    // this one would miss the text. "do(s) produto(s)" lets one sentence cover a single product
    // and several.
    messages["components_allready_installed"] =
        "Você já tem instalada a versão mais recente do(s) produto(s) e todos os componentes "
        "selecionados. A instalação não continuará.";
    // Four values are needed: the product, the newer version, and then the two arguments of the
    // sample command. Those two follow the order shown in usage_cmd_upgrade_tail, product before
    // version, so that the line can be copied as it stands. The text explains why 'update' did not
    // offer the move: it stays within the installed release.
    messages["update_newer_release_offered"] =
        "Uma versão mais recente do produto '%s' está disponível: %s. O comando 'update' "
        "permanece dentro da versão instalada; para atualizar para a nova versão, execute o "
        "comando 'upgrade': upgrade %s %s";
    messages["wizard_legend_header"] = "Ações disponíveis:";
    // The letter in parentheses is what the user types, so it does not follow the Portuguese verb
    // ("Avançar" keeps F). Three entries use F, two use R and two use S; entries that share a
    // letter are variants for different pages, and showing two of them in one legend would make
    // the key ambiguous.
    messages["wizard_legend_f_forward"] = "(F) Avançar";
    messages["wizard_legend_b_back"] = "(B) Desfazer";
    messages["wizard_legend_q_quit"] = "(Q) Cancelar a instalação";
    messages["wizard_legend_s_advanced_settings"] = "(S) Mostrar configurações avançadas";
    messages["wizard_legend_a_select_all"] = "(A) Selecionar tudo";
    messages["wizard_legend_d_deselect_all"] = "(D) Desmarcar tudo";
    // This variant and the next two offer ways past the parameter page: set the parameters of all
    // components, skip them, or set just those still undefined. Since the first two share F, the
    // difference between them lies entirely in the words after it.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Avançar e especificar os parâmetros de todos os componentes";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Avançar e ignorar a especificação dos parâmetros";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Avançar e especificar somente os parâmetros não definidos";
    // The two R entries differ in scope: here the parameters of all components are asked for
    // again, in the next entry only the values just typed.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Redefinir os parâmetros de todos os componentes";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Redefinir os valores que acabei de inserir";
    messages["wizard_legend_s_show_packages"] = "(S) Mostrar a lista de pacotes";
    messages["wizard_legend_v_view_page"] = "(V) Ver a página inteira";
    // Shown after input that was not understood; the first-time prompts are wizard_prompt_action,
    // wizard_prompt_action_or_number and wizard_prompt_number further down. The three pairs match
    // by key, with "_retry" added, and each retry text names the same kinds of answer as its
    // prompt.
    messages["wizard_prompt_action_retry"] = "Digite um dos caracteres da legenda acima";
    messages["wizard_prompt_action_or_number_retry"] =
        "Digite um número ou o caractere de uma ação da legenda acima";
    messages["wizard_prompt_number_retry"] =
        "Digite um número da lista acima para selecionar um item";
    messages["hello_page_hdr"] =
        "O Assistente de Instalação e Upgrade do Vexon vai guiá-lo pelo\n"
        "processo de instalação ou de upgrade.";
    // The dash line and the blank lines are part of the text, so the page arrives as one block.
    // The terms of use are referred to in the last item, which means that shortening this page
    // would remove a notice and not just decoration.
    messages["hello_page_body"] =
        "------ IMPORTANTE ------\n"
        "\n"
        "* A nova instalação do(s) produto(s) deve ser feita somente em servidores limpos.\n"
        "\n"
        "* Antes de fazer upgrade do Vexon, faça backup dos seus dados.\n"
        "\n"
        "* Ao usar este Assistente, você concorda com os termos e condições descritos em\n"
        "https://www.example.com/vexon/terms/ e com os do Contrato de Licença de Usuário\n"
        "Final da Trelmax.\n";
    // The settings lines are indented by one space, and those ending in a space expect a value
    // after them. proxy_no_proxy and proxy_no_auth are the alternatives without a value, so they
    // have no trailing space.
    messages["source_product_source"] = " Instalar produtos de: ";
    messages["source_target_dir"] = " Armazenar os arquivos baixados em: ";
    messages["proxy_no_proxy"] = " Não usar proxy.";
    // The value is expected as host and port joined by a colon, as the parenthesis tells the
    // reader; 'proxy.example.com:3128' would fit.
    messages["proxy_proxy_host"] = " Usar o proxy em (host:porta) ";
    messages["proxy_no_auth"] = " Não usar autenticação no proxy";
    messages["proxy_auth"] = " Autenticar no proxy como o usuário ";
    messages["settings_download_retries"] =
        " Número máximo de novas tentativas durante o download: ";
    // The first two columns are 28 characters wide, set by the longest row: one space, 22 for
    // --download-retry-count, one space, 3 for <N> and one space. Padding has to be counted in
    // characters and not bytes, because in UTF-8 a letter such as "á" takes two bytes but one
    // column. The file keys follow from the options by dropping the dashes in front, turning the
    // others into underscores and using capitals, so --proxy-host becomes PROXY_HOST.
    messages["settings_page_body"] =
        "Estas configurações (o local dos pacotes de distribuição do produto, o armazenamento\n"
        "dos arquivos baixados, as configurações de proxy e de download) podem ser\n"
        "especificadas por argumentos da linha de comando ou pelo arquivo de configuração.\n"
        "\n"
        " Linha de comando           | Arquivo de configuração    | Resumo\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL ou caminho>  | SOURCE = <URL ou caminho>  | origem da instalação\n"
        " --target <dir>             | TARGET = <dir>             | diretório de downloads\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | domínio ou IP do proxy\n"
        " --proxy-port <porta>       | PROXY_PORT = <porta>       | porta do proxy\n"
        " --proxy-user <usuário>     | PROXY_USER = <usuário>     | usuário do proxy\n"
        " --proxy-password <senha>   | PROXY_PASSWORD = <senha>   | senha do usuário do proxy\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | máx. de novas tentativas\n"
        "\n"
        "Para alterar estas configurações, você precisa sair do instalador e iniciá-lo\n"
        "com as novas configurações. Para obter detalhes sobre as opções da linha de comando,\n"
        "execute o instalador com a opção '--help-options'.\n";
    messages["settings_page_cfg"] = "Local do arquivo de configuração do instalador: ";
    // Asked just before the installer ends on an error it cannot recover from. Answering yes shows
    // the settings and how to change them, it does not resume the run, and the sentence about
    // closing has to remain so that the question is not taken for a retry.
    messages["question_show_settings"] =
        "Isso pode ser causado por um problema na origem da instalação, na sua conexão ou nas "
        "configurações do instalador.\n"
        "O instalador será encerrado devido a um erro irrecuperável.\n"
        "Deseja ver as configurações atuais do instalador e como alterá-las?";
    messages["releases_page_body"] = "As seguintes versões do produto estão disponíveis:";
    // The quoted %s is the user's operating system, given as the reason for stopping. The quotes
    // are escaped because they are part of the displayed text.
    messages["releases_no_avail"] =
        "A instalação não continuará porque o seu sistema operacional\n"
        "\"%s\" não é suportado.\n"
        "\n"
        "Consulte as notas de lançamento do Vexon para obter a lista completa\n"
        "dos sistemas operacionais suportados.\n";
    messages["releases_no_selected"] = "Nenhuma versão do produto foi selecionada.";
    // First half of a sentence with the version in the middle: this text, the version, then
    // releases_upgrade_request2. Portuguese puts "instalada" after the noun, so that word opens
    // the second half with a space before it. "dela" there refers to the feminine "versão" used
    // here.
    messages["releases_upgrade_request1"] = "Você possui a versão do produto ";
    messages["releases_upgrade_request2"] =
        " instalada.\n"
        "Deseja fazer upgrade dela?";
    // Names the product through %s, while insttypes_page_hdr has the same heading without a value.
    // Formatting the wrong one would either lose the name or leave a visible %s.
    messages["insttypes_page_hdr1"] = "Selecione o tipo de instalação de %s";
    messages["insttypes_page_body"] = "Tipos de instalação do produto:";
    // Ends in "de " so that a product name can be appended, unlike the complete heading in
    // components_page_hdr.
    messages["components_page_hdr1"] = "Lista de componentes principais de ";
    messages["components_page_body1"] = "Mostrar os componentes do produto:";
    // For a known product; components_page_body3 is the same request without a name and takes no
    // value.
    messages["components_page_body2"] = "Selecione os componentes de %s que você deseja instalar:";
    messages["components_page_body3"] = "Selecione os componentes que você deseja instalar:";
    // Selected first, total second: with 3 and 12 it reads "3 de 12 componentes selecionados".
    messages["components_page_num_selected"] = "%s de %s componentes selecionados";
    messages["components_page_bottom_toggle_components"] =
        "Digite um número para alternar o componente correspondente.";
    // Used where the list also holds groups. A number then has two effects, switching a component
    // or opening a group, and the mark <+> tells the reader which to expect, so it must match what
    // the list prints.
    messages["components_page_bottom_toggle_groups"] =
        "Digite um número para alternar o componente correspondente ou ver o grupo (marcado com "
        "<+>).";
    // This entry and the next two begin with a lower-case infinitive because they continue "você
    // também precisa" from components_toggle_also or components_group_toggle_also. Joined, the
    // text reads "... você também precisa remover os seguintes componentes: " and the list
    // follows. Those openings end without a space, so the gap has to be added when joining.
    // components_install_remove_them then asks for consent.
    messages["components_install_also"] =
        "instalar os seguintes componentes ou fazer upgrade deles: ";
    messages["components_remove_also"] = "remover os seguintes componentes: ";
    messages["components_unmark_also"] = "desmarcar os seguintes componentes: ";
    messages["components_atleast_one"] =
        "Para continuar, você deve selecionar pelo menos um componente.";
    // A refusal and not a question: the components listed after it must be removed by the user
    // first, since they are not removed as a side effect of another choice.
    messages["components_deny_implicit_remove"] =
        "Para remover este componente ou grupo de componentes, primeiro você precisa remover os "
        "componentes que não podem ser removidos implicitamente: ";
    // Followed by the names of the components whose dependencies would break.
    // components_group_deny_conflict_suggestion gives the way out, changing the components one at
    // a time.
    messages["components_group_deny_conflict"] =
        "Não é possível alternar o estado destes componentes porque isso quebraria as "
        "dependências dos seguintes componentes: ";
    // The list of components starts on the next line because of the final newline.
    // need_also_remove_message is the same sentence for removals, and the two should stay
    // parallel.
    messages["need_also_message"] =
        "Os componentes selecionados exigirão a instalação de pacotes dos seguintes "
        "componentes: \n";
    messages["need_also_remove_message"] =
        "Os componentes selecionados exigirão a remoção de pacotes dos seguintes "
        "componentes: \n";
    // Starts with a space because the number of components goes in front of it, whereas
    // options_page_body2 takes its number through %s.
    messages["options_page_body1"] =
        " componentes selecionados para instalação exigem que você especifique determinadas "
        "configurações.\n";
    messages["options_page_body2"] =
        "Os parâmetros de %s componentes precisam ser especificados.\n";
    messages["options_page_body3"] =
        "Agora você precisa definir cada parâmetro que for solicitado.\n";
    messages["options_page_body4"] = "Os parâmetros de todos os componentes já foram definidos.\n";
    // The newline at the start leaves a gap after the previous output, marking the end of one
    // component before the next is dealt with.
    messages["options_page_body5"] =
        "\n"
        "Componente '%s': todos os parâmetros obrigatórios foram definidos.\n";
    // First the item number, then the name, so 2 and 'postfix' give "2) Componente: postfix". The
    // parenthesis matches the style of a numbered list.
    messages["options_component_heading"] = "%s) Componente: %s";
    // The key 'q' is the usual way to leave a pager such as less, so it is quoted and not replaced
    // by a Portuguese letter.
    messages["pager_prompt"] =
        "Use as teclas de seta para navegar e 'q' para voltar ao instalador";
    messages["options_select_all_IPs"] = "Usar todos os endereços IP";
    // The three texts differ in what the counted packages need: missing ones are installed, older
    // ones upgraded, present ones removed. Each takes the number as its single value.
    messages["packages_page_body_install"] =
        "Há %s pacotes necessários para o funcionamento correto do produto que\n"
        "não foram encontrados no seu sistema.\n";
    messages["packages_page_body_upgrade"] =
        "Há %s pacotes que precisam receber upgrade\n"
        "para que o produto possa ser instalado.\n";
    messages["packages_page_body_remove"] =
        "Há %s pacotes que estão instalados, mas serão removidos.\n";
    messages["install_remove"] = "Removendo o pacote ";
    messages["install_install_package"] = "Instalando o pacote ";
    messages["install_ok"] = "As alterações foram aplicadas com êxito.";
    // Ends in a question, so an answer is expected. new_build_avail announces a new build as well,
    // but only as a notice.
    messages["install_again"] =
        "Aviso: um novo desenvolvimento do produto foi lançado enquanto o Instalador Vexon "
        "instalava os pacotes.\n"
        "Deseja instalá-lo?";

    // Messages of a run
    messages["err_send_mail"] = "Advertência: falha ao enviar o relatório de instalação por email.";
    // The file name is appended after the trailing space; err_chk_md5 works in the same way.
    messages["err_read_prodsinfo"] = "Falha ao ler as informações do produto no arquivo ";
    // The variable name http_proxy is what a user would look for in the environment and is
    // therefore not translated. "Advertência" marks it as a warning, unlike the text for librpm
    // below, which opens with "Erro".
    messages["err_set_proxyvar"] =
        "Advertência: falha ao definir a variável de ambiente http_proxy.";
    messages["installing_pkglist"] = "Instalando os seguintes pacotes:";
    messages["err_no_librpm"] = "Erro: não é possível instalar pacotes RPM sem a librpm.";
    // The quoted value is the option as typed. The options to which this applies are described on
    // the usage_deprecated page.
    messages["warn_deprecated_option"] =
        "ATENÇÃO: a opção de linha de comando '%s' está descontinuada e será ignorada.";
    messages["err_chk_md5"] = "Falha ao calcular a soma de verificação do arquivo ";
    messages["new_build_avail"] =
        "Aviso: um novo desenvolvimento do produto está disponível no servidor.";
    messages["err_no_pagers"] =
        "Advertência: não foi possível encontrar nem o utilitário 'less' nem o 'more'.";
    // Introduces components the user did not pick but which the selected ones require, so that
    // additions to the list do not come as a surprise.
    messages["added_comps_by_deps"] =
        "Os seguintes componentes serão instalados porque são exigidos pelos componentes que "
        "você selecionou:";
    // Removal has two possible causes, and the sentence names both: a conflict with something
    // being installed, or a need for something being removed. Leaving out one would make part of
    // the list look unexplained.
    messages["removed_comps_by_deps"] =
        "Os seguintes componentes serão removidos porque entram em conflito com os componentes "
        "que você selecionou para instalar ou exigem os componentes que você selecionou para "
        "remover:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: Nenhuma solução adequada foi encontrada\n"
        "para a dependência \"%s\".\n";
    // Takes the package, the version asked for and the version present, in that order. With 2.0
    // installed and 1.5 requested, the last two are 1.5 and then 2.0; swapped, the message would
    // describe an upgrade.
    messages["err_pkg_downgrade"] =
        "Não é possível fazer o downgrade do pacote '%s' para a versão %s:\n"
        "  a versão %s está instalada no momento.";
    // Has no full stop because a reason follows: either err_pkg_fileconfl or err_pkg_depconfl,
    // both beginning in lower case. Neither side carries a space at the join, so one has to be
    // added between them.
    messages["err_pkg_clash"] =
        "Os pacotes \"%s\" e \"%s\" não podem ser instalados ao mesmo tempo";
    messages["err_pkg_fileconfl"] = "devido ao conflito com o arquivo \"%s\"";
    messages["err_pkg_depconfl"] = "porque \"%s\" está em conflito com \"%s\".";
    // Heading for lines built from pkg_select_depend, which are indented by four spaces and name
    // the dependency first and the package that asks for it second.
    messages["pkg_select_reason"] =
        "O pacote \"%s\" foi escolhido devido às seguintes dependências:";
    messages["pkg_select_depend"] = "    \"%s\" de \"%s\"";
    messages["deps_report_head"] = "Os seguintes itens podem ter causado a falha da instalação:";
    // Points to the log for the remaining problems, so that the short list under deps_report_head
    // need not hold everything. %s is the path of that log.
    messages["deps_long_report"] =
        "Também foram encontrados outros problemas. Para obter detalhes,\n"
        "consulte o arquivo de registro: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "Advertência: foram detectadas origens de CD/DVD na lista de origens do APT.\n"
        "Isso pode fazer com que o Instalador Vexon trave quando o APT tentar instalar algo do "
        "CD/DVD.";
    // Asks for the same password a second time, and the trailing space keeps the typed input apart
    // from the prompt.
    messages["retype_password"] = "Digite a senha novamente: ";
    messages["user_canceled"] = "Interrompido pelo usuário";
    // The address stands on an indented line between blank lines, so that it can be picked out and
    // copied. webinterface_certificate_fingerprint uses the same two-space indent and fits beneath
    // it.
    messages["goto_webinterface_url"] =
        "\n"
        "A interface da Web foi iniciada.\n"
        "  Acesse %s no seu navegador.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " O Instalador Vexon foi fechado devido a um longo período de inatividade.";
    messages["ask_customer_feedback"] =
        "Deseja ajudar o Vexon a criar produtos melhores enviando informações \n"
        "sobre os problemas ocorridos, incluindo problemas de instalação e de upgrade?";
    messages["press_enter_to_exit"] = "Pressione ENTER para sair ...";
    // Body and title of one confirmation: both take the name of what is to be removed, and
    // cancel_uninstallation labels the way out.
    messages["confirm_uninstallation"] = "Tem certeza de que deseja remover %s?";
    messages["confirm_uninstallation_title"] = "Remoção de %s";
    // Three values: what is being upgraded, the highest version it can go to directly, and the
    // address of an article for going further. An old installation may thus need more than one
    // step.
    messages["upgrade_from_not_supported_versions"] =
        "Você pode fazer upgrade de %s somente para %s ou anterior. Se quiser fazer upgrade para "
        "a versão mais recente, consulte o seguinte artigo: %s";
    messages["os_win2003_not_supported"] =
        "O Windows Server 2003 não é mais suportado pelo Vexon. Recomendamos que você use "
        "versões mais novas do sistema operacional de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/).";
    // For the Windows Server releases from 2008 to 2012 R2 there are two texts each. The one for
    // an installed product adds the Migration Guide, because there is something to move; the one
    // without a product stops at the lifecycle policy. A change to the shared sentences has to be
    // repeated in both variants and across the releases.
    messages["os_win2008_not_supported_product_installed"] =
        "O Windows Server 2008 não é mais suportado pelo Vexon. Recomendamos que você use "
        "versões mais novas do sistema operacional de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/). Consulte o Guia de Migração "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008_not_supported_product_not_installed"] =
        "O Windows Server 2008 não é mais suportado pelo Vexon. Recomendamos que você use "
        "versões mais novas do sistema operacional de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2008r2_not_supported_product_installed"] =
        "O Windows Server 2008 R2 não é mais suportado pelo Vexon. Recomendamos que você use "
        "versões mais novas do sistema operacional de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/). Consulte o Guia de Migração "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "O Windows Server 2008 R2 não é mais suportado pelo Vexon. Recomendamos que você use "
        "versões mais novas do sistema operacional de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012_not_supported_product_installed"] =
        "O Windows Server 2012 não é mais suportado pelo Vexon. Recomendamos que você use "
        "versões mais novas do sistema operacional de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/). Consulte o Guia de Migração "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012_not_supported_product_not_installed"] =
        "O Windows Server 2012 não é mais suportado pelo Vexon. Recomendamos que você use "
        "versões mais novas do sistema operacional de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "O Windows Server 2012 R2 não é mais suportado pelo Vexon. Recomendamos que você use "
        "versões mais novas do sistema operacional de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/). Consulte o Guia de Migração "
        "(https://support.example.com/vexon/articles/migration/).";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "O Windows Server 2012 R2 não é mais suportado pelo Vexon. Recomendamos que você use "
        "versões mais novas do sistema operacional de acordo com a nossa política de ciclo de "
        "vida (https://www.example.com/vexon/lifecycle-policy/).";
    // Identical to status_not_locked, stored under a second key for the stop command. Changing one
    // alone would make the same situation read differently.
    messages["stop_already_stopped"] = "O Instalador Vexon não está em execução.";
    // Reports the request and not the end of the other run, which may continue until the stop
    // takes effect.
    messages["stop_sent"] = "Foi solicitado o encerramento do Instalador Vexon.";

    // Further texts
    messages["download_completed"] = "concluído.";
    messages["download_done"] = "foi finalizado.";
    messages["download_all_done"] = "Todos os arquivos foram baixados.";
    // This and the next three entries are names of successive stages, starting, preparing,
    // resolving and downloading, and so have no full stop.
    messages["progress_stage_init"] = "O Instalador Vexon foi iniciado";
    messages["progress_stage_prep"] = "Preparando o sistema";
    messages["progress_stage_resolv"] = "Resolvendo o pacote";
    messages["progress_stage_download"] = "Baixando os pacotes";
    messages["process_apt_get_update"] =
        "Sincronizando os arquivos de índice de pacotes do APT do Debian...";
    messages["question_continue"] = "Deseja continuar?";
    // The two examination texts are told apart only by "antes" and "depois": the first belongs to
    // the check before installation, the second to the one after it.
    messages["examine_presetup"] = "Verificando o sistema antes da instalação";
    messages["examine_postsetup"] = "Verificando o sistema depois da instalação";
    messages["examine_perform"] = "Iniciando os verificadores de componentes e de produtos...";
    messages["releases_reporter_no_updates"] =
        "Não há atualizações. Você tem as versões atualizadas dos componentes instalados.";
    messages["releases_reporter_list_empty"] = "Não há versões do produto adequadas.";
    messages["wizard_prompt_action"] = "Selecione uma ação";
    messages["wizard_prompt_action_or_number"] = "Selecione uma ação ou um número";
    messages["wizard_prompt_number"] = "Selecione um número";
    // The three sources are lower-case phrases without a full stop, so they can stand inside
    // another line: " Instalar produtos de: " followed by "mídia local", for example.
    messages["source_from_vexon"] = "servidor oficial de atualizações do Vexon";
    messages["source_from_network"] = "outro site da rede";
    messages["source_from_local"] = "mídia local";
    messages["settings_page_hdr"] = "Configurações avançadas";
    messages["releases_page_hdr"] = "Selecione os produtos a serem instalados e suas versões";
    messages["insttypes_page_hdr"] = "Selecione o tipo de instalação";
    messages["components_page_hdr"] = "Lista de componentes primários";
    // For a single component; the next entry has the plural for a group. Both leave the sentence
    // open for one of the continuations such as components_remove_also.
    messages["components_toggle_also"] =
        "Para alternar o estado deste componente, você também precisa";
    messages["components_group_toggle_also"] =
        "Para alternar o estado destes componentes, você também precisa";
    messages["components_install_remove_them"] = "Deseja fazer isso?";
    messages["components_group_deny_conflict_suggestion"] =
        "Em vez disso, tente alternar os componentes um por um.";
    messages["options_page_hdr"] = "Especificação dos parâmetros dos componentes";
    messages["packages_page_hdr"] = "Preparando o sistema para a instalação do produto";
    messages["packages_no_reqpackages"] = "Nenhum pacote precisa ser instalado.";
    messages["install_start"] = "Aplicando as alterações ao sistema";
    messages["checking_comps_status"] = "Detectando os componentes do produto instalados.";
    messages["checking_deps"] = "Verificando se as dependências dos pacotes estão resolvidas.";
    // The key contains three l's in "installling". As with other keys, the spelling is what a
    // lookup compares, so it cannot be altered here alone.
    messages["installling_pkgs"] = "Instalando os pacotes";
    messages["searching_need_pkgs"] = "Procurando os pacotes necessários.";
    messages["cancel_uninstallation"] = "Cancelar a remoção";
    messages["download_ext_catalog_feed"] = "Baixando o feed de Catálogo de Extensões...";
    messages["comps_no_options"] = "Nenhum dos componentes tem configurações de instalação.";
    // %s is the process that holds the lock. Two ways forward are offered, waiting or stopping it,
    // together with the command that shows what the process is doing, so the user can decide
    // between them.
    messages["status_locked_holder"] =
        "O bloqueio é mantido pelo processo %s. Aguarde até que ele termine ('deckwright --query-status' mostra o que ele está fazendo) ou execute 'deckwright stop' para interrompê-lo.";
    // Waiting would not help in this case, since the web assistant holds the lock while installing
    // nothing. The text therefore leaves out the advice to wait and offers finishing in the
    // browser or stopping the process.
    messages["status_locked_holder_web"] =
        "O bloqueio é mantido pelo assistente web (processo %s), que não está instalando nada agora. Conclua-o ou saia dele no navegador, ou execute 'deckwright stop' para encerrá-lo.";
    // Lets the user compare the printed value with the one the browser shows for the certificate.
    // That is the way to recognise a self-signed certificate, for which the browser has no issuer
    // to rely on.
    messages["webinterface_certificate_fingerprint"] =
        "  Impressão digital SHA-256 do certificado da interface web: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "Não é possível instalar o Vexon no Windows para computadores pessoais. Baixe e execute o "
        "Instalador do Vexon em um servidor físico ou virtual com um sistema operacional Windows "
        "Server suportado. A lista de sistemas operacionais Windows Server suportados está na "
        "política de ciclo de vida do Vexon (https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Adicionar/remover componentes";
    messages["releases_install_latest_update"] = "Instalar a atualização mais recente disponível";
    messages["usage_opt_list_sources"] =
        "Mostrar a configuração do gerenciador de pacotes do sistema";
    // The first value is the feed found in the old format and the second the one used in its
    // place. The run continues with the latter, so this is a notice and not an error.
    messages["old_format_api_ext_catalog_feed"] =
        "O feed do catálogo de extensões %s está no formato antigo; o novo formato %s será usado "
        "em seu lugar";
    // The mail texts come in pairs, a subject and a body for success and for failure, and all four
    // take the name of the machine. The bodies state that the log is attached, so a mail sent
    // without it would contradict its own text.
    messages["email_notification_subject_ok"] = "O painel em %s foi atualizado com sucesso";
    messages["email_notification_subject_err"] = "Ocorreram erros ao atualizar o painel em %s";
    messages["email_notification_body_ok"] =
        "O painel em %s foi atualizado com sucesso. O arquivo de log está em anexo.";
    messages["email_notification_body_err"] =
        "Ocorreram erros ao atualizar o painel em %s. O arquivo de log está em anexo.";
    messages["downloading_pkgs"] = "Baixando os arquivos dos pacotes";
    // The four status labels end in a space because a value or message is printed after them. The
    // first two tell how a run ended, the last two describe one still in progress: overall
    // progress and the current step.
    messages["status_label_failed"] = "Falha do Deckwright: ";
    messages["status_label_finished"] = "Deckwright concluído. ";
    messages["status_label_overall"] = "Progresso geral: ";
    messages["status_label_step"] = "Etapa atual: ";
}
