#include "messages/MessageSets.h"

// Hungarian error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_hu_HU(MessageMap& /*messages*/) {}
