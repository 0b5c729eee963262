// The names of the requests a component can carry (leave, install, remove …), as the log
// prints them.
#include "installer/components/RequestMode.h"

const char* requestModeName(int mode) {
    switch (mode) {
        case REQ_UNSPECIFIED:
            return "REQ_UNSPECIFIED";
        case REQ_LEAVE:
            return "REQ_LEAVE";
        case REQ_INSTALL:
            return "REQ_INSTALL";
        case REQ_REMOVE:
            return "REQ_REMOVE";
        default:
            return "REQ_UNKNOWN";
    }
}
