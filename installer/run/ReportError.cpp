// The problem report to the maker: the run's facts and failure text in one XML document,
// masked and handed to the detached sender program.
#include "installer/run/ReportError.h"

#include <tinyxml.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>

#include "common/base/AtomicFile.h"
#include "common/base/CustomerFeedback.h"
#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Redact.h"
#include "common/base/ReportErrorStream.h"
#include "common/base/error.h"
#include "common/system/ExecDetached.h"
#include "common/system/HostInfo.h"
#include "common/system/SystemCommandRunner.h"
#include "common/system/fileops.h"
#include "common/text/Base64.h"
#include "common/text/StringUtils.h"
#include "common/text/TextEscape.h"
#include "common/text/XmlText.h"
#include "installer/options/RunSwitches.h"
#include "installer/reports/PackagesReporter.h"
#include "installer/reports/ToInstallComponentsReporter.h"
#include "installer/reports/ToInstallReleasesReporter.h"

namespace {

// What the setters store for the whole process until a report needs it. Nothing is sent when a
// fact changes; build_document() and sender_command() read the values that stand at that moment.
struct ReportFacts {
    std::string version;
    std::string revision;
    std::string source_url;
    std::string releases_info;
    std::string components_info;
    std::string packages_info;
    std::string product_version;
    std::string installed_sender = "/usr/local/zdm/admin/bin/send-error-report";
    std::string sender_image;  ///< empty: beside the running program
    std::string update_ticket = "/usr/local/zdm/var/update_ticket";
    // True once the sender has been copied and labelled; later calls of get_sender_path() then
    // skip the copy. set_sender_locations() clears it.
    bool sender_written = false;
};

// A local static is built at the first call, so a setter may run before anything else here. Only
// that construction is guarded by the language, not the later reads and writes.
ReportFacts& facts() {
    static ReportFacts values;
    return values;
}

// Renders a reporter to text at once, so the facts keep a string and no pointer to what the
// reporter looked at.
std::string printed(const Reporter& reporter) {
    std::ostringstream out;
    reporter.put(out);
    return out.str();
}

// The text is in UTC and carries no zone mark. With a four-digit year it takes 15 characters, well
// within the buffer.
std::string utcTimestamp() {
    const std::time_t now = std::time(nullptr);
    struct tm utc;
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

/// The summary as CDATA sections: a "]]>" inside it ends one section after
/// its "]]" and starts the next with its ">".
void addSummary(TiXmlElement& root, const std::string& summary) {
    TiXmlElement* element = add_xml_child(root, "summary");
    const std::string text = xml_safe_text(summary);
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find("]]>", start);
        // For "a]]>b" the mark is found at 1: the first piece is "a]]" and the next search starts
        // at 3, which leaves ">b" as the last piece. An empty summary still gives one empty
        // section.
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end + 2 - start);
        TiXmlText* section = new TiXmlText(piece);
        section->SetCDATA(true);
        element->LinkEndChild(section);
        if (end == std::string::npos) return;
        start = end + 2;
    }
}

// The ticket is read anew for each report. A missing file or a failed read gives an empty text,
// which addIfSet() leaves out, so the ticket can't stop a report.
std::string updateTicket() {
    try {
        if (!fileops::exists(facts().update_ticket)) return "";
        std::ifstream in(facts().update_ticket);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // Reaching the end of the file doesn't set badbit; only a real read error does.
        if (in.bad()) throw std::runtime_error("cannot read " + facts().update_ticket);
        return trim(text);
    } catch (const std::exception& e) {
        Log{Log::INFO} << "Error occured while trying to read update ticket: " << e.what();
    } catch (...) {
        Log{Log::INFO} << "Unknown error occured while trying to read update ticket.";
    }
    return "";
}

void addIfSet(TiXmlElement& parent, const char* name, const std::string& text) {
    if (!text.empty()) add_xml_text_child(parent, name, text);
}

// The version, revision, launch line and source address are written even when empty, so their
// elements are present in each report. The release, component, package and ticket elements appear
// only when they have text.
void addAdditionalInfo(TiXmlElement& root, const ReportError::Details& details) {
    const ReportFacts& f = facts();
    TiXmlElement* info = add_xml_child(root, "additional_info");
    add_xml_text_child(*info, "dw_version", f.version);
    add_xml_text_child(*info, "dw_revision", f.revision);
    add_xml_text_child(*info, "dw_launch_string", ReportError::get_launch_string());
    add_xml_text_child(*info, "dw_source_url", f.source_url);
    addIfSet(*info, "releases_info", f.releases_info);
    if (details.user_continued != 2)
        add_xml_text_child(*info, "user_continued_installation",
                           details.user_continued == 0 ? "true" : "false");
    if (details.package_mode != 3) {
        addIfSet(*info, "package_old_version", details.package_old_version);
        addIfSet(*info, "package_new_version", details.package_new_version);
        // Mode 3 was excluded above, so whatever is neither 0 nor 1 is reported as a removal.
        const char* mode = details.package_mode == 0   ? "install"
                           : details.package_mode == 1 ? "upgrade"
                                                       : "remove";
        add_xml_text_child(*info, "package_installation_mode", mode);
    }
    addIfSet(*info, "components_info", f.components_info);
    addIfSet(*info, "packages_info", f.packages_info);
    addIfSet(*info, "update_ticket", updateTicket());
}

std::string senderImage() {
    if (!facts().sender_image.empty()) return facts().sender_image;
    char self[4096];
    // readlink() writes no terminating zero; the string below is therefore built from the returned
    // length. A result of -1 or 0 means there is no path to work with.
    const ssize_t size = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (size <= 0)
        throw error::system() << "Cannot find the running program: " << std::strerror(errno);
    // A program running as /opt/x/setup looks for its sender at /opt/x/send-error-report.
    return fileops::dirname(std::string(self, static_cast<std::size_t>(size))) +
           "/send-error-report";
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw error::system() << format_message("err_fileread1", path, std::strerror(errno));
    // In blocks: the sender is a program of a megabyte or more, and copying
    // it a character at a time was a tenth of a short run's work.
    std::string content;
    char block[64 * 1024];
    // The last, short block makes read() fail although it delivered bytes, hence the test of
    // gcount(). A file of 100000 bytes comes as 65536 and then 34464; the next read gives 0 and
    // ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0)
        content.append(block, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        throw error::system() << format_message("err_fileread2", path, std::strerror(errno));
    return content;
}

// Gives the copied file the SELinux type of ordinary programs. Without SELinux no command is
// started.
void labelForSelinux(const std::string& path) {
    if (!selinux_enabled()) return;
    SystemCommandRunner runner;
    runner.start("chcon system_u:object_r:bin_t:s0 " + shell_quote(path))->close();
}

}  // namespace

void ReportError::set_installer_version(const std::string& version, const std::string& revision) {
    facts().version = version;
    facts().revision = revision;
}

void ReportError::set_source_url(const std::string& url) { facts().source_url = url; }

// Both texts are made here, so the pointers needn't outlive the call; a change selected afterwards
// shows in a report only after another call.
void ReportError::set_install_info(BuildManager* catalogue, ComponentManager* components) {
    facts().releases_info = printed(ToInstallReleasesReporter(catalogue));
    facts().components_info = printed(ToInstallComponentsReporter(components));
}

void ReportError::set_packages_info(const std::vector<Package*>& packages, Repository* repository) {
    // The output form is read now, so switching xml_output later doesn't change the stored text.
    facts().packages_info =
        printed(PackagesReporter(packages, repository, RunSwitches::xml_output.load()));
}

void ReportError::set_product_version(const std::string& product, const std::string& version) {
    Log{Log::DEBUG} << "ReportError::set_product_version(" << product << ", " << version << ")";
    // When either product differs, the version stored before stays as it is.
    if (product == "vexon" && read_customer_feedback_product() == "vexon")
        facts().product_version = version;
}

std::string ReportError::get_launch_string() {
    // The kernel ends each argument with a zero byte, which getline() takes as the separator:
    // "setup", "-v" becomes "setup -v " with the blank at the end. Blanks inside an argument are
    // not marked.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string launch;
    std::string argument;
    while (std::getline(in, argument, '\0')) launch += argument + " ";
    return launch;
}

std::string ReportError::get_sender_path() {
    ReportFacts& f = facts();
    if (!f.sender_written) {
        fileops::create_directory(fileops::dirname(f.installed_sender));
        // A new file renamed over the old one: a sender still running from
        // the old image keeps it, and a failed copy leaves the old sender.
        AtomicFile::replace(f.installed_sender, readWhole(senderImage()), 0755,
                            AtomicFile::Existing::replace);
        // Labelling follows the rename, since the new file takes the place of the old one. An
        // exception here or in the copy leaves sender_written false, and the next call starts
        // over.
        labelForSelinux(f.installed_sender);
        f.sender_written = true;
    }
    return f.installed_sender;
}

// A failure here doesn't end the run: send() gets to get_sender_path() again through
// sender_command() and makes another attempt.
void ReportError::install_sender() {
    try {
        get_sender_path();
    } catch (const error& e) {
        Log{Log::INFO} << "Error occured while trying to install error report utility: "
                       << e.message();
    } catch (const std::exception& e) {
        Log{Log::INFO} << "Error occured while trying to install error report utility: "
                       << e.what();
    } catch (...) {
        Log{Log::INFO} << "Unknown error occured while trying to install error report utility.";
    }
}

// The document owns the nodes linked into it and frees them when it goes out of scope; the printed
// text is taken before that.
std::string ReportError::build_document(const Details& details, const std::string& report) {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    TiXmlElement* root = new TiXmlElement("error");
    document.LinkEndChild(root);
    add_xml_text_child(*root, "source", "installer");
    add_xml_text_child(*root, "severity", details.severity == 0 ? "error" : "warning");
    add_xml_text_child(*root, "datetime", utcTimestamp());
    addSummary(*root, details.summary);
    add_xml_text_child(*root, "component", details.component);
    std::string encoded;
    // Encoded, the collected text can hold markup or control characters without breaking the XML;
    // the encoding attribute tells the reader to decode it.
    base64Encode(reinterpret_cast<const unsigned char*>(report.data()), report.size(), encoded);
    TiXmlElement* message = add_xml_text_child(*root, "message", encoded);
    message->SetAttribute("encoding", "base64");
    addAdditionalInfo(*root, details);
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    document.Accept(&printer);
    return redact_secrets(printer.Str());
}

// Asking for the command also installs the sender when that hasn't happened yet, so this can
// throw; send() catches it.
std::string ReportError::sender_command() {
    std::string command = shell_quote(get_sender_path()) + " install";
    if (!facts().product_version.empty())
        command += " --version " + shell_quote(facts().product_version);
    return command;
}

void ReportError::send(const Details& details) {
    // Taken before the permission is checked, so that text from a refused report can't turn up in
    // the next one.
    const std::string report = ReportErrorStream::takeReport();
    try {
        if (!is_error_report_allowed() || report.empty()) return;
        const std::string document = build_document(details, report);
        // The document is complete before the sender is put in place; a run that sends nothing
        // returns above without copying the program here.
        exec_detached(sender_command(), &document);
    } catch (const error& e) {
        Log{Log::INFO} << "Error occured while trying to analyse error report: " << e.message();
    } catch (const std::exception& e) {
        Log{Log::INFO} << "Error occured while trying to analyse error report: " << e.what();
    } catch (...) {
        Log{Log::INFO} << "Unknown error occured while trying to analyse error report.";
    }
}

void ReportError::set_sender_locations(const std::string& installed, const std::string& image) {
    facts().installed_sender = installed;
    facts().sender_image = image;
    // Without the reset, get_sender_path() would answer the new path although nothing had been
    // copied there.
    facts().sender_written = false;
}

void ReportError::set_update_ticket_path(const std::string& path) { facts().update_ticket = path; }
