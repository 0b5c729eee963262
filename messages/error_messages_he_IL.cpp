#include "messages/MessageSets.h"

// Hebrew error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_he_IL(MessageMap& /*messages*/) {}
