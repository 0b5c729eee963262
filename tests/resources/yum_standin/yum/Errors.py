"""Stand-in of yum's errors."""


class YumBaseError(Exception):
    pass


class LockError(YumBaseError):
    def __init__(self, errno, msg, pid=0):
        YumBaseError.__init__(self, msg)
        self.errno = errno
        self.msg = msg
        self.pid = pid

    def __str__(self):
        return self.msg


class RepoError(YumBaseError):
    pass
