#include "messages/MessageSets.h"

// French error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_fr_FR(MessageMap& /*messages*/) {}
