// The packages a change installs, upgrades or removes: the dry run's answer and the package
// part of a problem report.
#include "installer/reports/PackagesReporter.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <iomanip>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/text/XmlText.h"

namespace {

// Turns a list of packages into the changes they cause and prints them. entries() asks the
// repository what is installed under a package's name and what the package obsoletes, and gives
// each change a mode; put() hands the sorted result to the text or the XML writer. The mode also
// serves as an index into these names, the text marks and the counters of PackageGroup, so all of
// them must keep the order INSTALL, UPGRADE, REMOVE.
const char* const kModeNames[] = {"install", "upgrade", "remove"};

/// Counters and list of one kind of package in the XML listing.
struct PackageGroup {
    TiXmlElement element;
    long long counts[3] = {0, 0, 0};
    long long bytes = 0;

    explicit PackageGroup(const char* name) : element(name) {}

    // Appends the child and raises the totals in one place, so the counters match the packages
    // listed.
    void add(const Package& package, PackagesReporter::mode_t mode) {
        TiXmlElement* item = add_xml_child(element, "package");
        set_xml_attribute(*item, "action", kModeNames[mode]);
        set_xml_attribute(*item, "name", package.getName());
        set_xml_attribute(*item, "version", package.getVersion().getEpochVersion());
        set_xml_attribute(*item, "release", package.getVersion().getRelease());
        set_xml_attribute(*item, "arch", package.getArch());
        set_xml_attribute(*item, "size", std::to_string(package.getSize()));
        ++counts[mode];
        // Removals leave the byte total alone: an install of 100 bytes and a removal of 40 give
        // 100.
        if (mode != PackagesReporter::REMOVE) bytes += package.getSize();
    }
    void count(const char* name, long long value) {
        set_xml_attribute(element, name, std::to_string(value));
    }
};

}  // namespace

PackagesReporter::PackagesReporter(const std::vector<Package*>& packages, Repository* repository,
                                   bool xml)
    : Reporter(STATUS_OK, "", ""), packages_(packages), repository_(repository), xml_(xml) {}

std::vector<PackagesReporter::Entry> PackagesReporter::entries() const {
    std::vector<Entry> made;
    auto add = [&made](Package* package, mode_t mode) {
        Log(Log::DEBUG) << "create pkgentry " << package->toString() << " " << int(mode);
        made.push_back(Entry{package, mode});
    };
    for (Package* package : packages_) {
        // A DUMMY package that obsoletes something stands for a removal. Its first obsoleted name
        // is looked up, and nothing is listed when no such package is installed. A DUMMY without
        // obsoletes is treated like an ordinary package.
        if (package->getType() == Package::DUMMY && !package->getObsoletes().empty()) {
            const std::string target = package->getObsoletes().front()->getName();
            if (Package* installed = repository_->findInstalled(target.c_str()))
                add(installed, REMOVE);
        } else {
            // The name alone decides between upgrade and install; versions are not compared here.
            add(package, repository_->findInstalled(package->getName()) ? UPGRADE : INSTALL);
        }
    }
    // A removal is listed once, also when a synthetic package of the list
    // already named it and another package obsoletes it too.
    auto removed = [&made](const Package* package) {
        // Entries are matched by address, not by name.
        for (const Entry& entry : made)
            if (entry.mode == REMOVE && entry.package == package) return true;
        return false;
    };
    // This pass has to follow the first, so that removed() sees the removals made there. An
    // obsoleted package whose name and architecture are also in the list is not added as a
    // removal.
    for (Package* package : packages_)
        for (Package* obsoleted : repository_->findObsoletedBy(package))
            if (obsoleted->getType() == Package::SYSTEM && !in_list(packages_, obsoleted) &&
                !removed(obsoleted))
                add(obsoleted, REMOVE);
    // Mode comes first, then the name by byte value: an upgrade of b, a removal of a and an
    // install of c come out as c, b, a. Entries equal in both keep the order in which they were
    // added.
    std::stable_sort(made.begin(), made.end(), [](const Entry& a, const Entry& b) {
        if (a.mode != b.mode) return a.mode < b.mode;
        return std::strcmp(a.package->getName(), b.package->getName()) < 0;
    });
    return made;
}

bool PackagesReporter::in_list(const std::vector<Package*>& list, const Package* package) {
    for (const Package* listed : list)
        if (std::strcmp(listed->getName(), package->getName()) == 0 &&
            std::strcmp(listed->getArch(), package->getArch()) == 0)
            return true;
    return false;
}

std::ostream& PackagesReporter::put(std::ostream& out) const {
    const std::vector<Entry> listed = entries();
    return xml_ ? putPackagesXml(out, listed) : putText(out, listed);
}

std::ostream& PackagesReporter::putText(std::ostream& out, const std::vector<Entry>& listed) const {
    static const char* const kMarks[] = {". [I] ", ". [U] ", ". [R] "};
    int number = 0;
    for (const Entry& entry : listed) {
        // Skipped before the number is raised, so the numbering has no gaps.
        if (entry.mode == INSTALL && entry.package->getType() == Package::DUMMY) continue;
        const std::ios_base::fmtflags flags = out.flags();
        out << std::right << std::setw(3) << ++number;
        out.flags(flags);
        out << kMarks[entry.mode];
        entry.package->print(out) << "\n";
    }
    // Tests what was printed rather than whether listed is empty: a list of DUMMY installs alone
    // gets this message too.
    if (number == 0) out << Messages().get("packages_no_reqpackages") << "\n";
    return out << std::flush;
}

std::ostream& PackagesReporter::putPackagesXml(std::ostream& out,
                                               const std::vector<Entry>& listed) const {
    PackageGroup system("system_packages"), build("build_packages");
    for (const Entry& entry : listed) {
        // An entry that fits none of the branches, such as a DUMMY, is left out of the XML and its
        // counts.
        const Package::type_t type = entry.package->getType();
        // Removals name installed packages: they are listed with the system
        // packages, so that automation sees what a run will take away.
        if (entry.mode == REMOVE && type == Package::SYSTEM)
            system.add(*entry.package, REMOVE);
        else if (type == Package::BUILD)
            build.add(*entry.package, entry.mode);
        else if (type == Package::UPSTREAM)
            system.add(*entry.package, entry.mode);
    }
    TiXmlElement list("packages");
    // InsertEndChild stores a copy of the element, so the totals must be set as attributes before
    // the group goes into the list.
    system.count("install_num", system.counts[INSTALL]);
    system.count("upgrade_num", system.counts[UPGRADE]);
    system.count("remove_num", system.counts[REMOVE]);
    system.count("bytes", system.bytes);
    list.InsertEndChild(system.element);
    TiXmlElement* kernel = add_xml_child(list, "kernel_packages");
    // No entry is sorted into this group; its figures are fixed at zero.
    set_xml_attribute(*kernel, "install_num", "0");
    set_xml_attribute(*kernel, "bytes", "0");
    build.count("install_num", build.counts[INSTALL]);
    build.count("upgrade_num", build.counts[UPGRADE]);
    build.count("remove_num", build.counts[REMOVE]);
    build.count("bytes", build.bytes);
    list.InsertEndChild(build.element);
    return putXml(out, &list);
}
