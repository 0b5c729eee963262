/*
 * Writes one language's wording into the caller's map, one assignment per message key, in a
 * straight run without branches, return value or state of its own. The map comes in by reference
 * and is not cleared first, so the caller owns it and the texts outlive the call there. A key is
 * the link to the code that asks for a message, so its spelling must stay exactly as it is even
 * when the wording changes. Many texts are templates in which %s marks the place of a value, and
 * some are only fragments that begin or end with a blank or a line break so that other text can
 * join them.
 */
#include "messages/MessageSets.h"

// European Portuguese error messages: the texts of failures and of rejected
// setting values, with the same values and joining blanks as English.
void fill_error_messages_pt_PT(MessageMap& messages) {
    // Package model
    messages["err_bad_component"] =
        "Não indicou o nome do componente na descrição de um componente.";
    messages["err_no_debpartver"] = "Ocorreu um erro interno em DebVersion, linha <line number>";

    // External commands
    messages["err_exec_cmd"] = " O comando completo era: %s";
    // Pipes, fork() and exec() each have a text of their own, so a user's report shows which step
    // of starting the command failed. The names fork() and exec() stay untranslated because they
    // are system calls.
    messages["err_exec_pipefail"] =
        "Não é possível criar pipes para a comunicação interna entre processos.";
    messages["err_exec_forkfail"] =
        "Não foi possível executar um comando externo: a operação fork() falhou.";
    messages["err_exec_execfail"] =
        "Não foi possível executar um comando externo: a operação exec() falhou.";
    // Neighbouring literals are joined with nothing between them, so the blank before a closing
    // quote is part of the sentence. Without the one after "não foi", the text would read "não
    // foitratado". The same holds for the other wrapped texts below.
    messages["err_exec_signal"] =
        "O processo executado foi terminado porque recebeu do sistema um sinal que não foi "
        "tratado.";
    messages["err_exec_cmd_not_found"] =
        "Não foi possível executar o comando externo '%s': comando não encontrado.";
    // The command comes first and the status second; the status is a number but is marked %s like
    // the texts. With "rpm" and 2 it reads "O comando externo 'rpm' terminou com o estado 2,
    // diferente de zero." The wording rules out a status of 0 and differs from
    // err_exec_cmd_not_found, where nothing was run.
    messages["err_exec_non_zero"] =
        "O comando externo '%s' terminou com o estado %s, diferente de zero.";
    messages["err_empty_output"] = "Não foram recebidos dados do utilitário %s.";

    // Single-instance lock
    messages["err_lock_get"] =
        "Não foi possível bloquear o ficheiro <file name> devido a um erro de sistema.";
    // Here the lock is held by a running copy, whereas the texts around it report that the locking
    // operation itself failed. The user has to act differently in the two cases, so the wordings
    // must stay distinct.
    messages["err_lock_locked"] = "O Vexon Installer já está a ser executado.";
    messages["err_lock_file"] =
        "Não foi possível bloquear o ficheiro %s devido a um erro de sistema: %s";
    messages["err_lock_shutdown"] = "Não é possível desbloquear o ficheiro %s";
    messages["err_bad_semnum"] =
        "Ocorreu um erro ao tentar bloquear um ficheiro. Erro em Lock, linha ..";
    messages["err_lock_failed"] = "Não é possível bloquear o ficheiro %s: %s";
    // The file comes first, then the reason. err_lock_shutdown opens with the same words but has
    // only the file, so the two take different numbers of values and cannot stand in for each
    // other.
    messages["err_unlock_failed"] = "Não é possível desbloquear o ficheiro %s: %s";
    messages["err_lock_test"] = "Não é possível verificar se o ficheiro %s está bloqueado: %s";

    // Numbers
    messages["err_non_digit"] = "Formato de número inválido.";

    // Package records and the package cache
    messages["err_bad_pkgtag"] = "Existe um erro no ficheiro de configuração do Vexon Installer.";
    messages["err_basepkg_noread"] =
        "Erro interno: o método readInfo() não é suportado pela classe Package";
    messages["err_cache_pkgvers"] = "Falta o número da versão na descrição do pacote.";
    // The wording describes entries of a one-letter tag followed by a colon: "N:abc" has the colon
    // as its second character, while "Nabc" does not and would fit this message.
    messages["err_cache_semicolon"] =
        "Entrada mal formada na descrição do pacote: o segundo caráter não é um sinal de "
        "dois pontos.";
    messages["err_cache_shortline"] =
        "Descrição de pacote mal formada:\n"
        "uma das linhas é demasiado curta para ser uma descrição.";
    messages["err_cache_multitag"] = "Entradas repetidas na descrição do pacote.";
    messages["err_cache_descend"] = "Descrição de pacote mal formada.";
    messages["err_cache_unexpend"] = "O ficheiro está incompleto";

    // Self-upgrade
    messages["err_self_upgrade_no_md5sum"] =
        "Não é possível descarregar a soma MD5 do novo executável do Vexon Installer.";
    messages["err_selfupg_avail_ver_too_low"] =
        "A versão %s que foi descarregada não serve para instalar o produto que selecionou.";
    messages["err_unable_to_satisfy_version"] =
        "A versão pedida '%s' não foi encontrada no servidor.\n"
        "Tal pode dever-se a um erro de configuração na origem da instalação.";
    // The text holds no %s and ends in a colon and a blank, so any detail has to be appended
    // rather than inserted. Dropping the blank would glue the detail to the colon.
    messages["err_self_upgrade_failed"] =
        "Não é possível obter a versão pedida do Vexon Installer: ";

    // Dependency resolution
    messages["err_deps_nochance"] =
        "Não é possível instalar os componentes selecionados devido a problemas de "
        "dependências entre pacotes.";
    // The wording is the same as that of err_deps_nochance, but it is a separate entry. A change
    // to one does not reach the other, so both must be edited if they are to keep saying the same.
    messages["err_bad_deps"] =
        "Não é possível instalar os componentes selecionados devido a problemas de "
        "dependências entre pacotes.";
    messages["err_deps_badpkg"] =
        "Não é possível prosseguir com a instalação enquanto o pacote %s não for removido do "
        "sistema.";
    messages["err_deps_resolve_build"] = "Não é possível instalar o pacote \"%s\".";
    // The missing dependency comes first and the package that needs it second. Swapping the values
    // would still give a correct sentence, but it would blame the wrong package. The second line
    // begins with a blank after the line break.
    messages["err_deps_install_build"] =
        "Não foi possível resolver a dependência de \"%s\"\n"
        " exigida pelo pacote \"%s\".";
    // The list that completes this sentence names components the user asked to install or remove.
    // In err_deps_deny_implicit_remove, the next text, it names components the user has not yet
    // asked to remove. Both end in a colon and a blank so that the list can follow directly.
    messages["err_deps_conflict"] =
        "Os pedidos de instalação ou de remoção dos seguintes componentes entram em conflito "
        "uns com os outros: ";
    messages["err_deps_deny_implicit_remove"] =
        "Para remover alguns dos componentes pedidos, também tem de remover explicitamente os "
        "seguintes componentes: ";

    // Regular expressions
    messages["err_bad_regexp"] = "Não é possível compilar a expressão regular '%s': %s";
    // NULL and Regexp:match() are code names and stay as they are. The place in the code is fixed
    // wording, with no %s, so the message needs no values.
    messages["err_bad_match_arg"] =
        "Erro interno do instalador: foi indicado o argumento NULL em vez de uma cadeia de "
        "texto (Regexp:match(), linha 31).";
    messages["err_regexp_nomem"] =
        "Durante a procura com uma expressão regular, o sistema ficou sem memória.";
    messages["err_bad_subexpr"] =
        "Falha ao chamar a função getNumSubexpr: esta função só aceita expressões regulares que "
        "contenham subexpressões.";
    messages["err_bad_subexpr2"] =
        "Falha ao chamar a função matchSub: esta função só aceita expressões regulares que "
        "contenham subexpressões.";
    // This says the same as err_regexp_nomem in other words and under another key. Both keys need
    // an entry, so neither can be dropped as a duplicate.
    messages["err_regexp_nomem2"] =
        "Ao executar uma procura com uma expressão regular, o sistema esgotou a memória.";
    messages["err_bad_submatch"] =
        "Falha ao chamar a função getMatch: esta função só aceita expressões regulares que "
        "permitam correspondências parciais.";
    // This mirrors err_bad_subexpr2: matchSub accepts only expressions with subexpressions, and
    // getMatch refuses them. By these texts "a(b)c", which has one group, belongs to matchSub and
    // "abc" to getMatch.
    messages["err_badmatch"] =
        "Falha ao chamar a função getMatch: esta função não permite subexpressões. As "
        "subexpressões exigem a utilização da função matchSub.";

    // Queries of the package database
    messages["err_rpm_read_config"] = "Não foi possível inicializar a biblioteca RPM.";
    messages["err_deb_info_brief"] =
        "Não é possível obter informações sobre os pacotes instalados no sistema:\n"
        "não foi possível ler a saída do utilitário dpkg-query.";
    messages["err_deb_info_apt_cache"] =
        "Não foi possível obter do repositório apt as informações sobre o pacote %s.";
    messages["err_rpm_info_brief"] =
        "Não é possível obter informações sobre os pacotes instalados no sistema:\n"
        "não foi possível ler a saída do utilitário rpm.";
    // This is the first line of the two texts that follow, without their line break or cause. It
    // ends in a bare colon, so whatever is joined to it must bring its own blank or line break.
    messages["err_rpm_info_full"] =
        "Não é possível obter informações detalhadas sobre os pacotes instalados no sistema:";
    messages["err_rpm_info_full_read"] =
        "Não é possível obter informações detalhadas sobre os pacotes instalados no sistema:\n"
        "não foi possível abrir a saída do utilitário rpm.";
    // The cause here is a failed read of the rpm output, while err_rpm_info_full_read reports that
    // the output could not be opened at all. Only the second line tells the two apart.
    messages["err_rpm_info_full_read_done"] =
        "Não é possível obter informações detalhadas sobre os pacotes instalados no sistema:\n"
        "não foi possível ler a saída do utilitário rpm.";
    messages["err_msi_info_brief"] =
        "Não é possível obter informações sobre os pacotes instalados no sistema:\n"
        "não foi possível obter a lista dos produtos instalados.";

    // Quoted values, versions, component status
    messages["err_spsepval"] =
        "Existe um erro de sintaxe na linha '%s': deve separar os valores com espaços em "
        "branco.";
    messages["err_empty_version"] = "A versão não está especificada. Erro em Version.";

    // Catalogue files
    messages["err_inf3_parse"] =
        "Erro de sintaxe no ficheiro %s:\n"
        "%s";
    messages["err_inf3_root"] = "Não foi encontrado um elemento raiz XML no ficheiro %s";
    messages["err_inf3_nonprod"] =
        "Erro de sintaxe no ficheiro %s:\n"
        "o nome do elemento raiz está incorreto.";
    messages["err_inf3_noid"] = "O atributo 'id' do elemento raiz não existe no ficheiro %s";
    messages["err_prod_keypkg"] =
        "A lista dos pacotes principais do produto não existe no ficheiro %s";
    // A whole list is missing here, so the file is the only value. The texts from err_inf3_relid
    // to err_inf3_bcfg concern one attribute of one entry and therefore also take a second value
    // for the place.
    messages["err_inf3_norel"] =
        "Não existe lista de versões de lançamento do produto no ficheiro %s";
    // The file comes first, then the place inside it. The following texts up to err_inf3_bcfg keep
    // this order. Quoted names such as 'id' and 'os_vendor' are attribute names as they appear in
    // the file, so translating them would send the reader looking for something that is not there.
    messages["err_inf3_relid"] =
        "O atributo 'id' da versão de lançamento não existe no ficheiro %s, em %s";
    messages["err_inf3_relname"] =
        "O atributo 'name' da versão de lançamento não existe no ficheiro %s, em %s";
    messages["err_inf3_relver"] =
        "O atributo 'version' da versão de lançamento não existe no ficheiro %s, em %s";
    messages["err_inf3_upgalw"] =
        "O atributo 'upgrade_allowed_from' da versão de lançamento não existe no ficheiro %s, "
        "em %s";
    messages["err_inf3_vndr"] =
        "O atributo de compilação 'os_vendor' não existe no ficheiro %s, em %s";
    messages["err_inf3_osname"] =
        "O atributo de compilação 'os_name' não existe no ficheiro %s, em %s";
    messages["err_inf3_osver"] =
        "O atributo de compilação 'os_version' não existe no ficheiro %s, em %s";
    messages["err_inf3_osarch"] =
        "O atributo de compilação 'os_arch' não existe no ficheiro %s em %s";
    messages["err_inf3_bcfg"] =
        "O atributo de compilação 'config' não existe no ficheiro %s, em %s";
    messages["err_missing_attr"] = "O atributo %s não existe.";
    // The attribute is present but holds nothing, whereas err_inf3_bcfg reports that it is absent.
    // This text takes no values, so it names neither the file nor the place.
    messages["err_inf_fname"] = "O atributo de compilação 'config' está vazio.";
    // The file goes into the first line and the detail gets the second line to itself.
    // err_inf3_parse has the same wording under its own key, so a correction has to be made in
    // both.
    messages["err_config_parse"] =
        "Erro de sintaxe no ficheiro %s:\n"
        "%s";
    messages["err_binf3_build"] = "O nome do elemento raiz está incorreto no ficheiro %s";
    messages["err_binf3_comps"] = "A lista dos componentes do produto não existe no ficheiro %s";
    // The value is a component here, not a file as in the two texts above. The list exists but is
    // empty, which differs from the missing list of err_binf3_comps.
    messages["err_binf3_compkey"] = "A lista dos pacotes principais do componente %s está vazia.";

    // Components and builds
    messages["err_comp_instalr"] = "O componente %s já está instalado.";
    messages["err_comp_uninstall_not_supported"] = "O componente %s não pode ser removido.";
    messages["err_comp_notavail"] = "O componente %s não está disponível.";
    messages["err_comp_required"] =
        "Não é possível excluir o componente %s:\n"
        "é um componente obrigatório.";
    // "Remover" concerns a component that is already installed, while "excluir" in
    // err_comp_required concerns leaving one out. The reason on the second line is the same, so
    // the verb is what separates the two cases.
    messages["err_comprem_required"] =
        "Não é possível remover o componente %s:\n"
        "é um componente obrigatório.";
    messages["err_misheaders"] =
        "Os ficheiros de configuração %s e %s do Vexon Installer contêm listas de pacotes que "
        "não coincidem.";
    messages["err_mispkg"] =
        "O pacote %s não existe em nenhum dos repositórios de pacotes, pelo que não pode ser "
        "instalado.";
    messages["err_incompatible_products"] =
        "Os produtos '%s' e '%s' não podem ser instalados no mesmo servidor.";

    // Downloads and package sources
    messages["err_curl_init"] = "Não foi possível inicializar a biblioteca 'curl'.";
    messages["err_curl_setup"] = "Não foi possível configurar a biblioteca 'curl'.";
    messages["err_pkg_dwnld"] =
        "Não foi possível descarregar o ficheiro %s:\n"
        "%s";
    messages["err_misfile"] = "O ficheiro %s não existe.";
    // The values are the file, the expected sum and the sum obtained, in that order. If the last
    // two were swapped the sentence would still read well, but it would present the damaged file's
    // sum as the correct one.
    messages["err_mk5check"] =
        "A soma de controlo MD5 do ficheiro %s não corresponde ao valor indicado no ficheiro de "
        "configuração. Esperado: %s, obtido: %s.";
    messages["err_no_apt"] = "O utilitário 'apt' não existe no sistema.";

    // Installation
    messages["err_downgrade"] =
        "O seu sistema tem instalada uma versão mais recente do pacote %s.\n"
        "A instalação não vai continuar.";
    messages["err_unkn_pkgtype"] =
        "Erro interno em Installer, linha 251: tipo de pacote desconhecido.";
    messages["err_rpmtrans_pipe"] =
        "Não é possível executar uma transação RPM.\n"
        "Não foi possível criar um pipe: %s";
    messages["err_rpmtrans_fork"] =
        "Não é possível executar uma transação RPM.\n"
        "Não foi possível efetuar uma operação fork: %s";
    // The reason stands alone on the third line, whereas the pipe and fork texts put it after a
    // colon on the second. All three take exactly one value. The read and signal texts that follow
    // take none.
    messages["err_rpmtrans_noblock"] =
        "Não é possível executar uma transação RPM.\n"
        "Não foi possível passar um pipe para o modo sem bloqueio:\n"
        "%s";
    messages["err_rpmtrans_read"] =
        "Ocorreu um erro durante a execução de uma transação RPM: não foi possível ler de um "
        "pipe.";
    messages["err_rpmtrans_sig"] =
        "Ocorreu um erro durante a execução de uma transação RPM:\n"
        "foi recebido do sistema um sinal que não foi tratado.";
    messages["err_undef_wmode"] =
        "Erro interno em main, linha 348: modo de funcionamento desconhecido.";

    // Products and releases
    messages["err_no_prod_rel_id_advice"] =
        "Execute o Vexon Installer com a opção --show-releases ou com o comando 'list' para "
        "obter a lista dos produtos e dos seus lançamentos mais recentes disponíveis para "
        "instalação. Utilize a opção --show-all-releases ou o comando 'list-all' para obter a "
        "lista de todos os produtos e dos seus lançamentos na origem da instalação.";
    // This text and the next say only what was not found. The advice on listing the valid IDs is
    // kept apart in err_no_prod_rel_id_advice, so neither has to repeat it.
    messages["err_no_product_id"] =
        "Não existe nenhum produto com o ID '%s' na origem da instalação.";
    // The release comes first and the product second. Texts such as err_comps_not_found_in_prod
    // begin with the product instead, so the order of values has to be checked for each key.
    messages["err_no_release_id"] =
        "Não existe nenhum lançamento com o ID '%s' do produto '%s' na origem da instalação.";
    // The installed version is gone from the source, but the text assumes that a later one can be
    // had and advises upgrading. err_installed_release_not_offered covers the case with no version
    // to upgrade to, and so gives no such advice.
    messages["err_rel_nocurrent"] =
        "A versão instalada do produto com o ID '%s' já não está disponível na origem da "
        "instalação.\n"
        "Atualize para a versão seguinte disponível do produto para continuar a receber "
        "atualizações de software.";
    messages["err_prod_nocurrent"] = "O produto '%s' ainda não está instalado.";
    messages["err_installed_release_not_offered"] =
        "A versão %s do produto '%s' está instalada, mas esta origem de instalação não "
        "disponibiliza essa versão nem uma versão que a possa atualizar.";

    // Runs and options
    messages["err_no_command"] =
        "Não foi indicada nenhuma opção de comando.\n"
        "Para ver a lista das opções de comando, execute o utilitário Vexon Installer com a "
        "opção --help-options.";
    messages["err_stopped_by_user"] = "A instalação foi interrompida a pedido de um utilizador. ";
    // The cause is given only as probable ("provavelmente"), and that hedge must survive rewording
    // because the text carries no system reason to back it. The closing line break makes further
    // text start on a new line.
    messages["err_no_space2"] =
        "Não foi possível descarregar o ficheiro, provavelmente por falta de espaço livre no "
        "disco.\n";
    messages["err_rcfile_open"] = "Não é possível ler o ficheiro de configuração do instalador %s.";
    messages["err_unkn_option"] =
        "Foi indicada uma opção desconhecida. Execute o Vexon Installer com a opção "
        "--help-options para ver as opções disponíveis na interface por opções que está a "
        "utilizar.";
    // The closing line break puts the list of extra arguments on a line of its own. The text has
    // no %s, so the arguments must be appended to it.
    messages["err_unkn_arg"] =
        "Erro ao analisar a linha de comandos: não pode haver mais argumentos depois das "
        "opções.\n"
        "Foram encontrados os seguintes argumentos depois da última opção:\n";
    // No dashes stand before the %s marks here, so the values must bring them, as in "--a" and
    // "--b". In err_opt_conflict the dashes belong to the text and the values must come without
    // them.
    messages["err_cmd_override"] =
        "Foi indicada uma combinação de opções errada.\n"
        "As opções %s e %s não podem ser utilizadas em conjunto.\n"
        "Consulte a página de ajuda do instalador para mais pormenores (execute o Vexon "
        "Installer com a opção --help-options).";
    // The wrong value comes first and the parameter second, the reverse of err_param_invalid.
    // 'yes' and 'no' must stay in English because they are what the user has to type; the
    // Portuguese words in brackets only explain them.
    messages["err_bool_val"] =
        "Foi indicado o valor errado '%s' para o parâmetro '%s'.\n"
        "Com este parâmetro só pode utilizar os valores 'yes' (sim) ou 'no' (não).";
    messages["err_rc_syntax"] = "Erro de sintaxe no ficheiro de configuração do Vexon Installer:";
    // The parameter name is appended after the closing colon and blank. err_rc_syntax above ends
    // in a bare colon, so text joined to that one needs its own separator.
    messages["err_rc_param"] =
        "AVISO: parâmetro desconhecido no ficheiro de configuração do Vexon Installer: ";
    messages["err_rc_ignored"] =
        "AVISO: foi ignorado um parâmetro obsoleto no ficheiro de configuração do Vexon "
        "Installer: ";
    // The text opens with the quoted line and does not say what went wrong, so it needs a heading
    // before it, such as err_rc_syntax. The pattern parameter_name=parameter_value stays in
    // English here and in the next two texts.
    messages["err_rc_line"] =
        "'%s'\n"
        "Todas as linhas devem ter o formato 'parameter_name=parameter_value'.";
    messages["err_rc_eqsign"] =
        "'%s'.\n"
        "Falta o sinal de igual (=).\n"
        "Todas as linhas devem ter o formato 'parameter_name=parameter_value'.";
    // The equals sign is there but nothing follows it, as in "abc=". err_rc_eqsign is for a line
    // such as "abc", where the sign itself is missing.
    messages["err_rc_value"] =
        "'%s' - falta o valor do parâmetro.\n"
        "Todas as linhas devem ter o formato 'parameter_name=parameter_value'.";
    messages["err_src_xmlblist"] =
        "As opções --enable-xml-output e --show-os-list não podem ser utilizadas ao mesmo tempo.";

    // Checksums, package files and the system cache
    messages["err_md5_pre"] = "Não é possível calcular a soma de controlo MD5 do ficheiro %s.";
    messages["err_pkgopen"] =
        "Não é possível instalar o pacote %s porque não foi possível abrir o ficheiro do pacote.";
    // The three texts that name a package follow the steps of an RPM installation: open the
    // package file, read its header, add it to the transaction. err_rpmtrans_check concerns the
    // whole set, so it names no package.
    messages["err_pkgread_rpmts"] =
        "Não é possível instalar o pacote %s porque não foi possível ler o cabeçalho do pacote.";
    messages["err_pkg_instadd"] =
        "Não é possível instalar o pacote %s porque não foi possível acrescentá-lo à transação "
        "RPM.";
    messages["err_rpmtrans_check"] =
        "Não foi possível instalar os pacotes:\n"
        "o Vexon Installer não conseguiu resolver as dependências dos pacotes.";
    messages["err_pkgread"] = "Não foi possível ler o ficheiro do pacote %s.";
    messages["err_syscache_open"] = "Não foi possível abrir o ficheiro %s.";
    messages["err_syscache_read"] = "Não foi possível ler uma descrição de pacotes do ficheiro %s.";
    messages["err_no_cm"] =
        "Erro interno em SourceSysStd, linha 36: falta o objeto ComponentManager.";

    // Console
    messages["err_user_lost"] = "Acabou de terminar a sessão ao premir Ctrl + D.";

    // Files and directories
    messages["err_mkdir"] = "Não foi possível criar o diretório %s: %s";
    messages["err_empty_comp"] = "O componente %s não contém pacotes.";
    messages["err_rmfile2"] = "Não é possível eliminar o ficheiro %s: %s";
    messages["err_copy1"] = "Não é possível copiar o ficheiro %s porque esse ficheiro não existe.";
    // The first value is the file to copy and the second the directory found instead of it. In
    // err_copy3 the second value is the destination, so the two templates look alike but expect
    // different things.
    messages["err_copy2"] =
        "Não é possível copiar o ficheiro %s porque existe um diretório %s e não o ficheiro.";
    messages["err_copy3"] =
        "Não é possível copiar o ficheiro %s para %s porque já existe um ficheiro com esse nome.";
    // A full stop follows the reason, so a reason that ends in one would show two. err_rmfile2 and
    // err_mkdir end with the bare reason.
    messages["err_opendir"] = "Não foi possível abrir o diretório %s: %s.";
    messages["err_fileread1"] = "Não foi possível abrir o ficheiro %s: %s.";
    // "Para escrita" is what separates this from err_fileread1. Without those words, a failure to
    // open for writing would read the same as one to open for reading.
    messages["err_filewrite1"] = "Não foi possível abrir o ficheiro %s para escrita: %s.";
    messages["err_fileread2"] = "Não foi possível ler o ficheiro %s: %s.";
    messages["err_filewrite2"] = "Não foi possível escrever no ficheiro %s: %s.";

    // Package managers and configurators
    messages["err_deb_initobj"] = "Erro interno: tipo de configurador de sistema incompatível.";
    messages["err_yum_no_repos"] =
        "Não existem repositórios Yum ativados. Não é possível efetuar a instalação.";
    messages["err_installation_stopped_apt_error"] =
        "O utilitário 'apt' não conseguiu instalar os pacotes necessários.";
    messages["err_noquote_closed"] = "Não foi encontrada a aspa de fecho.";
    messages["err_sysconf_init"] = "Erro interno: sequência incorreta de funções chamadas.";
    messages["err_download_mkdir"] = "Não é possível criar o diretório %s.";
    // This reports that the check itself failed, so it is not known whether another copy is
    // running. err_lock_locked is the text for a copy that was found.
    messages["err_chk_exclusive"] =
        "Não foi possível verificar se o Vexon Installer já está a ser executado.";
    messages["err_component_not_resolved"] =
        "Ocorreu um erro interno no Vexon Installer, Component, linha 47.";

    // Web wizard and settings
    messages["err_file_create"] = "Não é possível criar o ficheiro %s";
    // The commands are meant to be typed as shown, so their options stay in English. One command
    // is split across literals after "installer_file_name", and the blank there keeps the name and
    // --web-interface apart. The text has no %s: the file name and certificate path in it are
    // sample wording, not values filled in.
    messages["err_ssl_strong_recomended"] =
        "Aviso: recomendamos que se ligue ao assistente de instalação baseado na Web através de "
        "uma ligação segura, para impedir que a sua palavra-passe de administrador seja "
        "intercetada por terceiros. Para tal, execute o comando installer_file_name "
        "--web-interface --ssl-cert /root/my_server_cert.pem, em que "
        "/root/my_server_cert.pem é o caminho para o ficheiro do certificado SSL que vai "
        "utilizar para proteger as ligações ao Vexon. Deve ser um certificado SSL válido "
        "adquirido a uma autoridade de certificação ou um certificado SSL autoassinado.\n"
        "Se compreende os riscos de segurança e não pretende utilizar uma ligação segura, "
        "execute o comando installer_file_name --web-interface --without-ssl.\n";
    // The setting comes first and the rejected value second. The param_ texts below speak only of
    // "o valor", "o caminho" or "a palavra-passe", so they give a reason without naming the
    // setting; this text is the one that identifies it.
    messages["err_param_invalid"] =
        "Não é possível aplicar a definição '%s' devido a um valor incorreto ('%s')";
    messages["param_path_not_valid"] = "O caminho indicado não é válido.";
    // A path that is not complete is kept apart from one that is not valid at all, because the
    // user can mend it by giving the full path.
    messages["param_path_not_full"] =
        "O caminho indicado não é completo. Indique um caminho completo.";
    messages["param_path_not_directory"] = "O caminho indicado não é um diretório.";
    messages["param_path_contains_invalid_characters"] =
        "O caminho indicado contém carateres não suportados. Só são suportados carateres do "
        "alfabeto latino.";
    messages["param_path_not_exists"] = "O caminho indicado não existe.";
    // The limit itself is allowed: with 8, a password of 8 characters meets the wording and one of
    // 7 does not. The upper limit in err param_password_too_long is inclusive as well.
    messages["param_password_too_short"] =
        "A palavra-passe indicada é demasiado curta. A palavra-passe deve ter pelo menos %s "
        "carateres.";
    messages["param_password_too_long"] =
        "A palavra-passe indicada é demasiado longa. A palavra-passe não deve ter mais de %s "
        "carateres.";
    messages["param_password_contains_invalid_characters"] =
        "A palavra-passe indicada contém símbolos não suportados.";
    messages["param_password_validation_failed"] =
        "Não foi possível validar a palavra-passe indicada por um motivo desconhecido.";
    // The single %s takes the whole list of permitted values, which must already be joined into
    // one text, separators included.
    messages["param_value_not_in_list"] = "O valor tem de ser um dos seguintes: %s.";
    messages["param_value_not_integer"] = "O valor tem de ser um número inteiro.";
    messages["param_value_not_number"] = "O valor tem de ser um número.";
    messages["param_value_too_small"] = "O valor tem de ser no mínimo %s.";
    messages["param_value_too_large"] = "O valor tem de ser no máximo %s.";
    // This limit counts characters, while param_value_too_small compares the number itself. With a
    // limit of 5, the value 12 is large enough for that rule but, with two characters, too short
    // for this one.
    messages["param_value_too_short"] = "O valor tem de ter pelo menos %s caracteres.";
    messages["param_value_too_long"] = "O valor não pode ter mais de %s caracteres.";
    messages["param_value_no_match"] = "O valor não corresponde ao padrão %s.";
    messages["param_value_not_url"] = "O valor tem de ser um URL, por exemplo %s.";
    messages["param_value_not_email"] =
        "O valor tem de ser um endereço de correio eletrónico, por exemplo %s.";
    // At least two parts separated by dots are required, so a single word without a dot does not
    // meet the wording. param_value_not_hostname has no such condition and also admits an IPv4
    // address, which is why it takes two examples.
    messages["param_value_not_domain"] =
        "O valor tem de ser um nome de domínio com pelo menos duas partes separadas por pontos, "
        "cada uma composta por letras latinas, algarismos e hífenes, por exemplo %s.";
    messages["param_value_not_hostname"] =
        "O valor tem de ser um nome de anfitrião ou um endereço IPv4, por exemplo %s ou %s.";
    // The fault lies in the setting's declaration in the catalogue, not in what the user typed.
    // The text therefore says that the value could not be checked, not that it is wrong.
    messages["param_value_check_failed"] =
        "Não foi possível verificar o valor porque a definição está declarada incorretamente no "
        "catálogo de produtos.";

    // Actions, examinations and run checks
    messages["err_prep_actions_failed"] =
        "Ocorreu um erro ao executar as ações PREP da instalação (consulte o registo para mais "
        "pormenores). A instalação foi revertida.";
    // Unlike the PREP text above, this one does not say that the installation was rolled back. The
    // two must not be brought into line, since the user would be misled about the state of the
    // system.
    messages["err_post_actions_failed"] =
        "Ocorreu um erro ao executar as ações POST da instalação (consulte o registo para mais "
        "pormenores).";
    messages["err_examine_launch_failed"] =
        "Não foi possível iniciar o script de verificação '%s'.";
    // The leading line break and blank set this advice below the text it is joined to. It does not
    // say what the problems were, so it means little on its own.
    messages["err_examine_stopped"] =
        "\n"
        " Resolva todos os problemas encontrados e execute novamente o Vexon Installer.";
    messages["err_custom_installation_in_non_interactive_mode"] =
        "--installation-type Custom não é permitido no modo não interativo. Para efetuar uma "
        "instalação personalizada, utilize a opção --install-component.";
    messages["err_not_root"] = "O Vexon Installer deve ser executado com privilégios de root.";
    // The option's dashes must come with the value. A positive whole number excludes 0 as well as
    // negative numbers and fractions.
    messages["err_retry_arg"] =
        "Argumento incorreto para a opção %s: tem de ser um número inteiro positivo.";

    // Extensions catalogue
    messages["err_ext_catalog_feed_parse"] =
        "Não foi possível analisar o feed do Catálogo de Extensões: %s.";
    // Only one element of the feed could not be read here, while err_ext_catalog_feed_parse
    // concerns the feed as a whole.
    messages["err_ext_catalog_feed_parse_item"] =
        "Não foi possível analisar um elemento do feed do Catálogo de Extensões: %s.";
    messages["err_ext_catalog_collect_packages"] =
        "Não foi possível reunir os pacotes do Catálogo de Extensões: %s.";
    // The values are the extension, its package and then the detail on a line of its own. The
    // removal text below keeps the same order.
    messages["err_ext_package_install"] =
        "Não foi possível instalar a extensão '%s' (pacote: %s):\n"
        "%s";
    messages["err_ext_package_remove"] =
        "Não foi possível desinstalar a extensão '%s' (pacote: %s):\n"
        "%s";

    // Command interface
    messages["err_comps_not_found"] =
        "Não foram encontrados os seguintes componentes do produto: %s. ";
    // The product comes first, then the components joined into one text. The closing blank lets a
    // sentence such as err_comps_not_found_use_list follow directly.
    messages["err_comps_not_found_in_prod"] =
        "Não foram encontrados os seguintes componentes no produto '%s': %s. ";
    messages["err_comps_not_found_use_list"] =
        "Utilize o comando 'list' para verificar os nomes dos componentes disponíveis.";
    // Four values are needed for three names, because the installed alternative appears twice. If
    // B is requested in group G while A is installed, the values are B, G, A and A.
    messages["err_comp_switch_not_allowed"] =
        "Não é possível instalar o componente %s: é uma alternativa no grupo %s, e a alternativa instalada %s não pode ser trocada por ele. Remova primeiro %s.";
    messages["err_cmd_upgrade_no_smth"] =
        "O comando 'upgrade' exige que o lançamento seja indicado explicitamente. ";
    // "Tabela acima" refers to a table shown before this message, so the table has to come first
    // for the words to make sense. The same holds for err_cmd_upgrade_no_release. Both can follow
    // err_cmd_upgrade_no_smth, which ends in a blank.
    messages["err_cmd_upgrade_no_product"] =
        "Comece por acrescentar à linha de comandos o ID do produto para o qual pretende "
        "atualizar, retirado da tabela acima ou da saída do comando 'list'.";
    messages["err_cmd_upgrade_no_release"] =
        "Certifique-se de que a linha de comandos contém o ID do produto e a versão de "
        "lançamento, ou então o ID de lançamento. Consulte a tabela acima ou a saída do comando "
        "'list' para ver os valores possíveis.";
    // The dashes are part of the text, so the option names must come bare: "presets" gives
    // '--presets', while "--presets" would give '----presets'. err_opt_requires follows the same
    // rule.
    messages["err_opt_conflict"] = "As opções '--%s' e '--%s' não podem ser indicadas em conjunto";
    messages["err_opt_requires"] = "A opção '--%s' exige que seja indicada a opção '--%s'";
    messages["err_opt_list_requires_exact_release"] =
        "As opções --presets, --components e --options exigem que seja indicado o lançamento "
        "exato, através do ID de lançamento ou do ID do produto e da versão";
    messages["err_opt_version_requires_prod_id"] =
        "Para indicar um lançamento, é preciso indicar um ID de produto juntamente com a versão "
        "'%s'";
    // The version comes first and the product second, as in err_prod_ver_already_installed.
    messages["err_opt_no_rel_for_version_in_prod_id"] =
        "Não é possível encontrar o lançamento com a versão '%s' no produto '%s'";
    messages["err_opt_no_rel_id"] = "Não é possível encontrar o lançamento com o ID '%s'";
    messages["err_opt_only_prod_id_selector"] =
        "Para o comando '%s' só é permitido o seletor de ID do produto.";
    messages["err_opt_no_installed_prods"] =
        "Ainda não há produtos instalados. Utilize primeiro o comando 'install' para instalar um.";
    // The product that the option demands comes first and the one the user gave second. Swapped,
    // the message would tell the user to do what was just refused.
    messages["err_opt_panel_only_requires_vexon"] =
        "A opção --panel-only exige que o seletor de ID do produto seja '%s'; foi indicado: '%s'";
    messages["err_opt_need_prod_id"] =
        "Indique o produto a alterar, acrescentando o seletor de ID do produto à linha de "
        "comandos. Neste momento estão instalados os seguintes produtos: %s.";
    messages["err_opt_unknown_command"] =
        "Comando desconhecido: %s\n"
        "Utilize o comando 'help' sem argumentos para obter a lista dos comandos disponíveis.";
    // The value is the bare command name: "install" gives 'help install -v'. The quoted words are
    // typed as shown and stay untranslated.
    messages["err_opt_parse_add"] =
        "Execute o Vexon Installer com as opções 'help %s -v' para ver os pormenores das opções "
        "disponíveis com este comando.";
    messages["err_opt_selector_no_match"] =
        "O seletor '%s' não corresponde a nenhum ID de produto, ID de lançamento, camada de "
        "libertação ou versão de lançamento. ";
    // This and the neighbouring selector texts end in a blank because they state only the problem.
    // err_opt_selector_use_list can follow where the user needs to look up names, and
    // err_opt_selector_only_one where too many were given.
    messages["err_opt_selector_ambigous"] = "O seletor '%s' é ambíguo. ";
    messages["err_opt_selector_use_list"] =
        "Utilize o comando 'list' ou 'list-all' para listar as entidades conhecidas.";
    messages["err_opt_selector_multiple_prod_ids"] =
        "Não é possível selecionar vários produtos de uma só vez: %s. ";
    messages["err_opt_selector_multiple_rel_ids"] =
        "Não é possível selecionar vários IDs de lançamento de uma só vez: %s. ";
    messages["err_opt_selector_multiple_versions"] =
        "Não é possível selecionar várias versões de uma só vez: %s. ";
    messages["err_opt_selector_rel_id_and_version"] =
        "Não é possível selecionar ao mesmo tempo o ID de lançamento '%s' e a versão '%s'. ";
    // "Um deles" points back to a list or pair in the sentence before it, such as that of
    // err_opt_selector_multiple_prod_ids, so this text cannot stand alone.
    messages["err_opt_selector_only_one"] = "Indique apenas um deles na linha de comandos.";
    messages["err_opt_show_options_wo_components"] =
        "A opção --show-options só se utiliza com --show-components";
    messages["err_opt_int_uninst_wo_rm_everything"] =
        "A opção --interactive-uninstall só se utiliza com --remove-everything";
    messages["err_prod_ver_already_installed"] =
        "A versão %s do produto '%s' já está instalada. Utilize o comando 'update' para a "
        "atualizar ou o comando 'add' para instalar componentes adicionais.";

    // Further texts
    messages["err_unkn_comp_status"] =
        "foi atribuído um código desconhecido ao componente do produto.";
    messages["err_binf3_nocomps2"] = "A lista dos componentes do produto está vazia.";
    messages["err_no_inst_types"] =
        "Só é possível escolher um tipo de instalação para um produto que ainda não esteja "
        "instalado.";
    messages["err_build_incomp"] =
        "A versão de compilação que tentou instalar não é adequada ao seu sistema operativo.";
    messages["err_srcs_empty"] =
        "Não é possível obter os pacotes porque não indicou de onde os descarregar.";
    messages["err_aptget_update_exec"] = "Não foi possível atualizar a cache do apt.";
    messages["err_debinstall"] = "Ocorreu um erro ao tentar instalar os pacotes.";
    messages["err_deb_inst_exec"] =
        "Não foi possível executar um comando de instalação de pacotes.";
    // Running the same command again is advised only after the cause has been corrected; that
    // order has to survive rewording. The single %s takes all the package names as one text.
    messages["err_packages_unfinished"] =
        "Estes pacotes não foram completamente instalados: %s. As mensagens do gestor de "
        "pacotes estão no registo; depois de corrigir a causa, execute novamente o mesmo "
        "comando para os concluir.";
    messages["err_packages_off_target"] =
        "A base de dados de pacotes não mostra a tarefa concluída: %s.";
    // The place that cannot be written comes first and the reason second. "Aí" in the advice
    // refers back to that place, so the first value must be somewhere the user can find and free
    // space.
    messages["err_cut_job_files_unwritable"] =
        "O indicador de falha e o registo da tarefa não podem ser escritos em %s: %s. Liberte espaço aí e execute o comando novamente.";
    messages["err_mirror_stopped_answering"] =
        "O espelho %s deixou de responder enquanto os pacotes eram transferidos. Certifique-se de que volta a responder e execute novamente a instalação.";
    // The lock comes first, then the process that holds it. Waiting is suggested before ending
    // that process.
    messages["err_apt_lock_held"] =
        "Outro programa detém o bloqueio do apt %s: o processo %s. Aguarde que termine, "
        "ou termine-o, e execute novamente o comando.";
    messages["err_inst_rpms_cmd"] =
        "Não foi possível preparar o comando de instalação dos pacotes RPM.";
    messages["err_inst_rpms_cmd_exec"] =
        "Não foi possível executar o comando de instalação dos pacotes RPM.";
    messages["err_rpmtrans_failed"] = "A transação RPM falhou.";
    messages["err_prep_group"] =
        "Não é possível instalar os pacotes pedidos porque existem problemas de dependências "
        "entre pacotes.";
    messages["err_rel_notsupp"] =
        "A versão de lançamento que selecionou não está disponível para o seu sistema operativo.";
    messages["err_rpmdb_open"] = "Não foi possível abrir a base de dados RPM.";
    messages["err_rpmtrans_err"] = "Ocorreram erros durante a transação RPM.";
    messages["err_show_pkglist"] = "Não é possível mostrar uma lista de pacotes.";
    messages["err_yum_not_found"] = "O utilitário Yum não está instalado no seu sistema.";
    messages["err_pkginst_yum"] = "O utilitário Yum não conseguiu instalar os pacotes necessários.";
    messages["err_installation_stopped"] = "A instalação não vai continuar";
    messages["err_prodpkg_read"] =
        "Não foi possível ler as informações sobre os pacotes do produto.";
    messages["err_passwds_missmatch"] = "As palavras-passe indicadas não coincidem";
    // The first value lists the installed components that need the ones to be removed, and the
    // second is the text to add to '--components'. Both concern the same components, but the
    // second must be in the form that the option accepts.
    messages["err_comps_remove_takes_others"] =
        "A remoção também removeria estes componentes instalados, que necessitam dos "
        "indicados: %s. Adicione-os a '--components' para os remover também: %s.";
    // The product comes first and the unknown settings second, as in err_comps_not_found_in_prod.
    // The advice names two options together, '--components --options', for finding the setting
    // names.
    messages["err_params_not_found_in_prod"] =
        "Não foram encontradas as seguintes definições no produto '%s': %s. Utilize o "
        "comando 'list' com as opções '--components --options' para verificar os nomes das "
        "definições.";
    // The values are the preset, the product and the presets that do exist, the last joined into
    // one text. With an empty list, the sentence would end in a colon, a blank and a full stop.
    messages["err_preset_not_found_in_prod"] =
        "Não existe a predefinição '%s' no produto '%s'. Predefinições disponíveis: %s.";
    // Two forms are accepted by the wording, a URL or an absolute path. A relative path such as
    // "mirror/files" is neither, so it fits this message.
    messages["err_source_not_absolute"] =
        "A origem de instalação '%s' não é um URL nem um caminho absoluto. Indique em "
        "'--source' um URL ou o caminho absoluto de uma cópia local do espelho.";
    messages["err_source_unreachable"] =
        "Não foi possível ler o catálogo de produtos da origem de instalação %s. Verifique "
        "se a origem está acessível ou indique outra com '--source'.";
    // The proxy answered and refused the login, so the advice concerns the user name and password
    // rather than the connection. The HTTP status is the second value.
    messages["err_proxy_login_refused"] =
        "O proxy %s recusou o início de sessão (estado HTTP %s). Verifique o utilizador e a "
        "palavra-passe do proxy.";
    // The check was given up because it took too many steps, so the value was neither accepted nor
    // found wrong. param_value_no_match is the text for a value that was compared and did not fit.
    messages["err_regexp_too_complex"] =
        "Não foi possível verificar o valor: a expressão regular necessita de demasiados "
        "passos para isso.";
    // The file name comes first and the permitted folder second. The text states two rules, that
    // the file must lie inside the folder and that its name must hold no control characters, but
    // does not say which one was broken.
    messages["err_unsafe_file_name"] =
        "A origem de pacotes indicou o nome de ficheiro %s, que não é permitido: os "
        "ficheiros da origem têm de estar dentro da pasta %s e os seus nomes não podem "
        "conter caracteres de controlo.";
    // "Este componente" names nothing, so this reason needs a text beside it that does, such as
    // err_comp_uninstall_not_supported. The ban lasts only while the product is installed.
    messages["err_comp_uninstall_kept"] = "O catálogo do produto mantém este componente instalado enquanto o produto estiver instalado.";
    // Here the build file forbids removal, and its name is the value. The rule covers components
    // in general once they are installed, whereas the text above speaks of a single one.
    messages["err_comp_uninstall_build_kept"] = "O ficheiro de compilação %s não permite remover componentes depois de instalados.";
    // The folder is named because that is where space has to be freed, and "nela" in the advice
    // refers back to it. err_no_space2 names no folder and gives lack of space only as the
    // probable cause.
    messages["err_download_folder_full"] = "A pasta %s, para onde os ficheiros dos pacotes são transferidos, não tem espaço livre. Liberte espaço nela e execute novamente a instalação.";
}
