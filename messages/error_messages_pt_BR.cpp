/*
 * Stores Brazilian Portuguese error texts in the caller's message map, one assignment per key,
 * with no branches, no return value and no state of its own. Code that reads the map finds a text
 * by its key, so a key must stay exactly as spelled while its wording may change. Variable parts
 * are marked with %s, which carries no number, so arguments fill the sentence from left to right
 * and a translation can't swap them. Some texts are whole messages; others end in a blank, a colon
 * or a line break, or start with one of these, so that more text can be joined on. Long texts are
 * split into adjacent literals that the compiler glues together with nothing between them, so the
 * blank at the end of a piece is what separates two words.
 */
#include "messages/MessageSets.h"

// Brazilian Portuguese error messages: the texts of failures and of rejected
// setting values, with the same values and joining blanks as English.
void fill_error_messages_pt_BR(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "Você não especificou o nome do componente na descrição de um componente.";
    messages["err_no_debpartver"] = "Ocorreu um erro interno em DebVersion, linha <line number>";

    // External commands
    messages["err_exec_cmd"] = " O comando completo era: %s";
    // The pipe, fork, exec and signal texts have no placeholder, so they can't name the command
    // that failed. err_exec_cmd can supply it: its leading blank lets it follow a finished
    // sentence directly.
    messages["err_exec_pipefail"] =
        "Não foi possível criar pipes para a comunicação interna entre processos.";
    messages["err_exec_forkfail"] =
        "Falha ao executar um comando externo: a operação fork() falhou.";
    messages["err_exec_execfail"] =
        "Falha ao executar um comando externo: a operação exec() falhou.";
    messages["err_exec_signal"] =
        "O processo executado foi encerrado porque recebeu do sistema um sinal não tratado.";
    // Unlike err_exec_execfail, this one names the command, since a missing program is something
    // the user can correct by installing it.
    messages["err_exec_cmd_not_found"] =
        "Falha ao executar o comando externo '%s': comando não encontrado.";
    // Command first, exit status second. With dpkg-query and 2 it reads "O comando externo
    // 'dpkg-query' terminou com o status 2, diferente de zero."
    messages["err_exec_non_zero"] =
        "O comando externo '%s' terminou com o status %s, diferente de zero.";
    messages["err_empty_output"] = "Nenhum dado recebido do utilitário %s.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Falha ao bloquear o arquivo <file name> devido a um erro do sistema.";
    messages["err_lock_locked"] = "O Instalador Vexon já está em execução.";
    // Path first, then the system's reason. Nothing follows the second placeholder, so the message
    // ends exactly as the reason does.
    messages["err_lock_file"] = "Falha ao bloquear o arquivo %s devido a um erro do sistema: %s";
    // Takes the path alone, while err_unlock_failed also takes a reason. The two are not
    // interchangeable, because their argument counts differ.
    messages["err_lock_shutdown"] = "Não foi possível desbloquear o arquivo %s";
    messages["err_bad_semnum"] =
        "Ocorreu um erro durante a tentativa de bloquear um arquivo. Erro em Lock, linha ..";
    messages["err_lock_failed"] = "Não foi possível bloquear o arquivo %s: %s";
    messages["err_unlock_failed"] = "Não foi possível desbloquear o arquivo %s: %s";
    // Reports that the state of the lock could not be found out. That is a different result from
    // err_lock_locked, which says another run is already active.
    messages["err_lock_test"] = "Não foi possível verificar se o arquivo %s está bloqueado: %s";

    // Numbers
    messages["err_non_digit"] = "Formato de número inválido.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Há um erro no arquivo de configuração do Instalador Vexon.";
    // readInfo() and Package are names from code, so they stay untranslated inside the Portuguese
    // sentence.
    messages["err_basepkg_noread"] =
        "Erro interno: o método readInfo() não é suportado pela classe Package";
    messages["err_cache_pkgvers"] = "O número da versão está ausente na descrição do pacote.";
    // States the form of a description entry: one character, then a colon. "N:abc" fits it, while
    // "Nabc" has "a" as its second character and is the case described here.
    messages["err_cache_semicolon"] =
        "Entrada malformada na descrição do pacote: o segundo caractere não é dois-pontos.";
    // A line too short to be an entry has its own text, apart from the missing colon above,
    // because it may not even have a second character to examine.
    messages["err_cache_shortline"] =
        "Descrição de pacote malformada:\n"
        "uma das linhas é curta demais para ser uma descrição.";
    messages["err_cache_multitag"] = "Entradas duplicadas na descrição do pacote.";
    messages["err_cache_descend"] = "Descrição de pacote malformada.";
    messages["err_cache_unexpend"] = "O arquivo está incompleto";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Não foi possível baixar a soma MD5 do novo binário do Instalador Vexon.";
    messages["err_selfupg_avail_ver_too_low"] =
        "A versão %s baixada não é adequada para a instalação do produto que você selecionou.";
    // The first line gives the fact and the second a possible cause. The line break is part of the
    // text, so whoever prints it must expect two lines.
    messages["err_unable_to_satisfy_version"] =
        "A versão necessária '%s' não foi encontrada no servidor.\n"
        "Isso pode acontecer devido a um erro de configuração na origem da instalação.";
    // Ends in a colon and a blank instead of %s: the reason is appended to the text, not formatted
    // into it. Dropping the blank would run the two together.
    messages["err_self_upgrade_failed"] =
        "Não foi possível obter a versão necessária do Instalador Vexon: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Não foi possível instalar os componentes selecionados devido a problemas de "
        "dependência de pacotes.";
    // Word for word the same as err_deps_nochance but under its own key, so a change of wording
    // has to be made in both places.
    messages["err_bad_deps"] =
        "Não foi possível instalar os componentes selecionados devido a problemas de "
        "dependência de pacotes.";
    // The placeholder is the package that must be removed from the system before the installation
    // can go on, not the package being installed.
    messages["err_deps_badpkg"] =
        "Não é possível prosseguir com a instalação até que o pacote %s seja removido do sistema.";
    messages["err_deps_resolve_build"] = "Não foi possível instalar o pacote \"%s\".";
    // The missing dependency comes first and the package that needs it second. Swapped arguments
    // would still form a correct sentence but blame the wrong package. The backslashes only keep
    // the inner double quotes from ending the literal.
    messages["err_deps_install_build"] =
        "A dependência de \"%s\" exigida\n"
        " pelo pacote \"%s\" não foi resolvida.";
    // The list of conflicting components is appended after the closing colon and blank. The text
    // has no placeholder for it, and neither has err_deps_deny_implicit_remove below.
    messages["err_deps_conflict"] =
        "As solicitações de instalação ou remoção dos seguintes componentes estão em conflito "
        "entre si: ";
    messages["err_deps_deny_implicit_remove"] =
        "Para remover alguns dos componentes solicitados, você também precisa remover "
        "explicitamente os seguintes componentes: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Não foi possível compilar a expressão regular '%s': %s";
    messages["err_bad_match_arg"] =
        "Erro interno do instalador: o argumento NULL foi especificado em vez de uma cadeia de "
        "texto (Regexp:match(), linha 31).";
    messages["err_regexp_nomem"] =
        "Durante a pesquisa com uma expressão regular, o sistema ficou sem memória.";
    // The next messages tell apart the search functions by name: getNumSubexpr and matchSub need
    // an expression with subexpressions, while getMatch is for those without. The function names
    // must match the code and are not translated.
    messages["err_bad_subexpr"] =
        "Falha ao chamar a função getNumSubexpr: esta função aceita apenas expressões regulares "
        "que contêm subexpressões.";
    messages["err_bad_subexpr2"] =
        "Falha ao chamar a função matchSub: esta função aceita apenas expressões regulares que "
        "contêm subexpressões.";
    // Says the same as err_regexp_nomem in slightly different words. The separate key lets two
    // places that run out of memory be told apart by their key.
    messages["err_regexp_nomem2"] =
        "Ao executar uma pesquisa com uma expressão regular, o sistema ficou sem memória.";
    messages["err_bad_submatch"] =
        "Falha ao chamar a função getMatch: esta função aceita apenas expressões regulares que "
        "suportam subcorrespondências.";
    messages["err_badmatch"] =
        "Falha ao chamar a função getMatch: esta função não suporta subexpressões. As "
        "subexpressões exigem o uso da função matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Falha ao inicializar a biblioteca RPM.";
    // The first line is shared with the rpm and installed-products variants, and the second names
    // the source that failed, here dpkg-query. Keeping the first line equal makes the same failure
    // look alike on each package system.
    messages["err_deb_info_brief"] =
        "Não foi possível obter as informações sobre os pacotes instalados no sistema:\n"
        "Falha ao ler a saída do utilitário dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Falha ao obter as informações sobre o pacote %s no repositório apt.";
    messages["err_rpm_info_brief"] =
        "Não foi possível obter as informações sobre os pacotes instalados no sistema:\n"
        "Falha ao ler a saída do utilitário rpm.";
    // Stops at a colon with no blank or line break after it, so text joined on must bring its own
    // separator. The two variants below carry the cause themselves after a line break.
    messages["err_rpm_info_full"] =
        "Não foi possível obter as informações detalhadas sobre os pacotes instalados no sistema:";
    // This variant is for failing to open the output of rpm. err_rpm_info_full_read_done covers a
    // failure while reading output that was already open.
    messages["err_rpm_info_full_read"] =
        "Não foi possível obter as informações detalhadas sobre os pacotes instalados no sistema:\n"
        "Falha ao abrir a saída do utilitário rpm.";
    messages["err_rpm_info_full_read_done"] =
        "Não foi possível obter as informações detalhadas sobre os pacotes instalados no sistema:\n"
        "Falha ao ler a saída do utilitário rpm.";
    messages["err_msi_info_brief"] =
        "Não foi possível obter as informações sobre os pacotes instalados no sistema:\n"
        "Falha ao obter a lista de produtos instalados.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Há um erro de sintaxe na linha '%s':\n"
        "os valores devem ser separados por espaços em branco.";
    messages["err_empty_version"] = "A versão não foi especificada. Erro em Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Erro de sintaxe no arquivo %s:\n"
        "%s";
    messages["err_inf3_root"] = "Não foi encontrado um elemento raiz XML no arquivo %s";
    // Here a root element exists but has the wrong name. err_inf3_root covers the case where there
    // is none at all, so the two send the reader to different mistakes in the file.
    messages["err_inf3_nonprod"] =
        "Erro de sintaxe no arquivo %s:\n"
        "o elemento raiz tem um nome incorreto.";
    messages["err_inf3_noid"] = "O atributo 'id' do elemento raiz não foi encontrado no arquivo %s";
    messages["err_prod_keypkg"] =
        "A lista de pacotes principais do produto não foi encontrada no arquivo %s";
    messages["err_inf3_norel"] = "Não há lista de versões de lançamento do produto no arquivo %s";
    // For this message and the attribute messages after it, the file comes first and the place
    // inside that file second. The attribute name is written into the text, in quotes and
    // untranslated, because it must be searched for in the XML as it stands.
    messages["err_inf3_relid"] =
        "O atributo de versão de lançamento 'id' não foi encontrado no arquivo %s, em %s";
    messages["err_inf3_relname"] =
        "O atributo de versão de lançamento 'name' não foi encontrado no arquivo %s, em %s";
    messages["err_inf3_relver"] =
        "O atributo de versão de lançamento 'version' não foi encontrado no arquivo %s, em %s";
    messages["err_inf3_upgalw"] =
        "O atributo de versão de lançamento 'upgrade_allowed_from' não foi encontrado no "
        "arquivo %s, em %s";
    messages["err_inf3_vndr"] =
        "O atributo de construção 'os_vendor' não foi encontrado no arquivo %s, em %s";
    messages["err_inf3_osname"] =
        "O atributo de construção 'os_name' não foi encontrado no arquivo %s, em %s";
    messages["err_inf3_osver"] =
        "O atributo de construção 'os_version' não foi encontrado no arquivo %s, em %s";
    messages["err_inf3_osarch"] =
        "O atributo de construção 'os_arch' não foi encontrado no arquivo %s em %s";
    messages["err_inf3_bcfg"] =
        "O atributo de construção 'config' não foi encontrado no arquivo %s, em %s";
    // The general form: the attribute name is itself the argument, and no file is named. Use the
    // specific texts above where the file and place are known.
    messages["err_missing_attr"] = "O atributo %s não foi encontrado.";
    // Covers a 'config' attribute that is present but empty, as opposed to err_inf3_bcfg, where
    // the attribute was not found.
    messages["err_inf_fname"] = "O atributo de construção 'config' está vazio.";
    // Same wording and same two arguments as err_inf3_parse: the file, then the parser's detail on
    // a line of its own.
    messages["err_config_parse"] =
        "Erro de sintaxe no arquivo %s:\n"
        "%s";
    messages["err_binf3_build"] = "O elemento raiz tem um nome incorreto no arquivo %s";
    messages["err_binf3_comps"] =
        "A lista de componentes do produto não foi encontrada no arquivo %s";
    // The argument is a component name, although err_binf3_comps just above takes a file name.
    messages["err_binf3_compkey"] = "A lista de pacotes principais do componente %s está vazia.";

    // Components and builds
    messages["err_comp_instalr"] = "O componente %s já está instalado.";
    messages["err_comp_uninstall_not_supported"] = "O componente %s não pode ser removido.";
    messages["err_comp_notavail"] = "O componente %s não está disponível.";
    messages["err_comp_required"] =
        "Não foi possível excluir o componente %s:\n"
        "ele é um componente obrigatório.";
    // Differs from err_comp_required only in the verb, "remover" instead of "excluir". Both refuse
    // because the component is mandatory, so their second lines should stay equal.
    messages["err_comprem_required"] =
        "Não foi possível remover o componente %s:\n"
        "ele é um componente obrigatório.";
    // Takes both configuration files, since the mismatch is between their package lists and
    // neither one can be called wrong on its own.
    messages["err_misheaders"] =
        "Os arquivos de configuração %s e %s do Instalador Vexon contêm listas de pacotes que "
        "não coincidem.";
    messages["err_mispkg"] =
        "O pacote %s não foi encontrado em nenhum dos repositórios de pacotes e, portanto, não "
        "pode ser instalado.";
    messages["err_incompatible_products"] =
        "Os produtos '%s' e '%s' não podem ser instalados no mesmo servidor.";

    // Downloads and package sources
    messages["err_curl_init"] = "Falha ao inicializar a biblioteca 'curl'.";
    messages["err_curl_setup"] = "Falha ao configurar a biblioteca 'curl'.";
    // The reason goes on its own line because it comes from outside this text and may be long.
    messages["err_pkg_dwnld"] =
        "Falha ao baixar o arquivo %s:\n"
        "%s";
    messages["err_misfile"] = "O arquivo %s não foi encontrado.";
    // Three arguments in the order file, expected sum, actual sum. Exchanging the last two would
    // tell the user that the configuration file holds the sum that was in fact computed from the
    // download.
    messages["err_mk5check"] =
        "A soma de verificação MD5 do arquivo %s não corresponde ao valor especificado no "
        "arquivo de configuração. Esperado: %s, real: %s.";
    messages["err_no_apt"] = "O utilitário 'apt' não foi encontrado no sistema.";

    // Installation
    messages["err_downgrade"] =
        "Uma versão mais recente do pacote %s está instalada no seu sistema.\n"
        "A instalação não continuará.";
    messages["err_unkn_pkgtype"] =
        "Erro interno em Installer, linha 251: tipo de pacote desconhecido.";
    // The transaction texts share a first line with the consequence, and the second line names the
    // step that failed. Pipe, fork and non-blocking mode say the transaction could not be run; the
    // read and signal texts below say the error came while it was running.
    messages["err_rpmtrans_pipe"] =
        "Não foi possível executar uma transação RPM.\n"
        "Falha ao criar um pipe: %s";
    messages["err_rpmtrans_fork"] =
        "Não foi possível executar uma transação RPM.\n"
        "Falha ao executar uma operação fork: %s";
    // The reason stands on a third line here, whereas the pipe and fork texts put it after a colon
    // on the second.
    messages["err_rpmtrans_noblock"] =
        "Não foi possível executar uma transação RPM.\n"
        "Falha ao colocar um pipe no modo sem bloqueio:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Ocorreu um erro durante a execução de uma transação RPM:\n"
        "falha ao ler de um pipe.";
    messages["err_rpmtrans_sig"] =
        "Ocorreu um erro durante a execução de uma transação RPM:\n"
        "um sinal não tratado foi recebido do sistema.";
    messages["err_undef_wmode"] = "Erro interno em main, linha 348: modo de operação desconhecido.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Execute o Instalador Vexon com a opção --show-releases ou o comando 'list' para obter a "
        "lista de produtos e suas versões mais recentes disponíveis para instalação. Use a opção "
        "--show-all-releases ou o comando 'list-all' para obter a lista de todos os produtos e "
        "suas versões na origem da instalação.";
    // Looks for the product alone. err_no_release_id below is for a product and a version
    // together, and takes the version first.
    messages["err_no_product_id"] = "Não há nenhum produto com o ID '%s' na origem da instalação.";
    messages["err_no_release_id"] =
        "Não há nenhuma versão com o ID '%s' do produto '%s' na origem da instalação.";
    // The advice is to upgrade, because the installed version is no longer offered at the source
    // and so gets no more updates from there.
    messages["err_rel_nocurrent"] =
        "A versão atualmente instalada do produto com o ID '%s' não está mais disponível na "
        "origem da instalação.\n"
        "Faça upgrade para a próxima versão disponível do produto para receber atualizações de "
        "software.";
    messages["err_prod_nocurrent"] = "O produto '%s' ainda não está instalado.";
    // Version first, product second. The case is narrower than err_rel_nocurrent: the source
    // offers neither this version nor one able to upgrade it, so no upgrade is suggested.
    messages["err_installed_release_not_offered"] =
        "A versão %s do produto '%s' está instalada, mas esta origem de instalação não oferece "
        "essa versão nem uma versão que possa atualizá-la.";

    // Runs and options
    messages["err_no_command"] =
        "Nenhuma opção de comando foi especificada.\n"
        "Para obter a lista de opções de comando, execute o utilitário Instalador Vexon com a "
        "opção --help-options.";
    // The blank at the end lets a further sentence follow. A trim of trailing blanks over this
    // file would break such joins.
    messages["err_stopped_by_user"] = "A instalação foi interrompida a pedido de um usuário. ";
    // Says "provavelmente" because lack of space is only a likely cause here.
    // err_download_folder_full states it as a fact and names the folder.
    messages["err_no_space2"] =
        "Não foi possível baixar o arquivo, provavelmente por falta de espaço livre em disco.\n";
    messages["err_rcfile_open"] =
        "Não foi possível ler o arquivo de configuração do instalador %s.";
    messages["err_unkn_option"] =
        "Foi especificada uma opção desconhecida. Execute o Instalador Vexon com a opção "
        "--help-options para ver as opções disponíveis na interface baseada em opções que você "
        "está usando.";
    // Ends in a line break so that the arguments found after the last option can be listed below
    // it. They are appended, as the text has no placeholder for them.
    messages["err_unkn_arg"] =
        "Erro ao analisar a linha de comando: não pode haver mais argumentos depois das opções.\n"
        "Os seguintes argumentos foram encontrados depois da última opção:\n";
    // The two option names are inserted bare, so the arguments must bring their own dashes.
    // err_opt_conflict differs: it already contains '--' before each placeholder.
    messages["err_cmd_override"] =
        "Foi especificada uma combinação incorreta de opções.\n"
        "As opções %s e %s não podem ser usadas juntas.\n"
        "Consulte a página de ajuda do instalador para obter detalhes (execute o Instalador "
        "Vexon com a opção --help-options).";
    // Value first, parameter second, the reverse of err_param_invalid. The words 'yes' and 'no'
    // stay in English because they are what the user has to type; "sim" would be another value.
    messages["err_bool_val"] =
        "O valor incorreto '%s' foi especificado para o parâmetro '%s'.\n"
        "Você só pode usar os valores 'yes' ou 'no' com este parâmetro.";
    messages["err_rc_syntax"] = "Erro de sintaxe no arquivo de configuração do Instalador Vexon:";
    // Marked "ATENÇÃO", as is err_rc_ignored: both are worded as warnings about one parameter,
    // whose name is appended after the colon and blank. The second says outright that the
    // parameter is ignored.
    messages["err_rc_param"] =
        "ATENÇÃO: Parâmetro desconhecido no arquivo de configuração do Instalador Vexon: ";
    messages["err_rc_ignored"] =
        "ATENÇÃO: Parâmetro obsoleto ignorado no arquivo de configuração do Instalador Vexon: ";
    messages["err_rc_line"] =
        "'%s'\n"
        "Todas as linhas devem estar no formato 'parameter_name=parameter_value'.";
    // For a line with no equals sign at all, such as 'source'. The line itself is quoted first, so
    // the text can follow a heading like err_rc_syntax.
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "O sinal de igual (=) está ausente.\n"
        "Todas as linhas devem estar no formato 'parameter_name=parameter_value'.";
    // For a line whose value is missing, such as 'source='. It has the equals sign, so the advice
    // of err_rc_eqsign would be misleading.
    messages["err_rc_value"] =
        "'%s' - o valor do parâmetro está ausente.\n"
        "Todas as linhas devem estar no formato 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "As opções --enable-xml-output e --show-os-list não podem ser usadas ao mesmo tempo.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Não foi possível calcular a soma de verificação MD5 do arquivo %s.";
    messages["err_pkgopen"] =
        "Não foi possível instalar o pacote %s porque houve falha ao abrir o arquivo do pacote.";
    // Opening the package file, reading its header and adding it to the transaction are three
    // successive steps, each with its own text. The opening words are the same, so the last part
    // is what shows how far the package got.
    messages["err_pkgread_rpmts"] =
        "Não foi possível instalar o pacote %s porque houve falha ao ler o cabeçalho do pacote.";
    messages["err_pkg_instadd"] =
        "Não foi possível instalar o pacote %s porque houve falha ao adicionar o pacote à "
        "transação RPM.";
    // Names no package, since the unresolved dependencies concern the set being installed and not
    // one file.
    messages["err_rpmtrans_check"] =
        "Falha ao instalar os pacotes:\n"
        "o Instalador Vexon não conseguiu resolver as dependências dos pacotes.";
    messages["err_pkgread"] = "Falha ao ler o arquivo de pacote %s.";
    messages["err_syscache_open"] = "Falha ao abrir o arquivo %s.";
    messages["err_syscache_read"] = "Falha ao ler uma descrição de pacotes do arquivo %s.";
    messages["err_no_cm"] =
        "Erro interno em SourceSysStd, linha 36: o objeto ComponentManager está ausente.";

    // Console
    messages["err_user_lost"] = "Você acabou de encerrar sua sessão pressionando Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Falha ao criar o diretório %s: %s";
    messages["err_empty_comp"] = "Não há pacotes no componente %s.";
    messages["err_rmfile2"] = "Não foi possível excluir o arquivo %s: %s";
    messages["err_copy1"] = "Não foi possível copiar o arquivo %s porque esse arquivo não existe.";
    // The file comes first and the directory found in its place second. err_copy1 is for the case
    // where nothing exists at that path.
    messages["err_copy2"] =
        "Não é possível copiar o arquivo %s porque existe um diretório %s, e não o arquivo.";
    // Source first, destination second. The text means that an existing file is not overwritten by
    // the copy.
    messages["err_copy3"] =
        "Não foi possível copiar o arquivo %s para %s porque já existe um arquivo com esse nome.";
    // A full stop follows the reason here and in the four open, read and write texts below, while
    // err_mkdir and err_rmfile2 end with the reason itself. A reason that brings its own full stop
    // would show two.
    messages["err_opendir"] = "Falha ao abrir o diretório %s: %s.";
    messages["err_fileread1"] = "Falha ao abrir o arquivo %s: %s.";
    // Opening for writing and the writing itself (err_filewrite2) are kept apart: the first leaves
    // the contents unwritten, the second may stop partway through.
    messages["err_filewrite1"] = "Falha ao abrir o arquivo %s para gravação: %s.";
    messages["err_fileread2"] = "Falha ao ler o arquivo %s: %s.";
    messages["err_filewrite2"] = "Falha ao gravar no arquivo %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Erro interno: tipo de configurador do sistema incompatível.";
    messages["err_yum_no_repos"] =
        "Não há repositórios Yum habilitados. A instalação não é possível.";
    messages["err_installation_stopped_apt_error"] =
        "O utilitário 'apt' não conseguiu instalar os pacotes necessários.";
    messages["err_noquote_closed"] = "Não foram encontradas as aspas de fechamento.";
    messages["err_sysconf_init"] = "Erro interno: seqüência inadequada de funções chamadas.";
    messages["err_download_mkdir"] = "Não foi possível criar o diretório %s.";
    // The check itself failed, so it is unknown whether another run is active. err_lock_locked is
    // the text for a definite yes.
    messages["err_chk_exclusive"] = "Falha ao verificar se o Instalador Vexon já está em execução.";
    messages["err_component_not_resolved"] =
        "Ocorreu um erro interno no Instalador Vexon, Component, linha 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Não foi possível criar o arquivo %s";
    // Wrapped by hand with line breaks to suit a terminal, so edits to the wording may need the
    // lines broken anew. The commands, option names and the certificate path are literal examples,
    // not placeholders; the text takes no arguments.
    messages["err_ssl_strong_recomended"] =
        "Advertência: recomendamos que você se conecte ao assistente de instalação\n"
        "baseado na Web por meio de uma conexão segura, para evitar que sua senha\n"
        "administrativa seja interceptada por terceiros. Para isso, execute\n"
        "o comando installer_file_name --web-interface --ssl-cert\n"
        "/root/my_server_cert.pem, em que /root/my_server_cert.pem é o caminho\n"
        "para o arquivo do certificado SSL que você usará para proteger as conexões\n"
        "com o Vexon. Ele deve ser um certificado SSL válido adquirido de uma\n"
        "autoridade de certificação ou um certificado SSL autoassinado.\n"
        "Se você entende os riscos de segurança e não deseja usar uma conexão\n"
        "segura, execute o comando installer_file_name --web-interface --without-ssl.\n";
    // Setting first, then the refused value. It does not say what is wrong with the value; the
    // param_ texts below are the explanations, written as complete sentences that make sense on
    // their own.
    messages["err_param_invalid"] =
        "Não foi possível aplicar a configuração '%s' devido a um valor incorreto ('%s')";
    messages["param_path_not_valid"] = "O caminho especificado não é válido.";
    // A path may be well formed and still be refused here for not being absolute. Whether it
    // exists or is a directory is the subject of other texts in this group.
    messages["param_path_not_full"] =
        "O caminho especificado não é completo. Especifique um caminho completo.";
    messages["param_path_not_directory"] = "O caminho especificado não é um diretório.";
    messages["param_path_contains_invalid_characters"] =
        "O caminho especificado contém caracteres não suportados. Somente caracteres do alfabeto "
        "latino são suportados.";
    messages["param_path_not_exists"] = "O caminho especificado não existe.";
    // The limit counts as allowed: with 8, "pelo menos 8" accepts eight characters and refuses
    // seven. The number is inserted through %s like any other argument.
    messages["param_password_too_short"] =
        "A senha especificada é curta demais. A senha deve ter pelo menos %s caracteres.";
    // "Não deve ter mais de" also includes the limit: with 16, a password of sixteen characters is
    // accepted and one of seventeen is not.
    messages["param_password_too_long"] =
        "A senha especificada é longa demais. A senha não deve ter mais de %s caracteres.";
    messages["param_password_contains_invalid_characters"] =
        "A senha especificada contém símbolos não suportados.";
    // For a check that ended without a known reason, so it does not claim that the password broke
    // a rule.
    messages["param_password_validation_failed"] =
        "Não foi possível validar a senha especificada por um motivo desconhecido.";
    messages["param_value_not_in_list"] = "O valor deve ser um dos seguintes: %s.";
    messages["param_value_not_integer"] = "O valor deve ser um número inteiro.";
    messages["param_value_not_number"] = "O valor deve ser um número.";
    // The bound itself is permitted: with 10, the value 10 passes and 9 does not.
    // param_value_too_large is inclusive in the same way at the other end.
    messages["param_value_too_small"] = "O valor deve ser no mínimo %s.";
    messages["param_value_too_large"] = "O valor deve ser no máximo %s.";
    // Counts characters, while param_value_too_small compares the size of the number. For "5" with
    // a minimum of 2 characters this text applies, even if 5 is large enough as a number.
    messages["param_value_too_short"] = "O valor deve ter pelo menos %s caracteres.";
    messages["param_value_too_long"] = "O valor não deve ter mais de %s caracteres.";
    messages["param_value_no_match"] = "O valor não corresponde ao padrão %s.";
    messages["param_value_not_url"] = "O valor deve ser uma URL, por exemplo %s.";
    messages["param_value_not_email"] = "O valor deve ser um endereço de e-mail, por exemplo %s.";
    // Spells out the rule because the example alone would not show it: "localhost" has one part
    // and is refused, while two parts joined by a dot are the least that is accepted.
    messages["param_value_not_domain"] =
        "O valor deve ser um nome de domínio de pelo menos duas partes separadas por pontos, cada "
        "uma formada por letras latinas, dígitos e hifens, por exemplo %s.";
    // Needs two examples, a host name and then an IPv4 address, where the other format messages
    // take one.
    messages["param_value_not_hostname"] =
        "O valor deve ser um nome de host ou um endereço IPv4, por exemplo %s ou %s.";
    // Puts the cause in the product catalogue, not in the user's input: the value was neither
    // accepted nor refused, and typing another one won't help.
    messages["param_value_check_failed"] =
        "Não foi possível verificar o valor porque a configuração está declarada incorretamente no "
        "catálogo de produtos.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Ocorreu um erro durante a execução das ações PREP da instalação (consulte o registro "
        "para obter detalhes). A instalação foi revertida.";
    // Unlike the PREP text, this one does not say the installation was rolled back. That sentence
    // must not be copied here, as it would tell the user that the product is gone.
    messages["err_post_actions_failed"] =
        "Ocorreu um erro durante a execução das ações POST da instalação (consulte o registro "
        "para obter detalhes).";
    messages["err_examine_launch_failed"] = "Falha ao iniciar o script de verificação '%s'.";
    // Starts with a line break and a blank, so it drops to a new line after whatever was printed
    // before it, such as the problems found.
    messages["err_examine_stopped"] =
        "\n"
        " Resolva todos os problemas encontrados e execute o Instalador Vexon novamente.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom não é permitido no modo não interativo. Para executar uma "
        "instalação personalizada, use a opção --install-component.";
    messages["err_not_root"] = "O Instalador Vexon deve ser executado com privilégios de root.";
    // "Inteiro positivo" excludes zero as well as negative numbers and fractions.
    messages["err_retry_arg"] =
        "Argumento incorreto para a opção %s: ele deve ser um número inteiro positivo.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Falha ao analisar o feed de Catálogo de Extensões: %s.";
    messages["err_ext_catalog_feed_parse_item"] =
        "Falha ao analisar um item do feed de Catálogo de Extensões: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Falha ao coletar os pacotes do Catálogo de Extensões: %s.";
    // Extension name, package name, then the reason on its own line. The removal text below takes
    // the same three in the same order.
    messages["err_ext_package_install"] =
        "Falha ao instalar a extensão '%s' (pacote: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Falha ao desinstalar a extensão '%s' (pacote: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] =
        "Os seguintes componentes do produto não foram encontrados: %s. ";
    // Product first, then the list of missing components. Most texts that pair a product with
    // something else put the product second, so this order is easy to get wrong.
    messages["err_comps_not_found_in_prod"] =
        "Os seguintes componentes não foram encontrados no produto '%s': %s. ";
    // Written to follow either of the two texts above, which end in a full stop and a blank for
    // that purpose.
    messages["err_comps_not_found_use_list"] =
        "Use o comando 'list' para verificar os nomes de componentes disponíveis.";
    // Four arguments: the component asked for, its group, the installed alternative that blocks
    // it, and the one to remove first. A name that appears in two places has to be passed twice,
    // because a placeholder can't refer back to an earlier one.
    messages["err_comp_switch_not_allowed"] =
        "O componente %s não pode ser instalado: ele é uma alternativa no grupo %s, e a alternativa instalada %s não pode ser trocada por ele. Remova %s primeiro.";
    messages["err_cmd_upgrade_no_smth"] =
        "O comando 'upgrade' exige que a versão seja especificada explicitamente. ";
    // One of two endings for err_cmd_upgrade_no_smth, whose trailing blank joins them. This one is
    // for a command line without a product ID; err_cmd_upgrade_no_release is for one whose version
    // is the open point.
    messages["err_cmd_upgrade_no_product"] =
        "Comece adicionando à linha de comando o ID do produto para o qual você deseja fazer "
        "upgrade, da tabela acima ou da saída do comando 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Verifique se a linha de comando contém o ID do produto e a versão, ou o ID de "
        "liberação. Consulte a tabela acima ou a saída do comando 'list' para ver os valores "
        "possíveis.";
    messages["err_opt_conflict"] = "As opções '--%s' e '--%s' não podem ser especificadas juntas";
    // The option that was given comes first and the one it depends on second. Names go in without
    // dashes: "options" and "components" give '--options' and '--components'.
    messages["err_opt_requires"] = "A opção '--%s' exige que a opção '--%s' seja especificada";
    messages["err_opt_list_requires_exact_release"] =
        "As opções --presets, --components e --options exigem que a versão exata seja "
        "especificada, como ID de liberação ou como ID do produto e versão";
    // A version number alone does not identify a release, since several products may use the same
    // one. The quoted argument is the version that came without a product.
    messages["err_opt_version_requires_prod_id"] =
        "Um ID de produto deve ser especificado junto com a versão '%s' para especificar uma "
        "versão de lançamento";
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Não foi possível encontrar a versão de lançamento '%s' no produto '%s'";
    messages["err_opt_no_rel_id"] =
        "Não foi possível encontrar a versão com o ID de liberação '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Somente o seletor de ID do produto é permitido para o comando '%s'.";
    messages["err_opt_no_installed_prods"] =
        "Ainda não há produtos instalados. Use primeiro o comando 'install' para instalar um.";
    // The required product ID comes first and the one given second, the same expected-then-actual
    // order as in err_mk5check.
    messages["err_opt_panel_only_requires_vexon"] =
        "A opção --panel-only exige que o seletor de ID do produto seja '%s'; especificado: '%s'";
    messages["err_opt_need_prod_id"] =
        "Especifique o produto a ser alterado adicionando o seletor de ID do produto à linha de "
        "comando. Os seguintes produtos estão instalados no momento: %s.";
    messages["err_opt_unknown_command"] =
        "Comando desconhecido: %s\n"
        "Use o comando 'help' sem argumentos para obter a lista de comandos disponíveis.";
    // The command name lands inside a command to be typed: for "install" the user sees 'help
    // install -v'.
    messages["err_opt_parse_add"] =
        "Execute o Instalador Vexon com as opções 'help %s -v' para obter detalhes sobre as "
        "opções disponíveis com este comando.";
    // Ends in a blank so that err_opt_selector_use_list can follow. The same holds for
    // err_opt_selector_ambigous, which means several matches where this one means none.
    messages["err_opt_selector_no_match"] =
        "O seletor '%s' não corresponde a nenhum ID de produto, ID de liberação, nível de "
        "liberação ou versão. ";
    messages["err_opt_selector_ambigous"] = "O seletor '%s' é ambíguo. ";
    messages["err_opt_selector_use_list"] =
        "Use o comando 'list' ou 'list-all' para listar as entidades conhecidas.";
    // The texts on multiple products, release IDs and versions take the whole list as one argument
    // and end in a blank, ready for err_opt_selector_only_one.
    messages["err_opt_selector_multiple_prod_ids"] =
        "Não é possível selecionar vários produtos ao mesmo tempo: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Não é possível selecionar vários IDs de liberação ao mesmo tempo: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Não é possível selecionar várias versões ao mesmo tempo: %s. ";
    // Two different kinds of selector clash here, so it has an argument for each: the release ID,
    // then the version.
    messages["err_opt_selector_rel_id_and_version"] =
        "Não é possível selecionar o ID de liberação '%s' e a versão '%s' ao mesmo tempo. ";
    messages["err_opt_selector_only_one"] = "Especifique somente um deles na linha de comando.";
    messages["err_opt_show_options_wo_components"] =
        "A opção --show-options é usada somente com --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "A opção --interactive-uninstall é usada somente com --remove-everything";
    // Offers two ways on, because repeating the installation is not one: 'update' to renew the
    // version, 'add' to put in more components.
    messages["err_prod_ver_already_installed"] =
        "A versão %s do produto '%s' já está instalada. Use o comando 'update' para atualizá-la "
        "ou o comando 'add' para instalar componentes adicionais.";

    // Further texts
    messages["err_unkn_comp_status"] =
        "um código desconhecido foi atribuído ao componente do produto.";
    // The list is there but has no entries; err_binf3_comps is for a list that was not found.
    messages["err_binf3_nocomps2"] = "A lista de componentes do produto está vazia.";
    messages["err_no_inst_types"] =
        "Um tipo de instalação só pode ser escolhido para um produto que ainda não está instalado.";
    messages["err_build_incomp"] =
        "A versão de construção que você tentou instalar não é adequada ao seu sistema "
        "operacional.";
    messages["err_srcs_empty"] =
        "Não foi possível obter os pacotes porque você não especificou de onde baixá-los.";
    messages["err_aptget_update_exec"] = "Falha ao atualizar o cache do apt.";
    messages["err_debinstall"] = "Ocorreu um erro na tentativa de instalar os pacotes.";
    messages["err_deb_inst_exec"] = "Falha ao executar um comando de instalação de pacotes.";
    // The list of packages comes first, then the order of work: correct the cause found in the
    // log, and only then repeat the same command, which completes these packages.
    messages["err_packages_unfinished"] =
        "Estes pacotes não foram instalados completamente: %s. As mensagens do "
        "gerenciador de pacotes estão no log; depois de corrigir a causa, execute o "
        "mesmo comando novamente para concluí-los.";
    // Rests on what the package database shows, not on how a command ended, so it can apply even
    // where no command reported a failure.
    messages["err_packages_off_target"] =
        "O banco de dados de pacotes não mostra a tarefa concluída: %s.";
    // Location first, reason second, and then a sentence of advice. The reason therefore sits in
    // the middle and should be a short phrase without a line break.
    messages["err_cut_job_files_unwritable"] =
        "O indicador de falha e o registro da tarefa não podem ser gravados em %s: %s. Libere espaço lá e execute o comando novamente.";
    messages["err_mirror_stopped_answering"] =
        "O espelho %s parou de responder enquanto os pacotes eram baixados. Verifique se ele voltou a responder e execute a instalação novamente.";
    // The lock comes first and the process holding it second. Naming the process lets the user
    // choose between waiting for it and ending it.
    messages["err_apt_lock_held"] =
        "Outro programa mantém o bloqueio do apt %s: o processo %s. Aguarde até que ele "
        "termine, ou encerre-o, e execute o comando novamente.";
    messages["err_inst_rpms_cmd"] = "Falha ao preparar o comando de instalação de pacotes RPM.";
    messages["err_inst_rpms_cmd_exec"] =
        "Falha ao executar o comando de instalação de pacotes RPM.";
    messages["err_rpmtrans_failed"] = "A transação RPM falhou.";
    messages["err_prep_group"] =
        "Não foi possível instalar os pacotes solicitados porque há problemas de dependência "
        "de pacotes.";
    messages["err_rel_notsupp"] =
        "A versão de lançamento selecionada não está disponível para o seu sistema operacional.";
    messages["err_rpmdb_open"] = "Falha ao abrir o banco de dados RPM.";
    messages["err_rpmtrans_err"] = "Ocorreram erros durante a transação RPM.";
    messages["err_show_pkglist"] = "Não foi possível mostrar uma lista de pacotes.";
    messages["err_yum_not_found"] = "O utilitário Yum não está instalado no seu sistema.";
    messages["err_pkginst_yum"] = "O utilitário Yum não conseguiu instalar os pacotes necessários.";
    messages["err_installation_stopped"] = "A instalação não continuará";
    messages["err_prodpkg_read"] = "Falha ao ler as informações sobre os pacotes do produto.";
    messages["err_passwds_missmatch"] = "As senhas especificadas não coincidem";
    // Two lists: first the installed components that would be removed as well, because they need
    // the ones named, then what to add to '--components' to agree to that.
    messages["err_comps_remove_takes_others"] =
        "A remoção também removeria estes componentes instalados, que precisam dos "
        "indicados: %s. Adicione-os a '--components' para removê-los também: %s.";
    // Product first, then the settings, as in err_comps_not_found_in_prod.
    // err_preset_not_found_in_prod below is the other way round: preset, product, available
    // presets.
    messages["err_params_not_found_in_prod"] =
        "As seguintes configurações não foram encontradas no produto '%s': %s. Use o comando "
        "'list' com as opções '--components --options' para verificar os nomes das "
        "configurações.";
    messages["err_preset_not_found_in_prod"] =
        "Não há predefinição '%s' no produto '%s'. Predefinições disponíveis: %s.";
    // Accepts a URL or an absolute path. A relative path such as "mirror/copy" is neither, and its
    // meaning would depend on the directory the installer was started from.
    messages["err_source_not_absolute"] =
        "A origem de instalação '%s' não é um URL nem um caminho absoluto. Informe em "
        "'--source' um URL ou o caminho absoluto de uma cópia local do espelho.";
    messages["err_source_unreachable"] =
        "Não foi possível ler o catálogo de produtos da origem de instalação %s. Verifique "
        "se a origem está acessível ou informe outra com '--source'.";
    // Proxy first, HTTP status second. It is separate from err_source_unreachable, since the
    // remedy is the proxy's user name and password and not another source.
    messages["err_proxy_login_refused"] =
        "O proxy %s recusou o login (status HTTP %s). Verifique o usuário e a senha do proxy.";
    // The match was given up before it had an answer, so the value is not called wrong.
    // param_value_no_match is the text for a finished match that failed.
    messages["err_regexp_too_complex"] =
        "Não foi possível verificar o valor: a expressão regular precisa de passos demais "
        "para isso.";
    // Refused name first, folder second. It states two conditions: the file must stay inside that
    // folder, which a name like "../x" would not, and the name must hold no control characters.
    messages["err_unsafe_file_name"] =
        "A origem de pacotes informou o nome de arquivo %s, que não é permitido: os arquivos "
        "da origem devem ficar dentro da pasta %s e seus nomes não podem conter caracteres "
        "de controle.";
    messages["err_comp_uninstall_kept"] = "O catálogo do produto mantém este componente instalado enquanto o produto estiver instalado.";
    // Here the build file named in the argument forbids removal. In err_comp_uninstall_kept it is
    // the product catalogue, and only for as long as the product is installed.
    messages["err_comp_uninstall_build_kept"] = "O arquivo de build %s não permite remover componentes depois de instalados.";
    messages["err_download_folder_full"] = "A pasta %s, para onde os arquivos dos pacotes são baixados, não tem espaço livre. Libere espaço nela e execute a instalação novamente.";
}
