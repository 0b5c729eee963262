#include "messages/MessageSets.h"

// Ukrainian web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_uk_UA(MessageMap& /*messages*/) {}
