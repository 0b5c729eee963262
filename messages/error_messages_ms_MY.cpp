#include "messages/MessageSets.h"

// Malay error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_ms_MY(MessageMap& /*messages*/) {}
