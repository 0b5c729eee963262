#include "messages/MessageSets.h"

// Arabic web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_ar(MessageMap& /*messages*/) {}
