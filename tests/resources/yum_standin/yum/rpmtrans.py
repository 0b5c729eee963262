"""Stand-in of yum's rpm callback base."""


class RPMBaseCallback(object):
    def __init__(self):
        self.action = {20: "Installing", 10: "Updating", 40: "Erasing", 90: "Cleanup"}
