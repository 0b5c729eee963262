#pragma once

#include <cstdlib>
#include <sstream>
#include <string>

#include "installer/options/RunSwitches.h"
#include "installer/reports/Reporter.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

/// Switches the reporters to XML (or text) for its lifetime.
class ScopedXmlOutput {
  public:
    explicit ScopedXmlOutput(bool on) : saved_(RunSwitches::xml_output) {
        RunSwitches::xml_output = on;
    }
    ~ScopedXmlOutput() { RunSwitches::xml_output = saved_; }
    ScopedXmlOutput(const ScopedXmlOutput&) = delete;
    ScopedXmlOutput& operator=(const ScopedXmlOutput&) = delete;

  private:
    bool saved_;
};

/// What a reporter printed on its stream and on standard error.
struct Printed {
    std::string out;
    std::string err;
};

/// Prints reporter as the drivers do, in XML or text.
inline Printed print_report(const Reporter& reporter, bool xml) {
    ScopedXmlOutput mode(xml);
    StderrCapture capture;
    std::ostringstream out;
    out << reporter;
    Printed printed;
    printed.out = out.str();
    printed.err = capture.text();
    return printed;
}

/// xmllint's complaints about the document (empty when it is well-formed).
inline std::string xml_problems(const std::string& document) {
    TempDir dir;
    const std::string path = dir.file("report.xml");
    writeFile(path, document);
    const std::string errors = dir.file("errors.txt");
    const std::string command = "xmllint --noout '" + path + "' 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    const std::string text = readFile(errors);
    return status == 0 ? text : "xmllint exit " + std::to_string(status) + ": " + text;
}

/// The expected output stored beside the tests.
inline std::string expected_report(const std::string& name) {
    return readFile(std::string(REPORTS_EXPECTED_DIR) + "/" + name);
}
