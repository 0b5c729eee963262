// The package sources of a run beside the system's readers: the product mirror sources of
// every loaded build, the installed extensions and the package cache.
#include "installer/repos/SourceManager.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/repository/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/repos/SourceSysVexonExt.h"
#include "installer/repos/SourceVexonApt.h"
#include "installer/repos/SourceVexonYum.h"

namespace {

void appendUnlessListed(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void SourceManager::OsTemplateInfo::addName(const std::string& name) {
    appendUnlessListed(names_, name);
}

void SourceManager::OsTemplateInfo::setName(const std::string& name) {
    if (!name_.empty() && name_ != name) {
        error e =
            error::repository(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << "OS template name is already defined as " << name_ << " (try set name " << name << ")";
        throw e;
    }
    name_ = name;
}

std::string SourceManager::OsTemplateInfo::getName() const {
    if (!name_.empty()) return name_;
    Log(Log::WARNING) << "Warning: name of Ko template was generated and may not match with "
                         "reality";
    return lowerCase(system_.vendor()) + "-" + system_.version() + "-" +
           (system_.arch() == "x86_64" ? "x86_64" : "x86");
}

SourceManager::SourceManager(Repository* repository, CommandRunner& runner, const Opsys& system,
                             const ProductSourceSettings& settings)
    : repository_(repository),
      os_template_(new OsTemplateInfo(system)),
      runner_(runner),
      system_(system),
      settings_(settings) {}

SourceManager::~SourceManager() {
    // Later sources first, as they were made.
    while (!sources_.empty()) sources_.pop_back();
}

void SourceManager::createSources(const FileFetcher& fetcher,
                                  const boost::shared_ptr<Build>& build) {
    if (system_.isRedHatFamily()) {
        createYumSources(fetcher, build);
    } else if (system_.isDebianFamily()) {
        createAptSources(fetcher, build);
    } else {
        THROW_INTERNAL_ERROR("installer/repos/SourceManager");
    }
}

void SourceManager::createYumSources(const FileFetcher& fetcher,
                                     const boost::shared_ptr<Build>& build) {
    if (!build || !build->build_file) THROW_INTERNAL_ERROR("installer/repos/SourceManager");
    const BuildInfFile& file = *build->build_file;
    sources_.push_back(
        std::make_shared<SourceVexonYum>(repository_, runner_, fetcher, build, 'b', settings_));
    if (!file.thirdparty_repo.dir.empty())
        sources_.push_back(
            std::make_shared<SourceVexonYum>(repository_, runner_, fetcher, build, 't', settings_));
    if (!file.extras_repo.dir.empty())
        sources_.push_back(
            std::make_shared<SourceVexonYum>(repository_, runner_, fetcher, build, 'x', settings_));
}

void SourceManager::createAptSources(const FileFetcher& fetcher,
                                     const boost::shared_ptr<Build>& build) {
    if (!build || !build->build_file) THROW_INTERNAL_ERROR("installer/repos/SourceManager");
    const BuildInfFile& file = *build->build_file;
    if (!file.apt_source.empty())
        sources_.push_back(std::make_shared<SourceVexonApt>(
            repository_, runner_, fetcher, build, 'b', file.apt_source, false, settings_));
    if (!file.persistent_apt_source.empty())
        sources_.push_back(std::make_shared<SourceVexonApt>(repository_, runner_, fetcher, build,
                                                            'b', file.persistent_apt_source, true,
                                                            settings_));
}

void SourceManager::drop(const boost::weak_ptr<Build>& build) {
    const boost::shared_ptr<Build> dropped = build.lock();
    auto entry = sources_.begin();
    while (entry != sources_.end()) {
        const auto* product = dynamic_cast<const SourceVexon*>(entry->get());
        if (product == nullptr || product->getBuildPointer().lock() != dropped || !dropped) {
            ++entry;
            continue;
        }
        std::ostringstream id;
        product->printId(id);
        Log(Log::DEBUG) << "DEBUG: drop " << id.str();
        entry = sources_.erase(entry);
    }
}

void SourceManager::addSystemExtensionsSource(ComponentManager* components) {
    sources_.push_back(std::make_shared<SourceSysVexonExt>(repository_, components, runner_));
}

