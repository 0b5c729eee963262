#include "messages/MessageSets.h"

// Tagalog error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_tl_PH(MessageMap& /*messages*/) {}
