#include "messages/MessageSets.h"

// Czech error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_cs_CZ(MessageMap& /*messages*/) {}
