#include "installer/install/InstallerTree.h"

InstallerTree::~InstallerTree() = default;
