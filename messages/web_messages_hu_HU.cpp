#include "messages/MessageSets.h"

// Hungarian web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_hu_HU(MessageMap& /*messages*/) {}
