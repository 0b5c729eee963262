#include "messages/MessageSets.h"

// Ukrainian error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_uk_UA(MessageMap& /*messages*/) {}
