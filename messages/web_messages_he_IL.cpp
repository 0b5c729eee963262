#include "messages/MessageSets.h"

// Hebrew web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_he_IL(MessageMap& /*messages*/) {}
