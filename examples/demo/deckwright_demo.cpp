// The program's main job on the sample mirror, without touching this
// machine: the sample mirror's packages are built and signed, the mirror is
// served on 127.0.0.1, and deckwright lists the products, installs the
// sample product non-interactively and lists its components again, all
// inside a throwaway copy of this system that is removed at the end.
//
// Usage: deckwright_demo [--log]   (run as root; `make demo` runs it)
//   --log  also shows the program's log file before the root is removed
#include <unistd.h>

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/SampleMirrorSite.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const std::string kProgram = DECKWRIGHT_PROGRAM;

/// Shows a command line and runs exactly that line inside the root, showing
/// its output (standard output and error) as it comes; returns its exit
/// code.
int run(const sandbox::ThrowawayRoot& root, const std::string& line) {
    std::cout << "\n$ " << line << std::endl;
    std::unique_ptr<sandbox::ChildProcess> child = root.start(line);
    std::string text;
    while (child->readLine(&text)) std::cout << "  " << text << std::endl;
    const int status = child->wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int runDeckwright(const sandbox::ThrowawayRoot& root, const std::string& arguments) {
    const int code = run(root, "deckwright " + arguments);
    if (code != 0) std::cout << "(deckwright ended with exit status " << code << ")" << std::endl;
    return code;
}

int demo(bool show_log) {
    std::cout << "== The sample mirror (examples/mirror): building and signing its packages, "
                 "serving it on 127.0.0.1"
              << std::endl;
    sandbox::SampleMirrorSite site(SAMPLE_MIRROR_DIR);
    std::cout << "   catalogue: " << site.catalogueUrl() << std::endl;
    std::cout << "== A throwaway root: a copy of this system in which the installation happens"
              << std::endl;
    sandbox::ThrowawayRoot root;
    site.prepareDebianRoot(root);
    // The program built here, on the root's PATH as an installed one would be.
    root.runChecked("ln -s " + kProgram + " /usr/local/sbin/deckwright");
    std::cout << "   deckwright: " << kProgram << ", on the root's PATH" << std::endl;
    const std::string source = " --source " + site.catalogueUrl();
    int failed = runDeckwright(root, "list" + source);
    failed = failed || runDeckwright(root, "install vexon --preset recommended" + source);
    failed = failed || runDeckwright(root, "list vexon 18.0.1 --components" + source);
    run(root, "dpkg-query -W 'vx-*'");
    if (show_log) run(root, "cat /var/log/vexon/install/deckwright3.log");
    std::cout << "\n== The throwaway root and the mirror are removed; this machine is unchanged."
              << std::endl;
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (::geteuid() != 0) {
        std::cerr << "deckwright_demo: run it as root (it makes a throwaway root with namespaces)"
                  << std::endl;
        return 1;
    }
    try {
        return demo(argc > 1 && std::string(argv[1]) == "--log");
    } catch (const std::exception& e) {
        std::cerr << "deckwright_demo: " << e.what() << std::endl;
        return 1;
    }
}
