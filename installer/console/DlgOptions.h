#pragma once

#include "headers/checked_pointer.h"
#include "installer/console/Dialog.h"

class ParamManager;

/// The component settings page's data: the settings and how many of them
/// are answered.
class DlgOptions : public Dialog {
  public:
    /// What the last drawing found.
    enum Mode { ALL_DEFINED = 0, NONE_DEFINED = 1, SOME_UNDEFINED = 2 };

    /// settings is borrowed; a null one is an internal error when first used.
    explicit DlgOptions(ParamManager* settings) : settings(settings) {}

    checked_pointer<ParamManager> settings;
    int mode = ALL_DEFINED;
};
