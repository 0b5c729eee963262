#include "messages/MessageSets.h"

// Spanish error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_es_ES(MessageMap& /*messages*/) {}
