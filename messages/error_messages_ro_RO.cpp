#include "messages/MessageSets.h"

// Romanian error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_ro_RO(MessageMap& /*messages*/) {}
