#include "installer/catalogue/BuildInfFile.h"

#include <tinyxml.h>

const char* const BuildInfFile::INCLUDE_NAME = "dummy_component_name_for_include";

BuildInfFile::~BuildInfFile() = default;
