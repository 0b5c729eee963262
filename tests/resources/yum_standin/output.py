"""Stand-in of yum-cli's output class."""


class YumOutput(object):
    def __init__(self):
        pass
