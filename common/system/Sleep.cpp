// Pauses that are interruption points of the program's threads.
#include "common/system/Sleep.h"

#include <boost/thread/thread.hpp>

void sleep_milliseconds(int milliseconds) {
    boost::this_thread::interruption_point();
    // This sleep waits on a condition that interrupt() wakes, unlike usleep.
    if (milliseconds > 0) boost::this_thread::sleep(boost::posix_time::milliseconds(milliseconds));
}

void sleep_seconds(int seconds) { sleep_milliseconds(seconds > 0 ? seconds * 1000 : 0); }
