#pragma once

// A text picture of what the build loader left: the releases with their
// ratings and chosen builds, the component tree, the installation types and
// the product sources. Tests compare it with stored texts.

#include <string>

class BuildManager;
class ComponentManager;
class SourceManager;

/// The whole loaded state; the releases are skipped when catalogue is null.
std::string dumpLoadedState(BuildManager* catalogue, const ComponentManager& components,
                            const SourceManager& sources);
/// The component tree alone, one node a line, members indented.
std::string dumpTree(const ComponentManager& components);
/// The installation types alone: "<product>: <names>/<kind>[components]; ...".
std::string dumpInstTypes(const ComponentManager& components);
