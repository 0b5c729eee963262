#include "messages/MessageSets.h"

// French web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_fr_FR(MessageMap& /*messages*/) {}
