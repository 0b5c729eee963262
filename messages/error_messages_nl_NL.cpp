#include "messages/MessageSets.h"

// Dutch error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_nl_NL(MessageMap& /*messages*/) {}
