#include "messages/MessageSets.h"

// Arabic error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_ar(MessageMap& /*messages*/) {}
