// What the installer needs of the component tree: package lists and bootstrapper actions.
#include "installer/install/InstallerTree.h"

InstallerTree::~InstallerTree() = default;
