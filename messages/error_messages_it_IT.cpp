#include "messages/MessageSets.h"

// Italian error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_it_IT(MessageMap& /*messages*/) {}
