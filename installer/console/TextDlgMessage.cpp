#include "installer/console/TextDlgMessage.h"

int TextDlgMessage::run() {
    showMessageAndWait(text);
    return DONE;
}
