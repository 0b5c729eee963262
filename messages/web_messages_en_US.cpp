#include "MessageSets.h"

// English web messages.
void fill_web_messages_en_US(MessageMap& messages) {
    (void)messages;
}
