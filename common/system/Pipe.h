#pragma once

/// One pipe, both ends close-on-exec: out() is the read end (where data comes
/// out), in() the write end (where data goes in).
///
/// An end is -1 once closed. The destructor closes what is still open and
/// reports nothing; copies are not allowed.
class Pipe {
  public:
    /// Throws error::system(REPEAT_MAY_HELP, STATE_STABLE, SUPPORT_NONE) "Pipe: Can't create pipe:
    /// <reason>".
    Pipe();
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    /// The read end; throws error::internal(REPEAT_MAY_HELP) when it is closed.
    int out() const;
    /// The write end; throws error::internal(REPEAT_MAY_HELP) when it is closed.
    int in() const;
    bool isOutOpen() const { return fds_[0] >= 0; }
    bool isInOpen() const { return fds_[1] >= 0; }

    /// Asks for room for a command's bulk output (256 KiB) where the kernel
    /// gives 64 KiB: the command rarely waits for its reader to be scheduled
    /// on a busy machine, and the reader takes bigger reads and wakes less
    /// often. Pages are taken only as the command writes; where the system
    /// refuses the size (a user over its limit of pipe memory), the default
    /// stays, which only costs speed. Does nothing on a closed pipe.
    void widen();

    /// Close one end; a failing close() throws error::system(REPEAT_MAY_HELP, STATE_STABLE,
    /// SUPPORT_NONE). Closing a closed end does nothing.
    void closeOut();
    void closeIn();

    /// Hand one end over to a new owner (a stdio stream): the pipe forgets it
    /// without closing it. Throw like out() and in() on a closed end.
    int releaseOut();
    int releaseIn();

  private:
    void closeEnd(int index, const char* name);

    int fds_[2];
};
