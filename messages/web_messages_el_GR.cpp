#include "messages/MessageSets.h"

// Greek web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_el_GR(MessageMap& /*messages*/) {}
