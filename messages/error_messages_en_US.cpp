#include "MessageSets.h"

// English error messages.
void fill_error_messages_en_US(MessageMap& messages) {
    (void)messages;
}
