#include "messages/MessageSets.h"

// Catalan console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_ca_ES(MessageMap& /*messages*/) {}
