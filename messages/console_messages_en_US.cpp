#include "MessageSets.h"

// English console messages.
void fill_console_messages_en_US(MessageMap& messages) {
    (void)messages;
}
