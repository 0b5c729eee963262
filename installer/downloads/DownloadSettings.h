#pragma once

#include <chrono>
#include <string>

#include "common/system/ProxySettings.h"

/// How the program's own downloads reach the mirrors: the proxy, the
/// certificate authorities trusted, the number of retries and the length of
/// one second of the retry countdown. The run function makes one from the
/// options and hands it to what downloads (the run's context, the wizards,
/// the file fetchers); a downloader takes its own copy when it is made, so a
/// change (the web wizard's proxy page) reaches the downloads made after it.
/// The defaults are those of a run without a proxy.
struct DownloadSettings {
    /// Empty host: none; empty user: no proxy credentials. The password is
    /// registered as a secret by whoever sets it.
    ProxySettings proxy;
    /// Retries after the first attempt (0: no limit).
    unsigned int retries = 3;
    /// A PEM file of certificate authorities to trust instead of the system's
    /// (empty: the system's store), for mirrors with a private CA.
    std::string caCertificates;
    /// One second of the retry countdown; tests shorten the waits.
    std::chrono::milliseconds countdownTick{1000};
};
