#include "messages/MessageSets.h"

// Indonesian console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_id_ID(MessageMap& /*messages*/) {}
