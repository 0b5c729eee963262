// One parsed .build.inf3 file: the build of a release for one operating system, filled by
// the build-file reader.
#include "installer/catalogue/BuildInfFile.h"

#include <tinyxml.h>

const char* const BuildInfFile::INCLUDE_NAME = "dummy_component_name_for_include";

BuildInfFile::~BuildInfFile() = default;
