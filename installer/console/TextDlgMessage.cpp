// A message that waits for Enter.
#include "installer/console/TextDlgMessage.h"

int TextDlgMessage::run() {
    showMessageAndWait(text);
    return DONE;
}
