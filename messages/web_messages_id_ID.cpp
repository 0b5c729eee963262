#include "messages/MessageSets.h"

// Indonesian web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_id_ID(MessageMap& /*messages*/) {}
