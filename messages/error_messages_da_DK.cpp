#include "messages/MessageSets.h"

// Danish error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_da_DK(MessageMap& /*messages*/) {}
