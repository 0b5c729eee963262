#include "messages/MessageSets.h"

// German error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_de_DE(MessageMap& /*messages*/) {}
