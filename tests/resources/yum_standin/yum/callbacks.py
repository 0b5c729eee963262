"""Stand-in of yum's processTransaction events."""

PT_DOWNLOAD = 10
PT_DOWNLOAD_PKGS = 11
PT_GPGCHECK = 20
PT_TEST_TRANS = 30
PT_TRANSACTION = 40

PT_MESSAGES = {PT_DOWNLOAD: "Downloading packages", PT_GPGCHECK: "Check package signatures",
               PT_TEST_TRANS: "Running test transaction", PT_TRANSACTION: "Running transaction"}
