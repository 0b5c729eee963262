#pragma once

#include <string>

/// What the run's options say to the product sources; the defaults change
/// nothing of what the build files say.
struct ProductSourceSettings {
    /// The catalogue's location: the apt line's mirror folder when the
    /// source's fetcher names none.
    std::string catalogue_location;
    /// Yum sections are written with "gpgcheck=0" whatever the build file
    /// says (the option to skip signature checks).
    bool skip_gpg_check = false;
};
