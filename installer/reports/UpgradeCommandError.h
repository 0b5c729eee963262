#pragma once

#include "common/base/error.h"

/// The "upgrade" command was given without a release: the error that tells
/// the operator what to add. detailKey is "err_cmd_upgrade_no_product"
/// (after the products listing) or "err_cmd_upgrade_no_release" (after the
/// releases listing).
error upgrade_without_release_error(const char* detailKey);
