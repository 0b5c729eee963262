#include "messages/MessageSets.h"

// Romanian console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_ro_RO(MessageMap& /*messages*/) {}
