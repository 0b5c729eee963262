// The settings manager's files: applying the options' values, the saved
// settings file and the parameters files.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/base/AtomicFile.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/PrivateDirectory.h"
#include "common/base/error.h"
#include "common/system/fileops.h"
#include "installer/options/SavedSettingsReader.h"
#include "installer/options/TrustedFile.h"
#include "installer/settings/ParamFileExport.h"
#include "installer/settings/ParamFileSaver.h"
#include "installer/settings/ParamLoader.h"

namespace {

/// Collects the (product, id) of every secure or detectable setting, so that
/// the saved file never keeps an old value of one.
class SecretCollector : public ParamManager::Visitor {
  public:
    void visit(const ParamPtr& param) override {
        if (param->getBehaviour() == Param::REGULAR) return;
        ids.emplace_back(param->getComponents().front()->getProductId(), param->getId());
    }
    std::vector<std::pair<std::string, std::string>> ids;
};

/// The settings folder, made owner-only by explicit modes (never through the
/// process's file-creation mask). False, logged, when it cannot be had.
bool prepareFolder(const std::string& folder) {
    // The folder holds secrets: nobody but its owner may look into it, and
    // a link or another user's folder there is not followed.
    const std::string refused = make_private_directory(folder);
    if (refused.empty()) return true;
    Log(Log::ERROR) << "ERROR: " << format_message("err_mkdir", folder, refused);
    return false;
}

/// The existing file's settings; false, logged, when it cannot be read back
/// (it is then left alone rather than replaced by one that drops them).
bool readExisting(const std::string& path, ParamManager::values_t& old) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return true;
    std::string text, why;
    switch (TrustedFile::read(path, text, why)) {
        case TrustedFile::READ:
            break;
        case TrustedFile::UNTRUSTED:
            // Others could have written it: what it says is not kept.
            Log(Log::WARNING) << "Warning: the saved settings file " << path
                              << " is replaced without its content: " << why << ".";
            return true;
        case TrustedFile::OPEN_FAILED:
            Log(Log::ERROR) << "ERROR: " << format_message("err_fileread2", path, why);
            return false;
    }
    try {
        SavedSettingsReader::readText(text, path, old);
    } catch (const error& e) {
        Log(Log::ERROR) << "ERROR: the settings are not saved: " << e.message();
        return false;
    }
    return true;
}

}  // namespace

void ParamManager::applyOptions() {
    ParamLoader loader(*values_);
    accept(loader, ParamPtr(), ALL);
    std::string text = loader.getErrorText();
    if (text.empty()) return;
    if (text.back() == '\n') text.pop_back();
    error e = error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE);
    e << text;
    throw e;
}

void ParamManager::saveOptionsFile() noexcept {
    try {
        const std::string& path = saved_settings_path_;
        if (!prepareFolder(fileops::dirname(path))) return;
        values_t old;
        if (!readExisting(path, old)) return;
        ParamFileSaver saver;
        accept(saver, ParamPtr(), EDITABLE_ONLY);
        SecretCollector secrets;
        accept(secrets, ParamPtr(), ALL);
        if (saver.collected().empty())
            Log(Log::DEBUG) << "ParamManager::ParamFileSaver::~ParamFileSaver: nothing to dump";
        AtomicFile::replace(path, ParamFileSaver::format(saver.merge(old, secrets.ids)), 0600,
                            AtomicFile::Existing::replace);
    } catch (const error& e) {
        Log(Log::ERROR) << "ERROR: " << e.message();
    } catch (const std::exception& e) {
        Log(Log::ERROR) << "ERROR: the settings are not saved: " << e.what();
    } catch (...) {
        Log(Log::ERROR) << "ERROR: the settings are not saved";
    }
}

void ParamManager::exportToFiles() {
    ParamFileExport collector;
    accept(collector, ParamPtr(), EDITABLE_ONLY);
    for (const ParamFileExport::file_t& file : collector.files())
        ParamFileExport::preparePath(file.path);
    for (const ParamFileExport::file_t& file : collector.files()) {
        AtomicFile::replace(file.path, file.text, 0600, AtomicFile::Existing::replace);
        struct stat st;
        if (::lstat(file.path.c_str(), &st) != 0) continue;
        Written written{file.path, st.st_dev, st.st_ino};
        bool known = false;
        for (Written& earlier : exported_) {
            if (earlier.path != file.path) continue;
            earlier = written;
            known = true;
        }
        if (!known) exported_.push_back(written);
    }
}
