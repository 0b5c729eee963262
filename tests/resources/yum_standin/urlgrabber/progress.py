"""Stand-in of urlgrabber's text meter."""


class TextMeter(object):
    def __init__(self, fo=None):
        self.fo = fo
