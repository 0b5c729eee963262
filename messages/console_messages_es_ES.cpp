/*
 * Fills the caller's message map with the Spanish text for each message key. The work is one
 * straight run of assignments with no branches and no return value: a key names a message and the
 * literal beside it is what a lookup by that key gives afterwards. No entry reads another, so the
 * order of the assignments carries no meaning and only groups related texts. Many texts are
 * finished pages, while others are fragments that need a name, a number or another fragment beside
 * them, and their leading and trailing spaces belong to that joining. Adjacent literals are merged
 * with nothing put between them, so line breaks and spaces appear on screen only where the
 * literals spell them out.
 */
#include "messages/MessageSets.h"

// Spanish console messages: the program's name, the help pages, progress,
// status and report lines and the console wizard. "%s" takes the caller's
// arguments in the order of the English text; "%1%", "%2%" and "%3%" of the
// command help stand for a product ID, a release version and a release ID.
// Command words, option names, the legend letters and the Y/N answers are
// the ones the program reads, so they stay as in English.
void fill_console_messages_es_ES(MessageMap& messages) {
    // Program name
    messages["Deckwright"] = "Vexon Installer";

    // Help pages of the option-based interface
    messages["usage_header"] =
        "Uso: installer [OPTIONS]\n"
        "\n"
        "Ejecute Vexon Installer sin opciones para iniciarlo como asistente interactivo.\n"
        "\n";
    // Each section of the option page opens with a heading indented by one space and closes with
    // an empty line, so sections can follow one another without extra separators. Descriptions
    // start after 25 columns: "    --target <dir>" takes 18 and seven spaces fill the rest. An
    // option too long to leave two spaces before that column gets a line of its own. The default
    // of 3 retries is plain text here, so editing it changes what the help says and not how often
    // a download is repeated.
    messages["usage_download"] =
        " Opciones de descarga:\n"
        "\n"
        "    --source <URL o ruta absoluta>\n"
        "                         El origen de instalación: la URL de un mirror de los\n"
        "                         paquetes del producto, o la ruta absoluta a un directorio\n"
        "                         local que contenga una copia del mismo (el directorio con\n"
        "                         el archivo products.inf3 de nivel superior). Ejemplos:\n"
        "                           http://mirror.example.com/vexon/\n"
        "                           /srv/vexon-mirror/\n"
        "\n"
        "    --target <dir>       El directorio donde se guardan los archivos descargados.\n"
        "                         De forma predeterminada, el directorio quindarel de su\n"
        "                         directorio personal.\n"
        "\n"
        "    --download-retry-count <number>\n"
        "                         Número de veces que se vuelve a intentar una descarga\n"
        "                         fallida (3 de forma predeterminada).\n"
        "\n";
    // "--proxy-host <host>" has 19 characters, so with the indent of 4 and two spaces it just
    // reaches column 25 and shares its line with the description. "--proxy-password <password>"
    // has 27 and its description moves to the next line. The port 3128 is named as the default in
    // words only; nothing in this function sets it.
    messages["usage_proxy"] =
        " Opciones del servidor proxy:\n"
        "\n"
        "    --proxy-host <host>  El nombre de dominio o la dirección IP del servidor proxy\n"
        "                         a través del cual se descargan los archivos.\n"
        "\n"
        "    --proxy-port <port>  El número de puerto del servidor proxy (3128 de forma\n"
        "                         predeterminada).\n"
        "\n"
        "    --proxy-user <user>  El nombre de usuario para la autenticación en el servidor\n"
        "                         proxy.\n"
        "\n"
        "    --proxy-password <password>\n"
        "                         La contraseña para la autenticación en el servidor proxy.\n"
        "\n";
    // The order rule in the first entry is part of the interface: the product has to be chosen
    // before a release selector can refer to it. A translation that drops the sentence leaves
    // users with commands that look complete but have their options in the wrong order. The tier
    // names in "stable,testing" and "stable,release,current" are values to be typed, so they stay
    // untranslated and without spaces after the commas.
    messages["usage_selectors"] =
        " Opciones para seleccionar un producto y su versión:\n"
        "\n"
        "    --select-product-id <product id>\n"
        "                         Selecciona el producto al que se aplican las opciones que\n"
        "                         la siguen. La opción depende del orden: debe ir antes de\n"
        "                         --select-release-id, --select-release-latest y\n"
        "                         --select-release-current.\n"
        "\n"
        "    --select-release-id <release id>\n"
        "                         Selecciona la versión del producto con el ID de release\n"
        "                         indicado.\n"
        "\n"
        "    --select-release-latest\n"
        "                         Selecciona la versión más reciente disponible del\n"
        "                         producto.\n"
        "\n"
        "    --select-release-current\n"
        "                         Selecciona la versión instalada del producto.\n"
        "\n"
        "    --tier <tiers>       Muestra sólo las versiones de los niveles indicados. Separe\n"
        "                         varios niveles con comas, por ejemplo: stable,testing.\n"
        "                         De forma predeterminada, sólo se muestran las versiones\n"
        "                         más recientes de los niveles stable,release,current y la\n"
        "                         versión instalada.\n"
        "\n"
        "    --all-versions       Muestra todas las versiones de los productos, sea cual sea\n"
        "                         su nivel.\n"
        "\n";
    // The text tells the user to repeat --install-component for several components, unlike the
    // command interface, where usage_components shows several values after one option. The two
    // descriptions should not be merged. The pointer to --show-installation-types refers to an
    // option explained in usage_list, so a renamed option has to be changed in both texts.
    messages["usage_install"] =
        " Opciones de instalación de productos y componentes:\n"
        "\n"
        "    --installation-type <type name>\n"
        "                         Instala la versión seleccionada con el tipo de instalación\n"
        "                         indicado (un conjunto predefinido de componentes). Use\n"
        "                         --show-installation-types para ver la lista de tipos.\n"
        "\n"
        "    --install-component <component id>\n"
        "                         Instala el componente indicado. Repita la opción para\n"
        "                         instalar varios componentes.\n"
        "\n"
        "    --set-option <setting_name>=<setting_value>\n"
        "                         Asigna el valor indicado a una configuración de componente\n"
        "                         del producto seleccionado.\n"
        "\n";
    // The two removals differ in reach: one takes a single component and may be repeated, the
    // other takes the whole selected product. Keep that contrast clear when rewording, because a
    // user who confuses them loses every component instead of one.
    messages["usage_remove"] =
        " Opciones de eliminación de productos y componentes:\n"
        "\n"
        "    --remove-component <component id>\n"
        "                         Elimina el componente indicado. Repita la opción para\n"
        "                         eliminar varios componentes.\n"
        "\n"
        "    --remove-everything  Elimina el producto seleccionado con todos sus\n"
        "                         componentes.\n"
        "\n";
    // The description covers two cases in one sentence: installed components are updated within
    // their release, or raised to the release chosen by a selector. Both halves are needed, since
    // the option name alone mentions no selected release.
    messages["usage_upgrade"] =
        " Opciones para actualizar un producto:\n"
        "\n"
        "    --upgrade-installed-components\n"
        "                         Actualiza los componentes instalados del producto\n"
        "                         seleccionado, o bien los actualiza a la versión\n"
        "                         seleccionada.\n"
        "\n";
    // The section holds a single option but keeps the heading and the closing empty line of the
    // longer ones, so it fits in the page in the same way as its neighbours.
    messages["usage_no_warn"] =
        " Opciones para omitir advertencias:\n"
        "\n"
        "    --skip-components-check\n"
        "                         No ejecuta las comprobaciones de componentes y productos\n"
        "                         antes de la instalación.\n"
        "\n";
    // The marks [I], [U] and [R] come from the English words install, upgrade and remove. The
    // Spanish verbs in the same sentence begin with I, A and E, so the marks cannot be derived
    // from the translation and are explained in the order of the verbs. The same three marks
    // appear in usage_opt_dry_run, and the two explanations must stay alike. The restriction on
    // --show-options names the two listings it can be combined with.
    messages["usage_list"] =
        " Opciones para listar las entidades disponibles en el origen de instalación:\n"
        "\n"
        "    --show-releases      Muestra las versiones más recientes de los productos\n"
        "                         disponibles para la instalación.\n"
        "\n"
        "    --show-all-releases  Muestra todos los productos y sus versiones en el origen\n"
        "                         de instalación.\n"
        "\n"
        "    --show-os-list       Muestra los sistemas operativos compatibles con la versión\n"
        "                         seleccionada.\n"
        "\n"
        "    --show-installation-types\n"
        "                         Muestra los tipos de instalación de la versión\n"
        "                         seleccionada.\n"
        "\n"
        "    --show-components    Muestra los componentes de la versión seleccionada y su\n"
        "                         estado.\n"
        "\n"
        "    --show-upgradable-components\n"
        "                         Muestra los componentes instalados que se pueden\n"
        "                         actualizar.\n"
        "\n"
        "    --show-options       Muestra también la configuración de cada componente. Úsela\n"
        "                         sólo con --show-components o --show-upgradable-components.\n"
        "\n"
        "    --show-packages      No instala nada: muestra los paquetes que se instalarían,\n"
        "                         actualizarían o eliminarían, marcados con [I], [U] y [R]\n"
        "                         respectivamente.\n"
        "\n";
    // A script that uses XML output must read the document to learn of a failure, because the exit
    // code is described as zero in either case. The same holds for --query-status: busy and idle
    // both exit with 0, so the answer is in the text. "BUSY:" and "query_busy" are quoted as
    // literal output for programs to match and are therefore not translated; their quotes are
    // escaped because they stand inside a string literal.
    messages["usage_automation"] =
        " Opciones para la interacción con otro software y la automatización de actualizaciones:\n"
        "\n"
        "    --enable-xml-output  Muestra los resultados y los errores en formato XML. En\n"
        "                         este modo, el código de salida es siempre cero: los\n"
        "                         errores se notifican en la salida XML.\n"
        "\n"
        "    --query-status       Indica si Vexon Installer está en ejecución: mientras otra\n"
        "                         ejecución tiene el bloqueo, responde \"BUSY:\" (con\n"
        "                         --enable-xml-output, el estado \"query_busy\"); si no,\n"
        "                         cómo terminó la última ejecución. El código de salida\n"
        "                         es 0 en ambos casos.\n"
        "\n"
        "    --check-updates      Comprueba si hay actualizaciones disponibles para los\n"
        "                         productos instalados.\n"
        "\n"
        "    --no-daemon          Con --enable-xml-output, mantiene la instalación en primer\n"
        "                         plano en lugar de ejecutarla en segundo plano.\n"
        "\n";
    // The warnings are part of the meaning and not decoration. HTTP sends passwords unencrypted,
    // and the link printed by --service-mode replaces the root password until it has been used
    // once, which is why the reader is told not to pass it on before then. Shortening these
    // entries must not lose either warning.
    messages["usage_web"] =
        " Opciones de la interfaz web:\n"
        "\n"
        "    --web-interface      Inicia el asistente de instalación basado en web.\n"
        "\n"
        "    --ssl-cert <file.pem>\n"
        "                         El archivo con el certificado SSL y su clave privada que\n"
        "                         protegen las conexiones con el asistente basado en web.\n"
        "\n"
        "    --without-ssl        Sirve el asistente basado en web a través de HTTP, sin\n"
        "                         cifrado. Las contraseñas que se le envíen pueden ser\n"
        "                         interceptadas.\n"
        "\n"
        "    --service-mode       Inicia el asistente basado en web en segundo plano y\n"
        "                         muestra el enlace que lo abre sin la contraseña de\n"
        "                         root. El enlace funciona una sola vez: no lo comparta\n"
        "                         hasta haberlo usado.\n"
        "\n";
    // Each entry replaces one detected property of the system and leaves detection of the others
    // alone, as the wording "en lugar del detectado" says. The words 'dedicated' and 'vb' are
    // values to type and stay as they are; usage_opt_override_env repeats the same pair, so a new
    // value has to be added to both.
    messages["usage_override"] =
        " Opciones para sustituir el entorno del sistema operativo detectado:\n"
        "\n"
        "    --override-os-name <arg>\n"
        "                         Usa el nombre de sistema operativo indicado en lugar del\n"
        "                         detectado.\n"
        "\n"
        "    --override-os-vendor <arg>\n"
        "                         Usa el fabricante de sistema operativo indicado en lugar\n"
        "                         del detectado.\n"
        "\n"
        "    --override-os-version <arg>\n"
        "                         Usa la versión de sistema operativo indicada en lugar de\n"
        "                         la detectada.\n"
        "\n"
        "    --override-os-arch <arg>\n"
        "                         Usa la arquitectura indicada en lugar de la detectada.\n"
        "\n"
        "    --override-environment <arg>\n"
        "                         Usa el entorno indicado en lugar del detectado:\n"
        "                         'dedicated' o 'vb'.\n"
        "\n";
    // Clearing the screen is the normal behaviour and the option switches it off, so the
    // description is phrased as a negative. Leaving out the "No" would state the opposite of what
    // the option promises.
    messages["usage_console"] =
        " Opciones de la interfaz de usuario interactiva de consola:\n"
        "\n"
        "    --no-clear           No borra la pantalla entre las páginas del asistente de\n"
        "                         consola.\n"
        "\n";
    // The two options are opposites, and each says that the choice also holds for later
    // operations. A user who sets one of them for a single run needs that sentence to know that
    // the other option is required to undo it.
    messages["usage_feedback"] =
        " Opciones de control del feedback:\n"
        "\n"
        "    --enable-feedback    Permite que Vexon Installer envíe informes sobre problemas\n"
        "                         de instalación y actualización. La elección se aplica a\n"
        "                         todas las operaciones posteriores.\n"
        "\n"
        "    --disable-feedback   Impide que Vexon Installer envíe informes sobre problemas.\n"
        "                         La elección se aplica a todas las operaciones posteriores.\n"
        "\n";
    // --truncate-log and --separate-log are alternatives with different results: the first empties
    // the same file at each start, so earlier records are lost, while the second begins a new
    // file. The descriptions keep "Vacía" and "nuevo" apart to show this.
    messages["usage_logging"] =
        " Opciones de control del registro:\n"
        "\n"
        "    --notify-email <email>\n"
        "                         Envía el registro a la dirección de email indicada cuando\n"
        "                         Vexon Installer finaliza.\n"
        "\n"
        "    --truncate-log       Vacía el archivo de registro en cada inicio de Vexon\n"
        "                         Installer.\n"
        "\n"
        "    --separate-log       Escribe un archivo de registro nuevo en cada inicio de\n"
        "                         Vexon Installer.\n"
        "\n"
        "    --debug              Escribe en el registro información de depuración\n"
        "                         detallada.\n"
        "\n";
    // The names are easy to mix up: --usage and --help lead to the page of the command interface,
    // while this page is reached through --help-options. The text refers to itself as "esta
    // página", so it makes sense only inside the option page.
    messages["usage_help"] =
        " Opciones para obtener información sobre Vexon Installer:\n"
        "\n"
        "    --version            Muestra la versión de Vexon Installer.\n"
        "\n"
        "    --usage, --help      Muestra los comandos de la interfaz basada en comandos.\n"
        "\n"
        "    --help-options       Muestra esta página de ayuda.\n"
        "\n";
    // Obsolete options differ from the ignored ones in usage_deprecated. --install-everything
    // still installs all components and the text names its replacement, while
    // --disable-vexon-sys-updates is accepted with no effect. Moving an entry between the two
    // sections changes what the user is told about whether it still works.
    messages["usage_obsolete"] =
        " Opciones obsoletas:\n"
        "\n"
        "    --disable-vexon-sys-updates\n"
        "                         Se acepta por compatibilidad; no tiene ningún efecto.\n"
        "\n"
        "    --install-everything\n"
        "                         Instala todos los componentes de la versión seleccionada.\n"
        "                         Use --installation-type en su lugar.\n"
        "\n";
    // Verbs such as "Establecía" and "Omitía" stand in the past tense on purpose of meaning: they
    // describe what an option used to do, and the closing "Se acepta y se ignora" tells what
    // happens now. A present tense would promise an effect. Old command lines that carry these
    // options are described as accepted, so a user need not read the entries as errors.
    messages["usage_deprecated"] =
        " Opciones en desuso que se ignoran:\n"
        "\n"
        "    --source-type        Establecía el tipo del origen de instalación. Se acepta y\n"
        "                         se ignora: el tipo se deduce de --source.\n"
        "\n"
        "    --no-space-check     Omitía la comprobación del espacio libre en disco. Se\n"
        "                         acepta y se ignora.\n"
        "\n"
        "    --add-source         Añadía otro origen de paquetes. Se acepta y se ignora.\n"
        "\n"
        "    --show-additional-source-types\n"
        "                         Listaba los tipos de los otros orígenes de paquetes. Se\n"
        "                         acepta y se ignora.\n"
        "\n"
        "    --show-additional-sources\n"
        "                         Listaba los otros orígenes de paquetes. Se acepta y se\n"
        "                         ignora.\n"
        "\n"
        "    --allow-kernel-install\n"
        "                         Permitía la instalación de paquetes del kernel. Se acepta\n"
        "                         y se ignora.\n"
        "\n"
        "    --install-system-only\n"
        "                         Instalaba sólo los paquetes del sistema operativo. Se\n"
        "                         acepta y se ignora.\n"
        "\n"
        "    --disable-major-updates\n"
        "                         Impedía las actualizaciones a nuevas versiones\n"
        "                         principales. Se acepta y se ignora.\n"
        "\n"
        "    --reinstall-patch    Volvía a instalar el último parche. Se acepta y se ignora.\n"
        "\n"
        "    --repatch            Volvía a instalar el último parche. Se acepta y se ignora.\n"
        "\n"
        "    --mirror-os          Creaba un mirror de las versiones de un sistema operativo.\n"
        "                         Se acepta y se ignora.\n"
        "\n";
    // The sentence is split over two literals that form one output line; the space after "en"
    // keeps it apart from "comandos". This closing line has no empty line after it, since no
    // further section follows it in the option page.
    messages["usage_end"] =
        "Consulte 'installer help' para obtener información sobre la interfaz basada en "
        "comandos.\n";

    // Help page of the command interface
    messages["usage_commands"] =
        "Uso: installer COMMAND [OPTIONS]\n"
        "\n"
        "Instalar y actualizar Vexon.\n"
        "Si no se especifica ningún comando, Vexon Installer se iniciará en modo interactivo.\n"
        "\n"
        "Comandos:\n"
        "    list      Mostrar los productos, versiones, componentes o definiciones disponibles\n"
        "    list-all  Mostrar todos los productos y versiones\n"
        "    install   Instalar un producto\n"
        "    update    Actualizar un producto instalado\n"
        "    add       Añadir componentes a un producto instalado\n"
        "    remove    Eliminar componentes de un producto instalado\n"
        "    upgrade   Actualizar un producto instalado a una nueva versión\n"
        "    stop      Terminar el Vexon Installer en ejecución\n"
        "    version   Mostrar la información de versión de Vexon Installer\n"
        "    help      Mostrar la ayuda de un comando o listar todos los comandos\n"
        "\n"
        "Consulte 'installer help COMMAND' para obtener más información sobre un comando.\n"
        "Consulte 'installer --help-options' para ver la interfaz ampliada basada en opciones.\n";

    // Command help
    messages["usage_cmd_prefix"] = "Uso: installer ";
    messages["usage_cmd_version"] = "Muestre la información de versión de Vexon Installer.";
    messages["usage_cmd_help"] =
        "Muestre la ayuda de un comando concreto o liste todos los comandos.";
    messages["usage_cmd_list_all"] =
        "Listar todos los productos y versiones disponibles en el origen de instalación.";
    messages["usage_cmd_list"] =
        "Listar las entidades disponibles para el sistema operativo instalado actualmente: "
        "productos, versiones, componentes o definiciones.";
    // Commands in the examples are lines to be typed, indented by four spaces under a description
    // indented by two. If %1% is "vexon", %2% is "18.0" and %3% is "VEXON_18_0", the component
    // example becomes "list vexon 18.0 --components" and the preset example "list VEXON_18_0
    // --presets". A numbered marker may be used more than once, as %1% is here, so a sentence can
    // be rearranged without changing the values passed in.
    messages["usage_cmd_list_tail"] =
        "Ejemplos:\n"
        "  Listar los productos disponibles:\n"
        "    list\n"
        "  Listar las versiones más recientes disponibles de Vexon con los niveles "
        "predeterminados:\n"
        "    list %1%\n"
        "  Listar todas las versiones disponibles de Vexon:\n"
        "    list %1% all\n"
        "  Mostrar la versión preliminar más reciente disponible de Vexon (nivel 'testing'):\n"
        "    list %1% testing\n"
        "  Listar los componentes de Vexon %2% (seleccionada por ID de producto y versión):\n"
        "    list %1% %2% --components\n"
        "  Listar las definiciones de instalación de Vexon %2% (seleccionada por ID de release):\n"
        "    list %3% --presets\n";
    messages["usage_cmd_install"] = "Instale un producto con un conjunto concreto de componentes.";
    // The examples move from the default to the specific: no selector, a tier, a product with a
    // version, then a release ID with options. The last one shows that a release ID stands alone,
    // since "install %3%" carries no product ID. "Full", "java" and "horde" are values to type and
    // keep their spelling and case, even though the sentence above mentions Java and Horde as
    // names.
    messages["usage_cmd_install_tail"] =
        "Ejemplos:\n"
        "  Instalar el conjunto recomendado de componentes de la versión más reciente de Vexon\n"
        "  con disponibilidad general:\n"
        "    install\n"
        "  Instalar la versión preliminar más reciente disponible de Vexon:\n"
        "    install testing\n"
        "  Instalar Vexon %2% (seleccionada por versión):\n"
        "    install %1% %2%\n"
        "  Instalar el conjunto completo de componentes de Vexon sin compatibilidad con Java ni\n"
        "  el webmail Horde (la versión se selecciona por ID de release):\n"
        "    install %3% --preset Full --without java horde\n";
    messages["usage_cmd_upgrade"] = "Actualice un producto instalado a una nueva versión.";
    // The first two examples reach the same release in two ways: by product and version as two
    // words, or by the release ID as one. The third gives a tier in place of the version, so the
    // newest release of that tier is meant and no number has to be known.
    messages["usage_cmd_upgrade_tail"] =
        "Ejemplos:\n"
        "  Actualizar a Vexon %2% (seleccionada por ID de producto y versión):\n"
        "    upgrade %1% %2%\n"
        "  Actualizar a Vexon %2% (seleccionada por ID de release):\n"
        "    upgrade %3%\n"
        "  Actualizar a la versión estable más reciente disponible de Vexon:\n"
        "    upgrade %1% stable\n";
    messages["usage_cmd_update"] = "Actualice un producto instalado.";
    // Of the three markers just %1% is used here, twice as the product ID: once in the command
    // "update %1%" and once quoted in the note on --panel-only. The note limits that option to
    // this product, so the marker must stay in the note as well as in the command.
    messages["usage_cmd_update_tail"] =
        "Ejemplos:\n"
        "  Instalar las actualizaciones más recientes disponibles de todos los productos\n"
        "  instalados:\n"
        "    update\n"
        "  Actualizar la instalación de Vexon:\n"
        "    update %1%\n"
        "  Instalar sólo las actualizaciones de Vexon, sin actualizar otros servicios gestionados\n"
        "  por Vexon si es posible (sólo aplicable al producto '%1%'):\n"
        "    update --panel-only\n";
    messages["usage_cmd_add"] = "Añada componentes a un producto instalado.";
    messages["usage_cmd_remove"] = "Elimine componentes de un producto instalado.";
    // One text serves both adding and removing, so its wording mentions neither action. PRODUCT is
    // the placeholder word used in the usage line and is kept in capitals so the reader can match
    // the two. It may be left out when exactly one product is installed, because then there is no
    // choice to make.
    messages["usage_cmd_add_remove_tail"] =
        "PRODUCT debe especificarse a menos que sólo haya un producto instalado.\n";
    messages["usage_cmd_stop"] = "Termine el Vexon Installer en ejecución.";
    // The examples are aligned at 19 characters after the indent: "nivel de versión," has 17 and
    // gets two spaces, "versión," has 8 and gets eleven. A longer term would force the other rows
    // to be padded again. 'all' is listed beside the tiers because it is typed in the same place,
    // although it switches the tier filter off instead of naming a tier.
    messages["usage_selector"] =
        "Cada SELECTOR es uno de los siguientes:\n"
        "  ID de producto,    p. ej. '%1%'\n"
        "  nivel de versión,  p. ej. 'stable', o 'all' para no filtrar por nivel\n"
        "  versión,           p. ej. '%2%'\n"
        "  ID de release,     p. ej. '%3%'\n"
        "\n"
        "Use el comando 'list' para comprobar qué selectores son válidos.\n";
    // The three command lines are equivalent ways to pass the same two components: the option
    // repeated, values separated by a space, and values separated by a comma. They are examples of
    // accepted input, so their punctuation must not be adapted to Spanish usage.
    messages["usage_components"] =
        "Las opciones que aceptan COMPONENTS admiten varios valores.\n"
        "Todos los siguientes son ejemplos de uso válidos:\n"
        "  --components postfix --components dovecot\n"
        "  --components postfix dovecot\n"
        "  --components postfix,dovecot\n";
    // PRODUCT takes a product ID and nothing else, unlike SELECTOR in usage_selector, which may
    // also be a tier, a version or a release ID. Keeping the two terms distinct prevents a user
    // from trying a version where a product is expected.
    messages["usage_product"] =
        "PRODUCT es un selector de ID de producto, p. ej. '%1%'.\n"
        "Use el comando 'list' para comprobar qué ID de producto son válidos.\n";
    messages["usage_verbose"] =
        "Para ver la lista completa de opciones disponibles, añada '--verbose' o '-v' a la línea "
        "de comandos.";

    // Option groups and options of the command interface
    messages["usage_hdr_command_opts"] = "Opciones del comando";
    messages["usage_hdr_general_opts"] = "Opciones generales";
    messages["usage_hdr_download_opts"] = "Opciones de descarga";
    messages["usage_hdr_proxy_opts"] = "Opciones de proxy";
    messages["usage_hdr_skip_opts"] = "Opciones para desactivar aspectos del comportamiento";
    messages["usage_hdr_env_opts"] =
        "Opciones para sustituir el entorno del sistema operativo detectado";
    // Descriptions of the command interface are single running sentences with no padding or line
    // breaks, in contrast to the hand-wrapped option page. The literal is cut after "contenga "
    // for the width of the source alone; the space before the closing quote keeps the words apart.
    // The file name products.inf3 identifies the directory wanted and must stay exact.
    messages["usage_opt_source"] =
        "Origen de instalación: una URL de mirror o una ruta absoluta a un directorio que contenga "
        "el archivo products.inf3 de nivel superior";
    messages["usage_opt_target"] = "Directorio para guardar los archivos temporales descargados";
    // The count is of retries and not of attempts in total: with a value of 3, a download that
    // keeps failing is started once and then repeated three times. "Reintentos" carries that
    // difference and should not be replaced by a word for attempts.
    messages["usage_opt_tries"] = "Número máximo de reintentos de las operaciones de descarga";
    messages["usage_opt_ext"] = "URL del endpoint del catálogo de extensiones de Vexon";
    messages["usage_opt_proxy_host"] =
        "Nombre de dominio o dirección IP del servidor proxy HTTP(S)";
    messages["usage_opt_proxy_port"] = "Número de puerto del servidor proxy";
    messages["usage_opt_proxy_user"] = "Nombre de usuario del servidor proxy";
    messages["usage_opt_proxy_pass"] = "Contraseña del usuario del servidor proxy";
    // This option and the two after it each switch off a step that otherwise takes place, so their
    // descriptions begin with "No". They sit under the heading of usage_hdr_skip_opts, and a
    // positive wording would suggest that the option turns the step on.
    messages["usage_opt_skip_examine"] =
        "No ejecutar los scripts de validación del entorno y del estado del producto";
    messages["usage_opt_skip_gpg"] = "No verificar las firmas GPG de los paquetes";
    messages["usage_opt_skip_cleanup"] = "No limpiar los repositorios de paquetes al salir";
    // Both directions are covered: the program neither upgrades itself nor goes back to an earlier
    // version of itself. The second half matters because "actualizarse" alone would not tell the
    // user that a step backwards is prevented too.
    messages["usage_opt_no_self_upgrade"] =
        "No permitir que Vexon Installer se actualice a sí mismo ni vuelva a una versión anterior";
    messages["usage_opt_help"] = "Mostrar este mensaje de ayuda";
    messages["usage_opt_xml"] =
        "Dar formato XML a la salida. En este modo, el código de salida es siempre cero y todos "
        "los "
        "errores se notifican como parte del XML";
    // Without this option a change requested with --xml goes on in the background after its
    // document has reported the start, so that document cannot tell how the change ended. The text
    // therefore names the status query for following it. With the option, the result is reported
    // by the run itself. Both halves are needed to choose correctly in a script.
    messages["usage_opt_no_daemon"] =
        "Con --xml, ejecuta un cambio en primer plano e informa de su resultado. Sin esta opción, un cambio con --xml se ejecuta en segundo plano una vez que su documento indica que ha comenzado; sígalo con 'deckwright --query-status --xml'";
    messages["usage_opt_debug"] = "Maximizar el nivel de detalle del archivo de registro";
    // The counterpart in usage_opt_separate_log keeps earlier files by using a new one at each
    // start, whereas this option empties the existing file. The wording has to keep the two
    // outcomes distinct.
    messages["usage_opt_truncate_log"] =
        "Vaciar el archivo de registro en cada inicio de Vexon Installer";
    messages["usage_opt_separate_log"] =
        "Usar un archivo de registro nuevo en cada inicio de Vexon Installer";
    messages["usage_opt_email"] =
        "Dirección de email a la que enviar el informe cuando Vexon Installer finalice";
    messages["usage_opt_verbose"] = "Mostrar un mensaje de ayuda más detallado";
    // The list is meant for a program and not for a reader, which is why the description contrasts
    // it with the help message of a command. It belongs to a single command, not to the whole
    // program.
    messages["usage_opt_completion"] =
        "Mostrar una lista de opciones legible por máquina en lugar del mensaje de ayuda de un "
        "comando";
    messages["usage_opt_override_os_name"] = "Sustituir el nombre del sistema operativo detectado";
    messages["usage_opt_override_os_vendor"] =
        "Sustituir el fabricante del sistema operativo detectado";
    messages["usage_opt_override_os_version"] =
        "Sustituir la versión del sistema operativo detectada";
    messages["usage_opt_override_os_arch"] =
        "Sustituir la arquitectura del sistema operativo detectada";
    messages["usage_opt_override_env"] =
        "Sustituir el entorno detectado (valores posibles: 'dedicated', 'vb')";
    messages["usage_opt_list_presets"] =
        "Mostrar los nombres de las definiciones de instalación disponibles";
    messages["usage_opt_list_components"] =
        "Mostrar los componentes disponibles y su estado de instalación";
    messages["usage_opt_list_options"] =
        "Mostrar la configuración de instalación disponible de cada componente";
    // "No realizar realmente" is the essential part: the packages are shown and nothing is
    // changed. The meaning of [I], [U] and [R] depends on the order of the three verbs, as the
    // closing "respectivamente" says, so the verbs cannot be reordered without reordering the
    // marks.
    messages["usage_opt_dry_run"] =
        "No realizar realmente la operación. En su lugar, mostrar los paquetes que se instalarán, "
        "actualizarán o eliminarán, marcados con [I], [U] y [R] respectivamente";
    // The description sends the reader to 'list' with '--presets', whose own entry is
    // usage_opt_list_presets. The next two options adjust what the chosen preset contains, one
    // adding components and the other taking them away, so they are worded relative to "la
    // definición seleccionada".
    messages["usage_opt_install_preset"] =
        "Instalar un conjunto predefinido de componentes. Use el comando 'list' con la opción "
        "'--presets' para comprobar las definiciones disponibles";
    messages["usage_opt_install_with"] = "Añadir componentes a la definición seleccionada";
    messages["usage_opt_install_without"] = "Quitar componentes de la definición seleccionada";
    messages["usage_opt_install_components"] = "Instalar los componentes especificados";
    messages["usage_opt_install_options"] =
        "Cambiar la configuración de los componentes del producto. Use el comando 'list' con la "
        "opción '--options' para comprobar la configuración disponible";
    messages["usage_opt_update_panel_only"] =
        "Actualizar sólo los paquetes de Vexon, sin actualizar los servicios de terceros si es "
        "posible";
    messages["usage_opt_addremove_components"] = "Añadir o eliminar los componentes especificados";
    // The warning is the reason for the long text: the running program is ended even in the middle
    // of an installation or update, which can leave the system inconsistent. It separates this
    // forced form from the plain stop request, whose messages further down speak of waiting for
    // the package step to end.
    messages["usage_opt_stop_terminate"] =
        "Terminar el Vexon Installer en ejecución lo antes posible, aunque ya haya una "
        "instalación o actualización en curso. Tenga en cuenta que esto puede dejar el sistema en "
        "un estado incoherente";

    // Downloads and progress
    messages["download_file"] = "Descargando el archivo ";
    messages["download_total_progress"] = "(%s de %s) ";
    messages["download_retry_progress"] = " (reintento %s de %s)";
    // The first value is the reason for the failure and the second the waiting time. With
    // "Timeout" and 5 the result is "Timeout. Se volverá a intentar dentro de 5 segundo(s)...".
    // The full stop after the reason is in the text, so a reason that already ends with one would
    // show two. "segundo(s)" reads acceptably for 1 and for larger values.
    messages["download_retry"] = "%s. Se volverá a intentar dentro de %s segundo(s)...";

    // Examinations and package checks
    messages["examine_unpassed"] =
        "La validación de los componentes y del producto ha detectado al menos una incidencia "
        "importante:";
    messages["examine_post_results"] =
        "Resultados de la comprobación de los componentes y del producto:";
    // The text names the consequence of going on, damage to data, before the user answers. The
    // second line starts with a space, which is shown as an indent after the line break and is not
    // a word separator, since the break already divides the words.
    messages["examine_skip_yesno"] =
        "Continuar con la instalación o la actualización sin resolver las incidencias\n"
        " encontradas puede dañar sus datos.\n";
    // The trailing space leaves room for a result on the same line. The next text follows the same
    // pattern.
    messages["check_system_packages"] = "Comprobando los paquetes instalados... ";
    messages["read_system_packages"] = "Obteniendo información sobre los paquetes instalados... ";

    // Status and error report
    messages["status_not_locked"] = "Vexon Installer no está en ejecución.";
    messages["status_locked_by_another"] =
        "Otro proceso de actualización ha bloqueado la operación de actualización.";
    messages["status_daemon_launched"] = "Se ha iniciado el daemon de Vexon Installer.";
    messages["status_busy"] = "Ya hay otra instancia de Vexon Installer en ejecución.";
    // This form names a fixed command, while status_installation_cut_by takes the command as a
    // value, so the second can show the exact call that finishes the interrupted job. With
    // "deckwright upgrade vexon" it reads "Ejecute 'deckwright upgrade vexon' para finalizarla."
    messages["status_installation_cut"] =
        "La última instalación no finalizó. Ejecute 'deckwright update' para finalizarla.";
    messages["status_installation_cut_by"] =
        "La última instalación no finalizó. Ejecute '%s' para finalizarla.";
    // The value is the interrupted job, set in quotes because it is a command. The message says
    // that the present run does two things, the old job and its own change, so a user is not
    // surprised by more changes than were asked for.
    messages["cut_job_finished_too"] =
        "Una ejecución anterior se interrumpió antes de terminar ('%s'): esta ejecución termina esa tarea junto con su propio cambio.";
    // Three values are expected: the interrupted job, what the source lacks, and the command that
    // finishes the job as far as this source allows. Two remedies are offered, another source or a
    // partial finish. Swapping the first and the last value would still give readable text with
    // the wrong command, so their order deserves care.
    messages["cut_job_unfinishable"] =
        "La última instalación no terminó y su tarea ('%s') no puede terminarse desde este origen, que no ofrece %s. Indique con --source un origen que lo ofrezca. Ejecute '%s' para terminarla hasta donde este origen permite.";
    // The same situation with two values instead of three: the job and what is lacking. No command
    // for a partial finish is offered, so the only remedy named is another source.
    messages["cut_job_unfinishable_elsewhere"] =
        "La última instalación no terminó y su tarea ('%s') no puede terminarse desde este origen, que no ofrece %s. Indique con --source un origen que lo ofrezca.";
    // The values are the record, the reason it cannot be read and a closing addition. The third
    // follows the full stop with no space between them, so a value with content must bring its own
    // separator, and an empty one leaves the sentence complete. The command words in parentheses
    // are those the user must type, and the text explains that a command without a version and
    // components is refused until the job is finished.
    messages["cut_record_unreadable"] =
        "La última instalación no terminó y el registro de su tarea (%s) no puede leerse: %s. Termine esa tarea con la orden que la inició, indicando su versión y sus componentes (install, upgrade, add o remove); hasta entonces se rechaza una orden que no los indique.%s";
    // The first value lists unfinished packages and the second the installed releases, separated
    // by a semicolon because either list may contain commas. The text reports evidence from the
    // package database; cut_record_likely then offers a command on the condition that it was
    // indeed the interrupted job.
    messages["cut_record_found"] =
        "La base de paquetes muestra paquetes sin terminar: %s; versiones instaladas: %s.";
    messages["cut_record_likely"] =
        "Ejecute '%s' para terminarla si esa era la tarea.";
    // The three stop texts mark different moments. This one answers the request at once and says
    // that the package step and the actions after it will end first. stop_was_held reports
    // afterwards that the request was held back, and stop_after_changes says that the changes had
    // been applied before the stop took effect. The tenses carry these differences.
    messages["stop_held"] =
        "Detención solicitada: primero terminan el paso de paquetes y las acciones posteriores a la instalación";
    messages["stop_was_held"] =
        "Se solicitó una detención durante el paso de paquetes y se retuvo hasta que terminaron las acciones posteriores a la instalación.";
    messages["stop_after_changes"] =
        "Los cambios se aplicaron; la detención se hizo efectiva después de ellos.";
    // The outcomes form a scale that the wording has to preserve: packages are missing, packages
    // are missing and the services should be checked, the software may not work, or nothing was
    // changed at all. The "¡Importante!" in the second and third marks the cases where the user
    // must look at the system.
    messages["error_sys_stable"] = "No se han instalado todos los paquetes.";
    messages["error_sys_unsure"] =
        "¡Importante! No se han instalado todos los paquetes.\n"
        "Compruebe si los servicios de su sistema funcionan.";
    messages["error_sys_broken"] = "¡Importante! Es posible que su software no funcione.";
    messages["error_sys_unchanged"] = "No se ha cambiado ningún paquete.";
    // The value in parentheses names what was installed. The sentence stands between the case
    // where nothing changed and the case where packages are missing: one early part is in place
    // and the remaining packages are untouched.
    messages["error_sys_only_bootstrapper"] =
        "Solo se instaló el cargador de arranque (%s); no se cambió ningún otro paquete.";
    messages["error_rep_none"] = "";
    messages["error_rep_again"] = "Intente instalar los paquetes de nuevo más tarde.";
    // The support texts rise in steps: solve the problem and try again, the same with a page to
    // consult, and finally the page alone. The last one leaves out the advice to retry, because it
    // is the text for a problem that the user is sent to look up first.
    messages["error_supp_none"] =
        "Resuelva esta incidencia e intente instalar los paquetes de nuevo.";
    messages["error_supp_maybe"] =
        "Resuelva esta incidencia e intente instalar los paquetes de nuevo.\n"
        "Visite https://support.example.com/vexon/ para buscar una solución.";
    messages["error_supp_need"] =
        "Visite https://support.example.com/vexon/ para buscar una solución.";

    // Console wizard
    messages["wizard_current_settings"] = "Configuración actual:";
    // Y stands for "sí" here, so the text must spell out the pairing instead of relying on the
    // initial. An S would be the natural Spanish guess, and S already has another use in the
    // wizard's legends.
    messages["yesno_retry"] = "Escriba Y para sí o N para no";
    messages["message_press_enter"] = "(pulse Enter para continuar)";
    // The key is spelled with a double l in "allready". A corrected spelling would be a different
    // key and would add a second entry, leaving lookups by the present spelling without this text.
    messages["components_allready_installed"] =
        "Ya tiene instalada la versión más reciente de los productos y todos los componentes "
        "seleccionados. La instalación no continuará.";
    // Four values are used: the product's name, the newer version, and then the two arguments of
    // the suggested command. With "Vexon", "18.1", "vexon" and "18.1" it ends in "upgrade vexon
    // 18.1". No full stop follows, so the last argument can be copied as it stands. The text also
    // explains why 'update' did not move to the new release by itself.
    messages["update_newer_release_offered"] =
        "Hay disponible una versión más reciente del producto '%s': %s. El comando 'update' se "
        "mantiene dentro de la versión instalada; para actualizar a la nueva versión, ejecute el "
        "comando 'upgrade': upgrade %s %s";
    messages["wizard_legend_header"] = "Acciones disponibles:";
    // The letter in parentheses is what the user types and does not follow from the Spanish verb
    // beside it. "Avanzar" begins with A, which selects everything, and "Retroceder" begins with
    // R, which redefines parameters, so adapting the letters to the translation would make them
    // collide with other actions.
    messages["wizard_legend_f_forward"] = "(F) Avanzar";
    messages["wizard_legend_b_back"] = "(B) Retroceder";
    messages["wizard_legend_q_quit"] = "(Q) Cancelar la instalación";
    // S is used for two actions, the advanced settings here and the package list in
    // wizard_legend_s_show_packages. The words after the letter are therefore what tells the user
    // which one a page offers.
    messages["wizard_legend_s_advanced_settings"] = "(S) Mostrar la configuración avanzada";
    messages["wizard_legend_a_select_all"] = "(A) Seleccionar todo";
    messages["wizard_legend_d_deselect_all"] = "(D) Anular toda la selección";
    // F moves forward in three legend texts, and the rest of the line says what happens to the
    // parameters on the way: nothing special, specifying them for all components, or skipping
    // them. U also moves forward, but asks just for parameters that are not defined yet.
    messages["wizard_legend_f_forward_specify_params"] =
        "(F) Avanzar y especificar los parámetros de todos los componentes";
    messages["wizard_legend_f_forward_skip_params"] =
        "(F) Avanzar y omitir la especificación de parámetros";
    messages["wizard_legend_u_specify_undefined_params"] =
        "(U) Avanzar y especificar sólo los parámetros no definidos";
    // The two R texts differ in scope: this one starts over for the components as a whole, while
    // the next one repeats the values just entered. The first person "acabo de introducir" speaks
    // for the user, who reads the line as a choice of their own.
    messages["wizard_legend_r_redefine_params_all"] =
        "(R) Volver a definir los parámetros de todos los componentes";
    messages["wizard_legend_r_redefine_params_one"] =
        "(R) Volver a definir los valores que acabo de introducir";
    messages["wizard_legend_s_show_packages"] = "(S) Mostrar la lista de paquetes";
    messages["wizard_legend_v_view_page"] = "(V) Ver la página completa";
    // The retry texts say what input is accepted: a legend letter, a number or a letter, or a
    // number alone. They refer to a legend or list "anterior", so they make sense when it has been
    // shown above them.
    messages["wizard_prompt_action_retry"] = "Escriba uno de los caracteres de la leyenda anterior";
    messages["wizard_prompt_action_or_number_retry"] =
        "Escriba un número o el carácter de una acción de la leyenda anterior";
    messages["wizard_prompt_number_retry"] =
        "Escriba un número de la lista anterior para seleccionar un elemento";
    messages["hello_page_hdr"] =
        "El asistente de instalación y actualización de Vexon le guiará durante\n"
        "el proceso de instalación o actualización.";
    // The lines are broken by hand, and continuation lines are indented by two spaces to line up
    // with the text after "* ". The last item states that using the wizard means accepting the
    // terms, so it is a condition and not a hint.
    messages["hello_page_body"] =
        "------ IMPORTANTE ------\n"
        "\n"
        "* La nueva instalación de productos sólo debe realizarse en servidores limpios.\n"
        "\n"
        "* Antes de actualizar Vexon, asegúrese de hacer un backup de sus datos.\n"
        "\n"
        "* Al usar este asistente, acepta los términos y condiciones descritos en\n"
        "  https://www.example.com/vexon/terms/ y los del Contrato de licencia de\n"
        "  usuario final de Trelmax.\n";
    // This label and source_target_dir end with a space for the value that follows, and their
    // leading space indents them as lines of a settings list. proxy_no_proxy and proxy_no_auth are
    // complete statements and need no value, whereas proxy_proxy_host and proxy_auth expect a host
    // with its port and a user name.
    messages["source_product_source"] = " Instalar productos desde: ";
    messages["source_target_dir"] = " Guardar los archivos descargados en: ";
    messages["proxy_no_proxy"] = " No usar proxy.";
    messages["proxy_proxy_host"] = " Usar el proxy en (host:puerto) ";
    messages["proxy_no_auth"] = " No usar la autenticación del proxy";
    messages["proxy_auth"] = " Autenticarse en el proxy como el usuario ";
    messages["settings_download_retries"] = " Número máximo de reintentos durante la descarga: ";
    // The first two columns are 28 characters wide, set by " --download-retry-count <N> " with its
    // 26 characters and a space on each side. "Línea de comandos" counts as 17 characters, though
    // its accented letter takes two bytes in UTF-8, so padding by bytes would shift the bars.
    // Option names and the capitalised settings are typed as shown. The literal holding "de"
    // belongs to the output line before it, which ends only at its line break.
    messages["settings_page_body"] =
        "Esta configuración (la ubicación de los paquetes de distribución del producto, el\n"
        "almacenamiento de los archivos descargados, la configuración del proxy y la de descarga)\n"
        "se puede especificar mediante argumentos de la línea de comandos o mediante el archivo "
        "de\n"
        "configuración.\n"
        "\n"
        " Línea de comandos          | Archivo de configuración   | Resumen\n"
        " ---------------------------+----------------------------+---------------------\n"
        " --source <URL o path>      | SOURCE = <URL o path>      | installation source\n"
        " --target <dir>             | TARGET = <dir>             | downloads directory\n"
        " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
        " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
        " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
        " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
        " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n"
        "\n"
        "Para cambiar esta configuración, debe salir del installer e iniciarlo con la nueva\n"
        "configuración. Para obtener información sobre las opciones de la línea de comandos,\n"
        "ejecute el installer con la opción '--help-options'.\n";
    messages["settings_page_cfg"] = "Ubicación del archivo de configuración del installer: ";
    // The text leads from possible causes to the fact that the program will close and ends in a
    // question, so it expects an answer. Its first sentence is split over two literals and the
    // line break comes after "installer.".
    messages["question_show_settings"] =
        "Esto puede deberse a un problema con el origen de instalación, con su conexión o con la "
        "configuración del installer.\n"
        "El installer se cerrará debido a un error irrecuperable.\n"
        "¿Desea ver la configuración actual del installer y cómo cambiarla?";
    messages["releases_page_body"] = "Están disponibles las siguientes versiones del producto:";
    // The value is the name of the operating system, placed in escaped quotes: "Debian 8" gives a
    // line starting with "Debian 8" in quotes. The line breaks are fixed, so a long name makes
    // only that line longer.
    messages["releases_no_avail"] =
        "La instalación no continuará porque su sistema operativo\n"
        "\"%s\" no es compatible.\n"
        "\n"
        "Consulte las notas de la versión de Vexon para ver la lista completa\n"
        "de sistemas operativos compatibles.\n";
    messages["releases_no_selected"] = "No se ha seleccionado ninguna versión del producto.";
    // The question is made of two fragments around the installed version: with "18.0" it reads
    // "Tiene la versión del producto 18.0 instalada. ¿Desea actualizarla?". The trailing space
    // here and the leading space of the second fragment separate the value. "instalada" and
    // "actualizarla" are feminine to agree with "versión", so changing that noun affects both
    // fragments.
    messages["releases_upgrade_request1"] = "Tiene la versión del producto ";
    messages["releases_upgrade_request2"] = " instalada. ¿Desea actualizarla?";
    // This heading takes the product as a value, while insttypes_page_hdr further down is the same
    // heading without one. The component page has a similar pair, but there components_page_hdr1
    // ends in a space and has the name appended instead of inserted.
    messages["insttypes_page_hdr1"] = "Seleccione el tipo de instalación de %s";
    messages["insttypes_page_body"] = "Tipos de instalación del producto:";
    messages["components_page_hdr1"] = "Lista de componentes principales de ";
    messages["components_page_body1"] = "Mostrar los componentes del producto:";
    // The value sits in the middle of the sentence, so a marker is used and not two fragments.
    // components_page_body3 says the same without naming a product and suits a place where no name
    // is at hand.
    messages["components_page_body2"] = "Seleccione los componentes de %s que desea instalar:";
    messages["components_page_body3"] = "Seleccione los componentes que desea instalar:";
    // The first number is the selection and the second the total: 4 and 12 give "4 de 12
    // componentes seleccionados". Reversed values would still read smoothly, so a mistake there
    // would be hard to notice.
    messages["components_page_num_selected"] = "%s de %s componentes seleccionados";
    messages["components_page_bottom_toggle_components"] =
        "Introduzca un número para cambiar el estado del componente correspondiente.";
    // Numbers may stand for groups as well as components, and a group is opened to be viewed
    // instead of being toggled. The mark <+> is quoted so the user can recognise a group in the
    // list.
    messages["components_page_bottom_toggle_groups"] =
        "Introduzca un número para cambiar el estado del componente correspondiente o para ver el "
        "grupo (marcado con <+>).";
    // These three begin in lower case with an infinitive because they complete a sentence opened
    // by components_toggle_also or components_group_toggle_also, which end in "también debe".
    // Joined, they read "... también debe instalar o actualizar los siguientes componentes: "
    // followed by the names, and components_install_remove_them then asks for consent. The opening
    // texts have no trailing space, so the join has to supply one.
    messages["components_install_also"] = "instalar o actualizar los siguientes componentes: ";
    messages["components_remove_also"] = "eliminar los siguientes componentes: ";
    messages["components_unmark_also"] = "anular la selección de los siguientes componentes: ";
    messages["components_atleast_one"] = "Para continuar, debe seleccionar al menos un componente.";
    // The text explains a refusal: some dependent components may not be removed as a side effect
    // and must be removed first by the user. The colon and space at the end introduce their names.
    messages["components_deny_implicit_remove"] =
        "Para eliminar este componente o grupo de componentes, primero debe eliminar los "
        "componentes que no se pueden eliminar implícitamente: ";
    // Here the change is refused because it would break the dependencies of the components listed
    // after the colon. components_group_deny_conflict_suggestion offers the way out, changing the
    // components of the group one at a time.
    messages["components_group_deny_conflict"] =
        "No es posible cambiar el estado de estos componentes, ya que se romperían las "
        "dependencias de los siguientes componentes: ";
    // The list of components starts on its own line, since the text ends in a line break.
    // need_also_remove_message has the same form for the opposite action, and the single words
    // "instalación" and "eliminación" are what separates them.
    messages["need_also_message"] =
        "Los componentes seleccionados requieren la instalación de paquetes de los siguientes "
        "componentes: \n";
    messages["need_also_remove_message"] =
        "Los componentes seleccionados requieren la eliminación de paquetes de los siguientes "
        "componentes: \n";
    // The leading space shows that a count is placed in front: 3 gives "3 componentes
    // seleccionados para la instalación requieren ...". options_page_body2 has the number inside
    // the sentence and uses a marker instead, so the two are filled in different ways.
    messages["options_page_body1"] =
        " componentes seleccionados para la instalación requieren que especifique determinados "
        "valores de configuración.\n";
    messages["options_page_body2"] =
        "Los parámetros para %s componentes requieren especificación.\n";
    messages["options_page_body3"] =
        "Ahora debe definir cada uno de los parámetros que se le soliciten.\n";
    messages["options_page_body4"] =
        "Ya se han definido los parámetros de todos los componentes.\n";
    // The empty line comes first so that the result stands apart from the answers the user has
    // just typed. It speaks of the mandatory parameters, so it does not claim that optional ones
    // have been given.
    messages["options_page_body5"] =
        "\n"
        "Componente '%s': se han definido todos los parámetros obligatorios.\n";
    // With 2 and "Postfix" the heading becomes "2) Componente: Postfix". The first value is the
    // position in the list and the parenthesis after it is part of the text.
    messages["options_component_heading"] = "%s) Componente: %s";
    messages["pager_prompt"] =
        "Use las teclas de flecha para desplazarse y 'q' para volver al instalador";
    messages["options_select_all_IPs"] = "Usar todas las direcciones IP";
    // The three package texts share the form of a count followed by what will happen to the
    // packages: missing and needed, present but too old, or due for removal. The first two are
    // broken over two lines by hand and the third fits on one.
    messages["packages_page_body_install"] =
        "Hay %s paquetes necesarios para que el producto funcione correctamente\n"
        "que no se han encontrado en su sistema.\n";
    messages["packages_page_body_upgrade"] =
        "Hay %s paquetes que deben actualizarse\n"
        "para poder instalar el producto.\n";
    messages["packages_page_body_remove"] = "Hay %s paquetes instalados que se eliminarán.\n";
    // The package name follows the trailing space here and in the next text. Neither has closing
    // punctuation, so a result or a line break can come after the name.
    messages["install_remove"] = "Eliminando el paquete ";
    messages["install_install_package"] = "Instalando el paquete ";
    messages["install_ok"] = "Los cambios se han aplicado correctamente.";
    // The message arises when a newer build has been published during the installation itself, so
    // the packages just installed are already behind it. It ends in a question and expects an
    // answer before anything more is installed.
    messages["install_again"] =
        "¡Importante! Se ha publicado una nueva build del producto mientras Vexon Installer "
        "instalaba los paquetes.\n"
        "¿Desea instalarla?";

    // Messages of a run
    messages["err_send_mail"] = "¡Atención! Error al enviar el informe de instalación por email.";
    // The trailing space is for the file name, and the same holds for err_chk_md5 below. The
    // warnings in this group are complete sentences and take nothing after them.
    messages["err_read_prodsinfo"] = "Error al leer la información del producto del archivo ";
    messages["err_set_proxyvar"] =
        "Advertencia: no se ha podido establecer la variable de entorno http_proxy.";
    messages["installing_pkglist"] = "Instalando los siguientes paquetes:";
    messages["err_no_librpm"] = "Error: no se pueden instalar paquetes RPM sin librpm.";
    // The value is the option as typed, in quotes. The text says that the option is ignored, which
    // matches the entries of usage_deprecated, so the run goes on without it.
    messages["warn_deprecated_option"] =
        "¡Atención! La opción de línea de comandos '%s' está en desuso y será ignorada.";
    messages["err_chk_md5"] = "Error al calcular la suma de comprobación del archivo ";
    messages["new_build_avail"] =
        "Advertencia: hay una nueva build del producto disponible en el servidor.";
    messages["err_no_pagers"] =
        "Advertencia: no se ha encontrado ninguna de las utilidades 'less' y 'more'.";
    messages["added_comps_by_deps"] =
        "Se instalarán los siguientes componentes porque los requieren los componentes "
        "seleccionados:";
    // One introduction covers two reasons for a removal: a conflict with something chosen for
    // installation, or a need for something chosen for removal. Both must stay, as the list after
    // the colon does not say which reason applies to which component.
    messages["removed_comps_by_deps"] =
        "Se eliminarán los siguientes componentes porque entran en conflicto con los componentes "
        "que ha seleccionado para instalar o porque requieren los componentes que ha seleccionado "
        "para eliminar:";

    // Dependency reports
    messages["err_dep_from_pkg_unresolved"] =
        "%s: no se ha encontrado ninguna solución adecuada\n"
        "para la dependencia \"%s\".\n";
    // The order is package, wanted version, installed version. For 'nginx' with 1.18 and 1.20 it
    // says that nginx cannot go back to 1.18 while 1.20 is installed. Exchanging the two versions
    // would describe an upgrade as a downgrade.
    messages["err_pkg_downgrade"] =
        "No se puede revertir el paquete '%s' a la versión %s:\n"
        "  la versión %s está instalada actualmente.";
    // This opening has no full stop because a reason follows it: err_pkg_fileconfl names the
    // disputed file, and err_pkg_depconfl names the two sides of a conflict. Both start in lower
    // case to continue the sentence, and a separator between the parts has to come from the join.
    messages["err_pkg_clash"] = "Los paquetes \"%s\" y \"%s\" no se pueden instalar a la vez";
    messages["err_pkg_fileconfl"] = "debido al conflicto con el archivo \"%s\"";
    messages["err_pkg_depconfl"] = "porque \"%s\" entra en conflicto con \"%s\".";
    messages["pkg_select_reason"] =
        "Se ha elegido el paquete \"%s\" debido a las siguientes dependencias:";
    // One such line stands for one dependency under the introduction of pkg_select_reason; the
    // leading space indents it. With "libfoo" and "vexon-core" it reads "libfoo" de "vexon-core",
    // meaning what is required and then who requires it.
    messages["pkg_select_depend"] = " \"%s\" de \"%s\"";
    messages["deps_report_head"] = "Lo siguiente podría causar el fallo de la instalación:";
    // The value is the path of the log file. The text says that further problems exist but does
    // not list them, so the path is the reader's only lead and must not be dropped. The full stop
    // directly after it is punctuation and not part of the path.
    messages["deps_long_report"] =
        "También se han encontrado otros problemas. Para obtener más información,\n"
        "consulte el archivo de registro: %s.\n";

    // Other messages
    messages["warn_apt_cdrom_in_source"] =
        "¡Importante! Se han detectado orígenes de CD/DVD en la lista de orígenes de APT.\n"
        "Esto puede hacer que Vexon Installer se bloquee cuando APT intente instalar algo desde el "
        "CD/DVD.";
    messages["retype_password"] = "Vuelva a escribir la contraseña: ";
    messages["user_canceled"] = "Interrumpido por el usuario";
    // The value is the address to open. The empty lines before and after it set the line with the
    // address apart from the log output around it.
    messages["goto_webinterface_url"] =
        "\n"
        "El interfaz web ha sido iniciado.\n"
        "Visite %s en su navegador.\n"
        "\n";
    messages["webinterface_exit_by_timeout"] =
        " Vexon Installer se ha cerrado debido a un largo periodo de inactividad.";
    // The space before the line break is invisible on screen. The question covers problems of any
    // kind and mentions installation and update as included, so the user is agreeing to more than
    // the present run.
    messages["ask_customer_feedback"] =
        "¿Desea ayudar a Vexon a mejorar sus productos enviando información \n"
        "sobre las incidencias que se produzcan, incluidas las de instalación y actualización?";
    messages["press_enter_to_exit"] = "Pulse ENTER para salir ...";
    // The value is what will be removed, and confirm_uninstallation_title uses it again as a
    // heading. cancel_uninstallation further down is the matching label for backing out.
    messages["confirm_uninstallation"] = "¿Está seguro de que desea eliminar %s?";
    messages["confirm_uninstallation_title"] = "Eliminación de %s";
    // The values are the product, the highest version that can be reached directly, and an article
    // for going further. "o a una anterior" makes the version an upper limit, so the version
    // itself is allowed.
    messages["upgrade_from_not_supported_versions"] =
        "Sólo puede actualizar %s a la versión %s o a una anterior. Si desea actualizar a la "
        "versión más reciente, consulte el siguiente artículo: %s";
    // The name of the system is written into the sentence instead of being passed as a value.
    // Unlike the later releases, this one has a single text that does not depend on whether the
    // product is installed.
    messages["os_win2003_not_supported"] =
        "Windows Server 2003 ya no es compatible con Vexon. Le recomendamos que use versiones más "
        "recientes del sistema operativo de acuerdo con nuestra política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // From this release on there are two texts. Where the product is already installed, the
    // closing sentence points to a migration guide, because there is something to move to a newer
    // system; the counterpart for a machine without the product ends after the lifecycle policy.
    // An edit to the common part has to be made in both.
    messages["os_win2008_not_supported_product_installed"] =
        "Windows Server 2008 ya no es compatible con Vexon. Le recomendamos que use versiones más "
        "recientes del sistema operativo de acuerdo con nuestra política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/). Asimismo, le instamos a examinar la "
        "guía de migración disponible en https://support.example.com/vexon/articles/migration/.";
    messages["os_win2008_not_supported_product_not_installed"] =
        "Windows Server 2008 ya no es compatible con Vexon. Le recomendamos que use versiones más "
        "recientes del sistema operativo de acuerdo con nuestra política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The R2 release has its own pair of entries and differs from the plain 2008 texts by the name
    // alone. The extra word also shifts the point where the literals are split, which does not
    // affect the text on screen.
    messages["os_win2008r2_not_supported_product_installed"] =
        "Windows Server 2008 R2 ya no es compatible con Vexon. Le recomendamos que use versiones "
        "más recientes del sistema operativo de acuerdo con nuestra política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/). Asimismo, le instamos a examinar la "
        "guía de migración disponible en https://support.example.com/vexon/articles/migration/.";
    messages["os_win2008r2_not_supported_product_not_installed"] =
        "Windows Server 2008 R2 ya no es compatible con Vexon. Le recomendamos que use versiones "
        "más recientes del sistema operativo de acuerdo con nuestra política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // The same split by installed product as above, with the migration guide in the first text of
    // the pair. The addresses are spelled out in each entry, so a changed address has to be
    // replaced in each of them.
    messages["os_win2012_not_supported_product_installed"] =
        "Windows Server 2012 ya no es compatible con Vexon. Le recomendamos que use versiones "
        "más recientes del sistema operativo de acuerdo con nuestra política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/). Asimismo, le instamos a examinar la "
        "guía de migración disponible en https://support.example.com/vexon/articles/migration/.";
    messages["os_win2012_not_supported_product_not_installed"] =
        "Windows Server 2012 ya no es compatible con Vexon. Le recomendamos que use versiones "
        "más recientes del sistema operativo de acuerdo con nuestra política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["os_win2012r2_not_supported_product_installed"] =
        "Windows Server 2012 R2 ya no es compatible con Vexon. Le recomendamos que use versiones "
        "más recientes del sistema operativo de acuerdo con nuestra política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/). Asimismo, le instamos a examinar la "
        "guía de migración disponible en https://support.example.com/vexon/articles/migration/.";
    messages["os_win2012r2_not_supported_product_not_installed"] =
        "Windows Server 2012 R2 ya no es compatible con Vexon. Le recomendamos que use versiones "
        "más recientes del sistema operativo de acuerdo con nuestra política de ciclo de vida "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    // This answer to a stop command has the same wording as status_not_locked but is an entry of
    // its own, so one can be reworded without affecting the other.
    messages["stop_already_stopped"] = "Vexon Installer no está en ejecución.";
    messages["stop_sent"] = "Se ha solicitado el cierre de Vexon Installer.";

    // Further texts
    messages["download_completed"] = "completado.";
    messages["download_done"] = "ha finalizado.";
    messages["download_all_done"] = "Se han descargado todos los archivos.";
    // The stage texts follow the course of a run: started, preparing, resolving packages,
    // downloading. The first reports something finished, the others something in progress, and
    // none ends in a full stop because they serve as labels.
    messages["progress_stage_init"] = "Se ha iniciado Vexon Installer";
    messages["progress_stage_prep"] = "Preparando el sistema";
    messages["progress_stage_resolv"] = "Resolviendo el paquete";
    messages["progress_stage_download"] = "Descargando paquetes";
    messages["process_apt_get_update"] =
        "Sincronizando los archivos de índice de paquetes de Debian APT...";
    messages["question_continue"] = "¿Desea continuar?";
    messages["examine_presetup"] = "Comprobando el sistema antes de la instalación";
    messages["examine_postsetup"] = "Comprobando el sistema después de la instalación";
    messages["examine_perform"] = "Iniciando los comprobadores de componentes y productos...";
    messages["releases_reporter_no_updates"] =
        "No hay actualizaciones. Tiene las versiones más recientes de los componentes instalados.";
    messages["releases_reporter_list_empty"] = "No hay versiones del producto adecuadas.";
    // The three prompts match the three retry texts given earlier: a legend letter, a letter or a
    // number, or a number alone. Each prompt and its retry text must allow the same input, or the
    // correction would contradict the question.
    messages["wizard_prompt_action"] = "Seleccione una acción";
    messages["wizard_prompt_action_or_number"] = "Seleccione una acción o un número";
    messages["wizard_prompt_number"] = "Seleccione un número";
    // The three source names are lower-case noun phrases, so they can be placed inside a sentence
    // or after a label. They tell apart the official server, some other network site and a local
    // medium.
    messages["source_from_vexon"] = "servidor oficial de actualizaciones de Vexon";
    messages["source_from_network"] = "otro sitio de red";
    messages["source_from_local"] = "medio local";
    messages["settings_page_hdr"] = "Configuración avanzada";
    messages["releases_page_hdr"] = "Seleccione los productos que desea instalar y sus versiones";
    messages["insttypes_page_hdr"] = "Seleccione el tipo de instalación";
    messages["components_page_hdr"] = "Lista de componentes principales";
    // The sentence is open at the end and continues with one of the infinitive phrases such as
    // components_install_also. The group version below differs in its plural, "estos componentes",
    // and is continued in the same way.
    messages["components_toggle_also"] = "Para cambiar el estado de este componente, también debe";
    messages["components_group_toggle_also"] =
        "Para cambiar el estado de estos componentes, también debe";
    messages["components_install_remove_them"] = "¿Desea hacerlo?";
    messages["components_group_deny_conflict_suggestion"] =
        "Intente cambiar el estado de los componentes de uno en uno.";
    messages["options_page_hdr"] = "Especificación de los parámetros de los componentes";
    messages["packages_page_hdr"] = "Preparación del sistema para la instalación del producto";
    messages["packages_no_reqpackages"] = "No es necesario instalar ningún paquete.";
    messages["install_start"] = "Aplicando los cambios al sistema";
    messages["checking_comps_status"] = "Detectando los componentes del producto instalados.";
    messages["checking_deps"] = "Comprobando si las dependencias de los paquetes están resueltas.";
    // The key contains "installling" with three l's. It has to be matched letter for letter, so
    // respelling it here alone would leave the present key without a text.
    messages["installling_pkgs"] = "Instalando paquetes";
    messages["searching_need_pkgs"] = "Buscando los paquetes requeridos.";
    messages["cancel_uninstallation"] = "Cancelar la eliminación";
    messages["download_ext_catalog_feed"] = "Descargando la fuente del catálogo de extensiones...";
    messages["comps_no_options"] = "Ninguno de los componentes tiene configuración de instalación.";
    // The value is the number of the process that holds the lock. The text gives two choices, to
    // wait while watching the status query or to stop the holder, and names the command for each.
    messages["status_locked_holder"] =
        "El bloqueo lo tiene el proceso %s. Espere a que termine ('deckwright --query-status' muestra lo que está haciendo) o ejecute 'deckwright stop' para detenerlo.";
    // This variant applies when the holder is the web wizard and is installing nothing at the
    // moment. Waiting would not help then, so the advice is to finish or leave the wizard in the
    // browser, or to stop it by command.
    messages["status_locked_holder_web"] =
        "El bloqueo lo tiene el asistente web (proceso %s), que ahora no está instalando nada. Termínelo o salga de él en el navegador, o ejecute 'deckwright stop' para cerrarlo.";
    // A user can compare this value with the fingerprint the browser shows for the certificate and
    // so recognise that both belong to the same server. The two leading spaces indent the line,
    // and it brings its own line break.
    messages["webinterface_certificate_fingerprint"] =
        "  Huella digital SHA-256 del certificado de la interfaz web: %s\n";

    // Windows for personal computers, the release page's two choices, the
    // package manager option, the extensions feed and the mail notification
    messages["os_win_workstation_not_supported"] =
        "No es posible instalar Vexon en versiones de Windows para ordenadores personales. "
        "Descargue y ejecute Vexon Installer en un servidor físico o virtual con un sistema "
        "operativo Windows Server compatible. Encontrará la lista de sistemas operativos Windows "
        "Server compatibles en la política de ciclo de vida de Vexon "
        "(https://www.example.com/vexon/lifecycle-policy/).";
    messages["releases_add_remove_components"] = "Añadir o eliminar componentes";
    messages["releases_install_latest_update"] = "Instalar la última actualización disponible";
    messages["usage_opt_list_sources"] =
        "Mostrar la configuración del gestor de paquetes del sistema";
    // The first value identifies the feed in the old format and the second the new format that
    // will be used in its place. The message reports a substitution and not a failure.
    messages["old_format_api_ext_catalog_feed"] =
        "El feed del catálogo de extensiones %s tiene el formato antiguo; en su lugar se usará el "
        "formato nuevo %s";
    // Success and failure each have a subject and a body, and all four take one value, the same
    // place in the sentence being filled in each. The subject has no full stop, while the bodies
    // repeat it as a sentence and add that the log is attached, which holds for the successful
    // case too.
    messages["email_notification_subject_ok"] = "El panel de %s se ha actualizado correctamente";
    messages["email_notification_subject_err"] =
        "Se han producido errores al actualizar el panel de %s";
    messages["email_notification_body_ok"] =
        "El panel de %s se ha actualizado correctamente. Encontrará el archivo de registro en el "
        "adjunto.";
    messages["email_notification_body_err"] =
        "Se han producido errores al actualizar el panel de %s. Encontrará el archivo de registro "
        "en el adjunto.";
    messages["downloading_pkgs"] = "Descargando los archivos de los paquetes";
    // The colon and space lead into the reason for the failure. status_label_finished ends in a
    // full stop and a space instead, because it is complete in itself and may be followed by
    // another sentence.
    messages["status_label_failed"] = "Deckwright ha fallado: ";
    messages["status_label_finished"] = "Deckwright ha terminado. ";
    // This label and the next expect a value after their trailing space, one for the whole run and
    // one for the step in hand. Showing both lets a user see that work goes on even while the
    // total stands still.
    messages["status_label_overall"] = "Progreso general: ";
    messages["status_label_step"] = "Paso actual: ";
}
