#include "messages/MessageSets.h"

// Catalan error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_ca_ES(MessageMap& /*messages*/) {}
