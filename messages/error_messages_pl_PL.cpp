#include "messages/MessageSets.h"

// Polish error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_pl_PL(MessageMap& /*messages*/) {}
