// Cost of reading the catalogue and a large build file, against apt-get
// update, in alternating pairs:
//  - one build file of 500 components and 5,000 packages fetched from the
//    test mirror on 127.0.0.1 and read;
//  - a catalogue of 5 products with 50 releases of 10 builds each, likewise;
//  - against `apt-get update` in a throwaway root of a flat repository whose
//    index lists the same 5,000 packages, on the same mirror. That is not the
//    same work (apt-get also reads the dpkg status and writes its caches):
//    its floor, an update of an empty index, is printed beside it.
// Both are also read from a folder, and the peak memory of each is measured
// in a child process of its own.
// Usage: catalogue_bench [components (500)] [packages per component (10)]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "common/base/Log.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/CatalogueReader.h"
#include "installer/downloads/FileFetcher.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"
#include "tests/support/sandbox/MirrorServer.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

const int kRounds = 5;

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
    std::filesystem::create_directories(mirror + "/empty");
    std::ofstream(mirror + "/empty/Packages").close();
    sandbox::runChecked(
        {"sh", "-c", "cd '" + mirror + "/empty' && apt-ftparchive release . > Release"});
    sandbox::MirrorServer server(mirror);

    auto catalogueFrom = [&](const std::string& source) {
        TempDir target("deckwright-catalogue-bench-fetch");
        FileFetcher fetcher(source, target.path(), DownloadSettings());
        BuildManager catalogue;
        CatalogueReader(fetcher, CatalogueSettings(), catalogue).read("");
    };
    auto catalogueFromFolder = [&] { catalogueFrom(mirror + "/catalogue/"); };
    auto catalogueFromServer = [&] { catalogueFrom(server.httpUrl("/catalogue/")); };

    const std::string local = dir.file("big.build.inf3");
    auto fromFolder = [&] { BuildInfFile record(local, "big", debian()); };
    auto fromServer = [&] {
        TempDir target("deckwright-catalogue-bench-fetch");
        FileFetcher fetcher(server.httpUrl("/debian/products.inf3"), target.path(), DownloadSettings());
        BuildInfFile record(fetcher.getFile("big.build.inf3"), "big", debian());
    };
    // Peaks first, while this process's own heap is still small: a child
    // shares the pages its parent has.
    const long idle = bench::peakKiBOf([] {});
    const long catalogueFolderPeak = bench::peakKiBOf(catalogueFromFolder);
    const long catalogueLoopbackPeak = bench::peakKiBOf(catalogueFromServer);
    const long folderPeak = bench::peakKiBOf(fromFolder);
    const long loopbackPeak = bench::peakKiBOf(fromServer);

    sandbox::ThrowawayRoot root;
    auto aptUpdate = [&](const std::string& folder) {
        root.writeFile("/etc/apt/sources.list.d/bench.list",
                       "deb [trusted=yes] " + server.httpUrl(folder) + " ./\n");
        return bench::timed(
            [&] { root.runChecked("rm -rf /var/lib/apt/lists/* && apt-get update -qq"); });
    };
    // One round: our build file, apt-get update of the full index, our
    // catalogue, apt-get update of an empty index. apt-get's work beyond its
    // floor is taken within each round, so that a load that comes and goes
    // falls on both of its runs alike.
    bench::Paired buildFile, catalogue;
    std::vector<double> folder, catalogueFolder, floor, aptWork;
    for (int round = 0; round < kRounds; ++round) {
        buildFile.ours.push_back(bench::timed(fromServer));
        const double full = aptUpdate("/debian/");
        buildFile.theirs.push_back(full);
        catalogue.ours.push_back(bench::timed(catalogueFromServer));
        catalogue.theirs.push_back(full);
        floor.push_back(aptUpdate("/empty/"));
        aptWork.push_back(full - floor.back());
        folder.push_back(bench::timed(fromFolder));
        catalogueFolder.push_back(bench::timed(catalogueFromFolder));
    }

    const int total = components * packages;
    std::printf(
        "build file of %d components and %d packages, catalogue of 5 products x 50 "
        "releases x 10 builds; apt-get update of an index of the same %d packages, "
        "all from 127.0.0.1, in alternating rounds\n",
        components, total, total);
    bench::printPaired("build_file",
                       "the build file fetched and read, against apt-get update (fetches the "
                       "index, reads it and the dpkg status, writes its caches)",
                       buildFile);
    bench::printPaired("catalogue",
                       "the catalogue fetched and read, against the same apt-get update of "
                       "the same round",
                       catalogue);
    bench::printSpread("apt-get update floor (empty index)", bench::spreadOf(floor));
    bench::printSpread("apt-get update beyond its floor", bench::spreadOf(aptWork));
    std::printf("  ratio build_file_over_apt_work      %9.3f (ours / apt-get beyond its floor, "
                "medians)\n",
                bench::spreadOf(buildFile.ours).median / bench::spreadOf(aptWork).median);
    bench::printSpread("build file from a folder", bench::spreadOf(folder));
    bench::printSpread("catalogue from a folder", bench::spreadOf(catalogueFolder));
    std::printf(
        "  peak memory over an idle child: build file %+ld KiB from a folder, %+ld KiB "
        "from 127.0.0.1; catalogue %+ld KiB, %+ld KiB\n",
        folderPeak - idle, loopbackPeak - idle, catalogueFolderPeak - idle,
        catalogueLoopbackPeak - idle);
    return 0;
}
