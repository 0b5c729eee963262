#include "messages/MessageSets.h"

// Italian web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_it_IT(MessageMap& /*messages*/) {}
