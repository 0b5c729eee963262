#include "messages/MessageSets.h"

// Indonesian error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_id_ID(MessageMap& /*messages*/) {}
