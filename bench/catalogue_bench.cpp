// Cost of reading the catalogue and a large build file, printed as ratios
// against apt:
//  - a catalogue of 5 products with 50 releases of 10 builds each, read from a
//    folder and from the test mirror on 127.0.0.1, with the peak memory of each
//    (measured in a child process of its own);
//  - one build file of 500 components and 5,000 packages read from a folder
//    and fetched from the test mirror on 127.0.0.1 and read, likewise;
//  - `apt-get update` in a throwaway root against a flat repository whose
//    index lists the same 5,000 packages, on the same mirror.
// Usage: catalogue_bench [components (500)] [packages per component (10)]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/sources/FileFetcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

/// The peak resident memory (KiB) of a child process that runs action.
template <class Action>
long peakKiBOf(Action action) {
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 0;
        try {
            action();
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

std::string packageName(int component, int package) {
    return "vx-c" + std::to_string(component) + "-p" + std::to_string(package);
}

/// A build file of that many components with that many packages each.
std::string buildFile(int components, int packages) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<build os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"12\" os_arch=\"x86_64\" "
           "environment=\"\" build_dir=\"debian\">\n"
        << "  <product id=\"vexon\"><release id=\"vexon-18.0\" version=\"18.0.1\"/></product>\n";
    for (int c = 0; c < components; ++c) {
        out << "  <component name=\"c" << c << "\" description=\"Component " << c << "\">\n"
            << "    <keypackages><keypackage name=\"" << packageName(c, 0)
            << "\"/></keypackages>\n";
        for (int p = 0; p < packages; ++p)
            out << "    <package name=\"" << packageName(c, p)
                << "\" version=\"18.0.1\" release=\"1\" arch=\"all\" file=\"" << packageName(c, p)
                << "_18.0.1-1_all.deb\" md5=\"0123456789abcdef0123456789abcdef\" buildtime=\"0\" "
                   "size=\"1024\"><requires>vx-base</requires></package>\n";
        out << "  </component>\n";
    }
    out << "</build>\n";
    return out.str();
}

/// A Packages index listing the same packages.
std::string packagesIndex(int components, int packages) {
    std::ostringstream out;
    for (int c = 0; c < components; ++c) {
        for (int p = 0; p < packages; ++p)
            out << "Package: " << packageName(c, p) << "\nVersion: 18.0.1-1\nArchitecture: all\n"
                << "Maintainer: Bench <bench@example.com>\nDepends: vx-base\n"
                << "Filename: ./" << packageName(c, p) << "_18.0.1-1_all.deb\nSize: 1024\n"
                << "MD5sum: 0123456789abcdef0123456789abcdef\nDescription: bench package\n\n";
    }
    return out.str();
}

/// A catalogue of that many products, each in a product file of its own
/// with that many releases of that many builds, written below folder.
void writeCatalogue(const std::string& folder, int products, int releases, int builds) {
    std::filesystem::create_directories(folder);
    std::ofstream vendors(folder + "/products.inf3");
    vendors << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vendors><vendor "
               "name=\"Bench\"><products>\n";
    for (int p = 0; p < products; ++p) {
        const std::string id = "prod" + std::to_string(p);
        vendors << "<product id=\"" << id << "\" name=\"Product " << p << "\" reference=\"" << id
                << ".inf3\"/>\n";
        std::ofstream product(folder + "/" + id + ".inf3");
        product << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<product id=\"" << id
                << "\"><keypackages><keypackage>" << id << "-core</keypackage></keypackages>\n";
        for (int r = 0; r < releases; ++r) {
            const std::string version = "1." + std::to_string(r);
            product << "<release id=\"" << id << "-" << version << "\" name=\"" << id << " "
                    << version << "\" version=\"" << version
                    << "\" upgrade_allowed_from=\"1.0\" tags=\"release\">\n";
            for (int b = 0; b < builds; ++b)
                product << "  <build os_name=\"Linux\" os_vendor=\"Debian\" os_version=\"" << b + 1
                        << "\" os_arch=\"x86_64\" config=\"" << version << "/debian-" << b + 1
                        << ".build.inf3\"/>\n";
            product << "</release>\n";
        }
        product << "</product>\n";
    }
    vendors << "</products></vendor></vendors>\n";
}

BuildReadContext debian() {
    BuildReadContext context;
    context.system = Opsys("Linux", "Debian", "12", "x86_64", "");
    return context;
}

}  // namespace

int main(int argc, char** argv) {
    const int components = argc > 1 ? std::atoi(argv[1]) : 500;
    const int packages = argc > 2 ? std::atoi(argv[2]) : 10;
    Log::console_level = -1;
    Log::file_level = -1;

    TempDir dir("deckwright-catalogue-bench");
    dir.write("big.build.inf3", buildFile(components, packages));
    const std::string mirror = dir.file("mirror");
    std::filesystem::create_directories(mirror + "/debian");
    std::ofstream(mirror + "/debian/big.build.inf3") << buildFile(components, packages);
    std::ofstream(mirror + "/debian/Packages") << packagesIndex(components, packages);
    sandbox::runChecked(
        {"sh", "-c", "cd '" + mirror + "/debian' && apt-ftparchive release . > Release"});
    writeCatalogue(mirror + "/catalogue", 5, 50, 10);
    sandbox::MirrorServer server(mirror);

    auto catalogueFrom = [&](const std::string& source) {
        TempDir target("deckwright-catalogue-bench-fetch");
        FileFetcher fetcher(source, target.path());
        BuildManager catalogue(fetcher, "", CatalogueSettings());
    };
    auto catalogueFromFolder = [&] { catalogueFrom(mirror + "/catalogue/"); };
    auto catalogueFromServer = [&] { catalogueFrom(server.httpUrl("/catalogue/")); };

    const std::string local = dir.file("big.build.inf3");
    auto fromFolder = [&] { BuildInfFile record(local, "big", debian()); };
    auto fromServer = [&] {
        TempDir target("deckwright-catalogue-bench-fetch");
        FileFetcher fetcher(server.httpUrl("/debian/products.inf3"), target.path());
        BuildInfFile record(fetcher.getFile("big.build.inf3"), "big", debian());
    };
    // Peaks first, while this process's own heap is still small: a child
    // shares the pages its parent has.
    const long idle = peakKiBOf([] {});
    const long catalogueFolderPeak = peakKiBOf(catalogueFromFolder);
    const long catalogueLoopbackPeak = peakKiBOf(catalogueFromServer);
    const double catalogueFolder = bench::fastest(3, catalogueFromFolder);
    const double catalogueLoopback = bench::fastest(3, catalogueFromServer);
    const long folderPeak = peakKiBOf(fromFolder);
    const long loopbackPeak = peakKiBOf(fromServer);
    const double folder = bench::fastest(3, fromFolder);
    const double loopback = bench::fastest(3, fromServer);

    sandbox::ThrowawayRoot root;
    root.writeFile("/etc/apt/sources.list.d/bench.list",
                   "deb [trusted=yes] " + server.httpUrl("/debian/") + " ./\n");
    const double apt = bench::fastest(
        3, [&] { root.runChecked("rm -rf /var/lib/apt/lists/* && apt-get update -qq"); });

    const int total = components * packages;
    std::printf("catalogue of 5 products x 50 releases x 10 builds:\n");
    std::printf("  from a folder    %.3f s, peak memory %+ld KiB over an idle child\n",
                catalogueFolder, catalogueFolderPeak - idle);
    std::printf("  from 127.0.0.1   %.3f s, peak memory %+ld KiB over an idle child\n",
                catalogueLoopback, catalogueLoopbackPeak - idle);
    std::printf("build file of %d components and %d packages:\n", components, total);
    std::printf("  from a folder    %.3f s, peak memory %+ld KiB over an idle child\n", folder,
                folderPeak - idle);
    std::printf("  from 127.0.0.1   %.3f s, peak memory %+ld KiB over an idle child\n", loopback,
                loopbackPeak - idle);
    std::printf("apt-get update of the same %d packages from 127.0.0.1: %.3f s\n", total, apt);
    std::printf("build file: ratio folder / apt-get update %.3f, loopback / apt-get update %.3f\n",
                folder / apt, loopback / apt);
    std::printf("catalogue:  ratio folder / apt-get update %.3f, loopback / apt-get update %.3f\n",
                catalogueFolder / apt, catalogueLoopback / apt);
    return 0;
}
